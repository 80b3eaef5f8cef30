#pragma once

// The table invitations: an invitation coming to the user (shown, or refused at once while he
// is busy), the answers to his own (accepted: he goes to the table; refused: a chat line), and
// the list of whom he may invite to his table.
//
// Made and owned by the table-event dispatcher (TMasaOlaylari), which hands it these events and
// the invite buttons of the table and the waiting view. Main thread only.

#include "tables/MasaOlayParcasi.h"

class TMasaDavetleri : private TMasaOlayParcasi
{
public:
    using TMasaOlayParcasi::TMasaOlayParcasi;

    void Ol63Davet(const QStringList &s);
    void Ol64DavetKabul(const QStringList &s);
    void Ol65DavetRed(const QStringList &s);
    // The invitation list of the user's table.
    void DavetListesiniGoster();
};
