// The online table surface on the facade's table state: it takes no copy of the options it is
// built with, reads them where the table's events wrote them, and writes an option change and
// the game's start and end there, where the game's rules read them too.

#include "tests/tables/online_surface/OnlineSurfaceFixture.h"

#include "okey_core/table/OyunOrtakModel.h"
#include "tables/MasaDurumu.h"

#include <gtest/gtest.h>

TEST(MasaDurumuYuzey, TheSurfaceReadsAndWritesTheTablesStateInPlace)
{
    ui::FakeClock saat;
    YuzeyKabugu kabuk(saat, false);
    KayitliBaglanti b;
    QWidget zemin;
    zemin.resize(720, 400);

    // The table's events wrote the table state before the surface is built.
    auto durum = std::make_shared<TMasaDurumu>();
    TMasaRec ozellik;
    ozellik.bitisleIlgili = 7;
    ozellik.konusmayok = 1;
    durum->MasaAcildi(xx101, 5, ozellik, 0);
    int bildirim = 0;
    QObject::connect(durum.get(), &TMasaDurumu::degisti, [&] { ++bildirim; });
    OyunOrtakModel oyun(OT101, *durum);

    TOyunMasasiYuzeySecenekleri s;
    s.saat = &saat;
    s.sesDosyasi = QStringLiteral("-");
    s.masaDurumu = durum;
    // A record given to the builder is not what the surface reads: the table state is.
    TMasaRec baska;
    baska.bitisleIlgili = 3;
    std::unique_ptr<TOyunMasasiYuzey> y(
        YeniOyunMasasiYuzey(&zemin, &zemin, &kabuk, &b, baska, 5, 0, 0, 0.75f, std::move(s)));
    ASSERT_TRUE(y);
    EXPECT_EQ(y->MasaOzellik(), durum->Secenekler());
    EXPECT_EQ(y->MasaOzellik().bitisleIlgili, 7);
    EXPECT_EQ(bildirim, 0) << "building the surface writes nothing";

    // The server's change event reaches the surface: the penalty is on at the table, for the
    // surface and for the game's rules alike.
    y->MasaOzellikDegisti(3, 1);
    EXPECT_TRUE(durum->cezali());
    EXPECT_EQ(y->MasaOzellik().cezali, 1);
    EXPECT_TRUE(oyun.getCezali());
    EXPECT_EQ(bildirim, 1);

    // The game starts and ends through the surface.
    y->SetOyunBasladi();
    EXPECT_TRUE(durum->OyunBasladi());
    EXPECT_TRUE(y->GetOyunBasladi());
    y->SetOyunBitti();
    EXPECT_FALSE(durum->OyunBasladi());
    EXPECT_EQ(bildirim, 3);
    y.reset();
    // The state outlives the surface.
    EXPECT_TRUE(durum->cezali());
}

// Without a facade (tests, pictures) the surface keeps the table's state itself, made from the
// options it is built with.
TEST(MasaDurumuYuzey, ASurfaceWithoutAFacadeKeepsItsOwnState)
{
    TMasaRec ozellik;
    ozellik.cezali = 1;
    ozellik.esli = 1;
    OnlineMasa m(false, ozellik, 0, 1);
    EXPECT_EQ(m.y->MasaOzellik().cezali, 1);
    EXPECT_EQ(m.y->MasaOzellik().esli, 1);
    EXPECT_TRUE(m.y->GetOyunBasladi());
    m.y->MasaOzellikDegisti(3, 0);
    EXPECT_EQ(m.y->MasaOzellik().cezali, 0);
}
