@0x808c2825cf4c1274;

# A data log file (.dlf): one message of this root, written in the packed encoding.

$import "/capnp/c++.capnp".namespace("dlf");

struct DataLogFile {
  # Pointers 0 and 1 are kept free: written null, ignored when read.
  unused0 @0 :AnyPointer;
  unused1 @1 :AnyPointer;
  timestamps @2 :List(Int64);
  # Sample time stamps in milliseconds on the log's time axis, oldest first.
  channels @3 :List(DataLogChannel);
}

struct DataLogChannel {
  id @0 :UInt32;
  # The channel's raw id; the upper half of the data word stays 0.
  values @1 :List(Float32);
  # One unfiltered value per time stamp in the channel's stored units; NaN where it had none.
}
