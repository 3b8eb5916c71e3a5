#pragma once

#include "channelmanager.h"

#include <QFile>
#include <QTemporaryDir>

/// The channel catalogue loaded from the fixture channel database, in a folder of its own.
struct CatalogueFixture
{
    CatalogueFixture() : channels(QStringLiteral("display_"), QStringLiteral("en_GB"))
    {
        const QString db = dir.filePath(QStringLiteral("channels.db"));
        QFile::copy(QStringLiteral(FIXTURE_CHANNELS_DB), db);
        channels.setChannelsDatabaseFilePath(db);
        channels.setPreferencesDatabaseFilePath(dir.filePath(QStringLiteral("prefs.db")));
        channels.loadFixedChannelsFromDatabaseFile();
    }

    /// A fixed channel of the database: its base id with the version bit.
    static TavrelId fixed(quint16 base, quint8 index = 0)
    {
        return TavrelId::make(base, index, true);
    }
    static TavrelId event(quint16 base) { return TavrelId::make(base, 0, true, 0, false, true); }
    static TavrelId text(quint16 base)
    {
        return TavrelId::make(base, 0, true, 0, false, false, true);
    }

    QTemporaryDir dir;
    ChannelManager channels;
};

/// A clock a test moves by hand.
struct ManualClock
{
    qint64 ms = 100000;
    auto function()
    {
        return [this] { return std::chrono::milliseconds(ms); };
    }
};
