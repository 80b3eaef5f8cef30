#pragma once

// Addresses of the service's own web pages (the user agreement, the privacy page, the
// membership and how-to-play pages). They live on the same web site as the remote settings
// file: when that file's address is configured (a test service, a staging site) its scheme,
// host and port are used; otherwise the configured web host. Pure functions; any thread.

#include <QString>

// The page at `path` ("/genelsozlesme.htm") on the service's web site. guvenli asks for https
// where the site is the configured web host; a configured settings address keeps its scheme.
QString ServisSayfasiAdresi(const QString &path, bool guvenli);
