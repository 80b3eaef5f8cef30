#pragma once

// The shell's camera: the camera manager of the room and game connection behind the shell's
// camera interface, the game-side camera test's view of the shell, and the room menu's camera
// test as a piece of the in-room screens. Created by the shell's services
// (GercekKabukServisleri); main thread only.

#include "camera/IKameraTestKabuk.h"
#include "camera/IKameraYoneticiSahibi.h"
#include "camera/IMasaKameraOrtami.h"
#include "room/OdaTarafi.h"
#include "shell/KabukArayuzleri.h"
#include "tables/IMasaKameralari.h"

#include <QPointer>

#include <memory>

class TOyunMasasiYuzey;
class TfrOyunAltYapi;

// The room and game connection's camera manager, and its owner: the manager's direction,
// presence and frames go to the shell (main thread).
class TKabukKameraYonetici : public IKabukKameraYonetici, public IKameraYoneticiSahibi
{
public:
    TKabukKameraYonetici(TfrOyunAltYapi &kabuk, bool onKamera);
    ~TKabukKameraYonetici() override;
    void SetGonderebilirsin(bool deger) override;
    void Cleariletisimdekiler(TiletisimTuru tur) override;
    void GostericilerClear() override;
    int GetiletisimdekilerinSayisi(TiletisimTuru tur) const override;
    TKameraYonetici *Yonetici() override { return m_yonetici.get(); }

    // IKameraYoneticiSahibi
    void YonuIniyeYaz(int front) override;
    void KameraVarMisYokMus(bool varmis) override;
    void BirKareSunucuyaGonder(const TiletisimdekilerListe &Nickler, const QByteArray &jpg) override;

private:
    QPointer<TfrOyunAltYapi> m_kabuk;
    std::unique_ptr<TKameraYonetici> m_yonetici;
};

class TKameraTestKabugu : public IKameraTestKabuk
{
public:
    explicit TKameraTestKabugu(TfrOyunAltYapi &kabuk) : k(kabuk) {}
    TDmMyDialog *MyDialog() override;
    double XCarpan() const override;
    double YCarpan() const override;
    int TekilNumara() override;
    TKameraYonetici *KameraYonetici() override;
    bool SuperlikVeMisafirKontrol(int katmanNumarasi, bool hintkullan) override;
    void ResimKaydetGonder(const QByteArray &jpg) override;
    bool ChatFotoGonderilirmi(const QString &nick) override;
    void FotoTeklifiGonder(const QString &nick, const QByteArray &jpg) override;
    void BannerDurdur() override;
    void BannerDevam() override;

private:
    TfrOyunAltYapi &k;
};

// The room's camera test dialog's width, in pixels whatever the window's scale.
inline constexpr int kKameraTestGenislik = 470;
// Opens the game-side camera test in a frame dialog on layer 1 (nick: the photo's receiver, or
// empty for the profile picture). Returns the test, or nullptr without a dialog module.
QWidget *KameraTestiAc(TfrOyunAltYapi &kabuk, const QString &nick);

// The room menu's camera test: the game-side test for the shell's camera manager. A piece of
// the shell's in-room screens.
class TOdaKameraTesti
{
public:
    explicit TOdaKameraTesti(TfrOyunAltYapi &kabuk) : k(kabuk) {}
    void Ac(const QString &nick) { KameraTestiAc(k, nick); }

private:
    TfrOyunAltYapi &k;
};

// What the online table's camera part asks of the shell: the room connection's table camera
// requests and the user's state (nothing is sent, and the user counts as a guest who is not a
// player, without a connection), the surface's seats, the nick list's cameras, the membership
// prompt and the game-side camera test. Neither the shell nor the surface need outlive it.
class TKabukMasaKameraOrtami : public IMasaKameraOrtami
{
public:
    TKabukMasaKameraOrtami(TfrOyunAltYapi &kabuk, TOyunMasasiYuzey &yuzey);
    int TekilNumara() override;
    void IzlemeyeAcKapaGonder(uint8_t ac) override;
    void IzleyeBastiGonder(const QString &nick, uint8_t yer) override;
    void IzlemeIptalGonder(const QString &nick) override;
    void GoruntuSikayetiGonder(const QString &nick, const QByteArray &png) override;
    bool MisafirMiyim() override;
    uint8_t ParaliCesitNom() override;
    bool OyuncuMuyum() override;
    uint8_t YerNo(const QString &nick) override;
    bool KamerasiVarMi(const QString &nick) override;
    bool DonanimHizlandirma() override;
    void SuperOlun() override;
    void KameraTesti() override;

private:
    QPointer<TfrOyunAltYapi> k;
    QPointer<TOyunMasasiYuzey> m_yuzey;
};

// The online table's camera part for the shell's tables: the room connection's camera manager,
// its table requests and the user's state, the dialog module, the membership prompt and the
// camera test. None (no camera areas) without a camera manager.
TMasaKameralariFabrikasi MasaKameralariFabrikasi(TfrOyunAltYapi &kabuk);
