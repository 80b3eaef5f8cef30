// The event sink of the room and game connection: its ordered table, the screen events that
// drive the shell, the dialogs, the room side, the camera and the game side, and what a garbled
// or hostile event does (nothing that breaks a screen).

#include "tests/shell/events/OlayOrtami.h"
#include "tests/support/TestSabitleri.h"

#include "common/UiTexts.h"
#include "protocol/session/NickListesiArayuzu.h"
#include "shell/frGirisEkrani.h"

#include <QLoggingCategory>

#include <set>

namespace {


// Log lines of "dedo.shell", collected while a test runs.
QStringList *g_gunluk = nullptr;
// The handler that was in force before the listener. Messages that are not collected are passed on
// to it, and it is put back when the listener ends.
QtMessageHandler g_onceki = nullptr;
// qInstallMessageHandler takes a plain function pointer, so this function can carry no state of
// its own. That is why the target list and the earlier handler are globals.
void gunlukTopla(QtMsgType t, const QMessageLogContext &c, const QString &m)
{
    // A message may come without a category, so the pointer is tested before it is compared. A
    // collected line is not passed on and therefore does not show in the test's output.
    if (g_gunluk && c.category && QLatin1String(c.category) == QLatin1String("dedo.shell"))
        *g_gunluk << m;
    else if (g_onceki)
        g_onceki(t, c, m);
}

// Collects log lines for as long as it lives. It must be created before the event whose line is
// wanted, and only one may live at a time, because g_gunluk points into the current listener and
// is set to null when a listener ends.
struct GunlukDinleyici
{
    GunlukDinleyici()
    {
        // Info lines of the category must be switched on, otherwise Qt drops them before they
        // reach the handler. Debug lines stay off, so the counts in a test do not depend on them.
        QLoggingCategory::setFilterRules(QStringLiteral("dedo.shell.info=true\ndedo.shell.debug=false"));
        // The target is set before the handler is installed, so the handler finds a list from its
        // first message on.
        g_gunluk = &satirlar;
        g_onceki = qInstallMessageHandler(gunlukTopla);
    }
    ~GunlukDinleyici()
    {
        // The reverse order of the constructor: the handler goes first, so no message can be
        // written to the list after it has begun to disappear.
        qInstallMessageHandler(g_onceki);
        g_gunluk = nullptr;
    }
    // Matches part of a line, so a test names only the fixed wording and does not depend on what
    // else the message holds.
    bool icerir(const QString &s) const
    {
        for (const QString &l : satirlar)
            if (l.contains(s))
                return true;
        return false;
    }
    QStringList satirlar;
};

class EventOkuyucuTest : public OlayOrtami
{
};

} // namespace

// Checks two things: the exact order of the handler table, and that the codes 1 to 82 are split
// without gap or overlap. The table holds 70 codes and the game side 12, which together make 82.
TEST(EventOkuyucuTablo, EveryCodeHasOneEntryInTheTestedOrderOrBelongsToTheGameSide)
{
    // The order itself is under test. Code 10 stands before 9, and 7 comes after both, so sorting
    // the table or moving one entry fails at that index even though the set of codes is unchanged.
    const std::vector<int> sira = {1,  2,  3,  4,  5,  6,  8,  10, 9,  7,  16, 11, 12, 13, 14, 15, 17, 18,
                                   28, 30, 31, 19, 20, 21, 41, 42, 29, 23, 24, 43, 22, 26, 25, 33, 38, 37,
                                   39, 40, 35, 34, 36, 44, 27, 32, 45, 46, 47, 48, 49, 50, 51, 53, 54, 55,
                                   56, 57, 58, 59, 62, 63, 65, 66, 67, 68, 69, 73, 77, 78, 79, 80};
    const auto &tablo = TEventOkuyucu::Tablo();
    // Stops the test on a different size, because the loop below runs over the table and reads
    // sira at the same index. A longer table would read past its end.
    ASSERT_EQ(tablo.size(), sira.size());
    std::set<int> gorulen;
    for (size_t i = 0; i < tablo.size(); ++i) {
        EXPECT_EQ(int(tablo[i].olay), sira[i]) << i;
        EXPECT_NE(tablo[i].isleyici, nullptr);
        // insert reports false for a code already in the set, so an event entered twice fails
        // here.
        EXPECT_TRUE(gorulen.insert(int(tablo[i].olay)).second) << int(tablo[i].olay);
    }
    const std::set<int> oyunTarafi = {52, 60, 61, 64, 70, 71, 72, 74, 75, 76, 81, 82};
    for (int k = 1; k <= 82; ++k) {
        // The sum is 0 for a code that nobody owns and 2 for one claimed by both sides. A new code
        // must be added to exactly one of the two lists.
        EXPECT_TRUE(gorulen.count(k) + oyunTarafi.count(k) == 1) << k;
        // The conversion knows the game side's codes as well, although the table has no handler
        // for them. The edges are checked below: 0 and 83 give no value.
        EXPECT_TRUE(EkranOlayiVer(uint8_t(k)).has_value());
        EXPECT_STRNE(EkranOlayiAdi(TEkranOlayi(k)), "?");
    }
    EXPECT_FALSE(EkranOlayiVer(0).has_value());
    EXPECT_FALSE(EkranOlayiVer(83).has_value());
    EXPECT_EQ(int(TEkranOlayi::eoBaglantiKoptu), 4);
    EXPECT_EQ(int(TEkranOlayi::eoPuanDegisti), 79);
}

// Each code is sent with all five texts filled, so a handler that forwards too many is caught as
// surely as one that forwards too few.
TEST_F(EventOkuyucuTest, TableEventsReachTheGameSideWithTheirTexts)
{
    kur();
    struct Durum
    {
        int kod;
        // How many of the leading texts the game side receives; the remaining places must arrive
        // empty.
        int adet;
    };
    const Durum durumlar[] = {{33, 2}, {37, 2}, {45, 2}, {46, 4}, {47, 3}, {48, 2}, {49, 3}, {50, 4}, {51, 2},
                              {55, 2}, {57, 1}, {58, 1}, {59, 1}, {62, 2}, {63, 5}, {65, 1}, {66, 3}, {67, 1},
                              {68, 1}, {69, 1}, {80, 3}};
    const QStringList tum = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"),
                             QStringLiteral("e")};
    for (const Durum &d : durumlar) {
        iletilen.clear();
        olay(uint8_t(d.kod), tum[0], tum[1], tum[2], tum[3], tum[4]);
        // For code 46 with a count of 4 this gives a, b, c, d and one empty text, since a
        // forwarded event is compared with all five places.
        QStringList beklenen = tum.mid(0, d.adet);
        while (beklenen.size() < 5)
            beklenen << QString();
        ASSERT_EQ(iletilen.size(), 1u) << d.kod;
        EXPECT_EQ(iletilen[0], (IletilenOlay{d.kod, beklenen})) << d.kod;
    }
    // Codes of the game side alone, 0 and codes above 82 reach nobody.
    iletilen.clear();
    for (int k : {0, 52, 60, 61, 64, 70, 71, 72, 74, 75, 76, 81, 82, 83, 200, 255})
        olay(uint8_t(k), QStringLiteral("x"));
    EXPECT_TRUE(iletilen.empty());
}

TEST_F(EventOkuyucuTest, ConnectionEventsShowTheMessageTab)
{
    kur();
    olay(1, QStringLiteral("2"));
    ASSERT_TRUE(konak);
    EXPECT_EQ(konak->MesajTabiMetni(), S("Ana Bilgisayara Bağlanılıyor...2"));
    EXPECT_FALSE(konak->tekrarBaglanButonu);
    // Tab 1 is the one with the login host and its message tab. The other tests expect 0 for the
    // start screen and 2 for the room.
    EXPECT_EQ(kabuk->GetSanalTabindis(), 1);
    olay(2);
    EXPECT_EQ(konak->MesajTabiMetni(), S("Bağlantı Kuruldu..."));
    olay(3, QStringLiteral("1"));
    EXPECT_EQ(konak->MesajTabiMetni(), S("Ana Bilgisayarla Bağlantı Kurulamadı! Bir Süre Sonra Tekrar Deneyin..."));
    EXPECT_TRUE(konak->tekrarBaglanButonu);
    EXPECT_TRUE(konak->geri);
    // One host and one message tab, reused.
    EXPECT_EQ(konakSayisi, 1);
    EXPECT_EQ(konak->kayit.filter(QStringLiteral("olustu")).size(), 1);
}

// Runs event 4 once for each reconnect action and once for the wanted change to the offline
// screen. The same shell serves all rows, so each row first sets every value that the one before
// may have changed.
TEST_F(EventOkuyucuTest, DisconnectFollowsTheReconnectAction)
{
    kur();
    const QString koptu = S("Ana Bilgisayarla Bağlantı Koptu...");
    const QString gecis = S("Geçiş yapılıyor...");
    struct Durum
    {
        bool offline;
        uint8_t kod;
        bool mesaj;        // the message tab shows the drop
        bool tekrarButonu; // with the reconnect button
        bool zamanlayici;  // reconnects after 1600 ms
        // The action code expected after the drop. Code 1 is used up and reads 0 again, while 2 to
        // 5 are still set when the handler returns.
        uint8_t sonraKod;
    };
    // Row two as an example: with code 1 the message tab keeps its earlier text, the timer starts
    // with 1600 ms and the code falls back to 0. Only the two rows with code 0 write to the
    // message tab, and of these only the plain drop offers the reconnect button.
    const Durum durumlar[] = {
            {false, 0, true, true, false, 0}, {false, 1, false, false, true, 0}, {false, 2, false, false, true, 2},
            {false, 3, false, false, true, 3}, {false, 4, false, false, true, 4}, {false, 5, false, false, true, 5},
            {true, 0, true, false, true, 0},
    };
    for (const Durum &d : durumlar) {
        // A timer still running from the row before would make isActive true for a row that must
        // not start it.
        kabuk->baglanmayaBaslaTimer().stop();
        // A known text is put on the tab first, so that a row without a message can be told by
        // finding it unchanged.
        kabuk->Navigasyon().MesajTabindaGoster(QStringLiteral("önce"), false);
        kabuk->MyDialog()->MyShowMessage(QStringLiteral("açık"), 0, 3);
        kabuk->AmacHangiEkranaGitmek = ekrKayitliGiris;
        kabuk->kopuncaGirisEkraninaOfflineModdaGec = d.offline;
        kabuk->kopuncaSunucuListesiniTekrarAl = d.kod;
        // Counted afresh for each row: one drop has to clean up the camera exactly twice.
        kamera->temizlik = 0;
        olay(4, QStringLiteral("0"));
        EXPECT_EQ(kabuk->AmacHangiEkranaGitmek, ekrYok) << int(d.kod);
        EXPECT_FALSE(katmanVar(3)) << int(d.kod);
        EXPECT_EQ(kamera->temizlik, 2);
        // A drop the user asked for (leaving for the offline start screen) never reads as lost.
        EXPECT_EQ(konak->MesajTabiMetni(), d.mesaj ? (d.offline ? gecis : koptu) : QStringLiteral("önce")) << int(d.kod);
        if (d.mesaj) {
            EXPECT_EQ(konak->tekrarBaglanButonu, d.tekrarButonu) << int(d.kod);
        }
        EXPECT_EQ(kabuk->baglanmayaBaslaTimer().isActive(), d.zamanlayici) << int(d.kod);
        if (d.zamanlayici) {
            EXPECT_EQ(kabuk->baglanmayaBaslaTimer().interval(), 1600);
        }
        EXPECT_EQ(kabuk->kopuncaSunucuListesiniTekrarAl, d.sonraKod) << int(d.kod);
    }
    kabuk->baglanmayaBaslaTimer().stop();
    kabuk->kopuncaGirisEkraninaOfflineModdaGec = false;
}

// The room is held by a QPointer, which turns null when the object is deleted. This tells a room
// that was asked and stayed from one that is really gone.
TEST_F(EventOkuyucuTest, DisconnectTearsTheRoomDownAsTheRoomDecides)
{
    kur();
    QPointer<SahteOdaEkrani> o = odayaGir();
    ASSERT_TRUE(o);
    // The room refuses to go. The record below shows that it was asked, and the pointer that its
    // refusal was respected.
    o->destroyIzin = false;
    olay(4);
    EXPECT_TRUE(o);
    EXPECT_TRUE(o->kayit.contains(QStringLiteral("destroy")));
    o->destroyIzin = true;
    olay(4);
    EXPECT_TRUE(o.isNull());
    EXPECT_TRUE(kabuk->frTabAnaOdaIci.isNull());
    // With a reconnect action pending the room goes without being asked.
    o = odayaGir();
    o->destroyIzin = false;
    // Any refusal is overruled here: destroyIzin is still false, yet with action 3 set the room is
    // gone after the event.
    kabuk->kopuncaSunucuListesiniTekrarAl = 3;
    olay(4);
    EXPECT_TRUE(o.isNull());
    kabuk->baglanmayaBaslaTimer().stop();
}

TEST_F(EventOkuyucuTest, NothingIsShownWhileTheProgramCloses)
{
    kur();
    // The close action does nothing, so the shell lives on and can still be sent events after
    // closing has begun.
    kabuk->setKapatmaProc([] {});
    kabuk->UygulamayiKapat();
    // The events below prove something only once the closing flag is set, so the test waits for
    // it, for 2000 ms at most.
    ASSERT_TRUE(QTest::qWaitFor([&] { return kabuk->programKapaniyor(); }, 2000));
    olay(3);
    olay(15, QStringLiteral("metin"));
    olay(46, QStringLiteral("a"));
    sink->ServerBilgiProc({});
    EXPECT_FALSE(konak);
    EXPECT_FALSE(katmanVar(1));
    EXPECT_TRUE(iletilen.empty());
}

TEST_F(EventOkuyucuTest, NoticesShortAndLong)
{
    kur();
    kabuk->MyDialog()->MyShowMessage(QStringLiteral("eski"), 0, 1);
    // With "@" as the second text the notice appears on layer 2 and leaves the dialog on layer 1
    // alone.
    olay(16, QStringLiteral("kısa"), QStringLiteral("@"));
    EXPECT_EQ(katmanMetni(2), S("kısa"));
    EXPECT_EQ(katmanMetni(1), QStringLiteral("eski"));
    // A long notice closes every dialog first when the session asked for it, once.
    dmb->HMesajdaOlanDialogUcur = true;
    olay(16, QStringLiteral("uzun"));
    EXPECT_EQ(katmanMetni(2), QStringLiteral("uzun"));
    EXPECT_FALSE(katmanVar(1));
    // The handler clears the request after using it. The next long notice therefore leaves the
    // layer-1 dialog in place, as the last check shows.
    EXPECT_FALSE(dmb->HMesajdaOlanDialogUcur);
    kabuk->MyDialog()->MyShowMessage(QStringLiteral("kalır"), 0, 1);
    olay(16, QStringLiteral("yine"));
    EXPECT_EQ(katmanMetni(1), S("kalır"));
}

TEST_F(EventOkuyucuTest, SeatAnswersAndLeavingATable)
{
    kur();
    kabuk->MyDialog()->MyShowMessage(QStringLiteral("bekle"), 0, 1);
    // A refusal shows only a hint; the layer-1 dialog stays.
    olay(53, QStringLiteral("Yer yok"), QStringLiteral("4"), QStringLiteral("2"), QStringLiteral("1"));
    EXPECT_TRUE(iletilen.empty());
    EXPECT_EQ(katmanMetni(1), QStringLiteral("Yer yok"));
    // Accepted at table 4: forwarded without the refusal text, and layer 1 closes.
    olay(53, QString(), QStringLiteral("4"), QStringLiteral("2"), QStringLiteral("1"));
    ASSERT_EQ(iletilen.size(), 1u);
    // The first text, empty when the seat is granted, is left out and the others move up one
    // place: "", 4, 2, 1 arrives as 4, 2, 1.
    EXPECT_EQ(iletilen[0], (IletilenOlay{53, {QStringLiteral("4"), QStringLiteral("2"), QStringLiteral("1"), {}, {}}}));
    EXPECT_FALSE(katmanVar(1));
    // Table "0": nothing forwarded, layer 1 closes.
    kabuk->MyDialog()->MyShowMessage(QStringLiteral("bekle"), 0, 1);
    olay(53, QString(), QStringLiteral("0"), QStringLiteral("2"), QStringLiteral("1"));
    EXPECT_EQ(iletilen.size(), 1u);
    EXPECT_FALSE(katmanVar(1));
    // 54 with str2 other than "1" only closes layer 1.
    kabuk->MyDialog()->MyShowMessage(QStringLiteral("bekle"), 0, 1);
    olay(54, QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("ali"), QStringLiteral("m"));
    EXPECT_EQ(iletilen.size(), 1u);
    EXPECT_FALSE(katmanVar(1));
    olay(54, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("ali"), QStringLiteral("m"));
    ASSERT_EQ(iletilen.size(), 2u);
    // The second text only decides whether the event is forwarded and is not passed on: 1, 1, ali,
    // m arrives as 1, ali, m.
    EXPECT_EQ(iletilen[1], (IletilenOlay{54, {QStringLiteral("1"), QStringLiteral("ali"), QStringLiteral("m"), {}, {}}}));
}

TEST_F(EventOkuyucuTest, RoomNoticeGoesToThePublicChatOfA101Room)
{
    kur();
    SahteOdaEkrani *o = odayaGir();
    ASSERT_TRUE(o);
    // A leading "1 " is cut off before the text is shown, so "1 Duyuru" reaches the chat as
    // "Duyuru".
    olay(21, QStringLiteral("1 Duyuru"));
    EXPECT_EQ(o->kayit.last(), QStringLiteral("genel:Duyuru:ffff0000:1"));
    // "1 " only in the middle stays.
    olay(21, QStringLiteral("Bir 1 iki"));
    EXPECT_EQ(o->kayit.last(), QStringLiteral("genel:Bir 1 iki:ffff0000:1"));
    // Without the public chat panel: a hint for 8000 ms.
    o->genelPanel = false;
    olay(21, QStringLiteral("1 Yalnız"));
    EXPECT_EQ(katmanMetni(1), S("Yalnız"));
}

// A public line of the room, as the server sends it, goes from the session module straight
// through the event sink to the room screen's general chat.
TEST_F(EventOkuyucuTest, APublicLineGoesFromTheSessionToTheRoomScreen)
{
    kur();
    SahteOdaEkrani *o = odayaGir();
    ASSERT_TRUE(o);
    dmb->Nickim = QStringLiteral("ben");
    TMemoryStream paket;
    paket.writeU8(1); // an ordinary line with its colour
    const QByteArray nick = QStringLiteral("ali").toUtf8();
    const QByteArray metin = QStringLiteral("selam").toUtf8();
    // The nick and the text each follow a single length byte. It counts UTF-8 bytes, not
    // characters, which matters as soon as a text holds Turkish letters.
    paket.writeU8(uint8_t(nick.size()));
    paket.write(nick.constData(), size_t(nick.size()));
    paket.writeU8(uint8_t(metin.size()));
    paket.write(metin.constData(), size_t(metin.size()));
    // The colour comes as three bytes after the text. 12, 34 and 56 become ff123456, with full
    // opacity added on the way.
    paket.writeU8(0x12);
    paket.writeU8(0x34);
    paket.writeU8(0x56);
    auto stream = std::make_shared<TMemoryStream>(paket.bytes());
    // The packet enters through the session's own dispatch and not through olay, so the parsing
    // and the link from session to sink are tested together.
    dmb->DispatchIncomingPacket(0xa7, stream, false);
    EXPECT_EQ(o->kayit.last(), QStringLiteral("genelsatir:ali:ali > selam:ff123456:1"));
}

TEST_F(EventOkuyucuTest, RoomNoticeInChatIsAHint)
{
    kur(xxChat);
    odayaGir();
    olay(21, QStringLiteral("1 Sohbet"));
    EXPECT_EQ(katmanMetni(1), QStringLiteral("Sohbet"));
}

TEST_F(EventOkuyucuTest, NotificationsAndScoreChanges)
{
    kur();
    SahteOdaEkrani *o = odayaGir();
    ASSERT_TRUE(o);
    olay(78, QStringLiteral("ali"), QStringLiteral("1"), QStringLiteral("1"));
    EXPECT_TRUE(o->kayit.contains(S("bildirim:ali >  + [ Sizi Arkadaş Listesine Ekledi ]:ff0000ff")));
    ASSERT_EQ(iletilen.size(), 1u);
    EXPECT_EQ(iletilen[0].kod, 81);
    // Event 78 is answered to the game side as event 81. Its second text is 2 for this
    // notification, which wrote a line, and 1 for kind 9 below, which wrote none.
    EXPECT_EQ(iletilen[0].metinler[1], QStringLiteral("2"));
    // A write request: the written line carries the click note.
    olay(78, QStringLiteral("veli"), QStringLiteral("2"));
    EXPECT_TRUE(o->kayit.contains(S("bildirim:veli >  + [ Yazma İsteği Gönderdi ] [ Tıklayın ]:ff0000ff")));
    // Kind "9": no line, the button is still marked, 81 with an empty line and kind 1.
    o->kayit.clear();
    iletilen.clear();
    olay(78, QStringLiteral("x"), QStringLiteral("9"));
    EXPECT_EQ(o->kayit, QStringList{QStringLiteral("bildirimbuton")});
    ASSERT_EQ(iletilen.size(), 1u);
    EXPECT_EQ(iletilen[0], (IletilenOlay{81, {QString(), QStringLiteral("1"), {}, {}, {}}}));

    // 79: the nick list takes the score; forwarded only for my own table.
    INickListesi *l = dmb->NickListesi();
    ASSERT_TRUE(l);
    TOyunKisi a;
    a.Nick = QStringLiteral("ayse");
    a.MasaNo = 3;
    a.OyuncuMu = 1;
    // The copy differs only in nick and table, so the table number alone decides which of the two
    // score changes is forwarded.
    TOyunKisi b = a;
    b.Nick = QStringLiteral("can");
    b.MasaNo = 5;
    l->Ekle(a, true, 0, 0);
    l->Ekle(b, true, 0, 0);
    dmb->BenimMasaNo = 3;
    iletilen.clear();
    olay(79, QStringLiteral("can"), QStringLiteral("1"), QStringLiteral("1500"));
    EXPECT_EQ(l->GetPuan(QStringLiteral("can")), 1500);
    EXPECT_TRUE(iletilen.empty());
    olay(79, QStringLiteral("ayse"), QStringLiteral("1"), QStringLiteral("1700"));
    EXPECT_EQ(l->GetPuan(QStringLiteral("ayse")), 1700);
    ASSERT_EQ(iletilen.size(), 1u);
    // The order changes on the way: event 79 brings nick, 1, score, and event 82 carries nick,
    // score, 1.
    EXPECT_EQ(iletilen[0], (IletilenOlay{82, {QStringLiteral("ayse"), QStringLiteral("1700"), QStringLiteral("1"), {}, {}}}));
}

// The paid membership's end date: the own nick, the text, ": " and the date.
TEST_F(EventOkuyucuTest, MembershipEndDateReadsTheNickTheTextAndTheDate)
{
    kur();
    dmb->Nickim = QStringLiteral("BORA");
    const struct
    {
        // The second text of event 44. Only "1" among these selects the wording for a new
        // membership; an empty text reads the same as "0".
        const char *yeni;
        const char *beklenen;
    } durumlar[] = {
        {"0", "BORA Nickinizin Süper kullanıcı bitiş tarihi: 31.12.2026"},
        {"", "BORA Nickinizin Süper kullanıcı bitiş tarihi: 31.12.2026"},
        {"1", "BORA Süper kullanıcı oldu.Bitiş tarihi: 31.12.2026"},
    };
    for (const auto &d : durumlar) {
        olay(44, QStringLiteral("31.12.2026"), QString::fromLatin1(d.yeni));
        EXPECT_EQ(katmanMetni(1), S(d.beklenen)) << d.yeni;
    }
}

TEST_F(EventOkuyucuTest, TopListsAndOtherRooms)
{
    kur();
    odayaGir();
    olay(41, QStringLiteral("1"), QStringLiteral("1"));
    // The room side made the list; its rows go there until the next list replaces it.
    QPointer<SahteLobiListesi> ilk = oda->sonListe;
    ASSERT_TRUE(ilk);
    olay(42, QStringLiteral("ali"), QStringLiteral("2000"), QStringLiteral("1"));
    olay(41, QStringLiteral("1"), QStringLiteral("2"));
    // A first text of "1" makes a new list each time. The earlier one stays alive with its own
    // rows, which is checked below, so a row that went to the wrong list would show up in either.
    EXPECT_NE(oda->sonListe.data(), ilk.data());
    olay(42, QStringLiteral("veli"), QStringLiteral("10"), QStringLiteral("2"));
    ASSERT_TRUE(oda->sonListe);
    EXPECT_EQ(oda->sonListe->satirlar, QStringList{QStringLiteral("veli|10")});
    ASSERT_TRUE(ilk);
    EXPECT_EQ(ilk->satirlar, QStringList{QStringLiteral("ali|2000")});
    // With "0" as the first text no list is asked for; the room screen's button for kind 3 is set
    // instead.
    olay(41, QStringLiteral("0"), QStringLiteral("3"));
    EXPECT_TRUE(oda->oda->kayit.contains(QStringLiteral("eniyibuton:3")));

    // Other rooms: begin, rows, end on a frame dialog.
    olay(28, QStringLiteral("?"), QStringLiteral("1"));
    // The second text gives the step: 1 begins, 0 adds a row, 2 ends. The "?" of the first and
    // last step must not turn up as a row.
    olay(28, QStringLiteral("Oda A"), QStringLiteral("0"));
    olay(28, QStringLiteral("?"), QStringLiteral("2"));
    ASSERT_TRUE(oda->sonListe);
    EXPECT_EQ(oda->sonListe->satirlar, QStringList{QStringLiteral("Oda A|")});
    EXPECT_TRUE(oda->sonListe->ayarlandi);
    EXPECT_TRUE(katmanVar(1));
}

TEST_F(EventOkuyucuTest, PrivatePanelsAndTheAutomaticLineIsRateLimited)
{
    kur();
    SahteOdaEkrani *o = odayaGir();
    ASSERT_TRUE(o);
    int64_t saat = 100000;
    // The sink reads its time from this local variable, so the interval can be passed without
    // waiting. The variable is captured by reference and has to outlive the calls below.
    sink->Oda().setSaat([&] { return saat; });
    o->paneller.paneller << QStringLiteral("ali");
    olay(26, QStringLiteral("ali"), GetUiText(267));
    EXPECT_TRUE(o->paneller.kayit.contains(QStringLiteral("satir:ali:") + GetUiText(267) + QStringLiteral(":ffff0000")));
    olay(25, QStringLiteral("1"), QStringLiteral("ali"));
    EXPECT_EQ(o->paneller.kayit.last(), S("yaziyor:ali:Mesaj yazıyor..."));
    olay(27, QStringLiteral("ali"), QStringLiteral("selam"));
    olay(27, QStringLiteral("ali"), QStringLiteral("tekrar"));
    EXPECT_EQ(o->paneller.kayit.filter(QStringLiteral("gonder:")).size(), 1);
    // Moving the clock by exactly the interval is enough for the next automatic line. The second
    // one, sent at the same 100000 as the first, was dropped.
    saat += TEventOkuyucu::kOnunAdinaAralikMs;
    olay(27, QStringLiteral("ali"), QStringLiteral("sonra"));
    EXPECT_EQ(o->paneller.kayit.filter(QStringLiteral("gonder:")).size(), 2);
    // Offer results.
    olay(38, QStringLiteral("ali"), QStringLiteral("2 0"));
    EXPECT_EQ(o->kayit.last(), S("teklif:ali:Özel mesaj teklifinizi iptal etti:ffff0000:2:1"));
    // Numbers outside the known results must add no different line, so the last record still reads
    // as it did after "2 0".
    olay(38, QStringLiteral("ali"), QStringLiteral("7 7"));
    EXPECT_EQ(o->kayit.last(), S("teklif:ali:Özel mesaj teklifinizi iptal etti:ffff0000:2:1"));
    // A private line from someone without a panel opens one when he is in the room.
    TOyunKisi k;
    k.Nick = QStringLiteral("zeki");
    // The sender has to be in the nick list, because that is what counts as being in the room when
    // a panel is to be opened.
    dmb->NickListesi()->Ekle(k, true, 0, 0);
    sink->OzelMesajGeldiProc(QStringLiteral("zeki"), QStringLiteral("merhaba"), 0xFF000000, true, true);
    EXPECT_TRUE(o->kayit.contains(QStringLiteral("ozelac:zeki:2")));
    EXPECT_TRUE(o->kayit.contains(QStringLiteral("isaret:zeki")));
    EXPECT_EQ(o->paneller.kayit.last(), QStringLiteral("ozel:zeki:merhaba:1"));
    // Without ozelyoksaolustur nothing is opened for a stranger.
    sink->OzelMesajGeldiProc(QStringLiteral("yok"), QStringLiteral("x"), 0xFF000000, false, true);
    EXPECT_FALSE(o->kayit.contains(QStringLiteral("ozelac:yok:2")));
}

TEST_F(EventOkuyucuTest, RoomBuildAndRoomEntered)
{
    kur();
    kabuk->Navigasyon().MesajTabindaGoster(QStringLiteral("x"), false);
    olay(17);
    ASSERT_TRUE(oda && oda->oda);
    EXPECT_EQ(oda->odaSayisi, 1);
    EXPECT_FALSE(konak);           // the login host went with the start screen
    EXPECT_EQ(kabuk->frGirisEkrani(), nullptr);
    EXPECT_EQ(katmanMetni(1), S("Kişi listesi alınıyor..."));
    // A fixed random result makes the choice of the hint repeatable; without it the check on the
    // hint's text would pass only now and then.
    sink->setRastgele([](uint32_t) { return 2u; });
    kabuk->OzelKapaliTut = false;
    olay(18, QStringLiteral("a"), QStringLiteral("b"));
    EXPECT_EQ(kabuk->GetSanalTabindis(), 2);
    const QStringList &k = oda->oda->kayit;
    EXPECT_TRUE(k.contains(QStringLiteral("serveroda")));
    EXPECT_TRUE(k.contains(QStringLiteral("kisisayisi:0")));
    EXPECT_TRUE(k.contains(QStringLiteral("ozelkapali")));
    ASSERT_FALSE(iletilen.empty());
    EXPECT_EQ(iletilen[0], (IletilenOlay{18, {QStringLiteral("a"), QStringLiteral("b"), {}, {}, {}}}));
    // The first entry stores the promotion date and shows no other-apps dialog; the hint of
    // half-finished games follows (random 2 of 7).
    EXPECT_TRUE(kabuk->DosyadanTarihOku(QStringLiteral("DigerUygulamalar"), QStringLiteral("Tarih"), QDateTime()).isValid());
    EXPECT_FALSE(k.contains(QStringLiteral("kelvoz")));
    EXPECT_TRUE(katmanMetni(1).startsWith(S("Yarım kalan oyunlara")));
    // Six days later the other-apps dialog is offered.
    kabuk->DosyayaTarihYaz(QStringLiteral("DigerUygulamalar"), QStringLiteral("Tarih"),
                           kabuk->Simdi().addDays(-7));
    // The stored date now lies seven days back, so this entry shows the dialog that the first one
    // held back.
    olay(18);
    EXPECT_TRUE(k.contains(QStringLiteral("kelvoz")));
}

TEST_F(EventOkuyucuTest, WrongLoginReopensTheLoginTabKeepingTheNick)
{
    kur();
    kabuk->Navigasyon().KayitliGirisEkraninaGec(false, false, false);
    ASSERT_TRUE(konak);
    // The nick is taken from this handed-over value when the login tab is built again, while the
    // password typed before must come back empty.
    konak->devir.TutNick = QStringLiteral("ALI");
    konak->parolaEdit = QStringLiteral("yanlis");
    olay(8);
    EXPECT_EQ(konak->AktifTab(), TGirisTabi::KayitliGiris);
    EXPECT_EQ(konak->kayit.filter(QStringLiteral("kayitli:")).last(), QStringLiteral("kayitli:100"));
    EXPECT_EQ(konak->nickEdit, QStringLiteral("ALI"));
    EXPECT_TRUE(konak->parolaEdit.isEmpty());
    EXPECT_EQ(katmanMetni(1), S("Girdiğiniz Şifre veya Nick Hatalı!"));
    olay(10);
    EXPECT_EQ(katmanMetni(1), S("Beklenmedik bir Hata Oluştu!Tekrar Deneyin.."));
}

TEST_F(EventOkuyucuTest, ServerListAndChallenge)
{
    kur();
    // The server list with no target pending: the start screen's online face.
    sink->ServerBilgiProc({});
    ASSERT_TRUE(kabuk->frGirisEkrani());
    EXPECT_TRUE(kabuk->frGirisEkrani()->onlineMod());
    EXPECT_EQ(kabuk->GetSanalTabindis(), 0);
    // With a target pending the list changes nothing.
    kabuk->GirisEkraninaGec2(false);
    kabuk->AmacHangiEkranaGitmek = ekrMisafirGirisi;
    sink->ServerBilgiProc({});
    EXPECT_FALSE(kabuk->frGirisEkrani()->onlineMod());
    // The challenge passed: the pending target opens (the guest login here).
    olay(5, QStringLiteral("75533"));
    // The target is used up when it opens, so a later server list finds none pending and can
    // change the start screen again.
    EXPECT_EQ(kabuk->AmacHangiEkranaGitmek, ekrYok);
    ASSERT_TRUE(konak);
    EXPECT_EQ(konak->MesajTabiMetni(), S("Ana Bilgisayardan Oda İsimleri Alınıyor..."));
}

// Garbled or hostile events: nothing crashes, nothing is left half-shown.
TEST_F(EventOkuyucuTest, GarbledEventsAreHarmless)
{
    kur();
    SahteOdaEkrani *o = odayaGir();
    ASSERT_TRUE(o);
    // Far longer than the limit for a shown text, so the length checks at the end can pass only if
    // the text was cut.
    const QString uzun(100000, QLatin1Char('x'));
    struct Durum
    {
        const char *ad;
        // The cases hold references to the test's locals and run only in the loop below, while
        // these are still alive.
        std::function<void()> calistir;
    };
    const std::vector<Durum> durumlar = {
            {"icon number not a number", [&] { olay(43, QStringLiteral("ali"), QStringLiteral("abc")); }},
            {"score not a number", [&] { olay(79, QStringLiteral("ali"), QStringLiteral("1"), QStringLiteral("9x")); }},
            {"top-list kind out of range", [&] { olay(41, QStringLiteral("0"), QStringLiteral("99")); }},
            {"resend result out of range", [&] { olay(11, QStringLiteral("9")); }},
            {"rows before their list", [&] { olay(42, QStringLiteral("a"), QStringLiteral("b")); }},
            {"a huge notice", [&] { olay(16, uzun); }},
            {"a huge room row", [&] { olay(7, uzun, QString(), QStringLiteral("1")); }},
            {"a huge banner text", [&] { olay(30, uzun); }},
            {"unknown codes", [&] {
                 for (int k : {0, 83, 99, 128, 255})
                     olay(uint8_t(k), uzun, uzun, uzun, uzun, uzun);
             }},
            {"registration result without its tab", [&] { olay(13, QStringLiteral("1")); }},
            {"empty offline message list", [&] { sink->GenelAmacListProc(0x39, {}); }},
            {"unknown list kind", [&] { sink->GenelAmacListProc(0x77, {TMesaj{}}); }},
            {"a complaint of 300 lines", [&] {
                 QStringList s;
                 for (int i = 0; i < 300; ++i)
                     s << QString::number(i);
                 sink->SikayetGeldiProc(1, 2, QStringLiteral("op"), s);
             }},
            {"a profile of a nick without a picture", [&] {
                 sink->JpegResimOkumaProc(1, nullptr, false, QStringLiteral("yok"), 1, 200, uzun, -1, -1, -1, -1, 9);
             }},
            {"an unknown picture kind", [&] { sink->JpegResimOkumaProc(9, makeStream(), true, {}, 0, 0, {}, 0, 0, 0, 0, 0); }},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        d.calistir();
        // Work that a case has put off until the event loop runs is carried out here, so a failure
        // is still reported under that case's name.
        QCoreApplication::processEvents();
        ASSERT_TRUE(kabuk);
    }
    // What reached a screen was cut to a bounded length.
    EXPECT_LE(o->kayanYazi.size(), TEventOkuyucu::kEnUzunMetin);
    EXPECT_LE(katmanMetni(2).size(), TEventOkuyucu::kEnUzunMetin);
    // The icon event with "abc" must leave no icon line; the text is not taken as icon 0.
    EXPECT_FALSE(o->paneller.kayit.filter(QStringLiteral("ikon:")).size());
    // The complaint kept at most 255 of its lines (plus its four heading lines).
    const QString sikayet = o->kayit.filter(QStringLiteral("sikayet:")).value(0);
    EXPECT_EQ(sikayet.count(QLatin1Char('/')) + 1, 4 + 255);
    EXPECT_EQ(oda->profil.yas, QStringLiteral("200"));
}

TEST_F(EventOkuyucuTest, EventsWithoutTheirScreenAreLogged)
{
    // Stands before kur so that lines logged while the shell is being built are collected too.
    GunlukDinleyici g;
    kur(xx101, false);
    olay(19, QStringLiteral("ali"));
    olay(19, QStringLiteral("veli"));
    olay(35);
    olay(17);
    EXPECT_TRUE(g.icerir(QStringLiteral("screen event 19 (eoKisiGeldi) needs the room screen")));
    // Event 19 was sent twice but is logged once, so a stream of events without their screen does
    // not fill the log.
    EXPECT_EQ(g.satirlar.filter(QStringLiteral("screen event 19")).size(), 1);
    // The room was entered without a room screen: the login screens stay and say so.
    EXPECT_TRUE(g.icerir(QStringLiteral("entering a room needs the room screen")));
    ASSERT_TRUE(konak);
    EXPECT_EQ(konak->MesajTabiMetni(), S("Odaya girildi, ancak oda ekranı açılamadı."));
    EXPECT_EQ(kabuk->GetSanalTabindis(), 1);
    // The end of the nick list leaves the login screens on show.
    olay(18);
    EXPECT_EQ(kabuk->GetSanalTabindis(), 1);
    EXPECT_TRUE(konak->isVisibleTo(kabuk));
}
