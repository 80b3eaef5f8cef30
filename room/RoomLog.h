#pragma once

// The logging category of the room-and-lobby library ("dedo.room"). Passwords, keys and tokens
// are never written to it.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcRoom)
