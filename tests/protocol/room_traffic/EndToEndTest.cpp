// The real session module against the loopback fake service: login, room list, room entry with
// a few thousand users, joins and leaves, a private message out and one in.

#include "tests/support/TestOturumu.h"
#include "tests/support/RoomTrafficFixture.h"

#include "tests/support/fake/FakeRoomService.h"
#include "protocol/RoomTrafficConfig.h"
#include "protocol/session/requests/LoginRequests.h"
#include "protocol/session/requests/RoomRequests.h"

#include <gtest/gtest.h>

#include <QTest>

namespace {

constexpr int kCap = 20000;
constexpr int kUsers = 3000;

struct AgOturumu
{
    AgOturumu()
    {
        TOturumAyarlari a;
        a.alinanIPyebaglanMs = 1;
        a.koparttimer2Ms = 1;
        a.waittimer2Ms = 1;
        a.oyunBaglanmaMs = 3000;
        a.tasima.koparMs = 1;
        a.tasima.veriBeklemeMs = 20;
        dmb = std::make_unique<TTestOturumu>(nullptr, xx101, xxMac, kayit.Cagirmalar(), 1, std::move(a));
        RegisterRoomTrafficHandlers(dmb->Dagitici());
    }
    bool olayVar(int kod, const QString &s1) const
    {
        for (const Olay &o : kayit.olaylar)
            if (o.kod == kod && o.s.value(0) == s1)
                return true;
        return false;
    }
    Kayitci kayit;
    std::unique_ptr<TDMBaglantiIsleri> dmb;
};

} // namespace

TEST(UctanUca, LoginRoomListRoomEntryAndPrivateMessages)
{
    fake::FakeRoomService servis;
    ASSERT_TRUE(servis.listening());
    std::vector<fake::FakeRoomUser> kullanicilar;
    for (int i = 0; i < kUsers; ++i)
        kullanicilar.push_back(fake::FakeRoomUser{"u" + std::to_string(i), 0, 0, 0, 0, 1000 + i, {}});
    // A table owner at table 3, seat 0, with the 101 entry-format options.
    kullanicilar[42] = fake::FakeRoomUser{"sahip", 0, 0x61, 3, 0, 2100, {0x05, 20, 0, 0, 0}};
    servis.setRoomUsers(kullanicilar);
    servis.setAfterListScript({fake::joinPacket("yeni", 0), fake::leavePacket(0, "u10", ""),
                               fake::leavePacket(1, "u11", "")});

    AgOturumu o;
    o.dmb->BuServerSecildiBaglan(servis.host(), servis.port());
    ASSERT_TRUE(QTest::qWaitFor([&] { return o.olayVar(5, "75533"); }, kCap));

    // Login: the guest login goes out with an empty nick; the answer gives the nick and rooms.
    o.kayit.olaylar.clear();
    MisafirGirisiGonder(*o.dmb);
    ASSERT_TRUE(QTest::qWaitFor([&] { return o.olayVar(7, "?"); }, kCap));
    EXPECT_EQ(o.dmb->Nickim, QString("ali"));
    EXPECT_EQ(o.kayit.olaylar, (std::vector<Olay>{ol(7, "Oda1", "0", "1"), ol(7, "Oda2", "0", "0"), ol(7, "?", "0")}));
    const auto girisler = servis.received(0, 0xDE);
    ASSERT_EQ(girisler.size(), 1u);
    EXPECT_EQ(girisler[0].size(), 122u);
    EXPECT_EQ(girisler[0][72], 0); // nick length byte

    // Room entry: the profile, 3000 entries, the end mark, then a join and two leaves.
    o.kayit.olaylar.clear();
    OdayaGirisGonder(*o.dmb, QStringLiteral("Oda1") + RoomTrafficConfig::kRoomNameSeparator + "3000)", 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return o.kayit.olaylarKodu(20).size() == 2; }, kCap));
    EXPECT_EQ(servis.received(0, 0x63), (std::vector<fake::Bytes>{{0x63, 0x01}}));
    EXPECT_EQ(o.dmb->Odaismicaption, QString("Oda1"));
    EXPECT_EQ(o.dmb->Puanim, 1750);
    EXPECT_EQ(o.dmb->OzelPuanim, 12);
    EXPECT_EQ(o.kayit.olaylarKodu(17).size(), 1u);
    EXPECT_EQ(o.kayit.olaylarKodu(18).size(), 1u);
    TNickListesiModel &liste = *o.kayit.liste;
    EXPECT_EQ(liste.ListeAdetVer(), kUsers + 1 - 2);
    EXPECT_TRUE(liste.Gorunur());
    auto listede = [&](const QString &nick) { return liste.KitleVeBul(nick).Bulundu(); };
    EXPECT_TRUE(listede("yeni"));
    EXPECT_TRUE(listede("u12"));
    EXPECT_FALSE(listede("u10"));
    EXPECT_FALSE(listede("u11"));
    EXPECT_EQ(liste.GetPuan("u2999"), 3999);
    ASSERT_EQ(o.kayit.masaAc.size(), 1u);
    EXPECT_EQ(o.kayit.masaAc[0].masano, 3);
    EXPECT_EQ(o.kayit.masaAc[0].nick, QString("sahip"));
    EXPECT_EQ(o.kayit.masaAc[0].listeAdediCagrida, 42);
    EXPECT_EQ(o.kayit.masaAc[0].ozellik.bitisleIlgili, 20);
    EXPECT_TRUE(liste.GetMasaSahibiMi("sahip"));
    EXPECT_EQ(o.kayit.olaylarKodu(19), (std::vector<Olay>{ol(19, "yeni " + GetUiText(115))}));
    EXPECT_EQ(o.kayit.olaylarKodu(20)[1], ol(20, "u11 " + GetUiText(118) + "!", "1u11", "0", ""));
    // Sorted by nick once, at the end mark.
    const QStringList sira = liste.GorunumSirasi();
    ASSERT_GE(sira.size(), 3);

    // A private line out, with colour; the service echoes it back.
    QString hata;
    ASSERT_TRUE(OzelMesajKontrolEtGonder(*o.dmb, "u5", "merhaba", 0xFF123456u, hata, false, 0)) << hata.toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !o.kayit.ozel.empty(); }, kCap));
    fake::Bytes beklenen{0xF8, 2, 'u', '5', 11, '0', 0x12, 0x34, 0x56, 'm', 'e', 'r', 'h', 'a', 'b', 'a'};
    EXPECT_EQ(servis.received(0, 0xF8), (std::vector<fake::Bytes>{beklenen}));
    EXPECT_EQ(o.kayit.ozel[0], (OzelKayit{"u5", "ali : merhaba", 0xFF123456u, true, false}));

    // A private line in from another user, in green.
    ASSERT_TRUE(servis.sendPrivate(0, "u7", {'0', 0x00, 0x80, 0x00, 'n', 'a', 'b', 'e', 'r'}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return o.kayit.ozel.size() == 2; }, kCap));
    EXPECT_EQ(o.kayit.ozel[1], (OzelKayit{"u7", "u7 > naber", 0xFF008000u, true, true}));

    // From a nick on the block list: not shown, the blocked notice goes back to him.
    liste.blokladiklarimaEkle("u8");
    ASSERT_TRUE(servis.sendPrivate(0, "u8", {'0', 0, 0, 0, 'h', 'e', 'y'}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return servis.received(0, 0xF8).size() == 2; }, kCap));
    fake::Bytes bildirim{0xF8, 2, 'u', '8', 11, '0', 0, 0, 0};
    const std::string engel = RoomTrafficConfig::NoticeMarker(3).toStdString();
    bildirim.insert(bildirim.end(), engel.begin(), engel.end());
    EXPECT_EQ(servis.received(0, 0xF8)[1], bildirim);
    EXPECT_EQ(o.kayit.ozel.size(), 2u);
}
