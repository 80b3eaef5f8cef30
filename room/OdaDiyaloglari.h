#pragma once

// Openers of the room's own small dialogs that the room menu and the bottom bar reach through
// IOdaEkranlari: the icon picker (with the shell's avatars, the own-icon picture of the room
// screen, the change sent and the table told). The legends have their openers beside them
// (frPuanAraliklari.h). Main thread only.

#include <functional>

class IOdaKabuk;
class TfrIkonSecmeEkrani;
class TfrTabAnaOdaIci;

// odaEkrani: the room screen now (nullptr when there is none).
TfrIkonSecmeEkrani *IkonSecmeEkraniniGoster(IOdaKabuk &AltYapi, const std::function<TfrTabAnaOdaIci *()> &odaEkrani);
