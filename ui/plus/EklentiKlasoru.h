#pragma once

// Where the program's on-demand parts live: the page viewer program and the media module are
// looked for in the same places, in this order: DEDO_PLUGIN_DIR, the program's plugins folder,
// the one beside the program's folder. Never a path fixed when the program was built: a copied
// program loads no part of the build tree it came from. Owner: whoever loads such a part.
// Thread: any (reads the environment and the file system only).

#include <QString>

// The absolute path of the file `ad` in the first of those places that has it (an executable
// one when `calistirilabilir`), or an empty string.
QString EklentiDosyasiBul(const QString &ad, bool calistirilabilir);
