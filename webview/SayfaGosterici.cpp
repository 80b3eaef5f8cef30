// The page viewer: a small program of its own that holds the web engine, so the client never loads
// the web engine or the GL stack it needs until a page is shown. The client (ui/plus/SayfaSureci)
// starts it the first time a page view is made and drives it over standard input, one command a
// line; it answers on standard output, one event a line. Its window is a frameless tool window the
// client places over the page's place on the main form (on X its transient parent is that form).
// Main thread only.
//
// Commands (UTF-8, one a line): "ust <window id>", "yer <x> <y> <w> <h>" (screen pixels),
// "goster", "gizle", "yukle <address>" (http and https only), "temizle", "son".
// Events: "hazir", "basladi" (a load began, the client's or the page's own), "adres <address>",
// "bitti <0|1> <address>" (that load ended).
// The end of standard input (the client went away) ends the program.
//
// The window never grows past the screen it is on, whatever size it is told. A page's dialogs
// (alert, confirm, prompt, leaving-the-page questions, file choosers) are refused on the spot:
// alert returns, confirm and prompt answer as cancelled, leaving the page is allowed and no file
// is chosen. No dialog window or nested event loop is ever made, so a page can neither stall the
// command channel behind a chain of dialogs nor leave a dialog's loop running when the program
// quits.

#include "common/SatirCercevesi.h"
#include "common/UyariSiniri.h"
#include "common/WebAdresi.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QScreen>
#include <QSocketNotifier>
#include <QUrl>
#include <QWebEngineCookieStore>
#include <QWebEngineHistory>
#include <QWebEngineProfile>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QWindow>

#include <cstdio>
#include <cstring>

#include <unistd.h>

Q_LOGGING_CATEGORY(lcSayfa, "dedo.sayfa")

namespace {

// A command line longer than this is dropped whole.
constexpr qsizetype kEnUzunSatir = 64 * 1024;

void yaz(const QByteArray &satir)
{
    std::fwrite(satir.constData(), 1, size_t(satir.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// The page: its dialogs refused without a window (see above).
class TSayfa : public QWebEnginePage
{
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    void javaScriptAlert(const QUrl &, const QString &) override
    {
        qCWarningSinirli(lcSayfa) << "a page's alert was not shown";
    }
    bool javaScriptConfirm(const QUrl &, const QString &soru) override
    {
        // Leaving a page that asks before it is left reaches here too: the client's load goes on.
        if (soru == kAyrilmaSorusu())
            return true;
        qCWarningSinirli(lcSayfa) << "a page's question was answered as cancelled";
        return false;
    }
    bool javaScriptPrompt(const QUrl &, const QString &, const QString &, QString *) override
    {
        qCWarningSinirli(lcSayfa) << "a page's prompt was answered as cancelled";
        return false;
    }
    QStringList chooseFiles(FileSelectionMode, const QStringList &, const QStringList &) override
    {
        qCWarningSinirli(lcSayfa) << "a page's file chooser was answered as cancelled";
        return {};
    }

private:
    // The question the web engine asks through javaScriptConfirm before a page that asks to be
    // kept is left (its own text, untranslated here).
    static QString kAyrilmaSorusu()
    {
        return QCoreApplication::translate(
            "QWebEnginePage", "Are you sure you want to leave this page? Changes that you made may not be saved.");
    }
};

// The geometry asked for, kept to the screen it is on: at most the screen's size, and at least
// one pixel of it on that screen. The screen is the one under the asked centre, else the one the
// window is on now, else the primary one.
QRect EkranaSigdir(const QRect &istenen, QScreen *simdiki)
{
    QScreen *ekran = QGuiApplication::screenAt(istenen.center());
    if (!ekran)
        ekran = simdiki ? simdiki : QGuiApplication::primaryScreen();
    if (!ekran)
        return QRect(istenen.topLeft(), QSize(1, 1));
    const QRect e = ekran->geometry();
    const int w = qBound(1, istenen.width(), qMax(1, e.width()));
    const int h = qBound(1, istenen.height(), qMax(1, e.height()));
    const int x = qBound(e.left() - w + 1, istenen.x(), e.right());
    const int y = qBound(e.top() - h + 1, istenen.y(), e.bottom());
    return QRect(x, y, w, h);
}

class TSayfaGosterici : public QObject
{
public:
    TSayfaGosterici()
    {
        // The page is the view's child: it goes with the view, before the profile.
        m_gorunum.setPage(new TSayfa(QWebEngineProfile::defaultProfile(), &m_gorunum));
        m_gorunum.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
        m_gorunum.setAttribute(Qt::WA_ShowWithoutActivating, false);
        connect(&m_gorunum, &QWebEngineView::urlChanged, this,
                [](const QUrl &u) { yaz("adres " + u.toEncoded()); });
        connect(&m_gorunum, &QWebEngineView::loadStarted, this, [] { yaz("basladi"); });
        connect(&m_gorunum, &QWebEngineView::loadFinished, this, [this](bool ok) {
            yaz(QByteArray("bitti ") + (ok ? "1 " : "0 ") + m_gorunum.url().toEncoded());
        });
        m_okuyucu = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
        connect(m_okuyucu, &QSocketNotifier::activated, this, [this] { oku(); });
        yaz("hazir");
    }

private:
    void oku()
    {
        char parca[4096];
        const ssize_t n = ::read(STDIN_FILENO, parca, sizeof parca);
        if (n <= 0) {
            m_okuyucu->setEnabled(false);
            QCoreApplication::quit();
            return;
        }
        m_cerceve.ekle(parca, qsizetype(n), [this](const QByteArray &satir) { komut(satir); });
    }

    void komut(const QByteArray &satir)
    {
        const qsizetype bosluk = satir.indexOf(' ');
        const QByteArray ad = bosluk < 0 ? satir : satir.left(bosluk);
        const QByteArray arg = bosluk < 0 ? QByteArray() : satir.mid(bosluk + 1);
        if (ad == "yukle") {
            const QUrl adres = QUrl::fromEncoded(arg, QUrl::StrictMode);
            if (AcilabilirWebAdresi(adres))
                m_gorunum.setUrl(adres);
        } else if (ad == "yer") {
            const QList<QByteArray> s = arg.split(' ');
            if (s.size() == 4) {
                // Parsed as 16-bit numbers: every real screen position and size fits, and the
                // arithmetic on them cannot overflow.
                const auto sayi = [](const QByteArray &b) { return int(b.toShort()); };
                const QRect r(sayi(s[0]), sayi(s[1]), sayi(s[2]), sayi(s[3]));
                m_gorunum.setGeometry(EkranaSigdir(r, m_gorunum.screen()));
            }
        } else if (ad == "ust") {
            bool ok = false;
            const WId kimlik = WId(arg.toULongLong(&ok));
            if (ok && kimlik) {
                m_gorunum.winId();
                if (QWindow *ust = QWindow::fromWinId(kimlik)) {
                    ust->setParent(nullptr);
                    m_gorunum.windowHandle()->setTransientParent(ust);
                }
            }
        } else if (ad == "goster") {
            m_gorunum.show();
            m_gorunum.raise();
        } else if (ad == "gizle") {
            m_gorunum.hide();
        } else if (ad == "temizle") {
            QWebEngineProfile *p = m_gorunum.page()->profile();
            p->cookieStore()->deleteAllCookies();
            p->clearHttpCache();
            m_gorunum.history()->clear();
        } else if (ad == "son") {
            QCoreApplication::quit();
        }
    }

    QWebEngineView m_gorunum;
    QSocketNotifier *m_okuyucu = nullptr;
    TSatirCercevesi m_cerceve{kEnUzunSatir};
};

} // namespace

int main(int argc, char **argv)
{
    // The web engine shares its GL context with the window; this must come before the application.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Dedo"));
    QCoreApplication::setApplicationName(QStringLiteral("dedo101"));
    app.setQuitOnLastWindowClosed(false);
    TSayfaGosterici gosterici;
    return app.exec();
}
