// The online table by keyboard and screen reader, the whole program offscreen against the local
// service: while the table menu or the table chat lies over the table, Tab and Shift+Tab go round
// the cover's own controls only (never to one it hides), before the game and in it, and Escape
// closes the cover and gives the keyboard back; at every Tab stop exactly one object reports the
// focus and it has a name (a scroll area's viewport does not report it beside its area); right
// after the deal the game frame lists each of its children once to assistive technology while
// the game brings pieces to the front; and the names a screen reader says are the words the
// screen shortens ("o" and "i" of a nick row, "Arkdş.", the room menu's stars). The table menu
// the top-left "Menü" opens takes the room's tab headers shown with it into its Tab round, each
// taking the user to its page and the table's back to the table; a row that opens a dialog
// ("Masa Özellikleri", "Oyun Özellikleri", "Davet Et") leaves the menu and the headers closed
// when the dialog goes, the keyboard on "Menü".

#include "tests/support/ErisimYuruyusu.h"
#include "tests/support/OnlineOyunOrtami.h"
#include "tests/support/TestSabitleri.h"

#include "common/UiTexts.h"
#include "room/frOzelMesaj.h"
#include "room/frOzellerTabYonetici.h"
#include "room/frTabAnaOdaIci.h"
#include "tables/NickListesi.h"
#include "tables/OyunMasasiYuzey.h"
#include "ui/base/Erisilebilirlik.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/controls/frTabBaslik.h"
#include "ui/dialogs/DmMyDialog.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class MasaKlavyesiProgramTest : public OnlineOyunTesti
{
protected:
    static QWidget *odak() { return QApplication::focusWidget(); }
    static QString ad(QWidget *w)
    {
        if (!w)
            return QStringLiteral("(none)");
        return w->objectName() + QStringLiteral(" = ") + QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
    }
    // A part of the table surface by its object name (on the game frame), the one on show first.
    QWidget *yuzeyParcasi(const char *nesneAdi) const
    {
        const QList<QWidget *> l = online()->findChildren<QWidget *>(QLatin1String(nesneAdi));
        for (QWidget *w : l)
            if (w->isVisible())
                return w;
        return l.value(0);
    }

    // The user enters the room where four members are.
    void odadaDortKisi()
    {
        servisBaslat();
        sunucuda([&](localsvc::GameServer &g) {
            for (const char *n : {"ALI", "VELI", "AYSE", "OSMAN"})
                ASSERT_TRUE(g.crowdArrives(0, QString::fromLatin1(n), 1000));
        });
        ASSERT_NO_FATAL_FAILURE(ac());
        QApplication::setActiveWindow(form.data());
        uyeOlarakOdayaGir();
    }
    // ... opens a table and three of them sit.
    void masadaDortKisi()
    {
        odadaDortKisi();
        ASSERT_FALSE(HasFatalFailure());
        masayaOtururlar();
    }
    void masayaOtururlar()
    {
        dialoglaMasaAc();
        ASSERT_FALSE(HasFatalFailure());
        masaAcildi();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_NO_FATAL_FAILURE(uyelerOturur(m_masa, {QStringLiteral("ALI"), QStringLiteral("VELI"), QStringLiteral("AYSE")}));
        ASSERT_TRUE(QTest::qWaitFor(
                [&] { return yuzey()->NickEkranYerNoVer("AYSE") != TOyunMasasiYuzey::kYerYok; }, kCap));
    }

    // A passing notice (a toast of the dialog module) holds the keyboard while it shows, as a
    // dialog does: the keyboard walks start once none is on show.
    void bildirimlerGitti()
    {
        ASSERT_TRUE(QTest::qWaitFor([&] {
            for (TfrHintDialog *h : form->findChildren<TfrHintDialog *>())
                if (h->isVisible())
                    return false;
            return true;
        }, kCap));
    }

    // Every object under i that reports the keyboard focus.
    static void odaklilar(QAccessibleInterface *i, QList<QAccessibleInterface *> &l, int derinlik, int &sayac)
    {
        if (!i || !i->isValid() || derinlik > erisim_yuruyusu::kEnFazlaDerinlik
            || ++sayac > erisim_yuruyusu::kEnFazlaNesne)
            return;
        if (i->state().focused)
            l << i;
        for (int k = 0; k < i->childCount(); ++k)
            odaklilar(i->child(k), l, derinlik + 1, sayac);
    }
    // One object of the window reports the focus: the focused control, on show and named.
    void tekOdakAdli(const QString &nerede)
    {
        QList<QAccessibleInterface *> l;
        int sayac = 0;
        odaklilar(QAccessible::queryAccessibleInterface(form.data()), l, 0, sayac);
        QStringList adlar;
        for (QAccessibleInterface *i : l)
            adlar << erisim_yuruyusu::parcaAdi(i) + QStringLiteral(" = \"") + i->text(QAccessible::Name)
                            + QLatin1Char('"');
        ASSERT_EQ(l.size(), 1) << nerede.toStdString() << ": " << adlar.join(QStringLiteral(", ")).toStdString();
        EXPECT_EQ(l.front()->object(), odak()) << nerede.toStdString();
        EXPECT_FALSE(l.front()->text(QAccessible::Name).trimmed().isEmpty()) << nerede.toStdString();
        EXPECT_TRUE(erisim_yuruyusu::gosteriliyor(l.front())) << nerede.toStdString();
    }

    // Tab 20 times, then Shift+Tab 20 times: every stop is a control of the cover (or of what is
    // shown beside it in its round), on show, not hidden by it from assistive technology, the one
    // object that reports the focus. The names of the stops.
    QStringList kapaktaDolas(QWidget *kapak, QWidget *yaninda = nullptr)
    {
        QStringList duraklar;
        for (int i = 0; i < 40; ++i) {
            QWidget *once = odak();
            if (!once) {
                ADD_FAILURE() << "no focus before key " << i;
                break;
            }
            QTest::keyClick(once, Qt::Key_Tab, i < 20 ? Qt::NoModifier : Qt::ShiftModifier);
            QWidget *w = odak();
            const QString nerede = QStringLiteral("%1 %2 from %3 to %4")
                                           .arg(i < 20 ? QStringLiteral("Tab") : QStringLiteral("Shift+Tab"))
                                           .arg(i % 20 + 1)
                                           .arg(ad(once), ad(w));
            const bool icinde = w && (kapak->isAncestorOf(w) || (yaninda && yaninda->isAncestorOf(w)));
            if (!icinde || !w->isVisible() || ui::erisimdeOrtulu(w)) {
                ADD_FAILURE() << "left the cover: " << nerede.toStdString();
                break;
            }
            const int kayit = ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
            tekOdakAdli(nerede);
            if (::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count() != kayit)
                break;
            duraklar << ad(w);
        }
        duraklar.removeDuplicates();
        return duraklar;
    }

    // The table menu opened with Space on the top-left "Menü" icon (with the room's tab strip):
    // the keyboard goes into it and stays there, the strip's headers in its round; Escape closes
    // it and the keyboard is back on the icon.
    void masaMenusuKlavyeyle(const char *ne)
    {
        SCOPED_TRACE(ne);
        bildirimlerGitti();
        ASSERT_FALSE(HasFatalFailure());
        QWidget *ayar = yuzey()->solUstIkon();
        ASSERT_TRUE(ayar && ayar->isVisible());
        ayar->setFocus(Qt::TabFocusReason);
        QTest::keyClick(ayar, Qt::Key_Space);
        ASSERT_TRUE(yuzey()->masaMenusuAcik());
        QWidget *menu = yuzeyParcasi("lyAyarlarMenusu");
        ASSERT_TRUE(menu);
        ASSERT_TRUE(odak() && menu->isAncestorOf(odak())) << ad(odak()).toStdString();
        ASSERT_TRUE(oda()->OdaSekmeleriGosterimde());
        const QStringList duraklar = kapaktaDolas(menu, oda()->LyAnaTabBasliklar);
        EXPECT_GE(duraklar.size(), 4);
        for (TMyButtonRect *h : oda()->frTabBaslik->headers())
            EXPECT_TRUE(duraklar.contains(ad(h))) << ad(h).toStdString() << " not among "
                                                  << duraklar.join(QStringLiteral(", ")).toStdString();
        QTest::keyClick(odak(), Qt::Key_Escape);
        EXPECT_FALSE(yuzey()->masaMenusuAcik());
        EXPECT_EQ(odak(), ayar) << ad(odak()).toStdString();
    }

    // The table chat opened with Space on its icon: the keyboard stays in it, the camera area
    // among its stops; Escape closes it and the keyboard is back on the icon.
    void masaSohbetiKlavyeyle(const char *ne)
    {
        SCOPED_TRACE(ne);
        bildirimlerGitti();
        ASSERT_FALSE(HasFatalFailure());
        QWidget *simge = yuzeyParcasi("isohbeteGec");
        ASSERT_TRUE(simge && simge->isVisible());
        simge->setFocus(Qt::TabFocusReason);
        QTest::keyClick(simge, Qt::Key_Space);
        QWidget *sohbet = yuzeyParcasi("Sohbet");
        ASSERT_TRUE(QTest::qWaitFor([&] { return sohbet && sohbet->isVisible(); }, kCap));
        ASSERT_TRUE(odak() && sohbet->isAncestorOf(odak())) << ad(odak()).toStdString();
        const QStringList duraklar = kapaktaDolas(sohbet);
        EXPECT_GE(duraklar.size(), 3) << duraklar.join(QStringLiteral(", ")).toStdString();
        for (auto *a : sohbet->findChildren<QAbstractScrollArea *>())
            if (a->isVisible() && (a->focusPolicy() & Qt::TabFocus)) {
                EXPECT_TRUE(duraklar.contains(ad(a)))
                        << ad(a).toStdString() << " not among " << duraklar.join(QStringLiteral(", ")).toStdString();
            }
        QTest::keyClick(odak(), Qt::Key_Escape);
        EXPECT_FALSE(sohbet->isVisible());
        EXPECT_EQ(odak(), simge) << ad(odak()).toStdString();
    }
};

} // namespace

TEST_F(MasaKlavyesiProgramTest, TabStaysInsideTheTableMenuAndTheTableChatBeforeAndDuringTheGame)
{
    masadaDortKisi();
    ASSERT_FALSE(HasFatalFailure());
    // Before the game: the warning band with "Başlat" lies under the chat page.
    ASSERT_TRUE(QTest::qWaitFor([&] { return yuzey()->uyarilar()->BantGosterimde(); }, kCap));
    ASSERT_NO_FATAL_FAILURE(masaMenusuKlavyeyle("the table menu before the game"));
    ASSERT_NO_FATAL_FAILURE(masaSohbetiKlavyeyle("the table chat before the game"));

    // In the game, at the user's turn with the side buttons and the score picture on show.
    baslatDokun();
    ASSERT_FALSE(HasFatalFailure());
    const uint8_t benim = altYapi()->BenimYerNoyuVer();
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return kuyrukBos() && altYapi()->GetSiraKimde() == benim && online()->yanButonlarGorunur();
    }, kCap));
    sunucuda([](localsvc::GameServer &g) { g.holdComputers(true); });
    ASSERT_NO_FATAL_FAILURE(masaMenusuKlavyeyle("the table menu in the game"));
    ASSERT_NO_FATAL_FAILURE(masaSohbetiKlavyeyle("the table chat in the game"));
    ayril();
}

TEST_F(MasaKlavyesiProgramTest, TheGameFrameListsEachChildOnceRightAfterTheDealWhilePiecesComeToTheFront)
{
    masadaDortKisi();
    ASSERT_FALSE(HasFatalFailure());
    baslatDokun();
    ASSERT_FALSE(HasFatalFailure());
    TfrOnline *fr = online();
    // The two columns of the six play buttons, and a piece of the game that comes to the front.
    QList<QWidget *> sutunlar;
    QWidget *puanTablosu = nullptr;
    for (QWidget *w : fr->findChildren<QWidget *>()) {
        const QString n = w->accessibleName();
        if ((n == QStringLiteral("Seri Aç") || n == QStringLiteral("Geri Al")) && !sutunlar.contains(w->parentWidget()))
            sutunlar << w->parentWidget();
        if (n == QStringLiteral("Puan Tablosu"))
            puanTablosu = w;
    }
    ASSERT_EQ(sutunlar.size(), 2);
    ASSERT_TRUE(puanTablosu);
    QWidget *ata = sutunlar.front()->parentWidget();
    ASSERT_EQ(sutunlar.back()->parentWidget(), ata);
    ASSERT_EQ(puanTablosu->parentWidget(), ata);
    QAccessibleInterface *ai = QAccessible::queryAccessibleInterface(ata);
    ASSERT_TRUE(ai);

    // A screen reader reads the children one by one; meanwhile the game brings a piece to the
    // front and shows the play buttons again (as each turn does), which raises their columns.
    puanTablosu->raise();
    QList<QObject *> okunan;
    int sutunOkundu = 0;
    const int n = ai->childCount();
    for (int k = 0; k < n; ++k) {
        QAccessibleInterface *c = ai->child(k);
        ASSERT_TRUE(c) << k;
        okunan << c->object();
        if (sutunlar.contains(c->object()) && ++sutunOkundu == 2)
            fr->SolveSagButonlarGosterGizle(true);
    }
    for (QObject *o : okunan)
        EXPECT_EQ(okunan.count(o), 1) << o->metaObject()->className() << " " << o->objectName().toStdString() << " "
                                      << QAccessible::queryAccessibleInterface(o)->text(QAccessible::Name).toStdString();
    for (QWidget *s : sutunlar)
        EXPECT_EQ(okunan.count(s), 1);

    // Read once more, each of the six is named once under the frame.
    QStringList adlar;
    int sayac = 0;
    erisim_yuruyusu::adlariTopla(ai, adlar, 0, sayac);
    for (const char *d : {"Geri Al", "Geri Bırak", "Geri Topla", "Seri Aç", "Çift Aç", "İşle"})
        EXPECT_EQ(adlar.count(QString::fromUtf8(d)), 1) << d;
    ayril();
}

TEST_F(MasaKlavyesiProgramTest, SpokenNamesSayTheWordsTheScreenShortens)
{
    odadaDortKisi();
    ASSERT_FALSE(HasFatalFailure());

    // The room menu's messenger row, without its stars.
    QWidget *listem = oda()->RecAnaMenu->findChild<QWidget *>(QStringLiteral("MyBRListem"));
    ASSERT_TRUE(listem);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(listem)->text(QAccessible::Name), GetUiText(589));

    // The private panel's "Arkdş. Özelini Aç" row.
    oda()->HandleRoomBarImageClick(QStringLiteral("iRKisiListesi"), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return oda()->NickListesi()->NickSirasi(QStringLiteral("ALI")) >= 0; }, kCap));
    nickeDokun(QStringLiteral("ALI"));
    ASSERT_FALSE(HasFatalFailure());
    TfrOzelMesaj *ozel = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return (ozel = oda()->Ozeller() ? oda()->Ozeller()->Panel(QStringLiteral("ALI")) : nullptr) != nullptr;
    }, kCap));
    QWidget *satir = ozel->findChild<QWidget *>(QStringLiteral("MyBROArkadasiyimAc"));
    ASSERT_TRUE(satir);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(satir)->text(QAccessible::Name),
              QStringLiteral("Arkadaş Özelini Aç"));

    // At a table that OSMAN watches, the nick rows: the screen's "1 o" and "1 i" are said as
    // player and watcher.
    masayaOtururlar();
    ASSERT_FALSE(HasFatalFailure());
    sunucuda([&](localsvc::GameServer &g) { g.watchesTable(0, QStringLiteral("OSMAN"), m_masa); });
    TNickListesi *liste = oda()->NickListesi();
    const struct
    {
        const char *nick;
        QString ek;
    } satirlar[] = {
        {"ALI", QStringLiteral(", %1 %2, oyuncu").arg(GetUiText(287)).arg(m_masa)},
        {"OSMAN", QStringLiteral(", %1 %2, izleyici").arg(GetUiText(287)).arg(m_masa)},
    };
    for (const auto &s : satirlar) {
        const QString nick = QString::fromLatin1(s.nick);
        QString okunan;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            liste->Yenile();
            const int i = liste->NickSirasi(nick);
            if (i < 0)
                return false;
            liste->SatiraKaydir(i);
            QWidget *r = liste->NickSatiri(nick);
            okunan = r ? QAccessible::queryAccessibleInterface(r)->text(QAccessible::Name) : QString();
            return okunan.endsWith(s.ek);
        }, kCap)) << s.nick << ": " << okunan.toStdString();
        EXPECT_TRUE(okunan.startsWith(nick + QStringLiteral(", "))) << okunan.toStdString();
    }
    ayril();
}

namespace {

class MasaMenusuProgramTest : public MasaKlavyesiProgramTest
{
protected:
    // Whether the window shows w at the centre of the place p (w itself or a part of it).
    bool yerindeGorunur(QWidget *w, const QPoint &p) const
    {
        QWidget *orada = form->childAt(p);
        return w && orada && (orada == w || w->isAncestorOf(orada));
    }
    QPoint formdaOrta(QWidget *w) const { return w->mapTo(form.data(), w->rect().center()); }
    // The top-left "Menü" pressed with Space: the table menu and the room's tab headers on show,
    // the keyboard in the menu.
    QWidget *menuyuKlavyeyleAc()
    {
        QWidget *ikon = yuzey()->solUstIkon();
        EXPECT_TRUE(ikon && ikon->isVisible());
        if (!ikon)
            return nullptr;
        ikon->setFocus(Qt::TabFocusReason);
        QTest::keyClick(ikon, Qt::Key_Space);
        EXPECT_TRUE(yuzey()->masaMenusuAcik());
        EXPECT_TRUE(oda()->OdaSekmeleriGosterimde());
        QWidget *menu = yuzeyParcasi("lyAyarlarMenusu");
        EXPECT_TRUE(menu && odak() && menu->isAncestorOf(odak())) << ad(odak()).toStdString();
        return menu;
    }
};

} // namespace

TEST_F(MasaMenusuProgramTest, ARowsDialogLeavesTheMenuAndTheTabHeadersClosedWithTheKeyboardOnMenu)
{
    masadaDortKisi();
    ASSERT_FALSE(HasFatalFailure());
    for (const char *satirAdi : {"MyBRMasaOzellikleri", "MyBROyunOzellikleri", "MyBRDavetEt"}) {
        SCOPED_TRACE(satirAdi);
        bildirimlerGitti();
        ASSERT_FALSE(HasFatalFailure());
        QWidget *menu = menuyuKlavyeyleAc();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(menu);
        QWidget *satir = menu->findChild<QWidget *>(QLatin1String(satirAdi));
        ASSERT_TRUE(satir && satir->isVisible());
        // The row keys take the keyboard to the row.
        for (int i = 0; i < 10 && odak() != satir; ++i)
            QTest::keyClick(odak(), Qt::Key_Down);
        ASSERT_EQ(odak(), satir) << ad(odak()).toStdString();
        const QPoint satirYeri = formdaOrta(satir);
        QList<QPair<QWidget *, QPoint>> basliklar;
        for (TMyButtonRect *h : oda()->frTabBaslik->headers())
            basliklar << qMakePair(static_cast<QWidget *>(h), formdaOrta(h));
        ASSERT_TRUE(yerindeGorunur(satir, satirYeri));
        QTest::keyClick(satir, Qt::Key_Space);
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialog()->ekrandaDialogVarMi(); }, kCap)) << "the row opened nothing";
        ASSERT_TRUE(odak());
        QTest::keyClick(odak(), Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog()->ekrandaDialogVarMi(); }, kCap)) << "Escape left it on show";
        QApplication::processEvents();
        // What the screen shows: neither the menu nor the room's tab headers, at their places.
        EXPECT_FALSE(yuzey()->masaMenusuAcik());
        EXPECT_FALSE(yerindeGorunur(satir, satirYeri)) << "the menu's row is on show again";
        EXPECT_FALSE(oda()->OdaSekmeleriGosterimde());
        for (const auto &[h, yer] : std::as_const(basliklar))
            EXPECT_FALSE(yerindeGorunur(h, yer)) << ad(h).toStdString() << " is on show again";
        EXPECT_EQ(odak(), yuzey()->solUstIkon()) << ad(odak()).toStdString();
    }
    ayril();
}

TEST_F(MasaMenusuProgramTest, FromTheTableMenuTabReachesTheRoomsTabsWhichTakeTheUserThereAndBack)
{
    masadaDortKisi();
    ASSERT_FALSE(HasFatalFailure());
    // A private chat with ALI: its tab stands among the room's.
    oda()->OzelMesajAc(QStringLiteral("ALI"), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return oda()->frTabBaslik->headers().size() >= 3; }, kCap));
    bildirimlerGitti();
    ASSERT_FALSE(HasFatalFailure());
    TOyunMasasiYuzey *masa = yuzey();
    const uint8_t yerim = altYapi()->BenimYerNoyuVer();
    QWidget *menu = menuyuKlavyeyleAc();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(menu);
    // Tab goes round the headers on show, in the order they are shown, and the menu's rows.
    QStringList gosterilen;
    {
        QList<TMyButtonRect *> h = oda()->frTabBaslik->headers();
        std::sort(h.begin(), h.end(), [this](TMyButtonRect *a, TMyButtonRect *b) {
            return formdaOrta(a).x() < formdaOrta(b).x();
        });
        for (TMyButtonRect *b : h)
            gosterilen << b->GetMyText();
    }
    QStringList basliklar;
    QStringList duraklar;
    for (int i = 0; i < 20; ++i) {
        QTest::keyClick(odak(), Qt::Key_Tab);
        QWidget *w = odak();
        ASSERT_TRUE(w);
        duraklar << ad(w);
        auto *b = qobject_cast<TMyButtonRect *>(w);
        if (b && oda()->frTabBaslik->headers().contains(b)) {
            EXPECT_TRUE(yerindeGorunur(b, formdaOrta(b))) << ad(b).toStdString();
            if (!basliklar.contains(b->GetMyText()))
                basliklar << b->GetMyText();
        } else {
            EXPECT_TRUE(menu->isAncestorOf(w)) << "left the menu and its tab headers: " << ad(w).toStdString();
        }
    }
    EXPECT_EQ(basliklar, gosterilen) << duraklar.join(QStringLiteral(", ")).toStdString();

    // Each header takes him to its page with the keyboard, and the table's brings the table back.
    const auto basligaGit = [&](int numara) {
        for (int i = 0; i < 30; ++i) {
            auto *b = qobject_cast<TMyButtonRect *>(odak());
            if (b && b->GetIndex() == numara && oda()->frTabBaslik->headers().contains(b))
                return;
            QTest::keyClick(odak(), Qt::Key_Tab);
        }
        FAIL() << "Tab never reached header " << numara << ", at " << ad(odak()).toStdString();
    };
    for (int numara : {1, 3}) { // the room, the private chat
        SCOPED_TRACE(numara);
        ASSERT_NO_FATAL_FAILURE(basligaGit(numara));
        QTest::keyClick(odak(), Qt::Key_Space);
        ASSERT_TRUE(QTest::qWaitFor([&] { return oda()->AktifSanalTab() != 1; }, kCap));
        ASSERT_NO_FATAL_FAILURE(basligaGit(2));
        QTest::keyClick(odak(), Qt::Key_Space);
        ASSERT_TRUE(QTest::qWaitFor([&] { return oda()->AktifSanalTab() == 1; }, kCap));
        EXPECT_EQ(yuzey(), masa) << "the table was made again";
        EXPECT_EQ(altYapi()->BenimYerNoyuVer(), yerim);
        EXPECT_TRUE(yerindeGorunur(yuzey()->solUstIkon(), formdaOrta(yuzey()->solUstIkon())));
        // The table's own keys are reached again.
        ASSERT_NO_FATAL_FAILURE(menuyuKlavyeyleAc());
    }
    ayril();
}
