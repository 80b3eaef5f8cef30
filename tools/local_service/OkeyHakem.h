#pragma once

// The game side of one table of the local service: the dealer and referee of a 101, 51, Okey
// or VAT (VirovIzud) game. It deals each hand from a seeded shuffle, keeps every seat's tiles,
// the draw pile, the discard piles and the opening area, checks every move packet a seat sends
// (its turn, one take a turn, a discard before a take refused, only tiles the seat holds) and
// answers with the packets to send: the relay to the other seats, and at the end of a hand the
// hand scores in the relayed discard and the next hand's deal (packet 22 to each seat with its
// own rack). A lay that moves its row's group moves the tiles of this turn, as the tables apply
// it. Under the Okey and VAT rules there is no opening area: a hand ends with a finish (packet
// 30: the referee checks the finisher's rack itself, meld by meld, against the tiles the seat
// holds, and the finishing points) or when the draw pile runs out; an indicator show (packet
// 32) is taken in the seat's first circuit from a seat that holds the indicator's twin. Beside
// the tiles it keeps what a computer seat's view needs: the tiles seen leaving play in the
// hand, the tiles each seat took from its left and still holds, and the 51 rules' run limit. It
// knows nothing of sockets: the table's connection code sends what it returns. Built on the
// game core (okey_core) for the shuffle and the hand scoring. Main thread of the service.

#include "okey_core/model/Tile.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace hakem {

// A packet for one seat: the code byte first.
struct Giden
{
    uint8_t seat = 0;
    std::vector<uint8_t> paket;
};

struct HakemAyarlar
{
    TOkeyOyunTur tur = OT101;
    uint64_t tohum = 1;
    int bitisleIlgili = 3; // hands of a game
    bool cezali = true;
    // Okey and VAT rules only:
    bool gostergeli = true;
    bool esli = false;
    int baslangicPuan = 20; // Okey: each badge's points at the start of a game
};

class OkeyHakem
{
public:
    explicit OkeyHakem(HakemAyarlar ayar = {});

    // Starts a game: hand 1, the starter drawn from the seed; packet 22 to every seat.
    std::vector<Giden> OyunuBaslat();
    // A move packet of a seat (the code byte first). Refused moves (nullopt) change nothing;
    // the reason is in sonHata().
    std::optional<std::vector<Giden>> Hamle(uint8_t seat, const std::vector<uint8_t> &paket);

    // The running hand as a seat that sits down again sees it (the blocks of the sit-down
    // answer behind its six skipped bytes): the seat's rack, the draw pile (the indicator
    // first), the four discard piles, the table state (score grid, the turn seat's take, the
    // opened states, this turn's laid cells, the opening area). Empty when no game runs.
    std::vector<uint8_t> oyuncuDurumu(uint8_t seat) const;
    // The same without a rack, for a watcher (the blocks of the watch answer).
    std::vector<uint8_t> izleyiciDurumu() const;
    // Sets the running hand's tiles as given (the starter, each seat's rack, the draw pile with
    // the indicator first), for the tests of single moves; a running game keeps its hand count
    // and scores.
    void ElKur(uint8_t baslayan, const std::array<std::vector<TRakamRenk>, 4> &raflar,
               const std::vector<TRakamRenk> &deste);
    // The rest of a running hand (for the tests of a position): the discard piles, the tiles
    // seen leaving play, the opening area, each seat's opening and the tiles each took from
    // its left; set after ElKur.
    struct MasaDurumu
    {
        std::array<std::vector<TRakamRenk>, 4> atilanlar;
        std::vector<TRakamRenk> gorulenler;
        std::vector<std::pair<std::pair<uint8_t, uint8_t>, TRakamRenk>> alan;
        std::array<uint8_t, 4> acti{};
        std::array<std::vector<TRakamRenk>, 4> soldanAlinanlar;
        int seriLimit = 0;
    };
    void MasaKur(const MasaDurumu &d);

    const QString &sonHata() const { return m_hata; }
    uint8_t sirakimde() const { return m_sira; }
    int kacinciEl() const { return m_el; }
    bool oyunBitti() const { return m_bitti; }
    bool cekti() const { return m_cekti; }
    // The seat has neither taken nor discarded in this hand yet (Okey and VAT: the indicator
    // may still be shown).
    bool ilkTur(uint8_t seat) const { return m_ilkTur[seat & 3]; }
    const HakemAyarlar &ayarlar() const { return m_ayar; }
    // The two seats play on one side (the same seat, or partners at a table played in pairs).
    bool esMi(uint8_t a, uint8_t b) const;
    const std::vector<TRakamRenk> &raf(uint8_t seat) const { return m_raf[seat & 3]; }
    const std::vector<TRakamRenk> &deste() const { return m_deste; } // the indicator first
    const std::vector<TRakamRenk> &atilanlar(uint8_t seat) const { return m_atilan[seat & 3]; }
    int alanTasSayisi() const;
    // The opening area as the seats laid it: (column, row) -> tile, and the cells laid in this turn.
    const std::vector<std::pair<std::pair<uint8_t, uint8_t>, TRakamRenk>> &alan() const { return m_alan; }
    const std::vector<std::pair<uint8_t, uint8_t>> &buTurAcilanlar() const { return m_buTur; }
    // The tiles seen leaving play in this hand, in order: the indicator, then every discard.
    const std::vector<TRakamRenk> &gorulenler() const { return m_gorulen; }
    // The tiles the seat took from its left that are still on its rack.
    const std::vector<TRakamRenk> &soldanAlinanlar(uint8_t seat) const { return m_soldanRafta[seat & 3]; }
    // The tile the seat on turn took from its left in this turn (kTasYok: none).
    TRakamRenk soldan() const { return m_soldan; }
    // 51: the run total the next opening must pass, as the last opening's discard carried it.
    int seriLimit() const { return m_seriLimit; }
    uint8_t acti(uint8_t seat) const { return m_acti[seat & 3]; } // 0 not opened, 1 runs, 2 pairs
    // The tile could be added to a meld laid on the area: the rule of the tables' classic
    // penalty for a discard (101 and 51).
    bool islenebilirMi(TRakamRenk v) const;
    // The score grid: each seat's score in each hand 1..kacinciEl.
    const std::vector<std::array<int32_t, 4>> &puanlar() const { return m_puan; }
    // Each seat's total: the hands played and the penalties booked in the running hand.
    std::array<int32_t, 4> toplamlar() const;
    TRakamRenk okey() const;
    TRakamRenk gosterge() const { return m_gosterge; }
    // Okey and VAT rules: the badges (Okey: from the start points down; VAT: gathered points),
    // the VAT rack penalties summed per seat, and the counts of finishes and indicator shows.
    const std::array<int32_t, 4> &skorlar() const { return m_skor; }
    const std::array<int32_t, 4> &cezalar() const { return m_kdvCeza; }
    int bitisSayisi() const { return m_bitisSayisi; }
    int gostergeSayisi() const { return m_gostergeSayisi; }
    bool okeyKurallari() const { return m_ayar.tur == OTOkey || m_ayar.tur == OTVirovIzud; }
    // The finishing points of a finisher's rack as the packet carries it (two rows of 14 cells,
    // 15 for an empty one, else number and colour), or nullopt when it does not finish; the
    // tiles read from it go to `taslar`.
    static std::optional<int> BitisPuani(TOkeyOyunTur tur, TRakamRenk okey, TRakamRenk gosterge,
                                         const uint8_t *p, size_t n, size_t &okunan, TRakamRenk bitisTasi,
                                         std::vector<TRakamRenk> &taslar);

private:
    bool hata(const QString &m);
    void eliDagit(std::vector<Giden> &out);
    void herkeseAktar(uint8_t kimden, const std::vector<uint8_t> &paket, std::vector<Giden> &out) const;
    bool raftaVar(uint8_t seat, TRakamRenk v) const;
    // The tile leaves the seat's rack (and its record of tiles taken from the left).
    void raftanCikar(uint8_t seat, TRakamRenk v);
    std::array<int32_t, 4> elPuanlari(uint8_t sonSeat, TRakamRenk sonAtilan) const;
    std::optional<std::vector<Giden>> okeyHamlesi(uint8_t seat, const std::vector<uint8_t> &paket);
    void okeyElSonu(std::vector<Giden> &out, bool oyunBitti);

    HakemAyarlar m_ayar;
    uint64_t m_rndDurum;
    std::array<std::vector<TRakamRenk>, 4> m_raf;
    std::vector<TRakamRenk> m_deste;
    TRakamRenk m_gosterge{0, 0};
    std::array<std::vector<TRakamRenk>, 4> m_atilan;
    // The opening area as the seats laid it: (column, row) -> tile.
    std::vector<std::pair<std::pair<uint8_t, uint8_t>, TRakamRenk>> m_alan;
    std::vector<std::pair<uint8_t, uint8_t>> m_buTur; // cells laid this turn
    std::array<uint8_t, 4> m_acti{};
    std::vector<TRakamRenk> m_gorulen;
    std::array<std::vector<TRakamRenk>, 4> m_soldanRafta;
    int m_seriLimit = 0;
    std::vector<std::array<int32_t, 4>> m_puan;
    std::array<int32_t, 4> m_elCeza{};
    uint8_t m_sira = 0;
    uint8_t m_baslayan = 0;
    int m_el = 0;
    bool m_cekti = false;
    TRakamRenk m_soldan = kTasYok;
    bool m_bitti = false;
    std::array<bool, 4> m_ilkTur{};
    std::array<int32_t, 4> m_skor{};
    std::array<int32_t, 4> m_kdvCeza{};
    std::array<int32_t, 4> m_elBasiSkor{};
    int m_bitisSayisi = 0;
    int m_gostergeSayisi = 0;
    QString m_hata;
};

} // namespace hakem
