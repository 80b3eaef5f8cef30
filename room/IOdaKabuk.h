#pragma once

// What the room screen needs from around it, as two small interfaces. IOdaKabuk is the shell
// (layout factors, dialogs, the session module, the game facade, the carried-over flags and
// the screens the shell switches to); the shell implements it over its main frame. IOdaEkranlari
// are the in-room screens that belong to other parts of the client (statistics, private
// conversations, score bands, symbols, icon picker, camera test, other apps, messenger); each
// call opens that screen. Tests give their own doubles. Main thread only.

#include "common/GameCatalogue.h"
#include "common/GameTypes.h"

#include <QImage>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class QWidget;
class TDmMyDialog;
class TDMBaglantiIsleri;
class IOyunAltYapiIsleri;
class IOzelKameraBaglantisi;
struct TOzelKameraAyar;
namespace ui {
class ImageWidget;
}

class IOdaKabuk
{
public:
    virtual ~IOdaKabuk() = default;
    virtual double XCarpanVer() const = 0;
    virtual double YCarpanVer() const = 0;
    // The desktop cap of the factors of menus and lists; true when it changed them.
    virtual bool ExeMasaMenuCarpanKucult(double &yeniXCarp, double &yeniYCarp, bool tumplatformlarda) const = 0;
    // The font size for this device of a size given for a medium-density screen.
    virtual double CihazaGoreFontVer(int mdpiFontSize) const = 0;
    virtual int TekilIsimNumaraVer() = 0;
    virtual TOyunNo oyunNo() const = 0;
    virtual TPlatForm MyPlatForm() const = 0;
    virtual TExeSurumu exeSurumu() const = 0;
    virtual TDmMyDialog *MyDialog() const = 0;
    // The session module (nullptr while there is none).
    virtual TDMBaglantiIsleri *Dmb() const = 0;
    // The game facade (the shell's "no game facade yet" stand-in while there is none).
    virtual IOyunAltYapiIsleri &OyunIsleri() = 0;
    // Hides the on-screen keyboard; true when it was shown.
    virtual bool KlavyeYokEtOrtak() = 0;

    // The banner text carried over from the previous room screen; taking it empties it.
    virtual QString OdadegistirReklamAl() = 0;
    // The remote settings' banner switch.
    virtual bool KayanYaziOlsun() const = 0;
    // Flags carried from room to room: private messages closed, invitations refused.
    virtual bool OzelKapaliTut() const = 0;
    virtual void SetOzelKapaliTut(bool deger) = 0;
    virtual bool DavetiptalTut() const = 0;
    virtual void SetDavetiptalTut(bool deger) = 0;
    // Settings file (section, key, value or default).
    virtual int32_t DosyadanOkuInt(const QString &bolum, const QString &anahtar, int32_t varsayilan) const = 0;
    virtual void DosyayaYazInt(const QString &bolum, const QString &anahtar, int32_t deger) = 0;

    // Room and server changes of users without membership: the remote settings' switch and
    // the count of changes made in this run (never reset while the program runs).
    virtual bool odaSunucuDegistirebilir() const = 0;
    virtual uint8_t &odaSunucuDegistirebilirsay() = 0;
    // Live camera links (both directions).
    virtual int CanliKameraBaglantisi() const = 0;

    // The shell's gates: the membership gate (true for a paid member; it tells the refusal
    // itself) and the hidden-operator check (true, after telling so, for a hidden operator).
    virtual bool SuperlikVeMisafirKontrol(int katmanNumarasi, bool hintkullan) = 0;
    virtual bool GizliOpMuyum() = 0;

    // Target screens: the exit menu (tur 1) or the change menu (2); the other-rooms request
    // with its waiting toast; the membership information screen.
    virtual void DegistirCikisMenusu(uint8_t tur) = 0;
    virtual void OdaDegistirIste() = 0;
    // Enters another room of this server (its name and its row in the room-change list).
    virtual void BaskaOdayaGir(const QString &oda, int indis) = 0;
    virtual void SuperlikBilgiGoster() = 0;
    // A server change from inside the room (reconnect, then the drop).
    virtual void OdadaIkenSunucuDegistir() = 0;
    // Back to the start screen: offline (single-player mode) or with the server list fetched
    // again, through a connection drop.
    virtual void GirisEkraninaDon(bool offline) = 0;
    // A status text in the message tab of the login host (no reconnect button).
    virtual void MesajTabindaGoster(const QString &mesaj) = 0;
    // Closes the program through the shell's closing path.
    virtual void UygulamayiKapat() = 0;

    // The avatar n (1..135) of the shell's image cache; an empty picture when it has none (the
    // caller then draws its own).
    virtual QImage NickIkonu(int ikonNo) const = 0;
    // Puts avatar n (1..135) of the shell's image cache into the picture (the private panel's
    // header, the profile dialog); another number, or an avatar the cache does not hold, leaves
    // the picture as it was.
    virtual void NickIkonYukle(ui::ImageWidget *image, int ikonNo) = 0;
    // The become-a-member screen.
    virtual void SuperOlunGoster() = 0;
    // The remote settings say the client awaits store approval (the delete-my-account offers).
    virtual bool UygulamaOnaybekliyor() const = 0;
    // The user signed in through the social app (no way back to the start screen from a room).
    virtual bool SosyalUygulamadanGirdim() const = 0;
    // Counts an action for the shell's leave-advert rule (a private conversation opened in a chat
    // room); the shell shows its banner at every n-th one.
    virtual void ReklamSayaciniArtir() = 0;
    // The camera link of a private conversation with the nick (his picture goes into onunYeri,
    // the own preview into benimYerim); none when this program has no camera manager.
    virtual std::unique_ptr<IOzelKameraBaglantisi> OzelKameraBaglantisiAc(QWidget *onunYeri, QWidget *benimYerim,
                                                                           const QString &nick, TOzelKameraAyar ayar) = 0;
};

// The in-room screens of other parts of the client.
class IOdaEkranlari
{
public:
    virtual ~IOdaEkranlari() = default;
    virtual void PuanAraliklariGoster() = 0;
    virtual void SembollerGoster() = 0;
    virtual void IkonSecmeGoster() = 0;
    virtual void KameraTest(const QString &nick) = 0;
    // The other-apps dialog; false when there is nothing to show.
    virtual bool DigerUygulamalarGoster() = 0;
    // The messenger panel in the given parent (the room screen's messenger tab); false when
    // there is none to show. kapandi runs, on a later turn, once the panel's own close freed it.
    virtual bool MessengerAc(QWidget *zemin, std::function<void()> kapandi) = 0;
};
