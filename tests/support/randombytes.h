#pragma once

#include <QByteArray>
#include <QRandomGenerator>

namespace TestSupport {

/// Bytes that do not compress and are the same for the same seed in every run.
inline QByteArray randomBytes(int size, quint32 seed)
{
    QRandomGenerator generator(seed);
    QByteArray out(size, Qt::Uninitialized);
    for (char &c : out)
        c = char(generator.generate() & 0xff);
    return out;
}

}
