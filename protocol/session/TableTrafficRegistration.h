#pragma once

// Plugs the handlers of the lobby answers, the table traffic, the camera and sound packets and
// the extended packets into the dispatcher's entries, by name.

class TPaketDagitici;
class ITableTrafficTargets;

// hedefler (optional, must outlive the dispatcher) takes over the blocked notice that a chat
// offer from a blocked nick gets; without it the session's own private-notice sender sends it.
void RegisterTableTrafficHandlers(TPaketDagitici &dagitici, ITableTrafficTargets *hedefler = nullptr);

// The entry names this module fills (for tests and for checks at start-up).
int TableTrafficHandlerCount();
const char *TableTrafficHandlerName(int i);
