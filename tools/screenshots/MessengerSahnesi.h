#pragma once

// The messenger panel on an 800 x 480 window for the messenger's shots, signed in as "deneme" at
// the scale 1.5; its packets are handed straight to its dispatcher. Its connection goes to a port
// where nothing listens (the failed attempt is waited for), or, for a quiet scene, to an address
// server that accepts and says nothing (the panel stays on its first status texts). Owned by the
// render function that builds it; main thread of the screenshot tool only.

#include "tools/screenshots/Shot.h"

#include <QByteArray>
#include <QString>
#include <QTcpServer>
#include <QWidget>

#include <cstdint>

class TKelvozTazuOrtak;

namespace screenshots {

// A [len:1] text in the code page (ASCII and the Turkish letters of the shots' names).
QByteArray msnYazi(const QString &t);
// A little-endian Int32.
QByteArray msnI32(int32_t v);

class MessengerSahnesi
{
public:
    explicit MessengerSahnesi(bool sessiz = false);
    ~MessengerSahnesi();
    MessengerSahnesi(const MessengerSahnesi &) = delete;
    MessengerSahnesi &operator=(const MessengerSahnesi &) = delete;

    // One packet of the chat server, as if it had come in.
    void ver(uint8_t kod, const QByteArray &govde);
    // The own profile (54): 30 years old, male, from the city given, no picture, a paid member.
    void kendiProfili(const QString &sehir);
    // Lets the screen settle and grabs the widget (the window when none is given).
    QImage cek(const ShotContext &ctx, QWidget *w = nullptr);

    QTcpServer sessizSunucu;
    QWidget pencere;
    TKelvozTazuOrtak *panel = nullptr;
};

} // namespace screenshots
