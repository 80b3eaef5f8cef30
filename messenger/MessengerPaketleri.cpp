/*
 * Builds each outgoing packet as a new stream: the code first, then the fields in the order in
 * which they are written. The fields carry no names or tags, so their order and width are the
 * format, and changing either breaks the receiver's reading. The longer builders append to the
 * stream that a shorter one returns. Sending, and any check of the values, is left to the caller.
 */
#include "messenger/MessengerPaketleri.h"

#include "messenger/MessengerAyarlari.h"
#include "protocol/WireEncoding.h"

namespace MsnPaket {

namespace {
TStreamPtr kodlu(uint8_t kod)
{
    TStreamPtr s = makeStream();
    s->writeU8(kod);
    return s;
}
} // namespace

TStreamPtr AnahtarPaketi(const QString &aesKey, const QString &istemciAnahtari)
{
    const std::optional<QString> karisik = MessengerAyarlari::XorWithRepeatedKey(aesKey, istemciAnahtari);
    // Leaves before a stream exists, so a caller has to test the result for null before sending
    // it.
    if (!karisik)
        return nullptr;
    TStreamPtr s = kodlu(kAnahtar);
    // This text has a two-byte length, unlike the one-byte lengths of the other builders.
    WriteWordLengthString(*karisik, *s);
    return s;
}

TStreamPtr Ping() { return kodlu(kPing); }

TStreamPtr ChallengeCevap(int32_t cevap)
{
    TStreamPtr s = kodlu(kChallenge);
    s->writeI32(cevap);
    return s;
}

TStreamPtr Giris(const QString &nick, const QString &parola, uint8_t kamera, uint8_t ses, uint8_t platform,
                 const QString &versiyon)
{
    TStreamPtr s = kodlu(kGiris);
    WriteByteLengthString(nick, *s);
    WriteByteLengthString(parola, *s);
    s->writeU8(kamera);
    s->writeU8(ses);
    s->writeU8(platform);
    WriteByteLengthString(versiyon, *s);
    return s;
}

TStreamPtr NickliPaket(uint8_t kod, const QString &nick)
{
    // The stream is returned with its write position after the nick, which lets NickVeBayt and
    // Mesaj add their fields behind it.
    TStreamPtr s = kodlu(kod);
    WriteByteLengthString(nick, *s);
    return s;
}

TStreamPtr KisiSil(const QString &nick, bool blokla) { return NickVeBayt(kKisiSil, nick, blokla ? 1 : 0); }

TStreamPtr NickVeBayt(uint8_t kod, const QString &nick, uint8_t deger)
{
    TStreamPtr s = NickliPaket(kod, nick);
    s->writeU8(deger);
    return s;
}

TStreamPtr YalnizKod(uint8_t kod) { return kodlu(kod); }

TStreamPtr GizlilikKaydet(uint8_t girisTarihi, uint8_t aramadaGizle, uint8_t teklifYok)
{
    TStreamPtr s = kodlu(kGizlilikKaydet);
    s->writeU8(girisTarihi);
    s->writeU8(aramadaGizle);
    s->writeU8(teklifYok);
    return s;
}

TStreamPtr Arama(int32_t sayfa, uint8_t cinsiyet)
{
    TStreamPtr s = kodlu(kArama);
    // The page takes four bytes, low byte first: page 1 goes out as 01 00 00 00.
    s->writeI32(sayfa);
    s->writeU8(cinsiyet);
    return s;
}

TStreamPtr Mesaj(uint8_t kod, const QString &nick, TRenk renk, const QString &mesaj)
{
    // Code 73 with nick "ALI" and message "hi" makes 11 bytes: the code, 3 and the nick, three
    // colour bytes, then 2 and the message.
    TStreamPtr s = NickliPaket(kod, nick);
    s->writeU8(renk.r);
    s->writeU8(renk.g);
    s->writeU8(renk.b);
    WriteByteLengthString(mesaj, *s);
    return s;
}

TStreamPtr Durum(uint8_t durum)
{
    TStreamPtr s = kodlu(kDurum);
    s->writeU8(durum);
    return s;
}

} // namespace MsnPaket
