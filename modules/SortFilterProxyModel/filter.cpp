/*
 * Decides which source rows pass a set of filters. A row enters through accepts, which deals with
 * the enabled and inverted flags and leaves the test itself to the acceptsRow of the subclass;
 * tests on roles read their values through the proxy passed in. A changed condition is reported by
 * invalidated, which a group takes from its children and passes on while it is enabled, so a
 * change inside nested groups can travel outwards.
 */
#include "filter.h"

#include "sortfilterproxymodel.h"
#include "values.h"

namespace sfpm {

Filter::Filter(QObject *parent) : QObject(parent) { }

void Filter::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    emit enabledChanged();
    // Emitted directly, since conditionChanged is silent for a disabled filter and switching off
    // changes the accepted rows too.
    emit invalidated();
}

void Filter::setInverted(bool inverted)
{
    if (inverted == m_inverted)
        return;
    m_inverted = inverted;
    emit invertedChanged();
    conditionChanged();
}

bool Filter::accepts(const QModelIndex &sourceIndex, const ProxyModel &proxy) const
{
    if (!m_enabled)
        return true;
    // Comparing with the flag flips the result only when inverted is set. A disabled filter has
    // already returned, so inversion never makes it refuse rows.
    return acceptsRow(sourceIndex, proxy) != m_inverted;
}

void Filter::conditionChanged()
{
    // Nothing is lost by staying silent while disabled: setEnabled emits invalidated when the
    // filter is switched on again.
    if (m_enabled)
        emit invalidated();
}

void RoleFilter::setRoleName(const QString &roleName)
{
    if (roleName == m_roleName)
        return;
    m_roleName = roleName;
    emit roleNameChanged();
    conditionChanged();
}

QVariant RoleFilter::roleValue(const QModelIndex &sourceIndex, const ProxyModel &proxy) const
{
    return proxy.sourceData(sourceIndex, m_roleName);
}

void ValueFilter::setValue(const QVariant &value)
{
    // Variants of different numeric types can compare equal, so the type is checked as well: going
    // from the integer 1 to the double 1.0 counts as a change.
    if (value == m_value && value.metaType() == m_value.metaType())
        return;
    m_value = value;
    emit valueChanged();
    conditionChanged();
}

bool ValueFilter::acceptsRow(const QModelIndex &sourceIndex, const ProxyModel &proxy) const
{
    // With no value set the condition holds for every row, which means an inverted filter without
    // a value refuses them all.
    return !m_value.isValid() || equalValues(roleValue(sourceIndex, proxy), m_value);
}

void RegExpFilter::setPattern(const QString &pattern)
{
    if (pattern == m_pattern)
        return;
    m_pattern = pattern;
    // Compiled before the signals go out, so that a listener testing rows at once uses the new
    // pattern.
    compile();
    emit patternChanged();
    conditionChanged();
}

void RegExpFilter::setCaseSensitivity(Qt::CaseSensitivity caseSensitivity)
{
    if (caseSensitivity == m_caseSensitivity)
        return;
    m_caseSensitivity = caseSensitivity;
    compile();
    emit caseSensitivityChanged();
    conditionChanged();
}

void RegExpFilter::compile()
{
    m_expression.setPattern(m_pattern);
    m_expression.setPatternOptions(m_caseSensitivity == Qt::CaseInsensitive
                                           ? QRegularExpression::CaseInsensitiveOption
                                           : QRegularExpression::NoPatternOption);
}

// The match may lie anywhere in the text: "b" accepts "abc". Inversion is applied afterwards in
// accepts, so while a pattern does not compile, an inverted filter accepts every row.
bool RegExpFilter::acceptsRow(const QModelIndex &sourceIndex, const ProxyModel &proxy) const
{
    if (m_pattern.isEmpty())
        return true;
    // A pattern still being typed may not compile yet: it matches nothing until it does.
    return m_expression.isValid()
            && m_expression.match(roleValue(sourceIndex, proxy).toString()).hasMatch();
}

void RangeFilter::setMinimumValue(const QVariant &value)
{
    if (value == m_minimumValue)
        return;
    m_minimumValue = value;
    emit minimumValueChanged();
    conditionChanged();
}

void RangeFilter::setMinimumInclusive(bool inclusive)
{
    if (inclusive == m_minimumInclusive)
        return;
    m_minimumInclusive = inclusive;
    emit minimumInclusiveChanged();
    conditionChanged();
}

void RangeFilter::setMaximumValue(const QVariant &value)
{
    if (value == m_maximumValue)
        return;
    m_maximumValue = value;
    emit maximumValueChanged();
    conditionChanged();
}

void RangeFilter::setMaximumInclusive(bool inclusive)
{
    if (inclusive == m_maximumInclusive)
        return;
    m_maximumInclusive = inclusive;
    emit maximumInclusiveChanged();
    conditionChanged();
}

// Each bound that is set is checked on its own, and an order of 0 means the value lies exactly on
// it. With bounds 1 and 5 and only the maximum exclusive, 1 passes and 5 does not.
bool RangeFilter::acceptsRow(const QModelIndex &sourceIndex, const ProxyModel &proxy) const
{
    const QVariant value = roleValue(sourceIndex, proxy);
    if (m_minimumValue.isValid()) {
        const int order = compareValues(value, m_minimumValue);
        if (order < 0 || (order == 0 && !m_minimumInclusive))
            return false;
    }
    if (m_maximumValue.isValid()) {
        const int order = compareValues(value, m_maximumValue);
        if (order > 0 || (order == 0 && !m_maximumInclusive))
            return false;
    }
    return true;
}

// The callback lets the expression report through conditionChanged, so its changes also stay
// silent while the filter is disabled.
ExpressionFilter::ExpressionFilter(QObject *parent)
    : Filter(parent), m_expression(this, [this] { conditionChanged(); })
{
}

void ExpressionFilter::setExpression(const QQmlScriptString &expression)
{
    if (expression == m_expression.script())
        return;
    // Unlike the other setters, this one does not call conditionChanged itself but leaves that to
    // the callback given to m_expression in the constructor.
    m_expression.setScript(expression);
    emit expressionChanged();
}

bool ExpressionFilter::acceptsRow(const QModelIndex &sourceIndex, const ProxyModel &proxy) const
{
    if (m_expression.isEmpty())
        return true;
    QVariantMap names = proxy.sourceRow(sourceIndex, true);
    // The map is copied before "model" is added, so "model" holds the roles alone. Both inserts
    // replace a role of the same name, which the expression can still reach as model.index, for
    // example.
    names.insert(QStringLiteral("model"), names);
    names.insert(QStringLiteral("index"), sourceIndex.row());
    return m_expression.evaluate(names).toBool();
}

void IndexFilter::setMinimumIndex(const QVariant &index)
{
    if (index == m_minimumIndex)
        return;
    m_minimumIndex = index;
    emit minimumIndexChanged();
    conditionChanged();
}

void IndexFilter::setMaximumIndex(const QVariant &index)
{
    if (index == m_maximumIndex)
        return;
    m_maximumIndex = index;
    emit maximumIndexChanged();
    conditionChanged();
}

bool IndexFilter::acceptsRow(const QModelIndex &sourceIndex, const ProxyModel &) const
{
    const int rows = sourceIndex.model()->rowCount(sourceIndex.parent());
    // Of 10 rows, -1 resolves to 9 and -3 to 7. A bound beyond the start stays negative (-12 gives
    // -2): as a minimum it then limits nothing, as a maximum it refuses every row.
    const auto resolve = [rows](const QVariant &bound) {
        const int index = bound.toInt();
        return index < 0 ? rows + index : index;
    };
    const int row = sourceIndex.row();
    if (m_minimumIndex.isValid() && row < resolve(m_minimumIndex))
        return false;
    if (m_maximumIndex.isValid() && row > resolve(m_maximumIndex))
        return false;
    return true;
}

FilterGroup::FilterGroup(QObject *parent)
    : Filter(parent),
      m_filters(
              this,
              [this](Filter *filter) {
                  // Connected to conditionChanged rather than straight to invalidated, so a
                  // disabled group does not pass on changes of its children.
                  connect(filter, &Filter::invalidated, this, &FilterGroup::conditionChanged);
              },
              [this] { conditionChanged(); })
{
}

bool AnyOf::acceptsRow(const QModelIndex &sourceIndex, const ProxyModel &proxy) const
{
    bool anyEnabled = false;
    for (const Filter *filter : m_filters.items()) {
        // A disabled filter accepts every row, so without this skip a single one would let
        // everything through.
        if (!filter->enabled())
            continue;
        anyEnabled = true;
        if (filter->accepts(sourceIndex, proxy))
            return true;
    }
    // Reached when no enabled filter accepted the row. An empty group, or one with all its filters
    // disabled, sets no condition and accepts it.
    return !anyEnabled;
}

bool AllOf::acceptsRow(const QModelIndex &sourceIndex, const ProxyModel &proxy) const
{
    // Disabled filters need no skipping here, since their acceptance leaves the result to the
    // others.
    return acceptedByAll(m_filters.items(), sourceIndex, proxy);
}

bool acceptedByAll(const QList<Filter *> &filters, const QModelIndex &sourceIndex,
                   const ProxyModel &proxy)
{
    // Stops at the first filter that refuses the row; an empty list accepts every row.
    return std::all_of(filters.cbegin(), filters.cend(), [&](const Filter *filter) {
        return filter->accepts(sourceIndex, proxy);
    });
}

}

#include "moc_filter.cpp"
