// The real main form as assistive technology sees it, through Qt's accessibility interfaces:
// the start screen's buttons are found by name and role, "Tek Kişi Oyna" is pressed through its
// accessible action, the offline table shows the own rack as a list of named tiles, and every
// dialog the program opens names its buttons and answers Escape where it has a cancel.

#include "tests/support/ErisimAraclari.h"
#include "tests/support/ProgramOrtami.h"

#include "tests/support/KabukDublorleri.h"
#include "tests/support/TestOutput.h"

#include "common/UiTexts.h"
#include "okey/Istaka.h"
#include "okey/Tas.h"
#include "okey/TasAdlari.h"
#include "okey/table/frOffline.h"
#include "tables/OfflineOyunMasasiYuzey.h"
#include "tables/frOfflineOyunMenu.h"
#include "shell/frGirisEkrani.h"
#include "shell/OfflineMasaCercevesi.h"
#include "shell/frmOyun.h"
#include "tables/OyunAltYapi.h"
#include "ui/base/Erisilebilirlik.h"
#include "ui/controls/ImageButtons.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/dialogs/DmMyDialog.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

class ErisilebilirlikProgramTest : public ProgramOrtamiTest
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
        a.cerceveler.offline = &TOfflineMasaCercevesi::Olustur; // the real program's factory
        a.uygulamayiSonlandir = [this] { ++sonlandirildi; };
        form = new TfrmOyun(std::move(a));
        form->show();
        QApplication::setActiveWindow(form.data());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.data()));
    }
    void TearDown() override
    {
        if (form && form->frOffline()) {
            form->frOyunAltYapi()->OfflineOyunFrameUcurBaslat();
            EXPECT_TRUE(QTest::qWaitFor([&] { return form->frOffline() == nullptr; }, 3000))
                << "the offline game did not close";
        }
        delete form.data();
        ProgramOrtamiTest::TearDown();
    }
    QAccessibleInterface *kok() const { return QAccessible::queryAccessibleInterface(form.data()); }
    TDmMyDialog *dm() const { return form->frOyunAltYapi()->MyDialog(); }
    // The dialog module's deferred closes and result queue run.
    static void dialogBitir() { QTest::qWait(3 * TDmMyDialog::kProcGorevMs); }

    QPointer<TfrmOyun> form;
    int sonlandirildi = 0;
};

TEST_F(ErisilebilirlikProgramTest, StartScreenToTheOfflineRackThroughAccessibility)
{
    // The start screen: its buttons by name and role, nothing visible without a name.
    QAccessibleInterface *tek = erisimdeBul(kok(), QStringLiteral("Tek Kişi Oyna"), QAccessible::PushButton);
    ASSERT_TRUE(tek);
    EXPECT_TRUE(erisimdeBul(kok(), QStringLiteral("Online Oyna"), QAccessible::PushButton));
    EXPECT_TRUE(erisimdeBul(kok(), QStringLiteral("Çıkış"), QAccessible::PushButton));
    EXPECT_EQ(adsizlar(form.data()), "");
    ASSERT_TRUE(tek->actionInterface());
    ASSERT_EQ(tek->actionInterface()->actionNames().value(0), QAccessibleActionInterface::pressAction());
    const QImage giris = form->grab().toImage();
    EXPECT_TRUE(giris.save(testOutputPath(QStringLiteral("accessibility_start_screen.png"))));

    // Pressed through its accessible action, it opens the offline table.
    tek->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    auto *masa = dynamic_cast<TfrOffline *>(form->frOffline());
    ASSERT_TRUE(masa);
    EXPECT_FALSE(erisimdeBul(kok(), QStringLiteral("Tek Kişi Oyna"), QAccessible::PushButton)); // hidden now
    // The start menu comes first; its items are named buttons too.
    QAccessibleInterface *baslat = erisimdeBul(kok(), QStringLiteral("Oyunu Başlat"), QAccessible::PushButton);
    ASSERT_TRUE(baslat);
    EXPECT_TRUE(erisimdeBul(kok(), QStringLiteral("Puanım"), QAccessible::PushButton));
    ASSERT_TRUE(baslat->actionInterface());
    baslat->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_TRUE(masa->oyun().oyunBasladi());

    // The own rack is a list of its tiles, each named by its value and its place, in rack order.
    QAccessibleInterface *istaka = erisimdeBul(kok(), IstakaAdi(), QAccessible::List);
    ASSERT_TRUE(istaka);
    TIstaka *raf = masa->Istaka();
    EXPECT_EQ(istaka->object(), raf);
    ASSERT_GT(raf->TasSayisiVer(), 0);
    ASSERT_EQ(istaka->childCount(), raf->TasSayisiVer());
    // (Every game is dealt afresh: an okey on the rack lies face down and is read as the okey,
    // never as a hidden tile of the pile.)
    const QRegularExpression deger(QStringLiteral(
        "^((kırmızı|siyah|mavi|sarı) ([1-9]|1[0-3])|sahte okey|okey), (üst|alt) sıra, [1-9][0-9]?\\. yer$"));
    QStringList adlar;
    for (int k = 0; k < istaka->childCount(); ++k) {
        QAccessibleInterface *c = istaka->child(k);
        ASSERT_TRUE(c);
        auto *tas = dynamic_cast<TTas *>(c->object());
        ASSERT_TRUE(tas);
        EXPECT_EQ(c->role(), QAccessible::ListItem);
        EXPECT_TRUE(deger.match(c->text(QAccessible::Name)).hasMatch()) << c->text(QAccessible::Name).toStdString();
        EXPECT_TRUE(c->text(QAccessible::Name)
                        .startsWith((tas->model().ters ? OkeyAdi() : TasAdi(tas->model().rakam, tas->model().renk))
                                    + QStringLiteral(", ")));
        adlar << c->text(QAccessible::Name);
        EXPECT_EQ(c->text(QAccessible::Description), TasYeriAdi(TTIstaka));
        EXPECT_EQ(c->parent()->object(), raf);
        EXPECT_EQ(istaka->indexOfChild(c), k);
    }
    // Two equal tiles are two items with two names.
    EXPECT_EQ(QSet<QString>(adlar.begin(), adlar.end()).size(), adlar.size()) << adlar.join(QStringLiteral("; ")).toStdString();
    // Nothing on the table that can be operated goes unnamed.
    EXPECT_EQ(adsizlar(form.data()), "");

    // The score image is a button that opens the score table (when the image is not up yet the
    // table opens the way its tap opens it); the table's dialog and rows are named.
    if (QAccessibleInterface *puan = erisimdeBul(kok(), PuanTablosuAdi(), QAccessible::PushButton))
        puan->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    else
        masa->ScoreImageClick();
    TMyDialogFrame *f = dm()->GetFrame(6, false);
    ASSERT_TRUE(f);
    QAccessibleInterface *fi = QAccessible::queryAccessibleInterface(f);
    EXPECT_EQ(fi->role(), QAccessible::Dialog);
    EXPECT_FALSE(fi->text(QAccessible::Name).isEmpty());
    EXPECT_EQ(adsizlar(f), "");
    EXPECT_TRUE(erisimdeBul(fi, QStringLiteral("Tamam"), QAccessible::PushButton));
    dm()->frYokEt(6);
    dialogBitir();
}

TEST_F(ErisilebilirlikProgramTest, EveryDialogOfTheProgramNamesItsButtonsAndEscapeCancels)
{
    // The exit question of the start screen: OK and Cancel by name; Escape cancels it.
    TfrGirisEkrani *g = form->frOyunAltYapi()->frGirisEkrani();
    ASSERT_TRUE(g);
    g->OrtaTusKapatOrtak();
    TMyDialogFrame *soru = dm()->GetEnUstFrame();
    ASSERT_TRUE(soru);
    QAccessibleInterface *d = QAccessible::queryAccessibleInterface(soru);
    EXPECT_EQ(d->role(), QAccessible::Dialog);
    EXPECT_FALSE(d->text(QAccessible::Description).isEmpty());
    EXPECT_TRUE(erisimdeBul(d, QStringLiteral("Tamam"), QAccessible::PushButton));
    EXPECT_TRUE(erisimdeBul(d, QStringLiteral("İptal"), QAccessible::PushButton));
    EXPECT_EQ(adsizlar(soru), "");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    dialogBitir();
    EXPECT_EQ(sonlandirildi, 0);
    EXPECT_EQ(dm()->GetEnUstFrame(), nullptr);

    // The other kinds the program opens through its dialog module (remote-settings messages,
    // the opening area's question, hosted frames such as the score table) and a toast.
    dm()->MyShowMessage(QStringLiteral("Yeni sürüm çıktı"), 0, 1);
    dm()->MyMsgdialog(QStringLiteral("Istakanızdaki okeyi yere işlemek istiyor musunuz?"), 0, QStringLiteral("o"),
                      nullptr, nullptr, 8);
    dm()->MyInputDialog(QStringLiteral("Nick"), 0, QStringLiteral("n"), 15, false, true, nullptr, nullptr, 2);
    dm()->MyShowHint(QStringLiteral("Masa bulunamadı"), 0, ztZemineTiklanincaBeniYokEt, 3);
    for (int k : {1, 2, 3, 8}) {
        TMyDialogFrame *f = dm()->GetFrame(k, false);
        ASSERT_TRUE(f) << k;
        EXPECT_EQ(adsizlar(f), "") << k;
        for (QPushButton *b : f->findChildren<QPushButton *>())
            EXPECT_FALSE(QAccessible::queryAccessibleInterface(b)->text(QAccessible::Name).isEmpty()) << k;
    }
    dm()->frYokEtHepsi();
    dialogBitir();
}

TEST_F(ErisilebilirlikProgramTest, StartScreenByKeyboard)
{
    // Tab walks the start screen's buttons (each named), Enter presses the focused one.
    TfrGirisEkrani *g = form->frOyunAltYapi()->frGirisEkrani();
    ASSERT_TRUE(g);
    QWidget *tek = g->SutunButonu(0);
    ASSERT_TRUE(tek);
    // (The walk starts on it and goes round once; the window's first focus is the top row.)
    tek->setFocus(Qt::TabFocusReason);
    QStringList gezilen;
    for (int i = 0; i < 30 && (i == 0 || QApplication::focusWidget() != tek); ++i) {
        QWidget *odak = QApplication::focusWidget();
        QTest::keyClick(odak ? odak : form.data(), Qt::Key_Tab);
        if (QWidget *w = QApplication::focusWidget()) {
            const QString ad = QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
            EXPECT_FALSE(ad.isEmpty()) << w->objectName().toStdString();
            EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
            gezilen << ad;
        }
    }
    ASSERT_EQ(QApplication::focusWidget(), tek) << gezilen.join(QStringLiteral(", ")).toStdString();
    // The ring shows where the keyboard is.
    QWidget *halka = tek->findChild<QWidget *>(QStringLiteral("dedo_odak_halkasi"));
    ASSERT_TRUE(halka);
    EXPECT_TRUE(halka->isVisible());
    EXPECT_GE(gezilen.size(), 3); // "Online Oyna", "Çıkış" and back to "Tek Kişi Oyna" at least
    QTest::qWait(20);
    EXPECT_TRUE(form->grab().toImage().save(testOutputPath(QStringLiteral("accessibility_keyboard_focus.png"))));
    QTest::keyClick(tek, Qt::Key_Return);
    EXPECT_TRUE(dynamic_cast<TfrOffline *>(form->frOffline()));
}

TEST_F(ErisilebilirlikProgramTest, OnlineMenuRegionsAreNamedButtonsAndASwitch)
{
    TfrGirisEkrani *g = form->frOyunAltYapi()->frGirisEkrani();
    ASSERT_TRUE(g);
    g->SetOnlineMod(true);
    // The picture's tap regions read as buttons named as the pictures say; remember me is a
    // check box; the back picture is named by what it does.
    for (const char16_t *ad : {u"Üye Girişi", u"Yeni Hesap", u"Kayıt Güncelle", u"Misafir Girişi", u"Geri"})
        EXPECT_TRUE(erisimdeBul(kok(), QString::fromUtf16(ad), QAccessible::PushButton)) << QString::fromUtf16(ad).toStdString();
    QAccessibleInterface *hatirla = erisimdeBul(kok(), QStringLiteral("Beni Hatırla"), QAccessible::CheckBox);
    ASSERT_TRUE(hatirla);
    EXPECT_EQ(adsizlar(form.data()), "");
    // No two buttons on show share a name: the centre power button and the back arrow are told
    // apart by what each does.
    {
        QStringList adlar;
        const std::function<void(QAccessibleInterface *, int)> yuru = [&](QAccessibleInterface *i, int d) {
            if (!i || d > 60 || i->state().invisible)
                return;
            if (i->role() == QAccessible::PushButton)
                adlar << i->text(QAccessible::Name);
            for (int k = 0; k < i->childCount(); ++k)
                yuru(i->child(k), d + 1);
        };
        yuru(kok(), 0);
        QStringList tekil = adlar;
        tekil.removeDuplicates();
        EXPECT_EQ(adlar.size(), tekil.size()) << adlar.join(QStringLiteral(", ")).toStdString();
        EXPECT_EQ(adlar.count(QStringLiteral("Geri")), 1) << adlar.join(QStringLiteral(", ")).toStdString();
        EXPECT_TRUE(adlar.contains(QString::fromUtf8("Online Menüyü Kapat")));
        EXPECT_EQ(QAccessible::queryAccessibleInterface(g->iGeri())->text(QAccessible::Name), QStringLiteral("Geri"));
    }
    EXPECT_FALSE(erisimdeBul(kok(), QStringLiteral("Tek Kişi Oyna"), QAccessible::PushButton)); // the column is hidden

    // Toggling the switch is a tap on its region: the setting flips and the state follows.
    const bool once = g->hatirla();
    EXPECT_EQ(hatirla->state().checked, once);
    hatirla->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(g->hatirla(), !once);
    EXPECT_EQ(hatirla->state().checked, !once);

    // A region's press names the target screen as its tap does.
    erisimdeBul(kok(), QStringLiteral("Misafir Girişi"), QAccessible::PushButton)
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(form->frOyunAltYapi()->AmacHangiEkranaGitmek, ekrMisafirGirisi);

    // Back brings the offline column again.
    erisimdeBul(kok(), QStringLiteral("Geri"), QAccessible::PushButton)
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(g->onlineMod());
    EXPECT_TRUE(erisimdeBul(kok(), QStringLiteral("Tek Kişi Oyna"), QAccessible::PushButton));
}

TEST_F(ErisilebilirlikProgramTest, TabFollowsTheOrderTheStartScreenIsSeenIn)
{
    TfrGirisEkrani *g = form->frOyunAltYapi()->frGirisEkrani();
    ASSERT_TRUE(g);
    const auto tabla = [&](QWidget *ilk, int adim) {
        ilk->setFocus(Qt::TabFocusReason);
        QStringList adlar{QAccessible::queryAccessibleInterface(ilk)->text(QAccessible::Name)};
        for (int i = 1; i < adim; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget *w = QApplication::focusWidget();
            adlar << (w ? QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name) : QString());
        }
        return adlar;
    };
    // The offline column from the top down (the rows shown here, the one put in front first).
    QList<TMyButtonRect *> satirlar;
    for (int i : {0, 1, 4, 3, 2})
        if (TMyButtonRect *b = g->SutunButonu(i); b && b->isVisible())
            satirlar << b;
    std::stable_sort(satirlar.begin(), satirlar.end(), [g](TMyButtonRect *a, TMyButtonRect *b) {
        return a->mapTo(g, QPoint()).y() < b->mapTo(g, QPoint()).y();
    });
    QStringList beklenen;
    for (TMyButtonRect *b : satirlar)
        beklenen << b->GetMyText();
    ASSERT_GE(beklenen.size(), 3);
    EXPECT_EQ(tabla(satirlar.first(), int(beklenen.size())), beklenen);
    // The online picture: from the top down, the side-by-side regions left to right, then back.
    g->SetOnlineMod(true);
    // (The centre button closes the online menu while back is on show.)
    EXPECT_EQ(tabla(g->iKutu(1), 7),
              (QStringList{QString::fromUtf8("Üye Girişi"), QString::fromUtf8("Beni Hatırla"),
                           QString::fromUtf8("Kayıt Güncelle"), QString::fromUtf8("Online Menüyü Kapat"),
                           QString::fromUtf8("Misafir Girişi"), QString::fromUtf8("Yeni Hesap"),
                           QStringLiteral("Geri")}));
}

// The buttons that are only a picture, found where they are drawn as a screen reader's pointer
// finds them: the start screen's centre power button and the offline table's red cross are named
// buttons whose press does what a tap does.
TEST_F(ErisilebilirlikProgramTest, PictureOnlyButtonsAreNamedWhereTheyAreDrawn)
{
    struct Dugme
    {
        const char *ne;
        std::function<QAccessibleInterface *()> ac; // shows the screen and finds the button
        QString ad;
        std::function<bool()> basildi;
    };
    TfrGirisEkrani *g = form->frOyunAltYapi()->frGirisEkrani();
    ASSERT_TRUE(g);
    const Dugme dugmeler[] = {
        {"the start screen's power button",
         [&] {
             g->SetOnlineMod(true);
             // The power picture sits in the lower half of the centre region of the panel's
             // picture; the object found there.
             const QRect k = g->Kutu(6);
             const QPoint guc(k.center().x(), k.top() + k.height() * 3 / 4);
             return erisimdeNoktada(kok(), g->isag()->mapToGlobal(guc));
         },
         QString::fromUtf8("Online Menüyü Kapat"), [&] { return !g->onlineMod(); }},
        {"the offline table's red cross",
         [&]() -> QAccessibleInterface * {
             g->SetOnlineMod(false);
             g->SutunButonu(0)->activate();
             QWidget *carpi = form->findChild<QWidget *>(QStringLiteral("lyCikis"));
             return carpi && carpi->isVisible() ? QAccessible::queryAccessibleInterface(carpi) : nullptr;
         },
         QString::fromUtf8("Çıkış Menüsü"), [&] { return dm()->GetEnUstFrame() != nullptr; }},
    };
    for (const Dugme &d : dugmeler) {
        SCOPED_TRACE(d.ne);
        QAccessibleInterface *i = d.ac();
        dm()->frYokEtHepsi(); // the offline table's start menu
        dialogBitir();
        ASSERT_TRUE(i);
        EXPECT_EQ(i->role(), QAccessible::PushButton) << (i->object() ? i->object()->objectName().toStdString() : "");
        EXPECT_EQ(i->text(QAccessible::Name), d.ad);
        ASSERT_TRUE(i->actionInterface());
        EXPECT_EQ(i->actionInterface()->actionNames().value(0), QAccessibleActionInterface::pressAction());
        EXPECT_FALSE(d.basildi());
        i->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_TRUE(d.basildi());
    }
    dm()->frYokEtHepsi();
    dialogBitir();
}

// The offline table's leave question, reached and answered as a screen reader does: the red
// cross opens the exit menu, its "Çıkış" asks "Oyunu yarım bırakmak istediğinizden emin
// misiniz?", which is found in the tree from the main window as a dialog with its two named
// buttons; "İptal" keeps the game, "Tamam" leaves the table. The window's close asks the same
// question, likewise in the tree.
TEST_F(ErisilebilirlikProgramTest, TheOfflineTablesLeaveQuestionIsInTheTree)
{
    erisimdeBul(kok(), QStringLiteral("Tek Kişi Oyna"), QAccessible::PushButton)
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    auto *masa = dynamic_cast<TfrOffline *>(form->frOffline());
    ASSERT_TRUE(masa);
    erisimdeBul(kok(), QStringLiteral("Oyunu Başlat"), QAccessible::PushButton)
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_TRUE(masa->oyun().oyunBasladi());
    dialogBitir();
    const QString soruMetni = QString::fromUtf8("Oyunu yarım bırakmak istediğinizden emin misiniz?");
    const auto soruyuBul = [&] { return erisimdeAciklamayla(kok(), soruMetni, QAccessible::Dialog); };
    const auto bas = [](QAccessibleInterface *i) {
        ASSERT_TRUE(i);
        ASSERT_TRUE(i->actionInterface());
        i->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    };

    for (const char *yol : {"the exit menu", "the window's close"}) {
        SCOPED_TRACE(yol);
        if (QString::fromLatin1(yol) == QLatin1String("the exit menu")) {
            QWidget *carpi = form->findChild<QWidget *>(QStringLiteral("lyCikis"));
            ASSERT_TRUE(carpi);
            bas(QAccessible::queryAccessibleInterface(carpi));
            TMyDialogFrame *menu = dm()->GetFrame(TfrOfflineOyunMenu::kKatman, false);
            ASSERT_TRUE(menu);
            bas(erisimdeBul(QAccessible::queryAccessibleInterface(menu), GetUiText(296), QAccessible::PushButton));
        } else {
            EXPECT_FALSE(form->close());
        }
        QAccessibleInterface *soru = soruyuBul();
        ASSERT_TRUE(soru) << "the question is not in the tree";
        // Walked up from the focused button, as a screen reader does from a focus event, each
        // parent lists its child and the walk ends at the main window.
        {
            QAccessibleInterface *c = QAccessible::queryAccessibleInterface(QApplication::focusWidget());
            bool soruda = false;
            for (int d = 0; c && c->object() != form.data() && d < 60; ++d) {
                QAccessibleInterface *p = c->parent();
                ASSERT_TRUE(p);
                EXPECT_GE(p->indexOfChild(c), 0) << c->object()->objectName().toStdString();
                soruda = soruda || c->object() == soru->object();
                c = p;
            }
            EXPECT_TRUE(soruda);
            ASSERT_TRUE(c);
            EXPECT_EQ(c->object(), form.data());
        }
        EXPECT_FALSE(soru->text(QAccessible::Name).isEmpty());
        EXPECT_EQ(adsizlar(form.data()), "");
        QAccessibleInterface *iptal = erisimdeBul(soru, QString::fromUtf8("İptal"), QAccessible::PushButton);
        ASSERT_TRUE(iptal);
        EXPECT_TRUE(erisimdeBul(soru, QStringLiteral("Tamam"), QAccessible::PushButton));
        // The keyboard rests on Cancel, inside the question.
        EXPECT_EQ(QApplication::focusWidget(), iptal->object());
        bas(iptal);
        dialogBitir();
        dm()->frYokEtHepsi(); // the exit menu
        dialogBitir();
        EXPECT_EQ(soruyuBul(), nullptr);
        EXPECT_TRUE(form->frOffline());
        EXPECT_TRUE(masa->oyun().oyunBasladi());
    }
}
