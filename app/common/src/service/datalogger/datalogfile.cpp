#include "datalogfile.h"

#include "datalogfile.capnp.h"

#include <capnp/any.h>
#include <capnp/serialize-packed.h>
#include <kj/exception.h>

#include <QtEndian>

namespace DataLogFile {

namespace {

/// A list of numbers as a new list of Out, a type of T's size; a plain list of that size is
/// copied as a block, since both the file and this machine store numbers little-endian.
template<typename Out, typename T>
QList<Out> listOf(typename capnp::List<T>::Reader list)
{
    static_assert(sizeof(Out) == sizeof(T));
    const capnp::AnyList::Reader any(list);
    constexpr capnp::ElementSize plain =
            sizeof(T) == 8 ? capnp::ElementSize::EIGHT_BYTES : capnp::ElementSize::FOUR_BYTES;
    if (Q_BYTE_ORDER == Q_LITTLE_ENDIAN && any.getElementSize() == plain) {
        const kj::ArrayPtr<const kj::byte> bytes = any.getRawBytes();
        if (bytes.size() >= list.size() * sizeof(T)) {
            const Out *first = reinterpret_cast<const Out *>(bytes.begin());
            return QList<Out>(first, first + list.size());
        }
    }
    QList<Out> out;
    out.reserve(list.size());
    for (const T value : list)
        out.append(Out(value));
    return out;
}

// True when the list's elements are stored at their full size. A list pointer may claim any
// number of elements of size zero (or of a smaller size, read as zeros) without the file holding
// them; such a list is damaged here, and is refused before anything is sized from its count.
template<typename T>
bool storedWhole(typename capnp::List<T>::Reader list)
{
    const capnp::AnyList::Reader any(list);
    return any.getRawBytes().size() >= size_t(list.size()) * sizeof(T);
}

// The words of the message as read: every element a whole file stores takes room among them.
size_t messageWords(capnp::MessageReader &message)
{
    size_t words = 0;
    for (uint segment = 0;; ++segment) {
        const kj::ArrayPtr<const capnp::word> bytes = message.getSegment(segment);
        if (bytes.begin() == nullptr)
            break;
        words += bytes.size();
    }
    return words;
}

bool decode(int fd, DataLogContent &content, QString *error)
{
    capnp::ReaderOptions options;
    options.traversalLimitInWords = traversalLimitWords;
    options.nestingLimit = nestingLimit;
    capnp::PackedFdMessageReader message(fd, options);
    const dlf::DataLogFile::Reader root = message.getRoot<dlf::DataLogFile>();

    // Every count is checked against the file before a list is sized from it.
    const auto timestamps = root.getTimestamps();
    if (timestamps.size() == 0) {
        *error = QStringLiteral("the file holds no samples");
        return false;
    }
    if (!storedWhole<int64_t>(timestamps)) {
        *error = QStringLiteral("the time stamps are not stored in the file");
        return false;
    }
    // A channel holds a pointer and one value per time stamp: at least this many words each.
    const auto channels = root.getChannels();
    const quint64 channelWords = 1 + (quint64(timestamps.size()) * sizeof(float) + 7) / 8;
    if (quint64(channels.size()) * channelWords > messageWords(message)) {
        *error = QStringLiteral("the file claims %1 channels that it cannot hold")
                         .arg(channels.size());
        return false;
    }
    for (unsigned c = 0; c < channels.size(); ++c) {
        const auto values = channels[c].getValues();
        if (values.size() != timestamps.size()) {
            *error = QStringLiteral("channel %1 holds %2 values for %3 time stamps")
                             .arg(c)
                             .arg(values.size())
                             .arg(timestamps.size());
            return false;
        }
        if (!storedWhole<float>(values)) {
            *error = QStringLiteral("the values of channel %1 are not stored in the file").arg(c);
            return false;
        }
    }

    content.timestamps = listOf<TimestampMs, int64_t>(timestamps);
    content.ids.resize(channels.size());
    content.values.resize(channels.size());
    for (unsigned c = 0; c < channels.size(); ++c) {
        const auto channel = channels[c];
        content.ids[c] = channel.getId();
        content.values[c] = listOf<float, float>(channel.getValues());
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
