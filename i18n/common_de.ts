<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ChannelManager</name>
    <message>
        <source>Unable to load channels. Please try writing to a device, reading back and then saving.</source>
        <translation>Kanäle konnten nicht geladen werden. Bitte auf ein Gerät schreiben, zurücklesen und dann speichern.</translation>
    </message>
    <message>
        <source>The channel database could not be read whole; some channels, units or preferences may be missing.</source>
        <translation>Die Kanaldatenbank konnte nicht vollständig gelesen werden; einige Kanäle, Einheiten oder Einstellungen fehlen möglicherweise.</translation>
    </message>
    <message>
        <source>The received channel database is not valid; the previous channels are kept.</source>
        <translation>Die empfangene Kanaldatenbank ist ungültig; die bisherigen Kanäle bleiben erhalten.</translation>
    </message>
    <message>
        <source>The received channel database is not valid; no channels are loaded.</source>
        <translation>Die empfangene Kanaldatenbank ist ungültig; es sind keine Kanäle geladen.</translation>
    </message>
    <message>
        <source>The channel preferences could not be read.</source>
        <translation>Die Kanaleinstellungen konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The channel preferences are not valid; the previous preferences are kept.</source>
        <translation>Die Kanaleinstellungen sind ungültig; die bisherigen Einstellungen bleiben erhalten.</translation>
    </message>
    <message>
        <source>The channel preferences could not be read from %1.</source>
        <translation>Die Kanaleinstellungen konnten nicht aus %1 gelesen werden.</translation>
    </message>
    <message>
        <source>Unknown - %1 %2</source>
        <translation>Unbekannt - %1 %2</translation>
    </message>
    <message>
        <source>The channel database takes too long to read; %1 of its %2 channels were loaded.</source>
        <translation>Das Lesen der Kanaldatenbank dauert zu lange; %1 ihrer %2 Kanäle wurden geladen.</translation>
    </message>
    <message>
        <source>The channel database takes too long to read; only %1 of its channels were loaded.</source>
        <translation>Das Lesen der Kanaldatenbank dauert zu lange; nur %1 ihrer Kanäle wurden geladen.</translation>
    </message>
    <message>
        <source>The channel preferences could not be written; the previous preferences are kept</source>
        <translation>Die Kanaleinstellungen konnten nicht geschrieben werden; die bisherigen Einstellungen bleiben erhalten</translation>
    </message>
    <message>
        <source>The channel preference could not be saved (%1)</source>
        <translation>Die Kanaleinstellung konnte nicht gespeichert werden (%1)</translation>
    </message>
    <message>
        <source>The channel preferences could not be saved</source>
        <translation>Die Kanaleinstellungen konnten nicht gespeichert werden</translation>
    </message>
    <message>
        <source>The channel preference could not be saved</source>
        <translation>Die Kanaleinstellung konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>%1; the previous channels are kept.</source>
        <translation>%1; die bisherigen Kanäle bleiben erhalten.</translation>
    </message>
    <message>
        <source>%1; no channels are loaded.</source>
        <translation>%1; es sind keine Kanäle geladen.</translation>
    </message>
</context>
<context>
    <name>CommunicationsCommon</name>
    <message>
        <source>The channel preferences could not be read from the display</source>
        <translation>Die Kanaleinstellungen konnten nicht vom Display gelesen werden</translation>
    </message>
    <message>
        <source>The channel preferences could not be written to the display</source>
        <translation>Die Kanaleinstellungen konnten nicht auf das Display geschrieben werden</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>Fehler %1</translation>
    </message>
    <message>
        <source>the display is not connected</source>
        <translation>das Display ist nicht verbunden</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The channel preferences were written to the display</source>
        <translation>Die Kanaleinstellungen wurden auf das Display geschrieben</translation>
    </message>
</context>
<context>
    <name>ConfigClipboard</name>
    <message>
        <source>Nothing to paste: the clipboard is empty.</source>
        <translation>Nichts einzufügen: Die Zwischenablage ist leer.</translation>
    </message>
    <message>
        <source>Nothing to paste here: the clipboard holds nothing this list takes.</source>
        <translation>Hier ist nichts einzufügen: Die Zwischenablage enthält nichts, was diese Liste aufnimmt.</translation>
    </message>
    <message>
        <source>Nothing pasted: what the clipboard holds could not be read.</source>
        <translation>Nichts eingefügt: Der Inhalt der Zwischenablage konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The file %1 could not be loaded: it is missing, damaged or not a saved part of a configuration.</source>
        <translation>Die Datei %1 konnte nicht geladen werden: Sie fehlt, ist beschädigt oder ist kein gespeicherter Teil einer Konfiguration.</translation>
    </message>
    <message>
        <source>The file %1 is of another kind (%2) than what goes here (%3): nothing was loaded.</source>
        <translation>Die Datei %1 ist von anderer Art (%2) als das, was hierher gehört (%3): Es wurde nichts geladen.</translation>
    </message>
    <message>
        <source>The file %1 could not be read: nothing was loaded.</source>
        <translation>Die Datei %1 konnte nicht gelesen werden: Es wurde nichts geladen.</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Export fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>ConfigRules</name>
    <message>
        <source>%1 must be %2</source>
        <translation>%1 muss %2 sein</translation>
    </message>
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
        <source>%1 must be a whole number</source>
        <translation>%1 muss eine ganze Zahl sein</translation>
    </message>
    <message>
        <source>%1 is below %2</source>
        <translation>%1 liegt unter %2</translation>
    </message>
    <message>
        <source>%1 is above %2</source>
        <translation>%1 liegt über %2</translation>
    </message>
    <message>
        <source>%1: no event chosen</source>
        <translation>%1: kein Ereignis gewählt</translation>
    </message>
    <message>
        <source>%1: no channel chosen</source>
        <translation>%1: kein Kanal gewählt</translation>
    </message>
    <message>
        <source>%1: nothing chosen</source>
        <translation>%1: nichts gewählt</translation>
    </message>
    <message>
        <source>%1 is listed more than once</source>
        <translation>%1 ist mehrfach aufgeführt</translation>
    </message>
    <message>
        <source>%1 %2 is used more than once</source>
        <translation>%1 %2 wird mehrfach verwendet</translation>
    </message>
    <message>
        <source>%1 is not in the accepted form</source>
        <translation>%1 hat nicht das zulässige Format</translation>
    </message>
    <message>
        <source>%1 is ticked on none of the entries</source>
        <translation>%1 ist bei keinem Eintrag angehakt</translation>
    </message>
    <message>
        <source>%1 is ticked on more than one entry</source>
        <translation>%1 ist bei mehr als einem Eintrag angehakt</translation>
    </message>
</context>
<context>
    <name>ConfigTableModel</name>
    <message>
        <source>The table declares %1 columns and %2 rows; an axis holds at most %3 cells, so only the first %4 columns and %5 rows are shown.</source>
        <translation>Die Tabelle gibt %1 Spalten und %2 Zeilen an; eine Achse fasst höchstens %3 Zellen, daher werden nur die ersten %4 Spalten und %5 Zeilen angezeigt.</translation>
    </message>
</context>
<context>
    <name>ConfigVerbs</name>
    <message>
        <source>The table was not resized to %1 x %2: a table holds at most %3 columns and %3 rows.</source>
        <translation>Die Tabelle wurde nicht auf %1 x %2 geändert: Eine Tabelle hat höchstens %3 Spalten und %3 Zeilen.</translation>
    </message>
</context>
<context>
    <name>ConfigurationPresenter</name>
    <message>
        <source>%1 was not read: another file is still being read.</source>
        <translation>%1 wurde nicht gelesen: Eine andere Datei wird noch gelesen.</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>%1 wird gelesen...</translation>
    </message>
    <message>
        <source>%1 was not imported: no configuration is open.</source>
        <translation>%1 wurde nicht importiert: Es ist keine Konfiguration geöffnet.</translation>
    </message>
    <message>
        <source>%1 was not imported</source>
        <translation>%1 wurde nicht importiert</translation>
    </message>
    <message>
        <source>%1: the configuration open when it started was replaced by another before it finished.</source>
        <translation>%1: Die beim Start geöffnete Konfiguration wurde vor dem Ende durch eine andere ersetzt.</translation>
    </message>
    <message>
        <source>%1: the configuration open when it started was closed before it finished.</source>
        <translation>%1: Die beim Start geöffnete Konfiguration wurde vor dem Ende geschlossen.</translation>
    </message>
    <message>
        <source>%1: what it was meant for was removed from the configuration before it finished.</source>
        <translation>%1: Das Ziel wurde vor dem Ende aus der Konfiguration entfernt.</translation>
    </message>
    <message>
        <source>%1 was not imported: %2</source>
        <translation>%1 wurde nicht importiert: %2</translation>
    </message>
    <message>
        <source>%1 was not imported whole: %2. The track keeps the lines read before that.</source>
        <translation>%1 wurde nicht vollständig importiert: %2. Die Strecke behält die bis dahin gelesenen Linien.</translation>
    </message>
</context>
<context>
    <name>DataLogFile</name>
    <message>
        <source>the file holds no samples</source>
        <translation>die Datei enthält keine Messwerte</translation>
    </message>
    <message>
        <source>the file claims %1 channels that it cannot hold</source>
        <translation>die Datei gibt %1 Kanäle an, die sie nicht enthalten kann</translation>
    </message>
    <message>
        <source>channel %1 holds %2 values for %3 time stamps</source>
        <translation>Kanal %1 enthält %2 Werte für %3 Zeitstempel</translation>
    </message>
    <message>
        <source>the file unpacks to more than a data log can hold (%1 MiB)</source>
        <translation>die Datei entpackt sich zu mehr, als ein Datenlog fassen kann (%1 MiB)</translation>
    </message>
    <message>
        <source>the file is damaged or is not a data log</source>
        <translation>die Datei ist beschädigt oder kein Datenlog</translation>
    </message>
    <message>
        <source>not enough memory for the file</source>
        <translation>nicht genug Speicher für die Datei</translation>
    </message>
</context>
<context>
    <name>DataLogger</name>
    <message>
        <source>The display sends more than %1 channels: values of the further channels are not recorded.</source>
        <translation>Das Display sendet mehr als %1 Kanäle: Die Werte der weiteren Kanäle werden nicht aufgezeichnet.</translation>
    </message>
</context>
<context>
    <name>DataLoggerPresenter</name>
    <message>
        <source>%1 was not read: another file is still being read.</source>
        <translation>%1 wurde nicht gelesen: Eine andere Datei wird noch gelesen.</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>%1 wird gelesen...</translation>
    </message>
    <message>
        <source>%1 was not opened: the recording shown when it started was cleared or replaced before it finished.</source>
        <translation>%1 wurde nicht geöffnet: Die beim Start angezeigte Aufzeichnung wurde vor dem Ende gelöscht oder ersetzt.</translation>
    </message>
    <message>
        <source>Could not save the data log</source>
        <translation>Das Datenlog konnte nicht gespeichert werden</translation>
    </message>
</context>
<context>
    <name>DbcExport</name>
    <message>
        <source>Not a local file</source>
        <translation>Keine lokale Datei</translation>
    </message>
</context>
<context>
    <name>DbcVerbs</name>
    <message>
        <source>%1; lines that could not be read and were skipped: %2, the first at line %3</source>
        <translation>%1; Zeilen, die nicht gelesen werden konnten und übersprungen wurden: %2, die erste in Zeile %3</translation>
    </message>
    <message>
        <source>No enums found in DBC file: %1</source>
        <translation>Keine Aufzählungen in der DBC-Datei gefunden: %1</translation>
    </message>
    <message>
        <source>No enums found in DBC file: %1 (%2)</source>
        <translation>Keine Aufzählungen in der DBC-Datei gefunden: %1 (%2)</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>die Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Successfully imported %1 enums from DBC file: %2 (starting from ID %3)</source>
        <translation>%1 Aufzählungen erfolgreich aus der DBC-Datei importiert: %2 (ab ID %3)</translation>
    </message>
    <message>
        <source>no message could be read from it</source>
        <translation>daraus konnte keine Botschaft gelesen werden</translation>
    </message>
    <message>
        <source>Failed to import DBC file as TX: %1 (%2)</source>
        <translation>DBC-Datei konnte nicht als TX importiert werden: %1 (%2)</translation>
    </message>
    <message>
        <source>Failed to import DBC file as RX: %1 (%2)</source>
        <translation>DBC-Datei konnte nicht als RX importiert werden: %1 (%2)</translation>
    </message>
    <message>
        <source>Successfully imported DBC file as new Tx message group: %1</source>
        <translation>DBC-Datei erfolgreich als neue Tx-Botschaftsgruppe importiert: %1</translation>
    </message>
    <message>
        <source>Successfully imported DBC file as new Rx message group: %1</source>
        <translation>DBC-Datei erfolgreich als neue Rx-Botschaftsgruppe importiert: %1</translation>
    </message>
    <message>
        <source>Failed to export to DBC format: %1 (%2)</source>
        <translation>Export im DBC-Format fehlgeschlagen: %1 (%2)</translation>
    </message>
    <message>
        <source>the data set is not known</source>
        <translation>der Datensatz ist unbekannt</translation>
    </message>
    <message>
        <source>Successfully exported CAN Tx data set to DBC format: %1</source>
        <translation>CAN-Tx-Datensatz erfolgreich im DBC-Format exportiert: %1</translation>
    </message>
    <message>
        <source>Failed to export CAN Tx data set to DBC format: %1 (%2)</source>
        <translation>CAN-Tx-Datensatz konnte nicht im DBC-Format exportiert werden: %1 (%2)</translation>
    </message>
    <message>
        <source>Successfully exported CAN Rx data set to DBC format: %1</source>
        <translation>CAN-Rx-Datensatz erfolgreich im DBC-Format exportiert: %1</translation>
    </message>
    <message>
        <source>Failed to export CAN Rx data set to DBC format: %1 (%2)</source>
        <translation>CAN-Rx-Datensatz konnte nicht im DBC-Format exportiert werden: %1 (%2)</translation>
    </message>
    <message>
        <source>only a CAN data set can be exported</source>
        <translation>nur ein CAN-Datensatz kann exportiert werden</translation>
    </message>
    <message>
        <source>Failed to import DBC file: %1 (%2)</source>
        <translation>DBC-Datei konnte nicht importiert werden: %1 (%2)</translation>
    </message>
    <message>
        <source>Failed to import DBC file: no file was named</source>
        <translation>DBC-Datei konnte nicht importiert werden: Es wurde keine Datei angegeben</translation>
    </message>
    <message>
        <source>the list to import into is not known</source>
        <translation>die Liste für den Import ist unbekannt</translation>
    </message>
    <message>
        <source>the file is larger than a DBC file can be (%1 MiB)</source>
        <translation>die Datei ist größer, als eine DBC-Datei sein kann (%1 MiB)</translation>
    </message>
    <message>
        <source>the file could not be read to its end: %1</source>
        <translation>die Datei konnte nicht bis zum Ende gelesen werden: %1</translation>
    </message>
</context>
<context>
    <name>FileWriteFailure</name>
    <message>
        <source>%1 could not be written</source>
        <translation>%1 konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>%1 could not be written (%2)</source>
        <translation>%1 konnte nicht geschrieben werden (%2)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>LogDownloadPresenter</name>
    <message>
        <source>The display did not send its list of logs within %1 seconds.</source>
        <translation>Das Display hat seine Liste der Logs nicht innerhalb von %1 Sekunden gesendet.</translation>
    </message>
    <message>
        <source>the display&apos;s web page</source>
        <translation>die Webseite des Displays</translation>
    </message>
    <message>
        <source>The display&apos;s list of logs could not be read: %1</source>
        <translation>Die Log-Liste des Displays konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The display&apos;s list of logs could not be read: it is not in the form this application knows.</source>
        <translation>Die Log-Liste des Displays konnte nicht gelesen werden: Sie hat nicht die Form, die diese Anwendung kennt.</translation>
    </message>
    <message>
        <source>No display connected</source>
        <translation>Kein Display verbunden</translation>
    </message>
    <message>
        <source>Local download path not set</source>
        <translation>Kein lokaler Download-Ordner festgelegt</translation>
    </message>
    <message>
        <source>Invalid log name</source>
        <translation>Ungültiger Log-Name</translation>
    </message>
    <message>
        <source>Download already running</source>
        <translation>Download läuft bereits</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Cannot create destination directory: %1 (%2)</source>
        <translation>Zielordner kann nicht angelegt werden: %1 (%2)</translation>
    </message>
    <message>
        <source>Unable to open destination file</source>
        <translation>Zieldatei kann nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>LogFileDownload</name>
    <message>
        <source>Incomplete download: %1 of %2 bytes received</source>
        <translation>Unvollständiger Download: %1 von %2 Bytes empfangen</translation>
    </message>
    <message>
        <source>Downloaded log does not match its listed hash</source>
        <translation>Das heruntergeladene Log passt nicht zu seinem angegebenen Hash</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Settings could not be saved (%1); the settings file was left as it was.</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden (%1); die Einstellungsdatei blieb unverändert.</translation>
    </message>
    <message>
        <source>its folder %1 cannot be written</source>
        <translation>in den Ordner %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>its folder %1 cannot be written (%2)</source>
        <translation>in den Ordner %1 kann nicht geschrieben werden (%2)</translation>
    </message>
</context>
<context>
    <name>TableSurfacePlot</name>
    <message>
        <source>The surface is not drawn: the table has %1 x %2 cells, more than the %3 a surface shows.</source>
        <translation>Die Fläche wird nicht gezeichnet: Die Tabelle hat %1 x %2 Zellen, mehr als die %3, die eine Fläche zeigt.</translation>
    </message>
</context>
<context>
    <name>TrackMap</name>
    <message>
        <source>No map tiles</source>
        <translation>Keine Kartenkacheln</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Zone</translation>
    </message>
</context>
<context>
    <name>WebBrowser</name>
    <message>
        <source>No web browser could be started to show %1 (%2).</source>
        <translation>Es konnte kein Webbrowser gestartet werden, um %1 anzuzeigen (%2).</translation>
    </message>
</context>
<context>
    <name>TrackMapLines</name>
    <message>
        <source>a feature has no geometry</source>
        <translation>ein Feature hat keine Geometrie</translation>
    </message>
    <message>
        <source>a line has no properties</source>
        <translation>eine Linie hat keine Eigenschaften</translation>
    </message>
</context>
</TS>
