/*
 * Keeps the current access level and the flags derived from it, and signals each change. A level
 * comes from an environment variable at construction, from forceAccessLevel(), or from an entered
 * code made of four digits for the day followed by a word. These paths all end in applyLevel(),
 * which clearAccessLevel() also uses to go back. Beta mode is a separate flag that the level does
 * not affect.
 */
#include "accesspresenter.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDebug>
#include <QSettings>
#include <QtEndian>

namespace {

// The code rule's secret and the level words are settings, so a site can choose its own; these
// defaults apply where none is stored. None of them is ever logged.
const char *const secretKey = "access/codeSecret";
const char *const oemWordKey = "access/oemWord";
const char *const developmentWordKey = "access/developmentWord";
const char *const dealerWordKey = "access/dealerWord";

// Settings are read afresh on each call, so a changed word counts from the next entry on. The
// fallback applies only when the key is absent; a stored empty text stays empty.
QString setting(const char *key, const char *fallback)
{
    return QSettings().value(QLatin1String(key), QLatin1String(fallback)).toString();
}

// The member is set before the signal goes out, so a slot that reads it back sees the new value,
// and an unchanged value emits nothing.
template<typename Signal>
void assign(AccessPresenter *presenter, bool &member, bool value, Signal signal)
{
    if (member == value)
        return;
    member = value;
    emit(presenter->*signal)(value);
}

}

AccessPresenter::AccessPresenter(QObject *parent) : QObject(parent)
{
    const QString variable = QCoreApplication::applicationName() + QLatin1String(" Access Level");
    bool ok = false;
    // An unset variable reads as "0", which parses, so level 0 is applied; text that is not a
    // decimal integer skips the call.
    const int level = qEnvironmentVariable(variable.toLocal8Bit().constData(), QStringLiteral("0"))
                              .toInt(&ok, 10);
    if (ok)
        forceAccessLevel(static_cast<AccessLevel::Level>(level));
}

QString AccessPresenter::expectedAccessCode(const QDate &date)
{
    // The date enters in ISO form, as in "2025-03-14", so a code holds for one calendar day and
    // changes with the secret.
    const QByteArray input = setting(secretKey, "lumaret-workshop").toUtf8() + '|' +
            date.toString(Qt::ISODate).toLatin1();
    const QByteArray digest = QCryptographicHash::hash(input, QCryptographicHash::Sha256);
    // The first four bytes are read big-endian, which gives the same code on every platform. A
    // number of 12345 leaves 3345 after the division and yields "4345"; the results range from
    // 1000 to 9999.
    const quint32 number = qFromBigEndian<quint32>(digest.constData());
    // Always four digits: only the first four characters of an entry are compared.
    return QString::number(1000 + number % 9000);
}

bool AccessPresenter::hasAccess(AccessLevel::Level level) const
{
    // Levels are ordered, so a higher one includes the access of those below it.
    return m_level >= static_cast<int>(level);
}

void AccessPresenter::setBetaMode(bool enabled)
{
    setBeta(enabled);
}

void AccessPresenter::forceAccessLevel(AccessLevel::Level level)
{
    qInfo() << "Forcing access level to" << level;
    applyLevel(static_cast<int>(level));
}

void AccessPresenter::changeAccessLevel(const QString &code)
{
    // Four digits alone carry no word and could grant nothing, so at least one more character is
    // needed.
    if (code.size() <= 4)
        return;
    if (code.left(4) != expectedAccessCode(QDate::currentDate())) {
        qInfo() << "Access code incorrect";
        return;
    }
    const QString words = code.mid(4);
    // A word matches anywhere after the digits and with its exact case. Empty words are excluded
    // because every text contains the empty one; storing an empty word therefore turns that way in
    // off.
    const auto found = [&words](const QString &word) {
        return !word.isEmpty() && words.contains(word);
    };
    if (found(setting(oemWordKey, "granite"))) {
        qInfo() << "Access granted OEM";
        forceAccessLevel(AccessLevel::Level::OEM);
    }
    if (found(setting(developmentWordKey, "falcon"))) {
        qInfo() << "Access granted Development";
        forceAccessLevel(AccessLevel::Level::Developer);
    }
    if (found(setting(dealerWordKey, "harbour"))) {
        qInfo() << "Access granted Dealer";
        forceAccessLevel(AccessLevel::Level::Dealer);
    }
}

void AccessPresenter::clearAccessLevel()
{
    // Reset separately, since applyLevel() leaves beta mode as it is.
    setBeta(false);
    applyLevel(static_cast<int>(AccessLevel::Level::All));
}

void AccessPresenter::applyLevel(int level)
{
    // The flags add up: level 2 sets dealer and oem and clears developer and internal. They change
    // before m_level, so slots of levelChanged find them up to date, while hasAccess() called from
    // a flag's signal still answers for the old level.
    assign(this, m_dealer, level > 0, &AccessPresenter::dealerChanged);
    assign(this, m_oem, level > 1, &AccessPresenter::oemChanged);
    assign(this, m_developer, level > 2, &AccessPresenter::developerChanged);
    assign(this, m_internal, level > 3, &AccessPresenter::internalChanged);
    if (m_level != level) {
        m_level = level;
        emit levelChanged(m_level);
    }
}

void AccessPresenter::setBeta(bool value)
{
    assign(this, m_beta, value, &AccessPresenter::betaChanged);
}

#include "moc_accesspresenter.cpp"
