#pragma once

#include "common/MemoryStream.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// AES-256 in ECB mode over whole buffers (OpenSSL's block cipher, which runs on the processor's
// AES instructions where it has them), and the session layer on top of it: the key text, the
// 4-byte plain-length header and the zero-filled last block.
//
// A schedule holds the raw key, its direction and a prepared OpenSSL context, made on first use
// and reused for every later call, so a frame costs one cipher call and no key expansion.
// The context belongs to the first thread that runs the cipher on the schedule; copies start
// afresh. Each thread should work on its own copy (as the transport's threads do): a schedule
// shared between threads stays correct, but the other threads then make a context per call.
struct TAESExpandedKey256
{
    std::array<uint8_t, 32> key{}; // the raw key; the schedule is OpenSSL's
    bool encrypt = true;

    TAESExpandedKey256();
    ~TAESExpandedKey256();
    TAESExpandedKey256(const TAESExpandedKey256 &other);
    TAESExpandedKey256 &operator=(const TAESExpandedKey256 &other);

    struct Prepared; // the OpenSSL context and the thread that uses it
    std::unique_ptr<Prepared> prepared;
};

// Fills a buffer with random bytes; the default is the kernel's random source (getrandom).
using TRandomBytesSource = std::function<void(uint8_t *buffer, size_t count)>;

// 32 characters of 0-9, A-Z, a-z, uniform (rejection sampling over the random bytes).
QString MakeRandomSessionKey();
QString MakeRandomSessionKey(const TRandomBytesSource &randomBytes);
// One byte per character: the low 8 bits of its code unit.
std::vector<uint8_t> KeyTextToBytes(const QString &text);
// Key bytes: the low bytes of the first 32 characters, zero-filled when the text is shorter.
void ExpandSessionKey(const QString &text, TAESExpandedKey256 &encryptSchedule,
                      TAESExpandedKey256 &decryptSchedule);
void ExpandSessionKeyOneWay(const QString &text, TAESExpandedKey256 &schedule, bool encrypt);

// count 0 means the whole source from position 0.
void AesEncryptStream(TMemoryStream &source, size_t count, const TAESExpandedKey256 &schedule,
                      TMemoryStream &destination);
void AesDecryptStream(TMemoryStream &source, size_t count, const TAESExpandedKey256 &schedule,
                      TMemoryStream &destination);

// Enciphers the n plain bytes at plain, the last block zero-filled, into out: (n + 15) / 16 whole
// blocks. Reads nothing past plain[n - 1] and writes nothing past the blocks; plain and out must
// not overlap.
void AesEncryptFrame(const uint8_t *plain, size_t n, const TAESExpandedKey256 &schedule, uint8_t *out);

// body = Int32 plain length + the plain stream enciphered block by block.
void EncryptStreamWithLength(TMemoryStream &plain, TMemoryStream &body,
                             const TAESExpandedKey256 &schedule);
// Writes the plain data at plain's position, cuts plain to that position plus the plain length
// and leaves the position there. A broken body (shorter than 4 bytes, a cipher part that is
// empty or not whole blocks, a plain length that is negative or larger than the deciphered
// data) raises EAESError or EStreamError before plain is touched.
void DecryptStreamWithLength(TMemoryStream &body, TMemoryStream &plain,
                             const TAESExpandedKey256 &schedule);
