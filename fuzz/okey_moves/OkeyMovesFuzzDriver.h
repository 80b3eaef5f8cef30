#pragma once

// Drives the Okey move-packet readers with arbitrary bytes. Shared by the libFuzzer target and
// the seeded mutation test.
//
// Input: byte 0 picks the reader (low nibble), the rule variant (bits 4-5) and the inside flag
// of the sit-down answer (bit 6); the rest is the packet body after its command byte. A reader
// answers nothing for a malformed body; a WireError ends the packet; anything else escapes.
// Reader 14 plays a run of packets at an online table (OnlineMasaModeli) after a fixed deal:
// each packet is a code selector, a length and that many body bytes, sometimes with a turn
// change; the table's local steps run after each. No packet may leave more than two copies of
// a tile value on the table (the table refuses what its seats cannot hold).

#include "okey_core/model/MovePackets.h"
#include "okey_core/model/TurnOrder.h"
#include "okey_core/table/OnlineMasaModeli.h"

#include <cstdlib>
#include <deque>
#include <map>

#include <cstddef>
#include <cstdint>

namespace okey_moves_fuzz {

inline constexpr int kReaderCount = 15;

// The table's view as the fuzzer sees it: every animation names a seat of the table and a pile.
struct AnimasyonDenetcisi final : IOnlineTasAnimasyonu
{
    void CekilecekTasinXYsiniBirazYukariAl() override {}
    void SolundakiAtilanTasinXYsiniBirazAsagiAl(uint8_t seat) override
    {
        if (seat > 3)
            std::abort();
    }
    void TasiKucukIstakaninUstuneKonumlandir(uint8_t tur, uint8_t seat) override
    {
        if (seat > 3 || (tur != 1 && tur != 2))
            std::abort();
    }
};

// The table around the packet logic as the fuzzer sees it: the turn seat (the input may move
// it), the own seat 0, the game's start and end, and the local steps queued in order (their
// pauses left out). Nothing else is shown.
struct MasaBaglami final : IOnlineMasaBaglami
{
    uint8_t sira = 3;
    bool basladi = false;
    std::deque<uint8_t> adimlar;

    uint8_t getSiraKimde() const override { return sira; }
    void setSiraKimde(uint8_t x) override { sira = x; }
    void sirayiGecir() override { sira = BirSonrasiVer(sira); }
    uint8_t benimYerim() const override { return 0; }
    bool oyuncuMuyum() const override { return true; }
    bool oyunBasladi() const override { return basladi; }
    void setOyunBasladi() override { basladi = true; }
    void setOyunBitti() override { basladi = false; }
    void sureliGorevEkle(uint8_t k, int) override { adimlar.push_back(k); }
    void gorevEkle(uint8_t k) override { adimlar.push_back(k); }
    void resetTimer(bool) override {}
    void elSonucuGoster(int) override {}
    void yanButonlar(bool) override {}
    void hedefIsikAyarla(uint8_t) override {}
    void balon(const QString &, int) override {}
    void degisti() override {}
    void sifirlandi(bool) override {}
    void yeniEliBekliyorumSureBariniDurdur() override {}
};

// The table around the shared frame's rules as the fuzzer sees it: the packet logic's turn
// seat; no game state, nicks, balloons, badges, marks or removal.
struct OrtakBaglami final : MasasizOrtak
{
    const MasaBaglami &masa;
    explicit OrtakBaglami(const MasaBaglami &m) : masa(m) {}
    uint8_t getSiraKimde() const override { return masa.sira; }
};

// A run of packets at an online table; true when some packet was applied.
inline bool RunOnlineTable(TMemoryStream &s, TOkeyOyunTur tur)
{
    if (tur != OT51 && tur != OTOkey && tur != OTVirovIzud)
        tur = OT101;
    MasaModeli masa(tur, true);
    AnimasyonDenetcisi animasyon;
    MasaBaglami baglam;
    OrtakBaglami ortakBaglami(baglam);
    OyunOrtakModel ortak(tur, true, &ortakBaglami);
    OnlineMasaModeli online(masa, ortak, animasyon, baglam);
    masa.raf(0).yerlesimAyarla(rackGeometrySabit(20));
    uint8_t &sira = baglam.sira;
    std::deque<uint8_t> &adimlar = baglam.adimlar;
    auto kopyalarSaglam = [&] {
        std::map<int, int> say;
        auto ekle = [&](const std::vector<OkeyTile> &v) {
            for (const OkeyTile &t : v)
                if (++say[t.rakam * 256 + t.renk] > 2)
                    std::abort();
        };
        ekle(masa.piles().tumTaslar());
        ekle(masa.alan().tumTaslar());
        ekle(masa.raf(0).TumTaslariVer(false));
    };
    // The deal: the own rack and the draw pile from a fixed order of the set.
    {
        std::vector<uint8_t> d{3, uint8_t(okeyyonetici::elTasSayisi(tur))};
        int k = 0;
        for (int i = 0; i < okeyyonetici::elTasSayisi(tur); ++i, ++k)
            d.insert(d.end(), {uint8_t(k % 13 + 1), uint8_t(k / 13 % 4 + 1)});
        const int deste = okeyyonetici::desteTasSayisi(tur);
        d.push_back(uint8_t(deste));
        for (int i = 0; i < deste; ++i, ++k)
            d.insert(d.end(), {uint8_t(k % 13 + 1), uint8_t(k / 13 % 4 + 1)});
        TMemoryStream ds(d);
        online.PaketIsleProc(true, OkeyPaket::kYeniEl, &ds);
    }
    static constexpr uint8_t kKodlar[] = {22, 26, 23, 30, 25, 32, 24, 152, 153, 158, 154, 144, 13, 7, 10, 99};
    bool any = false;
    while (s.remaining() >= 2) {
        const uint8_t secici = s.readU8();
        const size_t boy = std::min<size_t>(s.readU8(), s.remaining());
        if (secici & 0x80)
            sira = uint8_t(secici >> 4 & 7);
        std::vector<uint8_t> govde(boy);
        for (size_t i = 0; i < boy; ++i)
            govde[i] = s.readU8();
        TMemoryStream ps(govde);
        any |= online.PaketIsleProc(true, kKodlar[secici & 0x0F], &ps);
        while (!adimlar.empty()) {
            const uint8_t a = adimlar.front();
            adimlar.pop_front();
            online.PaketIsleProc(false, a, nullptr);
        }
        if (secici == 0x7F)
            online.ResetTimerTick();
        kopyalarSaglam();
    }
    return any;
}

// Returns true when the reader accepted the body.
inline bool Run(const uint8_t *data, size_t size)
{
    if (size < 1)
        return true;
    using namespace OkeyPaket;
    const int reader = (data[0] & 0x0F) % kReaderCount;
    const TOkeyOyunTur tur = TOkeyOyunTur((data[0] >> 4) & 3);
    const bool icerden = (data[0] & 0x40) != 0;
    TMemoryStream s(data + 1, size - 1);
    try {
        switch (reader) {
        case 0: return CekilecekBlokOku(s).has_value();
        case 1: return AtilanlarBlokOku(s).has_value();
        case 2: return IstakaBlokOku(s, tur).has_value();
        case 3: return MasaDurumBlokOku(s, tur).has_value();
        case 4: return IzleCevabiOku(s, tur).has_value();
        case 5: return OturCevabiOku(s, tur, icerden).has_value();
        case 6: return YeniElOku(s, tur).has_value();
        case 7: return YeniElRaksizOku(s).has_value();
        case 8: return YanaAttiOku(s, tur).has_value();
        case 9: return GeriToplaOku(s).has_value();
        case 10: return SolaGeriKoyOku(s).has_value();
        case 11: return YerOkeyiOku(s).has_value();
        case 12: return AcmaAlaninaKoyOku(s).has_value();
        case 14: return RunOnlineTable(s, tur);
        default: {
            // A run of packets of any kind, one after the other, as the table reads them.
            bool any = false;
            while (s.remaining() > 1) {
                const uint8_t next = s.readU8();
                switch (next % 6) {
                case 0: any |= YanaAttiOku(s, tur).has_value(); break;
                case 1: any |= AcmaAlaninaKoyOku(s).has_value(); break;
                case 2: any |= YerOkeyiOku(s).has_value(); break;
                case 3: any |= SolaGeriKoyOku(s).has_value(); break;
                case 4: any |= GeriToplaOku(s).has_value(); break;
                default: any |= YeniElOku(s, tur).has_value(); break;
                }
            }
            return any;
        }
        }
    } catch (const WireError &) {
        return false;
    }
}

} // namespace okey_moves_fuzz
