@0xc4910e29d2b2d6c5;

# The data log file's layout (root: pointers 2 and 3; channel: the id in data word 0, the values
# at pointer 0) with its number lists stored in the other forms that a reader of List(Int64) or
# List(Float32) takes in their place, and in forms it refuses. The tests write files with these.

struct Stamp { value @0 :Int64; }
struct NotedStamp { value @0 :Int64; note @1 :Text; }
struct WideStamp { value @0 :Int64; extra @1 :Int64; }
struct Value { value @0 :Float32; }
struct NotedValue { value @0 :Float32; other @1 :Float32; note @2 :Text; }
struct NoteOnly { note @0 :Text; }

struct PlainChannel { id @0 :UInt32; values @1 :List(Float32); }
struct ValueChannel { id @0 :UInt32; values @1 :List(Value); }
struct NotedValueChannel { id @0 :UInt32; values @1 :List(NotedValue); }
struct WideValueChannel { id @0 :UInt32; values @1 :List(UInt64); }
struct NoteOnlyChannel { id @0 :UInt32; values @1 :List(NoteOnly); }
struct NarrowValueChannel { id @0 :UInt32; values @1 :List(UInt16); }

struct StampStructs {
  unused0 @0 :AnyPointer;
  unused1 @1 :AnyPointer;
  timestamps @2 :List(Stamp);
  channels @3 :List(PlainChannel);
}

struct NotedStamps {
  unused0 @0 :AnyPointer;
  unused1 @1 :AnyPointer;
  timestamps @2 :List(NotedStamp);
  channels @3 :List(PlainChannel);
}

struct ValueStructs {
  unused0 @0 :AnyPointer;
  unused1 @1 :AnyPointer;
  timestamps @2 :List(Int64);
  channels @3 :List(ValueChannel);
}

struct NotedValues {
  unused0 @0 :AnyPointer;
  unused1 @1 :AnyPointer;
  timestamps @2 :List(Int64);
  channels @3 :List(NotedValueChannel);
}

struct WideValues {
  unused0 @0 :AnyPointer;
  unused1 @1 :AnyPointer;
  timestamps @2 :List(Int64);
  channels @3 :List(WideValueChannel);
}

struct AllStructs {
  unused0 @0 :AnyPointer;
  unused1 @1 :AnyPointer;
  timestamps @2 :List(WideStamp);
  channels @3 :List(NotedValueChannel);
}

struct NoteOnlyStamps {
  unused0 @0 :AnyPointer;
  unused1 @1 :AnyPointer;
  timestamps @2 :List(NoteOnly);
  channels @3 :List(PlainChannel);
}

struct NarrowStamps {
  unused0 @0 :AnyPointer;
  unused1 @1 :AnyPointer;
  timestamps @2 :List(Int32);
  channels @3 :List(PlainChannel);
}

struct NoteOnlyValues {
  unused0 @0 :AnyPointer;
  unused1 @1 :AnyPointer;
  timestamps @2 :List(Int64);
  channels @3 :List(NoteOnlyChannel);
}

struct NarrowValues {
  unused0 @0 :AnyPointer;
  unused1 @1 :AnyPointer;
  timestamps @2 :List(Int64);
  channels @3 :List(NarrowValueChannel);
}
