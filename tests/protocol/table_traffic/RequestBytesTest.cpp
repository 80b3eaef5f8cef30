// Byte layouts of the lobby, table, extended, camera and device requests, written out by hand.
#include "ui/base/ResourceHelpers.h"
#include "common/GameCatalogue.h"
#include "common/UiTexts.h"
#include "protocol/session/requests/ExtendedRequests.h"
#include "protocol/session/requests/LobbyRequests.h"
#include "protocol/session/requests/TableRequests.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// A null stream becomes an empty vector, so a builder that returns no packet can sit in the tables
// with {} as its expected bytes, as "frame to nobody" does.
Bytes b(const TStreamPtr &s) { return s ? s->bytes() : Bytes{}; }

// "ali" as a one-byte-length text.
const Bytes kAli = {3, 'a', 'l', 'i'};

// Joins the parts in order, which lets a row splice a text between literal bytes: cat({{0x26},
// kAli}) gives 26 03 'a' 'l' 'i'.
Bytes cat(std::initializer_list<Bytes> parts)
{
    Bytes r;
    for (const auto &p : parts)
        r.insert(r.end(), p.begin(), p.end());
    return r;
}

// One row of a byte table. The builders run while the table is being filled, so got already holds
// a copy of the packet's bytes when the comparing starts.
struct Golden
{
    const char *name;
    Bytes got;
    Bytes want;
};

// Uses EXPECT rather than ASSERT, so one wrong layout does not hide the rows after it; the name in
// the message tells which row failed.
void checkAll(const std::vector<Golden> &cases)
{
    for (const auto &c : cases)
        EXPECT_EQ(c.got, c.want) << c.name;
}

} // namespace

TEST(LobbyRequests, GoldenBytes)
{
    // Each packet is its code byte followed by its arguments, with texts behind a one-byte length.
    // That length counts encoded bytes: "ŞÜ" is 2 in the code page, where UTF-8 would need 4.
    checkAll({
            {"own picture", b(KayitliResmimiVerPaketi()), {0x2c}},
            {"profile", b(ProfilIncelePaketi("ali")), cat({{0x2e}, kAli})},
            {"other rooms", b(DigerOdalariVerPaketi()), {0x48}},
            {"last seen", b(NezamanGirmisPaketi("ali")), cat({{0x3d}, kAli})},
            {"friend add", b(ArkadasListemeEklePaketi("ali")), cat({{0x2f}, kAli})},
            {"friend list", b(ArkadasListemiGonderDePaketi()), {0x32}},
            {"friend remove", b(ArkadasListemdenCikartPaketi("ali")), cat({{0x34}, kAli})},
            {"offline write", b(OfflineMesajPaketi("ALI", "slm")), {0x35, 3, 'A', 'L', 'I', 3, 's', 'l', 'm'}},
            {"offline headers", b(OfflineMesajBasliklariniVerPaketi()), {0x38}},
            {"top scores", b(EnYuksekPuanlilariIstePaketi()), {0x40}},
            {"most wins", b(EnCokKazananlariIstePaketi()), {0x58}},
            {"icon", b(IkonDegistirdimPaketi(17)), {0x23, 17}},
            // Turkish letters go as their code-page bytes (Ş 0xDE, Ü 0xDC).
            {"turkish nick", b(ProfilIncelePaketi(QStringLiteral("ŞÜ"))), {0x2e, 2, 0xDE, 0xDC}},
    });
}

TEST(LobbyRequests, OfflineMessageReadCarriesTheDateAsDouble)
{
    // 2020-01-02 12:00:00 is day 43832 plus one half: 43832.5 = 0x40E56710_00000000.
    const QDateTime t(QDate(2020, 1, 2), QTime(12, 0));
    // The eight bytes are the double with its lowest byte first, so 0x40E56710_00000000 ends in 10
    // 67 E5 40. One half is exact in binary, which allows comparing bit for bit.
    EXPECT_EQ(b(OfflineMesajOkuPaketi("ali", 43832.5)),
              cat({{0x39}, kAli, {0x00, 0x00, 0x00, 0x00, 0x10, 0x67, 0xE5, 0x40}}));
    EXPECT_EQ(DaysSince1899ToQDateTime(43832.5), t);
    // The zero date and a negative value (time stays a positive fraction).
    EXPECT_EQ(DaysSince1899ToQDateTime(0.0), QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
    // The whole part moves the date and the fraction is added as time of day: -1 goes back to 29
    // December and .25 is 06:00. Plain arithmetic on the number would land on 28 December at 18:00
    // instead.
    EXPECT_EQ(DaysSince1899ToQDateTime(-1.25), QDateTime(QDate(1899, 12, 29), QTime(6, 0)));
    // Junk doubles give an invalid time rather than an arbitrary one.
    EXPECT_FALSE(DaysSince1899ToQDateTime(std::numeric_limits<double>::quiet_NaN()).isValid());
    // This value is finite, so a test for NaN alone would let it through; its day count fits no
    // integer type, and converting it unchecked would be undefined behaviour.
    EXPECT_FALSE(DaysSince1899ToQDateTime(1e300).isValid());
}

TEST(LobbyRequests, OfflineMessageChecksFirstFailingWins)
{
    // The same lookup goes into the check and into the expected texts, so the rows compare which
    // text number is chosen and do not depend on its wording.
    const auto T = [](int n) { return GetUiText(n); };
    // Plays the list lookup that the check calls back; it matches only the exact nick VELI, the
    // row that expects text 190.
    const auto listed = [](const QString &n) { return n == QLatin1String("VELI"); };
    struct C
    {
        // An empty want means the check found nothing to refuse; otherwise it is the exact text
        // returned, including any added "!".
        QString nick, msg, want;
    };
    const std::vector<C> cases = {
            {"ALI", "a", T(189) + "!"},                       // one character, even with a valid nick
            {"ABCDEFGHIJKLMNO", "ok", ""},                   // 15 characters pass
            {"ABCDEFGHIJKLMNOP", "ok", T(33) + "!"},         // 16: its own "!" plus one
            {"A", "ok", T(81) + "!"},
            {"AL I", "ok", T(43)},
            {QStringLiteral("ALİ"), "ok", T(43)},
            {"MISAFIR123", "ok", IsGuestNick("MISAFIR123") ? T(160) : QString()},
            {"VELI", "ok", T(190)},
            {"ALI", " x", ""}, // the message itself is not trimmed
    };
    for (const auto &c : cases)
        EXPECT_EQ(OfflineMesajDenetle(c.nick, c.msg, listed, T), c.want) << c.nick.toStdString();
    // Backs the 16-character row: text 33 brings its own "!" and the check adds another, so the
    // refusal ends in two.
    EXPECT_TRUE(T(33).endsWith("!"));
    // Were text 189 empty, the one-character row would expect a bare "!" and prove little about
    // which text was picked.
    EXPECT_FALSE(T(189).isEmpty());
}

TEST(TableRequests, GoldenBytes)
{
    // Table and seat go as single bytes, table first; the rows use different numbers (7 and 2, 7
    // and 3) so that swapped arguments would show. The filter request is the one here whose code
    // depends on the game: 0xf0 in 101, 0xf7 in pisti.
    checkAll({
            {"watch", b(izleyeBastimPaketi(7)), {0x0c, 7}},
            {"leave", b(masadanAyriliyorumPaketi()), {0x04}},
            {"sit", b(MasayaOturmaPaketi(7, 2)), {0x06, 7, 2}},
            {"sit inside", b(OyunMasasindaOturaBastimPaketi(7, 3)), {0x09, 7, 3}},
            {"start", b(OyunuBaslatPaketi()), {0x14}},
            {"new game", b(YeniOyunaBastimPaketi()), {0x1f}},
            {"option", b(MasaOzellikDegistirPaketi(4, 1)), {0x22, 4, 1}},
            {"filter off 101", b(MasaFiltresizOlsunPaketi(xx101)), {0xf0}},
            {"filter off pisti", b(MasaFiltresizOlsunPaketi(xxPisti)), {0xf7}},
            {"kick", b(MasadanAtPaketi("ali")), cat({{0x26}, kAli})},
            {"vote", b(OylamaileMasadanAtPaketi("ali")), cat({{0x3a}, kAli})},
            {"voted off", b(OylamaylaMasadanAtildinPaketi("ali")), cat({{0x3b}, kAli})},
            {"vote answer", b(MasadanAtOylamaCevapPaketi(1)), {0x3c, 1}},
            {"animation", b(AnimasyonPaketi(9)), {0x5d, 9}},
            {"invite", b(DavetTeklifPaketi("ali")), cat({{0x27}, kAli})},
            {"refuse", b(DavetRedPaketi("ali")), cat({{0x28}, kAli})},
            {"camera open", b(KameraizlemeyeAcKapaPaketi(1)), {0x10, 1}},
            {"camera close", b(KameraizlemeyeAcKapaPaketi(0)), {0x10, 0}},
            // The camera-watch requests carry the constant byte 1 first.
            {"watch camera", b(KameraIzleyeBastiPaketi("ali", 2)), cat({{0x11, 1, 2}, kAli})},
            {"stop camera", b(KameraIzlemeIptalPaketi("ali")), cat({{0x13, 1}, kAli})},
    });
}

TEST(ExtendedRequests, GoldenBytes)
{
    // Four bytes, so the rows that send the whole stream carry the size 04 00 00 00, lowest byte
    // first. The sound rows pass a pointer and their own size instead, and take only the first two
    // bytes.
    TMemoryStream jpg(Bytes{0xFF, 0xD8, 0xFF, 0xD9});
    jpg.seek(3); // the position does not matter: the whole stream is sent
    // In an offer the size field exists only when kind and answer are both 3, and then even
    // without a stream, as 0. Any other pair shown leaves it out although a stream is passed. A
    // negative sound size is sent as 0 with no data after it.
    checkAll({
            {"membership end", b(SuperlikBitisTarihiIstePaketi("2", "8")), {0, 0, 0, 0, 1, '2', 1, '8'}},
            {"quick play", b(HemenOynaPaketi()), {0, 0, 2}},
            {"write request", b(YazmaIstegiPaketi("ali")), cat({{0, 0, 5}, kAli})},
            {"gift", b(HediyeyiPaketi(6, 3)), {0, 0, 7, 6, 3}},
            // Extra-point conversion: the amount 1000 is E8 03 00 00 after the target kind.
            {"extra points", b(EkstraPuanDonusturPaketi(2, 1000)), {0, 0, 9, 2, 0xE8, 0x03, 0x00, 0x00}},
            {"like", b(BegenBegenmePaketi("ali", 1)), cat({{0, 0, 0x0a, 1}, kAli})},
            {"most popular", b(EnPopulerleriIstePaketi()), {0, 0, 0x0b}},
            {"quiz answer", b(ChatSoruYanitladimPaketi(2)), {0, 1, 3, 2}},
            {"online state", b(ChatOnlineDurumDegistiPaketi(1)), {0, 1, 4, 1}},
            {"link cut", b(ChatKameraSesliIletisimKopartPaketi("ali")), cat({{0, 1, 5}, kAli})},
            {"camera on/off", b(ChatKamerasiniActiKapattiPaketi("ali", 1)), cat({{0, 1, 6}, kAli, {1}})},
            // An offer of kind 3 / answer 3 without a stream sends the size 0 and no picture.
            {"offer 3/3 no stream", b(ChatTeklifGondermeCevaplamaPaketi("ali", 3, 3, nullptr)),
             cat({{0, 1, 7, 3, 3}, kAli, {0, 0, 0, 0}})},
            {"offer 3/3 with photo", b(ChatTeklifGondermeCevaplamaPaketi("ali", 3, 3, &jpg)),
             cat({{0, 1, 7, 3, 3}, kAli, {4, 0, 0, 0, 0xFF, 0xD8, 0xFF, 0xD9}})},
            {"offer 1/3 no size", b(ChatTeklifGondermeCevaplamaPaketi("ali", 1, 3, &jpg)),
             cat({{0, 1, 7, 1, 3}, kAli})},
            {"offer 3/1 no size", b(ChatTeklifGondermeCevaplamaPaketi("ali", 3, 1, &jpg)),
             cat({{0, 1, 7, 3, 1}, kAli})},
            {"photo permission", b(ChatFotoGonderebilirPaketi(1)), {0, 1, 8, 1}},
            // Camera on: C5 01 00.
            {"camera on", b(KameraDurumDegistiPaketi(1)), {0xc5, 0x01, 0x00}},
            {"camera off", b(KameraDurumDegistiPaketi(0)), {0xc5, 0x00, 0x00}},
            {"store picture", b(ResimKaydetPaketi(jpg)), {0x2b, 4, 0, 0, 0, 0xFF, 0xD8, 0xFF, 0xD9}},
            // A frame to three watchers.
            {"frame to three", b(BirKareGoruntuPaketi({"ali", "b", "cc"}, jpg)),
             cat({{0xbb, 3}, kAli, {1, 'b'}, {2, 'c', 'c'}, {4, 0, 0, 0, 0xFF, 0xD8, 0xFF, 0xD9}})},
            {"frame to nobody", b(BirKareGoruntuPaketi({}, jpg)), {}},
            {"sound", b(SesBufferPaketi("ali", jpg.data(), 2)), cat({{0xc1, 1}, kAli, {2, 0, 0, 0, 0xFF, 0xD8}})},
            {"sound negative size", b(SesBufferPaketi("ali", jpg.data(), -5)), cat({{0xc1, 1}, kAli, {0, 0, 0, 0}})},
            // The device number: both texts.
            {"device number", b(TekilNoBildirPaketi("AB12", "AB12")), {0x5e, 4, 'A', 'B', '1', '2', 4, 'A', 'B', '1', '2'}},
    });
    // A builder that read through the stream's own cursor without restoring it would leave another
    // position here, such as 4 after reading to the end.
    EXPECT_EQ(jpg.position(), 3u); // the caller's stream is left as it was
}

TEST(ExtendedRequests, FrameWatchersAreCappedAtWhatTheCountByteHolds)
{
    QStringList nicks;
    // 300 is more than one byte can count; cast to a byte it would become 44, and a receiver would
    // take the remaining nicks for the picture's size and data.
    for (int i = 0; i < 300; ++i)
        nicks << QStringLiteral("n");
    TMemoryStream jpg(Bytes{1, 2});
    const Bytes got = b(BirKareGoruntuPaketi(nicks, jpg));
    // Code and count take 2 bytes, each of the 255 nicks takes 2 (length and letter), the size 4
    // and the picture 2: 518 in all. So the surplus nicks are dropped from the body too, not just
    // from the count.
    ASSERT_EQ(got.size(), 2 + 255 * 2 + 4 + 2u);
    EXPECT_EQ(got[1], 255);
}

TEST(ExtendedRequests, PictureComplaintSendsThePictureAsPng)
{
    // Unequal sides make a swap of width and height visible in the size comparison at the end.
    QImage img(4, 3, QImage::Format_RGB32);
    img.fill(Qt::red);
    const Bytes got = b(GoruntuSikayetiPaketi(xx101, "ali", ImageToPng(img)));
    // Nine bytes come before the picture: the code, four for the nick with its length, and four
    // for the size. The assertion keeps the indexing below in range and requires at least one
    // picture byte.
    ASSERT_GT(got.size(), 9u);
    EXPECT_EQ(got[0], PictureComplaintCode(xx101));
    // The literal pins the code itself, since the comparison with PictureComplaintCode would still
    // pass if that function changed.
    EXPECT_EQ(got[0], 0x87);
    EXPECT_EQ(Bytes(got.begin() + 1, got.begin() + 5), kAli);
    // The top byte is widened to unsigned before the shift; as a promoted int, a value of 0x80 or
    // more shifted by 24 would not fit.
    const uint32_t n = got[5] | got[6] << 8 | got[7] << 16 | uint32_t(got[8]) << 24;
    // Must hold before decoding, because n is handed to fromData as the length and a larger value
    // would read past the vector.
    ASSERT_EQ(n, got.size() - 9);
    // Decoding avoids fixing the compressed bytes, which can differ between encoder builds; naming
    // the format makes any other image type fail.
    const QImage back = QImage::fromData(got.data() + 9, int(n), "PNG");
    EXPECT_EQ(back.size(), img.size());
    // An empty picture sends nothing.
    EXPECT_EQ(GoruntuSikayetiPaketi(xx101, "ali", QByteArray()), nullptr);
}
