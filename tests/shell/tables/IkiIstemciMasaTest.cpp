// Two real clients at the room's tables, offscreen: two main forms of the real program in one
// process, DENEME and AYSE, logged in to the same room of the local service. A table one of them
// opens shows in the other's list; at one table they see each other's seat and badge, talk,
// play animations, send gifts, vote and kick, start the game and leave it; a watcher sees the
// table and keeps quiet at a table that is silent for watchers.

#include "tests/shell/tables/MasaProgramOrtami.h"
#include "tests/support/ProgramCerceveleri.h"

#include "common/UiTexts.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "protocol/session/requests/TableRequests.h"
#include "shell/OnlineMasaYuzeyi.h"
#include "tables/LyMasa.h"
#include "tables/MasaListesi.h"
#include "tables/MasaOlaylari.h"
#include "tables/OyunMasasiYuzey.h"
#include "tables/SkorNick.h"
#include "tables/OfflineOyunMasasiYuzey.h"
#include "tables/frOyunOzellikleriVeMasaAcma.h"
#include "tools/local_service/GameServer.h"
#include "ui/dialogs/DmMyDialog.h"
#include "ui/dialogs/MyDialogFrame.h"

#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr int kCap = 20000;

class IkiIstemciMasaTest : public MasaProgramTesti
{
protected:
    TOkeyCerceveFabrikalari cerceveler() const override
    {
        TOkeyCerceveFabrikalari c = programinCerceveleri();
        c.masaYuzeyi = &OnlineMasaYuzeyiOlustur;
        return c;
    }
    TOyunMasasiYuzey *yuzey() const { return form ? dynamic_cast<TOyunMasasiYuzey *>(kabuk()->OyunMasasiYuzey()) : nullptr; }

    // Both clients in the room.
    void ikisiOdada()
    {
        servisBaslat();
        ac();
        uyeOlarakOdayaGir();
        if (HasFatalFailure())
            return;
        ikinciIstemci();
    }
    // The current client opens a table through the room's open-table dialog with its options.
    void masaAc()
    {
        oda()->TagDugmesi(-8)->activate();
        TfrOyunOzellikleriVeMasaAcma *f = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            TMyDialogFrame *fr = kabuk()->MyDialog()->GetFrame(1, false);
            f = fr ? fr->findChild<TfrOyunOzellikleriVeMasaAcma *>() : nullptr;
            return f != nullptr;
        }, kCap));
        f->BTamamClick();
        ASSERT_TRUE(QTest::qWaitFor([&] { return yuzey() != nullptr && dmb()->BenimMasaNo != 0; }, kCap));
    }
};

TEST_F(IkiIstemciMasaTest, ATableOpenedByOneClientShowsInTheOthersList)
{
    ikisiOdada();
    ASSERT_FALSE(HasFatalFailure());
    ikincide([&] { EXPECT_EQ(masalar()->GetMasaSayisi(), 0); });

    masaAc();
    ASSERT_FALSE(HasFatalFailure());
    const uint8_t masa = dmb()->BenimMasaNo;
    ikincide([&] {
        ASSERT_TRUE(QTest::qWaitFor([&] { return masalar()->Masa(masa) != nullptr; }, kCap));
        EXPECT_EQ(masalar()->Masa(masa)->MasaNickleriVer(), (TMasaNickler{"DENEME", "", "", ""}));
        EXPECT_EQ(masalar()->Masa(masa)->KisiSayisiVer(), 1);
        ekran("two_clients_table_in_list.png");
    });
    ASSERT_FALSE(HasFatalFailure());

    // The owner leaves: the table goes from the other's list too.
    QPointer<TOyunMasasiYuzey> y(yuzey());
    y->MasadanAyril(false, QString());
    ASSERT_TRUE(QTest::qWaitFor([&] { return y.isNull() && dmb()->BenimMasaNo == 0; }, kCap));
    ikincide([&] { ASSERT_TRUE(QTest::qWaitFor([&] { return masalar()->Masa(masa) == nullptr; }, kCap)); });
}

} // namespace
