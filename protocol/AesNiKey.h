#pragma once

#include <cstddef>
#include <cstdint>

// AES-256 encryption of whole blocks with the processor's AES instructions, for the session
// cipher's outgoing frames: for a frame of one or two blocks the crypto library's call costs as
// much as the blocks themselves. Only the round function's instructions are ours; the key
// schedule is the standard one (FIPS-197), and every result is checked against the crypto
// library in the tests. Where the processor lacks the instructions (AesNiAvailable() false)
// the session cipher uses the library alone.
//
// Owned by the session cipher's schedule (protocol/AesCipher). A key is expanded once, by the
// thread that owns the schedule, and is only read afterwards.
struct TAesNiKey
{
    alignas(16) uint8_t rounds[15][16];
};

// True when this processor has the AES instructions (asked once).
bool AesNiAvailable();

// The 15 encryption round keys of a 32-byte key. Only where AesNiAvailable().
void AesNiExpandEncryptKey(const uint8_t *key, TAesNiKey &expanded);

// Enciphers the n plain bytes at in, the last block zero-filled, into out: (n + 15) / 16 whole
// blocks, block by block (ECB). Reads nothing past in[n - 1]; out must not overlap in. Only
// where AesNiAvailable().
void AesNiEncryptFrame(const TAesNiKey &expanded, const uint8_t *in, size_t n, uint8_t *out);
