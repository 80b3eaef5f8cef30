#pragma once

// Reading and writing whole files for the settings file's tests, which look at the bytes on disk
// around the settings file. Test thread only.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>

// The file's bytes; empty when it cannot be read.
inline QByteArray dosyaOku(const QString &yol)
{
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

// Writes the bytes as the whole file (a failed write fails the test).
inline void dosyaYaz(const QString &yol, const QByteArray &bytes)
{
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}
