#pragma once

#include <memory>

#include <QString>

namespace google::protobuf {
class Message;
}

namespace TestSupport {

/// Sets every field of the message, recursively down to the given depth, to a non-default value
/// derived from the seed and the field number; repeated fields get two elements. Lets a round-trip
/// test cover the whole schema rather than a hand-picked sample.
void fillMessage(google::protobuf::Message *message, int depth = 4, int seed = 1);

/// As fillMessage, but every number stands at a limit of its type: signed and floating ones at
/// their lowest or highest (finite) value, unsigned ones at their highest. What a damaged
/// document can hold, which the pages must still show.
void fillMessageAtLimits(google::protobuf::Message *message, int depth = 4, int seed = 1);

/// A new message of the prototype's type read from JSON text; a test document that does not parse
/// ends the test program.
std::unique_ptr<google::protobuf::Message> parseJson(const google::protobuf::Message &prototype,
                                                     const QString &json);

}
