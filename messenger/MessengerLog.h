#pragma once

// The logging category of the messenger library ("dedo.messenger"). Every caught error of this
// library is logged here. Never log a password, the session key, the client token or a payload.
// Any thread.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcMessenger)
