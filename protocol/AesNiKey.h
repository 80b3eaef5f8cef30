#pragma once

#include <cstddef>
#include <cstdint>

// AES-256 of whole blocks with the processor's AES instructions, for the session cipher's
// frames: for a frame of one or two blocks the crypto library's call costs as much as the
// blocks themselves. The rounds are the processor's instructions and the key schedule the
// standard one (FIPS-197); every result is held against the crypto library in the tests. Where
// the processor lacks the instructions (AesNiAvailable() false) the session cipher uses the
// library alone.
//
// Owned by the session cipher's schedule (protocol/AesCipher). A key is expanded once, by the
// thread that owns the schedule, and is only read afterwards.
struct TAesNiKey
{
    alignas(16) uint8_t rounds[15][16];
};

// True when this processor has the AES instructions (asked once).
bool AesNiAvailable();

// The 15 round keys of a 32-byte key, for encryption or for decryption (the latter in the
// order the inverse cipher uses them). Only where AesNiAvailable().
void AesNiExpandEncryptKey(const uint8_t *key, TAesNiKey &expanded);
void AesNiExpandDecryptKey(const uint8_t *key, TAesNiKey &expanded);

// Enciphers the n plain bytes at in, the last block zero-filled, into out: (n + 15) / 16 whole
// blocks, block by block (ECB). Reads nothing past in[n - 1]. in and out may be the same buffer
// when n is whole blocks; otherwise they must not overlap. Only where AesNiAvailable().
void AesNiEncryptFrame(const TAesNiKey &expanded, const uint8_t *in, size_t n, uint8_t *out);

// Deciphers count bytes (whole blocks) from in to out, block by block (ECB), with decryption
// round keys. in and out may be the same buffer but must not otherwise overlap. Only where
// AesNiAvailable().
void AesNiDecryptBlocks(const TAesNiKey &expanded, const uint8_t *in, uint8_t *out, size_t count);
