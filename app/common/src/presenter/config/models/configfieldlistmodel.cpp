/*
 * Shows the values of one repeated field, found by its path in a root's document, as rows that
 * follow the document's change signals. resolve() finds the message and field, and data() reads
 * through those pointers, so no copy of the values is kept, only a row count. Row signals come in
 * pairs: the begin handler either passes the change on to views or leaves a resolve pending, and
 * the end handler finishes what was begun.
 */
#include "configfieldlistmodel.h"

#include "configchange.h"
#include "protobufreflection.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <QDebug>

using google::protobuf::Message;
using namespace ProtobufReflection;

ConfigFieldListModel::ConfigFieldListModel(QObject *parent) : QAbstractListModel(parent)
{
    connect(this, &ConfigFieldListModel::pathChanged, this, &ConfigFieldListModel::resolve);
}

ConfigFieldListModel::~ConfigFieldListModel() = default;

ConfigRoot *ConfigFieldListModel::root() const
{
    return m_root;
}

void ConfigFieldListModel::setRoot(ConfigRoot *root)
{
    if (!ConfigRoot::rebind(m_root, root, this))
        return;
    if (root) {
        connect(root, &ConfigRoot::messageChanged, this, &ConfigFieldListModel::resolve);
        connect(root, &ConfigRoot::beginInsertRows, this,
                &ConfigFieldListModel::rootBeginInsertRows);
        connect(root, &ConfigRoot::endInsertRows, this, &ConfigFieldListModel::rootEndInsertRows);
        connect(root, &ConfigRoot::beginRemoveRows, this,
                &ConfigFieldListModel::rootBeginRemoveRows);
        connect(root, &ConfigRoot::endRemoveRows, this, &ConfigFieldListModel::rootEndRemoveRows);
        connect(root, &ConfigRoot::dataChanged, this, &ConfigFieldListModel::rootDataChanged);
    }
    emit rootChanged(root);
    // Runs for a null root too: without a document no field is found, so the rows go and the model
    // turns invalid.
    resolve();
}

QString ConfigFieldListModel::path() const
{
    return m_path;
}

bool ConfigFieldListModel::valid() const
{
    return m_valid;
}

bool ConfigFieldListModel::set_path(const QString &path)
{
    if (m_path == path)
        return false;
    m_path = path;
    // The constructor's connection runs resolve() within this emit, so the rows fit the new path
    // before the call returns.
    emit pathChanged(m_path);
    return true;
}

int ConfigFieldListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int ConfigFieldListModel::heldRows() const
{
    // fieldSize gives 0 for a singular field, which has no elements to list.
    if (!m_message || !m_field || !m_reflection)
        return 0;
    return fieldSize(*m_message, m_field);
}

QVariant ConfigFieldListModel::data(const QModelIndex &index, int role) const
{
    // The bound is what the document holds now, not m_rows: between the begin and end of a removal
    // a view may still ask for a row that is gone.
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || role != Qt::DisplayRole ||
        !m_message || !m_field || index.row() >= heldRows())
        return {};
    return toQmlValue(elementToVariant(*m_message, m_field, index.row()));
}

// Until resolve() runs, data() gives nothing and heldRows() gives 0, while rowCount() keeps the
// number that views were told.
void ConfigFieldListModel::beginPendingResolve()
{
    if (m_resolvePending)
        return;
    m_resolvePending = true;
    // What the pointers lead to may go with the change.
    m_message = nullptr;
    m_field = nullptr;
    m_reflection = nullptr;
}

void ConfigFieldListModel::resolve()
{
    m_message = nullptr;
    m_field = nullptr;
    m_reflection = nullptr;
    const Message *document = m_root ? m_root->message() : nullptr;
    if (!m_path.isEmpty() && document) {
        const PathParts parts = splitPath(m_path);
        if (const Message *message = findMessage(document, parts.messagePath)) {
            m_message = message;
            m_reflection = message->GetReflection();
            // An indexed last segment names no field.
            m_field = findField(*message, parts.segment);
        }
    }
    m_resolvePending = false;
    const int rows = heldRows();
    // The new count is stored only in the callback; until that runs, rowCount() still gives the
    // old one.
    RowChanges::resizeRows(*this, m_rows, rows, [this, rows] { m_rows = rows; });
    // Valid means that the path names a field, not that there are rows: an empty list is valid.
    const bool valid = m_field != nullptr;
    if (m_valid != valid) {
        m_valid = valid;
        emit validChanged(m_valid);
    }
}

// Callers check m_root first, as it is dereferenced here.
bool ConfigFieldListModel::isAbove(const QString &path) const
{
    return ConfigChange::holds(m_root->message(), path, m_path);
}

void ConfigFieldListModel::rootBeginInsertRows(const QString &path, int first, int last)
{
    // A default instance stands for a holder that is not set. The insertion puts the values into
    // another message, so the field must be found again afterwards instead of passing the rows on.
    if (path == m_path && m_field && !isDefaultInstance(*m_message)) {
        qInfo() << "ConfigFieldListModel::rootBeginInsertRows" << first << last;
        beginInsertRows(QModelIndex(), first, last);
    } else if (m_root && (isAbove(path) || (path == m_path && m_field))) {
        beginPendingResolve();
    }
}

void ConfigFieldListModel::rootEndInsertRows(const QString &path)
{
    if (m_resolvePending) {
        resolve();
    } else if (path == m_path && m_field) {
        // The count is taken after the document has changed and before endInsertRows(), so views
        // that react to the end read the new number.
        m_rows = heldRows();
        endInsertRows();
    }
}

void ConfigFieldListModel::rootBeginRemoveRows(const QString &path, int first, int last)
{
    // A default instance holds no values to remove, so unlike an insertion this needs no check for
    // one.
    if (path == m_path && m_field)
        beginRemoveRows(QModelIndex(), first, last);
    else if (m_root && isAbove(path))
        beginPendingResolve();
}

void ConfigFieldListModel::rootEndRemoveRows(const QString &path)
{
    // A pending resolve has cleared m_field, so this branch runs only for a removal that was
    // passed on to views.
    if (path == m_path && m_field) {
        m_rows = heldRows();
        endRemoveRows();
    } else if (m_resolvePending) {
        resolve();
    }
}

void ConfigFieldListModel::rootDataChanged(const QString &path)
{
    if (!m_root)
        return;
    // The change may have set a holder that was absent until now, which leaves m_message on the
    // default instance.
    if (path.startsWith(m_path) && m_message && isDefaultInstance(*m_message)) {
        resolve();
    } else if (path.startsWith(m_path)) {
        const int rows = rowCount();
        if (rows == 0)
            return;
        qInfo() << "ConfigFieldListModel::rootDataChanged" << path;
        const ConfigChange::ElementField change = ConfigChange::elementField(path, m_path);
        if (change.matched && change.rowIsNumber) {
            int row = change.row;
            // A negative row counts from the end: with 4 rows, -1 becomes 3, while -5 becomes -1
            // and is dropped by the range check.
            if (row < 0)
                row += rows;
            if (row >= 0 && row < rows)
                emit dataChanged(index(row), index(row), { Qt::DisplayRole });
        } else {
            // The path gives no single row by number, so all rows are refreshed.
            emit dataChanged(index(0), index(rows - 1), { Qt::DisplayRole });
        }
    } else if (isAbove(path)) {
        // A move, overwrite or table resize above the path: what the path names has changed.
        resolve();
    }
}

#include "moc_configfieldlistmodel.cpp"
