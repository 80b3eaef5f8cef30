// The page viewer: a small program of its own that holds the web engine, so the client never loads
// the web engine or the GL stack it needs until a page is shown. The client (ui/plus/SayfaSureci)
// starts it the first time a page view is made and drives it over standard input, one command a
// line; it answers on standard output, one event a line. Its window is a frameless tool window the
// client places over the page's place on the main form (on X its transient parent is that form).
// Main thread only.
//
// Commands (UTF-8, one a line): "ust <window id>", "yer <x> <y> <w> <h>" (screen pixels),
// "goster", "gizle", "yukle <address>" (http and https only), "temizle", "son".
// Events: "hazir", "adres <address>", "bitti <0|1> <address>".
// The end of standard input (the client went away) ends the program.

#include "common/SatirCercevesi.h"
#include "common/WebAdresi.h"

#include <QApplication>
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

namespace {

// A command line longer than this is dropped whole.
constexpr qsizetype kEnUzunSatir = 64 * 1024;

void yaz(const QByteArray &satir)
{
    std::fwrite(satir.constData(), 1, size_t(satir.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

class TSayfaGosterici : public QObject
{
public:
    TSayfaGosterici()
    {
        m_gorunum.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
        m_gorunum.setAttribute(Qt::WA_ShowWithoutActivating, false);
        connect(&m_gorunum, &QWebEngineView::urlChanged, this,
                [](const QUrl &u) { yaz("adres " + u.toEncoded()); });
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
                const QRect r(s[0].toInt(), s[1].toInt(), qBound(1, s[2].toInt(), 16384), qBound(1, s[3].toInt(), 16384));
                m_gorunum.setGeometry(r);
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
