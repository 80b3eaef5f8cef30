#pragma once

// The room side as the shell and the connection's event sink drive it: the room screen with
// its private conversation panels, the exit and change menu, and the lobby dialogs (other
// rooms, top lists, profile, offline messages, friends, complaints). The room side's classes
// implement these interfaces; the shell creates one IOdaTarafi for the run through its factory
// and keeps the room screen it creates. Every frame a method returns is a new widget that the
// caller hands to the dialog module (or parents itself). Main thread only.

#include "common/MemoryStream.h"
#include "protocol/SharedRecords.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class QWidget;

// The private conversation panels of the room, one per nick. Each call finds the panel of
// the nick under the panel list's lock and releases the lock before it returns; a nick
// without a panel makes the call do nothing (false where a result is given).
class IOzelPaneller
{
public:
    virtual ~IOzelPaneller() = default;
    virtual bool PanelVarMi(const QString &nick) = 0;
    virtual void YazmaIzinIsleriAyarla(const QString &nick) = 0;
    // The typing label of the panel.
    virtual void YaziyorGoster(const QString &nick, const QString &yazi) = 0;
    // A line of the transcript (not bold, not italic).
    virtual void SatirEkle(const QString &nick, const QString &yazi, TAlphaColor renk) = 0;
    // Puts the text into the panel's edit, sends it as the user would and hides the panel.
    virtual void OnunAdinaGonder(const QString &nick, const QString &yazi) = 0;
    virtual void KameraOlmaDurumuDegisti(const QString &nick, uint8_t deger) = 0;
    virtual void KameraKopartOrtakChat(const QString &nick) = 0;
    // The peer's camera view goes back to its background.
    virtual void KameraZemineGec(const QString &nick) = 0;
    // An accepted camera offer: the offer button again and the link starts.
    virtual void KameraTeklifiKabulEdildi(const QString &nick) = 0;
    virtual void MesajAtabilsin(const QString &nick) = 0;
    virtual void IkonYukle(const QString &nick, int ikonNo) = 0;
    virtual void ProfilButonunuAc(const QString &nick) = 0;
    // Shows a picture in the panel (izleme: a camera frame); true when shown.
    virtual bool JpgStreamGoster(const QString &nick, const TMemoryStream &jpg, bool izleme) = 0;
    // A private line arrived: the panel's permissions, the line, and either the peer's typing
    // label, marks and "wrote to me" (onunMesaji) or the emptied edit; then the idle camera
    // area is folded away.
    virtual void OzelMesajGeldi(const QString &nick, const QString &mesaj, TAlphaColor renk, bool onunMesaji) = 0;
};

// The room screen.
class IOdaEkrani
{
public:
    virtual ~IOdaEkrani() = default;
    virtual IOzelPaneller *OzelPaneller() = 0;

    virtual void KisiSayisiStrGuncelle(bool cikis) = 0;
    virtual void ServerOdaBilgiStrGuncelle() = 0;
    // The timer that closes private messages after the room was entered.
    virtual void OzelKapaliTimerBaslat() = 0;
    // Chat rooms: shows the nick list and lets it adjust its scroll bars.
    virtual void KisiListesiGoster() = 0;
    // The nick list container's vertical scale (the room was entered).
    virtual void NickListesiYCarpanAyarla(double ycarpan) = 0;
    // The other-apps dialog (true when it was shown).
    virtual bool KelvozIkonClickOrtak(bool ipucu) = 0;
    // The scrolling banner label and its start.
    virtual QString KayanYazi() const = 0;
    virtual void SetKayanYazi(const QString &yazi) = 0;
    virtual void KayanYaziBaslat() = 0;
    // The public chat panel (the room's transcript of public lines).
    virtual bool GenelMesajPaneliVar() const = 0;
    virtual void GenelMesajaEkle(const QString &yazi, TAlphaColor renk, bool koyu) = 0;
    // A public line of the room (sender, the line as shown, its colour; normal is false for a
    // notice about an undelivered line): into the general chat panel when it is open, marking
    // its tab for a line of someone else and refreshing the table's top-left icon.
    virtual void GenelSatirGeldi(const QString &nick, const QString &yazi, TAlphaColor renk, bool normal) = 0;
    virtual void OzelMesajAc(const QString &nick, uint8_t tur) = 0;
    // A user left: closes his conversation and keeps the message marks of the private tabs
    // right.
    virtual void KisiAyrildiOzelKapat(const QString &nick) = 0;
    // Marks the private tab and the nick's tab after a line of his arrived, and refreshes the
    // table's top-left icon.
    virtual void OzelSekmeleriIsaretle(const QString &nick) = 0;
    // A line about an offer (kind 1 camera and sound, 2 private messaging, 3 photo) in the
    // nick's conversation, not shown, with the tab mark isaret.
    virtual void OzelMesajiBulMesajEkle(const QString &nick, const QString &yazi, TAlphaColor renk, uint8_t tur,
                                        uint8_t isaret) = 0;
    // Buttons that come back after their request was answered.
    virtual void EnIyilerButonunuAc(int tur) = 0; // 1 top scores, 2 most wins, 3 most popular
    virtual void ProfilimButonunuAc() = 0;
    virtual void ArkadasListemButonunuAc() = 0;
    virtual bool FotoKabulAcik() const = 0;
    // The notifications transcript and its button.
    virtual void BildirimYaz(const QString &satir, TAlphaColor renk) = 0;
    virtual void BildirimButonunuIsaretle() = 0;
    // Adds the lines to the complaints panel (created when needed) and selects its tab.
    virtual void SikayetleriGoster(const QStringList &satirlar) = 0;
    // The room's teardown after a drop; true when the screen may be freed.
    virtual bool DestroyOrtak(bool disconnect) = 0;
    // The active virtual tab (1 while the table's tab is shown) and the exit action.
    virtual int AktifSanalTab() const = 0;
    virtual void CikisaBasildiOrtak() = 0;
    virtual void TabSec(int tekilIndis) = 0;
};

// A lobby list that is filled row by row (the other-rooms list, a top list).
class ILobiListesi
{
public:
    virtual ~ILobiListesi() = default;
    virtual void SatirEkle(const QString &a, const QString &b) = 0;
    virtual void SonradanAyarla() = 0;
};

// The exit and change menu.
class IOdaSunucuDegistirKapat
{
public:
    virtual ~IOdaSunucuDegistirKapat() = default;
    virtual void ilkButonEnabledFalse() = 0;
};

// The profile answer as the profile dialog shows it.
struct TProfilBilgisi
{
    QString Nick;
    QString cinsiyet; // the gender text
    QString yas;      // decimal
    QString sehir;
    int ikon = -1;
    int32_t bakanSay = 0, ozelPuan = 0, begenenSay = 0, begenmeyenSay = 0;
    uint8_t begendimMi = 0;
};

// The room side's screens and dialogs.
class IOdaTarafi
{
public:
    virtual ~IOdaTarafi() = default;
    // A new room screen in the parent (it implements IOdaEkrani).
    virtual QWidget *OdaEkraniOlustur(QWidget *parent) = 0;
    // The exit (tur 1) or change (2) menu (it implements IOdaSunucuDegistirKapat); b: buttons.
    virtual QWidget *OdaSunucuDegistirKapatOlustur(uint8_t tur) = 0;
    // The other-rooms list and a top list of a kind (both implement ILobiListesi).
    virtual QWidget *OdaDegistirOdaListesiOlustur() = 0;
    virtual QWidget *EnYuksekPuanlarOlustur(const QString &tur) = 0;
    // The profile dialog's frame and the height fraction its content asks for; the picture
    // (when one came) is shown in it.
    virtual QWidget *ProfilOlustur(const TProfilBilgisi &bilgi, double &yukseklikOrani) = 0;
    virtual void ProfilResmiYukle(QWidget *profil, const TMemoryStream &jpg) = 0;
    virtual void ProfilSonradanAyarla(QWidget *profil) = 0;
    // Offline messages and friends (frames for frame dialogs; filled here).
    virtual QWidget *OfflineMesajBasliklariOlustur(const TMesajListesi &liste) = 0;
    virtual QWidget *OfflineMesajOkuOlustur(const QString &gonderen, const QString &tarih, const QString &mesaj) = 0;
    virtual QWidget *ArkadasListemOlustur(const TMesajListesi &liste) = 0;
    // The friends dialog's "when was he here" button comes back after a notice.
    virtual void ArkadasListemNeZamanGirmisAc() = 0;
};
