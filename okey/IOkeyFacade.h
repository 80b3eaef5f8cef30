#pragma once

// What the Okey table's tiles, piles and rack ask of the game facade: resources, screen
// metrics, seat mapping, the table's state, balloons and sending a move packet. The game
// facade (TOyunAltYapi) implements every operation; tests use a fake (FakeOkeyFacade) that
// answers as the facade does without a table. Main thread only.

#include "common/GameTypes.h"
#include "common/MemoryStream.h"
#include "okey_core/table/IMasaSecenekleri.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <cstdint>

class QWidget;
class TDmMyDialog;

class IOkeyFacade
{
public:
    virtual ~IOkeyFacade() = default;

    // --- resources
    // The program resource of exactly that name, rendered at `boyut` device pixels (our
    // pictures are drawn as vectors; an empty size takes the picture's own size). A missing
    // resource gives a null image. okeyKaynakResmi() (okey/OkeyResources.h) does this for
    // the facade.
    virtual QImage KaynaktanBitmapeYukle(const QString &kaynakAdi, const QSize &boyut) const = 0;

    // --- screen metrics
    virtual double XCarpanVer() const = 0;
    virtual double YCarpanVer() const = 0;
    // Width and height of the landscape table in screen units (false) or device pixels (true).
    virtual int YatayEkranWVer(bool cozunurluk) const = 0;
    virtual int YatayEkranHVer(bool cozunurluk) const = 0;
    // A label font size given for a medium-density screen, adjusted to the device.
    virtual float CihazaGoreFontVer(int mdpiFontSize) const = 0;
    virtual TPlatForm getPlatForm() const = 0;
    // The language row of the text tables (always 1).
    virtual uint8_t DilIndisVer() const = 0;

    // --- surface geometry (0 when there is no surface)
    virtual float GetSolUstResimWidth() const = 0;
    virtual float SkorNickBoyutunuVer(bool yatayMi, bool barliMi, bool genislikMi) const = 0;
    virtual float SkorNickGetPosX(uint8_t ekranYerno) const = 0;
    virtual float SkorNickGetPosY(uint8_t ekranYerno) const = 0;
    virtual float GetSolUstResimHeight() const = 0;
    // Moves the score badge at that screen position vertically.
    virtual void SkorNickSetPosY(uint8_t ekranYerno, float Y) = 0;
    // Design height of a badge's shadow.
    virtual int SkorNickGolgeHVer() const = 0;
    // The online table's chat icon (0 and nothing offline). SetSohbetIkonuHeight sets the
    // height to H and the width to H x 48 / 40.
    virtual float GetSohbetIkonuWidth() const = 0;
    virtual float GetSohbetIkonuHeight() const = 0;
    virtual void SetSohbetIkonuXY(float X, float Y) = 0;
    virtual void SetSohbetIkonuHeight(float H) = 0;
    // The watchers' speech balloon of the online table (nothing offline).
    virtual void SetMisafirSohbetBalonuX(float X) = 0;
    virtual void SetMisafirSohbetBalonuY(float Y) = 0;

    // --- dragging a tile
    // While a tile is dragged (true) the badges' buttons stop reacting to the pointer; false
    // restores them.
    virtual void TasimaIsleriSetSkorNickButonlarHitTest(bool TasimayaBaslandi) = 0;
    // Moves a dragged picture back inside the visible table on the sides that are set (unless
    // konumaElleme); true when it lay outside on one of them.
    virtual bool TasimaDisaridaIseIceriAl(QWidget *Tasinan, bool konumaElleme, bool sag, bool sol, bool yukari,
                                          bool asagi) = 0;

    // --- seats and table state
    // Screen position (0 own, 1 top, 2 left, 3 right) of a real seat; 0 for a seat above 3.
    virtual uint8_t GercekYeriEkranaCevir(uint8_t gercekYer) const = 0;
    virtual uint8_t BenimYerNoyuVer() const = 0;
    virtual bool OyuncuMuyum() const = 0;
    virtual bool GetOyunBasladi() const = 0;
    // The online table's options (penalty, partners, game length) as the table side's table
    // state holds them. The object lives as long as the facade: the online table frame reads
    // it at each use and keeps no copy.
    virtual const IMasaSecenekleri &masaSecenekleri() const = 0;
    // The options of the table on screen as the facade answers them: the online table's, else
    // the offline game's chosen ones. Without any table the facade says which values it gives.
    virtual bool getCezali() const = 0;
    virtual bool getEsli() const = 0;
    virtual bool getGostergeli() const = 0;
    virtual uint8_t getBitisleIlgili() const = 0;

    // --- balloons
    virtual void BalonUyariGoster(const QString &mesaj, int sureMs) = 0;
    virtual void BalonUyariGizle() = 0;
    // While set, the online table's balloon alert waits (the game's final score table covers
    // the table); once cleared, the one waiting shows for its whole time.
    virtual void BalonUyariBeklet(bool beklet) = 0;

    // --- sending: a move packet whose first byte is the move code.
    virtual void paketiGonder(TStreamPtr stream) = 0;

    // --- what the table frames ask of the surface: badges by real seat, the game's end, the
    // table options, the partner seat, removal from the table. Without a surface: nothing,
    // false, an empty nick, score -10000.
    virtual void SkorNickIsiklandir(uint8_t EkranYerno) = 0;
    virtual void SkoruYenile(uint8_t gercekYerNo, const QString &skor) = 0;
    virtual int32_t SkoruVer(uint8_t gercekYerNo) const = 0;
    // Adds to a seat's badge score, never below 0 when sifirdanKucukOlmasin.
    virtual void SkoraEkle(uint8_t gercekYerNo, int32_t eklenecek, bool sifirdanKucukOlmasin) = 0;
    virtual void SkorlariSifirla() = 0;
    virtual void SkorNickSetVisible(uint8_t EkranYerno, bool gorunur) = 0;
    // The reaction animation of a screen seat.
    virtual void AnimasyonSetPosX(uint8_t EkranYerno, float X) = 0;
    virtual void AnimasyonSetPosY(uint8_t EkranYerno, float Y) = 0;
    // The largest size a reaction animation takes on screen (0 x 0 without a surface).
    virtual void AnimasyonlarMaxWHVer(float &W, float &H) const = 0;
    virtual void SetOyunBitti() = 0;
    // Partners: 0 with 1, 2 with 3 (any other seat: 0).
    virtual uint8_t EsininGercekYerNosunuVer(uint8_t gercekYerno) const = 0;
    virtual QString NickVer(uint8_t gercekYerNo) const = 0;
    // The rating points of the seat's nick as the room lists them, and whether it is a paid
    // member (0 and false without an online surface).
    virtual int32_t NickPuaniVer(uint8_t gercekYerNo) const = 0;
    virtual bool ParaliMi(uint8_t gercekYerNo) const = 0;
    virtual void MasadanAtBeni(const QString &Mesaj) = 0;
    virtual void yeniEliBekliyorumSureBariniDurdur() = 0;

    // --- the online table: the turn seat (7: nobody), the game's start, the move permission,
    // and the table's task queue (a local step queued with its delay, or untimed). Without an
    // online table: nobody's turn, no move, nothing queued.
    virtual uint8_t GetSiraKimde() const = 0;
    virtual void SetSiraKimde(uint8_t gercekYerNo) = 0;
    virtual void SirayiGecir() = 0;
    virtual void SetOyunBasladi() = 0;
    virtual bool HamleYapabilirmiyim() const = 0;
    virtual void SureliGorevEkle(uint8_t baslik, int sureMs) = 0;
    virtual void GorevEkle(uint8_t baslik) = 0;
    // Holds the table's waiting packets and steps (in order) while set.
    virtual void GorevleriBeklet(bool beklet) = 0;
    // Closes the online table's menu, its chat panel and the room's tab strip shown over it.
    virtual void MenuyuKapat() = 0;
    virtual void AyarButonunuGizle() = 0;

    // --- the offline surface: the stored record and the seats' reactions
    virtual void OfflineKazandiDosyayaYaz(int32_t PuanArtisi) = 0;
    virtual void OfflineKaybettiDosyayaYaz(int32_t PuanDususu) = 0;
    virtual void OfflineGifAlkisla(uint8_t ekranYerNo) = 0;
    virtual void OfflineGifUzul(uint8_t ekranYerNo) = 0;
    virtual void OfflineGifSevin(uint8_t ekranYerNo) = 0;

    // --- the layered dialog module of the shell (none in tests without a shell)
    virtual TDmMyDialog *dialogModulu() const = 0;
};
