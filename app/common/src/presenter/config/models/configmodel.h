#pragma once

#include "configroot.h"

#include <QObject>
#include <QPointer>
#include <QQmlPropertyMap>
#include <QString>

namespace google::protobuf {
class Descriptor;
class Message;
}

/// One message of a configuration document as a property map, so that a page binds controls to
/// its fields by name. A view only: edits go through the presenter with the model's path.
class ConfigModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString path READ path WRITE set_path NOTIFY pathChanged)
    Q_PROPERTY(QQmlPropertyMap *data READ data WRITE set_data NOTIFY dataChanged)
    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)
    Q_PROPERTY(ConfigRoot *root READ root WRITE setRoot NOTIFY rootChanged)

public:
    explicit ConfigModel(QObject *parent = nullptr);
    ~ConfigModel() override;

    QString path() const;
    QQmlPropertyMap *data() const;
    bool valid() const;
    ConfigRoot *root() const;
    void setRoot(ConfigRoot *root);

    /// The keys and values a map of the message holds: plain fields by name, repeated scalar
    /// fields as lists, and the fields of singular sub-messages as "field_subfield".
    static QVariantHash messageKeys(const google::protobuf::Message &message);

public slots:
    bool set_path(const QString &path);
    bool set_data(QQmlPropertyMap *data);
    void rootEndInsertRows(const QString &path);
    void rootEndRemoveRows(const QString &path);
    void rootDataChanged(const QString &path);

signals:
    void pathChanged(const QString &path);
    void dataChanged(QQmlPropertyMap *data);
    void validChanged(bool valid);
    void rootChanged(ConfigRoot *root);

private:
    bool isRootPath() const;
    int classify(const QString &path) const;
    void resolveAndRebuild();
    void resolve();
    void rebuild();
    void becomeInvalid();

    QString m_path;
    QQmlPropertyMap *m_data = nullptr;
    bool m_valid = false;
    const google::protobuf::Message *m_message = nullptr;
    const google::protobuf::Descriptor *m_descriptor = nullptr;
    QPointer<ConfigRoot> m_root;
};
