// The whole program at an online table, offscreen, against the local service: a watcher's table
// chat has no camera areas (the camera part hides them for whoever has no seat), and its chat
// area and people list reach down to the panel's foot instead of leaving a blank band where the
// cameras would be. A player's panel keeps the cameras' room.

#include "tests/shell/tables/MasaProgramOrtami.h"
#include "tests/support/TestSabitleri.h"

#include "tables/MasaSohbetPaneli.h"
#include "tables/NickListesi.h"

#include <QImage>
#include <QTest>

#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>

namespace {

class IzleyiciSohbetProgramTest : public ProgramCerceveliMasaTesti
{
protected:
    // The chat area's or the people list's frame of the panel.
    static QWidget *cerceve(TMasaSohbetPaneli *s, const char *ad)
    {
        QWidget *c = s->panel()->findChild<QWidget *>(QLatin1String(ad));
        EXPECT_TRUE(c) << ad;
        return c;
    }
    // The rows of the people list drawn whole inside it.
    static int gorunenSatir(TNickListesi *l)
    {
        l->Yenile();
        int n = 0;
        for (int i = 0; i < l->ListeAdetVer(); ++i) {
            QWidget *r = l->NickSatiri(l->GorunenNick(i));
            if (r && r->isVisibleTo(l) && l->rect().contains(QRect(r->mapTo(l, QPoint(0, 0)), r->size())))
                ++n;
        }
        return n;
    }
    // How many pixel rows at the panel's foot, across the frame's inside columns, are all the
    // panel's ground (nothing drawn there: no frame, no list, no camera).
    static int bosBant(TMasaSohbetPaneli *s, QWidget *cerceve)
    {
        const QImage img = s->panel()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        const int x0 = cerceve->x() + 4, x1 = cerceve->geometry().right() - 4;
        int n = 0;
        for (int y = img.height() - 1; y >= 0; --y) {
            bool bos = true;
            for (int x = x0; x <= x1 && bos; ++x) {
                const QColor c = img.pixelColor(x, y);
                bos = std::abs(c.red() - 0xF8) < 6 && std::abs(c.green() - 0xF8) < 6 && std::abs(c.blue() - 0xF8) < 6;
            }
            if (!bos)
                break;
            ++n;
        }
        return n;
    }
};

} // namespace

// ALI's table: ALI, VELI, CAN and EMRE play; DENEME comes to watch through the table's eye and
// opens the chat. All five people are on show in the list, and no blank band lies under
// the list or the chat area. Then DENEME opens a table of his own: as its player his panel keeps
// the cameras' room under both.
TEST_F(IzleyiciSohbetProgramTest, AWatchersChatFillsTheCamerasRoomAndAPlayersKeepsIt)
{
    servisBaslat();
    uint8_t masa = 0;
    sunucuda([&](localsvc::GameServer &g) {
        for (const char *n : {"ALI", "VELI", "CAN", "EMRE"})
            ASSERT_TRUE(g.crowdArrives(0, QString::fromLatin1(n), 1000)) << n;
        const int m = g.openTable(0, QStringLiteral("ALI"));
        ASSERT_GT(m, 0);
        masa = uint8_t(m);
        ASSERT_TRUE(g.sitsAt(0, QStringLiteral("VELI"), masa, 1));
        ASSERT_TRUE(g.sitsAt(0, QStringLiteral("CAN"), masa, 2));
        ASSERT_TRUE(g.sitsAt(0, QStringLiteral("EMRE"), masa, 3));
    });
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NO_FATAL_FAILURE(ac());
    uyeOlarakOdayaGir();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QTest::qWaitFor([&] { return masalar()->Masa(masa) != nullptr; }, kCap));
    ASSERT_NO_FATAL_FAILURE(koltugaDokun(masa, -1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return yuzey() && dmb()->BenimMasaNo == masa; }, kCap));
    ASSERT_EQ(dmb()->OyuncuMuyum, 0);

    TMasaSohbetPaneli *s = yuzey()->sohbetBileseni();
    ASSERT_TRUE(s && s->kameramIcinAlani() && s->kameraSeridiAlani());
    s->Ac();
    TNickListesi *l = s->masaNickListesi();
    ASSERT_TRUE(QTest::qWaitFor([&] { l->Yenile(); return l->ListeAdetVer() == 5; }, kCap))
            << l->ListeAdetVer() << " " << s->masaNickleri().join(",").toStdString();
    EXPECT_TRUE(s->kameramIcinAlani()->isHidden());
    EXPECT_TRUE(s->kameraSeridiAlani()->isHidden());
    const int satir = gorunenSatir(l);
    QWidget *sag = cerceve(s, "KisilerCercevesi");
    QWidget *sol = cerceve(s, "SohbetCercevesi");
    ASSERT_TRUE(sag && sol);
    const int sagBant = bosBant(s, sag);
    const int solBant = bosBant(s, sol);
    std::printf("[ figures  ] watcher's table chat: %d of %d people on show; blank band %d px under the list, "
                "%d px under the chat area\n", satir, l->ListeAdetVer(), sagBant, solBant);
    ekran("watcher_table_chat.png");
    EXPECT_EQ(satir, 5);
    EXPECT_LE(sagBant, 3);
    EXPECT_LE(solBant, 3);

    // The step a watcher's sitting down takes: the camera areas show again and the two frames
    // give them their room back.
    yuzey()->SonradanMasaSahibiKameraGorunurlukAyarla();
    ASSERT_FALSE(s->kameramIcinAlani()->isHidden());
    EXPECT_EQ(sag->geometry().bottom() + 1, s->kameramIcinAlani()->y());
    EXPECT_EQ(sol->geometry().bottom() + 1, s->kameraSeridiAlani()->y());

    // A player: his own table.
    ASSERT_NO_FATAL_FAILURE(masadanAyril());
    dialoglaMasaAc();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QTest::qWaitFor([&] { return yuzey() && dmb()->OyuncuMuyum == 1; }, kCap));
    s = yuzey()->sohbetBileseni();
    s->Ac();
    ASSERT_FALSE(s->kameramIcinAlani()->isHidden());
    ASSERT_FALSE(s->kameraSeridiAlani()->isHidden());
    sag = cerceve(s, "KisilerCercevesi");
    sol = cerceve(s, "SohbetCercevesi");
    ASSERT_TRUE(sag && sol);
    EXPECT_EQ(sag->geometry().bottom() + 1, s->kameramIcinAlani()->y());
    EXPECT_EQ(sol->geometry().bottom() + 1, s->kameraSeridiAlani()->y());
    masadanAyril();
}
