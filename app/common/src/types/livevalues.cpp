/*
 * Turns the values of a streamed message into (id, variant) pairs, appended in message order
 * behind whatever the batch already holds.
 */
#include "livevalues.h"

#include "messages.pb.h"

LiveValues liveValuesFromSignalValues(const api::SignalValues &message)
{
    LiveValues batch;
    appendLiveValues(batch, message);
    return batch;
}

void appendLiveValues(LiveValues &batch, const api::SignalValues &message)
{
    batch.reserve(batch.size() + message.livevalue_size());
    for (const api::SignalValue &v : message.livevalue()) {
        const TavrelId id(v.channelid());
        // The id alone decides which field is read, so a receiver can tell the variant's type from
        // it.
        if (id.isString())
            batch.append({ id, QVariant(QString::fromStdString(v.valuestr())) });
        else
            batch.append({ id, QVariant(v.value()) });
    }
}

void registerLiveValueTypes()
{
    qRegisterMetaType<TavrelId>("TavrelId");
    qRegisterMetaType<LiveValues>("LiveValues");
}
