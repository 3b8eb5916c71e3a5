// The check every file meets on its way into the library or the display's files, per megabyte of
// the file: for each kind an ordinary file (a photograph of 3000 x 2250 as PNG and as a JPEG of
// 4000 x 3000, baseline and progressive; the system's font; seconds of sound and movie data; a
// track record of many sectors) and a crafted one, whose own sizes, counts or offsets ask the
// reader for the most work its bytes can: a PNG of one colour at the readers' allocation limit
// (and one as large as the check lets any PNG be),
// a grey progressive JPEG of 11000 x 11000 in 500 scans (and the same kind of file with nearly as
// many scans as its bytes allow, of 4000 x 4000 and of 6000 x 6000), a font collection whose 786,430
// fonts all name one directory of 65,535 records, one whose 5,000 fonts all name the system
// font's, the system font with a character map of 65,535 records that all name one subtable of
// 100,000 groups, a PNG of 64 x 64 pixels with 999 compressed texts that each inflate to 8 MB,
// and for the walked formats the smallest parts one after another; and plain backgrounds as
// image programs write them (a PNG of one bit a pixel of 4000 x 3000 and 8000 x 4000, a
// progressive JPEG at full colour of 8000 x 4000). `bytes_per_second` is the rate; the time of
// one check is the row's time.

#include "assetcheck.h"
#include "assetsamples.h"
#include "byteorder.h"
#include "costlyuse.h"
#include "craftedassets.h"
#include "plainimages.h"

#include <benchmark/benchmark.h>

#include <cmath>

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>

using TestSupport::bigEndian32;
using TestSupport::littleEndian32;

namespace {

/// A photograph's worth of detail: smooth shades with a little grain, which compress as
/// photographs do (a PNG of 3000 x 2250 takes about 11 MB).
QImage photograph(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    quint32 grain = 12345;
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            grain = grain * 1103515245u + 12345u;
            const int noise = int((grain >> 16) & 31) - 16;
            const int r = int(128 + 100 * std::sin(x * 0.004 + y * 0.001)) + noise;
            const int g = int(128 + 90 * std::sin(y * 0.005 - x * 0.002)) + noise;
            const int b = int(128 + 80 * std::cos((x + y) * 0.003)) + noise;
            line[x] = qRgb(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255));
        }
    }
    return image;
}

QByteArray encoded(const QImage &image, const char *format, bool progressive = false)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

QImage plain(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(40, 90, 160));
    return image;
}

QByteArray onePlainColour(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setQuality(0); // the most compression
    writer.write(image);
    return bytes;
}

/// The system font as every font of a collection of `fonts`.
QByteArray collectionOfTheSystemFont(quint32 fonts)
{
    return TestSupport::fontCollectionOfOneFont(TestSupport::sampleFont(), fonts);
}

QByteArray manyTexts()
{
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(QColor(0x20, 0x40, 0x60));
    return TestSupport::pngOfManyTexts(encoded(image, "png"), 999, 8'000'000);
}

QByteArray wav(qsizetype samples, bool manyChunks)
{
    QByteArray chunks;
    // Empty chunks before the sound, each one a step of the walk.
    if (manyChunks) {
        const QByteArray empty = QByteArray("junk") + littleEndian32(0);
        chunks.reserve(samples);
        while (chunks.size() + empty.size() <= samples)
            chunks += empty;
    }
    const QByteArray sound = manyChunks ? QByteArray(4, '\x80') : QByteArray(samples, '\x80');
    const QByteArray body = QByteArray("WAVE") + TestSupport::wavFormatChunk() + chunks + "data" +
            littleEndian32(quint32(sound.size())) + sound;
    return QByteArray("RIFF") + littleEndian32(quint32(body.size())) + body;
}

QByteArray mp4(qsizetype size, bool manyBoxes)
{
    QByteArray bytes = bigEndian32(16) + "ftypisom" + bigEndian32(0x200) + bigEndian32(8) + "moov";
    if (manyBoxes) {
        const QByteArray empty = bigEndian32(8) + "free";
        bytes.reserve(size);
        while (bytes.size() + empty.size() <= size)
            bytes += empty;
        return bytes;
    }
    return bytes + bigEndian32(quint32(size)) + "mdat" + QByteArray(size - 8, '\x5a');
}

QByteArray mp3(qsizetype size)
{
    // A tag, then frames of 417 bytes.
    QByteArray bytes("ID3\x04\0\0\0\0\x0f\x50", 10);
    bytes += QByteArray(2000, '\0');
    while (bytes.size() + 417 <= size)
        bytes += QByteArray("\xff\xfb\x90\x64", 4) + QByteArray(413, '\x11');
    return bytes;
}

QByteArray track(int sectors)
{
    api::TrackTimingRecord record;
    record.mutable_versiondata()->set_version("1");
    record.mutable_locationdata()->set_locationname("Home");
    for (int i = 0; i < sectors; ++i)
        record.mutable_timingdata()->add_bestsectortimes(30.0 + i);
    const std::string bytes = record.SerializeAsString();
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

QByteArray emptyFields(qsizetype size)
{
    // The record's location message, empty, again and again: each field one step of the parse.
    QByteArray bytes;
    bytes.reserve(size);
    while (bytes.size() + 2 <= size)
        bytes += QByteArray("\x12\x00", 2);
    return bytes;
}

void check(benchmark::State &state, const QString &name, const QByteArray &data)
{
    QString refusal;
    for (auto _ : state) {
        refusal = AssetCheck::refusal(name, data);
        benchmark::DoNotOptimize(refusal);
    }
    state.SetBytesProcessed(state.iterations() * data.size());
    state.counters["MB"] = double(data.size()) / 1e6;
    state.counters["taken"] = refusal.isEmpty() ? 1 : 0;
    state.SetLabel(refusal.isEmpty() ? std::string("taken") : refusal.left(60).toStdString());
}

#define CHECK(fn, name, make)                                                                      \
    void fn(benchmark::State &state)                                                               \
    {                                                                                              \
        static const QByteArray data = make;                                                       \
        check(state, QStringLiteral(name), data);                                                  \
    }

CHECK(BM_PngPhotograph, "images/photo.png", encoded(photograph(3000, 2250), "png"))
// 8000 x 4000 of four bytes: just under Qt's reader's 128 MB; and the largest a PNG of any
// compression may make.
CHECK(BM_PngPlainAtTheLimit, "images/plain.png", onePlainColour(8000, 4000))
CHECK(BM_PngPlainWithinTheBound, "images/plain.png", onePlainColour(2896, 2896))
CHECK(BM_PngPlainOneBit4000, "images/plain.png",
      TestSupport::plainPalettePng(4000, 3000, QColor(0x20, 0x40, 0x60)))
CHECK(BM_PngPlainOneBit8000, "images/plain.png",
      TestSupport::plainPalettePng(8000, 4000, QColor(0x20, 0x40, 0x60)))
CHECK(BM_PngManyTexts, "images/texts.png", manyTexts())
CHECK(BM_JpegPhotograph, "images/photo.jpg", encoded(photograph(4000, 3000), "jpeg"))
CHECK(BM_JpegPhotographProgressive, "images/photo.jpg",
      encoded(photograph(4000, 3000), "jpeg", true))
CHECK(BM_JpegPlainProgressive, "images/plain.jpg", encoded(plain(5600, 5600), "jpeg", true))
CHECK(BM_JpegPlainProgressiveFullColour, "images/plain.jpg",
      TestSupport::plainProgressiveJpeg(8000, 4000, QColor(0x20, 0x40, 0x60)))
CHECK(BM_JpegManyScans, "images/scans.jpg",
      TestSupport::progressiveJpegOfManyScans(11000, 11000, 500))
CHECK(BM_JpegFewerScansWithinTheBound, "images/scans.jpg",
      TestSupport::progressiveJpegOfManyScans(4000, 4000, 40))
CHECK(BM_JpegLargerFewerScansWithinTheBound, "images/scans.jpg",
      TestSupport::progressiveJpegOfManyScans(6000, 6000, 12))
CHECK(BM_FontSystem, "fonts/system.ttf", TestSupport::sampleFont())
CHECK(BM_FontCollectionOfOneDirectory, "fonts/many.ttf",
      TestSupport::fontCollectionOfOneDirectory(786430, 65535))
CHECK(BM_FontCollectionOfReadableFonts, "fonts/many.ttf", collectionOfTheSystemFont(5000))
CHECK(BM_FontSharedSubtable, "fonts/shared.ttf",
      TestSupport::fontOfOneSharedSubtable(TestSupport::sampleFont(), 65535, 100'000))
CHECK(BM_WavSound, "media/sound.wav", wav(8 << 20, false))
CHECK(BM_WavManyChunks, "media/chunks.wav", wav(8 << 20, true))
CHECK(BM_Mp3Frames, "media/sound.mp3", mp3(8 << 20))
CHECK(BM_Mp4Movie, "media/movie.mp4", mp4(8 << 20, false))
CHECK(BM_Mp4ManyBoxes, "media/boxes.mp4", mp4(8 << 20, true))
CHECK(BM_TrackRecord, "laptiming/record.trk", track(200000))
CHECK(BM_TrackEmptyFields, "laptiming/fields.trk", emptyFields(8 << 20))

BENCHMARK(BM_PngPhotograph)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PngPlainAtTheLimit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PngPlainWithinTheBound)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PngPlainOneBit4000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PngPlainOneBit8000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PngManyTexts)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_JpegPhotograph)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JpegPhotographProgressive)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JpegPlainProgressive)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JpegPlainProgressiveFullColour)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JpegManyScans)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_JpegFewerScansWithinTheBound)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JpegLargerFewerScansWithinTheBound)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FontSystem)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FontCollectionOfOneDirectory)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FontCollectionOfReadableFonts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FontSharedSubtable)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_WavSound)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WavManyChunks)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mp3Frames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mp4Movie)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mp4ManyBoxes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TrackRecord)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TrackEmptyFields)->Unit(benchmark::kMillisecond);

}

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's image and font readers need the application.
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
