#pragma once

// What the sources of the configuration presenter share: the command being recorded, the sections
// held for the catalogue, and the copy made for the hooks. Not for use outside the presenter.

#include "configurationpresenter.h"
#include "protobufreflection.h"
#include "undorecord.h"

#include <memory>
#include <string>
#include <vector>

#include <google/protobuf/arena.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <QList>
#include <QString>

namespace ConfigurationPresenterDetail {

using google::protobuf::Message;
using ProtobufReflection::splitIndexedSegment;
using ProtobufReflection::splitPath;

// The copy a hook receives is of the whole document; in one arena it costs half as much to make
// and next to nothing to free. The arena lives as long as the copy. Its blocks grow to a
// megabyte, so that a large document takes a handful of allocations, not hundreds of 8 KiB ones.
inline std::shared_ptr<Message> deepCopy(const Message &message)
{
    google::protobuf::ArenaOptions options;
    options.start_block_size = 64 * 1024;
    options.max_block_size = 1024 * 1024;
    auto *arena = new google::protobuf::Arena(options);
    Message *copy = message.New(arena);
    copy->CopyFrom(message);
    return std::shared_ptr<Message>(copy, [arena](Message *) { delete arena; });
}

// The index in the last segment of an element path: "a.b[3]" gives 3.
inline int lastIndex(const QString &elementPath)
{
    return splitIndexedSegment(splitPath(elementPath).segment).index;
}

}

/// The command being recorded: its root and the records of the row changes it has made, in order;
/// rows being inserted wait for their end to be known by identity.
struct ConfigurationPresenter::Capture
{
    struct Insertion
    {
        QString listPath;
        int first = 0;
        int count = 0;
    };

    ConfigRoot *root = nullptr;
    QList<UndoRecord> records;
    QList<Insertion> insertions;
    // The rows the command added, once their insertion ended: the rules then look at them.
    QList<Insertion> added;
};

// One of the three sections the catalogue follows, with the copy last handed to it.
struct ConfigurationPresenter::HeldSection
{
    enum Kind { Channels, Enums, Associations };
    Kind kind;
    QString path;
    google::protobuf::Message *held;
    // The element lists of the section, in the order the catalogue counts their rows.
    std::vector<const google::protobuf::FieldDescriptor *> lists;
    // The serialisation of the held copy, when `bytesCurrent`.
    std::string bytes;
    bool bytesCurrent = false;
    // Whether the held copy is known to equal the document's section, so that a change inside
    // one element leaves the rest of it equal too.
    bool inStep = false;
};
