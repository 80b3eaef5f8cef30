/*
 * Lets the user type a search, shows the matches the caller supplies and hands back the chosen
 * one. Each change of the edit runs yaziDegisti(), which passes the trimmed text and the list to
 * the typing procedure; that procedure does the filling. BAcClick() sends the selected row to the
 * second procedure, which can keep the dialog open. The close picture and the cancel key leave
 * through KapatBasildi() and call neither procedure.
 */
#include "ui/plus/frOnlineAramaDlg.h"

#include "common/Rounding.h"
#include "ui/base/DockLayout.h"
#include "ui/base/RectWidget.h"
#include "ui/controls/ImageButtons.h"
#include "ui/controls/MyEdit.h"
#include "ui/plus/Ekran.h"
#include "ui/plus/PlusDialogParcalari.h"

#include <QListWidget>
#include <QPushButton>

namespace cp = cerceveparca;

TfrOnlineAramaDlg::TfrOnlineAramaDlg(const QString &dlgID_, QWidget *anaFormZemin, TEkran *ekran_,
                                     const QString &aramaTextPrompt, int aramaMaxLen, const QString &kaynakKapatStr,
                                     const QString &kaynakKapatBasilistr, TOnlineAramaAcClicked acClicked,
                                     TOnlineAramaOnTyping onTyping)
    : TPlusOrtaliCerceve(ekran_, dlgID_), OnlineAramaAcClicked(std::move(acClicked)),
      OnlineAramaOnTyping(std::move(onTyping))
{
    setObjectName(QStringLiteral("TfrOnlineAramaDlg%1").arg(ekran_->TekilIsimNumaraVer()));
    const double W = 316 * X;
    const double H = ekran_->getDikeyEkranW();
    resize(RoundToInt(W), RoundToInt(H));

    recZemin = new ui::RectWidget(this);
    recZemin->setObjectName(QStringLiteral("recZemin"));
    recZemin->setFillColor(cp::kZemin);
    ui::DockLayout::place(recZemin, this, ui::Align::Contents);
    ui::DockLayout::of(recZemin)->setPadding(QMarginsF(2 * X, 2 * X, 2 * X, 2 * X));

    LyAramaZemin = new QWidget(recZemin);
    LyAramaZemin->setObjectName(QStringLiteral("LyAramaZemin"));
    LyAramaZemin->resize(LyAramaZemin->width(), RoundToInt(34 * X));
    ui::DockLayout::place(LyAramaZemin, recZemin, ui::Align::Top);

    Lyalt = new QWidget(recZemin);
    Lyalt->setObjectName(QStringLiteral("Lyalt"));
    Lyalt->resize(Lyalt->width(), RoundToInt(34 * X));
    ui::DockLayout::place(Lyalt, recZemin, ui::Align::Bottom);

    Lbsonuc = new QListWidget(recZemin);
    Lbsonuc->setObjectName(QStringLiteral("Lbsonuc"));
    Lbsonuc->setAccessibleName(aramaTextPrompt); // the matches, named as the search
    // Rows appear in text order, not in the order in which the typing procedure adds them.
    Lbsonuc->setSortingEnabled(true);
    Lbsonuc->setUniformItemSizes(true);
    // Uniform sizes let Qt measure one row for the whole list, which fits the fixed height set
    // here: with X = 1.5 a row is 45 pixels.
    Lbsonuc->setStyleSheet(QStringLiteral("QListWidget::item { height: %1px; }").arg(RoundToInt(30 * X)));
    ui::DockLayout::place(Lbsonuc, recZemin, ui::Align::Client, QMarginsF(0, 2 * X, 0, 2 * X));

    const int font = ekran_->CihazaGoreFontVer(14, false);
    QFont lf = Lbsonuc->font();
    lf.setPixelSize(std::max(1, font));
    Lbsonuc->setFont(lf);
    BAc = cp::dugme(Lyalt, "BAc", cp::altyazi(ekran_, 4), font, 70 * X);
    // With X = 2 the button is 68 - 8 = 60 high in a strip of 68, so centring leaves 4 above and
    // below.
    BAc->resize(BAc->width(), RoundToInt(34 * X - 2 * 2 * X));
    ui::DockLayout::place(BAc, Lyalt, ui::Align::Center);
    connect(BAc, &QPushButton::clicked, this, [this] { BAcClick(); });

    EAra = new TMyEdit(LyAramaZemin, ui::Align::Client, true, aramaTextPrompt, aramaMaxLen, font);
    EAra->setObjectName(QStringLiteral("EAra"));
    ui::DockLayout::setMargins(EAra, QMarginsF(0, 2 * X, 0, 2 * X));
    // textChanged also fires for changes made in code, so setText() starts a search just as typing
    // does.
    connect(EAra, &QLineEdit::textChanged, this, [this] { yaziDegisti(); });
    // Return only leaves the edit; it does not pick a row.
    connect(EAra, &QLineEdit::returnPressed, this, [this] { setFocus(Qt::OtherFocusReason); });

    const double k = 34 * X;
    iDRKapat = new TikidurumluResim(0, LyAramaZemin, false, kaynakKapatStr, kaynakKapatBasilistr, k, k, 0, 0,
                                    [this](int, bool) { KapatBasildi(); }, nullptr, QImage(), QImage(), QString(), 0,
                                    false, nullptr, false, ekran_->clock());
    iDRKapat->setObjectName(QStringLiteral("iDRKapat"));
    iDRKapat->setAccessibleName(cp::altyazi(ekran_, 3)); // the close picture
    setAccessibleName(aramaTextPrompt);
    ui::DockLayout::place(iDRKapat, LyAramaZemin, ui::Align::MostRight, QMarginsF(0, 0, 2 * X, 0));

    istenenBoyut(W, H);
    yuzeyeKoy(anaFormZemin);
}

TfrOnlineAramaDlg::~TfrOnlineAramaDlg()
{
    OnlineAramaAcClicked = nullptr;
    OnlineAramaOnTyping = nullptr;
}

void TfrOnlineAramaDlg::setText(const QString &yazi) { EAra->setText(yazi); }

void TfrOnlineAramaDlg::yaziDegisti()
{
    // Outer blanks do not count: " ab " searches for "ab", and blanks alone empty the list without
    // calling the procedure.
    const QString yazi = EAra->text().trimmed();
    if (yazi.isEmpty()) {
        Lbsonuc->clear();
        return;
    }
    if (OnlineAramaOnTyping) {
        auto cb = OnlineAramaOnTyping;
        // The list still holds the rows of the previous search here, so the procedure has to clear
        // it before adding new ones.
        cb(dlgID, yazi, Lbsonuc);
    }
}

bool TfrOnlineAramaDlg::klavyeKapat()
{
    if (!EAra->hasFocus())
        return false;
    if (ekran)
        ekran->KlavyeYokEtOrtak();
    return true;
}

void TfrOnlineAramaDlg::BAcClick()
{
    klavyeKapat();
    QListWidgetItem *it = Lbsonuc->currentItem();
    // Qt can have a current row that is not selected, so both are checked; without a selected row
    // the dialog just stays open.
    if (!it || !it->isSelected() || !OnlineAramaAcClicked)
        return;
    QPointer<TfrOnlineAramaDlg> ben(this);
    // Closing is the default: the dialog stays only if the procedure sets kapan to false.
    bool kapan = true;
    auto cb = OnlineAramaAcClicked;
    cb(dlgID, it->text(), kapan);
    // ben comes first because the procedure may have freed the dialog, and no member may be
    // touched after that.
    if (ben && kapan)
        kapat();
}

bool TfrOnlineAramaDlg::IptalTusu()
{
    KapatBasildi();
    return true;
}

void TfrOnlineAramaDlg::KapatBasildi()
{
    // Done before closing, while EAra can still have the focus that klavyeKapat() looks for.
    klavyeKapat();
    kapat();
}
