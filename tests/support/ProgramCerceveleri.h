#pragma once

// The table frames exactly as the real program hands them to the main form, for tests that run
// the whole program. Main thread.

#include "shell/OfflineMasaCercevesi.h"
#include "shell/OnlineMasaCercevesi.h"
#include "shell/frmOyun.h"

inline TOkeyCerceveFabrikalari programinCerceveleri()
{
    TOkeyCerceveFabrikalari c;
    c.offline = &TOfflineMasaCercevesi::Olustur;
    c.online = &TOnlineMasaCercevesi::Olustur;
    return c;
}
