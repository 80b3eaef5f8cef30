// The keyboard goes back to what opened a thing, in the whole program against the local service,
// offscreen, with the keyboard alone: the messenger's privacy options from the own-nick "Menü"
// (closed with Escape and with their "Kapat") give the keyboard back to "Menü", not to the
// window's first control (the camera test's case is with the camera's tests); the online search's results closed with Escape give it back
// to "Online Olanlarda Ara", the messenger staying on its page.

#include "tests/support/CanliProgramTesti.h"
#include "tests/support/TestSabitleri.h"

#include "messenger/KelvozTazuOrtak.h"
#include "messenger/LyKisiEkle.h"
#include "messenger/MessengerMetinleri.h"
#include "messenger/MyPopUp.h"
#include "messenger/RecNickimBaslik.h"
#include "messenger/frArama.h"
#include "messenger/frAramaSonuclari.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/dialogs/DialogKlavyesi.h"
#include "ui/plus/DialogYonetici.h"
#include "ui/plus/Ekran.h"
#include "ui/plus/frYuzeyDialogPlus.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <string>

namespace {

class KlavyeGeriProgramTest : public CanliProgramTesti
{
protected:
    void servisSecenekleri(localsvc::ServiceOptions &o) override { messengerServisi(o); }

    void messengerAc()
    {
        servisBaslat();
        ASSERT_FALSE(HasFatalFailure());
        odadaMessengerAc(panel);
    }
    // The main window's keyboard (the messenger's windows may be the active ones meanwhile).
    QWidget *odak() const { return form ? form->focusWidget() : nullptr; }
    void tus(Qt::Key k) { QTest::keyClick(odak() ? odak() : form.data(), k); }
    static std::string kim(QWidget *w)
    {
        if (!w)
            return "(none)";
        QAccessibleInterface *i = QAccessible::queryAccessibleInterface(w);
        return (i ? i->text(QAccessible::Name) : QString()).toStdString() + " [" + w->metaObject()->className() + " "
               + w->objectName().toStdString() + "]";
    }
    TDialogYonetici *dialoglar() const { return panel->Ekran()->getDialogYonetici(); }
    // The Plus surface dialog with id, on show with the keyboard in it.
    TfrYuzeyDialogPlus *klavyeIcindeAcildi(const QString &id)
    {
        TfrYuzeyDialogPlus *d = nullptr;
        EXPECT_TRUE(QTest::qWaitFor([&] {
            d = qobject_cast<TfrYuzeyDialogPlus *>(dialoglar()->BuidliyiVer(id));
            return d && d->isVisible() && odak() && d->isAncestorOf(odak());
        }, kBekleme)) << id.toStdString() << ": " << kim(odak());
        return d;
    }
    // The own-nick "Menü" reached by the keyboard and opened with Space, Down to the row that says
    // yazi and Space on it.
    void kendiMenusundenSec(const QString &yazi)
    {
        QApplication::setActiveWindow(form.data());
        QWidget *menu = panel->NickimBaslik()->MenuIkonu();
        menu->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(odak(), menu) << kim(odak());
        tus(Qt::Key_Space);
        TMyPopUp *p = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            p = panel->NickimBaslik()->Popup();
            return p && p->isVisible() && odak() && p->isAncestorOf(odak());
        }, kCap)) << kim(odak());
        const int i = panel->KendiMenuSecenekleri().indexOf(yazi);
        ASSERT_GE(i, 0) << yazi.toStdString();
        QWidget *satir = p->Eleman(800 + i);
        ASSERT_TRUE(satir);
        for (int n = 0; n < 20 && odak() != satir; ++n)
            tus(Qt::Key_Down);
        ASSERT_EQ(odak(), satir) << kim(odak());
        tus(Qt::Key_Space);
    }
    // What closed the dialog with id is gone, and the keyboard is on geri (on show).
    void geriGeldi(const QString &id, QWidget *geri)
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !dialoglar()->BuidliyiVer(id); }, kCap)) << "it did not close";
        EXPECT_TRUE(QTest::qWaitFor([&] { return odak() == geri; }, kCap)) << kim(odak());
        EXPECT_TRUE(ui::gosterimdeOdaklanabilir(geri));
        // Nothing moves it later.
        QTest::qWait(100);
        EXPECT_EQ(odak(), geri) << kim(odak());
    }

    TKelvozTazuOrtak *panel = nullptr;
};

TEST_F(KlavyeGeriProgramTest, TheOwnNickMenusDialogsGiveTheKeyboardBackToMenu)
{
    ASSERT_NO_FATAL_FAILURE(messengerAc());
    QWidget *menu = panel->NickimBaslik()->MenuIkonu();
    const struct
    {
        const char *ne;
        int satir;
        QString id;
        bool kapatTusu; // closed by its "Kapat" with Space, else by Escape
    } durumlar[] = {
        {"privacy options, Escape", 50, QStringLiteral("frGYuzeyDialogPlus"), false},
        {"privacy options, Kapat", 50, QStringLiteral("frGYuzeyDialogPlus"), true},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ne);
        ASSERT_NO_FATAL_FAILURE(kendiMenusundenSec(Msn(d.satir)));
        TfrYuzeyDialogPlus *y = klavyeIcindeAcildi(d.id);
        ASSERT_TRUE(y);
        if (d.kapatTusu) {
            QWidget *kapat = ui::iptalTusu(y->getGorselNesne());
            ASSERT_TRUE(kapat);
            kapat->setFocus(Qt::TabFocusReason);
            tus(Qt::Key_Space);
        } else {
            tus(Qt::Key_Escape);
        }
        ASSERT_NO_FATAL_FAILURE(geriGeldi(d.id, menu));
    }
}

TEST_F(KlavyeGeriProgramTest, TheSearchResultsClosedWithEscapeGiveTheKeyboardBackToTheSearchKey)
{
    ASSERT_NO_FATAL_FAILURE(messengerAc());
    panel->KisiEkleTabi()->activate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->TabEkranIndis() == 2; }, kCap));
    TLyKisiEkle *sayfa = panel->KisiEkle();
    ASSERT_TRUE(sayfa);
    QApplication::setActiveWindow(form.data());
    QWidget *ara = sayfa->OnlineAraButonu();
    ara->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(odak(), ara) << kim(odak());
    tus(Qt::Key_Space);
    TfrYuzeyDialogPlus *y = klavyeIcindeAcildi(QStringLiteral("frOAraYuzeyDialogPlus"));
    ASSERT_TRUE(y);
    auto *arama = qobject_cast<TfrArama *>(y->getGorselNesne());
    ASSERT_TRUE(arama);
    arama->iBayanClick(); // women
    arama->BAra->setFocus(Qt::TabFocusReason);
    tus(Qt::Key_Space);
    ASSERT_TRUE(klavyeIcindeAcildi(QStringLiteral("frOASonucYuzeyDialogPlus")));
    tus(Qt::Key_Escape);
    ASSERT_NO_FATAL_FAILURE(geriGeldi(QStringLiteral("frOASonucYuzeyDialogPlus"), ara));
    EXPECT_EQ(panel->TabEkranIndis(), 2) << "the messenger left its page";
}

} // namespace
