// The messenger service's answers a client waits for: the last-login question (70) with its
// request number, a paid member's offline message (74, answered 75 and delivered at the friend's
// next login), the bounds of the kept messages (the writer who floods meets them, another writer
// does not) and an offer to a member who blocked the offerer (53, kind 4, result 13). Raw
// clients written from the byte layouts against a service on the test's thread.

#include "tests/tools/local_service/HamMessengerIstemcisi.h"

#include "tools/local_service/Accounts.h"
#include "tools/local_service/MessengerService.h"
#include "tools/local_service/Scheduler.h"
#include "tools/local_service/WireText.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <memory>
#include <vector>

using namespace localsvc;
using namespace hammessenger;

namespace {

// BORA and ELIF are paid members; BORA and DENEME are friends on both sides, and so are ELIF and
// DENEME; MEHMET is DENEME's friend but not BORA's.
class MessengerCevaplari : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::vector<Account> l = Accounts::seeded();
        for (Account &a : l)
            if (a.nick == QLatin1String("ELIF"))
                a.paid = 1;
        hesaplar = std::make_unique<Accounts>(l);
        MessengerOptions o;
        o.book.steps.clear();
        o.book.friends[QStringLiteral("BORA")] << QStringLiteral("DENEME");
        o.book.friends[QStringLiteral("DENEME")] << QStringLiteral("BORA") << QStringLiteral("ELIF");
        o.book.friends[QStringLiteral("ELIF")] << QStringLiteral("DENEME");
        servis = std::make_unique<MessengerService>(o, *hesaplar, zaman);
        QString hata;
        ASSERT_TRUE(servis->start(&hata)) << hata.toStdString();
    }

    static QByteArray metin(const QString &s) { return QByteArray(1, char(s.size())) + s.toLatin1(); }
    // An answer of one code from one client, the payload behind its code byte.
    static bool kodlu(const QByteArray &p, uint8_t kod) { return !p.isEmpty() && uint8_t(p[0]) == kod; }
    // An answer's last byte (its result), -1 for no answer.
    static int sonBayt(const QByteArray &p) { return p.isEmpty() ? -1 : uint8_t(p.back()); }
    QByteArray cevapBekle(HamIstemci &c, uint8_t kod)
    {
        QByteArray bulunan;
        EXPECT_TRUE(c.bekle([&](const QByteArray &p) { return kodlu(p, kod) && (bulunan = p, true); }))
            << "no answer " << int(kod);
        return bulunan;
    }

    std::unique_ptr<Accounts> hesaplar;
    ManualScheduler zaman;
    std::unique_ptr<MessengerService> servis;
};

// The last-login answer read back: nick, status, request number and, for status 0, two dates.
struct SonGiris
{
    QString nick;
    int durum = -1;
    int no = -1;
    QString liste, sistem;
};

SonGiris sonGirisOku(const QByteArray &p)
{
    PacketReader r(p);
    SonGiris s;
    s.nick = r.text();
    s.durum = r.u8();
    s.no = r.u8();
    if (s.durum == 0) {
        s.liste = r.text();
        s.sistem = r.text();
    }
    if (!r.ok() || r.remaining() != 0)
        s.durum = -2;
    return s;
}

} // namespace

TEST_F(MessengerCevaplari, TheLastLoginQuestionIsAnsweredWithItsNumberForEveryNick)
{
    HamIstemci deneme, bora, mehmet;
    ASSERT_TRUE(deneme.baglan(servis->chatPort(), "DENEME", "DENEME1", 0));
    ASSERT_TRUE(bora.baglan(servis->chatPort(), "BORA", "BORA2026", 0));
    const QRegularExpression tarih(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d$"));

    // A friend who logged in: his list date and his system date.
    bora.gonder(b({70}) + nick("DENEME") + b({1}));
    SonGiris s = sonGirisOku(cevapBekle(bora, 70));
    EXPECT_EQ(s.nick, QStringLiteral("DENEME"));
    EXPECT_EQ(s.durum, 0);
    EXPECT_EQ(s.no, 1);
    EXPECT_TRUE(tarih.match(s.liste).hasMatch()) << s.liste.toStdString();
    EXPECT_TRUE(tarih.match(s.sistem).hasMatch()) << s.sistem.toStdString();
    // A scripted friend, asked with another number.
    bora.gonder(b({70}) + nick("GOKHAN") + b({7}));
    s = sonGirisOku(cevapBekle(bora, 70));
    EXPECT_EQ(s.nick, QStringLiteral("GOKHAN"));
    EXPECT_EQ(s.durum, 0);
    EXPECT_EQ(s.no, 7);
    // A nick nobody has: the error's answer.
    bora.gonder(b({70}) + nick("YOKBOYLE") + b({1}));
    s = sonGirisOku(cevapBekle(bora, 70));
    EXPECT_EQ(s.durum, 2);
    EXPECT_EQ(s.no, 1);
    // A member not in his list may not look (status 1), nor anyone once DENEME hides his date.
    bora.gonder(b({70}) + nick("MEHMET") + b({1}));
    EXPECT_EQ(sonGirisOku(cevapBekle(bora, 70)).durum, 1);
    deneme.gonder(b({69, 1, 0, 0}));
    bora.gonder(b({85}));
    ASSERT_TRUE(bora.bekle([](const QByteArray &p) { return kodlu(p, 85); }));
    bora.gonder(b({70}) + nick("DENEME") + b({1}));
    EXPECT_EQ(sonGirisOku(cevapBekle(bora, 70)).durum, 1);
    // A member who is not paid gets the error's answer.
    ASSERT_TRUE(mehmet.baglan(servis->chatPort(), "MEHMET", "MEHMET101", 0));
    mehmet.gonder(b({70}) + nick("DENEME") + b({1}));
    EXPECT_EQ(sonGirisOku(cevapBekle(mehmet, 70)).durum, 2);
}

TEST_F(MessengerCevaplari, AnOfflineMessageIsAnsweredAndReachesTheFriendAtHisNextLogin)
{
    HamIstemci bora;
    ASSERT_TRUE(bora.baglan(servis->chatPort(), "BORA", "BORA2026", 0));
    bora.gonder(b({74}) + nick("DENEME") + b({0x10, 0x20, 0x30}) + nick("Aksam gel"));
    EXPECT_EQ(cevapBekle(bora, 75), b({75}) + nick("DENEME") + b({0}));
    EXPECT_EQ(servis->offlineHeldFor(QStringLiteral("DENEME")), QStringList{QStringLiteral("BORA: Aksam gel")});
    // To someone who is not his friend: not stored.
    bora.gonder(b({74}) + nick("MEHMET") + b({0, 0, 0}) + nick("Selam"));
    EXPECT_EQ(cevapBekle(bora, 75), b({75}) + nick("MEHMET") + b({1}));
    EXPECT_TRUE(servis->offlineHeldFor(QStringLiteral("MEHMET")).isEmpty());

    // DENEME logs in: the message comes with its time and colour, once.
    HamIstemci deneme;
    ASSERT_TRUE(deneme.baglan(servis->chatPort(), "DENEME", "DENEME1", 0));
    const QByteArray gelen = cevapBekle(deneme, 74);
    PacketReader r(gelen);
    EXPECT_EQ(r.text(), QStringLiteral("BORA"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d$")).match(r.text()).hasMatch());
    EXPECT_EQ(r.u8(), 0x10);
    EXPECT_EQ(r.u8(), 0x20);
    EXPECT_EQ(r.u8(), 0x30);
    EXPECT_EQ(r.text(), QStringLiteral("Aksam gel"));
    EXPECT_TRUE(r.ok());
    EXPECT_TRUE(servis->offlineHeldFor(QStringLiteral("DENEME")).isEmpty());
    EXPECT_EQ(servis->stores().offlineHeld, 0u);
    // Now that he is logged in a message reaches him at once.
    bora.gonder(b({74}) + nick("DENEME") + b({0, 0, 0}) + nick("Geldin mi"));
    EXPECT_EQ(cevapBekle(bora, 75), b({75}) + nick("DENEME") + b({0}));
    EXPECT_TRUE(deneme.bekle([](const QByteArray &p) { return kodlu(p, 74) && p.endsWith("Geldin mi"); }));
    EXPECT_EQ(deneme.say(74), 2);
}

// BORA floods DENEME's box: past ten unread messages he is told the limit, and past his own
// bound in all he is told they were not stored; ELIF's message to DENEME is stored all along
// and reaches him.
TEST_F(MessengerCevaplari, AWriterWhoFloodsMeetsTheBoundAndAnotherWritersMessageArrives)
{
    HamIstemci bora, elif;
    ASSERT_TRUE(bora.baglan(servis->chatPort(), "BORA", "BORA2026", 0));
    ASSERT_TRUE(elif.baglan(servis->chatPort(), "ELIF", "ELIF2026", 0));
    std::vector<int> sonuclar;
    for (int i = 0; i < MessengerService::kOfflinePerFriend + 3; ++i) {
        bora.gonder(b({74}) + nick("DENEME") + b({0, 0, 0}) + metin(QStringLiteral("satir %1").arg(i)));
        sonuclar.push_back(sonBayt(cevapBekle(bora, 75)));
    }
    std::vector<int> beklenen(size_t(MessengerService::kOfflinePerFriend), 0);
    beklenen.insert(beklenen.end(), 3, 3);
    EXPECT_EQ(sonuclar, beklenen);
    elif.gonder(b({74}) + nick("DENEME") + b({0, 0, 0}) + nick("Ben de"));
    EXPECT_EQ(cevapBekle(elif, 75), b({75}) + nick("DENEME") + b({0}));
    EXPECT_EQ(servis->offlineHeldFor(QStringLiteral("DENEME")).size(), MessengerService::kOfflinePerFriend + 1);

    HamIstemci deneme;
    ASSERT_TRUE(deneme.baglan(servis->chatPort(), "DENEME", "DENEME1", 0));
    EXPECT_TRUE(deneme.bekle([](const QByteArray &p) { return kodlu(p, 74) && p.endsWith("Ben de"); }));
    EXPECT_EQ(deneme.say(74), MessengerService::kOfflinePerFriend + 1);
}

TEST_F(MessengerCevaplari, AWriterPastHisBoundInAllIsToldTheMessageWasNotStored)
{
    // BORA has many scripted friends who are offline; ELIF writes beside him.
    MessengerOptions o;
    o.book.steps.clear();
    QStringList arkadaslar;
    for (int i = 0; i < 10; ++i) {
        const QString n = QStringLiteral("KISI%1").arg(i);
        o.book.scripted[n] = ContactBook::Scripted{};
        arkadaslar << n;
    }
    o.book.friends[QStringLiteral("BORA")] = arkadaslar;
    o.book.friends[QStringLiteral("ELIF")] = arkadaslar;
    servis->stop();
    servis = std::make_unique<MessengerService>(o, *hesaplar, zaman);
    QString hata;
    ASSERT_TRUE(servis->start(&hata)) << hata.toStdString();
    HamIstemci bora, elif;
    ASSERT_TRUE(bora.baglan(servis->chatPort(), "BORA", "BORA2026", 0));
    ASSERT_TRUE(elif.baglan(servis->chatPort(), "ELIF", "ELIF2026", 0));
    int saklanan = 0, reddedilen = 0, yanlis = 0;
    for (int i = 0; i < MessengerService::kOfflinePerWriter + 5; ++i) {
        const QString kime = arkadaslar.at(i % arkadaslar.size());
        bora.gonder(b({74}) + metin(kime) + b({0, 0, 0}) + nick("dolu"));
        const int s = sonBayt(cevapBekle(bora, 75));
        (s == 0 ? saklanan : s == 1 ? reddedilen : yanlis) += 1;
    }
    EXPECT_EQ(saklanan, MessengerService::kOfflinePerWriter);
    EXPECT_EQ(reddedilen, 5);
    EXPECT_EQ(yanlis, 0);
    bora.gonder(b({74}) + nick("KISI9") + b({0, 0, 0}) + nick("yine"));
    EXPECT_EQ(cevapBekle(bora, 75), b({75}) + nick("KISI9") + b({1}));
    elif.gonder(b({74}) + nick("KISI9") + b({0, 0, 0}) + nick("benden"));
    EXPECT_EQ(cevapBekle(elif, 75), b({75}) + nick("KISI9") + b({0}));
    EXPECT_EQ(servis->stores().offlineHeld, size_t(MessengerService::kOfflinePerWriter + 1));
}

TEST_F(MessengerCevaplari, AnOfferToAMemberWhoBlockedTheOffererGetsTheBlockedAnswer)
{
    HamIstemci deneme, mehmet;
    ASSERT_TRUE(deneme.baglan(servis->chatPort(), "DENEME", "DENEME1", 0));
    ASSERT_TRUE(mehmet.baglan(servis->chatPort(), "MEHMET", "MEHMET101", 0));
    // MEHMET removes DENEME and blocks him.
    mehmet.gonder(b({66}) + nick("DENEME") + b({1}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return servis->blockedBy(QStringLiteral("MEHMET")).contains(QStringLiteral("DENEME")); }, kHamCap));
    deneme.gonder(b({66}) + nick("MEHMET") + b({0}));
    deneme.gonder(b({61}) + nick("MEHMET"));
    EXPECT_TRUE(deneme.bekleTam(b({53, 4, 13})));
    EXPECT_FALSE(servis->pendingOffers(QStringLiteral("DENEME")).contains(QStringLiteral("MEHMET")));
    mehmet.gonder(b({85}));
    ASSERT_TRUE(mehmet.bekle([](const QByteArray &p) { return kodlu(p, 85); }));
    EXPECT_EQ(mehmet.say(62), 0) << "no offer reaches the blocker";
}

namespace {

// The answer to an offer (53, kind 4): its result, -1 when none came.
int teklifCevabi(HamIstemci &c)
{
    QByteArray p;
    if (!c.bekle([&](const QByteArray &x) { return x.size() == 3 && uint8_t(x[0]) == 53 && uint8_t(x[1]) == 4 && (p = x, true); }))
        return -1;
    return uint8_t(p[2]);
}

// Every nick of an online search of one gender, page after page.
QStringList aramaSonuclari(HamIstemci &c, uint8_t cinsiyet)
{
    QStringList bulunan;
    int32_t sayfa = 1;
    for (int tur = 0; tur < 100; ++tur) {
        c.gonder(b({72}) + i32(sayfa) + b({cinsiyet}));
        QByteArray p;
        if (!c.bekle([&](const QByteArray &x) { return !x.isEmpty() && uint8_t(x[0]) == 72 && (p = x, true); }))
            return {QStringLiteral("no answer")};
        PacketReader r(p);
        if (r.u8() != 0)
            return bulunan;
        sayfa = r.i32();
        const uint8_t devam = r.u8();
        EXPECT_EQ(r.u8(), cinsiyet);
        const int n = r.u8();
        for (int i = 0; i < n; ++i) {
            bulunan << r.text();
            r.u8();
            r.text();
            r.u8();
        }
        EXPECT_TRUE(r.ok() && r.remaining() == 0);
        if (devam != 1)
            return bulunan;
    }
    return bulunan;
}

// The five counts of the search page (71): online, men, women, hidden, taking no offers.
std::vector<int32_t> cevrimiciSayilar(HamIstemci &c)
{
    c.gonder(b({71}));
    QByteArray p;
    if (!c.bekle([&](const QByteArray &x) { return x.size() == 21 && uint8_t(x[0]) == 71 && (p = x, true); }))
        return {};
    PacketReader r(p);
    std::vector<int32_t> l;
    for (int i = 0; i < 5; ++i)
        l.push_back(r.i32());
    return l;
}

} // namespace

// AYSE ticks "Hiç kimse teklif gönderemez": ELIF, no friend of hers, is told she does not meet
// AYSE's criteria, and AYSE hears nothing, whether she is logged in or not; the choice is kept
// to her next login; once she takes offers again ELIF's offer reaches her.
TEST_F(MessengerCevaplari, AMemberWhoTakesNoOffersHearsNoneAndTheOffererIsToldHeDoesNotMeetHerCriteria)
{
    auto ayse = std::make_unique<HamIstemci>();
    HamIstemci elif;
    ASSERT_TRUE(ayse->baglan(servis->chatPort(), "AYSE", "AYSE2024", 0));
    ASSERT_TRUE(elif.baglan(servis->chatPort(), "ELIF", "ELIF2026", 0));
    ayse->gonder(b({69, 0, 0, 1}));
    ayse->gonder(b({68}));
    ASSERT_TRUE(ayse->bekleTam(b({68, 0, 0, 1})));

    elif.gonder(b({61}) + nick("AYSE"));
    EXPECT_EQ(teklifCevabi(elif), 12);
    EXPECT_FALSE(servis->pendingOffers(QStringLiteral("ELIF")).contains(QStringLiteral("AYSE")));
    ayse->gonder(b({85}));
    ASSERT_TRUE(ayse->bekle([](const QByteArray &p) { return kodlu(p, 85); }));
    EXPECT_EQ(ayse->say(62), 0) << "the offer reached her";

    // Logged out, the same; at her next login no offer waits and her choice is shown ticked.
    ayse.reset();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !servis->loggedIn(QStringLiteral("AYSE")); }, kHamCap));
    elif.gonder(b({61}) + nick("AYSE"));
    EXPECT_EQ(teklifCevabi(elif), 12);
    ayse = std::make_unique<HamIstemci>();
    ASSERT_TRUE(ayse->baglan(servis->chatPort(), "AYSE", "AYSE2024", 0));
    ayse->gonder(b({68}));
    ASSERT_TRUE(ayse->bekleTam(b({68, 0, 0, 1})));
    EXPECT_EQ(ayse->say(62), 0);

    // She takes offers again: ELIF's reaches her.
    ayse->gonder(b({69, 0, 0, 0}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return servis->privacy(QStringLiteral("AYSE")).at(2) == 0; }, kHamCap));
    elif.gonder(b({61}) + nick("AYSE"));
    EXPECT_EQ(teklifCevabi(elif), 100);
    ASSERT_TRUE(ayse->bekle([](const QByteArray &p) { return kodlu(p, 62); }));
    EXPECT_EQ(ayse->gelen.back().mid(1, 5), nick("ELIF"));
}

// The online search finds the members who are online and match the gender searched, but never
// the asker nor a member who chose "Online aramalarda görünme"; the counts of the search page
// count the members too, and those who hide and those who take no offers.
TEST_F(MessengerCevaplari, TheOnlineSearchFindsMembersOnlineUnlessTheyChoseNotToBeFound)
{
    HamIstemci deneme, ayse, elif;
    ASSERT_TRUE(deneme.baglan(servis->chatPort(), "DENEME", "DENEME1", 0));
    const std::vector<int32_t> once = cevrimiciSayilar(deneme);
    ASSERT_EQ(once.size(), 5u);
    ASSERT_TRUE(ayse.baglan(servis->chatPort(), "AYSE", "AYSE2024", 0));
    ASSERT_TRUE(elif.baglan(servis->chatPort(), "ELIF", "ELIF2026", 0));

    // Both women are found by a search for women, neither by one for men; DENEME not by himself.
    QStringList kadinlar = aramaSonuclari(deneme, 1);
    EXPECT_TRUE(kadinlar.contains(QStringLiteral("AYSE"))) << kadinlar.join(' ').toStdString();
    EXPECT_TRUE(kadinlar.contains(QStringLiteral("ELIF")));
    EXPECT_TRUE(kadinlar.contains(QStringLiteral("BUSE"))) << "the book's people are still found";
    EXPECT_EQ(kadinlar.removeDuplicates(), 0);
    const QStringList erkekler = aramaSonuclari(deneme, 0);
    EXPECT_FALSE(erkekler.contains(QStringLiteral("AYSE")));
    EXPECT_FALSE(erkekler.contains(QStringLiteral("DENEME")));
    EXPECT_TRUE(aramaSonuclari(ayse, 0).contains(QStringLiteral("DENEME")));
    EXPECT_EQ(cevrimiciSayilar(deneme), (std::vector<int32_t>{once[0] + 2, once[1], once[2] + 2, 0, 0}));

    // AYSE hides herself and ELIF takes no offers: AYSE is no longer found, ELIF still is.
    ayse.gonder(b({69, 0, 1, 0}));
    elif.gonder(b({69, 0, 0, 1}));
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return servis->privacy(QStringLiteral("AYSE")).at(1) == 1 && servis->privacy(QStringLiteral("ELIF")).at(2) == 1;
    }, kHamCap));
    kadinlar = aramaSonuclari(deneme, 1);
    EXPECT_FALSE(kadinlar.contains(QStringLiteral("AYSE")));
    EXPECT_TRUE(kadinlar.contains(QStringLiteral("ELIF")));
    EXPECT_EQ(cevrimiciSayilar(deneme), (std::vector<int32_t>{once[0] + 2, once[1], once[2] + 2, 1, 1}));
}

// A friend accepted while online is told with his camera as it is (57): AYSE logged in with her
// camera, ELIF switched hers on after her login; each hears of the other's.
TEST_F(MessengerCevaplari, TheAcceptedFriendsNoticeCarriesHisCamera)
{
    HamIstemci ayse, elif;
    ASSERT_TRUE(ayse.baglan(servis->chatPort(), "AYSE", "AYSE2024", 1));
    ASSERT_TRUE(elif.baglan(servis->chatPort(), "ELIF", "ELIF2026", 0));
    elif.gonder(b({78, 1}));
    elif.gonder(b({61}) + nick("AYSE"));
    EXPECT_EQ(teklifCevabi(elif), 100);
    ASSERT_TRUE(ayse.bekle([](const QByteArray &p) { return kodlu(p, 62); }));
    ayse.gonder(b({65}) + nick("ELIF"));
    // 57: nick, state, age, gender, city, picture, paid, camera, sound input, platform.
    const auto kamerasi = [](const QByteArray &p) { return p.size() > 3 ? int(uint8_t(p[p.size() - 3])) : -1; };
    const QByteArray ona = cevapBekle(elif, 57);
    EXPECT_EQ(ona.mid(1, 5), nick("AYSE"));
    EXPECT_EQ(kamerasi(ona), 1);
    const QByteArray bana = cevapBekle(ayse, 57);
    EXPECT_EQ(bana.mid(1, 5), nick("ELIF"));
    EXPECT_EQ(kamerasi(bana), 1);
}
