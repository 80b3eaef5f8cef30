#pragma once

// The login host of the program (TfrGriZemin with its message, server and room list,
// registered-login and guest tabs) as the navigation and the event sink drive it. It creates
// the host in the shell, owns it (freeing this object frees the host with its tab) and gives the
// host the shell's navigation for its back button and its login confirmation. Created by the
// navigation each time a login screen is needed and no host exists. Main thread only.

#include "shell/GirisIstekleri.h"
#include "shell/IGirisKonagi.h"

#include <QPointer>

class TfrGriZemin;
class TfrOyunAltYapi;

class TGirisKonagiAdaptoru : public IGirisKonagi, public IGirisNavigasyonu
{
public:
    explicit TGirisKonagiAdaptoru(TfrOyunAltYapi &frAltYapi);
    ~TGirisKonagiAdaptoru() override;

    TfrGriZemin *GriZemin() const;

    // ---- IGirisKonagi
    QWidget *Cerceve() override;
    void EskiFrameUcur(uint8_t turno) override;
    TGirisTabi AktifTab() const override;
    void HemenOynaGoster(bool goster) override;
    void GeriGoster(bool goster) override;
    void GeriTusunaBasildi() override;
    bool NicklerimAcikMi() const override;
    void MesajTabiOlustur(const QString &Mesaj, bool tekrarbaglan) override;
    void MesajTabiGuncelle(const QString &Mesaj, bool tekrarbaglan) override;
    void SunucuOdaListesiOlustur(uint8_t turno) override;
    bool birSunucuVar() const override;
    void OdaStrEkle(const QString &oda) override;
    void ListeyiEtkinlestir() override;
    void BuindisliyeTikla(int indis) override;
    void BustrOlanaTikla(const QString &str) override;
    void KayitliGirisOlustur(bool hata, bool kayitGuncellemeGirisi, bool geciciAutoGiris) override;
    void KayitliGirisParolaBosalt() override;
    void UyeOlGuncelleOlustur(TKayitYapGuncelleTur kayitTur) override;
    IUyeOlTabi *UyeOlTabi() override;
    void MisafirChatOlustur() override;
    TGirisDevri Devir() const override;
    void GirisiCihazaKaydet() override;

    // ---- IGirisNavigasyonu (the host's way into the shell's navigation)
    void GirisEkraninaGec() override;
    void GirisEkraninaDonOrtak(uint8_t kopuncaNeYapicak) override;
    void MesajTabindaGoster(const QString &Mesaj, bool tekrarbaglan) override;

private:
    TfrOyunAltYapi &frAltYapi;
    QPointer<TfrGriZemin> m_griZemin;
};
