/*
 * Defines, once for the program, the category object that the header declares.
 */
#include "messenger/MessengerLog.h"

Q_LOGGING_CATEGORY(lcMessenger, "dedo.messenger")
