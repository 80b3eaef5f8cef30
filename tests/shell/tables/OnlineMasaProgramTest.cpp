// The whole program at an online table, offscreen: the real main form with the real online
// table surface factory against the local service on loopback. A member enters a room, sits at
// a table and sees the online surface with his own badge and the owner's; an invited member
// sits and his badge shows; leaving the table frees the seat in the room's table list.

#include "tests/shell/tables/MasaProgramOrtami.h"
#include "tests/support/TestSabitleri.h"
#include "tests/support/ProgramCerceveleri.h"

#include "okey/table/frOnline.h"
#include "okey_core/table/MasaModeli.h"
#include "protocol/session/requests/TableRequests.h"
#include "shell/OnlineMasaYuzeyi.h"
#include "common/UiTexts.h"
#include "tables/IMasaOrtami.h"
#include "tables/MasaSohbetPaneli.h"
#include "tables/NickListesi.h"
#include "tables/model/NickListesiModel.h"
#include "tables/OyunAltYapi.h"
#include "tables/OyunMasasiYuzey.h"
#include "tables/SkorNick.h"
#include "tables/frDavetEtListe.h"
#include "ui/controls/MyAnimImage.h"
#include "ui/controls/YazismaAlani.h"

#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {


class OnlineMasaProgramTest : public MasaProgramTesti
{
protected:
    TOkeyCerceveFabrikalari cerceveler() const override
    {
        TOkeyCerceveFabrikalari c;
        c.masaYuzeyi = &OnlineMasaYuzeyiOlustur; // the real program's factory
        return c;
    }

public:
    IOyunMasasiYuzey *kabukYuzeyi() const { return kabuk()->OyunMasasiYuzey(); }
};

TOyunMasasiYuzey *yuzey(OnlineMasaProgramTest &t)
{
    return dynamic_cast<TOyunMasasiYuzey *>(t.kabukYuzeyi());
}

TEST_F(OnlineMasaProgramTest, SittingShowsTheOnlineSurfaceWithTheBadgesAndLeavingFreesTheSeat)
{
    servisBaslat();
    sunucuda([&](localsvc::GameServer &g) {
        for (auto [n, p] : {std::pair{"MEHMET", 1200}, {"ZEYNEP", 1400}})
            ASSERT_TRUE(g.crowdArrives(0, QString::fromLatin1(n), p));
        ASSERT_EQ(g.openTable(0, "MEHMET"), 1);
    });
    ASSERT_NO_FATAL_FAILURE(ac());
    ASSERT_NO_FATAL_FAILURE(uyeOlarakOdayaGir());
    ASSERT_TRUE(QTest::qWaitFor([&] { return masalar()->GetMasaSayisi() == 1; }, kCap));

    // Sitting: the online surface, not the waiting view, with the own badge at the bottom.
    ASSERT_NO_FATAL_FAILURE(koltugaDokun(1, 2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return yuzey(*this) != nullptr && dmb()->BenimMasaNo == 1; }, kCap));
    TOyunMasasiYuzey *y = yuzey(*this);
    ASSERT_TRUE(parcalar()->Ortam().MasaSekmesi());
    EXPECT_EQ(parcalar()->Ortam().MasaSekmesi()->findChildren<TSkorNick *>().size(), 4);
    EXPECT_EQ(parcalar()->Bekleme(), nullptr);
    EXPECT_EQ(parcalar()->Yuzey(), static_cast<IMasaYuzeyIslemleri *>(y));
    EXPECT_TRUE(y->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return y->NickEkranYerNoVer("DENEME") == 0; }, kCap));
    ASSERT_TRUE(y->skorNick(0));
    EXPECT_TRUE(y->skorNick(0)->isVisible());
    EXPECT_EQ(y->skorNick(0)->GetNick(), "DENEME");
    ASSERT_TRUE(QTest::qWaitFor([&] { return y->NickEkranYerNoVer("MEHMET") != TOyunMasasiYuzey::kYerYok; }, kCap));
    EXPECT_EQ(y->NickVer(0), "MEHMET");
    ekran("online_table_sat.png");

    // A gift for the user's seat reaches the surface through the table events; a malformed one
    // changes nothing.
    parcalar()->HandleTableEvent(80, "MEHMET", "x", "9", {}, {});
    EXPECT_EQ(y->gosterilenHediye(0), 0);
    parcalar()->HandleTableEvent(80, "MEHMET", "2", "2", {}, {});
    EXPECT_EQ(y->gosterilenHediye(0), 2);
    EXPECT_EQ(dmb()->GercekYNoHediyeler[2], 2);
    // A gift of a kind this client does not know is announced with "?", costs its sender
    // nothing, and the seat keeps the picture it shows.
    const auto sonSatir = [&] {
        const QStringList l = y->sohbetBileseni()->yazismaAlani()->TumYazilariVer();
        return l.isEmpty() ? QString() : l.last();
    };
    dmb()->OzelPuanim = 500;
    parcalar()->HandleTableEvent(80, "MEHMET", "9", "2", {}, {});
    EXPECT_EQ(sonSatir(), QStringLiteral("MEHMET size ? ") + GetUiText(579));
    EXPECT_EQ(y->gosterilenHediye(0), 2);
    parcalar()->HandleTableEvent(80, "DENEME", "7", "0", {}, {});
    EXPECT_EQ(sonSatir(), QStringLiteral("MEHMET <== ? ") + GetUiText(578));
    EXPECT_EQ(dmb()->OzelPuanim, 500);
    parcalar()->HandleTableEvent(80, "DENEME", "1", "0", {}, {});
    EXPECT_EQ(dmb()->OzelPuanim, 470);
    // An animation of a seated player plays beside his badge; a bad number is dropped.
    const uint8_t mehmet = y->NickEkranYerNoVer("MEHMET");
    ASSERT_TRUE(y->animasyon(mehmet));
    parcalar()->HandleTableEvent(62, "x", "MEHMET", {}, {}, {});
    EXPECT_FALSE(y->animasyon(mehmet)->gosterimdeMi());
    parcalar()->HandleTableEvent(62, "1", "MEHMET", {}, {}, {});
    EXPECT_TRUE(y->animasyon(mehmet)->gosterimdeMi());
    // A seated nick's counts go to the room's list the table's list shows; a bad value is dropped.
    // The table's people page, open, shows the new points at once, and so it does after a game.
    y->OpenTableChat();
    ASSERT_TRUE(y->sohbetAcik());
    ASSERT_TRUE(y->sohbetBileseni()->masaNickListesi());
    EXPECT_EQ(y->sohbetBileseni()->masaNickListesi()->Model()->GetPuan("MEHMET"), 1200);
    parcalar()->HandleTableEvent(82, "MEHMET", "1500", "1", {}, {});
    EXPECT_EQ(dmb()->NickListesi()->GetPuan("MEHMET"), 1500);
    EXPECT_EQ(y->sohbetBileseni()->masaNickListesi()->Model()->GetPuan("MEHMET"), 1500);
    parcalar()->HandleTableEvent(82, "MEHMET", "x", "1", {}, {});
    EXPECT_EQ(dmb()->NickListesi()->GetPuan("MEHMET"), 1500);
    TYeniPuanlar yeni{};
    TKazanmaDurumlari kazanan{};
    yeni[0] = 1530;
    yeni[2] = dmb()->Puanim;
    kazanan[0] = 1;
    parcalar()->HandleNewScores(1, yeni, kazanan, 0, QString());
    EXPECT_EQ(dmb()->NickListesi()->GetPuan("MEHMET"), 1530);
    EXPECT_EQ(y->sohbetBileseni()->masaNickListesi()->Model()->GetPuan("MEHMET"), 1530);
    y->sohbetBileseni()->Kapat(true);
    EXPECT_FALSE(y->sohbetAcik());
    // The table's timers stop on request.
    y->YarimdiOyuncuGeldiSureBariniBaslat();
    ASSERT_TRUE(y->hamleSuresi()->sayiyor());
    parcalar()->HandleTableEvent(74, {}, {}, {}, {}, {});
    EXPECT_FALSE(y->hamleSuresi()->sayiyor());
    parcalar()->HandleTableEvent(52, {}, {}, {}, {}, {});
    EXPECT_TRUE(y->solUstIkon()->isVisible());
    // A vote-kick question about a seated player asks the user.
    parcalar()->HandleTableEvent(58, "MEHMET", {}, {}, {}, {});
    EXPECT_EQ(y->sonOnay(), "oylamaIleAt");
    EXPECT_TRUE(kabuk()->MyDialog()->GetFrame(4, false));
    kabuk()->MyDialog()->frYokEt(4);

    // Inviting through the surface's hook: ZEYNEP comes, sits, and her badge shows.
    parcalar()->DavetListesiniGoster();
    TfrDavetEtListe *d = katmandaBekle<TfrDavetEtListe>(1);
    ASSERT_TRUE(d);
    davetGonder(*d, "ZEYNEP");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QTest::qWaitFor([&] { return y->NickEkranYerNoVer("ZEYNEP") != TOyunMasasiYuzey::kYerYok; }, kCap));
    const uint8_t e = y->NickEkranYerNoVer("ZEYNEP");
    ASSERT_TRUE(y->skorNick(e));
    EXPECT_TRUE(y->skorNick(e)->isVisible());
    EXPECT_EQ(masalar()->Masa(1)->KisiSayisiVer(), 3);
    ekran("online_table_invited_sat.png");

    // Leaving: the surface goes, the list shows the seat free again.
    QPointer<TOyunMasasiYuzey> giden(y);
    y->MasadanAyril(false, QString());
    ASSERT_TRUE(QTest::qWaitFor([&] { return giden.isNull() && dmb()->BenimMasaNo == 0; }, kCap));
    ASSERT_TRUE(QTest::qWaitFor([&] { return masalar()->Masa(1) && masalar()->Masa(1)->KisiSayisiVer() == 2; }, kCap));
    EXPECT_EQ(masalar()->Masa(1)->MasaNickleriVer()[2], "");
    EXPECT_EQ(parcalar()->Yuzey(), nullptr);
    // Nothing of the surface stays behind on the table tab.
    ASSERT_TRUE(parcalar()->Ortam().MasaSekmesi());
    EXPECT_TRUE(parcalar()->Ortam().MasaSekmesi()->findChildren<TSkorNick *>().isEmpty());
}

// The program's own frames: the online game frame from the frame factory carries the surface.
class ProgramMasaTest : public ProgramCerceveliMasaTesti {};

TEST_F(ProgramMasaTest, TheSurfaceLiesOnTheOnlineGameFrameWhichTakesTheFirstDeal)
{
    servisBaslat();
    sunucuda([&](localsvc::GameServer &g) {
        for (const char *n : {"ALI", "VELI", "AYSE"})
            ASSERT_TRUE(g.crowdArrives(0, QString::fromLatin1(n), 1000));
    });
    ASSERT_NO_FATAL_FAILURE(ac());
    ASSERT_NO_FATAL_FAILURE(uyeOlarakOdayaGir());
    ASSERT_NO_FATAL_FAILURE(dialoglaMasaAc());
    auto *y = dynamic_cast<TOyunMasasiYuzey *>(kabuk()->OyunMasasiYuzey());
    ASSERT_TRUE(y);
    auto *online = dynamic_cast<TfrOnline *>(form->frOnline());
    ASSERT_TRUE(online);
    EXPECT_TRUE(online->isAncestorOf(y));
    ASSERT_NE(form->OyunAltYapi()->OyunPaketThread(), nullptr);

    const uint8_t masa = dmb()->BenimMasaNo;
    ASSERT_NO_FATAL_FAILURE(uyelerOturur(masa, {"ALI", "VELI", "AYSE"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return y->NickEkranYerNoVer("AYSE") != TOyunMasasiYuzey::kYerYok; }, kCap));

    OyunuBaslatGonder(*dmb());
    ASSERT_TRUE(QTest::qWaitFor([&] { return online->masa().raf(0).TasSayisiVer() > 0; }, kCap));
    int hakemde = -1;
    sunucuda([&](localsvc::GameServer &g) {
        const localsvc::MasaOyunu *o = g.tableGame(0, masa);
        ASSERT_TRUE(o);
        hakemde = int(o->hakem().raf(0).size());
    });
    const int raf = online->masa().raf(0).TasSayisiVer();
    EXPECT_TRUE(raf == 21 || raf == 22) << raf;
    EXPECT_EQ(raf, hakemde);

    // Leaving: the queue stops, the frame and the surface go.
    QPointer<QWidget> cerceve(online);
    y->MasadanAyril(false, QString());
    ASSERT_TRUE(QTest::qWaitFor([&] { return cerceve.isNull() && dmb()->BenimMasaNo == 0; }, kCap));
    EXPECT_EQ(form->frOnline(), nullptr);
    EXPECT_EQ(form->OyunAltYapi()->OyunPaketThread(), nullptr);
}

} // namespace
