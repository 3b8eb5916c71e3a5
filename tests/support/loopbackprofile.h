#pragma once

#include <QByteArray>

namespace TestSupport {

/// Settings text for an application run by a test: the display is looked for on this machine
/// only, and every internet service of the maker is a closed port on loopback, so that nothing
/// (not even a name lookup) leaves the machine.
inline QByteArray loopbackServices()
{
    return QByteArrayLiteral("[services]\n"
                             "firmwareUpdateUrl=http://127.0.0.1:9/updates\n"
                             "releaseHistoryUrl=http://127.0.0.1:9\n"
                             "crashReportUrl=http://127.0.0.1:9\n"
                             "mapTileUrl=http://127.0.0.1:9/tiles/{z}/{x}/{y}.png\n");
}

}
