#include "datalogfile.h"

#include "datalogfile.capnp.h"

#include <capnp/serialize-packed.h>
#include <kj/exception.h>

namespace DataLogFile {

namespace {

bool decode(int fd, DataLogContent &content, QString *error)
{
    capnp::ReaderOptions options;
    options.traversalLimitInWords = traversalLimitWords;
    options.nestingLimit = nestingLimit;
    capnp::PackedFdMessageReader message(fd, options);
    const dlf::DataLogFile::Reader root = message.getRoot<dlf::DataLogFile>();

    const auto timestamps = root.getTimestamps();
    if (timestamps.size() == 0) {
        *error = QStringLiteral("the file holds no samples");
        return false;
    }
    content.timestamps.resize(timestamps.size());
    for (unsigned i = 0; i < timestamps.size(); ++i)
        content.timestamps[i] = timestamps[i];

    const auto channels = root.getChannels();
    content.ids.resize(channels.size());
    content.values.resize(channels.size());
    for (unsigned c = 0; c < channels.size(); ++c) {
        const auto channel = channels[c];
        const auto values = channel.getValues();
        if (values.size() != timestamps.size()) {
            *error = QStringLiteral("channel %1 holds %2 values for %3 time stamps")
                             .arg(c)
                             .arg(values.size())
                             .arg(timestamps.size());
            return false;
        }
        content.ids[c] = channel.getId();
        QList<float> &list = content.values[c];
        list.resize(values.size());
        for (unsigned i = 0; i < values.size(); ++i)
            list[i] = values[i];
    }
    return true;
}

}

bool read(int fd, DataLogContent &content, QString *error)
{
    bool ok = false;
    try {
        ok = decode(fd, content, error);
    } catch (const kj::Exception &e) {
        *error = QString::fromUtf8(e.getDescription().cStr());
    }
    if (!ok)
        content = {};
    return ok;
}

}
