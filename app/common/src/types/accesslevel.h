#pragma once

#include <QObject>

/// The user's rights inside the application; channels and QML controls are shown by it.
namespace AccessLevel {
Q_NAMESPACE

enum class Level { All = 0, Dealer = 1, OEM = 2, Developer = 3, Internal = 4 };
Q_ENUM_NS(Level)

}
