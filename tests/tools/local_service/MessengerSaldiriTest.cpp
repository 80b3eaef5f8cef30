// Hostile clients against the local service's messenger, over loopback with every packet written
// out by hand: an account that offers and takes back its offer to another one again and again,
// one that floods a friend with chat lines and typing states, one that keeps requests keyed by
// nicks nobody has, one that never reads what it asks for, and connections that never log in.
// The other account stays connected and gets each offer once; what the service keeps and relays
// stays within the bounds the service names (MessengerService::k...). The service runs on the
// test's thread with a hand-moved clock.

#include "tests/tools/local_service/HamMessengerIstemcisi.h"

#include "tools/local_service/Accounts.h"
#include "tools/local_service/MessengerService.h"
#include "tools/local_service/Scheduler.h"

#include <QCoreApplication>
#include <QTcpSocket>
#include <QTest>

#include <gtest/gtest.h>

#include <malloc.h>

#include <cstdio>
#include <memory>
#include <unistd.h>
#include <vector>

// The sanitizers' count of the bytes allocated, when one is linked in.
extern "C" __attribute__((weak)) size_t __sanitizer_get_current_allocated_bytes();

using namespace localsvc;
using namespace hammessenger;

namespace {

class MessengerSaldirisi : public HamMessengerServisi
{
protected:
    // Waits until the service took everything the client sent before: the line check (85) is
    // answered in order. After a flood, for as long as the service gets on with it (the client
    // gets answers, or the service holds packets back).
    bool islendi(HamIstemci &i)
    {
        const int once = i.say(85);
        i.gonder(b({85}));
        return bekleme::ilerledikce([&] { return i.say(85) > once; },
                                    [&] {
                                        i.oku();
                                        return i.gelen.size() + size_t(servis->rateLimited());
                                    },
                                    kHamCap);
    }
};

// The bytes the process holds allocated now (the sanitizer's count under it, the C library's
// otherwise), and its resident memory.
size_t yigin()
{
    if (__sanitizer_get_current_allocated_bytes)
        return __sanitizer_get_current_allocated_bytes();
    return mallinfo2().uordblks;
}

size_t yerlesik()
{
    long toplam = 0, sayfa = 0;
    if (FILE *f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &toplam, &sayfa) != 2)
            sayfa = 0;
        std::fclose(f);
    }
    return size_t(sayfa) * size_t(sysconf(_SC_PAGESIZE));
}

int sayi(const HamIstemci &i, uint8_t kod)
{
    int n = 0;
    for (const QByteArray &p : i.gelen)
        n += !p.isEmpty() && uint8_t(p[0]) == kod ? 1 : 0;
    return n;
}

} // namespace

// DENEME removes AYSE, then offers friendship and takes it back (61, 66) 2 000 times as fast as
// he can. AYSE hears of the offer once (62); the removals told to her stop with the offers the
// service takes between the two (kOffersPerPair in a window); she stays connected.
TEST_F(MessengerSaldirisi, OffersTakenBackAgainAndAgainReachTheOtherAccountOnce)
{
    HamIstemci deneme, ayse;
    ASSERT_TRUE(deneme.baglan(servis->chatPort(), "DENEME", "DENEME1", 0));
    ASSERT_TRUE(ayse.baglan(servis->chatPort(), "AYSE", "AYSE2024", 0));
    deneme.gonder(b({66}) + nick("AYSE") + b({0}));
    ASSERT_TRUE(ayse.bekleTam(b({66}) + nick("DENEME")));
    constexpr int kKac = 2000;
    for (int n = 0; n < kKac; ++n) {
        deneme.gonder(b({61}) + nick("AYSE"));
        deneme.gonder(b({66}) + nick("AYSE") + b({0}));
    }
    ASSERT_TRUE(islendi(deneme));
    ASSERT_TRUE(islendi(ayse));
    EXPECT_EQ(sayi(ayse, 62), 1);
    // The first removal above and one for each offer taken.
    EXPECT_LE(sayi(ayse, 66), 1 + MessengerService::kOffersPerPair);
    EXPECT_TRUE(servis->loggedIn(QStringLiteral("AYSE")));
    EXPECT_GE(servis->rateLimited(), kKac - MessengerService::kOffersPerPair);

    // A new window: the offer stands again, and still is not told again; AYSE accepts it and
    // the two are friends.
    zaman.advance(MessengerService::kOfferWindowMs);
    deneme.gonder(b({61}) + nick("AYSE"));
    ASSERT_TRUE(islendi(deneme));
    ASSERT_TRUE(islendi(ayse));
    EXPECT_EQ(sayi(ayse, 62), 1);
    ayse.gonder(b({65}) + nick("DENEME"));
    ASSERT_TRUE(deneme.bekle([](const QByteArray &p) { return uint8_t(p[0]) == 57; }));
    EXPECT_TRUE(servis->listsContact(QStringLiteral("AYSE"), QStringLiteral("DENEME")));
}

// AYSE removes and blocks DENEME: his offers, chat lines and typing states no longer reach her.
TEST_F(MessengerSaldirisi, ABlockedNickReachesTheBlockerNoMore)
{
    HamIstemci deneme, ayse;
    ASSERT_TRUE(deneme.baglan(servis->chatPort(), "DENEME", "DENEME1", 0));
    ASSERT_TRUE(ayse.baglan(servis->chatPort(), "AYSE", "AYSE2024", 0));
    ayse.gonder(b({66}) + nick("DENEME") + b({1}));
    ASSERT_TRUE(deneme.bekleTam(b({66}) + nick("AYSE")));
    EXPECT_EQ(servis->blockedBy(QStringLiteral("AYSE")), QStringList{QStringLiteral("DENEME")});
    deneme.gonder(b({61}) + nick("AYSE"));
    deneme.gonder(b({66}) + nick("AYSE") + b({0}));
    deneme.gonder(b({61}) + nick("AYSE"));
    deneme.gonder(b({73}) + nick("AYSE") + b({0, 0, 0}) + nick("merhaba"));
    deneme.gonder(b({76}) + nick("AYSE") + b({1}));
    ASSERT_TRUE(islendi(deneme));
    ASSERT_TRUE(islendi(ayse));
    for (const uint8_t kod : {62, 66, 73, 76})
        EXPECT_EQ(sayi(ayse, kod), 0) << int(kod);
    // His offers to her are answered that she blocked him: none stands, and at her next login
    // none is told.
    EXPECT_EQ(servis->pendingOffers(QStringLiteral("DENEME")).count(QStringLiteral("AYSE")), 0);
    HamIstemci ikinci;
    ASSERT_TRUE(ikinci.baglan(servis->chatPort(), "AYSE", "AYSE2024", 0));
    ASSERT_TRUE(islendi(ikinci));
    EXPECT_EQ(sayi(ikinci, 62), 0);
}

// A friend floods AYSE with 20 000 chat lines and 20 000 typing states: she gets kLineBurst
// lines and at most kTypingPerWindow states in one window, and stays connected; every line past
// the rate is answered to the writer as not delivered. Once a token has come back a line goes
// again.
TEST_F(MessengerSaldirisi, AFriendsFloodOfLinesAndTypingStatesIsCutToTheRate)
{
    HamIstemci deneme, ayse;
    ASSERT_TRUE(deneme.baglan(servis->chatPort(), "DENEME", "DENEME1", 0));
    ASSERT_TRUE(ayse.baglan(servis->chatPort(), "AYSE", "AYSE2024", 0));
    constexpr int kKac = 20000;
    for (int n = 0; n < kKac; ++n) {
        deneme.gonder(b({73}) + nick("AYSE") + b({0, 0, 0}) + nick("sel"));
        deneme.gonder(b({76}) + nick("AYSE") + b({uint8_t(n % 2)}));
    }
    ASSERT_TRUE(islendi(deneme));
    ASSERT_TRUE(islendi(ayse));
    EXPECT_EQ(sayi(ayse, 73), MessengerService::kLineBurst);
    EXPECT_EQ(sayi(ayse, 76), MessengerService::kTypingPerWindow);
    EXPECT_TRUE(servis->loggedIn(QStringLiteral("AYSE")));
    int iletilmedi = 0;
    for (const QByteArray &p : deneme.gelen)
        iletilmedi += p == b({73, 1}) + nick("AYSE") ? 1 : 0;
    EXPECT_EQ(iletilmedi, kKac - MessengerService::kLineBurst);
    zaman.advance(MessengerService::kLineEveryMs);
    deneme.gonder(b({73}) + nick("AYSE") + b({0, 0, 0}) + nick("yine"));
    ASSERT_TRUE(ayse.bekleTam(b({73, 0}) + nick("DENEME") + b({0, 0, 0}) + nick("yine")));
}

// DENEME logs in 30 times, each time sending AYSE as fast as he can 50 camera offers, 50 typing
// states and 40 chat lines: she gets his rates' worth in all (kTypingPerWindow offers and
// states, kLineBurst lines), not that much for each login (40, 40 and 30 a login used to reach
// her), and every line past it comes back to him as not delivered. Beside him her round trip is
// answered, and MEHMET's camera offer, typing state and line reach her.
TEST_F(MessengerSaldirisi, ASendersRatesGoWithHisNickAcrossHisLogins)
{
    HamIstemci ayse;
    ASSERT_TRUE(ayse.baglan(servis->chatPort(), "AYSE", "AYSE2024", 1));
    constexpr int kGiris = 30;
    constexpr int kSatir = 40;
    int iletilmedi = 0;
    for (int giris = 0; giris < kGiris; ++giris) {
        HamIstemci deneme;
        ASSERT_TRUE(deneme.baglan(servis->chatPort(), "DENEME", "DENEME1", 1)) << giris;
        for (int n = 0; n < 50; ++n) {
            deneme.gonder(b({79}) + nick("AYSE"));
            deneme.gonder(b({76}) + nick("AYSE") + b({uint8_t(n % 2)}));
        }
        for (int n = 0; n < kSatir; ++n)
            deneme.gonder(b({73}) + nick("AYSE") + b({0, 0, 0}) + nick("sel"));
        ASSERT_TRUE(islendi(deneme));
        for (const QByteArray &p : deneme.gelen)
            iletilmedi += p == b({73, 1}) + nick("AYSE") ? 1 : 0;
    }
    ASSERT_TRUE(islendi(ayse)) << "AYSE's round trip was not answered";
    const auto denemeden = [&](uint8_t kod) {
        int n = 0;
        for (const QByteArray &p : ayse.gelen)
            n += p.startsWith(b({kod}) + nick("DENEME")) || p.startsWith(b({kod, 0}) + nick("DENEME")) ? 1 : 0;
        return n;
    };
    EXPECT_EQ(denemeden(79), MessengerService::kTypingPerWindow);
    EXPECT_EQ(denemeden(76), MessengerService::kTypingPerWindow);
    EXPECT_EQ(denemeden(73), MessengerService::kLineBurst);
    EXPECT_EQ(iletilmedi, kGiris * kSatir - MessengerService::kLineBurst);
    HamIstemci mehmet;
    ASSERT_TRUE(mehmet.baglan(servis->chatPort(), "MEHMET", "MEHMET101", 1));
    mehmet.gonder(b({79}) + nick("AYSE"));
    ASSERT_TRUE(ayse.bekleTam(b({79}) + nick("MEHMET")));
    mehmet.gonder(b({76}) + nick("AYSE") + b({1}));
    ASSERT_TRUE(ayse.bekleTam(b({76}) + nick("MEHMET") + b({1})));
    mehmet.gonder(b({73}) + nick("AYSE") + b({0, 0, 0}) + nick("merhaba"));
    ASSERT_TRUE(ayse.bekleTam(b({73, 0}) + nick("MEHMET") + b({0, 0, 0}) + nick("merhaba")));
}

// Requests keyed by nicks nobody has leave nothing behind: refusals of offers never made (255-byte
// nicks), typing states and chat lines to absent nicks, blocks of absent nicks. The clock moves a
// window on after every kConversationsKept packets, so that the rate limits do not hide the stores.
TEST_F(MessengerSaldirisi, RequestsForNicksNobodyHasAreNotKept)
{
    HamIstemci deneme;
    ASSERT_TRUE(deneme.baglan(servis->chatPort(), "DENEME", "DENEME1", 0));
    const MessengerService::Stores once = servis->stores();
    constexpr int kKac = 2000;
    const QByteArray uzun(250, 'Q');
    for (int n = 0; n < kKac; ++n) {
        const QByteArray kim = QByteArray("YOK") + QByteArray::number(n);
        deneme.gonder(b({63}) + QByteArray(1, char(255)) + uzun + QByteArray::number(n).rightJustified(5, '0'));
        deneme.gonder(b({76}) + QByteArray(1, char(kim.size())) + kim + b({1}));
        deneme.gonder(b({73}) + QByteArray(1, char(kim.size())) + kim + b({0, 0, 0}) + nick("selam"));
        deneme.gonder(b({66}) + QByteArray(1, char(kim.size())) + kim + b({1}));
        if (n % MessengerService::kConversationsKept == MessengerService::kConversationsKept - 1) {
            ASSERT_TRUE(islendi(deneme));
            zaman.advance(MessengerService::kLineWindowMs);
        }
    }
    ASSERT_TRUE(islendi(deneme));
    const MessengerService::Stores sonra = servis->stores();
    EXPECT_EQ(sonra.offersIn, once.offersIn);
    EXPECT_EQ(sonra.offerWindows, once.offerWindows);
    EXPECT_EQ(sonra.blocked, once.blocked);
    // No refusal, typing state or line went anywhere.
    EXPECT_TRUE(kayit->refusedOffers(QStringLiteral("DENEME")).isEmpty());
    EXPECT_EQ(kayit->typingOf(QStringLiteral("DENEME"), QStringLiteral("YOK0")), -1);
    EXPECT_TRUE(kayit->messagesFrom(QStringLiteral("DENEME"), QStringLiteral("YOK0")).isEmpty());
    EXPECT_TRUE(servis->blockedBy(QStringLiteral("DENEME")).isEmpty());
    // Each chat line to an absent nick was answered as not delivered.
    EXPECT_EQ(sayi(deneme, 73), kKac);
}

// A session that asks for a 60 000-byte picture again and again and never reads is cut off once
// more than kMaxUnsentBytes wait for it; the other account is not.
TEST_F(MessengerSaldirisi, AClientThatDoesNotReadIsCutOff)
{
    servis->setPicture(QStringLiteral("ZEYNEP"), QByteArray(60000, 'p'));
    HamIstemci ayse, deneme;
    ASSERT_TRUE(ayse.baglan(servis->chatPort(), "AYSE", "AYSE2024", 0));
    ASSERT_TRUE(deneme.baglan(servis->chatPort(), "DENEME", "DENEME1", 0));
    deneme.soket().setReadBufferSize(4096);
    int gonderilen = 0;
    // At most a gigabyte's worth of asking; the cut comes long before.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        for (int n = 0; n < 50 && gonderilen < 16000; ++n, ++gonderilen)
            deneme.gonder(b({67}) + nick("ZEYNEP") + b({1}));
        return servis->cutOffClients() > 0;
    }, 60000)) << gonderilen;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !servis->loggedIn(QStringLiteral("DENEME")); }, kHamCap));
    EXPECT_TRUE(servis->loggedIn(QStringLiteral("AYSE")));
    EXPECT_EQ(servis->cutOffClients(), 1);
}

// 400 connections that never answer the challenge: at most kMaxWaitingPerAddress of them stay
// (all come from one address), a real client still logs in, and the deadline closes the rest.
TEST_F(MessengerSaldirisi, ConnectionsThatNeverLogInAreCappedAndTimedOut)
{
    std::vector<std::unique_ptr<QTcpSocket>> bos;
    for (int n = 0; n < 400; ++n) {
        bos.push_back(std::make_unique<QTcpSocket>());
        bos.back()->connectToHost(QHostAddress::LocalHost, servis->chatPort());
        ASSERT_TRUE(bos.back()->waitForConnected(kHamCap));
        QCoreApplication::processEvents(); // the service takes it
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return servis->sessionCount() <= MessengerService::kMaxWaitingPerAddress; }, kHamCap))
        << servis->sessionCount();
    HamIstemci ayse;
    ASSERT_TRUE(ayse.baglan(servis->chatPort(), "AYSE", "AYSE2024", 0));
    EXPECT_LE(servis->sessionCount(), MessengerService::kMaxWaitingPerAddress + 1);
    zaman.advance(MessengerService::kLoginDeadlineMs);
    EXPECT_EQ(servis->sessionCount(), 1);
    EXPECT_TRUE(servis->loggedIn(QStringLiteral("AYSE")));
}

// Four members write to every contact the service plays as fast as their rate lets them (21 600
// lines of 150 characters), tell typing states, offer their cameras, offer friendship, and
// DENEME streams camera frames to MEHMET over a link; meanwhile AYSE chats with DENEME. Every line
// of hers reaches him, and every line, typing state, camera step and frame of theirs is relayed
// as it comes; the service keeps none of it (it used to keep a record of each login, and before
// that 1 000 lines for every writer and nick for the service's life): what it keeps for
// requests stays as it was, and once they have logged out the memory the flood took is given
// back. The figures are printed.
TEST_F(MessengerSaldirisi, WhatALoginLeftBehindGoesWhenItsAccountLogsOut)
{
    const size_t yiginOnce = yigin(), yerlesikOnce = yerlesik();
    const MessengerService::Stores once = servis->stores();
    servis->setScriptedCameraAnswer(-1);
    QStringList hedefler;
    for (const char *n : {"ZEYNEP", "BURAK", "CEREN", "EMRE", "FATMA", "GOKHAN", "HAKAN", "IREM", "KEREM", "LEYLA",
                          "MERT", "NAZLI", "OZAN", "SELIN", "TOLGA", "UMUT", "ARDA", "BUSE", "CAN", "DERYA", "EFE",
                          "FUNDA", "GURKAN", "HANDE", "ILKER", "JALE", "KAAN", "LALE", "MURAT", "NESE"})
        hedefler << QString::fromLatin1(n);
    ASSERT_LE(hedefler.size(), MessengerService::kConversationsKept);
    constexpr int kTur = 6;
    const QByteArray satir(150, 's');
    const QStringList yazanlar{QStringLiteral("DENEME"), QStringLiteral("MEHMET"), QStringLiteral("ELIF"),
                               QStringLiteral("BORA")};
    size_t yiginSelde = 0, yerlesikSelde = 0;
    {
        std::vector<std::unique_ptr<HamIstemci>> istemciler;
        for (const auto &[ad, parola] : {std::pair{"DENEME", "DENEME1"}, std::pair{"MEHMET", "MEHMET101"},
                                         std::pair{"ELIF", "ELIF2026"}, std::pair{"BORA", "BORA2026"}}) {
            istemciler.push_back(std::make_unique<HamIstemci>());
            ASSERT_TRUE(istemciler.back()->baglan(servis->chatPort(), ad, parola, 1)) << ad;
        }
        HamIstemci &deneme = *istemciler.front();
        HamIstemci &mehmet = *istemciler.at(1);
        HamIstemci ayse;
        ASSERT_TRUE(ayse.baglan(servis->chatPort(), "AYSE", "AYSE2024", 0));
        // DENEME's camera link with MEHMET.
        deneme.gonder(b({79}) + nick("MEHMET"));
        ASSERT_TRUE(mehmet.bekleTam(b({79}) + nick("DENEME")));
        mehmet.gonder(b({80}) + nick("DENEME") + b({1}));
        ASSERT_TRUE(deneme.bekleTam(b({80}) + nick("MEHMET") + b({1})));
        int ayseninSatirlari = 0;
        for (int tur = 0; tur < kTur; ++tur) {
            for (auto &i : istemciler) {
                i->gonder(b({78, 1}));
                for (const QString &h : std::as_const(hedefler)) {
                    const QByteArray kim = h.toLatin1();
                    i->gonder(b({76}) + nick(kim.constData()) + b({1}));
                    if (tur == 0)
                        i->gonder(b({79}) + nick(kim.constData()));
                    for (int n = 0; n < MessengerService::kLineBurst; ++n)
                        i->gonder(b({73}) + nick(kim.constData()) + b({0, 0, 0}) + QByteArray(1, char(satir.size())) + satir);
                }
                if (tur == 0)
                    for (const char *kisi : {"ONUR", "PINAR", "RIZA"})
                        i->gonder(b({61}) + nick(kisi));
            }
            const QByteArray kare(3000, char('a' + tur));
            for (int n = 0; n < 10; ++n)
                deneme.gonder(b({84, 1}) + nick("MEHMET") + i32(kare.size()) + kare);
            for (int n = 0; n < 3; ++n, ++ayseninSatirlari)
                ayse.gonder(b({73}) + nick("DENEME") + b({0, 0, 0}) + nick("merhaba"));
            for (auto &i : istemciler)
                ASSERT_TRUE(islendi(*i));
            ASSERT_TRUE(islendi(ayse));
            zaman.advance(60000);
        }
        for (auto &i : istemciler)
            ASSERT_TRUE(islendi(*i));
        // AYSE, beside them, reached DENEME with every line.
        int aysedenGelen = 0;
        for (const QByteArray &p : deneme.gelen)
            aysedenGelen += p == b({73, 0}) + nick("AYSE") + b({0, 0, 0}) + nick("merhaba") ? 1 : 0;
        EXPECT_EQ(aysedenGelen, ayseninSatirlari);
        EXPECT_GT(mehmet.say(84), 0);
        EXPECT_EQ(kayit->cameraFramesTo(QStringLiteral("MEHMET")), mehmet.say(84));
        // Every writer's burst reached every contact in every round, with the typing states and
        // camera steps.
        EXPECT_EQ(kayit->logins(), yazanlar.size());
        for (const QString &y : yazanlar) {
            SCOPED_TRACE(y.toStdString());
            EXPECT_EQ(kayit->messagesFrom(y, hedefler.back()).size(), kTur * MessengerService::kLineBurst);
            EXPECT_EQ(kayit->typingOf(y, hedefler.front()), 1);
        }
        EXPECT_EQ(kayit->cameraLog(QStringLiteral("ELIF")).size(), hedefler.size() + kTur);
        // The service kept none of it: what it keeps for requests is as it was.
        const MessengerService::Stores selde = servis->stores();
        EXPECT_EQ(selde.blocked, once.blocked);
        EXPECT_EQ(selde.offlineHeld, once.offlineHeld);
        // The figures of the service and the clients alone, without the tests' record.
        servis->setObserver(nullptr);
        kayit.reset();
        yiginSelde = yigin();
        yerlesikSelde = yerlesik();
        // Their clients' own copies of what they were sent go with them.
        istemciler.clear();
        ASSERT_TRUE(bekleme::olaylarla([&] {
            for (const QString &y : yazanlar)
                if (servis->loggedIn(y))
                    return false;
            return true;
        }, kHamCap));
    }
    const MessengerService::Stores sonra = servis->stores();
    EXPECT_EQ(sonra.blocked, once.blocked);
    EXPECT_EQ(sonra.offlineHeld, once.offlineHeld);
    const size_t yiginSonra = yigin(), yerlesikSonra = yerlesik();
    std::printf("heap in use (bytes): before %zu, during %zu, after %zu; resident (bytes): before %zu, during %zu, "
                "after %zu\n",
                yiginOnce, yiginSelde, yiginSonra, yerlesikOnce, yerlesikSelde, yerlesikSonra);
    RecordProperty("heap_before", int(yiginOnce / 1024));
    RecordProperty("heap_during", int(yiginSelde / 1024));
    RecordProperty("heap_after", int(yiginSonra / 1024));
    // 21 600 lines of 150 characters were written; what stays of them is none.
    EXPECT_LT(yiginSonra, yiginOnce + 2 * 1024 * 1024);
}
