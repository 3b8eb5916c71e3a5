#pragma once

#include <QSortFilterProxyModel>

/// The persistent channels of a channel list: stored settings rather than measured values.
class PersistentFilter : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit PersistentFilter(QObject *parent = nullptr);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
};
