// The room with the keyboard, in the whole program against the local service: Escape does what
// the cancel or close key of each dialog and panel does ("Çıkış", "Masa Aç", "Profilim", the top
// lists, "Puan Aralıkları", "Kamera Test", the change menu and the room-change list, the room's
// menu, a private panel), the room-change list is named and titled "Oda Değiştir", and the table
// that "Masa Aç" → "Tamam" opens has the keyboard on a control on show.

#include "tests/shell/online/KalabalikOdaKlavyeTesti.h"
#include "tests/support/TestSabitleri.h"

#include "common/UiTexts.h"
#include "room/frOdaDegistirOdaListesi.h"
#include "room/frOdaSunucuDegistirKapat.h"
#include "room/frOzelMesaj.h"
#include "room/frOzellerTabYonetici.h"
#include "tables/OfflineOyunMasasiYuzey.h"
#include "tables/frOyunOzellikleriVeMasaAcma.h"
#include "ui/base/Erisilebilirlik.h"
#include "ui/base/LabelWidget.h"
#include "ui/controls/ImageButtons.h"
#include "ui/dialogs/DialogKlavyesi.h"
#include "ui/dialogs/frMyFrameDialog.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

namespace {

class KlavyeKacisProgramTest : public KalabalikOdaKlavyeTesti
{
protected:
    // The dialog on show on layer 1, hosting a frame.
    TfrMyFrameDialog *birinci() const
    {
        auto *f = dynamic_cast<TfrMyFrameDialog *>(dialog()->GetFrame(1, false));
        return f && f->isVisible() ? f : nullptr;
    }
    // Escape in the dialog that opens() brings up on layer 1 closes it; the frame it hosted is
    // given to kontrol first.
    void escapeKapatir(const char *ne, const std::function<void()> &ac,
                       const std::function<void(TfrMyFrameDialog *)> &kontrol = {})
    {
        SCOPED_TRACE(ne);
        ASSERT_NO_FATAL_FAILURE(ac());
        TfrMyFrameDialog *f = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (f = birinci()) != nullptr; }, kBekleme)) << "it did not open";
        ASSERT_TRUE(QTest::qWaitFor([&] { return odak() && f->isAncestorOf(odak()); }, kCap)) << kim(odak());
        if (kontrol)
            kontrol(f);
        const QPointer<TfrMyFrameDialog> p(f);
        tus(Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !p || !p->isVisible(); }, kCap)) << "Escape left it open";
        ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog()->ekrandaDialogVarMi(); }, kCap));
        // Nothing came again with the key's release, and the keyboard is on show.
        QTest::qWait(3 * TDmMyDialog::kProcGorevMs);
        EXPECT_FALSE(dialog()->ekrandaDialogVarMi());
        EXPECT_TRUE(ui::gosterimdeOdaklanabilir(odak())) << kim(odak());
    }
    void satir(int tag)
    {
        TMyButtonRect *b = oda()->TagDugmesi(tag);
        ASSERT_TRUE(b && b->isEnabled()) << tag;
        b->activate();
    }
};

TEST_F(KlavyeKacisProgramTest, EscapeClosesTheRoomsDialogsAndPanelsAsTheirKeysDo)
{
    odayaGir();
    ASSERT_FALSE(HasFatalFailure());

    escapeKapatir("Çıkış", [&] { ASSERT_TRUE(ui::erisimleBas(oda()->ResimDugmesi(QStringLiteral("iRCikis")))); });
    // The room menu's rows that open a dialog with a cancel or close key (those this game has).
    for (int tag : {-8, -11, -14, -23, -24, -19, -20}) {
        TMyButtonRect *b = oda()->TagDugmesi(tag);
        if (!b || !b->isEnabled() || b->isHidden())
            continue;
        escapeKapatir(qPrintable(b->GetMyText()), [&] { satir(tag); });
    }
    // The change menu, then its "Oda Değiştir": the room-change list, named and titled.
    escapeKapatir("the change menu", [&] { satir(-13); });
    ASSERT_NO_FATAL_FAILURE(satir(-13));
    TfrOdaSunucuDegistirKapat *degistir = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (degistir = katmanda<TfrOdaSunucuDegistirKapat>(1)) != nullptr; }, kCap));
    escapeKapatir(
            "the room-change list", [&] { degistir->Buton(1)->activate(); },
            [&](TfrMyFrameDialog *f) {
                ASSERT_TRUE(QTest::qWaitFor([&] { return f->findChild<TfrOdaDegistirOdaListesi *>() != nullptr; }, kCap));
                auto *l = f->findChild<TfrOdaDegistirOdaListesi *>();
                EXPECT_EQ(QAccessible::queryAccessibleInterface(f)->text(QAccessible::Name), GetUiText(176));
                ASSERT_TRUE(l->LBaslik);
                EXPECT_TRUE(l->LBaslik->isVisible());
                EXPECT_EQ(l->LBaslik->text(), GetUiText(176));
                EXPECT_FALSE(ui::gorunenAlan(l->LBaslik).isEmpty());
            });

    // The room's menu: it opens with the keyboard on its first row; Escape closes it as its
    // "Menü" key does, and the keyboard is on that key again.
    TIsikliResim *menu = oda()->ResimDugmesi(QStringLiteral("iRMenu"));
    ASSERT_TRUE(menu);
    ASSERT_TRUE(ui::erisimleBas(menu));
    QWidget *ilk = oda()->TagDugmesi(-8);
    ASSERT_TRUE(ilk && ilk->isVisible());
    QWidget *panel = ilk->parentWidget();
    while (panel && panel->accessibleName() != QStringLiteral("Menü") && panel->parentWidget() != oda())
        panel = panel->parentWidget();
    ASSERT_TRUE(QTest::qWaitFor([&] { return odak() && ilk->window() == odak()->window() && !ui::gorunenAlan(odak()).isEmpty()
                                             && odak() != menu && panel && panel->isAncestorOf(odak()); },
                                kCap))
            << kim(odak());
    tus(Qt::Key_Escape);
    EXPECT_FALSE(ilk->isVisible());
    EXPECT_EQ(odak(), menu) << kim(odak());

    // A private panel: Escape in it closes it, as its "Kapat" does.
    const QString nick = odadakiler(0, 0).value(0) == QStringLiteral("DENEME") ? odadakiler(0, 0).value(1)
                                                                             : odadakiler(0, 0).value(0);
    ASSERT_FALSE(nick.isEmpty());
    ASSERT_NO_FATAL_FAILURE(nickeDokun(nick));
    TfrOzelMesaj *ozel = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (ozel = oda()->Ozeller()->Panel(nick)) != nullptr && ozel->isVisible(); },
                                kBekleme));
    ozel->EMesaj->setFocus(Qt::TabFocusReason);
    tus(Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return oda()->Ozeller()->Panel(nick) == nullptr; }, kCap));

    // "Masa Aç" → "Tamam": the table that opens has the keyboard on a control on show.
    ASSERT_NO_FATAL_FAILURE(satir(-8));
    TfrOyunOzellikleriVeMasaAcma *acma = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (acma = katmanda<TfrOyunOzellikleriVeMasaAcma>(1)) != nullptr; }, kCap));
    acma->tamamButonu()->setFocus(Qt::TabFocusReason);
    tus(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dmb()->BenimMasaNo != 0 && !dialog()->ekrandaDialogVarMi(); }, kBekleme));
    EXPECT_TRUE(QTest::qWaitFor([&] { return ui::gosterimdeOdaklanabilir(odak()); }, kCap)) << kim(odak());
}

// A dialog opened from a row of the room's menu gives the keyboard back to that row when Escape
// closes it, the row brought into the menu's view, not to the first key of the room's bar
// ("İkon") nor to the row the keyboard was on: the change menu "Değiştir" from the menu's "Oda
// Değiştir" (reached with Down and opened with Space, then pressed as a screen reader presses
// it while the keyboard is on the menu's first row and the row lies below the menu's view), and
// the room-change list "Oda Değiştir" that the change menu's own "Oda Değiştir" opens in its place.
TEST_F(KlavyeKacisProgramTest, EscapeGivesTheKeyboardBackToTheMenuRowThatOpenedTheDialog)
{
    odayaGir();
    ASSERT_FALSE(HasFatalFailure());
    QWidget *ilk = odaMenusunuKlavyeyleAc();
    ASSERT_FALSE(HasFailure());
    TMyButtonRect *satir = oda()->TagDugmesi(-13);
    ASSERT_TRUE(satir && satir->isVisible());
    // Escape closes what opened; the keyboard is on the row again, the row on show.
    const auto geriGeldi = [&](const char *ne) {
        SCOPED_TRACE(ne);
        tus(Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog()->ekrandaDialogVarMi(); }, kCap));
        EXPECT_TRUE(QTest::qWaitFor([&] { return odak() == satir; }, kCap)) << kim(odak());
        EXPECT_TRUE(ui::gosterimdeOdaklanabilir(satir)) << "the row is not on show";
    };
    const auto degistirAcildi = [&] {
        TfrOdaSunucuDegistirKapat *d = nullptr;
        EXPECT_TRUE(QTest::qWaitFor([&] { return (d = katmanda<TfrOdaSunucuDegistirKapat>(1)) != nullptr; }, kCap));
        EXPECT_TRUE(d && QTest::qWaitFor([&] { return odak() && d->isAncestorOf(odak()); }, kCap)) << kim(odak());
        return d;
    };

    // Down to "Oda Değiştir" and Space.
    for (int i = 0; i < 30 && odak() != satir; ++i)
        tus(Qt::Key_Down);
    ASSERT_EQ(odak(), satir) << kim(odak());
    tus(Qt::Key_Space);
    ASSERT_TRUE(degistirAcildi());
    geriGeldi("the change menu opened with Space");
    ASSERT_FALSE(HasFatalFailure());

    // The keyboard on the first row, "Oda Değiştir" below the menu's view, pressed as a screen
    // reader presses it.
    tus(Qt::Key_Home);
    ASSERT_EQ(odak(), ilk) << kim(odak());
    ASSERT_TRUE(ui::gorunenAlan(satir).isEmpty()) << "the row is in the menu's view: nothing to bring back";
    ASSERT_TRUE(ui::erisimleBas(satir));
    ASSERT_TRUE(degistirAcildi());
    geriGeldi("the change menu pressed through assistive technology");
    ASSERT_FALSE(HasFatalFailure());

    // The room-change list in the change menu's place.
    tus(Qt::Key_Home);
    ASSERT_TRUE(ui::erisimleBas(satir));
    TfrOdaSunucuDegistirKapat *degistir = degistirAcildi();
    ASSERT_TRUE(degistir);
    TMyButtonRect *odaDegistir = degistir->Buton(1);
    ASSERT_TRUE(odaDegistir);
    ASSERT_EQ(odaDegistir->GetMyText(), GetUiText(176));
    for (int i = 0; i < 10 && odak() != odaDegistir; ++i)
        tus(Qt::Key_Tab);
    ASSERT_EQ(odak(), odaDegistir) << kim(odak());
    tus(Qt::Key_Space);
    TfrOdaDegistirOdaListesi *liste = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (liste = katmanda<TfrOdaDegistirOdaListesi>(1)) != nullptr; }, kBekleme));
    ASSERT_TRUE(QTest::qWaitFor([&] { return odak() && dialog()->GetFrame(1, false)->isAncestorOf(odak()); }, kCap))
        << kim(odak());
    geriGeldi("the room-change list");
}

} // namespace
