/*
 * Compares two role values held in QVariants, for order and for equality. Both functions settle
 * invalid values first and then ask QVariant::compare. Where that finds no order, compareValues
 * tries numbers, then text, then gives 0, while equalValues turns to operator==.
 */
#include "values.h"

namespace sfpm {

int compareValues(const QVariant &left, const QVariant &right)
{
    if (!left.isValid() || !right.isValid()) {
        if (left.isValid() == right.isValid())
            return 0;
        return left.isValid() ? 1 : -1;
    }
    const QPartialOrdering order = QVariant::compare(left, right);
    if (order == QPartialOrdering::Less)
        return -1;
    if (order == QPartialOrdering::Greater)
        return 1;
    if (order == QPartialOrdering::Equivalent)
        return 0;
    // Mixed kinds such as a number and its text: compare what they read as.
    bool leftIsNumber = false;
    bool rightIsNumber = false;
    // The text "10" against the number 9 becomes 10 and 9 and gives 1; compared as text it would
    // give -1.
    const double leftNumber = left.toDouble(&leftIsNumber);
    const double rightNumber = right.toDouble(&rightIsNumber);
    if (leftIsNumber && rightIsNumber)
        return leftNumber < rightNumber ? -1 : (rightNumber < leftNumber ? 1 : 0);
    if (left.canConvert<QString>() && right.canConvert<QString>())
        return left.toString().compare(right.toString());
    return 0;
}

bool equalValues(const QVariant &left, const QVariant &right)
{
    if (left.isValid() != right.isValid())
        return false;
    if (!left.isValid())
        return true;
    if (QVariant::compare(left, right) == QPartialOrdering::Equivalent)
        return true;
    // Kinds without an order never compare as Equivalent, yet may still have an equality of their
    // own.
    return left == right;
}

}
