#pragma once

// The room side of the program: creates the room screen and the exit and change menu for the
// shell, and stands in for the in-room screens of other parts of the client until they come
// (each tells the user in a short Turkish note that it is not in this version yet). The shell
// creates one for the run through its factory; main thread only.

#include "room/IOdaKabuk.h"
#include "room/IOdaTarafi.h"

#include <QPointer>

#include <functional>
#include <memory>

class TfrArkadasListem;
class TfrTabAnaOdaIci;

// The in-room screens that this version does not have yet: each says so in a toast.
class TOdaEksikEkranlar : public IOdaEkranlari
{
public:
    explicit TOdaEksikEkranlar(IOdaKabuk &kabuk) : m_kabuk(kabuk) {}
    // The note shown for a screen that is not there.
    static QString EksikMetni();
    void PuanAraliklariGoster() override;
    void SembollerGoster() override;
    void IkonSecmeGoster() override;
    void KameraTest(const QString &nick) override;
    bool DigerUygulamalarGoster() override;
    bool MessengerAc(QWidget *zemin) override;

private:
    void eksik(const char *ekran);
    IOdaKabuk &m_kabuk;
    // The room screen now, for the screens that touch it (set by the room side).
    std::function<TfrTabAnaOdaIci *()> m_odaEkrani;
    friend class TOdaTarafi;
};

class TOdaTarafi : public IOdaTarafi
{
public:
    // ekranlar: the in-room screens (the stand-ins above when none is given).
    TOdaTarafi(std::unique_ptr<IOdaKabuk> kabuk, std::unique_ptr<IOdaEkranlari> ekranlar = nullptr);
    ~TOdaTarafi() override;

    IOdaKabuk &Kabuk() { return *m_kabuk; }
    IOdaEkranlari &Ekranlar() { return *m_ekranlar; }
    // The room screen made last (nullptr once it is gone).
    TfrTabAnaOdaIci *OdaEkrani() const;

    QWidget *OdaEkraniOlustur(QWidget *parent) override;
    QWidget *OdaSunucuDegistirKapatOlustur(uint8_t tur) override;
    QWidget *OdaDegistirOdaListesiOlustur() override;
    QWidget *EnYuksekPuanlarOlustur(const QString &tur) override;
    QWidget *ProfilOlustur(const TProfilBilgisi &bilgi, double &yukseklikOrani) override;
    void ProfilResmiYukle(QWidget *profil, const TMemoryStream &jpg) override;
    void ProfilSonradanAyarla(QWidget *profil) override;
    QWidget *OfflineMesajBasliklariOlustur(const TMesajListesi &liste) override;
    QWidget *OfflineMesajOkuOlustur(const QString &gonderen, const QString &tarih, const QString &mesaj) override;
    QWidget *ArkadasListemOlustur(const TMesajListesi &liste) override;
    void ArkadasListemNeZamanGirmisAc() override;

private:
    QWidget *eksikCerceve(const char *ekran);
    std::unique_ptr<IOdaKabuk> m_kabuk;
    std::unique_ptr<IOdaEkranlari> m_ekranlar;
    QPointer<TfrTabAnaOdaIci> m_oda;
    // The open friends dialog (none once it is gone).
    QPointer<TfrArkadasListem> m_arkadasListem;
};
