#pragma once

#include "accesspresenter.h"
#include "canmessagefiltermodel.h"
#include "canmessagelistmodel.h"
#include "channelmanager.h"
#include "channelpreferencespresenter.h"
#include "communications.h"
#include "configurationpresenter.h"
#include "cursorpositionprovider.h"
#include "dataloggerpresenter.h"
#include "devicepresenter.h"
#include "filespresenter.h"
#include "helppresenter.h"
#include "livedatalistmodel.h"
#include "liveeventlistmodel.h"
#include "logdownloadpresenter.h"
#include "objectserializer.h"
#include "pagepresenter.h"
#include "processpresenter.h"
#include "realtimechanneldata.h"
#include "releasenotespresenter.h"
#include "serialconsolepresenter.h"
#include "settingspresenter.h"
#include "statuspresenter.h"
#include "trackfilespresenter.h"
#include "tvquickview.h"

#include <QObject>
#include <QPointer>
#include <QQmlContext>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

/// The objects published on the window's root context, by their types: the window reads
/// Published.device rather than device, so that the QML tooling checks every member it reads
/// through them. Each property gives the object published under its own name at the time of the
/// read, null where nothing of its type is: the context properties stay what the window and its
/// parts are given, and this only names their types.
class Published : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Published before the window loads, kept for as long as it shows.
    Q_PROPERTY(TvQuickView *quickView READ quickView CONSTANT)
    Q_PROPERTY(bool isBetaBuild READ isBetaBuild CONSTANT)
    Q_PROPERTY(SettingsPresenter *settingsPresenter READ settingsPresenter CONSTANT)
    Q_PROPERTY(HelpPresenter *helpPresenter READ helpPresenter CONSTANT)
    Q_PROPERTY(ReleaseNotesPresenter *releaseNotesPresenter READ releaseNotesPresenter CONSTANT)
    Q_PROPERTY(ChannelManager *channelManager READ channelManager CONSTANT)
    Q_PROPERTY(RealtimeChannelData *realtimeChannelData READ realtimeChannelData CONSTANT)
    Q_PROPERTY(ConfigurationPresenter *config READ config CONSTANT)
    Q_PROPERTY(PagePresenter *pagePresenter READ pagePresenter CONSTANT)
    Q_PROPERTY(DevicePresenter *device READ device CONSTANT)
    Q_PROPERTY(FilesPresenter *files READ files CONSTANT)
    Q_PROPERTY(TrackFilesPresenter *trackFiles READ trackFiles CONSTANT)
    Q_PROPERTY(LogDownloadPresenter *logDownloadPresenter READ logDownloadPresenter CONSTANT)
    Q_PROPERTY(StatusPresenter *status READ status CONSTANT)
    Q_PROPERTY(LiveDataListModel *liveDataListModel READ liveDataListModel CONSTANT)
    Q_PROPERTY(LiveEventListModel *liveEventListModel READ liveEventListModel CONSTANT)
    Q_PROPERTY(CanMessageListModel *canMessageListModel READ canMessageListModel CONSTANT)
    Q_PROPERTY(CanMessageFilterModel *canMessageFilterModel READ canMessageFilterModel CONSTANT)
    Q_PROPERTY(ObjectSerializer *serializer READ serializer CONSTANT)
    Q_PROPERTY(AccessPresenter *access READ access CONSTANT)
    Q_PROPERTY(communications *comms READ comms CONSTANT)
    Q_PROPERTY(SerialConsolePresenter *serialConsolePresenter READ serialConsolePresenter CONSTANT)
    Q_PROPERTY(DataLoggerPresenter *dataLoggerPresenter READ dataLoggerPresenter CONSTANT)
    Q_PROPERTY(ChannelPreferencesPresenter *channelPreferencesPresenter READ
                       channelPreferencesPresenter CONSTANT)
    Q_PROPERTY(ProcessPresenter *processPresenter READ processPresenter CONSTANT)
    Q_PROPERTY(CursorPositionProvider *screenMousePosition READ screenMousePosition CONSTANT)

public:
    /// Reads the context properties of context.
    explicit Published(QQmlContext *context, QObject *parent = nullptr);
    /// The engine's own, over its root context.
    static Published *create(QQmlEngine *engine, QJSEngine *);

    TvQuickView *quickView() const { return object<TvQuickView>("quickView"); }
    bool isBetaBuild() const;
    SettingsPresenter *settingsPresenter() const
    {
        return object<SettingsPresenter>("settingsPresenter");
    }
    HelpPresenter *helpPresenter() const { return object<HelpPresenter>("helpPresenter"); }
    ReleaseNotesPresenter *releaseNotesPresenter() const
    {
        return object<ReleaseNotesPresenter>("releaseNotesPresenter");
    }
    ChannelManager *channelManager() const { return object<ChannelManager>("channelManager"); }
    RealtimeChannelData *realtimeChannelData() const
    {
        return object<RealtimeChannelData>("realtimeChannelData");
    }
    ConfigurationPresenter *config() const { return object<ConfigurationPresenter>("config"); }
    PagePresenter *pagePresenter() const { return object<PagePresenter>("pagePresenter"); }
    DevicePresenter *device() const { return object<DevicePresenter>("device"); }
    FilesPresenter *files() const { return object<FilesPresenter>("files"); }
    TrackFilesPresenter *trackFiles() const { return object<TrackFilesPresenter>("trackFiles"); }
    LogDownloadPresenter *logDownloadPresenter() const
    {
        return object<LogDownloadPresenter>("logDownloadPresenter");
    }
    StatusPresenter *status() const { return object<StatusPresenter>("status"); }
    LiveDataListModel *liveDataListModel() const
    {
        return object<LiveDataListModel>("liveDataListModel");
    }
    LiveEventListModel *liveEventListModel() const
    {
        return object<LiveEventListModel>("liveEventListModel");
    }
    CanMessageListModel *canMessageListModel() const
    {
        return object<CanMessageListModel>("canMessageListModel");
    }
    CanMessageFilterModel *canMessageFilterModel() const
    {
        return object<CanMessageFilterModel>("canMessageFilterModel");
    }
    ObjectSerializer *serializer() const { return object<ObjectSerializer>("serializer"); }
    AccessPresenter *access() const { return object<AccessPresenter>("access"); }
    communications *comms() const { return object<communications>("comms"); }
    SerialConsolePresenter *serialConsolePresenter() const
    {
        return object<SerialConsolePresenter>("serialConsolePresenter");
    }
    DataLoggerPresenter *dataLoggerPresenter() const
    {
        return object<DataLoggerPresenter>("dataLoggerPresenter");
    }
    ChannelPreferencesPresenter *channelPreferencesPresenter() const
    {
        return object<ChannelPreferencesPresenter>("channelPreferencesPresenter");
    }
    ProcessPresenter *processPresenter() const
    {
        return object<ProcessPresenter>("processPresenter");
    }
    CursorPositionProvider *screenMousePosition() const
    {
        return object<CursorPositionProvider>("screenMousePosition");
    }

private:
    QObject *published(const char *name) const;

    template<typename T>
    T *object(const char *name) const
    {
        QObject *found = published(name);
        T *typed = qobject_cast<T *>(found);
        if (found && !typed)
            warnOfType(name, found, T::staticMetaObject.className());
        return typed;
    }

    static void warnOfType(const char *name, const QObject *found, const char *expected);

    QPointer<QQmlContext> m_context;
};
