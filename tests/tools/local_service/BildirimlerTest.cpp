// What one member's requests make the game server tell another: a write request, a friend-list
// addition and removal and a paid member's profile rating reach the other member as his
// notifications (screen event 78) wherever he is logged in; a flood of them is cut to the
// sender's rate while another member's notification still arrives; the last-login question and a
// friend addition for a nick nobody has are answered "no such nick". The real session module
// against the service.

#include "tests/tools/local_service/ServisOturumuOrtami.h"

#include "tools/local_service/Accounts.h"

namespace {

class Bildirimler : public ServisOturumu
{
protected:
    // The notifications of one kind a sink received: (nick, kind, flag).
    static std::vector<QStringList> bildirimler(const ServisAlicisi &a)
    {
        std::vector<QStringList> l;
        for (const ServisOlayi &o : a.olaylar)
            if (o.kod == 78)
                l.push_back({o.str(0), o.str(1), o.str(2)});
        return l;
    }
    static QString son16(const ServisAlicisi &a)
    {
        for (auto it = a.olaylar.rbegin(); it != a.olaylar.rend(); ++it)
            if (it->kod == 16)
                return it->str(0);
        return {};
    }
    static bool metinVar(const ServisAlicisi &a, int kod, const QString &metin)
    {
        return std::any_of(a.olaylar.begin(), a.olaylar.end(),
                           [&](const ServisOlayi &o) { return o.kod == kod && o.str(0) == metin; });
    }
};

} // namespace

TEST_F(Bildirimler, WriteRequestsFriendAdditionsAndRatingsReachTheOtherMember)
{
    ASSERT_NO_FATAL_FAILURE(ikisiOdada());
    YazmaIstegiGonder(*dmb, QStringLiteral("AYSE"));
    ASSERT_TRUE(bekle([&] { return bildirimler(ikinciAlici).size() == 1; }));
    EXPECT_EQ(bildirimler(ikinciAlici).back(), (QStringList{"DENEME", "2", ""}));

    ArkadasListemeEkleGonder(*dmb, QStringLiteral("AYSE"));
    ASSERT_TRUE(bekle([&] { return bildirimler(ikinciAlici).size() == 2; }));
    EXPECT_EQ(bildirimler(ikinciAlici).back(), (QStringList{"DENEME", "1", "1"}));
    EXPECT_TRUE(bekle([&] { return metinVar(alici, 16, QStringLiteral("AYSE ") + GetUiText(188)); }));

    ArkadasListemdenCikartGonder(*dmb, QStringLiteral("AYSE"));
    ASSERT_TRUE(bekle([&] { return bildirimler(ikinciAlici).size() == 3; }));
    EXPECT_EQ(bildirimler(ikinciAlici).back(), (QStringList{"DENEME", "1", "0"}));

    // Ratings are a paid member's: BORA's like of AYSE and his dislike of DENEME reach them;
    // nothing of them comes back to him.
    ServisAlicisi ucuncuAlici;
    auto ucuncu = oturumKur(ucuncuAlici);
    ASSERT_NO_FATAL_FAILURE(uyeGir(*ucuncu, ucuncuAlici, Accounts::paidNick(), QStringLiteral("BORA2026")));
    BegenBegenmeGonder(*ucuncu, QStringLiteral("AYSE"), 1);
    ASSERT_TRUE(bekle([&] { return bildirimler(ikinciAlici).size() == 4; }));
    EXPECT_EQ(bildirimler(ikinciAlici).back(), (QStringList{"BORA", "3", "1"}));
    BegenBegenmeGonder(*ucuncu, QStringLiteral("DENEME"), 0);
    ASSERT_TRUE(bekle([&] { return bildirimler(alici).size() == 1; }));
    EXPECT_EQ(bildirimler(alici).back(), (QStringList{"BORA", "3", "0"}));
    EXPECT_TRUE(bildirimler(ucuncuAlici).empty());
    ucuncu.reset();
}

TEST_F(Bildirimler, AMemberLoggedInOnAnotherServerHearsOfIt)
{
    ASSERT_NO_FATAL_FAILURE(servisiBaslat());
    oturumAc();
    ASSERT_NO_FATAL_FAILURE(uyeGir(*dmb, alici, QStringLiteral("DENEME"), QStringLiteral("DENEME1")));
    ikinci = oturumKur(ikinciAlici);
    ASSERT_NO_FATAL_FAILURE(adresListesiniAl(*ikinci, ikinciAlici));
    ASSERT_NO_FATAL_FAILURE(sunucuyaBaglan(*ikinci, ikinciAlici, 0));
    KayitliGirisiGonder(*ikinci, false, QStringLiteral("AYSE"), QStringLiteral("AYSE2024"));
    ASSERT_TRUE(bekle([&] { return ikinciAlici.odaListesiBitti(); }));
    YazmaIstegiGonder(*dmb, QStringLiteral("AYSE"));
    ASSERT_TRUE(bekle([&] { return bildirimler(ikinciAlici).size() == 1; }));
    EXPECT_EQ(bildirimler(ikinciAlici).back(), (QStringList{"DENEME", "2", ""}));
}

// DENEME sends write requests as fast as he can: AYSE gets the first ones, no more than the
// window holds; MEHMET's request reaches her in the same window.
TEST_F(Bildirimler, AFloodOfNotificationsIsCutToTheSendersRateAndAnotherMembersArrives)
{
    ASSERT_NO_FATAL_FAILURE(ikisiOdada());
    for (int i = 0; i < 3 * GameServer::kNoticesPerWindow; ++i)
        YazmaIstegiGonder(*dmb, QStringLiteral("AYSE"));
    // The last of his requests has been handled once his own question is answered.
    const int once = alici.sayi(16);
    NezamanGirmisGonder(*dmb, QStringLiteral("AYSE"));
    ASSERT_TRUE(bekle([&] { return alici.sayi(16) > once; }));
    ServisAlicisi ucuncuAlici;
    auto ucuncu = oturumKur(ucuncuAlici);
    ASSERT_NO_FATAL_FAILURE(uyeGir(*ucuncu, ucuncuAlici, QStringLiteral("MEHMET"), QStringLiteral("MEHMET101")));
    YazmaIstegiGonder(*ucuncu, QStringLiteral("AYSE"));
    ASSERT_TRUE(bekle([&] {
        const auto l = bildirimler(ikinciAlici);
        return !l.empty() && l.back().at(0) == QLatin1String("MEHMET");
    }));
    const auto l = bildirimler(ikinciAlici);
    EXPECT_EQ(std::count_if(l.begin(), l.end(), [](const QStringList &b) { return b.at(0) == QLatin1String("DENEME"); }),
              GameServer::kNoticesPerWindow);
    ucuncu.reset();
}

TEST_F(Bildirimler, ANickNobodyHasIsAnsweredNoSuchNick)
{
    ASSERT_NO_FATAL_FAILURE(ikisiOdada());
    const QString yok = GetUiText(58);
    const int once = alici.sayi(16);
    NezamanGirmisGonder(*dmb, QStringLiteral("YOKBOYLE"));
    ASSERT_TRUE(bekle([&] { return alici.sayi(16) == once + 1; }));
    EXPECT_EQ(son16(alici), yok);
    // A nick that exists is answered with its date, the one who never logged in with the hidden
    // date's text.
    NezamanGirmisGonder(*dmb, QStringLiteral("AYSE"));
    ASSERT_TRUE(bekle([&] { return alici.sayi(16) == once + 2; }));
    EXPECT_TRUE(son16(alici).startsWith(QStringLiteral(" ") + GetUiText(183))) << son16(alici).toStdString();
    EXPECT_FALSE(son16(alici).contains(GetUiText(549)));
    // A friend addition of such a nick: no such nick, and his list stays empty.
    ArkadasListemeEkleGonder(*dmb, QStringLiteral("YOKBOYLE"));
    ASSERT_TRUE(bekle([&] { return alici.sayi(16) == once + 3; }));
    EXPECT_EQ(son16(alici), yok);
    EXPECT_TRUE(servis->context().lobby().friendsOf(QStringLiteral("DENEME")).isEmpty());
}
