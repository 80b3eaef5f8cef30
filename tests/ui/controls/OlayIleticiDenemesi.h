#pragma once

// The check every widget that hands pointer events on must pass, for the tests that find them on
// a screen: the widgets are found by the forwarder they own (ui::OlayIletici), so one added later
// is found too; on each visible part of each, a press where the window would deliver it, moves
// of the pointer along a path, and a release where it stopped. A watcher on the application sees
// every event handed on (not from the window system) and fails the test when Qt carries one up
// to a parent of a widget that already had it in the same step: an event handed on that comes
// back towards its sender (the sender would hand it on again, for ever). Owner: the ui and shell
// tests. Thread: the GUI thread.

#include "ui/base/OlayIletici.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace olayiletimi {

inline bool isaretciOlayi(const QEvent *e)
{
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

// Watches the pointer events of one step at a time (yeniAdim() starts a step).
class YukariGidenGozcu : public QObject
{
public:
    YukariGidenGozcu() { qApp->installEventFilter(this); }
    ~YukariGidenGozcu() override { qApp->removeEventFilter(this); }
    void yeniAdim() { m_alanlar.clear(); }
    // "<receiver> got <type> after <descendant>", one line each time it happened.
    QStringList donenler;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (!isaretciOlayi(e) || e->spontaneous() || !o->isWidgetType())
            return false;
        auto *w = static_cast<QWidget *>(o);
        for (const auto &[alan, tur] : m_alanlar)
            if (tur == e->type() && alan && w->isAncestorOf(alan)) {
                donenler << QStringLiteral("%1 got event %2 after %3")
                                .arg(w->objectName(), QString::number(int(tur)), alan->objectName());
                break;
            }
        m_alanlar.emplace_back(w, e->type());
        return false;
    }

private:
    std::vector<std::pair<QPointer<QWidget>, QEvent::Type>> m_alanlar;
};

// Every widget under the roots (the roots too) that hands events on.
inline QList<QPointer<QWidget>> iletenler(const QList<QWidget *> &kokler)
{
    QList<QPointer<QWidget>> l;
    for (QWidget *k : kokler)
        for (ui::OlayIletici *i : k->findChildren<ui::OlayIletici *>(QLatin1String(ui::OlayIletici::kAd)))
            if (auto *w = qobject_cast<QWidget *>(i->parent()); w && !l.contains(w))
                l << w;
    return l;
}

// What of a widget shows in its window: its rectangle cut by every parent's (window
// coordinates).
inline QRect gorunenAlan(const QWidget *w)
{
    const QWidget *pencere = w->window();
    QRect r(w->mapTo(pencere, QPoint(0, 0)), w->size());
    for (const QWidget *u = w->parentWidget(); u && u != pencere; u = u->parentWidget())
        r &= QRect(u->mapTo(pencere, QPoint(0, 0)), u->size());
    return r & pencere->rect();
}

// A press at the centre of the part, moves of the pointer by each step of `yol` from there
// (each relative to the press), `birakmadan` while it is held, and a release where it stopped;
// all delivered to the widget the window would deliver them to at that point. False when that
// point does not show.
inline bool parcadaOynat(QWidget *parca, const std::vector<QPoint> &yol, YukariGidenGozcu &g,
                         const std::function<void()> &birakmadan = {})
{
    QWidget *pencere = parca->window();
    const QPoint merkez = parca->mapTo(pencere, parca->rect().center());
    if (!gorunenAlan(parca).contains(merkez))
        return false;
    QWidget *alici = pencere->childAt(merkez);
    if (!alici)
        alici = pencere;
    QPointer<QWidget> a(alici);
    const QPoint bas = alici->mapFrom(pencere, merkez);
    g.yeniAdim();
    QTest::mousePress(alici, Qt::LeftButton, {}, bas);
    QPoint son = bas;
    for (const QPoint &adim : yol) {
        if (!a)
            return true;
        son = bas + adim;
        g.yeniAdim();
        QTest::mouseMove(alici, son);
    }
    if (birakmadan)
        birakmadan();
    if (a) {
        g.yeniAdim();
        QTest::mouseRelease(alici, Qt::LeftButton, {}, son);
    }
    return true;
}

// Plays the path on every visible part of every widget under the roots that hands events on;
// returns how many of those widgets it found. The watcher fails the test for each event that
// came back.
inline int iletenleriDene(const QList<QWidget *> &kokler, const std::vector<QPoint> &yol)
{
    YukariGidenGozcu g;
    const QList<QPointer<QWidget>> l = iletenler(kokler);
    for (const QPointer<QWidget> &w : l) {
        if (!w || !w->isVisible())
            continue;
        QList<QPointer<QWidget>> parcalar{w.data()};
        for (QWidget *c : w->findChildren<QWidget *>())
            if (c->isVisible() && !c->rect().isEmpty())
                parcalar << c;
        for (const QPointer<QWidget> &p : parcalar)
            if (p && w && p->isVisible())
                parcadaOynat(p, yol, g);
    }
    for (const QString &d : g.donenler)
        ADD_FAILURE() << "an event handed on came back: " << d.toStdString();
    return int(l.size());
}

// The paths: moves of 1 px and more along the list's axis, past its flick threshold; a tap
// that shakes by 1 px.
inline std::vector<QPoint> surukleme() { return {QPoint(0, 1), QPoint(1, 3), QPoint(0, 10), QPoint(0, 24)}; }
inline std::vector<QPoint> titrekDokunus() { return {QPoint(0, 1)}; }

} // namespace olayiletimi
