/*
 * Drives the offline game table's surface and the tiled table background with real widgets and a
 * fake shell, whose settings map and counters let a case read back what was written or asked for.
 * Most surface cases build a Masa, call the surface's public methods and check the badges, the
 * widget geometry or that map; one goes through TOyunAltYapi and finds the same surface behind it.
 * Random choices, delays and pictures come in through the options, which must be filled before the
 * surface is built because it takes them at construction.
 */
#include "tests/support/OfflineYuzeySahnesi.h"
#include "tests/support/OyunTarafiSahtesi.h"

#include "tests/support/TestOutput.h"
#include "tests/support/GeciciBelgeKlasoru.h"
#include "common/Rounding.h"
#include "protocol/TableOptions.h"
#include "common/UiTexts.h"
#include "shell/KabukKaynaklari.h"
#include "tables/MasaArkaPlani.h"
#include "tables/OfflineOyunMasasiYuzey.h"
#include "ui/base/ImageWidget.h"
#include "ui/base/LabelWidget.h"
#include "ui/base/RectWidget.h"
#include "ui/controls/MyAnimImage.h"
#include "tables/OyunAltYapi.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QGraphicsDropShadowEffect>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>

#include <cmath>
#include <deque>
#include <limits>
#include <memory>
#include <numbers>

namespace {

using namespace offlineisimler;

// Answers a scripted sequence first, then 0.
struct SiraliRastgele
{
    // Shared with the functions kaynak() hands out, so a test can refill *sira after the surface
    // has taken its source and the new values are drawn next.
    std::shared_ptr<std::deque<uint32_t>> sira = std::make_shared<std::deque<uint32_t>>();
    TRastgeleKaynak kaynak() const
    {
        // The function holds its own reference to the queue, which keeps the queue alive even if
        // this struct goes away first.
        auto s = sira;
        return [s](uint32_t sinir) {
            uint32_t v = 0;
            if (!s->empty()) {
                v = s->front();
                s->pop_front();
            }
            // The remainder keeps a value inside the asked range: 84 with a range of 85 stays 84,
            // while 85 would become 0. sinir must not be 0, since a remainder by zero is
            // undefined.
            return v % sinir;
        };
    }
};

// A surface with the shell and parent widget it needs. The member order matters: y is declared
// last and so destroyed first, while kabuk and zemin still exist. Were zemin to go first, it would
// delete the surface as its child and the unique_ptr would then delete it a second time.
struct Masa
{
    FakeKabuk kabuk;
    QWidget zemin;
    std::unique_ptr<TOfflineOyunMasasiYuzey> y;

    explicit Masa(TOfflineYuzeySecenekleri s = {}, float carpan = 1.0f)
    {
        // The size is set before the surface is built, because the surface takes the parent's
        // rectangle as its own.
        zemin.resize(720, 400);
        // A fixed seed makes the drawn names and avatars the same in each run when the test brings
        // no source of its own.
        if (!s.rastgele)
            s.rastgele = Tohumlu(7);
        y = std::make_unique<TOfflineOyunMasasiYuzey>(&zemin, &zemin, &kabuk, carpan, std::move(s));
    }
    // Looks in the shell's map directly instead of asking the surface. The answer -99999 means the
    // key was never written, which keeps "nothing stored" apart from a stored 0.
    int32_t ayar(const char *anahtar) const
    {
        auto it = kabuk.ayarlar.find(QStringLiteral("offlineOyun/") + anahtar);
        return it == kabuk.ayarlar.end() ? -99999 : it->second;
    }
};

// The name list counts from 1 and holds the male names first, so the search covers 1 to
// kErkekIsimSayisi. The match is exact, including case.
bool ErkekMi(const QString &isim)
{
    for (int i = 1; i <= kErkekIsimSayisi; ++i)
        if (Isim(i) == isim)
            return true;
    return false;
}

// The female half begins right after the last male name and runs to the end of the list, 86 to 184
// with the present counts.
bool KadinMi(const QString &isim)
{
    for (int i = kErkekIsimSayisi + 1; i <= kIsimSayisi; ++i)
        if (Isim(i) == isim)
            return true;
    return false;
}

} // namespace

// ---------------------------------------------------------------- stored record

TEST(OfflineOyunMasasiYuzey, NewInstallationStartsWith1000PointsAndNoGames)
{
    Masa m;
    // The starting values are defaults given by the getters, since the map is still empty after
    // all four have been read.
    EXPECT_EQ(m.y->Puanim(), 1000);
    EXPECT_EQ(m.y->OynananSayim(), 0);
    EXPECT_EQ(m.y->KazanilanSayim(), 0);
    EXPECT_EQ(m.y->KacilanSayim(), 0);
    // Reading writes nothing.
    EXPECT_EQ(m.ayar("puan"), -99999);
}

TEST(OfflineOyunMasasiYuzey, WinAndLossAreWrittenToTheSettings)
{
    Masa m;
    // A win of 9 on the default 1000 stores 1009 and raises both the played and the won count. The
    // count of games left keeps having no key at all.
    m.y->KazandiDosyayaYaz(9);
    EXPECT_EQ(m.ayar("puan"), 1009);
    EXPECT_EQ(m.ayar("oynanan"), 1);
    EXPECT_EQ(m.ayar("kazanilan"), 1);
    EXPECT_EQ(m.ayar("kacilan"), -99999);

    // A loss raises only the played count: 1009 - 5 = 1004 points, two games, still one win.
    m.y->KaybettiDosyayaYaz(5);
    EXPECT_EQ(m.ayar("puan"), 1004);
    EXPECT_EQ(m.ayar("oynanan"), 2);
    EXPECT_EQ(m.ayar("kazanilan"), 1);
    EXPECT_EQ(m.y->Puanim(), 1004);

    // Points may go below zero.
    m.kabuk.ayarlar["offlineOyun/puan"] = 2;
    // The points were changed in the map behind the surface's back, so 2 - 5 = -3 also shows that
    // it works from the stored value and not from a copy kept since the last write.
    m.y->KaybettiDosyayaYaz(5);
    EXPECT_EQ(m.ayar("puan"), -3);
    EXPECT_EQ(m.ayar("oynanan"), 3);
}

TEST(OfflineOyunMasasiYuzey, LeavingCostsThreePointsOnlyWhileAGameRuns)
{
    Masa m;
    m.y->KactiKontrol(); // before the start: nothing
    EXPECT_TRUE(m.kabuk.ayarlar.empty());

    m.y->SetOyunBasladi();
    EXPECT_TRUE(m.y->GetOyunBasladi());
    // Leaving counts as a played game as well as a left one: 1000 - 3 = 997 points, and both
    // counts go from nothing to 1.
    m.y->KactiKontrol();
    EXPECT_EQ(m.ayar("puan"), 997);
    EXPECT_EQ(m.ayar("oynanan"), 1);
    EXPECT_EQ(m.ayar("kacilan"), 1);
    EXPECT_EQ(m.ayar("kazanilan"), -99999);

    m.y->SetOyunBitti();
    EXPECT_FALSE(m.y->GetOyunBasladi());
    EXPECT_TRUE(m.y->GetOyunBitti());
    m.y->KactiKontrol(); // the game is over: nothing
    EXPECT_EQ(m.ayar("puan"), 997);
    EXPECT_EQ(m.ayar("oynanan"), 1);
}

// The stored points and counts are the settings file's, which anything may have written: a win,
// a loss or a leave at either end of the 32-bit range stops there instead of wrapping round.
TEST(OfflineOyunMasasiYuzey, PointsAndCountsAtTheEndsOfTheRangeStayThere)
{
    constexpr int32_t enCok = std::numeric_limits<int32_t>::max();
    constexpr int32_t enAz = std::numeric_limits<int32_t>::min();
    // Worked out per row: a win of 9 from the top less 3 would overshoot by 6, a loss of 5 from
    // the bottom plus 2 by 3, and leaving from the bottom plus 1 by 2. The last row takes 3 from
    // the bottom plus 3 and lands exactly on the limit, so it needs no clamping and its game count
    // still grows from 5 to 6.
    const struct {
        const char *ad;
        int32_t puan;
        int32_t sayim;
        int islem; // 0 win by 9, 1 loss by 5, 2 leave (3 points)
        int32_t beklenenPuan;
    } durumlar[] = {
        {"win at the top", enCok - 3, enCok, 0, enCok},
        {"loss at the bottom", enAz + 2, enCok, 1, enAz},
        {"leave at the bottom", enAz + 1, enCok, 2, enAz},
        {"leave just above the bottom", enAz + 3, 5, 2, enAz},
    };
    for (const auto &d : durumlar) {
        // A fresh surface and shell for each row, so that no stored value carries over from the
        // row before.
        Masa m;
        // All three counts start from the row's value, so the won and left counts also stand at
        // the top of the range when a win or a leave raises them.
        for (const char *k : {"offlineOyun/oynanan", "offlineOyun/kazanilan", "offlineOyun/kacilan"})
            m.kabuk.ayarlar[QString::fromLatin1(k)] = d.sayim;
        m.kabuk.ayarlar["offlineOyun/puan"] = d.puan;
        if (d.islem == 0) {
            m.y->KazandiDosyayaYaz(9);
        } else if (d.islem == 1) {
            m.y->KaybettiDosyayaYaz(5);
        } else {
            // KactiKontrol charges nothing unless a game is running, so the start has to come
            // first.
            m.y->SetOyunBasladi();
            m.y->KactiKontrol();
        }
        EXPECT_EQ(m.ayar("puan"), d.beklenenPuan) << d.ad;
        // The addition is evaluated only below the top of the range. Adding 1 to the largest
        // int32_t here would itself be signed overflow, which is undefined.
        EXPECT_EQ(m.ayar("oynanan"), d.sayim == enCok ? enCok : d.sayim + 1) << d.ad;
    }
}

// ---------------------------------------------------------------- badges

TEST(OfflineOyunMasasiYuzey, ScoresOfTheBadges)
{
    Masa m;
    // Seats run from 0 to 3. Any other number reads -10000, the value also used for a badge whose
    // text is not a number.
    EXPECT_EQ(m.y->SkoruVer(5), -10000);
    EXPECT_EQ(m.y->SkoruVer(4), -10000);
    for (uint8_t i = 0; i < 4; ++i)
        EXPECT_EQ(m.y->SkoruVer(i), 0);

    m.y->SkoruYenile(1, QStringLiteral("30"));
    // The last argument stops the score at zero. With 30 - 50 = -20, true leaves "0" on the badge
    // and false leaves -20.
    m.y->SkoraEkle(1, -50, true);
    EXPECT_EQ(m.y->skorNick(1)->skorYazisi(), QStringLiteral("0"));
    m.y->SkoruYenile(1, QStringLiteral("30"));
    m.y->SkoraEkle(1, -50, false);
    EXPECT_EQ(m.y->SkoruVer(1), -20);
    // The floor applies to the sum and not to the starting score: -20 + 120 = 100 goes through
    // unchanged.
    m.y->SkoraEkle(1, 120, true);
    EXPECT_EQ(m.y->SkoruVer(1), 100);

    // A badge without a number reads -10000 and adding leaves it alone.
    m.y->SkoruYenile(2, QStringLiteral("abc"));
    EXPECT_EQ(m.y->SkoruVer(2), -10000);
    m.y->SkoraEkle(2, 5, false);
    EXPECT_EQ(m.y->skorNick(2)->skorYazisi(), QStringLiteral("abc"));

    // Seats beyond 3 do nothing.
    m.y->SkoruYenile(6, QStringLiteral("9"));
    m.y->SkoraEkle(6, 1, false);
    EXPECT_EQ(m.y->SkoruVer(6), -10000);
}

TEST(OfflineOyunMasasiYuzey, TurnLightLightsOneBadge)
{
    Masa m;
    m.y->SkorNickIsiklandir(2);
    for (uint8_t i = 0; i < 4; ++i)
        EXPECT_EQ(m.y->skorNick(i)->SiraIsigiGosterimde(), i == 2) << int(i);
    // Lighting seat 0 must also put out seat 2, which is why each pass checks all four badges and
    // not just the lit one.
    m.y->SkorNickIsiklandir(0);
    for (uint8_t i = 0; i < 4; ++i)
        EXPECT_EQ(m.y->skorNick(i)->SiraIsigiGosterimde(), i == 0) << int(i);
    m.y->SkorNickIsiklandir(7); // no such badge: all dim
    for (uint8_t i = 0; i < 4; ++i)
        EXPECT_FALSE(m.y->skorNick(i)->SiraIsigiGosterimde()) << int(i);
}

TEST(OfflineOyunMasasiYuzey, NamesOfTheSeats)
{
    // Seat 0 is the user; the coin (0 male, 1 female) decides each computer seat.
    SiraliRastgele r;
    *r.sira = {0, 3, 10, /* seat 1: male, name 4, avatar */
               1, 0, 2,  /* seat 2: female, the first female name, avatar */
               0, 84, 0 /* seat 3: male, the last male name */};
    TOfflineYuzeySecenekleri s;
    // Each computer seat takes three values in seat order: coin, name, avatar. Name draws count
    // from 0 inside their half while Isim counts from 1 over both, so 3 gives Isim(4), 0 after a
    // female coin gives Isim(86), and 84 gives Isim(85), the last male name.
    s.rastgele = r.kaynak();
    Masa m(s);
    EXPECT_EQ(m.y->NickVer(0), GetUiText(516));
    EXPECT_EQ(m.y->NickVer(0), QStringLiteral("Siz"));
    // The user's seat has a fixed name and icon, and none of the nine scripted values goes to it.
    // If it drew one, the other seats would shift.
    EXPECT_EQ(m.y->skorNick(0)->ikonNo(), 125);
    EXPECT_EQ(m.y->NickVer(1), Isim(4));
    EXPECT_TRUE(ErkekMi(m.y->NickVer(1)));
    EXPECT_FALSE(KadinAvatariMi(m.y->skorNick(1)->ikonNo()));
    EXPECT_EQ(m.y->NickVer(2), Isim(kErkekIsimSayisi + 1));
    EXPECT_TRUE(KadinMi(m.y->NickVer(2)));
    EXPECT_TRUE(KadinAvatariMi(m.y->skorNick(2)->ikonNo()));
    EXPECT_EQ(m.y->NickVer(3), Isim(kErkekIsimSayisi));
    EXPECT_EQ(m.y->NickVer(4), QString());
    EXPECT_EQ(m.y->NickVer(200), QString());
    // The badge shows the name lower-cased and cut to 7 characters.
    EXPECT_EQ(m.y->skorNick(0)->GosterilenNick(), QStringLiteral("siz"));
    // Eight letters are one too many, so seven stay and two dots follow. "Siz" above fits and gets
    // no dots.
    m.y->skorNick(3)->AdamiOturt(QStringLiteral("Abdullah"), 1, QStringLiteral("0"));
    EXPECT_EQ(m.y->skorNick(3)->GosterilenNick(), QStringLiteral("abdulla.."));
}

TEST(OfflineNickIkonListesi, EightyFiveMaleThenNinetyNineFemaleNames)
{
    EXPECT_EQ(kErkekIsimSayisi, 85);
    EXPECT_EQ(kKadinIsimSayisi, 99);
    // A set drops duplicates, so a size of 184 = 85 + 99 at the end proves that no name occurs
    // twice, not even across the two halves.
    QSet<QString> hepsi;
    for (int i = 1; i <= kIsimSayisi; ++i) {
        const QString n = Isim(i);
        ASSERT_FALSE(n.isEmpty()) << i;
        hepsi.insert(n);
    }
    EXPECT_EQ(hepsi.size(), 184);
    // 0 and 185 lie just outside the 1-based list and give an empty name instead of reading past
    // it.
    EXPECT_EQ(Isim(0), QString());
    EXPECT_EQ(Isim(185), QString());
    EXPECT_EQ(Isim(1), QStringLiteral("Ahmet"));
    EXPECT_EQ(Isim(86), QStringLiteral("Fatma"));

    // Fixed seed, many draws: each helper draws only from its half, and reaches all of it.
    const TRastgeleKaynak r = Tohumlu(20240611);
    QSet<QString> erkekler, kadinlar;
    // With 10000 draws over at most 99 names, each comes up about 100 times on average, so a name
    // that never appears points to a range error and not to bad luck.
    for (int i = 0; i < 10000; ++i) {
        const QString e = RandomMaleName(r);
        const QString k = RandomFemaleName(r);
        ASSERT_TRUE(ErkekMi(e)) << e.toStdString();
        ASSERT_TRUE(KadinMi(k)) << k.toStdString();
        erkekler.insert(e);
        kadinlar.insert(k);
    }
    EXPECT_EQ(erkekler.size(), 85);
    EXPECT_EQ(kadinlar.size(), 99);
}

TEST(OfflineNickIkonListesi, MaleAvatarsNeverFromTheFemaleList)
{
    // The icon numbers 1 to 135 split into 36 female and 99 male ones. The set sizes at the end
    // therefore show that each list is reached in full, and the checks inside the loop that the
    // lists do not mix.
    EXPECT_EQ(KadinAvatarlari().size(), 36u);
    const TRastgeleKaynak r = Tohumlu(99);
    QSet<int> erkek, kadin;
    for (int i = 0; i < 10000; ++i) {
        const int e = RandomMaleAvatar(r);
        const int k = RandomFemaleAvatar(r);
        ASSERT_TRUE(e >= 1 && e <= 135) << e;
        ASSERT_FALSE(KadinAvatariMi(e)) << e;
        ASSERT_TRUE(KadinAvatariMi(k)) << k;
        erkek.insert(e);
        kadin.insert(k);
    }
    EXPECT_EQ(erkek.size(), 99);
    EXPECT_EQ(kadin.size(), 36);
}

TEST(OfflineOyunMasasiYuzey, BadgeSizesAndPositions)
{
    Masa m({}, 0.75f); // shell factors 1.5 x 1.25, badges at 0.75
    // Both sides of a badge scale by 1.5 x 0.75 = 1.125, so 100 by 29 becomes 112.5 by 32.625; the
    // vertical shell factor of 1.25 plays no part. The first argument picks a lying or an upright
    // badge and the third its width or its height. The second raises the short side of a lying
    // badge from 29 to 35.
    const float c = 1.5f * 0.75f;
    EXPECT_FLOAT_EQ(m.y->SkorNickBoyutunuVer(true, false, true), 100 * c);
    EXPECT_FLOAT_EQ(m.y->SkorNickBoyutunuVer(true, false, false), 29 * c);
    EXPECT_FLOAT_EQ(m.y->SkorNickBoyutunuVer(true, true, false), 35 * c);
    EXPECT_FLOAT_EQ(m.y->SkorNickBoyutunuVer(false, false, false), 100 * c);
    EXPECT_FLOAT_EQ(m.y->SkorNickBoyutunuVer(false, false, true), 29 * c);
    // Side badges stand upright along their edges.
    EXPECT_GT(m.y->skorNick(2)->height(), m.y->skorNick(2)->width());
    EXPECT_GT(m.y->skorNick(1)->width(), m.y->skorNick(1)->height());

    // Seat 0 bottom left, 1 top centre, 2 left edge, 3 right edge (table 480 x 320 layout units).
    EXPECT_LT(m.y->SkorNickGetPosX(0), 240);
    EXPECT_GT(m.y->SkorNickGetPosY(0), 160);
    // Centring gives (480 - 112.5) / 2 = 183.75. The right-hand badge below starts its own width
    // before the edge, at 480 - 32.625 = 447.375.
    EXPECT_FLOAT_EQ(m.y->SkorNickGetPosX(1), (480 - 100 * c) / 2);
    EXPECT_FLOAT_EQ(m.y->SkorNickGetPosY(1), 0);
    EXPECT_FLOAT_EQ(m.y->SkorNickGetPosX(2), 0);
    EXPECT_FLOAT_EQ(m.y->SkorNickGetPosX(3), 480 - 29 * c);
    EXPECT_FLOAT_EQ(m.y->SkorNickGetPosY(2), m.y->SkorNickGetPosY(3));

    // The half has to survive the round trip. A QWidget position holds whole pixels only, so the
    // getter cannot simply read it back from the widget.
    m.y->SkorNickSetPosY(0, 201.5f);
    EXPECT_FLOAT_EQ(m.y->SkorNickGetPosY(0), 201.5f);
    m.y->SkorNickSetPosX(2, 3);
    m.y->SkorNickSetPosXY(3, 400, 90);
    EXPECT_FLOAT_EQ(m.y->SkorNickGetPosX(2), 3);
    EXPECT_EQ(m.y->skorNick(3)->pos(), QPoint(400, 90));
    // Reading the position of a seat that does not exist gives 0.
    EXPECT_FLOAT_EQ(m.y->SkorNickGetPosX(9), 0);
    m.y->SkorNickSetVisible(1, false);
    // isHidden is asked because zemin is never shown here: isVisible would be false for a child of
    // an unshown parent whatever SkorNickSetVisible did.
    EXPECT_TRUE(m.y->skorNick(1)->isHidden());
    m.y->SkorNickSetVisible(1, true);
    EXPECT_FALSE(m.y->skorNick(1)->isHidden());
}

TEST(OfflineOyunMasasiYuzey, LayerLetsPressesThroughExceptBadgesAndExitIcon)
{
    FakeKabuk kabuk;
    QWidget zemin;
    zemin.resize(720, 400);
    // Created before the surface, since Qt stacks later siblings on top. The surface then really
    // lies above the game and has something to let presses through to.
    auto *oyun = new QWidget(&zemin); // the game's table under the surface
    oyun->setGeometry(zemin.rect());
    TOfflineYuzeySecenekleri s;
    s.rastgele = Tohumlu(1);
    TOfflineOyunMasasiYuzey y(&zemin, &zemin, &kabuk, 1.0f, s);
    EXPECT_EQ(y.parentWidget(), &zemin);
    EXPECT_EQ(y.geometry(), zemin.rect());
    // In Qt this attribute takes a widget and its children out of mouse handling. Badges and the
    // exit icon can therefore take presses only as children of zemin, beside the layer and not
    // inside it.
    EXPECT_TRUE(y.testAttribute(Qt::WA_TransparentForMouseEvents));

    // childAt finds the widget a press would go to and works without a shown window.
    EXPECT_EQ(zemin.childAt(360, 200), oyun);
    EXPECT_EQ(zemin.childAt(y.skorNick(1)->geometry().center()), y.skorNick(1));
    EXPECT_EQ(zemin.childAt(5, 5), y.cikisIkonu());

    // What a tap on a badge does is in OfflineOyunMenu.ATapOnTheOwnBadgeShowsThePoints.

    // While a tile is dragged the badges let presses through too.
    y.SetHitTestElemanlar(false);
    EXPECT_EQ(zemin.childAt(y.skorNick(1)->geometry().center()), oyun);
    // The switch covers the exit icon as well as the badges, so a tile dragged into the corner
    // stays with the game.
    EXPECT_EQ(zemin.childAt(5, 5), oyun);
    y.SetHitTestElemanlar(true);
    EXPECT_EQ(zemin.childAt(y.skorNick(1)->geometry().center()), y.skorNick(1));

    // The layer follows the zemin's size (a shown zemin gets its resize at once).
    zemin.show();
    zemin.resize(800, 480);
    EXPECT_EQ(y.geometry(), QRect(0, 0, 800, 480));
}

// ---------------------------------------------------------------- balloon

TEST(OfflineOyunMasasiYuzey, BalloonShowsPlainTextAndHidesByItsTimer)
{
    Masa m;
    EXPECT_FALSE(m.y->BalonUyariGosterimde());
    const QString mesaj = QStringLiteral("<b>20 Puan</b> kaybettiniz");
    m.y->BalonUyariGoster(mesaj, 40);
    EXPECT_TRUE(m.y->BalonUyariGosterimde());
    EXPECT_EQ(m.y->BalonUyariYazisi(), mesaj);
    auto *balon = m.y->findChild<QWidget *>(QStringLiteral("LyBalonUyari"));
    ASSERT_TRUE(balon);
    // One pixel of tolerance, because the centre of a rectangle in whole pixels is rounded when a
    // side has an even length.
    EXPECT_NEAR(balon->geometry().center().x(), m.y->rect().center().x(), 1);
    EXPECT_NEAR(balon->geometry().center().y(), m.y->rect().center().y(), 1);
    // 230 layout units at the shell's factor of 1.5 make 345 pixels, the least width even for a
    // short message.
    EXPECT_GE(balon->width(), std::lround(230 * 1.5));
    // qWaitFor keeps the event loop running, without which the balloon's timer could not fire. The
    // 3000 ms are only an upper limit for a balloon meant to last 40.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m.y->BalonUyariGosterimde(); }, 3000));
    EXPECT_EQ(m.y->BalonUyariYazisi(), QString());

    // A full minute, so that the timer cannot be what hides the balloon before the explicit call
    // does.
    m.y->BalonUyariGoster(QStringLiteral("bekle"), 60000);
    EXPECT_TRUE(m.y->BalonUyariGosterimde());
    m.y->BalonUyariGizle();
    EXPECT_FALSE(m.y->BalonUyariGosterimde());
}

// A long balloon alert reads to its end on the offline table too: wider up to twice the usual
// box, then on more lines, centred on the table.
TEST(OfflineOyunMasasiYuzey, BalloonTextFitsItsBox)
{
    Masa m;
    // Box and label exist before any message has been shown, so both can be looked up once and
    // watched through all the texts.
    auto *kutu = m.y->findChild<QWidget *>(QStringLiteral("LyBalonUyari"));
    ASSERT_TRUE(kutu);
    auto *yazi = kutu->findChild<ui::LabelWidget *>(QStringLiteral("LBalonUyari"));
    ASSERT_TRUE(yazi);
    // The last text is 22 characters repeated 14 times, 308 in all, to put the wrapping to the
    // test.
    const QString metinler[] = {
        QStringLiteral("Açılan toplam: 85  Eli bitiremiyorsanız en az 101 olmalı!"),
        QStringLiteral("Seri açmışsınız, çift alanına da açabilmeniz için daha önce birisi çift açmış olmalı"),
        QString(QStringLiteral("uzun bir uyarı yazısı ")).repeated(14),
    };
    for (const QString &t : metinler) {
        // The same box is reused without hiding it in between, so each text also has to replace
        // the size left by the one before.
        m.y->BalonUyariGoster(t, 60000);
        EXPECT_TRUE(yazi->metinSigiyor()) << t.toStdString();
        EXPECT_EQ(yazi->geometry(), kutu->rect());
        EXPECT_TRUE(m.y->rect().contains(kutu->geometry())) << t.toStdString();
        EXPECT_NEAR(kutu->geometry().center().x(), m.y->rect().center().x(), 1);
        EXPECT_NEAR(kutu->geometry().center().y(), m.y->rect().center().y(), 1);
    }
}

// ---------------------------------------------------------------- options, state, waits

TEST(OfflineOyunMasasiYuzey, TableOptionsAreTheOfflineDefaultsOverwrittenByTheStoredOnes)
{
    // Puts the option store in a temporary documents folder. It has to come before the first
    // surface, which reads its options from there while it is being built.
    GeciciBelgeKlasoru belgeler;
    const QString bolum = QString::fromLatin1(kOfflineOptionsSection);
    {
        // With nothing stored yet the surface falls back to the defaults. Its scope ends before
        // the file is written, so the second surface below starts from the file alone.
        Masa m;
        EXPECT_EQ(m.y->MasaOzellik(), DefaultTableOptions(xx101, false));
    }
    // What an earlier session stored through the table options' own save.
    TMasaRec kayitli = DefaultTableOptions(xx101, false);
    kayitli.esli = 1;
    kayitli.cezali = 1;
    kayitli.bitisleIlgili = 7;
    ASSERT_TRUE(SaveLastTableOptions(kayitli, bolum, xx101, xxMac));
    FakeKabuk kabuk;
    QWidget zemin;
    TOfflineOyunMasasiYuzey y(&zemin, &zemin, &kabuk, 1.0f);
    EXPECT_EQ(y.MasaOzellik(), kayitli);

    // Edited options wait for the next game; a change is stored where the load finds it.
    TMasaRec yeni = y.DuzenlenenMasaOzellik();
    yeni.esli = 0;
    yeni.bitisleIlgili = 9;
    // The edited record goes in first and the changed flag second. After both calls the file
    // already holds the edit while the running options keep esli at 1; SetOyunBasladi then takes
    // the edit over, esli becomes 0 and the flag is cleared.
    y.SetDuzenlenenMasaOzellik(yeni);
    y.SetOyunOzellikDegisti(true);
    // Starts from the defaults, so equality with the edited record can only come from what the
    // load put in.
    TMasaRec okunan = DefaultTableOptions(xx101, false);
    LoadLastTableOptions(okunan, bolum, xx101, xxMac);
    EXPECT_EQ(okunan, yeni);
    // None of them went through the shell's one-key-at-a-time integer writes.
    for (const auto &[anahtar, deger] : kabuk.ayarlar)
        EXPECT_FALSE(anahtar.startsWith(bolum, Qt::CaseInsensitive)) << anahtar.toStdString();
    EXPECT_EQ(y.MasaOzellik().esli, 1);
    y.SetOyunBasladi();
    EXPECT_EQ(y.MasaOzellik().esli, 0);
    EXPECT_EQ(y.gecerliMasaOlzellik(), yeni);
    EXPECT_FALSE(y.GetOyunOzellikDegisti());

    // A surface made afterwards starts from what was stored.
    QWidget zemin2;
    TOfflineOyunMasasiYuzey sonraki(&zemin2, &zemin2, &kabuk, 1.0f);
    EXPECT_EQ(sonraki.MasaOzellik(), yeni);
}

TEST(OfflineOyunMasasiYuzey, AChangeOfTheOptionsIsOneWriteOfTheSettingsFile)
{
    // The documents folder is a plain file: every write fails, and each failed write is told
    // once to the settings file's failure handler. All eight options go in a single write.
    GeciciBelgeKlasoru belgeler;
    const QString engel = belgeler.dir.filePath(QStringLiteral("engel"));
    {
        QFile f(engel);
        // The inner scope closes the file before its path is used as the documents folder.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    SetUserDocumentsFolder(engel);
    int basarisiz = 0;
    // The handler holds a reference to the local counter, so it has to be taken out again before
    // the test returns.
    SetAyarKaydiHatasiBildirimi([&](const QString &, TAyarKaydiHatasi) { ++basarisiz; });
    {
        FakeKabuk kabuk;
        QWidget zemin;
        TOfflineOyunMasasiYuzey y(&zemin, &zemin, &kabuk, 1.0f);
        EXPECT_EQ(y.MasaOzellik(), DefaultTableOptions(xx101, false));
        TMasaRec yeni = y.DuzenlenenMasaOzellik();
        yeni.esli = 1;
        y.SetDuzenlenenMasaOzellik(yeni);
        y.SetOyunOzellikDegisti(true);
    }
    SetAyarKaydiHatasiBildirimi({});
    // One failure means one attempted write; eight separate writes would have counted 8. The
    // surface is already destroyed at this point, so the count also covers its construction and
    // its end.
    EXPECT_EQ(basarisiz, 1);
}

TEST(OfflineOyunMasasiYuzey, WaitsNeverBlockAndEndWhenInterrupted)
{
    TOfflineYuzeySecenekleri s;
    // Shortens the delay between asking for a new game and the event that announces it.
    s.bekledenCikMs = 10;
    Masa m(s);
    std::vector<TAltYapiEventTur> olaylar;
    m.kabuk.isler.oyunOlayi = [&](TAltYapiEventTur e, const QString &, const QString &) {
        olaylar.push_back(e);
    };
    QElapsedTimer t;
    t.start();
    // The call answers true straight away instead of sleeping. 500 ms leaves room for a slow
    // machine and is still well below the 1000 asked for.
    EXPECT_TRUE(m.y->BekleProc(1000));
    EXPECT_LT(t.elapsed(), 500);

    // From here until the event has been delivered, waits answer false so that the game loop can
    // stop. Afterwards they answer true again, as the last check of this block shows.
    m.y->bekledenCikProc(2, false); // new game asked for
    EXPECT_FALSE(m.y->BekleProc(1000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !olaylar.empty(); }, 2000));
    EXPECT_EQ(olaylar, std::vector<TAltYapiEventTur>{aeOfflineYeniOyun});
    EXPECT_TRUE(m.y->BekleProc(1000));

    m.y->bekledenCikProc(0, true); // leaving
    // Leaving also makes waits answer false, and here the surface reports that it is closing.
    EXPECT_FALSE(m.y->BekleProc(10));
    EXPECT_TRUE(m.y->Kapaniyor());
}

// ---------------------------------------------------------------- reactions and exit icon

TEST(OfflineOyunMasasiYuzey, ReactionsShowTheirPictureBesideTheBadgeForAWhile)
{
    SiraliRastgele r;
    TOfflineYuzeySecenekleri s;
    s.rastgele = r.kaynak();
    s.tepkiSuresiMs = 30;
    FakeKabuk kabuk;
    QWidget zemin;
    std::vector<QString> istenen;
    // Answers any name with a filled picture, so each reaction has something to play, and keeps
    // the names for checking. A request without a valid size gets 8 x 8 pixels.
    s.resimYukle = [&](const QString &ad, const QSize &boyut) {
        istenen.push_back(ad);
        QImage i(boyut.isValid() ? boyut : QSize(8, 8), QImage::Format_ARGB32);
        i.fill(Qt::yellow);
        return i;
    };
    TOfflineOyunMasasiYuzey y(&zemin, &zemin, &kabuk, 1.0f, s);

    y.GifAlkisla(1);
    EXPECT_EQ(y.GosterilenTepki(1), 8);
    // Picture names are built from the reaction number and the frame number, so reaction 8 asks
    // for "gg8_0".
    EXPECT_EQ(istenen.back(), QStringLiteral("gg8_0"));
    QWidget *a = y.animasyon(1);
    ASSERT_TRUE(a);
    EXPECT_FALSE(a->isHidden());
    // Right of the top badge.
    EXPECT_EQ(a->x(), RoundToInt(y.SkorNickGetPosX(1) + y.SkorNickBoyutunuVer(true, false, true) + 1.5));
    EXPECT_TRUE(QTest::qWaitFor([&] { return a->isHidden(); }, 3000));
    EXPECT_EQ(y.GosterilenTepki(1), 0);

    *r.sira = {4, 2, 1, 5, 1};
    // The five queued values go to the five calls in order: 4 gives reaction 21, 2 gives 27, 1
    // gives 18, 5 gives 23 and 1 gives 9. GifDalgaGec runs twice, so its different results come
    // from the draw.
    y.GifUzul(0);
    EXPECT_EQ(y.GosterilenTepki(0), 21);
    y.GifSevin(2);
    EXPECT_EQ(y.GosterilenTepki(2), 27);
    y.GifCokBekledim(3);
    EXPECT_EQ(y.GosterilenTepki(3), 18);
    y.GifDalgaGec(3);
    EXPECT_EQ(y.GosterilenTepki(3), 23);
    y.GifDalgaGec(2);
    EXPECT_EQ(y.GosterilenTepki(2), 9);
    y.GifAlkisla(4); // no such seat
    EXPECT_EQ(y.GosterilenTepki(4), 0);

    y.AnimasyonSetPosX(2, 77);
    y.AnimasyonSetPosY(2, 66);
    EXPECT_EQ(y.animasyon(2)->pos(), QPoint(77, 66));
    // A position set by the game takes precedence over the place beside the badge, even when a new
    // reaction starts.
    y.GifSevin(2); // stays where the game put it
    EXPECT_EQ(y.animasyon(2)->pos(), QPoint(77, 66));

    y.AnimasyonlariDurdur();
    for (uint8_t i = 0; i < 4; ++i) {
        EXPECT_EQ(y.GosterilenTepki(i), 0);
        EXPECT_TRUE(y.animasyon(i)->isHidden());
    }
}

TEST(OfflineOyunMasasiYuzey, ExitIconTopLeft)
{
    Masa m; // XCarpan 1.5
    EXPECT_FLOAT_EQ(m.y->cikisIkonuWidth(), 63);
    EXPECT_FLOAT_EQ(m.y->cikisIkonuHeight(), 63);
    EXPECT_EQ(m.y->cikisIkonu()->pos(), QPoint(0, 0));
    // The icon opens the leave menu of the dialog module; without one nothing happens.
    const int &tik = m.kabuk.offlineUcurmaSayisi; // the shell asked to take the table down
    // A running game makes a mistaken leave visible: it would cost points and put entries in the
    // map, which has to stay empty after the click.
    m.y->SetOyunBasladi();
    QTest::mouseClick(m.y->cikisIkonu(), Qt::LeftButton);
    EXPECT_EQ(tik, 0);
    EXPECT_TRUE(m.kabuk.ayarlar.empty());
    EXPECT_TRUE(m.y->BekleProc(1));

    // Leaving (what the menu does once confirmed) counts a running game as left.
    m.y->OfflineMasadanCik();
    EXPECT_EQ(tik, 1);
    EXPECT_EQ(m.ayar("puan"), 997);
    EXPECT_EQ(m.ayar("kacilan"), 1);
    EXPECT_TRUE(m.y->Kapaniyor());
    // Half of 63 is 31.5, and the icon ends up at 32 because its size is in whole pixels.
    m.y->cikisIkonuKucult(0.5f);
    EXPECT_FLOAT_EQ(m.y->cikisIkonuWidth(), 32);
    EXPECT_FLOAT_EQ(m.y->cikisIkonuHeight(), 32);
}

TEST(OfflineOyunMasasiYuzey, ControlsOnTheZeminGoWithTheSurface)
{
    FakeKabuk kabuk;
    auto zemin = std::make_unique<QWidget>();
    // Held by a plain pointer because the test ends its life by hand, once directly and once
    // through the parent.
    auto *y = new TOfflineOyunMasasiYuzey(zemin.get(), zemin.get(), &kabuk, 1.0f);
    // A QPointer turns null when its object is destroyed, which is how the checks below can ask
    // about freed widgets.
    QPointer<QWidget> rozet = y->skorNick(0);
    QPointer<QWidget> cikis = y->cikisIkonu();
    ASSERT_TRUE(rozet && cikis);
    EXPECT_EQ(rozet->parentWidget(), zemin.get());
    // The badges and the exit icon belong to zemin and not to the surface, so Qt would leave them
    // behind here. The surface has to delete them itself.
    delete y;
    EXPECT_FALSE(rozet);
    EXPECT_FALSE(cikis);

    // Freed with its zemin (the shell frees the offline frame).
    QPointer<TOfflineOyunMasasiYuzey> y2 = new TOfflineOyunMasasiYuzey(zemin.get(), zemin.get(), &kabuk, 1.0f);
    QPointer<QWidget> rozet2 = y2->skorNick(3);
    // Now zemin deletes the surface and the badges as its own children, so the surface's cleanup
    // must not depend on which of them goes first.
    zemin.reset();
    EXPECT_FALSE(y2);
    EXPECT_FALSE(rozet2);
}

// ---------------------------------------------------------------- through the facade

TEST(OfflineOyunMasasiYuzey, FacadeCreatesItWithoutTableParts)
{
    FakeKabuk kabuk;
    SahteOyunTarafi oyun;
    std::vector<TAltYapiEventTur> &olaylar = oyun.olaylar;
    TOyunAltYapi::TOyunCallbacks cb;
    cb.oyun = &oyun;
    TOyunAltYapi f(cb, [&](TOyunAltYapi &) -> IAltYapiKabuk * { return &kabuk; });
    // Set before the surface is created, which then takes the factor over: the badge width checked
    // below is 100 x 1.5 x 0.75 = 112.5.
    f.setSkorNickBoyutCarpan(0.75f);

    // What the shell does when the single-player game opens: the frame, then the surface.
    QWidget frm;
    frm.resize(720, 400);
    // The facade has registered itself with the shell by now. The cast picks the interface part of
    // the object, so that the comparison is between pointers of the same type.
    ASSERT_EQ(kabuk.bagli, static_cast<IOyunAltYapiIsleri *>(&f));
    QWidget *w = kabuk.OyunIsleri().CreateOfflineSurface(&frm, &frm);
    ASSERT_TRUE(w);
    auto *y = dynamic_cast<TOfflineOyunMasasiYuzey *>(w);
    ASSERT_TRUE(y);
    EXPECT_EQ(w->parentWidget(), &frm);
    // The facade finds the offline surface through the shell, so this has to be set before the
    // calls below can reach it.
    kabuk.offline = y;

    EXPECT_FLOAT_EQ(f.SkorNickBoyutunuVer(true, false, true), 100 * 1.5f * 0.75f);
    f.SkoruYenile(1, QStringLiteral("12"));
    EXPECT_EQ(f.SkoruVer(1), 12);
    // 12 - 20 would be -8, and the flag holds it at 0 just as on the surface itself.
    f.SkoraEkle(1, -20, true);
    EXPECT_EQ(f.SkoruVer(1), 0);
    EXPECT_EQ(f.SkoruVer(5), -10000);
    f.SkorNickIsiklandir(3);
    EXPECT_TRUE(y->skorNick(3)->SiraIsigiGosterimde());
    f.BalonUyariGoster(QStringLiteral("Sıra sizde"), 60000);
    EXPECT_TRUE(y->BalonUyariGosterimde());
    f.BalonUyariGizle();
    EXPECT_FALSE(y->BalonUyariGosterimde());
    EXPECT_EQ(f.NickVer(0), QStringLiteral("Siz"));
    EXPECT_EQ(f.getEsli(), DefaultTableOptions(xx101, false).esli == 1);
    EXPECT_EQ(f.getCezali(), DefaultTableOptions(xx101, false).cezali == 1);
    EXPECT_EQ(f.getBitisleIlgili(), DefaultTableOptions(xx101, false).bitisleIlgili);
    EXPECT_FLOAT_EQ(f.GetSolUstResimWidth(), 63);
    EXPECT_TRUE(f.OyuncuMuyum());

    // The facade marks only an online game started; the offline start is the surface's own.
    EXPECT_FALSE(f.GetOyunBasladi());
    f.SetOyunBasladi();
    EXPECT_FALSE(f.GetOyunBasladi());
    y->SetOyunBasladi();
    EXPECT_TRUE(f.GetOyunBasladi());
    // The end of a game, unlike its start, is passed on to the offline surface: one call changes
    // what both of them report.
    f.SetOyunBitti();
    EXPECT_FALSE(f.GetOyunBasladi());
    EXPECT_TRUE(y->GetOyunBitti());

    // 1000 + 9 - 5 = 1004 points after two games and one win, in the same settings keys the
    // surface writes when called directly.
    f.OfflineKazandiDosyayaYaz(9);
    f.OfflineKaybettiDosyayaYaz(5);
    EXPECT_EQ(kabuk.ayarlar["offlineOyun/puan"], 1004);
    EXPECT_EQ(kabuk.ayarlar["offlineOyun/oynanan"], 2);
    EXPECT_EQ(kabuk.ayarlar["offlineOyun/kazanilan"], 1);

    // This shell has no pictures: a reaction without frames plays nothing.
    f.OfflineGifAlkisla(2);
    EXPECT_EQ(y->GosterilenTepki(2), 0);
    f.OfflineGifCokBekledim(1);
    EXPECT_EQ(y->GosterilenTepki(1), 0);
    EXPECT_TRUE(f.OfflineBekle(500));

    // The shell frees the frame and the surface with it.
    kabuk.offline = nullptr;
    QPointer<QWidget> yuzey = w;
    // The shell's pointer is cleared before the surface goes, so nothing can reach a freed one
    // through it. Deleting a child also takes it off its parent's list, so frm will not free it
    // again.
    delete w;
    EXPECT_FALSE(yuzey);
}

// ---------------------------------------------------------------- a look at it

TEST(OfflineOyunMasasiYuzey, Screenshot)
{
    OfflineYuzeySahnesi sahne;
    QWidget &zemin = sahne.zemin;
    zemin.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&zemin));
    // grab paints the widget with its children into a picture, so other windows on the screen
    // cannot get into it.
    const QImage resim = zemin.grab().toImage();
    const QString yol = testOutputPath(QStringLiteral("offline_table_surface.png"));
    ASSERT_TRUE(resim.save(yol));
    // The badges are drawn: the middle of the top badge is not the table's green.
    const QPoint ust = sahne.y->skorNick(1)->geometry().center();
    EXPECT_NE(resim.pixelColor(ust).rgb(), OfflineYuzeySahnesi::yesil().rgb());
}

// ---------------------------------------------------------------- table background

namespace {

// A shell that records how the background pattern was asked for.
struct DesenKabugu : FakeKabuk
{
    // Mutable because the loading method is const and still has to note each request.
    mutable std::vector<std::pair<QString, bool>> istenen;
    QImage KaynaktanBitmapeYukle(const QString &ad, bool hafizadan) const override
    {
        istenen.emplace_back(ad, hafizadan);
        QImage i(8, 8, QImage::Format_ARGB32);
        i.fill(Qt::blue);
        return i;
    }
};

} // namespace

TEST(MasaArkaPlani, LiesUnderEverythingFillsTheZeminAndLetsPressesThrough)
{
    DesenKabugu kabuk;
    QWidget zemin;
    zemin.resize(720, 400);
    auto *oyun = new QWidget(&zemin);
    oyun->setGeometry(0, 0, 300, 200);
    ui::ImageWidget *k = AddTableBackgroundLayer(&zemin, &kabuk);
    ASSERT_TRUE(k);
    // Qt keeps children in stacking order with the lowest first. The layer was created after the
    // game widget, so it has to be lowered on purpose to come first here.
    EXPECT_EQ(zemin.children().first(), k); // behind its siblings
    EXPECT_EQ(k->geometry(), zemin.rect());
    EXPECT_EQ(k->wrapMode(), ui::ImageWidget::WrapMode::Tile);
    EXPECT_FALSE(k->hitTest());
    ui::RectWidget *r = MasaArkaPlaniRengi(k);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(r->geometry(), k->rect());
    EXPECT_EQ(r->strokeWidth(), 0);
    // A press where only the background lies reaches the zemin, one on the game the game.
    EXPECT_EQ(zemin.childAt(500, 300), nullptr);
    EXPECT_EQ(zemin.childAt(100, 100), oyun);
    // It follows the zemin's size.
    zemin.show();
    zemin.resize(800, 480);
    EXPECT_EQ(k->geometry(), QRect(0, 0, 800, 480));
    EXPECT_EQ(r->geometry(), QRect(0, 0, 800, 480));
    delete k;
    zemin.resize(640, 480); // nothing follows a freed layer
}

TEST(MasaArkaPlani, DefaultPatternFromTheCacheCustomOneReadAfresh)
{
    struct Durum
    {
        QString desen;
        QString beklenenAd;
        bool onbellekten;
    };
    // The default pattern is asked for with the suffix 960_640 and the cache flag set, the custom
    // one with 480_320 and the flag clear.
    for (const Durum &d : {Durum{"background_pattern", "background_pattern_960_640", true},
                           Durum{"kis_deseni", "kis_deseni_480_320", false}}) {
        DesenKabugu kabuk;
        kabuk.gorunum.backPatternKaynakStr = d.desen;
        QWidget zemin;
        ui::ImageWidget *k = AddTableBackgroundLayer(&zemin, &kabuk);
        ASSERT_TRUE(k);
        // Exactly one request per layer. The check stops the test on failure because the next
        // lines index the first entry.
        ASSERT_EQ(kabuk.istenen.size(), 1u) << d.desen.toStdString();
        EXPECT_EQ(kabuk.istenen[0].first, d.beklenenAd);
        EXPECT_EQ(kabuk.istenen[0].second, d.onbellekten);
        EXPECT_TRUE(k->hasImage());
    }
}

TEST(MasaArkaPlani, TintFollowsTheShellsLook)
{
    DesenKabugu kabuk;
    QWidget zemin;
    ui::RectWidget *r = MasaArkaPlaniRengi(AddTableBackgroundLayer(&zemin, &kabuk));
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->gradientOn());
    // Both colours carry full alpha, so the see-through effect comes from the widget's opacity
    // alone.
    EXPECT_EQ(r->gradientStartColor(), 0xFF012E07u);
    EXPECT_EQ(r->gradientEndColor(), 0xFF008000u);
    EXPECT_EQ(r->gradientStart(), QPointF(1, 1));
    EXPECT_EQ(r->gradientEnd(), QPointF(0, 0));
    // The opacity may pass through a float, which cannot hold 0.73 exactly, hence the small
    // tolerance.
    EXPECT_NEAR(r->opacity(), 0.73, 1e-6);

    kabuk.gorunum.oyunZeminGradientVar = false;
    kabuk.gorunum.oyunZeminRenk = 0xFF203040;
    kabuk.gorunum.oyunZeminOpacity = 0.5f;
    // The changed look is checked on a second layer, laid after the change. With the gradient off,
    // the plain fill colour counts.
    QWidget zemin2;
    r = MasaArkaPlaniRengi(AddTableBackgroundLayer(&zemin2, &kabuk));
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->gradientOn());
    EXPECT_EQ(r->fillColor(), 0xFF203040u);
    EXPECT_NEAR(r->opacity(), 0.5, 1e-6);
    // Nothing without a zemin or a shell.
    EXPECT_EQ(AddTableBackgroundLayer(nullptr, &kabuk), nullptr);
    EXPECT_EQ(AddTableBackgroundLayer(&zemin2, nullptr), nullptr);
}

TEST(MasaArkaPlani, OfflineSurfaceLaysItOnlyForPatternedGames)
{
    for (const TOyunNo oyun : {xx101, xxVasko}) {
        DesenKabugu kabuk;
        // The game has to be set before the surface is built, since that is when the surface
        // decides whether to lay the background.
        kabuk.oyun = oyun;
        QWidget zemin;
        zemin.resize(720, 400);
        TOfflineYuzeySecenekleri s;
        s.rastgele = Tohumlu(3);
        auto y = std::make_unique<TOfflineOyunMasasiYuzey>(&zemin, &zemin, &kabuk, 1.0f, s);
        if (oyun == xx101) {
            ASSERT_TRUE(y->arkaPlan());
            EXPECT_EQ(zemin.children().first(), y->arkaPlan());
            // The layer is a child of zemin, which lives on after the reset, so it is freed here
            // only because the surface deletes it.
            QPointer<ui::ImageWidget> k = y->arkaPlan();
            y.reset();
            EXPECT_FALSE(k); // it goes with the surface
        } else {
            EXPECT_FALSE(y->arkaPlan());
            // Without a patterned game the picture is not even asked for, so nothing is loaded in
            // vain.
            EXPECT_TRUE(kabuk.istenen.empty());
        }
    }
}
