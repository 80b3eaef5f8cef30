#pragma once

// The services of the shipped program: the real event sink, session module, navigation, login
// host and room side. The parts that are not built yet (adverts, camera manager, membership
// screens) keep empty factories; the shell and the navigation log their uses. Main thread only.

#include "protocol/session/DMBaglantiIsleri.h"
#include "shell/KabukArayuzleri.h"

// ayarlar: the session's timer lengths, clocks and address hosts (the service's by default).
TKabukServisleri GercekKabukServisleri(TOturumAyarlari ayarlar = {});
