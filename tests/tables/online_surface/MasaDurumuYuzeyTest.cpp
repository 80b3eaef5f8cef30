// The online table surface on the facade's table state: it takes no copy of the options it is
// built with, reads them where the table's events wrote them, and writes an option change and
// the game's start and end there, where the game's rules read them too; the seats and the turn
// the surface is told of are written and read there as well.

#include "tests/tables/online_surface/OnlineSurfaceFixture.h"

#include "okey_core/table/OyunOrtakModel.h"
#include "tables/MasaDurumu.h"

#include <gtest/gtest.h>

#include <vector>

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
    durum->MasaAcildi(xx101, 5, ozellik, 0, 0);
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

// The seats and the turn live in the table state too: what the surface is told (a player sits
// down or stands up, the turn is set or passes) is written there, the surface's answers (a
// seat's nick, the player count, the seat on turn, the seat map) are read from there, and a
// change the table state gets elsewhere is what the surface answers next.
TEST(MasaDurumuYuzey, TheSurfacesSeatsAndTurnAreTheTablesState)
{
    ui::FakeClock saat;
    YuzeyKabugu kabuk(saat, false);
    KayitliBaglanti b;
    b.yerim = 2;
    QWidget zemin;
    zemin.resize(720, 400);
    auto durum = std::make_shared<TMasaDurumu>();
    durum->MasaAcildi(xx101, 5, TMasaRec{}, 0, 3);
    TOyunMasasiYuzeySecenekleri s;
    s.saat = &saat;
    s.sesDosyasi = QStringLiteral("-");
    s.masaDurumu = durum;
    std::unique_ptr<TOyunMasasiYuzey> y(
        YeniOyunMasasiYuzey(&zemin, &zemin, &kabuk, &b, TMasaRec{}, 5, 0, 1, 0.75f, std::move(s)));
    ASSERT_TRUE(y);
    EXPECT_EQ(y->SiraKimde(), 3) << "the turn the table's events wrote, not the builder's";

    std::vector<uint8_t> koltuklar;
    int degisti = 0;
    QObject::connect(durum.get(), &TMasaDurumu::koltukDegisti, [&](uint8_t k) { koltuklar.push_back(k); });
    QObject::connect(durum.get(), &TMasaDurumu::degisti, [&] { ++degisti; });

    y->YerDonusumDizisiAyarla(2);
    EXPECT_EQ(durum->GercekYeriEkranaCevir(2), 0);
    EXPECT_EQ(y->GercekYeriEkranaCevir(3), 1);
    y->AdamiOturt(2, b.nick, 3);
    y->AdamiOturt(0, QStringLiteral("Veli"), 5);
    EXPECT_EQ(durum->Nick(2), b.nick);
    EXPECT_EQ(durum->Koltuk(0), (TMasaDurumu::TKoltuk{QStringLiteral("Veli"), 5}));
    EXPECT_EQ(koltuklar, (std::vector<uint8_t>{2, 0}));
    EXPECT_EQ(y->OyuncuSayisiVer(), 2);
    EXPECT_EQ(y->NickEkranYerNoVer(QStringLiteral("Veli")), 3);
    EXPECT_EQ(y->skorNick(3)->GetNick(), QStringLiteral("Veli")) << "the badge shows the seat";

    y->AdamiKaldir(QStringLiteral("Veli"), false);
    EXPECT_TRUE(durum->Nick(0).isEmpty());
    EXPECT_TRUE(y->skorNick(3)->GetNick().isEmpty());
    EXPECT_EQ(y->OyuncuSayisiVer(), 1);

    // A seat written in the table state is what the surface answers.
    durum->Oturdu(1, QStringLiteral("Ayse"), 2);
    EXPECT_EQ(y->NickVer(1), QStringLiteral("Ayse"));

    // The turn: set and passed through the surface, held by the table state.
    EXPECT_TRUE(y->SetSiraKimde(2, osHamle, nullptr));
    EXPECT_EQ(durum->SiraKimde(), 2);
    EXPECT_EQ(y->SirayiGecir(osHamle, nullptr).SiraKimde, 0);
    EXPECT_EQ(durum->SiraKimde(), 0);
    durum->SetSiraKimde(2);
    EXPECT_TRUE(y->SiraBendeMi(false));
    EXPECT_EQ(degisti, 8);
}
