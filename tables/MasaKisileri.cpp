// The people at the room's tables: who came to and left the room, sat down, changed seat, stood
// up or came to watch, their avatars, and the tables' list made again. Owned by the table-event
// dispatcher; main thread only.

#include "tables/MasaKisileri.h"

#include "common/UyariSiniri.h"
#include "common/GameCatalogue.h"
#include "common/UiTexts.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "tables/IMasaOrtami.h"
#include "tables/IMasaYuzeyIslemleri.h"
#include "tables/MasaListesi.h"
#include "tables/OyunMasasiYuzey.h"
#include "tables/TablesLog.h"

#include <QStringList>

#include <algorithm>
#include <optional>
#include <utility>

void TMasaKisileri::Ol18OdayaGirildi(const QStringList &)
{
    TDMBaglantiIsleri *dmb = m_ortam->Dmb();
    uint8_t tutulanMasa = 0, tutulanYer = 0;
    if (dmb) {
        tutulanMasa = std::exchange(dmb->listedeTutulanMasano, uint8_t(0));
        tutulanYer = std::exchange(dmb->listedeTutulanYerNo, uint8_t(0));
    }
    if (!m_liste)
        return;
    // The room's list says whether a seat is kept for the user's dropped game, whichever run of
    // the program saw the drop: where it lists him at a seat, he comes back to it as from his
    // own drop and gets back what the drop cost him, as the service gives it back; where it
    // lists him nowhere, no game waits for him (the drop left one player and reset it, or it was
    // reset since, or his time is up): nothing to come back to, nothing given back, as at the
    // service. A drop this run remembers keeps its own moment (the window counts from it).
    if (dmb && tutulanMasa != 0) {
        const bool ayniYer = dmb->DusupKaldigiYerdenDevamEtmeDurumuVarmi() &&
                             dmb->tutDusupGeriGelmeMasano == tutulanMasa && dmb->tutDusupGeriGelmeYerNo == tutulanYer;
        if (!ayniYer) {
            TMasaRec o;
            const bool puanli = m_liste->MasaOzellikVer(tutulanMasa, o) && o.puanli == 1;
            dmb->DusupGeriGelmeHatirla(tutulanMasa, tutulanYer, puanli);
        }
        qCInfo(lcTables) << "the room keeps seat" << tutulanYer << "of table" << tutulanMasa
                         << "for the user's dropped game; it cost" << dmb->tutDusupGeriGelmePuani << "points";
    } else if (dmb && dmb->DusupKaldigiYerdenDevamEtmeDurumuVarmi()) {
        qCInfo(lcTables) << "the room keeps no seat for the user's dropped game at table"
                         << dmb->tutDusupGeriGelmeMasano << "; nothing to come back to";
        dmb->DusupGeriGelmeUnut();
    }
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

void TMasaKisileri::Ol19KisiGeldi(const QStringList &s)
{
    if (!m_ortam->OdaEkraniVar() || s[0].isEmpty())
        return;
    m_ortam->GenelMesajaEkle(s[0], kMavi, !IsOkeyOr101(m_ortam->oyunNo()), false);
}

void TMasaKisileri::Ol20KisiAyrildi(const QStringList &s)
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
            y->AdamiKaldir(nick, true);
    }
}

void TMasaKisileri::Ol43IkonDegisti(const QStringList &s)
{
    const std::optional<int> ikon = sayi(s[1], 1, 135);
    TDMBaglantiIsleri *dmb = m_ortam->Dmb();
    if (!ikon || !dmb)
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
    if (masa == 0 || !oyuncu)
        return;
    if (m_liste)
        m_liste->IkonunuDegistir(masa, s[0], uint8_t(*ikon));
    // The badge at the user's own table shows the new avatar too.
    if (benimMasam(masa))
        if (TOyunMasasiYuzey *y = OnlineYuzey())
            y->IkonunuDegistir(s[0], *ikon);
}

void TMasaKisileri::Ol45YenidenDiz(const QStringList &)
{
    if (m_liste)
        m_liste->MasalariYenidenDiz();
}

void TMasaKisileri::Ol46OyuncuAyrildi(const QStringList &s)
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

void TMasaKisileri::Ol48IzleyiciGeldi(const QStringList &s)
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

void TMasaKisileri::Ol49Oturdu(const QStringList &s)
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

void TMasaKisileri::Ol50YerDegistirdi(const QStringList &s)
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
        y->AdamiKaldir(s[0], true);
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

void TMasaKisileri::MasaOlustur(uint8_t Masano, const QString &Nick, int32_t puan, uint8_t MasadakiYeri,
                                uint8_t ikonNo, const TMasaRec &MasaOzellik, bool tekrarsirala, bool odayaGiris)
{
    if (!m_liste)
        return;
    if (MasadakiYeri >= std::clamp(SeatCount(m_ortam->oyunNo()), 1, 4))
        MasadakiYeri = 0;
    m_liste->MasaOlustur(Masano, Nick, puan, MasadakiYeri, ikonNo, MasaOzellik, tekrarsirala, odayaGiris);
}
