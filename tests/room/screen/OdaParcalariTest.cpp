// The parts of the room screen on their own, against a recording screen: the bottom bar, the nick
// list panel and the main menu send every tap to the screen's dispatchers (image buttons and
// switches by name, text buttons by tag), and the banner keeps its text a single bounded line.

#include "tests/support/OdaEkraniKomutDublor.h"
#include "tests/support/OdaOrtami.h"

#include "room/OdaAltBar.h"
#include "room/OdaAnaMenu.h"
#include "room/OdaKayanYazi.h"
#include "room/OdaKisiPaneli.h"
#include "tables/NickListesi.h"
#include "ui/base/Erisilebilirlik.h"
#include "ui/base/ImageWidget.h"
#include "ui/controls/MyButtonRect.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace {

struct Parcalar
{
    Parcalar()
    {
        zemin.resize(800, 480);
        dmb = odaortami::odaOturumu(xx101, QStringLiteral("DENEME"));
        kabuk.dmb = dmb.get();
    }
    QWidget zemin;
    std::unique_ptr<TDMBaglantiIsleri> dmb;
    odaortami::SahteOdaKabuk kabuk;
    OdaEkraniKomutDublor ekran;
};

// The next widget Tab stops at after w (its own parts aside), shown or not.
QWidget *sonrakiDurak(QWidget *w)
{
    for (QWidget *n = w->nextInFocusChain(); n && n != w; n = n->nextInFocusChain())
        if ((n->focusPolicy() & Qt::TabFocus) && !w->isAncestorOf(n))
            return n;
    return nullptr;
}

} // namespace

TEST(OdaParcalari, TheBottomBarsTapsGoToTheScreensDispatchers)
{
    Parcalar p;
    auto *bar = new TOdaAltBar(&p.zemin, p.kabuk, p.ekran, 1, 1, false);
    bar->Kur();
    bar->setGeometry(0, 440, 800, 40);
    bar->Yerlesim();
    EXPECT_EQ(bar->objectName(), QStringLiteral("RecAltMenuBar"));
    TIsikliResim *cikis = bar->ResimDugmesi(QStringLiteral("iRCikis"));
    ASSERT_TRUE(cikis);
    cikis->activate();
    TMyButtonRect *nick = bar->TagDugmesi(-1);
    ASSERT_TRUE(nick);
    nick->activate();
    EXPECT_EQ(p.ekran.sonGonderen, nick);
    auto *kelvoz = bar->findChild<ui::ImageWidget *>(QStringLiteral("iKelvozIkon"));
    ASSERT_TRUE(kelvoz);
    QMouseEvent birak(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(kelvoz, &birak);
    EXPECT_EQ(p.ekran.log, (QStringList{QStringLiteral("resim iRCikis"), QStringLiteral("menu -1"),
                                        QStringLiteral("kelvoz 1")}));
    // The notifications button (game protocol 2) shows with its mark only when asked.
    TMyButtonRect *bildirim = bar->TagDugmesi(-25);
    ASSERT_TRUE(bildirim);
    EXPECT_TRUE(bildirim->isHidden());
    EXPECT_TRUE(bar->BildirimButonunuIsaretle());
    EXPECT_FALSE(bildirim->isHidden());
    EXPECT_TRUE(bildirim->GetMesajGeldi());
    // To a screen reader the key is read by what it opens, not by its letter "B"; the brand mark
    // is a button read as it shows, reached with Tab after it, and its press is its tap.
    const auto ad = [](QWidget *w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); };
    EXPECT_EQ(ad(bildirim), QStringLiteral("Bildirimler"));
    EXPECT_EQ(ad(kelvoz), QStringLiteral("101"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(kelvoz)->role(), QAccessible::Button);
    EXPECT_EQ(sonrakiDurak(bildirim), kelvoz);
    EXPECT_EQ(sonrakiDurak(kelvoz), bar->ResimDugmesi(QStringLiteral("iRYildiz")));
    EXPECT_TRUE(kelvoz->focusPolicy() & Qt::TabFocus);
    QAccessibleInterface *kelvozAi = QAccessible::queryAccessibleInterface(kelvoz);
    ASSERT_TRUE(kelvozAi->actionInterface());
    kelvozAi->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(p.ekran.log.last(), QStringLiteral("kelvoz 1"));
    // The right-hand buttons stand from the right edge, a bar's height each.
    EXPECT_EQ(cikis->geometry(), QRect(800 - 40, 0, 40, 40));
}

TEST(OdaParcalari, TheNickListPanelsSortButtonsGoToTheScreenAndItsHeaderCountsHeads)
{
    Parcalar p;
    auto *panel = new TOdaKisiPaneli(&p.zemin, p.kabuk, p.ekran);
    panel->ListeyiKur(1, 1);
    panel->Kur();
    ASSERT_TRUE(panel->Liste());
    EXPECT_EQ(panel->Liste()->parentWidget(), panel);
    for (int tag : {-3, -4, -5}) {
        TMyButtonRect *b = panel->TagDugmesi(tag);
        ASSERT_TRUE(b) << tag;
        b->activate();
    }
    EXPECT_EQ(p.ekran.log, (QStringList{QStringLiteral("menu -3"), QStringLiteral("menu -4"), QStringLiteral("menu -5")}));
    // No one listed: the user alone ("(1)"), or no one when he is left out.
    panel->KisiSayisiGuncelle(false);
    EXPECT_TRUE(panel->TagDugmesi(-2)->GetMyText().endsWith(QStringLiteral("(1)")));
    panel->KisiSayisiGuncelle(true);
    EXPECT_TRUE(panel->TagDugmesi(-2)->GetMyText().endsWith(QStringLiteral("(0)")));
    panel->ListeyiBirak();
    EXPECT_EQ(panel->Liste(), nullptr);
}

TEST(OdaParcalari, TheMainMenusRowsAndSwitchesGoToTheScreen)
{
    Parcalar p;
    auto *menu = new TOdaAnaMenu(&p.zemin, p.kabuk, p.ekran, 1);
    menu->Kur(1, 1, false);
    menu->setGeometry(600, 0, 188, 400);
    menu->Yerlesim();
    // A game room: the table rows, no symbols; private messages closed, invitations taken as
    // the shell carried them over (not refused).
    EXPECT_TRUE(menu->TagDugmesi(-8));
    EXPECT_FALSE(menu->TagDugmesi(-21));
    ASSERT_TRUE(menu->OzelMesajEngel());
    EXPECT_TRUE(menu->OzelMesajEngel()->Checked);
    ASSERT_TRUE(menu->DavetIptal());
    EXPECT_FALSE(menu->DavetIptal()->Checked);
    menu->OzelMesajEngel()->activate();
    menu->TagDugmesi(-13)->activate();
    EXPECT_EQ(p.ekran.log, (QStringList{QStringLiteral("resim iROzelEngel"), QStringLiteral("menu -13")}));
    // The switch flips only through the screen (the menu's helper).
    EXPECT_TRUE(menu->OzelMesajEngel()->Checked);
    TOdaAnaMenu::AnahtarCevir(menu->OzelMesajEngel());
    EXPECT_FALSE(menu->OzelMesajEngel()->Checked);
}

// The menu's switches read as check boxes named by their captions, with their state; toggling one
// through assistive technology (or Space) is a tap that goes to the screen, and the state follows
// the switch.
TEST(OdaParcalari, TheMainMenusSwitchesAreCheckBoxesWithTheirState)
{
    Parcalar p;
    auto *menu = new TOdaAnaMenu(&p.zemin, p.kabuk, p.ekran, 1);
    menu->Kur(1, 1, false);
    menu->setGeometry(600, 0, 188, 400);
    menu->Yerlesim();
    p.zemin.show();
    struct Anahtar
    {
        const char *ad;
        const char16_t *baslik;
        bool isaretli;
    };
    const Anahtar anahtarlar[] = {
        {"iROzelEngel", u"Özel Mesaj İptal", true},
        {"iRDavetIptal", u"Davet İptal", false},
    };
    for (const Anahtar &a : anahtarlar) {
        SCOPED_TRACE(a.ad);
        TIsikliResim *b = menu->ResimDugmesi(QString::fromLatin1(a.ad));
        ASSERT_TRUE(b);
        QAccessibleInterface *i = QAccessible::queryAccessibleInterface(b);
        ASSERT_TRUE(i);
        EXPECT_EQ(i->role(), QAccessible::CheckBox);
        EXPECT_EQ(i->text(QAccessible::Name), QString::fromUtf16(a.baslik));
        EXPECT_TRUE(i->state().checkable);
        EXPECT_EQ(i->state().checked, a.isaretli);
        EXPECT_EQ(i->childCount(), 0); // one object: its picture and caption are parts of it
        ASSERT_TRUE(i->actionInterface());
        const QStringList eylemler = i->actionInterface()->actionNames();
        EXPECT_EQ(eylemler.value(0), QAccessibleActionInterface::toggleAction());
        EXPECT_FALSE(eylemler.contains(QAccessibleActionInterface::pressAction()));
        p.ekran.log.clear();
        i->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        EXPECT_EQ(p.ekran.log, QStringList{QStringLiteral("resim ") + QString::fromLatin1(a.ad)});
        TOdaAnaMenu::AnahtarCevir(b); // what the screen does with the tap
        EXPECT_EQ(i->state().checked, !a.isaretli);
        // Space toggles it too.
        p.ekran.log.clear();
        QKeyEvent bosluk(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QCoreApplication::sendEvent(b, &bosluk);
        EXPECT_EQ(p.ekran.log, QStringList{QStringLiteral("resim ") + QString::fromLatin1(a.ad)});
    }
}

TEST(OdaParcalari, TheBannerKeepsASingleBoundedLineAndStartsOnlyWithText)
{
    Parcalar p;
    auto *banner = new TOdaKayanYazi(&p.zemin, p.kabuk, p.ekran, 1);
    EXPECT_EQ(banner->objectName(), QStringLiteral("RecKayanYazi"));
    EXPECT_FALSE(banner->Baslat(800));
    EXPECT_FALSE(banner->Kayiyor());
    banner->SetMetin(QStringLiteral("bir\nki\tuc") + QString(5000, QLatin1Char('x')));
    EXPECT_EQ(banner->Metin().size(), 4000);
    EXPECT_TRUE(banner->Metin().startsWith(QStringLiteral("bir ki uc")));
    EXPECT_TRUE(banner->Baslat(800));
    EXPECT_TRUE(banner->Kayiyor());
    EXPECT_EQ(banner->Zamanlayici().interval(), 50);
    banner->Durdur();
    EXPECT_FALSE(banner->Kayiyor());
    // Resumes only while shown.
    banner->hide();
    banner->Devam();
    EXPECT_FALSE(banner->Kayiyor());
    EXPECT_TRUE(p.ekran.log.isEmpty());
}
