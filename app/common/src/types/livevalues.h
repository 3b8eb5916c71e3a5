#pragma once

#include "tavrelid.h"

#include <QList>
#include <QVariant>

#include <utility>

namespace api {
class SignalValues;
}

/// One live-value batch: (channel, value) pairs in the order the display sent them. A value is a
/// QString for string-valued channels (the id's string bit) and a double otherwise.
using LiveValues = QList<std::pair<TavrelId, QVariant>>;

/// Builds the batch of one streamed message; its time stamp is message.timestamp().
LiveValues liveValuesFromSignalValues(const api::SignalValues &message);
/// Appends the values of one streamed message to a batch, so a receiver can reuse its list.
void appendLiveValues(LiveValues &batch, const api::SignalValues &message);

Q_DECLARE_METATYPE(LiveValues)

/// Registers the shared value types with the meta-type system, so they cross queued connections.
void registerLiveValueTypes();
