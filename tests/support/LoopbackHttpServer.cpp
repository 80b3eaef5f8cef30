/*
 * Serves canned answers through Qt signals, with no thread of its own. yeniBaglanti gathers each
 * connection's bytes until the blank line that ends the headers, then looks up the path: a raw
 * answer wins over a plain body, and an unknown path gets 404. All output passes through yaz,
 * which keeps the byte count. baslat must succeed before adres gives a usable address.
 */
#include "tests/support/LoopbackHttpServer.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>

LoopbackHttpServer::LoopbackHttpServer(QObject *parent) : QObject(parent)
{
    connect(&m_sunucu, &QTcpServer::newConnection, this, &LoopbackHttpServer::yeniBaglanti);
}

bool LoopbackHttpServer::baslat(quint16 port)
{
    if (!m_sunucu.listen(QHostAddress::LocalHost, port))
        return false;
    // Port 0 lets the system choose, so the real number is read back.
    m_port = m_sunucu.serverPort();
    return true;
}

// Stops listening only; connections already accepted stay open.
void LoopbackHttpServer::durdur() { m_sunucu.close(); }

QString LoopbackHttpServer::adres(const QString &yol) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(yol);
}

void LoopbackHttpServer::setGovde(const QString &yol, const QByteArray &govde, int durum)
{
    m_yanitlar.insert(yol, {govde, durum});
}

void LoopbackHttpServer::setHamYanit(const QString &yol, HamYanit yanit) { m_hamYanitlar.insert(yol, std::move(yanit)); }

void LoopbackHttpServer::yaz(QTcpSocket *s, const QByteArray &b)
{
    // A failed write returns -1, which must not lower the count.
    if (s->state() == QAbstractSocket::ConnectedState)
        m_yazilan += std::max<qint64>(s->write(b), 0);
}

void LoopbackHttpServer::hamYanitla(QTcpSocket *s, const HamYanit &y)
{
    yaz(s, y.bas);
    if (y.dolgu.isEmpty())
        return;
    if (y.aralikMs > 0) {
        // The socket owns the timer, so the pacing ends with the connection.
        auto *t = new QTimer(s);
        connect(t, &QTimer::timeout, s, [this, s, dolgu = y.dolgu] { yaz(s, dolgu); });
        t->start(y.aralikMs);
        return;
    }
    // As fast as the client reads: the queue is topped up as it drains.
    const auto doldur = [this, s, dolgu = y.dolgu] {
        // The limit is checked before each write, so the queue can pass 256 KiB by up to one fill.
        while (s->state() == QAbstractSocket::ConnectedState && s->bytesToWrite() < 256 * 1024)
            yaz(s, dolgu);
    };
    connect(s, &QTcpSocket::bytesWritten, s, doldur);
    doldur();
}

void LoopbackHttpServer::yeniBaglanti()
{
    while (QTcpSocket *s = m_sunucu.nextPendingConnection()) {
        ++m_baglanti;
        connect(s, &QTcpSocket::disconnected, this, [this] { ++m_kapanan; });
        connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        auto *tampon = new QByteArray;
        // The buffer lives exactly as long as its socket.
        connect(s, &QObject::destroyed, s, [tampon] { delete tampon; });
        connect(s, &QTcpSocket::readyRead, this, [this, s, tampon] {
            // One answer per connection: later bytes are read and dropped.
            if (s->property("yanitlandi").toBool()) {
                s->readAll();
                return;
            }
            tampon->append(s->readAll());
            if (!tampon->contains("\r\n\r\n") || m_sessiz)
                return;
            s->setProperty("yanitlandi", true);
            const QByteArray ilkSatir = tampon->left(tampon->indexOf("\r\n"));
            m_istekler.append(QString::fromLatin1(ilkSatir));
            const QList<QByteArray> parca = ilkSatir.split(' ');
            // "GET /x HTTP/1.1" yields "/x"; a query string stays part of the key.
            const QString yol = parca.size() >= 2 ? QString::fromLatin1(parca[1]) : QString();
            if (const auto ham = m_hamYanitlar.constFind(yol); ham != m_hamYanitlar.cend()) {
                hamYanitla(s, *ham);
                return;
            }
            const auto it = m_yanitlar.constFind(yol);
            const int durum = it == m_yanitlar.cend() ? 404 : it->durum;
            const QByteArray govde = it == m_yanitlar.cend() ? QByteArray("yok") : it->govde;
            QByteArray yanit = "HTTP/1.0 " + QByteArray::number(durum) + (durum == 200 ? " OK" : " Hata") + "\r\n";
            yanit += "Content-Type: text/plain\r\nContent-Length: " + QByteArray::number(govde.size()) + "\r\n";
            yanit += "Connection: close\r\n\r\n" + govde;
            yaz(s, yanit);
            // Closes once the queued bytes are written.
            s->disconnectFromHost();
        });
    }
}
