// The messenger panel open against a hostile chat server on loopback, through its real
// connection: the same friends' list sent again and again, a list past the contact list's bound,
// lines from more friends than chat windows may open, and a burst of strangers' offline messages.
// Every packet is built by hand from the byte layouts. The server sends no keep-alive, so the
// connection's silence watch counts on a clock of the test's own that no test moves: however
// long the window takes over a flood on a busy machine, the line stays unless a bound drops it.
#include "messenger/KelvozTazuOrtak.h"
#include "messenger/LyOzel.h"
#include "messenger/LyOzeller.h"
#include "messenger/LyTeklifler.h"
#include "messenger/RecTeklifSatir.h"
#include "messenger/MessengerDurumMetinleri.h"
#include "messenger/MessengerMetinleri.h"
#include "messenger/MsnListe.h"
#include "messenger/YazismaAlaniDmDialogsuz.h"
#include "messenger/frmOzel.h"
#include "tests/messenger/connection/SunucuyaBagliPanelTesti.h"
#include "tests/support/DusmanMessengerSunucusu.h"
#include "tests/support/OlayBeklemesi.h"
#include "tests/support/UyariSayaci.h"
#include "ui/base/LabelWidget.h"
#include "ui/plus/Ekran.h"
#include "ui/plus/frShowMsgDialogPlus.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

#include <iostream>
#include <memory>

namespace {

using S = DusmanMessengerSunucusu;

QStringList nickler(const char *on, int adet, int ilk = 0)
{
    QStringList l;
    for (int i = 0; i < adet; ++i)
        l << QStringLiteral("%1%2").arg(QString::fromLatin1(on)).arg(ilk + i, 4, 10, QLatin1Char('0'));
    return l;
}

int satirSayisi(const TMsnListeModel &m)
{
    int n = 0;
    for (int g = 0; g < m.BaslikAdet(); ++g)
        n += m.BaslikSirada(g)->getSatirListCount();
    return n;
}

// 62: an offer from a nick (age, male, a city, no picture, not paid); 66: the nick removed me.
QByteArray teklif(const QString &nick, uint8_t yas = 25)
{
    return QByteArray(1, char(62)) + S::yazi(nick) + QByteArray(1, char(yas)) + QByteArray(1, '\0') +
           S::yazi(QStringLiteral("Ankara")) + QByteArray(2, '\0');
}
QByteArray sildi(const QString &nick) { return QByteArray(1, char(66)) + S::yazi(nick); }

QStringList teklifNickleri(const TLyTeklifler &sayfa)
{
    QStringList l;
    for (int i = 0; i < sayfa.SatirSayisi(); ++i)
        l << sayfa.Satir(i)->getNick();
    return l;
}

// The bytes the program holds on its heap now, where the address sanitizer's allocator can say
// (the test build); -1 elsewhere.
extern "C" size_t __sanitizer_get_current_allocated_bytes() __attribute__((weak));
int64_t yigindaki()
{
    return __sanitizer_get_current_allocated_bytes ? int64_t(__sanitizer_get_current_allocated_bytes()) : -1;
}

int sohbetFormlari()
{
    int n = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<TfrmOzel *>(w) && !w->isHidden())
            ++n;
    return n;
}

class DusmanSunucu : public SunucuyaBagliPanelTesti
{
protected:
    void SetUp() override
    {
        TKelvozTazuOrtak::Ayarlar a;
        a.sureler.tasima.saat = [] { return int64_t(0); };
        ASSERT_NO_FATAL_FAILURE(girisYap(std::move(a)));
    }
    TMsnListeModel &liste() { return panel->Oturum().Liste(); }
    // Waits for kosul after a flood for as long as the flood moves on (the server still writes,
    // or packets wait for the window): false only after ms of standstill.
    bool selBoyunca(const std::function<bool()> &kosul, int ms = 60000)
    {
        return bekleme::ilerledikce(
            kosul, [&] { return std::pair(sunucu.yazilacak(), panel->Oturum().Yonetici().BekleyenPaketAdet()); }, ms);
    }
};

} // namespace

// The same 255 friends forty times over, the waiting offers three times and an acceptance of a
// nick already a friend: one row per nick, the caption counts each once, and a screen reader's
// walk of the list ends after the headers and those rows.
TEST_F(DusmanSunucu, RepeatedContactListsUpdateTheirRowsInsteadOfAddingRows)
{
    const QStringList arkadaslar = nickler("ARKADAS", 255);
    const QByteArray liste60 = S::nickListesi(60, arkadaslar);
    for (int i = 0; i < 40; ++i)
        sunucu.gonder(liste60);
    for (int i = 0; i < 3; ++i)
        sunucu.gonder(S::nickListesi(55, {QStringLiteral("TEKLIF1"), QStringLiteral("TEKLIF2")}));
    // 55 naming a friend leaves his row in the friends.
    sunucu.gonder(S::nickListesi(55, {arkadaslar[7]}));
    // 57 for a friend: his row takes the state, paid mark and person.
    sunucu.gonder(QByteArray(1, char(57)) + S::yazi(arkadaslar[3]) + QByteArray("\x01\x1E\x01", 3) +
                  S::yazi(QStringLiteral("Izmir")) + QByteArray("\x00\x01\x01\x00\x02", 5));
    oynandi(arkadaslar[0], 4);

    const TMsnListeBaslik *g1 = liste().getBaslik(1);
    const TMsnListeBaslik *g2 = liste().getBaslik(2);
    EXPECT_EQ(g1->getSatirListCount(), 255);
    EXPECT_EQ(g1->Baslik(), QStringLiteral("Arkadaşlarım (255) (2)"));
    EXPECT_EQ(g2->getSatirListCount(), 2);
    EXPECT_EQ(g2->Baslik(), QStringLiteral("Cevap Beklediklerim (2) (0)"));
    const TMsnListeSatir *kabul = liste().BuKullaniciyiBul(arkadaslar[3]);
    ASSERT_NE(kabul, nullptr);
    EXPECT_EQ(kabul->getOnlineDurum(), 1);
    EXPECT_EQ(kabul->getParali(), 1);
    ASSERT_NE(kabul->getEkNesne(), nullptr);
    EXPECT_EQ(kabul->getEkNesne()->Sehir, QStringLiteral("Izmir"));

    QAccessibleInterface *l = QAccessible::queryAccessibleInterface(panel->Liste());
    ASSERT_TRUE(l);
    EXPECT_EQ(l->childCount(), 2 + 255 + 2);

    // A list that names a friend again after he came online puts his row back as the list says.
    sunucu.gonder(S::nickListesi(60, {arkadaslar[3]}));
    oynandi(arkadaslar[1], 3);
    EXPECT_EQ(kabul->getOnlineDurum(), kDurumOffline);
    EXPECT_EQ(kabul->getGercekOffline(), 1);
    EXPECT_EQ(g1->getSatirListCount(), 255);
}

// Twenty-one lists of 255 new nicks each: the list stops at its bound, and the drops are told in
// a few log lines, not one a nick.
TEST_F(DusmanSunucu, TheContactListStopsAtItsBoundWithARateLimitedWarning)
{
    TUyariSayaci uyari({QStringLiteral("contact list's bound")});
    for (int l = 0; l < 21; ++l)
        sunucu.gonder(S::nickListesi(60, nickler("K", 255, l * 255)));
    oynandi(QStringLiteral("K0000"), 3);
    EXPECT_EQ(satirSayisi(liste()), TMsnListeModel::kEnFazlaKisi);
    EXPECT_EQ(liste().getBaslik(1)->KisiSayisi(), TMsnListeModel::kEnFazlaKisi);
    EXPECT_EQ(liste().BuKullaniciyiBul(QStringLiteral("K5354")), nullptr);
    EXPECT_GE(uyari.satir(), 1u);
    EXPECT_LE(uyari.satir(), 10u); // 355 drops
}

// Forty friends write at once: at most the bound of chat windows open; the other rows show that
// a message waits and the notice blinks; a tap on such a row opens the chat with the lines that
// waited, in order, and clears the mark; a friend with an open chat writes into it.
TEST_F(DusmanSunucu, LinesFromMoreFriendsThanTheBoundMarkTheirRows)
{
    constexpr int kArkadas = 40;
    const int sinir = TKelvozTazuOrtak::kEnFazlaAcikSohbet;
    ASSERT_LT(sinir, kArkadas);
    TUyariSayaci uyari({QStringLiteral("open chats")});
    const QStringList arkadaslar = nickler("F", kArkadas);
    sunucu.gonder(S::nickListesi(60, arkadaslar));
    for (const QString &n : arkadaslar)
        sunucu.gonder(S::satir(n, QStringLiteral("merhaba ") + n));
    const QString son = arkadaslar.last();
    sunucu.gonder(S::satir(son, QStringLiteral("ikinci satir")));
    oynandi(arkadaslar[0], 3);

    TLyOzeller *ozeller = panel->Ozeller();
    EXPECT_EQ(ozeller->Adet(), sinir);
    EXPECT_EQ(sohbetFormlari(), sinir);
    int isaretli = 0;
    for (const QString &n : arkadaslar) {
        const TMsnListeSatir *r = liste().BuKullaniciyiBul(n);
        ASSERT_NE(r, nullptr);
        EXPECT_TRUE(r->getBanaMesajYazmisMi());
        EXPECT_EQ(r->MesajGeldi(), ozeller->BuOzeliBul(r->getId()) == nullptr) << n.toStdString();
        isaretli += r->MesajGeldi() ? 1 : 0;
    }
    EXPECT_EQ(isaretli, kArkadas - sinir);
    EXPECT_EQ(liste().BekleyenSatirAdet(), kArkadas - sinir + 1);
    EXPECT_GE(uyari.satir(), 1u);
    EXPECT_LE(uyari.satir(), 7u); // 21 lines past the bound

    // A screen reader hears that a message waits on the row.
    TMsnListeSatir *r = liste().BuKullaniciyiBul(son);
    QAccessibleInterface *l = QAccessible::queryAccessibleInterface(panel->Liste());
    ASSERT_TRUE(l);
    bool okundu = false;
    for (int i = 0; i < l->childCount(); ++i)
        if (l->child(i)->text(QAccessible::Name) == r->getNickLabelTxt()) {
            EXPECT_EQ(l->child(i)->text(QAccessible::Description),
                      GetMessengerStatusText(2, 1) + QStringLiteral(", ") + GetMessengerStatusText(9, 1));
            okundu = true;
        }
    EXPECT_TRUE(okundu);

    // The user's tap opens the chat past the bound, with the lines that waited.
    panel->HandleRowTap(*r);
    TLyOzel *c = ozeller->BuOzeliBul(r->getId());
    ASSERT_NE(c, nullptr);
    const QString yazilar = c->YazismaAlani()->TumYazilariVer().join(QLatin1Char('|'));
    const qsizetype ilk = yazilar.indexOf(QStringLiteral("merhaba ") + son);
    EXPECT_GE(ilk, 0) << yazilar.toStdString();
    EXPECT_GT(yazilar.indexOf(QStringLiteral("ikinci satir")), ilk) << yazilar.toStdString();
    EXPECT_FALSE(r->MesajGeldi());
    EXPECT_EQ(liste().BekleyenSatirAdet(), kArkadas - sinir - 1);

    // A friend whose chat is open writes into it; no new window comes.
    sunucu.gonder(S::satir(arkadaslar[0], QStringLiteral("yine ben")));
    oynandi(arkadaslar[0], 4);
    TLyOzel *ilkSohbet = ozeller->BuOzeliBul(liste().BuKullaniciyiBul(arkadaslar[0])->getId());
    ASSERT_NE(ilkSohbet, nullptr);
    EXPECT_TRUE(ilkSohbet->YazismaAlani()->TumYazilariVer().join(QLatin1Char('|')).contains(QStringLiteral("yine ben")));
    EXPECT_EQ(ozeller->Adet(), sinir + 1);
}

// Two hundred strangers' offline messages in a burst: one box on the list page at a time, which
// tells how many more wait; answering it shows the next. The window keeps answering all along
// (a 10 ms timer's lateness; the flood tool measures it against 100 ms on a quiet machine).
TEST_F(DusmanSunucu, StrangersOfflineMessagesShowOneBoxAtATime)
{
    constexpr int kMesaj = 200;
    ASSERT_TRUE(QTest::qWaitFor([&] { return sunucu.yazilacak() == 0; }, 10000));
    sunucu.gonder(S::nickListesi(60, {QStringLiteral("DOST")}));
    TKesinTimer nabiz;
    nabiz.setInterval(10);
    QElapsedTimer saat;
    qint64 son = -1, enGec = 0;
    QObject::connect(&nabiz, &QTimer::timeout, [&] {
        const qint64 t = saat.elapsed();
        if (son >= 0)
            enGec = std::max(enGec, t - son - 10);
        son = t;
    });
    saat.start();
    nabiz.start();
    for (int i = 0; i < kMesaj; ++i)
        sunucu.gonder(S::offlineMesaj(QStringLiteral("YABANCI%1").arg(i), QStringLiteral("14.12.2026 21:40"),
                                      QStringLiteral("mesaj %1").arg(i)));
    oynandi(QStringLiteral("DOST"), 3);
    nabiz.stop();
    RecordProperty("main_thread_worst_lateness_ms", int(enGec));
    std::printf("main thread's worst lateness over %d strangers' offline messages: %lld ms\n", kMesaj,
                static_cast<long long>(enGec));
    EXPECT_LT(enGec, 1500);

    const QList<TfrShowMsgDialogPlus *> kutular = panel->ListemTabi()->findChildren<TfrShowMsgDialogPlus *>();
    ASSERT_EQ(kutular.size(), 1);
    TfrShowMsgDialogPlus *k = kutular.front();
    EXPECT_EQ(k, panel->OfflineKutusu());
    EXPECT_EQ(panel->BekleyenOfflineAdet(), kMesaj - 1);
    EXPECT_EQ(k->LMesaj->text(),
              TKelvozTazuOrtak::OfflineKutuYazisi(QStringLiteral("YABANCI0 : mesaj 0  14.12.2026 21:40"), kMesaj - 1));
    EXPECT_TRUE(k->LMesaj->text().endsWith(QStringLiteral("(199 mesaj daha var)")));

    // The next box may take the freed one's address: it is told by its text.
    k->BTamamClick();
    const QString ikinci =
        TKelvozTazuOrtak::OfflineKutuYazisi(QStringLiteral("YABANCI1 : mesaj 1  14.12.2026 21:40"), kMesaj - 2);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return panel->OfflineKutusu() && panel->OfflineKutusu()->LMesaj->text() == ikinci; }, 10000))
        << (panel->OfflineKutusu() ? panel->OfflineKutusu()->LMesaj->text().toStdString() : std::string("no box"));
    EXPECT_EQ(panel->ListemTabi()->findChildren<TfrShowMsgDialogPlus *>().size(), 1);
}

// A member floods another with offers and their removals (the service relays each pair again):
// the offers page keeps one row per offering nick, the newest last, with what his latest offer
// says; the rows of offers taken back are freed, and the connection stays.
TEST_F(DusmanSunucu, AFloodOfOffersAndRemovalsKeepsOneRowPerOfferingNick)
{
    TLyTeklifler *sayfa = panel->Teklifler();
    ASSERT_TRUE(sayfa);
    sunucu.gonder(teklif(QStringLiteral("OZAN")));
    for (int i = 0; i < 300; ++i) {
        sunucu.gonder(teklif(QStringLiteral("DENEME")));
        sunucu.gonder(sildi(QStringLiteral("DENEME")));
    }
    for (int i = 0; i < 100; ++i)
        sunucu.gonder(teklif(QStringLiteral("DENEME"), uint8_t(i)));
    sunucu.gonder(teklif(QStringLiteral("SON")));
    ASSERT_TRUE(selBoyunca([&] { return teklifNickleri(*sayfa).contains(QStringLiteral("SON")); }))
        << teklifNickleri(*sayfa).join(' ').toStdString() << " bagli " << sunucu.bagli() << " tekrar "
        << panel->Oturum().TekrarBaglanGorunur() << " yazilacak " << sunucu.yazilacak();
    EXPECT_EQ(teklifNickleri(*sayfa),
              (QStringList{QStringLiteral("OZAN"), QStringLiteral("DENEME"), QStringLiteral("SON")}));
    EXPECT_EQ(sayfa->Satir(1)->findChild<ui::LabelWidget *>()->text(),
              TRecTeklifSatir::Baslik(QStringLiteral("DENEME"), 99, 0, QStringLiteral("Ankara")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(panel->findChildren<TRecTeklifSatir *>().size(), 3);
    EXPECT_TRUE(sunucu.bagli());
    EXPECT_FALSE(panel->Oturum().TekrarBaglanGorunur());
    // He takes his offer back once more: his row goes, the others stay.
    sunucu.gonder(sildi(QStringLiteral("DENEME")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return sayfa->SatirSayisi() == 2; }, 60000));
    EXPECT_EQ(teklifNickleri(*sayfa), (QStringList{QStringLiteral("OZAN"), QStringLiteral("SON")}));
}

// A flood past the messenger's queue drops the line ("Tekrar Bağlan"), and the queue is what
// drops it (never the silence watch, however long the window takes); what the flood made goes
// with it: the offers' rows, the tab and the queued packets. The heap comes back to within a
// bound of where it stood before the flood.
TEST_F(DusmanSunucu, AFloodThatDropsTheLineLeavesNothingBehind)
{
    TLyTeklifler *sayfa = panel->Teklifler();
    ASSERT_TRUE(sayfa);
    // Once through every road the flood takes, so what stays for the life of the program is made.
    for (const QString &n : nickler("ILK", 3))
        sunucu.gonder(teklif(n));
    sunucu.gonder(sildi(QStringLiteral("ILK0000")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return sayfa->SatirSayisi() == 2; }, 60000));
    for (const QString &n : nickler("ILK", 3))
        sunucu.gonder(sildi(n));
    ASSERT_TRUE(QTest::qWaitFor([&] { return sayfa->SatirSayisi() == 0; }, 60000));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const int64_t once = yigindaki();

    const TUyariSayaci kuyrukDolu({QStringLiteral("connection ended: queue full")});
    for (int i = 0; i < 30000; ++i) {
        sunucu.gonder(teklif(QStringLiteral("DENEME")));
        sunucu.gonder(sildi(QStringLiteral("DENEME")));
    }
    ASSERT_TRUE(selBoyunca([&] { return panel->Oturum().TekrarBaglanGorunur(); }));
    EXPECT_EQ(kuyrukDolu.satir(), 1u);
    EXPECT_EQ(sayfa->SatirSayisi(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(panel->findChildren<TRecTeklifSatir *>().size(), 0);
    const int64_t sonra = yigindaki();
    if (once >= 0) {
        std::cout << "heap before the flood " << once << " bytes, after the drop " << sonra << " bytes\n";
        EXPECT_LT(sonra - once, 2 * 1024 * 1024);
    }
}

