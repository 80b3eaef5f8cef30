#pragma once

#include "common/GameCatalogue.h"
#include "common/GameTypes.h"

// The identity of this build: the desktop client of 101 Dedo. It is the same on every operating
// system the client runs on; nothing derives the platform from the host. Every place that
// needs the game, the platform or the build kind takes it from here (tests pass other values
// explicitly where a function takes them as parameters).
namespace BuildIdentity {
constexpr TOyunNo kOyun = xx101;
// The client's platform code (what it reports of itself), and the platform the catalogue makes
// of it: xxMac.
constexpr int kPlatformCode = 2;
constexpr TPlatForm kPlatform = PlatformFromCode(kPlatformCode);
constexpr TExeSurumu kExeSurumu = TExeSDegil;
} // namespace BuildIdentity
