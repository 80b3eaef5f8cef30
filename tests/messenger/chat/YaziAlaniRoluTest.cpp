// Every chat transcript reads alike to a screen reader: the messenger's chat and the room's (the
// public chat, a private panel, the table chat) are each one object that takes the keyboard, a
// read-only text of many lines whose value is its newest lines; nothing inside takes the keyboard
// as well. (The room's read as a label "Yazışma alanı", the messenger's as a bare filler
// "Mesajlar".)

#include "messenger/YazismaAlaniDmDialogsuz.h"
#include "ui/controls/YazismaAlani.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

TEST(YaziAlaniRolu, EveryTranscriptIsOneFocusableReadOnlyTextOfManyLines)
{
    QWidget z;
    z.resize(445, 600);
    UYazismaAlaniDmDialogsuz::TYazismaAlani msn(&z, nullptr, 1, 1, nullptr, 70, false, false);
    msn.setGeometry(0, 0, 445, 290);
    TYazismaAlani oda(&z, nullptr, 1, 1, nullptr, 70);
    oda.setGeometry(0, 300, 445, 290);
    for (int k = 0; k < 30; ++k) {
        msn.YaziEkle(QStringLiteral("AYSE > %1").arg(k), true, 0xFF000000, false, false);
        oda.YaziEkle(QStringLiteral("AYSE > %1").arg(k), true, 0xFF000000, false, false);
    }
    z.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&z));
    QApplication::setActiveWindow(&z);
    for (QWidget *alan : {static_cast<QWidget *>(&msn), static_cast<QWidget *>(&oda)}) {
        SCOPED_TRACE(alan->metaObject()->className());
        QAccessibleInterface *i = QAccessible::queryAccessibleInterface(alan);
        ASSERT_TRUE(i);
        EXPECT_EQ(i->role(), QAccessible::EditableText);
        EXPECT_TRUE(i->state().readOnly);
        EXPECT_TRUE(i->state().multiLine);
        EXPECT_TRUE(i->state().focusable);
        const QStringList satirlar = i->text(QAccessible::Value).split(QLatin1Char('\n'));
        EXPECT_EQ(satirlar.size(), 20);
        EXPECT_EQ(satirlar.last(), QStringLiteral("AYSE > 29"));
        // Nothing under the transcript takes the keyboard besides it.
        std::function<int(QAccessibleInterface *)> odaklanan = [&](QAccessibleInterface *c) {
            int n = 0;
            for (int k = 0; c && k < c->childCount(); ++k)
                if (QAccessibleInterface *cc = c->child(k))
                    n += int(cc->state().focusable) + odaklanan(cc);
            return n;
        };
        EXPECT_EQ(odaklanan(i), 0);
    }
}
