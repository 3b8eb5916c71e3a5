#pragma once

#include "accesslevel.h"

#include <QDate>
#include <QObject>
#include <QString>

/// The user's rights inside the application: an access level, the flags derived from it that
/// pages use to show advanced controls, and a beta flag.
class AccessPresenter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int level READ level NOTIFY levelChanged)
    Q_PROPERTY(bool beta READ beta NOTIFY betaChanged)
    Q_PROPERTY(bool dealer READ dealer NOTIFY dealerChanged)
    Q_PROPERTY(bool oem READ oem NOTIFY oemChanged)
    Q_PROPERTY(bool developer READ developer NOTIFY developerChanged)
    Q_PROPERTY(bool internal READ internal NOTIFY internalChanged)

public:
    /// Starts at the level named by the "<application name> Access Level" environment variable.
    explicit AccessPresenter(QObject *parent = nullptr);

    int level() const { return m_level; }
    bool beta() const { return m_beta; }
    bool dealer() const { return m_dealer; }
    bool oem() const { return m_oem; }
    bool developer() const { return m_developer; }
    bool internal() const { return m_internal; }

    /// The code the user has to enter on `date`, derived from the secret held in the settings.
    static QString expectedAccessCode(const QDate &date);

public slots:
    bool hasAccess(AccessLevel::Level level) const;
    void setBetaMode(bool enabled);
    void forceAccessLevel(AccessLevel::Level level);
    void changeAccessLevel(const QString &code);
    void clearAccessLevel();

signals:
    void levelChanged(int level);
    void betaChanged(bool beta);
    void dealerChanged(bool dealer);
    void oemChanged(bool oem);
    void developerChanged(bool developer);
    void internalChanged(bool internal);

private:
    void applyLevel(int level);
    void setBeta(bool value);

    int m_level = 0;
    bool m_beta = false;
    bool m_dealer = false;
    bool m_oem = false;
    bool m_developer = false;
    bool m_internal = false;
};
