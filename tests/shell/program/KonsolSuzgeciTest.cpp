// The program's console: our categories' debug and info lines off by default (the environment's
// rules turn them on), everything else passed on, and the multimedia back-ends' "no device"
// lines turned into one warning of ours per kind of device.

#include "shell/KonsolSuzgeci.h"
#include "shell/ShellLog.h"

#include <QLoggingCategory>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// These carry the multimedia back-ends' own category names, so the test can print "no device"
// lines that the filter takes for theirs without needing any audio or camera hardware.
Q_LOGGING_CATEGORY(lcSesCikisi, "qt.multimedia.audiooutput")
Q_LOGGING_CATEGORY(lcKamera, "qt.multimedia.camera")

QStringList g_satirlar;

// The handler at the end of the chain: it keeps what the console filter lets through as "category:
// text", for example "dedo.shell: warning line". A message with no category gets an empty name.
void yakala(QtMsgType, const QMessageLogContext &baglam, const QString &mesaj)
{
    g_satirlar << QString::fromLatin1(baglam.category ? baglam.category : "") + QStringLiteral(": ") + mesaj;
}

} // namespace

// The answer depends on category and text together: "No audio device detected" is a missing sound
// device under the audio category and under "default", but an ordinary line under "dedo.shell".
TEST(KonsolSuzgeci, TellsTheBackEndsNoDeviceLinesFromOthers)
{
    using konsol::TEksikAygit;
    const struct
    {
        const char *kategori;
        const char *mesaj;
        TEksikAygit beklenen;
    } durumlar[] = {
        {"qt.multimedia.audiooutput", "No audio device detected", TEksikAygit::Ses},
        {"default", "No audio device detected", TEksikAygit::Ses},
        {"qt.multimedia.pulseaudio.output", "PulseAudioService: failed to get server info", TEksikAygit::Ses},
        {"default", "Failed to create a gst element for the audio device, using a default audio sink", TEksikAygit::Ses},
        {"qt.multimedia.camera", "No camera available.", TEksikAygit::Kamera},
        {"default", "Unable to open the camera", TEksikAygit::Kamera},
        {"qt.multimedia.camera", "cameraActiveChanged", TEksikAygit::Degil},
        {"default", "QWidget::setLayout: already has a layout", TEksikAygit::Degil},
        {"dedo.shell", "No audio device detected", TEksikAygit::Degil}, // ours always passes
        {"qt.network.ssl", "No functional TLS backend was found", TEksikAygit::Degil},
    };
    for (const auto &d : durumlar)
        EXPECT_EQ(konsol::EksikAygitSatiri(d.kategori, QString::fromLatin1(d.mesaj)), d.beklenen)
            << d.kategori << ": " << d.mesaj;
}

TEST(KonsolSuzgeci, ANormalRunPrintsWarningsAndOneLinePerMissingDevice)
{
    // Goes in before Kur, so that the filter installed there passes its lines on to yakala.
    const QtMessageHandler onceki = qInstallMessageHandler(&yakala);
    g_satirlar.clear();
    // Forgets devices already warned about in this process; otherwise the single warning per
    // device could be missing from the list below.
    konsol::Sifirla();
    konsol::Kur();

    qCDebug(lcShell) << "debug line";
    qCInfo(lcShell) << "info line";
    qCWarning(lcShell) << "warning line";
    // Ten back-end lines go in, five for each device, and two warnings come out.
    for (int i = 0; i < 5; ++i) {
        qCWarning(lcSesCikisi) << "No audio device detected";
        qCWarning(lcKamera) << "No camera available.";
    }
    qWarning() << "another warning";
    // Each device warning stands where the first line of its kind was printed, sound before
    // camera, and under our category in place of the back-end's. The debug and info lines are
    // gone.
    EXPECT_EQ(g_satirlar, (QStringList{QStringLiteral("dedo.shell: warning line"),
                                       QStringLiteral("dedo.shell: ") + konsol::EksikAygitUyarisi(konsol::TEksikAygit::Ses),
                                       QStringLiteral("dedo.shell: ") + konsol::EksikAygitUyarisi(konsol::TEksikAygit::Kamera),
                                       QStringLiteral("default: another warning")}));
    EXPECT_TRUE(konsol::UyarildiMi(konsol::TEksikAygit::Ses));
    EXPECT_TRUE(konsol::UyarildiMi(konsol::TEksikAygit::Kamera));

    // Rules, handler and warned devices are shared by the whole process, so they are put back for
    // the tests that follow.
    QLoggingCategory::setFilterRules(QString());
    qInstallMessageHandler(onceki);
    konsol::Sifirla();
}

// Asking for debug lines (the README's way to see more) brings the info lines with them; an
// explicit rule of the environment that turns info off still holds, since Qt reads it last.
TEST(KonsolSuzgeci, AskingForDebugLinesBringsTheInfoLines)
{
    const struct
    {
        const char *ortam;
        const char *eklenen; // the last rule added, or "" for none
    } durumlar[] = {
        {"dedo.*.debug=true", "dedo.*.info=true"},
        {"qt.foo=false;dedo.shell.debug = true", "dedo.shell.info=true"},
        {"dedo.*.debug=false", ""},
        {"dedo.*=true", ""},
        {"", ""},
    };
    // The two "off" rules come first, whatever the environment asks. In the second row the
    // semicolon splits the rules, the spaces around "=" do not matter, and only dedo.shell gets an
    // info rule; qt.foo adds nothing.
    for (const auto &d : durumlar) {
        const QStringList kurallar = konsol::FiltreKurallari(QString::fromLatin1(d.ortam)).split(u'\n');
        ASSERT_GE(kurallar.size(), 2);
        EXPECT_EQ(kurallar.mid(0, 2), (QStringList{QStringLiteral("dedo.*.debug=false"), QStringLiteral("dedo.*.info=false")}));
        // With nothing added, the last rule would be "dedo.*.info=false", so a list of two counts
        // as no added rule.
        EXPECT_EQ(kurallar.size() > 2 ? kurallar.last() : QString(), QString::fromLatin1(d.eklenen)) << d.ortam;
    }

    const QByteArray eski = qgetenv("QT_LOGGING_RULES");
    // Kept apart from the value, because qgetenv gives an empty array both for an unset variable
    // and for one set to nothing.
    const bool vardi = qEnvironmentVariableIsSet("QT_LOGGING_RULES");
    // Has to be set before Kur, which applies the rules.
    qputenv("QT_LOGGING_RULES", "dedo.*.debug=true");
    const QtMessageHandler onceki = qInstallMessageHandler(&yakala);
    g_satirlar.clear();
    konsol::Kur();
    qCInfo(lcShell) << "info line";
    // The debug rule alone would leave this list empty, since info lines are off by default.
    EXPECT_EQ(g_satirlar, QStringList{QStringLiteral("dedo.shell: info line")});

    QLoggingCategory::setFilterRules(QString());
    qInstallMessageHandler(onceki);
    if (vardi)
        qputenv("QT_LOGGING_RULES", eski);
    else
        qunsetenv("QT_LOGGING_RULES");
}
