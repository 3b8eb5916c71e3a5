#pragma once

#include <memory>

#include <QObject>
#include <QPointer>
#include <QString>

namespace google::protobuf {
class EnumDescriptor;
class Message;
}

Q_DECLARE_OPAQUE_POINTER(google::protobuf::Message *)

/// Holds one mounted configuration document and announces, by path, every change made to it.
/// Writers emit the signals around their changes; the models listen with direct connections.
class ConfigRoot : public QObject
{
    Q_OBJECT
    Q_PROPERTY(google::protobuf::Message *message READ message NOTIFY messageChanged)
    Q_PROPERTY(bool hasMessage READ hasMessage NOTIFY messageChanged)

public:
    /// `type` is a ConfigurationPresenter::ConfigType.
    ConfigRoot(int type, const QString &packageName,
               const google::protobuf::EnumDescriptor *descriptorAnchor, QObject *parent = nullptr);
    ~ConfigRoot() override;

    /// Mounts the document (the root shares it with the caller); emits even for the same one.
    void setMessage(std::shared_ptr<google::protobuf::Message> message);
    /// Unmounts; emits even when nothing was mounted.
    void clear();

    google::protobuf::Message *message() const;
    std::shared_ptr<google::protobuf::Message> sharedMessage() const;
    /// For commands that edit the document, which only run while one is mounted.
    google::protobuf::Message *requireMessage() const;
    bool hasMessage() const;

    int type() const;
    QString packageName() const;
    /// Leads, through its file, to the descriptor pool holding every schema type.
    const google::protobuf::EnumDescriptor *descriptorAnchor() const;

    /// Moves a listener to another root: drops every connection from the root it followed to it
    /// and stores the new one, leaving the listener to connect what it needs. False when `next`
    /// is the root it already follows.
    static bool rebind(QPointer<ConfigRoot> &current, ConfigRoot *next, QObject *listener);

signals:
    void messageChanged();
    /// `path` names a repeated field, never with an index on its last segment.
    void beginInsertRows(const QString &path, int first, int last);
    void endInsertRows(const QString &path);
    void beginRemoveRows(const QString &path, int first, int last);
    void endRemoveRows(const QString &path);
    /// `path` as the writer received it, negative indices included; listeners normalise it.
    void dataChanged(const QString &path);

private:
    QString m_packageName;
    const google::protobuf::EnumDescriptor *m_descriptorAnchor;
    std::shared_ptr<google::protobuf::Message> m_message;
    int m_type;
};
