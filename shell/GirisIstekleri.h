#pragma once

// What the login host and its login tabs need from around them besides the shell frame: the
// session module's login requests and state (IGirisIstekleri, with TGirisIstekleri over the real
// session module) and the three navigation steps that the host's back button and the login's
// confirmation take (IGirisNavigasyonu, the shell's navigation). TGirisZeminiServisleri bundles
// what the navigation hands the login host when it creates it. Main thread only.

#include "common/GameCatalogue.h"
#include "room/LobiArayuzleri.h"

#include <QString>

#include <cstdint>

class TDMBaglantiIsleri;

// The profile a social sign-in handed over (the sign-up form's social kind fills from it).
struct TSosyalProfil
{
    QString email;
    QString first_name;
    QString last_name;
    uint8_t gender = 0; // 1 female, else 0
};

// The session module as the login tabs use it.
class IGirisIstekleri
{
public:
    virtual ~IGirisIstekleri() = default;
    // The registered login (nick upper-cased, password as the user typed it, upper-cased).
    virtual void KayitliGirisiGonder(bool kayitguncelleme, const QString &Nick, const QString &Sifre) = 0;
    // The guest login with the chat game's gender, age and city (other games send their fixed
    // guest packet and ignore the three).
    virtual void MisafirGirisiGonder(uint8_t Cinsiyet, uint8_t yas, const QString &Sehir) = 0;
    // "Send my password again" for a nick; "send my nick to this address".
    virtual void SifreyiTekrarGonder(const QString &Nick) = 0;
    virtual void NickiMaileGonder(const QString &mailadres) = 0;
    // The quick-play request (the answer is screen event 73).
    virtual void HemenOynaPaketiGonder() = 0;
    // The nick and password of the previous connection.
    virtual QString Nickim() const = 0;
    virtual QString Sifrem() const = 0;
    virtual bool BenMisafirmiyim() const = 0;
    // Drops the connection soon.
    virtual void BaglantiyiUcur() = 0;
    // Checks a sign-up or update form and sends it when every check passes: empty when sent,
    // else the refusal text (nothing sent). Without a session nothing can be sent.
    virtual QString YeniKayitUpdateAlanKontrolVeGonder(TKayitYapGuncelleTur kayitTur, const QString &Ad,
                                                       const QString &Soyad, const QString &Nick, int cinsiyet,
                                                       const QString &yas, const QString &sehir,
                                                       const QString &email, const QString &tekraremail,
                                                       const QString &sifre, bool sozlesmekabul) = 0;
    // The profile of the last social sign-in (empty without one).
    virtual TSosyalProfil SosyalProfil() const = 0;
};

// The requests over the real session module (which must outlive this object).
class TGirisIstekleri : public IGirisIstekleri
{
public:
    explicit TGirisIstekleri(TDMBaglantiIsleri &dmb) : m_dmb(dmb) {}
    void KayitliGirisiGonder(bool kayitguncelleme, const QString &Nick, const QString &Sifre) override;
    void MisafirGirisiGonder(uint8_t Cinsiyet, uint8_t yas, const QString &Sehir) override;
    void SifreyiTekrarGonder(const QString &Nick) override;
    void NickiMaileGonder(const QString &mailadres) override;
    void HemenOynaPaketiGonder() override;
    QString Nickim() const override;
    QString Sifrem() const override;
    bool BenMisafirmiyim() const override;
    void BaglantiyiUcur() override;
    QString YeniKayitUpdateAlanKontrolVeGonder(TKayitYapGuncelleTur kayitTur, const QString &Ad, const QString &Soyad,
                                               const QString &Nick, int cinsiyet, const QString &yas,
                                               const QString &sehir, const QString &email,
                                               const QString &tekraremail, const QString &sifre,
                                               bool sozlesmekabul) override;
    TSosyalProfil SosyalProfil() const override;

private:
    TDMBaglantiIsleri &m_dmb;
};

// The shell's navigation steps that the login host takes.
class IGirisNavigasyonu
{
public:
    virtual ~IGirisNavigasyonu() = default;
    // The start screen in its online face, then the pending reconnect action.
    virtual void GirisEkraninaGec() = 0;
    // Stores the reconnect code; for the Okey family shows "İşleminiz yapılıyor......" in the
    // message tab and drops the connection, for other games goes to the start screen.
    virtual void GirisEkraninaDonOrtak(uint8_t kopuncaNeYapicak) = 0;
    // A status or error text in the login host's message tab.
    virtual void MesajTabindaGoster(const QString &Mesaj, bool tekrarbaglan) = 0;
};

// What the login host is given when it is created. The host keeps none of it alive: the
// session module and the navigation outlive the host. Where a request interface is left empty
// the host builds the real one over dmb.
struct TGirisZeminiServisleri
{
    TDMBaglantiIsleri *dmb = nullptr;
    IGirisNavigasyonu *navigasyon = nullptr;
    IGirisIstekleri *girisIstekleri = nullptr;
    ILobiIstekleri *lobiIstekleri = nullptr;
};
