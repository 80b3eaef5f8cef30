/*
 * Pins down the text, picture and sound helpers of the UI. Font sizes and width estimates are
 * compared with tables of expected values, loading and saving are tried with names that do not
 * exist and saving also with a real sound, and the encoders are checked by decoding what they
 * wrote. Failure shows as a false, empty or unchanged result, so missing, null and empty inputs
 * are tried as well. The tests share no state and open no window.
 */
#include <gtest/gtest.h>

#include "ui/base/ResourceHelpers.h"
#include "ui/base/TextMetrics.h"

#include <QColor>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include <vector>

TEST(Helpers, CapFontSize)
{
    // The result stops at 26, and halves go to the even neighbour: 12.5 gives 12 while 13.5 gives
    // 14. Rounding halves up would break the 12.5 row alone.
    const std::vector<std::pair<double, int>> rows{{26.0, 26}, {40.5, 26}, {25.9, 26}, {25.5, 26},
                                                   {12.5, 12}, {13.5, 14}, {0.0, 0},   {11.49, 11}};
    for (const auto &[v, r] : rows)
        EXPECT_EQ(CapFontSize(v), r) << v;
}

TEST(Helpers, EstimateTextWidth)
{
    // The estimate sums a factor per character, multiplies by the size and, for bold, by 1.08,
    // then rounds to a whole pixel. The factors seen here are 0.39 for narrow characters, 0.44 for
    // small ASCII letters and 0.65 for capitals.
    struct Row {
        QString text;
        bool bold;
        float size;
        int width;
    };
    const std::vector<Row> rows{
        {"ili", false, 10, 12},     // 3 x 0.39 x 10 = 11.7
        {"AB", true, 10, 14},       // 1.3 x 10 x 1.08 = 14.04
        {"", true, 30, 0},
        {"ab", false, 10, 9},       // 0.88 x 10 = 8.8
        {"ı", false, 100, 39},      // dotless i is narrow
        {"İ", false, 100, 65},      // dotted capital I is not
        {"ş", false, 100, 65},      // Turkish small letters are not ASCII small letters
        {"{}()[]!1", false, 10, 31}, // 8 x 0.39 x 10 = 31.2
        {"a", false, 12.5f, 6},     // 0.44 x 12.5 = 5.5 -> 6 (binary 5.5000000000000004)
    };
    for (const Row &r : rows)
        EXPECT_EQ(EstimateTextWidth(r.text, r.bold, r.size), r.width) << r.text.toStdString();
}

TEST(Helpers, MissingResourcesNeverRaise)
{
    // Filled beforehand, so that a failed load that cleared or replaced the picture would show.
    QImage image(3, 3, QImage::Format_ARGB32);
    image.fill(Qt::red);
    EXPECT_FALSE(LoadResourceIntoImage(QStringLiteral("no_such_picture_anywhere"), image));
    EXPECT_EQ(image.pixel(1, 1), QColor(Qt::red).rgba()); // unchanged
    EXPECT_FALSE(LoadResourceIntoImage(QString(), image));
    EXPECT_EQ(LoadStyleBookFromResource(QStringLiteral("no_such_style")), QString());
}

// A resource written to a file holds the resource's bytes; a missing resource or a file that
// cannot be written gives false and leaves no file.
TEST(Helpers, SaveResourceToFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString yol = dir.filePath(QStringLiteral("start.wav"));
    ASSERT_TRUE(SaveResourceToFile(QStringLiteral("sirases.wav"), yol));
    QFile kaynak(ResourcePath(QStringLiteral("sirases.wav")));
    QFile yazilan(yol);
    ASSERT_TRUE(kaynak.open(QIODevice::ReadOnly));
    ASSERT_TRUE(yazilan.open(QIODevice::ReadOnly));
    EXPECT_GT(kaynak.size(), 0);
    EXPECT_EQ(yazilan.readAll(), kaynak.readAll());
    const QString yok = dir.filePath(QStringLiteral("yok.wav"));
    EXPECT_FALSE(SaveResourceToFile(QStringLiteral("no_such_sound_anywhere"), yok));
    EXPECT_FALSE(QFile::exists(yok));
    EXPECT_FALSE(SaveResourceToFile(QStringLiteral("sirases.wav"), dir.filePath(QStringLiteral("no/such/folder/a.wav"))));
    EXPECT_FALSE(SaveResourceToFile(QStringLiteral("sirases.wav"), QString()));
}

TEST(Helpers, MakeCornerColourTransparent)
{
    // The flag picks the corner whose colour is cleared: true the top-left, false the
    // bottom-right. Other pixels of that colour go too, as (2, 2) shows.
    QImage img(4, 3, QImage::Format_ARGB32);
    img.fill(QColor(10, 20, 30));
    img.setPixel(1, 1, qRgb(200, 0, 0));
    img.setPixel(3, 2, qRgb(0, 0, 255)); // bottom-right
    QImage a = img;
    MakeCornerColourTransparent(a, true);
    EXPECT_EQ(a.pixel(0, 0), 0u);
    EXPECT_EQ(a.pixel(2, 2), 0u);
    EXPECT_EQ(a.pixel(1, 1), qRgb(200, 0, 0));
    EXPECT_EQ(a.pixel(3, 2), qRgb(0, 0, 255));
    QImage b = img;
    MakeCornerColourTransparent(b, false);
    EXPECT_EQ(b.pixel(3, 2), 0u);
    EXPECT_EQ(b.pixel(0, 0), qRgb(10, 20, 30));
    QImage empty;
    MakeCornerColourTransparent(empty, true);
    EXPECT_TRUE(empty.isNull());
}

TEST(Helpers, BitmapToJpegStream)
{
    QImage img(16, 8, QImage::Format_ARGB32);
    img.fill(QColor(0, 128, 255, 128));
    TStreamPtr s = BitmapToJpegStream(img, 80);
    ASSERT_TRUE(s);
    ASSERT_GT(s->size(), 4u);
    // The stream comes back at its start, so a caller can read it without rewinding.
    EXPECT_EQ(s->position(), 0u);
    EXPECT_EQ(s->data()[0], 0xFF); // JPEG start-of-image marker
    EXPECT_EQ(s->data()[1], 0xD8);
    QImage back;
    ASSERT_TRUE(back.loadFromData(s->toByteArray(), "JPEG"));
    // Size alone is compared, since JPEG is lossy and drops the alpha.
    EXPECT_EQ(back.size(), QSize(16, 8));
    EXPECT_EQ(BitmapToJpegStream(QImage(), 80)->size(), 0u);
    EXPECT_GT(BitmapToJpegStream(img, 500)->size(), 0u); // quality clamped
}

TEST(Helpers, ImageToPng)
{
    EXPECT_TRUE(ImageToPng(QImage()).isEmpty());
    QImage img(5, 4, QImage::Format_ARGB32);
    img.fill(Qt::green);
    const QByteArray png = ImageToPng(img);
    // The PNG signature alone takes 8 bytes, so a real picture must be longer.
    ASSERT_GT(png.size(), 8);
    EXPECT_TRUE(png.startsWith("\x89PNG"));
    QImage back;
    ASSERT_TRUE(back.loadFromData(png, "PNG"));
    EXPECT_EQ(back.size(), QSize(5, 4));
}
