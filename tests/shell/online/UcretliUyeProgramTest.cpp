// The whole program against the local service as it starts for a local evening (its seeded
// members unchanged, offscreen): the seeded paid member logs in with the password the README
// gives and writes in the room's "Genel Mesaj", which only paid members may do.

#include "tests/support/CanliProgramTesti.h"
#include "tests/support/TestOutput.h"
#include "tests/support/TestSabitleri.h"

#include "common/UiTexts.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "room/frGenelMesaj.h"
#include "room/frTabAnaOdaIci.h"
#include "tools/local_service/Accounts.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/controls/MyEdit.h"
#include "ui/controls/YazismaAlani.h"
#include "ui/dialogs/DmMyDialog.h"
#include "ui/dialogs/frHintDialog.h"

#include <QTest>

namespace {

class UcretliUyeProgramTest : public CanliProgramTesti
{
protected:
    // The service's own seeded members: no test option makes anybody paid.
    void hazirla() override { servisBaslat(); }

    QString katmandakiIpucu(int katman) const
    {
        auto *h = dynamic_cast<TfrHintDialog *>(kabuk()->MyDialog()->GetFrame(katman, false));
        return h && h->LMesaj ? h->LMesaj->text() : QString();
    }
};

} // namespace

TEST_F(UcretliUyeProgramTest, TheSeededPaidMemberWritesInTheGeneralMessageTab)
{
    EXPECT_EQ(localsvc::Accounts::paidNick(), QStringLiteral("BORA"));
    ASSERT_NO_FATAL_FAILURE(ac());
    odayaGir(QStringLiteral("bora"), QStringLiteral("bora2026"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(dmb());
    EXPECT_NE(dmb()->ParaliCesitNom, 0);

    TMyButtonRect *genel = oda()->TagDugmesi(-18);
    ASSERT_TRUE(genel);
    genel->activate();
    TfrGenelMesaj *g = oda()->GenelMesaj();
    ASSERT_TRUE(g);
    ASSERT_TRUE(QTest::qWaitFor([&] { return g->isVisible(); }, kCap));
    g->EMesaj->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(g->EMesaj, QStringLiteral("herkese iyi aksamlar"));
    QTest::keyClick(g->EMesaj, Qt::Key_Return);
    // Not the members-only refusal: the line goes out and comes back from the service.
    EXPECT_NE(katmandakiIpucu(1), GetUiText(584));
    EXPECT_TRUE(g->EMesaj->text().isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return g->YazismaAlani->GetSatirAdet() >= 1; }, kCap));
    EXPECT_TRUE(g->YazismaAlani->TumYazilariVer().last().startsWith(QStringLiteral("BORA : herkese iyi aksamlar")))
        << g->YazismaAlani->TumYazilariVer().last().toStdString();
    EXPECT_TRUE(form->grab().toImage().save(testOutputPath("online_paid_member_general_chat.png")));
}

// The paid member's rights come with the room list: BORA enters "Süperler" from it (a member
// who is not paid hears "Bu Odaya Sadece Süper Kullanıcılar Girebilirler" there instead).
TEST_F(UcretliUyeProgramTest, ThePaidMemberEntersTheSuperRoomFromTheList)
{
    ASSERT_NO_FATAL_FAILURE(ac());
    odaListesineGir(QStringLiteral("bora"), QStringLiteral("bora2026"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(dmb());
    EXPECT_EQ(dmb()->ParaliCesitNom, 1);
    const int superler = int(odalar().indexOf(QStringLiteral("Süperler")));
    ASSERT_GE(superler, 0);
    ASSERT_NO_FATAL_FAILURE(satiraDokun(superler));
    ASSERT_TRUE(QTest::qWaitFor([&] { return odaHazir(0, superler); }, kOdaBekleme))
        << katmandakiIpucu(1).toStdString();
    EXPECT_EQ(dmb()->Odaismicaption, QStringLiteral("Süperler"));
}
