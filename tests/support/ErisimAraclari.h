#pragma once

// Looking at a widget tree as assistive technology does, for the accessibility tests: finding an
// object by its accessible name and role, and listing the visible controls without a name or
// with a name that is only a code name.
// Test thread only (the GUI thread).

#include "ui/base/Erisilebilirlik.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QPoint>
#include <QSet>
#include <QString>
#include <QWidget>

#include <functional>
#include <string>

// The first visible object under i with this name and role (depth first, as a screen reader or an
// automation tool walks the tree); nothing past a depth of 60.
inline QAccessibleInterface *erisimdeBul(QAccessibleInterface *i, const QString &ad, QAccessible::Role rol,
                                         int derinlik = 0)
{
    if (!i || derinlik > 60 || i->state().invisible)
        return nullptr;
    if (i->role() == rol && i->text(QAccessible::Name) == ad)
        return i;
    for (int k = 0; k < i->childCount(); ++k)
        if (QAccessibleInterface *c = erisimdeBul(i->child(k), ad, rol, derinlik + 1))
            return c;
    return nullptr;
}

// The first visible object under i with this role whose description holds the text (a dialog
// is described by its message), depth first as a screen reader walks the tree.
inline QAccessibleInterface *erisimdeAciklamayla(QAccessibleInterface *i, const QString &metin, QAccessible::Role rol,
                                                 int derinlik = 0)
{
    if (!i || derinlik > 60 || i->state().invisible)
        return nullptr;
    if (i->role() == rol && i->text(QAccessible::Description).contains(metin))
        return i;
    for (int k = 0; k < i->childCount(); ++k)
        if (QAccessibleInterface *c = erisimdeAciklamayla(i->child(k), metin, rol, derinlik + 1))
            return c;
    return nullptr;
}

// The object assistive technology finds at a point of the screen (global coordinates): the
// deepest visible one whose rectangle holds it, the topmost of siblings (the last made) first.
inline QAccessibleInterface *erisimdeNoktada(QAccessibleInterface *i, QPoint nokta, int derinlik = 0)
{
    if (!i || derinlik > 60)
        return i;
    for (int k = i->childCount() - 1; k >= 0; --k) {
        QAccessibleInterface *c = i->child(k);
        if (c && c->isValid() && !c->state().invisible && c->rect().contains(nokta))
            return erisimdeNoktada(c, nokta, derinlik + 1);
    }
    return i;
}

// The unnamed visible controls under kok, one line each (path and role), for a failure message.
inline std::string adsizlar(QWidget *kok)
{
    std::string s;
    for (const ui::IsimsizKontrol &k : ui::isimsizKontroller(kok))
        s += k.yol.toStdString() + " (" + k.rol.toStdString() + ")\n";
    return s;
}

// The objects under kok whose accessible name is a code name: the object name of a widget of
// the tree ("LDurumYazi"), which a screen reader would read out as it is. One line each (the
// name and the object's role); nothing past a depth of 60 or 2000 objects.
inline std::string kodAdlari(QWidget *kok)
{
    QSet<QString> kodlar;
    for (QObject *o : kok->findChildren<QObject *>())
        if (!o->objectName().isEmpty())
            kodlar.insert(o->objectName());
    kodlar.insert(kok->objectName());
    std::string s;
    int sayac = 0;
    const std::function<void(QAccessibleInterface *, int)> yuru = [&](QAccessibleInterface *i, int derinlik) {
        if (!i || derinlik > 60 || ++sayac > 2000)
            return;
        const QString ad = i->text(QAccessible::Name);
        if (!ad.isEmpty() && kodlar.contains(ad))
            s += ad.toStdString() + " (" + ui::rolAdi(i->role()).toStdString() + ")\n";
        for (int k = 0; k < i->childCount(); ++k)
            yuru(i->child(k), derinlik + 1);
    };
    yuru(QAccessible::queryAccessibleInterface(kok), 0);
    return s;
}
