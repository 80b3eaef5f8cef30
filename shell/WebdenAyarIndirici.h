#pragma once

// The download of the remote settings file: one HTTP GET on the main thread's event loop (no
// worker thread), spoken by this class itself over a TCP (or TLS) socket so that every byte
// read is counted and the socket is closed the moment a bound is reached. Only http and https
// addresses are requested (and redirects to them, never from https to http, at most 3). The
// status line and headers are bounded in size and count, the body is capped; at a bound, at
// the stall time-out and at the overall deadline the socket itself is aborted at once, so no
// more than a read buffer is taken past the cap and a flood of headers or body stops there.
// Every size read from the network is an unsigned number checked for overflow, and the cap is
// checked in every state before a byte is kept (a chunk's announced size and its data alike).
// The result (the body, or nothing on any failure) is handed to the callback on the main
// thread, exactly once per start, unless the download was aborted.

#include <QByteArray>
#include <QByteArrayView>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

#include <QTcpSocket>
class QTimer;

class TWebdenAyarIndirici : public QObject
{
    Q_OBJECT
public:
    using TSonucProc = std::function<void(std::optional<QByteArray> govde)>;

    static constexpr int kZamanAsimiMs = 6000;          // connect and read time-out
    static constexpr qint64 kEnBuyukGovde = 256 * 1024; // the largest body accepted
    static constexpr int kToplamSureMs = 30000;          // the whole transfer, redirects included
    static constexpr qint64 kEnBuyukBaslik = 16 * 1024;  // status line and headers together
    static constexpr int kEnFazlaBaslikSatiri = 100;
    static constexpr int kEnFazlaYonlendirme = 3;
    static constexpr qint64 kOkumaParcasi = 16 * 1024;   // the socket's read buffer and one read

    explicit TWebdenAyarIndirici(QObject *parent = nullptr);
    ~TWebdenAyarIndirici() override; // aborts a running download without calling back

    // Starts a download; false (and no callback) when one is running. An address that is not
    // http or https is refused: the callback gets nothing on the next turn of the event loop.
    bool Baslat(const QString &adres, TSonucProc sonuc);
    // Breaks a running download; its callback is not called.
    void kopart();
    bool calisiyor() const { return m_soket != nullptr || m_bekleyenRet; }

    void setZamanAsimiMs(int ms) { m_zamanAsimiMs = ms; }
    void setEnBuyukGovde(qint64 n) { m_enBuyuk = n; }
    void setToplamSureMs(int ms) { m_toplamSureMs = ms; }

    // Bytes read from the sockets of the last (or running) download, headers included.
    qint64 okunanBayt() const { return m_okunan; }

    // A size read from the network (a Content-Length, a chunk's size): digits of `taban` (10 or
    // 16) only, as an unsigned 64-bit number; nothing when the text is empty, holds anything
    // else (a sign, a blank) or passes 64 bits.
    static std::optional<quint64> boyutCoz(QByteArrayView metin, int taban);

private:
    enum class Evre { Baslik, Govde, ParcaBoyu, ParcaVerisi, ParcaSonu, ParcaEki };

    void baglan(const QUrl &url);
    void okunabilir();
    bool baslikIsle();              // false: failed (already finished)
    bool govdeIsle(QByteArray &veri); // false: failed or finished
    void bagKoptu();
    void basarisiz(const char *neden);
    void bitir(std::optional<QByteArray> govde);
    void soketiKapat();
    void sonucVer(std::optional<QByteArray> govde);

    QPointer<QTcpSocket> m_soket;
    QTimer *m_sonSure = nullptr;  // the overall deadline of the running transfer
    QTimer *m_durgun = nullptr;   // the stall time-out, restarted by every read
    QUrl m_url;
    int m_yonlendirme = 0;
    Evre m_evre = Evre::Baslik;
    QByteArray m_tampon;          // the header bytes, or an unfinished chunk-size line
    QByteArray m_govde;
    int m_durum = 0;
    qint64 m_kalanUzunluk = -1;   // Content-Length or the current chunk's remainder; -1 unknown
    bool m_parcali = false;
    qint64 m_okunan = 0;
    bool m_bekleyenRet = false;
    int m_zamanAsimiMs = kZamanAsimiMs;
    int m_toplamSureMs = kToplamSureMs;
    qint64 m_enBuyuk = kEnBuyukGovde;
    TSonucProc m_sonuc;
};
