/*
 * Drives a session by hand, without connecting to a server: the tests put packets into its queue,
 * the Qt event loop runs the pump, and the recording sink shows what came out as game packets or
 * screen events. Handlers registered by name in the dispatcher let a test see which packets reach
 * an entry and in what order. Queued packets move only when the event loop turns, so the tests
 * wait on a condition before they check a delivery. The background tests also hold packets back
 * and replay them, and the last tests check plain session state.
 */
#include "tests/support/TestOturumu.h"
#include "tests/support/RecordingSink.h"

#include "common/GameCatalogue.h"
#include "protocol/ITasimaSahibi.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "protocol/session/PaketDagitici.h"
#include "common/UiTexts.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

#include <set>
#include <stdexcept>

namespace {

constexpr int kDagiticiCap = 10000; // generous cap for waits on conditions

// The code byte stays at position 0 while the stream stands at 1, so a handler's first read gives
// the byte behind the code. The vector needs at least that code byte.
TStreamPtr paket(std::vector<uint8_t> bytes)
{
    auto s = std::make_shared<TMemoryStream>(std::move(bytes));
    s->seek(1);
    return s;
}

struct Oturum
{
    explicit Oturum(TOyunNo oyun = xx101)
    {
        TTestGeriCagirmalari g = alici.Cagirmalar();
        g.UiText = [](int n) { return GetUiText(n); };
        TOturumAyarlari a;
        a.arkaPlanMs = 1;
        // The session's clock reads the saat field, so a test moves time by changing it instead of
        // waiting. The lambda holds this, so an Oturum must stay where it was built.
        a.saat = [this] { return saat; };
        dmb = std::make_unique<TTestOturumu>(nullptr, oyun, xxMac, std::move(g), 10, std::move(a));
    }
    void kuyruga(std::vector<uint8_t> bytes)
    {
        // The code is copied out first because the vector is moved away within the call below,
        // where the order of evaluating arguments is not fixed. An empty vector throws here.
        const uint8_t kod = bytes.at(0);
        dmb->QueueIncomingPacket(kod, paket(std::move(bytes)), 1, QString(), std::this_thread::get_id());
    }
    // Turns the event loop until the queue is empty; false means the cap ran out first.
    bool bosalt() { return QTest::qWaitFor([&] { return dmb->GorevAdet() == 0; }, kDagiticiCap); }

    KaydedenAlici alici;
    int64_t saat = 5'000'000;
    // Declared last and so destroyed first, while the clock value it reads and the sink that
    // supplied its callbacks still exist.
    std::unique_ptr<TDMBaglantiIsleri> dmb;
};

} // namespace

TEST(PaketDagitici, TableHas78EntriesInTheFixedOrder)
{
    const auto &t = DagiticiTablosu();
    ASSERT_EQ(t.size(), 78u);
    EXPECT_STREQ(t[0].ad, "KeepAlive");
    EXPECT_EQ(t[0].sabitKod, 0xbc);
    EXPECT_STREQ(t[1].ad, "AnswerLoginChallenge");
    // Codes that depend on the game are looked up through GirdiKodu; entries with one code for all
    // games are checked by sabitKod.
    EXPECT_EQ(GirdiKodu(t[2], xx101), 0x73);
    EXPECT_EQ(GirdiKodu(t[25], xx101), 0x84);
    EXPECT_EQ(GirdiKodu(t[43], xx101), 0x76);
    EXPECT_EQ(GirdiKodu(t[44], xx101), 0x77);
    // Zero is a real packet code here, not a mark for a missing one.
    EXPECT_EQ(t[45].sabitKod, 0x00);
    EXPECT_STREQ(t[45].ad, "HandleExtendedPacket");
    EXPECT_EQ(GirdiKodu(t[68], xx101), 0x71);
    EXPECT_STREQ(t[77].ad, "HandleCameraWatchStop");
    EXPECT_EQ(t[77].sabitKod, 0x13);
    // No entry hides another in any game of the catalogue.
    for (int g = xxChat; g <= xxVirovIzud; ++g) {
        std::set<uint8_t> kodlar;
        for (const auto &e : t)
            kodlar.insert(GirdiKodu(e, TOyunNo(g)));
        // The set drops duplicates, so two entries sharing a code in some game would leave 77 or
        // fewer.
        EXPECT_EQ(kodlar.size(), 78u) << "game " << g;
    }
}

TEST(PaketDagitici, UnknownCodeReachesTheGameBehindTheCode)
{
    Oturum o;
    o.kuyruga({0x99, 1, 2, 3});
    ASSERT_TRUE(QTest::qWaitFor([&] { return o.alici.oyunPaketleri.size() == 1; }, kDagiticiCap));
    const OyunPaketi &p = o.alici.oyunPaketleri[0];
    EXPECT_TRUE(p.oyunpaketi);
    EXPECT_EQ(p.baslik, 0x99);
    // The game gets the whole packet, code included, with the read position still just behind the
    // code.
    EXPECT_EQ(p.konum, 1u);
    EXPECT_EQ(p.bytes, (std::vector<uint8_t>{0x99, 1, 2, 3}));
}

TEST(PaketDagitici, TheTransportOwnerSideQueuesPacketsAndForwardsEvents)
{
    // What the transport calls on its owner: a packet goes into the session's queue (and from
    // there to the game), a screen event straight to the event sink with all its texts.
    Oturum o;
    ITasimaSahibi &sahip = o.dmb->TasimaSahibi();
    sahip.TasimaPaketiGeldi(0x99, paket({0x99, 4, 5}), 1, QString(), std::this_thread::get_id());
    // Checked before the event loop turns: the packet waits in the queue and is not handled inside
    // the call.
    EXPECT_EQ(o.dmb->GorevAdet(), 1u);
    ASSERT_TRUE(QTest::qWaitFor([&] { return o.alici.oyunPaketleri.size() == 1; }, kDagiticiCap));
    EXPECT_EQ(o.alici.oyunPaketleri[0].baslik, 0x99);
    EXPECT_EQ(o.alici.oyunPaketleri[0].bytes, (std::vector<uint8_t>{0x99, 4, 5}));
    sahip.TasimaEkranOlayi(4, QStringLiteral("1"), QStringLiteral("oda"), QString(), QString(), QString());
    // No wait is needed, as the event has reached the sink by the time the call returns.
    ASSERT_EQ(o.alici.olaylar.size(), 1u);
    EXPECT_EQ(o.alici.olaylar[0], (KayitliOlay{4, {QStringLiteral("1"), QStringLiteral("oda"), QString(), QString(),
                                                  QString()}}));
}

TEST(PaketDagitici, OwnedCodesNeverReachTheGame)
{
    Oturum o;
    // keep-alive, ignored code, server time (no handler yet), an entry without its handler
    for (uint8_t kod : {0xbc, 0x71, 0x73, 0x56, 0x00})
        o.kuyruga({kod, 1, 2});
    o.kuyruga({0x98}); // a game code behind them, as a marker
    ASSERT_TRUE(QTest::qWaitFor([&] { return !o.alici.oyunPaketleri.empty(); }, kDagiticiCap));
    // Packets run in arrival order, so once the marker is here the five before it have been
    // handled, and a count of one shows that none of them got through.
    ASSERT_EQ(o.alici.oyunPaketleri.size(), 1u);
    EXPECT_EQ(o.alici.oyunPaketleri[0].baslik, 0x98);
    EXPECT_TRUE(o.alici.olaylar.empty());
}

TEST(PaketDagitici, InlineEntries)
{
    Oturum o;
    // The test keeps its own pointer to this stream to read its position afterwards: it starts at
    // 1 and one byte read leaves it at 2.
    TStreamPtr atla = paket({0x25, 7, 8, 9});
    o.dmb->QueueIncomingPacket(0x25, atla, 1, QString(), {});
    o.kuyruga({0x3e, 1, 2, 3});
    o.kuyruga({0x77, 5});
    ASSERT_TRUE(o.bosalt());
    EXPECT_EQ(atla->position(), 2u); // exactly one byte read
    ASSERT_EQ(o.alici.olaylar.size(), 2u);
    EXPECT_EQ(o.alici.olaylar[0], olay(16, "Girdiğiniz Nick Hatalı! Böyle bir Nick Bulunamadı"));
    EXPECT_EQ(o.alici.olaylar[1], olay(31));
}

TEST(PaketDagitici, PumpDrainsInOrderAndSurvivesAThrowingHandler)
{
    Oturum o;
    std::vector<int> sira;
    o.dmb->Dagitici().IsleyiciAta("HandleOwnProfile", [&](TDMBaglantiIsleri &, const TStreamPtr &s, bool replay) {
        EXPECT_FALSE(replay);
        sira.push_back(s->readU8());
        // Thrown after the value is recorded, so sira shows that the handler ran and that the
        // packets behind it still came.
        throw std::runtime_error("broken handler");
    });
    o.dmb->Dagitici().IsleyiciAta("HandleNickListEntry", [&](TDMBaglantiIsleri &, const TStreamPtr &s, bool) {
        // The 100 tells the two handlers apart: body byte 2 is recorded as 102.
        sira.push_back(100 + s->readU8());
        s->readI32(); // a truncated packet: the read fails and ends only this packet
    });
    o.kuyruga({0x56, 1});
    o.kuyruga({0x59, 2});
    o.kuyruga({0x56, 3});
    o.kuyruga({0x97});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !o.alici.oyunPaketleri.empty(); }, kDagiticiCap));
    EXPECT_EQ(sira, (std::vector<int>{1, 102, 3}));
    EXPECT_FALSE(o.dmb->GorevUyandirmasiBekliyor());
    // The pump still runs for the next packet.
    o.kuyruga({0x96});
    ASSERT_TRUE(QTest::qWaitFor([&] { return o.alici.oyunPaketleri.size() == 2; }, kDagiticiCap));
}

TEST(PaketDagitici, ChallengeWithoutConnectionRaisesEvent5Only)
{
    Oturum o;
    // 12345\67: no sender runs, so the answer is dropped, but the event still comes.
    o.kuyruga({0x54, 8, '1', '2', '3', '4', '5', '\\', '6', '7'});
    // This and the next three must raise no event: a letter in the first number, no backslash,
    // nothing behind the backslash, and a length of 9 with one byte present.
    o.kuyruga({0x54, 5, '1', '2', 'a', '\\', '3'});
    o.kuyruga({0x54, 3, '1', '2', '3'});
    o.kuyruga({0x54, 2, '1', '\\'});
    o.kuyruga({0x54, 9, '1'}); // truncated
    ASSERT_TRUE(o.bosalt());
    ASSERT_EQ(o.alici.olaylar.size(), 1u);
    EXPECT_EQ(o.alici.olaylar[0], olay(5, "75533"));
}

TEST(OturumArkaPlan, HoldKeepAliveLimitAndReplay)
{
    Oturum o;
    // On by default; it is cleared so that the session holds packets while in the background.
    o.dmb->ArkaPlandaCalismayaDevamEtsin = false;
    std::vector<std::pair<int, bool>> genisletilmis;
    o.dmb->Dagitici().IsleyiciAta("HandleExtendedPacket", [&](TDMBaglantiIsleri &, const TStreamPtr &s, bool replay) {
        genisletilmis.push_back({s->readU8(), replay});
    });
    int canliTut = 0;
    o.dmb->Dagitici().IsleyiciAta("KeepAlive", [&](TDMBaglantiIsleri &, const TStreamPtr &, bool) { ++canliTut; });
    o.dmb->SetArkaPlanda(true, false);
    EXPECT_TRUE(o.dmb->GetArkaPlandaMiKritiksiz());
    o.kuyruga({0x00, 1});
    o.kuyruga({0xbc});
    o.kuyruga({0x00, 2});
    ASSERT_TRUE(o.bosalt());
    // The keep-alive is handled at once even in the background, so only the two 0x00 packets are
    // held.
    EXPECT_EQ(canliTut, 1);
    EXPECT_TRUE(genisletilmis.empty());
    EXPECT_EQ(o.dmb->ArkaPlanAdet(), 2u);

    // Coming back without the timer only starts it; the timer replays in arrival order.
    o.dmb->ArkaPlanTimer->setInterval(60000);
    o.dmb->SetArkaPlanda(false, false);
    EXPECT_TRUE(o.dmb->ArkaPlanTimer->isActive());
    EXPECT_TRUE(genisletilmis.empty());
    // With true as second argument the replay runs inside this call, and the handlers see their
    // replay flag set.
    o.dmb->SetArkaPlanda(false, true);
    EXPECT_EQ(genisletilmis, (std::vector<std::pair<int, bool>>{{1, true}, {2, true}}));
    EXPECT_EQ(o.dmb->ArkaPlanAdet(), 0u);
    EXPECT_FALSE(o.dmb->GetArkaPlandaMiKritiksiz());
    EXPECT_TRUE(o.alici.olaylar.empty());
}

TEST(OturumArkaPlan, The201stHeldPacketDropsTheConnection)
{
    Oturum o;
    o.dmb->ArkaPlandaCalismayaDevamEtsin = false;
    o.dmb->baglantiUcurTimer->setInterval(60000); // observe it armed, not fired
    o.dmb->SetArkaPlanda(true, false);
    // Fills the list exactly to its limit: 200 held packets leave the drop timer idle, and the
    // next one arms it.
    for (int i = 0; i < 200; ++i)
        o.kuyruga({0x98, uint8_t(i)});
    ASSERT_TRUE(o.bosalt());
    EXPECT_EQ(o.dmb->ArkaPlanAdet(), 200u);
    EXPECT_FALSE(o.dmb->baglantiUcurTimer->isActive());
    o.kuyruga({0x98, 200});
    ASSERT_TRUE(o.bosalt());
    EXPECT_EQ(o.dmb->ArkaPlanAdet(), 201u); // still held
    EXPECT_TRUE(o.dmb->baglantiUcurTimer->isActive());
    EXPECT_TRUE(o.alici.oyunPaketleri.empty());
    o.dmb->ArkaPlanListeyiSifirla();
    EXPECT_EQ(o.dmb->ArkaPlanAdet(), 0u);
}

TEST(OturumArkaPlan, DisconnectInTheBackgroundTurnsTheReturnIntoEvent4)
{
    Oturum o;
    o.dmb->ArkaPlandaCalismayaDevamEtsin = false;
    o.dmb->SetArkaPlanda(true, false);
    o.kuyruga({0x98});
    ASSERT_TRUE(o.bosalt());
    // Passing true reports the lost connection to the background state; the return then raises
    // event 4 instead of replaying.
    EXPECT_TRUE(o.dmb->GetArkaPlandaMi(true));
    o.dmb->SetArkaPlanda(false, true);
    ASSERT_EQ(o.alici.olaylar.size(), 1u);
    EXPECT_EQ(o.alici.olaylar[0], olay(4, "0"));
    EXPECT_TRUE(o.alici.oyunPaketleri.empty());
    EXPECT_EQ(o.dmb->ArkaPlanAdet(), 1u); // the held packets stay
}

TEST(OturumArkaPlan, ReplayedHandlerMayComeBackIntoTheBackgroundCalls)
{
    Oturum o;
    o.dmb->ArkaPlandaCalismayaDevamEtsin = false;
    // Starts as true, so false at the end proves both that the handler ran and that the session no
    // longer counts as being in the background during replay.
    bool icerideCevap = true;
    o.dmb->Dagitici().IsleyiciAta("HandleExtendedPacket", [&](TDMBaglantiIsleri &d, const TStreamPtr &, bool) {
        icerideCevap = d.GetArkaPlandaMi(false); // takes the background lock again
    });
    o.dmb->SetArkaPlanda(true, false);
    o.kuyruga({0x00, 1});
    ASSERT_TRUE(o.bosalt());
    o.dmb->SetArkaPlanda(false, true);
    EXPECT_FALSE(icerideCevap);
}

TEST(OturumDurumu, RemoveRightsResumeWindowAndCaptions)
{
    Oturum o;
    struct Durum { uint8_t ben, o; bool sonuc; };
    // Each row is own rank, other's rank, expected answer: rank 1 may remove 0, 2 and 3 but not
    // another 1, rank 2 may remove only 0, and 0 may not remove another 0.
    for (Durum d : {Durum{0, 0, false}, Durum{2, 0, true}, Durum{2, 2, false}, Durum{2, 3, false},
                    Durum{1, 0, true}, Durum{1, 2, true}, Durum{1, 3, true}, Durum{1, 1, false}}) {
        o.dmb->OpNom = d.ben;
        EXPECT_EQ(o.dmb->Atabilirmiyim(d.o), d.sonuc) << int(d.ben) << " " << int(d.o);
    }
    o.dmb->Nickim = "ALI";
    o.dmb->DusupGeriGelmeHatirla(3, 2, true);
    // The window is 80000 clock units with its end excluded: 79999 still allows a resume, 80000
    // does not, and the remembered table 3 and seat 2 are then back at 0.
    o.saat += 79999;
    EXPECT_TRUE(o.dmb->DusupKaldigiYerdenDevamEtmeDurumuVarmi());
    o.saat += 1;
    EXPECT_FALSE(o.dmb->DusupKaldigiYerdenDevamEtmeDurumuVarmi());
    EXPECT_EQ(o.dmb->tutDusupGeriGelmeMasano, 0);
    EXPECT_EQ(o.dmb->tutDusupGeriGelmeYerNo, 0);

    o.dmb->SetServerIsmicaption("S1");
    o.dmb->Odaismicaption = "Oda";
    EXPECT_EQ(o.dmb->GetServerOdaIsmicaption(1), "S1");
    EXPECT_EQ(o.dmb->GetServerOdaIsmicaption(2), "Oda");
    // A selector other than 1 (server) or 2 (room), here 3, gives an empty caption.
    EXPECT_EQ(o.dmb->GetServerOdaIsmicaption(3), "");
    EXPECT_EQ(o.dmb->ImageNom, 1);
    EXPECT_EQ(o.dmb->HemenOynaOda, -1);
    EXPECT_EQ(o.dmb->PAEsKeyBildir2, 0xED);
    EXPECT_EQ(o.dmb->DostBaglanti, 0xE3);
    EXPECT_TRUE(o.dmb->ArkaPlandaCalismayaDevamEtsin);
    o.dmb->EkranisleriYazmasinaIzinver("VELI");
    EXPECT_EQ(o.alici.olaylar.back(), olay(39, "VELI"));
}

TEST(OturumDurumu, GorevleriSifirlaFreesWaitingPackets)
{
    Oturum o;
    // No event loop runs here, so the posted wake waits and the packet stays queued.
    std::weak_ptr<TMemoryStream> w;
    {
        TStreamPtr s = paket({0x98, 1});
        w = s;
        // The pointer is moved in, so the test keeps only the weak one; it expires once the
        // session lets go of the packet.
        o.dmb->QueueIncomingPacket(0x98, std::move(s), 1, QString(), {});
    }
    EXPECT_EQ(o.dmb->GorevAdet(), 1u);
    o.dmb->GorevleriSifirla();
    EXPECT_EQ(o.dmb->GorevAdet(), 0u);
    EXPECT_TRUE(w.expired());
}
