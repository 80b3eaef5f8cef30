// The messenger's incoming camera packets on the program's road (the connection's dispatcher,
// the camera hook's frame limit, the camera view's decoder) through the fuzz target's entry
// point: a table of bad lengths, then seeded mutations of the seed corpus plus a real frame:
// only dropped packets, never a crash or a read past the body.

#include "camera/KameraKaresi.h"
#include "fuzz/camera_frames/CameraFramesFuzzDriver.h"
#include "tests/support/CorpusMutation.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

QByteArray hex(const char *h) { return QByteArray::fromHex(h); }

bool calistir(const QByteArray &b)
{
    return camera_frames_fuzz::Run(reinterpret_cast<const uint8_t *>(b.constData()), size_t(b.size()));
}

QByteArray gercekKare()
{
    QImage r(160, 120, QImage::Format_RGB32);
    r.fill(Qt::darkCyan);
    const QByteArray jpg = KareJpegKodla(r, 160, 120, 51);
    QByteArray b;
    b.append(char(0)).append(char(3)).append("Ali");
    for (int i = 0; i < 4; ++i)
        b.append(char((quint32(jpg.size()) >> (8 * i)) & 0xFF));
    return b + jpg;
}

} // namespace

TEST(MsnKameraPaketleriMutasyon, BadBodiesAreDroppedAndARealFrameIsShown)
{
    struct Row
    {
        const char *ad;
        QByteArray girdi; // byte 0: 0 a frame (84), 1 a camera state (78); then the body
        bool okunur;
    };
    const Row tablo[] = {
        {"real frame", gercekKare(), true},
        {"frame of bytes that are no picture", hex("00026162") + hex("03000000ffd801"), false},
        {"length 0", hex("0002616200000000"), false},
        {"negative length", hex("00026162ffffffff"), false},
        {"more than left", hex("0002616210000000ffd8"), false},
        {"over the frame limit", hex("000261626bea0000") + QByteArray(60011, 'x'), false},
        {"short nick", hex("000561"), false},
        {"no length", hex("00026162"), false},
        {"empty body", hex("00"), false},
        {"empty nick", hex("0000") + hex("03000000ffd801"), false},
        {"camera state", hex("0102616201"), true},
        {"camera state without its byte", hex("01026162"), false},
    };
    for (const Row &r : tablo)
        EXPECT_EQ(calistir(r.girdi), r.okunur) << r.ad;
}

TEST(MsnKameraPaketleriMutasyon, SeedsAndMutationsReadSafely)
{
    auto seeds = corpus_mutation::Seeds(QStringLiteral("camera_frames"));
    ASSERT_GE(seeds.size(), 4u);
    for (const QByteArray &s : seeds)
        EXPECT_NO_THROW(calistir(s));
    std::mt19937 rng(2026);
    seeds.push_back(gercekKare());
    for (int i = 0; i < 300; ++i) {
        const QByteArray b = corpus_mutation::Mutate(seeds[size_t(i) % seeds.size()], seeds, rng);
        EXPECT_NO_THROW(calistir(b));
    }
}
