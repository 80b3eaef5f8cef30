/*
 * Defines once the logging category that other sources write through.
 */
#include "room/RoomLog.h"

Q_LOGGING_CATEGORY(lcRoom, "dedo.room")
