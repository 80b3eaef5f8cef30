#pragma once

// The online table's packet logic as plain data (TfrOnline mirrors it): every game packet the
// server relays to the table and every timed local step the table schedules for itself arrive
// here one at a time (through the facade's per-table task queue) and are applied to the
// table's models (MasaModeli: piles, own rack, opening area, game manager) and the shared
// frame's rules (OyunOrtakModel: hand counter, score grid, opened marks).
//
// Every packet is untrusted: it is read whole first (the bounds-checked readers of
// MovePackets.h) and then checked against the table before anything changes. A relayed move
// while nobody or the own seat has the turn, a take after the turn seat already drew, a
// discard before it drew, a tile of which both copies are already in sight (so the seat cannot
// hold it), a tile count a seat cannot have, a laid tile on an occupied cell or a group move
// that would overwrite a tile, a put-back of a tile that was not taken: each is refused with a
// log line and the table stays as it was. Under the Okey and VAT rules the discard carries
// only the tile (VAT: and the rack penalty), and the indicator show (32) and the finish (30)
// of the turn seat change the badges; a finish or a discard that empties the pile ends the
// hand, and a VAT game ends after the table's hands (no packet says so). Main thread only; no widget headers.

#include "okey_core/model/MovePackets.h"
#include "okey_core/table/MasaModeli.h"
#include "okey_core/table/OyunOrtakModel.h"

#include <QString>

#include <array>
#include <cstdint>

// Local step codes (never sent).
namespace OnlineAdim {
constexpr uint8_t kCekilenTasiTasi = 1;  // move the lifted pile tile over the taker's small rack
constexpr uint8_t kCekilenTasiSil = 2;   // remove it from the draw pile
constexpr uint8_t kSolTasiTasi = 3;      // move the left discard over the taker's small rack
constexpr uint8_t kSolTasiSil = 4;       // remove it from the discard pile
constexpr uint8_t kBekle = 5;            // a pause
constexpr uint8_t kSifirla = 6;          // reset the table when no game has started
constexpr int kTasimaMs = 700;
constexpr int kBekleMs = 250;
constexpr int kSifirlaMs = 8000;         // the reset timer after a game ended
} // namespace OnlineAdim

// What the table's view does with another seat's take, as the packets and the timed steps call
// for it (the online frame implements it over its piles' widgets): the draw pile's top tile lifted
// a little (a draw, 23 and 27) or the turn seat's left discard lowered a little (a take from the
// left, 25 and 28), then that tile moved over the seat's small rack (tur 1: the pile tile, 2: the
// left discard; steps 1 and 3). The model removes the tile from its pile itself (steps 2 and 4).
class IOnlineTasAnimasyonu
{
public:
    virtual void CekilecekTasinXYsiniBirazYukariAl() = 0;
    virtual void SolundakiAtilanTasinXYsiniBirazAsagiAl(uint8_t seat) = 0;
    virtual void TasiKucukIstakaninUstuneKonumlandir(uint8_t tur, uint8_t seat) = 0;

protected:
    ~IOnlineTasAnimasyonu() = default;
};

// What the online table's packet logic asks of the table around it (the online frame
// implements it over the game facade and its own timers; tests use a fake): the turn seat, the
// own seat and the game's state held by the facade, the table's task queue for the local steps,
// and what the view shows at the end of a hand. Main thread only.
class IOnlineMasaBaglami
{
public:
    // The facade's turn seat (7: nobody).
    virtual uint8_t getSiraKimde() const = 0;
    // A new hand's starter takes the turn.
    virtual void setSiraKimde(uint8_t gercekYerNo) = 0;
    // The facade passes the turn to the next seat.
    virtual void sirayiGecir() = 0;
    // The own real seat.
    virtual uint8_t benimYerim() const = 0;
    // The user sits at the table as a player (not as a watcher).
    virtual bool oyuncuMuyum() const = 0;
    virtual bool oyunBasladi() const = 0;
    virtual void setOyunBasladi() = 0;
    virtual void setOyunBitti() = 0;
    // A timed local step (its code, played ms after it reaches the queue's head) and an untimed one.
    virtual void sureliGorevEkle(uint8_t adim, int ms) = 0;
    virtual void gorevEkle(uint8_t adim) = 0;
    // Starts (8000 ms) or stops the timer that resets a finished game (ResetTimerTick).
    virtual void resetTimer(bool ac) = 0;
    // Holds what follows a hand's end for ms while the hand's result stays on the table.
    virtual void elSonucuGoster(int ms) = 0;
    // Shows or hides the side buttons.
    virtual void yanButonlar(bool goster) = 0;
    // Points the piles' target frames at the seat on turn: at a deal (the starter), after a
    // player's snapshot and whenever the turn passes. Only the user's own turn lights a frame
    // (the draw targets, or his discard area once he drew); any other seat's turn puts them out.
    virtual void hedefIsikAyarla(uint8_t sirakimde) = 0;
    // The table's alert balloon (text, ms).
    virtual void balon(const QString &mesaj, int ms) = 0;
    // The table's models changed.
    virtual void degisti() = 0;
    // The table was reset (the last hand's or game's tiles gone; with skorlariSifirla the
    // scores too): the view clears what it shows of the last hand beside the models.
    virtual void sifirlandi(bool skorlariSifirla) = 0;
    virtual void yeniEliBekliyorumSureBariniDurdur() = 0;

protected:
    ~IOnlineMasaBaglami() = default;
};

class OnlineMasaModeli : private IEkranYeriCevirici
{
public:
    // animasyon: the view's moves of another seat's take; baglam: the table around the model.
    // Both outlive the model. The model places the seats' discard piles on the screen around
    // the own seat (the piles' converter) while it lives.
    OnlineMasaModeli(MasaModeli &masa, OyunOrtakModel &ortak, IOnlineTasAnimasyonu &animasyon,
                     IOnlineMasaBaglami &baglam);
    ~OnlineMasaModeli();
    OnlineMasaModeli(const OnlineMasaModeli &) = delete;
    OnlineMasaModeli &operator=(const OnlineMasaModeli &) = delete;

    // The table's packet procedure. oyunpaketi: a server packet (stream behind the code, or
    // behind the dispatcher's own fields for 7, 10 and 13); otherwise a local step (no
    // stream). True when the packet or step was applied; false when it was refused or ignored
    // (the table is then unchanged).
    bool PaketIsleProc(bool oyunpaketi, uint8_t baslik, TMemoryStream *stream);

    void OnlineSirayiGecir();
    void ResetTable(bool skorlariSifirla);
    void ResetTimerTick();
    bool resetTimerAcik() const { return m_resetTimer; }

    // A score written to a seat's badge from the table (a server's score line): refused for a
    // seat that does not exist.
    bool SkorYaz(uint8_t seat, int32_t skor);

    // What the table knows of the other seats: the tiles each holds (-1: not known, after a
    // snapshot), whether the turn seat drew this turn and the tile it took from the left.
    int elTasSayisi(uint8_t seat) const { return seat < 4 ? m_elTas[seat] : -1; }
    bool siradakiCekti() const { return m_siradakiCekti; }
    int reddedilen() const { return m_red; }
    // Okey and VAT rules: the relayed rack penalties of each seat's discards (VAT), and the
    // indicator shows and finishes applied.
    const std::array<int32_t, 4> &kdvCezalar() const { return m_kdvCeza; }
    int gostergeSayisi() const { return m_gostergeSayisi; }
    int bitisSayisi() const { return m_bitisSayisi; }

private:
    // IEkranYeriCevirici: the left neighbour (who plays before) on the left, the next seat on
    // the right, the partner's place on top; a watcher's table is seen from seat 0, as his
    // surface places the badges.
    uint8_t GercekYeriEkranaCevir(uint8_t gercekYer) const override;
    bool red(const char *neden, uint8_t baslik);
    uint8_t sira() const { return m_b.getSiraKimde(); }
    uint8_t benim() const { return m_b.benimYerim(); }
    bool oyuncu() const { return m_b.oyuncuMuyum(); }
    bool basladi() const { return m_b.oyunBasladi(); }
    void degisti() { m_b.degisti(); }
    // The relayed move of the turn seat: a seat 0..3 other than the own one (the own moves are
    // applied when they are made).
    bool digerSiraMi() const;
    // Copies of a raw value in sight: own rack, piles, discards, opening area.
    int gorunenKopya(TRakamRenk v) const;
    bool tutabilirMi(TRakamRenk v) const;
    bool durumBlokUygunMu(const OkeyPaket::MasaDurumBlok &d) const;
    int desteTasSayisiVer() const;

    void tumTaslariTemizle();
    void ReadDrawPile(const OkeyPaket::CekilecekBlok &b);
    void ReadDiscardPiles(const OkeyPaket::AtilanlarBlok &b);
    void ReadOwnRack(const OkeyPaket::IstakaBlok &b);
    void ReadTableState(const OkeyPaket::MasaDurumBlok &d);
    void ReadScoreGrid(const std::vector<std::array<int32_t, 4>> &g);
    bool snapshot(uint8_t baslik, TMemoryStream &s);
    bool yeniEl(uint8_t baslik, TMemoryStream &s);
    bool cekti();
    bool soldanAldi();
    bool yanaAtti(TMemoryStream &s);
    bool geriTopla(TMemoryStream &s);
    bool solaGeriKoy(TMemoryStream &s);
    bool birTasGeriAl();
    bool yerOkeyi(TMemoryStream &s);
    bool acmaAlaninaKoy(TMemoryStream &s);
    bool yerelAdim(uint8_t adim);
    bool okeyKurallari() const;
    bool okeyYanaAtti(TMemoryStream &s);
    bool gostergeGosterdi(TMemoryStream &s);
    bool bitti(TMemoryStream &s);
    // The end of a hand under the Okey and VAT rules (a finish, or the pile ran out): the game
    // ends (Okey: a badge at 0; VAT: after the table's hands) or the hand count goes on.
    void okeyElSonu(bool oyunBitti);

    MasaModeli &m_masa;
    OyunOrtakModel &m_ortak;
    IOnlineTasAnimasyonu &m_animasyon;
    IOnlineMasaBaglami &m_b;
    std::array<int, 4> m_elTas{-1, -1, -1, -1};
    bool m_siradakiCekti = false;
    TRakamRenk m_siradakiSoldan = kTasYok;
    bool m_resetTimer = false;
    int m_red = 0;
    std::array<int32_t, 4> m_kdvCeza{};
    int m_gostergeSayisi = 0;
    int m_bitisSayisi = 0;
};
