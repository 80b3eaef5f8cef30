// The remote settings download against a hostile web host: a body that never ends (with and
// without chunks), a flood of header lines, headers that trickle past the deadline. Each time
// the client itself closes the connection at the bound: the fetch fails, and no more than a
// read buffer is taken past the cap.

#include "shell/WebdenAyarIndirici.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

enum class Tur { SonsuzGovde, SonsuzParca, BaslikSeli, DamlayanBaslik };

// Answers every request as `tur` says, writing as fast as the client reads.
class SaldirganSunucu : public QObject
{
public:
    explicit SaldirganSunucu(Tur tur) : m_tur(tur)
    {
        connect(&m_sunucu, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = m_sunucu.nextPendingConnection()) {
                ++m_baglanti;
                connect(s, &QTcpSocket::disconnected, this, [this] { ++m_kapanan; });
                connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    if (s->property("yanitlandi").toBool() || !s->readAll().contains("\r\n\r\n"))
                        return;
                    s->setProperty("yanitlandi", true);
                    basla(s);
                });
            }
        });
        m_sunucu.listen(QHostAddress::LocalHost);
    }
    QString adres() const { return QStringLiteral("http://127.0.0.1:%1/zq/ayar.htm").arg(m_sunucu.serverPort()); }
    int baglanti() const { return m_baglanti; }
    int kapanan() const { return m_kapanan; }
    qint64 yazilan() const { return m_yazilan; }

private:
    void yaz(QTcpSocket *s, const QByteArray &b)
    {
        if (s->state() != QAbstractSocket::ConnectedState)
            return;
        m_yazilan += s->write(b);
    }
    void doldur(QTcpSocket *s)
    {
        static const QByteArray govde(64 * 1024, 'O');
        static const QByteArray parca = QByteArray::number(64 * 1024, 16) + "\r\n" + govde + "\r\n";
        static const QByteArray satir = "X-Dolgu: " + QByteArray(100, 'b') + "\r\n";
        while (s->state() == QAbstractSocket::ConnectedState && s->bytesToWrite() < 256 * 1024) {
            switch (m_tur) {
            case Tur::SonsuzGovde:
                yaz(s, govde);
                break;
            case Tur::SonsuzParca:
                yaz(s, parca);
                break;
            case Tur::BaslikSeli:
                yaz(s, satir.repeated(100));
                break;
            case Tur::DamlayanBaslik:
                return;
            }
        }
    }
    void basla(QTcpSocket *s)
    {
        switch (m_tur) {
        case Tur::SonsuzGovde:
            yaz(s, "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\n");
            break;
        case Tur::SonsuzParca:
            yaz(s, "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n");
            break;
        case Tur::BaslikSeli:
        case Tur::DamlayanBaslik:
            yaz(s, "HTTP/1.1 200 OK\r\n");
            break;
        }
        if (m_tur == Tur::DamlayanBaslik) {
            auto *t = new QTimer(s);
            connect(t, &QTimer::timeout, s, [this, s] { yaz(s, "X-Yavas: 1\r\n"); });
            t->start(20);
            return;
        }
        connect(s, &QTcpSocket::bytesWritten, s, [this, s] { doldur(s); });
        doldur(s);
    }

    Tur m_tur;
    QTcpServer m_sunucu;
    int m_baglanti = 0;
    int m_kapanan = 0;
    qint64 m_yazilan = 0;
};

} // namespace

TEST(UzakAyarSinirlari, TheClientClosesTheSocketAtEachBound)
{
    constexpr qint64 kMB = 1024 * 1024;
    const struct {
        const char *ad;
        Tur tur;
        int toplamMs;
    } durumlar[] = {
        {"a body without end", Tur::SonsuzGovde, 30000},
        {"chunks without end", Tur::SonsuzParca, 30000},
        {"a flood of header lines", Tur::BaslikSeli, 30000},
        {"headers trickling past the deadline", Tur::DamlayanBaslik, 300},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        SaldirganSunucu sunucu(d.tur);
        TWebdenAyarIndirici ind;
        ind.setToplamSureMs(d.toplamMs);
        bool bitti = false;
        std::optional<QByteArray> sonuc = QByteArray("x");
        QElapsedTimer sure;
        sure.start();
        ASSERT_TRUE(ind.Baslat(sunucu.adres(), [&](std::optional<QByteArray> g) {
            bitti = true;
            sonuc = std::move(g);
        }));
        ASSERT_TRUE(QTest::qWaitFor([&] { return bitti; }, 20000));
        const qint64 bittiMs = sure.elapsed();
        EXPECT_FALSE(sonuc.has_value());
        EXPECT_FALSE(ind.calisiyor());
        // The server sees its connection closed by the client.
        ASSERT_TRUE(QTest::qWaitFor([&] { return sunucu.kapanan() == sunucu.baglanti(); }, 10000));
        const qint64 kapandiMs = sure.elapsed();
        // Read past the cap: at most a read buffer or two, far under a megabyte.
        const qint64 sinir = d.tur == Tur::SonsuzGovde || d.tur == Tur::SonsuzParca
            ? TWebdenAyarIndirici::kEnBuyukGovde
            : TWebdenAyarIndirici::kEnBuyukBaslik;
        EXPECT_LT(ind.okunanBayt() - sinir, kMB);
        EXPECT_LE(ind.okunanBayt(), sinir + 4 * TWebdenAyarIndirici::kOkumaParcasi);
        std::printf("[ figures  ] %s: read %lld bytes (%lld past the bound), failed after %lld ms, closed after %lld ms\n",
                    d.ad, (long long)ind.okunanBayt(), (long long)(ind.okunanBayt() - sinir), (long long)bittiMs,
                    (long long)kapandiMs);
    }
}
