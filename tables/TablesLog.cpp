/*
 * Defines lcTables, the logging category that logging rules address as dedo.tables.
 */
#include "tables/TablesLog.h"

Q_LOGGING_CATEGORY(lcTables, "dedo.tables")
