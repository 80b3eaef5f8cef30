// The messenger panel's offers, add-contact and search screens on an 800 x 480 window: the
// offers page, the picture viewer, the add-contact page, the nick input box, the search counts
// dialog, a page of search results, and the waiting and refusal toasts. The panel is the messenger
// scene of the shots.

#include "tools/screenshots/ShotAreas.h"

#include "messenger/KelvozTazuOrtak.h"
#include "messenger/LyKisiEkle.h"
#include "messenger/LyTeklifler.h"
#include "messenger/MessengerMetinleri.h"
#include "tools/screenshots/MessengerSahnesi.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/controls/MyEdit.h"
#include "ui/plus/DialogYonetici.h"
#include "ui/plus/Ekran.h"
#include "ui/plus/frInputDialogPlus.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <QWidget>

namespace screenshots {

namespace {

// Paints a simple head and shoulders and returns it as JPEG bytes made in memory, so the picture
// viewer's shot needs no image file.
QByteArray resim()
{
    QImage img(160, 120, QImage::Format_RGB32);
    img.fill(QColor(0x3C, 0x8D, 0xBC));
    {
        // The inner block ends the painter before the image is encoded; a painter must not still
        // be active on an image that is read elsewhere.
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

struct TeklifSahnesi : MessengerSahnesi
{
    TeklifSahnesi()
    {
        kendiProfili(QStringLiteral("İzmir"));
        // The leading byte is the number of names that follow, so it has to change together with
        // the list.
        ver(60, QByteArray(1, 3) + msnYazi(QStringLiteral("AHMET")) + msnYazi(QStringLiteral("BURAK")) +
                    msnYazi(QStringLiteral("CEREN")));
    }
    // Hands in three offers that differ in every field, so the rows of the page don't look alike.
    // The byte pairs are given with their length because a plain C string would end at the first
    // zero.
    void teklifler()
    {
        ver(62, msnYazi(QStringLiteral("DERYA")) + QByteArray("\x16\x01", 2) + msnYazi(QStringLiteral("Muğla")) +
                    QByteArray("\x01\x01", 2));
        ver(62, msnYazi(QStringLiteral("KAAN")) + QByteArray("\x1D\x00", 2) + msnYazi(QStringLiteral("Ankara")) +
                    QByteArray("\x00\x00", 2));
        // An empty QString becomes a lone zero length byte, so this offer has an empty city and
        // the fields after it keep their places.
        ver(62, msnYazi(QStringLiteral("pınar")) + QByteArray("\x19\x01", 2) + msnYazi(QString()) +
                    QByteArray("\x01\x00", 2));
    }
    void aramaSonucu()
    {
        // The search is sent before its answer is handed in, the order a real exchange has.
        panel->KisiEkle()->AramaPaketiGonder(1, 1);
        const char *adlar[] = {"BUSE", "DERYA", "FUNDA", "HANDE", "AHMET", "LALE", "NESE", "SEDA"};
        // The last count byte follows the array by itself, but the 9 is a separate number and
        // stays as it is when names are added.
        QByteArray b = QByteArray(1, 0) + msnI32(9) + QByteArray("\x01\x01", 2) + QByteArray(1, char(std::size(adlar)));
        int i = 0;
        for (const char *a : adlar) {
            // The fields vary with the index: BUSE (i = 0) gets 20, İzmir and 1, while SEDA (i =
            // 7) gets 27, Bursa and 0.
            b += msnYazi(QString::fromLatin1(a)) + QByteArray(1, char(20 + i)) +
                 msnYazi(i % 2 ? QStringLiteral("Bursa") : QStringLiteral("İzmir")) + QByteArray(1, char(i % 3 == 0));
            ++i;
        }
        ver(72, b);
    }
};

} // namespace

QImage renderMessengerOffers(const ShotContext &ctx, MessengerOffersShot kind)
{
    // A new scene for each call, so nothing opened for one shot is left over in the next.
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
        // The answer names the same contact as the request and repeats its 3. resim() runs twice,
        // once for the length and once for the bytes; both runs paint the same picture, so the two
        // agree.
        s.ver(67, msnYazi(QStringLiteral("DERYA")) + QByteArray("\x00\x03", 2) + msnI32(int32_t(resim().size())) +
                      resim());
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
        // The cast gives null if no input dialog is found under this id; the shot is then taken
        // without the typed nick.
        if (auto *d = qobject_cast<TfrInputDialogPlus *>(
                s.panel->Ekran()->getDialogYonetici()->BuidliyiVer(QStringLiteral("nickileara"))))
            d->getEdit()->setText(QStringLiteral("kaan"));
        break;
    case MessengerOffersShot::Bekleniyor:
        s.panel->AnaTabSec(2);
        s.panel->KisiEkle()->NickeTeklifOrtak(QStringLiteral("kaan"));
        break;
    case MessengerOffersShot::Reddedildi:
        s.panel->AnaTabSec(2);
        s.panel->KisiEkle()->NickeTeklifOrtak(QStringLiteral("kaan"));
        // Same steps as the waiting shot, and then this packet arrives while the offer is pending.
        s.ver(53, QByteArray("\x04\x0D", 2));
        break;
    case MessengerOffersShot::AramaSayilari:
        s.panel->AnaTabSec(2);
        s.panel->KisiEkle()->OnlineAraClick();
        s.ver(71, msnI32(1523) + msnI32(811) + msnI32(712) + msnI32(96) + msnI32(40));
        break;
    case MessengerOffersShot::AramaSonuclari:
        s.panel->AnaTabSec(2);
        s.aramaSonucu();
        break;
    }
    return s.cek(ctx);
}

} // namespace screenshots
