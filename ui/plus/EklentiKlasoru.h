#pragma once

// Where the program's on-demand parts live: the page viewer program and the media module are
// looked for in the same places (DEDO_PLUGIN_DIR, the program's plugins folder, the one beside
// it, the build's). Owner: whoever loads such a part. Thread: any (reads the environment and
// the file system only).

#include <QString>

// The absolute path of the file `ad` in the first of those places that has it (an executable
// one when `calistirilabilir`), or an empty string.
QString EklentiDosyasiBul(const QString &ad, bool calistirilabilir);
