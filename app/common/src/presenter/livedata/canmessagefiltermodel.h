#pragma once

#include <QSortFilterProxyModel>
#include <QString>

/// The CAN monitor table narrowed to one bus and to identifiers whose hexadecimal or decimal
/// form contains a typed text; `count` follows the rows that remain.
class CanMessageFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QString deviceFilter READ deviceFilter WRITE setDeviceFilter NOTIFY
                       deviceFilterChanged)
    Q_PROPERTY(QString idFilter READ idFilter WRITE setIdFilter NOTIFY idFilterChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    explicit CanMessageFilterModel(QObject *parent = nullptr);

    QString deviceFilter() const { return m_deviceFilter; }
    void setDeviceFilter(const QString &deviceFilter);
    QString idFilter() const { return m_idFilter; }
    void setIdFilter(const QString &idFilter);
    int count() const { return rowCount(); }

    void setSourceModel(QAbstractItemModel *model) override;

signals:
    void deviceFilterChanged();
    void idFilterChanged();
    void countChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    QString m_deviceFilter;
    QString m_idFilter;
};
