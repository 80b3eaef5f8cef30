/*
 * Defines the logging category lcCommon, which messages select by name.
 */
#include "common/CommonLog.h"

Q_LOGGING_CATEGORY(lcCommon, "dedo.common")
