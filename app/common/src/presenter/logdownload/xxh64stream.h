#pragma once

#include <QByteArrayView>
#include <QString>

struct XXH64_state_s;

/// XXH64 with seed 0 over data given in pieces, as the display hashes its log files.
class Xxh64Stream
{
public:
    Xxh64Stream();
    ~Xxh64Stream();
    Xxh64Stream(const Xxh64Stream &) = delete;
    Xxh64Stream &operator=(const Xxh64Stream &) = delete;

    /// False when the state could not be made or an update failed; the digest is then void.
    bool isValid() const { return m_state && m_ok; }
    void update(QByteArrayView data);
    /// 16 lower-case hexadecimal digits, zero-padded; empty when the stream is not valid.
    QString hex() const;

    static QString hexOf(quint64 digest);

private:
    XXH64_state_s *m_state = nullptr;
    bool m_ok = false;
};
