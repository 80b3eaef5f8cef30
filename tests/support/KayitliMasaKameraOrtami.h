#pragma once

// The online table camera part's shell for the camera tests: it answers the user's state, the
// seats and the nick list's cameras from plain fields, hands out unique numbers from a counter
// (0, 1, 2, ...), and records every request, membership prompt and camera test it gets (one line
// each in `log` as well, in the order they came). Main thread.

#include "camera/IMasaKameraOrtami.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

class KayitliMasaKameraOrtami : public IMasaKameraOrtami
{
public:
    int TekilNumara() override { return sonrakiNumara++; }

    void IzlemeyeAcKapaGonder(uint8_t ac) override
    {
        acKapa.push_back(ac);
        log << QStringLiteral("acKapa %1").arg(ac);
    }
    void IzleyeBastiGonder(const QString &nick, uint8_t yer) override
    {
        izleIstekleri.emplace_back(nick, yer);
        log << QStringLiteral("izle %1 %2").arg(nick).arg(yer);
    }
    void IzlemeIptalGonder(const QString &nick) override
    {
        iptaller << nick;
        log << QStringLiteral("iptal %1").arg(nick);
    }
    void GoruntuSikayetiGonder(const QString &nick, const QByteArray &png) override
    {
        sikayetler.emplace_back(nick, png);
        log << QStringLiteral("sikayet %1").arg(nick);
    }

    bool MisafirMiyim() override { return misafir; }
    uint8_t ParaliCesitNom() override { return parali; }
    bool OyuncuMuyum() override { return oyuncu; }
    uint8_t YerNo(const QString &nick) override { return yerBul ? yerBul(nick) : 0; }
    bool KamerasiVarMi(const QString &nick) override { return kameralilar.contains(nick); }
    bool DonanimHizlandirma() override { return hizlandirma; }

    void SuperOlun() override
    {
        ++superOlun;
        log << QStringLiteral("superOlun");
    }
    void KameraTesti() override
    {
        ++kameraTesti;
        log << QStringLiteral("kameraTesti");
    }

    // The answers.
    bool misafir = false;
    uint8_t parali = 1;
    bool oyuncu = true;
    bool hizlandirma = true;
    QSet<QString> kameralilar;
    // The real seat of a nick (none: every nick at seat 0).
    std::function<uint8_t(const QString &)> yerBul;
    int sonrakiNumara = 0;

    // The records.
    std::vector<uint8_t> acKapa;
    std::vector<std::pair<QString, uint8_t>> izleIstekleri;
    QStringList iptaller;
    std::vector<std::pair<QString, QByteArray>> sikayetler;
    int superOlun = 0;
    int kameraTesti = 0;
    QStringList log;
};
