#pragma once

// The logging category of the camera library ("dedo.camera"). Every caught error of this
// library is logged here. Never log a password, a key or a token. Any thread.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcCamera)
