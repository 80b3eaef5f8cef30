// The remote settings download against a hostile web host: a body that never ends (with and
// without chunks), a flood of header lines, headers that trickle past the deadline, and a table
// of chunk sizes and body lengths (zero, past 64 bits, negative, around the cap, garbage, and
// the size that overflowed the cap's sum). Each time the client itself closes the connection at
// the bound: the fetch fails, and no more than a read buffer or two is taken past the cap.

#include "tests/support/LoopbackHttpServer.h"

#include "shell/WebdenAyarIndirici.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>

namespace {

constexpr qint64 kMB = 1024 * 1024;
constexpr qint64 kSinir = TWebdenAyarIndirici::kEnBuyukGovde;
const QString kYol = QStringLiteral("/zq/ayar.htm");

// A size field of /proc/self/status ("VmRSS:", "VmHWM:") in bytes, -1 when unknown.
qint64 bellek(const char *alan)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &satir : f.readAll().split('\n')) {
        if (satir.startsWith(alan))
            return satir.mid(qstrlen(alan)).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return -1;
}

// Sets the resident peak (VmHWM) back to the present size.
void tepeyiSifirla()
{
    QFile c(QStringLiteral("/proc/self/clear_refs"));
    if (c.open(QIODevice::WriteOnly))
        c.write("5");
}

struct Indirme
{
    std::optional<QByteArray> sonuc;
    qint64 okunan = 0;
    qint64 bittiMs = 0;
    qint64 basta = 0; // resident size at the start
    qint64 tepe = 0;  // resident peak during the download
};

// One download from `sunucu` with the given overall deadline, waited for to the end.
Indirme indir(LoopbackHttpServer &sunucu, int toplamMs)
{
    TWebdenAyarIndirici ind;
    ind.setToplamSureMs(toplamMs);
    Indirme r;
    bool bitti = false;
    tepeyiSifirla();
    r.basta = bellek("VmRSS:");
    QElapsedTimer sure;
    sure.start();
    EXPECT_TRUE(ind.Baslat(sunucu.adres(kYol), [&](std::optional<QByteArray> g) {
        bitti = true;
        r.sonuc = std::move(g);
    }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return bitti; }, toplamMs + 20000));
    r.bittiMs = sure.elapsed();
    r.tepe = bellek("VmHWM:");
    r.okunan = ind.okunanBayt();
    EXPECT_FALSE(ind.calisiyor());
    return r;
}

QByteArray parca(qint64 boy) { return QByteArray::number(boy, 16) + "\r\n" + QByteArray(boy, 'O') + "\r\n"; }

const QByteArray kParcali = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";

} // namespace

TEST(UzakAyarSinirlari, TheClientClosesTheSocketAtEachBound)
{
    static const QByteArray govde(64 * 1024, 'O');
    const struct {
        const char *ad;
        LoopbackHttpServer::HamYanit yanit;
        qint64 sinir;
        int toplamMs;
    } durumlar[] = {
        {"a body without end", {"HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\n", govde},
         kSinir, 30000},
        {"chunks without end", {kParcali, parca(64 * 1024)}, kSinir, 30000},
        {"a flood of header lines", {"HTTP/1.1 200 OK\r\n", ("X-Dolgu: " + QByteArray(100, 'b') + "\r\n").repeated(100)},
         TWebdenAyarIndirici::kEnBuyukBaslik, 30000},
        {"headers trickling past the deadline", {"HTTP/1.1 200 OK\r\n", "X-Yavas: 1\r\n", 20},
         TWebdenAyarIndirici::kEnBuyukBaslik, 300},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        LoopbackHttpServer sunucu;
        ASSERT_TRUE(sunucu.baslat());
        sunucu.setHamYanit(kYol, d.yanit);
        const Indirme r = indir(sunucu, d.toplamMs);
        EXPECT_FALSE(r.sonuc.has_value());
        // The server sees its connection closed by the client.
        ASSERT_TRUE(QTest::qWaitFor([&] { return sunucu.kapananBaglanti() == sunucu.baglantiSayisi(); }, 10000));
        // Read past the cap: at most a read buffer or two, far under a megabyte.
        EXPECT_LT(r.okunan - d.sinir, kMB);
        EXPECT_LE(r.okunan, d.sinir + 4 * TWebdenAyarIndirici::kOkumaParcasi);
        std::printf("[ figures  ] %s: read %lld bytes (%lld past the bound), failed after %lld ms\n", d.ad,
                    (long long)r.okunan, (long long)(r.okunan - d.sinir), (long long)r.bittiMs);
    }
}

TEST(UzakAyarSinirlari, EverySizeFromTheNetworkIsCheckedAgainstTheCap)
{
    static const QByteArray sonsuz(64 * 1024, 'O'); // what follows the size line, without end
    const QByteArray onAlti = parca(16);
    const struct {
        const char *ad;
        QByteArray bas;
        QByteArray dolgu;
        std::optional<qsizetype> govde; // the body handed over; nothing: the fetch fails
    } durumlar[] = {
        {"a chunk size of 0", kParcali + "0\r\n\r\n", {}, 0},
        {"16 bytes, then a size that overflowed the cap's sum", kParcali + onAlti + "7fffffffffffffff\r\n", sonsuz,
         std::nullopt},
        {"16 bytes, then the largest 64-bit size", kParcali + onAlti + "ffffffffffffffff\r\n", sonsuz, std::nullopt},
        {"a size past 64 bits", kParcali + "1ffffffffffffffff\r\n", sonsuz, std::nullopt},
        {"a negative size", kParcali + "-10\r\n", sonsuz, std::nullopt},
        {"a size with a sign", kParcali + "+10\r\n", sonsuz, std::nullopt},
        {"a garbage size", kParcali + "zz\r\n", sonsuz, std::nullopt},
        {"one chunk of the cap less one", kParcali + parca(kSinir - 1) + "0\r\n\r\n", {}, kSinir - 1},
        {"one chunk of the cap", kParcali + parca(kSinir) + "0\r\n\r\n", {}, kSinir},
        {"one chunk of the cap and one", kParcali + QByteArray::number(kSinir + 1, 16) + "\r\n", sonsuz, std::nullopt},
        {"chunks that pass the cap together", kParcali + parca(kSinir - 16) + "11\r\n", sonsuz, std::nullopt},
        {"a body length past 64 bits", "HTTP/1.1 200 OK\r\nContent-Length: 18446744073709551616\r\n\r\n", sonsuz,
         std::nullopt},
        {"a negative body length", "HTTP/1.1 200 OK\r\nContent-Length: -1\r\n\r\n", sonsuz, std::nullopt},
        {"a body length of the cap and one",
         "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(kSinir + 1) + "\r\n\r\n", sonsuz, std::nullopt},
        {"a body of the cap", "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(kSinir) + "\r\n\r\n"
                                  + QByteArray(kSinir, 'O'),
         {}, kSinir},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        LoopbackHttpServer sunucu;
        ASSERT_TRUE(sunucu.baslat());
        sunucu.setHamYanit(kYol, {d.bas, d.dolgu});
        // A deadline well under the default: a client that kept reading would read for all of it.
        const Indirme r = indir(sunucu, 5000);
        ASSERT_EQ(r.sonuc.has_value(), d.govde.has_value());
        if (d.govde) {
            EXPECT_EQ(r.sonuc->size(), *d.govde);
            EXPECT_EQ(r.sonuc->count('O'), *d.govde);
        }
        // At the bound: the answer's head and at most a few read buffers of what followed it.
        EXPECT_LE(r.okunan, d.bas.size() + 4 * TWebdenAyarIndirici::kOkumaParcasi);
        if (!d.govde && !d.dolgu.isEmpty()) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return sunucu.kapananBaglanti() == sunucu.baglantiSayisi(); }, 10000));
        }
        std::printf("[ figures  ] %s: read %lld bytes, resident %lld MB at the start, peak %lld MB, done after %lld ms\n",
                    d.ad, (long long)r.okunan, (long long)(r.basta / kMB), (long long)(r.tepe / kMB),
                    (long long)r.bittiMs);
    }
}

TEST(UzakAyarSinirlari, SizesAreUnsignedDigitsWithoutOverflow)
{
    const struct {
        const char *metin;
        int taban;
        std::optional<quint64> deger;
    } durumlar[] = {
        {"0", 16, 0},
        {"3ffff", 16, 0x3ffff},
        {"FFFFffffFFFFffff", 16, 0xffffffffffffffffULL},
        {"10000000000000000", 16, std::nullopt},
        {"7fffffffffffffff", 16, 0x7fffffffffffffffULL},
        {"18446744073709551615", 10, 18446744073709551615ULL},
        {"18446744073709551616", 10, std::nullopt},
        {"-1", 10, std::nullopt},
        {"+1", 16, std::nullopt},
        {"1 2", 10, std::nullopt},
        {"0x10", 16, std::nullopt},
        {"1a", 10, std::nullopt},
        {"", 16, std::nullopt},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.metin);
        EXPECT_EQ(TWebdenAyarIndirici::boyutCoz(QByteArrayView(d.metin), d.taban), d.deger);
    }
}
