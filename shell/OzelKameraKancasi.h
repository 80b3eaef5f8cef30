#pragma once

// The room's private panel reaches the camera through its hook (IOzelKameraBaglantisi); this is
// the hook over the camera library's link (TKameraBaglantisi): the panel's side of the link
// joined with what the program gives (the camera manager, the dialog layer, the language and the
// unique names). The shell's room adapter opens one per linked panel. Owned by the panel; main
// thread only.

#include "camera/KameraBaglantisi.h"
#include "room/IOzelKameraBaglantisi.h"

#include <memory>

std::unique_ptr<IOzelKameraBaglantisi> OzelKameraKancasiAc(QWidget *onunYeri, QWidget *benimYerim,
                                                           const QString &nick, TOzelKameraAyar ayar,
                                                           TKameraBaglantisiAyar program);
