// The start screen's place and order: the main window in the middle of the screen (the half
// pixel rounded like every size, to the even neighbour), and the button column in its rows'
// order once the remote settings bring other apps, on the very first layout after them.

#include "tests/support/ProgramOrtami.h"

#include "common/IniFile.h"
#include "shell/ParolaKasasi.h"
#include "shell/WebdenAyar.h"
#include "shell/frGirisEkrani.h"
#include "shell/frOyunAltYapi.h"
#include "ui/controls/MyButtonRect.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>

#include <algorithm>
#include <cstdio>
#include <memory>

#include <gtest/gtest.h>

namespace {

QString S(const char *s) { return QString::fromUtf8(s); }

class BaslangicYerlesimiTest : public ProgramOrtamiTest
{
protected:
    TfrOyunAltYapi *kabukAc(QWidget &form)
    {
        TKabukSecenekleri sec;
        sec.parolaKasasi = std::make_shared<TDosyaAnahtarliParolaKasasi>(dir.filePath(QStringLiteral("k.key")));
        return new TfrOyunAltYapi(&form, xx101, xxMac, wtHDPI, TExeSDegil, {}, sec);
    }
    // The column's visible buttons, top to bottom.
    static QStringList sutun(TfrGirisEkrani *g)
    {
        QList<TMyButtonRect *> l;
        for (TMyButtonRect *b : g->LyOffline()->findChildren<TMyButtonRect *>())
            if (b->isVisibleTo(g))
                l << b;
        std::sort(l.begin(), l.end(), [g](TMyButtonRect *a, TMyButtonRect *b) {
            return a->mapTo(g, QPoint()).y() < b->mapTo(g, QPoint()).y();
        });
        QStringList s;
        for (TMyButtonRect *b : l)
            s << b->GetMyText();
        return s;
    }
};

class AnaPencereTest : public BaslangicYerlesimiTest
{
};

// Half of an odd count rounded to the even neighbour (the client's one rounding rule).
int yarisi(int n)
{
    const int a = n / 2;
    return n % 2 == 0 || a % 2 == 0 ? a : a + 1;
}

} // namespace

TEST_F(BaslangicYerlesimiTest, OtherAppsStandAboveExitOnTheFirstLayoutAfterTheRemoteSettings)
{
    http.setGovde(QString::fromLatin1(kRemoteSettingsPath),
                  "DU xxHepsi xxTavla https://a.example/t Tavla\r\n"
                  "DU xxHepsi xxBatak https://a.example/b Batak\r\n"
                  "OSD xxMac xx101 1\r\n");
    QWidget form;
    TfrOyunAltYapi *kabuk = kabukAc(form);
    QSignalSpy uygulandi(kabuk, &TfrOyunAltYapi::webdenAyarUygulandi);
    TfrGirisEkrani *g = kabuk->frGirisEkrani();
    ASSERT_TRUE(g);
    ASSERT_TRUE(uygulandi.wait(8000));
    ASSERT_TRUE(uygulandi.last().at(0).toBool());
    ASSERT_EQ(kabuk->GetDigerUygulamalarAdet(), 2);

    // Rows 2 (prominent), 1, 3 when shown, 4 and 5.
    QStringList beklenen{S("Online Oyna"), S("Tek Kişi Oyna")};
    if (g->LyNasilOynanir()->isVisibleTo(g))
        beklenen << S("Nasıl Oynanır?");
    beklenen << S("Diğer Uygulamalar") << S("Çıkış");
    EXPECT_EQ(sutun(g), beklenen);
    // Later layouts keep it.
    g->OfflineLayoutTekrarAyarla(false);
    EXPECT_EQ(sutun(g), beklenen);
}

// The window (the layout's 800 x 480 on this desktop) stands in the middle of the screen's work
// area: at (240, 160) on a 1280 x 800 screen (the CTest entry shell_program_screen_1280x800 runs
// this test on one), elsewhere at half the room left on each side, rounded to the even neighbour.
TEST_F(AnaPencereTest, TheWindowStandsInTheMiddleOfTheScreen)
{
    QScreen *ekran = QGuiApplication::primaryScreen();
    ASSERT_TRUE(ekran);
    const QRect a = ekran->availableGeometry();
    QWidget form;
    TfrOyunAltYapi *kabuk = kabukAc(form);
    const QSize boyut(kabuk->DikeyEkranHVer(), kabuk->DikeyEkranWVer());
    EXPECT_EQ(form.size(), boyut);
    EXPECT_EQ(form.pos(), a.topLeft() + QPoint(yarisi(a.width() - boyut.width()), yarisi(a.height() - boyut.height())))
        << a.width() << "x" << a.height();
    if (a == QRect(0, 0, 1280, 800) && boyut == QSize(800, 480)) {
        EXPECT_EQ(form.pos(), QPoint(240, 160));
    }
    std::printf("screen %dx%d, window %dx%d at (%d,%d)\n", a.width(), a.height(), boyut.width(), boyut.height(),
                form.x(), form.y());
}
