#pragma once

#include <QTest>
#include <QtGlobal>

namespace TestSupport {

/// Qt Test's time for one test function: QTEST_FUNCTION_TIMEOUT where the run sets it (the
/// sanitizer run stretches it, its build being several times slower), else Qt Test's five minutes.
inline int testFunctionTimeoutMs()
{
    bool set = false;
    const int timeout = qEnvironmentVariableIntValue("QTEST_FUNCTION_TIMEOUT", &set);
    return set && timeout > 0 ? timeout : 5 * 60 * 1000;
}

/// How long a test waits for a state before it calls it missing: a tenth of a test function's
/// time, so that it follows the build's pace, and a state that never comes fails the function
/// with its own reason well before Qt Test stops the function. A state that comes is waited for
/// no longer than it takes, however busy the machine.
inline int stateTimeoutMs()
{
    return testFunctionTimeoutMs() / 10;
}

/// Waits until `state` holds; whether it came within the bound.
template <typename State>
[[nodiscard]] bool waitForState(State state)
{
    return QTest::qWaitFor(state, stateTimeoutMs());
}

}

// Qt Test's checks that wait for a state, within the bound.
#define WAIT_VERIFY(expr) QTRY_VERIFY_WITH_TIMEOUT(expr, TestSupport::stateTimeoutMs())
#define WAIT_VERIFY2(expr, message) \
    QTRY_VERIFY2_WITH_TIMEOUT(expr, message, TestSupport::stateTimeoutMs())
#define WAIT_COMPARE(actual, expected) \
    QTRY_COMPARE_WITH_TIMEOUT(actual, expected, TestSupport::stateTimeoutMs())
