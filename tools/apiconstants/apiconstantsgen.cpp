// Writes the QML singleton ApiConstants from the compiled device schema: every enumeration of
// constants.proto with its values' names and numbers, both in declaration order, so that the
// pages' copy cannot drift from the schema.
//
//   lumaret-apiconstants-gen --out ApiConstants.qml

#include "constants.pb.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include <google/protobuf/descriptor.h>

namespace {

[[noreturn]] void fail(const std::string &message)
{
    std::fprintf(stderr, "lumaret-apiconstants-gen: %s\n", message.c_str());
    std::exit(1);
}

}

int main(int argc, char *argv[])
{
    if (argc != 3 || std::string(argv[1]) != "--out")
        fail("usage: lumaret-apiconstants-gen --out FILE");
    const std::string outPath = argv[2];
    const std::string partPath = outPath + ".part";

    const google::protobuf::FileDescriptor *file = api::EnumReflectionAnchor_descriptor()->file();
    // Plain JavaScript objects keep the schema's own names, which QML enumerations could not
    // all take (a key must begin with a capital letter), and list their keys in the order given.
    std::string text = "// Generated from " + file->name() +
            " by lumaret-apiconstants-gen; edits are overwritten.\n"
            "pragma Singleton\n"
            "import QtQml\n\n"
            "// The schema's shared enumerations by name, in declaration order: "
            "ApiConstants.enums.LEDMode.SlowFlash.\n"
            "QtObject {\n"
            "    readonly property var enums: Object.freeze({\n";
    for (int e = 0; e < file->enum_type_count(); ++e) {
        const google::protobuf::EnumDescriptor *enumeration = file->enum_type(e);
        text += "        \"" + enumeration->name() + "\": Object.freeze({\n";
        for (int v = 0; v < enumeration->value_count(); ++v) {
            const google::protobuf::EnumValueDescriptor *value = enumeration->value(v);
            text += "            \"" + value->name() + "\": " + std::to_string(value->number()) +
                    (v + 1 < enumeration->value_count() ? ",\n" : "\n");
        }
        text += e + 1 < file->enum_type_count() ? "        }),\n" : "        })\n";
    }
    text += "    })\n}\n";

    // Written beside the target and renamed over it, so that a failed run leaves no half file.
    std::FILE *out = std::fopen(partPath.c_str(), "wb");
    if (!out)
        fail("cannot write " + partPath);
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    if (std::fclose(out) != 0 || !written || std::rename(partPath.c_str(), outPath.c_str()) != 0) {
        std::remove(partPath.c_str());
        fail("cannot write " + outPath);
    }
    return 0;
}
