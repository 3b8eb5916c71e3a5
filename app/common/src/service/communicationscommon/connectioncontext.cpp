#include "connectioncontext.h"

#include <QThread>

ConnectionContext::~ConnectionContext()
{
    // A receiver still owned here would be lost with its thread running; the service stops it
    // before it drops the context.
    Q_ASSERT(!dataStreams && !dataStreamThread);
}

bool ConnectionContext::stopDataStream(std::chrono::milliseconds wait)
{
    return DataStreams::stopThread(dataStreams, dataStreamThread, wait);
}
