#pragma once

#include "pagerows.h"

#include <QStringList>

namespace TestSupport {

/// The keys of the main window's pages, in the order of the table of pages (pagerows.h), the one
/// list of pages. The window tests visit them in this order.
inline const QStringList pageKeys = [] {
    QStringList keys;
    for (const PageRow &row : pageRows)
        keys.append(QLatin1String(row.key));
    return keys;
}();

}
