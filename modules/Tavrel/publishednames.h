#pragma once

// The names start-up publishes on the main window's root context, in one place. A name is one
// line of LUMARET_PUBLISHED, in the order start-up publishes them: the type of what is published
// under it (an object's class as a pointer, or a plain value) and the name. From that line come the
// property of the singleton Published through which the window reads it, typed (published.h; moc
// expands the list as the compiler does), and the name ObjectGraph publishes an object of that
// class (or that value) under, by its type (`publishedName`). The QML lint gate
// (tests/qmllint/qmllint_gate.py) reads the names from this file, and the window tests from the
// list; ARCHITECTURE.md describes each ("What the window reaches"), checked against it.

#define LUMARET_PUBLISHED(PUBLISHED)                                                               \
    PUBLISHED(TvQuickView *, quickView)                                                            \
    PUBLISHED(bool, isBetaBuild)                                                                   \
    PUBLISHED(SettingsPresenter *, settingsPresenter)                                              \
    PUBLISHED(HelpPresenter *, helpPresenter)                                                      \
    PUBLISHED(ReleaseNotesPresenter *, releaseNotesPresenter)                                      \
    PUBLISHED(ChannelManager *, channelManager)                                                    \
    PUBLISHED(RealtimeChannelData *, realtimeChannelData)                                          \
    PUBLISHED(ConfigurationPresenter *, config)                                                    \
    PUBLISHED(PagePresenter *, pagePresenter)                                                      \
    PUBLISHED(DevicePresenter *, device)                                                           \
    PUBLISHED(FilesPresenter *, files)                                                             \
    PUBLISHED(TrackFilesPresenter *, trackFiles)                                                   \
    PUBLISHED(LogDownloadPresenter *, logDownloadPresenter)                                        \
    PUBLISHED(StatusPresenter *, status)                                                           \
    PUBLISHED(LiveDataListModel *, liveDataListModel)                                              \
    PUBLISHED(LiveEventListModel *, liveEventListModel)                                            \
    PUBLISHED(CanMessageListModel *, canMessageListModel)                                          \
    PUBLISHED(CanMessageFilterModel *, canMessageFilterModel)                                      \
    PUBLISHED(ObjectSerializer *, serializer)                                                      \
    PUBLISHED(AccessPresenter *, access)                                                           \
    PUBLISHED(communications *, comms)                                                             \
    PUBLISHED(SerialConsolePresenter *, serialConsolePresenter)                                    \
    PUBLISHED(DataLoggerPresenter *, dataLoggerPresenter)                                          \
    PUBLISHED(ChannelPreferencesPresenter *, channelPreferencesPresenter)                          \
    PUBLISHED(ProcessPresenter *, processPresenter)                                                \
    PUBLISHED(CursorPositionProvider *, screenMousePosition)
