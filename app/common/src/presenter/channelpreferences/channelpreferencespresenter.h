#pragma once

#include <QAbstractItemModel>
#include <QObject>
#include <QStringList>

class ChannelManager;
class ChannelPreferencesListModel;

/// The channel preferences page: the list of fixed channels with their preferences, and the
/// requests that change them in the catalogue.
class ChannelPreferencesPresenter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel *channels READ channels NOTIFY channelsChanged)

public:
    explicit ChannelPreferencesPresenter(ChannelManager *channelManager, QObject *parent = nullptr);

    QAbstractItemModel *channels() const { return m_channels; }
    ChannelManager *channelManager() const { return m_channelManager; }

public slots:
    void overrideChannelUnit(uint channelId, const QString &newUnitName);
    void overrideUnit(const QString &oldUnitName, const QString &newUnitName);
    /// Symbols of the units this unit converts into.
    QStringList conversionsForUnitName(const QString &unit) const;
    void overrideLowpassFilterHz(uint channelId, double hz);
    void clearLowpassFilterHz(uint channelId);
    void resetAllFilters();
    void overrideDecimalPlaces(uint channelId, int places);
    void resetDecimalPlaces(uint channelId);
    void setExportEnabled(uint channelId, bool enabled);

signals:
    void channelsChanged(QAbstractItemModel *channels);

private:
    ChannelManager *m_channelManager;
    ChannelPreferencesListModel *m_model;
    QAbstractItemModel *m_channels = nullptr;
};
