#pragma once

#include <QString>

/// The name of the logged-in user, as the crash reports name their sender.
QString platformUserName();
