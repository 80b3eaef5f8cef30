// The camera manager: lists, the send gate, the throttle, the three-second check, the registry
// and the sample path with the synthetic source.

#include "camera/KameraYonetici.h"
#include "tests/camera/manager/KameraTestOrtami.h"
#include "tests/support/KayitliKameraSahibi.h"
#include "tests/support/UyariSayaci.h"

#include <QBuffer>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Gonderim = TKayitliKameraSahibi::Gonderim;

class KameraYoneticiTest : public ::testing::Test
{
protected:
    void SetUp() override { olustur(); }

    void olustur(int adet = 1, bool mobil = false)
    {
        yonetici.reset();
        auto k = std::make_unique<TElleKaynak>(adet);
        kaynak = k.get();
        TKameraYoneticiAyar a;
        a.mobilMi = mobil;
        a.sahip = &sahip;
        yonetici = std::make_unique<TKameraYonetici>(std::move(a), std::move(k), saat);
    }

    ui::FakeClock saat;
    // The manager's owner (made before the manager, gone after it).
    TKayitliKameraSahibi sahip;
    std::vector<bool> &varmis = sahip.varmis;
    std::vector<Gonderim> &gonderimler = sahip.gonderimler;
    std::vector<int> &yonler = sahip.yonler;
    TElleKaynak *kaynak = nullptr;
    std::unique_ptr<TKameraYonetici> yonetici;
};

TEST_F(KameraYoneticiTest, ListRulesMatchExactlyAndCountBothCaseInsensitively)
{
    auto &y = *yonetici;
    y.iletisimdekilereEkle(iTizleyenler, QStringLiteral("Ali"));
    y.iletisimdekilereEkle(iTizleyenler, QStringLiteral("ali"));
    y.iletisimdekilereEkle(iTizleyenler, QStringLiteral("Ali")); // no duplicate
    y.iletisimdekilereEkle(iTizlediklerim, QStringLiteral("ALI"));
    y.iletisimdekilereEkle(iTikiside, QStringLiteral("Veli"));
    EXPECT_EQ(y.GetiletisimdekilerinSayisi(iTizleyenler), 3);
    EXPECT_EQ(y.GetiletisimdekilerinSayisi(iTizlediklerim), 2);
    EXPECT_EQ(y.GetiletisimdekilerinSayisi(iTikiside), 3); // Ali, ali, Veli: ALI counts as Ali
    EXPECT_TRUE(y.GetiletisimdeMiyim(iTizleyenler, QString()));
    EXPECT_FALSE(y.GetiletisimdeMiyim(iTizlediklerim, QString()));
    EXPECT_FALSE(y.GetiletisimdeMiyim(iTizlediklerim, QStringLiteral("Ali")));
    EXPECT_TRUE(y.GetiletisimdeMiyim(iTikiside, QStringLiteral("ALI")));
    EXPECT_FALSE(y.iletisimdekilerdenCikart(iTizleyenler, QStringLiteral("ALI")));
    EXPECT_TRUE(y.iletisimdekilerdenCikart(iTikiside, QStringLiteral("Veli")));
    EXPECT_TRUE(y.IzledigimveyaIzleyenVarMi());
    y.Cleariletisimdekiler(iTikiside);
    EXPECT_FALSE(y.IzledigimveyaIzleyenVarMi());
    EXPECT_EQ(y.GetiletisimdekilerinSayisi(iTikiside), 0);
}

TEST_F(KameraYoneticiTest, GateOpensOnFirstWatcherLastRemovalClearAndAcknowledgement)
{
    auto &y = *yonetici;
    EXPECT_FALSE(y.GetGonderebilirsin()); // closed after creation
    y.iletisimdekilereEkle(iTizleyenler, QStringLiteral("a"));
    EXPECT_TRUE(y.GetGonderebilirsin());
    y.SetGonderebilirsin(false);
    y.iletisimdekilereEkle(iTizleyenler, QStringLiteral("b"));
    EXPECT_FALSE(y.GetGonderebilirsin()); // only the first watcher opens it
    y.iletisimdekilerdenCikart(iTizleyenler, QStringLiteral("a"));
    EXPECT_FALSE(y.GetGonderebilirsin());
    y.iletisimdekilerdenCikart(iTizleyenler, QStringLiteral("b"));
    EXPECT_TRUE(y.GetGonderebilirsin());
    y.SetGonderebilirsin(false);
    y.Cleariletisimdekiler(iTizleyenler); // empty list: nothing to clear, gate stays
    EXPECT_FALSE(y.GetGonderebilirsin());
    y.iletisimdekilereEkle(iTizleyenler, QStringLiteral("c"));
    y.SetGonderebilirsin(false);
    y.Cleariletisimdekiler(iTizleyenler);
    EXPECT_TRUE(y.GetGonderebilirsin());
}

// One row: gate state before the frame, milliseconds since the last send step, sent or not.
struct GateRow
{
    bool acik;
    qint64 gecen;
    bool gider;
};

TEST_F(KameraYoneticiTest, SendStepFollowsTheGateTable)
{
    const GateRow tablo[] = {
        {true, 151, true},    {true, 150, false},    {true, 10, false},   {false, 151, false},
        {false, 10000, false}, {false, 10001, true}, {true, 10001, true},
    };
    for (const GateRow &r : tablo) {
        olustur();
        gonderimler.clear();
        TKayitGosterici g;
        yonetici->iletisimdekilereEkle(iTizleyenler, QStringLiteral("izleyen"));
        yonetici->GostericiEkle(&g);
        yonetici->SetGonderebilirsin(r.acik);
        saat.setNow(saat.nowMs() + r.gecen);
        yonetici->DistributeCameraFrame(duzResim(Qt::red));
        EXPECT_EQ(gonderimler.size(), r.gider ? 1u : 0u) << "open " << r.acik << " after " << r.gecen;
        if (r.gider) {
            EXPECT_FALSE(yonetici->GetGonderebilirsin()); // closed by the send
            EXPECT_EQ(gonderimler[0].nickler, QStringList{QStringLiteral("izleyen")});
            EXPECT_EQ(KameraKaresiniCoz(TMemoryStream(gonderimler[0].jpg)).size(), QSize(160, 120));
        }
        yonetici->GostericiCikart(&g);
    }
}

TEST(KameraYoneticiSahipsiz, WithoutAnOwnerTheSendStepRunsAndSaysSo)
{
    // A manager of previews only: it says so when it is made, and a frame for a watcher goes
    // through the send step (counted, the gate closed) with nobody to take it.
    ui::FakeClock saat;
    const TUyariSayaci kayit({QStringLiteral("a camera manager without an owner")});
    TKameraYonetici y(TKameraYoneticiAyar{}, std::make_unique<TElleKaynak>(1), saat);
    EXPECT_EQ(kayit.satir(), 1u);
    TKayitGosterici g;
    y.iletisimdekilereEkle(iTizleyenler, QStringLiteral("izleyen"));
    y.GostericiEkle(&g);
    y.SetGonderebilirsin(true);
    saat.advance(151);
    y.DistributeCameraFrame(duzResim(Qt::red));
    EXPECT_EQ(y.GonderilenKare(), 1);
    EXPECT_FALSE(y.GetGonderebilirsin());
    y.GostericiCikart(&g);
}

TEST_F(KameraYoneticiTest, GateHoldsFramesUntilAcknowledgedOrTenSeconds)
{
    TKayitGosterici g;
    yonetici->GostericiEkle(&g);
    yonetici->iletisimdekilereEkle(iTizleyenler, QStringLiteral("x"));
    for (int i = 0; i < 5; ++i) {
        saat.advance(200);
        yonetici->DistributeCameraFrame(duzResim(Qt::blue));
    }
    EXPECT_EQ(gonderimler.size(), 1u); // the first went, the rest wait for the acknowledgement
    yonetici->SetGonderebilirsin(true);
    saat.advance(200);
    yonetici->DistributeCameraFrame(duzResim(Qt::blue));
    EXPECT_EQ(gonderimler.size(), 2u);
    // No acknowledgement: about one frame per ten seconds.
    for (int i = 0; i < 100; ++i) {
        saat.advance(200);
        yonetici->DistributeCameraFrame(duzResim(Qt::blue));
    }
    EXPECT_EQ(gonderimler.size(), 3u);
    // Nobody watches: no JPEG, nothing sent.
    yonetici->Cleariletisimdekiler(iTikiside);
    const int jpgOnce = g.jpg;
    saat.advance(20000);
    yonetici->DistributeCameraFrame(duzResim(Qt::blue));
    EXPECT_EQ(g.jpg, jpgOnce);
    EXPECT_EQ(gonderimler.size(), 3u);
    yonetici->GostericiCikart(&g);
}

TEST_F(KameraYoneticiTest, NoFrameWithinThreeSecondsReportsFalseAndALateFrameTrue)
{
    TKayitGosterici g;
    yonetici->GostericiEkle(&g);
    EXPECT_EQ(kaynak->baslatma, 1);
    saat.advance(2999);
    EXPECT_TRUE(varmis.empty());
    saat.advance(1);
    EXPECT_EQ(varmis, std::vector<bool>{false});
    EXPECT_EQ(g.durumlar, std::vector<bool>{false});
    saat.advance(500);
    yonetici->DistributeCameraFrame(duzResim(Qt::green));
    EXPECT_EQ(varmis, (std::vector<bool>{false, true}));
    yonetici->DistributeCameraFrame(duzResim(Qt::green));
    EXPECT_EQ(varmis.size(), 2u); // once per start
    // A failure while running (unplugged) reports false again.
    kaynak->Hata();
    QTRY_COMPARE(varmis.size(), 3u);
    EXPECT_FALSE(varmis.back());
    yonetici->GostericiCikart(&g);
    EXPECT_EQ(kaynak->durdurma, 1);
}

TEST_F(KameraYoneticiTest, RegistryRunsTheCameraWhileAPreviewIsRegistered)
{
    TKayitGosterici a, b;
    yonetici->GostericiEkle(&a);
    yonetici->GostericiEkle(&b);
    EXPECT_EQ(kaynak->baslatma, 1);
    yonetici->DistributeCameraFrame(duzResim(Qt::yellow));
    EXPECT_EQ(a.kopya, 1);
    EXPECT_EQ(b.kopya, 1);
    EXPECT_TRUE(a.bmpSet);
    yonetici->iletisimdekilereEkle(iTizleyenler, QStringLiteral("w"));
    saat.advance(200);
    yonetici->DistributeCameraFrame(duzResim(Qt::yellow));
    EXPECT_EQ(a.jpg, 1); // the frame comes from the first preview
    EXPECT_EQ(b.jpg, 0);
    yonetici->GostericiCikart(&a);
    EXPECT_FALSE(a.bmpSet);
    EXPECT_TRUE(yonetici->KameraAcik());
    yonetici->GostericilerClear();
    EXPECT_FALSE(yonetici->KameraAcik());
    EXPECT_EQ(kaynak->durdurma, 1);
    yonetici->DistributeCameraFrame(duzResim(Qt::yellow));
    EXPECT_EQ(b.kopya, 2); // nothing reaches a preview after the camera stopped
}

TEST_F(KameraYoneticiTest, ThrottleAcceptsOneSamplePerRateAndDropsStaleOnes)
{
    TKayitGosterici g;
    yonetici->GostericiEkle(&g);
    kaynak->Ver(duzResim(Qt::red, QSize(640, 480))); // at the start: too early
    EXPECT_EQ(yonetici->KabulEdilenOrnek(), 0);
    saat.advance(120);
    kaynak->Ver(duzResim(Qt::red, QSize(640, 480)));
    EXPECT_EQ(yonetici->KabulEdilenOrnek(), 1);
    QTRY_COMPARE(g.kopya, 1);
    EXPECT_EQ(g.son.size(), QSize(160, 120)); // scaled on the worker
    saat.advance(119);
    kaynak->Ver(duzResim(Qt::red));
    EXPECT_EQ(yonetici->KabulEdilenOrnek(), 1);
    saat.advance(1);
    kaynak->Ver(duzResim(Qt::red));
    EXPECT_EQ(yonetici->KabulEdilenOrnek(), 2);
    // Stopped before the sample reached the main thread: it is dropped.
    yonetici->GostericiCikart(&g);
    QTRY_VERIFY(!yonetici->OrnekIsleniyor());
    EXPECT_EQ(g.kopya, 1);
}

TEST_F(KameraYoneticiTest, FrontBackSwitchWritesTheDirection)
{
    olustur(2, true);
    EXPECT_FALSE(yonetici->GetYonYok());
    TKayitGosterici g;
    yonetici->GostericiEkle(&g);
    EXPECT_EQ(kaynak->sonYon, TKameraYonu::On);
    yonetici->KameraDegis(&g);
    EXPECT_EQ(yonler, std::vector<int>{0});
    EXPECT_EQ(kaynak->sonYon, TKameraYonu::Arka);
    TKayitGosterici kayitsiz;
    yonetici->KameraDegis(&kayitsiz); // only a registered preview switches
    EXPECT_EQ(yonler.size(), 1u);
    yonetici->GostericiCikart(&g);
    olustur(1, false);
    EXPECT_TRUE(yonetici->GetYonYok());
}

// Received frames: the decoder every remote view uses, a table of bad input. (Whether the sender
// is watched is the receiving link's check: the conversation's camera link and the table's tile.)
TEST_F(KameraYoneticiTest, ReceivedFramesThatAreBadAreDropped)
{
    const QByteArray iyi = KareJpegKodla(duzResim(Qt::cyan), 160, 120, 51);
    struct Row
    {
        const char *ad;
        QByteArray bayt;
        bool cozulur;
    };
    QByteArray png;
    {
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        duzResim(Qt::red).save(&b, "PNG");
    }
    const Row tablo[] = {
        {"good", iyi, true},
        {"not a JPEG", png, false},
        {"garbage", QByteArray(500, 'x'), false},
        {"over the limit", QByteArray(kamera::kEnBuyukKareBayt + 1, '\xFF'), false},
        {"empty", QByteArray(), false},
    };
    for (const Row &r : tablo)
        EXPECT_EQ(!KameraKaresiniCoz(TMemoryStream(r.bayt)).isNull(), r.cozulur) << r.ad;
    // An acknowledgement without any frame: the gate opens, nothing is sent, nothing breaks.
    yonetici->SetGonderebilirsin(true);
    EXPECT_TRUE(gonderimler.empty());
}

TEST(KameraYoneticiSentetik, SyntheticSourceDeliversStampedFramesAndStops)
{
    TSentetikAyar a;
    a.fps = 60;
    auto k = std::make_unique<TSentetikKareKaynagi>(a);
    TSentetikKareKaynagi *kaynak = k.get();
    TKayitliKameraSahibi sahip;
    const std::vector<bool> &varmis = sahip.varmis;
    TKameraYoneticiAyar ayar;
    ayar.gosterimRate = 20;
    ayar.sahip = &sahip;
    TKameraYonetici y(std::move(ayar), std::move(k));
    TKayitGosterici g;
    y.GostericiEkle(&g);
    QTRY_VERIFY_WITH_TIMEOUT(g.kopya >= 3, 10000);
    EXPECT_EQ(varmis, std::vector<bool>{true});
    EXPECT_EQ(g.son.size(), QSize(160, 120));
    y.GostericiCikart(&g);
    EXPECT_FALSE(kaynak->Calisiyor());
    const int uretilen = kaynak->UretilenAdet();
    EXPECT_EQ(kaynak->UretilenAdet(), uretilen);
    // Two different sample numbers give two different pictures.
    EXPECT_NE(TSentetikKareKaynagi::TestResmi(1, QSize(320, 240)), TSentetikKareKaynagi::TestResmi(2, QSize(320, 240)));
}

TEST(KameraYoneticiSentetik, MachineWithoutCameraReportsFalse)
{
    TSentetikAyar a;
    a.kameraAdet = 0;
    ui::FakeClock saat;
    TKayitliKameraSahibi sahip;
    const std::vector<bool> &varmis = sahip.varmis;
    TKameraYoneticiAyar ayar;
    ayar.sahip = &sahip;
    TKameraYonetici y(std::move(ayar), std::make_unique<TSentetikKareKaynagi>(a), saat);
    EXPECT_FALSE(y.cihazdaKameraVarmi());
    TKayitGosterici g;
    y.GostericiEkle(&g);
    saat.advance(3000);
    EXPECT_EQ(varmis, std::vector<bool>{false});
    y.GostericiCikart(&g);
}

} // namespace
