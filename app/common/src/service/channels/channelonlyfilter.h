#pragma once

#include <QSortFilterProxyModel>

/// Channels of a channel list, events left out.
class ChannelOnlyFilter : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit ChannelOnlyFilter(QObject *parent = nullptr);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
};
