/*
 * Lists the values of one protobuf enumeration as rows and converts between their numbers and
 * display texts. A new name or root emits its signal, which runs resolve(); that looks the
 * enumeration up and swaps it inside a model reset. Rows and conversions all read the one
 * descriptor pointer, so while nothing is found the list is empty and the conversions give an
 * empty text or -1.
 */
#include "configenumlistmodel.h"

#include "configschema.h"

#include <google/protobuf/descriptor.h>

ConfigEnumListModel::ConfigEnumListModel(QObject *parent) : QAbstractListModel(parent)
{
    // Qt calls directly connected slots in the order of connection, so anyone who connects to
    // these signals later already finds the new enumeration.
    connect(this, &ConfigEnumListModel::nameChanged, this, &ConfigEnumListModel::resolve);
    connect(this, &ConfigEnumListModel::rootChanged, this, &ConfigEnumListModel::resolve);
}

ConfigEnumListModel::~ConfigEnumListModel() = default;

QString ConfigEnumListModel::name() const
{
    return m_name;
}

ConfigRoot *ConfigEnumListModel::root() const
{
    return m_root;
}

bool ConfigEnumListModel::set_name(const QString &name)
{
    if (m_name == name)
        return false;
    m_name = name;
    emit nameChanged(m_name);
    return true;
}

bool ConfigEnumListModel::set_root(ConfigRoot *root)
{
    if (m_root == root)
        return false;
    m_root = root;
    emit rootChanged(root);
    return true;
}

void ConfigEnumListModel::resolve()
{
    beginResetModel();
    m_enumeration = nullptr;
    const google::protobuf::EnumDescriptor *anchor = m_root ? m_root->descriptorAnchor() : nullptr;
    if (!m_name.isEmpty() && anchor && !m_root->packageName().isEmpty()) {
        // The schema does not change at run time: the document plays no part.
        const QString fullName = m_root->packageName() + u'.' + m_name;
        // The pool wants the full name without a leading dot: package "a.b" and name "Kind" look
        // up "a.b.Kind". An unknown name gives null and so an empty list.
        m_enumeration = anchor->file()->pool()->FindEnumTypeByName(fullName.toStdString());
    }
    endResetModel();
}

int ConfigEnumListModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !m_enumeration)
        return 0;
    return m_enumeration->value_count();
}

QVariant ConfigEnumListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || !m_enumeration ||
        index.row() >= m_enumeration->value_count())
        return {};
    const google::protobuf::EnumValueDescriptor *value = m_enumeration->value(index.row());
    if (role == NumberRole)
        return value->number();
    if (role == TextRole)
        return ConfigSchema::enumDisplayText(QString::fromStdString(value->name()));
    return {};
}

QHash<int, QByteArray> ConfigEnumListModel::roleNames() const
{
    return { { NumberRole, QByteArrayLiteral("number") }, { TextRole, QByteArrayLiteral("text") } };
}

QString ConfigEnumListModel::numberToText(int number) const
{
    if (!m_enumeration)
        return {};
    // The descriptor answers with the first value declared with that number.
    const google::protobuf::EnumValueDescriptor *value = m_enumeration->FindValueByNumber(number);
    return value ? ConfigSchema::enumDisplayText(QString::fromStdString(value->name())) : QString();
}

int ConfigEnumListModel::textToNumber(const QString &text) const
{
    if (!m_enumeration)
        return -1;
    // Protobuf names hold no spaces, so "Low Pass" is looked up as "LowPass". The match is case
    // sensitive.
    QString name = text;
    name.remove(u' ');
    const google::protobuf::EnumValueDescriptor *value =
            m_enumeration->FindValueByName(name.toStdString());
    return value ? value->number() : -1;
}

#include "moc_configenumlistmodel.cpp"
