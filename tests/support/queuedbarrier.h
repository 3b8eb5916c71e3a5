#pragma once

#include <memory>

#include <QObject>
#include <QTest>

namespace TestSupport {

/// Waits until a call queued now on `context`'s thread (this one) has run: whatever was queued
/// there before it, such as the rest of a handler's work, has run by then. A test that checks
/// that something did not follow waits for this instead of for a time.
inline bool queuedWorkDone(QObject *context, int timeoutMs = 10000)
{
    const auto ran = std::make_shared<bool>(false);
    QMetaObject::invokeMethod(context, [ran] { *ran = true; }, Qt::QueuedConnection);
    return QTest::qWaitFor([&ran] { return *ran; }, timeoutMs);
}

}
