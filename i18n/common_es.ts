<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ChannelManager</name>
    <message>
        <source>Unable to load channels. Please try writing to a device, reading back and then saving.</source>
        <translation>No se han podido cargar los canales. Pruebe a escribir en un dispositivo, volver a leer y después guardar.</translation>
    </message>
    <message>
        <source>The channel database could not be read whole; some channels, units or preferences may be missing.</source>
        <translation>No se ha podido leer completa la base de datos de canales; pueden faltar algunos canales, unidades o preferencias.</translation>
    </message>
    <message>
        <source>The received channel database is not valid; the previous channels are kept.</source>
        <translation>La base de datos de canales recibida no es válida; se conservan los canales anteriores.</translation>
    </message>
    <message>
        <source>The received channel database is not valid; no channels are loaded.</source>
        <translation>La base de datos de canales recibida no es válida; no hay canales cargados.</translation>
    </message>
    <message>
        <source>The channel preferences could not be read.</source>
        <translation>No se han podido leer las preferencias de canales.</translation>
    </message>
    <message>
        <source>The channel preferences are not valid; the previous preferences are kept.</source>
        <translation>Las preferencias de canales no son válidas; se conservan las preferencias anteriores.</translation>
    </message>
    <message>
        <source>The channel preferences could not be read from %1.</source>
        <translation>No se han podido leer las preferencias de canales de %1.</translation>
    </message>
    <message>
        <source>Unknown - %1 %2</source>
        <translation>Desconocido - %1 %2</translation>
    </message>
    <message>
        <source>The channel database takes too long to read; %1 of its %2 channels were loaded.</source>
        <translation>La base de datos de canales tarda demasiado en leerse; se cargaron %1 de sus %2 canales.</translation>
    </message>
    <message>
        <source>The channel database takes too long to read; only %1 of its channels were loaded.</source>
        <translation>La base de datos de canales tarda demasiado en leerse; solo se cargaron %1 de sus canales.</translation>
    </message>
    <message>
        <source>The channel preferences could not be written; the previous preferences are kept</source>
        <translation>No se han podido escribir las preferencias de canales; se conservan las preferencias anteriores</translation>
    </message>
    <message>
        <source>The channel preference could not be saved (%1)</source>
        <translation>No se ha podido guardar la preferencia de canal (%1)</translation>
    </message>
    <message>
        <source>The channel preferences could not be saved</source>
        <translation>No se han podido guardar las preferencias de canales</translation>
    </message>
    <message>
        <source>The channel preference could not be saved</source>
        <translation>No se ha podido guardar la preferencia del canal</translation>
    </message>
    <message>
        <source>%1; the previous channels are kept.</source>
        <translation>%1; se conservan los canales anteriores.</translation>
    </message>
    <message>
        <source>%1; no channels are loaded.</source>
        <translation>%1; no hay canales cargados.</translation>
    </message>
</context>
<context>
    <name>CommunicationsCommon</name>
    <message>
        <source>The channel preferences could not be read from the display</source>
        <translation>No se pudieron leer las preferencias de canales de la pantalla</translation>
    </message>
    <message>
        <source>The channel preferences could not be written to the display</source>
        <translation>No se pudieron escribir las preferencias de canales en la pantalla</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>error %1</translation>
    </message>
    <message>
        <source>the display is not connected</source>
        <translation>el display no está conectado</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The channel preferences were written to the display</source>
        <translation>Las preferencias de canales se han escrito en el display</translation>
    </message>
</context>
<context>
    <name>ConfigClipboard</name>
    <message>
        <source>Nothing to paste: the clipboard is empty.</source>
        <translation>Nada que pegar: el portapapeles está vacío.</translation>
    </message>
    <message>
        <source>Nothing to paste here: the clipboard holds nothing this list takes.</source>
        <translation>Nada que pegar aquí: el portapapeles no contiene nada que esta lista admita.</translation>
    </message>
    <message>
        <source>Nothing pasted: what the clipboard holds could not be read.</source>
        <translation>No se ha pegado nada: no se ha podido leer el contenido del portapapeles.</translation>
    </message>
    <message>
        <source>The file %1 could not be loaded: it is missing, damaged or not a saved part of a configuration.</source>
        <translation>No se ha podido cargar el archivo %1: falta, está dañado o no es una parte guardada de una configuración.</translation>
    </message>
    <message>
        <source>The file %1 is of another kind (%2) than what goes here (%3): nothing was loaded.</source>
        <translation>El archivo %1 es de otro tipo (%2) que lo que va aquí (%3): no se ha cargado nada.</translation>
    </message>
    <message>
        <source>The file %1 could not be read: nothing was loaded.</source>
        <translation>No se ha podido leer el archivo %1: no se ha cargado nada.</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>No se ha podido exportar</translation>
    </message>
</context>
<context>
    <name>ConfigRules</name>
    <message>
        <source>%1 must be %2</source>
        <translation>%1 debe ser %2</translation>
    </message>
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
        <source>%1 must be a whole number</source>
        <translation>%1 debe ser un número entero</translation>
    </message>
    <message>
        <source>%1 is below %2</source>
        <translation>%1 es menor que %2</translation>
    </message>
    <message>
        <source>%1 is above %2</source>
        <translation>%1 es mayor que %2</translation>
    </message>
    <message>
        <source>%1: no event chosen</source>
        <translation>%1: ningún evento elegido</translation>
    </message>
    <message>
        <source>%1: no channel chosen</source>
        <translation>%1: ningún canal elegido</translation>
    </message>
    <message>
        <source>%1: nothing chosen</source>
        <translation>%1: no se ha elegido nada</translation>
    </message>
    <message>
        <source>%1 is listed more than once</source>
        <translation>%1 aparece más de una vez</translation>
    </message>
    <message>
        <source>%1 %2 is used more than once</source>
        <translation>%1 %2 se usa más de una vez</translation>
    </message>
    <message>
        <source>%1 is not in the accepted form</source>
        <translation>%1 no tiene el formato aceptado</translation>
    </message>
    <message>
        <source>%1 is ticked on none of the entries</source>
        <translation>%1 no está marcado en ninguna de las entradas</translation>
    </message>
    <message>
        <source>%1 is ticked on more than one entry</source>
        <translation>%1 está marcado en más de una entrada</translation>
    </message>
</context>
<context>
    <name>ConfigTableModel</name>
    <message>
        <source>The table declares %1 columns and %2 rows; an axis holds at most %3 cells, so only the first %4 columns and %5 rows are shown.</source>
        <translation>La tabla declara %1 columnas y %2 filas; un eje admite como máximo %3 celdas, por lo que solo se muestran las primeras %4 columnas y %5 filas.</translation>
    </message>
</context>
<context>
    <name>ConfigVerbs</name>
    <message>
        <source>The table was not resized to %1 x %2: a table holds at most %3 columns and %3 rows.</source>
        <translation>La tabla no se ha redimensionado a %1 x %2: una tabla tiene como máximo %3 columnas y %3 filas.</translation>
    </message>
</context>
<context>
    <name>ConfigurationPresenter</name>
    <message>
        <source>%1 was not read: another file is still being read.</source>
        <translation>%1 no se ha leído: todavía se está leyendo otro archivo.</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>Leyendo %1...</translation>
    </message>
    <message>
        <source>%1 was not imported: no configuration is open.</source>
        <translation>%1 no se ha importado: no hay ninguna configuración abierta.</translation>
    </message>
    <message>
        <source>%1 was not imported</source>
        <translation>%1 no se ha importado</translation>
    </message>
    <message>
        <source>%1: the configuration open when it started was replaced by another before it finished.</source>
        <translation>%1: la configuración abierta al empezar se sustituyó por otra antes de terminar.</translation>
    </message>
    <message>
        <source>%1: the configuration open when it started was closed before it finished.</source>
        <translation>%1: la configuración abierta al empezar se cerró antes de terminar.</translation>
    </message>
    <message>
        <source>%1: what it was meant for was removed from the configuration before it finished.</source>
        <translation>%1: su destino se eliminó de la configuración antes de terminar.</translation>
    </message>
    <message>
        <source>%1 was not imported: %2</source>
        <translation>%1 no se importó: %2</translation>
    </message>
    <message>
        <source>%1 was not imported whole: %2. The track keeps the lines read before that.</source>
        <translation>%1 no se importó por completo: %2. El circuito conserva las líneas leídas hasta entonces.</translation>
    </message>
</context>
<context>
    <name>DataLogFile</name>
    <message>
        <source>the file holds no samples</source>
        <translation>el archivo no contiene muestras</translation>
    </message>
    <message>
        <source>the file claims %1 channels that it cannot hold</source>
        <translation>el archivo declara %1 canales que no puede contener</translation>
    </message>
    <message>
        <source>channel %1 holds %2 values for %3 time stamps</source>
        <translation>el canal %1 contiene %2 valores para %3 marcas de tiempo</translation>
    </message>
    <message>
        <source>the file unpacks to more than a data log can hold (%1 MiB)</source>
        <translation>el archivo se descomprime en más de lo que admite un registro de datos (%1 MiB)</translation>
    </message>
    <message>
        <source>the file is damaged or is not a data log</source>
        <translation>el archivo está dañado o no es un registro de datos</translation>
    </message>
    <message>
        <source>not enough memory for the file</source>
        <translation>no hay memoria suficiente para el archivo</translation>
    </message>
</context>
<context>
    <name>DataLogger</name>
    <message>
        <source>The display sends more than %1 channels: values of the further channels are not recorded.</source>
        <translation>La pantalla envía más de %1 canales: los valores de los demás canales no se registran.</translation>
    </message>
</context>
<context>
    <name>DataLoggerPresenter</name>
    <message>
        <source>%1 was not read: another file is still being read.</source>
        <translation>%1 no se ha leído: todavía se está leyendo otro archivo.</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>Leyendo %1...</translation>
    </message>
    <message>
        <source>%1 was not opened: the recording shown when it started was cleared or replaced before it finished.</source>
        <translation>%1 no se ha abierto: la grabación mostrada al empezar se borró o se sustituyó antes de terminar.</translation>
    </message>
    <message>
        <source>Could not save the data log</source>
        <translation>No se ha podido guardar el registro de datos</translation>
    </message>
</context>
<context>
    <name>DbcExport</name>
    <message>
        <source>Not a local file</source>
        <translation>No es un archivo local</translation>
    </message>
</context>
<context>
    <name>DbcVerbs</name>
    <message>
        <source>%1; lines that could not be read and were skipped: %2, the first at line %3</source>
        <translation>%1; líneas que no se han podido leer y se han omitido: %2, la primera en la línea %3</translation>
    </message>
    <message>
        <source>No enums found in DBC file: %1</source>
        <translation>No se han encontrado enumeraciones en el archivo DBC: %1</translation>
    </message>
    <message>
        <source>No enums found in DBC file: %1 (%2)</source>
        <translation>No se han encontrado enumeraciones en el archivo DBC: %1 (%2)</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>no se puede leer el archivo</translation>
    </message>
    <message>
        <source>Successfully imported %1 enums from DBC file: %2 (starting from ID %3)</source>
        <translation>%1 enumeraciones importadas correctamente del archivo DBC: %2 (a partir del ID %3)</translation>
    </message>
    <message>
        <source>no message could be read from it</source>
        <translation>no se ha podido leer ningún mensaje de él</translation>
    </message>
    <message>
        <source>Failed to import DBC file as TX: %1 (%2)</source>
        <translation>Error al importar el archivo DBC como TX: %1 (%2)</translation>
    </message>
    <message>
        <source>Failed to import DBC file as RX: %1 (%2)</source>
        <translation>Error al importar el archivo DBC como RX: %1 (%2)</translation>
    </message>
    <message>
        <source>Successfully imported DBC file as new Tx message group: %1</source>
        <translation>Archivo DBC importado correctamente como nuevo grupo de mensajes Tx: %1</translation>
    </message>
    <message>
        <source>Successfully imported DBC file as new Rx message group: %1</source>
        <translation>Archivo DBC importado correctamente como nuevo grupo de mensajes Rx: %1</translation>
    </message>
    <message>
        <source>Failed to export to DBC format: %1 (%2)</source>
        <translation>Error al exportar a formato DBC: %1 (%2)</translation>
    </message>
    <message>
        <source>the data set is not known</source>
        <translation>el conjunto de datos no es conocido</translation>
    </message>
    <message>
        <source>Successfully exported CAN Tx data set to DBC format: %1</source>
        <translation>Conjunto de datos CAN Tx exportado correctamente a formato DBC: %1</translation>
    </message>
    <message>
        <source>Failed to export CAN Tx data set to DBC format: %1 (%2)</source>
        <translation>Error al exportar el conjunto de datos CAN Tx a formato DBC: %1 (%2)</translation>
    </message>
    <message>
        <source>Successfully exported CAN Rx data set to DBC format: %1</source>
        <translation>Conjunto de datos CAN Rx exportado correctamente a formato DBC: %1</translation>
    </message>
    <message>
        <source>Failed to export CAN Rx data set to DBC format: %1 (%2)</source>
        <translation>Error al exportar el conjunto de datos CAN Rx a formato DBC: %1 (%2)</translation>
    </message>
    <message>
        <source>only a CAN data set can be exported</source>
        <translation>solo se puede exportar un conjunto de datos CAN</translation>
    </message>
    <message>
        <source>Failed to import DBC file: %1 (%2)</source>
        <translation>Error al importar el archivo DBC: %1 (%2)</translation>
    </message>
    <message>
        <source>Failed to import DBC file: no file was named</source>
        <translation>Error al importar el archivo DBC: no se ha indicado ningún archivo</translation>
    </message>
    <message>
        <source>the list to import into is not known</source>
        <translation>la lista en la que importar no es conocida</translation>
    </message>
    <message>
        <source>the file is larger than a DBC file can be (%1 MiB)</source>
        <translation>el archivo es más grande de lo que puede ser un archivo DBC (%1 MiB)</translation>
    </message>
    <message>
        <source>the file could not be read to its end: %1</source>
        <translation>no se pudo leer el archivo hasta el final: %1</translation>
    </message>
</context>
<context>
    <name>FileWriteFailure</name>
    <message>
        <source>%1 could not be written</source>
        <translation>No se ha podido escribir %1</translation>
    </message>
    <message>
        <source>%1 could not be written (%2)</source>
        <translation>No se ha podido escribir %1 (%2)</translation>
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
        <translation>El display no ha enviado su lista de registros en %1 segundos.</translation>
    </message>
    <message>
        <source>the display&apos;s web page</source>
        <translation>la página web del display</translation>
    </message>
    <message>
        <source>The display&apos;s list of logs could not be read: %1</source>
        <translation>No se ha podido leer la lista de registros del display: %1</translation>
    </message>
    <message>
        <source>The display&apos;s list of logs could not be read: it is not in the form this application knows.</source>
        <translation>No se ha podido leer la lista de registros del display: no tiene la forma que esta aplicación conoce.</translation>
    </message>
    <message>
        <source>No display connected</source>
        <translation>Ningún display conectado</translation>
    </message>
    <message>
        <source>Local download path not set</source>
        <translation>No se ha definido la carpeta de descarga local</translation>
    </message>
    <message>
        <source>Invalid log name</source>
        <translation>Nombre de registro no válido</translation>
    </message>
    <message>
        <source>Download already running</source>
        <translation>La descarga ya está en curso</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Cannot create destination directory: %1 (%2)</source>
        <translation>No se puede crear la carpeta de destino: %1 (%2)</translation>
    </message>
    <message>
        <source>Unable to open destination file</source>
        <translation>No se puede abrir el archivo de destino</translation>
    </message>
</context>
<context>
    <name>LogFileDownload</name>
    <message>
        <source>Incomplete download: %1 of %2 bytes received</source>
        <translation>Descarga incompleta: recibidos %1 de %2 bytes</translation>
    </message>
    <message>
        <source>Downloaded log does not match its listed hash</source>
        <translation>El registro descargado no coincide con su hash indicado</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Settings could not be saved (%1); the settings file was left as it was.</source>
        <translation>No se han podido guardar los ajustes (%1); el archivo de ajustes se ha dejado como estaba.</translation>
    </message>
    <message>
        <source>its folder %1 cannot be written</source>
        <translation>no se puede escribir en su carpeta %1</translation>
    </message>
    <message>
        <source>its folder %1 cannot be written (%2)</source>
        <translation>no se puede escribir en su carpeta %1 (%2)</translation>
    </message>
</context>
<context>
    <name>TableSurfacePlot</name>
    <message>
        <source>The surface is not drawn: the table has %1 x %2 cells, more than the %3 a surface shows.</source>
        <translation>La superficie no se dibuja: la tabla tiene %1 x %2 celdas, más de las %3 que muestra una superficie.</translation>
    </message>
</context>
<context>
    <name>TrackMap</name>
    <message>
        <source>No map tiles</source>
        <translation>Sin teselas de mapa</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Zona</translation>
    </message>
</context>
<context>
    <name>WebBrowser</name>
    <message>
        <source>No web browser could be started to show %1 (%2).</source>
        <translation>No se ha podido iniciar ningún navegador web para mostrar %1 (%2).</translation>
    </message>
</context>
<context>
    <name>TrackMapLines</name>
    <message>
        <source>a feature has no geometry</source>
        <translation>un elemento no tiene geometría</translation>
    </message>
    <message>
        <source>a line has no properties</source>
        <translation>una línea no tiene propiedades</translation>
    </message>
</context>
</TS>
