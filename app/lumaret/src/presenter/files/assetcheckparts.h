#pragma once

// The parts of the asset check that the kinds share, and the checks of the kinds kept in files of
// their own (fonts, PNG images). Not for use outside the check.

#include <QByteArrayView>
#include <QString>
#include <QtEndian>

namespace AssetCheckParts {

inline quint32 bigEndian32(QByteArrayView data, qsizetype at)
{
    return qFromBigEndian<quint32>(data.data() + at);
}

inline quint16 bigEndian16(QByteArrayView data, qsizetype at)
{
    return qFromBigEndian<quint16>(data.data() + at);
}

/// The work a check does and the readers it hands the file to do: a step is a byte read or made
/// (inflated, drawn), a record read, a block of a JPEG visited. Every step is counted as it is
/// taken or, for a reader's, before the reader is called; once the count passes what the file's
/// bytes allow, the check stops and refuses the file.
class Work
{
public:
    explicit Work(quint64 allowed) : m_allowed(allowed) { }

    /// Counts `steps` more; whether the count is still within the allowance.
    bool spend(quint64 steps)
    {
        m_done = m_done + steps < m_done ? ~quint64(0) : m_done + steps;
        return m_done <= m_allowed;
    }
    /// Stops the work where the next step would pass the allowance, that step not taken.
    void stop() { m_stopped = true; }
    /// Counts `steps` more where they fit in the allowance, and otherwise stops the work; whether
    /// they fit.
    bool take(quint64 steps)
    {
        if (!within() || steps > left()) {
            stop();
            return false;
        }
        return spend(steps);
    }
    bool within() const { return !m_stopped && m_done <= m_allowed; }
    quint64 done() const { return m_done; }
    quint64 allowed() const { return m_allowed; }
    /// The steps left before the allowance.
    quint64 left() const { return m_done < m_allowed ? m_allowed - m_done : 0; }

private:
    quint64 m_allowed;
    quint64 m_done = 0;
    bool m_stopped = false;
};

/// The steps a font or a PNG of `bytes` bytes may ask of the check and the readers that use it:
/// 32 a byte, and 64 Mi besides, so that any image of up to 2,896 x 2,896 pixels, however well
/// it compresses, and any font whose tables are read a few times over, gets through. At some
/// 7 ns a step, a check takes at most about half a second, and a quarter more for each megabyte.
inline quint64 stepsAllowed(qsizetype bytes)
{
    return 32 * quint64(bytes) + (quint64(64) << 20);
}

QString endsBeforeItsEnd(qsizetype held);
QString shorterThanItSays(qsizetype held, quint64 said);
QString tooCostly(const QString &format);

/// Why a font file is refused, or nothing; its steps counted in `work`.
QString fontRefusal(QByteArrayView data, Work &work);

/// The steps decoding a PNG takes (every chunk walked, every compressed text or profile inflated,
/// the image data inflated and its picture made), counted in `work` until they pass its
/// allowance; false then.
bool pngWithinBound(QByteArrayView data, Work &work);

}
