#include "shell/KabukArayuzleri.h"

namespace {

// Until the session module is plugged in: nothing connects, nothing is sent.
class TBosOturum : public IKabukOturumu
{
public:
    void BaglantiBaslangic() override {}
    void BuServerSecildiBaglan(const QString &, int) override {}
    void BaglantiyiUcur() override {}
    void SetYerelKimlik(const QString &, const QString &) override {}
    // The one value that is kept: a caller reads back what it last set, starting from false.
    bool Beles() const override { return m_beles; }
    void SetBeles(bool deger) override { m_beles = deger; }
    // Callers must be ready for null here, as there is no game session to hand out.
    IOyunOturumu *OyunOturumu() override { return nullptr; }
    void SetMasayaMesajProc(TMasayaMesajProc) override {}
    void SetMasayaOturdumProc(TMasayaOturdumProc) override {}
    QString GetServerOdaIsmicaption(uint8_t) const override { return QString(); }
    uint8_t MasadakiYerim() const override { return 0; }
    uint8_t OyuncuMuyum() const override { return 0; }

private:
    bool m_beles = false;
};

class TBosNavigasyon : public IKabukNavigasyon
{
public:
    void MesajTabindaGoster(const QString &, bool) override {}
    void AmaclananEkranaGit(TGidilecekEkran) override {}
    void StartScreenProceed(TGidilecekEkran) override {}
    void NasilOynanirGoster() override {}
};

class TBosReklamlar : public IKabukReklamlar
{
public:
    void ReklamKapatmaCubuguOlustur() override {}
    void ReklamGosterGosterme(bool, bool) override {}
    void ReklamBannerBaslangicAyarla(const QString &) override {}
    void UstReklamYaziAdresEkle(int, const QString &, const QString &) override {}
    bool YeniUygulamaCiktiKontrolOrtak() override { return false; }
    void DigerUygulamalarGoster() override {}
};

} // namespace

// Each call makes a fresh object that the caller owns, so a flag set on one session never shows up
// in another.
std::unique_ptr<IKabukOturumu> BosOturumOlustur() { return std::make_unique<TBosOturum>(); }
std::unique_ptr<IKabukNavigasyon> BosNavigasyonOlustur() { return std::make_unique<TBosNavigasyon>(); }
std::unique_ptr<IKabukReklamlar> BosReklamlarOlustur() { return std::make_unique<TBosReklamlar>(); }
