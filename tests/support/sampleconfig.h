#pragma once

#include <memory>

namespace api {
class DashFunctionConfig;
}

namespace google::protobuf {
class Message;
}

namespace TestSupport {

/// A display configuration as a user's would look: alarms with conditions, screens with dial,
/// status, multi-image and value gauges, layers, user channels and events, constant channel
/// values, brightness control, analog inputs with calibration tables, telemetry channel lists,
/// a table channel and CAN buses, the first with received and transmitted data sets whose messages
/// hold signals (one read from a DBC file). A new document on every call.
std::shared_ptr<google::protobuf::Message> sampleFunctionConfig();

/// Copies into config each section (message field) of sample that config lacks: a list that is
/// empty in config takes all of sample's elements, a single section that config does not have
/// takes sample's. What config holds already stays as it is. Both are of one message type.
void addLackingSections(google::protobuf::Message &config, const google::protobuf::Message &sample);

/// A display configuration read from JSON text; a test document that does not parse ends the
/// test program.
std::shared_ptr<api::DashFunctionConfig> dashConfig(const char *json);

}
