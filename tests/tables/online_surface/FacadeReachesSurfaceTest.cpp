// The facade's online half finds the real surface: the table parts' factory builds it through
// YeniOyunMasasiYuzey when the shell asks the facade, and the facade's forwarders answer from it instead of
// their defaults.

#include "OnlineSurfaceFixture.h"

#include "tables/IMasaParcalari.h"
#include "tables/OyunAltYapi.h"

#include <gtest/gtest.h>

namespace {

// Table parts that only build the online surface (the real parts do much more).
struct YuzeyParcalari : IMasaParcalari
{
    // Borrowed from the test and read only when CreateOnlineSurface runs, so all three must be set
    // before the facade is asked for a surface and must outlive it.
    IAltYapiKabuk *kabuk = nullptr;
    KayitliBaglanti *baglanti = nullptr;
    ui::FakeClock *saat = nullptr;

    void HandleTableEvent(uint8_t, const QString &, const QString &, const QString &, const QString &,
                          const QString &) override
    {
    }
    void HandleTableChatLine(const QString &, uint8_t, const QString &, const QString &, TAlphaColor, uint8_t,
                             uint8_t) override
    {
    }
    void HandleSatAtTable(bool, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, const TKameraIzlemeIzinleri &,
                          int32_t) override
    {
    }
    void ShowOpenTableForm() override {}
    void HandleNewScores(uint8_t, const TYeniPuanlar &, const TKazanmaDurumlari &, int32_t, const QString &) override
    {
    }
    void MasaOlustur(uint8_t, const QString &, int32_t, uint8_t, uint8_t, const TMasaRec &, bool, bool) override {}
    QWidget *CreateTableList(QObject *, QWidget *) override { return nullptr; }
    // Passes the facade's arguments on unchanged and adds only the fake clock and the sound
    // option. The returned surface belongs to its Qt parent, so nothing is kept here to delete.
    QWidget *CreateOnlineSurface(QObject *AOwner, QWidget *zemin, const TMasaRec &ozellik, uint8_t Masano,
                                 uint8_t Oyunbasladi, uint8_t SiraKimde, float carpan) override
    {
        TOyunMasasiYuzeySecenekleri s;
        s.saat = saat;
        s.sesDosyasi = QStringLiteral("-");
        return YeniOyunMasasiYuzey(AOwner, zemin, kabuk, baglanti, ozellik, Masano, Oyunbasladi, SiraKimde, carpan,
                                   s);
    }
    QWidget *CreateOfflineSurface(QObject *, QWidget *, float) override { return nullptr; }
};

} // namespace

TEST(FacadeOnlineHalf, ForwardersReachTheRealSurface)
{
    ui::FakeClock saat;
    YuzeyKabugu kabuk(saat, false);
    KayitliBaglanti b;
    b.yerim = 2;
    TOyunAltYapi::TOyunCallbacks cb;
    std::unique_ptr<TOyunAltYapi> f = std::make_unique<TOyunAltYapi>(cb, [&](TOyunAltYapi &) { return &kabuk; });
    YuzeyParcalari p;
    p.kabuk = &kabuk;
    p.baglanti = &b;
    p.saat = &saat;
    f->setMasaParcalari(&p);

    auto zemin = std::make_unique<QWidget>();
    zemin->resize(720, 400);
    TMasaRec ozellik;
    ozellik.esli = 1;
    QWidget *w = kabuk.OyunIsleri().CreateOnlineSurface(zemin.get(), zemin.get(), ozellik, 9, 1, 3);
    auto *y = dynamic_cast<TOyunMasasiYuzey *>(w);
    ASSERT_NE(y, nullptr);
    EXPECT_EQ(y->parentWidget(), zemin.get());
    // The shell keeps a plain pointer, set once the surface exists; from here on the facade's
    // answers can come from y.
    kabuk.online = y;
    // The map is no plain rotation: with the user at real seat 2, seat 2 lands on screen seat 0,
    // but real seat 0 lands on 3, where (0 - 2) mod 4 would give 2.
    y->YerDonusumDizisiAyarla(2);
    for (uint8_t g = 0; g < 4; ++g)
        y->AdamiOturt(g, g == 2 ? b.nick : QStringLiteral("N%1").arg(g), 1);
    y->SkoruYenile(0, QStringLiteral("345"));

    EXPECT_EQ(f->SkoruVer(0), 345);
    // Seat 7 lies outside the four seats and yields the marker -10000, which cannot be taken for a
    // score of 0.
    EXPECT_EQ(f->SkoruVer(7), -10000);
    EXPECT_EQ(f->NickVer(2), b.nick);
    EXPECT_EQ(f->GetSiraKimde(), 3);
    EXPECT_TRUE(f->GetOyunBasladi());
    EXPECT_TRUE(f->IsOnlineGameStarted());
    EXPECT_EQ(f->getEsli(), true);
    EXPECT_EQ(f->GercekYeriEkranaCevir(0), 3);
    EXPECT_EQ(f->EkraniGercekYereCevir(0), 2);
    EXPECT_EQ(f->BenimYerNoyuVer(), 2);
    // Seat 4 is one past the last and is refused. The turn has to stay at 3 for the next check,
    // where it passes from 3 to 1 and not to the next number.
    EXPECT_FALSE(f->SetSiraKimde(4, osHamle));
    EXPECT_EQ(f->SirayiGecir(osHamle), (TSirayiGecirTip{false, false, 1}));
    EXPECT_TRUE(y->hamleSuresi()->sayiyor());
    f->BalonUyariGoster(QStringLiteral("Merhaba"), 3000);
    EXPECT_EQ(y->uyarilar()->BalonYazisi(), QStringLiteral("Merhaba"));
    f->SetOyunBitti();
    EXPECT_FALSE(y->GetOyunBasladi());
    EXPECT_FALSE(y->hamleSuresi()->sayiyor());

    // Cleared first, because deleting zemin also deletes its child y and would leave the shell
    // with a dangling pointer.
    kabuk.online = nullptr;
    zemin.reset(); // the surface goes with its game frame
    // The facade holds a pointer to p, which is declared later and would be destroyed earlier;
    // resetting here ends the facade while p still lives.
    f.reset();
}
