// The whole program at a running online table, offscreen, against the local service on loopback:
// the room's table list marks the user's table as started at the first deal; a player who
// leaves the running game leaves his score on the seat's badge; the table's own notices (a
// spectator came, a player sat down, a refused chat line) are drawn at the chat area's small size.

#include "tests/shell/tables/MasaProgramOrtami.h"
#include "tests/support/TestSabitleri.h"

#include "common/UiTexts.h"
#include "okey/table/frOnline.h"
#include "okey_core/table/MasaModeli.h"
#include "protocol/session/requests/TableRequests.h"
#include "tables/SkorNick.h"
#include "ui/controls/ChatModel.h"
#include "ui/controls/YazismaAlani.h"

#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class MasaBasiProgramTest : public ProgramCerceveliMasaTesti
{
protected:
    // The user opens a table and ALI, VELI and AYSE take the other seats; the surface shows them.
    void dortKisilikMasa()
    {
        servisBaslat();
        sunucuda([&](localsvc::GameServer &g) {
            for (const char *n : {"ALI", "VELI", "AYSE", "ZEYNEP"})
                ASSERT_TRUE(g.crowdArrives(0, QString::fromLatin1(n), 1000));
        });
        ASSERT_NO_FATAL_FAILURE(ac());
        uyeOlarakOdayaGir();
        ASSERT_FALSE(HasFatalFailure());
        dialoglaMasaAc();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(yuzey());
        masa = dmb()->BenimMasaNo;
        uyelerOturur(masa, {"ALI", "VELI", "AYSE"});
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(QTest::qWaitFor([&] { return yuzey()->OyuncuSayisiTamMi(); }, kCap));
    }
    // The first deal reaches the user's rack.
    void ilkDagitim()
    {
        auto *online = dynamic_cast<TfrOnline *>(form->frOnline());
        ASSERT_TRUE(online);
        OyunuBaslatGonder(*dmb());
        ASSERT_TRUE(QTest::qWaitFor([&] { return online->masa().raf(0).TasSayisiVer() > 0; }, kCap));
    }
    uint8_t listedeBasladi() const
    {
        TLyMasa *m = masalar()->Masa(masa);
        return m ? m->MasaOzellikVer().oyunbasladi : 255;
    }
    // The newest line of the table's chat area (null when none).
    const ui::ChatLine *sonSatir() const
    {
        ui::ChatModel &m = yuzey()->sohbetBileseni()->yazismaAlani()->model();
        return m.count() > 0 ? &m.at(m.count() - 1) : nullptr;
    }
    uint8_t masa = 0;
};

TEST_F(MasaBasiProgramTest, TheTableListMarksTheUsersTableStartedAtTheFirstDeal)
{
    dortKisilikMasa();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(listedeBasladi(), 0);
    ilkDagitim();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(yuzey()->GetOyunBasladi());
    EXPECT_TRUE(QTest::qWaitFor([&] { return listedeBasladi() == 1; }, kCap)) << int(listedeBasladi());
    // The game's end marks it waiting again.
    yuzey()->SetOyunBitti();
    EXPECT_EQ(listedeBasladi(), 0);
    masadanAyril();
}

TEST_F(MasaBasiProgramTest, APlayerWhoLeavesTheRunningGameLeavesHisScoreOnTheSeatsBadge)
{
    dortKisilikMasa();
    ASSERT_FALSE(HasFatalFailure());
    ilkDagitim();
    ASSERT_FALSE(HasFatalFailure());
    const uint8_t e = yuzey()->NickEkranYerNoVer(QStringLiteral("ALI"));
    ASSERT_NE(e, TOyunMasasiYuzey::kYerYok);
    TSkorNick *rozet = yuzey()->skorNick(e);
    ASSERT_TRUE(rozet);
    // The game wrote ALI's score on his badge.
    yuzey()->SkoruYenile(yuzey()->EkraniGercekYereCevir(e), QStringLiteral("120"));
    ASSERT_EQ(rozet->getSkor(), 120);
    sunucuda([&](localsvc::GameServer &g) { ASSERT_TRUE(g.leavesTable(0, QStringLiteral("ALI"))); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return rozet->GetNick().isEmpty(); }, kCap));
    EXPECT_EQ(rozet->getSkor(), 120);
    ekran("leaver_score_kept.png");
    masadanAyril();
}

TEST_F(MasaBasiProgramTest, TheTablesNoticesAreDrawnAtTheChatAreasSmallSize)
{
    dortKisilikMasa();
    ASSERT_FALSE(HasFatalFailure());
    const ui::ChatModel &m = yuzey()->sohbetBileseni()->yazismaAlani()->model();
    ASSERT_LT(m.fontSize(false), m.fontSize(true));
    // A player sat down (event 49), as the three did.
    const ui::ChatLine *l = sonSatir();
    ASSERT_TRUE(l);
    EXPECT_TRUE(l->text().contains(GetUiText(423))) << l->text().toStdString();
    EXPECT_DOUBLE_EQ(l->runs.value(0).fontSize, m.fontSize(false));
    // A spectator came (event 48).
    sunucuda([&](localsvc::GameServer &g) { g.watchesTable(0, QStringLiteral("ZEYNEP"), masa); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return sonSatir() && sonSatir()->text().contains(GetUiText(408)); }, kCap));
    EXPECT_DOUBLE_EQ(sonSatir()->runs.value(0).fontSize, m.fontSize(false));
    // The server refused a line of the user's (status 1): its notice in red, small.
    parcalar()->HandleTableChatLine(QString(), 1, QStringLiteral("Yazamazsınız"), QString(), 0xFF000000, 0, 0);
    ASSERT_TRUE(sonSatir());
    EXPECT_EQ(sonSatir()->text(), QStringLiteral("Yazamazsınız"));
    EXPECT_DOUBLE_EQ(sonSatir()->runs.value(0).fontSize, m.fontSize(false));
    // A chat line of a player stays at the normal size.
    parcalar()->HandleTableChatLine(QStringLiteral("ALI"), 0, QStringLiteral("ALI: selam"), QStringLiteral("selam"),
                                    0xFF000000, 0, 0);
    ASSERT_TRUE(sonSatir());
    EXPECT_DOUBLE_EQ(sonSatir()->runs.value(0).fontSize, m.fontSize(true));
    masadanAyril();
}

} // namespace
