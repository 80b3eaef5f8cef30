#pragma once

// A messenger client written from the byte layouts, for the local service's tests: the key
// packet, the challenge's answer and the login, then framed payloads both ways; the payloads
// read are kept in order. Helpers write Int32s, nicks and raw bytes; HamMessengerServisi is the
// fixture of a messenger service on the tests' thread with a hand-moved clock and a record of
// what it relays and keeps nothing of (MessengerKaydi). Test thread.

#include "tests/support/OlayBeklemesi.h"
#include "tests/tools/local_service/MessengerKaydi.h"
#include "tools/local_service/FrameCodec.h"
#include "tools/local_service/Accounts.h"
#include "tools/local_service/MessengerService.h"
#include "tools/local_service/Scheduler.h"

#include <gtest/gtest.h>

#include <QTcpSocket>
#include <QTest>

#include <array>
#include <functional>
#include <optional>
#include <memory>
#include <vector>

namespace hammessenger {

using namespace localsvc;

constexpr int kHamCap = 5000;

inline QByteArray i32(int32_t v)
{
    QByteArray b;
    for (int i = 0; i < 4; ++i)
        b.append(char((uint32_t(v) >> (8 * i)) & 0xFF));
    return b;
}

// A nick as the wire has it: one length byte and the letters.
inline QByteArray nick(const char *n) { return QByteArray(1, char(qstrlen(n))) + QByteArray(n); }
inline QByteArray b(std::initializer_list<int> bytes)
{
    QByteArray r;
    for (int x : bytes)
        r.append(char(x));
    return r;
}

// A messenger client written from the byte layouts: the key packet, the challenge's answer and
// the login, then framed payloads both ways.
class HamIstemci
{
public:
    bool baglan(quint16 port, const char *ad, const char *parola, uint8_t kamera)
    {
        m_s.connectToHost(QHostAddress::LocalHost, port);
        if (!m_s.waitForConnected(kHamCap))
            return false;
        m_s.setSocketOption(QAbstractSocket::LowDelayOption, 1);
        const QByteArray anahtar("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
        m_key = keyFromText(anahtar);
        m_s.write(b({58, 32, 0}) + messengerUnscrambleKey(anahtar));
        QByteArray c;
        if (!bekle([&](const QByteArray &p) { return uint8_t(p[0]) == 59 && (c = p, true); }))
            return false;
        const int32_t ch = int32_t(uint8_t(c[1]) | uint8_t(c[2]) << 8 | uint8_t(c[3]) << 16 | uint32_t(uint8_t(c[4])) << 24);
        gonder(b({59}) + i32(messengerChallengeAnswer(ch)));
        gonder(b({52}) + nick(ad) + nick(parola) + b({kamera, 0, 2}) + nick("1.0"));
        return bekle([](const QByteArray &p) { return uint8_t(p[0]) == 54; });
    }
    // The key packet only: the challenge the service sent back (nullopt when none came). The
    // caller answers it and logs in with payloads of its own.
    // ilkPaket: the raw key packet to write (empty: one made here for the same key).
    std::optional<int32_t> anahtarla(quint16 port, const QByteArray &ilkPaket = {})
    {
        m_s.connectToHost(QHostAddress::LocalHost, port);
        if (!m_s.waitForConnected(kHamCap))
            return std::nullopt;
        const QByteArray anahtar("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
        m_key = keyFromText(anahtar);
        m_s.write(ilkPaket.isEmpty() ? b({58, 32, 0}) + messengerUnscrambleKey(anahtar) : ilkPaket);
        QByteArray c;
        if (!bekle([&](const QByteArray &p) { return uint8_t(p[0]) == 59 && (c = p, true); }))
            return std::nullopt;
        return int32_t(uint8_t(c[1]) | uint8_t(c[2]) << 8 | uint8_t(c[3]) << 16 | uint32_t(uint8_t(c[4])) << 24);
    }
    void gonder(const QByteArray &yuk)
    {
        m_s.write(messengerFrame(m_key, yuk));
        m_s.flush();
    }
    // Reads frames until one matches; every payload read stays in `gelen`.
    bool bekle(const std::function<bool(const QByteArray &)> &uyan, int ms = kHamCap)
    {
        for (size_t i = m_bakilan; i < gelen.size(); ++i)
            if (uyan(gelen[i])) {
                m_bakilan = i + 1;
                return true;
            }
        m_bakilan = gelen.size();
        return bekleme::olaylarla([&] {
            oku();
            for (; m_bakilan < gelen.size(); ++m_bakilan)
                if (uyan(gelen[m_bakilan])) {
                    ++m_bakilan;
                    return true;
                }
            return false;
        }, ms);
    }
    bool bekleTam(const QByteArray &yuk) { return bekle([&](const QByteArray &p) { return p == yuk; }); }
    void oku()
    {
        m_tampon += m_s.readAll();
        while (m_tampon.size() >= 2) {
            const int n = uint8_t(m_tampon[0]) | (uint8_t(m_tampon[1]) << 8);
            if (m_tampon.size() < 2 + n)
                break;
            gelen.push_back(decodeBody(m_key, m_tampon.mid(2, n)).value_or(QByteArray("?")));
            if (!gelen.back().isEmpty())
                ++m_sayilar[uint8_t(gelen.back()[0])];
            m_tampon.remove(0, 2 + n);
        }
    }
    // The payloads of the code read so far (counted as they are read: a wait after a flood
    // asks it on every pass).
    int say(uint8_t kod)
    {
        oku();
        return m_sayilar[kod];
    }
    QTcpSocket &soket() { return m_s; }
    std::vector<QByteArray> gelen;

private:
    QTcpSocket m_s;
    AesKey m_key{};
    QByteArray m_tampon;
    size_t m_bakilan = 0;
    std::array<int, 256> m_sayilar{};
};

// A messenger service of no scripted contacts, started on the test's thread; its clock moves only
// through zaman.
class HamMessengerServisi : public ::testing::Test
{
protected:
    void SetUp() override
    {
        localsvc::MessengerOptions o;
        o.book.steps.clear();
        servis = std::make_unique<localsvc::MessengerService>(o, hesaplar, zaman);
        servis->setObserver(kayit);
        QString hata;
        ASSERT_TRUE(servis->start(&hata)) << hata.toStdString();
    }

    localsvc::Accounts hesaplar;
    localsvc::ManualScheduler zaman;
    std::unique_ptr<localsvc::MessengerService> servis;
    // What the service relayed and keeps nothing of.
    std::shared_ptr<MessengerKaydi> kayit = std::make_shared<MessengerKaydi>();
};

} // namespace hammessenger
