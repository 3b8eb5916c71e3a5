#pragma once

// The data logger's tests: a channel catalogue loaded from the development channel database in a
// home folder of the test's own, and helpers that feed batches.

#include "channelmanager.h"
#include "datalogger.h"
#include "livevalues.h"

#include <memory>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace loggertest {

/// Channels the catalogue does not hold: no filter, no unit conversion.
inline TavrelId plain(quint16 base)
{
    return TavrelId::make(base, 0, true, 0, true);
}

/// Channels of the development catalogue.
inline const TavrelId engineSpeed = TavrelId::make(100, 0, true);
inline const TavrelId coolantTemp = TavrelId::make(1101, 0, true);

/// A private home with the development channel database loaded into a catalogue.
class Catalogue
{
public:
    Catalogue()
    {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("Tavrel"));
        QCoreApplication::setApplicationName(QStringLiteral("Lumaret"));
        const QString home = m_home.path() + QStringLiteral("/home");
        QDir().mkpath(home);
        qputenv("HOME", home.toLocal8Bit());
        manager = std::make_unique<ChannelManager>(QStringLiteral("display_"),
                                                   QStringLiteral("en_GB"));
        QFile::remove(manager->channelsDatabasePath());
        if (!QFile::copy(QStringLiteral(FIXTURE_CHANNELS_DB), manager->channelsDatabasePath()))
            qFatal("cannot copy the channel database fixture");
        manager->loadFixedChannelsFromDatabaseFile();
        // Smoothing is switched off for the known channels unless a test sets it.
        manager->setLowpassFilter(engineSpeed.baseId(), 0);
        manager->setLowpassFilter(coolantTemp.baseId(), 0);
    }

    QString folder() const { return m_home.path(); }

    std::unique_ptr<ChannelManager> manager;

private:
    QTemporaryDir m_home;
};

inline LiveValues batch(std::initializer_list<std::pair<TavrelId, QVariant>> values)
{
    return LiveValues(values);
}

/// Records n batches 10 ms apart from time first, each with the given channels at value v(i).
template<typename Value>
void record(DataLogger &logger, int n, qulonglong first, const QList<TavrelId> &ids, Value v)
{
    for (int i = 0; i < n; ++i) {
        LiveValues values;
        for (TavrelId id : ids)
            values.append({ id, QVariant(double(v(i))) });
        logger.logLiveValues(first + qulonglong(i) * 10, values);
    }
}

}
