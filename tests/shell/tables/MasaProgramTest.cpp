// The whole program at the room's tables, offscreen: the real main form, shell, session, room
// screen and table parts against the local service on loopback. A member enters a room with
// tables, sees them in order and colour, is refused a taken seat, sits, leaves, watches, opens
// a table with chosen options, invites members (one comes, one refuses), sees a table empty and
// leave the list, and takes the one-tap best table.

#include "tests/shell/tables/MasaProgramOrtami.h"
#include "tests/support/TestSabitleri.h"
#include "tests/support/ProgramCerceveleri.h"

#include "common/UiTexts.h"
#include "okey/table/frOnline.h"
#include "okey_core/table/MasaModeli.h"
#include "protocol/session/requests/TableRequests.h"
#include "tables/MasaBekleme.h"
#include "tables/OyunAltYapi.h"
#include "tables/OyunPaketThread.h"
#include "tables/model/NickListesiModel.h"
#include "tables/frDavetEtListe.h"
#include "tables/frMasaOzellikleri.h"
#include "tools/local_service/RoomPackets.h"
#include "tools/local_service/WireText.h"
#include "ui/base/Erisilebilirlik.h"

#include <QApplication>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {


class MasaProgramTest : public MasaProgramTesti
{
protected:
    TOkeyCerceveFabrikalari cerceveler() const override { return programinCerceveleri(); }
};

TEST_F(MasaProgramTest, TablesOfARoomFromEntryToTheBestTable)
{
    servisBaslat();
    localsvc::TableOptions ozel;
    ozel.privateTable = 1;
    sunucuda([&](localsvc::GameServer &g) {
        for (auto [n, p] : {std::pair{"ALI", 1000}, {"VELI", 1002}, {"AYSE", 1004}, {"FATMA", 1001},
                            {"MEHMET", 1200}, {"ZEYNEP", 1400}, {"KEMAL", 1600}})
            ASSERT_TRUE(g.crowdArrives(0, QString::fromLatin1(n), p));
        ASSERT_EQ(g.openTable(0, "ALI"), 1);
        ASSERT_TRUE(g.sitsAt(0, "VELI", 1, 2));
        ASSERT_EQ(g.openTable(0, "AYSE", ozel), 2);
    });
    ASSERT_NO_FATAL_FAILURE(ac());
    ASSERT_NO_FATAL_FAILURE(uyeOlarakOdayaGir());
    // The room's tables: public before private, by number, with their colours and seats. The
    // colours and the seats come in packets of their own after the tables themselves.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return masalar()->GetMasaSayisi() == 2 && !masalar()->Masa(1)->MasaRenkStr().isEmpty()
            && !masalar()->Masa(2)->MasaRenkStr().isEmpty() && masalar()->Masa(1)->KisiSayisiVer() == 2;
    }, kCap));
    EXPECT_EQ(sira(), (QList<int>{1, 2}));
    EXPECT_EQ(masalar()->Masa(1)->MasaRenkStr(), "mg_1" + kabuk()->KaynakStrVer());
    EXPECT_EQ(masalar()->Masa(2)->MasaRenkStr(), "mg_3" + kabuk()->KaynakStrVer());
    EXPECT_EQ(masalar()->Masa(1)->MasaNickleriVer(), (TMasaNickler{"ALI", "", "VELI", ""}));
    // Under the seats the nicks read as their owners typed them: the server's capital I is an i.
    EXPECT_EQ(masalar()->Masa(1)->GosterilenNick(0), QStringLiteral("ali"));
    EXPECT_EQ(masalar()->Masa(1)->GosterilenNick(2), QStringLiteral("veli"));
    EXPECT_TRUE(masalar()->isVisible());
    ekran("tables_room_entry.png");

    // A table opened while the user is in the room comes in front of the public tables.
    sunucuda([&](localsvc::GameServer &g) { ASSERT_EQ(g.openTable(0, "MEHMET"), 3); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return masalar()->GetMasaSayisi() == 3; }, kCap));
    EXPECT_EQ(sira(), (QList<int>{3, 1, 2}));

    // A seat taken by someone else just before the request: the server's refusal text.
    sunucuda([&](localsvc::GameServer &g) { ASSERT_TRUE(g.sitsAt(0, "FATMA", 1, 1)); });
    ASSERT_NO_FATAL_FAILURE(koltugaDokun(1, 1, false)); // before the client has heard of her
    ASSERT_TRUE(QTest::qWaitFor([&] { return katmanMetni() == GetUiText(444); }, kCap)) << katmanMetni().toStdString();
    EXPECT_EQ(masalar()->Masa(1)->KisiSayisiVer(), 3);

    // A private table refuses without an invitation.
    ASSERT_NO_FATAL_FAILURE(koltugaDokun(2, 1));
    EXPECT_EQ(katmanMetni(), GetUiText(389) + "!");

    // A free seat: the table opens with the user on it.
    ASSERT_NO_FATAL_FAILURE(koltugaDokun(3, 2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return parcalar()->Bekleme() != nullptr; }, kCap));
    TMasaBekleme *b = parcalar()->Bekleme();
    EXPECT_EQ(b->KoltuktakiNick(0), "MEHMET");
    EXPECT_EQ(b->KoltuktakiNick(2), "DENEME");
    QStringList koltuklar;
    sunucuda([&](localsvc::GameServer &g) { koltuklar = g.tableSeats(0, 3); });
    EXPECT_EQ(koltuklar, (QStringList{"MEHMET", "", "DENEME", ""}));
    ekran("tables_waiting_view.png");
    // One table at a time.
    oda()->TagDugmesi(-9)->activate();
    EXPECT_EQ(katmanMetni(), GetUiText(390));

    // Leaving: back to the room's tables.
    b->AyrilButonu()->activate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return parcalar()->Bekleme() == nullptr && dmb()->BenimMasaNo == 0; }, kCap));
    EXPECT_EQ(masalar()->Masa(3)->KisiSayisiVer(), 1);

    // Watching a table.
    ASSERT_NO_FATAL_FAILURE(koltugaDokun(1, -1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return parcalar()->Bekleme() != nullptr; }, kCap));
    QStringList izleyenler;
    sunucuda([&](localsvc::GameServer &g) { izleyenler = g.tableWatchers(0, 1); });
    EXPECT_EQ(izleyenler, QStringList{"DENEME"});
    EXPECT_EQ(parcalar()->Bekleme()->KoltuktakiNick(1), "FATMA");
    // A watcher is no owner: the table's properties cannot be changed.
    parcalar()->Bekleme()->OzellikButonu()->activate();
    ASSERT_TRUE(parcalar()->OzellikDialogu());
    for (int r = 1; r <= 5; ++r)
        EXPECT_FALSE(parcalar()->OzellikDialogu()->satirAcik(r)) << r;
    parcalar()->OzellikDialogu()->BTamamClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !kabuk()->MyDialog()->ekrandaDialogVarMi(); }, kCap));
    parcalar()->Bekleme()->AyrilButonu()->activate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return parcalar()->Bekleme() == nullptr; }, kCap));

    // Opening a table without partners (they are on by default).
    oda()->TagDugmesi(-8)->activate();
    TfrOyunOzellikleriVeMasaAcma *f = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (f = katmanda<TfrOyunOzellikleriVeMasaAcma>(1)) != nullptr; }, kCap));
    f->CbTiklandi(1);
    f->BTamamClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return parcalar()->Bekleme() != nullptr && masalar()->GetMasaSayisi() == 4; }, kCap));
    const uint8_t benim = dmb()->BenimMasaNo;
    EXPECT_EQ(benim, 4);
    EXPECT_EQ(dmb()->MasaSahibimiyim, 1);
    std::optional<localsvc::TableOptions> o;
    sunucuda([&](localsvc::GameServer &g) { o = g.tableOptions(0, 4); });
    ASSERT_TRUE(o);
    EXPECT_EQ(o->partners, 0);
    EXPECT_EQ(o->penalties, 1);
    EXPECT_EQ(masalar()->Masa(4)->MasaOzellikVer().esli, 0);
    EXPECT_EQ(masalar()->Masa(4)->MasaNickleriVer()[0], "DENEME");

    // The owner makes the spectators silent: the service and the list follow.
    parcalar()->Bekleme()->OzellikButonu()->activate();
    ASSERT_TRUE(parcalar()->OzellikDialogu());
    ekran("tables_properties.png");
    parcalar()->OzellikDialogu()->CbTiklandi(3);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        sunucuda([&](localsvc::GameServer &g) { o = g.tableOptions(0, 4); });
        return o && o->silentWatchers == 1;
    }, kCap));
    EXPECT_EQ(masalar()->Masa(4)->MasaOzellikVer().sessizIzleyici, 1);
    parcalar()->OzellikDialogu()->BTamamClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !kabuk()->MyDialog()->ekrandaDialogVarMi(); }, kCap));

    // Inviting: the list holds the members at no table; one with even points comes and sits,
    // one with odd points refuses.
    parcalar()->Bekleme()->DavetButonu()->activate();
    TfrDavetEtListe *d = katmandaBekle<TfrDavetEtListe>(1);
    ASSERT_TRUE(d);
    ekran("tables_invite_list.png");
    ASSERT_GE(davetSatiri(*d, "KEMAL"), 0);
    const int zeynepSatiri = davetSatiri(*d, "ZEYNEP");
    davetGonder(*d, "ZEYNEP");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(d->satir(zeynepSatiri)->isEnabled()); // an invitation sent disables its row
    ASSERT_TRUE(QTest::qWaitFor([&] { return parcalar()->Bekleme() && parcalar()->Bekleme()->KoltuktakiNick(1) == "ZEYNEP"; }, kCap));
    EXPECT_EQ(masalar()->Masa(4)->KisiSayisiVer(), 2);
    ekran("tables_invited_sat.png");

    // A table empties and leaves the list.
    sunucuda([&](localsvc::GameServer &g) { ASSERT_TRUE(g.leavesTable(0, "MEHMET")); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return masalar()->Masa(3) == nullptr; }, kCap));
    EXPECT_EQ(masalar()->GetMasaSayisi(), 3);

    // Leave the own table (the table stays: ZEYNEP takes it over), then the one-tap best table:
    // table 1 with three players.
    parcalar()->Bekleme()->AyrilButonu()->activate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return parcalar()->Bekleme() == nullptr && dmb()->BenimMasaNo == 0; }, kCap));
    oda()->TagDugmesi(-9)->activate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return parcalar()->Bekleme() != nullptr; }, kCap));
    EXPECT_EQ(dmb()->BenimMasaNo, 1);
    sunucuda([&](localsvc::GameServer &g) { koltuklar = g.tableSeats(0, 1); });
    EXPECT_EQ(koltuklar, (QStringList{"ALI", "FATMA", "VELI", "DENEME"}));
}

// Tables opened one after another while the member is in the room are shown newest first, and
// Tab walks them in that order: from the first shown table's keys to the next shown table's, with
// nothing else between them.
TEST_F(MasaProgramTest, TabWalksTheRoomsTablesInTheOrderTheyAreShown)
{
    servisBaslat();
    const QStringList acanlar{"ALI", "VELI", "AYSE", "FATMA"};
    sunucuda([&](localsvc::GameServer &g) {
        for (const QString &n : acanlar)
            ASSERT_TRUE(g.crowdArrives(0, n, 1000));
    });
    ASSERT_NO_FATAL_FAILURE(ac());
    uyeOlarakOdayaGir();
    ASSERT_FALSE(HasFatalFailure());
    for (int i = 0; i < acanlar.size(); ++i) {
        sunucuda([&](localsvc::GameServer &g) { ASSERT_EQ(g.openTable(0, acanlar[i]), i + 1); });
        ASSERT_TRUE(QTest::qWaitFor([&] { return masalar()->GetMasaSayisi() == i + 1; }, kCap));
    }
    ASSERT_EQ(sira(), (QList<int>{4, 3, 2, 1}));

    // The keyboard at the first shown table, then Tab on and on: the tables it passes, in turn
    // (0: a control of no table).
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog()->ekrandaDialogVarMi(); }, kCap)) << katmanMetni().toStdString();
    QApplication::setActiveWindow(form.data());
    QWidget *ilk = ui::ilkKontrol(masalar()->Masa(4));
    ASSERT_TRUE(ilk);
    ilk->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == ilk; }, kCap))
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
    QList<int> gecilen;
    for (int i = 0; i < 30; ++i) {
        QWidget *w = QApplication::focusWidget();
        ASSERT_TRUE(w);
        int masa = 0;
        for (QWidget *p = w; p && !masa; p = p->parentWidget())
            if (auto *m = qobject_cast<TLyMasa *>(p))
                masa = m->GetMasaNo();
        if (gecilen.isEmpty() || gecilen.back() != masa)
            gecilen << masa;
        QTest::keyClick(w, Qt::Key_Tab);
    }
    ASSERT_GE(gecilen.size(), 5);
    EXPECT_EQ(gecilen.mid(0, 5), (QList<int>{4, 3, 2, 1, 0}));
}

TEST_F(MasaProgramTest, AnInvitedMemberWhoRefusesIsNamedInTheTableChat)
{
    servisBaslat();
    sunucuda([&](localsvc::GameServer &g) {
        ASSERT_TRUE(g.crowdArrives(0, "ALI", 1000));
        ASSERT_TRUE(g.crowdArrives(0, "FATMA", 1001));
    });
    ASSERT_NO_FATAL_FAILURE(ac());
    ASSERT_NO_FATAL_FAILURE(uyeOlarakOdayaGir());
    // Open a table and invite FATMA, who refuses: the line names her.
    ASSERT_NO_FATAL_FAILURE(dialoglaMasaAc());
    ASSERT_TRUE(parcalar()->Bekleme());
    parcalar()->DavetListesiniGoster();
    TfrDavetEtListe *d = katmandaBekle<TfrDavetEtListe>(1);
    ASSERT_TRUE(d);
    davetGonder(*d, "FATMA");
    ASSERT_FALSE(HasFatalFailure());
    const QString red = QStringLiteral("FATMA ") + GetUiText(493);
    ASSERT_TRUE(QTest::qWaitFor([&] { return parcalar()->Bekleme() && parcalar()->Bekleme()->SohbetSatirlari().contains(red); }, kCap));
}

// The server repeats a seated player's join (his short record: no seat) and then tells of his
// leave: the join named his table, so his row kept its seat and the leave takes him off it in the room's
// table picture. A leave of a nick the room does not list changes nothing (the head count stays).
TEST_F(MasaProgramTest, ASeatedPlayerWhoJoinsAgainThenLeavesIsOffHisSeatAndAStrayLeaveChangesNothing)
{
    servisBaslat();
    sunucuda([&](localsvc::GameServer &g) {
        ASSERT_TRUE(g.crowdArrives(0, "ALI", 1000));
        ASSERT_TRUE(g.crowdArrives(0, "VELI", 1002));
        ASSERT_EQ(g.openTable(0, "ALI"), 1);
        ASSERT_TRUE(g.sitsAt(0, "VELI", 1, 2));
    });
    ASSERT_NO_FATAL_FAILURE(ac());
    ASSERT_NO_FATAL_FAILURE(uyeOlarakOdayaGir());
    ASSERT_TRUE(QTest::qWaitFor([&] { return masalar()->GetMasaSayisi() == 1 && masalar()->Masa(1)->KisiSayisiVer() == 2; },
                                kCap));
    INickListesi *liste = dmb()->NickListesi();
    const auto baslik = [&] { return oda()->TagDugmesi(-2)->GetMyText(); };
    const auto sayili = [&](int n) { return QStringLiteral("(%1)").arg(n); };
    const int satir = liste->ListeAdetVer();
    EXPECT_TRUE(baslik().endsWith(sayili(satir + 1))) << baslik().toStdString();

    // VELI joins again, as the server writes a join of a player at table 1 (the table and the
    // player flag; no seat): his row is updated, not replaced, and keeps his seat there.
    const QByteArray katilim = localsvc::PacketWriter(localsvc::code::kUserJoined)
                                       .text("VELI")
                                       .u8(0)
                                       .text("192.168.1.10")
                                       .text("PC")
                                       .text("127.0.0.1")
                                       .u32(0)
                                       .u8(1)
                                       .u8(0x01 | 0x20) // sound card, player
                                       .u8(1)           // table 1
                                       .i32(1777)
                                       .u32(0)
                                       .u32(0)
                                       .u32(0)
                                       .u8(0)
                                       .bytes();
    sunucuda([&](localsvc::GameServer &g) { ASSERT_TRUE(g.sendRaw("DENEME", katilim)); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return liste->GetPuan(QStringLiteral("VELI")) == 1777; }, kCap));
    EXPECT_EQ(liste->ListeAdetVer(), satir);
    bool oyuncu = false;
    uint8_t masa = 0;
    auto *model = dynamic_cast<TNickListesiModel *>(liste);
    ASSERT_TRUE(model);
    EXPECT_EQ(model->GetYerNo(QStringLiteral("VELI"), oyuncu, masa), 2);
    EXPECT_EQ(masa, 1);
    EXPECT_TRUE(oyuncu);
    EXPECT_EQ(masalar()->Masa(1)->MasaNickleriVer(), (TMasaNickler{"ALI", "", "VELI", ""}));
    EXPECT_TRUE(baslik().endsWith(sayili(satir + 1))) << baslik().toStdString();

    // He leaves: off his seat, out of the list, the head count one less.
    sunucuda([&](localsvc::GameServer &g) { ASSERT_TRUE(g.sendRaw("DENEME", localsvc::userLeftPacket("VELI"))); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !liste->BuNickListedeMi(QStringLiteral("VELI")); }, kCap));
    EXPECT_EQ(masalar()->Masa(1)->MasaNickleriVer(), (TMasaNickler{"ALI", "", "", ""}));
    EXPECT_EQ(masalar()->Masa(1)->KisiSayisiVer(), 1);
    EXPECT_EQ(liste->ListeAdetVer(), satir - 1);
    EXPECT_TRUE(baslik().endsWith(sayili(satir))) << baslik().toStdString();

    // A leave of a nick nobody listed, then an avatar change of ALI that shows it was read.
    sunucuda([&](localsvc::GameServer &g) {
        ASSERT_TRUE(g.sendRaw("DENEME", localsvc::userLeftPacket("HAYALET")));
        ASSERT_TRUE(g.sendRaw("DENEME", localsvc::PacketWriter(0x23).u8(9).text("ALI").bytes()));
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return liste->GetIkonNo(QStringLiteral("ALI")) == 9; }, kCap));
    EXPECT_EQ(liste->ListeAdetVer(), satir - 1);
    EXPECT_TRUE(baslik().endsWith(sayili(satir))) << baslik().toStdString();
    EXPECT_EQ(masalar()->Masa(1)->MasaNickleriVer(), (TMasaNickler{"ALI", "", "", ""}));
}

} // namespace

namespace {

// The real program at a table of the local service: the user opens a table, three members of
// the room without a client of their own take the other seats (the service's computer plays
// them), the owner's start goes out and the first deal reaches the program's own online 101
// frame through the session and the table's task queue: the own rack holds the dealt tiles.
// The online frame is created as the table's surface creates it (the facade's frame handler).
TEST_F(MasaProgramTest, TheFirstDealReachesTheOwnRackOfTheOnlineFrame)
{
    servisBaslat();
    sunucuda([&](localsvc::GameServer &g) {
        for (const char *n : {"ALI", "VELI", "AYSE"})
            ASSERT_TRUE(g.crowdArrives(0, QString::fromLatin1(n), 1000));
    });
    ASSERT_NO_FATAL_FAILURE(ac());
    ASSERT_NO_FATAL_FAILURE(uyeOlarakOdayaGir());
    ASSERT_NO_FATAL_FAILURE(dialoglaMasaAc());
    ASSERT_TRUE(parcalar()->Bekleme());
    const uint8_t masa = dmb()->BenimMasaNo;
    ASSERT_NO_FATAL_FAILURE(uyelerOturur(masa, {"ALI", "VELI", "AYSE"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return parcalar()->Bekleme() && parcalar()->Bekleme()->KoltuktakiNick(3) == "AYSE"; }, kCap));

    QPointer<QWidget> cerceve = form->OyunAltYapi()->CreateOnlineGameFrame(nullptr);
    auto *online = dynamic_cast<TfrOnline *>(cerceve.data());
    ASSERT_TRUE(online);
    EXPECT_EQ(form->frOnline(), cerceve.data());
    ASSERT_NE(form->OyunAltYapi()->OyunPaketThread(), nullptr);

    OyunuBaslatGonder(*dmb());
    ASSERT_TRUE(QTest::qWaitFor([&] { return online->masa().raf(0).TasSayisiVer() > 0; }, kCap));
    int hakemde = -1;
    bool baslayanBen = false;
    sunucuda([&](localsvc::GameServer &g) {
        const localsvc::MasaOyunu *o = g.tableGame(0, masa);
        ASSERT_TRUE(o);
        EXPECT_TRUE(o->bilgisayarMi(1) && o->bilgisayarMi(2) && o->bilgisayarMi(3));
        EXPECT_FALSE(o->bilgisayarMi(0));
        hakemde = int(o->hakem().raf(0).size());
        baslayanBen = o->hakem().kacinciEl() == 1 && o->hakem().sirakimde() == 0 && o->hakem().atilanlar(3).empty();
    });
    const int raf = online->masa().raf(0).TasSayisiVer();
    EXPECT_TRUE(raf == 21 || raf == 22) << raf;
    EXPECT_EQ(raf, hakemde);
    if (raf == 22) {
        EXPECT_TRUE(baslayanBen);
    }

    // The frame goes as the shell lets a table frame go: the queue stops first.
    ASSERT_TRUE(form->OyunAltYapi()->WaitForPacketThread(false));
    form->OyunAltYapi()->DisposePacketThread(false);
    delete cerceve.data();
}

} // namespace
