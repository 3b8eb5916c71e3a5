#pragma once

#include <cstddef>

/// Memory for sample values: large blocks get a mapping of their own, advised for huge pages.
class SampleMemory
{
public:
    /// Blocks from this size on are mapped; smaller ones come from the heap.
    static constexpr std::size_t mappedFrom = std::size_t(2) << 20;

    /// Address space for bytes; a mapped block's pages are backed only once written. Throws
    /// std::bad_alloc when there is none.
    explicit SampleMemory(std::size_t bytes);
    ~SampleMemory();
    SampleMemory(const SampleMemory &) = delete;
    SampleMemory &operator=(const SampleMemory &) = delete;

    std::byte *data() const { return m_data; }
    std::size_t size() const { return m_size; }
    bool contains(const void *first, std::size_t bytes) const;
    /// Gives the address space of a mapped block beyond its first bytes back.
    void shrink(std::size_t bytes);

private:
    std::byte *m_data = nullptr;
    std::size_t m_size = 0;
    bool m_mapped = false;
};
