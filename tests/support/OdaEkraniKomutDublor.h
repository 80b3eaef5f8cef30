#pragma once

// A recording stand-in for the room screen as its parts (bottom bar, nick list panel, main menu)
// see it (IOdaEkraniKomutlari): every call is written down as a line ("menu <tag>", "resim <name>",
// "bildirim <line>", "kelvoz <0|1>", "yerlestir"). Test code, main thread.

#include "room/IOdaEkraniKomutlari.h"

#include <QObject>
#include <QStringList>

class OdaEkraniKomutDublor : public IOdaEkraniKomutlari
{
public:
    void HandleRoomMenuClick(QObject *sender, int tag) override
    {
        log << QStringLiteral("menu %1").arg(tag);
        sonGonderen = sender;
    }
    void HandleRoomBarImageClick(const QString &ad, QObject *sender) override
    {
        log << QStringLiteral("resim ") + ad;
        sonGonderen = sender;
    }
    void OpenPrivateFromNotice(const QString &satir) override { log << QStringLiteral("bildirim ") + satir; }
    bool KelvozIkonClickOrtak(bool uyarivar) override
    {
        log << QStringLiteral("kelvoz %1").arg(int(uyarivar));
        return false;
    }

    void ParcalariYerlestir() override { log << QStringLiteral("yerlestir"); }

    QStringList log;
    QObject *sonGonderen = nullptr;
};
