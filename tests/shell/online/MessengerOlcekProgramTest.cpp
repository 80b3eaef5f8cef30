// The whole program against the local service, offscreen: the messenger opened from the room
// menu takes its scale from its page as the room lays it out in the main window (the page's
// shorter side over the panel's 320 design units), not from the page before it has a size. Read
// from what is drawn: the height of the panel's own tab strip (30 units) in a grab of the panel.

#include "tests/support/CanliProgramTesti.h"

#include "common/Rounding.h"
#include "messenger/KelvozTazuOrtak.h"
#include "messenger/RecNickimBaslik.h"
#include "ui/controls/frTabBaslik.h"

#include <QImage>
#include <QPointer>
#include <QTest>

#include <algorithm>

namespace {

class MessengerOlcekProgramTest : public CanliProgramTesti
{
protected:
    void hazirla() override { servisBaslat(); }
};

// The rows of a column of the image, from its top, that are the strip's ground or its underline.
int seritYuksekligi(const QImage &g, int x)
{
    const QRgb zemin = TfrTabBaslik::ZeminRenk & 0xFFFFFF, cizgi = TfrTabBaslik::CizgiRenk & 0xFFFFFF;
    int y = 0;
    while (y < g.height()) {
        const QRgb p = g.pixel(x, y) & 0xFFFFFF;
        if (p != zemin && p != cizgi)
            break;
        ++y;
    }
    return y;
}

} // namespace

// In the program's 800 x 480 window the messenger's page is about 420 high: the panel draws at
// about 1.31 times its design size, its 30-unit strip about 39 rows high; opened again after its
// close, it looks the same.
TEST_F(MessengerOlcekProgramTest, TheMessengerTakesItsScaleFromItsLaidOutPage)
{
    ASSERT_NO_FATAL_FAILURE(ac());
    ASSERT_EQ(form->size(), QSize(800, 480));
    ASSERT_NO_FATAL_FAILURE(odayaGir());
    for (int acilis = 0; acilis < 2; ++acilis) {
        SCOPED_TRACE(acilis);
        TKelvozTazuOrtak *panel = messengerPaneliAc([](TKelvozTazuOrtak &) { return true; });
        ASSERT_TRUE(panel);
        QWidget *sayfa = panel->parentWidget();
        ASSERT_TRUE(sayfa && sayfa->isVisible());
        const double s = std::clamp(std::min(sayfa->width(), sayfa->height()) / 320.0, 1.0, 2.0);
        EXPECT_GT(s, 1.25) << sayfa->width() << "x" << sayfa->height();
        EXPECT_LT(s, 1.4) << sayfa->width() << "x" << sayfa->height();
        EXPECT_EQ(panel->size(), sayfa->size());
        const QImage g = panel->grab().toImage();
        // Right of the tab headers, where only the strip's ground and underline are drawn.
        EXPECT_EQ(seritYuksekligi(g, g.width() - 4), RoundToInt(30 * s));
        // Closed from its own header: the tab goes; the room menu opens it again.
        QPointer<TKelvozTazuOrtak> p(panel);
        ASSERT_TRUE(panel->NickimBaslik()->KapatIkonu());
        panel->NickimBaslik()->KapatIkonu()->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return p.isNull(); }, kBekleme));
    }
}
