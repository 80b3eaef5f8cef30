// The user at a table: sitting down, the table opened for him, leaving and being put off, quick
// play and watching a nick's table, and the waiting band. Owned by the table-event dispatcher;
// main thread only.

#include "tables/MasayaOturma.h"

#include "common/UyariSiniri.h"
#include "common/GameCatalogue.h"
#include "common/Sinirli32.h"
#include "common/UiTexts.h"
#include "protocol/TableOptions.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "protocol/session/requests/TableRequests.h"
#include "tables/IAltYapiKabuk.h"
#include "tables/IMasaOrtami.h"
#include "tables/IMasaYuzeyIslemleri.h"
#include "tables/ITableSurface.h"
#include "tables/MasaListesi.h"
#include "tables/OyunAltYapi.h"
#include "tables/OyunMasasiYuzey.h"
#include "tables/TablesLog.h"
#include "ui/dialogs/DmMyDialog.h"

#include <QStringList>

#include <algorithm>

TMasayaOturma::TMasayaOturma(IMasaOlaylariSahibi &sahip, IMasaOrtami &ortam, const QPointer<TMasaListesi> &liste,
                             TOyunAltYapi &altYapi)
    : TMasaOlayParcasi(sahip, ortam, liste), m_altYapi(altYapi)
{
}

void TMasayaOturma::Ol53MasaYuzeyi(const QStringList &s)
{
    const auto masa = sayi(s[0], 1, 255);
    if (!masa)
        return;
    const auto sira = sayi(s[1], 0, 255);
    const auto basladi = sayi(s[2], 0, 1);
    OpenMyTableSurface(false, true, 0, uint8_t(*masa), uint8_t(sira.value_or(0)), uint8_t(basladi.value_or(0)));
}

void TMasayaOturma::Ol54MasadanAyrildim(const QStringList &s)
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

void TMasayaOturma::Ol55MasadanAtildim(const QStringList &s)
{
    TDMBaglantiIsleri *dmb = m_ortam->Dmb();
    if (!dmb || !MasaAcik())
        return;
    m_ortam->MasadanAtildiklarimaEkle(dmb->BenimMasaNo);
    // The table closes on the server's leave answer; the reason comes with it.
    dmb->GeciciMesaj = s[0].left(300);
    masadanAyriliyorumGonder(*dmb);
}

void TMasayaOturma::Ol57MasaAcildi(const QStringList &s)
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
    // Opening a table is no entry: only sitting down or watching counts against the limit of
    // returns to one table.
    OyunMasasiOlustur(o, uint8_t(*masa), 0, 0);
    if (IMasaYuzeyIslemleri *y = Yuzey()) {
        y->AdamiOturt(0, dmb->Nickim, dmb->ImageNom);
        m_ortam->Kabuk().OyunIsleri().RaiseGameEvent(aeOyunYuzeyOlustu, QString(), QString());
    }
}

void TMasayaOturma::Ol60NickinMasasiniIzle(const QStringList &s)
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

void TMasayaOturma::Ol61HemenOyna(const QStringList &) { SeatAtBestTable(); }

void TMasayaOturma::Ol73HemenOynaOdasi(const QStringList &)
{
    // Quick play found a room: the room list enters it; once in, the room's entry (event 18)
    // seats the user at the best table.
    TDMBaglantiIsleri *dmb = m_ortam->Dmb();
    if (!dmb || dmb->HemenOynaOda < 0)
        return;
    if (!m_ortam->HemenOynaOdasinaGir(dmb->HemenOynaOda))
        qCWarning(lcTables) << "quick play found a room, but the room list is not on screen";
}

void TMasayaOturma::SeatAtBestTable()
{
    if (MasaAcik()) {
        ipucu(GetUiText(390));
        return;
    }
    if (m_liste && !m_liste->EnUygunMasayaOtur())
        ipucu(GetUiText(485));
}

void TMasayaOturma::CheckFullTableAfterSit()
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

void TMasayaOturma::UpdateWaitingBand()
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

void TMasayaOturma::OpenMyTableSurface(bool noEvent, bool countEntry, uint8_t yerno, uint8_t masano,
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

void TMasayaOturma::ReseatOnMyTable(bool disaridanmi, uint8_t masano, uint8_t yerno, uint8_t oyunbasladi,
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

void TMasayaOturma::HandleSatAtTable(bool disaridanmi, uint8_t masano, uint8_t yerno, uint8_t oyunbasladi,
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
            dmb->Puanim = Topla32(dmb->Puanim, int64_t(puanartis) * k);
        }
    }
    if (m_liste)
        m_liste->AdamiYerindenKaldirBurayaKoy(masano, dmb->Nickim, dmb->Puanim, yerno, dmb->ImageNom);
    ReseatOnMyTable(false, masano, yerno, oyunbasladi, sirakimde, k);
    kameralar();
}
