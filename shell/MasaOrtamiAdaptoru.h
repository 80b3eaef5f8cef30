#pragma once

// The room's table parts as the shell sees them (IMasaOrtami) over the main frame: the session
// module, the dialog module, pictures, the kicked-from list, the room screen and its nick list.
// Owned by the table parts, which the main form creates for the run; main thread only.

#include "tables/IMasaOrtami.h"

class TfrOyunAltYapi;
class TfrTabAnaOdaIci;
class TNickListesiModel;

class TMasaOrtamiAdaptoru : public IMasaOrtami
{
public:
    explicit TMasaOrtamiAdaptoru(TfrOyunAltYapi &kabuk) : k(kabuk) {}

    IAltYapiKabuk &Kabuk() override;
    TDMBaglantiIsleri *Dmb() const override;
    TDmMyDialog *Dialog() const override;
    ui::Clock &Saat() const override;
    TOyunNo oyunNo() const override;
    double XCarpanVer() const override;
    double YCarpanVer() const override;
    QString KaynakStrVer() const override;
    int TekilIsimNumaraVer() override;
    QImage Resim(const QString &ad) const override;
    QImage NickIkonu(int ikonNo) const override;
    bool BuMasadanAtilmismiyim(uint8_t masano) const override;
    void MasadanAtildiklarimaEkle(uint8_t masano) override;
    void AtildigimMasalardanCikart(uint8_t masano) override;
    bool OyunCercevesiVar() const override;
    void OyunCercevesiniKoy(QWidget *frm, QWidget *yuzey) override;
    void DavetKabulEt(uint8_t masano) override;
    bool HemenOynaOdasinaGir(int odaIndisi) override;

    bool OdaEkraniVar() const override;
    void KisiListesiAnaMenuGizle() override;
    QWidget *MasaSekmesi() const override;
    void MasaSekmesiniGoster(bool goster, uint8_t masano) override;
    bool DavetIptalAcik() const override;
    void MasadanAyrildimReklamGostericekMiyim() override;
    void GenelMesajaEkle(const QString &satir, TAlphaColor renk, bool normal, bool koyu) override;
    void OzelMesajAc(const QString &nick) override;

    std::vector<TOyunKisi> OyunKisileri() const override;
    std::optional<TOyunKisi> OyunKisi(const QString &nick) const override;
    std::vector<TOyunKisi> BuMasadakiKisiler(uint8_t masano) const override;
    uint8_t DavetEdilebilirMi(const QString &nick, bool damgala) override;
    std::vector<TOyunNickPuan> DavetEdilebilenler(int enCok) const override;
    void MasadanKactiPuaniniDusur(const QString &nick, int32_t puan) override;
    void SetMasaSahibi(const QString &nick) override;
    bool IzleyiciyiMasaSahibiYap(const QString &nick, int32_t &puan, uint8_t &ikonNo) override;

private:
    TfrTabAnaOdaIci *oda() const;
    TNickListesiModel *model() const;

    TfrOyunAltYapi &k;
};
