#pragma once

// A stand-in for the table around the game manager's model (okeyyonetici::IYoneticiBaglami):
// the permissions, the table's options, the own seat, the badges' scores, the nicks and the
// rating figures are plain fields the test sets; the balloons, packets, turn passes and the
// end-of-hand calls are recorded in order. The badges add as a table's do (never below 0 when
// asked). Owned by the test; main thread only.

#include "okey_core/manager/OkeyYoneticiModel.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class FakeYoneticiBaglami final : public okeyyonetici::IYoneticiBaglami
{
public:
    bool hamle = true;
    bool yanaAtilir = true;
    bool gosterge = false;
    bool esliMi = false;
    uint8_t yer = 0;
    uint8_t bitis = 0;
    std::array<int32_t, 4> skor{};
    std::array<QString, 4> nickler{};
    std::array<okeyyonetici::DereceBilgisi, 4> dereceler{};

    std::vector<QString> balonlar;
    std::vector<int> sureler;
    std::vector<std::vector<uint8_t>> paketler;
    std::vector<std::pair<uint8_t, bool>> elimiActim;
    std::vector<int32_t> yanaAttim;
    std::vector<std::pair<uint8_t, uint8_t>> gostergeler;
    std::vector<uint8_t> isiklanan;
    bool oyunBitti = false;
    int siraGecti = 0;
    int sureBariDurdu = 0;
    // Every call in order, by the method's name.
    std::vector<std::string> olaylar;
    // Run when the turn passes, before it is counted (a test checks the model's state then).
    std::function<void()> siraGecerken;

    bool hamleYapabilirmiyim() const override { return hamle; }
    bool yanaAtabilirmiyim(uint8_t, uint8_t, bool) override { return yanaAtilir; }
    bool gostergeli() const override { return gosterge; }
    void balon(const QString &mesaj, int ms) override
    {
        olaylar.push_back("balon");
        balonlar.push_back(mesaj);
        sureler.push_back(ms);
    }
    void paketGonder(TStreamPtr paket) override
    {
        olaylar.push_back("paket");
        paketler.push_back(paket->bytes());
    }
    uint8_t benimYerim() const override { return yer; }
    void sirayiGecir() override
    {
        if (siraGecerken)
            siraGecerken();
        olaylar.push_back("sira");
        ++siraGecti;
    }
    void elimiActimEkIslemler(uint8_t deger, bool hemenDagit) override
    {
        olaylar.push_back("elimiActim");
        elimiActim.emplace_back(deger, hemenDagit);
    }
    void yanaAttimEkIslem(int32_t ceza) override
    {
        olaylar.push_back("yanaAttim");
        yanaAttim.push_back(ceza);
    }
    void gostergeEkIslem(uint8_t seat, uint8_t puan) override
    {
        olaylar.push_back("gosterge");
        gostergeler.emplace_back(seat, puan);
    }
    bool esli() const override { return esliMi; }
    int32_t skoruVer(uint8_t seat) const override { return skor[seat & 3]; }
    void skoraEkle(uint8_t seat, int32_t ek, bool sifirAltinaInmez) override
    {
        olaylar.push_back("skoraEkle");
        int32_t &v = skor[seat & 3];
        v += ek;
        if (sifirAltinaInmez && v < 0)
            v = 0;
    }
    QString nick(uint8_t seat) const override { return nickler[seat & 3]; }
    void oyunBittiIsaretle() override
    {
        olaylar.push_back("oyunBitti");
        oyunBitti = true;
    }
    void skorNickIsiklandir(uint8_t seat) override
    {
        olaylar.push_back("isik");
        isiklanan.push_back(seat);
    }
    void yeniEliBekliyorumSureBariniDurdur() override
    {
        olaylar.push_back("sureBari");
        ++sureBariDurdu;
    }
    okeyyonetici::DereceBilgisi dereceBilgisi(uint8_t seat) const override { return dereceler[seat & 3]; }
    uint8_t bitisleIlgili() const override { return bitis; }
};
