#pragma once

// Where the messenger connection goes and the values it shares with the messenger server: the
// address server's host and port, the client token that scrambles the session key, and the
// challenge rule. Every value has a placeholder default (protocol/ProtocolConstants.h) that a
// settings entry or an environment variable DEDO_<KEY> overrides (common/ServiceConfig.h), so
// tests point the messenger at 127.0.0.1. Pure functions; any thread.

#include <QString>

#include <cstdint>
#include <optional>

namespace MessengerAyarlari {

inline constexpr const char kAdresHostKey[] = "MESSENGER_ADDRESS_HOST";
inline constexpr const char kAdresPortKey[] = "MESSENGER_ADDRESS_PORT";
inline constexpr const char kIstemciAnahtariKey[] = "MESSENGER_TOKEN";
// The messenger's address server listens on this port.
inline constexpr uint16_t kAdresPortu = 5570;

// The messenger address server's host: the setting, else the service's address host.
QString adresHost();
// The setting when it is a port number (1 to 65535), else 5570.
uint16_t adresPort();
// The client token: the setting when it is 26 decimal digits, else the built-in placeholder.
QString istemciAnahtari();

// The answer to the server's challenge.
int32_t ChallengeCevabi(int32_t challenge);

// Each code unit of text combined by exclusive or with the key repeated over the text's length.
// An empty key is the caller's error: refused (logged), nothing returned.
std::optional<QString> XorWithRepeatedKey(const QString &text, const QString &key);

} // namespace MessengerAyarlari
