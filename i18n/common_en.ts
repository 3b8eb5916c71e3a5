<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ChannelManager</name>
    <message>
        <source>Unable to load channels. Please try writing to a device, reading back and then saving.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The channel database could not be read whole; some channels, units or preferences may be missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The received channel database is not valid; the previous channels are kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The received channel database is not valid; no channels are loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The channel preferences could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The channel preferences are not valid; the previous preferences are kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The channel preferences could not be read from %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown - %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The channel database takes too long to read; %1 of its %2 channels were loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The channel database takes too long to read; only %1 of its channels were loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The channel preferences could not be written; the previous preferences are kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The channel preference could not be saved (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The channel preferences could not be saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The channel preference could not be saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; the previous channels are kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; no channels are loaded.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommunicationsCommon</name>
    <message>
        <source>The channel preferences could not be read from the display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The channel preferences could not be written to the display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the display is not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The channel preferences were written to the display</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfigClipboard</name>
    <message>
        <source>Nothing to paste: the clipboard is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to paste here: the clipboard holds nothing this list takes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing pasted: what the clipboard holds could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 could not be loaded: it is missing, damaged or not a saved part of a configuration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 is of another kind (%2) than what goes here (%3): nothing was loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 could not be read: nothing was loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfigRules</name>
    <message>
        <source>%1 must be %2</source>
        <translation type="unfinished"></translation>
    </message>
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
        <source>%1 must be a whole number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is below %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is above %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no event chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no channel chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: nothing chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is listed more than once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 is used more than once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not in the accepted form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is ticked on none of the entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is ticked on more than one entry</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfigTableModel</name>
    <message>
        <source>The table declares %1 columns and %2 rows; an axis holds at most %3 cells, so only the first %4 columns and %5 rows are shown.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfigVerbs</name>
    <message>
        <source>The table was not resized to %1 x %2: a table holds at most %3 columns and %3 rows.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfigurationPresenter</name>
    <message>
        <source>%1 was not read: another file is still being read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not imported: no configuration is open.</source>
        <translation>%1 was not imported: no configuration is open.</translation>
    </message>
    <message>
        <source>%1 was not imported</source>
        <translation>%1 was not imported</translation>
    </message>
    <message>
        <source>%1: the configuration open when it started was replaced by another before it finished.</source>
        <translation>%1: the configuration open when it started was replaced by another before it finished.</translation>
    </message>
    <message>
        <source>%1: the configuration open when it started was closed before it finished.</source>
        <translation>%1: the configuration open when it started was closed before it finished.</translation>
    </message>
    <message>
        <source>%1: what it was meant for was removed from the configuration before it finished.</source>
        <translation>%1: what it was meant for was removed from the configuration before it finished.</translation>
    </message>
    <message>
        <source>%1 was not imported: %2</source>
        <translation>%1 was not imported: %2</translation>
    </message>
    <message>
        <source>%1 was not imported whole: %2. The track keeps the lines read before that.</source>
        <translation>%1 was not imported whole: %2. The track keeps the lines read before that.</translation>
    </message>
</context>
<context>
    <name>DataLogFile</name>
    <message>
        <source>the file holds no samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file claims %1 channels that it cannot hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>channel %1 holds %2 values for %3 time stamps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file unpacks to more than a data log can hold (%1 MiB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is damaged or is not a data log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not enough memory for the file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataLogger</name>
    <message>
        <source>The display sends more than %1 channels: values of the further channels are not recorded.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataLoggerPresenter</name>
    <message>
        <source>%1 was not read: another file is still being read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not opened: the recording shown when it started was cleared or replaced before it finished.</source>
        <translation>%1 was not opened: the recording shown when it started was cleared or replaced before it finished.</translation>
    </message>
    <message>
        <source>Could not save the data log</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DbcExport</name>
    <message>
        <source>Not a local file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DbcVerbs</name>
    <message>
        <source>%1; lines that could not be read and were skipped: %2, the first at line %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No enums found in DBC file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No enums found in DBC file: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Successfully imported %1 enums from DBC file: %2 (starting from ID %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no message could be read from it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to import DBC file as TX: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to import DBC file as RX: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Successfully imported DBC file as new Tx message group: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Successfully imported DBC file as new Rx message group: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to export to DBC format: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the data set is not known</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Successfully exported CAN Tx data set to DBC format: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to export CAN Tx data set to DBC format: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Successfully exported CAN Rx data set to DBC format: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to export CAN Rx data set to DBC format: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only a CAN data set can be exported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to import DBC file: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to import DBC file: no file was named</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the list to import into is not known</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is larger than a DBC file can be (%1 MiB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file could not be read to its end: %1</source>
        <translation>the file could not be read to its end: %1</translation>
    </message>
</context>
<context>
    <name>FileWriteFailure</name>
    <message>
        <source>%1 could not be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be written (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogDownloadPresenter</name>
    <message>
        <source>The display did not send its list of logs within %1 seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the display&apos;s web page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The display&apos;s list of logs could not be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The display&apos;s list of logs could not be read: it is not in the form this application knows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No display connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local download path not set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid log name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download already running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create destination directory: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open destination file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogFileDownload</name>
    <message>
        <source>Incomplete download: %1 of %2 bytes received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloaded log does not match its listed hash</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Settings could not be saved (%1); the settings file was left as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its folder %1 cannot be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its folder %1 cannot be written (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TableSurfacePlot</name>
    <message>
        <source>The surface is not drawn: the table has %1 x %2 cells, more than the %3 a surface shows.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrackMap</name>
    <message>
        <source>No map tiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WebBrowser</name>
    <message>
        <source>No web browser could be started to show %1 (%2).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrackMapLines</name>
    <message>
        <source>a feature has no geometry</source>
        <translation>a feature has no geometry</translation>
    </message>
    <message>
        <source>a line has no properties</source>
        <translation>a line has no properties</translation>
    </message>
</context>
</TS>
