#pragma once

// The people at the room's tables, as the table list shows them: the room entered (everyone
// seated in the list, then the user back at his table or at the best one), who came to and left
// the room, a player sitting down, changing seat or leaving a table, a spectator coming to the
// user's table, an avatar changed, the list laid out again and a table made in it. At the user's
// own table the open table follows (its seats, its people list, the chat line).
//
// Made and owned by the table-event dispatcher (TMasaOlaylari), which hands it these events
// and which it asks, through IMasaOlaylariSahibi, for the open table and to check a full table
// after a sit-down. Main thread only.

#include "tables/MasaOlayParcasi.h"

class TMasaKisileri : private TMasaOlayParcasi
{
public:
    using TMasaOlayParcasi::TMasaOlayParcasi;

    void Ol18OdayaGirildi(const QStringList &s);
    void Ol19KisiGeldi(const QStringList &s);
    void Ol20KisiAyrildi(const QStringList &s);
    void Ol43IkonDegisti(const QStringList &s);
    void Ol45YenidenDiz(const QStringList &s);
    void Ol46OyuncuAyrildi(const QStringList &s);
    void Ol48IzleyiciGeldi(const QStringList &s);
    void Ol49Oturdu(const QStringList &s);
    void Ol50YerDegistirdi(const QStringList &s);
    // A table opened or a seated player of a listed table (only while the list exists).
    void MasaOlustur(uint8_t Masano, const QString &Nick, int32_t puan, uint8_t MasadakiYeri, uint8_t ikonNo,
                     const TMasaRec &MasaOzellik, bool tekrarsirala, bool odayaGiris);
};
