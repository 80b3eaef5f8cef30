// The messenger's packet drain under a flood (a friends list of thousands, presence storms):
// each tick of the drain does a bounded slice of work and leaves the rest for the next tick,
// in order, so the window keeps painting and taking input.

#include "messenger/BaglantiYonetici.h"
#include "messenger/SocketIsle.h"
#include "tests/support/BaglantiOlaylariKayitci.h"
#include "tests/support/MessengerKayitci.h"

#include <QTcpServer>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

TStreamPtr paket(int32_t n)
{
    auto s = std::make_shared<TMemoryStream>();
    s->writeI32(n);
    s->seek(0);
    return s;
}

TStreamPtr ham(const QByteArray &b)
{
    auto s = std::make_shared<TMemoryStream>(b);
    s->seek(0);
    return s;
}

// Code 55 with n nicks <harf>00, <harf>01, ...
QByteArray teklifListesi(int n, char harf = 'T')
{
    QByteArray b(1, char(n));
    for (int i = 0; i < n; ++i) {
        const QByteArray nick = QByteArray(1, harf) + QByteArray::number(i).rightJustified(2, '0');
        b += char(nick.size()) + nick;
    }
    return b;
}

// Code 62: an offer from a nick (age, gender, text, picture, paid).
QByteArray tekTeklif(const QByteArray &nick)
{
    return QByteArray(1, char(nick.size())) + nick + QByteArray("\x14\x00\x00\x00\x00", 5);
}

} // namespace

TEST(MessengerPaketDilimi, EachTickRunsOneSliceAndKeepsTheOrder)
{
    const struct {
        const char *ad;
        int64_t dilimMs;
        int64_t adimMs; // how far the clock moves at every look
        std::vector<size_t> tikSonrasi;
    } durumlar[] = {
        {"5 ms slice, 2 ms per packet", 5, 2, {3, 6, 9, 10}},
        {"zero slice: one per tick", 0, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"a quick burst fits one slice", 5, 0, {10}},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        int64_t an = 0;
        TMessengerSureleri s;
        s.gorevMs = 3600 * 1000; // the test runs the ticks itself
        s.gorevDilimiMs = d.dilimMs;
        s.saat = [&an, adim = d.adimMs] {
            const int64_t t = an;
            an += adim;
            return t;
        };
        std::vector<int32_t> gelen;
        BaglantiOlaylariKayitci sahip;
        sahip.paketIsleyici = [&gelen](uint8_t, TMemoryStream &st) { gelen.push_back(st.readI32()); };
        TDMBaglantiYonetici y(sahip, s);
        for (int32_t i = 0; i < 10; ++i)
            y.EnqueueReceivedPacket(0x10, paket(i));
        for (size_t tik = 0; tik < d.tikSonrasi.size(); ++tik) {
            y.BekleyenPaketleriIsle();
            EXPECT_EQ(gelen.size(), d.tikSonrasi[tik]) << tik;
        }
        EXPECT_EQ(y.BekleyenPaketAdet(), 0);
        std::vector<int32_t> sirali(10);
        for (int32_t i = 0; i < 10; ++i)
            sirali[size_t(i)] = i;
        EXPECT_EQ(gelen, sirali);
        y.destroyProc();
    }
}

// The module reports to its owner's interface: a connect that nobody answers is the address
// phase's start and failure, in that order; a drop with no line is the chat phase's loss; after
// destroyProc nothing more arrives.
TEST(MessengerBaglantiSahibi, StatusReportsReachTheOwnerInOrder)
{
    QTcpServer kapali;
    ASSERT_TRUE(kapali.listen(QHostAddress::LocalHost));
    const uint16_t port = kapali.serverPort();
    kapali.close(); // nobody listens there any more: the connect is refused

    BaglantiOlaylariKayitci sahip;
    TDMBaglantiYonetici y(sahip);
    y.AdresAlanServeraBaglan(QStringLiteral("127.0.0.1"), port);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sahip.durumlar.size() >= 2; }, 20000))
        << sahip.durumlar.join(' ').toStdString();
    EXPECT_EQ(sahip.durumlar, QStringList({QStringLiteral("baglaniyor:adres"), QStringLiteral("baglanamadi:adres")}));

    sahip.durumlar.clear();
    y.BaglantiyiUcur(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sahip.durumlar.isEmpty(); }, 20000));
    EXPECT_EQ(sahip.durumlar, QStringList{QStringLiteral("koptu:sohbet")});
    EXPECT_TRUE(sahip.istenenAnahtarlar.isEmpty()); // no chat phase: no first packet asked for
    EXPECT_EQ(sahip.paketSayisi, 0);

    y.destroyProc();
    sahip.durumlar.clear();
    y.BaglantiyiUcur(0);
    y.EnqueueReceivedPacket(0x10, paket(1));
    y.BekleyenPaketleriIsle();
    QCoreApplication::processEvents();
    EXPECT_TRUE(sahip.durumlar.isEmpty());
    EXPECT_EQ(sahip.paketSayisi, 0);
}

// A list of offers waiting for an answer (code 55) goes in 20 rows a turn of the drain (the
// window's events run between turns), and a packet behind it waits until its last row is in. A
// drop in the middle forgets the rest.
TEST(MessengerPaketDilimi, AnOffersListGoesInTwentyRowsATurnAndNothingOvertakesIt)
{
    TMessengerSureleri s;
    s.gorevMs = 3600 * 1000; // the test runs the ticks itself
    s.gorevDilimiMs = 1000;
    MessengerKayitci hedef;
    TSocketIsle isle(hedef, QStringLiteral("10183749205617384920561738"));
    TDMBaglantiYonetici y(isle, s);
    const auto bekleyenler = [&] { return hedef.liste.getBaslik(2)->KisiSayisi(); };
    const auto teklifGeldi = [&] {
        return std::any_of(hedef.olaylar.begin(), hedef.olaylar.end(), [](const TMessengerOlayi &o) { return o.kod == 62; });
    };

    y.EnqueueReceivedPacket(55, ham(teklifListesi(45)));
    y.EnqueueReceivedPacket(62, ham(tekTeklif("KAAN")));
    const int sonra[] = {20, 40, 45};
    for (int tik = 0; tik < 3; ++tik) {
        SCOPED_TRACE(tik);
        y.BekleyenPaketleriIsle();
        EXPECT_EQ(bekleyenler(), sonra[tik]);
        EXPECT_EQ(teklifGeldi(), tik == 2) << "the offer behind the list overtook its rows";
    }
    EXPECT_FALSE(isle.YarimKalanIsVar());
    EXPECT_EQ(y.BekleyenPaketAdet(), 0);
    ASSERT_NE(hedef.liste.BuKullaniciyiBul(QStringLiteral("T44")), nullptr);

    // A second list, dropped after its first turn: the rest never comes.
    y.EnqueueReceivedPacket(55, ham(teklifListesi(30, 'U')));
    y.BekleyenPaketleriIsle();
    EXPECT_EQ(bekleyenler(), 45 + 20);
    EXPECT_TRUE(isle.YarimKalanIsVar());
    isle.EkrBaglantiKoptuProc(false);
    EXPECT_FALSE(isle.YarimKalanIsVar());
    y.BekleyenPaketleriIsle();
    EXPECT_EQ(bekleyenler(), 45 + 20);
    EXPECT_EQ(hedef.kopma, 1);
    y.destroyProc();
}

// Outside the drain (a direct caller): a packet handed over while rows wait finishes them first.
TEST(MessengerPaketDilimi, ADirectPacketFinishesTheWaitingRowsFirst)
{
    MessengerKayitci hedef;
    TSocketIsle isle(hedef, QStringLiteral("10183749205617384920561738"));
    TMemoryStream liste(teklifListesi(50));
    isle.PaketIsle(55, liste);
    EXPECT_EQ(hedef.liste.getBaslik(2)->KisiSayisi(), TSocketIsle::kSatirPayi);
    TMemoryStream k(tekTeklif("KAAN"));
    isle.PaketIsle(62, k);
    EXPECT_EQ(hedef.liste.getBaslik(2)->KisiSayisi(), 50);
    EXPECT_FALSE(isle.YarimKalanIsVar());
    ASSERT_FALSE(hedef.olaylar.empty());
    EXPECT_EQ(hedef.olaylar.back().kod, 62);
}
