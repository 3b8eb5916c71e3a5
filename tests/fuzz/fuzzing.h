#pragma once

// What the fuzz targets share: Qt's messages kept out of the fuzzer's output, which would drown
// what it reports, and a broken invariant that ends the run, which the fuzzer then reports with
// the input that broke it.

#include <cstdlib>

#include <QtGlobal>

namespace Fuzz {

inline void dropMessage(QtMsgType, const QMessageLogContext &, const QString &)
{
}

inline void check(bool condition)
{
    if (!condition)
        std::abort();
}

}
