#pragma once

// Hosts a frame of the messenger panel (the search counts, a page of search results, the picture
// viewer) in a Plus surface dialog over a ground: the dialog owns the frame and passes on its
// orientation callback, and the frame places itself again (its Ortala) whenever the dialog
// changes size. Main thread.

#include "ui/plus/Ekran.h"
#include "ui/plus/frYuzeyDialogPlus.h"

#include <QPointer>
#include <QString>

#include <functional>

class QWidget;

// Calls a function whenever the object it is installed on is resized. Owned by its parent.
class TMsnBoyutIzleyici : public QObject
{
public:
    TMsnBoyutIzleyici(QObject *parent, std::function<void()> boyutDegisti);

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    std::function<void()> m_boyutDegisti;
};

// T has OrientationChanged() and Ortala(). Returns the frame, placed.
template <class T>
T *MsnYuzeyeKoy(QWidget *zemin, const QString &id, TEkran *ekran, T *cerceve, TZeminTiklamaTur tur)
{
    QPointer<T> p(cerceve);
    auto *d = new TfrYuzeyDialogPlus(zemin, id, ekran, cerceve, [p] { if (p) p->OrientationChanged(); }, tur);
    d->installEventFilter(new TMsnBoyutIzleyici(cerceve, [p] { if (p) p->Ortala(); }));
    cerceve->Ortala();
    return cerceve;
}
