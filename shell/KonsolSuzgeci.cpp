#include "shell/KonsolSuzgeci.h"
#include "shell/ShellLog.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QStringList>

#include <atomic>
#include <cstdio>
#include <cstring>

namespace konsol {

namespace {

QtMessageHandler g_onceki = nullptr;
std::atomic<bool> g_ses{false};
std::atomic<bool> g_kamera{false};

std::atomic<bool> &eksikBayragi(TEksikAygit tur) { return tur == TEksikAygit::Kamera ? g_kamera : g_ses; }

void ilet(QtMsgType tur, const QMessageLogContext &baglam, const QString &mesaj)
{
    if (g_onceki)
        g_onceki(tur, baglam, mesaj);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(tur, baglam, mesaj)));
}

void isleyici(QtMsgType tur, const QMessageLogContext &baglam, const QString &mesaj)
{
    const TEksikAygit eksik = tur == QtFatalMsg ? TEksikAygit::Degil : EksikAygitSatiri(baglam.category, mesaj);
    if (eksik == TEksikAygit::Degil) {
        ilet(tur, baglam, mesaj);
        return;
    }
    if (eksikBayragi(eksik).exchange(true))
        return;
    // Said as a warning of the shell's category, through the handler that was there before.
    const QMessageLogContext bizim(nullptr, 0, nullptr, lcShell().categoryName());
    if (lcShell().isWarningEnabled())
        ilet(QtWarningMsg, bizim, EksikAygitUyarisi(eksik));
}

bool iceriyor(const QString &m, const char *s) { return m.contains(QLatin1String(s), Qt::CaseInsensitive); }

} // namespace

TEksikAygit EksikAygitSatiri(const char *kategori, const QString &mesaj)
{
    const bool multimedya = kategori && std::strncmp(kategori, "qt.multimedia", 13) == 0;
    const bool genel = !kategori || std::strcmp(kategori, "default") == 0;
    if (!multimedya && !genel)
        return TEksikAygit::Degil;
    if (iceriyor(mesaj, "camera"))
        return iceriyor(mesaj, "no camera") || iceriyor(mesaj, "unable to open") || iceriyor(mesaj, "not available") ||
                       iceriyor(mesaj, "failed")
                   ? TEksikAygit::Kamera
                   : TEksikAygit::Degil;
    if (iceriyor(mesaj, "no audio device") || iceriyor(mesaj, "invalid audio device") ||
        iceriyor(mesaj, "pulseaudio") || iceriyor(mesaj, "audio device"))
        return TEksikAygit::Ses;
    // Every other line of the multimedia categories about a device goes the same way.
    if (multimedya && iceriyor(mesaj, "device"))
        return TEksikAygit::Ses;
    return TEksikAygit::Degil;
}

QString EksikAygitUyarisi(TEksikAygit tur)
{
    return tur == TEksikAygit::Kamera ? QStringLiteral("No camera could be opened: the camera stays off")
                                      : QStringLiteral("No sound device could be opened: the game plays without sound");
}

QString FiltreKurallari(const QString &ortamKurallari)
{
    QString kurallar = QStringLiteral("dedo.*.debug=false\ndedo.*.info=false");
    // Asking for a category's debug lines asks for its info lines too. Qt reads the environment's
    // rules after these, so a rule there that turns info off explicitly still holds.
    const QStringList satirlar = ortamKurallari.left(4096).split(QRegularExpression(QStringLiteral("[;\n]")));
    for (const QString &ham : satirlar) {
        const QString satir = ham.trimmed();
        const qsizetype esit = satir.indexOf(u'=');
        if (esit <= 0 || satir.mid(esit + 1).trimmed().toLower() != QLatin1String("true"))
            continue;
        const QString kategori = satir.left(esit).trimmed();
        if (kategori.endsWith(QLatin1String(".debug")))
            kurallar += u'\n' + kategori.chopped(6) + QStringLiteral(".info=true");
    }
    return kurallar;
}

void Kur()
{
    // Qt applies QT_LOGGING_CONF and QT_LOGGING_RULES after these, so either turns them back on.
    QLoggingCategory::setFilterRules(FiltreKurallari(qEnvironmentVariable("QT_LOGGING_RULES")));
    QtMessageHandler onceki = qInstallMessageHandler(&isleyici);
    if (onceki != &isleyici)
        g_onceki = onceki;
}

bool UyarildiMi(TEksikAygit tur) { return eksikBayragi(tur).load(); }

void Sifirla()
{
    g_ses.store(false);
    g_kamera.store(false);
}

} // namespace konsol
