// The local service's parts on their own: byte forms written out by hand, the cipher's round
// trip and its guards, the scripted users' determinism and bounds, the accounts' rules, the
// mailbox, the senders' rates kept for guests, the command line, the address hosts' raw replies
// and a failed start.

#include "tools/local_service/Accounts.h"
#include "tools/local_service/AddressHost.h"
#include "tools/local_service/CommandLine.h"
#include "tools/local_service/FrameCodec.h"
#include "tools/local_service/LocalService.h"
#include "tools/local_service/LocalServiceThread.h"
#include "tools/local_service/RateLimit.h"
#include "tools/local_service/RoomPackets.h"
#include "tools/local_service/ScriptedUsers.h"
#include "tools/local_service/WireText.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

using namespace localsvc;

namespace {

QByteArray parcaHex(const char *h) { return QByteArray::fromHex(h); }

// A world that keeps the rooms' people and every call, for the script alone.
class KayitliDunya : public IScriptWorld
{
public:
    explicit KayitliDunya(int odaSayisi, int kapasite) : odalar(size_t(odaSayisi)), m_kapasite(kapasite) {}
    int roomCount() const override { return int(odalar.size()); }
    bool roomHasSpace(int room) const override { return int(odalar[size_t(room)].size()) < m_kapasite; }
    void scriptedEnters(int room, const RoomUser &u) override
    {
        odalar[size_t(room)].append(u.nick);
        cagrilar << QStringLiteral("+%1 %2").arg(room).arg(u.nick);
    }
    void scriptedLeaves(int room, const QString &nick) override
    {
        EXPECT_TRUE(odalar[size_t(room)].removeOne(nick));
        cagrilar << QStringLiteral("-%1 %2").arg(room).arg(nick);
    }
    void scriptedSays(int room, const QString &nick, const QString &text, Argb) override
    {
        EXPECT_TRUE(odalar[size_t(room)].contains(nick));
        cagrilar << QStringLiteral("%1 %2: %3").arg(room).arg(nick, text);
    }
    void scriptedWhispers(const QString &from, const QString &to, const QString &text) override
    {
        cagrilar << QStringLiteral("%1 -> %2: %3").arg(from, to, text);
    }
    int mevcut() const
    {
        int n = 0;
        for (const auto &o : odalar)
            n += int(o.size());
        return n;
    }

    std::vector<QStringList> odalar;
    QStringList cagrilar;

private:
    int m_kapasite;
};

QStringList senaryoCalistir(uint64_t tohum, int adim)
{
    ManualScheduler saat;
    KayitliDunya dunya(4, 100);
    ScriptedUsers s(dunya, saat, tohum, 12, ScriptTiming{}, nullptr);
    s.start();
    for (int i = 0; i < adim; ++i)
        EXPECT_TRUE(saat.runNext());
    return dunya.cagrilar;
}

} // namespace

TEST(ServisParcalari, CodePageOfTheTurkishLetters)
{
    const QString harfler = QStringLiteral("ĞÜŞİÖÇğüşıöç");
    EXPECT_EQ(encodeText(harfler), parcaHex("D0DCDEDDD6C7F0FCFEFDF6E7"));
    EXPECT_EQ(decodeText(parcaHex("D0DCDEDDD6C7F0FCFEFDF6E7")), harfler);
    EXPECT_EQ(decodeText(parcaHex("8081A7")), QString::fromUtf16(u"\u20AC\u0081\u00A7"));
    EXPECT_EQ(encodeText(QString::fromUtf16(u"\u4E2D")), parcaHex("2D")); // low byte of a foreign character
    EXPECT_EQ(asciiUpperTrimmed(QStringLiteral("  ayşe1\t")), QStringLiteral("AYşE1"));
}

TEST(ServisParcalari, PacketsWrittenOutByHand)
{
    AddressEntry e{QStringLiteral("S1"), QStringLiteral("127.0.0.1"), 4000, 12, 500, 1};
    EXPECT_EQ(addressReply({e}), parcaHex("EAEBEC01000000"
                                     "025331"
                                     "093132372E302E302E31"
                                     "A00F0000"
                                     "0C000000"
                                     "F4010000"
                                     "01"));
    EXPECT_EQ(addressReply({}, 0xE9), parcaHex("E9EBEC00000000"));
    EXPECT_EQ(garbledAddressReply(), parcaHex("EAEBECFFFFFF7F0853756E75"));
    EXPECT_EQ(loginAcceptedPacket(QStringLiteral("ALI"), {QStringLiteral("Oda1 (3)"), QStringLiteral("Ş,|x (0)")}),
              QByteArray("\xEE" "ALI,Oda1 (3),\xDE  x (0)||"));
    EXPECT_EQ(otherRoomsPacket({QStringLiteral("A (1)"), QStringLiteral("B (2)")}), QByteArray("\x48" "A (1),B (2)||"));
    EXPECT_EQ(userLeftPacket(QStringLiteral("VELI")), parcaHex("E10000000456454C4900"));
    EXPECT_EQ(publicLinePacket(QStringLiteral("AL"), QStringLiteral("çay"), argb(1, 2, 3)),
              parcaHex("A701" "02414C" "03E76179" "010203"));
    EXPECT_EQ(privateRawText(argb(0xFF, 0, 0x80), QStringLiteral("ış")), parcaHex("30FF0080FDFE"));
    RoomUser u;
    u.nick = QStringLiteral("AB");
    u.localIp = QStringLiteral("L");
    u.computer = QStringLiteral("C");
    u.ip = QStringLiteral("I");
    u.avatar = 5;
    u.flags = 0x63; // the table bits are not sent for a user at no table
    u.points = 1000;
    u.played = 3;
    u.won = 2;
    EXPECT_EQ(nickListEntryPacket(u), parcaHex("59" "024142" "00" "014C" "0143" "0149" "00000000" "05" "03" "00"
                                          "E8030000" "03000000" "02000000" "00000000" "00"));
    EXPECT_EQ(userJoinedPacket(u).mid(1), nickListEntryPacket(u).mid(1));
    u.extraPoints = 12;
    EXPECT_EQ(ownProfilePacket(u), parcaHex("56" "E8030000" "03000000" "02000000" "00000000" "0149" "05" "00" "00" "00"
                                       "0C000000"));
}

TEST(ServisParcalari, ChallengeAnswers)
{
    EXPECT_EQ(challengeAnswer(QStringLiteral("12345\\67")), QStringLiteral("75533"));
    EXPECT_EQ(challengeAnswer(QStringLiteral("9\\6")), QStringLiteral("15"));
    EXPECT_EQ(challengeAnswer(QStringLiteral("12a\\3")), QString());
    EXPECT_EQ(challengeAnswer(QStringLiteral("123")), QString());
    EXPECT_EQ(challengeAnswer(QStringLiteral("12\\")), QString());
}

TEST(ServisParcalari, ClientStreamIsSplitWhateverTheReadBoundaries)
{
    const QByteArray anahtar("0123456789abcdefghijABCDEFGHIJxy");
    QByteArray akis = announcementForKey(anahtar);
    EXPECT_EQ(keyTextFromAnnouncement(akis), std::optional<QByteArray>(anahtar));
    const AesKey k = keyFromText(anahtar);
    akis += encodeClientFrame(k, 0, QByteArray(1, '\xE3'));
    akis += encodeClientFrame(k, 1, QByteArray(40, 'x'));
    // One byte at a time.
    ClientStreamReader r;
    std::vector<ClientStreamReader::Item> parcalar;
    for (char c : akis)
        for (auto &i : r.push(QByteArray(1, c)))
            parcalar.push_back(i);
    ASSERT_EQ(parcalar.size(), 3u);
    EXPECT_EQ(parcalar[0].kind, ClientStreamReader::Item::Kind::Announcement);
    EXPECT_EQ(parcalar[1].payload, QByteArray(1, '\xE3'));
    EXPECT_EQ(parcalar[2].packetNo, 1);
    EXPECT_EQ(parcalar[2].payload, QByteArray(40, 'x'));
    EXPECT_FALSE(r.broken());
    // The service's own frame: outer length 20 for a one-byte payload, and it deciphers.
    const QByteArray f = encodeServiceFrame(k, QByteArray(1, '\xBC'));
    EXPECT_EQ(f.left(4), parcaHex("14000000"));
    EXPECT_EQ(decodeBody(k, f.mid(4)), std::optional<QByteArray>(QByteArray(1, '\xBC')));

    struct Durum
    {
        const char *ad;
        QByteArray akis;
    };
    const std::vector<Durum> bozuklar{
        {"wrong announcement code", QByteArray(1, '\xEE') + announcementForKey(anahtar).mid(1)},
        {"wrong key length", QByteArray("\xED\x1F") + announcementForKey(anahtar).mid(2)},
        {"huge outer length", announcementForKey(anahtar) + parcaHex("FFFFFF7F")},
        {"outer length without a block", announcementForKey(anahtar) + parcaHex("04000000") + parcaHex("00000000")},
        {"n beyond the data",
         announcementForKey(anahtar) + parcaHex("14000000") + parcaHex("FF000000") + aesEcb(k, QByteArray(16, 0), true).value()},
    };
    for (const Durum &d : bozuklar) {
        SCOPED_TRACE(d.ad);
        ClientStreamReader b;
        b.push(d.akis);
        EXPECT_TRUE(b.broken());
        EXPECT_TRUE(b.push(encodeClientFrame(k, 2, "x")).empty());
    }
}

TEST(ServisParcalari, ScriptIsTheSameForOneSeedAndBounded)
{
    const QStringList a = senaryoCalistir(7, 150);
    EXPECT_EQ(a, senaryoCalistir(7, 150));
    EXPECT_NE(a, senaryoCalistir(8, 150));

    ManualScheduler saat;
    KayitliDunya dunya(3, 4);
    ScriptTiming t;
    t.maxSteps = 400;
    ScriptedUsers s(dunya, saat, 3, 12, t, nullptr);
    EXPECT_EQ(s.count(), 12);
    const QStringList nickler = s.nicks();
    EXPECT_EQ(QSet<QString>(nickler.begin(), nickler.end()).size(), 12); // unique nicks
    s.start();
    EXPECT_EQ(dunya.mevcut(), 8);
    int64_t onceki = saat.now();
    int adim = 0;
    while (saat.runNext()) {
        ++adim;
        EXPECT_GE(saat.now() - onceki, t.minStepMs);
        EXPECT_LE(saat.now() - onceki, t.maxStepMs);
        onceki = saat.now();
        EXPECT_GE(dunya.mevcut(), 4);
        EXPECT_LE(dunya.mevcut(), 12);
        for (const auto &o : dunya.odalar)
            EXPECT_LE(o.size(), 4);
        EXPECT_EQ(dunya.mevcut(), s.presentCount());
    }
    EXPECT_EQ(adim, 400); // the step limit ends the script
    EXPECT_EQ(s.steps(), 400);
    EXPECT_LE(s.history().size(), ScriptedUsers::kHistory);
    for (const auto kind : {ScriptStep::Kind::Arrive, ScriptStep::Kind::Leave, ScriptStep::Kind::Say}) {
        bool var = false;
        for (const auto &h : s.history())
            var |= h.kind == kind;
        EXPECT_TRUE(var);
    }
}

TEST(ServisParcalari, ScriptAnswersOnePrivateLineAtATimeAndStopsCleanly)
{
    ManualScheduler saat;
    KayitliDunya dunya(2, 100);
    ScriptedUsers s(dunya, saat, 5, 3, ScriptTiming{}, nullptr);
    s.start();
    const QString hedef = s.nicks().first();
    dunya.cagrilar.clear();
    s.privateLineTo(hedef, QStringLiteral("ALI"));
    s.privateLineTo(hedef, QStringLiteral("ALI")); // the answer already waits
    s.privateLineTo(QStringLiteral("KIMSE"), QStringLiteral("ALI"));
    saat.advance(ScriptTiming{}.maxReplyMs);
    int cevap = 0;
    for (const QString &c : dunya.cagrilar)
        cevap += c.startsWith(hedef + QStringLiteral(" -> ALI: ")) ? 1 : 0;
    EXPECT_EQ(cevap, 1);
    s.stop();
    EXPECT_EQ(saat.advance(1000000), 0); // nothing runs after the stop
}

TEST(ServisParcalari, AccountRules)
{
    struct Durum
    {
        const char *nick;
        bool uygun;
    };
    for (const Durum &d : std::vector<Durum>{{"ALI", true}, {"AL", false}, {"ABC123", true}, {"AB12", false},
                                             {"M1234", false}, {"MEHMET1", true}, {"ALİ", false}, {"A_LIX", false},
                                             {"ABCDEFGHIJKLMNOP", false}, {"ABCDEFGHIJKLMNO", true}}) {
        SCOPED_TRACE(d.nick);
        EXPECT_EQ(Accounts::acceptableNick(QString::fromUtf8(d.nick)), d.uygun);
    }
    Accounts a;
    EXPECT_EQ(a.size(), 5u);
    // One seeded member has paid rights: the paid-only screens can be tried locally.
    for (const Account &h : a.all())
        EXPECT_EQ(h.paid, h.nick == Accounts::paidNick() ? 1 : 0) << h.nick.toStdString();
    EXPECT_TRUE(a.passwordMatches(QStringLiteral("bora"), QStringLiteral("bora2026")));
    EXPECT_TRUE(a.passwordMatches(QStringLiteral("deneme"), QStringLiteral(" deneme1 ")));
    EXPECT_FALSE(a.passwordMatches(QStringLiteral("DENEME"), QStringLiteral("DENEME")));
    EXPECT_FALSE(a.passwordMatches(QStringLiteral("YOK"), QString()));
    Account yeni;
    yeni.nick = QStringLiteral("yeniuye");
    yeni.email = QStringLiteral("yeni@posta.tr");
    yeni.password = QStringLiteral("abc123");
    EXPECT_EQ(a.add(yeni), SignUpResult::Done);
    EXPECT_EQ(a.add(yeni), SignUpResult::NickTaken);
    yeni.nick = QStringLiteral("baskauye");
    EXPECT_EQ(a.add(yeni), SignUpResult::EmailTaken);
    yeni.nick = QStringLiteral("x1");
    EXPECT_EQ(a.add(yeni), SignUpResult::NickRefused);
    EXPECT_TRUE(a.passwordMatches(QStringLiteral("YENIUYE"), QStringLiteral("ABC123")));
    EXPECT_EQ(a.findByEmail(QStringLiteral("YENI@POSTA.TR"))->nick, QStringLiteral("YENIUYE"));
}

TEST(ServisParcalari, MailboxWritesPrivateFilesAndKeepsTheLatest)
{
    QTemporaryDir dir;
    Mailbox m(dir.filePath(QStringLiteral("posta")));
    m.send({QStringLiteral("a@b.tr"), QStringLiteral("Konu"), QStringLiteral("Şifre: X")});
    const QStringList dosyalar = QDir(m.folder()).entryList(QDir::Files);
    ASSERT_EQ(dosyalar.size(), 1);
    QFile f(QDir(m.folder()).filePath(dosyalar.first()));
    EXPECT_EQ(f.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(f.readAll()).contains(QStringLiteral("Şifre: X")));
    // Reminders a client asks for at will: the folder keeps the latest kKept files.
    for (size_t i = 0; i < Mailbox::kKept + 50; ++i)
        m.send({QStringLiteral("r%1@b.tr").arg(i), QStringLiteral("Konu"), QString()});
    const QStringList kalan = QDir(m.folder()).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(size_t(kalan.size()), Mailbox::kKept);
    EXPECT_TRUE(kalan.last().contains(QStringLiteral("r149@b.tr"))) << kalan.last().toStdString();
    Mailbox bellek;
    for (size_t i = 0; i < Mailbox::kKept + 5; ++i)
        bellek.send({QStringLiteral("n%1@x.tr").arg(i), QString(), QString()});
    EXPECT_EQ(bellek.mails().size(), Mailbox::kKept);
    EXPECT_FALSE(bellek.lastTo(QStringLiteral("n0@x.tr")).has_value());
    EXPECT_TRUE(bellek.lastTo(QStringLiteral("N104@X.TR")).has_value());
}

// The mail folder of an earlier run holds 120 mail files (0001 to 0120) beside files of other
// kinds: a link named as a mail file pointing out of the folder, a folder so named, a name with a
// number too long to be one, notes. The next run's first mail is 0121 and the folder keeps the
// latest 100 mail files on disk (0022 to 0121); the run after it goes on at 0122. The others are
// left as they were, and what the link points to too.
TEST(ServisParcalari, MailNumbersGoOnAcrossRunsAndTheFolderKeepsTheLatestOnDisk)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString posta = dir.filePath(QStringLiteral("posta"));
    ASSERT_TRUE(QDir().mkpath(posta));
    const auto yaz = [](const QString &yol, const QByteArray &icerik) {
        QFile f(yol);
        return f.open(QIODevice::WriteOnly) && f.write(icerik) == icerik.size();
    };
    for (int n = 1; n <= 120; ++n)
        ASSERT_TRUE(yaz(QDir(posta).filePath(QStringLiteral("%1-eski%2@b.tr.txt").arg(n, 4, 10, QLatin1Char('0')).arg(n)), "eski"));
    const QString disarida = dir.filePath(QStringLiteral("disarida.txt"));
    ASSERT_TRUE(yaz(disarida, "dokunulmaz"));
    const QStringList yabancilar = {QStringLiteral("0002-baglanti.txt"), QStringLiteral("0003-klasor.txt"),
                                    QStringLiteral("123456789012345678901-uzun.txt"), QStringLiteral("notlar.txt")};
    ASSERT_TRUE(QFile::link(disarida, QDir(posta).filePath(yabancilar[0])));
    ASSERT_TRUE(QDir(posta).mkdir(yabancilar[1]));
    ASSERT_TRUE(yaz(QDir(posta).filePath(yabancilar[2]), "x"));
    ASSERT_TRUE(yaz(QDir(posta).filePath(yabancilar[3]), "x"));
    const auto postalar = [&] {
        QStringList l;
        for (const QFileInfo &i : QDir(posta).entryInfoList(QDir::Files | QDir::Dirs | QDir::System | QDir::NoDotAndDotDot, QDir::Name))
            if (!yabancilar.contains(i.fileName()))
                l << i.fileName().left(4);
        return l;
    };
    {
        Mailbox m(posta);
        m.send({QStringLiteral("yeni@b.tr"), QStringLiteral("Konu"), QStringLiteral("Şifre: X")});
    }
    QStringList beklenen;
    for (int n = 22; n <= 121; ++n)
        beklenen << QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0'));
    EXPECT_EQ(postalar(), beklenen);
    EXPECT_TRUE(QFile::exists(QDir(posta).filePath(QStringLiteral("0121-yeni@b.tr.txt"))));
    {
        Mailbox sonraki(posta);
        sonraki.send({QStringLiteral("ikinci@b.tr"), QStringLiteral("Konu"), QString()});
    }
    beklenen.removeFirst();
    beklenen << QStringLiteral("0122");
    EXPECT_EQ(postalar(), beklenen);
    for (const QString &y : yabancilar)
        EXPECT_TRUE(QFileInfo(QDir(posta).filePath(y)).isSymLink() || QFileInfo::exists(QDir(posta).filePath(y))) << y.toStdString();
    QFile f(disarida);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("dokunulmaz"));
}

// The senders' private-line rates with two guests' places (a burst of 3, a token back each
// 100 ms): two guests take them, and a third finds none (refused as past his rate) while each
// of them still waits for a token in any conversation he keeps, even one whose other
// conversation is whole again. Once one has every token back, the third takes his place. A
// member finds his place whatever the guests hold, and a sender keeps his own burst.
TEST(ServisParcalari, AGuestsPlaceAmongTheSendersFreesOnlyOnceAllHisRatesAreWhole)
{
    ConversationsBySender yazanlar(2);
    const auto yaz = [&](const char *kim, const char *kime, int64_t ms) {
        const QString nick = QString::fromLatin1(kim);
        return yazanlar.take(nick, nick.startsWith(u'M'), QString::fromLatin1(kime), ms, 3, 100, 4);
    };
    EXPECT_TRUE(yaz("M1", "AYSE", 0));     // whole again at 100
    EXPECT_TRUE(yaz("M1", "MEHMET", 200)); // whole again at 300
    EXPECT_TRUE(yaz("M2", "AYSE", 200));   // whole again at 300
    EXPECT_FALSE(yaz("M3", "AYSE", 250));
    EXPECT_TRUE(yaz("DENEME", "AYSE", 250));
    EXPECT_TRUE(yaz("M1", "AYSE", 250));   // his place: whole again at 350
    EXPECT_TRUE(yaz("M3", "AYSE", 300));   // M2's place
    EXPECT_FALSE(yaz("M4", "AYSE", 320));
    EXPECT_FALSE(yaz("M2", "AYSE", 320));
    EXPECT_TRUE(yaz("M4", "AYSE", 350));   // M1's place
    for (int n = 0; n < 3; ++n)
        EXPECT_TRUE(yaz("DENEME", "ELIF", 400)) << n;
    EXPECT_FALSE(yaz("DENEME", "ELIF", 400));
    EXPECT_TRUE(yaz("DENEME", "ELIF", 500));
}

// A full table of 4 096 places (rate windows of 10 s, all taken at once) answers 100 000 new keys
// in the next 10 s, each refused as finding no place, having looked at each kept place once in
// all (a full table used to look at every place for every new key: 409 600 000 looks). When
// the windows run out, a key who used his again keeps his place, and a new key takes the place
// of one who did not, at one look each.
TEST(ServisParcalari, AFullTableOfPlacesAnswersANewKeyAtAGlance)
{
    constexpr qsizetype kYer = 4096;
    constexpr int64_t kPencere = 10000;
    KeptLimiters<RateWindow> tablo;
    uint64_t bakilan = 0;
    const auto acilir = [&](const RateWindow &w) {
        ++bakilan;
        return w.endsAt(kPencere);
    };
    const auto iste = [&](const QString &key, int64_t ms) {
        RateWindow *w = tablo.of(key, kYer, ms, acilir);
        return w && w->allow(ms, 5, kPencere);
    };
    for (int n = 0; n < kYer; ++n)
        ASSERT_TRUE(iste(QStringLiteral("M%1").arg(n), n == 0 ? 0 : 1));
    constexpr int kYeni = 100000;
    for (int n = 0; n < kYeni; ++n)
        ASSERT_FALSE(iste(QStringLiteral("Y%1").arg(n), 2 + n % (kPencere - 2)));
    EXPECT_EQ(bakilan, uint64_t(kYer));
    // At 10 000 M0's window ends: he starts a new one and keeps his place; a new key looks at
    // that place once more and finds none (the others' windows run till 10 001), then takes
    // the first of theirs at one look.
    bakilan = 0;
    ASSERT_TRUE(iste(QStringLiteral("M0"), kPencere));
    EXPECT_FALSE(iste(QStringLiteral("SON"), kPencere));
    EXPECT_EQ(bakilan, 1u);
    EXPECT_TRUE(iste(QStringLiteral("SON"), kPencere + 1));
    EXPECT_EQ(bakilan, 2u);
    EXPECT_TRUE(iste(QStringLiteral("M0"), kPencere + 1));
    EXPECT_EQ(tablo.size(), kYer);
}

TEST(ServisParcalari, CommandLine)
{
    auto cl = [](QStringList args) { return parseCommandLine(QStringList{QStringLiteral("local_service")} + args); };
    const CommandLine bos = cl({});
    EXPECT_TRUE(bos.error.isEmpty());
    EXPECT_EQ(bos.options.addressPort, kDefaultAddressPort);
    EXPECT_EQ(bos.options.seed, ServiceOptions{}.seed);
    // The executable's computer players are on: the 10 s wait, one kept table a room.
    EXPECT_EQ(bos.options.computerFillMs, 10000);
    EXPECT_EQ(bos.options.keptTables, 1);
    EXPECT_EQ(ServiceOptions{}.computerFillMs, -1); // in-process services keep them off
    EXPECT_EQ(ServiceOptions{}.keptTables, 0);
    const CommandLine bilgisayar = cl({QStringLiteral("--computer-wait=20"), QStringLiteral("--kept-tables"),
                                       QStringLiteral("3"), QStringLiteral("--computer-start"), QStringLiteral("5"),
                                       QStringLiteral("--next-game=7"), QStringLiteral("--computer-think"),
                                       QStringLiteral("1")});
    EXPECT_TRUE(bilgisayar.error.isEmpty()) << bilgisayar.error.toStdString();
    EXPECT_EQ(bilgisayar.options.computerFillMs, 20);
    EXPECT_EQ(bilgisayar.options.keptTables, 3);
    EXPECT_EQ(bilgisayar.options.computerStartMs, 5);
    EXPECT_EQ(bilgisayar.options.nextGameMs, 7);
    EXPECT_EQ(bilgisayar.options.computerMoveMs, 1);
    EXPECT_EQ(cl({QStringLiteral("--computer-wait"), QStringLiteral("off")}).options.computerFillMs, -1);

    const CommandLine dolu = cl({QStringLiteral("--seed"), QStringLiteral("42"), QStringLiteral("--users=3"),
                                 QStringLiteral("--servers"), QStringLiteral("1"), QStringLiteral("--address-fault"),
                                 QStringLiteral("first-refuses"), QStringLiteral("--address-port"), QStringLiteral("0"),
                                 QStringLiteral("--game-port"), QStringLiteral("7000"), QStringLiteral("--http-port=7100"),
                                 QStringLiteral("--game-silence"), QStringLiteral("--rooms"),
                                 QStringLiteral("Bir, İki ,,Üç"), QStringLiteral("--mail-dir"), QStringLiteral("/tmp/p"),
                                 QStringLiteral("--quit-on-stdin-close")});
    EXPECT_TRUE(dolu.error.isEmpty()) << dolu.error.toStdString();
    EXPECT_EQ(dolu.options.seed, 42u);
    EXPECT_EQ(dolu.options.usersPerServer, 3);
    EXPECT_EQ(dolu.options.servers, 1);
    EXPECT_EQ(dolu.options.addressBehaviours, *addressFaultPreset(QStringLiteral("first-refuses")));
    EXPECT_EQ(dolu.options.addressPort, 0);
    EXPECT_EQ(dolu.options.gamePort, 7000);
    EXPECT_EQ(dolu.options.httpPort, 7100);
    EXPECT_TRUE(dolu.options.gameSilentAfterLogin);
    EXPECT_EQ(dolu.options.roomNames, (QStringList{QStringLiteral("Bir"), QStringLiteral("İki"), QStringLiteral("Üç")}));
    EXPECT_EQ(dolu.options.mailFolder, QStringLiteral("/tmp/p"));
    EXPECT_TRUE(dolu.quitOnStdinClose);

    const CommandLine hostlar = cl({QStringLiteral("--address-hosts"), QStringLiteral("silent,garbled,wrong-ready")});
    EXPECT_EQ(hostlar.options.addressBehaviours,
              (AddressBehaviours{AddressBehaviour::Silent, AddressBehaviour::Garbled, AddressBehaviour::WrongReady}));

    for (const QStringList &yanlis : std::vector<QStringList>{
             {QStringLiteral("--users"), QStringLiteral("201")},
             {QStringLiteral("--servers"), QStringLiteral("0")},
             {QStringLiteral("--seed"), QStringLiteral("-1")},
             {QStringLiteral("--address-fault"), QStringLiteral("bazen")},
             {QStringLiteral("--address-hosts"), QStringLiteral("serve,serve")},
             {QStringLiteral("--address-hosts"), QStringLiteral("serve,serve,nope")},
             {QStringLiteral("--address-port"), QStringLiteral("70000")},
             {QStringLiteral("--game-port"), QStringLiteral("65535"), QStringLiteral("--servers"), QStringLiteral("2")},
             {QStringLiteral("--address-fault"), QStringLiteral("none"), QStringLiteral("--address-hosts"),
              QStringLiteral("serve,serve,serve")},
             {QStringLiteral("--rooms"), QStringLiteral(",,")},
             {QStringLiteral("--seed")},
             {QStringLiteral("--bilinmeyen"), QStringLiteral("1")},
             {QStringLiteral("--computer-wait"), QStringLiteral("-5")},
             {QStringLiteral("--kept-tables"), QStringLiteral("9")},
             {QStringLiteral("--next-game"), QStringLiteral("kısa")},
         }) {
        SCOPED_TRACE(yanlis.join(QLatin1Char(' ')).toStdString());
        EXPECT_FALSE(cl(yanlis).error.isEmpty());
    }
    EXPECT_TRUE(cl({QStringLiteral("--help")}).help);
}

TEST(ServisParcalari, AddressHostsAnswerByTheirBehaviour)
{
    ManualScheduler saat;
    const std::vector<AddressEntry> liste{{QStringLiteral("S"), QStringLiteral("127.0.0.1"), 1, 0, 500, 1}};
    struct Durum
    {
        AddressBehaviour davranis;
        QByteArray beklenen;
        bool kapanir;
    };
    for (const Durum &d : std::vector<Durum>{
             {AddressBehaviour::Serve, addressReply(liste), false},
             {AddressBehaviour::WrongReady, addressReply(liste, 0xE9), true},
             {AddressBehaviour::Garbled, garbledAddressReply(), true},
         }) {
        SCOPED_TRACE(behaviourName(d.davranis).toStdString());
        AddressHost h(QHostAddress(QStringLiteral("127.0.0.2")), d.davranis, [&] { return liste; }, saat);
        QString hata;
        ASSERT_TRUE(h.listen(0, &hata)) << hata.toStdString();
        QTcpSocket s;
        s.connectToHost(QStringLiteral("127.0.0.2"), h.port());
        QByteArray gelen;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            gelen += s.readAll();
            return gelen.size() >= d.beklenen.size();
        }, 10000));
        EXPECT_EQ(gelen, d.beklenen);
        if (d.kapanir)
            EXPECT_TRUE(QTest::qWaitFor([&] { return s.state() == QAbstractSocket::UnconnectedState; }, 10000));
        else
            EXPECT_EQ(s.state(), QAbstractSocket::ConnectedState);
        // The idle limit ends a connection the client keeps.
        saat.advance(AddressHost::kIdleLimitMs);
        EXPECT_TRUE(QTest::qWaitFor([&] { return s.state() == QAbstractSocket::UnconnectedState; }, 10000));
        EXPECT_EQ(h.acceptedCount(), 1);
    }
    // A refusing host listens nowhere.
    QTcpServer yer;
    ASSERT_TRUE(yer.listen(QHostAddress(QStringLiteral("127.0.0.3")), 0));
    const quint16 port = yer.serverPort();
    yer.close();
    AddressHost red(QHostAddress(QStringLiteral("127.0.0.3")), AddressBehaviour::Refuse, [&] { return liste; }, saat);
    ASSERT_TRUE(red.listen(port, nullptr));
    QTcpSocket s;
    s.connectToHost(QStringLiteral("127.0.0.3"), port);
    EXPECT_TRUE(QTest::qWaitFor([&] { return s.error() == QAbstractSocket::ConnectionRefusedError; }, 10000));
}

TEST(ServisParcalari, StartThatCannotBindStopsWhatItStarted)
{
    // A port taken on 127.0.0.2 and free on 127.0.0.1 (other tests running beside this one may
    // hold the same number on 127.0.0.1: then another port is taken).
    QTcpServer dolu;
    for (int deneme = 0; deneme < 50; ++deneme) {
        ASSERT_TRUE(dolu.listen(QHostAddress(QStringLiteral("127.0.0.2")), 0));
        QTcpServer bos;
        if (bos.listen(QHostAddress(QStringLiteral("127.0.0.1")), dolu.serverPort()))
            break;
        dolu.close();
    }
    ASSERT_TRUE(dolu.isListening());
    ServiceOptions o;
    o.addressPort = dolu.serverPort(); // 127.0.0.1 is free on it, 127.0.0.2 is not
    o.usersPerServer = 2;
    ManualScheduler saat;
    o.scheduler = &saat;
    LocalService s(o);
    QString hata;
    EXPECT_FALSE(s.start(&hata));
    EXPECT_TRUE(hata.contains(QStringLiteral("127.0.0.2"))) << hata.toStdString();
    EXPECT_FALSE(s.running());
    EXPECT_EQ(s.gameServerCount(), 0);
    // The first host's port is free again.
    QTcpServer tekrar;
    EXPECT_TRUE(tekrar.listen(QHostAddress(QStringLiteral("127.0.0.1")), o.addressPort));
}

TEST(ServisParcalari, ScriptedNicksAreUniqueAcrossServersAndFreeOfMembers)
{
    ManualScheduler saat;
    ServiceOptions o;
    o.scheduler = &saat;
    o.servers = 3;
    o.usersPerServer = 150;
    LocalService s(o);
    QString hata;
    ASSERT_TRUE(s.start(&hata)) << hata.toStdString();
    QSet<QString> hepsi;
    for (int i = 0; i < s.gameServerCount(); ++i) {
        const QStringList n = s.gameServer(i).script().nicks();
        EXPECT_EQ(n.size(), 150);
        for (const QString &x : n) {
            EXPECT_FALSE(hepsi.contains(x)) << x.toStdString();
            EXPECT_FALSE(s.accounts().find(x));
            EXPECT_TRUE(Accounts::acceptableNick(x)) << x.toStdString();
            hepsi.insert(x);
        }
    }
    // The rooms keep space for the clients.
    for (int i = 0; i < s.gameServerCount(); ++i)
        for (int r = 0; r < s.gameServer(i).roomCount(); ++r)
            EXPECT_LE(s.gameServer(i).roomNicks(r).size(), o.roomCapacity - GameServer::kRoomKeptForClients);
}

TEST(ServisParcalari, ServiceOnItsOwnThread)
{
    ServiceOptions o;
    o.usersPerServer = 4;
    LocalServiceThread t(o);
    QString hata;
    ASSERT_TRUE(t.start(&hata)) << hata.toStdString();
    const ClientEndpoints e = t.endpoints();
    ASSERT_EQ(e.gameServers.size(), 2u);
    // A blocking client on this thread: the service answers from its own.
    QTcpSocket s;
    s.connectToHost(e.addressHosts[2], e.addressPort);
    ASSERT_TRUE(s.waitForConnected(10000));
    QByteArray gelen;
    while (gelen.size() < 7 && s.waitForReadyRead(10000))
        gelen += s.readAll();
    ASSERT_GE(gelen.size(), 7);
    EXPECT_EQ(gelen.left(7), parcaHex("EAEBEC02000000"));
    int acilan = 0;
    t.call([&](LocalService &svc) { acilan = svc.addressHost(2).acceptedCount(); });
    EXPECT_EQ(acilan, 1);
    t.stop();
    EXPECT_FALSE(t.running());
    EXPECT_TRUE(QTest::qWaitFor([&] { s.waitForReadyRead(10); return s.state() == QAbstractSocket::UnconnectedState; }, 10000));
}
