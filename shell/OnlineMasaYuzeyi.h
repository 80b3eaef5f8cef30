#pragma once

// The real program's online table surface factory for the main form: the surface on the table
// tab, talking through the session module of the shell the tab lies in, with its room-side
// hooks (invitations, table properties) going to the main form's table parts and the tables
// the rules put the user off going to the shell's list. Main thread only.

#include "protocol/SharedRecords.h"

#include <QObject>
#include <QWidget>

#include <cstdint>

namespace ui {
class Clock;
}

// None when the tab lies in no shell or the shell has no session module.
QWidget *OnlineMasaYuzeyiOlustur(QObject *AOwner, QWidget *zemin, const TMasaRec &MasaOzellik, uint8_t Masano,
                                 uint8_t Oyunbasladi, uint8_t SiraKimde, float skorNickBoyutCarpan);
// The same with the surface's timers on a given clock (none: the system's clock).
QWidget *OnlineMasaYuzeyiSaatleOlustur(ui::Clock *saat, QObject *AOwner, QWidget *zemin, const TMasaRec &MasaOzellik,
                                       uint8_t Masano, uint8_t Oyunbasladi, uint8_t SiraKimde,
                                       float skorNickBoyutCarpan);
