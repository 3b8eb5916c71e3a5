/*
 * Checks a document's values section by section, caches the problems found and shows them as the
 * rows of a list model. A section is checked when first asked for; after that a changed path is
 * widened to the scope its rules can affect, only that scope is checked again, and the differing
 * run is told through replaced(), from which the model patches its rows. A new message or language
 * marks the sections unchecked and sends reset(), on which the model reloads. The model keeps its
 * own copy of the rows, so they change only between the notifications its views need.
 */
#include "configproblems.h"

#include "configchange.h"
#include "configroot.h"
#include "languagechanges.h"
#include "protobufreflection.h"

#include <algorithm>
#include <google/protobuf/message.h>

namespace {

// The label counts too, so a problem whose wording alone changed is still told as replaced.
bool sameProblem(const ConfigRules::Problem &a, const ConfigRules::Problem &b)
{
    return a.path == b.path && a.reason == b.reason && a.label == b.label;
}

// An equal key counts as well, so a problem at the scope itself is found along with those inside
// it.
bool startsWith(const ConfigRules::OrderKey &key, const ConfigRules::OrderKey &prefix)
{
    return key.size() >= prefix.size() && std::equal(prefix.cbegin(), prefix.cend(), key.cbegin());
}

// Where two runs of problems differ: the length of their common start and of their common end.
std::pair<int, int> commonEnds(const QList<ConfigRules::Problem> &before,
                               const QList<ConfigRules::Problem> &after)
{
    const int shorter = int(std::min(before.size(), after.size()));
    int head = 0;
    while (head < shorter && sameProblem(before.at(head), after.at(head)))
        ++head;
    // The tail may use only what the head left over. For [A] before and [A, A] after, head is 1
    // and tail stays 0, giving 0 removed and 1 added; an unlimited tail would also be 1 and make
    // the removed count -1.
    int tail = 0;
    while (tail < shorter - head
           && sameProblem(before.at(before.size() - 1 - tail), after.at(after.size() - 1 - tail)))
        ++tail;
    return { head, tail };
}

}

ConfigProblems *ConfigProblems::of(ConfigRoot *root)
{
    if (!root)
        return nullptr;
    // The object is a child of the root, so the root itself serves as the lookup and deletes it at
    // its own end.
    if (auto *known = root->findChild<ConfigProblems *>(QString(), Qt::FindDirectChildrenOnly))
        return known;
    return new ConfigProblems(root);
}

ConfigProblems::ConfigProblems(ConfigRoot *root) : QObject(root), m_root(root)
{
    const auto checkAgain = [this] {
        // All sections are marked before the signal, since a listener may read any of them from
        // its slot. The check itself waits for the next problems() call.
        for (Section &section : m_sections)
            section.checked = false;
        emit reset();
    };
    connect(root, &ConfigRoot::messageChanged, this, checkAgain);
    // A reason is told in the language of the moment it was found.
    if (LanguageChanges *languages = LanguageChanges::instance())
        connect(languages, &LanguageChanges::changed, this, checkAgain);
    connect(root, &ConfigRoot::dataChanged, this, &ConfigProblems::changedAt);
    connect(root, &ConfigRoot::endInsertRows, this, &ConfigProblems::changedAt);
    connect(root, &ConfigRoot::endRemoveRows, this, &ConfigProblems::changedAt);
}

const QList<ConfigRules::Problem> &ConfigProblems::problems(const QString &section)
{
    // Gives the returned reference something to refer to while there is no message.
    static const QList<ConfigRules::Problem> none;
    if (!m_root->hasMessage())
        return none;
    // Asking for a new section inserts an entry, which can move the others, so a returned
    // reference is good only until then; copy the list to keep it longer.
    Section &held = m_sections[section];
    if (!held.checked) {
        held.keys.clear();
        held.problems = ConfigRules::problems(*m_root->message(), { section }, held.keys);
        held.checked = true;
    }
    return held.problems;
}

void ConfigProblems::changedAt(const QString &path)
{
    // With no section asked for yet there is nothing to refresh: the first problems() call reads
    // the document as it is then.
    if (!m_root->hasMessage() || m_sections.isEmpty())
        return;
    google::protobuf::Message *document = m_root->message();
    const QString changed = ProtobufReflection::normalisePath(document, path);
    const QString scope = ConfigRules::recheckScope(*document, changed);
    QList<Replacement> replacements;
    for (auto it = m_sections.begin(); it != m_sections.end(); ++it) {
        Section &section = it.value();
        // An unchecked section has no rows to correct and will be read from the current document
        // when asked for.
        if (!section.checked)
            continue;
        const QString &name = it.key();
        Replacement replacement;
        // An empty scope, or one that equals or contains the section, needs the whole section
        // checked. A scope inside it, such as "list[3]" in section "list", needs only that part. A
        // scope elsewhere leaves the replacement at zero, and nothing is told.
        if (scope.isEmpty() || scope == name || ConfigChange::holds(scope, name))
            replacement = checkWhole(name, section);
        else if (ConfigChange::holds(name, scope))
            replacement = recheck(name, section, scope);
        if (replacement.removed > 0 || replacement.added > 0)
            replacements.append(replacement);
    }
    // Told once every section is up to date: a listener may read any of them.
    for (const Replacement &r : std::as_const(replacements))
        emit replaced(r.section, r.first, r.removed, r.added);
}

ConfigProblems::Replacement ConfigProblems::checkWhole(const QString &name, Section &section)
{
    // Copied because the check below overwrites the section's list.
    const QList<ConfigRules::Problem> previous = section.problems;
    section.checked = false;
    // With the flag cleared, this call refills the same entry. The name is already in the hash, so
    // nothing is inserted and the section reference stays good.
    problems(name);
    const auto [head, tail] = commonEnds(previous, section.problems);
    // From [A, B, C] to [A, D, E, C] head and tail are both 1, so 1 removed and 2 added are told
    // at index 1.
    return { name, head, int(previous.size()) - head - tail,
             int(section.problems.size()) - head - tail };
}

ConfigProblems::Replacement ConfigProblems::recheck(const QString &name, Section &section,
                                                    const QString &scope)
{
    const google::protobuf::Message &document = *m_root->message();
    const ConfigRules::OrderKey key = ConfigRules::orderKey(document.GetDescriptor(), scope);
    // The problems under the scope lie together, where its key sorts.
    const auto begin = std::lower_bound(section.keys.begin(), section.keys.end(), key);
    auto end = begin;
    while (end != section.keys.end() && startsWith(*end, key))
        ++end;
    const int first = int(begin - section.keys.begin());
    const int count = int(end - begin);
    std::vector<ConfigRules::OrderKey> keys;
    const QList<ConfigRules::Problem> found =
            ConfigRules::problemsWithin(document, name, scope, keys);
    const auto [head, tail] = commonEnds(section.problems.mid(first, count), found);
    // Same problems in the same order: the section stays untouched and the zero counts keep it
    // from being told.
    if (head == count && head == found.size())
        return { name, first, 0, 0 };
    section.keys.erase(begin, end);
    // The place is worked out again from first, because the erase invalidated begin. Keys and
    // problems must both be exchanged, or the next search would point at the wrong problems.
    section.keys.insert(section.keys.begin() + first, keys.begin(), keys.end());
    section.problems.remove(first, count);
    for (qsizetype i = 0; i < found.size(); ++i)
        section.problems.insert(first + i, found.at(i));
    // With first 4, three old problems and two new ones that share one at each end, this gives
    // first 5, 1 removed and 0 added.
    return { name, first + head, count - head - tail, int(found.size()) - head - tail };
}

// ---- the model ---------------------------------------------------------------------------------

ConfigProblemModel::ConfigProblemModel(QObject *parent) : QAbstractListModel(parent) { }

ConfigRoot *ConfigProblemModel::root() const
{
    return m_root;
}

void ConfigProblemModel::setRoot(ConfigRoot *root)
{
    if (m_root == root)
        return;
    // Without this the model would go on patching its rows from the previous root's problems.
    if (m_problems)
        disconnect(m_problems, nullptr, this, nullptr);
    m_root = root;
    m_problems = ConfigProblems::of(root);
    if (m_problems) {
        connect(m_problems, &ConfigProblems::replaced, this, &ConfigProblemModel::replace);
        connect(m_problems, &ConfigProblems::reset, this, &ConfigProblemModel::reload);
    }
    // Sent before the reload, so a slot called directly still finds the previous rows.
    emit rootChanged();
    reload();
}

QStringList ConfigProblemModel::sections() const
{
    return m_sections;
}

void ConfigProblemModel::setSections(const QStringList &sections)
{
    if (m_sections == sections)
        return;
    m_sections = sections;
    emit sectionsChanged();
    reload();
}

int ConfigProblemModel::count() const
{
    return m_count;
}

QString ConfigProblemModel::firstReason() const
{
    // Follows the order of the sections as the page lists them, passing over those without
    // problems.
    for (const QList<ConfigRules::Problem> &rows : m_rows) {
        if (!rows.isEmpty())
            return rows.constFirst().reason;
    }
    return {};
}

int ConfigProblemModel::revision() const
{
    return m_revision;
}

bool ConfigProblemModel::holdsUnder(const QString &path) const
{
    for (const QList<ConfigRules::Problem> &rows : m_rows) {
        for (const ConfigRules::Problem &problem : rows) {
            if (problem.path == path || ConfigChange::holds(path, problem.path))
                return true;
        }
    }
    return false;
}

int ConfigProblemModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_count;
}

QVariant ConfigProblemModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_count)
        return {};
    int row = index.row();
    for (const QList<ConfigRules::Problem> &rows : m_rows) {
        // Turns a row of the whole list into one within a section: with sections of 2, 0 and 3
        // problems, row 3 becomes 1, stays 1 past the empty one and picks the second problem of
        // the third.
        if (row >= rows.size()) {
            row -= int(rows.size());
            continue;
        }
        const ConfigRules::Problem &problem = rows.at(row);
        switch (role) {
        case PathRole:
            return problem.path;
        case LabelRole:
            return problem.label;
        case Qt::DisplayRole:
        case ReasonRole:
            return problem.reason;
        default:
            return {};
        }
    }
    return {};
}

QHash<int, QByteArray> ConfigProblemModel::roleNames() const
{
    return { { PathRole, "path" }, { LabelRole, "label" }, { ReasonRole, "reason" } };
}

void ConfigProblemModel::classBegin()
{
    // The flag starts out true, so a model made in C++ loads at once; only one made by QML waits
    // for componentComplete().
    m_complete = false;
}

void ConfigProblemModel::componentComplete()
{
    m_complete = true;
    reload();
}

void ConfigProblemModel::reload()
{
    // Made by QML: read once all its properties are set.
    if (!m_complete)
        return;
    // Taken before the rows go, so that announce() can tell whether either really changed.
    const int countBefore = m_count;
    const QString firstBefore = firstReason();
    beginResetModel();
    m_rows.clear();
    m_count = 0;
    for (const QString &section : std::as_const(m_sections)) {
        // A section without problems, or a model without a root, still adds an empty list:
        // replace() finds a section's rows by its position in m_sections.
        m_rows.append(m_problems ? m_problems->problems(section) : QList<ConfigRules::Problem>());
        m_count += int(m_rows.constLast().size());
    }
    endResetModel();
    announce(countBefore, firstBefore);
}

void ConfigProblemModel::replace(const QString &section, int first, int removed, int added)
{
    if (!m_problems)
        return;
    const int countBefore = m_count;
    const QString firstBefore = firstReason();
    bool changed = false;
    int offset = 0;
    // Runs through all sections even after a match, since one may be listed twice and each copy
    // has its own rows. The offset counts the rows shown before the current section.
    for (qsizetype s = 0; s < m_sections.size(); ++s) {
        QList<ConfigRules::Problem> &rows = m_rows[s];
        if (m_sections.at(s) != section) {
            offset += int(rows.size());
            continue;
        }
        const QList<ConfigRules::Problem> &now = m_problems->problems(section);
        // Rows are overwritten as far as both counts reach, and only the rest is removed or
        // inserted: 3 removed and 1 added changes one row and removes two, while 1 removed and 3
        // added changes one and inserts two.
        const int kept = std::min(removed, added);
        for (int i = 0; i < kept; ++i)
            rows[first + i] = now.at(first + i);
        if (kept > 0)
            emit dataChanged(index(offset + first), index(offset + first + kept - 1));
        if (removed > kept) {
            // The last row given is inclusive, and the call must come before the rows change. The
            // count is adjusted before the matching end call, so rowCount() is right when views
            // hear of it.
            beginRemoveRows(QModelIndex(), offset + first + kept, offset + first + removed - 1);
            rows.remove(first + kept, removed - kept);
            m_count -= removed - kept;
            endRemoveRows();
        } else if (added > kept) {
            beginInsertRows(QModelIndex(), offset + first + kept, offset + first + added - 1);
            for (int i = kept; i < added; ++i)
                rows.insert(first + i, now.at(first + i));
            m_count += added - kept;
            endInsertRows();
        }
        // Uses the size after the patch, as the rows of later sections have already moved by then.
        offset += int(rows.size());
        changed = true;
    }
    // A section this model does not list leaves the revision alone.
    if (changed)
        announce(countBefore, firstBefore);
}

void ConfigProblemModel::announce(int countBefore, const QString &firstBefore)
{
    // Rises even if the count and first reason stay the same, because the paths behind
    // holdsUnder() may have changed.
    ++m_revision;
    emit revisionChanged();
    if (m_count != countBefore)
        emit countChanged();
    if (firstReason() != firstBefore)
        emit firstReasonChanged();
}

#include "moc_configproblems.cpp"
