#pragma once

#include <QString>

namespace google::protobuf {
class Message;
}

/// JSON text of a schema message, field names as in the schema. Zero-valued fields are left out,
/// enumerations appear by name, 64-bit integers as strings. One place, so that a newer protobuf
/// with its own JSON namespace is a change of this file only.
namespace ProtoJson {

enum class Layout { Compact, Indented };

/// Empty on failure (the runtime's reason is logged).
QString toJson(const google::protobuf::Message &message, Layout layout = Layout::Compact);

}
