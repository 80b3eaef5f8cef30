#pragma once

// The cameras at the online table: a nick's camera state on his tile, a camera opened or closed
// to the table's watchers, the answers to the user's watch request, a nick watching the user or
// no longer, and the user's own camera closed to the table. Nothing while the online table
// surface is not open.
//
// Made and owned by the table-event dispatcher (TMasaOlaylari), which hands it these events and
// gives it the online surface through IMasaOlaylariSahibi. Main thread only.

#include "tables/MasaOlayParcasi.h"

class TMasaKameraOlaylari : private TMasaOlayParcasi
{
public:
    using TMasaOlayParcasi::TMasaOlayParcasi;

    void Ol33KameraDurumu(const QStringList &s);
    void Ol66KamerasiniAcKapa(const QStringList &s);
    void Ol67IzlemeKabul(const QStringList &s);
    void Ol68BeniIzliyor(const QStringList &s);
    void Ol69BeniIzlemiyor(const QStringList &s);
    void Ol70KameramiKapat(const QStringList &s);
};
