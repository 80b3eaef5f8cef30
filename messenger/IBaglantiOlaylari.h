#pragma once

// What the messenger's connection module (TDMBaglantiYonetici) reports to the part that owns
// its packets: each received packet, the status of each phase (address phase or chat phase) and
// the raw first packet that announces a new session key. The packet handler TSocketIsle
// implements it; the session (TMessengerOturumu) lends it to the connection module, which holds
// it by reference and, once destroyProc ran, reports nothing more. Tests give their own doubles.
// Main thread only: the module calls it from its queued reports and its drain timer.

#include "common/MemoryStream.h"

#include <QString>

#include <cstdint>

class IBaglantiOlaylari
{
public:
    virtual ~IBaglantiOlaylari() = default;
    // One received packet: its code and the stream positioned after the code. May raise
    // WireError for a packet shorter than its fields (the module logs it and goes on).
    virtual void PaketIsle(uint8_t paketBasi, TMemoryStream &stream) = 0;
    // Work a packet left for later turns (a long list applied a share at a time, so that the
    // window's own events run between the shares): true while some is left. The module takes no
    // further packet while it is, so no later packet overtakes it.
    virtual bool YarimKalanIsVar() const = 0;
    // Does the next share of it (may raise like PaketIsle).
    virtual void YarimKalanIsiSurdur() = 0;
    // A phase's status (adresAlan true: the address phase).
    virtual void EkrBaglanmayaBasliyor(bool adresAlan) = 0;
    virtual void EkrBaglanamadiProc(bool adresAlan) = 0;
    virtual void EkrBaglandiProc(bool adresAlan) = 0;
    virtual void EkrBaglantiKoptuProc(bool adresAlan) = 0;
    // The raw first packet on the chat-server socket for this session key (none: nothing sent).
    virtual TStreamPtr IlkPaket(const QString &aesKey) const = 0;
};
