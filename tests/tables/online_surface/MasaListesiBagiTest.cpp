// The online table surface keeps the room's table list in step with its table: the game's start
// and end and the options the user changes at the table reach the table's entry in the list,
// also when the server does not echo a change to its sender; a seat the entry keeps for a
// dropped player is kept on the surface's badge too.

#include "tests/support/MasaOrtamiDublor.h"
#include "tests/tables/online_surface/OnlineSurfaceFixture.h"

#include "protocol/TableOptions.h"
#include "tables/LyMasa.h"
#include "tables/MasaListesi.h"
#include "tables/OyunMasasiYuzey.h"
#include "tables/SkorNick.h"
#include "common/UiTexts.h"

#include <QAccessible>
#include <QColor>

#include <gtest/gtest.h>

using masaortami::MasaOrtamiDublor;

namespace {

struct ListeliMasa
{
    QWidget pencere;
    MasaOrtamiDublor ortam{&pencere};
    TMasaListesi liste{&pencere, ortam};
    OnlineMasa m;

    ListeliMasa()
    {
        pencere.resize(800, 480);
        TMasaRec o = DefaultTableOptions(xx101, true);
        // The user's table, number 5, as the surface of the fixture knows it.
        liste.MasaOlustur(5, QStringLiteral("Ali"), 1500, 0, 1, o, false, false);
        m.DortOyuncu();
        m.y->MasaListesiniBagla(&liste);
    }
    TMasaRec listede() const { return liste.Masa(5)->MasaOzellikVer(); }
};

} // namespace

TEST(MasaListesiBagi, TheGamesStartAndEndReachTheTablesEntry)
{
    ListeliMasa t;
    ASSERT_TRUE(t.liste.Masa(5));
    EXPECT_EQ(t.listede().oyunbasladi, 0);
    t.m.y->SetOyunBasladi();
    EXPECT_EQ(t.listede().oyunbasladi, 1);
    t.m.y->SetOyunBitti();
    EXPECT_EQ(t.listede().oyunbasladi, 0);
}

TEST(MasaListesiBagi, AnOptionTheUserChangesIsStoredInTheTablesEntry)
{
    ListeliMasa t;
    struct Durum
    {
        uint8_t no, deger;
        uint8_t TMasaRec::*alan;
    };
    for (const Durum d : {Durum{5, 1, &TMasaRec::sessizIzleyici}, Durum{9, 1, &TMasaRec::konusmayok},
                          Durum{8, 2, &TMasaRec::puansinir}, Durum{3, 0, &TMasaRec::cezali}}) {
        t.m.y->GonderimVeSetEtmeOrtak(d.no, d.deger);
        EXPECT_EQ(t.listede().*d.alan, d.deger) << int(d.no);
        EXPECT_EQ(t.m.y->MasaOzellik().*d.alan, d.deger) << int(d.no);
    }
    // Sent to the server as well.
    EXPECT_EQ(t.m.b.giden.size(), 4u);
}

// A player whose connection dropped from the running game keeps her seat in the table's entry:
// the badge of that seat shows her nick faded instead of "otur" and is read with the table's
// wait for her, as the entry's seat is; a tap by a player or a watcher says the table waits for
// her and asks nothing of the service; the game's end gives the seat to anybody again.
TEST(MasaListesiBagi, TheBadgeOfASeatKeptForADroppedPlayerShowsHerAndOffersNoSeat)
{
    ListeliMasa t;
    TOyunMasasiYuzey &y = *t.m.y;
    for (uint8_t g = 1; g < 4; ++g)
        t.liste.AdamiMasayaKoy(5, y.NickVer(g), 1500, g, 3, false, false);
    y.SetOyunBasladi();
    const uint8_t yer = 2;
    const QString nick = y.NickVer(yer);
    ASSERT_FALSE(nick.isEmpty());
    // Her room leave with the game half-played reaches the list, then the surface.
    EXPECT_FALSE(t.liste.OyuncuMasadanKalkti(QString(), true, 5, nick, true, QString()));
    y.AdamiKaldir(nick, true);
    ASSERT_EQ(t.liste.Masa(5)->TutulanNick(yer), nick);
    TSkorNick *r = y.skorNick(y.GercekYeriEkranaCevir(yer));
    ASSERT_TRUE(r);
    const auto ad = [r] { return QAccessible::queryAccessibleInterface(r)->text(QAccessible::Name); };
    EXPECT_EQ(r->GosterilenNick(), nick.toLower());
    EXPECT_EQ(r->NickCizimRengi(), QColor(Qt::gray));
    EXPECT_EQ(ad(), nick + QStringLiteral(": ") + GetUiText(445));
    EXPECT_EQ(ad(), t.liste.Masa(5)->DugmeErisimAdi(yer));

    for (const uint8_t oyuncu : {uint8_t(1), uint8_t(0)}) {
        t.m.b.oyuncu = oyuncu;
        y.HandleBadgeClick(y.GercekYeriEkranaCevir(yer));
        EXPECT_EQ(y.sonIpucu(), GetUiText(445)) << int(oyuncu);
        EXPECT_EQ(t.m.b.oturmaIstegi, 0) << int(oyuncu);
    }

    y.SetOyunBitti();
    EXPECT_EQ(r->GosterilenNick(), GetUiText(439));
    EXPECT_NE(r->NickCizimRengi(), QColor(Qt::gray));
    EXPECT_EQ(ad(), QStringLiteral("%1: %2. yer").arg(GetUiText(439)).arg(yer + 1));
}
