#pragma once

#include "filter.h"
#include "proxyrole.h"
#include "qmllist.h"
#include "sorter.h"

#include <QHash>
#include <QList>
#include <QQmlListProperty>
#include <QQmlParserStatus>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace sfpm {

/// A sort and filter proxy for QML: filters, sorters and extra roles declared on it, over any
/// list model, with rows and roles reachable by name.
class ProxyModel : public QSortFilterProxyModel, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_NAMED_ELEMENT(SortFilterProxyModel)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(bool delayed READ delayed WRITE setDelayed NOTIFY delayedChanged)
    Q_PROPERTY(QString filterRoleName READ filterRoleName WRITE setFilterRoleName NOTIFY
                       filterRoleNameChanged)
    Q_PROPERTY(QString filterPattern READ filterPattern WRITE setFilterPattern NOTIFY
                       filterPatternChanged)
    Q_PROPERTY(QVariant filterValue READ filterValue WRITE setFilterValue NOTIFY
                       filterValueChanged)
    Q_PROPERTY(QString sortRoleName READ sortRoleName WRITE setSortRoleName NOTIFY
                       sortRoleNameChanged)
    Q_PROPERTY(bool ascendingSortOrder READ ascendingSortOrder WRITE setAscendingSortOrder NOTIFY
                       ascendingSortOrderChanged)
    Q_PROPERTY(QQmlListProperty<sfpm::Filter> filters READ filtersProperty)
    Q_PROPERTY(QQmlListProperty<sfpm::Sorter> sorters READ sortersProperty)
    Q_PROPERTY(QQmlListProperty<sfpm::ProxyRole> proxyRoles READ proxyRolesProperty)

public:
    explicit ProxyModel(QObject *parent = nullptr);
    ~ProxyModel() override;

    int count() const { return rowCount(); }
    bool delayed() const { return m_delayed; }
    void setDelayed(bool delayed);
    QString filterRoleName() const { return m_filterRoleName; }
    void setFilterRoleName(const QString &name);
    QString filterPattern() const { return m_filterPattern; }
    void setFilterPattern(const QString &pattern);
    QVariant filterValue() const { return m_filterValue; }
    void setFilterValue(const QVariant &value);
    QString sortRoleName() const { return m_sortRoleName; }
    void setSortRoleName(const QString &name);
    bool ascendingSortOrder() const { return m_ascendingSortOrder; }
    void setAscendingSortOrder(bool ascending);

    QQmlListProperty<Filter> filtersProperty() { return m_filters.property(); }
    QQmlListProperty<Sorter> sortersProperty() { return m_sorters.property(); }
    QQmlListProperty<ProxyRole> proxyRolesProperty() { return m_proxyRoles.property(); }

    /// The role of that name, a source role or a proxy role; -1 when there is none.
    Q_INVOKABLE int roleForName(const QString &roleName) const;
    /// Every role of a proxy row by name; empty for a row out of range.
    Q_INVOKABLE QVariantMap get(int row) const;
    Q_INVOKABLE QVariant get(int row, const QString &roleName) const;
    Q_INVOKABLE int mapToSource(int proxyRow) const;
    Q_INVOKABLE int mapFromSource(int sourceRow) const;
    using QSortFilterProxyModel::mapFromSource;
    using QSortFilterProxyModel::mapToSource;

    /// The value of a named role for a source row, proxy roles included.
    QVariant sourceData(const QModelIndex &sourceIndex, const QString &roleName) const;
    /// Every source role of a source row by name, and the proxy roles when asked.
    QVariantMap sourceRow(const QModelIndex &sourceIndex, bool withProxyRoles) const;

    void setSourceModel(QAbstractItemModel *model) override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    void classBegin() override;
    void componentComplete() override;

signals:
    void countChanged();
    void delayedChanged();
    void filterRoleNameChanged();
    void filterPatternChanged();
    void filterValueChanged();
    void sortRoleNameChanged();
    void ascendingSortOrderChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    enum Pending { NoChange = 0, Refilter = 1, Resort = 2 };

    void request(int what);
    void applyPending();
    void updateSorting();
    void compileFilterPattern();
    /// Renumbers the roles when the source's roles or the proxy roles' names changed.
    void ensureRoles() const;
    void proxyRolesRenamed();
    void proxyRoleChanged();
    void announceProxyRoleChanges(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void updateCount();

    QList<Sorter *> sortersByPriority() const;

    // Made in QML, the model waits for all of its declarations before it filters and sorts.
    bool m_completed = true;
    bool m_delayed = false;
    bool m_applyQueued = false;
    bool m_countHeld = false;
    int m_pending = NoChange;
    int m_lastCount = 0;
    QString m_filterRoleName;
    QString m_filterPattern;
    QVariant m_filterValue;
    QString m_sortRoleName;
    bool m_ascendingSortOrder = true;
    NotifyingList<Filter> m_filters;
    NotifyingList<Sorter> m_sorters;
    NotifyingList<ProxyRole> m_proxyRoles;

    QRegularExpression m_filterExpression;

    // Role numbers by name, the source's and the proxy roles' (numbered after the source's).
    // A source such as a QML ListModel learns its roles with its first rows, so they are
    // taken again whenever the source's count of roles differs from the one last seen.
    mutable bool m_rolesStale = true;
    mutable qsizetype m_sourceRoleCount = -1;
    mutable QHash<QString, int> m_roleIds;
    mutable QHash<int, QByteArray> m_roleNames;
    mutable QHash<int, ProxyRole *> m_proxyRoleIds;
    QList<QMetaObject::Connection> m_sourceConnections;
};

}
