// msn_seli: figures of a hostile messenger server's floods at the messenger panel. The panel is
// made as the room screen makes it (offscreen), logs in through its real connection to the tests'
// hostile loopback server, and the server then sends one of three floods, built by hand from the
// byte layouts:
//   liste   [seconds=40] [lists-per-second=100]  the same friends' list of 255 nicks (code 60)
//   sohbet  [friends=255] [wait-seconds=30]      one line (code 73) from each of that many friends
//   offline [messages=4000] [burst-seconds=5] [watch-seconds=60]
//                                                strangers' offline messages (code 74)
// Prints the contact rows and the caption, the items a screen reader walks, the open chat windows
// (visible top-level windows), the message boxes on the list page, the resident memory (after
// login, its peak, at the flood's end, after the wait), the log lines, and the main thread's worst
// lateness (a 10 ms precise timer) during and after the flood, with the most processor time the
// main thread spent between two of its pulses (the turn's own cost, whatever else the machine
// runs). A flood stops early past a memory cap (DEDO_SEL_CAP_MB, default 1500), so a run stays
// bounded on a shared machine.
//
//   QT_QPA_PLATFORM=offscreen msn_seli liste 40 100
//
// Test-side tool, not part of the client. Thread: main (the server and the panel share it; the
// client's reader thread receives).

#include "messenger/KelvozTazuOrtak.h"
#include "messenger/LyOzeller.h"
#include "messenger/MsnListe.h"
#include "tests/support/DusmanMessengerSunucusu.h"
#include "tests/support/MessengerKabukDublor.h"
#include "tests/support/YerlesikBellek.h"
#include "ui/plus/Ekran.h"
#include "ui/plus/frShowMsgDialogPlus.h"

#include "common/KesinTimer.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <vector>

#include <time.h>

namespace {

using S = DusmanMessengerSunucusu;

std::atomic<uint64_t> g_logSatir{0};
QtMessageHandler g_onceki = nullptr;

void say(QtMsgType tur, const QMessageLogContext &baglam, const QString &metin)
{
    ++g_logSatir;
    if (tur >= QtCriticalMsg && g_onceki)
        g_onceki(tur, baglam, metin);
}

// The main thread's pulse: a 10 ms precise timer; the worst lateness since the last reset.
struct Nabiz
{
    Nabiz()
    {
        t.setInterval(10);
        QObject::connect(&t, &QTimer::timeout, [this] {
            const qint64 simdi = saat.elapsed();
            const qint64 cpu = islemciMs();
            if (son >= 0) {
                const qint64 gec = simdi - son - 10;
                enGec = std::max(enGec, gec);
                enMesgul = std::max(enMesgul, cpu - sonCpu);
                if (gec >= 40 && sivrilikler.size() < 12)
                    sivrilikler.push_back({simdi, gec});
            }
            son = simdi;
            sonCpu = cpu;
            tepe = std::max(tepe, yerlesikbellek::mb());
        });
        saat.start();
        t.start();
    }
    qint64 al()
    {
        const qint64 e = enGec;
        enGec = 0;
        return e;
    }
    qint64 mesgulAl()
    {
        const qint64 e = enMesgul;
        enMesgul = 0;
        return e;
    }
    // The main thread's own processor time: what a turn cost whatever else the machine runs.
    static qint64 islemciMs()
    {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
    }
    TKesinTimer t;
    QElapsedTimer saat;
    qint64 son = -1;
    qint64 sonCpu = 0;
    qint64 enGec = 0;
    qint64 enMesgul = 0; // the most main-thread processor time between two pulses
    uint64_t tepe = 0;
    // The first turns late by 40 ms or more: when (ms since the pulse began) and how late.
    std::vector<std::pair<qint64, qint64>> sivrilikler;
};

// Runs the event loop until the predicate holds or ms pass (no sleeps: the pulse keeps running).
bool bekle(const std::function<bool()> &kosul, int ms)
{
    if (kosul())
        return true;
    QEventLoop dongu;
    TKesinTimer bak;
    bak.setInterval(5);
    QElapsedTimer t;
    t.start();
    bool oldu = false;
    QObject::connect(&bak, &QTimer::timeout, [&] {
        if (kosul())
            oldu = true;
        if (oldu || t.elapsed() >= ms)
            dongu.quit();
    });
    bak.start();
    dongu.exec();
    return oldu;
}

QStringList nickler(const char *on, int adet)
{
    QStringList l;
    for (int i = 0; i < adet; ++i)
        l << QStringLiteral("%1%2").arg(QString::fromLatin1(on)).arg(i, 4, 10, QLatin1Char('0'));
    return l;
}

int gorunurPencereler()
{
    int n = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            ++n;
    return n;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString tur = argc > 1 ? QString::fromLatin1(argv[1]) : QStringLiteral("liste");
    const auto arg = [&](int i, int varsayilan) { return argc > i ? atoi(argv[i]) : varsayilan; };
    const uint64_t sinirMb = qEnvironmentVariableIsSet("DEDO_SEL_CAP_MB")
                                 ? qEnvironmentVariable("DEDO_SEL_CAP_MB").toULongLong()
                                 : 1500;
    g_onceki = qInstallMessageHandler(say);

    DusmanMessengerSunucusu sunucu;
    QWidget pencere;
    pencere.resize(800, 480);
    TKelvozTazuOrtak::Ayarlar a;
    a.nick = QStringLiteral("deneme");
    a.parola = QStringLiteral("x");
    auto *panel = new TKelvozTazuOrtak(&pencere, std::move(a), std::make_unique<SahteMessengerKabuk>());
    panel->setGeometry(pencere.rect());
    pencere.show();
    if (!sunucu.girisYaptir() || !bekle([&] { return panel->Oturum().GirisYapildi(); }, 20000)) {
        std::fprintf(stderr, "msn_seli: the login did not go through\n");
        return 1;
    }
    // The server's pings (code 1): the connection drops after 17 s without data.
    TKesinTimer ping;
    ping.setInterval(5000);
    QObject::connect(&ping, &QTimer::timeout, [&] { sunucu.gonder(QByteArray(1, '\x01')); });
    ping.start();
    TMsnListeModel &m = panel->Oturum().Liste();
    const auto durumla = [&](const QString &nick, uint8_t durum) {
        sunucu.gonder(QByteArray(1, char(77)) + S::yazi(nick) + QByteArray(1, char(durum)));
    };
    const auto oynandi = [&](const QString &nick, uint8_t durum, int ms) {
        return bekle(
            [&] {
                const TMsnListeSatir *r = m.BuKullaniciyiBul(nick);
                return r && r->getOnlineDurum() == durum;
            },
            ms);
    };
    const auto satirlar = [&] {
        int n = 0;
        for (int g = 0; g < m.BaslikAdet(); ++g)
            n += m.BaslikSirada(g)->getSatirListCount();
        return n;
    };
    const auto erisimOgeleri = [&] {
        QAccessibleInterface *l = QAccessible::queryAccessibleInterface(panel->Liste());
        return l ? l->childCount() : -1;
    };
    const auto kutular = [&] { return int(panel->ListemTabi()->findChildren<TfrShowMsgDialogPlus *>().size()); };

    bekle([] { return false; }, 500); // the login's screens settle
    Nabiz nabiz;
    const uint64_t once = yerlesikbellek::mb();
    nabiz.tepe = once;
    g_logSatir = 0;
    QElapsedTimer sure;
    sure.start();
    bool kesildi = false;
    qint64 selGec = 0, sonraGec = 0, selMesgul = 0, sonraMesgul = 0;
    qint64 sel0 = 0; // the pulse's clock when the flood began
    uint64_t selSonu = 0, sonra = 0;

    if (tur == QLatin1String("liste")) {
        const int saniye = arg(2, 40), hiz = std::max(1, arg(3, 100));
        const QByteArray paket = S::nickListesi(60, nickler("ARKADAS", 255));
        sunucu.gonder(paket);
        oynandi(QStringLiteral("ARKADAS0000"), 2, 20000);
        nabiz.al();
        nabiz.mesgulAl();
        int gonderilen = 0;
        nabiz.sivrilikler.clear();
        sel0 = nabiz.saat.elapsed();
        TKesinTimer gonder;
        gonder.setInterval(1000 / hiz);
        QObject::connect(&gonder, &QTimer::timeout, [&] {
            if (sunucu.yazilacak() < 4 * 1024 * 1024) {
                sunucu.gonder(paket);
                ++gonderilen;
            }
        });
        gonder.start();
        bekle(
            [&] {
                kesildi = yerlesikbellek::mb() > sinirMb;
                return kesildi || sure.elapsed() >= saniye * 1000;
            },
            saniye * 1000 + 1000);
        gonder.stop();
        durumla(QStringLiteral("ARKADAS0000"), 3);
        const bool bitti = oynandi(QStringLiteral("ARKADAS0000"), 3, 120000);
        selGec = nabiz.al();
        selMesgul = nabiz.mesgulAl();
        selSonu = yerlesikbellek::mb();
        std::printf("lists sent: %d of 255 nicks in %.1f s%s; all played: %s\n", gonderilen + 1,
                    double(sure.elapsed()) / 1000, kesildi ? " (stopped at the memory cap)" : "",
                    bitti ? "yes" : "no");
        bekle([] { return false; }, 10000);
        sonraGec = nabiz.al();
        sonraMesgul = nabiz.mesgulAl();
        sonra = yerlesikbellek::mb();
        std::printf("rows: %d; caption: %s; items a screen reader walks: %d\n", satirlar(),
                    qPrintable(m.getBaslik(1)->Baslik()), erisimOgeleri());
    } else if (tur == QLatin1String("sohbet")) {
        const int adet = std::clamp(arg(2, 255), 1, 255), bekleme = arg(3, 30);
        const QStringList arkadaslar = nickler("F", adet);
        sunucu.gonder(S::nickListesi(60, arkadaslar));
        oynandi(arkadaslar[0], 2, 20000);
        const int oncePencere = gorunurPencereler();
        const uint64_t listeyle = yerlesikbellek::mb();
        nabiz.al();
        nabiz.mesgulAl();
        nabiz.tepe = listeyle;
        nabiz.sivrilikler.clear();
        sel0 = nabiz.saat.elapsed();
        sure.restart();
        for (const QString &n : arkadaslar)
            sunucu.gonder(S::satir(n, QStringLiteral("merhaba")));
        durumla(arkadaslar[0], 3);
        const bool bitti = oynandi(arkadaslar[0], 3, 300000);
        selGec = nabiz.al();
        selMesgul = nabiz.mesgulAl();
        selSonu = yerlesikbellek::mb();
        std::printf("lines sent: %d from as many friends; all played: %s in %.1f s; resident with the list: %llu MB\n",
                    adet, bitti ? "yes" : "no", double(sure.elapsed()) / 1000,
                    static_cast<unsigned long long>(listeyle));
        std::printf("visible top-level windows: before %d, after the lines %d; open chats: %d\n", oncePencere,
                    gorunurPencereler(), panel->Ozeller()->Adet());
        bekle([] { return false; }, bekleme * 1000);
        sonraGec = nabiz.al();
        sonraMesgul = nabiz.mesgulAl();
        sonra = yerlesikbellek::mb();
        std::printf("visible top-level windows %d s later: %d\n", bekleme, gorunurPencereler());
    } else if (tur == QLatin1String("offline")) {
        const int adet = std::max(1, arg(2, 4000)), patlama = std::max(1, arg(3, 5)), izle = arg(4, 60);
        sunucu.gonder(S::nickListesi(60, {QStringLiteral("DOST")}));
        oynandi(QStringLiteral("DOST"), 2, 20000);
        nabiz.al();
        nabiz.mesgulAl();
        int gonderilen = 0;
        const int tur10ms = std::max(1, patlama * 100);
        TKesinTimer gonder;
        gonder.setInterval(10);
        QObject::connect(&gonder, &QTimer::timeout, [&] {
            const int hedef = std::min(adet, int(int64_t(adet) * (sure.elapsed() / 10 + 1) / tur10ms));
            for (; gonderilen < hedef; ++gonderilen)
                sunucu.gonder(S::offlineMesaj(QStringLiteral("YABANCI%1").arg(gonderilen),
                                              QStringLiteral("14.12.2026 21:40"),
                                              QStringLiteral("mesaj %1").arg(gonderilen)));
            if (gonderilen >= adet)
                gonder.stop();
        });
        nabiz.sivrilikler.clear();
        sel0 = nabiz.saat.elapsed();
        sure.restart();
        gonder.start();
        bekle([&] { return gonderilen >= adet || yerlesikbellek::mb() > sinirMb; }, patlama * 1000 + 5000);
        gonder.stop();
        durumla(QStringLiteral("DOST"), 3);
        // Played when the marker behind the last message is.
        QElapsedTimer oyun;
        oyun.start();
        const bool bitti = oynandi(QStringLiteral("DOST"), 3, izle * 1000);
        selGec = nabiz.al();
        selMesgul = nabiz.mesgulAl();
        selSonu = yerlesikbellek::mb();
        std::printf("offline messages sent: %d in %.1f s; all played: %s, %.1f s after the last was sent\n",
                    gonderilen, double(patlama), bitti ? "yes" : "no", double(oyun.elapsed()) / 1000);
        std::printf("message boxes on the list page: %d\n", kutular());
        bekle([] { return false; }, std::max(0, izle * 1000 - int(oyun.elapsed())));
        sonraGec = nabiz.al();
        sonraMesgul = nabiz.mesgulAl();
        sonra = yerlesikbellek::mb();
        std::printf("message boxes %d s after the burst: %d\n", izle, kutular());
    } else {
        std::fprintf(stderr, "msn_seli: liste | sohbet | offline\n");
        return 2;
    }
    std::printf("resident MB: after login %llu, peak %llu, at the flood's end %llu, after the wait %llu\n",
                static_cast<unsigned long long>(once), static_cast<unsigned long long>(nabiz.tepe),
                static_cast<unsigned long long>(selSonu), static_cast<unsigned long long>(sonra));
    std::printf("main thread's worst lateness: during the flood %lld ms, after it %lld ms\n",
                static_cast<long long>(selGec), static_cast<long long>(sonraGec));
    std::printf("main thread's most processor time between two pulses: during the flood %lld ms, after it %lld ms\n",
                static_cast<long long>(selMesgul), static_cast<long long>(sonraMesgul));
    std::printf("log lines: %llu\n", static_cast<unsigned long long>(g_logSatir.load()));
    std::printf("turns 40 ms late or more (the first 12; s since the flood began, ms late):");
    for (const auto &[t, gec] : nabiz.sivrilikler)
        std::printf(" %.1f:%lld", double(t - sel0) / 1000, static_cast<long long>(gec));
    std::printf("\n");
    std::fflush(stdout);
    delete panel;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
