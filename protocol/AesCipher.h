#pragma once

#include "protocol/MemoryStream.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// AES-256 in ECB mode over whole buffers (OpenSSL's block cipher), and the session layer on top
// of it: the key text, the 4-byte plain-length header and the zero-filled last block.
struct TAESExpandedKey256
{
    std::array<uint8_t, 32> key{}; // the raw key; the schedule is OpenSSL's
    bool encrypt = true;
};

QString MakeRandomSessionKey();
std::vector<uint8_t> KeyTextToBytes(const QString &text);
void ExpandSessionKey(const QString &text, TAESExpandedKey256 &encryptSchedule,
                      TAESExpandedKey256 &decryptSchedule);
void ExpandSessionKeyOneWay(const QString &text, TAESExpandedKey256 &schedule, bool encrypt);

// count 0 means the whole source from position 0.
void AesEncryptStream(TMemoryStream &source, size_t count, const TAESExpandedKey256 &schedule,
                      TMemoryStream &destination);
void AesDecryptStream(TMemoryStream &source, size_t count, const TAESExpandedKey256 &schedule,
                      TMemoryStream &destination);

// body = Int32 plain length + the plain stream enciphered block by block.
void EncryptStreamWithLength(TMemoryStream &plain, TMemoryStream &body,
                             const TAESExpandedKey256 &schedule);
// Appends the plain data at plain's position and leaves the position there; a broken body
// raises EAESError or EStreamError and leaves no bytes beyond the deciphered data.
void DecryptStreamWithLength(TMemoryStream &body, TMemoryStream &plain,
                             const TAESExpandedKey256 &schedule);
