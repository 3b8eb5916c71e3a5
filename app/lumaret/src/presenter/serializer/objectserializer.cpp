/*
 * Stores an object's properties as indented JSON in a file and writes them back, finding them by
 * name through the meta-object, so the class needs no code of its own for this. Packager writes
 * and reads the file, and load() parses the data only after Packager has accepted it. A failed
 * save is reported as a warning in the displayToUser category, a failed load only by its return
 * value.
 */
#include "objectserializer.h"

#include "displaytouser.h"
#include "filewritefailure.h"
#include "packager.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QMetaProperty>

ObjectSerializer::ObjectSerializer(const QString &folder, QObject *parent)
    : QObject(parent), m_folder(folder)
{
}

QString ObjectSerializer::filePath(const QString &name) const
{
    return m_folder + QLatin1Char('/') + name;
}

void ObjectSerializer::save(QObject *object, const QString &name)
{
    if (!object)
        return;
    const QMetaObject *meta = object->metaObject();
    QJsonObject json;
    // Starting at 0 takes in inherited properties such as objectName; dynamic properties are not
    // part of the meta-object and are not saved.
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const QVariant value = property.read(object);
        // QML "var" properties hold script values, which have no JSON form of their own.
        if (qstrcmp(value.typeName(), "QJSValue") == 0)
            continue;
        json.insert(QLatin1String(property.name()), QJsonValue::fromVariant(value));
    }
    QString error;
    if (!Packager::packFile(filePath(name), QJsonDocument(json).toJson(QJsonDocument::Indented),
                            &error))
        qCWarning(displayToUser).noquote()
                << FileWriteFailure::text(tr("The style was not saved"), filePath(name), error);
}

bool ObjectSerializer::load(QObject *object, const QString &name)
{
    if (!object)
        return false;
    const UnpackedFile file = Packager::unpackFile(filePath(name));
    if (!file.ok)
        return false;
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(file.data, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;

    // Every check that can fail comes before this point, so the object is either left untouched or
    // offered all stored values.
    const QJsonObject json = document.object();
    const QMetaObject *meta = object->metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        // The loop follows the object's properties, so stored names it no longer has are ignored.
        // A property missing from the file, or stored as null, keeps its current value.
        const QJsonValue value = json.value(QLatin1String(property.name()));
        if (value.isNull() || value.isUndefined())
            continue;
        // A value the property cannot take is left out; the others still load.
        property.write(object, value.toVariant());
    }
    // True means that the file was readable, not that each property took its value.
    return true;
}

void ObjectSerializer::clear(const QString &name)
{
    QFile::remove(filePath(name));
}

#include "moc_objectserializer.cpp"
