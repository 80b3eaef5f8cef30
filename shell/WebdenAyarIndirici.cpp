#include "shell/WebdenAyarIndirici.h"

#include "shell/ShellLog.h"
#include "shell/WebdenAyar.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include "common/KesinTimer.h"
#include <QTimer>
#include <QUrl>

TWebdenAyarIndirici::TWebdenAyarIndirici(QObject *parent)
    : QObject(parent), m_nam(new QNetworkAccessManager(this)), m_sonSure(new TKesinTimer(this))
{
    m_nam->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    m_sonSure->setSingleShot(true);
    connect(m_sonSure, &QTimer::timeout, this, [this] {
        // Past the deadline the transfer fails like any other failure (finished follows).
        if (QNetworkReply *reply = m_reply.data()) {
            qCWarning(lcShell) << "Remote settings transfer gave up after" << m_toplamSureMs << "ms";
            m_asildi = true;
            reply->abort();
        }
    });
}

TWebdenAyarIndirici::~TWebdenAyarIndirici() { kopart(); }

bool TWebdenAyarIndirici::Baslat(const QString &adres, TSonucProc sonuc)
{
    if (calisiyor())
        return false;
    m_sonuc = std::move(sonuc);
    m_govde.clear();
    m_asildi = false;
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
    QNetworkRequest req{QUrl(adres)};
    req.setRawHeader("Pragma", "no-cache");
    req.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    req.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    req.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    req.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    req.setMaximumRedirectsAllowed(3);
    req.setTransferTimeout(m_zamanAsimiMs);
    QNetworkReply *reply = m_nam->get(req);
    m_reply = reply;
    m_sonSure->start(m_toplamSureMs);
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] {
        const QVariant len = reply->header(QNetworkRequest::ContentLengthHeader);
        if (len.isValid() && len.toLongLong() > m_enBuyuk) {
            m_asildi = true;
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] {
        if (m_asildi)
            return;
        if (m_govde.size() + reply->bytesAvailable() > m_enBuyuk) {
            m_asildi = true;
            reply->abort();
            return;
        }
        m_govde += reply->readAll();
    });
    connect(reply, &QNetworkReply::redirected, this, [this, reply](const QUrl &url) {
        if (!IsOpenableWebAddress(url.toString())) {
            m_asildi = true;
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, this, &TWebdenAyarIndirici::bitti);
    return true;
}

void TWebdenAyarIndirici::bitti()
{
    QNetworkReply *reply = m_reply.data();
    if (!reply)
        return;
    m_reply = nullptr;
    m_sonSure->stop();
    reply->deleteLater();
    std::optional<QByteArray> sonuc;
    const int durum = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (!m_asildi && reply->error() == QNetworkReply::NoError && durum >= 200 && durum < 300) {
        const QByteArray kalan = reply->readAll();
        if (m_govde.size() + kalan.size() <= m_enBuyuk) {
            m_govde += kalan;
            sonuc = m_govde;
        }
    }
    m_govde.clear();
    sonucVer(std::move(sonuc));
}

void TWebdenAyarIndirici::sonucVer(std::optional<QByteArray> govde)
{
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
    if (QNetworkReply *reply = m_reply.data()) {
        m_reply = nullptr;
        disconnect(reply, nullptr, this, nullptr);
        reply->abort();
        reply->deleteLater();
    }
    m_govde.clear();
}
