#include "tools/local_service/ServiceLog.h"

Q_LOGGING_CATEGORY(lcLocalService, "dedo.local_service")

void applyServiceLogRules()
{
    // Qt applies QT_LOGGING_CONF and QT_LOGGING_RULES after these, so either turns them back on.
    QLoggingCategory::setFilterRules(QStringLiteral("dedo.*.debug=false\ndedo.*.info=false"));
}
