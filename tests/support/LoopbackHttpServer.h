#pragma once

// A tiny HTTP/1.0 server on 127.0.0.1 for the shell's tests: answers every GET with the body
// set for its path (404 when none), then closes the connection. Counts connections and keeps
// the request lines. Runs on the test's event loop.

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <QTcpServer>

class LoopbackHttpServer : public QObject
{
    Q_OBJECT
public:
    explicit LoopbackHttpServer(QObject *parent = nullptr);
    bool baslat(quint16 port = 0);
    void durdur();
    quint16 port() const { return m_port; }
    QString adres(const QString &yol) const;
    void setGovde(const QString &yol, const QByteArray &govde, int durum = 200);
    // Accept connections but never answer (a stalled server).
    void setSessiz(bool sessiz) { m_sessiz = sessiz; }
    int baglantiSayisi() const { return m_baglanti; }
    QStringList istekler() const { return m_istekler; }

private:
    void yeniBaglanti();

    QTcpServer m_sunucu;
    quint16 m_port = 0;
    bool m_sessiz = false;
    int m_baglanti = 0;
    QStringList m_istekler;
    struct Yanit
    {
        QByteArray govde;
        int durum = 200;
    };
    QHash<QString, Yanit> m_yanitlar;
};
