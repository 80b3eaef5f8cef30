/*
 * Runs a stored callback on each resize of the watched object, then leaves the event to go on as
 * usual.
 */
#include "messenger/MsnYuzeyDialogu.h"

#include <QEvent>

#include <utility>

TMsnBoyutIzleyici::TMsnBoyutIzleyici(QObject *parent, std::function<void()> boyutDegisti)
    : QObject(parent), m_boyutDegisti(std::move(boyutDegisti))
{
}

bool TMsnBoyutIzleyici::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::Resize && m_boyutDegisti)
        m_boyutDegisti();
    return QObject::eventFilter(o, e);
}
