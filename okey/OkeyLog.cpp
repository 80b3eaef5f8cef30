/*
 * Defines the Qt logging category lcOkey under the name "dedo.okey".
 */
#include "okey/OkeyLog.h"

Q_LOGGING_CATEGORY(lcOkey, "dedo.okey")
