#pragma once

#include <QObject>
#include <QString>

/// Saves the properties of any object to a named file in one folder and loads them back, through
/// the object's meta-object: the interface style is kept this way.
class ObjectSerializer : public QObject
{
    Q_OBJECT

public:
    explicit ObjectSerializer(const QString &folder, QObject *parent = nullptr);

    QString folder() const { return m_folder; }
    /// The file of a name: the folder, "/" and the name as given.
    QString filePath(const QString &name) const;

public slots:
    /// Writes every property that converts to JSON (script values are left out); the user is
    /// told which file was not written, and why.
    void save(QObject *object, const QString &name);
    /// Writes the stored values into the object's properties; false, with nothing changed, when
    /// the file is missing, fails its checks or holds no JSON object.
    bool load(QObject *object, const QString &name);
    /// Deletes the file; a missing one is no error.
    void clear(const QString &name);

private:
    QString m_folder;
};
