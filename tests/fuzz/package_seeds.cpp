// Writes the clear seeds of fuzz_package into the folder given: containers whose LZ4 block is not
// enciphered and whose MAC is left zero (the fuzzer enciphers and seals them), one per payload.

#include "packagecontainer.h"

#include <cstdio>
#include <cstring>
#include <lz4.h>
#include <string>
#include <vector>

namespace {

void appendLe32(std::string &out, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(char((value >> (8 * i)) & 0xff));
}

bool writeSeed(const std::string &folder, const char *name, const std::string &payload)
{
    std::string container;
    appendLe32(container, PackageContainer::magic);
    appendLe32(container, std::uint32_t(payload.size()));
    container.append(PackageContainer::headSize - container.size(), '\x5a'); // the IV
    std::vector<char> block(std::size_t(LZ4_compressBound(int(payload.size()))));
    const int n = LZ4_compress_default(payload.data(), block.data(), int(payload.size()),
                                       int(block.size()));
    if (n <= 0)
        return false;
    container.append(block.data(), std::size_t(n));
    container.append(PackageContainer::macSize, '\0');

    const std::string path = folder + "/clear-" + name;
    std::FILE *file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(container.data(), 1, container.size(), file) ==
            container.size();
    return std::fclose(file) == 0 && written;
}

}

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];

    // A packed file with a text header: the header zero-padded to 1,024 bytes, then the data.
    std::string withHeader = "style 1.1";
    withHeader.append(1024 - withHeader.size(), '\0');
    withHeader += "{\"colorBackground\": \"#101418\"}";
    // Long runs, so that the block holds matches as well as literals.
    std::string repeated;
    for (int i = 0; i < 40; ++i)
        repeated += "gauge;channel=" + std::to_string(i % 7) + ";";
    std::string everyByte;
    for (int i = 0; i < 256; ++i)
        everyByte.push_back(char(i));

    const bool ok = writeSeed(folder, "empty", std::string()) &&
            writeSeed(folder, "text", "Lumaret configuration") &&
            writeSeed(folder, "header", withHeader) && writeSeed(folder, "repeated", repeated) &&
            writeSeed(folder, "every-byte", everyByte);
    if (!ok)
        std::fprintf(stderr, "cannot write the seeds into %s\n", folder.c_str());
    return ok ? 0 : 1;
}
