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
        <source>The channel database could not be read whole; some channels, units or preferences may be missing.</source>
        <translation>База каналов прочитана не полностью; некоторые каналы, единицы или настройки могут отсутствовать.</translation>
    </message>
    <message>
        <source>The received channel database is not valid; the previous channels are kept.</source>
        <translation>Полученная база каналов недействительна; прежние каналы сохранены.</translation>
    </message>
    <message>
        <source>The received channel database is not valid; no channels are loaded.</source>
        <translation>Полученная база каналов недействительна; каналы не загружены.</translation>
    </message>
    <message>
        <source>The channel preferences could not be read.</source>
        <translation>Не удалось прочитать настройки каналов.</translation>
    </message>
    <message>
        <source>The channel preferences are not valid; the previous preferences are kept.</source>
        <translation>Настройки каналов недействительны; прежние настройки сохранены.</translation>
    </message>
    <message>
        <source>The channel preferences could not be read from %1.</source>
        <translation>Не удалось прочитать настройки каналов из %1.</translation>
    </message>
    <message>
        <source>Unknown - %1 %2</source>
        <translation>Неизвестно - %1 %2</translation>
    </message>
    <message>
        <source>The channel database takes too long to read; %1 of its %2 channels were loaded.</source>
        <translation>Чтение базы данных каналов занимает слишком много времени; загружено %1 из %2 каналов.</translation>
    </message>
    <message>
        <source>The channel database takes too long to read; only %1 of its channels were loaded.</source>
        <translation>Чтение базы данных каналов занимает слишком много времени; загружено только %1 каналов.</translation>
    </message>
    <message>
        <source>The channel preferences could not be written; the previous preferences are kept</source>
        <translation>Не удалось записать настройки каналов; прежние настройки сохранены</translation>
    </message>
    <message>
        <source>The channel preference could not be saved (%1)</source>
        <translation>Не удалось сохранить настройку канала (%1)</translation>
    </message>
    <message>
        <source>The channel preferences could not be saved</source>
        <translation>Не удалось сохранить настройки каналов</translation>
    </message>
    <message>
        <source>The channel preference could not be saved</source>
        <translation>Не удалось сохранить настройку канала</translation>
    </message>
    <message>
        <source>%1; the previous channels are kept.</source>
        <translation>%1; прежние каналы сохранены.</translation>
    </message>
    <message>
        <source>%1; no channels are loaded.</source>
        <translation>%1; каналы не загружены.</translation>
    </message>
</context>
<context>
    <name>CommunicationsCommon</name>
    <message>
        <source>The channel preferences could not be read from the display</source>
        <translation>Не удалось прочитать настройки каналов с дисплея</translation>
    </message>
    <message>
        <source>The channel preferences could not be written to the display</source>
        <translation>Не удалось записать настройки каналов на дисплей</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>ошибка %1</translation>
    </message>
    <message>
        <source>the display is not connected</source>
        <translation>дисплей не подключён</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The channel preferences were written to the display</source>
        <translation>Настройки каналов записаны на дисплей</translation>
    </message>
</context>
<context>
    <name>ConfigClipboard</name>
    <message>
        <source>Nothing to paste: the clipboard is empty.</source>
        <translation>Нечего вставить: буфер обмена пуст.</translation>
    </message>
    <message>
        <source>Nothing to paste here: the clipboard holds nothing this list takes.</source>
        <translation>Здесь нечего вставить: в буфере обмена нет ничего, что принимает этот список.</translation>
    </message>
    <message>
        <source>Nothing pasted: what the clipboard holds could not be read.</source>
        <translation>Ничего не вставлено: не удалось прочитать содержимое буфера обмена.</translation>
    </message>
    <message>
        <source>The file %1 could not be loaded: it is missing, damaged or not a saved part of a configuration.</source>
        <translation>Не удалось загрузить файл %1: он отсутствует, повреждён или не является сохранённой частью конфигурации.</translation>
    </message>
    <message>
        <source>The file %1 is of another kind (%2) than what goes here (%3): nothing was loaded.</source>
        <translation>Файл %1 другого вида (%2), чем нужно здесь (%3): ничего не загружено.</translation>
    </message>
    <message>
        <source>The file %1 could not be read: nothing was loaded.</source>
        <translation>Не удалось прочитать файл %1: ничего не загружено.</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Не удалось экспортировать</translation>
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
    <message>
        <source>%1 is ticked on none of the entries</source>
        <translation>%1 не отмечен ни у одной записи</translation>
    </message>
    <message>
        <source>%1 is ticked on more than one entry</source>
        <translation>%1 отмечен у нескольких записей</translation>
    </message>
</context>
<context>
    <name>ConfigTableModel</name>
    <message>
        <source>The table declares %1 columns and %2 rows; an axis holds at most %3 cells, so only the first %4 columns and %5 rows are shown.</source>
        <translation>Таблица объявляет %1 столбцов и %2 строк; ось вмещает не более %3 ячеек, поэтому показаны только первые %4 столбцов и %5 строк.</translation>
    </message>
</context>
<context>
    <name>ConfigVerbs</name>
    <message>
        <source>The table was not resized to %1 x %2: a table holds at most %3 columns and %3 rows.</source>
        <translation>Размер таблицы не изменён на %1 x %2: в таблице не более %3 столбцов и %3 строк.</translation>
    </message>
</context>
<context>
    <name>ConfigurationPresenter</name>
    <message>
        <source>%1 was not read: another file is still being read.</source>
        <translation>%1 не прочитан: ещё читается другой файл.</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>Чтение %1...</translation>
    </message>
    <message>
        <source>%1 was not imported: no configuration is open.</source>
        <translation>%1 не импортирован: ни одна конфигурация не открыта.</translation>
    </message>
    <message>
        <source>%1 was not imported</source>
        <translation>%1 не импортирован</translation>
    </message>
    <message>
        <source>%1: the configuration open when it started was replaced by another before it finished.</source>
        <translation>%1: конфигурацию, открытую в начале, заменили другой до завершения.</translation>
    </message>
    <message>
        <source>%1: the configuration open when it started was closed before it finished.</source>
        <translation>%1: конфигурацию, открытую в начале, закрыли до завершения.</translation>
    </message>
    <message>
        <source>%1: what it was meant for was removed from the configuration before it finished.</source>
        <translation>%1: то, для чего это предназначалось, удалили из конфигурации до завершения.</translation>
    </message>
    <message>
        <source>%1 was not imported: %2</source>
        <translation>%1 не импортирован: %2</translation>
    </message>
    <message>
        <source>%1 was not imported whole: %2. The track keeps the lines read before that.</source>
        <translation>%1 импортирован не полностью: %2. Трасса сохраняет линии, прочитанные до этого места.</translation>
    </message>
</context>
<context>
    <name>DataLogFile</name>
    <message>
        <source>the file holds no samples</source>
        <translation>в файле нет отсчётов</translation>
    </message>
    <message>
        <source>the file claims %1 channels that it cannot hold</source>
        <translation>файл заявляет %1 каналов, которые не может вместить</translation>
    </message>
    <message>
        <source>channel %1 holds %2 values for %3 time stamps</source>
        <translation>канал %1 содержит %2 значений для %3 отметок времени</translation>
    </message>
    <message>
        <source>the file unpacks to more than a data log can hold (%1 MiB)</source>
        <translation>после распаковки файл больше, чем вмещает журнал данных (%1 МиБ)</translation>
    </message>
    <message>
        <source>the file is damaged or is not a data log</source>
        <translation>файл повреждён или не является журналом данных</translation>
    </message>
    <message>
        <source>not enough memory for the file</source>
        <translation>недостаточно памяти для файла</translation>
    </message>
</context>
<context>
    <name>DataLogger</name>
    <message>
        <source>The display sends more than %1 channels: values of the further channels are not recorded.</source>
        <translation>Дисплей передаёт больше %1 каналов: значения остальных каналов не записываются.</translation>
    </message>
</context>
<context>
    <name>DataLoggerPresenter</name>
    <message>
        <source>%1 was not read: another file is still being read.</source>
        <translation>%1 не прочитан: ещё читается другой файл.</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>Чтение %1...</translation>
    </message>
    <message>
        <source>%1 was not opened: the recording shown when it started was cleared or replaced before it finished.</source>
        <translation>%1 не открыт: запись, показанную в начале, очистили или заменили до завершения.</translation>
    </message>
    <message>
        <source>Could not save the data log</source>
        <translation>Не удалось сохранить журнал данных</translation>
    </message>
</context>
<context>
    <name>DbcExport</name>
    <message>
        <source>Not a local file</source>
        <translation>Не локальный файл</translation>
    </message>
</context>
<context>
    <name>DbcVerbs</name>
    <message>
        <source>%1; lines that could not be read and were skipped: %2, the first at line %3</source>
        <translation>%1; пропущено нечитаемых строк: %2, первая в строке %3</translation>
    </message>
    <message>
        <source>No enums found in DBC file: %1</source>
        <translation>В файле DBC не найдено перечислений: %1</translation>
    </message>
    <message>
        <source>No enums found in DBC file: %1 (%2)</source>
        <translation>В файле DBC не найдено перечислений: %1 (%2)</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>файл не читается</translation>
    </message>
    <message>
        <source>Successfully imported %1 enums from DBC file: %2 (starting from ID %3)</source>
        <translation>Импортировано перечислений из файла DBC: %1, %2 (начиная с ID %3)</translation>
    </message>
    <message>
        <source>no message could be read from it</source>
        <translation>из него не удалось прочитать ни одного сообщения</translation>
    </message>
    <message>
        <source>Failed to import DBC file as TX: %1 (%2)</source>
        <translation>Не удалось импортировать файл DBC как TX: %1 (%2)</translation>
    </message>
    <message>
        <source>Failed to import DBC file as RX: %1 (%2)</source>
        <translation>Не удалось импортировать файл DBC как RX: %1 (%2)</translation>
    </message>
    <message>
        <source>Successfully imported DBC file as new Tx message group: %1</source>
        <translation>Файл DBC импортирован как новая группа сообщений Tx: %1</translation>
    </message>
    <message>
        <source>Successfully imported DBC file as new Rx message group: %1</source>
        <translation>Файл DBC импортирован как новая группа сообщений Rx: %1</translation>
    </message>
    <message>
        <source>Failed to export to DBC format: %1 (%2)</source>
        <translation>Не удалось экспортировать в формат DBC: %1 (%2)</translation>
    </message>
    <message>
        <source>the data set is not known</source>
        <translation>набор данных неизвестен</translation>
    </message>
    <message>
        <source>Successfully exported CAN Tx data set to DBC format: %1</source>
        <translation>Набор данных CAN Tx экспортирован в формат DBC: %1</translation>
    </message>
    <message>
        <source>Failed to export CAN Tx data set to DBC format: %1 (%2)</source>
        <translation>Не удалось экспортировать набор данных CAN Tx в формат DBC: %1 (%2)</translation>
    </message>
    <message>
        <source>Successfully exported CAN Rx data set to DBC format: %1</source>
        <translation>Набор данных CAN Rx экспортирован в формат DBC: %1</translation>
    </message>
    <message>
        <source>Failed to export CAN Rx data set to DBC format: %1 (%2)</source>
        <translation>Не удалось экспортировать набор данных CAN Rx в формат DBC: %1 (%2)</translation>
    </message>
    <message>
        <source>only a CAN data set can be exported</source>
        <translation>экспортировать можно только набор данных CAN</translation>
    </message>
    <message>
        <source>Failed to import DBC file: %1 (%2)</source>
        <translation>Не удалось импортировать файл DBC: %1 (%2)</translation>
    </message>
    <message>
        <source>Failed to import DBC file: no file was named</source>
        <translation>Не удалось импортировать файл DBC: файл не указан</translation>
    </message>
    <message>
        <source>the list to import into is not known</source>
        <translation>список для импорта неизвестен</translation>
    </message>
    <message>
        <source>the file is larger than a DBC file can be (%1 MiB)</source>
        <translation>файл больше, чем может быть файл DBC (%1 МиБ)</translation>
    </message>
    <message>
        <source>the file could not be read to its end: %1</source>
        <translation>файл не удалось прочитать до конца: %1</translation>
    </message>
</context>
<context>
    <name>FileWriteFailure</name>
    <message>
        <source>%1 could not be written</source>
        <translation>Не удалось записать %1</translation>
    </message>
    <message>
        <source>%1 could not be written (%2)</source>
        <translation>Не удалось записать %1 (%2)</translation>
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
        <translation>Дисплей не прислал список журналов за %1 с.</translation>
    </message>
    <message>
        <source>the display&apos;s web page</source>
        <translation>веб-страницу дисплея</translation>
    </message>
    <message>
        <source>The display&apos;s list of logs could not be read: %1</source>
        <translation>Не удалось прочитать список журналов дисплея: %1</translation>
    </message>
    <message>
        <source>The display&apos;s list of logs could not be read: it is not in the form this application knows.</source>
        <translation>Не удалось прочитать список журналов дисплея: он не в том виде, который знает это приложение.</translation>
    </message>
    <message>
        <source>No display connected</source>
        <translation>Дисплей не подключён</translation>
    </message>
    <message>
        <source>Local download path not set</source>
        <translation>Локальная папка загрузки не задана</translation>
    </message>
    <message>
        <source>Invalid log name</source>
        <translation>Недопустимое имя журнала</translation>
    </message>
    <message>
        <source>Download already running</source>
        <translation>Загрузка уже выполняется</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Отменено</translation>
    </message>
    <message>
        <source>Cannot create destination directory: %1 (%2)</source>
        <translation>Не удаётся создать папку назначения: %1 (%2)</translation>
    </message>
    <message>
        <source>Unable to open destination file</source>
        <translation>Не удаётся открыть файл назначения</translation>
    </message>
</context>
<context>
    <name>LogFileDownload</name>
    <message>
        <source>Incomplete download: %1 of %2 bytes received</source>
        <translation>Загрузка не завершена: получено %1 из %2 байт</translation>
    </message>
    <message>
        <source>Downloaded log does not match its listed hash</source>
        <translation>Загруженный журнал не совпадает с указанным хешем</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Settings could not be saved (%1); the settings file was left as it was.</source>
        <translation>Не удалось сохранить настройки (%1); файл настроек оставлен без изменений.</translation>
    </message>
    <message>
        <source>its folder %1 cannot be written</source>
        <translation>папка %1 недоступна для записи</translation>
    </message>
    <message>
        <source>its folder %1 cannot be written (%2)</source>
        <translation>в его папку %1 нельзя записать (%2)</translation>
    </message>
</context>
<context>
    <name>TableSurfacePlot</name>
    <message>
        <source>The surface is not drawn: the table has %1 x %2 cells, more than the %3 a surface shows.</source>
        <translation>Поверхность не отображается: в таблице %1 x %2 ячеек, больше %3, которые показывает поверхность.</translation>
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
<context>
    <name>WebBrowser</name>
    <message>
        <source>No web browser could be started to show %1 (%2).</source>
        <translation>Не удалось запустить веб-браузер, чтобы показать %1 (%2).</translation>
    </message>
</context>
<context>
    <name>TrackMapLines</name>
    <message>
        <source>a feature has no geometry</source>
        <translation>у объекта нет геометрии</translation>
    </message>
    <message>
        <source>a line has no properties</source>
        <translation>у линии нет свойств</translation>
    </message>
</context>
</TS>
