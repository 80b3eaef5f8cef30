#pragma once

// The shared table frame's rules as plain data (the online and the offline table both use
// them): the hand counter and the score grid of 4 seats x 11 hands, the opened marks of the
// four seats, the classic penalty, the 101 discard permission and the discard itself with its
// hand state and packet, the hand label and the take-back counter. The table frame widget
// (TfrOyunOrtak) mirrors it. Main thread only; no widget headers.

#include "okey_core/manager/AcmaAlaniModel.h"
#include "okey_core/manager/OkeyYoneticiModel.h"
#include "okey_core/model/CekilecekVeAtilanTaslarModel.h"
#include "okey_core/model/IstakaModel.h"
#include "okey_core/table/IMasaSecenekleri.h"

#include <QString>

#include <array>
#include <cstdint>

constexpr int kDiscardRetBalonMs = 2300; // refused 101 discards
constexpr int kCezaBalonMs = 5000;       // the classic penalty and the side buttons' help
constexpr int kYeniElBalonMs = 1200;     // "Yeni el dağıtılıyor" before packet 24
constexpr int kGeriToplaSiniri = 8;      // online uses of collect back / put back before removal

// What the shared frame's rules ask of the table around them: the turn and the game's state,
// the seats' nicks, the balloon, the badges and opened marks, and the removal of the player.
// Implemented by whoever runs the table (the online table frame, the offline game, the
// simulator; tests use a fake) and given to the model at construction or with setBaglam; a
// model without one answers the defaults named here and shows nothing. Main thread only.
class IOyunOrtakBaglami
{
public:
    // The seat on turn (7: nobody; the default).
    virtual uint8_t getSiraKimde() const = 0;
    // The user plays at the table and has the turn (default false).
    virtual bool oyuncuyumVeSiraBende() const = 0;
    virtual bool oyunBasladi() const = 0;                            // default false
    virtual QString nick(uint8_t seat) const = 0;                    // a seat's nick; default empty
    virtual void balon(const QString &mesaj, int ms) = 0;            // the table's alert balloon
    virtual void skorlariYaz(const std::array<int32_t, 4> &skorlar) = 0; // totals onto the badges
    virtual void isaretGoster(uint8_t seat, uint8_t durum) = 0;     // opened mark (real seat, state)
    virtual void masadanAt() = 0;                                    // remove the player (online, text 20)

protected:
    ~IOyunOrtakBaglami() = default;
};

// The rules without a table (a model just made, or one whose table let it go): nobody on
// turn, no game, no nicks, and nothing shown.
class MasasizOrtak : public IOyunOrtakBaglami
{
public:
    uint8_t getSiraKimde() const override { return 7; }
    bool oyuncuyumVeSiraBende() const override { return false; }
    bool oyunBasladi() const override { return false; }
    QString nick(uint8_t) const override { return QString(); }
    void balon(const QString &, int) override {}
    void skorlariYaz(const std::array<int32_t, 4> &) override {}
    void isaretGoster(uint8_t, uint8_t) override {}
    void masadanAt() override {}
};

// The turn seat's take in this turn as the 101 discard permission reads it: from the left
// neighbour's discards (with the tile's value) or from the draw pile.
struct AlisDurumu
{
    bool yandan = false;
    bool yerden = false;
    TRakamRenk soldan = kTasYok;
    bool cekti() const { return yandan || yerden; }
};
// The take the game manager recorded for the seat on turn.
inline AlisDurumu alisDurumuVer(const okeyyonetici::OkeyYoneticiModel &yonetici)
{
    return {yonetici.getYandanCektim(), yonetici.getYerdenCektim(), yonetici.getSoldanAlinan()};
}

// The result of the own discard under the 101 rules.
struct DiscardSonucu
{
    uint8_t actiBuTur = 0; // opened this turn: 0, 1 runs, 2 pairs
    uint8_t elDurumu = 0;  // 0 play on, 1 hand over, 2 game over
    uint8_t ceza = 0;      // 1 when the classic penalty was booked
    int seriToplam = 0;    // the run total kept for SetSeriAcmaLimit (0 none)
    TStreamPtr paket;      // packet 24 (online only)
};

class OyunOrtakModel
{
public:
    // A table that keeps its own options (the offline game sets them when a game starts; an
    // online model made this way plays with the options set on it).
    // baglam: the table around the model (outlives it, or is taken back with setBaglam(nullptr) first); none:
    // the defaults until a table sets its own.
    OyunOrtakModel(TOkeyOyunTur tur, bool onlineMi, IOyunOrtakBaglami *baglam = nullptr);
    // The online table: its options are the table's (`masa`, which outlives the model), read
    // at each use; the model keeps no copy, so what the table's events write is what the rules
    // apply.
    OyunOrtakModel(TOkeyOyunTur tur, const IMasaSecenekleri &masa, IOyunOrtakBaglami *baglam = nullptr);

    // The table around the model; null puts the model back on the defaults (logged).
    void setBaglam(IOyunOrtakBaglami *baglam);
    bool baglamVar() const { return m_baglamVar; }
    bool onlineMi() const { return m_online; }

    // --- options: the table's when the model reads a table's options, else the ones set here
    // (the setters then change nothing the rules read).
    void setBitisleIlgili(int v);              // clamped to 3, 5, 7, 9, 11
    uint8_t getBitisleIlgili() const;
    void setEsli(bool v) { m_esli = v; }
    bool getEsli() const { return m_masa ? m_masa->esli() : m_esli; }
    void setCezali(bool v) { m_cezali = v; }
    bool getCezali() const { return m_masa ? m_masa->cezali() : m_cezali; }
    // The table whose options the model reads (none: its own).
    const IMasaSecenekleri *masaSecenekleri() const { return m_masa; }
    void setDilIndis(uint8_t d) { m_dil = d; }
    uint8_t dilIndis() const { return m_dil; }

    // --- hand counter and grid
    uint8_t kacinciEl() const { return m_kacinciEl; }
    // Sets the hand counter (a relayed or restored hand); kept within 1..11.
    void setKacinciEl(int el);
    void elArttir() { setKacinciEl(m_kacinciEl + 1); }
    // Cell of a seat in a hand: 0 for a seat above 3 or a hand outside 1..11.
    int32_t herElPuan(uint8_t seat, int el) const;
    // Adds to a cell; a seat or hand outside the grid does nothing (false).
    bool herElPuanEkle(uint8_t seat, int el, int32_t puan);
    void PuanlarVeEliSifirla();
    int PuanlardaSifirOlanIlkSatiriVer() const;
    int32_t PuanToplamVer(uint8_t seat) const;
    std::array<int32_t, 4> PuanToplamlari() const;
    // The badge totals (with partners each side's sum) and writes them to the badges.
    std::array<int32_t, 4> PuanToplamlariSkorNicklereYaz();
    std::array<int32_t, 4> skorlar() const { return m_skorlar; }
    void skorlariSifirla() { m_skorlar = {}; }

    // --- opened marks
    uint8_t getSeriActiCiftActi(uint8_t seat) const { return seat < 4 ? m_acti[seat] : 0; }
    void SetSeriCiftActi(uint8_t seat, uint8_t deger);
    uint8_t getBenimSeriActiCiftActi() const;
    bool ciftAcmisBiriVarMi() const;
    bool seriAcmisBiriVarMi() const;
    void SeriCiftActilariSifirla() { m_acti = {}; }

    // --- rules
    // 0 the hand goes on; 1 the draw pile is empty or the rack holds no tile; 2 that and the
    // hand is the last one of the game.
    uint8_t elOyunBittiMi(const IstakaModel &istaka, const CekilecekVeAtilanTaslarModel &piles) const;
    // The classic penalty of the seat on turn (101; 51 under OT51) in the current hand, with
    // its balloon. A turn seat outside 0..3 books nothing.
    void KlasikCezaYendi();
    // The discard permission of the seat on turn under the 101 rules (texts 8, 15, 16, 17, 18
    // for 2300 ms, silent while dragging).
    bool CanDiscardTile101(uint8_t rakam, uint8_t renk, bool mousemove, const acma::AcmaAlaniModel &alan,
                           const okeyyonetici::OkeyYoneticiModel &yonetici, const IstakaModel &istaka);
    // The same permission as the text of its refusal (0: allowed), without a balloon: the rule
    // that holds a person holds the computer seats too (offline/OfflineOyun.cpp).
    int DiscardRefusal101(uint8_t rakam, uint8_t renk, const acma::AcmaAlaniModel &alan,
                          const okeyyonetici::OkeyYoneticiModel &yonetici, const IstakaModel &istaka) const;
    // The permission itself for a seat in opening state `acti` (0 not opened, 1 runs, 2 pairs)
    // whose take in this turn is `alis`: the rule both of the above read, and the one a computer
    // seat's trial of a move asks before it lays anything (offline/BilgisayarKarari.h).
    static int DiscardRefusal101(TRakamRenk tas, uint8_t acti, const AlisDurumu &alis,
                                 const acma::AcmaAlaniModel &alan, const IstakaModel &istaka);
    // The own discard after the tile left the rack: opening of this turn, penalty, hand state,
    // the manager's turn reset and (online) packet 24.
    DiscardSonucu DiscardTile101(const OkeyTile &tas, acma::AcmaAlaniModel &alan,
                                 okeyyonetici::OkeyYoneticiModel &yonetici, const IstakaModel &istaka,
                                 const CekilecekVeAtilanTaslarModel &piles);
    // A use of collect back or put back the left tile; true when the player was removed
    // (online, the 8th use). Offline always false.
    bool CountTakeBack();
    int geritoplaGeriBirakSay() const { return m_geriSay; }
    void geriSayiSifirla() { m_geriSay = 0; }

    // The hand label as it reads now: "2. El / 5" while the game runs, else " - / -".
    QString ElYazisi() const;
    // The text the hand label shows. It is worked out again only where the table updates the
    // label (a reset, a hand counted, a score grid read, a new hand), so once a game ended the
    // label keeps its last hand until the table resets or the next game deals.
    void ElYazisiGuncelle() { m_elYazisi = ElYazisi(); }
    const QString &gosterilenElYazisi() const { return m_elYazisi; }

private:
    void balon(const QString &m, int ms);
    uint8_t siraKimde() const { return m_b->getSiraKimde(); }

    TOkeyOyunTur m_tur;
    bool m_online;
    IOyunOrtakBaglami *m_b; // never null: the table's, or the defaults
    bool m_baglamVar = false;
    const IMasaSecenekleri *m_masa = nullptr;
    uint8_t m_bitisleIlgili = 3;
    bool m_esli = false;
    bool m_cezali = false;
    uint8_t m_dil = 1;
    uint8_t m_kacinciEl = 1;
    std::array<std::array<int32_t, 11>, 4> m_puan{};
    std::array<uint8_t, 4> m_acti{};
    std::array<int32_t, 4> m_skorlar{};
    int m_geriSay = 0;
    QString m_elYazisi = QStringLiteral(" - / -");
};
