// The messenger's widgets without a connection: the popup list, the contact list's taps and
// drags, the own-nick header, the privacy and start-up dialogs, the status screen and the panel
// as packets fill it.
#include "common/IniFile.h"
#include "common/Rounding.h"
#include "messenger/KelvozTazuOrtak.h"
#include "messenger/LyBaglantiMesajlari.h"
#include "messenger/MessengerMetinleri.h"
#include "messenger/MsnDugme.h"
#include "messenger/MsnIkonlari.h"
#include "messenger/MsnListe.h"
#include "messenger/MyPopUp.h"
#include "messenger/RecNickimBaslik.h"
#include "messenger/frGizlilik.h"
#include "tests/messenger/panel/PanelOrtami.h"
#include "tests/support/MessengerKabukDublor.h"
#include "tests/support/ErisimAraclari.h"
#include "tests/support/ErisimDinleyicisi.h"
#include "tests/support/MessengerSahipKayitcilari.h"

#include "ui/base/Erisilebilirlik.h"

#include <QAccessible>
#include <QApplication>
#include <QMouseEvent>
#include <QDir>
#include <QTemporaryDir>
#include <QSet>
#include <QTest>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace {
QByteArray metin(const char *t) { return QByteArray(1, char(strlen(t))) + QByteArray(t); }

TKelvozTazuOrtak::Ayarlar panelAyarlari(const char *nick)
{
    TKelvozTazuOrtak::Ayarlar a;
    a.nick = QString::fromLatin1(nick);
    a.parola = QStringLiteral("x");
    return a;
}
} // namespace

TEST(MsnPopUp, IdsHeightAndPlacement)
{
    QWidget zemin;
    zemin.resize(320, 480);
    std::vector<int> secilen;
    TMyPopUp p(&zemin, QStringLiteral("popupMenu"), 200, 192, 320, 480, 1, 1,
               [&](QObject *, int i, const QString &) { secilen.push_back(i); }, true, 34, 12);
    p.Ekle(QStringLiteral("a"), false);
    p.Ekle(QStringLiteral("b"), false);
    p.Ekle(QStringLiteral("c"), false);
    EXPECT_EQ(p.height(), 3 * 34 + 4 + 3);
    ASSERT_NE(p.Eleman(202), nullptr);
    p.Eleman(202)->activate();
    EXPECT_EQ(secilen, std::vector<int>{202});
    // Past the right edge: moved to end 2 units before it; past the bottom: flipped above.
    p.Goster(300, 10, false, false);
    EXPECT_EQ(p.x(), 320 - 192 - 2);
    p.Goster(10, 450, false, true);
    EXPECT_EQ(p.y(), 450 - 109 - 34);
    p.Goster(10, 400, false, false);
    EXPECT_EQ(p.y(), 400 - 109);
    p.GizliIseGosterGosteriyorsaGizle(0, 0, false);
    EXPECT_FALSE(p.isVisible());
    // Many entries: never higher than the screen.
    for (int i = 0; i < 40; ++i)
        p.Ekle(QStringLiteral("x"), false);
    EXPECT_LE(p.height(), 480);
}

TEST(MsnIkonlari, EveryNameExists)
{
    for (const QString &ad : MsnIkonlari::Adlar())
        EXPECT_FALSE(MsnIkonlari::Ikon(ad, 16).isNull()) << ad.toStdString();
    EXPECT_TRUE(MsnIkonlari::Ikon(QStringLiteral("yok"), 16).isNull());
    EXPECT_TRUE(MsnIkonlari::DurumIkonAdi(9).isEmpty());
}

TEST(MsnListeWidget, TapsDragsAndMenus)
{
    TMsnListeModel m(1.0);
    m.BaslikEkle(1, 1, Msn(8), false);
    m.BaslikEkle(2, 1, Msn(9), false);
    for (int i = 0; i < 30; ++i)
        m.KulaniciEkle(1, QStringLiteral("N%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("N%1").arg(i), false, 0,
                       1, 0, 1, nullptr, false);
    MsnListeSahibiKayitci g;
    g.baslikIsleyici = [&](TMsnListeBaslik &b) { m.baslikClickOrtak(b, nullptr); };
    const int &baslik = g.baslik, &satir = g.satir, &menu = g.menu;
    QWidget pencere;
    pencere.resize(320, 400);
    TMsnListe l(&pencere, m, g);
    l.setGeometry(0, 0, 320, 400);
    pencere.show();
    const double ilkSatir = 36 + 2 + 2 + 18; // middle of the first row
    l.BasVeBirak(QPointF(100, ilkSatir), 5);
    EXPECT_EQ(satir, 1);
    l.BasVeBirak(QPointF(100, ilkSatir), 6); // a drag: no tap
    EXPECT_EQ(satir, 1);
    l.BasVeBirak(QPointF(310, ilkSatir));
    EXPECT_EQ(menu, 1);
    TMsnListeSatir *r = m.getBaslik(1)->Satir(0);
    l.PopupOlusturGoster(*r, {Msn(46)}, nullptr);
    ASSERT_NE(l.Popup(), nullptr);
    EXPECT_TRUE(r->MenuSecili());
    // A second open for the same row only closes it.
    l.PopupOlusturGoster(*r, {Msn(46)}, nullptr);
    EXPECT_EQ(l.Popup(), nullptr);
    EXPECT_FALSE(r->MenuSecili());
    // A header tap with a menu open only closes the menu.
    l.PopupOlusturGoster(*r, {Msn(46)}, nullptr);
    l.BasVeBirak(QPointF(100, 10));
    EXPECT_EQ(baslik, 0);
    EXPECT_EQ(l.Popup(), nullptr);
    l.BasVeBirak(QPointF(100, 10));
    EXPECT_EQ(baslik, 1);
    EXPECT_FALSE(m.getBaslik(1)->getBaslikAcik());
    // Only what is in view is painted.
    m.baslikClickOrtak(*m.getBaslik(1), nullptr);
    l.repaint();
    EXPECT_LE(l.BoyananSatirSayisi(), 400 / 36 + 2);
    // The row whose menu is open goes away: the menu closes.
    l.PopupOlusturGoster(*m.getBaslik(1)->Satir(3), {Msn(46)}, nullptr);
    m.KisisilNick(m.getBaslik(1)->Satir(3)->getNick(), 1);
    EXPECT_EQ(l.Popup(), nullptr);
    // A popup of the panel outside the list is open: a title-bar tap only closes it.
    g.disaridaPopupVar = true;
    const int once = g.baslik, sorular = g.disariSorusu;
    l.BasVeBirak(QPointF(100, 10));
    EXPECT_EQ(g.baslik, once);
    EXPECT_EQ(g.disariSorusu, sorular + 1);
}

// The contact list as a screen reader reads it: a list whose items are the group headers
// (expandable, open or closed) and the rows of the open groups, each row named by its nick as
// shown and described by its state; pressing an item is a tap on it, a row's menu action a tap on
// its menu icon, and a row scrolled out of the view is there too, marked off screen.
// A press goes to the element under it (a title bar, a row, a row's menu icon) and ends without
// a tap when the pointer leaves that element on any side, as real mouse events make it.
TEST(MsnListeWidget, ARowMenuOpensAtTheRowWhereverTheListIsScrolled)
{
    TMsnListeModel m(1.0);
    m.BaslikEkle(1, 1, Msn(8), false);
    for (int i = 0; i < 30; ++i)
        m.KulaniciEkle(1, QStringLiteral("N%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("N%1").arg(i), false, 0,
                       1, 0, 1, nullptr, false);
    MsnListeSahibiKayitci g;
    QWidget pencere;
    pencere.resize(320, 400);
    TMsnListe l(&pencere, m, g);
    l.setGeometry(0, 0, 320, 400);
    pencere.show();
    TMsnListeSatir *r = m.getBaslik(1)->Satir(8);
    l.PopupOlusturGoster(*r, {Msn(46)}, nullptr);
    ASSERT_NE(l.Popup(), nullptr);
    const int ustte = l.Popup()->y();
    l.PopUpYokEt();
    l.KaydirmaAyarla(150);
    l.PopupOlusturGoster(*r, {Msn(46)}, nullptr);
    ASSERT_NE(l.Popup(), nullptr);
    EXPECT_EQ(l.Popup()->y(), ustte - 150); // the row moved up by the scroll, and the menu with it
}

TEST(MsnListeWidget, APressEndsWithoutATapWhenThePointerLeavesItsElement)
{
    TMsnListeModel m(1.0);
    m.BaslikEkle(1, 1, Msn(8), false);
    for (int i = 0; i < 3; ++i)
        m.KulaniciEkle(1, QStringLiteral("N%1").arg(i), QStringLiteral("N%1").arg(i), false, 0, 1, 0, 1, nullptr, false);
    MsnListeSahibiKayitci g;
    g.baslikIsleyici = [&](TMsnListeBaslik &b) { m.baslikClickOrtak(b, nullptr); };
    QWidget pencere;
    pencere.resize(320, 400);
    TMsnListe l(&pencere, m, g);
    l.setGeometry(0, 0, 320, 400);
    pencere.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pencere));
    // s = 1: title bar 0 to 36; the first row's middle at 58; its indent 0 to 22; its menu icon
    // from 284 to the pane's right edge at 320.
    const int bar = 10, barAlt = 33, satir = 58;
    struct Durum
    {
        const char *ad;
        QPoint bas, git;
        int satir, menu, baslik;
    };
    const Durum durumlar[] = {
        {"row, a small move inside it", {100, satir}, {104, satir}, 1, 0, 0},
        {"row, out to the left into the indent", {100, satir}, {15, satir}, 0, 0, 0},
        {"row, into its menu icon: still the row", {100, satir}, {300, satir}, 1, 0, 0},
        {"menu icon, a small move inside it", {310, satir}, {306, satir}, 0, 1, 0},
        {"menu icon, out to the left onto the row", {310, satir}, {270, satir}, 0, 0, 0},
        {"title bar, a small move inside it", {100, bar}, {140, bar + 4}, 0, 0, 1},
        {"title bar, out below it by 4 units", {100, barAlt}, {100, barAlt + 4}, 0, 0, 0},
        {"the indent beside a row is no element", {10, satir}, {10, satir}, 0, 0, 0},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        const int s0 = g.satir, m0 = g.menu, b0 = g.baslik;
        QTest::mousePress(&l, Qt::LeftButton, {}, d.bas);
        QTest::mouseMove(&l, d.git);
        QTest::mouseRelease(&l, Qt::LeftButton, {}, d.git);
        EXPECT_EQ(g.satir - s0, d.satir);
        EXPECT_EQ(g.menu - m0, d.menu);
        EXPECT_EQ(g.baslik - b0, d.baslik);
        // Toggled groups and opened menus go back for the next case.
        if (!m.getBaslik(1)->getBaslikAcik())
            m.baslikClickOrtak(*m.getBaslik(1), nullptr);
        l.PopUpYokEt();
        for (int i = 0; i < 3; ++i)
            m.getBaslik(1)->Satir(i)->MenuSecimIptal();
    }
}

// The title bars show the hand cursor as the pointer moves over them (off the phones only); rows
// keep the arrow.
TEST(MsnListeWidget, TitleBarsShowTheHandCursorOffThePhones)
{
    TMsnListeModel m(1.0);
    m.BaslikEkle(1, 1, Msn(8), false);
    m.BaslikEkle(2, 1, Msn(9), false);
    m.KulaniciEkle(1, QStringLiteral("AYSE"), QStringLiteral("AYSE"), false, 0, 1, 0, 1, nullptr, false);
    MsnListeSahibiKayitci g;
    for (const bool elImleci : {true, false}) {
        SCOPED_TRACE(elImleci ? "desktop" : "phone");
        QWidget pencere;
        pencere.resize(320, 400);
        TMsnListe l(&pencere, m, g, elImleci);
        l.setGeometry(0, 0, 320, 400);
        pencere.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&pencere));
        const auto uzerinde = [&](QPoint p) {
            QMouseEvent e(QEvent::MouseMove, p, l.mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(&l, &e);
            return l.cursor().shape();
        };
        const Qt::CursorShape el = elImleci ? Qt::PointingHandCursor : Qt::ArrowCursor;
        EXPECT_EQ(uzerinde(QPoint(100, 10)), el) << "the first group's title bar";
        EXPECT_EQ(uzerinde(QPoint(100, 58)), Qt::ArrowCursor) << "a row";
        const int ikinciBar = RoundToInt(m.ToplamYukseklik()) - 20;
        EXPECT_EQ(uzerinde(QPoint(100, ikinciBar)), el) << "the second group's title bar";
        EXPECT_EQ(uzerinde(QPoint(100, 390)), Qt::ArrowCursor) << "below the groups";
    }
}

TEST(MsnListeWidget, HeadersAndContactRowsAreReadableItems)
{
    TMsnListeModel m(1.0);
    m.BaslikEkle(1, 1, Msn(8), false);
    struct Kisi
    {
        const char *nick;
        uint8_t durum;
        const char16_t *aciklama;
    };
    const Kisi kisiler[] = {
        {"AYSE", kDurumOnline, u"Online"},       {"MEHMET", kDurumMesgul, u"Meşgul"},
        {"SELIN", kDurumDisarida, u"Dışarıda"},  {"VELI", kDurumMesajAlma, u"Mesaj Almıyor"},
        {"ZEYNEP", kDurumOffline, u"Offline"},
    };
    for (const Kisi &k : kisiler)
        m.KulaniciEkle(1, QString::fromLatin1(k.nick), QString::fromLatin1(k.nick), false, 0, k.durum, 0, 1, nullptr,
                       false);
    for (int i = 0; i < 20; ++i) // enough for the last rows to lie below the view
        m.KulaniciEkle(1, QStringLiteral("ZZ%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("Z%1").arg(i), false,
                       0, kDurumOffline, 0, 1, nullptr, false);
    MsnListeSahibiKayitci g;
    g.baslikIsleyici = [&](TMsnListeBaslik &b) { m.baslikClickOrtak(b, nullptr); };
    QWidget pencere;
    pencere.resize(320, 400);
    TMsnListe l(&pencere, m, g);
    l.setGeometry(0, 0, 320, 400);
    pencere.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pencere));

    QAccessibleInterface *liste = QAccessible::queryAccessibleInterface(&l);
    ASSERT_TRUE(liste);
    EXPECT_EQ(liste->role(), QAccessible::List);
    EXPECT_EQ(liste->text(QAccessible::Name), QStringLiteral("Kişi listesi"));
    ASSERT_EQ(liste->childCount(), 1 + 25);
    QAccessibleInterface *baslik = liste->child(0);
    ASSERT_TRUE(baslik);
    EXPECT_EQ(baslik->role(), QAccessible::ListItem);
    EXPECT_EQ(baslik->text(QAccessible::Name), m.getBaslik(1)->Baslik());
    EXPECT_TRUE(baslik->state().expandable);
    EXPECT_TRUE(baslik->state().expanded);
    EXPECT_EQ(baslik->parent()->object(), &l);
    EXPECT_EQ(liste->indexOfChild(baslik), 0);

    // Each row in the painted order, named and described, with its press and menu actions.
    QStringList beklenen;
    for (int r = 0; r < m.getBaslik(1)->getSatirListCount(); ++r)
        beklenen << m.getBaslik(1)->Satir(r)->getNickLabelTxt();
    QStringList okunan;
    for (int k = 1; k < liste->childCount(); ++k) {
        QAccessibleInterface *c = liste->child(k);
        ASSERT_TRUE(c);
        EXPECT_EQ(c->role(), QAccessible::ListItem);
        EXPECT_EQ(liste->indexOfChild(c), k);
        okunan << c->text(QAccessible::Name);
        ASSERT_TRUE(c->actionInterface());
        const QStringList eylemler = c->actionInterface()->actionNames();
        EXPECT_EQ(eylemler, (QStringList{QAccessibleActionInterface::pressAction(),
                                         QAccessibleActionInterface::showMenuAction()}));
    }
    EXPECT_EQ(okunan, beklenen);
    for (const Kisi &k : kisiler) {
        SCOPED_TRACE(k.nick);
        const TMsnListeSatir *r = m.BuKullaniciyiBul(QString::fromLatin1(k.nick));
        ASSERT_TRUE(r);
        QAccessibleInterface *c = erisimdeBul(liste, r->getNickLabelTxt(), QAccessible::ListItem);
        ASSERT_TRUE(c);
        EXPECT_EQ(c->text(QAccessible::Description), QString::fromUtf16(k.aciklama));
        EXPECT_FALSE(c->state().offscreen);
        // The object at the row's place on the screen is the row.
        const QRect alan = c->rect();
        EXPECT_EQ(liste->childAt(alan.center().x(), alan.center().y()), c);
    }
    EXPECT_TRUE(liste->child(liste->childCount() - 1)->state().offscreen);
    EXPECT_EQ(adsizlar(&pencere), "");

    // A row's press and menu action are the taps.
    QAccessibleInterface *ayse = erisimdeBul(liste, m.BuKullaniciyiBul(QStringLiteral("AYSE"))->getNickLabelTxt(),
                                             QAccessible::ListItem);
    ASSERT_TRUE(ayse);
    ayse->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(g.satir, 1);
    ayse->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    EXPECT_EQ(g.menu, 1);
    EXPECT_TRUE(m.BuKullaniciyiBul(QStringLiteral("AYSE"))->MenuSecili());

    // The header's press closes the group: its rows leave the list and it reads as closed.
    liste->child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(g.baslik, 1);
    ASSERT_EQ(liste->childCount(), 1);
    EXPECT_TRUE(liste->child(0)->state().collapsed);
    EXPECT_FALSE(liste->child(0)->state().expanded);
}

// A change of the contact list costs assistive technology signals for what changed only, whatever
// the list holds: a contact that comes is made and shown (and the group's caption, which counts
// it, is renamed); one whose state changes is described anew; one that goes is destroyed. The
// rows a screen reader has read keep their objects, each reading its own row. (The list used to
// re-announce itself whole on every change: 19 signals for 4 rows, 352 for 18, 411 for 20.)
TEST(MsnListeWidget, AListChangeCostsSignalsOnlyForTheRowsThatChanged)
{
    struct Adim
    {
        const char *ad;
        std::function<void(TMsnListeModel &)> yap;
        qint64 sinyal;
    };
    const Adim adimlar[] = {
        {"a contact comes",
         [](TMsnListeModel &m) {
             m.KulaniciEkle(1, QStringLiteral("AAA"), QStringLiteral("AAA"), false, 0, kDurumOnline, 0, 1, nullptr,
                            true);
         },
         3},
        {"his state changes", [](TMsnListeModel &m) { m.OnlineYap(kDurumMesgul, QStringLiteral("AAA"), 0); }, 1},
        {"he goes online no more", [](TMsnListeModel &m) { m.OnlineYap(kDurumOffline, QStringLiteral("AAA"), 1); },
         2},
        {"he goes", [](TMsnListeModel &m) { m.KisisilNick(QStringLiteral("AAA"), 1); }, 2},
    };
    for (const int adet : {4, 18, 20, 200}) {
        SCOPED_TRACE(adet);
        TMsnListeModel m(1.0);
        m.BaslikEkle(1, 1, Msn(8), false);
        MsnListeSahibiKayitci g;
        QWidget pencere;
        pencere.resize(320, 400);
        TMsnListe l(&pencere, m, g);
        l.setGeometry(0, 0, 320, 400);
        pencere.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&pencere));
        for (int i = 0; i < adet; ++i)
            m.KulaniciEkle(1, QStringLiteral("K%1").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("K%1").arg(i),
                           false, 0, kDurumOffline, 1, 1, nullptr, true);
        // A screen reader has read the whole list.
        QAccessibleInterface *liste = QAccessible::queryAccessibleInterface(&l);
        ASSERT_TRUE(liste);
        ASSERT_EQ(liste->childCount(), 1 + adet);
        QList<QAccessible::Id> okunan;
        for (int k = 0; k < liste->childCount(); ++k)
            okunan << QAccessible::uniqueId(liste->child(k));

        for (const Adim &a : adimlar) {
            SCOPED_TRACE(a.ad);
            ErisimDinleyicisi dinleyici;
            a.yap(m);
            QCoreApplication::processEvents(); // told on the next turn of the event loop
            EXPECT_EQ(dinleyici.sinyaller(), a.sinyal);
            EXPECT_EQ(dinleyici.say(QAccessible::ObjectReorder), 0);
            for (const ErisimDinleyicisi::Olay &o : dinleyici.olaylar()) {
                EXPECT_FALSE(o.desteksiz) << o.tur;
                if (o.tur == QAccessible::ObjectCreated || o.tur == QAccessible::ObjectShow ||
                    o.tur == QAccessible::ObjectDestroyed || o.tur == QAccessible::DescriptionChanged)
                    EXPECT_EQ(o.ad, QStringLiteral("Aaa")) << o.tur;
            }
        }
        // The objects read before stay, each reading its own row at its place.
        ASSERT_EQ(liste->childCount(), 1 + adet);
        for (int k = 0; k < okunan.size(); ++k) {
            QAccessibleInterface *c = QAccessible::accessibleInterface(okunan[k]);
            ASSERT_TRUE(c) << k;
            EXPECT_EQ(liste->indexOfChild(c), k);
            EXPECT_EQ(c->text(QAccessible::Name), k == 0 ? m.getBaslik(1)->Baslik()
                                                          : m.getBaslik(1)->Satir(k - 1)->getNickLabelTxt());
        }
    }
}

// Rows scrolled out of the contact list read as off the screen and claim no place on it; the
// rows in view read as on it, each within the list's place on the screen (a row cut by the
// list's edge claims only its part in view). A scroll tells assistive technology of the rows that
// came into the view (shown) and of the ones that left it (hidden), and only of them: as many announcements for a
// list of 2000 as for one of 40. (A scroll told nothing: a screen reader kept the rows it had
// read as on the screen, and a row out of the view claimed a place over what lies above or below
// the list.)
TEST(MsnListeWidget, RowsScrolledOutReadAsOffTheScreenAndAScrollTellsOnlyTheRowsThatCrossed)
{
    std::vector<int> duyurular;
    for (const int adet : {40, 2000}) {
        SCOPED_TRACE(adet);
        TMsnListeModel m(1.0);
        m.BaslikEkle(1, 1, Msn(8), false);
        for (int i = 0; i < adet; ++i)
            m.KulaniciEkle(1, QStringLiteral("K%1").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("K%1").arg(i),
                           false, 0, kDurumOffline, 1, 1, nullptr, false);
        MsnListeSahibiKayitci g;
        QWidget pencere;
        pencere.resize(320, 480);
        TMsnListe l(&pencere, m, g);
        // Under a header strip of the window, as in the panel: what lies above the list is not it.
        l.setGeometry(0, 50, 320, 400);
        pencere.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&pencere));
        QAccessibleInterface *liste = QAccessible::queryAccessibleInterface(&l);
        ASSERT_TRUE(liste);
        ASSERT_EQ(liste->childCount(), 1 + adet);
        const QRect listeEkranda(l.mapToGlobal(QPoint(0, 0)), l.size());
        // The rows on show by what assistive technology reads, each checked against its place.
        const auto gorunenler = [&] {
            QSet<QString> adlar;
            for (int k = 0; k < liste->childCount(); ++k) {
                QAccessibleInterface *c = liste->child(k);
                const QRect alan = c->rect();
                if (c->state().offscreen) {
                    EXPECT_TRUE(alan.isEmpty()) << c->text(QAccessible::Name).toStdString();
                    continue;
                }
                EXPECT_TRUE(listeEkranda.contains(alan)) << c->text(QAccessible::Name).toStdString();
                EXPECT_EQ(liste->childAt(alan.center().x(), alan.center().y()), c);
                adlar.insert(c->text(QAccessible::Name));
            }
            return adlar;
        };
        struct Kayma
        {
            const char *ad;
            std::function<void()> yap;
        };
        const Kayma kaymalar[] = {
            {"ten rows and a half down", [&] { l.KaydirmaAyarla(10.5 * m.SatirH()); }},
            {"three rows up", [&] { l.KaydirmaAyarla(l.Kaydirma() - 3 * m.SatirH()); }},
            {"back to the top", [&] { l.KaydirmaAyarla(0); }},
        };
        int toplam = 0;
        for (const Kayma &k : kaymalar) {
            SCOPED_TRACE(k.ad);
            const QSet<QString> once = gorunenler();
            ASSERT_FALSE(once.isEmpty());
            ErisimDinleyicisi dinleyici;
            k.yap();
            QCoreApplication::processEvents(); // told on the next turn of the event loop
            const QSet<QString> sonra = gorunenler();
            const QSet<QString> degisen = (once - sonra) | (sonra - once);
            ASSERT_FALSE(degisen.isEmpty());
            QSet<QString> duyurulan;
            for (const ErisimDinleyicisi::Olay &o : dinleyici.olaylar()) {
                // Shown or hidden: what the desktop's bridge passes on ("showing"), where it drops
                // a state change of the offscreen flag.
                EXPECT_EQ(o.tur, sonra.contains(o.ad) ? QAccessible::ObjectShow : QAccessible::ObjectHide)
                    << o.ad.toStdString();
                EXPECT_EQ(o.gosteriliyor, sonra.contains(o.ad)) << o.ad.toStdString();
                duyurulan.insert(o.ad);
            }
            EXPECT_EQ(duyurulan, degisen);
            EXPECT_EQ(dinleyici.sinyaller(), degisen.size());
            toplam += int(dinleyici.sinyaller());
        }
        duyurular.push_back(toplam);
    }
    EXPECT_EQ(duyurular.front(), duyurular.back());
}

TEST(RecNickimBaslik, CaptionStarStateAndMenu)
{
    QWidget zemin;
    zemin.resize(320, 400);
    int menu = 0;
    TRecNickimBaslik h(&zemin, 1.0, [&] { ++menu; }, [] {});
    h.resize(320, 36);
    EXPECT_EQ(h.Baslik(), QString());
    EXPECT_FALSE(h.YildizGorunur());
    h.setNick(QStringLiteral("DENEME"));
    EXPECT_EQ(h.Baslik(), QStringLiteral("Deneme"));
    h.setYasCinsiyetResimSehir(30, 0, 0, QStringLiteral("Ankara"));
    EXPECT_EQ(h.Baslik(), QStringLiteral("Deneme   ( Erkek 30 Ankara )"));
    h.setYasCinsiyetResimSehir(25, 1, 0, QStringLiteral("İzmir"));
    EXPECT_EQ(h.Baslik(), QStringLiteral("Deneme   ( Bayan 25 İzmir )"));
    h.setParali(2);
    EXPECT_FALSE(h.getParali());
    h.setParali(1);
    EXPECT_TRUE(h.YildizGorunur());
    ASSERT_NE(h.KapatIkonu(), nullptr);
    h.MenuIkonu()->click();
    EXPECT_EQ(menu, 1);
    h.popUpOlusturGoster(nullptr, {QStringLiteral("a"), QStringLiteral("b")}, 1);
    ASSERT_NE(h.Popup(), nullptr);
    EXPECT_TRUE(h.Popup()->Eleman(801)->GetMesajGeldi());
    // The marked row is the current state: read as the selected one, not as a new message.
    {
        QAccessibleInterface *secili = QAccessible::queryAccessibleInterface(h.Popup()->Eleman(801));
        QAccessibleInterface *diger = QAccessible::queryAccessibleInterface(h.Popup()->Eleman(800));
        ASSERT_TRUE(secili && diger);
        EXPECT_EQ(secili->text(QAccessible::Description), QString::fromUtf8("seçili"));
        EXPECT_TRUE(secili->state().selected);
        EXPECT_FALSE(diger->state().selected);
        EXPECT_NE(diger->text(QAccessible::Description), ui::erisimMetni(ui::ErisimMetni::YeniMesaj));
    }
    EXPECT_EQ(h.Popup()->x(), 45);
    // Under the header, not over the own nick.
    EXPECT_EQ(h.Popup()->y(), h.geometry().bottom() + 1);
    h.MenuIkonu()->click(); // a second tap only closes
    EXPECT_EQ(menu, 1);
    EXPECT_EQ(h.Popup(), nullptr);
    // The own-nick menu (no marked row) drops from its button, under the header.
    h.popUpOlusturGoster(nullptr, {QStringLiteral("a"), QStringLiteral("b")}, -1);
    ASSERT_NE(h.Popup(), nullptr);
    EXPECT_EQ(h.Popup()->x(), h.MenuIkonu()->x());
    EXPECT_EQ(h.Popup()->y(), h.geometry().bottom() + 1);
    EXPECT_FALSE(h.Popup()->geometry().intersects(h.geometry()));
}

TEST(MsnDialoglari, PrivacySendsOnlyOnAChange)
{
    QWidget zemin;
    zemin.resize(480, 400);
    struct { uint8_t g, a, h; const char *tikla; bool gonderir; uint8_t bg; } rows[] = {
        {1, 0, 0, nullptr, false, 0},
        {1, 0, 0, "Rb2", true, 2},
        {7, 0, 0, nullptr, true, 0},  // no radio selected: 0 is sent
        {0, 1, 1, "CbGozukme", true, 0},
    };
    for (const auto &r : rows) {
        int gonderildi = 0;
        uint8_t giden = 99;
        auto *f = new TfrGizlilik(&zemin, 1.0, r.g, r.a, r.h, [&](uint8_t g, uint8_t, uint8_t) {
            ++gonderildi;
            giden = g;
        });
        if (r.tikla)
            f->Satir(QString::fromLatin1(r.tikla))->click();
        f->BKaydetClick();
        EXPECT_EQ(gonderildi, r.gonderir ? 1 : 0);
        if (r.gonderir) {
            EXPECT_EQ(giden, r.bg);
        }
    }
}

// The privacy dialog's three exclusive options are radio buttons to assistive technology and its
// two on/off options check boxes; each reads its state, and pressing an option chooses it.
TEST(MsnDialoglari, PrivacyOptionsAreRadioButtonsAndCheckBoxes)
{
    QWidget zemin;
    zemin.resize(480, 400);
    auto *f = new TfrGizlilik(&zemin, 1.0, 0, 1, 0, [](uint8_t, uint8_t, uint8_t) {});
    zemin.show();
    const struct
    {
        const char *ad;
        QAccessible::Role rol;
        bool secili;
    } satirlar[] = {
        {"Rb0", QAccessible::RadioButton, true},       {"Rb2", QAccessible::RadioButton, false},
        {"Rb1", QAccessible::RadioButton, false},      {"CbGozukme", QAccessible::CheckBox, true},
        {"CbHickimse", QAccessible::CheckBox, false},
    };
    for (const auto &r : satirlar) {
        QAccessibleInterface *i = QAccessible::queryAccessibleInterface(f->Satir(QString::fromLatin1(r.ad)));
        ASSERT_TRUE(i) << r.ad;
        EXPECT_EQ(i->role(), r.rol) << r.ad;
        EXPECT_TRUE(i->state().checkable) << r.ad;
        EXPECT_EQ(bool(i->state().checked), r.secili) << r.ad;
        EXPECT_FALSE(i->text(QAccessible::Name).isEmpty()) << r.ad;
    }
    QAccessibleInterface *rb2 = QAccessible::queryAccessibleInterface(f->Satir(QStringLiteral("Rb2")));
    ASSERT_TRUE(rb2->actionInterface());
    EXPECT_EQ(rb2->actionInterface()->actionNames().value(0), QAccessibleActionInterface::pressAction());
    rb2->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(rb2->state().checked);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(f->Satir(QStringLiteral("Rb0")))->state().checked);
    QAccessibleInterface *cb = QAccessible::queryAccessibleInterface(f->Satir(QStringLiteral("CbHickimse")));
    cb->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(cb->state().checked);
}

TEST(MsnDialoglari, StartUpBoxDefaultsToTickedAndIsSaved)
{
    QTemporaryDir d;
    QDir(d.path()).mkpath(QStringLiteral("klvz"));
    const QString dosya = d.filePath(QStringLiteral("klvz/kvlist.ini"));
    QWidget zemin;
    auto *f = new TfrBaslatmaAyari(&zemin, 1.0, dosya);
    EXPECT_TRUE(f->Satir()->Secili());
    f->Satir()->click();
    f->BKaydetClick();
    EXPECT_EQ(TIniFile(dosya).readInteger(QStringLiteral("start"), QStringLiteral("auto"), 1), 0);
    auto *g = new TfrBaslatmaAyari(&zemin, 1.0, dosya);
    EXPECT_FALSE(g->Satir()->Secili());
    // A missing folder: nothing is written, nothing breaks.
    auto *h = new TfrBaslatmaAyari(&zemin, 1.0, d.filePath(QStringLiteral("yok/kvlist.ini")));
    h->BKaydetClick();
    EXPECT_FALSE(QFileInfo::exists(d.filePath(QStringLiteral("yok"))));
}

TEST(KelvozTazuOrtak, PacketsFillThePanelAndTheStateListSends77)
{
    PanelOrtami o(panelAyarlari(" deneme "));
    TKelvozTazuOrtak &panel = *o.panel;
    EXPECT_TRUE(panel.DurumEkraniGorunur());
    EXPECT_EQ(panel.Oturum().Nickim(), QStringLiteral("DENEME"));
    EXPECT_EQ(panel.KendiMenuSecenekleri(),
              (QStringList{Msn(47), Msn(95), Msn(48), Msn(50), Msn(108), Msn(93)}));
    auto ver = [&](uint8_t kod, const QByteArray &g) { o.ver(kod, g); };
    ver(54, QByteArray("\x1E\x00", 2) + metin("Ankara") + QByteArray("\x00\x00", 2));
    EXPECT_FALSE(panel.DurumEkraniGorunur());
    EXPECT_EQ(panel.NickimBaslik()->Baslik(), QStringLiteral("Deneme   ( Erkek 30 Ankara )"));
    ver(60, QByteArray(1, 2) + metin("ALI") + metin("VELI"));
    EXPECT_EQ(panel.Oturum().Liste().getBaslik(1)->Baslik(), QStringLiteral("Arkadaşlarım (2) (0)"));
    // The state list marks the current state and sends 77 on a change only.
    panel.DurumListesiAc();
    ASSERT_NE(panel.NickimBaslik()->Popup(), nullptr);
    EXPECT_TRUE(panel.NickimBaslik()->Popup()->Eleman(800)->GetMesajGeldi());
    panel.DurumSecildi(2);
    EXPECT_EQ(panel.Oturum().getOnlineDurum(), 4);
    EXPECT_EQ(panel.NickimBaslik()->getOnlineDurum(), 4);
    // The drop: the status screen with text 12 and the reconnect button.
    panel.Oturum().DisconnectOlunca();
    EXPECT_TRUE(panel.DurumEkraniGorunur());
    EXPECT_EQ(panel.BaglantiMesajlari()->Mesaj(), Msn(12) + QStringLiteral("..."));
    EXPECT_TRUE(panel.BaglantiMesajlari()->TekrarBaglanGorunur());
}

// The contact list scrolled to its end, then the window grows while another tab shows: back on
// the list's tab its scroll stays within the rows at the new height, at their end.
TEST(KelvozTazuOrtak, TheContactListsTabShowsTheListScrolledWithinItsRows)
{
    PanelOrtami o(panelAyarlari("deneme"));
    TKelvozTazuOrtak &panel = *o.panel;
    QWidget &pencere = o.pencere;
    auto ver = [&](uint8_t kod, const QByteArray &g) { o.ver(kod, g); };
    ver(54, QByteArray("\x1E\x00", 2) + metin("Ankara") + QByteArray("\x00\x00", 2));
    QByteArray kisiler(1, char(60));
    for (int i = 0; i < 60; ++i)
        kisiler += metin(QStringLiteral("KISI%1").arg(i, 2, 10, QLatin1Char('0')).toLatin1().constData());
    ver(60, kisiler);
    TMsnListe *liste = panel.Liste();
    ASSERT_TRUE(liste->isVisible());
    liste->KaydirmaAyarla(1e9);
    const double eskiSon = liste->EnFazlaKaydirma();
    ASSERT_GT(eskiSon, 0);
    ASSERT_EQ(liste->Kaydirma(), eskiSon);

    panel.HandleMainTabSelected(2);
    ASSERT_FALSE(liste->isVisible());
    pencere.resize(800, 900);
    panel.setGeometry(pencere.rect());
    panel.HandleMainTabSelected(1);
    ASSERT_TRUE(liste->isVisible());
    EXPECT_LT(liste->EnFazlaKaydirma(), eskiSon);
    EXPECT_EQ(liste->Kaydirma(), liste->EnFazlaKaydirma());
}

TEST(KelvozTazuOrtak, TheOwnersSideGetsTheSettingsTheCloseTheCameraTestAndTheHelpPage)
{
    auto sahte = std::make_unique<SahteMessengerKabuk>();
    SahteMessengerKabuk &k = *sahte;
    k.ayarlar.ayar[QStringLiteral("GrOpen1/value")] = 0; // the friends' group was left closed
    TKelvozTazuOrtak::Ayarlar a = panelAyarlari("deneme");
    a.kapatilabilir = true;
    PanelOrtami o(std::move(a), std::move(sahte));
    TKelvozTazuOrtak &panel = *o.panel;
    // The login reads every group's state from the settings and marks the start-up file.
    TMemoryStream giris(QByteArray("\x1E\x00", 2) + metin("Ankara") + QByteArray("\x00\x00", 2));
    panel.Oturum().SocketIsle().PaketIsle(54, giris);
    EXPECT_EQ(k.ayarlar.girisIsareti, 1);
    EXPECT_EQ(k.ayarlar.okunan, (QStringList{QStringLiteral("GrOpen1/value"), QStringLiteral("GrOpen2/value")}));
    TMsnListeBaslik *arkadaslar = panel.Oturum().Liste().getBaslik(1);
    ASSERT_NE(arkadaslar, nullptr);
    EXPECT_FALSE(arkadaslar->getBaslikAcik());
    // A group's title tap writes its new state.
    panel.Oturum().GrupTiklandi(*arkadaslar);
    EXPECT_EQ(k.ayarlar.ayar.value(QStringLiteral("GrOpen1/value")), 1);
    // The own-nick menu's camera test (on the list page) and help page go to the owner.
    panel.KendiMenuSecildi(Msn(95));
    ASSERT_EQ(k.kameraTesti.size(), 1u);
    EXPECT_EQ(k.kameraTesti[0], panel.ListemTabi());
    panel.KendiMenuSecildi(Msn(93));
    ASSERT_EQ(k.adresler.size(), 1u);
    EXPECT_EQ(k.adresler[0], TKelvozTazuOrtak::YardimAdresi());
    // The close icon asks the owner once the click is over.
    ASSERT_NE(panel.NickimBaslik()->KapatIkonu(), nullptr);
    panel.NickimBaslik()->KapatIkonu()->click();
    EXPECT_EQ(k.kapat, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(k.kapat, 1);
}

// The last chat closing takes the panel to the contact list, whichever tab showed.
TEST(KelvozTazuOrtak, TheLastChatClosingSelectsTheFirstTabWhicheverWasShown)
{
    for (const int sekme : {1, 2, 3, 4}) {
        SCOPED_TRACE(sekme);
        PanelOrtami o(panelAyarlari("deneme"));
        TKelvozTazuOrtak &panel = *o.panel;
        o.ver(54, QByteArray("\x1E\x00", 2) + metin("Ankara") + QByteArray("\x00\x00", 2));
        o.ver(60, QByteArray(1, 1) + metin("ALI"));
        const TMsnListeSatir *r = panel.Oturum().Liste().BuKullaniciyiBul(QStringLiteral("ALI"));
        ASSERT_TRUE(r);
        const QString id = r->getId();
        panel.OpenChat(r->getNick(), id, panel.AciklamaYazisiVer(*r), 0, false);
        ASSERT_EQ(panel.Ozeller()->Adet(), 1);
        panel.TeklifTabiEkleIsaretle();
        panel.HandleMainTabSelected(sekme);
        ASSERT_EQ(panel.TabEkranIndis(), sekme);
        ASSERT_TRUE(panel.Ozeller()->Kapat(id, true));
        EXPECT_EQ(panel.TabEkranIndis(), 1);
        EXPECT_EQ(panel.Ozeller()->Adet(), 0);
    }
}
