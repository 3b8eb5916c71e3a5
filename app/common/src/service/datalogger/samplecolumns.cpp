/*
 * Keeps float columns as plain pointers into shared memory blocks. Every added column puts its
 * pointer in m_columns while m_blocks holds the owner, so the pointers stay valid until clear() or
 * destruction.
 */
#include "samplecolumns.h"

#include "samplememory.h"

#include <algorithm>

SampleColumns::~SampleColumns() = default;

QList<float> SampleColumns::toList(qsizetype c) const
{
    const float *first = column(c);
    return QList<float>(first, first + m_length);
}

std::size_t SampleColumns::heldBytes() const
{
    std::size_t bytes = 0;
    // Blocks count whole, even where the columns cover only part of one.
    for (const std::shared_ptr<SampleMemory> &block : m_blocks)
        bytes += block->size();
    return bytes;
}

void SampleColumns::append(qsizetype count, qsizetype length)
{
    if (count <= 0)
        return;
    setLength(length);
    auto block = std::make_shared<SampleMemory>(std::size_t(count) * std::size_t(length) *
                                                sizeof(float));
    auto *first = reinterpret_cast<float *>(block->data());
    // Columns lie back to back: with a length of 60000, the block's third column starts at float
    // 120000.
    for (qsizetype c = 0; c < count; ++c)
        m_columns.push_back(first + c * length);
    m_blocks.push_back(std::move(block));
}

void SampleColumns::append(qsizetype count, qsizetype length, float value)
{
    // The old count marks the first new column, so the fill leaves earlier ones untouched.
    const qsizetype first = this->count();
    append(count, length);
    for (qsizetype c = first; c < this->count(); ++c)
        std::fill_n(column(c), length, value);
}

void SampleColumns::appendView(const std::shared_ptr<SampleMemory> &memory, float *first,
                               qsizetype length)
{
    Q_ASSERT(memory->contains(first, std::size_t(length) * sizeof(float)));
    setLength(length);
    // Successive views into the same memory share one owner entry.
    if (m_blocks.empty() || m_blocks.back() != memory)
        m_blocks.push_back(memory);
    m_columns.push_back(first);
}

void SampleColumns::clear()
{
    m_columns.clear();
    m_blocks.clear();
    m_length = 0;
}

void SampleColumns::setLength(qsizetype length)
{
    // A different length is accepted only while there are no columns, as after clear().
    Q_ASSERT(m_columns.empty() || length == m_length);
    m_length = length;
}
