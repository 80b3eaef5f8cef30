#pragma once

#include "common/MemoryStream.h"

#include <cstdint>
#include <memory>
#include <vector>

// One task of a table's task queue: a packet from the server or a step the game queued for
// itself, with an optional delay counted from the moment the task reaches the head.
//
// Streams are shared: the task holds one reference. When the game hands the stream to the
// transport (gonderildiFreeEtme), the transport holds its own reference, so the bytes are freed
// exactly once, by whoever lets go last.
class TGorev
{
public:
    // Without streamKopyasiniCikart the task takes the caller's stream itself; with it the task
    // holds a copy of the whole stream, positioned where the caller's stream was.
    TGorev(bool oyunPaketi, TStreamPtr stream, uint8_t baslik, bool streamKopyasiniCikart, int sure);

    bool gonderildiFreeEtme = false;
    TStreamPtr cstream;
    uint8_t baslik = 0;
    bool oyunPaketi = false;
    int sure = 0;
};

using TGorevPtr = std::shared_ptr<TGorev>;
// In order, the head first. A vector, so the memory a burst took is seen (capacity) and given back.
using TGorevListesi = std::vector<TGorevPtr>;

// Places a timed or front task: right behind the leading run of timed tasks (sure != 0), so
// before the first untimed task; at the head when the list is empty or starts with an untimed
// task; at the end when every task is timed.
void InsertAfterTimedTasks(TGorevListesi &liste, TGorevPtr gorev);
