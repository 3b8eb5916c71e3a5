<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AlarmSetup</name>
    <message>
        <source>Alarms</source>
        <translation>Alarmas</translation>
    </message>
    <message>
        <source>Alarms are evaluated in priority order; an alarm stays active until its acknowledge event occurs or its auto-acknowledge time has passed. The display keeps the channels Alarm Message, Alarm Priority and Alarm Value, and raises the events Alarm Begin and Alarm End.</source>
        <translation>Las alarmas se evalúan por orden de prioridad; una alarma sigue activa hasta que ocurre su evento de confirmación o transcurre su tiempo de confirmación automática. El display mantiene los canales Alarm Message, Alarm Priority y Alarm Value, y genera los eventos Alarm Begin y Alarm End.</translation>
    </message>
    <message>
        <source>Add Alarm</source>
        <translation>Añadir alarma</translation>
    </message>
</context>
<context>
    <name>AnalogChannelView</name>
    <message>
        <source>Analog Inputs</source>
        <translation>Entradas analógicas</translation>
    </message>
    <message>
        <source>Voltage Channel %1</source>
        <translation>Canal de tensión %1</translation>
    </message>
</context>
<context>
    <name>AssetLibraryView</name>
    <message>
        <source>Add to the library</source>
        <translation>Añadir a la biblioteca</translation>
    </message>
    <message>
        <source>Add to the display&apos;s files</source>
        <translation>Añadir a los archivos del display</translation>
    </message>
    <message>
        <source>On the display</source>
        <translation>En el display</translation>
    </message>
    <message>
        <source>No files.</source>
        <translation>No hay archivos.</translation>
    </message>
    <message>
        <source>The display&apos;s files show here after reading its configuration.</source>
        <translation>Los archivos del display aparecen aquí después de leer su configuración.</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Añadir...</translation>
    </message>
    <message>
        <source>Copy to Library</source>
        <translation>Copiar a la biblioteca</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>Your own files, ready for any configuration.</source>
        <translation>Sus propios archivos, listos para cualquier configuración.</translation>
    </message>
    <message>
        <source>Copy to Display</source>
        <translation>Copiar al display</translation>
    </message>
    <message>
        <source>%1 could not be removed.</source>
        <translation>No se ha podido eliminar %1.</translation>
    </message>
    <message>
        <source>on the display only, no copy on this computer</source>
        <translation>solo en el display, sin copia en este equipo</translation>
    </message>
</context>
<context>
    <name>AsyncCrashSender</name>
    <message>
        <source>Downloading Crash Report from Device</source>
        <translation>Descargando el informe de fallo del dispositivo</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>Error en la descarga</translation>
    </message>
    <message>
        <source>Uploading Crash Report to Server</source>
        <translation>Subiendo el informe de fallo al servidor</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completado</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>Error en la subida</translation>
    </message>
    <message>
        <source>The display&apos;s crash report is larger than %1; it was not sent.</source>
        <translation>El informe de fallo del display supera %1; no se ha enviado.</translation>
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
        <translation>Ajustes de Bluetooth</translation>
    </message>
    <message>
        <source>Start Pairing</source>
        <translation>Iniciar emparejamiento</translation>
    </message>
    <message>
        <source>Save Bluetooth Settings</source>
        <translation>Guardar ajustes de Bluetooth</translation>
    </message>
    <message>
        <source>The display is looking for a device to pair with</source>
        <translation>El display está buscando un dispositivo para emparejar</translation>
    </message>
</context>
<context>
    <name>CameraInputSelector</name>
    <message>
        <source>Cameras</source>
        <translation>Cámaras</translation>
    </message>
    <message>
        <source>Select Camera Input %1</source>
        <translation>Elegir cámara %1</translation>
    </message>
    <message>
        <source>Camera input %1 selected on the display</source>
        <translation>Cámara %1 elegida en el display</translation>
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
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Recepción</translation>
    </message>
    <message>
        <source>Transmit</source>
        <translation>Transmisión</translation>
    </message>
    <message>
        <source>OBD2 Client</source>
        <translation>Cliente OBD2</translation>
    </message>
    <message>
        <source>OBD2 Server</source>
        <translation>Servidor OBD2</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Hexadecimal</translation>
    </message>
    <message>
        <source>CAN Bus Settings</source>
        <translation>Ajustes del bus CAN</translation>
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
        <translation>ACTIVO</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>desactivado</translation>
    </message>
    <message>
        <source>OBD2 Server Settings</source>
        <translation>Ajustes del servidor OBD2</translation>
    </message>
    <message>
        <source>Export Server Config</source>
        <translation>Exportar config. del servidor</translation>
    </message>
    <message>
        <source>Import Server Config</source>
        <translation>Importar config. del servidor</translation>
    </message>
    <message>
        <source>Encode formulas read the channel&apos;s current value as &quot;value&quot; and give one number, written big-endian into the byte count, or an array of bytes. Examples: value, value * 10, int(value), [value, 0xFF], value &gt; 50 ? 0x01 : 0x00. An empty formula answers zero bytes.</source>
        <translation>Las fórmulas de codificación leen el valor actual del canal como &quot;value&quot; y dan un número, escrito en big-endian en el número de bytes, o un array de bytes. Ejemplos: value, value * 10, int(value), [value, 0xFF], value &gt; 50 ? 0x01 : 0x00. Una fórmula vacía da cero bytes.</translation>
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
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Export as DBC</source>
        <translation>Exportar como DBC</translation>
    </message>
    <message>
        <source>Import from DBC</source>
        <translation>Importar desde DBC</translation>
    </message>
    <message>
        <source>Data Sets</source>
        <translation>Conjuntos de datos</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>New Data Set</source>
        <translation>Nuevo conjunto de datos</translation>
    </message>
    <message>
        <source>Data Set Messages</source>
        <translation>Mensajes del conjunto de datos</translation>
    </message>
    <message>
        <source>Add Message</source>
        <translation>Añadir mensaje</translation>
    </message>
    <message>
        <source>Signals</source>
        <translation>Señales</translation>
    </message>
    <message>
        <source>Add Signal</source>
        <translation>Añadir señal</translation>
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
        <translation>Elija un bus</translation>
    </message>
    <message>
        <source>Invalid identifier</source>
        <translation>Identificador no válido</translation>
    </message>
    <message>
        <source>At most 8 data bytes</source>
        <translation>Como máximo 8 bytes de datos</translation>
    </message>
    <message>
        <source>Invalid data byte: </source>
        <translation>Byte de datos no válido: </translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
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
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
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
        <translation>Bytes de datos (hex), p. ej. 01 A0 FF</translation>
    </message>
    <message>
        <source>Data bytes (dec), e.g. 1 160 255</source>
        <translation>Bytes de datos (dec), p. ej. 1 160 255</translation>
    </message>
    <message>
        <source>Send Frame</source>
        <translation>Enviar trama</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
</context>
<context>
    <name>ChannelPreferences</name>
    <message>
        <source>Bulk Channel Change</source>
        <translation>Cambio masivo de canales</translation>
    </message>
    <message>
        <source>Current Unit</source>
        <translation>Unidad actual</translation>
    </message>
    <message>
        <source>Change To Unit</source>
        <translation>Cambiar a unidad</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Reset all filters to default</source>
        <translation>Restablecer todos los filtros</translation>
    </message>
    <message>
        <source>Individual Channels</source>
        <translation>Canales individuales</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Decimal Places</source>
        <translation>Decimales</translation>
    </message>
    <message>
        <source>LP Filter (Hz)</source>
        <translation>Filtro PB (Hz)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export.</translation>
    </message>
    <message>
        <source>Base Unit</source>
        <translation>Unid. base</translation>
    </message>
    <message>
        <source>Change Unit</source>
        <translation>Cambiar unidad</translation>
    </message>
    <message>
        <source>Filters:</source>
        <translation>Filtros:</translation>
    </message>
    <message>
        <source>Reset decimal places</source>
        <translation>Restablecer decimales</translation>
    </message>
    <message>
        <source>Clear filter</source>
        <translation>Borrar filtro</translation>
    </message>
    <message>
        <source>The channel list shows once the channel catalogue has loaded.</source>
        <translation>La lista de canales aparece cuando se ha cargado el catálogo de canales.</translation>
    </message>
</context>
<context>
    <name>ColorSlider</name>
    <message>
        <source>Use the Plus or Minus key to increase or decrease values.</source>
        <translation>Use la tecla Más o Menos para aumentar o disminuir los valores.</translation>
    </message>
    <message>
        <source>Press Shift or Ctrl+Shift Key to more precise adjustments</source>
        <translation>Pulse Mayús o Ctrl+Mayús para ajustes más precisos</translation>
    </message>
</context>
<context>
    <name>ConditionListEditor</name>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Add Condition</source>
        <translation>Añadir condición</translation>
    </message>
</context>
<context>
    <name>ConditionalLogic</name>
    <message>
        <source>Conditional Logic</source>
        <translation>Lógica condicional</translation>
    </message>
    <message>
        <source>Add Condition Group</source>
        <translation>Añadir grupo de condiciones</translation>
    </message>
    <message>
        <source>Condition Sets</source>
        <translation>Conjuntos de condiciones</translation>
    </message>
    <message>
        <source>Add Condition Set</source>
        <translation>Añadir conjunto de condiciones</translation>
    </message>
</context>
<context>
    <name>ConfigCalibrationTable</name>
    <message>
        <source>Input [Ω]</source>
        <translation>Entrada [Ω]</translation>
    </message>
    <message>
        <source>Input [V]</source>
        <translation>Entrada [V]</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Calibration Points</source>
        <translation>Puntos de calibración</translation>
    </message>
    <message>
        <source>Import Cal Table</source>
        <translation>Importar tabla de cal.</translation>
    </message>
    <message>
        <source>Export Cal Table</source>
        <translation>Exportar tabla de cal.</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Salida</translation>
    </message>
</context>
<context>
    <name>ConfigChannelPicker</name>
    <message>
        <source>Set to Default</source>
        <translation>Restablecer predeterminado</translation>
    </message>
</context>
<context>
    <name>ConfigColourField</name>
    <message>
        <source>Not saved: %1 needs six or eight hexadecimal digits, such as #ff8800</source>
        <translation>No guardado: %1 necesita seis u ocho dígitos hexadecimales, por ejemplo #ff8800</translation>
    </message>
</context>
<context>
    <name>ConfigEnumIdPicker</name>
    <message>
        <source>Standard Enums</source>
        <translation>Enumeraciones estándar</translation>
    </message>
    <message>
        <source>User Enums</source>
        <translation>Enumeraciones de usuario</translation>
    </message>
</context>
<context>
    <name>ConfigFilePicker</name>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
</context>
<context>
    <name>ConfigListEditor</name>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Item %1</source>
        <translation>Elemento %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>The display has none.</source>
        <translation>El display no tiene ninguno.</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
</context>
<context>
    <name>ConfigNamedIndexPicker</name>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
</context>
<context>
    <name>ConfigTabbedList</name>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Unnamed</source>
        <translation>Sin nombre</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Mover a la izquierda</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Mover a la derecha</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
</context>
<context>
    <name>ConfigTextField</name>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Not saved: %1 %2</source>
        <translation>No guardado: %1 %2</translation>
    </message>
    <message>
        <source>Not saved: %1 is not in the accepted form</source>
        <translation>No guardado: %1 no tiene el formato aceptado</translation>
    </message>
</context>
<context>
    <name>ConfigValueList</name>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
</context>
<context>
    <name>ConnectedStatus</name>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Display found, connecting</source>
        <translation>Display encontrado, conectando</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>No conectado</translation>
    </message>
    <message>
        <source>Serial number %1</source>
        <translation>Número de serie %1</translation>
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
        <translation>Contadores</translation>
    </message>
    <message>
        <source>Add Counter</source>
        <translation>Añadir contador</translation>
    </message>
</context>
<context>
    <name>DbcFileDialog</name>
    <message>
        <source>Export CAN Tx Data Set as DBC</source>
        <translation>Exportar conjunto de datos CAN Tx como DBC</translation>
    </message>
    <message>
        <source>Export CAN Rx Data Set as DBC</source>
        <translation>Exportar conjunto de datos CAN Rx como DBC</translation>
    </message>
    <message>
        <source>Import CAN Tx Data Set from DBC</source>
        <translation>Importar conjunto de datos CAN Tx desde DBC</translation>
    </message>
    <message>
        <source>Import CAN Rx Data Set from DBC</source>
        <translation>Importar conjunto de datos CAN Rx desde DBC</translation>
    </message>
    <message>
        <source>Select DBC File</source>
        <translation>Seleccionar archivo DBC</translation>
    </message>
    <message>
        <source>DBC files (*.dbc)</source>
        <translation>Archivos DBC (*.dbc)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>Details</name>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
</context>
<context>
    <name>Developer</name>
    <message>
        <source>Developer</source>
        <translation>Desarrollador</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>Channel Database</source>
        <translation>Base de datos de canales</translation>
    </message>
</context>
<context>
    <name>DevicePresenter</name>
    <message>
        <source>File left out of the configuration, its name is too long:</source>
        <translation>Archivo excluido de la configuración, su nombre es demasiado largo:</translation>
    </message>
    <message>
        <source>The configuration was not saved: a device file cannot be read:</source>
        <translation>La configuración no se ha guardado: no se puede leer un archivo del dispositivo:</translation>
    </message>
    <message>
        <source>Could not save the configuration to %1</source>
        <translation>No se ha podido guardar la configuración en %1</translation>
    </message>
    <message>
        <source>Screen Export Failed</source>
        <translation>Error al exportar la pantalla</translation>
    </message>
    <message>
        <source>Screen Export Complete</source>
        <translation>Exportación de pantalla completada</translation>
    </message>
    <message>
        <source>Layer Export Failed</source>
        <translation>Error al exportar la capa</translation>
    </message>
    <message>
        <source>Layer Export Complete</source>
        <translation>Exportación de capa completada</translation>
    </message>
    <message>
        <source>Failed to import screen</source>
        <translation>No se ha podido importar la pantalla</translation>
    </message>
    <message>
        <source>Failed to import layer</source>
        <translation>No se ha podido importar la capa</translation>
    </message>
    <message>
        <source>Layer Import Complete</source>
        <translation>Importación de capa completada</translation>
    </message>
    <message>
        <source>Firmware update available: %1</source>
        <translation>Actualización de firmware disponible: %1</translation>
    </message>
    <message>
        <source>Reading configuration from device...</source>
        <translation>Leyendo la configuración del dispositivo...</translation>
    </message>
    <message>
        <source>Writing configuration to device...</source>
        <translation>Escribiendo la configuración en el dispositivo...</translation>
    </message>
    <message>
        <source>Uploading crash report...</source>
        <translation>Subiendo el informe de fallo...</translation>
    </message>
    <message>
        <source>Reading the configuration from the display failed. %1</source>
        <translation>Error al leer la configuración del display. %1</translation>
    </message>
    <message>
        <source>Could not open the configuration %1: its files could not be stored on this computer</source>
        <translation>No se ha podido abrir la configuración %1: sus archivos no se han podido guardar en este equipo</translation>
    </message>
    <message>
        <source>Device settings written to the display</source>
        <translation>Ajustes del dispositivo escritos en el display</translation>
    </message>
    <message>
        <source>The device settings could not be written</source>
        <translation>No se han podido escribir los ajustes del dispositivo</translation>
    </message>
    <message>
        <source>Configuration saved to %1</source>
        <translation>Configuración guardada en %1</translation>
    </message>
    <message numerus="yes">
        <source>Removed %n unreferenced font(s)</source>
        <translation>
            <numerusform>Se ha quitado %n fuente sin usar</numerusform>
            <numerusform>Se han quitado %n fuentes sin usar</numerusform>
        </translation>
    </message>
    <message>
        <source>These fonts could not be removed: %1</source>
        <translation>No se han podido eliminar estas fuentes: %1</translation>
    </message>
    <message>
        <source>the display&apos;s debug file</source>
        <translation>el archivo de depuración del display</translation>
    </message>
    <message>
        <source>Writing the configuration to the display failed. %1</source>
        <translation>Error al escribir la configuración en el display. %1</translation>
    </message>
    <message>
        <source>There is no configuration to write</source>
        <translation>No hay ninguna configuración que escribir</translation>
    </message>
    <message>
        <source>The configuration was not saved: %1 is larger than a display takes (%2 MiB).</source>
        <translation>La configuración no se ha guardado: %1 es mayor de lo que admite un display (%2 MiB).</translation>
    </message>
    <message>
        <source>The configuration was not saved: with its files it is larger than a display takes (%1 MiB).</source>
        <translation>La configuración no se ha guardado: con sus archivos es mayor de lo que admite un display (%1 MiB).</translation>
    </message>
    <message>
        <source>Could not open %1: the file cannot be read.</source>
        <translation>No se ha podido abrir %1: no se puede leer el archivo.</translation>
    </message>
    <message>
        <source>Could not open %1: it is not a configuration file, or it was changed after it was saved.</source>
        <translation>No se ha podido abrir %1: no es un archivo de configuración o se ha modificado después de guardarlo.</translation>
    </message>
    <message>
        <source>Could not open %1: it unpacks to more than a display holds (%2 MiB).</source>
        <translation>No se ha podido abrir %1: al descomprimirlo ocupa más de lo que cabe en un display (%2 MiB).</translation>
    </message>
    <message>
        <source>Could not open %1: %2 in it is larger than a display takes (%3 MiB).</source>
        <translation>No se ha podido abrir %1: %2 que contiene es mayor de lo que admite un display (%3 MiB).</translation>
    </message>
    <message>
        <source>Could not open %1: the configuration in it cannot be read.</source>
        <translation>No se ha podido abrir %1: no se puede leer la configuración que contiene.</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>Leyendo %1...</translation>
    </message>
    <message>
        <source>Checking %1...</source>
        <translation>Comprobando %1...</translation>
    </message>
    <message>
        <source>Storing the files of %1...</source>
        <translation>Guardando los archivos de %1...</translation>
    </message>
    <message>
        <source>%1 was not opened: another file is still being opened.</source>
        <translation>%1 no se ha abierto: todavía se está abriendo otro archivo.</translation>
    </message>
    <message>
        <source>Wait until the file being opened is open, then try again.</source>
        <translation>Espere a que se abra el archivo que se está abriendo y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>%1 was not imported: it unpacks to more than a display holds (%2 MiB).</source>
        <translation>%1 no se ha importado: al descomprimirlo ocupa más de lo que cabe en un display (%2 MiB).</translation>
    </message>
    <message>
        <source>%1 was not imported: %2 in it is larger than a display takes (%3 MiB).</source>
        <translation>%1 no se ha importado: %2 que contiene es mayor de lo que admite un display (%3 MiB).</translation>
    </message>
    <message>
        <source>%1 was not opened: the configuration is still being read from the display.</source>
        <translation>%1 no se ha abierto: todavía se está leyendo la configuración del display.</translation>
    </message>
    <message>
        <source>no configuration is open</source>
        <translation>no hay ninguna configuración abierta</translation>
    </message>
    <message>
        <source>the screen is not in the configuration</source>
        <translation>la pantalla no está en la configuración</translation>
    </message>
    <message>
        <source>the layer is not in the configuration</source>
        <translation>la capa no está en la configuración</translation>
    </message>
    <message>
        <source>Could not open %1: the file ends early, part of it is missing.</source>
        <translation>No se ha podido abrir %1: el archivo termina antes de tiempo, falta una parte.</translation>
    </message>
    <message>
        <source>%1 was not imported: the file ends early, part of it is missing.</source>
        <translation>%1 no se ha importado: el archivo termina antes de tiempo, falta una parte.</translation>
    </message>
    <message>
        <source>%1 was not opened</source>
        <translation>%1 no se ha abierto</translation>
    </message>
    <message>
        <source>The configuration read from the display was not opened</source>
        <translation>La configuración leída del display no se ha abierto</translation>
    </message>
    <message>
        <source>The device settings read from the display were not opened</source>
        <translation>Los ajustes del dispositivo leídos del display no se han abierto</translation>
    </message>
    <message>
        <source>The channel preferences could not be written to the display: %1 cannot be read</source>
        <translation>No se pudieron escribir las preferencias de canales en el display: no se puede leer %1</translation>
    </message>
    <message>
        <source>The display did not take it (%1); nothing was done.</source>
        <translation>El display no lo aceptó (%1); no se ha hecho nada.</translation>
    </message>
    <message>
        <source>Could not save the configuration</source>
        <translation>No se ha podido guardar la configuración</translation>
    </message>
    <message>
        <source>The question whether to save the configuration was withdrawn: that configuration was replaced or closed meanwhile.</source>
        <translation>Se retiró la pregunta de si guardar la configuración: esa configuración se reemplazó o se cerró mientras tanto.</translation>
    </message>
    <message>
        <source>Could not open %1: %2.</source>
        <translation>No se ha podido abrir %1: %2.</translation>
    </message>
    <message>
        <source>The configuration will be written once the files being checked are stored or refused.</source>
        <translation>La configuración se escribirá cuando los archivos en comprobación se hayan guardado o rechazado.</translation>
    </message>
    <message>
        <source>Nothing was written: another configuration was opened while files were checked.</source>
        <translation>No se escribió nada: se abrió otra configuración mientras se comprobaban los archivos.</translation>
    </message>
</context>
<context>
    <name>DeviceSettings</name>
    <message>
        <source>Device Settings</source>
        <translation>Ajustes del dispositivo</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Zona horaria</translation>
    </message>
    <message>
        <source>Connect a display to set its time zone.</source>
        <translation>Conecte un display para ajustar su zona horaria.</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloqueo</translation>
    </message>
    <message>
        <source>The display is locked.</source>
        <translation>El display está bloqueado.</translation>
    </message>
    <message>
        <source>The display is not locked.</source>
        <translation>El display no está bloqueado.</translation>
    </message>
    <message>
        <source>Unlock Device</source>
        <translation>Desbloquear dispositivo</translation>
    </message>
    <message>
        <source>Lock Device</source>
        <translation>Bloquear dispositivo</translation>
    </message>
</context>
<context>
    <name>DeviceSettingsNote</name>
    <message>
        <source>The display&apos;s settings show here once they have been read from the display.</source>
        <translation>Los ajustes del display aparecen aquí cuando se han leído del display.</translation>
    </message>
</context>
<context>
    <name>DeviceSettingsSaveButton</name>
    <message>
        <source>Unsaved changes: the display keeps its previous settings until they are saved.</source>
        <translation>Cambios sin guardar: el display mantiene sus ajustes anteriores hasta que se guarden.</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>Test Functions</source>
        <translation>Funciones de prueba</translation>
    </message>
    <message>
        <source>Audio Tests</source>
        <translation>Pruebas de audio</translation>
    </message>
    <message>
        <source>Left Speaker</source>
        <translation>Altavoz izquierdo</translation>
    </message>
    <message>
        <source>Right Speaker</source>
        <translation>Altavoz derecho</translation>
    </message>
    <message>
        <source>Chime</source>
        <translation>Timbre</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voz</translation>
    </message>
    <message>
        <source>Music Control</source>
        <translation>Control de música</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Reproducir / Pausa</translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation>Pista anterior</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>Pista siguiente</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Subir volumen</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Bajar volumen</translation>
    </message>
    <message>
        <source>Connect a display to run its tests.</source>
        <translation>Conecte un display para ejecutar sus pruebas.</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Enviando...</translation>
    </message>
    <message>
        <source>Raised on the display</source>
        <translation>Generado en el display</translation>
    </message>
    <message>
        <source>The display did not take the event</source>
        <translation>El display no ha aceptado el evento</translation>
    </message>
    <message>
        <source>The display did not take the event: %1</source>
        <translation>El display no ha aceptado el evento: %1</translation>
    </message>
</context>
<context>
    <name>DisplayAssetSetup</name>
    <message>
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg)</source>
        <translation>Imágenes (*.png *.jpg *.jpeg)</translation>
    </message>
</context>
<context>
    <name>DisplayBrightnessSetup</name>
    <message>
        <source>Brightness Control</source>
        <translation>Control de brillo</translation>
    </message>
</context>
<context>
    <name>DisplayFontSetup</name>
    <message>
        <source>Fonts</source>
        <translation>Fuentes</translation>
    </message>
    <message>
        <source>Fonts (*.ttf)</source>
        <translation>Fuentes (*.ttf)</translation>
    </message>
    <message>
        <source>Remove Unused Fonts</source>
        <translation>Quitar fuentes sin usar</translation>
    </message>
</context>
<context>
    <name>DisplayLayersSetup</name>
    <message>
        <source>Layer Editor</source>
        <translation>Editor de capas</translation>
    </message>
    <message>
        <source>Tavrel Layer Files (*.vxlayer)</source>
        <translation>Archivos de capa de Tavrel (*.vxlayer)</translation>
    </message>
    <message>
        <source>New Layer</source>
        <translation>Nueva capa</translation>
    </message>
    <message>
        <source>Delete Layer</source>
        <translation>Eliminar capa</translation>
    </message>
    <message>
        <source>Duplicate Layer</source>
        <translation>Duplicar capa</translation>
    </message>
    <message>
        <source>Copy of </source>
        <translation>Copia de </translation>
    </message>
</context>
<context>
    <name>DisplayMediaSetup</name>
    <message>
        <source>Media</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Media (*.mp3 *.mp4 *.wav)</source>
        <translation>Multimedia (*.mp3 *.mp4 *.wav)</translation>
    </message>
</context>
<context>
    <name>DisplayNavigationSetup</name>
    <message>
        <source>Navigation</source>
        <translation>Navegación</translation>
    </message>
</context>
<context>
    <name>DisplayOverlaySetup</name>
    <message>
        <source>Overlay Editor</source>
        <translation>Editor de superposiciones</translation>
    </message>
    <message>
        <source>New Overlay</source>
        <translation>Nueva superposición</translation>
    </message>
    <message>
        <source>Configs</source>
        <translation>Configuraciones</translation>
    </message>
    <message>
        <source>Add Overlay Config</source>
        <translation>Añadir config. de superposición</translation>
    </message>
</context>
<context>
    <name>DisplayScreenSetup</name>
    <message>
        <source>Screen Editor</source>
        <translation>Editor de pantallas</translation>
    </message>
    <message>
        <source>New Screen</source>
        <translation>Nueva pantalla</translation>
    </message>
    <message>
        <source>Preview On Device</source>
        <translation>Vista previa en el dispositivo</translation>
    </message>
    <message>
        <source>Tavrel Screen Files (*.vxscreen)</source>
        <translation>Archivos de pantalla de Tavrel (*.vxscreen)</translation>
    </message>
    <message>
        <source>[DEV] Edit Static Screens</source>
        <translation>[DEV] Editar pantallas estáticas</translation>
    </message>
</context>
<context>
    <name>DragTimingView</name>
    <message>
        <source>Drag Race Timing</source>
        <translation>Cronometraje de drag</translation>
    </message>
    <message>
        <source>Time Slip</source>
        <translation>Ticket de tiempos</translation>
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
        <translation>Velocidad 60 ft</translation>
    </message>
    <message>
        <source>330 ft</source>
        <translation>330 ft</translation>
    </message>
    <message>
        <source>330 ft speed</source>
        <translation>Velocidad 330 ft</translation>
    </message>
    <message>
        <source>1/8 mile</source>
        <translation>1/8 de milla</translation>
    </message>
    <message>
        <source>1/8 mile speed</source>
        <translation>Velocidad 1/8 de milla</translation>
    </message>
    <message>
        <source>1/4 mile</source>
        <translation>1/4 de milla</translation>
    </message>
    <message>
        <source>1/4 mile speed</source>
        <translation>Velocidad 1/4 de milla</translation>
    </message>
</context>
<context>
    <name>EnumAssociations</name>
    <message>
        <source>Enum Associations</source>
        <translation>Asociaciones de enum.</translation>
    </message>
    <message>
        <source>Add Association</source>
        <translation>Añadir asociación</translation>
    </message>
</context>
<context>
    <name>FirmwareUpgrade</name>
    <message>
        <source>Firmware Upgrade</source>
        <translation>Actualización de firmware</translation>
    </message>
    <message>
        <source>Choose a firmware image</source>
        <translation>Elegir una imagen de firmware</translation>
    </message>
    <message>
        <source>Firmware images (*.%1)</source>
        <translation>Imágenes de firmware (*.%1)</translation>
    </message>
    <message>
        <source>Display firmware</source>
        <translation>Firmware del display</translation>
    </message>
    <message>
        <source>No display connected</source>
        <translation>Ningún display conectado</translation>
    </message>
    <message>
        <source>Supported firmware</source>
        <translation>Firmware compatible</translation>
    </message>
    <message>
        <source>%1 and its updates</source>
        <translation>%1 y sus actualizaciones</translation>
    </message>
    <message>
        <source>Downloaded update</source>
        <translation>Actualización descargada</translation>
    </message>
    <message>
        <source>%1, newer than the display&apos;s</source>
        <translation>%1, más reciente que el del display</translation>
    </message>
    <message>
        <source>None yet</source>
        <translation>Ninguna todavía</translation>
    </message>
    <message>
        <source>Install %1</source>
        <translation>Instalar %1</translation>
    </message>
    <message>
        <source>Install update</source>
        <translation>Instalar actualización</translation>
    </message>
    <message>
        <source>Install From File...</source>
        <translation>Instalar desde archivo...</translation>
    </message>
    <message>
        <source>Waiting for the display to install the firmware...</source>
        <translation>Esperando a que el display instale el firmware...</translation>
    </message>
</context>
<context>
    <name>FragmentFileDialog</name>
    <message>
        <source>Alarm Config (*.alarm)</source>
        <translation>Config. de alarma (*.alarm)</translation>
    </message>
    <message>
        <source>Calibration Table (*.caltable)</source>
        <translation>Tabla de calibración (*.caltable)</translation>
    </message>
    <message>
        <source>Logging Group (*.lgrp)</source>
        <translation>Grupo de registro (*.lgrp)</translation>
    </message>
    <message>
        <source>Math Expression Files (*.mathexpr)</source>
        <translation>Archivos de expresión matemática (*.mathexpr)</translation>
    </message>
    <message>
        <source>Math Expression Group Files (*.mathexprg)</source>
        <translation>Archivos de grupo de expresiones (*.mathexprg)</translation>
    </message>
    <message>
        <source>Virtual Input Group (*.vigp)</source>
        <translation>Grupo de entradas virtuales (*.vigp)</translation>
    </message>
    <message>
        <source>LIN Frame (*.linf)</source>
        <translation>Trama LIN (*.linf)</translation>
    </message>
    <message>
        <source>OBD2 Config Files (*.obd2cfg)</source>
        <translation>Archivos de config. OBD2 (*.obd2cfg)</translation>
    </message>
    <message>
        <source>OBD2 Service Files (*.obd2svc)</source>
        <translation>Archivos de servicio OBD2 (*.obd2svc)</translation>
    </message>
    <message>
        <source>OBD2 Server Config Files (*.obd2srv)</source>
        <translation>Archivos de config. de servidor OBD2 (*.obd2srv)</translation>
    </message>
    <message>
        <source>Telemetry Config Files (*.telcfg)</source>
        <translation>Archivos de config. de telemetría (*.telcfg)</translation>
    </message>
    <message>
        <source>Track Setup Files (*.tvtrk)</source>
        <translation>Archivos de config. de circuito (*.tvtrk)</translation>
    </message>
    <message>
        <source>Tavrel CAN Tx Data Set files (*.vxcantx)</source>
        <translation>Archivos de conjunto de datos CAN Tx de Tavrel (*.vxcantx)</translation>
    </message>
    <message>
        <source>Tavrel CAN Rx Data Set files (*.vxcanrx)</source>
        <translation>Archivos de conjunto de datos CAN Rx de Tavrel (*.vxcanrx)</translation>
    </message>
    <message>
        <source>Table (*.table)</source>
        <translation>Tabla (*.table)</translation>
    </message>
</context>
<context>
    <name>FrequencyChannelView</name>
    <message>
        <source>Frequency Inputs</source>
        <translation>Entradas de frecuencia</translation>
    </message>
    <message>
        <source>Frequency Channel %1</source>
        <translation>Canal de frecuencia %1</translation>
    </message>
</context>
<context>
    <name>GaugeListEditor</name>
    <message>
        <source>Centre Pivot</source>
        <translation>Centrar pivote</translation>
    </message>
    <message>
        <source>Horiz-Centre Pivot</source>
        <translation>Centrar pivote horiz.</translation>
    </message>
    <message>
        <source>Vert-Centre Pivot</source>
        <translation>Centrar pivote vert.</translation>
    </message>
    <message>
        <source>Move Pivot Left ½ px</source>
        <translation>Pivote ½ px a la izquierda</translation>
    </message>
    <message>
        <source>Move Pivot Right ½ px</source>
        <translation>Pivote ½ px a la derecha</translation>
    </message>
    <message>
        <source>Move Pivot Up ½ px</source>
        <translation>Pivote ½ px arriba</translation>
    </message>
    <message>
        <source>Move Pivot Down ½ px</source>
        <translation>Pivote ½ px abajo</translation>
    </message>
    <message>
        <source>Reset size</source>
        <translation>Restablecer tamaño</translation>
    </message>
    <message>
        <source>Snap to Grid</source>
        <translation>Ajustar a la cuadrícula</translation>
    </message>
    <message>
        <source>Gauge Menu</source>
        <translation>Menú del indicador</translation>
    </message>
    <message>
        <source>New Gauge</source>
        <translation>Nuevo indicador</translation>
    </message>
    <message>
        <source>Pivot menu</source>
        <translation>Menú del pivote</translation>
    </message>
    <message>
        <source>Size menu</source>
        <translation>Menú del tamaño</translation>
    </message>
</context>
<context>
    <name>GaugeTestSlider</name>
    <message>
        <source>Test Slider</source>
        <translation>Control deslizante de prueba</translation>
    </message>
</context>
<context>
    <name>HelpPresenter</name>
    <message>
        <source>the documentation</source>
        <translation>la documentación</translation>
    </message>
</context>
<context>
    <name>Home</name>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>No conectado</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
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
        <translation>Filtro del acelerómetro (%)</translation>
    </message>
    <message>
        <source>Gyro Filter (%)</source>
        <translation>Filtro del giroscopio (%)</translation>
    </message>
    <message>
        <source>Zero calibration: with the vehicle standing level, the display takes its current readings as zero.</source>
        <translation>Calibración de cero: con el vehículo parado y nivelado, el display toma sus lecturas actuales como cero.</translation>
    </message>
    <message>
        <source>Zero Calibrate</source>
        <translation>Calibrar cero</translation>
    </message>
    <message>
        <source>Zero calibration sent to the display</source>
        <translation>Calibración de cero enviada al display</translation>
    </message>
    <message>
        <source>Accelerometer</source>
        <translation>Acelerómetro</translation>
    </message>
    <message>
        <source>Gyroscope</source>
        <translation>Giroscopio</translation>
    </message>
</context>
<context>
    <name>LapTimingView</name>
    <message>
        <source>Lap Timing</source>
        <translation>Cronometraje de vueltas</translation>
    </message>
    <message>
        <source>Import Track File</source>
        <translation>Importar archivo de circuito</translation>
    </message>
    <message>
        <source>Track files (*.trk)</source>
        <translation>Archivos de circuito (*.trk)</translation>
    </message>
    <message>
        <source>Export Track File</source>
        <translation>Exportar archivo de circuito</translation>
    </message>
    <message>
        <source>Select the file to use at start-up below and tick &quot;Startup File&quot;.</source>
        <translation>Seleccione abajo el archivo que se usará al arrancar y marque &quot;Archivo de inicio&quot;.</translation>
    </message>
    <message>
        <source>Track files</source>
        <translation>Archivos de circuito</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importar...</translation>
    </message>
    <message>
        <source>No track files. The display&apos;s track files show here after reading it, or import one.</source>
        <translation>No hay archivos de circuito. Los archivos de circuito del display aparecen aquí después de leerlo, o importe uno.</translation>
    </message>
    <message>
        <source>Note: files only visible after reading device</source>
        <translation>Nota: los archivos solo se ven después de leer el dispositivo</translation>
    </message>
    <message>
        <source>Unknown location</source>
        <translation>Ubicación desconocida</translation>
    </message>
    <message>
        <source>(Startup File)</source>
        <translation>(Archivo de inicio)</translation>
    </message>
    <message>
        <source>Startup File</source>
        <translation>Archivo de inicio</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportar...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Select a track file to see its record.</source>
        <translation>Elija un circuito para ver su récord.</translation>
    </message>
    <message>
        <source>The file holds no readable track record.</source>
        <translation>El archivo no contiene ningún récord de circuito legible.</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Lat (°)</source>
        <translation>Lat. (°)</translation>
    </message>
    <message>
        <source>Long (°)</source>
        <translation>Long. (°)</translation>
    </message>
    <message>
        <source>Best Lap Time</source>
        <translation>Mejor vuelta</translation>
    </message>
    <message>
        <source>Sector #</source>
        <translation>Sector #</translation>
    </message>
    <message>
        <source>%1 could not be removed.</source>
        <translation>No se ha podido eliminar %1.</translation>
    </message>
    <message>
        <source>on the display only, no copy on this computer</source>
        <translation>solo en el display, sin copia en este equipo</translation>
    </message>
</context>
<context>
    <name>Lin</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Programación</translation>
    </message>
    <message>
        <source>Add Frame</source>
        <translation>Añadir trama</translation>
    </message>
    <message>
        <source>Export Frame</source>
        <translation>Exportar trama</translation>
    </message>
    <message>
        <source>Import Frame</source>
        <translation>Importar trama</translation>
    </message>
    <message>
        <source>Signals</source>
        <translation>Señales</translation>
    </message>
    <message>
        <source>Add Signal</source>
        <translation>Añadir señal</translation>
    </message>
    <message>
        <source>Bit Offset</source>
        <translation>Desplazamiento de bit</translation>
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
        <translation>Gráficos en vivo</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
</context>
<context>
    <name>LiveDataPanel</name>
    <message>
        <source>Data Channels</source>
        <translation>Canales de datos</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrar</translation>
    </message>
</context>
<context>
    <name>LiveEventPanel</name>
    <message>
        <source>just now</source>
        <translation>ahora mismo</translation>
    </message>
    <message>
        <source>over an hour ago</source>
        <translation>hace más de una hora</translation>
    </message>
    <message>
        <source>Event List</source>
        <translation>Lista de eventos</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) ago</source>
        <translation>
            <numerusform>hace %n segundo</numerusform>
            <numerusform>hace %n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>hace %n minuto</numerusform>
            <numerusform>hace %n minutos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LockUnlockDialog</name>
    <message>
        <source>Unlock Device</source>
        <translation>Desbloquear dispositivo</translation>
    </message>
    <message>
        <source>Lock Device</source>
        <translation>Bloquear dispositivo</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloquear</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Code cannot be empty</source>
        <translation>El código no puede estar vacío</translation>
    </message>
    <message>
        <source>Please confirm the code</source>
        <translation>Confirme el código</translation>
    </message>
    <message>
        <source>Codes do not match</source>
        <translation>Los códigos no coinciden</translation>
    </message>
    <message>
        <source>Enter the lock code:</source>
        <translation>Introduzca el código de bloqueo:</translation>
    </message>
    <message>
        <source>Enter a new lock code:</source>
        <translation>Introduzca un nuevo código de bloqueo:</translation>
    </message>
    <message>
        <source>Confirm lock code:</source>
        <translation>Confirme el código de bloqueo:</translation>
    </message>
    <message>
        <source>If this code is lost, a factory reset will be required to regain access.</source>
        <translation>Si se pierde este código, será necesario restablecer los valores de fábrica para recuperar el acceso.</translation>
    </message>
</context>
<context>
    <name>Logging</name>
    <message>
        <source>Logging</source>
        <translation>Registro de datos</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupos</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Añadir grupo</translation>
    </message>
    <message>
        <source>Export Group</source>
        <translation>Exportar grupo</translation>
    </message>
    <message>
        <source>Import Group</source>
        <translation>Importar grupo</translation>
    </message>
    <message>
        <source>Start Conditions</source>
        <translation>Condiciones de inicio</translation>
    </message>
    <message>
        <source>Stop Conditions</source>
        <translation>Condiciones de parada</translation>
    </message>
    <message>
        <source>Logged Channels</source>
        <translation>Canales registrados</translation>
    </message>
    <message>
        <source>All Channels</source>
        <translation>Todos los canales</translation>
    </message>
    <message>
        <source>Add All Live Data Channels at</source>
        <translation>Añadir todos los canales en vivo a</translation>
    </message>
    <message>
        <source>Logged Events</source>
        <translation>Eventos registrados</translation>
    </message>
    <message>
        <source>All Events</source>
        <translation>Todos los eventos</translation>
    </message>
    <message>
        <source>%1 is logged in this group already</source>
        <translation>%1 ya se registra en este grupo</translation>
    </message>
</context>
<context>
    <name>LogsDownload</name>
    <message>
        <source>Unknown size</source>
        <translation>Tamaño desconocido</translation>
    </message>
    <message>
        <source>Failed to fetch available logs</source>
        <translation>No se han podido obtener los registros disponibles</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Error en la descarga: %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>All logs deleted</source>
        <translation>Todos los registros eliminados</translation>
    </message>
    <message>
        <source>Failed to delete logs</source>
        <translation>No se han podido eliminar los registros</translation>
    </message>
    <message>
        <source>Log deleted</source>
        <translation>Registro eliminado</translation>
    </message>
    <message>
        <source>Failed to delete log</source>
        <translation>No se ha podido eliminar el registro</translation>
    </message>
    <message>
        <source>Available Logs</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Elegir carpeta</translation>
    </message>
    <message>
        <source>Save to:</source>
        <translation>Carpeta:</translation>
    </message>
    <message>
        <source>Used %1 of %2</source>
        <translation>Usados %1 de %2</translation>
    </message>
    <message>
        <source>Storage info unavailable</source>
        <translation>Información de almacenamiento no disponible</translation>
    </message>
    <message>
        <source>Finish current log</source>
        <translation>Finalizar el registro actual</translation>
    </message>
    <message>
        <source>Failed to refresh logs</source>
        <translation>No se han podido actualizar los registros</translation>
    </message>
    <message>
        <source>Refresh logs</source>
        <translation>Actualizar registros</translation>
    </message>
    <message>
        <source>Delete all logs from device</source>
        <translation>Eliminar todos los registros del dispositivo</translation>
    </message>
    <message>
        <source>View in browser</source>
        <translation>Ver en el navegador</translation>
    </message>
    <message>
        <source>Download log</source>
        <translation>Descargar registro</translation>
    </message>
    <message>
        <source>Please select a download folder</source>
        <translation>Seleccione una carpeta de descarga</translation>
    </message>
    <message>
        <source>Failed to start download</source>
        <translation>No se ha podido iniciar la descarga</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Failed to cancel download</source>
        <translation>No se ha podido cancelar la descarga</translation>
    </message>
    <message>
        <source>Download canceled</source>
        <translation>Descarga cancelada</translation>
    </message>
    <message>
        <source>Delete log from device</source>
        <translation>Eliminar registro del dispositivo</translation>
    </message>
    <message>
        <source>Select download folder</source>
        <translation>Seleccionar carpeta de descarga</translation>
    </message>
    <message>
        <source>Download folder updated</source>
        <translation>Carpeta de descarga actualizada</translation>
    </message>
    <message>
        <source>Invalid folder selected</source>
        <translation>Carpeta seleccionada no válida</translation>
    </message>
    <message>
        <source>Folder selection canceled</source>
        <translation>Selección de carpeta cancelada</translation>
    </message>
    <message>
        <source>Delete all logs</source>
        <translation>Eliminar todos los registros</translation>
    </message>
    <message>
        <source>Delete every log from the display? This cannot be undone.</source>
        <translation>¿Eliminar todos los registros del display? No se puede deshacer.</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete log</source>
        <translation>Eliminar registro</translation>
    </message>
    <message>
        <source>Delete the log %1 from the display? This cannot be undone.</source>
        <translation>¿Eliminar el registro %1 del display? No se puede deshacer.</translation>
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
        <translation>Abrir archivo de configuración</translation>
    </message>
    <message>
        <source>Save Configuration File</source>
        <translation>Guardar archivo de configuración</translation>
    </message>
    <message>
        <source>Save As Configuration File</source>
        <translation>Guardar archivo de configuración como</translation>
    </message>
    <message>
        <source>Close Configuration</source>
        <translation>Cerrar configuración</translation>
    </message>
    <message>
        <source>Read from device</source>
        <translation>Leer del dispositivo</translation>
    </message>
    <message>
        <source>Write to device [F4]</source>
        <translation>Escribir en el dispositivo [F4]</translation>
    </message>
    <message>
        <source>Unlock device</source>
        <translation>Desbloquear dispositivo</translation>
    </message>
    <message>
        <source>Navigate Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Navigate Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Device Locked!</source>
        <translation>¡Dispositivo bloqueado!</translation>
    </message>
    <message>
        <source>Config Synced</source>
        <translation>Config. sincronizada</translation>
    </message>
    <message>
        <source>Config Unsynced</source>
        <translation>Config. no sincronizada</translation>
    </message>
    <message>
        <source>Error Loading Page</source>
        <translation>Error al cargar la página</translation>
    </message>
    <message>
        <source>Live Data (%1 Hz)</source>
        <translation>Datos en vivo (%1 Hz)</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Notas de la versión</translation>
    </message>
    <message>
        <source>Read again</source>
        <translation>Volver a leer</translation>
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
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Open Config</source>
        <translation>Abrir config.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Close Config</source>
        <translation>Cerrar config.</translation>
    </message>
    <message>
        <source>Read from Display</source>
        <translation>Leer del display</translation>
    </message>
    <message>
        <source>Write to Display</source>
        <translation>Escribir en el display</translation>
    </message>
    <message>
        <source>Channel Preferences</source>
        <translation>Preferencias de canales</translation>
    </message>
    <message>
        <source>WIFI Setup</source>
        <translation>Configuración Wi-Fi</translation>
    </message>
    <message>
        <source>Bluetooth Settings</source>
        <translation>Ajustes de Bluetooth</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Ajustes del dispositivo</translation>
    </message>
    <message>
        <source>Telemetry Credentials</source>
        <translation>Credenciales de telemetría</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Firmware Upgrade</source>
        <translation>Actualización de firmware</translation>
    </message>
    <message>
        <source>Connection Mode</source>
        <translation>Modo de conexión</translation>
    </message>
    <message>
        <source>Unlock Device</source>
        <translation>Desbloquear dispositivo</translation>
    </message>
    <message>
        <source>Lock Device</source>
        <translation>Bloquear dispositivo</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Show Live Data</source>
        <translation>Mostrar datos en vivo</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>User Channels</source>
        <translation>Canales de usuario</translation>
    </message>
    <message>
        <source>User Events</source>
        <translation>Eventos de usuario</translation>
    </message>
    <message>
        <source>User Enums</source>
        <translation>Enumeraciones de usuario</translation>
    </message>
    <message>
        <source>Enum Associations</source>
        <translation>Asociaciones de enum.</translation>
    </message>
    <message>
        <source>Inputs/Outputs</source>
        <translation>Entradas/Salidas</translation>
    </message>
    <message>
        <source>RS232 Console</source>
        <translation>Consola RS232</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Frequency Inputs</source>
        <translation>Entradas de frecuencia</translation>
    </message>
    <message>
        <source>Analog Inputs</source>
        <translation>Entradas analógicas</translation>
    </message>
    <message>
        <source>Virtual Inputs</source>
        <translation>Entradas virtuales</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Cámaras</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funciones</translation>
    </message>
    <message>
        <source>Shift Lights</source>
        <translation>Luces de cambio</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Registro de datos</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmas</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Contadores</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>Temporizadores</translation>
    </message>
    <message>
        <source>Conditional Logic</source>
        <translation>Lógica condicional</translation>
    </message>
    <message>
        <source>Switch Logic</source>
        <translation>Lógica de interruptores</translation>
    </message>
    <message>
        <source>Persistent Channels</source>
        <translation>Canales persistentes</translation>
    </message>
    <message>
        <source>PID Control</source>
        <translation>Control PID</translation>
    </message>
    <message>
        <source>Track Setup</source>
        <translation>Configuración de circuitos</translation>
    </message>
    <message>
        <source>Lap Timing</source>
        <translation>Cronometraje de vueltas</translation>
    </message>
    <message>
        <source>Drag Race Timing</source>
        <translation>Cronometraje de drag</translation>
    </message>
    <message>
        <source>Speed Fusion</source>
        <translation>Fusión de velocidad</translation>
    </message>
    <message>
        <source>Math</source>
        <translation>Cálculos</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tablas</translation>
    </message>
    <message>
        <source>Odometer</source>
        <translation>Cuentakilómetros</translation>
    </message>
    <message>
        <source>IMU</source>
        <translation>IMU</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetría</translation>
    </message>
    <message>
        <source>Voice Comms</source>
        <translation>Comunicación por voz</translation>
    </message>
    <message>
        <source>Text Chat</source>
        <translation>Chat de texto</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Screen Editor</source>
        <translation>Editor de pantallas</translation>
    </message>
    <message>
        <source>Layer Editor</source>
        <translation>Editor de capas</translation>
    </message>
    <message>
        <source>Overlay Editor</source>
        <translation>Editor de superposiciones</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navegación</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Fuentes</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Brightness Control</source>
        <translation>Control de brillo</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>Test Functions</source>
        <translation>Funciones de prueba</translation>
    </message>
    <message>
        <source>Live Plots</source>
        <translation>Gráficos en vivo</translation>
    </message>
    <message>
        <source>Upload Crash Report</source>
        <translation>Subir informe de fallo</translation>
    </message>
    <message>
        <source>Download Debug File</source>
        <translation>Descargar depuración</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Datasheets</source>
        <translation>Hojas de datos</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Ayuda en línea</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Notas de la versión</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Localhost Only</source>
        <translation>Solo localhost</translation>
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
        <translation>Número de entradas</translation>
    </message>
    <message>
        <source>Derivative</source>
        <translation>Derivada</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Expresión</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Compiler Output [%1]:</source>
        <translation>Salida del compilador [%1]:</translation>
    </message>
</context>
<context>
    <name>MathsConfig</name>
    <message>
        <source>Math</source>
        <translation>Cálculos</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Una</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Dos</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Tres</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Cuatro</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinco</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Seis</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Siete</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Ocho</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Nueve</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Diez</translation>
    </message>
    <message>
        <source>Expression Language Documentation</source>
        <translation>Documentación del lenguaje de expresiones</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Añadir grupo</translation>
    </message>
    <message>
        <source>Save Group</source>
        <translation>Guardar grupo</translation>
    </message>
    <message>
        <source>Import Group</source>
        <translation>Importar grupo</translation>
    </message>
    <message>
        <source>Expressions</source>
        <translation>Expresiones</translation>
    </message>
    <message>
        <source>Add Expression</source>
        <translation>Añadir expresión</translation>
    </message>
    <message>
        <source>Save Expression</source>
        <translation>Guardar expresión</translation>
    </message>
    <message>
        <source>Import Expression</source>
        <translation>Importar expresión</translation>
    </message>
    <message>
        <source>New Expression</source>
        <translation>Nueva expresión</translation>
    </message>
</context>
<context>
    <name>NumberNotes</name>
    <message>
        <source>%1 must be %2 to %3</source>
        <translation>%1 debe estar entre %2 y %3</translation>
    </message>
    <message>
        <source>%1 must be %2 or more</source>
        <translation>%1 debe ser como mínimo %2</translation>
    </message>
    <message>
        <source>%1 must be %2 or less</source>
        <translation>%1 debe ser como máximo %2</translation>
    </message>
    <message>
        <source>Changed %1 to %2: %3</source>
        <translation>%1 cambiado a %2: %3</translation>
    </message>
    <message>
        <source>Refused %1, kept %2: %3</source>
        <translation>%1 rechazado, se mantiene %2: %3</translation>
    </message>
    <message>
        <source>%1 is a whole number</source>
        <translation>%1 es un número entero</translation>
    </message>
    <message>
        <source>%1 has at most %2 decimal places</source>
        <translation>%1 tiene como máximo %2 decimales</translation>
    </message>
    <message>
        <source>%1 is a number: digits, a sign, %2 and an exponent (e)</source>
        <translation>%1 es un número: dígitos, un signo, %2 y un exponente (e)</translation>
    </message>
</context>
<context>
    <name>Obd2ClientView</name>
    <message>
        <source>OBD2 Client Settings</source>
        <translation>Ajustes del cliente OBD2</translation>
    </message>
    <message>
        <source>Export OBD2 Config</source>
        <translation>Exportar config. OBD2</translation>
    </message>
    <message>
        <source>Import OBD2 Config</source>
        <translation>Importar config. OBD2</translation>
    </message>
    <message>
        <source>Poll Rate</source>
        <translation>Frecuencia de consulta</translation>
    </message>
    <message>
        <source>Response Rate</source>
        <translation>Frecuencia de respuesta</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Servicios</translation>
    </message>
    <message>
        <source>Add Service</source>
        <translation>Añadir servicio</translation>
    </message>
    <message>
        <source>Export Service</source>
        <translation>Exportar servicio</translation>
    </message>
    <message>
        <source>Import Service</source>
        <translation>Importar servicio</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Response Code</source>
        <translation>Código de respuesta</translation>
    </message>
    <message>
        <source>PIDs for this Service</source>
        <translation>PID de este servicio</translation>
    </message>
    <message>
        <source>Add PID</source>
        <translation>Añadir PID</translation>
    </message>
    <message>
        <source> (Disabled)</source>
        <translation> (desactivado)</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>Valor actual</translation>
    </message>
    <message>
        <source>Service Configuration</source>
        <translation>Configuración del servicio</translation>
    </message>
</context>
<context>
    <name>Obd2SupportedPids</name>
    <message>
        <source>Supported PIDs</source>
        <translation>PID compatibles</translation>
    </message>
    <message>
        <source>No PIDs reported as supported yet (waiting for vehicle response...)</source>
        <translation>Aún no se ha indicado ningún PID compatible (esperando respuesta del vehículo...)</translation>
    </message>
</context>
<context>
    <name>ObjectSerializer</name>
    <message>
        <source>The style was not saved</source>
        <translation>No se ha guardado el estilo</translation>
    </message>
</context>
<context>
    <name>OdometerSetup</name>
    <message>
        <source>Odometer</source>
        <translation>Cuentakilómetros</translation>
    </message>
    <message>
        <source>New reading (km)</source>
        <translation>Nueva lectura (km)</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Current ODO: %1 km</source>
        <translation>Odómetro actual: %1 km</translation>
    </message>
    <message>
        <source>Reset challenge: %1</source>
        <translation>Desafío de restablecimiento: %1</translation>
    </message>
    <message>
        <source>Raising the reading needs no code. To lower it, pass the reset challenge to Tavrel support, who answer with a one-time code of six letters.</source>
        <translation>Aumentar la lectura no requiere código. Para reducirla, facilite el desafío de restablecimiento al soporte de Tavrel, que responde con un código de un solo uso de seis letras.</translation>
    </message>
    <message>
        <source>Six letters</source>
        <translation>Seis letras</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Establecer</translation>
    </message>
</context>
<context>
    <name>OpenConfig</name>
    <message>
        <source>Open Configuration File</source>
        <translation>Abrir archivo de configuración</translation>
    </message>
    <message>
        <source>Tavrel Config Files (*.vxconfig *.dcf)</source>
        <translation>Archivos de configuración de Tavrel (*.vxconfig *.dcf)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>OverlayPreview</name>
    <message>
        <source>Preview over</source>
        <translation>Vista previa sobre</translation>
    </message>
    <message>
        <source>Test Value</source>
        <translation>Valor de prueba</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
</context>
<context>
    <name>PIDControlConfig</name>
    <message>
        <source>PID Control</source>
        <translation>Control PID</translation>
    </message>
    <message>
        <source>Add Controller</source>
        <translation>Añadir controlador</translation>
    </message>
    <message>
        <source>Feed Forward</source>
        <translation>Prealimentación</translation>
    </message>
    <message>
        <source>P Gain</source>
        <translation>Ganancia P</translation>
    </message>
    <message>
        <source>I Gain</source>
        <translation>Ganancia I</translation>
    </message>
    <message>
        <source>D Gain</source>
        <translation>Ganancia D</translation>
    </message>
    <message>
        <source>AW Gain</source>
        <translation>Ganancia AW</translation>
    </message>
</context>
<context>
    <name>PersistentChannelsConfig</name>
    <message>
        <source>Persistent Channels</source>
        <translation>Canales persistentes</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Añadir canal</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Channel Preferences</source>
        <translation>Preferencias de canales</translation>
    </message>
    <message>
        <source>Channel preferences (units, decimal places, low-pass filters and export) belong to this installation or to a display, not to a configuration. Configurations and data logs always keep values in each channel&apos;s base unit, so they can be shared between users who prefer other units.</source>
        <translation>Las preferencias de canales (unidades, decimales, filtros de paso bajo y exportación) pertenecen a esta instalación o a un display, no a una configuración. Las configuraciones y los registros de datos guardan siempre los valores en la unidad base de cada canal, para poder compartirlos entre usuarios que prefieren otras unidades.</translation>
    </message>
    <message>
        <source>Write to Device</source>
        <translation>Escribir en el dispositivo</translation>
    </message>
    <message>
        <source>Read from Device</source>
        <translation>Leer del dispositivo</translation>
    </message>
    <message>
        <source>Save to File</source>
        <translation>Guardar en archivo</translation>
    </message>
    <message>
        <source>Load from File</source>
        <translation>Cargar desde archivo</translation>
    </message>
    <message>
        <source>Load Tavrel Preferences</source>
        <translation>Cargar preferencias de Tavrel</translation>
    </message>
    <message>
        <source>Tavrel Preference File (*.tvpref)</source>
        <translation>Archivo de preferencias de Tavrel (*.tvpref)</translation>
    </message>
</context>
<context>
    <name>QuitGate</name>
    <message>
        <source>The latest settings were not saved: %1. Make room and quit again to keep them, or quit again to leave without them.</source>
        <translation>No se han guardado los últimos ajustes: %1. Libere espacio y vuelva a salir para conservarlos, o vuelva a salir para cerrar sin ellos.</translation>
    </message>
</context>
<context>
    <name>ReleaseNotesPresenter</name>
    <message>
        <source>Invalid release history</source>
        <translation>Historial de versiones no válido</translation>
    </message>
</context>
<context>
    <name>SaveConfig</name>
    <message>
        <source>Save Configuration File</source>
        <translation>Guardar archivo de configuración</translation>
    </message>
    <message>
        <source>Tavrel Config Files (*.vxconfig)</source>
        <translation>Archivos de configuración de Tavrel (*.vxconfig)</translation>
    </message>
</context>
<context>
    <name>SchemaHints</name>
    <message>
        <source>(0=highest, 10=lowest)</source>
        <translation>(0=la más alta, 10=la más baja)</translation>
    </message>
    <message>
        <source>(A*256+B)/4-40</source>
        <translation>(A*256+B)/4-40</translation>
    </message>
    <message>
        <source>(Abort run if speed drops below this threshold)</source>
        <translation>(Anular la pasada si la velocidad baja de este umbral)</translation>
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
        <translation>11 bits</translation>
    </message>
    <message>
        <source>29 Bit</source>
        <translation>29 bits</translation>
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
        <translation>Ganancia AW</translation>
    </message>
    <message>
        <source>AW Negative Limit</source>
        <translation>Límite negativo AW</translation>
    </message>
    <message>
        <source>AW Output</source>
        <translation>Salida AW</translation>
    </message>
    <message>
        <source>AW Positive Limit</source>
        <translation>Límite positivo AW</translation>
    </message>
    <message>
        <source>Accel Slip Threshold (m/s²)</source>
        <translation>Umbral de deslizamiento acel. (m/s²)</translation>
    </message>
    <message>
        <source>Accelerometer</source>
        <translation>Acelerómetro</translation>
    </message>
    <message>
        <source>Accelerometer Filter (%)</source>
        <translation>Filtro del acelerómetro (%)</translation>
    </message>
    <message>
        <source>Accessory</source>
        <translation>Accesorio</translation>
    </message>
    <message>
        <source>Acknowledge Event</source>
        <translation>Evento de confirmación</translation>
    </message>
    <message>
        <source>Act as Bluetooth Speaker (A2DP Sink)</source>
        <translation>Actuar como altavoz Bluetooth (A2DP Sink)</translation>
    </message>
    <message>
        <source>Act as Network Manager</source>
        <translation>Actuar como gestor de red</translation>
    </message>
    <message>
        <source>Active High</source>
        <translation>Activo en alto</translation>
    </message>
    <message>
        <source>Active Inside Range</source>
        <translation>Activo dentro del rango</translation>
    </message>
    <message>
        <source>Active Low</source>
        <translation>Activo en bajo</translation>
    </message>
    <message>
        <source>Active Outside Range</source>
        <translation>Activo fuera del rango</translation>
    </message>
    <message>
        <source>Active When</source>
        <translation>Activo cuando</translation>
    </message>
    <message>
        <source>Add Angle-Value Map</source>
        <translation>Añadir mapa ángulo-valor</translation>
    </message>
    <message>
        <source>Add Color Range</source>
        <translation>Añadir rango de color</translation>
    </message>
    <message>
        <source>Add Condition Set</source>
        <translation>Añadir conjunto de condiciones</translation>
    </message>
    <message>
        <source>Add Controller</source>
        <translation>Añadir controlador</translation>
    </message>
    <message>
        <source>Add Enum</source>
        <translation>Añadir enumeración</translation>
    </message>
    <message>
        <source>Add Expression</source>
        <translation>Añadir expresión</translation>
    </message>
    <message>
        <source>Add Frame</source>
        <translation>Añadir trama</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Añadir grupo</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>Añadir imagen</translation>
    </message>
    <message>
        <source>Add Input</source>
        <translation>Añadir entrada</translation>
    </message>
    <message>
        <source>Add Layer</source>
        <translation>Añadir capa</translation>
    </message>
    <message>
        <source>Add Line</source>
        <translation>Añadir línea</translation>
    </message>
    <message>
        <source>Add Message</source>
        <translation>Añadir mensaje</translation>
    </message>
    <message>
        <source>Add Message Trigger</source>
        <translation>Añadir disparador de mensaje</translation>
    </message>
    <message>
        <source>Add Overlay Config</source>
        <translation>Añadir config. de superposición</translation>
    </message>
    <message>
        <source>Add PID</source>
        <translation>Añadir PID</translation>
    </message>
    <message>
        <source>Add Quick Message</source>
        <translation>Añadir mensaje rápido</translation>
    </message>
    <message>
        <source>Add Service</source>
        <translation>Añadir servicio</translation>
    </message>
    <message>
        <source>Add Signal</source>
        <translation>Añadir señal</translation>
    </message>
    <message>
        <source>Add Status</source>
        <translation>Añadir estado</translation>
    </message>
    <message>
        <source>Add Table</source>
        <translation>Añadir tabla</translation>
    </message>
    <message>
        <source>Add Track</source>
        <translation>Añadir circuito</translation>
    </message>
    <message>
        <source>Add Value</source>
        <translation>Añadir valor</translation>
    </message>
    <message>
        <source>Add Vertex</source>
        <translation>Añadir vértice</translation>
    </message>
    <message>
        <source>Add Zone</source>
        <translation>Añadir zona</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmas</translation>
    </message>
    <message>
        <source>Always False</source>
        <translation>Siempre falso</translation>
    </message>
    <message>
        <source>Always True</source>
        <translation>Siempre verdadero</translation>
    </message>
    <message>
        <source>Always Visible</source>
        <translation>Siempre visible</translation>
    </message>
    <message>
        <source>Analog</source>
        <translation>Analógico</translation>
    </message>
    <message>
        <source>And</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Angle (°)</source>
        <translation>Ángulo (°)</translation>
    </message>
    <message>
        <source>Angle-Value Map</source>
        <translation>Mapa ángulo-valor</translation>
    </message>
    <message>
        <source>Append Channel Value</source>
        <translation>Añadir valor del canal</translation>
    </message>
    <message>
        <source>Arm Conditions</source>
        <translation>Condiciones de armado</translation>
    </message>
    <message>
        <source>Associations</source>
        <translation>Asociaciones</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australia</translation>
    </message>
    <message>
        <source>Auto Acknowledge</source>
        <translation>Confirmación automática</translation>
    </message>
    <message>
        <source>Auto Acknowledge Duration (s)</source>
        <translation>Duración de confirmación auto. (s)</translation>
    </message>
    <message>
        <source>Automatically erase old logs to make room for new logs</source>
        <translation>Borrar automáticamente los registros antiguos para dejar espacio a los nuevos</translation>
    </message>
    <message>
        <source>Back Screen</source>
        <translation>Pantalla anterior</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>Barra</translation>
    </message>
    <message>
        <source>Bar Colour</source>
        <translation>Color de la barra</translation>
    </message>
    <message>
        <source>Base Brightness</source>
        <translation>Brillo base</translation>
    </message>
    <message>
        <source>Batch PID Requests</source>
        <translation>Agrupar peticiones PID</translation>
    </message>
    <message>
        <source>Baud Rate (bps)</source>
        <translation>Velocidad en baudios (bps)</translation>
    </message>
    <message>
        <source>Bg Colour</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Big Endian</source>
        <translation>Big Endian</translation>
    </message>
    <message>
        <source>Bit Rate</source>
        <translation>Velocidad de bits</translation>
    </message>
    <message>
        <source>Bit Start</source>
        <translation>Bit de inicio</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Brightness %</source>
        <translation>Brillo %</translation>
    </message>
    <message>
        <source>Brightness Control</source>
        <translation>Control de brillo</translation>
    </message>
    <message>
        <source>Brightness Mode</source>
        <translation>Modo de brillo</translation>
    </message>
    <message>
        <source>Brightness Table</source>
        <translation>Tabla de brillo</translation>
    </message>
    <message>
        <source>Broadcast Listen Address (hex)</source>
        <translation>Dirección de escucha de broadcast (hex)</translation>
    </message>
    <message>
        <source>Broadcast Priority:</source>
        <translation>Prioridad de difusión:</translation>
    </message>
    <message>
        <source>Bus Groups</source>
        <translation>Grupos de bus</translation>
    </message>
    <message>
        <source>Bus Summary</source>
        <translation>Resumen del bus</translation>
    </message>
    <message>
        <source>By Distance</source>
        <translation>Por distancia</translation>
    </message>
    <message>
        <source>By Time</source>
        <translation>Por tiempo</translation>
    </message>
    <message>
        <source>Byte Count</source>
        <translation>Número de bytes</translation>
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
        <translation>ID CAN</translation>
    </message>
    <message>
        <source>CAN ID Mask</source>
        <translation>Máscara de ID CAN</translation>
    </message>
    <message>
        <source>CANOpen</source>
        <translation>CANopen</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>Calibration Points</source>
        <translation>Puntos de calibración</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Can Buses</source>
        <translation>Buses CAN</translation>
    </message>
    <message>
        <source>Cells</source>
        <translation>Celdas</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Channel Increments</source>
        <translation>Incrementos de canal</translation>
    </message>
    <message>
        <source>Channel Type</source>
        <translation>Tipo de canal</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canales</translation>
    </message>
    <message>
        <source>Checksum Type</source>
        <translation>Tipo de suma de comprobación</translation>
    </message>
    <message>
        <source>Clamp Maximum</source>
        <translation>Limitar al máximo</translation>
    </message>
    <message>
        <source>Clamp Minimum</source>
        <translation>Limitar al mínimo</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Clásico</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Horario</translation>
    </message>
    <message>
        <source>Color Channel</source>
        <translation>Canal de color</translation>
    </message>
    <message>
        <source>Color Ranges</source>
        <translation>Rangos de color</translation>
    </message>
    <message>
        <source>Color Type</source>
        <translation>Tipo de color</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Colour Fade</source>
        <translation>Degradado de color</translation>
    </message>
    <message>
        <source>Column Axis</source>
        <translation>Eje de columnas</translation>
    </message>
    <message>
        <source>Column Axis Channel</source>
        <translation>Canal del eje de columnas</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Comparación</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Condición</translation>
    </message>
    <message>
        <source>Condition Becoming True</source>
        <translation>La condición se cumple</translation>
    </message>
    <message>
        <source>Condition Groups</source>
        <translation>Grupos de condiciones</translation>
    </message>
    <message>
        <source>Condition Sets</source>
        <translation>Conjuntos de condiciones</translation>
    </message>
    <message>
        <source>Condition Types</source>
        <translation>Tipos de condiciones</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>Condiciones</translation>
    </message>
    <message>
        <source>Configs</source>
        <translation>Configuraciones</translation>
    </message>
    <message>
        <source>Configuration Writing</source>
        <translation>Escritura de configuración</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>Constante</translation>
    </message>
    <message>
        <source>Constant Channel Values</source>
        <translation>Valores de canal constantes</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Continuo</translation>
    </message>
    <message>
        <source>Control Channel</source>
        <translation>Canal de control</translation>
    </message>
    <message>
        <source>Control Mode</source>
        <translation>Modo de control</translation>
    </message>
    <message>
        <source>Controllers</source>
        <translation>Controladores</translation>
    </message>
    <message>
        <source>Cropped Circular Image</source>
        <translation>Imagen circular recortada</translation>
    </message>
    <message>
        <source>Cropped Image</source>
        <translation>Imagen recortada</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Custom Channels</source>
        <translation>Canales personalizados</translation>
    </message>
    <message>
        <source>Custom Line</source>
        <translation>Línea personalizada</translation>
    </message>
    <message>
        <source>D Gain</source>
        <translation>Ganancia D</translation>
    </message>
    <message>
        <source>D Negative Limit</source>
        <translation>Límite negativo D</translation>
    </message>
    <message>
        <source>D Output</source>
        <translation>Salida D</translation>
    </message>
    <message>
        <source>D Positive Limit</source>
        <translation>Límite positivo D</translation>
    </message>
    <message>
        <source>DBC Signal Name</source>
        <translation>Nombre de señal DBC</translation>
    </message>
    <message>
        <source>DBC Units</source>
        <translation>Unidades DBC</translation>
    </message>
    <message>
        <source>Data Mode</source>
        <translation>Modo de datos</translation>
    </message>
    <message>
        <source>Data Set</source>
        <translation>Conjunto de datos</translation>
    </message>
    <message>
        <source>Data Set Messages</source>
        <translation>Mensajes del conjunto de datos</translation>
    </message>
    <message>
        <source>Data Type</source>
        <translation>Tipo de datos</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Depuración</translation>
    </message>
    <message>
        <source>Dec. Places</source>
        <translation>Decimales</translation>
    </message>
    <message>
        <source>Decimal Places</source>
        <translation>Decimales</translation>
    </message>
    <message>
        <source>Decode Formula</source>
        <translation>Fórmula de decodificación</translation>
    </message>
    <message>
        <source>Decode Mode</source>
        <translation>Modo de decodificación</translation>
    </message>
    <message>
        <source>Decrement</source>
        <translation>Decremento</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Default Location</source>
        <translation>Ubicación predeterminada</translation>
    </message>
    <message>
        <source>Delete Trigger</source>
        <translation>Eliminar disparador</translation>
    </message>
    <message>
        <source>Derivative</source>
        <translation>Derivada</translation>
    </message>
    <message>
        <source>Derivative Mode</source>
        <translation>Modo de derivada</translation>
    </message>
    <message>
        <source>Derivative of Error</source>
        <translation>Derivada del error</translation>
    </message>
    <message>
        <source>Derivative of Measurement</source>
        <translation>Derivada de la medida</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Detection Mode</source>
        <translation>Modo de detección</translation>
    </message>
    <message>
        <source>Detection Radius (m)</source>
        <translation>Radio de detección (m)</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Esfera</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Digital</translation>
    </message>
    <message>
        <source>Digital Channel</source>
        <translation>Canal digital</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Disable Channel</source>
        <translation>Desactivar canal</translation>
    </message>
    <message>
        <source>Disable Input</source>
        <translation>Desactivar entrada</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Disabled Output Value</source>
        <translation>Valor de salida desactivado</translation>
    </message>
    <message>
        <source>Display Max</source>
        <translation>Visualización máx.</translation>
    </message>
    <message>
        <source>Display Min</source>
        <translation>Visualización mín.</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Nombre mostrado</translation>
    </message>
    <message>
        <source>Do Not Set Location</source>
        <translation>No establecer ubicación</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Drag Timing Config</source>
        <translation>Config. de cronometraje drag</translation>
    </message>
    <message>
        <source>Drive Speed (kph)</source>
        <translation>Velocidad de tracción (kph)</translation>
    </message>
    <message>
        <source>ECU</source>
        <translation>ECU</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Enable Bus Termination</source>
        <translation>Activar terminación del bus</translation>
    </message>
    <message>
        <source>Enable LIN Bus</source>
        <translation>Activar bus LIN</translation>
    </message>
    <message>
        <source>Enable Speed Fusion</source>
        <translation>Activar fusión de velocidad</translation>
    </message>
    <message>
        <source>Enable Text Communication</source>
        <translation>Activar comunicación de texto</translation>
    </message>
    <message>
        <source>Enable Voice Communication</source>
        <translation>Activar comunicación por voz</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Enabled When</source>
        <translation>Activado cuando</translation>
    </message>
    <message>
        <source>Encode Formula</source>
        <translation>Fórmula de codificación</translation>
    </message>
    <message>
        <source>End A</source>
        <translation>Extremo A</translation>
    </message>
    <message>
        <source>End B</source>
        <translation>Extremo B</translation>
    </message>
    <message>
        <source>Endianness</source>
        <translation>Orden de bytes</translation>
    </message>
    <message>
        <source>Enhanced</source>
        <translation>Mejorado</translation>
    </message>
    <message>
        <source>Enum Associations</source>
        <translation>Asociaciones de enum.</translation>
    </message>
    <message>
        <source>Enum Name</source>
        <translation>Nombre de la enumeración</translation>
    </message>
    <message>
        <source>Enumeration</source>
        <translation>Enumeración</translation>
    </message>
    <message>
        <source>Enumeration Text</source>
        <translation>Texto de enumeración</translation>
    </message>
    <message>
        <source>Error Channel</source>
        <translation>Canal de error</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Evaluation</source>
        <translation>Evaluación</translation>
    </message>
    <message>
        <source>Evaluation Event</source>
        <translation>Evento de evaluación</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Expresión</translation>
    </message>
    <message>
        <source>Expressions</source>
        <translation>Expresiones</translation>
    </message>
    <message>
        <source>External pull-up (Ω)</source>
        <translation>Pull-up externo (Ω)</translation>
    </message>
    <message>
        <source>FF Output</source>
        <translation>Salida FF</translation>
    </message>
    <message>
        <source>FL Driven</source>
        <translation>DI motriz</translation>
    </message>
    <message>
        <source>FL Speed (kph)</source>
        <translation>Velocidad DI (kph)</translation>
    </message>
    <message>
        <source>FR Driven</source>
        <translation>DD motriz</translation>
    </message>
    <message>
        <source>FR Speed (kph)</source>
        <translation>Velocidad DD (kph)</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>Factor</translation>
    </message>
    <message>
        <source>Fast Channels</source>
        <translation>Canales rápidos</translation>
    </message>
    <message>
        <source>Fast Flash</source>
        <translation>Parpadeo rápido</translation>
    </message>
    <message>
        <source>Fast Tx Rate</source>
        <translation>Frecuencia Tx rápida</translation>
    </message>
    <message>
        <source>Fault Detection</source>
        <translation>Detección de fallos</translation>
    </message>
    <message>
        <source>Feed Forward</source>
        <translation>Prealimentación</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>File Selection on Startup</source>
        <translation>Selección de archivo al iniciar</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Filter (%)</source>
        <translation>Filtro (%)</translation>
    </message>
    <message>
        <source>Filter Length</source>
        <translation>Longitud del filtro</translation>
    </message>
    <message>
        <source>Filter Time (ms)</source>
        <translation>Tiempo de filtro (ms)</translation>
    </message>
    <message>
        <source>Finish Line</source>
        <translation>Línea de meta</translation>
    </message>
    <message>
        <source>Firmware Upgrade</source>
        <translation>Actualización de firmware</translation>
    </message>
    <message>
        <source>Fixed Message</source>
        <translation>Mensaje fijo</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Parpadeo</translation>
    </message>
    <message>
        <source>Flash: On Time (ms)</source>
        <translation>Parpadeo: tiempo encendido (ms)</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Voltear horizontalmente</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Voltear verticalmente</translation>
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
        <translation>Seguir canal</translation>
    </message>
    <message>
        <source>Follow Condition</source>
        <translation>Seguir condición</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Tamaño de fuente</translation>
    </message>
    <message>
        <source>Force Foreground Rendering</source>
        <translation>Forzar renderizado en primer plano</translation>
    </message>
    <message>
        <source>Forced Condition</source>
        <translation>Condición forzada</translation>
    </message>
    <message>
        <source>Forced Value</source>
        <translation>Valor forzado</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Tramas</translation>
    </message>
    <message>
        <source>Frequency Channel</source>
        <translation>Canal de frecuencia</translation>
    </message>
    <message>
        <source>Frequency Inputs</source>
        <translation>Entradas de frecuencia</translation>
    </message>
    <message>
        <source>From Channel</source>
        <translation>Desde canal</translation>
    </message>
    <message>
        <source>Front Left</source>
        <translation>Delantera izquierda</translation>
    </message>
    <message>
        <source>Front Right</source>
        <translation>Delantera derecha</translation>
    </message>
    <message>
        <source>GPS Speed (kph)</source>
        <translation>Velocidad GPS (kph)</translation>
    </message>
    <message>
        <source>Gauge Type</source>
        <translation>Tipo de indicador</translation>
    </message>
    <message>
        <source>Gauges</source>
        <translation>Indicadores</translation>
    </message>
    <message>
        <source>Gear</source>
        <translation>Marcha</translation>
    </message>
    <message>
        <source>Gears</source>
        <translation>Marchas</translation>
    </message>
    <message>
        <source>Generate Lap &amp; Race Distance Channels from Speed Channel</source>
        <translation>Generar canales de distancia de vuelta &amp; carrera a partir del canal de velocidad</translation>
    </message>
    <message>
        <source>Generic Timers</source>
        <translation>Temporizadores genéricos</translation>
    </message>
    <message>
        <source>Greater Than</source>
        <translation>Mayor que</translation>
    </message>
    <message>
        <source>Greater or equal</source>
        <translation>Mayor o igual</translation>
    </message>
    <message>
        <source>Group Name</source>
        <translation>Nombre del grupo</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupos</translation>
    </message>
    <message>
        <source>Gyro Filter (%)</source>
        <translation>Filtro del giroscopio (%)</translation>
    </message>
    <message>
        <source>Gyroscope</source>
        <translation>Giroscopio</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Has MUXor</source>
        <translation>Tiene MUXor</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Oculto</translation>
    </message>
    <message>
        <source>Hide After (s)</source>
        <translation>Ocultar tras (s)</translation>
    </message>
    <message>
        <source>Hide Event</source>
        <translation>Evento para ocultar</translation>
    </message>
    <message>
        <source>High Colour</source>
        <translation>Color alto</translation>
    </message>
    <message>
        <source>High Input</source>
        <translation>Entrada alta</translation>
    </message>
    <message>
        <source>High Threshold</source>
        <translation>Umbral alto</translation>
    </message>
    <message>
        <source>High Threshold [V]</source>
        <translation>Umbral alto [V]</translation>
    </message>
    <message>
        <source>High Treshold</source>
        <translation>Umbral alto</translation>
    </message>
    <message>
        <source>Horz Align</source>
        <translation>Alin. horiz.</translation>
    </message>
    <message>
        <source>Hysteresis</source>
        <translation>Histéresis</translation>
    </message>
    <message>
        <source>Hysteresis Distance (m)</source>
        <translation>Distancia de histéresis (m)</translation>
    </message>
    <message>
        <source>Hysteresis Time (s)</source>
        <translation>Tiempo de histéresis (s)</translation>
    </message>
    <message>
        <source>I Gain</source>
        <translation>Ganancia I</translation>
    </message>
    <message>
        <source>I Negative Limit</source>
        <translation>Límite negativo I</translation>
    </message>
    <message>
        <source>I Output</source>
        <translation>Salida I</translation>
    </message>
    <message>
        <source>I Positive Limit</source>
        <translation>Límite positivo I</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>ID Length</source>
        <translation>Longitud del ID</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icono</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Image File</source>
        <translation>Archivo de imagen</translation>
    </message>
    <message>
        <source>Image Name</source>
        <translation>Nombre de imagen</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Incremento</translation>
    </message>
    <message>
        <source>Inertial</source>
        <translation>Inercial</translation>
    </message>
    <message>
        <source>Initial Value</source>
        <translation>Valor inicial</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Input 1</source>
        <translation>Entrada 1</translation>
    </message>
    <message>
        <source>Input 2</source>
        <translation>Entrada 2</translation>
    </message>
    <message>
        <source>Input 3</source>
        <translation>Entrada 3</translation>
    </message>
    <message>
        <source>Input 4</source>
        <translation>Entrada 4</translation>
    </message>
    <message>
        <source>Input Channel</source>
        <translation>Canal de entrada</translation>
    </message>
    <message>
        <source>Input Count</source>
        <translation>Número de entradas</translation>
    </message>
    <message>
        <source>Input Value</source>
        <translation>Valor de entrada</translation>
    </message>
    <message>
        <source>Input [Hz]</source>
        <translation>Entrada [Hz]</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Entradas</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Entero</translation>
    </message>
    <message>
        <source>Integral Reset When</source>
        <translation>Restablecer integral cuando</translation>
    </message>
    <message>
        <source>Internal Tyre Sensor</source>
        <translation>Sensor interno de neumático</translation>
    </message>
    <message>
        <source>Interpolate</source>
        <translation>Interpolar</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invertir</translation>
    </message>
    <message>
        <source>Kalman Filter Tuning</source>
        <translation>Ajuste del filtro de Kalman</translation>
    </message>
    <message>
        <source>Lap Distance Channel</source>
        <translation>Canal de distancia de vuelta</translation>
    </message>
    <message>
        <source>Lap Timing Config</source>
        <translation>Config. de cronometraje de vueltas</translation>
    </message>
    <message>
        <source>Lap Timing Enable</source>
        <translation>Activar cronometraje de vueltas</translation>
    </message>
    <message>
        <source>Lat (°)</source>
        <translation>Lat. (°)</translation>
    </message>
    <message>
        <source>Lat A (°)</source>
        <translation>Lat. A (°)</translation>
    </message>
    <message>
        <source>Lat B (°)</source>
        <translation>Lat. B (°)</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Capa</translation>
    </message>
    <message>
        <source>Layer Group</source>
        <translation>Grupo de capas</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Capas</translation>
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
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Length (bytes)</source>
        <translation>Longitud (bytes)</translation>
    </message>
    <message>
        <source>Less Than</source>
        <translation>Menor que</translation>
    </message>
    <message>
        <source>Less than</source>
        <translation>Menor que</translation>
    </message>
    <message>
        <source>Lin</source>
        <translation>LIN</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Lineal</translation>
    </message>
    <message>
        <source>Little Endian</source>
        <translation>Little Endian</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Log File Name Prefix</source>
        <translation>Prefijo de los archivos de registro</translation>
    </message>
    <message>
        <source>Logged Channels</source>
        <translation>Canales registrados</translation>
    </message>
    <message>
        <source>Logged Events</source>
        <translation>Eventos registrados</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Registrador</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Registro de datos</translation>
    </message>
    <message>
        <source>Logic</source>
        <translation>Lógica</translation>
    </message>
    <message>
        <source>Logic Off Delay (ms)</source>
        <translation>Retardo lógica inactiva (ms)</translation>
    </message>
    <message>
        <source>Logic On Delay (ms)</source>
        <translation>Retardo lógica activa (ms)</translation>
    </message>
    <message>
        <source>Logic Output Channel</source>
        <translation>Canal de salida lógica</translation>
    </message>
    <message>
        <source>Long (°)</source>
        <translation>Long. (°)</translation>
    </message>
    <message>
        <source>Long A (°)</source>
        <translation>Long. A (°)</translation>
    </message>
    <message>
        <source>Long B (°)</source>
        <translation>Long. B (°)</translation>
    </message>
    <message>
        <source>Longitudinal Accel (m/s²)</source>
        <translation>Acel. longitudinal (m/s²)</translation>
    </message>
    <message>
        <source>Low Colour</source>
        <translation>Color bajo</translation>
    </message>
    <message>
        <source>Low Input</source>
        <translation>Entrada baja</translation>
    </message>
    <message>
        <source>Low Threshold</source>
        <translation>Umbral bajo</translation>
    </message>
    <message>
        <source>Low Threshold [V]</source>
        <translation>Umbral bajo [V]</translation>
    </message>
    <message>
        <source>Low Treshold</source>
        <translation>Umbral bajo</translation>
    </message>
    <message>
        <source>Lowpass Frequency (Hz)</source>
        <translation>Frecuencia de paso bajo (Hz)</translation>
    </message>
    <message>
        <source>Lowpass Frequency Override (Hz)</source>
        <translation>Frecuencia de paso bajo forzada (Hz)</translation>
    </message>
    <message>
        <source>M&apos;plexing</source>
        <translation>Multiplexado</translation>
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
        <translation>Mapeo</translation>
    </message>
    <message>
        <source>Mapping Type</source>
        <translation>Tipo de mapeo</translation>
    </message>
    <message>
        <source>Math</source>
        <translation>Cálculos</translation>
    </message>
    <message>
        <source>Math Groups</source>
        <translation>Grupos de cálculo</translation>
    </message>
    <message>
        <source>Max 64 Fast Channels</source>
        <translation>Máx. 64 canales rápidos</translation>
    </message>
    <message>
        <source>Max 64 Slow Channels</source>
        <translation>Máx. 64 canales lentos</translation>
    </message>
    <message>
        <source>Max Angle (°)</source>
        <translation>Ángulo máx. (°)</translation>
    </message>
    <message>
        <source>Max Colour</source>
        <translation>Color máx.</translation>
    </message>
    <message>
        <source>Max Time</source>
        <translation>Tiempo máx.</translation>
    </message>
    <message>
        <source>Max Value</source>
        <translation>Valor máx.</translation>
    </message>
    <message>
        <source>Maximum Value</source>
        <translation>Valor máximo</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Message Channel</source>
        <translation>Canal del mensaje</translation>
    </message>
    <message>
        <source>Message Font Size</source>
        <translation>Tamaño de fuente del mensaje</translation>
    </message>
    <message>
        <source>Message Triggers</source>
        <translation>Disparadores de mensaje</translation>
    </message>
    <message>
        <source>Message Type</source>
        <translation>Tipo de mensaje</translation>
    </message>
    <message>
        <source>Mid Band End</source>
        <translation>Fin de la banda media</translation>
    </message>
    <message>
        <source>Mid Band Start</source>
        <translation>Inicio de la banda media</translation>
    </message>
    <message>
        <source>Mid Colour</source>
        <translation>Color medio</translation>
    </message>
    <message>
        <source>Min Angle (°)</source>
        <translation>Ángulo mín. (°)</translation>
    </message>
    <message>
        <source>Min Colour</source>
        <translation>Color mín.</translation>
    </message>
    <message>
        <source>Min Value</source>
        <translation>Valor mín.</translation>
    </message>
    <message>
        <source>Minimum Value</source>
        <translation>Valor mínimo</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Multi Colour</source>
        <translation>Multicolor</translation>
    </message>
    <message>
        <source>Multi Image</source>
        <translation>Imagen múltiple</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navegación</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>New Gauge</source>
        <translation>Nuevo indicador</translation>
    </message>
    <message>
        <source>New Layer</source>
        <translation>Nueva capa</translation>
    </message>
    <message>
        <source>New Overlay</source>
        <translation>Nueva superposición</translation>
    </message>
    <message>
        <source>New Screen</source>
        <translation>Nueva pantalla</translation>
    </message>
    <message>
        <source>Next Layer Event</source>
        <translation>Evento de capa siguiente</translation>
    </message>
    <message>
        <source>Next Screen</source>
        <translation>Pantalla siguiente</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Nor</source>
        <translation>Nor</translation>
    </message>
    <message>
        <source>Norm Colour</source>
        <translation>Color normal</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>Norteamérica</translation>
    </message>
    <message>
        <source>Not Set</source>
        <translation>No establecido</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>OBD2 Client</source>
        <translation>Cliente OBD2</translation>
    </message>
    <message>
        <source>OBD2 Server</source>
        <translation>Servidor OBD2</translation>
    </message>
    <message>
        <source>Odometer</source>
        <translation>Cuentakilómetros</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Off Time (ms)</source>
        <translation>Tiempo apagado (ms)</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>On Change</source>
        <translation>Al cambiar</translation>
    </message>
    <message>
        <source>On Condition</source>
        <translation>Por condición</translation>
    </message>
    <message>
        <source>On Entered Event</source>
        <translation>Evento al entrar</translation>
    </message>
    <message>
        <source>On Event</source>
        <translation>Por evento</translation>
    </message>
    <message>
        <source>On Exited Event</source>
        <translation>Evento al salir</translation>
    </message>
    <message>
        <source>On Expired Event</source>
        <translation>Evento al expirar</translation>
    </message>
    <message>
        <source>On Logic False Output Event</source>
        <translation>Evento de salida lógica falsa</translation>
    </message>
    <message>
        <source>On Logic True Output Event</source>
        <translation>Evento de salida lógica verdadera</translation>
    </message>
    <message>
        <source>On Max Time</source>
        <translation>Al tiempo máx.</translation>
    </message>
    <message>
        <source>On Timer Start</source>
        <translation>Al iniciar el temporizador</translation>
    </message>
    <message>
        <source>On Timer Stop</source>
        <translation>Al detener el temporizador</translation>
    </message>
    <message>
        <source>Opacity (%)</source>
        <translation>Opacidad (%)</translation>
    </message>
    <message>
        <source>Or</source>
        <translation>O</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Output Channel</source>
        <translation>Canal de salida</translation>
    </message>
    <message>
        <source>Output Negative Limit</source>
        <translation>Límite negativo de salida</translation>
    </message>
    <message>
        <source>Output Offset</source>
        <translation>Desplazamiento de salida</translation>
    </message>
    <message>
        <source>Output Positive Limit</source>
        <translation>Límite positivo de salida</translation>
    </message>
    <message>
        <source>Output Scalar</source>
        <translation>Factor de salida</translation>
    </message>
    <message>
        <source>Output Status Channel</source>
        <translation>Canal de estado de salida</translation>
    </message>
    <message>
        <source>Output Value</source>
        <translation>Valor de salida</translation>
    </message>
    <message>
        <source>Overlays</source>
        <translation>Superposiciones</translation>
    </message>
    <message>
        <source>P Gain</source>
        <translation>Ganancia P</translation>
    </message>
    <message>
        <source>P Negative Limit</source>
        <translation>Límite negativo P</translation>
    </message>
    <message>
        <source>P Output</source>
        <translation>Salida P</translation>
    </message>
    <message>
        <source>P Positive Limit</source>
        <translation>Límite positivo P</translation>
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
        <translation>PID 0x{hex2:pid}{when:description: - $}{unless:enabled: (desactivado)}</translation>
    </message>
    <message>
        <source>PID Discovery</source>
        <translation>Detección de PID</translation>
    </message>
    <message>
        <source>PID Responses</source>
        <translation>Respuestas PID</translation>
    </message>
    <message>
        <source>PID Width (bytes)</source>
        <translation>Ancho de PID (bytes)</translation>
    </message>
    <message>
        <source>PIDs for this Service</source>
        <translation>PID de este servicio</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>Frase de contraseña</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Patrón</translation>
    </message>
    <message>
        <source>Pattern Size</source>
        <translation>Tamaño del patrón</translation>
    </message>
    <message>
        <source>Pause Logging</source>
        <translation>Pausar registro</translation>
    </message>
    <message>
        <source>Period (ms)</source>
        <translation>Periodo (ms)</translation>
    </message>
    <message>
        <source>Persistent</source>
        <translation>Persistente</translation>
    </message>
    <message>
        <source>Persistent Channels</source>
        <translation>Canales persistentes</translation>
    </message>
    <message>
        <source>Pid Controllers</source>
        <translation>Controladores PID</translation>
    </message>
    <message>
        <source>Pitch Angular Rate (deg/s)</source>
        <translation>Velocidad de cabeceo (deg/s)</translation>
    </message>
    <message>
        <source>Pivot X</source>
        <translation>Pivote X</translation>
    </message>
    <message>
        <source>Pivot Y</source>
        <translation>Pivote Y</translation>
    </message>
    <message>
        <source>Power-On Input</source>
        <translation>Entrada de encendido</translation>
    </message>
    <message>
        <source>Previous Layer Event</source>
        <translation>Evento de capa anterior</translation>
    </message>
    <message>
        <source>Previous Screen</source>
        <translation>Pantalla anterior</translation>
    </message>
    <message>
        <source>Product String</source>
        <translation>Cadena de producto</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Publicar</translation>
    </message>
    <message>
        <source>Pull-up</source>
        <translation>Pull-up</translation>
    </message>
    <message>
        <source>Push to Talk Condition Setup</source>
        <translation>Condición de PTT</translation>
    </message>
    <message>
        <source>P{row1} - {message}</source>
        <translation>P{row1} - {message}</translation>
    </message>
    <message>
        <source>Quick Messages</source>
        <translation>Mensajes rápidos</translation>
    </message>
    <message>
        <source>RL Driven</source>
        <translation>TI motriz</translation>
    </message>
    <message>
        <source>RL Speed (kph)</source>
        <translation>Velocidad TI (kph)</translation>
    </message>
    <message>
        <source>RR Driven</source>
        <translation>TD motriz</translation>
    </message>
    <message>
        <source>RR Speed (kph)</source>
        <translation>Velocidad TD (kph)</translation>
    </message>
    <message>
        <source>RX Address End (hex)</source>
        <translation>Dirección RX final (hex)</translation>
    </message>
    <message>
        <source>RX Address Start (hex)</source>
        <translation>Dirección RX inicial (hex)</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Rango</translation>
    </message>
    <message>
        <source>Range Hysteresis</source>
        <translation>Histéresis de rango</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Rear Left</source>
        <translation>Trasera izquierda</translation>
    </message>
    <message>
        <source>Rear Right</source>
        <translation>Trasera derecha</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Recepción</translation>
    </message>
    <message>
        <source>Refresh Screen</source>
        <translation>Actualizar pantalla</translation>
    </message>
    <message>
        <source>Repeat Hold Off Duration (s)</source>
        <translation>Tiempo de bloqueo de repetición (s)</translation>
    </message>
    <message>
        <source>Request Interval (ms)</source>
        <translation>Intervalo de petición (ms)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Reset Condition</source>
        <translation>Condición de restablecimiento</translation>
    </message>
    <message>
        <source>Reset From Channel</source>
        <translation>Restablecer desde canal</translation>
    </message>
    <message>
        <source>Reset From Channel Condition</source>
        <translation>Condición de restablecimiento desde canal</translation>
    </message>
    <message>
        <source>Reset From Channel Event</source>
        <translation>Evento de restablecimiento desde canal</translation>
    </message>
    <message>
        <source>Reset From Channel Mode</source>
        <translation>Modo de restablecimiento desde canal</translation>
    </message>
    <message>
        <source>Reset Timer</source>
        <translation>Restablecer temporizador</translation>
    </message>
    <message>
        <source>Reset Value</source>
        <translation>Valor de restablecimiento</translation>
    </message>
    <message>
        <source>Reset Value Event</source>
        <translation>Evento de restablecimiento de valor</translation>
    </message>
    <message>
        <source>Reset Value Mode</source>
        <translation>Modo de restablecimiento de valor</translation>
    </message>
    <message>
        <source>Resistance</source>
        <translation>Resistencia</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Row Axis</source>
        <translation>Eje de filas</translation>
    </message>
    <message>
        <source>Row Axis Channel</source>
        <translation>Canal del eje de filas</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Filas</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Sat. Max Channel</source>
        <translation>Canal de saturación máx.</translation>
    </message>
    <message>
        <source>Sat. Min Channel</source>
        <translation>Canal de saturación mín.</translation>
    </message>
    <message>
        <source>Screens</source>
        <translation>Pantallas</translation>
    </message>
    <message>
        <source>Sector Line</source>
        <translation>Línea de sector</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>Sectores</translation>
    </message>
    <message>
        <source>Select Next Track Event</source>
        <translation>Evento de selección del circuito siguiente</translation>
    </message>
    <message>
        <source>Select Previous Track Event</source>
        <translation>Evento de selección del circuito anterior</translation>
    </message>
    <message>
        <source>Select Region</source>
        <translation>Seleccionar región</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Server Listen Address (hex)</source>
        <translation>Dirección de escucha del servidor (hex)</translation>
    </message>
    <message>
        <source>Server Response Address (hex)</source>
        <translation>Dirección de respuesta del servidor (hex)</translation>
    </message>
    <message>
        <source>Service Hosts (Advanced)</source>
        <translation>Hosts de servicio (avanzado)</translation>
    </message>
    <message>
        <source>Service ID (hex)</source>
        <translation>ID de servicio (hex)</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Servicios</translation>
    </message>
    <message>
        <source>Set LED 0</source>
        <translation>Activar LED 0</translation>
    </message>
    <message>
        <source>Set LED 1</source>
        <translation>Activar LED 1</translation>
    </message>
    <message>
        <source>Set LED 10</source>
        <translation>Activar LED 10</translation>
    </message>
    <message>
        <source>Set LED 11</source>
        <translation>Activar LED 11</translation>
    </message>
    <message>
        <source>Set LED 12</source>
        <translation>Activar LED 12</translation>
    </message>
    <message>
        <source>Set LED 13</source>
        <translation>Activar LED 13</translation>
    </message>
    <message>
        <source>Set LED 14</source>
        <translation>Activar LED 14</translation>
    </message>
    <message>
        <source>Set LED 15</source>
        <translation>Activar LED 15</translation>
    </message>
    <message>
        <source>Set LED 2</source>
        <translation>Activar LED 2</translation>
    </message>
    <message>
        <source>Set LED 3</source>
        <translation>Activar LED 3</translation>
    </message>
    <message>
        <source>Set LED 4</source>
        <translation>Activar LED 4</translation>
    </message>
    <message>
        <source>Set LED 5</source>
        <translation>Activar LED 5</translation>
    </message>
    <message>
        <source>Set LED 6</source>
        <translation>Activar LED 6</translation>
    </message>
    <message>
        <source>Set LED 7</source>
        <translation>Activar LED 7</translation>
    </message>
    <message>
        <source>Set LED 8</source>
        <translation>Activar LED 8</translation>
    </message>
    <message>
        <source>Set LED 9</source>
        <translation>Activar LED 9</translation>
    </message>
    <message>
        <source>Set Point Channel</source>
        <translation>Canal de consigna</translation>
    </message>
    <message>
        <source>Set Screen</source>
        <translation>Establecer pantalla</translation>
    </message>
    <message>
        <source>Set Static Screen</source>
        <translation>Establecer pantalla estática</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Shadow Opacity (%)</source>
        <translation>Opacidad de sombra (%)</translation>
    </message>
    <message>
        <source>Shift Calculation</source>
        <translation>Cálculo de cambio</translation>
    </message>
    <message>
        <source>Shift Pattern</source>
        <translation>Patrón de cambio</translation>
    </message>
    <message>
        <source>Short Name</source>
        <translation>Nombre corto</translation>
    </message>
    <message>
        <source>Show Event</source>
        <translation>Evento para mostrar</translation>
    </message>
    <message>
        <source>Show on Event</source>
        <translation>Mostrar con evento</translation>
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
        <translation>Sigma vert. (m/s²)</translation>
    </message>
    <message>
        <source>Sigma Wheel (kph)</source>
        <translation>Sigma rueda (kph)</translation>
    </message>
    <message>
        <source>Signal Midpoint (V)</source>
        <translation>Punto medio de la señal (V)</translation>
    </message>
    <message>
        <source>Signals</source>
        <translation>Señales</translation>
    </message>
    <message>
        <source>Signed</source>
        <translation>Con signo</translation>
    </message>
    <message>
        <source>Single Colour</source>
        <translation>Color único</translation>
    </message>
    <message>
        <source>Single Value</source>
        <translation>Valor único</translation>
    </message>
    <message>
        <source>Slip Gate (kph)</source>
        <translation>Umbral de deslizamiento (kph)</translation>
    </message>
    <message>
        <source>Slow Channels</source>
        <translation>Canales lentos</translation>
    </message>
    <message>
        <source>Slow Flash</source>
        <translation>Parpadeo lento</translation>
    </message>
    <message>
        <source>Slow Tx Rate</source>
        <translation>Frecuencia Tx lenta</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Fijo</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Speed Channel</source>
        <translation>Canal de velocidad</translation>
    </message>
    <message>
        <source>Speed Drop (km/h):</source>
        <translation>Caída de velocidad (km/h):</translation>
    </message>
    <message>
        <source>Speed Fusion Config</source>
        <translation>Config. de fusión de velocidad</translation>
    </message>
    <message>
        <source>Speed Input (km/h)</source>
        <translation>Entrada de velocidad (km/h)</translation>
    </message>
    <message>
        <source>Splash</source>
        <translation>Pantalla de bienvenida</translation>
    </message>
    <message>
        <source>Start Angle (°)</source>
        <translation>Ángulo inicial (°)</translation>
    </message>
    <message>
        <source>Start Condition</source>
        <translation>Condición de inicio</translation>
    </message>
    <message>
        <source>Start Conditions</source>
        <translation>Condiciones de inicio</translation>
    </message>
    <message>
        <source>Start Line</source>
        <translation>Línea de salida</translation>
    </message>
    <message>
        <source>Start Logging</source>
        <translation>Iniciar registro</translation>
    </message>
    <message>
        <source>Start Timer</source>
        <translation>Iniciar temporizador</translation>
    </message>
    <message>
        <source>Starting Screen</source>
        <translation>Pantalla inicial</translation>
    </message>
    <message>
        <source>Startup File</source>
        <translation>Archivo de inicio</translation>
    </message>
    <message>
        <source>Startup Track Selection</source>
        <translation>Selección de circuito al iniciar</translation>
    </message>
    <message>
        <source>Static Screens</source>
        <translation>Pantallas estáticas</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Status Channel</source>
        <translation>Canal de estado</translation>
    </message>
    <message>
        <source>Status Texts</source>
        <translation>Textos de estado</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>Stop Condition</source>
        <translation>Condición de parada</translation>
    </message>
    <message>
        <source>Stop Conditions</source>
        <translation>Condiciones de parada</translation>
    </message>
    <message>
        <source>Stop Timer</source>
        <translation>Detener temporizador</translation>
    </message>
    <message>
        <source>Subname Path</source>
        <translation>Ruta del subnombre</translation>
    </message>
    <message>
        <source>Sweep (°)</source>
        <translation>Barrido (°)</translation>
    </message>
    <message>
        <source>Sweep Angle (°)</source>
        <translation>Ángulo de barrido (°)</translation>
    </message>
    <message>
        <source>Switches</source>
        <translation>Interruptores</translation>
    </message>
    <message>
        <source>System Summary</source>
        <translation>Resumen del sistema</translation>
    </message>
    <message>
        <source>TX Address (hex)</source>
        <translation>Dirección TX (hex)</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Table Channels</source>
        <translation>Canales de tabla</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tablas</translation>
    </message>
    <message>
        <source>Tavrel TPMS</source>
        <translation>Tavrel TPMS</translation>
    </message>
    <message>
        <source>Telemetry Consumer</source>
        <translation>Receptor de telemetría</translation>
    </message>
    <message>
        <source>Telemetry Consumer Host</source>
        <translation>Host del receptor de telemetría</translation>
    </message>
    <message>
        <source>Telemetry Credentials</source>
        <translation>Credenciales de telemetría</translation>
    </message>
    <message>
        <source>Telemetry Provider</source>
        <translation>Emisor de telemetría</translation>
    </message>
    <message>
        <source>Telemetry Provider Host</source>
        <translation>Host del emisor de telemetría</translation>
    </message>
    <message>
        <source>Test Value</source>
        <translation>Valor de prueba</translation>
    </message>
    <message>
        <source>Test Value Max</source>
        <translation>Valor de prueba máx.</translation>
    </message>
    <message>
        <source>Test Value Min</source>
        <translation>Valor de prueba mín.</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Text Colour</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>Text Communication</source>
        <translation>Comunicación de texto</translation>
    </message>
    <message>
        <source>Text Server Host</source>
        <translation>Host del servidor de texto</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Timer 1</source>
        <translation>Temporizador 1</translation>
    </message>
    <message>
        <source>Timer 2</source>
        <translation>Temporizador 2</translation>
    </message>
    <message>
        <source>Timer 3</source>
        <translation>Temporizador 3</translation>
    </message>
    <message>
        <source>Timer 4</source>
        <translation>Temporizador 4</translation>
    </message>
    <message>
        <source>Timer 5</source>
        <translation>Temporizador 5</translation>
    </message>
    <message>
        <source>Timer 6</source>
        <translation>Temporizador 6</translation>
    </message>
    <message>
        <source>Timer 7</source>
        <translation>Temporizador 7</translation>
    </message>
    <message>
        <source>Timer 8</source>
        <translation>Temporizador 8</translation>
    </message>
    <message>
        <source>Toggle</source>
        <translation>Alternar</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Circuitos</translation>
    </message>
    <message>
        <source>Transmit</source>
        <translation>Transmisión</translation>
    </message>
    <message>
        <source>Transmit Events</source>
        <translation>Transmitir eventos</translation>
    </message>
    <message>
        <source>Trigger Event</source>
        <translation>Evento disparador</translation>
    </message>
    <message>
        <source>Trigger Type</source>
        <translation>Tipo de disparo</translation>
    </message>
    <message>
        <source>Trip 1 Reset Event</source>
        <translation>Evento de puesta a cero de parcial 1</translation>
    </message>
    <message>
        <source>Trip 2 Reset Event</source>
        <translation>Evento de puesta a cero de parcial 2</translation>
    </message>
    <message>
        <source>Trip 3 Reset Event</source>
        <translation>Evento de puesta a cero de parcial 3</translation>
    </message>
    <message>
        <source>Trip 4 Reset Event</source>
        <translation>Evento de puesta a cero de parcial 4</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Unspecified</source>
        <translation>Sin especificar</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Use Default Location</source>
        <translation>Usar ubicación predeterminada</translation>
    </message>
    <message>
        <source>Use SSL/TLS</source>
        <translation>Usar SSL/TLS</translation>
    </message>
    <message>
        <source>User Channels</source>
        <translation>Canales de usuario</translation>
    </message>
    <message>
        <source>User Enums</source>
        <translation>Enumeraciones de usuario</translation>
    </message>
    <message>
        <source>Validate SSL Certificate</source>
        <translation>Validar certificado SSL</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Value Channel</source>
        <translation>Canal de valor</translation>
    </message>
    <message>
        <source>Value Reset Condition</source>
        <translation>Condición de restablecimiento de valor</translation>
    </message>
    <message>
        <source>Value Str</source>
        <translation>Cadena de valor</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Valores</translation>
    </message>
    <message>
        <source>Valve Cap Sensor</source>
        <translation>Sensor en tapón de válvula</translation>
    </message>
    <message>
        <source>Variable Name</source>
        <translation>Nombre de variable</translation>
    </message>
    <message>
        <source>Vehicle Name</source>
        <translation>Nombre del vehículo</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Vert Align</source>
        <translation>Alin. vert.</translation>
    </message>
    <message>
        <source>Vertical Accel (m/s²)</source>
        <translation>Acel. vertical (m/s²)</translation>
    </message>
    <message>
        <source>Vertices</source>
        <translation>Vértices</translation>
    </message>
    <message>
        <source>Virtual Inputs</source>
        <translation>Entradas virtuales</translation>
    </message>
    <message>
        <source>Visible on Hover</source>
        <translation>Visible al pasar el ratón</translation>
    </message>
    <message>
        <source>Voice Communication</source>
        <translation>Comunicación por voz</translation>
    </message>
    <message>
        <source>Voice Server Host</source>
        <translation>Host del servidor de voz</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Tensión</translation>
    </message>
    <message>
        <source>Voltage Inputs</source>
        <translation>Entradas de tensión</translation>
    </message>
    <message>
        <source>Voltage Reference [V]</source>
        <translation>Tensión de referencia [V]</translation>
    </message>
    <message>
        <source>Warning Max</source>
        <translation>Aviso máx.</translation>
    </message>
    <message>
        <source>Warning Min</source>
        <translation>Aviso mín.</translation>
    </message>
    <message>
        <source>When the Control Channel value is 0, low brightness is used; any other value results in high brightness being used.</source>
        <translation>Cuando el valor del canal de control es 0, se usa el brillo bajo; cualquier otro valor usa el brillo alto.</translation>
    </message>
    <message>
        <source>When the control channel value is between 0 and 100, it acts as the brightness level, while any values beyond this range are restricted to this range.</source>
        <translation>Cuando el valor del canal de control está entre 0 y 100, actúa como nivel de brillo; los valores fuera de este rango se limitan a él.</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Wifi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Wrap</source>
        <translation>Ciclar</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>X Position</source>
        <translation>Posición X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Y Position</source>
        <translation>Posición Y</translation>
    </message>
    <message>
        <source>Yaw Orientation (°)</source>
        <translation>Orientación de guiñada (°)</translation>
    </message>
    <message>
        <source>Z Position</source>
        <translation>Posición Z</translation>
    </message>
    <message>
        <source>Zones</source>
        <translation>Zonas</translation>
    </message>
    <message>
        <source>value * 10</source>
        <translation>value * 10</translation>
    </message>
    <message>
        <source>{arrow:inputChannelId:outputChannelId|{name|New Input}}</source>
        <translation>{arrow:inputChannelId:outputChannelId|{name|Nueva entrada}}</translation>
    </message>
    <message>
        <source>{channel:channelId|Unknown Channel}</source>
        <translation>{channel:channelId|Canal desconocido}</translation>
    </message>
    <message>
        <source>{channel:outputChannelId|Unknown Channel}</source>
        <translation>{channel:outputChannelId|Canal desconocido}</translation>
    </message>
    <message>
        <source>{channel:outputChannel|Unknown Channel}</source>
        <translation>{channel:outputChannel|Canal desconocido}</translation>
    </message>
    <message>
        <source>{event:triggerEvent|(Unconfigured Trigger)}</source>
        <translation>{event:triggerEvent|(Disparador sin configurar)}</translation>
    </message>
    <message>
        <source>{message|(empty)}</source>
        <translation>{message|(vacío)}</translation>
    </message>
    <message>
        <source>{name|CAN Data Set}</source>
        <translation>{name|Conjunto de datos CAN}</translation>
    </message>
    <message>
        <source>{name|Condition Group}</source>
        <translation>{name|Grupo de condiciones}</translation>
    </message>
    <message>
        <source>{name|Logging Group}</source>
        <translation>{name|Grupo de registro}</translation>
    </message>
    <message>
        <source>{name|Math Group}</source>
        <translation>{name|Grupo de cálculo}</translation>
    </message>
    <message>
        <source>{name|New Condition}</source>
        <translation>{name|Nueva condición}</translation>
    </message>
    <message>
        <source>{name|New Group}</source>
        <translation>{name|Nuevo grupo}</translation>
    </message>
    <message>
        <source>{name|New Layer}</source>
        <translation>{name|Nueva capa}</translation>
    </message>
    <message>
        <source>{name|New Overlay}</source>
        <translation>{name|Nueva superposición}</translation>
    </message>
    <message>
        <source>{name|New Screen}</source>
        <translation>{name|Nueva pantalla}</translation>
    </message>
    <message>
        <source>{name|New Table}</source>
        <translation>{name|Nueva tabla}</translation>
    </message>
    <message>
        <source>{name|PID {pid}} ({periodMs} ms)</source>
        <translation>{name|PID {pid}} ({periodMs} ms)</translation>
    </message>
    <message>
        <source>{name|Track}{unless:enabled: (Disabled)}</source>
        <translation>{name|Circuito}{unless:enabled: (desactivado)}</translation>
    </message>
    <message>
        <source>{name|Zone}</source>
        <translation>{name|Zona}</translation>
    </message>
    <message>
        <source>{pattern|(empty)}</source>
        <translation>{pattern|(vacío)}</translation>
    </message>
    <message>
        <source>{rangeStart} to {rangeEnd}</source>
        <translation>{rangeStart} a {rangeEnd}</translation>
    </message>
    <message>
        <source>needs 2 to 16 letters, digits, spaces, underscores or hyphens</source>
        <translation>requiere de 2 a 16 letras, dígitos, espacios, guiones bajos o guiones</translation>
    </message>
    <message>
        <source>needs 8 to 63 characters without spaces</source>
        <translation>requiere de 8 a 63 caracteres sin espacios</translation>
    </message>
    <message>
        <source>needs a letter or underscore followed by letters, digits and underscores</source>
        <translation>requiere una letra o guion bajo seguido de letras, dígitos y guiones bajos</translation>
    </message>
    <message>
        <source>takes only letters, digits, underscores and hyphens</source>
        <translation>solo admite letras, dígitos, guiones bajos y guiones</translation>
    </message>
    <message>
        <source>Value FontSize</source>
        <translation>Tamaño fuente valor</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>Alinear abajo</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>Alinear HCenter</translation>
    </message>
    <message>
        <source>Align HNone</source>
        <translation>Alinear HNone</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Alinear a la izquierda</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Alinear a la derecha</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>Alinear arriba</translation>
    </message>
    <message>
        <source>Align VCenter</source>
        <translation>Alinear VCenter</translation>
    </message>
    <message>
        <source>Align VNone</source>
        <translation>Alinear VNone</translation>
    </message>
    <message>
        <source>Anti Clockwise</source>
        <translation>Antihorario</translation>
    </message>
    <message>
        <source>Auto Select Using GPS</source>
        <translation>Selección automática por GPS</translation>
    </message>
    <message>
        <source>Auto Select Using Location</source>
        <translation>Selección automática por ubicación</translation>
    </message>
    <message>
        <source>Bit Rate 0</source>
        <translation>Velocidad de bits 0</translation>
    </message>
    <message>
        <source>Bit Rate 1 Mbps</source>
        <translation>Velocidad de bits 1 Mbps</translation>
    </message>
    <message>
        <source>Bit Rate 125 kbps</source>
        <translation>Velocidad de bits 125 kbps</translation>
    </message>
    <message>
        <source>Bit Rate 250 kbps</source>
        <translation>Velocidad de bits 250 kbps</translation>
    </message>
    <message>
        <source>Bit Rate 500 kbps</source>
        <translation>Velocidad de bits 500 kbps</translation>
    </message>
    <message>
        <source>Compressed Data</source>
        <translation>Datos comprimidos</translation>
    </message>
    <message>
        <source>Create New File</source>
        <translation>Crear archivo nuevo</translation>
    </message>
    <message>
        <source>Down Left</source>
        <translation>Abajo izquierda</translation>
    </message>
    <message>
        <source>Down Right</source>
        <translation>Abajo derecha</translation>
    </message>
    <message>
        <source>Dual Brightness Mode</source>
        <translation>Modo de brillo doble</translation>
    </message>
    <message>
        <source>Dynamic Brightness Mode</source>
        <translation>Modo de brillo dinámico</translation>
    </message>
    <message>
        <source>Equal</source>
        <translation>Igual</translation>
    </message>
    <message>
        <source>Event Logic Off</source>
        <translation>Lógica de eventos desactivada</translation>
    </message>
    <message>
        <source>External Off</source>
        <translation>Externo desactivado</translation>
    </message>
    <message>
        <source>Fast Rate 1 Hz</source>
        <translation>Frecuencia rápida 1 Hz</translation>
    </message>
    <message>
        <source>Fast Rate 10 Hz</source>
        <translation>Frecuencia rápida 10 Hz</translation>
    </message>
    <message>
        <source>Fast Rate 2 Hz</source>
        <translation>Frecuencia rápida 2 Hz</translation>
    </message>
    <message>
        <source>Fast Rate 25 Hz</source>
        <translation>Frecuencia rápida 25 Hz</translation>
    </message>
    <message>
        <source>Fast Rate 5 Hz</source>
        <translation>Frecuencia rápida 5 Hz</translation>
    </message>
    <message>
        <source>Fast Rate 50 Hz</source>
        <translation>Frecuencia rápida 50 Hz</translation>
    </message>
    <message>
        <source>Greater Than Or Equal To</source>
        <translation>Mayor o igual que</translation>
    </message>
    <message>
        <source>High 15 V</source>
        <translation>Alto 15 V</translation>
    </message>
    <message>
        <source>Less Than Or Equal To</source>
        <translation>Menor o igual que</translation>
    </message>
    <message>
        <source>Log 10 Hz</source>
        <translation>Registro 10 Hz</translation>
    </message>
    <message>
        <source>Log 100 Hz</source>
        <translation>Registro 100 Hz</translation>
    </message>
    <message>
        <source>Log 1000 Hz</source>
        <translation>Registro 1000 Hz</translation>
    </message>
    <message>
        <source>Log 2000 Hz</source>
        <translation>Registro 2000 Hz</translation>
    </message>
    <message>
        <source>Log 50 Hz</source>
        <translation>Registro 50 Hz</translation>
    </message>
    <message>
        <source>Log 500 Hz</source>
        <translation>Registro 500 Hz</translation>
    </message>
    <message>
        <source>Low 5 V</source>
        <translation>Bajo 5 V</translation>
    </message>
    <message>
        <source>No Gauge</source>
        <translation>Sin indicador</translation>
    </message>
    <message>
        <source>No Hysteresis</source>
        <translation>Sin histéresis</translation>
    </message>
    <message>
        <source>Non Linear</source>
        <translation>No lineal</translation>
    </message>
    <message>
        <source>Not Equal</source>
        <translation>Distinto</translation>
    </message>
    <message>
        <source>Periodic 10 Hz</source>
        <translation>Periódico 10 Hz</translation>
    </message>
    <message>
        <source>Periodic 100 Hz</source>
        <translation>Periódico 100 Hz</translation>
    </message>
    <message>
        <source>Periodic 1000 Hz</source>
        <translation>Periódico 1000 Hz</translation>
    </message>
    <message>
        <source>Periodic 50 Hz</source>
        <translation>Periódico 50 Hz</translation>
    </message>
    <message>
        <source>Periodic 500 Hz</source>
        <translation>Periódico 500 Hz</translation>
    </message>
    <message>
        <source>Raw Data</source>
        <translation>Datos sin procesar</translation>
    </message>
    <message>
        <source>Serial Decode NEMAGps</source>
        <translation>Decodificación serie NEMAGps</translation>
    </message>
    <message>
        <source>Serial Decode Off</source>
        <translation>Decodificación serie desactivada</translation>
    </message>
    <message>
        <source>Serial Decode Raw Console</source>
        <translation>Decodificación serie consola sin procesar</translation>
    </message>
    <message>
        <source>Single Brightness Mode</source>
        <translation>Modo de brillo único</translation>
    </message>
    <message>
        <source>Slow Rate 1 Hz</source>
        <translation>Frecuencia lenta 1 Hz</translation>
    </message>
    <message>
        <source>Slow Rate 10 Hz</source>
        <translation>Frecuencia lenta 10 Hz</translation>
    </message>
    <message>
        <source>Slow Rate 2 Hz</source>
        <translation>Frecuencia lenta 2 Hz</translation>
    </message>
    <message>
        <source>Slow Rate 5 Hz</source>
        <translation>Frecuencia lenta 5 Hz</translation>
    </message>
    <message>
        <source>Start Finish Line</source>
        <translation>Línea de salida y meta</translation>
    </message>
    <message>
        <source>Up Left</source>
        <translation>Arriba izquierda</translation>
    </message>
    <message>
        <source>Up Right</source>
        <translation>Arriba derecha</translation>
    </message>
    <message>
        <source>Use Specific File</source>
        <translation>Usar archivo concreto</translation>
    </message>
    <message>
        <source>_ 1 k Internal</source>
        <translation>_ 1 k interna</translation>
    </message>
    <message>
        <source>{name|Service 0x{hex:serviceId}}{unless:enabled: (Disabled)}</source>
        <translation>{name|Servicio 0x{hex:serviceId}}{unless:enabled: (desactivado)}</translation>
    </message>
</context>
<context>
    <name>ScreenExchangeBar</name>
    <message>
        <source>Export Layer</source>
        <translation>Exportar capa</translation>
    </message>
    <message>
        <source>Export Screen</source>
        <translation>Exportar pantalla</translation>
    </message>
    <message>
        <source>Import Layer</source>
        <translation>Importar capa</translation>
    </message>
    <message>
        <source>Import Screen</source>
        <translation>Importar pantalla</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Capa</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Export Layer...</source>
        <translation>Exportar capa...</translation>
    </message>
    <message>
        <source>Export Screen...</source>
        <translation>Exportar pantalla...</translation>
    </message>
    <message>
        <source>Import Layer...</source>
        <translation>Importar capa...</translation>
    </message>
    <message>
        <source>Import Screen...</source>
        <translation>Importar pantalla...</translation>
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
        <translation>Ajustes del bus serie</translation>
    </message>
</context>
<context>
    <name>SerialConsole</name>
    <message>
        <source>RS232 Console</source>
        <translation>Consola RS232</translation>
    </message>
</context>
<context>
    <name>SerialConsoleView</name>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Following</source>
        <translation>Siguiendo</translation>
    </message>
    <message>
        <source>Follow</source>
        <translation>Seguir</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Type command and press Enter...</source>
        <translation>Escriba un comando y pulse Intro...</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>NMEA / PAIR Helper</source>
        <translation>Asistente NMEA / PAIR</translation>
    </message>
    <message>
        <source>PAIR062,0  or  GPGLL,...</source>
        <translation>PAIR062,0  o  GPGLL,...</translation>
    </message>
    <message>
        <source>Send NMEA</source>
        <translation>Enviar NMEA</translation>
    </message>
</context>
<context>
    <name>ShiftLightView</name>
    <message>
        <source>Shift Lights</source>
        <translation>Luces de cambio</translation>
    </message>
    <message>
        <source>Please choose a color</source>
        <translation>Elija un color</translation>
    </message>
    <message>
        <source>Shift Calculation</source>
        <translation>Cálculo de cambio</translation>
    </message>
    <message>
        <source>Gears</source>
        <translation>Marchas</translation>
    </message>
    <message>
        <source>Gear</source>
        <translation>Marcha</translation>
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
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Shift Pattern</source>
        <translation>Patrón de cambio</translation>
    </message>
    <message>
        <source>Pattern Size</source>
        <translation>Tamaño del patrón</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Parpadeo</translation>
    </message>
    <message>
        <source>Brightness Table</source>
        <translation>Tabla de brillo</translation>
    </message>
</context>
<context>
    <name>SpeedFusionView</name>
    <message>
        <source>Speed Fusion</source>
        <translation>Fusión de velocidad</translation>
    </message>
</context>
<context>
    <name>SqlConsoleView</name>
    <message>
        <source>Execute</source>
        <translation>Ejecutar</translation>
    </message>
</context>
<context>
    <name>SwitchesConfig</name>
    <message>
        <source>Switch Logic</source>
        <translation>Lógica de interruptores</translation>
    </message>
    <message>
        <source>Add Switch</source>
        <translation>Añadir interruptor</translation>
    </message>
</context>
<context>
    <name>TablesSetup</name>
    <message>
        <source>Tables</source>
        <translation>Tablas</translation>
    </message>
    <message>
        <source>Add Table</source>
        <translation>Añadir tabla</translation>
    </message>
</context>
<context>
    <name>TelemetryCredentials</name>
    <message>
        <source>Telemetry Credentials</source>
        <translation>Credenciales de telemetría</translation>
    </message>
    <message>
        <source>Save Telemetry Settings</source>
        <translation>Guardar ajustes de telemetría</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Emisor</translation>
    </message>
    <message>
        <source>Consumer</source>
        <translation>Receptor</translation>
    </message>
    <message>
        <source>Raw Bandwidth</source>
        <translation>Banda sin comprimir</translation>
    </message>
    <message>
        <source>Compressed Bandwidth</source>
        <translation>Banda comprimida</translation>
    </message>
    <message>
        <source>Compression Ratio</source>
        <translation>Relación de compresión</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Voice Connection</source>
        <translation>Conexión de voz</translation>
    </message>
    <message>
        <source>Voice Transmitting</source>
        <translation>Voz transmitiendo</translation>
    </message>
    <message>
        <source>Voice Receiving</source>
        <translation>Voz recibiendo</translation>
    </message>
    <message>
        <source>Voice Error</source>
        <translation>Error de voz</translation>
    </message>
    <message>
        <source>Text Connection</source>
        <translation>Conexión de texto</translation>
    </message>
    <message>
        <source>Text Error</source>
        <translation>Error de texto</translation>
    </message>
</context>
<context>
    <name>TelemetrySetup</name>
    <message>
        <source>Telemetry</source>
        <translation>Telemetría</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Emisor</translation>
    </message>
    <message>
        <source>Consumer</source>
        <translation>Receptor</translation>
    </message>
    <message>
        <source>Provider Master</source>
        <translation>Emisor maestro</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Consumer Master</source>
        <translation>Receptor maestro</translation>
    </message>
</context>
<context>
    <name>TextCommunicationSetup</name>
    <message>
        <source>Text Chat</source>
        <translation>Chat de texto</translation>
    </message>
    <message>
        <source>Quick Messages</source>
        <translation>Mensajes rápidos</translation>
    </message>
    <message>
        <source>Add Quick Message</source>
        <translation>Añadir mensaje rápido</translation>
    </message>
    <message>
        <source>Send Now</source>
        <translation>Enviar ahora</translation>
    </message>
    <message>
        <source>Last Messages</source>
        <translation>Últimos mensajes</translation>
    </message>
    <message>
        <source>Quick message sent</source>
        <translation>Mensaje rápido enviado</translation>
    </message>
</context>
<context>
    <name>TimersConfig</name>
    <message>
        <source>Timers</source>
        <translation>Temporizadores</translation>
    </message>
    <message>
        <source>Add Timer</source>
        <translation>Añadir temporizador</translation>
    </message>
</context>
<context>
    <name>TrackFilesPresenter</name>
    <message>
        <source>no file was chosen</source>
        <translation>no se eligió ningún archivo</translation>
    </message>
    <message>
        <source>The track file %1 could not be exported to %2 (%3)</source>
        <translation>No se pudo exportar el archivo de circuito %1 a %2 (%3)</translation>
    </message>
</context>
<context>
    <name>TrackMapView</name>
    <message>
        <source>Pick Track Position</source>
        <translation>Elegir posición del circuito</translation>
    </message>
    <message>
        <source>Pick Line End A</source>
        <translation>Elegir extremo A</translation>
    </message>
    <message>
        <source>Pick Line End B</source>
        <translation>Elegir extremo B</translation>
    </message>
    <message>
        <source>Pick Vertex</source>
        <translation>Elegir vértice</translation>
    </message>
    <message>
        <source>Click the map to place the position; Escape cancels.</source>
        <translation>Haga clic en el mapa para colocar la posición; Esc cancela.</translation>
    </message>
    <message>
        <source>Drag a line end or a vertex to move it; drag the map to look around.</source>
        <translation>Arrastre un extremo de línea o un vértice para moverlo; arrastre el mapa para desplazarse.</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Centre on the Track</source>
        <translation>Centrar en el circuito</translation>
    </message>
</context>
<context>
    <name>TrackSetupView</name>
    <message>
        <source>Track Setup</source>
        <translation>Configuración de circuitos</translation>
    </message>
    <message>
        <source>Import lines from track map (geoJSON)</source>
        <translation>Importar líneas desde un mapa del circuito (geoJSON)</translation>
    </message>
    <message>
        <source>GeoJSON files (*.geojson *.json)</source>
        <translation>Archivos GeoJSON (*.geojson *.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Circuitos</translation>
    </message>
    <message>
        <source>Add Track</source>
        <translation>Añadir circuito</translation>
    </message>
    <message>
        <source>Export Track</source>
        <translation>Exportar circuito</translation>
    </message>
    <message>
        <source>Import Track</source>
        <translation>Importar circuito</translation>
    </message>
    <message>
        <source>New Track</source>
        <translation>Nuevo circuito</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>Sectores</translation>
    </message>
    <message>
        <source>Zones</source>
        <translation>Zonas</translation>
    </message>
    <message>
        <source>Add Line</source>
        <translation>Añadir línea</translation>
    </message>
    <message>
        <source>Start Line</source>
        <translation>Línea de salida</translation>
    </message>
    <message>
        <source>Sector %1</source>
        <translation>Sector %1</translation>
    </message>
    <message>
        <source>Add Zone</source>
        <translation>Añadir zona</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Zona</translation>
    </message>
    <message>
        <source>Zone requires at least 3 vertices</source>
        <translation>Una zona necesita al menos 3 vértices</translation>
    </message>
    <message>
        <source>Vertices</source>
        <translation>Vértices</translation>
    </message>
</context>
<context>
    <name>TvCatalogueList</name>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
</context>
<context>
    <name>TvChannelPicker</name>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Search events</source>
        <translation>Buscar eventos</translation>
    </message>
    <message>
        <source>Search channels</source>
        <translation>Buscar canales</translation>
    </message>
</context>
<context>
    <name>TvColorPicker</name>
    <message>
        <source>Color Picker</source>
        <translation>Selector de color</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Borrar historial</translation>
    </message>
</context>
<context>
    <name>TvDataLoggerControls</name>
    <message>
        <source>Window (ms)</source>
        <translation>Ventana (ms)</translation>
    </message>
    <message>
        <source>Clear Logged Data</source>
        <translation>Borrar datos registrados</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Save Log</source>
        <translation>Guardar registro</translation>
    </message>
    <message>
        <source>Save Visible</source>
        <translation>Guardar lo visible</translation>
    </message>
    <message>
        <source>Read Log</source>
        <translation>Leer registro</translation>
    </message>
    <message>
        <source>Could not read the data log</source>
        <translation>No se ha podido leer el registro de datos</translation>
    </message>
    <message>
        <source>Read Data Log</source>
        <translation>Leer registro de datos</translation>
    </message>
    <message>
        <source>Save Data Log</source>
        <translation>Guardar registro de datos</translation>
    </message>
    <message>
        <source>Data Log File (*.dlf)</source>
        <translation>Archivo de registro de datos (*.dlf)</translation>
    </message>
    <message>
        <source>Save Visible Data Log</source>
        <translation>Guardar registro de datos visible</translation>
    </message>
</context>
<context>
    <name>TvDataLoggerTimePlot</name>
    <message>
        <source>Plot settings</source>
        <translation>Ajustes del gráfico</translation>
    </message>
</context>
<context>
    <name>TvDrawer</name>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
</context>
<context>
    <name>TvPage</name>
    <message>
        <source>1 value here the display cannot use. %1</source>
        <translation>El display no puede usar 1 valor de esta página. %1</translation>
    </message>
    <message>
        <source>%1 values here the display cannot use. %2</source>
        <translation>El display no puede usar %1 valores de esta página. %2</translation>
    </message>
</context>
<context>
    <name>TvPopup</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TvReleaseNotesView</name>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Next beta</source>
        <translation>Próxima beta</translation>
    </message>
    <message>
        <source>Known issues</source>
        <translation>Problemas conocidos</translation>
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
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Reset (restart software after clicking)</source>
        <translation>Restablecer (reinicie el software después de hacer clic)</translation>
    </message>
</context>
<context>
    <name>TvTableAxisSetup</name>
    <message>
        <source>Configure Axes</source>
        <translation>Configurar ejes</translation>
    </message>
    <message>
        <source>Column Axis (X)</source>
        <translation>Eje de columnas (X)</translation>
    </message>
    <message>
        <source>Row Axis (Y)</source>
        <translation>Eje de filas (Y)</translation>
    </message>
    <message>
        <source>Cells</source>
        <translation>Celdas</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generar</translation>
    </message>
    <message>
        <source>No breakpoints were generated: Start, Step and Maximum must be numbers and Step must be above 0.</source>
        <translation>No se generó ningún punto de ruptura: Inicio, Paso y Máximo deben ser números y Paso debe ser mayor que 0.</translation>
    </message>
    <message>
        <source>No breakpoints were generated: Maximum (%1) is below Start (%2).</source>
        <translation>No se generó ningún punto de ruptura: Máximo (%1) es menor que Inicio (%2).</translation>
    </message>
    <message>
        <source>%1 breakpoints were asked for, but an axis holds at most %2: the axis ends at %3 instead of %4.</source>
        <translation>Se pidieron %1 puntos de ruptura, pero un eje admite como máximo %2: el eje termina en %3 en lugar de %4.</translation>
    </message>
</context>
<context>
    <name>TvTableEdit</name>
    <message>
        <source>Configure Axes</source>
        <translation>Configurar ejes</translation>
    </message>
    <message>
        <source>Load Table Configuration</source>
        <translation>Cargar configuración de tabla</translation>
    </message>
    <message>
        <source>Save Table Configuration</source>
        <translation>Guardar configuración de tabla</translation>
    </message>
    <message>
        <source>Hide 3D View</source>
        <translation>Ocultar vista 3D</translation>
    </message>
    <message>
        <source>Show 3D View</source>
        <translation>Mostrar vista 3D</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Axes Not Configured</source>
        <translation>Ejes sin configurar</translation>
    </message>
    <message>
        <source>The table has no cells yet. Configure Axes gives it its rows and columns.</source>
        <translation>La tabla aún no tiene celdas. &quot;Configurar ejes&quot; le da sus filas y columnas.</translation>
    </message>
    <message>
        <source>Cell %1, %2</source>
        <translation>Celda %1, %2</translation>
    </message>
</context>
<context>
    <name>TvTimePlotQuickAdd</name>
    <message>
        <source>Add Channels</source>
        <translation>Añadir canales</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Remove the channel</source>
        <translation>Quitar el canal</translation>
    </message>
</context>
<context>
    <name>TvTimePlotRange</name>
    <message>
        <source>Min</source>
        <translation>Mín.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx.</translation>
    </message>
    <message>
        <source>Autoscale</source>
        <translation>Escala automática</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>Canal %1</translation>
    </message>
</context>
<context>
    <name>TvTimePlotSettings</name>
    <message>
        <source>Plot Settings</source>
        <translation>Ajustes del gráfico</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Remove the channel</source>
        <translation>Quitar el canal</translation>
    </message>
</context>
<context>
    <name>TvToastOverlay</name>
    <message>
        <source>Warnings and errors</source>
        <translation>Avisos y errores</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>No warnings or errors recorded</source>
        <translation>No se han registrado avisos ni errores</translation>
    </message>
</context>
<context>
    <name>UnsavedWorkQuestion</name>
    <message>
        <source>Unsaved Changes</source>
        <translation>Cambios sin guardar</translation>
    </message>
    <message>
        <source>The configuration has changes that are neither saved to a file nor written to the display. Save them first?</source>
        <translation>La configuración tiene cambios que no se han guardado en un archivo ni escrito en la pantalla. ¿Guardarlos primero?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>UserChannels</name>
    <message>
        <source>User Events</source>
        <translation>Eventos de usuario</translation>
    </message>
    <message>
        <source>User Channels</source>
        <translation>Canales de usuario</translation>
    </message>
    <message>
        <source>Add Event</source>
        <translation>Añadir evento</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Añadir canal</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Nuevo evento</translation>
    </message>
    <message>
        <source>New Channel</source>
        <translation>Nuevo canal</translation>
    </message>
</context>
<context>
    <name>UserEnumEditor</name>
    <message>
        <source>User Enums</source>
        <translation>Enumeraciones de usuario</translation>
    </message>
    <message>
        <source>Import from DBC</source>
        <translation>Importar desde DBC</translation>
    </message>
    <message>
        <source>Add Enum</source>
        <translation>Añadir enumeración</translation>
    </message>
    <message>
        <source>New Enum</source>
        <translation>Nueva enumeración</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Valores</translation>
    </message>
    <message>
        <source>Add Value</source>
        <translation>Añadir valor</translation>
    </message>
</context>
<context>
    <name>VirtualInputsView</name>
    <message>
        <source>Virtual Inputs</source>
        <translation>Entradas virtuales</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Añadir grupo</translation>
    </message>
    <message>
        <source>Export Group</source>
        <translation>Exportar grupo</translation>
    </message>
    <message>
        <source>Import Group</source>
        <translation>Importar grupo</translation>
    </message>
    <message>
        <source>Add Input</source>
        <translation>Añadir entrada</translation>
    </message>
</context>
<context>
    <name>VoiceCommunicationSetup</name>
    <message>
        <source>Voice Comms</source>
        <translation>Comunicación por voz</translation>
    </message>
    <message>
        <source>Push to Talk On</source>
        <translation>PTT activado</translation>
    </message>
    <message>
        <source>Push to Talk Off</source>
        <translation>PTT desactivado</translation>
    </message>
    <message>
        <source>Push to Talk Toggle</source>
        <translation>Alternar PTT</translation>
    </message>
    <message>
        <source>Push to talk switched on</source>
        <translation>PTT activado</translation>
    </message>
    <message>
        <source>Push to talk switched off</source>
        <translation>PTT desactivado</translation>
    </message>
    <message>
        <source>Push to talk toggled</source>
        <translation>PTT conmutado</translation>
    </message>
</context>
<context>
    <name>WifiSettings</name>
    <message>
        <source>WIFI Setup</source>
        <translation>Configuración Wi-Fi</translation>
    </message>
    <message>
        <source>The display must be restarted after a Wi-Fi change is written before the change takes effect.</source>
        <translation>El display debe reiniciarse después de escribir un cambio de Wi-Fi para que el cambio tenga efecto.</translation>
    </message>
    <message>
        <source>Save WiFi Settings</source>
        <translation>Guardar ajustes de Wi-Fi</translation>
    </message>
</context>
<context>
    <name>communications</name>
    <message>
        <source>Display detected at address</source>
        <translation>Display detectado en la dirección</translation>
    </message>
    <message>
        <source>Downloading channel database...</source>
        <translation>Descargando la base de datos de canales...</translation>
    </message>
    <message>
        <source>Reading device file list...</source>
        <translation>Leyendo la lista de archivos del dispositivo...</translation>
    </message>
    <message>
        <source>Downloading file %1 of %2</source>
        <translation>Descargando archivo %1 de %2</translation>
    </message>
    <message>
        <source>Downloading configuration...</source>
        <translation>Descargando la configuración...</translation>
    </message>
    <message>
        <source>Device Locked</source>
        <translation>Dispositivo bloqueado</translation>
    </message>
    <message>
        <source>Device Unlocked</source>
        <translation>Dispositivo desbloqueado</translation>
    </message>
    <message>
        <source>Odometer Reset Failed</source>
        <translation>Error al restablecer el cuentakilómetros</translation>
    </message>
    <message>
        <source>Odometer Reset</source>
        <translation>Cuentakilómetros restablecido</translation>
    </message>
    <message>
        <source>Odometer Reset Failed - Invalid Code</source>
        <translation>Error al restablecer el cuentakilómetros - código no válido</translation>
    </message>
    <message>
        <source>Received CAN message on device</source>
        <translation>Mensaje CAN recibido en el dispositivo</translation>
    </message>
    <message>
        <source>Sent CAN message on device</source>
        <translation>Mensaje CAN enviado en el dispositivo</translation>
    </message>
    <message>
        <source>Could not open: </source>
        <translation>No se ha podido abrir: </translation>
    </message>
    <message>
        <source>Uploading firmware to device...</source>
        <translation>Subiendo el firmware al dispositivo...</translation>
    </message>
    <message>
        <source>Firmware declined by device. Installation of the same version is not allowed.</source>
        <translation>Firmware rechazado por el dispositivo. No se permite instalar la misma versión.</translation>
    </message>
    <message>
        <source>Failed to communicate with device</source>
        <translation>Error de comunicación con el dispositivo</translation>
    </message>
    <message>
        <source>The display&apos;s channel database could not be read: %1</source>
        <translation>No se ha podido leer la base de datos de canales del display: %1</translation>
    </message>
    <message>
        <source>The display&apos;s file list could not be read: %1</source>
        <translation>No se ha podido leer la lista de archivos del display: %1</translation>
    </message>
    <message>
        <source>The display&apos;s file %1 could not be stored on this computer</source>
        <translation>No se ha podido guardar el archivo %1 del display en este equipo</translation>
    </message>
    <message>
        <source>The display&apos;s file %1 could not be read: %2</source>
        <translation>No se ha podido leer el archivo %1 del display: %2</translation>
    </message>
    <message>
        <source>The display&apos;s configuration could not be read: %1</source>
        <translation>No se ha podido leer la configuración del display: %1</translation>
    </message>
    <message>
        <source>Lock Failed</source>
        <translation>Error al bloquear</translation>
    </message>
    <message>
        <source>Unlock Failed - Invalid Code</source>
        <translation>Error al desbloquear - código no válido</translation>
    </message>
    <message>
        <source>Unlock Failed</source>
        <translation>Error al desbloquear</translation>
    </message>
    <message>
        <source>The display did not send its file %1</source>
        <translation>El display no ha enviado su archivo %1</translation>
    </message>
    <message>
        <source>The display is not connected</source>
        <translation>El display no está conectado</translation>
    </message>
    <message>
        <source>There is no configuration to write</source>
        <translation>No hay ninguna configuración que escribir</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 y %2 más</translation>
    </message>
    <message>
        <source>The display did not remove %1: %2</source>
        <translation>El display no ha eliminado %1: %2</translation>
    </message>
    <message>
        <source>The display did not take the configuration: %1</source>
        <translation>El display no ha aceptado la configuración: %1</translation>
    </message>
    <message>
        <source>Kept on the display, no usable copy on this computer: %1</source>
        <translation>Se mantiene en el display, sin copia utilizable aquí: %1</translation>
    </message>
    <message>
        <source>The file %1 (%2 of %3) could not be read on this computer</source>
        <translation>No se ha podido leer el archivo %1 (%2 de %3) en este ordenador</translation>
    </message>
    <message>
        <source>The file %1 (%2 of %3) could not be sent to the display: %4</source>
        <translation>No se ha podido enviar el archivo %1 (%2 de %3) al display: %4</translation>
    </message>
    <message>
        <source>The CAN message could not be received on the display</source>
        <translation>No se pudo recibir el mensaje CAN en la pantalla</translation>
    </message>
    <message>
        <source>The CAN message could not be sent on the display</source>
        <translation>No se pudo enviar el mensaje CAN en la pantalla</translation>
    </message>
    <message>
        <source>The line could not be sent on the display</source>
        <translation>No se pudo enviar la línea en la pantalla</translation>
    </message>
    <message>
        <source>The screen could not be shown on the display</source>
        <translation>No se pudo mostrar la vista en la pantalla</translation>
    </message>
    <message>
        <source>The firmware could not be uploaded to the display</source>
        <translation>No se pudo cargar el firmware en la pantalla</translation>
    </message>
    <message>
        <source>there are no settings to write</source>
        <translation>no hay ajustes que escribir</translation>
    </message>
    <message>
        <source>The time zone could not be set on the display (%1); it keeps its own.</source>
        <translation>No se ha podido ajustar la zona horaria en el display (%1); conserva la suya.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Kept on the display, not read here: %1</source>
        <translation>Se mantiene en el display, no leído aquí: %1</translation>
    </message>
    <message>
        <source>Kept on the display, changed there since it was read: %1</source>
        <translation>Se mantiene en el display, cambiado allí desde que se leyó: %1</translation>
    </message>
    <message>
        <source>The display&apos;s file %1 was not read: it is %2, more than one transfer carries (%3).</source>
        <translation>No se leyó el archivo %1 del display: ocupa %2, más de lo que cabe en una transferencia (%3).</translation>
    </message>
    <message>
        <source>The file %1 (%2 of %3) was not sent: it is %4; the display takes files of less than %5</source>
        <translation>No se envió el archivo %1 (%2 de %3): ocupa %4; el display solo acepta archivos de menos de %5</translation>
    </message>
</context>
<context>
    <name>AssetCheck</name>
    <message>
        <source>its name does not end in one of %1</source>
        <translation>su nombre no termina en ninguno de %1</translation>
    </message>
    <message>
        <source>it holds no readable track record</source>
        <translation>no contiene ningún registro de circuito legible</translation>
    </message>
    <message>
        <source>it is not a readable %1 image</source>
        <translation>no es una imagen %1 legible</translation>
    </message>
    <message>
        <source>it is not a readable font</source>
        <translation>no es una fuente legible</translation>
    </message>
    <message>
        <source>it is not in the %1 format</source>
        <translation>no está en formato %1</translation>
    </message>
    <message>
        <source>it is cut short: it holds %1 bytes, where its own header says %2</source>
        <translation>está truncado: contiene %1 bytes, pero su propia cabecera indica %2</translation>
    </message>
    <message>
        <source>it is cut short: it ends after %1 bytes, before the end its format marks</source>
        <translation>está truncado: termina tras %1 bytes, antes del final que marca su formato</translation>
    </message>
    <message>
        <source>it is a damaged %1 image</source>
        <translation>es una imagen %1 dañada</translation>
    </message>
    <message>
        <source>it holds no movie</source>
        <translation>no contiene ninguna película</translation>
    </message>
    <message>
        <source>its %1 data would take far longer to decode than an image of its size can need</source>
        <translation>sus datos %1 tardarían en decodificarse mucho más de lo que puede necesitar una imagen de su tamaño</translation>
    </message>
    <message>
        <source>its font data would take far longer to read than a font of its size can need</source>
        <translation>sus datos de fuente tardarían mucho más en leerse de lo que puede necesitar una fuente de su tamaño</translation>
    </message>
</context>
<context>
    <name>FileIntake</name>
    <message>
        <source>%1 could not be added: %2.</source>
        <translation>No se ha podido añadir %1: %2.</translation>
    </message>
    <message>
        <source>The track file %1 could not be imported: %2.</source>
        <translation>No se pudo importar el archivo de circuito %1: %2.</translation>
    </message>
    <message>
        <source>%1 could not be copied to the library: %2.</source>
        <translation>No se ha podido copiar %1 a la biblioteca: %2.</translation>
    </message>
    <message>
        <source>%1 could not be copied to the display&apos;s files: %2.</source>
        <translation>No se ha podido copiar %1 a los archivos del display: %2.</translation>
    </message>
    <message>
        <source>Checking %1 (%2 of %3)...</source>
        <translation>Comprobando %1 (%2 de %3)...</translation>
    </message>
</context>
<context>
    <name>FilesPresenter</name>
    <message>
        <source>it could not be read: %1</source>
        <translation>no se pudo leer: %1</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>no se pudo leer</translation>
    </message>
    <message>
        <source>The file %1 was refused: %2.</source>
        <translation>Se rechazó el archivo %1: %2.</translation>
    </message>
    <message>
        <source>the display&apos;s files were replaced while it was being checked</source>
        <translation>los archivos del display se reemplazaron mientras se comprobaba</translation>
    </message>
    <message>
        <source>the library was emptied while it was being checked</source>
        <translation>la biblioteca se vació mientras se comprobaba</translation>
    </message>
    <message>
        <source>it is %1; the display takes files of less than %2</source>
        <translation>ocupa %1; el display solo acepta archivos de menos de %2</translation>
    </message>
</context>
<context>
    <name>DocumentBound</name>
    <message>
        <source>A dialog</source>
        <translation>Un cuadro de diálogo</translation>
    </message>
    <message>
        <source>%1 was closed: the configuration it was opened for was replaced by another.</source>
        <translation>%1 se cerró: la configuración para la que se abrió fue sustituida por otra.</translation>
    </message>
    <message>
        <source>%1 was closed: the configuration it was opened for was closed.</source>
        <translation>%1 se cerró: la configuración para la que se abrió se cerró.</translation>
    </message>
</context>
<context>
    <name>FileCollection</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>it is a pipe, not a file</source>
        <translation>es una tubería, no un archivo</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>es un socket, no un archivo</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>es un dispositivo, no un archivo</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>no es un archivo</translation>
    </message>
</context>
</TS>
