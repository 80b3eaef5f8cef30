#pragma once

// The game at the user's table: the new scores after a game (the points, the played and won
// counts, the win or loss notice), the user's own points, and the events only the online table
// surface handles (nothing while the waiting view is open): vote-kicks, animations, the top-left
// image, stopping the timers, the back key (also at the offline table), window close and a
// seated nick's counts.
//
// Made and owned by the table-event dispatcher (TMasaOlaylari), which hands it these events and
// gives it the open table through IMasaOlaylariSahibi. Main thread only.

#include "tables/MasaOlayParcasi.h"

class TMasaOyunAkisi : private TMasaOlayParcasi
{
public:
    using TMasaOlayParcasi::TMasaOlayParcasi;

    void HandleNewScores(uint8_t masano, const TYeniPuanlar &YP, const TKazanmaDurumlari &KD, int32_t puan,
                         const QString &kelime);
    void Ol51Puanim(const QStringList &s);
    void Ol58OylamaSorusu(const QStringList &s);
    void Ol59OylamaCevabi(const QStringList &s);
    void Ol62Animasyon(const QStringList &s);
    void Ol71GeriTusu(const QStringList &s);
    void Ol72OfflineGeriTusu(const QStringList &s);
    void Ol52SolUstResim(const QStringList &s);
    void Ol74TimerlariDurdur(const QStringList &s);
    void Ol82SayilarDegisti(const QStringList &s);
    void Ol76PencereKapat(const QStringList &s);
};
