#pragma once

#include <QString>

// The one configuration place for values the server side must share or that point the client
// at the service: host names, the web host, scramble shifts, marker words, separators, tokens.
// Defaults are placeholders; an environment variable (DEDO_<KEY>) or a settings entry overrides
// them, so tests point the client at 127.0.0.1.
namespace ServiceConfig {
// The service's web host (no scheme), e.g. for the web address in the UI texts.
QString webHost();
} // namespace ServiceConfig
