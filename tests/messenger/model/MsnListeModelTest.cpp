/*
 * Checks the contact list model on its own, without a panel or a server. Each test builds a fresh
 * list with groups 1 and 2, adds rows, then drives the model through state changes, removals,
 * sorting, header clicks or waiting lines, and reads the result back from the group captions, the
 * row order and the lookups. The groups have to exist before the rows, because an add to a group
 * that isn't there returns null. Row pointers returned by an add are reused after later state
 * changes.
 */
#include "messenger/MessengerMetinleri.h"
#include "messenger/model/MsnListeModel.h"

#include <gtest/gtest.h>

#include <map>

namespace {

struct Liste
{
    Liste()
    {
        m.BaslikEkle(1, 1, GetMessengerText(8), false);
        m.BaslikEkle(2, 1, GetMessengerText(9), false);
    }
    // The nick also serves as the label text. The argument after the state is 1 only for state 2,
    // so such a row starts out as really offline. The text is copied into a QString here, so
    // callers may pass the constData() of a temporary.
    TMsnListeSatir *ekle(int g, const char *nick, uint8_t durum)
    {
        return m.KulaniciEkle(g, QString::fromUtf8(nick), QString::fromUtf8(nick), false, 0, durum,
                              durum == 2 ? 1 : 0, 1, nullptr, false);
    }
    // Gives the nicks in the order the group holds its rows, without sorting, so a test sees what
    // the model itself did.
    QStringList sira(int g)
    {
        QStringList l;
        const TMsnListeBaslik *b = m.getBaslik(g);
        for (int i = 0; i < b->getSatirListCount(); ++i)
            l << b->Satir(i)->getNick();
        return l;
    }
    TMsnListeModel m;
};

} // namespace

TEST(MsnListeModel, CaptionsFollowAddStateChangeAndRemove)
{
    Liste l;
    l.ekle(1, "ALI", 1);
    l.ekle(1, "VELI", 2);
    l.ekle(1, "CAN", 4);
    // The first number counts the group's rows, the second those not offline: ALI (1) and CAN (4)
    // count, VELI (2) does not.
    EXPECT_EQ(l.m.getBaslik(1)->Baslik(), QStringLiteral("Arkadaşlarım (3) (2)"));
    l.m.OnlineYap(3, QStringLiteral("veli"), 0);
    EXPECT_EQ(l.m.getBaslik(1)->Baslik(), QStringLiteral("Arkadaşlarım (3) (3)"));
    l.m.OnlineYap(4, QStringLiteral("ALI"), 0); // 1 -> 4: counts unchanged
    EXPECT_EQ(l.m.getBaslik(1)->Baslik(), QStringLiteral("Arkadaşlarım (3) (3)"));
    // Removal hands back the row's data as a value, so it can be read once the row has left the
    // group. CAN was available, so both numbers drop from 3 to 2.
    const TElemanBilgileri e = l.m.KisisilNick(QStringLiteral("can"), 1);
    EXPECT_EQ(e.Nick, QStringLiteral("CAN"));
    EXPECT_EQ(e.Online, 4);
    EXPECT_EQ(l.m.getBaslik(1)->Baslik(), QStringLiteral("Arkadaşlarım (2) (2)"));
    EXPECT_EQ(l.m.getBaslik(2)->Baslik(), QStringLiteral("Cevap Beklediklerim (0) (0)"));
}

TEST(MsnListeModel, RemovalFromTheWrongGroupGivesTheEmptyRecord)
{
    Liste l;
    l.ekle(1, "ALI", 1);
    // The row must be in the group named. ALI is in group 1, so asking group 2 removes nothing,
    // and the empty nick is how a caller tells.
    const TElemanBilgileri e = l.m.KisisilNick(QStringLiteral("ALI"), 2);
    EXPECT_TRUE(e.Nick.isEmpty());
    EXPECT_EQ(e.Online, 0);
    EXPECT_EQ(e.OsNo, 1);
    EXPECT_EQ(l.m.getBaslik(1)->KisiSayisi(), 1);
}

TEST(MsnListeModel, SortPutsAvailableFirstThenTurkishNameOrder)
{
    Liste l;
    l.ekle(1, "ZEKI", 2);
    l.ekle(1, "ÇAĞLA", 1);
    l.ekle(1, "CEM", 4);
    l.ekle(1, "ŞULE", 3);
    l.ekle(1, "SEDA", 5);
    l.ekle(1, "ALI", 2);
    l.ekle(1, "İPEK", 1);
    l.ekle(1, "IRMAK", 1);
    l.m.sirala();
    EXPECT_EQ(l.sira(1), (QStringList{"CEM", "ÇAĞLA", "IRMAK", "İPEK", "SEDA", "ŞULE", "ALI", "ZEKI"}));
    // A state change moves the row among the available ones.
    l.m.OnlineYap(1, QStringLiteral("ZEKI"), 0);
    // No sirala() call is needed after a state change. ZEKI lands behind the six available names,
    // at index 6, and ahead of the offline ALI.
    EXPECT_EQ(l.sira(1).indexOf(QStringLiteral("ZEKI")), 6);
    EXPECT_EQ(l.sira(1).last(), QStringLiteral("ALI"));
    l.m.OnlineYap(2, QStringLiteral("CEM"), 1);
    EXPECT_EQ(l.sira(1).first(), QStringLiteral("ÇAĞLA"));
    EXPECT_EQ(l.sira(1).last(), QStringLiteral("CEM")); // offline, after ALI
}

TEST(MsnListeModel, EqualNamesInDifferentStatesSortStably)
{
    Liste l;
    l.ekle(1, "ali", 2);
    l.ekle(1, "ALI", 1);
    l.ekle(1, "Ali", 3);
    l.m.sirala();
    const QStringList s = l.sira(1);
    EXPECT_EQ(s.last(), QStringLiteral("ali")); // the offline one last
    EXPECT_EQ(l.m.getBaslik(1)->Satir(0)->getNickLabelTxt(), QStringLiteral("Ali")); // "ALI" as its owner typed it
}

TEST(MsnListeModel, LookupIgnoresOnlyAsciiCase)
{
    Liste l;
    l.ekle(1, "irem", 1);
    // Only A to Z fold, so "IREM" matches "irem". The dotted İ is outside ASCII and stays
    // different, whereas Turkish folding would pair it with i and miss "IREM".
    EXPECT_NE(l.m.BuKullaniciyiBul(QStringLiteral("IREM")), nullptr);
    EXPECT_EQ(l.m.BuKullaniciyiBul(QStringLiteral("İREM")), nullptr);
    EXPECT_EQ(l.m.BuKullaniciyiBul(QStringLiteral("YOK")), nullptr);
    // An unknown nick gives null and no new row, so the result needs a check before use.
    EXPECT_EQ(l.m.OnlineYap(1, QStringLiteral("YOK"), 0), nullptr);
}

TEST(MsnListeModel, UnknownGroupOrEmptyNickAddsNothing)
{
    Liste l;
    EXPECT_EQ(l.ekle(7, "ALI", 1), nullptr);
    EXPECT_EQ(l.m.KulaniciEkle(1, QString(), QString(), false, 0, 1, 0, 1, nullptr, false), nullptr);
    EXPECT_EQ(l.m.getBaslik(1)->KisiSayisi(), 0);
}

TEST(MsnListeModel, StateFlagsAndCounters)
{
    Liste l;
    TMsnListeSatir *s = l.ekle(1, "ALI", 1);
    s->setBanaMesajYazdi();
    s->SayaclariGoster(2, 3);
    l.m.OnlineYap(5, QStringLiteral("ALI"), 0);
    EXPECT_FALSE(s->getBanaMesajYazmisMi());
    // The last argument separates showing state 2 from really leaving: with 0 the counters stay,
    // with 1, as below, they are hidden and the pending camera offer is dropped.
    l.m.OnlineYap(2, QStringLiteral("ALI"), 0);
    EXPECT_TRUE(s->SayaclarGorunur()); // not really offline: counters stay
    s->SetkameraTeklifiCevabiBekliyorum(true);
    l.m.OnlineYap(1, QStringLiteral("ALI"), 0);
    EXPECT_TRUE(s->getkameraTeklifiCevabiBekliyorum());
    l.m.OnlineYap(2, QStringLiteral("ALI"), 1);
    EXPECT_FALSE(s->SayaclarGorunur());
    EXPECT_FALSE(s->getkameraTeklifiCevabiBekliyorum());
}

TEST(MsnListeModel, OpenClosedStateIsRestoredAndWritten)
{
    Liste l;
    std::map<QString, int> ayar{{QStringLiteral("GrOpen1/value"), 0}};
    // A missing key yields the model's default, and group 2 therefore stays open. Indexing the map
    // instead would insert 0, which reads as closed.
    auto oku = [&](const QString &b, const QString &k, int d) {
        auto it = ayar.find(b + QLatin1Char('/') + k);
        return it == ayar.end() ? d : it->second;
    };
    auto yaz = [&](const QString &b, const QString &k, int v) { ayar[b + QLatin1Char('/') + k] = v; };
    l.m.BasliklarAcikKapaliAyarla(oku);
    EXPECT_FALSE(l.m.getBaslik(1)->getBaslikAcik());
    EXPECT_TRUE(l.m.getBaslik(2)->getBaslikAcik());
    l.m.baslikClickOrtak(*l.m.getBaslik(1), yaz);
    EXPECT_TRUE(l.m.getBaslik(1)->getBaslikAcik());
    EXPECT_EQ(ayar[QStringLiteral("GrOpen1/value")], 1);
}

TEST(MsnListeModel, HeightsAndVisibleElements)
{
    Liste l;
    l.m.setOlcek(1.5);
    for (int i = 0; i < 10; ++i)
        l.m.KulaniciEkle(1, QStringLiteral("N%1").arg(i), QStringLiteral("N%1").arg(i), false, 0, 1, 0, 1, nullptr,
                         false);
    // H is 54 at this scale, while the gaps of 3 and 2 are not scaled: an open group of ten rows
    // is 54 + 3 + 2 + 540 = 599 high, a closed one 59.
    const double H = 36 * 1.5;
    EXPECT_DOUBLE_EQ(l.m.BaslikYuksekligi(*l.m.getBaslik(1)), H + 3 + 2 + 10 * H);
    const double toplam = l.m.ToplamYukseklik();
    // A null writer is accepted: the group still toggles, but nothing is stored.
    l.m.baslikClickOrtak(*l.m.getBaslik(1), nullptr);
    EXPECT_DOUBLE_EQ(l.m.BaslikYuksekligi(*l.m.getBaslik(1)), H + 3 + 2);
    EXPECT_DOUBLE_EQ(toplam - l.m.ToplamYukseklik(), 10 * H);
    l.m.baslikClickOrtak(*l.m.getBaslik(1), nullptr);
    int satir = 0, baslik = 0;
    // The range is 165 to 273. N2 covers 165 to 219 and N3 219 to 273; N1 ends and N4 starts
    // exactly on the edges, and neither is reported.
    l.m.GorunenElemanlar(H + 3 + 2 * H, H + 3 + 4 * H, [&](const TListeElemani &e) {
        (e.satir ? satir : baslik) += 1;
    });
    EXPECT_EQ(satir, 2);
    EXPECT_EQ(baslik, 0);
    // This is y = 192, the middle of N2.
    auto e = l.m.ElemanBul(H + 3 + 2.5 * H);
    ASSERT_TRUE(e.has_value());
    ASSERT_NE(e->satir, nullptr);
    EXPECT_EQ(e->satir->getNick(), QStringLiteral("N2"));
    EXPECT_DOUBLE_EQ(l.m.SatirY(*e->satir), H + 3 + 2 * H); // rows start below the bar and its gap
}

TEST(MsnListeModel, EmptyingKeepsGroupsAndTheirState)
{
    Liste l;
    l.ekle(1, "ALI", 1);
    l.ekle(2, "VELI", 2);
    l.m.baslikClickOrtak(*l.m.getBaslik(2), nullptr);
    l.m.TumKisileriVeAltBasliklariYokEt(false);
    EXPECT_EQ(l.m.getBaslik(1)->Baslik(), QStringLiteral("Arkadaşlarım (0) (0)"));
    EXPECT_EQ(l.m.getBaslik(2)->Baslik(), QStringLiteral("Cevap Beklediklerim (0) (0)"));
    EXPECT_FALSE(l.m.getBaslik(2)->getBaslikAcik());
}

TEST(MsnListeModel, ADuplicateNickMakesASecondRowAndLookupsStillFindOne)
{
    Liste l;
    TMsnListeSatir *ilk = l.ekle(1, "ALI", 1);
    TMsnListeSatir *ikinci = l.ekle(2, "ali", 2);
    ASSERT_NE(ikinci, nullptr);
    // The two rows are in different groups and their nicks differ only in case. Removing one
    // leaves the other to be found, so a removal does not guarantee that the nick is gone from the
    // list.
    EXPECT_EQ(l.m.BuKullaniciyiBul(QStringLiteral("Ali")), ilk); // the first in search order
    l.m.KisisilNick(QStringLiteral("ALI"), 1);
    EXPECT_EQ(l.m.BuKullaniciyiBul(QStringLiteral("ALI")), ikinci);
    l.m.KisisilNick(QStringLiteral("ALI"), 2);
    EXPECT_EQ(l.m.BuKullaniciyiBul(QStringLiteral("ALI")), nullptr);
}

// Lines waiting on rows: a row keeps its last 70, all rows together at most 1 000; taking them
// clears the mark; a row that goes takes its lines with it, and so does emptying the list.
TEST(MsnListeModel, WaitingLinesAreBoundedPerRowAndInAll)
{
    Liste l;
    TMsnListeSatir *ali = l.ekle(1, "ALI", 1);
    ASSERT_NE(ali, nullptr);
    int degisim = 0;
    l.m.setDegisti([&] { ++degisim; });
    // Five lines more than a row keeps: "satir 0" to "satir 4" fall out at the front, leaving 5 to
    // 74 in order.
    for (int i = 0; i < 75; ++i)
        l.m.SatirBeklet(*ali, {QStringLiteral("satir %1").arg(i), 0xFF000000u, true});
    EXPECT_TRUE(ali->MesajGeldi());
    EXPECT_EQ(degisim, 1); // the mark is set once
    EXPECT_EQ(ali->BekleyenSatirAdet(), TMsnListeModel::kSatirBasinaBekleyen);
    EXPECT_EQ(l.m.BekleyenSatirAdet(), TMsnListeModel::kSatirBasinaBekleyen);
    const std::deque<TBekleyenSatir> alinan = l.m.BekleyenleriAl(*ali);
    ASSERT_EQ(alinan.size(), size_t(TMsnListeModel::kSatirBasinaBekleyen));
    EXPECT_EQ(alinan.front().mesaj, QStringLiteral("satir 5"));
    EXPECT_EQ(alinan.back().mesaj, QStringLiteral("satir 74"));
    EXPECT_FALSE(ali->MesajGeldi());
    EXPECT_EQ(l.m.BekleyenSatirAdet(), 0);

    // Fifteen rows of 70 lines: the last rows' lines stop at the bound, their rows still marked.
    std::vector<TMsnListeSatir *> satirlar;
    // Fourteen full rows take 980 of the 1 000 places, so the fifteenth keeps only 20 of its 70
    // lines.
    for (int r = 0; r < 15; ++r) {
        TMsnListeSatir *s = l.ekle(1, QStringLiteral("K%1").arg(r).toUtf8().constData(), 1);
        for (int i = 0; i < 70; ++i)
            l.m.SatirBeklet(*s, {QStringLiteral("x"), 0xFF000000u, true});
        satirlar.push_back(s);
    }
    EXPECT_EQ(l.m.BekleyenSatirAdet(), TMsnListeModel::kEnFazlaBekleyenSatir);
    EXPECT_EQ(satirlar.back()->BekleyenSatirAdet(), TMsnListeModel::kEnFazlaBekleyenSatir - 14 * 70);
    EXPECT_TRUE(satirlar.back()->MesajGeldi());
    // A row's newest line still comes when it has 70: its oldest goes.
    l.m.SatirBeklet(*satirlar.front(), {QStringLiteral("yeni"), 0xFF000000u, true});
    EXPECT_EQ(satirlar.front()->BekleyenSatirAdet(), 70);
    EXPECT_EQ(l.m.BekleyenSatirAdet(), TMsnListeModel::kEnFazlaBekleyenSatir);
    l.m.KisisilNick(QStringLiteral("K0"), 1);
    EXPECT_EQ(l.m.BekleyenSatirAdet(), TMsnListeModel::kEnFazlaBekleyenSatir - 70);
    l.m.TumKisileriVeAltBasliklariYokEt(false);
    EXPECT_EQ(l.m.BekleyenSatirAdet(), 0);
}

// The list holds at most kEnFazlaKisi contacts, both groups together.
TEST(MsnListeModel, TheListStopsAtItsBound)
{
    Liste l;
    // The contacts alternate between groups 1 and 2, so the bound is reached by their sum and not
    // by one group alone.
    for (int i = 0; i < TMsnListeModel::kEnFazlaKisi; ++i)
        ASSERT_NE(l.ekle(i % 2 + 1, QStringLiteral("N%1").arg(i).toUtf8().constData(), 2), nullptr);
    EXPECT_EQ(l.ekle(1, "FAZLA", 2), nullptr);
    EXPECT_EQ(l.m.KisiAdet(), TMsnListeModel::kEnFazlaKisi);
    // N0 went into group 1 (0 % 2 + 1). Removing it frees one place, and the add refused above now
    // succeeds.
    l.m.KisisilNick(QStringLiteral("N0"), 1);
    EXPECT_NE(l.ekle(1, "FAZLA", 2), nullptr);
}
