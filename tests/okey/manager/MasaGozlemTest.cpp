// The game manager's widgets observing a table's models (MasaModeli): the rack, the piles and
// the opening area show the owner's models, and a discard under the Okey rules through the
// widget goes to the model (flags, packet or records, then the turn passes).

#include "tests/support/FakeManagerFacade.h"
#include "tests/support/YoneticiZemini.h"

#include "okey/AcmaAlani.h"
#include "okey/CekilecekVeAtilanTaslar.h"
#include "okey/Istaka.h"
#include "okey/OkeyYonetici.h"
#include "okey/Tas.h"
#include "okey_core/model/MovePackets.h"
#include "okey_core/table/MasaModeli.h"
#include "ui/base/Clock.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <memory>

namespace {

using Bytes = std::vector<uint8_t>;

struct GozlenenMasa : YoneticiZemini<>
{
    MasaModeli masa;
    std::unique_ptr<TOkeyYonetici> y;
    std::unique_ptr<TAcmaAlani> alan;
    int siraGecti = 0;

    GozlenenMasa(TOkeyOyunTur tur, bool online) : masa(tur, online)
    {
        f.benimYerim = 1;
        TOkeyYonetici::Geriyeonusler g;
        g.HamleYapabilirmiyimProc = [] { return true; };
        g.sirayiGecir = [this] { ++siraGecti; };
        y = std::make_unique<TOkeyYonetici>(online, tur, &f, &yuzey, &istakaResimleri, &zeminler, &buyuk, g, saat,
                                            &masa);
        alan = std::make_unique<TAcmaAlani>(y.get(), &yuzey, tur, &f, &buyuk, &kucuk, TAcmaAlani::Islevler{}, saat,
                                            &masa.alan());
        masa.piles().YerdekiCekilecekTaslaraEkle({2, 2}, false);
        masa.piles().YerdekiCekilecekTaslaraEkle({10, 4}, true);
        y->CekilecekVeAtilanTaslar()->modeldenYenile(&buyuk);
        y->OyuncuIsemCiz();
    }
    TTas *rafaKoy(TRakamRenk v, TileId id)
    {
        auto *t = new TTas(&yuzey, TTIstaka, float(y->Istaka()->getTasH()), 0, 0, v.rakam, v.renk, false, &buyuk, 0, id);
        EXPECT_TRUE(y->Istaka()->BosYereTasEkle(t));
        return t;
    }
};

TEST(MasaGozlem, WidgetsShowTheOwnersModels)
{
    GozlenenMasa m(OT101, false);
    EXPECT_EQ(&m.y->masa(), &m.masa);
    EXPECT_EQ(&m.y->Istaka()->model(), &m.masa.raf(0));
    EXPECT_EQ(&m.y->CekilecekVeAtilanTaslar()->model(), &m.masa.piles());
    EXPECT_EQ(&m.y->model(), &m.masa.yonetici());
    EXPECT_EQ(&m.alan->model(), &m.masa.alan());
    // The piles show the owner's tiles: the first tile laid is the indicator, face up.
    const OkeyTile *gosterge = m.masa.piles().GostergeTasiniVer();
    ASSERT_NE(gosterge, nullptr);
    EXPECT_EQ(gosterge->deger(), (TRakamRenk{2, 2}));
    TTas *gostergeTasi = m.y->CekilecekVeAtilanTaslar()->GostergeTasiniVer();
    ASSERT_NE(gostergeTasi, nullptr);
    EXPECT_EQ(gostergeTasi->id(), gosterge->id);
    EXPECT_FALSE(gostergeTasi->model().ters);
    EXPECT_EQ(m.y->CekilecekVeAtilanTaslar()->adetMetni(), QStringLiteral("2")); // the pile and the indicator
    // What the widgets put in lands in the owner's models.
    m.rafaKoy({5, 1}, 77);
    EXPECT_TRUE(m.masa.raf(0).hucresiniBul(77).gecerli());
    // A change made on the model shows after the widget follows it.
    m.masa.raf(0).buTasiIstakadanCikart(77);
    m.y->Istaka()->modeldenYenile();
    EXPECT_EQ(m.y->Istaka()->TasSayisiVer(), 0);
}

// The area is its table model's table while it lives: the model's balloons and packets reach
// the facade; once the area is gone the model has no table.
TEST(MasaGozlem, TheAreaIsTheModelsTableWhileItLives)
{
    GozlenenMasa m(OT101, true);
    acma::IAcmaAlaniBaglam *b = m.masa.alan().baglam();
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->onlineMi());
    b->balon(QStringLiteral("uyarı"), 3000);
    EXPECT_EQ(m.f.balonlar, QStringList{QStringLiteral("uyarı")});
    EXPECT_EQ(m.f.sureler, std::vector<int>{3000});
    const size_t once = m.f.gonderilenler.size();
    b->paketGonder(OkeyPaket::GeriTopla(0));
    EXPECT_EQ(m.f.gonderilenler.size(), once + 1);
    m.alan.reset();
    EXPECT_EQ(m.masa.alan().baglam(), nullptr);
}

TEST(MasaGozlem, WithoutAnOwnerTheManagerKeepsItsOwn)
{
    FakeManagerFacade f;
    QWidget yuzey;
    TIstakaResimler ir{&f};
    TCekilecekVeAtilanZeminler z{&f};
    TTasResimler tr{&f, false};
    TOkeyYonetici y(false, OT101, &f, &yuzey, &ir, &z, &tr, {});
    EXPECT_EQ(&y.Istaka()->model(), &y.masa().raf(0));
    EXPECT_EQ(&y.model(), &y.masa().yonetici());
}

TEST(MasaGozlem, OkeyRuleDiscardGoesThroughTheModel)
{
    struct Durum
    {
        TOkeyOyunTur tur;
        bool online;
        std::vector<Bytes> paketler;
    } tablo[] = {
        {OTOkey, true, {Bytes{24, 5, 1}}},
        {OTVirovIzud, true, {Bytes{24, 5, 1, 0, 0, 0, 0}}},
        {OTOkey, false, {}},
    };
    for (const Durum &d : tablo) {
        SCOPED_TRACE(int(d.tur) * 10 + int(d.online));
        GozlenenMasa m(d.tur, d.online);
        TTas *t = m.rafaKoy({5, 1}, 77);
        m.masa.yonetici().setYerdenCektim(true);
        m.y->DiscardTile(t);
        std::vector<Bytes> giden;
        for (const TStreamPtr &s : m.f.gonderilenler)
            giden.push_back(s->bytes());
        EXPECT_EQ(giden, d.paketler);
        EXPECT_EQ(m.siraGecti, 1);
        EXPECT_FALSE(m.masa.yonetici().cektimMi());
        EXPECT_FALSE(m.masa.yonetici().getElinIlkturu());
        EXPECT_FALSE(m.masa.raf(0).hucresiniBul(77).gecerli());
        EXPECT_EQ(m.masa.piles().cikanTaslardanMi(77), !d.online);
        const TRakamRenk bes{5, 1};
        const bool kayitli =
            m.masa.piles().yanaAttigiSonTas(1, 1) == bes || m.masa.piles().yanaAttigiSonTas(1, 2) == bes;
        EXPECT_EQ(kayitli, !d.online);
    }
}

} // namespace
