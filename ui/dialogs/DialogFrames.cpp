/*
 * Builds the dialogs that cover the application form: message box, toast, confirmation, input box
 * and a host for a ready-made frame. Each constructor sizes a cover and a panel from DialogMetrics
 * and ends in kurulumuBitir, which attaches the frame to the form and starts its time limit. A
 * button, Escape, a background press or the timer then leads to kapanisIste, which hides the frame
 * and asks DmMyDialog to remove its layer. Being hidden is the shared sign that a dialog has been
 * answered, so later input is ignored. Where an answer exists it is stored before closing, for
 * SonucGorevi to hand on.
 */
#include "ui/dialogs/DialogFrames.h"

#include "common/Rounding.h"
#include "common/UiTexts.h"
#include "ui/MyKlavyeYokEtFrame.h"
#include "ui/base/DockLayout.h"
#include "ui/base/LabelWidget.h"
#include "ui/base/RectWidget.h"
#include "ui/controls/MyEdit.h"
#include "ui/dialogs/DmMyDialog.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {

QString butonYazisi(int hangisi, quint8 dil) { return GetDialogButtonCaption(hangisi, dil); }

constexpr ui::AlphaColor kPanelUst = 0xFFF7F7F7;  // light grey at the top
constexpr ui::AlphaColor kPanelAlt = 0xFFC0C0C0;  // silver at the bottom

// The single placeholder is the font size in pixels; colours, border and states are the same for
// the buttons made by dugme.
QString dugmeStili(int px)
{
    return QStringLiteral(
               "QPushButton { font-size: %1px; color: #202020; border: 1px solid #8A8A8A; border-radius: 5px;"
               " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FFFFFF, stop:1 #DCDCDC); }"
               "QPushButton:focus { border: 1px solid #3A78C8; }"
               "QPushButton:pressed { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #D0D0D0,"
               " stop:1 #EDEDED); }"
               "QPushButton:disabled { color: #909090; }")
        .arg(px);
}

} // namespace

// =============================================================================================
// Common frame

TMyDialogFrame::TMyDialogFrame(TDmMyDialog *dm, const QString &onek, int katman)
    : QWidget(nullptr), DmMyDialog(dm), katman_(katman), ekran_(dm->ekran())
{
    setObjectName(onek + QString::number(dm->TekilisimNumaraVer()));
    // Presses the frame does not use stop here: nothing behind the cover gets them.
    setAttribute(Qt::WA_NoMousePropagation);

    // The cover is made before the panel, because later siblings are stacked on top in Qt. It
    // darkens the form and takes the presses that miss the panel.
    Rect1 = new ui::RectWidget(this);
    Rect1->setObjectName(QStringLiteral("Rect1"));
    Rect1->setFillColor(ui::colors::Black);
    Rect1->setOpacity(0.5);
    ui::DockLayout::place(Rect1, this, ui::Align::Contents);

    Rect2 = new ui::RectWidget(this);
    Rect2->setObjectName(QStringLiteral("Rect2"));
    Rect2->setGradient(kPanelUst, kPanelAlt);
    Rect2->setCornerRadius(6, 6);
    Rect2->setStroke(ui::colors::Black, 0);
    dm->DialogGolge(Rect2);

    // Presses on the cover and the panel are caught here and passed to ZemineBasildi and
    // PaneleBasildi, which the dialogs override as they need.
    Rect1->installEventFilter(this);
    Rect2->installEventFilter(this);

    // The timer comes from the dialog manager's clock and is only prepared here; kurulumuBitir
    // starts it when there is a time limit.
    timer1_ = dm->clock().createTimer(this);
    timer1_->setSingleShot(true);
    timer1_->setHandler([this] { Timer1Timer(); });
}

TMyDialogFrame::~TMyDialogFrame()
{
    // The manager is given both the layer and this frame, so that it can let go of its pointer to
    // it. DmMyDialog is tested because the manager may already be gone.
    timer1_->stop();
    if (DmMyDialog)
        DmMyDialog->katmanNilYap(katman_, this);
}

// Uses the manager's language index, or 1 when there is no manager.
QString TMyDialogFrame::erisimAdi() const
{
    return ui::erisimMetni(erisimTuru(), DmMyDialog ? DmMyDialog->dilindis() : 1);
}

// The description is the label made by mesajEtiketi; a dialog that makes no such label, like the
// frame host, has an empty one.
QString TMyDialogFrame::erisimAciklamasi() const
{
    return erisimMesaji_ ? erisimMesaji_->text() : QString();
}

void TMyDialogFrame::keyPressEvent(QKeyEvent *e)
{
    // IptalTusu is tested last because it may close the dialog as a side effect. When it returns
    // false the key gets QWidget's normal handling.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier && !isHidden() && IptalTusu()) {
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

void TMyDialogFrame::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // A screen reader reads a dialog out when it comes up.
    if (QAccessible::isActive()) {
        // An alert role is announced as an alert, other roles as the start of a dialog.
        QAccessibleEvent a(this, erisimRolu() == QAccessible::AlertMessage ? QAccessible::Alert
                                                                           : QAccessible::DialogStart);
        QAccessible::updateAccessibility(&a);
    }
}

bool TMyDialogFrame::mobilMi() const { return DmMyDialog && DmMyDialog->mobilMi(); }

// Called at the end of the derived constructors, not from the base one: YerineYerles is virtual,
// and only there does the call reach the derived version. The toast's version reads bands and a
// background kind that must be set by then.
void TMyDialogFrame::kurulumuBitir(int sure, bool oneGetir)
{
    QWidget *form = DmMyDialog->mainFrm();
    setParent(form);
    YerineYerles();
    if (oneGetir)
        DmMyDialog->BringToFrontMe(this);
    // A time of 0 means no limit: the dialog stays until it is answered or taken down.
    if (sure != 0)
        timer1_->start(sure);
}

// Covers the whole form; without a parent there is nothing to measure and the geometry is left
// alone.
void TMyDialogFrame::YerineYerles()
{
    if (QWidget *form = parentWidget())
        setGeometry(form->rect());
}

// Takes the frame off the screen without asking the manager to remove its layer, unlike
// kapanisIste.
void TMyDialogFrame::Ayir()
{
    timer1_->stop();
    hide();
}

void TMyDialogFrame::kapanisIste()
{
    // Hiding comes first because the answer methods test isHidden: a second click or a late
    // timeout then finds the dialog already answered.
    hide();
    if (DmMyDialog)
        DmMyDialog->frYokEtTimer(katman_);
}

bool TMyDialogFrame::eventFilter(QObject *o, QEvent *e)
{
    // Qt delivers the second press of a quick pair as a double click, so both types count as a
    // press. The event is not consumed and still reaches the rectangle.
    if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) {
        if (o == Rect1)
            ZemineBasildi();
        else if (o == Rect2)
            PaneleBasildi();
    }
    return QWidget::eventFilter(o, e);
}

// Makes an empty strip inside the panel. Only its height is set, since the docking by the caller
// settles the width.
QWidget *TMyDialogFrame::bant(QWidget *parent, const char *ad, double h)
{
    auto *w = new QWidget(parent);
    w->setObjectName(QLatin1String(ad));
    w->resize(w->width(), RoundToInt(h));
    return w;
}

// Only the width is set here; placing the button and connecting its click are left to the caller.
QPushButton *TMyDialogFrame::dugme(QWidget *parent, const char *ad, const QString &yazi, int fontSize, double w)
{
    auto *b = new QPushButton(yazi, parent);
    b->setObjectName(QLatin1String(ad));
    b->setStyleSheet(dugmeStili(fontSize));
    b->setAutoDefault(true); // Enter on the focused button presses it
    b->setFocusPolicy(Qt::StrongFocus);
    b->resize(RoundToInt(w), b->height());
    return b;
}

std::pair<QPushButton *, QPushButton *> TMyDialogFrame::tamamIptalCifti(QWidget *lyButon,
                                                                        const DialogMetrics::Bands &b)
{
    // Both buttons sit in an inner widget that is centred as one block, so the space between them
    // is the pair width less two button widths: 220 with buttons of 100 leaves 20.
    auto *ic = new QWidget(lyButon);
    ic->setObjectName(QStringLiteral("LyButonIc"));
    ic->resize(RoundToInt(b.pairW), ic->height());
    ui::DockLayout::place(ic, lyButon, ui::Align::HorzCenter);
    const quint8 dil = DmMyDialog ? DmMyDialog->dilindis() : 1;
    QPushButton *tamam = dugme(ic, "BTamam", butonYazisi(1, dil), b.fontSize, b.okW);
    ui::DockLayout::place(tamam, ic, ui::Align::Left);
    QPushButton *iptal = dugme(ic, "BIptal", butonYazisi(2, dil), b.fontSize, b.okW);
    ui::DockLayout::place(iptal, ic, ui::Align::Right);
    return {tamam, iptal};
}

ui::LabelWidget *TMyDialogFrame::mesajEtiketi(QWidget *parent, const QString &mesaj, int fontSize, bool ortali)
{
    auto *l = new ui::LabelWidget(mesaj, parent); // plain text only
    l->setObjectName(QStringLiteral("LMesaj"));
    l->setFontSize(fontSize);
    l->setWordWrap(true);
    l->setAlignment((ortali ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
    // Remembered so that erisimAciklamasi can read the message to a screen reader.
    erisimMesaji_ = l;
    return l;
}

// =============================================================================================
// Message box

TfrMyShowMsgDialog::TfrMyShowMsgDialog(TDmMyDialog *dm, const QString &mesaj, int sure, const QString &Id,
                                       TBagliProc<TMyShowOkProc_> MyShowOk, int katman, bool ortali,
                                       double ekrWOran, double ekrHOran)
    : TMyDialogFrame(dm, QStringLiteral("frMyShowMsgDialog"), katman), Id_(Id), MyShowOk_(std::move(MyShowOk))
{
    // The bands are fixed before anything is built, as the panel height, fonts, margins and button
    // width are all taken from them.
    bantlar = DialogMetrics::MessageBox(ekran_, ekrWOran, ekrHOran);
    const auto &b = bantlar;

    Rect2->resize(Rect2->width(), RoundToInt(b.panelH));
    ui::DockLayout::place(Rect2, this, ui::Align::VertCenter, QMarginsF(b.sideMargin, 0, b.sideMargin, 0));

    // The ust, alt and ara bands hold nothing; they only keep the message and the button apart
    // from each other and from the panel's edges.
    ui::DockLayout::place(bant(Rect2, "LyUst", b.ust), Rect2, ui::Align::MostTop);
    QWidget *lyMesaj = bant(Rect2, "LyMesaj", b.mesaj);
    ui::DockLayout::place(lyMesaj, Rect2, ui::Align::Top);
    ui::DockLayout::place(bant(Rect2, "Lyalt", b.alt), Rect2, ui::Align::MostBottom);
    QWidget *lyButton = bant(Rect2, "LyButton", b.buton);
    ui::DockLayout::place(lyButton, Rect2, ui::Align::Bottom);
    ui::DockLayout::place(bant(Rect2, "LyAra", b.ara), Rect2, ui::Align::Bottom);

    LMesaj = mesajEtiketi(lyMesaj, mesaj, b.fontSize, ortali);
    ui::DockLayout::place(LMesaj, lyMesaj, ui::Align::Client, QMarginsF(b.labelMargin, 0, b.labelMargin, 0));

    BTamam = dugme(lyButton, "BTamam", butonYazisi(1, dm->dilindis()), b.fontSize, b.okW);
    ui::DockLayout::place(BTamam, lyButton, ui::Align::HorzCenter);
    connect(BTamam, &QPushButton::clicked, this, [this] { BTamamClick(); });

    kurulumuBitir(sure);
}

// With the focus on the button, Enter answers the box, because dugme makes it an auto-default
// button.
QWidget *TfrMyShowMsgDialog::OdakHedefi() { return BTamam; }

void TfrMyShowMsgDialog::BTamamClick()
{
    if (isHidden())
        return; // answered already
    // The timer is stopped and the button disabled before closing, so neither can answer a second
    // time. There is no result to store, as OK is the only answer.
    timer1_->stop();
    BTamam->setEnabled(false);
    kapanisIste();
}

bool TfrMyShowMsgDialog::SonucGorevi(TProcGorev &g)
{
    // Hands over the id and the callback only, with no answer value; the toast does the same.
    return g.kur(1, Id_, MyShowOk_, &TProcGorev::MyShowOkProc);
}

// =============================================================================================
// Toast

TfrHintDialog::TfrHintDialog(TDmMyDialog *dm, const QString &mesaj, int sure, const QString &Id,
                             TBagliProc<TMyShowOkProc_> MyShowOk, TZeminTiklamaTur_ ZeminTikTur, int katman,
                             double ekrWOran)
    : TMyDialogFrame(dm, QStringLiteral("frHintDialog"), katman), Id_(Id), MyShowOk_(std::move(MyShowOk)),
      zemin_(ZeminTikTur)
{
    bantlar = DialogMetrics::Hint(ekran_, ekrWOran);
    const auto &b = bantlar;

    // A toast that lets presses through does not darken the form at all; the other kinds darken it
    // less than the 0.5 of the common frame.
    Rect1->setOpacity(zemin_ == ztZeminTiklanabilir ? 0.0 : 0.2);
    // The common frame gave the panel a gradient; it is cleared so that the flat colour applies.
    Rect2->clearGradient();
    Rect2->setFillColor(kPanelUst);
    Rect2->resize(Rect2->width(), RoundToInt(b.panelH));
    // A pass-through toast owns only its strip (the frame carries the side margins).
    const double m = zemin_ == ztZeminTiklanabilir ? 0.0 : b.sideMargin;
    ui::DockLayout::place(Rect2, this, ui::Align::VertCenter, QMarginsF(m, 0, m, 0));

    LMesaj = mesajEtiketi(Rect2, mesaj, b.fontSize, true);
    ui::DockLayout::place(LMesaj, Rect2, ui::Align::Client, QMarginsF(b.labelMargin, 0, b.labelMargin, 0));

    kurulumuBitir(sure);
}

// The toast's area decides what stays usable behind it. With ztZeminTiklanabilir the frame shrinks
// to a strip, so presses elsewhere reach the form; the other kinds cover the form completely.
void TfrHintDialog::YerineYerles()
{
    QWidget *form = parentWidget();
    if (!form)
        return;
    if (zemin_ != ztZeminTiklanabilir) {
        setGeometry(form->rect());
        return;
    }
    const int m = RoundToInt(bantlar.sideMargin);
    // Ten pixels are added around the panel height. On a 400 x 600 form with a margin of 20 and a
    // panel of 60, the strip is 360 wide and 70 high, at x 20 and y 265.
    const int h = RoundToInt(bantlar.panelH + 10);
    setGeometry(m, (form->height() - h) / 2, form->width() - 2 * m, h);
}

// Only ztZemineTiklanincaBeniYokEt closes on a background press; the other kinds ignore it.
void TfrHintDialog::ZemineBasildi()
{
    if (zemin_ == ztZemineTiklanincaBeniYokEt)
        Kapan();
}

// Closes the toast with its callback still in place, and does nothing if it is already hidden.
void TfrHintDialog::Kapan()
{
    if (isHidden())
        return;
    timer1_->stop();
    kapanisIste();
}

void TfrHintDialog::Kapat()
{
    // The callback is dropped before closing, so a toast taken down by code does not report back
    // as one that ended by itself would.
    MyShowOk_.temizle();
    Kapan();
}

// Escape closes just the kind that a background press closes. For the others the key is refused,
// and keyPressEvent passes it on.
bool TfrHintDialog::IptalTusu()
{
    if (zemin_ != ztZemineTiklanincaBeniYokEt)
        return false;
    Kapan();
    return true;
}

bool TfrHintDialog::SonucGorevi(TProcGorev &g)
{
    return g.kur(1, Id_, MyShowOk_, &TProcGorev::MyShowOkProc);
}

// =============================================================================================
// Confirmation

TfrMyMsgDialog::TfrMyMsgDialog(TDmMyDialog *dm, const QString &mesaj, int sure, const QString &Id,
                               TBagliProc<TMyDialogResultProc_> MyDialogResult, int katman, double ekrWOran)
    : TMyDialogFrame(dm, QStringLiteral("frMyMsgDialog"), katman), Id_(Id), MyDialogResult_(std::move(MyDialogResult))
{
    bantlar = DialogMetrics::Confirmation(ekran_, ekrWOran);
    const auto &b = bantlar;

    Rect2->resize(Rect2->width(), RoundToInt(b.panelH));
    ui::DockLayout::place(Rect2, this, ui::Align::VertCenter, QMarginsF(b.sideMargin, 0, b.sideMargin, 0));

    ui::DockLayout::place(bant(Rect2, "Lyust", b.ust), Rect2, ui::Align::MostTop);
    QWidget *lyMesaj = bant(Rect2, "LyMesaj", b.mesaj);
    ui::DockLayout::place(lyMesaj, Rect2, ui::Align::Top);
    ui::DockLayout::place(bant(Rect2, "LyAlt", b.alt), Rect2, ui::Align::MostBottom);
    QWidget *lyButon = bant(Rect2, "LyButon", b.buton);
    ui::DockLayout::place(lyButon, Rect2, ui::Align::Bottom);
    ui::DockLayout::place(bant(Rect2, "LyAra", b.ara), Rect2, ui::Align::Bottom);

    LMesaj = mesajEtiketi(lyMesaj, mesaj, b.fontSize, true);
    ui::DockLayout::place(LMesaj, lyMesaj, ui::Align::Client, QMarginsF(b.labelMargin, 0, b.labelMargin, 0));

    // The pair comes back unconnected, OK first and Cancel second; both clicks lead to Cevapla,
    // differing only in the answer.
    std::tie(BTamam, BIptal) = tamamIptalCifti(lyButon, b);
    connect(BTamam, &QPushButton::clicked, this, [this] { Cevapla(drTamam); });
    connect(BIptal, &QPushButton::clicked, this, [this] { Cevapla(drIptal); });

    kurulumuBitir(sure);
}

QWidget *TfrMyMsgDialog::OdakHedefi() { return BTamam; }

// Takes the first answer only. Both buttons are disabled and the answer is stored before the close
// is requested, so it is ready whenever SonucGorevi is called.
void TfrMyMsgDialog::Cevapla(TDialogResult_ sonuc)
{
    if (isHidden())
        return;
    timer1_->stop();
    BTamam->setEnabled(false);
    BIptal->setEnabled(false);
    Gsonuc_ = sonuc;
    kapanisIste();
}

// Escape counts as pressing Cancel, so the caller still gets an answer.
bool TfrMyMsgDialog::IptalTusu()
{
    Cevapla(drIptal);
    return true;
}

bool TfrMyMsgDialog::SonucGorevi(TProcGorev &g)
{
    // Passes the answer stored by Cevapla along with the id.
    return g.kur(2, Id_, MyDialogResult_, &TProcGorev::MyDialogResultProc, Gsonuc_);
}

// =============================================================================================
// Input box

TfrMyInputDialog::TfrMyInputDialog(TDmMyDialog *dm, const QString &mesaj, int sure, const QString &Id,
                                   TBagliProc<TMyInputDialogResultProc_> InputDialogResultProc, int maxlen,
                                   bool sifreli, bool baslikortali, int katman, double ekrWOran)
    : TMyDialogFrame(dm, QStringLiteral("frMyInputDialog"), katman), Id_(Id),
      InputDialogResultProc_(std::move(InputDialogResultProc))
{
    bantlar = DialogMetrics::Input(ekran_, ekrWOran);
    const auto &b = bantlar;

    Rect2->resize(Rect2->width(), RoundToInt(b.panelH));
    ui::DockLayout::place(Rect2, this, ui::Align::VertCenter, QMarginsF(b.sideMargin, 0, b.sideMargin, 0));

    ui::DockLayout::place(bant(Rect2, "Lyust", b.ust), Rect2, ui::Align::MostTop);
    QWidget *lyMesaj = bant(Rect2, "LyMesaj", b.mesaj);
    ui::DockLayout::place(lyMesaj, Rect2, ui::Align::Top);
    // The edit band is docked to the top after the message band, so it lies under the question.
    QWidget *lyEdit = bant(Rect2, "Lyedit", b.edit);
    ui::DockLayout::place(lyEdit, Rect2, ui::Align::Top);
    ui::DockLayout::place(bant(Rect2, "LyAlt", b.alt), Rect2, ui::Align::MostBottom);
    QWidget *lyButon = bant(Rect2, "LyButon", b.buton);
    ui::DockLayout::place(lyButon, Rect2, ui::Align::Bottom);
    ui::DockLayout::place(bant(Rect2, "LyAra", b.ara), Rect2, ui::Align::Bottom);

    LMesaj = mesajEtiketi(lyMesaj, mesaj, b.fontSize, baslikortali);
    ui::DockLayout::place(LMesaj, lyMesaj, ui::Align::Client, QMarginsF(b.labelMargin, 0, b.labelMargin, 0));

    // The client's edit: its own style, empty prompt, the length limit, no typing callback.
    EMesaj = new TMyEdit(lyEdit, ui::Align::Client, true, QString(), maxlen, b.editFontSize);
    EMesaj->setObjectName(QStringLiteral("EMesaj"));
    EMesaj->setAccessibleName(mesaj); // the question names the answer
    if (sifreli)
        EMesaj->setEchoMode(QLineEdit::Password);
    // The side margin follows the horizontal scale: a factor of 1.5 gives 15 on each side.
    const double em = 10 * ekran_.xcarpan;
    ui::DockLayout::setMargins(EMesaj, QMarginsF(em, 0, em, 0));
    // Return leaves the edit.
    connect(EMesaj, &QLineEdit::returnPressed, this, [this] { setFocus(Qt::OtherFocusReason); });

    std::tie(BTamam, BIptal) = tamamIptalCifti(lyButon, b);
    connect(BTamam, &QPushButton::clicked, this, [this] { Cevapla(drTamam); });
    connect(BIptal, &QPushButton::clicked, this, [this] { Cevapla(drIptal); });

    kurulumuBitir(sure);
}

QWidget *TfrMyInputDialog::OdakHedefi() { return EMesaj; }

// Asks the window for its focus widget instead of calling hasFocus, so the edit still counts as
// focused while the window itself is inactive.
bool TfrMyInputDialog::editOdakta() const { return window()->focusWidget() == EMesaj; }

// The result says whether the edit had the focus, not whether a keyboard was closed. A missing
// manager or keyboard helper is passed over.
bool TfrMyInputDialog::KlavyeKapat()
{
    if (!editOdakta())
        return false;
    if (DmMyDialog)
        if (TMyKlavyeYokEtFrame *k = DmMyDialog->klavye())
            k->KlavyeYokEtFrame();
    return true;
}

void TfrMyInputDialog::Cevapla(TDialogResult_ sonuc)
{
    if (isHidden())
        return;
    timer1_->stop();
    BTamam->setEnabled(false);
    BIptal->setEnabled(false);
    Gsonuc_ = sonuc;
    // Taken for Cancel as well as OK, so the receiver must look at the answer before using the
    // text. With password echo, text() still gives the real characters, not the masked ones.
    Gdeger_ = EMesaj->text();
    KlavyeKapat();
    kapanisIste();
}

bool TfrMyInputDialog::IptalTusu()
{
    Cevapla(drIptal);
    return true;
}

// Running out of time is reported as Cancel, with whatever had been typed so far.
void TfrMyInputDialog::Timer1Timer()
{
    if (!isHidden())
        Cevapla(drIptal);
}

void TfrMyInputDialog::ZemineBasildi()
{
    if (editOdakta()) {
        // The first press only lets go of the edit (on a phone: hides the keyboard); a press
        // with the edit let go cancels. Focus stays inside the dialog.
        KlavyeKapat();
        // Focus moves to the dialog itself, so the next background press finds the edit without
        // focus and cancels.
        setFocus(Qt::OtherFocusReason);
        return;
    }
    Cevapla(drIptal);
}

// On a phone, a press on the panel puts the keyboard away but never answers the dialog; elsewhere
// it does nothing.
void TfrMyInputDialog::PaneleBasildi()
{
    if (mobilMi())
        KlavyeKapat();
}

bool TfrMyInputDialog::SonucGorevi(TProcGorev &g)
{
    return g.kur(3, Id_, InputDialogResultProc_, &TProcGorev::MyInputDialogResultProc, Gsonuc_, Gdeger_);
}

// =============================================================================================
// Frame dialog

TfrMyFrameDialog::TfrMyFrameDialog(TDmMyDialog *dm, QWidget *frame, int sure, double yukseklikorani,
                                   bool zemineBasincaYokEt, int katman, double ekrWOran, int sabitW, int sabitH,
                                   bool RectUzerineKoy)
    : TMyDialogFrame(dm, QStringLiteral("TfrMyFrameDialog"), katman), frame_(frame),
      zemineBasincaYokEt_(zemineBasincaYokEt)
{
    // The height is decided with the dialog sized as the form.
    QWidget *form = dm->mainFrm();
    // The form is measured directly because this frame has no parent or geometry of its own until
    // kurulumuBitir. Without a form the height passed is 0.
    kutu = DialogMetrics::FrameDialog(ekran_, form ? form->height() : 0, yukseklikorani, ekrWOran, sabitW, sabitH);
    const QMarginsF yan(kutu.sideMargin, 0, kutu.sideMargin, 0);
    // The hosted frame either fills the panel or replaces it. In the second case the panel is
    // hidden and the frame itself takes the computed height and side margins, centred on the
    // cover.
    if (RectUzerineKoy) {
        Rect2->resize(Rect2->width(), RoundToInt(kutu.height));
        ui::DockLayout::place(Rect2, this, ui::Align::VertCenter, yan);
        if (frame)
            ui::DockLayout::place(frame, Rect2, ui::Align::Client);
    } else {
        Rect2->hide();
        if (frame) {
            frame->resize(frame->width(), RoundToInt(kutu.height));
            ui::DockLayout::place(frame, this, ui::Align::VertCenter, yan);
        }
    }
    // Qt hides a widget when it gets a new parent, so the hosted frame has to be shown explicitly.
    if (frame)
        frame->show();
    // It is the newest child of the form anyway: no explicit raise.
    kurulumuBitir(sure, false);
}

// Picks the first enabled, unhidden control in the hosted frame that accepts Tab, in child order
// rather than Tab order. If there is none, or the frame is gone, the dialog takes the focus
// itself, so Escape can still reach keyPressEvent.
QWidget *TfrMyFrameDialog::OdakHedefi()
{
    if (QWidget *f = frame_.data()) {
        const auto cocuklar = f->findChildren<QWidget *>();
        for (QWidget *w : cocuklar)
            if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && !w->isHidden())
                return w;
    }
    return this;
}

QString TfrMyFrameDialog::erisimAdi() const
{
    // The hosted frame's own name, where it has one.
    if (QWidget *f = frame_.data(); f && !f->accessibleName().isEmpty())
        return f->accessibleName();
    return TMyDialogFrame::erisimAdi();
}

bool TfrMyFrameDialog::IptalTusu()
{
    // The frame's own cancel is the background tap that closes it.
    if (!zemineBasincaYokEt_)
        return false;
    kapanisIste();
    return true;
}

void TfrMyFrameDialog::ZemineBasildi()
{
    // While the keyboard is showing, a press on the background only puts it away, even if such a
    // press may close the dialog. The next press is the one that can close it.
    TMyKlavyeYokEtFrame *k = DmMyDialog ? DmMyDialog->klavye() : nullptr;
    if (k && k->KlavyeGosterimdeMi()) {
        k->KlavyeYokEtFrame();
        return;
    }
    if (zemineBasincaYokEt_ && !isHidden())
        kapanisIste();
}

// The ways of closing above do not stop the timer, so it can still fire afterwards; the hidden
// test keeps it from asking for removal twice.
void TfrMyFrameDialog::Timer1Timer()
{
    if (!isHidden())
        kapanisIste();
}
