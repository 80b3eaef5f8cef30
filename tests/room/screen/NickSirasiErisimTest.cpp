// A screen reader reads the room's nick list in the order the screen shows it after every change:
// a row that keeps the keyboard while the list changes (someone above it leaving, someone coming
// back) trades places with another row widget, and the accessible rows still go down the list as
// they are seen, the change told to assistive technology as a reorder. (The focused row at y=478
// was read after a row at y=506.)

#include "tests/support/ErisimDinleyicisi.h"
#include "tests/support/OdaOrtami.h"

#include "room/frTabAnaOdaIci.h"
#include "tables/NickListesi.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <functional>
#include <utility>

#include <gtest/gtest.h>

using namespace odaortami;

namespace {

// The rows on show under the list, in the order assistive technology reads them (depth first),
// with where each stands on the screen.
QList<QPair<QString, int>> okunanSatirlar(QWidget *liste)
{
    QList<QPair<QString, int>> l;
    std::function<void(QAccessibleInterface *)> yuru = [&](QAccessibleInterface *i) {
        if (!i || i->state().invisible)
            return;
        if (i->role() == QAccessible::ListItem) {
            l.append({i->text(QAccessible::Name), i->rect().y()});
            return;
        }
        for (int k = 0; k < i->childCount(); ++k)
            yuru(i->child(k));
    };
    yuru(QAccessible::queryAccessibleInterface(liste));
    return l;
}

std::string yaz(const QList<QPair<QString, int>> &l)
{
    std::string s;
    for (const auto &[ad, y] : l)
        s += ad.toStdString() + "@" + std::to_string(y) + " ";
    return s;
}

} // namespace

TEST(NickSirasiErisim, TheRowsReadInTheirOnScreenOrderAfterTheFocusedRowTradesPlaces)
{
    OdaOrtami o;
    // In the order they came: the list shows them so.
    o.doldur({kisiPaketi(QStringLiteral("ALI"), 2500), kisiPaketi(QStringLiteral("VELI"), 7001),
              kisiPaketi(QStringLiteral("AYSE"), 1501), kisiPaketi(QStringLiteral("CAN"), 300),
              kisiPaketi(QStringLiteral("EMRE"), 900)});
    QApplication::setActiveWindow(&o.pencere);
    ASSERT_TRUE(ui::erisimleBas(o.oda->ResimDugmesi(QStringLiteral("iRKisiListesi"))));
    TNickListesi *n = o.oda->NickListesi();
    ASSERT_TRUE(n->isVisible());
    const auto sirali = [&](const char *ne) {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        const QList<QPair<QString, int>> l = okunanSatirlar(n);
        EXPECT_GE(l.size(), 4) << ne;
        for (qsizetype k = 1; k < l.size(); ++k)
            EXPECT_LT(l[k - 1].second, l[k].second) << ne << ": read " << yaz(l);
    };
    sirali("at first");
    int yeniden = 0;
    // The one with the keyboard, and one above him who leaves and comes back (last, as he came).
    const std::pair<QString, QString> durumlar[] = {{QStringLiteral("CAN"), QStringLiteral("ALI")},
                                                    {QStringLiteral("EMRE"), QStringLiteral("VELI")}};
    for (const auto &[nick, giden] : durumlar) {
        SCOPED_TRACE(nick.toStdString());
        QWidget *satir = n->NickSatiri(nick);
        ASSERT_TRUE(satir);
        satir->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), satir);
        ErisimDinleyicisi dinleyici;
        // Someone above him leaves: his row keeps the keyboard and moves up a place, trading it
        // with the row widget under it.
        o.ver(ayrildiPaketi(giden));
        sirali("one above leaving");
        ASSERT_EQ(QApplication::focusWidget(), n->NickSatiri(nick));
        // He comes back, under the others.
        o.ver(kisiPaketi(giden, 2500, 0x61));
        n->Yenile();
        sirali("one coming back");
        for (const ErisimDinleyicisi::Olay &e : dinleyici.olaylar())
            yeniden += e.tur == QAccessible::ObjectReorder && e.nesne == n->GetLyZemin();
    }
    // The places traded were told as reorders of the rows' holder.
    EXPECT_GT(yeniden, 0);
}
