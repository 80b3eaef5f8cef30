#pragma once

// The shell as the room side sees it (IOdaKabuk) over the main frame: factors, dialogs, the
// session module, the game facade, the flags carried from room to room and the target screens.
// It also gives the private camera links the unique numbers of their views' names
// (ITekilNumaraVeren, from the shell's counter). Owned by the room side, which the shell creates
// for the run; main thread only.

#include "camera/ITekilNumaraVeren.h"
#include "room/IOdaKabuk.h"

class TfrOyunAltYapi;

class TOdaKabukAdaptoru : public IOdaKabuk, public ITekilNumaraVeren
{
public:
    explicit TOdaKabukAdaptoru(TfrOyunAltYapi &kabuk) : k(kabuk) {}

    double XCarpanVer() const override;
    double YCarpanVer() const override;
    bool ExeMasaMenuCarpanKucult(double &yeniXCarp, double &yeniYCarp, bool tumplatformlarda) const override;
    double CihazaGoreFontVer(int mdpiFontSize) const override;
    int TekilIsimNumaraVer() override;
    int TekilNumara() override { return TekilIsimNumaraVer(); }
    TOyunNo oyunNo() const override;
    TPlatForm MyPlatForm() const override;
    TExeSurumu exeSurumu() const override;
    TDmMyDialog *MyDialog() const override;
    TDMBaglantiIsleri *Dmb() const override;
    IOyunAltYapiIsleri &OyunIsleri() override;
    bool KlavyeYokEtOrtak() override;
    QString OdadegistirReklamAl() override;
    bool KayanYaziOlsun() const override;
    bool OzelKapaliTut() const override;
    void SetOzelKapaliTut(bool deger) override;
    bool DavetiptalTut() const override;
    void SetDavetiptalTut(bool deger) override;
    int32_t DosyadanOkuInt(const QString &bolum, const QString &anahtar, int32_t varsayilan) const override;
    void DosyayaYazInt(const QString &bolum, const QString &anahtar, int32_t deger) override;
    bool odaSunucuDegistirebilir() const override;
    uint8_t &odaSunucuDegistirebilirsay() override;
    int CanliKameraBaglantisi() const override;
    bool SuperlikVeMisafirKontrol(int katmanNumarasi, bool hintkullan) override;
    bool GizliOpMuyum() override;
    void DegistirCikisMenusu(uint8_t tur) override;
    void OdaDegistirIste() override;
    void BaskaOdayaGir(const QString &oda, int indis) override;
    void SuperlikBilgiGoster() override;
    void OdadaIkenSunucuDegistir() override;
    void GirisEkraninaDon(bool offline) override;
    void MesajTabindaGoster(const QString &mesaj) override;
    void UygulamayiKapat() override;
    QImage NickIkonu(int ikonNo) const override;
    void NickIkonYukle(ui::ImageWidget *image, int ikonNo) override;
    void SuperOlunGoster() override;
    bool UygulamaOnaybekliyor() const override;
    bool SosyalUygulamadanGirdim() const override;
    void ReklamSayaciniArtir() override;
    std::unique_ptr<IOzelKameraBaglantisi> OzelKameraBaglantisiAc(QWidget *onunYeri, QWidget *benimYerim,
                                                                   const QString &nick, TOzelKameraAyar ayar) override;

private:
    TfrOyunAltYapi &k;
};
