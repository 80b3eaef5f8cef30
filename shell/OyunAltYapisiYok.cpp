/*
 * Answers the shell's calls to the game side while no game facade is bound, by logging a warning
 * and doing nothing else. Every method follows one pattern: it picks its own slot in m_sinir by
 * its TCagri value, logs through that limiter, and returns a fixed answer if it has a result.
 * Nothing from the arguments is kept, so packets, chat lines and scores that come in this state
 * are not replayed later. The limiters are the only state.
 */
#include "shell/OyunAltYapisiYok.h"

#include "common/UyariSiniri.h"
#include "shell/ShellLog.h"

namespace {
// Starts every warning here, so one search of the log finds all the calls made in this state.
constexpr const char *kYok = "no game facade yet:";
} // namespace

bool TOyunAltYapisiYok::WaitForPacketThread(bool)
{
    // A new method needs its own TCagri value before kCagriSayisi, which sizes m_sinir; a shared
    // slot would let one call's warnings hold back another's.
    qCWarningSinirliIle(lcShell, m_sinir[kWaitForPacketThread]) << kYok << "the table's queue wait answers true";
    // The parameter is ignored, so the answer is true whether or not the connection was lost.
    return true;
}

void TOyunAltYapisiYok::DisposePacketThread(bool)
{
    qCWarningSinirliIle(lcShell, m_sinir[kDisposePacketThread]) << kYok << "no table queue to free";
}

void TOyunAltYapisiYok::QueueIncomingGamePacket(bool, uint8_t baslik, TStreamPtr)
{
    qCWarningSinirliIle(lcShell, m_sinir[kQueueIncomingGamePacket]) << kYok << "game packet" << baslik << "dropped";
}

QWidget *TOyunAltYapisiYok::CreateOnlineSurface(QObject *, QWidget *, const TMasaRec &, uint8_t Masano, uint8_t,
                                                uint8_t)
{
    qCWarningSinirliIle(lcShell, m_sinir[kCreateOnlineSurface]) << kYok << "no online surface for table" << Masano;
    // Null means that no surface was made; the caller has to check for it before using the result.
    return nullptr;
}

QWidget *TOyunAltYapisiYok::CreateOfflineGameFrame(QObject *)
{
    qCWarningSinirliIle(lcShell, m_sinir[kCreateOfflineGameFrame]) << kYok << "no offline game frame";
    return nullptr;
}

QWidget *TOyunAltYapisiYok::CreateOfflineSurface(QObject *, QWidget *)
{
    qCWarningSinirliIle(lcShell, m_sinir[kCreateOfflineSurface]) << kYok << "no offline surface";
    return nullptr;
}

QWidget *TOyunAltYapisiYok::CreateTableList(QObject *, QWidget *)
{
    qCWarningSinirliIle(lcShell, m_sinir[kCreateTableList]) << kYok << "the room has no table list";
    return nullptr;
}

void TOyunAltYapisiYok::HandleTableEvent(uint8_t islemNo, const QString &, const QString &, const QString &,
                                         const QString &, const QString &)
{
    qCWarningSinirliIle(lcShell, m_sinir[kHandleTableEvent]) << kYok << "table event" << islemNo << "dropped";
}

void TOyunAltYapisiYok::HandleTableChatLine(const QString &, uint8_t, const QString &, const QString &, TAlphaColor,
                                            uint8_t, uint8_t)
{
    qCWarningSinirliIle(lcShell, m_sinir[kHandleTableChatLine]) << kYok << "a table chat line dropped";
}

void TOyunAltYapisiYok::HandleSatAtTable(bool, uint8_t masano, uint8_t yerno, uint8_t, uint8_t, uint8_t,
                                         const TKameraIzlemeIzinleri &, int32_t)
{
    qCWarningSinirliIle(lcShell, m_sinir[kHandleSatAtTable])
            << kYok << "the seat" << yerno << "at table" << masano << "not shown";
}

void TOyunAltYapisiYok::HandleTableOpened(uint8_t Masano, const QString &, int32_t, uint8_t, uint8_t,
                                          const TMasaRec &, bool, bool)
{
    qCWarningSinirliIle(lcShell, m_sinir[kHandleTableOpened]) << kYok << "table" << Masano << "not listed";
}

void TOyunAltYapisiYok::HandleNewScores(uint8_t masano, const TYeniPuanlar &, const TKazanmaDurumlari &, int32_t,
                                        const QString &)
{
    qCWarningSinirliIle(lcShell, m_sinir[kHandleNewScores]) << kYok << "new scores at table" << masano << "dropped";
}

void TOyunAltYapisiYok::ShowOpenTableForm()
{
    qCWarningSinirliIle(lcShell, m_sinir[kShowOpenTableForm]) << kYok << "no open-table form";
}

void TOyunAltYapisiYok::HandleTableCameraFrame(const QString &, TStreamPtr)
{
    qCWarningSinirliIle(lcShell, m_sinir[kHandleTableCameraFrame]) << kYok << "a table camera frame dropped";
}

bool TOyunAltYapisiYok::IsOnlineGameStarted() const
{
    // This method is const and can still log through its limiter because m_sinir is mutable.
    qCWarningSinirliIle(lcShell, m_sinir[kIsOnlineGameStarted]) << kYok << "no game runs";
    return false;
}

void TOyunAltYapisiYok::RaiseGameEvent(TAltYapiEventTur eventTur, const QString &, const QString &)
{
    // The cast logs the event kind as its number.
    qCWarningSinirliIle(lcShell, m_sinir[kRaiseGameEvent]) << kYok << "game event" << int(eventTur) << "dropped";
}
