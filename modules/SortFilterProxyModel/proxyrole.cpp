/*
 * Computes the extra roles that a proxy model adds to its source rows. A read enters through
 * ProxyRole::value, which blocks re-entry and hands over to the subclass's compute; that reads the
 * row back through the proxy, so one role can build on another. No result is cached here: a change
 * that affects the values emits invalidated, which ProxyModel answers by announcing its proxy
 * roles as changed.
 */
#include "proxyrole.h"

#include "sortfilterproxymodel.h"

#include <QQmlEngine>

namespace sfpm {

ProxyRole::ProxyRole(QObject *parent) : QObject(parent) { }

// Needs no invalidated: ProxyModel listens to nameChanged itself and rebuilds its role table.
void ProxyRole::setName(const QString &name)
{
    if (name == m_name)
        return;
    m_name = name;
    emit nameChanged();
}

QVariant ProxyRole::value(const QModelIndex &sourceIndex, const ProxyModel &proxy) const
{
    if (m_computing)
        return {};
    m_computing = true;
    QVariant result = compute(sourceIndex, proxy);
    m_computing = false;
    return result;
}

void JoinRole::setRoleNames(const QStringList &roleNames)
{
    if (roleNames == m_roleNames)
        return;
    m_roleNames = roleNames;
    emit roleNamesChanged();
    emit invalidated();
}

void JoinRole::setSeparator(const QString &separator)
{
    if (separator == m_separator)
        return;
    m_separator = separator;
    emit separatorChanged();
    emit invalidated();
}

QVariant JoinRole::compute(const QModelIndex &sourceIndex, const ProxyModel &proxy) const
{
    QStringList parts;
    parts.reserve(m_roleNames.size());
    // A name that matches no role gives an empty part but keeps its separator: the text "a"
    // followed by an unknown role yields "a " with the default separator.
    for (const QString &roleName : m_roleNames)
        parts.append(proxy.sourceData(sourceIndex, roleName).toString());
    return parts.join(m_separator);
}

void SwitchRoleAttached::setValue(const QVariant &value)
{
    if (value == m_value)
        return;
    m_value = value;
    emit valueChanged();
}

// The attached object is created on request here, so there is something to connect to even if the
// filter has no value declared yet.
SwitchRole::SwitchRole(QObject *parent)
    : ProxyRole(parent),
      m_filters(
              this,
              [this](Filter *filter) {
                  connect(filter, &Filter::invalidated, this, &ProxyRole::invalidated);
                  // The attached value belongs to the filter; a change of it changes the role.
                  if (auto *attached = qobject_cast<SwitchRoleAttached *>(
                              qmlAttachedPropertiesObject<SwitchRole>(filter, true)))
                      connect(attached, &SwitchRoleAttached::valueChanged, this,
                              &ProxyRole::invalidated);
              },
              [this] { emit invalidated(); })
{
}

SwitchRoleAttached *SwitchRole::qmlAttachedProperties(QObject *object)
{
    return new SwitchRoleAttached(object);
}

void SwitchRole::setDefaultRoleName(const QString &name)
{
    if (name == m_defaultRoleName)
        return;
    m_defaultRoleName = name;
    emit defaultRoleNameChanged();
    emit invalidated();
}

void SwitchRole::setDefaultValue(const QVariant &value)
{
    if (value == m_defaultValue)
        return;
    m_defaultValue = value;
    emit defaultValueChanged();
    emit invalidated();
}

QVariant SwitchRole::compute(const QModelIndex &sourceIndex, const ProxyModel &proxy) const
{
    // Declaration order matters, as the first enabled filter that accepts ends the search. If that
    // filter has no attached value the result is invalid; the defaults below apply only when no
    // filter accepts.
    for (Filter *filter : m_filters.items()) {
        if (!filter->enabled() || !filter->accepts(sourceIndex, proxy))
            continue;
        auto *attached = qobject_cast<SwitchRoleAttached *>(
                qmlAttachedPropertiesObject<SwitchRole>(filter, false));
        return attached ? attached->value() : QVariant();
    }
    if (!m_defaultRoleName.isEmpty())
        return proxy.sourceData(sourceIndex, m_defaultRoleName);
    return m_defaultValue;
}

ExpressionRole::ExpressionRole(QObject *parent)
    : ProxyRole(parent), m_expression(this, [this] { emit invalidated(); })
{
}

void ExpressionRole::setExpression(const QQmlScriptString &expression)
{
    if (expression == m_expression.script())
        return;
    // setScript runs the constructor's callback, so invalidated has already gone out before
    // expressionChanged.
    m_expression.setScript(expression);
    emit expressionChanged();
}

QVariant ExpressionRole::compute(const QModelIndex &sourceIndex, const ProxyModel &proxy) const
{
    // Leaving the proxy roles out keeps this role from computing itself. "model" is copied before
    // "index" is added, so it holds source roles alone, and both inserted names hide source roles
    // called the same.
    QVariantMap names = proxy.sourceRow(sourceIndex, false);
    names.insert(QStringLiteral("model"), names);
    names.insert(QStringLiteral("index"), sourceIndex.row());
    return m_expression.evaluate(names);
}

FilterRole::FilterRole(QObject *parent)
    : ProxyRole(parent),
      m_filters(
              this,
              [this](Filter *filter) {
                  connect(filter, &Filter::invalidated, this, &ProxyRole::invalidated);
              },
              [this] { emit invalidated(); })
{
}

QVariant FilterRole::compute(const QModelIndex &sourceIndex, const ProxyModel &proxy) const
{
    return acceptedByAll(m_filters.items(), sourceIndex, proxy);
}

}

#include "moc_proxyrole.cpp"
