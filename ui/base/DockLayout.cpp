/*
 * Places a parent's children by cutting strips off a shrinking free rectangle in doLayout. The
 * static setters find or create the parent's layout, change an entry and call invalidate, which
 * marks the layout dirty and queues one run. Children are then placed from that queued call, the
 * parent's paint or show event, a resize or an explicit realign, whichever comes first. Entries
 * own their layout item but not the widget. Sizes and sort order are read from the widgets'
 * current geometry, so each pass builds on the one before.
 */
#include "ui/base/DockLayout.h"

#include "common/Rounding.h"

#include <QEvent>
#include <QWidget>

#include <algorithm>

namespace ui {

DockLayout::DockLayout(QWidget *parent) : QLayout(parent)
{
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
    // Keeps the layout from imposing a size limit on the parent.
    setSizeConstraint(QLayout::SetNoConstraint);
    if (parent)
        parent->installEventFilter(this);
}

void DockLayout::invalidate()
{
    // Changes are laid out once, on the next turn of the event loop, before the parent paints
    // or is shown, or when realigned explicitly. The base class is not told, so that showing
    // children one by one (which makes Qt activate the parent's layout) does not lay out all
    // children again for each of them.
    m_dirty = true;
    // A run is already queued and will see the newest state, so a hundred changes in one turn
    // queue one call.
    if (m_pending)
        return;
    m_pending = true;
    // The layout is the context object, so Qt drops the queued call if the layout is destroyed
    // first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_pending = false;
            // An explicit or paint-time run may have done the work since this was queued.
            if (m_dirty)
                realignNow();
        },
        Qt::QueuedConnection);
}

void DockLayout::realignIfDirty()
{
    if (m_dirty)
        realignNow();
}

bool DockLayout::eventFilter(QObject *o, QEvent *e)
{
    if (m_dirty && o == parentWidget() && (e->type() == QEvent::Paint || e->type() == QEvent::Show))
        realignNow();
    return QLayout::eventFilter(o, e);
}

DockLayout::~DockLayout()
{
    // Deleting a QWidgetItem leaves its widget alive, which belongs to its parent.
    for (Entry &e : m_items)
        delete e.item;
    m_items.clear();
}

DockLayout *DockLayout::of(QWidget *parent)
{
    if (!parent)
        return nullptr;
    // With a layout of another class the cast gives nullptr; setAlign and setMargins then change
    // nothing, and place only reparents and shows the child.
    if (QLayout *l = parent->layout())
        return qobject_cast<DockLayout *>(l);
    return new DockLayout(parent);
}

namespace {
// Hidden on purpose (hide() or setVisible(false)); children merely waiting for their parent to be
// shown are not.
bool explicitlyHidden(const QWidget *w)
{
    return w->testAttribute(Qt::WA_WState_Hidden) && w->testAttribute(Qt::WA_WState_ExplicitShowHide);
}
} // namespace

void DockLayout::place(QWidget *child, QWidget *parent, Align align, const QMarginsF &margins)
{
    if (!child || !parent)
        return;
    // Read first, because setParent and the setVisible(false) below change the hidden state.
    const bool hidden = explicitlyHidden(child);
    if (child->parentWidget() != parent)
        child->setParent(parent);
    if (DockLayout *l = of(parent)) {
        // Docked while hidden on purpose, so Qt posts no deferred show for it (a long list
        // would otherwise leave one posted event per row behind).
        if (!hidden)
            child->setVisible(false);
        l->dock(child, align, margins);
    }
    if (!hidden)
        child->show();
}

void DockLayout::setAlign(QWidget *child, Align align)
{
    if (!child || !child->parentWidget())
        return;
    DockLayout *l = of(child->parentWidget());
    if (!l)
        return;
    if (Entry *e = l->find(child)) {
        e->align = align;
        l->invalidate();
    } else {
        l->dock(child, align, {});
    }
}

void DockLayout::setMargins(QWidget *child, const QMarginsF &margins)
{
    if (!child || !child->parentWidget())
        return;
    DockLayout *l = of(child->parentWidget());
    if (!l)
        return;
    if (Entry *e = l->find(child)) {
        e->margins = margins;
        l->invalidate();
    } else {
        // Align::None records the margins without moving the child; a later setAlign puts them to
        // use.
        l->dock(child, Align::None, margins);
    }
}

Align DockLayout::alignOf(const QWidget *child)
{
    if (!child || !child->parentWidget())
        return Align::None;
    // Reads layout() directly rather than through of(), so a query never creates a layout.
    auto *l = qobject_cast<DockLayout *>(child->parentWidget()->layout());
    const Entry *e = l ? l->find(child) : nullptr;
    return e ? e->align : Align::None;
}

QMarginsF DockLayout::marginsOf(const QWidget *child)
{
    if (!child || !child->parentWidget())
        return {};
    auto *l = qobject_cast<DockLayout *>(child->parentWidget()->layout());
    const Entry *e = l ? l->find(child) : nullptr;
    return e ? e->margins : QMarginsF();
}

void DockLayout::realign(QWidget *parent)
{
    if (!parent)
        return;
    if (auto *l = qobject_cast<DockLayout *>(parent->layout()))
        l->realignNow();
}

void DockLayout::dock(QWidget *child, Align align, const QMarginsF &margins)
{
    if (!child)
        return;
    // A known child keeps its seq, so docking it again does not change its place among ties.
    if (Entry *e = find(child)) {
        e->align = align;
        e->margins = margins;
        invalidate();
        return;
    }
    // Takes the child out of any other layout that manages it and gives it this layout's parent.
    addChildWidget(child);
    m_items.push_back(Entry{new QWidgetItem(child), align, margins, ++m_seq});
    invalidate();
}

void DockLayout::setPadding(const QMarginsF &p)
{
    m_padding = p;
    invalidate();
}

void DockLayout::realignNow()
{
    if (QWidget *p = parentWidget())
        doLayout(p->rect());
}

void DockLayout::addItem(QLayoutItem *item)
{
    // The layout now owns the item. It takes no space until setAlign gives it a kind other than
    // None.
    m_items.push_back(Entry{item, Align::None, {}, ++m_seq});
    invalidate();
}

QLayoutItem *DockLayout::itemAt(int index) const
{
    // Qt walks the items until it gets nullptr, so the range check is part of the contract.
    return (index >= 0 && index < m_items.size()) ? m_items[index].item : nullptr;
}

QLayoutItem *DockLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    // The caller becomes the owner of the item. Qt also comes through here when a child widget
    // leaves the parent, which is how its entry disappears.
    QLayoutItem *it = m_items[index].item;
    m_items.removeAt(index);
    invalidate();
    return it;
}

QSize DockLayout::sizeHint() const
{
    // Reporting the present size means the hint never asks for another one.
    if (const QWidget *p = parentWidget())
        return p->size();
    return QSize(0, 0);
}

void DockLayout::setGeometry(const QRect &r)
{
    QLayout::setGeometry(r);
    QWidget *p = parentWidget();
    if (!p)
        return;
    // The parent's own rect is used instead of r, which Qt can reduce by the widget's contents
    // margins.
    const QRect now = p->rect();
    // A parent that only grew or shrank in height does not move children that depend on its
    // width alone (a long list of rows aligned to the top); pending changes are laid out later
    // (next turn of the event loop, before painting, or on an explicit realign).
    if (now.width() == m_lastRect.width() && !m_dependsOnHeight && !m_lastRect.isNull())
        return;
    // With only Top rows, going from 300x400 to 300x900 does not get here, but going to 310 wide
    // does. A null m_lastRect, as before the first run, always gets here.
    doLayout(now);
}

DockLayout::Entry *DockLayout::find(const QWidget *w)
{
    for (Entry &e : m_items)
        if (e.item->widget() == w)
            return &e;
    return nullptr;
}

const DockLayout::Entry *DockLayout::find(const QWidget *w) const
{
    for (const Entry &e : m_items)
        if (e.item->widget() == w)
            return &e;
    return nullptr;
}

namespace {

void applyGeometry(QWidget *w, qreal x, qreal y, qreal wd, qreal ht)
{
    // Rounds both edges and takes the size between them, so neighbours sharing a fractional edge
    // meet exactly: x 10.4 with width 20.4 gives 10 to 31, and the next child, at 30.8, starts at
    // 31.
    const int ix = RoundToInt(x), iy = RoundToInt(y);
    // Margins wider than the free area would give a negative size, which becomes 0.
    const int iw = std::max(0, RoundToInt(x + wd) - ix), ih = std::max(0, RoundToInt(y + ht) - iy);
    const QRect g(ix, iy, iw, ih);
    if (w->geometry() != g)
        w->setGeometry(g);
}

// A centred widget keeps the size it was given, rounded on its own: rounding its two edges
// apart would make a 297-wide panel at x 251.5 come out 296 wide.
void applyCentredGeometry(QWidget *w, qreal x, qreal y, qreal wd, qreal ht)
{
    const QRect g(RoundToInt(x), RoundToInt(y), std::max(0, RoundToInt(wd)), std::max(0, RoundToInt(ht)));
    if (w->geometry() != g)
        w->setGeometry(g);
}

} // namespace

void DockLayout::doLayout(const QRect &outer)
{
    // Resizing a child can lead back here through a handler that realigns the parent; the nested
    // call is dropped.
    if (m_inLayout)
        return;
    m_inLayout = true;
    ++m_layoutCount;
    // Cleared before any child moves, so a change made during the pass marks the layout dirty
    // again for the queued run.
    m_dirty = false;
    m_lastRect = outer;
    m_dependsOnHeight = false;
    // Kept in qreal so that fractional margins add up without drift; rounding happens only when a
    // geometry is applied. QRectF's right() and bottom() are the true edges, whereas QRect's lie
    // one less.
    QRectF area = QRectF(outer).marginsRemoved(m_padding);

    struct Work {
        QWidget *w;
        const Entry *e;
    };
    QVector<Work> work;
    work.reserve(m_items.size());
    for (const Entry &e : m_items) {
        QWidget *w = e.item->widget();
        if (!w || explicitlyHidden(w) || e.align == Align::None)
            continue;
        // The pointer goes into m_items, so the entries must stay in place for the whole pass.
        work.push_back({w, &e});
        // These three kinds are placed without the area's height or bottom edge. One visible child
        // of another kind makes setGeometry run a layout on height changes too.
        if (e.align != Align::Top && e.align != Align::MostTop && e.align != Align::Horizontal)
            m_dependsOnHeight = true;
    }

    auto take = [&](std::initializer_list<Align> kinds) {
        QVector<Work> out;
        for (const Work &k : work)
            if (std::find(kinds.begin(), kinds.end(), k.e->align) != kinds.end())
                out.push_back(k);
        return out;
    };
    // Sorts a copy, leaving work as it was. Ties fall back to seq, so new rows all at y 0 keep the
    // order they were added in.
    auto sorted = [](QVector<Work> v, auto key) {
        std::stable_sort(v.begin(), v.end(), [&](const Work &a, const Work &b) {
            const qreal ka = key(a), kb = key(b);
            if (ka != kb)
                return ka < kb;
            return a.e->seq < b.e->seq;
        });
        return v;
    };

    // With the area's top at 0, height 30 and vertical margins of 5 each, the child goes to y 5
    // and the free area then starts at 40. setTop leaves the bottom edge where it is.
    auto placeTop = [&](const Work &k) {
        const QMarginsF &m = k.e->margins;
        const qreal h = k.w->height();
        applyGeometry(k.w, area.left() + m.left(), area.top() + m.top(), area.width() - m.left() - m.right(), h);
        area.setTop(area.top() + h + m.top() + m.bottom());
    };
    // The mirror case: with the bottom at 200 and the same child, y is 165 and the new bottom is
    // 160.
    auto placeBottom = [&](const Work &k) {
        const QMarginsF &m = k.e->margins;
        const qreal h = k.w->height();
        applyGeometry(k.w, area.left() + m.left(), area.bottom() - m.bottom() - h, area.width() - m.left() - m.right(), h);
        area.setBottom(area.bottom() - h - m.top() - m.bottom());
    };
    auto placeLeft = [&](const Work &k) {
        const QMarginsF &m = k.e->margins;
        const qreal w = k.w->width();
        applyGeometry(k.w, area.left() + m.left(), area.top() + m.top(), w, area.height() - m.top() - m.bottom());
        area.setLeft(area.left() + w + m.left() + m.right());
    };
    auto placeRight = [&](const Work &k) {
        const QMarginsF &m = k.e->margins;
        const qreal w = k.w->width();
        applyGeometry(k.w, area.right() - m.right() - w, area.top() + m.top(), w, area.height() - m.top() - m.bottom());
        area.setRight(area.right() - w - m.left() - m.right());
    };
    auto byY = [](const Work &k) { return qreal(k.w->y()); };
    // Negated so the ascending sort takes the largest y first: a row at 170 comes before one at
    // 140 and lands nearer the bottom edge.
    auto byNegY = [](const Work &k) { return -qreal(k.w->y()); };
    auto byX = [](const Work &k) { return qreal(k.w->x()); };
    auto byNegX = [](const Work &k) { return -qreal(k.w->x()); };

    // The outermost edges first, then the plain ones: top, bottom, left, right in each pass.
    for (const bool most : {true, false}) {
        // The keys are the positions the last pass wrote, so repeating a pass keeps the order.
        for (const Work &k : sorted(take({most ? Align::MostTop : Align::Top}), byY))
            placeTop(k);
        for (const Work &k : sorted(take({most ? Align::MostBottom : Align::Bottom}), byNegY))
            placeBottom(k);
        // Runs after the top and bottom strips of the same pass are cut, so side children span
        // only the height between them.
        for (const Work &k : sorted(take({most ? Align::MostLeft : Align::Left}), byX))
            placeLeft(k);
        for (const Work &k : sorted(take({most ? Align::MostRight : Align::Right}), byNegX))
            placeRight(k);
    }

    // None of these cases shrinks the area, so two Client children with equal margins cover each
    // other.
    for (const Work &k : work) {
        const QMarginsF &m = k.e->margins;
        const qreal w = k.w->width(), h = k.w->height();
        switch (k.e->align) {
        case Align::Client:
            applyGeometry(k.w, area.left() + m.left(), area.top() + m.top(), area.width() - m.left() - m.right(),
                          area.height() - m.top() - m.bottom());
            break;
        case Align::Contents: {
            // Starts from the outer rect; only the child's own margins are taken off.
            const QRectF full = QRectF(outer).marginsRemoved(m);
            applyGeometry(k.w, full.left(), full.top(), full.width(), full.height());
            break;
        }
        case Align::Center:
            // Margins are not used here. A 100-wide child in a 400-wide area starting at x 50 goes
            // to x 200.
            applyCentredGeometry(k.w, area.left() + (area.width() - w) / 2, area.top() + (area.height() - h) / 2, w, h);
            break;
        case Align::VertCenter:
            applyCentredGeometry(k.w, area.left() + m.left(), area.top() + (area.height() - h) / 2,
                                 area.width() - m.left() - m.right(), h);
            break;
        case Align::HorzCenter:
            applyCentredGeometry(k.w, area.left() + (area.width() - w) / 2, area.top() + m.top(), w,
                                 area.height() - m.top() - m.bottom());
            break;
        case Align::Horizontal:
            // The y and height are the widget's own, which is why this kind does not set
            // m_dependsOnHeight.
            applyGeometry(k.w, area.left() + m.left(), k.w->y(), area.width() - m.left() - m.right(), h);
            break;
        case Align::Vertical:
            applyGeometry(k.w, k.w->x(), area.top() + m.top(), w, area.height() - m.top() - m.bottom());
            break;
        // The edge kinds were already placed by the loop above.
        default:
            break;
        }
    }
    m_inLayout = false;
}

} // namespace ui
