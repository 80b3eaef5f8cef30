#pragma once

// The room side of the program: creates the room screen and the exit and change menu for the
// shell, and shows the in-room screens it has itself. The shell creates one for the run through
// its factory, with the in-room screens of the other parts; main thread only.

#include "room/IOdaKabuk.h"
#include "room/IOdaTarafi.h"

#include <QPointer>

#include <functional>
#include <memory>

class TfrArkadasListem;
class TfrTabAnaOdaIci;

// The in-room screens the room side has itself: the score bands, the symbols and the icon
// picker. The camera test, the other apps and the messenger belong to the shell, which derives
// from this.
class TOdaKendiEkranlari : public IOdaEkranlari
{
public:
    explicit TOdaKendiEkranlari(IOdaKabuk &kabuk) : m_kabuk(kabuk) {}
    void PuanAraliklariGoster() override;
    void SembollerGoster() override;
    void IkonSecmeGoster() override;

protected:
    IOdaKabuk &m_kabuk;

private:
    // The room screen now, for the screens that touch it (set by the room side).
    std::function<TfrTabAnaOdaIci *()> m_odaEkrani;
    friend class TOdaTarafi;
};

class TOdaTarafi : public IOdaTarafi
{
public:
    // ekranlar: the in-room screens (required).
    TOdaTarafi(std::unique_ptr<IOdaKabuk> kabuk, std::unique_ptr<IOdaEkranlari> ekranlar);
    ~TOdaTarafi() override;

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
    std::unique_ptr<IOdaKabuk> m_kabuk;
    std::unique_ptr<IOdaEkranlari> m_ekranlar;
    QPointer<TfrTabAnaOdaIci> m_oda;
    // The open friends dialog (none once it is gone).
    QPointer<TfrArkadasListem> m_arkadasListem;
};
