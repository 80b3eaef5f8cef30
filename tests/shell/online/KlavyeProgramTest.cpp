// The whole program by keyboard, offscreen against the local service: each screen on show
// starts at its first control (never a hidden one, never the host's back button), the focused
// control wears a ring that shows on light and dark pictures, and on a check box Space ticks it
// while Return presses the screen's default button, so "Beni Hatırla" is never switched on
// behind the user's back. A new account is signed up with the keyboard only (every part of the
// form in Tab order, the city list opened and chosen from the keyboard, letters refused in the
// age), and Return in the room's "En Son Nezaman Girdi" question sends it.

#include "tests/support/CanliProgramTesti.h"
#include "tests/support/TestOutput.h"
#include "tests/support/TestSabitleri.h"

#include "shell/frGirisEkrani.h"
#include "shell/frGriZemin.h"
#include "shell/frTabKayitliGiris.h"
#include "shell/frTabUyeOlGuncelle.h"
#include "ui/base/ImageWidget.h"
#include "ui/controls/ImageButtons.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/controls/MyEdit.h"
#include "ui/dialogs/frMyInputDialog.h"

#include "common/UiTexts.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QTimer>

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
        ASSERT_NO_FATAL_FAILURE(ac());
        QApplication::setActiveWindow(form.data());
    }
    // DENEME is a paid member: the room menu's members-only rows answer him.
    void servisSecenekleri(localsvc::ServiceOptions &o) override { ucretliUye(o); }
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
    // The sign-up form while it is hosted.
    TfrTabUyeOlGuncelle *uyeOl() const { return griZemin() ? griZemin()->UyeOlGuncelle() : nullptr; }
    // Whether a dialog on show says this (its message, as assistive technology reads it).
    bool dialogDiyor(const QString &metin) const
    {
        for (TMyDialogFrame *f : form->findChildren<TMyDialogFrame *>())
            if (f->isVisible() && QAccessible::queryAccessibleInterface(f)->text(QAccessible::Description).contains(metin))
                return true;
        return false;
    }
    static std::string adlar(const QList<QWidget *> &l)
    {
        QStringList s;
        for (QWidget *w : l)
            s << (w ? w->objectName() + QLatin1Char('=') + ad(w) : QStringLiteral("(none)"));
        return s.join(QStringLiteral(", ")).toStdString();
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

// A new account with the keyboard only, from the start screen: "Yeni Hesap" is reached with
// Tab; on the form Tab walks every part a user fills, from the top down (name, surname, nick,
// "Bay", "Bayan", age, city, the two e-mail fields, the agreement's link and its tick), then
// back and "Kaydet" as the bottom row shows them, each named and ringed; letters typed into the age are refused with the age
// hint; Space on the city opens the list, the arrows and Return choose; Space chooses "Bayan"
// and ticks the agreement; Return on the tick saves, and the service takes the account.
TEST_F(KlavyeProgramTest, ANewAccountIsSignedUpWithTheKeyboardOnly)
{
    ASSERT_TRUE(QTest::qWaitFor([&] { return odak() == giris()->SutunButonu(1); }, kCap)) << ad(odak()).toStdString();
    tus(Qt::Key_Return); // "Online Oyna"
    ASSERT_TRUE(QTest::qWaitFor([&] { return odak() == giris()->iKutu(1); }, kCap)) << ad(odak()).toStdString();
    for (int i = 0; i < 10 && odak() != giris()->iKutu(2); ++i)
        tus(Qt::Key_Tab);
    ASSERT_EQ(odak(), giris()->iKutu(2)) << ad(odak()).toStdString();
    tus(Qt::Key_Return); // "Yeni Hesap"
    ASSERT_TRUE(QTest::qWaitFor([&] { return uyeOl() && uyeOl()->isVisible(); }, kCap));
    TfrTabUyeOlGuncelle *t = uyeOl();
    ASSERT_TRUE(QTest::qWaitFor([&] { return odak() == t->EAd; }, kCap)) << ad(odak()).toStdString();

    const QList<QWidget *> beklenen{t->EAd,          t->Esoyad,        t->ENick,     t->Lycinsiyetsol,
                                    t->lycinsiyetsag, t->EYas,          t->ESehirler, t->EEMail,
                                    t->EEMailTekrar,  t->LsozlesmeLink, t->isozlesme, t->iGeri,
                                    t->iKaydet};
    QList<QWidget *> ileri{odak()};
    for (int i = 1; i < beklenen.size(); ++i) {
        tus(Qt::Key_Tab);
        ileri << odak();
        EXPECT_TRUE(halkali(odak())) << ad(odak()).toStdString();
    }
    EXPECT_EQ(ileri, beklenen) << adlar(ileri) << "\n expected " << adlar(beklenen);
    for (QWidget *w : beklenen) {
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
        EXPECT_FALSE(ad(w).isEmpty()) << w->objectName().toStdString();
    }
    QList<QWidget *> geri{odak()};
    for (int i = 1; i < beklenen.size(); ++i) {
        QTest::keyClick(odak() ? odak() : form.data(), Qt::Key_Backtab, Qt::ShiftModifier);
        geri.prepend(odak());
    }
    EXPECT_EQ(geri, beklenen) << adlar(geri);
    ASSERT_EQ(odak(), t->EAd);

    // Name, surname, nick.
    QTest::keyClicks(odak(), QStringLiteral("Ali"));
    tus(Qt::Key_Tab);
    QTest::keyClicks(odak(), QStringLiteral("Veli"));
    tus(Qt::Key_Tab);
    QTest::keyClicks(odak(), QStringLiteral("klavyeci"));
    // "Bay" is chosen at the start; Space on "Bayan" chooses her, as a screen reader hears.
    tus(Qt::Key_Tab);
    ASSERT_EQ(odak(), t->Lycinsiyetsol);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(odak())->role(), QAccessible::RadioButton);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(t->Lycinsiyetsol)->state().checked);
    tus(Qt::Key_Tab);
    ASSERT_EQ(odak(), t->lycinsiyetsag);
    EXPECT_EQ(ad(odak()), QStringLiteral("Bayan"));
    tus(Qt::Key_Space);
    EXPECT_EQ(t->cinsiyet, 1);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(t->lycinsiyetsag)->state().checked);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(t->Lycinsiyetsol)->state().checked);

    // The age: letters never stay, the age hint says why for its 3 s (on the precise timer) and
    // the typing goes on. The hint lies under the field and takes no press: a click on the field
    // reaches the field.
    tus(Qt::Key_Tab);
    ASSERT_EQ(odak(), t->EYas);
    QTest::keyClicks(odak(), QStringLiteral("VE"));
    EXPECT_EQ(t->EYas->text(), QString());
    ASSERT_TRUE(QTest::qWaitFor([&] { return t->EYas->karakterIpucu() && t->EYas->karakterIpucu()->isVisible(); }, kCap))
            << "no age hint";
    EXPECT_EQ(t->EYas->karakterIpucu()->text(), GetUiText(48));
    auto *yasSaati = t->EYas->karakterIpucu()->findChild<QTimer *>(QStringLiteral("KarakterIpucuSaati"));
    ASSERT_TRUE(yasSaati);
    EXPECT_EQ(yasSaati->interval(), 3000);
    EXPECT_EQ(yasSaati->timerType(), Qt::PreciseTimer);
    EXPECT_FALSE(dialogDiyor(GetUiText(48)));
    {
        // Nothing that takes a press lies over the field: no dialog, and the hint lies under it.
        const QPoint orta = t->EYas->mapTo(form.data(), t->EYas->rect().center());
        for (TMyDialogFrame *f : form->findChildren<TMyDialogFrame *>())
            EXPECT_FALSE(f->isVisible() && QRect(f->mapTo(form.data(), QPoint()), f->size()).contains(orta))
                    << "a dialog lies over the age field";
        QLabel *ipucu = t->EYas->karakterIpucu();
        EXPECT_TRUE(ipucu->testAttribute(Qt::WA_TransparentForMouseEvents));
        EXPECT_FALSE(QRect(ipucu->mapTo(form.data(), QPoint()), ipucu->size()).contains(orta));
    }
    EXPECT_EQ(odak(), t->EYas);
    QTest::keyClicks(odak(), QStringLiteral("2x7"));
    EXPECT_EQ(t->EYas->text(), QStringLiteral("27"));
    EXPECT_EQ(odak(), t->EYas);

    // The city: a list read as such; Space opens it, Down and Return choose, the keyboard comes
    // back to the field.
    tus(Qt::Key_Tab);
    ASSERT_EQ(odak(), t->ESehirler);
    QAccessibleInterface *sehir = QAccessible::queryAccessibleInterface(t->ESehirler);
    EXPECT_EQ(sehir->role(), QAccessible::ComboBox);
    EXPECT_EQ(sehir->text(QAccessible::Name), GetUiText(17));
    EXPECT_TRUE(halkali(odak()));
    EXPECT_TRUE(form->grab().toImage().save(testOutputPath("keyboard_signup_city.png")));
    tus(Qt::Key_Space);
    QAbstractItemView *liste = t->CbSehirgizli->view();
    ASSERT_TRUE(QTest::qWaitFor([&] { return liste->isVisible(); }, kCap));
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(liste, Qt::Key_Down);
    QTest::keyClick(liste, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !liste->isVisible() && !t->CbSehirgizli->isVisible(); }, kCap));
    EXPECT_FALSE(t->ESehirler->text().isEmpty());
    EXPECT_EQ(t->ESehirler->text(), t->CbSehirgizli->currentText());
    EXPECT_EQ(sehir->text(QAccessible::Value), t->ESehirler->text());
    ASSERT_TRUE(QTest::qWaitFor([&] { return odak() == t->ESehirler; }, kCap)) << ad(odak()).toStdString();
    // Escape closes an opened list without a choice and hides it again.
    const QString secilen = t->ESehirler->text();
    tus(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return liste->isVisible(); }, kCap));
    QTest::keyClick(liste, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !liste->isVisible() && !t->CbSehirgizli->isVisible(); }, kCap));
    EXPECT_EQ(t->ESehirler->text(), secilen);
    ASSERT_TRUE(QTest::qWaitFor([&] { return odak() == t->ESehirler; }, kCap)) << ad(odak()).toStdString();

    // The two e-mail fields.
    tus(Qt::Key_Tab);
    ASSERT_EQ(odak(), t->EEMail);
    QTest::keyClicks(odak(), QStringLiteral("klavye.ci@ornek.com"));
    tus(Qt::Key_Tab);
    QTest::keyClicks(odak(), QStringLiteral("klavye.ci@ornek.com"));
    // Past the agreement's link to its tick: Space ticks it, Return saves.
    tus(Qt::Key_Tab);
    ASSERT_EQ(odak(), t->LsozlesmeLink);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(odak())->role(), QAccessible::Link);
    tus(Qt::Key_Tab);
    ASSERT_EQ(odak(), t->isozlesme);
    QAccessibleInterface *tik = QAccessible::queryAccessibleInterface(t->isozlesme);
    EXPECT_EQ(tik->role(), QAccessible::CheckBox);
    EXPECT_EQ(tik->text(QAccessible::Name), GetUiText(26));
    EXPECT_FALSE(tik->state().checked);
    tus(Qt::Key_Space);
    EXPECT_TRUE(t->sozlesmekabul);
    EXPECT_TRUE(tik->state().checked);
    EXPECT_TRUE(form->grab().toImage().save(testOutputPath("keyboard_signup_filled.png")));
    tus(Qt::Key_Return);
    EXPECT_TRUE(t->sozlesmekabul);
    ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return dialogDiyor(QStringLiteral("Şifreniz Email adresinize gönderildi"));
            },
            kCap));
    ASSERT_TRUE(uyeOl());
    EXPECT_EQ(uyeOl()->uyeOlunanNick(), QStringLiteral("KLAVYECI"));
    // The service holds the mail with the new account's password.
    bool posta = false;
    servis->call([&](localsvc::LocalService &s) {
        posta = s.mailbox().lastTo(QStringLiteral("KLAVYE.CI@ORNEK.COM")).has_value();
    });
    EXPECT_TRUE(posta);
}

// The room's "En Son Nezaman Girdi" question answered with the keyboard: the nick typed and
// Return sends it, as "Tamam" does; the answer comes as a notice.
TEST_F(KlavyeProgramTest, ReturnInTheLastSeenQuestionPressesItsOk)
{
    odayaGir();
    ASSERT_FALSE(HasFatalFailure());
    TMyButtonRect *satir = oda()->TagDugmesi(-16);
    ASSERT_TRUE(satir);
    EXPECT_EQ(ad(satir), GetUiText(125));
    satir->activate();
    TfrMyInputDialog *soru = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                soru = dynamic_cast<TfrMyInputDialog *>(dialog()->GetFrame(1, false));
                return soru && odak() == soru->EMesaj;
            },
            kCap));
    QTest::keyClicks(odak(), QStringLiteral("ayse"));
    tus(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialogDiyor(GetUiText(183)); }, kCap)) << "no last-seen answer";
    EXPECT_EQ(dynamic_cast<TfrMyInputDialog *>(dialog()->GetFrame(1, false)), nullptr);
}

} // namespace
