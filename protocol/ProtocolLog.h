#pragma once

// The logging category of the protocol library ("dedo.protocol"). Any thread.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcProtocol)
