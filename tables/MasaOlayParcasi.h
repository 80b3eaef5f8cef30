#pragma once

// The common ground of the table events' parts: what every part asks of the table side that
// owns it (IMasaOlaylariSahibi: the open table, whether a table is the user's, the hint and
// chat lines, the table frame, and the routines the user's sitting part runs for the others),
// and the base the parts build on (TMasaOlayParcasi), which gives a part the room's
// environment, the table list and the owner's routines under the names its handlers use, plus
// the number check and the colours of event texts.
//
// The owner is the table-event dispatcher (TMasaOlaylari): it implements IMasaOlaylariSahibi,
// makes every part with itself, its environment and its table list, and hands each part the
// events of its concern. Parts reach one another only through the owner. Main thread only.

#include "protocol/SharedRecords.h"

#include <QPointer>
#include <QString>
#include <QtContainerFwd>

#include <cstdint>
#include <optional>

class IMasaOrtami;
class IMasaYuzeyIslemleri;
class TMasaListesi;
class TOyunMasasiYuzey;

// What the table events' parts ask of their owner. Implemented by the table-event dispatcher.
class IMasaOlaylariSahibi
{
public:
    virtual ~IMasaOlaylariSahibi() = default;

    // The open table: the online surface when it takes table events, else the waiting view.
    virtual IMasaYuzeyIslemleri *Yuzey() const = 0;
    // The open online table surface (none while the waiting view or nothing is open).
    virtual TOyunMasasiYuzey *OnlineYuzey() const = 0;
    // The user's table is open (the online game frame or the waiting view).
    virtual bool MasaAcik() const = 0;
    // The table is the user's.
    virtual bool benimMasam(uint8_t masano) const = 0;
    // The game at a table has started (the user's own table: as its open surface knows it).
    virtual bool MasamdaOyunBasladi(uint8_t masano) const = 0;
    // The online surface's list of the others at the user's table, one nick (haric) left out.
    virtual void MasaNickleriniYenile(uint8_t masano, const QString &haric) = 0;
    // A hint on the room screen.
    virtual void ipucu(const QString &metin) = 0;
    // A line in the open table's chat.
    virtual void sohbet(const QString &metin, TAlphaColor renk, bool normal, bool koyu) = 0;

    // Opens the table frame (surface or waiting view) on the room screen's table tab.
    virtual bool OyunMasasiOlustur(const TMasaRec &ozellik, uint8_t masano, uint8_t oyunbasladi,
                                   uint8_t sirakimde) = 0;
    // Closes it and shows the room's tables again.
    virtual void OyunMasasiUcur() = 0;
    // Seats the user at the best table of the list (the user's sitting part).
    virtual void SeatAtBestTable() = 0;
    // A player sat down at the user's table: the waiting band or the game goes on (the user's
    // sitting part).
    virtual void CheckFullTableAfterSit() = 0;
};

class TMasaOlayParcasi
{
public:
    // ortam and liste are the owner's and outlive the part; the list itself may go at any time.
    TMasaOlayParcasi(IMasaOlaylariSahibi &sahip, IMasaOrtami &ortam, const QPointer<TMasaListesi> &liste)
        : m_sahip(sahip), m_ortam(&ortam), m_liste(liste)
    {
    }
    TMasaOlayParcasi(const TMasaOlayParcasi &) = delete;
    TMasaOlayParcasi &operator=(const TMasaOlayParcasi &) = delete;

protected:
    // A part is never used as its base.
    ~TMasaOlayParcasi() = default;

    static constexpr TAlphaColor kMavi = 0xFF0000FF;
    static constexpr TAlphaColor kKirmizi = 0xFFFF0000;
    static constexpr TAlphaColor kSiyah = 0xFF000000;
    // Nicks in event texts are cut to this length.
    static constexpr int kNickSiniri = 64;

    // A decimal number of an event text within [enAz, enCok]; none for anything else.
    static std::optional<int> sayi(const QString &s, int enAz, int enCok)
    {
        bool ok = false;
        const int n = s.trimmed().toInt(&ok, 10);
        if (!ok || n < enAz || n > enCok)
            return std::nullopt;
        return n;
    }

    // The owner's routines.
    IMasaYuzeyIslemleri *Yuzey() const { return m_sahip.Yuzey(); }
    TOyunMasasiYuzey *OnlineYuzey() const { return m_sahip.OnlineYuzey(); }
    bool MasaAcik() const { return m_sahip.MasaAcik(); }
    bool benimMasam(uint8_t masano) const { return m_sahip.benimMasam(masano); }
    bool MasamdaOyunBasladi(uint8_t masano) const { return m_sahip.MasamdaOyunBasladi(masano); }
    void MasaNickleriniYenile(uint8_t masano, const QString &haric = QString())
    {
        m_sahip.MasaNickleriniYenile(masano, haric);
    }
    void ipucu(const QString &metin) { m_sahip.ipucu(metin); }
    void sohbet(const QString &metin, TAlphaColor renk, bool normal = false, bool koyu = false)
    {
        m_sahip.sohbet(metin, renk, normal, koyu);
    }
    bool OyunMasasiOlustur(const TMasaRec &ozellik, uint8_t masano, uint8_t oyunbasladi, uint8_t sirakimde)
    {
        return m_sahip.OyunMasasiOlustur(ozellik, masano, oyunbasladi, sirakimde);
    }
    void OyunMasasiUcur() { m_sahip.OyunMasasiUcur(); }
    void SeatAtBestTable() { m_sahip.SeatAtBestTable(); }
    void CheckFullTableAfterSit() { m_sahip.CheckFullTableAfterSit(); }

    IMasaOlaylariSahibi &m_sahip;
    IMasaOrtami *const m_ortam;
    // The owner's table list (none until the room screen makes it).
    const QPointer<TMasaListesi> &m_liste;
};
