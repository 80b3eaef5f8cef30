// The incoming camera packets on the program's roads through the fuzz target's entry point: the
// messenger's (the connection's dispatcher, the camera hook with its frame limit, the remote
// view's decoder) and the room connection's (the session's dispatcher, the conversation's camera
// link, the same view): a table of bad bodies on each road, then seeded mutations of the seed
// corpus plus a real frame: only dropped packets, never a crash or a read past the body.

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

// A frame of a real picture on a road (0 the messenger's, 2 the room connection's).
QByteArray gercekKare(char yol = 0)
{
    QImage r(160, 120, QImage::Format_RGB32);
    r.fill(Qt::darkCyan);
    const QByteArray jpg = KareJpegKodla(r, 160, 120, 51);
    QByteArray b;
    b.append(yol).append(char(3)).append("Ali");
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
        QByteArray girdi; // byte 0: 0 a frame (84), 1 a camera state (78), 2 a room frame (0xBB); the body
        bool okunur;
    };
    const Row tablo[] = {
        {"real frame", gercekKare(), true},
        {"over the frame limit on the room road", hex("020261626bea0000") + QByteArray(60011, 'x'), false},
        {"room frame of bytes that are no picture", hex("02026162") + hex("03000000ffd801"), false},
        {"room frame, length 0", hex("0202616200000000"), false},
        {"room frame, more than left", hex("0202616210000000ffd8"), false},
        {"room frame without a length", hex("02026162"), false},
        {"real room frame", gercekKare(2), true},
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
    ASSERT_GE(seeds.size(), 6u);
    // The committed picture seeds are shown on both roads.
    int gosterilen = 0;
    for (const QByteArray &s : seeds) {
        bool g = false;
        EXPECT_NO_THROW(g = calistir(s));
        gosterilen += g && s.size() > 100 ? 1 : 0;
    }
    EXPECT_EQ(gosterilen, 2);
    std::mt19937 rng(2026);
    seeds.push_back(gercekKare());
    seeds.push_back(gercekKare(2));
    for (int i = 0; i < 300; ++i) {
        const QByteArray b = corpus_mutation::Mutate(seeds[size_t(i) % seeds.size()], seeds, rng);
        EXPECT_NO_THROW(calistir(b));
    }
}
