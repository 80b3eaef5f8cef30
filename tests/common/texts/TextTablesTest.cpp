/*
 * Checks the interface and Okey text tables against fixture files and hand-picked edge cases. The
 * two full comparisons load a number-to-text map, confirm its size, then walk the numbers from 1
 * to the table's count. The size check comes first because a fixture that failed to load is an
 * empty map. Interface text 49 is built from the configured host, so it is left out of the fixture
 * and has a test of its own.
 */
#include "okey_core/OkeyTexts.h"
#include "common/ServiceConfig.h"
#include "common/UiTexts.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTextStream>

#include <climits>

namespace {

// The fixtures sit next to this source: number, a tab, the text in the tables' notation.
QMap<int, QString> loadFixture(const char *name)
{
    // __FILE__ may be relative to the build folder (a compiler launcher can rewrite it); the
    // source folder is absolute.
    const QString path = QStringLiteral(DEDO_SOURCE_DIR "/tests/common/texts/") + QLatin1String(name);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot open " << path.toStdString();
        return {};
    }
    QMap<int, QString> map;
    const QString all = QString::fromUtf8(file.readAll());
    // Only the line feed ends a line and the file is opened without text translation, so a fixture
    // saved with CR LF endings would keep a stray carriage return at the end of each text.
    for (const QString &line : all.split(QLatin1Char('\n'))) {
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        // Position -1 means no tab and 0 means no number before it. The checks here are EXPECT,
        // not ASSERT, because a fatal check cannot be used in a function that returns a value.
        EXPECT_GT(tab, 0) << line.toStdString();
        bool ok = false;
        const int n = line.left(tab).toInt(&ok);
        EXPECT_TRUE(ok) << line.toStdString();
        QString text = line.mid(tab + 1);
        // Decoded after the split, so a line break inside a text is not taken for the end of its
        // entry.
        text.replace(QLatin1String("\\n"), QLatin1String("\n"));
        text.replace(QLatin1String("\\r"), QLatin1String("\r"));
        // Inserting a repeated number would silently replace the earlier text, so it is reported
        // first.
        EXPECT_FALSE(map.contains(n)) << n;
        map.insert(n, text);
    }
    return map;
}

} // namespace

TEST(UiTexts, EveryTextMatchesTheFixture)
{
    const QMap<int, QString> fixture = loadFixture("ui_texts.tsv");
    ASSERT_EQ(fixture.size(), 584); // 594 minus the 9 missing numbers and text 49
    // The loop also visits the nine missing numbers: value() gives a null string for them, which
    // equals the empty text expected from the table.
    for (int n = 1; n <= kUiTextCount; ++n) {
        if (n == 49)
            continue;
        EXPECT_EQ(GetUiText(n), fixture.value(n)) << "text " << n;
    }
}

TEST(UiTexts, MissingAndOutOfRangeNumbersGiveTheEmptyText)
{
    // INT_MIN and INT_MAX require the range check to come before any index arithmetic, which could
    // overflow at these ends.
    for (int n : {361, 365, 366, 367, 368, 369, 370, 371, 586, 0, -1, 595, 100000, INT_MIN, INT_MAX})
        EXPECT_TRUE(GetUiText(n).isEmpty()) << n;
}

TEST(UiTexts, EdgeCases)
{
    EXPECT_EQ(GetUiText(1), QStringLiteral("Tekrar Bağlan"));
    EXPECT_EQ(GetUiText(594), QStringLiteral("Sistemdeki tüm bilgileriniz 4 gün içerisinde "
                                             "silinecektir.Yetkililere iletilmiştir."));
    const QString seven = GetUiText(7);
    // The order is line feed, then carriage return, the reverse of the usual pair.
    EXPECT_EQ(seven.count(QStringLiteral("\n\r")), 2);
    EXPECT_TRUE(seven.contains(QStringLiteral("\"Giriş\"")));
    // The arithmetic runs: 192 + reason, 410 + message number, 532 + button.
    EXPECT_FALSE(GetUiText(192).isEmpty());
    EXPECT_FALSE(GetUiText(411).isEmpty());
    EXPECT_FALSE(GetUiText(535).isEmpty());
}

TEST(UiTexts, WebAddressTextUsesTheConfiguredHost)
{
    const QString host = ServiceConfig::webHost();
    // With an empty host the comparison below could pass without showing that a host was inserted.
    ASSERT_FALSE(host.isEmpty());
    EXPECT_EQ(GetUiText(49), QStringLiteral("Kameralı-Sesli Sohbet ( ") + host + QStringLiteral(" )  v"));
}

TEST(UiTexts, DialogButtonCaptions)
{
    EXPECT_EQ(GetDialogButtonCaption(1, 1), QStringLiteral("Tamam"));
    EXPECT_EQ(GetDialogButtonCaption(2, 1), QStringLiteral("İptal"));
    EXPECT_EQ(GetDialogButtonCaption(1, 2), QStringLiteral("OK"));
    EXPECT_EQ(GetDialogButtonCaption(2, 2), QStringLiteral("Cancel"));
    EXPECT_EQ(GetDialogButtonCaption(1, kUiLanguageIndex), QStringLiteral("Tamam"));
    // Each row breaks one limit: button 0, 3 or -1, or language 0 or 3. The valid values of both
    // are 1 and 2.
    for (auto [w, l] : {std::pair{0, 1}, {3, 1}, {1, 0}, {1, 3}, {-1, 2}})
        EXPECT_TRUE(GetDialogButtonCaption(w, uint8_t(l)).isEmpty()) << w << "," << l;
}

TEST(OkeyTexts, EveryTextMatchesTheFixture)
{
    const QMap<int, QString> fixture = loadFixture("okey_texts.tsv");
    ASSERT_EQ(fixture.size(), kOkeyMessageCount);
    for (int n = 1; n <= kOkeyMessageCount; ++n)
        EXPECT_EQ(OkeyMessageText(n, 1), fixture.value(n)) << "text " << n;
}

TEST(OkeyTexts, EdgeCases)
{
    EXPECT_EQ(OkeyMessageText(54, 1), QStringLiteral("İkinci oldunuz ve"));
    EXPECT_EQ(OkeyMessageText(2, 1), QStringLiteral("Yeni Elin Otomatik Dağıtılması Bekleniyor...(10 sn.)"));
    EXPECT_EQ(OkeyMessageText(46, 1),
              QStringLiteral("Daha önce çift açmışsınız.Seri alanına açamazsınız. Sadece işleme yapabilirsiniz"));
    EXPECT_TRUE(OkeyMessageText(55, 1).isEmpty());
    EXPECT_TRUE(OkeyMessageText(0, 1).isEmpty());
    EXPECT_TRUE(OkeyMessageText(-7, 1).isEmpty());
    // Language 1 alone has texts. Numbers 0, 55 and 56 also check that a bad number together with
    // a bad language stays empty.
    for (int n = 0; n <= 56; ++n) {
        EXPECT_TRUE(OkeyMessageText(n, 2).isEmpty()) << n;
        EXPECT_TRUE(OkeyMessageText(n, 0).isEmpty()) << n;
    }
}
