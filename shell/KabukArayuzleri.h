#pragma once

// The services the shell owns but that live in other parts of the client: the session module of
// the room and game connection, its UI event sink, the screen navigation, the camera manager,
// the adverts, the login host and its tabs, the room side's screens and the membership screens.
// The shell reaches each through the small interface below and creates it through a factory,
// so the shell runs (and is tested) with test doubles in place of any of them. The program
// plugs in the real classes (GercekKabukServisleri); a factory of a part that is not built yet
// stays empty, and whatever would use it logs that it is missing.
// Main thread only.

#include "camera/KameraTurleri.h"
#include "common/GameCatalogue.h"
#include "protocol/SharedRecords.h"
#include "protocol/session/OturumOlaylari.h"
#include "shell/WebdenAyar.h"

#include <QString>

#include <functional>
#include <memory>

class IOyunOturumu;
class IGirisKonagi;
class IOdaTarafi;
class QWidget;
class TDMBaglantiIsleri;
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
    // Server and room captions (1 server, 2 room) for the kicked-table list.
    virtual QString GetServerOdaIsmicaption(uint8_t tur) const = 0;
    // The user's seat at a table and whether he plays there.
    virtual uint8_t MasadakiYerim() const = 0;
    virtual uint8_t OyuncuMuyum() const = 0;
    // The session module itself, for the navigation and the event sink (nullptr in a test
    // double that has none).
    virtual TDMBaglantiIsleri *DMBaglantiIsleri() = 0;
};

// The UI side of the connection's callbacks (created before the session module, which takes
// its methods as its callbacks).
class IKabukOlayOkuyucu : public IEventOkuyucu
{
public:
    ~IKabukOlayOkuyucu() override = default;
};

// The screen navigation of the shell: the three top-level screens, the pending target, the
// server choice, the reconnect action and the membership gate.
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

    // The start screen in online mode, then the pending reconnect action.
    virtual void GirisEkraninaGec() = 0;
    // Stores the reconnect action and, for the Okey family, drops the connection.
    virtual void GirisEkraninaDonOrtak(uint8_t kopuncaNeYapicak) = 0;
    // A server change from inside a room (reconnect action 3 or 4, then the drop).
    virtual void OdadaIkenSunucuDegistir() = 0;
    virtual void OdaListesiEkraninaGec(const QString &odaismistr, bool ilkEleman) = 0;
    virtual void KayitliGirisEkraninaGec(bool hata, bool kayitGuncellemeMi, bool geciciAutoGiris) = 0;
    virtual void UyeOlGuncelleEkraninaGec(TKayitYapGuncelleTur kayitTur) = 0;
    // Replaces the start screen and the login host by a new room screen.
    virtual void AnaOdaIciOlustur() = 0;
    // The membership gate: true for a paid member.
    virtual bool SuperlikVeMisafirKontrol(int katmanNumarasi, bool hintkullan) = 0;
    virtual void SuperOlunFormuCikart(int katmanNumarasi) = 0;
    virtual bool GizliOpMuyum() = 0;
    // The login host while it exists (nullptr otherwise).
    virtual IGirisKonagi *GirisKonagi() = 0;
    // Frees the login host with its tab (nothing when there is none). Only the navigation
    // frees it.
    virtual void GirisKonaginiBirak() = 0;
};


// The camera manager of the room and game connection (created with the shell, freed before it).
class TKameraYonetici;
class IKabukKameraYonetici
{
public:
    virtual ~IKabukKameraYonetici() = default;
    // The acknowledgement of a sent frame reopens the send gate.
    virtual void SetGonderebilirsin(bool deger) = 0;
    virtual void Cleariletisimdekiler(TiletisimTuru tur) = 0;
    virtual void GostericilerClear() = 0;
    virtual int GetiletisimdekilerinSayisi(TiletisimTuru tur) const = 0;
    // The manager itself, for the screens that show the camera (the program's shell always has
    // one; a test double may answer none).
    virtual TKameraYonetici *Yonetici() = 0;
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
    // Places the banner again (the screen turned).
    virtual void ReklamYuklendiOrtak() = 0;
    // Whether the advert close bar is on screen.
    virtual bool KapatmaCubuguGorunur() const = 0;
    // The user left a table (the room screen calls it through the shell): the banner with its
    // close bar at every N-th leave of a user without a paid membership.
    virtual void MasadanAyrildimReklamGostericekMiyim() = 0;
    // The rate-the-app prompt when it is due: true when shown.
    virtual bool BesYildizKontrolOrtak() = 0;
    // The top text bar shows slot 1 (the room) or 2 (at an online table), or hides while that
    // slot was closed by the user.
    virtual void UstReklamYaziDegistir(int Nosu) = 0;
};

// The membership screens and the how-to-play page. Each returns a new frame for a frame
// dialog (the dialog module takes it over), or none.
class IUyelikEkranlari
{
public:
    virtual ~IUyelikEkranlari() = default;
    virtual QWidget *SuperOlunOlustur() = 0;            // the become-a-member prompt
    virtual QWidget *SuperlikBilgiOlustur() = 0;        // the membership status
    virtual QWidget *SuperlikAvantajlariOlustur() = 0;  // the membership advantages
    virtual void NasilOynanirGoster() = 0;              // the how-to-play page
};

// The factories the shell uses at start-up. The camera manager gets the front-camera choice.
struct TKabukServisleri
{
    std::function<std::unique_ptr<IKabukOlayOkuyucu>(TfrOyunAltYapi &)> olayOkuyucu;
    std::function<std::unique_ptr<IKabukOturumu>(TfrOyunAltYapi &)> oturum;
    std::function<std::unique_ptr<IKabukNavigasyon>(TfrOyunAltYapi &)> navigasyon;
    std::function<std::unique_ptr<IKabukKameraYonetici>(TfrOyunAltYapi &, bool onKamera)> kamera;
    std::function<std::unique_ptr<IKabukReklamlar>(TfrOyunAltYapi &)> reklamlar;
    // The login host frame (a new one each time; its frame becomes a child of the shell).
    std::function<std::unique_ptr<IGirisKonagi>(TfrOyunAltYapi &)> girisKonagi;
    // The room side's screens and dialogs (one object for the run).
    std::function<std::unique_ptr<IOdaTarafi>(TfrOyunAltYapi &)> odaTarafi;
    std::function<std::unique_ptr<IUyelikEkranlari>(TfrOyunAltYapi &)> uyelik;
};
