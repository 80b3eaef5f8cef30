#include "tools/local_service/ServiceLog.h"

Q_LOGGING_CATEGORY(lcLocalService, "dedo.local_service")
