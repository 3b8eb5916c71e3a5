/*
 * Converts a protobuf message to JSON text with the library's own printer, logging the message
 * type and status on failure.
 */
#include "protojson.h"

#include <google/protobuf/message.h>
#include <google/protobuf/util/json_util.h>

#include <QDebug>

namespace ProtoJson {

QString toJson(const google::protobuf::Message &message, Layout layout)
{
    google::protobuf::util::JsonPrintOptions options;
    options.add_whitespace = layout == Layout::Indented;
    // Otherwise the printer would turn a name such as channel_id into channelId.
    options.preserve_proto_field_names = true;
    std::string out;
    const auto status = google::protobuf::util::MessageToJsonString(message, &out, options);
    if (!status.ok()) {
        qWarning() << "JSON conversion of" << message.GetTypeName().c_str() << "failed:"
                   << status.ToString().c_str();
        // Whatever out holds by now is dropped, so no partial JSON reaches the caller.
        return {};
    }
    return QString::fromStdString(out);
}

}
