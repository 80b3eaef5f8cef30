// The whole program at an online 101 table with three computer seats (the local service plays
// them), offscreen: the piles' target frames follow the turn seat and the seats' opened marks
// show beside their badges, as on the offline table. The frames: the user's discard area when
// he starts a hand or has drawn, the left discard and the draw pile when the turn comes to him
// after a computer's discard, none while another seat moves. The marks: each seat's opened
// state as the referee keeps it, from the relayed discards and, after the user's line dropped
// and he came back to his seat, from the table's snapshot (packet 7).

#include "tests/support/OnlineOyunOrtami.h"

#include "okey/CekilecekVeAtilanTaslar.h"
#include "okey/OkeyYonetici.h"
#include "okey/table/frOnline.h"
#include "okey_core/table/MasaModeli.h"
#include "room/frTabMesaj.h"
#include "shell/frGriZemin.h"
#include "tools/local_service/GameConnection.h"
#include "tools/local_service/GameServer.h"

#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

class HedefVeIsaretProgramTest : public OnlineOyunTesti
{
protected:
    // The service up with the given options, a table opened through the room's dialog with
    // three members of the room on seats 1 to 3 (the service plays them), the game started by
    // the user; his seat in m_benim.
    void oyunuBaslat(localsvc::ServiceOptions o = {}, bool bilgisayarlarBekler = false)
    {
        servisBaslat(std::move(o));
        sunucuda([&](localsvc::GameServer &g) {
            for (const char *n : {"ALI", "VELI", "AYSE"})
                ASSERT_TRUE(g.crowdArrives(0, QString::fromLatin1(n), 1000));
        });
        ASSERT_NO_FATAL_FAILURE(ac());
        uyeOlarakOdayaGir();
        ASSERT_FALSE(HasFatalFailure());
        dialoglaMasaAc();
        ASSERT_FALSE(HasFatalFailure());
        masaAcildi();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_NO_FATAL_FAILURE(uyelerOturur(m_masa, {"ALI", "VELI", "AYSE"}));
        ASSERT_TRUE(QTest::qWaitFor([&] { return yuzey()->NickEkranYerNoVer("AYSE") != TOyunMasasiYuzey::kYerYok; }, kCap));
        m_benim = altYapi()->BenimYerNoyuVer();
        if (bilgisayarlarBekler)
            sunucuda([](localsvc::GameServer &g) { g.holdComputers(true); });
        baslatDokun();
    }

    // The referee's turn seat and each seat's opened state.
    uint8_t hakemSirasi()
    {
        uint8_t s = 7;
        sunucuda([&](localsvc::GameServer &g) {
            if (const localsvc::MasaOyunu *o = g.tableGame(0, m_masa))
                s = o->hakem().sirakimde();
        });
        return s;
    }
    std::array<uint8_t, 4> hakemActi()
    {
        std::array<uint8_t, 4> a{};
        sunucuda([&](localsvc::GameServer &g) {
            if (const localsvc::MasaOyunu *o = g.tableGame(0, m_masa))
                for (uint8_t s = 0; s < 4; ++s)
                    a[s] = o->hakem().acti(s);
        });
        return a;
    }
    bool hakemOyunBitti()
    {
        bool b = false;
        sunucuda([&](localsvc::GameServer &g) {
            const localsvc::MasaOyunu *o = g.tableGame(0, m_masa);
            b = !o || o->hakem().oyunBitti();
        });
        return b;
    }

    // The user's table at rest with the turn where the referee has it and the rack the referee
    // holds for him (so no hand's end or deal is still on its way).
    bool durgun()
    {
        if (!kuyrukBos() || !altYapi()->GetOyunBasladi() || !online())
            return false;
        uint8_t sira = 7;
        std::vector<TRakamRenk> raf;
        sunucuda([&](localsvc::GameServer &g) {
            if (const localsvc::MasaOyunu *o = g.tableGame(0, m_masa)) {
                sira = o->hakem().sirakimde();
                raf = sirala(o->hakem().raf(m_benim));
            }
        });
        return altYapi()->GetSiraKimde() == sira && sirala(degerler(online()->masa().raf(0).TumTaslariVer(false))) == raf;
    }

    // The piles' frames that show: 1 the left discard, 2 the draw pile, 3 the own discard area.
    std::vector<int> hedefler() const
    {
        std::vector<int> r;
        for (int i = 1; i <= 3; ++i)
            if (online()->Yer()->hedefGorunur(i))
                r.push_back(i);
        return r;
    }

    // Every seat's mark on the user's table is the referee's opened state, at the seat's screen
    // position; it shows unless the side buttons (the user's own turn) cover the side badges.
    void isaretlerHakeminki(const char *ne)
    {
        SCOPED_TRACE(ne);
        const std::array<uint8_t, 4> acti = hakemActi();
        TfrOnline *fr = online();
        const bool yanButonlar = fr->yanButonlarGorunur();
        for (uint8_t s = 0; s < 4; ++s) {
            const uint8_t e = altYapi()->GercekYeriEkranaCevir(s);
            EXPECT_EQ(fr->ortakModel().getSeriActiCiftActi(s), acti[s]) << "seat " << int(s);
            EXPECT_EQ(fr->SeriCiftDeger(e), acti[s]) << "seat " << int(s);
            const bool yanda = e == 2 || e == 3;
            EXPECT_EQ(fr->isaretGorunur(e), acti[s] != 0 && !(yanda && yanButonlar)) << "seat " << int(s);
            if (acti[s] != 0) {
                const QRect r = fr->isaretRect(e);
                EXPECT_NEAR(r.width(), (acti[s] == 1 ? 32.0 : 21.33) * altYapi()->XCarpanVer(), 1.0) << "seat " << int(s);
                EXPECT_TRUE(fr->rect().contains(r)) << "seat " << int(s);
            }
        }
    }
};

// The frames at the deal, after each computer's discard that gives the user the turn, after his
// own draw and after his own discard, through the first two hands; while the computer seats move
// no frame shows at any time the test looks.
TEST_F(HedefVeIsaretProgramTest, ThePilesTargetFramesFollowTheTurnSeat)
{
    localsvc::ServiceOptions o;
    o.computerMoveMs = 10;
    oyunuBaslat(std::move(o), true);
    ASSERT_FALSE(HasFatalFailure());
    const uint8_t benim = m_benim;

    // The deal, with the computer seats held before their turns.
    ASSERT_TRUE(QTest::qWaitFor([&] { return durgun(); }, kCap));
    const bool basladim = altYapi()->GetSiraKimde() == benim;
    EXPECT_EQ(hedefler(), basladim ? std::vector<int>{3} : std::vector<int>{}) << "at the deal";
    ekran(basladim ? "online_frames_deal_own_start.png" : "online_frames_deal_computer_starts.png");
    sunucuda([](localsvc::GameServer &g) { g.holdComputers(false); });

    int baslangic = 0;   // hands the user started, seen as they were dealt
    int donus = 0;       // turns that came to him after a computer's discard
    int baskaSirada = 0; // looks at the table while another seat had the turn
    int yanlis = 0;      // of those, the ones with a frame lit
    bool ekranAlindi = false;
    for (int n = 0; n < 400 && (baslangic == 0 || donus < 3); ++n) {
        bool bitti = false;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            const uint8_t sira = altYapi()->GetSiraKimde();
            if (altYapi()->GetOyunBasladi() && sira < 4 && sira != benim) {
                ++baskaSirada;
                yanlis += hedefler().empty() ? 0 : 1;
            }
            if (kuyrukBos() && hakemOyunBitti()) {
                bitti = true;
                return true;
            }
            return durgun() && altYapi()->GetSiraKimde() == benim;
        }, 60000)) << "after " << n << " turns";
        if (bitti)
            break;
        TfrOnline *fr = online();
        const int el = fr->ortakModel().kacinciEl();
        if (fr->masa().raf(0).TasSayisiVer() == 22) {
            // He starts this hand: from the deal on his discard area is framed.
            EXPECT_EQ(hedefler(), std::vector<int>{3}) << "the deal of hand " << el;
            ++baslangic;
        } else {
            EXPECT_EQ(hedefler(), (std::vector<int>{1, 2})) << "his turn after a computer's discard, hand " << el;
            ++donus;
            if (!ekranAlindi) {
                ekran("online_frames_own_turn.png");
                ekranAlindi = true;
            }
            gerekirseCek();
            ASSERT_FALSE(HasFatalFailure());
            EXPECT_EQ(hedefler(), std::vector<int>{3}) << "after his draw, hand " << el;
        }
        // His discard passes the turn: no frame is left lit.
        if (n == 0)
            sunucuda([](localsvc::GameServer &g) { g.holdComputers(true); });
        hamleOyna();
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_NE(altYapi()->GetSiraKimde(), benim);
        EXPECT_EQ(hedefler(), std::vector<int>{}) << "after his discard, hand " << el;
        if (n == 0) {
            // A computer seat holds the turn, the table at rest: still no frame.
            ASSERT_TRUE(QTest::qWaitFor([&] { return durgun() && altYapi()->GetSiraKimde() != benim; }, kCap));
            EXPECT_EQ(hedefler(), std::vector<int>{}) << "a computer's turn";
            ekran("online_frames_computer_turn.png");
            sunucuda([](localsvc::GameServer &g) { g.holdComputers(false); });
        }
    }
    EXPECT_EQ(yanlis, 0) << "a frame lit while another seat had the turn";
    EXPECT_GE(donus, 3);
    EXPECT_GE(baslangic, 1) << "the user started no hand in the game";
    EXPECT_GT(baskaSirada, 0);
    ayril();
}

// A computer seat opens: its mark shows beside its badge, with the referee's state (runs or
// pairs), on the user's table. Then his line drops and he comes back to his seat: the table's
// snapshot (packet 7) shows every seat's mark again on the new table frame, and the frames point
// at the turn seat (a computer's: none); at his next turn the draw targets are framed.
TEST_F(HedefVeIsaretProgramTest, AComputerSeatsOpeningShowsItsMarkAlsoAfterTheSnapshot)
{
    localsvc::ServiceOptions o;
    o.computerMoveMs = 10;
    oyunuBaslat(std::move(o));
    ASSERT_FALSE(HasFatalFailure());
    const uint8_t benim = m_benim;

    // The user plays his turns; after each the computer seats are held on their first turn so
    // that the table is still (and the side badges uncovered) while it is compared.
    auto biriActi = [&] {
        const std::array<uint8_t, 4> a = hakemActi();
        for (uint8_t s = 0; s < 4; ++s)
            if (s != benim && a[s] != 0)
                return true;
        return false;
    };
    bool acildi = false;
    for (int n = 0; n < 300 && !acildi; ++n) {
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return (durgun() && altYapi()->GetSiraKimde() == benim) || hakemOyunBitti();
        }, 60000)) << "after " << n << " turns";
        ASSERT_FALSE(hakemOyunBitti()) << "no computer seat opened in the whole game";
        isaretlerHakeminki("the user's turn");
        sunucuda([](localsvc::GameServer &g) { g.holdComputers(true); });
        hamleOyna();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(QTest::qWaitFor([&] { return durgun(); }, kCap));
        isaretlerHakeminki("after his discard");
        acildi = biriActi();
        if (!acildi)
            sunucuda([](localsvc::GameServer &g) { g.holdComputers(false); });
    }
    ASSERT_TRUE(acildi);
    ASSERT_FALSE(HasFatalFailure());
    ekran("online_marks_computer_opened.png");

    // The line drops; "Tekrar Bağlan" takes him back to his seat, and the snapshot restores the
    // marks on a new table frame.
    const std::array<uint8_t, 4> acti = hakemActi();
    baglantisiKoparir(QStringLiteral("DENEME"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QTest::qWaitFor([&] { return tekrarBaglanSunuluyor(); }, kCap));
    EXPECT_EQ(form->frOnline(), nullptr);
    tekrarBaglanipMasayaDon();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QTest::qWaitFor([&] { return durgun(); }, kCap));
    EXPECT_EQ(hakemActi(), acti);
    isaretlerHakeminki("after the snapshot");
    const std::vector<int> beklenen = altYapi()->GetSiraKimde() != benim ? std::vector<int>{}
                                      : online()->masa().raf(0).TasSayisiVer() == 22 ? std::vector<int>{3}
                                                                                     : std::vector<int>{1, 2};
    EXPECT_EQ(hedefler(), beklenen) << "the turn seat's frames after the snapshot";
    ekran("online_marks_after_snapshot.png");

    // The computer seats play on: at his turn the draw targets are framed and the marks still
    // hold the referee's states.
    sunucuda([](localsvc::GameServer &g) { g.holdComputers(false); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return (durgun() && altYapi()->GetSiraKimde() == benim) || hakemOyunBitti(); },
                                60000));
    if (!hakemOyunBitti()) {
        isaretlerHakeminki("his turn after the snapshot");
        if (online()->masa().raf(0).TasSayisiVer() != 22) {
            EXPECT_EQ(hedefler(), (std::vector<int>{1, 2}));
        }
    }
    ayril();
}

} // namespace
