#pragma once

#include "configroot.h"
#include "rowchanges.h"

#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>

namespace google::protobuf {
class FieldDescriptor;
class Message;
class Reflection;
}

/// A list model over one repeated field of a configuration document, bound by path to a root and
/// kept current by the root's row and value signals. Read-only: edits go through the presenter.
/// Another list of the same kind (another path, another document) changes its rows; a list of
/// another kind resets it, which tells views its roles.
class ConfigListModel : public QAbstractListModel
{
    Q_OBJECT
    friend struct RowChanges;
    Q_PROPERTY(QString path READ path WRITE set_path NOTIFY pathChanged)
    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)
    Q_PROPERTY(int length READ length NOTIFY lengthChanged)
    Q_PROPERTY(ConfigRoot *root READ root WRITE setRoot NOTIFY rootChanged)

public:
    enum Role {
        PathRole = Qt::UserRole,
        ModelDataRole,
        FirstFieldRole, ///< the element's fields follow in declaration order
    };

    explicit ConfigListModel(QObject *parent = nullptr);
    ~ConfigListModel() override;

    QString path() const;
    bool valid() const;
    int length() const;
    ConfigRoot *root() const;
    void setRoot(ConfigRoot *root);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

public slots:
    bool set_path(const QString &path);
    /// One field of one element, by the field's plain name; the first element of a repeated one.
    QVariant value(const QString &role, int row) const;

signals:
    void pathChanged(const QString &path);
    void validChanged(bool valid);
    void lengthChanged(int length);
    void rootChanged(ConfigRoot *root);

protected:
    /// The roles announced in dataChanged, given the model's own field roles. A subclass that
    /// presents the elements under another role table translates them here; an empty list (all
    /// roles) must stay empty.
    virtual QList<int> presentedRoles(const QList<int> &fieldRoles) const;

    /// The role table of the current element type: path, modelData and the field roles.
    QHash<int, QByteArray> fieldRoleNames() const;
    /// The value of a field role (or path, modelData) of a row, whatever roles a subclass presents.
    QVariant fieldData(int row, int role) const;

private slots:
    void rootBeginInsertRows(const QString &path, int first, int last);
    void rootEndInsertRows(const QString &path);
    void rootBeginRemoveRows(const QString &path, int first, int last);
    void rootEndRemoveRows(const QString &path);
    void rootDataChanged(const QString &path);

private:
    // How a field role reads an element: a field of it, or a field of one of its sub-messages.
    struct RoleField
    {
        const google::protobuf::FieldDescriptor *field = nullptr;
        const google::protobuf::FieldDescriptor *subField = nullptr;
    };

    void resolve();
    void beginPendingResolve();
    /// The elements the document holds at the path as resolved now.
    int heldRows() const;
    void clearResolution();
    void buildRoleTable();
    int classify(const QString &path) const;
    int rowSignalRelation(const QString &path) const;
    void beginRows(const QString &path, int first, int last, bool inserting);
    void endRows(const QString &path, bool inserting);
    void rowsChanged(int first, int last, const QList<int> &fieldRoles);
    void refreshPathRoles();
    void refreshElementBelow(const QString &path);
    void setValid(bool valid);
    void setLength(int length);
    QVariant readRoleField(int row, const RoleField &roleField) const;

    QString m_path;
    bool m_valid = false;
    int m_length = 0;
    const google::protobuf::Message *m_message = nullptr;
    // The list's holder is not set: the model reads its type's default instance, which no edit
    // changes, and finds the set one again after any change at or below its path.
    bool m_absent = false;
    const google::protobuf::FieldDescriptor *m_field = nullptr;
    const google::protobuf::Reflection *m_reflection = nullptr;
    QHash<int, QByteArray> m_roleNames;
    QHash<int, RoleField> m_roleFields;
    QHash<QByteArray, int> m_rolesByName;
    QPointer<ConfigRoot> m_root;
    // The rows views were told of: the document may hold others while a change goes on.
    int m_rows = 0;
    // A change above the path has begun: the list is found again when it ends.
    bool m_resolvePending = false;
};
