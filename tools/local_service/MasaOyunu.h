#pragma once

// The running game of one table of the local service (101, 51, Okey or VAT): the referee
// (OkeyHakem) plus the computer seats that fill the seats nobody took when the owner started
// the game, and the seats whose player left or dropped. A computer seat plays the offline
// game's computer player (offline::BilgisayarKarari): under 101 and 51 its view of the table
// (its rack, the piles, the tiles seen leaving play, the opening area, every seat's opening) is
// played by the offline game's own turn (BilgisayarTuruOyna): the take from the left or the
// pile, the opening with runs, the floor okey, adding to laid melds, laying pairs and the
// discard, each lay as the packet a client sends; under the Okey and VAT rules it shows the
// indicator in its first circuit, takes from the left as the variant game's seats do and
// finishes as soon as its rack allows it. Every move goes through the referee like a
// client's, so every check and relay is the referee's. It returns the packets to send; the
// game server delivers them to the seats that have a client and to the table's watchers. Main
// thread of the service.

#include "okey_core/offline/BilgisayarKarari.h"
#include "tools/local_service/OkeyHakem.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace localsvc {

class MasaOyunu
{
public:
    // bilgisayar[i]: seat i is played by the computer.
    MasaOyunu(hakem::HakemAyarlar ayar, std::array<bool, 4> bilgisayar);
    // A game on a referee as it stands (a hand set up by the tests of a position), each
    // computer seat's rack laid out as given (cells of the running hand).
    MasaOyunu(hakem::OkeyHakem hakem, std::array<bool, 4> bilgisayar,
              const std::array<std::vector<offline::AlanTasi>, 4> &rafDuzeni);

    // Deals the first hand.
    std::vector<hakem::Giden> baslat() { return m_hakem.OyunuBaslat(); }
    // A client seat's move packet (code byte first); nullopt when the referee refuses it.
    std::optional<std::vector<hakem::Giden>> hamle(uint8_t seat, const std::vector<uint8_t> &paket);
    // The computer's whole turn when a computer seat is to move (empty otherwise).
    std::vector<hakem::Giden> bilgisayarOyna();
    bool bilgisayarSirada() const;
    bool bilgisayarMi(uint8_t seat) const { return m_bilgisayar[seat & 3]; }
    // A seat whose player left or dropped is played by the computer until he sits down again.
    void setBilgisayar(uint8_t seat, bool bilgisayar) { m_bilgisayar[seat & 3] = bilgisayar; }
    // The packets a table's watchers get for a batch of the game's packets: what a seat other
    // than the mover saw, the deal without any rack (packet 26 instead of 22).
    static std::vector<std::vector<uint8_t>> izleyiciPaketleri(const std::vector<hakem::Giden> &out, uint8_t hamleYapan);
    const hakem::OkeyHakem &hakem() const { return m_hakem; }

    // What a finished game gives each seat's record: the change of its points and whether it
    // won. The seats (each alone, or the two sides of a table played in pairs) are ranked by
    // their game result: under 101 and 51 the lowest total, under the Okey and VAT rules the
    // most points. Alone, the best gains kKazananPuani and the second best kIkinciPuani (both
    // won; equal results share the better place), the others lose kKaybedenPuani; in pairs the
    // better side gains kKazananPuani and the other loses kKaybedenPuani (equal sides both
    // lose). At a table without points nobody's points change. Nothing before the game's end.
    struct Sonuc
    {
        std::array<int32_t, 4> fark{};
        std::array<bool, 4> kazandi{};
    };
    std::optional<Sonuc> sonuc(bool puanli) const;
    static constexpr int32_t kKazananPuani = 9;
    static constexpr int32_t kIkinciPuani = 6;
    static constexpr int32_t kKaybedenPuani = 5;

    // Moves one game accepts at most: a table that runs away is ended.
    static constexpr int kEnFazlaHamle = 20000;

private:
    offline::BilgisayarGorusu gorus(uint8_t seat) const;
    // A computer seat's turn under the Okey and VAT rules: the indicator show in its first
    // circuit, the take (the left tile or the pile), a finish when the rack allows it, else
    // the discard (VAT: with the rack's penalty). `hamle` sends one move through the referee.
    template <typename Hamle>
    void okeyTuru(uint8_t seat, Hamle &hamle);

    hakem::OkeyHakem m_hakem;
    std::array<bool, 4> m_bilgisayar;
    // Each computer seat's rack as its last turn in the hand left it (the hand, the cells).
    std::array<std::pair<int, std::vector<offline::AlanTasi>>, 4> m_rafDuzeni;
    TOkeyOyunTur m_tur;
    int m_hamle = 0;
};

// The move codes a seated client sends to its table's game.
bool MasaOyunuHamleKoduMu(uint8_t kod);

} // namespace localsvc
