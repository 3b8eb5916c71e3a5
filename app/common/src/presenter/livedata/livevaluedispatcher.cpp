/*
 * Sorts the pairs of a live batch into events and channel values, keeping their order within each,
 * and emits up to two signals that carry the batch's timestamp.
 */
#include "livevaluedispatcher.h"

#include <algorithm>

LiveValueDispatcher::LiveValueDispatcher(QObject *parent) : QObject(parent) { }

void LiveValueDispatcher::updateLiveValues(qulonglong monotonicTimestampMs, LiveValues values)
{
    const auto isEvent = [](const auto &pair) { return pair.first.isEvent(); };
    // Most batches hold no event: they pass on as they came, without a copy.
    if (std::none_of(values.cbegin(), values.cend(), isEvent)) {
        if (!values.isEmpty())
            emit liveDataValuesRecieved(monotonicTimestampMs, values);
        return;
    }
    LiveValues events;
    LiveValues channels;
    channels.reserve(values.size());
    for (const auto &pair : std::as_const(values)) {
        if (isEvent(pair))
            events.append(pair);
        else
            channels.append(pair);
    }
    // There is at least one event here, as the check above found one; channels can be empty, when
    // the batch held nothing else.
    emit liveEventsRecieved(monotonicTimestampMs, events);
    if (!channels.isEmpty())
        emit liveDataValuesRecieved(monotonicTimestampMs, channels);
}

#include "moc_livevaluedispatcher.cpp"
