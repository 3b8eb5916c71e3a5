#pragma once

#include <QApplication>
#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QEventLoop>
#include <QProcess>
#include <QQuickWindow>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

// What a benchmark of the window sets up around its application: settings and files in a home of
// its own, the desktop's X server or a private one, and settings that reach nothing beyond this
// machine.
namespace BenchWindow {

class Environment
{
public:
    /// Made before the application, which reads the home and the X server as it starts.
    Environment()
    {
        qputenv("HOME", m_home.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", m_home.filePath(QStringLiteral(".config")).toLocal8Bit());
        qputenv("XDG_DATA_HOME", m_home.filePath(QStringLiteral(".local/share")).toLocal8Bit());
        qputenv("XDG_CACHE_HOME", m_home.filePath(QStringLiteral(".cache")).toLocal8Bit());
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            startServer();
        qunsetenv("QT_QPA_PLATFORM");
    }

    ~Environment() { stopServer(); }

    Environment(const Environment &) = delete;
    Environment &operator=(const Environment &) = delete;

    /// The application's names, and settings that keep every service it may ask on loopback.
    static void configureApplication()
    {
        QApplication::setOrganizationName(QStringLiteral("Tavrel"));
        QApplication::setApplicationName(QStringLiteral("Lumaret"));
        QApplication::setApplicationVersion(QStringLiteral("1.1.1"));
        QSettings settings;
        settings.setValue(QStringLiteral("settings/forceLocalhostConnection"), true);
        settings.setValue(QStringLiteral("services/firmwareUpdateUrl"),
                          QStringLiteral("http://127.0.0.1:9/updates"));
        settings.setValue(QStringLiteral("services/documentationUrl"),
                          QStringLiteral("http://127.0.0.1:9/docs/"));
        settings.setValue(QStringLiteral("services/mapTileUrl"),
                          QStringLiteral("http://127.0.0.1:9/tiles/{z}/{x}/{y}.png"));
    }

    /// The private X server ended, where one was started.
    void stopServer()
    {
        if (m_xvfb.state() != QProcess::NotRunning) {
            m_xvfb.terminate();
            m_xvfb.waitForFinished(5000);
        }
    }

private:
    void startServer()
    {
        for (int n = 90; n <= 120; ++n) {
            if (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n))
                || QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
                continue;
            m_xvfb.start(QStringLiteral("Xvfb"),
                         { QStringLiteral(":%1").arg(n), QStringLiteral("-screen"),
                           QStringLiteral("0"), QStringLiteral("1920x1080x24"),
                           QStringLiteral("-nolisten"), QStringLiteral("tcp") });
            qputenv("DISPLAY", QByteArray(":") + QByteArray::number(n));
            QElapsedTimer waited;
            waited.start();
            while (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n))
                   && waited.elapsed() < 10000)
                QThread::msleep(20);
            return;
        }
    }

    QTemporaryDir m_home;
    QProcess m_xvfb;
};

/// Runs events until the window has swapped a frame; whether it did within ten seconds.
inline bool waitForFrame(QQuickWindow *window)
{
    QEventLoop loop;
    bool swapped = false;
    const auto connection = QObject::connect(window, &QQuickWindow::frameSwapped, &loop, [&] {
        swapped = true;
        loop.quit();
    });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    window->update();
    loop.exec();
    QObject::disconnect(connection);
    return swapped;
}

} // namespace BenchWindow
