// The cost of the file collections' SHA-1 maps, which every configuration read and write computes
// over the library and the device cache: a large collection (200 images and 20 MiB of media),
// many small files (the fixed cost per file), and the digest alone in memory for comparison. The
// files sit in the page cache after the first pass, so these are hashing and system-call costs,
// not disk reads.

#include "filecollection.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <openssl/evp.h>

#include <QCryptographicHash>
#include <QDir>
#include <QTemporaryDir>

namespace {

QByteArray noise(qsizetype size, std::uint64_t seed)
{
    QByteArray out(size, Qt::Uninitialized);
    std::uint64_t state = seed * 0x9e3779b97f4a7c15ull + 1;
    for (char &c : out) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        c = char(state);
    }
    return out;
}

struct Fixture
{
    QTemporaryDir dir;
    std::unique_ptr<FileCollection> collection;
    qint64 bytes = 0;
    int files = 0;
};

// 200 images of 20 to 80 KiB and four media files of 5 MiB.
Fixture &largeCollection()
{
    static Fixture fixture = [] {
        Fixture f;
        f.collection = std::make_unique<FileCollection>(f.dir.path() + "/device");
        for (int i = 0; i < 200; ++i) {
            const QByteArray data = noise(20 * 1024 + (i * 311) % (60 * 1024), std::uint64_t(i));
            f.collection->writeFile(QStringLiteral("images/img%1.png").arg(i), data);
            f.bytes += data.size();
        }
        for (int i = 0; i < 4; ++i) {
            const QByteArray data = noise(5 * 1024 * 1024, std::uint64_t(1000 + i));
            f.collection->writeFile(QStringLiteral("media/clip%1.mp3").arg(i), data);
            f.bytes += data.size();
        }
        f.files = 204;
        return f;
    }();
    return fixture;
}

Fixture &smallFiles()
{
    static Fixture fixture = [] {
        Fixture f;
        f.collection = std::make_unique<FileCollection>(f.dir.path() + "/device");
        for (int i = 0; i < 1000; ++i) {
            const QByteArray data = noise(100, std::uint64_t(i));
            f.collection->writeFile(QStringLiteral("images/icon%1.png").arg(i), data);
            f.bytes += data.size();
        }
        f.files = 1000;
        return f;
    }();
    return fixture;
}

void BM_HashLargeCollection(benchmark::State &state)
{
    Fixture &f = largeCollection();
    for (auto _ : state)
        benchmark::DoNotOptimize(f.collection->fileHashes());
    state.SetBytesProcessed(state.iterations() * f.bytes);
    state.SetItemsProcessed(state.iterations() * f.files);
}
BENCHMARK(BM_HashLargeCollection)->Unit(benchmark::kMillisecond);

// 100-byte files: the time per item is almost all per-file overhead (open, read, close, text).
void BM_HashManySmallFiles(benchmark::State &state)
{
    Fixture &f = smallFiles();
    for (auto _ : state)
        benchmark::DoNotOptimize(f.collection->fileHashes());
    state.SetItemsProcessed(state.iterations() * f.files);
}
BENCHMARK(BM_HashManySmallFiles)->Unit(benchmark::kMillisecond);

// One device file written during a sync: the atomic replace and the rescan of the folders.
void BM_WriteIntoLargeCollection(benchmark::State &state)
{
    Fixture &f = largeCollection();
    const QByteArray data = noise(state.range(0), 7);
    for (auto _ : state)
        benchmark::DoNotOptimize(f.collection->writeFile(QStringLiteral("images/sync.png"), data));
    state.SetBytesProcessed(state.iterations() * data.size());
}
BENCHMARK(BM_WriteIntoLargeCollection)->Arg(1024)->Arg(64 * 1024)->Unit(benchmark::kMicrosecond);

// The digest alone, in memory: what the collection uses, and Qt's own for comparison.
void BM_Sha1InMemory(benchmark::State &state)
{
    const QByteArray data = noise(20 * 1024 * 1024, 3);
    const bool openssl = state.range(0) == 0;
    for (auto _ : state) {
        if (openssl) {
            unsigned char digest[EVP_MAX_MD_SIZE];
            unsigned int length = 0;
            EVP_Digest(data.constData(), size_t(data.size()), digest, &length, EVP_sha1(), nullptr);
            benchmark::DoNotOptimize(digest);
        } else {
            benchmark::DoNotOptimize(QCryptographicHash::hash(data, QCryptographicHash::Sha1));
        }
    }
    state.SetLabel(openssl ? "openssl" : "QCryptographicHash");
    state.SetBytesProcessed(state.iterations() * data.size());
}
BENCHMARK(BM_Sha1InMemory)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}

BENCHMARK_MAIN();
