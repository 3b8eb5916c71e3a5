#pragma once

#include <QByteArray>
#include <QTest>

namespace TestSupport {

/// Draws on the test X server (LUMARET_TEST_DISPLAY) with OpenGL when the run has one, so that a
/// test reads the pixels a user's machine shows; without it the run's own platform stays. Device
/// pixels are logical pixels, so that pixel positions mean the same on every machine. Called
/// before the application object is made.
inline void useTestDisplay()
{
    const QByteArray display = qgetenv("LUMARET_TEST_DISPLAY");
    if (!display.isEmpty()) {
        qputenv("DISPLAY", display);
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("QSG_RHI_BACKEND", "opengl");
    }
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
}

/// Whether the run is one of continuous integration, which sets `CI` (to anything but "false" or
/// "0").
inline bool underContinuousIntegration()
{
    const QByteArray ci = qgetenv("CI").trimmed().toLower();
    return !ci.isEmpty() && ci != "false" && ci != "0";
}

/// The `main` of a pixel test: its application on the test display, then the test's functions.
template <typename Test, typename Application>
int runOnTestDisplay(int argc, char *argv[])
{
    useTestDisplay();
    Application application(argc, argv);
    Test test;
    return QTest::qExec(&test, argc, argv);
}

}

/// Skips a test function that needs the test X server (LUMARET_TEST_DISPLAY) where the run has
/// none, with the reason (a string literal). Under continuous integration, where a skip reads as
/// a pass, it fails with the reason instead: the run was to have one (test.sh starts it).
#define SKIP_WITHOUT_TEST_DISPLAY(reason)                                                        \
    do {                                                                                         \
        if (TestSupport::underContinuousIntegration())                                          \
            QFAIL("no test X server, though the run is one of continuous integration (CI is "    \
                  "set): " reason);                                                              \
        QSKIP(reason);                                                                           \
    } while (false)
