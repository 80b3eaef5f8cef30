// The offline table frame (okey/table) on its real widgets, mid-hand: melds in the opening area,
// the badges' totals, the seat on turn lit; the facade is a stand-in that records.

#include "tools/screenshots/ShotAreas.h"

#include "tests/support/FakeOfflineFacade.h"
#include "tests/support/InsanHamlesi.h"

#include "okey/table/frOffline.h"
#include "okey_core/offline/OfflineSaat.h"
#include "ui/base/Clock.h"
#include "ui/dialogs/DmMyDialog.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

using namespace offline;

namespace screenshots {

QImage renderOfflineTableFrame(const ShotContext &ctx)
{
    FakeOfflineFacade f;
    SanalSaat saat;
    ui::FakeClock uiSaat;
    OfflineAyarlar a;
    a.tohum = 11;
    auto fr = std::make_unique<TfrOffline>(nullptr, &f, TOyunFormResimleri{}, a, &saat, uiSaat);
    fr->show();
    fr->AltYapiEvent(aeOfflineOyunYuzeyOlustu, {}, {});
    fr->StartOfflineGame();
    OfflineOyun &g = fr->oyun();
    // Play on until melds lie in the opening area and a few turns have passed.
    const auto acanVar = [&] {
        for (uint8_t s = 0; s < 4; ++s)
            if (g.ortak().getSeriActiCiftActi(s) != 0)
                return true;
        return false;
    };
    for (int i = 0; i < 400000 && !(acanVar() && g.eldekiTurSayisi() >= 8); ++i)
        if (!saat.adim() && !insanHamlesiOyna(g))
            break;
    ctx.gezin(fr.get());
    return fr->grab().toImage();
}

} // namespace screenshots
