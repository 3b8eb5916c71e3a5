#pragma once

#include <QString>

/// Names the calling thread: the full name on its QThread (what the application's logs and
/// debuggers built on Qt show) and as much of it as the system keeps (15 bytes on Linux).
void setCurrentThreadDescription(const QString &description);
