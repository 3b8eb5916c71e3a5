// Writes the seeds of fuzz_assetcheck that Qt and the schema make into the folder given, one file
// of each kind the check knows: a baseline and a progressive JPEG, a PNG, a WAV and a 64-bit WAV,
// an MP3 with and without its tag, a movie file with its movie box first and last, and a track
// record; the files whose headers ask for much work: a font collection of 2,000 fonts that all
// name one directory, one of 5,000 fonts that all name the system font's, the system font with a
// character map of 20,000 records naming one subtable, a PNG of 100 compressed texts that each
// inflate to 8 MB, and a grey progressive JPEG of 500 scans; and plain backgrounds as image
// programs write them, a PNG of one bit a pixel and a progressive JPEG at full colour, each of
// 8000 x 4000 pixels. Each stays under a mebibyte, the most the fuzzer is run at; the small font
// seeds are kept in the corpus (font_seeds.py).

#include "assetsamples.h"
#include "costlyuse.h"
#include "craftedassets.h"
#include "plainimages.h"

#include <QDir>
#include <QFile>
#include <QCoreApplication>
#include <QImage>

using TestSupport::bigEndian32;

namespace {

QByteArray jpeg(bool progressive)
{
    QImage image(24, 16, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 10, y * 15, (x ^ y) * 8));
    }
    return TestSupport::jpegFile(image, progressive);
}

/// The system font as every font of a collection of `fonts`.
QByteArray collectionOfTheSystemFont(quint32 fonts)
{
    return TestSupport::fontCollectionOfOneFont(TestSupport::sampleFont(), fonts);
}

QByteArray frames()
{
    QByteArray bytes;
    for (int i = 0; i < 2; ++i)
        bytes += QByteArray("\xff\xfb\x10\x64", 4) + TestSupport::randomBytes(100, 20 + i);
    return bytes;
}

}

int main(int argc, char **argv)
{
    // Qt's image writers are plugins, which the application object finds.
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const QByteArray samples = TestSupport::randomBytes(64, 11);
    const QByteArray movieBox = bigEndian32(8) + "moov";
    const QByteArray mediaBox = bigEndian32(8 + 64) + "mdat" + samples;
    const QList<std::pair<QString, QByteArray>> seeds {
        { "baseline.jpg", jpeg(false) },
        { "progressive.jpg", jpeg(true) },
        { "image.png", TestSupport::sampleAsset(QStringLiteral("x.png")) },
        { "sound.wav", TestSupport::sampleAsset(QStringLiteral("x.wav"), samples) },
        { "sound64.wav", TestSupport::rf64Wav(4 + 36 + 24 + 8 + 64, 64, samples) },
        { "tagged.mp3", TestSupport::sampleAsset(QStringLiteral("x.mp3"), frames()) },
        { "untagged.mp3", frames() },
        { "movie-first.mp4", TestSupport::sampleAsset(QStringLiteral("x.mp4"), samples) },
        { "movie-last.mp4",
          bigEndian32(16) + "ftypisom" + bigEndian32(0x200) + mediaBox + movieBox },
        { "track.trk", TestSupport::sampleTrack() },
        { "many-fonts.ttc", TestSupport::fontCollectionOfOneDirectory(2000, 64) },
        { "many-scans.jpg", TestSupport::progressiveJpegOfManyScans(64, 48, 500) },
        { "many-readable-fonts.ttc", collectionOfTheSystemFont(5000) },
        { "shared-subtable.ttf",
          TestSupport::fontOfOneSharedSubtable(TestSupport::sampleFont(), 20000, 4000) },
        { "many-texts.png",
          TestSupport::pngOfManyTexts(TestSupport::sampleAsset(QStringLiteral("x.png")), 100,
                                      8'000'000) },
        { "plain-background.png", TestSupport::plainPalettePng(8000, 4000, QColor(0x20, 0x40, 0x60)) },
        { "plain-background.jpg",
          TestSupport::plainProgressiveJpeg(8000, 4000, QColor(0x20, 0x40, 0x60)) },
    };
    for (const auto &[name, bytes] : seeds) {
        if (bytes.size() > (1 << 20))
            return 3;
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return 1;
    }
    return 0;
}
