// Two real clients in one room, offscreen against the local service: what DENEME does to AYSE
// from her private panel ("Arkadaş Ekle") reaches AYSE's own window as a notification: the
// room's notifications button comes up and its transcript has the line with DENEME's nick.

#include "tests/shell/online/IkiIstemciOdaTesti.h"
#include "tests/support/TestOutput.h"
#include "tests/support/TestSabitleri.h"

#include "common/UiTexts.h"
#include "room/frOzelMesaj.h"
#include "room/frOzellerTabYonetici.h"
#include "room/frTabAnaOdaIci.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/controls/YazismaAlani.h"
#include "ui/dialogs/frMyMsgDialog.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

class BildirimlerProgramTest : public IkiIstemciOdaTesti
{
protected:
    // DENEME is a paid member: the panel's friend row is his to use.
    void servisSecenekleri(localsvc::ServiceOptions &o) override
    {
        IkiIstemciOdaTesti::servisSecenekleri(o);
        ucretliUye(o);
    }
    // The room's notifications button (tag -25).
    TMyButtonRect *bildirimDugmesi() const { return oda() ? oda()->TagDugmesi(-25) : nullptr; }
    // The transcript on show whose lines hold the text.
    TYazismaAlani *dokum(const QString &satir) const
    {
        for (TYazismaAlani *y : form->findChildren<TYazismaAlani *>())
            if (y->isVisible() && y->TumYazilariVer().contains(satir))
                return y;
        return nullptr;
    }
};

} // namespace

TEST_F(BildirimlerProgramTest, WhatAnotherMemberDoesReachesTheUsersNotifications)
{
    ASSERT_NO_FATAL_FAILURE(ac());
    odayaGir();
    ASSERT_FALSE(HasFatalFailure());
    ikinciAc();
    ASSERT_FALSE(HasFatalFailure());
    ikincide([&] {
        odayaGir(QStringLiteral("ayse"), QStringLiteral("ayse2024"));
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(bildirimDugmesi()) << "this game has the notifications button";
        EXPECT_FALSE(bildirimDugmesi()->isVisible()) << "hidden until the first notification";
    });
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QTest::qWaitFor([&] { return listede(ayse()); }, kOdaBekleme));

    // DENEME opens AYSE's panel and adds her to his friends.
    nickeDokun(ayse());
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel(ayse()) && oda()->Ozeller()->EkrandakiFr() == panel(ayse()); }, kBekleme));
    TMyButtonRect *ekle = panel(ayse())->Satir(TfrOzelMesaj::tgArkadasEkle);
    ASSERT_TRUE(ekle);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ekle->GetEnabled(); }, kBekleme));
    ekle->activate();
    // He confirms.
    ASSERT_TRUE(QTest::qWaitFor([&] { return katmanda<TfrMyMsgDialog>(1) != nullptr; }, kBekleme));
    katmanda<TfrMyMsgDialog>(1)->Cevapla(drTamam);

    ikincide([&] {
        ASSERT_TRUE(QTest::qWaitFor([&] { return bildirimDugmesi()->isVisible(); }, kBekleme))
            << "the notifications button comes up";
        // The button shows its transcript, with DENEME's line.
        bildirimDugmesi()->activate();
        const QString satir = deneme() + QStringLiteral(" >  + [ ") + GetUiText(551) + QStringLiteral(" ]");
        ASSERT_TRUE(QTest::qWaitFor([&] { return dokum(satir) != nullptr; }, kBekleme));
        EXPECT_TRUE(form->grab().toImage().save(testOutputPath("notifications_from_another_member.png")));
    });
}
