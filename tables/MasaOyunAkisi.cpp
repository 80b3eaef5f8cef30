// The game at the open table: the new scores after a game, the own points, vote-kicks, animations,
// the top-left image, the timers, the back key and window close, and a seated nick's counts.
// Owned by the table-event dispatcher; main thread only.

#include "tables/MasaOyunAkisi.h"

#include "common/UyariSiniri.h"
#include "common/GameCatalogue.h"
#include "common/Sinirli32.h"
#include "common/UiTexts.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "tables/IAltYapiKabuk.h"
#include "tables/IMasaOrtami.h"
#include "tables/IMasaYuzeyIslemleri.h"
#include "tables/MasaListesi.h"
#include "tables/OfflineOyunMasasiYuzey.h"
#include "tables/OyunMasasiYuzey.h"
#include "tables/TablesLog.h"

#include <QStringList>

#include <algorithm>

void TMasaOyunAkisi::Ol51Puanim(const QStringList &s)
{
    // The session module has set the new points already; the open table's people list shows
    // them from the room's list, which follows by itself.
    qCDebug(lcTables).noquote() << "own points" << s[0].left(12) << "->" << s[1].left(12);
}

void TMasaOyunAkisi::Ol58OylamaSorusu(const QStringList &s)
{
    if (TOyunMasasiYuzey *y = OnlineYuzey(); y && !s[0].isEmpty())
        y->OylamaileAtSor(s[0].left(kNickSiniri));
}

void TMasaOyunAkisi::Ol59OylamaCevabi(const QStringList &s)
{
    if (TOyunMasasiYuzey *y = OnlineYuzey())
        y->OylamaileAtCevapGeldi(s[0].left(kNickSiniri));
}

void TMasaOyunAkisi::Ol62Animasyon(const QStringList &s)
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

void TMasaOyunAkisi::Ol71GeriTusu(const QStringList &)
{
    if (TOyunMasasiYuzey *y = OnlineYuzey())
        y->BackTusunaBasildi();
}

void TMasaOyunAkisi::Ol72OfflineGeriTusu(const QStringList &)
{
    if (auto *o = dynamic_cast<TOfflineOyunMasasiYuzey *>(m_ortam->Kabuk().OfflineOyunMasasiYuzey()))
        o->BackTusunaBasildi();
}

void TMasaOyunAkisi::Ol52SolUstResim(const QStringList &)
{
    if (TOyunMasasiYuzey *y = OnlineYuzey())
        y->SolUstImageAyarla();
}

void TMasaOyunAkisi::Ol74TimerlariDurdur(const QStringList &)
{
    if (TOyunMasasiYuzey *y = OnlineYuzey())
        y->TimerlariDurdur();
}

void TMasaOyunAkisi::Ol82SayilarDegisti(const QStringList &s)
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
    // The table's people page, open or not, shows the new value at once.
    OnlineYuzey()->MasaKisileriniYenile();
}

void TMasaOyunAkisi::Ol76PencereKapat(const QStringList &)
{
    if (TOyunMasasiYuzey *y = OnlineYuzey())
        y->WindowsKapataBasildi();
}

void TMasaOyunAkisi::HandleNewScores(uint8_t masano, const TYeniPuanlar &YP, const TKazanmaDurumlari &KD, int32_t puan,
                                     const QString &kelime)
{
    TDMBaglantiIsleri *dmb = m_ortam->Dmb();
    if (!m_liste || !dmb)
        return;
    const TMasaNickler nickler = m_liste->MasaNickleriVer(masano);
    const int koltuk = std::clamp(SeatCount(m_ortam->oyunNo()), 1, 4);
    bool masaKisileriDegisti = false;
    for (int i = 0; i < koltuk && i < int(YP.size()); ++i) {
        const QString &nick = nickler[size_t(i)];
        if (nick.isEmpty())
            continue;
        if (nick != dmb->Nickim) {
            if (!IsGuestNick(nick) && dmb->NickListesi()) {
                dmb->NickListesi()->SetPuanOynamaKazanmaSayisi(nick, YP[size_t(i)], KD[size_t(i)] == 1, false);
                masaKisileriDegisti = true;
            }
            continue;
        }
        if (dmb->BenMisafirmiyim())
            continue;
        const int32_t eski = dmb->Puanim;
        dmb->Puanim = YP[size_t(i)];
        BirArttir32(dmb->OynananSayim);
        if (KD[size_t(i)] == 1)
            BirArttir32(dmb->KazanilanSayim);
        masaKisileriDegisti = true;
        if (!benimMasam(masano))
            continue;
        if (IMasaYuzeyIslemleri *y = Yuzey()) {
            const int64_t fark = int64_t(dmb->Puanim) - eski; // exact, whatever the two ends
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
    // The people page of the user's table reads the points from the room's list: it shows the
    // new ones at once, also while it is open.
    if (TOyunMasasiYuzey *y = OnlineYuzey(); y && masaKisileriDegisti && benimMasam(masano))
        y->MasaKisileriniYenile();
    if (!benimMasam(masano))
        return;
    // In the games whose end the infrastructure signals, the new scores end the game on the
    // table, and the game hears the points and the word with them.
    QString puanStr, kelimeStr;
    if (IsCizAnlatOrDostKazigi(m_ortam->oyunNo())) {
        if (TOyunMasasiYuzey *y = OnlineYuzey())
            y->SetOyunBitti();
        puanStr = QString::number(puan);
        kelimeStr = kelime;
    }
    m_ortam->Kabuk().OyunIsleri().RaiseGameEvent(aeMasadakiYeniPuanlarGeldi, puanStr, kelimeStr);
}
