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
