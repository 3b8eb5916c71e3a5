/*
 * Turns the elements of a document list into pairs of text and number, and keeps the position of
 * the pair that stands for the current value. An inner list model supplies the elements; when it
 * changes, or when the root, path, key field or none text is set, read builds the entries again
 * and then has findIndex look the value up. A new value needs only findIndex. The static functions
 * offer the same lookup without an instance.
 */
#include "confignamedindex.h"

#include "protobufreflection.h"

namespace {

// The same number, whatever type the document or QML gives it in.
bool sameNumber(const QVariant &a, const QVariant &b)
{
    // A value that cannot be converted counts as 0 and so matches an entry numbered 0.
    return a.toLongLong() == b.toLongLong();
}

}

QList<ConfigNamedIndex::Entry> ConfigNamedIndex::entriesOf(const QVariantList &elements,
                                                           const QString &keyField)
{
    QList<Entry> entries;
    entries.reserve(elements.size());
    for (qsizetype i = 0; i < elements.size(); ++i) {
        const QVariantMap element = elements.at(i).toMap();
        // With the key field "id", an element with id 7 and no name becomes the text "7" and the
        // value 7. Without a key field the third element gets 2. An element that lacks the key
        // field is numbered 0.
        const QVariant key = keyField.isEmpty() ? QVariant(int(i))
                                                : QVariant(element.value(keyField, 0).toLongLong());
        const QString name = element.value(QStringLiteral("name")).toString();
        entries.append({ name.isEmpty() ? key.toString() : name, key });
    }
    return entries;
}

qsizetype ConfigNamedIndex::indexOf(const QList<Entry> &entries, const QVariant &value)
{
    // When several entries carry the same number, the first one is taken.
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (sameNumber(entries.at(i).value, value))
            return i;
    }
    return -1;
}

QString ConfigNamedIndex::textOf(const QList<Entry> &entries, const QVariant &value)
{
    const qsizetype found = indexOf(entries, value);
    return found < 0 ? QString() : entries.at(found).text;
}

QString ConfigNamedIndex::textIn(const google::protobuf::Message &document,
                                 const QString &listPath, const QString &keyField,
                                 const QVariant &value)
{
    if (listPath.isEmpty())
        return {};
    const QVariant elements = ProtobufReflection::toQmlValue(
            ProtobufReflection::readValue(document, listPath));
    // No none entry is added here, so -1 gives an empty text unless an element carries that
    // number.
    return textOf(entriesOf(elements.toList(), keyField), value);
}

ConfigNamedIndex::ConfigNamedIndex(QObject *parent) : QObject(parent)
{
    connect(&m_elements, &ConfigVariantListModel::listChanged, this, &ConfigNamedIndex::read);
    // Validity is followed too, because read leaves the elements out while the list cannot be
    // read.
    connect(&m_elements, &ConfigVariantListModel::validChanged, this, &ConfigNamedIndex::read);
}

ConfigRoot *ConfigNamedIndex::root() const
{
    return m_elements.root();
}

void ConfigNamedIndex::setRoot(ConfigRoot *root)
{
    if (m_elements.root() == root)
        return;
    m_elements.setRoot(root);
    emit rootChanged();
    // The inner model's signals may have led to a read already; a second one is harmless, since
    // only differences are announced.
    read();
}

QString ConfigNamedIndex::listPath() const
{
    return m_elements.path();
}

void ConfigNamedIndex::setListPath(const QString &path)
{
    if (m_elements.set_path(path)) {
        emit listPathChanged();
        read();
    }
}

void ConfigNamedIndex::setKeyField(const QString &field)
{
    if (m_keyField == field)
        return;
    m_keyField = field;
    emit keyFieldChanged();
    read();
}

void ConfigNamedIndex::setNoneText(const QString &text)
{
    if (m_noneText == text)
        return;
    m_noneText = text;
    emit noneTextChanged();
    read();
}

QStringList ConfigNamedIndex::texts() const
{
    QStringList texts;
    for (const Entry &entry : m_entries)
        texts.append(entry.text);
    return texts;
}

QVariantList ConfigNamedIndex::values() const
{
    QVariantList values;
    for (const Entry &entry : m_entries)
        values.append(entry.value);
    return values;
}

void ConfigNamedIndex::setValue(const QVariant &value)
{
    // QVariant can find numbers of different types equal, so the types are compared as well: going
    // from the integer 3 to the double 3.0 is still announced.
    if (m_value.metaType() == value.metaType() && m_value == value)
        return;
    m_value = value;
    emit valueChanged();
    findIndex();
}

void ConfigNamedIndex::findIndex()
{
    // An unset value counts as 0, not as the none entry's -1. With a none text and no key field it
    // therefore selects index 1, the first element.
    const QVariant wanted = m_value.isValid() && !m_value.isNull() ? m_value : QVariant(0);
    const int found = int(indexOf(m_entries, wanted));
    if (found == m_index)
        return;
    m_index = found;
    emit indexChanged();
}

void ConfigNamedIndex::read()
{
    QList<Entry> entries;
    if (!m_noneText.isEmpty())
        entries.append({ m_noneText, -1 });
    // A list that cannot be read offers no element.
    if (m_elements.valid())
        entries += entriesOf(m_elements.list(), m_keyField);
    // Entries that come out the same are not announced, so an edit to some other field of an
    // element does not disturb the views.
    bool same = entries.size() == m_entries.size();
    for (qsizetype i = 0; same && i < entries.size(); ++i)
        same = entries.at(i).text == m_entries.at(i).text
                && entries.at(i).value == m_entries.at(i).value;
    if (!same) {
        m_entries = entries;
        emit entriesChanged();
    }
    // Comes after entriesChanged, so that the new index points into entries the views have been
    // told of.
    findIndex();
}

#include "moc_confignamedindex.cpp"
