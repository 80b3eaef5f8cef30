#pragma once

// The messenger's own icons, painted in code under the names the messenger asks for: the group
// arrows ("msnasagi", "msnsaga", "msnasagi2", "msnsaga2"), the menu, star, close, send and
// colour icons ("msnmenu", "msnyildiz", "msnkapat", "msngonder", "msncolor_p"), the five state
// icons ("msnonline", "msnoffline", "msnout", "msnbusy", "msnnomsg") and the radio and check
// boxes ("rb0", "rb1", "cb0", "cb1"). An unknown name gives an empty picture. Main thread.

#include <QImage>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace MsnIkonlari {

// Every name the messenger uses.
QStringList Adlar();
// The icon at size x size pixels; empty for an unknown name or a size below 1.
QImage Ikon(const QString &ad, int boyut);
// The icon of a contact state 1 to 5 (empty otherwise).
QString DurumIkonAdi(uint8_t durum);

} // namespace MsnIkonlari
