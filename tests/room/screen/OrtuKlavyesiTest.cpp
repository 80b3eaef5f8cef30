// Every cover shown over the room screen holds the keyboard as it holds the mouse. The room's menu
// is open with the keyboard on its private-messages switch; each kind of cover the program shows
// there comes up over it (the layered dialogs: a message box, the blocking, closing and waiting
// toasts, a toast parked for the next turn, a confirmation, an input box, a hosted frame; the Plus
// dialogs on the room's surface: a toast, a message, a confirmation, an input box, a hosted
// surface). Tab and Shift+Tab, pressed while the keyboard is still on the switch, once the event
// loop has turned, and after the keyboard is put on the switch beneath, go round inside the cover
// and never reach the menu beneath; the switch keeps its state. The covers are not named here: the check finds every widget of the two cover
// bases (TMyDialogFrame, TPlusDialog) on the window and tries each one that takes the press over
// the switch.

#include "tests/support/OdaOrtami.h"

#include "room/OdaAnaMenu.h"
#include "ui/base/Erisilebilirlik.h"
#include "ui/base/RectWidget.h"
#include "ui/controls/ImageButtons.h"
#include "ui/dialogs/DialogKlavyesi.h"
#include "ui/dialogs/MyDialogFrame.h"
#include "ui/plus/DialogYonetici.h"
#include "ui/plus/Ekran.h"
#include "ui/plus/frHintDialogPlus.h"
#include "ui/plus/frInputDialogPlus.h"
#include "ui/plus/frMsgDialogPlus.h"
#include "ui/plus/frShowMsgDialogPlus.h"
#include "ui/plus/frYuzeyDialogPlus.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

using namespace odaortami;

namespace {

struct OrtuTuru
{
    const char *ad;
    std::function<void(TDmMyDialog &dm, TEkran &ekran, QWidget *zemin)> goster;
};

std::string kim(const QWidget *w)
{
    return w ? (QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(':') + w->objectName()).toStdString()
             : std::string("(none)");
}

bool icinde(const QWidget *w, const QWidget *alan) { return w && alan && (w == alan || alan->isAncestorOf(w)); }

// The covers on the window: every widget of the two cover bases on show.
QList<QWidget *> ortuler(QWidget *pencere)
{
    QList<QWidget *> l;
    const auto hepsi = pencere->findChildren<QWidget *>();
    for (QWidget *w : hepsi)
        if ((qobject_cast<TMyDialogFrame *>(w) || qobject_cast<TPlusDialog *>(w)) && w->isVisible())
            l << w;
    return l;
}

// A hosted frame with a key of its own.
QWidget *cerceve(const QString &baslik)
{
    auto *f = new ui::RectWidget;
    f->setWindowTitle(baslik);
    f->resize(300, 160);
    auto *b = new QPushButton(QStringLiteral("Kapat"), f);
    b->setGeometry(100, 60, 100, 40);
    return f;
}

const std::vector<OrtuTuru> &turler()
{
    static const std::vector<OrtuTuru> t{
        {"message box", [](TDmMyDialog &dm, TEkran &, QWidget *) { dm.MyShowMessage(QStringLiteral("Bilgi"), 0, 1); }},
        {"blocking toast",
         [](TDmMyDialog &dm, TEkran &, QWidget *) {
             dm.MyShowHint(QStringLiteral("Özel mesajlar kapatıldı"), 4000, ztZeminTiklanamaz, 1);
         }},
        {"closing toast",
         [](TDmMyDialog &dm, TEkran &, QWidget *) {
             dm.MyShowHint(QStringLiteral("Bildirim"), 4000, ztZemineTiklanincaBeniYokEt, 1);
         }},
        {"waiting toast",
         [](TDmMyDialog &dm, TEkran &, QWidget *) { dm.MyShowHint(QStringLiteral("İşleminiz Yapılıyor..."), 1); }},
        {"parked toast",
         [](TDmMyDialog &dm, TEkran &, QWidget *) {
             dm.TimerMyShowHint(QStringLiteral("İşleminiz yapılıyor..."), 0, ztZeminTiklanamaz, 2);
             QCoreApplication::processEvents(); // its turn
         }},
        {"pass-through toast",
         [](TDmMyDialog &dm, TEkran &, QWidget *) {
             dm.MyShowHint(QString(), nullptr, nullptr, QStringLiteral("Arkası kullanılabilir"), 4000,
                           ztZeminTiklanabilir, 1);
         }},
        {"confirmation",
         [](TDmMyDialog &dm, TEkran &, QWidget *) {
             dm.MyMsgdialog(QStringLiteral("Emin misiniz?"), 0, QStringLiteral("c"), nullptr,
                            [](const QString &, TDialogResult_) {}, 1);
         }},
        {"input box",
         [](TDmMyDialog &dm, TEkran &, QWidget *) {
             dm.MyInputDialog(QStringLiteral("Nick"), 0, QStringLiteral("i"), 15, false, true, nullptr,
                              [](const QString &, TDialogResult_, const QString &) {}, 1);
         }},
        {"hosted frame",
         [](TDmMyDialog &dm, TEkran &, QWidget *) {
             dm.MyFrameDialog(cerceve(QStringLiteral("Çerçeve")), 0, 0.5, false, 1);
         }},
        {"Plus toast",
         [](TDmMyDialog &, TEkran &e, QWidget *z) {
             new TfrHintDialogPlus(z, QStringLiteral("h"), &e, QStringLiteral("İşleminiz Yapılıyor..."), 0,
                                   ztZeminTiklanamaz);
         }},
        {"Plus closing toast",
         [](TDmMyDialog &, TEkran &e, QWidget *z) {
             new TfrHintDialogPlus(z, QStringLiteral("h2"), &e, QStringLiteral("Bildirim"), 6000,
                                   ztZemineTiklanincaBeniYokEt);
         }},
        {"Plus message",
         [](TDmMyDialog &, TEkran &e, QWidget *z) {
             new TfrShowMsgDialogPlus(z, QStringLiteral("m"), &e, QStringLiteral("Gönderildi."), 0, nullptr);
         }},
        {"Plus confirmation",
         [](TDmMyDialog &, TEkran &e, QWidget *z) {
             new TfrMsgDialogPlus(z, QStringLiteral("o"), &e, QStringLiteral("Emin misiniz?"), 0, nullptr, 0, 50);
         }},
        {"Plus input box",
         [](TDmMyDialog &, TEkran &e, QWidget *z) {
             new TfrInputDialogPlus(z, QStringLiteral("i"), &e, QStringLiteral("Grup adı"), 0, nullptr, 20, false,
                                    true, 0, false, QString());
         }},
        {"Plus surface",
         [](TDmMyDialog &, TEkran &e, QWidget *z) {
             QWidget *f = cerceve(QStringLiteral("Yüzey"));
             f->move(200, 120);
             new TfrYuzeyDialogPlus(z, QStringLiteral("y"), &e, f, nullptr, ztZeminTiklanamaz);
         }},
    };
    return t;
}

} // namespace

TEST(OrtuKlavyesi, EveryCoverOverTheRoomKeepsTabInsideItWithTheKeyboardOnTheMenuBeneath)
{
    int denenen = 0;
    for (const OrtuTuru &tur : turler()) {
        SCOPED_TRACE(tur.ad);
        OdaOrtami o;
        TEkranOrtam eo;
        eo.uygulamaKlavyesi = false;
        auto ekran = std::make_unique<TEkran>(nullptr, o.oda, ptExeTest, wtXHDPI, 800, 480, nullptr, nullptr, nullptr,
                                              nullptr, false, false, QStringLiteral("OdaOrtusu"), nullptr, 1, nullptr,
                                              nullptr, eo);
        QApplication::setActiveWindow(&o.pencere);
        ASSERT_TRUE(ui::erisimleBas(o.oda->ResimDugmesi(QStringLiteral("iRMenu"))));
        QCoreApplication::processEvents();
        TIsikliResim *anahtar = o.oda->RecAnaMenu->OzelMesajEngel();
        ASSERT_TRUE(anahtar && anahtar->isVisible());
        QWidget *menu = o.oda->RecAnaMenu;
        anahtar->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), anahtar);
        const bool durum = anahtar->Checked;

        tur.goster(*o.dialog, *ekran, o.oda);

        // The cover that takes the press over the switch, found among the covers on the window.
        const QPoint uzerinde = anahtar->mapTo(&o.pencere, anahtar->rect().center());
        const QWidget *basilan = o.pencere.childAt(uzerinde);
        QWidget *ortu = nullptr;
        for (QWidget *c : ortuler(&o.pencere))
            if (icinde(basilan, c))
                ortu = c;
        if (!ortu) {
            // A cover that leaves the press to the menu leaves it the keyboard too.
            EXPECT_TRUE(icinde(basilan, menu)) << kim(basilan);
            ekran->getDialogYonetici()->TumunuYokEt();
            continue;
        }
        ++denenen;
        const int tuslar = 2 * (int(ui::dialogTabKontrolleri(ortu).size()) + 1);
        // Pressed at once, while the keyboard may still be on the switch; after a turn; and with
        // the keyboard put on the switch beneath (as a click or a screen reader would put it).
        for (int adim = 0; adim < 3; ++adim) {
            SCOPED_TRACE(adim == 0 ? "at once" : adim == 1 ? "after a turn" : "keyboard put beneath");
            if (adim == 1) {
                QCoreApplication::processEvents();
                EXPECT_TRUE(icinde(QApplication::focusWidget(), ortu)) << "the cover did not take the keyboard: "
                                                                       << kim(QApplication::focusWidget());
            }
            if (adim == 2)
                anahtar->setFocus(Qt::MouseFocusReason);
            for (const Qt::KeyboardModifiers m : {Qt::KeyboardModifiers(Qt::NoModifier),
                                                   Qt::KeyboardModifiers(Qt::ShiftModifier)})
                for (int i = 0; i < tuslar; ++i) {
                    QWidget *odak = QApplication::focusWidget();
                    QTest::keyClick(odak ? odak : &o.pencere, Qt::Key_Tab, m);
                    odak = QApplication::focusWidget();
                    ASSERT_TRUE(icinde(odak, ortu))
                            << (m == Qt::ShiftModifier ? "Shift+Tab " : "Tab ") << i + 1 << " went to " << kim(odak)
                            << (icinde(odak, menu) ? " in the menu beneath" : "");
                }
        }
        EXPECT_EQ(anahtar->Checked, durum);
        ekran->getDialogYonetici()->TumunuYokEt();
        o.dialog->frYokEtHepsi();
    }
    // Every kind but the pass-through toast holds the press over the switch.
    EXPECT_EQ(denenen, int(turler().size()) - 1);
}
