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
        <source>The channel database could not be written; the previous channels are kept.</source>
        <translation>Die Kanaldatenbank konnte nicht geschrieben werden; die bisherigen Kanäle bleiben erhalten.</translation>
    </message>
    <message>
        <source>The channel preferences were not loaded (%1); the previous preferences are kept.</source>
        <translation>Die Kanaleinstellungen wurden nicht geladen (%1); die bisherigen Einstellungen bleiben erhalten.</translation>
    </message>
    <message>
        <source>The channel preferences could not be written; the previous preferences are kept.</source>
        <translation>Die Kanaleinstellungen konnten nicht geschrieben werden; die bisherigen Einstellungen bleiben erhalten.</translation>
    </message>
    <message>
        <source>The channel database takes too long to read; its channels are not loaded.</source>
        <translation>Das Lesen der Kanaldatenbank dauert zu lange; ihre Kanäle werden nicht geladen.</translation>
    </message>
    <message>
        <source>The received channel database is not valid (%1); the previous channels are kept.</source>
        <translation>Die empfangene Kanaldatenbank ist ungültig (%1); die bisherigen Kanäle bleiben erhalten.</translation>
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
</context>
<context>
    <name>LogDownloadPresenter</name>
    <message>
        <source>The display did not send its list of logs within %1 seconds.</source>
        <translation>Das Display hat seine Liste der Logs nicht innerhalb von %1 Sekunden gesendet.</translation>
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
</TS>
