// What the table's manager asks of the game facade under the Okey rules: the indicator-show
// option, the badges' scores and what is added to them, and the seats' nicks, ratings and
// paid membership for the finish packet.

#include "tests/support/YoneticiZemini.h"

#include "okey/CekilecekVeAtilanTaslar.h"
#include "okey/Istaka.h"
#include "okey/OkeyYonetici.h"
#include "okey/Tas.h"
#include "ui/base/Clock.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <array>
#include <tuple>
#include <vector>

namespace {

// A table of four: seat 1 has no points left and a guest's nick, seat 2 is a paid member.
class OkeyMasasiCephesi : public FakeOkeyFacade
{
public:
    std::array<int32_t, 4> skor{5, 0, 3, 7};
    std::vector<std::tuple<uint8_t, int32_t, bool>> eklenen;

    bool getGostergeli() const override { return true; }
    uint8_t getBitisleIlgili() const override { return 20; }
    int32_t SkoruVer(uint8_t s) const override { return s < 4 ? skor[s] : -10000; }
    void SkoraEkle(uint8_t s, int32_t e, bool sifirAltinaInmez) override { eklenen.emplace_back(s, e, sifirAltinaInmez); }
    QString NickVer(uint8_t s) const override
    {
        static const char *const nickler[] = {"ahmet", "M123", "ayse", "veli"};
        return s < 4 ? QString::fromLatin1(nickler[s]) : QString();
    }
    int32_t NickPuaniVer(uint8_t s) const override { return 100 * (s + 1); }
    bool ParaliMi(uint8_t s) const override { return s == 2; }
};

} // namespace

TEST(YoneticiCephesi, OkeyRulesReachTheFacadesOptionsScoresAndRatings)
{
    YoneticiZemini<OkeyMasasiCephesi> z;
    auto &[f, saat, yuzey, buyuk, kucuk, istakaResimleri, zeminler] = z;
    TOkeyYonetici y(false, OTOkey, &f, &yuzey, &istakaResimleri, &zeminler, &buyuk, {}, saat);
    y.CekilecekVeAtilanTaslar()->model().YerdekiCekilecekTaslaraEkle({2, 2}, false); // the indicator
    y.CekilecekVeAtilanTaslar()->modeldenYenile(&buyuk);
    auto *ikiz = new TTas(&yuzey, TTIstaka, float(y.Istaka()->getTasH()), 0, 0, 2, 2, false, &buyuk, 0);
    ASSERT_TRUE(y.Istaka()->BosYereTasEkle(ikiz));

    // The indicator's twin shown on the first circuit: every other seat with points loses one.
    EXPECT_EQ(y.model().DropOnPile(ikiz->model()), okeyyonetici::OkeyYoneticiModel::PileDrop::Gosterge);
    const std::vector<std::tuple<uint8_t, int32_t, bool>> beklenen{{2, -1, true}, {3, -1, true}};
    EXPECT_EQ(f.eklenen, beklenen);

    // The finish packet's ratings: the finisher with the game-length bonus (20: 2), a seat with
    // points, a paid member's 2 more, the guest always 0.
    const auto d = y.model().OkeyDereceleri(0);
    EXPECT_EQ(d[0].puan, 100 + 9 + 2);
    EXPECT_EQ(d[0].kazandi, 1);
    EXPECT_EQ(d[1].puan, 0);
    EXPECT_EQ(d[1].kazandi, 0);
    EXPECT_EQ(d[2].puan, 300 + 9 + 2);
    EXPECT_EQ(d[3].puan, 400 + 9);
}
