/*
 * Shows a column of rows taller than the box and scrolls it by pointer, wheel, scroll bar or
 * keyboard focus. Rows lie on LyZemin, whose offset is the position held by m_physics; hooks carry
 * position changes back here. A transparent surface takes the pointer events, feeds them to the
 * physics and forwards them to the row under the press, remembered in MouseDownGonderilen until it
 * is released, left or dragged away. Changes to rows or content height must end in syncBar, which
 * brings the bar and the content's geometry in line with the physics.
 */
#include "ui/controls/MyVertScrollBox.h"

#include "common/Rounding.h"
#include "ui/base/ErisimGorunumu.h"
#include "ui/base/OlayIletici.h"
#include "ui/controls/SatirKlavyesi.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWheelEvent>

#include <algorithm>

using namespace ui;

namespace {

// The transparent surface over the rows: it takes every pointer event and hands it to the box.
class Surface : public QWidget
{
public:
    explicit Surface(TMyVertScrollBox *box) : QWidget(box), m_box(box)
    {
        // The surface paints no background, so the rows show through. Without mouse tracking,
        // moves arrive only while a button is held.
        setAttribute(Qt::WA_NoSystemBackground);
        setMouseTracking(false);
    }

protected:
    void mousePressEvent(QMouseEvent *e) override
    {
        m_box->surfaceDown(e->button(), e->modifiers(), e->position());
        e->accept();
    }
    void mouseMoveEvent(QMouseEvent *e) override
    {
        m_box->surfaceMove(e->modifiers(), e->position());
        // While held, Qt reports no leave: leaving the box ends the press as a leave.
        if (!QRectF(rect()).contains(e->position()) && m_box->physics().pressed())
            m_box->surfaceLeave();
        e->accept();
    }
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        // A press already ended by leaving the box still brings a release from Qt later; with no
        // press in the physics it is dropped here.
        if (m_box->physics().pressed())
            m_box->surfaceUp(e->button(), e->modifiers(), e->position());
        e->accept();
    }
    void leaveEvent(QEvent *) override
    {
        if (m_box->physics().pressed())
            m_box->surfaceLeave();
    }
    void wheelEvent(QWheelEvent *e) override
    {
        m_box->physics().wheel(e->angleDelta().y());
        e->accept();
    }

private:
    TMyVertScrollBox *m_box;
};

} // namespace

TMyVertScrollBox::TMyVertScrollBox(QWidget *Pparent, THicbirNesneyeDenkGelmedenUpProc cb, Clock &clock)
    : QWidget(nullptr), HicbirNesneyeDenkGelmedenUpProc(std::move(cb)), m_physics(clock, this)
{
    setObjectName(QStringLiteral("MyVertScrollBox"));
    LyZemin = new QWidget(this);
    LyZemin->setObjectName(QStringLiteral("LyZemin"));
    new DockLayout(LyZemin);
    // A screen reader reads the rows as the list shows them, also after rows changed places.
    ui::erisimYerSirasi(LyZemin);
    Yuzey = new Surface(this);
    Yuzey->setObjectName(QStringLiteral("Yuzey"));
    m_iletici = new OlayIletici(this);
    SBar = new QScrollBar(Qt::Vertical, this);
    SBar->setObjectName(QStringLiteral("SBar"));
    SBar->setEnabled(false);
    SBar->setFocusPolicy(Qt::NoFocus); // the rows take the keyboard, the bar follows them
    SBar->resize(BarWidth, SBar->height());
    // The bar works while there is more to see (a screen reader or the pointer moves it): the
    // content follows its value.
    connect(SBar, &QScrollBar::valueChanged, this, [this](int v) {
        // Only moves of the bar made from outside get here, since applyPosition and syncBar block
        // its signals while they write to it. Running motion is stopped first, or it would go on
        // moving the content away from the chosen value.
        if (SBar->isHidden())
            return;
        m_physics.stopAll();
        m_physics.setPosition(-double(v));
        LyZemin->move(0, RoundToInt(m_physics.position()));
    });
    SBar->hide();
    DockLayout::place(SBar, this, Align::Right);
    DockLayout::place(Yuzey, this, Align::Contents);
    Yuzey->raise();

    // The hooks capture this, so the destructor takes them out again before the members go.
    ScrollPhysics::Hooks hooks;
    hooks.positionChanged = [this](double p) { applyPosition(p); };
    hooks.checkPoint = [this](double x, double y) { checkPoint(x, y); };
    m_physics.setHooks(std::move(hooks));

    setAttribute(Qt::WA_OpaquePaintEvent, false);
    // Without a parent the box stays undocked until SonradanParentAyarla gives it one.
    if (Pparent) {
        DockLayout::place(this, Pparent, Align::Client);
    }
    layoutContent();
    // A row reached with the keyboard comes into view: the least scroll that shows it whole.
    if (auto *app = qobject_cast<QApplication *>(QCoreApplication::instance()))
        connect(app, &QApplication::focusChanged, this, [this](QWidget *, QWidget *w) {
            if (w && w != LyZemin && LyZemin->isAncestorOf(w))
                AlaniGoster(QRect(w->mapTo(LyZemin, QPoint(0, 0)), w->size()));
        });
    // Up, Down, Page Up/Down, Home and End move the keyboard over the rows.
    ui::satirKlavyesiKur(this, LyZemin);
}

// Walks up through all ancestors, so in nested boxes the inner one scrolls first and the outer one
// then maps w at its new place. A null w does nothing.
void TMyVertScrollBox::GorunumeGetir(QWidget *w)
{
    for (QWidget *p = w ? w->parentWidget() : nullptr; p; p = p->parentWidget())
        if (auto *k = qobject_cast<TMyVertScrollBox *>(p); k && k->LyZemin->isAncestorOf(w))
            k->AlaniGoster(QRect(w->mapTo(k->LyZemin, QPoint(0, 0)), w->size()));
}

// Takes an area in content coordinates. In a box 100 high scrolled to 50, a row from 130 to 170
// ends below the visible edge at 150, so the target is 170 - 100 = 70. An area above the view, or
// at least as high as the box, is aligned by its top; one already in view moves nothing. The 1 is
// added because QRect's bottom is the last row of pixels inside it.
void TMyVertScrollBox::AlaniGoster(const QRect &alan)
{
    if (height() <= 0)
        return;
    const double gorunenUst = -m_physics.position();
    double hedef;
    if (alan.top() < gorunenUst || alan.height() >= height())
        hedef = alan.top();
    else if (alan.bottom() + 1 > gorunenUst + height())
        hedef = alan.bottom() + 1 - height();
    else
        return;
    hedef = std::clamp(hedef, 0.0, std::max(0.0, m_physics.contentHeight() - height()));
    m_physics.stopAll();
    m_physics.setPosition(-hedef);
    syncBar();
}

TMyVertScrollBox::~TMyVertScrollBox()
{
    HicbirNesneyeDenkGelmedenUpProc = nullptr;
    elemanlar.clear();
    m_physics.stopAll();
    m_physics.setHooks({});
}

void TMyVertScrollBox::layoutContent()
{
    // The bar's width is taken off even while the bar is hidden, so the rows keep their width when
    // it comes and goes.
    const int w = std::max(0, width() - SBar->width());
    LyZemin->setGeometry(0, RoundToInt(m_physics.position()), w, std::max(0, RoundToInt(m_physics.contentHeight())));
    m_physics.setBoxHeight(height());
}

void TMyVertScrollBox::applyPosition(double pos)
{
    LyZemin->move(0, RoundToInt(pos));
    if (!SBar->isHidden()) {
        // Without the blocker the bar's valueChanged handler would run and stop the very motion
        // that is reporting this position.
        const QSignalBlocker b(SBar);
        SBar->setValue(RoundToInt(std::abs(pos)));
    }
}

void TMyVertScrollBox::syncBar()
{
    m_physics.setBoxHeight(height());
    const ScrollPhysics::BarState s = m_physics.syncBar();
    const QSignalBlocker b(SBar);
    if (!s.visible) {
        SBar->hide();
        SBar->setEnabled(false);
    } else {
        // The range goes in before the value, because the slider clamps a value to the range it
        // has at that moment.
        SBar->setRange(0, RoundToInt(s.maximum));
        SBar->setPageStep(std::max(1, height()));
        SBar->setValue(RoundToInt(s.value));
        SBar->setEnabled(s.maximum > 0);
        SBar->show();
    }
    LyZemin->setGeometry(0, RoundToInt(m_physics.position()), std::max(0, width() - SBar->width()),
                         std::max(0, RoundToInt(m_physics.contentHeight())));
}

void TMyVertScrollBox::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    m_physics.setBoxHeight(height());
    LyZemin->resize(std::max(0, width() - SBar->width()), LyZemin->height());
}

// The height is read at the call, so Obj must already have its final size: a row 40 high with
// margins of 2 above and below adds 44 to the content. eklemeTuru chooses the position Obj is
// given before it is docked.
void TMyVertScrollBox::AddObj(QWidget *Obj, int eklemeTuru, const QMarginsF &margins)
{
    if (!Obj)
        return;
    m_physics.setContentHeight(m_physics.contentHeight() + Obj->height() + margins.top() + margins.bottom());
    elemanlar.push_back(Obj);
    const int n = int(elemanlar.size());
    switch (eklemeTuru) {
    case 2:
        Obj->move(Obj->x(), -4);
        DockLayout::place(Obj, LyZemin, Align::Top, margins);
        break;
    case 3:
        DockLayout::place(Obj, LyZemin, Align::Top, margins);
        break;
    case 4:
        // Here the row stays in the parent it already has instead of moving to LyZemin. It still
        // counts in the content height, but rowAt passes over it unless that parent is LyZemin.
        if (Obj->parentWidget())
            DockLayout::of(Obj->parentWidget())->dock(Obj, Align::Top, margins);
        break;
    default:
        // n already counts the new row. For a third row 40 high with margins of 2 and 2, y is 4 *
        // 3 + 4 * 40 = 172, below two such rows, which end at 88.
        Obj->move(Obj->x(), RoundToInt((margins.top() + margins.bottom()) * n + (n + 1) * double(Obj->height())));
        DockLayout::place(Obj, LyZemin, Align::Top, margins);
        break;
    }
    syncBar();
}

// For a row the caller has placed itself: it is only listed, and zeminH replaces the whole content
// height instead of being added to it.
void TMyVertScrollBox::AddObj(QWidget *Obj, double zeminH)
{
    if (!Obj)
        return;
    m_physics.setContentHeight(zeminH);
    elemanlar.push_back(Obj);
    syncBar();
}

void TMyVertScrollBox::RemoveObj(QWidget *Obj)
{
    if (!Obj || Obj->parentWidget() != LyZemin)
        return;
    // The margins are read while the row is still docked. The amount taken off matches what AddObj
    // added only if the row's height has not changed since.
    const QMarginsF m = DockLayout::marginsOf(Obj);
    m_physics.setContentHeight(m_physics.contentHeight() - Obj->height() - m.top() - m.bottom());
    RemoveObj(Obj, m_physics.contentHeight());
}

void TMyVertScrollBox::RemoveObj(QWidget *Obj, double zeminH)
{
    if (!Obj || Obj->parentWidget() != LyZemin)
        return;
    m_physics.setContentHeight(zeminH);
    // A row removed in the middle of a press must get no further moves or release.
    if (MouseDownGonderilen == Obj)
        MouseDownGonderilen = nullptr;
    Obj->hide();
    // The row is detached, not deleted; with no parent left, it is the caller's to keep or delete.
    Obj->setParent(nullptr);
    elemanlar.removeAll(QPointer<QWidget>(Obj));
    syncBar();
}

void TMyVertScrollBox::ZeminYukseklikYenidenSetEt(double zeminH)
{
    m_physics.setContentHeight(zeminH);
    syncBar();
}

void TMyVertScrollBox::GorunurOlduBarlariAyarla()
{
    syncBar();
    LyZemin->resize(std::max(0, width() - SBar->width()), LyZemin->height());
}

void TMyVertScrollBox::EnBasaKaydir()
{
    m_physics.toTop();
    syncBar();
}

// Scroll position and content height start again from 0, but elemanlar is left as it is. Rows that
// stay therefore need their height set again, for instance with ZeminYukseklikYenidenSetEt.
void TMyVertScrollBox::SonradanParentAyarla(QWidget *Pparent)
{
    m_physics.stopAll();
    m_physics.setContentHeight(0);
    m_physics.setPosition(0);
    if (Pparent)
        DockLayout::place(this, Pparent, Align::Client);
    LyZemin->setGeometry(0, 0, std::max(0, width() - SBar->width()), 0);
}

QWidget *TMyVertScrollBox::rowAt(QPointF c) const
{
    // Pending layout changes are applied first, so the hit test uses the rows' present places. The
    // point is in content coordinates, and a point in a margin between rows finds nothing.
    if (auto *l = qobject_cast<DockLayout *>(LyZemin->layout()))
        l->realignIfDirty();
    for (const QPointer<QWidget> &r : elemanlar) {
        if (!r || r->parentWidget() != LyZemin || r->isHidden() || r->testAttribute(Qt::WA_TransparentForMouseEvents))
            continue;
        if (QRectF(r->geometry()).contains(c))
            return r;
    }
    return nullptr;
}

void TMyVertScrollBox::sendMouse(QWidget *row, QEvent::Type type, QPointF boxPoint, Qt::MouseButton b,
                                 Qt::MouseButtons bs, Qt::KeyboardModifiers m)
{
    if (!row)
        return;
    // Box to content to row: with the content scrolled by 100, a box point at y = 30 lies at 130,
    // which is 10 inside a row that starts at 120.
    const QPointF local = toContent(boxPoint) - QPointF(row->geometry().topLeft());
    m_iletici->fareIlet(row, type, local, mapToGlobal(boxPoint), b, bs, m);
}

void TMyVertScrollBox::sendLeave(QWidget *row)
{
    if (row)
        m_iletici->ayrilmaIlet(row);
}

void TMyVertScrollBox::surfaceDown(Qt::MouseButton b, Qt::KeyboardModifiers m, QPointF p)
{
    // A second button pressed during a press is ignored, so the row of the first one keeps
    // receiving the events.
    if (m_physics.pressed())
        return;
    m_physics.press(p.y());
    m_pressButton = b;
    QWidget *row = rowAt(toContent(p));
    MouseDownGonderilen = row;
    if (row)
        sendMouse(row, QEvent::MouseButtonPress, p, b, b, m);
}

void TMyVertScrollBox::surfaceMove(Qt::KeyboardModifiers m, QPointF p)
{
    if (!m_physics.pressed())
        return;
    m_physics.move(p.x(), p.y());
    // Read after the physics has moved, because its checkPoint hook may have let the row go
    // already.
    QPointer<QWidget> row = MouseDownGonderilen;
    if (!row)
        return;
    // The move is measured here, in the box's coordinates: the row's own coordinates follow the
    // pointer while the content moves under it, so a slow drag never leaves the row there. Past
    // the dead zone the press is a scroll: the row lets its press go and gets no release.
    if (m_physics.dragged()) {
        MouseDownGonderilen = nullptr;
        sendLeave(row);
        return;
    }
    sendMouse(row, QEvent::MouseMove, p, Qt::NoButton, m_pressButton, m);
}

// Content can slide under a pointer that stays still. When the pressed row is no longer under the
// point, it gets a leave and is forgotten, so the later release cannot count as a tap on it.
void TMyVertScrollBox::checkPoint(double x, double y)
{
    QWidget *row = MouseDownGonderilen;
    if (!row)
        return;
    if (auto *l = qobject_cast<DockLayout *>(LyZemin->layout()))
        l->realignIfDirty();
    if (QRectF(row->geometry()).contains(toContent(QPointF(x, y))))
        return;
    MouseDownGonderilen = nullptr;
    sendLeave(row);
}

void TMyVertScrollBox::surfaceUp(Qt::MouseButton b, Qt::KeyboardModifiers m, QPointF p)
{
    QPointer<QWidget> row = MouseDownGonderilen;
    // The row gets its release before the physics closes the press. The physics is then told
    // whether there was a row, which lets it report a tap on empty space.
    if (row)
        sendMouse(row, QEvent::MouseButtonRelease, p, b, Qt::NoButton, m);
    const ScrollPhysics::ReleaseOutcome out = m_physics.release(p.y(), !row.isNull());
    MouseDownGonderilen = nullptr;
    if (out == ScrollPhysics::ReleaseOutcome::TapOnEmpty && HicbirNesneyeDenkGelmedenUpProc) {
        // Runs a copy, because the callback may delete the box, and the destructor clears the
        // member while the function would still be running.
        auto cb = HicbirNesneyeDenkGelmedenUpProc;
        cb();
    }
}

void TMyVertScrollBox::surfaceLeave()
{
    QPointer<QWidget> row = MouseDownGonderilen;
    m_physics.leave();
    // The row is forgotten before it hears of the leave, so its handler already finds the press
    // over.
    MouseDownGonderilen = nullptr;
    if (row)
        sendLeave(row);
}

void TMyVertScrollBox::wheelEvent(QWheelEvent *e)
{
    m_physics.wheel(e->angleDelta().y());
    e->accept();
}

QPointF TMyVertScrollBox::toContent(QPointF boxPoint) const
{
    // The content moves up by a negative position, so its size is added: position -120 and y = 30
    // give 150. x stays the same because the content starts at the box's left edge.
    return QPointF(boxPoint.x(), std::abs(m_physics.position()) + boxPoint.y());
}
