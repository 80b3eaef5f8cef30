/*
 * Reads the web host from the environment on each call; an empty variable counts as unset.
 */
#include "protocol/ServiceConfig.h"

#include <QtGlobal>

namespace ServiceConfig {
QString webHost()
{
    const QString env = qEnvironmentVariable("DEDO_WEB_HOST");
    return env.isEmpty() ? QStringLiteral("www.dedo101.example") : env;
}
} // namespace ServiceConfig
