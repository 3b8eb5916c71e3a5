#include "datalogfile.h"

#include "datalogfile.capnp.h"
#include "samplememory.h"

#include <capnp/any.h>
#include <capnp/serialize-packed.h>
#include <kj/exception.h>
#include <kj/io.h>
#include <algorithm>
#include <limits>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QDebug>
#include <QtEndian>

namespace DataLogFile {

namespace {

/// Bytes of the file read at a time: the stream's own 8 KB would take a system call for each.
constexpr size_t readBufferBytes = 64 * 1024;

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

/// Adds a channel's values to columns: plain floats in the message that memory holds stay where
/// they are, as a view that keeps memory alive; values stored any other way (wider numbers or
/// structs, of which the reader takes each element's first four bytes) are copied.
void appendValues(SampleColumns &columns, const std::shared_ptr<SampleMemory> &memory,
                  capnp::List<float>::Reader list)
{
    const capnp::AnyList::Reader any(list);
    const qsizetype length = list.size();
    if (Q_BYTE_ORDER == Q_LITTLE_ENDIAN && any.getElementSize() == capnp::ElementSize::FOUR_BYTES) {
        const kj::ArrayPtr<const kj::byte> bytes = any.getRawBytes();
        if (memory->contains(bytes.begin(), size_t(length) * sizeof(float))) {
            // The reader hands out the message as constant; the memory is this reader's own.
            const auto offset = reinterpret_cast<const std::byte *>(bytes.begin()) - memory->data();
            columns.appendView(memory, reinterpret_cast<float *>(memory->data() + offset), length);
            return;
        }
    }
    columns.append(1, length);
    float *out = columns.column(columns.count() - 1);
    for (const float value : list)
        *out++ = value;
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

// The most words the packed file behind fd can unpack to: a zero tag byte and its count byte
// stand for up to 256 words of zeros, and nothing unpacks to more per byte. Unbounded when the
// size is unknown.
quint64 unpackedWordsAtMost(int fd)
{
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
        return std::numeric_limits<quint64>::max();
    return quint64(status.st_size) * 128 + 1;
}

bool decode(int fd, DataLogContent &content, QString *error)
{
    capnp::ReaderOptions options;
    options.traversalLimitInWords = traversalLimitWords;
    options.nestingLimit = nestingLimit;
    // The message is unpacked into memory of its own, which the received values then point into
    // rather than being copied out: address space for as much as the file can unpack to, up to
    // the reader's limit, of which only the pages the message fills are ever backed, the rest
    // given back once it is read.
    const size_t scratchWords = size_t(std::min(traversalLimitWords, unpackedWordsAtMost(fd)));
    const auto memory = std::make_shared<SampleMemory>(scratchWords * sizeof(capnp::word));
    kj::FdInputStream input(fd);
    kj::Array<kj::byte> buffer = kj::heapArray<kj::byte>(readBufferBytes);
    kj::BufferedInputStreamWrapper buffered(input, buffer);
    capnp::PackedMessageReader message(
            buffered, options,
            kj::arrayPtr(reinterpret_cast<capnp::word *>(memory->data()), scratchWords));
    const dlf::DataLogFile::Reader root = message.getRoot<dlf::DataLogFile>();

    // Every count is checked against the file before a list is sized from it. The reader takes
    // a number list in any form the format allows for one (numbers at least as wide, or structs
    // whose data begins with the number) and refuses one whose elements are narrower or lie
    // outside the message, so each time stamp and value it gives is stored in the file.
    const auto timestamps = root.getTimestamps();
    if (timestamps.size() == 0) {
        *error = QCoreApplication::translate("DataLogFile", "the file holds no samples");
        return false;
    }
    // A channel holds a pointer and one value per time stamp: at least this many words each.
    const auto channels = root.getChannels();
    const quint64 channelWords = 1 + (quint64(timestamps.size()) * sizeof(float) + 7) / 8;
    const size_t words = messageWords(message);
    if (quint64(channels.size()) * channelWords > words) {
        *error = QCoreApplication::translate("DataLogFile",
                                             "the file claims %1 channels that it cannot hold")
                         .arg(channels.size());
        return false;
    }
    for (unsigned c = 0; c < channels.size(); ++c) {
        const auto values = channels[c].getValues();
        if (values.size() != timestamps.size()) {
            *error = QCoreApplication::translate("DataLogFile",
                                                 "channel %1 holds %2 values for %3 time stamps")
                             .arg(c)
                             .arg(values.size())
                             .arg(timestamps.size());
            return false;
        }
    }

    // Every segment has been read by now.
    memory->shrink(words * sizeof(capnp::word));
    content.timestamps = listOf<TimestampMs, int64_t>(timestamps);
    content.ids.resize(channels.size());
    for (unsigned c = 0; c < channels.size(); ++c) {
        const auto channel = channels[c];
        content.ids[c] = channel.getId();
        appendValues(content.values, memory, channel.getValues());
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
        const QString detail = QString::fromUtf8(e.getDescription().cStr());
        // The reader's limits (its ReaderOptions, which its messages name) refuse a message past
        // the bound: a cause the user can act on, where the reader's words would only confuse.
        if (detail.contains(QLatin1StringView("ReaderOptions")))
            *error = QCoreApplication::translate(
                             "DataLogFile",
                             "the file unpacks to more than a data log can hold (%1 MiB)")
                             .arg(traversalLimitWords * sizeof(capnp::word) / (1024 * 1024));
        // Any other refusal of the reader is a file that is cut short or not a data log; what
        // exactly the reader met, in its own words, is for the log.
        else
            *error = QCoreApplication::translate("DataLogFile",
                                                 "the file is damaged or is not a data log");
        qInfo().noquote() << "The data log reader refused the file:" << detail;
    } catch (const std::bad_alloc &) {
        *error = QCoreApplication::translate("DataLogFile", "not enough memory for the file");
    }
    if (!ok)
        content = {};
    return ok;
}

}
