// The server and room list: captions from the session's tables, the tap rules of both modes,
// taps made by the program, and garbled or overlong lists.

#include "tests/room/lobby/LobiFixture.h"

#include "common/UiTexts.h"
#include "room/frTabSunucuOdaListesi.h"
#include "ui/base/LabelWidget.h"
#include "ui/controls/ImageButtons.h"
#include "ui/controls/MyVertScrollBox.h"

namespace {

class ListeTest : public LobiTest
{
protected:
    TfrTabSunucuOdaListesi *liste(uint8_t tur)
    {
        auto *t = new TfrTabSunucuOdaListesi(*zemin, *kabuk, zemin, tur);
        ui::DockLayout::realign(t);
        return t;
    }
    // A real tap on a row: press and release on its centre, through the list.
    void dokun(TfrTabSunucuOdaListesi *t, int i)
    {
        MyRoundRect *r = t->Satir(i);
        ASSERT_TRUE(r);
        t->LB->EnBasaKaydir();
        ui::DockLayout::realign(t->LB->GetLyZemin());
        const QPoint p = r->mapTo(t->LB, r->rect().center());
        QTest::mousePress(t->LB->surface(), Qt::LeftButton, {}, p);
        QTest::qWait(80); // longer than the tap rule's 70 ms
        QTest::mouseRelease(t->LB->surface(), Qt::LeftButton, {}, p);
    }
    QStringList gorunen(TfrTabSunucuOdaListesi *t)
    {
        QStringList l;
        for (int i = 0; i < t->SatirAdet(); ++i)
            l << t->Satir(i)->GetMyLabel()->text();
        return l;
    }
};

TEST_F(ListeTest, ServerListCaptionsAndSizes)
{
    ist.sunucular = {sunucu(QStringLiteral("Sunucu 1"), 12), sunucu(QStringLiteral("Kırmızı Oda Sunucusu"), 0),
                     sunucu(QStringLiteral("Şölen"), 3999)};
    auto *t = liste(1);
    EXPECT_EQ(t->turno, 1);
    EXPECT_FALSE(t->birSunucuVar);
    EXPECT_EQ(gorunen(t), (QStringList{QStringLiteral("Sunucu 1 ( 12 Online )"),
                                       QStringLiteral("Kırmızı Oda Sunucusu ( 0 Online )"),
                                       QStringLiteral("Şölen ( 3999 Online )")}));
    EXPECT_TRUE(zemin->GeriEkrandaMi());
    EXPECT_TRUE(t->LB->isEnabled());
    EXPECT_EQ(t->fontS, 21);
    EXPECT_EQ(t->TH, 480);
    EXPECT_EQ(t->Satir(0)->height(), 54);
    // Strips: 32 on top, 35 on each side.
    EXPECT_EQ(t->LB->geometry(), QRect(35, 32, 427 - 70, 394 - 32 - 5));
    EXPECT_EQ(t->Satir(1)->y() - t->Satir(0)->y(), 54 + 4);
}

TEST_F(ListeTest, SingleServerAndServerTapRules)
{
    ist.sunucular = {sunucu(QStringLiteral("Tek"), 5)};
    EXPECT_TRUE(liste(1)->birSunucuVar);

    // A guest tapping the first server is refused; the same tap by the program passes.
    ist.sunucular = {sunucu(QStringLiteral("A"), 1), sunucu(QStringLiteral("B"), 2, 0, 4001)};
    kabuk->hedef = SahteKabuk::Misafir;
    auto *t = liste(1);
    dokun(t, 0);
    EXPECT_EQ(dialogMetni(), QStringLiteral("Birinci sunucuya misafirler giremezler"));
    EXPECT_TRUE(kabuk->baglan.empty());
    EXPECT_FALSE(t->secildiMi());
    t->BuindisliyeTikla(0);
    ASSERT_EQ(kabuk->baglan.size(), 1u);
    EXPECT_EQ(kabuk->baglan[0], (std::pair<QString, int>{QStringLiteral("127.0.0.1"), 4000}));
    EXPECT_EQ(ist.serverCaption, QStringLiteral("A"));
    EXPECT_TRUE(t->secildiMi()); // stays chosen until the screen is replaced
    t->BuindisliyeTikla(1);       // a second tap while the first runs is ignored
    EXPECT_EQ(kabuk->baglan.size(), 1u);

    // A full server refuses a free user, and admits a paid one on the automatic login path.
    kabuk->hedef = SahteKabuk::Otomatik;
    auto *t2 = liste(1);
    dokun(t2, 1);
    EXPECT_EQ(dialogMetni(),
              QStringLiteral("Bu sunucu dolu. Süper kullanıcılar boş bir sunucudan dolu sunucuya geçiş yapabilir."));
    EXPECT_EQ(kabuk->baglan.size(), 1u);
    EXPECT_FALSE(t2->secildiMi());
    ist.paraliNom = 1;
    dokun(t2, 1);
    ASSERT_EQ(kabuk->baglan.size(), 2u);
    EXPECT_EQ(kabuk->baglan[1].second, 4001);

    // A program tap out of range does nothing.
    auto *t3 = liste(1);
    t3->BuindisliyeTikla(-1);
    t3->BuindisliyeTikla(2);
    EXPECT_FALSE(t3->kontrolEtmeMi());
    EXPECT_EQ(kabuk->baglan.size(), 2u);
}

TEST_F(ListeTest, RoomListTapsSeparatorsAndRefusals)
{
    auto *t = liste(2);
    EXPECT_EQ(t->SatirAdet(), 0);
    const QStringList odalar{QStringLiteral("Oda 1"), QStringLiteral("---- Salonlar ----"), QStringLiteral("Oda 10"),
                             QStringLiteral("Gençler")};
    for (const QString &o : odalar)
        t->OdaStrEkle(o);
    EXPECT_FALSE(t->LB->isEnabled()); // until the end marker
    EXPECT_EQ(gorunen(t), odalar);
    t->ListeyiEtkinlestir();
    EXPECT_TRUE(t->LB->isEnabled());

    // A separator does nothing.
    dokun(t, 1);
    EXPECT_TRUE(ist.kontroller.empty());
    EXPECT_FALSE(t->secildiMi());

    // A refusal is shown and leaves the row as it was.
    ist.odaRet = GetUiText(98) + QStringLiteral("!");
    dokun(t, 3);
    EXPECT_EQ(dialogMetni(), QStringLiteral("Misafirler bu odaya giremezler!"));
    EXPECT_TRUE(ist.girisler.empty());
    EXPECT_EQ(t->SatirBasligi(3), QStringLiteral("Gençler"));

    // An accepted room: the row turns inert, the toast, the entry with the old caption.
    ist.odaRet.clear();
    zemin->hemenOyna.clear();
    dokun(t, 3);
    ASSERT_EQ(ist.girisler.size(), 1u);
    EXPECT_EQ(ist.girisler[0], (std::pair<int, QString>{3, QStringLiteral("Gençler")}));
    EXPECT_EQ(t->SatirBasligi(3), QStringLiteral("-------"));
    EXPECT_EQ(t->Satir(3)->GetMyLabel()->text(), QStringLiteral("-------"));
    EXPECT_EQ(dialogMetni(), QStringLiteral("Odaya Giriş Yapılıyor..."));
    EXPECT_EQ(zemin->hemenOyna, std::vector<bool>{false});
    // A second tap on it does nothing.
    dokun(t, 3);
    EXPECT_EQ(ist.girisler.size(), 1u);
}

TEST_F(ListeTest, ProgramTapByCaptionPrefersTheExactRoom)
{
    auto *t = liste(2);
    for (const char *o : {"Oda 10", "Oda 1", "Oda 2"})
        t->OdaStrEkle(QLatin1String(o));
    t->ListeyiEtkinlestir();
    t->BustrOlanaTikla(QStringLiteral("Oda 1"));
    ASSERT_EQ(ist.girisler.size(), 1u);
    EXPECT_EQ(ist.girisler[0].first, 1);
    EXPECT_TRUE(t->kontrolEtmeMi());

    auto *t2 = liste(2);
    for (const char *o : {"Sohbet", "Okey Salonu 3"})
        t2->OdaStrEkle(QLatin1String(o));
    t2->BustrOlanaTikla(QStringLiteral("Salonu"));
    ASSERT_EQ(ist.girisler.size(), 2u);
    EXPECT_EQ(ist.girisler[1], (std::pair<int, QString>{1, QStringLiteral("Okey Salonu 3")}));
    t2->BustrOlanaTikla(QStringLiteral("yok"));
    EXPECT_EQ(ist.girisler.size(), 2u);
}

TEST_F(ListeTest, BackButtonHiddenAfterSocialSignIn)
{
    kabuk->facebook = true;
    liste(1);
    EXPECT_FALSE(zemin->GeriEkrandaMi());
    // The room list of a game that asks the address server keeps it.
    liste(2);
    EXPECT_TRUE(zemin->GeriEkrandaMi());
}

// Lists from the network that are garbled or too long.
TEST_F(ListeTest, BadLists)
{
    const QString uzun(1000, QChar(0x015F)); // 'ş' a thousand times
    struct Durum
    {
        const char *ad;
        TServerlarBilgi sunucular;
        QStringList odalar;
        int satir;
        QString ilkGorunen;
    };
    TServerlarBilgi cok;
    for (int i = 0; i < 300; ++i)
        cok.push_back(sunucu(QStringLiteral("S%1").arg(i), i));
    QStringList cokOda;
    for (int i = 0; i < 400; ++i)
        cokOda << QStringLiteral("Oda %1").arg(i);
    const std::vector<Durum> durumlar = {
        {"empty server table", {}, {}, 0, QString()},
        {"300 servers", cok, {}, TfrTabSunucuOdaListesi::kEnFazlaSunucu, QStringLiteral("S0 ( 0 Online )")},
        {"control characters in a name", {sunucu(QStringLiteral("a\r\nb\x07"), -5)}, {}, 1,
         QStringLiteral("a  b  ( -5 Online )")},
        {"overlong name", {sunucu(uzun, 1)}, {}, 1, uzun.left(TfrTabSunucuOdaListesi::kEnUzunBaslik)},
        {"markup in a name", {sunucu(QStringLiteral("<img src=x>"), 1)}, {}, 1,
         QStringLiteral("<img src=x> ( 1 Online )")},
        {"400 rooms", {}, cokOda, TfrTabSunucuOdaListesi::kEnFazlaSatir, QStringLiteral("Oda 0")},
        {"empty room name", {}, {QString()}, 1, QString()},
        {"overlong room name", {}, {uzun}, 1, uzun.left(TfrTabSunucuOdaListesi::kEnUzunBaslik)},
    };
    for (const Durum &d : durumlar) {
        ist.sunucular = d.sunucular;
        auto *t = liste(d.odalar.isEmpty() ? 1 : 2);
        for (const QString &o : d.odalar)
            t->OdaStrEkle(o);
        t->ListeyiEtkinlestir();
        ASSERT_EQ(t->SatirAdet(), d.satir) << d.ad;
        if (d.satir > 0) {
            EXPECT_EQ(t->Satir(0)->GetMyLabel()->text(), d.ilkGorunen) << d.ad;
            // One line per row, elided; the row keeps its height.
            EXPECT_EQ(t->Satir(0)->height(), 54) << d.ad;
            // The last row can be tapped (the index fits in a byte).
            ist.odaRet.clear();
            t->BuindisliyeTikla(t->SatirAdet() - 1);
            if (!d.odalar.isEmpty()) {
                ASSERT_FALSE(ist.girisler.empty()) << d.ad;
                EXPECT_EQ(ist.girisler.back().first, t->SatirAdet() - 1) << d.ad;
            }
        }
        if (QLatin1String(d.ad) == QLatin1String("overlong name"))
            resimKaydet("lobby_server_list_overlong.png");
        delete t;
    }
}

} // namespace
