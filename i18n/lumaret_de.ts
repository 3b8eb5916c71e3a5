<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AlarmSetup</name>
    <message>
        <source>Alarms</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Alarms are evaluated in priority order; an alarm stays active until its acknowledge event occurs or its auto-acknowledge time has passed. The display keeps the channels Alarm Message, Alarm Priority and Alarm Value, and raises the events Alarm Begin and Alarm End.</source>
        <translation>Alarme werden nach Priorität ausgewertet; ein Alarm bleibt aktiv, bis sein Quittierungsereignis eintritt oder seine Zeit für automatisches Quittieren abgelaufen ist. Das Display führt die Kanäle Alarm Message, Alarm Priority und Alarm Value und löst die Ereignisse Alarm Begin und Alarm End aus.</translation>
    </message>
    <message>
        <source>Add Alarm</source>
        <translation>Alarm hinzufügen</translation>
    </message>
</context>
<context>
    <name>AnalogChannelView</name>
    <message>
        <source>Analog Inputs</source>
        <translation>Analogeingänge</translation>
    </message>
    <message>
        <source>Voltage Channel %1</source>
        <translation>Spannungskanal %1</translation>
    </message>
</context>
<context>
    <name>AssetLibraryView</name>
    <message>
        <source>Add to the library</source>
        <translation>Zur Bibliothek hinzufügen</translation>
    </message>
    <message>
        <source>Add to the display&apos;s files</source>
        <translation>Zu den Dateien des Displays hinzufügen</translation>
    </message>
    <message>
        <source>On the display</source>
        <translation>Auf dem Display</translation>
    </message>
    <message>
        <source>No files.</source>
        <translation>Keine Dateien.</translation>
    </message>
    <message>
        <source>The display&apos;s files show here after reading its configuration.</source>
        <translation>Die Dateien des Displays erscheinen hier, nachdem seine Konfiguration gelesen wurde.</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Hinzufügen...</translation>
    </message>
    <message>
        <source>Copy to Library</source>
        <translation>In Bibliothek kopieren</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliothek</translation>
    </message>
    <message>
        <source>Your own files, ready for any configuration.</source>
        <translation>Ihre eigenen Dateien, bereit für jede Konfiguration.</translation>
    </message>
    <message>
        <source>Copy to Display</source>
        <translation>Auf Display kopieren</translation>
    </message>
    <message>
        <source>%1 could not be removed.</source>
        <translation>%1 konnte nicht entfernt werden.</translation>
    </message>
    <message>
        <source>on the display only, no copy on this computer</source>
        <translation>nur auf dem Display, keine Kopie auf diesem Computer</translation>
    </message>
</context>
<context>
    <name>AsyncCrashSender</name>
    <message>
        <source>Downloading Crash Report from Device</source>
        <translation>Absturzbericht wird vom Gerät heruntergeladen</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>Download fehlgeschlagen</translation>
    </message>
    <message>
        <source>Uploading Crash Report to Server</source>
        <translation>Absturzbericht wird auf den Server hochgeladen</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>Upload fehlgeschlagen</translation>
    </message>
    <message>
        <source>The display&apos;s crash report is larger than %1; it was not sent.</source>
        <translation>Der Absturzbericht des Displays ist größer als %1; er wurde nicht gesendet.</translation>
    </message>
</context>
<context>
    <name>AudioSetup</name>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
</context>
<context>
    <name>BluetoothSettings</name>
    <message>
        <source>Bluetooth Settings</source>
        <translation>Bluetooth-Einstellungen</translation>
    </message>
    <message>
        <source>Start Pairing</source>
        <translation>Kopplung starten</translation>
    </message>
    <message>
        <source>Save Bluetooth Settings</source>
        <translation>Bluetooth-Einstellungen speichern</translation>
    </message>
    <message>
        <source>The display is looking for a device to pair with</source>
        <translation>Das Display sucht ein Gerät zum Koppeln</translation>
    </message>
</context>
<context>
    <name>CameraInputSelector</name>
    <message>
        <source>Cameras</source>
        <translation>Kameras</translation>
    </message>
    <message>
        <source>Select Camera Input %1</source>
        <translation>Kameraeingang %1 wählen</translation>
    </message>
    <message>
        <source>Camera input %1 selected on the display</source>
        <translation>Kameraeingang %1 am Display gewählt</translation>
    </message>
</context>
<context>
    <name>Can</name>
    <message>
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
</context>
<context>
    <name>CanBusView</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Empfangen</translation>
    </message>
    <message>
        <source>Transmit</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>OBD2 Client</source>
        <translation>OBD2-Client</translation>
    </message>
    <message>
        <source>OBD2 Server</source>
        <translation>OBD2-Server</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Hexadezimal</translation>
    </message>
    <message>
        <source>CAN Bus Settings</source>
        <translation>CAN-Bus-Einstellungen</translation>
    </message>
    <message>
        <source>CANOpen</source>
        <translation>CANopen</translation>
    </message>
    <message>
        <source>OBD-II - </source>
        <translation>OBD-II - </translation>
    </message>
    <message>
        <source>ACTIVE</source>
        <translation>AKTIV</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>deaktiviert</translation>
    </message>
    <message>
        <source>OBD2 Server Settings</source>
        <translation>OBD2-Server-Einstellungen</translation>
    </message>
    <message>
        <source>Export Server Config</source>
        <translation>Server-Konfig. exportieren</translation>
    </message>
    <message>
        <source>Import Server Config</source>
        <translation>Server-Konfig. importieren</translation>
    </message>
    <message>
        <source>Encode formulas read the channel&apos;s current value as &quot;value&quot; and give one number, written big-endian into the byte count, or an array of bytes. Examples: value, value * 10, int(value), [value, 0xFF], value &gt; 50 ? 0x01 : 0x00. An empty formula answers zero bytes.</source>
        <translation>Kodierformeln lesen den aktuellen Wert des Kanals als &quot;value&quot; und liefern eine Zahl, die Big-Endian in die Byteanzahl geschrieben wird, oder ein Byte-Array. Beispiele: value, value * 10, int(value), [value, 0xFF], value &gt; 50 ? 0x01 : 0x00. Eine leere Formel liefert null Bytes.</translation>
    </message>
</context>
<context>
    <name>CanDataSets</name>
    <message>
        <source>DBC: </source>
        <translation>DBC: </translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Export as DBC</source>
        <translation>Als DBC exportieren</translation>
    </message>
    <message>
        <source>Import from DBC</source>
        <translation>Aus DBC importieren</translation>
    </message>
    <message>
        <source>Data Sets</source>
        <translation>Datensätze</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>New Data Set</source>
        <translation>Neuer Datensatz</translation>
    </message>
    <message>
        <source>Data Set Messages</source>
        <translation>Botschaften des Datensatzes</translation>
    </message>
    <message>
        <source>Add Message</source>
        <translation>Botschaft hinzufügen</translation>
    </message>
    <message>
        <source>Signals</source>
        <translation>Signale</translation>
    </message>
    <message>
        <source>Add Signal</source>
        <translation>Signal hinzufügen</translation>
    </message>
</context>
<context>
    <name>CanFrameDiagram</name>
    <message>
        <source>Byte %1</source>
        <translation>Byte %1</translation>
    </message>
</context>
<context>
    <name>CanMonitorView</name>
    <message>
        <source>Choose a bus</source>
        <translation>Wählen Sie einen Bus</translation>
    </message>
    <message>
        <source>Invalid identifier</source>
        <translation>Ungültiger Identifier</translation>
    </message>
    <message>
        <source>At most 8 data bytes</source>
        <translation>Höchstens 8 Datenbytes</translation>
    </message>
    <message>
        <source>Invalid data byte: </source>
        <translation>Ungültiges Datenbyte: </translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>ID (hex)</source>
        <translation>ID (hex)</translation>
    </message>
    <message>
        <source>ID (dec)</source>
        <translation>ID (dez)</translation>
    </message>
    <message>
        <source>Data bytes (hex), e.g. 01 A0 FF</source>
        <translation>Datenbytes (hex), z. B. 01 A0 FF</translation>
    </message>
    <message>
        <source>Data bytes (dec), e.g. 1 160 255</source>
        <translation>Datenbytes (dez), z. B. 1 160 255</translation>
    </message>
    <message>
        <source>Send Frame</source>
        <translation>Frame senden</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
</context>
<context>
    <name>ChannelPreferences</name>
    <message>
        <source>Bulk Channel Change</source>
        <translation>Kanäle gesammelt ändern</translation>
    </message>
    <message>
        <source>Current Unit</source>
        <translation>Akt. Einheit</translation>
    </message>
    <message>
        <source>Change To Unit</source>
        <translation>Ändern in Einheit</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Reset all filters to default</source>
        <translation>Alle Filter zurücksetzen</translation>
    </message>
    <message>
        <source>Individual Channels</source>
        <translation>Einzelne Kanäle</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Decimal Places</source>
        <translation>Dezimalstellen</translation>
    </message>
    <message>
        <source>LP Filter (Hz)</source>
        <translation>TP-Filter (Hz)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Base Unit</source>
        <translation>Basiseinheit</translation>
    </message>
    <message>
        <source>Change Unit</source>
        <translation>Einheit ändern</translation>
    </message>
    <message>
        <source>Filters:</source>
        <translation>Filter:</translation>
    </message>
    <message>
        <source>Reset decimal places</source>
        <translation>Dezimalstellen zurücksetzen</translation>
    </message>
    <message>
        <source>Clear filter</source>
        <translation>Filter löschen</translation>
    </message>
    <message>
        <source>The channel list shows once the channel catalogue has loaded.</source>
        <translation>Die Kanalliste erscheint, sobald der Kanalkatalog geladen ist.</translation>
    </message>
</context>
<context>
    <name>ColorSlider</name>
    <message>
        <source>Use the Plus or Minus key to increase or decrease values.</source>
        <translation>Mit der Plus- oder Minustaste erhöhen oder verringern Sie die Werte.</translation>
    </message>
    <message>
        <source>Press Shift or Ctrl+Shift Key to more precise adjustments</source>
        <translation>Umschalt oder Strg+Umschalt drücken für feinere Einstellungen</translation>
    </message>
</context>
<context>
    <name>ConditionListEditor</name>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Add Condition</source>
        <translation>Bedingung hinzufügen</translation>
    </message>
</context>
<context>
    <name>ConditionalLogic</name>
    <message>
        <source>Conditional Logic</source>
        <translation>Bedingungslogik</translation>
    </message>
    <message>
        <source>Add Condition Group</source>
        <translation>Bedingungsgruppe hinzufügen</translation>
    </message>
    <message>
        <source>Condition Sets</source>
        <translation>Bedingungssätze</translation>
    </message>
    <message>
        <source>Add Condition Set</source>
        <translation>Bedingungssatz hinzufügen</translation>
    </message>
</context>
<context>
    <name>ConfigCalibrationTable</name>
    <message>
        <source>Input [Ω]</source>
        <translation>Eingang [Ω]</translation>
    </message>
    <message>
        <source>Input [V]</source>
        <translation>Eingang [V]</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Calibration Points</source>
        <translation>Kalibrierpunkte</translation>
    </message>
    <message>
        <source>Import Cal Table</source>
        <translation>Kal.-Tabelle importieren</translation>
    </message>
    <message>
        <source>Export Cal Table</source>
        <translation>Kal.-Tabelle exportieren</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgang</translation>
    </message>
</context>
<context>
    <name>ConfigChannelPicker</name>
    <message>
        <source>Set to Default</source>
        <translation>Auf Standard setzen</translation>
    </message>
</context>
<context>
    <name>ConfigColourField</name>
    <message>
        <source>Not saved: %1 needs six or eight hexadecimal digits, such as #ff8800</source>
        <translation>Nicht gespeichert: %1 braucht sechs oder acht Hexadezimalziffern, etwa #ff8800</translation>
    </message>
</context>
<context>
    <name>ConfigEnumIdPicker</name>
    <message>
        <source>Standard Enums</source>
        <translation>Standard-Enums</translation>
    </message>
    <message>
        <source>User Enums</source>
        <translation>Benutzer-Enums</translation>
    </message>
</context>
<context>
    <name>ConfigFilePicker</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>ConfigListEditor</name>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Item %1</source>
        <translation>Eintrag %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>The display has none.</source>
        <translation>Das Display hat keine.</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
</context>
<context>
    <name>ConfigNamedIndexPicker</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>ConfigTabbedList</name>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Unnamed</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Nach links</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Nach rechts</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>ConfigTextField</name>
    <message>
        <source>Hide</source>
        <translation>Verbergen</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Not saved: %1 %2</source>
        <translation>Nicht gespeichert: %1 %2</translation>
    </message>
    <message>
        <source>Not saved: %1 is not in the accepted form</source>
        <translation>Nicht gespeichert: %1 hat nicht das zulässige Format</translation>
    </message>
</context>
<context>
    <name>ConfigValueList</name>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
</context>
<context>
    <name>ConnectedStatus</name>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Display found, connecting</source>
        <translation>Display gefunden, Verbindung wird hergestellt</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>Serial number %1</source>
        <translation>Seriennummer %1</translation>
    </message>
    <message>
        <source>Firmware %1</source>
        <translation>Firmware %1</translation>
    </message>
</context>
<context>
    <name>CountersSetup</name>
    <message>
        <source>Counters</source>
        <translation>Zähler</translation>
    </message>
    <message>
        <source>Add Counter</source>
        <translation>Zähler hinzufügen</translation>
    </message>
</context>
<context>
    <name>DbcFileDialog</name>
    <message>
        <source>Export CAN Tx Data Set as DBC</source>
        <translation>CAN-Tx-Datensatz als DBC exportieren</translation>
    </message>
    <message>
        <source>Export CAN Rx Data Set as DBC</source>
        <translation>CAN-Rx-Datensatz als DBC exportieren</translation>
    </message>
    <message>
        <source>Import CAN Tx Data Set from DBC</source>
        <translation>CAN-Tx-Datensatz aus DBC importieren</translation>
    </message>
    <message>
        <source>Import CAN Rx Data Set from DBC</source>
        <translation>CAN-Rx-Datensatz aus DBC importieren</translation>
    </message>
    <message>
        <source>Select DBC File</source>
        <translation>DBC-Datei wählen</translation>
    </message>
    <message>
        <source>DBC files (*.dbc)</source>
        <translation>DBC-Dateien (*.dbc)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>Details</name>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
</context>
<context>
    <name>Developer</name>
    <message>
        <source>Developer</source>
        <translation>Entwickler</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>Channel Database</source>
        <translation>Kanaldatenbank</translation>
    </message>
</context>
<context>
    <name>DevicePresenter</name>
    <message>
        <source>File left out of the configuration, its name is too long:</source>
        <translation>Datei nicht in die Konfiguration aufgenommen, ihr Name ist zu lang:</translation>
    </message>
    <message>
        <source>The configuration was not saved: a device file cannot be read:</source>
        <translation>Die Konfiguration wurde nicht gespeichert: eine Gerätedatei kann nicht gelesen werden:</translation>
    </message>
    <message>
        <source>Could not save the configuration to %1</source>
        <translation>Die Konfiguration konnte nicht in %1 gespeichert werden</translation>
    </message>
    <message>
        <source>Screen Export Failed</source>
        <translation>Bildschirmexport fehlgeschlagen</translation>
    </message>
    <message>
        <source>Screen Export Complete</source>
        <translation>Bildschirmexport abgeschlossen</translation>
    </message>
    <message>
        <source>Layer Export Failed</source>
        <translation>Ebenenexport fehlgeschlagen</translation>
    </message>
    <message>
        <source>Layer Export Complete</source>
        <translation>Ebenenexport abgeschlossen</translation>
    </message>
    <message>
        <source>Failed to import screen</source>
        <translation>Bildschirm konnte nicht importiert werden</translation>
    </message>
    <message>
        <source>Failed to import layer</source>
        <translation>Ebene konnte nicht importiert werden</translation>
    </message>
    <message>
        <source>Layer Import Complete</source>
        <translation>Ebenenimport abgeschlossen</translation>
    </message>
    <message>
        <source>Firmware update available: %1</source>
        <translation>Firmware-Update verfügbar: %1</translation>
    </message>
    <message>
        <source>Reading configuration from device...</source>
        <translation>Konfiguration wird vom Gerät gelesen...</translation>
    </message>
    <message>
        <source>Writing configuration to device...</source>
        <translation>Konfiguration wird auf das Gerät geschrieben...</translation>
    </message>
    <message>
        <source>Uploading crash report...</source>
        <translation>Absturzbericht wird hochgeladen...</translation>
    </message>
    <message>
        <source>Reading the configuration from the display failed. %1</source>
        <translation>Das Lesen der Konfiguration vom Display ist fehlgeschlagen. %1</translation>
    </message>
    <message>
        <source>Could not open the configuration %1: its files could not be stored on this computer</source>
        <translation>Die Konfiguration %1 konnte nicht geöffnet werden: ihre Dateien konnten auf diesem Computer nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Device settings written to the display</source>
        <translation>Geräteeinstellungen auf das Display geschrieben</translation>
    </message>
    <message>
        <source>The device settings could not be written</source>
        <translation>Die Geräteeinstellungen konnten nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Configuration saved to %1</source>
        <translation>Konfiguration in %1 gespeichert</translation>
    </message>
    <message numerus="yes">
        <source>Removed %n unreferenced font(s)</source>
        <translation>
            <numerusform>%n nicht verwendete Schriftart entfernt</numerusform>
            <numerusform>%n nicht verwendete Schriftarten entfernt</numerusform>
        </translation>
    </message>
    <message>
        <source>These fonts could not be removed: %1</source>
        <translation>Diese Schriftarten konnten nicht entfernt werden: %1</translation>
    </message>
    <message>
        <source>the display&apos;s debug file</source>
        <translation>die Debug-Datei des Displays</translation>
    </message>
    <message>
        <source>Writing the configuration to the display failed. %1</source>
        <translation>Das Schreiben der Konfiguration auf das Display ist fehlgeschlagen. %1</translation>
    </message>
    <message>
        <source>There is no configuration to write</source>
        <translation>Es gibt keine Konfiguration zum Schreiben</translation>
    </message>
    <message>
        <source>The configuration was not saved: %1 is larger than a display takes (%2 MiB).</source>
        <translation>Die Konfiguration wurde nicht gespeichert: %1 ist größer, als ein Display aufnimmt (%2 MiB).</translation>
    </message>
    <message>
        <source>The configuration was not saved: with its files it is larger than a display takes (%1 MiB).</source>
        <translation>Die Konfiguration wurde nicht gespeichert: Mit ihren Dateien ist sie größer, als ein Display aufnimmt (%1 MiB).</translation>
    </message>
    <message>
        <source>Could not open %1: the file cannot be read.</source>
        <translation>%1 konnte nicht geöffnet werden: Die Datei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Could not open %1: it is not a configuration file, or it was changed after it was saved.</source>
        <translation>%1 konnte nicht geöffnet werden: Es ist keine Konfigurationsdatei, oder sie wurde nach dem Speichern verändert.</translation>
    </message>
    <message>
        <source>Could not open %1: it unpacks to more than a display holds (%2 MiB).</source>
        <translation>%1 konnte nicht geöffnet werden: Entpackt ist es größer, als ein Display fasst (%2 MiB).</translation>
    </message>
    <message>
        <source>Could not open %1: %2 in it is larger than a display takes (%3 MiB).</source>
        <translation>%1 konnte nicht geöffnet werden: %2 darin ist größer, als ein Display aufnimmt (%3 MiB).</translation>
    </message>
    <message>
        <source>Could not open %1: the configuration in it cannot be read.</source>
        <translation>%1 konnte nicht geöffnet werden: Die enthaltene Konfiguration kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>%1 wird gelesen...</translation>
    </message>
    <message>
        <source>Checking %1...</source>
        <translation>%1 wird geprüft...</translation>
    </message>
    <message>
        <source>Storing the files of %1...</source>
        <translation>Die Dateien von %1 werden gespeichert...</translation>
    </message>
    <message>
        <source>%1 was not opened: another file is still being opened.</source>
        <translation>%1 wurde nicht geöffnet: Eine andere Datei wird noch geöffnet.</translation>
    </message>
    <message>
        <source>Wait until the file being opened is open, then try again.</source>
        <translation>Warten Sie, bis die Datei geöffnet ist, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>%1 was not imported: it unpacks to more than a display holds (%2 MiB).</source>
        <translation>%1 wurde nicht importiert: Entpackt ist es größer, als ein Display fasst (%2 MiB).</translation>
    </message>
    <message>
        <source>%1 was not imported: %2 in it is larger than a display takes (%3 MiB).</source>
        <translation>%1 wurde nicht importiert: %2 darin ist größer, als ein Display aufnimmt (%3 MiB).</translation>
    </message>
    <message>
        <source>%1 was not opened: the configuration is still being read from the display.</source>
        <translation>%1 wurde nicht geöffnet: Die Konfiguration wird noch vom Display gelesen.</translation>
    </message>
    <message>
        <source>no configuration is open</source>
        <translation>keine Konfiguration geöffnet</translation>
    </message>
    <message>
        <source>the screen is not in the configuration</source>
        <translation>der Bildschirm ist nicht in der Konfiguration</translation>
    </message>
    <message>
        <source>the layer is not in the configuration</source>
        <translation>die Ebene ist nicht in der Konfiguration</translation>
    </message>
    <message>
        <source>Could not open %1: the file ends early, part of it is missing.</source>
        <translation>%1 konnte nicht geöffnet werden: Die Datei endet zu früh, ein Teil fehlt.</translation>
    </message>
    <message>
        <source>%1 was not imported: the file ends early, part of it is missing.</source>
        <translation>%1 wurde nicht importiert: Die Datei endet zu früh, ein Teil fehlt.</translation>
    </message>
    <message>
        <source>%1 was not opened</source>
        <translation>%1 wurde nicht geöffnet</translation>
    </message>
    <message>
        <source>The configuration read from the display was not opened</source>
        <translation>Die vom Display gelesene Konfiguration wurde nicht geöffnet</translation>
    </message>
    <message>
        <source>The device settings read from the display were not opened</source>
        <translation>Die vom Display gelesenen Geräteeinstellungen wurden nicht geöffnet</translation>
    </message>
    <message>
        <source>The channel preferences could not be written to the display: %1 cannot be read</source>
        <translation>Die Kanaleinstellungen konnten nicht auf das Display geschrieben werden: %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>The display did not take it (%1); nothing was done.</source>
        <translation>Das Display hat es nicht angenommen (%1); es wurde nichts ausgeführt.</translation>
    </message>
    <message>
        <source>Could not save the configuration</source>
        <translation>Die Konfiguration konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>The question whether to save the configuration was withdrawn: that configuration was replaced or closed meanwhile.</source>
        <translation>Die Frage, ob die Konfiguration gespeichert werden soll, wurde zurückgezogen: Diese Konfiguration wurde inzwischen ersetzt oder geschlossen.</translation>
    </message>
    <message>
        <source>Could not open %1: %2.</source>
        <translation>%1 konnte nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>The configuration will be written once the files being checked are stored or refused.</source>
        <translation>Die Konfiguration wird geschrieben, sobald die geprüften Dateien gespeichert oder abgelehnt sind.</translation>
    </message>
    <message>
        <source>Nothing was written: another configuration was opened while files were checked.</source>
        <translation>Nichts wurde geschrieben: Während der Prüfung der Dateien wurde eine andere Konfiguration geöffnet.</translation>
    </message>
</context>
<context>
    <name>DeviceSettings</name>
    <message>
        <source>Device Settings</source>
        <translation>Geräteeinstellungen</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Zeitzone</translation>
    </message>
    <message>
        <source>Connect a display to set its time zone.</source>
        <translation>Verbinden Sie ein Display, um seine Zeitzone einzustellen.</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Sperre</translation>
    </message>
    <message>
        <source>The display is locked.</source>
        <translation>Das Display ist gesperrt.</translation>
    </message>
    <message>
        <source>The display is not locked.</source>
        <translation>Das Display ist nicht gesperrt.</translation>
    </message>
    <message>
        <source>Unlock Device</source>
        <translation>Gerät entsperren</translation>
    </message>
    <message>
        <source>Lock Device</source>
        <translation>Gerät sperren</translation>
    </message>
</context>
<context>
    <name>DeviceSettingsNote</name>
    <message>
        <source>The display&apos;s settings show here once they have been read from the display.</source>
        <translation>Die Einstellungen des Displays erscheinen hier, sobald sie vom Display gelesen wurden.</translation>
    </message>
</context>
<context>
    <name>DeviceSettingsSaveButton</name>
    <message>
        <source>Unsaved changes: the display keeps its previous settings until they are saved.</source>
        <translation>Ungespeicherte Änderungen: Das Display behält seine bisherigen Einstellungen, bis sie gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>Test Functions</source>
        <translation>Testfunktionen</translation>
    </message>
    <message>
        <source>Audio Tests</source>
        <translation>Audiotests</translation>
    </message>
    <message>
        <source>Left Speaker</source>
        <translation>Linker Lautsprecher</translation>
    </message>
    <message>
        <source>Right Speaker</source>
        <translation>Rechter Lautsprecher</translation>
    </message>
    <message>
        <source>Chime</source>
        <translation>Gong</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Music Control</source>
        <translation>Musiksteuerung</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Wiedergabe / Pause</translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation>Vorheriger Titel</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>Nächster Titel</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Lauter</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Leiser</translation>
    </message>
    <message>
        <source>Connect a display to run its tests.</source>
        <translation>Verbinden Sie ein Display, um seine Tests auszuführen.</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Wird gesendet...</translation>
    </message>
    <message>
        <source>Raised on the display</source>
        <translation>Auf dem Display ausgelöst</translation>
    </message>
    <message>
        <source>The display did not take the event</source>
        <translation>Das Display hat das Ereignis nicht angenommen</translation>
    </message>
    <message>
        <source>The display did not take the event: %1</source>
        <translation>Das Display hat das Ereignis nicht angenommen: %1</translation>
    </message>
</context>
<context>
    <name>DisplayAssetSetup</name>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg)</source>
        <translation>Bilder (*.png *.jpg *.jpeg)</translation>
    </message>
</context>
<context>
    <name>DisplayBrightnessSetup</name>
    <message>
        <source>Brightness Control</source>
        <translation>Helligkeitssteuerung</translation>
    </message>
</context>
<context>
    <name>DisplayFontSetup</name>
    <message>
        <source>Fonts</source>
        <translation>Schriftarten</translation>
    </message>
    <message>
        <source>Fonts (*.ttf)</source>
        <translation>Schriftarten (*.ttf)</translation>
    </message>
    <message>
        <source>Remove Unused Fonts</source>
        <translation>Unbenutzte Schriftarten entfernen</translation>
    </message>
</context>
<context>
    <name>DisplayLayersSetup</name>
    <message>
        <source>Layer Editor</source>
        <translation>Ebenen-Editor</translation>
    </message>
    <message>
        <source>Tavrel Layer Files (*.vxlayer)</source>
        <translation>Tavrel-Ebenendateien (*.vxlayer)</translation>
    </message>
    <message>
        <source>New Layer</source>
        <translation>Neue Ebene</translation>
    </message>
    <message>
        <source>Delete Layer</source>
        <translation>Ebene löschen</translation>
    </message>
    <message>
        <source>Duplicate Layer</source>
        <translation>Ebene duplizieren</translation>
    </message>
    <message>
        <source>Copy of </source>
        <translation>Kopie von </translation>
    </message>
</context>
<context>
    <name>DisplayMediaSetup</name>
    <message>
        <source>Media</source>
        <translation>Medien</translation>
    </message>
    <message>
        <source>Media (*.mp3 *.mp4 *.wav)</source>
        <translation>Medien (*.mp3 *.mp4 *.wav)</translation>
    </message>
</context>
<context>
    <name>DisplayNavigationSetup</name>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
</context>
<context>
    <name>DisplayOverlaySetup</name>
    <message>
        <source>Overlay Editor</source>
        <translation>Overlay-Editor</translation>
    </message>
    <message>
        <source>New Overlay</source>
        <translation>Neues Overlay</translation>
    </message>
    <message>
        <source>Configs</source>
        <translation>Konfigurationen</translation>
    </message>
    <message>
        <source>Add Overlay Config</source>
        <translation>Overlay-Konfig. hinzufügen</translation>
    </message>
</context>
<context>
    <name>DisplayScreenSetup</name>
    <message>
        <source>Screen Editor</source>
        <translation>Bildschirm-Editor</translation>
    </message>
    <message>
        <source>New Screen</source>
        <translation>Neuer Bildschirm</translation>
    </message>
    <message>
        <source>Preview On Device</source>
        <translation>Vorschau auf dem Gerät</translation>
    </message>
    <message>
        <source>Tavrel Screen Files (*.vxscreen)</source>
        <translation>Tavrel-Bildschirmdateien (*.vxscreen)</translation>
    </message>
    <message>
        <source>[DEV] Edit Static Screens</source>
        <translation>[DEV] Statische Bildschirme bearbeiten</translation>
    </message>
</context>
<context>
    <name>DragTimingView</name>
    <message>
        <source>Drag Race Timing</source>
        <translation>Drag-Race-Zeitmessung</translation>
    </message>
    <message>
        <source>Time Slip</source>
        <translation>Time Slip</translation>
    </message>
    <message>
        <source>0 - 60 ft</source>
        <translation>0 - 60 ft</translation>
    </message>
    <message>
        <source>60 ft</source>
        <translation>60 ft</translation>
    </message>
    <message>
        <source>60 ft speed</source>
        <translation>Geschw. 60 ft</translation>
    </message>
    <message>
        <source>330 ft</source>
        <translation>330 ft</translation>
    </message>
    <message>
        <source>330 ft speed</source>
        <translation>Geschw. 330 ft</translation>
    </message>
    <message>
        <source>1/8 mile</source>
        <translation>1/8 Meile</translation>
    </message>
    <message>
        <source>1/8 mile speed</source>
        <translation>Geschw. 1/8 Meile</translation>
    </message>
    <message>
        <source>1/4 mile</source>
        <translation>1/4 Meile</translation>
    </message>
    <message>
        <source>1/4 mile speed</source>
        <translation>Geschw. 1/4 Meile</translation>
    </message>
</context>
<context>
    <name>EnumAssociations</name>
    <message>
        <source>Enum Associations</source>
        <translation>Enum-Zuordnungen</translation>
    </message>
    <message>
        <source>Add Association</source>
        <translation>Zuordnung hinzufügen</translation>
    </message>
</context>
<context>
    <name>FirmwareUpgrade</name>
    <message>
        <source>Firmware Upgrade</source>
        <translation>Firmware-Update</translation>
    </message>
    <message>
        <source>Choose a firmware image</source>
        <translation>Firmware-Image wählen</translation>
    </message>
    <message>
        <source>Firmware images (*.%1)</source>
        <translation>Firmware-Images (*.%1)</translation>
    </message>
    <message>
        <source>Display firmware</source>
        <translation>Display-Firmware</translation>
    </message>
    <message>
        <source>No display connected</source>
        <translation>Kein Display verbunden</translation>
    </message>
    <message>
        <source>Supported firmware</source>
        <translation>Unterstützte Firmware</translation>
    </message>
    <message>
        <source>%1 and its updates</source>
        <translation>%1 und deren Updates</translation>
    </message>
    <message>
        <source>Downloaded update</source>
        <translation>Heruntergeladenes Update</translation>
    </message>
    <message>
        <source>%1, newer than the display&apos;s</source>
        <translation>%1, neuer als die des Displays</translation>
    </message>
    <message>
        <source>None yet</source>
        <translation>Noch keines</translation>
    </message>
    <message>
        <source>Install %1</source>
        <translation>%1 installieren</translation>
    </message>
    <message>
        <source>Install update</source>
        <translation>Update installieren</translation>
    </message>
    <message>
        <source>Install From File...</source>
        <translation>Aus Datei installieren...</translation>
    </message>
    <message>
        <source>Waiting for the display to install the firmware...</source>
        <translation>Warten, bis das Display die Firmware installiert hat...</translation>
    </message>
</context>
<context>
    <name>FragmentFileDialog</name>
    <message>
        <source>Alarm Config (*.alarm)</source>
        <translation>Alarm-Konfig. (*.alarm)</translation>
    </message>
    <message>
        <source>Calibration Table (*.caltable)</source>
        <translation>Kalibriertabelle (*.caltable)</translation>
    </message>
    <message>
        <source>Logging Group (*.lgrp)</source>
        <translation>Aufzeichnungsgruppe (*.lgrp)</translation>
    </message>
    <message>
        <source>Math Expression Files (*.mathexpr)</source>
        <translation>Dateien mit mathematischen Ausdrücken (*.mathexpr)</translation>
    </message>
    <message>
        <source>Math Expression Group Files (*.mathexprg)</source>
        <translation>Dateien mit Ausdrucksgruppen (*.mathexprg)</translation>
    </message>
    <message>
        <source>Virtual Input Group (*.vigp)</source>
        <translation>Gruppe virtueller Eingänge (*.vigp)</translation>
    </message>
    <message>
        <source>LIN Frame (*.linf)</source>
        <translation>LIN-Frame (*.linf)</translation>
    </message>
    <message>
        <source>OBD2 Config Files (*.obd2cfg)</source>
        <translation>OBD2-Konfig.-Dateien (*.obd2cfg)</translation>
    </message>
    <message>
        <source>OBD2 Service Files (*.obd2svc)</source>
        <translation>OBD2-Service-Dateien (*.obd2svc)</translation>
    </message>
    <message>
        <source>OBD2 Server Config Files (*.obd2srv)</source>
        <translation>OBD2-Server-Konfig.-Dateien (*.obd2srv)</translation>
    </message>
    <message>
        <source>Telemetry Config Files (*.telcfg)</source>
        <translation>Telemetrie-Konfig.-Dateien (*.telcfg)</translation>
    </message>
    <message>
        <source>Track Setup Files (*.tvtrk)</source>
        <translation>Streckenkonfig.-Dateien (*.tvtrk)</translation>
    </message>
    <message>
        <source>Tavrel CAN Tx Data Set files (*.vxcantx)</source>
        <translation>Tavrel-CAN-Tx-Datensatzdateien (*.vxcantx)</translation>
    </message>
    <message>
        <source>Tavrel CAN Rx Data Set files (*.vxcanrx)</source>
        <translation>Tavrel-CAN-Rx-Datensatzdateien (*.vxcanrx)</translation>
    </message>
    <message>
        <source>Table (*.table)</source>
        <translation>Tabelle (*.table)</translation>
    </message>
</context>
<context>
    <name>FrequencyChannelView</name>
    <message>
        <source>Frequency Inputs</source>
        <translation>Frequenzeingänge</translation>
    </message>
    <message>
        <source>Frequency Channel %1</source>
        <translation>Frequenzkanal %1</translation>
    </message>
</context>
<context>
    <name>GaugeListEditor</name>
    <message>
        <source>Centre Pivot</source>
        <translation>Drehpunkt zentrieren</translation>
    </message>
    <message>
        <source>Horiz-Centre Pivot</source>
        <translation>Drehpunkt horiz. zentrieren</translation>
    </message>
    <message>
        <source>Vert-Centre Pivot</source>
        <translation>Drehpunkt vert. zentrieren</translation>
    </message>
    <message>
        <source>Move Pivot Left ½ px</source>
        <translation>Drehpunkt ½ px links</translation>
    </message>
    <message>
        <source>Move Pivot Right ½ px</source>
        <translation>Drehpunkt ½ px rechts</translation>
    </message>
    <message>
        <source>Move Pivot Up ½ px</source>
        <translation>Drehpunkt ½ px hoch</translation>
    </message>
    <message>
        <source>Move Pivot Down ½ px</source>
        <translation>Drehpunkt ½ px runter</translation>
    </message>
    <message>
        <source>Reset size</source>
        <translation>Größe zurücksetzen</translation>
    </message>
    <message>
        <source>Snap to Grid</source>
        <translation>Am Raster ausrichten</translation>
    </message>
    <message>
        <source>Gauge Menu</source>
        <translation>Instrumentmenü</translation>
    </message>
    <message>
        <source>New Gauge</source>
        <translation>Neues Instrument</translation>
    </message>
    <message>
        <source>Pivot menu</source>
        <translation>Drehpunktmenü</translation>
    </message>
    <message>
        <source>Size menu</source>
        <translation>Größenmenü</translation>
    </message>
</context>
<context>
    <name>GaugeTestSlider</name>
    <message>
        <source>Test Slider</source>
        <translation>Test-Schieberegler</translation>
    </message>
</context>
<context>
    <name>HelpPresenter</name>
    <message>
        <source>the documentation</source>
        <translation>die Dokumentation</translation>
    </message>
</context>
<context>
    <name>Home</name>
    <message>
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
</context>
<context>
    <name>ImuConfig</name>
    <message>
        <source>IMU</source>
        <translation>IMU</translation>
    </message>
    <message>
        <source>Accelerometer Filter (%)</source>
        <translation>Beschleunigungsmesser-Filter (%)</translation>
    </message>
    <message>
        <source>Gyro Filter (%)</source>
        <translation>Gyro-Filter (%)</translation>
    </message>
    <message>
        <source>Zero calibration: with the vehicle standing level, the display takes its current readings as zero.</source>
        <translation>Nullabgleich: Bei waagerecht stehendem Fahrzeug übernimmt das Display seine aktuellen Messwerte als Null.</translation>
    </message>
    <message>
        <source>Zero Calibrate</source>
        <translation>Nullabgleich</translation>
    </message>
    <message>
        <source>Zero calibration sent to the display</source>
        <translation>Nullabgleich an das Display gesendet</translation>
    </message>
    <message>
        <source>Accelerometer</source>
        <translation>Beschleunigungsmesser</translation>
    </message>
    <message>
        <source>Gyroscope</source>
        <translation>Gyroskop</translation>
    </message>
</context>
<context>
    <name>LapTimingView</name>
    <message>
        <source>Lap Timing</source>
        <translation>Rundenzeitmessung</translation>
    </message>
    <message>
        <source>Import Track File</source>
        <translation>Streckendatei importieren</translation>
    </message>
    <message>
        <source>Track files (*.trk)</source>
        <translation>Streckendateien (*.trk)</translation>
    </message>
    <message>
        <source>Export Track File</source>
        <translation>Streckendatei exportieren</translation>
    </message>
    <message>
        <source>Select the file to use at start-up below and tick &quot;Startup File&quot;.</source>
        <translation>Wählen Sie unten die Datei für den Start und setzen Sie den Haken bei &quot;Startdatei&quot;.</translation>
    </message>
    <message>
        <source>Track files</source>
        <translation>Streckendateien</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importieren...</translation>
    </message>
    <message>
        <source>No track files. The display&apos;s track files show here after reading it, or import one.</source>
        <translation>Keine Streckendateien. Die Streckendateien des Displays erscheinen hier, nachdem es gelesen wurde, oder importieren Sie eine.</translation>
    </message>
    <message>
        <source>Note: files only visible after reading device</source>
        <translation>Hinweis: Dateien erst nach dem Lesen des Geräts sichtbar</translation>
    </message>
    <message>
        <source>Unknown location</source>
        <translation>Unbekannter Ort</translation>
    </message>
    <message>
        <source>(Startup File)</source>
        <translation>(Startdatei)</translation>
    </message>
    <message>
        <source>Startup File</source>
        <translation>Startdatei</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportieren...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select a track file to see its record.</source>
        <translation>Streckendatei wählen, um den Rekord zu sehen.</translation>
    </message>
    <message>
        <source>The file holds no readable track record.</source>
        <translation>Die Datei enthält keinen lesbaren Streckenrekord.</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Lat (°)</source>
        <translation>Breite (°)</translation>
    </message>
    <message>
        <source>Long (°)</source>
        <translation>Länge (°)</translation>
    </message>
    <message>
        <source>Best Lap Time</source>
        <translation>Beste Rundenzeit</translation>
    </message>
    <message>
        <source>Sector #</source>
        <translation>Sektor #</translation>
    </message>
    <message>
        <source>%1 could not be removed.</source>
        <translation>%1 konnte nicht entfernt werden.</translation>
    </message>
    <message>
        <source>on the display only, no copy on this computer</source>
        <translation>nur auf dem Display, keine Kopie auf diesem Computer</translation>
    </message>
</context>
<context>
    <name>Lin</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Zeitplan</translation>
    </message>
    <message>
        <source>Add Frame</source>
        <translation>Frame hinzufügen</translation>
    </message>
    <message>
        <source>Export Frame</source>
        <translation>Frame exportieren</translation>
    </message>
    <message>
        <source>Import Frame</source>
        <translation>Frame importieren</translation>
    </message>
    <message>
        <source>Signals</source>
        <translation>Signale</translation>
    </message>
    <message>
        <source>Add Signal</source>
        <translation>Signal hinzufügen</translation>
    </message>
    <message>
        <source>Bit Offset</source>
        <translation>Bit-Offset</translation>
    </message>
    <message>
        <source>Little Endian</source>
        <translation>Little Endian</translation>
    </message>
    <message>
        <source>Big Endian</source>
        <translation>Big Endian</translation>
    </message>
</context>
<context>
    <name>LiveData</name>
    <message>
        <source>Live Plots</source>
        <translation>Live-Diagramme</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
</context>
<context>
    <name>LiveDataPanel</name>
    <message>
        <source>Data Channels</source>
        <translation>Datenkanäle</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
</context>
<context>
    <name>LiveEventPanel</name>
    <message>
        <source>just now</source>
        <translation>gerade eben</translation>
    </message>
    <message>
        <source>over an hour ago</source>
        <translation>vor über einer Stunde</translation>
    </message>
    <message>
        <source>Event List</source>
        <translation>Ereignisliste</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) ago</source>
        <translation>
            <numerusform>vor %n Sekunde</numerusform>
            <numerusform>vor %n Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>vor %n Minute</numerusform>
            <numerusform>vor %n Minuten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LockUnlockDialog</name>
    <message>
        <source>Unlock Device</source>
        <translation>Gerät entsperren</translation>
    </message>
    <message>
        <source>Lock Device</source>
        <translation>Gerät sperren</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Entsperren</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Sperren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Code cannot be empty</source>
        <translation>Der Code darf nicht leer sein</translation>
    </message>
    <message>
        <source>Please confirm the code</source>
        <translation>Bitte bestätigen Sie den Code</translation>
    </message>
    <message>
        <source>Codes do not match</source>
        <translation>Die Codes stimmen nicht überein</translation>
    </message>
    <message>
        <source>Enter the lock code:</source>
        <translation>Sperrcode eingeben:</translation>
    </message>
    <message>
        <source>Enter a new lock code:</source>
        <translation>Neuen Sperrcode eingeben:</translation>
    </message>
    <message>
        <source>Confirm lock code:</source>
        <translation>Sperrcode bestätigen:</translation>
    </message>
    <message>
        <source>If this code is lost, a factory reset will be required to regain access.</source>
        <translation>Geht dieser Code verloren, ist ein Zurücksetzen auf Werkseinstellungen nötig, um wieder Zugriff zu erhalten.</translation>
    </message>
</context>
<context>
    <name>Logging</name>
    <message>
        <source>Logging</source>
        <translation>Datenaufzeichnung</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Gruppe hinzufügen</translation>
    </message>
    <message>
        <source>Export Group</source>
        <translation>Gruppe exportieren</translation>
    </message>
    <message>
        <source>Import Group</source>
        <translation>Gruppe importieren</translation>
    </message>
    <message>
        <source>Start Conditions</source>
        <translation>Startbedingungen</translation>
    </message>
    <message>
        <source>Stop Conditions</source>
        <translation>Stoppbedingungen</translation>
    </message>
    <message>
        <source>Logged Channels</source>
        <translation>Aufgezeichnete Kanäle</translation>
    </message>
    <message>
        <source>All Channels</source>
        <translation>Alle Kanäle</translation>
    </message>
    <message>
        <source>Add All Live Data Channels at</source>
        <translation>Alle Live-Kanäle hinzufügen mit</translation>
    </message>
    <message>
        <source>Logged Events</source>
        <translation>Aufgezeichnete Ereignisse</translation>
    </message>
    <message>
        <source>All Events</source>
        <translation>Alle Ereignisse</translation>
    </message>
    <message>
        <source>%1 is logged in this group already</source>
        <translation>%1 wird in dieser Gruppe bereits aufgezeichnet</translation>
    </message>
</context>
<context>
    <name>LogsDownload</name>
    <message>
        <source>Unknown size</source>
        <translation>Unbekannte Größe</translation>
    </message>
    <message>
        <source>Failed to fetch available logs</source>
        <translation>Verfügbare Logs konnten nicht abgerufen werden</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Download fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>All logs deleted</source>
        <translation>Alle Logs gelöscht</translation>
    </message>
    <message>
        <source>Failed to delete logs</source>
        <translation>Logs konnten nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Log deleted</source>
        <translation>Log gelöscht</translation>
    </message>
    <message>
        <source>Failed to delete log</source>
        <translation>Log konnte nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Available Logs</source>
        <translation>Verfügbare Logs</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>Save to:</source>
        <translation>Ziel:</translation>
    </message>
    <message>
        <source>Used %1 of %2</source>
        <translation>Belegt: %1 von %2</translation>
    </message>
    <message>
        <source>Storage info unavailable</source>
        <translation>Speicherinfo nicht verfügbar</translation>
    </message>
    <message>
        <source>Finish current log</source>
        <translation>Aktuelles Log abschließen</translation>
    </message>
    <message>
        <source>Failed to refresh logs</source>
        <translation>Logs konnten nicht aktualisiert werden</translation>
    </message>
    <message>
        <source>Refresh logs</source>
        <translation>Logs aktualisieren</translation>
    </message>
    <message>
        <source>Delete all logs from device</source>
        <translation>Alle Logs vom Gerät löschen</translation>
    </message>
    <message>
        <source>View in browser</source>
        <translation>Im Browser ansehen</translation>
    </message>
    <message>
        <source>Download log</source>
        <translation>Log herunterladen</translation>
    </message>
    <message>
        <source>Please select a download folder</source>
        <translation>Bitte wählen Sie einen Download-Ordner</translation>
    </message>
    <message>
        <source>Failed to start download</source>
        <translation>Download konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Failed to cancel download</source>
        <translation>Download konnte nicht abgebrochen werden</translation>
    </message>
    <message>
        <source>Download canceled</source>
        <translation>Download abgebrochen</translation>
    </message>
    <message>
        <source>Delete log from device</source>
        <translation>Log vom Gerät löschen</translation>
    </message>
    <message>
        <source>Select download folder</source>
        <translation>Download-Ordner wählen</translation>
    </message>
    <message>
        <source>Download folder updated</source>
        <translation>Download-Ordner aktualisiert</translation>
    </message>
    <message>
        <source>Invalid folder selected</source>
        <translation>Ungültiger Ordner gewählt</translation>
    </message>
    <message>
        <source>Folder selection canceled</source>
        <translation>Ordnerauswahl abgebrochen</translation>
    </message>
    <message>
        <source>Delete all logs</source>
        <translation>Alle Logs löschen</translation>
    </message>
    <message>
        <source>Delete every log from the display? This cannot be undone.</source>
        <translation>Alle Logs vom Display löschen? Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete log</source>
        <translation>Log löschen</translation>
    </message>
    <message>
        <source>Delete the log %1 from the display? This cannot be undone.</source>
        <translation>Das Log %1 vom Display löschen? Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Open Configuration File</source>
        <translation>Konfigurationsdatei öffnen</translation>
    </message>
    <message>
        <source>Save Configuration File</source>
        <translation>Konfigurationsdatei speichern</translation>
    </message>
    <message>
        <source>Save As Configuration File</source>
        <translation>Konfigurationsdatei speichern unter</translation>
    </message>
    <message>
        <source>Close Configuration</source>
        <translation>Konfiguration schließen</translation>
    </message>
    <message>
        <source>Read from device</source>
        <translation>Vom Gerät lesen</translation>
    </message>
    <message>
        <source>Write to device [F4]</source>
        <translation>Auf das Gerät schreiben [F4]</translation>
    </message>
    <message>
        <source>Unlock device</source>
        <translation>Gerät entsperren</translation>
    </message>
    <message>
        <source>Navigate Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Navigate Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Device Locked!</source>
        <translation>Gerät gesperrt!</translation>
    </message>
    <message>
        <source>Config Synced</source>
        <translation>Konfig. synchron</translation>
    </message>
    <message>
        <source>Config Unsynced</source>
        <translation>Konfig. nicht synchron</translation>
    </message>
    <message>
        <source>Error Loading Page</source>
        <translation>Fehler beim Laden der Seite</translation>
    </message>
    <message>
        <source>Live Data (%1 Hz)</source>
        <translation>Live-Daten (%1 Hz)</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Versionshinweise</translation>
    </message>
    <message>
        <source>Read again</source>
        <translation>Erneut lesen</translation>
    </message>
    <message>
        <source>BETA</source>
        <translation>BETA</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Open Config</source>
        <translation>Konfig. öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Close Config</source>
        <translation>Konfig. schließen</translation>
    </message>
    <message>
        <source>Read from Display</source>
        <translation>Vom Display lesen</translation>
    </message>
    <message>
        <source>Write to Display</source>
        <translation>Auf das Display schreiben</translation>
    </message>
    <message>
        <source>Channel Preferences</source>
        <translation>Kanaleinstellungen</translation>
    </message>
    <message>
        <source>WIFI Setup</source>
        <translation>Wi-Fi-Einrichtung</translation>
    </message>
    <message>
        <source>Bluetooth Settings</source>
        <translation>Bluetooth-Einstellungen</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Geräteeinstellungen</translation>
    </message>
    <message>
        <source>Telemetry Credentials</source>
        <translation>Telemetrie-Zugangsdaten</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Firmware Upgrade</source>
        <translation>Firmware-Update</translation>
    </message>
    <message>
        <source>Connection Mode</source>
        <translation>Verbindungsmodus</translation>
    </message>
    <message>
        <source>Unlock Device</source>
        <translation>Gerät entsperren</translation>
    </message>
    <message>
        <source>Lock Device</source>
        <translation>Gerät sperren</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Show Live Data</source>
        <translation>Live-Daten anzeigen</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Einrichtung</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>User Channels</source>
        <translation>Benutzerkanäle</translation>
    </message>
    <message>
        <source>User Events</source>
        <translation>Benutzerereignisse</translation>
    </message>
    <message>
        <source>User Enums</source>
        <translation>Benutzer-Enums</translation>
    </message>
    <message>
        <source>Enum Associations</source>
        <translation>Enum-Zuordnungen</translation>
    </message>
    <message>
        <source>Inputs/Outputs</source>
        <translation>Ein-/Ausgänge</translation>
    </message>
    <message>
        <source>RS232 Console</source>
        <translation>RS232-Konsole</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Frequency Inputs</source>
        <translation>Frequenzeingänge</translation>
    </message>
    <message>
        <source>Analog Inputs</source>
        <translation>Analogeingänge</translation>
    </message>
    <message>
        <source>Virtual Inputs</source>
        <translation>Virtuelle Eingänge</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Kameras</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funktionen</translation>
    </message>
    <message>
        <source>Shift Lights</source>
        <translation>Schaltblitze</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Datenaufzeichnung</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Zähler</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Conditional Logic</source>
        <translation>Bedingungslogik</translation>
    </message>
    <message>
        <source>Switch Logic</source>
        <translation>Schaltlogik</translation>
    </message>
    <message>
        <source>Persistent Channels</source>
        <translation>Persistente Kanäle</translation>
    </message>
    <message>
        <source>PID Control</source>
        <translation>PID-Regelung</translation>
    </message>
    <message>
        <source>Track Setup</source>
        <translation>Streckeneinrichtung</translation>
    </message>
    <message>
        <source>Lap Timing</source>
        <translation>Rundenzeitmessung</translation>
    </message>
    <message>
        <source>Drag Race Timing</source>
        <translation>Drag-Race-Zeitmessung</translation>
    </message>
    <message>
        <source>Speed Fusion</source>
        <translation>Speed Fusion</translation>
    </message>
    <message>
        <source>Math</source>
        <translation>Mathematik</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tabellen</translation>
    </message>
    <message>
        <source>Odometer</source>
        <translation>Kilometerzähler</translation>
    </message>
    <message>
        <source>IMU</source>
        <translation>IMU</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetrie</translation>
    </message>
    <message>
        <source>Voice Comms</source>
        <translation>Sprechfunk</translation>
    </message>
    <message>
        <source>Text Chat</source>
        <translation>Text-Chat</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Screen Editor</source>
        <translation>Bildschirm-Editor</translation>
    </message>
    <message>
        <source>Layer Editor</source>
        <translation>Ebenen-Editor</translation>
    </message>
    <message>
        <source>Overlay Editor</source>
        <translation>Overlay-Editor</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Schriftarten</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Medien</translation>
    </message>
    <message>
        <source>Brightness Control</source>
        <translation>Helligkeitssteuerung</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>Test Functions</source>
        <translation>Testfunktionen</translation>
    </message>
    <message>
        <source>Live Plots</source>
        <translation>Live-Diagramme</translation>
    </message>
    <message>
        <source>Upload Crash Report</source>
        <translation>Absturzbericht hochladen</translation>
    </message>
    <message>
        <source>Download Debug File</source>
        <translation>Debug-Datei herunterladen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Datasheets</source>
        <translation>Datenblätter</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Online-Hilfe</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Versionshinweise</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Localhost Only</source>
        <translation>Nur localhost</translation>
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
        <translation>Anzahl Eingänge</translation>
    </message>
    <message>
        <source>Derivative</source>
        <translation>Ableitung</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Ausdruck</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgang</translation>
    </message>
    <message>
        <source>Compiler Output [%1]:</source>
        <translation>Compiler-Ausgabe [%1]:</translation>
    </message>
</context>
<context>
    <name>MathsConfig</name>
    <message>
        <source>Math</source>
        <translation>Mathematik</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Eins</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Drei</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Vier</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Fünf</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Sechs</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sieben</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Acht</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Neun</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Zehn</translation>
    </message>
    <message>
        <source>Expression Language Documentation</source>
        <translation>Dokumentation der Ausdruckssprache</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Gruppe hinzufügen</translation>
    </message>
    <message>
        <source>Save Group</source>
        <translation>Gruppe speichern</translation>
    </message>
    <message>
        <source>Import Group</source>
        <translation>Gruppe importieren</translation>
    </message>
    <message>
        <source>Expressions</source>
        <translation>Ausdrücke</translation>
    </message>
    <message>
        <source>Add Expression</source>
        <translation>Ausdruck hinzufügen</translation>
    </message>
    <message>
        <source>Save Expression</source>
        <translation>Ausdruck speichern</translation>
    </message>
    <message>
        <source>Import Expression</source>
        <translation>Ausdruck importieren</translation>
    </message>
    <message>
        <source>New Expression</source>
        <translation>Neuer Ausdruck</translation>
    </message>
</context>
<context>
    <name>NumberNotes</name>
    <message>
        <source>%1 must be %2 to %3</source>
        <translation>%1 muss zwischen %2 und %3 liegen</translation>
    </message>
    <message>
        <source>%1 must be %2 or more</source>
        <translation>%1 muss mindestens %2 sein</translation>
    </message>
    <message>
        <source>%1 must be %2 or less</source>
        <translation>%1 darf höchstens %2 sein</translation>
    </message>
    <message>
        <source>Changed %1 to %2: %3</source>
        <translation>%1 in %2 geändert: %3</translation>
    </message>
    <message>
        <source>Refused %1, kept %2: %3</source>
        <translation>%1 abgelehnt, %2 beibehalten: %3</translation>
    </message>
    <message>
        <source>%1 is a whole number</source>
        <translation>%1 ist eine ganze Zahl</translation>
    </message>
    <message>
        <source>%1 has at most %2 decimal places</source>
        <translation>%1 hat höchstens %2 Nachkommastellen</translation>
    </message>
    <message>
        <source>%1 is a number: digits, a sign, %2 and an exponent (e)</source>
        <translation>%1 ist eine Zahl: Ziffern, ein Vorzeichen, %2 und ein Exponent (e)</translation>
    </message>
</context>
<context>
    <name>Obd2ClientView</name>
    <message>
        <source>OBD2 Client Settings</source>
        <translation>OBD2-Client-Einstellungen</translation>
    </message>
    <message>
        <source>Export OBD2 Config</source>
        <translation>OBD2-Konfig. exportieren</translation>
    </message>
    <message>
        <source>Import OBD2 Config</source>
        <translation>OBD2-Konfig. importieren</translation>
    </message>
    <message>
        <source>Poll Rate</source>
        <translation>Abfragerate</translation>
    </message>
    <message>
        <source>Response Rate</source>
        <translation>Antwortrate</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Services</translation>
    </message>
    <message>
        <source>Add Service</source>
        <translation>Service hinzufügen</translation>
    </message>
    <message>
        <source>Export Service</source>
        <translation>Service exportieren</translation>
    </message>
    <message>
        <source>Import Service</source>
        <translation>Service importieren</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Response Code</source>
        <translation>Antwortcode</translation>
    </message>
    <message>
        <source>PIDs for this Service</source>
        <translation>PIDs dieses Service</translation>
    </message>
    <message>
        <source>Add PID</source>
        <translation>PID hinzufügen</translation>
    </message>
    <message>
        <source> (Disabled)</source>
        <translation> (deaktiviert)</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>Aktueller Wert</translation>
    </message>
    <message>
        <source>Service Configuration</source>
        <translation>Service-Konfiguration</translation>
    </message>
</context>
<context>
    <name>Obd2SupportedPids</name>
    <message>
        <source>Supported PIDs</source>
        <translation>Unterstützte PIDs</translation>
    </message>
    <message>
        <source>No PIDs reported as supported yet (waiting for vehicle response...)</source>
        <translation>Noch keine PIDs als unterstützt gemeldet (warte auf Antwort des Fahrzeugs...)</translation>
    </message>
</context>
<context>
    <name>ObjectSerializer</name>
    <message>
        <source>The style was not saved</source>
        <translation>Der Stil wurde nicht gespeichert</translation>
    </message>
</context>
<context>
    <name>OdometerSetup</name>
    <message>
        <source>Odometer</source>
        <translation>Kilometerzähler</translation>
    </message>
    <message>
        <source>New reading (km)</source>
        <translation>Neuer Stand (km)</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Current ODO: %1 km</source>
        <translation>Aktueller Kilometerstand: %1 km</translation>
    </message>
    <message>
        <source>Reset challenge: %1</source>
        <translation>Rücksetz-Challenge: %1</translation>
    </message>
    <message>
        <source>Raising the reading needs no code. To lower it, pass the reset challenge to Tavrel support, who answer with a one-time code of six letters.</source>
        <translation>Zum Erhöhen des Stands ist kein Code nötig. Zum Verringern geben Sie die Rücksetz-Challenge an den Tavrel-Support weiter, der mit einem Einmalcode aus sechs Buchstaben antwortet.</translation>
    </message>
    <message>
        <source>Six letters</source>
        <translation>Sechs Buchstaben</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Setzen</translation>
    </message>
</context>
<context>
    <name>OpenConfig</name>
    <message>
        <source>Open Configuration File</source>
        <translation>Konfigurationsdatei öffnen</translation>
    </message>
    <message>
        <source>Tavrel Config Files (*.vxconfig *.dcf)</source>
        <translation>Tavrel-Konfigurationsdateien (*.vxconfig *.dcf)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>OverlayPreview</name>
    <message>
        <source>Preview over</source>
        <translation>Vorschau über</translation>
    </message>
    <message>
        <source>Test Value</source>
        <translation>Testwert</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
</context>
<context>
    <name>PIDControlConfig</name>
    <message>
        <source>PID Control</source>
        <translation>PID-Regelung</translation>
    </message>
    <message>
        <source>Add Controller</source>
        <translation>Regler hinzufügen</translation>
    </message>
    <message>
        <source>Feed Forward</source>
        <translation>Vorsteuerung</translation>
    </message>
    <message>
        <source>P Gain</source>
        <translation>P-Verstärkung</translation>
    </message>
    <message>
        <source>I Gain</source>
        <translation>I-Verstärkung</translation>
    </message>
    <message>
        <source>D Gain</source>
        <translation>D-Verstärkung</translation>
    </message>
    <message>
        <source>AW Gain</source>
        <translation>AW-Verstärkung</translation>
    </message>
</context>
<context>
    <name>PersistentChannelsConfig</name>
    <message>
        <source>Persistent Channels</source>
        <translation>Persistente Kanäle</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Kanal hinzufügen</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Channel Preferences</source>
        <translation>Kanaleinstellungen</translation>
    </message>
    <message>
        <source>Channel preferences (units, decimal places, low-pass filters and export) belong to this installation or to a display, not to a configuration. Configurations and data logs always keep values in each channel&apos;s base unit, so they can be shared between users who prefer other units.</source>
        <translation>Kanaleinstellungen (Einheiten, Dezimalstellen, Tiefpassfilter und Export) gehören zu dieser Installation oder zu einem Display, nicht zu einer Konfiguration. Konfigurationen und Datenlogs speichern Werte immer in der Basiseinheit jedes Kanals, damit sie zwischen Benutzern, die andere Einheiten bevorzugen, ausgetauscht werden können.</translation>
    </message>
    <message>
        <source>Write to Device</source>
        <translation>Auf das Gerät schreiben</translation>
    </message>
    <message>
        <source>Read from Device</source>
        <translation>Vom Gerät lesen</translation>
    </message>
    <message>
        <source>Save to File</source>
        <translation>In Datei speichern</translation>
    </message>
    <message>
        <source>Load from File</source>
        <translation>Aus Datei laden</translation>
    </message>
    <message>
        <source>Load Tavrel Preferences</source>
        <translation>Tavrel-Einstellungen laden</translation>
    </message>
    <message>
        <source>Tavrel Preference File (*.tvpref)</source>
        <translation>Tavrel-Einstellungsdatei (*.tvpref)</translation>
    </message>
</context>
<context>
    <name>QuitGate</name>
    <message>
        <source>The latest settings were not saved: %1. Make room and quit again to keep them, or quit again to leave without them.</source>
        <translation>Die letzten Einstellungen wurden nicht gespeichert: %1. Schaffen Sie Platz und beenden Sie erneut, um sie zu behalten, oder beenden Sie erneut, um ohne sie zu gehen.</translation>
    </message>
</context>
<context>
    <name>ReleaseNotesPresenter</name>
    <message>
        <source>Invalid release history</source>
        <translation>Ungültiger Versionsverlauf</translation>
    </message>
</context>
<context>
    <name>SaveConfig</name>
    <message>
        <source>Save Configuration File</source>
        <translation>Konfigurationsdatei speichern</translation>
    </message>
    <message>
        <source>Tavrel Config Files (*.vxconfig)</source>
        <translation>Tavrel-Konfigurationsdateien (*.vxconfig)</translation>
    </message>
</context>
<context>
    <name>SchemaHints</name>
    <message>
        <source>(0=highest, 10=lowest)</source>
        <translation>(0=höchste, 10=niedrigste)</translation>
    </message>
    <message>
        <source>(A*256+B)/4-40</source>
        <translation>(A*256+B)/4-40</translation>
    </message>
    <message>
        <source>(Abort run if speed drops below this threshold)</source>
        <translation>(Abbruch, wenn die Geschw. darunter fällt)</translation>
    </message>
    <message>
        <source>1%</source>
        <translation>1%</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>11 Bit</source>
        <translation>11 Bit</translation>
    </message>
    <message>
        <source>29 Bit</source>
        <translation>29 Bit</translation>
    </message>
    <message>
        <source>99%</source>
        <translation>99%</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>AW Gain</source>
        <translation>AW-Verstärkung</translation>
    </message>
    <message>
        <source>AW Negative Limit</source>
        <translation>AW-Untergrenze</translation>
    </message>
    <message>
        <source>AW Output</source>
        <translation>AW-Ausgang</translation>
    </message>
    <message>
        <source>AW Positive Limit</source>
        <translation>AW-Obergrenze</translation>
    </message>
    <message>
        <source>Accel Slip Threshold (m/s²)</source>
        <translation>Beschl.-Schlupfschwelle (m/s²)</translation>
    </message>
    <message>
        <source>Accelerometer</source>
        <translation>Beschleunigungsmesser</translation>
    </message>
    <message>
        <source>Accelerometer Filter (%)</source>
        <translation>Beschleunigungsmesser-Filter (%)</translation>
    </message>
    <message>
        <source>Accessory</source>
        <translation>Zubehör</translation>
    </message>
    <message>
        <source>Acknowledge Event</source>
        <translation>Quittierungsereignis</translation>
    </message>
    <message>
        <source>Act as Bluetooth Speaker (A2DP Sink)</source>
        <translation>Als Bluetooth-Lautsprecher arbeiten (A2DP Sink)</translation>
    </message>
    <message>
        <source>Act as Network Manager</source>
        <translation>Als Netzwerkmanager arbeiten</translation>
    </message>
    <message>
        <source>Active High</source>
        <translation>Aktiv high</translation>
    </message>
    <message>
        <source>Active Inside Range</source>
        <translation>Aktiv innerhalb des Bereichs</translation>
    </message>
    <message>
        <source>Active Low</source>
        <translation>Aktiv low</translation>
    </message>
    <message>
        <source>Active Outside Range</source>
        <translation>Aktiv außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>Active When</source>
        <translation>Aktiv wenn</translation>
    </message>
    <message>
        <source>Add Angle-Value Map</source>
        <translation>Winkel-Wert-Zuordnung hinzufügen</translation>
    </message>
    <message>
        <source>Add Color Range</source>
        <translation>Farbbereich hinzufügen</translation>
    </message>
    <message>
        <source>Add Condition Set</source>
        <translation>Bedingungssatz hinzufügen</translation>
    </message>
    <message>
        <source>Add Controller</source>
        <translation>Regler hinzufügen</translation>
    </message>
    <message>
        <source>Add Enum</source>
        <translation>Enum hinzufügen</translation>
    </message>
    <message>
        <source>Add Expression</source>
        <translation>Ausdruck hinzufügen</translation>
    </message>
    <message>
        <source>Add Frame</source>
        <translation>Frame hinzufügen</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Gruppe hinzufügen</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>Bild hinzufügen</translation>
    </message>
    <message>
        <source>Add Input</source>
        <translation>Eingang hinzufügen</translation>
    </message>
    <message>
        <source>Add Layer</source>
        <translation>Ebene hinzufügen</translation>
    </message>
    <message>
        <source>Add Line</source>
        <translation>Linie hinzufügen</translation>
    </message>
    <message>
        <source>Add Message</source>
        <translation>Botschaft hinzufügen</translation>
    </message>
    <message>
        <source>Add Message Trigger</source>
        <translation>Nachrichten-Trigger hinzufügen</translation>
    </message>
    <message>
        <source>Add Overlay Config</source>
        <translation>Overlay-Konfig. hinzufügen</translation>
    </message>
    <message>
        <source>Add PID</source>
        <translation>PID hinzufügen</translation>
    </message>
    <message>
        <source>Add Quick Message</source>
        <translation>Schnellnachricht hinzufügen</translation>
    </message>
    <message>
        <source>Add Service</source>
        <translation>Service hinzufügen</translation>
    </message>
    <message>
        <source>Add Signal</source>
        <translation>Signal hinzufügen</translation>
    </message>
    <message>
        <source>Add Status</source>
        <translation>Status hinzufügen</translation>
    </message>
    <message>
        <source>Add Table</source>
        <translation>Tabelle hinzufügen</translation>
    </message>
    <message>
        <source>Add Track</source>
        <translation>Strecke hinzufügen</translation>
    </message>
    <message>
        <source>Add Value</source>
        <translation>Wert hinzufügen</translation>
    </message>
    <message>
        <source>Add Vertex</source>
        <translation>Eckpunkt hinzufügen</translation>
    </message>
    <message>
        <source>Add Zone</source>
        <translation>Zone hinzufügen</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Always False</source>
        <translation>Immer falsch</translation>
    </message>
    <message>
        <source>Always True</source>
        <translation>Immer wahr</translation>
    </message>
    <message>
        <source>Always Visible</source>
        <translation>Immer sichtbar</translation>
    </message>
    <message>
        <source>Analog</source>
        <translation>Analog</translation>
    </message>
    <message>
        <source>And</source>
        <translation>Und</translation>
    </message>
    <message>
        <source>Angle (°)</source>
        <translation>Winkel (°)</translation>
    </message>
    <message>
        <source>Angle-Value Map</source>
        <translation>Winkel-Wert-Zuordnung</translation>
    </message>
    <message>
        <source>Append Channel Value</source>
        <translation>Kanalwert anhängen</translation>
    </message>
    <message>
        <source>Arm Conditions</source>
        <translation>Scharfschaltbedingungen</translation>
    </message>
    <message>
        <source>Associations</source>
        <translation>Zuordnungen</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australien</translation>
    </message>
    <message>
        <source>Auto Acknowledge</source>
        <translation>Automatisch quittieren</translation>
    </message>
    <message>
        <source>Auto Acknowledge Duration (s)</source>
        <translation>Dauer autom. Quittierung (s)</translation>
    </message>
    <message>
        <source>Automatically erase old logs to make room for new logs</source>
        <translation>Alte Logs automatisch löschen, um Platz für neue zu schaffen</translation>
    </message>
    <message>
        <source>Back Screen</source>
        <translation>Bildschirm zurück</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>Balken</translation>
    </message>
    <message>
        <source>Bar Colour</source>
        <translation>Balkenfarbe</translation>
    </message>
    <message>
        <source>Base Brightness</source>
        <translation>Grundhelligkeit</translation>
    </message>
    <message>
        <source>Batch PID Requests</source>
        <translation>PID-Anfragen bündeln</translation>
    </message>
    <message>
        <source>Baud Rate (bps)</source>
        <translation>Baudrate (bps)</translation>
    </message>
    <message>
        <source>Bg Colour</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Big Endian</source>
        <translation>Big Endian</translation>
    </message>
    <message>
        <source>Bit Rate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>Bit Start</source>
        <translation>Startbit</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Brightness %</source>
        <translation>Helligkeit %</translation>
    </message>
    <message>
        <source>Brightness Control</source>
        <translation>Helligkeitssteuerung</translation>
    </message>
    <message>
        <source>Brightness Mode</source>
        <translation>Helligkeitsmodus</translation>
    </message>
    <message>
        <source>Brightness Table</source>
        <translation>Helligkeitstabelle</translation>
    </message>
    <message>
        <source>Broadcast Listen Address (hex)</source>
        <translation>Broadcast-Empfangsadresse (hex)</translation>
    </message>
    <message>
        <source>Broadcast Priority:</source>
        <translation>Broadcast-Priorität:</translation>
    </message>
    <message>
        <source>Bus Groups</source>
        <translation>Busgruppen</translation>
    </message>
    <message>
        <source>Bus Summary</source>
        <translation>Busübersicht</translation>
    </message>
    <message>
        <source>By Distance</source>
        <translation>Nach Strecke</translation>
    </message>
    <message>
        <source>By Time</source>
        <translation>Nach Zeit</translation>
    </message>
    <message>
        <source>Byte Count</source>
        <translation>Byteanzahl</translation>
    </message>
    <message>
        <source>CAN 1</source>
        <translation>CAN 1</translation>
    </message>
    <message>
        <source>CAN 2</source>
        <translation>CAN 2</translation>
    </message>
    <message>
        <source>CAN 3</source>
        <translation>CAN 3</translation>
    </message>
    <message>
        <source>CAN 4</source>
        <translation>CAN 4</translation>
    </message>
    <message>
        <source>CAN ID</source>
        <translation>CAN-ID</translation>
    </message>
    <message>
        <source>CAN ID Mask</source>
        <translation>CAN-ID-Maske</translation>
    </message>
    <message>
        <source>CANOpen</source>
        <translation>CANopen</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Calibration Points</source>
        <translation>Kalibrierpunkte</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Can Buses</source>
        <translation>CAN-Busse</translation>
    </message>
    <message>
        <source>Cells</source>
        <translation>Zellen</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Channel Increments</source>
        <translation>Kanal-Inkremente</translation>
    </message>
    <message>
        <source>Channel Type</source>
        <translation>Kanaltyp</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <source>Checksum Type</source>
        <translation>Prüfsummentyp</translation>
    </message>
    <message>
        <source>Clamp Maximum</source>
        <translation>Maximum begrenzen</translation>
    </message>
    <message>
        <source>Clamp Minimum</source>
        <translation>Minimum begrenzen</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Im Uhrzeigersinn</translation>
    </message>
    <message>
        <source>Color Channel</source>
        <translation>Farbkanal</translation>
    </message>
    <message>
        <source>Color Ranges</source>
        <translation>Farbbereiche</translation>
    </message>
    <message>
        <source>Color Type</source>
        <translation>Farbtyp</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Colour Fade</source>
        <translation>Farbverlauf</translation>
    </message>
    <message>
        <source>Column Axis</source>
        <translation>Spaltenachse</translation>
    </message>
    <message>
        <source>Column Axis Channel</source>
        <translation>Kanal der Spaltenachse</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Vergleich</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Bedingung</translation>
    </message>
    <message>
        <source>Condition Becoming True</source>
        <translation>Bedingung wird wahr</translation>
    </message>
    <message>
        <source>Condition Groups</source>
        <translation>Bedingungsgruppen</translation>
    </message>
    <message>
        <source>Condition Sets</source>
        <translation>Bedingungssätze</translation>
    </message>
    <message>
        <source>Condition Types</source>
        <translation>Bedingungstypen</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>Bedingungen</translation>
    </message>
    <message>
        <source>Configs</source>
        <translation>Konfigurationen</translation>
    </message>
    <message>
        <source>Configuration Writing</source>
        <translation>Konfiguration wird geschrieben</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>Konstante</translation>
    </message>
    <message>
        <source>Constant Channel Values</source>
        <translation>Konstante Kanalwerte</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Kontinuierlich</translation>
    </message>
    <message>
        <source>Control Channel</source>
        <translation>Steuerkanal</translation>
    </message>
    <message>
        <source>Control Mode</source>
        <translation>Steuermodus</translation>
    </message>
    <message>
        <source>Controllers</source>
        <translation>Regler</translation>
    </message>
    <message>
        <source>Cropped Circular Image</source>
        <translation>Zugeschnittenes Kreisbild</translation>
    </message>
    <message>
        <source>Cropped Image</source>
        <translation>Zugeschnittenes Bild</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Custom Channels</source>
        <translation>Benutzerdefinierte Kanäle</translation>
    </message>
    <message>
        <source>Custom Line</source>
        <translation>Benutzerdefinierte Linie</translation>
    </message>
    <message>
        <source>D Gain</source>
        <translation>D-Verstärkung</translation>
    </message>
    <message>
        <source>D Negative Limit</source>
        <translation>D-Untergrenze</translation>
    </message>
    <message>
        <source>D Output</source>
        <translation>D-Ausgang</translation>
    </message>
    <message>
        <source>D Positive Limit</source>
        <translation>D-Obergrenze</translation>
    </message>
    <message>
        <source>DBC Signal Name</source>
        <translation>DBC-Signalname</translation>
    </message>
    <message>
        <source>DBC Units</source>
        <translation>DBC-Einheiten</translation>
    </message>
    <message>
        <source>Data Mode</source>
        <translation>Datenmodus</translation>
    </message>
    <message>
        <source>Data Set</source>
        <translation>Datensatz</translation>
    </message>
    <message>
        <source>Data Set Messages</source>
        <translation>Botschaften des Datensatzes</translation>
    </message>
    <message>
        <source>Data Type</source>
        <translation>Datentyp</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>Dec. Places</source>
        <translation>Dez.-Stellen</translation>
    </message>
    <message>
        <source>Decimal Places</source>
        <translation>Dezimalstellen</translation>
    </message>
    <message>
        <source>Decode Formula</source>
        <translation>Dekodierformel</translation>
    </message>
    <message>
        <source>Decode Mode</source>
        <translation>Dekodiermodus</translation>
    </message>
    <message>
        <source>Decrement</source>
        <translation>Dekrement</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Default Location</source>
        <translation>Standardort</translation>
    </message>
    <message>
        <source>Delete Trigger</source>
        <translation>Trigger löschen</translation>
    </message>
    <message>
        <source>Derivative</source>
        <translation>Ableitung</translation>
    </message>
    <message>
        <source>Derivative Mode</source>
        <translation>Ableitungsmodus</translation>
    </message>
    <message>
        <source>Derivative of Error</source>
        <translation>Ableitung der Regelabweichung</translation>
    </message>
    <message>
        <source>Derivative of Measurement</source>
        <translation>Ableitung des Messwerts</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Detection Mode</source>
        <translation>Erkennungsmodus</translation>
    </message>
    <message>
        <source>Detection Radius (m)</source>
        <translation>Erkennungsradius (m)</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Rundinstrument</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Digital</translation>
    </message>
    <message>
        <source>Digital Channel</source>
        <translation>Digitalkanal</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>Disable Channel</source>
        <translation>Kanal deaktivieren</translation>
    </message>
    <message>
        <source>Disable Input</source>
        <translation>Eingang deaktivieren</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Disabled Output Value</source>
        <translation>Ausgangswert bei Deaktivierung</translation>
    </message>
    <message>
        <source>Display Max</source>
        <translation>Anzeige max.</translation>
    </message>
    <message>
        <source>Display Min</source>
        <translation>Anzeige min.</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Anzeigename</translation>
    </message>
    <message>
        <source>Do Not Set Location</source>
        <translation>Ort nicht setzen</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Drag Timing Config</source>
        <translation>Drag-Timing-Konfig.</translation>
    </message>
    <message>
        <source>Drive Speed (kph)</source>
        <translation>Antriebsgeschwindigkeit (kph)</translation>
    </message>
    <message>
        <source>ECU</source>
        <translation>ECU</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Enable Bus Termination</source>
        <translation>Busabschluss aktivieren</translation>
    </message>
    <message>
        <source>Enable LIN Bus</source>
        <translation>LIN-Bus aktivieren</translation>
    </message>
    <message>
        <source>Enable Speed Fusion</source>
        <translation>Speed Fusion aktivieren</translation>
    </message>
    <message>
        <source>Enable Text Communication</source>
        <translation>Textkommunikation aktivieren</translation>
    </message>
    <message>
        <source>Enable Voice Communication</source>
        <translation>Sprachkommunikation aktivieren</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Enabled When</source>
        <translation>Aktiviert wenn</translation>
    </message>
    <message>
        <source>Encode Formula</source>
        <translation>Kodierformel</translation>
    </message>
    <message>
        <source>End A</source>
        <translation>Ende A</translation>
    </message>
    <message>
        <source>End B</source>
        <translation>Ende B</translation>
    </message>
    <message>
        <source>Endianness</source>
        <translation>Byte-Reihenfolge</translation>
    </message>
    <message>
        <source>Enhanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Enum Associations</source>
        <translation>Enum-Zuordnungen</translation>
    </message>
    <message>
        <source>Enum Name</source>
        <translation>Enum-Name</translation>
    </message>
    <message>
        <source>Enumeration</source>
        <translation>Enum</translation>
    </message>
    <message>
        <source>Enumeration Text</source>
        <translation>Enum-Text</translation>
    </message>
    <message>
        <source>Error Channel</source>
        <translation>Fehlerkanal</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Evaluation</source>
        <translation>Auswertung</translation>
    </message>
    <message>
        <source>Evaluation Event</source>
        <translation>Auswertungsereignis</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Ereignis</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Ereignisse</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Ausdruck</translation>
    </message>
    <message>
        <source>Expressions</source>
        <translation>Ausdrücke</translation>
    </message>
    <message>
        <source>External pull-up (Ω)</source>
        <translation>Externer Pull-up (Ω)</translation>
    </message>
    <message>
        <source>FF Output</source>
        <translation>FF-Ausgang</translation>
    </message>
    <message>
        <source>FL Driven</source>
        <translation>VL angetrieben</translation>
    </message>
    <message>
        <source>FL Speed (kph)</source>
        <translation>Geschw. VL (kph)</translation>
    </message>
    <message>
        <source>FR Driven</source>
        <translation>VR angetrieben</translation>
    </message>
    <message>
        <source>FR Speed (kph)</source>
        <translation>Geschw. VR (kph)</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>Faktor</translation>
    </message>
    <message>
        <source>Fast Channels</source>
        <translation>Schnelle Kanäle</translation>
    </message>
    <message>
        <source>Fast Flash</source>
        <translation>Schnelles Blinken</translation>
    </message>
    <message>
        <source>Fast Tx Rate</source>
        <translation>Schnelle Tx-Rate</translation>
    </message>
    <message>
        <source>Fault Detection</source>
        <translation>Fehlererkennung</translation>
    </message>
    <message>
        <source>Feed Forward</source>
        <translation>Vorsteuerung</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>File Selection on Startup</source>
        <translation>Dateiauswahl beim Start</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Filter (%)</source>
        <translation>Filter (%)</translation>
    </message>
    <message>
        <source>Filter Length</source>
        <translation>Filterlänge</translation>
    </message>
    <message>
        <source>Filter Time (ms)</source>
        <translation>Filterzeit (ms)</translation>
    </message>
    <message>
        <source>Finish Line</source>
        <translation>Ziellinie</translation>
    </message>
    <message>
        <source>Firmware Upgrade</source>
        <translation>Firmware-Update</translation>
    </message>
    <message>
        <source>Fixed Message</source>
        <translation>Feste Meldung</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Blinken</translation>
    </message>
    <message>
        <source>Flash: On Time (ms)</source>
        <translation>Blinken: Ein-Zeit (ms)</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Float32</source>
        <translation>Float32</translation>
    </message>
    <message>
        <source>Float64</source>
        <translation>Float64</translation>
    </message>
    <message>
        <source>Follow Channel</source>
        <translation>Kanal folgen</translation>
    </message>
    <message>
        <source>Follow Condition</source>
        <translation>Bedingung folgen</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Force Foreground Rendering</source>
        <translation>Im Vordergrund rendern</translation>
    </message>
    <message>
        <source>Forced Condition</source>
        <translation>Erzwungene Bedingung</translation>
    </message>
    <message>
        <source>Forced Value</source>
        <translation>Erzwungener Wert</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Frames</translation>
    </message>
    <message>
        <source>Frequency Channel</source>
        <translation>Frequenzkanal</translation>
    </message>
    <message>
        <source>Frequency Inputs</source>
        <translation>Frequenzeingänge</translation>
    </message>
    <message>
        <source>From Channel</source>
        <translation>Aus Kanal</translation>
    </message>
    <message>
        <source>Front Left</source>
        <translation>Vorne links</translation>
    </message>
    <message>
        <source>Front Right</source>
        <translation>Vorne rechts</translation>
    </message>
    <message>
        <source>GPS Speed (kph)</source>
        <translation>GPS-Geschw. (kph)</translation>
    </message>
    <message>
        <source>Gauge Type</source>
        <translation>Instrumenttyp</translation>
    </message>
    <message>
        <source>Gauges</source>
        <translation>Instrumente</translation>
    </message>
    <message>
        <source>Gear</source>
        <translation>Gang</translation>
    </message>
    <message>
        <source>Gears</source>
        <translation>Gänge</translation>
    </message>
    <message>
        <source>Generate Lap &amp; Race Distance Channels from Speed Channel</source>
        <translation>Runden- &amp; Renndistanzkanäle aus Geschwindigkeitskanal erzeugen</translation>
    </message>
    <message>
        <source>Generic Timers</source>
        <translation>Allgemeine Timer</translation>
    </message>
    <message>
        <source>Greater Than</source>
        <translation>Größer als</translation>
    </message>
    <message>
        <source>Greater or equal</source>
        <translation>Größer oder gleich</translation>
    </message>
    <message>
        <source>Group Name</source>
        <translation>Gruppenname</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <source>Gyro Filter (%)</source>
        <translation>Gyro-Filter (%)</translation>
    </message>
    <message>
        <source>Gyroscope</source>
        <translation>Gyroskop</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Has MUXor</source>
        <translation>Hat MUXor</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Verborgen</translation>
    </message>
    <message>
        <source>Hide After (s)</source>
        <translation>Ausblenden nach (s)</translation>
    </message>
    <message>
        <source>Hide Event</source>
        <translation>Ereignis zum Ausblenden</translation>
    </message>
    <message>
        <source>High Colour</source>
        <translation>Farbe hoch</translation>
    </message>
    <message>
        <source>High Input</source>
        <translation>Eingang hoch</translation>
    </message>
    <message>
        <source>High Threshold</source>
        <translation>Obere Schwelle</translation>
    </message>
    <message>
        <source>High Threshold [V]</source>
        <translation>Obere Schwelle [V]</translation>
    </message>
    <message>
        <source>High Treshold</source>
        <translation>Obere Schwelle</translation>
    </message>
    <message>
        <source>Horz Align</source>
        <translation>Horiz. Ausr.</translation>
    </message>
    <message>
        <source>Hysteresis</source>
        <translation>Hysterese</translation>
    </message>
    <message>
        <source>Hysteresis Distance (m)</source>
        <translation>Hysterese-Strecke (m)</translation>
    </message>
    <message>
        <source>Hysteresis Time (s)</source>
        <translation>Hysterese-Zeit (s)</translation>
    </message>
    <message>
        <source>I Gain</source>
        <translation>I-Verstärkung</translation>
    </message>
    <message>
        <source>I Negative Limit</source>
        <translation>I-Untergrenze</translation>
    </message>
    <message>
        <source>I Output</source>
        <translation>I-Ausgang</translation>
    </message>
    <message>
        <source>I Positive Limit</source>
        <translation>I-Obergrenze</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>ID Length</source>
        <translation>ID-Länge</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Image File</source>
        <translation>Bilddatei</translation>
    </message>
    <message>
        <source>Image Name</source>
        <translation>Bildname</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Inkrement</translation>
    </message>
    <message>
        <source>Inertial</source>
        <translation>Inertial</translation>
    </message>
    <message>
        <source>Initial Value</source>
        <translation>Anfangswert</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>Input 1</source>
        <translation>Eingang 1</translation>
    </message>
    <message>
        <source>Input 2</source>
        <translation>Eingang 2</translation>
    </message>
    <message>
        <source>Input 3</source>
        <translation>Eingang 3</translation>
    </message>
    <message>
        <source>Input 4</source>
        <translation>Eingang 4</translation>
    </message>
    <message>
        <source>Input Channel</source>
        <translation>Eingangskanal</translation>
    </message>
    <message>
        <source>Input Count</source>
        <translation>Anzahl Eingänge</translation>
    </message>
    <message>
        <source>Input Value</source>
        <translation>Eingangswert</translation>
    </message>
    <message>
        <source>Input [Hz]</source>
        <translation>Eingang [Hz]</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Eingänge</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Ganzzahl</translation>
    </message>
    <message>
        <source>Integral Reset When</source>
        <translation>Integral zurücksetzen wenn</translation>
    </message>
    <message>
        <source>Internal Tyre Sensor</source>
        <translation>Interner Reifensensor</translation>
    </message>
    <message>
        <source>Interpolate</source>
        <translation>Interpolieren</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invertieren</translation>
    </message>
    <message>
        <source>Kalman Filter Tuning</source>
        <translation>Kalman-Filter-Abstimmung</translation>
    </message>
    <message>
        <source>Lap Distance Channel</source>
        <translation>Rundendistanzkanal</translation>
    </message>
    <message>
        <source>Lap Timing Config</source>
        <translation>Rundenzeit-Konfig.</translation>
    </message>
    <message>
        <source>Lap Timing Enable</source>
        <translation>Rundenzeitmessung aktivieren</translation>
    </message>
    <message>
        <source>Lat (°)</source>
        <translation>Breite (°)</translation>
    </message>
    <message>
        <source>Lat A (°)</source>
        <translation>Breite A (°)</translation>
    </message>
    <message>
        <source>Lat B (°)</source>
        <translation>Breite B (°)</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Ebene</translation>
    </message>
    <message>
        <source>Layer Group</source>
        <translation>Ebenengruppe</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Ebenen</translation>
    </message>
    <message>
        <source>Led 0</source>
        <translation>LED 0</translation>
    </message>
    <message>
        <source>Led 1</source>
        <translation>LED 1</translation>
    </message>
    <message>
        <source>Led 10</source>
        <translation>LED 10</translation>
    </message>
    <message>
        <source>Led 11</source>
        <translation>LED 11</translation>
    </message>
    <message>
        <source>Led 12</source>
        <translation>LED 12</translation>
    </message>
    <message>
        <source>Led 13</source>
        <translation>LED 13</translation>
    </message>
    <message>
        <source>Led 14</source>
        <translation>LED 14</translation>
    </message>
    <message>
        <source>Led 15</source>
        <translation>LED 15</translation>
    </message>
    <message>
        <source>Led 2</source>
        <translation>LED 2</translation>
    </message>
    <message>
        <source>Led 3</source>
        <translation>LED 3</translation>
    </message>
    <message>
        <source>Led 4</source>
        <translation>LED 4</translation>
    </message>
    <message>
        <source>Led 5</source>
        <translation>LED 5</translation>
    </message>
    <message>
        <source>Led 6</source>
        <translation>LED 6</translation>
    </message>
    <message>
        <source>Led 7</source>
        <translation>LED 7</translation>
    </message>
    <message>
        <source>Led 8</source>
        <translation>LED 8</translation>
    </message>
    <message>
        <source>Led 9</source>
        <translation>LED 9</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Length (bytes)</source>
        <translation>Länge (Bytes)</translation>
    </message>
    <message>
        <source>Less Than</source>
        <translation>Kleiner als</translation>
    </message>
    <message>
        <source>Less than</source>
        <translation>Kleiner als</translation>
    </message>
    <message>
        <source>Lin</source>
        <translation>LIN</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Little Endian</source>
        <translation>Little Endian</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Log File Name Prefix</source>
        <translation>Präfix des Log-Dateinamens</translation>
    </message>
    <message>
        <source>Logged Channels</source>
        <translation>Aufgezeichnete Kanäle</translation>
    </message>
    <message>
        <source>Logged Events</source>
        <translation>Aufgezeichnete Ereignisse</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Logger</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Datenaufzeichnung</translation>
    </message>
    <message>
        <source>Logic</source>
        <translation>Logik</translation>
    </message>
    <message>
        <source>Logic Off Delay (ms)</source>
        <translation>Logik-Aus-Verzögerung (ms)</translation>
    </message>
    <message>
        <source>Logic On Delay (ms)</source>
        <translation>Logik-Ein-Verzögerung (ms)</translation>
    </message>
    <message>
        <source>Logic Output Channel</source>
        <translation>Logik-Ausgangskanal</translation>
    </message>
    <message>
        <source>Long (°)</source>
        <translation>Länge (°)</translation>
    </message>
    <message>
        <source>Long A (°)</source>
        <translation>Länge A (°)</translation>
    </message>
    <message>
        <source>Long B (°)</source>
        <translation>Länge B (°)</translation>
    </message>
    <message>
        <source>Longitudinal Accel (m/s²)</source>
        <translation>Längsbeschl. (m/s²)</translation>
    </message>
    <message>
        <source>Low Colour</source>
        <translation>Farbe niedrig</translation>
    </message>
    <message>
        <source>Low Input</source>
        <translation>Eingang niedrig</translation>
    </message>
    <message>
        <source>Low Threshold</source>
        <translation>Untere Schwelle</translation>
    </message>
    <message>
        <source>Low Threshold [V]</source>
        <translation>Untere Schwelle [V]</translation>
    </message>
    <message>
        <source>Low Treshold</source>
        <translation>Untere Schwelle</translation>
    </message>
    <message>
        <source>Lowpass Frequency (Hz)</source>
        <translation>Tiefpassfrequenz (Hz)</translation>
    </message>
    <message>
        <source>Lowpass Frequency Override (Hz)</source>
        <translation>Tiefpassfrequenz überschreiben (Hz)</translation>
    </message>
    <message>
        <source>M&apos;plexing</source>
        <translation>Multiplexing</translation>
    </message>
    <message>
        <source>MUXed</source>
        <translation>MUXed</translation>
    </message>
    <message>
        <source>MUXor</source>
        <translation>MUXor</translation>
    </message>
    <message>
        <source>Mapping</source>
        <translation>Zuordnung</translation>
    </message>
    <message>
        <source>Mapping Type</source>
        <translation>Zuordnungstyp</translation>
    </message>
    <message>
        <source>Math</source>
        <translation>Mathematik</translation>
    </message>
    <message>
        <source>Math Groups</source>
        <translation>Berechnungsgruppen</translation>
    </message>
    <message>
        <source>Max 64 Fast Channels</source>
        <translation>Max. 64 schnelle Kanäle</translation>
    </message>
    <message>
        <source>Max 64 Slow Channels</source>
        <translation>Max. 64 langsame Kanäle</translation>
    </message>
    <message>
        <source>Max Angle (°)</source>
        <translation>Max. Winkel (°)</translation>
    </message>
    <message>
        <source>Max Colour</source>
        <translation>Farbe max.</translation>
    </message>
    <message>
        <source>Max Time</source>
        <translation>Max. Zeit</translation>
    </message>
    <message>
        <source>Max Value</source>
        <translation>Max. Wert</translation>
    </message>
    <message>
        <source>Maximum Value</source>
        <translation>Maximalwert</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>Message Channel</source>
        <translation>Meldungskanal</translation>
    </message>
    <message>
        <source>Message Font Size</source>
        <translation>Schriftgröße Meldung</translation>
    </message>
    <message>
        <source>Message Triggers</source>
        <translation>Nachrichten-Trigger</translation>
    </message>
    <message>
        <source>Message Type</source>
        <translation>Meldungstyp</translation>
    </message>
    <message>
        <source>Mid Band End</source>
        <translation>Ende Mittelband</translation>
    </message>
    <message>
        <source>Mid Band Start</source>
        <translation>Anfang Mittelband</translation>
    </message>
    <message>
        <source>Mid Colour</source>
        <translation>Farbe Mitte</translation>
    </message>
    <message>
        <source>Min Angle (°)</source>
        <translation>Min. Winkel (°)</translation>
    </message>
    <message>
        <source>Min Colour</source>
        <translation>Farbe min.</translation>
    </message>
    <message>
        <source>Min Value</source>
        <translation>Min. Wert</translation>
    </message>
    <message>
        <source>Minimum Value</source>
        <translation>Minimalwert</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Multi Colour</source>
        <translation>Mehrfarbig</translation>
    </message>
    <message>
        <source>Multi Image</source>
        <translation>Mehrfachbild</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>New Gauge</source>
        <translation>Neues Instrument</translation>
    </message>
    <message>
        <source>New Layer</source>
        <translation>Neue Ebene</translation>
    </message>
    <message>
        <source>New Overlay</source>
        <translation>Neues Overlay</translation>
    </message>
    <message>
        <source>New Screen</source>
        <translation>Neuer Bildschirm</translation>
    </message>
    <message>
        <source>Next Layer Event</source>
        <translation>Ereignis nächste Ebene</translation>
    </message>
    <message>
        <source>Next Screen</source>
        <translation>Nächster Bildschirm</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Nor</source>
        <translation>Nor</translation>
    </message>
    <message>
        <source>Norm Colour</source>
        <translation>Farbe normal</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>Nordamerika</translation>
    </message>
    <message>
        <source>Not Set</source>
        <translation>Nicht gesetzt</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>OBD2 Client</source>
        <translation>OBD2-Client</translation>
    </message>
    <message>
        <source>OBD2 Server</source>
        <translation>OBD2-Server</translation>
    </message>
    <message>
        <source>Odometer</source>
        <translation>Kilometerzähler</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Off Time (ms)</source>
        <translation>Aus-Zeit (ms)</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>On Change</source>
        <translation>Bei Änderung</translation>
    </message>
    <message>
        <source>On Condition</source>
        <translation>Bei Bedingung</translation>
    </message>
    <message>
        <source>On Entered Event</source>
        <translation>Ereignis beim Betreten</translation>
    </message>
    <message>
        <source>On Event</source>
        <translation>Bei Ereignis</translation>
    </message>
    <message>
        <source>On Exited Event</source>
        <translation>Ereignis beim Verlassen</translation>
    </message>
    <message>
        <source>On Expired Event</source>
        <translation>Ereignis bei Ablauf</translation>
    </message>
    <message>
        <source>On Logic False Output Event</source>
        <translation>Ausgangsereignis Logik falsch</translation>
    </message>
    <message>
        <source>On Logic True Output Event</source>
        <translation>Ausgangsereignis Logik wahr</translation>
    </message>
    <message>
        <source>On Max Time</source>
        <translation>Bei max. Zeit</translation>
    </message>
    <message>
        <source>On Timer Start</source>
        <translation>Bei Timer-Start</translation>
    </message>
    <message>
        <source>On Timer Stop</source>
        <translation>Bei Timer-Stopp</translation>
    </message>
    <message>
        <source>Opacity (%)</source>
        <translation>Deckkraft (%)</translation>
    </message>
    <message>
        <source>Or</source>
        <translation>Oder</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgang</translation>
    </message>
    <message>
        <source>Output Channel</source>
        <translation>Ausgangskanal</translation>
    </message>
    <message>
        <source>Output Negative Limit</source>
        <translation>Ausgangs-Untergrenze</translation>
    </message>
    <message>
        <source>Output Offset</source>
        <translation>Ausgangs-Offset</translation>
    </message>
    <message>
        <source>Output Positive Limit</source>
        <translation>Ausgangs-Obergrenze</translation>
    </message>
    <message>
        <source>Output Scalar</source>
        <translation>Ausgangsfaktor</translation>
    </message>
    <message>
        <source>Output Status Channel</source>
        <translation>Ausgangsstatuskanal</translation>
    </message>
    <message>
        <source>Output Value</source>
        <translation>Ausgangswert</translation>
    </message>
    <message>
        <source>Overlays</source>
        <translation>Overlays</translation>
    </message>
    <message>
        <source>P Gain</source>
        <translation>P-Verstärkung</translation>
    </message>
    <message>
        <source>P Negative Limit</source>
        <translation>P-Untergrenze</translation>
    </message>
    <message>
        <source>P Output</source>
        <translation>P-Ausgang</translation>
    </message>
    <message>
        <source>P Positive Limit</source>
        <translation>P-Obergrenze</translation>
    </message>
    <message>
        <source>PID (0-63)</source>
        <translation>PID (0-63)</translation>
    </message>
    <message>
        <source>PID (hex)</source>
        <translation>PID (hex)</translation>
    </message>
    <message>
        <source>PID 0x{hex2:pid}{when:description: - $}{unless:enabled: (Disabled)}</source>
        <translation>PID 0x{hex2:pid}{when:description: - $}{unless:enabled: (deaktiviert)}</translation>
    </message>
    <message>
        <source>PID Discovery</source>
        <translation>PID-Erkennung</translation>
    </message>
    <message>
        <source>PID Responses</source>
        <translation>PID-Antworten</translation>
    </message>
    <message>
        <source>PID Width (bytes)</source>
        <translation>PID-Breite (Bytes)</translation>
    </message>
    <message>
        <source>PIDs for this Service</source>
        <translation>PIDs dieses Service</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>Passphrase</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Muster</translation>
    </message>
    <message>
        <source>Pattern Size</source>
        <translation>Mustergröße</translation>
    </message>
    <message>
        <source>Pause Logging</source>
        <translation>Aufzeichnung pausieren</translation>
    </message>
    <message>
        <source>Period (ms)</source>
        <translation>Periode (ms)</translation>
    </message>
    <message>
        <source>Persistent</source>
        <translation>Persistent</translation>
    </message>
    <message>
        <source>Persistent Channels</source>
        <translation>Persistente Kanäle</translation>
    </message>
    <message>
        <source>Pid Controllers</source>
        <translation>PID-Regler</translation>
    </message>
    <message>
        <source>Pitch Angular Rate (deg/s)</source>
        <translation>Nickrate (deg/s)</translation>
    </message>
    <message>
        <source>Pivot X</source>
        <translation>Drehpunkt X</translation>
    </message>
    <message>
        <source>Pivot Y</source>
        <translation>Drehpunkt Y</translation>
    </message>
    <message>
        <source>Power-On Input</source>
        <translation>Einschalteingang</translation>
    </message>
    <message>
        <source>Previous Layer Event</source>
        <translation>Ereignis vorherige Ebene</translation>
    </message>
    <message>
        <source>Previous Screen</source>
        <translation>Vorheriger Bildschirm</translation>
    </message>
    <message>
        <source>Product String</source>
        <translation>Produktzeichenfolge</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Pull-up</source>
        <translation>Pull-up</translation>
    </message>
    <message>
        <source>Push to Talk Condition Setup</source>
        <translation>Push-to-Talk-Bedingung</translation>
    </message>
    <message>
        <source>P{row1} - {message}</source>
        <translation>P{row1} - {message}</translation>
    </message>
    <message>
        <source>Quick Messages</source>
        <translation>Schnellnachrichten</translation>
    </message>
    <message>
        <source>RL Driven</source>
        <translation>HL angetrieben</translation>
    </message>
    <message>
        <source>RL Speed (kph)</source>
        <translation>Geschw. HL (kph)</translation>
    </message>
    <message>
        <source>RR Driven</source>
        <translation>HR angetrieben</translation>
    </message>
    <message>
        <source>RR Speed (kph)</source>
        <translation>Geschw. HR (kph)</translation>
    </message>
    <message>
        <source>RX Address End (hex)</source>
        <translation>RX-Adresse Ende (hex)</translation>
    </message>
    <message>
        <source>RX Address Start (hex)</source>
        <translation>RX-Adresse Anfang (hex)</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Range Hysteresis</source>
        <translation>Bereichshysterese</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Rear Left</source>
        <translation>Hinten links</translation>
    </message>
    <message>
        <source>Rear Right</source>
        <translation>Hinten rechts</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Empfangen</translation>
    </message>
    <message>
        <source>Refresh Screen</source>
        <translation>Bildschirm aktualisieren</translation>
    </message>
    <message>
        <source>Repeat Hold Off Duration (s)</source>
        <translation>Wiederholsperre (s)</translation>
    </message>
    <message>
        <source>Request Interval (ms)</source>
        <translation>Anfrageintervall (ms)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Reset Condition</source>
        <translation>Rücksetzbedingung</translation>
    </message>
    <message>
        <source>Reset From Channel</source>
        <translation>Aus Kanal zurücksetzen</translation>
    </message>
    <message>
        <source>Reset From Channel Condition</source>
        <translation>Bedingung Rücksetzen aus Kanal</translation>
    </message>
    <message>
        <source>Reset From Channel Event</source>
        <translation>Ereignis Rücksetzen aus Kanal</translation>
    </message>
    <message>
        <source>Reset From Channel Mode</source>
        <translation>Modus Rücksetzen aus Kanal</translation>
    </message>
    <message>
        <source>Reset Timer</source>
        <translation>Timer zurücksetzen</translation>
    </message>
    <message>
        <source>Reset Value</source>
        <translation>Rücksetzwert</translation>
    </message>
    <message>
        <source>Reset Value Event</source>
        <translation>Ereignis Rücksetzwert</translation>
    </message>
    <message>
        <source>Reset Value Mode</source>
        <translation>Modus Rücksetzwert</translation>
    </message>
    <message>
        <source>Resistance</source>
        <translation>Widerstand</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Row Axis</source>
        <translation>Zeilenachse</translation>
    </message>
    <message>
        <source>Row Axis Channel</source>
        <translation>Kanal der Zeilenachse</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Sat. Max Channel</source>
        <translation>Sätt.-Max-Kanal</translation>
    </message>
    <message>
        <source>Sat. Min Channel</source>
        <translation>Sätt.-Min-Kanal</translation>
    </message>
    <message>
        <source>Screens</source>
        <translation>Bildschirme</translation>
    </message>
    <message>
        <source>Sector Line</source>
        <translation>Sektorlinie</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>Sektoren</translation>
    </message>
    <message>
        <source>Select Next Track Event</source>
        <translation>Ereignis nächste Strecke wählen</translation>
    </message>
    <message>
        <source>Select Previous Track Event</source>
        <translation>Ereignis vorherige Strecke wählen</translation>
    </message>
    <message>
        <source>Select Region</source>
        <translation>Region wählen</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Seriell</translation>
    </message>
    <message>
        <source>Server Listen Address (hex)</source>
        <translation>Server-Empfangsadresse (hex)</translation>
    </message>
    <message>
        <source>Server Response Address (hex)</source>
        <translation>Server-Antwortadresse (hex)</translation>
    </message>
    <message>
        <source>Service Hosts (Advanced)</source>
        <translation>Service-Hosts (erweitert)</translation>
    </message>
    <message>
        <source>Service ID (hex)</source>
        <translation>Service-ID (hex)</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Services</translation>
    </message>
    <message>
        <source>Set LED 0</source>
        <translation>LED 0 setzen</translation>
    </message>
    <message>
        <source>Set LED 1</source>
        <translation>LED 1 setzen</translation>
    </message>
    <message>
        <source>Set LED 10</source>
        <translation>LED 10 setzen</translation>
    </message>
    <message>
        <source>Set LED 11</source>
        <translation>LED 11 setzen</translation>
    </message>
    <message>
        <source>Set LED 12</source>
        <translation>LED 12 setzen</translation>
    </message>
    <message>
        <source>Set LED 13</source>
        <translation>LED 13 setzen</translation>
    </message>
    <message>
        <source>Set LED 14</source>
        <translation>LED 14 setzen</translation>
    </message>
    <message>
        <source>Set LED 15</source>
        <translation>LED 15 setzen</translation>
    </message>
    <message>
        <source>Set LED 2</source>
        <translation>LED 2 setzen</translation>
    </message>
    <message>
        <source>Set LED 3</source>
        <translation>LED 3 setzen</translation>
    </message>
    <message>
        <source>Set LED 4</source>
        <translation>LED 4 setzen</translation>
    </message>
    <message>
        <source>Set LED 5</source>
        <translation>LED 5 setzen</translation>
    </message>
    <message>
        <source>Set LED 6</source>
        <translation>LED 6 setzen</translation>
    </message>
    <message>
        <source>Set LED 7</source>
        <translation>LED 7 setzen</translation>
    </message>
    <message>
        <source>Set LED 8</source>
        <translation>LED 8 setzen</translation>
    </message>
    <message>
        <source>Set LED 9</source>
        <translation>LED 9 setzen</translation>
    </message>
    <message>
        <source>Set Point Channel</source>
        <translation>Sollwertkanal</translation>
    </message>
    <message>
        <source>Set Screen</source>
        <translation>Bildschirm setzen</translation>
    </message>
    <message>
        <source>Set Static Screen</source>
        <translation>Statischen Bildschirm setzen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Shadow Opacity (%)</source>
        <translation>Schattendeckkraft (%)</translation>
    </message>
    <message>
        <source>Shift Calculation</source>
        <translation>Schaltberechnung</translation>
    </message>
    <message>
        <source>Shift Pattern</source>
        <translation>Schaltmuster</translation>
    </message>
    <message>
        <source>Short Name</source>
        <translation>Kurzname</translation>
    </message>
    <message>
        <source>Show Event</source>
        <translation>Ereignis zum Einblenden</translation>
    </message>
    <message>
        <source>Show on Event</source>
        <translation>Bei Ereignis anzeigen</translation>
    </message>
    <message>
        <source>Sigma Ba (m/s²)</source>
        <translation>Sigma Ba (m/s²)</translation>
    </message>
    <message>
        <source>Sigma Bg (rad/s)</source>
        <translation>Sigma Bg (rad/s)</translation>
    </message>
    <message>
        <source>Sigma CAN (kph)</source>
        <translation>Sigma CAN (kph)</translation>
    </message>
    <message>
        <source>Sigma GPS (kph)</source>
        <translation>Sigma GPS (kph)</translation>
    </message>
    <message>
        <source>Sigma Theta (rad)</source>
        <translation>Sigma Theta (rad)</translation>
    </message>
    <message>
        <source>Sigma V (kph)</source>
        <translation>Sigma V (kph)</translation>
    </message>
    <message>
        <source>Sigma Vert (m/s²)</source>
        <translation>Sigma Vert. (m/s²)</translation>
    </message>
    <message>
        <source>Sigma Wheel (kph)</source>
        <translation>Sigma Rad (kph)</translation>
    </message>
    <message>
        <source>Signal Midpoint (V)</source>
        <translation>Signalmittelpunkt (V)</translation>
    </message>
    <message>
        <source>Signals</source>
        <translation>Signale</translation>
    </message>
    <message>
        <source>Signed</source>
        <translation>Vorzeichenbehaftet</translation>
    </message>
    <message>
        <source>Single Colour</source>
        <translation>Einfarbig</translation>
    </message>
    <message>
        <source>Single Value</source>
        <translation>Einzelwert</translation>
    </message>
    <message>
        <source>Slip Gate (kph)</source>
        <translation>Schlupfgrenze (kph)</translation>
    </message>
    <message>
        <source>Slow Channels</source>
        <translation>Langsame Kanäle</translation>
    </message>
    <message>
        <source>Slow Flash</source>
        <translation>Langsames Blinken</translation>
    </message>
    <message>
        <source>Slow Tx Rate</source>
        <translation>Langsame Tx-Rate</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Dauerlicht</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Speed Channel</source>
        <translation>Geschwindigkeitskanal</translation>
    </message>
    <message>
        <source>Speed Drop (km/h):</source>
        <translation>Geschwindigkeitsabfall (km/h):</translation>
    </message>
    <message>
        <source>Speed Fusion Config</source>
        <translation>Speed-Fusion-Konfig.</translation>
    </message>
    <message>
        <source>Speed Input (km/h)</source>
        <translation>Geschwindigkeitseingang (km/h)</translation>
    </message>
    <message>
        <source>Splash</source>
        <translation>Startbild</translation>
    </message>
    <message>
        <source>Start Angle (°)</source>
        <translation>Startwinkel (°)</translation>
    </message>
    <message>
        <source>Start Condition</source>
        <translation>Startbedingung</translation>
    </message>
    <message>
        <source>Start Conditions</source>
        <translation>Startbedingungen</translation>
    </message>
    <message>
        <source>Start Line</source>
        <translation>Startlinie</translation>
    </message>
    <message>
        <source>Start Logging</source>
        <translation>Aufzeichnung starten</translation>
    </message>
    <message>
        <source>Start Timer</source>
        <translation>Timer starten</translation>
    </message>
    <message>
        <source>Starting Screen</source>
        <translation>Startbildschirm</translation>
    </message>
    <message>
        <source>Startup File</source>
        <translation>Startdatei</translation>
    </message>
    <message>
        <source>Startup Track Selection</source>
        <translation>Streckenauswahl beim Start</translation>
    </message>
    <message>
        <source>Static Screens</source>
        <translation>Statische Bildschirme</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Status Channel</source>
        <translation>Statuskanal</translation>
    </message>
    <message>
        <source>Status Texts</source>
        <translation>Statustexte</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Stop Condition</source>
        <translation>Stoppbedingung</translation>
    </message>
    <message>
        <source>Stop Conditions</source>
        <translation>Stoppbedingungen</translation>
    </message>
    <message>
        <source>Stop Timer</source>
        <translation>Timer stoppen</translation>
    </message>
    <message>
        <source>Subname Path</source>
        <translation>Unternamenpfad</translation>
    </message>
    <message>
        <source>Sweep (°)</source>
        <translation>Schwenk (°)</translation>
    </message>
    <message>
        <source>Sweep Angle (°)</source>
        <translation>Schwenkwinkel (°)</translation>
    </message>
    <message>
        <source>Switches</source>
        <translation>Schalter</translation>
    </message>
    <message>
        <source>System Summary</source>
        <translation>Systemübersicht</translation>
    </message>
    <message>
        <source>TX Address (hex)</source>
        <translation>TX-Adresse (hex)</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Table Channels</source>
        <translation>Tabellenkanäle</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tabellen</translation>
    </message>
    <message>
        <source>Tavrel TPMS</source>
        <translation>Tavrel TPMS</translation>
    </message>
    <message>
        <source>Telemetry Consumer</source>
        <translation>Telemetrie-Empfänger</translation>
    </message>
    <message>
        <source>Telemetry Consumer Host</source>
        <translation>Host Telemetrie-Empfänger</translation>
    </message>
    <message>
        <source>Telemetry Credentials</source>
        <translation>Telemetrie-Zugangsdaten</translation>
    </message>
    <message>
        <source>Telemetry Provider</source>
        <translation>Telemetrie-Sender</translation>
    </message>
    <message>
        <source>Telemetry Provider Host</source>
        <translation>Host Telemetrie-Sender</translation>
    </message>
    <message>
        <source>Test Value</source>
        <translation>Testwert</translation>
    </message>
    <message>
        <source>Test Value Max</source>
        <translation>Testwert max.</translation>
    </message>
    <message>
        <source>Test Value Min</source>
        <translation>Testwert min.</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Text Colour</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Text Communication</source>
        <translation>Textkommunikation</translation>
    </message>
    <message>
        <source>Text Server Host</source>
        <translation>Host Textserver</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Timer 1</source>
        <translation>Timer 1</translation>
    </message>
    <message>
        <source>Timer 2</source>
        <translation>Timer 2</translation>
    </message>
    <message>
        <source>Timer 3</source>
        <translation>Timer 3</translation>
    </message>
    <message>
        <source>Timer 4</source>
        <translation>Timer 4</translation>
    </message>
    <message>
        <source>Timer 5</source>
        <translation>Timer 5</translation>
    </message>
    <message>
        <source>Timer 6</source>
        <translation>Timer 6</translation>
    </message>
    <message>
        <source>Timer 7</source>
        <translation>Timer 7</translation>
    </message>
    <message>
        <source>Timer 8</source>
        <translation>Timer 8</translation>
    </message>
    <message>
        <source>Toggle</source>
        <translation>Umschalten</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Strecken</translation>
    </message>
    <message>
        <source>Transmit</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Transmit Events</source>
        <translation>Ereignisse senden</translation>
    </message>
    <message>
        <source>Trigger Event</source>
        <translation>Auslöseereignis</translation>
    </message>
    <message>
        <source>Trigger Type</source>
        <translation>Auslösetyp</translation>
    </message>
    <message>
        <source>Trip 1 Reset Event</source>
        <translation>Rücksetzereignis Trip 1</translation>
    </message>
    <message>
        <source>Trip 2 Reset Event</source>
        <translation>Rücksetzereignis Trip 2</translation>
    </message>
    <message>
        <source>Trip 3 Reset Event</source>
        <translation>Rücksetzereignis Trip 3</translation>
    </message>
    <message>
        <source>Trip 4 Reset Event</source>
        <translation>Rücksetzereignis Trip 4</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>Unspecified</source>
        <translation>Nicht angegeben</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Use Default Location</source>
        <translation>Standardort verwenden</translation>
    </message>
    <message>
        <source>Use SSL/TLS</source>
        <translation>SSL/TLS verwenden</translation>
    </message>
    <message>
        <source>User Channels</source>
        <translation>Benutzerkanäle</translation>
    </message>
    <message>
        <source>User Enums</source>
        <translation>Benutzer-Enums</translation>
    </message>
    <message>
        <source>Validate SSL Certificate</source>
        <translation>SSL-Zertifikat prüfen</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Value Channel</source>
        <translation>Wertkanal</translation>
    </message>
    <message>
        <source>Value Reset Condition</source>
        <translation>Bedingung Wert zurücksetzen</translation>
    </message>
    <message>
        <source>Value Str</source>
        <translation>Wert-String</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Werte</translation>
    </message>
    <message>
        <source>Valve Cap Sensor</source>
        <translation>Ventilkappensensor</translation>
    </message>
    <message>
        <source>Variable Name</source>
        <translation>Variablenname</translation>
    </message>
    <message>
        <source>Vehicle Name</source>
        <translation>Fahrzeugname</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Vert Align</source>
        <translation>Vert. Ausr.</translation>
    </message>
    <message>
        <source>Vertical Accel (m/s²)</source>
        <translation>Vertikalbeschl. (m/s²)</translation>
    </message>
    <message>
        <source>Vertices</source>
        <translation>Eckpunkte</translation>
    </message>
    <message>
        <source>Virtual Inputs</source>
        <translation>Virtuelle Eingänge</translation>
    </message>
    <message>
        <source>Visible on Hover</source>
        <translation>Bei Mausberührung sichtbar</translation>
    </message>
    <message>
        <source>Voice Communication</source>
        <translation>Sprachkommunikation</translation>
    </message>
    <message>
        <source>Voice Server Host</source>
        <translation>Host Sprachserver</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Spannung</translation>
    </message>
    <message>
        <source>Voltage Inputs</source>
        <translation>Spannungseingänge</translation>
    </message>
    <message>
        <source>Voltage Reference [V]</source>
        <translation>Referenzspannung [V]</translation>
    </message>
    <message>
        <source>Warning Max</source>
        <translation>Warnung max.</translation>
    </message>
    <message>
        <source>Warning Min</source>
        <translation>Warnung min.</translation>
    </message>
    <message>
        <source>When the Control Channel value is 0, low brightness is used; any other value results in high brightness being used.</source>
        <translation>Ist der Wert des Steuerkanals 0, wird die niedrige Helligkeit verwendet; bei jedem anderen Wert die hohe Helligkeit.</translation>
    </message>
    <message>
        <source>When the control channel value is between 0 and 100, it acts as the brightness level, while any values beyond this range are restricted to this range.</source>
        <translation>Liegt der Wert des Steuerkanals zwischen 0 und 100, dient er als Helligkeitsstufe; Werte außerhalb dieses Bereichs werden auf ihn begrenzt.</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Wifi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Wrap</source>
        <translation>Zyklisch</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>X Position</source>
        <translation>X-Position</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Y Position</source>
        <translation>Y-Position</translation>
    </message>
    <message>
        <source>Yaw Orientation (°)</source>
        <translation>Gier-Ausrichtung (°)</translation>
    </message>
    <message>
        <source>Z Position</source>
        <translation>Z-Position</translation>
    </message>
    <message>
        <source>Zones</source>
        <translation>Zonen</translation>
    </message>
    <message>
        <source>value * 10</source>
        <translation>value * 10</translation>
    </message>
    <message>
        <source>{arrow:inputChannelId:outputChannelId|{name|New Input}}</source>
        <translation>{arrow:inputChannelId:outputChannelId|{name|Neuer Eingang}}</translation>
    </message>
    <message>
        <source>{channel:channelId|Unknown Channel}</source>
        <translation>{channel:channelId|Unbekannter Kanal}</translation>
    </message>
    <message>
        <source>{channel:outputChannelId|Unknown Channel}</source>
        <translation>{channel:outputChannelId|Unbekannter Kanal}</translation>
    </message>
    <message>
        <source>{channel:outputChannel|Unknown Channel}</source>
        <translation>{channel:outputChannel|Unbekannter Kanal}</translation>
    </message>
    <message>
        <source>{event:triggerEvent|(Unconfigured Trigger)}</source>
        <translation>{event:triggerEvent|(Trigger nicht konfiguriert)}</translation>
    </message>
    <message>
        <source>{message|(empty)}</source>
        <translation>{message|(leer)}</translation>
    </message>
    <message>
        <source>{name|CAN Data Set}</source>
        <translation>{name|CAN-Datensatz}</translation>
    </message>
    <message>
        <source>{name|Condition Group}</source>
        <translation>{name|Bedingungsgruppe}</translation>
    </message>
    <message>
        <source>{name|Logging Group}</source>
        <translation>{name|Aufzeichnungsgruppe}</translation>
    </message>
    <message>
        <source>{name|Math Group}</source>
        <translation>{name|Berechnungsgruppe}</translation>
    </message>
    <message>
        <source>{name|New Condition}</source>
        <translation>{name|Neue Bedingung}</translation>
    </message>
    <message>
        <source>{name|New Group}</source>
        <translation>{name|Neue Gruppe}</translation>
    </message>
    <message>
        <source>{name|New Layer}</source>
        <translation>{name|Neue Ebene}</translation>
    </message>
    <message>
        <source>{name|New Overlay}</source>
        <translation>{name|Neues Overlay}</translation>
    </message>
    <message>
        <source>{name|New Screen}</source>
        <translation>{name|Neuer Bildschirm}</translation>
    </message>
    <message>
        <source>{name|New Table}</source>
        <translation>{name|Neue Tabelle}</translation>
    </message>
    <message>
        <source>{name|PID {pid}} ({periodMs} ms)</source>
        <translation>{name|PID {pid}} ({periodMs} ms)</translation>
    </message>
    <message>
        <source>{name|Track}{unless:enabled: (Disabled)}</source>
        <translation>{name|Strecke}{unless:enabled: (deaktiviert)}</translation>
    </message>
    <message>
        <source>{name|Zone}</source>
        <translation>{name|Zone}</translation>
    </message>
    <message>
        <source>{pattern|(empty)}</source>
        <translation>{pattern|(leer)}</translation>
    </message>
    <message>
        <source>{rangeStart} to {rangeEnd}</source>
        <translation>{rangeStart} bis {rangeEnd}</translation>
    </message>
    <message>
        <source>needs 2 to 16 letters, digits, spaces, underscores or hyphens</source>
        <translation>benötigt 2 bis 16 Buchstaben, Ziffern, Leerzeichen, Unterstriche oder Bindestriche</translation>
    </message>
    <message>
        <source>needs 8 to 63 characters without spaces</source>
        <translation>benötigt 8 bis 63 Zeichen ohne Leerzeichen</translation>
    </message>
    <message>
        <source>needs a letter or underscore followed by letters, digits and underscores</source>
        <translation>benötigt einen Buchstaben oder Unterstrich, gefolgt von Buchstaben, Ziffern und Unterstrichen</translation>
    </message>
    <message>
        <source>takes only letters, digits, underscores and hyphens</source>
        <translation>erlaubt nur Buchstaben, Ziffern, Unterstriche und Bindestriche</translation>
    </message>
    <message>
        <source>Value FontSize</source>
        <translation>Wert-Schriftgröße</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>Unten ausrichten</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>HCenter ausrichten</translation>
    </message>
    <message>
        <source>Align HNone</source>
        <translation>HNone ausrichten</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Links ausrichten</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Rechts ausrichten</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>Oben ausrichten</translation>
    </message>
    <message>
        <source>Align VCenter</source>
        <translation>VCenter ausrichten</translation>
    </message>
    <message>
        <source>Align VNone</source>
        <translation>VNone ausrichten</translation>
    </message>
    <message>
        <source>Anti Clockwise</source>
        <translation>Gegen den Uhrzeigersinn</translation>
    </message>
    <message>
        <source>Auto Select Using GPS</source>
        <translation>Automatisch per GPS wählen</translation>
    </message>
    <message>
        <source>Auto Select Using Location</source>
        <translation>Automatisch nach Ort wählen</translation>
    </message>
    <message>
        <source>Bit Rate 0</source>
        <translation>Bitrate 0</translation>
    </message>
    <message>
        <source>Bit Rate 1 Mbps</source>
        <translation>Bitrate 1 Mbps</translation>
    </message>
    <message>
        <source>Bit Rate 125 kbps</source>
        <translation>Bitrate 125 kbps</translation>
    </message>
    <message>
        <source>Bit Rate 250 kbps</source>
        <translation>Bitrate 250 kbps</translation>
    </message>
    <message>
        <source>Bit Rate 500 kbps</source>
        <translation>Bitrate 500 kbps</translation>
    </message>
    <message>
        <source>Compressed Data</source>
        <translation>Komprimierte Daten</translation>
    </message>
    <message>
        <source>Create New File</source>
        <translation>Neue Datei anlegen</translation>
    </message>
    <message>
        <source>Down Left</source>
        <translation>Unten links</translation>
    </message>
    <message>
        <source>Down Right</source>
        <translation>Unten rechts</translation>
    </message>
    <message>
        <source>Dual Brightness Mode</source>
        <translation>Zwei-Helligkeiten-Modus</translation>
    </message>
    <message>
        <source>Dynamic Brightness Mode</source>
        <translation>Dynamischer Helligkeitsmodus</translation>
    </message>
    <message>
        <source>Equal</source>
        <translation>Gleich</translation>
    </message>
    <message>
        <source>Event Logic Off</source>
        <translation>Ereignislogik aus</translation>
    </message>
    <message>
        <source>External Off</source>
        <translation>Extern aus</translation>
    </message>
    <message>
        <source>Fast Rate 1 Hz</source>
        <translation>Schnelle Rate 1 Hz</translation>
    </message>
    <message>
        <source>Fast Rate 10 Hz</source>
        <translation>Schnelle Rate 10 Hz</translation>
    </message>
    <message>
        <source>Fast Rate 2 Hz</source>
        <translation>Schnelle Rate 2 Hz</translation>
    </message>
    <message>
        <source>Fast Rate 25 Hz</source>
        <translation>Schnelle Rate 25 Hz</translation>
    </message>
    <message>
        <source>Fast Rate 5 Hz</source>
        <translation>Schnelle Rate 5 Hz</translation>
    </message>
    <message>
        <source>Fast Rate 50 Hz</source>
        <translation>Schnelle Rate 50 Hz</translation>
    </message>
    <message>
        <source>Greater Than Or Equal To</source>
        <translation>Größer oder gleich</translation>
    </message>
    <message>
        <source>High 15 V</source>
        <translation>Hoch 15 V</translation>
    </message>
    <message>
        <source>Less Than Or Equal To</source>
        <translation>Kleiner oder gleich</translation>
    </message>
    <message>
        <source>Log 10 Hz</source>
        <translation>Aufzeichnung 10 Hz</translation>
    </message>
    <message>
        <source>Log 100 Hz</source>
        <translation>Aufzeichnung 100 Hz</translation>
    </message>
    <message>
        <source>Log 1000 Hz</source>
        <translation>Aufzeichnung 1000 Hz</translation>
    </message>
    <message>
        <source>Log 2000 Hz</source>
        <translation>Aufzeichnung 2000 Hz</translation>
    </message>
    <message>
        <source>Log 50 Hz</source>
        <translation>Aufzeichnung 50 Hz</translation>
    </message>
    <message>
        <source>Log 500 Hz</source>
        <translation>Aufzeichnung 500 Hz</translation>
    </message>
    <message>
        <source>Low 5 V</source>
        <translation>Niedrig 5 V</translation>
    </message>
    <message>
        <source>No Gauge</source>
        <translation>Keine Anzeige</translation>
    </message>
    <message>
        <source>No Hysteresis</source>
        <translation>Keine Hysterese</translation>
    </message>
    <message>
        <source>Non Linear</source>
        <translation>Nichtlinear</translation>
    </message>
    <message>
        <source>Not Equal</source>
        <translation>Ungleich</translation>
    </message>
    <message>
        <source>Periodic 10 Hz</source>
        <translation>Periodisch 10 Hz</translation>
    </message>
    <message>
        <source>Periodic 100 Hz</source>
        <translation>Periodisch 100 Hz</translation>
    </message>
    <message>
        <source>Periodic 1000 Hz</source>
        <translation>Periodisch 1000 Hz</translation>
    </message>
    <message>
        <source>Periodic 50 Hz</source>
        <translation>Periodisch 50 Hz</translation>
    </message>
    <message>
        <source>Periodic 500 Hz</source>
        <translation>Periodisch 500 Hz</translation>
    </message>
    <message>
        <source>Raw Data</source>
        <translation>Rohdaten</translation>
    </message>
    <message>
        <source>Serial Decode NEMAGps</source>
        <translation>Serielle Dekodierung NEMAGps</translation>
    </message>
    <message>
        <source>Serial Decode Off</source>
        <translation>Serielle Dekodierung aus</translation>
    </message>
    <message>
        <source>Serial Decode Raw Console</source>
        <translation>Serielle Dekodierung Rohkonsole</translation>
    </message>
    <message>
        <source>Single Brightness Mode</source>
        <translation>Einzelhelligkeitsmodus</translation>
    </message>
    <message>
        <source>Slow Rate 1 Hz</source>
        <translation>Langsame Rate 1 Hz</translation>
    </message>
    <message>
        <source>Slow Rate 10 Hz</source>
        <translation>Langsame Rate 10 Hz</translation>
    </message>
    <message>
        <source>Slow Rate 2 Hz</source>
        <translation>Langsame Rate 2 Hz</translation>
    </message>
    <message>
        <source>Slow Rate 5 Hz</source>
        <translation>Langsame Rate 5 Hz</translation>
    </message>
    <message>
        <source>Start Finish Line</source>
        <translation>Start-Ziel-Linie</translation>
    </message>
    <message>
        <source>Up Left</source>
        <translation>Oben links</translation>
    </message>
    <message>
        <source>Up Right</source>
        <translation>Oben rechts</translation>
    </message>
    <message>
        <source>Use Specific File</source>
        <translation>Bestimmte Datei verwenden</translation>
    </message>
    <message>
        <source>_ 1 k Internal</source>
        <translation>_ 1 k intern</translation>
    </message>
    <message>
        <source>{name|Service 0x{hex:serviceId}}{unless:enabled: (Disabled)}</source>
        <translation>{name|Service 0x{hex:serviceId}}{unless:enabled: (deaktiviert)}</translation>
    </message>
</context>
<context>
    <name>ScreenExchangeBar</name>
    <message>
        <source>Export Layer</source>
        <translation>Ebene exportieren</translation>
    </message>
    <message>
        <source>Export Screen</source>
        <translation>Bildschirm exportieren</translation>
    </message>
    <message>
        <source>Import Layer</source>
        <translation>Ebene importieren</translation>
    </message>
    <message>
        <source>Import Screen</source>
        <translation>Bildschirm importieren</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Ebene</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Bildschirm</translation>
    </message>
    <message>
        <source>Export Layer...</source>
        <translation>Ebene exportieren...</translation>
    </message>
    <message>
        <source>Export Screen...</source>
        <translation>Bildschirm exportieren...</translation>
    </message>
    <message>
        <source>Import Layer...</source>
        <translation>Ebene importieren...</translation>
    </message>
    <message>
        <source>Import Screen...</source>
        <translation>Bildschirm importieren...</translation>
    </message>
</context>
<context>
    <name>SerialBusView</name>
    <message>
        <source>RS232</source>
        <translation>RS232</translation>
    </message>
    <message>
        <source>Serial Bus Settings</source>
        <translation>Einstellungen serieller Bus</translation>
    </message>
</context>
<context>
    <name>SerialConsole</name>
    <message>
        <source>RS232 Console</source>
        <translation>RS232-Konsole</translation>
    </message>
</context>
<context>
    <name>SerialConsoleView</name>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Following</source>
        <translation>Folgt</translation>
    </message>
    <message>
        <source>Follow</source>
        <translation>Folgen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Type command and press Enter...</source>
        <translation>Befehl eingeben und Enter drücken...</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>NMEA / PAIR Helper</source>
        <translation>NMEA-/PAIR-Hilfe</translation>
    </message>
    <message>
        <source>PAIR062,0  or  GPGLL,...</source>
        <translation>PAIR062,0  oder  GPGLL,...</translation>
    </message>
    <message>
        <source>Send NMEA</source>
        <translation>NMEA senden</translation>
    </message>
</context>
<context>
    <name>ShiftLightView</name>
    <message>
        <source>Shift Lights</source>
        <translation>Schaltblitze</translation>
    </message>
    <message>
        <source>Please choose a color</source>
        <translation>Bitte wählen Sie eine Farbe</translation>
    </message>
    <message>
        <source>Shift Calculation</source>
        <translation>Schaltberechnung</translation>
    </message>
    <message>
        <source>Gears</source>
        <translation>Gänge</translation>
    </message>
    <message>
        <source>Gear</source>
        <translation>Gang</translation>
    </message>
    <message>
        <source>1%</source>
        <translation>1%</translation>
    </message>
    <message>
        <source>99%</source>
        <translation>99%</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>Shift Pattern</source>
        <translation>Schaltmuster</translation>
    </message>
    <message>
        <source>Pattern Size</source>
        <translation>Mustergröße</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Blinken</translation>
    </message>
    <message>
        <source>Brightness Table</source>
        <translation>Helligkeitstabelle</translation>
    </message>
</context>
<context>
    <name>SpeedFusionView</name>
    <message>
        <source>Speed Fusion</source>
        <translation>Speed Fusion</translation>
    </message>
</context>
<context>
    <name>SqlConsoleView</name>
    <message>
        <source>Execute</source>
        <translation>Ausführen</translation>
    </message>
</context>
<context>
    <name>SwitchesConfig</name>
    <message>
        <source>Switch Logic</source>
        <translation>Schaltlogik</translation>
    </message>
    <message>
        <source>Add Switch</source>
        <translation>Schalter hinzufügen</translation>
    </message>
</context>
<context>
    <name>TablesSetup</name>
    <message>
        <source>Tables</source>
        <translation>Tabellen</translation>
    </message>
    <message>
        <source>Add Table</source>
        <translation>Tabelle hinzufügen</translation>
    </message>
</context>
<context>
    <name>TelemetryCredentials</name>
    <message>
        <source>Telemetry Credentials</source>
        <translation>Telemetrie-Zugangsdaten</translation>
    </message>
    <message>
        <source>Save Telemetry Settings</source>
        <translation>Telemetrie-Einstellungen speichern</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Consumer</source>
        <translation>Empfänger</translation>
    </message>
    <message>
        <source>Raw Bandwidth</source>
        <translation>Rohbandbreite</translation>
    </message>
    <message>
        <source>Compressed Bandwidth</source>
        <translation>Komprimierte Bandbreite</translation>
    </message>
    <message>
        <source>Compression Ratio</source>
        <translation>Kompressionsrate</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Voice Connection</source>
        <translation>Sprachverbindung</translation>
    </message>
    <message>
        <source>Voice Transmitting</source>
        <translation>Sprache sendet</translation>
    </message>
    <message>
        <source>Voice Receiving</source>
        <translation>Sprache empfängt</translation>
    </message>
    <message>
        <source>Voice Error</source>
        <translation>Sprachfehler</translation>
    </message>
    <message>
        <source>Text Connection</source>
        <translation>Textverbindung</translation>
    </message>
    <message>
        <source>Text Error</source>
        <translation>Textfehler</translation>
    </message>
</context>
<context>
    <name>TelemetrySetup</name>
    <message>
        <source>Telemetry</source>
        <translation>Telemetrie</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Consumer</source>
        <translation>Empfänger</translation>
    </message>
    <message>
        <source>Provider Master</source>
        <translation>Sender-Master</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Consumer Master</source>
        <translation>Empfänger-Master</translation>
    </message>
</context>
<context>
    <name>TextCommunicationSetup</name>
    <message>
        <source>Text Chat</source>
        <translation>Text-Chat</translation>
    </message>
    <message>
        <source>Quick Messages</source>
        <translation>Schnellnachrichten</translation>
    </message>
    <message>
        <source>Add Quick Message</source>
        <translation>Schnellnachricht hinzufügen</translation>
    </message>
    <message>
        <source>Send Now</source>
        <translation>Jetzt senden</translation>
    </message>
    <message>
        <source>Last Messages</source>
        <translation>Letzte Nachrichten</translation>
    </message>
    <message>
        <source>Quick message sent</source>
        <translation>Schnellnachricht gesendet</translation>
    </message>
</context>
<context>
    <name>TimersConfig</name>
    <message>
        <source>Timers</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Add Timer</source>
        <translation>Timer hinzufügen</translation>
    </message>
</context>
<context>
    <name>TrackFilesPresenter</name>
    <message>
        <source>no file was chosen</source>
        <translation>es wurde keine Datei gewählt</translation>
    </message>
    <message>
        <source>The track file %1 could not be exported to %2 (%3)</source>
        <translation>Die Streckendatei %1 konnte nicht nach %2 exportiert werden (%3)</translation>
    </message>
</context>
<context>
    <name>TrackMapView</name>
    <message>
        <source>Pick Track Position</source>
        <translation>Streckenposition wählen</translation>
    </message>
    <message>
        <source>Pick Line End A</source>
        <translation>Linienende A wählen</translation>
    </message>
    <message>
        <source>Pick Line End B</source>
        <translation>Linienende B wählen</translation>
    </message>
    <message>
        <source>Pick Vertex</source>
        <translation>Eckpunkt wählen</translation>
    </message>
    <message>
        <source>Click the map to place the position; Escape cancels.</source>
        <translation>Klicken Sie in die Karte, um die Position zu setzen; Escape bricht ab.</translation>
    </message>
    <message>
        <source>Drag a line end or a vertex to move it; drag the map to look around.</source>
        <translation>Ziehen Sie ein Linienende oder einen Eckpunkt, um es zu verschieben; ziehen Sie die Karte, um sich umzusehen.</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Centre on the Track</source>
        <translation>Auf Strecke zentrieren</translation>
    </message>
</context>
<context>
    <name>TrackSetupView</name>
    <message>
        <source>Track Setup</source>
        <translation>Streckeneinrichtung</translation>
    </message>
    <message>
        <source>Import lines from track map (geoJSON)</source>
        <translation>Linien aus Streckenkarte importieren (geoJSON)</translation>
    </message>
    <message>
        <source>GeoJSON files (*.geojson *.json)</source>
        <translation>GeoJSON-Dateien (*.geojson *.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Strecken</translation>
    </message>
    <message>
        <source>Add Track</source>
        <translation>Strecke hinzufügen</translation>
    </message>
    <message>
        <source>Export Track</source>
        <translation>Strecke exportieren</translation>
    </message>
    <message>
        <source>Import Track</source>
        <translation>Strecke importieren</translation>
    </message>
    <message>
        <source>New Track</source>
        <translation>Neue Strecke</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>Sektoren</translation>
    </message>
    <message>
        <source>Zones</source>
        <translation>Zonen</translation>
    </message>
    <message>
        <source>Add Line</source>
        <translation>Linie hinzufügen</translation>
    </message>
    <message>
        <source>Start Line</source>
        <translation>Startlinie</translation>
    </message>
    <message>
        <source>Sector %1</source>
        <translation>Sektor %1</translation>
    </message>
    <message>
        <source>Add Zone</source>
        <translation>Zone hinzufügen</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>Zone requires at least 3 vertices</source>
        <translation>Eine Zone braucht mindestens 3 Eckpunkte</translation>
    </message>
    <message>
        <source>Vertices</source>
        <translation>Eckpunkte</translation>
    </message>
</context>
<context>
    <name>TvCatalogueList</name>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
</context>
<context>
    <name>TvChannelPicker</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Search events</source>
        <translation>Ereignisse suchen</translation>
    </message>
    <message>
        <source>Search channels</source>
        <translation>Kanäle suchen</translation>
    </message>
</context>
<context>
    <name>TvColorPicker</name>
    <message>
        <source>Color Picker</source>
        <translation>Farbauswahl</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Verlauf löschen</translation>
    </message>
</context>
<context>
    <name>TvDataLoggerControls</name>
    <message>
        <source>Window (ms)</source>
        <translation>Fenster (ms)</translation>
    </message>
    <message>
        <source>Clear Logged Data</source>
        <translation>Aufgezeichnete Daten löschen</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Save Log</source>
        <translation>Log speichern</translation>
    </message>
    <message>
        <source>Save Visible</source>
        <translation>Sichtbares speichern</translation>
    </message>
    <message>
        <source>Read Log</source>
        <translation>Log lesen</translation>
    </message>
    <message>
        <source>Could not read the data log</source>
        <translation>Das Datenlog konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Read Data Log</source>
        <translation>Datenlog lesen</translation>
    </message>
    <message>
        <source>Save Data Log</source>
        <translation>Datenlog speichern</translation>
    </message>
    <message>
        <source>Data Log File (*.dlf)</source>
        <translation>Datenlog-Datei (*.dlf)</translation>
    </message>
    <message>
        <source>Save Visible Data Log</source>
        <translation>Sichtbares Datenlog speichern</translation>
    </message>
</context>
<context>
    <name>TvDataLoggerTimePlot</name>
    <message>
        <source>Plot settings</source>
        <translation>Diagrammeinstellungen</translation>
    </message>
</context>
<context>
    <name>TvDrawer</name>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Verbergen</translation>
    </message>
</context>
<context>
    <name>TvPage</name>
    <message>
        <source>1 value here the display cannot use. %1</source>
        <translation>Das Display kann 1 Wert auf dieser Seite nicht verwenden. %1</translation>
    </message>
    <message>
        <source>%1 values here the display cannot use. %2</source>
        <translation>Das Display kann %1 Werte auf dieser Seite nicht verwenden. %2</translation>
    </message>
</context>
<context>
    <name>TvPopup</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TvReleaseNotesView</name>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Next beta</source>
        <translation>Nächste Beta</translation>
    </message>
    <message>
        <source>Known issues</source>
        <translation>Bekannte Probleme</translation>
    </message>
    <message>
        <source>BETA</source>
        <translation>BETA</translation>
    </message>
</context>
<context>
    <name>TvStyleEditor</name>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Reset (restart software after clicking)</source>
        <translation>Zurücksetzen (Software nach dem Klick neu starten)</translation>
    </message>
</context>
<context>
    <name>TvTableAxisSetup</name>
    <message>
        <source>Configure Axes</source>
        <translation>Achsen konfigurieren</translation>
    </message>
    <message>
        <source>Column Axis (X)</source>
        <translation>Spaltenachse (X)</translation>
    </message>
    <message>
        <source>Row Axis (Y)</source>
        <translation>Zeilenachse (Y)</translation>
    </message>
    <message>
        <source>Cells</source>
        <translation>Zellen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Erzeugen</translation>
    </message>
    <message>
        <source>No breakpoints were generated: Start, Step and Maximum must be numbers and Step must be above 0.</source>
        <translation>Es wurden keine Stützstellen erzeugt: Start, Schritt und Maximum müssen Zahlen sein, und der Schritt muss größer als 0 sein.</translation>
    </message>
    <message>
        <source>No breakpoints were generated: Maximum (%1) is below Start (%2).</source>
        <translation>Es wurden keine Stützstellen erzeugt: Maximum (%1) liegt unter Start (%2).</translation>
    </message>
    <message>
        <source>%1 breakpoints were asked for, but an axis holds at most %2: the axis ends at %3 instead of %4.</source>
        <translation>%1 Stützstellen wurden angefordert, eine Achse fasst aber höchstens %2: Die Achse endet bei %3 statt bei %4.</translation>
    </message>
</context>
<context>
    <name>TvTableEdit</name>
    <message>
        <source>Configure Axes</source>
        <translation>Achsen konfigurieren</translation>
    </message>
    <message>
        <source>Load Table Configuration</source>
        <translation>Tabellenkonfiguration laden</translation>
    </message>
    <message>
        <source>Save Table Configuration</source>
        <translation>Tabellenkonfiguration speichern</translation>
    </message>
    <message>
        <source>Hide 3D View</source>
        <translation>3D-Ansicht ausblenden</translation>
    </message>
    <message>
        <source>Show 3D View</source>
        <translation>3D-Ansicht einblenden</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Axes Not Configured</source>
        <translation>Achsen nicht konfiguriert</translation>
    </message>
    <message>
        <source>The table has no cells yet. Configure Axes gives it its rows and columns.</source>
        <translation>Die Tabelle hat noch keine Zellen. &quot;Achsen konfigurieren&quot; gibt ihr Zeilen und Spalten.</translation>
    </message>
    <message>
        <source>Cell %1, %2</source>
        <translation>Zelle %1, %2</translation>
    </message>
</context>
<context>
    <name>TvTimePlotQuickAdd</name>
    <message>
        <source>Add Channels</source>
        <translation>Kanäle hinzufügen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Remove the channel</source>
        <translation>Kanal entfernen</translation>
    </message>
</context>
<context>
    <name>TvTimePlotRange</name>
    <message>
        <source>Min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>Autoscale</source>
        <translation>Autoskalierung</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>Kanal %1</translation>
    </message>
</context>
<context>
    <name>TvTimePlotSettings</name>
    <message>
        <source>Plot Settings</source>
        <translation>Diagrammeinstellungen</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Remove the channel</source>
        <translation>Kanal entfernen</translation>
    </message>
</context>
<context>
    <name>TvToastOverlay</name>
    <message>
        <source>Warnings and errors</source>
        <translation>Warnungen und Fehler</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>No warnings or errors recorded</source>
        <translation>Keine Warnungen oder Fehler aufgezeichnet</translation>
    </message>
</context>
<context>
    <name>UnsavedWorkQuestion</name>
    <message>
        <source>Unsaved Changes</source>
        <translation>Ungespeicherte Änderungen</translation>
    </message>
    <message>
        <source>The configuration has changes that are neither saved to a file nor written to the display. Save them first?</source>
        <translation>Die Konfiguration enthält Änderungen, die weder in einer Datei gespeichert noch auf das Display geschrieben sind. Zuerst speichern?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>UserChannels</name>
    <message>
        <source>User Events</source>
        <translation>Benutzerereignisse</translation>
    </message>
    <message>
        <source>User Channels</source>
        <translation>Benutzerkanäle</translation>
    </message>
    <message>
        <source>Add Event</source>
        <translation>Ereignis hinzufügen</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Kanal hinzufügen</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Neues Ereignis</translation>
    </message>
    <message>
        <source>New Channel</source>
        <translation>Neuer Kanal</translation>
    </message>
</context>
<context>
    <name>UserEnumEditor</name>
    <message>
        <source>User Enums</source>
        <translation>Benutzer-Enums</translation>
    </message>
    <message>
        <source>Import from DBC</source>
        <translation>Aus DBC importieren</translation>
    </message>
    <message>
        <source>Add Enum</source>
        <translation>Enum hinzufügen</translation>
    </message>
    <message>
        <source>New Enum</source>
        <translation>Neues Enum</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Werte</translation>
    </message>
    <message>
        <source>Add Value</source>
        <translation>Wert hinzufügen</translation>
    </message>
</context>
<context>
    <name>VirtualInputsView</name>
    <message>
        <source>Virtual Inputs</source>
        <translation>Virtuelle Eingänge</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Gruppe hinzufügen</translation>
    </message>
    <message>
        <source>Export Group</source>
        <translation>Gruppe exportieren</translation>
    </message>
    <message>
        <source>Import Group</source>
        <translation>Gruppe importieren</translation>
    </message>
    <message>
        <source>Add Input</source>
        <translation>Eingang hinzufügen</translation>
    </message>
</context>
<context>
    <name>VoiceCommunicationSetup</name>
    <message>
        <source>Voice Comms</source>
        <translation>Sprechfunk</translation>
    </message>
    <message>
        <source>Push to Talk On</source>
        <translation>Push-to-Talk ein</translation>
    </message>
    <message>
        <source>Push to Talk Off</source>
        <translation>Push-to-Talk aus</translation>
    </message>
    <message>
        <source>Push to Talk Toggle</source>
        <translation>Push-to-Talk umschalten</translation>
    </message>
    <message>
        <source>Push to talk switched on</source>
        <translation>Push-to-Talk eingeschaltet</translation>
    </message>
    <message>
        <source>Push to talk switched off</source>
        <translation>Push-to-Talk ausgeschaltet</translation>
    </message>
    <message>
        <source>Push to talk toggled</source>
        <translation>Push-to-Talk umgeschaltet</translation>
    </message>
</context>
<context>
    <name>WifiSettings</name>
    <message>
        <source>WIFI Setup</source>
        <translation>Wi-Fi-Einrichtung</translation>
    </message>
    <message>
        <source>The display must be restarted after a Wi-Fi change is written before the change takes effect.</source>
        <translation>Das Display muss nach dem Schreiben einer Wi-Fi-Änderung neu gestartet werden, damit die Änderung wirksam wird.</translation>
    </message>
    <message>
        <source>Save WiFi Settings</source>
        <translation>Wi-Fi-Einstellungen speichern</translation>
    </message>
</context>
<context>
    <name>communications</name>
    <message>
        <source>Display detected at address</source>
        <translation>Display erkannt unter Adresse</translation>
    </message>
    <message>
        <source>Downloading channel database...</source>
        <translation>Kanaldatenbank wird heruntergeladen...</translation>
    </message>
    <message>
        <source>Reading device file list...</source>
        <translation>Dateiliste des Geräts wird gelesen...</translation>
    </message>
    <message>
        <source>Downloading file %1 of %2</source>
        <translation>Datei %1 von %2 wird heruntergeladen</translation>
    </message>
    <message>
        <source>Downloading configuration...</source>
        <translation>Konfiguration wird heruntergeladen...</translation>
    </message>
    <message>
        <source>Device Locked</source>
        <translation>Gerät gesperrt</translation>
    </message>
    <message>
        <source>Device Unlocked</source>
        <translation>Gerät entsperrt</translation>
    </message>
    <message>
        <source>Odometer Reset Failed</source>
        <translation>Zurücksetzen des Kilometerzählers fehlgeschlagen</translation>
    </message>
    <message>
        <source>Odometer Reset</source>
        <translation>Kilometerzähler zurückgesetzt</translation>
    </message>
    <message>
        <source>Odometer Reset Failed - Invalid Code</source>
        <translation>Zurücksetzen des Kilometerzählers fehlgeschlagen - ungültiger Code</translation>
    </message>
    <message>
        <source>Received CAN message on device</source>
        <translation>CAN-Botschaft auf dem Gerät empfangen</translation>
    </message>
    <message>
        <source>Sent CAN message on device</source>
        <translation>CAN-Botschaft auf dem Gerät gesendet</translation>
    </message>
    <message>
        <source>Could not open: </source>
        <translation>Konnte nicht geöffnet werden: </translation>
    </message>
    <message>
        <source>Uploading firmware to device...</source>
        <translation>Firmware wird auf das Gerät hochgeladen...</translation>
    </message>
    <message>
        <source>Firmware declined by device. Installation of the same version is not allowed.</source>
        <translation>Firmware vom Gerät abgelehnt. Die Installation derselben Version ist nicht zulässig.</translation>
    </message>
    <message>
        <source>Failed to communicate with device</source>
        <translation>Kommunikation mit dem Gerät fehlgeschlagen</translation>
    </message>
    <message>
        <source>The display&apos;s channel database could not be read: %1</source>
        <translation>Die Kanaldatenbank des Displays konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The display&apos;s file list could not be read: %1</source>
        <translation>Die Dateiliste des Displays konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The display&apos;s file %1 could not be stored on this computer</source>
        <translation>Die Datei %1 des Displays konnte auf diesem Computer nicht gespeichert werden</translation>
    </message>
    <message>
        <source>The display&apos;s file %1 could not be read: %2</source>
        <translation>Die Datei %1 des Displays konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The display&apos;s configuration could not be read: %1</source>
        <translation>Die Konfiguration des Displays konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Lock Failed</source>
        <translation>Sperren fehlgeschlagen</translation>
    </message>
    <message>
        <source>Unlock Failed - Invalid Code</source>
        <translation>Entsperren fehlgeschlagen - ungültiger Code</translation>
    </message>
    <message>
        <source>Unlock Failed</source>
        <translation>Entsperren fehlgeschlagen</translation>
    </message>
    <message>
        <source>The display did not send its file %1</source>
        <translation>Das Display hat seine Datei %1 nicht gesendet</translation>
    </message>
    <message>
        <source>The display is not connected</source>
        <translation>Das Display ist nicht verbunden</translation>
    </message>
    <message>
        <source>There is no configuration to write</source>
        <translation>Es gibt keine Konfiguration zum Schreiben</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 und %2 weitere</translation>
    </message>
    <message>
        <source>The display did not remove %1: %2</source>
        <translation>Das Display hat %1 nicht entfernt: %2</translation>
    </message>
    <message>
        <source>The display did not take the configuration: %1</source>
        <translation>Das Display hat die Konfiguration nicht übernommen: %1</translation>
    </message>
    <message>
        <source>Kept on the display, no usable copy on this computer: %1</source>
        <translation>Auf dem Display belassen, keine brauchbare Kopie hier: %1</translation>
    </message>
    <message>
        <source>The file %1 (%2 of %3) could not be read on this computer</source>
        <translation>Die Datei %1 (%2 von %3) konnte auf diesem Computer nicht gelesen werden</translation>
    </message>
    <message>
        <source>The file %1 (%2 of %3) could not be sent to the display: %4</source>
        <translation>Die Datei %1 (%2 von %3) konnte nicht an das Display gesendet werden: %4</translation>
    </message>
    <message>
        <source>The CAN message could not be received on the display</source>
        <translation>Die CAN-Nachricht konnte auf dem Display nicht empfangen werden</translation>
    </message>
    <message>
        <source>The CAN message could not be sent on the display</source>
        <translation>Die CAN-Nachricht konnte auf dem Display nicht gesendet werden</translation>
    </message>
    <message>
        <source>The line could not be sent on the display</source>
        <translation>Die Zeile konnte auf dem Display nicht gesendet werden</translation>
    </message>
    <message>
        <source>The screen could not be shown on the display</source>
        <translation>Der Bildschirm konnte auf dem Display nicht angezeigt werden</translation>
    </message>
    <message>
        <source>The firmware could not be uploaded to the display</source>
        <translation>Die Firmware konnte nicht auf das Display hochgeladen werden</translation>
    </message>
    <message>
        <source>there are no settings to write</source>
        <translation>es gibt keine Einstellungen zum Schreiben</translation>
    </message>
    <message>
        <source>The time zone could not be set on the display (%1); it keeps its own.</source>
        <translation>Die Zeitzone konnte auf dem Display nicht eingestellt werden (%1); es behält seine eigene.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Kept on the display, not read here: %1</source>
        <translation>Auf dem Display belassen, hier nicht gelesen: %1</translation>
    </message>
    <message>
        <source>Kept on the display, changed there since it was read: %1</source>
        <translation>Auf dem Display belassen, dort seit dem Lesen geändert: %1</translation>
    </message>
    <message>
        <source>The display&apos;s file %1 was not read: it is %2, more than one transfer carries (%3).</source>
        <translation>Die Datei %1 des Displays wurde nicht gelesen: sie ist %2 groß, mehr als eine Übertragung fasst (%3).</translation>
    </message>
    <message>
        <source>The file %1 (%2 of %3) was not sent: it is %4; the display takes files of less than %5</source>
        <translation>Die Datei %1 (%2 von %3) wurde nicht gesendet: sie ist %4 groß; das Display nimmt nur Dateien unter %5</translation>
    </message>
</context>
<context>
    <name>AssetCheck</name>
    <message>
        <source>its name does not end in one of %1</source>
        <translation>ihr Name endet auf keines von %1</translation>
    </message>
    <message>
        <source>it holds no readable track record</source>
        <translation>sie enthält keinen lesbaren Streckendatensatz</translation>
    </message>
    <message>
        <source>it is not a readable %1 image</source>
        <translation>sie ist kein lesbares %1-Bild</translation>
    </message>
    <message>
        <source>it is not a readable font</source>
        <translation>sie ist keine lesbare Schriftart</translation>
    </message>
    <message>
        <source>it is not in the %1 format</source>
        <translation>sie liegt nicht im Format %1 vor</translation>
    </message>
    <message>
        <source>it is cut short: it holds %1 bytes, where its own header says %2</source>
        <translation>sie ist abgeschnitten: sie enthält %1 Bytes, ihr eigener Kopf nennt aber %2</translation>
    </message>
    <message>
        <source>it is cut short: it ends after %1 bytes, before the end its format marks</source>
        <translation>sie ist abgeschnitten: sie endet nach %1 Bytes, vor dem Ende, das ihr Format markiert</translation>
    </message>
    <message>
        <source>it is a damaged %1 image</source>
        <translation>sie ist ein beschädigtes %1-Bild</translation>
    </message>
    <message>
        <source>it holds no movie</source>
        <translation>sie enthält keinen Film</translation>
    </message>
    <message>
        <source>its %1 data would take far longer to decode than an image of its size can need</source>
        <translation>ihre %1-Daten würden weit länger zum Dekodieren brauchen, als ein Bild ihrer Größe brauchen kann</translation>
    </message>
    <message>
        <source>its font data would take far longer to read than a font of its size can need</source>
        <translation>ihre Schriftdaten würden weit länger zum Lesen brauchen, als eine Schrift ihrer Größe brauchen kann</translation>
    </message>
</context>
<context>
    <name>FileIntake</name>
    <message>
        <source>%1 could not be added: %2.</source>
        <translation>%1 konnte nicht hinzugefügt werden: %2.</translation>
    </message>
    <message>
        <source>The track file %1 could not be imported: %2.</source>
        <translation>Die Streckendatei %1 konnte nicht importiert werden: %2.</translation>
    </message>
    <message>
        <source>%1 could not be copied to the library: %2.</source>
        <translation>%1 konnte nicht in die Bibliothek kopiert werden: %2.</translation>
    </message>
    <message>
        <source>%1 could not be copied to the display&apos;s files: %2.</source>
        <translation>%1 konnte nicht zu den Dateien des Displays kopiert werden: %2.</translation>
    </message>
    <message>
        <source>Checking %1 (%2 of %3)...</source>
        <translation>%1 wird geprüft (%2 von %3)...</translation>
    </message>
</context>
<context>
    <name>FilesPresenter</name>
    <message>
        <source>it could not be read: %1</source>
        <translation>sie konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>sie konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>The file %1 was refused: %2.</source>
        <translation>Die Datei %1 wurde abgelehnt: %2.</translation>
    </message>
    <message>
        <source>the display&apos;s files were replaced while it was being checked</source>
        <translation>die Dateien des Displays wurden ersetzt, während sie geprüft wurde</translation>
    </message>
    <message>
        <source>the library was emptied while it was being checked</source>
        <translation>die Bibliothek wurde geleert, während sie geprüft wurde</translation>
    </message>
    <message>
        <source>it is %1; the display takes files of less than %2</source>
        <translation>sie ist %1 groß; das Display nimmt nur Dateien unter %2</translation>
    </message>
</context>
<context>
    <name>DocumentBound</name>
    <message>
        <source>A dialog</source>
        <translation>Ein Dialog</translation>
    </message>
    <message>
        <source>%1 was closed: the configuration it was opened for was replaced by another.</source>
        <translation>%1 wurde geschlossen: Die Konfiguration, für die er geöffnet wurde, wurde durch eine andere ersetzt.</translation>
    </message>
    <message>
        <source>%1 was closed: the configuration it was opened for was closed.</source>
        <translation>%1 wurde geschlossen: Die Konfiguration, für die er geöffnet wurde, wurde geschlossen.</translation>
    </message>
</context>
<context>
    <name>FileCollection</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>it is a pipe, not a file</source>
        <translation>es ist eine Pipe, keine Datei</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>es ist ein Socket, keine Datei</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>es ist ein Gerät, keine Datei</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>es ist keine Datei</translation>
    </message>
</context>
</TS>
