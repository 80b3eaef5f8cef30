/*
 * Sets up a messenger panel in a window of its own and plays the service's part with hand-built
 * packets. The constructor points the panel to a local address through the environment and returns
 * once the starting state is reached or the wait runs out. Scenes then feed packets through ver
 * and finish with cek, which takes the picture.
 */
#include "tools/screenshots/MessengerSahnesi.h"

#include "messenger/KelvozTazuOrtak.h"
#include "tests/support/MessengerKabukDublor.h"

#include <QTest>

namespace screenshots {

// The length must fit in one byte, so a text may have at most 255 characters. "İzmir" gives 05 DD
// 7A 6D 69 72.
QByteArray msnYazi(const QString &t)
{
    QByteArray b;
    for (QChar c : t) {
        // The letters outside Latin-1; the code page keeps the others at their own code points.
        switch (c.unicode()) {
        case u'ş': b += char(0xFE); break;
        case u'Ş': b += char(0xDE); break;
        case u'ğ': b += char(0xF0); break;
        case u'Ğ': b += char(0xD0); break;
        case u'ı': b += char(0xFD); break;
        case u'İ': b += char(0xDD); break;
        default: b += char(c.toLatin1()); break;
        }
    }
    return QByteArray(1, char(b.size())) + b;
}

// Lowest byte first: 1523 (0x5F3) gives F3 05 00 00.
QByteArray msnI32(int32_t v)
{
    QByteArray b;
    for (int i = 0; i < 4; ++i)
        b += char((uint32_t(v) >> (8 * i)) & 0xFF);
    return b;
}

MessengerSahnesi::MessengerSahnesi(bool sessiz)
{
    qputenv("DEDO_MESSENGER_ADDRESS_HOST", "127.0.0.1");
    if (sessiz) {
        // No port is given, so the system picks a free one; it is known only after listen.
        sessizSunucu.listen(QHostAddress::LocalHost);
        qputenv("DEDO_MESSENGER_ADDRESS_PORT", QByteArray::number(sessizSunucu.serverPort()));
    } else {
        qputenv("DEDO_MESSENGER_ADDRESS_PORT", "9");
    }
    pencere.resize(800, 480);
    TKelvozTazuOrtak::Ayarlar a;
    a.nick = QStringLiteral("deneme");
    a.parola = QStringLiteral("x");
    a.s = 1.5;
    a.kapatilabilir = true;
    panel = new TKelvozTazuOrtak(&pencere, std::move(a), std::make_unique<SahteMessengerKabuk>());
    panel->setGeometry(pencere.rect());
    pencere.show();
    // The wait keeps the event loop running, and a timeout only warns: the shot is still taken.
    const bool hazir = sessiz ? QTest::qWaitFor([&] { return sessizSunucu.hasPendingConnections(); }, 5000)
                              : QTest::qWaitFor([&] { return panel->Oturum().TekrarBaglanGorunur(); }, 5000);
    if (!hazir)
        qWarning("screenshots: the messenger panel did not reach the state to be shown in time");
}

MessengerSahnesi::~MessengerSahnesi()
{
    qunsetenv("DEDO_MESSENGER_ADDRESS_HOST");
    qunsetenv("DEDO_MESSENGER_ADDRESS_PORT");
}

void MessengerSahnesi::ver(uint8_t kod, const QByteArray &govde)
{
    TMemoryStream s(govde);
    panel->Oturum().SocketIsle().PaketIsle(kod, s);
}

void MessengerSahnesi::kendiProfili(const QString &sehir)
{
    ver(54, QByteArray("\x1E\x00", 2) + msnYazi(sehir) + QByteArray("\x00\x01", 2));
}

QImage MessengerSahnesi::cek(const ShotContext &ctx, QWidget *w)
{
    QWidget *hedef = w ? w : &pencere;
    QCoreApplication::processEvents();
    QTest::qWait(20);
    ctx.gezin(hedef);
    return hedef->grab().toImage();
}

} // namespace screenshots
