// The rate limit of repeated warnings: the first few in full, then one line per power of ten
// with the count so far; every site counts on its own.

#include <gtest/gtest.h>

#include "common/UyariSiniri.h"

#include <QStringList>

namespace {

Q_LOGGING_CATEGORY(lcSinirDeneme, "dedo.sinirdeneme")

QStringList *g_satirlar = nullptr;

void topla(QtMsgType tur, const QMessageLogContext &baglam, const QString &metin)
{
    if (g_satirlar && tur == QtWarningMsg && QByteArray(baglam.category) == "dedo.sinirdeneme")
        g_satirlar->append(metin);
}

void birinci(int i) { qCWarningSinirli(lcSinirDeneme) << "first site" << i; }
void ikinci() { qCWarningSinirli(lcSinirDeneme) << "second site"; }

} // namespace

TEST(UyariSiniri, TheFirstFewThenOneLinePerPowerOfTen)
{
    const struct {
        uint64_t n;
        bool yazilir;
    } durumlar[] = {{1, true},   {5, true},    {6, false},   {9, false},    {10, true},  {11, false},
                    {100, true}, {200, false}, {1000, true}, {1001, false}, {10000, true}};
    for (const auto &d : durumlar)
        EXPECT_EQ(TUyariSiniri::yazilirMi(d.n), d.yazilir) << d.n;

    QStringList satirlar;
    g_satirlar = &satirlar;
    const QtMessageHandler onceki = qInstallMessageHandler(topla);
    for (int i = 1; i <= 100000; ++i)
        birinci(i);
    ikinci();
    qInstallMessageHandler(onceki);
    g_satirlar = nullptr;
    // 5 in full, then the 10th, 100th, ... 100 000th: 10 lines; the other site has its own count.
    ASSERT_EQ(satirlar.size(), 11);
    EXPECT_EQ(satirlar.at(0), QStringLiteral("first site 1"));
    EXPECT_EQ(satirlar.at(4), QStringLiteral("first site 5"));
    EXPECT_EQ(satirlar.at(5), QStringLiteral("[10x] first site 10"));
    EXPECT_EQ(satirlar.at(9), QStringLiteral("[100000x] first site 100000"));
    EXPECT_EQ(satirlar.at(10), QStringLiteral("second site"));
}
