// One user alone plays online against the local service's computer players, offscreen, the
// whole program from the start screen: the real main form with the program's own table frames.
// - A member: "Online Oyna", the registered login, the room, "Masa Aç"; the invitation list
//   offers the scripted people of the room and one of them comes and stays; the computer
//   players take the other seats after the wait; the user starts from the warning band and plays
//   every one of his turns to the final score table; the alert of his points shows once he
//   closes it.
// - A guest (who may not open a table): the guest login on the second server, the room, the
//   table the room keeps open with three computer players; he taps its free seat, the service
//   deals, and he plays to the final score table.
// - Quick play: a guest at the room list taps "Hemen Oyna"; the service names a room and a table
//   there, the program enters the room and seats him at the best table, and the service deals.
// - A player who leaves mid-hand: AYSE's own client leaves at her turn; the game waits, a
//   computer player takes her seat after the wait and the member plays on to the final scores.
// At every one of his turns the table he sees is the referee's.

#include "tests/support/OnlineOyunOrtami.h"
#include "tests/support/SureTutucu.h"
#include "tests/support/TutanZamanlayici.h"

#include "common/AsciiText.h"
#include "common/GameCatalogue.h"
#include "common/UiTexts.h"
#include "okey/AcmaAlani.h"
#include "okey/CekilecekVeAtilanTaslar.h"
#include "okey/Tas.h"
#include "okey/table/frPuanTablosu.h"
#include "okey_core/OkeyTexts.h"
#include "shell/OnlineMasaYuzeyi.h"
#include "tables/frDavetEtListe.h"
#include "ui/base/Clock.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTest>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

class TekBasinaOnline : public OnlineOyunTesti
{
protected:
    // The service as the program's own start script runs it, with short waits: the computer
    // players come after the fill wait, each room keeps one table for people, the deal at such
    // a table follows at once, the next game only long after the test.
    // A computer players' wait no test outlasts: the test ends it itself (fillNow) once the
    // people it waits for have come, whatever the machine's speed.
    static constexpr int kElleDoldur = 3600000;

    // The computer players take a person's table now.
    void bilgisayarlarOtursun()
    {
        sunucuda([&](localsvc::GameServer &g) { ASSERT_TRUE(g.fillNow(0, uint8_t(m_masa))); });
    }

    static localsvc::ServiceOptions secenekler(int doldurMs)
    {
        localsvc::ServiceOptions o;
        o.computerFillMs = doldurMs;
        o.keptTables = 1;
        o.computerStartMs = 50;
        o.nextGameMs = 600000;
        o.computerMoveMs = 10;
        return o;
    }

    // The referee's table, read on the service's thread.
    struct Hakem
    {
        bool var = false, bitti = false;
        uint8_t sira = 0;
        int el = 0;
        std::vector<TRakamRenk> raf;
        std::array<std::vector<TRakamRenk>, 4> atilan;
        std::array<int32_t, 4> toplam{};
    };
    Hakem hakem(int sunucu, uint8_t benim)
    {
        Hakem h;
        sunucuda(sunucu, [&](localsvc::GameServer &g) {
            const localsvc::MasaOyunu *o = g.tableGame(0, m_masa);
            if (!o)
                return;
            const hakem::OkeyHakem &k = o->hakem();
            h.var = true;
            h.bitti = k.oyunBitti();
            h.sira = k.sirakimde();
            h.el = k.kacinciEl();
            h.raf = sirala(k.raf(benim));
            for (uint8_t s = 0; s < 4; ++s)
                h.atilan[s] = k.atilanlar(s);
            h.toplam = k.toplamlar();
        });
        return h;
    }
    QStringList koltuklar(int sunucu)
    {
        QStringList l;
        sunucuda(sunucu, [&](localsvc::GameServer &g) { l = g.tableSeats(0, m_masa); });
        return l;
    }
    bool bilgisayar(int sunucu, const QString &nick)
    {
        bool b = false;
        sunucuda(sunucu, [&](localsvc::GameServer &g) { b = g.isComputer(nick); });
        return b;
    }

    // Plays every turn of the user until the game is over; at each the user's rack, the discard
    // piles and the hand are the referee's. Then the final score table: the referee's totals
    // (and, asked, the score table opened once more from the table's score picture).
    void sonunaKadarOyna(int sunucu, bool puanResmineDokun = true)
    {
        const uint8_t benim = altYapi()->BenimYerNoyuVer();
        int hamlem = 0;
        for (;;) {
            bool bitti = false;
            Hakem h;
            ASSERT_TRUE(QTest::qWaitFor([&] {
                if (!kuyrukBos())
                    return false;
                h = hakem(sunucu, benim);
                if (!h.var)
                    return false;
                if (!altYapi()->GetOyunBasladi()) {
                    bitti = h.bitti;
                    return bitti;
                }
                return altYapi()->GetSiraKimde() == benim && h.sira == benim;
            }, 60000)) << "after " << hamlem << " moves";
            if (bitti)
                break;
            TfrOnline *fr = online();
            EXPECT_EQ(sirala(degerler(fr->masa().raf(0).TumTaslariVer(false))), h.raf);
            const CekilecekVeAtilanTaslarModel &p = fr->masa().piles();
            for (uint8_t s = 0; s < 4; ++s)
                EXPECT_EQ(degerler(p.atilanlar(p.ekranYeri(s))), h.atilan[s]) << "seat " << int(s);
            EXPECT_EQ(fr->ortakModel().kacinciEl(), h.el);
            hamleOyna();
            ASSERT_FALSE(HasFatalFailure());
            ASSERT_LT(++hamlem, 400);
        }
        const Hakem h = hakem(sunucu, benim);
        ASSERT_TRUE(h.var);
        EXPECT_TRUE(h.bitti);
        EXPECT_EQ(h.el, 3);
        EXPECT_GE(hamlem, 3 * 5);
        TfrOnline *fr = online();
        for (uint8_t s = 0; s < 4; ++s)
            EXPECT_EQ(fr->ortakModel().PuanToplamVer(s), h.toplam[s]) << int(s);
        EXPECT_EQ(fr->elYazisi(), QStringLiteral("3. El / 3"));
        if (!puanResmineDokun)
            return;
        TfrPuanTablosu *son = fr->ScoreImageClick();
        ASSERT_TRUE(son);
        EXPECT_GE(son->satirSayisi(), 4); // a row a hand and the totals
    }

    // The guest enters the first room of the second server and taps the free seat of the room's
    // kept table (three computer players, the fourth seat free; a picture of the room first
    // when named): he sits as a player, the table's timed steps without their pauses.
    void misafirTutulanMasayaOturur(const char *odaResmi)
    {
        misafirOdaListesine();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_NO_FATAL_FAILURE(satiraDokun(0));
        ASSERT_TRUE(QTest::qWaitFor([&] { return oda() && oda()->isVisible() && masalar(); }, kCap));
        QList<uint8_t> tutulan;
        sunucuda(1, [&](localsvc::GameServer &g) { tutulan = g.keptTables(0); });
        ASSERT_EQ(tutulan.size(), 1);
        m_masa = tutulan.front();
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return masalar()->Masa(m_masa) && masalar()->Masa(m_masa)->KisiSayisiVer() == 3;
        }, kCap));
        EXPECT_EQ(masalar()->Masa(m_masa)->BosYerNoVer(), 3);
        if (odaResmi)
            ekran(odaResmi);
        ASSERT_NO_FATAL_FAILURE(koltugaDokun(m_masa, 3));
        ASSERT_TRUE(QTest::qWaitFor([&] { return yuzey() && online() && dmb()->OyuncuMuyum == 1; }, kCap));
        online()->setAdimSuresiYuzde(0);
    }

    // The final score table closed by its "Tamam" button, as the player closes it.
    static void puanTablosunuKapat(TfrPuanTablosu *son)
    {
        QPushButton *tamam = nullptr;
        for (QPushButton *b : son->findChildren<QPushButton *>())
            if (b->text() == GetUiText(10))
                tamam = b;
        ASSERT_TRUE(tamam);
        QTest::mouseClick(tamam, Qt::LeftButton);
    }

    // "Online Oyna", the guest's face, the second server (a guest may not take the first one):
    // the room list.
    void misafirOdaListesine()
    {
        TMyButtonRect *b = giris()->SutunButonu(1);
        ASSERT_EQ(b->GetMyText(), QStringLiteral("Online Oyna"));
        ASSERT_NO_FATAL_FAILURE(dokun(b->mapTo(form.data(), b->rect().center())));
        ASSERT_TRUE(QTest::qWaitFor([&] { return cevrimiciYuz(); }, kCap));
        ASSERT_NO_FATAL_FAILURE(dokun(giris()->isag()->mapTo(form.data(), giris()->Kutu(5).center())));
        ASSERT_TRUE(QTest::qWaitFor([&] { return sunucuListesi() && satirlar().size() == 2; }, kCap));
        ASSERT_NO_FATAL_FAILURE(satiraDokun(1));
        ASSERT_TRUE(QTest::qWaitFor([&] { return odaListesi(); }, kCap));
        EXPECT_TRUE(IsGuestNick(dmb()->Nickim)) << dmb()->Nickim.toStdString();
    }

};

TEST_F(TekBasinaOnline, AMemberOpensATableTheComputerPlayersFillAndPlaysAWholeGame)
{
    servisBaslat(secenekler(kElleDoldur));
    ASSERT_NO_FATAL_FAILURE(ac());
    // "Online Oyna", the member's login, the first room.
    uyeOlarakOdayaGir();
    ASSERT_FALSE(HasFatalFailure());
    // The room's kept table is listed with its three computer players.
    ASSERT_TRUE(QTest::qWaitFor([&] { return masalar()->Masa(1) && masalar()->Masa(1)->KisiSayisiVer() == 3; }, kCap));
    // "Masa Aç" with the dialog's options.
    dialoglaMasaAc();
    ASSERT_FALSE(HasFatalFailure());
    masaAcildi();
    ASSERT_FALSE(HasFatalFailure());

    // The invitation list offers the room's free people: the scripted users present (not the
    // computer players at their table). One who accepts comes and sits.
    QStringList serbest;
    sunucuda([&](localsvc::GameServer &g) {
        for (const QString &n : g.script().nicks())
            if (g.script().roomOf(n) == 0)
                serbest << n;
    });
    ASSERT_FALSE(serbest.isEmpty()) << "the seed puts scripted people in the first room";
    yuzey()->HandleSurfaceButtonClick(7);
    TfrDavetEtListe *d = katmandaBekle<TfrDavetEtListe>(1);
    ASSERT_TRUE(d) << katmanMetni(1).toStdString();
    EXPECT_NE(katmanMetni(1), GetUiText(497));
    EXPECT_EQ(d->satirAdet(), serbest.size());
    QString gelen;
    sunucuda([&](localsvc::GameServer &g) {
        for (const QString &n : serbest)
            if (g.script().user(n)->points % 2 == 0)
                gelen = n;
    });
    if (!gelen.isEmpty()) {
        davetGonder(*d, gelen.toLatin1().constData());
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(QTest::qWaitFor([&] { return yuzey()->NickEkranYerNoVer(gelen) != TOyunMasasiYuzey::kYerYok; }, kCap));
    }
    kabuk()->MyDialog()->frYokEtHepsi();

    // The computer players take the free seats after the wait; the band offers the start.
    ASSERT_NO_FATAL_FAILURE(bilgisayarlarOtursun());
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const QStringList k = koltuklar(0);
        return k.size() == 4 && !k.contains(QString()) && yuzey()->uyarilar()->BantGosterimde() &&
               yuzey()->uyariBandiButonTur() == 1;
    }, kCap));
    const QStringList k = koltuklar(0);
    int bilgisayarlar = 0;
    for (const QString &n : k) {
        bilgisayarlar += bilgisayar(0, n) ? 1 : 0;
        EXPECT_NE(yuzey()->NickEkranYerNoVer(n), TOyunMasasiYuzey::kYerYok) << n.toStdString();
    }
    EXPECT_EQ(bilgisayarlar, gelen.isEmpty() ? 3 : 2);
    ekran("alone_member_table_filled.png");
    baslatDokun();
    ASSERT_FALSE(HasFatalFailure());

    const uint32_t oynanan = dmb()->OynananSayim;
    sonunaKadarOyna(0, false);
    ASSERT_FALSE(HasFatalFailure());
    // The final score table covers the table: the alert of the points won or lost does not lie
    // unseen under it; once the player closes the table it shows, over the table, with the new
    // points.
    TfrPuanTablosu *son = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return (son = online()->sonPuanTablosu()) != nullptr && dmb()->OynananSayim == oynanan + 1;
    }, kCap));
    EXPECT_FALSE(yuzey()->uyarilar()->BalonGosterimde()) << yuzey()->uyarilar()->BalonYazisi().toStdString();
    ekran("alone_member_final_scores_alert_waits.png");
    puanTablosunuKapat(son);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QTest::qWaitFor([&] { return online()->sonPuanTablosu() == nullptr; }, kCap));
    ASSERT_TRUE(QTest::qWaitFor([&] { return yuzey()->uyarilar()->BalonGosterimde(); }, kCap));
    const QString uyari = yuzey()->uyarilar()->BalonYazisi();
    const QString yeni = QStringLiteral("  ") + GetUiText(465) + QStringLiteral(": ") + QString::number(dmb()->Puanim);
    EXPECT_TRUE(uyari.endsWith(yeni) && (uyari.contains(QLatin1Char(' ') + GetUiText(463) + yeni) ||
                                         uyari.contains(QLatin1Char(' ') + GetUiText(464) + yeni)))
        << uyari.toStdString();
    // Seen: nothing lies over it, so the window's picture there changes without it.
    QWidget *balon = form->findChild<QWidget *>(QStringLiteral("LyBalonUyari"));
    ASSERT_TRUE(balon && balon->isVisible());
    const QRect yer(balon->mapTo(form.data(), QPoint(0, 0)), balon->size());
    const QImage balonlu = form->grab(yer).toImage();
    balon->hide();
    const QImage balonsuz = form->grab(yer).toImage();
    balon->show();
    EXPECT_NE(balonlu, balonsuz);
    ekran("alone_member_score_alert.png");
    TfrPuanTablosu *yeniden = online()->ScoreImageClick();
    ASSERT_TRUE(yeniden);
    EXPECT_GE(yeniden->satirSayisi(), 4); // a row a hand and the totals
    // The scripted guest stayed for the whole game.
    if (!gelen.isEmpty()) {
        EXPECT_TRUE(koltuklar(0).contains(gelen));
        EXPECT_TRUE(odadakiler(0, 0).contains(gelen));
    }
    ekran("alone_member_final_scores.png");
    ayril();
}

TEST_F(TekBasinaOnline, AGuestSitsAtTheRoomsTableWithComputerPlayersAndPlaysAWholeGame)
{
    servisBaslat(secenekler(3000));
    ASSERT_NO_FATAL_FAILURE(ac());
    misafirTutulanMasayaOturur("alone_guest_room.png");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(altYapi()->BenimYerNoyuVer(), 3);
    for (const QString &n : koltuklar(1))
        EXPECT_TRUE(n == dmb()->Nickim || bilgisayar(1, n)) << n.toStdString();
    // The service deals without anybody's start.
    ASSERT_TRUE(QTest::qWaitFor([&] { return online()->masa().raf(0).TasSayisiVer() > 0; }, kCap));
    ekran("alone_guest_table.png");

    sonunaKadarOyna(1);
    ASSERT_FALSE(HasFatalFailure());
    ekran("alone_guest_final_scores.png");
    ayril();
}

// A game played to its end at the room's kept table, whose next game does not come: once the
// final score table is closed the table resets by itself (8 s after the game's end, taken short
// here), and the last game's tiles go with it: nothing is left on the piles, the rack or the
// opening area, and no tile is seen on the table.
TEST_F(TekBasinaOnline, TheTableResetAfterTheFinalScoreTableLeavesNoTileOfTheLastGame)
{
    servisBaslat(secenekler(3000));
    ASSERT_NO_FATAL_FAILURE(ac());
    misafirTutulanMasayaOturur(nullptr);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QTest::qWaitFor([&] { return online()->masa().raf(0).TasSayisiVer() > 0; }, kCap));
    auto gorulenTaslar = [&] {
        int n = 0;
        for (QWidget *w : online()->findChildren<QWidget *>())
            if (auto *t = dynamic_cast<TTas *>(w); t && t->isVisible())
                ++n;
        return n;
    };

    sonunaKadarOyna(1, false);
    ASSERT_FALSE(HasFatalFailure());
    TfrPuanTablosu *son = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (son = online()->sonPuanTablosu()) != nullptr; }, kCap));
    // The reset's wait runs from the game's end: it is over at once.
    online()->oyunBittiSifirlaTimer().setInterval(1);
    EXPECT_GT(gorulenTaslar(), 0);
    puanTablosunuKapat(son);
    ASSERT_FALSE(HasFatalFailure());

    // The reset: the scores back to zero, the first hand's label, no game running.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        if (online()->sonPuanTablosu() || !kuyrukBos() || online()->oyunBittiSifirlaTimer().isActive())
            return false;
        for (uint8_t s = 0; s < 4; ++s)
            if (online()->ortakModel().PuanToplamVer(s) != 0)
                return false;
        return online()->ortakModel().kacinciEl() == 1;
    }, kCap));
    EXPECT_FALSE(altYapi()->GetOyunBasladi());
    QCoreApplication::processEvents();
    const CekilecekVeAtilanTaslarModel &p = online()->masa().piles();
    for (int k = 0; k < 4; ++k)
        EXPECT_TRUE(p.atilanlar(k).empty()) << "discards " << k;
    EXPECT_TRUE(p.cekilecekler().empty());
    EXPECT_EQ(online()->masa().raf(0).TasSayisiVer(), 0);
    EXPECT_TRUE(online()->masa().alan().tumTaslar().empty());
    EXPECT_EQ(gorulenTaslar(), 0);
    // Nothing else of the last game either: no target frame round a pile, no opening total.
    for (int i = 1; i <= 3; ++i)
        EXPECT_FALSE(online()->Yer()->hedefGorunur(i)) << "target frame " << i;
    EXPECT_FALSE(online()->AcmaAlani()->kacActiGorunur()) << online()->AcmaAlani()->kacActiMetni().toStdString();
    ekran("online_table_reset_after_game.png");
    ayril();
}

// Off until the program enters the room the quick-play answer names (the table events' code
// 73); the service's side is in the local service's tests.
TEST_F(TekBasinaOnline, QuickPlayFromTheRoomListSeatsTheGuestAtATableAndTheGameStarts)
{
    servisBaslat(secenekler(3000));
    ASSERT_NO_FATAL_FAILURE(ac());
    misafirOdaListesine();
    ASSERT_FALSE(HasFatalFailure());
    // Every room keeps a table; the first room's is the one named.
    QList<uint8_t> tutulan;
    sunucuda(1, [&](localsvc::GameServer &g) { tutulan = g.keptTables(0); });
    ASSERT_EQ(tutulan.size(), 1);
    m_masa = tutulan.front();
    ASSERT_TRUE(griZemin()->LyHemenOyna && griZemin()->MyBHemenOyna);
    ASSERT_TRUE(QTest::qWaitFor([&] { return griZemin()->LyHemenOyna->isVisible(); }, kCap));
    griZemin()->MyBHemenOyna->activate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dmb()->HemenOynaOda == -1 && oda() && oda()->isVisible(); }, kCap));
    ASSERT_TRUE(QTest::qWaitFor([&] { return yuzey() && online() && dmb()->OyuncuMuyum == 1; }, kCap))
        << katmanMetni(1).toStdString();
    EXPECT_EQ(dmb()->BenimMasaNo, m_masa);
    ASSERT_TRUE(QTest::qWaitFor([&] { return online()->masa().raf(0).TasSayisiVer() > 0; }, kCap));
    ekran("alone_quick_play_table.png");
    ayril();
}

TEST_F(TekBasinaOnline, APlayerWhoLeavesMidHandIsReplacedByAComputerPlayerAndTheGameGoesOn)
{
    servisBaslat(secenekler(kElleDoldur)); // AYSE sits before the computer players come
    ASSERT_NO_FATAL_FAILURE(ac());
    uyeOlarakOdayaGir();
    ASSERT_FALSE(HasFatalFailure());
    ikinciIstemci();
    ASSERT_FALSE(HasFatalFailure());
    dialoglaMasaAc();
    ASSERT_FALSE(HasFatalFailure());
    masaAcildi();
    ASSERT_FALSE(HasFatalFailure());
    ikinciOturur();
    ASSERT_FALSE(HasFatalFailure());
    // The computer players take seats 1 and 2; the owner starts.
    ASSERT_NO_FATAL_FAILURE(bilgisayarlarOtursun());
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const QStringList k = koltuklar(0);
        return k.size() == 4 && !k.contains(QString()) && yuzey()->uyarilar()->BantGosterimde() &&
               yuzey()->uyariBandiButonTur() == 1;
    }, kCap));
    baslatDokun();
    ASSERT_FALSE(HasFatalFailure());
    const uint8_t benim = altYapi()->BenimYerNoyuVer();

    // The member plays his turns until the turn is AYSE's; she leaves then.
    for (int i = 0; i < 20; ++i) {
        Hakem h;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            h = hakem(0, benim);
            return h.var && (h.sira == 3 || (h.sira == benim && kuyrukBos() && altYapi()->GetSiraKimde() == benim));
        }, kCap));
        if (h.sira == 3)
            break;
        hamleOyna();
        ASSERT_FALSE(HasFatalFailure());
    }
    ASSERT_EQ(hakem(0, benim).sira, 3);
    ikincide([&] { ayril(); });
    ASSERT_FALSE(HasFatalFailure());
    // The game waits for her seat, then a computer player takes it and plays on.
    ASSERT_TRUE(QTest::qWaitFor([&] { return koltuklar(0).value(3).isEmpty(); }, kCap));
    const Hakem bekleyen = hakem(0, benim);
    EXPECT_TRUE(bekleyen.var && !bekleyen.bitti);
    ASSERT_NO_FATAL_FAILURE(bilgisayarlarOtursun());
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const QString n = koltuklar(0).value(3);
        return !n.isEmpty() && bilgisayar(0, n) && yuzey()->NickEkranYerNoVer(n) != TOyunMasasiYuzey::kYerYok;
    }, kCap));
    ASSERT_TRUE(QTest::qWaitFor([&] { return hakem(0, benim).sira != 3; }, kCap));
    ekran("alone_seat_taken_over.png");

    sonunaKadarOyna(0);
    ASSERT_FALSE(HasFatalFailure());
    ayril();
}

} // namespace

namespace {

// The same with the table surface's timers on the test's clock, which stands still until the test
// moves it: a balloon stays on show until the test lets its time go by. The service's wait before
// a kept table's next game is held too, until the test ends it (its other timers run).
class TekBasinaOnlineSaatli : public TekBasinaOnline
{
protected:
    static constexpr int kSonrakiOyunMs = 2000;
    localsvc::ServiceOptions secenekler()
    {
        localsvc::ServiceOptions o = TekBasinaOnline::secenekler(3000);
        o.nextGameMs = kSonrakiOyunMs;
        o.scheduler = &m_servisSaati;
        return o;
    }
    TOkeyCerceveFabrikalari cerceveler() const override
    {
        TOkeyCerceveFabrikalari c = TekBasinaOnline::cerceveler();
        c.masaYuzeyi = [this](QObject *o, QWidget *z, const TMasaRec &m, uint8_t n, uint8_t b, uint8_t s, float k) {
            return OnlineMasaYuzeyiSaatleOlustur(&m_saat, o, z, m, n, b, s, k);
        };
        return c;
    }
    mutable ui::FakeClock m_saat;
    TTutanZamanlayici m_servisSaati{[](int ms, QObject *sahip) {
        return ms == kSonrakiOyunMs && dynamic_cast<localsvc::GameServer *>(sahip) != nullptr;
    }};
};

// The ends of the hands and of the game at the room's kept table, whose next game the service
// starts by itself 2 s after a game's end. When a hand ends, the ended hand stays on the table
// for 1200 ms before the next deal: its discards on the piles, the hand's scores in the grid and
// on the badges (the referee's) and the balloon "Yeni el dağıtılıyor", while the deal that came
// with the hand's end waits in the queue; then the deal follows. When the game ends, the final
// score table comes up by itself with the referee's scores and the winner, and the next game
// waits behind it (its deal would put the scores back to zero): the table, the grid and the
// badges keep the final scores until the player closes it; then the next game is dealt.
// The times stand still while the test reads them: the ended hand's time ends when the test has
// read the hand (held at the table's timer), the balloon's when the test moves the table's clock,
// the service's wait before the next game when the test has read the finished one; so each is
// read as it is however long the machine takes before the test looks.
TEST_F(TekBasinaOnlineSaatli, EachHandsResultAndTheFinalScoreTableStayReadableBeforeTheNextDeal)
{
    servisBaslat(secenekler());
    ASSERT_NO_FATAL_FAILURE(ac());
    misafirTutulanMasayaOturur(nullptr);
    ASSERT_FALSE(HasFatalFailure());
    const uint8_t benim = altYapi()->BenimYerNoyuVer();
    ASSERT_TRUE(QTest::qWaitFor([&] { return online()->masa().raf(0).TasSayisiVer() > 0; }, kCap));
    TSureTutucu elSonucu(online()->elSonucuTimer());

    auto atilanSayisi = [&] {
        size_t n = 0;
        for (int k = 0; k < 4; ++k)
            n += online()->masa().piles().atilanlar(k).size();
        return n;
    };
    auto bekleyenDagitim = [&] {
        const std::vector<uint8_t> b = altYapi()->OyunPaketThread()->bekleyenBasliklar();
        return std::find(b.begin(), b.end(), uint8_t(22)) != b.end();
    };
    TfrPuanTablosu *son = nullptr;
    int elSonlari = 0, hamlem = 0;
    for (;;) {
        const int el = online()->ortakModel().kacinciEl();
        enum { Sira, ElSonu, OyunSonu } ne = Sira;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            if ((son = online()->sonPuanTablosu()) != nullptr) {
                ne = OyunSonu;
                return true;
            }
            if (online()->ortakModel().kacinciEl() != el) {
                ne = ElSonu;
                return true;
            }
            if (!kuyrukBos())
                return false;
            const Hakem h = hakem(1, benim);
            return h.var && altYapi()->GetOyunBasladi() && altYapi()->GetSiraKimde() == benim && h.sira == benim;
        }, 60000)) << "after " << hamlem << " moves";
        if (ne == OyunSonu)
            break;
        if (ne == Sira) {
            // At each of his turns the table is the referee's.
            const Hakem h = hakem(1, benim);
            EXPECT_EQ(sirala(degerler(online()->masa().raf(0).TumTaslariVer(false))), h.raf);
            const CekilecekVeAtilanTaslarModel &p = online()->masa().piles();
            for (uint8_t s = 0; s < 4; ++s)
                EXPECT_EQ(degerler(p.atilanlar(p.ekranYeri(s))), h.atilan[s]) << "seat " << int(s);
            EXPECT_EQ(online()->ortakModel().kacinciEl(), h.el);
            hamleOyna();
            ASSERT_FALSE(HasFatalFailure());
            ASSERT_LT(++hamlem, 400);
            continue;
        }
        // A hand ended: it stays on the table while the next deal waits.
        ++elSonlari;
        SCOPED_TRACE(testing::Message() << "end of hand " << el);
        EXPECT_EQ(online()->ortakModel().kacinciEl(), el + 1);
        EXPECT_TRUE(online()->elSonucuTimer().isActive());
        EXPECT_EQ(online()->elSonucuTimer().interval(), 1200);
        ASSERT_TRUE(QTest::qWaitFor([&] { return bekleyenDagitim() || !online()->elSonucuTimer().isActive(); }, kCap));
        EXPECT_TRUE(bekleyenDagitim()) << "the deal was played with the ended hand";
        EXPECT_GT(atilanSayisi(), 0u);
        EXPECT_TRUE(yuzey()->uyarilar()->BalonGosterimde());
        EXPECT_EQ(yuzey()->uyarilar()->BalonYazisi(), OkeyMessageText(14, 1));
        const Hakem h = hakem(1, benim);
        ASSERT_TRUE(h.var);
        for (uint8_t s = 0; s < 4; ++s) {
            EXPECT_EQ(online()->ortakModel().PuanToplamVer(s), h.toplam[s]) << int(s);
            EXPECT_EQ(altYapi()->SkoruVer(s), h.toplam[s]) << int(s);
        }
        if (elSonlari == 1)
            ekran("online_hand_result.png");
        // The balloon goes with its time, and so does the ended hand.
        m_saat.advance(1200);
        EXPECT_FALSE(yuzey()->uyarilar()->BalonGosterimde());
        EXPECT_TRUE(elSonucu.bitir());
        // Then the next hand is dealt (the table is the referee's again at his next turn).
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return !online()->elSonucuTimer().isActive() && !bekleyenDagitim() && kuyrukBos();
        }, kCap));
    }
    EXPECT_EQ(elSonlari, 2);

    // The final score table: the referee's hands and totals, and the winner.
    const Hakem h = hakem(1, benim);
    ASSERT_TRUE(h.var);
    EXPECT_TRUE(h.bitti);
    std::array<int32_t, 4> puan{};
    std::array<std::vector<int32_t>, 4> eller;
    sunucuda(1, [&](localsvc::GameServer &g) {
        const hakem::OkeyHakem &k = g.tableGame(0, m_masa)->hakem();
        for (const auto &satir : k.puanlar())
            for (size_t s = 0; s < 4; ++s)
                eller[s].push_back(satir[s]);
    });
    puan = h.toplam;
    ASSERT_EQ(eller[0].size(), 3u) << "the referee's hands";
    EXPECT_NE(kabuk()->MyDialog()->GetFrame(6, false), nullptr); // on the score table's layer
    ASSERT_EQ(son->satirSayisi(), 6); // the nicks, three hands, the totals, the winner
    for (int e = 0; e < 3; ++e)
        for (int s = 0; s < 4; ++s)
            EXPECT_EQ(son->satirMetinleri(1 + e)[s], QString::number(eller[size_t(s)][size_t(e)])) << e << " " << s;
    for (int s = 0; s < 4; ++s)
        EXPECT_EQ(son->satirMetinleri(4)[s], QString::number(puan[size_t(s)])) << s;
    const int32_t enAz = *std::min_element(puan.begin(), puan.end());
    QStringList kazananlar;
    for (uint8_t s = 0; s < 4; ++s)
        if (puan[s] == enAz)
            kazananlar << AsciiLowerCase(altYapi()->NickVer(s));
    EXPECT_EQ(son->satirMetinleri(5), (QStringList{QStringLiteral("Kazanan"), kazananlar.join(QStringLiteral(", "))}));
    ekran("online_final_score_table.png");

    // The service starts the next game (its wait is over); its deal waits behind the open table,
    // which keeps the final scores, as do the grid and the badges.
    sunucuda(1, [&](localsvc::GameServer &) { EXPECT_EQ(m_servisSaati.bitir(), 1); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return bekleyenDagitim(); }, kCap));
    const Hakem yeni = hakem(1, benim);
    EXPECT_FALSE(yeni.bitti);
    EXPECT_EQ(yeni.el, 1);
    ASSERT_EQ(online()->sonPuanTablosu(), son);
    ASSERT_TRUE(son->isVisible());
    EXPECT_EQ(son->satirMetinleri(4)[0], QString::number(puan[0]));
    for (uint8_t s = 0; s < 4; ++s) {
        EXPECT_EQ(online()->ortakModel().PuanToplamVer(s), puan[s]) << int(s);
        EXPECT_EQ(altYapi()->SkoruVer(s), puan[s]) << int(s);
    }
    EXPECT_EQ(online()->ortakModel().kacinciEl(), 3);

    // The player closes it ("Tamam"): the next game is dealt, its scores start at zero.
    puanTablosunuKapat(son);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return kuyrukBos() && !online()->sonPuanTablosu() && altYapi()->GetOyunBasladi() &&
               online()->ortakModel().kacinciEl() == 1 &&
               sirala(degerler(online()->masa().raf(0).TumTaslariVer(false))) == hakem(1, benim).raf;
    }, kCap));
    for (uint8_t s = 0; s < 4; ++s)
        EXPECT_EQ(online()->ortakModel().PuanToplamVer(s), 0) << int(s);
    ayril();
}

} // namespace
