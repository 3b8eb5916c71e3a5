#pragma once

#include "samplecolumns.h"
#include "tavrelid.h"
#include "timestampms.h"

#include <QList>
#include <QString>

/// What a data log file holds: sample time stamps and, per channel, one received value per
/// time stamp (a column of values, which may point into the decoded file and keep it alive).
struct DataLogContent
{
    QList<TimestampMs> timestamps;
    QList<TavrelId::Raw> ids;
    SampleColumns values;
};

namespace DataLogFile {

/// Limits of the packed reader: words read in all, and depth of nested pointers.
constexpr quint64 traversalLimitWords = 52428800;
constexpr int nestingLimit = 64;
/// First segment of the message builder, in words.
constexpr unsigned firstSegmentWords = 1024;

/// Decodes the packed message read from fd and checks that it is a whole recording: at least one
/// time stamp and exactly one value per time stamp in every channel. On failure returns false
/// with the reason in error and leaves content empty.
bool read(int fd, DataLogContent &content, QString *error);

}
