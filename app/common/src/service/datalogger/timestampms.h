#pragma once

#include <QtGlobal>

/// Milliseconds on the data logger's time axis.
using TimestampMs = qint64;
