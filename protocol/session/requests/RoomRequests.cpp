/*
 * Filters and checks what a user types in a room and builds and sends the room's packets: entering
 * and changing rooms, private, table and public messages, typing and block states, kicks, bans and
 * complaints. A typed message is copied, cleaned in place by the filter and judged by a check that
 * answers send, refuse with a text, or drop silently; only on send does a builder pack the cleaned
 * copy for Gonder. Checks take plain values, while the senders read the session and its nick list,
 * which may be null. Notices written by the program itself skip the checks.
 */
#include "protocol/session/requests/RoomRequests.h"

#include "common/GameCatalogue.h"
#include "common/AsciiText.h"
#include "protocol/RoomTrafficConfig.h"
#include "common/UiTexts.h"
#include "protocol/WireEncoding.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "protocol/session/SessionWireHelpers.h"

#include <utility>

namespace {

constexpr uint8_t kRoomEntryCode = 0x63;
constexpr uint8_t kMoveToRoomCode = 0x4a;
constexpr uint8_t kNoPrivateCode = 0xa3;
constexpr uint8_t kPrivateMessageCode = 0xf8;
constexpr uint8_t kTypingCode = 0xa5;
constexpr uint8_t kBlockCode = 0x2a;
constexpr uint8_t kPublicMessageCode = 0xa7;
constexpr uint8_t kPublicWindowCode = 0xf5;
constexpr uint8_t kTableChatCode = 0x0f;
constexpr uint8_t kKickCode = 0x44;
constexpr uint8_t kBanListCode = 0x7b;
constexpr uint8_t kComplaintCode = 0x24;

// The top byte is the alpha, which neither colour writer below puts on the wire.
constexpr TAlphaColor kOpaqueBlack = 0xFF000000u;

using SessionWire::latin;

// Writes the three colour bytes from high to low and drops the alpha: 0xFF112233 gives 11 22 33.
void writeRgbBytes(TMemoryStream &s, TAlphaColor c)
{
    s.writeU8(uint8_t((c >> 16) & 0xFF));
    s.writeU8(uint8_t((c >> 8) & 0xFF));
    s.writeU8(uint8_t(c & 0xFF));
}

// Gives the same three bytes as characters, for packets that carry the colour inside a text
// instead of in front of it.
QString rgbChars(TAlphaColor c)
{
    QString t;
    t += CodePageByteToChar(uint8_t((c >> 16) & 0xFF));
    t += CodePageByteToChar(uint8_t((c >> 8) & 0xFF));
    t += CodePageByteToChar(uint8_t(c & 0xFF));
    return t;
}

QString lengthRefusal()
{
    return GetUiText(147) + QLatin1Char(' ') + QString::number(kPrivateLineLimit) + QLatin1Char(' ') + GetUiText(148);
}

// A marker is looked for in the text as typed and after filtering, so it is recognised whatever
// characters the shared marker texts are made of.
bool holds(const QString &raw, const QString &filtered, const QString &marker)
{
    return raw.contains(marker) || filtered.contains(marker);
}

// A one-byte code followed by a byte-length text.
constexpr auto codeAndText = &SessionWire::nickliPaket;

} // namespace

// ---- Text filters ----

bool IsAllowedChatChar(QChar c)
{
    // Small ASCII letters are not in the list, so a caller has to pass an upper-cased character; a
    // plain "a" would be refused.
    static const QString extra = QStringLiteral("ÇçıİşŞöÖğĞüÜ .;):(,+-?@&*$\\");
    const char16_t u = c.unicode();
    if ((u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9'))
        return true;
    return extra.contains(c);
}

// Replaces each forbidden character with a blank and then trims the ends. The upper-cased copy
// only serves the test, so the text keeps its own case. With tireyok set and chatgenel off, "Selam
// a@b-c" becomes "Selam a b c". Inner blanks are not merged, and a text made up of forbidden
// characters ends up empty.
void baskakaraktervarmi(QString &Str, bool tireyok, bool chatgenel)
{
    const QString upper = AsciiUpperCase(Str);
    static const QString genelOnly = QStringLiteral("@&*$\\");
    for (qsizetype i = 0; i < Str.size() && i < upper.size(); ++i) {
        const QChar c = upper.at(i);
        bool bosluk = !IsAllowedChatChar(c);
        if (tireyok && (c == QLatin1Char('-') || c == QLatin1Char('+')))
            bosluk = true;
        if (!chatgenel && genelOnly.contains(c))
            bosluk = true;
        if (bosluk)
            Str[i] = QLatin1Char(' ');
    }
    Str = TrimControl(Str);
}

// Finds advertising in two ways: a text that is one listed letter after trimming, or a listed word
// anywhere, even inside a longer word. The search runs on an upper-cased copy, so a list entry
// with a small ASCII letter would never match.
bool ReklamVarMi(const QString &Str)
{
    const QString up = AsciiUpperCase(Str);
    const QString t = TrimControl(up);
    if (t.size() == 1 && latin(RoomTrafficConfig::kAdvertSingleLetters).contains(t.at(0)))
        return true;
    for (const char *w : RoomTrafficConfig::kAdvertWords)
        if (up.contains(latin(w)))
            return true;
    return false;
}

// The Turkish pairs come first because "I" must become "ı" and not "i"; the +32 rule for ASCII
// would get that letter wrong.
QChar TurkishLowerChar(QChar c)
{
    switch (c.unicode()) {
    case u'I': return QChar(u'ı');
    case u'İ': return QChar(u'i');
    case u'Ş': return QChar(u'ş');
    case u'Ç': return QChar(u'ç');
    case u'Ğ': return QChar(u'ğ');
    case u'Ü': return QChar(u'ü');
    case u'Ö': return QChar(u'ö');
    default: break;
    }
    if (c.unicode() >= 'A' && c.unicode() <= 'Z')
        return QChar(char16_t(c.unicode() + 32));
    return c;
}

// Keeps the first character and each one after a blank as typed, and lowers the rest: "MERHABA
// ALI" becomes "Merhaba Alı". Only a blank starts a word, so "A.B" becomes "A.b". Nothing is
// raised, so a small first letter stays small.
QString LowerExceptWordStarts(const QString &text)
{
    if (text.size() < 2)
        return text;
    QString out = text;
    for (qsizetype i = 1; i < out.size(); ++i)
        if (text.at(i - 1) != QLatin1Char(' '))
            out[i] = TurkishLowerChar(text.at(i));
    return out;
}

// ---- Builders ----

TStreamPtr BuildRoomEntryPacket(uint8_t odano)
{
    TStreamPtr s = makeStream();
    s->writeU8(kRoomEntryCode);
    s->writeU8(odano);
    return s;
}

TStreamPtr BuildMoveToRoomPacket(uint8_t odaindis)
{
    TStreamPtr s = makeStream();
    s->writeU8(kMoveToRoomCode);
    s->writeU8(odaindis);
    return s;
}

TStreamPtr BuildNoPrivateMessagesPacket(uint8_t deger)
{
    TStreamPtr s = makeStream();
    s->writeU8(kNoPrivateCode);
    s->writeU8(deger);
    return s;
}

// The message text starts with "0", followed by three colour characters in the games with coloured
// messages. A two-letter message then makes a text of 6 characters, so up to 4 characters come on
// top of the length the check has allowed.
TStreamPtr BuildPrivateMessagePacket(TOyunNo game, const QString &hedefNick, const QString &mesaj, TAlphaColor rengi)
{
    TStreamPtr s = makeStream();
    s->writeU8(kPrivateMessageCode);
    WriteByteLengthString(hedefNick, *s);
    QString metin = QStringLiteral("0");
    if (UsesColouredMessages(game))
        metin += rgbChars(rengi);
    metin += mesaj;
    WriteByteLengthString(metin, *s);
    return s;
}

// The state is written as decimal digits directly before the nick, so 1 and "ALI" give "1ALI". A
// value above 9 would take more than one character and shift the nick. The block packet is built
// the same way.
TStreamPtr BuildTypingStatePacket(uint8_t yaziyorum, const QString &nick)
{
    return codeAndText(kTypingCode, QString::number(yaziyorum) + nick);
}

TStreamPtr BuildBlockPacket(const QString &nick, uint8_t engelledim)
{
    return codeAndText(kBlockCode, QString::number(engelledim) + nick);
}

TStreamPtr BuildFriendPrivatePacket(TOyunNo game, const QString &nick)
{
    return codeAndText(FriendPrivateCode(game), nick);
}

// Here the colour goes out as three raw bytes before the text, not as characters inside it as in
// private and table messages.
TStreamPtr BuildPublicMessagePacket(const QString &mesaj, TAlphaColor rengi)
{
    TStreamPtr s = makeStream();
    s->writeU8(kPublicMessageCode);
    writeRgbBytes(*s, rengi);
    WriteByteLengthString(mesaj, *s);
    return s;
}

TStreamPtr BuildPublicWindowPacket(bool ac)
{
    TStreamPtr s = makeStream();
    s->writeU8(kPublicWindowCode);
    s->writeU8(ac ? 1 : 0);
    return s;
}

// The text is two digits, three colour characters and then the message: koyu 1 and yatik 0 put
// "10" in front. Both values must stay below 10 to keep these positions.
TStreamPtr BuildTableChatPacket(const QString &mesaj, uint8_t koyu, uint8_t yatik, TAlphaColor rengi)
{
    return codeAndText(kTableChatCode, QString::number(koyu) + QString::number(yatik) + rgbChars(rengi) + mesaj);
}

// The nick is normalised here, so callers can pass it as shown. The byte before it is either a
// room number or the value for a private room.
TStreamPtr BuildKickPacket(uint8_t odanoOr188, const QString &nick)
{
    TStreamPtr s = makeStream();
    s->writeU8(kKickCode);
    s->writeU8(odanoOr188);
    WriteByteLengthString(AsciiUpperCase(TrimControl(nick)), *s);
    return s;
}

TStreamPtr BuildBanListPacket(const QString &Nick, const QString &IP, const QString &LocalIP, const QString &Bilgisayar)
{
    TStreamPtr s = makeStream();
    s->writeU8(kBanListCode);
    WriteFixedWidthString(Nick, *s, 15);
    WriteFixedWidthString(IP, *s, 15);
    WriteFixedWidthString(LocalIP, *s, 15);
    WriteFixedWidthString(Bilgisayar, *s, 15);
    return s;
}

// Puts a title line before the newest lines. With three lines more than kComplaintLineLimit, ilk
// is 3 and the oldest three are left out. No lines give an empty result without a title, which the
// sender takes as nothing to send.
QStringList BuildComplaintLines(const QStringList &yazilar, const QString &serverismi, const QString &odaismi,
                                uint8_t YazismaTuru)
{
    if (yazilar.isEmpty())
        return {};
    QString baslik;
    if (!serverismi.isEmpty())
        baslik += latin(RoomTrafficConfig::kComplaintServerLabel) + serverismi + QStringLiteral("  ");
    baslik += latin(RoomTrafficConfig::kComplaintRoomLabel) + odaismi + QLatin1Char(' ');
    switch (YazismaTuru) {
    case 1: baslik += QStringLiteral("Genel"); break;
    case 2: baslik += QStringLiteral("Özel"); break;
    case 3: baslik += QStringLiteral("Masa"); break;
    default: break;
    }
    QStringList out{baslik};
    const qsizetype ilk = yazilar.size() > kComplaintLineLimit ? yazilar.size() - kComplaintLineLimit : 0;
    for (qsizetype i = ilk; i < yazilar.size(); ++i)
        out << yazilar.at(i);
    return out;
}

TStreamPtr BuildComplaintPacket(const QStringList &lines)
{
    TStreamPtr s = makeStream();
    s->writeU8(kComplaintCode);
    // The count is a single byte and includes the title, so kComplaintLineLimit must not exceed
    // 254.
    s->writeU8(uint8_t(lines.size()));
    for (const QString &l : lines)
        WriteByteLengthString(l, *s);
    return s;
}

QString PrivateNoticeText(uint8_t Tur)
{
    return RoomTrafficConfig::NoticeMarker(Tur);
}

// ---- Checks ----

QString OdaGirisKontrol(TOyunNo game, bool misafir, uint8_t OpNom, uint8_t ParaliCesitNom, uint8_t odaindis,
                        const QString &odaStr)
{
    // Only the first room, index 0, is closed to guests, and only in games where
    // GuestsMayEnterFirstRoom says no. The two tests after it go by words in the room's name, so a
    // renamed room changes who may enter.
    if (odaindis == 0 && misafir && !GuestsMayEnterFirstRoom(game))
        return GetUiText(98) + QLatin1Char('!');
    if (odaStr.contains(QStringLiteral("Operatör")) && (OpNom == 0 || OpNom == 3))
        return GetUiText(100) + QLatin1Char('!');
    if (odaStr.contains(QStringLiteral("Süperler")) && OpNom == 0 && ParaliCesitNom == 0)
        return GetUiText(101) + QLatin1Char('!');
    return QString();
}

// Cleans mesaj in place and decides whether it may go. hata is set only for the result Hata; a
// silent drop leaves it as it was, so a caller who wants to tell the two apart should pass it in
// empty.
TKontrolSonucu OzelMesajKontrol(const TOzelMesajKontrolGirdisi &g, QString &mesaj, QString &hata)
{
    // The raw text is kept because the filter may blank characters that belong to a marker.
    const QString ham = mesaj;
    baskakaraktervarmi(mesaj, true, false);
    if (TrimControl(mesaj).isEmpty())
        return TKontrolSonucu::Sessiz;
    if (holds(ham, mesaj, RoomTrafficConfig::ControlMarker()))
        return TKontrolSonucu::Sessiz;
    // The words the receiving client acts on. The notice phrase and the echo marker make a line
    // the program's own automatic line, which only the program may send (gonderebilirim); the
    // permission and block words travel alone, written by the notice sender, never in a line
    // that comes through here. A typed line holding any of them would act in the receiver's
    // client as if his program had said it.
    const bool bildirim = holds(ham, mesaj, RoomTrafficConfig::NoticePhrase())
                          || holds(ham, mesaj, RoomTrafficConfig::EchoMarker());
    bool bildirimSozcugu = false;
    // One hit is enough, whichever of the three notice markers it is. Such a line is refused below
    // even when gonderebilirim is set.
    for (int tur = 1; tur <= 3; ++tur)
        bildirimSozcugu = bildirimSozcugu || holds(ham, mesaj, RoomTrafficConfig::NoticeMarker(tur));
    // Outside Chat a guest can send only an automatic line. If gonderebilirim is not set, that
    // line is refused further down, with another text.
    if (g.oyunNo != xxChat && g.misafir && !bildirim) {
        hata = GetUiText(146) + QLatin1Char('!');
        return TKontrolSonucu::Hata;
    }
    if (mesaj.size() > kPrivateLineLimit) {
        hata = lengthRefusal();
        return TKontrolSonucu::Hata;
    }
    if ((!g.gonderebilirim && bildirim) || bildirimSozcugu) {
        hata = GetUiText(149) + QLatin1Char('!');
        return TKontrolSonucu::Hata;
    }
    // Adverts are looked for only while linescount is 3 or less, and not in lines from operators
    // or automatic ones.
    if (g.linescount <= 3 && g.OpNom == 0 && !bildirim && ReklamVarMi(mesaj)) {
        hata = GetUiText(150) + QLatin1Char('!');
        return TKontrolSonucu::Hata;
    }
    // An automatic line still goes to someone who refuses private messages; a typed one does not.
    if (!bildirim && g.hedefOzelIstemiyor) {
        hata = GetUiText(151) + QLatin1Char('!');
        return TKontrolSonucu::Hata;
    }
    return TKontrolSonucu::Gonder;
}

// Uses the same filter and length limit as a private message, but has no guest or marker rules,
// and the advert test applies to every line of a user with OpNom 0.
TKontrolSonucu MasaMesajKontrol(uint8_t OpNom, QString &mesaj, QString &hata)
{
    baskakaraktervarmi(mesaj, true, false);
    if (TrimControl(mesaj).isEmpty())
        return TKontrolSonucu::Sessiz;
    if (mesaj.size() > kPrivateLineLimit) {
        hata = lengthRefusal();
        return TKontrolSonucu::Hata;
    }
    if (OpNom == 0 && ReklamVarMi(mesaj)) {
        hata = GetUiText(150) + QLatin1Char('!');
        return TKontrolSonucu::Hata;
    }
    return TKontrolSonucu::Gonder;
}

TKontrolSonucu GenelMesajKontrol(TOyunNo game, uint8_t ParaliCesitNom, int nickAdet, QString &mesaj, QString &hata)
{
    const bool chat = game == xxChat;
    // A user with ParaliCesitNom 0 cannot write publicly. Chat tells him so; the other games drop
    // the line without a word.
    if (ParaliCesitNom == 0) {
        if (chat) {
            hata = GetUiText(588);
            return TKontrolSonucu::Hata;
        }
        return TKontrolSonucu::Sessiz;
    }
    if (nickAdet == 0) {
        hata = GetUiText(166);
        return TKontrolSonucu::Hata;
    }
    if (TrimControl(mesaj).isEmpty())
        return TKontrolSonucu::Sessiz;
    if (chat)
        baskakaraktervarmi(mesaj, false, true);
    else
        baskakaraktervarmi(mesaj, true, false);
    // A public line that is too long is cut, not refused. The advert test follows, so it sees just
    // the part that would be sent.
    if (mesaj.size() > kPublicLineLimit)
        mesaj.truncate(kPublicLineLimit);
    if (ReklamVarMi(mesaj)) {
        hata = GetUiText(167);
        return TKontrolSonucu::Hata;
    }
    // Lowering comes last, after the advert test, because it turns "I" into "ı" and a listed word
    // with that letter could then be missed.
    mesaj = LowerExceptWordStarts(mesaj);
    return TKontrolSonucu::Gonder;
}

// ---- Senders ----

QString OdaGirisKontroller(TDMBaglantiIsleri &dmb, uint8_t odaindis, const QString &odaStr)
{
    return OdaGirisKontrol(dmb.oyunNo, dmb.BenMisafirmiyim(), dmb.OpNom, dmb.ParaliCesitNom, odaindis, odaStr);
}

void OdayaGirisGonder(TDMBaglantiIsleri &dmb, const QString &odaStr, uint8_t odano)
{
    // The caption is the part of the room text before the separator. Without a separator the old
    // caption stays.
    const qsizetype p = odaStr.indexOf(latin(RoomTrafficConfig::kRoomNameSeparator));
    if (p >= 0)
        dmb.Odaismicaption = odaStr.left(p);
    dmb.BaskaOdayaGiriyom = false;
    dmb.Gonder(BuildRoomEntryPacket(odano));
}

void BaskaOdayaGiriyorumGonder(TDMBaglantiIsleri &dmb, const QString &odaStr, uint8_t odaindis)
{
    // The new name goes into the temporary caption and the flag is set, so Odaismicaption still
    // names the current room while the move is requested.
    const qsizetype p = odaStr.indexOf(latin(RoomTrafficConfig::kRoomNameSeparator));
    if (p >= 0)
        dmb.GeciciOdaismicaption = odaStr.left(p);
    dmb.BaskaOdayaGiriyom = true;
    dmb.Gonder(BuildMoveToRoomPacket(odaindis));
}

bool OzelMesajKontrolEtGonder(TDMBaglantiIsleri &dmb, const QString &HedefNick, const QString &Mesaj,
                              TAlphaColor rengi, QString &hata, bool gonderebilirim, int linescount)
{
    TOzelMesajKontrolGirdisi g;
    g.oyunNo = dmb.oyunNo;
    g.misafir = dmb.BenMisafirmiyim();
    g.OpNom = dmb.OpNom;
    g.gonderebilirim = gonderebilirim;
    g.linescount = linescount;
    // A nick that is not in the room counts as refusing.
    g.hedefOzelIstemiyor = dmb.NickListesi() ? dmb.NickListesi()->GetOzelMesajIstemiyor(HedefNick) : true;
    // The check rewrites its argument, so it works on a copy, and that cleaned copy is what gets
    // sent.
    QString mesaj = Mesaj;
    if (OzelMesajKontrol(g, mesaj, hata) != TKontrolSonucu::Gonder)
        return false;
    SendPrivateMessage(dmb, HedefNick, mesaj, rengi);
    return true;
}

// Sends without any check; typed text has to come through OzelMesajKontrolEtGonder.
void SendPrivateMessage(TDMBaglantiIsleri &dmb, const QString &hedefNick, const QString &mesaj, TAlphaColor rengi)
{
    dmb.Gonder(BuildPrivateMessagePacket(dmb.oyunNo, hedefNick, mesaj, rengi));
}

void OzelOlarakOzelGonder(TDMBaglantiIsleri &dmb, uint8_t Tur, const QString &hedefNick)
{
    // Goes straight to SendPrivateMessage because OzelMesajKontrol refuses every line that holds a
    // notice marker. A Tur without a text sends nothing.
    const QString metin = PrivateNoticeText(Tur);
    if (metin.isEmpty())
        return;
    SendPrivateMessage(dmb, hedefNick, metin, kOpaqueBlack);
}

void OzelIstemiyorumGonder(TDMBaglantiIsleri &dmb, uint8_t deger)
{
    dmb.Gonder(BuildNoPrivateMessagesPacket(deger));
}

void iletiyazmaDurumuGonder(TDMBaglantiIsleri &dmb, uint8_t yaziyorum, const QString &nick)
{
    dmb.Gonder(BuildTypingStatePacket(yaziyorum, nick));
}

void EngellemePaketiGonder(TDMBaglantiIsleri &dmb, const QString &nick, uint8_t engelledim)
{
    dmb.Gonder(BuildBlockPacket(nick, engelledim));
}

void ArkadasiyimOzeliniAcGonder(TDMBaglantiIsleri &dmb, const QString &Nick)
{
    dmb.Gonder(BuildFriendPrivatePacket(dmb.oyunNo, Nick));
}

QString SoniletiZamaniStrVer(TDMBaglantiIsleri &dmb, const QString &nick)
{
    INickListesi *liste = dmb.NickListesi();
    if (!liste)
        return QString();
    QDateTime zaman;
    {
        // The time is copied out while k holds the lock. The row pointers belong to this block and
        // must not be used after it. Chat and the other games keep different row types, so the
        // game decides which one is asked for.
        TNickSatirKilidi k = liste->KitleVeBul(nick);
        if (dmb.oyunNo == xxChat) {
            if (TChatSatirVeri *r = k.ChatSatir())
                zaman = r->SoniletiZamani;
        } else if (TOyunSatirVeri *r = k.OyunSatir()) {
            zaman = r->SoniletiZamani;
        }
    } // the list is unlocked here in every case
    // An unknown nick, or one without a message time, leaves zaman invalid and gives an empty
    // text.
    if (!zaman.isValid())
        return QString();
    return GetUiText(152) + QLatin1Char(':') + zaman.toString(QStringLiteral("hh:mm:ss"));
}

void oyunGenelMesajGonder(TDMBaglantiIsleri &dmb, const QString &Mesaj, TAlphaColor rengi)
{
    // Only the letter case is changed here; no filter, length limit or advert test runs on this
    // path.
    dmb.Gonder(BuildPublicMessagePacket(LowerExceptWordStarts(Mesaj), rengi));
}

bool GenelMesajKontrolEtGonder(TDMBaglantiIsleri &dmb, const QString &Mesaj, TAlphaColor rengi, QString &hata)
{
    QString mesaj = Mesaj;
    // A missing list counts as an empty room, so the check refuses the message with text 166 if
    // the user may write at all.
    const int adet = dmb.NickListesi() ? dmb.NickListesi()->ListeAdetVer() : 0;
    if (GenelMesajKontrol(dmb.oyunNo, dmb.ParaliCesitNom, adet, mesaj, hata) != TKontrolSonucu::Gonder)
        return false;
    dmb.Gonder(BuildPublicMessagePacket(mesaj, rengi));
    return true;
}

void GenelAcKapatPaketiGonder(TDMBaglantiIsleri &dmb, bool ac)
{
    dmb.Gonder(BuildPublicWindowPacket(ac));
}

bool MasayaMesajKontrolEtGonder(TDMBaglantiIsleri &dmb, const QString &Mesaj, uint8_t koyu, uint8_t yatik,
                                TAlphaColor rengi, QString &hata)
{
    QString mesaj = Mesaj;
    if (MasaMesajKontrol(dmb.OpNom, mesaj, hata) != TKontrolSonucu::Gonder)
        return false;
    dmb.Gonder(BuildTableChatPacket(mesaj, koyu, yatik, rengi));
    return true;
}

void DisariAtGonder(TDMBaglantiIsleri &dmb, const QString &Nick, bool ozelden, uint8_t odano)
{
    // Users with OpNom 0 never send a kick. For others Atabilirmiyim decides by the target's
    // operator number, taken as 0 when there is no list. Either refusal is silent.
    if (dmb.OpNom == 0)
        return;
    const uint8_t hedefOp = dmb.NickListesi() ? dmb.NickListesi()->OpNoVer(Nick) : 0;
    if (!dmb.Atabilirmiyim(hedefOp))
        return;
    dmb.Gonder(BuildKickPacket(ozelden ? kKickFromPrivateRoom : odano, Nick));
}

void BanlisteEkleGonder(TDMBaglantiIsleri &dmb, const QString &Nick, const QString &IP, const QString &LocalIP,
                        const QString &Bilgisayar)
{
    dmb.Gonder(BuildBanListPacket(Nick, IP, LocalIP, Bilgisayar));
}

QStringList SikayetGonder(TDMBaglantiIsleri &dmb, const QStringList &yazilar, const QString &serverismi,
                          const QString &odaismi, uint8_t YazismaTuru)
{
    // The lines are returned just as they were sent, title included, so the caller can show them;
    // an empty list means nothing was sent.
    QStringList satirlar = BuildComplaintLines(yazilar, serverismi, odaismi, YazismaTuru);
    if (satirlar.isEmpty())
        return satirlar;
    dmb.Gonder(BuildComplaintPacket(satirlar));
    return satirlar;
}
