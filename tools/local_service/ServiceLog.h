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
