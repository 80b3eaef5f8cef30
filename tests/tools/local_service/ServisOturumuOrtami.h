#pragma once

// The real session module against the local service, in one process, for the service's tests:
// the service on the test's thread with a hand-driven scheduler, the client pointed at it by
// configuration only, and the steps of a login into a room; the collector of the game packets a
// session hands on. The sessions' silence watch counts on a clock of the test's own, which moves
// only when a test moves it (ileri), as the service's keep-alives come only when a test moves
// the service's clock: a run however long on a busy machine is no silence. Test thread.

#include "tests/support/KayitliMasaYuzeyi.h"
#include "tests/support/OlayBeklemesi.h"
#include "tests/support/TestOturumu.h"
#include "tests/tools/local_service/ServisAlicisi.h"

#include "common/GameCatalogue.h"
#include "protocol/ProtocolConstants.h"
#include "protocol/RoomTrafficConfig.h"
#include "common/ServiceConfig.h"
#include "common/UiTexts.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "protocol/session/requests/ExtendedRequests.h"
#include "protocol/session/requests/LobbyRequests.h"
#include "protocol/session/requests/LoginRequests.h"
#include "protocol/session/requests/RoomRequests.h"
#include "protocol/session/requests/TableRequests.h"
#include "okey_core/model/MovePackets.h"
#include "tables/model/NickListesiModel.h"
#include "shell/WebdenAyar.h"
#include "shell/WebdenAyarIndirici.h"
#include "tools/local_service/LocalService.h"

#include <algorithm>
#include <map>

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTest>

#include <atomic>
#include <chrono>


using namespace localsvc;

namespace {

constexpr int kCap = 15000; // generous cap for waits on conditions

const QString kOthers = RoomTrafficConfig::PublicSeparatorOthers();
const QString kOwn = RoomTrafficConfig::PublicSeparatorOwn();

bool bekle(const std::function<bool()> &kosul) { return bekleme::olaylarla(kosul, kCap); }
// For a flood: waits as long as the count keeps moving (kCap of standstill at most).
inline bool ilerledikceBekle(const std::function<bool()> &kosul, const std::function<size_t()> &sayi)
{
    return bekleme::ilerledikce(kosul, sayi, kCap);
}

class ServisOturumu : public ::testing::Test
{
protected:
    void TearDown() override
    {
        ikinci.reset();
        dmb.reset();
        servis.reset();
        ClientEndpoints::clearEnvironment();
        ServiceConfig::clearSettingsEntries();
    }

    // Starts the service on the test's thread and points the client's configuration at it.
    void servisiBaslat(ServiceOptions o = {})
    {
        o.scheduler = &saat;
        o.usersPerServer = o.usersPerServer == ServiceOptions{}.usersPerServer ? 9 : o.usersPerServer;
        servis = std::make_unique<LocalService>(o);
        QString hata;
        ASSERT_TRUE(servis->start(&hata)) << hata.toStdString();
        servis->endpoints().applyToEnvironment();
    }

    // hedef: where the session's game packets go (oyunPaketi when none).
    std::unique_ptr<TDMBaglantiIsleri> oturumKur(ServisAlicisi &a, int okumaMs = 3000, TPaketIsleProc *hedef = nullptr)
    {
        TTestGeriCagirmalari g = TestGeriCagirmalari(a);
        g.UiText = [](int n) { return GetUiText(n); };
        TPaketIsleProc *h = hedef ? hedef : &oyunPaketi;
        g.PaketIsleProc = [h](bool oyunpaketi, uint8_t baslik, TStreamPtr stream) {
            if (*h)
                (*h)(oyunpaketi, baslik, std::move(stream));
        };
        g.YeniPuanlarProc = [this, &a](uint8_t m, const TYeniPuanlar &yp, const TKazanmaDurumlari &kd, int32_t,
                                       const QString &) { yeniPuanlar[&a].push_back({m, yp, kd}); };
        g.NickListesiOlustur = [](TDMBaglantiIsleri *d, TEkranIsleri e, TOyunNo oyun, TPlatForm p, bool ic) {
            return std::make_unique<TNickListesiModel>(d, std::move(e), oyun, p, ic);
        };
        TOturumAyarlari ay;
        ay.alinanIPyebaglanMs = 1;
        ay.koparttimer2Ms = 1;
        ay.waittimer2Ms = 1;
        ay.anaBaglanmaMs = 3000;
        ay.anaOkumaMs = okumaMs;
        ay.oyunBaglanmaMs = 3000;
        ay.tasima.koparMs = 1;
        ay.tasima.veriBeklemeMs = 20;
        // The session's clock moves with the real one plus what a test adds; its silence watch
        // counts on what a test adds alone (the service sends its keep-alives on its own
        // hand-moved clock, so real time that passes is no silence).
        ay.saat = oturumSaati ? oturumSaati : [this] {
            return std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::steady_clock::now().time_since_epoch())
                       .count()
                + ileri.load();
        };
        ay.tasima.saat = [this] { return ileri.load(); };
        // No address hosts here: the session takes them from the configuration.
        return std::make_unique<TTestOturumu>(nullptr, xx101, xxMac, std::move(g), 10, std::move(ay));
    }

    void oturumAc(int okumaMs = 3000) { dmb = oturumKur(alici, okumaMs); }

    void adresListesiniAl(TDMBaglantiIsleri &d, ServisAlicisi &a)
    {
        d.BaglantiBaslangic();
        ASSERT_TRUE(bekle([&] { return a.var(-1) || a.var(3); }));
        ASSERT_TRUE(a.var(-1));
        ASSERT_TRUE(bekle([&] { return !d.AnaClientThreadVarMi(); }));
    }

    void sunucuyaBaglan(TDMBaglantiIsleri &d, ServisAlicisi &a, int sira)
    {
        const TServerlarBilgi l = d.GetServerlarBilgi();
        ASSERT_GT(int(l.size()), sira);
        d.BuServerSecildiBaglan(l[size_t(sira)].Ip, l[size_t(sira)].Port);
        ASSERT_TRUE(bekle([&] { return a.var(5) || a.var(3); }));
        ASSERT_TRUE(a.var(5));
    }

    void misafirGir()
    {
        ASSERT_NO_FATAL_FAILURE(adresListesiniAl(*dmb, alici));
        ASSERT_NO_FATAL_FAILURE(sunucuyaBaglan(*dmb, alici, 1));
        MisafirGirisiGonder(*dmb);
        ASSERT_TRUE(bekle([&] { return alici.odaListesiBitti(); }));
    }

    void uyeGir(TDMBaglantiIsleri &d, ServisAlicisi &a, const QString &nick, const QString &sifre)
    {
        ASSERT_NO_FATAL_FAILURE(adresListesiniAl(d, a));
        ASSERT_NO_FATAL_FAILURE(sunucuyaBaglan(d, a, 1));
        KayitliGirisiGonder(d, false, nick, sifre);
        ASSERT_TRUE(bekle([&] { return a.odaListesiBitti() || a.var(8); }));
        ASSERT_TRUE(a.odaListesiBitti());
    }

    void odayaGir(int oda)
    {
        OdayaGirisGonder(*dmb, alici.odalar().at(oda), uint8_t(oda));
        ASSERT_TRUE(bekle([&] { return alici.var(18); }));
    }

    // The service up with DENEME (dmb) and AYSE (ikinci) logged in and in room 0.
    void ikisiOdada(ServiceOptions o = {})
    {
        ASSERT_NO_FATAL_FAILURE(servisiBaslat(std::move(o)));
        oturumAc();
        ASSERT_NO_FATAL_FAILURE(uyeGir(*dmb, alici, QStringLiteral("DENEME"), QStringLiteral("DENEME1")));
        ASSERT_NO_FATAL_FAILURE(odayaGir(0));
        ikinci = oturumKur(ikinciAlici);
        ASSERT_NO_FATAL_FAILURE(uyeGir(*ikinci, ikinciAlici, QStringLiteral("AYSE"), QStringLiteral("AYSE2024")));
        OdayaGirisGonder(*ikinci, ikinciAlici.odalar().at(0), 0);
        ASSERT_TRUE(bekle([&] { return ikinciAlici.var(18); }));
    }

    // Runs the scripted users' steps until the condition holds (bounded).
    void senaryoyuYurut(const std::function<bool()> &kosul)
    {
        for (int i = 0; i < 2000 && !kosul(); ++i)
            ASSERT_TRUE(saat.runNext());
        ASSERT_TRUE(kosul());
    }

    GameServer &ikinciSunucu() { return servis->gameServer(1); }

    // The new scores of a table (0x29) each session got, by its event sink.
    struct YeniPuan
    {
        uint8_t masa = 0;
        TYeniPuanlar yp{};
        TKazanmaDurumlari kd{};
    };
    std::map<const ServisAlicisi *, std::vector<YeniPuan>> yeniPuanlar;
    ManualScheduler saat;
    TPaketIsleProc oyunPaketi; // the game packets the session hands to the running game
    TPaketIsleProc ikinciOyunPaketi; // the same for the second session when it has its own
    std::atomic<int64_t> ileri{0};
    // The clock of the sessions made while it is set (their silence watch keeps its own).
    std::function<int64_t()> oturumSaati;
    // The table surfaces a test binds to the sessions (made before them, gone after them).
    TKayitliMasaYuzeyi yuzey, ikinciYuzey;
    std::unique_ptr<LocalService> servis;
    ServisAlicisi alici;
    std::unique_ptr<TDMBaglantiIsleri> dmb;
    ServisAlicisi ikinciAlici;
    std::unique_ptr<TDMBaglantiIsleri> ikinci;
};


// Collects the game packets a session hands on: the code byte, then the rest from where the
// session left the stream.
inline TPaketIsleProc toplayici(std::vector<std::vector<uint8_t>> &gelen)
{
    return [&gelen](bool oyunpaketi, uint8_t baslik, TStreamPtr s) {
        if (!oyunpaketi || !s)
            return;
        std::vector<uint8_t> p{baslik};
        p.insert(p.end(), s->bytes().begin() + qsizetype(s->position()), s->bytes().end());
        gelen.push_back(std::move(p));
    };
}

[[maybe_unused]] std::vector<TRakamRenk> sirali(std::vector<TRakamRenk> v)
{
    std::sort(v.begin(), v.end(), [](TRakamRenk a, TRakamRenk b) {
        return std::pair(a.renk, a.rakam) < std::pair(b.renk, b.rakam);
    });
    return v;
}

} // namespace
