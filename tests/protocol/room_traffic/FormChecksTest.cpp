// Form checks and text filters: tables in first-failure order with the exact UI texts.

#include "tests/support/RoomTrafficFixture.h"

#include "common/GameCatalogue.h"
#include "protocol/RoomTrafficConfig.h"
#include "protocol/session/requests/LoginRequests.h"
#include "protocol/session/requests/RoomRequests.h"

#include <gtest/gtest.h>

namespace {

// Checks the rules for the registration form, chat lines, private and table messages and room
// entry, mostly by calling the checking functions on plain values. A Form starts out acceptable; a
// table row changes it, and kontrol passes it on and returns the error text, so a row with one
// change isolates one rule and a row with two shows which rule comes first. Expected texts are
// looked up by number with GetUiText, and a few are also pinned as literals. The message checks
// take their text by reference and may rewrite it, so the tests look at the verdict and often at
// the text left behind.
struct Form
{
    TKayitYapGuncelleTur tur = ktYeniKayitNormal;
    // The nick has three letters and two digits, which satisfies both nick shape rules, so rows
    // about other fields are not stopped by texts 35 or 36.
    QString ad = "Ali", soyad = "Kaya", nick = "ali01";
    // 0 counts as a choice; -1 means nothing was chosen and is refused as an empty field.
    int cinsiyet = 0;
    // The two addresses must agree, so a row that changes only one of them runs into text 32. The
    // password has six characters and also passes the stricter update rules, which refuse 4 and
    // 16.
    QString yas = "30", sehir = "Izmir", email = "ali@site.com", tekrar = "ali@site.com", sifre = "gizli9";
    bool sozlesme = true;
};

// Keeps just the error text of the result; an empty string means the form was accepted.
QString kontrol(const Form &f)
{
    return KayitFormunuKontrolEt(xx101, f.tur, f.ad, f.soyad, f.nick, f.cinsiyet, f.yas, f.sehir, f.email, f.tekrar,
                                 f.sifre, f.sozlesme)
        .hata;
}

} // namespace

TEST(KayitFormu, ChecksInFirstFailureOrderWithTheirTexts)
{
    struct Satir
    {
        const char *ad;
        // Edits the acceptable form in place; a row may change several fields to make two rules
        // compete.
        std::function<void(Form &)> degis;
        int metin; // 0: accepted
    };
    // The rows follow the text numbers from 30 to 48. Rows with two faults fix the order: an empty
    // e-mail plus a quote gives 30, not 31. Digit weight depends on position as well as on counts:
    // "abc12345" passes, while "12345abc" with the same characters gives 35. The registration type
    // matters too: a password of 16 characters is refused for ktGuncelle and accepted for
    // ktYeniKayitNormal, and "12ab" passes as an update.
    const std::vector<Satir> tablo = {
            {"valid", [](Form &) {}, 0},
            {"empty first name", [](Form &f) { f.ad = "  "; }, 30},
            {"no gender", [](Form &f) { f.cinsiyet = -1; }, 30},
            {"age mask unfilled", [](Form &f) { f.yas = "3_"; }, 30},
            {"empty e-mail beats quote", [](Form &f) { f.email = ""; f.soyad = "K\"aya"; }, 30},
            {"quote in surname", [](Form &f) { f.soyad = "K\"aya"; }, 31},
            {"quote beats mail mismatch", [](Form &f) { f.sifre = "a\"b"; f.tekrar = "x@site.com"; }, 31},
            {"mails differ", [](Form &f) { f.tekrar = "veli@site.com"; }, 32},
            {"mails equal after upper-casing", [](Form &f) { f.tekrar = " ALI@SITE.COM "; }, 0},
            {"nick 16", [](Form &f) { f.nick = "abcdefghijklmnop"; }, 33},
            {"nick 2", [](Form &f) { f.nick = "ab"; }, 34},
            {"two digits two letters", [](Form &f) { f.nick = "12ab"; }, 35},
            {"three letters five digits", [](Form &f) { f.nick = "abc12345"; }, 0},
            {"five digits three letters", [](Form &f) { f.nick = "12345abc"; }, 35},
            {"four digits three letters", [](Form &f) { f.nick = "1234abc"; }, 0},
            {"two letters", [](Form &f) { f.nick = "ab_-1"; }, 36},
            {"update skips the nick shape", [](Form &f) { f.tur = ktGuncelle; f.nick = "12ab"; }, 0},
            {"first name 31", [](Form &f) { f.ad = QString(31, 'a'); }, 37},
            {"update password 16", [](Form &f) { f.tur = ktGuncelle; f.sifre = QString(16, 'x'); }, 38},
            {"sign-up password 16 is fine", [](Form &f) { f.sifre = QString(16, 'x'); }, 0},
            {"update password 4", [](Form &f) { f.tur = ktGuncelle; f.sifre = "abcd"; }, 39},
            {"social password 4", [](Form &f) { f.tur = ktYeniKayitFace; f.sifre = "abcd"; }, 39},
            {"sign-up without password", [](Form &f) { f.sifre = ""; }, 0},
            {"update simple password", [](Form &f) { f.tur = ktGuncelle; f.sifre = "12345abc"; }, 40},
            {"city 21", [](Form &f) { f.sehir = QString(21, 'c'); }, 41},
            {"mail without dot", [](Form &f) { f.email = f.tekrar = "ali@sitecom"; }, 42},
            {"blank in nick", [](Form &f) { f.nick = "ali 01"; }, 43},
            {"angle bracket in nick", [](Form &f) { f.nick = "ali>01"; }, 43},
            {"Turkish letter in nick", [](Form &f) { f.nick = QStringLiteral("alişan"); }, 43},
            {"guest nick (update)", [](Form &f) { f.tur = ktGuncelle; f.nick = "M1234"; }, 44},
            {"reserved word 1", [](Form &f) { f.nick = QStringLiteral("x") + RoomTrafficConfig::kReservedNickWord1; }, 45},
            {"reserved word 2", [](Form &f) { f.nick = QStringLiteral("x") + RoomTrafficConfig::kReservedNickWord2; }, 45},
            {"at sign in nick", [](Form &f) { f.nick = "ali@x"; }, 46},
            {"at sign in nick (update)", [](Form &f) { f.tur = ktGuncelle; f.nick = "ali@x"; }, 0},
            {"agreement not ticked", [](Form &f) { f.sozlesme = false; }, 47},
            {"age with a letter", [](Form &f) { f.yas = "3a"; }, 48},
    };
    for (const Satir &s : tablo) {
        // A new form for every row, so the changes of one row cannot leak into the next.
        Form f;
        s.degis(f);
        // Qt treats a null and an empty QString as equal, so QString() matches either form of "no
        // error".
        EXPECT_EQ(kontrol(f), s.metin ? GetUiText(s.metin) : QString()) << s.ad;
    }
}

// The table above looks up its expected texts with GetUiText, so it would not notice a changed
// wording; these literals do.
TEST(KayitFormu, ExactTexts)
{
    EXPECT_EQ(GetUiText(30), QStringLiteral("Bütün Alanları Doldurun.Boş Alan Bırakmayın!"));
    EXPECT_EQ(GetUiText(35), QStringLiteral("Nick uygun değil! ( rakam ağırlıklı )"));
    EXPECT_EQ(GetUiText(48), QStringLiteral("Yaş hatalı!"));
}

// The two calls differ only in the age, "3a" against "30", so text 48 can come from nothing else.
// The password is empty in both, which a normal sign-up allows.
TEST(KayitFormu, RefusalSendsNothingAndReturnsTheText)
{
    Oturum o;
    EXPECT_EQ(YeniKayitUpdateAlanKontrolVeGonder(*o.dmb, ktYeniKayitNormal, "Ali", "Kaya", "ali01", 0, "3a", "Izmir",
                                                 "ali@site.com", "ali@site.com", "", true),
              GetUiText(48));
    EXPECT_EQ(YeniKayitUpdateAlanKontrolVeGonder(*o.dmb, ktYeniKayitNormal, "Ali", "Kaya", "ali01", 0, "30", "Izmir",
                                                 "ali@site.com", "ali@site.com", "", true),
              QString());
}

TEST(KayitFormu, EmailAndNickShapes)
{
    struct E
    {
        QString adres;
        bool uygun;
    };
    for (const E &e : std::vector<E>{
                 {"A@B.C", true},
                 {"A@B.", false},
                 {"AB@C.", false},
                 {"A@B", false},
                 {"A.BCD", false},
                 {"A@B@C.COM", false},
                 {QString(31, 'A') + "@B.C", true},
                 {QString(32, 'A') + "@B.C", false},
                 {"A B@C.COM", false},
                 {"A'B@C.COM", false},
                 {"X@YOPMAIL.COM", false},
                 {"NOREPLY@SITE.COM", false},
                 {"X@EXAMPLE.INVALID", false},
                 // The social sign-in passes the address as the provider wrote it.
                 {"x@yopmail.com", false},
                 {"x@YopMail.Com", false},
                 {"noreply@site.com", false},
                 {"x@example.invalid", false},
                 {"ali@site.com", true},
         })
        EXPECT_EQ(EmailAdresiUygunMu(e.adres), e.uygun) << e.adres.toStdString();

    EXPECT_TRUE(IsDigitHeavyNick("12ab"));
    // Five digits against three letters, yet not digit-heavy, because the letters come first; the
    // next line turns the order round and gets the opposite answer.
    EXPECT_FALSE(IsDigitHeavyNick("abc12345"));
    EXPECT_TRUE(IsDigitHeavyNick("12345abc"));
    EXPECT_FALSE(IsDigitHeavyNick("1234abc"));
    // The three letters need not stand together: a, b and c are counted across the digits.
    EXPECT_TRUE(HasThreeLetters("a1b2c"));
    // The Turkish letter does not count here, which leaves two.
    EXPECT_FALSE(HasThreeLetters(QStringLiteral("aşb")));
    // The second argument decides whether an angle bracket is reported; the double quote below is
    // reported even without it.
    EXPECT_TRUE(TurkceKarakterBoslukVarMi("a>b", true));
    EXPECT_FALSE(TurkceKarakterBoslukVarMi("a>b", false));
    EXPECT_TRUE(TurkceKarakterBoslukVarMi("a\"b", false));
    EXPECT_EQ(CountAtSigns("a@b@c"), 2);
}

// ---- Chat filters ----

TEST(SohbetSuzgeci, CharacterFilterTable)
{
    struct F
    {
        QString girdi;
        // tireyok turns minus and plus into blanks; chatgenel keeps signs such as @, &, * and $
        // that are otherwise removed.
        bool tireyok, chatgenel;
        QString cikti;
    };
    // A disallowed character becomes one blank, and the ends are trimmed afterwards. In the first
    // row "!", ">" and the blank behind them make three blanks before "a", and the blank and "@"
    // make two before "x". The trailing "$" becomes a blank and is trimmed away. A text made up of
    // disallowed characters therefore ends empty.
    for (const F &f : std::vector<F>{
                 {"<merhaba!> a-b+c @x$", true, false, "merhaba   a b c  x"},
                 {QStringLiteral("  Şeker ğüİı çÖ "), true, false, QStringLiteral("Şeker ğüİı çÖ")},
                 {"a-b+c @&*$\\", false, true, "a-b+c @&*$\\"},
                 {"a-b+c @&*$\\", true, true, "a b c @&*$\\"},
                 {"a-b+c @&*$\\", false, false, "a-b+c"},
                 {"mail: x@y.com (1;2)?", false, true, "mail: x@y.com (1;2)?"},
                 {"#%^~", true, false, ""},
                 {QStringLiteral("é中"), false, true, ""},
         }) {
        // The filter rewrites its argument, so it gets a copy and the original stays available for
        // the failure message.
        QString s = f.girdi;
        baskakaraktervarmi(s, f.tireyok, f.chatgenel);
        EXPECT_EQ(s, f.cikti) << f.girdi.toStdString();
    }
}

TEST(SohbetSuzgeci, AdvertFilter)
{
    // A line of one letter can already count as an advert, and blanks around it do not hide it, as
    // " w " shows. The rule does not take in every letter: "B" passes, and so does the two-letter
    // "ab".
    EXPECT_TRUE(ReklamVarMi("a"));
    EXPECT_FALSE(ReklamVarMi("B"));
    EXPECT_TRUE(ReklamVarMi(" w "));
    EXPECT_FALSE(ReklamVarMi("ab"));
    EXPECT_TRUE(ReklamVarMi("gel www sitesi"));
    EXPECT_TRUE(ReklamVarMi("site.com"));
    EXPECT_FALSE(ReklamVarMi("selam millet"));
    for (const char *w : RoomTrafficConfig::kAdvertWords) {
        const size_t n = std::strlen(w);
        // A word added to the list with fewer than three or more than seven characters fails here.
        EXPECT_GE(n, 3u);
        EXPECT_LE(n, 7u);
        // The word is lowered and put between two other words, so the filter has to find it
        // regardless of case and away from the start of the line.
        EXPECT_TRUE(ReklamVarMi(QStringLiteral("x ") + QString::fromLatin1(w).toLower() + " y")) << w;
    }
}

TEST(SohbetSuzgeci, AllCapsLoweringKeepsWordStartsTheTurkishWay)
{
    EXPECT_EQ(LowerExceptWordStarts(QStringLiteral("İSTANBUL IŞIK ÇİÇEK ĞÜÖ")),
              QStringLiteral("İstanbul Işık Çiçek Ğüö"));
    EXPECT_EQ(LowerExceptWordStarts(QStringLiteral("KIRMIZI")), QStringLiteral("Kırmızı"));
    EXPECT_EQ(LowerExceptWordStarts(QStringLiteral("Aİ")), QStringLiteral("Ai"));
    EXPECT_EQ(LowerExceptWordStarts(QStringLiteral("İ")), QStringLiteral("İ"));
    // Both blanks survive, and the letter after them still counts as a word start.
    EXPECT_EQ(LowerExceptWordStarts(QStringLiteral("A  BC")), QStringLiteral("A  Bc"));
    EXPECT_EQ(TurkishLowerChar(QChar(u'I')), QChar(u'ı'));
    EXPECT_EQ(TurkishLowerChar(QChar(u'İ')), QChar(u'i'));
    EXPECT_EQ(TurkishLowerChar(QChar(u'é')), QChar(u'é'));
}

TEST(SohbetSuzgeci, PublicLinesAreCutAt150)
{
    // A marker value: it must still be there after every verdict other than Hata.
    QString hata = "once";
    QString m = QString(160, 'b');
    ASSERT_EQ(GenelMesajKontrol(xx101, 1, 3, m, hata), TKontrolSonucu::Gonder);
    EXPECT_EQ(m.size(), 150);
    EXPECT_EQ(m, QStringLiteral("b") + QString(149, 'b'));
    // Exactly 150 characters is the longest line that goes out uncut.
    m = QString(150, 'b');
    ASSERT_EQ(GenelMesajKontrol(xx101, 1, 3, m, hata), TKontrolSonucu::Gonder);
    EXPECT_EQ(m.size(), 150);
    // A line all in capitals is sent, but lowered except at its word starts.
    m = QStringLiteral("MERHABA ARKADAŞLAR");
    ASSERT_EQ(GenelMesajKontrol(xx101, 1, 3, m, hata), TKontrolSonucu::Gonder);
    EXPECT_EQ(m, QStringLiteral("Merhaba Arkadaşlar"));
    EXPECT_EQ(hata, QString("once"));

    // Refusals in order.
    m = "x";
    // The same zero as second argument is silent in a 101 room and gives text 588 in the chat
    // game.
    EXPECT_EQ(GenelMesajKontrol(xx101, 0, 3, m, hata), TKontrolSonucu::Sessiz);
    EXPECT_EQ(hata, QString("once"));
    EXPECT_EQ(GenelMesajKontrol(xxChat, 0, 3, m, hata), TKontrolSonucu::Hata);
    EXPECT_EQ(hata, GetUiText(588));
    EXPECT_EQ(GenelMesajKontrol(xx101, 1, 0, m, hata), TKontrolSonucu::Hata);
    EXPECT_EQ(hata, GetUiText(166));
    // Nothing is left once the blanks are trimmed, so the line is dropped without an error.
    m = "   ";
    EXPECT_EQ(GenelMesajKontrol(xx101, 1, 3, m, hata), TKontrolSonucu::Sessiz);
    m = "a";
    EXPECT_EQ(GenelMesajKontrol(xx101, 1, 3, m, hata), TKontrolSonucu::Hata);
    EXPECT_EQ(hata, GetUiText(167));
}

TEST(OzelMesajKontrolu, TableInFirstMatchOrder)
{
    const QString uzunluk = QStringLiteral("Mesaj En Fazla 120 karakterden oluşabilir");
    const QString bildirim = RoomTrafficConfig::NoticePhrase();
    struct S
    {
        const char *ad;
        // Changes a default-constructed input; rows with an empty body test the message text
        // alone.
        std::function<void(TOzelMesajKontrolGirdisi &)> degis;
        QString mesaj;
        TKontrolSonucu sonuc;
        QString hata; // expected text on Hata
    };
    // Length is measured after filtering: "<", 120 letters and ">" make 122 characters, but the
    // brackets are trimmed away and the message goes out. The guest row also has 121 characters
    // and gets the guest text, so that check comes before the length. In the same way the advert
    // text wins over a refusing target. A linescount of 4 or an OpNom of 2 lifts the advert check.
    const std::vector<S> tablo = {
            {"120 characters", [](auto &) {}, QString(120, 'y'), TKontrolSonucu::Gonder, {}},
            {"121 characters", [](auto &) {}, QString(121, 'y'), TKontrolSonucu::Hata, uzunluk},
            {"121 after trimming the filtered ends", [](auto &) {}, "<" + QString(120, 'y') + ">", TKontrolSonucu::Gonder, {}},
            {"only disallowed characters", [](auto &) {}, "<<!!>>", TKontrolSonucu::Sessiz, {}},
            {"control marker", [](auto &) {}, QStringLiteral("x ") + RoomTrafficConfig::ControlMarker(), TKontrolSonucu::Sessiz, {}},
            {"guest", [](auto &g) { g.misafir = true; }, QString(121, 'y'), TKontrolSonucu::Hata,
             GetUiText(146) + "!"},
            {"guest in the chat game", [](auto &g) { g.misafir = true; g.oyunNo = xxChat; }, "selam", TKontrolSonucu::Gonder, {}},
            {"notice not allowed", [](auto &) {}, "x " + bildirim, TKontrolSonucu::Hata, GetUiText(149) + "!"},
            {"notice allowed to a refusing nick", [](auto &g) { g.gonderebilirim = true; g.hedefOzelIstemiyor = true; },
             "x " + bildirim, TKontrolSonucu::Gonder, {}},
            {"advert", [](auto &) {}, "a", TKontrolSonucu::Hata, GetUiText(150) + "!"},
            {"advert after three lines", [](auto &g) { g.linescount = 4; }, "a", TKontrolSonucu::Gonder, {}},
            {"advert by an operator", [](auto &g) { g.OpNom = 2; }, "a", TKontrolSonucu::Gonder, {}},
            {"advert beats refusal", [](auto &g) { g.hedefOzelIstemiyor = true; }, "a", TKontrolSonucu::Hata,
             GetUiText(150) + "!"},
            {"target refuses (or left)", [](auto &g) { g.hedefOzelIstemiyor = true; }, "selam", TKontrolSonucu::Hata,
             GetUiText(151) + "!"},
    };
    for (const S &s : tablo) {
        TOzelMesajKontrolGirdisi g;
        s.degis(g);
        QString m = s.mesaj;
        QString hata = "unchanged";
        EXPECT_EQ(s.sonuc, OzelMesajKontrol(g, m, hata)) << s.ad;
        // For a sent or silently dropped message the marker text must survive, so the check may
        // write hata only when it refuses.
        EXPECT_EQ(hata, s.sonuc == TKontrolSonucu::Hata ? s.hata : QString("unchanged")) << s.ad;
    }
    // The stored text has no exclamation mark; the check appends it.
    EXPECT_EQ(GetUiText(150) + "!", QStringLiteral("Reklam Yasak!"));
}

TEST(OzelMesajKontrolu, ThroughTheSessionANickNotInTheRoomRefuses)
{
    Oturum o;
    QString hata;
    // The list of a new session does not hold "yok", and that gives the same text as a target who
    // refuses private messages.
    EXPECT_FALSE(OzelMesajKontrolEtGonder(*o.dmb, "yok", "selam", 0xFF000000u, hata, false, 0));
    EXPECT_EQ(hata, GetUiText(151) + "!");
}

TEST(MasaMesajKontrolu, TableChatChecks)
{
    QString hata = "u";
    QString m = QString(120, 'Z');
    EXPECT_EQ(MasaMesajKontrol(0, m, hata), TKontrolSonucu::Gonder);
    EXPECT_EQ(m, QString(120, 'Z')); // keeps its case
    // One character over the limit is refused, not cut as a public line would be.
    m = QString(121, 'Z');
    EXPECT_EQ(MasaMesajKontrol(0, m, hata), TKontrolSonucu::Hata);
    EXPECT_EQ(hata, QStringLiteral("Mesaj En Fazla 120 karakterden oluşabilir"));
    m = "n";
    EXPECT_EQ(MasaMesajKontrol(0, m, hata), TKontrolSonucu::Hata);
    EXPECT_EQ(hata, GetUiText(150) + "!");
    m = "n";
    // A first argument of 1 lets the one-letter advert through that 0 refuses.
    EXPECT_EQ(MasaMesajKontrol(1, m, hata), TKontrolSonucu::Gonder);
    m = "!!";
    EXPECT_EQ(MasaMesajKontrol(0, m, hata), TKontrolSonucu::Sessiz);
}

TEST(OdaKapisi, GatesInOrder)
{
    EXPECT_EQ(OdaGirisKontrol(xx101, false, 0, 0, 1, QStringLiteral("Operatör Odası")), GetUiText(100) + "!");
    // A third argument of 3 does not open this room even with the fourth set, while 2 opens it
    // alone; the value is not a rank where higher means more.
    EXPECT_EQ(OdaGirisKontrol(xx101, false, 3, 1, 1, QStringLiteral("Operatör Odası")), GetUiText(100) + "!");
    EXPECT_EQ(OdaGirisKontrol(xx101, false, 2, 0, 1, QStringLiteral("Operatör Odası")), QString());
    EXPECT_EQ(OdaGirisKontrol(xx101, false, 0, 0, 1, QStringLiteral("Süperler")), GetUiText(101) + "!");
    // Either argument is enough for this room: the fourth at 1 or the third at 1.
    EXPECT_EQ(OdaGirisKontrol(xx101, false, 0, 1, 1, QStringLiteral("Süperler")), QString());
    EXPECT_EQ(OdaGirisKontrol(xx101, false, 1, 0, 1, QStringLiteral("Süperler")), QString());
    for (int g = xxChat; g < xxHicbirOyun; ++g) {
        const TOyunNo oyun = TOyunNo(g);
        const QString beklenen = GuestsMayEnterFirstRoom(oyun) ? QString() : GetUiText(98) + "!";
        // The guest gate comes first. Where guests may enter the first room, the operator name
        // still refuses them with text 100; elsewhere text 98 hides it.
        EXPECT_EQ(OdaGirisKontrol(oyun, true, 0, 0, 0, QStringLiteral("Operatör")), beklenen.isEmpty() ? GetUiText(100) + "!" : beklenen) << g;
        // At room index 1 a guest gets in whatever the game, so the guest gate concerns index 0.
        EXPECT_EQ(OdaGirisKontrol(oyun, true, 0, 0, 1, "Oda2"), QString()) << g;
    }
}
