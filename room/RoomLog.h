#pragma once

// The logging category of the room library ("dedo.room"). Every caught error of this library is
// logged here. Never log a password, a key or a token. Any thread.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcRoom)
