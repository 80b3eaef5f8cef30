#pragma once

// The logging category of the shell library ("dedo.shell"). Any thread.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcShell)
