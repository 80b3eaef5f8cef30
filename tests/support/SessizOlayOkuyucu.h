#pragma once

// An event sink of the room and game connection that shows nothing: every callback of the
// interface is taken and dropped. Test sinks derive from it and keep what their test looks at
// (the interface itself has no default bodies, so the program's own sink answers every event).
// Taban is the interface taken (IEventOkuyucu, or an interface derived from it such as the
// shell's). Main thread only, as the connection's callbacks are.

#include "protocol/session/OturumOlaylari.h"

#include <QString>
#include <QStringList>

#include <cstdint>

template <class Taban = IEventOkuyucu>
class SessizOlayOkuyucu : public Taban
{
public:
    void EkranIsleri(uint8_t, const QString &, const QString &, const QString &, const QString &,
                     const QString &) override
    {
    }
    void ServerBilgiProc(const TServerlarBilgi &) override {}
    void KayitGucellemeKayitlarProc(const TKayitGucellemeKayitlar &) override {}
    void OzelMesajGeldiProc(const QString &, const QString &, TAlphaColor, bool, bool) override {}
    void GenelMesajProc(const QString &, const QString &, TAlphaColor, uint8_t, bool) override {}
    void JpegResimOkumaProc(uint8_t, TStreamPtr, bool, const QString &, uint8_t, uint8_t, const QString &, int32_t,
                            int32_t, int32_t, int32_t, uint8_t) override
    {
    }
    void GenelAmacListProc(uint8_t, const TMesajListesi &) override {}
    void SikayetGeldiProc(uint8_t, uint8_t, const QString &, const QStringList &) override {}
    void ChatSoruyuGosterProc(const QString &, const QString &, const QString &, const QString &, const QString &,
                              int32_t) override
    {
    }
    void chatCevabiGosterProc(uint8_t, const QString &, const QString &, const QString &, int32_t, int32_t) override {}
};
