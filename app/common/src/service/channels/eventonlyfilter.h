#pragma once

#include <QSortFilterProxyModel>

/// Events of a channel list, channels left out.
class EventOnlyFilter : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit EventOnlyFilter(QObject *parent = nullptr);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
};
