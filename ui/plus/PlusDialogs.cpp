/*
 * Implements the dialogs that lie over a surface widget (zemin). A constructor builds and docks
 * the children, registers with kaydol and settles on the surface with zemineYerles. An answer
 * stops Timer1, disables a button so that a second answer is ignored, hides the dialog, sets
 * metodCagir if a callback was given, and calls yokEtBeni. The callback does not run there: the
 * destructor calls raporuTeslimEt, and raporHazirla packs the id and the answer into a function
 * that no longer needs the dialog.
 */
#include "ui/plus/PlusDialogs.h"

#include "common/Rounding.h"
#include "ui/base/DockLayout.h"
#include "ui/base/LabelWidget.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/controls/MyEdit.h"
#include "ui/controls/MyVertScrollBox.h"
#include "ui/plus/Ekran.h"
#include "ui/plus/MyKlavyeYokEtFrameDialogsuz.h"
#include "ui/plus/SigenEtiket.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The colours and helpers in this namespace match those of plusparca in PlusDialogParcalari, but
// the dialogs below use these, so a change of look has to be made in both places.
constexpr ui::AlphaColor kKutuUst = 0xFFF7F7F7; // the box: light grey at the top
constexpr ui::AlphaColor kKutuAlt = 0xFFC0C0C0; // silver at the bottom
constexpr ui::AlphaColor kRenkAltBar = 0xFF507ECA;

QString dugmeStili(int px)
{
    return QStringLiteral(
               "QPushButton { font-size: %1px; color: #000000; border: 1px solid #8A8A8A; border-radius: 5px;"
               " padding: 0px; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FFFFFF, stop:1 #DCDCDC); }"
               "QPushButton:focus { border: 1px solid #3A78C8; }"
               "QPushButton:pressed { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #D0D0D0,"
               " stop:1 #EDEDED); }"
               "QPushButton:disabled { color: #909090; }")
        .arg(px);
}

// A null context gives the caption for language index 1.
QString altyazi(TEkran *e, int n) { return PlusMetrics::GetPlusDialogCaption(n, e ? e->getSeciliDilIndis() : 1); }

// The box of a dialog: a rounded vertical gradient with a drop shadow.
ui::RectWidget *kutuYap(QWidget *parent, TEkran *ekran)
{
    auto *r = new ui::RectWidget(parent);
    r->setObjectName(QStringLiteral("Rect2"));
    r->setGradient(kKutuUst, kKutuAlt);
    r->setCornerRadius(6, 6);
    r->setStroke(ui::colors::Black, 0);
    if (ekran)
        ekran->DialogGolge(r);
    return r;
}

QWidget *bant(QWidget *parent, const char *ad, double h, ui::Align hiza)
{
    auto *w = new QWidget(parent);
    w->setObjectName(QLatin1String(ad));
    w->resize(w->width(), RoundToInt(h));
    ui::DockLayout::place(w, parent, hiza);
    return w;
}

QPushButton *dugme(QWidget *parent, const char *ad, const QString &yazi, int fontSize, double w)
{
    auto *b = new QPushButton(yazi, parent);
    b->setObjectName(QLatin1String(ad));
    b->setStyleSheet(dugmeStili(fontSize));
    b->setAutoDefault(true);
    b->setFocusPolicy(Qt::StrongFocus);
    b->resize(RoundToInt(w), b->height());
    return b;
}

// The message label: plain text only, at the dialogs' font size unless the text would not fit.
ui::LabelWidget *etiket(QWidget *parent, const QString &mesaj, int fontSize, bool ortali)
{
    // TfrHintDialogPlus::setMesaj casts the label back to TSigenEtiket, so this must stay the type
    // that is created here.
    auto *l = new TSigenEtiket(mesaj, fontSize, parent);
    l->setObjectName(QStringLiteral("LMesaj"));
    l->setWordWrap(true);
    l->setAlignment((ortali ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
    return l;
}

// Zero means "not given"; then an upright screen gets kDikeyWOran, and a wide one or a null
// context gets kDarWOran.
double varsayilanWOran(TEkran *e, double verilen)
{
    if (verilen != 0)
        return verilen;
    return e && e->ekranDikeyMi() ? PlusMetrics::kDikeyWOran : PlusMetrics::kDarWOran;
}

// Layout can be asked for after the surface is gone; the size is then 0.
double zeminW(const QWidget *z) { return z ? z->width() : 0; }
double zeminH(const QWidget *z) { return z ? z->height() : 0; }

} // namespace

// =============================================================================================
// Toast

TfrHintDialogPlus::TfrHintDialogPlus(QWidget *zemin_, const QString &id, TEkran *ekran_, const QString &mesaj,
                                     int sure, TZeminTiklamaTur ZeminTikTur_, double ekrWOran,
                                     ui::AlphaColor yaziRenk)
    : TPlusDialog(ekran_, zemin_, id, QStringLiteral("frHintDialogPlus"),
                  ZeminTikTur_ == ztZeminTiklanabilir ? 0.0 : 0.2),
      ZeminTikTur(ZeminTikTur_)
{
    kaydol();

    Rect2 = kutuYap(this, ekran_);
    kutu_ = Rect2;
    // Kept unrounded, because yerlesim works out the height of the strip from it as well.
    kutuH_ = 65 * X;
    Rect2->resize(Rect2->width(), RoundToInt(kutuH_));
    Rect2->installEventFilter(this);

    LMesaj = etiket(Rect2, mesaj, ekran_->CihazaGoreFontVer(13, true), true);

    erisimMesaji_ = LMesaj;
    LMesaj->setColor(yaziRenk);
    ui::DockLayout::place(LMesaj, Rect2, ui::Align::Client, QMarginsF(10, 0, 10, 0));

    WOran = varsayilanWOran(ekran_, ekrWOran);
    if (ZeminTikTur == ztZemineTiklanincaBeniYokEt) {
        LMesaj->setHitTest(true); // a press on the text closes too
        LMesaj->installEventFilter(this);
    }
    // Passing true lays out once without scheduling the second pass.
    OrientationChanged(true);
    zemineYerles();
    // With sure at 0 no timer starts and the toast does not time out.
    if (sure != 0)
        Timer1().start(sure);
}

TfrHintDialogPlus::~TfrHintDialogPlus() { raporuTeslimEt(); }

void TfrHintDialogPlus::setMesaj(const QString &mesaj) { static_cast<TSigenEtiket *>(LMesaj)->setMetin(mesaj); }

// In the two modes that catch presses the toast covers the whole surface. In ztZeminTiklanabilir
// it shrinks to a centred strip: on an 800 by 600 surface with a side margin of 80 and kutuH_ 65,
// the strip is 640 wide and 75 high and starts at y 262.
void TfrHintDialogPlus::yerlesim()
{
    QWidget *z = zemin.data();
    if (!z)
        return;
    if (ZeminTikTur != ztZeminTiklanabilir) {
        setGeometry(z->rect());
        return;
    }
    // Only the strip: the rest of the surface stays usable.
    const double m = PlusMetrics::YanBosluk(z->width(), WOran);
    // The extra 10 leaves 5 above and 5 below the box, which is centred vertically in the strip.
    const int h = RoundToInt(kutuH_ + 10);
    setGeometry(RoundToInt(m), (z->height() - h) / 2, z->width() - 2 * RoundToInt(m), h);
}

void TfrHintDialogPlus::OrientationChanged(bool timerKullanma)
{
    // The strip already has the side margin in its own geometry, so the box gets none; otherwise
    // the margin would count twice. A toast that covers the surface has to inset the box itself.
    const double m = ZeminTikTur == ztZeminTiklanabilir ? 0.0 : PlusMetrics::YanBosluk(zeminW(zemin), WOran);
    ui::DockLayout::place(Rect2, this, ui::Align::VertCenter, QMarginsF(m, 0, m, 0));
    if (parentWidget())
        yerlesim();
    if (!timerKullanma)
        tekrarAyarlaBaslat();
}

void TfrHintDialogPlus::ZemineBasildi()
{
    if (ZeminTikTur == ztZemineTiklanincaBeniYokEt)
        Kapat();
}

bool TfrHintDialogPlus::eventFilter(QObject *o, QEvent *e)
{
    // A press on the text lands on the label and not on the background, so it is caught here.
    // Returning true ends the event, and the base class does not handle the same press again.
    if (o == LMesaj && e->type() == QEvent::MouseButtonPress && ZeminTikTur == ztZemineTiklanincaBeniYokEt) {
        Kapat();
        return true;
    }
    return TPlusDialog::eventFilter(o, e);
}

// Takes the cancel key only in the mode where a press would close the toast too; in the others
// false says that the key was not used.
bool TfrHintDialogPlus::IptalTusu()
{
    if (ZeminTikTur != ztZemineTiklanincaBeniYokEt)
        return false;
    Kapat();
    return true;
}

// The timer, a press and the cancel key may all want to close the toast; kapandi_ lets the first
// one through and turns the rest into no-ops.
void TfrHintDialogPlus::Kapat()
{
    if (kapandi_)
        return; // closed already
    kapandi_ = true;
    Timer1().stop();
    yokEtBeni();
}

// =============================================================================================
// Message box

TfrShowMsgDialogPlus::TfrShowMsgDialogPlus(QWidget *zemin_, const QString &id, TEkran *ekran_, const QString &mesaj,
                                           int sure, TMyShowOkProc MyShowOk_, bool txtortali, double ekrWOran,
                                           double EkrHOran, QObject *baglam)
    : TPlusDialog(ekran_, zemin_, id, QStringLiteral("frShowMsgDialogPlus"), 0.4),
      MyShowOk(baglam, std::move(MyShowOk_))
{
    Rect2 = kutuYap(this, ekran_);
    kutu_ = Rect2;
    Rect2->installEventFilter(this);
    kaydol();

    const int font = ekran_->CihazaGoreFontVer(14, true);
    const PlusMetrics::Bantlar b = PlusMetrics::MesajBantlari(X);
    bant(Rect2, "LyUst", b.ust, ui::Align::MostTop);
    // Starts with no height; boyutla fills it in once the box has been measured against the
    // surface.
    LyMesaj = bant(Rect2, "LyMesaj", 0, ui::Align::Top);
    bant(Rect2, "Lyalt", b.alt, ui::Align::MostBottom);
    QWidget *lyButton = bant(Rect2, "LyButton", b.buton, ui::Align::Bottom);
    bant(Rect2, "LyAra", b.ara, ui::Align::Bottom);

    LMesaj = etiket(LyMesaj, mesaj, font, txtortali);

    erisimMesaji_ = LMesaj;
    ui::DockLayout::place(LMesaj, LyMesaj, ui::Align::Client, QMarginsF(7 * X, 0, 7 * X, 0));

    BTamam = dugme(lyButton, "BTamam", altyazi(ekran_, 1), font, b.okW);
    ui::DockLayout::place(BTamam, lyButton, ui::Align::HorzCenter);
    connect(BTamam, &QPushButton::clicked, this, [this] { BTamamClick(); });

    WOran = varsayilanWOran(ekran_, ekrWOran);
    // A height ratio of 0 means "not given", as with the width.
    hOran = EkrHOran != 0 ? EkrHOran : PlusMetrics::kMesajHOran;
    boyutla();
    zemineYerles();
    // Focus on the only button lets the keyboard answer without a mouse.
    BTamam->setFocus(Qt::OtherFocusReason);
    if (sure != 0)
        Timer1().start(sure);
}

// The report is collected in this destructor because raporHazirla copies members of this class,
// which are gone by the time the base destructor runs.
TfrShowMsgDialogPlus::~TfrShowMsgDialogPlus() { raporuTeslimEt(); }

// Measures the box from the current surface and applies the result. It runs from the constructor,
// from yerlesim and from OrientationChanged, so it has to give the same layout however often it is
// repeated. A missing context is measured as a desktop.
void TfrShowMsgDialogPlus::boyutla()
{
    kutu = PlusMetrics::MesajKutusuOlc(zeminW(zemin), zeminH(zemin), WOran, hOran,
                                       !(ekran && ekran->PlatFormMobilMi()));
    Rect2->resize(Rect2->width(), RoundToInt(kutu.h));
    ui::DockLayout::place(Rect2, this, ui::Align::VertCenter, QMarginsF(kutu.yanBosluk, 0, kutu.yanBosluk, 0));
    LyMesaj->resize(LyMesaj->width(), RoundToInt(kutu.mesajH));
    // The message band's height has just changed, so the bands inside the box are docked again.
    ui::DockLayout::realign(Rect2);
}

// The base class settles the dialog first; then the box is measured again, since its size depends
// on the surface and not only on the text.
void TfrShowMsgDialogPlus::yerlesim()
{
    TPlusDialog::yerlesim();
    boyutla();
}

void TfrShowMsgDialogPlus::OrientationChanged(bool timerKullanma)
{
    boyutla();
    if (!timerKullanma)
        tekrarAyarlaBaslat();
}

// The disabled button is the mark of an answered box, which makes a second click harmless. The
// callback is not called here; metodCagir only notes that one is due.
void TfrShowMsgDialogPlus::BTamamClick()
{
    if (!BTamam->isEnabled())
        return; // answered already
    Timer1().stop();
    hide();
    BTamam->setEnabled(false);
    metodCagir = MyShowOk.atanmis();
    yokEtBeni();
}

// Without an OK there is no report, so a box that is freed while open stays silent. Everything the
// function needs is captured by value, since it may run when the dialog no longer exists.
std::function<void()> TfrShowMsgDialogPlus::raporHazirla()
{
    if (!metodCagir)
        return {};
    return [p = MyShowOk, id = id_] {
        // Asked when the report runs and not when it is prepared, because the receiver may have
        // gone in between.
        if (p.calisabilir())
            p.proc()(id);
    };
}

// =============================================================================================
// Confirmation

TfrMsgDialogPlus::TfrMsgDialogPlus(QWidget *zemin_, const QString &id, TEkran *ekran_, const QString &mesaj, int sure,
                                   TDialogResultProc MyDialogResult_, double ekrWOran, double mdpiMesajAlaniH,
                                   const QString &B1Text, const QString &B2Text, double B1Width, double B2Width,
                                   quint8 sureDolunca, bool secilmediyse, QObject *baglam)
    : TPlusDialog(ekran_, zemin_, id, QStringLiteral("frMsgDialogPlus"), 0.5),
      sureDoluncaHangiButonaBassin(sureDolunca), secilmediyseDestroydaMetodCagir(secilmediyse),
      MyDialogResult(baglam, std::move(MyDialogResult_))
{
    Rect2 = kutuYap(this, ekran_);
    kutu_ = Rect2;
    Rect2->installEventFilter(this);
    kaydol();

    const int font = ekran_->CihazaGoreFontVer(14, true);
    // All heights and widths come from here in one go. Unlike the message box, the box height does
    // not depend on the surface, so a change of orientation touches only the side margins.
    bantlar = PlusMetrics::Onay(X, mdpiMesajAlaniH, B1Width, B2Width);
    const auto &b = bantlar;
    Rect2->resize(Rect2->width(), RoundToInt(b.kutuH));
    bant(Rect2, "LyUst", b.ust, ui::Align::MostTop);
    QWidget *lyMesaj = bant(Rect2, "LyMesaj", b.mesaj, ui::Align::Top);
    bant(Rect2, "Lyalt", b.alt, ui::Align::MostBottom);
    QWidget *lyButon = bant(Rect2, "LyButon", b.buton, ui::Align::Bottom);
    bant(Rect2, "LyAra", b.ara, ui::Align::Bottom);

    LMesaj = etiket(lyMesaj, mesaj, font, true);

    erisimMesaji_ = LMesaj;
    ui::DockLayout::place(LMesaj, lyMesaj, ui::Align::Client, QMarginsF(7 * X, 0, 7 * X, 0));

    // An inner group keeps the two buttons together in the middle. They dock to its left and right
    // ends, so the gap is what the group has left over: a group of 220 with two buttons of 100
    // leaves 20.
    LyButonIc = new QWidget(lyButon);
    LyButonIc->setObjectName(QStringLiteral("LyButonIc"));
    LyButonIc->resize(RoundToInt(b.grupW), LyButonIc->height());
    ui::DockLayout::place(LyButonIc, lyButon, ui::Align::HorzCenter);
    // An empty button text falls back to the standard caption.
    BTamam = dugme(LyButonIc, "BTamam", B1Text.isEmpty() ? altyazi(ekran_, 1) : B1Text, font, b.okW);
    ui::DockLayout::place(BTamam, LyButonIc, ui::Align::Left);
    BIptal = dugme(LyButonIc, "BIptal", B2Text.isEmpty() ? altyazi(ekran_, 2) : B2Text, font, b.iptalW);
    ui::DockLayout::place(BIptal, LyButonIc, ui::Align::Right);
    connect(BTamam, &QPushButton::clicked, this, [this] { Cevapla(drTamam); });
    connect(BIptal, &QPushButton::clicked, this, [this] { Cevapla(drIptal); });

    // The default here is the same for both orientations, unlike varsayilanWOran.
    WOran = ekrWOran != 0 ? ekrWOran : PlusMetrics::kDarWOran;
    OrientationChanged(true);
    zemineYerles();
    BTamam->setFocus(Qt::OtherFocusReason);
    if (sure != 0)
        Timer1().start(sure);
}

TfrMsgDialogPlus::~TfrMsgDialogPlus() { raporuTeslimEt(); }

void TfrMsgDialogPlus::OrientationChanged(bool timerKullanma)
{
    const double m = PlusMetrics::YanBosluk(zeminW(zemin), WOran);
    ui::DockLayout::place(Rect2, this, ui::Align::VertCenter, QMarginsF(m, 0, m, 0));
    if (!timerKullanma)
        tekrarAyarlaBaslat();
}

// When the time is up, 1 answers OK and 2 answers Cancel, just as the buttons would. Any other
// value, 0 included, stops the timer and leaves the question on the screen.
void TfrMsgDialogPlus::Timer1Timer()
{
    switch (sureDoluncaHangiButonaBassin) {
    case 1:
        Cevapla(drTamam);
        break;
    case 2:
        Cevapla(drIptal);
        break;
    default:
        Timer1().stop(); // stays open
        break;
    }
}

// The cancel key is a real answer here: it goes through Cevapla and is reported as drIptal.
bool TfrMsgDialogPlus::IptalTusu()
{
    Cevapla(drIptal);
    return true;
}

// Buttons, timer and cancel key all end here, and the first one wins. metodCagir alone would not
// do as a guard, since it stays false when no callback was given; the disabled button covers that
// case.
void TfrMsgDialogPlus::Cevapla(TDialogResult sonuc)
{
    if (metodCagir || !BTamam->isEnabled())
        return; // answered already
    Timer1().stop();
    BTamam->setEnabled(false);
    BIptal->setEnabled(false);
    Gsonuc_ = sonuc;
    hide();
    // Decides between a report and silence, and has to be set before yokEtBeni, because
    // raporHazirla reads it when the dialog goes.
    metodCagir = MyDialogResult.atanmis();
    yokEtBeni();
}

// Three outcomes: an answered dialog reports its answer; one freed while open reports drIptal if
// secilmediyseDestroydaMetodCagir is set and a callback exists; otherwise nothing is reported. For
// example, when the owner frees the open dialog with that flag off, the callback is never called.
std::function<void()> TfrMsgDialogPlus::raporHazirla()
{
    TDialogResult s;
    if (metodCagir)
        s = Gsonuc_;
    else if (secilmediyseDestroydaMetodCagir && MyDialogResult.atanmis())
        s = drIptal; // freed unanswered: Cancel, reported once, after it is gone
    else
        return {};
    return [p = MyDialogResult, id = id_, s] {
        if (p.calisabilir())
            p.proc()(id, s);
    };
}

// =============================================================================================
// Input

TfrInputDialogPlus::TfrInputDialogPlus(QWidget *zemin_, const QString &id, TEkran *ekran_, const QString &mesaj,
                                       int sure, TMyInputDialogResultProc proc, int maxlen, bool sifreli,
                                       bool baslikortali, double ekrWOran, bool yazilamaz, const QString &txt,
                                       QObject *baglam)
    : TPlusDialog(ekran_, zemin_, id, QStringLiteral("frInputDialogPlus"), 0.5),
      InputDialogResultProc(baglam, std::move(proc))
{
    Rect2 = kutuYap(this, ekran_);
    kutu_ = Rect2;
    Rect2->installEventFilter(this);

    const int font = ekran_->CihazaGoreFontVer(14, true);
    // A read-only box is measured without room for the Cancel button.
    bantlar = PlusMetrics::Girdi(X, !yazilamaz);
    const auto &b = bantlar;
    Rect2->resize(Rect2->width(), RoundToInt(b.kutuH));
    bant(Rect2, "Lyust", b.ust, ui::Align::MostTop);
    QWidget *lyMesaj = bant(Rect2, "LyMesaj", b.mesaj, ui::Align::Top);
    QWidget *lyEdit = bant(Rect2, "Lyedit", b.edit, ui::Align::Top);
    bant(Rect2, "LyAlt", b.alt, ui::Align::MostBottom);
    QWidget *lyButon = bant(Rect2, "LyButton", b.buton, ui::Align::Bottom);
    bant(Rect2, "LyAra", b.ara, ui::Align::Bottom);

    // The client's edit with its style switched off, no prompt, the length limit.
    EMesaj = new TMyEdit(lyEdit, ui::Align::Client, true, QString(), maxlen, ekran_->CihazaGoreFontVerInt(16, true));
    EMesaj->setAccessibleName(mesaj); // the question names the answer
    EMesaj->setObjectName(QStringLiteral("EMesaj"));
    ui::DockLayout::setMargins(EMesaj, QMarginsF(10 * X, 1 * X, 10 * X, 1 * X));
    if (!txt.isEmpty())
        EMesaj->setText(txt);
    if (sifreli)
        EMesaj->setEchoMode(QLineEdit::Password);
    // The filter sees Enter before the edit does, which is how the desktop turns it into OK.
    EMesaj->installEventFilter(this);
    // The return key takes the focus away (on the desktop it answers OK, see eventFilter).
    connect(EMesaj, &QLineEdit::returnPressed, this, [this] { setFocus(Qt::OtherFocusReason); });

    kaydol();

    LMesaj = etiket(lyMesaj, mesaj, font, baslikortali);

    erisimMesaji_ = LMesaj;
    ui::DockLayout::place(LMesaj, lyMesaj, ui::Align::Client, QMarginsF(10 * X, 0, 10 * X, 0));

    LyButonIc = new QWidget(lyButon);
    LyButonIc->setObjectName(QStringLiteral("LyButonIc"));
    LyButonIc->resize(RoundToInt(b.grupW), LyButonIc->height());
    ui::DockLayout::place(LyButonIc, lyButon, ui::Align::HorzCenter);
    BTamam = dugme(LyButonIc, "BTamam", altyazi(ekran_, 1), font, b.okW);
    ui::DockLayout::place(BTamam, LyButonIc, ui::Align::Left);
    BIptal = dugme(LyButonIc, "BIptal", altyazi(ekran_, 2), font, b.iptalW);
    ui::DockLayout::place(BIptal, LyButonIc, ui::Align::Right);
    connect(BTamam, &QPushButton::clicked, this, [this] { Cevapla(drTamam); });
    connect(BIptal, &QPushButton::clicked, this, [this] { Cevapla(drIptal); });
    // Hiding Cancel removes only the button. The cancel key still answers drIptal, and so does a
    // press on the background once the edit has no focus.
    if (yazilamaz) {
        EMesaj->setReadOnly(true);
        BIptal->hide();
    }

    WOran = ekrWOran != 0 ? ekrWOran : PlusMetrics::kInputWOran;
    OrientationChanged(true);
    zemineYerles();
    // On a phone the edit waits for a tap, since focusing it would bring up the on-screen keyboard
    // at once.
    if (!ekran_->PlatFormMobilMi())
        EMesaj->setFocus(Qt::OtherFocusReason);
    if (sure != 0)
        Timer1().start(sure);
}

// The report is taken first, while this class's members exist. Asking the edit for its focus
// afterwards is still valid, because child widgets are deleted later, by the base destructor.
TfrInputDialogPlus::~TfrInputDialogPlus()
{
    raporuTeslimEt();
    KlavyeKapat();
}

void TfrInputDialogPlus::OrientationChanged(bool timerKullanma)
{
    const double m = PlusMetrics::YanBosluk(zeminW(zemin), WOran);
    ui::DockLayout::place(Rect2, this, ui::Align::VertCenter, QMarginsF(m, 0, m, 0));
    if (!timerKullanma)
        tekrarAyarlaBaslat();
}

// A hint to the input method about which keyboard to show, not a validator; by itself it does not
// keep other characters out of the text.
void TfrInputDialogPlus::SetKeyKeyBoradTypeNumber() { EMesaj->setInputMethodHints(Qt::ImhDigitsOnly); }

bool TfrInputDialogPlus::editOdakta() const { return EMesaj && EMesaj->hasFocus(); }

// Acts only if this dialog's edit has the focus, so a keyboard raised for some other control is
// left alone. The result says whether the edit had the focus.
bool TfrInputDialogPlus::KlavyeKapat()
{
    if (!editOdakta())
        return false;
    if (ekran)
        ekran->KlavyeYokEtOrtak();
    return true;
}

bool TfrInputDialogPlus::IptalTusu()
{
    Cevapla(drIptal);
    return true;
}

// The single way out for OK, Cancel, Enter and a background press. After the first answer OK is
// disabled, and later calls return at once.
void TfrInputDialogPlus::Cevapla(TDialogResult sonuc)
{
    if (metodCagir || !BTamam->isEnabled())
        return;
    Timer1().stop();
    BTamam->setEnabled(false);
    BIptal->setEnabled(false);
    Gsonuc_ = sonuc;
    // The text is copied now, since the edit no longer exists when the report runs. It is taken
    // for Cancel as well, so the callback has to look at the result before using the text.
    Gdeger_ = EMesaj->text();
    KlavyeKapat();
    hide();
    metodCagir = InputDialogResultProc.atanmis();
    yokEtBeni();
}

void TfrInputDialogPlus::ZemineBasildi()
{
    if (editOdakta()) {
        // The first press lets go of the edit (on a phone it hides the keyboard); with the
        // edit let go, a press cancels. Without this the desktop box could never be cancelled
        // from the background, since the edit has the focus from the start.
        KlavyeKapat();
        setFocus(Qt::OtherFocusReason);
        return;
    }
    // Reached with the edit out of focus, so from the starting state on the desktop it takes two
    // presses on the background to cancel.
    Cevapla(drIptal);
}

void TfrInputDialogPlus::KutuyaBasildi() { KlavyeKapat(); }

bool TfrInputDialogPlus::eventFilter(QObject *o, QEvent *e)
{
    // Only on the desktop. On a phone the key goes on to the edit, whose returnPressed moves the
    // focus to the dialog and leaves the question open.
    if (o == EMesaj && e->type() == QEvent::KeyPress && ekran && !ekran->PlatFormMobilMi()) {
        auto *k = static_cast<QKeyEvent *>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // Enter answers OK: the key is swallowed and the edit lets go of the focus first.
            EMesaj->setEnabled(false);
            // Disabling a focused widget makes Qt take its focus away, and enabling it again does
            // not give it back. KlavyeKapat in Cevapla then finds no focus and does nothing.
            EMesaj->setEnabled(true);
            Cevapla(drTamam);
            return true;
        }
    }
    return TPlusDialog::eventFilter(o, e);
}

// The text travels with the answer for both results; an input box freed unanswered reports
// nothing.
std::function<void()> TfrInputDialogPlus::raporHazirla()
{
    if (!metodCagir)
        return {};
    return [p = InputDialogResultProc, id = id_, s = Gsonuc_, d = Gdeger_] {
        if (p.calisabilir())
            p.proc()(id, s, d);
    };
}

// =============================================================================================
// Colour picker

const ui::AlphaColor TfrRenkSecimPlus::kRenkler[12] = {
    0xFF000000, 0xFF834300, 0xFF2A6F8A, 0xFF6D1A6F, 0xFF676914, 0xFF0657B0,
    0xFF04840D, 0xFFD1200B, 0xFFAC16B8, 0xFF565E5B, 0xFF9F2324, 0xFFBD2475,
};

TfrRenkSecimPlus::TfrRenkSecimPlus(QWidget *zemin_, const QString &id, TEkran *ekran_, int sure,
                                   TRenkSonucProc proc, bool zemineBasinca, double EkrHOran, double EkrWOran,
                                   QObject *baglam)
    : TPlusDialog(ekran_, zemin_, id, QStringLiteral("TfrRenkSecimPlus"), 0.5), zemineBasincaYokEt(zemineBasinca),
      RenkSonucProc(baglam, std::move(proc))
{
    Rect2 = kutuYap(this, ekran_);
    kutu_ = Rect2;
    Rect2->installEventFilter(this);
    kaydol();

    // A ratio of 0 means "not given", for the width and the height alike.
    wOran = EkrWOran != 0 ? EkrWOran : PlusMetrics::kRenkWOran;
    hOran = EkrHOran != 0 ? EkrHOran : PlusMetrics::kRenkHOran;
    kutuBoyutu();

    recAlt = new ui::RectWidget(Rect2);
    recAlt->setObjectName(QStringLiteral("recAlt"));
    recAlt->setFillColor(kRenkAltBar);
    recAlt->setCornerRadius(6, 6, ui::RectWidget::BottomLeft | ui::RectWidget::BottomRight);
    recAlt->resize(recAlt->width(), RoundToInt(40 * X));
    ui::DockLayout::place(recAlt, Rect2, ui::Align::Bottom);

    BIptal = dugme(recAlt, "BIptal", altyazi(ekran_, 2), ekran_->CihazaGoreFontVer(13, true), 70 * X);
    ui::DockLayout::place(BIptal, recAlt, ui::Align::HorzCenter, QMarginsF(0, 4 * X, 0, 4 * X));
    connect(BIptal, &QPushButton::clicked, this, [this] { Iptal(); });

    // The scroll box runs on the manager's clock if there is a manager, and on the context's clock
    // otherwise.
    Sb = new TMyVertScrollBox(Rect2, nullptr, yonetici ? yonetici->clock() : ekran_->clock());
    Sb->setObjectName(QStringLiteral("Sb"));
    Sb->SetYCarpan(X);
    ui::DockLayout::place(Sb, Rect2, ui::Align::Client);

    kutuw = 60 * X;
    // Swatches are numbered from 1. The number goes to the button as its index, comes back in the
    // click callback and is turned into a table position with n - 1.
    for (int n = 1; n <= 12; ++n) {
        auto *k = new TMyButtonRect(false, QString(), QStringLiteral("MyBRRenk%1").arg(n), n,
                                    TMyButtonRectTur::brtListeElamani, Sb->GetLyZemin(), ui::Align::None,
                                    Qt::AlignCenter, 10, 0, kRenkler[n - 1], kSeciliRenk, kSeciliRenk,
                                    [this](QObject *, int indis, const QString &) { RenkSec(indis); }, false, false,
                                    QString());
        // Only the size is set here; SonradanAyarla works out the positions when the width of the
        // box is known.
        k->resize(RoundToInt(kutuw), RoundToInt(kutuw));
        k->setAccessibleName(RenkAdi(n)); // a swatch shows only its colour
        kutular.push_back(k);
    }

    zemineYerles();
    if (sure != 0)
        Timer1().start(sure);
}

TfrRenkSecimPlus::~TfrRenkSecimPlus()
{
    raporuTeslimEt();
    // Drops the pointers without deleting anything.
    kutular.clear(); // the swatches belong to Sb
}

// Sets the box to its share of the surface: with a height of 1000 and hOran 0.5 it is 500 high. It
// also resets yanBosluk_ to the margin that follows from wOran, which SonradanAyarla needs as its
// starting point.
void TfrRenkSecimPlus::kutuBoyutu()
{
    const double h = zeminH(zemin) * hOran;
    yanBosluk_ = PlusMetrics::YanBosluk(zeminW(zemin), wOran);
    Rect2->resize(Rect2->width(), RoundToInt(h));
    ui::DockLayout::place(Rect2, this, ui::Align::VertCenter, QMarginsF(yanBosluk_, 0, yanBosluk_, 0));
}

// Lays out the swatches and then narrows the box to fit them. It reads yanBosluk_ and overwrites
// it at the end, so kutuBoyutu has to run before every call; otherwise the grid would be measured
// inside a box that has already been narrowed.
void TfrRenkSecimPlus::SonradanAyarla()
{
    // With a surface 400 wide and a margin of 40 the grid gets 320 to fill. If it then needs only
    // 300, the margin below becomes 50 and the box 300 wide.
    const double kutuW = zeminW(zemin) - 2 * yanBosluk_; // Sb spans the box
    BIptal->resize(RoundToInt(kutuW / 4), BIptal->height());
    izgara = PlusMetrics::RenkIzgarasiOlc(kutuW, X, int(kutular.size()));
    for (int i = 0; i < kutular.size(); ++i)
        kutular[i]->setGeometry(RoundToInt(izgara.x[i]), RoundToInt(izgara.y[i]), RoundToInt(kutuw),
                                RoundToInt(kutuw));
    // One gap above each row and one more below the last: 3 rows of 60 with gaps of 10 make 3 * 70
    // + 10 = 220.
    const double icerikH = izgara.satir * (izgara.kutuw + izgara.bosluk) + izgara.bosluk;
    Sb->GetLyZemin()->resize(Sb->GetLyZemin()->width(), RoundToInt(icerikH));
    // This method runs again at every change of orientation, so a swatch is added to the scroll
    // box only if it is not in there yet.
    for (TMyButtonRect *k : kutular)
        if (!Sb->rows().contains(k))
            Sb->AddObj(k, icerikH);
    Sb->ZeminYukseklikYenidenSetEt(icerikH);
    // The box becomes exactly as wide as the grid.
    yanBosluk_ = (zeminW(zemin) - izgara.izgaraW) / 2;
    ui::DockLayout::setMargins(Rect2, QMarginsF(yanBosluk_, 0, yanBosluk_, 0));
    // From the outside in: the dialog first gives the box its new width, then the box docks the
    // scroll box and the bottom bar within it.
    ui::DockLayout::realign(this);
    ui::DockLayout::realign(Rect2);
    // Comes last, because the scroll bars depend on the final heights of both the content and the
    // view.
    Sb->GorunurOlduBarlariAyarla();
}

void TfrRenkSecimPlus::OrientationChanged(bool ilk)
{
    kutuBoyutu();
    if (!ilk) {
        SonradanAyarla();
        // The 50 ms timer runs the re-layout with ilk true, then lays out the grid again.
        TimertekrarAyarla().setHandler([this] {
            // Stopped first so that the pass happens once. The call with true does not start the
            // timer again, which ends the chain.
            TimertekrarAyarla().stop();
            OrientationChanged(true);
            SonradanAyarla();
        });
        tekrarAyarlaBaslat();
    }
}

// Ignores numbers outside 1 to 12, which would read past the table, and clicks that arrive after
// the picker has closed.
void TfrRenkSecimPlus::RenkSec(int n)
{
    if (n < 1 || n > 12 || metodCagir || !BIptal->isEnabled())
        return;
    secilenRenk = kRenkler[n - 1];
    kapat(true);
}

void TfrRenkSecimPlus::Iptal() { kapat(false); }

bool TfrRenkSecimPlus::IptalTusu()
{
    Iptal();
    return true;
}

// The names stand in the same order as kRenkler, and the two tables must change together: 5 is
// "Zeytin yeşili" here and 0xFF676914 there. A number outside 1 to 12 gives a null string.
QString TfrRenkSecimPlus::RenkAdi(int n)
{
    static const char16_t *const adlar[12] = {
        u"Siyah", u"Kahverengi", u"Petrol mavisi", u"Mor",  u"Zeytin yeşili", u"Mavi",
        u"Yeşil", u"Kırmızı",    u"Eflatun",       u"Gri",  u"Bordo",         u"Pembe",
    };
    return n >= 1 && n <= 12 ? QString::fromUtf16(adlar[n - 1]) : QString();
}

void TfrRenkSecimPlus::ZemineBasildi()
{
    if (zemineBasincaYokEt)
        kapat(false);
}

// Closes the picker with or without a report. Cancel and a background press pass false, so the
// callback hears nothing about them, unlike the confirmation, where Cancel is an answer of its
// own.
void TfrRenkSecimPlus::kapat(bool raporla)
{
    if (!BIptal->isEnabled())
        return; // closed already
    Timer1().stop();
    BIptal->setEnabled(false);
    hide();
    metodCagir = raporla && RenkSonucProc.atanmis();
    yokEtBeni();
}

// Runs the callback only for a chosen colour; a picker that was cancelled or freed while open
// leaves metodCagir false.
std::function<void()> TfrRenkSecimPlus::raporHazirla()
{
    if (!metodCagir)
        return {};
    return [p = RenkSonucProc, id = id_, r = secilenRenk] {
        if (p.calisabilir())
            p.proc()(id, r);
    };
}

// =============================================================================================
// Surface

TfrYuzeyDialogPlus::TfrYuzeyDialogPlus(QWidget *zemin_, const QString &id, TEkran *ekran_, QWidget *gorsel,
                                       TOrientationChangedProc OrientationChangedProc, TZeminTiklamaTur tur)
    : TPlusDialog(ekran_, zemin_, id, QStringLiteral("frYuzeyDialogPlus"), tur == ztZeminTiklanabilir ? 0.0 : 0.4),
      ZeminTikTur(tur), OChangedProc(std::move(OrientationChangedProc)), GorselNesne(gorsel)
{
    kaydol();
    if (gorsel) {
        // The dialog becomes the parent of the hosted control. Changing the parent hides a widget
        // in Qt, which is why it is shown explicitly further down.
        gorsel->setParent(this);
        gorsel->installEventFilter(this);
    }
    zemineYerles();
    if (gorsel) {
        gorsel->show();
        gorsel->raise();
    }
    // Done after placing and showing, when the control has the geometry that the mask is cut from.
    maskeGuncelle();
}

TfrYuzeyDialogPlus::~TfrYuzeyDialogPlus()
{
    raporuTeslimEt();
    // The timer and the callback go first, so that no orientation change reaches the owner while
    // the dialog is being taken down.
    TimertekrarAyarla().stop();
    OChangedProc = nullptr;
    if (ekran)
        ekran->KlavyeYokEtOrtak();
    if (QWidget *g = GorselNesne.data()) {
        // Without this, events sent while the control is being deleted would still come to the
        // filter of a dialog that is half gone.
        g->removeEventFilter(this);
        GorselNesne.clear();
        delete g; // the hosted control goes with the dialog
    }
}

// Cuts the dialog to the hosted control's rectangle; as its parent, the dialog shares the
// coordinates. With no control the mask is a single pixel and not empty, because an empty region
// makes Qt drop the mask, and the whole surface would then catch presses.
void TfrYuzeyDialogPlus::maskeGuncelle()
{
    if (ZeminTikTur != ztZeminTiklanabilir)
        return;
    // Presses outside the hosted control reach whatever lies under the surface dialog.
    if (QWidget *g = GorselNesne.data())
        setMask(QRegion(g->geometry()));
    else
        setMask(QRegion(0, 0, 1, 1));
}

// The mask follows the base layout, since placing the dialog may move the hosted control.
void TfrYuzeyDialogPlus::yerlesim()
{
    TPlusDialog::yerlesim();
    maskeGuncelle();
}

// Three modes: a clickable surface ignores the press, the other two put the keyboard away, and
// only ztZemineTiklanincaBeniYokEt closes the dialog as well.
void TfrYuzeyDialogPlus::ZemineBasildi()
{
    if (ZeminTikTur == ztZeminTiklanabilir)
        return;
    if (ekran)
        ekran->KlavyeYokEtOrtak();
    if (ZeminTikTur == ztZemineTiklanincaBeniYokEt)
        Kapat();
}

bool TfrYuzeyDialogPlus::eventFilter(QObject *o, QEvent *e)
{
    // The hosted control may be moved or resized by its owner at any time, and the mask has to
    // follow or part of the control would be cut off. The event itself still goes on to the base
    // class.
    if (o == GorselNesne.data() && (e->type() == QEvent::Move || e->type() == QEvent::Resize))
        maskeGuncelle();
    return TPlusDialog::eventFilter(o, e);
}

bool TfrYuzeyDialogPlus::IptalTusu()
{
    if (ZeminTikTur != ztZemineTiklanincaBeniYokEt)
        return false;
    Kapat();
    return true;
}

void TfrYuzeyDialogPlus::Kapat()
{
    hide();
    yokEtBeni();
}

// The hosted control is the owner's to arrange, so the owner is called instead of a layout here.
// With false a second pass is scheduled as well.
void TfrYuzeyDialogPlus::OrientationChanged(bool timerKullanma)
{
    if (OChangedProc) {
        // Calls a copy, so that the callable survives even if the owner clears or replaces it
        // during the call.
        auto cb = OChangedProc;
        cb();
    }
    if (!timerKullanma)
        tekrarAyarlaBaslat();
}
