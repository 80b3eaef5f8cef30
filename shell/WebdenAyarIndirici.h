#pragma once

// The download of the remote settings file: one asynchronous HTTP GET on the main thread's
// event loop (no worker thread). Only http and https addresses are requested; the body is
// capped; a stalled transfer gives up after the time-out, and a transfer that keeps trickling
// gives up at an overall deadline (so a slow site never blocks the next fetch). The result (the body, or nothing on
// any failure) is handed to the callback on the main thread, exactly once per start, unless
// the download was aborted.

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QNetworkAccessManager;
class QTimer;
#include <QNetworkReply>

class TWebdenAyarIndirici : public QObject
{
    Q_OBJECT
public:
    using TSonucProc = std::function<void(std::optional<QByteArray> govde)>;

    static constexpr int kZamanAsimiMs = 6000;          // connect and read time-out
    static constexpr qint64 kEnBuyukGovde = 256 * 1024; // the largest body accepted
    static constexpr int kToplamSureMs = 30000;          // the whole transfer, redirects included

    explicit TWebdenAyarIndirici(QObject *parent = nullptr);
    ~TWebdenAyarIndirici() override; // aborts a running download without calling back

    // Starts a download; false (and no callback) when one is running. An address that is not
    // http or https is refused: the callback gets nothing on the next turn of the event loop.
    bool Baslat(const QString &adres, TSonucProc sonuc);
    // Breaks a running download; its callback is not called.
    void kopart();
    bool calisiyor() const { return m_reply != nullptr || m_bekleyenRet; }

    void setZamanAsimiMs(int ms) { m_zamanAsimiMs = ms; }
    void setEnBuyukGovde(qint64 n) { m_enBuyuk = n; }
    void setToplamSureMs(int ms) { m_toplamSureMs = ms; }

private:
    void bitti();
    void sonucVer(std::optional<QByteArray> govde);

    QNetworkAccessManager *m_nam = nullptr;
    QPointer<QNetworkReply> m_reply;
    QByteArray m_govde;
    bool m_asildi = false;
    bool m_bekleyenRet = false;
    int m_zamanAsimiMs = kZamanAsimiMs;
    int m_toplamSureMs = kToplamSureMs;
    QTimer *m_sonSure = nullptr; // the overall deadline of the running transfer
    qint64 m_enBuyuk = kEnBuyukGovde;
    TSonucProc m_sonuc;
};
