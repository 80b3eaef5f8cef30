/*
 * Turns the camera and sound packets into callbacks and screen events. Frames and sound share one
 * reader that differs only in the kind number and the starting position of the payload stream. A
 * state change updates the nick list first, if there is one, and then goes to the screen.
 */
#include "protocol/session/handlers/CameraHandlers.h"

#include "protocol/WireEncoding.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "protocol/session/handlers/LobbyHandlers.h"

#include <QByteArray>

namespace {

// 0xbb and 0xc1: nick, Int32 length, the bytes; the stream passes to the callback.
void kareVeyaSes(TDMBaglantiIsleri &dmb, TMemoryStream &s, uint8_t tur, bool sonda)
{
    const QString nick = ReadByteLengthString(s);
    TStreamPtr yuk = ReadPayloadStream(s, sonda);
    // A length of 0 or less means no payload, and the packet ends without a callback.
    if (!yuk)
        return;
    dmb.Olaylar().JpegResimOkumaProc(tur, std::move(yuk), true, nick, 1, 1, QString(), 0, 0, 0, 0, 0);
}

} // namespace

void HandleCameraState(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool)
{
    const QString metin = ReadByteLengthString(*stream);
    // The first character is the state and the rest is the nick: character 1 followed by "Ali"
    // gives acik 1 and nick "Ali".
    if (metin.size() < 2)
        return; // no marker or no nick: nothing to show
    const uint8_t acik = metin.at(0) == QChar(1) ? 1 : 0;
    const QString nick = metin.mid(1);
    if (INickListesi *liste = dmb.NickListesi())
        liste->KameraDegerSet(nick, acik);
    dmb.EkranOlayi(33, nick, acik ? QStringLiteral("1") : QStringLiteral("0"));
}

void HandleCameraFrameAck(TDMBaglantiIsleri &dmb, const TStreamPtr &, bool)
{
    dmb.EkranOlayi(35);
}

void HandleCameraFrame(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool)
{
    // The frame's stream arrives positioned at its end, while the sound buffer's arrives at 0.
    kareVeyaSes(dmb, *stream, 2, true);
}

void HandleSoundBuffer(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool)
{
    kareVeyaSes(dmb, *stream, 4, false);
}

