/*
 * Finds, in a repeated field of a configuration document, the first element whose key field equals
 * the wanted key, and publishes its fields as a new property map together with its path. A change
 * of path, key field, key, root or document runs resolve, which walks to the field and, on
 * success, emits pathResolved to start rebuild, the search itself. Changes announced by the root
 * enter through follow, which picks between the two. The message pointer leads into the root's
 * document, so it must be found again whenever what holds the list may have changed.
 */
#include "configmapmodel.h"

#include "configchange.h"
#include "configmodel.h"
#include "protobufreflection.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <QDebug>

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using namespace ProtobufReflection;

ConfigMapModel::ConfigMapModel(QObject *parent) : QObject(parent)
{
    connect(this, &ConfigMapModel::pathChanged, this, &ConfigMapModel::resolve);
    // A new key field or key goes through resolve and not straight to rebuild, because
    // becomeInvalid drops the pointers rebuild needs: after a wrong field name only a new resolve
    // can recover.
    connect(this, &ConfigMapModel::keyFieldChanged, this, &ConfigMapModel::resolve);
    connect(this, &ConfigMapModel::keyChanged, this, &ConfigMapModel::resolve);
    // resolve does not call rebuild itself; this connection carries a successful lookup on to the
    // search.
    connect(this, &ConfigMapModel::pathResolved, this, &ConfigMapModel::rebuild);
}

ConfigMapModel::~ConfigMapModel() = default;

QString ConfigMapModel::path() const
{
    return m_path;
}

QString ConfigMapModel::keyField() const
{
    return m_keyField;
}

QVariant ConfigMapModel::key() const
{
    return m_key;
}

QQmlPropertyMap *ConfigMapModel::data() const
{
    return m_data;
}

bool ConfigMapModel::valid() const
{
    return m_valid;
}

QString ConfigMapModel::dataPath() const
{
    return m_dataPath;
}

int ConfigMapModel::length() const
{
    return m_length;
}

bool ConfigMapModel::missingKey() const
{
    return m_missingKey;
}

ConfigRoot *ConfigMapModel::root() const
{
    return m_root;
}

void ConfigMapModel::setRoot(ConfigRoot *root)
{
    if (!ConfigRoot::rebind(m_root, root, this))
        return;
    if (root) {
        connect(root, &ConfigRoot::messageChanged, this, &ConfigMapModel::resolve);
        connect(root, &ConfigRoot::beginInsertRows, this, &ConfigMapModel::rootBeginInsertRows);
        connect(root, &ConfigRoot::endInsertRows, this, &ConfigMapModel::rootEndInsertRows);
        connect(root, &ConfigRoot::beginRemoveRows, this, &ConfigMapModel::rootBeginRemoveRows);
        connect(root, &ConfigRoot::endRemoveRows, this, &ConfigMapModel::rootEndRemoveRows);
        connect(root, &ConfigRoot::dataChanged, this, &ConfigMapModel::rootDataChanged);
    }
    emit rootChanged(root);
    // Runs for a null root too, which resolve turns into the invalid state.
    resolve();
}

bool ConfigMapModel::set_path(const QString &path)
{
    if (m_path == path)
        return false;
    // The path is stored before the signal, because resolve runs from that signal and reads
    // m_path.
    m_path = path;
    emit pathChanged(m_path);
    return true;
}

bool ConfigMapModel::set_keyField(const QString &keyField)
{
    if (m_keyField == keyField)
        return false;
    m_keyField = keyField;
    emit keyFieldChanged(m_keyField);
    return true;
}

bool ConfigMapModel::set_key(const QVariant &key)
{
    if (m_key == key)
        return false;
    m_key = key;
    emit keyChanged(m_key);
    return true;
}

// Replaces the map without deleting the former one; the next match in rebuild schedules whatever
// map is held here for deletion.
bool ConfigMapModel::set_data(QQmlPropertyMap *data)
{
    if (m_data == data)
        return false;
    m_data = data;
    emit dataChanged(m_data);
    return true;
}

void ConfigMapModel::resolve()
{
    const Message *document = m_root ? m_root->message() : nullptr;
    // An empty path is invalid here, unlike in ConfigModel, where it means the whole document:
    // this model needs a field to search.
    if (m_path.isEmpty() || !document) {
        becomeInvalid();
        return;
    }
    const PathParts parts = splitPath(m_path);
    const Message *message = findMessage(document, parts.messagePath);
    const FieldDescriptor *field = message ? findField(*message, parts.segment) : nullptr;
    if (!field) {
        becomeInvalid();
        return;
    }
    m_message = message;
    m_field = field;
    m_reflection = message->GetReflection();
    emit pathResolved();
}

void ConfigMapModel::rebuild()
{
    if (!m_message || !m_field) {
        becomeInvalid();
        return;
    }
    if (!m_field->is_repeated()) {
        qInfo() << "ConfigMapModel must point at a repeated field";
        becomeInvalid();
        return;
    }
    // Only a list of messages can have a key field. A list of scalars, or an empty or unknown
    // field name, gives null and makes the model invalid.
    const FieldDescriptor *keyField = m_field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE
            ? m_field->message_type()->FindFieldByName(m_keyField.toStdString())
            : nullptr;
    if (!keyField) {
        qInfo() << "Failed to get key field descriptor, invalid key name?";
        becomeInvalid();
        return;
    }
    const int size = m_reflection->FieldSize(*m_message, m_field);
    // Set before the search, so the length counts the whole list even when no element holds the
    // key.
    setLength(size);
    bool found = false;
    // The first match wins: with the keys 4, 7, 7 and the wanted key 7 the loop stops at i = 1,
    // the element path ends in "[1]" and the second 7 is not reached.
    for (int i = 0; i < size; ++i) {
        const Message &element = m_reflection->GetRepeatedMessage(*m_message, m_field, i);
        if (fieldToVariant(element, keyField) != m_key)
            continue;
        auto *map = new QQmlPropertyMap(this);
        map->insert(ConfigModel::messageKeys(element));
        if (m_data)
            m_data->deleteLater();
        m_data = map;
        // The map is announced before validity, so a page that reacts to valid finds the new map
        // in place. The element path follows last: a slot on dataChanged still reads the former
        // one.
        emit dataChanged(m_data);
        setValid(true);
        setDataPath(QStringLiteral("%1[%2]").arg(m_path).arg(i));
        found = true;
        break;
    }
    // Without a match the last map, validity and element path stay; pages test missingKey.
    setMissingKey(!found);
}

// The last map stays in m_data, so readers must go by valid. missingKey is cleared because it
// reports a search that found nothing, and here there is no list to search.
void ConfigMapModel::becomeInvalid()
{
    m_message = nullptr;
    m_field = nullptr;
    m_reflection = nullptr;
    setValid(false);
    setDataPath(QString());
    setMissingKey(false);
    setLength(0);
}

// A change anywhere in the list repeats the whole search, even if it touches another element,
// since it may give the key to an earlier element or shift the indexes. For the path "a.list" a
// change at "a.list[2].x" is such a case.
void ConfigMapModel::follow(const QString &path)
{
    if (!m_root)
        return;
    // A change to what holds the list may have moved, replaced or removed it.
    // An unset holder read as its default instance is found again once a change sets it.
    if (ConfigChange::holds(m_root->message(), path, m_path) ||
        (path.startsWith(m_path) && m_message && isDefaultInstance(*m_message)))
        resolve();
    else if (path.startsWith(m_path))
        rebuild();
}

// Nothing is read while rows are going in; the search waits for rootEndInsertRows.
void ConfigMapModel::rootBeginInsertRows(const QString &, int, int)
{
}

void ConfigMapModel::rootEndInsertRows(const QString &path)
{
    follow(path);
}

void ConfigMapModel::rootBeginRemoveRows(const QString &, int, int)
{
}

void ConfigMapModel::rootEndRemoveRows(const QString &path)
{
    follow(path);
}

void ConfigMapModel::rootDataChanged(const QString &path)
{
    follow(path);
}

void ConfigMapModel::setValid(bool valid)
{
    if (m_valid == valid)
        return;
    m_valid = valid;
    emit validChanged(m_valid);
}

void ConfigMapModel::setDataPath(const QString &dataPath)
{
    if (m_dataPath == dataPath)
        return;
    m_dataPath = dataPath;
    emit dataPathChanged(m_dataPath);
}

void ConfigMapModel::setLength(int length)
{
    if (m_length == length)
        return;
    m_length = length;
    emit lengthChanged(m_length);
}

void ConfigMapModel::setMissingKey(bool missingKey)
{
    if (m_missingKey == missingKey)
        return;
    m_missingKey = missingKey;
    emit missingKeyChanged(m_missingKey);
}

#include "moc_configmapmodel.cpp"
