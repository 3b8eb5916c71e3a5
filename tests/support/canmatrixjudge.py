#!/usr/bin/python3
"""An independent reading and writing of DBC files, for the tests and benchmarks of ours.

Run with Debian's python3 (python3-canmatrix):
  canmatrixjudge.py read FILE...          JSON of what canmatrix reads in each file
  canmatrixjudge.py write-sample OUT      a DBC file written by canmatrix (multiplexed signals,
                                          value tables, extended and standard identifiers)
  canmatrixjudge.py time-read FILE N      best seconds of N readings of FILE
  canmatrixjudge.py time-write FILE N     best seconds of N writings of what FILE holds, each to a
                                          new file

Start bits are given both as the DBC file numbers them ("dbcStartBit") and as the position of the
signal's least significant bit, bit 0 being the least significant bit of byte 0 ("lsbStartBit").
Numbers that canmatrix keeps as decimals are given as their text.
"""

import contextlib
import json
import logging
import os
import sys
import tempfile
import time
import warnings

warnings.simplefilter("ignore")
logging.disable(logging.CRITICAL)

# canmatrix reports what it cannot read on standard output, which carries our answer.
with contextlib.redirect_stdout(sys.stderr):
    import canmatrix  # noqa: E402
    import canmatrix.formats.dbc as dbc  # noqa: E402


def load(path):
    # Our files are UTF-8, as DBC files of today mostly are; canmatrix assumes Latin-1.
    with open(path, "rb") as f, contextlib.redirect_stdout(sys.stderr):
        return dbc.load(f, dbcImportEncoding="utf-8")


def bo_identifier(frame):
    """The identifier as the BO_ line writes it: bit 31 marks an extended frame."""
    ident = frame.arbitration_id.id
    return ident | 0x80000000 if frame.arbitration_id.extended else ident


def read(path):
    db = load(path)
    frames = []
    for frame in db.frames:
        signals = []
        for s in frame.signals:
            signals.append({
                "name": s.name,
                "dbcStartBit": s.get_startbit(bit_numbering=1),
                "lsbStartBit": s.get_startbit(bit_numbering=1, start_little=True),
                "size": int(s.size),
                "littleEndian": bool(s.is_little_endian),
                "signed": bool(s.is_signed),
                "factor": str(s.factor),
                "offset": str(s.offset),
                "unit": s.unit,
                "multiplexed": s.multiplex is not None,
                "values": [[int(k), str(v)] for k, v in s.values.items()],
            })
        frames.append({
            "id": bo_identifier(frame),
            "name": frame.name,
            "size": int(frame.size),
            "signals": signals,
        })
    return {"frames": frames}


def write_sample(out):
    db = canmatrix.CanMatrix()
    db.add_ecu(canmatrix.Ecu("Gateway"))

    engine = canmatrix.Frame("EngineStatus", arbitration_id=canmatrix.ArbitrationId(0x1A0),
                             size=8, transmitters=["Gateway"])
    engine.add_signal(canmatrix.Signal("EngineSpeed", start_bit=0, size=16, is_little_endian=True,
                                       is_signed=False, factor="0.25", offset="0", unit="rpm"))
    engine.add_signal(canmatrix.Signal("CoolantTemp", start_bit=16, size=8, is_little_endian=True,
                                       is_signed=True, factor="1", offset="-40", unit="degC"))
    gear = canmatrix.Signal("GearState", start_bit=24, size=4, is_little_endian=True,
                            is_signed=False, factor="1", offset="0")
    for value, text in ((0, "Neutral"), (1, "First"), (2, "Second"), (15, "Invalid")):
        gear.add_values(value, text)
    engine.add_signal(gear)
    # Big-endian, as the file numbers it: most significant bit first.
    pressure = canmatrix.Signal("OilPressure", size=12, is_little_endian=False, is_signed=False,
                                factor="0.1", offset="0", unit="kPa")
    pressure.set_startbit(39, bitNumbering=1)
    engine.add_signal(pressure)
    db.add_frame(engine)

    body = canmatrix.Frame("BodyExtended",
                           arbitration_id=canmatrix.ArbitrationId(0x18FEF100, extended=True),
                           size=8, transmitters=["Gateway"])
    voltage = canmatrix.Signal("SupplyVoltage", size=16, is_little_endian=False, is_signed=True,
                               factor="0.001", offset="0", unit="V")
    voltage.set_startbit(7, bitNumbering=1)
    body.add_signal(voltage)
    door = canmatrix.Signal("DoorState", start_bit=16, size=2, is_little_endian=True,
                            is_signed=False, factor="1", offset="0")
    door.add_values(0, "Closed")
    door.add_values(1, "Open")
    door.add_values(3, "Error")
    body.add_signal(door)
    db.add_frame(body)

    muxed = canmatrix.Frame("Diagnostics", arbitration_id=canmatrix.ArbitrationId(0x7E8),
                            size=8, transmitters=["Gateway"])
    muxed.add_signal(canmatrix.Signal("DiagPage", start_bit=0, size=8, is_little_endian=True,
                                      is_signed=False, factor="1", offset="0",
                                      multiplex="Multiplexor"))
    muxed.add_signal(canmatrix.Signal("DiagCounter", start_bit=56, size=8, is_little_endian=True,
                                      is_signed=False, factor="1", offset="0"))
    for page, name in ((0, "BatteryTemp"), (1, "FuelTrim")):
        signal = canmatrix.Signal(name, start_bit=8, size=16, is_little_endian=True,
                                  is_signed=True, factor="0.5", offset="0", multiplex=page)
        signal.add_values(-1, "NotAvailable")
        muxed.add_signal(signal)
    db.add_frame(muxed)

    with open(out, "wb") as f:
        dbc.dump(db, f)


def best_of(count, action):
    best = None
    for _ in range(count):
        start = time.perf_counter()
        action()
        elapsed = time.perf_counter() - start
        best = elapsed if best is None else min(best, elapsed)
    return best


def main(argv):
    command = argv[1]
    if command == "read":
        print(json.dumps({path: read(path) for path in argv[2:]}))
    elif command == "write-sample":
        write_sample(argv[2])
    elif command == "time-read":
        print(best_of(int(argv[3]), lambda: load(argv[2])))
    elif command == "time-write":
        db = load(argv[2])
        with tempfile.TemporaryDirectory() as folder:
            names = (os.path.join(folder, "written-%d.dbc" % i) for i in range(int(argv[3])))

            def write():
                with open(next(names), "wb") as f:
                    dbc.dump(db, f)

            print(best_of(int(argv[3]), write))
    else:
        sys.exit("unknown command " + command)


if __name__ == "__main__":
    main(sys.argv)
