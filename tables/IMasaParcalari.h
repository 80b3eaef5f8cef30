#pragma once

// The table-side parts that the game facade hands the shell's events to and creates on the
// shell's behalf: the table-event dispatcher, the table list and the two table surfaces. They
// are plugged into the facade once they exist (TOyunAltYapi::setMasaParcalari); without them
// the facade's handlers do nothing and its factories create nothing. Main thread only.

#include "protocol/SharedRecords.h"

#include <QString>

#include <cstdint>

class IAltYapiKabuk;
class QObject;
class QWidget;

class IMasaParcalari
{
public:
    virtual ~IMasaParcalari() = default;

    // Table events and the connection's table callbacks.
    virtual void HandleTableEvent(uint8_t islemNo, const QString &str1, const QString &str2, const QString &str3,
                                  const QString &str4, const QString &str5) = 0;
    virtual void HandleTableChatLine(const QString &Nick, uint8_t durum, const QString &mesaj,
                                     const QString &safmesaj, TAlphaColor renk, uint8_t koyu, uint8_t yatik) = 0;
    virtual void HandleSatAtTable(bool disaridanmi, uint8_t masano, uint8_t yerno, uint8_t oyunbasladi,
                                  uint8_t sirakimde, uint8_t katsayi, const TKameraIzlemeIzinleri &kameraizinleri,
                                  int32_t puanartis) = 0;
    virtual void ShowOpenTableForm() = 0;
    virtual void HandleNewScores(uint8_t masano, const TYeniPuanlar &YP, const TKazanmaDurumlari &KD, int32_t puan,
                                 const QString &kelime) = 0;

    // The table list: a table opened or a seated player of a listed table (only while the list
    // exists), and the list's creation.
    virtual void MasaOlustur(uint8_t Masano, const QString &Nick, int32_t puan, uint8_t MasadakiYeri, uint8_t ikonNo,
                             const TMasaRec &MasaOzellik, bool tekrarsirala, bool odayaGiris) = 0;
    virtual QWidget *CreateTableList(QObject *AOwner, QWidget *Pparent) = 0;

    // The surfaces, created with the size factor of score badges.
    virtual QWidget *CreateOnlineSurface(QObject *AOwner, QWidget *zemin, const TMasaRec &MasaOzellik,
                                         uint8_t Masano, uint8_t Oyunbasladi, uint8_t SiraKimde,
                                         float skorNickBoyutCarpan) = 0;
    virtual QWidget *CreateOfflineSurface(QObject *AOwner, QWidget *zemin, float skorNickBoyutCarpan) = 0;
};
