// The messenger's arrival notice as the X server shows it: the panel logged in to a hostile chat
// server on loopback, a friend coming online eight times over, and each notice's blink read
// from the screen itself (the root window's pixels, through an X connection of the test's own,
// as another program or the user's eye would see them), step by step on the panel's clock.
// The entry messenger_screen_x11 runs it on a virtual display of its own
// (scripts/xvfb_test.sh); under the offscreen platform, which has no screen to read, it skips.
#include "messenger/KelvozTazuOrtak.h"
#include "messenger/LyOzeller.h"
#include "messenger/MessengerMetinleri.h"
#include "messenger/frmMesajGeldiYanSon.h"
#include "tests/support/DusmanMessengerSunucusu.h"
#include "tests/support/MessengerKabukDublor.h"
#include "ui/base/Clock.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPointer>
#include <QRect>
#include <QTest>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <functional>
#include <memory>

namespace {

using S = DusmanMessengerSunucusu;

// The screen of the display the program runs on, read over a connection of its own: what it
// returns is what the server shows, whatever the program has sent or kept back.
class XEkrani
{
public:
    XEkrani()
    {
        int ekranNo = 0;
        m_c = xcb_connect(nullptr, &ekranNo);
        if (xcb_connection_has_error(m_c))
            return;
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(m_c));
        for (int i = 0; i < ekranNo && it.rem; ++i)
            xcb_screen_next(&it);
        if (it.rem)
            m_kok = it.data->root;
    }
    ~XEkrani() { xcb_disconnect(m_c); }
    XEkrani(const XEkrani &) = delete;
    XEkrani &operator=(const XEkrani &) = delete;

    bool hazir() const { return m_kok != 0; }
    // The pixels of a rectangle of the screen that are this colour (24-bit, exact).
    int renkli(const QRect &r, QRgb renk) const
    {
        xcb_get_image_cookie_t k = xcb_get_image(m_c, XCB_IMAGE_FORMAT_Z_PIXMAP, m_kok, int16_t(r.x()),
                                                 int16_t(r.y()), uint16_t(r.width()), uint16_t(r.height()), ~0u);
        xcb_get_image_reply_t *y = xcb_get_image_reply(m_c, k, nullptr);
        if (!y)
            return -1;
        int n = -1;
        const int uzunluk = xcb_get_image_data_length(y);
        if (y->depth == 24 && uzunluk >= r.width() * r.height() * 4) {
            const QImage g(xcb_get_image_data(y), r.width(), r.height(), QImage::Format_RGB32);
            n = 0;
            for (int j = 0; j < g.height(); ++j)
                for (int i = 0; i < g.width(); ++i)
                    n += (g.pixel(i, j) & 0xFFFFFF) == (renk & 0xFFFFFF);
        }
        std::free(y);
        return n;
    }

private:
    xcb_connection_t *m_c = nullptr;
    xcb_window_t m_kok = 0;
};

constexpr QRgb kGirisRengi = 0xC2D8F8; // a friend's login notice
constexpr int kBekleme = 20000;

// 56: a friend came online (age 30, male, a city, no picture, not paid, no camera, platform 2).
QByteArray geldi(const QString &nick)
{
    return QByteArray(1, char(56)) + S::yazi(nick) + QByteArray("\x1E\x00", 2) + S::yazi(QStringLiteral("Ankara")) +
           QByteArray("\x00\x00\x00\x00\x02", 5);
}
QByteArray gitti(const QString &nick) { return QByteArray(1, char(50)) + S::yazi(nick); }

// Reads the screen until it shows what is asked (each reading waits for the server's answer),
// running none of the program's events meanwhile; false when it has not come within kBekleme.
bool ekrandaBekle(const std::function<bool()> &gosteriyor)
{
    QDeadlineTimer son(kBekleme);
    while (!gosteriyor())
        if (son.hasExpired())
            return false;
    return true;
}

} // namespace

// Eight notices, each read from the screen at its start and after each of its four steps: drawn,
// dark, drawn, dark, drawn; the dark steps show nothing of it at all, the drawn ones nearly all
// of its ground (the rest is its line). Each step reaches the screen by itself: between the step
// and the screen showing it the program runs none of its events (as a program whose next event
// is a second away); the readings wait for the screen, never for a time.
TEST(MessengerEkrani, TheArrivalNoticesBlinkOnTheXScreen)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X display (the entry messenger_screen_x11 gives one)";
    XEkrani ekran;
    ASSERT_TRUE(ekran.hazir());
    DusmanMessengerSunucusu sunucu;
    ASSERT_TRUE(sunucu.dinliyor());
    ui::FakeClock saat;
    QWidget pencere;
    pencere.setGeometry(0, 0, 800, 480);
    TKelvozTazuOrtak::Ayarlar a;
    a.nick = QStringLiteral("deneme");
    a.parola = QStringLiteral("x");
    a.saat = &saat;
    auto *panel = new TKelvozTazuOrtak(&pencere, std::move(a), std::make_unique<SahteMessengerKabuk>());
    panel->setGeometry(pencere.rect());
    pencere.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pencere));
    ASSERT_TRUE(sunucu.girisYaptir());
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->Oturum().GirisYapildi(); }, kBekleme));
    const QString emre = QStringLiteral("EMRE");
    sunucu.gonder(S::nickListesi(60, {emre}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->Oturum().Liste().BuKullaniciyiBul(emre); }, kBekleme));

    const int tam = TfrmMesajGeldiYanSon::kGenislik * TfrmMesajGeldiYanSon::kYukseklik;
    for (int n = 0; n < 8; ++n) {
        SCOPED_TRACE(n);
        sunucu.gonder(geldi(emre));
        QPointer<TfrmMesajGeldiYanSon> uyari;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (uyari = panel->Ozeller()->Uyari()) != nullptr; }, kBekleme));
        ASSERT_EQ(uyari->Mesaj(), emre + QLatin1Char(' ') + Msn(113));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(uyari.data()));
        const QRect yer = uyari->frameGeometry();
        ASSERT_EQ(yer.size(), QSize(TfrmMesajGeldiYanSon::kGenislik, TfrmMesajGeldiYanSon::kYukseklik));
        auto cizili = [&] { return ekran.renkli(yer, kGirisRengi) > tam / 2; };
        auto karanlik = [&] { return ekran.renkli(yer, kGirisRengi) == 0; };
        ASSERT_TRUE(QTest::qWaitFor(cizili, kBekleme));
        for (int adim = 1; adim <= 4; ++adim) {
            SCOPED_TRACE(adim);
            saat.advance(TfrmMesajGeldiYanSon::kYansonMs);
            // The screen as the server shows it, the program idle meanwhile (none of its events
            // runs): what the step did not hand to the server by its end never comes.
            const bool karanlikAdim = adim == 1 || adim == 3;
            EXPECT_TRUE(ekrandaBekle(karanlikAdim ? std::function<bool()>(karanlik) : cizili))
                << ekran.renkli(yer, kGirisRengi);
            ASSERT_TRUE(uyari);
            EXPECT_TRUE(uyari->isVisible());
            QCoreApplication::processEvents();
        }
        EXPECT_FALSE(uyari->Yanipsonuyor());
        // Closed 5 s after its last step; the friend goes offline for the next round.
        saat.advance(TfrmMesajGeldiYanSon::kKapanMs);
        ASSERT_TRUE(QTest::qWaitFor([&] { return uyari.isNull(); }, kBekleme));
        ASSERT_TRUE(QTest::qWaitFor(karanlik, kBekleme));
        sunucu.gonder(gitti(emre));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const TMsnListeSatir *r = panel->Oturum().Liste().BuKullaniciyiBul(emre);
                return r && r->getOnlineDurum() == kDurumOffline;
            },
            kBekleme));
    }
    delete panel;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
