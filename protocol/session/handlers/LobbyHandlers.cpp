/*
 * Reads the lobby answers field by field from the packet stream and reports them as screen events,
 * list callbacks or picture callbacks. The two top lists share one reader that takes a
 * row-decoding function, because their rows are laid out differently. Payloads with a length
 * prefix go through ReadPayloadStream, which the camera, sound and chat photo handlers use too.
 * Several handlers fill gaps in the packet from the session or its nick list, depending on the
 * current game.
 */
#include "protocol/session/handlers/LobbyHandlers.h"

#include "common/GameCatalogue.h"
#include "protocol/WireEncoding.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "protocol/session/requests/LobbyRequests.h"

#include <vector>

namespace {

QString lobiSayi(int64_t n) { return QString::number(n); }

} // namespace

void EnIyilerListesiOku(TDMBaglantiIsleri &dmb, TMemoryStream &s, const QString &tur, int adet,
                        const std::function<TOkunanEnIyiSatir(TMemoryStream &)> &satirOku)
{
    std::vector<TOkunanEnIyiSatir> satirlar;
    try {
        // The count is read inside the try, so a packet without even that byte still sends the end
        // event. A byte limits such a list to 255 rows.
        if (adet < 0)
            adet = s.readU8();
        satirlar.reserve(size_t(adet));
        for (int i = 0; i < adet; ++i)
            satirlar.push_back(satirOku(s));
    } catch (const EStreamError &) {
        // Nothing of a cut list is shown; its end gives the asking button back.
        dmb.EkranOlayi(41, QStringLiteral("0"), tur);
        throw;
    }
    // An empty list still begins and ends: the dialog says the list is empty and the button
    // that asked for it is given back (without the end it would stay disabled for good).
    dmb.EkranOlayi(41, QStringLiteral("1"), tur);
    for (const TOkunanEnIyiSatir &r : satirlar)
        dmb.EkranOlayi(42, r.nick, lobiSayi(r.deger), tur);
    dmb.EkranOlayi(41, QStringLiteral("0"), tur);
}

TStreamPtr ReadPayloadStream(TMemoryStream &stream, bool atEnd)
{
    const int32_t uzunluk = stream.readI32();
    // Ruling out negative lengths first matters for the cast below: -1 as size_t would be a huge
    // number.
    if (uzunluk <= 0)
        return nullptr;
    if (size_t(uzunluk) > stream.remaining())
        throw EStreamError("Stream read error");
    auto yeni = std::make_shared<TMemoryStream>(stream.data() + stream.position(), size_t(uzunluk));
    // The bytes were copied without moving the source, so it is moved past them here; otherwise
    // the next read would start inside the payload.
    stream.skip(size_t(uzunluk));
    yeni->seek(atEnd ? yeni->size() : 0);
    return yeni;
}

void HandleOwnPicture(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool)
{
    TStreamPtr resim = ReadPayloadStream(*stream, false);
    // A null picture is passed on as well, so the receiver has to cope with an answer that holds
    // no image.
    dmb.Olaylar().JpegResimOkumaProc(1, resim, true, dmb.Nickim, dmb.cinsiyetim, dmb.yasim, dmb.sehrim, 0, 0, 0, 0, 0);
}

void HandleProfile(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool)
{
    TMemoryStream &s = *stream;
    // A leading 0 means no profile follows, and the user sees a text instead.
    if (s.readU8() == 0) {
        dmb.EkranOlayi(16, dmb.UiText(173));
        return;
    }
    const QString nick = ReadByteLengthString(s);
    uint8_t cinsiyet = 0, yas = 0;
    QString sehir;
    int32_t bakan = 0, ozel = 0, begenen = 0, begenmeyen = 0;
    uint8_t begendim = 0;
    // The personal details have three sources: outside the chat the packet carries them, in the
    // chat the own ones come from the session and another user's from the nick list.
    if (dmb.oyunNo != xxChat) {
        cinsiyet = s.readU8();
        yas = s.readU8();
        sehir = ReadByteLengthString(s);
        // These fields exist only from protocol level 2 on. Reading them at a lower level would
        // swallow the picture's length and bytes.
        if (GameProtocolLevel(dmb.oyunNo) >= 2) {
            bakan = s.readI32();
            ozel = s.readI32();
            begenen = s.readI32();
            begenmeyen = s.readI32();
            begendim = s.readU8();
        }
    } else if (nick == dmb.Nickim) {
        cinsiyet = dmb.cinsiyetim;
        yas = dmb.yasim;
        sehir = dmb.sehrim;
    } else if (INickListesi *liste = dmb.NickListesi()) {
        uint8_t kamera = 0;
        // A failed lookup resets the details, so nothing it may have written reaches the screen.
        if (!liste->ChatKisiBilgiVer(nick, cinsiyet, yas, sehir, kamera)) {
            cinsiyet = 0;
            yas = 0;
            sehir.clear();
        }
    }
    TStreamPtr resim = ReadPayloadStream(s, false);
    dmb.Olaylar().JpegResimOkumaProc(1, resim, false, nick, cinsiyet, yas, sehir, bakan, ozel, begenen, begenmeyen, begendim);
}

void HandleOtherRooms(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool)
{
    TMemoryStream &s = *stream;
    QString metin;
    int cubuk = 0;
    // Only two bars in a row end the run. A single bar is dropped and the next character resets
    // the counter, so "A|B||" gives "AB". The length limit cuts a run that lacks the mark.
    while (cubuk < 2 && metin.size() <= kDigerOdalarEnFazlaKarakter) {
        const QChar c = CodePageByteToChar(s.readU8());
        if (c == QLatin1Char('|')) {
            ++cubuk;
        } else {
            cubuk = 0;
            metin.append(c);
        }
    }
    // The list is framed by "?" events, "1" to begin and "2" to end, with "0" on the entries
    // between; an empty list sends just the frame.
    dmb.EkranOlayi(28, QStringLiteral("?"), QStringLiteral("1"));
    QString giris;
    for (qsizetype i = 0; i < metin.size(); ++i) {
        const QChar c = metin.at(i);
        if (c == QLatin1Char(',')) {
            dmb.EkranOlayi(28, giris, QStringLiteral("0"));
            giris.clear();
            continue;
        }
        giris.append(c);
        // The last entry has no comma behind it and is sent at the last character: "A,B" sends A
        // at the comma and B here. A trailing comma adds no empty entry.
        if (i == metin.size() - 1)
            dmb.EkranOlayi(28, giris, QStringLiteral("0"));
    }
    dmb.EkranOlayi(28, QStringLiteral("?"), QStringLiteral("2"));
}

void HandleLastSeen(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool)
{
    QString tarih = ReadByteLengthString(*stream);
    // A date in 1899 is not shown as a date; UI text 549 takes its place.
    if (tarih.contains(QLatin1String("1899")))
        tarih = dmb.UiText(549);
    const QString son = dmb.UiText(183) + QStringLiteral(": ") + tarih;
    if (dmb.oyunNo != xxChat)
        dmb.EkranOlayi(16, QStringLiteral(" ") + son);
    else
        dmb.EkranOlayi(16, dmb.UiText(184) + QStringLiteral(" ") + son);
}

void HandleFriendAddResult(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool)
{
    const uint8_t sonuc = stream->readU8();
    if (sonuc == 1) {
        const QString nick = ReadByteLengthString(*stream);
        dmb.EkranOlayi(16, nick + QStringLiteral(" ") + dmb.UiText(187) + QStringLiteral("!"));
    } else if (sonuc == 2) {
        // The nick is read but left out of the message. Results other than 1 and 2 show nothing.
        ReadByteLengthString(*stream);
        dmb.EkranOlayi(16, dmb.UiText(186) + QStringLiteral("!"));
    }
}

void HandleFriendAdded(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool)
{
    const QString nick = ReadByteLengthString(*stream);
    dmb.EkranOlayi(16, nick + QStringLiteral(" ") + dmb.UiText(188));
}

void HandleOfflineMessageResult(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool)
{
    const uint8_t sonuc = stream->readU8();
    const QString nick = ReadByteLengthString(*stream);
    // Results 0 to 3 select UI texts 192 to 195, so 2 gives 194. The limit matters because 196
    // already belongs to the waiting-messages notice.
    if (sonuc <= 3)
        dmb.EkranOlayi(16, QStringLiteral("Nick:") + nick + QStringLiteral("  ") + dmb.UiText(192 + sonuc));
}

void HandleOfflineMessagesWaiting(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool)
{
    const int32_t adet = stream->readI32();
    if (adet > 0)
        dmb.EkranOlayi(29, lobiSayi(adet) + QStringLiteral(" ") + dmb.UiText(196));
}

void HandleOfflineHeaders(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool)
{
    TMemoryStream &s = *stream;
    const uint8_t adet = s.readU8();
    // An empty answer raises no callback, unlike HandleFriendList, which passes an empty list on.
    if (adet == 0)
        return;
    TMesajListesi liste;
    liste.reserve(adet);
    for (int i = 0; i < adet; ++i) {
        TMesaj m;
        m.Kimden = ReadByteLengthString(s);
        m.zamanDeger = ReadDaysSince1899(s);
        m.zaman = DaysSince1899ToQDateTime(m.zamanDeger);
        liste.push_back(std::move(m));
    }
    dmb.Olaylar().GenelAmacListProc(0x38, liste);
}

void HandleOfflineMessage(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool)
{
    TMemoryStream &s = *stream;
    TMesaj m;
    m.Kimden = ReadByteLengthString(s);
    m.mesaj = ReadByteLengthString(s);
    m.zamanDeger = ReadDaysSince1899(s);
    m.zaman = DaysSince1899ToQDateTime(m.zamanDeger);
    const TMesajListesi liste{std::move(m)};
    dmb.Olaylar().GenelAmacListProc(0x39, liste);
}

void HandleFriendList(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool)
{
    TMemoryStream &s = *stream;
    const uint8_t adet = s.readU8();
    TMesajListesi liste;
    liste.reserve(adet);
    for (int i = 0; i < adet; ++i) {
        TMesaj m;
        m.Kimden = ReadByteLengthString(s);
        liste.push_back(std::move(m));
    }
    // Delivered even when empty, so a receiver can clear friends it showed before.
    dmb.Olaylar().GenelAmacListProc(0x33, liste);
}

void HandleTopScores(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool)
{
    EnIyilerListesiOku(dmb, *stream, QStringLiteral("1"), -1, [](TMemoryStream &s) {
        TOkunanEnIyiSatir r;
        r.deger = s.readI32();
        r.nick = ReadByteLengthString(s);
        return r;
    });
}

void HandleMostWins(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool)
{
    EnIyilerListesiOku(dmb, *stream, QStringLiteral("2"), -1, [](TMemoryStream &s) {
        TOkunanEnIyiSatir r;
        r.deger = s.readI32();
        // One byte lies between the number and the nick. It has to be consumed, or it would be
        // taken for the nick's length.
        s.readU8();
        r.nick = ReadByteLengthString(s);
        return r;
    });
}
