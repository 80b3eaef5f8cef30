// The rule every row of every scrolling list keeps, whatever its kind: a press whose pointer goes
// more than 5 px along Y from where it went down, measured in the list, is a scroll and runs no
// row, however slowly it goes (the list follows the pointer, so in the row's own coordinates the
// pointer hardly moves); a tap that shakes a few pixels still runs its row. Real mouse events on
// the box's surface, on the injected clock.

#include "ui/base/DockLayout.h"
#include "ui/base/ImageSource.h"
#include "ui/controls/ImageButtons.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/controls/MyVertScrollBox.h"

#include <gtest/gtest.h>

#include <QTest>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

using namespace ui;

namespace {

// Makes row i of a list: it calls dokundu(i) when it takes a release as a tap.
using SatirYapici = std::function<QWidget *(int i, const Clock &saat, std::function<void(int)> dokundu)>;

struct SatirTuru {
    const char *ad;
    SatirYapici yap;
};

TMyButtonRect *dugmeSatiri(int i, const Clock &saat, std::function<void(int)> dokundu, TMyButtonRectTur tur)
{
    return new TMyButtonRect(QStringLiteral("Satır %1").arg(i), QStringLiteral("satir%1").arg(i), i, tur, nullptr,
                             Align::None, Qt::AlignLeft, 12, 4, 0xFFFFFFFF, 0xFF36B8E8, 0xFFFFC038,
                             [dokundu](QObject *, int idx, const QString &) { dokundu(idx); }, false, false, {},
                             saat);
}

const std::vector<SatirTuru> &satirTurleri()
{
    static const std::vector<SatirTuru> t = {
        {"list element",
         [](int i, const Clock &s, auto d) { return dugmeSatiri(i, s, d, TMyButtonRectTur::brtListeElamani); }},
        {"text button", [](int i, const Clock &s, auto d) { return dugmeSatiri(i, s, d, TMyButtonRectTur::brtButton); }},
        {"scroll row",
         [](int i, const Clock &s, auto d) {
             TMyButtonRect *b = dugmeSatiri(i, s, d, TMyButtonRectTur::brtButton);
             b->SetTapKind(TapKind::ScrollRow);
             return b;
         }},
        {"round row",
         [](int i, const Clock &s, auto d) {
             return new MyRoundRect(QStringLiteral("Oda %1").arg(i), i, nullptr, 12,
                                    [d](QObject *, int idx, const QString &) { d(idx); }, s);
         }},
        {"light row",
         [](int i, const Clock &s, auto d) {
             return new TIsikliResim(nullptr, QStringLiteral("Işık %1").arg(i), QStringLiteral("isik%1").arg(i), 12, 4,
                                     TMyButtonRectTur::brtListeElamani, Align::None, 0xFFFFFFFF, 0xFF36B8E8,
                                     0xFFFFC038, 2, 2, [d, i](const QString &, QObject *) { d(i); }, false, false, i,
                                     s);
         }},
        {"two-state picture",
         [](int i, const Clock &s, auto d) {
             return new TikidurumluResim(i, nullptr, false, QStringLiteral("n"), QStringLiteral("p"), 180, 40, 0, 0,
                                         [d](int idx, bool) { d(idx); }, nullptr, QImage(), QImage(), QString(), 12,
                                         true, nullptr, false, s);
         }},
    };
    return t;
}

// A 200 x 300 list of 30 rows of 40 px (1200 px of content) on a shown window.
struct Liste {
    FakeClock saat{0};
    QWidget pencere;
    TMyVertScrollBox *kutu = nullptr;
    std::vector<int> dokunulan;
    int bosDokunus = 0;

    explicit Liste(const SatirYapici &yap, int adet = 30)
    {
        pencere.resize(200, 300);
        kutu = new TMyVertScrollBox(&pencere, [this] { ++bosDokunus; }, saat);
        DockLayout::realign(&pencere);
        kutu->GorunurOlduBarlariAyarla();
        for (int i = 0; i < adet; ++i) {
            QWidget *r = yap(i, saat, [this](int idx) { dokunulan.push_back(idx); });
            r->resize(180, 40);
            kutu->AddObj(r, 1);
        }
        DockLayout::realign(kutu->GetLyZemin());
        pencere.show();
    }
};

// One move of the pointer: this long after the one before, to here (relative to the press).
struct Adim {
    qint64 sonraMs;
    QPoint yer;
};

// A slow drag: n moves of 2 px along Y, 60 ms apart (each applied by the box before the next).
std::vector<Adim> yavasSurukleme(int n, int yon)
{
    std::vector<Adim> a;
    for (int i = 1; i <= n; ++i)
        a.push_back({60, QPoint(0, 2 * i * yon)});
    return a;
}

struct Durum {
    const char *ne;
    std::vector<Adim> adimlar;
    qint64 birakmadanOnceMs; // from the last move to the release
    bool dokunmali;
};

std::vector<Durum> durumlar()
{
    std::vector<Adim> gidipGelen = yavasSurukleme(20, -1); // 40 px up, then back down to the start
    for (int i = 19; i >= 0; --i)
        gidipGelen.push_back({60, QPoint(0, -2 * i)});
    return {
        {"still, quick", {}, 20, true},
        {"a shake of up to 5 px, held", {{30, QPoint(1, 3)}, {30, QPoint(2, 5)}, {30, QPoint(0, 1)}}, 10, true},
        {"4 px up, quick", {{15, QPoint(0, -4)}}, 15, true},
        {"5 px down, held", {{40, QPoint(0, 5)}}, 50, true},
        {"6 px down, held", {{40, QPoint(0, 6)}}, 160, false},
        {"a slow drag of 100 px up over 3 s", yavasSurukleme(50, -1), 60, false},
        {"a slow drag of 40 px up and back to the start", gidipGelen, 60, false},
    };
}

// Presses at p on the surface, makes the moves, releases where the pointer stopped.
void oynat(Liste &l, QPoint p, const Durum &d)
{
    QWidget *y = l.kutu->surface();
    QTest::mouseMove(y, p);
    QTest::mousePress(y, Qt::LeftButton, {}, p);
    QPoint son = p;
    for (const Adim &a : d.adimlar) {
        l.saat.advance(a.sonraMs);
        son = p + a.yer;
        QTest::mouseMove(y, son);
    }
    l.saat.advance(d.birakmadanOnceMs);
    QTest::mouseRelease(y, Qt::LeftButton, {}, son);
    l.saat.advance(3000); // a fling, had there been one, is over
}

} // namespace

// Every kind of row, in a list long enough to scroll: still and shaking presses run the row they
// began on, and a press that went more than 5 px from where it went down runs nothing, a slow
// drag (which the list follows under the pointer) and one that came back to its start included.
TEST(KaydirmaKurali, APressIsATapOrAScrollByHowFarItWentInTheList)
{
    MapImageSource resimler;
    resimler.insert(QStringLiteral("n"), makePlaceholderImage(8, 8, 0xFF00FF00));
    resimler.insert(QStringLiteral("p"), makePlaceholderImage(8, 8, 0xFFFF00FF));
    setDefaultImageSource(&resimler);
    for (const SatirTuru &tur : satirTurleri())
        for (const Durum &d : durumlar()) {
            SCOPED_TRACE(std::string(tur.ad) + ": " + d.ne);
            Liste l(tur.yap);
            ASSERT_TRUE(l.kutu->barShown());
            const QPoint p(20, 250); // row 6
            oynat(l, p, d);
            if (d.dokunmali) {
                EXPECT_EQ(l.dokunulan, std::vector<int>{6});
            } else {
                EXPECT_TRUE(l.dokunulan.empty()) << "row " << l.dokunulan.front() << " ran";
            }
            EXPECT_EQ(l.bosDokunus, 0);
            EXPECT_EQ(l.kutu->pressedRow(), nullptr);
            if (std::string(d.ne).rfind("a slow drag of 100", 0) == 0) {
                // The list followed the pointer all the way.
                EXPECT_LE(l.kutu->contentPosition(), -90);
                if (std::string(tur.ad) == "list element")
                    std::printf("[ figures  ] slow drag of 100 px over 3 s on a %s: the list moved %.0f px, "
                                "rows run: %d\n",
                                tur.ad, -l.kutu->contentPosition(), int(l.dokunulan.size()));
            }
        }
    setDefaultImageSource(nullptr);
}

// The empty area under the rows keeps the same rule: a drag that came back to where it went down
// is no tap there, a still press is.
TEST(KaydirmaKurali, ADragBackToItsStartIsNoTapOnTheEmptyArea)
{
    Liste l(satirTurleri().front().yap, 3); // 120 px of rows in 300
    const QPoint p(20, 250);
    oynat(l, p, durumlar().back());
    EXPECT_EQ(l.bosDokunus, 0);
    oynat(l, p, durumlar().front());
    EXPECT_EQ(l.bosDokunus, 1);
    EXPECT_TRUE(l.dokunulan.empty());
}
