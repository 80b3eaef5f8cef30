#include "ui/controls/AcilirListe.h"

#include "ui/base/Erisilebilirlik.h"
#include "ui/base/OlayIletici.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QListView>
#include <QPointer>
#include <QStyle>
#include <QStyledItemDelegate>

#include <algorithm>

namespace ui {

namespace {

// Watches the list's own window (shown, moved, resized) and brings it back inside the combo
// box's window.
class PencereSiniri : public QObject
{
public:
    explicit PencereSiniri(QComboBox *kutu) : QObject(kutu), m_kutu(kutu) {}

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
            if (o->isWidgetType())
                sigdir(static_cast<QWidget *>(o));
            break;
        default:
            break;
        }
        return false;
    }

private:
    void sigdir(QWidget *liste)
    {
        if (m_calisiyor || !m_kutu || !liste->isWindow())
            return;
        QWidget *pencere = m_kutu->window();
        if (!pencere || pencere == liste)
            return;
        const QRect alan(pencere->mapToGlobal(QPoint(0, 0)), pencere->size());
        QRect r = liste->geometry();
        r.setWidth(std::min(r.width(), alan.width()));
        r.setHeight(std::min(r.height(), alan.height()));
        if (r.bottom() > alan.bottom())
            r.moveBottom(alan.bottom());
        if (r.top() < alan.top())
            r.moveTop(alan.top());
        if (r.right() > alan.right())
            r.moveRight(alan.right());
        if (r.left() < alan.left())
            r.moveLeft(alan.left());
        if (r == liste->geometry())
            return;
        m_calisiyor = true;
        liste->setGeometry(r);
        m_calisiyor = false;
    }

    QPointer<QComboBox> m_kutu;
    bool m_calisiyor = false;
};

// The combo box's own item painter with two limits: a row is never wider than the list shows
// (a long city name in the large font laid the rows out past the list's right edge) and has a
// little room above and below its text (the dot of "İ" was cut at the list's top edge).
class SinirliSatir : public QAbstractItemDelegate
{
public:
    SinirliSatir(QListView *gorunum, QAbstractItemDelegate *ic) : QAbstractItemDelegate(gorunum), m_gorunum(gorunum), m_ic(ic) {}

    void paint(QPainter *p, const QStyleOptionViewItem &o, const QModelIndex &i) const override
    {
        if (m_ic)
            m_ic->paint(p, o, i);
    }
    QSize sizeHint(const QStyleOptionViewItem &o, const QModelIndex &i) const override
    {
        QSize s = m_ic ? m_ic->sizeHint(o, i) : QSize();
        const int pay = std::max(2, o.fontMetrics.height() / 6);
        s.setHeight(std::max(s.height(), o.fontMetrics.height()) + 2 * pay);
        if (m_gorunum)
            s.setWidth(std::min(s.width(), std::max(1, m_gorunum->viewport()->width())));
        return s;
    }

private:
    QPointer<QListView> m_gorunum;
    QPointer<QAbstractItemDelegate> m_ic;
};

// The list of the drop-down: the row that has the keyboard is highlighted from the moment the
// list opens, and assistive technology sees a list of rows, each pressed as a tap chooses it
// (Qt's own rows of an item view only toggle a highlight).
class SecimListesi : public QListView, public IErisilebilir
{
public:
    explicit SecimListesi(QComboBox *kutu) : m_kutu(kutu), m_iletici(new OlayIletici(this))
    {
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setTextElideMode(Qt::ElideRight);
        setResizeMode(QListView::Adjust);
        setUniformItemSizes(true);
    }

    // The painter the combo box gave the list, held inside the limiting one, and the rows set in
    // from the frame drawn round the list: it is thicker than the frame width the list window
    // reports (an edge, then a border of two or three pixels, more at a scale above 1), and the
    // rows painted from the list's edge lost their first columns under it ("stanbul" for
    // "İstanbul", B, G and K without their left stroke) and the top row its top.
    void satirlariSinirla()
    {
        const int cerceve = std::max(2, style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this));
        const int pay = cerceve + 3;
        if (viewportMargins() != QMargins(pay, pay, pay, pay))
            setViewportMargins(pay, pay, pay, pay);
        QAbstractItemDelegate *ic = itemDelegate();
        if (!ic || dynamic_cast<SinirliSatir *>(ic))
            return;
        setItemDelegate(new SinirliSatir(this, ic));
    }

    QAccessible::Role erisimRolu() const override { return QAccessible::List; }
    QString erisimAdi() const override { return m_kutu ? m_kutu->accessibleName() : QString(); }
    bool erisimYalnizCocuklari() const override { return true; }
    int erisimOgeSayisi() const override { return model() ? std::min(model()->rowCount(rootIndex()), 1000) : 0; }
    ErisimOgesi erisimOgesi(int sira) const override
    {
        ErisimOgesi o;
        const QModelIndex i = model() ? model()->index(sira, modelColumn(), rootIndex()) : QModelIndex();
        if (!i.isValid())
            return o;
        o.rol = QAccessible::ListItem;
        o.ad = i.data(Qt::DisplayRole).toString();
        o.durum.selectable = true;
        o.durum.focusable = true;
        o.durum.selected = selectionModel() && selectionModel()->isSelected(i);
        o.durum.focused = currentIndex() == i && hasFocus();
        o.alan = visualRect(i).translated(viewport()->pos());
        o.eylemler = {QAccessibleActionInterface::pressAction()};
        return o;
    }
    void erisimOgeEylemiYap(int sira, const QString &eylem) override
    {
        if (eylem != QAccessibleActionInterface::pressAction() || !model() || !isVisible())
            return;
        const QModelIndex i = model()->index(sira, modelColumn(), rootIndex());
        if (!i.isValid() || !(i.flags() & Qt::ItemIsEnabled))
            return;
        // Chosen as Return chooses the row with the keyboard: the combo box takes it, closes the
        // list and says it was chosen.
        setCurrentIndex(i);
        QKeyEvent bas(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        m_iletici->ilet(this, bas);
    }

protected:
    void showEvent(QShowEvent *e) override
    {
        QListView::showEvent(e);
        satirlariSinirla();
        if (!currentIndex().isValid() && model() && model()->rowCount(rootIndex()) > 0)
            selectionModel()->setCurrentIndex(model()->index(0, modelColumn(), rootIndex()),
                                              QItemSelectionModel::ClearAndSelect);
        else if (currentIndex().isValid() && !selectionModel()->isSelected(currentIndex()))
            selectionModel()->select(currentIndex(), QItemSelectionModel::ClearAndSelect);
        scrollTo(currentIndex());
    }

private:
    QPointer<QComboBox> m_kutu;
    OlayIletici *m_iletici;
};

} // namespace

void AcilirListeyiPenceredeTut(QComboBox *kutu)
{
    if (!kutu || !kutu->view())
        return;
    if (!dynamic_cast<SecimListesi *>(kutu->view()))
        kutu->setView(new SecimListesi(kutu));
    QWidget *liste = kutu->view()->window();
    if (!liste || liste == kutu->window())
        return;
    liste->installEventFilter(new PencereSiniri(kutu));
}

} // namespace ui
