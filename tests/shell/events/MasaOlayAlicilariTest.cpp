// Every code the event sink hands to the game side has a receiver in the table events: the real
// sink is driven with every screen code under several text shapes and states (so that the
// handlers that forward only in some cases forward), the codes it forwarded are collected, and
// each must be one the table-event dispatcher handles. The codes the program raises for the
// table side elsewhere (the room's tab strip, its quick-play row, the window and back keys) are
// checked the same way.

#include "tests/shell/events/OlayOrtami.h"

#include "tables/MasaOlaylari.h"

#include <set>

namespace {

class MasaOlayAlicilariTest : public OlayOrtami
{
};

TEST_F(MasaOlayAlicilariTest, EveryForwardedCodeHasAReceiverInTheTableEvents)
{
    kur();
    ASSERT_TRUE(odayaGir());
    const std::vector<QStringList> bicimler = {
        {"1", "1", "1", "1", "1"},
        {"a", "b", "c", "d", "e"},
        {"12", "0", "1", "2", "3"},
        {"", "", "", "", ""},
    };
    std::set<int> iletilenKodlar;
    for (int kod = 1; kod <= 82; ++kod) {
        for (const QStringList &m : bicimler) {
            // The states some handlers forward in: a table answer, a quick-play room.
            dmb->HemenOynaOda = 0;
            iletilen.clear();
            olay(uint8_t(kod), m[0], m[1], m[2], m[3], m[4]);
            for (const IletilenOlay &o : iletilen)
                iletilenKodlar.insert(o.kod);
        }
    }
    // The sink's table codes, at least (a code lost from this list would go unnoticed otherwise).
    for (int k : {18, 19, 20, 33, 43, 45, 46, 47, 48, 49, 50, 53, 54, 55, 57, 58, 59, 62, 63, 65, 66, 67, 68, 69,
                  73, 80})
        EXPECT_TRUE(iletilenKodlar.count(k)) << "the sink no longer forwards " << k;
    for (int k : iletilenKodlar)
        EXPECT_TRUE(TMasaOlaylari::OlayKoduVar(uint8_t(k))) << "code " << k << " reaches no table-event receiver";

    // Raised outside the sink: 52 (the room's tabs changed), 61 (the room menu's quick play),
    // 71 and 72 (the back key at an online and an offline table), 74 (stop the table's timers),
    // 76 (the window's close at a table).
    for (int k : {52, 61, 71, 72, 74, 76})
        EXPECT_TRUE(TMasaOlaylari::OlayKoduVar(uint8_t(k))) << k;
}

} // namespace
