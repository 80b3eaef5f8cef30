#pragma once

// The shell's "no game facade yet" state: what the shell calls while no game facade is bound to
// it (a shell made without one, in the moment before the facade binds itself, or after it went).
// Every call logs a warning (rate-limited per call and shell) and gives the answer IOyunAltYapiIsleri notes
// for this state: nothing is done, nothing is made, the queue wait answers true and no game
// runs. Owned by the shell (one for its lifetime); main thread only.

#include "common/UyariSiniri.h"
#include "tables/IOyunAltYapiIsleri.h"

#include <array>

class TOyunAltYapisiYok final : public IOyunAltYapiIsleri
{
public:
    bool WaitForPacketThread(bool disconnectOldu) override;
    void DisposePacketThread(bool Thden) override;
    void QueueIncomingGamePacket(bool oyunpaketi, uint8_t baslik, TStreamPtr stream) override;
    QWidget *CreateOnlineSurface(QObject *AOwner, QWidget *zemin, const TMasaRec &MasaOzellik, uint8_t Masano,
                                 uint8_t Oyunbasladi, uint8_t SiraKimde) override;
    QWidget *CreateOfflineGameFrame(QObject *AOwner) override;
    QWidget *CreateOfflineSurface(QObject *AOwner, QWidget *zemin) override;
    QWidget *CreateTableList(QObject *AOwner, QWidget *Pparent) override;
    void HandleTableEvent(uint8_t islemNo, const QString &str1, const QString &str2, const QString &str3,
                          const QString &str4, const QString &str5) override;
    void HandleTableChatLine(const QString &Nick, uint8_t durum, const QString &mesaj, const QString &safmesaj,
                             TAlphaColor renk, uint8_t koyu, uint8_t yatik) override;
    void HandleSatAtTable(bool disaridanmi, uint8_t masano, uint8_t yerno, uint8_t oyunbasladi, uint8_t sirakimde,
                          uint8_t katsayi, const TKameraIzlemeIzinleri &kameraizinleri, int32_t puanartis) override;
    void HandleTableOpened(uint8_t Masano, const QString &Nick, int32_t puan, uint8_t MasadakiYeri, uint8_t ikonNo,
                           const TMasaRec &MasaOzellik, bool tekrarsirala, bool odayaGiris) override;
    void HandleNewScores(uint8_t masano, const TYeniPuanlar &YP, const TKazanmaDurumlari &KD, int32_t puan,
                         const QString &kelime) override;
    void ShowOpenTableForm() override;
    void HandleTableCameraFrame(const QString &Nick, TStreamPtr stream) override;
    bool IsOnlineGameStarted() const override;
    void RaiseGameEvent(TAltYapiEventTur eventTur, const QString &str1, const QString &str2) override;

private:
    enum TCagri : size_t {
        kWaitForPacketThread,
        kDisposePacketThread,
        kQueueIncomingGamePacket,
        kCreateOnlineSurface,
        kCreateOfflineGameFrame,
        kCreateOfflineSurface,
        kCreateTableList,
        kHandleTableEvent,
        kHandleTableChatLine,
        kHandleSatAtTable,
        kHandleTableOpened,
        kHandleNewScores,
        kShowOpenTableForm,
        kHandleTableCameraFrame,
        kIsOnlineGameStarted,
        kRaiseGameEvent,
        kCagriSayisi
    };
    mutable std::array<TUyariSiniri, kCagriSayisi> m_sinir;
};
