#pragma once

// The login host frame (the grey frame that hosts the message, server and room list, login,
// sign-up and guest tabs) as the navigation and the event sink drive it. The login host's own
// class implements it, or a thin adapter over it; the navigation owns the object and frees it
// when the room screen replaces the login screens or the shell goes. Destroying the object
// frees the frame (the object may be the frame itself); nothing else frees the frame. The frame
// is a child of the shell. Main thread only.

#include "common/GameCatalogue.h"
#include "protocol/SharedRecords.h"

#include <QString>

#include <cstdint>

class QObject;
class QWidget;

// The tab the login host shows.
enum class TGirisTabi : uint8_t {
    Yok,           // none
    Mesaj,         // the message tab
    SunucuListesi, // the server and room list tab in server mode
    OdaListesi,    // the same tab in room mode
    KayitliGiris,  // the registered-login tab
    UyeOlGuncelle, // the sign-up or account-update tab
    MisafirChat,   // the guest tab of the chat game
};

// What the registered-login tab hands over until the login succeeded.
struct TGirisDevri
{
    QString TutNick;
    QString Tutsifre; // in memory only; never logged
    bool TutNickHatirla = true;
    bool TutSifreHatirla = true;
    bool TutkayitGucellemeGirisiMi = false;
};

// The sign-up and account-update tab while it is hosted.
class IUyeOlTabi
{
public:
    virtual ~IUyeOlTabi() = default;
    virtual TKayitYapGuncelleTur kayitTur() const = 0;
    virtual void setButonBasildi(bool deger) = 0;
    // Empties the e-mail repeat edit.
    virtual void EEMailTekrarBosalt() = 0;
    // The message box of a successful registration was closed (its id "1" or "2").
    virtual void MyShowOkProc(const QString &Id) = 0;
    // The nick and password of a new registration (for saving them).
    virtual QString uyeOlunanNick() const = 0;
    virtual QString uyeOlunanSifre() const = 0;
    // Fills the form with the registration data of an update: the password into the password
    // field, the e-mail address into both e-mail fields.
    virtual void KayitlariDoldur(const TKayitGucellemeKayitlar &kayitlar) = 0;
    // The tab as a context object for dialog callbacks.
    virtual QObject *Nesne() = 0;
};

class IGirisKonagi
{
public:
    virtual ~IGirisKonagi() = default;
    // The host frame (a child of the shell).
    virtual QWidget *Cerceve() = 0;
    // Frees the hosted tab before another one is shown; with turno 1 a message tab stays.
    virtual void EskiFrameUcur(uint8_t turno) = 0;
    virtual TGirisTabi AktifTab() const = 0;
    virtual void HemenOynaGoster(bool goster) = 0;
    virtual void GeriGoster(bool goster) = 0;
    // The hardware back key: the back action when the back button is shown, else the sign-up
    // tab's own back action when that tab is hosted.
    virtual void GeriTusunaBasildi() = 0;
    // Whether the topmost dialog shows the saved-nicks list of the registered-login tab.
    virtual bool NicklerimAcikMi() const = 0;

    // The message tab: a new one, or new text and button on the hosted one.
    virtual void MesajTabiOlustur(const QString &Mesaj, bool tekrarbaglan) = 0;
    virtual void MesajTabiGuncelle(const QString &Mesaj, bool tekrarbaglan) = 0;

    // The server and room list tab (turno 1: servers, 2: rooms).
    virtual void SunucuOdaListesiOlustur(uint8_t turno) = 0;
    virtual bool birSunucuVar() const = 0;
    virtual void OdaStrEkle(const QString &oda) = 0;
    // Enables the list at the room list's end marker.
    virtual void ListeyiEtkinlestir() = 0;
    virtual void BuindisliyeTikla(int indis) = 0;
    virtual void BustrOlanaTikla(const QString &str) = 0;

    // The login tabs.
    virtual void KayitliGirisOlustur(bool hata, bool kayitGuncellemeGirisi, bool geciciAutoGiris) = 0;
    // Empties the password edit of the hosted registered-login tab.
    virtual void KayitliGirisParolaBosalt() = 0;
    virtual void UyeOlGuncelleOlustur(TKayitYapGuncelleTur kayitTur) = 0;
    virtual IUyeOlTabi *UyeOlTabi() = 0;
    virtual void MisafirChatOlustur() = 0;

    // The registered login's hand-over.
    virtual TGirisDevri Devir() const = 0;
    // The login succeeded (the room list is complete): the host saves the hand-over's nick on
    // the device with its remember choices (TfrGriZemin::GirisiCihazaKaydet).
    virtual void GirisiCihazaKaydet() = 0;
};
