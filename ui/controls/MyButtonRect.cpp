/*
 * Turns pointer events and accessibility actions into taps on a coloured, optionally captioned
 * rectangle, and adds a variant that carries a picture. The mouse handlers feed MyMouseDown,
 * MyMouseMove, MyMouseUp and MyMouseLeave, which share bastim and the tap classifier; a release
 * judged a tap ends in the virtual tapped, which runs the callback. The fill colour follows from
 * the enabled, message, selected and transparent flags, so the setters change a flag and repaint
 * from it. The picture variant replaces tapped with its own click event and can present itself as
 * a check box or radio button. A callback may free the control, so nothing touches its members
 * after tapped.
 */
#include "ui/controls/MyButtonRect.h"

#include "ui/base/Erisilebilirlik.h"

#include <QMouseEvent>
#include <QPointer>

#include <cmath>

namespace {
// The control whose tap runs now (TMyButtonRect::SimdiBasilan).
QPointer<QWidget> s_basilan;
} // namespace

using namespace ui;

TMyButtonRect::TMyButtonRect(const QString &str, const QString &nameStr, int index, TMyButtonRectTur Tur,
                             QWidget *zemin, Align PAlign, Qt::Alignment PTextAlign, int fontS, int txtmarginleft,
                             AlphaColor renk, AlphaColor secilirenk, AlphaColor mesajgeldiRenk, TLbChange LbChange,
                             bool transparan, bool radiusVarMi, const QString &tekilID, const Clock &clock)
    : RectWidget(nullptr), m_tap(TapKind::Button, clock)
{
    init(true, str, nameStr, index, Tur, zemin, PAlign, PTextAlign, fontS, txtmarginleft, renk, secilirenk,
         mesajgeldiRenk, std::move(LbChange), transparan, radiusVarMi, tekilID);
}

TMyButtonRect::TMyButtonRect(bool MyLabelVarMi, const QString &str, const QString &nameStr, int index,
                             TMyButtonRectTur Tur, QWidget *zemin, Align PAlign, Qt::Alignment PTextAlign, int fontS,
                             int txtmarginleft, AlphaColor renk, AlphaColor secilirenk, AlphaColor mesajgeldiRenk,
                             TLbChange LbChange, bool transparan, bool radiusVarMi, const QString &tekilID,
                             const Clock &clock)
    : RectWidget(nullptr), m_tap(TapKind::Button, clock)
{
    init(MyLabelVarMi, str, nameStr, index, Tur, zemin, PAlign, PTextAlign, fontS, txtmarginleft, renk, secilirenk,
         mesajgeldiRenk, std::move(LbChange), transparan, radiusVarMi, tekilID);
}

TMyButtonRect::~TMyButtonRect() { LbChange = nullptr; }

void TMyButtonRect::init(bool labelVarMi, const QString &str, const QString &nameStr, int idx,
                         TMyButtonRectTur tur, QWidget *zemin, Align PAlign, Qt::Alignment PTextAlign, int fontS,
                         int txtmarginleft, AlphaColor r, AlphaColor sr, AlphaColor mr, TLbChange cb, bool transp,
                         bool radiusVarMi, const QString &tekilID)
{
    bastim = false;
    transparan = transp;
    setObjectName(nameStr);
    Tur = tur;
    // The constructors start with the Button rule, as the tap object needs a kind before Tur is
    // known here; a list element gets its own rule so that dragging a list does not count as a
    // tap.
    m_tap.setKind(tur == TMyButtonRectTur::brtListeElamani ? TapKind::ListElement : TapKind::Button);
    renk = r;
    secilirenk = sr;
    mesajgeldiRenk = mr;
    TekilID = tekilID;
    mesajgeldi = false;
    seciliyim = false;
    LbChange = std::move(cb);
    index = idx;

    setFillColor(renk);
    setStroke(colors::Null, 0);
    // A transparent control has its fill off at rest; showFill switches it on for the pressed,
    // selected, message and disabled looks.
    setFillEnabled(!transparan);
    if (radiusVarMi)
        setCornerRadius(10, 10, Tur == TMyButtonRectTur::brtTabBaslik ? RectWidget::TopCorners : RectWidget::AllCorners);

    myText = str;
    if (labelVarMi) {
        // The button's dock layout first: a label shown in a parent without a layout sizes
        // itself by its text, which loads the fonts (before the first window, for the start
        // screen's buttons); docked, it takes the button's client area anyway.
        DockLayout::of(this);
        MyLabel = new LabelWidget(str, this);
        MyLabel->setObjectName(nameStr + QStringLiteral("_label"));
        // Just the horizontal part of the alignment is used: none given means left, and the text
        // is centred vertically in either case.
        const Qt::Alignment h = PTextAlign & Qt::AlignHorizontal_Mask;
        MyLabel->setAlignment((h ? h : Qt::AlignLeft) | Qt::AlignVCenter);
        MyLabel->setFontSize(fontS);
        MyLabel->setColor(colors::Black);
        QMarginsF m;
        // The text margin applies to left-aligned captions; on a centred one it would push the
        // text off the middle.
        if (h == Qt::AlignLeft || h == 0)
            m.setLeft(txtmarginleft);
        DockLayout::place(MyLabel, this, Align::Client, m);
    }
    setMouseTracking(false);
    erisimKlavyesiAc(this);
    // Docked last, when colours and caption are ready. Without zemin the control stays unparented
    // and its creator has to free it.
    if (zemin)
        DockLayout::place(this, zemin, PAlign);
}

void TMyButtonRect::activate()
{
    if (!GetEnabled())
        return;
    const QPointF c = QRectF(rect()).center();
    // MyMouseDown ignores a call while bastim is set, so a press still held by the pointer is
    // dropped first; otherwise the release below would be judged from the old starting point.
    cancelPress();
    MyMouseDown(Qt::LeftButton, Qt::NoModifier, c.x(), c.y());
    MyMouseUp(Qt::LeftButton, Qt::NoModifier, c.x(), c.y()); // may free this control
}

QAccessible::Role TMyButtonRect::erisimRolu() const
{
    switch (Tur) {
    case TMyButtonRectTur::brtListeElamani:
        return QAccessible::ListItem;
    case TMyButtonRectTur::brtTabBaslik:
        return QAccessible::PageTab;
    case TMyButtonRectTur::brtButton:
        break;
    }
    return QAccessible::PushButton;
}

QString TMyButtonRect::erisimAdi() const
{
    // myText comes first because SetLabelText can make the visible caption differ from it.
    if (!myText.isEmpty())
        return myText;
    return MyLabel ? MyLabel->text() : QString();
}

QString TMyButtonRect::erisimAciklamasi() const
{
    return mesajgeldi ? erisimMetni(ErisimMetni::YeniMesaj) : QString();
}

void TMyButtonRect::erisimDurumu(QAccessible::State &s) const
{
    s.pressed = bastim;
    if (Tur == TMyButtonRectTur::brtButton) {
        // Checkable just while selected, so an ordinary button is not announced as something that
        // can be switched.
        s.checkable = seciliyim;
        s.checked = seciliyim;
    } else {
        s.selectable = true;
        s.selected = seciliyim;
    }
}

QStringList TMyButtonRect::erisimEylemleri() const { return {QAccessibleActionInterface::pressAction()}; }

void TMyButtonRect::erisimEylemiYap(const QString &eylem)
{
    if (eylem == QAccessibleActionInterface::pressAction())
        activate();
}

void TMyButtonRect::showFill(AlphaColor c)
{
    setFillColor(c);
    setFillEnabled(true);
}

// The first state that holds wins: disabled, message, selected, then normal. A selected control
// with a new message shows mesajgeldiRenk, and goes back to secilirenk once the message is
// cleared.
void TMyButtonRect::paintByState()
{
    if (!isEnabled())
        showFill(DisabledColor);
    else if (mesajgeldi)
        showFill(mesajgeldiRenk);
    else if (seciliyim)
        showFill(secilirenk);
    else {
        setFillColor(renk);
        setFillEnabled(!transparan);
    }
}

void TMyButtonRect::paintAfterRelease(bool tap)
{
    if (!isEnabled()) {
        showFill(DisabledColor); // a control disabled under the pointer stays grey when it leaves
        return;
    }
    // Same order as paintByState, except that a tab header with no message and not yet selected
    // selects itself on a tap. A cancelled press passes tap as false and so leaves the selection
    // alone.
    if (mesajgeldi)
        showFill(mesajgeldiRenk);
    else if (seciliyim)
        showFill(secilirenk);
    else if (Tur == TMyButtonRectTur::brtTabBaslik && tap)
        SetSeciliyim(true);
    else {
        setFillColor(renk);
        setFillEnabled(!transparan);
    }
}

void TMyButtonRect::MyMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, qreal X, qreal Y)
{
    // A second press while one is held is ignored, so the first one keeps its starting point. The
    // mouse button is not looked at.
    if (!GetEnabled() || bastim)
        return;
    bastim = true;
    m_tap.press(QPointF(X, Y));
    showFill(secilirenk);
}

void TMyButtonRect::cancelPress()
{
    // Makes repeated calls harmless: when a drag out of the rectangle is followed by a leave
    // event, the second call does nothing.
    if (!bastim)
        return;
    bastim = false;
    m_tap.cancel();
    paintAfterRelease(false);
}

void TMyButtonRect::MyMouseMove(Qt::KeyboardModifiers, qreal X, qreal Y)
{
    if (!bastim)
        return;
    // A button's rule cancels on no move; a list element's and a scroll row's on their distance.
    if (m_tap.move(QPointF(X, Y))) {
        bastim = true; // let cancelPress repaint
        cancelPress();
    }
}

void TMyButtonRect::MyMouseLeave() { cancelPress(); }

void TMyButtonRect::MyMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, qreal X, qreal Y)
{
    if (!GetEnabled() || !bastim)
        return;
    // Cleared before painting and before the callback, so a leave event that arrives while a
    // dialog opened by the tap is running finds no press to cancel.
    bastim = false;
    const bool tap = m_tap.release(QPointF(X, Y)) == TapResult::Tap;
    paintAfterRelease(tap);
    if (!tap)
        return;
    // Done before the callback, so a message flag the callback sets is not wiped out afterwards.
    SetMesajGeldi(false);
    // While its tap runs this is the control pressed: a dialog the tap opens gives the keyboard
    // back to it (SimdiBasilan).
    const QPointer<QWidget> onceki = s_basilan;
    // Taps can nest: if this callback activates another control, that one restores this pointer
    // when it finishes. The QPointer turns null if the control is freed meanwhile.
    s_basilan = this;
    tapped(); // may free this control
    // Uses a local and a file-level variable only, so it works even when the control is gone.
    s_basilan = onceki;
}

// Null when no tap is running or the tapped control has been freed.
QWidget *TMyButtonRect::SimdiBasilan() { return s_basilan.data(); }

void TMyButtonRect::tapped()
{
    if (LbChange) {
        auto cb = LbChange; // the callback may free or reconfigure this control
        cb(this, index, myText);
    }
}

void TMyButtonRect::mousePressEvent(QMouseEvent *e)
{
    MyMouseDown(e->button(), e->modifiers(), e->position().x(), e->position().y());
    e->accept();
}

void TMyButtonRect::mouseMoveEvent(QMouseEvent *e)
{
    const QPointF p = e->position();
    MyMouseMove(e->modifiers(), p.x(), p.y());
    // While the button is held Qt delivers no leave event; leaving the rectangle is a leave.
    if (bastim && !QRectF(rect()).contains(p))
        MyMouseLeave();
    e->accept();
}

void TMyButtonRect::mouseReleaseEvent(QMouseEvent *e)
{
    MyMouseUp(e->button(), e->modifiers(), e->position().x(), e->position().y());
    e->accept();
}

void TMyButtonRect::leaveEvent(QEvent *e)
{
    MyMouseLeave();
    RectWidget::leaveEvent(e);
}

void TMyButtonRect::SetMyText(const QString &str)
{
    // This text is also what LbChange receives and the first choice for the accessible name.
    myText = str;
    if (MyLabel)
        MyLabel->setText(str);
}

void TMyButtonRect::SetLabelText(const QString &str)
{
    // Changes the visible caption alone; LbChange still receives the old myText.
    if (MyLabel)
        MyLabel->setText(str);
}

void TMyButtonRect::SetTextFontColor(AlphaColor c)
{
    if (MyLabel)
        MyLabel->setColor(c);
}

void TMyButtonRect::SetTextAlign(Qt::Alignment PTextAlign, int MarginLeft)
{
    if (!MyLabel)
        return;
    // Replaces the left margin and keeps the other three sides as they were.
    QMarginsF m = DockLayout::marginsOf(MyLabel);
    m.setLeft(MarginLeft);
    DockLayout::setMargins(MyLabel, m);
    const Qt::Alignment h = PTextAlign & Qt::AlignHorizontal_Mask;
    MyLabel->setAlignment((h ? h : Qt::AlignLeft) | Qt::AlignVCenter);
    DockLayout::realign(this);
}

void TMyButtonRect::SetMesajGeldi(bool deger)
{
    // A change made while disabled is dropped, not stored for later. Qt also reports a control as
    // disabled while its parent is.
    if (!isEnabled())
        return;
    mesajgeldi = deger;
    paintByState();
}

void TMyButtonRect::SetSeciliyim(bool deger)
{
    if (!isEnabled())
        return;
    seciliyim = deger;
    paintByState();
}

void TMyButtonRect::SetEnable(bool deger)
{
    setEnabled(deger);
    // Forgets a press in progress, so a release that comes after enabling again runs nothing.
    if (!deger)
        bastim = false;
    paintByState();
}

void TMyButtonRect::setRenk(AlphaColor Renk)
{
    renk = Renk;
    // The fill switch is left alone, so a transparent control at rest takes the colour without
    // showing it.
    setFillColor(Renk);
}

// ---------------------------------------------------------------------------------------------

TIsikliResim::TIsikliResim(QWidget *parent, const QString &namestr, TMyButtonRectTur RectTur, Align Align,
                           AlphaColor zeminrenk, AlphaColor secilirenk, AlphaColor mesajgeldirenk, qreal imarginX,
                           qreal imarginY, TGenelClickEvent ce, bool transparan, bool radiusVarMi, int indexi,
                           const Clock &clock)
    : TMyButtonRect(false, QString(), namestr, indexi, RectTur, parent, Align, Qt::AlignLeft, 10, 0, zeminrenk,
                    secilirenk, mesajgeldirenk, nullptr, transparan, radiusVarMi, QString(), clock),
      clickEvent(std::move(ce))
{
    makeImage(false, imarginX, imarginY);
}

TIsikliResim::TIsikliResim(QWidget *parent, const QString &yazistr, const QString &namestr, int fontS,
                           int textmarginleft, TMyButtonRectTur RectTur, Align Align, AlphaColor zeminrenk,
                           AlphaColor secilirenk, AlphaColor mesajgeldirenk, qreal imarginX, qreal imarginY,
                           TGenelClickEvent ce, bool transparan, bool radiusVarMi, int indexi, const Clock &clock)
    : TMyButtonRect(!yazistr.isEmpty(), yazistr, namestr, indexi, RectTur, parent, Align, Qt::AlignLeft, fontS,
                    textmarginleft, zeminrenk, secilirenk, mesajgeldirenk, nullptr, transparan, radiusVarMi,
                    QString(), clock),
      clickEvent(std::move(ce))
{
    makeImage(!yazistr.isEmpty(), imarginX, imarginY);
}

TIsikliResim::~TIsikliResim() { clickEvent = nullptr; }

void TIsikliResim::makeImage(bool withCaption, qreal imarginX, qreal imarginY)
{
    Checked = false;
    m_withCaption = withCaption;
    image = new ImageWidget(this);
    image->setObjectName(objectName() + QStringLiteral("_image"));
    image->setWrapMode(ImageWidget::WrapMode::Stretch);
    // Lets pointer events on the picture reach the button, which does all the tap handling.
    image->setHitTest(false);
    // A height of 40 with a vertical margin of 5 gives a 30x30 picture; margins larger than the
    // height give 0 instead of a negative size.
    const int side = std::max(0, int(height() - 2 * imarginY));
    image->resize(side, side);
    DockLayout::place(image, this, withCaption ? Align::Left : Align::Client,
                      QMarginsF(imarginX, imarginY, imarginX, imarginY));
}

void TIsikliResim::resizeEvent(QResizeEvent *e)
{
    // A picture beside a caption is as wide as it is high.
    if (m_withCaption && image) {
        const QMarginsF m = DockLayout::marginsOf(image);
        const int side = std::max(0, int(height() - m.top() - m.bottom()));
        // Realigns only when the width really changes, so a resize that keeps the height causes no
        // further layout pass.
        if (image->width() != side) {
            image->resize(side, image->height());
            DockLayout::realign(this);
        }
    }
    TMyButtonRect::resizeEvent(e);
}

void TIsikliResim::anahtarOlarakTanit(bool yaprak)
{
    ui::ErisimTanimi t;
    t.rol = QAccessible::CheckBox;
    if (yaprak)
        t.yaprak = true;
    // The functions below hold a QPointer, not this, so a call made after the control is freed
    // reports unchecked and does nothing.
    QPointer<TIsikliResim> kutu(this);
    t.durum = [kutu](QAccessible::State &d) {
        d.checkable = true;
        d.checked = kutu && kutu->Checked;
    };
    t.degistir = [kutu] {
        if (kutu)
            kutu->activate();
    };
    ui::erisimTanimla(this, std::move(t));
}

void TIsikliResim::secenekOlarakTanit(bool yaprak)
{
    ui::ErisimTanimi t;
    t.rol = QAccessible::RadioButton;
    if (yaprak)
        t.yaprak = true;
    QPointer<TIsikliResim> secenek(this);
    t.durum = [secenek](QAccessible::State &d) {
        d.checkable = true;
        d.checked = secenek && secenek->Checked;
        // Unlike the check box form, a radio button does not report being held down, and its
        // action is a press, not a toggle.
        d.pressed = false;
    };
    t.bas = [secenek] {
        if (secenek)
            secenek->activate();
    };
    ui::erisimTanimla(this, std::move(t));
}

void TIsikliResim::secimDegisti()
{
    QAccessible::State degisen;
    // Marks which flag changed, not its new value, so it is true even when Checked has just become
    // false.
    degisen.checked = true;
    ui::erisimDurumuDegisti(this, degisen);
}

void TIsikliResim::tapped()
{
    // Takes the place of the base's LbChange, which both constructors pass as null. Checked is not
    // flipped here; that is left to the callback, which also gets a copy of the function because
    // it may free this control.
    if (clickEvent) {
        auto cb = clickEvent;
        cb(objectName(), this);
    }
}
