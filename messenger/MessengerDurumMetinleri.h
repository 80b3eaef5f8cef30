#pragma once

// The messenger's status texts of the private chat windows: the online states and the camera
// call notices, in two languages. A pure function over constant data; any thread.

#include <QString>

// Text `number` (1 to 9) in `language` (1 Turkish, 2 English); an empty text for any other
// number or language.
QString GetMessengerStatusText(int number, int language);
