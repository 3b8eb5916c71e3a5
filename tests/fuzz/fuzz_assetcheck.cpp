// Feeds arbitrary bytes to the check every file meets on its way into the library or the display's
// files, under the name of each kind it knows, and what the check takes to the readers that use
// it after: a font is registered as the window registers one (every font of a collection
// opened), an image is read at a scaled size as the window's pictures are, its texts and profile
// read with it. The bytes come from the user's disk and from the display: whatever sizes, offsets
// and counts they give, the check and those readers end (libFuzzer's -timeout bounds each input)
// and read nothing outside them. Aborts when a reason for a file cut short names another length
// than the file's own, or a stated end that does not lie past it, or when the check's work
// passes what it allows the file.

#include "assetcheck.h"
#include "assetuse.h"
#include "fuzzing.h"

#include <cstdint>
#include <cstdlib>
#include <google/protobuf/stubs/logging.h>

#include <QFontDatabase>
#include <QGuiApplication>
#include <QRegularExpression>

using Fuzz::check;
using Fuzz::dropMessage;

namespace {

bool setUp()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The check matches a name against its kind's wildcards, which Qt compiles at each call; its
    // regular expressions' just-in-time compiler took half of each input's time.
    qputenv("QT_ENABLE_REGEXP_JIT", "0");
    qInstallMessageHandler(dropMessage);
    // The track reader's parser logs each record it refuses.
    google::protobuf::SetLogHandler(nullptr);
    static int argc = 1;
    static char name[] = "fuzz_assetcheck";
    static char *argv[] = { name, nullptr };
    new QGuiApplication(argc, argv); // kept for the whole run: the image and font readers need it
    return true;
}

/// The reasons' lengths agree with the file: "it holds N bytes, where its own header says M"
/// with N its size and M more, "it ends after N bytes" with N its size.
void checkReason(const QString &reason, qsizetype size)
{
    static const QRegularExpression holds(
            QStringLiteral("^it is cut short: it holds (\\d+) bytes, where its own header says (\\d+)$"));
    static const QRegularExpression ends(QStringLiteral("^it is cut short: it ends after (\\d+) bytes"));
    if (const QRegularExpressionMatch match = holds.match(reason); match.hasMatch()) {
        check(match.captured(1).toLongLong() == size);
        bool read = false;
        const qulonglong said = match.captured(2).toULongLong(&read);
        check(read && said > qulonglong(size));
    } else if (const QRegularExpressionMatch match = ends.match(reason); match.hasMatch()) {
        check(match.captured(1).toLongLong() == size);
    }
}

/// What the window does with a file the check took: a gauge registers a font's first face and
/// the Fonts page draws its sample; an image is read at the size of the list's picture.
void use(const QString &name, QByteArrayView bytes)
{
    const QByteArray data = bytes.toByteArray();
    if (name.endsWith(u".ttf")) {
        const int id = QFontDatabase::addApplicationFontFromData(AssetUse::firstFace(data));
        if (id >= 0)
            QFontDatabase::removeApplicationFont(id);
        (void)AssetUse::fontSample(data, 24, Qt::black);
        return;
    }
    if (name.endsWith(u".png") || name.endsWith(u".jpg"))
        (void)AssetUse::picture(name, data, QSize(96, 96));
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const bool ready = setUp();
    (void)ready;
    static const QStringList names { "images/x.png",  "images/x.jpg", "media/x.wav",
                                     "media/x.mp3",   "media/x.mp4",  "fonts/x.ttf",
                                     "laptiming/x.trk" };
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const QString &name : names) {
        const AssetCheck::Verdict verdict = AssetCheck::verdict(name, bytes);
        checkReason(verdict.refusal, bytes.size());
        check(verdict.steps <= AssetCheck::stepsAllowed(name, bytes.size()) + (1 << 16));
        const bool image = name.endsWith(u".png") || name.endsWith(u".jpg");
        // The window's pictures of the library's files, which may have come in behind the
        // check's back, are read where their decoding is bounded.
        if (verdict.refusal.isEmpty() ||
            (image && AssetCheck::decodesWithinBound(name, bytes)))
            use(name, bytes);
    }
    return 0;
}
