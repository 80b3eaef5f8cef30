/*
 * Shows a list of texts as radio-button rows, at most one of them selected, and reports the choice
 * through callbacks. The constructor builds the title bar, the button bar and a scroll box with a
 * row for each text, then sets the wanted size and puts the frame into its surface dialog. A tap
 * on a row goes to SatirSec(), which moves the selection held in secili and has resimVer() swap
 * the pictures of the old and new rows. OK and cancel run their callback, if there is one, before
 * closing.
 */
#include "ui/plus/frCoktanSecimDialog.h"

#include "common/Rounding.h"
#include "ui/base/DockLayout.h"
#include "ui/base/LabelWidget.h"
#include "ui/base/RectWidget.h"
#include "ui/controls/ImageButtons.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/controls/MyVertScrollBox.h"
#include "ui/plus/Ekran.h"
#include "ui/plus/PlusDialogParcalari.h"
#include "ui/plus/PlusMetrics.h"

#include <QPushButton>

namespace cp = cerceveparca;

TfrCoktanSecimDialog::TfrCoktanSecimDialog(const QString &dlgID_, QWidget *anaFormZemin, TEkran *ekran_,
                                           const QString &seciliOlanYazi, const QStringList &Liste,
                                           const QString &BaslikStr, const QString &kaynakSecili,
                                           const QString &kaynakSeciliDegil, TCoktanSecimTamamProc tamamProc,
                                           const QVector<QImage> *imageList, int seciliIdx, int seciliDegilIdx,
                                           const QString &bilgi)
    : TPlusOrtaliCerceve(ekran_, dlgID_), kaynakIsmiSecili(kaynakSecili), kaynakIsmiSeciliDegil(kaynakSeciliDegil),
      Bilgi(bilgi), seciliIndex(seciliIdx), seciliDegilIndex(seciliDegilIdx),
      CoktanSecimTamamProc(std::move(tamamProc))
{
    setObjectName(QStringLiteral("TfrCoktanSecimDialog%1").arg(ekran_->TekilIsimNumaraVer()));
    // The pictures are copied, so the caller's list need not outlive this call. The flag, not the
    // list's size, picks the source later: an empty list still means pictures by index, not by
    // name.
    if (imageList) {
        ImageList = *imageList;
        imageListVar = true;
    }
    const double W = 300 * X;
    // A first height only: CoktanSecimYuksekligi() takes it below, with the heights of the bars
    // and rows, and returns the one the frame asks for.
    double H = ekran_->getDikeyEkranW();
    resize(RoundToInt(W), RoundToInt(H));

    recZemin = new ui::RectWidget(this);
    recZemin->setObjectName(QStringLiteral("recZemin"));
    recZemin->setFillColor(cp::kZemin);
    ui::DockLayout::place(recZemin, this, ui::Align::Contents);

    const double baslikH = 32 * X, altH = 36 * X;
    RectEnUst = cp::serit(this, "RectEnUst", cp::kBaslik, baslikH, ui::Align::Top);
    LBaslik = new ui::LabelWidget(BaslikStr, RectEnUst);
    setAccessibleName(BaslikStr);
    LBaslik->setObjectName(QStringLiteral("LBaslik"));
    LBaslik->setColor(ui::colors::White);
    LBaslik->setFontSize(ekran_->CihazaGoreFontVer(14, false));
    LBaslik->setElide(true);
    ui::DockLayout::place(LBaslik, RectEnUst, ui::Align::Client, QMarginsF(5 * X, 0, 0, 0));

    recAlt = cp::serit(this, "recAlt", cp::kAltBar, altH, ui::Align::Bottom);
    const double bw = 90 * X;
    // Three equal gaps: left of OK, between the buttons and right of cancel. With X = 1 that is
    // (300 - 180) / 3 = 40, so the buttons span 40 to 130 and 170 to 260.
    const double bosluk = (W - 2 * bw) / 3;
    const int bFont = ekran_->CihazaGoreFontVer(13, false);
    BTamam = cp::dugme(recAlt, "BTamam", cp::altyazi(ekran_, 1), bFont, bw);
    ui::DockLayout::place(BTamam, recAlt, ui::Align::Left, QMarginsF(bosluk, 3 * X, 0, 3 * X));
    Biptal = cp::dugme(recAlt, "Biptal", cp::altyazi(ekran_, 2), bFont, bw);
    ui::DockLayout::place(Biptal, recAlt, ui::Align::Right, QMarginsF(0, 3 * X, bosluk, 3 * X));
    connect(BTamam, &QPushButton::clicked, this, [this] { BTamamClick(); });
    connect(Biptal, &QPushButton::clicked, this, [this] { BiptalClick(); });

    LyZemin = new QWidget(this);
    LyZemin->setObjectName(QStringLiteral("LyZemin"));
    ui::DockLayout::place(LyZemin, this, ui::Align::Client);

    ui::Clock &saat = ekran_->clock();
    MySb = new TMyVertScrollBox(LyZemin, nullptr, saat);
    MySb->setObjectName(QStringLiteral("MySb"));
    MySb->setAccessibleName(BaslikStr); // the choices, named as their dialog
    MySb->SetYCarpan(X);
    ui::DockLayout::place(MySb, LyZemin, ui::Align::Client);
    hh = 36 * X;

    const int satirFont = ekran_->CihazaGoreFontVer(13, false);
    for (int i = 0; i < Liste.size(); ++i) {
        // The index caught by the tap handler must equal the row's place in m_satirlar, where
        // SatirSec() looks it up; so rows are appended in list order with none skipped.
        auto *s = new TIsikliResim(MySb->GetLyZemin(), Liste[i], QStringLiteral("LbiD%1").arg(i), satirFont,
                                   RoundToInt(4 * X), TMyButtonRectTur::brtListeElamani, ui::Align::None, cp::kZemin,
                                   cp::kSatirSecili, cp::kSatirMesaj, 0, 0,
                                   [this, i](const QString &, QObject *) { SatirSec(i); }, false, false, i, saat);
        s->resize(RoundToInt(W), RoundToInt(hh));
        {
            // One choice of several: a radio button, checked while it is the selected row.
            ui::ErisimTanimi t;
            t.rol = QAccessible::RadioButton;
            // Compares with secili at the time of asking, so the state follows the selection
            // without being updated.
            t.durum = [this, s](QAccessible::State &st) {
                st.checkable = true;
                st.checked = secili.data() == s;
            };
            ui::erisimTanimla(s, std::move(t));
        }
        if (s->GetMyLabel())
            s->GetMyLabel()->setText(Liste[i]); // plain text
        // Only the first match is selected: for the list A, B, B and the text B, row 1 is taken
        // and row 2 is not, as secili is set by then. Without a match secili stays null, and OK
        // closes without reporting.
        const bool bu = !secili && Liste[i] == seciliOlanYazi;
        if (bu) {
            secili = s;
            s->SetSeciliyim(true);
        }
        resimVer(s, bu);
        MySb->AddObj(s);
        m_satirlar.push_back(s);
    }

    H = PlusMetrics::CoktanSecimYuksekligi(H, baslikH, altH, int(Liste.size()), hh);
    istenenBoyut(W, H);

    yuzeyeKoy(anaFormZemin);
    // Once on the screen, the box sets its scroll bars up.
    Timer1 = saat.createTimer(this);
    Timer1->setSingleShot(true);
    Timer1->setHandler([this] {
        Timer1->stop();
        MySb->GorunurOlduBarlariAyarla();
    });
    Timer1->start(1);
}

TfrCoktanSecimDialog::~TfrCoktanSecimDialog()
{
    if (Timer1)
        Timer1->stop();
    CoktanSecimTamamProc = nullptr;
    coktanSecimIptalProc = nullptr;
}

void TfrCoktanSecimDialog::resimVer(TIsikliResim *satir, bool seciliMi)
{
    if (!satir || !satir->image)
        return;
    // With a picture list, an index outside it, such as -1, clears the row's picture.
    const int idx = seciliMi ? seciliIndex : seciliDegilIndex;
    if (imageListVar) {
        if (idx >= 0 && idx < ImageList.size())
            satir->image->setImage(ImageList[idx]);
        else
            satir->image->clear();
    } else {
        satir->image->loadByName(seciliMi ? kaynakIsmiSecili : kaynakIsmiSeciliDegil);
    }
}

void TfrCoktanSecimDialog::SatirSec(int index)
{
    if (index < 0 || index >= m_satirlar.size())
        return;
    TIsikliResim *yeni = m_satirlar[index];
    // A tap on the selected row changes nothing: a choice can be moved to another row but not
    // taken back.
    if (yeni == secili.data())
        return;
    // Null when no row was selected yet; otherwise the old row is reset before secili moves on, as
    // nothing else remembers it.
    if (TIsikliResim *eski = secili.data()) {
        eski->SetSeciliyim(false);
        resimVer(eski, false);
    }
    secili = yeni;
    yeni->SetSeciliyim(true);
    resimVer(yeni, true);
}

void TfrCoktanSecimDialog::BTamamClick()
{
    QPointer<TfrCoktanSecimDialog> ben(this);
    if (TIsikliResim *s = secili.data())
        if (CoktanSecimTamamProc) {
            // A copy is called because the callback may free the dialog: the destructor empties
            // the member, which would destroy the function while it still runs.
            auto cb = CoktanSecimTamamProc;
            cb(dlgID, s->GetIndex(), s->GetMyText(), Bilgi);
        }
    if (ben) // the callback may have closed the dialog itself
        kapat();
}

bool TfrCoktanSecimDialog::IptalTusu()
{
    // The key takes the cancel button's path, so the cancel callback hears of it too.
    BiptalClick();
    return true;
}

void TfrCoktanSecimDialog::BiptalClick()
{
    QPointer<TfrCoktanSecimDialog> ben(this);
    // The constructor takes no cancel callback; while this one is empty, cancel just closes. It is
    // called through a copy for the same reason as in BTamamClick().
    if (coktanSecimIptalProc) {
        auto cb = coktanSecimIptalProc;
        cb(dlgID);
    }
    if (ben)
        kapat();
}
