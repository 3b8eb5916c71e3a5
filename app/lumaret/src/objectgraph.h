#pragma once

#include <memory>
#include <utility>

#include <QList>
#include <QLocale>
#include <QPointer>
#include <QThread>
#include <QString>
#include <QUrl>

class AccessPresenter;
class CanMessageFilterModel;
class CanMessageListModel;
class ChannelManager;
class ChannelPreferencesPresenter;
class ConfigurationExtensions;
class ConfigurationPresenter;
class CursorPositionProvider;
class DataLogger;
class DataLoggerPresenter;
class DevicePresenter;
class DeviceUpdater;
class FileCollection;
class FilesPresenter;
class HelpPresenter;
class LiveDataListModel;
class LiveEventListModel;
class LiveValueDispatcher;
class LogDownloadPresenter;
class ObjectSerializer;
class PagePresenter;
class QuitGate;
class QCoreApplication;
class QObject;
class QQmlComponent;
class RealtimeChannelData;
class ReleaseNotesPresenter;
class SerialConsolePresenter;
class SettingsPresenter;
class SettingsStore;
class StatusPresenter;
class TrackFilesPresenter;
class TranslationLoader;
class TvQuickView;
class communications;

/// The application's long-lived objects: every service, presenter and model, created in a fixed
/// order, wired together and published to the main window. The members stand in creation order,
/// so they are destroyed in the reverse order.
class ObjectGraph
{
public:
    /// What start-up has made before the graph: the application, the status presenter and the
    /// application-data folder.
    struct Frame
    {
        QCoreApplication *application = nullptr;
        StatusPresenter *status = nullptr;
        QString appDataPath;
        bool betaBuild = false;
    };

    /// Builds everything up to the main window's publications; the communications thread is
    /// made but not started.
    explicit ObjectGraph(const Frame &frame);
    ~ObjectGraph();

    ObjectGraph(const ObjectGraph &) = delete;
    ObjectGraph &operator=(const ObjectGraph &) = delete;

    /// Registers the C++ types of the QML modules Tavrel and Tavrel.Gauges.
    static void registerTypes();

    /// The user interface and where its modules are.
    static constexpr char mainInterface[] = "qrc:/qml/Main.qml";
    static constexpr char importPath[] = "qrc:/modules";

    /// Loads the user interface into the main window; false when it gives no root object.
    bool loadInterface(const QUrl &source = QUrl(QLatin1String(mainInterface)));
    /// Applies the saved style to the loaded interface and wires the language switch.
    void finishOnInterface();
    /// Titles, sizes and shows the main window with its saved geometry.
    void showWindow();
    /// Starts the communications thread, which stops when the application is about to quit.
    void startThreads();
    /// Stops the communications thread now if it runs; true once it has stopped.
    bool stopThreads();
    bool threadsStopped() const { return m_threadsStopped; }
    /// Whether a file the user chose is still being read or checked off the window's thread (an
    /// Add or copy, an archive opened, a screen, layer, DBC or recording read): one that may
    /// never end, which leaving the program does not wait for.
    bool fileWorkUnderWay() const;
    /// Deletes the communications service; called after the last event pass at exit, when
    /// nothing can reach it any more.
    void releaseCommunications();

    /// The context properties in the order they were published.
    const QList<std::pair<QString, QObject *>> &publications() const { return m_published; }

    // The objects, in creation order.
    // First made and last gone: every object may read its settings as it is made, and the
    // window writes its geometry as it goes.
    std::unique_ptr<SettingsStore> settingsStore;
    std::unique_ptr<FileCollection> libraryFiles;
    std::unique_ptr<FileCollection> deviceFiles;
    std::unique_ptr<ObjectSerializer> serializer;
    std::unique_ptr<DeviceUpdater> deviceUpdater;
    std::unique_ptr<SettingsPresenter> settings;
    QLocale startupLocale;
    std::unique_ptr<TranslationLoader> translations;
    std::unique_ptr<FilesPresenter> files;
    QPointer<QThread> commsThread; // deletes itself once its loop has ended
    std::unique_ptr<communications> comms;
    std::unique_ptr<ChannelManager> channelManager;
    std::unique_ptr<ConfigurationPresenter> config;
    std::unique_ptr<ConfigurationExtensions> configExtensions;
    std::unique_ptr<DataLogger> dataLogger;
    std::unique_ptr<ChannelPreferencesPresenter> channelPreferences;
    std::unique_ptr<DataLoggerPresenter> dataLoggerPresenter;
    std::unique_ptr<PagePresenter> pagePresenter;
    std::unique_ptr<AccessPresenter> access;
    std::unique_ptr<DevicePresenter> device;
    std::unique_ptr<TrackFilesPresenter> trackFiles;
    std::unique_ptr<RealtimeChannelData> realtimeChannelData;
    std::unique_ptr<LiveValueDispatcher> liveValueDispatcher;
    std::unique_ptr<LiveDataListModel> liveDataListModel;
    std::unique_ptr<LiveEventListModel> liveEventListModel;
    std::unique_ptr<CanMessageListModel> canMessageListModel;
    std::unique_ptr<CanMessageFilterModel> canMessageFilterModel;
    std::unique_ptr<SerialConsolePresenter> serialConsole;
    std::unique_ptr<CursorPositionProvider> cursorPosition;
    std::unique_ptr<TvQuickView> view;
    // The user's quit, from the window or the interface: the session ends once the user saved or
    // discarded edits held nowhere else, and the settings are saved, or once the user, told they
    // cannot be, asks again.
    std::unique_ptr<QuitGate> quitGate;
    std::unique_ptr<HelpPresenter> help;
    std::unique_ptr<ReleaseNotesPresenter> releaseNotes;
    std::unique_ptr<LogDownloadPresenter> logDownload;
    // The process monitor is a singleton published with the others.

private:
    /// Publishes an object, or the one plain value, on the window's root context under the name
    /// its type has in LUMARET_PUBLISHED (publishednames.h).
    template<typename T>
    void publish(T published);

    Frame m_frame;
    // The interface compiled while the scene graph was being chosen, until it is loaded.
    std::unique_ptr<QQmlComponent> m_compiledInterface;
    bool m_threadsStarted = false;
    bool m_threadsStopped = true;
    QList<std::pair<QString, QObject *>> m_published;
};
