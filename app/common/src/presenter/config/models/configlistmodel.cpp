#include "configlistmodel.h"

#include "configchange.h"
#include "protobufreflection.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using namespace ProtobufReflection;

namespace {

bool isMessageList(const FieldDescriptor *field)
{
    return field && field->is_repeated() && field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE;
}

}

ConfigListModel::ConfigListModel(QObject *parent) : QAbstractListModel(parent)
{
    connect(this, &ConfigListModel::pathChanged, this, &ConfigListModel::resolve);
}

ConfigListModel::~ConfigListModel() = default;

QString ConfigListModel::path() const
{
    return m_path;
}

bool ConfigListModel::valid() const
{
    return m_valid;
}

int ConfigListModel::length() const
{
    return m_length;
}

ConfigRoot *ConfigListModel::root() const
{
    return m_root;
}

void ConfigListModel::setRoot(ConfigRoot *root)
{
    if (!ConfigRoot::rebind(m_root, root, this))
        return;
    if (root) {
        connect(root, &ConfigRoot::messageChanged, this, &ConfigListModel::resolve);
        connect(root, &ConfigRoot::beginInsertRows, this, &ConfigListModel::rootBeginInsertRows);
        connect(root, &ConfigRoot::endInsertRows, this, &ConfigListModel::rootEndInsertRows);
        connect(root, &ConfigRoot::beginRemoveRows, this, &ConfigListModel::rootBeginRemoveRows);
        connect(root, &ConfigRoot::endRemoveRows, this, &ConfigListModel::rootEndRemoveRows);
        connect(root, &ConfigRoot::dataChanged, this, &ConfigListModel::rootDataChanged);
    }
    emit rootChanged(root);
    resolve();
}

bool ConfigListModel::set_path(const QString &path)
{
    if (m_path == path)
        return false;
    m_path = path;
    emit pathChanged(m_path);
    return true;
}

int ConfigListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: no element has children.
    return parent.isValid() ? 0 : m_rows;
}

int ConfigListModel::heldRows() const
{
    return m_message && m_field ? fieldSize(*m_message, m_field) : 0;
}

QVariant ConfigListModel::data(const QModelIndex &index, int role) const
{
    if (index.row() < 0 || index.column() < 0)
        return {};
    return toQmlValue(fieldData(index.row(), role));
}

QVariant ConfigListModel::fieldData(int row, int role) const
{
    if (row < 0 || !m_message || !m_field)
        return {};
    if (role == PathRole)
        return m_path + u'[' + QString::number(row) + u']';
    if (row >= rowCount() || row >= heldRows())
        return {};
    if (role == ModelDataRole)
        return elementToVariant(*m_message, m_field, row);
    const auto roleField = m_roleFields.constFind(role);
    if (roleField == m_roleFields.constEnd())
        return {};
    return readRoleField(row, *roleField);
}

QVariant ConfigListModel::readRoleField(int row, const RoleField &roleField) const
{
    if (!roleField.field)
        return {};
    const Message *element = &m_reflection->GetRepeatedMessage(*m_message, m_field, row);
    const FieldDescriptor *field = roleField.field;
    if (roleField.subField) {
        // Read, not resolved as a path: an unset sub-message reads as its defaults and stays
        // unset, so showing a list never changes the document behind other views' backs.
        element = &element->GetReflection()->GetMessage(*element, field);
        field = roleField.subField;
    }
    if (field->is_repeated())
        return elementToVariant(*element, field, 0);
    return fieldToVariant(*element, field);
}

QVariant ConfigListModel::value(const QString &role, int row) const
{
    if (!isMessageList(m_field) || !m_message || row < 0 || row >= rowCount() || row >= heldRows())
        return {};
    const Message &element = m_reflection->GetRepeatedMessage(*m_message, m_field, row);
    const FieldDescriptor *field = findField(element, role);
    if (!field)
        return {};
    if (field->is_repeated())
        return toQmlValue(elementToVariant(element, field, 0));
    return toQmlValue(fieldToVariant(element, field));
}

QHash<int, QByteArray> ConfigListModel::roleNames() const
{
    return fieldRoleNames();
}

QHash<int, QByteArray> ConfigListModel::fieldRoleNames() const
{
    return m_roleNames;
}

QList<int> ConfigListModel::presentedRoles(const QList<int> &fieldRoles) const
{
    return fieldRoles;
}

void ConfigListModel::buildRoleTable()
{
    m_roleNames.clear();
    m_roleFields.clear();
    m_rolesByName.clear();
    if (!m_field)
        return;
    m_roleNames.insert(PathRole, QByteArrayLiteral("path"));
    m_roleNames.insert(ModelDataRole, QByteArrayLiteral("modelData"));
    if (m_field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE)
        return;

    const Descriptor *type = m_field->message_type();
    int role = FirstFieldRole;
    const auto add = [&](const QByteArray &name) {
        m_roleNames.insert(role, name);
        m_rolesByName.insert(name, role);
        // A role reads a field of the element, or with "sub_field" one of a sub-message; any
        // other name (a schema name that itself holds "_") reads nothing.
        RoleField roleField;
        const QList<QByteArray> pieces = name.split('_');
        if (pieces.size() == 1) {
            roleField.field = type->FindFieldByName(name.toStdString());
        } else if (pieces.size() == 2) {
            const FieldDescriptor *sub = type->FindFieldByName(pieces[0].toStdString());
            if (sub && !sub->is_repeated() && sub->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
                const FieldDescriptor *inner =
                        sub->message_type()->FindFieldByName(pieces[1].toStdString());
                if (inner)
                    roleField = { sub, inner };
            }
        }
        m_roleFields.insert(role, roleField);
        ++role;
    };
    for (int i = 0; i < type->field_count(); ++i) {
        const FieldDescriptor *field = type->field(i);
        const QByteArray name = QByteArray::fromStdString(field->name());
        if (field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE) {
            add(name);
        } else if (!field->is_repeated()) {
            const Descriptor *subType = field->message_type();
            for (int j = 0; j < subType->field_count(); ++j)
                add(name + '_' + QByteArray::fromStdString(subType->field(j)->name()));
        }
    }
}

void ConfigListModel::clearResolution()
{
    m_message = nullptr;
    m_field = nullptr;
    m_reflection = nullptr;
    m_absent = false;
}

void ConfigListModel::beginPendingResolve()
{
    if (m_resolvePending)
        return;
    m_resolvePending = true;
    // What the pointers lead to may go with the change.
    clearResolution();
}

void ConfigListModel::resolve()
{
    clearResolution();
    const Message *document = m_root ? m_root->message() : nullptr;
    if (!m_path.isEmpty() && document) {
        const PathParts parts = splitPath(m_path);
        // Read only: showing a list never sets the message that holds it.
        if (const Message *message = findMessage(document, parts.messagePath)) {
            m_message = message;
            m_reflection = message->GetReflection();
            m_field = findField(*message, parts.segment);
            m_absent = isDefaultInstance(*message);
        }
    }
    m_resolvePending = false;
    const QHash<int, QByteArray> rolesBefore = m_roleNames;
    // A list that is not there (its holder gone, no document) shows no rows under the roles it
    // had, so that its rows come back as rows where a list of its kind is there again.
    if (m_field)
        buildRoleTable();
    const int rows = heldRows();
    if (m_roleNames != rolesBefore) {
        // Views learn roles only at a reset: a list of another kind of element.
        beginResetModel();
        m_rows = rows;
        endResetModel();
    } else {
        RowChanges::resizeRows(*this, m_rows, rows, [this, rows] { m_rows = rows; });
    }
    setLength(rowCount());
    setValid(m_field != nullptr);
}

int ConfigListModel::classify(const QString &path) const
{
    return comparePaths(normalisePath(m_root->message(), path), m_path);
}

void ConfigListModel::rowsChanged(int first, int last, const QList<int> &fieldRoles)
{
    emit dataChanged(index(first), index(last), presentedRoles(fieldRoles));
}

void ConfigListModel::refreshPathRoles()
{
    // Every element path after the change point has shifted.
    const int rows = rowCount();
    if (rows > 0)
        rowsChanged(0, rows - 1, { PathRole });
    setLength(rows);
}

int ConfigListModel::rowSignalRelation(const QString &path) const
{
    Q_ASSERT_X(!path.split('.').last().contains('['), "ConfigListModel",
               "!path.split('.').last().contains('[')");
    // An invalid model waits for its path, root or document to change.
    if (!m_valid || !m_root)
        return UnrelatedPath;
    return classify(path);
}

void ConfigListModel::beginRows(const QString &path, int first, int last, bool inserting)
{
    const int relation = rowSignalRelation(path);
    if (relation == SamePath && !m_absent) {
        if (inserting)
            beginInsertRows(QModelIndex(), first, last);
        else
            beginRemoveRows(QModelIndex(), first, last);
    } else if (relation == SamePath || (relation >= ParentPath && relation <= HigherPath)) {
        beginPendingResolve();
    }
}

void ConfigListModel::endRows(const QString &path, bool inserting)
{
    const int relation = rowSignalRelation(path);
    if (relation == SamePath && m_resolvePending) {
        resolve();
    } else if (relation == SamePath) {
        m_rows = heldRows();
        if (inserting)
            endInsertRows();
        else
            endRemoveRows();
        refreshPathRoles();
    } else if (relation >= ParentPath && relation <= HigherPath) {
        resolve();
    } else if (relation >= ChildPath && relation <= DeeperPath) {
        refreshElementBelow(path);
    }
}

void ConfigListModel::rootBeginInsertRows(const QString &path, int first, int last)
{
    beginRows(path, first, last, true);
}

void ConfigListModel::rootEndInsertRows(const QString &path)
{
    endRows(path, true);
}

void ConfigListModel::rootBeginRemoveRows(const QString &path, int first, int last)
{
    beginRows(path, first, last, false);
}

void ConfigListModel::rootEndRemoveRows(const QString &path)
{
    endRows(path, false);
}

void ConfigListModel::rootDataChanged(const QString &path)
{
    if (!m_valid || !m_root)
        return;
    const int relation = classify(path);
    // What holds the list may have been replaced or taken away (an undo puts a holder back as it
    // was): the list is found anew before anything is read from it.
    if ((m_absent && relation != UnrelatedPath && relation != SiblingPath)
        || (relation >= ParentPath && relation <= HigherPath)) {
        resolve();
        return;
    }
    const int rows = rowCount();
    if (relation == SamePath) {
        if (rows > 0)
            rowsChanged(0, rows - 1, {});
    } else if (relation == ChildPath || relation == GrandchildPath) {
        if (rows <= 0)
            return;
        const ConfigChange::ElementField change = ConfigChange::elementField(path, m_path);
        int row = change.row;
        if (row < 0)
            row += m_length;
        if (row < 0)
            return;
        QString roleName = change.fieldPath;
        roleName.replace(u'.', u'_');
        const auto role = m_rolesByName.constFind(roleName.toLatin1());
        if (change.matched && role != m_rolesByName.constEnd()) {
            // The whole element changed with its field. A row the list does not hold (a
            // longer list name that shares this one's text) has nothing to refresh.
            if (row < rows)
                rowsChanged(row, row, { *role, ModelDataRole });
        } else {
            rowsChanged(0, rows - 1, {});
        }
        setLength(rowCount());
    } else if (relation == DeeperPath) {
        refreshElementBelow(path);
    }
}

void ConfigListModel::refreshElementBelow(const QString &path)
{
    // A list inside an element, or a field too deep for a role, changed: the element as a whole
    // changed with it, and so did the role of a field whose first value it may be.
    const ConfigChange::ElementField change = ConfigChange::elementField(path, m_path);
    const int row = change.row < 0 ? change.row + m_length : change.row;
    if (!change.matched || row < 0 || row >= rowCount())
        return;
    QString roleName = change.fieldPath;
    roleName.replace(u'.', u'_');
    const auto role = m_rolesByName.constFind(roleName.toLatin1());
    if (role != m_rolesByName.constEnd())
        rowsChanged(row, row, { *role, ModelDataRole });
    else
        rowsChanged(row, row, { ModelDataRole });
}

void ConfigListModel::setValid(bool valid)
{
    if (m_valid == valid)
        return;
    m_valid = valid;
    emit validChanged(m_valid);
}

void ConfigListModel::setLength(int length)
{
    if (m_length == length)
        return;
    m_length = length;
    emit lengthChanged(m_length);
}

#include "moc_configlistmodel.cpp"
