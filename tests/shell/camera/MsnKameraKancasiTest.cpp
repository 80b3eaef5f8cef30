// The messenger's camera as the shell gives it to the chat windows, on a synthetic camera that
// never delivers by itself and a fake clock: a chat's two views in the places of its strip, the
// link's start and end, the packets it writes for the messenger connection (the frame to the
// watchers and the camera's presence, written out by hand here), the acknowledgement reopening
// the gate, received frames within their limits, the drop, and the chat window going.

#include "camera/KameraYonetici.h"
#include "camera/KareKaynagi.h"
#include "camera/frKameraGosterici.h"
#include "camera/frKarsiKameraGosterici.h"
#include "shell/MsnKameraKancasi.h"
#include "tools/local_service/CameraRelay.h"
#include "ui/base/Clock.h"
#include "ui/controls/MyButtonRect.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <map>

namespace {

QByteArray nick(const char *n) { return QByteArray(1, char(qstrlen(n))) + QByteArray(n); }
QByteArray i32(int32_t v)
{
    QByteArray b;
    for (int i = 0; i < 4; ++i)
        b.append(char((uint32_t(v) >> (8 * i)) & 0xFF));
    return b;
}

class MsnKameraKancasiTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TSentetikAyar sa;
        sa.ilkKareGecikmeMs = 600000; // the test hands the pictures in
        TMsnKameraKancasiAyar a;
        a.saat = &saat;
        a.oku = [this](const QString &b, const QString &k, int d) {
            auto it = ayar.find(b + '/' + k);
            return it == ayar.end() ? d : it->second;
        };
        a.yaz = [this](const QString &b, const QString &k, int v) { ayar[b + '/' + k] = v; };
        a.tekilNumara = [this] { return ++no; };
        kanca = std::make_unique<TMsnKameraKancasi>(std::move(a), std::make_unique<TSentetikKareKaynagi>(sa));
        kanca->GonderProcKur([this](const QByteArray &p) { giden << p; });
        onun.resize(160, 120);
        benim.resize(160, 120);
        kanca->GostericileriKur(
            QStringLiteral("AYSE"), &onun, &benim, [this] { ++kesildi; }, [this](int a) { acKapa << a; });
    }
    void kare(int n)
    {
        saat.advance(200); // past the least spacing of two frames
        kanca->Yonetici()->DistributeCameraFrame(TSentetikKareKaynagi::TestResmi(n, QSize(160, 120)));
    }
    void linkKur()
    {
        kanca->iletisimdekilereEkle(QStringLiteral("AYSE"));
        kanca->LinkBasladi(QStringLiteral("AYSE"));
    }

    ui::FakeClock saat;
    std::map<QString, int> ayar;
    int no = 0;
    QWidget onun, benim;
    std::unique_ptr<TMsnKameraKancasi> kanca;
    QList<QByteArray> giden;
    int kesildi = 0;
    QList<int> acKapa;
};

} // namespace

TEST_F(MsnKameraKancasiTest, TheViewsFillTheStripsPlacesAndTheLinkOpensAndClosesThePreview)
{
    TfrKarsiKameraGosterici *k = kanca->KarsiKamera(QStringLiteral("AYSE"));
    TfrKameraGosterici *b = kanca->BenimKamera(QStringLiteral("AYSE"));
    ASSERT_TRUE(k);
    ASSERT_TRUE(b);
    EXPECT_EQ(k->parentWidget(), &onun);
    EXPECT_EQ(b->parentWidget(), &benim);
    EXPECT_EQ(k->objectName(), QStringLiteral("frKarsiKamera1"));
    EXPECT_EQ(b->objectName(), QStringLiteral("frKameraGosterici2"));
    EXPECT_FALSE(b->AcikMi());

    linkKur();
    EXPECT_TRUE(kanca->iletisimdeMiyim(QStringLiteral("AYSE")));
    EXPECT_TRUE(kanca->Yonetici()->GetiletisimdeMiyim(iTizleyenler, QStringLiteral("AYSE")));
    EXPECT_TRUE(kanca->Yonetici()->GetiletisimdeMiyim(iTizlediklerim, QStringLiteral("AYSE")));
    EXPECT_TRUE(b->AcikMi());
    EXPECT_TRUE(kanca->Yonetici()->KameraAcik());
    // A chat's remote view shows only its cut button: neither filter nor complaint.
    EXPECT_TRUE(k->Bfiltre->isHidden());
    EXPECT_TRUE(k->BSikayet->isHidden());
    EXPECT_FALSE(k->BiletisimiKapat->isHidden());

    // The views' buttons reach the chat: the cut from either, the own camera on and off.
    k->BiletisimiKapatClick();
    b->BiletisimiKapatClick();
    EXPECT_EQ(kesildi, 2);
    EXPECT_FALSE(b->AcikMi());
    b->BAcKapatClick();
    b->BAcKapatClick();
    b->BAcKapatClick();
    EXPECT_EQ(acKapa, (QList<int>{1, 0, 1}));

    kanca->iletisimdekilerdenCikart(QStringLiteral("AYSE"));
    kanca->LinkBitti(QStringLiteral("AYSE"));
    EXPECT_FALSE(kanca->iletisimdeMiyim(QStringLiteral("AYSE")));
    EXPECT_FALSE(b->AcikMi());
    EXPECT_FALSE(kanca->Yonetici()->KameraAcik());
    EXPECT_EQ(kanca->Yonetici()->GostericiAdet(), 0);
    EXPECT_EQ(acKapa, (QList<int>{1, 0, 1})); // closed without its callback
}

TEST_F(MsnKameraKancasiTest, FramesLeaveAsPacket84OneAfterEachAcknowledgement)
{
    linkKur();
    kare(1);
    // The frame: 84, one watcher, his nick, the JPEG's length and the JPEG; then the camera's
    // presence (78, 1) as the first picture came.
    ASSERT_EQ(giden.size(), 2);
    EXPECT_EQ(giden[1], QByteArray("\x4E\x01", 2));
    const QByteArray &p = giden[0];
    ASSERT_GT(p.size(), 11);
    EXPECT_EQ(p.left(7), QByteArray(1, char(84)) + QByteArray(1, 1) + nick("AYSE"));
    const QByteArray jpg = p.mid(11);
    EXPECT_EQ(p.mid(7, 4), i32(jpg.size()));
    EXPECT_EQ(QImage::fromData(jpg, "JPG").size(), QSize(160, 120));

    // No acknowledgement yet: the next pictures go to the preview only.
    kare(2);
    kare(3);
    EXPECT_EQ(giden.size(), 2);
    kanca->KareAlindi();
    kare(4);
    EXPECT_EQ(giden.size(), 3);
    EXPECT_EQ(uint8_t(giden.last()[0]), 84);

    // The drop empties both lists and takes the previews off: nothing leaves any more.
    kanca->KareAlindi();
    kanca->BaglantiKoptu();
    EXPECT_FALSE(kanca->iletisimdeMiyim(QStringLiteral("AYSE")));
    EXPECT_EQ(kanca->Yonetici()->GostericiAdet(), 0);
    kare(5);
    EXPECT_EQ(giden.size(), 3);
}

TEST_F(MsnKameraKancasiTest, ReceivedFramesShowInTheRemoteViewWithinTheirLimits)
{
    TfrKarsiKameraGosterici *k = kanca->KarsiKamera(QStringLiteral("AYSE"));
    const QByteArray jpg = localsvc::CameraRelay::generatedFrame(4);
    const struct
    {
        const char *ad;
        QString nick;
        QByteArray veri;
        bool gosterildi;
    } vakalar[] = {
        {"a nick without views", QStringLiteral("EMRE"), jpg, false},
        {"empty", QStringLiteral("AYSE"), QByteArray(), false},
        {"over the frame limit", QStringLiteral("AYSE"), QByteArray(200000, '\xFF'), false},
        {"not a JPEG", QStringLiteral("AYSE"), QByteArray("not a jpeg!!"), false},
        {"his frame", QStringLiteral("AYSE"), jpg, true},
    };
    for (const auto &v : vakalar)
        EXPECT_EQ(kanca->KareGoster(v.nick, v.veri), v.gosterildi) << v.ad;
    EXPECT_TRUE(k->ResimCizildi());
    const QImage resim = k->BirKareBmpVer();
    kanca->KarsiZeminRengineGec(QStringLiteral("AYSE"));
    EXPECT_NE(k->BirKareBmpVer(), resim);
}

TEST_F(MsnKameraKancasiTest, TheChatGoingFreesItsViews)
{
    linkKur();
    QPointer<TfrKarsiKameraGosterici> k(kanca->KarsiKamera(QStringLiteral("AYSE")));
    QPointer<TfrKameraGosterici> b(kanca->BenimKamera(QStringLiteral("AYSE")));
    kanca->iletisimdekilerdenCikart(QStringLiteral("AYSE"));
    kanca->GostericileriBirak(QStringLiteral("AYSE"));
    EXPECT_TRUE(k.isNull());
    EXPECT_TRUE(b.isNull());
    EXPECT_FALSE(kanca->Yonetici()->KameraAcik());
    EXPECT_FALSE(kanca->KareGoster(QStringLiteral("AYSE"), localsvc::CameraRelay::generatedFrame(1)));
    // A chat opened again gets new views.
    kanca->GostericileriKur(QStringLiteral("AYSE"), &onun, &benim, nullptr, nullptr);
    EXPECT_TRUE(kanca->KareGoster(QStringLiteral("AYSE"), localsvc::CameraRelay::generatedFrame(1)));
}
