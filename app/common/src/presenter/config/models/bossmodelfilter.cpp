/*
 * Filters and ranks the rows of a source model by a typed pattern. The setters only store a value
 * and emit its signal; the connections made in the constructor do the work, resolving role names
 * to the role numbers kept in members and then filtering again. filterAcceptsRow and lessThan read
 * those numbers and the pattern, so the members must be up to date before the proxy is invalidated
 * or sorted. The timer puts off filtering, never ranking.
 */
#include "bossmodelfilter.h"

BossModelFilter::BossModelFilter(QObject *parent)
    : QSortFilterProxyModel(parent), m_filterTimer(new QTimer(this))
{
    m_filterTimer->setInterval(m_filterDelayMs);
    m_filterTimer->setSingleShot(true);

    // Typing ranks what is shown at once; a pause in typing filters everything. Without a delay
    // the rows are filtered with the pattern itself, not by a timer of no interval: that would
    // fire after the clicks and keys already queued, and move the rows under a click aimed at one.
    connect(this, &BossModelFilter::patternChanged, this, [this] {
        // Looked up again for each pattern, which also catches a role name the source did not yet
        // report when it was set.
        m_filterTextRole = resolveRole(m_filterTextRoleName, Qt::DisplayRole);
        if (m_filterDelayMs > 0) {
            // start() restarts a running timer, so each new pattern pushes the filtering back by
            // the full delay.
            m_filterTimer->start();
            rankShownRows();
        } else {
            // A timer started while there was still a delay could otherwise fire later and filter
            // once more.
            m_filterTimer->stop();
            filterAndRank();
        }
    });
    connect(this, &BossModelFilter::removedIdsChanged, this, [this] { invalidateFilter(); });
    connect(this, &BossModelFilter::idRoleNameChanged, this, [this] {
        // With -1, for a name the source does not know, the removed-id rule is off.
        m_idRole = resolveRole(m_idRoleName, -1);
        invalidateFilter();
    });
    connect(m_filterTimer, &QTimer::timeout, this, [this] { filterAndRank(); });
    connect(this, &BossModelFilter::filterTextRoleNameChanged, this, [this] {
        m_filterTextRole = resolveRole(m_filterTextRoleName, Qt::DisplayRole);
        invalidateFilter();
    });
    connect(this, &BossModelFilter::ignoreEmptyRoleNameChanged, this, [this] {
        m_ignoreEmptyRole = resolveRole(m_ignoreEmptyRoleName, -1);
        invalidateFilter();
    });
    // Role numbers belong to one source model, so they are resolved anew before the new rows are
    // judged.
    connect(this, &QAbstractProxyModel::sourceModelChanged, this, [this] {
        resolveRoles();
        invalidateFilter();
    });
    // A negative delay reaches the timer as 0; the pattern handler tests for a delay above 0 and
    // so filters at once for it too.
    connect(this, &BossModelFilter::filterDelayMsChanged, m_filterTimer,
            [this](int delay) { m_filterTimer->setInterval(qMax(0, delay)); });
}

BossModelFilter::~BossModelFilter() = default;

QString BossModelFilter::idRoleName() const
{
    return m_idRoleName;
}

QString BossModelFilter::filterTextRoleName() const
{
    return m_filterTextRoleName;
}

QString BossModelFilter::ignoreEmptyRoleName() const
{
    return m_ignoreEmptyRoleName;
}

QList<int> BossModelFilter::removedIds() const
{
    return m_removedIds;
}

QString BossModelFilter::pattern() const
{
    return m_pattern;
}

int BossModelFilter::filterDelayMs() const
{
    return m_filterDelayMs;
}

// This and the other setters return whether the value changed. An equal value emits nothing and so
// costs no new filtering. The member is assigned before the signal because the connected handlers
// read the member, not the argument.
bool BossModelFilter::set_idRoleName(const QString &idRoleName)
{
    if (m_idRoleName == idRoleName)
        return false;
    m_idRoleName = idRoleName;
    emit idRoleNameChanged(m_idRoleName);
    return true;
}

bool BossModelFilter::set_filterTextRoleName(const QString &filterTextRoleName)
{
    if (m_filterTextRoleName == filterTextRoleName)
        return false;
    m_filterTextRoleName = filterTextRoleName;
    emit filterTextRoleNameChanged(m_filterTextRoleName);
    return true;
}

bool BossModelFilter::set_ignoreEmptyRoleName(const QString &ignoreEmptyRoleName)
{
    if (m_ignoreEmptyRoleName == ignoreEmptyRoleName)
        return false;
    m_ignoreEmptyRoleName = ignoreEmptyRoleName;
    emit ignoreEmptyRoleNameChanged(m_ignoreEmptyRoleName);
    return true;
}

bool BossModelFilter::set_removedIds(const QList<int> &removedIds)
{
    if (m_removedIds == removedIds)
        return false;
    m_removedIds = removedIds;
    emit removedIdsChanged(m_removedIds);
    return true;
}

// Setting the same pattern again neither restarts the timer nor ranks the rows.
bool BossModelFilter::set_pattern(const QString &pattern)
{
    if (m_pattern == pattern)
        return false;
    m_pattern = pattern;
    emit patternChanged(m_pattern);
    return true;
}

bool BossModelFilter::set_filterDelayMs(int filterDelayMs)
{
    if (m_filterDelayMs == filterDelayMs)
        return false;
    m_filterDelayMs = filterDelayMs;
    emit filterDelayMsChanged(m_filterDelayMs);
    return true;
}

// Nothing to prepare, but QQmlParserStatus declares it pure virtual.
void BossModelFilter::classBegin()
{
}

// The QML engine calls this once the initial properties are set. Without a source there are no
// roles to resolve yet; sourceModelChanged does it when one arrives.
void BossModelFilter::componentComplete()
{
    if (!sourceModel())
        return;
    resolveRoles();
    invalidateFilter();
}

// Unknown names take the fallback: DisplayRole for the text to search, -1 to switch an optional
// rule off.
int BossModelFilter::resolveRole(const QString &name, int fallback) const
{
    const int role = roleNameToRole(name.toLatin1());
    return role == -1 ? fallback : role;
}

void BossModelFilter::resolveRoles()
{
    m_filterTextRole = resolveRole(m_filterTextRoleName, Qt::DisplayRole);
    m_idRole = resolveRole(m_idRoleName, -1);
    // The empty-value rule follows the source too, whichever of the two was set first.
    m_ignoreEmptyRole = resolveRole(m_ignoreEmptyRoleName, -1);
}

void BossModelFilter::rankShownRows()
{
    if (m_pattern.isEmpty()) {
        // Column -1 returns the proxy to the order of the source.
        sort(-1, Qt::AscendingOrder);
        return;
    }
    // The proxy leaves a sort it already has alone, though the ranking changed with the pattern.
    if (sortColumn() == 0)
        sort(-1, Qt::AscendingOrder);
    // The column merely switches sorting on; lessThan compares by the text role.
    sort(0, Qt::AscendingOrder);
}

// Ranking comes first because the rows the filter then lets in are inserted at their sorted
// places, which needs the present rows to follow the new pattern already.
void BossModelFilter::filterAndRank()
{
    // Rows taken out and put in where the pattern changes them, not the whole model laid out
    // anew: a view takes that as a new model and drops its rows, the ones it is making included.
    rankShownRows();
    invalidateFilter();
}

int BossModelFilter::roleNameToRole(const QByteArray &roleName) const
{
    if (!sourceModel())
        return -1;
    const QHash<int, QByteArray> roles = sourceModel()->roleNames();
    for (auto it = roles.cbegin(); it != roles.cend(); ++it) {
        if (it.value() == roleName)
            return it.key();
    }
    return -1;
}

// A row outside the proxy gives an invalid index, whose row is -1.
int BossModelFilter::filteredRowToSourceRow(int rowIndex) const
{
    if (!sourceModel())
        return -1;
    return mapToSource(index(rowIndex, 0)).row();
}

// A source row that is filtered out gives -1, but without a source the row comes back unchanged.
int BossModelFilter::sourceRowToFilteredRow(int rowIndex) const
{
    if (!sourceModel())
        return rowIndex;
    return mapFromSource(sourceModel()->index(rowIndex, 0)).row();
}

// Searches the source itself, so it also finds rows the filter hides.
int BossModelFilter::indexOfValue(const QVariant &value, int role) const
{
    QAbstractItemModel *source = sourceModel();
    if (!source)
        return -1;
    for (int row = 0; row < source->rowCount(); ++row) {
        if (source->data(source->index(row, 0), role) == value)
            return row;
    }
    return -1;
}

// Tries each run of text words as long as the pattern. "oil pr" fails on "Engine Oil Pressure" at
// word 0 and matches at word 1; "eng pr" fails at both, since the words must be adjacent.
bool BossModelFilter::matchesWordPrefixes(const QString &text, const QString &pattern)
{
    const QStringList patternWords = pattern.split(u' ', Qt::SkipEmptyParts);
    const QStringList textWords = text.split(u' ', Qt::SkipEmptyParts);
    for (qsizetype start = 0; start + patternWords.size() <= textWords.size(); ++start) {
        // A pattern without words still needs a word of text to stand on.
        if (start >= textWords.size())
            break;
        // Stays true for a pattern of spaces only, so such a pattern accepts any text that has a
        // word.
        bool all = true;
        for (qsizetype k = 0; k < patternWords.size() && all; ++k)
            all = textWords[start + k].startsWith(patternWords[k], Qt::CaseInsensitive);
        if (all)
            return true;
    }
    return false;
}

bool BossModelFilter::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    // Decided first: an empty pattern passes each row, whatever the removed ids and the
    // empty-value role say.
    if (m_pattern.isEmpty())
        return true;
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    if (m_idRole != -1 && m_removedIds.contains(index.data(m_idRole).toInt()))
        return false;
    if (m_ignoreEmptyRole != -1 && index.data(m_ignoreEmptyRole).toString().isEmpty())
        return false;
    const QString text = index.data(m_filterTextRole).toString();
    if (text.isEmpty())
        return false;
    return matchesWordPrefixes(text, m_pattern);
}

// For "oil" the order is "Oil Temp", "Oil Pressure", "Engine Oil": shorter first among texts that
// begin with the pattern, then the others in source order. The pattern is compared as typed,
// spaces included, not word by word as in the filter.
bool BossModelFilter::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    if (m_pattern.isEmpty())
        return left.row() < right.row();
    const QString leftText = left.data(m_filterTextRole).toString();
    const QString rightText = right.data(m_filterTextRole).toString();
    const bool leftStarts = leftText.startsWith(m_pattern, Qt::CaseInsensitive);
    const bool rightStarts = rightText.startsWith(m_pattern, Qt::CaseInsensitive);
    if (leftStarts && rightStarts)
        return leftText.size() < rightText.size();
    // Exactly one of the two begins with the pattern; the left one is less if it is that one.
    if (leftStarts != rightStarts)
        return leftStarts;
    return left.row() < right.row();
}

#include "moc_bossmodelfilter.cpp"
