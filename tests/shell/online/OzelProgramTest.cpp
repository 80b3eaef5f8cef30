// The whole program against the local service, offscreen, in the room: private conversations
// with the service's scripted users (both ways, typing notices, a refusal, three conversations
// in the title strip, one closed, one closing as its nick leaves), the profile of another user and one's
// own with a like, the statistics dialog of another user and one's own, and bad answers (a
// truncated profile, a line of 10 000 characters typed in).

#include "tests/support/CanliProgramTesti.h"
#include "tests/support/OlayBeklemesi.h"
#include "tests/support/TestSabitleri.h"
#include "tests/support/TestOutput.h"
#include "tests/support/UyariSayaci.h"

#include "common/GameCatalogue.h"
#include "common/IniFile.h"
#include "common/ServiceConfig.h"
#include "common/UiTexts.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "tables/NickListesi.h"
#include "room/LobiParcalari.h"
#include "room/frGenelMesaj.h"
#include "room/frNickimeTikladim.h"
#include "room/frOzelMesaj.h"
#include "room/frOzellerTabYonetici.h"
#include "room/frProfil.h"
#include "room/frTabAnaOdaIci.h"
#include "room/frTabSunucuOdaListesi.h"
#include "tables/model/NickListesiModel.h"
#include "shell/GercekKabukServisleri.h"
#include "shell/GirisKonagiAdaptoru.h"
#include "shell/ParolaKasasi.h"
#include "shell/ResimOnbellegi.h"
#include "shell/frGirisEkrani.h"
#include "shell/frGriZemin.h"
#include "shell/frOyunAltYapi.h"
#include "shell/frTabKayitliGiris.h"
#include "shell/frmOyun.h"
#include "tools/local_service/LocalServiceThread.h"
#include "tools/local_service/RoomPackets.h"
#include "tools/local_service/TypingObserver.h"
#include "tools/local_service/WireText.h"
#include "ui/base/DockLayout.h"
#include "ui/base/ImageWidget.h"
#include "ui/base/LabelWidget.h"
#include "ui/controls/ImageButtons.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/controls/MyEdit.h"
#include "ui/controls/MyVertScrollBox.h"
#include "ui/controls/YazismaAlani.h"
#include "ui/controls/frTabBaslik.h"
#include "ui/dialogs/DmMyDialog.h"
#include "ui/dialogs/MyDialogFrame.h"
#include "ui/dialogs/frHintDialog.h"

#include <QApplication>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The typing states the game server passed on, as "1DENEME > NICK" (the service keeps none).
// Written and read on the service's thread (the test reads it through its call onto that thread).
class YaziyorKaydi : public localsvc::TypingObserver
{
public:
    QStringList gorulen;
    void typingState(const QString &state, const QString &from, const QString &to) override
    {
        gorulen << state + from + QStringLiteral(" > ") + to;
    }
};

class OzelProgramTest : public CanliProgramTesti
{
protected:
    void servisSecenekleri(localsvc::ServiceOptions &o) override
    {
        o.script.minStepMs = 600000; // nobody comes or goes during a test
        o.script.maxStepMs = 600000;
        o.script.minReplyMs = 400;
        o.script.maxReplyMs = 800;
        ucretliUye(o);
    }
    void hazirla() override { servisBaslat(); }

    // Scripted users in the first room.
    QStringList yazilanlar()
    {
        QStringList l;
        sunucuda([&](localsvc::GameServer &g) {
            for (const QString &n : g.roomNicks(0))
                if (g.script().isScripted(n))
                    l << n;
        });
        return l;
    }
    TfrOzellerTabYonetici *ozeller() const { return oda() ? oda()->Ozeller() : nullptr; }
    TfrOzelMesaj *panel(const QString &nick) const { return ozeller() ? ozeller()->Panel(nick) : nullptr; }
    template <class T>
    T *katmanda(int katman = 1)
    {
        TMyDialogFrame *f = kabuk()->MyDialog()->GetFrame(katman, false);
        return f ? f->findChild<T *>() : nullptr;
    }
    QString ipucu(int katman = 1)
    {
        auto *h = dynamic_cast<TfrHintDialog *>(kabuk()->MyDialog()->GetFrame(katman, false));
        return h ? h->LMesaj->text() : QString();
    }
    // Every line of every private conversation open, and the warnings of the refused ones: what
    // came in so far of a flood of whispers.
    qsizetype gelenSatirlar() const
    {
        qsizetype n = 0;
        if (ozeller())
            for (const QString &nick : ozeller()->Nickler())
                if (TfrOzelMesaj *p = panel(nick))
                    n += p->YazismaAlani->TumYazilariVer().size();
        return n;
    }
    static bool satirVar(TfrOzelMesaj *p, const QString &bas)
    {
        if (!p)
            return false;
        for (const QString &s : p->YazismaAlani->TumYazilariVer())
            if (s.startsWith(bas))
                return true;
        return false;
    }
    void ekran(const char *ad) { EXPECT_TRUE(form->grab().toImage().save(testOutputPath(ad))) << ad; }
    // n more people in the first room, then the program opened and in that room.
    void kalabalikOdayaGir(int n)
    {
        int gelen = 0;
        sunucuda([&](localsvc::GameServer &g) { gelen = g.fillRoom(0, n); });
        ASSERT_EQ(gelen, n);
        ASSERT_NO_FATAL_FAILURE(ac());
        odayaGir();
    }
};

TEST_F(OzelProgramTest, PrivateChatWithScriptedUsersTypingRefusalAndThreeConversations)
{
    kalabalikOdayaGir(2);
    ASSERT_FALSE(HasFatalFailure());
    const QStringList kisiler = yazilanlar();
    ASSERT_GE(kisiler.size(), 2) << "scripted users in the first room";
    const QString a = kisiler[0], b = kisiler[1], c = QStringLiteral("Uye00001");

    // A tap on his row opens the conversation in the private tab.
    ASSERT_NO_FATAL_FAILURE(nickeDokun(a));
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel(a) != nullptr; }, kCap));
    EXPECT_EQ(oda()->AktifSanalTab(), 2);
    TfrOzelMesaj *p = panel(a);
    EXPECT_EQ(ozeller()->EkrandakiFr(), p);
    EXPECT_EQ(p->LNickBilgi->text(), a);

    // Typed and sent with Enter: the typing notice reaches the service, the echo comes back as
    // the own line, and his answer follows his typing notice.
    const auto yaziyor = std::make_shared<YaziyorKaydi>();
    sunucuda([&](localsvc::GameServer &g) { g.setTypingObserver(yaziyor); });
    p->EMesaj->setFocus();
    QTest::keyClicks(p->EMesaj, QStringLiteral("selam"));
    ASSERT_TRUE(QTest::qWaitFor([&] {
        QStringList l;
        sunucuda([&](localsvc::GameServer &) { l = yaziyor->gorulen; });
        return l.contains(QStringLiteral("1DENEME > ") + a);
    }, kCap));
    QTest::keyClick(p->EMesaj, Qt::Key_Return);
    EXPECT_TRUE(p->EMesaj->text().isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return satirVar(p, QStringLiteral("DENEME : selam")); }, kCap));
    ASSERT_TRUE(QTest::qWaitFor([&] { return p->DurumYazisi() == S("Mesaj yazıyor..."); }, kCap));
    ASSERT_TRUE(QTest::qWaitFor([&] { return satirVar(p, a + QStringLiteral(" > ")); }, kCap));
    ASSERT_TRUE(QTest::qWaitFor([&] { return p->DurumYazisi().startsWith(GetUiText(152)); }, kCap));
    EXPECT_TRUE(p->Banayazdi());
    for (int i = 0; i < p->YazismaAlani->model().count(); ++i) {
        if (const ui::ChatLine &l = p->YazismaAlani->model().at(i); l.text().startsWith(a + QStringLiteral(" > "))) {
            EXPECT_EQ(l.runs.value(0).color, 0xFF000080u);
        }
    }
    ekran("private_chat_online.png");

    // 10 000 characters pasted: the line keeps 120, and those 120 go out and come back.
    p->EMesaj->setText(QString(10000, QLatin1Char('k')));
    EXPECT_EQ(p->EMesaj->text().size(), 120);
    p->MesajGonder();
    ASSERT_TRUE(QTest::qWaitFor([&] { return satirVar(p, QStringLiteral("DENEME : ") + QString(120, QLatin1Char('k'))); }, kCap));

    // He refuses private messages: the edit line says so and takes nothing.
    sunucuda([&](localsvc::GameServer &g) { g.refusePrivate(a, true); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !p->EMesaj->isEnabled(); }, kCap));
    EXPECT_EQ(p->EMesaj->text(), S("Özel mesaj istemiyor"));
    const int satir = p->YazismaAlani->GetSatirAdet();
    p->MesajGonder();
    QTest::qWait(200);
    EXPECT_EQ(p->YazismaAlani->GetSatirAdet(), satir);
    ekran("private_chat_refused.png");
    sunucuda([&](localsvc::GameServer &g) { g.refusePrivate(a, false); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return p->EMesaj->isEnabled(); }, kCap));

    // A second and a third conversation: three titles; his line marks the one not shown.
    ASSERT_NO_FATAL_FAILURE(nickeDokun(b));
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel(b) != nullptr; }, kCap));
    ASSERT_NO_FATAL_FAILURE(nickeDokun(c));
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel(c) != nullptr; }, kCap));
    EXPECT_EQ(ozeller()->Basliklar()->GetBaslikAdet(), 3);
    EXPECT_EQ(ozeller()->EkrandakiFr(), panel(c));
    panel(b)->EMesaj->setText(QStringLiteral("naber"));
    panel(b)->MesajGonder();
    ASSERT_TRUE(QTest::qWaitFor([&] { return satirVar(panel(b), b + QStringLiteral(" > ")); }, kCap));
    EXPECT_TRUE(ozeller()->BuHaricMesajGelenVarmi(c));
    ekran("private_three_titles_online.png");
    // Closing the third from its own row: two titles, none shown until one is picked.
    panel(c)->MyBKapat->activate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel(c) == nullptr; }, kCap));
    EXPECT_EQ(ozeller()->Basliklar()->GetBaslikAdet(), 2);
    EXPECT_EQ(ozeller()->Nickler(), (QStringList{a, b}));

    // He leaves the room: his conversation closes; the other stays.
    sunucuda([&](localsvc::GameServer &g) { g.script().stop(); g.scriptedLeaves(0, a); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel(a) == nullptr; }, kCap));
    EXPECT_EQ(ozeller()->Nickler(), QStringList{b});
}

// Private lines from a guest who is not in the user's room (a flood of them, as a hostile guest
// sends them from elsewhere on the server) open nothing: no conversation, no tab, no mark. The room
// screen opens a conversation for a line only when its nick is in the room's list; a line from a
// nick in the room, after the flood, opens his, and so does a line from a guest in the room.
TEST_F(OzelProgramTest, PrivateLinesFromAGuestOutsideTheRoomOpenNothing)
{
    kalabalikOdayaGir(1);
    ASSERT_FALSE(HasFatalFailure());
    const QStringList kisiler = yazilanlar();
    ASSERT_FALSE(kisiler.isEmpty());
    const QString icerde = kisiler[0], misafir = QStringLiteral("M4242");
    ASSERT_TRUE(IsGuestNick(misafir));
    sunucuda([&](localsvc::GameServer &g) {
        g.script().stop();
        for (int i = 0; i < 2000; ++i)
            g.scriptedWhispers(misafir, QStringLiteral("DENEME"), QStringLiteral("selam %1").arg(i));
        g.scriptedWhispers(icerde, QStringLiteral("DENEME"), QStringLiteral("merhaba"));
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel(icerde) && satirVar(panel(icerde), icerde + QStringLiteral(" > ")); },
                                kCap));
    EXPECT_EQ(panel(misafir), nullptr);
    EXPECT_EQ(ozeller()->Nickler(), QStringList{icerde});

    // A guest in the room: his line opens his conversation (being a guest is no reason to drop it).
    localsvc::RoomUser u;
    u.nick = QStringLiteral("M4243");
    sunucuda([&](localsvc::GameServer &g) { g.scriptedEnters(0, u); });
    ASSERT_TRUE(QTest::qWaitFor([&] {
        TNickListesi *n = oda() ? oda()->NickListesi() : nullptr;
        if (!n)
            return false;
        n->Yenile();
        return n->NickSirasi(u.nick) >= 0;
    }, kCap));
    sunucuda([&](localsvc::GameServer &g) { g.scriptedWhispers(u.nick, QStringLiteral("DENEME"), QStringLiteral("selam")); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel(u.nick) && satirVar(panel(u.nick), u.nick + QStringLiteral(" > ")); },
                                kCap));
    EXPECT_EQ(panel(misafir), nullptr);
}

// A hostile server sends five private lines from each of 90 people in the room: the first 40 open
// their conversations, the rest are refused with the hint. The warning that a conversation was
// not opened is written a few times, not once a line (250 lines used to reach the console); the
// user's open conversations keep getting their lines.
TEST_F(OzelProgramTest, ConversationsPastTheLimitWarnAFewTimesNotOnceALine)
{
    kalabalikOdayaGir(90);
    ASSERT_FALSE(HasFatalFailure());
    const TUyariSayaci uyarilar({QStringLiteral("a private conversation was not opened")});
    sunucuda([&](localsvc::GameServer &g) { g.script().stop(); });
    const QString ilk = QStringLiteral("Uye00001");
    for (int tur = 0; tur < 5; ++tur) {
        sunucuda([&](localsvc::GameServer &g) {
            for (int n = 1; n <= 90; ++n)
                g.scriptedWhispers(QStringLiteral("Uye%1").arg(n, 5, 10, QLatin1Char('0')), QStringLiteral("DENEME"),
                                   QStringLiteral("selam %1").arg(tur));
            g.scriptedWhispers(ilk, QStringLiteral("DENEME"), QStringLiteral("tur %1 bitti").arg(tur));
        });
        // Each round is taken whole before the next is sent, for as long as its lines keep coming.
        ASSERT_TRUE(bekleme::ilerledikce(
                [&] { return panel(ilk) && satirVar(panel(ilk), ilk + QStringLiteral(" > tur %1 bitti").arg(tur)); },
                [&] { return gelenSatirlar(); }, kCap))
                << "round " << tur << ", " << gelenSatirlar() << " lines in";
    }
    EXPECT_EQ(ozeller()->Nickler().size(), TfrOzellerTabYonetici::kEnFazlaPanel);
    EXPECT_EQ(panel(QStringLiteral("Uye00041")), nullptr);
    EXPECT_TRUE(ipucu().startsWith(QStringLiteral("En fazla 40 özel yazışma açık olabilir")));
    EXPECT_TRUE(satirVar(panel(QStringLiteral("Uye00040")), QStringLiteral("Uye00040 > selam 4")));
    // 50 refused people, five lines each: the first five warnings, then the 10th and the 100th.
    EXPECT_LE(uyarilar.satir(), 7u);
    EXPECT_GE(uyarilar.satir(), 1u);
}

TEST_F(OzelProgramTest, ThePrivateTabKeepsItsMarkOnlyWhileAConversationLeftOpenHasOne)
{
    kalabalikOdayaGir(3);
    ASSERT_FALSE(HasFatalFailure());
    const QString a = QStringLiteral("Uye00001"), b = QStringLiteral("Uye00002"), c = QStringLiteral("Uye00003");
    for (const QString &n : {a, b, c}) {
        ASSERT_NO_FATAL_FAILURE(nickeDokun(n));
        ASSERT_TRUE(QTest::qWaitFor([&] { return panel(n) != nullptr; }, kCap)) << n.toStdString();
    }
    EXPECT_EQ(ozeller()->EkrandakiFr(), panel(c));
    TfrTabBaslik *serit = oda()->frTabBaslik;
    const auto yaz = [&](const QString &kimden) {
        sunucuda([&](localsvc::GameServer &g) { g.scriptedWhispers(kimden, QStringLiteral("DENEME"), QStringLiteral("selam")); });
    };
    const auto ayril = [&](const QString &kim) {
        sunucuda([&](localsvc::GameServer &g) { g.crowdLeaves(kim); });
        return QTest::qWaitFor([&] { return panel(kim) == nullptr; }, kCap);
    };

    // Back in the room; two of the three write: their titles and the private tab are marked.
    oda()->TabSec(1);
    ASSERT_EQ(oda()->AktifSanalTab(), 0);
    yaz(a);
    yaz(b);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ozeller()->BuHaricMesajGelenVarmi(c) && satirVar(panel(b), b); }, kCap));
    EXPECT_TRUE(serit->GetBaslikMesajGeldi(3));

    // One of them leaves: the other's mark keeps the private tab marked.
    ASSERT_TRUE(ayril(a));
    EXPECT_TRUE(ozeller()->MesajGelenVarMi());
    EXPECT_TRUE(serit->GetBaslikMesajGeldi(3));
    // The other leaves too: no conversation left open has a mark, nor has the private tab.
    ASSERT_TRUE(ayril(b));
    EXPECT_FALSE(ozeller()->MesajGelenVarMi());
    EXPECT_FALSE(serit->GetBaslikMesajGeldi(3));
    EXPECT_FALSE(serit->MesajGelenVarMi());
    ekran("private_tab_mark_after_leaver.png");
}

// The server's notices of public lines it did not pass on come in the general chat at the small
// size, the lines it passed on at the normal one.
TEST_F(OzelProgramTest, TheServersNoticesOfPublicLinesItDidNotPassOnAreSmall)
{
    ASSERT_NO_FATAL_FAILURE(ac());
    ASSERT_NO_FATAL_FAILURE(odayaGir());
    oda()->TagDugmesi(-18)->activate();
    TfrGenelMesaj *g = oda()->GenelMesaj();
    ASSERT_TRUE(g);
    const auto gonder = [&](uint8_t tur, const QString &metin) {
        localsvc::PacketWriter w(localsvc::code::kPublicMessage);
        w.u8(tur).text(QStringLiteral("DENEME")).text(metin);
        if (tur == 1)
            w.u8(0).u8(0).u8(0);
        sunucuda([&](localsvc::GameServer &gs) { gs.sendRaw(QStringLiteral("DENEME"), w.bytes()); });
    };
    gonder(2, QStringLiteral("ilk"));
    gonder(3, QStringLiteral("ikinci"));
    gonder(1, QStringLiteral("üçüncü"));
    const ui::ChatModel &m = g->YazismaAlani->model();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m.count() == 3; }, kCap));
    const std::pair<QString, bool> beklenen[] = {
        {GetUiText(155) + QStringLiteral(": ilk"), false},
        {GetUiText(156) + QStringLiteral(": ikinci"), false},
        {S("DENEME : üçüncü"), true},
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(m.at(i).text(), beklenen[i].first);
        EXPECT_DOUBLE_EQ(m.at(i).runs.value(0).fontSize, m.fontSize(beklenen[i].second));
    }
    EXPECT_LT(m.fontSize(false), m.fontSize(true));
    ekran("public_chat_not_passed_on.png");
}

TEST_F(OzelProgramTest, RefusedPublicAndPrivateLinesStayInTheirEdits)
{
    // A guest in a room of the second server (guests may not take the first one).
    ASSERT_NO_FATAL_FAILURE(ac());
    TMyButtonRect *b = giris()->SutunButonu(1);
    ASSERT_TRUE(b);
    ASSERT_NO_FATAL_FAILURE(dokun(b->mapTo(form.data(), b->rect().center())));
    ASSERT_TRUE(QTest::qWaitFor([&] { return cevrimiciYuz(); }, kCap));
    ASSERT_NO_FATAL_FAILURE(dokun(giris()->isag()->mapTo(form.data(), giris()->Kutu(5).center())));
    ASSERT_TRUE(QTest::qWaitFor([&] { return sunucuListesi() && satirlar().size() == 2; }, kCap));
    ASSERT_NO_FATAL_FAILURE(satiraDokun(1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return odaListesi(); }, kCap));
    ASSERT_NO_FATAL_FAILURE(satiraDokun(0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return odaHazir(1); }, kCap));
    ASSERT_TRUE(IsGuestNick(kabuk()->Oturum().DMBaglantiIsleri()->Nickim));

    // The public line: refused (members only), the hint says why and the text stays.
    TMyButtonRect *genel = oda()->TagDugmesi(-18);
    ASSERT_TRUE(genel);
    genel->activate();
    TfrGenelMesaj *g = oda()->GenelMesaj();
    ASSERT_TRUE(g);
    g->EMesaj->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(g->EMesaj, QStringLiteral("herkese selam"));
    QTest::keyClick(g->EMesaj, Qt::Key_Return);
    EXPECT_EQ(ipucu(), GetUiText(584));
    EXPECT_EQ(g->EMesaj->text(), QStringLiteral("herkese selam"));
    EXPECT_EQ(g->YazismaAlani->GetSatirAdet(), 0);
    kabuk()->MyDialog()->frYokEtHepsi();

    // The private line of a guest: refused, the text stays for the user to keep or change.
    QStringList kisiler;
    sunucuda(1, [&](localsvc::GameServer &gs) {
        for (const QString &n : gs.roomNicks(0))
            if (gs.script().isScripted(n))
                kisiler << n;
    });
    ASSERT_FALSE(kisiler.isEmpty());
    ASSERT_NO_FATAL_FAILURE(nickeDokun(kisiler[0]));
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel(kisiler[0]) != nullptr; }, kCap));
    TfrOzelMesaj *p = panel(kisiler[0]);
    p->EMesaj->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(p->EMesaj, QStringLiteral("merhaba"));
    QTest::keyClick(p->EMesaj, Qt::Key_Return);
    EXPECT_EQ(ipucu(), GetUiText(146));
    EXPECT_EQ(p->EMesaj->text(), QStringLiteral("merhaba"));
    QTest::qWait(200);
    for (const QString &satir : p->YazismaAlani->TumYazilariVer())
        EXPECT_FALSE(satir.contains(QStringLiteral("merhaba"))) << satir.toStdString();
}

TEST_F(OzelProgramTest, ProfilesLikesAndStatistics)
{
    ASSERT_NO_FATAL_FAILURE(ac());
    ASSERT_NO_FATAL_FAILURE(odayaGir());
    const QStringList kisiler = yazilanlar();
    ASSERT_FALSE(kisiler.isEmpty());
    const QString a = kisiler[0];
    ASSERT_NO_FATAL_FAILURE(nickeDokun(a));
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel(a) != nullptr; }, kCap));
    TfrOzelMesaj *p = panel(a);

    // His statistics from the panel's score row.
    p->Satir(TfrOzelMesaj::tgPuani)->activate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return katmanda<TfrNickimeTikladim>() != nullptr; }, kCap));
    TfrNickimeTikladim *st = katmanda<TfrNickimeTikladim>();
    EXPECT_EQ(st->LNick->text(), a);
    EXPECT_EQ(st->Satirlar().size(), 4);
    EXPECT_FALSE(st->BProfilim);
    ekran("private_statistics_other_online.png");
    st->BTamam->activate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return katmanda<TfrNickimeTikladim>() == nullptr; }, kCap));

    // His profile from the panel's profile row: the row waits for the answer.
    p->Satir(TfrOzelMesaj::tgProfil)->activate();
    EXPECT_FALSE(p->Satir(TfrOzelMesaj::tgProfil)->GetEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return katmanda<TfrProfil>() != nullptr; }, kCap));
    TfrProfil *pr = katmanda<TfrProfil>();
    EXPECT_EQ(pr->Nick(), a);
    EXPECT_TRUE(p->Satir(TfrOzelMesaj::tgProfil)->GetEnabled());
    EXPECT_FALSE(pr->BDonustur);
    EXPECT_NE(pr->LSehir->text(), S(":  -"));
    EXPECT_EQ(pr->LIncelemeSag->text(), S(":  1"));
    ekran("private_profile_other_online.png");
    // A like: the service counts it and the dialog closes; a second one is refused.
    pr->iRBegen->activate();
    ASSERT_TRUE(QTest::qWaitFor([&] {
        int n = 0;
        sunucuda([&](localsvc::GameServer &g) { n = g.likesOf(a); });
        return n == 1;
    }, kCap));
    ASSERT_TRUE(QTest::qWaitFor([&] { return katmanda<TfrProfil>() == nullptr; }, kCap));
    p->Satir(TfrOzelMesaj::tgProfil)->activate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return katmanda<TfrProfil>() != nullptr; }, kCap));
    pr = katmanda<TfrProfil>();
    EXPECT_EQ(pr->LBegen->text(), QStringLiteral("1"));
    EXPECT_FALSE(pr->iRBegen->GetEnabled()); // the service remembers the like
    pr->iRBegenme->activate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ipucu(3) == S("Her girişte aynı kişiye 1 defa kullanabilirsiniz"); }, kCap));
    pr->BtamamClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return katmanda<TfrProfil>() == nullptr; }, kCap));

    // The own statistics from the bottom bar's nick, then "Profilim" opens the own profile.
    oda()->HandleRoomMenuClick(oda()->TagDugmesi(-1), -1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return katmanda<TfrNickimeTikladim>() != nullptr; }, kCap));
    st = katmanda<TfrNickimeTikladim>();
    EXPECT_EQ(st->LNick->text(), QStringLiteral("DENEME"));
    EXPECT_TRUE(st->ekstraPuanVar());
    EXPECT_EQ(st->Satirlar().size(), 5);
    EXPECT_TRUE(st->Satirlar().value(4).startsWith(S("Ekstra Puan :  ")));
    ASSERT_TRUE(st->BProfilim && st->findChild<QWidget *>(QStringLiteral("recAlt")));
    EXPECT_LE(st->BProfilim->geometry().bottom(), st->findChild<QWidget *>(QStringLiteral("recAlt"))->geometry().top());
    ekran("private_statistics_own_online.png");
    ASSERT_TRUE(st->BProfilim);
    st->BProfilim->activate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return katmanda<TfrProfil>() != nullptr; }, kCap));
    pr = katmanda<TfrProfil>();
    EXPECT_EQ(pr->Nick(), QStringLiteral("DENEME"));
    EXPECT_FALSE(pr->iRBegen->GetEnabled());
    EXPECT_FALSE(pr->iRBegenme->GetEnabled());
    EXPECT_TRUE(pr->BDonustur);
    EXPECT_EQ(pr->LSuper->text(), S(":  Evet"));
    EXPECT_TRUE(oda()->TagDugmesi(-11)->GetEnabled());
    ekran("private_profile_own_online.png");
    pr->BtamamClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return katmanda<TfrProfil>() == nullptr; }, kCap));

    // A truncated profile answer: nothing is shown, nothing breaks, the room goes on.
    localsvc::ProfileAnswer kesik;
    kesik.nick = a;
    QByteArray ham = localsvc::profilePacket(&kesik);
    ham.truncate(ham.size() - 12);
    sunucuda([&](localsvc::GameServer &g) { g.sendRaw(QStringLiteral("DENEME"), ham); });
    // An answer with empty fields shows "-" where a field is missing.
    localsvc::ProfileAnswer bos;
    bos.nick = a;
    sunucuda([&](localsvc::GameServer &g) { g.sendRaw(QStringLiteral("DENEME"), localsvc::profilePacket(&bos)); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return katmanda<TfrProfil>() != nullptr; }, kCap));
    EXPECT_EQ(katmanda<TfrProfil>()->LSehir->text(), S(":  -"));
    EXPECT_TRUE(oda()->isVisible());
}

// His avatar, as the shell's image cache holds it, heads his conversation and his profile; the
// send key and the colour key show their own pictures.
TEST_F(OzelProgramTest, TheConversationAndHisProfileShowHisAvatar)
{
    ASSERT_NO_FATAL_FAILURE(ac());
    ASSERT_NO_FATAL_FAILURE(odayaGir());
    const QStringList kisiler = yazilanlar();
    ASSERT_FALSE(kisiler.isEmpty());
    const QString a = kisiler[0];
    const int ikon = kabuk()->Oturum().DMBaglantiIsleri()->NickListesi()->GetIkonNo(a);
    ASSERT_GE(ikon, 1);
    ASSERT_LE(ikon, 135);
    const QImage avatar = kabuk()->ResimOnbellegi().NickIkonu(ikon);
    ASSERT_FALSE(avatar.isNull());
    const auto gosterir = [](const ui::ImageWidget *w, const QImage &beklenen) {
        return w && !w->isHidden() && !w->pixmap().isNull()
            && w->pixmap().toImage().convertToFormat(QImage::Format_ARGB32)
            == beklenen.convertToFormat(QImage::Format_ARGB32);
    };

    ASSERT_NO_FATAL_FAILURE(nickeDokun(a));
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel(a) != nullptr; }, kCap));
    TfrOzelMesaj *p = panel(a);
    EXPECT_TRUE(gosterir(p->iIkon, avatar)) << "avatar " << ikon;
    EXPECT_TRUE(gosterir(p->iRGonder->image, lobi::Resim(QStringLiteral("gonder"))));
    ASSERT_TRUE(p->iRRenk);
    EXPECT_TRUE(gosterir(p->iRRenk->image, lobi::Resim(QStringLiteral("color_p"))));
    ekran("private_avatar_online.png");

    p->Satir(TfrOzelMesaj::tgProfil)->activate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return katmanda<TfrProfil>() != nullptr; }, kCap));
    TfrProfil *pr = katmanda<TfrProfil>();
    EXPECT_EQ(pr->Nick(), a);
    EXPECT_TRUE(gosterir(pr->iikon, avatar)) << "avatar " << ikon;
    ekran("private_profile_avatar_online.png");
    pr->BtamamClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return katmanda<TfrProfil>() == nullptr; }, kCap));
}

// The keyboard in the conversation shown when it closes, by its close row or by its nick leaving
// the room, goes on in the conversation shown after it (its edit line), not to a control
// elsewhere in the room.
TEST_F(OzelProgramTest, TheKeyboardGoesOnInTheConversationShownWhenTheOneItWasInCloses)
{
    kalabalikOdayaGir(3);
    ASSERT_FALSE(HasFatalFailure());
    QApplication::setActiveWindow(form.data());
    const QString a = QStringLiteral("Uye00001"), b = QStringLiteral("Uye00002"), c = QStringLiteral("Uye00003");
    ASSERT_NO_FATAL_FAILURE(nickeDokun(a));
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel(a) != nullptr; }, kCap));
    const auto odak = [] { return QApplication::focusWidget(); };
    const struct {
        const char *ne;
        QString nick;
        std::function<void(TfrOzelMesaj *)> kapat;
    } durumlar[] = {
        {"its close row pressed with Space", b,
         [](TfrOzelMesaj *p) {
             p->MyBKapat->setFocus(Qt::TabFocusReason);
             QTest::keyClick(p->MyBKapat, Qt::Key_Space);
         }},
        {"its nick leaves the room", c,
         [this](TfrOzelMesaj *p) {
             const QString n = p->Nick();
             sunucuda([&](localsvc::GameServer &g) { g.crowdLeaves(n); });
         }},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ne);
        ASSERT_NO_FATAL_FAILURE(nickeDokun(d.nick));
        ASSERT_TRUE(QTest::qWaitFor([&] { return panel(d.nick) != nullptr; }, kCap));
        TfrOzelMesaj *p = panel(d.nick);
        ASSERT_EQ(ozeller()->EkrandakiFr(), p);
        p->EMesaj->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return odak() == p->EMesaj; }, kCap));
        d.kapat(p);
        ASSERT_TRUE(QTest::qWaitFor([&] { return panel(d.nick) == nullptr; }, kCap));
        ASSERT_EQ(ozeller()->EkrandakiFr(), panel(a));
        EXPECT_EQ(odak(), panel(a)->EMesaj) << (odak() ? odak()->objectName().toStdString() : "(none)");
    }
}

} // namespace
