// "Masa Aç" from the room's menu with the keyboard, in the whole program against the local
// service: Tab to "Bitiş: 3", Space opens its list of choices, Escape closes the list alone (the
// dialog stays, "Bitiş: 3" as it was, the keyboard on the row again), and the next Escape closes
// the dialog without opening a table.

#include "tests/shell/online/KalabalikOdaKlavyeTesti.h"
#include "tests/support/TestSabitleri.h"

#include "tables/OfflineOyunMasasiYuzey.h"
#include "tables/frOyunOzellikleriVeMasaAcma.h"
#include "ui/controls/ImageButtons.h"
#include "ui/dialogs/DialogKlavyesi.h"

#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using SecimListesiKacisProgramTest = KalabalikOdaKlavyeTesti;

TEST_F(SecimListesiKacisProgramTest, EscapeOverTheGameLengthListOfMasaAcClosesTheListAlone)
{
    odayaGir();
    ASSERT_FALSE(HasFatalFailure());

    // The room's "Menü" with the keyboard, then its "Masa Aç" row.
    ASSERT_TRUE(odaMenusunuKlavyeyleAc());
    tus(Qt::Key_Space);
    QPointer<TfrOyunOzellikleriVeMasaAcma> acma;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (acma = katmanda<TfrOyunOzellikleriVeMasaAcma>(1)) != nullptr; }, kCap));
    ASSERT_TRUE(QTest::qWaitFor([&] { return odak() && acma->isAncestorOf(odak()); }, kCap)) << kim(odak());

    TMyButtonRect *bitis = acma->satir(3);
    ASSERT_TRUE(bitis);
    ASSERT_EQ(bitis->GetMyText(), QStringLiteral("Bitiş: 3"));
    for (int i = 0; i < 20 && odak() != bitis; ++i)
        tus(Qt::Key_Tab);
    ASSERT_EQ(odak(), bitis) << kim(odak());
    tus(Qt::Key_Space);
    QPointer<QWidget> liste = acma->popup(3);
    ASSERT_TRUE(liste && liste->isVisible());
    ASSERT_TRUE(liste->isAncestorOf(odak())) << kim(odak());

    tus(Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !liste || !liste->isVisible(); }, kCap)) << "the list stayed";
    // No key of the dialog was pressed (its "İptal" disables it at once), and it stays through
    // the dialog module's next turns, with the value as it was.
    ASSERT_TRUE(acma);
    EXPECT_TRUE(acma->isEnabled());
    QTest::qWait(3 * TDmMyDialog::kProcGorevMs);
    ASSERT_TRUE(acma && acma->isVisible()) << "Escape closed the dialog";
    EXPECT_EQ(katmanda<TfrOyunOzellikleriVeMasaAcma>(1), acma.data());
    EXPECT_EQ(bitis->GetMyText(), QStringLiteral("Bitiş: 3"));
    EXPECT_EQ(acma->Liste()[3].seciliPopUpDeger, 3);
    EXPECT_EQ(odak(), bitis) << kim(odak());

    // The dialog's own Escape: it goes, and no table opens.
    tus(Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !acma || !acma->isVisible(); }, kCap));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog()->ekrandaDialogVarMi(); }, kCap));
    QTest::qWait(3 * TDmMyDialog::kProcGorevMs);
    EXPECT_EQ(dmb()->BenimMasaNo, 0);
}

} // namespace
