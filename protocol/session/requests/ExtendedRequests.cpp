/*
 * Each request is written field by field into a fresh stream, and the order of the writes is the
 * packet's layout. Extended requests get their three header bytes from ekPaket, by way of genel or
 * chat; the rest write their own code byte first. Byte payloads all go through yukYaz, which puts
 * a 32-bit size in front of them. The builders touch no session, so their bytes can be examined
 * without a connection; the operations in the second half pass the result on. Two builders return
 * null when there is nothing to send, and gonder then sends nothing.
 */
#include "protocol/session/requests/ExtendedRequests.h"

#include "common/GameCatalogue.h"
#include "protocol/WireEncoding.h"
#include "protocol/session/DMBaglantiIsleri.h"

#include <QByteArray>

#include <limits>

namespace {

constexpr uint8_t kGenel = 0;

// The leading 0x00 is the packet code shared by the extended requests, so the game byte and
// sub-code together tell them apart. For example, genel(0x07) starts a packet 00 00 07, while
// chat(0x07) starts one 00 01 07.
TStreamPtr ekPaket(uint8_t oyunByte, uint8_t alt)
{
    TStreamPtr s = makeStream();
    s->writeU8(0x00);
    s->writeU8(oyunByte);
    s->writeU8(alt);
    return s;
}

TStreamPtr genel(uint8_t alt) { return ekPaket(kGenel, alt); }
TStreamPtr chat(uint8_t alt) { return ekPaket(GameToWireByte(xxChat), alt); }

// Size (Int32) and every byte of the payload from its first byte on.
void yukYaz(TMemoryStream &s, const uint8_t *veri, size_t adet)
{
    // The size field is a signed 32-bit number, so anything above 2147483647 bytes would wrap to a
    // wrong size. The throw comes before the size is written and leaves the builder, so a
    // half-built packet never reaches the sender.
    if (adet > size_t(std::numeric_limits<int32_t>::max()))
        throw EStreamError("Payload too large");
    s.writeI32(int32_t(adet));
    // An empty payload may come with a null pointer, so write is not called for it; the size 0
    // already tells the reader that no bytes follow.
    if (adet)
        s.write(veri, adet);
}

void yukYaz(TMemoryStream &s, const TMemoryStream &yuk) { yukYaz(s, yuk.data(), yuk.size()); }

// A null stream is how a builder says there is nothing to send, and it must not reach the
// session's sender. Otherwise ownership moves on to the sender, and the stream may not be touched
// here afterwards.
void gonder(TDMBaglantiIsleri &dmb, TStreamPtr s)
{
    if (s)
        dmb.Gonder(std::move(s));
}

} // namespace

TStreamPtr SuperlikBitisTarihiIstePaketi(const QString &mobilnostr, const QString &oyunnostr)
{
    TStreamPtr s = genel(0x00);
    // A fixed zero byte stands between the sub-code and the two strings, so this packet opens with
    // four zero bytes.
    s->writeU8(0);
    WriteByteLengthString(mobilnostr, *s);
    WriteByteLengthString(oyunnostr, *s);
    return s;
}

TStreamPtr HemenOynaPaketi() { return genel(0x02); }

TStreamPtr YazmaIstegiPaketi(const QString &Nicki)
{
    TStreamPtr s = genel(0x05);
    WriteByteLengthString(Nicki, *s);
    return s;
}

TStreamPtr HediyeyiPaketi(uint8_t hediyeNo, uint8_t GYerno)
{
    TStreamPtr s = genel(0x07);
    s->writeU8(hediyeNo);
    s->writeU8(GYerno);
    return s;
}

TStreamPtr EkstraPuanDonusturPaketi(uint8_t puana, int32_t deger)
{
    TStreamPtr s = genel(0x09);
    s->writeU8(puana);
    s->writeI32(deger);
    return s;
}

TStreamPtr BegenBegenmePaketi(const QString &Nicki, uint8_t deger)
{
    TStreamPtr s = genel(0x0a);
    // The value comes before the nick here, while ChatKamerasiniActiKapattiPaketi writes the nick
    // first; the two layouts must not be unified.
    s->writeU8(deger);
    WriteByteLengthString(Nicki, *s);
    return s;
}

TStreamPtr EnPopulerleriIstePaketi() { return genel(0x0b); }

TStreamPtr ChatSoruYanitladimPaketi(uint8_t secenek)
{
    TStreamPtr s = chat(0x03);
    s->writeU8(secenek);
    return s;
}

TStreamPtr ChatOnlineDurumDegistiPaketi(uint8_t deger)
{
    TStreamPtr s = chat(0x04);
    s->writeU8(deger);
    return s;
}

TStreamPtr ChatKameraSesliIletisimKopartPaketi(const QString &Nick)
{
    TStreamPtr s = chat(0x05);
    WriteByteLengthString(Nick, *s);
    return s;
}

TStreamPtr ChatKamerasiniActiKapattiPaketi(const QString &Nick, uint8_t deger)
{
    TStreamPtr s = chat(0x06);
    WriteByteLengthString(Nick, *s);
    s->writeU8(deger);
    return s;
}

TStreamPtr ChatTeklifGondermeCevaplamaPaketi(const QString &Nick, uint8_t teklifturno, uint8_t cevapmino,
                                             const TMemoryStream *jpgstream)
{
    TStreamPtr s = chat(0x07);
    s->writeU8(teklifturno);
    s->writeU8(cevapmino);
    WriteByteLengthString(Nick, *s);
    // Only this pair has a picture field. With 3 and 2, say, the packet ends after the nick and a
    // stream that was passed in is ignored. With 3 and 3 the size must be written even without a
    // picture, because the field is part of that layout.
    if (teklifturno == 3 && cevapmino == 3) {
        if (jpgstream)
            yukYaz(*s, *jpgstream);
        else
            s->writeI32(0);
    }
    return s;
}

TStreamPtr ChatFotoGonderebilirPaketi(uint8_t deger)
{
    TStreamPtr s = chat(0x08);
    s->writeU8(deger);
    return s;
}

TStreamPtr KameraDurumDegistiPaketi(uint8_t varmi)
{
    TStreamPtr s = makeStream();
    s->writeU8(0xc5);
    // The one-byte argument is widened to a 16-bit field, so the whole packet is three bytes long.
    s->writeU16(varmi);
    return s;
}

TStreamPtr ResimKaydetPaketi(const TMemoryStream &jpgStream)
{
    TStreamPtr s = makeStream();
    s->writeU8(0x2b);
    yukYaz(*s, jpgStream);
    return s;
}

TStreamPtr BirKareGoruntuPaketi(const QStringList &Nickler, const TMemoryStream &jpgStream)
{
    if (Nickler.isEmpty())
        return nullptr;
    // Limiting the number before it is cast to a byte keeps the count equal to the nicks that
    // follow. With 300 watchers the count is 255 and the first 255 nicks are written; a bare cast
    // would give 44.
    const int adet = Nickler.size() > kMaxKareIzleyici ? kMaxKareIzleyici : int(Nickler.size());
    TStreamPtr s = makeStream();
    // Room for the code and count bytes, 16 bytes for each nick, the 4-byte size and the picture,
    // so that a large frame need not regrow the stream repeatedly. Three watchers and a 10000-byte
    // picture reserve 2 + 48 + 4 + 10000 = 10054 bytes.
    s->reserve(2 + size_t(adet) * 16 + 4 + jpgStream.size());
    s->writeU8(0xbb);
    s->writeU8(uint8_t(adet));
    for (int i = 0; i < adet; ++i)
        WriteByteLengthString(Nickler[i], *s);
    yukYaz(*s, jpgStream);
    return s;
}

TStreamPtr SesBufferPaketi(const QString &Nick, const uint8_t *Buffer, int32_t size)
{
    TStreamPtr s = makeStream();
    s->writeU8(0xc1);
    s->writeU8(1);
    WriteByteLengthString(Nick, *s);
    // This has to happen before the cast to size_t: -1 would turn into a huge unsigned number and
    // make yukYaz throw, and a null buffer with a positive size would be read from.
    if (!Buffer || size < 0)
        size = 0;
    yukYaz(*s, Buffer, size_t(size));
    return s;
}

TStreamPtr GoruntuSikayetiPaketi(TOyunNo oyunNo, const QString &Nick, const QByteArray &png)
{
    if (png.isEmpty())
        return nullptr;
    TStreamPtr s = makeStream();
    // The code byte depends on the game, unlike the fixed codes of the other packets, so the
    // caller must pass the game the complaint belongs to.
    s->writeU8(PictureComplaintCode(oyunNo));
    WriteByteLengthString(Nick, *s);
    yukYaz(*s, reinterpret_cast<const uint8_t *>(png.constData()), size_t(png.size()));
    return s;
}

TStreamPtr TekilNoBildirPaketi(const QString &tekil1, const QString &tekil2)
{
    TStreamPtr s = makeStream();
    s->writeU8(0x5e);
    WriteByteLengthString(tekil1, *s);
    WriteByteLengthString(tekil2, *s);
    return s;
}

void SuperlikBitisTarihiIsteGonder(TDMBaglantiIsleri &dmb, const QString &mobilnostr, const QString &oyunnostr)
{
    gonder(dmb, SuperlikBitisTarihiIstePaketi(mobilnostr, oyunnostr));
}
void HemenOynaPaketiGonder(TDMBaglantiIsleri &dmb) { gonder(dmb, HemenOynaPaketi()); }
void YazmaIstegiGonder(TDMBaglantiIsleri &dmb, const QString &Nicki) { gonder(dmb, YazmaIstegiPaketi(Nicki)); }
// Takes the sender interface rather than the session, so it calls Gonder directly instead of the
// local helper, which accepts only the session. No null test is needed because HediyeyiPaketi
// always returns a stream.
void HediyeyiGonder(IIstekGonderici &dmb, uint8_t hediyeNo, uint8_t GYerno)
{
    dmb.Gonder(HediyeyiPaketi(hediyeNo, GYerno));
}
void EkstraPuanDonusturGonder(TDMBaglantiIsleri &dmb, uint8_t puana, int32_t deger)
{
    gonder(dmb, EkstraPuanDonusturPaketi(puana, deger));
}
void BegenBegenmeGonder(TDMBaglantiIsleri &dmb, const QString &Nicki, uint8_t deger)
{
    gonder(dmb, BegenBegenmePaketi(Nicki, deger));
}
void EnPopulerleriIsteGonder(TDMBaglantiIsleri &dmb) { gonder(dmb, EnPopulerleriIstePaketi()); }
void ChatSoruYanitladimGonder(TDMBaglantiIsleri &dmb, uint8_t secenek) { gonder(dmb, ChatSoruYanitladimPaketi(secenek)); }
void ChatOnlineDurumDegistiGonder(TDMBaglantiIsleri &dmb, uint8_t deger)
{
    gonder(dmb, ChatOnlineDurumDegistiPaketi(deger));
}
void ChatKameraSesliIletisimKopartGonder(TDMBaglantiIsleri &dmb, const QString &Nick)
{
    gonder(dmb, ChatKameraSesliIletisimKopartPaketi(Nick));
}
void ChatKamerasiniActiKapattiGonder(TDMBaglantiIsleri &dmb, const QString &Nick, uint8_t deger)
{
    gonder(dmb, ChatKamerasiniActiKapattiPaketi(Nick, deger));
}
void ChatTeklifGondermeCevaplamaGonder(TDMBaglantiIsleri &dmb, const QString &Nick, uint8_t teklifturno,
                                       uint8_t cevapmino, const TMemoryStream *jpgstream)
{
    gonder(dmb, ChatTeklifGondermeCevaplamaPaketi(Nick, teklifturno, cevapmino, jpgstream));
}
void ChatFotoGonderebilirGonder(TDMBaglantiIsleri &dmb, uint8_t deger) { gonder(dmb, ChatFotoGonderebilirPaketi(deger)); }
void KameraDurumDegistiGonder(TDMBaglantiIsleri &dmb, uint8_t varmi) { gonder(dmb, KameraDurumDegistiPaketi(varmi)); }
void ResimKaydetGonder(TDMBaglantiIsleri &dmb, const TMemoryStream &jpgStream)
{
    gonder(dmb, ResimKaydetPaketi(jpgStream));
}
// With an empty watcher list the builder returns null and nothing is sent, so callers need not
// test the list first.
void BirKareGoruntuGonder(TDMBaglantiIsleri &dmb, const QStringList &Nickler, const TMemoryStream &jpgStream)
{
    gonder(dmb, BirKareGoruntuPaketi(Nickler, jpgStream));
}
void SesBufferGonder(TDMBaglantiIsleri &dmb, const QString &Nick, const uint8_t *Buffer, int32_t size)
{
    gonder(dmb, SesBufferPaketi(Nick, Buffer, size));
}
// The game number is read from the session at the moment of the call, and it decides the packet's
// code byte. An empty picture sends nothing.
void GoruntuSikayetiGonder(TDMBaglantiIsleri &dmb, const QString &Nick, const QByteArray &png)
{
    gonder(dmb, GoruntuSikayetiPaketi(dmb.oyunNo, Nick, png));
}
void TekilNoBildir(TDMBaglantiIsleri &dmb, const QString &tekil1, const QString &tekil2)
{
    gonder(dmb, TekilNoBildirPaketi(tekil1, tekil2));
}
