#pragma once

// A hostile messenger server on loopback for the tests and the flood tool: the messenger's
// address server (it takes the client's 0xFE and names its own chat server) and a chat server
// that takes the client's raw key packet, logs the client in (challenge 59, the login 52, the
// accepted login 54 as a paid member) and then sends whatever packets the caller writes, framed
// and enciphered as the real server does (UInt16 length, Int32 plain size, AES-256-ECB blocks).
// The packets themselves are built by hand from the byte layouts ([len:1] texts in the code
// page, little-endian integers). It points the messenger at itself through the environment
// (DEDO_MESSENGER_ADDRESS_HOST and _PORT) while it lives.
//
// Owner: the test or tool that makes it. Thread: the thread that made it (its sockets live on that
// thread's event loop; the client's own reader thread does the receiving).

#include "tools/local_service/FrameCodec.h"
#include "tools/local_service/MessengerService.h"

#include <QByteArray>
#include <QHostAddress>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <cstdint>
#include <optional>
#include <vector>

class DusmanMessengerSunucusu
{
public:
    DusmanMessengerSunucusu()
    {
        m_adres.listen(QHostAddress::LocalHost);
        m_sohbet.listen(QHostAddress::LocalHost);
        QObject::connect(&m_adres, &QTcpServer::newConnection, &m_adres, [this] {
            while (QTcpSocket *a = m_adres.nextPendingConnection()) {
                QObject::connect(a, &QTcpSocket::readyRead, a, [this, a] {
                    if (a->readAll().contains('\xFE'))
                        a->write(QByteArray(1, '\x07') + yazi(QStringLiteral("127.0.0.1")) +
                                 i32(int32_t(m_sohbet.serverPort())));
                });
                QObject::connect(a, &QTcpSocket::disconnected, a, &QObject::deleteLater);
            }
        });
        QObject::connect(&m_sohbet, &QTcpServer::newConnection, &m_sohbet, [this] {
            while (QTcpSocket *c = m_sohbet.nextPendingConnection()) {
                m_istemci = c;
                m_anahtar.reset();
                m_gelen.clear();
                m_paketler.clear();
                QObject::connect(c, &QTcpSocket::readyRead, c, [this, c] {
                    if (c == m_istemci)
                        oku();
                });
            }
        });
        qputenv("DEDO_MESSENGER_ADDRESS_HOST", "127.0.0.1");
        qputenv("DEDO_MESSENGER_ADDRESS_PORT", QByteArray::number(m_adres.serverPort()));
    }
    ~DusmanMessengerSunucusu()
    {
        qunsetenv("DEDO_MESSENGER_ADDRESS_HOST");
        qunsetenv("DEDO_MESSENGER_ADDRESS_PORT");
    }
    DusmanMessengerSunucusu(const DusmanMessengerSunucusu &) = delete;
    DusmanMessengerSunucusu &operator=(const DusmanMessengerSunucusu &) = delete;

    bool dinliyor() const { return m_adres.isListening() && m_sohbet.isListening(); }

    // Waits for the client's key, challenges it, waits for its login and accepts it.
    bool girisYaptir(int ms = 20000)
    {
        if (!QTest::qWaitFor([this] { return m_anahtar.has_value(); }, ms))
            return false;
        gonder(QByteArray(1, char(59)) + i32(0x1234567));
        if (!QTest::qWaitFor([this] { return paketGeldi(52); }, ms))
            return false;
        // Age 30, male, a city, no picture, a paid member.
        gonder(QByteArray("\x36\x1E\x00", 3) + yazi(QStringLiteral("Ankara")) + QByteArray("\x00\x01", 2));
        return true;
    }

    // One packet (its code first), framed and enciphered.
    void gonder(const QByteArray &paket)
    {
        if (m_istemci && m_anahtar)
            m_istemci->write(localsvc::messengerFrame(*m_anahtar, paket));
    }
    // Bytes written but not yet taken by the socket.
    qint64 yazilacak() const { return m_istemci ? m_istemci->bytesToWrite() : 0; }
    bool bagli() const { return m_istemci && m_istemci->state() == QAbstractSocket::ConnectedState; }
    // Codes of the client's packets so far, in order.
    const std::vector<uint8_t> &paketler() const { return m_paketler; }
    bool paketGeldi(uint8_t kod) const
    {
        for (uint8_t k : m_paketler)
            if (k == kod)
                return true;
        return false;
    }

    // ---- the byte layouts
    // A [len:1] text in the code page (the tests' nicks and texts are ASCII).
    static QByteArray yazi(const QString &t)
    {
        const QByteArray b = t.toLatin1().left(255);
        return QByteArray(1, char(b.size())) + b;
    }
    static QByteArray i32(int32_t v)
    {
        QByteArray b;
        for (int i = 0; i < 4; ++i)
            b.append(char((uint32_t(v) >> (8 * i)) & 0xFF));
        return b;
    }
    // 60: the friends (at most 255 nicks a list); 55: offers waiting for an answer.
    static QByteArray nickListesi(uint8_t kod, const QStringList &nickler)
    {
        QByteArray p(1, char(kod));
        p.append(char(uint8_t(nickler.size())));
        for (const QString &n : nickler)
            p += yazi(n);
        return p;
    }
    // 73: a friend's line (not failed), in a colour.
    static QByteArray satir(const QString &nick, const QString &mesaj)
    {
        return QByteArray(1, char(73)) + QByteArray(1, '\0') + yazi(nick) + QByteArray("\x00\x00\x80", 3) +
               yazi(mesaj);
    }
    // 74: an offline message delivered now.
    static QByteArray offlineMesaj(const QString &nick, const QString &zaman, const QString &mesaj)
    {
        return QByteArray(1, char(74)) + yazi(nick) + yazi(zaman) + QByteArray("\x00\x00\x80", 3) + yazi(mesaj);
    }

private:
    void oku()
    {
        m_gelen += m_istemci->readAll();
        if (!m_anahtar) {
            if (m_gelen.size() < 35)
                return;
            m_anahtar = localsvc::keyFromText(localsvc::messengerUnscrambleKey(m_gelen.mid(3, 32)));
            m_gelen.remove(0, 35);
        }
        while (m_gelen.size() >= 2) {
            const int n = uint8_t(m_gelen[0]) | (uint8_t(m_gelen[1]) << 8);
            if (m_gelen.size() < 2 + n)
                break;
            const auto govde = localsvc::decodeBody(*m_anahtar, m_gelen.mid(2, n));
            if (govde && !govde->isEmpty())
                m_paketler.push_back(uint8_t(govde->at(0)));
            m_gelen.remove(0, 2 + n);
        }
    }

    QTcpServer m_adres;
    QTcpServer m_sohbet;
    QPointer<QTcpSocket> m_istemci;
    std::optional<localsvc::AesKey> m_anahtar;
    QByteArray m_gelen;
    std::vector<uint8_t> m_paketler;
};
