/*
 * Builds and sends the packets for guest and registered logins, password and nick reminders,
 * e-mail changes and lookups, and sign-ups or account updates. The builders know nothing of the
 * session; the senders take its fields, call a builder and pass the result to Gonder. Before a
 * login is built, the camera flag is refreshed through one process-wide probe and the session's
 * nick is replaced by the normalised or cleared one. Forms run through a single function that
 * normalises, checks in a fixed order and only then builds, so a refused form never yields a
 * packet.
 */
#include "protocol/session/requests/LoginRequests.h"
#include "protocol/ProtocolLog.h"

#include "common/GameCatalogue.h"
#include "common/AsciiText.h"
#include "protocol/Scramblers.h"
#include "protocol/RoomTrafficConfig.h"
#include "common/UiTexts.h"
#include "protocol/WireEncoding.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "protocol/session/SessionWireHelpers.h"

#include <utility>

namespace {

// These values are the first byte of a packet, except the two Sub values: those come third, after
// kExtendedCode and a zero byte.
constexpr uint8_t kGuestLoginCode = 0xde;
constexpr uint8_t kRegisteredLoginCode = 0x6f;
constexpr uint8_t kRegisteredUpdateLoginCode = 0xf3;
constexpr uint8_t kPasswordReminderCode = 0xc2;
constexpr uint8_t kNickReminderCode = 0x4f;
constexpr uint8_t kEmailChangeCode = 0x70;
constexpr uint8_t kSignUpWithPasswordCode = 0xf1;
constexpr uint8_t kSignUpWithoutPasswordCode = 0xf2;
constexpr uint8_t kExtendedCode = 0x00;
constexpr uint8_t kSocialSignUpSub = 0x0e;
constexpr uint8_t kEmailQuestionSub = 0x0d;

// The probe is a function-local static, so it exists from the first call on, whatever the order of
// start-up. The reference returned is the one shared slot; replacing its content affects every
// later login.
std::function<bool()> &cameraProbe()
{
    static std::function<bool()> probe;
    return probe;
}

// Must run before the login packet is built, because the packet carries KameramVarMi. The probe is
// tested first since calling an empty std::function throws; without a probe the field keeps its
// value.
void refreshCamera(TDMBaglantiIsleri &dmb)
{
    if (cameraProbe())
        dmb.KameramVarMi = cameraProbe()();
}

QString upTrim(const QString &s)
{
    return AsciiUpperCase(TrimControl(s));
}

using SessionWire::latin;

} // namespace

// ---- Builders ----

QString GuestLoginNick(const QString &Nickim)
{
    // An empty nick passes through as it is. Any other nick has to satisfy IsGuestNick, or the
    // login goes out with an empty nick field.
    if (!Nickim.isEmpty() && !IsGuestNick(Nickim))
        return QString();
    return Nickim;
}

// Writes the part that both guest logins share. The packet sizes in the header show that a
// fixed-width field takes one byte more than its width: 1 + 71 + 3 * 16 = 120 bytes here, and the
// two flags make 122. A changed width therefore changes both guest packet sizes.
void WriteGuestLoginHeader(TMemoryStream &stream, TOyunNo game, const QString &nick, const QString &localIP,
                           const QString &computerName)
{
    stream.writeU8(kGuestLoginCode);
    WriteFixedWidthString(GetProtocolVersionString(game), stream, 70);
    WriteFixedWidthString(nick, stream, 15);
    WriteFixedWidthString(localIP, stream, 15);
    WriteFixedWidthString(computerName, stream, 15);
}

TStreamPtr BuildGuestLoginPacket(TOyunNo game, const QString &nick, const QString &localIP,
                                 const QString &computerName, bool camera, bool sound)
{
    TStreamPtr s = makeStream();
    WriteGuestLoginHeader(*s, game, nick, localIP, computerName);
    s->writeBool(camera);
    s->writeBool(sound);
    return s;
}

// Gender, age and city stand between the shared header and the two flags: 120 + 1 + 1 + 15 for the
// city + 2 = 139 bytes.
TStreamPtr BuildGuestChatLoginPacket(TOyunNo game, const QString &nick, const QString &localIP,
                                     const QString &computerName, uint8_t gender, uint8_t age,
                                     const QString &city, bool camera, bool sound)
{
    TStreamPtr s = makeStream();
    WriteGuestLoginHeader(*s, game, nick, localIP, computerName);
    s->writeU8(gender);
    s->writeU8(age);
    WriteFixedWidthString(city, *s, 14);
    s->writeBool(camera);
    s->writeBool(sound);
    return s;
}

// The version string comes after the password here, not right after the code byte, so
// WriteGuestLoginHeader cannot be reused. The size is 1 + 4 * 16 + 71 + 2 = 138 bytes. The update
// flag changes the code byte and nothing else.
TStreamPtr BuildRegisteredLoginPacket(TOyunNo game, bool update, const QString &nick, const QString &localIP,
                                      const QString &computerName, const QString &password, bool camera,
                                      bool sound)
{
    TStreamPtr s = makeStream();
    s->writeU8(update ? kRegisteredUpdateLoginCode : kRegisteredLoginCode);
    WriteFixedWidthString(nick, *s, 15);
    WriteFixedWidthString(localIP, *s, 15);
    WriteFixedWidthString(computerName, *s, 15);
    WriteFixedWidthString(SwapEndsShiftUp(password), *s, 15);
    WriteFixedWidthString(GetProtocolVersionString(game), *s, 70);
    s->writeBool(camera);
    s->writeBool(sound);
    return s;
}

// The nick is trimmed and upper-cased here, unlike in the registered login, so a caller can pass
// it as typed.
TStreamPtr BuildPasswordReminderPacket(const QString &nick)
{
    TStreamPtr s = makeStream();
    s->writeU8(kPasswordReminderCode);
    WriteByteLengthString(upTrim(nick), *s);
    return s;
}

TStreamPtr BuildNickReminderPacket(const QString &mailAdres)
{
    TStreamPtr s = makeStream();
    s->writeU8(kNickReminderCode);
    WriteByteLengthString(upTrim(mailAdres), *s);
    return s;
}

// Only nick, mail and password are normalised. The surname, the two further names and the city
// initials go out as given, through a different writer. Day and month take one byte each and the
// year takes four; none of them is range-checked here.
TStreamPtr BuildEmailChangePacket(const QString &nick, const QString &mail, const QString &password,
                                  const QString &surname, const QString &grandfather, const QString &father,
                                  uint8_t day, uint8_t month, int32_t year, const QString &cityInitials)
{
    TStreamPtr s = makeStream();
    s->writeU8(kEmailChangeCode);
    WriteByteLengthString(upTrim(nick), *s);
    WriteByteLengthString(upTrim(mail), *s);
    WriteByteLengthString(upTrim(password), *s);
    WriteCodePageChars(surname, *s);
    WriteCodePageChars(grandfather, *s);
    WriteCodePageChars(father, *s);
    s->writeU8(day);
    s->writeU8(month);
    s->writeI32(year);
    WriteCodePageChars(cityInitials, *s);
    return s;
}

// The address is written exactly as passed, neither trimmed nor upper-cased.
TStreamPtr BuildEmailQuestionPacket(const QString &email)
{
    TStreamPtr s = makeStream();
    s->writeU8(kExtendedCode);
    s->writeU8(0);
    s->writeU8(kEmailQuestionSub);
    WriteByteLengthString(email, *s);
    return s;
}

// ---- Form checks ----

bool TurkceKarakterBoslukVarMi(const QString &Str, bool sondakiVar)
{
    static const QString yasak = QStringLiteral(" ıİöÖüÜçÇşŞğĞ/,'\"");
    for (const QChar c : Str) {
        if (yasak.contains(c))
            return true;
        if (sondakiVar && c == QLatin1Char('>'))
            return true;
    }
    return false;
}

int CountAtSigns(const QString &text)
{
    return int(text.count(QLatin1Char('@')));
}

bool EmailAdresiUygunMu(const QString &email)
{
    if (email.size() < 5 || email.size() > 35)
        return false;
    if (!email.contains(QLatin1Char('@')) || !email.contains(QLatin1Char('.')) || email.endsWith(QLatin1Char('.')))
        return false;
    if (TurkceKarakterBoslukVarMi(email, true))
        return false;
    // The blocked parts are compared without case: the sign-up form passes the address upper-cased,
    // the social sign-in passes it as the provider wrote it.
    for (const char *f : RoomTrafficConfig::kBlockedEmailFragments)
        if (email.contains(latin(f), Qt::CaseInsensitive))
            return false;
    if (email.contains(latin(RoomTrafficConfig::kBlockedEmailDomain), Qt::CaseInsensitive))
        return false;
    if (email.startsWith(latin(RoomTrafficConfig::kBlockedEmailPrefix), Qt::CaseInsensitive))
        return false;
    return CountAtSigns(email) <= 1;
}

// True when the nick has fewer than three non-digits or more than four digits before its first
// non-digit. "1234ABC" passes with 4 leading digits and 3 others; "12345ABC" is digit-heavy
// because of its 5 leading digits, and "A1234567" because it has only 1 non-digit.
bool IsDigitHeavyNick(const QString &nick)
{
    int nonDigits = 0;
    int leadingDigits = 0;
    bool seenNonDigit = false;
    for (const QChar c : nick) {
        const uint8_t b = uint8_t(c.unicode() & 0xFF);
        if (b >= '0' && b <= '9') {
            if (!seenNonDigit)
                ++leadingDigits;
        } else {
            ++nonDigits;
            seenNonDigit = true;
        }
    }
    return !(nonDigits >= 3 && leadingDigits <= 4);
}

// The letters need not stand together: "A1B2C" has three and passes, "AB12" has two and fails.
// Upper-casing first lets one range test cover both cases.
bool HasThreeLetters(const QString &nick)
{
    int n = 0;
    for (const QChar c : AsciiUpperCase(nick)) {
        const uint8_t b = uint8_t(c.unicode() & 0xFF);
        if (b >= 'A' && b <= 'Z')
            ++n;
    }
    return n >= 3;
}

// The first failing check decides the text the user sees, so the order of the checks is part of
// the behaviour. Three kinds of form share them: an update skips the digit, letter, at-sign and
// agreement checks, and the password rules depend on the kind. All checks and the packet use the
// trimmed copies, never the raw input.
TKayitFormSonucu KayitFormunuKontrolEt(TOyunNo game, TKayitYapGuncelleTur kayitTur, const QString &AdIn,
                                       const QString &SoyadIn, const QString &NickIn, int cinsiyetsecim,
                                       const QString &yasstr, const QString &sehirIn, const QString &emailIn,
                                       const QString &tekraremailIn, const QString &sifreIn, bool sozlesmesecildi)
{
    const QString Ad = TrimControl(AdIn);
    const QString Soyad = TrimControl(SoyadIn);
    const QString sehir = TrimControl(sehirIn);
    const QString Nick = upTrim(NickIn);
    const QString email = upTrim(emailIn);
    const QString tekraremail = upTrim(tekraremailIn);
    const QString sifre = upTrim(sifreIn);
    const bool guncelle = kayitTur == ktGuncelle;
    const bool face = kayitTur == ktYeniKayitFace;
    const QChar tirnak = QLatin1Char('"');

    // A refusal carries a null packet, so nothing can be sent by mistake.
    auto red = [](int n) { return TKayitFormSonucu{GetUiText(n), nullptr}; };

    // The password is left out of this test because a plain sign-up may go without one. A gender
    // of -1 and an underscore in the age both count as not filled in.
    if (Ad.isEmpty() || Soyad.isEmpty() || Nick.isEmpty() || sehir.isEmpty() || email.isEmpty() || cinsiyetsecim == -1
        || yasstr.contains(QLatin1Char('_')))
        return red(30);
    if (Ad.contains(tirnak) || Soyad.contains(tirnak) || sifre.contains(tirnak) || Nick.contains(tirnak)
        || email.contains(tirnak))
        return red(31);
    if (email != tekraremail)
        return red(32);
    if (Nick.size() > 15)
        return red(33);
    if (Nick.size() < 3)
        return red(34);
    // This check and the next apply to new accounts only, so an update with a digit-heavy nick
    // gets past them.
    if (!guncelle && IsDigitHeavyNick(Nick))
        return red(35);
    if (!guncelle && !HasThreeLetters(Nick))
        return red(36);
    if (Ad.size() > 30 || Soyad.size() > 30)
        return red(37);
    if (guncelle && sifre.size() > 15)
        return red(38);
    // An update or a social sign-up needs a password of at least 5 characters; an empty one fails
    // here too. Only the update also caps it, at 15.
    if ((guncelle || face) && sifre.size() < 5)
        return red(39);
    if ((guncelle || face) && sifre.startsWith(QLatin1String("12345")))
        return red(40);
    if (sehir.size() > 20)
        return red(41);
    if (!EmailAdresiUygunMu(email))
        return red(42);
    if (TurkceKarakterBoslukVarMi(Nick, true))
        return red(43);
    if (IsGuestNick(Nick))
        return red(44);
    // The comparison is case-sensitive and Nick is already upper-cased, so a reserved word
    // containing a small ASCII letter would never match.
    if (Nick.contains(latin(RoomTrafficConfig::kReservedNickWord1))
        || Nick.contains(latin(RoomTrafficConfig::kReservedNickWord2)))
        return red(45);
    if (!guncelle && Nick.contains(QLatin1Char('@')))
        return red(46);
    if (!guncelle && !sozlesmesecildi)
        return red(47);

    // An empty age has no underscore and gets through the first check; it is refused here, where
    // the conversion fails.
    bool ok = false;
    const int yas = yasstr.toInt(&ok);
    if (!ok)
        return red(48);

    const uint8_t cinsiyet = uint8_t(cinsiyetsecim & 0xFF);
    TStreamPtr s = makeStream();
    // The social sign-up puts the password first and always sends it; the other form puts it last
    // and only when there is one.
    if (face) {
        s->writeU8(kExtendedCode);
        s->writeU8(0);
        s->writeU8(kSocialSignUpSub);
        WriteByteLengthString(sifre, *s);
        WriteByteLengthString(Ad, *s);
        WriteByteLengthString(Soyad, *s);
        WriteByteLengthString(Nick, *s);
        s->writeU8(cinsiyet);
        s->writeU8(uint8_t(yas & 0xFF));
        WriteByteLengthString(sehir, *s);
        WriteByteLengthString(email, *s);
        WriteByteLengthString(GetProtocolVersionString(game), *s);
    } else {
        // The code byte tells whether a password follows, so it must be chosen by the same test as
        // the one that appends the password below.
        s->writeU8(sifre.isEmpty() ? kSignUpWithoutPasswordCode : kSignUpWithPasswordCode);
        WriteByteLengthString(Ad, *s);
        WriteByteLengthString(Soyad, *s);
        WriteByteLengthString(Nick, *s);
        s->writeU8(cinsiyet);
        s->writeU8(uint8_t(yas & 0xFF));
        WriteByteLengthString(sehir, *s);
        WriteByteLengthString(email, *s);
        WriteByteLengthString(GetProtocolVersionString(game), *s);
        // With a password the nick is written a second time, after it; without one the packet ends
        // at the version string.
        if (!sifre.isEmpty()) {
            WriteByteLengthString(sifre, *s);
            WriteByteLengthString(Nick, *s);
        }
    }
    return TKayitFormSonucu{QString(), std::move(s)};
}

// ---- Senders ----

void SetDefaultCameraProbe(std::function<bool()> probe)
{
    cameraProbe() = std::move(probe);
}

// The cleaned nick is stored in the session as well, so a registered nick left there is gone after
// a guest login.
void MisafirGirisiGonder(TDMBaglantiIsleri &dmb)
{
    refreshCamera(dmb);
    dmb.Nickim = GuestLoginNick(dmb.Nickim);
    dmb.Gonder(BuildGuestLoginPacket(dmb.oyunNo, dmb.Nickim, dmb.LocalIP, dmb.BilgisayarIsmi, dmb.KameramVarMi,
                                     dmb.SesKartimVarmi));
}

// For every game but Chat the gender, age and city are dropped and the plain guest login is sent.
void MisafirGirisiGonder(TDMBaglantiIsleri &dmb, uint8_t Cinsiyet, uint8_t yas, const QString &Sehir)
{
    if (dmb.oyunNo != xxChat) {
        MisafirGirisiGonder(dmb);
        return;
    }
    refreshCamera(dmb);
    dmb.Nickim = GuestLoginNick(dmb.Nickim);
    dmb.Gonder(BuildGuestChatLoginPacket(dmb.oyunNo, dmb.Nickim, dmb.LocalIP, dmb.BilgisayarIsmi, Cinsiyet, yas,
                                         Sehir, dmb.KameramVarMi, dmb.SesKartimVarmi));
}

// The session keeps the trimmed, upper-cased nick and password, while the packet carries both as
// passed in.
void KayitliGirisiGonder(TDMBaglantiIsleri &dmb, bool kayitguncelleme, const QString &Nick, const QString &Sifre)
{
    refreshCamera(dmb);
    dmb.Nickim = upTrim(Nick);
    dmb.Sifrem = upTrim(Sifre);
    dmb.Gonder(BuildRegisteredLoginPacket(dmb.oyunNo, kayitguncelleme, Nick, dmb.LocalIP, dmb.BilgisayarIsmi, Sifre,
                                          dmb.KameramVarMi, dmb.SesKartimVarmi));
    qCDebug(lcProtocol) << "Registered login sent for" << dmb.Nickim; // never the password
}

void SifreyiTekrarGonder(TDMBaglantiIsleri &dmb, const QString &Nick)
{
    dmb.Gonder(BuildPasswordReminderPacket(Nick));
}

void NickiMaileGonder(TDMBaglantiIsleri &dmb, const QString &mailadres)
{
    dmb.Gonder(BuildNickReminderPacket(mailadres));
}

void GuvenlikleMailDegisGonder(TDMBaglantiIsleri &dmb, const QString &Nick, const QString &Mail,
                               const QString &Sifre, const QString &soyad, const QString &dede,
                               const QString &baba, uint8_t gun, uint8_t ay, int32_t yil,
                               const QString &sehirucharf)
{
    dmb.Gonder(BuildEmailChangePacket(Nick, Mail, Sifre, soyad, dede, baba, gun, ay, yil, sehirucharf));
}

QString YeniKayitUpdateAlanKontrolVeGonder(TDMBaglantiIsleri &dmb, TKayitYapGuncelleTur kayitTur, const QString &Ad,
                                           const QString &Soyad, const QString &Nick, int cinsiyetsecim,
                                           const QString &yasstr, const QString &sehir, const QString &email,
                                           const QString &tekraremail, const QString &sifre,
                                           bool sozlesmesecildi)
{
    TKayitFormSonucu r = KayitFormunuKontrolEt(dmb.oyunNo, kayitTur, Ad, Soyad, Nick, cinsiyetsecim, yasstr, sehir,
                                               email, tekraremail, sifre, sozlesmesecildi);
    // The packet is tested along with the text, so a null one never reaches Gonder. After the move
    // below, r.paket must not be used again.
    if (!r.hata.isEmpty() || !r.paket)
        return r.hata;
    dmb.Gonder(std::move(r.paket));
    return QString();
}

void EmailAdresiVarmiPaketiGonder(TDMBaglantiIsleri &dmb, const QString &Email)
{
    dmb.Gonder(BuildEmailQuestionPacket(Email));
}
