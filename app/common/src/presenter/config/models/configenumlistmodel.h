#pragma once

#include "configroot.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QString>

namespace google::protobuf {
class EnumDescriptor;
}

/// The values of one enumeration of the configuration schema, with display texts made from their
/// names, for the pages' choice lists; also converts between a value's number and its text.
class ConfigEnumListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE set_name NOTIFY nameChanged)
    Q_PROPERTY(ConfigRoot *root READ root WRITE set_root NOTIFY rootChanged)

public:
    enum Role { NumberRole = Qt::UserRole, TextRole };

    explicit ConfigEnumListModel(QObject *parent = nullptr);
    ~ConfigEnumListModel() override;

    QString name() const;
    ConfigRoot *root() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

public slots:
    bool set_name(const QString &name);
    bool set_root(ConfigRoot *root);
    /// The text of the first value declared with that number; empty when there is none.
    QString numberToText(int number) const;
    /// The number of the value whose name is the text without its spaces; -1 when there is none.
    int textToNumber(const QString &text) const;

signals:
    void nameChanged(const QString &name);
    void rootChanged(ConfigRoot *root);

private:
    void resolve();

    QString m_name;
    QPointer<ConfigRoot> m_root;
    const google::protobuf::EnumDescriptor *m_enumeration = nullptr;
};
