#pragma once

// An event sink that stands in for the user interface: it records every screen event and
// every server-list call, in the order they come, and the game packets the dispatcher hands on.
// The other callbacks of the sink are not recorded here.

#include "protocol/session/DMBaglantiIsleri.h"
#include "protocol/session/OturumOlaylari.h"
#include "tests/support/SessizOlayOkuyucu.h"
#include "tests/support/TestOturumu.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

struct KayitliOlay
{
    int kod = 0;          // screen event number; -1 for a server-list call
    QStringList metinler; // str1..str5

    QString str1() const { return metinler.value(0); }
    bool operator==(const KayitliOlay &o) const { return kod == o.kod && metinler == o.metinler; }
};

inline KayitliOlay olay(int kod, const QString &s1 = QString())
{
    return KayitliOlay{kod, {s1, QString(), QString(), QString(), QString()}};
}

inline std::ostream &operator<<(std::ostream &os, const KayitliOlay &o)
{
    return os << "(" << o.kod << " " << o.metinler.join("|").toStdString() << ")";
}

struct OyunPaketi
{
    bool oyunpaketi = false;
    uint8_t baslik = 0;
    size_t konum = 0; // the stream's position when it arrived
    std::vector<uint8_t> bytes;
};

class KaydedenAlici : public SessizOlayOkuyucu<>
{
public:
    void EkranIsleri(uint8_t islemNo, const QString &s1, const QString &s2, const QString &s3, const QString &s4,
                     const QString &s5) override
    {
        olaylar.push_back(KayitliOlay{islemNo, {s1, s2, s3, s4, s5}});
    }
    void ServerBilgiProc(const TServerlarBilgi &) override { olaylar.push_back(KayitliOlay{-1, {}}); }

    // The callback set for a session, with the game procedure recorded here too.
    TTestGeriCagirmalari Cagirmalar()
    {
        TTestGeriCagirmalari g = TestGeriCagirmalari(*this);
        g.PaketIsleProc = [this](bool oyun, uint8_t baslik, TStreamPtr s) {
            oyunPaketleri.push_back(OyunPaketi{oyun, baslik, s->position(), s->bytes()});
        };
        return g;
    }

    bool olayVar(int kod) const
    {
        for (const auto &o : olaylar)
            if (o.kod == kod)
                return true;
        return false;
    }

    std::vector<KayitliOlay> olaylar;
    std::vector<OyunPaketi> oyunPaketleri;
};
