#pragma once

#include <QString>

class TIniFile;

// The one configuration place for values that point the client at the service: host names, the
// web host and the fixed game hosts. Every value has a placeholder default; a settings entry
// (the shell copies the "servis" section of its settings file here, or a test sets it) overrides
// the default, and an environment variable DEDO_<KEY> overrides both, so tests point the client
// at 127.0.0.1 without touching any file. All functions are thread-safe.
//
// Values the server must share but that are not addresses (scramble shifts, marker words,
// separators) are constants of protocol/ProtocolConstants.h.
namespace ServiceConfig {

// Keys (the environment variable is "DEDO_" + key).
inline constexpr const char kWebHostKey[] = "WEB_HOST";
inline constexpr const char kAddressHostKey[] = "ADDRESS_HOST";
inline constexpr const char kBackupAddressHostKey[] = "ADDRESS_BACKUP_HOST";
// The port of the three address hosts (default: the game's own address port from the catalogue).
inline constexpr const char kAddressPortKey[] = "ADDRESS_PORT";
// The fixed host of a game that does not use the address server: "GAME_HOST_" + the game's
// enumeration name in capitals, e.g. GAME_HOST_XXBATAK.
inline constexpr const char kGameHostKeyPrefix[] = "GAME_HOST_";

// The settings section whose entries override the defaults (see loadSettingsSection).
inline constexpr const char kSettingsSection[] = "servis";

// The value of a key: the environment variable DEDO_<KEY> when it is set and not empty, else a
// settings entry when one was given, else the default. Keys compare case-insensitively.
QString value(const QString &key, const QString &defaultValue);

// Settings entries (empty value removes the entry).
void setSettingsEntry(const QString &key, const QString &value);
void clearSettingsEntries();
// Copies every key of the given section of a settings file as a settings entry.
void loadSettingsSection(const TIniFile &ini, const QString &section = QString::fromLatin1(kSettingsSection));

// The service's web host (no scheme), used for the sign-up and how-to-play pages and as the
// third address host.
QString webHost();
// The service's address server and its backup host.
QString addressHost();
QString backupAddressHost();
// The port of the address hosts: the ADDRESS_PORT setting when it is a port number (1 to
// 65535), else catalogueDefault.
int addressPort(int catalogueDefault);
// The fixed game host of a game without address server, by the game's enumeration name.
QString fixedGameHost(const QString &gameEnumName);

} // namespace ServiceConfig
