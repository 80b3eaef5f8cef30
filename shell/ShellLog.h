#pragma once

// The logging category of the shell library ("dedo.shell"). Passwords, keys and tokens are
// never written to it.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcShell)
