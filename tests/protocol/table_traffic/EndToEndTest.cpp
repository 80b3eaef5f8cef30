// Two real sessions against the loopback fake table service: one opens a table, the other sits
// down at it, both see the seats and the scores change; lobby answers and a camera frame relayed
// from one user to the other.
#include "tests/support/TrafficHarness.h"

#include "tests/support/fake/FakeTableService.h"
#include "ui/base/ResourceHelpers.h"
#include "ui/base/AgResmi.h"
#include "protocol/TableOptions.h"
#include "protocol/session/handlers/CameraHandlers.h"
#include "protocol/session/requests/ExtendedRequests.h"
#include "protocol/session/requests/LobbyRequests.h"
#include "protocol/session/requests/TableRequests.h"

#include <gtest/gtest.h>

#include <QTest>

#include <algorithm>

using namespace tt;

namespace {

constexpr int kCap = 15000; // generous cap for waits on conditions

TOturumAyarlari ayarlar()
{
    TOturumAyarlari a;
    a.alinanIPyebaglanMs = 1;
    a.oyunBaglanmaMs = 3000;
    a.tasima.koparMs = 1;
    a.tasima.veriBeklemeMs = 20;
    a.saat = [] { return int64_t(1'000'000); };
    return a;
}

bool olayVar(const Kayit &k, int kod)
{
    for (const auto &o : k.olaylar)
        if (o.kod == kod)
            return true;
    return false;
}

const Olay *olay(const Kayit &k, int kod)
{
    for (const auto &o : k.olaylar)
        if (o.kod == kod)
            return &o;
    return nullptr;
}

} // namespace

TEST(TableTrafficEndToEnd, OpenSitScoresLobbyAndCameraOverTheFakeService)
{
    fake::FakeTableService servis({"ali", "veli"});
    ASSERT_TRUE(servis.listening());
    Kayit a(xx101, true, ayarlar());
    Kayit b(xx101, true, ayarlar());
    a.dmb->Nickim = "ali";
    b.dmb->Nickim = "veli";
    TOyunKisi k;
    k.Nick = "ali";
    b.liste->Ekle(k, false, 0, 0);
    k.Nick = "veli";
    a.liste->Ekle(k, false, 0, 0);

    // Both connect and answer the login challenge (event 5); ali first, so he is "ali".
    a.dmb->BuServerSecildiBaglan(servis.host(), servis.port());
    ASSERT_TRUE(QTest::qWaitFor([&] { return olayVar(a, 5); }, kCap));
    ASSERT_TRUE(servis.waitForConnection(0, kCap));
    b.dmb->BuServerSecildiBaglan(servis.host(), servis.port());
    ASSERT_TRUE(QTest::qWaitFor([&] { return olayVar(b, 5); }, kCap));

    // ali opens a table: he owns table 1 at seat 0, veli sees it listed.
    a.dmb->HMesajdaOlanDialogUcur = true;
    a.dmb->Gonder(BuildOpenTablePacket(xx101, DefaultTableOptions(xx101, true)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return olayVar(a, 57) && !b.masaAc.empty(); }, kCap));
    EXPECT_EQ(*olay(a, 57), E(57, {"1"}));
    EXPECT_EQ(a.dmb->BenimMasaNo, 1);
    EXPECT_EQ(a.dmb->MasaSahibimiyim, 1);
    EXPECT_EQ(a.dmb->MasadakiYerim, 0);
    EXPECT_FALSE(a.dmb->HMesajdaOlanDialogUcur);
    EXPECT_EQ(b.masaAc[0].masa, 1);
    EXPECT_EQ(b.masaAc[0].nick, "ali");
    EXPECT_TRUE(b.log.contains("SetMasadakiDurumu ali 1 1 1 0"));

    // veli sits at seat 0 (taken: refused), then at seat 2.
    MasayaOturmaPaketiGonder(*b.dmb, 1, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return olayVar(b, 56); }, kCap));
    EXPECT_EQ(*olay(b, 56), E(56, {GetUiText(444)}));
    EXPECT_EQ(b.dmb->BenimMasaNo, 0);
    MasayaOturmaPaketiGonder(*b.dmb, 1, 2);
    EXPECT_TRUE(b.dmb->HMesajdaOlanDialogUcur);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !b.oturdum.empty() && olayVar(a, 49); }, kCap));
    EXPECT_FALSE(b.dmb->HMesajdaOlanDialogUcur);
    EXPECT_TRUE(b.oturdum[0].disaridan);
    EXPECT_EQ(b.oturdum[0].masa, 1);
    EXPECT_EQ(b.oturdum[0].yer, 2);
    EXPECT_EQ(b.dmb->BenimMasaNo, 1);
    EXPECT_EQ(b.dmb->MasadakiYerim, 2);
    EXPECT_EQ(b.dmb->OyuncuMuyum, 1);
    EXPECT_EQ(*olay(a, 49), E(49, {"veli", "1", "2"}));
    EXPECT_TRUE(a.log.contains("SetMasadakiDurumu veli 1 1 0 2"));
    EXPECT_EQ(servis.seat(1, 0), "ali");
    EXPECT_EQ(servis.seat(1, 2), "veli");

    // ali starts: both get the table's new scores.
    OyunuBaslatGonder(*a.dmb);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !a.yeniPuanlar.empty() && !b.yeniPuanlar.empty(); }, kCap));
    for (const Kayit *x : {&a, &b}) {
        EXPECT_EQ(x->yeniPuanlar[0].masa, 1);
        EXPECT_EQ(x->yeniPuanlar[0].yp, (TYeniPuanlar{1500, 1510, 1520, 1530}));
        EXPECT_EQ(x->yeniPuanlar[0].kd, (TKazanmaDurumlari{1, 0, 0, 0}));
    }

    // Lobby answers.
    EnYuksekPuanlilariIsteGonder(*b.dmb);
    ArkadasListemiGonderDe(*b.dmb);
    DigerOdalariVerPaketiGonder(*b.dmb);
    ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return std::count_if(b.olaylar.begin(), b.olaylar.end(), [](const Olay &o) { return o.kod == 41; }) >= 2 &&
                       !b.listeler.empty() && olayVar(b, 28);
            },
            kCap));
    EXPECT_TRUE(std::find(b.olaylar.begin(), b.olaylar.end(), E(42, {"ali", "3000", "1"})) != b.olaylar.end());
    EXPECT_EQ(b.listeler[0].first, 0x33);
    ASSERT_EQ(b.listeler[0].second.size(), 1u);
    EXPECT_EQ(b.listeler[0].second[0].Kimden, "ali");
    EXPECT_TRUE(std::find(b.olaylar.begin(), b.olaylar.end(), E(28, {"Oda2", "0"})) != b.olaylar.end());

    // ali's camera: state and one frame to his watcher veli.
    KameraDurumDegistiGonder(*a.dmb, 1);
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(Qt::green);
    TStreamPtr jpg = BitmapToJpegStream(img, 70);
    BirKareGoruntuGonder(*a.dmb, {"veli"}, *jpg);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !b.resimler.empty() && olayVar(b, 33); }, kCap));
    EXPECT_EQ(*olay(b, 33), E(33, {"ali", "1"}));
    EXPECT_EQ(b.resimler[0].tur, 2);
    EXPECT_EQ(b.resimler[0].nick, "ali");
    EXPECT_EQ(b.resimler[0].stream->bytes(), jpg->bytes());
    EXPECT_EQ(AgResminiCoz(*b.resimler[0].stream).size(), QSize(8, 8));

    // veli leaves: his own fields clear, ali sees the leaver.
    masadanAyriliyorumGonder(*b.dmb);
    ASSERT_TRUE(QTest::qWaitFor([&] { return olayVar(b, 54) && olayVar(a, 46); }, kCap));
    EXPECT_EQ(b.dmb->BenimMasaNo, 0);
    EXPECT_EQ(b.dmb->OyuncuMuyum, 0);
    EXPECT_EQ(olay(a, 46)->s.value(0), "veli");
}
