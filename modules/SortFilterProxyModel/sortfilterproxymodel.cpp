/*
 * Filters and sorts a source model for QML and adds computed roles to it. Changes to filters,
 * sorters and properties arrive as flags in request, which applies them at once or, when delayed,
 * in one queued call to applyPending. Qt's base class then calls back into filterAcceptsRow and
 * lessThan, which read rows by role name through sourceData, so source and proxy roles look alike
 * to them. The role tables behind those names are built lazily by ensureRoles. While QML is still
 * declaring the object, requests are merely collected; componentComplete does the first full pass.
 */
#include "sortfilterproxymodel.h"

#include "values.h"

#include <algorithm>

namespace sfpm {

ProxyModel::ProxyModel(QObject *parent)
    : QSortFilterProxyModel(parent),
      m_filters(
              this,
              [this](Filter *filter) {
                  connect(filter, &Filter::invalidated, this, [this] { request(Refilter); });
              },
              [this] { request(Refilter); }),
      m_sorters(
              this,
              [this](Sorter *sorter) {
                  connect(sorter, &Sorter::invalidated, this, [this] { request(Resort); });
              },
              [this] { request(Resort); }),
      m_proxyRoles(
              this,
              [this](ProxyRole *role) {
                  connect(role, &ProxyRole::invalidated, this, &ProxyModel::proxyRoleChanged);
                  connect(role, &ProxyRole::nameChanged, this, &ProxyModel::proxyRolesRenamed);
              },
              [this] { proxyRolesRenamed(); })
{
    // Lets the base class filter and sort again by itself when source data changes.
    setDynamicSortFilter(true);
    connect(this, &QAbstractItemModel::rowsInserted, this, &ProxyModel::updateCount);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &ProxyModel::updateCount);
    connect(this, &QAbstractItemModel::modelReset, this, &ProxyModel::updateCount);
    connect(this, &QAbstractItemModel::layoutChanged, this, &ProxyModel::updateCount);
    // Case sensitivity is a property of the base class, but the pattern is matched by this class's
    // own expression, which has to be given the new option.
    connect(this, &QSortFilterProxyModel::filterCaseSensitivityChanged, this, [this] {
        compileFilterPattern();
        request(Refilter);
    });
}

ProxyModel::~ProxyModel() = default;

void ProxyModel::setDelayed(bool delayed)
{
    if (delayed == m_delayed)
        return;
    m_delayed = delayed;
    emit delayedChanged();
    // Turning the delay off applies waiting work now. A call that is already queued still arrives,
    // but finds no flags left.
    if (!m_delayed && m_pending != NoChange)
        applyPending();
}

void ProxyModel::setFilterRoleName(const QString &name)
{
    if (name == m_filterRoleName)
        return;
    m_filterRoleName = name;
    emit filterRoleNameChanged();
    request(Refilter);
}

void ProxyModel::setFilterPattern(const QString &pattern)
{
    if (pattern == m_filterPattern)
        return;
    m_filterPattern = pattern;
    compileFilterPattern();
    emit filterPatternChanged();
    request(Refilter);
}

void ProxyModel::compileFilterPattern()
{
    m_filterExpression.setPattern(m_filterPattern);
    m_filterExpression.setPatternOptions(filterCaseSensitivity() == Qt::CaseInsensitive
                                                 ? QRegularExpression::CaseInsensitiveOption
                                                 : QRegularExpression::NoPatternOption);
}

void ProxyModel::setFilterValue(const QVariant &value)
{
    // The types are compared as well because an int 1 and a double 1.0 are equal as QVariants, yet
    // the stored value should follow the change.
    if (value == m_filterValue && value.metaType() == m_filterValue.metaType())
        return;
    m_filterValue = value;
    emit filterValueChanged();
    request(Refilter);
}

void ProxyModel::setSortRoleName(const QString &name)
{
    if (name == m_sortRoleName)
        return;
    m_sortRoleName = name;
    emit sortRoleNameChanged();
    request(Resort);
}

void ProxyModel::setAscendingSortOrder(bool ascending)
{
    if (ascending == m_ascendingSortOrder)
        return;
    m_ascendingSortOrder = ascending;
    emit ascendingSortOrderChanged();
    request(Resort);
}

// Flags add up until they are applied. When delayed, a filter change followed by a sorter change
// leaves Refilter and Resort pending behind a single queued call, guarded by m_applyQueued.
void ProxyModel::request(int what)
{
    m_pending |= what;
    if (!m_completed)
        return;
    if (!m_delayed) {
        applyPending();
        return;
    }
    if (m_applyQueued)
        return;
    m_applyQueued = true;
    QMetaObject::invokeMethod(this, &ProxyModel::applyPending, Qt::QueuedConnection);
}

void ProxyModel::applyPending()
{
    // Taken and cleared before the work starts, so that a request made while it runs is recorded
    // and not wiped afterwards.
    const int pending = m_pending;
    m_pending = NoChange;
    m_applyQueued = false;
    // Rows leave and come back while the filter is applied again: report only the final count.
    m_countHeld = true;
    if (pending & Refilter)
        invalidateFilter();
    if (pending & Resort)
        updateSorting();
    // Released before updateCount, which would otherwise return without comparing the count.
    m_countHeld = false;
    updateCount();
}

void ProxyModel::updateSorting()
{
    // A sort role or one enabled sorter is enough; with neither, the source's order is restored.
    const bool sorting = !m_sortRoleName.isEmpty()
            || std::any_of(m_sorters.items().cbegin(), m_sorters.items().cend(),
                           [](const Sorter *sorter) { return sorter->enabled(); });
    if (!sorting) {
        sort(-1); // back to the source's order
        return;
    }
    // The order is decided in lessThan; asking for the same column again would not re-sort. Back
    // to the source's order first, then sorted: each a sort the views take as rows that moved,
    // where laying the whole model out anew (invalidate) has them drop their rows.
    if (sortColumn() == 0)
        sort(-1);
    // Ascending whatever the settings say: the directions are handled in compareRows and lessThan,
    // and a descending sort here would also reverse the tie-break.
    sort(0, Qt::AscendingOrder);
}

QList<Sorter *> ProxyModel::sortersByPriority() const
{
    QList<Sorter *> sorters;
    for (Sorter *sorter : m_sorters.items()) {
        if (sorter->enabled())
            sorters.append(sorter);
    }
    // Stability keeps declaration order among equal priorities: A, B and C with priorities 0, 5
    // and 0 come out as B, A, C.
    std::stable_sort(sorters.begin(), sorters.end(), [](const Sorter *a, const Sorter *b) {
        return a->priority() > b->priority();
    });
    return sorters;
}

bool ProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QModelIndex sourceIndex = sourceModel()->index(sourceRow, 0, sourceParent);
    // The pattern and value are tested only when a role is named, and both must pass if set. The
    // pattern may match anywhere in the text, so "b" accepts "abc"; a pattern that doesn't compile
    // rejects every row.
    if (!m_filterRoleName.isEmpty()) {
        const QVariant value = sourceData(sourceIndex, m_filterRoleName);
        if (!m_filterPattern.isEmpty()
            && !(m_filterExpression.isValid()
                 && m_filterExpression.match(value.toString()).hasMatch()))
            return false;
        if (m_filterValue.isValid() && !equalValues(value, m_filterValue))
            return false;
    }
    return acceptedByAll(m_filters.items(), sourceIndex, *this);
}

bool ProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    // The first sorter that tells the rows apart decides. The sort role is consulted after them
    // and has its own direction.
    for (const Sorter *sorter : sortersByPriority()) {
        const int order = sorter->compareRows(left, right, *this);
        if (order != 0)
            return order < 0;
    }
    if (!m_sortRoleName.isEmpty()) {
        const int order =
                compareValues(sourceData(left, m_sortRoleName), sourceData(right, m_sortRoleName));
        if (order != 0)
            return m_ascendingSortOrder ? order < 0 : order > 0;
    }
    // Ties keep the source's order.
    return left.row() < right.row();
}

void ProxyModel::ensureRoles() const
{
    const QHash<int, QByteArray> sourceRoles =
            sourceModel() ? sourceModel()->roleNames() : QHash<int, QByteArray>();
    // The count check notices a source that gains roles without a reset, as this runs on each
    // lookup.
    if (!m_rolesStale && sourceRoles.size() == m_sourceRoleCount)
        return;
    m_rolesStale = false;
    m_sourceRoleCount = sourceRoles.size();
    m_roleNames = sourceRoles;
    m_roleIds.clear();
    m_proxyRoleIds.clear();
    // Proxy role ids start above the highest source id, and no lower than Qt::UserRole (256). With
    // source ids 256 to 258, two named proxy roles get 259 and 260.
    int next = Qt::UserRole;
    for (auto it = sourceRoles.cbegin(); it != sourceRoles.cend(); ++it) {
        m_roleIds.insert(QString::fromUtf8(it.value()), it.key());
        next = std::max(next, it.key() + 1);
    }
    for (ProxyRole *role : m_proxyRoles.items()) {
        // A role without a name can't be looked up; it gets an id once nameChanged triggers a
        // rebuild.
        if (role->name().isEmpty())
            continue;
        const int id = next++;
        m_roleNames.insert(id, role->name().toUtf8());
        // Replaces a source role of the same name, so lookups by name then find the proxy role.
        m_roleIds.insert(role->name(), id);
        m_proxyRoleIds.insert(id, role);
    }
}

void ProxyModel::proxyRolesRenamed()
{
    // During declaration marking the table is enough, since componentComplete rebuilds it.
    if (!m_completed) {
        m_rolesStale = true;
        return;
    }
    // Views learn role names only at a reset.
    beginResetModel();
    m_rolesStale = true;
    // Rebuilt inside the reset, so that views asking for role names at its end get the new table.
    ensureRoles();
    endResetModel();
    request(Refilter | Resort);
}

void ProxyModel::proxyRoleChanged()
{
    if (!m_completed)
        return;
    ensureRoles();
    // Any proxy role may build on the changed one, so all of them are announced for all top-level
    // rows.
    if (rowCount() > 0 && !m_proxyRoleIds.isEmpty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, 0), m_proxyRoleIds.keys());
    // Filters and sorters may read the proxy roles.
    request(Refilter | Resort);
}

void ProxyModel::announceProxyRoleChanges(const QModelIndex &topLeft,
                                          const QModelIndex &bottomRight)
{
    ensureRoles();
    if (m_proxyRoleIds.isEmpty())
        return;
    const QList<int> roles = m_proxyRoleIds.keys();
    // Neighbouring source rows may lie apart in the proxy, so rows are mapped singly. If source
    // rows 2 to 4 sit at proxy rows 7 and 0 with the last filtered out, two signals are sent and
    // the third row is skipped.
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        const QModelIndex proxyIndex = mapFromSource(sourceModel()->index(row, 0, topLeft.parent()));
        if (proxyIndex.isValid())
            emit dataChanged(proxyIndex, proxyIndex, roles);
    }
}

// Many model signals lead here; comparing with m_lastCount keeps countChanged to real changes.
void ProxyModel::updateCount()
{
    if (m_countHeld)
        return;
    const int rows = rowCount();
    if (rows == m_lastCount)
        return;
    m_lastCount = rows;
    emit countChanged();
}

void ProxyModel::setSourceModel(QAbstractItemModel *model)
{
    if (model == sourceModel())
        return;
    // Only the connections made below are cut; those of the base class are its own to manage.
    for (const QMetaObject::Connection &connection : std::as_const(m_sourceConnections))
        disconnect(connection);
    m_sourceConnections.clear();
    // Set before the base call, because the reset it causes makes views ask for the new role
    // names.
    m_rolesStale = true;
    QSortFilterProxyModel::setSourceModel(model);
    if (model) {
        // Connected after the base class has made its own connections, so it has handled a data
        // change before announceProxyRoleChanges maps the rows.
        m_sourceConnections.append(connect(model, &QAbstractItemModel::dataChanged, this,
                                           &ProxyModel::announceProxyRoleChanges));
        m_sourceConnections.append(connect(model, &QAbstractItemModel::modelReset, this,
                                           [this] { m_rolesStale = true; }));
    }
    updateCount();
}

int ProxyModel::roleForName(const QString &roleName) const
{
    ensureRoles();
    // Returns -1 for an unknown name, which callers test for before they read.
    return m_roleIds.value(roleName, -1);
}

QHash<int, QByteArray> ProxyModel::roleNames() const
{
    ensureRoles();
    return m_roleNames;
}

QVariant ProxyModel::data(const QModelIndex &index, int role) const
{
    // No role is negative; some sources crash when asked for one.
    if (role < 0)
        return {};
    ensureRoles();
    // Proxy roles compute from the source row, so the proxy index is mapped first; other roles go
    // to the base class.
    if (ProxyRole *proxyRole = m_proxyRoleIds.value(role))
        return proxyRole->value(QSortFilterProxyModel::mapToSource(index), *this);
    return QSortFilterProxyModel::data(index, role);
}

// Takes a source index because filters have to read rows that aren't in the proxy, or not yet.
QVariant ProxyModel::sourceData(const QModelIndex &sourceIndex, const QString &roleName) const
{
    const int role = roleForName(roleName);
    if (role < 0 || !sourceIndex.isValid())
        return {};
    if (ProxyRole *proxyRole = m_proxyRoleIds.value(role))
        return proxyRole->value(sourceIndex, *this);
    return sourceModel()->data(sourceIndex, role);
}

QVariantMap ProxyModel::sourceRow(const QModelIndex &sourceIndex, bool withProxyRoles) const
{
    ensureRoles();
    QVariantMap row;
    if (!sourceIndex.isValid())
        return row;
    for (auto it = m_roleNames.cbegin(); it != m_roleNames.cend(); ++it) {
        ProxyRole *proxyRole = m_proxyRoleIds.value(it.key());
        // ExpressionRole asks for source roles alone; computing the proxy roles here would lead
        // back into that role.
        if (proxyRole && !withProxyRoles)
            continue;
        row.insert(QString::fromUtf8(it.value()),
                   proxyRole ? proxyRole->value(sourceIndex, *this)
                             : sourceModel()->data(sourceIndex, it.key()));
    }
    return row;
}

QVariantMap ProxyModel::get(int row) const
{
    ensureRoles();
    QVariantMap values;
    // A row out of range gives an empty map, not one with invalid values.
    if (row < 0 || row >= rowCount())
        return values;
    const QModelIndex proxyIndex = index(row, 0);
    for (auto it = m_roleNames.cbegin(); it != m_roleNames.cend(); ++it)
        values.insert(QString::fromUtf8(it.value()), data(proxyIndex, it.key()));
    return values;
}

QVariant ProxyModel::get(int row, const QString &roleName) const
{
    const int role = roleForName(roleName);
    if (role < 0 || row < 0 || row >= rowCount())
        return {};
    return data(index(row, 0), role);
}

int ProxyModel::mapToSource(int proxyRow) const
{
    // An out-of-range proxy row gives an invalid index, which becomes -1.
    const QModelIndex sourceIndex = QSortFilterProxyModel::mapToSource(index(proxyRow, 0));
    return sourceIndex.isValid() ? sourceIndex.row() : -1;
}

int ProxyModel::mapFromSource(int sourceRow) const
{
    if (!sourceModel())
        return -1;
    const QModelIndex proxyIndex =
            QSortFilterProxyModel::mapFromSource(sourceModel()->index(sourceRow, 0));
    // A source row that is filtered out has no proxy index and also gives -1.
    return proxyIndex.isValid() ? proxyIndex.row() : -1;
}

void ProxyModel::classBegin()
{
    // QML calls this before it sets the properties; from here on request only collects flags.
    m_completed = false;
}

void ProxyModel::componentComplete()
{
    m_completed = true;
    // Collected flags can be dropped, as the full filter and sort below cover them.
    m_pending = NoChange;
    m_rolesStale = true;
    ensureRoles();
    // Rows were filtered while the filters were still being declared: take them all again.
    invalidateFilter();
    updateSorting();
    updateCount();
}

}

#include "moc_sortfilterproxymodel.cpp"
