<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AlarmSetup</name>
    <message>
        <source>Alarms</source>
        <translation>Тревоги</translation>
    </message>
    <message>
        <source>Alarms are evaluated in priority order; an alarm stays active until its acknowledge event occurs or its auto-acknowledge time has passed. The display keeps the channels Alarm Message, Alarm Priority and Alarm Value, and raises the events Alarm Begin and Alarm End.</source>
        <translation>Тревоги проверяются в порядке приоритета; тревога остаётся активной, пока не произойдёт её событие подтверждения или не истечёт время автоподтверждения. Дисплей ведёт каналы Alarm Message, Alarm Priority и Alarm Value и формирует события Alarm Begin и Alarm End.</translation>
    </message>
    <message>
        <source>Add Alarm</source>
        <translation>Добавить тревогу</translation>
    </message>
</context>
<context>
    <name>AnalogChannelView</name>
    <message>
        <source>Analog Inputs</source>
        <translation>Аналоговые входы</translation>
    </message>
    <message>
        <source>Voltage Channel %1</source>
        <translation>Канал напряжения %1</translation>
    </message>
</context>
<context>
    <name>AssetLibraryView</name>
    <message>
        <source>Add to the library</source>
        <translation>Добавить в библиотеку</translation>
    </message>
    <message>
        <source>Add to the display&apos;s files</source>
        <translation>Добавить в файлы дисплея</translation>
    </message>
    <message>
        <source>On the display</source>
        <translation>На дисплее</translation>
    </message>
    <message>
        <source>No files.</source>
        <translation>Нет файлов.</translation>
    </message>
    <message>
        <source>The display&apos;s files show here after reading its configuration.</source>
        <translation>Файлы дисплея появятся здесь после чтения его конфигурации.</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Добавить...</translation>
    </message>
    <message>
        <source>Copy to Library</source>
        <translation>Копировать в библиотеку</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Библиотека</translation>
    </message>
    <message>
        <source>Your own files, ready for any configuration.</source>
        <translation>Ваши собственные файлы для любой конфигурации.</translation>
    </message>
    <message>
        <source>Copy to Display</source>
        <translation>Копировать на дисплей</translation>
    </message>
    <message>
        <source>%1 could not be removed.</source>
        <translation>Не удалось удалить %1.</translation>
    </message>
    <message>
        <source>on the display only, no copy on this computer</source>
        <translation>только на дисплее, копии на этом компьютере нет</translation>
    </message>
</context>
<context>
    <name>AsyncCrashSender</name>
    <message>
        <source>Downloading Crash Report from Device</source>
        <translation>Загрузка отчёта о сбое с устройства</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>Ошибка загрузки</translation>
    </message>
    <message>
        <source>Uploading Crash Report to Server</source>
        <translation>Отправка отчёта о сбое на сервер</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>Ошибка отправки</translation>
    </message>
    <message>
        <source>The display&apos;s crash report is larger than %1; it was not sent.</source>
        <translation>Отчёт о сбое дисплея больше %1; он не отправлен.</translation>
    </message>
</context>
<context>
    <name>AudioSetup</name>
    <message>
        <source>Audio</source>
        <translation>Аудио</translation>
    </message>
</context>
<context>
    <name>BluetoothSettings</name>
    <message>
        <source>Bluetooth Settings</source>
        <translation>Настройки Bluetooth</translation>
    </message>
    <message>
        <source>Start Pairing</source>
        <translation>Начать сопряжение</translation>
    </message>
    <message>
        <source>Save Bluetooth Settings</source>
        <translation>Сохранить настройки Bluetooth</translation>
    </message>
    <message>
        <source>The display is looking for a device to pair with</source>
        <translation>Дисплей ищет устройство для сопряжения</translation>
    </message>
</context>
<context>
    <name>CameraInputSelector</name>
    <message>
        <source>Cameras</source>
        <translation>Камеры</translation>
    </message>
    <message>
        <source>Select Camera Input %1</source>
        <translation>Выбрать вход камеры %1</translation>
    </message>
    <message>
        <source>Camera input %1 selected on the display</source>
        <translation>На дисплее выбран вход камеры %1</translation>
    </message>
</context>
<context>
    <name>Can</name>
    <message>
        <source>Monitor</source>
        <translation>Монитор</translation>
    </message>
</context>
<context>
    <name>CanBusView</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Приём</translation>
    </message>
    <message>
        <source>Transmit</source>
        <translation>Передача</translation>
    </message>
    <message>
        <source>OBD2 Client</source>
        <translation>Клиент OBD2</translation>
    </message>
    <message>
        <source>OBD2 Server</source>
        <translation>Сервер OBD2</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Шестнадцатеричный</translation>
    </message>
    <message>
        <source>CAN Bus Settings</source>
        <translation>Настройки шины CAN</translation>
    </message>
    <message>
        <source>CANOpen</source>
        <translation>CANOpen</translation>
    </message>
    <message>
        <source>OBD-II - </source>
        <translation>OBD-II - </translation>
    </message>
    <message>
        <source>ACTIVE</source>
        <translation>АКТИВЕН</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>отключён</translation>
    </message>
    <message>
        <source>OBD2 Server Settings</source>
        <translation>Настройки сервера OBD2</translation>
    </message>
    <message>
        <source>Export Server Config</source>
        <translation>Экспорт конфигурации сервера</translation>
    </message>
    <message>
        <source>Import Server Config</source>
        <translation>Импорт конфигурации сервера</translation>
    </message>
    <message>
        <source>Encode formulas read the channel&apos;s current value as &quot;value&quot; and give one number, written big-endian into the byte count, or an array of bytes. Examples: value, value * 10, int(value), [value, 0xFF], value &gt; 50 ? 0x01 : 0x00. An empty formula answers zero bytes.</source>
        <translation>Формулы кодирования читают текущее значение канала как &quot;value&quot; и дают одно число, записываемое в порядке big-endian в заданное число байтов, или массив байтов. Примеры: value, value * 10, int(value), [value, 0xFF], value &gt; 50 ? 0x01 : 0x00. Пустая формула даёт ноль байтов.</translation>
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
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Export as DBC</source>
        <translation>Экспорт в DBC</translation>
    </message>
    <message>
        <source>Import from DBC</source>
        <translation>Импорт из DBC</translation>
    </message>
    <message>
        <source>Data Sets</source>
        <translation>Наборы данных</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>New Data Set</source>
        <translation>Новый набор данных</translation>
    </message>
    <message>
        <source>Data Set Messages</source>
        <translation>Сообщения набора данных</translation>
    </message>
    <message>
        <source>Add Message</source>
        <translation>Добавить сообщение</translation>
    </message>
    <message>
        <source>Signals</source>
        <translation>Сигналы</translation>
    </message>
    <message>
        <source>Add Signal</source>
        <translation>Добавить сигнал</translation>
    </message>
</context>
<context>
    <name>CanFrameDiagram</name>
    <message>
        <source>Byte %1</source>
        <translation>Байт %1</translation>
    </message>
</context>
<context>
    <name>CanMonitorView</name>
    <message>
        <source>Choose a bus</source>
        <translation>Выберите шину</translation>
    </message>
    <message>
        <source>Invalid identifier</source>
        <translation>Недопустимый идентификатор</translation>
    </message>
    <message>
        <source>At most 8 data bytes</source>
        <translation>Не более 8 байтов данных</translation>
    </message>
    <message>
        <source>Invalid data byte: </source>
        <translation>Недопустимый байт данных: </translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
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
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>ID (hex)</source>
        <translation>ID (hex)</translation>
    </message>
    <message>
        <source>ID (dec)</source>
        <translation>ID (dec)</translation>
    </message>
    <message>
        <source>Data bytes (hex), e.g. 01 A0 FF</source>
        <translation>Байты данных (hex), напр. 01 A0 FF</translation>
    </message>
    <message>
        <source>Data bytes (dec), e.g. 1 160 255</source>
        <translation>Байты данных (dec), напр. 1 160 255</translation>
    </message>
    <message>
        <source>Send Frame</source>
        <translation>Отправить кадр</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Устройство</translation>
    </message>
</context>
<context>
    <name>ChannelPreferences</name>
    <message>
        <source>Bulk Channel Change</source>
        <translation>Групповое изменение каналов</translation>
    </message>
    <message>
        <source>Current Unit</source>
        <translation>Тек. единица</translation>
    </message>
    <message>
        <source>Change To Unit</source>
        <translation>Заменить на единицу</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Reset all filters to default</source>
        <translation>Сбросить все фильтры</translation>
    </message>
    <message>
        <source>Individual Channels</source>
        <translation>Отдельные каналы</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>Decimal Places</source>
        <translation>Дес. знаки</translation>
    </message>
    <message>
        <source>LP Filter (Hz)</source>
        <translation>ФНЧ (Гц)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Эксп.</translation>
    </message>
    <message>
        <source>Base Unit</source>
        <translation>Баз. ед.</translation>
    </message>
    <message>
        <source>Change Unit</source>
        <translation>Сменить единицу</translation>
    </message>
    <message>
        <source>Filters:</source>
        <translation>Фильтры:</translation>
    </message>
    <message>
        <source>Reset decimal places</source>
        <translation>Сбросить число знаков</translation>
    </message>
    <message>
        <source>Clear filter</source>
        <translation>Сбросить фильтр</translation>
    </message>
    <message>
        <source>The channel list shows once the channel catalogue has loaded.</source>
        <translation>Список каналов появится после загрузки каталога каналов.</translation>
    </message>
</context>
<context>
    <name>ColorSlider</name>
    <message>
        <source>Use the Plus or Minus key to increase or decrease values.</source>
        <translation>Клавишами «плюс» и «минус» увеличивайте или уменьшайте значения.</translation>
    </message>
    <message>
        <source>Press Shift or Ctrl+Shift Key to more precise adjustments</source>
        <translation>Удерживайте Shift или Ctrl+Shift для более точной настройки</translation>
    </message>
</context>
<context>
    <name>ConditionListEditor</name>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Add Condition</source>
        <translation>Добавить условие</translation>
    </message>
</context>
<context>
    <name>ConditionalLogic</name>
    <message>
        <source>Conditional Logic</source>
        <translation>Условная логика</translation>
    </message>
    <message>
        <source>Add Condition Group</source>
        <translation>Добавить группу условий</translation>
    </message>
    <message>
        <source>Condition Sets</source>
        <translation>Наборы условий</translation>
    </message>
    <message>
        <source>Add Condition Set</source>
        <translation>Добавить набор условий</translation>
    </message>
</context>
<context>
    <name>ConfigCalibrationTable</name>
    <message>
        <source>Input [Ω]</source>
        <translation>Вход [Ом]</translation>
    </message>
    <message>
        <source>Input [V]</source>
        <translation>Вход [В]</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Calibration Points</source>
        <translation>Точки калибровки</translation>
    </message>
    <message>
        <source>Import Cal Table</source>
        <translation>Импорт таблицы калибровки</translation>
    </message>
    <message>
        <source>Export Cal Table</source>
        <translation>Экспорт таблицы калибровки</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Выход</translation>
    </message>
</context>
<context>
    <name>ConfigChannelPicker</name>
    <message>
        <source>Set to Default</source>
        <translation>По умолчанию</translation>
    </message>
</context>
<context>
    <name>ConfigColourField</name>
    <message>
        <source>Not saved: %1 needs six or eight hexadecimal digits, such as #ff8800</source>
        <translation>Не сохранено: для %1 нужны шесть или восемь шестнадцатеричных цифр, например #ff8800</translation>
    </message>
</context>
<context>
    <name>ConfigEnumIdPicker</name>
    <message>
        <source>Standard Enums</source>
        <translation>Стандартные перечисления</translation>
    </message>
    <message>
        <source>User Enums</source>
        <translation>Польз. перечисления</translation>
    </message>
</context>
<context>
    <name>ConfigFilePicker</name>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>ConfigListEditor</name>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Item %1</source>
        <translation>Элемент %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Дублировать</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>The display has none.</source>
        <translation>На дисплее нет ни одного.</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
</context>
<context>
    <name>ConfigNamedIndexPicker</name>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>ConfigTabbedList</name>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Unnamed</source>
        <translation>Без имени</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Переместить влево</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Переместить вправо</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>ConfigTextField</name>
    <message>
        <source>Hide</source>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>Not saved: %1 %2</source>
        <translation>Не сохранено: %1 %2</translation>
    </message>
    <message>
        <source>Not saved: %1 is not in the accepted form</source>
        <translation>Не сохранено: %1 имеет недопустимый формат</translation>
    </message>
</context>
<context>
    <name>ConfigValueList</name>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
</context>
<context>
    <name>ConnectedStatus</name>
    <message>
        <source>Connected</source>
        <translation>Подключено</translation>
    </message>
    <message>
        <source>Display found, connecting</source>
        <translation>Дисплей найден, подключение</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Не подключено</translation>
    </message>
    <message>
        <source>Serial number %1</source>
        <translation>Серийный номер %1</translation>
    </message>
    <message>
        <source>Firmware %1</source>
        <translation>Прошивка %1</translation>
    </message>
</context>
<context>
    <name>CountersSetup</name>
    <message>
        <source>Counters</source>
        <translation>Счётчики</translation>
    </message>
    <message>
        <source>Add Counter</source>
        <translation>Добавить счётчик</translation>
    </message>
</context>
<context>
    <name>DbcFileDialog</name>
    <message>
        <source>Export CAN Tx Data Set as DBC</source>
        <translation>Экспорт набора данных CAN Tx в DBC</translation>
    </message>
    <message>
        <source>Export CAN Rx Data Set as DBC</source>
        <translation>Экспорт набора данных CAN Rx в DBC</translation>
    </message>
    <message>
        <source>Import CAN Tx Data Set from DBC</source>
        <translation>Импорт набора данных CAN Tx из DBC</translation>
    </message>
    <message>
        <source>Import CAN Rx Data Set from DBC</source>
        <translation>Импорт набора данных CAN Rx из DBC</translation>
    </message>
    <message>
        <source>Select DBC File</source>
        <translation>Выбор файла DBC</translation>
    </message>
    <message>
        <source>DBC files (*.dbc)</source>
        <translation>Файлы DBC (*.dbc)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
</context>
<context>
    <name>Details</name>
    <message>
        <source>Details</source>
        <translation>Подробности</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
</context>
<context>
    <name>Developer</name>
    <message>
        <source>Developer</source>
        <translation>Разработчик</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Стиль</translation>
    </message>
    <message>
        <source>Channel Database</source>
        <translation>База каналов</translation>
    </message>
</context>
<context>
    <name>DevicePresenter</name>
    <message>
        <source>File left out of the configuration, its name is too long:</source>
        <translation>Файл не включён в конфигурацию, его имя слишком длинное:</translation>
    </message>
    <message>
        <source>The configuration was not saved: a device file cannot be read:</source>
        <translation>Конфигурация не сохранена: не удаётся прочитать файл устройства:</translation>
    </message>
    <message>
        <source>Could not save the configuration to %1</source>
        <translation>Не удалось сохранить конфигурацию в %1</translation>
    </message>
    <message>
        <source>Screen Export Failed</source>
        <translation>Ошибка экспорта экрана</translation>
    </message>
    <message>
        <source>Screen Export Complete</source>
        <translation>Экспорт экрана завершён</translation>
    </message>
    <message>
        <source>Layer Export Failed</source>
        <translation>Ошибка экспорта слоя</translation>
    </message>
    <message>
        <source>Layer Export Complete</source>
        <translation>Экспорт слоя завершён</translation>
    </message>
    <message>
        <source>Failed to import screen</source>
        <translation>Не удалось импортировать экран</translation>
    </message>
    <message>
        <source>Failed to import layer</source>
        <translation>Не удалось импортировать слой</translation>
    </message>
    <message>
        <source>Layer Import Complete</source>
        <translation>Импорт слоя завершён</translation>
    </message>
    <message>
        <source>Firmware update available: %1</source>
        <translation>Доступно обновление прошивки: %1</translation>
    </message>
    <message>
        <source>Reading configuration from device...</source>
        <translation>Чтение конфигурации с устройства...</translation>
    </message>
    <message>
        <source>Writing configuration to device...</source>
        <translation>Запись конфигурации на устройство...</translation>
    </message>
    <message>
        <source>Uploading crash report...</source>
        <translation>Отправка отчёта о сбое...</translation>
    </message>
    <message>
        <source>Reading the configuration from the display failed. %1</source>
        <translation>Не удалось прочитать конфигурацию с дисплея. %1</translation>
    </message>
    <message>
        <source>Could not open the configuration %1: its files could not be stored on this computer</source>
        <translation>Не удалось открыть конфигурацию %1: её файлы не удалось сохранить на этом компьютере</translation>
    </message>
    <message>
        <source>Device settings written to the display</source>
        <translation>Настройки устройства записаны на дисплей</translation>
    </message>
    <message>
        <source>The device settings could not be written</source>
        <translation>Не удалось записать настройки устройства</translation>
    </message>
    <message>
        <source>Configuration saved to %1</source>
        <translation>Конфигурация сохранена в %1</translation>
    </message>
    <message numerus="yes">
        <source>Removed %n unreferenced font(s)</source>
        <translation>
            <numerusform>Удалён %n неиспользуемый шрифт</numerusform>
            <numerusform>Удалено %n неиспользуемых шрифта</numerusform>
            <numerusform>Удалено %n неиспользуемых шрифтов</numerusform>
        </translation>
    </message>
    <message>
        <source>These fonts could not be removed: %1</source>
        <translation>Не удалось удалить эти шрифты: %1</translation>
    </message>
    <message>
        <source>the display&apos;s debug file</source>
        <translation>файл отладки дисплея</translation>
    </message>
    <message>
        <source>Writing the configuration to the display failed. %1</source>
        <translation>Не удалось записать конфигурацию на дисплей. %1</translation>
    </message>
    <message>
        <source>There is no configuration to write</source>
        <translation>Нет конфигурации для записи</translation>
    </message>
    <message>
        <source>The configuration was not saved: %1 is larger than a display takes (%2 MiB).</source>
        <translation>Конфигурация не сохранена: %1 больше, чем принимает дисплей (%2 МиБ).</translation>
    </message>
    <message>
        <source>The configuration was not saved: with its files it is larger than a display takes (%1 MiB).</source>
        <translation>Конфигурация не сохранена: вместе с файлами она больше, чем принимает дисплей (%1 МиБ).</translation>
    </message>
    <message>
        <source>Could not open %1: the file cannot be read.</source>
        <translation>Не удалось открыть %1: файл не читается.</translation>
    </message>
    <message>
        <source>Could not open %1: it is not a configuration file, or it was changed after it was saved.</source>
        <translation>Не удалось открыть %1: это не файл конфигурации, или он изменён после сохранения.</translation>
    </message>
    <message>
        <source>Could not open %1: it unpacks to more than a display holds (%2 MiB).</source>
        <translation>Не удалось открыть %1: в распакованном виде он больше, чем вмещает дисплей (%2 МиБ).</translation>
    </message>
    <message>
        <source>Could not open %1: %2 in it is larger than a display takes (%3 MiB).</source>
        <translation>Не удалось открыть %1: %2 в нём больше, чем принимает дисплей (%3 МиБ).</translation>
    </message>
    <message>
        <source>Could not open %1: the configuration in it cannot be read.</source>
        <translation>Не удалось открыть %1: содержащаяся в нём конфигурация не читается.</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>Чтение %1...</translation>
    </message>
    <message>
        <source>Checking %1...</source>
        <translation>Проверка %1...</translation>
    </message>
    <message>
        <source>Storing the files of %1...</source>
        <translation>Сохранение файлов %1...</translation>
    </message>
    <message>
        <source>%1 was not opened: another file is still being opened.</source>
        <translation>%1 не открыт: ещё открывается другой файл.</translation>
    </message>
    <message>
        <source>Wait until the file being opened is open, then try again.</source>
        <translation>Дождитесь, пока открываемый файл откроется, и повторите попытку.</translation>
    </message>
    <message>
        <source>%1 was not imported: it unpacks to more than a display holds (%2 MiB).</source>
        <translation>%1 не импортирован: в распакованном виде он больше, чем вмещает дисплей (%2 МиБ).</translation>
    </message>
    <message>
        <source>%1 was not imported: %2 in it is larger than a display takes (%3 MiB).</source>
        <translation>%1 не импортирован: %2 в нём больше, чем принимает дисплей (%3 МиБ).</translation>
    </message>
    <message>
        <source>%1 was not opened: the configuration is still being read from the display.</source>
        <translation>%1 не открыт: конфигурация ещё читается с дисплея.</translation>
    </message>
    <message>
        <source>no configuration is open</source>
        <translation>конфигурация не открыта</translation>
    </message>
    <message>
        <source>the screen is not in the configuration</source>
        <translation>экрана нет в конфигурации</translation>
    </message>
    <message>
        <source>the layer is not in the configuration</source>
        <translation>слоя нет в конфигурации</translation>
    </message>
    <message>
        <source>Could not open %1: the file ends early, part of it is missing.</source>
        <translation>Не удалось открыть %1: файл обрывается, часть его отсутствует.</translation>
    </message>
    <message>
        <source>%1 was not imported: the file ends early, part of it is missing.</source>
        <translation>%1 не импортирован: файл обрывается, часть его отсутствует.</translation>
    </message>
    <message>
        <source>%1 was not opened</source>
        <translation>%1 не открыт</translation>
    </message>
    <message>
        <source>The configuration read from the display was not opened</source>
        <translation>Конфигурация, прочитанная с дисплея, не открыта</translation>
    </message>
    <message>
        <source>The device settings read from the display were not opened</source>
        <translation>Настройки устройства, прочитанные с дисплея, не открыты</translation>
    </message>
    <message>
        <source>The channel preferences could not be written to the display: %1 cannot be read</source>
        <translation>Не удалось записать настройки каналов на дисплей: не удаётся прочитать %1</translation>
    </message>
    <message>
        <source>The display did not take it (%1); nothing was done.</source>
        <translation>Дисплей не принял это (%1); ничего не выполнено.</translation>
    </message>
    <message>
        <source>Could not save the configuration</source>
        <translation>Не удалось сохранить конфигурацию</translation>
    </message>
    <message>
        <source>The question whether to save the configuration was withdrawn: that configuration was replaced or closed meanwhile.</source>
        <translation>Вопрос о сохранении конфигурации снят: эта конфигурация тем временем была заменена или закрыта.</translation>
    </message>
    <message>
        <source>Could not open %1: %2.</source>
        <translation>Не удалось открыть %1: %2.</translation>
    </message>
    <message>
        <source>The configuration will be written once the files being checked are stored or refused.</source>
        <translation>Конфигурация будет записана, когда проверяемые файлы будут сохранены или отклонены.</translation>
    </message>
    <message>
        <source>Nothing was written: another configuration was opened while files were checked.</source>
        <translation>Ничего не записано: во время проверки файлов была открыта другая конфигурация.</translation>
    </message>
</context>
<context>
    <name>DeviceSettings</name>
    <message>
        <source>Device Settings</source>
        <translation>Настройки устройства</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Часовой пояс</translation>
    </message>
    <message>
        <source>Connect a display to set its time zone.</source>
        <translation>Подключите дисплей, чтобы задать его часовой пояс.</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Заблокировать</translation>
    </message>
    <message>
        <source>The display is locked.</source>
        <translation>Дисплей заблокирован.</translation>
    </message>
    <message>
        <source>The display is not locked.</source>
        <translation>Дисплей не заблокирован.</translation>
    </message>
    <message>
        <source>Unlock Device</source>
        <translation>Разблокировать</translation>
    </message>
    <message>
        <source>Lock Device</source>
        <translation>Заблокировать</translation>
    </message>
</context>
<context>
    <name>DeviceSettingsNote</name>
    <message>
        <source>The display&apos;s settings show here once they have been read from the display.</source>
        <translation>Настройки дисплея появятся здесь после их чтения с дисплея.</translation>
    </message>
</context>
<context>
    <name>DeviceSettingsSaveButton</name>
    <message>
        <source>Unsaved changes: the display keeps its previous settings until they are saved.</source>
        <translation>Несохранённые изменения: дисплей сохраняет прежние настройки, пока они не будут сохранены.</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>Test Functions</source>
        <translation>Тестовые функции</translation>
    </message>
    <message>
        <source>Audio Tests</source>
        <translation>Тесты звука</translation>
    </message>
    <message>
        <source>Left Speaker</source>
        <translation>Левый динамик</translation>
    </message>
    <message>
        <source>Right Speaker</source>
        <translation>Правый динамик</translation>
    </message>
    <message>
        <source>Chime</source>
        <translation>Сигнал</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Голос</translation>
    </message>
    <message>
        <source>Music Control</source>
        <translation>Управление музыкой</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Пуск / пауза</translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation>Предыдущий трек</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>Следующий трек</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Громкость +</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Громкость −</translation>
    </message>
    <message>
        <source>Connect a display to run its tests.</source>
        <translation>Подключите дисплей, чтобы запустить его тесты.</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Отправка...</translation>
    </message>
    <message>
        <source>Raised on the display</source>
        <translation>Сформировано на дисплее</translation>
    </message>
    <message>
        <source>The display did not take the event</source>
        <translation>Дисплей не принял событие</translation>
    </message>
    <message>
        <source>The display did not take the event: %1</source>
        <translation>Дисплей не принял событие: %1</translation>
    </message>
</context>
<context>
    <name>DisplayAssetSetup</name>
    <message>
        <source>Images</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg)</source>
        <translation>Изображения (*.png *.jpg *.jpeg)</translation>
    </message>
</context>
<context>
    <name>DisplayBrightnessSetup</name>
    <message>
        <source>Brightness Control</source>
        <translation>Управление яркостью</translation>
    </message>
</context>
<context>
    <name>DisplayFontSetup</name>
    <message>
        <source>Fonts</source>
        <translation>Шрифты</translation>
    </message>
    <message>
        <source>Fonts (*.ttf)</source>
        <translation>Шрифты (*.ttf)</translation>
    </message>
    <message>
        <source>Remove Unused Fonts</source>
        <translation>Удалить неиспользуемые шрифты</translation>
    </message>
</context>
<context>
    <name>DisplayLayersSetup</name>
    <message>
        <source>Layer Editor</source>
        <translation>Редактор слоёв</translation>
    </message>
    <message>
        <source>Tavrel Layer Files (*.vxlayer)</source>
        <translation>Файлы слоёв Tavrel (*.vxlayer)</translation>
    </message>
    <message>
        <source>New Layer</source>
        <translation>Новый слой</translation>
    </message>
    <message>
        <source>Delete Layer</source>
        <translation>Удалить слой</translation>
    </message>
    <message>
        <source>Duplicate Layer</source>
        <translation>Дублировать слой</translation>
    </message>
    <message>
        <source>Copy of </source>
        <translation>Копия </translation>
    </message>
</context>
<context>
    <name>DisplayMediaSetup</name>
    <message>
        <source>Media</source>
        <translation>Медиа</translation>
    </message>
    <message>
        <source>Media (*.mp3 *.mp4 *.wav)</source>
        <translation>Медиа (*.mp3 *.mp4 *.wav)</translation>
    </message>
</context>
<context>
    <name>DisplayNavigationSetup</name>
    <message>
        <source>Navigation</source>
        <translation>Навигация</translation>
    </message>
</context>
<context>
    <name>DisplayOverlaySetup</name>
    <message>
        <source>Overlay Editor</source>
        <translation>Редактор наложений</translation>
    </message>
    <message>
        <source>New Overlay</source>
        <translation>Новое наложение</translation>
    </message>
    <message>
        <source>Configs</source>
        <translation>Конфигурации</translation>
    </message>
    <message>
        <source>Add Overlay Config</source>
        <translation>Добавить конфигурацию наложения</translation>
    </message>
</context>
<context>
    <name>DisplayScreenSetup</name>
    <message>
        <source>Screen Editor</source>
        <translation>Редактор экранов</translation>
    </message>
    <message>
        <source>New Screen</source>
        <translation>Новый экран</translation>
    </message>
    <message>
        <source>Preview On Device</source>
        <translation>Просмотр на устройстве</translation>
    </message>
    <message>
        <source>Tavrel Screen Files (*.vxscreen)</source>
        <translation>Файлы экранов Tavrel (*.vxscreen)</translation>
    </message>
    <message>
        <source>[DEV] Edit Static Screens</source>
        <translation>[DEV] Редактировать статические экраны</translation>
    </message>
</context>
<context>
    <name>DragTimingView</name>
    <message>
        <source>Drag Race Timing</source>
        <translation>Драг-рейсинг</translation>
    </message>
    <message>
        <source>Time Slip</source>
        <translation>Тайм-слип</translation>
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
        <translation>Скорость на 60 ft</translation>
    </message>
    <message>
        <source>330 ft</source>
        <translation>330 ft</translation>
    </message>
    <message>
        <source>330 ft speed</source>
        <translation>Скорость на 330 ft</translation>
    </message>
    <message>
        <source>1/8 mile</source>
        <translation>1/8 мили</translation>
    </message>
    <message>
        <source>1/8 mile speed</source>
        <translation>Скорость на 1/8 мили</translation>
    </message>
    <message>
        <source>1/4 mile</source>
        <translation>1/4 мили</translation>
    </message>
    <message>
        <source>1/4 mile speed</source>
        <translation>Скорость на 1/4 мили</translation>
    </message>
</context>
<context>
    <name>EnumAssociations</name>
    <message>
        <source>Enum Associations</source>
        <translation>Связи перечислений</translation>
    </message>
    <message>
        <source>Add Association</source>
        <translation>Добавить связь</translation>
    </message>
</context>
<context>
    <name>FirmwareUpgrade</name>
    <message>
        <source>Firmware Upgrade</source>
        <translation>Обновление прошивки</translation>
    </message>
    <message>
        <source>Choose a firmware image</source>
        <translation>Выберите образ прошивки</translation>
    </message>
    <message>
        <source>Firmware images (*.%1)</source>
        <translation>Образы прошивки (*.%1)</translation>
    </message>
    <message>
        <source>Display firmware</source>
        <translation>Прошивка дисплея</translation>
    </message>
    <message>
        <source>No display connected</source>
        <translation>Дисплей не подключён</translation>
    </message>
    <message>
        <source>Supported firmware</source>
        <translation>Поддерживаемая прошивка</translation>
    </message>
    <message>
        <source>%1 and its updates</source>
        <translation>%1 и её обновления</translation>
    </message>
    <message>
        <source>Downloaded update</source>
        <translation>Загруженное обновление</translation>
    </message>
    <message>
        <source>%1, newer than the display&apos;s</source>
        <translation>%1, новее, чем на дисплее</translation>
    </message>
    <message>
        <source>None yet</source>
        <translation>Пока нет</translation>
    </message>
    <message>
        <source>Install %1</source>
        <translation>Установить %1</translation>
    </message>
    <message>
        <source>Install update</source>
        <translation>Установить обновление</translation>
    </message>
    <message>
        <source>Install From File...</source>
        <translation>Установить из файла...</translation>
    </message>
    <message>
        <source>Waiting for the display to install the firmware...</source>
        <translation>Ожидание установки прошивки дисплеем...</translation>
    </message>
</context>
<context>
    <name>FragmentFileDialog</name>
    <message>
        <source>Alarm Config (*.alarm)</source>
        <translation>Конфигурация тревоги (*.alarm)</translation>
    </message>
    <message>
        <source>Calibration Table (*.caltable)</source>
        <translation>Таблица калибровки (*.caltable)</translation>
    </message>
    <message>
        <source>Logging Group (*.lgrp)</source>
        <translation>Группа записи (*.lgrp)</translation>
    </message>
    <message>
        <source>Math Expression Files (*.mathexpr)</source>
        <translation>Файлы математических выражений (*.mathexpr)</translation>
    </message>
    <message>
        <source>Math Expression Group Files (*.mathexprg)</source>
        <translation>Файлы групп математических выражений (*.mathexprg)</translation>
    </message>
    <message>
        <source>Virtual Input Group (*.vigp)</source>
        <translation>Группа виртуальных входов (*.vigp)</translation>
    </message>
    <message>
        <source>LIN Frame (*.linf)</source>
        <translation>Кадр LIN (*.linf)</translation>
    </message>
    <message>
        <source>OBD2 Config Files (*.obd2cfg)</source>
        <translation>Файлы конфигурации OBD2 (*.obd2cfg)</translation>
    </message>
    <message>
        <source>OBD2 Service Files (*.obd2svc)</source>
        <translation>Файлы служб OBD2 (*.obd2svc)</translation>
    </message>
    <message>
        <source>OBD2 Server Config Files (*.obd2srv)</source>
        <translation>Файлы конфигурации сервера OBD2 (*.obd2srv)</translation>
    </message>
    <message>
        <source>Telemetry Config Files (*.telcfg)</source>
        <translation>Файлы конфигурации телеметрии (*.telcfg)</translation>
    </message>
    <message>
        <source>Track Setup Files (*.tvtrk)</source>
        <translation>Файлы настройки трассы (*.tvtrk)</translation>
    </message>
    <message>
        <source>Tavrel CAN Tx Data Set files (*.vxcantx)</source>
        <translation>Файлы наборов данных CAN Tx Tavrel (*.vxcantx)</translation>
    </message>
    <message>
        <source>Tavrel CAN Rx Data Set files (*.vxcanrx)</source>
        <translation>Файлы наборов данных CAN Rx Tavrel (*.vxcanrx)</translation>
    </message>
    <message>
        <source>Table (*.table)</source>
        <translation>Таблица (*.table)</translation>
    </message>
</context>
<context>
    <name>FrequencyChannelView</name>
    <message>
        <source>Frequency Inputs</source>
        <translation>Частотные входы</translation>
    </message>
    <message>
        <source>Frequency Channel %1</source>
        <translation>Частотный канал %1</translation>
    </message>
</context>
<context>
    <name>GaugeListEditor</name>
    <message>
        <source>Centre Pivot</source>
        <translation>Ось вращения в центр</translation>
    </message>
    <message>
        <source>Horiz-Centre Pivot</source>
        <translation>Ось в центр (гориз.)</translation>
    </message>
    <message>
        <source>Vert-Centre Pivot</source>
        <translation>Ось в центр (верт.)</translation>
    </message>
    <message>
        <source>Move Pivot Left ½ px</source>
        <translation>Ось влево на ½ px</translation>
    </message>
    <message>
        <source>Move Pivot Right ½ px</source>
        <translation>Ось вправо на ½ px</translation>
    </message>
    <message>
        <source>Move Pivot Up ½ px</source>
        <translation>Ось вверх на ½ px</translation>
    </message>
    <message>
        <source>Move Pivot Down ½ px</source>
        <translation>Ось вниз на ½ px</translation>
    </message>
    <message>
        <source>Reset size</source>
        <translation>Сбросить размер</translation>
    </message>
    <message>
        <source>Snap to Grid</source>
        <translation>Привязка к сетке</translation>
    </message>
    <message>
        <source>Gauge Menu</source>
        <translation>Меню индикатора</translation>
    </message>
    <message>
        <source>New Gauge</source>
        <translation>Новый индикатор</translation>
    </message>
    <message>
        <source>Pivot menu</source>
        <translation>Меню оси вращения</translation>
    </message>
    <message>
        <source>Size menu</source>
        <translation>Меню размера</translation>
    </message>
</context>
<context>
    <name>GaugeTestSlider</name>
    <message>
        <source>Test Slider</source>
        <translation>Тестовый ползунок</translation>
    </message>
</context>
<context>
    <name>HelpPresenter</name>
    <message>
        <source>the documentation</source>
        <translation>документацию</translation>
    </message>
</context>
<context>
    <name>Home</name>
    <message>
        <source>Home</source>
        <translation>Главная</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Дисплей</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Не подключено</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Прошивка</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>неизвестно</translation>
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
        <translation>Фильтр акселерометра (%)</translation>
    </message>
    <message>
        <source>Gyro Filter (%)</source>
        <translation>Фильтр гироскопа (%)</translation>
    </message>
    <message>
        <source>Zero calibration: with the vehicle standing level, the display takes its current readings as zero.</source>
        <translation>Калибровка нуля: когда автомобиль стоит ровно, дисплей принимает текущие показания за ноль.</translation>
    </message>
    <message>
        <source>Zero Calibrate</source>
        <translation>Калибровать ноль</translation>
    </message>
    <message>
        <source>Zero calibration sent to the display</source>
        <translation>Калибровка нуля отправлена на дисплей</translation>
    </message>
    <message>
        <source>Accelerometer</source>
        <translation>Акселерометр</translation>
    </message>
    <message>
        <source>Gyroscope</source>
        <translation>Гироскоп</translation>
    </message>
</context>
<context>
    <name>LapTimingView</name>
    <message>
        <source>Lap Timing</source>
        <translation>Хронометраж кругов</translation>
    </message>
    <message>
        <source>Import Track File</source>
        <translation>Импорт файла трассы</translation>
    </message>
    <message>
        <source>Track files (*.trk)</source>
        <translation>Файлы трасс (*.trk)</translation>
    </message>
    <message>
        <source>Export Track File</source>
        <translation>Экспорт файла трассы</translation>
    </message>
    <message>
        <source>Select the file to use at start-up below and tick &quot;Startup File&quot;.</source>
        <translation>Выберите ниже файл для использования при запуске и отметьте «Файл запуска».</translation>
    </message>
    <message>
        <source>Track files</source>
        <translation>Файлы трасс</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Импорт...</translation>
    </message>
    <message>
        <source>No track files. The display&apos;s track files show here after reading it, or import one.</source>
        <translation>Нет файлов трасс. Файлы трасс дисплея появятся здесь после его чтения; можно также импортировать файл.</translation>
    </message>
    <message>
        <source>Note: files only visible after reading device</source>
        <translation>Примечание: файлы видны только после чтения устройства</translation>
    </message>
    <message>
        <source>Unknown location</source>
        <translation>Неизвестное место</translation>
    </message>
    <message>
        <source>(Startup File)</source>
        <translation>(Файл запуска)</translation>
    </message>
    <message>
        <source>Startup File</source>
        <translation>Файл запуска</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Экспорт...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Select a track file to see its record.</source>
        <translation>Выберите трассу, чтобы увидеть рекорд.</translation>
    </message>
    <message>
        <source>The file holds no readable track record.</source>
        <translation>Файл не содержит читаемого рекорда трассы.</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Место</translation>
    </message>
    <message>
        <source>Lat (°)</source>
        <translation>Шир. (°)</translation>
    </message>
    <message>
        <source>Long (°)</source>
        <translation>Долг. (°)</translation>
    </message>
    <message>
        <source>Best Lap Time</source>
        <translation>Лучший круг</translation>
    </message>
    <message>
        <source>Sector #</source>
        <translation>Сектор №</translation>
    </message>
    <message>
        <source>%1 could not be removed.</source>
        <translation>Не удалось удалить %1.</translation>
    </message>
    <message>
        <source>on the display only, no copy on this computer</source>
        <translation>только на дисплее, копии на этом компьютере нет</translation>
    </message>
</context>
<context>
    <name>Lin</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Расписание</translation>
    </message>
    <message>
        <source>Add Frame</source>
        <translation>Добавить кадр</translation>
    </message>
    <message>
        <source>Export Frame</source>
        <translation>Экспорт кадра</translation>
    </message>
    <message>
        <source>Import Frame</source>
        <translation>Импорт кадра</translation>
    </message>
    <message>
        <source>Signals</source>
        <translation>Сигналы</translation>
    </message>
    <message>
        <source>Add Signal</source>
        <translation>Добавить сигнал</translation>
    </message>
    <message>
        <source>Bit Offset</source>
        <translation>Смещение в битах</translation>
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
        <translation>Текущие графики</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
</context>
<context>
    <name>LiveDataPanel</name>
    <message>
        <source>Data Channels</source>
        <translation>Каналы данных</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
</context>
<context>
    <name>LiveEventPanel</name>
    <message>
        <source>just now</source>
        <translation>только что</translation>
    </message>
    <message>
        <source>over an hour ago</source>
        <translation>более часа назад</translation>
    </message>
    <message>
        <source>Event List</source>
        <translation>Список событий</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) ago</source>
        <translation>
            <numerusform>%n секунду назад</numerusform>
            <numerusform>%n секунды назад</numerusform>
            <numerusform>%n секунд назад</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>%n минуту назад</numerusform>
            <numerusform>%n минуты назад</numerusform>
            <numerusform>%n минут назад</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LockUnlockDialog</name>
    <message>
        <source>Unlock Device</source>
        <translation>Разблокировать</translation>
    </message>
    <message>
        <source>Lock Device</source>
        <translation>Заблокировать</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Разблокировать</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Заблокировать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Code cannot be empty</source>
        <translation>Код не может быть пустым</translation>
    </message>
    <message>
        <source>Please confirm the code</source>
        <translation>Подтвердите код</translation>
    </message>
    <message>
        <source>Codes do not match</source>
        <translation>Коды не совпадают</translation>
    </message>
    <message>
        <source>Enter the lock code:</source>
        <translation>Введите код блокировки:</translation>
    </message>
    <message>
        <source>Enter a new lock code:</source>
        <translation>Введите новый код блокировки:</translation>
    </message>
    <message>
        <source>Confirm lock code:</source>
        <translation>Подтвердите код блокировки:</translation>
    </message>
    <message>
        <source>If this code is lost, a factory reset will be required to regain access.</source>
        <translation>Если этот код будет утерян, для восстановления доступа потребуется сброс к заводским настройкам.</translation>
    </message>
</context>
<context>
    <name>Logging</name>
    <message>
        <source>Logging</source>
        <translation>Запись данных</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Группы</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Добавить группу</translation>
    </message>
    <message>
        <source>Export Group</source>
        <translation>Экспорт группы</translation>
    </message>
    <message>
        <source>Import Group</source>
        <translation>Импорт группы</translation>
    </message>
    <message>
        <source>Start Conditions</source>
        <translation>Условия запуска</translation>
    </message>
    <message>
        <source>Stop Conditions</source>
        <translation>Условия остановки</translation>
    </message>
    <message>
        <source>Logged Channels</source>
        <translation>Записываемые каналы</translation>
    </message>
    <message>
        <source>All Channels</source>
        <translation>Все каналы</translation>
    </message>
    <message>
        <source>Add All Live Data Channels at</source>
        <translation>Добавить все текущие каналы с частотой</translation>
    </message>
    <message>
        <source>Logged Events</source>
        <translation>Записываемые события</translation>
    </message>
    <message>
        <source>All Events</source>
        <translation>Все события</translation>
    </message>
    <message>
        <source>%1 is logged in this group already</source>
        <translation>%1 уже записывается в этой группе</translation>
    </message>
</context>
<context>
    <name>LogsDownload</name>
    <message>
        <source>Unknown size</source>
        <translation>Размер неизвестен</translation>
    </message>
    <message>
        <source>Failed to fetch available logs</source>
        <translation>Не удалось получить список журналов</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Ошибка загрузки: %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>All logs deleted</source>
        <translation>Все журналы удалены</translation>
    </message>
    <message>
        <source>Failed to delete logs</source>
        <translation>Не удалось удалить журналы</translation>
    </message>
    <message>
        <source>Log deleted</source>
        <translation>Журнал удалён</translation>
    </message>
    <message>
        <source>Failed to delete log</source>
        <translation>Не удалось удалить журнал</translation>
    </message>
    <message>
        <source>Available Logs</source>
        <translation>Журналы</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Выбрать папку</translation>
    </message>
    <message>
        <source>Save to:</source>
        <translation>Папка:</translation>
    </message>
    <message>
        <source>Used %1 of %2</source>
        <translation>Занято %1 из %2</translation>
    </message>
    <message>
        <source>Storage info unavailable</source>
        <translation>Сведения о памяти недоступны</translation>
    </message>
    <message>
        <source>Finish current log</source>
        <translation>Завершить текущий журнал</translation>
    </message>
    <message>
        <source>Failed to refresh logs</source>
        <translation>Не удалось обновить журналы</translation>
    </message>
    <message>
        <source>Refresh logs</source>
        <translation>Обновить журналы</translation>
    </message>
    <message>
        <source>Delete all logs from device</source>
        <translation>Удалить все журналы с устройства</translation>
    </message>
    <message>
        <source>View in browser</source>
        <translation>Открыть в браузере</translation>
    </message>
    <message>
        <source>Download log</source>
        <translation>Загрузить журнал</translation>
    </message>
    <message>
        <source>Please select a download folder</source>
        <translation>Выберите папку для загрузки</translation>
    </message>
    <message>
        <source>Failed to start download</source>
        <translation>Не удалось начать загрузку</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Failed to cancel download</source>
        <translation>Не удалось отменить загрузку</translation>
    </message>
    <message>
        <source>Download canceled</source>
        <translation>Загрузка отменена</translation>
    </message>
    <message>
        <source>Delete log from device</source>
        <translation>Удалить журнал с устройства</translation>
    </message>
    <message>
        <source>Select download folder</source>
        <translation>Выбор папки для загрузки</translation>
    </message>
    <message>
        <source>Download folder updated</source>
        <translation>Папка для загрузки изменена</translation>
    </message>
    <message>
        <source>Invalid folder selected</source>
        <translation>Выбрана недопустимая папка</translation>
    </message>
    <message>
        <source>Folder selection canceled</source>
        <translation>Выбор папки отменён</translation>
    </message>
    <message>
        <source>Delete all logs</source>
        <translation>Удалить все журналы</translation>
    </message>
    <message>
        <source>Delete every log from the display? This cannot be undone.</source>
        <translation>Удалить все журналы с дисплея? Это действие нельзя отменить.</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n секунда</numerusform>
            <numerusform>%n секунды</numerusform>
            <numerusform>%n секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete log</source>
        <translation>Удалить журнал</translation>
    </message>
    <message>
        <source>Delete the log %1 from the display? This cannot be undone.</source>
        <translation>Удалить журнал %1 с дисплея? Это действие нельзя отменить.</translation>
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
        <translation>Открыть файл конфигурации</translation>
    </message>
    <message>
        <source>Save Configuration File</source>
        <translation>Сохранить файл конфигурации</translation>
    </message>
    <message>
        <source>Save As Configuration File</source>
        <translation>Сохранить файл конфигурации как</translation>
    </message>
    <message>
        <source>Close Configuration</source>
        <translation>Закрыть конфигурацию</translation>
    </message>
    <message>
        <source>Read from device</source>
        <translation>Прочитать с устройства</translation>
    </message>
    <message>
        <source>Write to device [F4]</source>
        <translation>Записать на устройство [F4]</translation>
    </message>
    <message>
        <source>Unlock device</source>
        <translation>Разблокировать устройство</translation>
    </message>
    <message>
        <source>Navigate Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Navigate Forward</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Device Locked!</source>
        <translation>Заблокировано!</translation>
    </message>
    <message>
        <source>Config Synced</source>
        <translation>Синхронно</translation>
    </message>
    <message>
        <source>Config Unsynced</source>
        <translation>Не синхронно</translation>
    </message>
    <message>
        <source>Error Loading Page</source>
        <translation>Ошибка загрузки страницы</translation>
    </message>
    <message>
        <source>Live Data (%1 Hz)</source>
        <translation>Текущие данные (%1 Гц)</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Примечания к выпуску</translation>
    </message>
    <message>
        <source>Read again</source>
        <translation>Прочитать снова</translation>
    </message>
    <message>
        <source>BETA</source>
        <translation>БЕТА</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Open Config</source>
        <translation>Открыть конфигурацию</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Close Config</source>
        <translation>Закрыть конфигурацию</translation>
    </message>
    <message>
        <source>Read from Display</source>
        <translation>Прочитать с дисплея</translation>
    </message>
    <message>
        <source>Write to Display</source>
        <translation>Записать на дисплей</translation>
    </message>
    <message>
        <source>Channel Preferences</source>
        <translation>Настройки каналов</translation>
    </message>
    <message>
        <source>WIFI Setup</source>
        <translation>Настройка Wi-Fi</translation>
    </message>
    <message>
        <source>Bluetooth Settings</source>
        <translation>Настройки Bluetooth</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Настройки устройства</translation>
    </message>
    <message>
        <source>Telemetry Credentials</source>
        <translation>Доступ к телеметрии</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Firmware Upgrade</source>
        <translation>Обновление прошивки</translation>
    </message>
    <message>
        <source>Connection Mode</source>
        <translation>Режим подключения</translation>
    </message>
    <message>
        <source>Unlock Device</source>
        <translation>Разблокировать</translation>
    </message>
    <message>
        <source>Lock Device</source>
        <translation>Заблокировать</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Главная</translation>
    </message>
    <message>
        <source>Show Live Data</source>
        <translation>Текущие данные</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Настройка</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Подробности</translation>
    </message>
    <message>
        <source>User Channels</source>
        <translation>Каналы пользователя</translation>
    </message>
    <message>
        <source>User Events</source>
        <translation>События пользователя</translation>
    </message>
    <message>
        <source>User Enums</source>
        <translation>Польз. перечисления</translation>
    </message>
    <message>
        <source>Enum Associations</source>
        <translation>Связи перечислений</translation>
    </message>
    <message>
        <source>Inputs/Outputs</source>
        <translation>Входы/выходы</translation>
    </message>
    <message>
        <source>RS232 Console</source>
        <translation>Консоль RS232</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Frequency Inputs</source>
        <translation>Частотные входы</translation>
    </message>
    <message>
        <source>Analog Inputs</source>
        <translation>Аналоговые входы</translation>
    </message>
    <message>
        <source>Virtual Inputs</source>
        <translation>Виртуальные входы</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Камеры</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Аудио</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Функции</translation>
    </message>
    <message>
        <source>Shift Lights</source>
        <translation>Индикатор переключения</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Запись данных</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Тревоги</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Счётчики</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>Таймеры</translation>
    </message>
    <message>
        <source>Conditional Logic</source>
        <translation>Условная логика</translation>
    </message>
    <message>
        <source>Switch Logic</source>
        <translation>Логика переключателей</translation>
    </message>
    <message>
        <source>Persistent Channels</source>
        <translation>Сохраняемые каналы</translation>
    </message>
    <message>
        <source>PID Control</source>
        <translation>ПИД-регулирование</translation>
    </message>
    <message>
        <source>Track Setup</source>
        <translation>Настройка трассы</translation>
    </message>
    <message>
        <source>Lap Timing</source>
        <translation>Хронометраж кругов</translation>
    </message>
    <message>
        <source>Drag Race Timing</source>
        <translation>Драг-рейсинг</translation>
    </message>
    <message>
        <source>Speed Fusion</source>
        <translation>Слияние скорости</translation>
    </message>
    <message>
        <source>Math</source>
        <translation>Математика</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Таблицы</translation>
    </message>
    <message>
        <source>Odometer</source>
        <translation>Одометр</translation>
    </message>
    <message>
        <source>IMU</source>
        <translation>IMU</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Телеметрия</translation>
    </message>
    <message>
        <source>Voice Comms</source>
        <translation>Голосовая связь</translation>
    </message>
    <message>
        <source>Text Chat</source>
        <translation>Текстовый чат</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Дисплей</translation>
    </message>
    <message>
        <source>Screen Editor</source>
        <translation>Редактор экранов</translation>
    </message>
    <message>
        <source>Layer Editor</source>
        <translation>Редактор слоёв</translation>
    </message>
    <message>
        <source>Overlay Editor</source>
        <translation>Редактор наложений</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Навигация</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Шрифты</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Медиа</translation>
    </message>
    <message>
        <source>Brightness Control</source>
        <translation>Управление яркостью</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Диагностика</translation>
    </message>
    <message>
        <source>Test Functions</source>
        <translation>Тестовые функции</translation>
    </message>
    <message>
        <source>Live Plots</source>
        <translation>Текущие графики</translation>
    </message>
    <message>
        <source>Upload Crash Report</source>
        <translation>Отправить отчёт о сбое</translation>
    </message>
    <message>
        <source>Download Debug File</source>
        <translation>Загрузить файл отладки</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Сочетания клавиш</translation>
    </message>
    <message>
        <source>Datasheets</source>
        <translation>Технические описания</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Справка в интернете</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Примечания к выпуску</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Стандартный</translation>
    </message>
    <message>
        <source>Localhost Only</source>
        <translation>Только localhost</translation>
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
        <translation>Число входов</translation>
    </message>
    <message>
        <source>Derivative</source>
        <translation>Производная</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Выражение</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Compiler Output [%1]:</source>
        <translation>Вывод компилятора [%1]:</translation>
    </message>
</context>
<context>
    <name>MathsConfig</name>
    <message>
        <source>Math</source>
        <translation>Математика</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Один</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Два</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Три</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Четыре</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Пять</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Шесть</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Семь</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Восемь</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Девять</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Десять</translation>
    </message>
    <message>
        <source>Expression Language Documentation</source>
        <translation>Документация по языку выражений</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Добавить группу</translation>
    </message>
    <message>
        <source>Save Group</source>
        <translation>Сохранить группу</translation>
    </message>
    <message>
        <source>Import Group</source>
        <translation>Импорт группы</translation>
    </message>
    <message>
        <source>Expressions</source>
        <translation>Выражения</translation>
    </message>
    <message>
        <source>Add Expression</source>
        <translation>Добавить выражение</translation>
    </message>
    <message>
        <source>Save Expression</source>
        <translation>Сохранить выражение</translation>
    </message>
    <message>
        <source>Import Expression</source>
        <translation>Импорт выражения</translation>
    </message>
    <message>
        <source>New Expression</source>
        <translation>Новое выражение</translation>
    </message>
</context>
<context>
    <name>NumberNotes</name>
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
        <source>Changed %1 to %2: %3</source>
        <translation>%1 изменено на %2: %3</translation>
    </message>
    <message>
        <source>Refused %1, kept %2: %3</source>
        <translation>%1 отклонено, оставлено %2: %3</translation>
    </message>
    <message>
        <source>%1 is a whole number</source>
        <translation>%1 — целое число</translation>
    </message>
    <message>
        <source>%1 has at most %2 decimal places</source>
        <translation>%1: не более %2 знаков после запятой</translation>
    </message>
    <message>
        <source>%1 is a number: digits, a sign, %2 and an exponent (e)</source>
        <translation>%1 — число: цифры, знак, %2 и показатель степени (e)</translation>
    </message>
</context>
<context>
    <name>Obd2ClientView</name>
    <message>
        <source>OBD2 Client Settings</source>
        <translation>Настройки клиента OBD2</translation>
    </message>
    <message>
        <source>Export OBD2 Config</source>
        <translation>Экспорт конфигурации OBD2</translation>
    </message>
    <message>
        <source>Import OBD2 Config</source>
        <translation>Импорт конфигурации OBD2</translation>
    </message>
    <message>
        <source>Poll Rate</source>
        <translation>Частота опроса</translation>
    </message>
    <message>
        <source>Response Rate</source>
        <translation>Частота ответов</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Службы</translation>
    </message>
    <message>
        <source>Add Service</source>
        <translation>Добавить службу</translation>
    </message>
    <message>
        <source>Export Service</source>
        <translation>Экспорт службы</translation>
    </message>
    <message>
        <source>Import Service</source>
        <translation>Импорт службы</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Response Code</source>
        <translation>Код ответа</translation>
    </message>
    <message>
        <source>PIDs for this Service</source>
        <translation>PID этой службы</translation>
    </message>
    <message>
        <source>Add PID</source>
        <translation>Добавить PID</translation>
    </message>
    <message>
        <source> (Disabled)</source>
        <translation> (отключено)</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>Текущее значение</translation>
    </message>
    <message>
        <source>Service Configuration</source>
        <translation>Настройка службы</translation>
    </message>
</context>
<context>
    <name>Obd2SupportedPids</name>
    <message>
        <source>Supported PIDs</source>
        <translation>Поддерживаемые PID</translation>
    </message>
    <message>
        <source>No PIDs reported as supported yet (waiting for vehicle response...)</source>
        <translation>Пока нет PID, отмеченных как поддерживаемые (ожидание ответа автомобиля...)</translation>
    </message>
</context>
<context>
    <name>ObjectSerializer</name>
    <message>
        <source>The style was not saved</source>
        <translation>Стиль не сохранён</translation>
    </message>
</context>
<context>
    <name>OdometerSetup</name>
    <message>
        <source>Odometer</source>
        <translation>Одометр</translation>
    </message>
    <message>
        <source>New reading (km)</source>
        <translation>Новое показание (км)</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>Current ODO: %1 km</source>
        <translation>Текущий пробег: %1 км</translation>
    </message>
    <message>
        <source>Reset challenge: %1</source>
        <translation>Код сброса: %1</translation>
    </message>
    <message>
        <source>Raising the reading needs no code. To lower it, pass the reset challenge to Tavrel support, who answer with a one-time code of six letters.</source>
        <translation>Для увеличения показания код не нужен. Чтобы уменьшить его, сообщите код сброса в службу поддержки Tavrel — вам ответят одноразовым кодом из шести букв.</translation>
    </message>
    <message>
        <source>Six letters</source>
        <translation>Шесть букв</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Установить</translation>
    </message>
</context>
<context>
    <name>OpenConfig</name>
    <message>
        <source>Open Configuration File</source>
        <translation>Открыть файл конфигурации</translation>
    </message>
    <message>
        <source>Tavrel Config Files (*.vxconfig *.dcf)</source>
        <translation>Файлы конфигурации Tavrel (*.vxconfig *.dcf)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
</context>
<context>
    <name>OverlayPreview</name>
    <message>
        <source>Preview over</source>
        <translation>Просмотр поверх</translation>
    </message>
    <message>
        <source>Test Value</source>
        <translation>Тестовое значение</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Сообщение</translation>
    </message>
</context>
<context>
    <name>PIDControlConfig</name>
    <message>
        <source>PID Control</source>
        <translation>ПИД-регулирование</translation>
    </message>
    <message>
        <source>Add Controller</source>
        <translation>Добавить регулятор</translation>
    </message>
    <message>
        <source>Feed Forward</source>
        <translation>Упреждение</translation>
    </message>
    <message>
        <source>P Gain</source>
        <translation>Коэфф. P</translation>
    </message>
    <message>
        <source>I Gain</source>
        <translation>Коэфф. I</translation>
    </message>
    <message>
        <source>D Gain</source>
        <translation>Коэфф. D</translation>
    </message>
    <message>
        <source>AW Gain</source>
        <translation>Коэфф. AW</translation>
    </message>
</context>
<context>
    <name>PersistentChannelsConfig</name>
    <message>
        <source>Persistent Channels</source>
        <translation>Сохраняемые каналы</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Добавить канал</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Channel Preferences</source>
        <translation>Настройки каналов</translation>
    </message>
    <message>
        <source>Channel preferences (units, decimal places, low-pass filters and export) belong to this installation or to a display, not to a configuration. Configurations and data logs always keep values in each channel&apos;s base unit, so they can be shared between users who prefer other units.</source>
        <translation>Настройки каналов (единицы, знаки после запятой, ФНЧ и экспорт) относятся к этой установке программы или к дисплею, а не к конфигурации. Конфигурации и журналы данных всегда хранят значения в базовой единице канала, поэтому ими могут обмениваться пользователи, предпочитающие другие единицы.</translation>
    </message>
    <message>
        <source>Write to Device</source>
        <translation>Записать на устройство</translation>
    </message>
    <message>
        <source>Read from Device</source>
        <translation>Прочитать с устройства</translation>
    </message>
    <message>
        <source>Save to File</source>
        <translation>Сохранить в файл</translation>
    </message>
    <message>
        <source>Load from File</source>
        <translation>Загрузить из файла</translation>
    </message>
    <message>
        <source>Load Tavrel Preferences</source>
        <translation>Загрузить настройки Tavrel</translation>
    </message>
    <message>
        <source>Tavrel Preference File (*.tvpref)</source>
        <translation>Файл настроек Tavrel (*.tvpref)</translation>
    </message>
</context>
<context>
    <name>QuitGate</name>
    <message>
        <source>The latest settings were not saved: %1. Make room and quit again to keep them, or quit again to leave without them.</source>
        <translation>Последние настройки не сохранены: %1. Освободите место и выйдите снова, чтобы сохранить их, или выйдите снова, чтобы закрыть программу без них.</translation>
    </message>
</context>
<context>
    <name>ReleaseNotesPresenter</name>
    <message>
        <source>Invalid release history</source>
        <translation>Недопустимая история выпусков</translation>
    </message>
</context>
<context>
    <name>SaveConfig</name>
    <message>
        <source>Save Configuration File</source>
        <translation>Сохранить файл конфигурации</translation>
    </message>
    <message>
        <source>Tavrel Config Files (*.vxconfig)</source>
        <translation>Файлы конфигурации Tavrel (*.vxconfig)</translation>
    </message>
</context>
<context>
    <name>SchemaHints</name>
    <message>
        <source>(0=highest, 10=lowest)</source>
        <translation>(0 = высший, 10 = низший)</translation>
    </message>
    <message>
        <source>(A*256+B)/4-40</source>
        <translation>(A*256+B)/4-40</translation>
    </message>
    <message>
        <source>(Abort run if speed drops below this threshold)</source>
        <translation>(Прервать заезд, если скорость упадёт ниже этого порога)</translation>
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
        <translation>11 бит</translation>
    </message>
    <message>
        <source>29 Bit</source>
        <translation>29 бит</translation>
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
        <translation>Коэфф. AW</translation>
    </message>
    <message>
        <source>AW Negative Limit</source>
        <translation>Отриц. предел AW</translation>
    </message>
    <message>
        <source>AW Output</source>
        <translation>Выход AW</translation>
    </message>
    <message>
        <source>AW Positive Limit</source>
        <translation>Полож. предел AW</translation>
    </message>
    <message>
        <source>Accel Slip Threshold (m/s²)</source>
        <translation>Порог пробуксовки при разгоне (м/с²)</translation>
    </message>
    <message>
        <source>Accelerometer</source>
        <translation>Акселерометр</translation>
    </message>
    <message>
        <source>Accelerometer Filter (%)</source>
        <translation>Фильтр акселерометра (%)</translation>
    </message>
    <message>
        <source>Accessory</source>
        <translation>Аксессуар</translation>
    </message>
    <message>
        <source>Acknowledge Event</source>
        <translation>Событие подтверждения</translation>
    </message>
    <message>
        <source>Act as Bluetooth Speaker (A2DP Sink)</source>
        <translation>Работать как Bluetooth-колонка (приёмник A2DP)</translation>
    </message>
    <message>
        <source>Act as Network Manager</source>
        <translation>Работать как сетевой менеджер</translation>
    </message>
    <message>
        <source>Active High</source>
        <translation>Активен при высоком уровне</translation>
    </message>
    <message>
        <source>Active Inside Range</source>
        <translation>Активен внутри диапазона</translation>
    </message>
    <message>
        <source>Active Low</source>
        <translation>Активен при низком уровне</translation>
    </message>
    <message>
        <source>Active Outside Range</source>
        <translation>Активен вне диапазона</translation>
    </message>
    <message>
        <source>Active When</source>
        <translation>Активен, когда</translation>
    </message>
    <message>
        <source>Add Angle-Value Map</source>
        <translation>Добавить соответствие угол–значение</translation>
    </message>
    <message>
        <source>Add Color Range</source>
        <translation>Добавить цветовой диапазон</translation>
    </message>
    <message>
        <source>Add Condition Set</source>
        <translation>Добавить набор условий</translation>
    </message>
    <message>
        <source>Add Controller</source>
        <translation>Добавить регулятор</translation>
    </message>
    <message>
        <source>Add Enum</source>
        <translation>Добавить перечисление</translation>
    </message>
    <message>
        <source>Add Expression</source>
        <translation>Добавить выражение</translation>
    </message>
    <message>
        <source>Add Frame</source>
        <translation>Добавить кадр</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Добавить группу</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>Добавить изображение</translation>
    </message>
    <message>
        <source>Add Input</source>
        <translation>Добавить вход</translation>
    </message>
    <message>
        <source>Add Layer</source>
        <translation>Добавить слой</translation>
    </message>
    <message>
        <source>Add Line</source>
        <translation>Добавить линию</translation>
    </message>
    <message>
        <source>Add Message</source>
        <translation>Добавить сообщение</translation>
    </message>
    <message>
        <source>Add Message Trigger</source>
        <translation>Добавить триггер сообщения</translation>
    </message>
    <message>
        <source>Add Overlay Config</source>
        <translation>Добавить конфигурацию наложения</translation>
    </message>
    <message>
        <source>Add PID</source>
        <translation>Добавить PID</translation>
    </message>
    <message>
        <source>Add Quick Message</source>
        <translation>Добавить быстрое сообщение</translation>
    </message>
    <message>
        <source>Add Service</source>
        <translation>Добавить службу</translation>
    </message>
    <message>
        <source>Add Signal</source>
        <translation>Добавить сигнал</translation>
    </message>
    <message>
        <source>Add Status</source>
        <translation>Добавить статус</translation>
    </message>
    <message>
        <source>Add Table</source>
        <translation>Добавить таблицу</translation>
    </message>
    <message>
        <source>Add Track</source>
        <translation>Добавить трассу</translation>
    </message>
    <message>
        <source>Add Value</source>
        <translation>Добавить значение</translation>
    </message>
    <message>
        <source>Add Vertex</source>
        <translation>Добавить вершину</translation>
    </message>
    <message>
        <source>Add Zone</source>
        <translation>Добавить зону</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Тревоги</translation>
    </message>
    <message>
        <source>Always False</source>
        <translation>Всегда ложь</translation>
    </message>
    <message>
        <source>Always True</source>
        <translation>Всегда истина</translation>
    </message>
    <message>
        <source>Always Visible</source>
        <translation>Всегда видна</translation>
    </message>
    <message>
        <source>Analog</source>
        <translation>Аналоговый</translation>
    </message>
    <message>
        <source>And</source>
        <translation>И</translation>
    </message>
    <message>
        <source>Angle (°)</source>
        <translation>Угол (°)</translation>
    </message>
    <message>
        <source>Angle-Value Map</source>
        <translation>Соответствие угол–значение</translation>
    </message>
    <message>
        <source>Append Channel Value</source>
        <translation>Добавить значение канала</translation>
    </message>
    <message>
        <source>Arm Conditions</source>
        <translation>Условия готовности</translation>
    </message>
    <message>
        <source>Associations</source>
        <translation>Связи</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Австралия</translation>
    </message>
    <message>
        <source>Auto Acknowledge</source>
        <translation>Автоподтверждение</translation>
    </message>
    <message>
        <source>Auto Acknowledge Duration (s)</source>
        <translation>Длительность автоподтверждения (с)</translation>
    </message>
    <message>
        <source>Automatically erase old logs to make room for new logs</source>
        <translation>Автоматически удалять старые журналы, освобождая место для новых</translation>
    </message>
    <message>
        <source>Back Screen</source>
        <translation>Возврат на прежний экран</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>Цвет фона</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>Шкала</translation>
    </message>
    <message>
        <source>Bar Colour</source>
        <translation>Цвет шкалы</translation>
    </message>
    <message>
        <source>Base Brightness</source>
        <translation>Базовая яркость</translation>
    </message>
    <message>
        <source>Batch PID Requests</source>
        <translation>Пакетные запросы PID</translation>
    </message>
    <message>
        <source>Baud Rate (bps)</source>
        <translation>Скорость (бит/с)</translation>
    </message>
    <message>
        <source>Bg Colour</source>
        <translation>Цвет фона</translation>
    </message>
    <message>
        <source>Big Endian</source>
        <translation>Big Endian</translation>
    </message>
    <message>
        <source>Bit Rate</source>
        <translation>Скорость передачи</translation>
    </message>
    <message>
        <source>Bit Start</source>
        <translation>Начальный бит</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Brightness %</source>
        <translation>Яркость, %</translation>
    </message>
    <message>
        <source>Brightness Control</source>
        <translation>Управление яркостью</translation>
    </message>
    <message>
        <source>Brightness Mode</source>
        <translation>Режим яркости</translation>
    </message>
    <message>
        <source>Brightness Table</source>
        <translation>Таблица яркости</translation>
    </message>
    <message>
        <source>Broadcast Listen Address (hex)</source>
        <translation>Адрес приёма широковещания (hex)</translation>
    </message>
    <message>
        <source>Broadcast Priority:</source>
        <translation>Приоритет широковещания:</translation>
    </message>
    <message>
        <source>Bus Groups</source>
        <translation>Группы шины</translation>
    </message>
    <message>
        <source>Bus Summary</source>
        <translation>Сводка по шине</translation>
    </message>
    <message>
        <source>By Distance</source>
        <translation>По расстоянию</translation>
    </message>
    <message>
        <source>By Time</source>
        <translation>По времени</translation>
    </message>
    <message>
        <source>Byte Count</source>
        <translation>Число байтов</translation>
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
        <translation>CAN ID</translation>
    </message>
    <message>
        <source>CAN ID Mask</source>
        <translation>Маска CAN ID</translation>
    </message>
    <message>
        <source>CANOpen</source>
        <translation>CANOpen</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Калибровка</translation>
    </message>
    <message>
        <source>Calibration Points</source>
        <translation>Точки калибровки</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>Can Buses</source>
        <translation>Шины CAN</translation>
    </message>
    <message>
        <source>Cells</source>
        <translation>Ячейки</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>Channel Increments</source>
        <translation>Приращения каналов</translation>
    </message>
    <message>
        <source>Channel Type</source>
        <translation>Тип канала</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Каналы</translation>
    </message>
    <message>
        <source>Checksum Type</source>
        <translation>Тип контрольной суммы</translation>
    </message>
    <message>
        <source>Clamp Maximum</source>
        <translation>Ограничить максимум</translation>
    </message>
    <message>
        <source>Clamp Minimum</source>
        <translation>Ограничить минимум</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Классическая</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>По часовой стрелке</translation>
    </message>
    <message>
        <source>Color Channel</source>
        <translation>Канал цвета</translation>
    </message>
    <message>
        <source>Color Ranges</source>
        <translation>Цветовые диапазоны</translation>
    </message>
    <message>
        <source>Color Type</source>
        <translation>Тип цвета</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Colour Fade</source>
        <translation>Плавная смена цвета</translation>
    </message>
    <message>
        <source>Column Axis</source>
        <translation>Ось столбцов</translation>
    </message>
    <message>
        <source>Column Axis Channel</source>
        <translation>Канал оси столбцов</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Столбцы</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Комментарий</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Сравнение</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Условие</translation>
    </message>
    <message>
        <source>Condition Becoming True</source>
        <translation>Условие становится истинным</translation>
    </message>
    <message>
        <source>Condition Groups</source>
        <translation>Группы условий</translation>
    </message>
    <message>
        <source>Condition Sets</source>
        <translation>Наборы условий</translation>
    </message>
    <message>
        <source>Condition Types</source>
        <translation>Типы условий</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>Условия</translation>
    </message>
    <message>
        <source>Configs</source>
        <translation>Конфигурации</translation>
    </message>
    <message>
        <source>Configuration Writing</source>
        <translation>Запись конфигурации</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>Константа</translation>
    </message>
    <message>
        <source>Constant Channel Values</source>
        <translation>Постоянные значения каналов</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Непрерывно</translation>
    </message>
    <message>
        <source>Control Channel</source>
        <translation>Управляющий канал</translation>
    </message>
    <message>
        <source>Control Mode</source>
        <translation>Режим управления</translation>
    </message>
    <message>
        <source>Controllers</source>
        <translation>Регуляторы</translation>
    </message>
    <message>
        <source>Cropped Circular Image</source>
        <translation>Круглое обрезанное изображение</translation>
    </message>
    <message>
        <source>Cropped Image</source>
        <translation>Обрезанное изображение</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Пользовательский</translation>
    </message>
    <message>
        <source>Custom Channels</source>
        <translation>Пользовательские каналы</translation>
    </message>
    <message>
        <source>Custom Line</source>
        <translation>Пользовательская линия</translation>
    </message>
    <message>
        <source>D Gain</source>
        <translation>Коэфф. D</translation>
    </message>
    <message>
        <source>D Negative Limit</source>
        <translation>Отриц. предел D</translation>
    </message>
    <message>
        <source>D Output</source>
        <translation>Выход D</translation>
    </message>
    <message>
        <source>D Positive Limit</source>
        <translation>Полож. предел D</translation>
    </message>
    <message>
        <source>DBC Signal Name</source>
        <translation>Имя сигнала DBC</translation>
    </message>
    <message>
        <source>DBC Units</source>
        <translation>Единицы DBC</translation>
    </message>
    <message>
        <source>Data Mode</source>
        <translation>Режим данных</translation>
    </message>
    <message>
        <source>Data Set</source>
        <translation>Набор данных</translation>
    </message>
    <message>
        <source>Data Set Messages</source>
        <translation>Сообщения набора данных</translation>
    </message>
    <message>
        <source>Data Type</source>
        <translation>Тип данных</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Отладка</translation>
    </message>
    <message>
        <source>Dec. Places</source>
        <translation>Знаков</translation>
    </message>
    <message>
        <source>Decimal Places</source>
        <translation>Десятичные знаки</translation>
    </message>
    <message>
        <source>Decode Formula</source>
        <translation>Формула декодирования</translation>
    </message>
    <message>
        <source>Decode Mode</source>
        <translation>Режим декодирования</translation>
    </message>
    <message>
        <source>Decrement</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Default Location</source>
        <translation>Место по умолчанию</translation>
    </message>
    <message>
        <source>Delete Trigger</source>
        <translation>Удалить триггер</translation>
    </message>
    <message>
        <source>Derivative</source>
        <translation>Производная</translation>
    </message>
    <message>
        <source>Derivative Mode</source>
        <translation>Режим производной</translation>
    </message>
    <message>
        <source>Derivative of Error</source>
        <translation>Производная ошибки</translation>
    </message>
    <message>
        <source>Derivative of Measurement</source>
        <translation>Производная измерения</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Detection Mode</source>
        <translation>Режим обнаружения</translation>
    </message>
    <message>
        <source>Detection Radius (m)</source>
        <translation>Радиус обнаружения (м)</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Диагностика</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Стрелочный</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Цифровой</translation>
    </message>
    <message>
        <source>Digital Channel</source>
        <translation>Цифровой канал</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Направление</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Disable Channel</source>
        <translation>Отключить канал</translation>
    </message>
    <message>
        <source>Disable Input</source>
        <translation>Отключить вход</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <source>Disabled Output Value</source>
        <translation>Значение выхода при отключении</translation>
    </message>
    <message>
        <source>Display Max</source>
        <translation>Макс. отображения</translation>
    </message>
    <message>
        <source>Display Min</source>
        <translation>Мин. отображения</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Отображаемое имя</translation>
    </message>
    <message>
        <source>Do Not Set Location</source>
        <translation>Не задавать место</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Drag Timing Config</source>
        <translation>Настройка драг-рейсинга</translation>
    </message>
    <message>
        <source>Drive Speed (kph)</source>
        <translation>Скорость движения (км/ч)</translation>
    </message>
    <message>
        <source>ECU</source>
        <translation>ЭБУ</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Enable Bus Termination</source>
        <translation>Включить терминатор шины</translation>
    </message>
    <message>
        <source>Enable LIN Bus</source>
        <translation>Включить шину LIN</translation>
    </message>
    <message>
        <source>Enable Speed Fusion</source>
        <translation>Включить слияние скорости</translation>
    </message>
    <message>
        <source>Enable Text Communication</source>
        <translation>Включить текстовую связь</translation>
    </message>
    <message>
        <source>Enable Voice Communication</source>
        <translation>Включить голосовую связь</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Включено</translation>
    </message>
    <message>
        <source>Enabled When</source>
        <translation>Включено, когда</translation>
    </message>
    <message>
        <source>Encode Formula</source>
        <translation>Формула кодирования</translation>
    </message>
    <message>
        <source>End A</source>
        <translation>Конец A</translation>
    </message>
    <message>
        <source>End B</source>
        <translation>Конец B</translation>
    </message>
    <message>
        <source>Endianness</source>
        <translation>Порядок байтов</translation>
    </message>
    <message>
        <source>Enhanced</source>
        <translation>Расширенная</translation>
    </message>
    <message>
        <source>Enum Associations</source>
        <translation>Связи перечислений</translation>
    </message>
    <message>
        <source>Enum Name</source>
        <translation>Имя перечисления</translation>
    </message>
    <message>
        <source>Enumeration</source>
        <translation>Перечисление</translation>
    </message>
    <message>
        <source>Enumeration Text</source>
        <translation>Текст перечисления</translation>
    </message>
    <message>
        <source>Error Channel</source>
        <translation>Канал ошибки</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Европа</translation>
    </message>
    <message>
        <source>Evaluation</source>
        <translation>Вычисление</translation>
    </message>
    <message>
        <source>Evaluation Event</source>
        <translation>Событие вычисления</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Событие</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>События</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Выражение</translation>
    </message>
    <message>
        <source>Expressions</source>
        <translation>Выражения</translation>
    </message>
    <message>
        <source>External pull-up (Ω)</source>
        <translation>Внешняя подтяжка (Ом)</translation>
    </message>
    <message>
        <source>FF Output</source>
        <translation>Выход FF</translation>
    </message>
    <message>
        <source>FL Driven</source>
        <translation>ПЛ ведущее</translation>
    </message>
    <message>
        <source>FL Speed (kph)</source>
        <translation>Скорость ПЛ (км/ч)</translation>
    </message>
    <message>
        <source>FR Driven</source>
        <translation>ПП ведущее</translation>
    </message>
    <message>
        <source>FR Speed (kph)</source>
        <translation>Скорость ПП (км/ч)</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>Коэффициент</translation>
    </message>
    <message>
        <source>Fast Channels</source>
        <translation>Быстрые каналы</translation>
    </message>
    <message>
        <source>Fast Flash</source>
        <translation>Быстрое мигание</translation>
    </message>
    <message>
        <source>Fast Tx Rate</source>
        <translation>Быстрая частота Tx</translation>
    </message>
    <message>
        <source>Fault Detection</source>
        <translation>Обнаружение неисправностей</translation>
    </message>
    <message>
        <source>Feed Forward</source>
        <translation>Упреждение</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>File Selection on Startup</source>
        <translation>Выбор файла при запуске</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Filter (%)</source>
        <translation>Фильтр (%)</translation>
    </message>
    <message>
        <source>Filter Length</source>
        <translation>Длина фильтра</translation>
    </message>
    <message>
        <source>Filter Time (ms)</source>
        <translation>Время фильтра (мс)</translation>
    </message>
    <message>
        <source>Finish Line</source>
        <translation>Линия финиша</translation>
    </message>
    <message>
        <source>Firmware Upgrade</source>
        <translation>Обновление прошивки</translation>
    </message>
    <message>
        <source>Fixed Message</source>
        <translation>Фиксированное сообщение</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Мигание</translation>
    </message>
    <message>
        <source>Flash: On Time (ms)</source>
        <translation>Мигание: время включения (мс)</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Отразить по горизонтали</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Отразить по вертикали</translation>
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
        <translation>Следовать за каналом</translation>
    </message>
    <message>
        <source>Follow Condition</source>
        <translation>Следовать за условием</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Размер шрифта</translation>
    </message>
    <message>
        <source>Force Foreground Rendering</source>
        <translation>Принудительная отрисовка на переднем плане</translation>
    </message>
    <message>
        <source>Forced Condition</source>
        <translation>Принудительное условие</translation>
    </message>
    <message>
        <source>Forced Value</source>
        <translation>Принудительное значение</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Кадры</translation>
    </message>
    <message>
        <source>Frequency Channel</source>
        <translation>Частотный канал</translation>
    </message>
    <message>
        <source>Frequency Inputs</source>
        <translation>Частотные входы</translation>
    </message>
    <message>
        <source>From Channel</source>
        <translation>Из канала</translation>
    </message>
    <message>
        <source>Front Left</source>
        <translation>Переднее левое</translation>
    </message>
    <message>
        <source>Front Right</source>
        <translation>Переднее правое</translation>
    </message>
    <message>
        <source>GPS Speed (kph)</source>
        <translation>Скорость GPS (км/ч)</translation>
    </message>
    <message>
        <source>Gauge Type</source>
        <translation>Тип индикатора</translation>
    </message>
    <message>
        <source>Gauges</source>
        <translation>Индикаторы</translation>
    </message>
    <message>
        <source>Gear</source>
        <translation>Передача</translation>
    </message>
    <message>
        <source>Gears</source>
        <translation>Передачи</translation>
    </message>
    <message>
        <source>Generate Lap &amp; Race Distance Channels from Speed Channel</source>
        <translation>Создать каналы дистанции круга и гонки из канала скорости</translation>
    </message>
    <message>
        <source>Generic Timers</source>
        <translation>Общие таймеры</translation>
    </message>
    <message>
        <source>Greater Than</source>
        <translation>Больше</translation>
    </message>
    <message>
        <source>Greater or equal</source>
        <translation>Больше или равно</translation>
    </message>
    <message>
        <source>Group Name</source>
        <translation>Имя группы</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Группы</translation>
    </message>
    <message>
        <source>Gyro Filter (%)</source>
        <translation>Фильтр гироскопа (%)</translation>
    </message>
    <message>
        <source>Gyroscope</source>
        <translation>Гироскоп</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Оборудование</translation>
    </message>
    <message>
        <source>Has MUXor</source>
        <translation>Есть мультиплексор</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Скрыта</translation>
    </message>
    <message>
        <source>Hide After (s)</source>
        <translation>Скрыть через (с)</translation>
    </message>
    <message>
        <source>Hide Event</source>
        <translation>Событие скрытия</translation>
    </message>
    <message>
        <source>High Colour</source>
        <translation>Верхний цвет</translation>
    </message>
    <message>
        <source>High Input</source>
        <translation>Верхний вход</translation>
    </message>
    <message>
        <source>High Threshold</source>
        <translation>Верхний порог</translation>
    </message>
    <message>
        <source>High Threshold [V]</source>
        <translation>Верхний порог [В]</translation>
    </message>
    <message>
        <source>High Treshold</source>
        <translation>Верхний порог</translation>
    </message>
    <message>
        <source>Horz Align</source>
        <translation>Гориз. выравнивание</translation>
    </message>
    <message>
        <source>Hysteresis</source>
        <translation>Гистерезис</translation>
    </message>
    <message>
        <source>Hysteresis Distance (m)</source>
        <translation>Гистерезис по расстоянию (м)</translation>
    </message>
    <message>
        <source>Hysteresis Time (s)</source>
        <translation>Гистерезис по времени (с)</translation>
    </message>
    <message>
        <source>I Gain</source>
        <translation>Коэфф. I</translation>
    </message>
    <message>
        <source>I Negative Limit</source>
        <translation>Отриц. предел I</translation>
    </message>
    <message>
        <source>I Output</source>
        <translation>Выход I</translation>
    </message>
    <message>
        <source>I Positive Limit</source>
        <translation>Полож. предел I</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>ID Length</source>
        <translation>Длина ID</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Значок</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Image File</source>
        <translation>Файл изображения</translation>
    </message>
    <message>
        <source>Image Name</source>
        <translation>Имя изображения</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Inertial</source>
        <translation>Инерциальный</translation>
    </message>
    <message>
        <source>Initial Value</source>
        <translation>Начальное значение</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Input 1</source>
        <translation>Вход 1</translation>
    </message>
    <message>
        <source>Input 2</source>
        <translation>Вход 2</translation>
    </message>
    <message>
        <source>Input 3</source>
        <translation>Вход 3</translation>
    </message>
    <message>
        <source>Input 4</source>
        <translation>Вход 4</translation>
    </message>
    <message>
        <source>Input Channel</source>
        <translation>Входной канал</translation>
    </message>
    <message>
        <source>Input Count</source>
        <translation>Число входов</translation>
    </message>
    <message>
        <source>Input Value</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Input [Hz]</source>
        <translation>Вход [Гц]</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Входы</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Целое</translation>
    </message>
    <message>
        <source>Integral Reset When</source>
        <translation>Сброс интеграла, когда</translation>
    </message>
    <message>
        <source>Internal Tyre Sensor</source>
        <translation>Внутренний датчик шины</translation>
    </message>
    <message>
        <source>Interpolate</source>
        <translation>Интерполировать</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Инвертировать</translation>
    </message>
    <message>
        <source>Kalman Filter Tuning</source>
        <translation>Настройка фильтра Калмана</translation>
    </message>
    <message>
        <source>Lap Distance Channel</source>
        <translation>Канал дистанции круга</translation>
    </message>
    <message>
        <source>Lap Timing Config</source>
        <translation>Настройка хронометража кругов</translation>
    </message>
    <message>
        <source>Lap Timing Enable</source>
        <translation>Включить хронометраж кругов</translation>
    </message>
    <message>
        <source>Lat (°)</source>
        <translation>Шир. (°)</translation>
    </message>
    <message>
        <source>Lat A (°)</source>
        <translation>Шир. A (°)</translation>
    </message>
    <message>
        <source>Lat B (°)</source>
        <translation>Шир. B (°)</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Слой</translation>
    </message>
    <message>
        <source>Layer Group</source>
        <translation>Группа слоёв</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Слои</translation>
    </message>
    <message>
        <source>Led 0</source>
        <translation>Светодиод 0</translation>
    </message>
    <message>
        <source>Led 1</source>
        <translation>Светодиод 1</translation>
    </message>
    <message>
        <source>Led 10</source>
        <translation>Светодиод 10</translation>
    </message>
    <message>
        <source>Led 11</source>
        <translation>Светодиод 11</translation>
    </message>
    <message>
        <source>Led 12</source>
        <translation>Светодиод 12</translation>
    </message>
    <message>
        <source>Led 13</source>
        <translation>Светодиод 13</translation>
    </message>
    <message>
        <source>Led 14</source>
        <translation>Светодиод 14</translation>
    </message>
    <message>
        <source>Led 15</source>
        <translation>Светодиод 15</translation>
    </message>
    <message>
        <source>Led 2</source>
        <translation>Светодиод 2</translation>
    </message>
    <message>
        <source>Led 3</source>
        <translation>Светодиод 3</translation>
    </message>
    <message>
        <source>Led 4</source>
        <translation>Светодиод 4</translation>
    </message>
    <message>
        <source>Led 5</source>
        <translation>Светодиод 5</translation>
    </message>
    <message>
        <source>Led 6</source>
        <translation>Светодиод 6</translation>
    </message>
    <message>
        <source>Led 7</source>
        <translation>Светодиод 7</translation>
    </message>
    <message>
        <source>Led 8</source>
        <translation>Светодиод 8</translation>
    </message>
    <message>
        <source>Led 9</source>
        <translation>Светодиод 9</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Длина</translation>
    </message>
    <message>
        <source>Length (bytes)</source>
        <translation>Длина (байты)</translation>
    </message>
    <message>
        <source>Less Than</source>
        <translation>Меньше</translation>
    </message>
    <message>
        <source>Less than</source>
        <translation>Меньше</translation>
    </message>
    <message>
        <source>Lin</source>
        <translation>LIN</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Линейная</translation>
    </message>
    <message>
        <source>Little Endian</source>
        <translation>Little Endian</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Место</translation>
    </message>
    <message>
        <source>Log File Name Prefix</source>
        <translation>Префикс имени файла журнала</translation>
    </message>
    <message>
        <source>Logged Channels</source>
        <translation>Записываемые каналы</translation>
    </message>
    <message>
        <source>Logged Events</source>
        <translation>Записываемые события</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Регистратор</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Запись данных</translation>
    </message>
    <message>
        <source>Logic</source>
        <translation>Логика</translation>
    </message>
    <message>
        <source>Logic Off Delay (ms)</source>
        <translation>Задержка выключения логики (мс)</translation>
    </message>
    <message>
        <source>Logic On Delay (ms)</source>
        <translation>Задержка включения логики (мс)</translation>
    </message>
    <message>
        <source>Logic Output Channel</source>
        <translation>Выходной канал логики</translation>
    </message>
    <message>
        <source>Long (°)</source>
        <translation>Долг. (°)</translation>
    </message>
    <message>
        <source>Long A (°)</source>
        <translation>Долг. A (°)</translation>
    </message>
    <message>
        <source>Long B (°)</source>
        <translation>Долг. B (°)</translation>
    </message>
    <message>
        <source>Longitudinal Accel (m/s²)</source>
        <translation>Продольное ускорение (м/с²)</translation>
    </message>
    <message>
        <source>Low Colour</source>
        <translation>Нижний цвет</translation>
    </message>
    <message>
        <source>Low Input</source>
        <translation>Нижний вход</translation>
    </message>
    <message>
        <source>Low Threshold</source>
        <translation>Нижний порог</translation>
    </message>
    <message>
        <source>Low Threshold [V]</source>
        <translation>Нижний порог [В]</translation>
    </message>
    <message>
        <source>Low Treshold</source>
        <translation>Нижний порог</translation>
    </message>
    <message>
        <source>Lowpass Frequency (Hz)</source>
        <translation>Частота ФНЧ (Гц)</translation>
    </message>
    <message>
        <source>Lowpass Frequency Override (Hz)</source>
        <translation>Переопределение частоты ФНЧ (Гц)</translation>
    </message>
    <message>
        <source>M&apos;plexing</source>
        <translation>Мультиплексирование</translation>
    </message>
    <message>
        <source>MUXed</source>
        <translation>Мультиплексирован</translation>
    </message>
    <message>
        <source>MUXor</source>
        <translation>Мультиплексор</translation>
    </message>
    <message>
        <source>Mapping</source>
        <translation>Отображение</translation>
    </message>
    <message>
        <source>Mapping Type</source>
        <translation>Тип отображения</translation>
    </message>
    <message>
        <source>Math</source>
        <translation>Математика</translation>
    </message>
    <message>
        <source>Math Groups</source>
        <translation>Математические группы</translation>
    </message>
    <message>
        <source>Max 64 Fast Channels</source>
        <translation>Не более 64 быстрых каналов</translation>
    </message>
    <message>
        <source>Max 64 Slow Channels</source>
        <translation>Не более 64 медленных каналов</translation>
    </message>
    <message>
        <source>Max Angle (°)</source>
        <translation>Макс. угол (°)</translation>
    </message>
    <message>
        <source>Max Colour</source>
        <translation>Цвет максимума</translation>
    </message>
    <message>
        <source>Max Time</source>
        <translation>Макс. время</translation>
    </message>
    <message>
        <source>Max Value</source>
        <translation>Макс. значение</translation>
    </message>
    <message>
        <source>Maximum Value</source>
        <translation>Максимальное значение</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>Message Channel</source>
        <translation>Канал сообщения</translation>
    </message>
    <message>
        <source>Message Font Size</source>
        <translation>Размер шрифта сообщения</translation>
    </message>
    <message>
        <source>Message Triggers</source>
        <translation>Триггеры сообщений</translation>
    </message>
    <message>
        <source>Message Type</source>
        <translation>Тип сообщения</translation>
    </message>
    <message>
        <source>Mid Band End</source>
        <translation>Конец средней зоны</translation>
    </message>
    <message>
        <source>Mid Band Start</source>
        <translation>Начало средней зоны</translation>
    </message>
    <message>
        <source>Mid Colour</source>
        <translation>Средний цвет</translation>
    </message>
    <message>
        <source>Min Angle (°)</source>
        <translation>Мин. угол (°)</translation>
    </message>
    <message>
        <source>Min Colour</source>
        <translation>Цвет минимума</translation>
    </message>
    <message>
        <source>Min Value</source>
        <translation>Мин. значение</translation>
    </message>
    <message>
        <source>Minimum Value</source>
        <translation>Минимальное значение</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>Multi Colour</source>
        <translation>Многоцветный</translation>
    </message>
    <message>
        <source>Multi Image</source>
        <translation>Несколько изображений</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Навигация</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Никогда</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>New Gauge</source>
        <translation>Новый индикатор</translation>
    </message>
    <message>
        <source>New Layer</source>
        <translation>Новый слой</translation>
    </message>
    <message>
        <source>New Overlay</source>
        <translation>Новое наложение</translation>
    </message>
    <message>
        <source>New Screen</source>
        <translation>Новый экран</translation>
    </message>
    <message>
        <source>Next Layer Event</source>
        <translation>Событие следующего слоя</translation>
    </message>
    <message>
        <source>Next Screen</source>
        <translation>Следующий экран</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Nor</source>
        <translation>ИЛИ-НЕ</translation>
    </message>
    <message>
        <source>Norm Colour</source>
        <translation>Обычный цвет</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>Северная Америка</translation>
    </message>
    <message>
        <source>Not Set</source>
        <translation>Не задано</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Примечания</translation>
    </message>
    <message>
        <source>OBD2 Client</source>
        <translation>Клиент OBD2</translation>
    </message>
    <message>
        <source>OBD2 Server</source>
        <translation>Сервер OBD2</translation>
    </message>
    <message>
        <source>Odometer</source>
        <translation>Одометр</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Off Time (ms)</source>
        <translation>Время выключения (мс)</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Смещение</translation>
    </message>
    <message>
        <source>On Change</source>
        <translation>При изменении</translation>
    </message>
    <message>
        <source>On Condition</source>
        <translation>При условии</translation>
    </message>
    <message>
        <source>On Entered Event</source>
        <translation>Событие при входе</translation>
    </message>
    <message>
        <source>On Event</source>
        <translation>При событии</translation>
    </message>
    <message>
        <source>On Exited Event</source>
        <translation>Событие при выходе</translation>
    </message>
    <message>
        <source>On Expired Event</source>
        <translation>Событие по истечении</translation>
    </message>
    <message>
        <source>On Logic False Output Event</source>
        <translation>Событие при ложном выходе логики</translation>
    </message>
    <message>
        <source>On Logic True Output Event</source>
        <translation>Событие при истинном выходе логики</translation>
    </message>
    <message>
        <source>On Max Time</source>
        <translation>При макс. времени</translation>
    </message>
    <message>
        <source>On Timer Start</source>
        <translation>При запуске таймера</translation>
    </message>
    <message>
        <source>On Timer Stop</source>
        <translation>При остановке таймера</translation>
    </message>
    <message>
        <source>Opacity (%)</source>
        <translation>Непрозрачность (%)</translation>
    </message>
    <message>
        <source>Or</source>
        <translation>ИЛИ</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Output Channel</source>
        <translation>Выходной канал</translation>
    </message>
    <message>
        <source>Output Negative Limit</source>
        <translation>Отриц. предел выхода</translation>
    </message>
    <message>
        <source>Output Offset</source>
        <translation>Смещение выхода</translation>
    </message>
    <message>
        <source>Output Positive Limit</source>
        <translation>Полож. предел выхода</translation>
    </message>
    <message>
        <source>Output Scalar</source>
        <translation>Множитель выхода</translation>
    </message>
    <message>
        <source>Output Status Channel</source>
        <translation>Канал состояния выхода</translation>
    </message>
    <message>
        <source>Output Value</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Overlays</source>
        <translation>Наложения</translation>
    </message>
    <message>
        <source>P Gain</source>
        <translation>Коэфф. P</translation>
    </message>
    <message>
        <source>P Negative Limit</source>
        <translation>Отриц. предел P</translation>
    </message>
    <message>
        <source>P Output</source>
        <translation>Выход P</translation>
    </message>
    <message>
        <source>P Positive Limit</source>
        <translation>Полож. предел P</translation>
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
        <translation>PID 0x{hex2:pid}{when:description: - $}{unless:enabled: (отключён)}</translation>
    </message>
    <message>
        <source>PID Discovery</source>
        <translation>Обнаружение PID</translation>
    </message>
    <message>
        <source>PID Responses</source>
        <translation>Ответы PID</translation>
    </message>
    <message>
        <source>PID Width (bytes)</source>
        <translation>Ширина PID (байты)</translation>
    </message>
    <message>
        <source>PIDs for this Service</source>
        <translation>PID этой службы</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>Парольная фраза</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Шаблон</translation>
    </message>
    <message>
        <source>Pattern Size</source>
        <translation>Размер шаблона</translation>
    </message>
    <message>
        <source>Pause Logging</source>
        <translation>Приостановить запись</translation>
    </message>
    <message>
        <source>Period (ms)</source>
        <translation>Период (мс)</translation>
    </message>
    <message>
        <source>Persistent</source>
        <translation>Сохраняемый</translation>
    </message>
    <message>
        <source>Persistent Channels</source>
        <translation>Сохраняемые каналы</translation>
    </message>
    <message>
        <source>Pid Controllers</source>
        <translation>ПИД-регуляторы</translation>
    </message>
    <message>
        <source>Pitch Angular Rate (deg/s)</source>
        <translation>Угловая скорость тангажа (°/с)</translation>
    </message>
    <message>
        <source>Pivot X</source>
        <translation>Ось вращения X</translation>
    </message>
    <message>
        <source>Pivot Y</source>
        <translation>Ось вращения Y</translation>
    </message>
    <message>
        <source>Power-On Input</source>
        <translation>Вход включения питания</translation>
    </message>
    <message>
        <source>Previous Layer Event</source>
        <translation>Событие предыдущего слоя</translation>
    </message>
    <message>
        <source>Previous Screen</source>
        <translation>Предыдущий экран</translation>
    </message>
    <message>
        <source>Product String</source>
        <translation>Строка продукта</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Публиковать</translation>
    </message>
    <message>
        <source>Pull-up</source>
        <translation>Подтяжка</translation>
    </message>
    <message>
        <source>Push to Talk Condition Setup</source>
        <translation>Настройка условия «нажми и говори»</translation>
    </message>
    <message>
        <source>P{row1} - {message}</source>
        <translation>P{row1} - {message}</translation>
    </message>
    <message>
        <source>Quick Messages</source>
        <translation>Быстрые сообщения</translation>
    </message>
    <message>
        <source>RL Driven</source>
        <translation>ЗЛ ведущее</translation>
    </message>
    <message>
        <source>RL Speed (kph)</source>
        <translation>Скорость ЗЛ (км/ч)</translation>
    </message>
    <message>
        <source>RR Driven</source>
        <translation>ЗП ведущее</translation>
    </message>
    <message>
        <source>RR Speed (kph)</source>
        <translation>Скорость ЗП (км/ч)</translation>
    </message>
    <message>
        <source>RX Address End (hex)</source>
        <translation>Конец адресов RX (hex)</translation>
    </message>
    <message>
        <source>RX Address Start (hex)</source>
        <translation>Начало адресов RX (hex)</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Диапазон</translation>
    </message>
    <message>
        <source>Range Hysteresis</source>
        <translation>Гистерезис диапазона</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Частота</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Чтение</translation>
    </message>
    <message>
        <source>Rear Left</source>
        <translation>Заднее левое</translation>
    </message>
    <message>
        <source>Rear Right</source>
        <translation>Заднее правое</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Приём</translation>
    </message>
    <message>
        <source>Refresh Screen</source>
        <translation>Обновить экран</translation>
    </message>
    <message>
        <source>Repeat Hold Off Duration (s)</source>
        <translation>Пауза перед повтором (с)</translation>
    </message>
    <message>
        <source>Request Interval (ms)</source>
        <translation>Интервал запросов (мс)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Reset Condition</source>
        <translation>Условие сброса</translation>
    </message>
    <message>
        <source>Reset From Channel</source>
        <translation>Сброс от канала</translation>
    </message>
    <message>
        <source>Reset From Channel Condition</source>
        <translation>Условие сброса от канала</translation>
    </message>
    <message>
        <source>Reset From Channel Event</source>
        <translation>Событие сброса от канала</translation>
    </message>
    <message>
        <source>Reset From Channel Mode</source>
        <translation>Режим сброса от канала</translation>
    </message>
    <message>
        <source>Reset Timer</source>
        <translation>Сбросить таймер</translation>
    </message>
    <message>
        <source>Reset Value</source>
        <translation>Значение сброса</translation>
    </message>
    <message>
        <source>Reset Value Event</source>
        <translation>Событие сброса значения</translation>
    </message>
    <message>
        <source>Reset Value Mode</source>
        <translation>Режим сброса значения</translation>
    </message>
    <message>
        <source>Resistance</source>
        <translation>Сопротивление</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Справа</translation>
    </message>
    <message>
        <source>Row Axis</source>
        <translation>Ось строк</translation>
    </message>
    <message>
        <source>Row Axis Channel</source>
        <translation>Канал оси строк</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Строки</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Sat. Max Channel</source>
        <translation>Канал макс. насыщения</translation>
    </message>
    <message>
        <source>Sat. Min Channel</source>
        <translation>Канал мин. насыщения</translation>
    </message>
    <message>
        <source>Screens</source>
        <translation>Экраны</translation>
    </message>
    <message>
        <source>Sector Line</source>
        <translation>Линия сектора</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>Секторы</translation>
    </message>
    <message>
        <source>Select Next Track Event</source>
        <translation>Событие выбора следующей трассы</translation>
    </message>
    <message>
        <source>Select Previous Track Event</source>
        <translation>Событие выбора предыдущей трассы</translation>
    </message>
    <message>
        <source>Select Region</source>
        <translation>Выбор региона</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Последовательный</translation>
    </message>
    <message>
        <source>Server Listen Address (hex)</source>
        <translation>Адрес прослушивания сервера (hex)</translation>
    </message>
    <message>
        <source>Server Response Address (hex)</source>
        <translation>Адрес ответа сервера (hex)</translation>
    </message>
    <message>
        <source>Service Hosts (Advanced)</source>
        <translation>Адреса служб (дополнительно)</translation>
    </message>
    <message>
        <source>Service ID (hex)</source>
        <translation>ID службы (hex)</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Службы</translation>
    </message>
    <message>
        <source>Set LED 0</source>
        <translation>Включить светодиод 0</translation>
    </message>
    <message>
        <source>Set LED 1</source>
        <translation>Включить светодиод 1</translation>
    </message>
    <message>
        <source>Set LED 10</source>
        <translation>Включить светодиод 10</translation>
    </message>
    <message>
        <source>Set LED 11</source>
        <translation>Включить светодиод 11</translation>
    </message>
    <message>
        <source>Set LED 12</source>
        <translation>Включить светодиод 12</translation>
    </message>
    <message>
        <source>Set LED 13</source>
        <translation>Включить светодиод 13</translation>
    </message>
    <message>
        <source>Set LED 14</source>
        <translation>Включить светодиод 14</translation>
    </message>
    <message>
        <source>Set LED 15</source>
        <translation>Включить светодиод 15</translation>
    </message>
    <message>
        <source>Set LED 2</source>
        <translation>Включить светодиод 2</translation>
    </message>
    <message>
        <source>Set LED 3</source>
        <translation>Включить светодиод 3</translation>
    </message>
    <message>
        <source>Set LED 4</source>
        <translation>Включить светодиод 4</translation>
    </message>
    <message>
        <source>Set LED 5</source>
        <translation>Включить светодиод 5</translation>
    </message>
    <message>
        <source>Set LED 6</source>
        <translation>Включить светодиод 6</translation>
    </message>
    <message>
        <source>Set LED 7</source>
        <translation>Включить светодиод 7</translation>
    </message>
    <message>
        <source>Set LED 8</source>
        <translation>Включить светодиод 8</translation>
    </message>
    <message>
        <source>Set LED 9</source>
        <translation>Включить светодиод 9</translation>
    </message>
    <message>
        <source>Set Point Channel</source>
        <translation>Канал уставки</translation>
    </message>
    <message>
        <source>Set Screen</source>
        <translation>Задать экран</translation>
    </message>
    <message>
        <source>Set Static Screen</source>
        <translation>Задать статический экран</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Shadow Opacity (%)</source>
        <translation>Непрозрачность тени (%)</translation>
    </message>
    <message>
        <source>Shift Calculation</source>
        <translation>Расчёт переключения</translation>
    </message>
    <message>
        <source>Shift Pattern</source>
        <translation>Шаблон переключения</translation>
    </message>
    <message>
        <source>Short Name</source>
        <translation>Краткое имя</translation>
    </message>
    <message>
        <source>Show Event</source>
        <translation>Событие показа</translation>
    </message>
    <message>
        <source>Show on Event</source>
        <translation>Показать по событию</translation>
    </message>
    <message>
        <source>Sigma Ba (m/s²)</source>
        <translation>Сигма Ba (м/с²)</translation>
    </message>
    <message>
        <source>Sigma Bg (rad/s)</source>
        <translation>Сигма Bg (рад/с)</translation>
    </message>
    <message>
        <source>Sigma CAN (kph)</source>
        <translation>Сигма CAN (км/ч)</translation>
    </message>
    <message>
        <source>Sigma GPS (kph)</source>
        <translation>Сигма GPS (км/ч)</translation>
    </message>
    <message>
        <source>Sigma Theta (rad)</source>
        <translation>Сигма Theta (рад)</translation>
    </message>
    <message>
        <source>Sigma V (kph)</source>
        <translation>Сигма V (км/ч)</translation>
    </message>
    <message>
        <source>Sigma Vert (m/s²)</source>
        <translation>Сигма Vert (м/с²)</translation>
    </message>
    <message>
        <source>Sigma Wheel (kph)</source>
        <translation>Сигма колеса (км/ч)</translation>
    </message>
    <message>
        <source>Signal Midpoint (V)</source>
        <translation>Средняя точка сигнала (В)</translation>
    </message>
    <message>
        <source>Signals</source>
        <translation>Сигналы</translation>
    </message>
    <message>
        <source>Signed</source>
        <translation>Знаковый</translation>
    </message>
    <message>
        <source>Single Colour</source>
        <translation>Один цвет</translation>
    </message>
    <message>
        <source>Single Value</source>
        <translation>Одно значение</translation>
    </message>
    <message>
        <source>Slip Gate (kph)</source>
        <translation>Порог пробуксовки (км/ч)</translation>
    </message>
    <message>
        <source>Slow Channels</source>
        <translation>Медленные каналы</translation>
    </message>
    <message>
        <source>Slow Flash</source>
        <translation>Медленное мигание</translation>
    </message>
    <message>
        <source>Slow Tx Rate</source>
        <translation>Медленная частота Tx</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Постоянно</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Источник</translation>
    </message>
    <message>
        <source>Speed Channel</source>
        <translation>Канал скорости</translation>
    </message>
    <message>
        <source>Speed Drop (km/h):</source>
        <translation>Падение скорости (км/ч):</translation>
    </message>
    <message>
        <source>Speed Fusion Config</source>
        <translation>Настройка слияния скорости</translation>
    </message>
    <message>
        <source>Speed Input (km/h)</source>
        <translation>Входная скорость (км/ч)</translation>
    </message>
    <message>
        <source>Splash</source>
        <translation>Заставка</translation>
    </message>
    <message>
        <source>Start Angle (°)</source>
        <translation>Начальный угол (°)</translation>
    </message>
    <message>
        <source>Start Condition</source>
        <translation>Условие запуска</translation>
    </message>
    <message>
        <source>Start Conditions</source>
        <translation>Условия запуска</translation>
    </message>
    <message>
        <source>Start Line</source>
        <translation>Линия старта</translation>
    </message>
    <message>
        <source>Start Logging</source>
        <translation>Начать запись</translation>
    </message>
    <message>
        <source>Start Timer</source>
        <translation>Запустить таймер</translation>
    </message>
    <message>
        <source>Starting Screen</source>
        <translation>Начальный экран</translation>
    </message>
    <message>
        <source>Startup File</source>
        <translation>Файл запуска</translation>
    </message>
    <message>
        <source>Startup Track Selection</source>
        <translation>Выбор трассы при запуске</translation>
    </message>
    <message>
        <source>Static Screens</source>
        <translation>Статические экраны</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Status Channel</source>
        <translation>Канал состояния</translation>
    </message>
    <message>
        <source>Status Texts</source>
        <translation>Тексты состояний</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Шаг</translation>
    </message>
    <message>
        <source>Stop Condition</source>
        <translation>Условие остановки</translation>
    </message>
    <message>
        <source>Stop Conditions</source>
        <translation>Условия остановки</translation>
    </message>
    <message>
        <source>Stop Timer</source>
        <translation>Остановить таймер</translation>
    </message>
    <message>
        <source>Subname Path</source>
        <translation>Путь подимени</translation>
    </message>
    <message>
        <source>Sweep (°)</source>
        <translation>Развёртка (°)</translation>
    </message>
    <message>
        <source>Sweep Angle (°)</source>
        <translation>Угол развёртки (°)</translation>
    </message>
    <message>
        <source>Switches</source>
        <translation>Переключатели</translation>
    </message>
    <message>
        <source>System Summary</source>
        <translation>Сводка по системе</translation>
    </message>
    <message>
        <source>TX Address (hex)</source>
        <translation>Адрес TX (hex)</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Таблица</translation>
    </message>
    <message>
        <source>Table Channels</source>
        <translation>Каналы таблиц</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Таблицы</translation>
    </message>
    <message>
        <source>Tavrel TPMS</source>
        <translation>Tavrel TPMS</translation>
    </message>
    <message>
        <source>Telemetry Consumer</source>
        <translation>Потребитель телеметрии</translation>
    </message>
    <message>
        <source>Telemetry Consumer Host</source>
        <translation>Хост потребителя телеметрии</translation>
    </message>
    <message>
        <source>Telemetry Credentials</source>
        <translation>Доступ к телеметрии</translation>
    </message>
    <message>
        <source>Telemetry Provider</source>
        <translation>Поставщик телеметрии</translation>
    </message>
    <message>
        <source>Telemetry Provider Host</source>
        <translation>Хост поставщика телеметрии</translation>
    </message>
    <message>
        <source>Test Value</source>
        <translation>Тестовое значение</translation>
    </message>
    <message>
        <source>Test Value Max</source>
        <translation>Макс. тестового значения</translation>
    </message>
    <message>
        <source>Test Value Min</source>
        <translation>Мин. тестового значения</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Text Colour</source>
        <translation>Цвет текста</translation>
    </message>
    <message>
        <source>Text Communication</source>
        <translation>Текстовая связь</translation>
    </message>
    <message>
        <source>Text Server Host</source>
        <translation>Хост текстового сервера</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Timer 1</source>
        <translation>Таймер 1</translation>
    </message>
    <message>
        <source>Timer 2</source>
        <translation>Таймер 2</translation>
    </message>
    <message>
        <source>Timer 3</source>
        <translation>Таймер 3</translation>
    </message>
    <message>
        <source>Timer 4</source>
        <translation>Таймер 4</translation>
    </message>
    <message>
        <source>Timer 5</source>
        <translation>Таймер 5</translation>
    </message>
    <message>
        <source>Timer 6</source>
        <translation>Таймер 6</translation>
    </message>
    <message>
        <source>Timer 7</source>
        <translation>Таймер 7</translation>
    </message>
    <message>
        <source>Timer 8</source>
        <translation>Таймер 8</translation>
    </message>
    <message>
        <source>Toggle</source>
        <translation>Переключение</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Трассы</translation>
    </message>
    <message>
        <source>Transmit</source>
        <translation>Передача</translation>
    </message>
    <message>
        <source>Transmit Events</source>
        <translation>Передавать события</translation>
    </message>
    <message>
        <source>Trigger Event</source>
        <translation>Событие-триггер</translation>
    </message>
    <message>
        <source>Trigger Type</source>
        <translation>Тип триггера</translation>
    </message>
    <message>
        <source>Trip 1 Reset Event</source>
        <translation>Событие сброса пробега 1</translation>
    </message>
    <message>
        <source>Trip 2 Reset Event</source>
        <translation>Событие сброса пробега 2</translation>
    </message>
    <message>
        <source>Trip 3 Reset Event</source>
        <translation>Событие сброса пробега 3</translation>
    </message>
    <message>
        <source>Trip 4 Reset Event</source>
        <translation>Событие сброса пробега 4</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Единицы</translation>
    </message>
    <message>
        <source>Unspecified</source>
        <translation>Не указано</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Use Default Location</source>
        <translation>Использовать место по умолчанию</translation>
    </message>
    <message>
        <source>Use SSL/TLS</source>
        <translation>Использовать SSL/TLS</translation>
    </message>
    <message>
        <source>User Channels</source>
        <translation>Каналы пользователя</translation>
    </message>
    <message>
        <source>User Enums</source>
        <translation>Польз. перечисления</translation>
    </message>
    <message>
        <source>Validate SSL Certificate</source>
        <translation>Проверять сертификат SSL</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Value Channel</source>
        <translation>Канал значения</translation>
    </message>
    <message>
        <source>Value Reset Condition</source>
        <translation>Условие сброса значения</translation>
    </message>
    <message>
        <source>Value Str</source>
        <translation>Строка значения</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Значения</translation>
    </message>
    <message>
        <source>Valve Cap Sensor</source>
        <translation>Датчик в колпачке ниппеля</translation>
    </message>
    <message>
        <source>Variable Name</source>
        <translation>Имя переменной</translation>
    </message>
    <message>
        <source>Vehicle Name</source>
        <translation>Имя автомобиля</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Vert Align</source>
        <translation>Верт. выравнивание</translation>
    </message>
    <message>
        <source>Vertical Accel (m/s²)</source>
        <translation>Вертикальное ускорение (м/с²)</translation>
    </message>
    <message>
        <source>Vertices</source>
        <translation>Вершины</translation>
    </message>
    <message>
        <source>Virtual Inputs</source>
        <translation>Виртуальные входы</translation>
    </message>
    <message>
        <source>Visible on Hover</source>
        <translation>Видна при наведении</translation>
    </message>
    <message>
        <source>Voice Communication</source>
        <translation>Голосовая связь</translation>
    </message>
    <message>
        <source>Voice Server Host</source>
        <translation>Хост голосового сервера</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Напряжение</translation>
    </message>
    <message>
        <source>Voltage Inputs</source>
        <translation>Входы напряжения</translation>
    </message>
    <message>
        <source>Voltage Reference [V]</source>
        <translation>Опорное напряжение [В]</translation>
    </message>
    <message>
        <source>Warning Max</source>
        <translation>Макс. предупреждения</translation>
    </message>
    <message>
        <source>Warning Min</source>
        <translation>Мин. предупреждения</translation>
    </message>
    <message>
        <source>When the Control Channel value is 0, low brightness is used; any other value results in high brightness being used.</source>
        <translation>При значении управляющего канала 0 используется низкая яркость; при любом другом значении — высокая.</translation>
    </message>
    <message>
        <source>When the control channel value is between 0 and 100, it acts as the brightness level, while any values beyond this range are restricted to this range.</source>
        <translation>Значение управляющего канала от 0 до 100 задаёт уровень яркости; значения вне этого диапазона ограничиваются им.</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Wifi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Wrap</source>
        <translation>Циклически</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>X Position</source>
        <translation>Позиция X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Y Position</source>
        <translation>Позиция Y</translation>
    </message>
    <message>
        <source>Yaw Orientation (°)</source>
        <translation>Ориентация по рысканию (°)</translation>
    </message>
    <message>
        <source>Z Position</source>
        <translation>Позиция Z</translation>
    </message>
    <message>
        <source>Zones</source>
        <translation>Зоны</translation>
    </message>
    <message>
        <source>value * 10</source>
        <translation>value * 10</translation>
    </message>
    <message>
        <source>{arrow:inputChannelId:outputChannelId|{name|New Input}}</source>
        <translation>{arrow:inputChannelId:outputChannelId|{name|Новый вход}}</translation>
    </message>
    <message>
        <source>{channel:channelId|Unknown Channel}</source>
        <translation>{channel:channelId|Неизвестный канал}</translation>
    </message>
    <message>
        <source>{channel:outputChannelId|Unknown Channel}</source>
        <translation>{channel:outputChannelId|Неизвестный канал}</translation>
    </message>
    <message>
        <source>{channel:outputChannel|Unknown Channel}</source>
        <translation>{channel:outputChannel|Неизвестный канал}</translation>
    </message>
    <message>
        <source>{event:triggerEvent|(Unconfigured Trigger)}</source>
        <translation>{event:triggerEvent|(Триггер не настроен)}</translation>
    </message>
    <message>
        <source>{message|(empty)}</source>
        <translation>{message|(пусто)}</translation>
    </message>
    <message>
        <source>{name|CAN Data Set}</source>
        <translation>{name|Набор данных CAN}</translation>
    </message>
    <message>
        <source>{name|Condition Group}</source>
        <translation>{name|Группа условий}</translation>
    </message>
    <message>
        <source>{name|Logging Group}</source>
        <translation>{name|Группа записи}</translation>
    </message>
    <message>
        <source>{name|Math Group}</source>
        <translation>{name|Математическая группа}</translation>
    </message>
    <message>
        <source>{name|New Condition}</source>
        <translation>{name|Новое условие}</translation>
    </message>
    <message>
        <source>{name|New Group}</source>
        <translation>{name|Новая группа}</translation>
    </message>
    <message>
        <source>{name|New Layer}</source>
        <translation>{name|Новый слой}</translation>
    </message>
    <message>
        <source>{name|New Overlay}</source>
        <translation>{name|Новое наложение}</translation>
    </message>
    <message>
        <source>{name|New Screen}</source>
        <translation>{name|Новый экран}</translation>
    </message>
    <message>
        <source>{name|New Table}</source>
        <translation>{name|Новая таблица}</translation>
    </message>
    <message>
        <source>{name|PID {pid}} ({periodMs} ms)</source>
        <translation>{name|PID {pid}} ({periodMs} мс)</translation>
    </message>
    <message>
        <source>{name|Track}{unless:enabled: (Disabled)}</source>
        <translation>{name|Трасса}{unless:enabled: (отключена)}</translation>
    </message>
    <message>
        <source>{name|Zone}</source>
        <translation>{name|Зона}</translation>
    </message>
    <message>
        <source>{pattern|(empty)}</source>
        <translation>{pattern|(пусто)}</translation>
    </message>
    <message>
        <source>{rangeStart} to {rangeEnd}</source>
        <translation>{rangeStart}–{rangeEnd}</translation>
    </message>
    <message>
        <source>needs 2 to 16 letters, digits, spaces, underscores or hyphens</source>
        <translation>требуется от 2 до 16 букв, цифр, пробелов, подчёркиваний или дефисов</translation>
    </message>
    <message>
        <source>needs 8 to 63 characters without spaces</source>
        <translation>требуется от 8 до 63 символов без пробелов</translation>
    </message>
    <message>
        <source>needs a letter or underscore followed by letters, digits and underscores</source>
        <translation>требуется буква или подчёркивание, затем буквы, цифры и подчёркивания</translation>
    </message>
    <message>
        <source>takes only letters, digits, underscores and hyphens</source>
        <translation>допускаются только буквы, цифры, подчёркивания и дефисы</translation>
    </message>
    <message>
        <source>Value FontSize</source>
        <translation>Размер шрифта значения</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>Выравнивание вниз</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>Выравнивание HCenter</translation>
    </message>
    <message>
        <source>Align HNone</source>
        <translation>Выравнивание HNone</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Выравнивание влево</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Выравнивание вправо</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>Выравнивание вверх</translation>
    </message>
    <message>
        <source>Align VCenter</source>
        <translation>Выравнивание VCenter</translation>
    </message>
    <message>
        <source>Align VNone</source>
        <translation>Выравнивание VNone</translation>
    </message>
    <message>
        <source>Anti Clockwise</source>
        <translation>Против часовой стрелки</translation>
    </message>
    <message>
        <source>Auto Select Using GPS</source>
        <translation>Автовыбор по GPS</translation>
    </message>
    <message>
        <source>Auto Select Using Location</source>
        <translation>Автовыбор по месту</translation>
    </message>
    <message>
        <source>Bit Rate 0</source>
        <translation>Скорость передачи 0</translation>
    </message>
    <message>
        <source>Bit Rate 1 Mbps</source>
        <translation>Скорость передачи 1 Mbps</translation>
    </message>
    <message>
        <source>Bit Rate 125 kbps</source>
        <translation>Скорость передачи 125 kbps</translation>
    </message>
    <message>
        <source>Bit Rate 250 kbps</source>
        <translation>Скорость передачи 250 kbps</translation>
    </message>
    <message>
        <source>Bit Rate 500 kbps</source>
        <translation>Скорость передачи 500 kbps</translation>
    </message>
    <message>
        <source>Compressed Data</source>
        <translation>Сжатые данные</translation>
    </message>
    <message>
        <source>Create New File</source>
        <translation>Создать новый файл</translation>
    </message>
    <message>
        <source>Down Left</source>
        <translation>Вниз влево</translation>
    </message>
    <message>
        <source>Down Right</source>
        <translation>Вниз вправо</translation>
    </message>
    <message>
        <source>Dual Brightness Mode</source>
        <translation>Режим двух яркостей</translation>
    </message>
    <message>
        <source>Dynamic Brightness Mode</source>
        <translation>Режим динамической яркости</translation>
    </message>
    <message>
        <source>Equal</source>
        <translation>Равно</translation>
    </message>
    <message>
        <source>Event Logic Off</source>
        <translation>Логика событий выкл.</translation>
    </message>
    <message>
        <source>External Off</source>
        <translation>Внешняя выкл.</translation>
    </message>
    <message>
        <source>Fast Rate 1 Hz</source>
        <translation>Быстрая частота 1 Гц</translation>
    </message>
    <message>
        <source>Fast Rate 10 Hz</source>
        <translation>Быстрая частота 10 Гц</translation>
    </message>
    <message>
        <source>Fast Rate 2 Hz</source>
        <translation>Быстрая частота 2 Гц</translation>
    </message>
    <message>
        <source>Fast Rate 25 Hz</source>
        <translation>Быстрая частота 25 Гц</translation>
    </message>
    <message>
        <source>Fast Rate 5 Hz</source>
        <translation>Быстрая частота 5 Гц</translation>
    </message>
    <message>
        <source>Fast Rate 50 Hz</source>
        <translation>Быстрая частота 50 Гц</translation>
    </message>
    <message>
        <source>Greater Than Or Equal To</source>
        <translation>Больше или равно</translation>
    </message>
    <message>
        <source>High 15 V</source>
        <translation>Высокий 15 В</translation>
    </message>
    <message>
        <source>Less Than Or Equal To</source>
        <translation>Меньше или равно</translation>
    </message>
    <message>
        <source>Log 10 Hz</source>
        <translation>Запись 10 Гц</translation>
    </message>
    <message>
        <source>Log 100 Hz</source>
        <translation>Запись 100 Гц</translation>
    </message>
    <message>
        <source>Log 1000 Hz</source>
        <translation>Запись 1000 Гц</translation>
    </message>
    <message>
        <source>Log 2000 Hz</source>
        <translation>Запись 2000 Гц</translation>
    </message>
    <message>
        <source>Log 50 Hz</source>
        <translation>Запись 50 Гц</translation>
    </message>
    <message>
        <source>Log 500 Hz</source>
        <translation>Запись 500 Гц</translation>
    </message>
    <message>
        <source>Low 5 V</source>
        <translation>Низкий 5 В</translation>
    </message>
    <message>
        <source>No Gauge</source>
        <translation>Без индикатора</translation>
    </message>
    <message>
        <source>No Hysteresis</source>
        <translation>Без гистерезиса</translation>
    </message>
    <message>
        <source>Non Linear</source>
        <translation>Нелинейная</translation>
    </message>
    <message>
        <source>Not Equal</source>
        <translation>Не равно</translation>
    </message>
    <message>
        <source>Periodic 10 Hz</source>
        <translation>Периодически 10 Гц</translation>
    </message>
    <message>
        <source>Periodic 100 Hz</source>
        <translation>Периодически 100 Гц</translation>
    </message>
    <message>
        <source>Periodic 1000 Hz</source>
        <translation>Периодически 1000 Гц</translation>
    </message>
    <message>
        <source>Periodic 50 Hz</source>
        <translation>Периодически 50 Гц</translation>
    </message>
    <message>
        <source>Periodic 500 Hz</source>
        <translation>Периодически 500 Гц</translation>
    </message>
    <message>
        <source>Raw Data</source>
        <translation>Необработанные данные</translation>
    </message>
    <message>
        <source>Serial Decode NEMAGps</source>
        <translation>Последовательное декодирование NEMAGps</translation>
    </message>
    <message>
        <source>Serial Decode Off</source>
        <translation>Последовательное декодирование выкл.</translation>
    </message>
    <message>
        <source>Serial Decode Raw Console</source>
        <translation>Последовательное декодирование, необработанная консоль</translation>
    </message>
    <message>
        <source>Single Brightness Mode</source>
        <translation>Режим одной яркости</translation>
    </message>
    <message>
        <source>Slow Rate 1 Hz</source>
        <translation>Медленная частота 1 Гц</translation>
    </message>
    <message>
        <source>Slow Rate 10 Hz</source>
        <translation>Медленная частота 10 Гц</translation>
    </message>
    <message>
        <source>Slow Rate 2 Hz</source>
        <translation>Медленная частота 2 Гц</translation>
    </message>
    <message>
        <source>Slow Rate 5 Hz</source>
        <translation>Медленная частота 5 Гц</translation>
    </message>
    <message>
        <source>Start Finish Line</source>
        <translation>Линия старта и финиша</translation>
    </message>
    <message>
        <source>Up Left</source>
        <translation>Вверх влево</translation>
    </message>
    <message>
        <source>Up Right</source>
        <translation>Вверх вправо</translation>
    </message>
    <message>
        <source>Use Specific File</source>
        <translation>Использовать заданный файл</translation>
    </message>
    <message>
        <source>_ 1 k Internal</source>
        <translation>_ 1 k внутр.</translation>
    </message>
    <message>
        <source>{name|Service 0x{hex:serviceId}}{unless:enabled: (Disabled)}</source>
        <translation>{name|Служба 0x{hex:serviceId}}{unless:enabled: (отключена)}</translation>
    </message>
</context>
<context>
    <name>ScreenExchangeBar</name>
    <message>
        <source>Export Layer</source>
        <translation>Экспорт слоя</translation>
    </message>
    <message>
        <source>Export Screen</source>
        <translation>Экспорт экрана</translation>
    </message>
    <message>
        <source>Import Layer</source>
        <translation>Импорт слоя</translation>
    </message>
    <message>
        <source>Import Screen</source>
        <translation>Импорт экрана</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Слой</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Экран</translation>
    </message>
    <message>
        <source>Export Layer...</source>
        <translation>Экспорт слоя...</translation>
    </message>
    <message>
        <source>Export Screen...</source>
        <translation>Экспорт экрана...</translation>
    </message>
    <message>
        <source>Import Layer...</source>
        <translation>Импорт слоя...</translation>
    </message>
    <message>
        <source>Import Screen...</source>
        <translation>Импорт экрана...</translation>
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
        <translation>Настройки последовательной шины</translation>
    </message>
</context>
<context>
    <name>SerialConsole</name>
    <message>
        <source>RS232 Console</source>
        <translation>Консоль RS232</translation>
    </message>
</context>
<context>
    <name>SerialConsoleView</name>
    <message>
        <source>Resume</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Following</source>
        <translation>Слежение</translation>
    </message>
    <message>
        <source>Follow</source>
        <translation>Следить</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Type command and press Enter...</source>
        <translation>Введите команду и нажмите Enter...</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>NMEA / PAIR Helper</source>
        <translation>Помощник NMEA / PAIR</translation>
    </message>
    <message>
        <source>PAIR062,0  or  GPGLL,...</source>
        <translation>PAIR062,0  или  GPGLL,...</translation>
    </message>
    <message>
        <source>Send NMEA</source>
        <translation>Отправить NMEA</translation>
    </message>
</context>
<context>
    <name>ShiftLightView</name>
    <message>
        <source>Shift Lights</source>
        <translation>Индикатор переключения</translation>
    </message>
    <message>
        <source>Please choose a color</source>
        <translation>Выберите цвет</translation>
    </message>
    <message>
        <source>Shift Calculation</source>
        <translation>Расчёт переключения</translation>
    </message>
    <message>
        <source>Gears</source>
        <translation>Передачи</translation>
    </message>
    <message>
        <source>Gear</source>
        <translation>Передача</translation>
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
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Shift Pattern</source>
        <translation>Шаблон переключения</translation>
    </message>
    <message>
        <source>Pattern Size</source>
        <translation>Размер шаблона</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Мигание</translation>
    </message>
    <message>
        <source>Brightness Table</source>
        <translation>Таблица яркости</translation>
    </message>
</context>
<context>
    <name>SpeedFusionView</name>
    <message>
        <source>Speed Fusion</source>
        <translation>Слияние скорости</translation>
    </message>
</context>
<context>
    <name>SqlConsoleView</name>
    <message>
        <source>Execute</source>
        <translation>Выполнить</translation>
    </message>
</context>
<context>
    <name>SwitchesConfig</name>
    <message>
        <source>Switch Logic</source>
        <translation>Логика переключателей</translation>
    </message>
    <message>
        <source>Add Switch</source>
        <translation>Добавить переключатель</translation>
    </message>
</context>
<context>
    <name>TablesSetup</name>
    <message>
        <source>Tables</source>
        <translation>Таблицы</translation>
    </message>
    <message>
        <source>Add Table</source>
        <translation>Добавить таблицу</translation>
    </message>
</context>
<context>
    <name>TelemetryCredentials</name>
    <message>
        <source>Telemetry Credentials</source>
        <translation>Доступ к телеметрии</translation>
    </message>
    <message>
        <source>Save Telemetry Settings</source>
        <translation>Сохранить настройки телеметрии</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Поставщик</translation>
    </message>
    <message>
        <source>Consumer</source>
        <translation>Потребитель</translation>
    </message>
    <message>
        <source>Raw Bandwidth</source>
        <translation>Полоса без сжатия</translation>
    </message>
    <message>
        <source>Compressed Bandwidth</source>
        <translation>Полоса со сжатием</translation>
    </message>
    <message>
        <source>Compression Ratio</source>
        <translation>Степень сжатия</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Voice Connection</source>
        <translation>Голосовое соединение</translation>
    </message>
    <message>
        <source>Voice Transmitting</source>
        <translation>Передача голоса</translation>
    </message>
    <message>
        <source>Voice Receiving</source>
        <translation>Приём голоса</translation>
    </message>
    <message>
        <source>Voice Error</source>
        <translation>Ошибка голоса</translation>
    </message>
    <message>
        <source>Text Connection</source>
        <translation>Текстовое соединение</translation>
    </message>
    <message>
        <source>Text Error</source>
        <translation>Ошибка текста</translation>
    </message>
</context>
<context>
    <name>TelemetrySetup</name>
    <message>
        <source>Telemetry</source>
        <translation>Телеметрия</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Поставщик</translation>
    </message>
    <message>
        <source>Consumer</source>
        <translation>Потребитель</translation>
    </message>
    <message>
        <source>Provider Master</source>
        <translation>Ведущий поставщик</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Consumer Master</source>
        <translation>Ведущий потребитель</translation>
    </message>
</context>
<context>
    <name>TextCommunicationSetup</name>
    <message>
        <source>Text Chat</source>
        <translation>Текстовый чат</translation>
    </message>
    <message>
        <source>Quick Messages</source>
        <translation>Быстрые сообщения</translation>
    </message>
    <message>
        <source>Add Quick Message</source>
        <translation>Добавить быстрое сообщение</translation>
    </message>
    <message>
        <source>Send Now</source>
        <translation>Отправить сейчас</translation>
    </message>
    <message>
        <source>Last Messages</source>
        <translation>Последние сообщения</translation>
    </message>
    <message>
        <source>Quick message sent</source>
        <translation>Быстрое сообщение отправлено</translation>
    </message>
</context>
<context>
    <name>TimersConfig</name>
    <message>
        <source>Timers</source>
        <translation>Таймеры</translation>
    </message>
    <message>
        <source>Add Timer</source>
        <translation>Добавить таймер</translation>
    </message>
</context>
<context>
    <name>TrackFilesPresenter</name>
    <message>
        <source>no file was chosen</source>
        <translation>файл не выбран</translation>
    </message>
    <message>
        <source>The track file %1 could not be exported to %2 (%3)</source>
        <translation>Не удалось экспортировать файл трассы %1 в %2 (%3)</translation>
    </message>
</context>
<context>
    <name>TrackMapView</name>
    <message>
        <source>Pick Track Position</source>
        <translation>Выбрать позицию трассы</translation>
    </message>
    <message>
        <source>Pick Line End A</source>
        <translation>Выбрать конец линии A</translation>
    </message>
    <message>
        <source>Pick Line End B</source>
        <translation>Выбрать конец линии B</translation>
    </message>
    <message>
        <source>Pick Vertex</source>
        <translation>Выбрать вершину</translation>
    </message>
    <message>
        <source>Click the map to place the position; Escape cancels.</source>
        <translation>Щёлкните по карте, чтобы задать позицию; Escape — отмена.</translation>
    </message>
    <message>
        <source>Drag a line end or a vertex to move it; drag the map to look around.</source>
        <translation>Перетащите конец линии или вершину, чтобы переместить их; перетащите карту, чтобы осмотреться.</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Centre on the Track</source>
        <translation>Центрировать на трассе</translation>
    </message>
</context>
<context>
    <name>TrackSetupView</name>
    <message>
        <source>Track Setup</source>
        <translation>Настройка трассы</translation>
    </message>
    <message>
        <source>Import lines from track map (geoJSON)</source>
        <translation>Импорт линий с карты трассы (GeoJSON)</translation>
    </message>
    <message>
        <source>GeoJSON files (*.geojson *.json)</source>
        <translation>Файлы GeoJSON (*.geojson *.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Трассы</translation>
    </message>
    <message>
        <source>Add Track</source>
        <translation>Добавить трассу</translation>
    </message>
    <message>
        <source>Export Track</source>
        <translation>Экспорт трассы</translation>
    </message>
    <message>
        <source>Import Track</source>
        <translation>Импорт трассы</translation>
    </message>
    <message>
        <source>New Track</source>
        <translation>Новая трасса</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>Секторы</translation>
    </message>
    <message>
        <source>Zones</source>
        <translation>Зоны</translation>
    </message>
    <message>
        <source>Add Line</source>
        <translation>Добавить линию</translation>
    </message>
    <message>
        <source>Start Line</source>
        <translation>Линия старта</translation>
    </message>
    <message>
        <source>Sector %1</source>
        <translation>Сектор %1</translation>
    </message>
    <message>
        <source>Add Zone</source>
        <translation>Добавить зону</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Зона</translation>
    </message>
    <message>
        <source>Zone requires at least 3 vertices</source>
        <translation>Зоне нужно не менее 3 вершин</translation>
    </message>
    <message>
        <source>Vertices</source>
        <translation>Вершины</translation>
    </message>
</context>
<context>
    <name>TvCatalogueList</name>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
</context>
<context>
    <name>TvChannelPicker</name>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Search events</source>
        <translation>Поиск событий</translation>
    </message>
    <message>
        <source>Search channels</source>
        <translation>Поиск каналов</translation>
    </message>
</context>
<context>
    <name>TvColorPicker</name>
    <message>
        <source>Color Picker</source>
        <translation>Выбор цвета</translation>
    </message>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Очистить историю</translation>
    </message>
</context>
<context>
    <name>TvDataLoggerControls</name>
    <message>
        <source>Window (ms)</source>
        <translation>Окно (мс)</translation>
    </message>
    <message>
        <source>Clear Logged Data</source>
        <translation>Очистить записанные данные</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Save Log</source>
        <translation>Сохранить журнал</translation>
    </message>
    <message>
        <source>Save Visible</source>
        <translation>Сохранить видимое</translation>
    </message>
    <message>
        <source>Read Log</source>
        <translation>Прочитать журнал</translation>
    </message>
    <message>
        <source>Could not read the data log</source>
        <translation>Не удалось прочитать журнал данных</translation>
    </message>
    <message>
        <source>Read Data Log</source>
        <translation>Чтение журнала данных</translation>
    </message>
    <message>
        <source>Save Data Log</source>
        <translation>Сохранение журнала данных</translation>
    </message>
    <message>
        <source>Data Log File (*.dlf)</source>
        <translation>Файл журнала данных (*.dlf)</translation>
    </message>
    <message>
        <source>Save Visible Data Log</source>
        <translation>Сохранение видимой части журнала данных</translation>
    </message>
</context>
<context>
    <name>TvDataLoggerTimePlot</name>
    <message>
        <source>Plot settings</source>
        <translation>Настройки графика</translation>
    </message>
</context>
<context>
    <name>TvDrawer</name>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Скрыть</translation>
    </message>
</context>
<context>
    <name>TvPage</name>
    <message>
        <source>1 value here the display cannot use. %1</source>
        <translation>Здесь 1 значение, которое дисплей не может использовать. %1</translation>
    </message>
    <message>
        <source>%1 values here the display cannot use. %2</source>
        <translation>Значений, которые дисплей не может использовать: %1. %2</translation>
    </message>
</context>
<context>
    <name>TvPopup</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>TvReleaseNotesView</name>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Next beta</source>
        <translation>Следующая бета</translation>
    </message>
    <message>
        <source>Known issues</source>
        <translation>Известные проблемы</translation>
    </message>
    <message>
        <source>BETA</source>
        <translation>БЕТА</translation>
    </message>
</context>
<context>
    <name>TvStyleEditor</name>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Reset (restart software after clicking)</source>
        <translation>Сброс (после нажатия перезапустите программу)</translation>
    </message>
</context>
<context>
    <name>TvTableAxisSetup</name>
    <message>
        <source>Configure Axes</source>
        <translation>Настроить оси</translation>
    </message>
    <message>
        <source>Column Axis (X)</source>
        <translation>Ось столбцов (X)</translation>
    </message>
    <message>
        <source>Row Axis (Y)</source>
        <translation>Ось строк (Y)</translation>
    </message>
    <message>
        <source>Cells</source>
        <translation>Ячейки</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Шаг</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Максимум</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Сгенерировать</translation>
    </message>
    <message>
        <source>No breakpoints were generated: Start, Step and Maximum must be numbers and Step must be above 0.</source>
        <translation>Точки разбиения не созданы: Начало, Шаг и Максимум должны быть числами, а Шаг — больше 0.</translation>
    </message>
    <message>
        <source>No breakpoints were generated: Maximum (%1) is below Start (%2).</source>
        <translation>Точки разбиения не созданы: Максимум (%1) меньше Начала (%2).</translation>
    </message>
    <message>
        <source>%1 breakpoints were asked for, but an axis holds at most %2: the axis ends at %3 instead of %4.</source>
        <translation>Запрошено %1 точек разбиения, но ось вмещает не более %2: ось заканчивается на %3 вместо %4.</translation>
    </message>
</context>
<context>
    <name>TvTableEdit</name>
    <message>
        <source>Configure Axes</source>
        <translation>Настроить оси</translation>
    </message>
    <message>
        <source>Load Table Configuration</source>
        <translation>Загрузить конфигурацию таблицы</translation>
    </message>
    <message>
        <source>Save Table Configuration</source>
        <translation>Сохранить конфигурацию таблицы</translation>
    </message>
    <message>
        <source>Hide 3D View</source>
        <translation>Скрыть 3D-вид</translation>
    </message>
    <message>
        <source>Show 3D View</source>
        <translation>Показать 3D-вид</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Axes Not Configured</source>
        <translation>Оси не настроены</translation>
    </message>
    <message>
        <source>The table has no cells yet. Configure Axes gives it its rows and columns.</source>
        <translation>В таблице пока нет ячеек. Строки и столбцы задаются кнопкой «Настроить оси».</translation>
    </message>
    <message>
        <source>Cell %1, %2</source>
        <translation>Ячейка %1, %2</translation>
    </message>
</context>
<context>
    <name>TvTimePlotQuickAdd</name>
    <message>
        <source>Add Channels</source>
        <translation>Добавить каналы</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Remove the channel</source>
        <translation>Убрать канал</translation>
    </message>
</context>
<context>
    <name>TvTimePlotRange</name>
    <message>
        <source>Min</source>
        <translation>Мин.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <source>Autoscale</source>
        <translation>Автомасштаб</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>Канал %1</translation>
    </message>
</context>
<context>
    <name>TvTimePlotSettings</name>
    <message>
        <source>Plot Settings</source>
        <translation>Настройки графика</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Remove the channel</source>
        <translation>Убрать канал</translation>
    </message>
</context>
<context>
    <name>TvToastOverlay</name>
    <message>
        <source>Warnings and errors</source>
        <translation>Предупреждения и ошибки</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>No warnings or errors recorded</source>
        <translation>Предупреждений и ошибок нет</translation>
    </message>
</context>
<context>
    <name>UnsavedWorkQuestion</name>
    <message>
        <source>Unsaved Changes</source>
        <translation>Несохранённые изменения</translation>
    </message>
    <message>
        <source>The configuration has changes that are neither saved to a file nor written to the display. Save them first?</source>
        <translation>В конфигурации есть изменения, которые не сохранены в файл и не записаны на дисплей. Сначала сохранить их?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Отменить изменения</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>UserChannels</name>
    <message>
        <source>User Events</source>
        <translation>События пользователя</translation>
    </message>
    <message>
        <source>User Channels</source>
        <translation>Каналы пользователя</translation>
    </message>
    <message>
        <source>Add Event</source>
        <translation>Добавить событие</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Добавить канал</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Новое событие</translation>
    </message>
    <message>
        <source>New Channel</source>
        <translation>Новый канал</translation>
    </message>
</context>
<context>
    <name>UserEnumEditor</name>
    <message>
        <source>User Enums</source>
        <translation>Польз. перечисления</translation>
    </message>
    <message>
        <source>Import from DBC</source>
        <translation>Импорт из DBC</translation>
    </message>
    <message>
        <source>Add Enum</source>
        <translation>Добавить перечисление</translation>
    </message>
    <message>
        <source>New Enum</source>
        <translation>Новое перечисление</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Значения</translation>
    </message>
    <message>
        <source>Add Value</source>
        <translation>Добавить значение</translation>
    </message>
</context>
<context>
    <name>VirtualInputsView</name>
    <message>
        <source>Virtual Inputs</source>
        <translation>Виртуальные входы</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Добавить группу</translation>
    </message>
    <message>
        <source>Export Group</source>
        <translation>Экспорт группы</translation>
    </message>
    <message>
        <source>Import Group</source>
        <translation>Импорт группы</translation>
    </message>
    <message>
        <source>Add Input</source>
        <translation>Добавить вход</translation>
    </message>
</context>
<context>
    <name>VoiceCommunicationSetup</name>
    <message>
        <source>Voice Comms</source>
        <translation>Голосовая связь</translation>
    </message>
    <message>
        <source>Push to Talk On</source>
        <translation>«Нажми и говори» вкл.</translation>
    </message>
    <message>
        <source>Push to Talk Off</source>
        <translation>«Нажми и говори» выкл.</translation>
    </message>
    <message>
        <source>Push to Talk Toggle</source>
        <translation>«Нажми и говори» переключение</translation>
    </message>
    <message>
        <source>Push to talk switched on</source>
        <translation>«Нажми и говори» включено</translation>
    </message>
    <message>
        <source>Push to talk switched off</source>
        <translation>«Нажми и говори» выключено</translation>
    </message>
    <message>
        <source>Push to talk toggled</source>
        <translation>«Нажми и говори» переключено</translation>
    </message>
</context>
<context>
    <name>WifiSettings</name>
    <message>
        <source>WIFI Setup</source>
        <translation>Настройка Wi-Fi</translation>
    </message>
    <message>
        <source>The display must be restarted after a Wi-Fi change is written before the change takes effect.</source>
        <translation>После записи изменения Wi-Fi дисплей нужно перезапустить, чтобы изменение вступило в силу.</translation>
    </message>
    <message>
        <source>Save WiFi Settings</source>
        <translation>Сохранить настройки Wi-Fi</translation>
    </message>
</context>
<context>
    <name>communications</name>
    <message>
        <source>Display detected at address</source>
        <translation>Дисплей обнаружен по адресу</translation>
    </message>
    <message>
        <source>Downloading channel database...</source>
        <translation>Загрузка базы каналов...</translation>
    </message>
    <message>
        <source>Reading device file list...</source>
        <translation>Чтение списка файлов устройства...</translation>
    </message>
    <message>
        <source>Downloading file %1 of %2</source>
        <translation>Загрузка файла %1 из %2</translation>
    </message>
    <message>
        <source>Downloading configuration...</source>
        <translation>Загрузка конфигурации...</translation>
    </message>
    <message>
        <source>Device Locked</source>
        <translation>Устройство заблокировано</translation>
    </message>
    <message>
        <source>Device Unlocked</source>
        <translation>Устройство разблокировано</translation>
    </message>
    <message>
        <source>Odometer Reset Failed</source>
        <translation>Ошибка сброса одометра</translation>
    </message>
    <message>
        <source>Odometer Reset</source>
        <translation>Одометр сброшен</translation>
    </message>
    <message>
        <source>Odometer Reset Failed - Invalid Code</source>
        <translation>Ошибка сброса одометра: неверный код</translation>
    </message>
    <message>
        <source>Received CAN message on device</source>
        <translation>Получено сообщение CAN на устройстве</translation>
    </message>
    <message>
        <source>Sent CAN message on device</source>
        <translation>Отправлено сообщение CAN на устройстве</translation>
    </message>
    <message>
        <source>Could not open: </source>
        <translation>Не удалось открыть: </translation>
    </message>
    <message>
        <source>Uploading firmware to device...</source>
        <translation>Загрузка прошивки на устройство...</translation>
    </message>
    <message>
        <source>Firmware declined by device. Installation of the same version is not allowed.</source>
        <translation>Устройство отклонило прошивку. Установка той же версии не допускается.</translation>
    </message>
    <message>
        <source>Failed to communicate with device</source>
        <translation>Не удалось связаться с устройством</translation>
    </message>
    <message>
        <source>The display&apos;s channel database could not be read: %1</source>
        <translation>Не удалось прочитать базу каналов дисплея: %1</translation>
    </message>
    <message>
        <source>The display&apos;s file list could not be read: %1</source>
        <translation>Не удалось прочитать список файлов дисплея: %1</translation>
    </message>
    <message>
        <source>The display&apos;s file %1 could not be stored on this computer</source>
        <translation>Файл дисплея %1 не удалось сохранить на этом компьютере</translation>
    </message>
    <message>
        <source>The display&apos;s file %1 could not be read: %2</source>
        <translation>Не удалось прочитать файл дисплея %1: %2</translation>
    </message>
    <message>
        <source>The display&apos;s configuration could not be read: %1</source>
        <translation>Не удалось прочитать конфигурацию дисплея: %1</translation>
    </message>
    <message>
        <source>Lock Failed</source>
        <translation>Ошибка блокировки</translation>
    </message>
    <message>
        <source>Unlock Failed - Invalid Code</source>
        <translation>Ошибка разблокировки: неверный код</translation>
    </message>
    <message>
        <source>Unlock Failed</source>
        <translation>Ошибка разблокировки</translation>
    </message>
    <message>
        <source>The display did not send its file %1</source>
        <translation>Дисплей не отправил свой файл %1</translation>
    </message>
    <message>
        <source>The display is not connected</source>
        <translation>Дисплей не подключён</translation>
    </message>
    <message>
        <source>There is no configuration to write</source>
        <translation>Нет конфигурации для записи</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 и ещё %2</translation>
    </message>
    <message>
        <source>The display did not remove %1: %2</source>
        <translation>Дисплей не удалил %1: %2</translation>
    </message>
    <message>
        <source>The display did not take the configuration: %1</source>
        <translation>Дисплей не принял конфигурацию: %1</translation>
    </message>
    <message>
        <source>Kept on the display, no usable copy on this computer: %1</source>
        <translation>Оставлено на дисплее, пригодной копии здесь нет: %1</translation>
    </message>
    <message>
        <source>The file %1 (%2 of %3) could not be read on this computer</source>
        <translation>Не удалось прочитать файл %1 (%2 из %3) на этом компьютере</translation>
    </message>
    <message>
        <source>The file %1 (%2 of %3) could not be sent to the display: %4</source>
        <translation>Не удалось отправить файл %1 (%2 из %3) на дисплей: %4</translation>
    </message>
    <message>
        <source>The CAN message could not be received on the display</source>
        <translation>Не удалось принять CAN-сообщение на дисплее</translation>
    </message>
    <message>
        <source>The CAN message could not be sent on the display</source>
        <translation>Не удалось отправить CAN-сообщение на дисплее</translation>
    </message>
    <message>
        <source>The line could not be sent on the display</source>
        <translation>Не удалось отправить строку на дисплее</translation>
    </message>
    <message>
        <source>The screen could not be shown on the display</source>
        <translation>Не удалось показать экран на дисплее</translation>
    </message>
    <message>
        <source>The firmware could not be uploaded to the display</source>
        <translation>Не удалось загрузить прошивку на дисплей</translation>
    </message>
    <message>
        <source>there are no settings to write</source>
        <translation>нет настроек для записи</translation>
    </message>
    <message>
        <source>The time zone could not be set on the display (%1); it keeps its own.</source>
        <translation>Не удалось установить часовой пояс на дисплее (%1); он сохраняет свой.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Kept on the display, not read here: %1</source>
        <translation>Оставлено на дисплее, здесь не прочитано: %1</translation>
    </message>
    <message>
        <source>Kept on the display, changed there since it was read: %1</source>
        <translation>Оставлено на дисплее, изменено там после чтения: %1</translation>
    </message>
    <message>
        <source>The display&apos;s file %1 was not read: it is %2, more than one transfer carries (%3).</source>
        <translation>Файл дисплея %1 не прочитан: его размер %2, больше, чем вмещает одна передача (%3).</translation>
    </message>
    <message>
        <source>The file %1 (%2 of %3) was not sent: it is %4; the display takes files of less than %5</source>
        <translation>Файл %1 (%2 из %3) не отправлен: его размер %4; дисплей принимает только файлы меньше %5</translation>
    </message>
</context>
<context>
    <name>AssetCheck</name>
    <message>
        <source>its name does not end in one of %1</source>
        <translation>его имя не оканчивается ни на одно из %1</translation>
    </message>
    <message>
        <source>it holds no readable track record</source>
        <translation>он не содержит читаемой записи трассы</translation>
    </message>
    <message>
        <source>it is not a readable %1 image</source>
        <translation>это не читаемое изображение %1</translation>
    </message>
    <message>
        <source>it is not a readable font</source>
        <translation>это не читаемый шрифт</translation>
    </message>
    <message>
        <source>it is not in the %1 format</source>
        <translation>он не в формате %1</translation>
    </message>
    <message>
        <source>it is cut short: it holds %1 bytes, where its own header says %2</source>
        <translation>он обрезан: в нём %1 байт, а его собственный заголовок указывает %2</translation>
    </message>
    <message>
        <source>it is cut short: it ends after %1 bytes, before the end its format marks</source>
        <translation>он обрезан: он заканчивается после %1 байт, раньше конца, который отмечает его формат</translation>
    </message>
    <message>
        <source>it is a damaged %1 image</source>
        <translation>это повреждённое изображение %1</translation>
    </message>
    <message>
        <source>it holds no movie</source>
        <translation>он не содержит видео</translation>
    </message>
    <message>
        <source>its %1 data would take far longer to decode than an image of its size can need</source>
        <translation>декодирование его данных %1 заняло бы намного больше времени, чем может понадобиться изображению такого размера</translation>
    </message>
    <message>
        <source>its font data would take far longer to read than a font of its size can need</source>
        <translation>чтение данных этого шрифта заняло бы гораздо больше времени, чем может понадобиться шрифту такого размера</translation>
    </message>
</context>
<context>
    <name>FileIntake</name>
    <message>
        <source>%1 could not be added: %2.</source>
        <translation>Не удалось добавить %1: %2.</translation>
    </message>
    <message>
        <source>The track file %1 could not be imported: %2.</source>
        <translation>Не удалось импортировать файл трассы %1: %2.</translation>
    </message>
    <message>
        <source>%1 could not be copied to the library: %2.</source>
        <translation>Не удалось скопировать %1 в библиотеку: %2.</translation>
    </message>
    <message>
        <source>%1 could not be copied to the display&apos;s files: %2.</source>
        <translation>Не удалось скопировать %1 в файлы дисплея: %2.</translation>
    </message>
    <message>
        <source>Checking %1 (%2 of %3)...</source>
        <translation>Проверка %1 (%2 из %3)...</translation>
    </message>
</context>
<context>
    <name>FilesPresenter</name>
    <message>
        <source>it could not be read: %1</source>
        <translation>его не удалось прочитать: %1</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>его не удалось прочитать</translation>
    </message>
    <message>
        <source>The file %1 was refused: %2.</source>
        <translation>Файл %1 отклонён: %2.</translation>
    </message>
    <message>
        <source>the display&apos;s files were replaced while it was being checked</source>
        <translation>файлы дисплея были заменены во время его проверки</translation>
    </message>
    <message>
        <source>the library was emptied while it was being checked</source>
        <translation>библиотека была очищена во время его проверки</translation>
    </message>
    <message>
        <source>it is %1; the display takes files of less than %2</source>
        <translation>его размер %1; дисплей принимает только файлы меньше %2</translation>
    </message>
</context>
<context>
    <name>DocumentBound</name>
    <message>
        <source>A dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>%1 was closed: the configuration it was opened for was replaced by another.</source>
        <translation>%1 закрыт: конфигурация, для которой он был открыт, заменена другой.</translation>
    </message>
    <message>
        <source>%1 was closed: the configuration it was opened for was closed.</source>
        <translation>%1 закрыт: конфигурация, для которой он был открыт, закрыта.</translation>
    </message>
</context>
<context>
    <name>FileCollection</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>это папка, а не файл</translation>
    </message>
    <message>
        <source>it is a pipe, not a file</source>
        <translation>это канал, а не файл</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>это сокет, а не файл</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>это устройство, а не файл</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>это не файл</translation>
    </message>
</context>
</TS>
