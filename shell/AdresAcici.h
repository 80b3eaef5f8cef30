#pragma once

// Telling the user that an address (a page, a store entry, an advert's link) could not be opened:
// the system has no browser for it, or refused it. Every place of the shell that hands an
// address to the system's browser calls this when the hand-over fails, so no link fails
// silently. Owned by nobody (free functions); main thread only.

#include <QString>

class TDmMyDialog;

// The toast over every dialog (the top layer, so the dialog the link was in stays), closed by a
// tap or after a few seconds; the address itself is not logged (it may carry a token).
// The text is AdresAcilamadiMetni (ui/controls/PlatformServices.h).
void AdresAcilamadiBildir(TDmMyDialog *dialog);

// Opens an address in the system's browser (http and https only); when that fails, tells the
// user as above. Returns whether it opened.
bool AdresiAc(TDmMyDialog *dialog, const QString &adres);
