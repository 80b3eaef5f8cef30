// The online table surface keeps the room's table list in step with its table: the game's start
// and end and the options the user changes at the table reach the table's entry in the list,
// also when the server does not echo a change to its sender.

#include "tests/support/MasaOrtamiDublor.h"
#include "tests/tables/online_surface/OnlineSurfaceFixture.h"

#include "protocol/TableOptions.h"
#include "tables/LyMasa.h"
#include "tables/MasaListesi.h"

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
