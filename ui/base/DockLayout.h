#pragma once

#include <QLayout>
#include <QMarginsF>
#include <QVector>

namespace ui {

// How a child is placed in its parent (the client's align-and-margin model).
enum class Align {
    None,       // left where it is, at its own size
    Top,        // full width of the free area, own height, stacked downwards
    Bottom,     // full width, own height, stacked upwards from the bottom
    Left,       // full height of the free area, own width, stacked rightwards
    Right,      // full height, own width, stacked leftwards from the right
    Client,     // fills what the others left
    Contents,   // fills the whole parent, ignoring the padding and the other children
    MostTop,    // like Top/Bottom/Left/Right but placed before all of those
    MostBottom,
    MostLeft,
    MostRight,
    Center,     // own size, centred in the free area
    VertCenter, // full width of the free area, own height, centred vertically
    HorzCenter, // full height, own width, centred horizontally
    Horizontal, // full width of the free area, own height and Y
    Vertical,   // full height of the free area, own width and X
};

// Lays out a parent's children by Align and margins. Children of the same Align are taken in
// order of their position (Top and Left: smallest Y or X first; Bottom and Right: largest
// first; ties in the order they were added), so moving a child before realigning reorders it.
// Children hidden on purpose take no space; place() shows a child unless it was hidden on purpose. Margins may be negative (a child reaching over its neighbour).
// Free area = parent rect less the padding; it shrinks as Most*, then Top/Bottom/Left/Right
// children are placed, and Client and the centred kinds use what is left.
class DockLayout : public QLayout
{
    Q_OBJECT
public:
    explicit DockLayout(QWidget *parent);
    ~DockLayout() override;

    // The DockLayout of a parent, created when it has no layout; nullptr if it has another kind.
    static DockLayout *of(QWidget *parent);
    // Make child a child of parent (if it is not yet) and place it with the given Align.
    static void place(QWidget *child, QWidget *parent, Align align, const QMarginsF &margins = {});
    // Change a child's Align or margins in its parent's DockLayout (adds it when missing).
    static void setAlign(QWidget *child, Align align);
    static void setMargins(QWidget *child, const QMarginsF &margins);
    static Align alignOf(const QWidget *child);
    static QMarginsF marginsOf(const QWidget *child);
    // Lay out the parent's children now (the layout also runs by itself on resize and later
    // after changes).
    static void realign(QWidget *parent);

    void dock(QWidget *child, Align align, const QMarginsF &margins = {});
    void setPadding(const QMarginsF &p);
    void realignNow();
    void realignIfDirty();

    // QLayout
    void addItem(QLayoutItem *item) override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    int count() const override { return int(m_items.size()); }
    QSize sizeHint() const override;
    QSize minimumSize() const override { return QSize(0, 0); }
    void setGeometry(const QRect &r) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    void invalidate() override;
    // How many times this layout has placed its children (for tests guarding against
    // re-laying out a long list once per added row).
    quint64 layoutCount() const { return m_layoutCount; }

protected:
    // A pending layout is also carried out before the parent paints (so a grab or render right
    // after a change, with no event loop turn in between, shows the children in place).
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    struct Entry {
        QLayoutItem *item;
        Align align;
        QMarginsF margins;
        quint64 seq;
    };
    Entry *find(const QWidget *w);
    const Entry *find(const QWidget *w) const;
    void doLayout(const QRect &r);

    QVector<Entry> m_items;
    QMarginsF m_padding;
    quint64 m_seq = 0;
    bool m_inLayout = false;
    bool m_dirty = true;
    bool m_pending = false;
    quint64 m_layoutCount = 0;
    bool m_dependsOnHeight = true;
    QRect m_lastRect;
};

} // namespace ui
