// The whole program walked as a screen reader walks it, offscreen against the local service:
// the room, its general message panel, a private panel, the table with its chat and the
// messenger with a chat window. On each screen every chat area's lines can be read, no two
// controls on show share a name, nothing on show or reachable with Tab goes unnamed, nothing
// reports itself on show outside its window or scrolled out of its view, and Tab never goes left
// in a row or up in a column against what is seen (the walk in
// tests/support/ErisimYuruyusu.h; scripts/atspi_walk.py walks the same over the desktop's bus).
// A tap on a nick opens his private panel with the keyboard in its message line; a newly
// opened "Genel M." tab has it in its own.

#include "tests/shell/tables/MasaProgramOrtami.h"
#include "tests/support/ErisimYuruyusu.h"
#include "tests/support/TestSabitleri.h"

#include "common/UiTexts.h"
#include "messenger/KelvozTazuOrtak.h"
#include "messenger/LyOzel.h"
#include "messenger/LyOzeller.h"
#include "messenger/MsnListe.h"
#include "messenger/YazismaAlaniDmDialogsuz.h"
#include "messenger/frmOzel.h"
#include "room/OdaAltBar.h"
#include "room/OdaAnaMenu.h"
#include "room/frGenelMesaj.h"
#include "room/frOdaSunucuDegistirKapat.h"
#include "room/frOzelMesaj.h"
#include "room/frOzellerTabYonetici.h"
#include "tables/MasaSohbetPaneli.h"
#include "tables/NickListesi.h"
#include "tables/OyunMasasiYuzey.h"
#include "tools/local_service/MessengerService.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/controls/MyEdit.h"
#include "ui/controls/YazismaAlani.h"
#include "ui/dialogs/frHintDialog.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

// Faults the walk finds that belong to other work in progress (named here so that the walk
// keeps guarding everything else); none at present.
const QStringList kHosGorulenler = {};

class ErisimYuruyusuProgramTest : public ProgramCerceveliMasaTesti
{
protected:
    void servisSecenekleri(localsvc::ServiceOptions &o) override
    {
        ProgramCerceveliMasaTesti::servisSecenekleri(o);
        o.messenger.book.steps.clear(); // presence stays as the book says
    }
    static QWidget *odak() { return QApplication::focusWidget(); }
    static std::string adi(QWidget *w)
    {
        if (!w)
            return "(none)";
        return (w->objectName() + QStringLiteral(" = ")
                + QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name)).toStdString();
    }
    // The walk over a window, with what it found printed on failure.
    void yuru(QWidget *pencere, const char *ekran)
    {
        SCOPED_TRACE(ekran);
        QApplication::processEvents();
        ASSERT_TRUE(pencere);
        EXPECT_EQ(erisim_yuruyusu::kusurlar(pencere, kHosGorulenler).join(QLatin1Char('\n')).toStdString(), "");
    }
    // The line shows in the chat area and can be read there (an object named by it).
    static bool okunur(QWidget *alan, const QString &satir)
    {
        QAccessibleInterface *i = QAccessible::queryAccessibleInterface(alan);
        QStringList adlar;
        int sayac = 0;
        for (int k = 0; i && k < i->childCount(); ++k)
            erisim_yuruyusu::adlariTopla(i->child(k), adlar, 0, sayac);
        return adlar.join(QLatin1Char(' ')).contains(satir);
    }
};

} // namespace

TEST_F(ErisimYuruyusuProgramTest, TheRoomItsPanelsAndTheTableReadAsAScreenReaderWalksThem)
{
    biriyleOdayaGir(QStringLiteral("ALI"));
    ASSERT_FALSE(HasFatalFailure());

    // The main window is named; the room walks clean.
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(form.data())->text(QAccessible::Name).isEmpty());
    ASSERT_NO_FATAL_FAILURE(yuru(form.data(), "the room"));

    // A passing notice of the entry (a toast of the dialog module) holds the keyboard while it
    // shows, as a dialog does: the walks below start once it has gone.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        for (TfrHintDialog *h : form->findChildren<TfrHintDialog *>())
            if (h->isVisible())
                return false;
        return true;
    }, kCap));

    // The bar's icons on the right are walked with Tab as they are seen, left to right.
    {
        TOdaAltBar *bar = oda()->RecAltMenuBar;
        QStringList gorulen, gezilen;
        QList<QWidget *> ikonlar;
        for (const char *ad : {"iRYildiz", "iRMenu", "iRKisiListesi", "iRCikis"})
            if (QWidget *b = bar->ResimDugmesi(QLatin1String(ad)); b && b->isVisible())
                ikonlar << b;
        ASSERT_GE(ikonlar.size(), 3);
        std::sort(ikonlar.begin(), ikonlar.end(), [](QWidget *a, QWidget *b) { return a->x() < b->x(); });
        for (QWidget *b : ikonlar)
            gorulen << QString::fromStdString(adi(b));
        ikonlar.first()->setFocus(Qt::TabFocusReason);
        gezilen << QString::fromStdString(adi(odak()));
        for (int i = 1; i < ikonlar.size(); ++i) {
            QTest::keyClick(odak(), Qt::Key_Tab);
            gezilen << QString::fromStdString(adi(odak()));
        }
        EXPECT_EQ(gezilen, gorulen);
    }

    // The room menu: its rows below the visible part do not report themselves on show.
    oda()->HandleRoomBarImageClick(QStringLiteral("iRMenu"), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return oda()->RecAnaMenu->isVisible(); }, kCap));
    ASSERT_NO_FATAL_FAILURE(yuru(form.data(), "the room menu"));

    // The room's exit dialog over the open room menu: the menu's rows behind it report
    // themselves not showing, so each of the dialog's options ("Oda Değiştir" among them where
    // the menu has a row of that name) is named once among the controls on show.
    {
        QList<QAccessibleInterface *> satirlar;
        for (TMyButtonRect *b : oda()->RecAnaMenu->findChildren<TMyButtonRect *>())
            if (QAccessibleInterface *i = QAccessible::queryAccessibleInterface(b); i && erisim_yuruyusu::gosteriliyor(i))
                satirlar << i;
        ASSERT_FALSE(satirlar.isEmpty());
        oda()->HandleRoomBarImageClick(QStringLiteral("iRCikis"), nullptr);
        TfrOdaSunucuDegistirKapat *cikis = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            cikis = form->findChild<TfrOdaSunucuDegistirKapat *>();
            return cikis && cikis->isVisible();
        }, kCap));
        ASSERT_TRUE(oda()->RecAnaMenu->isVisible());
        for (QAccessibleInterface *i : satirlar)
            EXPECT_FALSE(erisim_yuruyusu::gosteriliyor(i)) << i->text(QAccessible::Name).toStdString();
        const QHash<QString, int> adlar = erisim_yuruyusu::gorunenKontrolAdlari(form.data());
        ASSERT_TRUE(cikis->Buton(1));
        for (int k = 1; k <= 3; ++k)
            if (TMyButtonRect *b = cikis->Buton(k)) {
                EXPECT_EQ(adlar.value(b->GetMyText()), 1) << b->GetMyText().toStdString();
            }
        ASSERT_NO_FATAL_FAILURE(yuru(form.data(), "the room's exit dialog over the room menu"));
        ekran("accessibility_walk_room_exit_dialog.png");
        cikis->BiptalClick();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog()->ekrandaDialogVarMi(); }, kCap));
        for (QAccessibleInterface *i : satirlar)
            EXPECT_TRUE(erisim_yuruyusu::gosteriliyor(i)) << i->text(QAccessible::Name).toStdString();
    }
    oda()->HandleRoomBarImageClick(QStringLiteral("iRMenu"), nullptr);

    // A tap on ALI's row: his private panel, the keyboard in its message line; the own line is
    // read in its chat area.
    oda()->HandleRoomBarImageClick(QStringLiteral("iRKisiListesi"), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return oda()->NickListesi()->NickSirasi(QStringLiteral("ALI")) >= 0; }, kCap));
    ASSERT_NO_FATAL_FAILURE(yuru(form.data(), "the room with its nick list"));
    ekran("accessibility_walk_room_nick_list.png");
    ASSERT_NO_FATAL_FAILURE(nickeDokun(QStringLiteral("ALI")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return oda()->Ozeller() && oda()->Ozeller()->Panel(QStringLiteral("ALI")); },
                                kCap));
    TfrOzelMesaj *ozel = oda()->Ozeller()->Panel(QStringLiteral("ALI"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return ozel->isVisible() && ozel->EMesaj->isEnabled(); }, kCap));
    ASSERT_TRUE(QTest::qWaitFor([&] { return odak() == ozel->EMesaj; }, kCap)) << adi(odak());
    QTest::keyClicks(odak(), QStringLiteral("merhaba ali"));
    QTest::keyClick(odak(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ozel->YazismaAlani->BuifadedenKacSatirdaVar(QStringLiteral("merhaba ali")) > 0; },
                                kCap));
    for (const QString &s : ozel->YazismaAlani->TumYazilariVer())
        EXPECT_TRUE(okunur(ozel->YazismaAlani, s)) << s.toStdString();
    ASSERT_NO_FATAL_FAILURE(yuru(form.data(), "a private panel"));

    // The general message panel from the room menu: its tab opens with the keyboard in its
    // line, and what the user writes there is read in its chat area.
    oda()->TagDugmesi(-18)->activate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return oda()->GenelMesaj() && oda()->GenelMesaj()->isVisible(); }, kCap));
    TfrGenelMesaj *genel = oda()->GenelMesaj();
    ASSERT_TRUE(QTest::qWaitFor([&] { return odak() == genel->EMesaj; }, kCap)) << adi(odak());
    QTest::keyClicks(odak(), QStringLiteral("herkese selam"));
    QTest::keyClick(odak(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return genel->YazismaAlani->BuifadedenKacSatirdaVar(QStringLiteral("herkese selam")) > 0; },
                                kCap));
    EXPECT_TRUE(okunur(genel->YazismaAlani, genel->YazismaAlani->TumYazilariVer().last()));
    ASSERT_NO_FATAL_FAILURE(yuru(form.data(), "the general message panel"));

    // The table with its chat: what the user writes there is read in its chat area.
    dialoglaMasaAc();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QTest::qWaitFor([&] { return yuzey() && yuzey()->isVisible(); }, kCap));
    uyelerOturur(dmb()->BenimMasaNo, {QStringLiteral("ALI")});
    ASSERT_FALSE(HasFatalFailure());
    // The seat may show him before the room's people list puts him here; the chat writes after both.
    ASSERT_TRUE(QTest::qWaitFor([&] { return yuzey()->NickEkranYerNoVer("ALI") != TOyunMasasiYuzey::kYerYok &&
                                             yuzey()->sohbetBileseni()->masaNickleri().contains("ALI"); },
                                kCap));
    yuzey()->sohbetBileseni()->SendTableChatLine(QStringLiteral("iyi oyunlar"));
    TYazismaAlani *masaAlani = yuzey()->sohbetBileseni()->yazismaAlani();
    ASSERT_TRUE(QTest::qWaitFor([&] { return masaAlani->BuifadedenKacSatirdaVar(QStringLiteral("iyi oyunlar")) > 0; },
                                kCap))
            << yuzey()->sohbetBileseni()->yazabilir() << " " << masaAlani->TumYazilariVer().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(okunur(masaAlani, masaAlani->TumYazilariVer().last()));
    ASSERT_NO_FATAL_FAILURE(yuru(form.data(), "the table"));
    // The table's chat panel open: its lines are read there.
    yuzey()->sohbetBileseni()->Ac();
    ASSERT_TRUE(QTest::qWaitFor([&] { return masaAlani->isVisible(); }, kCap));
    ASSERT_NO_FATAL_FAILURE(yuru(form.data(), "the table chat"));
    // The warning band with its "Başlat" button lies under the chat page: while the page is open
    // neither reports itself on show; with the page closed the button is there again.
    yuzey()->UyariBandiGoster(1, QString());
    TMyButtonRect *baslat = nullptr;
    for (TMyButtonRect *b : form->findChildren<TMyButtonRect *>())
        if (b->isVisible() && b->GetMyText() == GetUiText(451))
            baslat = b;
    ASSERT_TRUE(baslat);
    QAccessibleInterface *baslatAi = QAccessible::queryAccessibleInterface(baslat);
    EXPECT_EQ(baslatAi->text(QAccessible::Name), GetUiText(451));
    EXPECT_FALSE(erisim_yuruyusu::gosteriliyor(baslatAi));
    EXPECT_FALSE(erisim_yuruyusu::gosteriliyor(QAccessible::queryAccessibleInterface(baslat->parentWidget())));
    EXPECT_EQ(erisim_yuruyusu::gorunenKontrolAdlari(form.data()).value(GetUiText(451)), 0);
    ASSERT_NO_FATAL_FAILURE(yuru(form.data(), "the table chat over the warning band"));
    ekran("accessibility_walk_table_chat.png");
    yuzey()->sohbetBileseni()->Kapat(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !masaAlani->isVisible(); }, kCap));
    EXPECT_TRUE(erisim_yuruyusu::gosteriliyor(baslatAi));
    EXPECT_EQ(erisim_yuruyusu::gorunenKontrolAdlari(form.data()).value(GetUiText(451)), 1);
    yuzey()->UyariBandiGizle();

    // Up from the table (the window's close at a table opens its menu instead).
    QPointer<TOyunMasasiYuzey> y(yuzey());
    y->MasadanAyril(false, QString());
    ASSERT_TRUE(QTest::qWaitFor([&] { return y.isNull() && dmb()->BenimMasaNo == 0; }, kCap));
}

TEST_F(ErisimYuruyusuProgramTest, TheMessengerAndAChatWindowReadAsAScreenReaderWalksThem)
{
    servisBaslat();
    ASSERT_NO_FATAL_FAILURE(ac());
    QApplication::setActiveWindow(form.data());
    uyeOlarakOdayaGir();
    ASSERT_FALSE(HasFatalFailure());
    TKelvozTazuOrtak *panel = messengerPaneliAc(
            [](TKelvozTazuOrtak &p) { return p.Oturum().Liste().BuKullaniciyiBul(QStringLiteral("ZEYNEP")) != nullptr; });
    ASSERT_TRUE(panel);
    ASSERT_NO_FATAL_FAILURE(yuru(form.data(), "the messenger"));

    // A chat with ZEYNEP, from a tap on her row; her answer comes.
    ASSERT_TRUE(kisiSatirinaDokun(panel, QStringLiteral("ZEYNEP")));
    TLyOzel *zeynep = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return (zeynep = panel->Ozeller() ? panel->Ozeller()->BuOzeliBulKullaniciAdi(QStringLiteral("ZEYNEP")) : nullptr);
    }, kCap));
    zeynep->Edit()->setFocus();
    QTest::keyClicks(zeynep->Edit(), QStringLiteral("Merhaba Zeynep"));
    QTest::keyClick(zeynep->Edit(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return zeynep->YazismaAlani()->GetSatirAdet() > 0; }, kCap));
    for (const QString &satir : zeynep->YazismaAlani()->TumYazilariVer())
        EXPECT_TRUE(okunur(zeynep->YazismaAlani(), satir)) << satir.toStdString();
    ASSERT_TRUE(zeynep->Form());
    ASSERT_NO_FATAL_FAILURE(yuru(zeynep->Form(), "the chat window"));
    form->activateWindow();
    panel->HandleMainTabSelected(3);
    yuru(form.data(), "the messenger's chats tab");
}
