// The words a client acts on in a private line (the permission and block words, the echo marker,
// the notice phrase): a typed line holding one is refused by the check before it is sent, and a
// line that arrives holding one acts only in the program's own form; otherwise it is a plain line.

#include "tests/support/RoomTrafficFixture.h"

#include "protocol/RoomTrafficConfig.h"
#include "protocol/session/handlers/MessageHandlers.h"
#include "protocol/session/requests/RoomRequests.h"

#include <gtest/gtest.h>

namespace {

// 0xf8 as the server relays it: delivery status 0, the own-echo flag, the nick, "0" and the
// colour's three bytes before the text.
Bytes gelenOzel(uint8_t kendiYankim, const std::string &nick, const QString &metin, TAlphaColor renk = kRenkSiyah)
{
    Bytes b{0xF8, 0, kendiYankim};
    putStr(b, nick);
    Bytes ham{'0', uint8_t(renk >> 16), uint8_t(renk >> 8), uint8_t(renk)};
    const std::string m = metin.toStdString();
    ham.insert(ham.end(), m.begin(), m.end());
    putRawStr(b, ham);
    return b;
}

// ali joins the room (a game-room record, at no table).
Bytes aliGeldi() { return gameJoin("ali", 0); }

QString izin() { return RoomTrafficConfig::NoticeMarker(1); }
QString iptal() { return RoomTrafficConfig::NoticeMarker(2); }
QString engel() { return RoomTrafficConfig::NoticeMarker(3); }
QString yanki() { return RoomTrafficConfig::EchoMarker(); }

} // namespace

// Every word the receiving client acts on, alone or inside a line, is refused in a typed line with
// "Bu Mesajı Yazamazsınız!", as the notice phrase always was. The program's automatic answer may
// carry the echo marker and the notice phrase (even to a nick who takes no private messages),
// never a permission or block word.
TEST(BildirimSozcukleri, ATypedLineHoldingANoticeWordIsRefused)
{
    const QString yazamazsiniz = GetUiText(149) + "!";
    struct S
    {
        const char *ad;
        bool otomatik; // the program's automatic answer (gonderebilirim)
        QString mesaj;
        TKontrolSonucu sonuc;
    };
    const std::vector<S> tablo = {
            {"granted in a line", false, "selam " + izin(), TKontrolSonucu::Hata},
            {"revoked in a line", false, "selam " + iptal(), TKontrolSonucu::Hata},
            {"blocked in a line", false, "selam " + engel(), TKontrolSonucu::Hata},
            {"blocked alone", false, engel(), TKontrolSonucu::Hata},
            {"blocked after a filtered character", false, "<" + engel() + ">", TKontrolSonucu::Hata},
            {"echo marker in a line", false, "selam " + yanki(), TKontrolSonucu::Hata},
            {"echo marker and a nick", false, yanki() + "ALI", TKontrolSonucu::Hata},
            {"notice phrase", false, "selam " + RoomTrafficConfig::NoticePhrase(), TKontrolSonucu::Hata},
            {"the words' letters in capitals are other words", false, "selam " + engel().toUpper(),
             TKontrolSonucu::Gonder},
            {"automatic answer with the echo marker", true, yanki() + "ALI", TKontrolSonucu::Gonder},
            {"automatic answer with the notice phrase", true, "x " + RoomTrafficConfig::NoticePhrase(),
             TKontrolSonucu::Gonder},
            {"automatic answer with the blocked word", true, yanki() + "ALI " + engel(), TKontrolSonucu::Hata},
            {"automatic answer with the granted word", true, izin(), TKontrolSonucu::Hata},
    };
    for (const S &s : tablo) {
        for (const bool reddediyor : {false, true}) {
            TOzelMesajKontrolGirdisi g;
            g.gonderebilirim = s.otomatik;
            g.hedefOzelIstemiyor = reddediyor && s.otomatik;
            QString m = s.mesaj;
            QString hata = "unchanged";
            EXPECT_EQ(OzelMesajKontrol(g, m, hata), s.sonuc) << s.ad;
            EXPECT_EQ(hata, s.sonuc == TKontrolSonucu::Hata ? yazamazsiniz : QString("unchanged")) << s.ad;
        }
    }
    // The control marker stays refused without a word.
    TOzelMesajKontrolGirdisi g;
    QString m = "x " + RoomTrafficConfig::ControlMarker();
    QString hata = "unchanged";
    EXPECT_EQ(OzelMesajKontrol(g, m, hata), TKontrolSonucu::Sessiz);
    EXPECT_EQ(hata, "unchanged");
}

// Through the session: the line is refused with its text, the same line without the word goes.
TEST(BildirimSozcukleri, ThroughTheSessionTheLineWithTheWordIsRefused)
{
    Oturum o;
    o.dmb->Nickim = "BEN";
    ASSERT_TRUE(o.ver(aliGeldi()));
    ASSERT_TRUE(o.ver(gelenOzel(0, "ali", "selam"))); // ali writes: he takes private messages
    ASSERT_FALSE(o.liste().GetOzelMesajIstemiyor("ali"));
    QString hata;
    EXPECT_FALSE(OzelMesajKontrolEtGonder(*o.dmb, "ali", "selam " + engel(), kRenkSiyah, hata, false, 5));
    EXPECT_EQ(hata, GetUiText(149) + "!");
    EXPECT_TRUE(OzelMesajKontrolEtGonder(*o.dmb, "ali", "selam", kRenkSiyah, hata, false, 5));
}

// A line that holds a permission or block word among other text, or the bare word in another
// colour than the program's black, is the nick's plain line: shown as his, nothing blocked,
// nothing granted or taken back. The bare word in black is the program's notice and acts.
TEST(BildirimSozcukleri, ANoticeWordActsOnlyInTheProgramsOwnForm)
{
    struct S
    {
        const char *ad;
        QString metin;
        TAlphaColor renk;
        bool bildirim; // acts as the program's notice
    };
    const std::vector<S> tablo = {
            {"blocked in a line", "selam " + engel(), kRenkSiyah, false},
            {"blocked before text", engel() + " selam", kRenkSiyah, false},
            {"blocked in red", engel(), kRenkKirmizi, false},
            {"revoked in a line", "selam " + iptal(), kRenkSiyah, false},
            {"granted and revoked together", iptal() + izin(), kRenkSiyah, false},
            {"granted in navy", izin(), kRenkLacivert, false},
            {"the program's blocked notice", engel(), kRenkSiyah, true},
            {"the program's revoked notice", iptal(), kRenkSiyah, true},
    };
    for (const S &s : tablo) {
        SCOPED_TRACE(s.ad);
        Oturum o;
        o.dmb->Nickim = "BEN";
        ASSERT_TRUE(o.ver(aliGeldi()));
        ASSERT_TRUE(o.ver(gelenOzel(0, "ali", "selam"))); // ali takes private messages
        o.kayit.ozel.clear();
        o.kayit.olaylar.clear();
        ASSERT_TRUE(o.ver(gelenOzel(0, "ali", s.metin, s.renk)));
        if (!s.bildirim) {
            EXPECT_EQ(o.kayit.ozel, (std::vector<OzelKayit>{{"ali", "ali > " + s.metin, s.renk, true, true}}));
            EXPECT_TRUE(o.kayit.olaylar.empty());
            EXPECT_FALSE(o.liste().GetBenEngelli("ali"));
            EXPECT_FALSE(o.liste().GetOzelMesajIstemiyor("ali"));
        } else if (s.metin == engel()) {
            EXPECT_TRUE(o.kayit.ozel.empty());
            EXPECT_EQ(o.kayit.olaylar, (std::vector<Olay>{ol(26, "ali"), ol(16, GetUiText(154) + "!")}));
            EXPECT_TRUE(o.liste().GetBenEngelli("ali"));
        } else {
            EXPECT_EQ(o.kayit.ozel, (std::vector<OzelKayit>{{"ali", GetUiText(158), kRenkKirmizi, false, false}}));
            EXPECT_TRUE(o.liste().GetOzelMesajIstemiyor("ali"));
        }
    }
}

// The automatic answer is asked for only by the echo marker followed by the asker's nick. A line
// that holds the marker otherwise (in a line, alone, with another nick) is the nick's plain line:
// it raises no answer, counts as his own message and, from a blocked nick, is not shown. The
// answer coming back (the marker and the user's own nick) and the user's own line coming back
// raise nothing either.
TEST(BildirimSozcukleri, TheAutomaticAnswerIsAskedOnlyInTheProgramsOwnForm)
{
    struct S
    {
        const char *ad;
        uint8_t kendiYankim;
        QString metin;
        bool cevap;  // raises the automatic answer
        bool yanki;  // the program's automatic line (not his own message)
    };
    const std::vector<S> tablo = {
            {"marker in a line", 0, "selam " + yanki(), false, false},
            {"marker alone", 0, yanki(), false, false},
            {"marker and another nick", 0, yanki() + "VELI", false, false},
            {"marker, his nick and more", 0, yanki() + "ali selam", false, false},
            {"the asking", 0, yanki() + "ali", true, true},
            {"the asking, the nick in capitals", 0, yanki() + "ALI", true, true},
            {"the answer to the user", 0, yanki() + "BEN", false, true},
    };
    for (const S &s : tablo) {
        SCOPED_TRACE(s.ad);
        Oturum o;
        o.dmb->Nickim = "BEN";
        ASSERT_TRUE(o.ver(gelenOzel(s.kendiYankim, "ali", s.metin)));
        EXPECT_EQ(o.kayit.olaylarKodu(27).size(), s.cevap ? 1u : 0u);
        ASSERT_EQ(o.kayit.ozel.size(), 1u);
        EXPECT_EQ(o.kayit.ozel[0].gercek, !s.yanki);

        // From a nick on the block list the plain line is not shown; the program's line is.
        Oturum b;
        b.dmb->Nickim = "BEN";
        b.liste().blokladiklarimaEkle("ali");
        ASSERT_TRUE(b.ver(gelenOzel(s.kendiYankim, "ali", s.metin)));
        EXPECT_EQ(b.kayit.ozel.size(), s.yanki ? 1u : 0u);
    }
    // The user's own asking coming back to him asks nothing of him.
    Oturum o;
    o.dmb->Nickim = "BEN";
    ASSERT_TRUE(o.ver(gelenOzel(1, "ali", yanki() + "ali")));
    EXPECT_TRUE(o.kayit.olaylarKodu(27).empty());
    EXPECT_EQ(o.kayit.ozel, (std::vector<OzelKayit>{{"ali", "BEN : " + yanki() + "ali", kRenkSiyah, true, false}}));
}
