// Packing and unpacking of large payloads, against the bare LZ4 + AES-128-CTR + HMAC-SHA-256 work
// on the same bytes. `bench_package --peak <mode> <MiB>` instead reports the peak memory of one
// call in a fresh process (modes: pack, bare-pack; prepare, which writes the container that the
// unpack, unpack-file and bare-unpack modes then read, so its own peak is not theirs).

#include "packagecontainer.h"
#include "packager.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <lz4.h>
#include <map>
#include <memory>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace {

// Mixed content like an archive's: already-compressed images and fonts (random), configuration
// and database pages (repetitive text and sparse binary records).
QByteArray mixedPayload(qsizetype size)
{
    QByteArray out(size, Qt::Uninitialized);
    std::uint64_t state = 0x9e3779b97f4a7c15ull;
    auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    };
    constexpr qsizetype chunk = 64 * 1024;
    static const char words[] = "speed rpm gear coolant oil pressure lap sector brake throttle ";
    for (qsizetype at = 0; at < size; at += chunk) {
        char *p = out.data() + at;
        const qsizetype n = std::min(chunk, size - at);
        switch (next() % 5) {
        case 0:
        case 1: // compressed media
            for (qsizetype i = 0; i + 8 <= n; i += 8) {
                const std::uint64_t v = next();
                std::memcpy(p + i, &v, 8);
            }
            for (qsizetype i = n & ~qsizetype(7); i < n; ++i)
                p[i] = char(next());
            break;
        case 2:
        case 3: // text
            for (qsizetype i = 0; i < n; ++i)
                p[i] = (i % 97 == 0) ? char('0' + next() % 10)
                                     : words[(i + at / 7) % (sizeof words - 1)];
            break;
        default: // database pages: small records in mostly empty pages
            std::memset(p, 0, std::size_t(n));
            for (qsizetype i = 0; i + 16 <= n; i += 64) {
                const std::uint64_t v = next() & 0xffff;
                std::memcpy(p + i, &v, 8);
            }
        }
    }
    return out;
}

const QByteArray &payload(int mib)
{
    static std::map<int, QByteArray> cache;
    auto it = cache.find(mib);
    if (it == cache.end())
        it = cache.emplace(mib, mixedPayload(qsizetype(mib) << 20)).first;
    return it->second;
}

const QByteArray &container(int mib)
{
    static std::map<int, QByteArray> cache;
    auto it = cache.find(mib);
    if (it == cache.end())
        it = cache.emplace(mib, Packager::packString(payload(mib))).first;
    return it->second;
}

void cipher(unsigned char *out, const unsigned char *in, int length, const PackageKeys &keys,
            const unsigned char *iv)
{
    EVP_CIPHER_CTX *context = EVP_CIPHER_CTX_new();
    int written = 0;
    EVP_EncryptInit_ex(context, EVP_aes_128_ctr(), nullptr, keys.aes, iv);
    EVP_EncryptUpdate(context, out, &written, in, length);
    EVP_CIPHER_CTX_free(context);
}

// The least work any container of this kind needs: compress, encipher, MAC, into one buffer.
std::size_t barePack(const QByteArray &data, const PackageKeys &keys)
{
    const int bound = LZ4_compressBound(int(data.size())) + 56;
    std::unique_ptr<char[]> out(new char[std::size_t(bound)]);
    auto *bytes = reinterpret_cast<unsigned char *>(out.get());
    RAND_bytes(bytes + 8, 16);
    const int n =
            LZ4_compress_default(data.constData(), out.get() + 24, int(data.size()), bound - 56);
    cipher(bytes + 24, bytes + 24, n, keys, bytes + 8);
    unsigned int macLength = 0;
    HMAC(EVP_sha256(), keys.mac, 32, bytes, std::size_t(24 + n), bytes + 24 + n, &macLength);
    benchmark::DoNotOptimize(out.get());
    return std::size_t(n) + 56;
}

// Check the MAC, decipher into a block buffer, decompress into the output.
int bareUnpack(const QByteArray &package, const PackageKeys &keys)
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(package.constData());
    const int n = int(package.size()) - 56;
    unsigned char mac[32];
    unsigned int macLength = 0;
    HMAC(EVP_sha256(), keys.mac, 32, bytes, std::size_t(24 + n), mac, &macLength);
    if (CRYPTO_memcmp(mac, bytes + 24 + n, 32) != 0)
        return -1;
    std::unique_ptr<char[]> block(new char[std::size_t(n)]);
    cipher(reinterpret_cast<unsigned char *>(block.get()), bytes + 24, n, keys, bytes + 8);
    int plain = 0;
    std::memcpy(&plain, package.constData() + 4, 4);
    std::unique_ptr<char[]> out(new char[std::size_t(plain)]);
    const int result = LZ4_decompress_safe(block.get(), out.get(), n, plain);
    benchmark::DoNotOptimize(out.get());
    return result;
}

void setCounters(benchmark::State &state, int mib)
{
    state.SetBytesProcessed(state.iterations() * (qint64(mib) << 20));
    state.counters["ratio"] = double(container(mib).size()) / double(payload(mib).size());
}

void BM_Pack(benchmark::State &state)
{
    const int mib = int(state.range(0));
    const QByteArray &data = payload(mib);
    for (auto _ : state)
        benchmark::DoNotOptimize(Packager::packString(data));
    setCounters(state, mib);
}

void BM_BarePack(benchmark::State &state)
{
    const int mib = int(state.range(0));
    const QByteArray &data = payload(mib);
    const PackageKeys keys = Packager::keys();
    for (auto _ : state)
        benchmark::DoNotOptimize(barePack(data, keys));
    setCounters(state, mib);
}

void BM_Unpack(benchmark::State &state)
{
    const int mib = int(state.range(0));
    const QByteArray &package = container(mib);
    for (auto _ : state) {
        const QByteArray out = Packager::unpackString(package);
        if (out.size() != payload(mib).size())
            state.SkipWithError("unpack failed");
        benchmark::DoNotOptimize(out.constData());
    }
    setCounters(state, mib);
}

void BM_BareUnpack(benchmark::State &state)
{
    const int mib = int(state.range(0));
    const QByteArray &package = container(mib);
    const PackageKeys keys = Packager::keys();
    for (auto _ : state) {
        if (bareUnpack(package, keys) != payload(mib).size())
            state.SkipWithError("unpack failed");
    }
    setCounters(state, mib);
}

void sizes(benchmark::internal::Benchmark *b)
{
    b->Arg(1)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(BM_Pack)->Apply(sizes);
BENCHMARK(BM_BarePack)->Apply(sizes);
BENCHMARK(BM_Unpack)->Apply(sizes);
BENCHMARK(BM_BareUnpack)->Apply(sizes);

long currentRssKib()
{
    long pages = 0, resident = 0;
    FILE *statm = std::fopen("/proc/self/statm", "r");
    if (statm) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

long peakRssKib()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// One call in a fresh process: the rise of the peak resident size over what the process held
// just before it. Inputs are prepared so that nothing before the call peaks higher.
int peak(const QString &mode, int mib)
{
    const QString file = QDir::temp().filePath(QString("bench_package_%1.bin").arg(mib));
    const PackageKeys keys = Packager::keys();
    QByteArray input;
    const bool packing = mode == "pack" || mode == "bare-pack";
    if (packing) {
        input = mixedPayload(qsizetype(mib) << 20);
    } else {
        if (mode == "prepare")
            return Packager::packFile(file, mixedPayload(qsizetype(mib) << 20)) ? 0 : 1;
        if (!QFile::exists(file)) {
            std::fprintf(stderr, "run --peak prepare %d first\n", mib);
            return 1;
        }
        if (mode != "unpack-file") {
            // The container was made by another run; reading it is all this process has done.
            QFile f(file);
            if (!f.open(QIODevice::ReadOnly))
                return 1;
            input = f.readAll();
        }
    }
    // The application's bound on a payload is below the largest sizes measured here: the
    // measure raises it to the payload's own size.
    const qint64 payloadBytes = qint64(mib) << 20;
    const qint64 bound = std::max(Packager::largestPayload, payloadBytes);
    const long before = currentRssKib();
    const long peakBefore = peakRssKib();
    qsizetype produced = 0;
    if (mode == "pack")
        produced = Packager::packString(input).size();
    else if (mode == "bare-pack")
        produced = qsizetype(barePack(input, keys));
    else if (mode == "unpack")
        produced = Packager::unpackString(input, bound).size();
    else if (mode == "unpack-file")
        produced = Packager::unpackFile(file, bound).data.size();
    else if (mode == "bare-unpack")
        produced = bareUnpack(input, keys);
    else
        return 2;
    const long after = peakRssKib();
    // A call that failed measured nothing worth reading.
    if (produced <= 0 || (!packing && produced != payloadBytes)) {
        std::fprintf(stderr, "%s %d MiB failed: output %lld bytes\n", qPrintable(mode), mib,
                     static_cast<long long>(produced));
        return 1;
    }
    std::printf("%s %d MiB: input %.1f MiB, output %.1f MiB, peak rise %.1f MiB "
                "(rss before %.1f MiB, earlier peak %.1f MiB)\n",
                qPrintable(mode), mib, double(input.size()) / (1 << 20),
                double(produced) / (1 << 20), double(after - before) / 1024, double(before) / 1024,
                double(peakBefore) / 1024);
    return 0;
}

}

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    if (argc == 4 && std::strcmp(argv[1], "--peak") == 0)
        return peak(QString::fromLatin1(argv[2]), std::atoi(argv[3]));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
