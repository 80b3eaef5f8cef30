#pragma once

// An event sink that stands in for the user interface in the local-service tests: it records
// the screen events, the server-list call, the public and private lines and the registration
// record, in the order they come; its other callbacks are not recorded.

#include "protocol/session/OturumOlaylari.h"
#include "tests/support/SessizOlayOkuyucu.h"

#include <QString>
#include <QStringList>

#include <ostream>
#include <vector>

struct ServisOlayi
{
    int kod = 0;          // screen event number; -1 for the server-list call
    QStringList metinler; // str1..str5

    QString str(int i) const { return metinler.value(i); }
    bool operator==(const ServisOlayi &o) const { return kod == o.kod && metinler == o.metinler; }
};

inline ServisOlayi servisOlayi(int kod, const QString &s1 = {}, const QString &s2 = {}, const QString &s3 = {})
{
    return ServisOlayi{kod, {s1, s2, s3, QString(), QString()}};
}

inline std::ostream &operator<<(std::ostream &os, const ServisOlayi &o)
{
    return os << "(" << o.kod << " " << o.metinler.join("|").toStdString() << ")";
}

struct ServisSatiri
{
    QString nick;
    QString satir;
    TAlphaColor renk = 0;
};

class ServisAlicisi : public SessizOlayOkuyucu<>
{
public:
    void EkranIsleri(uint8_t islemNo, const QString &s1, const QString &s2, const QString &s3, const QString &s4,
                     const QString &s5) override
    {
        olaylar.push_back(ServisOlayi{islemNo, {s1, s2, s3, s4, s5}});
    }
    void ServerBilgiProc(const TServerlarBilgi &) override { olaylar.push_back(ServisOlayi{-1, {}}); }
    void GenelMesajProc(const QString &nick, const QString &satir, TAlphaColor renk, uint8_t, bool) override
    {
        genel.push_back({nick, satir, renk});
    }
    void OzelMesajGeldiProc(const QString &nick, const QString &satir, TAlphaColor renk, bool, bool) override
    {
        ozel.push_back({nick, satir, renk});
    }
    void KayitGucellemeKayitlarProc(const TKayitGucellemeKayitlar &k) override { kayitlar.push_back(k); }

    int sayi(int kod) const
    {
        int n = 0;
        for (const auto &o : olaylar)
            n += o.kod == kod ? 1 : 0;
        return n;
    }
    bool var(int kod) const { return sayi(kod) > 0; }
    // The room list is complete: the end mark of event 7.
    bool odaListesiBitti() const
    {
        for (const auto &o : olaylar)
            if (o.kod == 7 && o.str(0) == QLatin1String("?"))
                return true;
        return false;
    }
    // Event 7's room texts in order, the end mark left out.
    QStringList odalar() const
    {
        QStringList l;
        for (const auto &o : olaylar)
            if (o.kod == 7 && o.str(0) != QLatin1String("?"))
                l << o.str(0);
        return l;
    }
    void temizle()
    {
        olaylar.clear();
        genel.clear();
        ozel.clear();
    }

    std::vector<ServisOlayi> olaylar;
    std::vector<ServisSatiri> genel;
    std::vector<ServisSatiri> ozel;
    std::vector<TKayitGucellemeKayitlar> kayitlar;
};
