#include "shell/KabukOturumu.h"

#include "common/UiTexts.h"
#include "tables/model/NickListesiModel.h"
#include "shell/ShellLog.h"
#include "shell/frOyunAltYapi.h"

TKabukOturumu::TKabukOturumu(TfrOyunAltYapi &kabuk, IEventOkuyucu &sink, TOturumAyarlari ayarlar)
    : m_kancalar(&kabuk.Kancalar())
{
    // The game facade's table procedures are read from the shell's hooks when a packet needs them.
    m_dmb = std::make_unique<TDMBaglantiIsleri>(nullptr, kabuk.oyunNo(), kabuk.MyPlatForm(),
                                                TOturumBaglari{sink, *this, *this}, 10, std::move(ayarlar));
}

void TKabukOturumu::MasaAcProc(uint8_t Masano, const QString &Nick, int32_t puan, uint8_t yer, uint8_t ikon,
                               const TMasaRec &ozellik, bool tekrarsirala, bool odayaGiris)
{
    TKabukKancalari *k = m_kancalar;
    if (k->MasaAcProc)
        k->MasaAcProc(Masano, Nick, puan, yer, ikon, ozellik, tekrarsirala, odayaGiris);
}

void TKabukOturumu::YeniPuanlarProc(uint8_t masano, const TYeniPuanlar &YP, const TKazanmaDurumlari &KD,
                                    int32_t puan, const QString &kelime)
{
    TKabukKancalari *k = m_kancalar;
    if (k->YeniPuanlarProc)
        k->YeniPuanlarProc(masano, YP, KD, puan, kelime);
}

void TKabukOturumu::PaketIsleProc(bool oyunpaketi, uint8_t baslik, TStreamPtr stream)
{
    TKabukKancalari *k = m_kancalar;
    if (k->PaketIsleProc)
        k->PaketIsleProc(oyunpaketi, baslik, std::move(stream));
    else
        qCDebug(lcShell) << "a game packet" << baslik << "arrived with no game side to take it";
}

QString TKabukOturumu::UiText(int n) const { return GetUiText(n); }

std::unique_ptr<INickListesi> TKabukOturumu::NickListesiOlustur(TDMBaglantiIsleri *dmb, TEkranIsleri ekranIsleri,
                                                                TOyunNo oyun, TPlatForm platform,
                                                                bool oyuniciListemi)
{
    return std::make_unique<TNickListesiModel>(dmb, std::move(ekranIsleri), oyun, platform, oyuniciListemi);
}

TKabukOturumu::~TKabukOturumu() = default;

void TKabukOturumu::BaglantiBaslangic() { m_dmb->BaglantiBaslangic(); }
void TKabukOturumu::BuServerSecildiBaglan(const QString &host, int port) { m_dmb->BuServerSecildiBaglan(host, port); }
void TKabukOturumu::BaglantiyiUcur() { m_dmb->BaglantiyiUcur(); }

void TKabukOturumu::SetYerelKimlik(const QString &BilgisayarIsmi, const QString &LocalIP)
{
    m_dmb->BilgisayarIsmi = BilgisayarIsmi;
    m_dmb->LocalIP = LocalIP;
}

bool TKabukOturumu::Beles() const { return m_dmb->Beles; }
void TKabukOturumu::SetBeles(bool deger) { m_dmb->Beles = deger; }
void TKabukOturumu::SetMasayaMesajProc(TMasayaMesajProc proc) { m_dmb->MasayaMesajProc = std::move(proc); }
void TKabukOturumu::SetMasayaOturdumProc(TMasayaOturdumProc proc) { m_dmb->MasayaOturdumProc = std::move(proc); }
QString TKabukOturumu::GetServerOdaIsmicaption(uint8_t tur) const { return m_dmb->GetServerOdaIsmicaption(tur); }
uint8_t TKabukOturumu::MasadakiYerim() const { return m_dmb->MasadakiYerim; }
uint8_t TKabukOturumu::OyuncuMuyum() const { return m_dmb->OyuncuMuyum; }

void TKabukOturumu::Gonder(TStreamPtr stream) { m_dmb->Gonder(std::move(stream)); }

void TKabukOturumu::MasaAcmaIstegiGonder(const TMasaRec &yeniMasa, TStreamPtr stream)
{
    m_yeniActigimMasaRec = yeniMasa;
    m_dmb->HMesajdaOlanDialogUcur = true;
    m_dmb->Gonder(std::move(stream));
}
QString TKabukOturumu::Nickim() const { return m_dmb->Nickim; }
int32_t TKabukOturumu::Puanim() const { return m_dmb->Puanim; }
uint8_t TKabukOturumu::ParaliCesitNom() const { return m_dmb->ParaliCesitNom; }
uint8_t TKabukOturumu::MasaSahibimiyim() const { return m_dmb->MasaSahibimiyim; }
bool TKabukOturumu::GetArkaPlandaMiKritiksiz() const { return m_dmb->GetArkaPlandaMiKritiksiz(); }

int32_t TKabukOturumu::NickListesiPuanVer(const QString &nick) const
{
    INickListesi *l = m_dmb->NickListesi();
    return l ? l->GetPuan(nick) : 0;
}

bool TKabukOturumu::NickListesiParaliMi(const QString &nick) const
{
    INickListesi *l = m_dmb->NickListesi();
    if (!l)
        return false;
    TNickSatirKilidi kilit = l->KitleVeBul(nick);
    if (const TOyunSatirVeri *s = kilit.OyunSatir())
        return s->Kisi.ParaliCesitNo != 0;
    if (const TChatSatirVeri *s = kilit.ChatSatir())
        return s->Kisi.ParaliCesitNo != 0;
    return false;
}

std::function<std::unique_ptr<IKabukOturumu>(TfrOyunAltYapi &)> KabukOturumuFabrikasi(TOturumAyarlari ayarlar)
{
    return [ayarlar](TfrOyunAltYapi &kabuk) -> std::unique_ptr<IKabukOturumu> {
        IKabukOlayOkuyucu *sink = kabuk.OlayOkuyucu();
        if (!sink) {
            qCWarning(lcShell) << "the session module was asked for before the event sink";
            return nullptr;
        }
        return std::make_unique<TKabukOturumu>(kabuk, *sink, ayarlar);
    };
}
