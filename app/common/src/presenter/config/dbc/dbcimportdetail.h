#pragma once

// What the sources of the DBC import share: a file's bytes as they are read, and the arenas the
// results are built on. Not for use outside the import.

#include "dbcimport.h"

#include <cstddef>
#include <google/protobuf/arena.h>
#include <memory>
#include <utility>

#include <QByteArray>
#include <QString>
#include <QtGlobal>

class QIODevice;

namespace DbcImportDetail {

// Room on the caller's stack for the whole of a small file.
struct FileRoom
{
    char bytes[64 * 1024];
};

/// The bytes of a device as they are, and whether it is in text mode.
std::pair<QByteArray, bool> contentOf(QIODevice &device);
/// The whole file's bytes as they are; null, and reported, when it cannot be opened.
QByteArray readDbcFile(const QString &filePath, FileRoom &room, DbcImportReport *report);

/// The allocator of the blocks of the arenas of imports, which keeps a few freed blocks.
namespace ArenaBlocks {
void *allocate(size_t size);
void deallocate(void *block, size_t);
}

// A new message on an arena of its own, as a passing result that the caller copies where it
// belongs: building and freeing thousands of signals or enumeration values then costs next to
// nothing. The arena's first block is large enough for what a typical file gives (a few times
// its size), so that it seldom grows; a small file's block stays small.
template<typename Message>
std::shared_ptr<Message> newOnArena(qint64 fileSize)
{
    constexpr qint64 bytesPerFileByte = 4;
    constexpr qint64 smallestFirstBlock = 4 << 10;
    constexpr qint64 largestFirstBlock = 64 << 20;
    google::protobuf::ArenaOptions options;
    options.block_alloc = ArenaBlocks::allocate;
    options.block_dealloc = ArenaBlocks::deallocate;
    options.max_block_size = 64 << 10;
    options.start_block_size =
            size_t(qBound(smallestFirstBlock, fileSize * bytesPerFileByte, largestFirstBlock));
    auto *arena = new google::protobuf::Arena(options);
    Message *message = google::protobuf::Arena::CreateMessage<Message>(arena);
    return std::shared_ptr<Message>(message, [arena](Message *) { delete arena; });
}

}
