// The remote settings download against a web server that never finishes its body: the
// transfer has an overall deadline, after which the fetch fails like any other failure.

#include "shell/WebdenAyarIndirici.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// A web server that sends its headers and then one byte of the body at a time, forever.
class DamlatanSunucu : public QObject
{
public:
    DamlatanSunucu()
    {
        connect(&m_sunucu, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = m_sunucu.nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [s] {
                    if (!s->property("yanitlandi").toBool() && s->readAll().contains("\r\n\r\n")) {
                        s->setProperty("yanitlandi", true);
                        s->write("HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 200000\r\n\r\n");
                        auto *t = new QTimer(s);
                        connect(t, &QTimer::timeout, s, [s] { s->write("O"); });
                        t->start(20);
                    }
                });
            }
        });
        m_sunucu.listen(QHostAddress::LocalHost);
    }
    QString adres() const { return QStringLiteral("http://127.0.0.1:%1/x").arg(m_sunucu.serverPort()); }

private:
    QTcpServer m_sunucu;
};

TEST(UzakAyarIndirme, ATricklingBodyFailsAtTheOverallDeadline)
{
    DamlatanSunucu sunucu;
    TWebdenAyarIndirici ind;
    ind.setZamanAsimiMs(5000); // never reached: a byte comes every 20 ms
    ind.setToplamSureMs(400);
    bool bitti = false;
    std::optional<QByteArray> sonuc = QByteArray("x");
    ASSERT_TRUE(ind.Baslat(sunucu.adres(), [&](std::optional<QByteArray> g) {
        bitti = true;
        sonuc = std::move(g);
    }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return bitti; }, 4000));
    EXPECT_FALSE(sonuc.has_value());
    EXPECT_FALSE(ind.calisiyor());
    // The next fetch may start at once.
    bool ikinci = false;
    EXPECT_TRUE(ind.Baslat(sunucu.adres(), [&](std::optional<QByteArray>) { ikinci = true; }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return ikinci; }, 4000));
}

} // namespace
