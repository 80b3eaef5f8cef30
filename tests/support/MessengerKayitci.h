#pragma once

// A recording stand-in for the messenger panel as the packet handler sees it: the contact list's
// model with its two groups, every packet sent, every status line, event, drop request and login.
// Test code, main thread.

#include "messenger/MessengerMetinleri.h"
#include "messenger/SocketIsle.h"
#include "messenger/model/MsnListeModel.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

class MessengerKayitci : public IMessengerHedefi
{
public:
    MessengerKayitci()
    {
        liste.BaslikEkle(1, 1, GetMessengerText(8), false);
        liste.BaslikEkle(2, 1, GetMessengerText(9), false);
    }
    TMsnListeModel &Liste() override { return liste; }
    void Gonder(TStreamPtr s) override { gonderilen.push_back(s->toByteArray()); }
    void DurumMesaji(const QString &m, bool tekrar) override { durumlar << (m + (tekrar ? QStringLiteral(" [T]") : QString())); }
    void KopuncaBuMesajiGoster(const QString &m) override { kopunca = m; }
    void BaglantiyiUcur(int ms) override { ucurMs.push_back(ms); }
    void DisconnectOlunca() override { ++kopma; }
    void GirisKabul(const TKendiBilgim &b) override
    {
        ++giris;
        kendi = b;
    }
    void Olay(const TMessengerOlayi &o) override { olaylar.push_back(o); }

    TMsnListeModel liste;
    std::vector<QByteArray> gonderilen;
    QStringList durumlar;
    QString kopunca;
    std::vector<int> ucurMs;
    int kopma = 0;
    int giris = 0;
    TKendiBilgim kendi;
    std::vector<TMessengerOlayi> olaylar;
};
