#pragma once

// A tiny HTTP/1.0 server on 127.0.0.1 for the shell's tests: answers every GET with the body
// set for its path (404 when none), then closes the connection. Counts connections and keeps
// the request lines. A path may instead get a hostile answer written byte for byte (a broken
// status line, a chunk size past every bound) followed by a fill repeated as fast as the client
// reads, or one piece of it at a fixed pace, until the client closes the connection; the
// server counts what it wrote and the connections the client closed. Runs on the test's event
// loop.

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <QTcpServer>

class QTcpSocket;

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
    // A hostile answer for `yol`: `bas` as it is (status line, headers, any body), then `dolgu`
    // again and again until the client closes: as fast as the client reads (aralikMs 0, at
    // most 256 KiB queued) or one piece every aralikMs. An empty fill: the server then waits.
    struct HamYanit
    {
        QByteArray bas;
        QByteArray dolgu;
        int aralikMs = 0;
    };
    void setHamYanit(const QString &yol, HamYanit yanit);
    // Accept connections but never answer (a stalled server).
    void setSessiz(bool sessiz) { m_sessiz = sessiz; }
    int baglantiSayisi() const { return m_baglanti; }
    // Connections that ended (a hostile answer never ends one itself: the client closed it).
    int kapananBaglanti() const { return m_kapanan; }
    // Bytes written to clients, answers and fills together.
    qint64 yazilanBayt() const { return m_yazilan; }
    QStringList istekler() const { return m_istekler; }

private:
    void yeniBaglanti();
    void yaz(QTcpSocket *s, const QByteArray &b);
    void hamYanitla(QTcpSocket *s, const HamYanit &y);

    QTcpServer m_sunucu;
    quint16 m_port = 0;
    bool m_sessiz = false;
    int m_baglanti = 0;
    int m_kapanan = 0;
    qint64 m_yazilan = 0;
    QStringList m_istekler;
    struct Yanit
    {
        QByteArray govde;
        int durum = 200;
    };
    QHash<QString, Yanit> m_yanitlar;
    QHash<QString, HamYanit> m_hamYanitlar;
};
