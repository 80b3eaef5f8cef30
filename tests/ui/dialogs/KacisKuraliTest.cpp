// The Escape rule without a line of its own in each dialog: a screen hosted in a dialog, a Plus
// dialog and a panel made a panel of its host answer Escape with the key whose name says cancel or
// close ("İptal" before "Kapat", "Tamam" only as the only key), a screen that opted out does not,
// and the keyboard goes back to the row that opened a dialog when that row only passed it on by
// waiting, disabled, for what it asked for.

#include "ui/base/Clock.h"
#include "ui/base/DockLayout.h"
#include "ui/base/Erisilebilirlik.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/dialogs/DialogKlavyesi.h"
#include "ui/dialogs/DmMyDialog.h"
#include "ui/dialogs/MyDialogFrame.h"
#include "ui/dialogs/frMyFrameDialog.h"

#include "tests/support/DialogPenceresi.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <memory>
#include <vector>

namespace {

class KacisKuraliTest : public DialogPenceresiTest
{
protected:
    void bitir()
    {
        clock.advance(0);
        silinenleriSil();
    }
    static QWidget *odak() { return QApplication::focusWidget(); }
    static void tus(Qt::Key k) { QTest::keyClick(odak(), k); }

    // A key of the toolkit, as the program's screens make them, that runs bas when pressed.
    static TMyButtonRect *tusYap(QWidget *ust, const QString &yazi, QRect yer, std::function<void()> bas)
    {
        auto *b = new TMyButtonRect(yazi, QStringLiteral("B") + yazi, 0, TMyButtonRectTur::brtButton, ust,
                                    ui::Align::None, Qt::AlignCenter, 12, 0, 0xFFF8F8F8, 0xFF36B8E8, 0xFFFFC038,
                                    [bas = std::move(bas)](QObject *, int, const QString &) { bas(); }, false, true,
                                    QString());
        b->setGeometry(yer);
        return b;
    }
    // A screen with an edit and keys of these captions, each counting its presses; the keys named
    // in kapatan close the screen's dialog on layer 4 as a screen's key does.
    QWidget *ekran(const QStringList &tuslar, const QStringList &kapatan = {})
    {
        auto *w = new QWidget;
        w->resize(300, 60 + 40 * int(tuslar.size()));
        (new QLineEdit(w))->setGeometry(10, 10, 200, 30);
        int y = 50;
        for (const QString &t : tuslar) {
            tusYap(w, t, QRect(10, y, 100, 30), [this, t, kapatan] {
                basilan << t;
                if (kapatan.contains(t))
                    dm->frYokEtTimer(4);
            });
            y += 40;
        }
        return w;
    }

    QStringList basilan;
};

} // namespace

TEST(KacisKurali, NamesSayWhatAKeyDoes)
{
    const struct {
        const char *ad;
        ui::IptalTuru tur;
    } tablo[] = {
        {"İptal", ui::IptalTuru::Iptal},  {"Vazgeç", ui::IptalTuru::Iptal},  {"Hayır", ui::IptalTuru::Iptal},
        {"Cancel", ui::IptalTuru::Iptal}, {" İPTAL ", ui::IptalTuru::Iptal}, {"Kapat", ui::IptalTuru::Kapat},
        {"×", ui::IptalTuru::Kapat},      {"Close", ui::IptalTuru::Kapat},   {"Çıkış", ui::IptalTuru::Cikis},
        {"Tamam", ui::IptalTuru::Tamam},  {"OK", ui::IptalTuru::Tamam},      {"Gönder", ui::IptalTuru::Yok},
        {"Kapatma", ui::IptalTuru::Yok},  {"", ui::IptalTuru::Yok},          {"Masa Daveti", ui::IptalTuru::Yok},
    };
    for (const auto &t : tablo)
        EXPECT_EQ(ui::iptalTuru(QString::fromUtf8(t.ad)), t.tur) << t.ad;
}

// A screen hosted in a dialog names no key: Escape presses its cancel key, else its close key,
// else its "Tamam" where that is its only key; never "Tamam" beside another key, and never a key
// of a screen that opted out.
TEST_F(KacisKuraliTest, AHostedScreenAnswersEscapeWithTheKeyItsNameSays)
{
    struct Durum
    {
        const char *ne;
        QStringList tuslar;
        bool opt_out;
        QString basilmali; // empty: Escape presses nothing, the dialog stays
    };
    const std::vector<Durum> durumlar = {
        {"cancel before OK", {QStringLiteral("Tamam"), QStringLiteral("İptal")}, false, QStringLiteral("İptal")},
        {"cancel before close", {QStringLiteral("Kapat"), QStringLiteral("Vazgeç")}, false, QStringLiteral("Vazgeç")},
        {"close", {QStringLiteral("Gönder"), QStringLiteral("Kapat")}, false, QStringLiteral("Kapat")},
        {"OK as the only key", {QStringLiteral("Tamam")}, false, QStringLiteral("Tamam")},
        {"OK beside another key", {QStringLiteral("Sil"), QStringLiteral("Tamam")}, false, QString()},
        {"opted out", {QStringLiteral("Kapat")}, true, QString()},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ne);
        basilan.clear();
        QWidget *e = ekran(d.tuslar, d.tuslar);
        if (d.opt_out)
            ui::iptalTusuYok(e);
        QPointer<TfrMyFrameDialog> f = dm->MyFrameDialog(e, 0, 0.6, false, 4);
        ASSERT_TRUE(f);
        ASSERT_TRUE(odak() && e->isAncestorOf(odak()));
        tus(Qt::Key_Escape);
        bitir();
        if (d.basilmali.isEmpty()) {
            EXPECT_TRUE(basilan.isEmpty()) << basilan.join(QLatin1Char(',')).toStdString();
            EXPECT_TRUE(f && f->isVisible());
            dm->frYokEt(4);
            bitir();
        } else {
            EXPECT_EQ(basilan, QStringList{d.basilmali});
            EXPECT_TRUE(!f || f->isHidden());
        }
    }
}

// A panel of a host (iptalAlani) closes on Escape as its key does; its own panel inside keeps its
// own key, and the key of a panel lying under a dialog is never pressed from behind it.
TEST_F(KacisKuraliTest, APanelOfAHostClosesOnEscapeAsItsKeyDoes)
{
    auto *sayfa = new QWidget(window.get());
    sayfa->setGeometry(0, 0, 800, 480);
    TMyButtonRect *kapat = tusYap(sayfa, QStringLiteral("Kapat"), QRect(10, 10, 80, 30), [sayfa] { sayfa->hide(); });
    auto *yazi = new QLineEdit(sayfa);
    yazi->setGeometry(10, 50, 200, 30);
    auto *ic = new QWidget(sayfa);
    ic->setGeometry(300, 50, 300, 200);
    TMyButtonRect *icKapat = tusYap(ic, QStringLiteral("Kapat"), QRect(10, 10, 80, 30), [ic] { ic->hide(); });
    auto *icYazi = new QLineEdit(ic);
    icYazi->setGeometry(10, 50, 200, 30);
    ui::iptalTusuAta(ic, icKapat);
    ui::iptalAlani(sayfa);
    sayfa->show();
    EXPECT_EQ(ui::iptalTusu(sayfa), kapat); // the inner panel's key is its own

    icYazi->setFocus();
    tus(Qt::Key_Escape);
    EXPECT_TRUE(ic->isHidden());
    EXPECT_TRUE(sayfa->isVisible());

    yazi->setFocus();
    tus(Qt::Key_Escape);
    EXPECT_TRUE(sayfa->isHidden());
}

// A menu row that waits, disabled, for the list it asked for passes the keyboard on to the next
// row; when the list's dialog goes the keyboard is on that row again, not on the next one (where
// Space would open another list).
TEST_F(KacisKuraliTest, TheKeyboardGoesBackToTheRowThatOpenedTheDialog)
{
    auto *menu = new QWidget(window.get());
    menu->setGeometry(0, 0, 200, 300);
    TMyButtonRect *satir1 = nullptr;
    satir1 = tusYap(menu, QStringLiteral("En Yüksek Puanlar"), QRect(0, 0, 200, 40), [&satir1] { satir1->SetEnable(false); });
    TMyButtonRect *satir2 = tusYap(menu, QStringLiteral("En Çok Kazananlar"), QRect(0, 40, 200, 40), [] {});
    menu->show();
    satir1->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(odak(), satir1);
    tus(Qt::Key_Space);
    ASSERT_FALSE(satir1->isEnabled());
    ASSERT_EQ(odak(), satir2);

    // The list comes (the row is enabled again once it has come); Escape closes it.
    QPointer<TfrMyFrameDialog> f = dm->MyFrameDialog(ekran({QStringLiteral("Tamam")}, {QStringLiteral("Tamam")}), 0,
                                                     0.6, false, 4);
    satir1->SetEnable(true);
    ASSERT_TRUE(odak() && f->isAncestorOf(odak()));
    tus(Qt::Key_Escape);
    bitir();
    EXPECT_TRUE(!f || f->isHidden());
    EXPECT_EQ(odak(), satir1) << (odak() ? odak()->objectName().toStdString() : std::string("(none)"));

    // A row that is still disabled when the dialog goes leaves the keyboard where it went.
    satir1->setFocus(Qt::TabFocusReason);
    tus(Qt::Key_Space);
    ASSERT_EQ(odak(), satir2);
    f = dm->MyFrameDialog(ekran({QStringLiteral("Tamam")}, {QStringLiteral("Tamam")}), 0, 0.6, false, 4);
    tus(Qt::Key_Escape);
    bitir();
    EXPECT_EQ(odak(), satir2);

    // The user moved on before the dialog came: the keyboard goes back where the user put it.
    satir1->SetEnable(true);
    satir1->setFocus(Qt::TabFocusReason);
    tus(Qt::Key_Space);
    ASSERT_EQ(odak(), satir2);
    satir1->SetEnable(true);
    TMyButtonRect *satir3 = tusYap(menu, QStringLiteral("En Popülerler"), QRect(0, 80, 200, 40), [] {});
    satir3->show();
    satir3->setFocus(Qt::TabFocusReason);
    f = dm->MyFrameDialog(ekran({QStringLiteral("Tamam")}, {QStringLiteral("Tamam")}), 0, 0.6, false, 4);
    tus(Qt::Key_Escape);
    bitir();
    EXPECT_EQ(odak(), satir3);
}

// A popup or menu over a panel (the messenger's menus over the room's page) closes alone on
// Escape, whether the keyboard is in the menu or beside it in the panel: the panel's key is not
// pressed, the menu's own closer runs, the keyboard that was in the menu goes to what opened it;
// the next Escape is the panel's again. The same over a dialog's screen and over a window that
// closes with an action of its own; the innermost of two menus goes first.
TEST_F(KacisKuraliTest, AMenuOverAPanelClosesAloneOnEscape)
{
    enum class Alan { Panel, Dialog, Pencere };
    const struct {
        const char *ad;
        Alan alan;
        bool odakMenude;
    } tablo[] = {
        {"panel, keyboard in the menu", Alan::Panel, true},
        {"panel, keyboard beside the menu", Alan::Panel, false},
        {"dialog, keyboard in the menu", Alan::Dialog, true},
        {"dialog, keyboard beside the menu", Alan::Dialog, false},
        {"window, keyboard in the menu", Alan::Pencere, true},
        {"window, keyboard beside the menu", Alan::Pencere, false},
    };
    for (const auto &c : tablo) {
        SCOPED_TRACE(c.ad);
        basilan.clear();
        QApplication::setActiveWindow(window.get());
        std::unique_ptr<QWidget> ayri;
        QWidget *sayfa = nullptr;
        int pencereKapandi = 0;
        QWidget *ekranim = nullptr;
        switch (c.alan) {
        case Alan::Panel:
            sayfa = new QWidget(window.get());
            sayfa->setGeometry(0, 0, 800, 480);
            ui::iptalAlani(sayfa);
            break;
        case Alan::Dialog:
            ekranim = ekran({QStringLiteral("Kapat")}, {QStringLiteral("Kapat")});
            ekranim->resize(400, 300);
            sayfa = ekranim;
            break;
        case Alan::Pencere:
            ayri = std::make_unique<QWidget>();
            ayri->resize(400, 300);
            ui::iptalIslemiAta(ayri.get(), [&pencereKapandi] { ++pencereKapandi; });
            sayfa = ayri.get();
            break;
        }
        if (c.alan != Alan::Dialog)
            tusYap(sayfa, QStringLiteral("Kapat"), QRect(10, 10, 80, 30), [this] { basilan << QStringLiteral("Kapat"); });
        auto *yazi = new QLineEdit(sayfa);
        yazi->setGeometry(10, 200, 150, 30);
        TMyButtonRect *acan = tusYap(sayfa, QStringLiteral("Menü"), QRect(200, 10, 80, 30), [] {});
        auto *menu = new QWidget(sayfa);
        menu->setGeometry(200, 40, 150, 100);
        int kapandi = 0;
        ui::menuKatmani(menu, [&kapandi, menu] {
            ++kapandi;
            menu->hide();
        }, acan);
        TMyButtonRect *satir = tusYap(menu, QStringLiteral("Durum Değiştir"), QRect(5, 5, 140, 30), [] {});
        QPointer<TfrMyFrameDialog> f;
        if (c.alan == Alan::Dialog) {
            f = dm->MyFrameDialog(ekranim, 0, 0.6, false, 4);
            ASSERT_TRUE(f);
        }
        sayfa->show();
        if (ayri) {
            QApplication::setActiveWindow(ayri.get());
            ASSERT_TRUE(QTest::qWaitForWindowActive(ayri.get()));
        }
        QApplication::processEvents();
        ASSERT_TRUE(menu->isVisible());
        EXPECT_EQ(ui::acikMenuler(sayfa), QList<QWidget *>{menu});

        QWidget *hedef = c.odakMenude ? static_cast<QWidget *>(satir) : yazi;
        hedef->setFocus();
        ASSERT_EQ(odak(), hedef);
        QTest::keyClick(hedef, Qt::Key_Escape);
        bitir();
        EXPECT_EQ(kapandi, 1);
        EXPECT_TRUE(menu->isHidden());
        EXPECT_TRUE(sayfa->isVisible());
        EXPECT_TRUE(basilan.isEmpty()) << basilan.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(pencereKapandi, 0);
        EXPECT_EQ(QApplication::focusWidget(), c.odakMenude ? static_cast<QWidget *>(acan) : yazi);
        EXPECT_TRUE(ui::acikMenuler(sayfa).isEmpty());

        // With the menu gone Escape is the panel's, the dialog's or the window's again.
        yazi->setFocus();
        QTest::keyClick(yazi, Qt::Key_Escape);
        bitir();
        EXPECT_EQ(basilan.size() + pencereKapandi, 1);
        if (c.alan == Alan::Panel)
            delete sayfa;
    }

    // Two menus on show: the one shown last goes first, then the other.
    auto *sayfa = new QWidget(window.get());
    sayfa->setGeometry(0, 0, 800, 480);
    ui::iptalAlani(sayfa);
    auto *yazi = new QLineEdit(sayfa);
    auto *alt = new QWidget(sayfa);
    alt->setGeometry(10, 40, 100, 100);
    auto *ust = new QWidget(sayfa);
    ust->setGeometry(60, 60, 100, 100);
    ui::menuKatmani(alt);
    ui::menuKatmani(ust);
    sayfa->show();
    alt->show();
    ust->show();
    QApplication::setActiveWindow(window.get());
    yazi->setFocus();
    QTest::keyClick(yazi, Qt::Key_Escape);
    EXPECT_TRUE(ust->isHidden());
    EXPECT_TRUE(alt->isVisible());
    QTest::keyClick(yazi, Qt::Key_Escape);
    EXPECT_TRUE(alt->isHidden());
    EXPECT_TRUE(sayfa->isVisible());
}
