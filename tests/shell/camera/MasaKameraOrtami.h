#pragma once

// The whole program at a table with cameras, for the table camera tests: the tables' program
// fixture with the synthetic camera source and the real online table surface, and the look-ups
// those tests share (the current client's surface, camera manager and the service's camera
// side, and the record of the frames it relays) and leaving the table with every camera list
// emptied. Main thread.

#include "tests/shell/tables/MasaProgramOrtami.h"

#include "camera/KameraYonetici.h"
#include "common/ServiceConfig.h"
#include "shell/KabukArayuzleri.h"
#include "shell/OnlineMasaYuzeyi.h"
#include "tables/OyunMasasiYuzey.h"
#include "tests/tools/local_service/KameraKaydi.h"
#include "tools/local_service/CameraRelay.h"
#include "tools/local_service/GameServer.h"

#include <QPointer>
#include <QTest>

#include <functional>
#include <memory>

class MasaKameraProgramTesti : public MasaProgramTesti
{
protected:
    void ayarlar() override
    {
        ServiceConfig::setSettingsEntry(QStringLiteral("CAMERA_SOURCE"), QStringLiteral("synthetic"));
    }
    TOkeyCerceveFabrikalari cerceveler() const override
    {
        TOkeyCerceveFabrikalari c;
        c.masaYuzeyi = &OnlineMasaYuzeyiOlustur;
        return c;
    }
    // The current client's surface and camera manager.
    TOyunMasasiYuzey *yuzey() const
    {
        return form ? dynamic_cast<TOyunMasasiYuzey *>(kabuk()->OyunMasasiYuzey()) : nullptr;
    }
    TKameraYonetici *yonetici() const { return kabuk()->KameraYonetici()->Yonetici(); }
    // A question to the first game server's camera side, on the service's thread.
    int servis(const std::function<int(localsvc::CameraRelay &)> &f)
    {
        int n = 0;
        sunucuda([&](localsvc::GameServer &g) { n = f(g.camera()); });
        return n;
    }
    // What the first game server's camera relay relays and keeps nothing of: kaydet() installs
    // the record (after servisBaslat()), kayittan() reads it on the service's thread.
    std::shared_ptr<KameraKaydi> kayit = std::make_shared<KameraKaydi>();
    void kaydet()
    {
        sunucuda([this](localsvc::GameServer &g) { g.setCameraObserver(kayit); });
    }
    int kayittan(const std::function<int(const KameraKaydi &)> &f)
    {
        int n = 0;
        sunucuda([&](localsvc::GameServer &) { n = f(*kayit); });
        return n;
    }
    // The current client leaves the table: the surface and its camera part go, the own preview
    // and both camera lists with them.
    void masadanKalk()
    {
        QPointer<TOyunMasasiYuzey> y(yuzey());
        ASSERT_TRUE(y);
        y->MasadanAyril(false, QString());
        ASSERT_TRUE(QTest::qWaitFor([&] { return y.isNull() && dmb()->BenimMasaNo == 0; }, kBekleme));
        EXPECT_EQ(yonetici()->GostericiAdet(), 0);
        EXPECT_FALSE(yonetici()->KameraAcik());
        EXPECT_FALSE(yonetici()->IzledigimveyaIzleyenVarMi());
    }
};
