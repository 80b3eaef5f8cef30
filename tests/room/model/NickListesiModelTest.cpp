/*
 * Drives TNickListesiModel directly, with a null first constructor argument and rows built by
 * small helpers in place of server packets. Rows go in through Ekle; its third argument decides
 * whether an existing row of the same nick is replaced. They are then read back through getters by
 * nick, through GorunumSirasi for the shown order, or through a lock handle that gives direct
 * access to the stored row. Time comes from a fake clock moved by hand, so waiting rules are
 * tested to the millisecond. The later tests fill the list to its bound and check storage,
 * warnings and notifications.
 */
#include "tables/model/NickListesiModel.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QStringList>

#include <algorithm>
#include <cstdio>

namespace {

// A clock that stands still until a test adds to ms, so an elapsed time is exactly what the test
// added.
struct Saat
{
    int64_t ms = 1'000'000;
};

// Table 0 stands for no table, so a default row counts as free to invite and sorts before the
// seated ones.
TOyunKisi oyuncu(const QString &nick, int32_t puan = 0, uint8_t masa = 0)
{
    TOyunKisi k;
    k.Nick = nick;
    k.Puan = puan;
    k.MasaNo = masa;
    return k;
}

TChatKisi chatci(const QString &nick, uint8_t yas = 20, uint8_t cinsiyet = 0)
{
    TChatKisi k;
    k.Nick = nick;
    k.Yas = yas;
    k.Cinsiyet = cinsiyet;
    return k;
}

// The model's callbacks capture this object's address, so it must stay where it was built: do not
// copy or move it. The clock and the event log are declared before the list, so they exist before
// the model can call back and outlive it on destruction.
struct OyunListesi
{
    Saat saat;
    // Keeps the event number and the first text of each screen event; the other four texts are
    // dropped.
    std::vector<std::pair<int, QString>> olaylar;
    TNickListesiModel liste{nullptr,
                            [this](uint8_t no, const QString &s1, const QString &, const QString &,
                                   const QString &, const QString &) { olaylar.push_back({no, s1}); },
                            xx101,
                            xxMac,
                            false,
                            TNickListesiSaatleri{[this] { return saat.ms; }, {}}};
};

} // namespace

TEST(NickListesiModel, RowsKeepInsertionOrderAndFirstExactMatchWins)
{
    OyunListesi o;
    // The two spellings are different nicks to the list: an exact match decides, so both get a
    // row.
    o.liste.Ekle(oyuncu("ALI", 10), false, 3, 0);
    o.liste.Ekle(oyuncu("ali", 20), false, 3, 0);
    o.liste.Ekle(oyuncu("VELI", 30), false, 3, 0);
    EXPECT_EQ(o.liste.ListeAdetVer(), 3);
    {
        // The handle holds the list's lock until the inner block ends, and the row pointer is good
        // only that long.
        TNickSatirKilidi k = o.liste.KitleVeBul("ali");
        ASSERT_TRUE(k.OyunSatir());
        EXPECT_EQ(k.OyunSatir()->Kisi.Puan, 20); // the second row
        EXPECT_EQ(k.ChatSatir(), nullptr);
    }
    // Normalised lookups only find rows already stored in upper case.
    EXPECT_TRUE(o.liste.BuNickListedeMi("  ali "));
    // Removal is by exact nick, so the row "ali" stays. The padded lookup below is trimmed and
    // turned into "ALI", which no longer exists, while GetPuan with the exact "ali" still answers.
    o.liste.Cikart("ALI");
    EXPECT_FALSE(o.liste.BuNickListedeMi(" ali "));
    EXPECT_EQ(o.liste.GetPuan("ali"), 20);
    EXPECT_EQ(o.liste.GorunumSirasi(), (QStringList{"ali", "VELI"}));
}

TEST(NickListesiModel, RepeatedJoinReplacesTheOldRowAndGoesToTheBottom)
{
    OyunListesi o;
    o.liste.Ekle(oyuncu("A", 1), false, 3, 0);
    o.liste.Ekle(oyuncu("B", 2), false, 3, 0);
    // With the check on, the old "A" is taken out and the new one appended: A, B becomes B, A, and
    // the score is the joiner's 5, not the old 1.
    o.liste.Ekle(oyuncu("A", 5), true, 1, 0);
    EXPECT_EQ(o.liste.ListeAdetVer(), 2);
    EXPECT_EQ(o.liste.GetPuan("A"), 5);
    EXPECT_EQ(o.liste.GorunumSirasi(), (QStringList{"B", "A"}));
    // Without the check the same nick can be listed twice; the first row answers.
    o.liste.Ekle(oyuncu("B", 9), false, 1, 0);
    EXPECT_EQ(o.liste.GetPuan("B"), 2);
    // Removes one row, the first match with score 2, so the duplicate with score 9 answers from
    // then on.
    o.liste.Cikart("B");
    EXPECT_EQ(o.liste.GetPuan("B"), 9);
}

// A repeated join: its table number and player flag are the server's word; the old row's seat
// and owner flag stay only when the join names the same table.
TEST(NickListesiModel, RepeatedJoinTakesTheJoinsTableAndKeepsSeatAndOwnerOnlyAtTheSameTable)
{
    // One case: the row before the join, what the join carries, and the row expected afterwards.
    // For "same table, now a watcher" the player flag falls to 0 while seat 2 and ownership stay;
    // for "another table" both are lost.
    struct Durum
    {
        const char *ad;
        uint8_t eskiMasa, eskiOyuncu, eskiYer, eskiSahip; // the old row
        uint8_t masa, oyuncu;                              // what the join says
        uint8_t yer, sahip;                                // what the row holds then
    };
    const Durum durumlar[] = {
            {"same table, player", 5, 1, 2, 1, 5, 1, 2, 1},
            {"same table, now a player", 5, 0, 0, 0, 5, 1, 0, 0},
            {"same table, now a watcher", 5, 1, 2, 1, 5, 0, 2, 1},
            {"no table any more", 5, 1, 2, 1, 0, 0, 0, 0},
            {"another table", 5, 1, 2, 1, 7, 0, 0, 0},
            {"at a table now", 0, 0, 0, 0, 3, 1, 0, 0},
    };
    for (const Durum &d : durumlar) {
        OyunListesi o;
        o.liste.Ekle(oyuncu("A", 1), false, 3, 0);
        // The setter takes table, player, owner, seat, whereas the struct lists seat before owner;
        // keep the order when adding cases.
        o.liste.SetMasadakiDurumu("A", d.eskiMasa, d.eskiOyuncu, d.eskiSahip, d.eskiYer);
        TOyunKisi k = oyuncu("A", 9, d.masa);
        k.OyuncuMu = d.oyuncu;
        o.liste.Ekle(k, true, 1, 0);
        bool oyuncuMu = false;
        uint8_t masa = 0;
        // This call also fills oyuncuMu and masa, so it has to come before the two checks that
        // read them.
        EXPECT_EQ(o.liste.GetYerNo("A", oyuncuMu, masa), d.yer) << d.ad;
        EXPECT_EQ(masa, d.masa) << d.ad;
        EXPECT_EQ(oyuncuMu, d.oyuncu == 1) << d.ad;
        EXPECT_EQ(o.liste.GetMasaSahibiMi("A"), d.sahip == 1) << d.ad;
        EXPECT_EQ(o.liste.GetPuan("A"), 9) << d.ad;
    }
}

TEST(NickListesiModel, LockHandleUnlocksOnScopeExitAndEarly)
{
    OyunListesi o;
    o.liste.Ekle(oyuncu("ALI"), false, 3, 0);
    {
        TNickSatirKilidi k = o.liste.KitleVeBul("yok");
        EXPECT_TRUE(k.KilitliMi()); // held even when nothing was found
        EXPECT_FALSE(k.Bulundu());
        // Re-entrant on the same thread: setters between find and unlock work.
        o.liste.SetIkonNo("ALI", 7);
    }
    // The first handle was released at the end of its block; this one is held until the explicit
    // unlock below.
    TNickSatirKilidi k = o.liste.KitleVeBul("ALI");
    ASSERT_TRUE(k.Bulundu());
    k.OyunSatir()->benengelli = 1;
    // Must come before the thread starts: GetBenEngelli waits for the lock, and join would wait
    // for that thread while this one held it, so the test would hang.
    k.KilidiAc();
    EXPECT_FALSE(k.KilitliMi());
    // The handle gives up its row with the lock, so a row cannot be reached through it unguarded.
    EXPECT_EQ(k.OyunSatir(), nullptr);
    k.KilidiAc(); // a second unlock does nothing
    // Another thread can take the lock now.
    bool alindi = false;
    // Reading true on the other thread also shows that the write through the handle went into the
    // stored row, not into a copy.
    std::thread t([&] { alindi = o.liste.GetBenEngelli("ALI"); });
    t.join();
    EXPECT_TRUE(alindi);
    EXPECT_EQ(o.liste.GetIkonNo("ALI"), 7);
}

TEST(NickListesiModel, SortFlagsAlternateAndSurviveClear)
{
    OyunListesi o;
    // Sorting an empty list changes nothing.
    o.liste.Sirala(ssNick);
    EXPECT_EQ(o.liste.GYon(), TGYon{});
    EXPECT_EQ(o.liste.BasaKaydirmaSayisi(), 0);

    o.liste.Ekle(oyuncu("veli", 5), false, 3, 0);
    o.liste.Ekle(oyuncu("Ali", 9), false, 3, 0);
    o.liste.Ekle(oyuncu("can", 1), false, 3, 0);
    // The flag is false, so this sorts ascending and then sets the flag; the next nick sort finds
    // it true and goes descending. Case does not count: "Ali" comes before "can".
    o.liste.Sirala(ssNick);
    EXPECT_EQ(o.liste.GorunumSirasi(), (QStringList{"Ali", "can", "veli"}));
    o.liste.Sirala(ssNick);
    EXPECT_EQ(o.liste.GorunumSirasi(), (QStringList{"veli", "can", "Ali"}));
    o.liste.Sirala(ssPuan); // leaves the nick flag alone
    EXPECT_EQ(o.liste.GorunumSirasi(), (QStringList{"can", "veli", "Ali"}));
    // Two nick sorts have brought the flag back to false, so this one ascends again. Had the score
    // sort in between touched it, the order would be reversed.
    o.liste.Sirala(ssNick);
    EXPECT_EQ(o.liste.GorunumSirasi(), (QStringList{"Ali", "can", "veli"}));
    // One scroll to the top for each of the four sorts that had rows; the sort of the empty list
    // asked for none.
    EXPECT_EQ(o.liste.BasaKaydirmaSayisi(), 4);
    // The list's own order never changes.
    TNickSatirKilidi hepsi = o.liste.KitleOyunListesiniVer();
    ASSERT_EQ(hepsi.OyunSatirlari().size(), 3u);
    EXPECT_EQ(hepsi.OyunSatirlari()[0]->Kisi.Nick, "veli");
    hepsi.KilidiAc();

    // Three nick sorts leave the nick flag true. Clear drops the rows but keeps the flags, which
    // is why the next nick sort starts out descending.
    const TGYon once = o.liste.GYon();
    o.liste.Clear();
    EXPECT_EQ(o.liste.ListeAdetVer(), 0);
    EXPECT_EQ(o.liste.GYon(), once);
    // A joiner after a sort is shown below until the next sort.
    o.liste.Ekle(oyuncu("b"), false, 3, 0);
    o.liste.Ekle(oyuncu("a"), false, 3, 0);
    o.liste.Sirala(ssNick); // the nick flag is true now: descending
    EXPECT_EQ(o.liste.GorunumSirasi(), (QStringList{"b", "a"}));
    // In descending order "c" would belong at the top; a joiner is appended instead and the rows
    // already shown do not move.
    o.liste.Ekle(oyuncu("c"), false, 1, 0);
    EXPECT_EQ(o.liste.GorunumSirasi(), (QStringList{"b", "a", "c"}));
}

TEST(NickListesiModel, TableSortAndTurkishCollation)
{
    OyunListesi o;
    o.liste.Ekle(oyuncu("Zeki", 0, 3), false, 3, 0);
    o.liste.Ekle(oyuncu("Çetin", 0, 0), false, 3, 0);
    o.liste.Ekle(oyuncu("Cem", 0, 1), false, 3, 0);
    // Orders by table number 0, 1, 3, so the one without a table comes first.
    o.liste.Sirala(ssMasa);
    EXPECT_EQ(o.liste.GorunumSirasi(), (QStringList{"Çetin", "Cem", "Zeki"}));
    o.liste.Sirala(ssNick);
    // By plain character code "Ç" would land after "Z"; the Turkish order puts it between "C" and
    // "Z".
    EXPECT_EQ(o.liste.GorunumSirasi(), (QStringList{"Cem", "Çetin", "Zeki"}));
}

TEST(NickListesiModel, ChatSortsByAgeAndGender)
{
    TNickListesiModel l(nullptr, nullptr, xxChat, xxMac, false);
    l.Ekle(chatci("a", 30, 0), false, 3, 0);
    l.Ekle(chatci("b", 20, 1), false, 3, 0);
    l.Ekle(oyuncu("oyun"), false, 3, 0); // wrong kind: ignored
    EXPECT_EQ(l.ListeAdetVer(), 2);
    l.Sirala(ssYas);
    EXPECT_EQ(l.GorunumSirasi(), (QStringList{"b", "a"}));
    l.Sirala(sscinsiyet); // female first while the flag is false
    EXPECT_EQ(l.GorunumSirasi(), (QStringList{"b", "a"}));
    l.Sirala(sscinsiyet);
    EXPECT_EQ(l.GorunumSirasi(), (QStringList{"a", "b"}));
    // Age was sorted once and its flag stays true; gender was sorted twice and is back at false;
    // nick was never sorted.
    EXPECT_EQ(l.GYon(), (TGYon{false, true, false}));
    // Game-only operations give their defaults in a chat room.
    EXPECT_EQ(l.GetIkonNo("a"), -1);
    // 4 is also the answer for a nick that is not in the list.
    EXPECT_EQ(l.DavetEdilebilirMi("a", true), 4);
    EXPECT_FALSE(l.OyunDavetEdilebilenleriVer(0).has_value());
    // Starting values that differ from the stored ones, so the checks on gender and age prove they
    // were written.
    uint8_t c = 9, y = 9, k = 9;
    QString s = "x";
    EXPECT_TRUE(l.ChatKisiBilgiVer("b", c, y, s, k));
    EXPECT_EQ(c, 1);
    EXPECT_EQ(y, 20);
}

TEST(NickListesiModel, DefaultsWhenAbsent)
{
    OyunListesi o;
    // Someone unknown counts as refusing private messages, whereas the blocked flag defaults to
    // false.
    EXPECT_TRUE(o.liste.GetOzelMesajIstemiyor("yok"));
    EXPECT_FALSE(o.liste.GetBenEngelli("yok"));
    EXPECT_EQ(o.liste.GetIkonNo("yok"), -1);
    EXPECT_EQ(o.liste.OpNoVer("yok"), 0);
    // GetIkonNoPuan leaves its outputs alone when it fails. GetYerNo and GetMasaNo behave
    // differently: they reset theirs to false and 0, so callers must not expect an old value to
    // survive.
    int32_t puan = 77;
    uint8_t ikon = 5;
    EXPECT_FALSE(o.liste.GetIkonNoPuan("yok", puan, ikon));
    EXPECT_EQ(puan, 77);
    EXPECT_EQ(ikon, 5);
    bool oyuncuMu = true;
    uint8_t masa = 9;
    EXPECT_EQ(o.liste.GetYerNo("yok", oyuncuMu, masa), 0);
    EXPECT_FALSE(oyuncuMu);
    EXPECT_EQ(masa, 0);
    // Set again because GetYerNo has just cleared it; otherwise the check could not tell whether
    // GetMasaNo does so too.
    oyuncuMu = true;
    EXPECT_EQ(o.liste.GetMasaNo("yok", oyuncuMu), 0);
    EXPECT_FALSE(oyuncuMu);
    EXPECT_TRUE(o.liste.GetOyunKisi("yok").Nick.isEmpty());
}

TEST(NickListesiModel, InviteRuleOnAFakeClock)
{
    OyunListesi o;
    o.liste.Ekle(oyuncu("A"), false, 3, 0);
    o.liste.Ekle(oyuncu("B", 0, 4), false, 3, 0);
    o.liste.Ekle(oyuncu("C"), false, 3, 0);
    // The answers: 1 may be invited, 2 sits at a table, 3 was invited too recently, 4 is not in
    // the list. Passing true records the invitation time on success; false only asks.
    EXPECT_EQ(o.liste.DavetEdilebilirMi("A", true), 1);
    EXPECT_EQ(o.liste.DavetEdilebilirMi("A", true), 3);
    o.saat.ms += 39999;
    EXPECT_EQ(o.liste.DavetEdilebilirMi("A", false), 3);
    o.saat.ms += 1; // exactly 40000 ms
    // Asking with false records nothing, so A is still free when the list of invitable people is
    // taken below.
    EXPECT_EQ(o.liste.DavetEdilebilirMi("A", false), 1);
    EXPECT_EQ(o.liste.DavetEdilebilirMi("B", true), 2);
    EXPECT_EQ(o.liste.DavetEdilebilirMi("X", true), 4);

    // An argument of 0 sets no limit, while 1 below caps the result at one person. B is left out
    // because of table 4. Taking the list does not mark anyone as invited, so the second call
    // still finds somebody.
    auto hepsi = o.liste.OyunDavetEdilebilenleriVer(0);
    ASSERT_TRUE(hepsi.has_value());
    ASSERT_EQ(hepsi->size(), 2u);
    EXPECT_EQ((*hepsi)[0].Nick, "A");
    EXPECT_EQ((*hepsi)[1].Nick, "C");
    auto bir = o.liste.OyunDavetEdilebilenleriVer(1);
    ASSERT_TRUE(bir.has_value());
    EXPECT_EQ(bir->size(), 1u);
    o.liste.DavetEdilebilirMi("A", true);
    o.liste.DavetEdilebilirMi("C", true);
    // With both free people just invited and B at a table, the answer is no value at all, not an
    // empty list.
    EXPECT_FALSE(o.liste.OyunDavetEdilebilenleriVer(0).has_value());
}

TEST(NickListesiModel, ScoresCountersAndTables)
{
    OyunListesi o;
    o.liste.Ekle(oyuncu("A", 100), false, 3, 0);
    o.liste.SetPuanOynamaKazanmaSayisi("A", 150, true, false);
    int32_t p;
    uint32_t oy, ka, kc;
    ASSERT_TRUE(o.liste.OyunKisiBilgiVer("A", p, oy, ka, kc));
    EXPECT_EQ(p, 150);
    EXPECT_EQ(oy, 1u);
    EXPECT_EQ(ka, 1u);
    // With the last argument true the score still changes to 160, but the games-played counter
    // stays at 1.
    o.liste.SetPuanOynamaKazanmaSayisi("A", 160, true, true);
    ASSERT_TRUE(o.liste.OyunKisiBilgiVer("A", p, oy, ka, kc));
    EXPECT_EQ(p, 160);
    EXPECT_EQ(oy, 1u);
    // Coming back with counters at 0 keeps them at 0 instead of wrapping.
    o.liste.SetKacilanSayisi("A", 0);
    // Each return adds 20 points and takes one off the games-played counter: 160 becomes 200, and
    // the counter goes from 1 to 0 and stays there on the second call.
    o.liste.MasasinaGeriGeldiPuaniniArttir("A", 20);
    o.liste.MasasinaGeriGeldiPuaniniArttir("A", 20);
    ASSERT_TRUE(o.liste.OyunKisiBilgiVer("A", p, oy, ka, kc));
    EXPECT_EQ(oy, 0u);
    EXPECT_EQ(kc, 0u);
    EXPECT_EQ(p, 200);
    // 200 minus 2147483647 is -2147483447, which still fits; the second call would pass the lower
    // limit and stops at it.
    o.liste.MasadanKactiPuaniniDusur("A", std::numeric_limits<int32_t>::max());
    o.liste.MasadanKactiPuaniniDusur("A", std::numeric_limits<int32_t>::max());
    EXPECT_EQ(o.liste.GetPuan("A"), std::numeric_limits<int32_t>::min()); // clamped, no overflow

    o.liste.Ekle(oyuncu("B"), false, 3, 0);
    // Puts B at table 4 as a watcher without seat or ownership; the next call must turn both the
    // owner and the player flag on.
    o.liste.SetMasadakiDurumu("B", 4, 0, 0, 0);
    int32_t puan;
    uint8_t ikon;
    ASSERT_TRUE(o.liste.IzleyiciyiMasaSahibiYap("B", puan, ikon));
    EXPECT_TRUE(o.liste.GetMasaSahibiMi("B"));
    bool oyuncuMu = false;
    EXPECT_EQ(o.liste.GetMasaNo("B", oyuncuMu), 4);
    EXPECT_TRUE(oyuncuMu);
    // Table 0 lists the people without a table, here A alone.
    EXPECT_EQ(o.liste.BuMasadakiKisileriListeOlarakVer(0).size(), 1u);
    EXPECT_EQ(o.liste.BuMasadakiKisileriListeOlarakVer(4).front().Nick, "B");
}

TEST(NickListesiModel, BlockListIsCaseInsensitiveAndSurvivesClear)
{
    OyunListesi o;
    o.liste.blokladiklarimaEkle("Veli");
    EXPECT_TRUE(o.liste.blokladiklarimIcindeMi("VELI"));
    // The second spelling must leave no entry of its own: one removal further down clears the nick
    // in whatever case it is asked for.
    o.liste.blokladiklarimaEkle("veli");
    o.liste.Clear();
    o.liste.blokladiklarimdanCikart("VELI");
    EXPECT_FALSE(o.liste.blokladiklarimIcindeMi("veli"));
}

TEST(NickListesiModel, TapRaisesEvent23WithTheNick)
{
    OyunListesi o;
    o.liste.Ekle(oyuncu("ALI"), false, 3, 0);
    o.liste.DoubleClickYap("ALI");
    // A nick that is not listed raises no event, so the log holds the single entry for "ALI".
    o.liste.DoubleClickYap("yok");
    ASSERT_EQ(o.olaylar.size(), 1u);
    EXPECT_EQ(o.olaylar[0].first, 23);
    EXPECT_EQ(o.olaylar[0].second, "ALI");
}

TEST(NickListesiModel, ChatOfferTimesAndHint)
{
    Saat saat;
    TNickListesiModel l(nullptr, nullptr, xxChat, xxMac, false,
                        TNickListesiSaatleri{[&] { return saat.ms; }, {}});
    l.Ekle(chatci("a"), false, 1, 0);
    // Nothing has been recorded for number 1 yet; it reads as 70000 ms instead of 0.
    EXPECT_EQ(l.GetChatZamanDegisken(1, "a"), 70000.0);
    l.SetChatZamanDegisken(2, "a");
    saat.ms += 1500;
    EXPECT_EQ(l.GetChatZamanDegisken(2, "a"), 1500.0);
    // Number 4 reads 0 even though the clock has moved on.
    EXPECT_EQ(l.GetChatZamanDegisken(4, "a"), 0.0);
    const QString h = TNickListesiModel::ChatHintVer("Ankara", 25, 1, 0, 1, 1, 2);
    EXPECT_TRUE(h.startsWith("Durumu : Dışarıda\r\rCinsiyet : Bayan\rYaş        : 25\r")) << h.toStdString();
    EXPECT_TRUE(h.endsWith("Kayıtlı Resmi : Var")) << h.toStdString();
}

TEST(NickListesiModel, LargeListFindsAreIndexed)
{
    OyunListesi o;
    // The score equals the number in the nick, so a lookup that lands on a wrong row shows up as a
    // wrong score.
    for (int i = 0; i < 5000; ++i)
        o.liste.Ekle(oyuncu(QString("N%1").arg(i), i), false, 3, 0);
    for (int i = 0; i < 5000; i += 97)
        EXPECT_EQ(o.liste.GetPuan(QString("N%1").arg(i)), i);
    o.liste.Sirala(ssPuan);
    EXPECT_EQ(o.liste.GorunumSirasi().front(), "N0");
}

namespace {

// A Qt message handler is a plain function and cannot capture a local list, so the target is
// passed through this pointer. Null means nothing is collected; it is set before the handler goes
// in and cleared after the handler comes out.
QStringList *g_odaUyarilari = nullptr;

// Keeps warnings of one logging category and swallows other messages, since the previous handler
// is not called. The category is wrapped in a QByteArray so that the text is compared, not the
// pointer.
void odaUyarisiTopla(QtMsgType tur, const QMessageLogContext &baglam, const QString &metin)
{
    if (g_odaUyarilari && tur == QtWarningMsg && QByteArray(baglam.category) == "dedo.tables")
        g_odaUyarilari->append(metin);
}

} // namespace

namespace {

struct KucultmeDurumu
{
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char *ad;
    bool chat;
    int kalan;          // people left after the crowd leaves (-1: the list is emptied at once)
    size_t enFazlaKapasite; // the most storage the list may keep then
};

} // namespace

class NickListesiKucultme : public ::testing::TestWithParam<KucultmeDurumu>
{
};

TEST_P(NickListesiKucultme, AListThatShrinksGivesItsStorageBack)
{
    // A crowd (or a flood of list entries) fills the list to its bound, then leaves: the storage
    // of the crowd goes back with it, in both room kinds.
    const KucultmeDurumu &d = GetParam();
    TNickListesiModel liste{nullptr, {}, d.chat ? xxChat : xx101, xxMac, false, {}};
    // Going past the bound logs a warning; this handler discards messages until the old one is put
    // back at the end.
    const QtMessageHandler onceki = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    for (int tur = 0; tur < 2; ++tur) {
        SCOPED_TRACE(tur); // a second flood after the first left
        // Offers 5000 more than the list accepts, so the count checked afterwards is the bound
        // itself.
        for (int i = 0; i < TNickListesiModel::kEnFazlaKisi + 5000; ++i) {
            const QString nick = QStringLiteral("N%1").arg(i);
            if (d.chat)
                liste.Ekle(chatci(nick), true, 1, 0);
            else
                liste.Ekle(oyuncu(nick), true, 1, 0);
        }
        ASSERT_EQ(liste.ListeAdetVer(), TNickListesiModel::kEnFazlaKisi);
        // Shows that the storage really grew, without which the upper limit checked after the
        // crowd leaves would prove nothing.
        EXPECT_GE(liste.Kapasite(), size_t(TNickListesiModel::kEnFazlaKisi));
        if (d.kalan < 0) {
            liste.Clear();
        } else {
            // Those who stay are the earliest: with kalan 10, N0 to N9 remain and N10 onwards
            // leave one at a time.
            for (int i = d.kalan; i < TNickListesiModel::kEnFazlaKisi; ++i)
                liste.Cikart(QStringLiteral("N%1").arg(i));
        }
        // The -1 that marks a cleared list is turned into the expected count of 0.
        EXPECT_EQ(liste.ListeAdetVer(), std::max(d.kalan, 0));
        EXPECT_EQ(liste.GorunenAdet(), std::max(d.kalan, 0));
        EXPECT_LE(liste.Kapasite(), d.enFazlaKapasite);
        // The people who stayed are still found.
        if (d.kalan > 0)
            EXPECT_TRUE(liste.KitleVeBul(QStringLiteral("N%1").arg(d.kalan - 1)).Bulundu());
    }
    qInstallMessageHandler(onceki);
}

// Leaving one by one may keep storage up to the shrink threshold, even with nobody left, but Clear
// has to give back everything, hence the 0. With a thousand people staying, the limit is 4000.
INSTANTIATE_TEST_SUITE_P(
    NickListesiModel, NickListesiKucultme,
    ::testing::Values(KucultmeDurumu{"GameRoomEveryoneLeaves", false, 0, size_t(TNickListesiModel::kKucultmeEsigi)},
                      KucultmeDurumu{"GameRoomTenStay", false, 10, size_t(TNickListesiModel::kKucultmeEsigi)},
                      KucultmeDurumu{"GameRoomAThousandStay", false, 1000, 4000},
                      KucultmeDurumu{"GameRoomEmptied", false, -1, 0},
                      KucultmeDurumu{"ChatRoomTenStay", true, 10, size_t(TNickListesiModel::kKucultmeEsigi)},
                      KucultmeDurumu{"ChatRoomEmptied", true, -1, 0}),
    [](const ::testing::TestParamInfo<KucultmeDurumu> &i) { return std::string(i.param.ad); });

TEST(NickListesiModel, TheListIsBoundedAndTheBoundIsLoggedOnce)
{
    // A hostile server announces 100 000 people (game rooms and chat rooms alike).
    for (bool chat : {false, true}) {
        SCOPED_TRACE(chat ? "chat" : "game");
        TNickListesiModel liste{nullptr, {}, chat ? xxChat : xx101, xxMac, false, {}};
        int bildirim = 0;
        liste.SetDegisiklikBildirimi([&bildirim] { ++bildirim; });
        QStringList uyarilar;
        g_odaUyarilari = &uyarilar;
        const QtMessageHandler onceki = qInstallMessageHandler(odaUyarisiTopla);
        for (int i = 0; i < 100000; ++i) {
            const QString nick = QStringLiteral("N%1").arg(i);
            if (chat)
                liste.Ekle(chatci(nick), false, 3, 0);
            else
                liste.Ekle(oyuncu(nick), false, 3, 0);
        }
        qInstallMessageHandler(onceki);
        g_odaUyarilari = nullptr;
        // The sorting time is only printed, not compared with a limit, so a slow machine cannot
        // fail the test.
        QElapsedTimer sure;
        sure.start();
        liste.Sirala(ssNick);
        std::printf("[ figures  ] %s list: 100000 entries offered, sorting the %d kept took %lld ms\n",
                    chat ? "chat" : "game", liste.ListeAdetVer(), (long long)sure.elapsed());
        EXPECT_EQ(liste.ListeAdetVer(), TNickListesiModel::kEnFazlaKisi);
        EXPECT_EQ(liste.GorunenAdet(), TNickListesiModel::kEnFazlaKisi);
        // One warning however many entries were refused. Each round has its own list and its own
        // collection, so the count is per list.
        EXPECT_EQ(uyarilar.size(), 1);
        // The first ones are there, the late ones are not.
        EXPECT_TRUE(liste.KitleVeBul(QStringLiteral("N0")).Bulundu());
        EXPECT_FALSE(liste.KitleVeBul(QStringLiteral("N99999")).Bulundu());
        // Somebody leaving makes room for one.
        liste.Cikart(QStringLiteral("N0"));
        if (chat)
            liste.Ekle(chatci(QStringLiteral("YENI")), false, 3, 0);
        else
            liste.Ekle(oyuncu(QStringLiteral("YENI")), false, 3, 0);
        EXPECT_TRUE(liste.KitleVeBul(QStringLiteral("YENI")).Bulundu());
        EXPECT_EQ(liste.ListeAdetVer(), TNickListesiModel::kEnFazlaKisi);
        // At least one notification for each person kept; the count is a lower limit because the
        // sort and the later changes may notify as well.
        EXPECT_GE(bildirim, TNickListesiModel::kEnFazlaKisi);
    }
}
