#pragma once

// Tab against the order things are seen in, for the accessibility tests: the Tab stops on show
// under a widget in the order Tab reaches them, and each step from one to the next that goes left
// in a row or up in a column ("sıra: Gönder -> Yazı rengi"). The walk of a whole window
// (ErisimYuruyusu.h) counts these among its faults; a test of one panel may ask for them alone.
// Test thread only (the GUI thread).

#include "ui/base/Erisilebilirlik.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QList>
#include <QRect>
#include <QStringList>
#include <QWidget>

#include <algorithm>

namespace erisim_yuruyusu {

constexpr int kEnFazlaSekmeDuragi = 20000;

// The Tab stops on show under kok, in the order Tab reaches them from the top of its window.
inline QList<QWidget *> sekmeDuraklari(QWidget *kok)
{
    QList<QWidget *> l;
    QWidget *pencere = kok->window();
    QWidget *w = pencere;
    for (int k = 0; k < kEnFazlaSekmeDuragi; ++k) {
        w = w->nextInFocusChain();
        if (!w || w == pencere)
            break;
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() || !w->isVisible()
            || !(w == kok || kok->isAncestorOf(w)) || ui::gorunenAlan(w).isEmpty())
            continue;
        QAccessibleInterface *i = QAccessible::queryAccessibleInterface(w);
        if (!i || i->state().invisible || i->state().offscreen)
            continue; // covered by a dialog, or otherwise not on show to a screen reader
        l << w;
    }
    return l;
}

// "sıra" faults of kok: each step of Tab from one stop to the next that goes left in a row or up
// in a column (the wrap from the last stop to the first is no step), each stop taken by the part
// of it on show.
inline QStringList sekmeSirasiKusurlari(QWidget *kok)
{
    const QList<QWidget *> duraklar = sekmeDuraklari(kok);
    // What is seen of each: a row its list's view cuts at the bottom is compared by its visible part.
    const auto alan = [](QWidget *w) {
        const QRect g = ui::gorunenAlan(w);
        return QRect(w->mapToGlobal(g.topLeft()), g.size());
    };
    const auto adi = [](QWidget *w) {
        const QString ad = QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
        return ad.isEmpty() ? (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                         : w->objectName())
                            : ad;
    };
    QStringList sonuc;
    for (int k = 1; k < duraklar.size(); ++k) {
        const QRect a = alan(duraklar[k - 1]), b = alan(duraklar[k]);
        const int dikey = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) + 1;
        const int yatay = std::min(a.right(), b.right()) - std::max(a.left(), b.left()) + 1;
        const bool ayniSatir = dikey * 2 >= std::min(a.height(), b.height());
        const bool ayniSutun = yatay * 2 >= std::min(a.width(), b.width());
        if ((ayniSatir && b.right() < a.left()) || (ayniSutun && !ayniSatir && b.bottom() < a.top()))
            sonuc << QStringLiteral("sıra: ") + adi(duraklar[k - 1]) + QStringLiteral(" -> ") + adi(duraklar[k]);
    }
    return sonuc;
}

} // namespace erisim_yuruyusu
