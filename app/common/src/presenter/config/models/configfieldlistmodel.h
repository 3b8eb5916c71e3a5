#pragma once

#include "configroot.h"
#include "rowchanges.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QString>

namespace google::protobuf {
class FieldDescriptor;
class Message;
class Reflection;
}

/// The values of one repeated field of a configuration document (numbers or texts) as a plain
/// list whose one role is the display role. Another field, or the field in another document,
/// changes its rows.
class ConfigFieldListModel : public QAbstractListModel
{
    Q_OBJECT
    friend struct RowChanges;
    Q_PROPERTY(ConfigRoot *root READ root WRITE setRoot NOTIFY rootChanged)
    Q_PROPERTY(QString path READ path WRITE set_path NOTIFY pathChanged)
    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)

public:
    explicit ConfigFieldListModel(QObject *parent = nullptr);
    ~ConfigFieldListModel() override;

    ConfigRoot *root() const;
    void setRoot(ConfigRoot *root);
    QString path() const;
    bool valid() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

public slots:
    bool set_path(const QString &path);

signals:
    void pathChanged(const QString &path);
    void validChanged(bool valid);
    void rootChanged(ConfigRoot *root);

private slots:
    void rootBeginInsertRows(const QString &path, int first, int last);
    void rootEndInsertRows(const QString &path);
    void rootBeginRemoveRows(const QString &path, int first, int last);
    void rootEndRemoveRows(const QString &path);
    void rootDataChanged(const QString &path);

private:
    void resolve();
    void beginPendingResolve();
    bool isAbove(const QString &path) const;
    /// The values the document holds at the path as resolved now.
    int heldRows() const;

    QString m_path;
    bool m_valid = false;
    const google::protobuf::Message *m_message = nullptr;
    const google::protobuf::FieldDescriptor *m_field = nullptr;
    const google::protobuf::Reflection *m_reflection = nullptr;
    QPointer<ConfigRoot> m_root;
    // The rows views were told of: the document may hold others while a change goes on.
    int m_rows = 0;
    // A row change above the path has begun: the field is found again when it ends.
    bool m_resolvePending = false;
};
