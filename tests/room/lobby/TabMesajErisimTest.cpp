// The message tab to assistive technology: its text is status text, its button is named.

#include "tests/room/lobby/LobiFixture.h"

#include "common/UiTexts.h"
#include "ui/base/Erisilebilirlik.h"
#include "ui/base/LabelWidget.h"
#include "ui/controls/MyButtonRect.h"

#include <QAccessible>

namespace {

using TabMesajErisimTest = LobiTest;

// The status interface is fetched once and read again after MesajDegistir, so the last check shows
// that it follows the label instead of keeping the first text.
TEST_F(TabMesajErisimTest, TextIsStatusTextAndTheButtonIsNamed)
{
    auto *t = new TfrTabMesaj(*zemin, *kabuk, zemin, GetUiText(52), true);
    QAccessibleInterface *durum = QAccessible::queryAccessibleInterface(t->RecMesaj);
    ASSERT_TRUE(durum);
    EXPECT_EQ(durum->role(), QAccessible::StatusBar);
    // Fatal, because the next lines dereference child(0).
    ASSERT_EQ(durum->childCount(), 1);
    EXPECT_EQ(durum->child(0)->role(), QAccessible::StaticText);
    EXPECT_EQ(durum->child(0)->text(QAccessible::Name), t->LMesaj->text());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(t->BtekrarBaglan)->text(QAccessible::Name),
              QStringLiteral("Tekrar Bağlan"));
    // Covers the whole tab, so a control added later without a name fails here too.
    EXPECT_TRUE(ui::isimsizKontroller(t).isEmpty());
    t->MesajDegistir(GetUiText(50), false);
    EXPECT_EQ(durum->child(0)->text(QAccessible::Name), t->LMesaj->text());
}

} // namespace
