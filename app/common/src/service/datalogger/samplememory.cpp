#include "samplememory.h"

#include <new>
#include <sys/mman.h>
#include <unistd.h>

SampleMemory::SampleMemory(std::size_t bytes) : m_size(bytes), m_mapped(bytes >= mappedFrom)
{
    if (!m_mapped) {
        m_data = static_cast<std::byte *>(::operator new(bytes));
        return;
    }
    // A recording's blocks are tens of megabytes, written once from end to end: in 2 MB pages
    // that is one page fault where 4 KB pages take 512, and faults are most of the cost of
    // fresh memory.
    void *mapped = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE,
                          MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (mapped == MAP_FAILED)
        throw std::bad_alloc();
    ::madvise(mapped, bytes, MADV_HUGEPAGE);
    m_data = static_cast<std::byte *>(mapped);
}

SampleMemory::~SampleMemory()
{
    if (!m_mapped)
        ::operator delete(m_data);
    else if (m_size > 0)
        ::munmap(m_data, m_size);
}

bool SampleMemory::contains(const void *first, std::size_t bytes) const
{
    const auto *begin = static_cast<const std::byte *>(first);
    return begin >= m_data && bytes <= m_size && std::size_t(begin - m_data) <= m_size - bytes;
}

void SampleMemory::shrink(std::size_t bytes)
{
    if (!m_mapped)
        return;
    const std::size_t page = std::size_t(::sysconf(_SC_PAGESIZE));
    const std::size_t kept = (bytes + page - 1) / page * page;
    if (kept >= m_size)
        return;
    ::munmap(m_data + kept, m_size - kept);
    m_size = kept;
}
