// The whole program at the user's own table, offscreen, against the local service: who leaves
// the room while at the table (a watcher, or a player of whom the server sends only the room
// leave) leaves the table's people page; and the user's own leave of the table takes every
// dialog layer with it, so no toast or notice stays over the room.

#include "tests/shell/tables/MasaProgramOrtami.h"
#include "tests/support/TestSabitleri.h"

#include "tables/MasaSohbetPaneli.h"
#include "tables/NickListesi.h"
#include "tables/OyunMasasiYuzey.h"
#include "tools/local_service/RoomPackets.h"

#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class MasadanAyrilisProgramTest : public ProgramCerceveliMasaTesti
{
protected:
    // The people list of the table's chat panel.
    TNickListesi *sayfa() const { return yuzey() ? yuzey()->sohbetBileseni()->masaNickListesi() : nullptr; }
    bool sayfada(const QString &nick) const { return sayfa() && sayfa()->NickSirasi(nick) >= 0; }
    bool odada(const QString &nick) const { return dmb()->NickListesi()->BuNickListedeMi(nick); }
    // The member in the room at a table of his own, with the others the service was given first.
    void kendiMasasinda()
    {
        if (!servis)
            servisBaslat();
        ASSERT_NO_FATAL_FAILURE(ac());
        uyeOlarakOdayaGir();
        ASSERT_FALSE(HasFatalFailure());
        dialoglaMasaAc();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(yuzey());
    }
};

TEST_F(MasadanAyrilisProgramTest, WhoLeavesTheRoomFromTheUsersTableLeavesItsPeoplePage)
{
    servisBaslat();
    sunucuda([&](localsvc::GameServer &g) {
        for (auto [n, p] : {std::pair{"ZEKI", 1100}, {"VELI", 1300}})
            ASSERT_TRUE(g.crowdArrives(0, QString::fromLatin1(n), p));
    });
    kendiMasasinda();
    ASSERT_FALSE(HasFatalFailure());
    const uint8_t masa = dmb()->BenimMasaNo;
    // VELI takes a seat, ZEKI watches: both are on the page.
    ASSERT_NO_FATAL_FAILURE(uyelerOturur(masa, {"VELI"}));
    sunucuda([&](localsvc::GameServer &g) { g.watchesTable(0, "ZEKI", masa); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return sayfada("VELI") && sayfada("ZEKI"); }, kCap));
    ASSERT_NE(yuzey()->NickEkranYerNoVer("VELI"), TOyunMasasiYuzey::kYerYok);

    // The watcher leaves the room.
    sunucuda([&](localsvc::GameServer &g) { ASSERT_TRUE(g.crowdLeaves("ZEKI")); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !odada("ZEKI"); }, kCap));
    EXPECT_FALSE(sayfada("ZEKI"));
    EXPECT_TRUE(sayfada("VELI"));

    // The player leaves the room, and the server says only that (no leave of the table first):
    // off his seat and off the page.
    sunucuda([&](localsvc::GameServer &g) { ASSERT_TRUE(g.sendRaw("DENEME", localsvc::userLeftPacket("VELI"))); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !odada("VELI"); }, kCap));
    EXPECT_FALSE(sayfada("VELI"));
    EXPECT_EQ(yuzey()->NickEkranYerNoVer("VELI"), TOyunMasasiYuzey::kYerYok);
    ASSERT_TRUE(sayfa());
    EXPECT_EQ(sayfa()->ListeAdetVer(), 1);
    EXPECT_EQ(sayfa()->GorunenNick(0), QStringLiteral("DENEME"));

    masadanAyril();
}

TEST_F(MasadanAyrilisProgramTest, LeavingTheTableClosesEveryDialogLayer)
{
    kendiMasasinda();
    ASSERT_FALSE(HasFatalFailure());
    // Notices and refusals on the layers above the table's own, none of which the table made.
    const QList<int> katmanlar{2, 5, 10};
    for (int k : katmanlar)
        dialog()->MyShowHint(QStringLiteral("Bildirim %1").arg(k), 600000, ztZemineTiklanincaBeniYokEt, k);
    for (int k : katmanlar)
        ASSERT_TRUE(dialog()->GetFrame(k, false)) << k;

    masadanAyril();
    ASSERT_FALSE(HasFatalFailure());
    for (int k = 2; k <= 10; ++k)
        EXPECT_FALSE(dialog()->GetFrame(k, false)) << k;
    EXPECT_TRUE(oda()->isVisible());
}

} // namespace
