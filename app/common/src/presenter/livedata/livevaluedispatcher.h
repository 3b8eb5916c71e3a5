#pragma once

#include "livevalues.h"

#include <QObject>

/// Splits every live batch into its event occurrences and its channel values and hands each to
/// its own list; events go first, and an empty list is never passed on.
class LiveValueDispatcher : public QObject
{
    Q_OBJECT

public:
    explicit LiveValueDispatcher(QObject *parent = nullptr);

signals:
    void liveDataValuesRecieved(qulonglong monotonicTimestampMs, const LiveValues &values);
    void liveEventsRecieved(qulonglong monotonicTimestampMs, const LiveValues &values);

public slots:
    void updateLiveValues(qulonglong monotonicTimestampMs, LiveValues values);
};
