#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QVariant>

/// The non-template base of ListModel: what QML can call on any of its instances by role name.
class ListModelSignals : public QAbstractListModel
{
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

signals:
    /// A gadget element cannot be written in place: its owner applies the change.
    void changeRequested(int pos, const QString &property, const QVariant &value);

public slots:
    virtual bool setRowRoleData(int rowIndex, const QVariant &value, const QString &roleName) = 0;
    virtual QVariant getRowRoleData(int rowIndex, const QString &roleName) = 0;
};
