// Seeded mutations of the camera frame readers' seed corpus through the fuzz target's entry
// point, plus a real frame: only dropped packets, never a crash or a read past the body.

#include "camera/KameraKaresi.h"
#include "fuzz/camera_frames/CameraFramesFuzzDriver.h"
#include "tests/support/CorpusMutation.h"

#include <QImage>

#include <gtest/gtest.h>

TEST(KameraOkuyuculariMutasyon, SeedsAndMutationsReadSafely)
{
    auto seeds = corpus_mutation::Seeds(QStringLiteral("camera_frames"));
    ASSERT_GE(seeds.size(), 4u);
    QImage r(160, 120, QImage::Format_RGB32);
    r.fill(Qt::darkCyan);
    const QByteArray jpg = KareJpegKodla(r, 160, 120, 51);
    QByteArray gercek;
    gercek.append(char(2)).append(char(3)).append("Ali");
    for (int i = 0; i < 4; ++i)
        gercek.append(char((quint32(jpg.size()) >> (8 * i)) & 0xFF));
    gercek.append(jpg);
    EXPECT_TRUE(camera_frames_fuzz::Run(reinterpret_cast<const uint8_t *>(gercek.constData()), size_t(gercek.size())));
    for (const QByteArray &s : seeds)
        EXPECT_NO_THROW(camera_frames_fuzz::Run(reinterpret_cast<const uint8_t *>(s.constData()), size_t(s.size())));
    std::mt19937 rng(2026);
    seeds.push_back(gercek);
    for (int i = 0; i < 300; ++i) {
        const QByteArray b = corpus_mutation::Mutate(seeds[size_t(i) % seeds.size()], seeds, rng);
        EXPECT_NO_THROW(camera_frames_fuzz::Run(reinterpret_cast<const uint8_t *>(b.constData()), size_t(b.size())));
    }
}
