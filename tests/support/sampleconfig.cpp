/*
 * Builds display configurations for tests from JSON text and completes one configuration with
 * parts of another. Both builders hand their text to parseJson with an empty DashFunctionConfig as
 * the prototype, so the text must match that message's schema or the program ends. One returns the
 * built-in sample behind the general message type, the other a caller's text as the concrete type.
 * The completing step works on any message type through reflection and changes only its first
 * argument, so a small configuration can be parsed first and then given the sample's remaining
 * sections.
 */
#include "sampleconfig.h"

#include "messages_dash.pb.h"
#include "protofill.h"

namespace TestSupport {

namespace {

// The sections refer to each other by channel number, so a number has to be changed everywhere at
// once. 16778317, for one, stands in the coolant alarm's condition, a Value and a Bar gauge, an
// analog input, the slow telemetry list and a CAN signal, and 268435457 is a user channel that
// also has a constant value and is the output of the table channel. The table's sizes must agree
// as well: columnCount 3 goes with three column headers and three numbers in each row, rowCount 2
// with two row headers and two rows. Keys must be names the schema knows, since an unknown one
// fails the parse.
const char *const sampleJson = R"({
  "version": "1.1.0",
  "productString": "Display 7",
  "alarms": { "alarms": [
    { "message": "Coolant temperature high", "holdOffDurationS": 5,
      "conditions": [ { "channelId": 16778317, "comparison": "GreaterThan", "rhs": 110 } ] },
    { "message": "Oil pressure low", "autoAcknowledge": true, "autoAcknowledgeDurationS": 10,
      "conditions": [ { "channelId": 16778417, "comparison": "LessThan", "rhs": 1 },
                      { "channelId": 16777316, "comparison": "GreaterThan", "rhs": 1500 } ] },
    { "message": "Fuel low", "outputStatusChannelId": 268435458 } ] },
  "screens": {
    "screenWidth": 800, "screenHeight": 480,
    "screenConfigs": [
      { "name": "Main", "screenWidth": 800, "screenHeight": 480, "gaugeConfigs": [
        { "type": "Dial", "channelId": 16777316, "xPos": 280, "yPos": 120, "w": 240, "h": 240,
          "opacity": 1, "dialConfig": { "fileName": "needle.png", "minValue": 0, "maxValue": 8000,
            "map": [ { "angle": 0, "value": 0 }, { "angle": 270, "value": 8000 } ] } },
        { "type": "Value", "channelId": 16778317, "xPos": 40, "yPos": 160, "w": 200, "h": 80,
          "valueConfig": { "font": "DejaVuSans.ttf", "pixelSize": 48 } },
        { "type": "Status", "xPos": 600, "yPos": 400, "w": 180, "h": 40,
          "statusConfig": { "pixelSize": 20, "texts": [
            { "value": 0, "text": "OUT", "textColour": "#ffffff" },
            { "value": 1, "text": "IN", "textColour": "#ff3030" } ] } } ] },
      { "name": "Warm-up", "gaugeConfigs": [
        { "type": "MultiImage", "xPos": 10, "yPos": 10, "w": 64, "h": 64,
          "multiImageConfig": { "images": [ { "value": 0, "fileName": "off.png" },
                                            { "value": 1, "fileName": "on.png" } ] } },
        { "type": "Bar", "channelId": 16778317, "xPos": 100, "yPos": 200, "w": 600, "h": 60 } ] },
      { "name": "Pit", "gaugeConfigs": [
        { "type": "MultiImage", "xPos": 700, "yPos": 10, "w": 90, "h": 90,
          "multiImageConfig": { "images": [ { "value": 0, "fileName": "pit_closed.png" },
                                            { "value": 1, "fileName": "pit_open.png" },
                                            { "value": 2, "fileName": "pit_limiter.png" } ] } },
        { "type": "Text", "xPos": 320, "yPos": 200, "w": 160, "h": 80,
          "textConfig": { "text": "PIT", "font": "DejaVuSans.ttf", "pixelSize": 64 } } ] } ],
    "layers": [
      { "layerId": 1, "name": "Header", "width": 800, "height": 60, "gaugeConfigs": [
        { "type": "Text", "w": 120, "h": 40, "textConfig": { "text": "Lap", "pixelSize": 28 } } ] },
      { "layerId": 2, "name": "Footer", "width": 800, "height": 40 } ] },
  "userChannels": {
    "channels": [
      { "id": 268435457, "name": "Boost Target", "abbreviation": "BstT", "units": "kPa",
        "quantity": "Pressure", "category": "Engine", "color": "#ff8800", "displayMax": 300,
        "warningMax": 250, "interpolate": true, "decPlaces": 1, "variableName": "boost_target",
        "type": 2 },
      { "id": 268435458, "name": "Fuel Used Lap", "abbreviation": "Fuel", "units": "L",
        "displayMax": 10, "decPlaces": 2, "variableName": "fuel_used_lap" },
      { "id": 268566533, "name": "Tyre Temp FL", "units": "degC", "variableName": "tyre_fl" } ],
    "events": [ { "id": 805306369, "name": "Pit Request", "variableName": "pit_request" } ] },
  "userEnums": { "enums": [ { "id": 1, "name": "Pit State",
    "values": [ { "value": 0, "name": "Out", "shortName": "OUT" },
                { "value": 1, "name": "In", "shortName": "IN" } ] } ] },
  "enumAssociations": {},
  "constantChannelValues": [
    { "channelId": 268435457, "value": 180 },
    { "channelId": 268435458, "valueStr": "full" } ],
  "brightnessControl": { "brightnessMode": "DualBrightnessMode", "singleModeBrightness": 80,
                         "dualModeBrightnessLow": 20, "dualModeBrightnessHigh": 100 },
  "analog": { "voltageConfigs": [
    { "channelId": 16778417, "filterStrength": 2,
      "calTable": { "name": "Oil 0-10 bar", "values": [ { "input": 0.5, "output": 0 }, { "input": 4.5, "output": 10 } ] } },
    { "channelId": 16778317, "calTable": { "name": "Coolant NTC", "values": [ { "input": 0.2, "output": 150 }, { "input": 4.8, "output": -40 } ] } } ] },
  "telemetryProvider": { "enabled": true, "slowChannels": [ 16777316, 16778317, 16778417 ],
                         "fastChannels": [ 16777316 ] },
  "tableChannels": { "tableChannels": [ { "name": "Boost by gear", "outputChannelId": 268435457,
    "table": { "columnCount": 3, "rowCount": 2, "columnHeaders": [ 1000, 3000, 6000 ],
               "rowHeaders": [ 1, 2 ],
               "rows": [ { "columns": [ 100, 150, 200 ] }, { "columns": [ 110, 160, 210 ] } ] } } ] },
  "canBuses": [ { "name": "CAN 1", "address": "can0", "type": "Socket",
    "receiveGroups": [ { "name": "Engine", "uniqueIdentifier": "sample-engine", "configs": [
      { "canId": 256, "name": "Engine 1", "canIdMask": 2047, "signalConfigs": [
        { "channelId": 16777316, "bitStart": 0, "length": 16, "factor": 1 },
        { "channelId": 16778317, "bitStart": 16, "length": 8, "factor": 1, "offset": -40 },
        { "bitStart": 24, "length": 8, "factor": 0.1, "dbcSignalName": "OilPress", "dbcUnits": "bar" } ] },
      { "canId": 257, "name": "Engine 2", "canIdMask": 2047 } ] } ],
    "transmitGroups": [ { "name": "Dash out", "uniqueIdentifier": "sample-dash-out", "configs": [
      { "canId": 768, "name": "Dash status", "length": 8, "signalConfigs": [
        { "channelId": 16777316, "bitStart": 0, "length": 16, "factor": 1 } ] } ] } ] },
                { "name": "CAN 2", "address": "can1", "type": "Socket" } ],
  "switches": [ { "inputChannel": 1, "outputChannel": 268435459 } ]
})";

}

// The text is parsed anew on each call, so a test may change its document without another test
// seeing it.
std::shared_ptr<google::protobuf::Message> sampleFunctionConfig()
{
    // The prototype is a temporary; that is enough, because parseJson uses it only to create a new
    // message, which does not refer back to it. The shared pointer takes over the unique pointer's
    // ownership.
    return std::shared_ptr<google::protobuf::Message>(
            parseJson(api::DashFunctionConfig(), QString::fromUtf8(sampleJson)));
}

// Goes over the fields of config's type and looks at the top level only, without merging inside a
// section. If config has a single CAN bus, it keeps just that one although the sample has two; if
// it has screens without layers, no layers are added; if it has no analog section, it gets the
// sample's whole one.
void addLackingSections(google::protobuf::Message &config, const google::protobuf::Message &sample)
{
    const google::protobuf::Reflection *from = sample.GetReflection();
    const google::protobuf::Reflection *to = config.GetReflection();
    // The field descriptors of config's type are used with sample's reflection as well, and
    // protobuf accepts a descriptor only for the message type it belongs to. This is why both must
    // be of one type.
    const google::protobuf::Descriptor *type = config.GetDescriptor();
    for (int i = 0; i < type->field_count(); ++i) {
        const google::protobuf::FieldDescriptor *field = type->field(i);
        // Plain values, such as the version and productString texts at the top of the sample, are
        // passed over, so config keeps its own or stays without them.
        if (field->cpp_type() != google::protobuf::FieldDescriptor::CPPTYPE_MESSAGE)
            continue;
        // A list has no presence of its own and HasField may not be asked about it, so its size
        // decides. A single section does have presence: one that is set but empty counts as held
        // and is not replaced.
        if (field->is_repeated()) {
            if (to->FieldSize(config, field) > 0)
                continue;
            // Elements are added in sample's order as deep copies, so later changes to config do
            // not reach sample. An empty list in sample adds nothing.
            for (int j = 0; j < from->FieldSize(sample, field); ++j)
                to->AddMessage(&config, field)->CopyFrom(from->GetRepeatedMessage(sample, field, j));
        } else if (!to->HasField(config, field) && from->HasField(sample, field)) {
            // MutableMessage creates the section and marks it as present, even if nothing is then
            // written to it. The check that sample has the section therefore comes first; without
            // it, config would gain an empty section that neither document had.
            to->MutableMessage(&config, field)->CopyFrom(from->GetMessage(sample, field));
        }
    }
}

// Gives the concrete type, so that a test can use the generated accessors directly instead of
// going through reflection.
std::shared_ptr<api::DashFunctionConfig> dashConfig(const char *json)
{
    std::unique_ptr<google::protobuf::Message> parsed =
            parseJson(api::DashFunctionConfig(), QString::fromUtf8(json));
    // The static cast holds because parseJson returns a message of its prototype's type, which is
    // DashFunctionConfig here. release() gives up the unique pointer's ownership in the same step,
    // so the message has one owner and is deleted once.
    return std::shared_ptr<api::DashFunctionConfig>(
            static_cast<api::DashFunctionConfig *>(parsed.release()));
}

}
