// The remote settings file from a hostile web site: what one file can raise is bounded.

#include "tests/support/LoopbackHttpServer.h"

#include "common/IniFile.h"
#include "common/ServiceConfig.h"
#include "shell/frOyunAltYapi.h"
#include "shell/WebdenAyar.h"
#include "shell/WebdenAyarIndirici.h"
#include "ui/dialogs/DmMyDialog.h"
#include "ui/dialogs/frMyShowMsgDialog.h"
#include "ui/dialogs/MyDialogFrame.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TWebdenAyarBaglami masaustuExe() { return TWebdenAyarBaglami{xx101, xxWindows, TExeSGercek, QStringLiteral("1.0")}; }

// Each round works on a fresh copy of the pattern, because replace() edits in place, and fills
// every %N in it with the index. A DU pattern with adet 200 thus gives xxOyun0 to xxOyun199, each
// line ending in CRLF.
QByteArray satirlar(const char *bicim, int adet)
{
    QByteArray b;
    for (int i = 0; i < adet; ++i)
        b += QByteArray(bicim).replace("%N", QByteArray::number(i)) + "\r\n";
    return b;
}

TEST(UzakAyarSinirlari, OneFileRaisesOneMessageAndBoundedLists)
{
    QByteArray dosya = satirlar("BVY xxHepsi xxTumOyunlar 1 mesaj%N", 6000);
    dosya += satirlar("DU xxHepsi xxOyun%N https://a.example/%N Oyun", 200);
    dosya += satirlar("USREK xxHepsi xxTumOyunlar %N https://r.example/%N Reklam", 200);
    // The parser is called directly here, so this keeps the input to a size within the
    // downloader's own body limit.
    ASSERT_LT(dosya.size(), TWebdenAyarIndirici::kEnBuyukGovde);
    const TWebdenAyarSonucu r = ParseRemoteSettingsBytes(dosya, masaustuExe());
    ASSERT_TRUE(r.tamam);
    // The message that would stay on screen: the file's last one.
    EXPECT_EQ(r.mesajlar, QStringList{QStringLiteral("mesaj5999")});
    ASSERT_EQ(r.DigerUygulamalar.size(), kEnFazlaDigerUygulama);
    // Unlike the messages, where the last one wins, the lists keep the file's first entries: index
    // 0 must survive and the surplus is dropped from the end.
    EXPECT_EQ(r.DigerUygulamalar.first().Adi, QStringLiteral("xxOyun0"));
    ASSERT_EQ(r.ustReklamlar.size(), kEnFazlaUstReklam);
    EXPECT_EQ(r.ustReklamlar.first().slot, 0);
}

class UzakAyarKabukTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        SetUserDocumentsFolder(dir.path());
        // The entries are static state shared by the whole test process, so they are cleared on
        // both sides of each test.
        ServiceConfig::clearSettingsEntries();
    }
    void TearDown() override
    {
        ServiceConfig::clearSettingsEntries();
        // Runs before the member dir is destroyed, so the documents folder never points at a
        // deleted directory.
        SetUserDocumentsFolder(QString());
    }
    QTemporaryDir dir;
};

TEST_F(UzakAyarKabukTest, AFileOfManyMessagesOpensOneDialog)
{
    LoopbackHttpServer sunucu;
    ASSERT_TRUE(sunucu.baslat());
    sunucu.setGovde(QString::fromLatin1(kRemoteSettingsPath), satirlar("BVY xxHepsi xxTumOyunlar 1 mesaj%N", 300));
    // Set before the shell is constructed, so its settings request goes to the loopback server.
    ServiceConfig::setSettingsEntry(QLatin1String(kRemoteSettingsUrlKey),
                                    sunucu.adres(QString::fromLatin1(kRemoteSettingsPath)));
    TKabukSecenekleri sec;
    sec.saat = [] { return QDateTime(QDate(2024, 5, 1), QTime(10, 0)); };
    sec.parolaKasasi = std::make_shared<TDosyaAnahtarliParolaKasasi>(dir.filePath(QStringLiteral("k.key")));
    QWidget form;
    auto *kabuk = new TfrOyunAltYapi(&form, xx101, xxMac, wtHDPI, TExeSDegil, {}, sec);
    // Counted in the same turn as the settings were applied: replaced dialogs would still exist.
    qsizetype diyaloglar = -1;
    // Connecting after construction works only because the settings are applied on a later event
    // loop turn. A count still at -1 would mean this handler never ran.
    QObject::connect(kabuk, &TfrOyunAltYapi::webdenAyarUygulandi, kabuk, [&] {
        const auto liste = form.findChildren<TfrMyShowMsgDialog *>();
        diyaloglar = liste.size();
    });
    QSignalSpy uygulandi(kabuk, &TfrOyunAltYapi::webdenAyarUygulandi);
    ASSERT_TRUE(uygulandi.wait(15000));
    EXPECT_TRUE(uygulandi.last().at(0).toBool());
    EXPECT_EQ(diyaloglar, 1);
    TMyDialogFrame *ust = kabuk->MyDialog()->GetFrame(2, false);
    ASSERT_NE(ust, nullptr);
    // Deleted while the locals its handler captured by reference still exist; otherwise form, as
    // its parent, would delete it after them.
    delete kabuk;
}

} // namespace
