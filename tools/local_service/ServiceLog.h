#pragma once

// The logging category of the local service, dedo.local_service. Every part of the service logs
// through it, on the service's thread. Passwords, session keys and mail bodies are never logged.

#include "common/UyariSiniri.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcLocalService)

// An info line a client can make happen at will (one per packet it sends), rate-limited with a
// limiter the caller keeps (one per connection) as the client's warnings are: the first few in
// full, then the 10th, 100th, ... with the count in front. Texts are written without quotes.
#define qCInfoSinirliIle(category, sinir)                                                                   \
    for (uint64_t dedoBilgiNo = (sinir).say(); dedoBilgiNo != 0; dedoBilgiNo = 0)                           \
    qCInfo(category).noquote() << TUyariSayisi{dedoBilgiNo}

// An info line that a client makes happen once per connection (and so again with every new
// connection), rate-limited per site for the whole service as qCWarningSinirli is.
#define qCInfoSinirli(category)                                                                             \
    for (uint64_t dedoBilgiNo = ([] {                                                                       \
             static TUyariSiniri dedoSinir;                                                                 \
             return dedoSinir.say();                                                                        \
         })();                                                                                              \
         dedoBilgiNo != 0; dedoBilgiNo = 0)                                                                 \
    qCInfo(category).noquote() << TUyariSayisi{dedoBilgiNo}

// A warning a client can make happen at will, with a limiter the caller keeps (one per
// connection and kind of line). Texts are written without quotes.
#define qCWarningSinirliIleNoquote(category, sinir)                                                         \
    for (uint64_t dedoUyariNo = (sinir).say(); dedoUyariNo != 0; dedoUyariNo = 0)                           \
    qCWarning(category).noquote() << TUyariSayisi{dedoUyariNo}

// The service's logging rules when it starts: as the client's, warnings and errors only; the
// environment's rules (QT_LOGGING_RULES, QT_LOGGING_CONF) still turn more on.
void applyServiceLogRules();
// The rules of a service that writes its own log file (ServiceLogFile): its own info lines too
// (its start, logins, tables, refusals, each kind at a bounded rate), warnings and errors.
void applyServiceFileLogRules();

// The log file of the service that serves a run folder (DIR/service.log). Every line logged goes
// to it, and with standardError the process's standard error too (what a library or a sanitizer
// writes there). It cannot grow without bound: a line that would take it past its cap moves the
// file to PATH.1 (replacing an older one) and starts a fresh one, so the two hold the latest lines
// and never more than twice the cap. Used from main() before the service starts; lines may come
// from any thread (a lock guards the file).
class ServiceLogFile
{
public:
    static constexpr qint64 kCap = 4 * 1024 * 1024;

    // Starts writing every line to path (emptied first); false when it cannot be opened.
    static bool start(const QString &path, qint64 cap = kCap, bool standardError = true);
    // Ends the file and gives the lines back to the handler before start().
    static void stop();
};

// qCWarningSinirli with texts written without quotes.
#define qCWarningSinirliNoquote(category)                                                                   \
    for (uint64_t dedoUyariNo = ([] {                                                                       \
             static TUyariSiniri dedoSinir;                                                                 \
             return dedoSinir.say();                                                                        \
         })();                                                                                              \
         dedoUyariNo != 0; dedoUyariNo = 0)                                                                 \
    qCWarning(category).noquote() << TUyariSayisi{dedoUyariNo}
