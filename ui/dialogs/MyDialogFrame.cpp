/*
 * Builds the shared body of a dialog: a dimming rectangle, a panel, a single-shot time-out and the
 * helpers that make buttons, bands and the message label. The constructor leaves the frame without
 * a parent; kurulumuBitir later puts it on the main form, places it and starts the time-out.
 * Presses on the two rectangles and the time-out arrive at virtual hooks that are empty here.
 * kapanisIste hides the frame and leaves its deletion to the module, and the destructor reports
 * back through katmanNilYap.
 */
#include "ui/dialogs/MyDialogFrame.h"

#include "common/Rounding.h"
#include "common/UiTexts.h"
#include "ui/MyKlavyeYokEtFrame.h"
#include "ui/base/DockLayout.h"
#include "ui/base/LabelWidget.h"
#include "ui/base/RectWidget.h"
#include "ui/controls/MyEdit.h"
#include "ui/dialogs/DialogKlavyesi.h"
#include "ui/dialogs/DmMyDialog.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {

QString cerceveDugmeStili(int px)
{
    // arg replaces %1 with the pixel size; another percent sign followed by a digit in this sheet
    // would also count as a place marker.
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

QString TMyDialogFrame::butonYazisi(int hangisi, quint8 dil) { return GetDialogButtonCaption(hangisi, dil); }

// dm must not be null: the initialiser list already reads the screen metrics through it.
TMyDialogFrame::TMyDialogFrame(TDmMyDialog *dm, const QString &onek, int katman)
    : QWidget(nullptr), DmMyDialog(dm), m_katman(katman), m_ekran(dm->ekran())
{
    setObjectName(onek + QString::number(dm->TekilisimNumaraVer()));
    // Presses the frame does not use stop here: nothing behind the cover gets them.
    setAttribute(Qt::WA_NoMousePropagation);

    // Created before Rect2, because later siblings are stacked above earlier ones and the panel
    // must lie over the dimming.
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

    Rect1->installEventFilter(this);
    Rect2->installEventFilter(this);

    // The handler calls a virtual method when it fires, so a derived frame's override runs.
    m_timer1 = dm->clock().createTimer(this);
    m_timer1->setSingleShot(true);
    m_timer1->setHandler([this] { Timer1Timer(); });
}

// The derived part is already destroyed here, so the time-out is stopped before anything else and
// katmanNilYap gets only the base part of the frame.
TMyDialogFrame::~TMyDialogFrame()
{
    m_timer1->stop();
    if (DmMyDialog)
        DmMyDialog->katmanNilYap(m_katman, this);
}

QString TMyDialogFrame::erisimAdi() const
{
    return ui::erisimMetni(erisimTuru(), DmMyDialog ? DmMyDialog->dilindis() : 1);
}

QString TMyDialogFrame::erisimAciklamasi() const
{
    return m_erisimMesaji ? m_erisimMesaji->text() : QString();
}

bool TMyDialogFrame::IptalTusu() { return ui::iptalTusunaBas(this); }

// A hidden frame ignores Escape, so one waiting to be freed cannot be answered again. Escape with
// a modifier, or with no cancel to press, takes the default path.
void TMyDialogFrame::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier && !isHidden() && IptalTusu()) {
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

bool TMyDialogFrame::focusNextPrevChild(bool next)
{
    // Hidden (Qt moves the focus on from a frame that goes) or letting presses through: the
    // window's order.
    if (isHidden() || !ZeminiKilitler())
        return QWidget::focusNextPrevChild(next);
    // Returning true tells Qt the move is done, which keeps it from carrying the focus out of the
    // frame.
    ui::dialogdaTab(this, next);
    return true;
}

void TMyDialogFrame::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // A screen reader reads a dialog out when it comes up.
    if (QAccessible::isActive()) {
        QAccessibleEvent a(this, erisimRolu() == QAccessible::AlertMessage ? QAccessible::Alert
                                                                           : QAccessible::DialogStart);
        QAccessible::updateAccessibility(&a);
    }
}

bool TMyDialogFrame::mobilMi() const { return DmMyDialog && DmMyDialog->mobilMi(); }

// Needs a living module, as DmMyDialog is used unchecked. With sure at 3000 Timer1Timer runs once
// after three seconds; with 0 the frame has no time-out.
void TMyDialogFrame::kurulumuBitir(int sure, bool oneGetir)
{
    QWidget *form = DmMyDialog->mainFrm();
    setParent(form);
    // Must follow setParent: the geometry comes from the parent, and without one the call does
    // nothing.
    YerineYerles();
    if (oneGetir)
        DmMyDialog->BringToFrontMe(this);
    if (sure != 0)
        m_timer1->start(sure);
}

void TMyDialogFrame::YerineYerles()
{
    if (QWidget *form = parentWidget())
        setGeometry(form->rect());
}

void TMyDialogFrame::Ayir()
{
    m_timer1->stop();
    hide();
}

// Deleting here instead could destroy the button whose click handler is still running.
void TMyDialogFrame::kapanisIste()
{
    hide();
    if (DmMyDialog)
        DmMyDialog->frYokEtTimer(m_katman);
}

bool TMyDialogFrame::eventFilter(QObject *o, QEvent *e)
{
    // Qt delivers the second press of a quick pair as a double-click, so both types count as a
    // press.
    if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) {
        if (o == Rect1)
            ZemineBasildi();
        else if (o == Rect2)
            PaneleBasildi();
    }
    return QWidget::eventFilter(o, e);
}

QWidget *TMyDialogFrame::bant(QWidget *parent, const char *ad, double h)
{
    auto *w = new QWidget(parent);
    w->setObjectName(QLatin1String(ad));
    w->resize(w->width(), RoundToInt(h));
    return w;
}

// Only the width is set; the height stays as it was. The name matters too, since the default
// IptalTusu finds its key by name.
QPushButton *TMyDialogFrame::dugme(QWidget *parent, const char *ad, const QString &yazi, int fontSize, double w)
{
    auto *b = new QPushButton(yazi, parent);
    b->setObjectName(QLatin1String(ad));
    b->setStyleSheet(cerceveDugmeStili(fontSize));
    b->setAutoDefault(true); // Enter on the focused button presses it
    b->setFocusPolicy(Qt::StrongFocus);
    b->resize(RoundToInt(w), b->height());
    return b;
}

std::pair<QPushButton *, QPushButton *> TMyDialogFrame::tamamIptalCifti(QWidget *lyButon,
                                                                        const DialogMetrics::Bands &b)
{
    // The buttons dock to the edges of this inner widget, not of the whole band, so they stay
    // together in the centre. With pairW 200 and okW 90, a gap of 20 remains between them.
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
    // Remembered as the frame's accessible description; a second label made here would take its
    // place.
    m_erisimMesaji = l;
    return l;
}
