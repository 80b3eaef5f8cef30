// Passwords, the session key and the password store's key never reach the log: a registered
// login against the loopback fake service and a remembered-password save run with every
// category of the program at debug level, and all output is searched for them.

#include "tests/support/TestOturumu.h"
#include "tests/support/RoomTrafficFixture.h"
#include "tests/support/fake/FakeRoomService.h"

#include "protocol/Scramblers.h"
#include "protocol/session/requests/LoginRequests.h"
#include "shell/AyarDosyasi.h"
#include "shell/ParolaKasasi.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTest>

#include <mutex>

namespace {

constexpr int kCap = 20000;

// Records every message of every category, from any thread.
class TumCikti
{
public:
    TumCikti()
    {
        s_ben = this;
        s_onceki = qInstallMessageHandler(&yakala);
        QLoggingCategory::setFilterRules(QStringLiteral("dedo.*=true"));
    }
    ~TumCikti()
    {
        QLoggingCategory::setFilterRules(QString());
        qInstallMessageHandler(s_onceki);
        s_ben = nullptr;
    }
    QString metin() const
    {
        std::lock_guard lock(s_kilit);
        return m_metin;
    }

private:
    static void yakala(QtMsgType, const QMessageLogContext &ctx, const QString &m)
    {
        std::lock_guard lock(s_kilit);
        if (s_ben)
            s_ben->m_metin += QString::fromLatin1(ctx.category ? ctx.category : "") + QLatin1Char(' ') + m + '\n';
    }
    QString m_metin;
    static inline TumCikti *s_ben = nullptr;
    static inline QtMessageHandler s_onceki = nullptr;
    static inline std::mutex s_kilit;
};

// The forms a secret could take in a log line: as text, its UTF-8 and Latin-1 bytes, hex in
// both cases and base64.
QStringList bicimleri(const QByteArray &ham)
{
    QStringList l;
    l << QString::fromLatin1(ham) << QString::fromUtf8(ham) << QString::fromLatin1(ham.toHex())
      << QString::fromLatin1(ham.toHex()).toUpper() << QString::fromLatin1(ham.toBase64())
      << QString::fromLatin1(ham.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    return l;
}

} // namespace

TEST(GizliBilgiler, NeitherPasswordNorKeysReachTheLogAtDebugLevel)
{
    TumCikti cikti;
    const QString parola = QStringLiteral("Çok$Gizli-Parola42");
    const QString nick = QStringLiteral("kayitli");

    // A registered login on a real connection.
    fake::FakeRoomService servis;
    ASSERT_TRUE(servis.listening());
    Kayitci kayit;
    TOturumAyarlari a;
    a.alinanIPyebaglanMs = 1;
    a.oyunBaglanmaMs = 3000;
    a.tasima.koparMs = 1;
    a.tasima.veriBeklemeMs = 20;
    auto dmb = std::make_unique<TTestOturumu>(nullptr, xx101, xxMac, kayit.Cagirmalar(), 1, std::move(a));
    dmb->BuServerSecildiBaglan(servis.host(), servis.port());
    auto olayVar = [&](int kod, const QString &s1) {
        for (const Olay &o : kayit.olaylar)
            if (o.kod == kod && o.s.value(0) == s1)
                return true;
        return false;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return olayVar(5, "75533"); }, kCap));
    const QString oturumAnahtari = dmb->DMTcpClient().GetAesStr();
    ASSERT_FALSE(oturumAnahtari.isEmpty());
    KayitliGirisiGonder(*dmb, false, nick, parola);
    ASSERT_TRUE(QTest::qWaitFor([&] { return olayVar(7, "?"); }, kCap));
    ASSERT_EQ(servis.received(0, 0x6F).size(), 1u);
    EXPECT_EQ(dmb->Nickim.toUpper(), nick.toUpper());
    dmb.reset(); // the connection's teardown logs too

    // A remembered-password save and read-back through the settings file.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString anahtarDosyasi = dir.filePath(QStringLiteral("anahtar/parola.key"));
    auto kasa = std::make_shared<TDosyaAnahtarliParolaKasasi>(anahtarDosyasi);
    TAyarDosyasi ayar(dir.filePath(QStringLiteral("ayarxx101.ini")), dir.path(), kasa);
    ayar.NickIniyeKaydedilecekVeyasilinecekMi(true, true, nick, parola);
    QList<TNickIni> liste;
    ayar.InidenNickListeOku(liste);
    ASSERT_EQ(liste.size(), 1);
    EXPECT_EQ(liste[0].Pw, parola);
    QFile f(anahtarDosyasi);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray kasaAnahtari = QByteArray::fromHex(f.readAll().trimmed());
    ASSERT_EQ(kasaAnahtari.size(), 32);

    const QString log = cikti.metin();
    // The run did log (the search below is not over an empty text), and under its categories.
    EXPECT_TRUE(log.contains(QStringLiteral("dedo.protocol Registered login sent for"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("dedo.protocol Session key announced"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("dedo.shell Password remembered for"))) << log.toStdString();

    QStringList gizliler;
    gizliler << bicimleri(parola.toUtf8()) << bicimleri(parola.toLatin1()) << parola.toUpper();
    gizliler << bicimleri(oturumAnahtari.toLatin1()) << SwapEndsShiftUp(oturumAnahtari);
    gizliler << bicimleri(kasaAnahtari);
    for (const QString &g : gizliler) {
        ASSERT_GE(g.size(), 8);
        EXPECT_FALSE(log.contains(g)) << "found in the log: " << g.toStdString();
    }
}
