#pragma once

// A stand-in for the table around the shared frame's rules (IOyunOrtakBaglami): the turn seat,
// the game's state and the nicks are plain fields the test sets; the balloons, the badges'
// totals, the opened marks and the removals are recorded. Owned by the test; main thread only.

#include "okey_core/table/OyunOrtakModel.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

class FakeOyunOrtakBaglami final : public IOyunOrtakBaglami
{
public:
    uint8_t sira = 7;
    bool siraBende = false;
    bool basladi = false;
    std::array<QString, 4> nickler{};

    QStringList balonlar;
    std::vector<int> sureler;
    std::vector<std::array<int32_t, 4>> yazilanSkorlar;
    std::vector<std::pair<uint8_t, uint8_t>> isaretler;
    int atildi = 0;

    uint8_t getSiraKimde() const override { return sira; }
    bool oyuncuyumVeSiraBende() const override { return siraBende; }
    bool oyunBasladi() const override { return basladi; }
    QString nick(uint8_t seat) const override { return nickler[seat & 3]; }
    void balon(const QString &mesaj, int ms) override
    {
        balonlar.push_back(mesaj);
        sureler.push_back(ms);
    }
    void skorlariYaz(const std::array<int32_t, 4> &skorlar) override { yazilanSkorlar.push_back(skorlar); }
    void isaretGoster(uint8_t seat, uint8_t durum) override { isaretler.emplace_back(seat, durum); }
    void masadanAt() override { ++atildi; }
};
