#pragma once

// The tables' options: a table's property changed (the list, the user's open table and its
// properties dialog follow), the open-table dialog, and the properties dialog of the user's
// table, whose changes go to the server, the list and the open table. It keeps the properties
// dialog while it is open.
//
// Made and owned by the table-event dispatcher (TMasaOlaylari), which hands it these events and
// the options buttons of the table and the waiting view. Main thread only.

#include "tables/MasaOlayParcasi.h"

class TfrMasaOzellikleri;

class TMasaSecenekleri : private TMasaOlayParcasi
{
public:
    using TMasaOlayParcasi::TMasaOlayParcasi;

    void Ol47OzellikDegisti(const QStringList &s);
    void ShowOpenTableForm();
    // The table properties of the user's table.
    void MasaOzellikleriniGoster();
    TfrMasaOzellikleri *OzellikDialogu() const;

private:
    QPointer<TfrMasaOzellikleri> m_ozellikDialogu;
};
