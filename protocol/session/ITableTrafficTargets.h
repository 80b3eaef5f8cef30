#pragma once

// What the table, camera and lobby traffic of the room connection needs from parts of the client
// that sit above the connection layer. The handlers reach the screens through the session's
// callbacks and screen events; the two small interfaces here cover the rest:
//  - ITableTrafficTargets: outgoing steps that another module of the session owns (the
//    private-notice sender of the private-message layer);
//  - IMasaYuzeyiHedefi: the open table's surface (its chat line and the user's seat), bound to the
//    session (its MasaYuzeyi) while a table is open; the table handlers call it on the main thread.
// Tests put recording fakes behind both.

#include "protocol/SharedRecords.h"

#include <QString>

#include <cstdint>

class TDMBaglantiIsleri;

class ITableTrafficTargets
{
public:
    virtual ~ITableTrafficTargets() = default;
    // Sends the private notice of kind Tur (1 to 3; 3 = "you are on my block list") to a nick.
    virtual void OzelOlarakOzelGonder(uint8_t Tur, const QString &hedefNick) = 0;
};

class IMasaYuzeyiHedefi
{
public:
    virtual ~IMasaYuzeyiHedefi() = default;
    // A table chat line: the shown text, the unfiltered text, the colour and the bold and italic
    // flags.
    virtual void MasayaMesaj(const QString &Nick, uint8_t durum, const QString &mesaj, const QString &safmesaj,
                             TAlphaColor renk, uint8_t koyu, uint8_t yatik) = 0;
    // The user sat down at a table (disaridanmi: seated from outside).
    virtual void MasayaOturdum(bool disaridanmi, uint8_t masano, uint8_t yerno, uint8_t oyunbasladi,
                               uint8_t sirakimde, uint8_t katsayi, const TKameraIzlemeIzinleri &kameraizinleri,
                               int32_t puanartis) = 0;
};

// Points the session's table-surface callbacks at a surface (which must outlive the binding), or
// clears them when yuzey is null (the table closed).
void MasaYuzeyiniBagla(TDMBaglantiIsleri &dmb, IMasaYuzeyiHedefi *yuzey);
