/*
 * Handles the answers around login: the accepted login and the rights packet with their room
 * lists, refusals, registration results and server notices. Both room-list packets go through
 * ReadRoomList, which updates the session's fields first and then raises one event 7 per room.
 * Most other handlers turn a byte or a text into a single screen event. Those that end a login or
 * a stay in a room also reset session fields or drop the connection, and there the order of event
 * and reset matters.
 */
#include "protocol/session/handlers/LoginHandlers.h"

#include "common/GameCatalogue.h"
#include "protocol/SharedRecords.h"
#include "protocol/WireEncoding.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "protocol/session/requests/LobbyRequests.h"

namespace {

const QString kBir = QStringLiteral("1");
const QString kSifir = QStringLiteral("0");

// The room entries of the list text as screen events 7, then the end mark.
void raiseRoomEvents(TDMBaglantiIsleri &dmb, const QString &liste, bool yetkiler)
{
    // The third text is "1" for the first entry only, so the receiver can tell where a new list
    // starts. "A,B" sends A with "1", B with "0" and then "?" with an empty text; an empty list
    // sends only the "?".
    const QString bayrak = yetkiler ? kBir : kSifir;
    bool ilk = true;
    QString giris;
    for (qsizetype i = 0; i < liste.size(); ++i) {
        const QChar c = liste.at(i);
        if (c == QLatin1Char(',')) {
            dmb.EkranOlayi(7, giris, bayrak, ilk ? kBir : kSifir);
            ilk = false;
            giris.clear();
            continue;
        }
        giris += c;
        if (i == liste.size() - 1) {
            dmb.EkranOlayi(7, giris, bayrak, ilk ? kBir : kSifir);
            ilk = false;
        }
    }
    dmb.EkranOlayi(7, QStringLiteral("?"), bayrak, QString());
}

} // namespace

void ReadRoomList(TDMBaglantiIsleri &dmb, TMemoryStream &stream, bool yetkiler)
{
    // Only the rights packet starts with these two bytes. The second is read even when Beles
    // overrides it with 1, because the list begins right behind it.
    if (yetkiler) {
        dmb.OpNom = stream.readU8();
        dmb.ParaliCesitNom = stream.readU8();
        if (dmb.Beles)
            dmb.ParaliCesitNom = 1;
    }

    QString nick;
    QString liste;
    if (RoomListFormat(dmb.oyunNo) == 1) {
        // One run of characters ended by two "|" in a row; no length field, so the packet's end
        // bounds it (a run without the end mark ends in a read error).
        int sayac = 0;
        bool nickAlindi = false;
        QString okunan;
        while (sayac < 2) {
            const QChar c = CodePageByteToChar(stream.readU8());
            if (c == QLatin1Char('|')) {
                ++sayac;
                continue;
            }
            sayac = 0;
            // The first comma after some text closes the nick, and later commas stay in the list
            // as separators: "Ali,Oda1,Oda2||" gives nick "Ali" and list "Oda1,Oda2". Commas
            // before any text are skipped.
            if (!yetkiler && !nickAlindi && c == QLatin1Char(',')) {
                if (!okunan.isEmpty()) {
                    nick = okunan;
                    okunan.clear();
                    nickAlindi = true;
                }
                continue;
            }
            okunan += c;
        }
        liste = okunan;
        if (!yetkiler && !nickAlindi) {
            // No comma closed a nick: there is no nick and the text read is the list.
            nick.clear();
        }
    } else {
        if (!yetkiler)
            nick = ReadByteLengthString(stream);
        liste = ReadIntLengthString(stream);
    }

    // Set before the room events, so code reacting to them sees the new nick. The rights packet
    // leaves the nick and Beles as they are.
    if (!yetkiler) {
        dmb.Nickim = nick;
        dmb.Beles = false;
        dmb.ParaliCesitNom = 0;
    }
    raiseRoomEvents(dmb, liste, yetkiler);
    // A room and table stored earlier by the extended packet with sub-code 2 do not outlive a new
    // room list; -1 stands for none.
    dmb.HemenOynaOda = -1;
    dmb.HemenOynaMasa = -1;
}

void HandleServerTime(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool)
{
    dmb.ServerTarih = DaysSince1899ToQDateTime(ReadDaysSince1899(*stream));
    dmb.EkranOlayi(6);
}

void HandleOldVersionNotice(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool)
{
    const uint8_t bayrak = stream->readU8();
    // Only the value 0x31 raises the event, but the connection is dropped for every value.
    if (bayrak == 0x31)
        dmb.EkranOlayi(9);
    dmb.DMTcpClient().BaglantiyiPaketIsleIcindenUcur();
}

void HandleLoginAccepted(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool)
{
    ReadRoomList(dmb, *stream, false);
}

void HandleRightsAndRoomList(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool)
{
    ReadRoomList(dmb, *stream, true);
}

void HandleLoginRefused(TDMBaglantiIsleri &dmb, const TStreamPtr &, bool)
{
    // Nick and password are emptied before event 8, so the screen already finds them cleared when
    // it reacts.
    dmb.Nickim.clear();
    dmb.Sifrem.clear();
    dmb.EkranOlayi(8);
}

void HandleServerErrorNotice(TDMBaglantiIsleri &dmb, const TStreamPtr &, bool)
{
    dmb.EkranOlayi(10);
}

void HandlePasswordResendResult(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool)
{
    dmb.EkranOlayi(11, QString::number(stream->readU8()));
}

void HandleNickReminderResult(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool)
{
    dmb.EkranOlayi(12, QString::number(stream->readU8()));
}

void HandleRegistrationResult(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool)
{
    dmb.EkranOlayi(13, QString::number(stream->readU8()));
}

void HandleRegistrationRecord(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool)
{
    TKayitGucellemeKayitlar k;
    k.Ad = ReadByteLengthString(*stream);
    k.Soyad = ReadByteLengthString(*stream);
    k.Nick = ReadByteLengthString(*stream);
    // Age comes before gender here, the other way round from the fields HandleProfile reads.
    k.yas = stream->readU8();
    k.cinsiyet = stream->readU8();
    k.sehir = ReadByteLengthString(*stream);
    k.email = ReadByteLengthString(*stream);
    k.sifre = ReadByteLengthString(*stream);
    dmb.Olaylar().KayitGucellemeKayitlarProc(k);
}

void HandleRoomFull(TDMBaglantiIsleri &dmb, const TStreamPtr &, bool)
{
    // The event has to go first, since it reports the BaskaOdayaGiriyom flag that the next line
    // resets.
    dmb.EkranOlayi(14, dmb.BaskaOdayaGiriyom ? kBir : kSifir, dmb.UiText(103) + QStringLiteral(".."));
    dmb.BaskaOdayaGiriyom = false;
    dmb.GeciciOdaismicaption.clear();
    dmb.HemenOynaOda = -1;
    dmb.HemenOynaMasa = -1;
}

void HandleLoginBanned(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool)
{
    // Eight bytes are passed over unread. The message is raised before the names are cleared and
    // the connection is dropped.
    stream->skip(8);
    dmb.EkranOlayi(15, dmb.UiText(104) + QLatin1Char('!'));
    dmb.Nickim.clear();
    dmb.Sifrem.clear();
    dmb.Serverismicaption.clear();
    dmb.Odaismicaption.clear();
    dmb.GeciciOdaismicaption.clear();
    dmb.BaglantiyiPaketIsleIcindenUcur();
}

void HandleServerMessage(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool)
{
    dmb.EkranOlayi(16, ReadByteLengthString(*stream));
}

void HandleRoomNotice(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool)
{
    dmb.EkranOlayi(21, ReadByteLengthString(*stream));
}

void HandleKickedFromRoom(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool)
{
    // With OpNom at 1, a value that comes from the rights packet, the kick is ignored: no message
    // appears and the connection stays.
    if (dmb.OpNom == 1)
        return;
    stream->skip(8);
    dmb.EkranOlayi(32, dmb.UiText(204) + QLatin1Char('!'));
    dmb.BaglantiyiPaketIsleIcindenUcur();
}

void HandleBannerText(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool)
{
    dmb.EkranOlayi(30, ReadByteLengthString(*stream));
}
