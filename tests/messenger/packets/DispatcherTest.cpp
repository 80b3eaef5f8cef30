// Every incoming code of the messenger with its effect, from payloads written out by hand.
#include "messenger/MessengerAyarlari.h"
#include "messenger/SocketIsle.h"
#include "tests/support/MessengerKayitci.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// The size is taken up to the first zero byte, so a text built here cannot contain one. t("ALI")
// gives 03 41 4C 49.
QByteArray t(const char *latin) // [len:1] text of ASCII letters
{
    const QByteArray b(latin);
    return QByteArray(1, char(b.size())) + b;
}
// Writes the number lowest byte first: i32(400) gives 90 01 00 00. The cast to unsigned makes the
// shifts well defined for negative values too.
QByteArray i32(int32_t v)
{
    QByteArray b;
    for (int i = 0; i < 4; ++i)
        b.append(char((uint32_t(v) >> (8 * i)) & 0xFF));
    return b;
}
// Taking int lets a test mix numbers above 127 with characters without narrowing errors; each
// value is cut to one byte.
QByteArray b(std::initializer_list<int> v)
{
    QByteArray r;
    for (int x : v)
        r.append(char(x));
    return r;
}

// Feeds payloads straight into TSocketIsle and reads the effects from the recorder k, which holds
// the contact list, the packets sent, the events and the status texts.
class MessengerDispatcher : public ::testing::Test
{
protected:
    // These are the values the login packet has to repeat once the challenge has been answered.
    MessengerDispatcher() { isle.GirisBilgileri(QStringLiteral("DENEME"), QStringLiteral("DENEME1"), 1, 0, 2); }
    // Runs one packet (code + fields); false when it was refused as malformed.
    bool paket(uint8_t kod, const QByteArray &alanlar)
    {
        TMemoryStream s(alanlar);
        try {
            isle.PaketIsle(kod, s);
            return true;
        } catch (const WireError &) {
            // Only WireError counts as a refusal. Any other exception leaves this method and fails
            // the test.
            return false;
        }
    }
    // Puts a contact under heading 1. Status 2 is offline, and for it alone the argument after the
    // status is 1.
    void arkadas(const char *nick, uint8_t durum)
    {
        k.liste.KulaniciEkle(1, QString::fromLatin1(nick), QString::fromLatin1(nick), false, 0, durum,
                             durum == 2 ? 1 : 0, 1, nullptr, false);
    }
    // k stands before isle because isle is constructed with a reference to it; members are built
    // in the order of their declaration.
    MessengerKayitci k;
    TSocketIsle isle{k, QStringLiteral("10183749205617384920561738")};
};

} // namespace

TEST_F(MessengerDispatcher, TheTableHasThirtyCodesInTheirTestOrder)
{
    const auto &tablo = TSocketIsle::Tablo();
    const int beklenen[] = {1, 59, 53, 54, 50, 56, 57, 60, 55, 62, 64, 66, 67, 68, 70,
                            71, 72, 73, 76, 77, 75, 74, 78, 79, 80, 81, 82, 83, 84, 85};
    std::set<int> gorulen;
    // The position of each code is compared, not only its presence. The set then shows that no
    // code stands in the table twice.
    for (size_t i = 0; i < tablo.size(); ++i) {
        EXPECT_EQ(tablo[i].kod, beklenen[i]);
        gorulen.insert(tablo[i].kod);
    }
    EXPECT_EQ(gorulen.size(), 30u);
    // A code that is not in the table is no malformed packet: it is passed over without an
    // exception, an answer or an event.
    EXPECT_TRUE(paket(99, b({1, 2, 3}))); // unknown: ignored
    EXPECT_TRUE(k.gonderilen.empty());
    EXPECT_TRUE(k.olaylar.empty());
}

TEST_F(MessengerDispatcher, PingIsAnsweredAtOnce)
{
    ASSERT_TRUE(paket(1, {}));
    ASSERT_EQ(k.gonderilen.size(), 1u);
    EXPECT_EQ(k.gonderilen[0], b({1}));
}

TEST_F(MessengerDispatcher, ChallengeIsAnsweredThenTheLoginFollows)
{
    ASSERT_TRUE(paket(59, i32(1)));
    ASSERT_EQ(k.gonderilen.size(), 2u);
    // (1 * 2654435761 + 101) xor 0x5A5AA5A5 = 0x9E3779B1 + 0x65 = 0x9E377A16; xor -> 0xC46DDFB3
    EXPECT_EQ(k.gonderilen[0], b({59, 0xB3, 0xDF, 0x6D, 0xC4}));
    // The login follows in the same call, after the answer to the challenge: code 52, the two
    // texts and three numbers given to GirisBilgileri, and the text 1.0.
    EXPECT_EQ(k.gonderilen[1], b({52}) + t("DENEME") + t("DENEME1") + b({1, 0, 2}) + t("1.0"));
    ASSERT_EQ(k.durumlar.size(), 1);
    EXPECT_EQ(k.durumlar[0], QStringLiteral("Kayıtlı giriş yapılıyor..."));
}

TEST_F(MessengerDispatcher, ChallengeOfTheOtherFamilySendsNoLogin)
{
    // The family is picked by the third constructor argument. The challenge still gets its one
    // answer, but neither a login packet nor a status text follows it.
    TSocketIsle tazzu(k, QString(), TKelvozTazuTur::chTazzu);
    TMemoryStream s(i32(7));
    tazzu.PaketIsle(59, s);
    ASSERT_EQ(k.gonderilen.size(), 1u);
    EXPECT_TRUE(k.durumlar.isEmpty());
}

TEST_F(MessengerDispatcher, ResultsByKind)
{
    // durum is the expected status text and ipucu the text expected in an event; a null one is not
    // checked. Kinds 1 and 2 speak through the status, kinds 3 to 5 through an event.
    struct Satir { int tur, sonuc; const char16_t *durum; const char16_t *ipucu; };
    const Satir satirlar[] = {
        {1, 0, u"Kayıtlı girişte beklenmedik bir hata oluştu.Daha sonra tekrar deneyiniz", nullptr},
        {2, 0, u"Nick veya şifre hatalı", nullptr},
        {3, 0, nullptr, u"İşlem esnasında beklenmedik bir hata oluştu!"},
        {4, 1, nullptr, u"Bu kişi zaten arkadaş listenizde!"},
        {4, 5, nullptr, u"Bu kişiye tekrar teklif gönderebilmeniz için belli gün sayısı geçmeli!"},
        {4, 13, nullptr, u"Bu kişi sizi daha önce bloklamış!"},
        {4, 100, nullptr, u"Arkadaş listesine ekleme teklifiniz gönderildi"},
        {4, 200, nullptr, u"+ Bu kişi arkadaş listenize eklendi"},
        {5, 2, nullptr, u"Bu kişi arkadaş listenize eklenirken beklenmedik bir hata oluştu"},
    };
    for (const Satir &s : satirlar) {
        k.durumlar.clear();
        k.olaylar.clear();
        ASSERT_TRUE(paket(53, b({s.tur, s.sonuc})));
        if (s.durum) {
            ASSERT_EQ(k.durumlar.size(), 1);
            EXPECT_EQ(k.durumlar[0], QString::fromUtf16(s.durum));
        }
        if (s.ipucu) {
            ASSERT_EQ(k.olaylar.size(), 1u) << s.tur << " " << s.sonuc;
            EXPECT_EQ(k.olaylar[0].metin, QString::fromUtf16(s.ipucu));
        }
    }
    // 201 sorts and shows nothing; kind 4 with a result outside the table ends the wait without a
    // text and without sorting; kind 9 does nothing.
    arkadas("ZEKI", 1);
    arkadas("ALI", 1);
    k.olaylar.clear();
    ASSERT_TRUE(paket(53, b({4, 201})));
    // ZEKI was added before ALI, so finding ALI in the first place proves that the list was
    // sorted.
    EXPECT_EQ(k.liste.getBaslik(1)->Satir(0)->getNick(), QStringLiteral("ALI"));
    ASSERT_EQ(k.olaylar.size(), 1u);
    EXPECT_TRUE(k.olaylar[0].metin.isEmpty());
    k.olaylar.clear();
    // AHMET would come first in a sorted list. Added last, he must still be at index 2 after the
    // next packet, behind ALI and ZEKI.
    arkadas("AHMET", 1);
    ASSERT_TRUE(paket(53, b({4, 50})));
    ASSERT_EQ(k.olaylar.size(), 1u);
    EXPECT_EQ(k.olaylar[0].kod, 53);
    EXPECT_EQ(k.olaylar[0].tur, 4);
    EXPECT_TRUE(k.olaylar[0].metin.isEmpty());
    EXPECT_EQ(k.liste.getBaslik(1)->Satir(0)->getNick(), QStringLiteral("ALI"));
    EXPECT_EQ(k.liste.getBaslik(1)->Satir(2)->getNick(), QStringLiteral("AHMET")) << "not sorted";
    k.olaylar.clear();
    ASSERT_TRUE(paket(53, b({9, 1})));
    EXPECT_TRUE(k.olaylar.empty());
}

TEST_F(MessengerDispatcher, LoginAcceptedGivesTheOwnProfile)
{
    // The fields are age, gender, the city with its length, the picture flag and the parali flag.
    // Byte DD is the Turkish İ in the single-byte Turkish code pages, so the city must be decoded
    // as such and not as Latin-1, where it is another letter.
    ASSERT_TRUE(paket(54, b({30, 1}) + b({5}) + QByteArray("\xDDzmir", 5) + b({1, 1})));
    EXPECT_EQ(k.giris, 1);
    EXPECT_EQ(k.kendi.yas, 30);
    EXPECT_EQ(k.kendi.cinsiyet, 1);
    EXPECT_EQ(k.kendi.sehir, QStringLiteral("İzmir"));
    EXPECT_EQ(k.kendi.resmiVar, 1);
    EXPECT_EQ(k.kendi.parali, 1);
}

TEST_F(MessengerDispatcher, FriendsAndOffersLists)
{
    ASSERT_TRUE(paket(55, b({2}) + t("TOLGA") + t("UMUT")));
    // "tolga" is the TOLGA already waiting under heading 2. Case is ignored and he moves instead
    // of being added again, so heading 1 ends with two people and heading 2 with one.
    ASSERT_TRUE(paket(60, b({2}) + t("KEMAL") + t("tolga")));
    EXPECT_EQ(k.liste.getBaslik(1)->Baslik(), QStringLiteral("Arkadaşlarım (2) (0)"));
    EXPECT_EQ(k.liste.getBaslik(2)->Baslik(), QStringLiteral("Cevap Beklediklerim (1) (0)"));
    EXPECT_EQ(k.liste.BuKullaniciyiBul(QStringLiteral("TOLGA"))->getUstBaslikID(), 1);
    // A count past the bytes: refused whole, nothing added.
    EXPECT_FALSE(paket(60, b({5}) + t("A1") + t("B2")));
    EXPECT_FALSE(paket(55, b({200}) + t("X")));
    // Both refused packets held at least one readable nick. The count is still 2, so a list is
    // read to its end before anything is added.
    EXPECT_EQ(k.liste.getBaslik(1)->KisiSayisi(), 2);
    // A nick with control characters is left out; the others come.
    ASSERT_TRUE(paket(60, b({2}) + b({3, 'A', 0x07, 'B'}) + t("SAFE")));
    EXPECT_EQ(k.liste.getBaslik(1)->KisiSayisi(), 3);
    EXPECT_NE(k.liste.BuKullaniciyiBul(QStringLiteral("SAFE")), nullptr);
    // An empty list is a valid packet.
    ASSERT_TRUE(paket(55, b({0})));
}

TEST_F(MessengerDispatcher, FriendComesOnlineAndGoesOffline)
{
    arkadas("ALI", 2);
    arkadas("BERK", 1);
    // Starts with the age and has no status field, as coming online itself means status 1. The
    // last byte is what getOsNo() returns afterwards.
    const QByteArray profil = b({27, 0}) + t("Ankara") + b({1, 1, 1, 0, 4});
    ASSERT_TRUE(paket(56, t("ALI") + profil));
    TMsnListeSatir *ali = k.liste.BuKullaniciyiBul(QStringLiteral("ALI"));
    EXPECT_EQ(ali->getOnlineDurum(), 1);
    EXPECT_EQ(ali->getParali(), 1);
    EXPECT_EQ(ali->getOsNo(), 4);
    ASSERT_NE(ali->getEkNesne(), nullptr);
    EXPECT_EQ(ali->getEkNesne()->Sehir, QStringLiteral("Ankara"));
    EXPECT_EQ(ali->getEkNesne()->kamera, 1);
    // The second number counts those online. BERK already was, and ALI has just joined him.
    EXPECT_EQ(k.liste.getBaslik(1)->Baslik(), QStringLiteral("Arkadaşlarım (2) (2)"));
    EXPECT_EQ(k.olaylar.back().kod, 56);
    // Not listed: nothing changes.
    ASSERT_TRUE(paket(56, t("YOK") + profil));
    EXPECT_EQ(k.liste.BuKullaniciyiBul(QStringLiteral("YOK")), nullptr);
    ASSERT_TRUE(paket(50, t("ALI")));
    // The row pointer fetched earlier is still used here: going offline changes the row in place,
    // and also takes back the parali mark that came with the profile.
    EXPECT_EQ(ali->getOnlineDurum(), 2);
    EXPECT_EQ(ali->getGercekOffline(), 1);
    EXPECT_EQ(ali->getParali(), 0);
    ASSERT_TRUE(paket(77, t("BERK") + b({4})));
    EXPECT_EQ(k.liste.BuKullaniciyiBul(QStringLiteral("BERK"))->getOnlineDurum(), 4);
    ASSERT_TRUE(paket(78, t("BERK") + b({1})));
    EXPECT_EQ(k.olaylar.back().kod, 78);
}

TEST_F(MessengerDispatcher, AcceptedOfferMovesToFriends)
{
    ASSERT_TRUE(paket(55, b({1}) + t("AYSE")));
    // Unlike packet 56 this one has a status byte before the age, 3 here, and the contact takes it
    // over on moving from heading 2 to heading 1.
    ASSERT_TRUE(paket(57, t("AYSE") + b({3, 22, 1}) + t("Bursa") + b({0, 0, 0, 0, 3})));
    TMsnListeSatir *s = k.liste.BuKullaniciyiBul(QStringLiteral("AYSE"));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getUstBaslikID(), 1);
    EXPECT_EQ(s->getOnlineDurum(), 3);
    EXPECT_EQ(k.liste.getBaslik(2)->KisiSayisi(), 0);
}

TEST_F(MessengerDispatcher, LoggedInElsewhereStoresTheTextAndDropsIn900ms)
{
    // The value 2 is a well-formed packet but causes no drop; with 1 the text is stored for the
    // moment the connection ends.
    ASSERT_TRUE(paket(64, b({2})));
    EXPECT_TRUE(k.ucurMs.empty());
    ASSERT_TRUE(paket(64, b({1})));
    EXPECT_EQ(k.kopunca, QStringLiteral("Başka cihazdan Nickinizle giriş yapıldı"));
    ASSERT_EQ(k.ucurMs.size(), 1u);
    EXPECT_EQ(k.ucurMs[0], 900);
}

TEST_F(MessengerDispatcher, DeletedByAContact)
{
    arkadas("ALI", 1);
    // The nick is matched without regard to case, so "ali" removes ALI.
    ASSERT_TRUE(paket(66, t("ali")));
    EXPECT_EQ(k.liste.BuKullaniciyiBul(QStringLiteral("ALI")), nullptr);
    EXPECT_EQ(k.olaylar.back().kod, 66);
}

TEST_F(MessengerDispatcher, EventsOfTheLaterPartsCarryTheirFields)
{
    const QByteArray jpg("\xFF\xD8\xFF\xD9", 4);
    ASSERT_TRUE(paket(67, t("ALI") + b({0, 2}) + i32(4) + jpg));
    EXPECT_EQ(k.olaylar.back().veri, jpg);
    // The length claims 400 bytes where 4 remain, so the packet is refused and no shortened
    // picture is passed on.
    EXPECT_FALSE(paket(67, t("ALI") + b({0, 2}) + i32(400) + jpg)); // length past the bytes
    ASSERT_TRUE(paket(68, b({2, 1, 0})));
    EXPECT_EQ(k.olaylar.back().sayilar, (std::vector<int64_t>{2, 1, 0}));
    ASSERT_TRUE(paket(70, t("ALI") + b({0, 1}) + t("01.01") + t("02.01")));
    EXPECT_EQ(k.olaylar.back().metinler, (QStringList{"01.01", "02.01"}));
    ASSERT_TRUE(paket(71, i32(100) + i32(60) + i32(40) + i32(5) + i32(3)));
    EXPECT_EQ(k.olaylar.back().sayilar.size(), 5u);
    ASSERT_TRUE(paket(72, b({0}) + i32(21) + b({1, 1, 1}) + t("ECE") + b({22}) + t("Bursa") + b({1})));
    ASSERT_EQ(k.olaylar.back().kisiler.size(), 1u);
    // Here the count of people says 250 while the data ends inside the first of them.
    EXPECT_FALSE(paket(72, b({0}) + i32(21) + b({1, 1, 250}) + t("ECE")));
    ASSERT_TRUE(paket(73, b({0}) + t("ALI") + b({255, 0, 0}) + t("Selam")));
    EXPECT_EQ(k.olaylar.back().metin, QStringLiteral("Selam"));
    EXPECT_EQ(k.olaylar.back().renk.r, 255);
    ASSERT_TRUE(paket(76, t("ALI") + b({1})));
    ASSERT_TRUE(paket(75, t("ALI") + b({0})));
    // A control character in a message text is replaced by a space and the message is kept,
    // whereas the same in a nick gets the nick left out or the packet refused.
    ASSERT_TRUE(paket(74, t("ALI") + t("12:30") + b({0, 0, 255}) + t("Mesaj\x01")));
    EXPECT_EQ(k.olaylar.back().metin, QStringLiteral("Mesaj "));
    ASSERT_TRUE(paket(79, t("ALI")));
    ASSERT_TRUE(paket(80, t("ALI") + b({1})));
    ASSERT_TRUE(paket(81, t("ALI") + b({0})));
    ASSERT_TRUE(paket(82, t("ALI")));
    ASSERT_TRUE(paket(83, {}));
    // Remembers the number of events, since back() alone could not show that the empty frame added
    // none.
    const size_t once = k.olaylar.size();
    ASSERT_TRUE(paket(84, t("ALI") + i32(0)));
    EXPECT_EQ(k.olaylar.size(), once); // a frame of length 0 is ignored
    ASSERT_TRUE(paket(84, t("ALI") + i32(4) + jpg));
    ASSERT_TRUE(paket(85, {}));
    EXPECT_EQ(k.olaylar.back().kod, 85);
}

TEST_F(MessengerDispatcher, BadNicksAreRefused)
{
    arkadas("ALI", 1);
    EXPECT_FALSE(paket(77, b({0}) + b({2})));             // empty nick
    EXPECT_FALSE(paket(77, b({3, 'A', '\n', 'I', 2})));   // control character
    // Both packets carried status 2. ALI keeps status 1, so nothing of a refused packet was
    // applied.
    EXPECT_EQ(k.liste.BuKullaniciyiBul(QStringLiteral("ALI"))->getOnlineDurum(), 1);
}
