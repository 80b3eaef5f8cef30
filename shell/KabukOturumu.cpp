/*
 * Carries calls both ways between the shell and the connection's session object, m_dmb. Requests
 * from the shell and the game facade are forwarded to m_dmb or answered from its fields. Table
 * events raised by the session return through the private overrides and go on to the facade that
 * the shell gives at that moment, so a facade has to be bound before the first such event. Nick
 * list questions look the list up on each call, because there may be none.
 */
#include "shell/KabukOturumu.h"

#include "common/UiTexts.h"
#include "tables/model/NickListesiModel.h"
#include "shell/ShellLog.h"
#include "shell/frOyunAltYapi.h"

// The session receives *this while m_dmb is still empty. UiText and NickListesiOlustur do not
// touch m_dmb, so they can answer even during the session's construction; keep them that way.
TKabukOturumu::TKabukOturumu(TfrOyunAltYapi &kabuk, IEventOkuyucu &sink, TOturumAyarlari ayarlar)
    : m_kabuk(&kabuk)
{
    // The game facade's table procedures are asked of the shell when a packet needs them (the
    // facade binds itself to the shell after the shell, and so this module, is made).
    m_dmb = std::make_unique<TDMBaglantiIsleri>(nullptr, kabuk.oyunNo(), kabuk.MyPlatForm(),
                                                TOturumBaglari{sink, *this, *this}, 10, std::move(ayarlar));
    // The table handlers reach the facade's table through this module for the session's life.
    MasaYuzeyiniBagla(*m_dmb, this);
}

void TKabukOturumu::MasaAcProc(uint8_t Masano, const QString &Nick, int32_t puan, uint8_t yer, uint8_t ikon,
                               const TMasaRec &ozellik, bool tekrarsirala, bool odayaGiris)
{
    m_kabuk->OyunIsleri().HandleTableOpened(Masano, Nick, puan, yer, ikon, ozellik, tekrarsirala, odayaGiris);
}

void TKabukOturumu::YeniPuanlarProc(uint8_t masano, const TYeniPuanlar &YP, const TKazanmaDurumlari &KD,
                                    int32_t puan, const QString &kelime)
{
    m_kabuk->OyunIsleri().HandleNewScores(masano, YP, KD, puan, kelime);
}

void TKabukOturumu::MasayaMesaj(const QString &Nick, uint8_t durum, const QString &mesaj, const QString &safmesaj,
                                TAlphaColor renk, uint8_t koyu, uint8_t yatik)
{
    m_kabuk->OyunIsleri().HandleTableChatLine(Nick, durum, mesaj, safmesaj, renk, koyu, yatik);
}

void TKabukOturumu::MasayaOturdum(bool disaridanmi, uint8_t masano, uint8_t yerno, uint8_t oyunbasladi,
                                  uint8_t sirakimde, uint8_t katsayi, const TKameraIzlemeIzinleri &kameraizinleri,
                                  int32_t puanartis)
{
    m_kabuk->OyunIsleri().HandleSatAtTable(disaridanmi, masano, yerno, oyunbasladi, sirakimde, katsayi,
                                           kameraizinleri, puanartis);
}

void TKabukOturumu::PaketIsleProc(bool oyunpaketi, uint8_t baslik, TStreamPtr stream)
{
    // The stream is handed on by move, so nothing here may use it after this call.
    m_kabuk->OyunIsleri().QueueIncomingGamePacket(oyunpaketi, baslik, std::move(stream));
}

QString TKabukOturumu::UiText(int n) const { return GetUiText(n); }

// The caller owns the new list. The camera adapters cast the session's list to TNickListesiModel,
// so another class returned here would make their photo and camera checks answer false.
std::unique_ptr<INickListesi> TKabukOturumu::NickListesiOlustur(TDMBaglantiIsleri *dmb, TEkranIsleri ekranIsleri,
                                                                TOyunNo oyun, TPlatForm platform,
                                                                bool oyuniciListemi)
{
    return std::make_unique<TNickListesiModel>(dmb, std::move(ekranIsleri), oyun, platform, oyuniciListemi);
}

// m_dmb is a member, so it is freed before the interface bases it was given references to.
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
QString TKabukOturumu::GetServerOdaIsmicaption(uint8_t tur) const { return m_dmb->GetServerOdaIsmicaption(tur); }
uint8_t TKabukOturumu::MasadakiYerim() const { return m_dmb->MasadakiYerim; }
uint8_t TKabukOturumu::OyuncuMuyum() const { return m_dmb->OyuncuMuyum; }

void TKabukOturumu::Gonder(TStreamPtr stream) { m_dmb->Gonder(std::move(stream)); }

// The record and the dialog flag are set before the send, so both are in place when an answer
// arrives. The record is not cleared afterwards; the next request overwrites it.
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

// 0 means that there is no list as well as a score of zero, so callers cannot tell the two apart.
int32_t TKabukOturumu::NickListesiPuanVer(const QString &nick) const
{
    INickListesi *l = m_dmb->NickListesi();
    return l ? l->GetPuan(nick) : 0;
}

std::optional<TOyunKisi> TKabukOturumu::NickListesiKisiVer(const QString &nick) const
{
    INickListesi *l = m_dmb->NickListesi();
    if (!l)
        return std::nullopt;
    TNickSatirKilidi kilit = l->KitleVeBul(nick);
    // The row is reached through kilit, and the person is copied into the result before kilit is
    // destroyed, so no pointer into the list leaves this method. A chat row gives no person.
    if (const TOyunSatirVeri *s = kilit.OyunSatir())
        return s->Kisi;
    return std::nullopt;
}

// Tries the game row first, then the chat row, as a list may hold either kind. A ParaliCesitNo of
// 2 gives true and 0 gives false; a missing list or nick also counts as unpaid.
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
    // The settings are captured by value and copied again for each session, so one factory can be
    // called repeatedly with the same settings.
    return [ayarlar](TfrOyunAltYapi &kabuk) -> std::unique_ptr<IKabukOturumu> {
        IKabukOlayOkuyucu *sink = kabuk.OlayOkuyucu();
        if (!sink) {
            qCWarning(lcShell) << "the session module was asked for before the event sink";
            return nullptr;
        }
        return std::make_unique<TKabukOturumu>(kabuk, *sink, ayarlar);
    };
}
