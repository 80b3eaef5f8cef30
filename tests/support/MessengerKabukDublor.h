#pragma once

// Recording stand-ins for what the messenger needs from the program around it: the settings
// file (an in-memory map: a read gives the stored value or the default, a write stores it) with
// the login mark counted, and the panel's requests to its owner (close, camera test, web
// address), each recorded. Test code, main thread.

#include "messenger/IMessengerKabuk.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <vector>

class SahteMessengerAyarlari : public IMessengerAyarlari
{
public:
    int AyarOku(const QString &bolum, const QString &anahtar, int varsayilan) override
    {
        okunan << bolum + QLatin1Char('/') + anahtar;
        return ayar.value(bolum + QLatin1Char('/') + anahtar, varsayilan);
    }
    void AyarYaz(const QString &bolum, const QString &anahtar, int deger) override
    {
        ayar[bolum + QLatin1Char('/') + anahtar] = deger;
    }
    void GirisYapildiIsaretle() override { ++girisIsareti; }

    QHash<QString, int> ayar; // "section/key" -> value
    QStringList okunan;       // every key read, in order
    int girisIsareti = 0;
};

class SahteMessengerKabuk : public IMessengerKabuk
{
public:
    int AyarOku(const QString &bolum, const QString &anahtar, int varsayilan) override
    {
        return ayarlar.AyarOku(bolum, anahtar, varsayilan);
    }
    void AyarYaz(const QString &bolum, const QString &anahtar, int deger) override
    {
        ayarlar.AyarYaz(bolum, anahtar, deger);
    }
    void GirisYapildiIsaretle() override { ayarlar.GirisYapildiIsaretle(); }
    void PaneliKapat() override { ++kapat; }
    void KameraTestiAc(QWidget *zemin) override { kameraTesti.push_back(zemin); }
    bool AdresAc(const QUrl &adres) override
    {
        adresler.push_back(adres);
        return adresAcilir;
    }

    SahteMessengerAyarlari ayarlar;
    int kapat = 0;
    std::vector<QWidget *> kameraTesti; // the surface of each camera test asked for
    std::vector<QUrl> adresler;
    bool adresAcilir = true;
};
