#pragma once

// A stand-in for the table around the online table's packet logic (IOnlineMasaBaglami): the
// turn seat, the own seat and the game's state are plain fields the test sets and reads; the
// local steps are queued in order with their delays (the test plays them); the reset timer's
// state, the side buttons, the piles' target frames, the balloons and the hand-end holds are
// recorded. Owned by the test; main thread only.

#include "okey_core/model/TurnOrder.h"
#include "okey_core/table/OnlineMasaModeli.h"

#include <QString>

#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

class FakeOnlineMasaBaglami final : public IOnlineMasaBaglami
{
public:
    uint8_t sira = 7;
    uint8_t ben = 0;
    bool oyuncu = true;
    bool basladi = false;
    bool resetTimerAcik = false;
    std::vector<QString> balonlar;
    std::deque<std::pair<uint8_t, int>> gorevler; // (step, delay; 0: untimed)
    std::vector<bool> yanButonKayit;               // every show (true) or hide (false)
    std::vector<uint8_t> hedefIsikKayit;           // every seat the piles' frames were pointed at
    std::vector<int> elSonuBekleme;                // each hand-end hold (ms)
    int oyunBittiSayisi = 0;
    int sureBariDurdurma = 0;
    int degisimSayisi = 0;
    int sifirlamaSayisi = 0;

    uint8_t getSiraKimde() const override { return sira; }
    void setSiraKimde(uint8_t s) override { sira = s; }
    void sirayiGecir() override { sira = BirSonrasiVer(sira); }
    uint8_t benimYerim() const override { return ben; }
    bool oyuncuMuyum() const override { return oyuncu; }
    bool oyunBasladi() const override { return basladi; }
    void setOyunBasladi() override { basladi = true; }
    void setOyunBitti() override
    {
        basladi = false;
        ++oyunBittiSayisi;
    }
    void sureliGorevEkle(uint8_t adim, int ms) override { gorevler.emplace_back(adim, ms); }
    void gorevEkle(uint8_t adim) override { gorevler.emplace_back(adim, 0); }
    void resetTimer(bool ac) override { resetTimerAcik = ac; }
    void elSonucuGoster(int ms) override { elSonuBekleme.push_back(ms); }
    void yanButonlar(bool goster) override { yanButonKayit.push_back(goster); }
    void hedefIsikAyarla(uint8_t s) override { hedefIsikKayit.push_back(s); }
    void balon(const QString &mesaj, int) override { balonlar.push_back(mesaj); }
    void degisti() override { ++degisimSayisi; }
    void sifirlandi(bool) override { ++sifirlamaSayisi; }
    void yeniEliBekliyorumSureBariniDurdur() override { ++sureBariDurdurma; }
};
