#pragma once

#include <QtGlobal>

/// The layout the tar reader and writer share.
namespace TarFormat {

/// Every header is one block, and every entry's data is padded to whole blocks.
constexpr qsizetype blockSize = 512;

} // namespace TarFormat
