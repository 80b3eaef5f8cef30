#pragma once

// The services of the shipped program: the real event sink, session module, navigation, login
// host, room side (with the camera test), adverts, membership screens and the camera manager
// of the room and game connection. Main thread only.

#include "protocol/session/DMBaglantiIsleri.h"
#include "shell/KabukArayuzleri.h"

// ayarlar: the session's timer lengths, clocks and address hosts (the service's by default).
TKabukServisleri GercekKabukServisleri(TOturumAyarlari ayarlar = {});
