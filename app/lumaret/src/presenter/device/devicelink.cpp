/*
 * Holds the log category for device requests and the null check that refuses them.
 */
#include "devicelink.h"

#include <QDebug>

Q_LOGGING_CATEGORY(presenterDevice, "presenter.device")

bool DeviceLink::serviceAvailable(const communications *comms, const char *refusal)
{
    if (comms)
        return true;
    qCInfo(presenterDevice) << "Communications have stopped;" << refusal;
    return false;
}
