/*
 * Fetches one web address into memory over its own socket and hands the body, or nothing, to a
 * callback. Baslat resets the per-download counters and calls baglan, which runs once per address
 * and so again for each redirect followed. Socket signals then drive okunabilir, which feeds
 * headers to baslikIsle and body bytes to govdeIsle, with m_evre recording what the next byte
 * means. Success, failure and both timers meet in bitir, which releases the socket before the
 * callback runs. kopart is the way out that drops the callback.
 */
#include "shell/WebdenAyarIndirici.h"

#include "common/UyariSiniri.h"
#include "shell/ShellLog.h"
#include "shell/WebdenAyar.h"

#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace {

// The header line's value when its name matches (case-insensitively), trimmed.
std::optional<QByteArray> baslikDegeri(const QByteArray &satir, const char *ad)
{
    const qsizetype iki = satir.indexOf(':');
    if (iki <= 0)
        return std::nullopt;
    if (satir.left(iki).trimmed().compare(QByteArray(ad), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    // The trim also removes the CR that is left when the header block is split at LF alone.
    return satir.mid(iki + 1).trimmed();
}

} // namespace

std::optional<quint64> TWebdenAyarIndirici::boyutCoz(QByteArrayView metin, int taban)
{
    // Digits only: no sign, no blank, no "0x" (what a size line or header carries, trimmed).
    if (metin.isEmpty() || (taban != 10 && taban != 16))
        return std::nullopt;
    // For "1A" in base 16 the value goes 1, then 1 * 16 + 10 = 26.
    quint64 deger = 0;
    for (const char c : metin) {
        int rakam;
        if (c >= '0' && c <= '9')
            rakam = c - '0';
        else if (taban == 16 && c >= 'a' && c <= 'f')
            rakam = c - 'a' + 10;
        else if (taban == 16 && c >= 'A' && c <= 'F')
            rakam = c - 'A' + 10;
        else
            return std::nullopt;
        // The test is rearranged so that it cannot overflow itself. In base 10, with
        // 1844674407370955161 so far, a next digit 5 passes and gives exactly the 64-bit maximum,
        // while 6 lowers the limit to 1844674407370955160 and is refused.
        if (deger > (std::numeric_limits<quint64>::max() - quint64(rakam)) / quint64(taban))
            return std::nullopt; // past 64 bits
        deger = deger * quint64(taban) + quint64(rakam);
    }
    return deger;
}

TWebdenAyarIndirici::TWebdenAyarIndirici(QObject *parent)
    : QObject(parent), m_sonSure(new QTimer(this)), m_durgun(new QTimer(this))
{
    for (QTimer *t : {m_sonSure, m_durgun}) {
        t->setSingleShot(true);
        t->setTimerType(Qt::PreciseTimer);
    }
    // The overall deadline is started once in Baslat and not restarted by reads or redirects, so a
    // server that sends a few bytes at a time still runs into it.
    connect(m_sonSure, &QTimer::timeout, this, [this] {
        qCWarningSinirli(lcShell) << "Remote settings transfer gave up after" << m_toplamSureMs << "ms";
        basarisiz(nullptr);
    });
    connect(m_durgun, &QTimer::timeout, this, [this] {
        qCInfo(lcShell) << "Remote settings transfer stalled for" << m_zamanAsimiMs << "ms";
        basarisiz(nullptr);
    });
}

// The callback is dropped rather than called, so a receiver that is going away together with this
// object is not entered.
TWebdenAyarIndirici::~TWebdenAyarIndirici() { kopart(); }

bool TWebdenAyarIndirici::Baslat(const QString &adres, TSonucProc sonuc)
{
    if (calisiyor())
        return false;
    m_sonuc = std::move(sonuc);
    // The byte and redirect counts are reset here and not in baglan, because they must add up over
    // all redirects of one download.
    m_govde.clear();
    m_okunan = 0;
    m_yonlendirme = 0;
    // The refusal is delivered from the event loop, so the callback never runs inside Baslat.
    // Until then m_bekleyenRet keeps calisiyor() true, and kopart can clear it, which turns the
    // queued call into a no-op.
    if (!IsOpenableWebAddress(adres)) {
        m_bekleyenRet = true;
        QTimer::singleShot(0, this, [this] {
            if (!m_bekleyenRet)
                return;
            m_bekleyenRet = false;
            sonucVer(std::nullopt);
        });
        return true;
    }
    m_sonSure->start(m_toplamSureMs);
    baglan(QUrl(adres));
    return true;
}

// Everything that belongs to a single answer is reset here, since a redirect arrives with the
// previous answer's status, length and chunk state still set. A previous socket must already be
// closed, because m_soket is overwritten.
void TWebdenAyarIndirici::baglan(const QUrl &url)
{
    m_url = url;
    m_evre = Evre::Baslik;
    m_tampon.clear();
    m_govde.clear();
    m_durum = 0;
    m_kalanUzunluk = -1;
    m_parcali = false;
    const bool guvenli = url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
    if (guvenli && !QSslSocket::supportsSsl()) {
        qCWarningSinirli(lcShell) << "Remote settings: no TLS library for" << url.host();
        m_soket = nullptr;
        m_bekleyenRet = true;
        QTimer::singleShot(0, this, [this] {
            if (!m_bekleyenRet)
                return;
            m_bekleyenRet = false;
            // Unlike the refusal in Baslat this goes through bitir, because the overall deadline
            // is already running and has to be stopped.
            bitir(std::nullopt);
        });
        return;
    }
    QTcpSocket *s = guvenli ? new QSslSocket(this) : new QTcpSocket(this);
    m_soket = s;
    // Qt never buffers more than this from the kernel: reading past a bound stops here.
    s->setReadBufferSize(kOkumaParcasi);
    // Run once the connection is ready, and for https only after the TLS handshake. It builds the
    // request from m_url, which baglan has set for this connection.
    const auto istekYaz = [this, s] {
        QByteArray hedef = m_url.path(QUrl::FullyEncoded).toLatin1();
        if (hedef.isEmpty())
            hedef = "/";
        if (m_url.hasQuery())
            hedef += '?' + m_url.query(QUrl::FullyEncoded).toLatin1();
        // The authority keeps an explicit port, as in "host:8080", but a user name or password in
        // the address is left out of the Host header.
        const QByteArray host = m_url.adjusted(QUrl::RemoveUserInfo).authority(QUrl::FullyEncoded).toLatin1();
        // The body is handed on as received, with no decompression here, hence "identity".
        // "Connection: close" lets the end of the connection mark the end of a body without a
        // length.
        s->write("GET " + hedef + " HTTP/1.1\r\nHost: " + host
                 + "\r\nPragma: no-cache\r\nCache-Control: no-cache\r\nAccept-Encoding: identity\r\n"
                   "Connection: close\r\n\r\n");
    };
    connect(s, &QTcpSocket::readyRead, this, &TWebdenAyarIndirici::okunabilir);
    connect(s, &QTcpSocket::disconnected, this, &TWebdenAyarIndirici::bagKoptu);
    connect(s, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError hata) {
        if (hata == QAbstractSocket::RemoteHostClosedError)
            return; // the end of a body without a length: disconnected follows
        qCInfo(lcShell) << "Remote settings transfer failed:" << (m_soket ? m_soket->errorString() : QString());
        basarisiz(nullptr);
    });
    // Started before connecting, so the stall time-out also covers name lookup, connection and
    // handshake, when no read could restart it.
    m_durgun->start(m_zamanAsimiMs);
    const quint16 port = quint16(m_url.port(guvenli ? 443 : 80));
    if (guvenli) {
        auto *ssl = static_cast<QSslSocket *>(s);
        connect(ssl, &QSslSocket::encrypted, this, istekYaz);
        ssl->connectToHostEncrypted(m_url.host(), port);
    } else {
        connect(s, &QTcpSocket::connected, this, istekYaz);
        s->connectToHost(m_url.host(), port);
    }
}

void TWebdenAyarIndirici::okunabilir()
{
    // The pointer is fetched again on each turn because handling the data may have closed the
    // socket, and the loop must then stop.
    while (QTcpSocket *s = m_soket.data()) {
        if (s->bytesAvailable() <= 0)
            return;
        QByteArray veri = s->read(kOkumaParcasi);
        if (veri.isEmpty())
            return;
        m_okunan += veri.size();
        m_durgun->start(m_zamanAsimiMs);
        if (m_evre == Evre::Baslik) {
            m_tampon += veri;
            qsizetype son = m_tampon.indexOf("\r\n\r\n");
            qsizetype ayrac = 4;
            // Headers ended by bare LF are accepted too; ayrac is the length of the separator to
            // skip, 4 or 2 bytes.
            if (son < 0) {
                son = m_tampon.indexOf("\n\n");
                ayrac = 2;
            }
            // The end of the headers has not arrived yet. The bounds are tested now so that
            // headers without an end cannot grow the buffer; after a failure the loop condition
            // finds no socket and ends.
            if (son < 0) {
                if (m_tampon.size() > kEnBuyukBaslik || m_tampon.count('\n') > kEnFazlaBaslikSatiri) {
                    qCWarningSinirli(lcShell) << "Remote settings: headers past their bound; the transfer is closed";
                    basarisiz(nullptr);
                }
                continue;
            }
            // Needed beside the test above: a buffer just under the bound can receive another full
            // read that holds the separator beyond it.
            if (son > kEnBuyukBaslik) {
                qCWarningSinirli(lcShell) << "Remote settings: headers past their bound; the transfer is closed";
                basarisiz(nullptr);
                return;
            }
            // Body bytes often arrive in the same read as the headers. They are copied out before
            // the truncation, which would otherwise discard them.
            QByteArray kalan = m_tampon.mid(son + ayrac);
            m_tampon.truncate(son);
            if (!baslikIsle())
                return;
            if (!govdeIsle(kalan))
                return;
            continue;
        }
        if (!govdeIsle(veri))
            return;
    }
}

bool TWebdenAyarIndirici::baslikIsle()
{
    const QList<QByteArray> satirlar = m_tampon.split('\n');
    m_tampon.clear();
    // The extra one is the status line.
    if (satirlar.size() > kEnFazlaBaslikSatiri + 1) {
        qCWarningSinirli(lcShell) << "Remote settings: too many header lines; the transfer is closed";
        basarisiz(nullptr);
        return false;
    }
    const QByteArray durumSatiri = satirlar.value(0).trimmed();
    const QList<QByteArray> parcalar = durumSatiri.split(' ');
    bool ok = false;
    // "HTTP/1.1 200 OK" gives 200. For any other start of line ok stays false, and the answer is
    // refused below.
    m_durum = parcalar.size() >= 2 && parcalar[0].startsWith("HTTP/1.") ? parcalar[1].toInt(&ok) : 0;
    if (!ok || m_durum < 200 || m_durum > 599) {
        qCInfo(lcShell) << "Remote settings: not an HTTP answer";
        basarisiz(nullptr);
        return false;
    }
    std::optional<quint64> uzunluk;
    QByteArray yer;
    for (qsizetype i = 1; i < satirlar.size(); ++i) {
        const QByteArray &satir = satirlar[i];
        if (const auto v = baslikDegeri(satir, "Content-Length")) {
            const std::optional<quint64> n = boyutCoz(*v, 10);
            // A repeated length is accepted only when it has the same value, since two different
            // ones leave the end of the body undecided.
            if (!n || (uzunluk && *uzunluk != *n)) {
                qCInfo(lcShell) << "Remote settings: a bad body length";
                basarisiz(nullptr);
                return false;
            }
            uzunluk = *n;
        } else if (const auto te = baslikDegeri(satir, "Transfer-Encoding")) {
            m_parcali = te->toLower().contains("chunked");
        } else if (const auto l = baslikDegeri(satir, "Location")) {
            yer = *l;
        }
    }
    if (m_durum >= 300 && m_durum < 400 && !yer.isEmpty()) {
        const QUrl hedef = m_url.resolved(QUrl::fromEncoded(yer));
        const bool dusuk = m_url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0
            && hedef.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0;
        // The count is raised before the comparison, so three redirects are followed and the
        // fourth is refused.
        if (++m_yonlendirme > kEnFazlaYonlendirme || dusuk || !IsOpenableWebAddress(hedef.toString())) {
            qCInfo(lcShell) << "Remote settings: a redirect refused";
            basarisiz(nullptr);
            return false;
        }
        // The old socket goes first, otherwise its signals would still reach this object while the
        // new connection runs. False is returned although nothing failed, so that okunabilir drops
        // the rest of the old answer.
        soketiKapat();
        baglan(hedef);
        return false;
    }
    if (m_durum < 200 || m_durum >= 300) {
        qCInfo(lcShell) << "Remote settings: the web site answered" << m_durum;
        basarisiz(nullptr);
        return false;
    }
    // A length over the cap is refused before any body is kept. With chunked encoding the length
    // is ignored and govdeIsle checks each chunk instead.
    if (!m_parcali && uzunluk && *uzunluk > quint64(m_enBuyuk)) {
        qCWarningSinirli(lcShell) << "Remote settings: a body of" << *uzunluk << "bytes refused";
        basarisiz(nullptr);
        return false;
    }
    if (m_parcali) {
        m_evre = Evre::ParcaBoyu;
    } else {
        m_evre = Evre::Govde;
        m_kalanUzunluk = uzunluk ? qint64(*uzunluk) : -1; // at most the cap here
        // An empty body has to finish here, as no further byte would come to trigger it. The
        // callback gets an empty array, which differs from the nothing of a failure.
        if (m_kalanUzunluk == 0) {
            bitir(QByteArray());
            return false;
        }
    }
    return true;
}

// Consumes the bytes in whatever pieces the network delivers; all progress lives in m_evre,
// m_kalanUzunluk and m_tampon, so a chunk or its size line may be split between reads.
bool TWebdenAyarIndirici::govdeIsle(QByteArray &veri)
{
    const auto tasti = [this] {
        qCWarningSinirli(lcShell) << "Remote settings: the body passed" << m_enBuyuk << "bytes; the transfer is closed";
        basarisiz(nullptr);
        return false;
    };
    // Room left under the cap: never negative (every state checks before it appends), and
    // compared without an addition that could overflow.
    const auto yer = [this] { return m_enBuyuk - qint64(m_govde.size()); };
    qsizetype i = 0;
    const qsizetype n = veri.size();
    while (i < n) {
        switch (m_evre) {
        case Evre::Baslik:
            return false;
        case Evre::Govde: {
            // With a known length only the missing bytes are taken and anything after them is
            // ignored. Without one, all is taken until the cap or the close.
            qsizetype al = n - i;
            if (m_kalanUzunluk >= 0)
                al = qsizetype(std::min<qint64>(al, m_kalanUzunluk));
            if (qint64(al) > yer())
                return tasti();
            m_govde.append(veri.constData() + i, al);
            i += al;
            if (m_kalanUzunluk >= 0) {
                m_kalanUzunluk -= al;
                if (m_kalanUzunluk == 0) {
                    bitir(m_govde);
                    return false;
                }
            }
            break;
        }
        case Evre::ParcaBoyu: {
            const qsizetype nl = veri.indexOf('\n', i);
            const qsizetype son = nl < 0 ? n : nl;
            // A size line may come in parts: "1" in one read and "A\r\n" in the next collect to
            // "1A", which is 26 bytes. The 256-byte limit stops a line that never ends.
            m_tampon.append(veri.constData() + i, son - i);
            i = nl < 0 ? n : nl + 1;
            if (m_tampon.size() > 256) {
                qCInfo(lcShell) << "Remote settings: a bad chunk";
                basarisiz(nullptr);
                return false;
            }
            if (nl < 0)
                break;
            QByteArray boy = m_tampon.trimmed();
            m_tampon.clear();
            // A chunk size may carry an extension after a semicolon; "1A;x=y" is read as "1A".
            if (const qsizetype nokta = boy.indexOf(';'); nokta >= 0)
                boy.truncate(nokta);
            const std::optional<quint64> parca = boyutCoz(boy.trimmed(), 16);
            if (!parca) {
                qCInfo(lcShell) << "Remote settings: a bad chunk";
                basarisiz(nullptr);
                return false;
            }
            if (*parca == 0) {
                bitir(m_govde); // the trailers are not needed
                return false;
            }
            // Checked against the room left before the conversion below, so the announced size
            // also fits a signed number.
            if (*parca > quint64(yer()))
                return tasti();
            m_kalanUzunluk = qint64(*parca);
            m_evre = Evre::ParcaVerisi;
            break;
        }
        case Evre::ParcaVerisi: {
            // If a chunk of 10 bytes has 4 in this read, 4 are kept, 6 remain and the state stays
            // for the next read.
            const qsizetype al = qsizetype(std::min<qint64>(n - i, m_kalanUzunluk));
            if (qint64(al) > yer())
                return tasti();
            m_govde.append(veri.constData() + i, al);
            i += al;
            m_kalanUzunluk -= al;
            if (m_kalanUzunluk == 0)
                m_evre = Evre::ParcaSonu;
            break;
        }
        case Evre::ParcaSonu:
        case Evre::ParcaEki: {
            // Only a line break may follow a chunk's data. Another byte means that the announced
            // size and the data disagree.
            const char c = veri.at(i++);
            if (c == '\n')
                m_evre = Evre::ParcaBoyu;
            else if (c != '\r') {
                qCInfo(lcShell) << "Remote settings: a bad chunk";
                basarisiz(nullptr);
                return false;
            }
            break;
        }
        }
    }
    return true;
}

void TWebdenAyarIndirici::bagKoptu()
{
    okunabilir(); // what came before the close
    if (!m_soket)
        return;
    // Only a body without a length may end this way. A shorter body than announced, or a chunked
    // one without its zero chunk, counts as a failure, so a truncated file is not delivered.
    if (m_evre == Evre::Govde && m_kalanUzunluk < 0) {
        bitir(m_govde); // a body without a length ends with the connection
        return;
    }
    qCInfo(lcShell) << "Remote settings: the connection closed before the end";
    basarisiz(nullptr);
}

// Callers that have already logged the cause pass null.
void TWebdenAyarIndirici::basarisiz(const char *neden)
{
    if (neden)
        qCInfo(lcShell) << "Remote settings transfer failed:" << neden;
    bitir(std::nullopt);
}

// The body is taken by value, so clearing m_govde does not empty the result even when that member
// was passed in. The callback comes last, when calisiyor() is already false and it can start a new
// download.
void TWebdenAyarIndirici::bitir(std::optional<QByteArray> govde)
{
    soketiKapat();
    m_sonSure->stop();
    m_durgun->stop();
    m_tampon.clear();
    m_govde.clear();
    sonucVer(std::move(govde));
}

void TWebdenAyarIndirici::soketiKapat()
{
    if (QTcpSocket *s = m_soket.data()) {
        m_soket = nullptr;
        // Disconnected before the abort, which would otherwise emit disconnected and lead back
        // into bagKoptu. Deletion is deferred because this often runs inside one of the socket's
        // own signals.
        disconnect(s, nullptr, this, nullptr);
        s->abort(); // closed at once: nothing more is read
        s->deleteLater();
    }
}

void TWebdenAyarIndirici::sonucVer(std::optional<QByteArray> govde)
{
    // Moved out and cleared before the call, so it runs at most once and a Baslat made from inside
    // it can store its own callback.
    TSonucProc proc = std::move(m_sonuc);
    m_sonuc = nullptr;
    if (proc)
        proc(std::move(govde));
}

void TWebdenAyarIndirici::kopart()
{
    m_bekleyenRet = false;
    m_sonuc = nullptr;
    m_sonSure->stop();
    m_durgun->stop();
    soketiKapat();
    m_tampon.clear();
    m_govde.clear();
}
