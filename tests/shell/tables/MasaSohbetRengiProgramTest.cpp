// The whole program at an online table, offscreen, against the local service: the colour the
// user picks for the table chat shows in the text he types (read from the drawn edit line).

#include "tests/shell/tables/MasaProgramOrtami.h"
#include "tests/support/PikselSayaci.h"
#include "tests/support/TestSabitleri.h"

#include "tables/MasaSohbetPaneli.h"
#include "ui/controls/MyEdit.h"

#include <QTest>


#include <gtest/gtest.h>

namespace {

class MasaSohbetRengiProgramTest : public ProgramCerceveliMasaTesti
{
};

} // namespace

TEST_F(MasaSohbetRengiProgramTest, TheChosenColourShowsInTheTextTypedInTheTableChat)
{
    servisBaslat();
    sunucuda([&](localsvc::GameServer &g) { ASSERT_TRUE(g.crowdArrives(0, QStringLiteral("ALI"), 1000)); });
    ASSERT_NO_FATAL_FAILURE(ac());
    uyeOlarakOdayaGir();
    ASSERT_FALSE(HasFatalFailure());
    dialoglaMasaAc();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(yuzey());
    uyelerOturur(dmb()->BenimMasaNo, {QStringLiteral("ALI")});
    ASSERT_FALSE(HasFatalFailure());
    TMasaSohbetPaneli *s = yuzey()->sohbetBileseni();
    s->Ac();
    TMyEdit *e = s->mesajKutusu();
    ASSERT_TRUE(e);
    ASSERT_TRUE(QTest::qWaitFor([&] { return s->yazabilir() && e->isEnabled(); }, kBekleme));
    const QColor kirmizi(0xD1, 0x20, 0x0B);
    s->HandleChatColourChosen(kirmizi.rgba());
    e->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(e, QStringLiteral("MMMMMMMM"));
    ASSERT_EQ(e->text(), QStringLiteral("MMMMMMMM"));
    EXPECT_TRUE(e->grab().toImage().save(testOutputPath("typed_colour_table.png")));
    EXPECT_GT(piksel_sayaci::yakinPikselSayisi(e, kirmizi), 50);
    masadanAyril();
}
