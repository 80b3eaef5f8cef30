/*
 * Checks the seat badge TSkorNick on a 480 x 320 table: its size and place at the table's edge,
 * the time bar that makes it thicker, its turning, its texts and score, and its taps. A fake shell
 * answers picture requests with plain images and logs their names, so a test can tell which plate
 * or avatar was asked for. The Rozet fixture joins that shell, a table widget and one badge, and
 * logs what the tap callback receives. Seats 0 to 3 are the bottom, top, left and right edges.
 */
#include "tests/support/FacadeFakes.h"

#include "common/UiTexts.h"
#include "tables/SkorNick.h"
#include "ui/base/RectWidget.h"
#include "ui/controls/MyProgressBar.h"

#include <gtest/gtest.h>

#include <QTest>

#include <memory>
#include <vector>

namespace {

// A shell with factor 1 on a 480 x 320 table that records the pictures asked for.
struct RozetKabugu : FakeKabuk
{
    RozetKabugu() { xc = yc = 1.0; }
    // In the order of the requests: tests read front() for the first picture and back() for the
    // latest. Mutable because KaynakResmiVer is const.
    mutable std::vector<QString> istenen;
    double CihazaGoreFontVer(int mdpi) const override { return mdpi; }
    QImage KaynakResmiVer(const QString &ad, const QSize &boyut) const override
    {
        istenen.push_back(ad);
        // A default QSize is invalid and would make a null image, so 4 x 4 is used then.
        QImage i(boyut.isValid() ? boyut : QSize(4, 4), QImage::Format_ARGB32);
        i.fill(Qt::darkYellow);
        return i;
    }
};

struct Rozet
{
    RozetKabugu kabuk;
    QWidget zemin;
    // Declared after zemin so that it is destroyed first: the badge is a child of zemin, which
    // would otherwise delete it before the unique_ptr does.
    std::unique_ptr<TSkorNick> r;
    std::vector<std::pair<QString, int>> tiklanan;
    explicit Rozet(uint8_t yer, float carpan = 0.75f)
    {
        zemin.resize(480, 320);
        r = std::make_unique<TSkorNick>(
            &zemin, &kabuk, yer,
            [this](TSkorNick *s, const QString &nick, uint8_t y) {
                // Runs only on a tap, when r already holds the badge.
                EXPECT_EQ(s, r.get());
                tiklanan.emplace_back(nick, y);
            },
            carpan);
    }
};

} // namespace

TEST(SkorNick, SizesAtFactorThreeQuarters)
{
    Rozet b(0);
    // The arguments are: lying flat, with the bar, width rather than height. The expected values
    // are 100, 35 and 29 times 0.75.
    EXPECT_FLOAT_EQ(b.r->boyutunuVer(true, true, true), 75.0f);
    EXPECT_FLOAT_EQ(b.r->boyutunuVer(true, true, false), 26.25f);
    EXPECT_FLOAT_EQ(b.r->boyutunuVer(true, false, false), 21.75f);
    EXPECT_FLOAT_EQ(b.r->boyutunuVer(false, false, true), 21.75f); // a turned badge's width
    EXPECT_FLOAT_EQ(b.r->boyutunuVer(false, false, false), 75.0f);
    // The widget takes the nearest whole pixels: 21.75 gives 22, and 26.25 below gives 26.
    EXPECT_EQ(b.r->size(), QSize(75, 22));
    b.r->SureBarGoster(true);
    EXPECT_EQ(b.r->size(), QSize(75, 26));
}

TEST(SkorNick, ANewBadgeIsAnEmptySeatWithItsBarHidden)
{
    Rozet b(2);
    EXPECT_EQ(b.r->GetNick(), QString());
    EXPECT_EQ(b.r->GosterilenNick(), GetUiText(439));
    EXPECT_EQ(b.r->skorYazisi(), QStringLiteral("0"));
    EXPECT_FALSE(b.r->GetSureBarGosterimde());
    EXPECT_TRUE(b.r->bar()->isHidden());
    EXPECT_TRUE(b.r->kucukSiraIsigi()->isHidden());
    EXPECT_FALSE(b.r->SiraIsigiGosterimde());
    // This starting value lasts only until the bar is shown, which sets it to 0.
    EXPECT_FLOAT_EQ(b.r->bar()->Value(), 20);
    EXPECT_FLOAT_EQ(b.r->bar()->Max(), 100);
    EXPECT_NEAR(b.r->siraIsigi()->opacity(), 0.34, 1e-9);
    EXPECT_NEAR(b.r->kucukSiraIsigi()->opacity(), 0.3, 1e-9);
    // Opaque red as 0xAARRGGBB; the faintness comes from the opacity, not from the colour.
    EXPECT_EQ(b.r->siraIsigi()->fillColor(), 0xFFFF0000u);
    EXPECT_TRUE(b.r->siraIsigi()->testAttribute(Qt::WA_TransparentForMouseEvents));
    // The plate is the game's rack picture, the avatar the empty one.
    EXPECT_TRUE(std::count(b.kabuk.istenen.begin(), b.kabuk.istenen.end(),
                           RackImageName(xx101) + QStringLiteral("_960_640")));
    EXPECT_TRUE(std::count(b.kabuk.istenen.begin(), b.kabuk.istenen.end(), QStringLiteral("bos_ikon_960_640")));
}

TEST(SkorNick, EveryBadgeTouchesItsEdgeWithAndWithoutTheBar)
{
    // Table 480 x 320; the badge is 75 long, 26.25 thick with the bar, 21.75 without.
    struct Durum
    {
        uint8_t yer;
        QPointF barsiz, barli;
        QSize boyut;          // without the bar
        // On each seat the strip is on the side that touches the table's edge.
        QRect barYeri;        // the bar strip, in the badge, with the bar
        ui::TMyProgressBar::Yon yon;
    };
    // Seat 0 starts at y = 320 - 21.75 = 298.25 and moves to 293.75 with the bar; seat 3 moves the
    // same way in x, from 458.25 to 453.75. Seats 1 and 2 lie at coordinate 0 and grow inwards, so
    // they stay put.
    const float L = 75, H = 26.25f, h = 21.75f, b = H - h; // the bar adds 4.5
    for (const Durum &d : {
             Durum{0, {(480 - L) / 2, 320 - h}, {(480 - L) / 2, 320 - h - b}, {75, 22}, {0, 22, 75, 4},
                   ui::TMyProgressBar::Yon::Soldan},
             Durum{1, {(480 - L) / 2, 0}, {(480 - L) / 2, 0}, {75, 22}, {0, 0, 75, 4},
                   ui::TMyProgressBar::Yon::Soldan},
             Durum{2, {0, (320 - L) / 2}, {0, (320 - L) / 2}, {22, 75}, {0, 0, 4, 75},
                   ui::TMyProgressBar::Yon::Yukaridan},
             Durum{3, {480 - h, (320 - L) / 2}, {480 - h - b, (320 - L) / 2}, {22, 75}, {22, 0, 4, 75},
                   ui::TMyProgressBar::Yon::Asagidan},
         }) {
        // As an int, because a uint8_t would be printed as a character.
        SCOPED_TRACE(int(d.yer));
        Rozet r(d.yer);
        EXPECT_FLOAT_EQ(r.r->GetPosX(), float(d.barsiz.x()));
        EXPECT_FLOAT_EQ(r.r->GetPosY(), float(d.barsiz.y()));
        EXPECT_EQ(r.r->size(), d.boyut);
        // A leftover value, so that the 0 expected below must come from showing the bar.
        r.r->bar()->setValue(50);
        r.r->SureBarGoster(true);
        EXPECT_TRUE(r.r->GetSureBarGosterimde());
        EXPECT_FLOAT_EQ(r.r->GetPosX(), float(d.barli.x()));
        EXPECT_FLOAT_EQ(r.r->GetPosY(), float(d.barli.y()));
        EXPECT_FALSE(r.r->bar()->isHidden());
        EXPECT_FALSE(r.r->kucukSiraIsigi()->isHidden());
        EXPECT_EQ(r.r->bar()->geometry(), d.barYeri);
        EXPECT_EQ(r.r->bar()->yon(), d.yon);
        EXPECT_FLOAT_EQ(r.r->bar()->Value(), 0); // starts over
        // The small light lies over the avatar.
        EXPECT_TRUE(QRectF(r.r->kucukSiraIsigi()->geometry()).adjusted(-1, -1, 1, 1).contains(r.r->avatarYeri()));
        // Showing it again changes nothing; hiding it puts the badge back.
        r.r->SureBarGoster(true);
        // A second shift of 4.5 would put seat 0 at 289.25.
        EXPECT_FLOAT_EQ(r.r->GetPosY(), float(d.barli.y()));
        r.r->SureBarGoster(false);
        EXPECT_FLOAT_EQ(r.r->GetPosX(), float(d.barsiz.x()));
        EXPECT_FLOAT_EQ(r.r->GetPosY(), float(d.barsiz.y()));
        EXPECT_TRUE(r.r->kucukSiraIsigi()->isHidden());
    }
}

TEST(SkorNick, TheTopBadgeKeepsItsTextsUprightWithTheAvatarOnTheRight)
{
    Rozet alt(0), ust(1);
    EXPECT_EQ(ust.r->donme(), 180);
    EXPECT_LT(alt.r->avatarYeri().center().x(), alt.r->nickYeri().center().x());
    EXPECT_GT(ust.r->avatarYeri().center().x(), ust.r->nickYeri().center().x());
    EXPECT_LT(ust.r->nickYeri().top(), ust.r->skorYeri().top());

    // The shell may keep the top badge flat.
    RozetKabugu kabuk;
    kabuk.xc = 1.0;
    kabuk.gorunum.KarsiskorNickRotateEtme = true;
    QWidget zemin;
    // Declared after its parent zemin, so it is destroyed first and leaves the parent's child
    // list.
    TSkorNick duz(&zemin, &kabuk, 1, {}, 1.0f);
    EXPECT_EQ(duz.donme(), 0);
    EXPECT_LT(duz.avatarYeri().center().x(), duz.nickYeri().center().x());
}

TEST(SkorNick, SeatScoreAndAvatar)
{
    Rozet b(0);
    b.r->AdamiOturt(QStringLiteral("ABDULLAH"), 17, QStringLiteral("30"));
    EXPECT_EQ(b.r->GetNick(), QStringLiteral("ABDULLAH"));
    // Only the shown text is lowered and cut, here to seven letters and two dots; GetNick keeps
    // the nick as given.
    EXPECT_EQ(b.r->GosterilenNick(), QStringLiteral("abdulla.."));
    EXPECT_EQ(b.r->ikonNo(), 17);
    EXPECT_EQ(b.kabuk.istenen.back(), QStringLiteral("i17"));
    struct Durum
    {
        const char *once;
        int32_t ekle;
        bool sifirAlti;
        const char *sonra;
    };
    // 30 - 50 is -20: with the flag true it stops at 0, with false it stays negative. A text that
    // is no number is left as it is.
    for (const Durum &d : {Durum{"30", -50, true, "0"}, Durum{"30", -50, false, "-20"},
                           Durum{"abc", 5, false, "abc"}, Durum{"7", 3, true, "10"}}) {
        b.r->setSkor(QString::fromLatin1(d.once));
        b.r->skoraEkle(d.ekle, d.sifirAlti);
        EXPECT_EQ(b.r->skorYazisi(), QString::fromLatin1(d.sonra)) << d.once << " " << d.ekle;
    }
    b.r->setSkor(QStringLiteral("x"));
    // A marker value, so that an unreadable score can be told from a real one.
    EXPECT_EQ(b.r->getSkor(), TSkorNick::kSkorYok);
    b.r->setSkor(QStringLiteral("42"));
    // True keeps the score of the emptied seat, false sets it back to 0.
    b.r->AdamiKaldir(true);
    EXPECT_EQ(b.r->skorYazisi(), QStringLiteral("42"));
    EXPECT_EQ(b.r->GosterilenNick(), GetUiText(439));
    b.r->AdamiKaldir(false);
    EXPECT_EQ(b.r->skorYazisi(), QStringLiteral("0"));
    b.r->IkonunuDegistir(3);
    EXPECT_EQ(b.kabuk.istenen.back(), QStringLiteral("i3"));
}

TEST(SkorNick, TapsReachTheCallbackUnlessHitTestingIsOff)
{
    Rozet b(3);
    b.r->AdamiOturt(QStringLiteral("Ayşe"), 2, QStringLiteral("0"));
    b.r->SureBarGoster(true);
    // The bar's geometry is in the badge's coordinates, so its centre serves as the click
    // position.
    QTest::mouseClick(b.r.get(), Qt::LeftButton, {}, b.r->bar()->geometry().center()); // on the bar
    QTest::mouseClick(b.r.get(), Qt::LeftButton);
    ASSERT_EQ(b.tiklanan.size(), 2u);
    EXPECT_EQ(b.tiklanan[0], std::make_pair(QStringLiteral("Ayşe"), 3));
    // The clicks above go straight to the badge; childAt does Qt's own search, which skips widgets
    // transparent to the mouse. It must find the badge itself, not a light or picture on it.
    EXPECT_EQ(b.zemin.childAt(b.r->geometry().center()), b.r.get());
    b.r->SetHitTest(false);
    EXPECT_EQ(b.zemin.childAt(b.r->geometry().center()), nullptr);
    b.r->SiraIsigiGoster(true);
    EXPECT_TRUE(b.r->SiraIsigiGosterimde());
}

TEST(SkorNick, TheShellsOwnPlateIsReadWithTheSecondSuffix)
{
    RozetKabugu kabuk;
    // Set before the badge is built, since the constructor already asks for the plate, as its
    // first picture.
    kabuk.gorunum.skorNickFarkliKaynakIsmi = QStringLiteral("ozel_plaka");
    QWidget zemin;
    TSkorNick r(&zemin, &kabuk, 0, {}, 1.0f);
    EXPECT_EQ(kabuk.istenen.front(), QStringLiteral("ozel_plaka_480_320"));
}
