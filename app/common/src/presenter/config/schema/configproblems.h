#pragma once

#include "configrules.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QStringList>

#include <vector>

class ConfigRoot;

/// The values of a root's document that the display cannot use, kept by section (a path as a
/// page names it) while the document changes: a change checks again only what the rules that
/// read the changed path can find, and says which of a section's problems it replaced. One per
/// root, made on first use.
class ConfigProblems : public QObject
{
    Q_OBJECT

public:
    static ConfigProblems *of(ConfigRoot *root);

    /// The problems of the section, in document order; checked now if not yet.
    const QList<ConfigRules::Problem> &problems(const QString &section);

signals:
    /// The problems [first, first + removed) of the section were replaced by `added` others,
    /// now at [first, first + added).
    void replaced(const QString &section, int first, int removed, int added);
    /// Every section must be read again (another document).
    void reset();

private:
    explicit ConfigProblems(ConfigRoot *root);

    struct Replacement
    {
        QString section;
        int first = 0;
        int removed = 0;
        int added = 0;
    };
    struct Section
    {
        bool checked = false;
        QList<ConfigRules::Problem> problems;
        std::vector<ConfigRules::OrderKey> keys;
    };

    void changedAt(const QString &path);
    Replacement recheck(const QString &name, Section &section, const QString &scope);
    Replacement checkWhole(const QString &name, Section &section);

    ConfigRoot *m_root;
    QHash<QString, Section> m_sections;
};

/// The problems of a page's sections for QML, one row each with the roles "path", "label" and
/// "reason": rows change only where the problems do.
class ConfigProblemModel : public QAbstractListModel, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(ConfigRoot *root READ root WRITE setRoot NOTIFY rootChanged)
    Q_PROPERTY(QStringList sections READ sections WRITE setSections NOTIFY sectionsChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    /// The reason of the first problem, empty when there is none.
    Q_PROPERTY(QString firstReason READ firstReason NOTIFY firstReasonChanged)
    /// Counts every change of the rows, for bindings that ask about paths.
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)

public:
    enum Role { PathRole = Qt::UserRole + 1, LabelRole, ReasonRole };

    explicit ConfigProblemModel(QObject *parent = nullptr);

    ConfigRoot *root() const;
    void setRoot(ConfigRoot *root);
    QStringList sections() const;
    void setSections(const QStringList &sections);
    int count() const;
    QString firstReason() const;
    int revision() const;

    /// Whether a problem lies under the path ("list[3]" holds "list[3].name").
    Q_INVOKABLE bool holdsUnder(const QString &path) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    void classBegin() override;
    void componentComplete() override;

signals:
    void rootChanged();
    void sectionsChanged();
    void countChanged();
    void firstReasonChanged();
    void revisionChanged();

private:
    void reload();
    void replace(const QString &section, int first, int removed, int added);
    void announce(int countBefore, const QString &firstBefore);

    QPointer<ConfigRoot> m_root;
    QPointer<ConfigProblems> m_problems;
    QStringList m_sections;
    // The rows of each section, as last shown.
    QList<QList<ConfigRules::Problem>> m_rows;
    int m_count = 0;
    int m_revision = 0;
    bool m_complete = true;
};
