<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>CanMonitorView</name>
    <message>
        <source>Choose a bus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid identifier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At most 8 data bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid data byte: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID (hex)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID (dec)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data bytes (hex), e.g. 01 A0 FF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data bytes (dec), e.g. 1 160 255</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Frame</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorSlider</name>
    <message>
        <source>Use the Plus or Minus key to increase or decrease values.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Shift or Ctrl+Shift Key to more precise adjustments</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DevicePresenter</name>
    <message>
        <source>File left out of the configuration, its name is too long:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The configuration was not saved: a device file cannot be read:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save the configuration to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen Export Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen Export Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer Export Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer Export Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to import screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to import layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer Import Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removed %1 unreferenced font(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware update available: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading configuration from device...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing configuration to device...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LiveDataPanel</name>
    <message>
        <source>Data Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LiveEventPanel</name>
    <message>
        <source>just now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> seconds ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> minutes ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>over an hour ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SerialConsoleView</name>
    <message>
        <source>Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Following</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type command and press Enter...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NMEA / PAIR Helper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PAIR062,0  or  GPGLL,...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send NMEA</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TvColorPicker</name>
    <message>
        <source>Color Picker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TvToastOverlay</name>
    <message>
        <source>Warnings and errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No warnings or errors recorded</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>communications</name>
    <message>
        <source>Display detected at address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading channel database...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading device file list...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading file %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading configuration...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Unlocked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odometer Reset Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odometer Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odometer Reset Failed - Invalid Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Received CAN message on device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent CAN message on device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploading firmware to device...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware declined by device. Installation of the same version is not allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to communicate with device</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
