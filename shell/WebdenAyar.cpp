/*
 * Turns the remote settings file into a result and merges that into the live record. Bytes become
 * text through the code page, text becomes lines, and each line is matched to a keyword, then
 * filtered by platform and game. Parsing writes only to its own result; ApplyRemoteSettings is the
 * step that changes the record, and it leaves alone the settings the file did not mention.
 */
#include "shell/WebdenAyar.h"

#include "common/GameCatalogue.h"
#include "common/ServiceConfig.h"
#include "common/WebAdresi.h"
#include "protocol/WireEncoding.h"

#include <QRegularExpression>
#include <QUrl>

void InitRemoteSettingsRecord(TWebdenAyar &ayar, const QDateTime &simdi)
{
    ayar = TWebdenAyar{};
    ayar.zaman = simdi;
}

QString DecodeRemoteSettingsBytes(const QByteArray &bytes)
{
    // One byte gives exactly one character, so the text can be sized up front and left
    // uninitialised; the loop writes every position.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *dst = text.data();
    // The cast matters where char is signed: byte 0xFE would otherwise arrive as a negative
    // number.
    for (qsizetype i = 0; i < bytes.size(); ++i)
        dst[i] = CodePageByteToChar(static_cast<uint8_t>(bytes[i]));
    return text;
}

// Accepts CR, LF and CRLF breaks. Empty lines in between are kept, but a final break adds none:
// "A\r\n\r\nB\n" gives "A", "" and "B".
QStringList SplitRemoteSettingsLines(const QString &text)
{
    QStringList lines;
    QString line;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            lines.append(line);
            line.clear();
            // Skips the LF of a CRLF pair, which would otherwise count as a second, empty line.
            if (c == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n'))
                ++i;
            continue;
        }
        line.append(c);
    }
    if (!line.isEmpty())
        lines.append(line);
    return lines;
}

bool IsOpenableWebAddress(const QString &adres)
{
    // Strict mode makes a malformed address invalid, where QUrl's default mode would try to repair
    // it.
    return AcilabilirWebAdresi(QUrl(adres, QUrl::StrictMode));
}

bool IsSafeAppName(const QString &ad)
{
    // At least one letter or digit must follow the prefix: "xx1" passes, while "xx" and "xx-1" do
    // not.
    static const QRegularExpression re(QStringLiteral("^xx[A-Za-z0-9]+$"));
    return re.match(ad).hasMatch();
}

QString RemoteSettingsUrl()
{
    // A configured value replaces the whole address, not just the host.
    return ServiceConfig::value(QString::fromLatin1(kRemoteSettingsUrlKey),
                                QStringLiteral("https://") + ServiceConfig::webHost()
                                    + QString::fromLatin1(kRemoteSettingsPath));
}

namespace {

struct Anahtar
{
    // The space stops a longer word with the same beginning from matching, as "GRX" would match
    // "GR".
    const char *kelime; // with its trailing space
    int alanSayisi;     // fields, the keyword counted
};

// The order must be that of kAnahtarlar, since the index found in the table is used as this enum
// in the switch.
enum AnahtarNo { kBVY, kOSD, kGR, kDU, kYU, kUSREK, kKAY, kFACEDIS, kOnay, kBELES, kAnahtarSayisi };

constexpr Anahtar kAnahtarlar[kAnahtarSayisi] = {
    {"BVY ", 5},  {"OSD ", 4},     {"GR ", 4},           {"DU ", 5},     {"YU ", 5},
    {"USREK ", 6}, {"KAY ", 4}, {"FACEDIS ", 4}, {"OnayBekliyor ", 4}, {"BELES ", 4},
};

// Exactly "1" means yes; "01", "true" and everything else mean no.
bool evetMi(const QString &alan) { return alan == QLatin1String("1"); }

// A whole number as the slot field gives it (optional sign, decimal digits).
std::optional<int> tamSayi(const QString &alan)
{
    bool ok = false;
    const int v = alan.toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return v;
}

} // namespace

TWebdenAyarSonucu ParseRemoteSettings(const QStringList &lines, const TWebdenAyarBaglami &b)
{
    TWebdenAyarSonucu r;
    // A file with at least one line replaces the lists, even if none of its lines applies; an
    // empty one leaves the old lists standing.
    if (!lines.isEmpty())
        r.listelerYenilendi = true;
    const bool mobil = IsMobilePlatform(b.platform);

    for (const QString &raw : lines) {
        // Every line passes through the code page and back, as the file's text is single-byte.
        const QString line = RoundTripCodePage(raw);
        int no = -1;
        // The match is case-sensitive and starts at the first character, so an indented line is
        // ignored.
        for (int k = 0; k < kAnahtarSayisi; ++k) {
            if (line.startsWith(QLatin1String(kAnahtarlar[k].kelime))) {
                no = k;
                break;
            }
        }
        if (no < 0)
            continue;
        const int n = kAnahtarlar[no].alanSayisi;
        const QStringList f = SplitSkippingEmpty(line, QLatin1Char(' '), uint8_t(n - 1));
        // This check also guards the indexing below: the highest field read for a keyword is its
        // alanSayisi minus one, such as f[5] for USREK with 6.
        if (f.size() != n)
            continue;

        // Must come before the platform test, because f[1] holds the game here.
        if (no == kOnay) {
            // No platform field: game, version, flag; store-review mode exists on iOS only.
            if (b.platform == xxIOS && GameSelectorMatches(b.oyunNo, f[1]) && f[2] == b.surum)
                r.UygulamaOnaybekliyor = evetMi(f[3]);
            continue;
        }
        if (!PlatformSelectorMatches(b.platform, f[1]))
            continue;
        const bool oyunUyar = GameSelectorMatches(b.oyunNo, f[2]);

        switch (no) {
        case kBVY:
            if (oyunUyar && evetMi(f[3])) {
                r.mesajlar.append(f[4]);
                // When there are too many messages the oldest go first, so the last ones in the
                // file remain.
                while (r.mesajlar.size() > kEnFazlaMesaj)
                    r.mesajlar.removeFirst();
            }
            break;
        case kOSD:
            if (oyunUyar)
                r.odaSunucuDegistirebilir = evetMi(f[3]);
            break;
        case kGR:
            if (oyunUyar && mobil) {
                // Both mobile platforms get the load flag, but the unit id is taken on Android
                // alone.
                r.reklamYukle = true;
                if (b.platform == xxAndroid)
                    r.reklamBirimId = f[3];
            }
            break;
        case kDU:
            // The address is checked before the game, so a refused one is counted even when the
            // line is about another game.
            if (!IsOpenableWebAddress(f[3])) {
                ++r.reddedilenAdresler;
                break;
            }
            // For this game the last valid line wins. Other games are collected in file order
            // until the list is full.
            if (oyunUyar)
                r.StoreAdresim = f[3];
            else if (IsSafeAppName(f[2]) && r.DigerUygulamalar.size() < kEnFazlaDigerUygulama)
                r.DigerUygulamalar.append({f[2], f[3], f[4]});
            break;
        case kYU:
            // The game test is reversed here: a line about the running game is skipped, since it
            // announces another one. The first accepted line wins; one with a refused address or
            // name leaves the place free for a later line.
            if (oyunUyar || r.YeniUygulama)
                break;
            if (!IsOpenableWebAddress(f[3])) {
                ++r.reddedilenAdresler;
                break;
            }
            if (IsSafeAppName(f[2]))
                r.YeniUygulama = TDigerUygulamalar{f[2], f[3], f[4]};
            break;
        case kUSREK: {
            if (!oyunUyar)
                break;
            const std::optional<int> slot = tamSayi(f[3]);
            if (!slot)
                return r; // a slot that is not a number ends the whole parse
            if (!IsOpenableWebAddress(f[4])) {
                ++r.reddedilenAdresler;
                break;
            }
            // On desktop the text bar needs an exeSurumu other than TExeSDegil; mobile platforms
            // need no such condition.
            if ((mobil || b.exeSurumu != TExeSDegil) && r.ustReklamlar.size() < kEnFazlaUstReklam)
                r.ustReklamlar.append({*slot, f[4], f[5]});
            break;
        }
        case kKAY:
            if (oyunUyar)
                r.KayanYaziOlsun = evetMi(f[3]);
            break;
        case kFACEDIS:
            if (oyunUyar)
                r.faceUyeligiUygulamaDisindaAc = evetMi(f[3]);
            break;
        case kBELES:
            if (!oyunUyar)
                break;
            // "Off" counts everywhere. "On" is dropped for a Mac build other than
            // TExeSGercekMacStore, and Beles then keeps what it had.
            if (!evetMi(f[3]))
                r.Beles = false;
            else if (!(b.platform == xxMac && b.exeSurumu != TExeSGercekMacStore))
                r.Beles = true;
            break;
        default:
            break;
        }
    }
    // Reached only when no line cut the parse short. After an early return the values found so far
    // are still in the result, but tamam stays unset.
    r.tamam = true;
    return r;
}

TWebdenAyarSonucu ParseRemoteSettingsBytes(const QByteArray &bytes, const TWebdenAyarBaglami &baglam)
{
    return ParseRemoteSettings(SplitRemoteSettingsLines(DecodeRemoteSettingsBytes(bytes)), baglam);
}

// Messages, adverts, the store address and Beles are not copied; they stay in the result for the
// caller.
void ApplyRemoteSettings(TWebdenAyar &ayar, const TWebdenAyarSonucu &s, const QDateTime &simdi)
{
    // Both are replaced together, so an app or announcement no longer in the file disappears from
    // the record.
    if (s.listelerYenilendi) {
        ayar.DigerUygulamalarList = s.DigerUygulamalar;
        ayar.YeniUygulama = s.YeniUygulama;
    }
    // An empty optional means the file had no such line for this game and platform, and the
    // earlier value stays.
    if (s.odaSunucuDegistirebilir)
        ayar.odaSunucuDegistirebilir = *s.odaSunucuDegistirebilir;
    if (s.KayanYaziOlsun)
        ayar.KayanYaziOlsun = *s.KayanYaziOlsun;
    if (s.faceUyeligiUygulamaDisindaAc)
        ayar.faceUyeligiUygulamaDisindaAc = *s.faceUyeligiUygulamaDisindaAc;
    if (s.UygulamaOnaybekliyor)
        ayar.UygulamaOnaybekliyor = *s.UygulamaOnaybekliyor;
    // A parse that was cut short may change settings above, but it does not mark them as received
    // or move the time.
    if (s.tamam) {
        ayar.ayarlarAlindi = true;
        ayar.zaman = simdi;
    }
}
