// Two real clients in one room, offscreen against the local service: DENEME and AYSE, each a
// main form of the real program. The notices a user's own program sends to another nick (a
// permission to write given and taken back, a block and its end) act on that nick alone: the
// user's own line to him stays open, and the blocked side can write again once the block ends.

#include "tests/shell/online/IkiIstemciOdaTesti.h"
#include "tests/support/TestSabitleri.h"

#include "common/UiTexts.h"
#include "room/frOzelMesaj.h"
#include "room/frOzellerTabYonetici.h"
#include "room/frTabAnaOdaIci.h"
#include "tables/NickListesi.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/controls/MyEdit.h"
#include "ui/controls/YazismaAlani.h"
#include "ui/dialogs/DmMyDialog.h"

#include <QTest>

#include <optional>

#include <gtest/gtest.h>

namespace {

class KendiBildirimiProgramTest : public IkiIstemciOdaTesti
{
};

// DENEME closes his private messages and lets AYSE write ("Mesaj Atabilsin"), then takes it back
// ("Mesaj Atamasın"). She hears both; his own panel shows only his own lines of them, and his
// line to her stays open: what he writes reaches her.
TEST_F(KendiBildirimiProgramTest, TheUsersOwnPermissionNoticesLeaveHisLineToTheNickOpen)
{
    ASSERT_NO_FATAL_FAILURE(ikisiKonusuyor());
    TIsikliResim *engel = oda()->ResimDugmesi(QStringLiteral("iROzelEngel"));
    ASSERT_TRUE(engel);
    engel->activate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return soylenen(deneme()) == true; }, kBekleme));
    // The hint that says so goes by itself, as the user waits.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !kabuk()->MyDialog()->ekrandaDialogVarMi(); }, kBekleme));

    ASSERT_NO_FATAL_FAILURE(satiraBas(ayse(), TfrOzelMesaj::tgMesajAtabilsin, S("Mesaj Atabilsin")));
    ikincide([&] {
        EXPECT_TRUE(QTest::qWaitFor([&] { return satirVar(panel(deneme()), GetUiText(157)); }, kBekleme));
    });
    ASSERT_NO_FATAL_FAILURE(satiraBas(ayse(), TfrOzelMesaj::tgMesajAtabilsin, S("Mesaj Atamasın")));
    ikincide([&] {
        EXPECT_TRUE(QTest::qWaitFor([&] { return satirVar(panel(deneme()), GetUiText(158)); }, kBekleme));
    });

    // Everything the service sends him came before his own line's echo.
    ASSERT_TRUE(yaz(ayse(), QStringLiteral("hala yazabiliyorum")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return satirVar(panel(ayse()), S("DENEME : hala yazabiliyorum")); }, kBekleme));
    TfrOzelMesaj *p = panel(ayse());
    EXPECT_TRUE(satirVar(p, GetUiText(263)));
    EXPECT_TRUE(satirVar(p, GetUiText(264)));
    EXPECT_FALSE(satirVar(p, GetUiText(157)));
    EXPECT_FALSE(satirVar(p, GetUiText(158)));
    EXPECT_TRUE(p->EMesaj->isEnabled());
    EXPECT_TRUE(p->EMesaj->text().isEmpty()) << p->EMesaj->text().toStdString();
    ikincide([&] {
        EXPECT_TRUE(QTest::qWaitFor([&] { return satirVar(panel(deneme()), S("DENEME > hala yazabiliyorum")); },
                                    kBekleme));
    });
}

// DENEME blocks AYSE: her line to him greys. He ends the block: her line frees again, and each
// writes to the other.
TEST_F(KendiBildirimiProgramTest, ABlockAndItsEndReachTheBlockedAndLeaveBothLinesOpen)
{
    ASSERT_NO_FATAL_FAILURE(ikisiKonusuyor());
    ASSERT_NO_FATAL_FAILURE(satiraBas(ayse(), TfrOzelMesaj::tgEngelle, S("Engelle")));
    ikincide([&] {
        EXPECT_TRUE(QTest::qWaitFor([&] { return satirVar(panel(deneme()), GetUiText(267)); }, kBekleme));
        EXPECT_FALSE(yaz(deneme(), QStringLiteral("engelliyken")));
    });
    ASSERT_NO_FATAL_FAILURE(satiraBas(ayse(), TfrOzelMesaj::tgEngelle, S("Engeli Kaldır")));
    ikincide([&] {
        ASSERT_TRUE(QTest::qWaitFor([&] { return satirVar(panel(deneme()), GetUiText(268)); }, kBekleme));
        ASSERT_TRUE(yaz(deneme(), QStringLiteral("yine merhaba")));
    });
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QTest::qWaitFor([&] { return satirVar(panel(ayse()), S("AYSE > yine merhaba")); }, kBekleme));
    ASSERT_TRUE(yaz(ayse(), QStringLiteral("hos geldin")));
    ikincide([&] {
        EXPECT_TRUE(QTest::qWaitFor([&] { return satirVar(panel(deneme()), S("DENEME > hos geldin")); }, kBekleme));
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return satirVar(panel(ayse()), S("DENEME : hos geldin")); }, kBekleme));
}

} // namespace
