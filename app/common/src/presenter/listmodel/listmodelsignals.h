#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QVariant>

/// The non-template base of ListModel: what QML calls by role name, and the change request that
/// a model of gadgets sends to the owner of its elements.
class ListModelSignals : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit ListModelSignals(QObject *parent = nullptr) : QAbstractListModel(parent) { }

public slots:
    virtual bool setRowRoleData(int rowIndex, const QVariant &value, const QString &roleName) = 0;
    virtual QVariant getRowRoleData(int rowIndex, const QString &roleName) = 0;

signals:
    void changeRequested(int pos, const QString &property, const QVariant &value);
};
