// The online table surface's room side: the top-left icon and the room's tab strip, the
// message-arrived icon, the colour picker of the room, the player menu's rows that the room
// carries out, the refused chat line kept in its edit, the worded hint of an empty seat, and a
// table without a room around it, whose room-side actions say why they cannot be done.

#include "tests/tables/online_surface/OnlineSurfaceFixture.h"

#include "common/UiTexts.h"
#include "tables/NickListesi.h"
#include "tables/OyunMasasiYuzey.h"
#include "tables/MasaSohbetPaneli.h"
#include "tables/frOyunMasasiNickTik.h"
#include "ui/base/LabelWidget.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/controls/MyEdit.h"
#include "ui/controls/SohbetBalonu.h"
#include "ui/controls/YazismaAlani.h"
#include "ui/dialogs/frMyFrameDialog.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

// The table chat's input, the send and colour buttons as the user finds them on the page.
TMyButtonRect *odaTarafiDugmesi(const OnlineMasa &m, const char *ad)
{
    return m.zemin.findChild<TMyButtonRect *>(QLatin1String(ad));
}

// The people of the table's list (the user among them) in the order the list shows them.
QStringList odaTarafiKisiSirasi(const OnlineMasa &m)
{
    QStringList sira;
    const TNickListesi *l = m.y->sohbetBileseni()->masaNickListesi();
    for (int i = 0; l && i < l->ListeAdetVer(); ++i)
        sira << l->GorunenNick(i);
    return sira;
}

TEST(SurfaceRoomSide, TheTopLeftIconFlipsTheRoomTabsAndShowsTheirState)
{
    OnlineMasa m;
    EXPECT_EQ(m.y->solUstResimAdi(), QStringLiteral("menu_icon_g"));
    m.y->BackTusunaBasildi(); // nothing open: the room's tabs come
    EXPECT_TRUE(m.oda->sekmeler);
    m.y->SolUstImageAyarla();
    EXPECT_EQ(m.y->solUstResimAdi(), QStringLiteral("menu_icon_b"));
    // The tabs shown beside the table: the table menu opens without its Hide row.
    EXPECT_TRUE(m.y->masaMenusuAcik());
    EXPECT_FALSE(m.y->masaMenusuGizleSatiriVar());
    m.y->BackTusunaBasildi();
    EXPECT_FALSE(m.oda->sekmeler);
    EXPECT_EQ(m.y->solUstResimAdi(), QStringLiteral("menu_icon_g"));
    EXPECT_FALSE(m.y->masaMenusuAcik());

    // A message on another tab turns the icon red, without opening the menu.
    m.oda->mesajVar = true;
    m.y->SolUstImageAyarla();
    EXPECT_EQ(m.y->solUstResimAdi(), QStringLiteral("menu_icon_r"));
    EXPECT_FALSE(m.y->masaMenusuAcik());
    m.oda->mesajVar = false;
    m.y->SolUstImageAyarla();
    EXPECT_EQ(m.y->solUstResimAdi(), QStringLiteral("menu_icon_g"));
}

TEST(SurfaceRoomSide, ThePlayerMenuRowsAndTheTableMenuGoToTheRoom)
{
    OnlineMasa m;
    m.b.sahip = 1;
    m.DortOyuncu();
    struct Satir
    {
        uint8_t no;
        const char *nick;
        const char *kayit;
    };
    for (const Satir s : {Satir{4, "Ali", "puanim"}, Satir{5, "Ali", "ikon"}}) {
        m.y->oyuncuMenusu()->Secildi(s.no, QString::fromLatin1(s.nick));
        m.y->oyuncuMenusu()->SecileniYap();
        EXPECT_EQ(m.oda->log.last(), QString::fromLatin1(s.kayit)) << int(s.no);
    }
    m.y->oyuncuMenusu()->Secildi(1, QStringLiteral("Veli"));
    m.y->oyuncuMenusu()->SecileniYap();
    EXPECT_EQ(m.ozeller, QStringList{QStringLiteral("Veli")});
    m.y->HandleSurfaceButtonClick(7);
    EXPECT_EQ(m.oda->log.last(), QStringLiteral("davet"));
    m.y->HandleSurfaceButtonClick(9);
    EXPECT_EQ(m.oda->log.last(), QStringLiteral("masaOzellikleri"));
}

TEST(SurfaceRoomSide, TheChatColourComesFromTheRoomsPicker)
{
    OnlineMasa m;
    m.DortOyuncu();
    m.y->OpenTableChat();
    TMyButtonRect *renk = odaTarafiDugmesi(m, "iRRenk");
    ASSERT_TRUE(renk);
    renk->activate();
    ASSERT_EQ(m.oda->log.last(), QStringLiteral("renk"));
    ASSERT_TRUE(m.oda->renkSecildi);
    m.oda->renkSecildi(0xFF008000);
    EXPECT_EQ(m.y->sohbetBileseni()->yaziRengim(), 0xFF008000u);
}

TEST(SurfaceRoomSide, ARefusedChatLineStaysInItsEdit)
{
    OnlineMasa yalniz; // nobody else at the table: refused
    yalniz.y->OpenTableChat();
    ASSERT_TRUE(yalniz.y->sohbetBileseni()->mesajKutusu());
    yalniz.y->sohbetBileseni()->mesajKutusu()->setText(QStringLiteral("kimse yok mu"));
    QTest::keyClick(yalniz.y->sohbetBileseni()->mesajKutusu(), Qt::Key_Return);
    EXPECT_EQ(yalniz.y->sonIpucu(), GetUiText(409) + QLatin1Char('!'));
    EXPECT_EQ(yalniz.y->sohbetBileseni()->mesajKutusu()->text(), QStringLiteral("kimse yok mu"));

    OnlineMasa m;
    m.DortOyuncu();
    m.y->OpenTableChat();
    m.y->sohbetBileseni()->mesajKutusu()->setText(QStringLiteral("selam"));
    TMyButtonRect *gonder = odaTarafiDugmesi(m, "iRGonder");
    ASSERT_TRUE(gonder);
    gonder->activate();
    EXPECT_EQ(m.b.giden.size(), 1u);
    EXPECT_TRUE(m.y->sohbetBileseni()->mesajKutusu()->text().isEmpty());
}

TEST(SurfaceRoomSide, AServerChatLineGoesToTheBalloonWithItsStyle)
{
    OnlineMasa m;
    m.DortOyuncu();
    m.y->sohbetBileseni()->mesajKutusu()->setText(QStringLiteral("yazılan"));
    m.y->MasaSohbetSatiriGeldi(QStringLiteral("Ali> selam"), QStringLiteral("selam"), 1, 0xFF0000FF, true, true, true);
    EXPECT_EQ(m.y->sohbetBalonu(1)->yazi(), QStringLiteral("selam"));
    EXPECT_FALSE(m.y->sohbetBalonu(1)->isHidden());
    EXPECT_TRUE(m.y->sohbetBileseni()->mesajKutusu()->text().isEmpty());
    EXPECT_EQ(m.y->sohbetBileseni()->yazismaAlani()->GetSatirAdet(), 1);
    m.saat.advance(6500);
    EXPECT_TRUE(m.y->sohbetBalonu(1)->isHidden());
}

TEST(SurfaceRoomSide, WithoutARoomTheRoomSideActionsSayWhyNot)
{
    ui::FakeClock saat;
    YuzeyKabugu kabuk(saat, false);
    KayitliBaglanti b;
    QWidget zemin(&kabuk.ana);
    zemin.resize(720, 400);
    TOyunMasasiYuzeySecenekleri s;
    s.saat = &saat;
    s.sesDosyasi = QStringLiteral("-");
    std::unique_ptr<TOyunMasasiYuzey> y(
        YeniOyunMasasiYuzey(&zemin, &zemin, &kabuk, &b, TMasaRec{}, 5, 0, 0, 0.75f, std::move(s)));
    for (uint8_t no : {uint8_t(1), uint8_t(4), uint8_t(5)}) {
        y->oyuncuMenusu()->Secildi(no, QStringLiteral("Veli"));
        y->oyuncuMenusu()->SecileniYap();
        EXPECT_TRUE(y->sonIpucu().contains(QStringLiteral("oda ekranı"))) << int(no);
    }
    b.sahip = 1;
    y->HandleSurfaceButtonClick(9);
    EXPECT_TRUE(y->sonIpucu().contains(QStringLiteral("oda ekranı")));
}

} // namespace

namespace {

TEST(SurfaceRoomSide, ThePeopleListShowsPointsAndSortsAsInTheRoom)
{
    OnlineMasa m;
    m.kabuk.oturum.listePuan = {{QStringLiteral("Veli"), 1700}, {QStringLiteral("Can"), 900},
                                {QStringLiteral("Ece"), 1600}};
    m.b.puan = 1500; // the user, "Ali"
    m.DortOyuncu();
    EXPECT_EQ(odaTarafiKisiSirasi(m), (QStringList{"Veli", "Ece", "Ali", "Can"}));
    EXPECT_EQ(m.y->sohbetBileseni()->MasaKisisi(QStringLiteral("Ece")).Puan, 1600);
    m.y->sohbetBileseni()->MasaNickListesiniSirala(TOyunMasasiYuzey::TNickSirasi::Nick);
    EXPECT_EQ(odaTarafiKisiSirasi(m), (QStringList{"Ali", "Can", "Ece", "Veli"}));
}

TEST(SurfaceRoomSide, ThePeopleListIsTheRoomsListWithPlayersWatchersSortKeysAndThePlayerMenu)
{
    OnlineMasa m(true);
    m.kabuk.oturum.listePuan = {{QStringLiteral("Veli"), 1700}, {QStringLiteral("Can"), 900},
                                {QStringLiteral("Ece"), 1600}, {QStringLiteral("Zeki"), 2500}};
    m.b.puan = 1500; // the user, "Ali"
    m.DortOyuncu();
    m.y->MasaNickleriniAyarla({"Veli", "Can", "Ece", "Zeki"}); // Zeki comes to watch
    m.y->OpenTableChat();
    TNickListesi *l = m.y->sohbetBileseni()->masaNickListesi();
    ASSERT_TRUE(l);
    EXPECT_TRUE(m.y->sohbetAcik());
    EXPECT_FALSE(l->isHidden());
    l->Yenile();
    EXPECT_EQ(l->ListeAdetVer(), 5);
    EXPECT_EQ(odaTarafiKisiSirasi(m), (QStringList{"Zeki", "Veli", "Ece", "Ali", "Can"}));

    // Each row as in the room: the points, and the table with "o" for a player, "i" for a watcher.
    struct Satir
    {
        const char *nick;
        const char *puan;
        const char *masa;
    };
    for (const Satir s : {Satir{"Veli", "1700", "5 o"}, Satir{"Ali", "1500", "5 o"}, Satir{"Zeki", "2500", "5 i"}}) {
        auto *r = qobject_cast<TOyunSatir *>(l->NickSatiri(QString::fromLatin1(s.nick)));
        ASSERT_TRUE(r) << s.nick;
        EXPECT_EQ(r->LPuan->text(), QString::fromLatin1(s.puan)) << s.nick;
        EXPECT_EQ(r->LMasa->text(), QString::fromLatin1(s.masa)) << s.nick;
    }

    // The header's keys: the key shown turns its order round, the other starts from its own.
    auto *puanDugmesi = m.y->sohbetPaneli()->findChild<TMyButtonRect *>(QStringLiteral("PuanSirala"));
    auto *nickDugmesi = m.y->sohbetPaneli()->findChild<TMyButtonRect *>(QStringLiteral("NickSirala"));
    ASSERT_TRUE(puanDugmesi && nickDugmesi);
    EXPECT_TRUE(puanDugmesi->GetSeciliyim());
    puanDugmesi->activate();
    EXPECT_EQ(odaTarafiKisiSirasi(m), (QStringList{"Can", "Ali", "Ece", "Veli", "Zeki"}));
    nickDugmesi->activate();
    EXPECT_EQ(odaTarafiKisiSirasi(m), (QStringList{"Ali", "Can", "Ece", "Veli", "Zeki"}));
    EXPECT_TRUE(nickDugmesi->GetSeciliyim());
    EXPECT_FALSE(puanDugmesi->GetSeciliyim());
    nickDugmesi->activate();
    EXPECT_EQ(odaTarafiKisiSirasi(m), (QStringList{"Zeki", "Veli", "Ece", "Can", "Ali"}));

    // The watcher goes; a player stands up and stays as a watcher.
    m.y->sohbetBileseni()->MasadanNickCikar(QStringLiteral("Zeki"));
    m.y->AdamiKaldir(QStringLiteral("Can"), false);
    l->Yenile();
    EXPECT_EQ(odaTarafiKisiSirasi(m), (QStringList{"Veli", "Ece", "Can", "Ali"}));
    auto *can = qobject_cast<TOyunSatir *>(l->NickSatiri(QStringLiteral("Can")));
    ASSERT_TRUE(can);
    EXPECT_EQ(can->LMasa->text(), QStringLiteral("5 i"));

    // A tap on a person opens his player menu (not the room's private conversation).
    auto *ece = qobject_cast<TOyunSatir *>(l->NickSatiri(QStringLiteral("Ece")));
    ASSERT_TRUE(ece);
    ece->activate();
    auto *f = dynamic_cast<TfrMyFrameDialog *>(m.kabuk.d->GetFrame(1, false));
    auto *menu = f ? qobject_cast<TfrOyunMasasiNickTik *>(f->frame()) : nullptr;
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->nick(), QStringLiteral("Ece"));
}

// Each person's row is his row of the room's list: the operators' nicks bold and underlined (the
// hidden rank only underlined), the table owner's table underlined; the user's own ownership and
// rank are his session's.
TEST(SurfaceRoomSide, ThePeopleListMarksTheOwnerAndTheOperatorsAsTheRoomDoes)
{
    OnlineMasa m;
    const auto satir = [](const char *nick, uint8_t op, uint8_t sahip) {
        TOyunKisi k;
        k.Nick = QString::fromLatin1(nick);
        k.OpNo = op;
        k.MasaNo = 5;
        k.MasaSahibimi = sahip;
        k.OyuncuMu = 1;
        k.Puan = 1000;
        return std::pair{k.Nick, k};
    };
    m.kabuk.oturum.listeKisi = {satir("Veli", 1, 0), satir("Can", 0, 1), satir("Ece", 2, 0)};
    m.b.sahip = 0;
    m.b.op[QStringLiteral("Ali")] = 1;
    m.DortOyuncu();
    m.y->OpenTableChat();
    TNickListesi *l = m.y->sohbetBileseni()->masaNickListesi();
    ASSERT_TRUE(l);
    l->Yenile();
    const struct {
        const char *nick;
        bool koyu, altiCizili, masaAltiCizili;
    } beklenen[] = {
        {"Veli", true, true, false},
        {"Can", false, false, true},
        {"Ece", false, true, false},
        {"Ali", true, true, false},
    };
    for (const auto &b : beklenen) {
        auto *r = qobject_cast<TOyunSatir *>(l->NickSatiri(QString::fromLatin1(b.nick)));
        ASSERT_TRUE(r) << b.nick;
        EXPECT_EQ(r->LNick->labelFont().bold(), b.koyu) << b.nick;
        EXPECT_EQ(r->LNick->labelFont().underline(), b.altiCizili) << b.nick;
        EXPECT_EQ(r->LMasa->labelFont().underline(), b.masaAltiCizili) << b.nick;
    }
    // The user becomes the owner: his table is underlined once the page is made again.
    m.b.sahip = 1;
    m.y->MasaKisileriniYenile();
    l->Yenile();
    auto *ali = qobject_cast<TOyunSatir *>(l->NickSatiri(QStringLiteral("Ali")));
    ASSERT_TRUE(ali);
    EXPECT_TRUE(ali->LMasa->labelFont().underline());
}

TEST(SurfaceRoomSide, ThePeopleListStaysWhereTheUserScrolledItUntilANewSort)
{
    OnlineMasa m;
    m.DortOyuncu();
    QStringList izleyiciler;
    for (int i = 0; i < 30; ++i)
        izleyiciler << QStringLiteral("Izleyici%1").arg(i, 2, 10, QLatin1Char('0'));
    m.y->MasaNickleriniAyarla(QStringList{"Veli", "Can", "Ece"} + izleyiciler);
    m.y->OpenTableChat();
    TNickListesi *l = m.y->sohbetBileseni()->masaNickListesi();
    ASSERT_TRUE(l);
    l->Yenile();
    ASSERT_GT(l->contentHeight(), l->height() + 10 * l->SatirH()); // more people than the list shows
    l->SatiraKaydir(10);
    const double konum = l->contentPosition();
    ASSERT_LT(konum, 0.0);
    // Somebody comes, somebody goes, a player stands up: the list stays put.
    m.y->MasaNickleriniAyarla(QStringList{"Veli", "Can", "Ece", "Yeni"} + izleyiciler);
    m.y->sohbetBileseni()->MasadanNickCikar(QStringLiteral("Izleyici03"));
    m.y->AdamiKaldir(QStringLiteral("Can"), false);
    l->Yenile();
    EXPECT_DOUBLE_EQ(l->contentPosition(), konum);
    // A new sort starts from the top.
    m.y->sohbetBileseni()->NickSiraBasligiTiklandi(TOyunMasasiYuzey::TNickSirasi::Nick);
    l->Yenile();
    EXPECT_DOUBLE_EQ(l->contentPosition(), 0.0);
}

} // namespace
