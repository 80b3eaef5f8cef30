// Two real clients in one room, offscreen against the local service: DENEME and AYSE, each a
// main form of the real program. A private conversation whose nick leaves the room for the start
// screen closes; when she logs in to the same room again, a tap on her row in the nick list opens
// a conversation the user can write in, and his line reaches her.

#include "tests/shell/online/IkiIstemciOdaTesti.h"
#include "tests/support/TestSabitleri.h"

#include "room/frOdaSunucuDegistirKapat.h"
#include "room/frOzelMesaj.h"
#include "room/frOzellerTabYonetici.h"
#include "tables/NickListesi.h"
#include "ui/base/Erisilebilirlik.h"
#include "ui/controls/ImageButtons.h"
#include "ui/controls/YazismaAlani.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

#include <optional>

#include <gtest/gtest.h>

namespace {

class IkiIstemciOzelProgramTest : public IkiIstemciOdaTesti
{
protected:
    // The current client logs in to the first room as AYSE.
    void ayseOlarakGir() { odayaGir(QStringLiteral("ayse"), QStringLiteral("ayse2024")); }
    // The current client taps the nick's row, types the line into his conversation and presses
    // Enter; the server's echo comes back as the own line.
    void ozelYaz(const QString &kime, const QString &metin, const QString &benim)
    {
        nickeDokun(kime);
        ASSERT_FALSE(HasFatalFailure());
        TfrOzelMesaj *p = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (p = panel(kime)) != nullptr; }, kBekleme));
        ASSERT_EQ(oda()->Ozeller()->EkrandakiFr(), p);
        ASSERT_TRUE(p->EMesaj->isEnabled()) << p->EMesaj->text().toStdString();
        p->EMesaj->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(p->EMesaj, metin);
        EXPECT_EQ(p->EMesaj->text(), metin);
        QTest::keyClick(p->EMesaj, Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([&] { return satirVar(panel(kime), benim + QStringLiteral(" : ") + metin); },
                                    kBekleme));
    }
    // The current client leaves the room for the start screen through the exit menu.
    void girisEkraninaDon()
    {
        TIsikliResim *cikis = oda()->ResimDugmesi(QStringLiteral("iRCikis"));
        ASSERT_TRUE(cikis);
        cikis->activate();
        TfrOdaSunucuDegistirKapat *m = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (m = katmanda<TfrOdaSunucuDegistirKapat>(1)) != nullptr; },
                                    kBekleme));
        TMyButtonRect *don = m->Buton(2);
        ASSERT_TRUE(don);
        ASSERT_EQ(don->GetMyText(), S("Giriş Ekranına Dön"));
        don->activate();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !oda() && giris() && !giris()->onlineMod(); }, kBekleme));
    }
};

TEST_F(IkiIstemciOzelProgramTest, AConversationWhoseNickCameBackTakesTheUsersLines)
{
    ASSERT_NO_FATAL_FAILURE(ikisiOdada());

    // AYSE writes to DENEME: his client opens her conversation with her line.
    ikincide([&] { ozelYaz(deneme(), QStringLiteral("selam"), ayse()); });
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QTest::qWaitFor([&] { return satirVar(panel(ayse()), S("AYSE > selam")); }, kBekleme));
    QPointer<TfrOzelMesaj> eski = panel(ayse());

    // She goes back to the start screen: his client closes her conversation.
    ikincide([&] { girisEkraninaDon(); });
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !listede(ayse()); }, kBekleme));
    ASSERT_TRUE(QTest::qWaitFor([&] { return eski.isNull(); }, kBekleme));
    EXPECT_EQ(panel(ayse()), nullptr);

    // She logs in to the same room again; his tap on her row opens a conversation he can write
    // in, and his line reaches her.
    ikincide([&] { ayseOlarakGir(); });
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QTest::qWaitFor([&] { return listede(ayse()) && soylenen(ayse()) == false; }, kOdaBekleme));
    ozelYaz(ayse(), QStringLiteral("tekrar merhaba"), deneme());
    ASSERT_FALSE(HasFatalFailure());
    ikincide([&] {
        EXPECT_TRUE(QTest::qWaitFor([&] { return satirVar(panel(deneme()), S("DENEME > tekrar merhaba")); },
                                    kBekleme));
    });
}

// Nothing that arrives moves the keyboard: with DENEME's keyboard on a row of his nick list,
// AYSE's private line opens her conversation as a marked tab (the room's tab strip coming up)
// and her going back to the start screen closes it (the strip going); the keyboard stays on the
// row, on the same person, all along.
TEST_F(IkiIstemciOzelProgramTest, APrivateLineAndItsSenderLeavingLeaveTheKeyboardOnTheNickRow)
{
    ASSERT_NO_FATAL_FAILURE(ikisiOdada());

    // DENEME's nick list on show, his keyboard on the first row that is not AYSE's.
    QWidget *pencere = form->window();
    QApplication::setActiveWindow(pencere);
    TIsikliResim *kisiler = oda()->ResimDugmesi(QStringLiteral("iRKisiListesi"));
    ASSERT_TRUE(kisiler && ui::erisimleBas(kisiler));
    TNickListesi *n = oda()->NickListesi();
    ASSERT_TRUE(QTest::qWaitFor([&] { return n->isVisible(); }, kBekleme));
    n->Yenile();
    const QString kisi = n->GorunenNick(0) != ayse() ? n->GorunenNick(0) : n->GorunenNick(1);
    ASSERT_FALSE(kisi.isEmpty());
    QWidget *satir = n->NickSatiri(kisi);
    ASSERT_TRUE(satir);
    satir->setFocus(Qt::TabFocusReason);
    const auto kimde = [&] {
        QWidget *w = pencere->focusWidget();
        QAccessibleInterface *i = w ? QAccessible::queryAccessibleInterface(w) : nullptr;
        return w ? (w->objectName() + QLatin1Char('=') + (i ? i->text(QAccessible::Name) : QString())).toStdString()
                 : std::string("(none)");
    };
    ASSERT_EQ(pencere->focusWidget(), satir) << kimde();

    // Her line arrives: her conversation opens behind, marked.
    ikincide([&] { ozelYaz(deneme(), QStringLiteral("selam"), ayse()); });
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QTest::qWaitFor([&] { return satirVar(panel(ayse()), S("AYSE > selam")); }, kBekleme));
    QCoreApplication::processEvents();
    EXPECT_EQ(pencere->focusWidget(), n->NickSatiri(kisi)) << kimde();

    // She goes back to the start screen: her conversation closes.
    ikincide([&] { girisEkraninaDon(); });
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !listede(ayse()) && panel(ayse()) == nullptr; }, kBekleme));
    QCoreApplication::processEvents();
    EXPECT_EQ(pencere->focusWidget(), n->NickSatiri(kisi)) << kimde();
}

} // namespace
