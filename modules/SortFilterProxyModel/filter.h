#pragma once

#include "qmllist.h"
#include "rowexpression.h"

#include <QModelIndex>
#include <QObject>
#include <QQmlListProperty>
#include <QQmlScriptString>
#include <QRegularExpression>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace sfpm {

class ProxyModel;

/// A condition on a source row. A disabled filter accepts every row; an inverted one accepts the
/// rows the condition refuses.
class Filter : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Filter is the base of the filters")
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool inverted READ inverted WRITE setInverted NOTIFY invertedChanged)

public:
    explicit Filter(QObject *parent = nullptr);

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool inverted() const { return m_inverted; }
    void setInverted(bool inverted);

    bool accepts(const QModelIndex &sourceIndex, const ProxyModel &proxy) const;

signals:
    /// The rows this filter accepts may have changed.
    void invalidated();
    void enabledChanged();
    void invertedChanged();

protected:
    virtual bool acceptsRow(const QModelIndex &sourceIndex, const ProxyModel &proxy) const = 0;
    /// Reports a change of the condition, which matters only while the filter is enabled.
    void conditionChanged();

private:
    bool m_enabled = true;
    bool m_inverted = false;
};

/// A filter on the value of one named role.
class RoleFilter : public sfpm::Filter
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("RoleFilter is the base of the filters on one role")
    Q_PROPERTY(QString roleName READ roleName WRITE setRoleName NOTIFY roleNameChanged)

public:
    using Filter::Filter;

    QString roleName() const { return m_roleName; }
    void setRoleName(const QString &roleName);

signals:
    void roleNameChanged();

protected:
    QVariant roleValue(const QModelIndex &sourceIndex, const ProxyModel &proxy) const;

private:
    QString m_roleName;
};

/// Accepts the rows whose role equals `value`.
class ValueFilter : public sfpm::RoleFilter
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant value READ value WRITE setValue NOTIFY valueChanged)

public:
    using RoleFilter::RoleFilter;

    QVariant value() const { return m_value; }
    void setValue(const QVariant &value);

signals:
    void valueChanged();

protected:
    bool acceptsRow(const QModelIndex &sourceIndex, const ProxyModel &proxy) const override;

private:
    QVariant m_value;
};

/// Accepts the rows whose role, as text, matches the regular expression `pattern`; an empty
/// pattern accepts every row.
class RegExpFilter : public sfpm::RoleFilter
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString pattern READ pattern WRITE setPattern NOTIFY patternChanged)
    Q_PROPERTY(Qt::CaseSensitivity caseSensitivity READ caseSensitivity WRITE setCaseSensitivity
                       NOTIFY caseSensitivityChanged)

public:
    using RoleFilter::RoleFilter;

    QString pattern() const { return m_pattern; }
    void setPattern(const QString &pattern);
    Qt::CaseSensitivity caseSensitivity() const { return m_caseSensitivity; }
    void setCaseSensitivity(Qt::CaseSensitivity caseSensitivity);

signals:
    void patternChanged();
    void caseSensitivityChanged();

protected:
    bool acceptsRow(const QModelIndex &sourceIndex, const ProxyModel &proxy) const override;

private:
    void compile();

    QString m_pattern;
    Qt::CaseSensitivity m_caseSensitivity = Qt::CaseSensitive;
    QRegularExpression m_expression;
};

/// Accepts the rows whose role lies between `minimumValue` and `maximumValue`; an unset bound
/// does not limit.
class RangeFilter : public sfpm::RoleFilter
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant minimumValue READ minimumValue WRITE setMinimumValue NOTIFY
                       minimumValueChanged)
    Q_PROPERTY(bool minimumInclusive READ minimumInclusive WRITE setMinimumInclusive NOTIFY
                       minimumInclusiveChanged)
    Q_PROPERTY(QVariant maximumValue READ maximumValue WRITE setMaximumValue NOTIFY
                       maximumValueChanged)
    Q_PROPERTY(bool maximumInclusive READ maximumInclusive WRITE setMaximumInclusive NOTIFY
                       maximumInclusiveChanged)

public:
    using RoleFilter::RoleFilter;

    QVariant minimumValue() const { return m_minimumValue; }
    void setMinimumValue(const QVariant &value);
    bool minimumInclusive() const { return m_minimumInclusive; }
    void setMinimumInclusive(bool inclusive);
    QVariant maximumValue() const { return m_maximumValue; }
    void setMaximumValue(const QVariant &value);
    bool maximumInclusive() const { return m_maximumInclusive; }
    void setMaximumInclusive(bool inclusive);

signals:
    void minimumValueChanged();
    void minimumInclusiveChanged();
    void maximumValueChanged();
    void maximumInclusiveChanged();

protected:
    bool acceptsRow(const QModelIndex &sourceIndex, const ProxyModel &proxy) const override;

private:
    QVariant m_minimumValue;
    bool m_minimumInclusive = true;
    QVariant m_maximumValue;
    bool m_maximumInclusive = true;
};

/// Accepts the rows for which `expression` is true. The expression sees `index` (the source
/// row), `model` (the row's roles by name) and each role under its own name.
class ExpressionFilter : public sfpm::Filter
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlScriptString expression READ expression WRITE setExpression NOTIFY
                       expressionChanged)

public:
    explicit ExpressionFilter(QObject *parent = nullptr);

    QQmlScriptString expression() const { return m_expression.script(); }
    void setExpression(const QQmlScriptString &expression);

signals:
    void expressionChanged();

protected:
    bool acceptsRow(const QModelIndex &sourceIndex, const ProxyModel &proxy) const override;

private:
    RowExpression m_expression;
};

/// Accepts the source rows from `minimumIndex` to `maximumIndex`; a negative index counts from
/// the end (-1 is the last row) and an unset one does not limit.
class IndexFilter : public sfpm::Filter
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant minimumIndex READ minimumIndex WRITE setMinimumIndex NOTIFY
                       minimumIndexChanged)
    Q_PROPERTY(QVariant maximumIndex READ maximumIndex WRITE setMaximumIndex NOTIFY
                       maximumIndexChanged)

public:
    using Filter::Filter;

    QVariant minimumIndex() const { return m_minimumIndex; }
    void setMinimumIndex(const QVariant &index);
    QVariant maximumIndex() const { return m_maximumIndex; }
    void setMaximumIndex(const QVariant &index);

signals:
    void minimumIndexChanged();
    void maximumIndexChanged();

protected:
    bool acceptsRow(const QModelIndex &sourceIndex, const ProxyModel &proxy) const override;

private:
    QVariant m_minimumIndex;
    QVariant m_maximumIndex;
};

/// A filter made of the filters declared inside it.
class FilterGroup : public sfpm::Filter
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("FilterGroup is the base of AnyOf and AllOf")
    Q_PROPERTY(QQmlListProperty<sfpm::Filter> filters READ filtersProperty)
    Q_CLASSINFO("DefaultProperty", "filters")

public:
    explicit FilterGroup(QObject *parent = nullptr);

    QQmlListProperty<Filter> filtersProperty() { return m_filters.property(); }

protected:
    NotifyingList<Filter> m_filters;
};

/// Accepts the rows that at least one of its enabled filters accepts (every row when none is).
class AnyOf : public sfpm::FilterGroup
{
    Q_OBJECT
    QML_ELEMENT

public:
    using FilterGroup::FilterGroup;

protected:
    bool acceptsRow(const QModelIndex &sourceIndex, const ProxyModel &proxy) const override;
};

/// Accepts the rows that all of its filters accept.
class AllOf : public sfpm::FilterGroup
{
    Q_OBJECT
    QML_ELEMENT

public:
    using FilterGroup::FilterGroup;

protected:
    bool acceptsRow(const QModelIndex &sourceIndex, const ProxyModel &proxy) const override;
};

/// Whether every filter of a list accepts a row.
bool acceptedByAll(const QList<Filter *> &filters, const QModelIndex &sourceIndex,
                   const ProxyModel &proxy);

}
