#pragma once

// What the camera part of an online table (the own-camera frame and strip of TMasaKameralari,
// and its tiles, TKamerasiniGoster) asks of the connection and the shell: unique widget numbers,
// the four camera requests of the table, the user's state and the seats, the hardware check,
// the membership prompt and the camera test. The camera library owns it; the shell implements
// it (shell/KameraKabukAdaptoru), tests use a recording one (tests/support/
// KayitliMasaKameraOrtami.h). The implementation outlives the camera part that uses it. Main
// thread only.

#include <QByteArray>
#include <QString>

#include <cstdint>

class IMasaKameraOrtami
{
public:
    virtual ~IMasaKameraOrtami() = default;

    // The next unique number for a view's object name.
    virtual int TekilNumara() = 0;

    // Requests: open (1) or close (0) my camera to the table, watch a player at a real seat,
    // stop watching him, an image complaint about him with his picture as PNG.
    virtual void IzlemeyeAcKapaGonder(uint8_t ac) = 0;
    virtual void IzleyeBastiGonder(const QString &nick, uint8_t yer) = 0;
    virtual void IzlemeIptalGonder(const QString &nick) = 0;
    virtual void GoruntuSikayetiGonder(const QString &nick, const QByteArray &png) = 0;

    // The user and the people at the table.
    virtual bool MisafirMiyim() = 0;
    // Non-zero: the user is a paid member.
    virtual uint8_t ParaliCesitNom() = 0;
    virtual bool OyuncuMuyum() = 0;
    // The nick's real seat (0 when he has none).
    virtual uint8_t YerNo(const QString &nick) = 0;
    // Whether the nick list says the nick has a camera.
    virtual bool KamerasiVarMi(const QString &nick) = 0;
    // Whether the camera may be opened on this machine (hardware acceleration is on).
    virtual bool DonanimHizlandirma() = 0;

    // The membership prompt and the room screen's camera test.
    virtual void SuperOlun() = 0;
    virtual void KameraTesti() = 0;
};
