/*
 * Links one data stream to whichever receivers are present; each link stands alone behind its own
 * null check, so leaving one receiver out does not affect the others.
 */
#include "livestreamconsumers.h"

#include "canmessagelistmodel.h"
#include "datastreams.h"
#include "devicepresenter.h"
#include "livevaluedispatcher.h"
#include "realtimechanneldata.h"
#include "serialconsolepresenter.h"

void connectDataStreamConsumers(DataStreams *stream, const LiveStreamConsumers &consumers)
{
    if (!stream)
        return;
    // Qt serves the receivers of one signal in the order they were connected, so moving the
    // liveValuesReceived blocks would change who hears of a batch first.
    if (consumers.dispatcher)
        QObject::connect(stream, &DataStreams::liveValuesReceived, consumers.dispatcher,
                         &LiveValueDispatcher::updateLiveValues);
    if (consumers.device)
        QObject::connect(stream, &DataStreams::liveValuesReceived, consumers.device,
                         &DevicePresenter::updateLiveChannelValues);
    // Naming the table as context object ends the connection when the table is destroyed, which
    // keeps the captured pointer from being used afterwards. The direct connection runs the lambda
    // on the emitting thread, so it may only call what can run there.
    if (CanMessageListModel *can = consumers.canMessages)
        QObject::connect(
                stream, &DataStreams::canMessageReceived, can,
                [can](const QString &device, int address, const QList<uint> &data) {
                    can->queueMessage(device, address, data);
                },
                Qt::DirectConnection);
    if (consumers.realtime)
        QObject::connect(stream, &DataStreams::liveValuesReceived, consumers.realtime,
                         &RealtimeChannelData::realtimeChannelValuesUpdate);
    // Queued delivery means the console handles the bytes from its own thread's event loop, after
    // the emit has returned.
    if (consumers.serialConsole)
        QObject::connect(stream, &DataStreams::serialRxReceived, consumers.serialConsole,
                         &SerialConsolePresenter::onSerialRxReceived, Qt::QueuedConnection);
}
