/*
 * Defines the logging category lcUi, whose messages are filtered under dedo.ui.
 */
#include "ui/UiLog.h"

Q_LOGGING_CATEGORY(lcUi, "dedo.ui")
