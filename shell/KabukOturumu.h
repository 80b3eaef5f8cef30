#pragma once

// The session module of the room and game connection as the shell and the game facade see it:
// it owns the real TDMBaglantiIsleri, created with the shell's event sink, and is itself the
// session's game side (the game facade's table procedures, asked of the shell at call time, so
// the facade may bind itself after the shell), the open table's surface for the table handlers
// (the table chat lines and the user's seat, to the game facade as well) and its resources (the
// main UI text table and the room's nick list model). The shell owns it; freeing it ends the
// connection's threads. Main thread only.

#include "protocol/session/DMBaglantiIsleri.h"
#include "protocol/session/ITableTrafficTargets.h"
#include "shell/KabukArayuzleri.h"
#include "tables/IAltYapiKabuk.h"

#include <memory>

class TKabukOturumu : public IKabukOturumu,
                      public IOyunOturumu,
                      private IOturumOyunTarafi,
                      private IMasaYuzeyiHedefi,
                      private IOturumKaynaklari
{
public:
    // sink: the shell's event sink (it must outlive this object); ayarlar: timer lengths,
    // clocks and address hosts (the service's by default).
    TKabukOturumu(TfrOyunAltYapi &kabuk, IEventOkuyucu &sink, TOturumAyarlari ayarlar = {});
    ~TKabukOturumu() override;

    // ---- IKabukOturumu
    void BaglantiBaslangic() override;
    void BuServerSecildiBaglan(const QString &host, int port) override;
    void BaglantiyiUcur() override;
    void SetYerelKimlik(const QString &BilgisayarIsmi, const QString &LocalIP) override;
    bool Beles() const override;
    void SetBeles(bool deger) override;
    IOyunOturumu *OyunOturumu() override { return this; }
    QString GetServerOdaIsmicaption(uint8_t tur) const override;
    uint8_t MasadakiYerim() const override;
    uint8_t OyuncuMuyum() const override;
    TDMBaglantiIsleri *DMBaglantiIsleri() override { return m_dmb.get(); }

    // ---- IOyunOturumu
    void Gonder(TStreamPtr stream) override;
    void MasaAcmaIstegiGonder(const TMasaRec &yeniMasa, TStreamPtr stream) override;
    std::optional<TMasaRec> YeniActigimMasaRec() const override { return m_yeniActigimMasaRec; }
    QString Nickim() const override;
    int32_t Puanim() const override;
    uint8_t ParaliCesitNom() const override;
    uint8_t MasaSahibimiyim() const override;
    bool GetArkaPlandaMiKritiksiz() const override;
    int32_t NickListesiPuanVer(const QString &nick) const override;
    bool NickListesiParaliMi(const QString &nick) const override;
    std::optional<TOyunKisi> NickListesiKisiVer(const QString &nick) const override;

private:
    // ---- IOturumOyunTarafi (to the game facade the shell has bound)
    void MasaAcProc(uint8_t Masano, const QString &Nick, int32_t puan, uint8_t MasadakiYeri, uint8_t ikonNo,
                    const TMasaRec &MasaOzellik, bool tekrarsirala, bool odayaGiris) override;
    void YeniPuanlarProc(uint8_t masano, const TYeniPuanlar &YP, const TKazanmaDurumlari &KD, int32_t puan,
                         const QString &kelime) override;
    void PaketIsleProc(bool oyunpaketi, uint8_t baslik, TStreamPtr stream) override;
    // ---- IMasaYuzeyiHedefi (to the game facade the shell has bound)
    void MasayaMesaj(const QString &Nick, uint8_t durum, const QString &mesaj, const QString &safmesaj,
                     TAlphaColor renk, uint8_t koyu, uint8_t yatik) override;
    void MasayaOturdum(bool disaridanmi, uint8_t masano, uint8_t yerno, uint8_t oyunbasladi, uint8_t sirakimde,
                       uint8_t katsayi, const TKameraIzlemeIzinleri &kameraizinleri, int32_t puanartis) override;
    // ---- IOturumKaynaklari
    QString UiText(int n) const override;
    std::unique_ptr<INickListesi> NickListesiOlustur(TDMBaglantiIsleri *dmb, TEkranIsleri ekranIsleri, TOyunNo oyun,
                                                     TPlatForm platform, bool oyuniciListemi) override;

    TfrOyunAltYapi *m_kabuk;
    std::unique_ptr<TDMBaglantiIsleri> m_dmb;
    std::optional<TMasaRec> m_yeniActigimMasaRec;
};

// The factory of the real session for the shell's services (ayarlar: as above).
std::function<std::unique_ptr<IKabukOturumu>(TfrOyunAltYapi &)> KabukOturumuFabrikasi(TOturumAyarlari ayarlar = {});
