#pragma once

#include "connectioncontext.h"
#include "datastreams.h"

#include <tuple>
#include <utility>

#include <QByteArrayList>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QThread>

/// What a receiver emitted, collected on the test's thread through queued connections, as the
/// application's consumers receive it.
class StreamCollector : public QObject
{
public:
    using CanFrame = std::tuple<QString, int, QList<uint>>;

    void attach(DataStreams *streams)
    {
        connect(streams, &DataStreams::liveValuesReceived, this,
                [this](qulonglong ms, const LiveValues &values) {
                    batches.append({ ms, values });
                });
        connect(streams, &DataStreams::canMessageReceived, this,
                [this](const QString &device, int address, const QList<uint> &data) {
                    canFrames.append({ device, address, data });
                });
        connect(streams, &DataStreams::notificationReceived, this,
                [this](const QString &type, const QString &message) {
                    notifications.append({ type, message });
                });
        connect(streams, &DataStreams::serialRxReceived, this,
                [this](const QByteArray &data) { serial.append(data); });
    }

    QList<std::pair<qulonglong, LiveValues>> batches;
    QList<CanFrame> canFrames;
    QList<std::pair<QString, QString>> notifications;
    QByteArrayList serial;
};

/// A receiver on its own thread inside a connection context, made and launched the way the
/// communications service does it; stopped when the harness goes.
class ReceiverHarness
{
public:
    explicit ReceiverHarness(const QString &target)
    {
        context.dataStreams = new DataStreams(target);
        context.dataStreamThread = new QThread;
        receiver = context.dataStreams;
        thread = context.dataStreamThread;
        collector.attach(context.dataStreams);
        context.dataStreams->moveToThread(context.dataStreamThread);
        context.dataStreamThread->start();
    }

    ~ReceiverHarness() { context.stopDataStream(); }

    void launch()
    {
        context.dataStreams->dead = false;
        QMetaObject::invokeMethod(context.dataStreams, "run", Qt::QueuedConnection);
    }

    DataStreams *streams() const { return context.dataStreams; }

    ConnectionContext context;
    StreamCollector collector;
    QPointer<DataStreams> receiver; ///< null once deleted
    QPointer<QThread> thread;
};
