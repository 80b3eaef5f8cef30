#pragma once

// The online table surface's room side for the surface tests without a room screen: it records
// every call (one line each in `log`), keeps the kicked-from tables and the private chats asked
// for, and plays the room's tab strip as a flag. Main thread.

#include "tables/IOyunMasasiYuzeyKancalari.h"

#include <QStringList>

#include <functional>
#include <vector>

class KayitliYuzeyKancalari : public IOyunMasasiYuzeyKancalari
{
public:
    bool odaSekmeleriGosterimde() const override { return sekmeler; }
    void odaSekmeleriniAcKapa() override
    {
        sekmeler = !sekmeler;
        log << QStringLiteral("sekmeler");
    }
    QWidget *odaSekmeSeridi() const override { return sekmeler ? serit : nullptr; }
    bool masaSekmesiAktif() const override { return masaSekmesi; }
    void masaSekmesiniSec() override
    {
        masaSekmesi = true;
        log << QStringLiteral("masaSekmesi");
    }
    bool odaSekmesindeMesajVar() const override { return mesajVar; }
    void masadanAtildiklarimaEkle(uint8_t masano) override { atildiklarim.push_back(masano); }
    void ozelSohbetAc(const QString &nick) override { ozeller << nick; }
    void puanimGoster() override { log << QStringLiteral("puanim"); }
    void ikonDegistir() override { log << QStringLiteral("ikon"); }
    void davetEt() override
    {
        log << QStringLiteral("davet");
        if (davet)
            davet();
    }
    void oyunOzellikleriAc() override
    {
        log << QStringLiteral("oyunOzellikleri");
        if (oyunOzellikleri)
            oyunOzellikleri();
    }
    void masaOzellikleriAc() override { log << QStringLiteral("masaOzellikleri"); }
    void superOlunGoster() override { log << QStringLiteral("superOlun"); }
    void renkSec(std::function<void(TAlphaColor)> secildi) override
    {
        log << QStringLiteral("renk");
        renkSecildi = std::move(secildi);
    }
    std::function<void(TAlphaColor)> renkSecildi;

    bool sekmeler = false;
    // The row of tab headers the room would show (none: the table menu goes round its own rows).
    QWidget *serit = nullptr;
    bool masaSekmesi = true;
    bool mesajVar = false;
    std::vector<uint8_t> atildiklarim;
    QStringList ozeller;
    QStringList log;
    // What the game-options request does (the program's shell opens the surface's own dialog).
    std::function<void()> oyunOzellikleri;
    // What the invitation request does (the program's shell opens the invitation list).
    std::function<void()> davet;
};
