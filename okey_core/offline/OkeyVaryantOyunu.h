#pragma once

// A headless game of the Okey and VAT (VirovIzud) rules with four computer seats, for the
// simulator and the rule tests (this build's screens offer 101 only). It deals with the
// variant's counts (49 pile tiles, 14 per seat, 15 for the starter), and plays each turn
// synchronously: the indicator show in the first circuit, the draw from the pile or the left
// neighbour's discard, the finish by a drop on the draw pile, or the discard. The end of a hand
// goes through the game manager's own operations (GostergeGosterOrtak, EliniAcOrtak,
// BitisiGoster, DeductFromOthers and the callbacks elimiActimEkIslemler, GostergeEkIslem,
// YanaAttimEkIslem), on the table's models (MasaModeli).
//
// Scores: under the Okey rules every badge starts at `baslangicPuan` and a finish takes the
// finishing points from every seat but the finisher and the partner (an indicator show takes
// 1); the game ends when such a seat is at 0. Under the VAT rules the badges gather the
// indicator and finishing points and each discard's rack penalty is tallied beside them; the
// game ends after `elSayisi` hands. The game is its manager's table (IYoneticiBaglami): the
// options, the badges and the end of a hand. Main thread only; no widget headers.

#include "okey_core/table/MasaModeli.h"

#include <array>
#include <cstdint>
#include <vector>

namespace offline {

struct VaryantAyarlar
{
    TOkeyOyunTur tur = OTOkey;   // OTOkey or OTVirovIzud
    uint64_t tohum = 1;
    bool esli = false;
    bool gostergeli = true;
    int baslangicPuan = 20;      // Okey: each badge's points at the start of a game
    int elSayisi = 5;            // VAT: hands of a game
    int elSiniri = 400;          // hands after which a game is given up (never reached by the rules)
    int rafHucre = 20;
};

struct VaryantElSonu
{
    int el = 0;
    int bitiren = -1;              // the finishing seat; -1 when the draw pile ran out
    int puan = 0;                  // the finishing points
    TRakamRenk bitisTasi = kTasYok;
    bool bitisIstakasiUygun = false; // the finisher's rack as shown finishes without its tile
    int bitisIstakasiTas = 0;      // tiles on the finisher's rack as shown (the finishing tile too)
    std::array<int32_t, 4> skor{};
    int turSayisi = 0;
};

// What the game tells whoever watches it play (the simulator's checker implements it): each
// take, discard and indicator show, the end of each hand and of the game, and every turn
// played. Called synchronously from OyunuBaslat and turOyna; main thread only.
class IVaryantOyunOlaylari
{
public:
    // A seat took a tile (soldan: the left neighbour's discard, else the draw pile).
    virtual void aldi(uint8_t seat, const OkeyTile &tas, bool soldan) = 0;
    // A seat discarded a tile (ceza: the VAT rack penalty of the discard, else 0).
    virtual void atti(uint8_t seat, const OkeyTile &tas, int32_t ceza) = 0;
    // A seat showed the indicator for that many points.
    virtual void gosterge(uint8_t seat, uint8_t puan) = 0;
    virtual void elBitti(const VaryantElSonu &sonuc) = 0;
    virtual void oyunBitti(const std::array<int32_t, 4> &skorlar) = 0;
    // After every turn.
    virtual void adim() = 0;

protected:
    ~IVaryantOyunOlaylari() = default;
};

class OkeyVaryantOyunu : private okeyyonetici::IYoneticiBaglami
{
public:
    // olaylar: who watches the game (it outlives the game).
    OkeyVaryantOyunu(VaryantAyarlar ayar, IVaryantOyunOlaylari &olaylar);
    OkeyVaryantOyunu(const OkeyVaryantOyunu &) = delete;
    OkeyVaryantOyunu &operator=(const OkeyVaryantOyunu &) = delete;

    MasaModeli &masa() { return m_masa; }
    uint8_t sirakimde() const { return m_sirakimde; }
    int eldekiTurSayisi() const { return m_tur; }
    bool oyunBitti() const { return m_bitti; }
    const std::array<int32_t, 4> &skorlar() const { return m_skor; }
    int bitisSayisi() const { return m_bitisSayisi; }
    int gostergeSayisi() const { return m_gostergeSayisi; }

    void OyunuBaslat();
    // One turn of the seat on turn (a hand end deals the next hand). False once the game is over.
    bool turOyna();

private:
    // okeyyonetici::IYoneticiBaglami: the game's options and badges, and the end of a hand
    // noted for turOyna; every move is allowed, nothing is shown or sent, the own seat is 0.
    bool hamleYapabilirmiyim() const override { return true; }
    bool yanaAtabilirmiyim(uint8_t, uint8_t, bool) override { return true; }
    bool gostergeli() const override { return m_ayar.gostergeli; }
    void balon(const QString &, int) override {}
    void paketGonder(TStreamPtr) override {}
    uint8_t benimYerim() const override { return 0; }
    void sirayiGecir() override {}
    void elimiActimEkIslemler(uint8_t deger, bool hemenDagit) override;
    void yanaAttimEkIslem(int32_t) override {}
    void gostergeEkIslem(uint8_t seat, uint8_t puan) override;
    bool esli() const override { return m_ayar.esli; }
    int32_t skoruVer(uint8_t seat) const override { return seat < 4 ? m_skor[seat] : 0; }
    void skoraEkle(uint8_t seat, int32_t ek, bool sifirAltinaInmez) override;
    QString nick(uint8_t) const override { return QString(); }
    void oyunBittiIsaretle() override {}
    void skorNickIsiklandir(uint8_t) override {}
    void yeniEliBekliyorumSureBariniDurdur() override {}
    okeyyonetici::DereceBilgisi dereceBilgisi(uint8_t) const override { return {}; }
    uint8_t bitisleIlgili() const override;

    void eliDagit();
    void eliBitir(int bitiren, int puan, TRakamRenk bitisTasi);
    bool bitirmeyiDene(IstakaModel &raf);

    VaryantAyarlar m_ayar;
    IVaryantOyunOlaylari &m_olay;
    MasaModeli m_masa;
    okeyyonetici::OkeyRandom m_rnd;
    std::array<int32_t, 4> m_skor{};
    std::array<int32_t, 4> m_ceza{};
    std::array<bool, 4> m_ilkTur{};
    uint8_t m_sirakimde = 0;
    uint8_t m_eleKimBaslamisti = 0;
    int m_el = 0;
    int m_tur = 0;
    bool m_bitti = false;
    bool m_elBitti = false;
    uint8_t m_elSonuDegeri = 0;
    int m_bitisSayisi = 0;
    int m_gostergeSayisi = 0;
};

} // namespace offline
