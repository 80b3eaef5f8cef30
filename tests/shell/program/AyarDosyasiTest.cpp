// The settings file: values, dates, saved logins, the password store and the device number.

#include "common/IniFile.h"
#include "shell/AyarDosyasi.h"
#include "shell/ParolaKasasi.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Exercises the settings object and the password store on real files in a temporary directory.
// Tests change the file through the settings calls, or plant raw text with yaz, then check both
// the values read back and the bytes on disk. SetUp gives each test its own directory, store and
// settings object. The store is shared with the settings object, so a test can also seal and open
// values directly under the same key.
class AyarDosyasiTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test works with an
        // unusable directory.
        ASSERT_TRUE(dir.isValid());
        kasa = std::make_shared<TDosyaAnahtarliParolaKasasi>(dir.filePath(QStringLiteral("anahtar/parola.key")));
        ayar = std::make_unique<TAyarDosyasi>(dir.filePath(QStringLiteral("ayarxx101.ini")), dir.path(), kasa);
    }
    // Gives empty bytes when the file cannot be opened, so a missing file and an empty one look
    // the same here.
    QByteArray dosyaMetni() const
    {
        QFile f(ayar->dosya());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void yaz(const QByteArray &metin) const
    {
        QFile f(ayar->dosya());
        // WriteOnly without ReadOnly or Append truncates in QFile, so the text replaces the former
        // contents.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(metin);
    }
    QList<TNickIni> liste() const
    {
        QList<TNickIni> l;
        ayar->InidenNickListeOku(l);
        return l;
    }

    // Declared first and therefore destroyed last: the directory is removed only after the
    // settings object and the store are gone.
    QTemporaryDir dir;
    std::shared_ptr<TDosyaAnahtarliParolaKasasi> kasa;
    std::unique_ptr<TAyarDosyasi> ayar;
};

TEST_F(AyarDosyasiTest, SectionNamesMatchWhateverTheirCase)
{
    // The start screen writes "ayarlar" and reads "Ayarlar".
    EXPECT_EQ(ayar->DosyadanOkuInt(QStringLiteral("Ayarlar"), QStringLiteral("benihatirla"), 0), 0);
    ASSERT_TRUE(ayar->DosyayaYazInt(QStringLiteral("ayarlar"), QStringLiteral("benihatirla"), 1));
    EXPECT_EQ(ayar->DosyadanOkuInt(QStringLiteral("Ayarlar"), QStringLiteral("benihatirla"), 0), 1);
    EXPECT_EQ(ayar->DosyadanOkuInt(QStringLiteral("AYARLAR"), QStringLiteral("BeniHatirla"), 0), 1);
    ASSERT_TRUE(ayar->DosyayaYazInt(QStringLiteral("AYARLAR"), QStringLiteral("benihatirla"), 0));
    // The default 7 differs from the stored 0, so a result of 0 shows that the key was found.
    EXPECT_EQ(ayar->DosyadanOkuInt(QStringLiteral("ayarlar"), QStringLiteral("benihatirla"), 7), 0);
    // A sum of 1 means the write under the other spelling reused the existing section; a second
    // section would make it 2.
    EXPECT_EQ(dosyaMetni().count("[ayarlar]") + dosyaMetni().count("[AYARLAR]"), 1);
    // Owner-only file.
    EXPECT_EQ(QFile::permissions(ayar->dosya()) & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
              QFileDevice::Permissions());
}

TEST_F(AyarDosyasiTest, NamedFilesMustBeBareNames)
{
    EXPECT_TRUE(ayar->DosyayaYazStr(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                                    QStringLiteral("diger.ini")));
    EXPECT_EQ(ayar->DosyadanOkuStr(QStringLiteral("A"), QStringLiteral("B"), QString(), QStringLiteral("diger.ini")),
              QStringLiteral("c"));
    // Covers a parent path, a subdirectory, the bare parent name and a backslash. A refused name
    // makes the write return false and the read return the caller's default.
    for (const char *kotu : {"../disari.ini", "alt/dosya.ini", "..", "a\\b.ini"}) {
        EXPECT_FALSE(ayar->DosyayaYazStr(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                                         QLatin1String(kotu)))
            << kotu;
        EXPECT_EQ(ayar->DosyadanOkuStr(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("vars"),
                                       QLatin1String(kotu)),
                  QStringLiteral("vars"));
    }
    // The return value alone would not show a file created outside the directory, so the disk is
    // checked as well.
    EXPECT_FALSE(QFile::exists(QDir(dir.path()).filePath(QStringLiteral("../disari.ini"))));
}

TEST_F(AyarDosyasiTest, DatesRoundTripAndMidnightHasNoTimePart)
{
    const QDateTime gece(QDate(2024, 3, 9), QTime(0, 0, 0));
    ayar->DosyayaTarihYaz(QStringLiteral("BesYildiz"), QStringLiteral("Tarih"), gece);
    // Day and month come first and carry no leading zeros. The newline in the searched text proves
    // that no time follows the date.
    EXPECT_TRUE(dosyaMetni().contains("Tarih=9/3/2024\n"));
    // The default is an invalid date, so equality can only come from the stored value. The
    // lower-case names also show that dates follow the same case rule as other values.
    EXPECT_EQ(ayar->DosyadanTarihOku(QStringLiteral("besyildiz"), QStringLiteral("tarih"), QDateTime()), gece);
    const QDateTime ogle(QDate(2025, 12, 31), QTime(14, 5, 7));
    ayar->DosyayaTarihYaz(QStringLiteral("BesYildiz"), QStringLiteral("Tarih"), ogle);
    EXPECT_TRUE(dosyaMetni().contains("Tarih=31/12/2025 14:5:7\n"));
    EXPECT_EQ(ayar->DosyadanTarihOku(QStringLiteral("BesYildiz"), QStringLiteral("Tarih"), QDateTime()), ogle);
    // Lenient reading; junk and a missing key give the default.
    EXPECT_EQ(TAyarDosyasi::TarihCoz(QStringLiteral("01.02.2023 07:08")), QDateTime(QDate(2023, 2, 1), QTime(7, 8)));
    const QDateTime vars(QDate(2000, 1, 1), QTime(1, 1));
    ayar->DosyayaYazStr(QStringLiteral("BesYildiz"), QStringLiteral("Tarih"), QStringLiteral("dun"));
    EXPECT_EQ(ayar->DosyadanTarihOku(QStringLiteral("BesYildiz"), QStringLiteral("Tarih"), vars), vars);
    EXPECT_EQ(ayar->DosyadanTarihOku(QStringLiteral("BesYildiz"), QStringLiteral("Yok"), vars), vars);
}

TEST_F(AyarDosyasiTest, ReadingStopsAtTheFirstMissingSection)
{
    // The numbering has a gap at Nick3, so Nick4 is not reached and DORT is not listed. Saved
    // logins therefore need consecutive section numbers to be found.
    yaz("[Nick1]\nNick=BIR\nPw=\nSonGiren=0\n\n[Nick2]\nNick=IKI\nPw=\nSonGiren=1\n\n"
        "[Nick4]\nNick=DORT\nPw=\nSonGiren=0\n");
    const QList<TNickIni> l = liste();
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0].Nick, QStringLiteral("BIR"));
    EXPECT_EQ(l[1].Nick, QStringLiteral("IKI"));
    EXPECT_EQ(l[1].Songiris, 1);
}

TEST_F(AyarDosyasiTest, SavedLoginEdgeCases)
{
    struct Adim
    {
        bool nickHatirla;
        bool parolaHatirla;
        const char *nick;
        const char *parola;
        const char *beklenen; // nicks in order, the last-used one marked with '*', '+' when a password is kept
    };
    // Each row works on the file left by the row before, so the order matters. A new nick goes to
    // the front and takes the mark: after ALI, saving veli gives VELI* ALI+, with the older
    // password kept. Nicks are trimmed and upper-cased, which is why " ali ", "Ali" and "ALI" are
    // one login. Forgetting an unknown nick changes nothing.
    const Adim adimlar[] = {
        {true, true, " ali ", "sifre1", "ALI*+"},
        {true, false, "veli", "x", "VELI* ALI+"},
        {true, true, "Ali", "yeni", "VELI ALI*+"},   // an existing nick keeps its place
        {true, false, "ALI", "yeni", "VELI ALI*"},   // without the password it is cleared
        {true, true, "ayse", "p", "AYSE*+ VELI ALI"},
        {false, false, "ayse", "", "VELI* ALI"},     // forgetting the last-used one marks the new first
        {false, false, "yok", "", "VELI* ALI"},
        {false, false, "veli", "", "ALI*"},
        {false, false, "ali", "", ""},
    };
    for (const Adim &a : adimlar) {
        ayar->NickIniyeKaydedilecekVeyasilinecekMi(a.nickHatirla, a.parolaHatirla, QLatin1String(a.nick),
                                                  QLatin1String(a.parola));
        QStringList parcalar;
        for (const TNickIni &n : liste())
            parcalar << n.Nick + (n.Songiris ? QStringLiteral("*") : QString())
                    + (n.Pw.isEmpty() ? QString() : QStringLiteral("+"));
        EXPECT_EQ(parcalar.join(QLatin1Char(' ')), QLatin1String(a.beklenen)) << a.nick;
    }
    // Forgetting the last login must remove its section, not leave an empty one behind.
    EXPECT_FALSE(dosyaMetni().contains("[Nick"));
}

TEST_F(AyarDosyasiTest, PasswordsAreStoredOpaque)
{
    const QString parola = QStringLiteral("GizliParola123");
    ayar->NickIniyeKaydedilecekVeyasilinecekMi(true, true, QStringLiteral("oyuncu"), parola);
    const QByteArray metin = dosyaMetni();
    EXPECT_FALSE(metin.contains(parola.toUtf8()));
    // Lowering the case of the whole text also catches a copy stored in upper or mixed case.
    EXPECT_FALSE(metin.toLower().contains("gizliparola"));
    // A reversed copy would pass the two checks above and still be readable, so it is looked for
    // separately.
    std::string ters = parola.toStdString();
    std::reverse(ters.begin(), ters.end());
    EXPECT_FALSE(metin.contains(QByteArray::fromStdString(ters)));
    EXPECT_TRUE(metin.contains("Pw=v1:"));
    QString nick, pw;
    // The nick comes back in upper case, while the password keeps its own case.
    ayar->InidenSonGirilenNickiVer(nick, pw);
    EXPECT_EQ(nick, QStringLiteral("OYUNCU"));
    EXPECT_EQ(pw, parola);
    // The key file is the user's alone.
    const auto izin = QFile::permissions(kasa->anahtarDosyasi());
    EXPECT_TRUE(izin & QFileDevice::ReadOwner);
    EXPECT_FALSE(izin & (QFileDevice::ReadGroup | QFileDevice::ReadOther));
    // A value moved to another nick, a damaged value or another key opens nothing.
    const QString deger = kasa->Sakla(QStringLiteral("A"), QStringLiteral("p"));
    EXPECT_EQ(kasa->Ac(QStringLiteral("A"), deger), QStringLiteral("p"));
    EXPECT_EQ(kasa->Ac(QStringLiteral("B"), deger), QString());
    EXPECT_EQ(kasa->Ac(QStringLiteral("A"), deger.left(deger.size() - 2)), QString());
    TDosyaAnahtarliParolaKasasi baska(dir.filePath(QStringLiteral("baska.key")));
    EXPECT_EQ(baska.Ac(QStringLiteral("A"), deger), QString());
    // Non-single-byte passwords come back unchanged now.
    const QString turkce = QStringLiteral("şİğ€ü");
    EXPECT_EQ(kasa->Ac(QStringLiteral("A"), kasa->Sakla(QStringLiteral("A"), turkce)), turkce);
}

TEST_F(AyarDosyasiTest, UpdatingAStoredPassword)
{
    ayar->NickIniyeKaydedilecekVeyasilinecekMi(true, false, QStringLiteral("bos"), QString());
    // The later login goes to the front, so dolu is entry 0 and bos is entry 1 below.
    ayar->NickIniyeKaydedilecekVeyasilinecekMi(true, true, QStringLiteral("dolu"), QStringLiteral("ESKI"));
    ayar->BuNickInideVarsaParolasiniGuncelle(QStringLiteral("bos"), QStringLiteral("yeni"), true);
    ayar->BuNickInideVarsaParolasiniGuncelle(QStringLiteral("dolu"), QStringLiteral("yeni"), true);
    QList<TNickIni> l = liste();
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0].Pw, QStringLiteral("YENI"));
    // With true as the last argument only a password already stored is replaced: ESKI becomes
    // YENI, while the empty one stays empty. With false, the next call fills the empty one too.
    // This update upper-cases the password.
    EXPECT_EQ(l[1].Pw, QString());
    ayar->BuNickInideVarsaParolasiniGuncelle(QStringLiteral("bos"), QStringLiteral("iki"), false);
    l = liste();
    EXPECT_EQ(l[1].Pw, QStringLiteral("IKI"));
}

TEST_F(AyarDosyasiTest, TheThreeHundredAndFirstLoginLeavesNoOrphanSection)
{
    QList<TNickIni> l;
    // Fills the list to 300 entries, with N1 as the only one marked last used.
    for (int i = 1; i <= 300; ++i)
        l.append({QStringLiteral("N%1").arg(i), QStringLiteral("p%1").arg(i), uint8_t(i == 1)});
    ayar->IniyeNickListesiniYaz(l);
    ASSERT_EQ(liste().size(), 300);
    // The new login takes first place and pushes the rest down by one, so N300 falls off the end
    // and N299 becomes the last.
    ayar->NickIniyeKaydedilecekVeyasilinecekMi(true, true, QStringLiteral("yeni"), QStringLiteral("gizli"));
    const QList<TNickIni> sonra = liste();
    ASSERT_EQ(sonra.size(), 300);
    EXPECT_EQ(sonra.first().Nick, QStringLiteral("YENI"));
    EXPECT_EQ(sonra.last().Nick, QStringLiteral("N299"));
    const TIniFile ini(ayar->dosya());
    EXPECT_FALSE(ini.sectionExists(QStringLiteral("Nick301")));
    EXPECT_FALSE(dosyaMetni().contains("N300"));
    // An orphan left by an older client is cleared too.
    ayar->DosyayaYazStr(QStringLiteral("NICK305"), QStringLiteral("Nick"), QStringLiteral("ESKI"));
    ayar->NickIniyeKaydedilecekVeyasilinecekMi(true, false, QStringLiteral("N5"), QString());
    EXPECT_FALSE(TIniFile(ayar->dosya()).sectionExists(QStringLiteral("Nick305")));
}

TEST_F(AyarDosyasiTest, DeviceNumberIsMadeOnceAndReplacedWhenMalformed)
{
    uint32_t sayac = 0;
    // A counter replaces the random source, which makes the digits predictable: 1 to 9 three times
    // and then 1 to 5, 27 + 5 = 32 digits.
    ayar->setRastgele([&sayac](uint32_t sinir) { return (sayac++) % sinir; });
    const QString ilk = ayar->GetDeviceNumber();
    ASSERT_EQ(ilk.size(), 32);
    EXPECT_EQ(ilk, QStringLiteral("12345678912345678912345678912345"));
    // The counter has moved on by now, so an equal result means the number was read back and not
    // made again.
    EXPECT_EQ(ayar->GetDeviceNumber(), ilk);
    const QString dosya = QDir(dir.path()).filePath(QStringLiteral("xxHepsi.ini"));
    EXPECT_EQ(ayar->CihazNoDosyasi(), dosya);

    struct Bozuk
    {
        const char *ad;
        QString value;
        QString cont;
    };
    // The first three rows carry the control text computed for their own value, so only the length
    // or the zero digit can cause the rejection. The last two keep a good value and spoil the
    // control text.
    const QString n31 = ilk.left(31);
    const QString n33 = ilk + QStringLiteral("1");
    const QString sifirli = QStringLiteral("0") + ilk.mid(1);
    const Bozuk bozuklar[] = {
        {"31 characters", n31, TAyarDosyasi::DeviceNumberControl(n31)},
        {"33 characters", n33, TAyarDosyasi::DeviceNumberControl(n33)},
        {"a zero digit", sifirli, TAyarDosyasi::DeviceNumberControl(sifirli)},
        {"bad cont", ilk, QStringLiteral("x")},
        {"empty cont", ilk, QString()},
    };
    for (const Bozuk &b : bozuklar) {
        {
            TIniFile ini(dosya);
            ini.writeString(QStringLiteral("Unique"), QStringLiteral("value"), b.value);
            ini.writeString(QStringLiteral("Unique"), QStringLiteral("cont"), b.cont);
        }
        // Starting from 4 makes the new number begin with 5. Starting from 0 would produce ilk
        // again, and the check for a different number would fail in the last two rows.
        sayac = 4;
        const QString yeni = ayar->GetDeviceNumber();
        EXPECT_EQ(yeni.size(), 32) << b.ad;
        EXPECT_NE(yeni, b.value) << b.ad;
        // The replacement must be on the disk together with its matching control text, or the next
        // call would reject it and make yet another number.
        const TIniFile ini(dosya);
        EXPECT_EQ(ini.readString(QStringLiteral("unique"), QStringLiteral("value"), QString()), yeni) << b.ad;
        EXPECT_EQ(ini.readString(QStringLiteral("unique"), QStringLiteral("cont"), QString()),
                  TAyarDosyasi::DeviceNumberControl(yeni))
            << b.ad;
    }
}

} // namespace
