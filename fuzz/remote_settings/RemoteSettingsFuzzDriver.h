#pragma once

// Drives the remote settings parser with arbitrary bytes and checks what it hands to the shell:
// every address it keeps is an http or https address with a host, every app name is a safe
// section name, and what one file can raise stays within its bounds. Shared by the libFuzzer
// target and the seeded mutation test.
//
// Input: byte 0 picks the reader's game (low nibble), platform and build kind; the rest is the
// file as it comes from the web site.

#include "shell/WebdenAyar.h"

#include <QDateTime>

#include <cstddef>
#include <cstdint>

namespace remote_settings_fuzz {

// Returns false when a check failed (the fuzzer traps, the test fails).
inline bool Run(const uint8_t *data, size_t size)
{
    if (size == 0)
        return true;
    const uint8_t secim = data[0];
    TWebdenAyarBaglami b;
    b.oyunNo = TOyunNo(secim % 14);
    b.platform = TPlatForm((secim >> 4) % 6);
    b.exeSurumu = TExeSurumu((secim >> 2) % 6);
    b.surum = QStringLiteral("1.0");
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const TWebdenAyarSonucu r = ParseRemoteSettingsBytes(bytes, b);
    bool ok = r.mesajlar.size() <= kEnFazlaMesaj && r.ustReklamlar.size() <= kEnFazlaUstReklam
        && r.DigerUygulamalar.size() <= kEnFazlaDigerUygulama;
    for (const TDigerUygulamalar &u : r.DigerUygulamalar)
        ok = ok && IsOpenableWebAddress(u.Adres) && IsSafeAppName(u.Adi);
    if (r.YeniUygulama)
        ok = ok && IsOpenableWebAddress(r.YeniUygulama->Adres) && IsSafeAppName(r.YeniUygulama->Adi);
    if (r.StoreAdresim)
        ok = ok && IsOpenableWebAddress(*r.StoreAdresim);
    for (const TUstReklamSatiri &u : r.ustReklamlar)
        ok = ok && IsOpenableWebAddress(u.adres);
    // Applying it to a record never fails either.
    TWebdenAyar ayar;
    InitRemoteSettingsRecord(ayar, QDateTime::fromMSecsSinceEpoch(0));
    ApplyRemoteSettings(ayar, r, QDateTime::fromMSecsSinceEpoch(1000));
    ok = ok && ayar.DigerUygulamalarList.size() <= kEnFazlaDigerUygulama;
    return ok;
}

} // namespace remote_settings_fuzz
