#pragma once

#include <memory>

#include <QAbstractListModel>
#include <QHash>

namespace google::protobuf {
class FieldDescriptor;
class Message;
class Reflection;
}

/// The elements of one repeated message field of a message held directly (no root, no path),
/// one role per singular field of the element type.
class ProtobufListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int length READ length NOTIFY lengthChanged)

public:
    explicit ProtobufListModel(QObject *parent = nullptr);
    ~ProtobufListModel() override;

    int length() const;
    /// Shows the repeated message field of that name; a field that is missing or of another
    /// kind is logged and shows nothing.
    void setMessage(std::shared_ptr<google::protobuf::Message> message, const QString &fieldName);
    void clear();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void lengthChanged(int length);

private:
    void buildRoleFields() const;
    void setLength(int length);

    int m_length = 0;
    std::shared_ptr<google::protobuf::Message> m_message;
    const google::protobuf::FieldDescriptor *m_field = nullptr;
    const google::protobuf::Reflection *m_reflection = nullptr;
    mutable QHash<int, const google::protobuf::FieldDescriptor *> m_roleFields;
};
