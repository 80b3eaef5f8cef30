// The message tab: its texts, the reconnect button and the way back it leaves to the host, the
// reconnect codes, and texts from the network that are too long or carry control characters.

#include "tests/room/lobby/LobiFixture.h"

#include "common/UiTexts.h"
#include "ui/base/LabelWidget.h"
#include "ui/controls/MyButtonRect.h"

#include <QFontMetrics>
#include <QPointer>

namespace {

using TabMesajTest = LobiTest;

TEST_F(TabMesajTest, ConnectingTextWithoutReconnectHidesTheBackButton)
{
    const QString metin = GetUiText(50) + QStringLiteral("...");
    auto *t = new TfrTabMesaj(*zemin, *kabuk, zemin, metin, false);
    EXPECT_EQ(t->Mesaj(), QStringLiteral("Ana Bilgisayara Bağlanılıyor..."));
    EXPECT_FALSE(t->TekrarBaglanGorunur());
    EXPECT_FALSE(zemin->GeriEkrandaMi());
    EXPECT_EQ(zemin->yerlestirme, 1);
    EXPECT_EQ(t->geometry(), QRect(373, 0, 427, 478));
    EXPECT_TRUE(t->objectName().startsWith(QStringLiteral("frTabMesaj")));
    EXPECT_EQ(kabuk->reklam, 1);
    // Design sizes: the button row 35 x 1.5 high, the block 60 x 1.5 more, vertically centred.
    ui::DockLayout::realign(t);
    ui::DockLayout::realign(t->RecDis);
    EXPECT_EQ(t->Recbutton->height(), 52);
    EXPECT_EQ(t->RecDis->height(), 52 + 90);
    EXPECT_EQ(t->RecDis->y(), (478 - 142) / 2);
    EXPECT_EQ(t->LMesaj->fontSize(), 21);
    EXPECT_TRUE(t->LMesaj->isVisible());
}

TEST_F(TabMesajTest, FailureShowsReconnectAndTheWayBack)
{
    const QString metin = GetUiText(52);
    auto *t = new TfrTabMesaj(*zemin, *kabuk, zemin, metin, true);
    EXPECT_EQ(t->Mesaj(), metin);
    EXPECT_TRUE(t->TekrarBaglanGorunur());
    EXPECT_EQ(t->BtekrarBaglan->GetMyText(), QStringLiteral("Tekrar Bağlan"));
    EXPECT_EQ(t->BtekrarBaglan->width(), 200);
    // The way back: the host's back button, the tab ending above it.
    EXPECT_TRUE(zemin->GeriEkrandaMi());
    EXPECT_EQ(t->height(), SahteZemin::kGeriUst - 2);

    // Reconnect without a game to resume: code 0, the remembered table forgotten, connect.
    QTest::mouseClick(t->BtekrarBaglan, Qt::LeftButton, {}, t->BtekrarBaglan->rect().center());
    EXPECT_FALSE(t->TekrarBaglanGorunur());
    EXPECT_EQ(kabuk->kopunca, 0);
    EXPECT_EQ(ist.unut, 1);
    EXPECT_EQ(kabuk->baglanmayaBasla, 1);
    EXPECT_FALSE(zemin->GeriEkrandaMi());
}

TEST_F(TabMesajTest, ReconnectCodes)
{
    struct Durum
    {
        bool facebook, dusup, misafir;
        int kod, unut;
    };
    const Durum durumlar[] = {
        {false, false, false, 0, 1},
        {false, true, true, 3, 0},
        {false, true, false, 4, 0},
        {true, false, true, 4, 0},
    };
    for (const Durum &d : durumlar) {
        kabuk->facebook = d.facebook;
        ist.dusup = d.dusup;
        ist.misafir = d.misafir;
        ist.unut = 0;
        kabuk->kopunca = -1;
        auto *t = new TfrTabMesaj(*zemin, *kabuk, zemin, GetUiText(53), true);
        // Signed in through the social app: never a way back from here.
        EXPECT_EQ(zemin->GeriEkrandaMi(), !d.facebook);
        t->BtekrarBaglanClick();
        EXPECT_EQ(kabuk->kopunca, d.kod) << d.facebook << d.dusup << d.misafir;
        EXPECT_EQ(ist.unut, d.unut);
        delete t;
    }
}

TEST_F(TabMesajTest, BackButtonOnIosFollowsTheRemoteSwitchAndSinglePlayer)
{
    kabuk->platform = xxIOS;
    kabuk->oyun = xxChat; // no single-player mode
    delete new TfrTabMesaj(*zemin, *kabuk, zemin, GetUiText(52), true);
    EXPECT_FALSE(zemin->GeriEkrandaMi());
    kabuk->iosCikis = true;
    delete new TfrTabMesaj(*zemin, *kabuk, zemin, GetUiText(52), true);
    EXPECT_TRUE(zemin->GeriEkrandaMi());
    kabuk->iosCikis = false;
    kabuk->oyun = xx101; // offline play exists: the way back leads there
    delete new TfrTabMesaj(*zemin, *kabuk, zemin, GetUiText(52), true);
    EXPECT_TRUE(zemin->GeriEkrandaMi());
}

TEST_F(TabMesajTest, ReusedTabTakesTheNewTextAndButtonState)
{
    auto *t = new TfrTabMesaj(*zemin, *kabuk, zemin, GetUiText(50) + QStringLiteral("..."), false);
    t->MesajDegistir(GetUiText(53) + QStringLiteral("..."), true);
    EXPECT_EQ(t->Mesaj(), QStringLiteral("Ana Bilgisayarla Bağlantı Koptu..."));
    EXPECT_TRUE(t->TekrarBaglanGorunur());
    t->MesajDegistir(GetUiText(271) + QStringLiteral("..."), false);
    EXPECT_EQ(t->Mesaj(), QStringLiteral("İşleminiz yapılıyor......"));
    EXPECT_FALSE(t->TekrarBaglanGorunur());
}

// Texts that reach the tab from the network.
TEST_F(TabMesajTest, BadTexts)
{
    struct Durum
    {
        const char *ad;
        QString metin;
        QString beklenen;
    };
    const QString uzun(5000, QLatin1Char('A'));
    const QString kelimeler = QStringLiteral("Sunucu bakımda, lütfen daha sonra tekrar deneyiniz. ").repeated(20);
    const Durum durumlar[] = {
        {"empty", QString(), QString()},
        {"control characters", QStringLiteral("a\nb\tc\x01" "d"), QStringLiteral("a b c d")},
        {"markup", QStringLiteral("<b>kalın</b>"), QStringLiteral("<b>kalın</b>")},
        {"one long word", uzun, uzun.left(TfrTabMesaj::kEnUzunMesaj) + QChar(0x2026)},
        {"many words", kelimeler, kelimeler.left(TfrTabMesaj::kEnUzunMesaj) + QChar(0x2026)},
    };
    for (const Durum &d : durumlar) {
        auto *t = new TfrTabMesaj(*zemin, *kabuk, zemin, d.metin, true);
        // Invisible break points aside, the text is the one expected.
        EXPECT_EQ(QString(t->Mesaj()).remove(QChar(0x200B)), d.beklenen) << d.ad;
        ui::DockLayout::realign(t);
        // The block never leaves the tab and the button stays in it.
        EXPECT_LE(t->RecDis->height(), t->height()) << d.ad;
        EXPECT_GE(t->RecDis->y(), 0) << d.ad;
        EXPECT_TRUE(t->TekrarBaglanGorunur()) << d.ad;
        EXPECT_TRUE(zemin->GeriEkrandaMi()) << d.ad;
        // Every line fits: no line of the label is wider than the tab.
        const QFontMetrics fm(t->LMesaj->labelFont());
        const QRect kutu = fm.boundingRect(QRect(0, 0, t->LMesaj->width(), 100000),
                                           Qt::AlignCenter | Qt::TextWordWrap, t->Mesaj());
        EXPECT_LE(kutu.width(), t->LMesaj->width()) << d.ad;
        if (QLatin1String(d.ad) == QLatin1String("many words"))
            resimKaydet("lobby_message_long_text.png");
        if (QLatin1String(d.ad) == QLatin1String("one long word"))
            resimKaydet("lobby_message_long_word.png");
        delete t;
    }
}

} // namespace
