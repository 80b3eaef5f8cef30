/*
 * Implements clickable widgets: a text row, the same row with a picture beside it, a picture
 * button loaded by name, and a two-picture button. Each keeps a pressed flag that a press sets and
 * that a release, or the pointer leaving, clears; a click needs the flag still set at release. The
 * text row and the two-picture button also ask m_tap whether the release counts as a tap.
 * Assistive technology enters through activate, or through the picture's own press handler. A
 * click callback may free its widget, so it is copied to a local and called after the widget's
 * state is settled.
 */
#include "ui/controls/ImageButtons.h"

#include "common/Rounding.h"

#include <QMouseEvent>
#include <QPointer>

using namespace ui;

// ---------------------------------------------------------------------------------------------
// MyRoundRect

MyRoundRect::MyRoundRect(const QString &str, int idx, QWidget *zemin, int fontS, TLbChange cb, const Clock &clock)
    : RectWidget(nullptr), index(idx), LbChange(std::move(cb)), m_tap(TapKind::ListElement, clock)
{
    setFillColor(colors::White);
    setStroke(colors::Null, 0);
    MyLabel = new LabelWidget(str, this);
    MyLabel->setAlignment(Qt::AlignCenter);
    MyLabel->setFontSize(fontS);
    MyLabel->setColor(colors::Black);
    DockLayout::place(MyLabel, this, Align::Client);
    // Taken after the colours above are set, since restore() puts these two back when a press
    // ends.
    zeminRenk = fillColor();
    yaziRenk = MyLabel->color();
    erisimKlavyesiAc(this);
    if (zemin)
        DockLayout::place(this, zemin, Align::Client);
}

// The press in progress, if there is one, is dropped first, because MyMouseDown returns at once
// while bastim is set. Press and release then fall on the same point, the centre, and go through
// the same path as the mouse.
void MyRoundRect::activate()
{
    const QPointF c = QRectF(rect()).center();
    MyMouseLeave();
    MyMouseDown(c.x(), c.y());
    MyMouseUp(c.x(), c.y()); // may free this row
}

QString MyRoundRect::erisimAdi() const { return MyLabel ? MyLabel->text() : QString(); }

QStringList MyRoundRect::erisimEylemleri() const { return {QAccessibleActionInterface::pressAction()}; }

void MyRoundRect::erisimEylemiYap(const QString &eylem)
{
    if (eylem == QAccessibleActionInterface::pressAction())
        activate();
}

MyRoundRect::~MyRoundRect() { LbChange = nullptr; }

void MyRoundRect::resizeEvent(QResizeEvent *e)
{
    const qreal r = std::min(width(), height()) / 2.0;
    setCornerRadius(r, r);
    RectWidget::resizeEvent(e);
}

void MyRoundRect::restore()
{
    setFillColor(zeminRenk);
    MyLabel->setColor(yaziRenk);
}

void MyRoundRect::MyMouseDown(qreal X, qreal Y)
{
    if (bastim)
        return;
    bastim = true;
    m_tap.press(QPointF(X, Y));
    setFillColor(PressedFill);
    MyLabel->setColor(colors::White);
}

void MyRoundRect::MyMouseMove(qreal X, qreal Y)
{
    if (!bastim)
        return;
    // When m_tap reports that the move ends the press, clearing bastim makes the later release do
    // nothing.
    if (m_tap.move(QPointF(X, Y))) {
        bastim = false;
        restore();
    }
}

void MyRoundRect::MyMouseLeave()
{
    if (!bastim)
        return;
    bastim = false;
    m_tap.cancel();
    restore();
}

void MyRoundRect::MyMouseUp(qreal X, qreal Y)
{
    if (!bastim)
        return;
    // The flag and the colours are settled before the callback, since the row may no longer exist
    // after it.
    bastim = false;
    restore();
    if (m_tap.release(QPointF(X, Y)) == TapResult::Tap && LbChange) {
        // The destructor clears LbChange; calling the member directly would destroy the function
        // while it is still running.
        auto cb = LbChange;
        cb(this, index, MyLabel->text());
    }
}

void MyRoundRect::mousePressEvent(QMouseEvent *e) { MyMouseDown(e->position().x(), e->position().y()); }

void MyRoundRect::mouseMoveEvent(QMouseEvent *e)
{
    MyMouseMove(e->position().x(), e->position().y());
    // Qt keeps sending moves to the pressed widget while the button is held, even outside it, so
    // the edge is tested here and not left to leaveEvent alone. Coming back inside does not revive
    // the press.
    if (bastim && !QRectF(rect()).contains(e->position()))
        MyMouseLeave();
}

void MyRoundRect::mouseReleaseEvent(QMouseEvent *e) { MyMouseUp(e->position().x(), e->position().y()); }

void MyRoundRect::leaveEvent(QEvent *e)
{
    MyMouseLeave();
    RectWidget::leaveEvent(e);
}

// ---------------------------------------------------------------------------------------------
// MyRoundRectImageli

MyRoundRectImageli::MyRoundRectImageli(const QString &str, int idx, QWidget *zemin, int fontS, TLbChange cb,
                                       TLbChange ic, const QImage &bmp, int imageW, const Clock &clock)
    : MyRoundRect(str, idx, zemin, fontS, std::move(cb), clock), imageClicked(std::move(ic))
{
    // A child of the container, not of this row, so the row does not receive its mouse events; the
    // event filter below catches them.
    image = new ImageWidget(zemin);
    image->setObjectName(QStringLiteral("MyRoundRectImage%1").arg(idx));
    image->setWrapMode(ImageWidget::WrapMode::Fit);
    image->setImage(bmp.copy());
    image->resize(imageW, image->height());
    image->installEventFilter(this);
    {
        ErisimTanimi t;
        t.rol = QAccessible::PushButton;
        t.yaprak = true;
        // The picture can outlive the row, so its accessibility functions hold a guarded pointer
        // and do nothing, or give an empty name, once the row is gone.
        QPointer<MyRoundRectImageli> self(this);
        t.ad = [self] { return self ? self->resimErisimAdi() : QString(); };
        t.bas = [self] {
            if (self && self->imageClicked) {
                auto cb = self->imageClicked;
                cb(self->image, self->index, self->MyLabel->text());
            }
        };
        erisimTanimla(image, std::move(t));
    }
    if (zemin)
        DockLayout::place(image, zemin, Align::Right, QMarginsF(10, 0, 3, 0));
}

void MyRoundRectImageli::SetResimEylemAdi(const QString &ad)
{
    m_resimEylemAdi = ad;
    erisimAdiDegisti(image);
}

// The row's name comes from accessibleName, or from its label when that is empty. Row "Room 5"
// with action "Delete" gives "Room 5: Delete"; if either part is empty the other stands alone.
QString MyRoundRectImageli::resimErisimAdi() const
{
    QString satir = accessibleName();
    if (satir.isEmpty())
        satir = erisimAdi();
    if (m_resimEylemAdi.isEmpty())
        return satir;
    return satir.isEmpty() ? m_resimEylemAdi : satir + QStringLiteral(": ") + m_resimEylemAdi;
}

MyRoundRectImageli::~MyRoundRectImageli()
{
    imageClicked = nullptr;
    // The picture belongs to the container; it is freed with it.
}

// Presses and releases on the picture are consumed here, so the picture's own handlers do not see
// them; other events go on to the base class. The picture's click asks only that press and release
// both fall on it, without the time and distance rules of m_tap.
bool MyRoundRectImageli::eventFilter(QObject *o, QEvent *e)
{
    if (o == image) {
        if (e->type() == QEvent::MouseButtonPress) {
            m_imagePressed = true;
            return true;
        }
        if (e->type() == QEvent::MouseButtonRelease) {
            auto *me = static_cast<QMouseEvent *>(e);
            const bool inside = QRectF(image->rect()).contains(me->position());
            if (m_imagePressed && inside && imageClicked) {
                // Cleared before the call, because the callback may free this row; nothing of it
                // is touched afterwards.
                m_imagePressed = false;
                auto cb = imageClicked;
                cb(image, index, MyLabel->text());
                return true;
            }
            m_imagePressed = false;
            return true;
        }
    }
    return MyRoundRect::eventFilter(o, e);
}

// ---------------------------------------------------------------------------------------------
// TMyImageButton

TMyImageButton::TMyImageButton(const QString &id_, QWidget *zemin, ImageSource *src, int x, int y, int w, int h,
                               const QString &k, const QString &bk, TMouseUpProc up)
    : ImageWidget(zemin), frAltYapi(src), kaynak(k), basincaKaynak(bk), MouseUpProc(std::move(up)), id(id_)
{
    basili = false;
    // An x of -1 leaves the position alone, and y is then ignored too.
    if (x != -1)
        move(x, y);
    resize(w, h);
    setWrapMode(WrapMode::Stretch);
    load(kaynak);
    erisimKlavyesiAc(this);
}

// Does not go through the mouse handlers. Clearing basili first means that a mouse press still
// held cannot click a second time on release. The picture ends on the normal one before the
// callback runs.
void TMyImageButton::activate()
{
    basili = false;
    load(basincaKaynak);
    load(kaynak);
    if (MouseUpProc) {
        auto cb = MouseUpProc;
        cb(id); // may free this button
    }
}

QStringList TMyImageButton::erisimEylemleri() const { return {QAccessibleActionInterface::pressAction()}; }

void TMyImageButton::erisimEylemiYap(const QString &eylem)
{
    if (eylem == QAccessibleActionInterface::pressAction())
        activate();
}

TMyImageButton::~TMyImageButton() { MouseUpProc = nullptr; }

void TMyImageButton::load(const QString &name) { loadByName(name, true, frAltYapi); }

void TMyImageButton::mousePressEvent(QMouseEvent *e)
{
    if (basili)
        return;
    basili = true;
    load(basincaKaynak);
    e->accept();
}

// Shared by moves past the edge and by leaveEvent. After it the release finds basili false, so
// dragging off the button cancels the click.
void TMyImageButton::leave()
{
    if (!basili)
        return;
    basili = false;
    load(kaynak);
}

void TMyImageButton::mouseMoveEvent(QMouseEvent *e)
{
    if (basili && !QRectF(rect()).contains(e->position()))
        leave();
}

void TMyImageButton::leaveEvent(QEvent *e)
{
    leave();
    ImageWidget::leaveEvent(e);
}

void TMyImageButton::mouseReleaseEvent(QMouseEvent *)
{
    if (!basili)
        return;
    basili = false;
    load(kaynak);
    if (MouseUpProc) {
        auto cb = MouseUpProc;
        cb(id);
    }
}

// ---------------------------------------------------------------------------------------------
// TikidurumluResim

TikidurumluResim::TikidurumluResim(int Indis, QWidget *Pparent, bool ResimBasiliDurumda, const QString &ResimStr1,
                                   const QString &ResimStr2, qreal W, qreal H, qreal X, qreal Y,
                                   TOnResimClicked onClicked, THafizadanKaynaktanImageyeYukleProc loader,
                                   const QImage &Bmp1, const QImage &Bmp2, const QString &YaziStr, qreal yaziFont,
                                   bool scroll, TBasiliDurumChange durumProc, bool /*TiklandigiGibiKalsin*/,
                                   const Clock &clock)
    : ImageWidget(nullptr), m_tap(scroll ? TapKind::ScrollPicture : TapKind::Button, clock)
{
    if (!YaziStr.isEmpty()) {
        lYazi = new LabelWidget(YaziStr, this);
        lYazi->setAlignment(Qt::AlignCenter);
        lYazi->setColor(colors::Black);
        // A font size of 0 keeps the label's own default.
        if (yaziFont != 0)
            lYazi->setFontSize(yaziFont);
        DockLayout::place(lYazi, this, Align::Client);
    }
    indis = Indis;
    resimStr1 = ResimStr1;
    resimStr2 = ResimStr2;
    KaynaktanYukleProc = std::move(loader);
    BasiliDurumProc = std::move(durumProc);
    bmp1 = Bmp1;
    bmp2 = Bmp2;
    scrollVarmi = scroll;
    setWrapMode(WrapMode::Stretch);
    setGeometry(RoundToInt(X), RoundToInt(Y), RoundToInt(W), RoundToInt(H));
    OnResimClicked = std::move(onClicked);
    if (Pparent) {
        setParent(Pparent);
        // setParent leaves a widget hidden, so it has to be shown again.
        show();
    }
    resimbasilidurumda = ResimBasiliDurumda;
    // A picture created in the held state starts as already pressed: MyMouseDown then returns
    // early and the first release alone can count as a click. m_tap is told of this press because
    // it never got a press point.
    basili = ResimBasiliDurumda;
    if (basili)
        m_tap.setPressedWithoutTime();
    show12(resimbasilidurumda ? 2 : 1, true);
    erisimKlavyesiAc(this);
}

// On a picture that starts held, the first call is a no-op and the second releases the standing
// press.
void TikidurumluResim::activate()
{
    const QPointF c = QRectF(rect()).center();
    MyMouseDown(c.x(), c.y());
    MyMouseUp(c.x(), c.y()); // may free this picture
}

QString TikidurumluResim::erisimAdi() const { return lYazi ? lYazi->text() : QString(); }

// A held picture is reported as a checked, checkable control; only a momentary press is reported
// as pressed.
void TikidurumluResim::erisimDurumu(QAccessible::State &s) const
{
    s.pressed = basili && !resimbasilidurumda;
    s.checkable = resimbasilidurumda;
    s.checked = resimbasilidurumda;
}

QStringList TikidurumluResim::erisimEylemleri() const { return {QAccessibleActionInterface::pressAction()}; }

void TikidurumluResim::erisimEylemiYap(const QString &eylem)
{
    if (eylem == QAccessibleActionInterface::pressAction())
        activate();
}

TikidurumluResim::~TikidurumluResim()
{
    OnResimClicked = nullptr;
    BasiliDurumProc = nullptr;
    KaynaktanYukleProc = nullptr;
}

// A bitmap wins over a name, and the caller's loader wins over loadByName. testEmptyName decides
// what an empty name does: true clears the picture, false passes the name on to the loader.
// m_shown is recorded first so that bitmapleriAyarla can redraw the same side.
void TikidurumluResim::show12(int which, bool testEmptyName)
{
    const QImage &bmp = which == 1 ? bmp1 : bmp2;
    const QString &name = which == 1 ? resimStr1 : resimStr2;
    m_shown = which;
    if (!bmp.isNull()) {
        setImage(bmp);
        return;
    }
    if (testEmptyName && name.isEmpty()) {
        clear();
        return;
    }
    if (KaynaktanYukleProc)
        KaynaktanYukleProc(name, this, true);
    else
        loadByName(name, false);
}

// Goes straight to the named picture, past bitmaps and loader, and leaves the pressed and held
// flags as they are. A value other than 1 means the second picture.
void TikidurumluResim::setResim(quint8 BirMiIkiMi)
{
    m_shown = BirMiIkiMi == 1 ? 1 : 2;
    loadByName(BirMiIkiMi == 1 ? resimStr1 : resimStr2, false);
}

void TikidurumluResim::bitmapleriAyarla(const QImage &Bmp1, const QImage &Bmp2)
{
    bmp1 = Bmp1;
    bmp2 = Bmp2;
    show12(m_shown == 2 ? 2 : 1, true);
}

// Resets the held state together with the names, replacing whatever press was in progress, without
// calling BasiliDurumProc. Bitmaps set earlier still take precedence over the new names in show12.
void TikidurumluResim::resimBastanAyarla(bool durum, const QString &s1, const QString &s2)
{
    resimStr1 = s1;
    resimStr2 = s2;
    resimbasilidurumda = durum;
    basili = durum;
    if (basili)
        m_tap.setPressedWithoutTime();
    else
        m_tap.cancel();
    show12(durum ? 2 : 1, false);
}

void TikidurumluResim::MyMouseDown(qreal X, qreal Y)
{
    if (basili)
        return;
    basili = true;
    m_tap.press(QPointF(X, Y));
    // A held picture already shows its second side, so a press changes nothing visible and is not
    // reported.
    if (!resimbasilidurumda) {
        show12(2, true);
        if (BasiliDurumProc)
            BasiliDurumProc(indis, true);
    }
}

void TikidurumluResim::MyMouseMove(qreal X, qreal Y)
{
    // Without scrolling, a move inside the picture never cancels the press; only crossing the edge
    // does, in mouseMoveEvent.
    if (!scrollVarmi || !basili)
        return;
    if (m_tap.move(QPointF(X, Y)))
        MyMouseLeave();
}

void TikidurumluResim::MyMouseLeave()
{
    if (!basili)
        return;
    basili = false;
    m_tap.cancel();
    if (!resimbasilidurumda) {
        show12(1, true);
        if (BasiliDurumProc)
            BasiliDurumProc(indis, false);
    }
}

void TikidurumluResim::MyMouseUp(qreal X, qreal Y)
{
    if (!basili)
        return;
    basili = false;
    // The picture goes back before the click is reported; a held one stays on its second side.
    if (!resimbasilidurumda)
        show12(1, true);
    // Each result except NoTap counts here, while MyRoundRect accepts only TapResult::Tap.
    const bool tap = m_tap.release(QPointF(X, Y)) != TapResult::NoTap;
    if (tap && OnResimClicked) {
        auto cb = OnResimClicked;
        cb(indis, resimbasilidurumda);
    }
}

void TikidurumluResim::mousePressEvent(QMouseEvent *e) { MyMouseDown(e->position().x(), e->position().y()); }

void TikidurumluResim::mouseMoveEvent(QMouseEvent *e)
{
    MyMouseMove(e->position().x(), e->position().y());
    if (basili && !QRectF(rect()).contains(e->position()))
        MyMouseLeave();
}

void TikidurumluResim::mouseReleaseEvent(QMouseEvent *e) { MyMouseUp(e->position().x(), e->position().y()); }

void TikidurumluResim::leaveEvent(QEvent *e)
{
    MyMouseLeave();
    ImageWidget::leaveEvent(e);
}
