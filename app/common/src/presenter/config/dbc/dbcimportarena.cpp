// The DBC import's arenas: the blocks of finished imports kept for the next ones.
#include "dbcimportdetail.h"

#include <array>
#include <cstdlib>
#include <mutex>
#include <new>
#include <utility>

namespace DbcImportDetail {

// The blocks of the arenas of finished imports, kept for the next ones: taken from and given
// back to the system, a block's pages were faulted in anew on nearly every import, which cost
// as much as reading a small file. A few blocks are kept, up to 2 MiB in all; each knows its
// own size, as a kept block may serve a smaller request.
namespace ArenaBlocks {

constexpr size_t MostKept = 2 << 20;
// Before the memory an arena gets, keeping it aligned as the system's allocator does.
struct alignas(16) Header
{
    size_t size;
};

std::mutex mutex;
std::array<std::pair<void *, size_t>, 4> kept {};
size_t keptBytes = 0;

void *allocate(size_t size)
{
    {
        std::lock_guard lock(mutex);
        auto best = kept.end();
        for (auto it = kept.begin(); it != kept.end(); ++it) {
            if (it->first && it->second >= size && (best == kept.end() || it->second < best->second))
                best = it;
        }
        if (best != kept.end()) {
            keptBytes -= best->second;
            return static_cast<char *>(std::exchange(best->first, nullptr)) + sizeof(Header);
        }
    }
    void *raw = std::malloc(sizeof(Header) + size);
    if (!raw)
        throw std::bad_alloc();
    static_cast<Header *>(raw)->size = size;
    return static_cast<char *>(raw) + sizeof(Header);
}

void deallocate(void *block, size_t)
{
    void *raw = static_cast<char *>(block) - sizeof(Header);
    const size_t size = static_cast<Header *>(raw)->size;
    {
        std::lock_guard lock(mutex);
        if (keptBytes + size <= MostKept) {
            for (auto &slot : kept) {
                if (!slot.first) {
                    slot = { raw, size };
                    keptBytes += size;
                    return;
                }
            }
        }
    }
    std::free(raw);
}

}

}
