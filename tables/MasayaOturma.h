#pragma once

// The user at a table: the server seating him (from the list or from outside, with the camera
// permissions and the points of a left game), his table shown (event 53) or opened for him
// (57), his leaving and being put off, quick play (the best table; the room quick play found)
// and watching a nick's table, and the waiting band of his table (a full table, a half-played
// game going on).
//
// Made and owned by the table-event dispatcher (TMasaOlaylari), which hands it these events
// and which opens and closes the table frame for it through IMasaOlaylariSahibi; the other
// parts reach its routines (the best table, the full-table check) through the dispatcher.
// Main thread only.

#include "tables/MasaOlayParcasi.h"

class TOyunAltYapi;

class TMasayaOturma : private TMasaOlayParcasi
{
public:
    TMasayaOturma(IMasaOlaylariSahibi &sahip, IMasaOrtami &ortam, const QPointer<TMasaListesi> &liste,
                  TOyunAltYapi &altYapi);

    void Ol53MasaYuzeyi(const QStringList &s);
    void Ol54MasadanAyrildim(const QStringList &s);
    void Ol55MasadanAtildim(const QStringList &s);
    void Ol57MasaAcildi(const QStringList &s);
    void Ol60NickinMasasiniIzle(const QStringList &s);
    void Ol61HemenOyna(const QStringList &s);
    void Ol73HemenOynaOdasi(const QStringList &s);
    void HandleSatAtTable(bool disaridanmi, uint8_t masano, uint8_t yerno, uint8_t oyunbasladi, uint8_t sirakimde,
                          uint8_t katsayi, const TKameraIzlemeIzinleri &kameraizinleri, int32_t puanartis);

    void SeatAtBestTable();
    void CheckFullTableAfterSit();
    void OpenMyTableSurface(bool noEvent, bool countEntry, uint8_t yerno, uint8_t masano, uint8_t sirakimde,
                            uint8_t oyunbasladi);
    void UpdateWaitingBand();
    void ReseatOnMyTable(bool disaridanmi, uint8_t masano, uint8_t yerno, uint8_t oyunbasladi, uint8_t sirakimde,
                         uint8_t katsayi);

private:
    TOyunAltYapi &m_altYapi;
};
