#pragma once

#include "filter.h"
#include "qmllist.h"
#include "rowexpression.h"

#include <QModelIndex>
#include <QObject>
#include <QQmlListProperty>
#include <QQmlScriptString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace sfpm {

class ProxyModel;

/// An extra role of the proxy, computed from the source row.
class ProxyRole : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ProxyRole is the base of the proxy roles")
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)

public:
    explicit ProxyRole(QObject *parent = nullptr);

    QString name() const { return m_name; }
    void setName(const QString &name);

    /// The role's value for a source row; the role may read the row's other roles.
    QVariant value(const QModelIndex &sourceIndex, const ProxyModel &proxy) const;

signals:
    /// The role's values may have changed.
    void invalidated();
    void nameChanged();

protected:
    virtual QVariant compute(const QModelIndex &sourceIndex, const ProxyModel &proxy) const = 0;

private:
    QString m_name;
    // A role that reads itself, directly or through another role, gets no value instead of
    // recursing for ever.
    mutable bool m_computing = false;
};

/// The text of several roles joined by `separator`.
class JoinRole : public sfpm::ProxyRole
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList roleNames READ roleNames WRITE setRoleNames NOTIFY roleNamesChanged)
    Q_PROPERTY(QString separator READ separator WRITE setSeparator NOTIFY separatorChanged)

public:
    using ProxyRole::ProxyRole;

    QStringList roleNames() const { return m_roleNames; }
    void setRoleNames(const QStringList &roleNames);
    QString separator() const { return m_separator; }
    void setSeparator(const QString &separator);

signals:
    void roleNamesChanged();
    void separatorChanged();

protected:
    QVariant compute(const QModelIndex &sourceIndex, const ProxyModel &proxy) const override;

private:
    QStringList m_roleNames;
    QString m_separator = QStringLiteral(" ");
};

/// Attached to the filters of a SwitchRole: the value the role takes when that filter accepts.
class SwitchRoleAttached : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QVariant value READ value WRITE setValue NOTIFY valueChanged)

public:
    explicit SwitchRoleAttached(QObject *parent) : QObject(parent) { }

    QVariant value() const { return m_value; }
    void setValue(const QVariant &value);

signals:
    void valueChanged();

private:
    QVariant m_value;
};

/// Takes the attached value of the first of its filters that accepts the row; otherwise the
/// value of the role `defaultRoleName`, or `defaultValue` when that is not set.
class SwitchRole : public sfpm::ProxyRole
{
    Q_OBJECT
    QML_ELEMENT
    QML_ATTACHED(sfpm::SwitchRoleAttached)
    Q_PROPERTY(QString defaultRoleName READ defaultRoleName WRITE setDefaultRoleName NOTIFY
                       defaultRoleNameChanged)
    Q_PROPERTY(QVariant defaultValue READ defaultValue WRITE setDefaultValue NOTIFY
                       defaultValueChanged)
    Q_PROPERTY(QQmlListProperty<sfpm::Filter> filters READ filtersProperty)
    Q_CLASSINFO("DefaultProperty", "filters")

public:
    explicit SwitchRole(QObject *parent = nullptr);

    QString defaultRoleName() const { return m_defaultRoleName; }
    void setDefaultRoleName(const QString &name);
    QVariant defaultValue() const { return m_defaultValue; }
    void setDefaultValue(const QVariant &value);
    QQmlListProperty<Filter> filtersProperty() { return m_filters.property(); }

    static SwitchRoleAttached *qmlAttachedProperties(QObject *object);

signals:
    void defaultRoleNameChanged();
    void defaultValueChanged();

protected:
    QVariant compute(const QModelIndex &sourceIndex, const ProxyModel &proxy) const override;

private:
    QString m_defaultRoleName;
    QVariant m_defaultValue;
    NotifyingList<Filter> m_filters;
};

/// The value of a QML expression that sees `index`, `model` and each source role by name.
class ExpressionRole : public sfpm::ProxyRole
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlScriptString expression READ expression WRITE setExpression NOTIFY
                       expressionChanged)

public:
    explicit ExpressionRole(QObject *parent = nullptr);

    QQmlScriptString expression() const { return m_expression.script(); }
    void setExpression(const QQmlScriptString &expression);

signals:
    void expressionChanged();

protected:
    QVariant compute(const QModelIndex &sourceIndex, const ProxyModel &proxy) const override;

private:
    RowExpression m_expression;
};

/// True for the rows that all of its filters accept.
class FilterRole : public sfpm::ProxyRole
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<sfpm::Filter> filters READ filtersProperty)
    Q_CLASSINFO("DefaultProperty", "filters")

public:
    explicit FilterRole(QObject *parent = nullptr);

    QQmlListProperty<Filter> filtersProperty() { return m_filters.property(); }

protected:
    QVariant compute(const QModelIndex &sourceIndex, const ProxyModel &proxy) const override;

private:
    NotifyingList<Filter> m_filters;
};

}
