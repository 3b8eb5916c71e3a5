#pragma once

#include <QLoggingCategory>

// Info messages in this category are meant for the user: the message handler forwards them to the
// status banner.
Q_DECLARE_LOGGING_CATEGORY(displayToUser)
