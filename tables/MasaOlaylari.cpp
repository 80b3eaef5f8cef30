#include "tables/MasaOlaylari.h"

#include "common/UyariSiniri.h"
#include "common/GameCatalogue.h"
#include "common/Rounding.h"
#include "common/UiTexts.h"
#include "protocol/TableOptions.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "protocol/session/requests/TableRequests.h"
#include "tables/IAltYapiKabuk.h"
#include "tables/IMasaOrtami.h"
#include "tables/IMasaYuzeyIslemleri.h"
#include "tables/ITableSurface.h"
#include "tables/MasaBekleme.h"
#include "tables/MasaListesi.h"
#include "tables/OfflineOyunMasasiYuzey.h"
#include "tables/OyunAltYapi.h"
#include "tables/OyunMasasiYuzey.h"
#include "tables/TablesLog.h"
#include "tables/frDavetEtListe.h"
#include "tables/frHediyeGonder.h"
#include "tables/frMasaDavetiGelen.h"
#include "tables/frMasaOzellikleri.h"
#include "tables/frOyunOzellikleriVeMasaAcma.h"
#include "ui/base/DockLayout.h"
#include "ui/dialogs/DmMyDialog.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <optional>

namespace {

constexpr TAlphaColor kMavi = 0xFF0000FF;
constexpr TAlphaColor kKirmizi = 0xFFFF0000;
constexpr TAlphaColor kSiyah = 0xFF000000;
// Nicks in event texts are cut to this length.
constexpr int kNickSiniri = 64;

// A decimal number of an event text within [enAz, enCok]; none for anything else.
std::optional<int> sayi(const QString &s, int enAz, int enCok)
{
    bool ok = false;
    const int n = s.trimmed().toInt(&ok, 10);
    if (!ok || n < enAz || n > enCok)
        return std::nullopt;
    return n;
}

} // namespace

struct TMasaOlaylari::TOlayGirdisi
{
    uint8_t kod;
    void (TMasaOlaylari::*isleyici)(const QStringList &);
    const char *ad;
};

// The table events the game side handles, in code order; other codes are ignored.
const TMasaOlaylari::TOlayGirdisi *TMasaOlaylari::Girdi(uint8_t islemNo)
{
    using T = TMasaOlaylari;
    static const std::array<TOlayGirdisi, 39> kTablo{{
        {18, &T::Ol18OdayaGirildi, "room entered"},
        {19, &T::Ol19KisiGeldi, "a user joined the room"},
        {20, &T::Ol20KisiAyrildi, "a user left the room"},
        {33, &T::Ol33KameraDurumu, "camera state of a nick"},
        {37, &T::Ol37Teklif, "a chat offer"},
        {43, &T::Ol43IkonDegisti, "avatar changed"},
        {45, &T::Ol45YenidenDiz, "relayout"},
        {46, &T::Ol46OyuncuAyrildi, "a player left a table"},
        {47, &T::Ol47OzellikDegisti, "a table property changed"},
        {48, &T::Ol48IzleyiciGeldi, "a spectator came"},
        {49, &T::Ol49Oturdu, "a player sat down"},
        {50, &T::Ol50YerDegistirdi, "a player changed seat"},
        {51, &T::Ol51Puanim, "my score changed"},
        {52, &T::Ol52SolUstResim, "top-left image"},
        {53, &T::Ol53MasaYuzeyi, "my table"},
        {54, &T::Ol54MasadanAyrildim, "I left the table"},
        {55, &T::Ol55MasadanAtildim, "I was put off the table"},
        {57, &T::Ol57MasaAcildi, "a table opened for me"},
        {58, &T::Ol58OylamaSorusu, "vote-kick question"},
        {59, &T::Ol59OylamaCevabi, "vote-kick answer"},
        {60, &T::Ol60NickinMasasiniIzle, "watch a nick's table"},
        {61, &T::Ol61HemenOyna, "quick play"},
        {62, &T::Ol62Animasyon, "table animation"},
        {63, &T::Ol63Davet, "table invitation"},
        {64, &T::Ol64DavetKabul, "invitation accepted"},
        {65, &T::Ol65DavetRed, "invitation refused"},
        {66, &T::Ol66KamerasiniAcKapa, "a camera opened or closed to watchers"},
        {67, &T::Ol67IzlemeKabul, "watching accepted"},
        {68, &T::Ol68BeniIzliyor, "a nick watches me"},
        {69, &T::Ol69BeniIzlemiyor, "a nick stopped watching me"},
        {70, &T::Ol70KameramiKapat, "close my camera to the table"},
        {71, &T::Ol71GeriTusu, "back key"},
        {72, &T::Ol72OfflineGeriTusu, "back key at the offline table"},
        {73, &T::Ol73HemenOynaOdasi, "quick play found a room"},
        {74, &T::Ol74TimerlariDurdur, "stop the table's timers"},
        {76, &T::Ol76PencereKapat, "window close"},
        {80, &T::Ol80Hediye, "gift"},
        {81, &T::Ol81MasaBildirimi, "table chat notice"},
        {82, &T::Ol82SayilarDegisti, "a seated nick's counts"},
    }};
    const auto it = std::lower_bound(kTablo.begin(), kTablo.end(), islemNo,
                                     [](const TOlayGirdisi &g, uint8_t k) { return g.kod < k; });
    return (it != kTablo.end() && it->kod == islemNo) ? &*it : nullptr;
}

TMasaOlaylari::TMasaOlaylari(TOyunAltYapi &altYapi, std::unique_ptr<IMasaOrtami> ortam,
                             TYuzeyFabrikasi yuzeyFabrikasi)
    : m_altYapi(altYapi), m_ortam(std::move(ortam)), m_yuzeyFabrikasi(std::move(yuzeyFabrikasi))
{
}

TMasaOlaylari::~TMasaOlaylari()
{
    // The list and the waiting view lie on the room screen but hold this object's environment.
    delete m_bekleme.data();
    delete m_liste.data();
}

bool TMasaOlaylari::MasamdaOyunBasladi(uint8_t masano) const
{
    // The open online table knows its game best (the list learns of a start only from the room).
    if (TOyunMasasiYuzey *y = OnlineYuzey(); y && benimMasam(masano))
        return y->GetOyunBasladi();
    TMasaRec o;
    return m_liste && m_liste->MasaOzellikVer(masano, o) && o.oyunbasladi != 0;
}

bool TMasaOlaylari::OlayKoduVar(uint8_t islemNo) { return Girdi(islemNo) != nullptr; }

// ---------------------------------------------------------------- helpers

TMasaListesi *TMasaOlaylari::Liste() const { return m_liste.data(); }
TMasaBekleme *TMasaOlaylari::Bekleme() const { return m_bekleme.data(); }

IMasaYuzeyIslemleri *TMasaOlaylari::Yuzey() const
{
    if (auto *y = dynamic_cast<IMasaYuzeyIslemleri *>(m_ortam->Kabuk().OyunMasasiYuzey()))
        return y;
    return m_bekleme.data();
}

bool TMasaOlaylari::MasaAcik() const { return m_ortam->OyunCercevesiVar() || m_bekleme; }

bool TMasaOlaylari::benimMasam(uint8_t masano) const
{
    TDMBaglantiIsleri *dmb = m_ortam->Dmb();
    return dmb && masano != 0 && dmb->BenimMasaNo == masano;
}

void TMasaOlaylari::MasaNickleriniYenile(uint8_t masano, const QString &haric)
{
    TOyunMasasiYuzey *online = OnlineYuzey();
    TDMBaglantiIsleri *dmb = m_ortam->Dmb();
    if (!online || !dmb || masano == 0)
        return;
    QStringList nickler;
    for (const TOyunKisi &k : m_ortam->BuMasadakiKisiler(masano))
        if (k.Nick != dmb->Nickim && k.Nick != haric)
            nickler << k.Nick;
    online->MasaNickleriniAyarla(nickler);
}

void TMasaOlaylari::ipucu(const QString &metin)
{
    if (TDmMyDialog *d = m_ortam->Dialog())
        d->MyShowHint(metin, 4000, ztZemineTiklanincaBeniYokEt, 1);
}

void TMasaOlaylari::sohbet(const QString &metin, TAlphaColor renk, bool normal, bool koyu)
{
    if (IMasaYuzeyIslemleri *y = Yuzey())
        y->SohbetSatiriEkle(metin, renk, normal, koyu);
}

// ---------------------------------------------------------------- dispatcher

void TMasaOlaylari::HandleTableEvent(uint8_t islemNo, const QString &str1, const QString &str2, const QString &str3,
                                     const QString &str4, const QString &str5)
{
    const TOlayGirdisi *g = Girdi(islemNo);
    if (!g) {
        qCDebug(lcTables) << "table event" << islemNo << "is not the table list's";
        return;
    }
    (this->*g->isleyici)(QStringList{str1, str2, str3, str4, str5});
}

void TMasaOlaylari::Ol18OdayaGirildi(const QStringList &)
{
    TDMBaglantiIsleri *dmb = m_ortam->Dmb();
    if (!m_liste)
        return;
    for (const TOyunKisi &k : m_ortam->OyunKisileri())
        if (k.MasaNo != 0 && k.OyuncuMu == 1 && k.MasaSahibimi != 1)
            m_liste->AdamiMasayaKoy(k.MasaNo, k.Nick, k.Puan, k.MasadakiYeri, k.ImageNo, false, false);
    m_liste->GorunurOlduBarlariAyarla();
    m_liste->MasalariSiraliDiz(true);
    if (!dmb)
        return;
    if (dmb->DusupKaldigiYerdenDevamEtmeDurumuVarmi()) {
        m_liste->BumasaVeYereOtomatikOtur(dmb->tutDusupGeriGelmeMasano, dmb->tutDusupGeriGelmeYerNo);
    } else if (dmb->HemenOynaOda != -1) {
        SeatAtBestTable();
        dmb->HemenOynaOda = -1;
        dmb->HemenOynaMasa = -1;
    }
}

void TMasaOlaylari::Ol19KisiGeldi(const QStringList &s)
{
    if (!m_ortam->OdaEkraniVar() || s[0].isEmpty())
        return;
    m_ortam->GenelMesajaEkle(s[0], kMavi, !IsOkeyOr101(m_ortam->oyunNo()), false);
}

void TMasaOlaylari::Ol20KisiAyrildi(const QStringList &s)
{
    if (m_ortam->OdaEkraniVar() && !s[0].isEmpty()) {
        const bool okey = IsOkeyOr101(m_ortam->oyunNo());
        const bool atildi = s[1].size() >= 2 && s[1].startsWith(QLatin1Char('1'));
        m_ortam->GenelMesajaEkle(s[0], kKirmizi, okey ? atildi : true, okey && atildi);
    }
    const QString nick = s[1].mid(1);
    if (nick.isEmpty())
        return;
    const std::optional<TOyunKisi> k = m_ortam->OyunKisi(nick);
    if (!k || k->MasaNo == 0)
        return;
    const bool benim = benimMasam(k->MasaNo);
    if (m_liste)
        m_liste->OyuncuMasadanKalkti(s[0], true, k->MasaNo, nick, s[2] == QLatin1String("1"), s[3]);
    if (benim && k->OyuncuMu == 1) {
        if (TOyunMasasiYuzey *o = OnlineYuzey())
            o->BuNickKameraDurumAyarla(nick, 0, true, QString(), kSiyah);
        if (IMasaYuzeyIslemleri *y = Yuzey())
            y->AdamiKaldir(nick);
    }
}

void TMasaOlaylari::Ol43IkonDegisti(const QStringList &s)
{
    const std::optional<int> ikon = sayi(s[1], 1, 135);
    TDMBaglantiIsleri *dmb = m_ortam->Dmb();
    if (!ikon || !dmb || !m_liste)
        return;
    uint8_t masa = 0;
    bool oyuncu = false;
    if (s[0] == dmb->Nickim) {
        oyuncu = dmb->OyuncuMuyum == 1;
        masa = oyuncu ? dmb->BenimMasaNo : 0;
    } else if (const auto k = m_ortam->OyunKisi(s[0])) {
        masa = k->MasaNo;
        oyuncu = k->OyuncuMu == 1;
    }
    if (masa != 0 && oyuncu)
        m_liste->IkonunuDegistir(masa, s[0], uint8_t(*ikon));
}

void TMasaOlaylari::Ol45YenidenDiz(const QStringList &)
{
    if (m_liste)
        m_liste->MasalariYenidenDiz();
}

void TMasaOlaylari::Ol46OyuncuAyrildi(const QStringList &s)
{
    const QString &nick = s[0];
    if (nick.isEmpty())
        return;
    uint8_t masa = 0;
    bool oyuncu = false;
    if (const auto k = m_ortam->OyunKisi(nick)) {
        masa = k->MasaNo;
        oyuncu = k->OyuncuMu == 1;
    }
    if (masa == 0) {
        // A nick the list does not hold at a table: the table the event names.
        if (const auto t = sayi(s[2], 1, 255)) {
            masa = uint8_t(*t);
            oyuncu = true;
        }
    }
    if (masa == 0)
        return;
    const std::optional<int> puan = sayi(s[3], -1000000, 1000000);
    TMasaRec o;
    const bool listede = m_liste && m_liste->MasaOzellikVer(masa, o);
    if (puan && *puan != 0 && oyuncu && listede && o.puanli == 1)
        m_ortam->MasadanKactiPuaniniDusur(nick, *puan);
    // A player who leaves a running game leaves it half-played.
    const bool yarim = benimMasam(masa) ? MasamdaOyunBasladi(masa) : listede && o.oyunbasladi == 1;
    if (m_liste)
        m_liste->OyuncuMasadanKalkti(nick + QStringLiteral(" ") + GetUiText(388), false, masa, nick, yarim, s[1]);
    if (benimMasam(masa))
        MasaNickleriniYenile(masa, nick);
    if (oyuncu && benimMasam(masa))
        if (TOyunMasasiYuzey *o = OnlineYuzey())
            o->BuNickKameraDurumAyarla(nick, 0, true, QString(), kSiyah);
}

void TMasaOlaylari::Ol47OzellikDegisti(const QStringList &s)
{
    const auto masa = sayi(s[0], 1, 255);
    const auto no = sayi(s[1], 1, 10);
    const auto deger = sayi(s[2], 0, 255);
    if (!masa || !no || !deger) {
        qCWarningSinirli(lcTables) << "a table property change with bad numbers dropped";
        return;
    }
    if (*no == 8 && *deger > 3)
        return;
    if (m_liste)
        m_liste->SetMasaOzellik(uint8_t(*masa), uint8_t(*no), uint8_t(*deger));
    if (benimMasam(uint8_t(*masa))) {
        if (IMasaYuzeyIslemleri *y = Yuzey())
            y->MasaOzellikDegisti(uint8_t(*no), uint8_t(*deger));
        if (m_ozellikDialogu)
            m_ozellikDialogu->DegisenOzelligiGoster(uint8_t(*no), uint8_t(*deger));
    }
}

void TMasaOlaylari::Ol48IzleyiciGeldi(const QStringList &s)
{
    const auto masa = sayi(s[1], 1, 255);
    if (!masa || !benimMasam(uint8_t(*masa)) || s[0].isEmpty())
        return;
    IMasaYuzeyIslemleri *y = Yuzey();
    if (!y)
        return;
    const QString satir = s[0] + QStringLiteral(" ") + GetUiText(408);
    MasaNickleriniYenile(uint8_t(*masa));
    y->SohbetSatiriEkle(satir, kMavi, false, false);
    y->UyariGoster(satir, 3000);
}

void TMasaOlaylari::Ol49Oturdu(const QStringList &s)
{
    const auto masa = sayi(s[1], 1, 255);
    const auto yer = sayi(s[2], 0, std::clamp(SeatCount(m_ortam->oyunNo()), 1, 4) - 1);
    if (!masa || !yer || s[0].isEmpty()) {
        qCWarningSinirli(lcTables) << "a sit-down event with a bad table or seat dropped";
        return;
    }
    const auto k = m_ortam->OyunKisi(s[0]);
    const int32_t puan = k ? k->Puan : 0;
    const uint8_t ikon = k ? k->ImageNo : 1;
    if (m_liste)
        m_liste->AdamiMasayaKoy(uint8_t(*masa), s[0], puan, uint8_t(*yer), ikon, false, true);
    if (!benimMasam(uint8_t(*masa)))
        return;
    IMasaYuzeyIslemleri *y = Yuzey();
    if (!y)
        return;
    if (k)
        y->AdamiOturt(uint8_t(*yer), s[0], ikon);
    MasaNickleriniYenile(uint8_t(*masa));
    if (TOyunMasasiYuzey *o = OnlineYuzey(); o && k)
        o->OyuncuOlduKameraDurumAyarla(s[0]);
    y->SohbetSatiriEkle(s[0] + QStringLiteral(" ") + GetUiText(423), kMavi, false, false);
    CheckFullTableAfterSit();
}

void TMasaOlaylari::Ol50YerDegistirdi(const QStringList &s)
{
    const auto masa = sayi(s[1], 1, 255);
    const auto yer = sayi(s[2], 0, std::clamp(SeatCount(m_ortam->oyunNo()), 1, 4) - 1);
    if (!masa || !yer || s[0].isEmpty()) {
        qCWarningSinirli(lcTables) << "a seat change with a bad table or seat dropped";
        return;
    }
    const auto k = m_ortam->OyunKisi(s[0]);
    const int32_t puan = k ? k->Puan : 0;
    const uint8_t ikon = k ? k->ImageNo : 1;
    if (m_liste)
        m_liste->AdamiYerindenKaldirBurayaKoy(uint8_t(*masa), s[0], puan, uint8_t(*yer), ikon);
    if (!benimMasam(uint8_t(*masa)))
        return;
    IMasaYuzeyIslemleri *y = Yuzey();
    if (!y)
        return;
    if (k) {
        y->AdamiKaldir(s[0]);
        y->AdamiOturt(uint8_t(*yer), s[0], ikon);
    }
    MasaNickleriniYenile(uint8_t(*masa));
    if (s[3] == QLatin1String("0")) {
        y->SohbetSatiriEkle(s[0] + QStringLiteral(" ") + GetUiText(424), kMavi, false, false);
        if (TOyunMasasiYuzey *o = OnlineYuzey())
            o->OyuncuOlduKameraDurumAyarla(s[0]);
    }
    CheckFullTableAfterSit();
}

void TMasaOlaylari::Ol53MasaYuzeyi(const QStringList &s)
{
    const auto masa = sayi(s[0], 1, 255);
    if (!masa)
        return;
    const auto sira = sayi(s[1], 0, 255);
    const auto basladi = sayi(s[2], 0, 1);
    OpenMyTableSurface(false, true, 0, uint8_t(*masa), uint8_t(sira.value_or(0)), uint8_t(basladi.value_or(0)));
}

void TMasaOlaylari::Ol54MasadanAyrildim(const QStringList &s)
{
    TDMBaglantiIsleri *dmb = m_ortam->Dmb();
    if (m_liste && dmb)
        m_liste->OyuncuMasadanKalkti(QString(), false, dmb->BenimMasaNo, dmb->Nickim, s[0] == QLatin1String("1"),
                                     s[1]);
    if (m_ortam->OdaEkraniVar() && MasaAcik()) {
        // The table and its tab go; a reason for the leave stays on screen for 5 s, otherwise
        // the shell decides on its leave advert.
        OyunMasasiUcur();
        if (!s[2].isEmpty()) {
            if (TDmMyDialog *d = m_ortam->Dialog())
                d->MyShowHint(s[2].left(300), 5000, ztZemineTiklanincaBeniYokEt, 1);
        } else {
            m_ortam->MasadanAyrildimReklamGostericekMiyim();
        }
    }
}

void TMasaOlaylari::Ol55MasadanAtildim(const QStringList &s)
{
    TDMBaglantiIsleri *dmb = m_ortam->Dmb();
    if (!dmb || !MasaAcik())
        return;
    m_ortam->MasadanAtildiklarimaEkle(dmb->BenimMasaNo);
    // The table closes on the server's leave answer; the reason comes with it.
    dmb->GeciciMesaj = s[0].left(300);
    masadanAyriliyorumGonder(*dmb);
}

void TMasaOlaylari::Ol57MasaAcildi(const QStringList &s)
{
    const auto masa = sayi(s[0], 1, 255);
    TDMBaglantiIsleri *dmb = m_ortam->Dmb();
    if (!masa || !dmb)
        return;
    m_ortam->KisiListesiAnaMenuGizle();
    // The options asked for in the open-table dialog; the room's table-opened notice may have
    // listed the table already (with its options from the server).
    const IOyunOturumu *oturum = m_ortam->Kabuk().DMBaglantiIsleri();
    TMasaRec o = DefaultTableOptions(m_ortam->oyunNo(), true);
    if (const auto yeni = oturum ? oturum->YeniActigimMasaRec() : std::nullopt)
        o = *yeni;
    if (!m_liste || !m_liste->MasaOzellikVer(uint8_t(*masa), o))
        m_altYapi.HandleTableOpened(uint8_t(*masa), dmb->Nickim, dmb->Puanim, 0, dmb->ImageNom, o, true, false);
    if (!m_ortam->OdaEkraniVar() || !m_liste)
        return;
    m_liste->MasayaGirisSayimiArttir(uint8_t(*masa));
    OyunMasasiOlustur(o, uint8_t(*masa), 0, 0);
    if (IMasaYuzeyIslemleri *y = Yuzey()) {
        y->AdamiOturt(0, dmb->Nickim, dmb->ImageNom);
        m_ortam->Kabuk().OyunIsleri().RaiseGameEvent(aeOyunYuzeyOlustu, QString(), QString());
    }
}

void TMasaOlaylari::Ol60NickinMasasiniIzle(const QStringList &s)
{
    const auto k = m_ortam->OyunKisi(s[0]);
    const uint8_t masa = k ? k->MasaNo : 0;
    if (masa == 0) {
        ipucu(GetUiText(483));
        return;
    }
    bool kapali = false;
    if (m_liste)
        m_liste->izleyeBas(masa, kapali, false);
    if (kapali)
        ipucu(GetUiText(484));
}

void TMasaOlaylari::Ol61HemenOyna(const QStringList &) { SeatAtBestTable(); }

void TMasaOlaylari::Ol37Teklif(const QStringList &s)
{
    // Offers (a camera or a photo) are answered in the private conversation's own panel; the
    // table side of a game room has nothing to add.
    qCDebug(lcTables).noquote() << "an offer from" << s[0].left(kNickSiniri) << "is the private panel's";
}

void TMasaOlaylari::Ol51Puanim(const QStringList &s)
{
    // The session module has set the new points already; the open table's people list shows
    // them from the room's list, which follows by itself.
    qCDebug(lcTables).noquote() << "own points" << s[0].left(12) << "->" << s[1].left(12);
}

void TMasaOlaylari::Ol73HemenOynaOdasi(const QStringList &)
{
    // Quick play found a room: the room list enters it; once in, the room's entry (event 18)
    // seats the user at the best table.
    TDMBaglantiIsleri *dmb = m_ortam->Dmb();
    if (!dmb || dmb->HemenOynaOda < 0)
        return;
    if (!m_ortam->HemenOynaOdasinaGir(dmb->HemenOynaOda))
        qCWarning(lcTables) << "quick play found a room, but the room list is not on screen";
}

void TMasaOlaylari::Ol63Davet(const QStringList &s)
{
    TDMBaglantiIsleri *dmb = m_ortam->Dmb();
    if (!m_ortam->OdaEkraniVar() || !dmb)
        return;
    const QString &davetci = s[0];
    const auto masa = sayi(s[1], 1, 255);
    const auto oyuncu = sayi(s[2], 0, 4);
    if (davetci.isEmpty() || !masa || !oyuncu) {
        qCWarningSinirli(lcTables) << "an invitation with a bad table or player count dropped";
        return;
    }
    TDmMyDialog *d = m_ortam->Dialog();
    const bool mesgul = m_ortam->DavetIptalAcik() || dmb->BenimMasaNo != 0 || MasaAcik() ||
                        (d && d->ekrandaDialogVarMi()) ||
                        (dmb->NickListesi() && dmb->NickListesi()->blokladiklarimIcindeMi(davetci)) ||
                        !m_ortam->OyunKisi(davetci);
    if (mesgul) {
        qCInfo(lcTables).noquote() << "an invitation from" << davetci << "refused: busy";
        DavetRedGonder(*dmb, davetci);
        return;
    }
    const QString satir1 = QStringLiteral("Nick: ") + davetci + QStringLiteral("   ") + GetUiText(492) +
                           QStringLiteral(": ") + QString::number(*masa);
    QString satir2 = GetUiText(490) + QStringLiteral(": ") + QString::number(*oyuncu);
    if (s[3] == QLatin1String("1"))
        satir2 += QStringLiteral("   ") + GetUiText(491);
    if (s[4] == QLatin1String("1"))
        satir2 += QStringLiteral("   ") + GetUiText(431);
    if (!d)
        return;
    auto *f = new TfrMasaDavetiGelen(*m_ortam, uint8_t(*masa), davetci, satir1, satir2);
    const double X = m_ortam->XCarpanVer(), Y = m_ortam->YCarpanVer();
    d->MyFrameDialog(f, 0, 0, false, 1, 0, RoundToInt(X * 240), RoundToInt(Y * 159), true);
}

void TMasaOlaylari::Ol64DavetKabul(const QStringList &s)
{
    const auto masa = sayi(s[0], 1, 255);
    if (!masa || !m_liste)
        return;
    bool kapali = false;
    m_liste->izleyeBas(uint8_t(*masa), kapali, true);
}

void TMasaOlaylari::Ol65DavetRed(const QStringList &s)
{
    if (!s[0].isEmpty())
        sohbet(s[0] + QStringLiteral(" ") + GetUiText(493), kSiyah, true, true);
}

void TMasaOlaylari::Ol81MasaBildirimi(const QStringList &s)
{
    if (s[0].isEmpty())
        return;
    const TAlphaColor renk = s[1] == QLatin1String("1") ? kSiyah : s[1] == QLatin1String("2") ? kMavi : kKirmizi;
    sohbet(s[0], renk, true);
}

// ---------------------------------------------------------------- shared routines

void TMasaOlaylari::SeatAtBestTable()
{
    if (MasaAcik()) {
        ipucu(GetUiText(390));
        return;
    }
    if (m_liste && !m_liste->EnUygunMasayaOtur())
        ipucu(GetUiText(485));
}

void TMasaOlaylari::CheckFullTableAfterSit()
{
    IMasaYuzeyIslemleri *y = Yuzey();
    TDMBaglantiIsleri *dmb = m_ortam->Dmb();
    if (!y || !dmb || !y->OyuncuSayisiTamMi())
        return;
    const bool basladi = MasamdaOyunBasladi(y->MasaNoVer());
    if (basladi) {
        // A player filled a half-played table: the turn's move bar starts again, and the user
        // on turn gets his buttons back.
        y->UyariBandiGizle();
        if (TOyunMasasiYuzey *o = OnlineYuzey()) {
            o->YarimdiOyuncuGeldiSureBariniBaslat();
            if (o->SiraBendeMi(true))
                m_ortam->Kabuk().OyunIsleri().RaiseGameEvent(aeYarimdiOyuncuGeldiSirabende, QString(), QString());
        }
        return;
    }
    if (dmb->MasaSahibimiyim == 1)
        y->UyariBandiGoster(1, QString());
    else
        y->UyariBandiGoster(0, GetUiText(456));
}

void TMasaOlaylari::UpdateWaitingBand()
{
    IMasaYuzeyIslemleri *y = Yuzey();
    if (!y)
        return;
    const bool basladi = MasamdaOyunBasladi(y->MasaNoVer());
    const bool tam = y->OyuncuSayisiTamMi();
    if (tam && basladi) {
        y->UyariBandiGizle();
        if (TOyunMasasiYuzey *o = OnlineYuzey())
            o->SureBarBaslat(osHamle, nullptr);
    } else if (tam)
        y->UyariBandiGoster(0, GetUiText(456));
    else if (basladi)
        y->UyariBandiGoster(0, GetUiText(455));
    else
        y->UyariBandiGizle();
}

void TMasaOlaylari::OpenMyTableSurface(bool noEvent, bool countEntry, uint8_t yerno, uint8_t masano,
                                       uint8_t sirakimde, uint8_t oyunbasladi)
{
    if (!m_ortam->OdaEkraniVar() || !m_liste)
        return;
    m_ortam->KisiListesiAnaMenuGizle();
    m_liste->SetOyunBasladi(masano, oyunbasladi, false);
    if (countEntry)
        m_liste->MasayaGirisSayimiArttir(masano);
    TMasaRec o;
    if (m_liste->MasaOzellikVer(masano, o) && OyunMasasiOlustur(o, masano, oyunbasladi, sirakimde)) {
        TOyunMasasiYuzey *online = OnlineYuzey();
        if (online) {
            // The seat map first (the user's seat at the bottom), then the gifts and the badges.
            online->YerDonusumDizisiAyarla(yerno);
            online->HediyeImageleriDiziyeGoreAyarla();
        }
        if (IMasaYuzeyIslemleri *y = Yuzey()) {
            for (const TOyunKisi &k : m_ortam->BuMasadakiKisiler(masano))
                if (k.OyuncuMu == 1)
                    y->AdamiOturt(k.MasadakiYeri, k.Nick, k.ImageNo);
            MasaNickleriniYenile(masano);
            if (!noEvent)
                m_ortam->Kabuk().OyunIsleri().RaiseGameEvent(aeOyunYuzeyOlustu, QString(), QString());
        }
    }
    if (!noEvent)
        UpdateWaitingBand();
}

void TMasaOlaylari::ReseatOnMyTable(bool disaridanmi, uint8_t masano, uint8_t yerno, uint8_t oyunbasladi,
                                    uint8_t sirakimde, uint8_t katsayi)
{
    OpenMyTableSurface(true, disaridanmi, yerno, masano, sirakimde, oyunbasladi);
    TDMBaglantiIsleri *dmb = m_ortam->Dmb();
    if (!dmb)
        return;
    if (IOyunMasasiYuzey *s = m_ortam->Kabuk().OyunMasasiYuzey())
        s->SetKatsayi(katsayi);
    if (IMasaYuzeyIslemleri *y = Yuzey())
        y->AdamiOturt(yerno, dmb->Nickim, dmb->ImageNom);
    if (m_liste)
        m_liste->AdamiMasayaKoy(masano, dmb->Nickim, dmb->Puanim, yerno, dmb->ImageNom, true, true);
    UpdateWaitingBand();
    m_ortam->Kabuk().OyunIsleri().RaiseGameEvent(aeOyunYuzeyOlustu, QString(), QString());
}

bool TMasaOlaylari::OyunMasasiOlustur(const TMasaRec &ozellik, uint8_t masano, uint8_t oyunbasladi,
                                      uint8_t sirakimde)
{
    QWidget *sekme = m_ortam->MasaSekmesi();
    if (!sekme)
        return false;
    if (MasaAcik())
        OyunMasasiUcur();
    // The online table surface when the program has one, else the table's waiting view.
    // The surface lies on the game's table frame (made through the shell's frame factory), or on
    // a frame of its own when the program has no game frame: its badges, balloons and icons are
    // the frame's children and go with it when the table closes.
    QWidget *yuzey = nullptr;
    QWidget *cerceve = nullptr;
    bool oyunCercevesi = false;
    if (m_yuzeyFabrikasi) {
        // The table's options as the table's events gave them, written once into the table state
        // that the surface and the game read.
        m_altYapi.MasaDurumu().MasaAcildi(m_ortam->oyunNo(), masano, ozellik, oyunbasladi, sirakimde);
        cerceve = m_altYapi.CreateOnlineGameFrame(nullptr);
        oyunCercevesi = cerceve != nullptr;
        if (cerceve)
            cerceve->setParent(sekme);
        else
            cerceve = new QWidget(sekme);
        cerceve->setObjectName(QStringLiteral("OnlineMasaCercevesi"));
        cerceve->setAccessibleName(QStringLiteral("Masa"));
        cerceve->setGeometry(sekme->rect());
        try {
            yuzey = m_yuzeyFabrikasi(nullptr, cerceve, ozellik, masano, oyunbasladi, sirakimde,
                                     m_altYapi.skorNickBoyutCarpan());
        } catch (const std::exception &e) {
            qCWarning(lcTables) << "the online table surface could not be made:" << e.what();
            yuzey = nullptr;
        }
        if (!yuzey) {
            if (oyunCercevesi && m_altYapi.WaitForPacketThread(false))
                m_altYapi.DisposePacketThread(false);
            delete cerceve;
            cerceve = nullptr;
        }
    }
    if (yuzey) {
        yuzey->setParent(cerceve);
        yuzey->setGeometry(cerceve->rect());
        yuzey->show();
        cerceve->show();
        m_ortam->OyunCercevesiniKoy(cerceve, yuzey);
    } else {
        auto *b = new TMasaBekleme(sekme, m_ortam->oyunNo(), masano, ozellik, m_ortam->XCarpanVer(),
                                   m_ortam->YCarpanVer(), [this] {
                                       if (TDMBaglantiIsleri *dmb = m_ortam->Dmb())
                                           masadanAyriliyorumGonder(*dmb);
                                   });
        b->setDavetEt([this] { DavetListesiniGoster(); });
        b->setOzellikler([this] { MasaOzellikleriniGoster(); });
        b->show();
        m_bekleme = b;
    }
    m_ortam->MasaSekmesiniGoster(true, masano);
    // The table fills the table tab, now and when the tab is laid out again.
    QWidget *acik = yuzey ? cerceve : m_bekleme.data();
    ui::DockLayout::place(acik, sekme, ui::Align::Client);
    ui::DockLayout::realign(sekme);
    return true;
}

void TMasaOlaylari::OyunMasasiUcur()
{
    if (m_ortam->OyunCercevesiVar())
        m_ortam->Kabuk().OyunMasasiUcurmaOrtak(false);
    if (m_bekleme) {
        TMasaBekleme *b = m_bekleme.data();
        m_bekleme = nullptr;
        b->hide();
        b->deleteLater();
    }
    m_ortam->MasaSekmesiniGoster(false, 0);
}

// ---------------------------------------------------------------- the online surface's events

TOyunMasasiYuzey *TMasaOlaylari::OnlineYuzey() const
{
    return dynamic_cast<TOyunMasasiYuzey *>(m_ortam->Kabuk().OyunMasasiYuzey());
}

void TMasaOlaylari::Ol58OylamaSorusu(const QStringList &s)
{
    if (TOyunMasasiYuzey *y = OnlineYuzey(); y && !s[0].isEmpty())
        y->OylamaileAtSor(s[0].left(kNickSiniri));
}

void TMasaOlaylari::Ol59OylamaCevabi(const QStringList &s)
{
    if (TOyunMasasiYuzey *y = OnlineYuzey())
        y->OylamaileAtCevapGeldi(s[0].left(kNickSiniri));
}

void TMasaOlaylari::Ol62Animasyon(const QStringList &s)
{
    TOyunMasasiYuzey *y = OnlineYuzey();
    const auto no = sayi(s[0], 0, 255);
    if (!y || !no) {
        if (y)
            qCWarningSinirli(lcTables) << "a table animation with a bad number dropped";
        return;
    }
    // The surface ignores a nick without a badge and a number it has no animation for.
    y->AnimasyonGeldi(s[1], *no);
}

void TMasaOlaylari::Ol71GeriTusu(const QStringList &)
{
    if (TOyunMasasiYuzey *y = OnlineYuzey())
        y->BackTusunaBasildi();
}

void TMasaOlaylari::Ol72OfflineGeriTusu(const QStringList &)
{
    if (auto *o = dynamic_cast<TOfflineOyunMasasiYuzey *>(m_ortam->Kabuk().OfflineOyunMasasiYuzey()))
        o->BackTusunaBasildi();
}

void TMasaOlaylari::Ol52SolUstResim(const QStringList &)
{
    if (TOyunMasasiYuzey *y = OnlineYuzey())
        y->SolUstImageAyarla();
}

void TMasaOlaylari::Ol74TimerlariDurdur(const QStringList &)
{
    if (TOyunMasasiYuzey *y = OnlineYuzey())
        y->TimerlariDurdur();
}

void TMasaOlaylari::Ol82SayilarDegisti(const QStringList &s)
{
    // The table's nick list shows the room list's people: their counts live there.
    TDMBaglantiIsleri *dmb = m_ortam->Dmb();
    const auto deger = sayi(s[1], -100000000, 100000000);
    if (!OnlineYuzey() || !dmb || !dmb->NickListesi() || s[0].isEmpty() || !deger) {
        if (OnlineYuzey())
            qCWarningSinirli(lcTables) << "a count change with a bad nick or value dropped";
        return;
    }
    if (s[2] == QLatin1String("1"))
        dmb->NickListesi()->SetPuanOynamaKazanmaSayisi(s[0], *deger, false, true);
    else
        dmb->NickListesi()->SetKacilanSayisi(s[0], *deger);
}

void TMasaOlaylari::Ol76PencereKapat(const QStringList &)
{
    if (TOyunMasasiYuzey *y = OnlineYuzey())
        y->WindowsKapataBasildi();
}

void TMasaOlaylari::Ol80Hediye(const QStringList &s)
{
    TOyunMasasiYuzey *y = OnlineYuzey();
    TDMBaglantiIsleri *dmb = m_ortam->Dmb();
    const auto tur = sayi(s[1], 1, 4);
    const auto yer = sayi(s[2], 0, 3);
    if (!y || !dmb)
        return;
    if (!tur || !yer || s[0].isEmpty()) {
        qCWarningSinirli(lcTables) << "a gift with a bad kind or seat dropped";
        return;
    }
    const QString alan = y->NickVer(uint8_t(*yer));
    dmb->GercekYNoHediyeler[size_t(*yer)] = uint8_t(*tur);
    y->HediyeImageleriDiziyeGoreAyarla();
    static const std::array<int, 5> kMetin{0, 574, 575, 576, 577};
    const QString esya = GetUiText(kMetin[size_t(*tur)]);
    const QString gonderen = s[0].left(kNickSiniri);
    QString satir;
    if (gonderen == dmb->Nickim)
        satir = alan + QStringLiteral(" <== ") + esya + QStringLiteral(" ") + GetUiText(578);
    else if (dmb->OyuncuMuyum == 1 && dmb->MasadakiYerim == *yer)
        satir = gonderen + QStringLiteral(" size ") + esya + QStringLiteral(" ") + GetUiText(579);
    else
        satir = gonderen + QStringLiteral(" ==> ") + alan + QStringLiteral("  ") + esya + QStringLiteral(" ") +
                GetUiText(579);
    y->SohbetSatiriEkle(satir, kMavi, true, false);
    // The user's own gift is paid from his extra points.
    if (gonderen == dmb->Nickim)
        dmb->OzelPuanim = std::max<int32_t>(0, dmb->OzelPuanim - TfrHediyeGonder::kFiyatlar[size_t(*tur)]);
    if (gonderen != dmb->Nickim) {
        const uint8_t e = y->NickEkranYerNoVer(gonderen);
        if (e != TOyunMasasiYuzey::kYerYok)
            y->SohbetBalonuGoster(uint8_t(e + 1), satir, 5000);
    }
}

// ---------------------------------------------------------------- other handlers

void TMasaOlaylari::HandleTableChatLine(const QString &Nick, uint8_t durum, const QString &mesaj,
                                        const QString &safmesaj, TAlphaColor renk, uint8_t koyu, uint8_t yatik)
{
    IMasaYuzeyIslemleri *y = Yuzey();
    if (!y)
        return;
    if (durum != 0) {
        y->SohbetSatiriEkle(mesaj, kKirmizi, false, false);
        return;
    }
    TOyunMasasiYuzey *o = OnlineYuzey();
    TDMBaglantiIsleri *dmb = m_ortam->Dmb();
    if (!o || !dmb) {
        y->SohbetSatiriEkle(mesaj, renk, true, koyu == 1);
        return;
    }
    // The speaker's balloon: a player's at his place, the watchers' (0) with his short nick.
    const QString nick = Nick.left(kNickSiniri);
    const bool benim = nick == dmb->Nickim;
    uint8_t balon = 0;
    if (benim) {
        balon = dmb->OyuncuMuyum == 1 ? 1 : 0;
    } else if (const auto k = m_ortam->OyunKisi(nick);
               k && k->OyuncuMu == 1 && benimMasam(k->MasaNo) && k->MasadakiYeri < 4) {
        balon = uint8_t(o->GercekYeriEkranaCevir(k->MasadakiYeri) + 1);
    }
    QString balonYazisi = safmesaj;
    if (balon == 0)
        balonYazisi = ShortenLowerWithDots(nick, true, 4) + QStringLiteral(" > ") + safmesaj;
    o->MasaSohbetSatiriGeldi(mesaj, balonYazisi, balon, renk, koyu == 1, yatik == 1, benim);
}

void TMasaOlaylari::HandleSatAtTable(bool disaridanmi, uint8_t masano, uint8_t yerno, uint8_t oyunbasladi,
                                     uint8_t sirakimde, uint8_t katsayi, const TKameraIzlemeIzinleri &kameraizinleri,
                                     int32_t puanartis)
{
    if (!m_ortam->OdaEkraniVar())
        return;
    if (yerno >= std::clamp(SeatCount(m_ortam->oyunNo()), 1, 4)) {
        qCWarningSinirli(lcTables) << "a seat past the table's seats ignored";
        return;
    }
    // The camera tiles take the table's players once the user sits among them.
    const auto kameralar = [this, &kameraizinleri] {
        if (TOyunMasasiYuzey *o = OnlineYuzey()) {
            o->SonradanMasaSahibiKameraGorunurlukAyarla();
            o->KameralarininDurumlariniAyarla(kameraizinleri);
        }
    };
    if (disaridanmi) {
        ReseatOnMyTable(true, masano, yerno, oyunbasladi, sirakimde, katsayi);
        kameralar();
        return;
    }
    TDMBaglantiIsleri *dmb = m_ortam->Dmb();
    if (!dmb)
        return;
    uint8_t k = 1;
    if (IOyunMasasiYuzey *s = m_ortam->Kabuk().OyunMasasiYuzey())
        k = s->GetKatsayi();
    if (MasaAcik()) {
        OyunMasasiUcur();
        if (puanartis != 0) {
            if (dmb->OynananSayim > 0)
                --dmb->OynananSayim;
            if (dmb->KacilanSayim > 0)
                --dmb->KacilanSayim;
            dmb->Puanim += puanartis * k;
        }
    }
    if (m_liste)
        m_liste->AdamiYerindenKaldirBurayaKoy(masano, dmb->Nickim, dmb->Puanim, yerno, dmb->ImageNom);
    ReseatOnMyTable(false, masano, yerno, oyunbasladi, sirakimde, k);
    kameralar();
}

void TMasaOlaylari::ShowOpenTableForm()
{
    TDMBaglantiIsleri *dmb = m_ortam->Dmb();
    if (dmb && dmb->BenMisafirmiyim()) {
        ipucu(GetUiText(450) + QStringLiteral("!"));
        return;
    }
    if (MasaAcik()) {
        ipucu(GetUiText(390) + QStringLiteral("!"));
        return;
    }
    TDmMyDialog *d = m_ortam->Dialog();
    if (!m_liste || m_liste->GetMasaSayisi() > 254 || !d)
        return;
    auto *f = new TfrOyunOzellikleriVeMasaAcma(&m_ortam->Kabuk(), nullptr, true, 1, nullptr);
    const QSize b = TfrOyunOzellikleriVeMasaAcma::Boyut(m_ortam->XCarpanVer(), m_ortam->YCarpanVer(),
                                                        m_ortam->oyunNo());
    d->MyFrameDialog(f, 0, 0, false, 1, 0, b.width(), b.height(), true);
}

void TMasaOlaylari::HandleNewScores(uint8_t masano, const TYeniPuanlar &YP, const TKazanmaDurumlari &KD, int32_t,
                                    const QString &)
{
    TDMBaglantiIsleri *dmb = m_ortam->Dmb();
    if (!m_liste || !dmb)
        return;
    const TMasaNickler nickler = m_liste->MasaNickleriVer(masano);
    const int koltuk = std::clamp(SeatCount(m_ortam->oyunNo()), 1, 4);
    for (int i = 0; i < koltuk && i < int(YP.size()); ++i) {
        const QString &nick = nickler[size_t(i)];
        if (nick.isEmpty())
            continue;
        if (nick != dmb->Nickim) {
            if (!IsGuestNick(nick) && dmb->NickListesi())
                dmb->NickListesi()->SetPuanOynamaKazanmaSayisi(nick, YP[size_t(i)], KD[size_t(i)] == 1, false);
            continue;
        }
        if (dmb->BenMisafirmiyim())
            continue;
        const int32_t eski = dmb->Puanim;
        dmb->Puanim = YP[size_t(i)];
        ++dmb->OynananSayim;
        if (KD[size_t(i)] == 1)
            ++dmb->KazanilanSayim;
        if (!benimMasam(masano))
            continue;
        if (IMasaYuzeyIslemleri *y = Yuzey()) {
            const int32_t fark = dmb->Puanim - eski;
            const QString yeni = GetUiText(465) + QStringLiteral(": ") + QString::number(YP[size_t(i)]);
            if (KD[size_t(i)] == 1 || fark > 0)
                y->UyariGoster(QString::number(fark) + QStringLiteral(" ") + GetUiText(463) + QStringLiteral("  ") +
                                   yeni,
                               7000);
            else
                y->UyariGoster(QString::number(-fark) + QStringLiteral(" ") + GetUiText(464) + QStringLiteral("  ") +
                                   yeni,
                               7000);
        }
    }
    if (benimMasam(masano))
        m_ortam->Kabuk().OyunIsleri().RaiseGameEvent(aeMasadakiYeniPuanlarGeldi, QString(), QString());
}

// ---------------------------------------------------------------- the list and the surfaces

void TMasaOlaylari::MasaOlustur(uint8_t Masano, const QString &Nick, int32_t puan, uint8_t MasadakiYeri,
                                uint8_t ikonNo, const TMasaRec &MasaOzellik, bool tekrarsirala, bool odayaGiris)
{
    if (!m_liste)
        return;
    if (MasadakiYeri >= std::clamp(SeatCount(m_ortam->oyunNo()), 1, 4))
        MasadakiYeri = 0;
    m_liste->MasaOlustur(Masano, Nick, puan, MasadakiYeri, ikonNo, MasaOzellik, tekrarsirala, odayaGiris);
}

QWidget *TMasaOlaylari::CreateTableList(QObject *, QWidget *Pparent)
{
    delete m_liste.data();
    delete m_bekleme.data();
    m_liste = new TMasaListesi(Pparent, *m_ortam);
    return m_liste;
}

QWidget *TMasaOlaylari::CreateOnlineSurface(QObject *AOwner, QWidget *zemin, const TMasaRec &MasaOzellik,
                                            uint8_t Masano, uint8_t Oyunbasladi, uint8_t SiraKimde,
                                            float skorNickBoyutCarpan)
{
    if (!m_yuzeyFabrikasi)
        return nullptr;
    return m_yuzeyFabrikasi(AOwner, zemin, MasaOzellik, Masano, Oyunbasladi, SiraKimde, skorNickBoyutCarpan);
}

QWidget *TMasaOlaylari::CreateOfflineSurface(QObject *AOwner, QWidget *zemin, float skorNickBoyutCarpan)
{
    return new TOfflineOyunMasasiYuzey(AOwner, zemin, &m_ortam->Kabuk(), skorNickBoyutCarpan);
}

void TMasaOlaylari::DavetListesiniGoster()
{
    TDmMyDialog *d = m_ortam->Dialog();
    TDMBaglantiIsleri *dmb = m_ortam->Dmb();
    if (!d || !dmb || dmb->BenimMasaNo == 0)
        return;
    std::vector<TOyunNickPuan> l = m_ortam->DavetEdilebilenler(24);
    if (l.empty()) {
        d->MyShowHint(GetUiText(497), 3000, ztZemineTiklanincaBeniYokEt, 1);
        return;
    }
    auto *f = new TfrDavetEtListe(*m_ortam, std::move(l));
    const double X = m_ortam->XCarpanVer();
    QWidget *ana = d->mainFrm();
    const int h = ana ? RoundToInt(ana->height() * 0.9230769230769231) : 400;
    d->MyFrameDialog(f, 0, 0, false, 1, 0, RoundToInt(200 * X), h, true);
    f->SonradanAyarCek();
}

TfrMasaOzellikleri *TMasaOlaylari::OzellikDialogu() const { return m_ozellikDialogu.data(); }

void TMasaOlaylari::MasaOzellikleriniGoster()
{
    TDmMyDialog *d = m_ortam->Dialog();
    TDMBaglantiIsleri *dmb = m_ortam->Dmb();
    if (!d || !dmb || dmb->BenimMasaNo == 0)
        return;
    TMasaOzellikBaglami b;
    const uint8_t masa = dmb->BenimMasaNo;
    if (!m_liste || !m_liste->MasaOzellikVer(masa, b.MasaOzellik))
        return;
    b.sahip = dmb->MasaSahibimiyim != 0;
    b.parali = dmb->ParaliCesitNom != 0;
    // The table turned public by itself: the private row stays off (and unticked) for the owner,
    // and the table's entry in the list says so too.
    if (TOyunMasasiYuzey *o = OnlineYuzey())
        b.ozelMasaIptal = o->ozelMasaSecenegiIptal();
    if (b.ozelMasaIptal && b.MasaOzellik.ozelmasa != 0) {
        b.MasaOzellik.ozelmasa = 0;
        m_liste->SetMasaOzellik(masa, 7, 0);
    }
    b.kackisilik = uint8_t(std::clamp(SeatCount(m_ortam->oyunNo()), 1, 4));
    b.GonderimVeSetEtmeOrtak = [this, masa](uint8_t no, uint8_t deger) {
        if (TDMBaglantiIsleri *s = m_ortam->Dmb(); s && s->BenimMasaNo == masa)
            MasaOzellikDegistirGonder(*s, no, deger);
        if (m_liste)
            m_liste->SetMasaOzellik(masa, no, deger);
        if (IMasaYuzeyIslemleri *y = Yuzey())
            y->MasaOzellikDegisti(no, deger);
    };
    auto *f = new TfrMasaOzellikleri(m_ortam->Kabuk(), std::move(b));
    m_ozellikDialogu = f;
    d->MyFrameDialog(f, 0, 0, false, 1, 0, f->width(), f->height(), true);
}

// ---------------------------------------------------------------- cameras at the table

void TMasaOlaylari::Ol33KameraDurumu(const QStringList &s)
{
    TOyunMasasiYuzey *y = OnlineYuzey();
    const auto durum = sayi(s[1], 0, 3);
    if (!y || s[0].isEmpty())
        return;
    if (!durum) {
        qCWarningSinirli(lcTables) << "a camera state with a bad number dropped";
        return;
    }
    // The surface changes only a player's tile.
    y->BuNickKameraDurumAyarla(s[0].left(kNickSiniri), uint8_t(*durum), false, QString(), kSiyah);
}

void TMasaOlaylari::Ol66KamerasiniAcKapa(const QStringList &s)
{
    TOyunMasasiYuzey *y = OnlineYuzey();
    if (!y || s[0].isEmpty())
        return;
    const QString nick = s[0].left(kNickSiniri);
    if (s[1] == QLatin1String("1")) {
        y->BuNickKameraDurumAyarla(nick, 2, false, GetUiText(502), kMavi);
        return;
    }
    const auto k = m_ortam->OyunKisi(nick);
    y->BuNickKameraDurumAyarla(nick, (k && k->Kamera == 1) ? 1 : 0, false, GetUiText(503), 0xFF800000);
}

void TMasaOlaylari::Ol67IzlemeKabul(const QStringList &s)
{
    if (TOyunMasasiYuzey *y = OnlineYuzey(); y && !s[0].isEmpty())
        y->IzleCevapTamamGeldi(s[0].left(kNickSiniri));
}

void TMasaOlaylari::Ol68BeniIzliyor(const QStringList &s)
{
    if (TOyunMasasiYuzey *y = OnlineYuzey(); y && !s[0].isEmpty())
        y->BeniIzleyeveyaIptaleBasti(s[0].left(kNickSiniri), true);
}

void TMasaOlaylari::Ol69BeniIzlemiyor(const QStringList &s)
{
    if (TOyunMasasiYuzey *y = OnlineYuzey(); y && !s[0].isEmpty())
        y->BeniIzleyeveyaIptaleBasti(s[0].left(kNickSiniri), false);
}

void TMasaOlaylari::Ol70KameramiKapat(const QStringList &)
{
    if (TOyunMasasiYuzey *y = OnlineYuzey())
        y->MasadakilereAciksaKapat(true);
}
