#pragma once

#include "filter.h"
#include "qmllist.h"
#include "rowexpression.h"

#include <QCollator>
#include <QModelIndex>
#include <QObject>
#include <QQmlListProperty>
#include <QQmlScriptString>
#include <QtQml/qqmlregistration.h>

namespace sfpm {

class ProxyModel;

/// One sort key. Sorters are applied by descending `priority`, then in the order declared; a
/// disabled sorter is skipped.
class Sorter : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Sorter is the base of the sorters")
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool ascendingOrder READ ascendingOrder WRITE setAscendingOrder NOTIFY
                       sortOrderChanged)
    Q_PROPERTY(Qt::SortOrder sortOrder READ sortOrder WRITE setSortOrder NOTIFY sortOrderChanged)
    Q_PROPERTY(int priority READ priority WRITE setPriority NOTIFY priorityChanged)

public:
    explicit Sorter(QObject *parent = nullptr);

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool ascendingOrder() const { return m_sortOrder == Qt::AscendingOrder; }
    void setAscendingOrder(bool ascending);
    Qt::SortOrder sortOrder() const { return m_sortOrder; }
    void setSortOrder(Qt::SortOrder sortOrder);
    int priority() const { return m_priority; }
    void setPriority(int priority);

    /// Negative when the left row comes first, positive when the right one does, 0 for a tie.
    int compareRows(const QModelIndex &left, const QModelIndex &right,
                    const ProxyModel &proxy) const;

signals:
    /// The order this sorter gives may have changed.
    void invalidated();
    void enabledChanged();
    void sortOrderChanged();
    void priorityChanged();

protected:
    /// The ascending comparison.
    virtual int compare(const QModelIndex &left, const QModelIndex &right,
                        const ProxyModel &proxy) const = 0;
    void orderChanged();

private:
    bool m_enabled = true;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    int m_priority = 0;
};

/// Sorts by the value of one named role.
class RoleSorter : public sfpm::Sorter
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString roleName READ roleName WRITE setRoleName NOTIFY roleNameChanged)

public:
    using Sorter::Sorter;

    QString roleName() const { return m_roleName; }
    void setRoleName(const QString &roleName);

signals:
    void roleNameChanged();

protected:
    int compare(const QModelIndex &left, const QModelIndex &right,
                const ProxyModel &proxy) const override;
    QString m_roleName;
};

/// Sorts by a role's text the way people read it: letter case, punctuation and numbers as set.
class StringSorter : public sfpm::RoleSorter
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Qt::CaseSensitivity caseSensitivity READ caseSensitivity WRITE setCaseSensitivity
                       NOTIFY caseSensitivityChanged)
    Q_PROPERTY(bool ignorePunctation READ ignorePunctation WRITE setIgnorePunctation NOTIFY
                       ignorePunctationChanged)
    Q_PROPERTY(bool numericMode READ numericMode WRITE setNumericMode NOTIFY numericModeChanged)
    Q_PROPERTY(QLocale locale READ locale WRITE setLocale NOTIFY localeChanged)

public:
    explicit StringSorter(QObject *parent = nullptr);

    Qt::CaseSensitivity caseSensitivity() const { return m_collator.caseSensitivity(); }
    void setCaseSensitivity(Qt::CaseSensitivity caseSensitivity);
    bool ignorePunctation() const { return m_collator.ignorePunctuation(); }
    void setIgnorePunctation(bool ignore);
    bool numericMode() const { return m_collator.numericMode(); }
    void setNumericMode(bool numeric);
    QLocale locale() const { return m_collator.locale(); }
    void setLocale(const QLocale &locale);

signals:
    void caseSensitivityChanged();
    void ignorePunctationChanged();
    void numericModeChanged();
    void localeChanged();

protected:
    int compare(const QModelIndex &left, const QModelIndex &right,
                const ProxyModel &proxy) const override;

private:
    QCollator m_collator;
};

/// Sorts by a QML expression that tells whether `modelLeft` comes before `modelRight`; each is
/// the row's roles by name with its source row as `index`.
class ExpressionSorter : public sfpm::Sorter
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlScriptString expression READ expression WRITE setExpression NOTIFY
                       expressionChanged)

public:
    explicit ExpressionSorter(QObject *parent = nullptr);

    QQmlScriptString expression() const { return m_expression.script(); }
    void setExpression(const QQmlScriptString &expression);

signals:
    void expressionChanged();

protected:
    int compare(const QModelIndex &left, const QModelIndex &right,
                const ProxyModel &proxy) const override;

private:
    bool lessThan(const QVariantMap &left, const QVariantMap &right) const;

    RowExpression m_expression;
};

/// Puts the rows that all of its filters accept before the others.
class FilterSorter : public sfpm::Sorter
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<sfpm::Filter> filters READ filtersProperty)
    Q_CLASSINFO("DefaultProperty", "filters")

public:
    explicit FilterSorter(QObject *parent = nullptr);

    QQmlListProperty<Filter> filtersProperty() { return m_filters.property(); }

protected:
    int compare(const QModelIndex &left, const QModelIndex &right,
                const ProxyModel &proxy) const override;

private:
    NotifyingList<Filter> m_filters;
};

}
