#pragma once

#include <memory>
#include <vector>

#include <QList>

class SampleMemory;

/// Per-channel sample columns of one length, each a contiguous run of floats in memory the
/// columns keep alive: columns added together share one block, and columns can point into
/// memory that holds them already, such as a decoded file's message, instead of copying it.
class SampleColumns
{
public:
    SampleColumns() = default;
    // Copies would write to each other's memory.
    SampleColumns(const SampleColumns &) = delete;
    SampleColumns &operator=(const SampleColumns &) = delete;
    SampleColumns(SampleColumns &&) noexcept = default;
    SampleColumns &operator=(SampleColumns &&) noexcept = default;
    ~SampleColumns();

    qsizetype count() const { return qsizetype(m_columns.size()); }
    float *column(qsizetype c) { return m_columns[std::size_t(c)]; }
    const float *column(qsizetype c) const { return m_columns[std::size_t(c)]; }
    QList<float> toList(qsizetype c) const;
    /// Bytes of the memory the columns keep alive.
    std::size_t heldBytes() const;

    /// Adds count columns of length samples in one new block, their values not yet set.
    void append(qsizetype count, qsizetype length);
    /// Adds count columns of length samples, each filled with value.
    void append(qsizetype count, qsizetype length, float value);
    /// Adds a column of length samples from first on, which lies in memory; the columns keep
    /// memory alive from now on.
    void appendView(const std::shared_ptr<SampleMemory> &memory, float *first, qsizetype length);
    void clear();

private:
    void setLength(qsizetype length);

    qsizetype m_length = 0;
    std::vector<float *> m_columns;
    std::vector<std::shared_ptr<SampleMemory>> m_blocks;
};
