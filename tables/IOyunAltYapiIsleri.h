#pragma once

// What the shell (and the room screen, through it) asks of the game facade: the online table's
// packet queue, the table surfaces and frames, the room traffic that belongs to the tables, and
// the facade's events for the game. Owned by the tables library, implemented by the game facade
// (TOyunAltYapi), which binds itself to the shell once it is made and unbinds when it goes; test
// fakes implement it too. The shell calls it without checks: while no facade is bound the shell
// answers with its own "no game facade yet" stand-in, which logs a warning and gives the answers
// noted below. Main thread only.

#include "protocol/SharedRecords.h"

#include <QString>

#include <cstdint>

class QObject;
class QWidget;

class IOyunAltYapiIsleri
{
public:
    virtual ~IOyunAltYapiIsleri() = default;

    // ---- The online table's packet queue
    // Stops the queue before the online frame is freed. False: the request came from inside a
    // running task, and the queue closes the table itself once that task has returned.
    // (No facade: true.)
    virtual bool WaitForPacketThread(bool disconnectOldu) = 0;
    // The online frame was freed (Thden: by the queue's own last call); the queue goes.
    virtual void DisposePacketThread(bool Thden) = 0;
    // A packet the session dispatcher does not own, for the open table's queue.
    virtual void QueueIncomingGamePacket(bool oyunpaketi, uint8_t baslik, TStreamPtr stream) = 0;

    // ---- Frames, surfaces and the table list (each may answer none; no facade: none)
    virtual QWidget *CreateOnlineSurface(QObject *AOwner, QWidget *zemin, const TMasaRec &MasaOzellik,
                                         uint8_t Masano, uint8_t Oyunbasladi, uint8_t SiraKimde) = 0;
    // The game's offline table frame (the start screen's single-player choice).
    virtual QWidget *CreateOfflineGameFrame(QObject *AOwner) = 0;
    virtual QWidget *CreateOfflineSurface(QObject *AOwner, QWidget *zemin) = 0;
    // The room screen's table list on the given parent.
    virtual QWidget *CreateTableList(QObject *AOwner, QWidget *Pparent) = 0;

    // ---- Room traffic that belongs to the tables
    // A screen event of the game side (table events, the room's table requests).
    virtual void HandleTableEvent(uint8_t islemNo, const QString &str1, const QString &str2, const QString &str3,
                                  const QString &str4, const QString &str5) = 0;
    // A table chat line and the user's seat at a table (the session's table callbacks).
    virtual void HandleTableChatLine(const QString &Nick, uint8_t durum, const QString &mesaj,
                                     const QString &safmesaj, TAlphaColor renk, uint8_t koyu, uint8_t yatik) = 0;
    virtual void HandleSatAtTable(bool disaridanmi, uint8_t masano, uint8_t yerno, uint8_t oyunbasladi,
                                  uint8_t sirakimde, uint8_t katsayi, const TKameraIzlemeIzinleri &kameraizinleri,
                                  int32_t puanartis) = 0;
    // A table opened or a seated player listed; new scores at a table.
    virtual void HandleTableOpened(uint8_t Masano, const QString &Nick, int32_t puan, uint8_t MasadakiYeri,
                                   uint8_t ikonNo, const TMasaRec &MasaOzellik, bool tekrarsirala,
                                   bool odayaGiris) = 0;
    virtual void HandleNewScores(uint8_t masano, const TYeniPuanlar &YP, const TKazanmaDurumlari &KD, int32_t puan,
                                 const QString &kelime) = 0;
    // The room's open-table button.
    virtual void ShowOpenTableForm() = 0;
    // A camera frame of a player at the user's table.
    virtual void HandleTableCameraFrame(const QString &Nick, TStreamPtr stream) = 0;
    // Whether the game at the user's online table runs (no facade: false).
    virtual bool IsOnlineGameStarted() const = 0;

    // ---- The facade's events for the game (its game side, IOyunTarafi::AltYapiEvent)
    virtual void RaiseGameEvent(TAltYapiEventTur eventTur, const QString &str1, const QString &str2) = 0;
};
