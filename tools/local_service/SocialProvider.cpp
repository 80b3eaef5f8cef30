/*
 * Matches the request's path against three fixed ones and fills an answer whose defaults (200, OK,
 * text/plain) stand unless a branch replaces them. Nothing is remembered between calls: the token
 * put in the redirect is the constant that /me compares with, so /me answers without an earlier
 * visit to the dialog.
 */
#include "tools/local_service/SocialProvider.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>

namespace localsvc {

std::optional<SocialAnswer> socialProviderAnswer(const QByteArray &target, const QByteArray &authorization,
                                                 const QString &ownOrigin)
{
    // A request target has no scheme or host, so a placeholder pair lets QUrl split it: /me?a=1
    // gives the path /me and the query a=1.
    const QUrl u(QStringLiteral("http://x") + QString::fromLatin1(target));
    const QString path = u.path();
    SocialAnswer a;
    if (path == QLatin1String("/dialog/oauth")) {
        const QUrlQuery q(u.query());
        const QUrl donus(q.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded));
        const QString beklenen = ownOrigin + QStringLiteral("/connect/login_success.html");
        // The whole address is compared, so another port or an added query gets the 400; a missing
        // parameter reads as empty and gets it too.
        if (donus.toString() != beklenen || q.queryItemValue(QStringLiteral("response_type")) != QLatin1String("token")) {
            a.status = 400;
            a.reason = "Bad Request";
            a.body = "redirect_uri or response_type refused";
            return a;
        }
        QUrlQuery f;
        f.addQueryItem(QStringLiteral("access_token"), QString::fromLatin1(kSocialToken));
        f.addQueryItem(QStringLiteral("expires_in"), QStringLiteral("3600"));
        f.addQueryItem(QStringLiteral("state"), q.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded));
        QUrl hedef(beklenen);
        // A browser does not send the fragment, so its following request for the success page does
        // not carry the token.
        hedef.setFragment(f.toString(QUrl::FullyEncoded));
        a.status = 302;
        a.reason = "Found";
        a.location = hedef.toEncoded();
        a.contentType = "text/html; charset=utf-8";
        a.body = "<html><body>Yönlendiriliyor</body></html>";
        return a;
    }
    if (path == QLatin1String("/connect/login_success.html")) {
        a.contentType = "text/html; charset=utf-8";
        a.body = QStringLiteral("<html><body>Giriş tamam</body></html>").toUtf8();
        return a;
    }
    if (path == QLatin1String("/me")) {
        // Only outer whitespace is forgiven: the comparison is case-sensitive, so a value starting
        // with "bearer" gets 401, as does an empty one.
        if (authorization.trimmed() != QByteArray("Bearer ") + kSocialToken) {
            a.status = 401;
            a.reason = "Unauthorized";
            a.contentType = "application/json";
            a.body = R"({"error":{"message":"invalid token"}})";
            return a;
        }
        QJsonObject o;
        o.insert(QStringLiteral("id"), QStringLiteral("100001"));
        o.insert(QStringLiteral("email"), QStringLiteral("deniz.sosyal@ornek.com"));
        o.insert(QStringLiteral("first_name"), QStringLiteral("Deniz"));
        o.insert(QStringLiteral("last_name"), QStringLiteral("Yıldız"));
        o.insert(QStringLiteral("gender"), QStringLiteral("female"));
        a.contentType = "application/json; charset=utf-8";
        a.body = QJsonDocument(o).toJson(QJsonDocument::Indented);
        return a;
    }
    return std::nullopt;
}

} // namespace localsvc
