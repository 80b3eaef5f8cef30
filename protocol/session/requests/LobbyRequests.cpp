/*
 * Builds the lobby's requests (profile, friend list, offline messages, top lists, icon) and
 * converts the day-count times that some of them carry. Most operations only build a packet and
 * pass it to the session. Two do more: an offline message is normalised and checked first and may
 * be refused with a text, and an icon change is also stored in the session. Times travel as the
 * raw bits of a double and become a QDateTime only through DaysSince1899ToQDateTime.
 */
#include "protocol/session/requests/LobbyRequests.h"

#include "common/GameCatalogue.h"
#include "common/AsciiText.h"
#include "common/Rounding.h"
#include "protocol/WireEncoding.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "protocol/session/SessionWireHelpers.h"
#include "protocol/session/requests/LoginRequests.h"


#include <cmath>
#include <cstring>

namespace {

// 24 * 60 * 60 * 1000 milliseconds.
constexpr int64_t kMsGunde = 86400000;
// Day 0 of the count, so 1.0 is 31 December 1899 and 2.0 is 1 January 1900, both at midnight.
const QDate kSifirGunu(1899, 12, 30);

using SessionWire::kodluPaket;
using SessionWire::nickliPaket;

} // namespace

// The whole part counts days from the zero date and the size of the fraction is the time of day,
// also for negative values: -1.25 is one day back, 29 December 1899, at 06:00. An invalid
// QDateTime is returned for NaN, infinity and dates outside years 1 to 9999, so callers must test
// isValid. The range test comes first because casting such a double to an integer would be
// undefined.
QDateTime DaysSince1899ToQDateTime(double deger)
{
    // Years 1..9999 lie within about +-3 million days of the zero date.
    if (!std::isfinite(deger) || std::fabs(deger) > 3.0e6)
        return QDateTime();
    const double gunler = std::trunc(deger);
    int64_t ms = RoundHalfEven(std::fabs(deger - gunler) * double(kMsGunde));
    int64_t gun = int64_t(gunler);
    // For example, 1.999999999999 gives 86399999.9999 ms, which rounds to 86400000. That is no
    // valid QTime, so it becomes 0 ms on day 2.
    if (ms >= kMsGunde) { // a fraction that rounds up to the next midnight
        ms -= kMsGunde;
        gun += deger < 0 ? -1 : 1;
    }
    const QDate tarih = kSifirGunu.addDays(gun);
    // The first range test is only rough: 3.0e6 days reach past the year 10000, so the exact year
    // limits are applied here.
    if (!tarih.isValid() || tarih.year() < 1 || tarih.year() > 9999)
        return QDateTime();
    const QTime saat = QTime::fromMSecsSinceStartOfDay(int(ms));
    const QDateTime yerel(tarih, saat);
    if (yerel.isValid())
        return yerel;
    // The wire's time carries no zone, and the local zone skips this hour (summer time's first
    // hour): the same wall-clock time at the offset in force the day before, which always exists
    // and reads as it was sent.
    const QDateTime onceki(tarih.addDays(-1), saat);
    // If clocks jump from 02:00 to 03:00 and the day before was at UTC+1, then 02:30 stays 02:30
    // at UTC+1. Offset 0 is used only when the day before gives no valid time either.
    return QDateTime(tarih, saat, Qt::OffsetFromUTC, onceki.isValid() ? onceki.offsetFromUtc() : 0);
}

// The eight bytes of the double are sent unchanged as an integer, so a value read by
// ReadDaysSince1899 goes back bit for bit. memcpy does this without breaking the aliasing rules a
// pointer cast would violate.
void WriteDaysSince1899(double deger, TMemoryStream &stream)
{
    int64_t bitler = 0;
    static_assert(sizeof bitler == sizeof deger);
    std::memcpy(&bitler, &deger, sizeof deger);
    stream.writeI64(bitler);
}

// Any bit pattern is accepted, NaN included; the range is tested only in DaysSince1899ToQDateTime.
double ReadDaysSince1899(TMemoryStream &stream)
{
    const int64_t bitler = stream.readI64();
    double deger = 0;
    std::memcpy(&deger, &bitler, sizeof deger);
    return deger;
}

TStreamPtr KayitliResmimiVerPaketi() { return kodluPaket(0x2c); }
TStreamPtr ProfilIncelePaketi(const QString &Nick) { return nickliPaket(0x2e, Nick); }
TStreamPtr DigerOdalariVerPaketi() { return kodluPaket(0x48); }
TStreamPtr NezamanGirmisPaketi(const QString &Nick) { return nickliPaket(0x3d, Nick); }
TStreamPtr ArkadasListemeEklePaketi(const QString &Nick) { return nickliPaket(0x2f, Nick); }
TStreamPtr ArkadasListemiGonderDePaketi() { return kodluPaket(0x32); }
TStreamPtr ArkadasListemdenCikartPaketi(const QString &Nick) { return nickliPaket(0x34, Nick); }

TStreamPtr OfflineMesajPaketi(const QString &Nick, const QString &Mesaj)
{
    TStreamPtr s = nickliPaket(0x35, Nick);
    WriteByteLengthString(Mesaj, *s);
    return s;
}

TStreamPtr OfflineMesajBasliklariniVerPaketi() { return kodluPaket(0x38); }

TStreamPtr OfflineMesajOkuPaketi(const QString &Nick, double zaman)
{
    TStreamPtr s = nickliPaket(0x39, Nick);
    // The time stays a double all the way, since a detour through QDateTime would round it to
    // milliseconds and change its bits.
    WriteDaysSince1899(zaman, *s);
    return s;
}

TStreamPtr EnYuksekPuanlilariIstePaketi() { return kodluPaket(0x40); }
TStreamPtr EnCokKazananlariIstePaketi() { return kodluPaket(0x58); }

TStreamPtr IkonDegistirdimPaketi(uint8_t deger)
{
    TStreamPtr s = kodluPaket(0x23);
    s->writeU8(deger);
    return s;
}

// Returns the text of the first rule that fails, or an empty string when the message may be sent,
// so the order of the tests decides which text the user sees. A one-character message is refused
// with text 189 whatever the nick is. Nicks of 2 to 15 characters pass the length tests; 16 gives
// text 33 and 1 gives text 81.
QString OfflineMesajDenetle(const QString &Nick, const QString &Mesaj,
                            const std::function<bool(const QString &)> &listedeMi,
                            const std::function<QString(int)> &uiText)
{
    const auto T = [&](int n) { return uiText ? uiText(n) : QString(); };
    const QString unlem = QStringLiteral("!");
    if (Mesaj.size() < 2)
        return T(189) + unlem;
    if (Nick.size() > 15)
        return T(33) + unlem;
    if (Nick.size() < 2)
        return T(81) + unlem;
    if (TurkceKarakterBoslukVarMi(Nick, false))
        return T(43);
    if (IsGuestNick(Nick))
        return T(160);
    // Without a callback the list test is skipped.
    if (listedeMi && listedeMi(Nick))
        return T(190);
    return QString();
}

void KayitliResmimiVerGonder(TDMBaglantiIsleri &dmb) { dmb.Gonder(KayitliResmimiVerPaketi()); }
void ProfilInceleGonder(TDMBaglantiIsleri &dmb, const QString &Nick) { dmb.Gonder(ProfilIncelePaketi(Nick)); }
void DigerOdalariVerPaketiGonder(TDMBaglantiIsleri &dmb) { dmb.Gonder(DigerOdalariVerPaketi()); }
void NezamanGirmisGonder(TDMBaglantiIsleri &dmb, const QString &Nick) { dmb.Gonder(NezamanGirmisPaketi(Nick)); }
void ArkadasListemeEkleGonder(TDMBaglantiIsleri &dmb, const QString &Nick)
{
    dmb.Gonder(ArkadasListemeEklePaketi(Nick));
}
void ArkadasListemiGonderDe(TDMBaglantiIsleri &dmb) { dmb.Gonder(ArkadasListemiGonderDePaketi()); }
void ArkadasListemdenCikartGonder(TDMBaglantiIsleri &dmb, const QString &Nick)
{
    dmb.Gonder(ArkadasListemdenCikartPaketi(Nick));
}

// The nick is normalised before the check, so the tests, the list lookup and the packet all use
// the same form, while the message goes out as given. The return value is the refusal text; empty
// means the packet was handed to the sender. Without a nick list no nick counts as listed.
QString OfflineMesajGonder(TDMBaglantiIsleri &dmb, const QString &Nick, const QString &Mesaj)
{
    const QString nick = AsciiUpperCase(TrimControl(Nick));
    INickListesi *liste = dmb.NickListesi();
    const QString red = OfflineMesajDenetle(
            nick, Mesaj, [liste](const QString &n) { return liste && liste->BuNickListedeMi(n); },
            [&dmb](int n) { return dmb.UiText(n); });
    if (red.isEmpty())
        dmb.Gonder(OfflineMesajPaketi(nick, Mesaj));
    return red;
}

void OfflineMesajBasliklariniVer(TDMBaglantiIsleri &dmb) { dmb.Gonder(OfflineMesajBasliklariniVerPaketi()); }
void OfflineMesajOkuGonder(TDMBaglantiIsleri &dmb, const QString &Nick, double zaman)
{
    dmb.Gonder(OfflineMesajOkuPaketi(Nick, zaman));
}
void EnYuksekPuanlilariIsteGonder(TDMBaglantiIsleri &dmb) { dmb.Gonder(EnYuksekPuanlilariIstePaketi()); }
void EnCokKazananlariIsteGonder(TDMBaglantiIsleri &dmb) { dmb.Gonder(EnCokKazananlariIstePaketi()); }

void IkonDegistirdimGonder(TDMBaglantiIsleri &dmb, uint8_t deger)
{
    // The session takes the new icon at once, without waiting for an answer.
    dmb.ImageNom = deger;
    dmb.Gonder(IkonDegistirdimPaketi(deger));
}
