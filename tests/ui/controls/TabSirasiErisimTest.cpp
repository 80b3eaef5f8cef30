// A tab strip read by a screen reader and walked with Tab: its page tabs come in the order they
// are shown, left to right, also when a header is put between two others by its number (the
// room's table tab between the room's own and a private chat's), and after one goes.

#include "ui/base/Clock.h"
#include "ui/base/DockLayout.h"
#include "ui/base/Erisilebilirlik.h"
#include "ui/controls/frTabBaslik.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <algorithm>

namespace {

// The page tabs under i, in the order assistive technology hands them out (depth first).
void sekmeler(QAccessibleInterface *i, QStringList &adlar, int derinlik = 0)
{
    if (!i || derinlik > 20)
        return;
    for (int k = 0; k < i->childCount(); ++k) {
        QAccessibleInterface *c = i->child(k);
        if (!c)
            continue;
        if (c->role() == QAccessible::PageTab)
            adlar << c->text(QAccessible::Name);
        else
            sekmeler(c, adlar, derinlik + 1);
    }
}

QStringList okunan(TfrTabBaslik *s)
{
    ui::erisilebilirligiKur();
    QStringList l;
    sekmeler(QAccessible::queryAccessibleInterface(s), l);
    return l;
}

// The captions as the strip shows them, left to right.
QStringList gorunen(TfrTabBaslik *s)
{
    QList<TMyButtonRect *> h = s->headers();
    std::sort(h.begin(), h.end(), [](TMyButtonRect *a, TMyButtonRect *b) { return a->x() < b->x(); });
    QStringList l;
    for (TMyButtonRect *b : h)
        l << b->GetMyText();
    return l;
}

} // namespace

TEST(TabSirasiErisim, PageTabsAreReadInTheOrderTheyAreShown)
{
    ui::FakeClock saat;
    QWidget zemin;
    zemin.resize(400, 43);
    auto *s = new TfrTabBaslik(QStringLiteral("frTab"), &zemin, 77, 3, 5, 2, 12, 10, {}, saat);
    ui::DockLayout::place(s, &zemin, ui::Align::Client);
    ui::DockLayout::realign(&zemin);
    zemin.show();
    // The room's tabs: its own (1), a private chat (3), then the table (2), which goes between.
    s->BaslikEkle(QStringLiteral("Oda"), 0, -1, 1);
    s->BaslikEkle(QStringLiteral("Özel Mesaj"), 1, -1, 3, true);
    s->BaslikEkle(QStringLiteral("Masa - 3"), 0, -1, 2, true);
    const QStringList beklenen{QStringLiteral("Oda"), QStringLiteral("Masa - 3"), QStringLiteral("Özel Mesaj")};
    ASSERT_EQ(gorunen(s), beklenen);
    EXPECT_EQ(okunan(s), beklenen);

    // One more at the front by its number, one gone from the middle.
    s->BaslikEkle(QStringLiteral("Genel"), 0, -1, 0, true);
    ASSERT_EQ(gorunen(s).value(0), QStringLiteral("Genel"));
    EXPECT_EQ(okunan(s), gorunen(s));
    ASSERT_TRUE(s->BaslikCikart(2));
    EXPECT_EQ(okunan(s), gorunen(s));
    EXPECT_EQ(okunan(s), (QStringList{QStringLiteral("Genel"), QStringLiteral("Oda"), QStringLiteral("Özel Mesaj")}));
}

TEST(TabSirasiErisim, TabGoesOverTheHeadersInTheOrderTheyAreShown)
{
    // The room's strip with its own tab and the messenger's, the page's content after them; a
    // private chat's tab then comes between the two by its number: Tab goes over the headers as
    // they are shown, then to the content, never to a header after the content.
    ui::FakeClock saat;
    QWidget pencere;
    pencere.resize(400, 200);
    auto *s = new TfrTabBaslik(QStringLiteral("frTab"), nullptr, 77, 3, 5, 2, 12, 10, {}, saat);
    s->setParent(&pencere);
    s->setGeometry(0, 0, 400, 43);
    s->BaslikEkle(QStringLiteral("Oda"), 1, -1, 1);
    s->BaslikEkle(QStringLiteral("Daduzi"), 0, -1, 6, true);
    auto *icerik = new QPushButton(QStringLiteral("İçerik"), &pencere);
    icerik->setGeometry(10, 60, 100, 30);
    s->BaslikEkle(QStringLiteral("Özel Mesaj"), 0, -1, 3, true);
    pencere.show();
    QApplication::setActiveWindow(&pencere);
    const QStringList gosterilen{QStringLiteral("Oda"), QStringLiteral("Özel Mesaj"), QStringLiteral("Daduzi")};
    ASSERT_EQ(gorunen(s), gosterilen);

    s->headers().first()->setFocus(Qt::TabFocusReason);
    QStringList duraklar;
    for (int i = 0; i < 4 && QApplication::focusWidget(); ++i) {
        QWidget *w = QApplication::focusWidget();
        auto *b = qobject_cast<TMyButtonRect *>(w);
        duraklar << (b ? b->GetMyText() : w == icerik ? QStringLiteral("İçerik") : w->objectName());
        QTest::keyClick(w, Qt::Key_Tab);
    }
    EXPECT_EQ(duraklar, (gosterilen + QStringList{QStringLiteral("İçerik")}));
}
