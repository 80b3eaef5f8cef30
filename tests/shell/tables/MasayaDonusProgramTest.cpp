// The whole program at a table the user opened himself, offscreen, against the local service:
// opening a table is no entry to it, so its owner may leave it and come back to it as often as
// anyone who sat down there once.

#include "tests/shell/tables/MasaProgramOrtami.h"
#include "tests/support/TestSabitleri.h"

#include "common/UiTexts.h"
#include "tables/MasaBekleme.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

class MasayaDonusProgramTest : public MasaProgramTesti
{
protected:
    TOkeyCerceveFabrikalari cerceveler() const override { return programinCerceveleri(); }

    // The user leaves his table (the waiting view) and is back in the room with nothing on screen.
    void ayril()
    {
        ASSERT_TRUE(parcalar()->Bekleme());
        parcalar()->Bekleme()->AyrilButonu()->activate();
        ASSERT_TRUE(QTest::qWaitFor([&] { return parcalar()->Bekleme() == nullptr && dmb()->BenimMasaNo == 0; }, kCap));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !kabuk()->MyDialog()->ekrandaDialogVarMi(); }, kCap))
            << katmanMetni().toStdString();
    }
    // A tap on seat 0 of the table: true when the user sits there, false when the list refuses.
    bool oturur(uint8_t masa)
    {
        koltugaDokun(masa, 0);
        if (HasFatalFailure())
            return false;
        const QString ret = GetUiText(486) + QStringLiteral("!");
        const bool geldi = QTest::qWaitFor([&] {
            return (parcalar()->Bekleme() != nullptr && dmb()->BenimMasaNo == masa) || katmanMetni() == ret;
        }, kCap);
        EXPECT_TRUE(geldi) << katmanMetni().toStdString();
        return parcalar()->Bekleme() != nullptr && dmb()->BenimMasaNo == masa;
    }
};

// DENEME opens a table through the open-table dialog and ALI sits at it, so the table stays when
// DENEME leaves. DENEME leaves and comes back four times: each time he sits again. A fifth return
// is refused with "Sürekli olarak aynı masaya giriş yapıp çıkamazsınız!", as for anyone who
// entered a table four times.
TEST_F(MasayaDonusProgramTest, TheOwnerWhoOpenedATableReturnsToItFourTimesAndIsRefusedTheFifth)
{
    servisBaslat();
    sunucuda([&](localsvc::GameServer &g) { ASSERT_TRUE(g.crowdArrives(0, "ALI", 1000)); });
    ASSERT_NO_FATAL_FAILURE(ac());
    uyeOlarakOdayaGir();
    ASSERT_FALSE(HasFatalFailure());
    dialoglaMasaAc();
    ASSERT_FALSE(HasFatalFailure());
    const uint8_t masa = dmb()->BenimMasaNo;
    ASSERT_TRUE(QTest::qWaitFor([&] { return masalar()->Masa(masa) != nullptr; }, kCap));
    uyelerOturur(masa, {"ALI"});
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QTest::qWaitFor([&] { return masalar()->Masa(masa)->KisiSayisiVer() == 2; }, kCap));

    for (int donus = 1; donus <= 4; ++donus) {
        SCOPED_TRACE(donus);
        ayril();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(oturur(masa)) << "return " << donus << ": " << katmanMetni().toStdString();
        EXPECT_EQ(masalar()->Masa(masa)->GetBumasayaKacKereGirdim(), donus);
    }
    ayril();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(oturur(masa));
    EXPECT_EQ(katmanMetni(), GetUiText(486) + QStringLiteral("!"));
    QStringList koltuklar;
    sunucuda([&](localsvc::GameServer &g) { koltuklar = g.tableSeats(0, masa); });
    EXPECT_FALSE(koltuklar.contains(QStringLiteral("DENEME")));
}

} // namespace
