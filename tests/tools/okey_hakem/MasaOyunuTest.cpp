// A table's game at the local service: the referee with computer players on the free seats.
// A client seat plays through it, the computer seats answer until the client's turn comes back,
// a whole game of four computer seats ends with its scores, and moves of the wrong seat are
// refused without a change; a finished game ranks the seats for their records.

#include "tools/local_service/MasaOyunu.h"

#include "okey_core/model/MovePackets.h"
#include "okey_core/model/TurnOrder.h"

#include <algorithm>
#include <optional>
#include <set>

#include <gtest/gtest.h>

using namespace localsvc;
using Bytes = std::vector<uint8_t>;

namespace {

int oyunTasSayisi(const hakem::OkeyHakem &h)
{
    int n = int(h.deste().size()) + h.alanTasSayisi();
    for (uint8_t s = 0; s < 4; ++s)
        n += int(h.raf(s).size() + h.atilanlar(s).size());
    return n;
}

// Plays the computer turns until a client seat is to move or the game is over.
int bilgisayarlarOynasin(MasaOyunu &o, std::vector<hakem::Giden> *giden = nullptr)
{
    int tur = 0;
    while (o.bilgisayarSirada() && tur < 100000) {
        auto r = o.bilgisayarOyna();
        EXPECT_FALSE(r.empty());
        if (giden)
            giden->insert(giden->end(), r.begin(), r.end());
        ++tur;
    }
    return tur;
}

TEST(MasaOyunu, TheClientSeatPlaysAndTheComputerSeatsAnswer)
{
    MasaOyunu o({OT101, 5, 2, true}, {false, true, true, true});
    const auto dagitim = o.baslat();
    ASSERT_EQ(dagitim.size(), 4u);
    for (const hakem::Giden &g : dagitim)
        EXPECT_EQ(g.paket[0], 22);
    std::vector<hakem::Giden> giden;
    const int turlar = bilgisayarlarOynasin(o, &giden);
    ASSERT_FALSE(o.hakem().oyunBitti());
    ASSERT_EQ(o.hakem().sirakimde(), 0);
    // Seat 0 heard of every computer turn: one discard (24) each, a draw (23) before each but
    // the starter's first.
    int atti = 0, cekti = 0;
    for (const hakem::Giden &g : giden) {
        atti += g.seat == 0 && g.paket[0] == 24;
        cekti += g.seat == 0 && g.paket[0] == 23;
    }
    EXPECT_EQ(atti, turlar);
    EXPECT_GE(cekti, turlar - 1);
    EXPECT_LE(cekti, turlar);
    // The computer does not move for the client; a computer seat's move from outside is refused.
    EXPECT_TRUE(o.bilgisayarOyna().empty());
    EXPECT_FALSE(o.hamle(1, {23}).has_value());
    EXPECT_FALSE(o.hamle(7, {23}).has_value());
    // The client draws and discards; the turn passes on to the computers.
    if (!o.hakem().cekti()) {
        ASSERT_TRUE(o.hamle(0, {23}).has_value());
    }
    const TRakamRenk t = o.hakem().raf(0).front();
    ASSERT_TRUE(o.hamle(0, {24, t.rakam, t.renk, 0, 0, 0}).has_value()) << o.hakem().sonHata().toStdString();
    EXPECT_TRUE(o.bilgisayarSirada());
    EXPECT_GE(bilgisayarlarOynasin(o), 1);
    EXPECT_EQ(oyunTasSayisi(o.hakem()), 106);
}

// Four computer seats play whole games of each variant the referee deals: every hand ends, the
// game ends after its hands, the tiles stay whole on the way, no computer seat throws an okey and
// the computer seats open.
TEST(MasaOyunu, FourComputerSeatsFinishAWholeGame)
{
    for (TOkeyOyunTur tur : {OT101, OT51}) {
        MasaOyunu o({tur, 11, 3, true}, {true, true, true, true});
        o.baslat();
        int tur_ = 0;
        int okeyAtildi = 0;
        std::set<std::pair<int, uint8_t>> acanlar; // (hand, seat) that opened
        while (o.bilgisayarSirada() && tur_ < 20000) {
            const uint8_t s = o.hakem().sirakimde();
            const int el = o.hakem().kacinciEl();
            const TRakamRenk okey = o.hakem().okey();
            ASSERT_FALSE(o.bilgisayarOyna().empty()) << o.hakem().sonHata().toStdString();
            if (!o.hakem().oyunBitti()) {
                ASSERT_EQ(oyunTasSayisi(o.hakem()), 106);
            }
            // The computer player keeps its okeys (the hand's last discard is scored, not kept).
            if (o.hakem().kacinciEl() == el && !o.hakem().atilanlar(s).empty())
                okeyAtildi += o.hakem().atilanlar(s).back() == okey;
            if (o.hakem().kacinciEl() == el && o.hakem().acti(s) != 0)
                acanlar.insert({el, s});
            ++tur_;
        }
        EXPECT_EQ(okeyAtildi, 0);
        // 101 and 51: the computer seats open with their runs and sets and lay them on the area.
        EXPECT_GE(acanlar.size(), 2u);
        EXPECT_TRUE(o.hakem().oyunBitti()) << tur_;
        EXPECT_EQ(o.hakem().puanlar().size(), 3u);
        EXPECT_FALSE(o.hamle(0, {23}).has_value()); // nothing moves after the end
    }
}

// Under the Okey and VAT rules four computer seats play whole games by their own rules: every
// relayed discard has the variant's layout (VAT: with a rack penalty), the seats show the
// indicator and finish (packets 32 and 30 through the referee, which checks each finisher's
// rack), an Okey game ends when a badge is empty and a VAT game after its hands.
TEST(MasaOyunu, FourComputerSeatsPlayOkeyAndVatByTheirRules)
{
    for (TOkeyOyunTur tur : {OTOkey, OTVirovIzud}) {
        SCOPED_TRACE(int(tur));
        const bool kdv = tur == OTVirovIzud;
        int bitis = 0, gosterge = 0, el = 0;
        for (uint64_t tohum = 1; tohum <= 4; ++tohum) {
            hakem::HakemAyarlar a;
            a.tur = tur;
            a.tohum = tohum;
            a.bitisleIlgili = 4;
            a.baslangicPuan = 6;
            MasaOyunu o(a, {true, true, true, true});
            o.baslat();
            std::vector<hakem::Giden> giden;
            ASSERT_LT(bilgisayarlarOynasin(o, &giden), 100000);
            ASSERT_TRUE(o.hakem().oyunBitti());
            for (const hakem::Giden &g : giden) {
                if (g.paket[0] == 24) {
                    ASSERT_EQ(g.paket.size(), kdv ? 7u : 3u);
                }
                ASSERT_NE(g.paket[0], 144) << "no opening area under these rules";
            }
            if (kdv) {
                EXPECT_EQ(o.hakem().kacinciEl(), 4);
            } else {
                const auto &s = o.hakem().skorlar();
                EXPECT_TRUE(std::any_of(s.begin(), s.end(), [](int32_t x) { return x == 0; }));
            }
            bitis += o.hakem().bitisSayisi();
            gosterge += o.hakem().gostergeSayisi();
            el += o.hakem().kacinciEl();
        }
        EXPECT_GT(bitis, 0);
        EXPECT_GT(gosterge, 0);
        EXPECT_GE(el, 4);
    }
}

// What a finished game gives each seat's record: the seats (or the two sides in pairs) ranked by
// the variant's result (101 and 51: the lowest total; Okey and VAT: the most points); alone the
// best gains 9 and the second 6, both won, the others lose 5; in pairs the better side gains 9
// and the other loses 5; a table without points changes nobody's points. Nothing before the end.
struct SonucDurumu
{
    TOkeyOyunTur tur;
    uint64_t tohum;
    bool esli;
    bool puanli;
};
class MasaOyunuSonucu : public ::testing::TestWithParam<SonucDurumu>
{};

TEST_P(MasaOyunuSonucu, TheFinishedGameRanksTheSeatsForTheirRecords)
{
    const SonucDurumu d = GetParam();
    hakem::HakemAyarlar a;
    a.tur = d.tur;
    a.tohum = d.tohum;
    a.bitisleIlgili = d.tur == OTOkey || d.tur == OTVirovIzud ? 2 : 3;
    a.baslangicPuan = 4;
    a.esli = d.esli;
    MasaOyunu o(a, {true, true, true, true});
    o.baslat();
    EXPECT_FALSE(o.sonuc(d.puanli).has_value());
    ASSERT_LT(bilgisayarlarOynasin(o), 100000);
    ASSERT_TRUE(o.hakem().oyunBitti());
    const auto r = o.sonuc(d.puanli);
    ASSERT_TRUE(r.has_value());

    // Each seat's result, smaller is better; in pairs each seat carries its side's.
    const bool okeyKurallari = d.tur == OTOkey || d.tur == OTVirovIzud;
    std::array<int64_t, 4> sonuc{};
    for (uint8_t s = 0; s < 4; ++s)
        sonuc[s] = okeyKurallari ? -int64_t(o.hakem().skorlar()[s]) : int64_t(o.hakem().toplamlar()[s]);
    if (d.esli)
        sonuc = {sonuc[0] + sonuc[1], sonuc[0] + sonuc[1], sonuc[2] + sonuc[3], sonuc[2] + sonuc[3]};
    std::vector<int64_t> sirali(sonuc.begin(), sonuc.end());
    std::sort(sirali.begin(), sirali.end());
    for (uint8_t s = 0; s < 4; ++s) {
        SCOPED_TRACE(testing::Message() << "seat " << int(s) << " result " << sonuc[s]);
        int32_t fark = 0;
        bool kazandi = false;
        if (d.esli) {
            kazandi = sonuc[s] < sonuc[s ^ 2u];
            fark = kazandi ? 9 : -5;
        } else {
            // The place of the seat's result among the four (equal results share the better one).
            const auto yer = std::lower_bound(sirali.begin(), sirali.end(), sonuc[s]) - sirali.begin();
            kazandi = yer <= 1;
            fark = yer == 0 ? 9 : yer == 1 ? 6 : -5;
        }
        EXPECT_EQ(r->kazandi[s], kazandi);
        EXPECT_EQ(r->fark[s], d.puanli ? fark : 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Durumlar, MasaOyunuSonucu,
                         ::testing::Values(SonucDurumu{OT101, 11, false, true}, SonucDurumu{OT101, 12, true, true},
                                           SonucDurumu{OT101, 13, false, false}, SonucDurumu{OT51, 14, false, true},
                                           SonucDurumu{OTOkey, 2, false, true}, SonucDurumu{OTOkey, 3, true, true},
                                           SonucDurumu{OTVirovIzud, 4, false, true},
                                           SonucDurumu{OTVirovIzud, 5, true, false}));

TEST(MasaOyunu, OnlyTheMoveCodesReachTheGame)
{
    for (uint8_t k : {23, 24, 25, 30, 32, 144, 152, 153, 154, 158})
        EXPECT_TRUE(MasaOyunuHamleKoduMu(k)) << int(k);
    for (uint8_t k : {0, 6, 20, 22, 26, 31, 145, 255})
        EXPECT_FALSE(MasaOyunuHamleKoduMu(k)) << int(k);
}

} // namespace

namespace {

std::vector<TRakamRenk> sirali(std::vector<TRakamRenk> v)
{
    std::sort(v.begin(), v.end(), [](TRakamRenk a, TRakamRenk b) {
        return std::pair(a.renk, a.rakam) < std::pair(b.renk, b.rakam);
    });
    return v;
}

// The watchers' packets: the deal without racks (26 with the starter and the same draw pile),
// a move as the seat after the mover got it; a seat that sits down again reads the hand the
// referee holds with the table's own reader; a seat handed to the computer is played by it.
TEST(MasaOyunu, WatchersSeeTheMovesAndASeatReadsTheRunningHandBack)
{
    MasaOyunu o({OT101, 9, 3, true}, {false, true, true, true});
    const auto dagitim = o.baslat();
    const auto izle = MasaOyunu::izleyiciPaketleri(dagitim, 3);
    ASSERT_EQ(izle.size(), 1u);
    ASSERT_EQ(izle[0][0], 26);
    TMemoryStream d(std::vector<uint8_t>(izle[0].begin() + 1, izle[0].end()));
    const auto yeni = OkeyPaket::YeniElRaksizOku(d);
    ASSERT_TRUE(yeni.has_value());
    EXPECT_EQ(yeni->baslayan, o.hakem().sirakimde());
    EXPECT_EQ(yeni->cekilecek.taslar, o.hakem().deste());

    const uint8_t mover = o.hakem().sirakimde();
    if (o.bilgisayarSirada()) {
        const auto out = o.bilgisayarOyna();
        const auto r = MasaOyunu::izleyiciPaketleri(out, mover);
        std::vector<std::vector<uint8_t>> sonraki;
        for (const hakem::Giden &g : out)
            if (g.seat == ((mover + 1) & 3))
                sonraki.push_back(g.paket);
        EXPECT_EQ(r, sonraki);
        EXPECT_FALSE(r.empty());
    }
    for (uint8_t seat = 0; seat < 4; ++seat) {
        const std::vector<uint8_t> b = o.hakem().oyuncuDurumu(seat);
        std::vector<uint8_t> p(6, 0); // the bytes the table skips
        p.insert(p.end(), b.begin(), b.end());
        TMemoryStream s(p);
        const auto durum = OkeyPaket::OturCevabiOku(s, OT101, false);
        ASSERT_TRUE(durum.has_value()) << int(seat);
        ASSERT_TRUE(durum->istaka.has_value());
        EXPECT_EQ(sirali(durum->istaka->taslar), sirali(o.hakem().raf(seat)));
        EXPECT_EQ(durum->cekilecek.taslar, o.hakem().deste());
        for (uint8_t k = 0; k < 4; ++k)
            EXPECT_EQ(durum->atilanlar.taslar[k], o.hakem().atilanlar(k));
        EXPECT_EQ(durum->durum.herElPuanlar.size(), 1u);
        EXPECT_EQ(s.remaining(), 0u);
    }
    // The client seat handed to the computer: it is played when its turn comes.
    o.setBilgisayar(0, true);
    int tur = 0;
    while (o.bilgisayarSirada() && o.hakem().kacinciEl() == 1 && tur < 200) {
        ASSERT_FALSE(o.bilgisayarOyna().empty());
        ++tur;
    }
    EXPECT_GE(tur, 4);
    EXPECT_FALSE(o.hamle(0, {23}).has_value()) << "the computer's seat takes no client moves";
}

// The computer seats make only the moves a person's rules allow: in whole games where they once
// laid melds the rules refuse and collected them back (the other seats saw a lay and a
// take-back, packet 152), no computer seat collects anything back; a seat that takes its left
// neighbour's tile before it opened opens in that turn ("Yandan Taş Çektiğiniz Zaman yere taş
// açmanız gerekiyor!") and never discards that tile when it holds no other copy ("Yandan yeni
// çektiğiniz taşı yere atamazsınız!").
TEST(MasaOyunu, TheComputerSeatsMakeOnlyMovesAPersonsRulesAllow)
{
    struct Oyun
    {
        TOkeyOyunTur tur;
        uint64_t tohum;
    };
    for (const Oyun oyun : {Oyun{OT101, 2746}, Oyun{OT101, 3693}, Oyun{OT101, 6403}, Oyun{OT51, 550},
                            Oyun{OT51, 4940}, Oyun{OT51, 5530}}) {
        SCOPED_TRACE(testing::Message() << int(oyun.tur) << " seed " << oyun.tohum);
        MasaOyunu o({oyun.tur, oyun.tohum, 3, true}, {true, true, true, true});
        o.baslat();
        int turlar = 0, soldanAcanlar = 0;
        while (o.bilgisayarSirada() && turlar < 20000) {
            const uint8_t s = o.hakem().sirakimde();
            const bool acmamis = o.hakem().acti(s) == 0;
            const std::vector<TRakamRenk> &sol = o.hakem().atilanlar(BirOncesiVer(s));
            const std::optional<TRakamRenk> solTas = sol.empty() ? std::nullopt : std::optional(sol.back());
            const int el = o.hakem().kacinciEl();
            const auto out = o.bilgisayarOyna();
            ++turlar;
            bool soldan = false;
            for (const hakem::Giden &g : out) {
                if (g.seat != ((s + 1) & 3) || g.paket.empty())
                    continue;
                const std::vector<uint8_t> &p = g.paket;
                EXPECT_NE(p[0], 152) << "seat " << int(s) << " hand " << el << " collected its lay back";
                soldan = soldan || p[0] == 25;
                if (p[0] != 24 || !soldan || !acmamis || !solTas || o.hakem().kacinciEl() != el)
                    continue;
                ++soldanAcanlar;
                EXPECT_NE(p[3], 0) << "seat " << int(s) << " took from the left and did not open";
                const TRakamRenk atilan{p[1], p[2]};
                const auto &raf = o.hakem().raf(s);
                EXPECT_FALSE(atilan == *solTas && std::find(raf.begin(), raf.end(), atilan) == raf.end())
                    << "seat " << int(s) << " discarded the tile it took from the left";
            }
        }
        EXPECT_TRUE(o.hakem().oyunBitti());
        EXPECT_GT(soldanAcanlar, 0);
    }
}

} // namespace
