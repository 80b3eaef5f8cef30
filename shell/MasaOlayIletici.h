#pragma once

// The part of the shell's event reader that hands the table events to the game side: the seat,
// table and watch answers (closing the dialogs they answer), the events it only forwards, and
// a player's score change (kept in the room's nick list, forwarded for the user's own table).
// Owned by the event reader (one per run). Main thread only.

#include "shell/OlayYardimcisi.h"

class TMasaOlayIletici : private TOlayYardimcisi
{
public:
    TMasaOlayIletici(TfrOyunAltYapi &frAltYapi, TOyunNo oyunNo, std::shared_ptr<TOlayDurumu> durum);

    // The text shown for a refused sit-down or watch request.
    static QString OturmaRedMetni(const QString &metin);

    // ---- Numbered events, by code
    void OlMasaIlet2(const TOlayMetinleri &m); // 45, 48, 51, 55, 62
    void OlMasaIlet1(const TOlayMetinleri &m); // 58, 59, 65, 67, 68, 69
    void Ol37Teklif(const TOlayMetinleri &m);
    void Ol46MasadanOyuncuAyrildi(const TOlayMetinleri &m);
    void Ol47MasaOzellikleri(const TOlayMetinleri &m);
    void Ol49Oturdu(const TOlayMetinleri &m);
    void Ol50YerDegistirdi(const TOlayMetinleri &m);
    void Ol53MasaYerimCevabi(const TOlayMetinleri &m);
    void Ol54MasadanAyrildim(const TOlayMetinleri &m);
    void Ol56OturmaCevabi(const TOlayMetinleri &m);
    void Ol57MasaAcildi(const TOlayMetinleri &m);
    void Ol63Davet(const TOlayMetinleri &m);
    void Ol66MasaKamerasi(const TOlayMetinleri &m);
    void Ol73HemenOynaCevabi(const TOlayMetinleri &m);
    void Ol79PuanDegisti(const TOlayMetinleri &m);
    void Ol80Hediye(const TOlayMetinleri &m);
};
