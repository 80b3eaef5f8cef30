// The camera's screens: the local preview (open with a picture and its buttons, and closed), the
// remote view (filtered, unfiltered, described), both camera tests, a preview whose camera does
// not deliver ("Kamera Yok"), the preview's keys on a machine without a camera in the two camera
// tests and the table's own camera, the table's camera part (own camera and a strip of two tiles), the
// table tile in each of its states, and a private conversation's camera link (his picture and the
// own preview). The camera is a synthetic one that never delivers by itself;
// each shot hands the manager its test picture directly.

#include "tools/screenshots/ShotAreas.h"

#include "camera/IKameraTestKabuk.h"
#include "camera/KameraKaresi.h"
#include "camera/KameraBaglantisi.h"
#include "camera/KameraYonetici.h"
#include "camera/KamerasiniGoster.h"
#include "camera/MasaKameralari.h"
#include "camera/frKameraGosterici.h"
#include "camera/frKameraTest.h"
#include "camera/frKameraTest_.h"
#include "camera/frKarsiKameraGosterici.h"
#include "tests/support/KayitliMasaKameraOrtami.h"
#include "ui/base/LabelWidget.h"
#include "ui/dialogs/DmMyDialog.h"

#include <QWidget>

namespace {

std::unique_ptr<TKameraYonetici> yonetici(ui::Clock &saat, int adet = 1)
{
    TSentetikAyar a;
    a.kameraAdet = adet;
    a.ilkKareGecikmeMs = 600000; // never by itself: the shot hands the pictures in
    return std::make_unique<TKameraYonetici>(TKameraYoneticiAyar{}, std::make_unique<TSentetikKareKaynagi>(a), saat);
}

QImage resim(int n) { return TSentetikKareKaynagi::TestResmi(n, QSize(160, 120)); }

QWidget *tuval(int w, int h)
{
    auto *c = new QWidget;
    c->setObjectName(QStringLiteral("tuval"));
    c->setAutoFillBackground(true);
    QPalette p = c->palette();
    p.setColor(QPalette::Window, QColor(0xE8, 0xEE, 0xF4));
    c->setPalette(p);
    c->resize(w, h);
    return c;
}

ui::LabelWidget *baslik(QWidget *c, const QString &t, int x, int y)
{
    auto *l = new ui::LabelWidget(t, c);
    l->setFontSize(12);
    l->setColor(0xFF203040);
    l->setGeometry(x, y, 170, 18);
    return l;
}

QImage yakala(const screenshots::ShotContext &ctx, QWidget *c)
{
    c->show();
    ctx.gezin(c);
    QImage r = c->grab().toImage();
    delete c;
    return r;
}

class ResimKabugu : public IKameraTestKabuk
{
public:
    ResimKabugu(TKameraYonetici *y, QWidget *form, ui::Clock &saat) : m_y(y), m_d(form, nullptr, 1, 1, 320, 480, 1, true, saat) {}
    TDmMyDialog *MyDialog() override { return &m_d; }
    double XCarpan() const override { return 1; }
    double YCarpan() const override { return 1; }
    int TekilNumara() override { return ++m_no; }
    TKameraYonetici *KameraYonetici() override { return m_y; }
    bool SuperlikVeMisafirKontrol(int, bool) override { return true; }
    void ResimKaydetGonder(const QByteArray &) override {}
    bool ChatFotoGonderilirmi(const QString &) override { return true; }
    void FotoTeklifiGonder(const QString &, const QByteArray &) override {}
    void BannerDurdur() override {}
    void BannerDevam() override {}

private:
    TKameraYonetici *m_y;
    TDmMyDialog m_d;
    int m_no = 0;
};

} // namespace

namespace screenshots {

QImage renderCameraLocalPreview(const ShotContext &ctx)
{
    ui::FakeClock saat;
    auto y = yonetici(saat);
    y->iletisimdekilereEkle(iTizleyenler, QStringLiteral("Ayşe"));
    QWidget *c = tuval(380, 170);
    baslik(c, QStringLiteral("Açık"), 20, 10);
    baslik(c, QStringLiteral("Kapalı"), 200, 10);
    auto *acik = new TfrKameraGosterici(c, QString(), y.get(), 0xFF000000, 1, QStringLiteral("Ayşe"), nullptr, nullptr,
                                        false, saat);
    acik->WindowsIcinButonFontRenkAyar();
    acik->move(20, 35);
    acik->KapaliiseOtomatikAc();
    y->DistributeCameraFrame(resim(17));
    acik->ButonlariGoster(true);
    auto *kapali = new TfrKameraGosterici(c, QStringLiteral("kapali"), y.get(), 0xFF000000, 1, QString(), nullptr,
                                          nullptr, true, saat);
    kapali->WindowsIcinButonFontRenkAyar();
    kapali->move(200, 35);
    kapali->ButonlariGoster(true);
    return yakala(ctx, c);
}

QImage renderCameraRemoteView(const ShotContext &ctx)
{
    ui::FakeClock saat;
    auto y = yonetici(saat);
    y->iletisimdekilereEkle(iTizlediklerim, QStringLiteral("Mehmet"));
    QWidget *c = tuval(560, 170);
    baslik(c, QStringLiteral("Filtreli"), 20, 10);
    baslik(c, QStringLiteral("Filtresiz"), 200, 10);
    baslik(c, QStringLiteral("Açıklamalı"), 380, 10);
    const TMemoryStream kare(KareJpegKodla(resim(40), 160, 120, 51));
    auto *f = new TfrKarsiKameraGosterici(c, QString(), y.get(), 160, 120, 0xFF000000, 1, QStringLiteral("Mehmet"),
                                          QString(), nullptr, nullptr, true, true, true, saat);
    f->WindowsIcinButonFontRenkAyar();
    f->move(20, 35);
    f->JpgStreamGoster(kare);
    auto *u = new TfrKarsiKameraGosterici(c, QStringLiteral("u"), y.get(), 160, 120, 0xFF000000, 1,
                                          QStringLiteral("Mehmet"), QString(), nullptr, nullptr, true, true, true, saat);
    u->WindowsIcinButonFontRenkAyar();
    u->move(200, 35);
    u->JpgStreamGoster(kare);
    u->BfiltreClick();
    auto *a = new TfrKarsiKameraGosterici(c, QStringLiteral("a"), y.get(), 160, 120, 0xFF000000, 1,
                                          QStringLiteral("Zeynep"), QStringLiteral("Kamerası Yok"), nullptr, nullptr,
                                          true, true, true, saat);
    a->move(380, 35);
    return yakala(ctx, c);
}

QImage renderCameraTestGame(const ShotContext &ctx)
{
    ui::FakeClock saat;
    auto y = yonetici(saat);
    QWidget *c = tuval(470, 260);
    ResimKabugu kabuk(y.get(), c, saat);
    auto *t = new TfrKameraTest(c, kabuk, QString(), saat);
    t->setGeometry(0, 0, 470, 260);
    t->frKameraGosterici->KapaliiseOtomatikAc();
    y->DistributeCameraFrame(resim(5));
    t->BBirkareClick();
    y->DistributeCameraFrame(resim(33));
    t->BoyutlariAyarla();
    return yakala(ctx, c);
}

QImage renderCameraTestMessenger(const ShotContext &ctx)
{
    ui::FakeClock saat;
    auto y = yonetici(saat);
    QWidget *c = tuval(320, 2 * 36 + 3 * 3 + 120);
    new TfrKameraTest_(c, 320, 1.0, y.get(), nullptr);
    return yakala(ctx, c);
}

QImage renderCameraNoCamera(const ShotContext &ctx)
{
    ui::FakeClock saat;
    auto y = yonetici(saat, 1);
    QWidget *c = tuval(200, 170);
    baslik(c, QStringLiteral("Kamera açıldı"), 20, 10);
    auto *p = new TfrKameraGosterici(c, QString(), y.get(), 0xFF000000, 1, QString(), nullptr, nullptr, false, saat);
    p->WindowsIcinButonFontRenkAyar();
    p->move(20, 35);
    p->KapaliiseOtomatikAc();
    saat.advance(3000); // nothing came: the preview says so
    return yakala(ctx, c);
}

QImage renderCameraNoCameraClosed(const ShotContext &ctx)
{
    // A machine without a camera: the closed preview says so instead of a plain black frame.
    ui::FakeClock saat;
    auto y = yonetici(saat, 0);
    QWidget *c = tuval(200, 170);
    baslik(c, QStringLiteral("Kamerasız makine"), 20, 10);
    auto *p = new TfrKameraGosterici(c, QString(), y.get(), 0xFF000000, 1, QString(), nullptr, nullptr, false, saat);
    p->WindowsIcinButonFontRenkAyar();
    p->move(20, 35);
    return yakala(ctx, c);
}

QImage renderCameraNoCameraKeys(const ShotContext &ctx, int yer)
{
    // A machine without a camera, the preview's keys on show: "Kamera Yok" above "Aç", both read.
    ui::FakeClock saat;
    auto y = yonetici(saat, 0);
    if (yer == 0) {
        // The room's camera test, whose "Aç" is always there.
        QWidget *c = tuval(470, 260);
        ResimKabugu kabuk(y.get(), c, saat);
        auto *t = new TfrKameraTest(c, kabuk, QString(), saat);
        t->setGeometry(0, 0, 470, 260);
        return yakala(ctx, c);
    }
    if (yer == 1) {
        // The messenger's camera test, its keys shown as it opens.
        QWidget *c = tuval(320, 2 * 36 + 3 * 3 + 120);
        new TfrKameraTest_(c, 320, 1.0, y.get(), nullptr);
        return yakala(ctx, c);
    }
    // The table's own camera after a tap on it.
    QWidget *c = tuval(200, 210);
    auto *kameram = new QWidget(c);
    kameram->setGeometry(8, 5, 184, 200);
    TMasaKameraAyar a;
    a.yonetici = y.get();
    a.saat = &saat;
    KayitliMasaKameraOrtami o;
    auto *solAlt = new QWidget(c); // the players' tiles, not in this picture
    solAlt->hide();
    auto k = std::make_unique<TMasaKameralari>(kameram, solAlt, 3, a, o);
    k->Kameram()->imageMouseDown();
    return yakala(ctx, c);
}

QImage renderCameraTableStrip(const ShotContext &ctx)
{
    ui::FakeClock saat;
    auto y = yonetici(saat);
    QWidget *c = tuval(560, 210);
    auto *solAlt = new QWidget(c);
    solAlt->setGeometry(10, 30, 345, 155);
    auto *kameram = new QWidget(c);
    kameram->setGeometry(366, 5, 184, 200);
    baslik(c, QStringLiteral("Masa kameraları"), 12, 8);
    TMasaKameraAyar a;
    a.yonetici = y.get();
    a.saat = &saat;
    // A paid member at the table; everybody has a camera.
    KayitliMasaKameraOrtami o;
    o.kameralilar = {QStringLiteral("Mehmet"), QStringLiteral("Zeynep")};
    auto k = std::make_unique<TMasaKameralari>(kameram, solAlt, 3, a, o);
    k->KameralarininDurumlariniAyarla({{QStringLiteral("Mehmet"), true}, {QStringLiteral("Zeynep"), true}});
    k->HandleOpenCameraToTable();
    y->DistributeCameraFrame(resim(21));
    k->BeniIzleyeveyaIptaleBasti(QStringLiteral("Zeynep"), true);
    k->IzleCevapTamamGeldi(QStringLiteral("Mehmet"));
    k->OyunKameraIzlemeProc(QStringLiteral("Mehmet"), TMemoryStream(KareJpegKodla(resim(48), 160, 120, 51)));
    k->Kamera(1)->Kamerasi()->BfiltreClick();
    QImage r = yakala(ctx, c);
    return r;
}

QImage renderCameraTableTileStates(const ShotContext &ctx)
{
    ui::FakeClock saat;
    auto y = yonetici(saat);
    y->iletisimdekilereEkle(iTizlediklerim, QStringLiteral("Can"));
    QWidget *c = tuval(835, 175);
    TMasaKameraAyar a;
    a.yonetici = y.get();
    a.saat = &saat;
    // A user who is not a paid member; the tiles are numbered from 1.
    KayitliMasaKameraOrtami o;
    o.parali = 0;
    o.sonrakiNumara = 1;
    struct Satir
    {
        const char *yazi;
        const char *nick;
        uint8_t durum;
        bool beniIzliyor;
    };
    const Satir satirlar[] = {
        {"Boş koltuk", "", 0, false}, {"Kamerası yok", "Ali", 0, false}, {"Kamerası var", "Veli", 1, false},
        {"İzlemeye açık", "Ece", 2, true}, {"İzleniyor", "Can", 3, false},
    };
    auto *zemin = new QWidget(c);
    zemin->setGeometry(0, 25, 835, 150);
    uint8_t sira = 1;
    for (const Satir &s : satirlar) {
        auto *t = new TKamerasiniGoster(zemin, a, o, sira, QString(), 0);
        t->SetKameraDurum(s.durum == 3 ? 2 : s.durum, QString::fromUtf8(s.nick));
        if (s.durum == 3)
            t->IzlemeKabulEdildi();
        t->SetBeniIzliyor(s.beniIzliyor);
        if (s.durum == 3)
            t->KareGeldi(TMemoryStream(KareJpegKodla(resim(12), 160, 120, 51)));
        baslik(c, QString::fromUtf8(s.yazi), t->x(), 5);
        ++sira;
    }
    return yakala(ctx, c);
}

QImage renderCameraConversationLink(const ShotContext &ctx)
{
    ui::FakeClock saat;
    auto y = yonetici(saat);
    QWidget *c = tuval(350, 160);
    baslik(c, QStringLiteral("Ayşe ile kameralı iletişim"), 10, 6);
    auto *onun = new QWidget(c);
    onun->setGeometry(10, 30, 160, 120);
    auto *benim = new QWidget(c);
    benim->setGeometry(180, 30, 160, 120);
    TKameraBaglantisiAyar a;
    a.yonetici = y.get();
    a.saat = &saat;
    auto b = std::make_unique<TKameraBaglantisi>(onun, benim, QStringLiteral("Ayşe"), std::move(a));
    b->Kur();
    y->DistributeCameraFrame(resim(9));
    b->JpgStreamGoster(TMemoryStream(KareJpegKodla(resim(52), 160, 120, 51)), true);
    b->KarsiKamera()->BfiltreClick();
    b->KarsiKamera()->ButonlariGoster(true);
    b->BenimKamera()->ButonlariGoster(true);
    QImage r = yakala(ctx, c);
    return r;
}

} // namespace screenshots
