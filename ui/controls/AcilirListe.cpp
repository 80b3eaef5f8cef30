#include "ui/controls/AcilirListe.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QPointer>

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

} // namespace

void AcilirListeyiPenceredeTut(QComboBox *kutu)
{
    if (!kutu || !kutu->view())
        return;
    QWidget *liste = kutu->view()->window();
    if (!liste || liste == kutu->window())
        return;
    liste->installEventFilter(new PencereSiniri(kutu));
}

} // namespace ui
