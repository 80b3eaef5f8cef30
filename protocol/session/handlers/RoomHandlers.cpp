/*
 * Reads the records of a room's users and turns them into nick-list rows, session fields and
 * screen events. Entering a room runs in order: the own profile resets the table state, the list
 * entries add rows, and the end mark sorts the list and shows it. The entries share durum.zNow, a
 * single time stamp taken at the first entry and set back to 0 by the profile and the end mark.
 * Chat and game rooms use different record layouts, chosen by the game number. The readers take
 * their fields strictly in wire order, so moving one read shifts every field behind it.
 */
#include "protocol/session/handlers/RoomHandlers.h"

#include "common/GameCatalogue.h"
#include "protocol/ProtocolLog.h"
#include "protocol/TableOptions.h"
#include "protocol/WireEncoding.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "protocol/session/RoomTrafficRegistration.h"

namespace {

constexpr uint8_t kFlagSes = 0x01;
constexpr uint8_t kFlagKamera = 0x02;
constexpr uint8_t kFlagOzel = 0x10;
constexpr uint8_t kFlagOyuncu = 0x20;
constexpr uint8_t kFlagSahip = 0x40;
// The highest avatar number accepted: 135 passes, 136 is dropped.
constexpr uint8_t kMaxIconNo = 135;
constexpr uint8_t kYieldEvery = 69;

// Gives 1 or 0, not the masked value, because the flags are later compared with 1: the owner bit
// would otherwise arrive as 0x40 and MasaSahibimi == 1 would fail.
uint8_t bit(uint8_t flags, uint8_t mask)
{
    return (flags & mask) ? 1 : 0;
}

// Fields 1 to 9 of a game-room user; returns the flags byte.
uint8_t readGameHead(TMemoryStream &s, TOyunKisi &k)
{
    k.Nick = ReadByteLengthString(s);
    k.OpNo = s.readU8();
    k.LocalIP = ReadByteLengthString(s);
    k.Bilgisayar = ReadByteLengthString(s);
    k.IP = ReadByteLengthString(s);
    // Four bytes without a use here; they must still be stepped over, or ImageNo and the flags
    // would be read from the wrong place.
    s.skip(4);
    k.ImageNo = s.readU8();
    const uint8_t flags = s.readU8();
    k.ses = bit(flags, kFlagSes);
    k.Kamera = bit(flags, kFlagKamera);
    k.Ozelmesajistemiyor = bit(flags, kFlagOzel);
    k.OyuncuMu = bit(flags, kFlagOyuncu);
    k.MasaNo = s.readU8();
    // The caller gets the flags because the owner bit is not stored here: only the list reader
    // takes it, and a join leaves MasaSahibimi at its default.
    return flags;
}

// Kept apart from the head because a list entry may carry a seat byte between the two, while a
// join has the tail directly behind the head.
void readGameTail(TMemoryStream &s, TOyunKisi &k)
{
    k.Puan = s.readI32();
    k.OynananSayisi = s.readU32();
    k.KazanilanSayisi = s.readU32();
    k.KacilanSayisi = s.readU32();
    k.ParaliCesitNo = s.readU8();
}

} // namespace

TChatKisi ReadChatPerson(TMemoryStream &s)
{
    TChatKisi k;
    k.Nick = ReadByteLengthString(s);
    k.OpNo = s.readU8();
    k.LocalIP = ReadByteLengthString(s);
    k.BilgisayarIsmi = ReadByteLengthString(s);
    k.IP = ReadByteLengthString(s);
    k.Cinsiyet = s.readU8();
    k.Yas = s.readU8();
    k.Sehir = ReadByteLengthString(s);
    k.Durum = s.readU8();
    k.Ses = s.readU8();
    k.Kamera = s.readU8();
    k.ProfiliVarMi = s.readU8();
    k.Ozelmesajistemiyor = s.readU8();
    k.ParaliCesitNo = s.readU8();
    k.fotogonderilir = s.readU8();
    return k;
}

// The record's length depends on its own contents: the seat byte is there only when MasaNo is not
// 0, and table options follow only for an owner at a table. A user with MasaNo 0 therefore goes
// straight from the head to the scores.
TOyunKisi ReadGameListPerson(TOyunNo game, TMemoryStream &s, TMasaRec &options, bool &seatValid)
{
    TOyunKisi k;
    const uint8_t flags = readGameHead(s, k);
    k.MasaSahibimi = bit(flags, kFlagSahip);
    seatValid = true;
    if (k.MasaNo != 0) {
        // The byte is consumed even when it is no possible seat, so the scores behind it are still
        // read correctly. With four seats, 3 is stored and 4 clears seatValid.
        const uint8_t yer = s.readU8();
        if (int(yer) < SeatCount(game))
            k.MasadakiYeri = yer;
        else
            seatValid = false;
    }
    readGameTail(s, k);
    options = TMasaRec{};
    // This test leaves seatValid out on purpose of position: the options belong to the record
    // whatever the seat byte held.
    if (k.MasaSahibimi == 1 && k.MasaNo != 0)
        TableOptionsFromBits(s.readU8(), NickEntryFormat(game), options, s);
    if (!seatValid) {
        // A seat the table cannot have: he is listed, but not as seated anywhere.
        k.MasadakiYeri = 0;
        k.OyuncuMu = 0;
    }
    return k;
}

// Reads no seat and no options, even when MasaNo is not 0.
TOyunKisi ReadGameJoinPerson(TMemoryStream &s)
{
    TOyunKisi k;
    readGameHead(s, k);
    readGameTail(s, k);
    return k;
}

void HandleOwnProfile(TDMBaglantiIsleri &dmb, TOdaTrafigiDurumu &durum, const TStreamPtr &stream, bool)
{
    TMemoryStream &s = *stream;
    // Makes the next list entry take a fresh time stamp, also when an earlier list never reached
    // its end mark.
    durum.zNow = 0;
    const uint8_t format = OwnProfileFormat(dmb.oyunNo);
    if (format == 1) {
        dmb.cinsiyetim = s.readU8();
        dmb.yasim = s.readU8();
        dmb.sehrim = ReadByteLengthString(s);
        dmb.ParaliCesitNom = s.readU8();
        durum.profilimvarmi = s.readU8();
        durum.IPim = ReadByteLengthString(s);
    } else {
        dmb.Puanim = s.readI32();
        dmb.OynananSayim = s.readU32();
        dmb.KazanilanSayim = s.readU32();
        dmb.KacilanSayim = s.readU32();
        durum.IPim = ReadByteLengthString(s);
        dmb.ImageNom = s.readU8();
        // Read and dropped to keep the position, as is the 32-bit value of format 2 below.
        s.readU8();
        dmb.ParaliCesitNom = s.readU8();
        durum.GeneleYazmakYok = s.readU8();
        if (format == 2)
            s.readI32();
        if (GameProtocolLevel(dmb.oyunNo) >= 2)
            dmb.OzelPuanim = s.readI32();
    }
    // Has to follow the reads above, since it overrides the value that came from the wire.
    if (dmb.Beles)
        dmb.ParaliCesitNom = 1;
    // The user starts the room at no table. HandleNickListEntry relies on BenimMasaNo being 0 here
    // to recognise a seat still kept for him.
    dmb.BenimMasaNo = 0;
    dmb.MasaSahibimiyim = 0;
    dmb.MasadakiYerim = 0;
    dmb.OyuncuMuyum = 0;
    dmb.onlinedurumum = 0;
    dmb.EkranOlayi(17);
}

void HandleNickListEntry(TDMBaglantiIsleri &dmb, TOdaTrafigiDurumu &durum, const TStreamPtr &stream, bool)
{
    if (durum.zNow == 0) {
        // Taken once per list, so the rows added from it share one stamp however long the list
        // takes to arrive.
        const int64_t t = durum.Simdi(dmb);
        durum.zNow = t != 0 ? t : 1; // 0 means "no list"
    }
    INickListesi *liste = dmb.NickListesi();
    if (NickEntryFormat(dmb.oyunNo) == 1) {
        const TChatKisi k = ReadChatPerson(*stream);
        if (liste)
            liste->Ekle(k, false, 3, durum.zNow);
    } else {
        TMasaRec secenekler;
        bool yerGecerli = true;
        const TOyunKisi k = ReadGameListPerson(dmb.oyunNo, *stream, secenekler, yerGecerli);
        if (yerGecerli && k.MasaNo != 0 && k.OyuncuMu == 1 && dmb.BenimMasaNo == 0 && !dmb.Nickim.isEmpty() &&
            k.Nick == dmb.Nickim) {
            // The user himself, seated while he is at no table: the seat his dropped game keeps
            // for him. Not a row of the list: the room's table list offers him that seat.
            dmb.listedeTutulanMasano = k.MasaNo;
            dmb.listedeTutulanYerNo = k.MasadakiYeri;
            return;
        }
        // The seat check is needed because ReadGameListPerson leaves MasaNo and MasaSahibimi set
        // when it rejects a seat.
        if (yerGecerli && k.MasaSahibimi == 1 && k.MasaNo != 0)
            dmb.OyunTarafi().MasaAcProc(k.MasaNo, k.Nick, k.Puan, k.MasadakiYeri, k.ImageNo, secenekler, false,
                                        true);
        if (liste)
            liste->Ekle(k, false, 3, durum.zNow);
    }
    // The entries are counted in rounds of 69 (the session's kisisay). This client never pumps
    // events inside a handler, so no round hands the user interface a turn: the count is only kept.
    if (++dmb.kisisay >= kYieldEvery)
        dmb.kisisay = 0;
}

void HandleNickListEnd(TDMBaglantiIsleri &dmb, TOdaTrafigiDurumu &durum, const TStreamPtr &, bool)
{
    durum.zNow = 0;
    dmb.kisisay = 0;
    dmb.HMesajdaOlanDialogUcur = false;
    // The waiting room name becomes the current one only after a room change, so this test must
    // come before the flag is cleared below.
    if (dmb.BaskaOdayaGiriyom) {
        dmb.Odaismicaption = dmb.GeciciOdaismicaption;
        dmb.GeciciOdaismicaption.clear();
    }
    // From here on HandlePrivateMessage takes private messages again; while the flag is set it
    // drops them unread.
    dmb.BaskaOdayaGiriyom = false;
    dmb.onlinedurumum = 0;
    dmb.EkranOlayi(18);
    if (INickListesi *liste = dmb.NickListesi()) {
        liste->Sirala(ssNick);
        liste->SetGorunur(true);
    }
}

void HandleUserJoined(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool)
{
    INickListesi *liste = dmb.NickListesi();
    QString nick, bilgisayar, ip, localIP;
    uint8_t opNo = 0;
    if (dmb.oyunNo != xxChat) {
        const TOyunKisi k = ReadGameJoinPerson(*stream);
        if (liste)
            liste->Ekle(k, true, 1, 0);
        nick = k.Nick;
        opNo = k.OpNo;
        bilgisayar = k.Bilgisayar;
        ip = k.IP;
        localIP = k.LocalIP;
    } else {
        const TChatKisi k = ReadChatPerson(*stream);
        if (liste)
            liste->Ekle(k, true, 1, 0);
        nick = k.Nick;
        opNo = k.OpNo;
        bilgisayar = k.BilgisayarIsmi;
        ip = k.IP;
        localIP = k.LocalIP;
    }
    QString satir = nick + QLatin1Char(' ') + dmb.UiText(115);
    // Computer name and addresses are added only when the user has an operator number and the
    // newcomer has none: OpNom 2 with opNo 0 shows them, OpNom 2 with opNo 1 does not.
    if (dmb.OpNom != 0 && opNo == 0)
        satir += QLatin1Char(' ') + dmb.UiText(116) + QLatin1Char(':') + bilgisayar + QStringLiteral(" IP:") + ip
                 + QStringLiteral(" LocalIP:") + localIP;
    dmb.EkranOlayi(19, satir);
}

void HandleUserLeft(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool)
{
    TMemoryStream &s = *stream;
    const uint8_t tur = s.readU8();
    s.readU8();
    QString bitmemis = QStringLiteral("0");
    QString nick, yeniSahip;
    if (dmb.oyunNo != xxChat) {
        bitmemis = QString::number(s.readU8());
        nick = ReadByteLengthString(s);
        yeniSahip = ReadByteLengthString(s);
    } else {
        nick = ReadByteLengthString(s);
    }
    INickListesi *liste = dmb.NickListesi();
    if (liste && !liste->KitleVeBul(nick).Bulundu()) {
        // A leave of a nick the room does not list changes nothing: no line, no head count one
        // below the rows, no table.
        qCDebug(lcProtocol) << "A leave of a nick not in the room's list ignored";
        return;
    }
    const bool atildi = tur == 1;
    const QString satir = atildi ? nick + QLatin1Char(' ') + dmb.UiText(118) + QLatin1Char('!')
                                 : nick + QLatin1Char(' ') + dmb.UiText(117);
    // The second text carries two values, a digit for a removal and the nick behind it: "1Ali"
    // when Ali was thrown out, "0Ali" when he left by himself.
    dmb.EkranOlayi(20, satir, (atildi ? QStringLiteral("1") : QStringLiteral("0")) + nick, bitmemis, yeniSahip);
    // The row goes only after the event, so its receivers can still look the nick up. The list is
    // fetched again because the event may have run code that changed it.
    if ((liste = dmb.NickListesi()))
        liste->Cikart(nick);
}

void HandleIconChanged(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool)
{
    const uint8_t no = stream->readU8();
    const QString nick = ReadByteLengthString(*stream);
    // Checked after both fields are read; a number out of range changes neither the list nor the
    // screen.
    if (no > kMaxIconNo)
        return;
    if (INickListesi *liste = dmb.NickListesi())
        liste->SetIkonNo(nick, no);
    dmb.EkranOlayi(43, nick, QString::number(no));
}
