#pragma once

// The service's web host over plain HTTP/1.0 on loopback: the remote settings file at
// /zqmobil/mobilzqayarlar.htm and small pages for the agreement and privacy links; 404 for
// anything else, 405 for methods other than GET and HEAD. One request per connection; a
// request larger than kMaxRequest or a client that stays silent is cut off; a newcomer is never
// refused, the oldest open connection gives its place. Owned by the
// LocalService; lives on its thread.

#include "tools/local_service/Scheduler.h"

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QTcpServer;
class QTcpSocket;

namespace localsvc {

inline constexpr char kRemoteSettingsPath[] = "/zqmobil/mobilzqayarlar.htm";

class SettingsWebHost : public QObject
{
    Q_OBJECT
public:
    SettingsWebHost(const QByteArray &remoteSettings, Scheduler &scheduler, QObject *parent = nullptr);
    ~SettingsWebHost() override;

    bool listen(const QHostAddress &host, quint16 port, QString *error);
    void stop();

    quint16 port() const { return m_port; }
    QString url(const QString &path) const;
    // The request lines served so far (at most kKeptRequests, oldest first).
    QStringList requests() const { return m_requests; }
    // Sets or replaces the body served at a path.
    void setPage(const QString &path, const QByteArray &body, const QByteArray &contentType);

    static constexpr qsizetype kMaxRequest = 16 * 1024;
    // A connection is cut this long after it opened.
    static constexpr int kIdleLimitMs = 10000;
    // Open connections at most, and of one address; past either a new one takes the place of
    // the oldest (placeForConnection).
    static constexpr int kMaxOpen = 32;
    static constexpr int kMaxOpenPerAddress = 8;
    static constexpr int kKeptRequests = 100;

private:
    struct Page
    {
        QByteArray body;
        QByteArray contentType;
    };
    void onNewConnection();
    void answer(QTcpSocket *s, const QByteArray &request);

    Scheduler &m_scheduler;
    QHostAddress m_host;
    QTcpServer *m_server = nullptr;
    quint16 m_port = 0;
    QHash<QString, Page> m_pages;
    QStringList m_requests;
    QList<QPointer<QTcpSocket>> m_open; // oldest first
};

} // namespace localsvc
