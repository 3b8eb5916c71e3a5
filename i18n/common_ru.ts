<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>ChannelManager</name>
    <message>
        <source>Unable to load channels. Please try writing to a device, reading back and then saving.</source>
        <translation>Не удалось загрузить каналы. Попробуйте записать конфигурацию на устройство, прочитать её обратно и затем сохранить.</translation>
    </message>
    <message>
        <source>The channel database could not be written; the previous channels are kept.</source>
        <translation>Не удалось записать базу каналов; прежние каналы сохранены.</translation>
    </message>
    <message>
        <source>The channel preferences were not loaded (%1); the previous preferences are kept.</source>
        <translation>Настройки каналов не загружены (%1); прежние настройки сохранены.</translation>
    </message>
    <message>
        <source>The channel preferences could not be written; the previous preferences are kept.</source>
        <translation>Не удалось записать настройки каналов; прежние настройки сохранены.</translation>
    </message>
    <message>
        <source>The channel database takes too long to read; its channels are not loaded.</source>
        <translation>База каналов читается слишком долго; её каналы не загружены.</translation>
    </message>
    <message>
        <source>The received channel database is not valid (%1); the previous channels are kept.</source>
        <translation>Полученная база каналов недействительна (%1); прежние каналы сохранены.</translation>
    </message>
</context>
<context>
    <name>ConfigRules</name>
    <message>
        <source>%1 must be %2</source>
        <translation>%1 должно быть %2</translation>
    </message>
    <message>
        <source>%1 must be %2 to %3</source>
        <translation>%1 должно быть от %2 до %3</translation>
    </message>
    <message>
        <source>%1 must be %2 or more</source>
        <translation>%1 должно быть не меньше %2</translation>
    </message>
    <message>
        <source>%1 must be %2 or less</source>
        <translation>%1 должно быть не больше %2</translation>
    </message>
    <message>
        <source>%1 must be a whole number</source>
        <translation>%1 должно быть целым числом</translation>
    </message>
    <message>
        <source>%1 is below %2</source>
        <translation>%1 меньше %2</translation>
    </message>
    <message>
        <source>%1 is above %2</source>
        <translation>%1 больше %2</translation>
    </message>
    <message>
        <source>%1: no event chosen</source>
        <translation>%1: событие не выбрано</translation>
    </message>
    <message>
        <source>%1: no channel chosen</source>
        <translation>%1: канал не выбран</translation>
    </message>
    <message>
        <source>%1: nothing chosen</source>
        <translation>%1: ничего не выбрано</translation>
    </message>
    <message>
        <source>%1 is listed more than once</source>
        <translation>%1 указано более одного раза</translation>
    </message>
    <message>
        <source>%1 %2 is used more than once</source>
        <translation>%1 %2 используется более одного раза</translation>
    </message>
    <message>
        <source>%1 is not in the accepted form</source>
        <translation>%1 имеет недопустимый формат</translation>
    </message>
</context>
<context>
    <name>LogDownloadPresenter</name>
    <message>
        <source>The display did not send its list of logs within %1 seconds.</source>
        <translation>Дисплей не прислал список журналов за %1 с.</translation>
    </message>
</context>
<context>
    <name>TrackMap</name>
    <message>
        <source>No map tiles</source>
        <translation>Нет фрагментов карты</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Зона</translation>
    </message>
</context>
</TS>
