// Feeds arbitrary bytes to the tar reader and checks that whatever it accepts can be written again
// and reads back the same.

#include "fuzzing.h"
#include "tarreader.h"
#include "tarwriter.h"

#include <cstdint>
#include <cstdlib>

#include <QCoreApplication>

using Fuzz::dropMessage;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const bool ready = (qInstallMessageHandler(dropMessage), true);
    (void)ready;

    const TarReader reader(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    QByteArray archive;
    TarWriter writer(&archive);
    for (const TarReader::Entry &entry : reader.entries()) {
        if (entry.offset < 0 || entry.size < 0 || entry.offset + entry.size > qsizetype(size))
            std::abort();
        if (!writer.addFile(entry.name, reader.data(entry)))
            std::abort(); // the reader accepted a name the writer refuses
    }
    writer.finish();

    const TarReader again(archive);
    if (again.entries().size() != reader.entries().size())
        std::abort();
    for (qsizetype i = 0; i < again.entries().size(); ++i) {
        const auto &before = reader.entries()[i];
        const auto &after = again.entries()[i];
        if (before.name != after.name || reader.data(before) != again.data(after))
            std::abort();
    }
    return 0;
}
