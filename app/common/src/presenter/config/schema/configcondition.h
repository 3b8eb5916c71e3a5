#pragma once

#include "configroot.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

/// Whether a condition of the hint table ("when", "enabledWhen", "checkedWhen", as a field's
/// description gives it, its values numbered) holds for the message at `messagePath`, as the
/// rules behind the problems decide it: it reads the fields the condition names ("../" climbing
/// to the message that holds that one) and follows the root's changes. No condition always holds.
class ConfigCondition : public QObject
{
    Q_OBJECT
    Q_PROPERTY(ConfigRoot *root READ root WRITE setRoot NOTIFY rootChanged)
    Q_PROPERTY(QString messagePath READ messagePath WRITE setMessagePath NOTIFY messagePathChanged)
    Q_PROPERTY(QVariant condition READ condition WRITE setCondition NOTIFY conditionChanged)
    Q_PROPERTY(bool holds READ holds NOTIFY holdsChanged)

public:
    explicit ConfigCondition(QObject *parent = nullptr);

    ConfigRoot *root() const { return m_root; }
    void setRoot(ConfigRoot *root);
    QString messagePath() const { return m_messagePath; }
    void setMessagePath(const QString &path);
    QVariant condition() const { return m_condition; }
    void setCondition(const QVariant &condition);
    bool holds() const { return m_holds; }

signals:
    void rootChanged();
    void messagePathChanged();
    void conditionChanged();
    void holdsChanged();

private:
    void decide();

    QPointer<ConfigRoot> m_root;
    QString m_messagePath;
    QVariant m_condition;
    bool m_holds = true;
};
