#pragma once

// The program's console: a normal run prints warnings and errors only. The debug and info lines
// of our logging categories are off unless QT_LOGGING_RULES (or QT_LOGGING_CONF) turns them on,
// as Qt applies those over the rules set here; asking for debug
// lines brings the info lines of the same categories with them. The multimedia back-ends say in many lines,
// again and again, that there is no sound device or no camera; those lines become one warning
// of ours for each kind of device, said once. Installed by app/main.cpp before the application
// is made; the message handler runs on whatever thread logs (its state is atomic).

#include <QString>

namespace konsol {

enum class TEksikAygit { Degil, Ses, Kamera };

// Which missing device a back-end's line is about (Degil: a line of another kind, passed on).
TEksikAygit EksikAygitSatiri(const char *kategori, const QString &mesaj);
// Our own warning for a missing device.
QString EksikAygitUyarisi(TEksikAygit tur);
// The rules set before the environment's: our debug and info lines off, and info back on for
// every category whose debug lines the environment's rules (QT_LOGGING_RULES) turn on.
QString FiltreKurallari(const QString &ortamKurallari);
// The default rules and the message handler.
void Kur();
// Tests: whether the warning of that kind was said, and forgetting it.
bool UyarildiMi(TEksikAygit tur);
void Sifirla();

} // namespace konsol
