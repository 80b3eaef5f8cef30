// The whole program by keyboard, offscreen against the local service: each screen on show
// starts at its first control (never a hidden one, never the host's back button), the focused
// control wears a ring that shows on light and dark pictures, and on a check box Space ticks it
// while Return presses the screen's default button, so "Beni Hatırla" is never switched on
// behind the user's back.

#include "tests/support/CanliProgramTesti.h"
#include "tests/support/TestOutput.h"
#include "tests/support/TestSabitleri.h"

#include "shell/frGirisEkrani.h"
#include "shell/frGriZemin.h"
#include "shell/frTabKayitliGiris.h"
#include "ui/base/ImageWidget.h"
#include "ui/controls/ImageButtons.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/controls/MyEdit.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

class KlavyeProgramTest : public CanliProgramTesti
{
protected:
    void hazirla() override
    {
        servisBaslat();
        if (HasFatalFailure())
            return;
        ac();
        QApplication::setActiveWindow(form.data());
    }
    static QWidget *odak() { return QApplication::focusWidget(); }
    static QString ad(QWidget *w)
    {
        return w ? QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name) : QStringLiteral("(none)");
    }
    // The key goes where the keyboard is, as a person's key does.
    void tus(Qt::Key k) { QTest::keyClick(odak() ? odak() : form.data(), k); }
    // The ring is on the control and on show.
    static bool halkali(QWidget *w)
    {
        auto *h = w ? w->findChild<QWidget *>(QStringLiteral("dedo_odak_halkasi"), Qt::FindDirectChildrenOnly) : nullptr;
        return h && h->isVisible();
    }
    // The top row of the start screen's offline column.
    TMyButtonRect *ustSatir() const
    {
        TMyButtonRect *ust = nullptr;
        for (int i = 0; i <= 4; ++i) {
            TMyButtonRect *b = giris()->SutunButonu(i);
            if (b && b->isVisible() && (!ust || b->mapTo(form.data(), QPoint()).y() < ust->mapTo(form.data(), QPoint()).y()))
                ust = b;
        }
        return ust;
    }
};

TEST_F(KlavyeProgramTest, EveryScreenStartsAtItsFirstControlWithARingAndReturnNeverTicksRememberMe)
{
    // The start screen: the top row has the focus, nothing hidden does.
    TMyButtonRect *ust = ustSatir();
    ASSERT_TRUE(ust);
    ASSERT_TRUE(QTest::qWaitFor([&] { return odak() == ust; }, kCap)) << ad(odak()).toStdString();
    ASSERT_EQ(ust, giris()->SutunButonu(1)); // "Online Oyna" stands on top in this build

    // Return on it: the online face starts at "Üye Girişi" (not at a hidden row, not at back),
    // with the ring on it.
    tus(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return cevrimiciYuz(); }, kCap));
    ASSERT_TRUE(QTest::qWaitFor([&] { return odak() == giris()->iKutu(1); }, kCap)) << ad(odak()).toStdString();
    EXPECT_TRUE(halkali(giris()->iKutu(1)));

    // Tab to "Beni Hatırla": the ring shows there too, on the dark picture; Space ticks and
    // unticks it.
    tus(Qt::Key_Tab);
    QWidget *hatirla = giris()->iKutu(3);
    ASSERT_EQ(odak(), hatirla) << ad(odak()).toStdString();
    ASSERT_TRUE(halkali(hatirla));
    QTest::qWait(20);
    const QImage resim = form->grab().toImage();
    EXPECT_TRUE(resim.save(testOutputPath("keyboard_focus_ring_remember_me.png")));
    // The ring's light and dark strokes are both in the picture around the check box.
    const QRect r(hatirla->mapTo(form.data(), QPoint()), hatirla->size());
    int acik = 0, koyu = 0;
    for (int x = r.left(); x <= r.right(); ++x) {
        for (int y : {r.top(), r.top() + 4, r.bottom(), r.bottom() - 4})
            acik += resim.pixelColor(x, y).lightness() > 230;
        for (int y : {r.top() + 2, r.bottom() - 2}) {
            const QColor c = resim.pixelColor(x, y);
            koyu += c.blue() > 120 && c.red() < 40 && c.green() < 90;
        }
    }
    EXPECT_GT(acik, r.width() * 2);
    EXPECT_GT(koyu, r.width());
    ASSERT_FALSE(giris()->hatirla());
    tus(Qt::Key_Space);
    EXPECT_TRUE(giris()->hatirla());
    tus(Qt::Key_Space);
    EXPECT_FALSE(giris()->hatirla());

    // Return on it leaves it unticked and presses the face's default button, "Üye Girişi".
    tus(Qt::Key_Return);
    EXPECT_FALSE(giris()->hatirla());
    EXPECT_EQ(kabuk()->DosyadanOkuInt(QStringLiteral("Ayarlar"), QStringLiteral("benihatirla"), 0), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sunucuListesi() && liste()->SatirAdet() > 0; }, kCap));

    // The server list starts at its first row, not at the host's back button.
    ASSERT_TRUE(QTest::qWaitFor([&] { return odak() == liste()->Satir(0); }, kCap)) << ad(odak()).toStdString();
    EXPECT_NE(odak(), griZemin()->iGeri);
    EXPECT_TRUE(halkali(liste()->Satir(0)));
    EXPECT_TRUE(form->grab().toImage().save(testOutputPath("keyboard_focus_ring_server_list.png")));

    // Return on it: the registered login starts in its empty nick field.
    tus(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return kayitliGiris() != nullptr && kayitliGiris()->isVisible(); }, kCap));
    ASSERT_TRUE(QTest::qWaitFor([&] { return odak() == kayitliGiris()->ENick; }, kCap)) << ad(odak()).toStdString();
    EXPECT_TRUE(halkali(kayitliGiris()->ENick));

    // Return on a remember check of the login logs in with what was typed (its OK); Space
    // unticks it.
    QTest::keyClicks(kayitliGiris()->ENick, QStringLiteral("deneme"));
    kayitliGiris()->EParola->setText(QStringLiteral("deneme1"));
    kayitliGiris()->Cb1->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(odak(), kayitliGiris()->Cb1);
    tus(Qt::Key_Space);
    EXPECT_FALSE(kayitliGiris()->hatirla1);
    tus(Qt::Key_Space);
    EXPECT_TRUE(kayitliGiris()->hatirla1);
    tus(Qt::Key_Return);
    EXPECT_TRUE(kayitliGiris() == nullptr || kayitliGiris()->hatirla1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return odaListesi(); }, kCap));
}

// The registered login reached by keyboard from the start screen: Tab walks the form in the order
// it is read and filled in, then the host's back button and the saved-nicks picture above the
// form, and Shift+Tab walks the same way back.
TEST_F(KlavyeProgramTest, TheLoginFormsTabOrderFollowsTheForm)
{
    ASSERT_TRUE(QTest::qWaitFor([&] { return odak() == giris()->SutunButonu(1); }, kCap)) << ad(odak()).toStdString();
    tus(Qt::Key_Return); // "Online Oyna"
    ASSERT_TRUE(QTest::qWaitFor([&] { return odak() == giris()->iKutu(1); }, kCap)) << ad(odak()).toStdString();
    tus(Qt::Key_Return); // "Üye Girişi"
    ASSERT_TRUE(QTest::qWaitFor([&] { return sunucuListesi() && liste()->SatirAdet() > 0; }, kCap));
    ASSERT_TRUE(QTest::qWaitFor([&] { return odak() == liste()->Satir(0); }, kCap)) << ad(odak()).toStdString();
    tus(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return kayitliGiris() != nullptr && kayitliGiris()->isVisible(); }, kCap));
    TfrTabKayitliGiris *t = kayitliGiris();
    ASSERT_TRUE(QTest::qWaitFor([&] { return odak() == t->ENick; }, kCap)) << ad(odak()).toStdString();

    const QList<QWidget *> beklenen{t->ENick, t->EParola,         t->Cb1,           t->cb2,
                                    t->iTamam, t->LSifremiUnuttum, griZemin()->iGeri, t->iDigerNickler};
    const auto adlar = [](const QList<QWidget *> &l) {
        QStringList s;
        for (QWidget *w : l)
            s << ad(w);
        return s.join(QStringLiteral(", ")).toStdString();
    };
    QList<QWidget *> ileri{odak()};
    for (int i = 1; i < beklenen.size(); ++i) {
        tus(Qt::Key_Tab);
        ileri << odak();
    }
    EXPECT_EQ(ileri, beklenen) << adlar(ileri) << "\n expected " << adlar(beklenen);
    EXPECT_TRUE(halkali(odak()));
    QList<QWidget *> geri{odak()};
    for (int i = 1; i < beklenen.size(); ++i) {
        QTest::keyClick(odak() ? odak() : form.data(), Qt::Key_Backtab, Qt::ShiftModifier);
        geri.prepend(odak());
    }
    EXPECT_EQ(geri, beklenen) << adlar(geri);
    // Every control on the way is on show and named.
    for (QWidget *w : beklenen) {
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
        EXPECT_FALSE(ad(w).isEmpty()) << w->objectName().toStdString();
    }
}

} // namespace
