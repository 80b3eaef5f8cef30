// The real program's main form (TfrmOyun with its shell) in a settings folder of its own, the
// remote settings served on loopback: the start screen (its offline and online faces), and the offline table mid-hand and on the
// human's turn (the game on a virtual clock, the human's turns played on the models).

#include "tools/screenshots/ShotAreas.h"

#include "tests/support/InsanHamlesi.h"
#include "tests/support/KabukDublorleri.h"
#include "tests/support/LoopbackHttpServer.h"

#include "common/IniFile.h"
#include "common/ServiceConfig.h"
#include "okey/table/frOffline.h"
#include "okey_core/offline/OfflineSaat.h"
#include "shell/OfflineMasaCercevesi.h"
#include "tables/OfflineOyunMasasiYuzey.h"
#include "tables/frOfflineOyunMenu.h"
#include "shell/ParolaKasasi.h"
#include "shell/WebdenAyar.h"
#include "shell/frGirisEkrani.h"
#include "shell/frmOyun.h"
#include "tables/OyunAltYapi.h"
#include "ui/controls/MyButtonRect.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <functional>
#include <memory>

namespace screenshots {

namespace {

// The settings folder and the remote settings on loopback, undone when it goes; the main form
// with a session that never connects and a navigation that goes nowhere.
struct Program
{
    QTemporaryDir dir;
    LoopbackHttpServer http;
    offline::SanalSaat saat;
    QPointer<TfrmOyun> form;

    Program()
    {
        SetUserDocumentsFolder(dir.path());
        ServiceConfig::clearSettingsEntries();
        if (http.baslat()) {
            http.setGovde(QString::fromLatin1(kRemoteSettingsPath), "OSD xxMac xx101 1\n");
            ServiceConfig::setSettingsEntry(QLatin1String(kRemoteSettingsUrlKey),
                                            http.adres(QString::fromLatin1(kRemoteSettingsPath)));
        }
        TfrmOyunAyarlari a;
        a.servisler.oturum = [](TfrOyunAltYapi &) { return std::make_unique<TBosOturum>(); };
        a.servisler.navigasyon = [](TfrOyunAltYapi &) { return std::make_unique<TBosNavigasyon>(); };
        a.secenekler.parolaKasasi =
            std::make_shared<TDosyaAnahtarliParolaKasasi>(dir.filePath(QStringLiteral("k.key")));
        a.cerceveler.offline = [this](QObject *, TOyunAltYapi &altYapi, QWidget &anaForm) -> QWidget * {
            offline::OfflineAyarlar ayar;
            ayar.tohum = 21;
            return new TOfflineMasaCercevesi(nullptr, &altYapi, TOfflineMasaCercevesi::FormResimleri(anaForm), ayar,
                                             &saat);
        };
        a.uygulamayiSonlandir = [] {};
        form = new TfrmOyun(std::move(a));
        QSignalSpy uygulandi(form->frOyunAltYapi(), &TfrOyunAltYapi::webdenAyarUygulandi);
        form->show();
        if (!QTest::qWaitForWindowExposed(form.data()))
            std::fprintf(stderr, "screenshots: the main form was not shown\n");
        if (!uygulandi.wait(8000))
            std::fprintf(stderr, "screenshots: the remote settings did not arrive\n");
    }
    ~Program()
    {
        if (form && form->frOffline()) {
            form->frOyunAltYapi()->OfflineOyunFrameUcurBaslat();
            if (!QTest::qWaitFor([this] { return form->frOffline() == nullptr; }, 3000))
                std::fprintf(stderr, "screenshots: the offline table did not close\n");
        }
        delete form.data();
        ServiceConfig::clearSettingsEntries();
        SetUserDocumentsFolder(QString());
    }
    QImage resim(const ShotContext &ctx)
    {
        QTest::qWait(20);
        ctx.gezin(form.data());
        return form->grab().toImage();
    }
    // "Tek Kişi Oyna" tapped on the start screen: the offline table and its game, or null.
    offline::OfflineOyun *tekKisiOyna()
    {
        TfrGirisEkrani *g = form->frOyunAltYapi()->frGirisEkrani();
        if (!g)
            return nullptr;
        TMyButtonRect *b = g->SutunButonu(0);
        const QPoint p = b->mapTo(form.data(), b->rect().center());
        QWidget *w = form->childAt(p);
        if (!w)
            return nullptr;
        QTest::mouseClick(w, Qt::LeftButton, {}, w->mapFrom(form.data(), p));
        auto *masa = dynamic_cast<TfrOffline *>(form->frOffline());
        if (!masa)
            return nullptr;
        // The start menu's "Oyunu Başlat".
        auto *y = dynamic_cast<TOfflineOyunMasasiYuzey *>(form->frOyunAltYapi()->OfflineOyunMasasiYuzey());
        if (TfrOfflineOyunMenu *m = y ? y->acikMenu() : nullptr)
            m->OgeTiklandi(TfrOfflineOyunMenu::Baslat);
        QTest::qWait(50);
        if (!masa->oyun().oyunBasladi())
            return nullptr;
        return &masa->oyun();
    }
    // Plays on until `dur` holds: the clock runs the computers, the human draws from the pile and
    // discards the first tile the rules allow.
    void oyna(offline::OfflineOyun &oyun, const std::function<bool()> &dur)
    {
        for (int i = 0; i < 400000 && !dur(); ++i) {
            if (saat.adim())
                continue;
            if (!insanHamlesiOyna(oyun))
                return;
        }
    }
    // Mid-hand: some seat opened, the ninth round, a turn running.
    void ortayaKadarOyna(offline::OfflineOyun &oyun)
    {
        const auto acanVar = [&] {
            for (uint8_t s = 0; s < 4; ++s)
                if (oyun.ortak().getSeriActiCiftActi(s) != 0)
                    return true;
            return false;
        };
        oyna(oyun, [&] { return acanVar() && oyun.eldekiTurSayisi() >= 9 && oyun.turSuruyor(); });
    }
};

} // namespace

QImage renderStartScreen(const ShotContext &ctx)
{
    Program p;
    return p.resim(ctx);
}

QImage renderStartScreenOnline(const ShotContext &ctx)
{
    Program p;
    p.form->frOyunAltYapi()->GirisEkraninaGec2(true);
    return p.resim(ctx);
}

QImage renderOfflineTableMidHand(const ShotContext &ctx)
{
    Program p;
    offline::OfflineOyun *oyun = p.tekKisiOyna();
    if (!oyun)
        return {};
    p.ortayaKadarOyna(*oyun);
    return p.resim(ctx);
}

QImage renderOfflineTableOwnTurn(const ShotContext &ctx)
{
    Program p;
    offline::OfflineOyun *oyun = p.tekKisiOyna();
    if (!oyun)
        return {};
    p.ortayaKadarOyna(*oyun);
    p.oyna(*oyun, [&] { return oyun->insanSirada(); });
    return p.resim(ctx);
}

} // namespace screenshots
