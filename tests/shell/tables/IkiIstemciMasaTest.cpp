// Two real clients at the room's tables, offscreen: two main forms of the real program in one
// process, DENEME and AYSE, logged in to the same room of the local service. A table one of them
// opens shows in the other's list; at one table they see each other's seat and badge, talk,
// play animations, send gifts, vote and kick, start the game and leave it; a watcher sees the
// table and keeps quiet at a table that is silent for watchers; a public or private line from
// the other turns the table's top-left icon to its message form until its tab is seen; an
// invitation reaches a client whose table went with its score table up.

#include "tests/shell/tables/MasaProgramOrtami.h"
#include "tests/support/TestSabitleri.h"
#include "tests/support/ProgramCerceveleri.h"

#include "common/UiTexts.h"
#include "messenger/KelvozTazuOrtak.h"
#include "messenger/RecNickimBaslik.h"
#include "okey/table/frOnline.h"
#include "okey_core/table/MasaModeli.h"
#include "protocol/session/requests/RoomRequests.h"
#include "protocol/session/requests/TableRequests.h"
#include "room/frGenelMesaj.h"
#include "room/frOzelMesaj.h"
#include "room/frOzellerTabYonetici.h"
#include "room/frTabAnaOdaIci.h"
#include "shell/OnlineMasaYuzeyi.h"
#include "tables/OyunMasasiYuzey.h"
#include "tables/SkorNick.h"
#include "tables/frDavetEtListe.h"
#include "tables/frHediyeGonder.h"
#include "tables/frMasaDavetiGelen.h"
#include "tables/frMasaOzellikleri.h"
#include "tools/local_service/GameConnection.h"
#include "tools/local_service/WireText.h"
#include "ui/controls/ChatModel.h"
#include "ui/controls/MyAnimImage.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/base/Clock.h"
#include "ui/base/Erisilebilirlik.h"
#include "ui/controls/YazismaAlani.h"
#include "ui/controls/frTabBaslik.h"
#include "ui/dialogs/SorulmamisSoru.h"
#include "ui/dialogs/frMyFrameDialog.h"
#include "ui/frIkonSecmeEkrani.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QTest>

#include <functional>
#include <optional>

#include <gtest/gtest.h>

namespace {


class IkiIstemciMasaTest : public ProgramCerceveliMasaTesti
{
protected:

    // Both clients in the room.
    void ikisiOdada()
    {
        if (!servis)
            servisBaslat();
        ASSERT_NO_FATAL_FAILURE(ac());
        uyeOlarakOdayaGir();
        if (HasFatalFailure())
            return;
        ikinciIstemci();
    }
    // The current client opens a table through the room's open-table dialog: its online surface.
    void masaAc()
    {
        ASSERT_NO_FATAL_FAILURE(dialoglaMasaAc());
        ASSERT_TRUE(yuzey());
    }
    // The current client's surface shows a nick on a seat with his badge.
    bool rozetli(const QString &nick) const
    {
        TOyunMasasiYuzey *y = yuzey();
        if (!y)
            return false;
        const uint8_t e = y->NickEkranYerNoVer(nick);
        return e != TOyunMasasiYuzey::kYerYok && y->skorNick(e) && y->skorNick(e)->isVisible() &&
               y->skorNick(e)->GetNick() == nick;
    }
    // The run of the current client's table chat that holds a text (null when none).
    const ui::ChatRun *sohbette(const QString &metin) const
    {
        TYazismaAlani *a = yuzey() ? yuzey()->sohbetBileseni()->yazismaAlani() : nullptr;
        if (!a)
            return nullptr;
        for (int i = 0; i < a->model().count(); ++i)
            for (const ui::ChatRun &r : a->model().at(i).runs)
                if (r.text.contains(metin))
                    return &r;
        return nullptr;
    }
    bool sohbetteVar(const QString &metin) const { return sohbette(metin) != nullptr; }
    // The current client's table chat counts the nick among the people it writes to (the room's
    // people list tells it, apart from the seat that shows the badge).
    bool masadaBiliniyor(const QString &nick) const
    {
        return yuzey() && yuzey()->sohbetBileseni()->masaNickleri().contains(nick);
    }
    // Both in the room and DENEME's table open: its number in `masa`.
    void ikisiOdadaMasaAcik()
    {
        ikisiOdada();
        ASSERT_FALSE(HasFatalFailure());
        masaAc();
        ASSERT_FALSE(HasFatalFailure());
        masa = dmb()->BenimMasaNo;
    }
    // The current client waits for the table in the room's list and taps a seat of it (-1: to watch).
    void masayaGel(int koltuk)
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return masalar()->Masa(masa) != nullptr; }, kCap));
        koltugaDokun(masa, koltuk);
    }
    // Both in the room, DENEME's table open and AYSE on its seat 1, each seeing the other.
    void ikisiMasada()
    {
        ikisiOdadaMasaAcik();
        ASSERT_FALSE(HasFatalFailure());
        ikincide([&] {
            masayaGel(1);
            ASSERT_FALSE(HasFatalFailure());
            ASSERT_TRUE(QTest::qWaitFor([&] { return rozetli("AYSE") && rozetli("DENEME") && masadaBiliniyor("DENEME"); }, kCap));
            EXPECT_EQ(yuzey()->NickEkranYerNoVer("AYSE"), 0); // her own seat at the bottom
        });
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(QTest::qWaitFor([&] { return rozetli("AYSE") && rozetli("DENEME") && masadaBiliniyor("AYSE"); }, kCap));
        EXPECT_EQ(yuzey()->NickEkranYerNoVer("DENEME"), 0);
    }
    // MEHMET and ZEYNEP in the room too, then both clients at DENEME's table.
    void ikisiMasadaIkiUyeOdada()
    {
        servisBaslat();
        sunucuda([&](localsvc::GameServer &g) {
            for (auto [n, p] : {std::pair{"MEHMET", 1200}, {"ZEYNEP", 1400}})
                ASSERT_TRUE(g.crowdArrives(0, QString::fromLatin1(n), p));
        });
        ikisiMasada();
    }
    // The current client writes a line in the room's general chat (opened from the room menu).
    void genelYaz(const QString &metin)
    {
        if (!oda()->GenelMesaj())
            oda()->TagDugmesi(-18)->activate();
        TfrGenelMesaj *g = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (g = oda()->GenelMesaj()) != nullptr; }, kCap));
        g->EMesaj->setText(metin);
        g->SendGeneralChatMessage();
    }
    // The current client writes DENEME a private line.
    void denemeyeOzelYaz(const QString &metin)
    {
        const QString deneme = QStringLiteral("DENEME");
        oda()->OzelMesajAc(deneme, 1);
        TfrOzelMesaj *p = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (p = oda()->Ozeller()->Panel(deneme)) != nullptr; }, kCap));
        p->EMesaj->setText(metin);
        p->MesajGonder();
    }
    // DENEME invites AYSE from his table's menu; on her client, once the invitation shows,
    // `cevap` gets it.
    template <class F> void ayseyiDavetEt(F &&cevap)
    {
        yuzey()->HandleSurfaceButtonClick(7);
        TfrDavetEtListe *d = katmandaBekle<TfrDavetEtListe>(1);
        ASSERT_TRUE(d);
        davetGonder(*d, "AYSE");
        ASSERT_FALSE(HasFatalFailure());
        ikincide([&] {
            TfrMasaDavetiGelen *g = katmandaBekle<TfrMasaDavetiGelen>(1);
            ASSERT_TRUE(g);
            cevap(g);
        });
    }
    uint8_t masa = 0;
};

// The same two clients with the table surfaces' timers on the test's clock.
class IkiIstemciSaatliMasaTest : public IkiIstemciMasaTest
{
protected:
    static ui::FakeClock &saat()
    {
        static ui::FakeClock c;
        return c;
    }
    TOkeyCerceveFabrikalari cerceveler() const override
    {
        TOkeyCerceveFabrikalari c = programinCerceveleri();
        c.masaYuzeyi = [](QObject *o, QWidget *z, const TMasaRec &m, uint8_t n, uint8_t b, uint8_t s, float k) {
            return OnlineMasaYuzeyiSaatleOlustur(&saat(), o, z, m, n, b, s, k);
        };
        return c;
    }
    // Moves the clock a second at a time until the condition holds (at most `saniye` seconds).
    template <class F> bool saniyelerleBekle(F &&kosul, int saniye)
    {
        for (int i = 0; i < saniye && !kosul(); ++i) {
            saat().advance(1000);
            QCoreApplication::processEvents();
        }
        return QTest::qWaitFor(kosul, 2000);
    }
};

// The same two clients with the invitation's time on the test's clock.
class IkiIstemciDavetSaatliTest : public IkiIstemciMasaTest
{
protected:
    static ui::FakeClock &saat()
    {
        static ui::FakeClock c;
        return c;
    }
    ui::Clock *masaSaati() const override { return &saat(); }

    // DENEME invites AYSE to his table; she presses "Tamam" `once` ms after the invitation
    // showed and lets it go `basili` ms later. She then watches his table, the service counts
    // her among its watchers, and no refusal of hers reaches him, also once the invitation's
    // time is over (her line in the table chat comes after anything she sent before).
    void davetiKabulEder(int once, int basili)
    {
        ikisiOdadaMasaAcik();
        ASSERT_FALSE(HasFatalFailure());
        ikincide([&] {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !kabuk()->MyDialog()->ekrandaDialogVarMi(); }, kCap));
        });
        ASSERT_FALSE(HasFatalFailure());
        ayseyiDavetEt([&](TfrMasaDavetiGelen *g) {
            QPointer<TMyButtonRect> tamam = g->tamamButonu();
            saat().advance(once);
            ASSERT_TRUE(tamam && tamam->isVisible());
            QTest::mousePress(tamam.data(), Qt::LeftButton, {}, tamam->rect().center());
            saat().advance(basili);
            QCoreApplication::processEvents();
            if (tamam)
                QTest::mouseRelease(tamam.data(), Qt::LeftButton, {}, tamam->rect().center());
            ASSERT_TRUE(QTest::qWaitFor([&] { return rozetli("DENEME") && dmb()->BenimMasaNo == masa; }, kCap))
                << katmanMetni().toStdString();
            EXPECT_EQ(dmb()->OyuncuMuyum, 0);
            saat().advance(TfrMasaDavetiGelen::kZamanAsimiMs);
            QCoreApplication::processEvents();
            yuzey()->sohbetBileseni()->SendTableChatLine(QStringLiteral("geldim"));
        });
        ASSERT_FALSE(HasFatalFailure());
        QStringList izleyenler;
        sunucuda([&](localsvc::GameServer &g) { izleyenler = g.tableWatchers(0, masa); });
        EXPECT_EQ(izleyenler, QStringList{"AYSE"});
        ASSERT_TRUE(QTest::qWaitFor([&] { return sohbetteVar(QStringLiteral("geldim")); }, kCap));
        EXPECT_FALSE(sohbetteVar(QStringLiteral("AYSE ") + GetUiText(493)));
        ikincide([&] { masadanAyril(); });
        ASSERT_FALSE(HasFatalFailure());
        masadanAyril();
    }
};

// Accepted at once.
TEST_F(IkiIstemciDavetSaatliTest, AnInvitationAcceptedAtOnceIsCarriedOut)
{
    davetiKabulEder(0, 0);
}

// Accepted at the end of its time: "Tamam" pressed 100 ms before the ten seconds end and let go
// after them.
TEST_F(IkiIstemciDavetSaatliTest, AnInvitationAcceptedNearItsLimitIsCarriedOut)
{
    davetiKabulEder(TfrMasaDavetiGelen::kZamanAsimiMs - 100, 100 + 2 * TfrMasaDavetiGelen::kBasiliBeklemeMs);
}

// DENEME invites AYSE while her keyboard is on his row of the room's nick list, her Return and
// Space on their way: the invitation takes the keyboard on its text, which reads out the whole
// invitation; the keys she meant for the row (sent to her window, as the desktop sends them)
// answer nothing, and no refusal reaches him. Tab to its "Tamam" and Return there accept it.
TEST_F(IkiIstemciDavetSaatliTest, AnInvitationThatArrivesIsNotAnsweredByKeysMeantForTheNickList)
{
    ikisiOdadaMasaAcik();
    ASSERT_FALSE(HasFatalFailure());
    QPointer<QWidget> satir;
    ikincide([&] {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !kabuk()->MyDialog()->ekrandaDialogVarMi(); }, kCap));
        QApplication::setActiveWindow(form->window());
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return oda()->NickListesi()->NickSatiri(QStringLiteral("DENEME")) != nullptr;
        }, kCap));
        satir = oda()->NickListesi()->NickSatiri(QStringLiteral("DENEME"));
        satir->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), satir.data());
    });
    ASSERT_FALSE(HasFatalFailure());
    ayseyiDavetEt([&](TfrMasaDavetiGelen *g) {
        QWidget *metin = ui::sorulmamisSoruMetni(kabuk()->MyDialog()->GetFrame(1, false));
        ASSERT_TRUE(metin);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == metin; }, kCap))
                << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
        // A screen reader hears the invitation as the keyboard lands on it.
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(metin);
        ASSERT_TRUE(a);
        EXPECT_TRUE(a->state().focused);
        EXPECT_TRUE(a->text(QAccessible::Name).contains(QStringLiteral("Nick: DENEME"))) << a->text(QAccessible::Name).toStdString();
        EXPECT_TRUE(a->text(QAccessible::Name).contains(GetUiText(490))) << a->text(QAccessible::Name).toStdString();
        EXPECT_EQ(a->text(QAccessible::Description), ui::sorulmamisSoruIpucu());
        ekran("two_clients_invitation_keyboard.png");
        for (const Qt::Key k : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Down, Qt::Key_Return}) {
            QTest::keyClick(form->windowHandle(), k);
            for (int i = 0; i < 5; ++i)
                QCoreApplication::processEvents();
        }
        EXPECT_EQ(katmanda<TfrMasaDavetiGelen>(1), g);
        EXPECT_TRUE(g->isEnabled()) << "answered";
        EXPECT_EQ(dmb()->BenimMasaNo, 0);
        EXPECT_EQ(QApplication::focusWidget(), metin);
        // The deliberate step: Tab to "Tamam", Return there.
        QTest::keyClick(form->windowHandle(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), static_cast<QWidget *>(g->tamamButonu()));
        QTest::keyClick(form->windowHandle(), Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([&] { return rozetli("DENEME") && dmb()->BenimMasaNo == masa; }, kCap))
                << katmanMetni().toStdString();
        EXPECT_EQ(dmb()->OyuncuMuyum, 0);
    });
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(sohbetteVar(QStringLiteral("AYSE ") + GetUiText(493)));
    ikincide([&] { masadanAyril(); });
    ASSERT_FALSE(HasFatalFailure());
    masadanAyril();
}

TEST_F(IkiIstemciMasaTest, ATableOpenedByOneClientShowsInTheOthersList)
{
    ikisiOdada();
    ASSERT_FALSE(HasFatalFailure());
    ikincide([&] { EXPECT_EQ(masalar()->GetMasaSayisi(), 0); });

    masaAc();
    ASSERT_FALSE(HasFatalFailure());
    const uint8_t masa = dmb()->BenimMasaNo;
    ikincide([&] {
        ASSERT_TRUE(QTest::qWaitFor([&] { return masalar()->Masa(masa) != nullptr; }, kCap));
        EXPECT_EQ(masalar()->Masa(masa)->MasaNickleriVer(), (TMasaNickler{"DENEME", "", "", ""}));
        EXPECT_EQ(masalar()->Masa(masa)->KisiSayisiVer(), 1);
        ekran("two_clients_table_in_list.png");
    });
    ASSERT_FALSE(HasFatalFailure());

    // The owner leaves: the table goes from the other's list too.
    masadanAyril();
    ASSERT_FALSE(HasFatalFailure());
    ikincide([&] { ASSERT_TRUE(QTest::qWaitFor([&] { return masalar()->Masa(masa) == nullptr; }, kCap)); });
}

TEST_F(IkiIstemciMasaTest, TwoClientsAtOneTableTalkPlayGiveStartVoteAndLeave)
{
    ikisiMasadaIkiUyeOdada();
    ASSERT_FALSE(HasFatalFailure());
    TOyunMasasiYuzey *y = yuzey();
    ekran("two_clients_owner.png");

    // Table chat both ways: bold and coloured from the owner, a quick message back.
    constexpr TAlphaColor kRenk = 0xFFC00000;
    y->sohbetBileseni()->SetKoyu(true);
    y->sohbetBileseni()->HandleChatColourChosen(kRenk);
    y->sohbetBileseni()->SendTableChatLine(QString::fromUtf8("Hoş geldin Ayşe"));
    ikincide([&] {
        ASSERT_TRUE(QTest::qWaitFor([&] { return sohbetteVar(QString::fromUtf8("Hoş geldin Ayşe")); }, kCap));
        const ui::ChatRun *r = sohbette(QString::fromUtf8("Hoş geldin Ayşe"));
        EXPECT_TRUE(r->bold);
        EXPECT_EQ(r->color | 0xFF000000u, kRenk);
        EXPECT_TRUE(r->text.startsWith("DENEME")) << r->text.toStdString();
        yuzey()->QuickMessageChosen(1);
    });
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QTest::qWaitFor([&] { return sohbetteVar(GetUiText(411)); }, kCap));
    EXPECT_FALSE(sohbette(GetUiText(411))->bold);
    // The own line comes back to the writer too.
    EXPECT_TRUE(sohbetteVar(QString::fromUtf8("Hoş geldin Ayşe")));
    // A member at the table writes: both read it.
    sunucuda([&](localsvc::GameServer &g) {
        ASSERT_FALSE(g.saysAtTable(0, "ZEYNEP", "yok", localsvc::argb(0, 0, 0))); // at no table yet
        ASSERT_TRUE(g.sitsAt(0, "MEHMET", masa, 2));
        ASSERT_TRUE(g.saysAtTable(0, "MEHMET", "kolay gelsin", localsvc::argb(0, 0, 0x80)));
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return sohbetteVar("kolay gelsin"); }, kCap));
    ASSERT_NO_FATAL_FAILURE(ikincide([&] { ASSERT_TRUE(QTest::qWaitFor([&] { return sohbetteVar("kolay gelsin"); }, kCap)); }));

    // An animation played by the owner plays on AYSE's screen at his seat.
    y->AnimasyonSecildi(8);
    EXPECT_TRUE(y->animasyon(0)->gosterimdeMi());
    ikincide([&] {
        const uint8_t e = yuzey()->NickEkranYerNoVer("DENEME");
        ASSERT_NE(e, TOyunMasasiYuzey::kYerYok);
        ASSERT_TRUE(QTest::qWaitFor([&] { return yuzey()->animasyon(e)->gosterimdeMi(); }, kCap));
        for (uint8_t k = 0; k < 4; ++k)
            if (k != e && yuzey()->animasyon(k)) {
                EXPECT_FALSE(yuzey()->animasyon(k)->gosterimdeMi()) << int(k);
            }
        ekran("two_clients_animation.png");
    });
    ASSERT_FALSE(HasFatalFailure());

    // A gift: the owner buys simit for AYSE through her player menu; both see it at her seat and
    // it is paid from his extra points.
    sunucuda([&](localsvc::GameServer &g) {
        g.client("DENEME")->user.extraPoints = 200;
        g.sendRaw("DENEME", localsvc::PacketWriter(0x00).u8(0).u8(0x08).i32(200).bytes());
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return dmb()->OzelPuanim == 200; }, kCap));
    y->ShowNickMenu("AYSE");
    ASSERT_TRUE(katmandaBekle<QWidget>(1));
    y->oyuncuMenusu()->Secildi(6, "AYSE");
    TfrHediyeGonder *h = katmandaBekle<TfrHediyeGonder>(3);
    ASSERT_TRUE(h);
    h->HediyeTiklandi(2);
    const uint8_t ayseBende = y->NickEkranYerNoVer("AYSE");
    ASSERT_TRUE(QTest::qWaitFor([&] { return y->gosterilenHediye(ayseBende) == 2; }, kCap));
    EXPECT_EQ(dmb()->OzelPuanim, 150);
    int32_t kalan = -1;
    sunucuda([&](localsvc::GameServer &g) { kalan = g.client("DENEME")->user.extraPoints; });
    EXPECT_EQ(kalan, 150);
    ikincide([&] {
        ASSERT_TRUE(QTest::qWaitFor([&] { return yuzey()->gosterilenHediye(0) == 2; }, kCap));
        EXPECT_EQ(dmb()->OzelPuanim, 12); // the receiver pays nothing
        ekran("two_clients_gift.png");
    });
    ASSERT_FALSE(HasFatalFailure());

    // The owner starts from the warning band once four sit; the deal reaches both racks.
    sunucuda([&](localsvc::GameServer &g) { ASSERT_TRUE(g.sitsAt(0, "ZEYNEP", masa, 3)); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return rozetli("ZEYNEP") && y->uyariBandiButonTur() == 1; }, kCap));
    y->HandleWarningBandButton();
    auto rafDolu = [&] {
        auto *o = dynamic_cast<TfrOnline *>(form->frOnline());
        return o && o->masa().raf(0).TasSayisiVer() > 0;
    };
    ASSERT_TRUE(QTest::qWaitFor(rafDolu, kCap));
    ASSERT_NO_FATAL_FAILURE(ikincide([&] { ASSERT_TRUE(QTest::qWaitFor(rafDolu, kCap)); }));

    // A removal vote about MEHMET: AYSE is asked and agrees, ZEYNEP (no client) agrees at once;
    // MEHMET goes from both tables.
    ASSERT_TRUE(QTest::qWaitFor([&] { return y->GetOyunBasladi(); }, kCap));
    y->oyuncuMenusu()->Secildi(3, "MEHMET");
    ikincide([&] {
        ASSERT_TRUE(QTest::qWaitFor([&] { return yuzey()->sonOnay() == "oylamaIleAt"; }, kCap));
        yuzey()->HandleSurfaceDialogResult("oylamaIleAt", true);
        ASSERT_TRUE(QTest::qWaitFor([&] { return yuzey()->NickEkranYerNoVer("MEHMET") == TOyunMasasiYuzey::kYerYok; },
                                    kCap));
    });
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QTest::qWaitFor([&] { return y->NickEkranYerNoVer("MEHMET") == TOyunMasasiYuzey::kYerYok; }, kCap));
    QStringList koltuklar;
    sunucuda([&](localsvc::GameServer &g) { koltuklar = g.tableSeats(0, masa); });
    EXPECT_EQ(koltuklar, (QStringList{"DENEME", "AYSE", "", "ZEYNEP"}));

    // AYSE leaves the running game: she is asked, agrees, and the leaving counts against her.
    ikincide([&] {
        const int32_t puan = dmb()->Puanim;
        const int kacilan = int(dmb()->KacilanSayim);
        QPointer<TOyunMasasiYuzey> giden(yuzey());
        yuzey()->MasadanAyril(true, QString());
        EXPECT_EQ(yuzey()->sonOnay(), "mdCikis");
        EXPECT_EQ(dmb()->BenimMasaNo, masa); // nothing goes before she agrees
        yuzey()->HandleSurfaceDialogResult("mdCikis", true);
        ASSERT_TRUE(QTest::qWaitFor([&] { return giden.isNull() && dmb()->BenimMasaNo == 0; }, kCap));
        EXPECT_EQ(int(dmb()->KacilanSayim), kacilan + 1);
        EXPECT_LT(dmb()->Puanim, puan);
    });
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QTest::qWaitFor([&] { return y->NickEkranYerNoVer("AYSE") == TOyunMasasiYuzey::kYerYok; }, kCap));
    masadanAyril();
}

TEST_F(IkiIstemciMasaTest, AGiftGivenBeforeAWatcherComesShowsAtTheReceiversSeatForHim)
{
    servisBaslat();
    sunucuda([&](localsvc::GameServer &g) { ASSERT_TRUE(g.crowdArrives(0, "MEHMET", 1200)); });
    ikisiOdadaMasaAcik();
    ASSERT_FALSE(HasFatalFailure());
    TOyunMasasiYuzey *y = yuzey();
    sunucuda([&](localsvc::GameServer &g) {
        ASSERT_TRUE(g.sitsAt(0, "MEHMET", masa, 2));
        g.client("DENEME")->user.extraPoints = 200;
        g.sendRaw("DENEME", localsvc::PacketWriter(0x00).u8(0).u8(0x08).i32(200).bytes());
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return rozetli("MEHMET") && dmb()->OzelPuanim == 200; }, kCap));
    y->oyuncuMenusu()->Secildi(6, "MEHMET");
    TfrHediyeGonder *h = katmandaBekle<TfrHediyeGonder>(3);
    ASSERT_TRUE(h);
    h->HediyeTiklandi(3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return y->gosterilenHediye(y->NickEkranYerNoVer("MEHMET")) == 3; }, kCap));

    // AYSE comes to watch afterwards: the table's answer carries the gift, at MEHMET's seat only.
    ikincide([&] {
        masayaGel(-1);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(QTest::qWaitFor([&] { return rozetli("MEHMET") && rozetli("DENEME"); }, kCap));
        const uint8_t m = yuzey()->NickEkranYerNoVer("MEHMET");
        ASSERT_TRUE(QTest::qWaitFor([&] { return yuzey()->gosterilenHediye(m) == 3; }, kCap));
        EXPECT_EQ(yuzey()->gosterilenHediye(yuzey()->NickEkranYerNoVer("DENEME")), 0);
        masadanAyril();
    });
    ASSERT_FALSE(HasFatalFailure());
    masadanAyril();
}

TEST_F(IkiIstemciMasaTest, AWatcherOfASilentTableReadsButCannotWriteAndTheOwnerPutsAPlayerOff)
{
    ikisiOdadaMasaAcik();
    ASSERT_FALSE(HasFatalFailure());
    TOyunMasasiYuzey *y = yuzey();
    // The owner makes the table silent for watchers.
    y->GonderimVeSetEtmeOrtak(5, 1);
    std::optional<localsvc::TableOptions> o;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        sunucuda([&](localsvc::GameServer &g) { o = g.tableOptions(0, masa); });
        return o && o->silentWatchers == 1;
    }, kCap));

    // AYSE watches: she sees the table and the owner's badge, and may not write.
    ikincide([&] {
        masayaGel(-1);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(QTest::qWaitFor([&] { return rozetli("DENEME"); }, kCap));
        EXPECT_EQ(dmb()->OyuncuMuyum, 0);
        EXPECT_FALSE(yuzey()->sohbetBileseni()->yazabilir());
        EXPECT_EQ(yuzey()->sohbetBileseni()->mesajKutusu()->text(), GetUiText(397));
        yuzey()->sohbetBileseni()->SendTableChatLine("ilk");
        // Even a line sent past the surface stays at the service.
        QString hata;
        EXPECT_TRUE(MasayaMesajKontrolEtGonder(*dmb(), "gizli", 0, 0, 0xFF000000, hata));
        // The chat icon in the watcher's bottom-left corner leaves the bottom badge clear.
        ASSERT_TRUE(yuzey()->sohbeteGecIkonu() && yuzey()->skorNick(0));
        EXPECT_FALSE(yuzey()->sohbeteGecIkonu()->geometry().intersects(yuzey()->skorNick(0)->geometry()));
        ekran("two_clients_watcher.png");
    });
    ASSERT_FALSE(HasFatalFailure());
    QStringList izleyenler;
    sunucuda([&](localsvc::GameServer &g) { izleyenler = g.tableWatchers(0, masa); });
    EXPECT_EQ(izleyenler, QStringList{"AYSE"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return masadaBiliniyor("AYSE"); }, kCap));
    // The owner's line reaches the watcher; hers never reached anyone.
    y->sohbetBileseni()->SendTableChatLine("herkese selam");
    ASSERT_NO_FATAL_FAILURE(ikincide([&] { ASSERT_TRUE(QTest::qWaitFor([&] { return sohbetteVar("herkese selam"); }, kCap)); }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return sohbetteVar("herkese selam"); }, kCap));
    EXPECT_FALSE(sohbetteVar("gizli"));
    EXPECT_FALSE(sohbetteVar("ilk"));

    // She stops watching and sits; the owner puts her off the table through her player menu.
    ikincide([&] {
        masadanAyril();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_NO_FATAL_FAILURE(koltugaDokun(masa, 1));
        ASSERT_TRUE(QTest::qWaitFor([&] { return rozetli("AYSE") && dmb()->OyuncuMuyum == 1; }, kCap));
    });
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QTest::qWaitFor([&] { return rozetli("AYSE"); }, kCap));
    y->oyuncuMenusu()->Secildi(2, "AYSE");
    ASSERT_TRUE(QTest::qWaitFor([&] { return y->NickEkranYerNoVer("AYSE") == TOyunMasasiYuzey::kYerYok; }, kCap));
    ikincide([&] {
        ASSERT_TRUE(QTest::qWaitFor([&] { return yuzey() == nullptr && dmb()->BenimMasaNo == 0; }, kCap));
        // The table she was put off does not take her back.
        ASSERT_NO_FATAL_FAILURE(koltugaDokun(masa, 1));
        ASSERT_TRUE(QTest::qWaitFor([&] { return katmanMetni() == GetUiText(391) + QLatin1Char('!'); }, kCap));
        EXPECT_EQ(dmb()->BenimMasaNo, 0);
    });
    ASSERT_FALSE(HasFatalFailure());
    masadanAyril();
}

// AYSE sits at DENEME's table with notices on dialog layers above the table's own; DENEME puts
// her off: her table goes and takes every layer with it, so nothing stays over her room.
TEST_F(IkiIstemciMasaTest, APlayerPutOffTheTableKeepsNoDialogOverTheRoom)
{
    ikisiMasada();
    ASSERT_FALSE(HasFatalFailure());
    ikincide([&] {
        for (int k : {2, 6, 10})
            dialog()->MyShowHint(QStringLiteral("Bildirim %1").arg(k), 600000, ztZemineTiklanincaBeniYokEt, k);
    });
    yuzey()->oyuncuMenusu()->Secildi(2, "AYSE");
    ASSERT_TRUE(QTest::qWaitFor([&] { return yuzey()->NickEkranYerNoVer("AYSE") == TOyunMasasiYuzey::kYerYok; }, kCap));
    ikincide([&] {
        ASSERT_TRUE(QTest::qWaitFor([&] { return yuzey() == nullptr && dmb()->BenimMasaNo == 0; }, kCap));
        for (int k = 2; k <= 10; ++k)
            EXPECT_FALSE(dialog()->GetFrame(k, false)) << k;
        EXPECT_TRUE(oda()->isVisible());
    });
    ASSERT_FALSE(HasFatalFailure());
    masadanAyril();
}

// DENEME sits at his table with the room's tab strip put away and the general chat open on its
// tab; AYSE writes to him from the room, each kind of line twice. Each line turns the table's
// top-left icon to its message form; the icon opens the strip, the line's tab clears the mark,
// and back at the table the icon is the plain one again.
TEST_F(IkiIstemciMasaTest, APublicOrPrivateLineTurnsTheTablesIconToItsMessageFormUntilItsTabIsSeen)
{
    ikisiOdadaMasaAcik();
    ASSERT_FALSE(HasFatalFailure());
    // The general chat opened from the room menu, then back at the table: the strip goes.
    oda()->TagDugmesi(-18)->activate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return oda()->GenelMesaj() && oda()->GenelMesaj()->isVisible(); }, kCap));
    sekmeyeDokun(2);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(oda()->OdaSekmeleriGosterimde());
    EXPECT_EQ(yuzey()->solUstResimAdi().toStdString(), "menu_icon_g");
    // His private messages open a few seconds after his entry; the server knows it then.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        std::optional<bool> kapali;
        sunucuda([&](localsvc::GameServer &g) { kapali = g.privateRefusalTold(QStringLiteral("DENEME")); });
        return kapali == false;
    }, kCap));

    struct Satir
    {
        const char *ad;
        int sekme; // the room tab the line marks
        std::function<void(const QString &)> yaz; // run as AYSE
    };
    const Satir satirlar[] = {
        {"a public line", 7, [this](const QString &m) { genelYaz(m); }},
        {"a private line", 3, [this](const QString &m) { denemeyeOzelYaz(m); }},
    };
    for (const Satir &c : satirlar)
        for (int kez = 1; kez <= 2; ++kez) {
            SCOPED_TRACE(testing::Message() << c.ad << ", line " << kez);
            const QString metin = QStringLiteral("%1 %2").arg(QLatin1String(c.ad)).arg(kez);
            ikincide([&] { c.yaz(metin); });
            ASSERT_FALSE(HasFatalFailure());
            ASSERT_TRUE(QTest::qWaitFor([&] { return serit()->GetBaslikMesajGeldi(c.sekme); }, kCap));
            QCoreApplication::processEvents();
            EXPECT_FALSE(oda()->OdaSekmeleriGosterimde());
            EXPECT_EQ(yuzey()->solUstResimAdi().toStdString(), "menu_icon_r");
            if (kez == 1)
                ekran(c.sekme == 7 ? "table_icon_public_line.png" : "table_icon_private_line.png");
            // The icon opens the strip; the line's tab shows it and takes the mark away.
            solUstIkonaDokun();
            ASSERT_FALSE(HasFatalFailure());
            EXPECT_TRUE(oda()->OdaSekmeleriGosterimde());
            EXPECT_EQ(yuzey()->solUstResimAdi().toStdString(), "menu_icon_b");
            sekmeyeDokun(c.sekme);
            ASSERT_FALSE(HasFatalFailure());
            EXPECT_FALSE(serit()->MesajGelenVarMi());
            // Back at the table: the plain icon.
            sekmeyeDokun(2);
            ASSERT_FALSE(HasFatalFailure());
            EXPECT_FALSE(oda()->OdaSekmeleriGosterimde());
            EXPECT_EQ(yuzey()->solUstResimAdi().toStdString(), "menu_icon_g");
        }
    masadanAyril();
}

TEST_F(IkiIstemciMasaTest, TheTableMenuInvitesTheOtherClientWhoWatchesThenTakesASeatFromInside)
{
    ikisiOdadaMasaAcik();
    ASSERT_FALSE(HasFatalFailure());
    TOyunMasasiYuzey *y = yuzey();

    // The table menu's properties row: the owner's dialog with its rows open.
    y->HandleSurfaceButtonClick(9);
    ASSERT_TRUE(QTest::qWaitFor([&] { return parcalar()->OzellikDialogu() != nullptr; }, kCap));
    EXPECT_TRUE(parcalar()->OzellikDialogu()->satirAcik(1));
    parcalar()->OzellikDialogu()->BTamamClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !kabuk()->MyDialog()->ekrandaDialogVarMi(); }, kCap));

    // An invitation that finds a dialog on the invitee's screen is refused at once: let the
    // notices AYSE's client may still show from the room go first.
    ikincide([&] {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !kabuk()->MyDialog()->ekrandaDialogVarMi(); }, kCap));
    });
    ASSERT_FALSE(HasFatalFailure());

    // The table menu's invitation row: the list of the room, AYSE chosen and invited. AYSE's
    // client shows the invitation; she accepts and watches the table.
    ayseyiDavetEt([&](TfrMasaDavetiGelen *g) {
        ekran("two_clients_invitation.png");
        g->BTamamClick();
        ASSERT_TRUE(QTest::qWaitFor([&] { return rozetli("DENEME") && dmb()->BenimMasaNo == masa; }, kCap));
        EXPECT_EQ(dmb()->OyuncuMuyum, 0);
        // The table menu's properties row for someone who is not the owner: nothing can change.
        yuzey()->HandleSurfaceButtonClick(9);
        ASSERT_TRUE(QTest::qWaitFor([&] { return parcalar()->OzellikDialogu() != nullptr; }, kCap));
        for (int r = 1; r <= 5; ++r)
            EXPECT_FALSE(parcalar()->OzellikDialogu()->satirAcik(r)) << r;
        parcalar()->OzellikDialogu()->BTamamClick();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !kabuk()->MyDialog()->ekrandaDialogVarMi(); }, kCap));
        // A tap on an empty seat's badge seats her there.
        const int bos = bosRozet();
        ASSERT_GE(bos, 0);
        const uint8_t gercek = yuzey()->EkraniGercekYereCevir(uint8_t(bos));
        yuzey()->HandleBadgeClick(uint8_t(bos));
        ASSERT_TRUE(QTest::qWaitFor([&] { return dmb()->OyuncuMuyum == 1 && rozetli("AYSE"); }, kCap));
        EXPECT_EQ(dmb()->MasadakiYerim, gercek);
        QStringList koltuklar;
        sunucuda([&](localsvc::GameServer &g) { koltuklar = g.tableSeats(0, masa); });
        EXPECT_EQ(koltuklar.value(gercek), "AYSE");
    });
    ASSERT_FALSE(HasFatalFailure());
    // The owner sees her badge; the room's list seats her.
    ASSERT_TRUE(QTest::qWaitFor([&] { return rozetli("AYSE"); }, kCap));
    EXPECT_EQ(masalar()->Masa(masa)->KisiSayisiVer(), 2);

    masadanAyril();
    ASSERT_FALSE(HasFatalFailure());
    // She owns the table now, and leaving closes it.
    ikincide([&] {
        ASSERT_TRUE(QTest::qWaitFor([&] { return dmb()->MasaSahibimiyim == 1; }, kCap));
        masadanAyril();
    });
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QTest::qWaitFor([&] { return masalar()->Masa(masa) == nullptr; }, kCap));
}

// An invitation calls the game half-played as the table list draws the table: DENEME's table
// with its game running, full or after KEMAL left it; DENEME invites AYSE, whose invitation is
// read beside DENEME's table list.
class IkiIstemciDavetYarimTest : public IkiIstemciMasaTest
{
protected:
    void davetiOku(bool kemalAyrilir, const char *satir2)
    {
        servisBaslat();
        sunucuda([&](localsvc::GameServer &g) {
            for (const char *n : {"ALI", "VELI", "KEMAL"})
                ASSERT_TRUE(g.crowdArrives(0, QString::fromLatin1(n), 1000));
            g.holdComputers(true);
        });
        ikisiOdadaMasaAcik();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_NO_FATAL_FAILURE(uyelerOturur(masa, {"ALI", "VELI", "KEMAL"}));
        ASSERT_TRUE(QTest::qWaitFor([&] { return rozetli("KEMAL"); }, kCap));
        OyunuBaslatGonder(*dmb());
        ASSERT_TRUE(QTest::qWaitFor([&] {
            bool oynaniyor = false;
            sunucuda([&](localsvc::GameServer &g) { oynaniyor = g.tableGame(0, masa) != nullptr; });
            return oynaniyor && yuzey()->GetOyunBasladi();
        }, kCap));
        if (kemalAyrilir)
            sunucuda([&](localsvc::GameServer &g) { ASSERT_TRUE(g.leavesTable(0, QStringLiteral("KEMAL"))); });
        // AYSE's client has nothing on screen (or it refuses an invitation at once) and lists
        // the table with its players.
        ikincide([&] {
            ASSERT_TRUE(QTest::qWaitFor([&] {
                return !kabuk()->MyDialog()->ekrandaDialogVarMi() && masalar()->Masa(masa) &&
                       masalar()->Masa(masa)->KisiSayisiVer() == (kemalAyrilir ? 3 : 4);
            }, kCap));
        });
        ASSERT_FALSE(HasFatalFailure());

        ayseyiDavetEt([&](TfrMasaDavetiGelen *g) {
            EXPECT_EQ(g->satir2(), QString::fromUtf8(satir2));
            g->BiptalClick();
        });
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(QTest::qWaitFor([&] { return sohbetteVar(QStringLiteral("AYSE ") + GetUiText(493)); }, kCap));
        // The inviter's table list draws the same: the half-played picture only with a free seat.
        const QString resim = masalar()->Masa(masa)->MasaRenkStr();
        EXPECT_TRUE(resim.startsWith(kemalAyrilir ? QStringLiteral("mg_2") : QStringLiteral("mg_1"))) << resim.toStdString();
        masadanAyril();
    }
};

TEST_F(IkiIstemciDavetYarimTest, AFullTablesRunningGameIsNotCalledHalfPlayed)
{
    davetiOku(false, "Oyuncu Sayısı: 4");
}

TEST_F(IkiIstemciDavetYarimTest, ARunningGameWithAFreeSeatIsCalledHalfPlayed)
{
    davetiOku(true, "Oyuncu Sayısı: 3   Yarım Kalan Oyun");
}

// AYSE has the table's properties open, all rows closed to her, when DENEME leaves: she becomes
// the owner, and the open dialog's rows open for her.
TEST_F(IkiIstemciMasaTest, ThePropertiesDialogOpensItsRowsForAPlayerWhoBecomesTheOwner)
{
    ikisiMasada();
    ASSERT_FALSE(HasFatalFailure());
    ikincide([&] {
        yuzey()->HandleSurfaceButtonClick(9);
        ASSERT_TRUE(QTest::qWaitFor([&] { return parcalar()->OzellikDialogu() != nullptr; }, kCap));
        for (int r = 1; r <= 5; ++r)
            EXPECT_FALSE(parcalar()->OzellikDialogu()->satirAcik(r)) << r;
    });
    ASSERT_FALSE(HasFatalFailure());
    masadanAyril();
    ASSERT_FALSE(HasFatalFailure());
    ikincide([&] {
        ASSERT_TRUE(QTest::qWaitFor([&] { return dmb()->MasaSahibimiyim == 1; }, kCap));
        TfrMasaOzellikleri *f = parcalar()->OzellikDialogu();
        ASSERT_TRUE(f);
        for (int r = 1; r <= 5; ++r)
            EXPECT_TRUE(f->satirAcik(r)) << r;
        ekran("two_clients_new_owner_properties.png");
        f->BTamamClick();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !kabuk()->MyDialog()->ekrandaDialogVarMi(); }, kCap));
        masadanAyril();
    });
}

TEST_F(IkiIstemciSaatliMasaTest, ThePlayerOnTurnWhoLetsTheMoveTimeRunOutIsWarnedThenPutOffForBoth)
{
    ikisiMasadaIkiUyeOdada();
    ASSERT_FALSE(HasFatalFailure());
    TOyunMasasiYuzey *y = yuzey();
    sunucuda([&](localsvc::GameServer &g) {
        ASSERT_TRUE(g.sitsAt(0, "MEHMET", masa, 2));
        ASSERT_TRUE(g.sitsAt(0, "ZEYNEP", masa, 3));
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return rozetli("ZEYNEP") && y->uyariBandiButonTur() == 1; }, kCap));
    y->HandleWarningBandButton();

    // The computer plays its seats at once: the turn comes to one of the two clients and waits.
    QPointer<TOyunMasasiYuzey> digeri;
    ikincide([&] { digeri = yuzey(); });
    ASSERT_TRUE(digeri);
    const auto bekliyor = [&](TOyunMasasiYuzey *s) {
        return s->GetOyunBasladi() && s->hamleSuresi()->sayiyor() && s->SiraKimde() <= 1;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return bekliyor(y) && bekliyor(digeri) && y->SiraKimde() == digeri->SiraKimde(); },
                                kCap));
    const bool bende = y->SiraKimde() == 0;
    const uint8_t bosalan = y->SiraKimde(); // the seat of the one the rule will put off
    const QString siradaki = bende ? QStringLiteral("DENEME") : QStringLiteral("AYSE");
    QPointer<TOyunMasasiYuzey> sirada(bende ? y : digeri.data());
    QPointer<TOyunMasasiYuzey> bakan(bende ? digeri.data() : y);
    const int sure = sirada->hamleSuresi()->oynamaSuresi();
    ASSERT_GT(sure, 0);
    EXPECT_EQ(bakan->hamleSuresi()->oynamaSuresi(), sure);

    // The time runs out once: the one on turn is warned and gets the time again; the other
    // client only restarts its count-down.
    ASSERT_TRUE(saniyelerleBekle([&] { return sirada->uyarilar()->BalonYazisi() == GetUiText(459) + QLatin1Char('!'); },
                                 sure + 1));
    EXPECT_TRUE(sirada->hamleSuresi()->sayiyor());
    EXPECT_LE(sirada->hamleSuresi()->saniyeSay(), 1);
    EXPECT_TRUE(bakan->uyarilar()->BalonYazisi().isEmpty());
    EXPECT_TRUE(bakan->hamleSuresi()->sayiyor());
    EXPECT_NE(bakan->NickEkranYerNoVer(siradaki), TOyunMasasiYuzey::kYerYok);

    // And again in the same turn: the rule puts him off the table; both clients see the seat go.
    ASSERT_TRUE(saniyelerleBekle([&] { return sirada.isNull(); }, sure + 1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return bakan && bakan->NickEkranYerNoVer(siradaki) == TOyunMasasiYuzey::kYerYok; },
                                kCap));
    QStringList koltuklar;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        sunucuda([&](localsvc::GameServer &g) { koltuklar = g.tableSeats(0, masa); });
        return !koltuklar.contains(siradaki);
    }, kCap));
    // The one put off is at no table, and the program itself refuses him the seat he left (the
    // service is not asked): the table is on his list of tables he was put off. The other
    // leaves the running game too.
    const auto cikti = [&] {
        ASSERT_TRUE(QTest::qWaitFor([&] { return dmb()->BenimMasaNo == 0; }, kCap));
        EXPECT_TRUE(kabuk()->BuMasadanAtilmismiyim(masa));
        ASSERT_TRUE(QTest::qWaitFor([&] {
            const TLyMasa *m = masalar()->Masa(masa);
            return m && m->Koltuk(bosalan) && m->Koltuk(bosalan)->bos();
        }, kCap));
        ASSERT_NO_FATAL_FAILURE(koltugaDokun(masa, bosalan));
        EXPECT_TRUE(QTest::qWaitFor([&] { return katmanMetni() == GetUiText(391) + QLatin1Char('!'); }, kCap))
            << katmanMetni().toStdString();
        EXPECT_EQ(dmb()->BenimMasaNo, 0);
        QStringList oturan;
        sunucuda([&](localsvc::GameServer &g) { oturan = g.tableSeats(0, masa); });
        EXPECT_FALSE(oturan.contains(siradaki));
    };
    const auto ayrilir = [&] {
        bakan->MasadanAyril(false, QString());
        EXPECT_TRUE(QTest::qWaitFor([&] { return bakan.isNull() && dmb()->BenimMasaNo == 0; }, kCap));
    };
    if (bende) {
        ASSERT_NO_FATAL_FAILURE(cikti());
        ikincide(ayrilir);
    } else {
        ikincide(cikti);
        ayrilir();
    }
}

// An evening's journey: AYSE sits at DENEME's table and reads its score table; the owner puts
// her off, so the table goes from her screen with the score table up; she reads the notice,
// opens the messenger and closes it. Nothing is left on her dialog layers, and DENEME's
// invitation to his table is shown to her, not refused.
TEST_F(IkiIstemciMasaTest, AnInvitationAfterTheTableWentWithItsScoreTableUpIsShown)
{
    ikisiOdadaMasaAcik();
    ASSERT_FALSE(HasFatalFailure());
    TOyunMasasiYuzey *y = yuzey();
    ikincide([&] {
        masayaGel(1);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(QTest::qWaitFor([&] { return rozetli("AYSE"); }, kCap));
        auto *o = dynamic_cast<TfrOnline *>(form->frOnline());
        ASSERT_TRUE(o);
        o->ScoreImageClick(); // her tap on the score image
        ASSERT_TRUE(katmandaBekle<TfrMyFrameDialog>(6));
    });
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QTest::qWaitFor([&] { return rozetli("AYSE"); }, kCap));
    y->oyuncuMenusu()->Secildi(2, "AYSE");
    ikincide([&] {
        ASSERT_TRUE(QTest::qWaitFor([&] { return yuzey() == nullptr && dmb()->BenimMasaNo == 0; }, kCap));
        // The notice of the removal goes by itself.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !katmanMetni().isEmpty(); }, kCap));
        ASSERT_TRUE(QTest::qWaitFor([&] { return katmanda<TfrHintDialog>(1) == nullptr; }, kCap));
        QPointer<TKelvozTazuOrtak> p(messengerPaneliAc([](TKelvozTazuOrtak &) { return true; }));
        ASSERT_TRUE(p);
        p->NickimBaslik()->KapatIkonu()->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !p; }, kCap));
        for (int k = 1; k <= TDmMyDialog::kKatmanSayisi; ++k)
            EXPECT_FALSE(dialog()->GetFrame(k, false)) << "layer " << k;
    });
    ASSERT_FALSE(HasFatalFailure());

    ayseyiDavetEt([&](TfrMasaDavetiGelen *g) {
        EXPECT_TRUE(g->zamanlayiciCalisiyor());
        g->BiptalClick();
    });
    ASSERT_FALSE(HasFatalFailure());
    // Her own answer reaches him, once she gave it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return sohbetteVar(QStringLiteral("AYSE ") + GetUiText(493)); }, kCap));
    masadanAyril();
}

} // namespace

namespace {

// A player who picks another avatar at the table (the icon picker from his own badge's menu) sees
// it on his own badge at once, and the other player at the table sees it on that badge too; the
// same the other way round.
TEST_F(IkiIstemciMasaTest, AnAvatarChangedAtTheTableShowsOnTheBadgesOfBothClients)
{
    servisBaslat();
    ikisiMasada();
    ASSERT_FALSE(HasFatalFailure());
    const auto rozetIkonu = [&](const char *nick) {
        TOyunMasasiYuzey *y = yuzey();
        const uint8_t e = y ? y->NickEkranYerNoVer(QString::fromLatin1(nick)) : TOyunMasasiYuzey::kYerYok;
        TSkorNick *r = e < 4 ? y->skorNick(e) : nullptr;
        return r ? r->ikonNo() : -1;
    };
    // The current client's own badge's menu opens the picker, where he chooses `yeni`.
    const auto ikonSec = [&](const char *nick, int yeni) {
        yuzey()->oyuncuMenusu()->Secildi(5, QString::fromLatin1(nick));
        yuzey()->oyuncuMenusu()->SecileniYap();
        TfrIkonSecmeEkrani *s = katmandaBekle<TfrIkonSecmeEkrani>(1);
        ASSERT_TRUE(s);
        ASSERT_GE(s->KutuAdet(), yeni);
        s->Kutu(yeni - 1)->activate();
        ekran("table_icon_picker.png");
        s->BTamamClick();
        EXPECT_EQ(dmb()->ImageNom, yeni);
    };

    const int ayseEski = rozetIkonu("AYSE");
    const int ayseYeni = ayseEski == 17 ? 18 : 17;
    ikincide([&] {
        ASSERT_EQ(rozetIkonu("AYSE"), ayseEski);
        ikonSec("AYSE", ayseYeni);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(rozetIkonu("AYSE"), ayseYeni);
    });
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(QTest::qWaitFor([&] { return rozetIkonu("AYSE") == ayseYeni; }, kCap)) << rozetIkonu("AYSE");
    ekran("table_badge_new_avatar.png");

    const int denemeEski = rozetIkonu("DENEME");
    const int denemeYeni = denemeEski == 21 ? 22 : 21;
    ikonSec("DENEME", denemeYeni);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(rozetIkonu("DENEME"), denemeYeni);
    ikincide([&] {
        EXPECT_TRUE(QTest::qWaitFor([&] { return rozetIkonu("DENEME") == denemeYeni; }, kCap))
                << rozetIkonu("DENEME");
        masadanAyril();
    });
    ASSERT_FALSE(HasFatalFailure());
    masadanAyril();
}

} // namespace
