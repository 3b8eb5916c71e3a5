/*
 * Lets a page pick one element of a repeated field by a key value and bind to its fields. Path,
 * key field, key and root are the inputs; changing one sets off a new lookup, whose outcome shows
 * in data, valid, dataPath, length and missingKey. The root's row and value signals arrive at the
 * public slots and refresh that outcome. The document is only read.
 */
#pragma once

#include "configroot.h"

#include <QObject>
#include <QPointer>
#include <QQmlPropertyMap>
#include <QString>
#include <QVariant>

namespace google::protobuf {
class FieldDescriptor;
class Message;
class Reflection;
}

/// A repeated field of a configuration document read as a keyed table: the map of the first
/// element whose key field holds the key, and that element's path for the page's edits.
class ConfigMapModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString path READ path WRITE set_path NOTIFY pathChanged)
    Q_PROPERTY(QString keyField READ keyField WRITE set_keyField NOTIFY keyFieldChanged)
    Q_PROPERTY(QVariant key READ key WRITE set_key NOTIFY keyChanged)
    Q_PROPERTY(QQmlPropertyMap *data READ data WRITE set_data NOTIFY dataChanged)
    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)
    Q_PROPERTY(QString dataPath READ dataPath NOTIFY dataPathChanged)
    Q_PROPERTY(int length READ length NOTIFY lengthChanged)
    Q_PROPERTY(bool missingKey READ missingKey NOTIFY missingKeyChanged)
    Q_PROPERTY(ConfigRoot *root READ root WRITE setRoot NOTIFY rootChanged)

public:
    explicit ConfigMapModel(QObject *parent = nullptr);
    ~ConfigMapModel() override;

    QString path() const;
    QString keyField() const;
    QVariant key() const;
    QQmlPropertyMap *data() const;
    bool valid() const;
    QString dataPath() const;
    int length() const;
    bool missingKey() const;
    ConfigRoot *root() const;
    void setRoot(ConfigRoot *root);

public slots:
    // The set_ slots return false and emit nothing when the value is the one already held.
    bool set_path(const QString &path);
    bool set_keyField(const QString &keyField);
    bool set_key(const QVariant &key);
    bool set_data(QQmlPropertyMap *data);
    void rootBeginInsertRows(const QString &path, int first, int last);
    void rootEndInsertRows(const QString &path);
    void rootBeginRemoveRows(const QString &path, int first, int last);
    void rootEndRemoveRows(const QString &path);
    void rootDataChanged(const QString &path);

signals:
    void pathChanged(const QString &path);
    void keyFieldChanged(const QString &keyField);
    void keyChanged(const QVariant &key);
    void dataChanged(QQmlPropertyMap *data);
    void validChanged(bool valid);
    void dataPathChanged(const QString &dataPath);
    void lengthChanged(int length);
    void missingKeyChanged(bool missingKey);
    void rootChanged(ConfigRoot *root);
    // Emitted after each successful resolve, even when the path is the same as before.
    void pathResolved();

private:
    void resolve();
    void rebuild();
    void follow(const QString &path);
    void becomeInvalid();
    void setValid(bool valid);
    void setDataPath(const QString &dataPath);
    void setLength(int length);
    void setMissingKey(bool missingKey);

    QString m_path;
    QString m_keyField;
    QVariant m_key;
    // Null until the first match or set_data. A map made by rebuild is a child of this model.
    QQmlPropertyMap *m_data = nullptr;
    bool m_valid = false;
    // Ends in the element's index, as in "list[1]". Empty while invalid, but kept from the last
    // match when a later key is not found.
    QString m_dataPath;
    int m_length = 0;
    bool m_missingKey = false;
    // This pointer and the next two are set together by resolve and cleared together by
    // becomeInvalid. They are borrowed and must not be deleted here.
    const google::protobuf::Message *m_message = nullptr;
    const google::protobuf::FieldDescriptor *m_field = nullptr;
    const google::protobuf::Reflection *m_reflection = nullptr;
    // Becomes null by itself when the root is destroyed, which resolve and follow check for.
    QPointer<ConfigRoot> m_root;
};
