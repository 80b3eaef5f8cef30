#pragma once

// The chat of the user's table: its lines (at the online table with the speaker's balloon, a
// player's at his place, the watchers' with the short nick), the table's notices, the gifts sent
// at the table (their images, the line, the sender's balloon and the price paid from the user's
// extra points) and the chat offers (the private panel's).
//
// Made and owned by the table-event dispatcher (TMasaOlaylari), which hands it these events and
// gives it the open table through IMasaOlaylariSahibi. Main thread only.

#include "tables/MasaOlayParcasi.h"

class TMasaSohbetOlaylari : private TMasaOlayParcasi
{
public:
    using TMasaOlayParcasi::TMasaOlayParcasi;

    void HandleTableChatLine(const QString &Nick, uint8_t durum, const QString &mesaj, const QString &safmesaj,
                             TAlphaColor renk, uint8_t koyu, uint8_t yatik);
    void Ol37Teklif(const QStringList &s);
    void Ol80Hediye(const QStringList &s);
    void Ol81MasaBildirimi(const QStringList &s);
};
