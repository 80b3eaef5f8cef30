#pragma once

// The logging category of the local service, dedo.local_service. Every part of the service logs
// through it, on the service's thread. Passwords, session keys and mail bodies are never logged.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcLocalService)
