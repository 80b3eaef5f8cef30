// The offline table's surface (tables/): the four score badges with their totals, the seat on turn
// lit, a warning balloon and three reactions, on the table's green.

#include "tools/screenshots/ShotAreas.h"

#include "tests/support/OfflineYuzeySahnesi.h"

#include <QTest>

#include <cstdio>

namespace screenshots {

QImage renderOfflineSurface(const ShotContext &ctx)
{
    OfflineYuzeySahnesi sahne;
    QWidget &zemin = sahne.zemin;
    zemin.show();
    if (!QTest::qWaitForWindowExposed(&zemin))
        std::fprintf(stderr, "screenshots: the surface was not shown\n");
    ctx.gezin(&zemin);
    return zemin.grab().toImage();
}

} // namespace screenshots
