#pragma once

// The text of a system error number (errno) for a log line or a message, safe on any thread:
// the transport's reader and sender threads and the file savers ask for it while other threads
// may do the same, so it never hands out the C library's shared buffer (std::strerror may).
// Owner: common. Any thread.

#include <QString>

#include <string>

// The system's text of the error number, e.g. "No such file or directory"; "error <n>" when the
// system has none.
std::string HataMetni(int hata);

// The same text as a QString (the system's text is in the locale's encoding).
inline QString HataYazisi(int hata) { return QString::fromLocal8Bit(HataMetni(hata)); }
