/*
 * Defines the logging category that the header declares for its users.
 */
#include "camera/CameraLog.h"

Q_LOGGING_CATEGORY(lcCamera, "dedo.camera")
