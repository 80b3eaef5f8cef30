// The messenger's connection over loopback: the whole set-up with its exact raw bytes against
// hand-written fakes, then login, presence, own state, pings, drops and reconnects, and the
// address server's faults against the local service's messenger (its own framing and AES).
#include "messenger/MessengerAyarlari.h"
#include "messenger/MessengerMetinleri.h"
#include "messenger/MessengerOturumu.h"
#include "tests/messenger/connection/YerelMessengerTesti.h"
#include "tests/support/MessengerKabukDublor.h"
#include "tools/local_service/Accounts.h"
#include "tools/local_service/FrameCodec.h"
#include "tools/local_service/MessengerService.h"
#include "tools/local_service/Scheduler.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {


// Writes the four bytes low byte first, so 258 becomes 02 01 00 00. The cast to unsigned comes
// before the shift, so a negative value shifts in zeros and not its sign.
QByteArray i32(int32_t v)
{
    QByteArray b;
    for (int i = 0; i < 4; ++i)
        b.append(char((uint32_t(v) >> (8 * i)) & 0xFF));
    return b;
}

// Records every status line the session shows, in order, without repeats.
struct DurumKaydi
{
    // Make the record before BaglanmayaBasla(), or the first lines are missed.
    explicit DurumKaydi(TMessengerOturumu &o)
    {
        QObject::connect(&o, &TMessengerOturumu::Degisti, &o, [this, &o] {
            // Degisti brings no text, so the line is read back from the session. It is compared
            // with the last one alone: A, A, B, A is kept as A, B, A.
            if (satirlar.isEmpty() || satirlar.last() != o.DurumYazisi())
                satirlar << o.DurumYazisi();
        });
    }
    QStringList satirlar;
};

// Short limits make a stalled address server show its fault well inside the tests' 8 s waits.
TMessengerSureleri kisaSureler()
{
    TMessengerSureleri s;
    s.baglanmaMs = 3000;
    s.adresOkumaMs = 400;
    s.tasima.koparMs = 20;
    return s;
}

// Joins the local service to sessions that use short times. The settings are a member, so they
// outlive a session made in a test body.
class MessengerServisi : public YerelMessengerTesti
{
protected:
    // The default password ends in a blank, so the logins that must succeed with it also cover
    // that case.
    std::unique_ptr<TMessengerOturumu> oturum(const char *nick = "deneme", const char *parola = "deneme1 ")
    {
        return std::make_unique<TMessengerOturumu>(QString::fromLatin1(nick), QString::fromLatin1(parola), 0, 2,
                                                   ayarlar, kisaSureler());
    }
    SahteMessengerAyarlari ayarlar;
};

} // namespace

TEST(MessengerBaglanti, WholeSetUpWithItsExactRawBytes)
{
    // Both fakes listen on ports the system picks. The session learns the first from the
    // environment and the second from the address reply.
    QTcpServer adres, sohbet;
    ASSERT_TRUE(adres.listen(QHostAddress::LocalHost));
    ASSERT_TRUE(sohbet.listen(QHostAddress::LocalHost));
    qputenv("DEDO_MESSENGER_ADDRESS_HOST", "127.0.0.1");
    qputenv("DEDO_MESSENGER_ADDRESS_PORT", QByteArray::number(adres.serverPort()));
    SahteMessengerAyarlari ayarlar;
    // The nick's leading blank and small letters are deliberate: the login packet below must carry
    // DENEME.
    TMessengerOturumu o(QStringLiteral(" deneme"), QStringLiteral("deneme1"), 1, 2, ayarlar, kisaSureler());
    DurumKaydi kayit(o);
    o.BaglanmayaBasla();

    ASSERT_TRUE(QTest::qWaitFor([&] { return adres.hasPendingConnections(); }, 5000));
    QTcpSocket *a = adres.nextPendingConnection();
    QByteArray istek;
    ASSERT_TRUE(QTest::qWaitFor([&] { istek += a->readAll(); return !istek.isEmpty(); }, 5000));
    EXPECT_EQ(istek, QByteArray("\xFE", 1));
    // The reply is 07, a length of 9, the host's nine characters and the port in four bytes. The
    // literal is split after \x09 because the escape would otherwise swallow the digits 127.
    a->write(QByteArray("\x07\x09" "127.0.0.1", 11) + i32(sohbet.serverPort()));
    a->flush();

    ASSERT_TRUE(QTest::qWaitFor([&] { return sohbet.hasPendingConnections(); }, 5000));
    QTcpSocket *c = sohbet.nextPendingConnection();
    QByteArray gelen;
    ASSERT_TRUE(QTest::qWaitFor([&] { gelen += c->readAll(); return gelen.size() >= 35; }, 5000));
    // The wait ends at 35 bytes or more, so this exact check catches anything sent along with the
    // key before the challenge: 3 header bytes and 32 of key.
    ASSERT_EQ(gelen.size(), 35);
    EXPECT_EQ(uint8_t(gelen[0]), 58);
    EXPECT_EQ(uint8_t(gelen[1]), 32);
    EXPECT_EQ(uint8_t(gelen[2]), 0);
    const QByteArray anahtar = localsvc::messengerUnscrambleKey(gelen.mid(3, 32));
    // The key travels scrambled; undone, it must be the very one the session encrypts with.
    EXPECT_EQ(QString::fromLatin1(anahtar), o.Yonetici().getAes());
    for (char ch : anahtar)
        EXPECT_TRUE(QChar(ch).isLetterOrNumber());
    const localsvc::AesKey key = localsvc::keyFromText(anahtar);

    c->write(localsvc::messengerFrame(key, QByteArray("\x3B", 1) + i32(1)));
    c->flush();
    std::vector<QByteArray> yuk;
    QByteArray tampon;
    // TCP keeps no packet borders, so bytes gather in tampon and whole frames are cut off its
    // front. The first two bytes give the body's length, low byte first: 2C 01 is 44 + 256 = 300.
    // An unfinished frame stays for the next round.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        tampon += c->readAll();
        while (tampon.size() >= 2) {
            const int n = uint8_t(tampon[0]) | (uint8_t(tampon[1]) << 8);
            if (tampon.size() < 2 + n)
                break;
            // A body that cannot be decoded becomes "?", so it fails the comparisons below and
            // still counts as a frame.
            yuk.push_back(localsvc::decodeBody(key, tampon.mid(2, n)).value_or(QByteArray("?")));
            tampon.remove(0, 2 + n);
        }
        return yuk.size() >= 2;
    }, 5000));
    EXPECT_EQ(yuk[0].toHex(), QByteArray("3bb3df6dc4"));
    // The length 23 is given because the packet holds a zero byte, where a plain C string would
    // end. Nick, password and "1.0" each follow their own length byte.
    EXPECT_EQ(yuk[1], QByteArray("\x34\x06" "DENEME" "\x07" "DENEME1" "\x01\x00\x02\x03" "1.0", 23));
    const QStringList beklenen{".......", Msn(10) + "...", Msn(13) + "...", Msn(14) + "...", Msn(15) + "...",
                               Msn(105) + "......"};
    EXPECT_EQ(kayit.satirlar.join(QLatin1Char('|')).toStdString(), beklenen.join(QLatin1Char('|')).toStdString());
    EXPECT_FALSE(o.TekrarBaglanGorunur());
    qunsetenv("DEDO_MESSENGER_ADDRESS_HOST");
    qunsetenv("DEDO_MESSENGER_ADDRESS_PORT");
}

TEST_F(MessengerServisi, LoginFillsTheListAndPresenceMovesContacts)
{
    baslat();
    auto o = oturum();
    o->BaglanmayaBasla();
    // Being logged in does not mean the list is there, so both are waited for. Presence is waited
    // for separately below.
    ASSERT_TRUE(QTest::qWaitFor([&] { return o->GirisYapildi() && o->Liste().getBaslik(1)->KisiSayisi() == 16; }, 8000));
    EXPECT_EQ(o->Ekran(), TMessengerOturumu::TEkranTuru::Ana);
    ASSERT_TRUE(QTest::qWaitFor([&] { return o->Liste().getBaslik(1)->OnlineSayisi() == 7; }, 5000));
    EXPECT_EQ(o->Liste().getBaslik(1)->Baslik(), QStringLiteral("Arkadaşlarım (16) (7)"));
    EXPECT_EQ(o->Liste().getBaslik(2)->Baslik(), QStringLiteral("Cevap Beklediklerim (2) (0)"));
    EXPECT_EQ(o->KendiBilgim().sehir.isEmpty(), false);

    servis->setPresence(QStringLiteral("BURAK"), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        auto *s = o->Liste().BuKullaniciyiBul(QStringLiteral("BURAK"));
        return s && s->getOnlineDurum() == 1;
    }, 5000));
    const TMsnListeBaslik *g = o->Liste().getBaslik(1);
    // Rows move when a state changes, so positions are looked up after the change has arrived.
    // State 2 marks an offline row.
    int burak = -1, ilkOffline = -1;
    for (int i = 0; i < g->getSatirListCount(); ++i) {
        if (g->Satir(i)->getNick() == QLatin1String("BURAK"))
            burak = i;
        if (ilkOffline < 0 && g->Satir(i)->getOnlineDurum() == 2)
            ilkOffline = i;
    }
    EXPECT_LT(burak, ilkOffline); // moved up among the available ones

    o->DurumSec(4);
    ASSERT_TRUE(QTest::qWaitFor([&] { return servis->ownState(QStringLiteral("DENEME")) == 4; }, 5000));
    o->DurumSec(4); // the same state again: nothing is sent
    EXPECT_EQ(o->getOnlineDurum(), 4);

    servis->sendRaw(QStringLiteral("DENEME"), QByteArray("\x01", 1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return servis->pingAnswers() >= 1; }, 5000));
}

TEST_F(MessengerServisi, WrongPasswordShowsText18)
{
    baslat();
    auto o = oturum("deneme", "yanlis");
    o->BaglanmayaBasla();
    ASSERT_TRUE(QTest::qWaitFor([&] { return o->DurumYazisi() == Msn(18) + "..."; }, 8000));
    EXPECT_FALSE(o->TekrarBaglanGorunur());
    EXPECT_FALSE(o->GirisYapildi());
}

TEST_F(MessengerServisi, WrongChallengeAnswerIsRefused)
{
    baslat();
    QTcpSocket s;
    s.connectToHost(QHostAddress::LocalHost, servis->chatPort());
    ASSERT_TRUE(s.waitForConnected(3000));
    const QByteArray key = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";
    QByteArray ilk("\x3A\x20\x00", 3);
    // The key is XORed with the token, which starts over after its 26 characters: key[26] meets
    // token[0]. The first byte is 'A' ^ '1' = 0x70.
    const QByteArray token("10183749205617384920561738");
    for (int i = 0; i < 32; ++i)
        ilk.append(char(key[i] ^ token[i % token.size()]));
    s.write(ilk);
    QByteArray gelen;
    ASSERT_TRUE(QTest::qWaitFor([&] { gelen += s.readAll(); return gelen.size() >= 2 + 20; }, 5000));
    const auto cozulen = localsvc::decodeBody(localsvc::keyFromText(key), gelen.mid(2));
    ASSERT_TRUE(cozulen.has_value());
    ASSERT_EQ(uint8_t(cozulen->at(0)), 59);
    // The top byte is widened to unsigned before its shift by 24, since 0x80 or more would not fit
    // a signed int there.
    const int32_t c = int32_t(uint8_t(cozulen->at(1)) | uint8_t(cozulen->at(2)) << 8 | uint8_t(cozulen->at(3)) << 16 |
                              uint32_t(uint8_t(cozulen->at(4))) << 24);
    // The right answer plus one: framing and key are correct, so the answer alone can cause the
    // refusal.
    s.write(localsvc::messengerFrame(localsvc::keyFromText(key),
                                     QByteArray("\x3B", 1) + i32(MessengerAyarlari::ChallengeCevabi(c) + 1)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return s.state() == QAbstractSocket::UnconnectedState; }, 5000));
    EXPECT_EQ(servis->refusedChallenges(), 1);
}

TEST_F(MessengerServisi, DropShowsText12AndTheReconnectLogsInAgain)
{
    baslat();
    auto o = oturum();
    o->BaglanmayaBasla();
    ASSERT_TRUE(QTest::qWaitFor([&] { return o->GirisYapildi(); }, 8000));
    servis->dropAll();
    ASSERT_TRUE(QTest::qWaitFor([&] { return o->Ekran() == TMessengerOturumu::TEkranTuru::Durum; }, 20000));
    EXPECT_EQ(o->DurumYazisi(), Msn(12) + "...");
    EXPECT_TRUE(o->TekrarBaglanGorunur());
    // The drop must empty the list and the packet queue, so nothing old mixes with the next login.
    EXPECT_EQ(o->Liste().getBaslik(1)->Baslik(), QStringLiteral("Arkadaşlarım (0) (0)"));
    EXPECT_EQ(o->Yonetici().BekleyenPaketAdet(), 0);
    o->TekrarBaglan();
    EXPECT_FALSE(o->TekrarBaglanGorunur());
    // The same session fills its list again; 16, not 32, shows the old rows did not stay.
    ASSERT_TRUE(QTest::qWaitFor([&] { return o->GirisYapildi() && o->Liste().getBaslik(1)->KisiSayisi() == 16; }, 8000));
}

TEST_F(MessengerServisi, LoginElsewhereShowsText43AtTheDrop)
{
    baslat();
    auto o = oturum();
    o->BaglanmayaBasla();
    ASSERT_TRUE(QTest::qWaitFor([&] { return o->GirisYapildi(); }, 8000));
    servis->kickOtherDevice(QStringLiteral("DENEME"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return o->Ekran() == TMessengerOturumu::TEkranTuru::Durum; }, 8000));
    // The reason given before the line closed must outlast the drop, which would otherwise show
    // text 12.
    EXPECT_EQ(o->DurumYazisi(), Msn(43) + "...");
    EXPECT_TRUE(o->TekrarBaglanGorunur());
}

TEST_F(MessengerServisi, AddressServerFaults)
{
    using F = localsvc::MessengerAddressFault;
    const struct { F hata; int metin; bool tekrar; } satirlar[] = {
        {F::Refuse, 11, true},
        {F::Silent, 12, true},
        {F::BadPort, 12, true},
        {F::EmptyHost, 13, false},
    };
    for (const auto &s : satirlar) {
        baslat(s.hata);
        auto o = oturum();
        o->BaglanmayaBasla();
        ASSERT_TRUE(QTest::qWaitFor([&] { return o->DurumYazisi() == Msn(s.metin) + "..."; }, 8000)) << s.metin;
        // Text 13 also passes by in a good set-up, so seeing it proves no end. Once the connect
        // thread is gone, the checks below show that the text stayed.
        if (s.hata == F::EmptyHost) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return o->Yonetici().BaglanThreadAdet() == 0; }, 5000));
        }
        EXPECT_EQ(o->TekrarBaglanGorunur(), s.tekrar);
        EXPECT_EQ(o->DurumYazisi(), Msn(s.metin) + "...");
        servis.reset();
    }
}

TEST_F(MessengerServisi, ClosingWhileTheAddressServerStallsReturnsAtOnce)
{
    baslat(localsvc::MessengerAddressFault::Silent);
    // The default times are used here, because the short 400 ms read limit could end the stall by
    // itself.
    auto o = std::make_unique<TMessengerOturumu>(QStringLiteral("deneme"), QStringLiteral("x"), 0, 2,
                                                 ayarlar, TMessengerSureleri{});
    o->BaglanmayaBasla();
    // The request has reached the server, so the close happens while the reply is still awaited.
    ASSERT_TRUE(QTest::qWaitFor([&] { return servis->addressRequests() == 1; }, 5000));
    QStringList sonra;
    QObject::connect(o.get(), &TMessengerOturumu::Degisti, [&] { sonra << o->DurumYazisi(); });
    QElapsedTimer t;
    t.start();
    o.reset(); // the connect thread is released from its 8 s read
    // Half of the 8 s read: a close that sat the read out would fail.
    EXPECT_LT(t.elapsed(), 4000);
    // Runs whatever the thread may have queued, so a late report would show up in sonra.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(sonra.isEmpty());
}
