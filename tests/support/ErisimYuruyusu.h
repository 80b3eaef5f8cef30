#pragma once

// A walk over a window as a screen reader walks it (through Qt's accessibility interfaces, the
// same objects the desktop's accessibility bus hands out), for the whole-program tests. It
// lists five kinds of fault among what the window reports on show:
//   "metinsiz sohbet"  a chat area (the room's and the table's text area, a messenger chat
//                       window's) whose lines cannot be read from its accessible objects;
//   "aynı ad"          two controls on show with one name (a user cannot tell them apart);
//   "adsız"            a control on show, or a Tab stop, without a name; a window, dialog or
//                       list without a name or with only a generic one ("Pencere", "Liste");
//   "dışarıda"         an object that reports itself on show while it lies outside its window or
//                       scrolled out of its view;
//   "sıra"             Tab going against the order things are seen in: from a control to one
//                       left of it in its row, or up to one above it in its column
//                       ("sıra: Gönder -> Yazı rengi").
// Each fault is one line, "<kind>: <name or path>", so a test can compare, print and tolerate
// them by name. scripts/atspi_walk.py makes the same checks over the desktop's bus.
// Test thread only (the GUI thread).

#include "messenger/YazismaAlaniDmDialogsuz.h"
#include "tests/support/SekmeSirasi.h"
#include "ui/base/Erisilebilirlik.h"
#include "ui/controls/YazismaAlani.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QHash>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

namespace erisim_yuruyusu {

constexpr int kEnFazlaNesne = 20000;
constexpr int kEnFazlaDerinlik = 64;

inline bool gosteriliyor(QAccessibleInterface *i)
{
    const QAccessible::State s = i->state();
    return !s.invisible && !s.offscreen;
}

inline bool basilir(QAccessibleInterface *i)
{
    if (QAccessibleActionInterface *a = i->actionInterface()) {
        const QStringList l = a->actionNames();
        return l.contains(QAccessibleActionInterface::pressAction())
            || l.contains(QAccessibleActionInterface::toggleAction());
    }
    return false;
}

// Whether an object is a control a person operates.
inline bool kontrolMu(QAccessibleInterface *i) { return ui::etkilesimliRolMu(i->role()) || basilir(i); }

// The lines of a chat area, or nothing when w is none.
inline std::optional<QStringList> sohbetSatirlari(QWidget *w)
{
    if (auto *a = qobject_cast<TYazismaAlani *>(w))
        return a->TumYazilariVer();
    if (auto *a = qobject_cast<UYazismaAlaniDmDialogsuz::TYazismaAlani *>(w))
        return a->TumYazilariVer();
    return std::nullopt;
}

// Every name under i (i included), on show or not: what a screen reader can read there.
inline void adlariTopla(QAccessibleInterface *i, QStringList &adlar, int derinlik, int &sayac)
{
    if (!i || !i->isValid() || derinlik > kEnFazlaDerinlik || ++sayac > kEnFazlaNesne)
        return;
    adlar << i->text(QAccessible::Name);
    for (int k = 0; k < i->childCount(); ++k)
        adlariTopla(i->child(k), adlar, derinlik + 1, sayac);
}

inline QString parcaAdi(QAccessibleInterface *i)
{
    QObject *o = i->object();
    QString p = o ? o->objectName() : QString();
    if (p.isEmpty())
        p = o ? QString::fromLatin1(o->metaObject()->className()) : ui::rolAdi(i->role());
    return p;
}

struct Durum
{
    QRect pencere;
    QHash<QString, int> kontrolAdlari;
    QStringList kusurlar;
    int sayac = 0;
};

inline void yuru(QAccessibleInterface *i, const QString &yol, int derinlik, Durum &d)
{
    if (!i || !i->isValid() || derinlik > kEnFazlaDerinlik || ++d.sayac > kEnFazlaNesne)
        return;
    if (!gosteriliyor(i))
        return; // a screen reader passes over what is not on show, and everything inside it
    const QString buYol = yol.isEmpty() ? parcaAdi(i) : yol + QLatin1Char('/') + parcaAdi(i);
    const QString ad = i->text(QAccessible::Name).trimmed();
    const QAccessible::State s = i->state();
    auto *w = qobject_cast<QWidget *>(i->object());

    // Chat areas: every line can be read from the area's objects.
    if (const std::optional<QStringList> satirlar = sohbetSatirlari(w)) {
        QStringList adlar;
        int sayac = 0;
        for (int k = 0; k < i->childCount(); ++k)
            adlariTopla(i->child(k), adlar, derinlik + 1, sayac);
        const QString okunan = adlar.join(QLatin1Char(' '));
        for (const QString &satir : *satirlar)
            if (!satir.trimmed().isEmpty() && !okunan.contains(satir)) {
                d.kusurlar << QStringLiteral("metinsiz sohbet: ") + buYol;
                break;
            }
    }

    const bool kontrol = kontrolMu(i);
    const bool sekmeDuragi = s.focusable && !s.disabled && w && (w->focusPolicy() & Qt::TabFocus);
    if ((kontrol || sekmeDuragi) && ad.isEmpty())
        d.kusurlar << QStringLiteral("adsız: ") + buYol + QStringLiteral(" (") + ui::rolAdi(i->role()) + QLatin1Char(')');
    if (kontrol && !ad.isEmpty())
        ++d.kontrolAdlari[ad];
    const QAccessible::Role rol = i->role();
    if ((rol == QAccessible::Window || rol == QAccessible::Dialog || rol == QAccessible::List)
        && (ad.isEmpty() || ad == ui::erisimMetni(ui::ErisimMetni::Pencere) || ad == ui::erisimMetni(ui::ErisimMetni::Liste)))
        d.kusurlar << QStringLiteral("adsız: ") + buYol + QStringLiteral(" (") + ui::rolAdi(rol) + QLatin1Char(')');

    // On show means inside the window and inside the views around it.
    const QRect r = i->rect();
    if ((kontrol || !ad.isEmpty()) && r.isValid() && !r.isEmpty()) {
        const bool disarida = !r.intersects(d.pencere) || (w && ui::gorunenAlan(w).isEmpty());
        if (disarida)
            d.kusurlar << QStringLiteral("dışarıda: ") + (ad.isEmpty() ? buYol : ad);
    }

    for (int k = 0; k < i->childCount() && d.sayac <= kEnFazlaNesne; ++k)
        yuru(i->child(k), buYol, derinlik + 1, d);
}

// The faults of the window kok (see the top of this file), less the tolerated ones (a tolerated
// line that ends in '*' stands for every fault that begins with what comes before it), sorted.
inline QStringList kusurlar(QWidget *kok, const QStringList &hosGorulenler = {})
{
    Durum d;
    if (!kok)
        return {};
    d.pencere = QRect(kok->window()->mapToGlobal(QPoint()), kok->window()->size());
    yuru(QAccessible::queryAccessibleInterface(kok), QString(), 0, d);
    d.kusurlar << sekmeSirasiKusurlari(kok);
    for (auto it = d.kontrolAdlari.cbegin(); it != d.kontrolAdlari.cend(); ++it)
        if (it.value() > 1)
            d.kusurlar << QStringLiteral("aynı ad: ") + it.key();
    QStringList sonuc;
    const auto hosGorulur = [&](const QString &k) {
        for (const QString &h : hosGorulenler)
            if (h == k || (h.endsWith(QLatin1Char('*')) && k.startsWith(h.chopped(1))))
                return true;
        return false;
    };
    for (const QString &k : d.kusurlar)
        if (!hosGorulur(k))
            sonuc << k;
    sonuc.removeDuplicates();
    sonuc.sort();
    return sonuc;
}

// How many controls on show in the window kok carry each name (what a screen reader finds there).
inline QHash<QString, int> gorunenKontrolAdlari(QWidget *kok)
{
    Durum d;
    if (!kok)
        return {};
    d.pencere = QRect(kok->window()->mapToGlobal(QPoint()), kok->window()->size());
    yuru(QAccessible::queryAccessibleInterface(kok), QString(), 0, d);
    return d.kontrolAdlari;
}

} // namespace erisim_yuruyusu
