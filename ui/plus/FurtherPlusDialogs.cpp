/*
 * Builds three surface dialogs (a one-of-many list, a read-only text, a search with results) on a
 * shared base frame that centres itself. Each constructor creates and docks its children, then
 * calls istenenBoyut() and lastly yuzeyeKoy(), which puts the frame into a surface under the
 * caller's id. Button clicks and Escape end in the same click methods, which run the caller's
 * callback where there is one and then close the surface through the screen object. A callback may
 * destroy the dialog, so the click methods call a local copy of it and check a QPointer before
 * they touch the dialog again.
 */
#include "ui/plus/FurtherPlusDialogs.h"

#include "common/Rounding.h"
#include "ui/base/DockLayout.h"
#include "ui/base/ImageWidget.h"
#include "ui/base/LabelWidget.h"
#include "ui/base/RectWidget.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/controls/ImageButtons.h"
#include "ui/controls/MyEdit.h"
#include "ui/controls/MyVertScrollBox.h"
#include "ui/plus/Ekran.h"
#include "ui/plus/PlusDialogs.h"
#include "ui/plus/PlusMetrics.h"

#include <QEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

constexpr ui::AlphaColor kZemin = 0xFF93CCFC;
constexpr ui::AlphaColor kBaslik = 0xFF507ECA;
constexpr ui::AlphaColor kAltBar = 0xFF7297D4;
constexpr ui::AlphaColor kSatirSecili = 0xFF1376EF;
constexpr ui::AlphaColor kSatirMesaj = 0xFF36B8E8;

// Sets only the width; the height stays at the widget's default until the caller docks or resizes
// the button. px goes into the style sheet, so a font set on the button with setFont() would not
// replace it.
QPushButton *dugme(QWidget *parent, const char *ad, const QString &yazi, int px, double w)
{
    auto *b = new QPushButton(yazi, parent);
    b->setObjectName(QLatin1String(ad));
    b->setStyleSheet(QStringLiteral(
                         "QPushButton { font-size: %1px; color: #000000; border: 1px solid #6A6A6A; border-radius: 4px;"
                         " padding: 0px; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FFFFFF,"
                         " stop:1 #DCDCDC); }"
                         "QPushButton:pressed { background: #C8C8C8; } QPushButton:disabled { color: #909090; }")
                         .arg(px));
    b->resize(RoundToInt(w), b->height());
    return b;
}

// Only the height comes from h. The width is left to the docking, so hiza is expected to be a top
// or bottom edge, as in the calls below.
ui::RectWidget *serit(QWidget *parent, const char *ad, ui::AlphaColor renk, double h, ui::Align hiza)
{
    auto *r = new ui::RectWidget(parent);
    r->setObjectName(QLatin1String(ad));
    r->setFillColor(renk);
    r->resize(r->width(), RoundToInt(h));
    ui::DockLayout::place(r, parent, hiza);
    return r;
}

// Without a screen object the caption is looked up with language index 1.
QString altyazi(TEkran *e, int n) { return PlusMetrics::GetPlusDialogCaption(n, e ? e->getSeciliDilIndis() : 1); }

} // namespace

// =============================================================================================
// Centred frame

TPlusOrtaliCerceve::TPlusOrtaliCerceve(TEkran *ekran_, const QString &dlgID_)
    : QWidget(nullptr), ekran(ekran_), dlgID(dlgID_), X(ekran_ ? ekran_->getDikeyXCarpan() : 1)
{
}

// Keeps the wanted size unrounded and apart from the actual one, so a frame that ortala() shrank
// for a small surface grows back when the surface does. The constructors call this before the
// frame has a parent; ortala() then returns at once and the plain resize() stands.
void TPlusOrtaliCerceve::istenenBoyut(double w, double h)
{
    w_ = w;
    h_ = h;
    resize(RoundToInt(w), RoundToInt(h));
    ortala();
}

// Works from the wanted size each time, not from the current one. For example, a wanted 300 x 320
// in a 480 x 300 surface becomes 300 x 300 at (90, 0).
void TPlusOrtaliCerceve::ortala()
{
    QWidget *p = parentWidget();
    if (!p)
        return;
    // Centred, and never larger than the surface (the design sizes are taller than a
    // landscape window).
    const int w = std::min(RoundToInt(w_), p->width());
    const int h = std::min(RoundToInt(h_), p->height());
    setGeometry((p->width() - w) / 2, (p->height() - h) / 2, w, h);
}

// istenenBoyut() must have run first: with w_ and h_ still 0 the frame would be laid out 0 by 0.
// The new surface is not kept in a member; it is reached through parentWidget() afterwards.
void TPlusOrtaliCerceve::yuzeyeKoy(QWidget *anaFormZemin)
{
    new TfrYuzeyDialogPlus(anaFormZemin, dlgID, ekran, this, nullptr, ztZeminTiklanamaz);
    // Watching the surface's resize events is what keeps the frame centred when the window changes
    // size.
    if (QWidget *p = parentWidget())
        p->installEventFilter(this);
    ortala();
}

// The surface is found from the frame itself, so no pointer to it is needed. Does nothing once the
// screen object is gone. Callers make this their last step and touch no member afterwards.
void TPlusOrtaliCerceve::kapat()
{
    if (ekran)
        ekran->YuzeyDialogPlusKapat(this);
}

// Escape counts only without modifiers. IptalTusu() may already have closed the frame, so after it
// returns true only the event is used. When it returns false, the base class handles the key as if
// the frame had no interest in it.
void TPlusOrtaliCerceve::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier && IptalTusu()) {
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

// Passes the event on after centring, so the surface still handles its own resize. ortala()
// changes only this frame's geometry and therefore does not trigger the filter again.
bool TPlusOrtaliCerceve::eventFilter(QObject *o, QEvent *e)
{
    if (o == parentWidget() && e->type() == QEvent::Resize)
        ortala();
    return QWidget::eventFilter(o, e);
}

// =============================================================================================
// Multiple choice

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
    // The pictures are copied, so the caller's vector need not outlive the constructor. The
    // separate flag tells an empty list from no list: with an empty list the rows show no picture,
    // and only without a list are the resource names used.
    if (imageList) {
        ImageList = *imageList;
        imageListVar = true;
    }
    const double W = 300 * X;
    // Only a starting value; the final height is worked out after the rows are made, from their
    // number and the heights of the two bars.
    double H = ekran_->getDikeyEkranW();
    resize(RoundToInt(W), RoundToInt(H));

    recZemin = new ui::RectWidget(this);
    recZemin->setObjectName(QStringLiteral("recZemin"));
    recZemin->setFillColor(kZemin);
    ui::DockLayout::place(recZemin, this, ui::Align::Contents);

    const double baslikH = 32 * X, altH = 36 * X;
    RectEnUst = serit(this, "RectEnUst", kBaslik, baslikH, ui::Align::Top);
    LBaslik = new ui::LabelWidget(BaslikStr, RectEnUst);
    setAccessibleName(BaslikStr);
    LBaslik->setObjectName(QStringLiteral("LBaslik"));
    LBaslik->setColor(ui::colors::White);
    LBaslik->setFontSize(ekran_->CihazaGoreFontVer(14, false));
    LBaslik->setElide(true);
    ui::DockLayout::place(LBaslik, RectEnUst, ui::Align::Client, QMarginsF(5 * X, 0, 0, 0));

    recAlt = serit(this, "recAlt", kAltBar, altH, ui::Align::Bottom);
    const double bw = 90 * X;
    // Splits the free width into three equal gaps: left of the first button, between the two, and
    // right of the second. With X = 1 that is (300 - 2 * 90) / 3 = 40.
    const double bosluk = (W - 2 * bw) / 3;
    const int bFont = ekran_->CihazaGoreFontVer(13, false);
    BTamam = dugme(recAlt, "BTamam", altyazi(ekran_, 1), bFont, bw);
    ui::DockLayout::place(BTamam, recAlt, ui::Align::Left, QMarginsF(bosluk, 3 * X, 0, 3 * X));
    Biptal = dugme(recAlt, "Biptal", altyazi(ekran_, 2), bFont, bw);
    ui::DockLayout::place(Biptal, recAlt, ui::Align::Right, QMarginsF(0, 3 * X, bosluk, 3 * X));
    connect(BTamam, &QPushButton::clicked, this, [this] { BTamamClick(); });
    connect(Biptal, &QPushButton::clicked, this, [this] { BiptalClick(); });

    LyZemin = new QWidget(this);
    LyZemin->setObjectName(QStringLiteral("LyZemin"));
    ui::DockLayout::place(LyZemin, this, ui::Align::Client);

    ui::Clock &saat = ekran_->clock();
    MySb = new TMyVertScrollBox(LyZemin, nullptr, saat);
    MySb->setObjectName(QStringLiteral("MySb"));
    MySb->SetYCarpan(X);
    ui::DockLayout::place(MySb, LyZemin, ui::Align::Client);
    hh = 36 * X;

    const int satirFont = ekran_->CihazaGoreFontVer(13, false);
    // The index i serves twice: the click handler passes it to SatirSec() as a position in
    // satirlar_, and BTamamClick() reports it through GetIndex(). Rows must therefore be appended
    // in list order.
    for (int i = 0; i < Liste.size(); ++i) {
        auto *s = new TIsikliResim(MySb->GetLyZemin(), Liste[i], QStringLiteral("LbiD%1").arg(i), satirFont,
                                   RoundToInt(4 * X), TMyButtonRectTur::brtListeElamani, ui::Align::None, kZemin,
                                   kSatirSecili, kSatirMesaj, 0, 0,
                                   [this, i](const QString &, QObject *) { SatirSec(i); }, false, false, i, saat);
        s->resize(RoundToInt(W), RoundToInt(hh));
        {
            // One choice of several: a radio button, checked while it is the selected row.
            ui::ErisimTanimi t;
            t.rol = QAccessible::RadioButton;
            // The checked state is worked out from secili whenever it is asked for, so SatirSec()
            // has nothing extra to update for accessibility.
            t.durum = [this, s](QAccessible::State &st) {
                st.checkable = true;
                st.checked = secili.data() == s;
            };
            ui::erisimTanimla(s, std::move(t));
        }
        if (s->GetMyLabel())
            s->GetMyLabel()->setText(Liste[i]); // plain text
        // Only the first match is selected, which keeps a single selection when texts repeat: for
        // "A", "B", "B" with "B" wanted, row 1 is chosen and row 2 is not. Without a match no row
        // is selected.
        const bool bu = !secili && Liste[i] == seciliOlanYazi;
        if (bu) {
            secili = s;
            s->SetSeciliyim(true);
        }
        resimVer(s, bu);
        MySb->AddObj(s);
        satirlar_.push_back(s);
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

// The timer is stopped first, because its handler uses MySb and must not run while the dialog is
// being taken apart.
TfrCoktanSecimDialog::~TfrCoktanSecimDialog()
{
    if (Timer1)
        Timer1->stop();
    CoktanSecimTamamProc = nullptr;
    coktanSecimIptalProc = nullptr;
}

// An index outside ImageList clears the picture, so a row never keeps the one of its previous
// state. Does nothing for a row without an image widget.
void TfrCoktanSecimDialog::resimVer(TIsikliResim *satir, bool seciliMi)
{
    if (!satir || !satir->image)
        return;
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

// Moves the selection, keeping at most one row selected. Choosing the selected row again changes
// nothing, so a choice can be moved but not taken back. An index out of range is ignored.
void TfrCoktanSecimDialog::SatirSec(int index)
{
    if (index < 0 || index >= satirlar_.size())
        return;
    TIsikliResim *yeni = satirlar_[index];
    if (yeni == secili.data())
        return;
    if (TIsikliResim *eski = secili.data()) {
        eski->SetSeciliyim(false);
        resimVer(eski, false);
    }
    secili = yeni;
    yeni->SetSeciliyim(true);
    resimVer(yeni, true);
}

// Without a selected row the callback is skipped, yet the dialog still closes.
void TfrCoktanSecimDialog::BTamamClick()
{
    QPointer<TfrCoktanSecimDialog> ben(this);
    if (TIsikliResim *s = secili.data())
        if (CoktanSecimTamamProc) {
            // Called through a copy: if the callback deletes the dialog, the destructor clears the
            // member, which would otherwise destroy the function while it runs.
            auto cb = CoktanSecimTamamProc;
            cb(dlgID, s->GetIndex(), s->GetMyText(), Bilgi);
        }
    if (ben) // the callback may have closed the dialog itself
        kapat();
}

bool TfrCoktanSecimDialog::IptalTusu()
{
    BiptalClick();
    return true;
}

// The cancel callback is optional; it is handed in through setIptalProc() after construction. The
// dialog closes with or without it.
void TfrCoktanSecimDialog::BiptalClick()
{
    QPointer<TfrCoktanSecimDialog> ben(this);
    if (coktanSecimIptalProc) {
        auto cb = coktanSecimIptalProc;
        cb(dlgID);
    }
    if (ben)
        kapat();
}

// =============================================================================================
// Memo

TfrMemoDialog::TfrMemoDialog(const QString &dlgID_, QWidget *anaFormZemin, TEkran *ekran_, const QString &baslikStr,
                             const QString &buton1Str, const QString &buton2Str, TMemoButtonProc proc)
    : TPlusOrtaliCerceve(ekran_, dlgID_), MemoButtonProc(std::move(proc))
{
    setObjectName(QStringLiteral("TfrMemoDialog%1").arg(ekran_->TekilIsimNumaraVer()));
    const double W = 310 * X;
    const double H = ekran_->getDikeyEkranW();
    resize(RoundToInt(W), RoundToInt(H));

    recZemin = new ui::RectWidget(this);
    recZemin->setObjectName(QStringLiteral("recZemin"));
    recZemin->setFillColor(kZemin);
    ui::DockLayout::place(recZemin, this, ui::Align::Contents);

    RectEnUst = serit(this, "RectEnUst", kBaslik, 34 * X, ui::Align::Top);
    LBaslik = new ui::LabelWidget(baslikStr, RectEnUst);
    LBaslik->setObjectName(QStringLiteral("LBaslik"));
    LBaslik->setColor(ui::colors::White);
    LBaslik->setFontSize(ekran_->CihazaGoreFontVer(14, false));
    LBaslik->setElide(true);
    ui::DockLayout::place(LBaslik, RectEnUst, ui::Align::Client, QMarginsF(5 * X, 0, 0, 0));

    Lyalt = new QWidget(this);
    Lyalt->setObjectName(QStringLiteral("Lyalt"));
    Lyalt->resize(Lyalt->width(), RoundToInt(34 * X));
    ui::DockLayout::place(Lyalt, this, ui::Align::Bottom);
    const int bFont = ekran_->CihazaGoreFontVer(13, false);
    auto *grup = new QWidget(Lyalt);
    grup->setObjectName(QStringLiteral("LyButonIc"));
    // An empty second caption means a one-button dialog. The group is made just wide enough for
    // the buttons shown, 155 or 70 at X = 1, so that centring the group centres them. BKapat is
    // still created but hidden, and IptalTusu() relies on that hidden state.
    const bool ikinci = !buton2Str.isEmpty();
    grup->resize(RoundToInt(ikinci ? (70 + 15 + 70) * X : 70 * X), grup->height());
    ui::DockLayout::place(grup, Lyalt, ui::Align::HorzCenter, QMarginsF(0, 2 * X, 0, 2 * X));
    BTamam = dugme(grup, "BTamam", buton1Str, bFont, 70 * X);
    ui::DockLayout::place(BTamam, grup, ui::Align::Left);
    BKapat = dugme(grup, "BKapat", buton2Str, bFont, 70 * X);
    ui::DockLayout::place(BKapat, grup, ui::Align::Left, QMarginsF(15 * X, 0, 0, 0));
    if (!ikinci)
        BKapat->hide();
    connect(BTamam, &QPushButton::clicked, this, [this] { ButonClick(true); });
    connect(BKapat, &QPushButton::clicked, this, [this] { ButonClick(false); });

    // Starts empty; the constructor takes no body text, so the caller fills M1 through the public
    // member.
    M1 = new QPlainTextEdit(this);
    M1->setObjectName(QStringLiteral("M1"));
    M1->setReadOnly(true);
    M1->setAccessibleName(baslikStr);
    setAccessibleName(baslikStr);
    M1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QFont f = M1->font();
    // QFont rejects a pixel size of 0 or less, hence the lower limit of 1.
    f.setPixelSize(std::max(1, ekran_->CihazaGoreFontVer(12, false)));
    M1->setFont(f);
    ui::DockLayout::place(M1, this, ui::Align::Client, QMarginsF(2 * X, 2 * X, 2 * X, 0));

    istenenBoyut(W, H);
    yuzeyeKoy(anaFormZemin);
}

TfrMemoDialog::~TfrMemoDialog() { MemoButtonProc = nullptr; }

// Escape acts as the second button. In a one-button dialog it returns false, so the key goes on to
// the default handling and the dialog stays open.
bool TfrMemoDialog::IptalTusu()
{
    if (BKapat->isHidden())
        return false; // one button only: nothing to cancel
    ButonClick(false);
    return true;
}

// Common path of both buttons and Escape; ilkbuton is true only for BTamam. The callback also
// receives the text widget, which belongs to the dialog and must not be kept after the call. It
// cannot prevent the closing, unlike the one in the search dialog.
void TfrMemoDialog::ButonClick(bool ilkbuton)
{
    QPointer<TfrMemoDialog> ben(this);
    if (MemoButtonProc) {
        auto cb = MemoButtonProc;
        cb(dlgID, ilkbuton, M1);
    }
    if (ben)
        kapat();
}

// =============================================================================================
// Search and pick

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
    recZemin->setFillColor(kZemin);
    ui::DockLayout::place(recZemin, this, ui::Align::Contents);
    // The children are docked into recZemin rather than into the frame, so this padding leaves a
    // border of the background colour around them.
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
    // Items the caller adds are sorted in by their text, so the order or row in which they are
    // inserted does not decide where they appear.
    Lbsonuc->setSortingEnabled(true);
    Lbsonuc->setUniformItemSizes(true);
    Lbsonuc->setStyleSheet(QStringLiteral("QListWidget::item { height: %1px; }").arg(RoundToInt(30 * X)));
    ui::DockLayout::place(Lbsonuc, recZemin, ui::Align::Client, QMarginsF(0, 2 * X, 0, 2 * X));

    const int font = ekran_->CihazaGoreFontVer(14, false);
    QFont lf = Lbsonuc->font();
    lf.setPixelSize(std::max(1, font));
    Lbsonuc->setFont(lf);
    BAc = dugme(Lyalt, "BAc", altyazi(ekran_, 4), font, 70 * X);
    // dugme() sets the width only, so the height is given here: the bar's 34 less 2 above and 2
    // below, 30 at X = 1.
    BAc->resize(BAc->width(), RoundToInt(34 * X - 2 * 2 * X));
    ui::DockLayout::place(BAc, Lyalt, ui::Align::Center);
    connect(BAc, &QPushButton::clicked, this, [this] { BAcClick(); });

    EAra = new TMyEdit(LyAramaZemin, ui::Align::Client, true, aramaTextPrompt, aramaMaxLen, font);
    EAra->setObjectName(QStringLiteral("EAra"));
    ui::DockLayout::setMargins(EAra, QMarginsF(0, 2 * X, 0, 2 * X));
    // textChanged also fires for changes made by code, so setText() starts a search just as typing
    // does.
    connect(EAra, &QLineEdit::textChanged, this, [this] { yaziDegisti(); });
    // Return picks no result; it only takes the focus from the edit to the frame, whose
    // keyPressEvent() then receives Escape directly.
    connect(EAra, &QLineEdit::returnPressed, this, [this] { setFocus(Qt::OtherFocusReason); });

    const double k = 34 * X;
    iDRKapat = new TikidurumluResim(0, LyAramaZemin, false, kaynakKapatStr, kaynakKapatBasilistr, k, k, 0, 0,
                                    [this](int, bool) { KapatBasildi(); }, nullptr, QImage(), QImage(), QString(), 0,
                                    false, nullptr, false, ekran_->clock());
    iDRKapat->setObjectName(QStringLiteral("iDRKapat"));
    iDRKapat->setAccessibleName(altyazi(ekran_, 3)); // the close picture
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

// Runs on each change of the text. Blank text, spaces included, empties the list without asking
// the caller. Otherwise the callback gets the trimmed text and the list itself. The old results
// are still in it, so the callback has to clear them before it adds new ones.
void TfrOnlineAramaDlg::yaziDegisti()
{
    const QString yazi = EAra->text().trimmed();
    if (yazi.isEmpty()) {
        Lbsonuc->clear();
        return;
    }
    if (OnlineAramaOnTyping) {
        auto cb = OnlineAramaOnTyping;
        cb(dlgID, yazi, Lbsonuc);
    }
}

// Acts only when the search edit has the focus, so a keyboard opened for another control is left
// alone. The result tells whether it had the focus.
bool TfrOnlineAramaDlg::klavyeKapat()
{
    if (!EAra->hasFocus())
        return false;
    if (ekran)
        ekran->KlavyeYokEtOrtak();
    return true;
}

// Unlike BTamamClick(), this leaves the dialog open when nothing is selected.
void TfrOnlineAramaDlg::BAcClick()
{
    klavyeKapat();
    QListWidgetItem *it = Lbsonuc->currentItem();
    // A list can have a current item that is not selected, so both are checked.
    if (!it || !it->isSelected() || !OnlineAramaAcClicked)
        return;
    QPointer<TfrOnlineAramaDlg> ben(this);
    // Closing is the default; the callback keeps the dialog open by setting kapan to false. The
    // text is handed over as a copy, so the callback may clear or refill the list meanwhile.
    bool kapan = true;
    auto cb = OnlineAramaAcClicked;
    cb(dlgID, it->text(), kapan);
    if (ben && kapan)
        kapat();
}

bool TfrOnlineAramaDlg::IptalTusu()
{
    KapatBasildi();
    return true;
}

// Shared by the close picture and Escape. No callback runs, so the caller gets no pick from a
// dialog closed this way.
void TfrOnlineAramaDlg::KapatBasildi()
{
    klavyeKapat();
    kapat();
}
