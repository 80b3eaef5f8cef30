#pragma once

// A stand-in for the desktop's accessibility bridge in the accessibility tests and benchmarks:
// while it lives it hears every announcement the toolkit makes (ui::erisimDuyurulariniDinle),
// reads each one as Qt's AT-SPI bridge reads it (the object's name and state, the index of a new
// child in its parent, every child of a reordered object) and counts the signals the bridge
// would put on the bus for it: one per event, one per child for a reorder. It also notes an
// event whose object cannot back it (a value change of an object without a value interface,
// which the bridge refuses with a warning). The platform the tests run on has no accessibility
// bridge of its own, so Qt's own events (a widget shown) do not come here.
// Made and owned by one test or benchmark; test thread only (the GUI thread).

#include "ui/base/Erisilebilirlik.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class ErisimDinleyicisi
{
public:
    struct Olay
    {
        QAccessible::Event tur;
        QString ad;            // the object's name, read as the bridge reads it
        QObject *nesne;        // the widget the event is about (none for a painted item)
        QObject *ebeveyn;      // the widget the object belongs to (its parent's widget)
        bool gosteriliyor;     // the object reports itself on show (neither invisible nor offscreen)
        bool desteksiz;        // the object cannot back the event
    };

    // kaydet false: only the signals are counted, no event is kept (a long benchmark run).
    explicit ErisimDinleyicisi(bool kaydet = true) : m_kaydet(kaydet)
    {
        ui::erisimDuyurulariniDinle(m_sahip.get(), [this](QAccessibleEvent *e) { isle(e); });
    }

    const QList<Olay> &olaylar() const { return m_olaylar; }
    // The bus signals the bridge would have sent for what was heard.
    qint64 sinyaller() const { return m_sinyal; }
    void temizle()
    {
        m_olaylar.clear();
        m_sinyal = 0;
    }
    int say(QAccessible::Event tur) const
    {
        int n = 0;
        for (const Olay &o : m_olaylar)
            n += o.tur == tur;
        return n;
    }

private:
    void isle(QAccessibleEvent *e)
    {
        Olay o{e->type(), {}, e->object(), nullptr, false, false};
        QAccessibleInterface *i = e->type() == QAccessible::ObjectDestroyed && e->object()
                                      ? nullptr // a widget going away: the bridge only names it
                                      : e->accessibleInterface();
        int sinyal = 1;
        if (i && i->isValid()) {
            o.ad = i->text(QAccessible::Name);
            const QAccessible::State s = i->state();
            o.gosteriliyor = !s.invisible && !s.offscreen;
            QAccessibleInterface *p = i->parent();
            o.ebeveyn = p ? p->object() : nullptr;
            switch (e->type()) {
            case QAccessible::ObjectCreated:
                if (p)
                    (void)p->indexOfChild(i); // where the new child stands
                break;
            case QAccessible::ObjectReorder:
                // One "children changed" per child, each read.
                sinyal = i->childCount();
                for (int k = 0; k < sinyal; ++k)
                    if (QAccessibleInterface *c = i->child(k))
                        (void)c->text(QAccessible::Name);
                break;
            case QAccessible::ValueChanged:
                o.desteksiz = i->valueInterface() == nullptr;
                break;
            default:
                break;
            }
        }
        m_sinyal += sinyal;
        if (m_kaydet)
            m_olaylar.append(o);
    }

    std::unique_ptr<QObject> m_sahip = std::make_unique<QObject>();
    bool m_kaydet;
    QList<Olay> m_olaylar;
    qint64 m_sinyal = 0;
};
