// What arrives never moves the keyboard on the room screen: a private line that opens its
// conversation as a marked tab (the room's tab strip coming up with it), and that conversation
// closing as its sender leaves (the strip going, the nick list made shorter), leave the keyboard
// on the nick list's row it was on, which still shows the same person; the keyboard never even
// passes elsewhere on the way.

#include "tests/support/OdaOrtami.h"

#include "room/frOzellerTabYonetici.h"
#include "room/frTabAnaOdaIci.h"
#include "tables/NickListesi.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <string>

#include <gtest/gtest.h>

using namespace odaortami;

namespace {

std::string gelenKim(QWidget *w)
{
    if (!w)
        return "(none)";
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(w);
    return (w->objectName() + QLatin1Char('=') + (i ? i->text(QAccessible::Name) : QString())).toStdString();
}

} // namespace

TEST(GelenOdak, APrivateLineAndItsConversationClosingLeaveTheKeyboardOnTheNickRow)
{
    OdaOrtami o;
    o.doldur({kisiPaketi(QStringLiteral("ALI"), 2500), kisiPaketi(QStringLiteral("VELI"), 7001),
              kisiPaketi(QStringLiteral("AYSE"), 1501), kisiPaketi(QStringLiteral("CAN"), 300)});
    QApplication::setActiveWindow(&o.pencere);
    ASSERT_TRUE(ui::erisimleBas(o.oda->ResimDugmesi(QStringLiteral("iRKisiListesi"))));
    TNickListesi *n = o.oda->NickListesi();
    ASSERT_TRUE(n->isVisible());
    // The keyboard on each of the others in turn: the row widget that shows the last one is the
    // one the list's shortening takes away.
    for (const QString &nick : {QStringLiteral("VELI"), QStringLiteral("AYSE"), QStringLiteral("CAN")}) {
        SCOPED_TRACE(nick.toStdString());
        QWidget *satir = n->NickSatiri(nick);
        ASSERT_TRUE(satir);
        satir->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), satir);
        int gecis = 0;
        const QMetaObject::Connection c = QObject::connect(qApp, &QApplication::focusChanged, [&] { ++gecis; });
        const auto yerinde = [&](const char *ne) {
            for (int i = 0; i < 5; ++i)
                QCoreApplication::processEvents();
            EXPECT_EQ(QApplication::focusWidget(), n->NickSatiri(nick)) << ne << ": " << gelenKim(QApplication::focusWidget());
            EXPECT_EQ(gecis, 0) << ne << ": the keyboard went elsewhere on the way";
        };
        // What the session does with a line of ALI's: his conversation opens behind, marked.
        o.oda->OzelMesajAc(QStringLiteral("ALI"), 2);
        o.oda->Ozeller()->OzelMesajGeldi(QStringLiteral("ALI"), QStringLiteral("ALI > selam"), 0xFF000080, true);
        o.oda->OzelSekmeleriIsaretle(QStringLiteral("ALI"));
        ASSERT_TRUE(o.oda->Ozeller()->Panel(QStringLiteral("ALI")));
        yerinde("a private line");
        // He leaves the room: his conversation, and with it the tab strip, goes.
        o.ver(ayrildiPaketi(QStringLiteral("ALI")));
        o.oda->KisiAyrildiOzelKapat(QStringLiteral("ALI"));
        ASSERT_FALSE(o.oda->Ozeller()->Panel(QStringLiteral("ALI")));
        yerinde("his leaving");
        QObject::disconnect(c);
        // He comes back for the next round.
        o.ver(kisiPaketi(QStringLiteral("ALI"), 2500, 0x61));
        n->Yenile();
    }
}
