#pragma once

class CanMessageListModel;
class DataStreams;
class DevicePresenter;
class LiveValueDispatcher;
class RealtimeChannelData;
class SerialConsolePresenter;

/// The GUI-thread receivers of every data stream, in the order they hear of a live batch.
/// A missing one is left out.
struct LiveStreamConsumers
{
    LiveValueDispatcher *dispatcher = nullptr;
    DevicePresenter *device = nullptr;
    CanMessageListModel *canMessages = nullptr;
    RealtimeChannelData *realtime = nullptr;
    SerialConsolePresenter *serialConsole = nullptr;
};

/// Connects a new data stream to its consumers: live batches to the dispatcher, the device
/// presenter and the realtime store, in that order; CAN frames to the CAN table's own hand-over,
/// which runs on the stream's thread and keeps one pending frame per identifier, so a full bus
/// cannot queue calls on the GUI thread without bound; serial bytes queued to the console.
void connectDataStreamConsumers(DataStreams *stream, const LiveStreamConsumers &consumers);
