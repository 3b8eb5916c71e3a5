#include "devicefilesize.h"

#include <QString>

namespace {

// The bytes a length takes as a variable-length integer of the wire form.
qint64 lengthBytes(quint64 value)
{
    qint64 bytes = 1;
    while (value >= 0x80) {
        value >>= 7;
        ++bytes;
    }
    return bytes;
}

// A field of bytes: its tag, its length and the bytes; an empty one is not written at all.
qint64 bytesField(qint64 bytes)
{
    return bytes == 0 ? 0 : 1 + lengthBytes(quint64(bytes)) + bytes;
}

}

qint64 DeviceFileSize::callSize(QStringView name, qint64 bytes)
{
    // The list of files of the call holds one file: its name and its data.
    const qint64 file = bytesField(name.toUtf8().size()) + bytesField(bytes);
    return 1 + lengthBytes(quint64(file)) + file;
}

bool DeviceFileSize::fitsOneCall(QStringView name, qint64 bytes)
{
    return bytes >= 0 && callSize(name, bytes) <= callBytes;
}

qint64 DeviceFileSize::largestFile(QStringView name)
{
    // The framing takes a few bytes more than the name: the largest file lies just below.
    qint64 bytes = callBytes - callSize(name, 0);
    while (bytes > 0 && !fitsOneCall(name, bytes))
        --bytes;
    return bytes;
}
