// The user's online table state (TMasaDurumu): its events write it once and its observers are
// told; the game's rules read the penalty, the partners and the game length from it, so a
// table opened with penalties plays with penalties.

#include "tests/support/FacadeFakes.h"
#include "tests/support/FakeOyunOrtakBaglami.h"
#include "tests/support/KayitliAcmaAlaniBaglami.h"

#include "okey/table/frOnline.h"
#include "okey_core/table/OyunOrtakModel.h"
#include "tables/MasaDurumu.h"
#include "tables/OyunAltYapi.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <array>
#include <functional>
#include <vector>

namespace {

TMasaRec secenekler(uint8_t cezali, uint8_t esli, uint8_t bitis)
{
    TMasaRec r;
    r.cezali = cezali;
    r.esli = esli;
    r.bitisleIlgili = bitis;
    r.izleyiciyeAcik = 1;
    return r;
}

// A laid red run 3-4-5 of an earlier turn, a tile on the own rack and the pile drawn: red 6,
// discarded now, fits the run.
void kirmizi6Uyar(acma::AcmaAlaniModel &alan, IstakaModel &raf, okeyyonetici::OkeyYoneticiModel &yonetici)
{
    for (int n = 3; n <= 5; ++n)
        ASSERT_NE(alan.AcmaAlaniTasiOlustur(false, n, 1, {uint8_t(n), 1}, false), nullptr);
    ASSERT_TRUE(raf.BosYereTasEkle(OkeyTile::make({9, 4})).gecerli());
    yonetici.setYerdenCektim(true);
}

} // namespace

TEST(MasaDurumu, TheTablesEventsWriteItAndItsObserversAreTold)
{
    TMasaDurumu d;
    int bildirim = 0;
    QObject::connect(&d, &TMasaDurumu::degisti, [&] { ++bildirim; });

    d.MasaAcildi(xx101, 7, secenekler(0, 0, 5), 0, 0);
    EXPECT_EQ(bildirim, 1);
    EXPECT_EQ(d.MasaNo(), 7);
    EXPECT_EQ(d.OyunNo(), xx101);
    EXPECT_FALSE(d.cezali());
    EXPECT_FALSE(d.esli());
    EXPECT_EQ(d.bitisleIlgili(), 5);
    EXPECT_FALSE(d.OyunBasladi());
    EXPECT_EQ(d.Secenekler().izleyiciyeAcik, 1);

    // The server's change event: option 3 of 101 is the penalty, a rule of the game.
    bool kural = false, degisti = false;
    d.SecenekDegistir(3, 1, kural, degisti);
    EXPECT_TRUE(kural);
    EXPECT_TRUE(degisti);
    EXPECT_TRUE(d.cezali());
    EXPECT_EQ(bildirim, 2);
    // The same value again changes nothing and tells nobody.
    d.SecenekDegistir(3, 1, kural, degisti);
    EXPECT_FALSE(degisti);
    EXPECT_EQ(bildirim, 2);
    // Partners (option 2) and the game length (option 4); chat off (9) is not a rule.
    d.SecenekDegistir(2, 1, kural, degisti);
    EXPECT_TRUE(d.esli());
    d.SecenekDegistir(4, 9, kural, degisti);
    EXPECT_EQ(d.bitisleIlgili(), 9);
    d.SecenekDegistir(9, 1, kural, degisti);
    EXPECT_FALSE(kural);
    EXPECT_EQ(d.Secenekler().konusmayok, 1);
    EXPECT_EQ(bildirim, 5);

    // A game starts and ends.
    d.SetOyunBasladi(true);
    EXPECT_TRUE(d.OyunBasladi());
    EXPECT_EQ(bildirim, 6);
    d.SetOyunBasladi(true);
    EXPECT_EQ(bildirim, 6);
    d.SetOyunBasladi(false);
    EXPECT_FALSE(d.OyunBasladi());
    EXPECT_EQ(bildirim, 7);

    // What the game reads is the same record, through its reader.
    const IMasaSecenekleri &okuyucu = d;
    EXPECT_TRUE(okuyucu.cezali());
    EXPECT_TRUE(okuyucu.esli());
    EXPECT_EQ(okuyucu.bitisleIlgili(), 9);
}

// The 101 discard rule reads the penalty from the table state at each use: on, a discard that
// fits a laid meld books 101 against the seat on turn; switched off by the table's event, the
// same discard books nothing.
TEST(MasaDurumu, ThePenaltyOptionReachesTheDiscardRule)
{
    TMasaDurumu d;
    d.MasaAcildi(xx101, 3, secenekler(1, 0, 3), 1, 0);
    FakeOyunOrtakBaglami masa;
    masa.sira = 0;
    OyunOrtakModel ortak(OT101, d, &masa);
    ortak.SetSeriCiftActi(0, 1);
    EXPECT_TRUE(ortak.onlineMi());
    EXPECT_TRUE(ortak.getCezali());
    EXPECT_EQ(ortak.getBitisleIlgili(), 3);

    CekilecekVeAtilanTaslarModel piles{OT101};
    IstakaModel raf{OT101, &piles};
    raf.yerlesimAyarla(rackGeometrySabit(20));
    KayitliAcmaAlaniBaglami alanMasasi;
    alanMasasi.acti = 1;
    acma::AcmaAlaniModel alan{OT101, &piles, alanMasasi};
    okeyyonetici::OkeyYoneticiModel yonetici{OT101, false, raf, piles};
    alan.setBenimIstakam(&raf);
    kirmizi6Uyar(alan, raf, yonetici);
    ASSERT_FALSE(HasFatalFailure());

    const OkeyTile tas = OkeyTile::make({6, 1});
    DiscardSonucu r = ortak.DiscardTile101(tas, alan, yonetici, raf, piles);
    EXPECT_EQ(r.ceza, 1);
    EXPECT_EQ(ortak.herElPuan(0, 1), 101);
    ASSERT_TRUE(r.paket);
    EXPECT_EQ(r.paket->bytes().at(4), 1) << "the discard packet carries the penalty flag";

    bool kural = false, degisti = false;
    d.SecenekDegistir(3, 0, kural, degisti);
    EXPECT_FALSE(ortak.getCezali());
    yonetici.setYerdenCektim(true);
    r = ortak.DiscardTile101(tas, alan, yonetici, raf, piles);
    EXPECT_EQ(r.ceza, 0);
    EXPECT_EQ(ortak.herElPuan(0, 1), 101);
}

// A table opened with penalties, end to end on the facade: the shell's table opening writes
// the table state, the online game frame made on the facade plays with the penalty (a discard
// that fits a laid meld books 101 and says so), and the facade answers the same. Any step that
// fell back to "no penalty" would book nothing here.
TEST(MasaDurumu, APenalizedTablesGameFrameAppliesThePenalty)
{
    FakeKabuk kabuk;
    TOyunAltYapi f({}, [&](TOyunAltYapi &) { return &kabuk; });
    FakeOnline on;
    on.siraKimde = 0;
    kabuk.online = &on;
    const TMasaRec cezali = secenekler(1, 0, 5);
    EXPECT_EQ(f.CreateOnlineSurface(nullptr, nullptr, cezali, 4, 1, 0), nullptr)
        << "no table parts: no surface, but the table's state is written";
    EXPECT_EQ(f.MasaDurumu().MasaNo(), 4);
    EXPECT_TRUE(f.MasaDurumu().cezali());
    EXPECT_TRUE(f.getCezali());
    EXPECT_EQ(f.getBitisleIlgili(), 5);
    EXPECT_EQ(&f.masaSecenekleri(), static_cast<const IMasaSecenekleri *>(&f.MasaDurumu()));

    QWidget yuzey;
    TfrOnline fr(&yuzey, f);
    EXPECT_EQ(fr.ortakModel().masaSecenekleri(), &f.masaSecenekleri());
    EXPECT_TRUE(fr.ortakModel().getCezali());
    EXPECT_TRUE(fr.cezaliMi()) << "the opening area's collect-back penalty reads the same";
    EXPECT_EQ(fr.ortakModel().getBitisleIlgili(), 5);

    MasaModeli &m = fr.masa();
    m.raf(0).yerlesimAyarla(rackGeometrySabit(20));
    m.alan().setBenimIstakam(&m.raf(0));
    fr.ortakModel().SetSeriCiftActi(0, 1);
    kirmizi6Uyar(m.alan(), m.raf(0), m.yonetici());
    ASSERT_FALSE(HasFatalFailure());
    on.log.clear();
    const DiscardSonucu r =
        fr.ortakModel().DiscardTile101(OkeyTile::make({6, 1}), m.alan(), m.yonetici(), m.raf(0), m.piles());
    EXPECT_EQ(r.ceza, 1);
    EXPECT_EQ(fr.ortakModel().herElPuan(0, 1), 101);
    // The badge of the seat on turn shows the 101 and the balloon says so.
    EXPECT_TRUE(on.log.contains(QStringLiteral("SkoruYenile 0 101"))) << on.log.join('\n').toStdString();
    const QStringList balonlar = on.log.filter(QStringLiteral("Balon "));
    EXPECT_EQ(balonlar.filter(QStringLiteral(" 101 ")).size(), 1) << balonlar.join('\n').toStdString();

    // The table's owner switches the penalty off before the next game: the frame follows.
    bool kural = false, degisti = false;
    f.MasaDurumu().SecenekDegistir(3, 0, kural, degisti);
    EXPECT_FALSE(fr.ortakModel().getCezali());
    EXPECT_FALSE(f.getCezali());
}

// The seats and the turn of the table state, case by case: what each event writes, who sits
// where afterwards (by real seat), whose turn it is, and which signals went out. A change that
// changes nothing tells nobody.
TEST(MasaDurumu, SeatsAndTurnFollowTheTablesEvents)
{
    struct Adim
    {
        const char *ne;
        std::function<void(TMasaDurumu &)> yap;
        std::array<const char *, 4> koltuklar; // nicks by real seat after the step
        uint8_t sira;                          // the seat on turn after it
        int koltukSinyali;                     // koltukDegisti() of this step (-1: none)
        bool siraSinyali;                      // siraDegisti() went out
        int degistiSayisi;                     // degisti() of this step
    };
    const std::vector<Adim> adimlar{
            {"the table opens with seat 2 on turn", [](TMasaDurumu &d) { d.MasaAcildi(xx101, 5, secenekler(0, 0, 3), 0, 2); },
             {"", "", "", ""}, 2, -1, false, 1},
            {"Ali sits at 0", [](TMasaDurumu &d) { EXPECT_TRUE(d.Oturdu(0, QStringLiteral("Ali"), 4)); },
             {"Ali", "", "", ""}, 2, 0, false, 1},
            {"Veli sits at 3", [](TMasaDurumu &d) { EXPECT_TRUE(d.Oturdu(3, QStringLiteral("Veli"), 7)); },
             {"Ali", "", "", "Veli"}, 2, 3, false, 1},
            {"the same sit again", [](TMasaDurumu &d) { EXPECT_TRUE(d.Oturdu(3, QStringLiteral("Veli"), 7)); },
             {"Ali", "", "", "Veli"}, 2, -1, false, 0},
            {"no seat 4", [](TMasaDurumu &d) { EXPECT_FALSE(d.Oturdu(4, QStringLiteral("Hayalet"), 1)); },
             {"Ali", "", "", "Veli"}, 2, -1, false, 0},
            {"Ali stands up", [](TMasaDurumu &d) { EXPECT_EQ(d.Kalkti(QStringLiteral("Ali")), 0); },
             {"", "", "", "Veli"}, 2, 0, false, 1},
            {"a nick nobody shows", [](TMasaDurumu &d) { EXPECT_EQ(d.Kalkti(QStringLiteral("Kimse")), TMasaDurumu::kYerYok); },
             {"", "", "", "Veli"}, 2, -1, false, 0},
            {"Veli changes to seat 1 (stands, sits)",
             [](TMasaDurumu &d) {
                 EXPECT_EQ(d.Kalkti(QStringLiteral("Veli")), 3);
                 EXPECT_TRUE(d.Oturdu(1, QStringLiteral("Veli"), 7));
             },
             {"", "Veli", "", ""}, 2, 1, false, 2},
            {"Veli's icon changes", [](TMasaDurumu &d) { EXPECT_EQ(d.IkonDegisti(QStringLiteral("Veli"), 9), 1); },
             {"", "Veli", "", ""}, 2, 1, false, 1},
            {"the turn goes to seat 0", [](TMasaDurumu &d) { d.SetSiraKimde(0); }, {"", "Veli", "", ""}, 0, -1, true, 1},
            {"the same turn again", [](TMasaDurumu &d) { d.SetSiraKimde(0); }, {"", "Veli", "", ""}, 0, -1, false, 0},
            {"four seats: 0 passes to 3", [](TMasaDurumu &d) { d.SirayiGecir(4); }, {"", "Veli", "", ""}, 3, -1, true, 1},
            {"3 passes to 1", [](TMasaDurumu &d) { d.SirayiGecir(4); }, {"", "Veli", "", ""}, 1, -1, true, 1},
            {"1 passes to 2", [](TMasaDurumu &d) { d.SirayiGecir(4); }, {"", "Veli", "", ""}, 2, -1, true, 1},
            {"2 passes to 0", [](TMasaDurumu &d) { d.SirayiGecir(4); }, {"", "Veli", "", ""}, 0, -1, true, 1},
            {"two seats: 0 passes to 1", [](TMasaDurumu &d) { d.SirayiGecir(2); }, {"", "Veli", "", ""}, 1, -1, true, 1},
            {"nobody's turn", [](TMasaDurumu &d) { d.SetSiraKimde(TMasaDurumu::kSiraYok); }, {"", "Veli", "", ""},
             TMasaDurumu::kSiraYok, -1, true, 1},
            {"nobody's turn does not pass", [](TMasaDurumu &d) { d.SirayiGecir(4); }, {"", "Veli", "", ""},
             TMasaDurumu::kSiraYok, -1, false, 0},
            {"a new table frame empties the seats", [](TMasaDurumu &d) { d.MasaAcildi(xx101, 6, secenekler(0, 0, 3), 1, 1); },
             {"", "", "", ""}, 1, -1, false, 1},
    };

    TMasaDurumu d;
    std::vector<uint8_t> koltukSinyalleri;
    std::vector<uint8_t> siraSinyalleri;
    int degisti = 0;
    QObject::connect(&d, &TMasaDurumu::koltukDegisti, [&](uint8_t y) { koltukSinyalleri.push_back(y); });
    QObject::connect(&d, &TMasaDurumu::siraDegisti, [&](uint8_t y) { siraSinyalleri.push_back(y); });
    QObject::connect(&d, &TMasaDurumu::degisti, [&] { ++degisti; });
    for (const Adim &a : adimlar) {
        SCOPED_TRACE(a.ne);
        koltukSinyalleri.clear();
        siraSinyalleri.clear();
        degisti = 0;
        a.yap(d);
        for (uint8_t y = 0; y < 4; ++y)
            EXPECT_EQ(d.Nick(y), QString::fromUtf8(a.koltuklar[y])) << "seat " << int(y);
        int dolu = 0;
        for (const char *n : a.koltuklar)
            dolu += *n ? 1 : 0;
        EXPECT_EQ(d.OyuncuSayisi(), dolu);
        EXPECT_EQ(d.SiraKimde(), a.sira);
        if (a.koltukSinyali < 0)
            EXPECT_TRUE(koltukSinyalleri.empty());
        else
            EXPECT_TRUE(!koltukSinyalleri.empty() && koltukSinyalleri.back() == a.koltukSinyali);
        EXPECT_EQ(siraSinyalleri.empty(), !a.siraSinyali);
        if (a.siraSinyali)
            EXPECT_EQ(siraSinyalleri, std::vector<uint8_t>{a.sira});
        EXPECT_EQ(degisti, a.degistiSayisi);
    }
    EXPECT_EQ(d.MasaNo(), 6);
    EXPECT_TRUE(d.OyunBasladi());
    EXPECT_EQ(d.Koltuk(7), TMasaDurumu::TKoltuk{}) << "no seat above 3";
}

// The seat map puts the user's real seat at the bottom and the player after him on the right;
// a nick is found in the screen's order, and a new table frame starts from the identity.
TEST(MasaDurumu, TheSeatMapTurnsRealSeatsIntoScreenSeats)
{
    struct Durum
    {
        uint8_t benim;
        std::array<uint8_t, 4> ekran; // screen seat of real seats 0..3
    };
    const std::vector<Durum> durumlar{
            {0, {0, 1, 2, 3}}, {1, {1, 0, 3, 2}}, {2, {3, 2, 0, 1}}, {3, {2, 3, 1, 0}}, {9, {2, 3, 1, 0}}};
    TMasaDurumu d;
    d.MasaAcildi(xx101, 1, secenekler(0, 0, 3), 0, 0);
    int degisti = 0;
    QObject::connect(&d, &TMasaDurumu::degisti, [&] { ++degisti; });
    for (const Durum &c : durumlar) {
        SCOPED_TRACE(int(c.benim));
        d.YerDonusumuAyarla(c.benim);
        for (uint8_t g = 0; g < 4; ++g) {
            EXPECT_EQ(d.GercekYeriEkranaCevir(g), c.ekran[g]) << int(g);
            EXPECT_EQ(d.EkraniGercekYereCevir(c.ekran[g]), g) << int(g);
        }
    }
    EXPECT_EQ(degisti, 3) << "seat 0 and an impossible seat keep the map";
    EXPECT_EQ(d.GercekYeriEkranaCevir(9), 0);
    EXPECT_EQ(d.EkraniGercekYereCevir(9), 0);

    // The same nick at two seats (never from the server): the screen's order decides.
    d.Oturdu(0, QStringLiteral("Ayni"), 1);
    d.Oturdu(1, QStringLiteral("Ayni"), 1);
    EXPECT_EQ(d.NickGercekYeri(QStringLiteral("Ayni")), 0) << "real 0 is screen 2, real 1 screen 3";
    EXPECT_EQ(d.NickGercekYeri(QString()), TMasaDurumu::kYerYok);
    EXPECT_EQ(d.Kalkti(QString()), 3) << "an empty nick finds the first empty seat on screen (screen 0: real 3)";
    EXPECT_EQ(d.Kalkti(QStringLiteral("Ayni")), 0);
    EXPECT_EQ(d.NickGercekYeri(QStringLiteral("Ayni")), 1);

    d.MasaAcildi(xx101, 2, secenekler(0, 0, 3), 0, 0);
    for (uint8_t g = 0; g < 4; ++g)
        EXPECT_EQ(d.GercekYeriEkranaCevir(g), g);
    EXPECT_EQ(d.OyuncuSayisi(), 0);
}
