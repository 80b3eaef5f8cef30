/*
 * Decodes the extended packets in two steps: the game byte picks the chat family, the common
 * family or the running game, and a sub-code then picks the case within a family. Each case reads
 * its fields in wire order and passes them on as a callback, a screen event, or a change to the
 * session or its nick list. Sub-codes without a case are ignored. The targets object is carried
 * down unchanged and matters only to the chat offer.
 */
#include "protocol/session/handlers/ExtendedHandlers.h"

#include "common/GameCatalogue.h"
#include "protocol/WireEncoding.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "protocol/session/ITableTrafficTargets.h"
#include "protocol/session/handlers/LobbyHandlers.h"
#include "protocol/session/requests/RoomRequests.h"

namespace {

QString ekSayi(int64_t n) { return QString::number(n); }

void HandleChatQuestion(TDMBaglantiIsleri &dmb, TMemoryStream &s)
{
    // The fields are read in separate statements because C++ does not fix the order in which call
    // arguments are evaluated; reads placed inside the call could swap the answers.
    const QString soru = ReadByteLengthString(s);
    const QString a = ReadByteLengthString(s);
    const QString b = ReadByteLengthString(s);
    const QString c = ReadByteLengthString(s);
    const QString d = ReadByteLengthString(s);
    const int32_t id = s.readI32();
    dmb.Olaylar().ChatSoruyuGosterProc(soru, a, b, c, d, id);
}

void HandleChatAnswer(TDMBaglantiIsleri &dmb, TMemoryStream &s)
{
    const uint8_t cevap = s.readU8();
    const QString birinci = ReadByteLengthString(s);
    const QString ikinci = ReadByteLengthString(s);
    const QString ucuncu = ReadByteLengthString(s);
    const int32_t dogru = s.readI32();
    const int32_t yanlis = s.readI32();
    dmb.Olaylar().chatCevabiGosterProc(cevap, birinci, ikinci, ucuncu, dogru, yanlis);
}

void HandleChatOffer(TDMBaglantiIsleri &dmb, TMemoryStream &s, ITableTrafficTargets *hedefler)
{
    const uint8_t tur = s.readU8();
    const uint8_t cevap = s.readU8();
    const QString nick = ReadByteLengthString(s);
    INickListesi *liste = dmb.NickListesi();
    // An offer from a nick that is not in the list, or that comes while there is no list, is
    // dropped without any notice.
    if (!liste || !liste->BuNickListedeMi(nick))
        return;
    // Tested before the photo is read, so a blocked nick's picture is neither copied nor shown.
    // The sender gets the notice instead, through the targets object or the session's own
    // function.
    if (cevap == 3 && liste->blokladiklarimIcindeMi(nick)) {
        if (hedefler)
            hedefler->OzelOlarakOzelGonder(3, nick);
        else
            OzelOlarakOzelGonder(dmb, 3, nick);
        return;
    }
    if (tur == 3 && cevap == 3) {
        // Only the pair 3 and 3 carries a picture. When its length is 0 or less, foto is null and
        // the offer falls through to the plain event 37 with the text "3".
        TStreamPtr foto = ReadPayloadStream(s, false);
        if (foto) {
            dmb.Olaylar().JpegResimOkumaProc(3, std::move(foto), true, nick, 1, 1, QString(), 0, 0, 0, 0, 0);
            return;
        }
    }
    // The value 3 in cevap marks a new offer here; other values go out as event 38 with both
    // numbers in one text, so tur 2 and cevap 1 give "2 1".
    if (cevap == 3)
        dmb.EkranOlayi(37, nick, ekSayi(tur));
    else
        dmb.EkranOlayi(38, nick, ekSayi(tur) + QStringLiteral(" ") + ekSayi(cevap));
}

} // namespace

void HandleChatFamily(TDMBaglantiIsleri &dmb, TMemoryStream &s, bool replay, ITableTrafficTargets *hedefler)
{
    const uint8_t alt = s.readU8();
    switch (alt) {
    case 1:
        // With replay set, questions and answers are neither read nor shown; the other sub-codes
        // run the same way in both cases.
        if (!replay)
            HandleChatQuestion(dmb, s);
        break;
    case 2:
        if (!replay)
            HandleChatAnswer(dmb, s);
        break;
    case 4: { // HandleChatOnlineState
        const uint8_t durum = s.readU8();
        const QString nick = ReadByteLengthString(s);
        if (INickListesi *liste = dmb.NickListesi())
            liste->ChatDurumDegisti(nick, durum);
        break;
    }
    case 5: // HandleCameraLinkCut
        dmb.EkranOlayi(34, ReadByteLengthString(s));
        break;
    case 6: { // HandleCameraOfferAnswer
        const QString nick = ReadByteLengthString(s);
        const uint8_t durum = s.readU8();
        dmb.EkranOlayi(36, nick, ekSayi(durum));
        break;
    }
    case 7:
        HandleChatOffer(dmb, s, hedefler);
        break;
    case 8: { // HandlePhotoPermission
        const uint8_t izin = s.readU8();
        const QString nick = ReadByteLengthString(s);
        // The permission is stored in the nick list before event 40 is raised, so a screen that
        // looks the nick up finds the new value. Without a list the event is still raised.
        if (INickListesi *liste = dmb.NickListesi())
            liste->SetChatFotoGonderebilir(nick, izin);
        dmb.EkranOlayi(40, nick, ekSayi(izin));
        break;
    }
    default:
        break;
    }
}

void HandleCommonFamily(TDMBaglantiIsleri &dmb, TMemoryStream &s, bool)
{
    const uint8_t alt = s.readU8();
    switch (alt) {
    case 0: {
        const uint8_t yeni = s.readU8();
        const QString tarih = ReadByteLengthString(s);
        dmb.EkranOlayi(44, tarih, ekSayi(yeni));
        break;
    }
    case 2: {
        const int32_t oda = s.readI32();
        const int32_t masa = s.readI32();
        // Both numbers are stored before event 73, which carries no arguments; whatever reacts to
        // it has to take them from the session.
        dmb.HemenOynaOda = oda;
        dmb.HemenOynaMasa = masa;
        dmb.EkranOlayi(73);
        break;
    }
    case 4: {
        const uint8_t eklendi = s.readU8();
        const QString nick = ReadByteLengthString(s);
        // Event 78 serves three sub-codes, told apart by its second text: "1" for sub-code 4, "2"
        // for 5 and "3" for 12.
        dmb.EkranOlayi(78, nick, QStringLiteral("1"), ekSayi(eklendi));
        break;
    }
    case 5:
        dmb.EkranOlayi(78, ReadByteLengthString(s), QStringLiteral("2"));
        break;
    case 7: {
        const uint8_t ilk = s.readU8();
        const QString metin = ReadByteLengthString(s);
        const uint8_t ikinci = s.readU8();
        dmb.EkranOlayi(80, metin, ekSayi(ilk), ekSayi(ikinci));
        break;
    }
    case 8:
        dmb.OzelPuanim = s.readI32();
        break;
    case 9: {
        const QString nick = ReadByteLengthString(s);
        const uint8_t tur = s.readU8();
        const int32_t deger = s.readI32();
        // A value for the own nick changes the session's fields without raising an event; one for
        // another nick goes to the screen and changes nothing here.
        if (nick == dmb.Nickim) {
            if (tur == 1)
                dmb.Puanim = deger;
            else
                dmb.KacilanSayim = deger < 0 ? 0u : uint32_t(deger); // an unsigned count
        } else {
            dmb.EkranOlayi(79, nick, ekSayi(tur), ekSayi(deger));
        }
        break;
    }
    case 10: {
        ReadByteLengthString(s);
        s.readU8();
        // The two numbers are present only when the byte just read is 1.
        if (s.readU8() == 1) {
            s.readI32();
            s.readI32();
        }
        break;
    }
    case 11:
        // No count byte leads this list: exactly ten rows are expected, and fewer count as a cut
        // list. The nick comes before the number here, the reverse of the two lobby lists.
        EnIyilerListesiOku(dmb, s, QStringLiteral("3"), 10, [](TMemoryStream &st) {
            TOkunanEnIyiSatir r;
            r.nick = ReadByteLengthString(st);
            r.deger = st.readI32();
            return r;
        });
        break;
    case 12: {
        const QString nick = ReadByteLengthString(s);
        const uint8_t begendi = s.readU8();
        dmb.EkranOlayi(78, nick, QStringLiteral("3"), ekSayi(begendi));
        break;
    }
    case 13: {
        const uint8_t sonuc = s.readU8();
        QString kullanici, parola;
        // The two texts follow only when the result is 1; for other results event 77 carries them
        // empty.
        if (sonuc == 1) {
            kullanici = ReadByteLengthString(s);
            parola = ReadByteLengthString(s);
        }
        dmb.EkranOlayi(77, ekSayi(sonuc), kullanici, parola);
        break;
    }
    default:
        break;
    }
}

void HandleExtendedPacketWith(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool replay,
                              ITableTrafficTargets *hedefler)
{
    TMemoryStream &s = *stream;
    // Reading the game byte moves the shared stream, so both families and the running game start
    // right behind it.
    const TOyunNo oyun = GameFromWireByte(s.readU8());
    if (oyun == xxChat) {
        HandleChatFamily(dmb, s, replay, hedefler);
    } else if (oyun == xxHicbirOyun) {
        HandleCommonFamily(dmb, s, replay);
    } else {
        dmb.OyunTarafi().PaketIsleProc(true, 0x00, stream);
    }
}

void HandleExtendedPacket(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool replay)
{
    HandleExtendedPacketWith(dmb, stream, replay, nullptr);
}
