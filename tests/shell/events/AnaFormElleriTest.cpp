// The shell's handlers on the main form: the window's close during a game, the hardware back
// key (Android only, consumed everywhere), the camera manager's callbacks and the orientation.

#include "tests/shell/events/OlayOrtami.h"

#include "common/UiTexts.h"
#include "shell/frGirisEkrani.h"
#include "ui/dialogs/frMyMsgDialog.h"

#include <QPushButton>

namespace {

class AnaFormElleriTest : public OlayOrtami
{
protected:
    void kurPlatform(TPlatForm platform)
    {
        TKabukServisleri s;
        s.odaTarafi = [this](TfrOyunAltYapi &) -> std::unique_ptr<IOdaTarafi> {
            auto p = std::make_unique<SahteOdaTarafi>();
            oda = p.get();
            return p;
        };
        s.reklamlar = [this](TfrOyunAltYapi &) -> std::unique_ptr<IKabukReklamlar> {
            auto p = std::make_unique<TBosReklamlar>();
            reklam = p.get();
            return p;
        };
        kabuk = new TfrOyunAltYapi(&form, xx101, platform, wtHDPI, TExeSDegil, s, sec);
        oyunIsleriniBagla();
        dmb = kabuk->Oturum().DMBaglantiIsleri();
    }
    TBosReklamlar *reklam = nullptr;
};

} // namespace

// A game frame without a table surface (no game of the user's to leave): the quit question,
// Cancel focused; Cancel keeps the program, OK closes it. The close at a table with its surface
// (the table's own leave question and request) is tried by the whole program
// (online_game/PencereKapatmaProgramTest.cpp).
TEST_F(AnaFormElleriTest, ClosingAtAnOnlineTableAsksFirstWithCancelFocused)
{
    kurPlatform(xxMac);
    bool kapandi = false;
    kabuk->setKapatmaProc([&] { kapandi = true; });
    kabuk->Navigasyon().AnaOdaIciOlustur();
    ASSERT_TRUE(kabuk->frTabAnaOdaIci);
    kabuk->setOyunGelistirenFrm(new QWidget(kabuk), nullptr);
    EXPECT_FALSE(kabuk->MainFormClose());
    auto *onay = dynamic_cast<TfrMyMsgDialog *>(kabuk->MyDialog()->GetFrame(1, false));
    ASSERT_TRUE(onay);
    EXPECT_EQ(onay->LMesaj->text(), GetUiText(274));
    EXPECT_EQ(onay->OdakHedefi(), static_cast<QWidget *>(onay->BIptal));
    // A second close while the question is on screen asks nothing more.
    EXPECT_FALSE(kabuk->MainFormClose());
    EXPECT_EQ(kabuk->MyDialog()->GetFrame(1, false), onay);
    onay->Cevapla(drIptal);
    // The answer reaches the shell once the dialog is gone and its answer is taken off the queue.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return !kabuk->MyDialog()->ekrandaDialogVarMi() && kabuk->MyDialog()->kuyruktakiGorevSayisi() == 0;
    }, 2000));
    QTest::qWait(50);
    EXPECT_FALSE(kapandi);
    EXPECT_FALSE(kabuk->programKapaniyor());
    // Asked again after the Cancel; OK closes.
    EXPECT_FALSE(kabuk->MainFormClose());
    onay = dynamic_cast<TfrMyMsgDialog *>(kabuk->MyDialog()->GetFrame(1, false));
    ASSERT_TRUE(onay);
    EXPECT_EQ(onay->LMesaj->text(), GetUiText(274));
    onay->Cevapla(drTamam);
    ASSERT_TRUE(QTest::qWaitFor([&] { return kapandi; }, 2000));
    EXPECT_TRUE(kabuk->programKapaniyor());
}

TEST_F(AnaFormElleriTest, ClosingWithoutATableClosesTheDialogsAndTheProgram)
{
    kurPlatform(xxMac);
    bool kapandi = false;
    kabuk->setKapatmaProc([&] { kapandi = true; });
    kabuk->Navigasyon().AnaOdaIciOlustur();
    kabuk->MyDialog()->MyShowMessage(QStringLiteral("açık"), 0, 1);
    EXPECT_TRUE(kabuk->MainFormClose());
    EXPECT_FALSE(kabuk->MyDialog()->ekrandaDialogVarMi());
    ASSERT_TRUE(QTest::qWaitFor([&] { return kapandi; }, 2000));
    EXPECT_TRUE(kabuk->programKapaniyor());
}

TEST_F(AnaFormElleriTest, TheBackKeyIsConsumedAndActsOnlyOnAndroid)
{
    kurPlatform(xxMac);
    EXPECT_FALSE(kabuk->MainFormKeyUp(Qt::Key_Escape));
    EXPECT_TRUE(kabuk->MainFormKeyUp(Qt::Key_Back));
    EXPECT_FALSE(kabuk->MyDialog()->ekrandaDialogVarMi());
    EXPECT_TRUE(iletilen.empty());
}

TEST_F(AnaFormElleriTest, TheBackKeyOnAndroid)
{
    kurPlatform(xxAndroid);
    ASSERT_TRUE(kabuk->frGirisEkrani());
    // The start screen without a dialog: the centre button's question.
    EXPECT_TRUE(kabuk->MainFormKeyUp(Qt::Key_Back));
    EXPECT_TRUE(kabuk->MyDialog()->ekrandaDialogVarMi());
    // In the room: the exit action on the room's own tab, event 71 on the table's tab.
    kabuk->MyDialog()->frYokEtHepsi();
    kabuk->Navigasyon().AnaOdaIciOlustur();
    ASSERT_TRUE(oda && oda->oda);
    QCoreApplication::processEvents();
    EXPECT_EQ(kabuk->GetSanalTabindis(), 2);
    EXPECT_TRUE(kabuk->MainFormKeyUp(Qt::Key_Back));
    EXPECT_TRUE(oda->oda->kayit.contains(QStringLiteral("cikis")));
    // The offline game takes the key first: event 72.
    oyunIsleri.offlineCerceve = [this](QObject *) { return new QWidget(kabuk); };
    kabuk->TekKisiOyunuAc();
    ASSERT_TRUE(kabuk->oyunGelistirenOfflineFrm());
    EXPECT_TRUE(kabuk->MainFormKeyUp(Qt::Key_Back));
    ASSERT_FALSE(iletilen.empty());
    EXPECT_EQ(iletilen.back().kod, 72);
}

TEST_F(AnaFormElleriTest, CameraCallbacksAndOrientation)
{
    kurPlatform(xxMac);
    // What the camera adaptor forwards to the shell as the camera manager's owner.
    kabuk->SaveCameraDirection(0);
    EXPECT_EQ(kabuk->DosyadanOkuInt(QStringLiteral("KameraYon"), QStringLiteral("Front"), 1), 0);
    kabuk->SaveCameraDirection(1);
    EXPECT_EQ(kabuk->DosyadanOkuInt(QStringLiteral("KameraYon"), QStringLiteral("Front"), 0), 1);
    // The camera appears: stored (and told to the server); it goes away: event 70 to the game.
    dmb->KameramVarMi = false;
    kabuk->CameraAvailabilityChanged(true);
    EXPECT_TRUE(dmb->KameramVarMi);
    EXPECT_TRUE(iletilen.empty());
    kabuk->CameraAvailabilityChanged(true);
    EXPECT_TRUE(iletilen.empty());
    kabuk->CameraAvailabilityChanged(false);
    EXPECT_FALSE(dmb->KameramVarMi);
    ASSERT_EQ(iletilen.size(), 1u);
    EXPECT_EQ(iletilen[0].kod, 70);
    // The start screen is shown: the banner is placed again when the screen turns.
    ASSERT_TRUE(reklam);
    kabuk->OrientationChanged();
    EXPECT_EQ(reklam->yerlestirme, 1);
    kabuk->Navigasyon().AnaOdaIciOlustur();
    QCoreApplication::processEvents();
    kabuk->OrientationChanged();
    EXPECT_EQ(reklam->yerlestirme, 1);
}
