// The user's online table state (TMasaDurumu): its events write it once and its observers are
// told; the game's rules read the penalty, the partners and the game length from it, so a
// table opened with penalties plays with penalties.

#include "tests/support/FacadeFakes.h"
#include "tests/support/FakeOyunOrtakBaglami.h"

#include "okey/table/frOnline.h"
#include "okey_core/table/OyunOrtakModel.h"
#include "tables/MasaDurumu.h"
#include "tables/OyunAltYapi.h"

#include <gtest/gtest.h>

#include <QWidget>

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

    d.MasaAcildi(xx101, 7, secenekler(0, 0, 5), 0);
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
    d.MasaAcildi(xx101, 3, secenekler(1, 0, 3), 1);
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
    acma::AcmaAlaniModel alan{OT101, &piles};
    okeyyonetici::OkeyYoneticiModel yonetici{OT101, false, raf, piles};
    alan.baglam().seriCiftActi = [] { return uint8_t(1); };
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
