#pragma once

// Addresses of the service's own web pages (the user agreement, the privacy page, the
// membership and how-to-play pages). They live on the same web site as the remote settings
// file: when that file's address is configured (a test service, a staging site) its scheme,
// host and port are used; otherwise the configured web host. Pure functions; any thread.
// Also the one way the shell hands an address (a page, a store entry, an advert's link) to the
// system's browser and tells the user when that fails, so no link fails silently (main thread).

#include <QString>

// The page at `path` ("/genelsozlesme.htm") on the service's web site. guvenli asks for https
// where the site is the configured web host; a configured settings address keeps its scheme.
QString ServisSayfasiAdresi(const QString &path, bool guvenli);

class TDmMyDialog;

// Tells the user that an address could not be opened (AdresAcilamadiMetni, ui/controls/
// PlatformServices.h): a toast over every dialog (the top layer, so the dialog the link was in
// stays), closed by a tap or after a few seconds. The address itself is not logged (it may carry
// a token).
void AdresAcilamadiBildir(TDmMyDialog *dialog);

// Opens an address in the system's browser (http and https only); when that fails, tells the
// user as above. Returns whether it opened.
bool AdresiAc(TDmMyDialog *dialog, const QString &adres);
