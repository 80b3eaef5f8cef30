// The offline program with the keyboard only, as a user without a mouse meets it: the table that
// "Oyunu Başlat" brings has the keyboard on a control on show; Tab and Shift+Tab go round the two
// keys of the leave question and never leave it; Escape does what the cancel or close key of each
// dialog does (the exit menu goes back to the game, the game options and the score table close,
// the start screen's online menu goes back), and the Escape that closed a dialog does not open the
// next one when it is released.

#include "tests/support/ErisimAraclari.h"
#include "tests/support/ProgramOrtami.h"

#include "tests/support/KabukDublorleri.h"
#include "tests/support/SekmeSirasi.h"

#include "common/UiTexts.h"
#include "okey/table/frOffline.h"
#include "shell/OfflineMasaCercevesi.h"
#include "shell/frGirisEkrani.h"
#include "shell/frmOyun.h"
#include "tables/OfflineOyunMasasiYuzey.h"
#include "tables/OyunAltYapi.h"
#include "tables/frOfflineOyunMenu.h"
#include "tables/frOyunOzellikleriVeMasaAcma.h"
#include "ui/base/Erisilebilirlik.h"
#include "ui/base/ImageWidget.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/dialogs/DialogKlavyesi.h"
#include "ui/dialogs/DmMyDialog.h"
#include "ui/dialogs/frMyFrameDialog.h"
#include "ui/dialogs/frMyMsgDialog.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

namespace {

class KlavyeTuzaklariTest : public ProgramOrtamiTest
{
protected:
    void SetUp() override
    {
        ProgramOrtamiTest::SetUp();
        TfrmOyunAyarlari a;
        a.servisler.oturum = [](TfrOyunAltYapi &) { return std::make_unique<TBosOturum>(); };
        a.servisler.navigasyon = [](TfrOyunAltYapi &) { return std::make_unique<TBosNavigasyon>(); };
        a.secenekler.parolaKasasi =
            std::make_shared<TDosyaAnahtarliParolaKasasi>(dir.filePath(QStringLiteral("k.key")));
        a.cerceveler.offline = &TOfflineMasaCercevesi::Olustur;
        a.uygulamayiSonlandir = [] {};
        form = new TfrmOyun(std::move(a));
        form->show();
        QApplication::setActiveWindow(form.data());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.data()));
    }
    void TearDown() override
    {
        if (form && form->frOffline()) {
            form->frOyunAltYapi()->OfflineOyunFrameUcurBaslat();
            EXPECT_TRUE(QTest::qWaitFor([&] { return form->frOffline() == nullptr; }, 3000));
        }
        delete form.data();
        ProgramOrtamiTest::TearDown();
    }
    TDmMyDialog *dm() const { return form->frOyunAltYapi()->MyDialog(); }
    static QWidget *odak() { return QApplication::focusWidget(); }
    static std::string ad(QWidget *w)
    {
        return w ? (w->objectName() + QLatin1Char('=')
                    + QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name))
                           .toStdString()
                 : std::string("(none)");
    }
    // A key where the keyboard is, as a person's key goes (press and release).
    void tus(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::keyClick(odak() ? odak() : form.data(), k, m);
    }
    // The menu of the offline table on its layer, while it is on show.
    TfrOfflineOyunMenu *menu() const
    {
        auto *f = dynamic_cast<TfrMyFrameDialog *>(dm()->GetFrame(TfrOfflineOyunMenu::kKatman, false));
        auto *m = f && f->isVisible() ? qobject_cast<TfrOfflineOyunMenu *>(f->frame()) : nullptr;
        return m;
    }
    // "Tek Kişi Oyna", then "Oyunu Başlat" from the table's start menu, with the keyboard.
    TfrOffline *oyunuBaslat()
    {
        TfrGirisEkrani *g = form->frOyunAltYapi()->frGirisEkrani();
        if (!g || !g->SutunButonu(0))
            return nullptr;
        g->SutunButonu(0)->setFocus(Qt::TabFocusReason);
        tus(Qt::Key_Return);
        auto *masa = dynamic_cast<TfrOffline *>(form->frOffline());
        if (!masa || !QTest::qWaitFor([&] { return menu() != nullptr; }, 5000))
            return nullptr;
        QWidget *baslat = menu()->buton(TfrOfflineOyunMenu::Baslat);
        if (!baslat || !QTest::qWaitFor([&] { return odak() && menu()->isAncestorOf(odak()); }, 5000))
            return nullptr;
        baslat->setFocus(Qt::TabFocusReason);
        tus(Qt::Key_Return);
        return QTest::qWaitFor([&] { return masa->oyun().oyunBasladi() && !menu(); }, 5000) ? masa : nullptr;
    }
    // The exit menu of a running game, from its red cross.
    TfrOfflineOyunMenu *cikisMenusu()
    {
        QWidget *carpi = form->findChild<QWidget *>(QStringLiteral("lyCikis"));
        if (!carpi || !ui::erisimleBas(carpi))
            return nullptr;
        return QTest::qWaitFor([&] { return menu() && menu()->turNo() == 2; }, 5000) ? menu() : nullptr;
    }
    // The dialog module's deferred closes and results run.
    static void dialogBitir() { QTest::qWait(3 * TDmMyDialog::kProcGorevMs); }

    QPointer<TfrmOyun> form;
};

// After "Oyunu Başlat" the keyboard rests on a named control of the table, on show; on the leave
// question it starts on "İptal", Tab reaches "Tamam" and comes round to "İptal", Shift+Tab goes
// back, and it never leaves the question; Escape answers it as "İptal" does.
TEST_F(KlavyeTuzaklariTest, TabGoesRoundTheLeaveQuestionAndTheTableStartsWithTheKeyboardOnShow)
{
    TfrOffline *masa = oyunuBaslat();
    ASSERT_TRUE(masa);
    ASSERT_TRUE(QTest::qWaitFor([&] { return odak() != nullptr; }, 3000)) << "nothing has the keyboard";
    EXPECT_TRUE(ui::gosterimdeOdaklanabilir(odak())) << ad(odak());
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(odak())->text(QAccessible::Name).isEmpty()) << ad(odak());
    EXPECT_TRUE(masa->isAncestorOf(odak())) << ad(odak());

    TfrOfflineOyunMenu *m = cikisMenusu();
    ASSERT_TRUE(m);
    ASSERT_TRUE(ui::erisimleBas(m->buton(TfrOfflineOyunMenu::Cikis)));
    TfrMyMsgDialog *soru = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                soru = dynamic_cast<TfrMyMsgDialog *>(dm()->GetFrame(TfrOfflineOyunMenu::kOnayKatmani, false));
                return soru && soru->isVisible();
            },
            3000));
    ASSERT_EQ(odak(), soru->BIptal) << ad(odak());
    const QList<QWidget *> beklenen{soru->BTamam, soru->BIptal, soru->BTamam};
    QList<QWidget *> gezilen;
    QStringList disarida;
    // The focus never rests, not even for a moment, on a control behind the question.
    QObject::connect(qApp, &QApplication::focusChanged, soru, [&](QWidget *, QWidget *simdi) {
        if (simdi && !soru->isAncestorOf(simdi))
            disarida << simdi->objectName();
    });
    tus(Qt::Key_Tab);
    gezilen << odak();
    tus(Qt::Key_Tab);
    gezilen << odak();
    tus(Qt::Key_Backtab, Qt::ShiftModifier);
    gezilen << odak();
    EXPECT_EQ(gezilen, beklenen) << ad(gezilen.value(0)) << ", " << ad(gezilen.value(1)) << ", "
                                 << ad(gezilen.value(2));
    EXPECT_TRUE(disarida.isEmpty()) << disarida.join(QStringLiteral(", ")).toStdString();

    // Escape: "İptal", the game goes on.
    tus(Qt::Key_Escape);
    dialogBitir();
    EXPECT_EQ(dm()->GetFrame(TfrOfflineOyunMenu::kOnayKatmani, false), nullptr);
    EXPECT_TRUE(form->frOffline());
    EXPECT_TRUE(masa->oyun().oyunBasladi());
}

// Escape does what each offline dialog's cancel or close key does, and its release opens
// nothing: the exit menu goes back to the game (and stays closed), the game options opened from
// it close and leave the menu, the score table closes, and the start screen's online menu goes
// back to the start screen with the keyboard on its first row.
TEST_F(KlavyeTuzaklariTest, EscapeDoesWhatTheCancelOrCloseKeyDoes)
{
    // The start screen's online menu: Escape is its "Geri".
    TfrGirisEkrani *g = form->frOyunAltYapi()->frGirisEkrani();
    ASSERT_TRUE(g);
    g->SetOnlineMod(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return odak() == g->iKutu(1); }, 3000)) << ad(odak());
    tus(Qt::Key_Escape);
    EXPECT_FALSE(g->onlineMod());
    ASSERT_TRUE(QTest::qWaitFor([&] { return odak() && g->LyOffline()->isAncestorOf(odak()); }, 3000)) << ad(odak());

    TfrOffline *masa = oyunuBaslat();
    ASSERT_TRUE(masa);

    struct Durum
    {
        const char *ne;
        std::function<QWidget *()> ac; // opens the dialog; the frame it hosts
        std::function<bool()> sonra;   // what its cancel or close key leaves behind
    };
    const Durum durumlar[] = {
        {"the exit menu", [&]() -> QWidget * { return cikisMenusu(); },
         [&] { return menu() == nullptr && masa->oyun().oyunBasladi(); }},
        {"the game options",
         [&]() -> QWidget * {
             TfrOfflineOyunMenu *m = cikisMenusu();
             if (!m || !ui::erisimleBas(m->buton(TfrOfflineOyunMenu::Ayarlar)))
                 return nullptr;
             TfrOyunOzellikleriVeMasaAcma *o = nullptr;
             if (!QTest::qWaitFor([&] { return (o = form->findChild<TfrOyunOzellikleriVeMasaAcma *>()) && o->isVisible(); },
                                  3000))
                 return nullptr;
             return o;
         },
         [&] { return form->findChild<TfrOyunOzellikleriVeMasaAcma *>() == nullptr && menu() != nullptr; }},
        {"the score table",
         [&]() -> QWidget * {
             if (menu()) {
                 QTest::keyClick(odak(), Qt::Key_Escape);
                 dialogBitir();
             }
             masa->ScoreImageClick();
             TMyDialogFrame *f = dm()->GetEnUstFrame();
             return f && f->isVisible() ? f : nullptr;
         },
         [&] { return dm()->GetEnUstFrame() == nullptr; }},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ne);
        QPointer<QWidget> w = d.ac();
        ASSERT_TRUE(w);
        // The keyboard is in the dialog that opened.
        ASSERT_TRUE(QTest::qWaitFor([&] { return odak() && w && (odak() == w || w->isAncestorOf(odak())
                                                                 || odak()->isAncestorOf(w)); },
                                    3000))
                << ad(odak());
        tus(Qt::Key_Escape);
        dialogBitir();
        EXPECT_TRUE(QTest::qWaitFor(d.sonra, 3000));
        // Nothing came back with the key's release.
        dialogBitir();
        EXPECT_TRUE(d.sonra());
        EXPECT_TRUE(form->frOffline());
    }
}

} // namespace

namespace {

// The offline game menu gives the keyboard back to what opened it: Escape in it (its way back to
// the start screen) leaves the keyboard on "Tek Kişi Oyna", not on the row after it, however late
// the start screen comes back.
TEST_F(KlavyeTuzaklariTest, TheOfflineMenuGivesTheKeyboardBackToTekKisiOyna)
{
    TfrGirisEkrani *g = form->frOyunAltYapi()->frGirisEkrani();
    ASSERT_TRUE(g && g->SutunButonu(0));
    QWidget *tek = g->SutunButonu(0);
    tek->setFocus(Qt::TabFocusReason);
    tus(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu() != nullptr && odak() && menu()->isAncestorOf(odak()); }, 5000))
            << ad(odak());
    tus(Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->frOffline() == nullptr && tek->isVisible(); }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return odak() == tek; }, 3000)) << ad(odak());
    dialogBitir();
    EXPECT_EQ(odak(), tek) << ad(odak());
}

} // namespace


namespace {

// The table that "Oyunu Başlat" brings in place of the start screen has the keyboard on its first
// control on screen, the top-left one (the exit menu's red cross), not on a key further on; Tab
// goes on along its top row from left to right, and on over the table in the order it is seen.
TEST_F(KlavyeTuzaklariTest, AfterOyunuBaslatTheKeyboardStartsOnTheTablesFirstControl)
{
    TfrOffline *masa = oyunuBaslat();
    ASSERT_TRUE(masa);
    dialogBitir();
    const QList<QWidget *> duraklar = erisim_yuruyusu::sekmeDuraklari(masa);
    ASSERT_GE(duraklar.size(), 3);
    // Where each stop is seen; one stop comes before another when it is left of it in their row,
    // or above it.
    const auto alan = [](QWidget *w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); };
    const auto ayniSatir = [](const QRect &a, const QRect &b) {
        return (std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) + 1) * 2
            >= std::min(a.height(), b.height());
    };
    const auto once = [&](QWidget *a, QWidget *b) {
        const QRect ra = alan(a), rb = alan(b);
        return ayniSatir(ra, rb) ? ra.left() < rb.left() : ra.top() < rb.top();
    };
    // The first on screen: the exit menu's red cross in the top-left corner.
    QWidget *ilk = duraklar.first();
    for (QWidget *w : duraklar)
        if (once(w, ilk))
            ilk = w;
    ASSERT_EQ(ilk, form->findChild<QWidget *>(QStringLiteral("lyCikis"))) << ad(ilk);
    EXPECT_EQ(alan(ilk).topLeft(), masa->mapToGlobal(QPoint(0, 0))) << ad(ilk);

    ASSERT_TRUE(QTest::qWaitFor([&] { return odak() == ilk; }, 3000)) << ad(odak());
    EXPECT_EQ(duraklar.first(), ilk) << ad(duraklar.first());
    // Tab along the top row, from left to right.
    QList<QWidget *> ustSira;
    for (QWidget *w : duraklar)
        if (ayniSatir(alan(w), alan(ilk)))
            ustSira << w;
    std::sort(ustSira.begin(), ustSira.end(), [&](QWidget *a, QWidget *b) { return alan(a).left() < alan(b).left(); });
    ASSERT_GE(ustSira.size(), 2); // the red cross, the top badge, the score table
    for (int k = 1; k < ustSira.size(); ++k) {
        tus(Qt::Key_Tab);
        EXPECT_EQ(odak(), ustSira[k]) << k << ": " << ad(odak()) << " for " << ad(ustSira[k]);
    }
    // Every step of Tab over the table goes the way it is seen.
    EXPECT_EQ(erisim_yuruyusu::sekmeSirasiKusurlari(masa).join(QLatin1Char('\n')).toStdString(), "");
    // The keyboard stays where it was put.
    dialogBitir();
    EXPECT_EQ(odak(), ustSira.last()) << ad(odak());
}

} // namespace
