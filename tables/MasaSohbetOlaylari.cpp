// The open table's chat: its lines with the speakers' balloons, the table's notices, the gifts
// and the chat offers. Owned by the table-event dispatcher; main thread only.

#include "tables/MasaSohbetOlaylari.h"

#include "common/Sinirli32.h"
#include "common/UyariSiniri.h"
#include "common/GameCatalogue.h"
#include "common/UiTexts.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "tables/IMasaOrtami.h"
#include "tables/IMasaYuzeyIslemleri.h"
#include "tables/OyunMasasiYuzey.h"
#include "tables/TablesLog.h"
#include "tables/frHediyeGonder.h"

#include <QStringList>

#include <algorithm>
#include <array>

void TMasaSohbetOlaylari::Ol37Teklif(const QStringList &s)
{
    // Offers (a camera or a photo) are answered in the private conversation's own panel; the
    // table side of a game room has nothing to add.
    qCDebug(lcTables).noquote() << "an offer from" << s[0].left(kNickSiniri) << "is the private panel's";
}

void TMasaSohbetOlaylari::Ol81MasaBildirimi(const QStringList &s)
{
    if (s[0].isEmpty())
        return;
    const TAlphaColor renk = s[1] == QLatin1String("1") ? kSiyah : s[1] == QLatin1String("2") ? kMavi : kKirmizi;
    sohbet(s[0], renk, true);
}

void TMasaSohbetOlaylari::Ol80Hediye(const QStringList &s)
{
    TOyunMasasiYuzey *y = OnlineYuzey();
    TDMBaglantiIsleri *dmb = m_ortam->Dmb();
    const auto yer = sayi(s[2], 0, 3);
    if (!y || !dmb)
        return;
    if (!yer || s[0].isEmpty()) {
        qCWarningSinirli(lcTables) << "a gift with a bad seat or no sender dropped";
        return;
    }
    // A kind this client does not know (a byte outside 1 to 4) is still announced, as "?", and
    // costs nothing; the seat keeps the picture it shows. A kind that is no byte at all is
    // announced the same way and not stored.
    const auto tur = sayi(s[1], 0, 255);
    const bool bilinen = tur && *tur >= 1 && *tur <= 4;
    if (!bilinen)
        qCWarningSinirli(lcTables) << "a gift of an unknown kind shown as \"?\"";
    const QString alan = y->NickVer(uint8_t(*yer));
    if (tur)
        dmb->GercekYNoHediyeler[size_t(*yer)] = uint8_t(*tur);
    y->HediyeImageleriDiziyeGoreAyarla();
    static const std::array<int, 5> kMetin{0, 574, 575, 576, 577};
    const QString esya = bilinen ? GetUiText(kMetin[size_t(*tur)]) : QStringLiteral("?");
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
    if (gonderen == dmb->Nickim && bilinen)
        dmb->OzelPuanim =
                std::max<int32_t>(0, Topla32(dmb->OzelPuanim, -int64_t(TfrHediyeGonder::kFiyatlar[size_t(*tur)])));
    if (gonderen != dmb->Nickim) {
        const uint8_t e = y->NickEkranYerNoVer(gonderen);
        if (e != TOyunMasasiYuzey::kYerYok)
            y->SohbetBalonuGoster(uint8_t(e + 1), satir, 5000);
    }
}

void TMasaSohbetOlaylari::HandleTableChatLine(const QString &Nick, uint8_t durum, const QString &mesaj,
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
