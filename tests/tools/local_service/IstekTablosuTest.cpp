// Every request the client can send, sent to the local service: the game server's through the
// real session module, the messenger's as the client's own builders write them. Each row names
// the function of the client that builds the request and either expects its answer (the code
// and who receives it), or says the server answers nothing, or is listed in the README among the
// requests the service cannot answer, with the reason. The list of requests is the client's
// builders as the compiler sees them (tools/request_builders/builders.txt, which the CTest entry
// request_builders keeps true with libclang: every function of protocol/, messenger/ and the
// table's moves that builds an outgoing packet, and the messenger's camera packets), beside the
// messenger's table of codes it sends, so a request the client gains that the table lacks fails
// here. Rows run in order on one service: earlier rows set up later ones.

#include "tests/tools/local_service/HamMessengerIstemcisi.h"
#include "tests/tools/local_service/MessengerKaydi.h"
#include "tests/tools/local_service/ServisOturumuOrtami.h"

#include "camera/KameraPaketleri.h"
#include "messenger/MessengerPaketleri.h"
#include "protocol/TableOptions.h"
#include "protocol/WireEncoding.h"
#include "protocol/session/PaketDagitici.h"
#include "okey_core/model/MovePackets.h"
#include "okey_core/model/TurnOrder.h"
#include "tools/local_service/GameConnection.h"
#include "tools/local_service/MasaOyunu.h"
#include "tools/local_service/OkeyHakem.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <map>
#include <set>

namespace {

enum class Tur {
    Cevap,     // sent; its answer expected
    Sessiz,    // sent; the server answers nothing (the connection goes on)
    Servissiz, // the README says why the service cannot answer it
    Arac,      // no request: a helper of the builders, the transport or an incoming read
};

// The client's request builders (qualified names) whose first declaration lies in a file under
// one of the folders given, as tools/request_builders lists them.
QStringList istemcininKuruculari(std::initializer_list<const char *> klasorler)
{
    QFile f(QStringLiteral(DEDO_SOURCE_DIR "/tools/request_builders/builders.txt"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << "the list of request builders is missing";
    QStringList adlar;
    for (const QString &satir : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        if (satir.isEmpty() || satir.startsWith(QLatin1Char('#')))
            continue;
        const QString dosya = satir.section(QLatin1Char(' '), 0, 0);
        for (const char *k : klasorler)
            if (dosya.startsWith(QLatin1String(k)))
                adlar << satir.section(QLatin1Char(' '), 1).trimmed();
    }
    EXPECT_FALSE(adlar.isEmpty());
    return adlar;
}

// A table's rows name the client's builders, both ways: every builder has its row, and every row
// names a builder (ne says what a row builds: "request", "move").
void tabloKurucularaDenk(const QStringList &tablodakiler, const QStringList &kurucular, const char *ne)
{
    for (const QString &k : kurucular)
        EXPECT_TRUE(tablodakiler.contains(k)) << "the client builds " << k.toStdString() << ", the table lacks it";
    for (const QString &k : tablodakiler)
        EXPECT_TRUE(kurucular.contains(k)) << k.toStdString() << " is in the table but the client builds no such " << ne;
}

// The codes the messenger's packet table says the client sends.
std::set<int> messengerinKodlari()
{
    QFile f(QStringLiteral(DEDO_SOURCE_DIR "/messenger/MessengerPaketleri.h"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    const QString metin = QString::fromUtf8(f.readAll());
    const qsizetype bas = metin.indexOf(QLatin1String("// Codes the client sends."));
    const qsizetype son = metin.indexOf(QLatin1String("};"), bas);
    EXPECT_GE(bas, 0);
    std::set<int> kodlar;
    const QRegularExpression kod(QStringLiteral("k\\w+\\s*=\\s*(\\d+)"));
    for (auto it = kod.globalMatch(metin.mid(bas, son - bas)); it.hasNext();)
        kodlar.insert(it.next().captured(1).toInt());
    return kodlar;
}

// The README's list of requests the local service does not answer.
QString readmeListesi()
{
    QFile f(QStringLiteral(DEDO_SOURCE_DIR "/README.md"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    const QString metin = QString::fromUtf8(f.readAll());
    const qsizetype bas = metin.indexOf(QLatin1String("Requests the local service does not answer"));
    EXPECT_GE(bas, 0) << "the README's list is missing";
    const qsizetype son = metin.indexOf(QLatin1String("\n\n"), bas);
    return metin.mid(bas, son < 0 ? -1 : son - bas);
}

// Every packet a session's dispatcher and its game side took, whole (code first).
struct Kayit
{
    std::vector<QByteArray> gelen;
};

class IstekTablosu : public ServisOturumu
{
protected:
    void TearDown() override
    {
        c.reset();
        ServisOturumu::TearDown();
    }

    // A session whose every received packet is kept in k.
    std::unique_ptr<TDMBaglantiIsleri> dinlenenOturum(ServisAlicisi &a, Kayit &k, TPaketIsleProc &oyun)
    {
        oyun = [&k](bool, uint8_t baslik, TStreamPtr s) {
            k.gelen.push_back(QByteArray(1, char(baslik))
                              + QByteArray(reinterpret_cast<const char *>(s->data() + s->position()),
                                           qsizetype(s->size() - s->position())));
        };
        auto d = oturumKur(a, 3000, &oyun);
        const auto &tablo = DagiticiTablosu();
        for (size_t i = 0; i < tablo.size(); ++i) {
            if (!tablo[i].ad)
                continue;
            const uint8_t kod = GirdiKodu(tablo[i], xx101);
            TPaketIsleyiciFunc eski = d->Dagitici().Isleyici(int(i));
            d->Dagitici().IsleyiciAta(tablo[i].ad, [kod, eski, &k](TDMBaglantiIsleri &dd, const TStreamPtr &s, bool r) {
                k.gelen.push_back(QByteArray(1, char(kod))
                                  + QByteArray(reinterpret_cast<const char *>(s->data() + s->position()),
                                               qsizetype(s->size() - s->position())));
                if (eski)
                    eski(dd, s, r);
            });
        }
        return d;
    }

    void kur()
    {
        ServiceOptions o;
        ASSERT_NO_FATAL_FAILURE(servisiBaslat(o));
        dmb = dinlenenOturum(alici, kA, oyunA);
        ASSERT_NO_FATAL_FAILURE(uyeGir(*dmb, alici, QStringLiteral("DENEME"), QStringLiteral("DENEME1")));
        OdayaGirisGonder(*dmb, alici.odalar().at(0), 0);
        ASSERT_TRUE(bekle([&] { return alici.var(18); }));
        ikinci = dinlenenOturum(ikinciAlici, kB, oyunB);
        ASSERT_NO_FATAL_FAILURE(uyeGir(*ikinci, ikinciAlici, QStringLiteral("AYSE"), QStringLiteral("AYSE2024")));
        OdayaGirisGonder(*ikinci, ikinciAlici.odalar().at(0), 0);
        ASSERT_TRUE(bekle([&] { return ikinciAlici.var(18); }));
    }

    // A new connection that has answered its challenge and not logged in (the previous one goes).
    void yeniBaglanti()
    {
        c.reset();
        cAlici = std::make_unique<ServisAlicisi>();
        kC = {};
        c = dinlenenOturum(*cAlici, kC, oyunC);
        ASSERT_NO_FATAL_FAILURE(adresListesiniAl(*c, *cAlici));
        ASSERT_NO_FATAL_FAILURE(sunucuyaBaglan(*c, *cAlici, 1));
    }

    struct Beklenen
    {
        Kayit *kim;
        QByteArray bas; // the answer's first bytes
    };
    // Sends a request and waits until each expected answer arrived (after the send).
    void cevap(TDMBaglantiIsleri &d, TStreamPtr p, std::vector<Beklenen> beklenen)
    {
        ASSERT_TRUE(p);
        std::vector<size_t> once;
        for (const Beklenen &b : beklenen)
            once.push_back(b.kim->gelen.size());
        d.Gonder(std::move(p));
        for (size_t i = 0; i < beklenen.size(); ++i) {
            const Beklenen &b = beklenen[i];
            const size_t bas = once[i];
            EXPECT_TRUE(bekle([&] {
                for (size_t j = bas; j < b.kim->gelen.size(); ++j)
                    if (b.kim->gelen[j].startsWith(b.bas))
                        return true;
                return false;
            })) << "no answer starting " << b.bas.toHex().toStdString() << " at "
                << (b.kim == &kA ? "DENEME" : b.kim == &kB ? "AYSE" : "the new connection");
        }
    }
    // The answer of a row (the last packet starting so), for rows that read it.
    QByteArray son(const Kayit &k, const QByteArray &bas) const
    {
        for (auto it = k.gelen.rbegin(); it != k.gelen.rend(); ++it)
            if (it->startsWith(bas))
                return *it;
        return {};
    }
    // Sends a request the server does not answer; the connection still answers the next one.
    void sessiz(TDMBaglantiIsleri &d, TStreamPtr p, Kayit &k)
    {
        ASSERT_TRUE(p);
        d.Gonder(std::move(p));
        cevap(d, DigerOdalariVerPaketi(), {{&k, QByteArray(1, char(0x48))}});
    }

    Kayit kA, kB, kC;
    TPaketIsleProc oyunA, oyunB, oyunC;
    std::unique_ptr<ServisAlicisi> cAlici;
    std::unique_ptr<TDMBaglantiIsleri> c;
    uint8_t masa = 0;
};

// A finisher's rack as the finish packets carry it: two rows of 14 cells (15 for an empty one,
// else number and colour), here a run of seven of colour 1 and one of colour 3, each row ending
// in seven empty cells.
std::vector<uint8_t> bitisRafi()
{
    std::vector<uint8_t> b;
    for (uint8_t renk : {uint8_t(1), uint8_t(3)}) {
        for (uint8_t r = 1; r <= 7; ++r) {
            b.push_back(r);
            b.push_back(renk);
        }
        b.insert(b.end(), 7, 15);
    }
    return b;
}

QByteArray bytes(std::initializer_list<int> l)
{
    QByteArray b;
    for (int x : l)
        b.append(char(x));
    return b;
}

struct Satir
{
    QString ad; // the client's function that builds the request
    Tur tur;
    QString neden; // for Arac: what it is
    std::function<void()> calis;
};

} // namespace

TEST_F(IstekTablosu, EveryRequestTheClientSendsToTheGameServerIsAnswered)
{
    ASSERT_NO_FATAL_FAILURE(kur());
    TDMBaglantiIsleri &A = *dmb;
    TDMBaglantiIsleri &B = *ikinci;
    const TAlphaColor renk = 0xFF102030;
    QByteArray jpeg = MessengerService::samplePicture(0x406080);
    TMemoryStream resim;
    resim.write(jpeg.constData(), size_t(jpeg.size()));
    const QByteArray ext0 = bytes({0, 0});
    const auto ext = [&](int sub) { return ext0 + char(sub); };
    const auto tek = [](int k) { return QByteArray(1, char(k)); };

    const std::vector<Satir> satirlar = {
        // ---- The connection and the logins (a new connection each) ----
        {"TDMBaglantiIsleri::handshakeYaz", Tur::Cevap, {}, [&] {
             // The connection's kind byte: the challenge (0x54) answers it.
             yeniBaglanti();
             EXPECT_TRUE(std::any_of(kC.gelen.begin(), kC.gelen.end(), [](const QByteArray &p) { return uint8_t(p[0]) == 0x54; }));
         }},
        {"TDMBaglantiIsleri::AnswerLoginChallenge", Tur::Cevap, {}, [&] {
             // Its answer taken, the service accepts the login that follows.
             cevap(*c, BuildGuestLoginPacket(xx101, {}, QStringLiteral("127.0.0.1"), QStringLiteral("PC"), false, false),
                   {{&kC, tek(0xEE)}});
         }},
        {"BuildCodeStringPacket", Tur::Cevap, {}, [&] {
             // It writes the challenge's answer: the login above was accepted after it.
             EXPECT_FALSE(son(kC, tek(0xEE)).isEmpty());
         }},
        {"BuildGuestLoginPacket", Tur::Cevap, {}, [&] {
             yeniBaglanti();
             cevap(*c, BuildGuestLoginPacket(xx101, {}, QStringLiteral("127.0.0.1"), QStringLiteral("PC"), true, false),
                   {{&kC, tek(0xEE)}});
         }},
        {"BuildGuestChatLoginPacket", Tur::Cevap, {}, [&] {
             yeniBaglanti();
             cevap(*c, BuildGuestChatLoginPacket(xx101, {}, QStringLiteral("127.0.0.1"), QStringLiteral("PC"), 1, 30,
                                                 QStringLiteral("Ankara"), false, false),
                   {{&kC, tek(0xEE)}});
         }},
        {"BuildRegisteredLoginPacket", Tur::Cevap, {}, [&] {
             yeniBaglanti();
             cevap(*c, BuildRegisteredLoginPacket(xx101, false, QStringLiteral("MEHMET"), QStringLiteral("127.0.0.1"),
                                                  QStringLiteral("PC"), QStringLiteral("MEHMET101"), false, false),
                   {{&kC, tek(0xA9)}});
             // The form that opens a registration update: the member's record.
             yeniBaglanti();
             cevap(*c, BuildRegisteredLoginPacket(xx101, true, QStringLiteral("ELIF"), QStringLiteral("127.0.0.1"),
                                                  QStringLiteral("PC"), QStringLiteral("ELIF2026"), false, false),
                   {{&kC, tek(0xFA)}});
         }},
        {"BuildPasswordReminderPacket", Tur::Cevap, {}, [&] {
             yeniBaglanti();
             cevap(*c, BuildPasswordReminderPacket(QStringLiteral("MEHMET")), {{&kC, tek(0xC0)}});
         }},
        {"BuildNickReminderPacket", Tur::Cevap, {}, [&] {
             cevap(*c, BuildNickReminderPacket(QStringLiteral("yok@ornek.com")), {{&kC, tek(0x50)}});
         }},
        {"BuildEmailQuestionPacket", Tur::Cevap, {}, [&] {
             cevap(*c, BuildEmailQuestionPacket(QStringLiteral("yok@ornek.com")), {{&kC, ext(0x0d)}});
         }},
        {"KayitFormunuKontrolEt", Tur::Cevap, {}, [&] {
             const TKayitFormSonucu f = KayitFormunuKontrolEt(
                 xx101, ktYeniKayitNormal, QStringLiteral("Ali"), QStringLiteral("Veli"), QStringLiteral("YENIUYE"), 1,
                 QStringLiteral("30"), QStringLiteral("Ankara"), QStringLiteral("yeni@ornek.com"),
                 QStringLiteral("yeni@ornek.com"), QStringLiteral("SIFRE1"), true);
             ASSERT_TRUE(f.hata.isEmpty()) << f.hata.toStdString();
             cevap(*c, f.paket, {{&kC, tek(0xFB)}});
         }},
        {"BuildEmailChangePacket", Tur::Servissiz, {}, {}},
        {"TDMTcpClient::BenBurdayimTimerTimer", Tur::Sessiz, {}, [&] { sessiz(A, [] {
             auto s = std::make_shared<TMemoryStream>();
             s->writeU8(0xBC);
             return s;
         }(), kA); }},

        // ---- In the room ----
        {"BuildPublicMessagePacket", Tur::Cevap, {}, [&] {
             cevap(A, BuildPublicMessagePacket(QStringLiteral("merhaba"), renk), {{&kB, tek(0xA7)}});
         }},
        {"BuildPublicWindowPacket", Tur::Sessiz, {}, [&] {
             sessiz(A, BuildPublicWindowPacket(false), kA);
             sessiz(A, BuildPublicWindowPacket(true), kA);
         }},
        {"BuildPrivateMessagePacket", Tur::Cevap, {}, [&] {
             cevap(A, BuildPrivateMessagePacket(xx101, QStringLiteral("AYSE"), QStringLiteral("selam"), renk),
                   {{&kB, tek(0xF8)}});
         }},
        {"BuildTypingStatePacket", Tur::Cevap, {}, [&] {
             cevap(A, BuildTypingStatePacket(1, QStringLiteral("AYSE")), {{&kB, tek(0xA5)}});
         }},
        {"BuildBlockPacket", Tur::Cevap, {}, [&] {
             cevap(A, BuildBlockPacket(QStringLiteral("AYSE"), 1), {{&kB, bytes({0x2A, 1})}});
             cevap(A, BuildBlockPacket(QStringLiteral("AYSE"), 0), {{&kB, bytes({0x2A, 0})}});
         }},
        {"BuildNoPrivateMessagesPacket", Tur::Cevap, {}, [&] {
             cevap(A, BuildNoPrivateMessagesPacket(1), {{&kB, tek(0xA3)}});
             cevap(A, BuildNoPrivateMessagesPacket(0), {{&kB, tek(0xA3)}});
         }},
        {"BuildFriendPrivatePacket", Tur::Cevap, {}, [&] {
             cevap(A, BuildFriendPrivatePacket(xx101, QStringLiteral("AYSE")), {{&kA, tek(FriendPrivateCode(xx101))}});
         }},
        {"BuildKickPacket", Tur::Servissiz, {}, {}},
        {"BuildBanListPacket", Tur::Servissiz, {}, {}},
        {"BuildComplaintPacket", Tur::Servissiz, {}, {}},
        {"GoruntuSikayetiPaketi", Tur::Servissiz, {}, {}},
        {"SesBufferPaketi", Tur::Servissiz, {}, {}},
        {"BuildRoomEntryPacket", Tur::Cevap, {}, [&] {
             cevap(A, BuildRoomEntryPacket(1), {{&kA, tek(0x5A)}});
         }},
        {"BuildMoveToRoomPacket", Tur::Cevap, {}, [&] {
             cevap(A, BuildMoveToRoomPacket(0), {{&kA, tek(0x5A)}, {&kB, tek(0x61)}});
         }},

        // ---- The lobby ----
        {"ResimKaydetPaketi", Tur::Cevap, {}, [&] {
             // Stored: the own picture asked for next comes with its bytes.
             A.Gonder(ResimKaydetPaketi(resim));
         }},
        {"KayitliResmimiVerPaketi", Tur::Cevap, {}, [&] {
             cevap(A, KayitliResmimiVerPaketi(), {{&kA, tek(0x2C)}});
             EXPECT_EQ(son(kA, tek(0x2C)).size(), 1 + 4 + jpeg.size());
         }},
        {"ProfilIncelePaketi", Tur::Cevap, {}, [&] {
             cevap(A, ProfilIncelePaketi(QStringLiteral("AYSE")), {{&kA, tek(0x2E)}});
         }},
        {"DigerOdalariVerPaketi", Tur::Cevap, {}, [&] { cevap(A, DigerOdalariVerPaketi(), {{&kA, tek(0x48)}}); }},
        {"NezamanGirmisPaketi", Tur::Cevap, {}, [&] {
             cevap(A, NezamanGirmisPaketi(QStringLiteral("AYSE")), {{&kA, tek(0x3F)}});
             cevap(A, NezamanGirmisPaketi(QStringLiteral("YOKBOYLE")), {{&kA, tek(0x3E)}});
         }},
        {"ArkadasListemeEklePaketi", Tur::Cevap, {}, [&] {
             cevap(A, ArkadasListemeEklePaketi(QStringLiteral("AYSE")), {{&kA, tek(0x31)}, {&kB, ext(4) + char(1)}});
         }},
        {"ArkadasListemiGonderDePaketi", Tur::Cevap, {}, [&] {
             cevap(A, ArkadasListemiGonderDePaketi(), {{&kA, bytes({0x33, 1})}});
         }},
        {"ArkadasListemdenCikartPaketi", Tur::Cevap, {}, [&] {
             cevap(A, ArkadasListemdenCikartPaketi(QStringLiteral("AYSE")), {{&kB, ext(4) + char(0)}});
         }},
        {"OfflineMesajPaketi", Tur::Cevap, {}, [&] {
             // Kept for AYSE (no answer then); refused for a nick nobody has.
             A.Gonder(OfflineMesajPaketi(QStringLiteral("AYSE"), QStringLiteral("sonra konusalim")));
             cevap(A, OfflineMesajPaketi(QStringLiteral("YOKBOYLE"), QStringLiteral("kimse yok")), {{&kA, tek(0x36)}});
         }},
        {"OfflineMesajBasliklariniVerPaketi", Tur::Cevap, {}, [&] {
             cevap(B, OfflineMesajBasliklariniVerPaketi(), {{&kB, bytes({0x38, 1})}});
         }},
        {"OfflineMesajOkuPaketi", Tur::Cevap, {}, [&] {
             const QByteArray basliklar = son(kB, tek(0x38));
             ASSERT_GE(basliklar.size(), 2 + 1 + 8);
             TMemoryStream s(basliklar);
             s.seek(2);
             const QString kimden = ReadByteLengthString(s);
             const double zaman = ReadDaysSince1899(s);
             cevap(B, OfflineMesajOkuPaketi(kimden, zaman), {{&kB, tek(0x39)}});
         }},
        {"EnYuksekPuanlilariIstePaketi", Tur::Cevap, {}, [&] { cevap(A, EnYuksekPuanlilariIstePaketi(), {{&kA, tek(0x49)}}); }},
        {"EnCokKazananlariIstePaketi", Tur::Cevap, {}, [&] { cevap(A, EnCokKazananlariIstePaketi(), {{&kA, tek(0x5C)}}); }},
        {"IkonDegistirdimPaketi", Tur::Cevap, {}, [&] { cevap(A, IkonDegistirdimPaketi(5), {{&kB, bytes({0x23, 5})}}); }},

        // ---- The common extended family ----
        {"SuperlikBitisTarihiIstePaketi", Tur::Cevap, {}, [&] {
             // A member who is not paid is told nothing; the paid member gets his end date.
             yeniBaglanti();
             cevap(*c, BuildRegisteredLoginPacket(xx101, false, QStringLiteral("BORA"), QStringLiteral("127.0.0.1"),
                                                  QStringLiteral("PC"), QStringLiteral("BORA2026"), false, false),
                   {{&kC, tek(0xA9)}});
             cevap(*c, SuperlikBitisTarihiIstePaketi(QStringLiteral("Mac"), QStringLiteral("101")), {{&kC, ext(0)}});
         }},
        {"HemenOynaPaketi", Tur::Cevap, {}, [&] { cevap(A, HemenOynaPaketi(), {{&kA, ext(2)}}); }},
        {"YazmaIstegiPaketi", Tur::Cevap, {}, [&] { cevap(A, YazmaIstegiPaketi(QStringLiteral("AYSE")), {{&kB, ext(5)}}); }},
        {"EkstraPuanDonusturPaketi", Tur::Cevap, {}, [&] { cevap(A, EkstraPuanDonusturPaketi(1, 4), {{&kA, ext(8)}}); }},
        {"BegenBegenmePaketi", Tur::Cevap, {}, [&] {
             // A rating is a paid member's (the client lets only him rate): BORA's reaches AYSE.
             yeniBaglanti();
             cevap(*c, BuildRegisteredLoginPacket(xx101, false, QStringLiteral("BORA"), QStringLiteral("127.0.0.1"),
                                                  QStringLiteral("PC"), QStringLiteral("BORA2026"), false, false),
                   {{&kC, tek(0xA9)}});
             cevap(*c, BegenBegenmePaketi(QStringLiteral("AYSE"), 1), {{&kB, ext(12)}});
         }},
        {"EnPopulerleriIstePaketi", Tur::Cevap, {}, [&] { cevap(A, EnPopulerleriIstePaketi(), {{&kA, ext(11)}}); }},
        {"TekilNoBildirPaketi", Tur::Sessiz, {}, [&] { sessiz(A, TekilNoBildirPaketi(QStringLiteral("a"), QStringLiteral("b")), kA); }},
        {"ekPaket", Tur::Arac, QStringLiteral("writes the head of the extended requests above"), {}},
        {"genel", Tur::Arac, QStringLiteral("writes the head of the common extended requests above"), {}},
        {"chat", Tur::Arac, QStringLiteral("writes the head of the chat-room requests below"), {}},
        {"SessionWire::kodluPaket", Tur::Arac, QStringLiteral("writes the code byte of the requests above"), {}},
        {"SessionWire::nickliPaket", Tur::Arac, QStringLiteral("writes the code and a nick of the requests above"), {}},

        // ---- The chat-room family ----
        {"ChatSoruYanitladimPaketi", Tur::Servissiz, {}, {}},
        {"ChatOnlineDurumDegistiPaketi", Tur::Cevap, {}, [&] {
             cevap(A, ChatOnlineDurumDegistiPaketi(3), {{&kB, bytes({0, 1, 4, 3})}});
         }},
        {"ChatTeklifGondermeCevaplamaPaketi", Tur::Cevap, {}, [&] {
             cevap(A, ChatTeklifGondermeCevaplamaPaketi(QStringLiteral("AYSE"), 1, 3, nullptr), {{&kB, bytes({0, 1, 7, 1, 3})}});
         }},
        {"ChatKamerasiniActiKapattiPaketi", Tur::Cevap, {}, [&] {
             cevap(A, ChatKamerasiniActiKapattiPaketi(QStringLiteral("AYSE"), 1), {{&kB, bytes({0, 1, 6})}});
         }},
        {"ChatKameraSesliIletisimKopartPaketi", Tur::Cevap, {}, [&] {
             cevap(A, ChatKameraSesliIletisimKopartPaketi(QStringLiteral("AYSE")), {{&kB, bytes({0, 1, 5})}});
         }},
        {"ChatFotoGonderebilirPaketi", Tur::Cevap, {}, [&] {
             cevap(A, ChatFotoGonderebilirPaketi(1), {{&kB, bytes({0, 1, 8})}});
         }},

        // ---- Cameras ----
        {"KameraDurumDegistiPaketi", Tur::Cevap, {}, [&] { cevap(A, KameraDurumDegistiPaketi(1), {{&kB, tek(0xC5)}}); }},

        // ---- Tables ----
        {"BuildOpenTablePacket", Tur::Cevap, {}, [&] {
             TMasaRec r;
             r.izleyiciyeAcik = 1;
             r.puanli = 1;
             r.esli = 0;
             r.cezali = 0;
             r.bitisleIlgili = 3;
             cevap(A, BuildOpenTablePacket(xx101, r), {{&kA, tek(0x02)}, {&kB, tek(0x03)}});
             const QByteArray acildi = son(kA, tek(0x02));
             ASSERT_GE(acildi.size(), 2);
             masa = uint8_t(acildi.at(1));
         }},
        {"izleyeBastimPaketi", Tur::Cevap, {}, [&] { cevap(B, izleyeBastimPaketi(masa), {{&kB, bytes({0x0D, 1})}}); }},
        {"OyunMasasindaOturaBastimPaketi", Tur::Cevap, {}, [&] {
             cevap(B, OyunMasasindaOturaBastimPaketi(masa, 1), {{&kB, bytes({0x0A, 1})}});
         }},
        {"MasaOzellikDegistirPaketi", Tur::Cevap, {}, [&] { cevap(A, MasaOzellikDegistirPaketi(2, 1), {{&kB, tek(0x22)}}); }},
        {"MasaFiltresizOlsunPaketi", Tur::Sessiz, {}, [&] { sessiz(A, MasaFiltresizOlsunPaketi(xx101), kA); }},
        {"BuildTableChatPacket", Tur::Cevap, {}, [&] {
             cevap(A, BuildTableChatPacket(QStringLiteral("iyi oyunlar"), 0, 0, renk), {{&kB, tek(0x0F)}});
         }},
        {"AnimasyonPaketi", Tur::Cevap, {}, [&] { cevap(A, AnimasyonPaketi(3), {{&kB, bytes({0x5D, 3})}}); }},
        {"KameraizlemeyeAcKapaPaketi", Tur::Cevap, {}, [&] { cevap(A, KameraizlemeyeAcKapaPaketi(1), {{&kB, tek(0x10)}}); }},
        {"KameraIzleyeBastiPaketi", Tur::Cevap, {}, [&] {
             cevap(B, KameraIzleyeBastiPaketi(QStringLiteral("DENEME"), 0), {{&kA, tek(0x11)}});
         }},
        {"BirKareGoruntuPaketi", Tur::Cevap, {}, [&] {
             // A frame goes over a link only: AYSE watches DENEME's table camera since the row above.
             cevap(A, BirKareGoruntuPaketi({QStringLiteral("AYSE")}, resim), {{&kB, tek(0xBB)}, {&kA, tek(0xA2)}});
         }},
        {"KameraIzlemeIptalPaketi", Tur::Cevap, {}, [&] {
             cevap(B, KameraIzlemeIptalPaketi(QStringLiteral("DENEME")), {{&kA, tek(0x13)}});
         }},
        {"OyunuBaslatPaketi", Tur::Cevap, {}, [&] {
             // Two members of the room take the other seats; the owner starts: the deal.
             GameServer &g = ikinciSunucu();
             for (const char *n : {"ALI", "VELI"})
                 ASSERT_TRUE(g.crowdArrives(0, QString::fromLatin1(n), 1000));
             ASSERT_TRUE(g.sitsAt(0, QStringLiteral("ALI"), masa, 2));
             ASSERT_TRUE(g.sitsAt(0, QStringLiteral("VELI"), masa, 3));
             const size_t once = kA.gelen.size();
             A.Gonder(OyunuBaslatPaketi());
             EXPECT_TRUE(bekle([&] { return g.tableGame(0, masa) != nullptr && kA.gelen.size() > once; }));
         }},
        {"HediyeyiPaketi", Tur::Cevap, {}, [&] {
             // A gift costs extra points: DENEME has enough.
             GameConnection *d = ikinciSunucu().client(QStringLiteral("DENEME"));
             ASSERT_TRUE(d);
             d->user.extraPoints = 1000;
             cevap(A, HediyeyiPaketi(1, 1), {{&kB, ext(7)}});
         }},
        {"OylamaileMasadanAtPaketi", Tur::Cevap, {}, [&] {
             // About ALI: AYSE is asked, VELI (no client) agrees at once.
             cevap(A, OylamaileMasadanAtPaketi(QStringLiteral("ALI")), {{&kB, tek(0x3A)}, {&kA, bytes({0x3C, 1})}});
         }},
        {"MasadanAtOylamaCevapPaketi", Tur::Cevap, {}, [&] {
             cevap(B, MasadanAtOylamaCevapPaketi(1), {{&kA, bytes({0x3C, 1})}});
         }},
        {"OylamaylaMasadanAtildinPaketi", Tur::Cevap, {}, [&] {
             cevap(A, OylamaylaMasadanAtildinPaketi(QStringLiteral("ALI")), {{&kB, tek(0x05)}});
         }},
        {"MasadanAtPaketi", Tur::Cevap, {}, [&] { cevap(A, MasadanAtPaketi(QStringLiteral("AYSE")), {{&kB, tek(0x26)}}); }},
        {"MasayaOturmaPaketi", Tur::Cevap, {}, [&] {
             // AYSE put off this table waits for a new invitation; ALI's seat of another table.
             cevap(B, MasayaOturmaPaketi(masa, 2), {{&kB, tek(0x07)}});
         }},
        {"DavetTeklifPaketi", Tur::Cevap, {}, [&] {
             cevap(B, masadanAyriliyorumPaketi(), {{&kB, tek(0x04)}});
             cevap(A, DavetTeklifPaketi(QStringLiteral("AYSE")), {{&kB, tek(0x27)}});
         }},
        {"DavetRedPaketi", Tur::Cevap, {}, [&] { cevap(B, DavetRedPaketi(QStringLiteral("DENEME")), {{&kA, tek(0x28)}}); }},
        {"YeniOyunaBastimPaketi", Tur::Sessiz, {}, [&] {
             // Before the game's end nothing answers it (the next deal does once all are ready:
             // BilgisayarOyunculari.AloneWithComputersTheNewGameRequestDealsAtOnceAndTheRoomHearsTheScores).
             sessiz(A, YeniOyunaBastimPaketi(), kA);
         }},
        {"masadanAyriliyorumPaketi", Tur::Cevap, {}, [&] { cevap(A, masadanAyriliyorumPaketi(), {{&kA, tek(0x04)}}); }},

        // ---- Not requests ----
        {"TClientThread::Execute", Tur::Arac, QStringLiteral("reads the frames that arrive"), {}},
        {"TGonderThread::FramePayload", Tur::Arac, QStringLiteral("frames and enciphers a request"), {}},
        {"TGonderThread::BuildSendBatch", Tur::Arac, QStringLiteral("joins queued requests for one write"), {}},
        {"byteliPaket", Tur::Arac, QStringLiteral("writes a table request of a code and a byte"), {}},
        {"ikiByteliPaket", Tur::Arac, QStringLiteral("writes a table request of a code and two bytes"), {}},
    };

    // The table covers what the client's sources build, and nothing else.
    QStringList tablodakiler;
    for (const Satir &s : satirlar)
        tablodakiler << s.ad;
    tabloKurucularaDenk(tablodakiler, istemcininKuruculari({"protocol/"}), "request");
    const QString readme = readmeListesi();
    int cevapli = 0, sessizler = 0, servissiz = 0;
    for (const Satir &s : satirlar) {
        SCOPED_TRACE(s.ad.toStdString());
        switch (s.tur) {
        case Tur::Cevap:
        case Tur::Sessiz:
            (s.tur == Tur::Cevap ? cevapli : sessizler) += 1;
            s.calis();
            break;
        case Tur::Servissiz:
            ++servissiz;
            EXPECT_TRUE(readme.contains(QLatin1Char('`') + s.ad + QLatin1Char('`'))) << "the README does not say why";
            break;
        case Tur::Arac:
            EXPECT_FALSE(s.neden.isEmpty());
            break;
        }
        if (HasFatalFailure())
            return;
    }
    std::cout << "game server requests: " << cevapli << " answered, " << sessizler << " answered by nothing, "
              << servissiz << " the service cannot answer" << std::endl;
}

// The moves of a running table, as the client's builders write them, at tables of the 101, Okey
// and VAT rules. DENEME plays seat 0, AYSE sits on seat 1 and hears every move as the table
// relays it. Each position is laid out on the service's referee before the moves (its hand,
// the discard piles, the opening area), so every move is one the referee takes.
TEST_F(IstekTablosu, EveryMoveTheClientSendsAtATableIsRelayed)
{
    ASSERT_NO_FATAL_FAILURE(kur());
    TDMBaglantiIsleri &A = *dmb;
    TDMBaglantiIsleri &B = *ikinci;
    GameServer &g = ikinciSunucu();
    const auto tek = [](int k) { return QByteArray(1, char(k)); };
    const auto tas = [](int rakam, int renk) { return TRakamRenk{uint8_t(rakam), uint8_t(renk)}; };
    // A run of one colour from `ilk`, `adet` tiles.
    const auto seri = [&](int renk, int ilk, int adet) {
        std::vector<TRakamRenk> v;
        for (int r = ilk; r < ilk + adet; ++r)
            v.push_back(tas(r, renk));
        return v;
    };
    const auto arti = [](std::vector<TRakamRenk> a, const std::vector<TRakamRenk> &b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // A table of the given rules with DENEME and AYSE on it, its game dealt; the referee.
    uint8_t masaNo = 0;
    const auto masaKur = [&](uint8_t oyun) -> hakem::OkeyHakem * {
        if (masaNo != 0) {
            cevap(A, masadanAyriliyorumPaketi(), {{&kA, tek(0x04)}});
            cevap(B, masadanAyriliyorumPaketi(), {{&kB, tek(0x04)}});
        }
        TableOptions o;
        o.game = oyun;
        o.length = 20; // Okey: the badges' points, far from the end; 101 and VAT: the hands
        o.seed = 101;
        const int no = g.openTable(0, QStringLiteral("DENEME"), o);
        EXPECT_GT(no, 0);
        masaNo = uint8_t(no);
        EXPECT_TRUE(g.sitsAt(0, QStringLiteral("AYSE"), masaNo, 1));
        A.Gonder(OyunuBaslatPaketi());
        EXPECT_TRUE(bekle([&] { return g.tableGame(0, masaNo) != nullptr; }));
        const MasaOyunu *m = g.tableGame(0, masaNo);
        // The referee is the service's own (the service runs on this thread); the test lays out
        // the position it wants as the referee's own tests do.
        return m ? const_cast<hakem::OkeyHakem *>(&m->hakem()) : nullptr;
    };
    const std::vector<TRakamRenk> ayseninEli = arti(seri(4, 1, 13), seri(2, 7, 7));

    struct Hamle
    {
        QString ad; // the client's builder
        std::function<void()> calis;
    };
    hakem::OkeyHakem *h = nullptr;
    // 101: the indicator 5 of colour 2 (the okey is its 6), an okey laid on the area, a tile on
    // the left player's discard pile; DENEME on turn without his take.
    const TRakamRenk gosterge = tas(5, 2);
    const TRakamRenk okeyTasi = tas(6, 2);
    const TRakamRenk soldaki = tas(9, 4);
    const std::vector<TRakamRenk> eli101 = arti(seri(1, 1, 13), seri(3, 1, 8));
    // The finishing hand on the referee of a table of these rules: DENEME's rack holds the two
    // runs of the finish (bitisRafi) and the indicator's twin; the points the referee reckons for
    // that finish.
    const auto bitisEliKur = [&](TOkeyOyunTur oyun) -> std::optional<int> {
        h->ElKur(0, {arti(arti(seri(1, 1, 7), seri(3, 1, 7)), {tas(10, 3)}), seri(4, 1, 14), seri(4, 1, 14), seri(4, 1, 14)},
                 arti({tas(10, 3)}, seri(2, 1, 10)));
        const std::vector<uint8_t> raf = bitisRafi();
        size_t okunan = 0;
        std::vector<TRakamRenk> okunanlar;
        return hakem::OkeyHakem::BitisPuani(oyun, h->okey(), tas(10, 3), raf.data(), raf.size(), okunan, tas(10, 3),
                                            okunanlar);
    };
    const std::vector<Hamle> hamleler = {
        {"OkeyPaket::YandanAldi", [&] {
             h = masaKur(OT101);
             ASSERT_TRUE(h);
             h->ElKur(0, {eli101, ayseninEli, ayseninEli, ayseninEli}, arti({gosterge}, seri(3, 9, 5)));
             hakem::OkeyHakem::MasaDurumu d;
             d.atilanlar[BirOncesiVer(0)] = {soldaki}; // the pile of the seat before DENEME's
             d.gorulenler = {gosterge, soldaki};
             d.alan = {{{1, 1}, okeyTasi}};
             h->MasaKur(d);
             ASSERT_FALSE(h->cekti());
             cevap(A, OkeyPaket::YandanAldi(), {{&kB, tek(OkeyPaket::kYandanAldi)}});
         }},
        {"OkeyPaket::SolaGeriKoy", [&] {
             cevap(A, OkeyPaket::SolaGeriKoy(soldaki, 1), {{&kB, tek(OkeyPaket::kSolaGeriKoy) + char(soldaki.rakam)}});
         }},
        {"OkeyPaket::Cekti", [&] { cevap(A, OkeyPaket::Cekti(), {{&kB, tek(OkeyPaket::kCekti)}}); }},
        {"OkeyPaket::AcmaAlaninaTekKoy", [&] {
             cevap(A, OkeyPaket::AcmaAlaninaTekKoy(2, 1, tas(1, 1), 0), {{&kB, tek(OkeyPaket::kAcmaAlaninaKoy) + char(0)}});
         }},
        {"OkeyPaket::AcmaAlaninaKaydirarakKoy", [&] {
             // The 1 laid this turn moves one column right, the 2 goes in front of it.
             cevap(A, OkeyPaket::AcmaAlaninaKaydirarakKoy(2, 1, tas(2, 1), {{2, tas(1, 1)}}),
                   {{&kB, tek(OkeyPaket::kAcmaAlaninaKoy) + char(1)}});
             EXPECT_EQ(h->buTurAcilanlar().size(), 2u);
         }},
        {"OkeyPaket::BirTasGeriAl", [&] {
             cevap(A, OkeyPaket::BirTasGeriAl(), {{&kB, tek(OkeyPaket::kBirTasGeriAl)}});
             EXPECT_EQ(h->buTurAcilanlar().size(), 1u);
         }},
        {"OkeyPaket::GeriTopla", [&] {
             cevap(A, OkeyPaket::GeriTopla(0), {{&kB, tek(OkeyPaket::kGeriTopla)}});
             EXPECT_TRUE(h->buTurAcilanlar().empty());
         }},
        {"OkeyPaket::YerOkeyiDegistir", [&] {
             cevap(A, OkeyPaket::YerOkeyiDegistir(1, 1, tas(3, 1)), {{&kB, tek(OkeyPaket::kYerOkeyi)}});
         }},
        {"OkeyPaket::YanaAtti101", [&] {
             cevap(A, OkeyPaket::YanaAtti101(tas(4, 1), 0, 0, 0, okeyTasi), {{&kB, tek(OkeyPaket::kYanaAtti) + char(4)}});
         }},
        // Okey: DENEME starts holding the indicator's twin; he shows it, then discards.
        {"OkeyPaket::GostergeGoster", [&] {
             h = masaKur(OTOkey);
             ASSERT_TRUE(h);
             h->ElKur(0, {arti(seri(1, 1, 14), {tas(10, 3)}), seri(4, 1, 14), seri(4, 1, 14), seri(4, 1, 14)},
                      arti({tas(10, 3)}, seri(2, 1, 10)));
             cevap(A, OkeyPaket::GostergeGoster(false, 1), {{&kB, tek(OkeyPaket::kGostergeGoster)}});
         }},
        {"OkeyPaket::YanaAttiOkey", [&] {
             cevap(A, OkeyPaket::YanaAttiOkey(tas(1, 1), false, 0), {{&kB, tek(OkeyPaket::kYanaAtti) + char(1)}});
         }},
        // The finishes: two runs of seven on the rack, the indicator's twin the finishing tile.
        {"OkeyPaket::BittiOkey", [&] {
             ASSERT_TRUE(h);
             const std::optional<int> puan = bitisEliKur(OTOkey);
             ASSERT_TRUE(puan);
             std::array<int32_t, 4> skor = h->skorlar();
             for (int s = 1; s < 4; ++s)
                 skor[size_t(s)] = std::max(0, skor[size_t(s)] - *puan);
             cevap(A, OkeyPaket::BittiOkey(false, skor, {}, tas(10, 3), bitisRafi()), {{&kB, tek(OkeyPaket::kBitti)}});
         }},
        {"OkeyPaket::BittiKdv", [&] {
             h = masaKur(OTVirovIzud);
             ASSERT_TRUE(h);
             const std::optional<int> puan = bitisEliKur(OTVirovIzud);
             ASSERT_TRUE(puan);
             cevap(A, OkeyPaket::BittiKdv(uint8_t(*puan), tas(10, 3), bitisRafi()), {{&kB, tek(OkeyPaket::kBitti)}});
         }},
        {"OkeyPaket::yeni", {}}, // writes the code byte of the moves above
    };

    // Every move builder of the client has its row, and nothing else.
    QStringList tablodakiler;
    for (const Hamle &m : hamleler)
        tablodakiler << m.ad;
    tabloKurucularaDenk(tablodakiler, istemcininKuruculari({"okey_core/"}), "move");
    for (const Hamle &m : hamleler) {
        SCOPED_TRACE(m.ad.toStdString());
        if (!m.calis)
            continue;
        m.calis();
        if (HasFatalFailure())
            return;
    }
}

// The messenger's requests, as the client's builders write them, each answered as the server
// answers it: BORA (paid), DENEME, AYSE and ELIF.
TEST_F(IstekTablosu, EveryRequestTheClientSendsToTheMessengerIsAnswered)
{
    ASSERT_NO_FATAL_FAILURE(servisiBaslat());
    MessengerService &m = *servis->messenger();
    const auto kayit = std::make_shared<MessengerKaydi>();
    m.setObserver(kayit);
    const quint16 port = m.chatPort();
    const auto yuk = [](const TStreamPtr &s) { return s->toByteArray(); };
    const auto kodlu = [](uint8_t kod) { return [kod](const QByteArray &p) { return !p.isEmpty() && uint8_t(p[0]) == kod; }; };
    const QString aes = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");

    // The set-up with the client's own packets: the key (58), the challenge's answer (59) and the
    // login (52).
    hammessenger::HamIstemci bora, deneme, ayse, elif;
    const auto gir = [&](hammessenger::HamIstemci &h, const char *ad, const char *parola) {
        const std::optional<int32_t> soru =
            h.anahtarla(port, yuk(MsnPaket::AnahtarPaketi(aes, QString::fromLatin1(ProtocolConstants::kMessengerClientToken))));
        ASSERT_TRUE(soru) << "58 is answered with the challenge";
        h.gonder(yuk(MsnPaket::ChallengeCevap(messengerChallengeAnswer(*soru))));
        h.gonder(yuk(MsnPaket::Giris(QString::fromLatin1(ad), QString::fromLatin1(parola), 0, 0, 2, QStringLiteral("1.0"))));
        ASSERT_TRUE(h.bekle(kodlu(54))) << "52 is answered with the own profile";
    };
    struct MSatir
    {
        int kod;
        const char *kurucu; // the client's builder, empty for the raw request of the connect thread
        Tur tur;
        std::function<void()> calis;
    };
    const std::vector<MSatir> satirlar = {
        {254, "", Tur::Cevap, [&] {
             QTcpSocket s;
             s.connectToHost(QHostAddress::LocalHost, m.addressPort());
             ASSERT_TRUE(s.waitForConnected(kCap));
             s.write(QByteArray(1, char(254)));
             QByteArray a;
             EXPECT_TRUE(bekle([&] {
                 a += s.readAll();
                 return a.size() >= 2 && a.size() >= 2 + uint8_t(a[1]) + 4;
             }));
         }},
        {58, "MsnPaket::AnahtarPaketi", Tur::Cevap, [&] { gir(bora, "BORA", "BORA2026"); }},
        {59, "MsnPaket::ChallengeCevap", Tur::Cevap, [&] { gir(deneme, "DENEME", "DENEME1"); }},
        {52, "MsnPaket::Giris", Tur::Cevap, [&] {
             gir(ayse, "AYSE", "AYSE2024");
             gir(elif, "ELIF", "ELIF2026");
         }},
        {1, "MsnPaket::Ping", Tur::Sessiz, [&] {
             const int once = m.pingAnswers();
             deneme.gonder(yuk(MsnPaket::Ping()));
             EXPECT_TRUE(bekle([&] { return m.pingAnswers() > once; }));
         }},
        {61, "MsnPaket::NickliPaket", Tur::Cevap, [&] {
             deneme.gonder(yuk(MsnPaket::NickliPaket(MsnPaket::kTeklif, QStringLiteral("ELIF"))));
             EXPECT_TRUE(deneme.bekleTam(QByteArray("\x35\x04\x64", 3)));
             EXPECT_TRUE(elif.bekle(kodlu(62)));
             ayse.gonder(yuk(MsnPaket::NickliPaket(MsnPaket::kTeklif, QStringLiteral("ELIF"))));
             EXPECT_TRUE(elif.bekle(kodlu(62)));
         }},
        {65, "MsnPaket::NickliPaket", Tur::Cevap, [&] {
             elif.gonder(yuk(MsnPaket::NickliPaket(MsnPaket::kTeklifKabul, QStringLiteral("DENEME"))));
             EXPECT_TRUE(elif.bekle(kodlu(57)));
             EXPECT_TRUE(deneme.bekle(kodlu(57)));
         }},
        {63, "MsnPaket::NickliPaket", Tur::Sessiz, [&] {
             elif.gonder(yuk(MsnPaket::NickliPaket(MsnPaket::kTeklifRed, QStringLiteral("AYSE"))));
             EXPECT_TRUE(bekle([&] { return kayit->refusedOffers(QStringLiteral("ELIF")).contains(QStringLiteral("AYSE")); }));
         }},
        {67, "MsnPaket::NickVeBayt", Tur::Cevap, [&] {
             deneme.gonder(yuk(MsnPaket::NickVeBayt(MsnPaket::kProfilResmi, QStringLiteral("ZEYNEP"), 4)));
             EXPECT_TRUE(deneme.bekle(kodlu(67)));
         }},
        {68, "MsnPaket::YalnizKod", Tur::Cevap, [&] {
             deneme.gonder(yuk(MsnPaket::YalnizKod(MsnPaket::kGizlilikIste)));
             EXPECT_TRUE(deneme.bekle(kodlu(68)));
         }},
        {69, "MsnPaket::GizlilikKaydet", Tur::Sessiz, [&] {
             deneme.gonder(yuk(MsnPaket::GizlilikKaydet(2, 0, 0)));
             EXPECT_TRUE(bekle([&] { return m.privacy(QStringLiteral("DENEME")) == QByteArray("\x02\x00\x00", 3); }));
         }},
        {70, "MsnPaket::NickVeBayt", Tur::Cevap, [&] {
             bora.gonder(yuk(MsnPaket::NickVeBayt(MsnPaket::kNeZaman, QStringLiteral("ZEYNEP"), 1)));
             EXPECT_TRUE(bora.bekle([](const QByteArray &p) { return p.startsWith(QByteArray("\x46\x06ZEYNEP\x00\x01", 10)); }));
         }},
        {71, "MsnPaket::YalnizKod", Tur::Cevap, [&] {
             deneme.gonder(yuk(MsnPaket::YalnizKod(MsnPaket::kOnlineSayilar)));
             EXPECT_TRUE(deneme.bekle(kodlu(71)));
         }},
        {72, "MsnPaket::Arama", Tur::Cevap, [&] {
             deneme.gonder(yuk(MsnPaket::Arama(1, 1)));
             EXPECT_TRUE(deneme.bekle(kodlu(72)));
         }},
        {73, "MsnPaket::Mesaj", Tur::Cevap, [&] {
             deneme.gonder(yuk(MsnPaket::Mesaj(MsnPaket::kMesaj, QStringLiteral("AYSE"), {1, 2, 3}, QStringLiteral("selam"))));
             EXPECT_TRUE(ayse.bekle([](const QByteArray &p) { return p.startsWith(QByteArray("\x49\x00\x06" "DENEME", 9)); }));
         }},
        {74, "MsnPaket::Mesaj", Tur::Cevap, [&] {
             bora.gonder(yuk(MsnPaket::Mesaj(MsnPaket::kOfflineMesaj, QStringLiteral("GOKHAN"), {1, 2, 3}, QStringLiteral("sonra"))));
             EXPECT_TRUE(bora.bekleTam(QByteArray("\x4b\x06GOKHAN\x00", 9)));
         }},
        {76, "MsnPaket::NickVeBayt", Tur::Cevap, [&] {
             deneme.gonder(yuk(MsnPaket::NickVeBayt(MsnPaket::kYaziyor, QStringLiteral("AYSE"), 1)));
             EXPECT_TRUE(ayse.bekleTam(QByteArray("\x4c\x06" "DENEME\x01", 9)));
         }},
        {77, "MsnPaket::Durum", Tur::Cevap, [&] {
             deneme.gonder(yuk(MsnPaket::Durum(4)));
             EXPECT_TRUE(ayse.bekleTam(QByteArray("\x4d\x06" "DENEME\x04", 9)));
         }},
        {78, "MsnKameraDurumPaketi", Tur::Cevap, [&] {
             deneme.gonder(MsnKameraDurumPaketi(true));
             EXPECT_TRUE(ayse.bekle([](const QByteArray &p) { return p.startsWith(QByteArray("\x4e\x06" "DENEME", 8)); }));
         }},
        {79, "MsnPaket::NickliPaket", Tur::Cevap, [&] {
             deneme.gonder(yuk(MsnPaket::NickliPaket(MsnPaket::kKameraTeklif, QStringLiteral("AYSE"))));
             EXPECT_TRUE(ayse.bekleTam(QByteArray("\x4f\x06" "DENEME", 8)));
         }},
        {80, "MsnPaket::NickVeBayt", Tur::Cevap, [&] {
             ayse.gonder(yuk(MsnPaket::NickVeBayt(MsnPaket::kKameraCevap, QStringLiteral("DENEME"), 1)));
             EXPECT_TRUE(deneme.bekle([](const QByteArray &p) { return p.startsWith(QByteArray("\x50\x04" "AYSE", 6)); }));
         }},
        {81, "MsnPaket::NickVeBayt", Tur::Cevap, [&] {
             ayse.gonder(yuk(MsnPaket::NickVeBayt(MsnPaket::kKameraAcik, QStringLiteral("DENEME"), 0)));
             EXPECT_TRUE(deneme.bekle([](const QByteArray &p) { return p.startsWith(QByteArray("\x51\x04" "AYSE", 6)); }));
         }},
        {84, "KareGonderPaketi", Tur::Cevap, [&] {
             const QByteArray kare = KareGonderPaketi(kamera::kMsnKare, {TNicki(QStringLiteral("AYSE"))},
                                                      MessengerService::samplePicture(0x808080));
             ASSERT_FALSE(kare.isEmpty());
             deneme.gonder(kare);
             EXPECT_TRUE(deneme.bekle(kodlu(83)));
             EXPECT_TRUE(ayse.bekle([](const QByteArray &p) { return p.startsWith(QByteArray("\x54\x06" "DENEME", 8)); }));
         }},
        {82, "MsnPaket::NickliPaket", Tur::Cevap, [&] {
             ayse.gonder(yuk(MsnPaket::NickliPaket(MsnPaket::kKameraKes, QStringLiteral("DENEME"))));
             EXPECT_TRUE(deneme.bekleTam(QByteArray("\x52\x04" "AYSE", 6)));
         }},
        {85, "MsnPaket::YalnizKod", Tur::Cevap, [&] {
             deneme.gonder(yuk(MsnPaket::YalnizKod(MsnPaket::kHatKontrol)));
             EXPECT_TRUE(deneme.bekle(kodlu(85)));
         }},
        {66, "MsnPaket::KisiSil", Tur::Cevap, [&] {
             deneme.gonder(yuk(MsnPaket::KisiSil(QStringLiteral("AYSE"), false)));
             EXPECT_TRUE(ayse.bekleTam(QByteArray("\x42\x06" "DENEME", 8)));
         }},
    };

    // No request of their own: the helpers of the builders above.
    const std::map<QString, QString> yardimcilar = {
        {QStringLiteral("MsnPaket::kodlu"), QStringLiteral("writes the code byte of the messenger's builders")},
        {QStringLiteral("TKelvozTazuOrtak::setKameraBaglantisi"),
         QStringLiteral("hands the camera's packets (78, 84: rows 78 and 84) to the messenger connection")},
    };

    // Every code the client sends has its row, and every builder of the messenger and of its
    // camera is used by a row or is a helper.
    const QStringList kurucular = istemcininKuruculari({"messenger/", "camera/"});
    std::set<int> kodlar = messengerinKodlari();
    kodlar.insert({kamera::kMsnKameraDurum, kamera::kMsnKare}); // the camera's own packets
    std::set<int> tablodakiler;
    QSet<QString> kullanilan;
    for (const MSatir &s : satirlar) {
        tablodakiler.insert(s.kod);
        if (*s.kurucu)
            kullanilan.insert(QString::fromLatin1(s.kurucu));
    }
    EXPECT_EQ(tablodakiler, kodlar);
    for (const QString &k : kurucular)
        EXPECT_TRUE(kullanilan.contains(k) || yardimcilar.count(k)) << "no row sends what " << k.toStdString() << " builds";
    for (const QString &k : kullanilan)
        EXPECT_TRUE(kurucular.contains(k)) << k.toStdString() << " is in the table but the client builds no such request";
    for (const auto &[k, neden] : yardimcilar)
        EXPECT_TRUE(kurucular.contains(k)) << k.toStdString() << " is no builder of the client";
    int cevapli = 0;
    for (const MSatir &s : satirlar) {
        SCOPED_TRACE(s.kod);
        cevapli += s.tur == Tur::Cevap ? 1 : 0;
        s.calis();
        if (HasFatalFailure())
            return;
    }
    std::cout << "messenger requests: " << cevapli << " answered, " << satirlar.size() - size_t(cevapli)
              << " answered by nothing (the service or its watcher notes them)" << std::endl;
}
