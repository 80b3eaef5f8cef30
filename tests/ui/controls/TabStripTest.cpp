/*
 * Checks the tab strip at two levels: first the width and caption arithmetic as plain functions,
 * then a real strip that is never shown, whose layout is brought up to date with explicit realign
 * calls. A small rig owns the strip's parent and records the selection events as pairs of a number
 * and a caption. The tests add, select, mark and remove headers, then compare the strip's answers
 * with those records. Events pile up in the rig, so a test clears them before a step whose events
 * it counts from zero.
 */
#include "ui/controls/frTabBaslik.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>

using namespace ui;

TEST(TabStripMath, WidthsAndShortening)
{
    // The margin of 4 and a gap of 2 per tab come off the width before it is shared: (400 - 4 - 3
    // * 2) / 3 = 130. With five tabs it is (400 - 4 - 5 * 2) / 5 = 77.2, under the cap of 120.
    EXPECT_DOUBLE_EQ(FitTabWidth(400, 4, 2, 3, 120), 120); // 130 capped
    EXPECT_DOUBLE_EQ(FitTabWidth(400, 4, 2, 5, 120), 77.2);
    // The nominal length shrinks with the width: 10 * 77.2 / 120 = 6.43.
    EXPECT_EQ(AllowedCaptionLength(10, 77.2, 120), 6);   // 6.43
    EXPECT_EQ(AllowedCaptionLength(10, 114, 120), 10);   // 9.5 rounds to even
    EXPECT_EQ(AllowedCaptionLength(10, 102, 120), 8);    // 8.5 rounds to even
    bool shortened = false;
    // The limit counts the characters kept, not the two dots, so a limit of 6 gives a text of 8.
    EXPECT_EQ(ShortenCaption(QStringLiteral("Özel Sohbet1"), 6, &shortened), QStringLiteral("Özel S.."));
    EXPECT_TRUE(shortened);
    // The flag still holds true from the call before, so this also proves that it is written when
    // nothing is cut.
    EXPECT_EQ(ShortenCaption(QStringLiteral("Genel"), 6, &shortened), QStringLiteral("Genel"));
    EXPECT_FALSE(shortened);
}

namespace {

// Members are destroyed in reverse order, so the clock outlives zemin and the widgets under it.
struct StripRig {
    FakeClock clock;
    QWidget zemin;
    TfrTabBaslik *strip = nullptr;
    std::vector<std::pair<int, QString>> events;
    StripRig()
    {
        zemin.resize(400, 43);
        // The callback captures this; the QWidget member keeps the rig from being copied, so the
        // pointer stays good.
        strip = new TfrTabBaslik(QStringLiteral("frTab"), &zemin, 120, 2, 4, 4, 12, 10,
                                 [this](QObject *, int i, const QString &s) { events.push_back({i, s}); }, clock);
        // Parent first, then the strip, so that the strip's children are laid out in its final
        // size.
        DockLayout::realign(&zemin);
        DockLayout::realign(strip);
    }
    // Gives the numbers the headers carry, in list order; they need not match the positions.
    QStringList numbers() const
    {
        QStringList out;
        for (TMyButtonRect *h : strip->headers())
            out << QString::number(h->GetIndex());
        return out;
    }
};

} // namespace

TEST(TfrTabBaslik, WidthsAndCaptionsForTheWorkedExample)
{
    StripRig r;
    r.strip->BaslikEkle(QStringLiteral("Genel Sohbet"), 1);
    EXPECT_DOUBLE_EQ(r.strip->headerWidth(0), 120); // a single header keeps the nominal width
    EXPECT_EQ(r.strip->headers()[0]->GetMyLabel()->text(), QStringLiteral("Genel Sohbet"));
    r.strip->BaslikEkle(QStringLiteral("b"), 0);
    r.strip->BaslikEkle(QStringLiteral("c"), 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_DOUBLE_EQ(r.strip->headerWidth(i), 120);
    // Four headers would get (400 - 4 - 8) / 4 = 97 each; the fifth brings all of them, the
    // earlier ones too, down to 77.2.
    r.strip->BaslikEkle(QStringLiteral("d"), 0);
    r.strip->BaslikEkle(QStringLiteral("e"), 0);
    for (int i = 0; i < 5; ++i)
        EXPECT_DOUBLE_EQ(r.strip->headerWidth(i), 77.2);
    TMyButtonRect *first = r.strip->headers()[0];
    // Six characters are kept, and the sixth is the space, hence the gap before the dots. Only the
    // label is cut; GetMyText keeps the full caption.
    EXPECT_EQ(first->GetMyLabel()->text(), QStringLiteral("Genel .."));
    EXPECT_EQ(first->GetMyText(), QStringLiteral("Genel Sohbet"));
    EXPECT_EQ(first->GetMyLabel()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_EQ(r.strip->headers()[1]->GetMyLabel()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    // Placed left to right after the margin, reaching down over the underline.
    DockLayout::realign(r.strip->recZemin());
    EXPECT_EQ(first->x(), 4);
    EXPECT_EQ(first->y(), 4);
    EXPECT_EQ(first->height(), 43 - 4);
    // Placement uses whole pixels, 77 for 77.2, while headerWidth keeps the fraction.
    EXPECT_EQ(r.strip->headers()[1]->x(), 4 + 77 + 2);
    // Object names count from 1, so the header at index 4 ends in 5.
    EXPECT_EQ(r.strip->findChild<TMyButtonRect *>(QStringLiteral("frTabtabB5")), r.strip->headers()[4]);
    // The selection event named the first header with its full caption.
    ASSERT_EQ(r.events.size(), 1u);
    EXPECT_EQ(r.events[0], std::make_pair(0, QStringLiteral("Genel Sohbet")));
}

TEST(TfrTabBaslik, InsertionByNumberAndByIndex)
{
    StripRig r;
    r.strip->BaslikEkle(QStringLiteral("a"), 0, -1, 5, true);
    r.strip->BaslikEkle(QStringLiteral("b"), 0, -1, 9, true);
    // 7 goes before the first greater number, 9.
    r.strip->BaslikEkle(QStringLiteral("c"), 0, -1, 7, true);
    EXPECT_EQ(r.numbers(), (QStringList{"5", "7", "9"}));
    r.strip->BaslikEkle(QStringLiteral("d"), 0, -1, 12, true); // none greater: listeindis -1 appends
    r.strip->BaslikEkle(QStringLiteral("e"), 0, 99);           // appends, number = count before
    r.strip->BaslikEkle(QStringLiteral("f"), 0, 0, 3);         // at index 0 by position
    // Only insertion by number looks for a sorted place: "e" takes the number 4, yet stays behind
    // 12 because it was added by position.
    EXPECT_EQ(r.numbers(), (QStringList{"3", "5", "7", "9", "12", "4"}));
    DockLayout::realign(r.strip->recZemin());
    for (int i = 1; i < r.strip->GetBaslikAdet(); ++i)
        EXPECT_GT(r.strip->headers()[i]->x(), r.strip->headers()[i - 1]->x());
}

TEST(TfrTabBaslik, SelectionMarksAndRemoval)
{
    StripRig r;
    // The second argument is the starting state: 1 selects the header, 2 marks it as having a
    // message, 0 does neither.
    r.strip->BaslikEkle(QStringLiteral("Genel"), 1, -1, 0, false, QStringLiteral("g"));
    r.strip->BaslikEkle(QStringLiteral("Ali"), 2, -1, 1, false, QStringLiteral("ali"));
    r.strip->BaslikEkle(QStringLiteral("Veli"), 0, -1, 2, false, QStringLiteral("veli"));
    EXPECT_TRUE(r.strip->GetBaslikMesajGeldi(1));
    EXPECT_TRUE(r.strip->MesajGelenVarMi());
    // Ali has the only mark, so leaving Ali out finds none, while leaving out "g" below still
    // finds Ali's.
    EXPECT_FALSE(r.strip->BuHaricMesajGelenVarmi(QStringLiteral("Ali")));
    EXPECT_TRUE(r.strip->BuHaricMesajGelenVarmiId(QStringLiteral("g")));

    // Marking the selected header by caption does nothing.
    EXPECT_TRUE(r.strip->BuBaslikVarMi(QStringLiteral("Genel"), 2));
    EXPECT_FALSE(r.strip->GetBaslikMesajGeldi(0));
    EXPECT_FALSE(r.strip->BuBaslikVarMi(QStringLiteral("genel"), 0)); // case-sensitive

    // Re-selecting the selected header fires nothing.
    r.events.clear();
    // True means the header was found, not that the selection changed.
    EXPECT_TRUE(r.strip->BuBasligaGercektenBasilmisGibiYap(0));
    EXPECT_TRUE(r.events.empty());

    // A tap on a header selects it with the event and clears its mark.
    TMyButtonRect *ali = r.strip->headers()[1];
    ali->MyMouseDown(Qt::LeftButton, {}, 3, 3);
    ali->MyMouseUp(Qt::LeftButton, {}, 3, 3);
    ASSERT_EQ(r.events.size(), 1u);
    EXPECT_EQ(r.events[0], std::make_pair(1, QStringLiteral("Ali")));
    EXPECT_FALSE(ali->GetMesajGeldi());
    EXPECT_FALSE(r.strip->headers()[0]->GetSeciliyim());
    EXPECT_EQ(ali->fillColor(), TfrTabBaslik::BaslikSeciliRenk);

    // Without the event.
    r.events.clear();
    EXPECT_TRUE(r.strip->EventGondermedenBasilmisGibiYapID(QStringLiteral("g")));
    EXPECT_TRUE(r.events.empty());
    EXPECT_EQ(r.strip->selectedHeader(), r.strip->headers()[0]);

    // Removing the selected first header of three selects the one that was second.
    EXPECT_TRUE(r.strip->BaslikCikart(QStringLiteral("Genel")));
    ASSERT_EQ(r.events.size(), 1u);
    // Ali now stands first in the list, but the event still carries 1, the number it was added
    // with.
    EXPECT_EQ(r.events[0], std::make_pair(1, QStringLiteral("Ali")));
    EXPECT_EQ(r.strip->GetilkElemanBaslikStr(), QStringLiteral("Ali"));
    // The first header carries the strip's margin, so it has to pass to the new first one.
    EXPECT_EQ(DockLayout::marginsOf(r.strip->headers()[0]).left(), 4);
    // Removing a selected header in the middle selects its left neighbour.
    r.strip->EventGondermedenBasilmisGibiYap(2);
    // The 2 selected just above is Veli's number; with two headers left there is no position 2.
    r.events.clear();
    EXPECT_TRUE(r.strip->BaslikCikartTekilID(QStringLiteral("veli")));
    ASSERT_EQ(r.events.size(), 1u);
    EXPECT_EQ(r.events[0].second, QStringLiteral("Ali"));
    EXPECT_FALSE(r.strip->BaslikCikart(42));
    r.strip->TekilIdsiniDegistir(QStringLiteral("ali"), QStringLiteral("ali2"));
    EXPECT_EQ(r.strip->GetilkElemanTekilID(), QStringLiteral("ali2"));
    r.strip->basliklariTemizle();
    EXPECT_EQ(r.strip->GetBaslikAdet(), 0);
    EXPECT_EQ(r.strip->selectedHeader(), nullptr);
    EXPECT_EQ(r.strip->GetilkElemanBaslikStr(), QString());
}

TEST(TfrTabBaslik, OwnerMayRemoveTheHeaderFromItsSelectionEvent)
{
    StripRig r;
    r.strip->BaslikEkle(QStringLiteral("a"), 1);
    r.strip->BaslikEkle(QStringLiteral("b"), 0);
    r.strip->setTabSecildiProc([&](QObject *, int, const QString &s) {
        // Removing a selected header raises this event again for its neighbour, so the caption
        // check keeps a nested call for "a" from removing anything.
        if (s == QStringLiteral("b"))
            r.strip->BaslikCikart(QStringLiteral("b"));
    });
    TMyButtonRect *b = r.strip->headers()[1];
    b->MyMouseDown(Qt::LeftButton, {}, 3, 3);
    // The removal runs inside this call, in the handler of the very header being removed, so b
    // must not be used afterwards.
    b->MyMouseUp(Qt::LeftButton, {}, 3, 3);
    EXPECT_EQ(r.strip->GetBaslikAdet(), 1);
    // Deferred deletes wait for an event loop, which the test does not run; sending them here
    // destroys a header left to deleteLater while the rig still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
