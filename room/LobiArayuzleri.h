#pragma once

// What the lobby tabs of the login host (the message tab and the server and room list) need
// from around them, as three small interfaces: the login host frame that hosts them, the shell
// (layout, dialogs, adverts, the pending target and the connect timer) and the session module
// (server table, room entry, the user's state). The shell's login host implements the first two;
// TLobiIstekleri implements the third over the real session module. Tests give their own.
// Main thread only.

#include "common/GameTypes.h"
#include "protocol/SharedRecords.h"

#include <QString>

#include <cstdint>

class QWidget;
class TDmMyDialog;

// The login host frame as its hosted tabs see it.
class IGirisZemini
{
public:
    virtual ~IGirisZemini() = default;
    // The host itself (owner and parent of its tabs).
    virtual QWidget *ZeminWidget() = 0;
    // Places a tab right of the artwork column; shows or hides the back button by the tab's
    // kind and sizes the tab above it.
    virtual void FrameYerlestir(QWidget *frm) = 0;
    // Shows or hides the back button; a given tab is resized to end above it.
    virtual void GeriGoster(QWidget *frm, bool goster) = 0;
    virtual void HemenOynaGoster(bool goster) = 0;
};

// The session module as the lobby tabs use it.
class ILobiIstekleri
{
public:
    virtual ~ILobiIstekleri() = default;
    // A copy of the address server's server table.
    virtual TServerlarBilgi GetServerlarBilgi() const = 0;
    virtual void SetServerIsmicaption(const QString &text) = 0;
    virtual uint8_t ParaliCesitNom() const = 0;
    virtual bool BenMisafirmiyim() const = 0;
    // Whether the user may enter that room: empty, or the refusal text.
    virtual QString OdaGirisKontroller(uint8_t odaindis, const QString &odaStr) = 0;
    // The room entry (code 0x63).
    virtual void OdayaGirisGonder(const QString &odaStr, uint8_t odano) = 0;
    // A dropped game may still be resumed.
    virtual bool DusupKaldigiYerdenDevamEtmeDurumuVarmi() = 0;
    // Forgets the table and seat remembered after a drop.
    virtual void DusupGeriGelmeyiUnut() = 0;
};

// The shell as the lobby tabs use it.
class ILobiKabuk
{
public:
    virtual ~ILobiKabuk() = default;
    virtual double XCarpanVer() const = 0;
    virtual double YCarpanVer() const = 0;
    // Portrait width and height in layout units.
    virtual int DikeyEkranWVer() const = 0;
    virtual int DikeyEkranHVer() const = 0;
    virtual int TekilIsimNumaraVer() = 0;
    virtual TOyunNo oyunNo() const = 0;
    virtual TPlatForm MyPlatForm() const = 0;
    virtual TDmMyDialog *MyDialog() const = 0;
    virtual void ReklamGosterGosterme(bool goster, bool kapatmaCubugu) = 0;
    // The pending target screen is the guest login / the automatic registered login.
    virtual bool MisafirGirisiHedefte() const = 0;
    virtual bool OtomatikKayitliGirisHedefte() const = 0;
    // Makes the automatic registered login the pending target.
    virtual void OtomatikKayitliGirisiHedefle() = 0;
    // The user signed in through the social app.
    virtual bool facebookAppdanGirdim() const = 0;
    // The remote setting that lets iOS offer the option that closes the program.
    virtual bool iOsCikisButonuOlsun() const = 0;
    // Stores the chosen server and starts the connect timer.
    virtual void SeciliSunucuyaBaglan(const QString &host, int port) = 0;
    // The reconnect action after a drop (0 none, 1 server list again, 3 guest, 4 registered).
    virtual void SetKopuncaSunucuListesiniTekrarAl(uint8_t kod) = 0;
    // Starts the connect timer (a new connection from the address server on).
    virtual void BaglanmayaBaslaTimerBaslat() = 0;
    // The session module's side of the lobby.
    virtual ILobiIstekleri &LobiIstekleri() = 0;
};
