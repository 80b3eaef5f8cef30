#pragma once

// The messenger's outgoing packets, one builder per code, in the wire form of the messenger
// connection: the first byte is the code, texts are [len:1] Windows-1254, integers are
// little-endian, a colour is three bytes R, G, B. The two raw packets of the set-up (0xFE to the
// address server, 58 with the scrambled session key) are here as well. Pure functions; any
// thread. The caller hands the stream to the connection module, which owns it from then on.

#include "common/MemoryStream.h"

#include <QString>

#include <cstdint>

namespace MsnPaket {

// Codes the client sends.
enum : uint8_t {
    kAdresIste = 254,
    kAnahtar = 58,
    kPing = 1,
    kChallenge = 59,
    kGiris = 52,
    kTeklif = 61,
    kTeklifRed = 63,
    kTeklifKabul = 65,
    kKisiSil = 66,
    kProfilResmi = 67,
    kGizlilikIste = 68,
    kGizlilikKaydet = 69,
    kNeZaman = 70,
    kOnlineSayilar = 71,
    kArama = 72,
    kMesaj = 73,
    kOfflineMesaj = 74,
    kYaziyor = 76,
    kDurum = 77,
    kKameraTeklif = 79,
    kKameraCevap = 80,
    kKameraAcik = 81,
    kKameraKes = 82,
    kHatKontrol = 85,
};

struct TRenk
{
    uint8_t r = 0, g = 0, b = 0;
};

// Raw: 58, then the session key scrambled with the client token as a [len:2] text; none for an
// empty token (the scrambling refuses it).
TStreamPtr AnahtarPaketi(const QString &aesKey, const QString &istemciAnahtari);

TStreamPtr Ping();
TStreamPtr ChallengeCevap(int32_t cevap);
// Nick and password trimmed and upper-cased (a to z) by the caller.
TStreamPtr Giris(const QString &nick, const QString &parola, uint8_t kamera, uint8_t ses, uint8_t platform,
                 const QString &versiyon);
TStreamPtr NickliPaket(uint8_t kod, const QString &nick); // 61, 63, 65, 79, 82
TStreamPtr KisiSil(const QString &nick, bool blokla);
TStreamPtr NickVeBayt(uint8_t kod, const QString &nick, uint8_t deger); // 67, 70, 76, 80, 81
TStreamPtr YalnizKod(uint8_t kod);                                        // 68, 71, 85
TStreamPtr GizlilikKaydet(uint8_t girisTarihi, uint8_t aramadaGizle, uint8_t teklifYok);
TStreamPtr Arama(int32_t sayfa, uint8_t cinsiyet);
TStreamPtr Mesaj(uint8_t kod, const QString &nick, TRenk renk, const QString &mesaj); // 73, 74
TStreamPtr Durum(uint8_t durum);

} // namespace MsnPaket
