#pragma once

// Drives the settings file reader with arbitrary bytes: every section and key is read back in
// every form, and the file as it would be written reads back to itself: the first write may drop
// junk lines, and writing what it wrote changes nothing (save(load(x)) ==
// save(load(save(load(x))))). Shared by the libFuzzer target and the seeded mutation test.

#include "common/IniFile.h"

#include <cstddef>
#include <cstdint>

namespace ini_fuzz {

// Returns false when a check failed.
inline bool Run(const uint8_t *data, size_t size)
{
    TIniFile ini(QString{}); // no file: the model comes from the bytes
    ini.parseBytes(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    size_t total = 0;
    for (const QString &section : ini.readSections()) {
        if (!ini.sectionExists(section))
            return false;
        for (const QString &key : ini.readSection(section)) {
            if (!ini.valueExists(section, key))
                return false;
            total += size_t(ini.readString(section, key, QString()).size());
            (void)ini.readInteger(section, key, 0);
            (void)ini.readBool(section, key, false);
        }
    }
    const QByteArray once = ini.toBytes();
    TIniFile again(QString{});
    again.parseBytes(once);
    return again.toBytes() == once && total <= size * 4 + 16;
}

} // namespace ini_fuzz
