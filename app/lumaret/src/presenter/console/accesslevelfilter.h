#pragma once

#include <QSortFilterProxyModel>

class AccessPresenter;

/// Hides the rows of a live channel list whose access level is above the user's.
class AccessLevelFilter : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    /// The role of the source that holds a row's access level ("accessLevel").
    static constexpr int AccessLevelRole = Qt::UserRole + 4;

    explicit AccessLevelFilter(AccessPresenter *access, QObject *parent = nullptr);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    AccessPresenter *m_access;
};
