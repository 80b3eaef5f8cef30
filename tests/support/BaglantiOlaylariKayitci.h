#pragma once

// A recording stand-in for the owner of the messenger's connection module (IBaglantiOlaylari):
// each packet handed over goes to an optional handler (a test's own check) and is counted, each
// status report is kept in order as "<step>:<phase>" ("baglaniyor:adres", "koptu:sohbet", ...),
// and the first packet asked for is recorded (none is given unless a test sets one). Test code,
// main thread.

#include "messenger/IBaglantiOlaylari.h"

#include <QString>
#include <QStringList>

#include <functional>

class BaglantiOlaylariKayitci : public IBaglantiOlaylari
{
public:
    void PaketIsle(uint8_t paketBasi, TMemoryStream &stream) override
    {
        ++paketSayisi;
        if (paketIsleyici)
            paketIsleyici(paketBasi, stream);
    }
    bool YarimKalanIsVar() const override { return false; } // every packet is done at once
    void YarimKalanIsiSurdur() override {}
    void EkrBaglanmayaBasliyor(bool adresAlan) override { kaydet("baglaniyor", adresAlan); }
    void EkrBaglanamadiProc(bool adresAlan) override { kaydet("baglanamadi", adresAlan); }
    void EkrBaglandiProc(bool adresAlan) override { kaydet("baglandi", adresAlan); }
    void EkrBaglantiKoptuProc(bool adresAlan) override { kaydet("koptu", adresAlan); }
    TStreamPtr IlkPaket(const QString &aesKey) const override
    {
        istenenAnahtarlar << aesKey;
        return ilkPaket;
    }

    std::function<void(uint8_t, TMemoryStream &)> paketIsleyici; // a test's own check, if any
    int paketSayisi = 0;
    QStringList durumlar;                  // the status reports in order
    mutable QStringList istenenAnahtarlar; // the keys a first packet was asked for
    TStreamPtr ilkPaket;                   // the first packet to give (none by default)

private:
    void kaydet(const char *adim, bool adresAlan)
    {
        durumlar << QString::fromLatin1(adim) + (adresAlan ? QStringLiteral(":adres") : QStringLiteral(":sohbet"));
    }
};
