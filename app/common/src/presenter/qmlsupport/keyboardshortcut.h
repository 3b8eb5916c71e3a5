/*
 * Holds the data of one shortcut as a copyable value whose properties are readable and writable
 * through the meta-object system. It has no change signals, so writing a property tells nobody.
 */
#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>

/// One named keyboard shortcut: a value record shown by KeyboardShortcuts.
class KeyboardShortcut
{
    // Q_GADGET gives properties without QObject, which could not be copied.
    Q_GADGET
    Q_PROPERTY(QString name READ name WRITE set_name)
    Q_PROPERTY(QString description READ description WRITE set_description)
    Q_PROPERTY(unsigned int key READ key WRITE set_key)
    Q_PROPERTY(QString keyName READ keyName WRITE set_keyName)

public:
    QString name() const { return m_name; }
    void set_name(const QString &name) { m_name = name; }
    QString description() const { return m_description; }
    void set_description(const QString &description) { m_description = description; }
    unsigned int key() const { return m_key; }
    // Leaves keyName as it is; the code and its name are set separately.
    void set_key(unsigned int key) { m_key = key; }
    QString keyName() const { return m_keyName; }
    void set_keyName(const QString &keyName) { m_keyName = keyName; }

private:
    QString m_name;
    QString m_description;
    unsigned int m_key = 0;
    QString m_keyName;
};

// Lets a QVariant carry the record.
Q_DECLARE_METATYPE(KeyboardShortcut)
