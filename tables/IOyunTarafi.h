#pragma once

// The game's side of the game facade: where the facade hands the game its events (a frame or a
// surface was made or freed, a table option changed, ...) and plays the tasks of the open online
// table's queue (the server's game packets and the steps the game queued itself). Owned by the
// tables library, implemented by the program's main form (shell/frmOyun), which passes each call
// on to the Okey table frame that is open; test fakes implement it too. The facade takes it at
// construction and holds it as a checked pointer: a facade made without a game side says so in
// the log and drops the events and tasks. Main thread only.

#include "common/MemoryStream.h"
#include "protocol/SharedRecords.h"

#include <QString>

#include <cstdint>

class IOyunTarafi
{
public:
    virtual ~IOyunTarafi() = default;

    // A facade event for the game, with up to two texts.
    virtual void AltYapiEvent(TAltYapiEventTur eventTur, const QString &str1, const QString &str2) = 0;
    // One task of the online table's queue, played on the main thread: a server packet
    // (oyunpaketi true, baslik = its first byte) or a step the game queued itself (false). The
    // stream may be empty.
    virtual void PaketIsleProc(bool oyunpaketi, uint8_t baslik, TStreamPtr stream) = 0;
};
