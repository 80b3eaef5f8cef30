// The messenger panel (messenger/) on an 800 x 480 window as the room screen's tab shows it: a
// long contact list, a group closed, the row menu, the own-nick menu and the state list, the
// connection-status screen while connecting and after a drop, and the privacy and start-up
// dialogs. The panel's packets are given straight to its dispatcher; its connection goes to a
// port where nothing listens.

#include "tools/screenshots/ShotAreas.h"

#include "messenger/KelvozTazuOrtak.h"
#include "messenger/MessengerMetinleri.h"
#include "messenger/MsnListe.h"
#include "messenger/MyPopUp.h"
#include "messenger/RecNickimBaslik.h"
#include "messenger/frGizlilik.h"

#include <QTcpServer>
#include <QTest>
#include <QWidget>

#include <memory>

namespace screenshots {

namespace {

QByteArray metin(const QString &t)
{
    QByteArray b;
    for (QChar c : t) {
        // The few Turkish letters the names below use, in the code page.
        switch (c.unicode()) {
        case u'ş': b += char(0xFE); break;
        case u'Ş': b += char(0xDE); break;
        case u'ğ': b += char(0xF0); break;
        case u'ü': b += char(0xFC); break;
        case u'ı': b += char(0xFD); break;
        case u'İ': b += char(0xDD); break;
        case u'ç': b += char(0xE7); break;
        case u'ö': b += char(0xF6); break;
        default: b += char(c.toLatin1()); break;
        }
    }
    return QByteArray(1, char(b.size())) + b;
}

struct MsnSahne
{
    // sessiz: the address server accepts and says nothing (the panel stays on its first status
    // texts); otherwise nothing listens and the failed attempt is waited for before the packets.
    explicit MsnSahne(bool sessiz = false)
    {
        qputenv("DEDO_MESSENGER_ADDRESS_HOST", "127.0.0.1");
        if (sessiz) {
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
        a.KapatProc = [] {};
        panel = new TKelvozTazuOrtak(&pencere, std::move(a));
        panel->setGeometry(pencere.rect());
        pencere.show();
        const bool hazir = sessiz ? QTest::qWaitFor([&] { return sessizSunucu.hasPendingConnections(); }, 5000)
                                  : QTest::qWaitFor([&] { return panel->Oturum().TekrarBaglanGorunur(); }, 5000);
        if (!hazir)
            qWarning("The messenger panel did not reach the state to be shown in time");
    }
    ~MsnSahne()
    {
        qunsetenv("DEDO_MESSENGER_ADDRESS_HOST");
        qunsetenv("DEDO_MESSENGER_ADDRESS_PORT");
    }
    void ver(uint8_t kod, const QByteArray &govde)
    {
        TMemoryStream s(govde);
        panel->Oturum().SocketIsle().PaketIsle(kod, s);
    }
    void girisYap()
    {
        ver(54, QByteArray("\x1E\x00", 2) + metin(QStringLiteral("İzmir")) + QByteArray("\x00\x01", 2));
        const char *adlar[] = {"ayşe", "BURAK", "CEREN", "Çağla", "EMRE", "FATMA", "GÖKHAN", "HAKAN",
                               "IREM", "İLKER", "KEREM", "LEYLA", "MERT", "NAZLI", "ÖMER", "ŞULE",
                               "TUNA", "UFUK", "ZEYNEP", "deniz", "selin", "okan", "pınar", "rüya"};
        QByteArray liste(1, char(std::size(adlar)));
        for (const char *a : adlar)
            liste += metin(QString::fromUtf8(a));
        ver(60, liste);
        ver(55, QByteArray(1, 2) + metin(QStringLiteral("TOLGA")) + metin(QStringLiteral("UMUT")));
        int i = 0;
        for (const char *a : adlar) {
            if (i % 3 == 0) {
                QByteArray b = metin(QString::fromUtf8(a)) + QByteArray(1, char(20 + i)) + QByteArray(1, 0) +
                               metin(QStringLiteral("Ankara")) + QByteArray(1, 0) + QByteArray(1, char(i % 2)) +
                               QByteArray("\x00\x00\x02", 3);
                ver(56, b);
            }
            if (i == 4 || i == 10)
                ver(77, metin(QString::fromUtf8(a)) + QByteArray(1, char(i == 4 ? 4 : 3)));
            ++i;
        }
    }
    QImage cek(const ShotContext &ctx)
    {
        QCoreApplication::processEvents();
        QTest::qWait(20);
        ctx.gezin(&pencere);
        return pencere.grab().toImage();
    }
    QTcpServer sessizSunucu;
    QWidget pencere;
    TKelvozTazuOrtak *panel = nullptr;
};

} // namespace

QImage renderMessenger(const ShotContext &ctx, MessengerShotKind kind)
{
    if (kind == MessengerShotKind::Baglaniyor) {
        MsnSahne b(true);
        return b.cek(ctx);
    }
    MsnSahne s;
    if (kind == MessengerShotKind::Koptu) {
        s.girisYap();
        s.ver(64, QByteArray(1, 1));
        s.panel->Oturum().DisconnectOlunca();
        return s.cek(ctx);
    }
    s.girisYap();
    TMsnListeModel &m = s.panel->Oturum().Liste();
    switch (kind) {
    case MessengerShotKind::GrupKapali:
        s.panel->Oturum().GrupTiklandi(*m.getBaslik(1));
        break;
    case MessengerShotKind::SatirMenusu: {
        TMsnListeSatir *r = m.getBaslik(1)->Satir(2);
        s.panel->Liste()->PopupOlusturGoster(*r, {GetMessengerText(44), GetMessengerText(45), GetMessengerText(46),
                                                  GetMessengerText(57)},
                                             nullptr);
        break;
    }
    case MessengerShotKind::KendiMenusu:
        s.panel->KendiMenuAc();
        break;
    case MessengerShotKind::DurumListesi:
        s.panel->DurumListesiAc();
        break;
    case MessengerShotKind::Gizlilik: {
        auto *g = new TfrGizlilik(s.panel->Liste()->parentWidget(), 1.5, 2, 1, 0, nullptr);
        g->show();
        break;
    }
    case MessengerShotKind::Baslatma: {
        auto *b = new TfrBaslatmaAyari(s.panel->Liste()->parentWidget(), 1.5, QString());
        b->show();
        break;
    }
    default:
        break;
    }
    return s.cek(ctx);
}

} // namespace screenshots
