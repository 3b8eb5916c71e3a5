#pragma once

#include <memory>

#include <QObject>
#include "statewait.h"


namespace TestSupport {

/// Waits until a call queued now on `context`'s thread (this one) has run: whatever was queued
/// there before it, such as the rest of a handler's work, has run by then. A test that checks
/// that something did not follow waits for this instead of for a time.
inline bool queuedWorkDone(QObject *context)
{
    const auto ran = std::make_shared<bool>(false);
    QMetaObject::invokeMethod(context, [ran] { *ran = true; }, Qt::QueuedConnection);
    return waitForState([&ran] { return *ran; });
}

}
