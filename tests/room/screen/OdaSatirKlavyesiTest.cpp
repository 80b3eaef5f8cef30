// The room screen's lists with the keyboard, key presses on the control that has it: Up and Down
// move between the rows of the room's menu (opened with its "Menü" key; a separator is passed
// over) and between the people of the nick list (whose few row widgets show the people in view
// and are handed on as it scrolls: the keyboard is on the person it reached, who is read out), Home
// and End go to the first and the last row, Page Down a list's height on; every row reached is on
// show.

#include "tests/support/OdaOrtami.h"

#include "room/OdaAnaMenu.h"
#include "room/frTabAnaOdaIci.h"
#include "tables/NickListesi.h"
#include "ui/base/Erisilebilirlik.h"
#include "ui/controls/ImageButtons.h"
#include "ui/controls/MyVertScrollBox.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

using namespace odaortami;

namespace {

QWidget *odak() { return QApplication::focusWidget(); }

void tus(Qt::Key k)
{
    QWidget *w = odak();
    ASSERT_TRUE(w) << "nothing has the keyboard";
    QTest::keyClick(w, k);
}

std::string kim(QWidget *w)
{
    if (!w)
        return "(none)";
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(w);
    return (w->objectName() + QLatin1Char('=') + (i ? i->text(QAccessible::Name) : QString())).toStdString();
}

// The nick a row of the room's nick list shows ("" for anything else).
QString nickOf(QWidget *w)
{
    if (auto *r = qobject_cast<TOyunSatir *>(w))
        return r->Kisi().Nick;
    return QString();
}

} // namespace

TEST(OdaSatirKlavyesi, UpDownHomeAndEndMoveOverTheRoomMenusRows)
{
    OdaOrtami o;
    QApplication::setActiveWindow(&o.pencere);
    ASSERT_TRUE(ui::erisimleBas(o.oda->ResimDugmesi(QStringLiteral("iRMenu"))));
    ASSERT_TRUE(o.oda->RecAnaMenu->isVisible());
    auto *kutu = o.oda->RecAnaMenu->findChild<TMyVertScrollBox *>(QStringLiteral("SbAnaMenu"));
    ASSERT_TRUE(kutu);
    // The rows that take the keyboard, top to bottom (the separators take none).
    QList<QWidget *> satirlar;
    for (const QPointer<QWidget> &r : kutu->rows())
        if (r && !r->isHidden() && r->isEnabled() && (r->focusPolicy() & Qt::TabFocus))
            satirlar << r.data();
    std::sort(satirlar.begin(), satirlar.end(), [](QWidget *a, QWidget *b) { return a->y() < b->y(); });
    ASSERT_GE(satirlar.size(), 10);
    // The menu opened with the keyboard on its first row.
    ASSERT_EQ(odak(), satirlar.first()) << kim(odak());

    for (int i = 1; i < satirlar.size(); ++i) {
        tus(Qt::Key_Down);
        ASSERT_EQ(odak(), satirlar.at(i)) << i << ": " << kim(odak());
        EXPECT_FALSE(ui::gorunenAlan(odak()).isEmpty()) << kim(odak()) << " is out of the menu's view";
    }
    tus(Qt::Key_Down); // the last row stays
    EXPECT_EQ(odak(), satirlar.last()) << kim(odak());
    tus(Qt::Key_Up);
    EXPECT_EQ(odak(), satirlar.at(satirlar.size() - 2)) << kim(odak());
    tus(Qt::Key_Home);
    EXPECT_EQ(odak(), satirlar.first()) << kim(odak());
    EXPECT_FALSE(ui::gorunenAlan(odak()).isEmpty());
    tus(Qt::Key_Up); // the first row stays
    EXPECT_EQ(odak(), satirlar.first()) << kim(odak());
    tus(Qt::Key_End);
    EXPECT_EQ(odak(), satirlar.last()) << kim(odak());
    EXPECT_FALSE(ui::gorunenAlan(odak()).isEmpty());
    // Nothing was pressed on the way.
    EXPECT_TRUE(o.kabuk.log.isEmpty()) << o.kabuk.log.join(", ").toStdString();
    EXPECT_TRUE(o.ekranlar->log.isEmpty()) << o.ekranlar->log.join(", ").toStdString();
    EXPECT_FALSE(o.dialog->ekrandaDialogVarMi());
}

TEST(OdaSatirKlavyesi, UpDownHomeAndEndMoveOverThePeopleOfTheNickList)
{
    OdaOrtami o;
    o.doldur(OdaOrtami::kalabalik(300));
    QApplication::setActiveWindow(&o.pencere);
    ASSERT_TRUE(ui::erisimleBas(o.oda->ResimDugmesi(QStringLiteral("iRKisiListesi"))));
    TNickListesi *n = o.oda->NickListesi();
    ASSERT_TRUE(n->isVisible());
    n->Yenile();
    const int adet = n->ListeAdetVer();
    ASSERT_EQ(adet, 300);
    // The rows show fewer people than the list holds: they are handed on as it scrolls.
    ASSERT_LT(n->SatirWidgetAdet(), 60);
    QWidget *ilk = n->NickSatiri(n->GorunenNick(0));
    ASSERT_TRUE(ilk);
    ilk->setFocus(Qt::TabFocusReason);

    // The keyboard is on the person at display position i, on show, and is read as him.
    const auto uzerinde = [&](int i, const char *nasil) {
        SCOPED_TRACE(nasil);
        const QString nick = n->GorunenNick(i);
        EXPECT_EQ(nickOf(odak()), nick) << i << ": " << kim(odak());
        EXPECT_FALSE(ui::gorunenAlan(odak()).isEmpty()) << i << ": " << kim(odak()) << " is out of view";
        QAccessibleInterface *a = odak() ? QAccessible::queryAccessibleInterface(odak()) : nullptr;
        EXPECT_TRUE(a && a->text(QAccessible::Name).startsWith(nick + QLatin1Char(','))) << kim(odak());
    };
    for (int i = 1; i <= 40; ++i) {
        tus(Qt::Key_Down);
        uzerinde(i, "Down");
        if (HasFailure())
            return;
    }
    for (int i = 39; i >= 30; --i) {
        tus(Qt::Key_Up);
        uzerinde(i, "Up");
        if (HasFailure())
            return;
    }
    tus(Qt::Key_End);
    uzerinde(adet - 1, "End");
    tus(Qt::Key_Down); // the last person stays
    uzerinde(adet - 1, "Down at the end");
    tus(Qt::Key_Home);
    uzerinde(0, "Home");
    tus(Qt::Key_PageDown);
    const int sayfa = n->NickSirasi(nickOf(odak()));
    EXPECT_GT(sayfa, 3) << kim(odak());
    uzerinde(sayfa, "Page Down");
    tus(Qt::Key_PageUp);
    uzerinde(0, "Page Up");
    // No private panel opened on the way.
    EXPECT_TRUE(o.kabuk.log.isEmpty()) << o.kabuk.log.join(", ").toStdString();
}
