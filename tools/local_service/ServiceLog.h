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

// qCWarningSinirli with texts written without quotes.
#define qCWarningSinirliNoquote(category)                                                                   \
    for (uint64_t dedoUyariNo = ([] {                                                                       \
             static TUyariSiniri dedoSinir;                                                                 \
             return dedoSinir.say();                                                                        \
         })();                                                                                              \
         dedoUyariNo != 0; dedoUyariNo = 0)                                                                 \
    qCWarning(category).noquote() << TUyariSayisi{dedoUyariNo}
