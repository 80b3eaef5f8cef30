/*
 * Answers small HTTP requests from a table of pages held in memory, filled by the constructor and
 * setPage. onNewConnection makes room for each newcomer, gives it a time limit and a buffer, and
 * collects bytes until a blank line ends the request's head. answer then asks the social provider
 * first and the page table second, writes one reply and closes the connection. Sockets are
 * children of the server, so stop ends them along with it.
 */
#include "tools/local_service/SettingsWebHost.h"

#include "tools/local_service/AddressHost.h"
#include "tools/local_service/ServiceLog.h"
#include "tools/local_service/SocialProvider.h"
#include "tools/local_service/WireText.h"

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

namespace localsvc {

namespace {

// The title and text go into the markup as they are, so callers must pass text that is already
// valid HTML.
QByteArray htmlPage(const QString &title, const QString &text)
{
    return (QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>%1</title></head>"
                           "<body><h1>%1</h1><p>%2</p></body></html>")
                .arg(title, text))
        .toUtf8();
}

} // namespace

SettingsWebHost::SettingsWebHost(const QByteArray &remoteSettings, Scheduler &scheduler, QObject *parent)
    : QObject(parent), m_scheduler(scheduler)
{
    // The settings bytes are stored unconverted, so the caller must supply them in the charset
    // declared here.
    setPage(QString::fromLatin1(kRemoteSettingsPath), remoteSettings, "text/plain; charset=windows-1254");
    const QByteArray agreement =
        htmlPage(QStringLiteral("Kullanıcı Sözleşmesi"),
                 QStringLiteral("Bu, yerel deneme servisinin sözleşme sayfasıdır; gerçek bir sözleşme değildir."));
    setPage(QStringLiteral("/genelsozlesme.htm"), agreement, "text/html; charset=utf-8");
    setPage(QStringLiteral("/zqmobil/genelsozlesme.htm"), agreement, "text/html; charset=utf-8");
    // The plain-text pages the client's page reader shows (single-byte Turkish, as the
    // service writes them).
    setPage(QStringLiteral("/zqmobil/superlikbilgixx101.htm"),
            encodeText(QStringLiteral("Süper kullanıcı avantajları\r\n\r\n"
                                      "- Dolu odalara da girebilirsiniz.\r\n"
                                      "- Masanızı istediğiniz kurallarla açabilirsiniz.\r\n"
                                      "- Reklam gösterilmez.\r\n\r\n"
                                      "Bu sayfa yerel deneme servisine aittir.\r\n")),
            "text/plain; charset=windows-1254");
    setPage(QStringLiteral("/zqmobil/nasiloynanirxx101.htm"),
            encodeText(QStringLiteral("101 Okey nasıl oynanır?\r\n\r\n"
                                      "Her oyuncu 21 taşla başlar; el açmak için en az 101 sayı gerekir.\r\n")),
            "text/plain; charset=windows-1254");
    setPage(QStringLiteral("/gizlilik2.htm"),
            htmlPage(QStringLiteral("Gizlilik"), QStringLiteral("Yerel deneme servisi hiçbir veriyi dışarı göndermez.")),
            "text/html; charset=utf-8");
}

// Stopping here deletes the server and its sockets while the members their handlers use still
// exist; the QObject base would delete them only after those members were gone.
SettingsWebHost::~SettingsWebHost() { stop(); }

// The path is matched exactly and after the query has been cut off, so it must start with a slash
// and hold no question mark. A new body counts from the next request on.
void SettingsWebHost::setPage(const QString &path, const QByteArray &body, const QByteArray &contentType)
{
    m_pages.insert(path, Page{body, contentType});
}

bool SettingsWebHost::listen(const QHostAddress &host, quint16 port, QString *error)
{
    m_host = host;
    m_server = new QTcpServer(this);
    if (!m_server->listen(host, port)) {
        if (error)
            *error = QStringLiteral("web host %1:%2: %3").arg(host.toString()).arg(port).arg(m_server->errorString());
        // Back to null, so that stop has nothing to do and a later listen can start afresh.
        delete m_server;
        m_server = nullptr;
        return false;
    }
    // With port 0 the system picks one, so the real port is read back here, before url uses it for
    // the log line.
    m_port = m_server->serverPort();
    connect(m_server, &QTcpServer::newConnection, this, &SettingsWebHost::onNewConnection);
    qCInfo(lcLocalService).noquote() << "Web host on" << url(QStringLiteral("/"));
    return true;
}

// A second call does nothing. The port is kept, so port and url go on giving the last address.
void SettingsWebHost::stop()
{
    if (m_server) {
        m_server->close();
        delete m_server; // the accepted sockets are its children
        m_server = nullptr;
    }
}

QString SettingsWebHost::url(const QString &path) const
{
    // The path goes in last, so that a sequence such as %20 in it is not taken for a place marker
    // by a later arg. Nothing is put between port and path: the path brings its own slash.
    return QStringLiteral("http://%1:%2%3").arg(m_host.toString()).arg(m_port).arg(path);
}

void SettingsWebHost::onNewConnection()
{
    while (QTcpSocket *s = m_server->nextPendingConnection()) {
        // Room is made before the newcomer is appended, so that it cannot be chosen itself. The
        // list holds QPointers because sockets delete themselves elsewhere, which turns their
        // entries null.
        if (QTcpSocket *gives = placeForConnection(m_open, s->peerAddress(), kMaxOpenPerAddress, kMaxOpen)) {
            qCInfoSinirli(lcLocalService) << "Web host closes its oldest connection: a new one needs its place";
            gives->abort();
            gives->deleteLater();
        }
        m_open.append(s);
        connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        // Runs from the opening of the connection, and arriving data does not extend it: a client
        // that sends a byte every second is cut off as well.
        m_scheduler.after(kIdleLimitMs, s, [s] { s->abort(); s->deleteLater(); });
        // A request may arrive in several pieces, so each connection collects them in a buffer of
        // its own, which lives until the socket is destroyed.
        auto *buffer = new QByteArray;
        connect(s, &QObject::destroyed, s, [buffer] { delete buffer; });
        connect(s, &QTcpSocket::readyRead, this, [this, s, buffer] {
            buffer->append(s->readAll());
            // Checked before the search for the end, so a request of 16385 bytes is cut off even
            // if it is complete.
            if (buffer->size() > kMaxRequest) {
                s->abort();
                s->deleteLater();
                return;
            }
            // The head ends at a blank line, with CRLF or bare LF line ends. A body is not waited
            // for, as no answer depends on one.
            if (buffer->contains("\r\n\r\n") || buffer->contains("\n\n")) {
                // Copied and cleared first, so that bytes arriving later do not find the same
                // request again.
                const QByteArray request = *buffer;
                buffer->clear();
                answer(s, request);
            }
        });
    }
}

// Expects a request with at least one line end, which the caller's search for a blank line
// ensures. Missing parts of the request line read as empty, so an empty line has no method and
// gets 405.
void SettingsWebHost::answer(QTcpSocket *s, const QByteArray &request)
{
    const qsizetype eol = request.indexOf('\n');
    const QByteArray line = request.left(eol).trimmed();
    if (m_requests.size() >= kKeptRequests)
        m_requests.removeFirst();
    m_requests.append(QString::fromLatin1(line));
    const QList<QByteArray> parts = line.split(' ');
    const QByteArray method = parts.value(0);
    QString path = QString::fromLatin1(parts.value(1));
    // "/gizlilik2.htm?x=1" is looked up as "/gizlilik2.htm". The social provider below gets the
    // target with its query.
    path = path.left(path.indexOf(QLatin1Char('?')) >= 0 ? path.indexOf(QLatin1Char('?')) : path.size());

    int status = 200;
    QByteArray reason = "OK";
    Page page;
    QByteArray location;
    QByteArray authorization;
    for (const QByteArray &h : request.split('\n')) {
        // The header's name is compared without regard to case and its value kept as sent; 14 is
        // the length of "authorization:". If there are several, the last one counts.
        if (h.toLower().startsWith("authorization:"))
            authorization = h.mid(14).trimmed();
    }
    // Asked before the page table, so its answer wins over a page at the same path. Other methods
    // skip it and fall through to 405.
    const std::optional<SocialAnswer> sosyal = method == "GET" || method == "HEAD"
        ? socialProviderAnswer(parts.value(1), authorization, QStringLiteral("http://%1:%2").arg(m_host.toString()).arg(m_port))
        : std::nullopt;
    if (sosyal) {
        status = sosyal->status;
        reason = sosyal->reason;
        page = Page{sosyal->body, sosyal->contentType};
        location = sosyal->location;
    } else if (method != "GET" && method != "HEAD") {
        status = 405;
        reason = "Method Not Allowed";
        page = Page{"yok", "text/plain"};
    } else if (const auto it = m_pages.constFind(path); it != m_pages.constEnd()) {
        page = it.value();
    } else {
        status = 404;
        reason = "Not Found";
        page = Page{"yok", "text/plain"};
    }
    qCInfoSinirli(lcLocalService) << "Web host:" << QString::fromLatin1(line) << "->" << status;
    QByteArray reply = "HTTP/1.0 " + QByteArray::number(status) + ' ' + reason + "\r\n";
    reply += "Content-Type: " + page.contentType + "\r\n";
    if (!location.isEmpty())
        reply += "Location: " + location + "\r\n";
    // The size is in bytes of the encoded body, and HEAD reports the same number as GET although
    // its body is left out.
    reply += "Content-Length: " + QByteArray::number(page.body.size()) + "\r\n";
    reply += "Cache-Control: no-cache\r\nConnection: close\r\n\r\n";
    if (method != "HEAD")
        reply += page.body;
    s->write(reply);
    // Closes only after the pending reply has been written; abort would throw it away.
    s->disconnectFromHost();
}

} // namespace localsvc
