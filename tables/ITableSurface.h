#pragma once

// The two table surfaces as the game facade sees them: the online surface (one per open online
// table) and the offline surface (play against the computer). The facade asks the online
// surface when the shell holds one, else the offline surface, else answers with its fixed
// defaults. Seats are real seats (gercekYerNo, the server's numbering 0..3) or screen seats
// (EkranYerno: 0 own/bottom, 1 top, 2 left, 3 right). Main thread only.

#include "common/GameCatalogue.h"
#include "common/MemoryStream.h"
#include "protocol/SharedRecords.h"

#include <QString>

#include <cstdint>

namespace ui {
class LabelWidget;
}

// What passing the turn answers.
struct TSirayiGecirTip
{
    bool hata = true;         // no online surface answered
    bool SiraBendeMi = false; // the turn is now the user's
    uint8_t SiraKimde = 0;    // the real seat whose turn it is now

    bool operator==(const TSirayiGecirTip &) const = default;
};

// The surface answer of SirayiGecir: whether the turn is now the user's, and whose it is.
struct TSiraGecisi
{
    bool SiraBendeMi = false;
    uint8_t SiraKimde = 0;
};

// Operations both surfaces have.
class ITableSurfaceOrtak
{
public:
    virtual ~ITableSurfaceOrtak() = default;

    // The table's options (oyunbasladi, esli, bitisleIlgili, ...).
    virtual TMasaRec MasaOzellik() const = 0;
    virtual void SetOyunBitti() = 0;
    virtual bool GetOyunBasladi() const = 0;

    // Score badges, by real seat. SkoruVer gives -10000 for a seat without a badge.
    virtual void SkoruYenile(uint8_t gercekYerNo, const QString &skor) = 0;
    virtual int32_t SkoruVer(uint8_t gercekYerNo) const = 0;
    virtual void SkoraEkle(uint8_t gercekYerNo, int32_t eklenecek, bool sifirdanKucukOlmasin) = 0;

    virtual void BalonUyariGoster(const QString &mesaj, int sure) = 0;
    virtual void BalonUyariGizle() = 0;

    virtual QString NickVer(uint8_t gercekYerNo) const = 0;

    // Score badges and seat animations, by screen seat.
    virtual float SkorNickBoyutunuVer(bool yatayMi, bool barliMi, bool genislikMi) const = 0;
    virtual float SkorNickGetPosX(uint8_t EkranYerno) const = 0;
    virtual float SkorNickGetPosY(uint8_t EkranYerno) const = 0;
    virtual void SkorNickSetPosX(uint8_t EkranYerno, float X) = 0;
    virtual void SkorNickSetPosY(uint8_t EkranYerno, float Y) = 0;
    virtual void SkorNickSetPosXY(uint8_t EkranYerno, float X, float Y) = 0;
    virtual void SkorNickSetVisible(uint8_t EkranYerno, bool gorunur) = 0;
    virtual void AnimasyonSetPosX(uint8_t EkranYerno, float X) = 0;
    virtual void AnimasyonSetPosY(uint8_t EkranYerno, float Y) = 0;
    // Lights that badge's turn light and dims the others; a seat without a badge dims all.
    virtual void SkorNickIsiklandir(uint8_t EkranYerno) = 0;
    // Badges and buttons react to touches (false while a tile is dragged).
    virtual void SetHitTestElemanlar(bool deger) = 0;
};

// The online table surface.
class IOyunMasasiYuzey : public ITableSurfaceOrtak
{
public:
    virtual void SetOyunBasladi() = 0;

    // Seats, turn and the user at the table.
    virtual bool OyuncuMuyum() const = 0;
    virtual uint8_t BenimYerNoyuVer() const = 0;
    virtual uint8_t GercekYeriEkranaCevir(uint8_t gercekYer) const = 0;
    virtual uint8_t EkraniGercekYereCevir(uint8_t EkranYerNo) const = 0;
    virtual TSiraGecisi SirayiGecir(TOynamaSureTur sureTur, ui::LabelWidget *geriSayLabel) = 0;
    virtual bool SetSiraKimde(uint8_t gercekYerNo, TOynamaSureTur sureTur, ui::LabelWidget *geriSayLabel) = 0;
    virtual uint8_t SiraKimde() const = 0;
    virtual bool HamleYapabilirmiyim() const = 0;
    virtual bool SiraEsimdeMi() const = 0;
    virtual void yeniEliBekliyorumSureBariniDurdur() = 0;
    virtual void MasadanAtBeni(const QString &Mesaj) = 0;
    virtual void MenuyuKapat(bool hepsi) = 0;
    virtual void SetKatsayiArttir() = 0;
    virtual void SetKatsayi(uint8_t deger) = 0;
    virtual uint8_t GetKatsayi() const = 0;
    virtual void setBatakEsliIhaleyiAlan(int gercekYerNo) = 0;

    // Badges (online only).
    virtual bool SkorNickBenimBarGosterimdeMi() const = 0;
    virtual bool SkorNickBariGosterimdeMi(uint8_t EkranYerno) const = 0;
    virtual void SetSkorNickNickFontColor(TAlphaColor renk) = 0;
    virtual void SetSkorNickSkorFontColor(TAlphaColor renk) = 0;
    virtual void SkorNickleriYeniCarpanlaBastanCiz(float boyutCarpan) = 0;

    // Controls of the surface.
    virtual float GetSolUstResimWidth() const = 0;
    virtual float GetSolUstResimHeight() const = 0;
    virtual void SolUstImageKucult(float kucultmeCarpani) = 0;
    virtual void SetSolUstResimXY(float X, float Y) = 0;
    virtual void OyunAlaniAyarlarImageKucult(float kucultmeCarpani) = 0;
    virtual float GetSohbetIkonuWidth() const = 0;
    virtual float GetSohbetIkonuHeight() const = 0;
    virtual void SetSohbetIkonuXY(float X, float Y) = 0;
    virtual void SetSohbetIkonuWH(float W, float H) = 0;
    virtual float GetAyarlarButonuWidth() const = 0;
    virtual float GetAyarlarButonuHeight() const = 0;
    virtual void SetAyarlarButonuXY(float X, float Y) = 0;
    virtual void SetVisibleAyarlarButonu(bool deger) = 0;
    virtual void SetMisafirSohbetBalonuX(float X) = 0;
    virtual void SetMisafirSohbetBalonuY(float Y) = 0;
    virtual void SetOyuncuSohbetBalonuX(uint8_t EkranYerno, float X) = 0;
    virtual void SetOyuncuSohbetBalonuY(uint8_t EkranYerno, float Y) = 0;
    virtual float GetSohbetBalonuDeger(uint8_t EkranYerno, uint8_t Tur) const = 0;
    virtual void SetAyarlarButonuOpacity(float deger) = 0;
    virtual void SetSohbetButonuOpacity(float deger) = 0;
    virtual void AyarlarIkonuClick() = 0;
    virtual void SohbetIkonuClick() = 0;
    virtual void SetSohbetIkonuVisible(bool deger) = 0;
    virtual void SetAyarlarIkonuVisible(bool deger) = 0;

    // A watched player's camera frame (the surface keeps the stream as long as it needs it).
    virtual void OyunKameraIzlemeProc(const QString &Nick, TStreamPtr stream) = 0;
};

// The offline table surface.
class IOfflineOyunMasasiYuzey : public ITableSurfaceOrtak
{
public:
    virtual float cikisIkonuWidth() const = 0;
    virtual float cikisIkonuHeight() const = 0;
    virtual void cikisIkonuKucult(float kucultmeCarpani) = 0;

    // Waits sure ms; false when interrupted.
    virtual bool BekleProc(uint32_t sure) = 0;
    virtual void KazandiDosyayaYaz(int32_t PuanArtisi) = 0;
    virtual void KaybettiDosyayaYaz(int32_t PuanDususu) = 0;

    // Reaction animations at a seat.
    virtual void GifAlkisla(uint8_t ekranYerNo) = 0;
    virtual void GifDalgaGec(uint8_t ekranYerNo) = 0;
    virtual void GifUzul(uint8_t ekranYerNo) = 0;
    virtual void GifSevin(uint8_t ekranYerNo) = 0;
    virtual void GifCokBekledim(uint8_t ekranYerNo) = 0;
};
