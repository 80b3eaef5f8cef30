// The messenger panel for a user without a mouse and on the drawn screen: Tab reaches the
// contacts and Space opens a chat as a tap does, the state list opens with the keyboard on the
// current state, the own-nick menu has no Tab stop without a name, the contact list goes on
// after a flick, the main tab strip is drawn in the program's strip colours, and a friend who
// accepts an offer while online takes his place among the online friends.
#include "common/Rounding.h"
#include "messenger/KelvozTazuOrtak.h"
#include "messenger/LyOzel.h"
#include "messenger/LyOzeller.h"
#include "messenger/MessengerMetinleri.h"
#include "messenger/MsnListe.h"
#include "messenger/MyPopUp.h"
#include "messenger/RecNickimBaslik.h"
#include "ui/controls/MyButtonRect.h"
#include "tests/support/SekmeSirasi.h"
#include "tests/messenger/panel/PanelOrtami.h"
#include "tests/support/MessengerSahipKayitcilari.h"
#include "ui/base/Clock.h"
#include "ui/dialogs/DialogKlavyesi.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {
QByteArray klvMetin(const char *t) { return QByteArray(1, char(strlen(t))) + QByteArray(t); }

// The panel logged in on an active window (PanelOrtami.h), read as a screen reader reads it.
struct KlavyePaneli : AktifPanelOrtami
{
    // The element of the contact list that reads as focused (none: nullptr); only one may.
    QAccessibleInterface *odaktaki() const
    {
        QAccessibleInterface *l = QAccessible::queryAccessibleInterface(panel->Liste());
        QAccessibleInterface *bulunan = nullptr;
        int n = 0;
        for (int i = 0; i < l->childCount(); ++i)
            if (QAccessibleInterface *c = l->child(i); c && c->state().focused) {
                bulunan = c;
                ++n;
            }
        EXPECT_LE(n, 1);
        return bulunan;
    }
};

int renkliPiksel(const QImage &g, QRgb renk, const QRect &alan)
{
    int n = 0;
    const QRect r = alan.intersected(g.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += (g.pixel(x, y) & 0xFFFFFF) == (renk & 0xFFFFFF);
    return n;
}
} // namespace

// Tab goes from the own-nick header's keys into the contact list, whose elements are each
// focusable and named once; the arrow keys move over them, the drawn frame follows, and Space
// opens the contact's chat as a tap on his row does.
TEST(MsnKlavye, TabReachesAContactAndSpaceOpensHisChat)
{
    KlavyePaneli o;
    o.ver(60, QByteArray(1, 2) + klvMetin("ALI") + klvMetin("VELI"));
    TMsnListe *liste = o.panel->Liste();
    ASSERT_TRUE(liste->isVisible());
    o.panel->NickimBaslik()->MenuIkonu()->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 4 && QApplication::focusWidget() != liste; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), liste);

    QAccessibleInterface *l = QAccessible::queryAccessibleInterface(liste);
    QStringList adlar;
    for (int i = 0; i < l->childCount(); ++i) {
        EXPECT_TRUE(l->child(i)->state().focusable);
        adlar << l->child(i)->text(QAccessible::Name);
    }
    EXPECT_EQ(adlar, (QStringList{QStringLiteral("Arkadaşlarım (2) (0)"), QStringLiteral("Ali"),
                                  QStringLiteral("Veli"), Msn(9) + QStringLiteral(" (0) (0)")}));
    // The keyboard stands on the first element, the group.
    ASSERT_TRUE(o.odaktaki());
    EXPECT_EQ(o.odaktaki()->text(QAccessible::Name), adlar[0]);
    QTest::keyClick(liste, Qt::Key_Down);
    ASSERT_TRUE(o.odaktaki());
    EXPECT_EQ(o.odaktaki()->text(QAccessible::Name), QStringLiteral("Ali"));
    // The frame is drawn around Ali's row, not around the group's bar.
    const QRect ali = o.odaktaki()->rect().translated(-liste->mapToGlobal(QPoint(0, 0)));
    const QRect bar = l->child(0)->rect().translated(-liste->mapToGlobal(QPoint(0, 0)));
    const QImage g = liste->grab().toImage();
    EXPECT_GT(renkliPiksel(g, 0x36B8E8, ali), ali.width());
    EXPECT_EQ(renkliPiksel(g, 0x36B8E8, bar), 0);

    QTest::keyClick(liste, Qt::Key_End);
    EXPECT_EQ(o.odaktaki()->text(QAccessible::Name), adlar[3]);
    QTest::keyClick(liste, Qt::Key_Home);
    EXPECT_EQ(o.odaktaki()->text(QAccessible::Name), adlar[0]);
    QTest::keyClick(liste, Qt::Key_Down);

    // Space on Ali opens his chat as a tap does; Return on Veli opens his.
    QTest::keyClick(liste, Qt::Key_Space);
    ASSERT_EQ(o.panel->Ozeller()->Adet(), 1);
    EXPECT_EQ(o.panel->Ozeller()->Ozel(0)->Id(), QStringLiteral("ALI"));
    QTest::keyClick(liste, Qt::Key_Down);
    QTest::keyClick(liste, Qt::Key_Return);
    ASSERT_EQ(o.panel->Ozeller()->Adet(), 2);
    EXPECT_EQ(o.panel->Ozeller()->Ozel(1)->Id(), QStringLiteral("VELI"));
    // Space on the group's bar closes it, as its tap does.
    QTest::keyClick(liste, Qt::Key_Home);
    QTest::keyClick(liste, Qt::Key_Space);
    EXPECT_FALSE(o.panel->Oturum().Liste().getBaslik(1)->getBaslikAcik());
}

// The chats tab "Özeller", which comes once a chat opens, stands in Tab order beside the other
// tabs as it is seen, after "Kişi Ekle", not after everything the panel made before it.
TEST(MsnKlavye, TheChatsTabIsReachedWithTabBesideTheOtherTabs)
{
    KlavyePaneli o;
    o.ver(60, QByteArray(1, 2) + klvMetin("ALI") + klvMetin("VELI"));
    TMsnListe *liste = o.panel->Liste();
    liste->setFocus(Qt::TabFocusReason);
    QTest::keyClick(liste, Qt::Key_Down);
    QTest::keyClick(liste, Qt::Key_Space); // Ali's chat
    ASSERT_EQ(o.panel->Ozeller()->Adet(), 1);
    QWidget *kisiEkle = o.panel->findChild<QWidget *>(QStringLiteral("msnTab2"));
    QWidget *ozeller = o.panel->findChild<QWidget *>(QStringLiteral("msnTab3"));
    ASSERT_TRUE(kisiEkle && ozeller);
    ASSERT_TRUE(ozeller->isVisible());
    kisiEkle->setFocus(Qt::TabFocusReason);
    QTest::keyClick(kisiEkle, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), ozeller);
    EXPECT_EQ(erisim_yuruyusu::sekmeSirasiKusurlari(o.panel.get()).join(QLatin1Char('\n')).toStdString(), "");
}

// "Durum Değiştir" opens the states with the keyboard on the current one; the own-nick menu has
// no Tab stop that assistive technology cannot name. Both menus read as a list "Menü" of their
// entries (the entries were list items under a bare filler).
TEST(MsnKlavye, TheStateListOpensOnTheCurrentStateAndTheMenuHasNoUnnamedStop)
{
    const auto listeMi = [](TMyPopUp *m) {
        int n = 0;
        for (int id = 0; id <= m->SonId(); ++id) {
            TMyButtonRect *e = m->Eleman(id);
            if (!e)
                continue;
            ++n;
            QAccessibleInterface *i = QAccessible::queryAccessibleInterface(e);
            EXPECT_EQ(i->role(), QAccessible::ListItem) << e->GetMyText().toStdString();
            QAccessibleInterface *p = i->parent();
            ASSERT_TRUE(p) << e->GetMyText().toStdString();
            EXPECT_EQ(p->role(), QAccessible::List) << e->GetMyText().toStdString();
            EXPECT_EQ(p->text(QAccessible::Name), QStringLiteral("Menü"));
            EXPECT_GE(p->indexOfChild(i), 0);
        }
        EXPECT_GE(n, 2);
    };
    KlavyePaneli o;
    TRecNickimBaslik *h = o.panel->NickimBaslik();
    h->MenuIkonu()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(h->MenuIkonu(), Qt::Key_Space);
    TMyPopUp *menu = h->Popup();
    ASSERT_TRUE(menu);
    ASSERT_TRUE(menu->isVisible());
    for (QWidget *w : menu->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(menu) || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        QAccessibleInterface *i = QAccessible::queryAccessibleInterface(w);
        EXPECT_FALSE(i->text(QAccessible::Name).isEmpty()) << w->metaObject()->className();
    }
    EXPECT_EQ(QApplication::focusWidget(), menu->Eleman(800));
    listeMi(menu);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); // "Durum Değiştir"
    ASSERT_TRUE(QTest::qWaitFor([&] { return h->Popup() && h->Popup() != menu; }));
    EXPECT_EQ(QApplication::focusWidget(), h->Popup()->Eleman(800)); // online
    listeMi(h->Popup());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); // "Meşgul"
    EXPECT_EQ(o.panel->Oturum().getOnlineDurum(), 4);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !h->Popup(); }));
    // Opened again: the keyboard is on "Meşgul", the marked entry.
    o.panel->DurumListesiAc();
    ASSERT_TRUE(h->Popup());
    EXPECT_TRUE(h->Popup()->Eleman(802)->GetMesajGeldi());
    EXPECT_EQ(QApplication::focusWidget(), h->Popup()->Eleman(802));
}

// On the room's page, whose Escape presses its close key, Escape while one of the messenger's menus
// is on show closes that menu alone: the own-nick "Menü", its "Durum Değiştir" list, a contact's
// menu opened with the menu key (which takes the keyboard, on its first entry) or with a tap. The
// panel's "Kapat" is not pressed (the session goes on, friends see no one leave), and the keyboard
// is back where the menu came from.
TEST(MsnKlavye, EscapeClosesTheMenuOnShowAloneOverTheRoomsPage)
{
    enum class Menu { Kendi, Durum, SatirTusla, SatirDokunarak };
    const struct {
        const char *ad;
        Menu menu;
    } tablo[] = {
        {"own menu", Menu::Kendi},
        {"state list", Menu::Durum},
        {"contact's menu by the menu key", Menu::SatirTusla},
        {"contact's menu by a tap", Menu::SatirDokunarak},
    };
    for (const auto &c : tablo) {
        SCOPED_TRACE(c.ad);
        KlavyePaneli o;
        ui::iptalAlani(&o.pencere); // as the room's tab page is
        o.ver(60, QByteArray(1, 2) + klvMetin("ALI") + klvMetin("VELI"));
        TRecNickimBaslik *h = o.panel->NickimBaslik();
        TMsnListe *liste = o.panel->Liste();
        ASSERT_EQ(ui::iptalTusu(&o.pencere), h->KapatIkonu());
        QWidget *acan = nullptr;
        std::function<TMyPopUp *()> menu;
        switch (c.menu) {
        case Menu::Kendi:
        case Menu::Durum:
            h->MenuIkonu()->setFocus(Qt::TabFocusReason);
            if (c.menu == Menu::Kendi)
                QTest::keyClick(h->MenuIkonu(), Qt::Key_Space);
            else
                o.panel->DurumListesiAc();
            menu = [h] { return h->Popup(); };
            acan = h->MenuIkonu();
            ASSERT_TRUE(menu());
            ASSERT_TRUE(menu()->isAncestorOf(QApplication::focusWidget()));
            break;
        case Menu::SatirTusla:
        case Menu::SatirDokunarak:
            liste->setFocus(Qt::TabFocusReason);
            QTest::keyClick(liste, Qt::Key_Down); // Ali
            ASSERT_TRUE(o.odaktaki());
            ASSERT_EQ(o.odaktaki()->text(QAccessible::Name), QStringLiteral("Ali"));
            if (c.menu == Menu::SatirTusla) {
                QTest::keyClick(liste, Qt::Key_Menu);
                ASSERT_TRUE(liste->Popup());
                // The menu has the keyboard, on its first entry.
                EXPECT_EQ(QApplication::focusWidget(), liste->Popup()->Eleman(200));
            } else {
                liste->PopupOlusturGoster(*o.panel->Oturum().Liste().BuKullaniciyiBul(QStringLiteral("ALI")),
                                          {QStringLiteral("Profil")}, nullptr);
                ASSERT_EQ(QApplication::focusWidget(), liste);
            }
            menu = [liste] { return liste->Popup(); };
            acan = liste;
            break;
        }
        ASSERT_TRUE(menu() && menu()->isVisible());

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCoreApplication::processEvents(); // the panel's close would leave its click on this turn
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(menu());
        EXPECT_EQ(o.kabuk->kapat, 0);
        EXPECT_TRUE(h->KapatIkonu()->isEnabled());
        EXPECT_TRUE(o.panel->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), acan);
        if (acan == liste) {
            ASSERT_TRUE(o.odaktaki());
            EXPECT_EQ(o.odaktaki()->text(QAccessible::Name), QStringLiteral("Ali"));
        }
    }
}

// The main tab strip ("Daduzi", "Kişi Ekle", and "Özeller" with a chat open) is drawn as the
// program's tab strips are: its ground 0x236282, a 5-unit underline 0x37B9E9 along its foot and
// its headers 0xF8F8F8 (the selected one 0x36B8E8), none of the light grounds it had.
TEST(MsnEkran, TheMainTabStripIsDrawnInTheStripsColours)
{
    for (const double s : {1.0, 2.0}) {
        SCOPED_TRACE(s);
        qputenv("DEDO_MESSENGER_ADDRESS_HOST", "127.0.0.1");
        qputenv("DEDO_MESSENGER_ADDRESS_PORT", "9");
        QWidget pencere;
        pencere.resize(RoundToInt(320 * s), RoundToInt(480 * s));
        TKelvozTazuOrtak::Ayarlar a;
        a.nick = QStringLiteral("BORA");
        a.parola = QStringLiteral("x");
        a.s = s;
        TKelvozTazuOrtak panel(&pencere, std::move(a), std::make_unique<SahteMessengerKabuk>());
        panel.setGeometry(pencere.rect());
        pencere.show();
        TMemoryStream giris(QByteArray("\x1E\x00", 2) + klvMetin("Ankara") + QByteArray("\x00\x00", 2));
        panel.Oturum().SocketIsle().PaketIsle(54, giris);
        TMemoryStream liste(QByteArray(1, 1) + klvMetin("ALI"));
        panel.Oturum().SocketIsle().PaketIsle(60, liste);
        const TMsnListeSatir *r = panel.Oturum().Liste().BuKullaniciyiBul(QStringLiteral("ALI"));
        ASSERT_TRUE(r);
        panel.OpenChat(r->getNick(), r->getId(), panel.AciklamaYazisiVer(*r), 2, false);
        QWidget *serit = panel.findChild<QWidget *>(QStringLiteral("frmsnTabBaslik"));
        ASSERT_TRUE(serit);
        const QImage g = serit->grab().toImage();
        const int W = g.width(), H = g.height();
        const int cizgi = RoundToInt(5 * s);
        const int tw = RoundToInt(77 * s);
        // No light ground and no grey header (a few pixels of the captions' soft edges aside).
        EXPECT_EQ(renkliPiksel(g, 0xDDE6EC, g.rect()), 0);
        EXPECT_LT(renkliPiksel(g, 0xE8E8E8, g.rect()), tw);
        // The underline: every pixel of the strip's 5-unit foot, none above it at the right end.
        EXPECT_EQ(renkliPiksel(g, 0x37B9E9, QRect(0, H - cizgi, W, cizgi)), W * cizgi);
        EXPECT_EQ(renkliPiksel(g, 0x37B9E9, QRect(0, 0, W, H - cizgi)), 0);
        // The ground right of the headers and above them.
        EXPECT_EQ(renkliPiksel(g, 0x236282, QRect(W - 10, 0, 10, H - cizgi)), 10 * (H - cizgi));
        EXPECT_EQ(renkliPiksel(g, 0x236282, QRect(0, 0, W, 1)), W);
        // The selected "Daduzi" header and the two unselected ones ("Kişi Ekle"; "Özeller" carries
        // the new-message mark).
        EXPECT_GT(renkliPiksel(g, 0x36B8E8, QRect(0, 0, tw, H - cizgi)), tw * (H - cizgi) / 2);
        EXPECT_GT(renkliPiksel(g, 0xF8F8F8, QRect(tw, 0, tw, H - cizgi)), tw * (H - cizgi) / 2);
        EXPECT_GT(renkliPiksel(g, 0xFFC038, QRect(2 * tw, 0, tw, H - cizgi)), tw * (H - cizgi) / 2);
        qunsetenv("DEDO_MESSENGER_ADDRESS_HOST");
        qunsetenv("DEDO_MESSENGER_ADDRESS_PORT");
    }
}

// BORA's offer is accepted while ELIF is online: she takes her place among the online friends,
// at the top of his list on the screen, not after the offline ones out of sight.
TEST(MsnEkran, AFriendWhoAcceptsWhileOnlineStandsAmongTheOnlineOnes)
{
    KlavyePaneli o;
    QByteArray arkadaslar(1, 12);
    for (int i = 0; i < 12; ++i)
        arkadaslar += klvMetin(QStringLiteral("AHMET%1").arg(i, 2, 10, QLatin1Char('0')).toLatin1().constData());
    o.ver(60, arkadaslar);
    o.ver(55, QByteArray(1, 1) + klvMetin("ELIF"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return o.panel->Oturum().Liste().BuKullaniciyiBul(QStringLiteral("ELIF")); }));
    // Code 57: nick, state online, age, gender, city, picture, paid, camera, sound, platform.
    o.ver(57, klvMetin("ELIF") + QByteArray("\x01\x19\x01", 3) + klvMetin("Izmir") +
                  QByteArray("\x00\x00\x00\x00\x01", 5));
    TMsnListeModel &m = o.panel->Oturum().Liste();
    const TMsnListeSatir *elif = m.BuKullaniciyiBul(QStringLiteral("ELIF"));
    ASSERT_TRUE(elif);
    ASSERT_EQ(elif->getUstBaslikID(), 1);
    EXPECT_EQ(elif->getOnlineDurum(), kDurumOnline);
    // On the screen: the first row under the friends' bar, read first by assistive technology.
    TMsnListe *liste = o.panel->Liste();
    liste->KaydirmaAyarla(0);
    QAccessibleInterface *l = QAccessible::queryAccessibleInterface(liste);
    ASSERT_GT(l->childCount(), 2);
    EXPECT_EQ(l->child(1)->text(QAccessible::Name), QStringLiteral("Elif"));
    EXPECT_FALSE(l->child(1)->state().offscreen);
    EXPECT_EQ(m.getBaslik(1)->Satir(0), elif);
    EXPECT_EQ(m.getBaslik(1)->Baslik(), QStringLiteral("Arkadaşlarım (13) (1)"));
}

// The contact list scrolls as the inertial scroll box does: a quick flick goes on by itself
// after the release, slows and stops on the list's clock; a slow drag stops where it is let go;
// a press during the flick stops it and taps nothing.
TEST(MsnListeWidget, AFlickGoesOnAfterTheReleaseAndAPressStopsIt)
{
    TMsnListeModel m(1.0);
    m.BaslikEkle(1, 1, Msn(8), false);
    for (int i = 0; i < 200; ++i)
        m.KulaniciEkle(1, QStringLiteral("N%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("N%1").arg(i), false, 0,
                       1, 0, 1, nullptr, false);
    MsnListeSahibiKayitci g;
    ui::FakeClock saat;
    QWidget pencere;
    pencere.resize(320, 400);
    TMsnListe l(&pencere, m, g, true, saat);
    l.setGeometry(0, 0, 320, 400);
    pencere.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pencere));
    // The first row drawn at the top of the list: its nick, read from the screen's elements.
    auto ustteki = [&] {
        const auto e = m.ElemanBul(l.Kaydirma() + 1);
        return e && e->satir ? e->satir->getNick() : QString();
    };
    auto surukle = [&](int bas, int son, int adim, int msAdim) {
        QTest::mousePress(&l, Qt::LeftButton, {}, QPoint(100, bas));
        const int n = std::abs(son - bas) / adim;
        for (int k = 1; k <= n; ++k) {
            saat.advance(msAdim);
            QTest::mouseMove(&l, QPoint(100, bas + (son > bas ? k : -k) * adim));
        }
        saat.advance(msAdim);
        QTest::mouseRelease(&l, Qt::LeftButton, {}, QPoint(100, son));
    };
    // A quick flick of 250 units upwards in 60 ms.
    surukle(350, 100, 50, 10);
    const double birakinca = l.Kaydirma();
    EXPECT_GT(birakinca, 150);
    saat.advance(5000);
    EXPECT_GT(l.Kaydirma(), birakinca + 300);
    const double durdu = l.Kaydirma();
    saat.advance(5000);
    EXPECT_EQ(l.Kaydirma(), durdu); // it has stopped
    EXPECT_NE(ustteki(), QStringLiteral("N000"));

    // A slow drag: no fling after the release.
    l.KaydirmaAyarla(0);
    surukle(350, 100, 10, 100);
    const double yavas = l.Kaydirma();
    EXPECT_GT(yavas, 150);
    saat.advance(5000);
    EXPECT_EQ(l.Kaydirma(), yavas);

    // A press while it flies stops it, and taps no row.
    l.KaydirmaAyarla(0);
    surukle(350, 100, 50, 10);
    saat.advance(60);
    const int satirlar = g.satir;
    QTest::mousePress(&l, Qt::LeftButton, {}, QPoint(100, 200));
    QTest::mouseRelease(&l, Qt::LeftButton, {}, QPoint(100, 200));
    const double durduruldu = l.Kaydirma();
    saat.advance(5000);
    EXPECT_EQ(l.Kaydirma(), durduruldu);
    EXPECT_EQ(g.satir, satirlar);
    // The next tap is a tap again.
    QTest::mousePress(&l, Qt::LeftButton, {}, QPoint(100, 200));
    QTest::mouseRelease(&l, Qt::LeftButton, {}, QPoint(100, 200));
    EXPECT_EQ(g.satir, satirlar + 1);
}
