#pragma once

// What a table's task queue needs of the shell when it has to close the table itself: the
// request to close came from inside a task it was running, so the close waits until that task
// has returned and then runs on the main thread.
class IMasaKapatici
{
public:
    virtual ~IMasaKapatici() = default;
    // Frees the running online game frame and disposes of its task queue (Thden: the call comes
    // from the queue's own end of work).
    virtual void OyunMasasiUcurmaOrtak(bool Thden) = 0;
    // Frees the room screen and forgets it (after a lost connection).
    virtual void OdaEkraniniUcur() = 0;
};
