/*
 * A frame that stays centred on whatever surface hosts it. It starts without a parent; yuzeyeKoy
 * wraps it in a modal surface dialog, and from then on each resize of the parent centres it again
 * from the stored wanted size.
 */
#include "ui/plus/PlusOrtaliCerceve.h"

#include "common/Rounding.h"
#include "ui/dialogs/DialogKlavyesi.h"
#include "ui/plus/Ekran.h"
#include "ui/plus/frYuzeyDialogPlus.h"
#include "ui/plus/PlusDialogParcalari.h"

#include <QEvent>
#include <QKeyEvent>

TPlusOrtaliCerceve::TPlusOrtaliCerceve(TEkran *ekran_, const QString &dlgID_)
    : QWidget(nullptr), ekran(ekran_), dlgID(dlgID_), X(ekran_ ? ekran_->getDikeyXCarpan() : 1)
{
}

void TPlusOrtaliCerceve::istenenBoyut(double w, double h)
{
    m_w = w;
    m_h = h;
    resize(RoundToInt(w), RoundToInt(h));
    ortala();
}

void TPlusOrtaliCerceve::ortala()
{
    QWidget *p = parentWidget();
    if (!p)
        return;
    // Centred, and never larger than the surface (the design sizes are taller than a
    // landscape window).
    const int w = std::min(RoundToInt(m_w), p->width());
    // Only the applied size is clamped; m_w and m_h keep the wanted one, so the frame grows back
    // when the surface does.
    const int h = std::min(RoundToInt(m_h), p->height());
    setGeometry((p->width() - w) / 2, (p->height() - h) / 2, w, h);
}

void TPlusOrtaliCerceve::yuzeyeKoy(QWidget *anaFormZemin)
{
    // The pointer is not kept: the dialog registers under dlgID, and the registry frees it
    // together with this frame.
    new TfrYuzeyDialogPlus(anaFormZemin, dlgID, ekran, this, nullptr, ztZeminTiklanamaz);
    // The parent is read only now, since the frame had none before being hosted.
    if (QWidget *p = parentWidget())
        p->installEventFilter(this);
    ortala();
}

void TPlusOrtaliCerceve::kapat()
{
    if (ekran)
        ekran->YuzeyDialogPlusKapat(this);
}

bool TPlusOrtaliCerceve::IptalTusu() { return ui::iptalTusunaBas(this); }

void TPlusOrtaliCerceve::keyPressEvent(QKeyEvent *e)
{
    // An Escape that IptalTusu does not handle goes on to the base class.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier && IptalTusu()) {
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

bool TPlusOrtaliCerceve::eventFilter(QObject *o, QEvent *e)
{
    if (o == parentWidget() && e->type() == QEvent::Resize)
        ortala();
    return QWidget::eventFilter(o, e);
}
