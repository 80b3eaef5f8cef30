// The login host over the real session module, connected to the loopback fake game server:
// what the login screens send arrives there byte for byte, and the lobby reads the session's
// server table.

#include "tests/support/TestOturumu.h"
#include "tests/shell/login/GirisFixture.h"

#include "tests/support/fake/FakeGameServer.h"
#include "protocol/WireEncoding.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "room/frTabSunucuOdaListesi.h"
#include "tables/model/NickListesiModel.h"
#include "shell/frTabKayitliGiris.h"
#include "ui/base/LabelWidget.h"
#include "ui/controls/ImageButtons.h"
#include "ui/controls/MyEdit.h"

namespace {

using fake::Bytes;

constexpr int kSinir = 15000;

// Fixed N: a length byte min(len, N), then N bytes zero-filled.
void sabit(Bytes &b, const std::string &s, size_t n)
{
    const size_t len = std::min(s.size(), n);
    b.push_back(uint8_t(len));
    for (size_t i = 0; i < n; ++i)
        b.push_back(i < len ? uint8_t(s[i]) : 0);
}

class GercekOturumTest : public GirisTest
{
protected:
    void oturumKur()
    {
        TTestGeriCagirmalari g;
        g.EkranIsleri = [this](uint8_t n, const QString &, const QString &, const QString &, const QString &,
                               const QString &) { olaylar.push_back(n); };
        g.UiText = [](int n) { return GetUiText(n); };
        g.NickListesiOlustur = [](TDMBaglantiIsleri *dmb, TEkranIsleri e, TOyunNo oyun, TPlatForm p, bool ic) {
            return std::make_unique<TNickListesiModel>(dmb, std::move(e), oyun, p, ic);
        };
        TOturumAyarlari a;
        a.alinanIPyebaglanMs = 1;
        a.oyunBaglanmaMs = 3000;
        a.tasima.koparMs = 1;
        a.tasima.veriBeklemeMs = 20;
        dmb = std::make_unique<TTestOturumu>(nullptr, xx101, xxMac, std::move(g), 10, std::move(a));
        dmb->LocalIP = QStringLiteral("192.168.1.5");
        dmb->BilgisayarIsmi = QStringLiteral("MASA-PC");
    }
    // Connects to the fake game server and waits for the passed challenge (event 5).
    fake::FakePeerPtr baglan()
    {
        dmb->BuServerSecildiBaglan(oyun.host(), oyun.port());
        EXPECT_TRUE(QTest::qWaitFor([&] { return std::count(olaylar.begin(), olaylar.end(), 5) > 0; }, kSinir));
        fake::FakePeerPtr peer = oyun.waitForConnection(0, kSinir);
        EXPECT_TRUE(peer);
        return peer;
    }
    // The payload of the first frame the server received after `once` frames.
    static Bytes sonrakiCerceve(const fake::FakePeerPtr &peer, size_t once)
    {
        if (!QTest::qWaitFor([&] { return peer->frameCount() > once; }, kSinir))
            return {};
        return peer->frames()[once].payload;
    }
    void TearDown() override
    {
        delete zemin.data();
        dmb.reset();
        GirisTest::TearDown();
    }

    fake::FakeGameServer oyun;
    std::unique_ptr<TDMBaglantiIsleri> dmb;
    std::vector<int> olaylar;
};

TEST_F(GercekOturumTest, GuestAndRegisteredLoginBytes)
{
    ASSERT_TRUE(oyun.listening());
    kur();
    delete zemin.data();
    oturumKur();
    TGirisZeminiServisleri s;
    s.dmb = dmb.get();
    s.navigasyon = &nav;
    zeminKur(s);
    fake::FakePeerPtr peer = baglan();
    ASSERT_TRUE(peer);
    ASSERT_TRUE(fake::waitFor([&] { return peer->frameCount() >= 4; }, kSinir));
    const size_t el = peer->frameCount();

    // The game's guest login: 0xDE, the version, no nick, the local address and computer name,
    // camera and sound flags.
    zemin->GirisIstekleri().MisafirGirisiGonder(0, 0, QString());
    Bytes misafir{0xDE};
    sabit(misafir, GetProtocolVersionString(xx101).toStdString(), 70);
    sabit(misafir, "", 15);
    sabit(misafir, "192.168.1.5", 15);
    sabit(misafir, "MASA-PC", 15);
    misafir.push_back(dmb->KameramVarMi ? 1 : 0);
    misafir.push_back(dmb->SesKartimVarmi ? 1 : 0);
    ASSERT_EQ(misafir.size(), 122u);
    EXPECT_EQ(sonrakiCerceve(peer, el), misafir);

    // The registered login through the tab: 0x6F, 138 bytes, the nick upper-cased.
    TfrTabKayitliGiris *t = zemin->KayitliGirisOlustur(false, false, false);
    t->ENick->setText(QStringLiteral("ali"));
    t->EParola->setText(QStringLiteral("abc"));
    ASSERT_TRUE(t->TamamaBas());
    const Bytes kayitli = sonrakiCerceve(peer, el + 1);
    ASSERT_EQ(kayitli.size(), 138u);
    EXPECT_EQ(kayitli[0], 0x6F);
    EXPECT_EQ(dmb->Nickim, QStringLiteral("ALI"));
    EXPECT_EQ(dmb->Sifrem, QStringLiteral("ABC"));
    // The password travels scrambled: never the typed letters.
    const std::string govde(kayitli.begin(), kayitli.end());
    EXPECT_EQ(govde.find("ABC"), std::string::npos);
    EXPECT_NE(govde.find("ALI"), std::string::npos);
}

TEST_F(GercekOturumTest, ServerListFromTheSessionTable)
{
    kur();
    delete zemin.data();
    oturumKur();
    dmb->StoreServerList({Tserver{QStringLiteral("Sunucu 1"), QStringLiteral("127.0.0.1"), 4000, 1, 12, 500}});
    TGirisZeminiServisleri s;
    s.dmb = dmb.get();
    s.navigasyon = &nav;
    zeminKur(s);
    TfrTabSunucuOdaListesi *l = zemin->SunucuOdaListesiOlustur(1);
    ASSERT_EQ(l->SatirAdet(), 1);
    EXPECT_TRUE(l->birSunucuVar);
    EXPECT_EQ(l->Satir(0)->GetMyLabel()->text(), QStringLiteral("Sunucu 1 ( 12 Online )"));
    l->BuindisliyeTikla(0);
    EXPECT_EQ(dmb->GetServerOdaIsmicaption(1), QStringLiteral("Sunucu 1"));
}

} // namespace
