// Two real clients in one room, offscreen against the local service: DENEME and AYSE, each a
// main form of the real program. A private line a person types never acts in the other's client
// as a notice of the program: a line holding a notice word is refused where it is typed, and one
// that comes from an older client acts on nothing where it arrives. The program's own notices
// (the blocked notice, the automatic answer) still act.

#include "tests/shell/online/IkiIstemciOdaTesti.h"
#include "tests/support/TestSabitleri.h"

#include "common/UiTexts.h"
#include "protocol/RoomTrafficConfig.h"
#include "protocol/session/requests/RoomRequests.h"
#include "room/frOzelMesaj.h"
#include "tables/NickListesi.h"
#include "tables/model/NickListesiModel.h"
#include "ui/controls/MyEdit.h"
#include "ui/dialogs/DmMyDialog.h"
#include "ui/dialogs/frHintDialog.h"
#include "ui/dialogs/frMyShowMsgDialog.h"

#include <QTest>

#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

class YazilanBildirimProgramTest : public IkiIstemciOdaTesti
{
protected:
    // The words a receiving client acts on, each with a name for the failure message.
    static std::vector<std::pair<const char *, QString>> sozcukler()
    {
        return {{"permission granted", RoomTrafficConfig::NoticeMarker(1)},
                {"permission revoked", RoomTrafficConfig::NoticeMarker(2)},
                {"blocked", RoomTrafficConfig::NoticeMarker(3)},
                {"echo marker", RoomTrafficConfig::EchoMarker()},
                {"notice phrase", RoomTrafficConfig::NoticePhrase()}};
    }
    // The text of the hint or message on a dialog layer of the current client (empty: none).
    QString katmanMetni(int katman) const
    {
        TMyDialogFrame *f = dialog()->GetFrame(katman, false);
        if (auto *h = dynamic_cast<TfrHintDialog *>(f))
            return h->LMesaj->text();
        if (auto *m = dynamic_cast<TfrMyShowMsgDialog *>(f))
            return m->LMesaj->text();
        return QString();
    }
    bool katmanlardaVar(const QString &metin) const
    {
        for (int k = 1; k <= 10; ++k)
            if (katmanMetni(k) == metin)
                return true;
        return false;
    }
    // The lines of the current client's conversation with the nick that start so.
    int satirSayisi(const QString &nick, const QString &bas) const
    {
        int n = 0;
        if (TfrOzelMesaj *p = panel(nick))
            for (const QString &s : p->YazismaAlani->TumYazilariVer())
                n += s.trimmed().startsWith(bas) ? 1 : 0;
        return n;
    }
    static QString engellendi() { return GetUiText(154) + QLatin1Char('!'); }
};

// DENEME types each notice word to AYSE inside a line: his client refuses the line with "Bu Mesajı
// Yazamazsınız!" and keeps it in his edit line. Nothing reaches her: his next plain line is the
// first she gets, nobody blocked anybody, her line to him stays open, and her client sent nothing
// in her name.
TEST_F(YazilanBildirimProgramTest, ATypedLineHoldingANoticeWordIsRefusedWhereItIsTyped)
{
    ASSERT_NO_FATAL_FAILURE(ikisiKonusuyor());
    const QString yazamazsiniz = GetUiText(149) + QLatin1Char('!');
    ASSERT_EQ(yazamazsiniz, QStringLiteral("Bu Mesajı Yazamazsınız!"));
    for (const auto &[ad, sozcuk] : sozcukler()) {
        SCOPED_TRACE(ad);
        const QString satir = QStringLiteral("selam ") + sozcuk;
        ASSERT_TRUE(yaz(ayse(), satir));
        EXPECT_TRUE(QTest::qWaitFor([&] { return katmanMetni(1) == yazamazsiniz; }, kBekleme))
                << katmanMetni(1).toStdString();
        EXPECT_EQ(panel(ayse())->EMesaj->text(), satir);
        panel(ayse())->EMesaj->clear();
        dialog()->frYokEtHepsi();
    }
    ASSERT_TRUE(yaz(ayse(), QStringLiteral("merhaba")));
    ikincide([&] {
        ASSERT_TRUE(QTest::qWaitFor([&] { return satirVar(panel(deneme()), S("DENEME > merhaba")); }, kBekleme));
        EXPECT_EQ(satirSayisi(deneme(), S("DENEME >")), 1);
        EXPECT_FALSE(satirVar(panel(deneme()), GetUiText(157)));
        EXPECT_FALSE(satirVar(panel(deneme()), GetUiText(158)));
        EXPECT_FALSE(katmanlardaVar(engellendi()));
        EXPECT_TRUE(panel(deneme())->EMesaj->isEnabled());
        ASSERT_TRUE(yaz(deneme(), QStringLiteral("hos geldin")));
    });
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QTest::qWaitFor([&] { return satirVar(panel(ayse()), S("AYSE > hos geldin")); }, kBekleme));
    EXPECT_EQ(satirSayisi(ayse(), S("AYSE >")), 1);
    EXPECT_TRUE(panel(ayse())->EMesaj->isEnabled());
}

// DENEME's lines reach AYSE as an older client would send them, past the check, each holding a
// notice word: her client shows each as his line and acts on none (no block, no permission
// taken, no line sent in her name). Then the program's own forms: his client asks for the
// automatic answer and hers gives it; she has him on her block list and his next line brings her
// client's blocked notice, which his client tells him and greys his line to her.
TEST_F(YazilanBildirimProgramTest, ALineFromAnOlderClientActsOnlyInTheProgramsOwnForm)
{
    ASSERT_NO_FATAL_FAILURE(ikisiKonusuyor());
    const std::vector<QString> eskiSatirlar = {
            QStringLiteral("selam ") + RoomTrafficConfig::NoticeMarker(1),
            QStringLiteral("selam ") + RoomTrafficConfig::NoticeMarker(2),
            QStringLiteral("selam ") + RoomTrafficConfig::NoticeMarker(3),
            QStringLiteral("selam ") + RoomTrafficConfig::EchoMarker(),
            RoomTrafficConfig::EchoMarker(),
    };
    for (const QString &s : eskiSatirlar)
        SendPrivateMessage(*dmb(), ayse(), s, 0xFF000000u);
    ASSERT_TRUE(yaz(ayse(), QStringLiteral("son")));
    ikincide([&] {
        ASSERT_TRUE(QTest::qWaitFor([&] { return satirVar(panel(deneme()), S("DENEME > son")); }, kBekleme));
        for (const QString &s : eskiSatirlar)
            EXPECT_TRUE(satirVar(panel(deneme()), S("DENEME > ") + s)) << s.toStdString();
        EXPECT_FALSE(satirVar(panel(deneme()), GetUiText(157)));
        EXPECT_FALSE(satirVar(panel(deneme()), GetUiText(158)));
        EXPECT_FALSE(katmanlardaVar(engellendi()));
        EXPECT_FALSE(oda()->NickListesi()->Model()->GetBenEngelli(deneme()));
        EXPECT_TRUE(panel(deneme())->EMesaj->isEnabled());
        ASSERT_TRUE(yaz(deneme(), QStringLiteral("tamam")));
    });
    ASSERT_FALSE(HasFatalFailure());
    // Whatever her client had sent in her name would have come before her own line.
    ASSERT_TRUE(QTest::qWaitFor([&] { return satirVar(panel(ayse()), S("AYSE > tamam")); }, kBekleme));
    EXPECT_EQ(satirSayisi(ayse(), S("AYSE >")), 1);

    // The automatic answer: the echo marker and the asker's nick, answered by her program.
    const QString istek = RoomTrafficConfig::EchoMarker() + deneme();
    SendPrivateMessage(*dmb(), ayse(), istek, 0xFF000000u);
    ASSERT_TRUE(QTest::qWaitFor([&] { return satirVar(panel(ayse()), S("AYSE > ") + istek); }, kBekleme));

    // The blocked notice of her program.
    ikincide([&] { oda()->NickListesi()->Model()->blokladiklarimaEkle(deneme()); });
    ASSERT_TRUE(yaz(ayse(), QStringLiteral("yine ben")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return katmanlardaVar(engellendi()); }, kBekleme));
    EXPECT_TRUE(oda()->NickListesi()->Model()->GetBenEngelli(ayse()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !panel(ayse())->EMesaj->isEnabled(); }, kBekleme));
    ikincide([&] { EXPECT_FALSE(satirVar(panel(deneme()), S("DENEME > yine ben"))); });
}

} // namespace
