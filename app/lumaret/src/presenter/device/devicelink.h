#pragma once

// What the device presenter and its parts share about the communications service: the log
// category their requests are told in, the check that the service is still there, and the way a
// request's outcome comes back to the GUI thread. The service itself is only declared here.

#include <utility>

#include <QLoggingCategory>
#include <QMetaObject>
#include <QPointer>

class communications;

Q_DECLARE_LOGGING_CATEGORY(presenterDevice)

namespace DeviceLink {

/// False, with a log line, once the service is gone: at the application's exit, the last event
/// pass may still deliver news that makes the pages ask for a request.
bool serviceAvailable(const communications *comms, const char *refusal);

/// Runs `work` on the receiver's thread, from the communications thread once it has done its
/// part. Posted to the receiver, so that it is dropped when the receiver is gone first (at exit
/// the application object may be gone too).
template<typename Receiver, typename Work>
void handBack(const QPointer<Receiver> &receiver, Work &&work)
{
    if (Receiver *alive = receiver.data())
        QMetaObject::invokeMethod(alive, std::forward<Work>(work), Qt::QueuedConnection);
}

}
