// The table inside the room, with the whole program from the start screen: opening a table adds
// the "Masa - n" tab and shows the table; the table's top-left icon shows and hides the room's
// tabs; the room tab brings back the room's nick list and general chat while the user keeps his
// seat; the table tab brings the same table back; leaving removes the tab. With 1, 2 and 3 extra
// tabs the table and its rack lie inside the window under the tab strip.

#include "tests/shell/tables/MasaProgramOrtami.h"
#include "tests/support/TestSabitleri.h"

#include "okey/IOkeyFacade.h"
#include "okey/Istaka.h"
#include "okey/table/frOnline.h"
#include "room/frGenelMesaj.h"
#include "room/frNickimeTikladim.h"
#include "room/frOzelMesaj.h"
#include "room/frOzellerTabYonetici.h"
#include "room/frRenkSecim.h"
#include "shell/OnlineMasaYuzeyi.h"
#include "tables/LyMasa.h"
#include "tables/MasaListesi.h"
#include "tables/NickListesi.h"
#include "tables/OyunMasasiYuzey.h"
#include "tables/frOyunMasasiNickTik.h"
#include "ui/base/Erisilebilirlik.h"
#include "ui/base/ImageWidget.h"
#include "ui/base/LabelWidget.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/controls/MyEdit.h"
#include "ui/controls/SohbetBalonu.h"
#include "ui/controls/YazismaAlani.h"
#include "ui/controls/frTabBaslik.h"
#include "ui/dialogs/frMyMsgDialog.h"

#include <QAccessible>
#include <QPointer>
#include <QPushButton>
#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

namespace {


class MasaSekmesiProgramTest : public ProgramCerceveliMasaTesti
{
protected:
    TfrOnline *online() const { return dynamic_cast<TfrOnline *>(form->frOnline()); }

    // The captions of the room's tabs, in order.
    QStringList sekmeler() const
    {
        QStringList l;
        for (TMyButtonRect *h : serit()->headers())
            l << h->GetMyText();
        return l;
    }
    bool sekmeVar(int id) const
    {
        for (TMyButtonRect *h : serit()->headers())
            if (h->GetIndex() == id)
                return true;
        return false;
    }
    // The user opens a table from the room's dialog with ALI in the room.
    void aliOdadaykenMasaAc()
    {
        servisBaslat();
        sunucuda([&](localsvc::GameServer &g) { ASSERT_TRUE(g.crowdArrives(0, QStringLiteral("ALI"), 1000)); });
        ASSERT_NO_FATAL_FAILURE(ac());
        uyeOlarakOdayaGir();
        ASSERT_FALSE(HasFatalFailure());
        dialoglaMasaAc();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(QTest::qWaitFor([&] { return yuzey() && online(); }, kCap));
    }
    // A second extra tab in the strip: a private conversation with ALI opened from the table, then
    // the table's page brought back with the strip closed.
    void alininOzelSekmesiyleMasada()
    {
        ASSERT_NO_FATAL_FAILURE(solUstIkonaDokun());
        oda()->OzelMesajAc(QStringLiteral("ALI"), 0);
        ASSERT_NO_FATAL_FAILURE(sekmeyeDokun(2));
        if (oda()->OdaSekmeleriGosterimde())
            solUstIkonaDokun();
    }
    // The user leaves his table (the window's close at a table opens the table's menu instead).
    void masadanKalk()
    {
        QPointer<TOyunMasasiYuzey> y(yuzey());
        if (!y)
            return;
        y->MasadanAyril(false, QString());
        ASSERT_TRUE(QTest::qWaitFor([&] { return y.isNull() && dmb()->BenimMasaNo == 0; }, kCap));
    }
    static bool yazildi(const QStringList &satirlar, const QString &parca)
    {
        return satirlar.join(QLatin1Char('\n')).contains(parca);
    }
    // The table frame and the rack lie inside the window and under the tab strip when it shows.
    void masaPencereninIcinde(const char *ne)
    {
        SCOPED_TRACE(ne);
        QApplication::processEvents();
        TfrOnline *o = online();
        ASSERT_TRUE(o);
        const QRect pencere = form->rect();
        const QRect masa(o->mapTo(form, QPoint(0, 0)), o->size());
        EXPECT_TRUE(pencere.contains(masa)) << masa.y() << "+" << masa.height() << " in " << pencere.height();
        if (oda()->OdaSekmeleriGosterimde()) {
            // The strip lies over the table's top edge, clear of the table's top-left icon (which
            // closes it again) and of the table menu that opens with it.
            const QRect serit(oda()->LyAnaTabBasliklar->mapTo(form, QPoint(0, 0)), oda()->LyAnaTabBasliklar->size());
            QWidget *ikon = yuzey()->solUstIkon();
            ASSERT_TRUE(ikon);
            EXPECT_FALSE(serit.intersects(QRect(ikon->mapTo(form, QPoint(0, 0)), ikon->size())));
            if (QWidget *menu = yuzey()->masaMenusu(); menu && menu->isVisible()) {
                EXPECT_FALSE(serit.intersects(QRect(menu->mapTo(form, QPoint(0, 0)), menu->size())));
            }
        }
        const QList<TIstaka *> raflar = o->findChildren<TIstaka *>();
        ASSERT_FALSE(raflar.isEmpty());
        for (TIstaka *r : raflar) {
            if (!r->isVisible())
                continue;
            const QRect raf(r->mapTo(form, QPoint(0, 0)), r->size());
            EXPECT_TRUE(pencere.contains(raf)) << "rack " << raf.y() << "+" << raf.height() << " in "
                                               << pencere.height();
        }
    }
};

TEST_F(MasaSekmesiProgramTest, TheTableTabTakesTheUserBetweenRoomAndTableAndGoesWithTheTable)
{
    servisBaslat();
    sunucuda([&](localsvc::GameServer &g) {
        for (const char *n : {"ALI", "VELI"})
            ASSERT_TRUE(g.crowdArrives(0, QString::fromLatin1(n), 1000));
    });
    ASSERT_NO_FATAL_FAILURE(ac());
    uyeOlarakOdayaGir();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(sekmeler().isEmpty());
    // The nick list open beside the table list.
    oda()->HandleRoomBarImageClick(QStringLiteral("iRKisiListesi"), nullptr);
    EXPECT_FALSE(oda()->RecKisiListesi->isHidden());

    // Opening a table: "Oda" and "Masa - n", the table's tab selected, the strip out of the way;
    // the room's nick list and main menu are put away.
    dialoglaMasaAc();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QTest::qWaitFor([&] { return yuzey() && online(); }, kCap));
    EXPECT_TRUE(oda()->RecKisiListesi->isHidden());
    EXPECT_TRUE(oda()->RecAnaMenu->isHidden());
    const uint8_t masa = dmb()->BenimMasaNo;
    const uint8_t yerim = dmb()->MasadakiYerim;
    const QString masaSekmesi = QStringLiteral("Masa - %1").arg(masa);
    EXPECT_EQ(sekmeler(), (QStringList{QStringLiteral("Oda"), masaSekmesi}));
    ASSERT_TRUE(serit()->selectedHeader());
    EXPECT_EQ(serit()->selectedHeader()->GetIndex(), 2);
    EXPECT_EQ(oda()->AktifSanalTab(), 1);
    EXPECT_FALSE(oda()->OdaSekmeleriGosterimde());
    EXPECT_TRUE(yuzey()->isVisible());
    EXPECT_EQ(yuzey()->solUstResimAdi(), "menu_icon_g");
    // The online table lies on the patterned table background, behind everything of the frame.
    ASSERT_TRUE(yuzey()->arkaPlan());
    EXPECT_EQ(yuzey()->arkaPlan()->parentWidget(), online());
    ASSERT_NO_FATAL_FAILURE(masaPencereninIcinde("table tab, strip hidden"));

    // The top-left icon shows the room's tabs above the table (its bar-open picture) and hides
    // them again.
    ASSERT_NO_FATAL_FAILURE(solUstIkonaDokun());
    EXPECT_TRUE(oda()->OdaSekmeleriGosterimde());
    EXPECT_EQ(yuzey()->solUstResimAdi(), "menu_icon_b");
    ASSERT_NO_FATAL_FAILURE(masaPencereninIcinde("table tab, strip shown"));
    ASSERT_NO_FATAL_FAILURE(solUstIkonaDokun());
    EXPECT_FALSE(oda()->OdaSekmeleriGosterimde());
    EXPECT_EQ(yuzey()->solUstResimAdi(), "menu_icon_g");

    // To the room: its page, the nick list and the general chat, the user still seated.
    QPointer<TOyunMasasiYuzey> y(yuzey());
    QPointer<TfrOnline> cerceve(online());
    ASSERT_NO_FATAL_FAILURE(solUstIkonaDokun());
    ASSERT_NO_FATAL_FAILURE(sekmeyeDokun(1));
    EXPECT_EQ(oda()->AktifSanalTab(), 0);
    EXPECT_TRUE(oda()->OdaSekmeleriGosterimde());
    EXPECT_FALSE(y->isVisible());
    EXPECT_EQ(dmb()->BenimMasaNo, masa);
    oda()->HandleRoomBarImageClick(QStringLiteral("iRKisiListesi"), nullptr);
    EXPECT_TRUE(oda()->RecKisiListesi->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return oda()->NickListesi()->ListeAdetVer() >= 2; }, kCap));
    oda()->TagDugmesi(-18)->activate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return oda()->GenelMesaj() && oda()->GenelMesaj()->isVisible(); }, kCap));
    EXPECT_EQ(sekmeler(), (QStringList{QStringLiteral("Oda"), masaSekmesi, QStringLiteral("Genel M.")}));
    // The general chat is there to write in while the user keeps his seat.
    EXPECT_TRUE(oda()->GenelMesaj()->EMesaj->isVisible());

    // Back to the table: the same table, frame and seat; the strip steps aside again.
    ASSERT_NO_FATAL_FAILURE(sekmeyeDokun(2));
    EXPECT_EQ(oda()->AktifSanalTab(), 1);
    EXPECT_FALSE(oda()->OdaSekmeleriGosterimde());
    ASSERT_TRUE(y && cerceve);
    EXPECT_EQ(yuzey(), y.data());
    EXPECT_EQ(online(), cerceve.data());
    EXPECT_TRUE(y->isVisible());
    EXPECT_EQ(dmb()->MasadakiYerim, yerim);
    EXPECT_EQ(y->NickEkranYerNoVer("DENEME"), 0);
    ASSERT_NO_FATAL_FAILURE(masaPencereninIcinde("back on the table tab"));

    // Leaving: the table and its tab go, the room shows with its remaining tabs.
    y->MasadanAyril(false, QString());
    ASSERT_TRUE(QTest::qWaitFor([&] { return y.isNull() && dmb()->BenimMasaNo == 0; }, kCap));
    EXPECT_FALSE(sekmeVar(2));
    EXPECT_EQ(sekmeler(), (QStringList{QStringLiteral("Oda"), QStringLiteral("Genel M.")}));
    EXPECT_EQ(oda()->AktifSanalTab(), 0);
    EXPECT_TRUE(oda()->OdaSekmeleriGosterimde());
    ekran("table_tab_left.png");
}

// At the table, the top-left icon tells of unread private lines; a conversation closed because
// its nick left the room takes its mark with it, while another open conversation's mark keeps it.
TEST_F(MasaSekmesiProgramTest, ALeaversConversationTakesItsMarkOffTheTablesTopLeftIcon)
{
    servisBaslat();
    const QStringList kisiler{QStringLiteral("ALI"), QStringLiteral("VELI"), QStringLiteral("CAN")};
    sunucuda([&](localsvc::GameServer &g) {
        for (const QString &n : kisiler)
            ASSERT_TRUE(g.crowdArrives(0, n, 1000));
    });
    ASSERT_NO_FATAL_FAILURE(ac());
    uyeOlarakOdayaGir();
    ASSERT_FALSE(HasFatalFailure());
    for (const QString &n : kisiler)
        oda()->OzelMesajAc(n, 0);
    dialoglaMasaAc();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QTest::qWaitFor([&] { return yuzey() && online(); }, kCap));
    ASSERT_FALSE(oda()->OdaSekmeleriGosterimde());
    EXPECT_EQ(yuzey()->solUstResimAdi(), "menu_icon_g");
    TfrOzellerTabYonetici *y = oda()->Ozeller();
    ASSERT_EQ(y->EkrandakiFr()->Nick(), QStringLiteral("ALI"));

    // VELI and CAN write (their titles are marked, ALI's is the one shown).
    sunucuda([&](localsvc::GameServer &g) {
        for (const QString &n : {kisiler[1], kisiler[2]})
            g.scriptedWhispers(n, QStringLiteral("DENEME"), QStringLiteral("selam"));
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return y->BuHaricMesajGelenVarmi(kisiler[1]); }, kCap));
    ASSERT_TRUE(QTest::qWaitFor([&] { return y->BuHaricMesajGelenVarmi(kisiler[2]); }, kCap));
    QCoreApplication::processEvents();
    EXPECT_EQ(yuzey()->solUstResimAdi(), "menu_icon_r");

    // VELI leaves: CAN's mark keeps the icon and the private tab marked.
    sunucuda([&](localsvc::GameServer &g) { g.crowdLeaves(kisiler[1]); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return y->Panel(kisiler[1]) == nullptr; }, kCap));
    QCoreApplication::processEvents();
    EXPECT_TRUE(serit()->GetBaslikMesajGeldi(3));
    EXPECT_EQ(yuzey()->solUstResimAdi(), "menu_icon_r");
    // CAN leaves: nothing unread is left, the icon is the plain one again.
    sunucuda([&](localsvc::GameServer &g) { g.crowdLeaves(kisiler[2]); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return y->Panel(kisiler[2]) == nullptr; }, kCap));
    QCoreApplication::processEvents();
    EXPECT_FALSE(serit()->GetBaslikMesajGeldi(3));
    EXPECT_EQ(yuzey()->solUstResimAdi(), "menu_icon_g");
    EXPECT_EQ(y->Nickler(), QStringList{kisiler[0]});
    masadanKalk();
}

TEST_F(MasaSekmesiProgramTest, WithOneTwoAndThreeExtraTabsTheRackStaysInsideTheWindow)
{
    aliOdadaykenMasaAc();
    ASSERT_FALSE(HasFatalFailure());

    // One extra tab (the table's).
    ASSERT_NO_FATAL_FAILURE(solUstIkonaDokun());
    ASSERT_NO_FATAL_FAILURE(masaPencereninIcinde("1 extra tab"));
    ekran("table_tabs_1.png");

    // Two: a private conversation, opened without leaving the table.
    oda()->OzelMesajAc(QStringLiteral("ALI"), 0);
    ASSERT_NO_FATAL_FAILURE(sekmeyeDokun(2));
    ASSERT_NO_FATAL_FAILURE(solUstIkonaDokun());
    EXPECT_EQ(sekmeler().size(), 3);
    ASSERT_NO_FATAL_FAILURE(masaPencereninIcinde("2 extra tabs"));
    ekran("table_tabs_2.png");

    // Three: the general chat too.
    oda()->TagDugmesi(-18)->activate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return oda()->GenelMesaj() != nullptr; }, kCap));
    ASSERT_NO_FATAL_FAILURE(sekmeyeDokun(2));
    ASSERT_NO_FATAL_FAILURE(solUstIkonaDokun());
    EXPECT_EQ(sekmeler().size(), 4);
    EXPECT_TRUE(oda()->OdaSekmeleriGosterimde());
    ASSERT_NO_FATAL_FAILURE(masaPencereninIcinde("3 extra tabs"));
    ekran("table_tabs_3.png");
    // The strip hidden again: the table takes the whole height.
    ASSERT_NO_FATAL_FAILURE(solUstIkonaDokun());
    ASSERT_NO_FATAL_FAILURE(masaPencereninIcinde("3 extra tabs, strip hidden"));
    masadanKalk();
}

// "Menü" at the table opens the room's tabs and the table menu without moving the table: the
// table, its icons and its rack stay where they were while the strip is open and after it closes,
// so a press aimed at a control lands on it. The strip lies between the top-left icon, which
// closes it again at the same place, and the menu, whose rows take their taps.
TEST_F(MasaSekmesiProgramTest, TheTableDoesNotMoveWhenTheMenuShowsTheRoomsTabs)
{
    aliOdadaykenMasaAc();
    ASSERT_FALSE(HasFatalFailure());
    // A second extra tab too: a private conversation opened from the table.
    ASSERT_NO_FATAL_FAILURE(alininOzelSekmesiyleMasada());
    ASSERT_EQ(oda()->AktifSanalTab(), 1);
    ASSERT_FALSE(oda()->OdaSekmeleriGosterimde());
    ASSERT_EQ(serit()->headers().size(), 3);
    QApplication::processEvents();
    const auto formda = [&](const QWidget *w) { return QRect(w->mapTo(form, QPoint(0, 0)), w->size()); };
    QWidget *ikon = yuzey()->solUstIkon();
    QWidget *ayar = form->findChild<QWidget *>(QStringLiteral("iROyunAlaniAyar"));
    ASSERT_TRUE(ikon && ayar);
    const auto yerler = [&] {
        QList<QRect> l{formda(online()), formda(yuzey()), formda(ikon), formda(ayar)};
        for (TIstaka *r : online()->findChildren<TIstaka *>())
            l << formda(r);
        return l;
    };
    // The table is at rest first: its racks are laid out once more on the turns after it opens.
    QList<QRect> son = yerler();
    QElapsedTimer durgun;
    durgun.start();
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const QList<QRect> simdi = yerler();
        if (simdi != son) {
            son = simdi;
            durgun.restart();
        }
        return durgun.elapsed() >= 500;
    }, kCap));
    const QList<QRect> once = yerler();
    const auto fark = [&](const QList<QRect> &l) {
        std::string f = std::to_string(l.size()) + " vs " + std::to_string(once.size());
        for (int i = 0; i < std::min(l.size(), once.size()); ++i)
            if (l[i] != once[i])
                f += " [" + std::to_string(i) + ": " + std::to_string(once[i].x()) + "," + std::to_string(once[i].y()) + " " + std::to_string(once[i].width()) + "x" + std::to_string(once[i].height()) + " -> " + std::to_string(l[i].x()) + "," + std::to_string(l[i].y()) + " " + std::to_string(l[i].width()) + "x" + std::to_string(l[i].height()) + "]";
        return f;
    };
    // A tap as the user makes it: at a place of the window, on whatever lies there.
    const auto buradaki = [&](const QPoint &p) { return form->childAt(p); };
    const auto dokun = [&](const QPoint &p) {
        QWidget *w = buradaki(p);
        ASSERT_TRUE(w) << p.x() << "," << p.y();
        QTest::mouseClick(w, Qt::LeftButton, {}, w->mapFrom(form, p));
    };
    const QPoint ikonOrtasi = formda(ikon).center();
    for (int tur = 0; tur < 2; ++tur) {
        SCOPED_TRACE(tur);
        ASSERT_EQ(buradaki(ikonOrtasi), ikon);
        dokun(ikonOrtasi);
        ASSERT_FALSE(HasFatalFailure());
        QApplication::processEvents();
        ASSERT_TRUE(oda()->OdaSekmeleriGosterimde());
        ASSERT_TRUE(yuzey()->masaMenusuAcik());
        EXPECT_EQ(yerler(), once) << "strip open " << fark(yerler());
        ASSERT_NO_FATAL_FAILURE(masaPencereninIcinde("strip open over the table"));
        if (tur == 0)
            ekran("table_menu_tabs_open.png");
        // The menu's rows and the strip's tabs are each where they show.
        for (QWidget *satir : yuzey()->masaMenusu()->findChildren<TMyButtonRect *>()) {
            if (!satir->isVisible())
                continue;
            QWidget *w = buradaki(formda(satir).center());
            EXPECT_TRUE(w == satir || satir->isAncestorOf(w)) << satir->objectName().toStdString();
        }
        for (TMyButtonRect *h : serit()->headers()) {
            QWidget *w = buradaki(formda(h).center());
            EXPECT_TRUE(w == h || h->isAncestorOf(w)) << h->GetMyText().toStdString();
        }
        // The same icon, at the same place, closes the strip and the menu again.
        ASSERT_EQ(buradaki(ikonOrtasi), ikon);
        dokun(ikonOrtasi);
        ASSERT_FALSE(HasFatalFailure());
        QApplication::processEvents();
        ASSERT_FALSE(oda()->OdaSekmeleriGosterimde());
        EXPECT_FALSE(yuzey()->masaMenusuAcik());
        EXPECT_EQ(yerler(), once) << "strip closed " << fark(yerler());
    }
    // From the open strip to the room's page and back: the table is where it was.
    ASSERT_NO_FATAL_FAILURE(dokun(ikonOrtasi));
    ASSERT_NO_FATAL_FAILURE(sekmeyeDokun(1));
    EXPECT_EQ(oda()->AktifSanalTab(), 0);
    // His own seat in the room's table list shows his avatar (the room's list does not hold his
    // own row), as the other clients show it.
    auto *liste = qobject_cast<TMasaListesi *>(oda()->MasaAlani.data());
    ASSERT_TRUE(liste);
    const TLyMasa *kendi = liste->Masa(dmb()->BenimMasaNo);
    ASSERT_TRUE(kendi && kendi->Koltuk(0));
    EXPECT_EQ(kendi->Koltuk(0)->getNick(), dmb()->Nickim);
    EXPECT_GE(dmb()->ImageNom, 1);
    EXPECT_EQ(kendi->Koltuk(0)->getIkonNo(), dmb()->ImageNom);
    ASSERT_NO_FATAL_FAILURE(sekmeyeDokun(2));
    EXPECT_EQ(oda()->AktifSanalTab(), 1);
    QApplication::processEvents();
    EXPECT_EQ(yerler(), once) << "back from the room " << fark(yerler());
    masadanKalk();
}

// With the table menu open the room's tab strip lies over the table's top edge: the table's
// controls it covers there (a press at their middle meets a tab) are neither showing nor
// pressable to assistive technology, and come back when the strip goes.
TEST_F(MasaSekmesiProgramTest, WhatTheTabStripCoversIsOutOfReachOfAssistiveTechnology)
{
    aliOdadaykenMasaAc();
    ASSERT_FALSE(HasFatalFailure());
    // A second extra tab: the strip reaches further over the table.
    ASSERT_NO_FATAL_FAILURE(alininOzelSekmesiyleMasada());
    ASSERT_FALSE(oda()->OdaSekmeleriGosterimde());
    // The table's controls, and those of them whose middle a press would meet the strip at.
    const auto kontroller = [&] {
        QList<QWidget *> l;
        for (QWidget *w : online()->findChildren<QWidget *>()) {
            QAccessibleInterface *i = w->isVisible() ? QAccessible::queryAccessibleInterface(w) : nullptr;
            if (i && i->actionInterface() && !i->actionInterface()->actionNames().isEmpty())
                l << w;
        }
        return l;
    };
    const auto seritAltindakiler = [&] {
        QWidget *serit = oda()->LyAnaTabBasliklar;
        QList<QWidget *> l;
        for (QWidget *w : kontroller()) {
            const QRect g = ui::gorunenAlan(w);
            const QPoint orta = w->mapTo(form, g.center());
            QWidget *basilan = form->childAt(orta);
            if (!g.isEmpty() && basilan && (basilan == serit || serit->isAncestorOf(basilan)))
                l << w;
        }
        return l;
    };
    ASSERT_TRUE(seritAltindakiler().isEmpty());
    ASSERT_NO_FATAL_FAILURE(solUstIkonaDokun());
    QApplication::processEvents();
    ASSERT_TRUE(oda()->OdaSekmeleriGosterimde());
    const QList<QWidget *> altinda = seritAltindakiler();
    ASSERT_FALSE(altinda.isEmpty()) << "nothing of the table lies under the strip";
    for (QWidget *w : altinda) {
        QAccessibleInterface *i = QAccessible::queryAccessibleInterface(w);
        EXPECT_TRUE(i->state().invisible) << i->text(QAccessible::Name).toStdString();
        EXPECT_FALSE(i->state().focusable) << i->text(QAccessible::Name).toStdString();
    }
    // The strip's own tabs stay on show.
    for (TMyButtonRect *h : serit()->headers())
        EXPECT_FALSE(QAccessible::queryAccessibleInterface(h)->state().invisible) << h->GetMyText().toStdString();
    ASSERT_NO_FATAL_FAILURE(solUstIkonaDokun());
    QApplication::processEvents();
    ASSERT_FALSE(oda()->OdaSekmeleriGosterimde());
    for (QWidget *w : altinda)
        EXPECT_FALSE(QAccessible::queryAccessibleInterface(w)->state().invisible)
            << QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name).toStdString();
    masadanKalk();
}

// A tap on the table puts away what lies over it: the table menu with the room's tab strip that
// "Menü" opened, and the menu the window's close opened. The tap lands on whatever of
// the table lies there (the felt, the opening area), as the user makes it.
TEST_F(MasaSekmesiProgramTest, ATapOnTheTableClosesTheTableMenuAndTheRoomsTabStrip)
{
    aliOdadaykenMasaAc();
    ASSERT_FALSE(HasFatalFailure());
    QApplication::processEvents();
    const auto masayaDokun = [&] {
        const QPoint p = online()->mapTo(form, online()->rect().center());
        QWidget *w = form->childAt(p);
        ASSERT_TRUE(w && (w == online() || online()->isAncestorOf(w))) << (w ? w->metaObject()->className() : "none");
        QTest::mouseClick(w, Qt::LeftButton, {}, w->mapFrom(form, p));
        QApplication::processEvents();
    };

    ASSERT_NO_FATAL_FAILURE(solUstIkonaDokun());
    QApplication::processEvents();
    ASSERT_TRUE(oda()->OdaSekmeleriGosterimde());
    ASSERT_TRUE(yuzey()->masaMenusuAcik());
    masayaDokun();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(yuzey()->masaMenusuAcik());
    EXPECT_FALSE(oda()->OdaSekmeleriGosterimde());
    EXPECT_EQ(yuzey()->solUstResimAdi(), "menu_icon_g");
    EXPECT_EQ(oda()->AktifSanalTab(), 1);

    // The window's close at the table opens the menu alone; a tap on the table closes it.
    yuzey()->WindowsKapataBasildi();
    QApplication::processEvents();
    ASSERT_TRUE(yuzey()->masaMenusuAcik());
    ASSERT_FALSE(oda()->OdaSekmeleriGosterimde());
    masayaDokun();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(yuzey()->masaMenusuAcik());
    EXPECT_FALSE(oda()->OdaSekmeleriGosterimde());
    EXPECT_TRUE(yuzey()->isVisible());
    masadanKalk();
}

// With the room's page over the table: the window's close brings the table up under its
// question, and so does the table's own close handling; closing everything of the table (a tap
// on its frame) brings it up too, while the menu's plain close leaves the room's page and its
// strip as they are.
TEST_F(MasaSekmesiProgramTest, FromTheRoomsPageTheWindowsCloseAndTheTablesCloseBringTheTableUp)
{
    aliOdadaykenMasaAc();
    ASSERT_FALSE(HasFatalFailure());
    QApplication::processEvents();
    const auto odayaGec = [&] {
        ASSERT_NO_FATAL_FAILURE(solUstIkonaDokun());
        ASSERT_NO_FATAL_FAILURE(sekmeyeDokun(1));
        QApplication::processEvents();
        ASSERT_EQ(oda()->AktifSanalTab(), 0);
        ASSERT_TRUE(oda()->OdaSekmeleriGosterimde());
        ASSERT_FALSE(yuzey()->isVisible());
    };

    // The title bar's close: the table is what the question stands over; Cancel keeps it.
    odayaGec();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(form->close());
    auto *onay = dynamic_cast<TfrMyMsgDialog *>(kabuk()->MyDialog()->GetFrame(1, false));
    ASSERT_TRUE(onay);
    EXPECT_EQ(oda()->AktifSanalTab(), 1);
    EXPECT_TRUE(yuzey()->isVisible());
    QTest::mouseClick(onay->BIptal, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !kabuk()->MyDialog()->ekrandaDialogVarMi(); }, kCap));
    ASSERT_TRUE(form && yuzey());

    // The table's own close handling opens its menu over the table.
    odayaGec();
    ASSERT_FALSE(HasFatalFailure());
    yuzey()->WindowsKapataBasildi();
    QApplication::processEvents();
    EXPECT_EQ(oda()->AktifSanalTab(), 1);
    EXPECT_TRUE(yuzey()->masaMenusuAcik());
    yuzey()->MenuyuKapat(false);
    EXPECT_FALSE(yuzey()->masaMenusuAcik());

    // The menu's plain close from the room's page touches neither the page nor its strip.
    odayaGec();
    ASSERT_FALSE(HasFatalFailure());
    yuzey()->MenuyuKapat(false);
    QApplication::processEvents();
    EXPECT_EQ(oda()->AktifSanalTab(), 0);
    EXPECT_TRUE(oda()->OdaSekmeleriGosterimde());

    // Closing everything of the table (its frame's tap) brings it up, the strip stepping aside.
    online()->altYapi()->MenuyuKapat();
    QApplication::processEvents();
    EXPECT_EQ(oda()->AktifSanalTab(), 1);
    EXPECT_FALSE(oda()->OdaSekmeleriGosterimde());
    EXPECT_TRUE(yuzey()->isVisible());
    masadanKalk();
}

// A private chat opened at the table with a player who refuses private messages: its field is
// greyed. A click in it (the user means to type) leaves the keyboard in the private panel, off the
// room's tab strip: what he then types presses no tab, so he is not taken to the table, and
// nothing on the table (the score table) opens.
TEST_F(MasaSekmesiProgramTest, AClickInAGreyedPrivateFieldTakesTheKeyboardOffTheTabStrip)
{
    biriyleOdayaGir(QStringLiteral("ALI"));
    ASSERT_FALSE(HasFatalFailure());
    dialoglaMasaAc();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QTest::qWaitFor([&] { return yuzey() && online(); }, kCap));
    sunucuda([&](localsvc::GameServer &g) { ASSERT_TRUE(g.refusePrivate(QStringLiteral("ALI"), true)); });
    // ALI sits down; the private chat with him from his badge's menu: the private tab with his
    // panel, its field greyed.
    uyelerOturur(dmb()->BenimMasaNo, {"ALI"});
    ASSERT_FALSE(HasFatalFailure());
    TOyunMasasiYuzey *y = yuzey();
    ASSERT_TRUE(QTest::qWaitFor([&] { return y->NickEkranYerNoVer("ALI") != TOyunMasasiYuzey::kYerYok; }, kCap));
    y->oyuncuMenusu()->Secildi(1, QStringLiteral("ALI"));
    y->oyuncuMenusu()->SecileniYap();
    ASSERT_TRUE(QTest::qWaitFor([&] { return oda()->Ozeller() && oda()->Ozeller()->Panel(QStringLiteral("ALI")); },
                                kCap));
    QPointer<TfrOzelMesaj> p = oda()->Ozeller()->Panel(QStringLiteral("ALI"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !p->EMesaj->isEnabled() && p->EMesaj->isVisible(); }, kCap));
    const int sekme = oda()->AktifSanalTab();
    const bool seritAcik = oda()->OdaSekmeleriGosterimde();
    ASSERT_EQ(sekme, 2);

    // The click, where the window gets it (the field takes no input itself).
    QWidget *pencere = p->EMesaj->window();
    QTest::mouseClick(pencere->windowHandle(), Qt::LeftButton, {},
                      p->EMesaj->mapTo(pencere, p->EMesaj->rect().center()));
    QWidget *odak = QApplication::focusWidget();
    ASSERT_TRUE(odak);
    EXPECT_TRUE(odak == p || p->isAncestorOf(odak)) << odak->objectName().toStdString();

    // What he types, spaces too, presses nothing: still the private tab, the strip as it was, no
    // dialog (the score table) on screen.
    for (const QString &yazi : {QStringLiteral("merhaba ali "), QStringLiteral("  ")})
        QTest::keyClicks(QApplication::focusWidget(), yazi);
    QApplication::processEvents();
    EXPECT_EQ(oda()->AktifSanalTab(), sekme);
    EXPECT_EQ(oda()->OdaSekmeleriGosterimde(), seritAcik);
    EXPECT_EQ(kabuk()->MyDialog()->GetEnUstFrame(), nullptr);
    EXPECT_TRUE(p && p->isVisible());
    ASSERT_NO_FATAL_FAILURE(sekmeyeDokun(2));
    masadanKalk();
}

// The player menu's rows and the badge taps reach the room: a private chat, the own statistics,
// the icon picker; a non-member's vote-kick meets the membership prompt.
TEST_F(MasaSekmesiProgramTest, ThePlayerMenuRowsDoWhatTheySay)
{
    servisBaslat();
    sunucuda([&](localsvc::GameServer &g) {
        for (const char *n : {"ALI", "VELI"})
            ASSERT_TRUE(g.crowdArrives(0, QString::fromLatin1(n), 1000));
    });
    ASSERT_NO_FATAL_FAILURE(ac());
    uyeOlarakOdayaGir();
    ASSERT_FALSE(HasFatalFailure());
    dialoglaMasaAc();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QTest::qWaitFor([&] { return yuzey() && online(); }, kCap));
    uyelerOturur(dmb()->BenimMasaNo, {"ALI"});
    ASSERT_FALSE(HasFatalFailure());
    TOyunMasasiYuzey *y = yuzey();
    ASSERT_TRUE(QTest::qWaitFor([&] { return y->NickEkranYerNoVer("ALI") != TOyunMasasiYuzey::kYerYok; }, kCap));

    // A table chat line of ALI's: in the chat area and, as plain text, in his balloon.
    const uint8_t ali = y->NickEkranYerNoVer("ALI");
    // His badge shows the nick as he typed it, the server's capital I an i again.
    ASSERT_TRUE(y->skorNick(ali));
    EXPECT_EQ(y->skorNick(ali)->GosterilenNick(), QStringLiteral("ali"));
    sunucuda([&](localsvc::GameServer &g) {
        ASSERT_TRUE(g.saysAtTable(0, QStringLiteral("ALI"), QStringLiteral("kolay gelsin"), 0xFF0000FF, true));
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !y->sohbetBalonu(uint8_t(ali + 1))->isHidden(); }, kCap));
    EXPECT_EQ(y->sohbetBalonu(uint8_t(ali + 1))->yazi(), QStringLiteral("kolay gelsin"));
    EXPECT_TRUE(yazildi(y->sohbetBileseni()->yazismaAlani()->TumYazilariVer(), QStringLiteral("kolay gelsin")));
    ekran("table_chat_balloon.png");

    // The people at the table with their points, in the chat panel.
    y->OpenTableChat();
    TNickListesi *liste = y->sohbetBileseni()->masaNickListesi();
    ASSERT_TRUE(liste && liste->isVisible());
    EXPECT_GE(liste->NickSirasi(QStringLiteral("ALI")), 0);
    EXPECT_GE(liste->NickSirasi(QStringLiteral("DENEME")), 0);
    // The room's own list rows: ALI's points as the room knows them, a player of this table.
    liste->Yenile();
    auto *satir = qobject_cast<TOyunSatir *>(liste->NickSatiri(QStringLiteral("ALI")));
    ASSERT_TRUE(satir);
    EXPECT_EQ(satir->LNick->text(), QStringLiteral("ali"));
    EXPECT_EQ(satir->LPuan->text(), QStringLiteral("1000"));
    EXPECT_EQ(satir->LMasa->text(), QStringLiteral("%1 o").arg(dmb()->BenimMasaNo));
    ekran("table_people_list.png");

    // The chat colour: the room's 12-colour picker at three quarters of the window's height; a
    // colour chosen there is the table chat's colour.
    auto *renkDugmesi = y->sohbetBileseni()->panel()->findChild<TMyButtonRect *>(QStringLiteral("iRRenk"));
    ASSERT_TRUE(renkDugmesi);
    renkDugmesi->activate();
    TfrRenkSecim *secim = katmandaBekle<TfrRenkSecim>(1);
    ASSERT_TRUE(secim);
    EXPECT_EQ(secim->kutular.size(), 12u);
    EXPECT_NEAR(secim->height(), 0.75 * form->height(), 0.05 * form->height());
    ekran("table_colour_picker.png");
    secim->HandleColourButtonClick(7);
    EXPECT_EQ(y->sohbetBileseni()->yaziRengim(), TAlphaColor(TfrRenkSecim::kRenkler[7]));
    kabuk()->MyDialog()->frYokEtHepsi();
    y->CloseTableChat(true);

    // Own statistics from the own badge's menu.
    y->oyuncuMenusu()->Secildi(4, QStringLiteral("DENEME"));
    y->oyuncuMenusu()->SecileniYap();
    EXPECT_TRUE(katmandaBekle<TfrNickimeTikladim>(1));
    kabuk()->MyDialog()->frYokEtHepsi();

    // The icon picker.
    y->oyuncuMenusu()->Secildi(5, QStringLiteral("DENEME"));
    y->oyuncuMenusu()->SecileniYap();
    ASSERT_TRUE(QTest::qWaitFor([&] { return kabuk()->MyDialog()->ekrandaDialogVarMi(); }, kCap));
    kabuk()->MyDialog()->frYokEtHepsi();

    // A private chat with a player: the private tab comes up with his conversation.
    y->oyuncuMenusu()->Secildi(1, QStringLiteral("ALI"));
    y->oyuncuMenusu()->SecileniYap();
    EXPECT_TRUE(sekmeVar(3));
    EXPECT_EQ(oda()->AktifSanalTab(), 2);
    ASSERT_TRUE(oda()->Ozeller());
    EXPECT_TRUE(oda()->Ozeller()->PanelVarMi(QStringLiteral("ALI")));
    // ... and the table is one tap away, unchanged.
    ASSERT_NO_FATAL_FAILURE(sekmeyeDokun(2));
    EXPECT_EQ(yuzey(), y);
    EXPECT_EQ(oda()->AktifSanalTab(), 1);
    masadanKalk();
}

// Every operation the shell gives the surface does something in the program: with the room
// screen there the strip, the statistics, the icon picker and the private tab answer; once the
// room screen is gone each says so in words instead of doing nothing.
TEST_F(MasaSekmesiProgramTest, TheShellsSurfaceHooksEachActOrSayWhyNot)
{
    servisBaslat();
    ASSERT_NO_FATAL_FAILURE(ac());
    uyeOlarakOdayaGir();
    ASSERT_FALSE(HasFatalFailure());
    dialoglaMasaAc();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QTest::qWaitFor([&] { return yuzey() && online(); }, kCap));
    std::shared_ptr<IOyunMasasiYuzeyKancalari> h = OnlineMasaOdaKancalari(online());
    ASSERT_TRUE(h);
    EXPECT_FALSE(h->odaSekmeleriGosterimde());
    h->odaSekmeleriniAcKapa();
    EXPECT_TRUE(h->odaSekmeleriGosterimde());
    h->odaSekmeleriniAcKapa();
    EXPECT_FALSE(h->odaSekmesindeMesajVar());

    // Without a room screen around the table the room-side actions say why nothing happens.
    auto bos = std::make_shared<TOnlineMasaOdaKancalari>(nullptr, nullptr);
    EXPECT_FALSE(bos->odaSekmeleriGosterimde());
    EXPECT_FALSE(bos->odaSekmesindeMesajVar());
    auto metinVar = [&](const std::function<void()> &f) {
        kabuk()->MyDialog()->frYokEtHepsi();
        QPointer<QWidget> odaEkrani = kabuk()->frTabAnaOdaIci;
        kabuk()->frTabAnaOdaIci = nullptr; // the room screen is going
        f();
        kabuk()->frTabAnaOdaIci = odaEkrani;
        return katmanMetni(1) == TOnlineMasaOdaKancalari::OdaYokMetni();
    };
    TOnlineMasaOdaKancalari k(kabuk(), nullptr);
    EXPECT_TRUE(metinVar([&] { k.ozelSohbetAc(QStringLiteral("ALI")); }));
    EXPECT_TRUE(metinVar([&] { k.puanimGoster(); }));
    EXPECT_TRUE(metinVar([&] { k.ikonDegistir(); }));
    EXPECT_TRUE(metinVar([&] { k.davetEt(); }));
    EXPECT_TRUE(metinVar([&] { k.masaOzellikleriAc(); }));
    EXPECT_TRUE(metinVar([&] { k.odaSekmeleriniAcKapa(); }));
    kabuk()->MyDialog()->frYokEtHepsi();
    masadanKalk();
}

} // namespace

namespace {

// Quick play from the room list: the service's answer names a room (the session turns it into
// event 73); the program enters that room and, once in, sits the user at the best table.
TEST_F(MasaSekmesiProgramTest, QuickPlayEntersTheRoomItFoundAndSeatsTheUser)
{
    servisBaslat();
    sunucuda([&](localsvc::GameServer &g) {
        ASSERT_TRUE(g.crowdArrives(0, QStringLiteral("MEHMET"), 1200));
        ASSERT_EQ(g.openTable(0, "MEHMET"), 1);
    });
    ASSERT_NO_FATAL_FAILURE(ac());
    odaListesineGir();
    ASSERT_FALSE(HasFatalFailure());
    // The quick-play answer as the session reads it: the first room, table 1.
    dmb()->HemenOynaOda = 0;
    dmb()->HemenOynaMasa = 1;
    dmb()->EkranOlayi(73);
    ASSERT_TRUE(QTest::qWaitFor([&] { return oda() && yuzey() && dmb()->BenimMasaNo == 1; }, kCap));
    EXPECT_EQ(dmb()->HemenOynaOda, -1);
    EXPECT_TRUE(sekmeVar(2));
    EXPECT_EQ(oda()->AktifSanalTab(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return yuzey()->NickEkranYerNoVer("MEHMET") != TOyunMasasiYuzey::kYerYok; },
                                kCap));
    EXPECT_EQ(yuzey()->NickEkranYerNoVer("DENEME"), 0);
    masadanKalk();
}

} // namespace
