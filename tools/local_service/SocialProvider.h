#pragma once

// A stand-in of the social sign-in provider on the local service's web host, so the client's
// social sign-up runs end to end on loopback: the sign-in dialog at /dialog/oauth answers at
// once with a redirect to the redirect address the client gave (only an address on this web
// host at /connect/login_success.html), carrying a fixed access token and the client's state in
// the fragment; /connect/login_success.html is a small page; /me answers the profile of the
// stand-in user as JSON to a request that carries the token as a bearer token, 401 otherwise.
// Pure request-to-answer functions; used on the service's thread.

#include <QByteArray>
#include <QString>

#include <optional>

namespace localsvc {

struct SocialAnswer
{
    int status = 200;
    QByteArray reason = "OK";
    QByteArray contentType = "text/plain";
    QByteArray location; // a redirect's target
    QByteArray body;
};

inline constexpr char kSocialToken[] = "YEREL-SOSYAL-ERISIM-ANAHTARI";

// The answer for a request to one of the provider's paths; nullopt for any other path.
// target: the request target (path and query); authorization: the Authorization header's value;
// ownOrigin: "http://host:port" of this web host.
std::optional<SocialAnswer> socialProviderAnswer(const QByteArray &target, const QByteArray &authorization,
                                                 const QString &ownOrigin);

} // namespace localsvc
