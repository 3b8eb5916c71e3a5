#pragma once

#include <QLatin1String>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QString>
#include <QTest>

namespace TestSupport {

namespace WindowWarnings {

/// Whether a message is a warning or a critical message of the window's QML or Qt Quick. The QML
/// engine logs its warnings in the category "default", and the QML console in "qml" and "js";
/// the C++ of Qt Quick, of its models and of the window's own types logs plain warnings and
/// critical messages, also "default" (a plot's shader that did not load, a channel property with
/// no catalogue); and Qt's QML, Qt Quick, scene graph and image categories are the window's too,
/// the images read (qt.gui.imageio) among them. Not the window's: what the application tells the
/// user and what its services log in their own categories, Qt's other categories (the platform,
/// the network), and the few warnings below.
inline bool isWindowWarning(QtMsgType type, const QMessageLogContext &context,
                            const QString &message)
{
    if (type != QtWarningMsg && type != QtCriticalMsg)
        return false;
    const QLatin1String category(context.category ? context.category : "default");
    const bool windowCategory = category == QLatin1String("default") ||
            category == QLatin1String("qml") || category == QLatin1String("js") ||
            category.startsWith(QLatin1String("qt.qml.")) ||
            category.startsWith(QLatin1String("qt.quick.")) ||
            category.startsWith(QLatin1String("qt.scenegraph.")) ||
            category.startsWith(QLatin1String("qt.rhi.")) ||
            category.startsWith(QLatin1String("qt.svg")) ||
            category.startsWith(QLatin1String("qt.gui.imageio"));
    if (!windowCategory)
        return false;
    // The test machine's, not the window's: the offscreen platform the tests run on cannot tell
    // a window manager the size of Qt Widgets' file dialogs, and has no OpenGL for the plots'
    // own renderer, which says so once.
    static const QLatin1String machine[] = {
        QLatin1String("This plugin does not support propagateSizeHints()"),
        QLatin1String("QRhiGles2: Failed to create temporary context"),
        QLatin1String("QRhiGles2: Failed to create context"),
        QLatin1String("GPU plots need a hardware scene graph or OpenGL; nothing is drawn"),
    };
    for (const QLatin1String &text : machine) {
        if (message == text)
            return false;
    }
    // The application's own code below the window logs plain warnings as well: what the channel
    // catalogue cannot read of an enumeration text of the document (the tests fill documents with
    // texts of every form, and type into them), and why the DBC export did not write a file (the
    // tests fail the writes on purpose).
    static const QLatin1String belowTheWindow[] = {
        QLatin1String("EnumParser: Unable to detect format for enum text:"),
        QLatin1String("Failed to open file for writing:"),
        QLatin1String("Failed to export CAN "),
    };
    for (const QLatin1String &start : belowTheWindow) {
        if (message.startsWith(start))
            return false;
    }
    return true;
}

inline QRecursiveMutex &handlerMutex()
{
    static QRecursiveMutex mutex;
    return mutex;
}

inline QtMessageHandler &previousHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

// Names each warning of the window, while a test function runs, as one that fails it just before
// Qt Test sees it: Qt Test then fails the function on it, unless the function expects it
// (QTest::ignoreMessage), and prints it in its place among the function's messages. Qt Test fails
// on warnings alone: a critical message of the window, once Qt Test has printed it, fails the
// function here, as Qt Test fails one on a warning (no test provokes one on purpose).
inline void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    QMutexLocker locker(&handlerMutex());
    const bool failing = QTest::currentTestFunction() && isWindowWarning(type, context, message);
    if (failing && type == QtWarningMsg) {
        QTest::failOnWarning(QRegularExpression(
                QLatin1String("\\A") + QRegularExpression::escape(message) + QLatin1String("\\z")));
    }
    if (previousHandler())
        previousHandler()(type, context, message);
    if (failing && type == QtCriticalMsg) {
        QTest::qFail(qPrintable(QLatin1String("Received a critical message of the window:\n") + message),
                     context.file ? context.file : "", context.line);
    }
}

}

/// Every warning or critical message the window's QML or Qt Quick gives from now on fails the test
/// function it comes in (initTestCase and cleanupTestCase included), until the test program ends.
/// Called once the test functions run (Qt Test has put its own message handler in place); calling
/// it again changes nothing.
inline void failOnWindowWarnings()
{
    QMutexLocker locker(&WindowWarnings::handlerMutex());
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    WindowWarnings::previousHandler() = qInstallMessageHandler(WindowWarnings::handle);
}

}
