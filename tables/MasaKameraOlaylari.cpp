// The cameras at the online table: a nick's camera state, opened or closed to the table, the
// watch answers and the user's own camera closed to the table. Owned by the table-event
// dispatcher; main thread only.

#include "tables/MasaKameraOlaylari.h"

#include "common/UyariSiniri.h"
#include "common/UiTexts.h"
#include "tables/IMasaOrtami.h"
#include "tables/OyunMasasiYuzey.h"
#include "tables/TablesLog.h"

#include <QStringList>

void TMasaKameraOlaylari::Ol33KameraDurumu(const QStringList &s)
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

void TMasaKameraOlaylari::Ol66KamerasiniAcKapa(const QStringList &s)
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

void TMasaKameraOlaylari::Ol67IzlemeKabul(const QStringList &s)
{
    if (TOyunMasasiYuzey *y = OnlineYuzey(); y && !s[0].isEmpty())
        y->IzleCevapTamamGeldi(s[0].left(kNickSiniri));
}

void TMasaKameraOlaylari::Ol68BeniIzliyor(const QStringList &s)
{
    if (TOyunMasasiYuzey *y = OnlineYuzey(); y && !s[0].isEmpty())
        y->BeniIzleyeveyaIptaleBasti(s[0].left(kNickSiniri), true);
}

void TMasaKameraOlaylari::Ol69BeniIzlemiyor(const QStringList &s)
{
    if (TOyunMasasiYuzey *y = OnlineYuzey(); y && !s[0].isEmpty())
        y->BeniIzleyeveyaIptaleBasti(s[0].left(kNickSiniri), false);
}

void TMasaKameraOlaylari::Ol70KameramiKapat(const QStringList &)
{
    if (TOyunMasasiYuzey *y = OnlineYuzey())
        y->MasadakilereAciksaKapat(true);
}
