#pragma once

// The services the shell owns but that live in other parts of the client: the session module of
// the room and game connection, its UI event sink, the screen navigation, the camera manager
// and the adverts. The shell reaches each through the small interface below and creates it
// through a factory, so the shell runs (and is tested) before the real classes are plugged in.
// Every factory may be left empty; the shell then uses an inert object that does nothing.
// Main thread only.

#include "protocol/SharedRecords.h"
#include "shell/WebdenAyar.h"

#include <QString>

#include <functional>
#include <memory>

class IOyunOturumu;
class TfrOyunAltYapi;

// The shell's target screens (what a choice on a start, login or membership screen asks for).
enum TGidilecekEkran : uint8_t {
    ekrYok,
    ekrKayitliGiris,
    ekrKayitGuncelle,
    ekrMisafirGirisi,
    ekrUyeOlSecim,
    ekrUyeOl,
    ekrSunucuyaBaglanUyeOl,
    ekrSuperOlun,
    ekrSuperlikBilgi,
    ekrDegistirCikis,
    ekrOdaSunucuDegistir,
    ekrKayitliGirisAuto,
    ekrOdaDegistir,
    ekrBaskaOdayaGiriyorum,
    ekrSuperlikAvantajlari,
    ekrDavetKabul,
    ekrSunucuyaBaglanEmailiKontrolEt,
    ekrEmailiKontrolEt,
};

// The session module as the shell uses it.
class IKabukOturumu
{
public:
    virtual ~IKabukOturumu() = default;
    // Going online: address server, connect, handshake.
    virtual void BaglantiBaslangic() = 0;
    // Connects to the server the user picked.
    virtual void BuServerSecildiBaglan(const QString &host, int port) = 0;
    // Drops the connection soon.
    virtual void BaglantiyiUcur() = 0;
    // The local identity sent at login ("?" when unknown).
    virtual void SetYerelKimlik(const QString &BilgisayarIsmi, const QString &LocalIP) = 0;
    // The free-membership switch of the remote settings.
    virtual bool Beles() const = 0;
    virtual void SetBeles(bool deger) = 0;
    // What the game facade reads of the session (nullptr when none).
    virtual IOyunOturumu *OyunOturumu() = 0;
    // The table callbacks of the connection (stored for the table surfaces).
    virtual void SetMasayaMesajProc(TMasayaMesajProc proc) = 0;
    virtual void SetMasayaOturdumProc(TMasayaOturdumProc proc) = 0;
    // Server and room captions (1 server, 2 room) for the kicked-table list.
    virtual QString GetServerOdaIsmicaption(uint8_t tur) const = 0;
    // The user's seat at a table and whether he plays there.
    virtual uint8_t MasadakiYerim() const = 0;
    virtual uint8_t OyuncuMuyum() const = 0;
};

// The UI side of the connection's callbacks (created before the session module).
class IKabukOlayOkuyucu
{
public:
    virtual ~IKabukOlayOkuyucu() = default;
};

// The screen navigation of the shell (login host, server list, room list, targets).
class IKabukNavigasyon
{
public:
    virtual ~IKabukNavigasyon() = default;
    // Shows a status text in the login host's message tab.
    virtual void MesajTabindaGoster(const QString &Mesaj, bool tekrarbaglan) = 0;
    // Carries out the pending target screen.
    virtual void AmaclananEkranaGit(TGidilecekEkran hedef) = 0;
    // What follows the start screen's online choice (the pending target is passed in).
    virtual void StartScreenProceed(TGidilecekEkran hedef) = 0;
    // The start screen's how-to-play row.
    virtual void NasilOynanirGoster() = 0;
};

// The camera manager (created with the shell, freed before it).
class IKabukKameraYonetici
{
public:
    virtual ~IKabukKameraYonetici() = default;
};

// The promotional surfaces (banner, its close bar, the top text bar, the new-app announcement).
class IKabukReklamlar
{
public:
    virtual ~IKabukReklamlar() = default;
    virtual void ReklamKapatmaCubuguOlustur() = 0;
    virtual void ReklamGosterGosterme(bool goster, bool rkapatmaCubuguGoster) = 0;
    // The banner switch of the remote settings was on: set it up and load it.
    virtual void ReklamBannerBaslangicAyarla(const QString &birimId) = 0;
    // A top text advert line of the remote settings.
    virtual void UstReklamYaziAdresEkle(int slot, const QString &adres, const QString &yazi) = 0;
    // The new-app announcement: true when it was shown.
    virtual bool YeniUygulamaCiktiKontrolOrtak() = 0;
    // The start screen's other-apps row.
    virtual void DigerUygulamalarGoster() = 0;
};

// The factories the shell uses at start-up. The camera manager gets the front-camera choice.
struct TKabukServisleri
{
    std::function<std::unique_ptr<IKabukOlayOkuyucu>(TfrOyunAltYapi &)> olayOkuyucu;
    std::function<std::unique_ptr<IKabukOturumu>(TfrOyunAltYapi &)> oturum;
    std::function<std::unique_ptr<IKabukNavigasyon>(TfrOyunAltYapi &)> navigasyon;
    std::function<std::unique_ptr<IKabukKameraYonetici>(TfrOyunAltYapi &, bool onKamera)> kamera;
    std::function<std::unique_ptr<IKabukReklamlar>(TfrOyunAltYapi &)> reklamlar;
};

// Inert stand-ins used where a factory is empty.
std::unique_ptr<IKabukOturumu> BosOturumOlustur();
std::unique_ptr<IKabukNavigasyon> BosNavigasyonOlustur();
std::unique_ptr<IKabukReklamlar> BosReklamlarOlustur();
