#pragma once

// An open table's surface for tests: it records every chat line and every seat the table
// handlers hand it, in their order. Main thread, like the handlers.

#include "protocol/session/ITableTrafficTargets.h"

#include <QString>

#include <vector>

struct TKayitliMasaYuzeyi final : IMasaYuzeyiHedefi
{
    struct Satir
    {
        QString nick;
        uint8_t durum = 0;
        QString mesaj, safmesaj;
        TAlphaColor renk = 0;
        uint8_t koyu = 0, yatik = 0;
    };
    struct Oturma
    {
        bool disaridanmi = false;
        uint8_t masano = 0, yerno = 0, oyunbasladi = 0, sirakimde = 0, katsayi = 0;
        TKameraIzlemeIzinleri izinler{};
        int32_t puanartis = 0;
    };

    void MasayaMesaj(const QString &Nick, uint8_t durum, const QString &mesaj, const QString &safmesaj,
                     TAlphaColor renk, uint8_t koyu, uint8_t yatik) override
    {
        satirlar.push_back({Nick, durum, mesaj, safmesaj, renk, koyu, yatik});
    }
    void MasayaOturdum(bool disaridanmi, uint8_t masano, uint8_t yerno, uint8_t oyunbasladi, uint8_t sirakimde,
                       uint8_t katsayi, const TKameraIzlemeIzinleri &kameraizinleri, int32_t puanartis) override
    {
        oturmalar.push_back({disaridanmi, masano, yerno, oyunbasladi, sirakimde, katsayi, kameraizinleri, puanartis});
    }

    std::vector<Satir> satirlar;
    std::vector<Oturma> oturmalar;
};
