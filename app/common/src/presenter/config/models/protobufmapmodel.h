#pragma once

#include <memory>

#include <QQmlPropertyMap>

namespace google::protobuf {
class Message;
}

/// The singular scalar fields of a message held directly as a property map; values that QML
/// assigns are written back into the message.
class ProtobufMapModel : public QQmlPropertyMap
{
    Q_OBJECT
    Q_PROPERTY(QQmlPropertyMap *data READ data WRITE set_data NOTIFY dataChanged)
    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)

public:
    explicit ProtobufMapModel(QObject *parent = nullptr);
    ~ProtobufMapModel() override;

    QQmlPropertyMap *data() const;
    bool valid() const;
    /// Inserts the message's fields; keys of an earlier message stay.
    void setMessage(std::shared_ptr<google::protobuf::Message> message);

public slots:
    bool set_data(QQmlPropertyMap *data);
    void modifyProtobufObject(const QString &key, const QVariant &value);

signals:
    void dataChanged(QQmlPropertyMap *data);
    void validChanged(bool valid);
    void userEdited(std::shared_ptr<google::protobuf::Message> message);

private:
    QQmlPropertyMap *m_data = nullptr;
    bool m_valid = false;
    std::shared_ptr<google::protobuf::Message> m_message;
};
