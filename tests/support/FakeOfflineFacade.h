#pragma once

// The facade as the offline table frame sees it, recording what the frame tells it: the score
// badges, options, win and loss records, reactions and the animation places. Shared by the
// offline table tests and the screenshot tool; main thread.

#include "tests/support/FakeManagerFacade.h"

#include "ui/dialogs/DmMyDialog.h"

#include <QPointF>
#include <QString>

#include <array>
#include <map>
#include <utility>
#include <vector>

// The facade as the offline table sees it: badges, options, records and reactions recorded.
class FakeOfflineFacade : public FakeManagerFacade
{
public:
    std::array<QString, 4> skor{};
    int isikli = -1;
    int bitti = 0;
    bool esli = false, cezali = false;
    uint8_t bitis = 0;
    std::vector<int32_t> kazandi, kaybetti;
    std::vector<std::pair<char, uint8_t>> tepkiler;
    std::map<uint8_t, bool> rozetGorunur;
    TDmMyDialog *dialog = nullptr;

    void SkorNickIsiklandir(uint8_t e) override { isikli = e; }
    void SkoruYenile(uint8_t s, const QString &v) override
    {
        if (s < 4)
            skor[s] = v;
    }
    int32_t SkoruVer(uint8_t s) const override
    {
        bool ok = false;
        const int v = s < 4 ? skor[s].toInt(&ok) : 0;
        return ok ? v : -10000;
    }
    void SkorlariSifirla() override { skor = {"0", "0", "0", "0"}; }
    void SkorNickSetVisible(uint8_t e, bool g) override { rozetGorunur[e] = g; }
    void SetOyunBitti() override { ++bitti; }
    bool getEsli() const override { return esli; }
    bool getCezali() const override { return cezali; }
    uint8_t getBitisleIlgili() const override { return bitis; }
    QString NickVer(uint8_t s) const override { return QStringLiteral("Oyuncu%1").arg(s); }
    void OfflineKazandiDosyayaYaz(int32_t p) override { kazandi.push_back(p); }
    void OfflineKaybettiDosyayaYaz(int32_t p) override { kaybetti.push_back(p); }
    void OfflineGifSevin(uint8_t e) override { tepkiler.emplace_back('S', e); }
    void OfflineGifAlkisla(uint8_t e) override { tepkiler.emplace_back('A', e); }
    void OfflineGifUzul(uint8_t e) override { tepkiler.emplace_back('U', e); }
    TDmMyDialog *dialogModulu() const override { return dialog; }
    std::map<uint8_t, QPointF> animasyonYeri;
    void AnimasyonSetPosX(uint8_t e, float x) override { animasyonYeri[e].setX(x); }
    void AnimasyonSetPosY(uint8_t e, float y) override { animasyonYeri[e].setY(y); }
    void AnimasyonlarMaxWHVer(float &w, float &h) const override
    {
        w = 50;
        h = 40;
    }
};
