/*
 * Defines the logging category lcOkeyCore, which log filter rules address as dedo.okey_core.
 */
#include "okey_core/OkeyCoreLog.h"

Q_LOGGING_CATEGORY(lcOkeyCore, "dedo.okey_core")
