// The messenger's menus and row lists for a user without a mouse: each opened as the user opens
// it, Up, Down, Home and End move the keyboard from row to row as in every list of the program,
// Enter runs the row the keyboard is on and Escape closes a menu alone.
#include "messenger/KelvozTazuOrtak.h"
#include "messenger/LyKisiEkle.h"
#include "messenger/LyOzel.h"
#include "messenger/LyOzeller.h"
#include "messenger/LyTeklifler.h"
#include "messenger/MessengerMetinleri.h"
#include "messenger/MsnDugme.h"
#include "messenger/MsnListe.h"
#include "messenger/MyPopUp.h"
#include "messenger/RecNickimBaslik.h"
#include "messenger/RecTeklifSatir.h"
#include "messenger/frAramaSonuclari.h"
#include "messenger/frGizlilik.h"
#include "messenger/frmOzel.h"
#include "tests/messenger/panel/PanelOrtami.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/plus/DialogYonetici.h"
#include "ui/plus/Ekran.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

QByteArray menuMetni(const char *t) { return QByteArray(1, char(strlen(t))) + QByteArray(t); }

// The panel logged in as BORA on an active window (PanelOrtami.h), ALI and VELI online among
// his friends.
struct MenuPaneli : AktifPanelOrtami
{
    MenuPaneli() { ver(60, QByteArray(1, 2) + menuMetni("ALI") + menuMetni("VELI")); }
    // The own-nick "Menü" opened with Space on its key (the keyboard on its first entry).
    TMyPopUp *kendiMenusu()
    {
        TRecNickimBaslik *h = panel->NickimBaslik();
        h->MenuIkonu()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(h->MenuIkonu(), Qt::Key_Space);
        return h->Popup();
    }
    // The menu's entry with that text, chosen with Enter.
    static void sec(TMyPopUp *menu, const QString &metin)
    {
        ASSERT_TRUE(menu);
        for (int id = menu->SonId() - menu->Adet() + 1; id <= menu->SonId(); ++id)
            if (TMyButtonRect *e = menu->Eleman(id); e && e->GetMyText() == metin) {
                e->setFocus(Qt::TabFocusReason);
                QTest::keyClick(e, Qt::Key_Return);
                return;
            }
        FAIL() << "no entry " << metin.toStdString();
    }
};

// The entries of a menu, top to bottom.
QList<QWidget *> girdiler(TMyPopUp *menu)
{
    QList<QWidget *> l;
    if (menu)
        for (int id = menu->SonId() - menu->Adet() + 1; id <= menu->SonId(); ++id)
            l << menu->Eleman(id);
    return l;
}

QString adi(const QWidget *w)
{
    if (!w)
        return QStringLiteral("(none)");
    if (auto *b = qobject_cast<const TMyButtonRect *>(w); b && !b->GetMyText().isEmpty())
        return b->GetMyText();
    return w->objectName() + QLatin1Char(':') + w->accessibleName();
}

// One list of the messenger: opened as its user opens it, it gives the rows the keyboard goes to
// (top to bottom, the first with the keyboard), and the menu whose Escape closes it alone.
struct Liste
{
    QList<QWidget *> satirlar;
    std::function<bool()> menuAcik; // none: not a menu
    QWidget *menuyuAcan = nullptr;  // where Escape leaves the keyboard
};

// The list of rows of offers or search results (none: empty): the button of that column in each
// row, the keyboard on the first.
template <class Satirlar>
Liste dugmeSutunu(Satirlar *t, int sutun)
{
    Liste l;
    for (int i = 0; t && i < t->SatirSayisi(); ++i)
        l.satirlar << t->Satir(i)->Buton(sutun);
    if (!l.satirlar.isEmpty())
        l.satirlar.first()->setFocus(Qt::TabFocusReason);
    return l;
}

struct Durum
{
    const char *ad;
    std::function<Liste(MenuPaneli &)> ac;
};

} // namespace

// Every menu and row list of the messenger, opened for real, takes Down, Up, End and Home from
// row to row (each row reached has the keyboard, on show), and Escape then closes a menu alone,
// the keyboard back where the menu came from.
TEST(MsnMenuSatirlari, ArrowsHomeAndEndMoveTheKeyboardOverEveryMenuAndList)
{
    const Durum tablo[] = {
        {"own-nick menu",
         [](MenuPaneli &o) {
             TMyPopUp *m = o.kendiMenusu();
             TRecNickimBaslik *h = o.panel->NickimBaslik();
             return Liste{girdiler(m), [h] { return h->Popup() != nullptr; }, h->MenuIkonu()};
         }},
        {"state list",
         [](MenuPaneli &o) {
             MenuPaneli::sec(o.kendiMenusu(), Msn(47)); // "Durum Değiştir"
             TRecNickimBaslik *h = o.panel->NickimBaslik();
             EXPECT_TRUE(QTest::qWaitFor([h] { return h->Popup() && h->Popup()->Eleman(800)->hasFocus(); }));
             return Liste{girdiler(h->Popup()), [h] { return h->Popup() != nullptr; }, h->MenuIkonu()};
         }},
        {"contact's menu",
         [](MenuPaneli &o) {
             TMsnListe *liste = o.panel->Liste();
             liste->setFocus(Qt::TabFocusReason);
             QTest::keyClick(liste, Qt::Key_Down); // Ali
             QTest::keyClick(liste, Qt::Key_Menu);
             return Liste{girdiler(liste->Popup()), [liste] { return liste->Popup() != nullptr; }, liste};
         }},
        {"chat's menu",
         [](MenuPaneli &o) {
             const TMsnListeSatir *r = o.panel->Oturum().Liste().BuKullaniciyiBul(QStringLiteral("ALI"));
             o.panel->OpenChat(r->getNick(), r->getId(), o.panel->AciklamaYazisiVer(*r), 1, true);
             TLyOzel *c = o.panel->Ozeller()->BuOzeliBulKullaniciAdi(QStringLiteral("ALI"));
             if (!c || !c->Form())
                 return Liste{};
             c->Form()->activateWindow();
             EXPECT_TRUE(QTest::qWaitForWindowActive(c->Form()));
             c->MenuDugmesi()->setFocus(Qt::TabFocusReason);
             QTest::keyClick(c->MenuDugmesi(), Qt::Key_Space);
             const QList<QWidget *> l = girdiler(c->Popup());
             // The keyboard stays on "Menü"; Tab goes on into the list, on its first entry.
             EXPECT_EQ(QApplication::focusWidget(), c->MenuDugmesi());
             QTest::keyClick(c->MenuDugmesi(), Qt::Key_Tab);
             return Liste{l, [c] { return c->Popup() != nullptr; }, c->MenuDugmesi()};
         }},
        {"friend offers",
         [](MenuPaneli &o) {
             for (const char *n : {"CAN", "CEM", "DERYA"})
                 o.ver(62, menuMetni(n) + QByteArray("\x1E\x00", 2) + menuMetni("Bursa") + QByteArray("\x00\x00", 2));
             o.panel->AnaTabSec(4);
             return dugmeSutunu(o.panel->Teklifler(), 2); // "Kabul"
         }},
        {"search results",
         [](MenuPaneli &o) {
             o.panel->AnaTabSec(2);
             o.panel->KisiEkle()->AramaPaketiGonder(1, 0);
             QByteArray p("\x00\x04\x00\x00\x00\x00\x00\x04", 8);
             for (const char *n : {"EFE", "ONUR", "SELIN", "TUNA"})
                 p += menuMetni(n) + QByteArray(1, char(25)) + menuMetni("Ankara") + QByteArray(1, 0);
             o.ver(72, p);
             auto *d = qobject_cast<TfrAramaSonuclari *>(
                 o.panel->Ekran()->getDialogYonetici()->YuzeyDialogUzerindekiNesneyiVer(
                     QStringLiteral("frOASonucYuzeyDialogPlus")));
             return dugmeSutunu(d, 2); // "Teklif Et"
         }},
        {"privacy options",
         [](MenuPaneli &o) {
             MenuPaneli::sec(o.kendiMenusu(), Msn(50)); // "Gizlilik"
             o.ver(68, QByteArray("\x00\x00\x00", 3));
             Liste l;
             TfrGizlilik *g = o.panel->Gizlilik();
             if (!g)
                 return l;
             for (const char *ad : {"Rb0", "Rb2", "Rb1", "CbGozukme", "CbHickimse"})
                 l.satirlar << g->Satir(QLatin1String(ad));
             l.satirlar << g->findChild<QWidget *>(QStringLiteral("BKapat")); // the buttons' row, under the middle
             l.satirlar.first()->setFocus(Qt::TabFocusReason);
             return l;
         }},
    };
    for (const Durum &d : tablo) {
        SCOPED_TRACE(d.ad);
        MenuPaneli o;
        const Liste l = d.ac(o);
        ASSERT_GE(l.satirlar.size(), 2);
        ASSERT_FALSE(l.satirlar.contains(nullptr));
        const auto odak = [] { return adi(QApplication::focusWidget()).toStdString(); };
        ASSERT_EQ(odak(), adi(l.satirlar.first()).toStdString());
        // A list just filled lays its rows out on the next turn of the event loop.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !l.satirlar.first()->visibleRegion().isEmpty(); }));
        const int son = int(l.satirlar.size()) - 1;
        int i = 0; // the row the keyboard is on
        for (const Qt::Key tus : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_End, Qt::Key_Up, Qt::Key_Home}) {
            SCOPED_TRACE(QTest::toString(tus));
            switch (tus) {
            case Qt::Key_Down: i = std::min(i + 1, son); break;
            case Qt::Key_Up: i = std::max(i - 1, 0); break;
            case Qt::Key_End: i = son; break;
            default: i = 0; break;
            }
            QTest::keyClick(QApplication::focusWidget(), tus);
            QWidget *w = l.satirlar.at(i);
            EXPECT_EQ(odak(), adi(w).toStdString());
            EXPECT_TRUE(w->isVisible());
            EXPECT_FALSE(w->visibleRegion().isEmpty()); // in view, not scrolled away
        }
        if (l.menuAcik) {
            ASSERT_TRUE(l.menuAcik());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_FALSE(l.menuAcik());
            EXPECT_EQ(o.kabuk->kapat, 0);
            EXPECT_TRUE(o.panel->isVisible());
            EXPECT_EQ(QApplication::focusWidget(), l.menuyuAcan);
        }
    }
}

// Enter runs the entry the arrows reached: Down twice in "Durum Değiştir" and Enter sets the
// third state, "Meşgul".
TEST(MsnMenuSatirlari, EnterRunsTheEntryTheArrowsReached)
{
    MenuPaneli o;
    MenuPaneli::sec(o.kendiMenusu(), Msn(47));
    TRecNickimBaslik *h = o.panel->NickimBaslik();
    ASSERT_TRUE(QTest::qWaitFor([h] { return h->Popup() && h->Popup()->Eleman(800)->hasFocus(); }));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    ASSERT_EQ(QApplication::focusWidget(), h->Popup()->Eleman(802));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(o.panel->Oturum().getOnlineDurum(), 4);
}

// A menu longer than the screen scrolls its entries: the entry End and Home reach comes into
// view with the keyboard.
TEST(MsnMenuSatirlari, TheEntryReachedInALongMenuComesIntoView)
{
    QWidget pencere;
    pencere.resize(320, 200);
    TMyPopUp p(&pencere, QStringLiteral("popupMenu"), 200, 192, 320, 200, 1, 1, nullptr, false, 34, 12);
    for (int i = 0; i < 12; ++i)
        p.Ekle(QStringLiteral("Seçenek %1").arg(i + 1), false);
    p.Goster(0, 0, false, false);
    pencere.show();
    pencere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&pencere));
    ASSERT_LE(p.height(), 200);
    p.OdakVer();
    ASSERT_EQ(QApplication::focusWidget(), p.Eleman(200));
    const auto gorunur = [&p](int id) { return p.Eleman(id)->visibleRegion().boundingRect() == p.Eleman(id)->rect(); };
    ASSERT_FALSE(gorunur(211));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    EXPECT_EQ(QApplication::focusWidget(), p.Eleman(211));
    EXPECT_TRUE(gorunur(211));
    EXPECT_FALSE(gorunur(200));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
    EXPECT_EQ(QApplication::focusWidget(), p.Eleman(200));
    EXPECT_TRUE(gorunur(200));
}
