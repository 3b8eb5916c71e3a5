#pragma once

#include "colorpickertypes.h"
#include "communications.h"
#include "configurationpresenter.h"
#include "devicepresenter.h"
#include "devicesimulator.h"
#include "logdownloadpresenter.h"
#include "objectgraph.h"
#include "pagepresenter.h"
#include "statewait.h"
#include "statuspresenter.h"
#include "testdisplay.h"
#include "tvquickview.h"
#include "visibleitems.h"
#include "windowwarnings.h"

#include <functional>
#include <google/protobuf/message.h>
#include <memory>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtQuickTest/quicktest.h>

namespace TestSupport {

/// The whole application in the test's process (object graph, window, threads) against the display
/// simulator on loopback, for the tests that drive the main window.
class WindowFixture
{
public:
    /// The simulator's channel database is the test fixture's; no CAN bursts crowd the streams.
    static DeviceSimulator::Options simulatorOptions(const QString &channelDatabase)
    {
        DeviceSimulator::Options options;
        options.channelDatabasePath = channelDatabase;
        options.canBurstPeriodMs = 0;
        return options;
    }

    explicit WindowFixture(const QString &channelDatabase)
        : sim(simulatorOptions(channelDatabase))
    {
    }

    /// Every warning the window's QML or Qt Quick gives fails the test function it comes in
    /// (windowwarnings.h), whether or not it names a file of the interface.
    static void failOnQmlWarnings() { failOnWindowWarnings(); }

    /// The settings every window test starts from: the display is looked for on this machine
    /// only, and the maker's services are a closed port on loopback. A test adds its own after.
    static void writeBaseSettings(QSettings &settings)
    {
        settings.setValue(QStringLiteral("settings/forceLocalhostConnection"), true);
        settings.setValue(QStringLiteral("services/firmwareUpdateUrl"),
                          QStringLiteral("http://127.0.0.1:9/updates"));
        settings.setValue(QStringLiteral("services/releaseHistoryUrl"),
                          QStringLiteral("http://127.0.0.1:9"));
        settings.setValue(QStringLiteral("services/crashReportUrl"),
                          QStringLiteral("http://127.0.0.1:9"));
        settings.setValue(QStringLiteral("services/documentationUrl"),
                          QStringLiteral("http://127.0.0.1:9/docs/"));
        settings.setValue(QStringLiteral("services/mapTileUrl"),
                          QStringLiteral("http://127.0.0.1:9/tiles/{z}/{x}/{y}.png"));
    }

    /// The application's data folder, made if missing.
    static QString appDataFolder()
    {
        const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QDir().mkpath(appData);
        return appData;
    }

    bool startSimulator()
    {
        QString error;
        if (!sim.start(&error)) {
            qWarning().noquote() << "The display simulator did not start:" << error;
            return false;
        }
        return true;
    }

    /// Builds the object graph on the simulator's ports, loads and shows the window and starts the
    /// threads; true once the window is exposed and has made what its first frame did not show
    /// (the menus' lines, the dialogs).
    bool startApplication()
    {
        graph = std::make_unique<ObjectGraph>(
                ObjectGraph::Frame { qApp, &status, appDataFolder(), false });
        graph->comms->setGrpcPort(sim.ports().grpc);
        graph->comms->setFirmwarePort(sim.ports().firmware);
        graph->logDownload->setServerPort(sim.ports().logs);
        if (!graph->comms->forceLocalhostConnection()) {
            qWarning() << "The application would look for a display beyond this machine";
            return false;
        }
        if (!graph->loadInterface()) {
            qWarning() << "The application's interface did not load";
            return false;
        }
        graph->finishOnInterface();
        graph->showWindow();
        graph->startThreads();
        if (!QTest::qWaitForWindowExposed(graph->view.get(), stateTimeoutMs())) {
            qWarning() << "The application never came to this state: its window shown";
            return false;
        }
        QObject *root = graph->view->rootObject();
        return waitFor("its interface complete (the menus' lines and the dialogs made)",
                       [root] { return root->property("interfaceComplete").toBool(); });
    }

    /// The base settings with the test's own written after them, the application started on them,
    /// and true once it is connected to the simulator with the display's configuration read and
    /// in sync, as a user finds it after start-up.
    bool startConnectedApplication(const std::function<void(QSettings &)> &ownSettings = {})
    {
        {
            QSettings settings;
            writeBaseSettings(settings);
            if (ownSettings)
                ownSettings(settings);
            settings.sync();
        }
        if (!startApplication())
            return false;
        if (!waitFor("connected to the simulator", [this] { return graph->device->connected(); })
            || !waitFor("a configuration open", [this] { return graph->config->active(); })
            || !waitFor("the configuration in sync", [this] { return graph->device->sync(); }))
            return false;
        // What connecting started besides (the display's settings read, the home page's list of
        // the display's logs) ends before the test's first step.
        if (!settleWork()) {
            qWarning() << "The application never came to this state: the work connecting started ended";
            return false;
        }
        return true;
    }

    /// Waits until the work handed to the display so far has ended and the window has taken in
    /// how it went: each call queued on the communications thread made, with what it handed back
    /// to this thread (and the calls that queued in turn), no firmware upload and no read of the
    /// display's list of logs on its way, and the simulator's request log still for a whole
    /// round. A test that counts the calls one step made, or compares what one step changed,
    /// begins and ends the step so: a late call or answer of earlier work (the list of logs the
    /// home page reads when it shows) is then no part of the step, and none of the step's own
    /// is left out. False when the work did not end within the bound of a wait for a state.
    [[nodiscard]] bool settleWork()
    {
        const QDeadlineTimer deadline(stateTimeoutMs());
        // The window's events run until the state holds, each woken by the next event (the
        // steps of a walk settle hundreds of times: a wait that polls would cost seconds).
        QTimer bound;
        bound.setSingleShot(true);
        bound.start(int(deadline.remainingTime()));
        const auto within = [&deadline](const std::function<bool()> &state) {
            while (!state()) {
                if (deadline.hasExpired())
                    return false;
                QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
            return true;
        };
        for (qsizetype seen = -1;;) {
            // Through the communications thread and back: what it handed back to this thread
            // before comes first.
            const auto reached = std::make_shared<bool>(false);
            QObject *here = graph->device.get();
            QMetaObject::invokeMethod(
                    graph->comms.get(),
                    [here, reached] {
                        QMetaObject::invokeMethod(here, [reached] { *reached = true; },
                                                  Qt::QueuedConnection);
                    },
                    Qt::QueuedConnection);
            if (!within([&] {
                    return *reached && !graph->device->uploadActive()
                            && !graph->logDownload->refreshing();
                }))
                return false;
            const qsizetype made = sim.requests().size();
            if (made == seen)
                return true;
            seen = made;
        }
    }

    QQuickView *window() const { return graph->view.get(); }

    /// The window active, with the keys: a dialog of its own window may have taken them.
    bool activate() const
    {
        window()->requestActivate();
        return QTest::qWaitForWindowActive(window(), stateTimeoutMs());
    }

    /// Frames drawn with what is queued taken in, until the views have made every row they make
    /// ahead of those they show (between frames), and one more that lays out the last of them: a
    /// row just made stands unlaid, over its neighbours, until the next frame. Whether the rows
    /// were made in time.
    bool settle() const
    {
        QQmlIncubationController *making = window()->engine()->incubationController();
        const bool made = waitForState([&] {
            window()->grabWindow();
            QCoreApplication::processEvents();
            return !making || making->incubatingObjectCount() == 0;
        });
        window()->grabWindow();
        return made;
    }

    /// Shows a page by its key as the menu does; the page once it is laid out.
    QQuickItem *showPage(const QString &key) const
    {
        graph->pagePresenter->setPage(key);
        QObject *loader = find("pageLoader");
        QQuickItem *page = loader ? loader->property("item").value<QQuickItem *>() : nullptr;
        if (!page || !QTest::qWaitForWindowExposed(window(), stateTimeoutMs())
            || !QQuickTest::qWaitForPolish(window(), stateTimeoutMs()))
            return nullptr;
        return page;
    }

    /// The display's configuration read again unless the open one is already in sync with it.
    bool readFromDisplay() const
    {
        if (graph->device->sync())
            return true;
        graph->device->readConfiguration();
        return waitForState([this] { return graph->device->sync(); });
    }

    /// A copy of `document` opened as the configuration, as opening a file does.
    void mount(const std::shared_ptr<google::protobuf::Message> &document) const
    {
        auto copy = std::shared_ptr<google::protobuf::Message>(document->New());
        copy->CopyFrom(*document);
        graph->config->setBinaryConfiguration(copy);
        graph->config->setActive(true);
    }

    int putConfigs() const { return sim.requestCount(QStringLiteral("PutConfig")); }

    /// F4 as the user presses it; true once the display holds the configuration and the window
    /// says it is in sync.
    bool writeWithF4()
    {
        const int writes = putConfigs();
        QTest::keyClick(window(), Qt::Key_F4);
        return sim.waitForRequests(QStringLiteral("PutConfig"), writes + 1,
                                   stateTimeoutMs())
                && waitForState([this] { return graph->device->sync(); });
    }

    /// Stops the threads and takes the application down as the process's end does.
    bool stop()
    {
        if (!graph)
            return true;
        const bool stopped = graph->stopThreads();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        graph->releaseCommunications();
        graph.reset();
        return stopped;
    }

    /// An object of the window by its name.
    QObject *find(const char *objectName) const
    {
        return graph->view->rootObject()->findChild<QObject *>(QLatin1String(objectName));
    }

    /// A menu of the menu bar opened and one of its items clicked as a user does, by their
    /// object names; true once the item was enabled, clicked and the menu closed.
    bool chooseMenuItem(const QString &menuName, const QString &itemName)
    {
        QObject *menu = find(qPrintable(menuName));
        QObject *bar = find("mainMenu");
        if (!menu || !bar
            || !QMetaObject::invokeMethod(bar, "openMenu", Q_ARG(QVariant, QVariant::fromValue(menu)))
            || !waitForState([menu] { return menu->property("opened").toBool(); }))
            return false;
        QQuickItem *item = nullptr;
        if (!waitForState([&] {
                item = TestSupport::itemNamed(window()->contentItem(), itemName);
                return item && item->isEnabled();
            }))
            return false;
        // Laid out as drawn.
        window()->grabWindow();
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(window(), Qt::LeftButton, {}, centre.toPoint());
        return waitForState([menu] { return !menu->property("visible").toBool(); });
    }

    DeviceSimulator sim;
    StatusPresenter status;
private:
    static bool waitFor(const char *what, const std::function<bool()> &state)
    {
        if (waitForState(state))
            return true;
        qWarning() << "The application never came to this state:" << what;
        return false;
    }

public:
    std::unique_ptr<ObjectGraph> graph;
};

/// Runs a window test inside an application that keeps its settings and files under a home of its
/// own. With `onTestDisplay`, the window is drawn on the test X server (LUMARET_TEST_DISPLAY) with
/// OpenGL, where the test reads pixels.
template <typename Test>
int runWindowTest(int argc, char *argv[], bool onTestDisplay = false)
{
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral(".local/share")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", home.filePath(QStringLiteral(".cache")).toLocal8Bit());
    if (onTestDisplay)
        useTestDisplay();
    qml_register_types_ColorPicker();
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tavrel"));
    QApplication::setApplicationName(QStringLiteral("Lumaret"));
    QApplication::setApplicationVersion(QStringLiteral("1.1.1"));
    Test test;
    return QTest::qExec(&test, argc, argv);
}

}
