#pragma once

// The camera text table: nine texts in two languages (1 Turkish, 2 English) that the local
// preview and the remote view show on their buttons and in their messages. Any thread.

#include <QString>

// Text `indis` (1 to 9) in language `dil` (1 or 2); an empty text outside those ranges.
QString GetCameraUiText(int indis, int dil);
