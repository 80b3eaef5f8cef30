#include "shell/EventOkuyucu.h"

#include "common/GameCatalogue.h"
#include "common/Rounding.h"
#include "common/UiTexts.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "protocol/session/requests/LobbyRequests.h"
#include "protocol/session/requests/RoomRequests.h"
#include "room/IOdaTarafi.h"
#include "shell/IGirisKonagi.h"
#include "shell/ShellLog.h"
#include "shell/frOyunAltYapi.h"
#include "ui/dialogs/DmMyDialog.h"

#include <QRandomGenerator>

#include <chrono>

namespace {

// Frees the game's table frame. After a dropped connection in a running game where the user
// plays, the table and the seat are remembered with the time of the drop. False when the table's
// queue is inside a task and closes the table itself once the task returns.
bool oyunMasasiniBirak(TfrOyunAltYapi &k, TDMBaglantiIsleri *dmb, bool disconnectOldu)
{
    if (!k.oyunGelistirenFrm())
        return true;
    if (TDmMyDialog *d = k.MyDialog())
        d->frYokEtHepsi();
    IOyunAltYapiIsleri &h = k.OyunIsleri();
    if (disconnectOldu && dmb && h.IsOnlineGameStarted() && dmb->OyuncuMuyum == 1 && dmb->BenimMasaNo != 0) {
        dmb->DusupGeriGelmeHatirla(dmb->BenimMasaNo, dmb->MasadakiYerim);
        qCInfo(lcShell) << "dropped in a running game: table" << dmb->BenimMasaNo << "seat" << dmb->MasadakiYerim
                        << "kept for the return";
    }
    if (!k.oyunGelistirenFrm())
        return true;
    const bool birak = h.WaitForPacketThread(disconnectOldu);
    if (birak)
        k.OyunMasasiUcurmaOrtak(false);
    return birak;
}

constexpr TAlphaColor kKirmizi = 0xFFFF0000;
constexpr TAlphaColor kMavi = 0xFF0000FF;
constexpr TAlphaColor kSiyah = 0xFF000000;
constexpr double kOnikiOnucte = 12.0 / 13.0;

QString uiMetni(int n) { return GetUiText(n); }

using E = TEkranOlayi;
using O = TEventOkuyucu;


QString kisalt(const QString &s)
{
    return s.size() > O::kEnUzunMetin ? s.left(O::kEnUzunMetin) : s;
}

} // namespace

const std::array<TEventOkuyucu::TGirdi, TEventOkuyucu::kGirdiSayisi> &TEventOkuyucu::Tablo()
{
    // The order in which the codes are tested. Every code occurs once; codes that are handled on
    // the game side only (52, 60, 61, 64, 70 to 72, 74 to 76, 81, 82) have no entry.
    static const std::array<TGirdi, kGirdiSayisi> kTablo = {{
        {E::eoBaglaniliyor, &O::Ol01Baglaniliyor},
        {E::eoBaglantiKuruldu, &O::Ol02BaglantiKuruldu},
        {E::eoBaglantiKurulamadi, &O::Ol03BaglantiKurulamadi},
        {E::eoBaglantiKoptu, &O::Ol04BaglantiKoptu},
        {E::eoSinavGecildi, &O::Ol05SinavGecildi},
        {E::eoSunucuSaati, &O::Ol06SunucuSaati},
        {E::eoGirisReddedildi, &O::Ol08GirisReddedildi},
        {E::eoBeklenmedikHata, &O::Ol10BeklenmedikHata},
        {E::eoEskiSurum, &O::Ol09EskiSurum},
        {E::eoOdaListesiSatiri, &O::Ol07OdaListesiSatiri},
        {E::eoDuyuru, &O::Ol16Duyuru},
        {E::eoSifreTekrarSonucu, &O::Ol11SifreTekrarSonucu},
        {E::eoNickTekrarSonucu, &O::Ol12NickTekrarSonucu},
        {E::eoKayitSonucu, &O::Ol13KayitSonucu},
        {E::eoSunucuMesaji, &O::Ol14SunucuMesaji},
        {E::eoSunucuUyarisi, &O::Ol15SunucuUyarisi},
        {E::eoKendiProfilim, &O::Ol17KendiProfilim},
        {E::eoOdayaGirildi, &O::Ol18OdayaGirildi},
        {E::eoDigerOdalar, &O::Ol28DigerOdalar},
        {E::eoKayanYazi, &O::Ol30KayanYazi},
        {E::eoKayanYaziBaslat, &O::Ol31KayanYaziBaslat},
        {E::eoKisiGeldi, &O::Ol19KisiGeldi},
        {E::eoKisiAyrildi, &O::Ol20KisiAyrildi},
        {E::eoOdaDuyurusu, &O::Ol21OdaDuyurusu},
        {E::eoEnIyiler, &O::Ol41EnIyiler},
        {E::eoEnIyilerSatiri, &O::Ol42EnIyilerSatiri},
        {E::eoOfflineMesajVar, &O::Ol29OfflineMesajVar},
        {E::eoOzelMesajAc, &O::Ol23OzelMesajAc},
        {E::eoKullanilmiyor24, &O::Ol24Bos},
        {E::eoIkonDegisti, &O::Ol43IkonDegisti},
        {E::eoOzelRedDegisti, &O::Ol22OzelRedDegisti},
        {E::eoEngelDurumu, &O::Ol26EngelDurumu},
        {E::eoYaziyor, &O::Ol25Yaziyor},
        {E::eoKameraDurumu, &O::Ol33KameraDurumu},
        {E::eoTeklifSonucu, &O::Ol38TeklifSonucu},
        {E::eoTeklif, &O::Ol37Teklif},
        {E::eoYazmaIzni, &O::Ol39YazmaIzni},
        {E::eoFotoIzni, &O::Ol40FotoIzni},
        {E::eoKareOnaylandi, &O::Ol35KareOnaylandi},
        {E::eoKameraBagiKoptu, &O::Ol34KameraBagiKoptu},
        {E::eoKarsiKameraDegisti, &O::Ol36KarsiKameraDegisti},
        {E::eoSuperlikBitisi, &O::Ol44SuperlikBitisi},
        {E::eoOnunAdinaGonder, &O::Ol27OnunAdinaGonder},
        {E::eoOdadanAtildin, &O::Ol32OdadanAtildin},
        {E::eoNickMenusuGizlendi, &O::OlMasaIlet2},
        {E::eoMasadanOyuncuAyrildi, &O::Ol46MasadanOyuncuAyrildi},
        {E::eoMasaOzellikleri, &O::Ol47MasaOzellikleri},
        {E::eoIzleyici, &O::OlMasaIlet2},
        {E::eoOturdu, &O::Ol49Oturdu},
        {E::eoYerDegistirdi, &O::Ol50YerDegistirdi},
        {E::eoPuanim, &O::OlMasaIlet2},
        {E::eoMasaYerimCevabi, &O::Ol53MasaYerimCevabi},
        {E::eoMasadanAyrildim, &O::Ol54MasadanAyrildim},
        {E::eoMasadanAtildin, &O::OlMasaIlet2},
        {E::eoOturmaCevabi, &O::Ol56OturmaCevabi},
        {E::eoMasaAcildi, &O::Ol57MasaAcildi},
        {E::eoOylamaSorusu, &O::OlMasaIlet1},
        {E::eoOylamaCevabi, &O::OlMasaIlet1},
        {E::eoAnimasyon, &O::OlMasaIlet2},
        {E::eoDavet, &O::Ol63Davet},
        {E::eoDavetReddedildi, &O::OlMasaIlet1},
        {E::eoMasaKamerasi, &O::Ol66MasaKamerasi},
        {E::eoIzlemeKabul, &O::OlMasaIlet1},
        {E::eoIzlemeBasladi, &O::OlMasaIlet1},
        {E::eoIzlemeBitti, &O::OlMasaIlet1},
        {E::eoHemenOynaCevabi, &O::Ol73HemenOynaCevabi},
        {E::eoEpostaSorusuCevabi, &O::Ol77EpostaSorusuCevabi},
        {E::eoBildirim, &O::Ol78Bildirim},
        {E::eoPuanDegisti, &O::Ol79PuanDegisti},
        {E::eoHediye, &O::Ol80Hediye},
}};
    return kTablo;
}

TEventOkuyucu::TEventOkuyucu(TfrOyunAltYapi &frAltYapi_, TOyunNo oyunNo_, TPlatForm MyPlatForm_)
    : QObject(nullptr), frAltYapi(frAltYapi_), oyunNo(oyunNo_), MyPlatForm(MyPlatForm_)
{
    m_girdi.fill(-1);
    const auto &tablo = Tablo();
    for (size_t i = 0; i < tablo.size(); ++i) {
        const uint8_t kod = uint8_t(tablo[i].olay);
        if (m_girdi[kod] < 0)
            m_girdi[kod] = int16_t(i);
    }
    m_saat = [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    };
    m_rastgele = [](uint32_t sinir) { return sinir ? QRandomGenerator::global()->bounded(sinir) : 0u; };
}

TEventOkuyucu::~TEventOkuyucu() = default;

// ---------------------------------------------------------------- shorthands

TDMBaglantiIsleri *TEventOkuyucu::Dmb() const { return frAltYapi.Oturum().DMBaglantiIsleri(); }
TDmMyDialog *TEventOkuyucu::Dialog() const { return frAltYapi.MyDialog(); }
IKabukNavigasyon &TEventOkuyucu::Nav() const { return frAltYapi.Navigasyon(); }
IOdaTarafi *TEventOkuyucu::OdaTarafi() const { return frAltYapi.OdaTarafi(); }
IGirisKonagi *TEventOkuyucu::Konak() const { return frAltYapi.Navigasyon().GirisKonagi(); }
int64_t TEventOkuyucu::Simdi() const { return m_saat(); }

IOdaEkrani *TEventOkuyucu::OdaEkrani() const
{
    return dynamic_cast<IOdaEkrani *>(frAltYapi.frTabAnaOdaIci.data());
}

IOzelPaneller *TEventOkuyucu::Paneller() const
{
    IOdaEkrani *oda = OdaEkrani();
    return oda ? oda->OzelPaneller() : nullptr;
}

bool TEventOkuyucu::odaEkraniBekleniyor() const { return OdaTarafi() != nullptr; }

void TEventOkuyucu::MesajKutusu(const QString &metin, int ms, int katman)
{
    if (TDmMyDialog *d = Dialog())
        d->MyShowMessage(metin, ms, katman, true);
}

void TEventOkuyucu::Ipucu(const QString &metin, int ms)
{
    if (TDmMyDialog *d = Dialog())
        d->MyShowHint(metin, ms, ztZemineTiklanincaBeniYokEt, 1);
}

void TEventOkuyucu::SabitIpucu(const QString &metin, int ms)
{
    if (TDmMyDialog *d = Dialog())
        d->MyShowHint(metin, ms, ztZeminTiklanamaz, 1);
}

void TEventOkuyucu::Katman1Kapat()
{
    if (TDmMyDialog *d = Dialog())
        d->frYokEt(1);
}

void TEventOkuyucu::HepsiniKapat()
{
    if (TDmMyDialog *d = Dialog())
        d->frYokEtHepsi();
}

void TEventOkuyucu::MesajTabi(const QString &metin, bool tekrarbaglan) { Nav().MesajTabindaGoster(metin, tekrarbaglan); }

void TEventOkuyucu::Ilet(uint8_t kod, const QString &s1, const QString &s2, const QString &s3, const QString &s4,
                         const QString &s5)
{
    frAltYapi.OyunIsleri().HandleTableEvent(kod, s1, s2, s3, s4, s5);
}

void TEventOkuyucu::IletN(const TOlayMetinleri &m, TEkranOlayi olay, int adet)
{
    const TMasaOlayi o = TMasaOlayi::Coz(olay, m, adet);
    Ilet(uint8_t(o.olay), o.metinler.str1(), o.metinler.str2(), o.metinler.str3(), o.metinler.str4(),
         o.metinler.str5());
}

void TEventOkuyucu::Eksik(TEkranOlayi olay, const char *parca)
{
    const std::string anahtar = std::to_string(int(olay)) + parca;
    bool &bildirildi = m_eksikBildirildi[anahtar];
    if (!bildirildi) {
        bildirildi = true;
        qCInfo(lcShell).nospace() << "screen event " << int(olay) << " (" << EkranOlayiAdi(olay) << ") needs "
                                  << parca << ", which this build does not have yet";
    } else {
        qCDebug(lcShell).nospace() << "screen event " << int(olay) << " again without " << parca;
    }
}

void TEventOkuyucu::EksikGeriCagirma(const char *geriCagirma, const char *parca)
{
    const std::string anahtar = std::string(geriCagirma) + parca;
    bool &bildirildi = m_eksikBildirildi[anahtar];
    if (!bildirildi) {
        bildirildi = true;
        qCInfo(lcShell).nospace() << geriCagirma << " needs " << parca << ", which this build does not have yet";
    }
}

// ---------------------------------------------------------------- dispatch

void TEventOkuyucu::EkranIsleri(uint8_t islemNo, const QString &str1, const QString &str2, const QString &str3,
                                const QString &str4, const QString &str5)
{
    if (frAltYapi.programKapaniyor())
        return;
    const std::optional<TEkranOlayi> olay = EkranOlayiVer(islemNo);
    if (!olay) {
        qCWarning(lcShell) << "unknown screen event code" << islemNo << "ignored";
        return;
    }
    Isle(*olay, TOlayMetinleri{{kisalt(str1), kisalt(str2), kisalt(str3), kisalt(str4), kisalt(str5)}});
}

void TEventOkuyucu::Isle(TEkranOlayi olay, const TOlayMetinleri &m)
{
    if (frAltYapi.programKapaniyor())
        return;
    const int girdi = GirdiVer(olay);
    if (girdi < 0) {
        qCDebug(lcShell) << "screen event" << int(olay) << EkranOlayiAdi(olay) << "belongs to the game side";
        return;
    }
    const TEkranOlayi onceki = m_simdikiOlay;
    m_simdikiOlay = olay;
    (this->*Tablo()[size_t(girdi)].isleyici)(m);
    m_simdikiOlay = onceki;
}

// ---------------------------------------------------------------- connection

void TEventOkuyucu::Ol01Baglaniliyor(const TOlayMetinleri &m)
{
    MesajTabi(uiMetni(50) + QStringLiteral("...") + m.str1(), false);
}

void TEventOkuyucu::Ol02BaglantiKuruldu(const TOlayMetinleri &)
{
    MesajTabi(uiMetni(51) + QStringLiteral("..."), false);
}

void TEventOkuyucu::Ol03BaglantiKurulamadi(const TOlayMetinleri &)
{
    MesajTabi(uiMetni(52) + QStringLiteral("..."), true);
}

void TEventOkuyucu::Ol04BaglantiKoptu(const TOlayMetinleri &)
{
    TDMBaglantiIsleri *dmb = Dmb();
    // 1. In the background the screen stays as it is until the application comes back.
    if (dmb && !dmb->ArkaPlandaCalismayaDevamEtsin && dmb->GetArkaPlandaMi(true))
        return;
    // 2. Nothing received before the drop is played any more.
    if (dmb) {
        dmb->GorevleriSifirla();
        dmb->ArkaPlanListeyiSifirla();
    }
    // 3, 4, 5.
    frAltYapi.KlavyeYokEtOrtak();
    HepsiniKapat();
    frAltYapi.AmacHangiEkranaGitmek = ekrYok;
    // 6. The way back.
    if (frAltYapi.kopuncaGirisEkraninaOfflineModdaGec) {
        // The user asked to leave: the way back says so, never that the connection was lost.
        MesajTabi(uiMetni(510) + QStringLiteral("..."), false);
        frAltYapi.BaglanmayaBasla(1600);
    } else if (frAltYapi.kopuncaSunucuListesiniTekrarAl != 0) {
        if (frAltYapi.kopuncaSunucuListesiniTekrarAl == 1)
            frAltYapi.kopuncaSunucuListesiniTekrarAl = 0;
        frAltYapi.BaglanmayaBasla(1600);
    } else {
        MesajTabi(uiMetni(53) + QStringLiteral("..."), true);
    }
    // 7. Cameras.
    if (IKabukKameraYonetici *k = frAltYapi.KameraYonetici()) {
        k->Cleariletisimdekiler(iTikiside);
        k->GostericilerClear();
    }
    // 8. The room, and first its game table: after a drop in a running game where the user
    // plays, the table and the seat are remembered so that the reconnect returns to them.
    if (IOdaEkrani *oda = OdaEkrani()) {
        if (dmb && dmb->NickListesi())
            dmb->NickListesi()->Clear();
        bool ucur = true;
        if (frAltYapi.kopuncaSunucuListesiniTekrarAl == 0) {
            const bool masaBirakildi = oyunMasasiniBirak(frAltYapi, dmb, true);
            ucur = oda->DestroyOrtak(true) && masaBirakildi;
        }
        if (ucur)
            frAltYapi.OdaEkraniniUcur();
    }
}

void TEventOkuyucu::Ol05SinavGecildi(const TOlayMetinleri &)
{
    if (IsOkeyFamily(oyunNo))
        Nav().AmaclananEkranaGit(frAltYapi.AmacHangiEkranaGitmek);
    else
        Nav().GirisEkraninaGec();
}

void TEventOkuyucu::Ol06SunucuSaati(const TOlayMetinleri &) {}

// ---------------------------------------------------------------- login

void TEventOkuyucu::Ol07OdaListesiSatiri(const TOlayMetinleri &m)
{
    const TOdaListesiSatiri s = TOdaListesiSatiri::Coz(m);
    Nav().OdaListesiEkraninaGec(s.oda, s.ilk);
}

void TEventOkuyucu::Ol08GirisReddedildi(const TOlayMetinleri &)
{
    IGirisKonagi *konak = Konak();
    const bool guncelleme = konak ? konak->Devir().TutkayitGucellemeGirisiMi : false;
    Nav().KayitliGirisEkraninaGec(true, guncelleme, false);
    if (IGirisKonagi *k = Konak())
        k->KayitliGirisParolaBosalt();
    MesajKutusu(uiMetni(55) + QStringLiteral("!"), 3000);
}

void TEventOkuyucu::Ol09EskiSurum(const TOlayMetinleri &) { MesajKutusu(uiMetni(56), 5000); }

void TEventOkuyucu::Ol10BeklenmedikHata(const TOlayMetinleri &)
{
    IGirisKonagi *konak = Konak();
    const bool guncelleme = konak ? konak->Devir().TutkayitGucellemeGirisiMi : false;
    Nav().KayitliGirisEkraninaGec(true, guncelleme, false);
    if (IGirisKonagi *k = Konak())
        k->KayitliGirisParolaBosalt();
    MesajKutusu(uiMetni(57) + QStringLiteral(".."), 5000);
}

void TEventOkuyucu::Ol11SifreTekrarSonucu(const TOlayMetinleri &m)
{
    Katman1Kapat();
    static const QHash<QString, int> kMetin = {{QStringLiteral("0"), 58}, {QStringLiteral("1"), 59},
                                              {QStringLiteral("2"), 60}, {QStringLiteral("3"), 61}};
    const auto it = kMetin.find(m.str1());
    if (it != kMetin.end())
        Ipucu(uiMetni(it.value()), 7000);
}

void TEventOkuyucu::Ol12NickTekrarSonucu(const TOlayMetinleri &m)
{
    Katman1Kapat();
    static const QHash<QString, int> kMetin = {{QStringLiteral("0"), 62}, {QStringLiteral("1"), 63},
                                              {QStringLiteral("2"), 60}, {QStringLiteral("3"), 61}};
    const auto it = kMetin.find(m.str1());
    if (it != kMetin.end())
        Ipucu(uiMetni(it.value()), 7000);
}

void TEventOkuyucu::Ol13KayitSonucu(const TOlayMetinleri &m)
{
    IGirisKonagi *konak = Konak();
    IUyeOlTabi *tab = konak ? konak->UyeOlTabi() : nullptr;
    if (!tab) {
        if (!konak || !frAltYapi.Servisler().girisKonagi)
            Eksik(TEkranOlayi::eoKayitSonucu, "the sign-up tab");
        return;
    }
    const QString &s = m.str1();
    if (s == QLatin1String("0")) {
        tab->setButonBasildi(false);
        Ipucu(uiMetni(64), 7000);
    } else if (s == QLatin1String("1")) {
        TDmMyDialog *d = Dialog();
        QObject *baglam = tab->Nesne();
        auto bitti = [baglam, konakPtr = QPointer<QWidget>(konak->Cerceve()), this](const QString &Id) {
            if (!konakPtr)
                return;
            if (IGirisKonagi *k = Konak())
                if (IUyeOlTabi *t = k->UyeOlTabi(); t && t->Nesne() == baglam)
                    t->MyShowOkProc(Id);
        };
        switch (tab->kayitTur()) {
        case ktGuncelle: {
            const TGirisDevri devir = konak->Devir();
            if (d)
                d->MyShowMessage(QStringLiteral("1"), baglam, bitti, uiMetni(66), 9000, 1);
            frAltYapi.Ayarlar().BuNickInideVarsaParolasiniGuncelle(devir.TutNick, devir.Tutsifre, true);
            break;
        }
        case ktYeniKayitFace:
            if (d)
                d->MyShowMessage(QStringLiteral("1"), baglam, bitti, uiMetni(546), 9000, 1);
            frAltYapi.Ayarlar().NickIniyeKaydedilecekVeyasilinecekMi(true, true, tab->uyeOlunanNick(),
                                                                      tab->uyeOlunanSifre());
            break;
        case ktYeniKayitNormal:
            if (d)
                d->MyShowMessage(QStringLiteral("2"), baglam, bitti, uiMetni(68), 9000, 1);
            frAltYapi.Ayarlar().NickIniyeKaydedilecekVeyasilinecekMi(true, false, tab->uyeOlunanNick(),
                                                                      tab->uyeOlunanSifre());
            break;
        }
    } else if (s == QLatin1String("2")) {
        tab->setButonBasildi(false);
        Ipucu(uiMetni(70), 9000);
    } else if (s == QLatin1String("3")) {
        tab->setButonBasildi(false);
        tab->EEMailTekrarBosalt();
        Ipucu(uiMetni(71), 9000);
    } else if (s == QLatin1String("4")) {
        tab->setButonBasildi(false);
        Ipucu(uiMetni(561) + QStringLiteral("!"), 9000);
    }
}

void TEventOkuyucu::Ol14SunucuMesaji(const TOlayMetinleri &m) { MesajKutusu(m.str2(), 4000); }
void TEventOkuyucu::Ol15SunucuUyarisi(const TOlayMetinleri &m) { MesajKutusu(m.str1(), 4000); }

void TEventOkuyucu::Ol16Duyuru(const TOlayMetinleri &m)
{
    if (IOdaTarafi *t = OdaTarafi())
        t->ArkadasListemNeZamanGirmisAc();
    if (m.str2() != QLatin1String("@")) {
        TDMBaglantiIsleri *dmb = Dmb();
        if (dmb && dmb->HMesajdaOlanDialogUcur) {
            dmb->HMesajdaOlanDialogUcur = false;
            HepsiniKapat();
        }
        MesajKutusu(m.str1(), 7000, 2);
    } else {
        MesajKutusu(m.str1(), 2000, 2);
    }
}

// ---------------------------------------------------------------- the room

void TEventOkuyucu::Ol17KendiProfilim(const TOlayMetinleri &)
{
    frAltYapi.ReklamGosterGosterme(false, false);
    if (TDMBaglantiIsleri *dmb = Dmb(); dmb && dmb->NickListesi())
        dmb->NickListesi()->Clear();
    SabitIpucu(uiMetni(520) + QStringLiteral("..."), 0);
    Nav().AnaOdaIciOlustur();
    SabitIpucu(uiMetni(285) + QStringLiteral("..."), 0);
}

void TEventOkuyucu::Ol18OdayaGirildi(const TOlayMetinleri &m)
{
    if (IsTableGame(oyunNo))
        SabitIpucu(uiMetni(519) + QStringLiteral("..."), 0);
    Ilet(18, m.str1(), m.str2());
    frAltYapi.OdayaGirildiWebdenAyarKontrol();
    Katman1Kapat();
    bool gosterildi = false;
    IOdaEkrani *oda = OdaEkrani();
    // Without a room screen the login screens stay on show (never a blank window).
    if (oda)
        frAltYapi.SanalTabDegistir(2);
    if (oda) {
        oda->ServerOdaBilgiStrGuncelle();
        oda->KisiSayisiStrGuncelle(false);
        if (oyunNo != xxChat) {
            // Private messages open 3 s after entry unless the user's own tick keeps them
            // closed; a kept tick is told to the server at once, so the switch and the server
            // agree whatever the server assumed for a newcomer.
            if (!frAltYapi.OzelKapaliTut)
                oda->OzelKapaliTimerBaslat();
            else if (TDMBaglantiIsleri *dmb = Dmb())
                OzelIstemiyorumGonder(*dmb, 1);
        } else {
            oda->KisiListesiGoster();
        }
        // The other-apps promotion: at most once in six days.
        const QString bolum = QStringLiteral("DigerUygulamalar");
        const QString anahtar = QStringLiteral("Tarih");
        QDateTime tarih = frAltYapi.DosyadanTarihOku(bolum, anahtar, QDateTime());
        const QDateTime simdi = frAltYapi.Simdi();
        if (!tarih.isValid()) {
            frAltYapi.DosyayaTarihYaz(bolum, anahtar, simdi);
            tarih = simdi;
        }
        if (tarih.msecsTo(simdi) > 6LL * 24 * 3600 * 1000) {
            if (oda->KelvozIkonClickOrtak(false))
                gosterildi = true;
            else
                frAltYapi.DosyayaTarihYaz(bolum, anahtar, simdi);
        } else if (IKabukReklamlar *r = frAltYapi.Reklamlar()) {
            gosterildi = r->YeniUygulamaCiktiKontrolOrtak();
        }
        oda->NickListesiYCarpanAyarla(frAltYapi.YCarpanVer());
    } else if (odaEkraniBekleniyor()) {
        qCWarning(lcShell) << "the room was entered but no room screen exists";
    } else {
        Eksik(TEkranOlayi::eoOdayaGirildi, "the room screen");
    }
    frAltYapi.ReklamGosterGosterme(false, false);
    if (!gosterildi && IsTableGame(oyunNo) && m_rastgele(7) == 2)
        Ipucu(uiMetni(473), 5000);
}

void TEventOkuyucu::Ol19KisiGeldi(const TOlayMetinleri &m)
{
    IOdaEkrani *oda = OdaEkrani();
    if (!oda) {
        if (!odaEkraniBekleniyor())
            Eksik(TEkranOlayi::eoKisiGeldi, "the room screen");
        return;
    }
    oda->KisiSayisiStrGuncelle(false);
    Ilet(19, m.str1(), m.str2());
}

void TEventOkuyucu::Ol20KisiAyrildi(const TOlayMetinleri &m)
{
    const TKisiAyrildi k = TKisiAyrildi::Coz(m);
    IOdaEkrani *oda = OdaEkrani();
    if (!oda) {
        if (!odaEkraniBekleniyor())
            Eksik(TEkranOlayi::eoKisiAyrildi, "the room screen");
        return;
    }
    oda->KisiSayisiStrGuncelle(true);
    oda->KisiAyrildiOzelKapat(k.Nick());
    const TOlayMetinleri g = k.Metinler();
    Ilet(20, g.str1(), g.str2(), g.str3(), g.str4());
}

void TEventOkuyucu::Ol21OdaDuyurusu(const TOlayMetinleri &m)
{
    QString metin = m.str1();
    if (metin.startsWith(QLatin1String("1 ")))
        metin.remove(0, 2);
    IOdaEkrani *oda = OdaEkrani();
    if (IsOkeyOr101(oyunNo) && oda && oda->GenelMesajPaneliVar()) {
        oda->GenelMesajaEkle(metin, kKirmizi, true);
        return;
    }
    Ipucu(metin, 8000);
}

void TEventOkuyucu::Ol22OzelRedDegisti(const TOlayMetinleri &m)
{
    if (IOzelPaneller *p = Paneller())
        p->YazmaIzinIsleriAyarla(m.str2());
    else if (!odaEkraniBekleniyor())
        Eksik(TEkranOlayi::eoOzelRedDegisti, "the private panels");
}

void TEventOkuyucu::Ol23OzelMesajAc(const TOlayMetinleri &m)
{
    if (IOdaEkrani *oda = OdaEkrani())
        oda->OzelMesajAc(m.str1(), 1);
    else if (!odaEkraniBekleniyor())
        Eksik(TEkranOlayi::eoOzelMesajAc, "the room screen");
}

void TEventOkuyucu::Ol24Bos(const TOlayMetinleri &) {}

void TEventOkuyucu::Ol25Yaziyor(const TOlayMetinleri &m)
{
    IOzelPaneller *p = Paneller();
    if (!p) {
        if (!odaEkraniBekleniyor())
            Eksik(TEkranOlayi::eoYaziyor, "the private panels");
        return;
    }
    const QString &nick = m.str2();
    if (!p->PanelVarMi(nick))
        return;
    QString yazi;
    if (m.str1() == QLatin1String("1"))
        yazi = uiMetni(153) + QStringLiteral("...");
    else if (TDMBaglantiIsleri *dmb = Dmb())
        yazi = SoniletiZamaniStrVer(*dmb, nick);
    p->YaziyorGoster(nick, yazi);
}

void TEventOkuyucu::Ol26EngelDurumu(const TOlayMetinleri &m)
{
    IOzelPaneller *p = Paneller();
    if (!p) {
        if (!odaEkraniBekleniyor())
            Eksik(TEkranOlayi::eoEngelDurumu, "the private panels");
        return;
    }
    p->YazmaIzinIsleriAyarla(m.str1());
    if (m.str2() == uiMetni(267))
        p->SatirEkle(m.str1(), m.str2(), kKirmizi);
    else if (m.str2() == uiMetni(268))
        p->SatirEkle(m.str1(), m.str2(), kMavi);
}

void TEventOkuyucu::Ol27OnunAdinaGonder(const TOlayMetinleri &m)
{
    IOzelPaneller *p = Paneller();
    if (!p) {
        if (!odaEkraniBekleniyor())
            Eksik(TEkranOlayi::eoOnunAdinaGonder, "the private panels");
        return;
    }
    // A peer's text can make this client send a line as the user; two clients could answer
    // each other for ever. One such line per nick in a few seconds at most.
    const std::string anahtar = m.str1().toStdString();
    const int64_t simdi = Simdi();
    const auto it = m_onunAdinaSon.find(anahtar);
    if (it != m_onunAdinaSon.end() && simdi - it->second < kOnunAdinaAralikMs) {
        qCInfo(lcShell) << "an automatic private line was held back (too soon after the last one)";
        return;
    }
    m_onunAdinaSon[anahtar] = simdi;
    p->OnunAdinaGonder(m.str1(), m.str2());
}

void TEventOkuyucu::Ol28DigerOdalar(const TOlayMetinleri &m)
{
    IOdaTarafi *t = OdaTarafi();
    if (!t) {
        Eksik(TEkranOlayi::eoDigerOdalar, "the room-change list");
        return;
    }
    if (m.str2() == QLatin1String("1")) {
        m_odaDegistirListesi = t->OdaDegistirOdaListesiOlustur();
        return;
    }
    auto *liste = dynamic_cast<ILobiListesi *>(m_odaDegistirListesi.data());
    if (m.str2() == QLatin1String("2")) {
        if (!m_odaDegistirListesi)
            return;
        if (TDmMyDialog *d = Dialog())
            d->MyFrameDialog(m_odaDegistirListesi.data(), 0, kOnikiOnucte, true, 1, 0,
                             RoundToInt(frAltYapi.XCarpanVer() * 150), 0, true);
        if (liste)
            liste->SonradanAyarla();
        return;
    }
    if (liste)
        liste->SatirEkle(m.str1(), QString());
}

void TEventOkuyucu::Ol29OfflineMesajVar(const TOlayMetinleri &m)
{
    TDmMyDialog *d = Dialog();
    if (!d)
        return;
    const QString id = QStringLiteral("EkrOfflineMesajAdet");
    QPointer<TEventOkuyucu> ben(this);
    d->MyMsgdialog(m.str1(), 20000, id, this,
                   [ben, id](const QString &Id, TDialogResult_ sonuc) {
                       if (!ben || sonuc != drTamam || Id != id || ben->frAltYapi.programKapaniyor())
                           return;
                       if (TDMBaglantiIsleri *dmb = ben->Dmb())
                           OfflineMesajBasliklariniVer(*dmb);
                   },
                   1);
}

void TEventOkuyucu::Ol30KayanYazi(const TOlayMetinleri &m)
{
    IOdaEkrani *oda = OdaEkrani();
    if (!oda) {
        if (!odaEkraniBekleniyor())
            Eksik(TEkranOlayi::eoKayanYazi, "the room screen");
        return;
    }
    const QString eski = oda->KayanYazi();
    oda->SetKayanYazi(eski.isEmpty() ? m.str1() : eski + QStringLiteral("     ***") + m.str1());
}

void TEventOkuyucu::Ol31KayanYaziBaslat(const TOlayMetinleri &)
{
    IOdaEkrani *oda = OdaEkrani();
    if (!oda) {
        if (!odaEkraniBekleniyor())
            Eksik(TEkranOlayi::eoKayanYaziBaslat, "the room screen");
        return;
    }
    if (frAltYapi.WebdenAyar.KayanYaziOlsun)
        oda->KayanYaziBaslat();
}

void TEventOkuyucu::Ol32OdadanAtildin(const TOlayMetinleri &m) { SabitIpucu(m.str1(), 4000); }

void TEventOkuyucu::Ol33KameraDurumu(const TOlayMetinleri &m)
{
    if (oyunNo != xxChat) {
        Ilet(33, m.str1(), m.str2());
        return;
    }
    if (IOzelPaneller *p = Paneller())
        p->KameraOlmaDurumuDegisti(m.str1(), m.str2() == QLatin1String("1") ? 1 : 0);
    else if (!odaEkraniBekleniyor())
        Eksik(TEkranOlayi::eoKameraDurumu, "the private panels");
}

void TEventOkuyucu::Ol34KameraBagiKoptu(const TOlayMetinleri &m)
{
    if (IOzelPaneller *p = Paneller())
        p->KameraKopartOrtakChat(m.str1());
    else if (!odaEkraniBekleniyor())
        Eksik(TEkranOlayi::eoKameraBagiKoptu, "the private panels");
}

void TEventOkuyucu::Ol35KareOnaylandi(const TOlayMetinleri &)
{
    if (IKabukKameraYonetici *k = frAltYapi.KameraYonetici())
        k->SetGonderebilirsin(true);
    else
        Eksik(TEkranOlayi::eoKareOnaylandi, "the camera manager");
}

void TEventOkuyucu::Ol36KarsiKameraDegisti(const TOlayMetinleri &m)
{
    IOzelPaneller *p = Paneller();
    if (!p) {
        if (!odaEkraniBekleniyor())
            Eksik(TEkranOlayi::eoKarsiKameraDegisti, "the private panels");
        return;
    }
    if (m.str2() == QLatin1String("1")) {
        p->SatirEkle(m.str1(), uiMetni(225), kMavi);
    } else {
        p->SatirEkle(m.str1(), uiMetni(226), kKirmizi);
        p->KameraZemineGec(m.str1());
    }
}

void TEventOkuyucu::Ol37Teklif(const TOlayMetinleri &m) { Ilet(37, m.str1(), m.str2()); }

void TEventOkuyucu::Ol38TeklifSonucu(const TOlayMetinleri &m)
{
    IOdaEkrani *oda = OdaEkrani();
    IOzelPaneller *p = oda ? oda->OzelPaneller() : nullptr;
    if (!oda || !p) {
        if (!odaEkraniBekleniyor())
            Eksik(TEkranOlayi::eoTeklifSonucu, "the private panels");
        return;
    }
    const QString &nick = m.str1();
    const QString &s = m.str2();
    if (s == QLatin1String("1 1")) {
        TDMBaglantiIsleri *dmb = Dmb();
        if (dmb && dmb->NickListesi() && dmb->NickListesi()->BuNickListedeMi(nick)) {
            oda->OzelMesajAc(nick, 1);
            p->KameraTeklifiKabulEdildi(nick);
        }
        return;
    }
    struct TSatir
    {
        const char *anahtar;
        int metin;
        TAlphaColor renk;
        uint8_t tur;
        uint8_t isaret;
    };
    static const TSatir kSatirlar[] = {
            {"2 1", 238, kMavi, 2, 1},     {"3 1", 239, kMavi, 3, 0},     {"1 0", 233, kKirmizi, 1, 0},
            {"1 2", 234, kKirmizi, 1, 0}, {"2 0", 235, kKirmizi, 2, 1}, {"2 2", 236, kKirmizi, 2, 1},
            {"3 0", 240, kKirmizi, 3, 0}, {"3 2", 241, kKirmizi, 3, 0},
    };
    for (const TSatir &r : kSatirlar) {
        if (s == QLatin1String(r.anahtar)) {
            oda->OzelMesajiBulMesajEkle(nick, uiMetni(r.metin), r.renk, r.tur, r.isaret);
            return;
        }
    }
}

void TEventOkuyucu::Ol39YazmaIzni(const TOlayMetinleri &m)
{
    if (IOzelPaneller *p = Paneller())
        p->MesajAtabilsin(m.str1());
    else if (!odaEkraniBekleniyor())
        Eksik(TEkranOlayi::eoYazmaIzni, "the private panels");
}

void TEventOkuyucu::Ol40FotoIzni(const TOlayMetinleri &m)
{
    IOzelPaneller *p = Paneller();
    if (!p) {
        if (!odaEkraniBekleniyor())
            Eksik(TEkranOlayi::eoFotoIzni, "the private panels");
        return;
    }
    if (m.str2() == QLatin1String("1"))
        p->SatirEkle(m.str1(), uiMetni(265), kMavi);
    else
        p->SatirEkle(m.str1(), uiMetni(266), kKirmizi);
}

void TEventOkuyucu::Ol41EnIyiler(const TOlayMetinleri &m)
{
    if (m.str1() == QLatin1String("1")) {
        IOdaTarafi *t = OdaTarafi();
        if (!t) {
            Eksik(TEkranOlayi::eoEnIyiler, "the top lists");
            return;
        }
        m_enYuksekPuanlar = t->EnYuksekPuanlarOlustur(m.str2());
        if (m_enYuksekPuanlar)
            if (TDmMyDialog *d = Dialog())
                d->MyFrameDialog(m_enYuksekPuanlar.data(), 0, kOnikiOnucte, false, 1, 0, 0, 0, true);
        return;
    }
    IOdaEkrani *oda = OdaEkrani();
    if (!oda)
        return;
    const std::optional<int32_t> tur = OlayMetniSayi(m.str2());
    if (tur && *tur >= 1 && *tur <= 3)
        oda->EnIyilerButonunuAc(*tur);
}

void TEventOkuyucu::Ol42EnIyilerSatiri(const TOlayMetinleri &m)
{
    const TEnIyilerSatiri s = TEnIyilerSatiri::Coz(m);
    if (auto *liste = dynamic_cast<ILobiListesi *>(m_enYuksekPuanlar.data()))
        liste->SatirEkle(s.nick, s.deger);
    else if (!OdaTarafi())
        Eksik(TEkranOlayi::eoEnIyilerSatiri, "the top lists");
}

void TEventOkuyucu::Ol43IkonDegisti(const TOlayMetinleri &m)
{
    IOdaEkrani *oda = OdaEkrani();
    if (!oda) {
        if (!odaEkraniBekleniyor())
            Eksik(TEkranOlayi::eoIkonDegisti, "the room screen");
        return;
    }
    const std::optional<int32_t> ikon = OlayMetniSayi(m.str2());
    if (IOzelPaneller *p = oda->OzelPaneller(); p && ikon)
        p->IkonYukle(m.str1(), *ikon);
    else if (!ikon)
        qCWarning(lcShell) << "an icon change with a garbled icon number was ignored";
    Ilet(43, m.str1(), m.str2());
}

void TEventOkuyucu::Ol44SuperlikBitisi(const TOlayMetinleri &m)
{
    TDMBaglantiIsleri *dmb = Dmb();
    const QString nick = dmb ? dmb->Nickim : QString();
    const int metin = m.str2() == QLatin1String("1") ? 362 : 363;
    MesajKutusu(nick + QStringLiteral(" ") + uiMetni(metin) + QStringLiteral(": ") + m.str1(), 0);
}

// ---------------------------------------------------------------- tables

void TEventOkuyucu::OlMasaIlet2(const TOlayMetinleri &m) { IletN(m, m_simdikiOlay, 2); }
void TEventOkuyucu::OlMasaIlet1(const TOlayMetinleri &m) { IletN(m, m_simdikiOlay, 1); }
void TEventOkuyucu::Ol46MasadanOyuncuAyrildi(const TOlayMetinleri &m) { IletN(m, E::eoMasadanOyuncuAyrildi, 4); }
void TEventOkuyucu::Ol47MasaOzellikleri(const TOlayMetinleri &m) { IletN(m, E::eoMasaOzellikleri, 3); }
void TEventOkuyucu::Ol49Oturdu(const TOlayMetinleri &m) { IletN(m, E::eoOturdu, 3); }
void TEventOkuyucu::Ol50YerDegistirdi(const TOlayMetinleri &m) { IletN(m, E::eoYerDegistirdi, 4); }
void TEventOkuyucu::Ol63Davet(const TOlayMetinleri &m) { IletN(m, E::eoDavet, 5); }
void TEventOkuyucu::Ol66MasaKamerasi(const TOlayMetinleri &m) { IletN(m, E::eoMasaKamerasi, 3); }
void TEventOkuyucu::Ol80Hediye(const TOlayMetinleri &m) { IletN(m, E::eoHediye, 3); }

// A seat refusal the server gave no reason for (the answer's text is "*") is told in words.
QString TEventOkuyucu::OturmaRedMetni(const QString &metin)
{
    if (metin.trimmed() == QLatin1String("*"))
        return QStringLiteral("Bu koltuğa oturulamadı: koltuk bu arada dolmuş ya da masanın durumu değişmiş "
                              "olabilir.");
    return metin;
}

void TEventOkuyucu::Ol53MasaYerimCevabi(const TOlayMetinleri &m)
{
    const TMasaYerimCevabi c = TMasaYerimCevabi::Coz(m);
    if (!c.red.isEmpty()) {
        // The layer-1 dialog stays.
        Ipucu(OturmaRedMetni(c.red), 4000);
        return;
    }
    if (c.masano != QLatin1String("0"))
        Ilet(53, c.masano, c.yerno, c.oyunVar);
    Katman1Kapat();
}

void TEventOkuyucu::Ol54MasadanAyrildim(const TOlayMetinleri &m)
{
    const TMasadanAyrildim c = TMasadanAyrildim::Coz(m);
    Katman1Kapat();
    if (c.ayrildi == QLatin1String("1"))
        Ilet(54, c.birinci, c.nick, c.bekleyenMesaj);
}

void TEventOkuyucu::Ol56OturmaCevabi(const TOlayMetinleri &m)
{
    Katman1Kapat();
    if (!m.str1().isEmpty())
        Ipucu(OturmaRedMetni(m.str1()), 4000);
}

void TEventOkuyucu::Ol57MasaAcildi(const TOlayMetinleri &m)
{
    Ilet(57, m.str1());
    HepsiniKapat();
}

void TEventOkuyucu::Ol73HemenOynaCevabi(const TOlayMetinleri &)
{
    Katman1Kapat();
    TDMBaglantiIsleri *dmb = Dmb();
    if (dmb && dmb->HemenOynaOda == -1) {
        Ipucu(uiMetni(485), 4000);
        if (IGirisKonagi *k = Konak())
            k->HemenOynaGoster(true);
        return;
    }
    Ilet(73);
}

// ---------------------------------------------------------------- extended

void TEventOkuyucu::Ol77EpostaSorusuCevabi(const TOlayMetinleri &m)
{
    const TEpostaSorusuCevabi c = TEpostaSorusuCevabi::Coz(m);
    Katman1Kapat();
    if (c.sonuc == QLatin1String("2")) {
        Ipucu(uiMetni(57), 6000);
        Nav().GirisEkraninaDonOrtak(1);
    } else if (c.sonuc == QLatin1String("1")) {
        if (TDMBaglantiIsleri *dmb = Dmb()) {
            dmb->GKullaniciAdi = c.kullaniciAdi;
            dmb->GParola = c.parola;
        }
        Nav().GirisEkraninaDonOrtak(5);
    } else if (c.sonuc == QLatin1String("0")) {
        Nav().UyeOlGuncelleEkraninaGec(ktYeniKayitFace);
    }
}

void TEventOkuyucu::Ol78Bildirim(const TOlayMetinleri &m)
{
    IOdaEkrani *oda = OdaEkrani();
    if (!oda) {
        if (!odaEkraniBekleniyor())
            Eksik(TEkranOlayi::eoBildirim, "the room screen");
        return;
    }
    const TBildirim b = TBildirim::Coz(m);
    const bool olumlu = b.olumlu == QLatin1String("1");
    int K = 1;
    QString L;
    QString yazilan;
    TAlphaColor renk = kSiyah;
    if (b.tur == QLatin1String("1")) {
        L = b.nick + QStringLiteral(" > ") + (olumlu ? QStringLiteral(" + [ ") + uiMetni(551) : QStringLiteral(" - [ ") + uiMetni(552))
            + QStringLiteral(" ]");
        renk = olumlu ? kMavi : kKirmizi;
        K = olumlu ? 2 : 3;
        yazilan = L;
    } else if (b.tur == QLatin1String("2")) {
        L = b.nick + QStringLiteral(" > ") + QStringLiteral(" + [ ") + uiMetni(553) + QStringLiteral(" ]");
        K = 2;
        renk = kMavi;
        yazilan = L + QStringLiteral(" [ ") + uiMetni(554) + QStringLiteral(" ]");
    } else if (b.tur == QLatin1String("3")) {
        L = b.nick + QStringLiteral(" > ") + (olumlu ? QStringLiteral(" + [ ") + uiMetni(555) : QStringLiteral(" - [ ") + uiMetni(556))
            + QStringLiteral(" ]");
        renk = olumlu ? kMavi : kKirmizi;
        K = olumlu ? 2 : 3;
        yazilan = L;
    }
    if (!yazilan.isEmpty())
        oda->BildirimYaz(yazilan, renk);
    oda->BildirimButonunuIsaretle();
    Ilet(81, L, QString::number(K));
}

void TEventOkuyucu::Ol79PuanDegisti(const TOlayMetinleri &m)
{
    const TPuanDegisti p = TPuanDegisti::Coz(m);
    if (!p.deger) {
        qCWarning(lcShell) << "a score change with a garbled value was ignored";
        return;
    }
    TDMBaglantiIsleri *dmb = Dmb();
    INickListesi *liste = dmb ? dmb->NickListesi() : nullptr;
    if (!liste)
        return;
    bool oyuncu = false;
    const uint8_t masa = liste->GetMasaNo(p.nick, oyuncu);
    if (p.puanMi == QLatin1String("1"))
        liste->SetPuanOynamaKazanmaSayisi(p.nick, *p.deger, false, true);
    else
        liste->SetKacilanSayisi(p.nick, *p.deger);
    if (masa != 0 && masa == dmb->BenimMasaNo)
        Ilet(82, p.nick, QString::number(*p.deger), p.puanMi);
}

// ---------------------------------------------------------------- typed callbacks

void TEventOkuyucu::ServerBilgiProc(const TServerlarBilgi &)
{
    // Nothing is shown while the program closes.
    if (frAltYapi.programKapaniyor())
        return;
    if (frAltYapi.AmacHangiEkranaGitmek == ekrYok)
        Nav().GirisEkraninaGec();
}

void TEventOkuyucu::KayitGucellemeKayitlarProc(const TKayitGucellemeKayitlar &kayitlar)
{
    if (frAltYapi.programKapaniyor())
        return;
    Nav().UyeOlGuncelleEkraninaGec(ktGuncelle);
    IGirisKonagi *k = Konak();
    IUyeOlTabi *tab = k ? k->UyeOlTabi() : nullptr;
    if (!tab) {
        EksikGeriCagirma("the registration record", "the sign-up tab");
        return;
    }
    tab->KayitlariDoldur(kayitlar);
}

void TEventOkuyucu::OzelMesajGeldiProc(const QString &Nick, const QString &Mesaj, TAlphaColor renk,
                                       bool ozelyoksaolustur, bool onungercekmesaji)
{
    if (frAltYapi.programKapaniyor())
        return;
    IOdaEkrani *oda = OdaEkrani();
    IOzelPaneller *p = oda ? oda->OzelPaneller() : nullptr;
    if (!oda || !p) {
        if (!odaEkraniBekleniyor())
            EksikGeriCagirma("a private line", "the private panels");
        return;
    }
    if (!p->PanelVarMi(Nick)) {
        if (!ozelyoksaolustur)
            return;
        TDMBaglantiIsleri *dmb = Dmb();
        INickListesi *liste = dmb ? dmb->NickListesi() : nullptr;
        bool listede = false;
        if (liste) {
            TNickSatirKilidi kilit = liste->KitleVeBul(Nick);
            listede = kilit.Bulundu();
        }
        if (listede)
            oda->OzelMesajAc(Nick, 2);
    }
    p->OzelMesajGeldi(Nick, kisalt(Mesaj), renk, onungercekmesaji);
    if (onungercekmesaji)
        oda->OzelSekmeleriIsaretle(Nick);
}

void TEventOkuyucu::GenelMesajProc(const QString &Nick, const QString &Mesaj, TAlphaColor renk, uint8_t boyut,
                                   bool gecti)
{
    if (frAltYapi.programKapaniyor())
        return;
    // The room's general chat takes the line here; the game side's hook only follows it (its
    // table-corner picture).
    if (IOdaEkrani *oda = OdaEkrani(); oda && IsOkeyOr101(oyunNo))
        oda->GenelSatirGeldi(Nick, kisalt(Mesaj), renk, gecti);
    frAltYapi.OyunIsleri().HandlePublicChatLine(Nick, kisalt(Mesaj), renk, boyut, gecti);
}

void TEventOkuyucu::JpegResimOkumaProc(uint8_t tur, TStreamPtr stream, bool sadeceresimmi, const QString &Nick,
                                       uint8_t cinsiyet, uint8_t yas, const QString &sehir, int32_t bakanSay,
                                       int32_t ozelPuan, int32_t begenenSay, int32_t begenmeyenSay,
                                       uint8_t begendimMi)
{
    if (frAltYapi.programKapaniyor())
        return;
    TDMBaglantiIsleri *dmb = Dmb();
    const bool resimVar = stream && stream->size() > 0;
    switch (tur) {
    case 1: {
        IOdaTarafi *t = OdaTarafi();
        if (!t) {
            EksikGeriCagirma("a profile", "the profile dialog");
            return;
        }
        int ikon = -1;
        IOdaEkrani *oda = OdaEkrani();
        if (dmb && Nick == dmb->Nickim) {
            if (oda)
                oda->ProfilimButonunuAc();
            if (!sadeceresimmi) {
                ikon = dmb->ImageNom;
            } else if (!resimVar) {
                Ipucu(uiMetni(171), 4000);
                return;
            }
        } else if (IOzelPaneller *p = Paneller()) {
            p->ProfilButonunuAc(Nick);
        }
        if (ikon == -1 && dmb && dmb->NickListesi())
            ikon = dmb->NickListesi()->GetIkonNo(Nick);
        TProfilBilgisi b;
        b.Nick = Nick;
        b.cinsiyet = cinsiyet == 1 ? uiMetni(15) : uiMetni(14);
        b.yas = QString::number(yas);
        b.sehir = kisalt(sehir);
        b.ikon = ikon;
        b.bakanSay = bakanSay;
        b.ozelPuan = ozelPuan;
        b.begenenSay = begenenSay;
        b.begenmeyenSay = begenmeyenSay;
        b.begendimMi = begendimMi;
        double oran = 0.8;
        QWidget *profil = t->ProfilOlustur(b, oran);
        if (!profil)
            return;
        if (TDmMyDialog *d = Dialog())
            d->MyFrameDialog(profil, 0, oran, false, 1, 0, 0, 0, true);
        t->ProfilSonradanAyarla(profil);
        if (resimVar)
            t->ProfilResmiYukle(profil, *stream);
        return;
    }
    case 2:
        if (oyunNo != xxChat) {
            frAltYapi.OyunIsleri().HandleTableCameraFrame(Nick, std::move(stream));
            return;
        }
        if (IOzelPaneller *p = Paneller(); p && stream)
            p->JpgStreamGoster(Nick, *stream, true);
        else if (!odaEkraniBekleniyor())
            EksikGeriCagirma("a camera frame", "the private panels");
        return;
    case 3: {
        IOdaEkrani *oda = OdaEkrani();
        IOzelPaneller *p = oda ? oda->OzelPaneller() : nullptr;
        if (!oda || !p || !stream) {
            if (!odaEkraniBekleniyor())
                EksikGeriCagirma("a photo", "the private panels");
            return;
        }
        if (!oda->FotoKabulAcik())
            return;
        if (!p->PanelVarMi(Nick) && dmb && dmb->NickListesi() && dmb->NickListesi()->BuNickListedeMi(Nick))
            oda->OzelMesajAc(Nick, 2);
        if (p->JpgStreamGoster(Nick, *stream, false))
            oda->OzelSekmeleriIsaretle(Nick);
        return;
    }
    default:
        return;
    }
}

void TEventOkuyucu::GenelAmacListProc(uint8_t paketno, const TMesajListesi &Liste)
{
    if (frAltYapi.programKapaniyor())
        return;
    IOdaTarafi *t = OdaTarafi();
    if (!t) {
        EksikGeriCagirma("a lobby list", "the lobby dialogs");
        return;
    }
    TDmMyDialog *d = Dialog();
    // The headers, the reader and the friends stay until their own buttons close them: a tap
    // beside them does nothing.
    switch (paketno) {
    case 0x38:
        if (QWidget *f = t->OfflineMesajBasliklariOlustur(Liste); f && d)
            d->MyFrameDialog(f, 0, kOnikiOnucte, false, 1, 0, 0, 0, true);
        return;
    case 0x39: {
        if (Liste.empty())
            return;
        const TMesaj &M = Liste.front();
        const QString gonderen = uiMetni(198) + QStringLiteral("   : ") + kisalt(M.Kimden);
        const QString tarih = uiMetni(199) + QStringLiteral(": ") + M.zaman.toString(QStringLiteral("hh:mm  dd\\MM\\yyyy"));
        if (QWidget *f = t->OfflineMesajOkuOlustur(gonderen, tarih, kisalt(M.mesaj)); f && d)
            d->MyFrameDialog(f, 0, kOnikiOnucte, false, 2, 0, 0, 0, true);
        return;
    }
    case 0x33:
        if (IOdaEkrani *oda = OdaEkrani())
            oda->ArkadasListemButonunuAc();
        if (Liste.empty()) {
            Ipucu(uiMetni(202), 4000);
            return;
        }
        if (QWidget *f = t->ArkadasListemOlustur(Liste); f && d)
            d->MyFrameDialog(f, 0, kOnikiOnucte, false, 1, 0, 0, 0, true);
        return;
    default:
        return;
    }
}

void TEventOkuyucu::SikayetGeldiProc(uint8_t odano, uint8_t farklioda, const QString &SikayetEden,
                                     const QStringList &Satirlar)
{
    if (frAltYapi.programKapaniyor())
        return;
    IOdaEkrani *oda = OdaEkrani();
    if (!oda) {
        if (!odaEkraniBekleniyor())
            EksikGeriCagirma("a complaint", "the complaints panel");
        return;
    }
    QStringList satirlar{QStringLiteral("___________________"), QStringLiteral("  "), QStringLiteral("  "),
                         uiMetni(356) + QStringLiteral(": ") + kisalt(SikayetEden)};
    const int adet = std::min<int>(int(Satirlar.size()), 255);
    for (int i = 0; i < adet; ++i)
        satirlar << QString::number(farklioda) + QStringLiteral(" ") + QString::number(odano) + QStringLiteral(" ")
                            + kisalt(Satirlar[i]);
    oda->SikayetleriGoster(satirlar);
}

void TEventOkuyucu::ChatSoruyuGosterProc(const QString &Soru, const QString &A, const QString &B, const QString &C,
                                         const QString &D, int32_t sID)
{
    if (frAltYapi.programKapaniyor())
        return;
    // No part of this client shows the chat quiz.
    (void)Soru, (void)A, (void)B, (void)C, (void)D, (void)sID;
    EksikGeriCagirma("a chat quiz question", "the chat quiz");
}

void TEventOkuyucu::chatCevabiGosterProc(uint8_t cevap, const QString &birinci, const QString &ikinci,
                                         const QString &ucuncu, int32_t Dsay, int32_t Ysay)
{
    if (frAltYapi.programKapaniyor())
        return;
    (void)cevap, (void)birinci, (void)ikinci, (void)ucuncu, (void)Dsay, (void)Ysay;
    EksikGeriCagirma("a chat quiz answer", "the chat quiz");
}
