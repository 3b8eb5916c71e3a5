<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AlarmSetup</name>
    <message>
        <source>Alarms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarms are evaluated in priority order; an alarm stays active until its acknowledge event occurs or its auto-acknowledge time has passed. The display keeps the channels Alarm Message, Alarm Priority and Alarm Value, and raises the events Alarm Begin and Alarm End.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Alarm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AnalogChannelView</name>
    <message>
        <source>Analog Inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voltage Channel %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssetLibraryView</name>
    <message>
        <source>Add to the library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to the display&apos;s files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On the display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The display&apos;s files show here after reading its configuration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your own files, ready for any configuration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on the display only, no copy on this computer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AsyncCrashSender</name>
    <message>
        <source>Downloading Crash Report from Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploading Crash Report to Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The display&apos;s crash report is larger than %1; it was not sent.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AudioSetup</name>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BluetoothSettings</name>
    <message>
        <source>Bluetooth Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Pairing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Bluetooth Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The display is looking for a device to pair with</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CameraInputSelector</name>
    <message>
        <source>Cameras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Camera Input %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera input %1 selected on the display</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Can</name>
    <message>
        <source>Monitor</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CanBusView</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transmit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OBD2 Client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OBD2 Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAN Bus Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANOpen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OBD-II - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACTIVE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OBD2 Server Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Server Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Server Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encode formulas read the channel&apos;s current value as &quot;value&quot; and give one number, written big-endian into the byte count, or an array of bytes. Examples: value, value * 10, int(value), [value, 0xFF], value &gt; 50 ? 0x01 : 0x00. An empty formula answers zero bytes.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CanDataSets</name>
    <message>
        <source>DBC: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export as DBC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import from DBC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Sets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Data Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Set Messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Signal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CanFrameDiagram</name>
    <message>
        <source>Byte %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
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
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChannelPreferences</name>
    <message>
        <source>Bulk Channel Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change To Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset all filters to default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Individual Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal Places</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LP Filter (Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filters:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset decimal places</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The channel list shows once the channel catalogue has loaded.</source>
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
    <name>ConditionListEditor</name>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Condition</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConditionalLogic</name>
    <message>
        <source>Conditional Logic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Condition Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Condition Sets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Condition Set</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfigCalibrationTable</name>
    <message>
        <source>Input [Ω]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input [V]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Cal Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Cal Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfigChannelPicker</name>
    <message>
        <source>Set to Default</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfigColourField</name>
    <message>
        <source>Not saved: %1 needs six or eight hexadecimal digits, such as #ff8800</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfigEnumIdPicker</name>
    <message>
        <source>Standard Enums</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Enums</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfigFilePicker</name>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfigListEditor</name>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The display has none.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfigNamedIndexPicker</name>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfigTabbedList</name>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unnamed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfigTextField</name>
    <message>
        <source>Hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not saved: %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not saved: %1 is not in the accepted form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfigValueList</name>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConnectedStatus</name>
    <message>
        <source>Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display found, connecting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial number %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CountersSetup</name>
    <message>
        <source>Counters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Counter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DbcFileDialog</name>
    <message>
        <source>Export CAN Tx Data Set as DBC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export CAN Rx Data Set as DBC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import CAN Tx Data Set from DBC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import CAN Rx Data Set from DBC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select DBC File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DBC files (*.dbc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Details</name>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Developer</name>
    <message>
        <source>Developer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Database</source>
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
    <message>
        <source>Uploading crash report...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the configuration from the display failed. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open the configuration %1: its files could not be stored on this computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device settings written to the display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device settings could not be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration saved to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Removed %n unreferenced font(s)</source>
        <translation>
            <numerusform>Removed %n unreferenced font</numerusform>
            <numerusform>Removed %n unreferenced fonts</numerusform>
        </translation>
    </message>
    <message>
        <source>These fonts could not be removed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the display&apos;s debug file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing the configuration to the display failed. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no configuration to write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The configuration was not saved: %1 is larger than a display takes (%2 MiB).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The configuration was not saved: with its files it is larger than a display takes (%1 MiB).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open %1: the file cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open %1: it is not a configuration file, or it was changed after it was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open %1: it unpacks to more than a display holds (%2 MiB).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open %1: %2 in it is larger than a display takes (%3 MiB).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open %1: the configuration in it cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storing the files of %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not opened: another file is still being opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait until the file being opened is open, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not imported: it unpacks to more than a display holds (%2 MiB).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not imported: %2 in it is larger than a display takes (%3 MiB).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not opened: the configuration is still being read from the display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no configuration is open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the screen is not in the configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the layer is not in the configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open %1: the file ends early, part of it is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not imported: the file ends early, part of it is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not opened</source>
        <translation>%1 was not opened</translation>
    </message>
    <message>
        <source>The configuration read from the display was not opened</source>
        <translation>The configuration read from the display was not opened</translation>
    </message>
    <message>
        <source>The device settings read from the display were not opened</source>
        <translation>The device settings read from the display were not opened</translation>
    </message>
    <message>
        <source>The channel preferences could not be written to the display: %1 cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The display did not take it (%1); nothing was done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save the configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The question whether to save the configuration was withdrawn: that configuration was replaced or closed meanwhile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The configuration will be written once the files being checked are stored or refused.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was written: another configuration was opened while files were checked.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceSettings</name>
    <message>
        <source>Device Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect a display to set its time zone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The display is locked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The display is not locked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock Device</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceSettingsNote</name>
    <message>
        <source>The display&apos;s settings show here once they have been read from the display.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceSettingsSaveButton</name>
    <message>
        <source>Unsaved changes: the display keeps its previous settings until they are saved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>Test Functions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Tests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Speaker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Speaker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect a display to run its tests.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raised on the display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The display did not take the event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The display did not take the event: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DisplayAssetSetup</name>
    <message>
        <source>Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DisplayBrightnessSetup</name>
    <message>
        <source>Brightness Control</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DisplayFontSetup</name>
    <message>
        <source>Fonts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fonts (*.ttf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Unused Fonts</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DisplayLayersSetup</name>
    <message>
        <source>Layer Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tavrel Layer Files (*.vxlayer)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy of </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DisplayMediaSetup</name>
    <message>
        <source>Media</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media (*.mp3 *.mp4 *.wav)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DisplayNavigationSetup</name>
    <message>
        <source>Navigation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DisplayOverlaySetup</name>
    <message>
        <source>Overlay Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Overlay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Overlay Config</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DisplayScreenSetup</name>
    <message>
        <source>Screen Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview On Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tavrel Screen Files (*.vxscreen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[DEV] Edit Static Screens</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DragTimingView</name>
    <message>
        <source>Drag Race Timing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Slip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 - 60 ft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>60 ft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>60 ft speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>330 ft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>330 ft speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1/8 mile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1/8 mile speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1/4 mile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1/4 mile speed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EnumAssociations</name>
    <message>
        <source>Enum Associations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Association</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FirmwareUpgrade</name>
    <message>
        <source>Firmware Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a firmware image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware images (*.%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No display connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supported firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and its updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloaded update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, newer than the display&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install From File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for the display to install the firmware...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FragmentFileDialog</name>
    <message>
        <source>Alarm Config (*.alarm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Table (*.caltable)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logging Group (*.lgrp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Math Expression Files (*.mathexpr)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Math Expression Group Files (*.mathexprg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virtual Input Group (*.vigp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LIN Frame (*.linf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OBD2 Config Files (*.obd2cfg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OBD2 Service Files (*.obd2svc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OBD2 Server Config Files (*.obd2srv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telemetry Config Files (*.telcfg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track Setup Files (*.tvtrk)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tavrel CAN Tx Data Set files (*.vxcantx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tavrel CAN Rx Data Set files (*.vxcanrx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table (*.table)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrequencyChannelView</name>
    <message>
        <source>Frequency Inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency Channel %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GaugeListEditor</name>
    <message>
        <source>Centre Pivot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horiz-Centre Pivot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vert-Centre Pivot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Pivot Left ½ px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Pivot Right ½ px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Pivot Up ½ px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Pivot Down ½ px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap to Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gauge Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Gauge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pivot menu</source>
        <translation>Pivot menu</translation>
    </message>
    <message>
        <source>Size menu</source>
        <translation>Size menu</translation>
    </message>
</context>
<context>
    <name>GaugeTestSlider</name>
    <message>
        <source>Test Slider</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpPresenter</name>
    <message>
        <source>the documentation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Home</name>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImuConfig</name>
    <message>
        <source>IMU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accelerometer Filter (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gyro Filter (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero calibration: with the vehicle standing level, the display takes its current readings as zero.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero Calibrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero calibration sent to the display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accelerometer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gyroscope</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LapTimingView</name>
    <message>
        <source>Lap Timing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Track File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track files (*.trk)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Track File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the file to use at start-up below and tick &quot;Startup File&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No track files. The display&apos;s track files show here after reading it, or import one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: files only visible after reading device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Startup File)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startup File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a track file to see its record.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file holds no readable track record.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lat (°)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long (°)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best Lap Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sector #</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on the display only, no copy on this computer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Lin</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Signal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bit Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Little Endian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Big Endian</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LiveData</name>
    <message>
        <source>Live Plots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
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
    <message numerus="yes">
        <source>%n second(s) ago</source>
        <translation>
            <numerusform>%n second ago</numerusform>
            <numerusform>%n seconds ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>%n minute ago</numerusform>
            <numerusform>%n minutes ago</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LockUnlockDialog</name>
    <message>
        <source>Unlock Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code cannot be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please confirm the code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codes do not match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the lock code:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a new lock code:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm lock code:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If this code is lost, a factory reset will be required to regain access.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Logging</name>
    <message>
        <source>Logging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Conditions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Conditions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logged Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add All Live Data Channels at</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logged Events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is logged in this group already</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogsDownload</name>
    <message>
        <source>Unknown size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to fetch available logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All logs deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to delete logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to delete log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available Logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storage info unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish current log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to refresh logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete all logs from device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View in browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a download folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to start download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to cancel download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download canceled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete log from device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select download folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download folder updated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid folder selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder selection canceled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete all logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete every log from the display? This cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n second</numerusform>
            <numerusform>%n seconds</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the log %1 from the display? This cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source> - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Configuration File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Configuration File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As Configuration File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read from device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write to device [F4]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navigate Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navigate Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Locked!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Config Synced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Config Unsynced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Loading Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live Data (%1 Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BETA</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read from Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write to Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WIFI Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bluetooth Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telemetry Credentials</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Live Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Enums</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enum Associations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inputs/Outputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RS232 Console</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency Inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analog Inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virtual Inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Functions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift Lights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conditional Logic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch Logic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Persistent Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PID Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lap Timing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag Race Timing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed Fusion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Math</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odometer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IMU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice Comms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overlay Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Functions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live Plots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Crash Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Debug File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datasheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Localhost Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAN</source>
        <translation>CAN</translation>
    </message>
    <message>
        <source>RS232</source>
        <translation>RS232</translation>
    </message>
    <message>
        <source>LIN</source>
        <translation>LIN</translation>
    </message>
</context>
<context>
    <name>MathExpressionEditor</name>
    <message>
        <source>Input Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Derivative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compiler Output [%1]:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MathsConfig</name>
    <message>
        <source>Math</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Six</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seven</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expression Language Documentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expressions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Expression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Expression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Expression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Expression</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NumberNotes</name>
    <message>
        <source>%1 must be %2 to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 must be %2 or more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 must be %2 or less</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changed %1 to %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refused %1, kept %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a whole number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has at most %2 decimal places</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a number: digits, a sign, %2 and an exponent (e)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Obd2ClientView</name>
    <message>
        <source>OBD2 Client Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export OBD2 Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import OBD2 Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poll Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Response Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Services</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Response Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PIDs for this Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add PID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Disabled)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service Configuration</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Obd2SupportedPids</name>
    <message>
        <source>Supported PIDs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No PIDs reported as supported yet (waiting for vehicle response...)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ObjectSerializer</name>
    <message>
        <source>The style was not saved</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OdometerSetup</name>
    <message>
        <source>Odometer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New reading (km)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current ODO: %1 km</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset challenge: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raising the reading needs no code. To lower it, pass the reset challenge to Tavrel support, who answer with a one-time code of six letters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Six letters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OpenConfig</name>
    <message>
        <source>Open Configuration File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tavrel Config Files (*.vxconfig *.dcf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OverlayPreview</name>
    <message>
        <source>Preview over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PIDControlConfig</name>
    <message>
        <source>PID Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Controller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feed Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P Gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I Gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D Gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AW Gain</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PersistentChannelsConfig</name>
    <message>
        <source>Persistent Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Channel Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel preferences (units, decimal places, low-pass filters and export) belong to this installation or to a display, not to a configuration. Configurations and data logs always keep values in each channel&apos;s base unit, so they can be shared between users who prefer other units.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write to Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read from Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load from File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Tavrel Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tavrel Preference File (*.tvpref)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuitGate</name>
    <message>
        <source>The latest settings were not saved: %1. Make room and quit again to keep them, or quit again to leave without them.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReleaseNotesPresenter</name>
    <message>
        <source>Invalid release history</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveConfig</name>
    <message>
        <source>Save Configuration File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tavrel Config Files (*.vxconfig)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SchemaHints</name>
    <message>
        <source>(0=highest, 10=lowest)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(A*256+B)/4-40</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Abort run if speed drops below this threshold)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>11 Bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>29 Bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>99%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AW Gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AW Negative Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AW Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AW Positive Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accel Slip Threshold (m/s²)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accelerometer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accelerometer Filter (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accessory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acknowledge Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Act as Bluetooth Speaker (A2DP Sink)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Act as Network Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active Inside Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active Outside Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active When</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Angle-Value Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Color Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Condition Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Controller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Enum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Expression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Message Trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Overlay Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add PID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Quick Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Signal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Vertex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always False</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always True</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always Visible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>And</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle (°)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle-Value Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Append Channel Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arm Conditions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Associations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Australia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Acknowledge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Acknowledge Duration (s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically erase old logs to make room for new logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bar Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batch PID Requests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baud Rate (bps)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bg Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Big Endian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bit Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bit Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Broadcast Listen Address (hex)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Broadcast Priority:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bus Groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bus Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Byte Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAN 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAN 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAN 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAN 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAN ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAN ID Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANOpen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can Buses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Increments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checksum Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clamp Maximum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clamp Minimum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Ranges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour Fade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column Axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column Axis Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Condition Becoming True</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Condition Groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Condition Sets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Condition Types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration Writing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Constant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Constant Channel Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controllers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cropped Circular Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cropped Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D Gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D Negative Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D Positive Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DBC Signal Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DBC Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Set Messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dec. Places</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal Places</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decode Formula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decode Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Derivative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Derivative Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Derivative of Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Derivative of Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detection Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detection Radius (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled Output Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do Not Set Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag Timing Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive Speed (kph)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ECU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Bus Termination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable LIN Bus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Speed Fusion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Text Communication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Voice Communication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled When</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encode Formula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Endianness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enhanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enum Associations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enum Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enumeration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enumeration Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evaluation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evaluation Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expressions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External pull-up (Ω)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FF Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FL Driven</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FL Speed (kph)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FR Driven</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FR Speed (kph)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast Flash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast Tx Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fault Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feed Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Selection on Startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter Time (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash: On Time (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Float32</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Float64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow Condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Force Foreground Rendering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forced Condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forced Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency Inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS Speed (kph)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gauge Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gauges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gears</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate Lap &amp; Race Distance Channels from Speed Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generic Timers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greater Than</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greater or equal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gyro Filter (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gyroscope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Has MUXor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide After (s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Threshold [V]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Treshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horz Align</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hysteresis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hysteresis Distance (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hysteresis Time (s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I Gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I Negative Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I Positive Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inertial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input [Hz]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Integer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Integral Reset When</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal Tyre Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interpolate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kalman Filter Tuning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lap Distance Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lap Timing Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lap Timing Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lat (°)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lat A (°)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lat B (°)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Led 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Led 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Led 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Led 11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Led 12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Led 13</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Led 14</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Led 15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Led 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Led 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Led 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Led 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Led 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Led 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Led 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Led 9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length (bytes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Less Than</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Less than</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Little Endian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log File Name Prefix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logged Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logged Events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logic Off Delay (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logic On Delay (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logic Output Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long (°)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long A (°)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long B (°)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longitudinal Accel (m/s²)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Threshold [V]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Treshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lowpass Frequency (Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lowpass Frequency Override (Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M&apos;plexing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MUXed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MUXor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mapping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mapping Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Math</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Math Groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max 64 Fast Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max 64 Slow Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Angle (°)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message Font Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message Triggers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mid Band End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mid Band Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mid Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min Angle (°)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Never</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Gauge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Overlay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Layer Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Norm Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>North America</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OBD2 Client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OBD2 Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odometer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off Time (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On Condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On Entered Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On Exited Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On Expired Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On Logic False Output Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On Logic True Output Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On Max Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On Timer Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On Timer Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opacity (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Or</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Negative Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Positive Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Scalar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Status Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overlays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P Gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P Negative Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P Positive Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PID (0-63)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PID (hex)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PID 0x{hex2:pid}{when:description: - $}{unless:enabled: (Disabled)}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PID Discovery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PID Responses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PID Width (bytes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PIDs for this Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause Logging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Persistent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Persistent Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pid Controllers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitch Angular Rate (deg/s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pivot X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pivot Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power-On Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Layer Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product String</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pull-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Push to Talk Condition Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P{row1} - {message}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RL Driven</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RL Speed (kph)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RR Driven</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RR Speed (kph)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RX Address End (hex)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RX Address Start (hex)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range Hysteresis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rear Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rear Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat Hold Off Duration (s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request Interval (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset From Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset From Channel Condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset From Channel Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset From Channel Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Value Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Value Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resistance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row Axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row Axis Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sat. Max Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sat. Min Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sector Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Next Track Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Previous Track Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server Listen Address (hex)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server Response Address (hex)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service Hosts (Advanced)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service ID (hex)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Services</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set LED 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set LED 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set LED 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set LED 11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set LED 12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set LED 13</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set LED 14</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set LED 15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set LED 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set LED 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set LED 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set LED 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set LED 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set LED 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set LED 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set LED 9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Point Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Static Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shadow Opacity (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift Calculation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show on Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sigma Ba (m/s²)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sigma Bg (rad/s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sigma CAN (kph)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sigma GPS (kph)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sigma Theta (rad)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sigma V (kph)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sigma Vert (m/s²)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sigma Wheel (kph)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal Midpoint (V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slip Gate (kph)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow Flash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow Tx Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed Drop (km/h):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed Fusion Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed Input (km/h)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Splash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Angle (°)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Conditions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Logging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startup File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startup Track Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Static Screens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status Texts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Conditions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subname Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sweep (°)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sweep Angle (°)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TX Address (hex)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tavrel TPMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telemetry Consumer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telemetry Consumer Host</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telemetry Credentials</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telemetry Provider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telemetry Provider Host</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Value Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Value Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Communication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Server Host</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transmit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transmit Events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trip 1 Reset Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trip 2 Reset Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trip 3 Reset Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trip 4 Reset Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unspecified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Default Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use SSL/TLS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Enums</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validate SSL Certificate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value Reset Condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value Str</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valve Cap Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vert Align</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical Accel (m/s²)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virtual Inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visible on Hover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice Communication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice Server Host</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voltage Inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voltage Reference [V]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When the Control Channel value is 0, low brightness is used; any other value results in high brightness being used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When the control channel value is between 0 and 100, it acts as the brightness level, while any values beyond this range are restricted to this range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wifi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yaw Orientation (°)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>value * 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{arrow:inputChannelId:outputChannelId|{name|New Input}}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{channel:channelId|Unknown Channel}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{channel:outputChannelId|Unknown Channel}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{channel:outputChannel|Unknown Channel}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{event:triggerEvent|(Unconfigured Trigger)}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{message|(empty)}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{name|CAN Data Set}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{name|Condition Group}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{name|Logging Group}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{name|Math Group}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{name|New Condition}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{name|New Group}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{name|New Layer}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{name|New Overlay}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{name|New Screen}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{name|New Table}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{name|PID {pid}} ({periodMs} ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{name|Track}{unless:enabled: (Disabled)}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{name|Zone}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{pattern|(empty)}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{rangeStart} to {rangeEnd}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>needs 2 to 16 letters, digits, spaces, underscores or hyphens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>needs 8 to 63 characters without spaces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>needs a letter or underscore followed by letters, digits and underscores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>takes only letters, digits, underscores and hyphens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value FontSize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align HNone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align VCenter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align VNone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anti Clockwise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Select Using GPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Select Using Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bit Rate 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bit Rate 1 Mbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bit Rate 125 kbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bit Rate 250 kbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bit Rate 500 kbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compressed Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create New File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dual Brightness Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamic Brightness Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event Logic Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast Rate 1 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast Rate 10 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast Rate 2 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast Rate 25 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast Rate 5 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast Rate 50 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greater Than Or Equal To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High 15 V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Less Than Or Equal To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log 10 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log 100 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log 1000 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log 2000 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log 50 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log 500 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low 5 V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Gauge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Hysteresis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non Linear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Equal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periodic 10 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periodic 100 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periodic 1000 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periodic 50 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periodic 500 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raw Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Decode NEMAGps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Decode Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Decode Raw Console</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single Brightness Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow Rate 1 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow Rate 10 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow Rate 2 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow Rate 5 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Finish Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Specific File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>_ 1 k Internal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{name|Service 0x{hex:serviceId}}{unless:enabled: (Disabled)}</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScreenExchangeBar</name>
    <message>
        <source>Export Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Layer...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Screen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Layer...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Screen...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SerialBusView</name>
    <message>
        <source>RS232</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Bus Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SerialConsole</name>
    <message>
        <source>RS232 Console</source>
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
    <name>ShiftLightView</name>
    <message>
        <source>Shift Lights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose a color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift Calculation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gears</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>99%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness Table</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpeedFusionView</name>
    <message>
        <source>Speed Fusion</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SqlConsoleView</name>
    <message>
        <source>Execute</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SwitchesConfig</name>
    <message>
        <source>Switch Logic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Switch</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TablesSetup</name>
    <message>
        <source>Tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Table</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TelemetryCredentials</name>
    <message>
        <source>Telemetry Credentials</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Telemetry Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consumer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raw Bandwidth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compressed Bandwidth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compression Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice Transmitting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice Receiving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TelemetrySetup</name>
    <message>
        <source>Telemetry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consumer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provider Master</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consumer Master</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextCommunicationSetup</name>
    <message>
        <source>Text Chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Quick Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick message sent</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimersConfig</name>
    <message>
        <source>Timers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Timer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrackFilesPresenter</name>
    <message>
        <source>no file was chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The track file %1 could not be exported to %2 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrackMapView</name>
    <message>
        <source>Pick Track Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick Line End A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick Line End B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick Vertex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the map to place the position; Escape cancels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag a line end or a vertex to move it; drag the map to look around.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centre on the Track</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrackSetupView</name>
    <message>
        <source>Track Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import lines from track map (geoJSON)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GeoJSON files (*.geojson *.json)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sector %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone requires at least 3 vertices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertices</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TvCatalogueList</name>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TvChannelPicker</name>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search channels</source>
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
    <name>TvDataLoggerControls</name>
    <message>
        <source>Window (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Logged Data</source>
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
        <source>Save Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Visible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read the data log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Data Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Data Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Log File (*.dlf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Visible Data Log</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TvDataLoggerTimePlot</name>
    <message>
        <source>Plot settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TvDrawer</name>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TvPage</name>
    <message>
        <source>1 value here the display cannot use. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 values here the display cannot use. %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TvPopup</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TvReleaseNotesView</name>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next beta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Known issues</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BETA</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TvStyleEditor</name>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset (restart software after clicking)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TvTableAxisSetup</name>
    <message>
        <source>Configure Axes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column Axis (X)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row Axis (Y)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No breakpoints were generated: Start, Step and Maximum must be numbers and Step must be above 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No breakpoints were generated: Maximum (%1) is below Start (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 breakpoints were asked for, but an axis holds at most %2: the axis ends at %3 instead of %4.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TvTableEdit</name>
    <message>
        <source>Configure Axes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Table Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Table Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide 3D View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show 3D View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axes Not Configured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table has no cells yet. Configure Axes gives it its rows and columns.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TvTimePlotQuickAdd</name>
    <message>
        <source>Add Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the channel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TvTimePlotRange</name>
    <message>
        <source>Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autoscale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TvTimePlotSettings</name>
    <message>
        <source>Plot Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the channel</source>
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
    <name>UnsavedWorkQuestion</name>
    <message>
        <source>Unsaved Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The configuration has changes that are neither saved to a file nor written to the display. Save them first?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserChannels</name>
    <message>
        <source>User Events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Channel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserEnumEditor</name>
    <message>
        <source>User Enums</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import from DBC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Enum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Enum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VirtualInputsView</name>
    <message>
        <source>Virtual Inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Input</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VoiceCommunicationSetup</name>
    <message>
        <source>Voice Comms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Push to Talk On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Push to Talk Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Push to Talk Toggle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Push to talk switched on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Push to talk switched off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Push to talk toggled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WifiSettings</name>
    <message>
        <source>WIFI Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The display must be restarted after a Wi-Fi change is written before the change takes effect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save WiFi Settings</source>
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
    <message>
        <source>The display&apos;s channel database could not be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The display&apos;s file list could not be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The display&apos;s file %1 could not be stored on this computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The display&apos;s file %1 could not be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The display&apos;s configuration could not be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock Failed - Invalid Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The display did not send its file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The display is not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no configuration to write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The display did not remove %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The display did not take the configuration: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kept on the display, no usable copy on this computer: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 (%2 of %3) could not be read on this computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 (%2 of %3) could not be sent to the display: %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The CAN message could not be received on the display</source>
        <translation>The CAN message could not be received on the display</translation>
    </message>
    <message>
        <source>The CAN message could not be sent on the display</source>
        <translation>The CAN message could not be sent on the display</translation>
    </message>
    <message>
        <source>The line could not be sent on the display</source>
        <translation>The line could not be sent on the display</translation>
    </message>
    <message>
        <source>The screen could not be shown on the display</source>
        <translation>The screen could not be shown on the display</translation>
    </message>
    <message>
        <source>The firmware could not be uploaded to the display</source>
        <translation>The firmware could not be uploaded to the display</translation>
    </message>
    <message>
        <source>there are no settings to write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time zone could not be set on the display (%1); it keeps its own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kept on the display, not read here: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kept on the display, changed there since it was read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The display&apos;s file %1 was not read: it is %2, more than one transfer carries (%3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 (%2 of %3) was not sent: it is %4; the display takes files of less than %5</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssetCheck</name>
    <message>
        <source>its name does not end in one of %1</source>
        <translation>its name does not end in one of %1</translation>
    </message>
    <message>
        <source>it holds no readable track record</source>
        <translation>it holds no readable track record</translation>
    </message>
    <message>
        <source>it is not a readable %1 image</source>
        <translation>it is not a readable %1 image</translation>
    </message>
    <message>
        <source>it is not a readable font</source>
        <translation>it is not a readable font</translation>
    </message>
    <message>
        <source>it is not in the %1 format</source>
        <translation>it is not in the %1 format</translation>
    </message>
    <message>
        <source>it is cut short: it holds %1 bytes, where its own header says %2</source>
        <translation>it is cut short: it holds %1 bytes, where its own header says %2</translation>
    </message>
    <message>
        <source>it is cut short: it ends after %1 bytes, before the end its format marks</source>
        <translation>it is cut short: it ends after %1 bytes, before the end its format marks</translation>
    </message>
    <message>
        <source>it is a damaged %1 image</source>
        <translation>it is a damaged %1 image</translation>
    </message>
    <message>
        <source>it holds no movie</source>
        <translation>it holds no movie</translation>
    </message>
    <message>
        <source>its %1 data would take far longer to decode than an image of its size can need</source>
        <translation>its %1 data would take far longer to decode than an image of its size can need</translation>
    </message>
    <message>
        <source>its font data would take far longer to read than a font of its size can need</source>
        <translation>its font data would take far longer to read than a font of its size can need</translation>
    </message>
</context>
<context>
    <name>FileIntake</name>
    <message>
        <source>%1 could not be added: %2.</source>
        <translation>%1 could not be added: %2.</translation>
    </message>
    <message>
        <source>The track file %1 could not be imported: %2.</source>
        <translation>The track file %1 could not be imported: %2.</translation>
    </message>
    <message>
        <source>%1 could not be copied to the library: %2.</source>
        <translation>%1 could not be copied to the library: %2.</translation>
    </message>
    <message>
        <source>%1 could not be copied to the display&apos;s files: %2.</source>
        <translation>%1 could not be copied to the display&apos;s files: %2.</translation>
    </message>
    <message>
        <source>Checking %1 (%2 of %3)...</source>
        <translation>Checking %1 (%2 of %3)...</translation>
    </message>
</context>
<context>
    <name>FilesPresenter</name>
    <message>
        <source>it could not be read: %1</source>
        <translation>it could not be read: %1</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>it could not be read</translation>
    </message>
    <message>
        <source>The file %1 was refused: %2.</source>
        <translation>The file %1 was refused: %2.</translation>
    </message>
    <message>
        <source>the display&apos;s files were replaced while it was being checked</source>
        <translation>the display&apos;s files were replaced while it was being checked</translation>
    </message>
    <message>
        <source>the library was emptied while it was being checked</source>
        <translation>the library was emptied while it was being checked</translation>
    </message>
    <message>
        <source>it is %1; the display takes files of less than %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DocumentBound</name>
    <message>
        <source>A dialog</source>
        <translation>A dialog</translation>
    </message>
    <message>
        <source>%1 was closed: the configuration it was opened for was replaced by another.</source>
        <translation>%1 was closed: the configuration it was opened for was replaced by another.</translation>
    </message>
    <message>
        <source>%1 was closed: the configuration it was opened for was closed.</source>
        <translation>%1 was closed: the configuration it was opened for was closed.</translation>
    </message>
</context>
<context>
    <name>FileCollection</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a pipe, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
