// The offline table frame and the score table as widgets (offscreen).

#include "common/TestOutput.h"
#include "okey/offline/OfflineSaat.h"
#include "okey/table/PuanTablosu.h"
#include "okey/table/TfrOffline.h"
#include "protocol/UiTexts.h"

#include <gtest/gtest.h>

#include <QPushButton>

using namespace offline;

TEST(ScoreTable, RowsTitleAndPartnersRow)
{
    OyunOrtakModel m(OT101, false);
    m.setEsli(true);
    m.herElPuanEkle(0, 1, -101);
    m.herElPuanEkle(1, 1, 202);
    m.herElPuanEkle(2, 1, 40);
    m.herElPuanEkle(3, 1, 17);
    const auto rows = PuanTablosuSatirlari(m, {"ALI", "Veli_9", "CAN", "Ece"});
    ASSERT_EQ(rows.size(), 4u); // header, hand 1, totals, partners
    EXPECT_EQ(rows[0].tur, TStBaslik);
    EXPECT_EQ(rows[0].hucreler, (QStringList{"ali", "veli_9", "can", "ece"}));
    EXPECT_EQ(rows[1].hucreler, (QStringList{"-101", "202", "40", "17"}));
    EXPECT_EQ(rows[2].tur, TStAltBaslik);
    EXPECT_EQ(rows[2].renk, 0xFF000080u);
    EXPECT_TRUE(rows[3].ikiSutun);
    EXPECT_EQ(rows[3].hucreler, (QStringList{"101", "57"}));
    EXPECT_EQ(rows[3].renk, 0xFF800000u);

    TfrPuanTablosu t(1.0, 1.0, 6, true);
    t.satirlariEkle(rows);
    EXPECT_EQ(t.baslik(), GetUiText(537));
    EXPECT_EQ(t.satirSayisi(), 4);
    EXPECT_EQ(t.satirMetinleri(3).size(), 2);
    int kapanan = 0;
    t.katmanKapat = [&](int k) { kapanan = k; };
    t.findChild<QPushButton *>()->click();
    EXPECT_EQ(kapanan, 6);
}

TEST(OfflineTableWidget, MidHandScreenshot)
{
    SanalSaat saat;
    OfflineAyarlar a;
    a.tohum = 11;
    a.seat0Bilgisayar = true; // every seat plays, so the hand moves on the virtual clock
    TfrOffline fr(nullptr, a, &saat);
    fr.resize(1088, 640);
    fr.StartOfflineGame();
    EXPECT_EQ(fr.elYazisi(), "1. El / 3");
    // Play on until melds lie in the opening area and a few turns have passed.
    for (int i = 0; i < 200000 && !(fr.oyun().alan().tasSayisi() > 0 && fr.oyun().eldekiTurSayisi() >= 8); ++i)
        if (!saat.adim())
            break;
    EXPECT_GT(fr.oyun().alan().tasSayisi(), 0);
    EXPECT_FALSE(fr.oyun().oyunBitti());
    const QImage img = fr.grab().toImage();
    ASSERT_FALSE(img.isNull());
    EXPECT_TRUE(img.save(testOutputPath("offline_table.png")));
    // The score table opens over the table from the score image.
    TfrPuanTablosu *t = fr.ScoreImageClick();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->satirSayisi(), 1 + 1 + 1);
}

TEST(OfflineTableWidget, HumanSideButtonsAndClose)
{
    SanalSaat saat;
    OfflineAyarlar a;
    a.tohum = 3;
    auto *fr = new TfrOffline(nullptr, a, &saat);
    fr->StartOfflineGame();
    EXPECT_EQ(fr->yanButonlarGorunur(), fr->oyun().sirakimde() == 0);
    // Closing with calls waiting: they find the table gone.
    saat.ilerle(3000);
    delete fr;
    saat.calistir();
    EXPECT_EQ(saat.bekleyen(), 0u);
}
