// The table's models in one owner (MasaModeli): who points at whom, the deal into its four
// racks, and the game manager's discard under the Okey rules (flags, packet or records, turn).

#include "okey_core/table/MasaModeli.h"
#include "tests/support/FakeYoneticiBaglami.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace okeyyonetici;

namespace {

using Bytes = std::vector<uint8_t>;

TEST(MasaModeli, OneOwnerWiresTheModelsTogether)
{
    MasaModeli m(OT101, true);
    EXPECT_EQ(m.getOyunTur(), OT101);
    EXPECT_EQ(&m.yonetici().istaka(), &m.raf(0));
    EXPECT_EQ(&m.yonetici().piles(), &m.piles());
    EXPECT_EQ(m.yonetici().getOyunTur(), OT101);
    EXPECT_TRUE(m.yonetici().onlineMi());
    EXPECT_EQ(&m.raf(4), &m.raf(0)); // seats wrap
    const std::array<IstakaModel *, 4> r = m.raflar();
    EXPECT_EQ(std::set<IstakaModel *>(r.begin(), r.end()).size(), 4u);
    for (uint8_t s = 0; s < 4; ++s)
        EXPECT_EQ(r[s], &m.raf(s));

    // A deal into the owner's piles and racks: the racks know the okey from the same piles.
    for (IstakaModel *raf : r)
        raf->yerlesimAyarla(rackGeometrySabit(20));
    OkeyRandom rnd(101);
    const DagitimSonucu d = OfflineTaslariDagit(rnd, 3, m.piles(), r, OT101, false);
    EXPECT_EQ(m.piles().OkeyRakamRenkVer(), d.okey);
    for (uint8_t s = 0; s < 4; ++s)
        EXPECT_EQ(m.raf(s).TasSayisiVer(), s == 3 ? 22 : 21);
    int okeyler = 0;
    for (uint8_t s = 0; s < 4; ++s)
        for (const OkeyTile &t : m.raf(s).TumTaslariVer(false))
            okeyler += t.ters ? 1 : 0;
    EXPECT_LE(okeyler, 2);
}

// The own discard under the Okey rules, for the table kinds that use it, online and offline.
TEST(MasaModeliOkeyAtisi, FlagsPacketOrRecordsThenTheTurnPasses)
{
    struct Durum
    {
        TOkeyOyunTur tur;
        bool online;
        std::vector<Bytes> paketler; // what reaches the server
    } tablo[] = {
        {OTOkey, true, {Bytes{24, 7, 3}}},
        {OTVirovIzud, true, {Bytes{24, 7, 3, 0, 0, 0, 0}}},
        {OTOkey, false, {}},
        {OTVirovIzud, false, {}},
    };
    for (const Durum &d : tablo) {
        SCOPED_TRACE(std::to_string(int(d.tur)) + (d.online ? " online" : " offline"));
        MasaModeli m(d.tur, d.online);
        m.raf(0).yerlesimAyarla(rackGeometrySabit(20));
        // Tiles left to draw: the hand goes on after the discard.
        m.piles().YerdekiCekilecekTaslaraEkle({1, 1}, false, 90);
        m.piles().YerdekiCekilecekTaslaraEkle({2, 2}, true, 91);
        FakeYoneticiBaglami b; // what reaches the server, and when the turn passes
        b.yer = 2;
        b.siraGecerken = [&] {
            // The flags are already reset when the turn passes.
            EXPECT_FALSE(m.yonetici().cektimMi());
            EXPECT_FALSE(m.yonetici().getElinIlkturu());
        };
        m.yonetici().setBaglam(&b);
        const std::vector<Bytes> &paketler = b.paketler;
        ASSERT_TRUE(m.raf(0).BosYereTasEkle(OkeyTile::make({7, 3}, TTIstaka, false, 55)).gecerli());
        m.yonetici().setYerdenCektim(true);
        ASSERT_TRUE(m.yonetici().getElinIlkturu());

        const OkeyTile atilan = m.piles().TasiIstakadanYanaAttim(*m.raf(0).BuldugunIlkTasiVer(), &m.raf(0));
        EXPECT_EQ(m.raf(0).TasSayisiVer(), 0);
        m.yonetici().DiscardTileOkey(atilan);
        m.yonetici().setBaglam(nullptr);

        std::vector<std::string> olaylar; // the packets and the turn's pass, in order
        for (const std::string &o : b.olaylar)
            if (o == "paket" || o == "sira")
                olaylar.push_back(o);
        EXPECT_EQ(paketler, d.paketler);
        ASSERT_FALSE(olaylar.empty());
        EXPECT_EQ(olaylar.back(), "sira");
        EXPECT_EQ(olaylar.size(), d.paketler.size() + 1);
        EXPECT_FALSE(m.yonetici().getYerdenCektim());
        EXPECT_FALSE(m.yonetici().getElinIlkturu());
        // Offline the table keeps its own records: out of play, and the own seat's discard.
        EXPECT_EQ(m.piles().cikanTaslardanMi(55), !d.online);
        const bool kayitli = m.piles().yanaAttigiSonTas(2, 1) == TRakamRenk{7, 3} ||
                             m.piles().yanaAttigiSonTas(2, 2) == TRakamRenk{7, 3};
        EXPECT_EQ(kayitli, !d.online);
    }
}

TEST(MasaModeliOkeyAtisi, WithoutHooksNothingBreaks)
{
    MasaModeli m(OTOkey, true);
    m.raf(0).yerlesimAyarla(rackGeometrySabit(20));
    ASSERT_TRUE(m.raf(0).BosYereTasEkle(OkeyTile::make({1, 1}, TTIstaka, false, 9)).gecerli());
    const OkeyTile atilan = m.piles().TasiIstakadanYanaAttim(*m.raf(0).BuldugunIlkTasiVer(), &m.raf(0));
    m.yonetici().DiscardTileOkey(atilan); // no server, no table: only the flags change
    EXPECT_FALSE(m.yonetici().getElinIlkturu());
    EXPECT_FALSE(m.piles().cikanTaslardanMi(9));
}

} // namespace
