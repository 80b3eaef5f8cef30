// The messenger chat window with its camera strip: a chat's desktop form while a camera link is
// up, the contact's picture on the left and the own preview on the right, with the lines of the
// link. The panel gets its packets straight through its dispatcher (its connection goes to a
// port where nothing listens); the chat's camera is the shell's messenger camera on a synthetic
// camera that never delivers by itself, the shot hands it its pictures. Also the own-nick menu's
// camera test on the panel's list page.

#include "tools/screenshots/ShotAreas.h"

#include "camera/KameraKaresi.h"
#include "camera/KameraYonetici.h"
#include "camera/KareKaynagi.h"
#include "camera/frKameraGosterici.h"
#include "camera/frKarsiKameraGosterici.h"
#include "messenger/KelvozTazuOrtak.h"
#include "messenger/LyOzel.h"
#include "messenger/LyOzeller.h"
#include "messenger/MessengerMetinleri.h"
#include "messenger/MsnListe.h"
#include "messenger/frmOzel.h"
#include "shell/MsnKameraKancasi.h"
#include "tests/support/MessengerKabukDublor.h"
#include "ui/base/Clock.h"
#include "ui/controls/MyEdit.h"
#include "ui/plus/Ekran.h"

#include <QTest>
#include <QWidget>

#include <functional>

namespace screenshots {

namespace {
QByteArray yazi(const char *t) { return QByteArray(1, char(qstrlen(t))) + QByteArray(t); }

// The messenger panel signed in, with the shell's messenger camera on a synthetic camera that
// never delivers by itself; sahne builds the scene and returns the picture.
QImage msnKameraSahnesi(const std::function<QImage(TKelvozTazuOrtak *, TMsnKameraKancasi *, QWidget &)> &sahne)
{
    qputenv("DEDO_MESSENGER_ADDRESS_HOST", "127.0.0.1");
    qputenv("DEDO_MESSENGER_ADDRESS_PORT", "9");
    ui::FakeClock saat;
    QWidget pencere;
    pencere.resize(800, 480);
    TKelvozTazuOrtak::Ayarlar a;
    a.nick = QStringLiteral("deneme");
    a.parola = QStringLiteral("x");
    a.kamera = 1;
    a.s = 1.5;
    a.kapatilabilir = true;
    auto *panel = new TKelvozTazuOrtak(&pencere, std::move(a), std::make_unique<SahteMessengerKabuk>());
    panel->setGeometry(pencere.rect());
    TSentetikAyar sa;
    sa.ilkKareGecikmeMs = 600000; // never by itself
    TMsnKameraKancasiAyar ka;
    ka.saat = &saat;
    ka.tekilNumara = [panel] { return panel->Ekran() ? panel->Ekran()->TekilIsimNumaraVer() : 0; };
    auto kanca = std::make_unique<TMsnKameraKancasi>(std::move(ka), std::make_unique<TSentetikKareKaynagi>(sa));
    TMsnKameraKancasi *k = kanca.get();
    panel->setKameraBaglantisi(std::move(kanca));
    pencere.show();
    if (!QTest::qWaitFor([&] { return panel->Oturum().TekrarBaglanGorunur(); }, 5000))
        qWarning("screenshots: the messenger's failed connection attempt did not end in time");
    auto ver = [&](uint8_t kod, const QByteArray &govde) {
        TMemoryStream s(govde);
        panel->Oturum().SocketIsle().PaketIsle(kod, s);
    };
    ver(54, QByteArray("\x1E\x00", 2) + yazi("Izmir") + QByteArray("\x00\x01", 2));
    ver(60, QByteArray(1, 2) + yazi("ZEYNEP") + yazi("EMRE"));
    ver(56, yazi("ZEYNEP") + QByteArray("\x17\x01", 2) + yazi("Ankara") + QByteArray("\x00\x01\x01\x00\x02", 5));
    const QImage r = sahne(panel, k, pencere);
    delete panel;
    qunsetenv("DEDO_MESSENGER_ADDRESS_HOST");
    qunsetenv("DEDO_MESSENGER_ADDRESS_PORT");
    return r;
}
} // namespace

QImage renderMessengerCameraStrip(const ShotContext &ctx)
{
    return msnKameraSahnesi([&](TKelvozTazuOrtak *panel, TMsnKameraKancasi *k, QWidget &) {
        TLyOzel *c = nullptr;
        if (const TMsnListeSatir *row = panel->Oturum().Liste().BuKullaniciyiBul(QStringLiteral("ZEYNEP"))) {
            panel->OpenChat(row->getNick(), row->getId(), panel->AciklamaYazisiVer(*row), 1, true);
            c = panel->Ozeller()->BuOzeliBulKullaniciAdi(QStringLiteral("ZEYNEP"));
        }
        QImage r;
        if (c) {
            c->gelenMesajiEkle(QStringLiteral("Kameramı açtım, görüyor musun?"), 0xFF2040A0, true);
            c->KameraliIletisimKurulsunOrtak(false);
            k->Yonetici()->DistributeCameraFrame(TSentetikKareKaynagi::TestResmi(9, QSize(160, 120)));
            c->JpgStreamGoster(KareJpegKodla(TSentetikKareKaynagi::TestResmi(52, QSize(160, 120)), 160, 120, 51), true);
            c->Edit()->setText(QStringLiteral("Evet, net görünüyor"));
            QWidget *form = c->Form();
            QCoreApplication::processEvents();
            QTest::qWait(20);
            ctx.gezin(form);
            r = form->grab().toImage();
        } else {
            qWarning("screenshots: the chat with the camera offer did not open");
        }
        return r;
    });
}

QImage renderMessengerCameraTest(const ShotContext &ctx)
{
    // The own-nick menu's "Kamera Test" on the list page, centred as the panel's other dialogs.
    return msnKameraSahnesi([&](TKelvozTazuOrtak *panel, TMsnKameraKancasi *k, QWidget &pencere) {
        if (!k->KameraTestiAc(panel->ListemTabi(), panel->Ekran()))
            qWarning("screenshots: the messenger's camera test did not open");
        QCoreApplication::processEvents();
        QTest::qWait(20);
        ctx.gezin(&pencere);
        return pencere.grab().toImage();
    });
}

} // namespace screenshots
