/*
 * Defines the category object through which the library's warnings are filtered.
 */
#include "protocol/ProtocolLog.h"

Q_LOGGING_CATEGORY(lcProtocol, "dedo.protocol")
