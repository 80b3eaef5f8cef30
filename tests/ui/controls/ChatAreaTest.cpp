#include "tests/support/UzunSatirDurumlari.h"
#include "tests/support/YazismaAlaniOkuma.h"
#include "ui/base/ImageSource.h"
#include "ui/controls/ChatLineLayout.h"
#include "ui/controls/YazismaAlani.h"

#include <gtest/gtest.h>

#include <QScrollBar>

using namespace ui;
using namespace yazisma_alani_okuma;

namespace {

struct ChatRig {
    FakeClock clock;
    QWidget parent;
    TYazismaAlani *area = nullptr;
    QStringList clicks;
    explicit ChatRig(double y = 1, int maxsatir = 50, bool bosAlan = false, double x = 1)
    {
        parent.resize(400, 300);
        area = new TYazismaAlani(&parent, nullptr, x, y, [this](const QString &t) { clicks << t; }, maxsatir, false,
                                 bosAlan, ChatMetrics{}, clock);
        area->resize(400, 300);
        parent.show();
    }
    // A tap held 80 ms at p (viewport coordinates).
    void tap(QPointF p)
    {
        area->pointerDown(p);
        clock.advance(80);
        area->pointerUp(p);
    }
};

constexpr AlphaColor kKirmizi = 0xFFFF0000, kYesil = 0xFF00C000, kMavi = 0xFF0000FF;

} // namespace

// A line wider than its area goes on over more rows of the same line at either scale: the last
// characters (red) or the icon after them (green) are drawn inside the view on the line's last
// row. The line stays one line: the limit counts it once, a tap on its second row reports its
// whole text, a screen reader reads it once, whole, over all its rows; the newest line stays in
// view.
TEST(TYazismaAlani, ALongLineGoesOnOverMoreRows)
{
    using namespace uzun_satir;
    const QString mesaj = QStringLiteral("bu akşam dokuzda başlayan turnuvaya katılmak isteyen var mı, iki kişi daha "
                                         "arıyoruz; kamerayı açabilir misiniz lütfen, herkese şimdiden iyi eğlenceler");
    const QImage ikon = makePlaceholderImage(17, 17, kYesil);
    for (const Durum &d : kDurumlar) {
        SCOPED_TRACE(d.ad);
        ChatRig r(d.olcek, 3, false, d.olcek);
        TYazismaAlani *a = r.area;
        a->YaziEkle(QStringLiteral("önceki satır"), true, 0xFF000000, false, false);
        QString beklenen;
        if (d.tur == UzunKelime) {
            beklenen = QString(90, QLatin1Char('m'));
            a->YaziEkle(beklenen, true, kKirmizi, false, false);
        } else {
            TYaziSatir l = a->YaziEkle(true, QStringLiteral("AYSE >"), true, kMavi, true, false);
            a->YaziEkle(l, mesaj, true, 0xFF000000, false, false);
            a->YaziEkle(l, QStringLiteral("sonuncu"), true, kKirmizi, true, true);
            if (d.tur == Ikonlu)
                a->ikonEkle(l, ikon);
            beklenen = QStringLiteral("AYSE > ") + mesaj + QStringLiteral(" sonuncu");
        }
        ASSERT_EQ(a->GetSatirAdet(), 2);
        const int i = 1;
        const int satirlar = satirSayisi(a, i);
        EXPECT_GE(satirlar, 2);
        EXPECT_DOUBLE_EQ(a->ZeminHeight(), (1 + satirlar) * a->satirH() + 3);

        // Drawn: the end of the line on its last row, inside the view.
        const QRect son = satirBandi(a, i, satirlar - 1);
        EXPECT_GT(murekkep(a, son, d.tur == Ikonlu ? kYesil : kKirmizi), 20);
        // In view, within the rounding of the scroll range.
        EXPECT_LE(a->model().lineTop(i) + satirlar * a->satirH() - a->scrollY(), a->viewport()->height() + 1);

        // A tap on its second row: the whole line.
        r.tap(QPointF(30, satirBandi(a, i, 1).center().y()));
        EXPECT_EQ(r.clicks, QStringList{beklenen});

        // One item, read whole, over all its rows.
        ASSERT_EQ(a->erisimOgeSayisi(), 2);
        const ErisimOgesi o = a->erisimOgesi(i);
        EXPECT_EQ(o.ad, beklenen);
        EXPECT_EQ(o.alan.height(), qRound(satirlar * a->satirH()));

        // The limit counts lines, not rows: the long line is still there after one more.
        a->YaziEkle(QStringLiteral("sonraki"), true, 0xFF000000, false, false);
        EXPECT_EQ(a->GetSatirAdet(), 3);
        a->YaziEkle(QStringLiteral("en son"), true, 0xFF000000, false, false);
        EXPECT_EQ(a->TumYazilariVer(), (QStringList{beklenen, QStringLiteral("sonraki"), QStringLiteral("en son")}));
        EXPECT_EQ(satirSayisi(a, 0), satirlar);
        EXPECT_DOUBLE_EQ(a->ZeminHeight(), (2 + satirlar) * a->satirH() + 3);
    }
}

// Where a line's fragments fall: rows break after a blank when the text has one, inside a word only
// when the word alone is wider than a row; a run whose first word does not fit what is left of a
// row starts on the next one; runs and icons keep their order; nothing passes the width.
TEST(ChatLineLayout, RowsBreakAtBlanksAndKeepTheOrder)
{
    QFont base;
    ChatRowMetrics metrics;
    auto run = [](const QString &t, bool ekleme) { return ChatRun::of(t, 12, 0xFF000000, false, false, ekleme); };
    struct Durum
    {
        const char *ad;
        QVector<ChatRun> runs;
        int ikonlar; // icons after the runs
        bool kelimeIci; // a word wider than a row
    };
    const Durum durumlar[] = {
        {"one run filling the line", {run(QStringLiteral("ZEYNEP > Merhaba, akşam oyuna gelecek misin? Kamerayı "
                                                         "açabilir misin? Ben dokuzda geliyorum."),
                                          false)},
         0, false},
        {"runs and icons", {run(QStringLiteral("AYSE >"), true), run(QStringLiteral("bugün masa boş mu, kim oynar, "
                                                                                    "kaçta başlıyoruz?"), true),
                            run(QStringLiteral("sonuncu"), true)},
         2, false},
        {"a long word", {run(QString(80, QLatin1Char('m')), false)}, 0, true},
    };
    const double genislik = 150;
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        ChatLine l;
        for (const ChatRun &r : d.runs)
            l.add(r);
        for (int k = 0; k < d.ikonlar; ++k)
            l.add(makePlaceholderImage(17, 17, kYesil));
        const ChatLineLayout dizgi = layoutChatLine(l, genislik, base, metrics);
        EXPECT_GE(dizgi.rows, 2);
        EXPECT_EQ(dizgi.width, genislik);
        QString yazilan;
        QPair<int, double> onceki{-1, -1}; // item, row top
        for (const ChatFragment &p : dizgi.fragments) {
            EXPECT_GE(p.item, onceki.first);
            EXPECT_GE(p.rect.top(), onceki.second);
            onceki = {p.item, p.rect.top()};
            EXPECT_LE(p.rect.right(), genislik + 0.5);
            EXPECT_LT(p.rect.top(), dizgi.rows * metrics.rowHeight);
            const ChatLine::Item &it = l.items[p.item];
            if (it.icon)
                continue;
            const QString &t = l.runs[it.index].text;
            yazilan += t.mid(p.start, p.length);
            if (p.start > 0 && !d.kelimeIci) {
                EXPECT_EQ(t.at(p.start - 1), QLatin1Char(' ')) << t.mid(p.start, p.length).toStdString();
            }
        }
        // Every character drawn once, in order.
        QString hepsi;
        for (const ChatRun &r : d.runs)
            hepsi += r.text;
        EXPECT_EQ(yazilan, hepsi);
        // The same line on a width it fits: one row.
        ChatLine tek = l;
        for (ChatRun &r : tek.runs)
            r.width = r.advance = -1;
        EXPECT_EQ(layoutChatLine(tek, 100000, base, metrics).rows, 1);
    }
}

// The rows follow the area's width: narrower, a line takes more rows, wider fewer; the newest
// line stays in view.
TEST(TYazismaAlani, TheRowsFollowTheWidth)
{
    ChatRig r;
    for (int k = 0; k < 12; ++k)
        r.area->YaziEkle(QStringLiteral("satır %1: merhaba arkadaşlar, bugün masa boş mu, kim oynar?").arg(k), true,
                         kMavi, false, false);
    EXPECT_EQ(satirSayisi(r.area, 11), 1);
    r.area->resize(150, 300);
    for (int k = 0; k < 12; ++k)
        EXPECT_GE(satirSayisi(r.area, k), 2) << k;
    const int dar = satirSayisi(r.area, 11);
    EXPECT_GE(r.area->ZeminHeight(), 12 * 2 * r.area->satirH() + 3);
    EXPECT_EQ(r.area->scrollY(), r.area->verticalScrollBar()->maximum());
    EXPECT_GT(murekkep(r.area, satirBandi(r.area, 11, dar - 1), kMavi), 10);
    r.area->resize(400, 300);
    EXPECT_EQ(satirSayisi(r.area, 11), 1);
    EXPECT_DOUBLE_EQ(r.area->ZeminHeight(), 12 * r.area->satirH() + 3);
    EXPECT_EQ(r.area->scrollY(), r.area->verticalScrollBar()->maximum());
}

TEST(TYazismaAlani, EvictionAtTheLineLimit)
{
    ChatRig r(1, 50);
    for (int i = 1; i <= 50; ++i)
        r.area->YaziEkle(QStringLiteral("satır %1").arg(i), true, 0xFF000000, false, false);
    EXPECT_EQ(r.area->GetSatirAdet(), 50);
    EXPECT_DOUBLE_EQ(r.area->ZeminHeight(), 50 * 23 + 3);
    r.area->YaziEkle(QStringLiteral("satır 51"), true, 0xFF000000, false, false);
    EXPECT_EQ(r.area->GetSatirAdet(), 50);
    const QStringList all = r.area->TumYazilariVer();
    EXPECT_EQ(all.first(), QStringLiteral("satır 2"));
    EXPECT_EQ(all.last(), QStringLiteral("satır 51"));
    EXPECT_DOUBLE_EQ(r.area->model().lastAddedTop(), 49 * 23 + 3);
    EXPECT_DOUBLE_EQ(r.area->ZeminHeight(), 50 * 23 + 3);
    // Always scrolled to the newest line.
    EXPECT_EQ(r.area->scrollY(), r.area->verticalScrollBar()->maximum());
    EXPECT_GT(r.area->scrollY(), 0);
}

TEST(TYazismaAlani, EvictedLineHandleIsSafe)
{
    ChatRig r(1, 3);
    TYaziSatir first = r.area->YaziEkle(true, QStringLiteral("ilk"), true, 0xFF000000, false, false);
    ASSERT_TRUE(first.isValid());
    for (int i = 0; i < 3; ++i)
        r.area->YaziEkle(QStringLiteral("x"), true, 0xFF000000, false, false);
    EXPECT_FALSE(first.isValid());
    r.area->YaziEkle(first, QStringLiteral("sonra"), true, 0xFF0000FF, true, false); // does nothing
    first.ikonEkle(makePlaceholderImage(4, 4, 0xFF00FF00));
    first.SetIsaretli(3);
    EXPECT_EQ(first.GetIsaretli(), 0);
    EXPECT_EQ(first.GetilkLabel(), nullptr);
    EXPECT_EQ(first.GetText(), QString());
    EXPECT_EQ(r.area->BuifadedenKacSatirdaVar(QStringLiteral("sonra")), 0);
    // A handle outliving its area is safe too.
    TYaziSatir last = r.area->YaziEkle(true, QStringLiteral("son"), true, 0xFF000000, false, false);
    delete r.area;
    r.area = nullptr;
    EXPECT_FALSE(last.isValid());
    last.YaziEkle(QStringLiteral("z"), 10, 0, false, false);
}

TEST(TYazismaAlani, LineHeightsAndFontsAtTwoScales)
{
    {
        ChatRig r(2);
        EXPECT_DOUBLE_EQ(r.area->satirH(), 46);
        EXPECT_DOUBLE_EQ(r.area->imageH(), 17);
        EXPECT_DOUBLE_EQ(r.area->model().iconMarginY(), 14.5);
        EXPECT_DOUBLE_EQ(r.area->model().iconMarginX(), 4);
        TYaziSatir a = r.area->YaziEkle(true, QStringLiteral("A"), true, 0xFF000000, true, false);
        r.area->YaziEkle(a, QStringLiteral("b"), false, 0xFFFF0000, false, true);
        const ChatLine &l = r.area->model().at(0);
        EXPECT_EQ(chatRunFont(r.area->font(), l.runs[0]).pixelSize(), 20);
        EXPECT_TRUE(chatRunFont(r.area->font(), l.runs[0]).bold());
        EXPECT_EQ(chatRunFont(r.area->font(), l.runs[1]).pixelSize(), 16);
        EXPECT_TRUE(chatRunFont(r.area->font(), l.runs[1]).italic());
    }
    {
        ChatRig r(3);
        EXPECT_DOUBLE_EQ(r.area->model().fontSize(true), 24); // capped
        EXPECT_DOUBLE_EQ(r.area->model().fontSize(false), 18);
        EXPECT_DOUBLE_EQ(r.area->satirH(), 69);
    }
    {
        // The messenger's metrics: other line height and icon size.
        ChatMetrics m;
        m.lineHeight = 27;
        m.iconSize = 19;
        ChatModel model(1, 2, 10, m);
        EXPECT_DOUBLE_EQ(model.satirH(), 54);
        EXPECT_DOUBLE_EQ(model.imageH(), 19);
    }
}

TEST(TYazismaAlani, LineTextMarksAndCounting)
{
    ChatRig r;
    TYaziSatir l = r.area->YaziEkle(true, QStringLiteral("A"), true, 0xFF000000, false, false);
    r.area->YaziEkle(l, QStringLiteral("b"), true, 0xFF000000, false, false);
    r.area->ikonEkle(l, makePlaceholderImage(17, 17, 0xFFFFAA00));
    EXPECT_EQ(l.GetText(), QStringLiteral("A b"));
    TYaziSatir icon = r.area->ikonEkle(makePlaceholderImage(17, 17, 0xFF00AA00));
    icon.YaziEkle(QStringLiteral("ikonlu"), 10, 0xFF000000, false, false);
    EXPECT_EQ(icon.GetText(), QStringLiteral("ikonlu"));
    EXPECT_FALSE(r.area->YaziEkle(false, QStringLiteral("tek"), true, 0xFF000000, false, false).isValid());

    r.area->YaziEkle(QStringLiteral("MERHABA DÜNYA"), true, 0xFF000000, false, false);
    r.area->YaziEkle(QStringLiteral("IRMAK"), true, 0xFF000000, false, false);
    EXPECT_EQ(r.area->BuifadedenKacSatirdaVar(QStringLiteral("merhaba")), 1);
    // Only a to z are upper-cased: the dotless ı stays different from I.
    EXPECT_EQ(r.area->BuifadedenKacSatirdaVar(QStringLiteral("ırmak")), 0);
    EXPECT_EQ(r.area->BuifadedenKacSatirdaVar(QStringLiteral("rmak")), 1);

    l.SetIsaretli(2);
    icon.SetIsaretli(2);
    r.area->isaretlileriSil(2);
    EXPECT_EQ(r.area->GetSatirAdet(), 3);
    EXPECT_DOUBLE_EQ(r.area->ZeminHeight(), 3 * 23 + 3);
    EXPECT_EQ(r.area->TumYazilariVer(), (QStringList{"tek", "MERHABA DÜNYA", "IRMAK"}));
    r.area->AlanClear();
    EXPECT_EQ(r.area->GetSatirAdet(), 0);
    EXPECT_DOUBLE_EQ(r.area->ZeminHeight(), 23);
}

TEST(TYazismaAlani, TapTimingOnLines)
{
    ChatRig r(1, 50, true);
    r.area->YaziEkle(QStringLiteral("birinci"), true, 0xFF000000, false, false);
    r.area->YaziEkle(QStringLiteral("ikinci"), true, 0xFF000000, false, false);
    const QPointF onSecond(20, 3 + 23 + 10);
    // 30 ms: nothing.
    r.area->pointerDown(onSecond);
    r.clock.advance(30);
    r.area->pointerUp(onSecond);
    EXPECT_TRUE(r.clicks.isEmpty());
    // 80 ms: the line's text.
    r.area->pointerDown(onSecond);
    r.clock.advance(80);
    r.area->pointerUp(onSecond);
    EXPECT_EQ(r.clicks, QStringList{QStringLiteral("ikinci")});
    // A 10 px drag: nothing.
    r.area->pointerDown(onSecond);
    r.area->pointerMove(onSecond + QPointF(0, 10));
    r.clock.advance(80);
    r.area->pointerUp(onSecond + QPointF(0, 10));
    EXPECT_EQ(r.clicks.size(), 1);
    // Below the last line: the area itself reports an empty text at once.
    r.area->pointerDown(QPointF(20, 200));
    EXPECT_EQ(r.clicks.size(), 2);
    EXPECT_EQ(r.clicks.last(), QString());
    r.area->pointerUp(QPointF(20, 200));
    EXPECT_EQ(r.clicks.size(), 2);
}

TEST(TYazismaAlani, NetworkTextIsPaintedPlain)
{
    ChatRig r;
    r.area->YaziEkle(QStringLiteral("<b>kalın</b><img src=x>"), true, 0xFF000000, false, false);
    EXPECT_EQ(r.area->TumYazilariVer().first(), QStringLiteral("<b>kalın</b><img src=x>"));
    QImage shot = r.area->grab().toImage();
    EXPECT_FALSE(shot.isNull());
}
