<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>ChannelManager</name>
    <message>
        <source>Unable to load channels. Please try writing to a device, reading back and then saving.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The channel database could not be written; the previous channels are kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The channel preferences were not loaded (%1); the previous preferences are kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The channel preferences could not be written; the previous preferences are kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The channel database takes too long to read; its channels are not loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The received channel database is not valid (%1); the previous channels are kept.</source>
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
</context>
<context>
    <name>LogDownloadPresenter</name>
    <message>
        <source>The display did not send its list of logs within %1 seconds.</source>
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
</TS>
