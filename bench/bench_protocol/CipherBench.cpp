// The session cipher layer against raw OpenSSL AES-256-ECB on the same bytes. The layer's price
// over the library is the length header, the zero-filled last block and the stream handling
// (with the body's growth, and without it into a body that has the room already).
#include "protocol/AesCipher.h"

#include <benchmark/benchmark.h>

#include <openssl/evp.h>

#include <vector>

namespace {

const QString kKey = QStringLiteral("benchKeyText0123456789abcdefghij");

std::vector<uint8_t> payload(size_t n)
{
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i)
        v[i] = uint8_t(i * 31 + 7);
    return v;
}

// One n-byte frame enciphered per iteration: into a body emptied each time (it grows and
// zero-fills its new bytes, as a fresh stream does) or, with ReuseBody, into a body that has the
// room already (a buffer kept between frames: the cipher layer's own price).
template <bool ReuseBody> void encryptFrames(benchmark::State &state)
{
    const size_t n = size_t(state.range(0));
    TAESExpandedKey256 enc, dec;
    ExpandSessionKey(kKey, enc, dec);
    TMemoryStream plain(payload(n));
    TMemoryStream body;
    if constexpr (ReuseBody)
        body.setSize(n + 4 + 16);
    else
        body.reserve(n + 4 + 16);
    for (auto _ : state) {
        if constexpr (ReuseBody)
            body.seek(0);
        else
            body.clear();
        EncryptStreamWithLength(plain, body, enc);
        benchmark::DoNotOptimize(body.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(n));
}

void BM_EncryptStreamWithLength(benchmark::State &state) { encryptFrames<false>(state); }
void BM_EncryptStreamWithLengthReusedBody(benchmark::State &state) { encryptFrames<true>(state); }

void BM_DecryptStreamWithLength(benchmark::State &state)
{
    const size_t n = size_t(state.range(0));
    TAESExpandedKey256 enc, dec;
    ExpandSessionKey(kKey, enc, dec);
    TMemoryStream plain(payload(n));
    TMemoryStream body;
    EncryptStreamWithLength(plain, body, enc);
    TMemoryStream out;
    out.reserve(n + 16);
    for (auto _ : state) {
        out.clear();
        DecryptStreamWithLength(body, out, dec);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(n));
}

// Raw EVP in one direction: a prepared context, one update over the same number of whole blocks,
// into a buffer allocated once. The floor of the stream operations of that direction (the
// library's decryption is a little slower than its encryption).
template <bool Encrypt> void openSslEcbReference(benchmark::State &state)
{
    const size_t n = size_t(state.range(0));
    const size_t padded = (n + 15) / 16 * 16;
    std::vector<uint8_t> in = payload(padded);
    std::vector<uint8_t> out(padded);
    TAESExpandedKey256 enc, dec;
    ExpandSessionKey(kKey, enc, dec);
    EVP_CIPHER_CTX *ctx = EVP_CIPHER_CTX_new();
    if constexpr (Encrypt)
        EVP_EncryptInit_ex(ctx, EVP_aes_256_ecb(), nullptr, enc.key.data(), nullptr);
    else
        EVP_DecryptInit_ex(ctx, EVP_aes_256_ecb(), nullptr, dec.key.data(), nullptr);
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    for (auto _ : state) {
        int len = 0;
        if constexpr (Encrypt)
            EVP_EncryptUpdate(ctx, out.data(), &len, in.data(), int(padded));
        else
            EVP_DecryptUpdate(ctx, out.data(), &len, in.data(), int(padded));
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    EVP_CIPHER_CTX_free(ctx);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(n));
}

void BM_OpenSslEcbReference(benchmark::State &state) { openSslEcbReference<true>(state); }
void BM_OpenSslEcbDecryptReference(benchmark::State &state) { openSslEcbReference<false>(state); }

} // namespace

BENCHMARK(BM_EncryptStreamWithLength)->Arg(20)->Arg(1000)->Arg(7000);
BENCHMARK(BM_EncryptStreamWithLengthReusedBody)->Arg(20)->Arg(1000)->Arg(7000);
BENCHMARK(BM_DecryptStreamWithLength)->Arg(20)->Arg(1000)->Arg(7000);
BENCHMARK(BM_OpenSslEcbReference)->Arg(20)->Arg(1000)->Arg(7000);
BENCHMARK(BM_OpenSslEcbDecryptReference)->Arg(20)->Arg(1000)->Arg(7000);
