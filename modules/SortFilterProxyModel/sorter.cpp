/*
 * Compares two source rows for a proxy model, one sort key per object. The proxy calls
 * compareRows, which takes the ascending result of the subclass's compare and turns it round for
 * descending order, so subclasses needn't know the direction. Setters that affect the order go
 * through orderChanged, which emits invalidated while the sorter is enabled and so makes the proxy
 * sort again.
 */
#include "sorter.h"

#include "sortfilterproxymodel.h"
#include "values.h"

namespace sfpm {

Sorter::Sorter(QObject *parent) : QObject(parent) { }

void Sorter::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    emit enabledChanged();
    // Emitted directly because orderChanged stays silent for a disabled sorter, and switching off
    // has to re-sort too.
    emit invalidated();
}

void Sorter::setAscendingOrder(bool ascending)
{
    // Both order properties share m_sortOrder and its signal, so setting one updates the other.
    setSortOrder(ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void Sorter::setSortOrder(Qt::SortOrder sortOrder)
{
    if (sortOrder == m_sortOrder)
        return;
    m_sortOrder = sortOrder;
    emit sortOrderChanged();
    orderChanged();
}

void Sorter::setPriority(int priority)
{
    if (priority == m_priority)
        return;
    m_priority = priority;
    emit priorityChanged();
    orderChanged();
}

int Sorter::compareRows(const QModelIndex &left, const QModelIndex &right,
                        const ProxyModel &proxy) const
{
    const int order = compare(left, right, proxy);
    // A tie stays 0 in either direction, so the proxy can go on to the next key; -1 becomes 1 when
    // descending.
    return m_sortOrder == Qt::AscendingOrder ? order : -order;
}

void Sorter::orderChanged()
{
    // A disabled sorter has no say in the order. Changes made meanwhile are stored and take effect
    // when setEnabled invalidates.
    if (m_enabled)
        emit invalidated();
}

void RoleSorter::setRoleName(const QString &roleName)
{
    if (roleName == m_roleName)
        return;
    m_roleName = roleName;
    emit roleNameChanged();
    orderChanged();
}

int RoleSorter::compare(const QModelIndex &left, const QModelIndex &right,
                        const ProxyModel &proxy) const
{
    return compareValues(proxy.sourceData(left, m_roleName), proxy.sourceData(right, m_roleName));
}

StringSorter::StringSorter(QObject *parent) : RoleSorter(parent) { }

void StringSorter::setCaseSensitivity(Qt::CaseSensitivity caseSensitivity)
{
    // The collator itself holds the setting, so there is no second copy to keep in step.
    if (caseSensitivity == m_collator.caseSensitivity())
        return;
    m_collator.setCaseSensitivity(caseSensitivity);
    emit caseSensitivityChanged();
    orderChanged();
}

void StringSorter::setIgnorePunctation(bool ignore)
{
    if (ignore == m_collator.ignorePunctuation())
        return;
    m_collator.setIgnorePunctuation(ignore);
    emit ignorePunctationChanged();
    orderChanged();
}

void StringSorter::setNumericMode(bool numeric)
{
    if (numeric == m_collator.numericMode())
        return;
    m_collator.setNumericMode(numeric);
    emit numericModeChanged();
    orderChanged();
}

void StringSorter::setLocale(const QLocale &locale)
{
    if (locale == m_collator.locale())
        return;
    m_collator.setLocale(locale);
    emit localeChanged();
    orderChanged();
}

int StringSorter::compare(const QModelIndex &left, const QModelIndex &right,
                          const ProxyModel &proxy) const
{
    // With numeric mode on, "item 2" sorts before "item 10"; with it off, "item 10" comes first
    // because "1" is less than "2".
    return m_collator.compare(proxy.sourceData(left, m_roleName).toString(),
                              proxy.sourceData(right, m_roleName).toString());
}

ExpressionSorter::ExpressionSorter(QObject *parent)
    : Sorter(parent), m_expression(this, [this] { orderChanged(); })
{
}

void ExpressionSorter::setExpression(const QQmlScriptString &expression)
{
    if (expression == m_expression.script())
        return;
    m_expression.setScript(expression);
    emit expressionChanged();
}

int ExpressionSorter::compare(const QModelIndex &left, const QModelIndex &right,
                              const ProxyModel &proxy) const
{
    // Without a script all rows tie, which leaves the order to later keys.
    if (m_expression.isEmpty())
        return 0;
    QVariantMap leftRow = proxy.sourceRow(left, true);
    leftRow.insert(QStringLiteral("index"), left.row());
    QVariantMap rightRow = proxy.sourceRow(right, true);
    rightRow.insert(QStringLiteral("index"), right.row());
    // The script answers only yes or no, so a second call with the rows swapped tells "after" from
    // "tie". For modelLeft.n < modelRight.n, values 3 and 5 give -1, 5 and 3 give 1, and 4 and 4
    // give 0.
    if (lessThan(leftRow, rightRow))
        return -1;
    return lessThan(rightRow, leftRow) ? 1 : 0;
}

bool ExpressionSorter::lessThan(const QVariantMap &left, const QVariantMap &right) const
{
    return m_expression
            .evaluate({ { QStringLiteral("modelLeft"), left },
                        { QStringLiteral("modelRight"), right } })
            .toBool();
}

FilterSorter::FilterSorter(QObject *parent)
    : Sorter(parent),
      m_filters(
              this,
              [this](Filter *filter) {
                  connect(filter, &Filter::invalidated, this, &FilterSorter::orderChanged);
              },
              [this] { orderChanged(); })
{
}

int FilterSorter::compare(const QModelIndex &left, const QModelIndex &right,
                          const ProxyModel &proxy) const
{
    const bool leftAccepted = acceptedByAll(m_filters.items(), left, proxy);
    const bool rightAccepted = acceptedByAll(m_filters.items(), right, proxy);
    if (leftAccepted == rightAccepted)
        return 0;
    // Accepted rows count as smaller and come first; descending order puts them last.
    return leftAccepted ? -1 : 1;
}

}

#include "moc_sorter.cpp"
