/*
 * Defines, in one place, the logging category that the header only declares.
 */
#include "shell/ShellLog.h"

Q_LOGGING_CATEGORY(lcShell, "dedo.shell")
