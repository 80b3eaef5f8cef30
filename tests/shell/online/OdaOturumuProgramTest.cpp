// The whole program's room session, offscreen against the local service. Leaving the room for
// the start screen ("Giriş Ekranına Dön") drops the connection on purpose, and nothing on the
// way back reads as a lost connection. Private messages in a game room open 3 s after entry and
// the server hears it, unless the user ticked "Özel Mesaj İptal" himself; that tick is kept in
// the settings file from one start of the program to the next and is told to the server at
// entry.

#include "tests/support/CanliProgramTesti.h"
#include "tests/support/TestSabitleri.h"

#include "common/UiTexts.h"
#include "room/frOdaSunucuDegistirKapat.h"
#include "room/frTabAnaOdaIci.h"
#include "room/frTabMesaj.h"
#include "ui/controls/MyButtonRect.h"

#include <QTest>

#include <optional>

#include <gtest/gtest.h>

namespace {

class OdaOturumuProgramTest : public CanliProgramTesti
{
protected:
    void servisSecenekleri(localsvc::ServiceOptions &o) override { ucretliUye(o); }
    void hazirla() override
    {
        servisBaslat();
        if (!HasFatalFailure())
            ac();
    }
    TfrOdaSunucuDegistirKapat *cikisMenusu() const { return katmanda<TfrOdaSunucuDegistirKapat>(1); }
    // What DENEME's client last told the server of its private messages (true: refused).
    std::optional<bool> soylenen()
    {
        std::optional<bool> r;
        sunucuda([&](localsvc::GameServer &g) { r = g.privateRefusalTold(QStringLiteral("DENEME")); });
        return r;
    }
    bool isaretli() const { return oda() && oda()->OzelMesajEngel && oda()->OzelMesajEngel->Checked; }
    // The user's tap on the room menu's "Özel Mesaj İptal" row.
    void isaretle()
    {
        TIsikliResim *s = oda()->ResimDugmesi(QStringLiteral("iROzelEngel"));
        ASSERT_TRUE(s);
        ASSERT_EQ(s, oda()->OzelMesajEngel);
        s->activate();
    }
    // The program closed and started again on the same documents folder, back in the room.
    void yenidenBasla()
    {
        kapat();
        ASSERT_FALSE(form);
        ASSERT_NO_FATAL_FAILURE(ac());
        odayaGir();
    }
};

TEST_F(OdaOturumuProgramTest, LeavingForTheStartScreenNeverSaysTheConnectionWasLost)
{
    ASSERT_NO_FATAL_FAILURE(odayaGir());
    TIsikliResim *cikis = oda()->ResimDugmesi(QStringLiteral("iRCikis"));
    ASSERT_TRUE(cikis);
    cikis->activate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return cikisMenusu() != nullptr; }, kCap));
    TMyButtonRect *don = cikisMenusu()->Buton(2);
    ASSERT_TRUE(don);
    ASSERT_EQ(don->GetMyText(), QString::fromUtf8("Giriş Ekranına Dön"));
    don->activate();
    // Every text the message tab shows until the start screen's offline face is back.
    QStringList gorulen;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        if (TfrTabMesaj *t = griZemin() ? griZemin()->MesajTabi() : nullptr) {
            const QString m = t->Mesaj();
            if (!m.isEmpty() && (gorulen.isEmpty() || gorulen.last() != m))
                gorulen << m;
        }
        return !oda() && kabuk()->GetSanalTabindis() == 0 && giris() && !giris()->onlineMod();
    }, kCap)) << gorulen.join(QLatin1Char('|')).toStdString();
    for (const QString &m : std::as_const(gorulen))
        EXPECT_FALSE(m.startsWith(GetUiText(53))) << m.toStdString();
    EXPECT_TRUE(gorulen.contains(GetUiText(510) + QStringLiteral("..."))) << gorulen.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(kabuk()->kopuncaGirisEkraninaOfflineModdaGec);
}

TEST_F(OdaOturumuProgramTest, PrivateMessagesOpenAfterEntryUnlessTheUsersOwnTickKeepsThemClosed)
{
    ASSERT_NO_FATAL_FAILURE(odayaGir());
    // A game room starts with the switch on and opens private messages 3 s after entry.
    EXPECT_EQ(oda()->OzelKapaliTimer.interval(), 3000);
    ASSERT_TRUE(QTest::qWaitFor([&] { return soylenen() == false; }, kCap));
    EXPECT_FALSE(isaretli());

    // The user ticks "Özel Mesaj İptal": closed, and the server hears it.
    ASSERT_NO_FATAL_FAILURE(isaretle());
    EXPECT_TRUE(isaretli());
    ASSERT_TRUE(QTest::qWaitFor([&] { return soylenen() == true; }, kCap));

    // The next start keeps the tick: told to the server at entry, never opened by the room.
    yenidenBasla();
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(isaretli());
    EXPECT_FALSE(oda()->OzelKapaliTimer.isActive());
    ASSERT_TRUE(QTest::qWaitFor([&] { return soylenen() == true; }, kCap));

    // Unticked, and the start after that opens them again 3 s after entry.
    ASSERT_NO_FATAL_FAILURE(isaretle());
    EXPECT_FALSE(isaretli());
    ASSERT_TRUE(QTest::qWaitFor([&] { return soylenen() == false; }, kCap));
    yenidenBasla();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(QTest::qWaitFor([&] { return soylenen() == false; }, kCap));
    EXPECT_FALSE(isaretli());
}

} // namespace
