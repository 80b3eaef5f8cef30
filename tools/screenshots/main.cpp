// The screenshot tool: renders every screen and dialog of the program offscreen and writes
// DIR/<name>.png and DIR/index.txt (one line per shot: name, size, result, number of unnamed
// controls). It exits non-zero and names each shot whose picture is missing, of one colour or of
// the wrong size, and each visible control that assistive technology could not name (with its
// shot; the list of a shot is also in DIR/<name>.isimsiz.txt), and each window or dialog on show
// that assistive technology reads by a generic name ("Pencere") or none.
//
//   screenshots --out DIR [--only NAME]
//   screenshots --kacis [--only NAME]    the Escape check (KacisDenetimi.h) instead of pictures
//   screenshots --kacis-tuzagi           the Escape check on its planted screens: passes only when
//                                        it names the planted faults and nothing else
//   screenshots --kaydirma [--only NAME] the slow-drag check (KaydirmaDenetimi.h) over every list
//   screenshots --geri [--only NAME]     the keyboard-return check (GeriDenetimi.h) instead of pictures
//   screenshots --geri-tuzagi            the keyboard-return check on its planted screen: passes only
//                                        when it names the key whose panel does not give the
//                                        keyboard back, and only that one
//   screenshots --satirlar [--only NAME] the row-keyboard check (SatirKlavyesiDenetimi.h) over
//                                        every list
//
// The tool gives itself a temporary home (HOME and the XDG folders) before anything starts, so it
// never reads or writes the real home folder.

#include "tests/support/TestEklentiKlasoru.h"
#include "tools/screenshots/GeriDenetimi.h"
#include "tools/screenshots/KacisDenetimi.h"
#include "tools/screenshots/KaydirmaDenetimi.h"
#include "tools/screenshots/SatirKlavyesiDenetimi.h"
#include "tools/screenshots/Shot.h"
#include "ui/base/Erisilebilirlik.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLocale>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>

namespace {

int kullanim()
{
    std::fprintf(stderr, "usage: screenshots --out DIR [--only NAME] | --kacis [--only NAME] | --kacis-tuzagi | "
                         "--kaydirma [--only NAME] | --satirlar [--only NAME] | --geri [--only NAME] | "
                         "--geri-tuzagi\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    QString outDir, only;
    bool kacis = false, tuzak = false, kaydirma = false, satirKlavyesi = false, geri = false, geriTuzagi = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray a = argv[i];
        if ((a == "--out" || a == "--only") && i + 1 < argc)
            (a == "--out" ? outDir : only) = QString::fromLocal8Bit(argv[++i]);
        else if (a == "--kacis")
            kacis = true;
        else if (a == "--kacis-tuzagi")
            tuzak = true;
        else if (a == "--kaydirma")
            kaydirma = true;
        else if (a == "--satirlar")
            satirKlavyesi = true;
        else if (a == "--geri")
            geri = true;
        else if (a == "--geri-tuzagi")
            geriTuzagi = true;
        else
            return kullanim();
    }
    if (outDir.isEmpty() && !kacis && !tuzak && !kaydirma && !satirKlavyesi && !geri && !geriTuzagi)
        return kullanim();

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TestEklentiKlasorunuKur();
    QTemporaryDir home;
    if (!home.isValid()) {
        std::fprintf(stderr, "screenshots: no temporary home folder\n");
        return 2;
    }
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/.local/share")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (home.path() + QStringLiteral("/.cache")).toLocal8Bit());
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    QApplication app(argc, argv);

    if (tuzak) {
        // The check names the planted faults (a panel without Escape, a list raised the old way, a
        // key it cannot find again, a shot without a screen), and nothing that has Escape.
        QTextStream log(stdout);
        const QStringList k = screenshots::kacisDenetimi(screenshots::kacisTuzaklari(), QString(), log);
        const bool tamam = k == screenshots::kacisTuzagiKusurlari();
        std::printf("planted screen: %s\n", tamam ? "the faults were named, and only they" : "WRONG");
        for (const QString &s : k)
            std::printf("  fault: %s\n", qPrintable(s));
        return tamam ? 0 : 1;
    }

    if (geriTuzagi) {
        // The check names the key whose panel leaves the keyboard elsewhere, and not its neighbour.
        QTextStream log(stdout);
        const QStringList k = screenshots::geriDenetimi(screenshots::geriTuzaklari(), QString(), log);
        const bool tamam = k == screenshots::geriTuzagiKusurlari();
        std::printf("planted screen: %s\n", tamam ? "the fault was named, and only it" : "WRONG");
        for (const QString &s : k)
            std::printf("  fault: %s\n", qPrintable(s));
        return tamam ? 0 : 1;
    }

    const auto &shots = screenshots::allShots();
    if (!only.isEmpty()) {
        bool var = false;
        for (const auto &s : shots)
            var = var || s.name == only;
        if (!var) {
            std::fprintf(stderr, "screenshots: no shot named %s\n", qPrintable(only));
            return 2;
        }
    }
    if (kacis) {
        QTextStream log(stdout);
        const QStringList k = screenshots::kacisDenetimi(shots, only, log);
        if (!k.isEmpty()) {
            std::fprintf(stderr, "screenshots: %d dialog(s) or panel(s) where Escape does not do what the cancel or "
                                 "close key does:\n", int(k.size()));
            for (const QString &h : k)
                std::fprintf(stderr, "  %s\n", qPrintable(h));
        }
        return k.isEmpty() ? 0 : 1;
    }
    if (geri) {
        QTextStream log(stdout);
        const QStringList k = screenshots::geriDenetimi(shots, only, log);
        if (!k.isEmpty()) {
            std::fprintf(stderr, "screenshots: %d key(s) whose dialog, page or menu does not give the keyboard back:\n",
                         int(k.size()));
            for (const QString &h : k)
                std::fprintf(stderr, "  %s\n", qPrintable(h));
        }
        return k.isEmpty() ? 0 : 1;
    }
    if (kaydirma) {
        QTextStream log(stdout);
        const QStringList k = screenshots::kaydirmaDenetimi(shots, only, log);
        if (!k.isEmpty()) {
            std::fprintf(stderr, "screenshots: %d list(s) where a slow drag ran a row or changed the screen:\n",
                         int(k.size()));
            for (const QString &h : k)
                std::fprintf(stderr, "  %s\n", qPrintable(h));
        }
        return k.isEmpty() ? 0 : 1;
    }
    if (satirKlavyesi) {
        QTextStream log(stdout);
        const QStringList k = screenshots::satirKlavyesiDenetimi(shots, only, log);
        if (!k.isEmpty()) {
            std::fprintf(stderr, "screenshots: %d list(s) whose rows the arrow keys do not move over:\n",
                         int(k.size()));
            for (const QString &h : k)
                std::fprintf(stderr, "  %s\n", qPrintable(h));
        }
        return k.isEmpty() ? 0 : 1;
    }

    if (!QDir().mkpath(outDir)) {
        std::fprintf(stderr, "screenshots: cannot create %s\n", qPrintable(outDir));
        return 2;
    }

    // Called with each shot's name and root widget while the screen is alive (before its
    // picture is taken): the visible controls without an accessible name are written to
    // DIR/<name>.isimsiz.txt (empty when every control is named), counted in index.txt and make
    // the run fail.
    QHash<QString, int> isimsizSayisi;
    QStringList isimsizler; // "shot: path (role)", in render order
    QStringList genelAdlilar; // windows and dialogs read as "Pencere" or nothing: "shot: path (role)"
    const screenshots::ShotContext::RootHook hook = [&](const QString &shot, QWidget *root) {
        for (const ui::IsimsizKontrol &k : ui::genelAdliPencereler(root))
            genelAdlilar << shot + QStringLiteral(": ") + k.yol + QStringLiteral(" (") + k.rol + QLatin1Char(')');
        const QList<ui::IsimsizKontrol> liste = ui::isimsizKontroller(root);
        QFile dosya(outDir + QLatin1Char('/') + shot + QStringLiteral(".isimsiz.txt"));
        if (dosya.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
            QTextStream out(&dosya);
            for (const ui::IsimsizKontrol &k : liste)
                out << k.yol << '\t' << k.rol << '\n';
        } else {
            isimsizler << shot + QStringLiteral(": cannot write ") + dosya.fileName();
        }
        for (const ui::IsimsizKontrol &k : liste)
            isimsizler << shot + QStringLiteral(": ") + k.yol + QStringLiteral(" (") + k.rol + QLatin1Char(')');
        isimsizSayisi[shot] += int(liste.size());
    };

    QFile index(outDir + QStringLiteral("/index.txt"));
    if (!index.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        std::fprintf(stderr, "screenshots: cannot write %s\n", qPrintable(index.fileName()));
        return 2;
    }
    QTextStream satirlar(&index);
    QStringList hatali;
    for (const auto &s : shots) {
        if (!only.isEmpty() && s.name != only)
            continue;
        const QString yol = outDir + QLatin1Char('/') + s.name + QStringLiteral(".png");
        QFile::remove(yol);
        const QImage resim = s.render(screenshots::ShotContext(s.name, hook));
        QString sorun = screenshots::checkPicture(resim, s.size);
        // A shot that never handed its screen to the walk would pass the name check unseen.
        if (sorun.isEmpty() && !isimsizSayisi.contains(s.name))
            sorun = QStringLiteral("erişilebilirlik ağacı gezilmedi");
        if (sorun.isEmpty() && !resim.save(yol))
            sorun = QStringLiteral("yazılamadı");
        if (sorun.isEmpty() && !QFile::exists(yol))
            sorun = QStringLiteral("eksik");
        satirlar << s.name << '\t' << s.size.width() << 'x' << s.size.height() << '\t'
                 << (sorun.isEmpty() ? QStringLiteral("tamam") : sorun) << '\t'
                 << isimsizSayisi.value(s.name) << QStringLiteral(" isimsiz") << '\n';
        const int isimsiz = isimsizSayisi.value(s.name);
        std::printf("%-32s %s%s\n", qPrintable(s.name), sorun.isEmpty() ? "ok" : qPrintable(sorun),
                    isimsiz ? qPrintable(QStringLiteral(", %1 isimsiz").arg(isimsiz)) : "");
        std::fflush(stdout);
        if (!sorun.isEmpty())
            hatali << s.name + QStringLiteral(": ") + sorun;
    }
    satirlar.flush();
    if (!hatali.isEmpty()) {
        std::fprintf(stderr, "screenshots: %d bad picture(s):\n", int(hatali.size()));
        for (const QString &h : std::as_const(hatali))
            std::fprintf(stderr, "  %s\n", qPrintable(h));
    }
    if (!isimsizler.isEmpty()) {
        std::fprintf(stderr, "screenshots: %d visible control(s) without an accessible name:\n",
                     int(isimsizler.size()));
        for (const QString &h : std::as_const(isimsizler))
            std::fprintf(stderr, "  %s\n", qPrintable(h));
    }
    if (!genelAdlilar.isEmpty()) {
        std::fprintf(stderr, "screenshots: %d window(s) or dialog(s) read by a generic name or none:\n",
                     int(genelAdlilar.size()));
        for (const QString &h : std::as_const(genelAdlilar))
            std::fprintf(stderr, "  %s\n", qPrintable(h));
    }
    return hatali.isEmpty() && isimsizler.isEmpty() && genelAdlilar.isEmpty() ? 0 : 1;
}
