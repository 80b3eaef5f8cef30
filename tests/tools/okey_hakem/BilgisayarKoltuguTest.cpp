// The local service's computer seats play the offline game's computer player. On positions taken
// from seeded offline games (a computer seat about to move), the service's seat, given the same
// table through its referee, takes from the same place, lays the same tiles at the same cells
// and discards the same tile as the offline seat; at a table played with penalties the
// service's seats never throw a tile that fits a laid meld, while they take from the left, open
// and add to laid melds through packets the referee accepts; a watcher's table fed the
// service's packets holds the referee's opening area; under the Okey and VAT rules the seats
// take from the left; and the referee applies a group lay as the tables do.

#include "tools/local_service/MasaOyunu.h"
#include "tools/local_service/ServiceLog.h"

#include "okey_core/offline/OfflineOyun.h"
#include "okey_core/table/OnlineMasaModeli.h"
#include "tests/support/FakeOnlineMasaBaglami.h"

#include <QtGlobal>

#include <algorithm>
#include <map>

#include <gtest/gtest.h>

using namespace localsvc;

namespace {

// Counts the service's warnings that a computer seat's move was refused or fell back.
int g_reddedilen = 0;
QtMessageHandler g_onceki = nullptr;
void uyariSayaci(QtMsgType tur, const QMessageLogContext &ctx, const QString &m)
{
    if (tur == QtWarningMsg && m.contains(QLatin1String("computer seat")))
        ++g_reddedilen;
    if (g_onceki)
        g_onceki(tur, ctx, m);
}
struct UyariSayaci
{
    UyariSayaci()
    {
        g_reddedilen = 0;
        g_onceki = qInstallMessageHandler(uyariSayaci);
    }
    ~UyariSayaci() { qInstallMessageHandler(g_onceki); }
};

// What the offline seat did in its turn.
class Kaydedici final : public offline::IOfflineOlaylar
{
public:
    void balon(const QString &, int) override {}
    void animasyon(offline::Animasyon, uint8_t) override {}
    void skorNickIsiklandir(uint8_t) override {}
    void skorlar(const std::array<int32_t, 4> &) override {}
    void isaret(uint8_t, uint8_t) override {}
    void adim() override {}
    void aldi(uint8_t, const OkeyTile &, bool s) override { soldan = s; }
    void atti(uint8_t, const OkeyTile &t) override { atilan = t.deger(); }
    void elBitti(const offline::ElSonuKaydi &) override {}
    void oyunBitti(const offline::GameResult &) override {}
    void degisti() override {}
    void yanButonlar(bool) override {}
    void cekiyor(uint8_t, okeyyonetici::TasKaynak, int) override {}
    void sifirlaniyor(bool) override {}
    void islerTaslariGoster() override {}

    bool soldan = false;
    std::optional<TRakamRenk> atilan;
};

using Alan = std::map<std::pair<uint8_t, uint8_t>, std::pair<uint8_t, uint8_t>>; // (column, row) -> tile

Alan alanVer(const acma::AcmaAlaniModel &a)
{
    Alan r;
    for (const OkeyTile &t : a.tumTaslar()) {
        const TSatirSutun h = a.hucresiniBul(t.id);
        r[{uint8_t(h.sutun), uint8_t(h.satir)}] = {t.deger().rakam, t.deger().renk};
    }
    return r;
}

Alan alanVer(const hakem::OkeyHakem &h)
{
    Alan r;
    for (const auto &[hucre, tas] : h.alan())
        r[hucre] = {tas.rakam, tas.renk};
    return r;
}

// The referee holding the offline table as it stands when `seat` is about to move.
hakem::OkeyHakem hakemKur(offline::OfflineOyun &oyun, TOkeyOyunTur tur, bool cezali)
{
    const uint8_t seat = oyun.sirakimde();
    hakem::HakemAyarlar a;
    a.tur = tur;
    a.cezali = cezali;
    hakem::OkeyHakem h(a);
    CekilecekVeAtilanTaslarModel &p = oyun.piles();
    std::array<std::vector<TRakamRenk>, 4> raflar;
    hakem::OkeyHakem::MasaDurumu d;
    for (const OkeyTile &t : oyun.raf(seat).TumTaslariVer(false)) {
        raflar[seat].push_back(t.deger());
        if (p.cikanTaslardanMi(t.id))
            d.soldanAlinanlar[seat].push_back(t.deger());
    }
    std::vector<TRakamRenk> deste;
    for (const OkeyTile &t : p.gostergeListesi())
        deste.push_back(t.deger());
    for (const OkeyTile &t : p.cekilecekler())
        deste.push_back(t.deger());
    h.ElKur(seat, raflar, deste);
    for (uint8_t s = 0; s < 4; ++s) {
        for (const OkeyTile &t : p.atilanlar(p.ekranYeri(s)))
            d.atilanlar[s].push_back(t.deger());
        d.acti[s] = oyun.ortak().getSeriActiCiftActi(s);
    }
    for (const SeenTile &g : p.cikanTaslar())
        d.gorulenler.push_back(g.deger);
    for (const auto &[hucre, tas] : alanVer(oyun.alan()))
        d.alan.push_back({hucre, TRakamRenk{tas.first, tas.second}});
    d.seriLimit = oyun.alan().sonAcilanToplam();
    h.MasaKur(d);
    return h;
}

struct Olcum
{
    int konum = 0;
    int alisFarkli = 0;
    int atisFarkli = 0;
    int alanFarkli = 0;
    int servisIsleniri = 0; // the service's discard fits a laid meld
    int offlineIsleniri = 0;
};

// Plays seeded offline games of four computer seats; at every computer turn the service's seat
// plays the same position through its referee, and the two turns are compared.
Olcum karsilastir(TOkeyOyunTur tur, uint64_t tohum, bool cezali)
{
    Olcum o;
    offline::SanalSaat saat;
    Kaydedici kayit;
    offline::OfflineAyarlar a;
    a.tur = tur;
    a.tohum = tohum;
    a.cezali = cezali;
    a.bitisleIlgili = 3;
    a.gecikmeCarpani = 0;
    a.seat0Bilgisayar = true;
    offline::OfflineOyun oyun(saat, kayit, a);
    oyun.StartOfflineGame();
    bool turda = false;
    for (int64_t adim = 0; adim < 2000000 && !oyun.oyunBitti() && saat.adim(); ++adim) {
        if (!turda && oyun.turSuruyor()) {
            turda = true;
            // The turn has begun and nothing moved yet: the position of both seats.
            std::array<std::vector<offline::AlanTasi>, 4> rafDuzeni;
            const IstakaModel &raf = oyun.raf(oyun.sirakimde());
            for (int satir = 1; satir <= 2; ++satir)
                for (int sutun = 0; sutun < raf.hucreSayisi(); ++sutun)
                    if (const OkeyTile *t = raf.TasVer(satir, sutun))
                        rafDuzeni[oyun.sirakimde()].push_back({uint8_t(sutun), uint8_t(satir), t->deger()});
            MasaOyunu servis(hakemKur(oyun, tur, cezali), {true, true, true, true}, rafDuzeni);
            const std::vector<hakem::Giden> out = servis.bilgisayarOyna();
            bool servisSoldan = false;
            std::optional<TRakamRenk> servisAtti;
            const uint8_t gozcu = uint8_t((oyun.sirakimde() + 1) & 3);
            for (const hakem::Giden &g : out) {
                if (g.seat != gozcu || g.paket.empty())
                    continue;
                servisSoldan = servisSoldan || g.paket[0] == 25;
                if (g.paket[0] == 24 && g.paket.size() >= 3)
                    servisAtti = TRakamRenk{g.paket[1], g.paket[2]};
            }
            // The offline seat's turn to its end.
            kayit.soldan = false;
            kayit.atilan.reset();
            while (oyun.turSuruyor() && saat.adim()) {
            }
            turda = false;
            ++o.konum;
            o.alisFarkli += servisSoldan != kayit.soldan;
            o.atisFarkli += servisAtti != kayit.atilan;
            // The area as the turn left it (a discard that ends the hand clears the referee's).
            const bool elSurdu = servis.hakem().kacinciEl() == 1 && !servis.hakem().oyunBitti();
            o.alanFarkli += elSurdu && alanVer(servis.hakem()) != alanVer(oyun.alan());
            int tassay = 0, bolge = 0, satir = 0;
            if (elSurdu && kayit.atilan && oyun.alan().BuTasislertasti(*kayit.atilan, tassay, bolge, satir, 0))
                ++o.offlineIsleniri;
            if (elSurdu && servisAtti && servis.hakem().islenebilirMi(*servisAtti))
                ++o.servisIsleniri;
        }
    }
    EXPECT_TRUE(oyun.oyunBitti()) << tohum;
    return o;
}

struct KonumDurumu
{
    TOkeyOyunTur tur;
    bool cezali;
    uint64_t ilkTohum;
    int oyunlar;
};

class ServisVeOfflineKoltuk : public ::testing::TestWithParam<KonumDurumu>
{};

TEST_P(ServisVeOfflineKoltuk, TheServiceSeatDecidesAsTheOfflineSeatOnTheSamePositions)
{
    const KonumDurumu d = GetParam();
    Olcum t;
    for (uint64_t tohum = d.ilkTohum; tohum < d.ilkTohum + uint64_t(d.oyunlar); ++tohum) {
        const Olcum o = karsilastir(d.tur, tohum, d.cezali);
        t.konum += o.konum;
        t.alisFarkli += o.alisFarkli;
        t.atisFarkli += o.atisFarkli;
        t.alanFarkli += o.alanFarkli;
        t.servisIsleniri += o.servisIsleniri;
        t.offlineIsleniri += o.offlineIsleniri;
    }
    RecordProperty("positions", t.konum);
    RecordProperty("discards_differ", t.atisFarkli);
    RecordProperty("service_discards_fitting_a_laid_meld", t.servisIsleniri);
    RecordProperty("offline_discards_fitting_a_laid_meld", t.offlineIsleniri);
    ASSERT_GT(t.konum, 100);
    EXPECT_EQ(t.alisFarkli, 0) << "of " << t.konum << " positions";
    EXPECT_EQ(t.atisFarkli, 0) << "of " << t.konum << " positions";
    EXPECT_EQ(t.alanFarkli, 0) << "of " << t.konum << " positions";
    EXPECT_EQ(t.servisIsleniri, t.offlineIsleniri) << "of " << t.konum << " positions";
}

INSTANTIATE_TEST_SUITE_P(Konumlar, ServisVeOfflineKoltuk,
                         ::testing::Values(KonumDurumu{OT101, true, 1, 6}, KonumDurumu{OT101, false, 21, 4},
                                           KonumDurumu{OT51, true, 41, 4}));

// At a table played with penalties four computer seats play whole games: none pays the penalty
// for a discard that fits a laid meld, every move goes through the referee, and the seats take
// from the left, open, and add to the laid melds (the tables at the seats see each tile laid).
TEST(BilgisayarKoltugu, AtAPenaltyTableTheComputerSeatsNeverThrowATileThatFitsALaidMeld)
{
    UyariSayaci uyarilar;
    int cezalar = 0, isleyen = 0, soldan = 0, acilis = 0, el = 0;
    for (uint64_t tohum = 1; tohum <= 12; ++tohum) {
        hakem::HakemAyarlar a;
        a.tur = OT101;
        a.tohum = tohum;
        a.bitisleIlgili = 3;
        a.cezali = true;
        MasaOyunu o(a, {true, true, true, true});
        o.baslat();
        int tur = 0;
        while (o.bilgisayarSirada() && tur < 20000) {
            const uint8_t s = o.hakem().sirakimde();
            const uint8_t gozcu = uint8_t((s + 1) & 3);
            for (const hakem::Giden &g : o.bilgisayarOyna()) {
                if (g.seat != gozcu)
                    continue;
                if (g.paket[0] == 24 && g.paket.size() >= 6)
                    cezalar += g.paket[5];
                soldan += g.paket[0] == 25;
                if (g.paket[0] == 144) {
                    ++acilis;
                    isleyen += g.paket.size() == 8 && g.paket[1] == 0 && g.paket[7] == 1;
                }
            }
            ++tur;
        }
        EXPECT_TRUE(o.hakem().oyunBitti()) << tohum;
        el += o.hakem().kacinciEl();
    }
    EXPECT_EQ(cezalar, 0);
    EXPECT_EQ(g_reddedilen, 0) << "refused moves of the computer seats";
    EXPECT_GT(soldan, 0);
    EXPECT_GT(acilis, 0);
    EXPECT_GT(isleyen, 0) << "tiles added to laid melds";
    EXPECT_EQ(el, 12 * 3);
}

// Under the Okey and VAT rules the computer seats take their left neighbour's discard when the
// variant game's take-left decision takes it, and every move goes through the referee.
TEST(BilgisayarKoltugu, UnderTheOkeyAndVatRulesTheSeatsTakeFromTheLeft)
{
    UyariSayaci uyarilar;
    for (TOkeyOyunTur tur : {OTOkey, OTVirovIzud}) {
        SCOPED_TRACE(int(tur));
        int soldan = 0, cekti = 0;
        for (uint64_t tohum = 1; tohum <= 3; ++tohum) {
            hakem::HakemAyarlar a;
            a.tur = tur;
            a.tohum = tohum;
            a.bitisleIlgili = 3;
            a.baslangicPuan = 6;
            MasaOyunu o(a, {true, true, true, true});
            o.baslat();
            int n = 0;
            // Seat 0 hears of the takes of the three others.
            while (o.bilgisayarSirada() && n++ < 20000)
                for (const hakem::Giden &g : o.bilgisayarOyna()) {
                    soldan += g.seat == 0 && g.paket[0] == 25;
                    cekti += g.seat == 0 && g.paket[0] == 23;
                }
            EXPECT_TRUE(o.hakem().oyunBitti());
        }
        EXPECT_GT(soldan, 0);
        EXPECT_GT(cekti, soldan);
    }
    EXPECT_EQ(g_reddedilen, 0) << "refused moves of the computer seats";
}

// A lay that moves its row's group (packet 144, group form) names every other occupied column
// of the span, the tiles laid in earlier turns too: the referee moves the tiles of this turn, as
// the tables apply it, and lets the earlier ones stand; a tile moved onto an occupied cell is
// still refused without a change.
TEST(BilgisayarKoltugu, AGroupLayMovesTheTilesOfThisTurnAndLetsTheEarlierOnesStand)
{
    hakem::HakemAyarlar a;
    a.tur = OT101;
    hakem::OkeyHakem h(a);
    std::array<std::vector<TRakamRenk>, 4> raflar;
    raflar[0] = {{8, 1}, {9, 1}, {1, 2}, {2, 3}};
    h.ElKur(0, raflar, {{13, 4}, {12, 4}, {11, 4}});
    hakem::OkeyHakem::MasaDurumu d;
    d.alan = {{{5, 1}, {5, 1}}, {{6, 1}, {6, 1}}, {{7, 1}, {7, 1}}};
    d.acti = {1, 0, 0, 0};
    h.MasaKur(d);
    ASSERT_TRUE(h.Hamle(0, {144, 0, 1, 1, 10, 8, 1, 1}).has_value()) << h.sonHata().toStdString();
    const std::vector<uint8_t> grup{144, 1, 4, 1, 9, 9, 1, 5, 5, 1, 6, 6, 1, 7, 7, 1, 8, 8, 1};
    const hakem::OkeyHakem once = h;
    const auto r = h.Hamle(0, grup);
    ASSERT_TRUE(r.has_value()) << h.sonHata().toStdString();
    EXPECT_EQ(r->size(), 3u);
    for (const hakem::Giden &g : *r)
        EXPECT_EQ(g.paket, grup);
    Alan beklenen;
    for (uint8_t c = 5; c <= 9; ++c)
        beklenen[{c, 1}] = {c, 1};
    EXPECT_EQ(alanVer(h), beklenen);
    EXPECT_EQ(h.raf(0), (std::vector<TRakamRenk>{{1, 2}, {2, 3}}));
    // Onto an occupied cell: refused, nothing changes.
    hakem::OkeyHakem k = once;
    EXPECT_FALSE(k.Hamle(0, {144, 1, 1, 1, 7, 9, 1, 10, 8, 1}).has_value());
    EXPECT_EQ(alanVer(k), alanVer(once));
    EXPECT_EQ(k.raf(0), once.raf(0));
}

// A watcher's table: the online table's packet logic at seat 0, no player.
struct IzleyiciOrtagi final : IOyunOrtakBaglami
{
    FakeOnlineMasaBaglami &b;
    explicit IzleyiciOrtagi(FakeOnlineMasaBaglami &baglam) : b(baglam) {}
    uint8_t getSiraKimde() const override { return b.sira; }
    bool oyuncuyumVeSiraBende() const override { return false; }
    bool oyunBasladi() const override { return b.basladi; }
    QString nick(uint8_t) const override { return QString(); }
    void balon(const QString &, int) override {}
    void skorlariYaz(const std::array<int32_t, 4> &) override {}
    void isaretGoster(uint8_t, uint8_t) override {}
    void masadanAt() override {}
};
struct Animasyonsuz final : IOnlineTasAnimasyonu
{
    void CekilecekTasinXYsiniBirazYukariAl() override {}
    void SolundakiAtilanTasinXYsiniBirazAsagiAl(uint8_t) override {}
    void TasiKucukIstakaninUstuneKonumlandir(uint8_t, uint8_t) override {}
};

// What the computer seats lay, add and swap reaches the tables at the game as the wire carries
// it: a watcher's table, fed the packets the service sends it, holds the referee's opening area
// after every computer turn of the hand and refuses none of them.
TEST(BilgisayarKoltugu, AWatchersTableShowsTheAreaTheComputerSeatsLaid)
{
    int eklenen = 0, tur = 0;
    for (uint64_t tohum = 1; tohum <= 4; ++tohum) {
        SCOPED_TRACE(tohum);
        hakem::HakemAyarlar a;
        a.tur = OT101;
        a.tohum = tohum;
        a.cezali = true;
        MasaOyunu o(a, {true, true, true, true});
        MasaModeli masa(OT101, true);
        OyunOrtakModel ortak(OT101, true);
        Animasyonsuz animasyon;
        FakeOnlineMasaBaglami baglam;
        baglam.oyuncu = false;
        baglam.ben = 5; // a watcher has no seat
        IzleyiciOrtagi ortakBaglam(baglam);
        ortak.setBaglam(&ortakBaglam);
        OnlineMasaModeli izleyici(masa, ortak, animasyon, baglam);
        auto besle = [&](const std::vector<hakem::Giden> &out, uint8_t hamleYapan) {
            for (const std::vector<uint8_t> &p : MasaOyunu::izleyiciPaketleri(out, hamleYapan)) {
                TMemoryStream s(std::vector<uint8_t>(p.begin() + 1, p.end()));
                izleyici.PaketIsleProc(true, p[0], &s);
                while (!baglam.gorevler.empty()) {
                    const auto g = baglam.gorevler.front();
                    baglam.gorevler.pop_front();
                    izleyici.PaketIsleProc(false, g.first, nullptr);
                }
            }
        };
        besle(o.baslat(), 3);
        while (o.bilgisayarSirada() && o.hakem().kacinciEl() == 1) {
            const uint8_t s = o.hakem().sirakimde();
            const std::vector<hakem::Giden> out = o.bilgisayarOyna();
            for (const hakem::Giden &g : out)
                eklenen += g.seat == ((s + 1) & 3) && g.paket.size() == 8 && g.paket[0] == 144 && g.paket[7] == 1;
            if (o.hakem().kacinciEl() != 1)
                break; // the hand's end: the next deal follows
            besle(out, s);
            ASSERT_EQ(alanVer(masa.alan()), alanVer(o.hakem())) << "turn " << tur;
            ++tur;
        }
        EXPECT_EQ(izleyici.reddedilen(), 0);
    }
    EXPECT_GT(tur, 50);
    EXPECT_GT(eklenen, 0) << "tiles added to laid melds";
}

} // namespace
