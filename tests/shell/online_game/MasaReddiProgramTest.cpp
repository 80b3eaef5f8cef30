// The whole program when the service refuses a table request: a member in a room asks for a
// new table through the open-table dialog, or taps a free seat in the table list, and the
// service (busy) answers with its notice. The "İşleminiz yapılıyor..." toast and every other
// dialog of the pending request close, the notice says why, nothing is left over the screen,
// and once the service takes requests again the same taps open the table and seat the user.
// And the owner's private table whose running game is short of a player: it turns public by
// itself, and its properties dialog keeps the private row off.

#include "tests/shell/tables/MasaProgramOrtami.h"

#include "common/UiTexts.h"
#include "tables/frMasaOzellikleri.h"
#include "ui/dialogs/frMyShowMsgDialog.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class MasaReddiProgramTest : public ProgramCerceveliMasaTesti
{
protected:
    void hazirla() override
    {
        servisBaslat();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_NO_FATAL_FAILURE(ac());
        uyeOlarakOdayaGir();
        ASSERT_FALSE(HasFatalFailure());
        // The room is ready when its entry notices are gone (the end of the nick list handled).
        ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog()->ekrandaDialogVarMi(); }, kBekleme));
    }

    // The text of the message box on a layer (empty when none is there).
    QString mesajMetni(int katman) const
    {
        auto *m = dynamic_cast<TfrMyShowMsgDialog *>(dialog()->GetFrame(katman, false));
        return m ? m->LMesaj->text() : QString();
    }
    // The service's notice is up on layer 2 and nothing else is open: the request's dialogs and
    // its toast are gone, the session waits for nothing, the user is at no table (or still
    // watches the one he watched). The user closes the notice.
    void yalnizcaBildirimKaldi(const QString &metin, uint8_t izledigi = 0)
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return mesajMetni(2) == metin; }, kBekleme)) << mesajMetni(2).toStdString();
        for (int k = 1; k <= 10; ++k) {
            if (k != 2) {
                EXPECT_EQ(dialog()->GetFrame(k, false), nullptr)
                    << "layer " << k << " " << (dialog()->GetFrame(k, false) ? dialog()->GetFrame(k, false)->metaObject()->className() : "")
                    << " " << katmanMetni(k).toStdString();
            }
        }
        EXPECT_FALSE(dmb()->HMesajdaOlanDialogUcur);
        EXPECT_EQ(dmb()->BenimMasaNo, izledigi);
        EXPECT_EQ(dmb()->OyuncuMuyum, 0);
        EXPECT_EQ(yuzey() != nullptr, izledigi != 0);
        auto *m = dynamic_cast<TfrMyShowMsgDialog *>(dialog()->GetFrame(2, false));
        ASSERT_TRUE(m);
        m->BTamam->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog()->ekrandaDialogVarMi(); }, kBekleme));
    }
    void masadanAyril()
    {
        ASSERT_TRUE(yuzey());
        yuzey()->MasadanAyril(false, QString());
        ASSERT_TRUE(QTest::qWaitFor([&] { return dmb()->BenimMasaNo == 0; }, kBekleme));
    }
    void reddet(bool on)
    {
        sunucuda([on](localsvc::GameServer &g) { g.refuseTableRequests(on); });
    }
    // ALI comes to the room and opens a table; masa is its number once the user's list shows it.
    void aliMasaAcar(int &masa)
    {
        masa = -1;
        sunucuda([&](localsvc::GameServer &g) {
            ASSERT_TRUE(g.crowdArrives(0, QStringLiteral("ALI"), 1000));
            masa = g.openTable(0, QStringLiteral("ALI"));
        });
        ASSERT_GT(masa, 0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return masalar()->Masa(uint8_t(masa)) != nullptr; }, kBekleme));
    }
};

TEST_F(MasaReddiProgramTest, ARefusedOpenTableClosesThePendingToastAndTheNextTryOpensTheTable)
{
    ASSERT_FALSE(HasFatalFailure());
    reddet(true);
    oda()->TagDugmesi(-8)->activate();
    TfrOyunOzellikleriVeMasaAcma *f = katmandaBekle<TfrOyunOzellikleriVeMasaAcma>(1);
    ASSERT_TRUE(f);
    f->BTamamClick();
    // The request is on its way: the options kept, the session waiting to close its dialogs.
    EXPECT_TRUE(dmb()->HMesajdaOlanDialogUcur);
    const std::optional<TMasaRec> istenen = kabuk()->DMBaglantiIsleri()->YeniActigimMasaRec();
    ASSERT_TRUE(istenen.has_value());
    EXPECT_EQ(istenen->cezali, 1);
    yalnizcaBildirimKaldi(localsvc::GameServer::masaAcilamadiMetni());
    ASSERT_FALSE(HasFatalFailure());

    // The service takes requests again: the same dialog opens the table.
    reddet(false);
    dialoglaMasaAc();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_NE(dmb()->BenimMasaNo, 0);
    EXPECT_EQ(dmb()->MasaSahibimiyim, 1);
    masadanAyril();
}

// The notice can come before the toast's own turn (the toast is parked for the next turn of
// the event loop): closing every dialog then drops the parked toast too, so it never shows.
TEST_F(MasaReddiProgramTest, ANoticeBeforeTheToastsTurnLeavesNoToastBehind)
{
    ASSERT_FALSE(HasFatalFailure());
    reddet(true);
    oda()->TagDugmesi(-8)->activate();
    TfrOyunOzellikleriVeMasaAcma *f = katmandaBekle<TfrOyunOzellikleriVeMasaAcma>(1);
    ASSERT_TRUE(f);
    f->BTamamClick();
    // What a notice does first, here before the toast's turn; the service's own notice then
    // finds nothing pending and closes nothing.
    dmb()->HMesajdaOlanDialogUcur = false;
    dialog()->frYokEtHepsi();
    ASSERT_NO_FATAL_FAILURE(yalnizcaBildirimKaldi(localsvc::GameServer::masaAcilamadiMetni()));
    QTest::qWait(50);
    EXPECT_FALSE(dialog()->ekrandaDialogVarMi());
}

TEST_F(MasaReddiProgramTest, ARefusedSitDownLeavesNothingOpenAndTheNextTapSeatsTheUser)
{
    ASSERT_FALSE(HasFatalFailure());
    int masa = -1;
    aliMasaAcar(masa);
    ASSERT_FALSE(HasFatalFailure());
    reddet(true);
    ASSERT_NO_FATAL_FAILURE(koltugaDokun(uint8_t(masa), 2));
    yalnizcaBildirimKaldi(localsvc::GameServer::oturulamadiMetni());
    ASSERT_FALSE(HasFatalFailure());
    QStringList koltuklar;
    sunucuda([&](localsvc::GameServer &g) { koltuklar = g.tableSeats(0, uint8_t(masa)); });
    EXPECT_FALSE(koltuklar.contains(QStringLiteral("DENEME")));

    reddet(false);
    ASSERT_NO_FATAL_FAILURE(koltugaDokun(uint8_t(masa), 2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return yuzey() && dmb()->OyuncuMuyum == 1; }, kBekleme));
    EXPECT_EQ(dmb()->BenimMasaNo, masa);
    EXPECT_FALSE(dmb()->HMesajdaOlanDialogUcur);
    masadanAyril();
}

// The same from inside a table the user watches: a tap on a free seat's badge is refused with
// the service's notice and he still watches; the next tap seats him.
TEST_F(MasaReddiProgramTest, ARefusedSitDownFromInsideTheTableLeavesTheWatcherWatching)
{
    ASSERT_FALSE(HasFatalFailure());
    int masa = -1;
    aliMasaAcar(masa);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NO_FATAL_FAILURE(koltugaDokun(uint8_t(masa), -1)); // the eye: he watches
    ASSERT_TRUE(QTest::qWaitFor([&] { return yuzey() && dmb()->BenimMasaNo == masa; }, kBekleme));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog()->ekrandaDialogVarMi(); }, kBekleme));
    const int bos = bosRozet();
    ASSERT_GE(bos, 0);
    const uint8_t gercek = yuzey()->EkraniGercekYereCevir(uint8_t(bos));

    reddet(true);
    yuzey()->HandleBadgeClick(uint8_t(bos));
    yalnizcaBildirimKaldi(localsvc::GameServer::oturulamadiMetni(), uint8_t(masa));
    ASSERT_FALSE(HasFatalFailure());

    reddet(false);
    yuzey()->HandleBadgeClick(uint8_t(bos));
    ASSERT_TRUE(QTest::qWaitFor([&] { return dmb()->OyuncuMuyum == 1; }, kBekleme));
    EXPECT_EQ(dmb()->MasadakiYerim, gercek);
    masadanAyril();
}

// The owner makes his full table private, starts the game, a player leaves: at the tenth tick
// of the table's private check (every 20 s while the table is short of a player) the table
// turns public by itself; the service and the table follow, and the properties dialog keeps
// the private row off for the owner.
TEST_F(MasaReddiProgramTest, APrivateTableShortOfAPlayerTurnsPublicAndItsPrivateRowStaysOff)
{
    ASSERT_FALSE(HasFatalFailure());
    sunucuda([](localsvc::GameServer &g) {
        for (const char *n : {"ALI", "VELI", "AYSE"})
            ASSERT_TRUE(g.crowdArrives(0, QString::fromLatin1(n), 1000));
    });
    dialoglaMasaAc();
    ASSERT_FALSE(HasFatalFailure());
    const uint8_t masa = dmb()->BenimMasaNo;
    ASSERT_NO_FATAL_FAILURE(uyelerOturur(masa, {"ALI", "VELI", "AYSE"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return yuzey() && yuzey()->NickEkranYerNoVer("AYSE") != TOyunMasasiYuzey::kYerYok; },
                                kBekleme));
    auto ozelMi = [&] {
        uint8_t ozel = 9;
        sunucuda([&](localsvc::GameServer &g) {
            if (const auto o = g.tableOptions(0, masa))
                ozel = o->privateTable;
        });
        return ozel;
    };

    // The properties dialog: the private row on.
    parcalar()->MasaOzellikleriniGoster();
    TfrMasaOzellikleri *f = parcalar()->OzellikDialogu();
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->satirAcik(5));
    f->CbTiklandi(5);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ozelMi() == 1; }, kBekleme));
    f->BTamamClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog()->ekrandaDialogVarMi(); }, kBekleme));

    // The owner starts the game from the warning band; then ALI leaves it.
    TOyunMasasiYuzey *y = yuzey();
    ASSERT_TRUE(QTest::qWaitFor([&] { return y->uyarilar()->BantGosterimde() && y->uyariBandiButonTur() == 1; }, kBekleme));
    const QList<TMyButtonRect *> dugmeler = y->uyariBandi()->findChildren<TMyButtonRect *>();
    ASSERT_EQ(dugmeler.size(), 1);
    dugmeler.front()->activate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return y->GetOyunBasladi(); }, kBekleme));
    sunucuda([](localsvc::GameServer &g) { ASSERT_TRUE(g.leavesTable(0, QStringLiteral("ALI"))); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return y->NickEkranYerNoVer("ALI") == TOyunMasasiYuzey::kYerYok; }, kBekleme));

    // Nine ticks of the private check change nothing; the tenth turns the table public.
    for (int i = 0; i < 9; ++i)
        y->HandlePrivateCancelTimer();
    EXPECT_FALSE(y->ozelMasaSecenegiIptal());
    EXPECT_EQ(ozelMi(), 1);
    y->HandlePrivateCancelTimer();
    EXPECT_TRUE(y->ozelMasaSecenegiIptal());
    ASSERT_TRUE(QTest::qWaitFor([&] { return ozelMi() == 0; }, kBekleme));
    EXPECT_EQ(y->MasaOzellik().ozelmasa, 0);

    // The owner's properties dialog: the private row stays off, the others on.
    parcalar()->MasaOzellikleriniGoster();
    f = parcalar()->OzellikDialogu();
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->satirAcik(5));
    EXPECT_FALSE(f->isaretli(5));
    EXPECT_TRUE(f->satirAcik(2));
    EXPECT_EQ(masalar()->Masa(masa)->MasaOzellikVer().ozelmasa, 0);
    ekran("tables_private_turned_public.png");
    f->BTamamClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog()->ekrandaDialogVarMi(); }, kBekleme));
    kabuk()->MyDialog()->frYokEtHepsi();
    masadanAyril();
}

} // namespace
