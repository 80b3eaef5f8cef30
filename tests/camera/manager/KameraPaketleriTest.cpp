// The camera frame packets: golden bytes of the writers. (The messenger reads received frames
// with its own dispatcher: tests/messenger/packets and the camera road's table in tests/shell/camera.)

#include "camera/KameraPaketleri.h"

#include <gtest/gtest.h>

namespace {

QByteArray hex(const char *h) { return QByteArray::fromHex(h); }

TiletisimdekilerListe liste(std::initializer_list<const char *> n)
{
    TiletisimdekilerListe l;
    for (const char *s : n)
        l.append(TNicki(QString::fromUtf8(s)));
    return l;
}

TEST(KameraPaketleri, WritersGiveTheGoldenBytes)
{
    const QByteArray jpg = hex("ffd801");
    // code, count, "ab", "Ç" (Windows-1254 0xC7), length 3 little-endian, the JPEG.
    EXPECT_EQ(KareGonderPaketi(kamera::kOdaKare, liste({"ab", "Ç"}), jpg), hex("bb0202616201c703000000ffd801"));
    EXPECT_EQ(KareGonderPaketi(kamera::kMsnKare, liste({"x"}), jpg), hex("54010178" "03000000ffd801"));
    EXPECT_EQ(MsnKameraDurumPaketi(true), hex("4e01"));
    EXPECT_EQ(MsnKameraDurumPaketi(false), hex("4e00"));
}

TEST(KameraPaketleri, WriterSendsNothingWithoutWatchersOrFrameAndClampsTheCount)
{
    EXPECT_TRUE(KareGonderPaketi(kamera::kOdaKare, {}, hex("ff")).isEmpty());
    EXPECT_TRUE(KareGonderPaketi(kamera::kOdaKare, liste({"a"}), QByteArray()).isEmpty());
    TiletisimdekilerListe cok;
    for (int i = 0; i < 256; ++i)
        cok.append(TNicki(QStringLiteral("n")));
    const QByteArray p = KareGonderPaketi(kamera::kOdaKare, cok, hex("ff"));
    ASSERT_FALSE(p.isEmpty());
    EXPECT_EQ(uint8_t(p[1]), 255); // 256 watchers would wrap the byte to 0: the first 255 get it
    EXPECT_EQ(p.size(), 2 + 255 * 2 + 4 + 1);
    // A messenger frame that does not fit the 2-byte framing is not sent.
    TiletisimdekilerListe uzun;
    for (int i = 0; i < 255; ++i)
        uzun.append(TNicki(QString(255, QLatin1Char('u'))));
    EXPECT_TRUE(KareGonderPaketi(kamera::kMsnKare, uzun, QByteArray(1000, 'j')).isEmpty());
    EXPECT_FALSE(KareGonderPaketi(kamera::kOdaKare, uzun, QByteArray(1000, 'j')).isEmpty());
}

} // namespace
