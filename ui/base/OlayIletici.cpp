#include "ui/base/OlayIletici.h"

#include <QCoreApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScopeGuard>
#include <QThread>
#include <QWidget>

#include <vector>

namespace ui {

namespace {

// One event on its way to its target.
struct Yoldaki
{
    QPointer<QWidget> hedef;
    const QEvent *olay = nullptr;
    bool geriDondu = false; // the target left it and Qt made a copy for one of its parents
};

// Whether `e`, delivered to `alici`, is the copy Qt makes of `y`'s event for a parent of its
// target: Qt makes a new event of the same kind at the same screen point (to a whole pixel) for
// each parent of a pointer event, and hands a key event itself up.
bool kopyasiMi(const Yoldaki &y, const QObject *alici, const QEvent *e)
{
    if (!y.hedef || alici == y.hedef || !alici->isWidgetType() || e->type() != y.olay->type() ||
        !static_cast<const QWidget *>(alici)->isAncestorOf(y.hedef))
        return false;
    if (e == y.olay)
        return true;
    if (e->isSinglePointEvent()) {
        const auto *a = static_cast<const QSinglePointEvent *>(e);
        const auto *b = static_cast<const QSinglePointEvent *>(y.olay);
        return (a->globalPosition() - b->globalPosition()).manhattanLength() <= 1.0;
    }
    if (e->type() == QEvent::ContextMenu)
        return static_cast<const QContextMenuEvent *>(e)->globalPos() ==
               static_cast<const QContextMenuEvent *>(y.olay)->globalPos();
    return false;
}

// The events on their way now, the latest last (a target may hand on in turn).
std::vector<Yoldaki *> &yoldakiler()
{
    static std::vector<Yoldaki *> v;
    return v;
}

// On the application while an event is on its way: keeps the copies meant for its target's
// parents.
class GeriDonusKesici : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *alici, QEvent *e) override
    {
        if (e->spontaneous())
            return false;
        std::vector<Yoldaki *> &v = yoldakiler();
        for (auto it = v.rbegin(); it != v.rend(); ++it)
            if (kopyasiMi(**it, alici, e)) {
                (*it)->geriDondu = true;
                e->accept(); // Qt carries it no further
                return true;
            }
        return false;
    }
};

QPointer<GeriDonusKesici> &kesici()
{
    static QPointer<GeriDonusKesici> k;
    return k;
}

} // namespace

OlayIletici::OlayIletici(QWidget *gonderen) : QObject(gonderen) { setObjectName(QLatin1String(kAd)); }

bool OlayIletici::ilet(QWidget *hedef, QEvent &olay)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!hedef || !app)
        return false;
    Q_ASSERT(QThread::currentThread() == app->thread());
    std::vector<Yoldaki *> &v = yoldakiler();
    if (v.empty()) {
        if (!kesici())
            kesici() = new GeriDonusKesici(app);
        app->installEventFilter(kesici());
    }
    Yoldaki y{hedef, &olay, false};
    v.push_back(&y);
    {
        const auto bitince = qScopeGuard([&] {
            v.pop_back();
            if (v.empty() && kesici())
                app->removeEventFilter(kesici());
        });
        QCoreApplication::sendEvent(hedef, &olay);
    }
    return !y.geriDondu && olay.isAccepted();
}

bool OlayIletici::fareIlet(QWidget *hedef, QEvent::Type tur, QPointF yer, QPointF global, Qt::MouseButton dugme,
                           Qt::MouseButtons dugmeler, Qt::KeyboardModifiers tuslar)
{
    QMouseEvent e(tur, yer, yer, global, dugme, dugmeler, tuslar);
    return ilet(hedef, e);
}

void OlayIletici::ayrilmaIlet(QWidget *hedef)
{
    QEvent e(QEvent::Leave);
    ilet(hedef, e);
}

} // namespace ui
