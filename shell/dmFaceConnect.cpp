/*
 * Signs a player in through a social provider's web page and reads a short profile. faceConnectYap
 * opens the authorisation page in the given browser view, and sayfaYuklendi examines the address
 * after each load until TokenAl recognises the return address. The token found there is used by
 * profilIste for one HTTP request, whose answer profilGeldi turns into a result. Failures and
 * success alike end in bitir, which lets go of the browser and calls the stored callback once.
 */
#include "shell/dmFaceConnect.h"

#include "common/ServiceConfig.h"
#include "shell/SayfaGorunumu.h"
#include "shell/ShellLog.h"
#include "shell/WebdenAyar.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRandomGenerator>
#include <QUrlQuery>
#include <QWidget>

TSosyalSaglayici TSosyalSaglayici::Ayarlardan()
{
    TSosyalSaglayici s;
    s.yetkiAdresi = QUrl(ServiceConfig::value(QStringLiteral("SOCIAL_AUTH_URL"), QStringLiteral("https://www.facebook.com/dialog/oauth")));
    // This address is sent as redirect_uri and is also what TokenAl compares pages with, so it
    // decides when the sign-in is seen as finished.
    s.donusAdresi = QUrl(ServiceConfig::value(QStringLiteral("SOCIAL_REDIRECT_URL"),
                                              QStringLiteral("https://www.facebook.com/connect/login_success.html")));
    s.profilAdresi = QUrl(ServiceConfig::value(QStringLiteral("SOCIAL_PROFILE_URL"), QStringLiteral("https://graph.facebook.com/me")));
    s.uygulamaId = ServiceConfig::value(QStringLiteral("SOCIAL_APP_ID"), QStringLiteral("000000000000000"));
    return s;
}

TdmFaceConnect::TdmFaceConnect(QObject *parent) : QObject(parent)
{
    browser = nullptr;
    RestIslemProc = nullptr;
}

// The reply is disconnected before abort(), which emits finished and would otherwise enter
// profilGeldi during destruction. The browser is only disconnected, not deleted.
TdmFaceConnect::~TdmFaceConnect()
{
    RestIslemProc = nullptr;
    if (m_cevap) {
        m_cevap->disconnect(this);
        m_cevap->abort();
    }
    if (browser)
        browser->disconnect(this);
}

void TdmFaceConnect::faceConnectYap(ISayfaGorunumu *b, TRestIslemProc proc, const TSosyalSaglayici &saglayici)
{
    browser = b;
    RestIslemProc = std::move(proc);
    m_saglayici = saglayici;
    // Without a browser or a callback nothing starts, and nothing is reported either.
    if (!browser || !RestIslemProc)
        return;
    // A random state ties the redirect to this attempt.
    const quint64 r1 = QRandomGenerator::system()->generate64();
    const quint64 r2 = QRandomGenerator::system()->generate64();
    // Base 36 gives only digits and lower-case letters, so the state passes through an address
    // without escaping.
    m_state = QString::number(r1, 36) + QString::number(r2, 36);
    QUrl u = m_saglayici.yetkiAdresi;
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("client_id"), m_saglayici.uygulamaId);
    // With "token" the provider returns the access token in the return address itself, where
    // TokenAl looks for it.
    q.addQueryItem(QStringLiteral("response_type"), QStringLiteral("token"));
    q.addQueryItem(QStringLiteral("scope"), QStringLiteral("email,public_profile"));
    q.addQueryItem(QStringLiteral("redirect_uri"), QString::fromUtf8(m_saglayici.donusAdresi.toEncoded()));
    q.addQueryItem(QStringLiteral("state"), m_state);
    // This replaces any query that the configured address already had.
    u.setQuery(q);
    m_yetkiIstegi = u;
    // Connected before loading so that a fast page is not missed. If the load is refused at once,
    // the callback runs before this method returns.
    connect(browser.data(), &ISayfaGorunumu::yuklemeBitti, this, &TdmFaceConnect::sayfaYuklendi);
    if (!IsOpenableWebAddress(u.toString()) || !browser->Yukle(u))
        bitir(kSayfaYuklenemedi, QStringLiteral("WebBrowser Did Fail Load With Error"), QString(), QString(), 0);
}

// Nothing means that the page is not the return address, an empty text that it is but brings no
// usable token, and other text is the token. With state "s1", the return address followed by
// "#access_token=abc&state=s1" gives "abc"; with "state=s2" it gives an empty text.
std::optional<QString> TdmFaceConnect::TokenAl(const QUrl &adres, const QUrl &donus, const QString &state)
{
    if (adres.scheme() != donus.scheme() || adres.host() != donus.host() || adres.port() != donus.port()
        || adres.path() != donus.path())
        return std::nullopt;
    // The fragment is tried first and the query is the fallback; the state is then read from the
    // same part as the token.
    QUrlQuery q(adres.fragment());
    if (!q.hasQueryItem(QStringLiteral("access_token")))
        q = QUrlQuery(adres.query());
    // An empty expected state is refused as well, otherwise an address without a state would match
    // it.
    if (q.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded) != state || state.isEmpty())
        return QString();
    return q.queryItemValue(QStringLiteral("access_token"), QUrl::FullyDecoded);
}

void TdmFaceConnect::sayfaYuklendi(bool ok)
{
    if (!browser || !RestIslemProc)
        return;
    const QUrl adres = browser->Adres();
    const std::optional<QString> token = TokenAl(adres, m_saglayici.donusAdresi, m_state);
    // A successful load elsewhere is just another step of the sign-in, so waiting goes on; only a
    // failed one ends it. On the return address ok is not consulted, because the token is in the
    // address and not in the page.
    if (!token) {
        if (!ok)
            bitir(kSayfaYuklenemedi, QStringLiteral("WebBrowser Did Fail Load With Error"), QString(), QString(), 0);
        return; // still on the provider's pages
    }
    if (token->isEmpty()) {
        bitir(kTokenBos, QStringLiteral("Token Boş"), QString(), QString(), 0);
        return;
    }
    // Further loads must not start a second profile request. The browser itself is kept until
    // bitir clears it.
    browser->disconnect(this);
    if (QWidget *w = browser->Widget())
        w->hide();
    profilIste(*token);
}

void TdmFaceConnect::profilIste(const QString &token)
{
    if (!IsOpenableWebAddress(m_saglayici.profilAdresi.toString())) {
        bitir(kIstemciHatasi, QStringLiteral("RestClient Http Protocol Error"), QString(), QString(), 0);
        return;
    }
    QUrl u = m_saglayici.profilAdresi;
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("fields"), QStringLiteral("email,first_name,last_name,gender"));
    u.setQuery(q);
    QNetworkRequest istek(u);
    // A time-out also arrives through finished, as an error, and is reported as kIstemciHatasi.
    istek.setTransferTimeout(kZamanAsimiMs);
    // Redirects from https to http are not followed.
    istek.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // The token travels in the header, not in the address (which may end up in logs).
    istek.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    if (!m_ag)
        m_ag = new QNetworkAccessManager(this);
    m_cevap = m_ag->get(istek);
    // The size is watched while data arrives, so an oversized answer is cut off early. The abort
    // makes finished arrive with an error, and no part of the answer is parsed.
    connect(m_cevap.data(), &QNetworkReply::downloadProgress, this, [this](qint64 alinan, qint64) {
        if (alinan > kEnBuyukCevap && m_cevap)
            m_cevap->abort();
    });
    connect(m_cevap.data(), &QNetworkReply::finished, this, &TdmFaceConnect::profilGeldi);
}

// Text that is not a JSON object leaves the profile as constructed, and a missing or non-string
// field becomes empty. Texts are cut to 256 characters; gender is 1 for "female" and 0 for
// anything else, including no value.
TdmFaceConnect::Profil TdmFaceConnect::ProfilCoz(const QByteArray &govde)
{
    Profil p;
    const QJsonDocument d = QJsonDocument::fromJson(govde.left(kEnBuyukCevap));
    if (!d.isObject())
        return p;
    const QJsonObject o = d.object();
    p.email = o.value(QStringLiteral("email")).toString().left(256);
    p.first_name = o.value(QStringLiteral("first_name")).toString().left(256);
    p.last_name = o.value(QStringLiteral("last_name")).toString().left(256);
    p.gender = o.value(QStringLiteral("gender")).toString() == QLatin1String("female") ? 1 : 0;
    return p;
}

void TdmFaceConnect::profilGeldi()
{
    QNetworkReply *c = m_cevap.data();
    if (!c)
        return;
    // Deferred, since this runs inside the reply's own signal and the reply is still read below.
    c->deleteLater();
    const int durum = c->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Tested before error(), because Qt reports these statuses as errors too and they would lose
    // their own code. When no answer came the status is 0 and the next test handles it.
    if (durum >= 400) {
        qCWarning(lcShell) << "the social profile request was refused with HTTP status" << durum;
        bitir(kProfilHttpHatasi, QStringLiteral("RestRequest Http Protocol Error"), QString(), QString(), 0);
        return;
    }
    if (c->error() != QNetworkReply::NoError) {
        qCWarning(lcShell) << "the social profile request failed:" << c->errorString();
        bitir(kIstemciHatasi, QStringLiteral("RestClient Http Protocol Error"), QString(), QString(), 0);
        return;
    }
    const Profil p = ProfilCoz(c->read(kEnBuyukCevap));
    bitir(0, p.email, p.first_name, p.last_name, p.gender);
}

// On failure the email argument carries the error text, so the receiver must look at hata first.
void TdmFaceConnect::bitir(uint8_t hata, const QString &email, const QString &ad, const QString &soyad, uint8_t gender)
{
    if (browser) {
        browser->disconnect(this);
        browser->Temizle();
    }
    browser = nullptr;
    // With the state cleared, TokenAl accepts no token until a new attempt sets another.
    m_state.clear();
    if (!RestIslemProc)
        return;
    // Taken out of the member before the call, so a second bitir reports nothing and the callback
    // may start a new attempt.
    const TRestIslemProc proc = std::move(RestIslemProc);
    RestIslemProc = nullptr;
    proc(hata, email, ad, soyad, gender);
}
