// The media module loaded on first use: before it is asked for, the process has mapped neither
// the module nor the platform's media library; once asked, both are there and the module makes a
// sound from a wave file and a platform camera that answers its queries (a machine without
// camera or sound device included).

#include "ui/plus/OrtamEklentisi.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray haritalar()
{
    QFile f(QStringLiteral("/proc/self/maps"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(OrtamEklentisi, LoadedOnlyWhenAskedAndOffersSoundAndCamera)
{
    if (!OrtamEklentisiYuklendi()) {
        const QByteArray once = haritalar();
        EXPECT_FALSE(once.contains("libQt6Multimedia")) << "the client's libraries link no media library";
        EXPECT_FALSE(once.contains("libdedo_ortam"));
    }
    IOrtamEklentisi *e = OrtamEklentisi();
    ASSERT_TRUE(e) << "libdedo_ortam.so is built into the plugins folder";
    EXPECT_TRUE(OrtamEklentisiYuklendi());
    EXPECT_EQ(OrtamEklentisi(), e) << "loaded once";
    const QByteArray sonra = haritalar();
    EXPECT_TRUE(sonra.contains("libdedo_ortam"));
    EXPECT_TRUE(sonra.contains("libQt6Multimedia"));

    // The turn sound: plays and stops whether or not a sound device is there.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString yol = dir.filePath(QStringLiteral("sira.wav"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(":/data/sirases.wav"), yol));
    std::unique_ptr<IOrtamSesi> ses = e->SesOlustur(yol);
    ASSERT_TRUE(ses);
    ses->Cal();
    ses->Durdur();

    // The camera: its answers agree with each other; without a device it does not start.
    std::unique_ptr<IOrtamKamerasi> kamera = e->KameraOlustur();
    ASSERT_TRUE(kamera);
    const int adet = kamera->KameraAdet();
    EXPECT_GE(adet, 0);
    EXPECT_EQ(kamera->KameraVarmi(), adet > 0);
    EXPECT_FALSE(kamera->Calisiyor());
    if (adet == 0) {
        int kareler = 0;
        EXPECT_FALSE(kamera->Baslat(0, [&](std::shared_ptr<const IOrtamKaresi>) { ++kareler; }, [](const QString &) {}));
        EXPECT_FALSE(kamera->Calisiyor());
        EXPECT_EQ(kareler, 0);
    }
    kamera->Durdur();
    EXPECT_FALSE(kamera->Calisiyor());
}

} // namespace
