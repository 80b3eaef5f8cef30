#pragma once

// The offline 101 game as plain data: the human at seat 0 against three computer seats, on the
// shared table frame's rules (okey_core/table/OyunOrtakModel.h). It drives the table's models
// (MasaModeli: the piles, four racks (seat 0's is the game manager's own rack), the opening
// area, the game manager's state) and adds the move timer, the random starter, the hand
// and game end with the offline scoring, and the computer player.
//
// The computer player is a state machine on the main thread: every step of a turn runs as a
// call from the injected clock after the step's pause (ComputerStepDelays), so nothing is
// written from a second thread, and a reset or the end of the game abandons a turn at its next
// step. The clock and the random streams are injected; the simulator plays whole games at zero
// delay on a virtual clock. A computer seat of another table (the local service's) plays its
// turn through the same steps on its view laid into the game's own models (gorusleOyna).

#include "okey_core/manager/AcmaAlaniModel.h"
#include "okey_core/offline/BilgisayarKarari.h"
#include "okey_core/manager/OkeyYoneticiModel.h"
#include "okey_core/model/CekilecekVeAtilanTaslarModel.h"
#include "okey_core/model/IstakaModel.h"
#include "okey_core/offline/OfflineSaat.h"
#include "okey_core/offline/OfflineScoring.h"
#include "okey_core/table/MasaModeli.h"
#include "okey_core/table/OyunOrtakModel.h"

#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace offline {

// Pauses of the computer player and the offline table, index 1..11 (index 0 unused).
inline constexpr std::array<int, 12> kComputerStepDelays = {0, 1000, 900, 560, 550, 1500, 900, 900, 1000, 300, 500, 300};
constexpr int kHamleTimerMs = 100; // the move timer's usual interval
constexpr int kPollMs = 100;       // the computer player looks at its move flag this often
constexpr int kBilgisayarRafHucre = 20; // cells per row of a computer seat's rack (reference layout)

enum class Animasyon : uint8_t { Sevin = 1, Alkisla = 2, Uzul = 3 };

struct OfflineAyarlar
{
    // The variant: 101 (the table), or 51 (the simulator and the tests; the same game with the
    // 51 counts, limits and penalty). A table frame's models decide it when given.
    TOkeyOyunTur tur = OT101;
    int bitisleIlgili = 3;      // hands of a game (clamped to 3, 5, 7, 9, 11)
    bool esli = false;          // partners 0+1 against 2+3
    bool cezali = false;        // the classic penalty
    // The seed of the deal and the computer's draws. None (the table): every game draws a fresh
    // seed from the system's random source. Given (simulator, tests): the games replay.
    std::optional<uint64_t> tohum;
    // Multiplier of every pause (1 the table's pauses, 0 the simulator).
    int gecikmeCarpani = 1;
    int hamleTimerMs = kHamleTimerMs;
    int pollMs = kPollMs;
    bool seat0Bilgisayar = false; // seat 0 played by the computer (simulator)
    // An opening a computer seat laid that the rules refuse is collected back before its
    // discard (without the collect-back penalty) instead of being left on the table.
    bool acmaDogrula = true;
    int rafHucre = kBilgisayarRafHucre;
    uint8_t dilIndis = 1;
};

// What a hand end leaves, for the log and the simulator's checks.
struct ElSonuKaydi
{
    int el = 0;
    uint8_t sonSeat = 0;
    bool sonAtilanOkey = false;
    TRakamRenk okey;
    std::array<std::vector<TRakamRenk>, 4> raflar;
    std::array<uint8_t, 4> acti{};
    std::array<int32_t, 4> skor{};
    int cekilecekKalan = 0;
    int turSayisi = 0;
};

// What the offline game tells whoever shows or watches it: the table frame (okey/table/
// frOffline.h) shows it, the simulator checks it, the tests record it. Owned by okey_core;
// called synchronously from the game's steps on the main thread; the implementer outlives the
// game (or hands it another one first, OfflineOyun::setOlaylar).
class IOfflineOlaylar
{
public:
    // The table's alert balloon (text, ms).
    virtual void balon(const QString &metin, int ms) = 0;
    // A seat's reaction (cheer, applause, sorrow).
    virtual void animasyon(Animasyon tur, uint8_t seat) = 0;
    // The seat's badge lights up (a seat above 3: none lit).
    virtual void skorNickIsiklandir(uint8_t seat) = 0;
    // The four seats' scores.
    virtual void skorlar(const std::array<int32_t, 4> &skor) = 0;
    // The opened mark of a seat (its opened state).
    virtual void isaret(uint8_t seat, uint8_t durum) = 0;
    // After every step of the table.
    virtual void adim() = 0;
    // A seat took a tile (soldan: the left neighbour's discard, else the draw pile).
    virtual void aldi(uint8_t seat, const OkeyTile &tas, bool soldan) = 0;
    // A seat discarded a tile.
    virtual void atti(uint8_t seat, const OkeyTile &tas) = 0;
    virtual void elBitti(const ElSonuKaydi &kayit) = 0;
    virtual void oyunBitti(const GameResult &sonuc) = 0;
    // The table's models changed: the view repaints (after `adim`).
    virtual void degisti() = 0;
    // The side buttons are shown (seat 0's turn) or hidden.
    virtual void yanButonlar(bool goster) = 0;
    // A computer seat's draw as the table shows it: 1 the tile is lifted, 2 it is moved over
    // the seat's small rack (the take itself follows with `aldi`).
    virtual void cekiyor(uint8_t seat, okeyyonetici::TasKaynak kaynak, int asama) = 0;
    // The table is about to be reset (true: with the scores, for a new game).
    virtual void sifirlaniyor(bool skorlarla) = 0;
    // A computer seat has discarded: the own rack's tiles that can be added to laid melds are
    // marked again (the table does it on its own rack and its widgets).
    virtual void islerTaslariGoster() = 0;

protected:
    ~IOfflineOlaylar() = default;
};

// Without a table frame the game is its own opening area's table (acma::IAcmaAlaniBaglam).
class OfflineOyun : private acma::IAcmaAlaniBaglam
{
public:
    // olaylar: who shows or watches the game (it outlives the game).
    // masa: the table's models (the table frame's; they must outlive the game). The game then
    // installs none of its hooks on the opening area and the game manager, and leaves the own
    // rack's layout alone: the frame that owns them routes their questions to this game
    // (hamleYapabilirmiyim, yanaAtabilirmiyim, ortak(), cezaliMi). None: the game makes and
    // wires its own (the simulator and the rule tests).
    OfflineOyun(OfflineSaat &saat, IOfflineOlaylar &olaylar, OfflineAyarlar ayar = {}, MasaModeli *masa = nullptr);
    ~OfflineOyun();
    OfflineOyun(const OfflineOyun &) = delete;
    OfflineOyun &operator=(const OfflineOyun &) = delete;

    // --- models
    CekilecekVeAtilanTaslarModel &piles() { return m_piles; }
    IstakaModel &raf(uint8_t seat) { return *m_raf[seat & 3]; }
    acma::AcmaAlaniModel &alan() { return *m_alan; }
    okeyyonetici::OkeyYoneticiModel &yonetici() { return *m_yonetici; }
    OyunOrtakModel &ortak() { return m_ortak; }
    IOfflineOlaylar &olaylar() { return *m_olay; }
    // Another one is told from now on (it outlives the game or is replaced first), e.g. a
    // recorder that passes everything on to the frame.
    void setOlaylar(IOfflineOlaylar &olaylar) { m_olay = &olaylar; }
    // The seed drawn for the running game (the given one when the games replay).
    uint64_t sonTohum() const { return m_sonTohum; }

    // --- state
    uint8_t sirakimde() const { return m_sirakimde; }
    uint8_t eleKimBaslamisti() const { return m_eleKimBaslamisti; }
    bool oyunBasladi() const { return m_basladi; }
    bool oyunBitti() const { return m_bitti; }
    bool bilgisayarSirada() const { return bilgisayarMi(m_sirakimde); }
    bool insanSirada() const { return m_sirakimde == 0 && !m_ayar.seat0Bilgisayar; }
    bool bilgisayarMi(uint8_t seat) const { return seat >= 1 && seat <= 3 ? true : (seat == 0 && m_ayar.seat0Bilgisayar); }
    bool turSuruyor() const { return m_turAktif; }
    int eldekiTurSayisi() const { return m_turSayisi; }
    // Fixes applied (see OfflineAyarlar::acmaDogrula) and turns that found nothing to discard.
    int gecersizAcmaGeriToplandi() const { return m_gecersizAcma; }
    int atacakTasYok() const { return m_atacakYok; }
    // Computer discards that the discard permission refuses a person for a reason other than
    // laid tiles the rules refuse (those are collected back first).
    int kuralDisiAtis() const { return m_kuralDisiAtis; }

    // --- the table
    void StartOfflineGame();
    void sirayiGecir();
    void ElOyunBittiProc(uint8_t deger);

    // The table options of the next game (the hand count clamped to 3, 5, 7, 9, 11).
    void secenekleriAyarla(int bitisleIlgili, bool esli, bool cezali);

    // --- the rules the table frame asks for the human (seat 0)
    // The human may move: the game runs and it is his turn.
    bool hamleYapabilirmiyim() const;
    // The 101 discard permission of the seat on turn (the refusal's balloon when not dragging).
    bool yanaAtabilirmiyim(uint8_t rakam, uint8_t renk, bool mousemove);
    // The classic penalty applies (off while a refused computer opening is collected back).
    bool cezaliMi() const override { return m_ayar.cezali && !m_sessizTopla; }

    // --- the human's moves (seat 0). False when refused (nothing changed).
    bool insanCek(okeyyonetici::TasKaynak kaynak);
    bool insanAt(TileId id, bool mousemove = false);
    // The rest of the human's discard once the tile lies on his discard pile: the opening of
    // this turn, the penalty, the hand state, then the hand end or the turn passing. kaydet:
    // the tile still has to be recorded as out of play and as seat 0's discard.
    void insanAtisiniBitir(const OkeyTile &atilan, bool kaydet);

    // The move flag of the computer player (raised by the move timer).
    void setHamleYap();

    // The turn of a seat at a table this game does not hold (a computer seat of the local
    // service): the seat's view is laid into this game's own models (the table is reset
    // first) and its turn begins, the same steps as the offline table's computer seats take;
    // the caller runs the clock until turSuruyor() is false. While it runs the opening area is
    // online: its moves go into `kayit` as packets, with the turn's take, discard, opening and
    // penalty (`kayit` outlives the turn). False (nothing begun) for a game on a table frame's
    // models or a view that is no table.
    bool gorusleOyna(const BilgisayarGorusu &g, BilgisayarTuru &kayit);

private:
    void ResetOfflineTable(bool skorlariSifirla);
    void DealOfflineHand();
    void PassTurnToNextSeat();
    void StartNextOfflineHand();
    void HamleYapsinTimerTimer();
    void ScoreOfflineHandEnd101();
    void hamleTimerAc(int ms);
    void hamleTimerKapat() { ++m_timerNesil; }
    void skorNick(uint8_t seat);
    void balon(const QString &m, int ms) override;
    // acma::IAcmaAlaniBaglam (the own models only)
    uint8_t seriCiftActi() const override;
    bool ciftAcmisBiriVarMi() const override;
    bool oyuncuyumVeSiraBende() const override { return insanSirada(); }
    bool cektimMi() const override;
    TRakamRenk soldanAlinan() const override;
    // Online only while a seat's turn on its view is recorded.
    bool onlineMi() const override { return m_kayit != nullptr; }
    void klasikCezaYedi() override;
    void paketGonder(TStreamPtr paket) override;
    void kacActiBalonu(const QString &m, int ms) override { balon(m, ms); }
    void okeyIsleSor() override;
    void anim(Animasyon a, uint8_t seat);
    void bildir();
    int gecikme(int indis) const;
    bool rnd(int n, int esit); // a random number below n equals esit
    int rndAlti(int n);

    // --- computer player
    void pollPlanla();
    void poll();
    // The next step of the turn after pause `gecikmeIndis` (or `ms`); dropped when the turn was
    // abandoned (a new game) or the table is gone.
    void sonraki(int gecikmeIndis, void (OfflineOyun::*adim)());
    void sonrakiMs(int ms, void (OfflineOyun::*adim)());
    void turBitir();
    void dizRaf(std::vector<OkeyTile> &artanlar);
    void b1Basla();
    void b2Cek();
    void b2Tasi();
    void b2SolAl();
    void b2YerdenCek();
    void b3Diz();
    void b5SeriSonrasi();
    void b6Okey();
    void b6OkeySonrasi();
    void b6Isle();
    void b6IsleSonrasi();
    void b6Cift();
    void b7Sec();
    void b7SecDiz();
    // The seat on turn makes the move `hamle` on its rack and the opening area only when its
    // trial (AtisIzniKalir) leaves it a discard the permission allows a person; the move's
    // result, false when it was not made.
    bool izinliyseYap(const AlanHamlesi &hamle);
    // The value the discard permission refuses the seat on turn (its tile taken from the left
    // with no second copy on the rack), else none; the permission's text for the chosen discard.
    TRakamRenk yasakAtis() const;
    int atisRetMetni() const;
    void b8Acildi();
    void b8At();
    void b8Son();

    OfflineSaat &m_saat;
    OfflineAyarlar m_ayar;
    IOfflineOlaylar *m_olay; // never null
    std::shared_ptr<int> m_canli;
    okeyyonetici::OkeyRandom m_dagitRnd;
    okeyyonetici::OkeyRandom m_rnd;
    uint64_t m_sonTohum = 0;
    std::unique_ptr<MasaModeli> m_kendiMasa; // without a table frame
    MasaModeli &m_masa;
    // Short names for the table's models.
    CekilecekVeAtilanTaslarModel &m_piles;
    std::array<IstakaModel *, 4> m_raf{};
    // The table around the shared frame's rules and, without a table frame, around the game
    // manager: this game's turn, state, balloon, badges and permissions (OfflineOyun.cpp).
    class OrtakBaglami;
    class YoneticiBaglami;
    std::unique_ptr<OrtakBaglami> m_ortakBaglami;
    std::unique_ptr<YoneticiBaglami> m_yoneticiBaglami;
    OyunOrtakModel m_ortak;
    acma::AcmaAlaniModel *m_alan = nullptr;
    okeyyonetici::OkeyYoneticiModel *m_yonetici = nullptr;

    uint8_t m_sirakimde = 0;
    uint8_t m_eleKimBaslamisti = 0;
    uint8_t m_hamleTur = 1;
    bool m_basladi = false;
    bool m_bitti = false;
    uint64_t m_timerNesil = 0;
    bool m_sessizTopla = false;
    int m_turSayisi = 0;
    int m_gecersizAcma = 0;
    int m_atacakYok = 0;
    int m_kuralDisiAtis = 0;

    // computer player state (one turn)
    bool m_hamleyap = false;
    bool m_pollBekliyor = false;
    bool m_turAktif = false;
    uint64_t m_turNesil = 0;
    uint8_t m_turSeat = 0;
    std::vector<OkeyTile> m_artan1;
    bool m_tamam1 = false;
    uint8_t m_eksik1 = 0;
    SolKarari m_karar;
    bool m_yeniSeriActim = false;
    bool m_tekrarDizicez = false;
    uint8_t m_sericift = 0;
    bool m_okeyisordum = false;
    bool m_gokeyiIsle = false;
    bool m_ciftacmisVar = false;
    int m_acilanToplam = 0;
    std::optional<OkeyTile> m_tas;
    uint8_t m_eloyunbitti = 0;
    BilgisayarTuru *m_kayit = nullptr; // the turn on a view being recorded
};

} // namespace offline
