// The whole program against the local service, offscreen: the account update's city list opens
// on the registered city, so a keyboard user who opens it and presses Return keeps his city, and
// the save sends it.

#include "tests/support/CanliProgramTesti.h"
#include "tests/support/TestOutput.h"
#include "tests/support/TestSabitleri.h"

#include "shell/frGirisEkrani.h"
#include "shell/frGriZemin.h"
#include "shell/frTabUyeOlGuncelle.h"
#include "tools/local_service/LocalServiceThread.h"
#include "ui/controls/ImageButtons.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/controls/MyEdit.h"
#include "ui/dialogs/DmMyDialog.h"
#include "ui/dialogs/MyDialogFrame.h"
#include "ui/dialogs/frMyShowMsgDialog.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QScrollArea>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class KayitGuncellemeSehriProgramTest : public CanliProgramTesti
{
protected:
    void hazirla() override { servisBaslat(); }
    TfrTabUyeOlGuncelle *uyeOl() const { return griZemin() ? griZemin()->UyeOlGuncelle() : nullptr; }
    QString katmanMetni(int katman) const
    {
        auto *m = dynamic_cast<TfrMyShowMsgDialog *>(kabuk()->MyDialog()->GetFrame(katman, false));
        return m ? m->LMesaj->text() : QString();
    }
};

} // namespace

TEST_F(KayitGuncellemeSehriProgramTest, ReturnInTheOpenedCityListKeepsTheRegisteredCity)
{
    // "Kayıt Güncelle" on the start screen's online face, the first server, AYSE's login: the
    // form comes filled from her record (İzmir).
    ASSERT_NO_FATAL_FAILURE(ac());
    TMyButtonRect *online = giris()->SutunButonu(1);
    ASSERT_TRUE(online);
    ASSERT_NO_FATAL_FAILURE(dokun(online->mapTo(form.data(), online->rect().center())));
    ASSERT_TRUE(QTest::qWaitFor([&] { return cevrimiciYuz(); }, kCap));
    ASSERT_NO_FATAL_FAILURE(dokun(giris()->isag()->mapTo(form.data(), giris()->Kutu(4).center())));
    ASSERT_TRUE(QTest::qWaitFor([&] { return sunucuListesi(); }, kCap));
    ASSERT_NO_FATAL_FAILURE(satiraDokun(0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return kayitliGiris() != nullptr; }, kCap));
    ASSERT_NO_FATAL_FAILURE(kayitliGirisYap(QStringLiteral("ayse"), QStringLiteral("ayse2024")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return uyeOl() != nullptr && !uyeOl()->ENick->text().isEmpty(); }, kCap));
    TfrTabUyeOlGuncelle *t = uyeOl();
    ASSERT_EQ(t->kayitTur(), ktGuncelle);
    const QString izmir = QStringLiteral("İzmir");
    ASSERT_EQ(t->ESehirler->text(), izmir);

    // The list opened from the field with the keyboard, Return at once.
    QApplication::setActiveWindow(form.data());
    t->SB->ensureWidgetVisible(t->ESehirler, 0, 0);
    t->ESehirler->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == t->ESehirler; }, kCap));
    QTest::keyClick(t->ESehirler, Qt::Key_Space);
    QAbstractItemView *liste = t->CbSehirgizli->view();
    ASSERT_TRUE(QTest::qWaitFor([&] { return liste->isVisible(); }, kCap));
    EXPECT_EQ(liste->currentIndex().data().toString(), izmir);
    QTest::keyClick(liste, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !liste->isVisible() && !t->CbSehirgizli->isVisible(); }, kCap));
    EXPECT_EQ(t->ESehirler->text(), izmir);

    // The save sends the city she kept.
    QTest::mouseClick(t->iKaydet, Qt::LeftButton, {}, t->iKaydet->rect().center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return katmanMetni(1) == QStringLiteral("Kayıt Güncelleme İşleminiz Yapıldı"); }, kCap))
            << katmanMetni(1).toStdString();
    QString sehir;
    servis->call([&](localsvc::LocalService &s) {
        const localsvc::Account *a = s.accounts().find(QStringLiteral("AYSE"));
        ASSERT_TRUE(a);
        sehir = a->city;
    });
    EXPECT_EQ(sehir, izmir);
}
