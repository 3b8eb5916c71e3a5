#pragma once

#include <QList>
#include <QQmlParserStatus>
#include <QSortFilterProxyModel>
#include <QString>
#include <QTimer>
#include <QVariant>

/// The search filter of the pick lists: a row passes when the words of the pattern begin
/// consecutive words of its text; rows that begin with the whole pattern come first, shortest
/// first. A new pattern ranks the rows shown at once and filters them once it has been still for
/// `filterDelayMs`; with a delay of 0 it filters them at once too, so that the list changes only
/// with what the user types, never later under a click aimed at a row it showed.
class BossModelFilter : public QSortFilterProxyModel, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString idRoleName READ idRoleName WRITE set_idRoleName NOTIFY idRoleNameChanged)
    Q_PROPERTY(QString filterTextRoleName READ filterTextRoleName WRITE set_filterTextRoleName
                       NOTIFY filterTextRoleNameChanged)
    Q_PROPERTY(QString ignoreEmptyRoleName READ ignoreEmptyRoleName WRITE set_ignoreEmptyRoleName
                       NOTIFY ignoreEmptyRoleNameChanged)
    Q_PROPERTY(QList<int> removedIds READ removedIds WRITE set_removedIds NOTIFY removedIdsChanged)
    Q_PROPERTY(QString pattern READ pattern WRITE set_pattern NOTIFY patternChanged)
    Q_PROPERTY(int filterDelayMs READ filterDelayMs WRITE set_filterDelayMs NOTIFY
                       filterDelayMsChanged)

public:
    explicit BossModelFilter(QObject *parent = nullptr);
    ~BossModelFilter() override;

    QString idRoleName() const;
    QString filterTextRoleName() const;
    QString ignoreEmptyRoleName() const;
    QList<int> removedIds() const;
    QString pattern() const;
    int filterDelayMs() const;

    void classBegin() override;
    void componentComplete() override;

    /// Whether the words of the pattern begin consecutive words of the text, case-insensitively
    /// (words are separated by spaces).
    static bool matchesWordPrefixes(const QString &text, const QString &pattern);

public slots:
    bool set_idRoleName(const QString &idRoleName);
    bool set_filterTextRoleName(const QString &filterTextRoleName);
    bool set_ignoreEmptyRoleName(const QString &ignoreEmptyRoleName);
    bool set_removedIds(const QList<int> &removedIds);
    bool set_pattern(const QString &pattern);
    bool set_filterDelayMs(int filterDelayMs);

    int roleNameToRole(const QByteArray &roleName) const;
    int filteredRowToSourceRow(int rowIndex) const;
    int sourceRowToFilteredRow(int rowIndex) const;
    /// The first source row (not proxy row) whose data for the role equals the value, or -1.
    int indexOfValue(const QVariant &value, int role) const;

signals:
    void idRoleNameChanged(const QString &idRoleName);
    void filterTextRoleNameChanged(const QString &filterTextRoleName);
    void ignoreEmptyRoleNameChanged(const QString &ignoreEmptyRoleName);
    void removedIdsChanged(const QList<int> &removedIds);
    void patternChanged(const QString &pattern);
    void filterDelayMsChanged(int filterDelayMs);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    int resolveRole(const QString &name, int fallback) const;
    void resolveRoles();
    void rankShownRows();
    void filterAndRank();

    QString m_idRoleName;
    QString m_filterTextRoleName;
    QString m_ignoreEmptyRoleName;
    QList<int> m_removedIds;
    QString m_pattern;
    int m_filterDelayMs = 400;
    int m_idRole = -1;
    int m_filterTextRole = Qt::DisplayRole;
    int m_ignoreEmptyRole = -1;
    QTimer *m_filterTimer;
};
