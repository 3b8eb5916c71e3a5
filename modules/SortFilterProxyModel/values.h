#pragma once

#include <QVariant>

namespace sfpm {

/// Orders two role values: numbers by value whatever their type, text as text, other kinds as
/// QVariant orders them. Unordered pairs (an invalid value, kinds that do not compare) give 0
/// unless exactly one is invalid, which then sorts first.
int compareValues(const QVariant &left, const QVariant &right);

/// Whether two role values are equal, numbers compared by value.
bool equalValues(const QVariant &left, const QVariant &right);

}
