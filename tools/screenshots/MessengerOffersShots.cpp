// The messenger panel's offers, add-contact and search screens on an 800 x 480 window: the
// offers page, the picture viewer, the add-contact page, the nick input box, the search counts
// dialog, a page of search results, and the waiting and refusal toasts. Packets go straight to
// the panel's dispatcher; its connection goes to a port where nothing listens.

#include "tools/screenshots/ShotAreas.h"

#include "messenger/KelvozTazuOrtak.h"
#include "messenger/LyKisiEkle.h"
#include "messenger/LyTeklifler.h"
#include "messenger/MessengerMetinleri.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/controls/MyEdit.h"
#include "ui/plus/DialogYonetici.h"
#include "ui/plus/Ekran.h"
#include "ui/plus/frInputDialogPlus.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <QTest>
#include <QWidget>

namespace screenshots {

namespace {

// A [len:1] text in the code page (ASCII and the Turkish letters used below).
QByteArray yazi(const QString &t)
{
    static const std::pair<char16_t, char> harfler[] = {{u'ş', char(0xFE)}, {u'ğ', char(0xF0)}, {u'ü', char(0xFC)},
                                                       {u'ı', char(0xFD)}, {u'İ', char(0xDD)}, {u'ç', char(0xE7)},
                                                       {u'ö', char(0xF6)}};
    QByteArray b;
    for (QChar c : t) {
        char k = c.toLatin1();
        for (const auto &[u, cp] : harfler)
            if (c.unicode() == u)
                k = cp;
        b += k;
    }
    return QByteArray(1, char(b.size())) + b;
}

QByteArray resim()
{
    QImage img(160, 120, QImage::Format_RGB32);
    img.fill(QColor(0x3C, 0x8D, 0xBC));
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 224, 189));
        p.drawEllipse(QPointF(80, 50), 26, 30);
        p.drawEllipse(QPointF(80, 135), 50, 45);
    }
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    QImageWriter(&buf, "jpeg").write(img);
    return b;
}

QByteArray i32(int32_t v)
{
    QByteArray b;
    for (int i = 0; i < 4; ++i)
        b += char((uint32_t(v) >> (8 * i)) & 0xFF);
    return b;
}

struct TeklifSahnesi
{
    TeklifSahnesi()
    {
        qputenv("DEDO_MESSENGER_ADDRESS_HOST", "127.0.0.1");
        qputenv("DEDO_MESSENGER_ADDRESS_PORT", "9");
        pencere.resize(800, 480);
        TKelvozTazuOrtak::Ayarlar a;
        a.nick = QStringLiteral("deneme");
        a.parola = QStringLiteral("x");
        a.s = 1.5;
        a.KapatProc = [] {};
        panel = new TKelvozTazuOrtak(&pencere, std::move(a));
        panel->setGeometry(pencere.rect());
        pencere.show();
        if (!QTest::qWaitFor([&] { return panel->Oturum().TekrarBaglanGorunur(); }, 5000))
            qWarning("The messenger panel did not give up its connection in time");
        ver(54, QByteArray("\x1E\x00", 2) + yazi(QStringLiteral("İzmir")) + QByteArray("\x00\x01", 2));
        ver(60, QByteArray(1, 3) + yazi(QStringLiteral("AHMET")) + yazi(QStringLiteral("BURAK")) +
                    yazi(QStringLiteral("CEREN")));
    }
    ~TeklifSahnesi()
    {
        qunsetenv("DEDO_MESSENGER_ADDRESS_HOST");
        qunsetenv("DEDO_MESSENGER_ADDRESS_PORT");
    }
    void ver(uint8_t kod, const QByteArray &govde)
    {
        TMemoryStream s(govde);
        panel->Oturum().SocketIsle().PaketIsle(kod, s);
    }
    void teklifler()
    {
        ver(62, yazi(QStringLiteral("DERYA")) + QByteArray("\x16\x01", 2) + yazi(QStringLiteral("Muğla")) +
                    QByteArray("\x01\x01", 2));
        ver(62, yazi(QStringLiteral("KAAN")) + QByteArray("\x1D\x00", 2) + yazi(QStringLiteral("Ankara")) +
                    QByteArray("\x00\x00", 2));
        ver(62, yazi(QStringLiteral("pınar")) + QByteArray("\x19\x01", 2) + yazi(QString()) +
                    QByteArray("\x01\x00", 2));
    }
    void aramaSonucu()
    {
        panel->KisiEkle()->AramaPaketiGonder(1, 1);
        const char *adlar[] = {"BUSE", "DERYA", "FUNDA", "HANDE", "AHMET", "LALE", "NESE", "SEDA"};
        QByteArray b = QByteArray(1, 0) + i32(9) + QByteArray("\x01\x01", 2) + QByteArray(1, char(std::size(adlar)));
        int i = 0;
        for (const char *a : adlar) {
            b += yazi(QString::fromLatin1(a)) + QByteArray(1, char(20 + i)) +
                 yazi(i % 2 ? QStringLiteral("Bursa") : QStringLiteral("İzmir")) + QByteArray(1, char(i % 3 == 0));
            ++i;
        }
        ver(72, b);
    }
    QImage cek(const ShotContext &ctx)
    {
        QCoreApplication::processEvents();
        QTest::qWait(20);
        ctx.gezin(&pencere);
        return pencere.grab().toImage();
    }
    QWidget pencere;
    TKelvozTazuOrtak *panel = nullptr;
};

} // namespace

QImage renderMessengerOffers(const ShotContext &ctx, MessengerOffersShot kind)
{
    TeklifSahnesi s;
    switch (kind) {
    case MessengerOffersShot::Teklifler:
        s.teklifler();
        s.panel->AnaTabSec(4);
        break;
    case MessengerOffersShot::ResimGoster:
        s.teklifler();
        s.panel->AnaTabSec(4);
        s.panel->ResimIste(QStringLiteral("DERYA"), 3, s.panel->Teklifler());
        s.ver(67, yazi(QStringLiteral("DERYA")) + QByteArray("\x00\x03", 2) + i32(int32_t(resim().size())) + resim());
        break;
    case MessengerOffersShot::KabulHint:
        s.teklifler();
        s.panel->AnaTabSec(4);
        s.ver(53, QByteArray("\x05\x03", 2));
        break;
    case MessengerOffersShot::KisiEkle:
        s.panel->AnaTabSec(2);
        break;
    case MessengerOffersShot::NickGir:
        s.panel->AnaTabSec(2);
        s.panel->KisiEkle()->NickileAraClick();
        if (auto *d = qobject_cast<TfrInputDialogPlus *>(
                s.panel->getEkran()->getDialogYonetici()->BuidliyiVer(QStringLiteral("nickileara"))))
            d->getEdit()->setText(QStringLiteral("kaan"));
        break;
    case MessengerOffersShot::Bekleniyor:
        s.panel->AnaTabSec(2);
        s.panel->KisiEkle()->NickeTeklifOrtak(QStringLiteral("kaan"));
        break;
    case MessengerOffersShot::Reddedildi:
        s.panel->AnaTabSec(2);
        s.panel->KisiEkle()->NickeTeklifOrtak(QStringLiteral("kaan"));
        s.ver(53, QByteArray("\x04\x0D", 2));
        break;
    case MessengerOffersShot::AramaSayilari:
        s.panel->AnaTabSec(2);
        s.panel->KisiEkle()->OnlineAraClick();
        s.ver(71, i32(1523) + i32(811) + i32(712) + i32(96) + i32(40));
        break;
    case MessengerOffersShot::AramaSonuclari:
        s.panel->AnaTabSec(2);
        s.aramaSonucu();
        break;
    }
    return s.cek(ctx);
}

} // namespace screenshots
