#pragma once

namespace google::protobuf {
class Message;
}

namespace TestSupport {

/// Sets every field of the message, recursively down to the given depth, to a non-default value
/// derived from the seed and the field number; repeated fields get two elements. Lets a round-trip
/// test cover the whole schema rather than a hand-picked sample.
void fillMessage(google::protobuf::Message *message, int depth = 4, int seed = 1);

}
