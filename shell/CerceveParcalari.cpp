/*
 * Gives a frame a one-colour background and adds coloured strips docked to its edges.
 */
#include "shell/CerceveParcalari.h"

#include <QPalette>
#include <QWidget>

namespace kabukparca {

void ZeminiBoya(QWidget *cerceve, const QColor &renk)
{
    // A plain child widget does not paint its palette's Window colour by itself; without this the
    // colour would not show.
    cerceve->setAutoFillBackground(true);
    QPalette p = cerceve->palette();
    p.setColor(QPalette::Window, renk);
    cerceve->setPalette(p);
}

ui::RectWidget *SeritEkle(QWidget *sahip, const char *ad, ui::AlphaColor renk, int yukseklik, ui::Align yer)
{
    auto *serit = new ui::RectWidget(sahip);
    serit->setObjectName(QLatin1String(ad));
    serit->setFillColor(renk);
    serit->resize(10, yukseklik);
    ui::DockLayout::place(serit, sahip, yer);
    return serit;
}

} // namespace kabukparca
