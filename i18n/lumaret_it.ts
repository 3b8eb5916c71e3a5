<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AlarmSetup</name>
    <message>
        <source>Alarms</source>
        <translation>Allarmi</translation>
    </message>
    <message>
        <source>Alarms are evaluated in priority order; an alarm stays active until its acknowledge event occurs or its auto-acknowledge time has passed. The display keeps the channels Alarm Message, Alarm Priority and Alarm Value, and raises the events Alarm Begin and Alarm End.</source>
        <translation>Gli allarmi sono valutati in ordine di priorità; un allarme resta attivo finché non si verifica il suo evento di conferma o non è trascorso il suo tempo di conferma automatica. Il display gestisce i canali Alarm Message, Alarm Priority e Alarm Value e genera gli eventi Alarm Begin e Alarm End.</translation>
    </message>
    <message>
        <source>Add Alarm</source>
        <translation>Aggiungi allarme</translation>
    </message>
</context>
<context>
    <name>AnalogChannelView</name>
    <message>
        <source>Analog Inputs</source>
        <translation>Ingressi analogici</translation>
    </message>
    <message>
        <source>Voltage Channel %1</source>
        <translation>Canale di tensione %1</translation>
    </message>
</context>
<context>
    <name>AssetLibraryView</name>
    <message>
        <source>Add to the library</source>
        <translation>Aggiungi alla libreria</translation>
    </message>
    <message>
        <source>Add to the display&apos;s files</source>
        <translation>Aggiungi ai file del display</translation>
    </message>
    <message>
        <source>On the display</source>
        <translation>Sul display</translation>
    </message>
    <message>
        <source>No files.</source>
        <translation>Nessun file.</translation>
    </message>
    <message>
        <source>The display&apos;s files show here after reading its configuration.</source>
        <translation>I file del display compaiono qui dopo la lettura della sua configurazione.</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Aggiungi...</translation>
    </message>
    <message>
        <source>Copy to Library</source>
        <translation>Copia nella libreria</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Libreria</translation>
    </message>
    <message>
        <source>Your own files, ready for any configuration.</source>
        <translation>I tuoi file, pronti per qualsiasi configurazione.</translation>
    </message>
    <message>
        <source>Copy to Display</source>
        <translation>Copia sul display</translation>
    </message>
    <message>
        <source>%1 could not be removed.</source>
        <translation>Impossibile rimuovere %1.</translation>
    </message>
    <message>
        <source>on the display only, no copy on this computer</source>
        <translation>solo sul display, nessuna copia su questo computer</translation>
    </message>
</context>
<context>
    <name>AsyncCrashSender</name>
    <message>
        <source>Downloading Crash Report from Device</source>
        <translation>Download del report di crash dal dispositivo</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>Download non riuscito</translation>
    </message>
    <message>
        <source>Uploading Crash Report to Server</source>
        <translation>Caricamento del report di crash sul server</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completato</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>Caricamento non riuscito</translation>
    </message>
    <message>
        <source>The display&apos;s crash report is larger than %1; it was not sent.</source>
        <translation>Il report di crash del display supera %1; non è stato inviato.</translation>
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
        <translation>Impostazioni Bluetooth</translation>
    </message>
    <message>
        <source>Start Pairing</source>
        <translation>Avvia associazione</translation>
    </message>
    <message>
        <source>Save Bluetooth Settings</source>
        <translation>Salva impostazioni Bluetooth</translation>
    </message>
    <message>
        <source>The display is looking for a device to pair with</source>
        <translation>Il display sta cercando un dispositivo da associare</translation>
    </message>
</context>
<context>
    <name>CameraInputSelector</name>
    <message>
        <source>Cameras</source>
        <translation>Telecamere</translation>
    </message>
    <message>
        <source>Select Camera Input %1</source>
        <translation>Scegli telecamera %1</translation>
    </message>
    <message>
        <source>Camera input %1 selected on the display</source>
        <translation>Telecamera %1 scelta sul display</translation>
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
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Ricezione</translation>
    </message>
    <message>
        <source>Transmit</source>
        <translation>Trasmissione</translation>
    </message>
    <message>
        <source>OBD2 Client</source>
        <translation>Client OBD2</translation>
    </message>
    <message>
        <source>OBD2 Server</source>
        <translation>Server OBD2</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Esadecimale</translation>
    </message>
    <message>
        <source>CAN Bus Settings</source>
        <translation>Impostazioni bus CAN</translation>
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
        <translation>ATTIVO</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>disattivato</translation>
    </message>
    <message>
        <source>OBD2 Server Settings</source>
        <translation>Impostazioni server OBD2</translation>
    </message>
    <message>
        <source>Export Server Config</source>
        <translation>Esporta config. server</translation>
    </message>
    <message>
        <source>Import Server Config</source>
        <translation>Importa config. server</translation>
    </message>
    <message>
        <source>Encode formulas read the channel&apos;s current value as &quot;value&quot; and give one number, written big-endian into the byte count, or an array of bytes. Examples: value, value * 10, int(value), [value, 0xFF], value &gt; 50 ? 0x01 : 0x00. An empty formula answers zero bytes.</source>
        <translation>Le formule di codifica leggono il valore attuale del canale come &quot;value&quot; e danno un numero, scritto in big-endian nel numero di byte, oppure un array di byte. Esempi: value, value * 10, int(value), [value, 0xFF], value &gt; 50 ? 0x01 : 0x00. Una formula vuota dà zero byte.</translation>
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
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Export as DBC</source>
        <translation>Esporta come DBC</translation>
    </message>
    <message>
        <source>Import from DBC</source>
        <translation>Importa da DBC</translation>
    </message>
    <message>
        <source>Data Sets</source>
        <translation>Set di dati</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>New Data Set</source>
        <translation>Nuovo set di dati</translation>
    </message>
    <message>
        <source>Data Set Messages</source>
        <translation>Messaggi del set di dati</translation>
    </message>
    <message>
        <source>Add Message</source>
        <translation>Aggiungi messaggio</translation>
    </message>
    <message>
        <source>Signals</source>
        <translation>Segnali</translation>
    </message>
    <message>
        <source>Add Signal</source>
        <translation>Aggiungi segnale</translation>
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
        <translation>Scegli un bus</translation>
    </message>
    <message>
        <source>Invalid identifier</source>
        <translation>Identificatore non valido</translation>
    </message>
    <message>
        <source>At most 8 data bytes</source>
        <translation>Al massimo 8 byte di dati</translation>
    </message>
    <message>
        <source>Invalid data byte: </source>
        <translation>Byte di dati non valido: </translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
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
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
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
        <translation>Byte di dati (hex), es. 01 A0 FF</translation>
    </message>
    <message>
        <source>Data bytes (dec), e.g. 1 160 255</source>
        <translation>Byte di dati (dec), es. 1 160 255</translation>
    </message>
    <message>
        <source>Send Frame</source>
        <translation>Invia frame</translation>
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
        <translation>Modifica multipla dei canali</translation>
    </message>
    <message>
        <source>Current Unit</source>
        <translation>Unità attuale</translation>
    </message>
    <message>
        <source>Change To Unit</source>
        <translation>Cambia in unità</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Reset all filters to default</source>
        <translation>Ripristina tutti i filtri</translation>
    </message>
    <message>
        <source>Individual Channels</source>
        <translation>Canali singoli</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canale</translation>
    </message>
    <message>
        <source>Decimal Places</source>
        <translation>Decimali</translation>
    </message>
    <message>
        <source>LP Filter (Hz)</source>
        <translation>Filtro PB (Hz)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Base Unit</source>
        <translation>Unità base</translation>
    </message>
    <message>
        <source>Change Unit</source>
        <translation>Cambia unità</translation>
    </message>
    <message>
        <source>Filters:</source>
        <translation>Filtri:</translation>
    </message>
    <message>
        <source>Reset decimal places</source>
        <translation>Ripristina decimali</translation>
    </message>
    <message>
        <source>Clear filter</source>
        <translation>Cancella filtro</translation>
    </message>
    <message>
        <source>The channel list shows once the channel catalogue has loaded.</source>
        <translation>L&apos;elenco dei canali compare quando il catalogo dei canali è stato caricato.</translation>
    </message>
</context>
<context>
    <name>ColorSlider</name>
    <message>
        <source>Use the Plus or Minus key to increase or decrease values.</source>
        <translation>Usa il tasto Più o Meno per aumentare o diminuire i valori.</translation>
    </message>
    <message>
        <source>Press Shift or Ctrl+Shift Key to more precise adjustments</source>
        <translation>Premi Maiusc o Ctrl+Maiusc per regolazioni più precise</translation>
    </message>
</context>
<context>
    <name>ConditionListEditor</name>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Add Condition</source>
        <translation>Aggiungi condizione</translation>
    </message>
</context>
<context>
    <name>ConditionalLogic</name>
    <message>
        <source>Conditional Logic</source>
        <translation>Logica condizionale</translation>
    </message>
    <message>
        <source>Add Condition Group</source>
        <translation>Aggiungi gruppo di condizioni</translation>
    </message>
    <message>
        <source>Condition Sets</source>
        <translation>Set di condizioni</translation>
    </message>
    <message>
        <source>Add Condition Set</source>
        <translation>Aggiungi set di condizioni</translation>
    </message>
</context>
<context>
    <name>ConfigCalibrationTable</name>
    <message>
        <source>Input [Ω]</source>
        <translation>Ingresso [Ω]</translation>
    </message>
    <message>
        <source>Input [V]</source>
        <translation>Ingresso [V]</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Calibration Points</source>
        <translation>Punti di calibrazione</translation>
    </message>
    <message>
        <source>Import Cal Table</source>
        <translation>Importa tabella cal.</translation>
    </message>
    <message>
        <source>Export Cal Table</source>
        <translation>Esporta tabella cal.</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Uscita</translation>
    </message>
</context>
<context>
    <name>ConfigChannelPicker</name>
    <message>
        <source>Set to Default</source>
        <translation>Ripristina predefinito</translation>
    </message>
</context>
<context>
    <name>ConfigColourField</name>
    <message>
        <source>Not saved: %1 needs six or eight hexadecimal digits, such as #ff8800</source>
        <translation>Non salvato: %1 richiede sei o otto cifre esadecimali, ad esempio #ff8800</translation>
    </message>
</context>
<context>
    <name>ConfigEnumIdPicker</name>
    <message>
        <source>Standard Enums</source>
        <translation>Enumerazioni standard</translation>
    </message>
    <message>
        <source>User Enums</source>
        <translation>Enumerazioni utente</translation>
    </message>
</context>
<context>
    <name>ConfigFilePicker</name>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
</context>
<context>
    <name>ConfigListEditor</name>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Item %1</source>
        <translation>Elemento %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>The display has none.</source>
        <translation>Il display non ne ha.</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
</context>
<context>
    <name>ConfigNamedIndexPicker</name>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
</context>
<context>
    <name>ConfigTabbedList</name>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Unnamed</source>
        <translation>Senza nome</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Sposta a sinistra</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Sposta a destra</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
</context>
<context>
    <name>ConfigTextField</name>
    <message>
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Not saved: %1 %2</source>
        <translation>Non salvato: %1 %2</translation>
    </message>
    <message>
        <source>Not saved: %1 is not in the accepted form</source>
        <translation>Non salvato: %1 non ha il formato accettato</translation>
    </message>
</context>
<context>
    <name>ConfigValueList</name>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
</context>
<context>
    <name>ConnectedStatus</name>
    <message>
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>Display found, connecting</source>
        <translation>Display trovato, connessione in corso</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connesso</translation>
    </message>
    <message>
        <source>Serial number %1</source>
        <translation>Numero di serie %1</translation>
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
        <translation>Contatori</translation>
    </message>
    <message>
        <source>Add Counter</source>
        <translation>Aggiungi contatore</translation>
    </message>
</context>
<context>
    <name>DbcFileDialog</name>
    <message>
        <source>Export CAN Tx Data Set as DBC</source>
        <translation>Esporta set di dati CAN Tx come DBC</translation>
    </message>
    <message>
        <source>Export CAN Rx Data Set as DBC</source>
        <translation>Esporta set di dati CAN Rx come DBC</translation>
    </message>
    <message>
        <source>Import CAN Tx Data Set from DBC</source>
        <translation>Importa set di dati CAN Tx da DBC</translation>
    </message>
    <message>
        <source>Import CAN Rx Data Set from DBC</source>
        <translation>Importa set di dati CAN Rx da DBC</translation>
    </message>
    <message>
        <source>Select DBC File</source>
        <translation>Seleziona file DBC</translation>
    </message>
    <message>
        <source>DBC files (*.dbc)</source>
        <translation>File DBC (*.dbc)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>Details</name>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
</context>
<context>
    <name>Developer</name>
    <message>
        <source>Developer</source>
        <translation>Sviluppatore</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stile</translation>
    </message>
    <message>
        <source>Channel Database</source>
        <translation>Database dei canali</translation>
    </message>
</context>
<context>
    <name>DevicePresenter</name>
    <message>
        <source>File left out of the configuration, its name is too long:</source>
        <translation>File escluso dalla configurazione, il nome è troppo lungo:</translation>
    </message>
    <message>
        <source>The configuration was not saved: a device file cannot be read:</source>
        <translation>La configurazione non è stata salvata: impossibile leggere un file del dispositivo:</translation>
    </message>
    <message>
        <source>Could not save the configuration to %1</source>
        <translation>Impossibile salvare la configurazione in %1</translation>
    </message>
    <message>
        <source>Screen Export Failed</source>
        <translation>Esportazione schermata non riuscita</translation>
    </message>
    <message>
        <source>Screen Export Complete</source>
        <translation>Esportazione schermata completata</translation>
    </message>
    <message>
        <source>Layer Export Failed</source>
        <translation>Esportazione livello non riuscita</translation>
    </message>
    <message>
        <source>Layer Export Complete</source>
        <translation>Esportazione livello completata</translation>
    </message>
    <message>
        <source>Failed to import screen</source>
        <translation>Impossibile importare la schermata</translation>
    </message>
    <message>
        <source>Failed to import layer</source>
        <translation>Impossibile importare il livello</translation>
    </message>
    <message>
        <source>Layer Import Complete</source>
        <translation>Importazione livello completata</translation>
    </message>
    <message>
        <source>Firmware update available: %1</source>
        <translation>Aggiornamento firmware disponibile: %1</translation>
    </message>
    <message>
        <source>Reading configuration from device...</source>
        <translation>Lettura della configurazione dal dispositivo...</translation>
    </message>
    <message>
        <source>Writing configuration to device...</source>
        <translation>Scrittura della configurazione sul dispositivo...</translation>
    </message>
    <message>
        <source>Uploading crash report...</source>
        <translation>Caricamento del report di crash...</translation>
    </message>
    <message>
        <source>Reading the configuration from the display failed. %1</source>
        <translation>Lettura della configurazione dal display non riuscita. %1</translation>
    </message>
    <message>
        <source>Could not open the configuration %1: its files could not be stored on this computer</source>
        <translation>Impossibile aprire la configurazione %1: non è stato possibile salvarne i file su questo computer</translation>
    </message>
    <message>
        <source>Device settings written to the display</source>
        <translation>Impostazioni del dispositivo scritte sul display</translation>
    </message>
    <message>
        <source>The device settings could not be written</source>
        <translation>Impossibile scrivere le impostazioni del dispositivo</translation>
    </message>
    <message>
        <source>Configuration saved to %1</source>
        <translation>Configurazione salvata in %1</translation>
    </message>
    <message numerus="yes">
        <source>Removed %n unreferenced font(s)</source>
        <translation>
            <numerusform>Rimosso %n font non utilizzato</numerusform>
            <numerusform>Rimossi %n font non utilizzati</numerusform>
        </translation>
    </message>
    <message>
        <source>These fonts could not be removed: %1</source>
        <translation>Impossibile rimuovere questi font: %1</translation>
    </message>
    <message>
        <source>the display&apos;s debug file</source>
        <translation>il file di debug del display</translation>
    </message>
    <message>
        <source>Writing the configuration to the display failed. %1</source>
        <translation>Scrittura della configurazione sul display non riuscita. %1</translation>
    </message>
    <message>
        <source>There is no configuration to write</source>
        <translation>Non c&apos;è alcuna configurazione da scrivere</translation>
    </message>
    <message>
        <source>The configuration was not saved: %1 is larger than a display takes (%2 MiB).</source>
        <translation>La configurazione non è stata salvata: %1 è più grande di quanto un display accetti (%2 MiB).</translation>
    </message>
    <message>
        <source>The configuration was not saved: with its files it is larger than a display takes (%1 MiB).</source>
        <translation>La configurazione non è stata salvata: con i suoi file è più grande di quanto un display accetti (%1 MiB).</translation>
    </message>
    <message>
        <source>Could not open %1: the file cannot be read.</source>
        <translation>Impossibile aprire %1: il file non può essere letto.</translation>
    </message>
    <message>
        <source>Could not open %1: it is not a configuration file, or it was changed after it was saved.</source>
        <translation>Impossibile aprire %1: non è un file di configurazione, oppure è stato modificato dopo il salvataggio.</translation>
    </message>
    <message>
        <source>Could not open %1: it unpacks to more than a display holds (%2 MiB).</source>
        <translation>Impossibile aprire %1: decompresso supera ciò che un display contiene (%2 MiB).</translation>
    </message>
    <message>
        <source>Could not open %1: %2 in it is larger than a display takes (%3 MiB).</source>
        <translation>Impossibile aprire %1: %2 al suo interno è più grande di quanto un display accetti (%3 MiB).</translation>
    </message>
    <message>
        <source>Could not open %1: the configuration in it cannot be read.</source>
        <translation>Impossibile aprire %1: la configurazione al suo interno non può essere letta.</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>Lettura di %1...</translation>
    </message>
    <message>
        <source>Checking %1...</source>
        <translation>Verifica di %1...</translation>
    </message>
    <message>
        <source>Storing the files of %1...</source>
        <translation>Salvataggio dei file di %1...</translation>
    </message>
    <message>
        <source>%1 was not opened: another file is still being opened.</source>
        <translation>%1 non è stato aperto: un altro file è ancora in apertura.</translation>
    </message>
    <message>
        <source>Wait until the file being opened is open, then try again.</source>
        <translation>Attendere che il file in apertura sia aperto, poi riprovare.</translation>
    </message>
    <message>
        <source>%1 was not imported: it unpacks to more than a display holds (%2 MiB).</source>
        <translation>%1 non è stato importato: decompresso supera ciò che un display contiene (%2 MiB).</translation>
    </message>
    <message>
        <source>%1 was not imported: %2 in it is larger than a display takes (%3 MiB).</source>
        <translation>%1 non è stato importato: %2 al suo interno è più grande di quanto un display accetti (%3 MiB).</translation>
    </message>
    <message>
        <source>%1 was not opened: the configuration is still being read from the display.</source>
        <translation>%1 non è stato aperto: la configurazione è ancora in lettura dal display.</translation>
    </message>
    <message>
        <source>no configuration is open</source>
        <translation>nessuna configurazione aperta</translation>
    </message>
    <message>
        <source>the screen is not in the configuration</source>
        <translation>la schermata non è nella configurazione</translation>
    </message>
    <message>
        <source>the layer is not in the configuration</source>
        <translation>il livello non è nella configurazione</translation>
    </message>
    <message>
        <source>Could not open %1: the file ends early, part of it is missing.</source>
        <translation>Impossibile aprire %1: il file finisce troppo presto, ne manca una parte.</translation>
    </message>
    <message>
        <source>%1 was not imported: the file ends early, part of it is missing.</source>
        <translation>%1 non è stato importato: il file finisce troppo presto, ne manca una parte.</translation>
    </message>
    <message>
        <source>%1 was not opened</source>
        <translation>%1 non è stato aperto</translation>
    </message>
    <message>
        <source>The configuration read from the display was not opened</source>
        <translation>La configurazione letta dal display non è stata aperta</translation>
    </message>
    <message>
        <source>The device settings read from the display were not opened</source>
        <translation>Le impostazioni del dispositivo lette dal display non sono state aperte</translation>
    </message>
    <message>
        <source>The channel preferences could not be written to the display: %1 cannot be read</source>
        <translation>Non è stato possibile scrivere le preferenze dei canali sul display: impossibile leggere %1</translation>
    </message>
    <message>
        <source>The display did not take it (%1); nothing was done.</source>
        <translation>Il display non l&apos;ha accettato (%1); non è stato fatto nulla.</translation>
    </message>
    <message>
        <source>Could not save the configuration</source>
        <translation>Impossibile salvare la configurazione</translation>
    </message>
    <message>
        <source>The question whether to save the configuration was withdrawn: that configuration was replaced or closed meanwhile.</source>
        <translation>La domanda se salvare la configurazione è stata ritirata: nel frattempo quella configurazione è stata sostituita o chiusa.</translation>
    </message>
    <message>
        <source>Could not open %1: %2.</source>
        <translation>Impossibile aprire %1: %2.</translation>
    </message>
    <message>
        <source>The configuration will be written once the files being checked are stored or refused.</source>
        <translation>La configurazione verrà scritta quando i file in verifica saranno salvati o rifiutati.</translation>
    </message>
    <message>
        <source>Nothing was written: another configuration was opened while files were checked.</source>
        <translation>Non è stato scritto nulla: è stata aperta un&apos;altra configurazione durante la verifica dei file.</translation>
    </message>
</context>
<context>
    <name>DeviceSettings</name>
    <message>
        <source>Device Settings</source>
        <translation>Impostazioni dispositivo</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Fuso orario</translation>
    </message>
    <message>
        <source>Connect a display to set its time zone.</source>
        <translation>Collega un display per impostarne il fuso orario.</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Blocco</translation>
    </message>
    <message>
        <source>The display is locked.</source>
        <translation>Il display è bloccato.</translation>
    </message>
    <message>
        <source>The display is not locked.</source>
        <translation>Il display non è bloccato.</translation>
    </message>
    <message>
        <source>Unlock Device</source>
        <translation>Sblocca dispositivo</translation>
    </message>
    <message>
        <source>Lock Device</source>
        <translation>Blocca dispositivo</translation>
    </message>
</context>
<context>
    <name>DeviceSettingsNote</name>
    <message>
        <source>The display&apos;s settings show here once they have been read from the display.</source>
        <translation>Le impostazioni del display compaiono qui dopo essere state lette dal display.</translation>
    </message>
</context>
<context>
    <name>DeviceSettingsSaveButton</name>
    <message>
        <source>Unsaved changes: the display keeps its previous settings until they are saved.</source>
        <translation>Modifiche non salvate: il display mantiene le impostazioni precedenti finché non vengono salvate.</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>Test Functions</source>
        <translation>Funzioni di test</translation>
    </message>
    <message>
        <source>Audio Tests</source>
        <translation>Test audio</translation>
    </message>
    <message>
        <source>Left Speaker</source>
        <translation>Altoparlante sinistro</translation>
    </message>
    <message>
        <source>Right Speaker</source>
        <translation>Altoparlante destro</translation>
    </message>
    <message>
        <source>Chime</source>
        <translation>Gong</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voce</translation>
    </message>
    <message>
        <source>Music Control</source>
        <translation>Controllo musica</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Riproduci / Pausa</translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation>Brano precedente</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>Brano successivo</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Volume su</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Volume giù</translation>
    </message>
    <message>
        <source>Connect a display to run its tests.</source>
        <translation>Collega un display per eseguirne i test.</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Invio...</translation>
    </message>
    <message>
        <source>Raised on the display</source>
        <translation>Generato sul display</translation>
    </message>
    <message>
        <source>The display did not take the event</source>
        <translation>Il display non ha accettato l&apos;evento</translation>
    </message>
    <message>
        <source>The display did not take the event: %1</source>
        <translation>Il display non ha accettato l&apos;evento: %1</translation>
    </message>
</context>
<context>
    <name>DisplayAssetSetup</name>
    <message>
        <source>Images</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg)</source>
        <translation>Immagini (*.png *.jpg *.jpeg)</translation>
    </message>
</context>
<context>
    <name>DisplayBrightnessSetup</name>
    <message>
        <source>Brightness Control</source>
        <translation>Controllo luminosità</translation>
    </message>
</context>
<context>
    <name>DisplayFontSetup</name>
    <message>
        <source>Fonts</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Fonts (*.ttf)</source>
        <translation>Font (*.ttf)</translation>
    </message>
    <message>
        <source>Remove Unused Fonts</source>
        <translation>Rimuovi font inutilizzati</translation>
    </message>
</context>
<context>
    <name>DisplayLayersSetup</name>
    <message>
        <source>Layer Editor</source>
        <translation>Editor livelli</translation>
    </message>
    <message>
        <source>Tavrel Layer Files (*.vxlayer)</source>
        <translation>File livello Tavrel (*.vxlayer)</translation>
    </message>
    <message>
        <source>New Layer</source>
        <translation>Nuovo livello</translation>
    </message>
    <message>
        <source>Delete Layer</source>
        <translation>Elimina livello</translation>
    </message>
    <message>
        <source>Duplicate Layer</source>
        <translation>Duplica livello</translation>
    </message>
    <message>
        <source>Copy of </source>
        <translation>Copia di </translation>
    </message>
</context>
<context>
    <name>DisplayMediaSetup</name>
    <message>
        <source>Media</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Media (*.mp3 *.mp4 *.wav)</source>
        <translation>Media (*.mp3 *.mp4 *.wav)</translation>
    </message>
</context>
<context>
    <name>DisplayNavigationSetup</name>
    <message>
        <source>Navigation</source>
        <translation>Navigazione</translation>
    </message>
</context>
<context>
    <name>DisplayOverlaySetup</name>
    <message>
        <source>Overlay Editor</source>
        <translation>Editor overlay</translation>
    </message>
    <message>
        <source>New Overlay</source>
        <translation>Nuovo overlay</translation>
    </message>
    <message>
        <source>Configs</source>
        <translation>Configurazioni</translation>
    </message>
    <message>
        <source>Add Overlay Config</source>
        <translation>Aggiungi config. overlay</translation>
    </message>
</context>
<context>
    <name>DisplayScreenSetup</name>
    <message>
        <source>Screen Editor</source>
        <translation>Editor schermate</translation>
    </message>
    <message>
        <source>New Screen</source>
        <translation>Nuova schermata</translation>
    </message>
    <message>
        <source>Preview On Device</source>
        <translation>Anteprima sul dispositivo</translation>
    </message>
    <message>
        <source>Tavrel Screen Files (*.vxscreen)</source>
        <translation>File schermata Tavrel (*.vxscreen)</translation>
    </message>
    <message>
        <source>[DEV] Edit Static Screens</source>
        <translation>[DEV] Modifica schermate statiche</translation>
    </message>
</context>
<context>
    <name>DragTimingView</name>
    <message>
        <source>Drag Race Timing</source>
        <translation>Cronometraggio drag race</translation>
    </message>
    <message>
        <source>Time Slip</source>
        <translation>Time slip</translation>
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
        <translation>Velocità 60 ft</translation>
    </message>
    <message>
        <source>330 ft</source>
        <translation>330 ft</translation>
    </message>
    <message>
        <source>330 ft speed</source>
        <translation>Velocità 330 ft</translation>
    </message>
    <message>
        <source>1/8 mile</source>
        <translation>1/8 di miglio</translation>
    </message>
    <message>
        <source>1/8 mile speed</source>
        <translation>Velocità 1/8 di miglio</translation>
    </message>
    <message>
        <source>1/4 mile</source>
        <translation>1/4 di miglio</translation>
    </message>
    <message>
        <source>1/4 mile speed</source>
        <translation>Velocità 1/4 di miglio</translation>
    </message>
</context>
<context>
    <name>EnumAssociations</name>
    <message>
        <source>Enum Associations</source>
        <translation>Associazioni enumerazioni</translation>
    </message>
    <message>
        <source>Add Association</source>
        <translation>Aggiungi associazione</translation>
    </message>
</context>
<context>
    <name>FirmwareUpgrade</name>
    <message>
        <source>Firmware Upgrade</source>
        <translation>Aggiornamento firmware</translation>
    </message>
    <message>
        <source>Choose a firmware image</source>
        <translation>Scegli un&apos;immagine firmware</translation>
    </message>
    <message>
        <source>Firmware images (*.%1)</source>
        <translation>Immagini firmware (*.%1)</translation>
    </message>
    <message>
        <source>Display firmware</source>
        <translation>Firmware del display</translation>
    </message>
    <message>
        <source>No display connected</source>
        <translation>Nessun display connesso</translation>
    </message>
    <message>
        <source>Supported firmware</source>
        <translation>Firmware supportato</translation>
    </message>
    <message>
        <source>%1 and its updates</source>
        <translation>%1 e i suoi aggiornamenti</translation>
    </message>
    <message>
        <source>Downloaded update</source>
        <translation>Aggiornamento scaricato</translation>
    </message>
    <message>
        <source>%1, newer than the display&apos;s</source>
        <translation>%1, più recente di quello del display</translation>
    </message>
    <message>
        <source>None yet</source>
        <translation>Nessuno per ora</translation>
    </message>
    <message>
        <source>Install %1</source>
        <translation>Installa %1</translation>
    </message>
    <message>
        <source>Install update</source>
        <translation>Installa aggiornamento</translation>
    </message>
    <message>
        <source>Install From File...</source>
        <translation>Installa da file...</translation>
    </message>
    <message>
        <source>Waiting for the display to install the firmware...</source>
        <translation>In attesa che il display installi il firmware...</translation>
    </message>
</context>
<context>
    <name>FragmentFileDialog</name>
    <message>
        <source>Alarm Config (*.alarm)</source>
        <translation>Config. allarme (*.alarm)</translation>
    </message>
    <message>
        <source>Calibration Table (*.caltable)</source>
        <translation>Tabella di calibrazione (*.caltable)</translation>
    </message>
    <message>
        <source>Logging Group (*.lgrp)</source>
        <translation>Gruppo di registrazione (*.lgrp)</translation>
    </message>
    <message>
        <source>Math Expression Files (*.mathexpr)</source>
        <translation>File di espressione matematica (*.mathexpr)</translation>
    </message>
    <message>
        <source>Math Expression Group Files (*.mathexprg)</source>
        <translation>File di gruppo di espressioni (*.mathexprg)</translation>
    </message>
    <message>
        <source>Virtual Input Group (*.vigp)</source>
        <translation>Gruppo di ingressi virtuali (*.vigp)</translation>
    </message>
    <message>
        <source>LIN Frame (*.linf)</source>
        <translation>Frame LIN (*.linf)</translation>
    </message>
    <message>
        <source>OBD2 Config Files (*.obd2cfg)</source>
        <translation>File config. OBD2 (*.obd2cfg)</translation>
    </message>
    <message>
        <source>OBD2 Service Files (*.obd2svc)</source>
        <translation>File servizio OBD2 (*.obd2svc)</translation>
    </message>
    <message>
        <source>OBD2 Server Config Files (*.obd2srv)</source>
        <translation>File config. server OBD2 (*.obd2srv)</translation>
    </message>
    <message>
        <source>Telemetry Config Files (*.telcfg)</source>
        <translation>File config. telemetria (*.telcfg)</translation>
    </message>
    <message>
        <source>Track Setup Files (*.tvtrk)</source>
        <translation>File config. circuito (*.tvtrk)</translation>
    </message>
    <message>
        <source>Tavrel CAN Tx Data Set files (*.vxcantx)</source>
        <translation>File set di dati CAN Tx Tavrel (*.vxcantx)</translation>
    </message>
    <message>
        <source>Tavrel CAN Rx Data Set files (*.vxcanrx)</source>
        <translation>File set di dati CAN Rx Tavrel (*.vxcanrx)</translation>
    </message>
    <message>
        <source>Table (*.table)</source>
        <translation>Tabella (*.table)</translation>
    </message>
</context>
<context>
    <name>FrequencyChannelView</name>
    <message>
        <source>Frequency Inputs</source>
        <translation>Ingressi di frequenza</translation>
    </message>
    <message>
        <source>Frequency Channel %1</source>
        <translation>Canale di frequenza %1</translation>
    </message>
</context>
<context>
    <name>GaugeListEditor</name>
    <message>
        <source>Centre Pivot</source>
        <translation>Centra il fulcro</translation>
    </message>
    <message>
        <source>Horiz-Centre Pivot</source>
        <translation>Centra fulcro orizz.</translation>
    </message>
    <message>
        <source>Vert-Centre Pivot</source>
        <translation>Centra fulcro vert.</translation>
    </message>
    <message>
        <source>Move Pivot Left ½ px</source>
        <translation>Fulcro ½ px a sinistra</translation>
    </message>
    <message>
        <source>Move Pivot Right ½ px</source>
        <translation>Fulcro ½ px a destra</translation>
    </message>
    <message>
        <source>Move Pivot Up ½ px</source>
        <translation>Fulcro ½ px in alto</translation>
    </message>
    <message>
        <source>Move Pivot Down ½ px</source>
        <translation>Fulcro ½ px in basso</translation>
    </message>
    <message>
        <source>Reset size</source>
        <translation>Ripristina dimensioni</translation>
    </message>
    <message>
        <source>Snap to Grid</source>
        <translation>Aggancia alla griglia</translation>
    </message>
    <message>
        <source>Gauge Menu</source>
        <translation>Menu strumento</translation>
    </message>
    <message>
        <source>New Gauge</source>
        <translation>Nuovo strumento</translation>
    </message>
    <message>
        <source>Pivot menu</source>
        <translation>Menu del perno</translation>
    </message>
    <message>
        <source>Size menu</source>
        <translation>Menu delle dimensioni</translation>
    </message>
</context>
<context>
    <name>GaugeTestSlider</name>
    <message>
        <source>Test Slider</source>
        <translation>Cursore di prova</translation>
    </message>
</context>
<context>
    <name>HelpPresenter</name>
    <message>
        <source>the documentation</source>
        <translation>la documentazione</translation>
    </message>
</context>
<context>
    <name>Home</name>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connesso</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>sconosciuto</translation>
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
        <translation>Filtro accelerometro (%)</translation>
    </message>
    <message>
        <source>Gyro Filter (%)</source>
        <translation>Filtro giroscopio (%)</translation>
    </message>
    <message>
        <source>Zero calibration: with the vehicle standing level, the display takes its current readings as zero.</source>
        <translation>Calibrazione dello zero: con il veicolo fermo e in piano, il display assume come zero le letture attuali.</translation>
    </message>
    <message>
        <source>Zero Calibrate</source>
        <translation>Calibra zero</translation>
    </message>
    <message>
        <source>Zero calibration sent to the display</source>
        <translation>Calibrazione dello zero inviata al display</translation>
    </message>
    <message>
        <source>Accelerometer</source>
        <translation>Accelerometro</translation>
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
        <translation>Cronometraggio giri</translation>
    </message>
    <message>
        <source>Import Track File</source>
        <translation>Importa file circuito</translation>
    </message>
    <message>
        <source>Track files (*.trk)</source>
        <translation>File circuito (*.trk)</translation>
    </message>
    <message>
        <source>Export Track File</source>
        <translation>Esporta file circuito</translation>
    </message>
    <message>
        <source>Select the file to use at start-up below and tick &quot;Startup File&quot;.</source>
        <translation>Seleziona qui sotto il file da usare all&apos;avvio e spunta &quot;File di avvio&quot;.</translation>
    </message>
    <message>
        <source>Track files</source>
        <translation>File circuito</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importa...</translation>
    </message>
    <message>
        <source>No track files. The display&apos;s track files show here after reading it, or import one.</source>
        <translation>Nessun file circuito. I file circuito del display compaiono qui dopo averlo letto, oppure importane uno.</translation>
    </message>
    <message>
        <source>Note: files only visible after reading device</source>
        <translation>Nota: i file sono visibili solo dopo aver letto il dispositivo</translation>
    </message>
    <message>
        <source>Unknown location</source>
        <translation>Località sconosciuta</translation>
    </message>
    <message>
        <source>(Startup File)</source>
        <translation>(File di avvio)</translation>
    </message>
    <message>
        <source>Startup File</source>
        <translation>File di avvio</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Esporta...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Select a track file to see its record.</source>
        <translation>Seleziona un file circuito per vederne il record.</translation>
    </message>
    <message>
        <source>The file holds no readable track record.</source>
        <translation>Il file non contiene un record del circuito leggibile.</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Località</translation>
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
        <translation>Giro migliore</translation>
    </message>
    <message>
        <source>Sector #</source>
        <translation>Settore #</translation>
    </message>
    <message>
        <source>%1 could not be removed.</source>
        <translation>Impossibile rimuovere %1.</translation>
    </message>
    <message>
        <source>on the display only, no copy on this computer</source>
        <translation>solo sul display, nessuna copia su questo computer</translation>
    </message>
</context>
<context>
    <name>Lin</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Pianificazione</translation>
    </message>
    <message>
        <source>Add Frame</source>
        <translation>Aggiungi frame</translation>
    </message>
    <message>
        <source>Export Frame</source>
        <translation>Esporta frame</translation>
    </message>
    <message>
        <source>Import Frame</source>
        <translation>Importa frame</translation>
    </message>
    <message>
        <source>Signals</source>
        <translation>Segnali</translation>
    </message>
    <message>
        <source>Add Signal</source>
        <translation>Aggiungi segnale</translation>
    </message>
    <message>
        <source>Bit Offset</source>
        <translation>Offset bit</translation>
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
        <translation>Grafici live</translation>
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
        <translation>Canali dati</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtra</translation>
    </message>
</context>
<context>
    <name>LiveEventPanel</name>
    <message>
        <source>just now</source>
        <translation>proprio ora</translation>
    </message>
    <message>
        <source>over an hour ago</source>
        <translation>più di un&apos;ora fa</translation>
    </message>
    <message>
        <source>Event List</source>
        <translation>Elenco eventi</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) ago</source>
        <translation>
            <numerusform>%n secondo fa</numerusform>
            <numerusform>%n secondi fa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>%n minuto fa</numerusform>
            <numerusform>%n minuti fa</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LockUnlockDialog</name>
    <message>
        <source>Unlock Device</source>
        <translation>Sblocca dispositivo</translation>
    </message>
    <message>
        <source>Lock Device</source>
        <translation>Blocca dispositivo</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Sblocca</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Blocca</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Code cannot be empty</source>
        <translation>Il codice non può essere vuoto</translation>
    </message>
    <message>
        <source>Please confirm the code</source>
        <translation>Conferma il codice</translation>
    </message>
    <message>
        <source>Codes do not match</source>
        <translation>I codici non corrispondono</translation>
    </message>
    <message>
        <source>Enter the lock code:</source>
        <translation>Inserisci il codice di blocco:</translation>
    </message>
    <message>
        <source>Enter a new lock code:</source>
        <translation>Inserisci un nuovo codice di blocco:</translation>
    </message>
    <message>
        <source>Confirm lock code:</source>
        <translation>Conferma il codice di blocco:</translation>
    </message>
    <message>
        <source>If this code is lost, a factory reset will be required to regain access.</source>
        <translation>Se questo codice va perso, sarà necessario un ripristino delle impostazioni di fabbrica per riottenere l&apos;accesso.</translation>
    </message>
</context>
<context>
    <name>Logging</name>
    <message>
        <source>Logging</source>
        <translation>Registrazione dati</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppi</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Aggiungi gruppo</translation>
    </message>
    <message>
        <source>Export Group</source>
        <translation>Esporta gruppo</translation>
    </message>
    <message>
        <source>Import Group</source>
        <translation>Importa gruppo</translation>
    </message>
    <message>
        <source>Start Conditions</source>
        <translation>Condizioni di avvio</translation>
    </message>
    <message>
        <source>Stop Conditions</source>
        <translation>Condizioni di arresto</translation>
    </message>
    <message>
        <source>Logged Channels</source>
        <translation>Canali registrati</translation>
    </message>
    <message>
        <source>All Channels</source>
        <translation>Tutti i canali</translation>
    </message>
    <message>
        <source>Add All Live Data Channels at</source>
        <translation>Aggiungi tutti i canali live a</translation>
    </message>
    <message>
        <source>Logged Events</source>
        <translation>Eventi registrati</translation>
    </message>
    <message>
        <source>All Events</source>
        <translation>Tutti gli eventi</translation>
    </message>
    <message>
        <source>%1 is logged in this group already</source>
        <translation>%1 è già registrato in questo gruppo</translation>
    </message>
</context>
<context>
    <name>LogsDownload</name>
    <message>
        <source>Unknown size</source>
        <translation>Dimensione sconosciuta</translation>
    </message>
    <message>
        <source>Failed to fetch available logs</source>
        <translation>Impossibile recuperare i log disponibili</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Download non riuscito: %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>All logs deleted</source>
        <translation>Tutti i log eliminati</translation>
    </message>
    <message>
        <source>Failed to delete logs</source>
        <translation>Impossibile eliminare i log</translation>
    </message>
    <message>
        <source>Log deleted</source>
        <translation>Log eliminato</translation>
    </message>
    <message>
        <source>Failed to delete log</source>
        <translation>Impossibile eliminare il log</translation>
    </message>
    <message>
        <source>Available Logs</source>
        <translation>Log disponibili</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Scegli cartella</translation>
    </message>
    <message>
        <source>Save to:</source>
        <translation>Salva in:</translation>
    </message>
    <message>
        <source>Used %1 of %2</source>
        <translation>Usati %1 di %2</translation>
    </message>
    <message>
        <source>Storage info unavailable</source>
        <translation>Info memoria non disponibile</translation>
    </message>
    <message>
        <source>Finish current log</source>
        <translation>Chiudi il log corrente</translation>
    </message>
    <message>
        <source>Failed to refresh logs</source>
        <translation>Impossibile aggiornare i log</translation>
    </message>
    <message>
        <source>Refresh logs</source>
        <translation>Aggiorna log</translation>
    </message>
    <message>
        <source>Delete all logs from device</source>
        <translation>Elimina tutti i log dal dispositivo</translation>
    </message>
    <message>
        <source>View in browser</source>
        <translation>Visualizza nel browser</translation>
    </message>
    <message>
        <source>Download log</source>
        <translation>Scarica log</translation>
    </message>
    <message>
        <source>Please select a download folder</source>
        <translation>Seleziona una cartella di download</translation>
    </message>
    <message>
        <source>Failed to start download</source>
        <translation>Impossibile avviare il download</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Failed to cancel download</source>
        <translation>Impossibile annullare il download</translation>
    </message>
    <message>
        <source>Download canceled</source>
        <translation>Download annullato</translation>
    </message>
    <message>
        <source>Delete log from device</source>
        <translation>Elimina log dal dispositivo</translation>
    </message>
    <message>
        <source>Select download folder</source>
        <translation>Seleziona cartella di download</translation>
    </message>
    <message>
        <source>Download folder updated</source>
        <translation>Cartella di download aggiornata</translation>
    </message>
    <message>
        <source>Invalid folder selected</source>
        <translation>Cartella selezionata non valida</translation>
    </message>
    <message>
        <source>Folder selection canceled</source>
        <translation>Selezione cartella annullata</translation>
    </message>
    <message>
        <source>Delete all logs</source>
        <translation>Elimina tutti i log</translation>
    </message>
    <message>
        <source>Delete every log from the display? This cannot be undone.</source>
        <translation>Eliminare tutti i log dal display? L&apos;operazione non può essere annullata.</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n secondo</numerusform>
            <numerusform>%n secondi</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete log</source>
        <translation>Elimina log</translation>
    </message>
    <message>
        <source>Delete the log %1 from the display? This cannot be undone.</source>
        <translation>Eliminare il log %1 dal display? L&apos;operazione non può essere annullata.</translation>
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
        <translation>Apri file di configurazione</translation>
    </message>
    <message>
        <source>Save Configuration File</source>
        <translation>Salva file di configurazione</translation>
    </message>
    <message>
        <source>Save As Configuration File</source>
        <translation>Salva file di configurazione con nome</translation>
    </message>
    <message>
        <source>Close Configuration</source>
        <translation>Chiudi configurazione</translation>
    </message>
    <message>
        <source>Read from device</source>
        <translation>Leggi dal dispositivo</translation>
    </message>
    <message>
        <source>Write to device [F4]</source>
        <translation>Scrivi sul dispositivo [F4]</translation>
    </message>
    <message>
        <source>Unlock device</source>
        <translation>Sblocca dispositivo</translation>
    </message>
    <message>
        <source>Navigate Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Navigate Forward</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Device Locked!</source>
        <translation>Dispositivo bloccato!</translation>
    </message>
    <message>
        <source>Config Synced</source>
        <translation>Config. sincronizzata</translation>
    </message>
    <message>
        <source>Config Unsynced</source>
        <translation>Config. non sincronizzata</translation>
    </message>
    <message>
        <source>Error Loading Page</source>
        <translation>Errore durante il caricamento della pagina</translation>
    </message>
    <message>
        <source>Live Data (%1 Hz)</source>
        <translation>Dati live (%1 Hz)</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Note di rilascio</translation>
    </message>
    <message>
        <source>Read again</source>
        <translation>Rileggi</translation>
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
        <translation>File</translation>
    </message>
    <message>
        <source>Open Config</source>
        <translation>Apri config.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Close Config</source>
        <translation>Chiudi config.</translation>
    </message>
    <message>
        <source>Read from Display</source>
        <translation>Leggi dal display</translation>
    </message>
    <message>
        <source>Write to Display</source>
        <translation>Scrivi sul display</translation>
    </message>
    <message>
        <source>Channel Preferences</source>
        <translation>Preferenze canali</translation>
    </message>
    <message>
        <source>WIFI Setup</source>
        <translation>Configurazione Wi-Fi</translation>
    </message>
    <message>
        <source>Bluetooth Settings</source>
        <translation>Impostazioni Bluetooth</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Impostazioni dispositivo</translation>
    </message>
    <message>
        <source>Telemetry Credentials</source>
        <translation>Credenziali telemetria</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Firmware Upgrade</source>
        <translation>Aggiornamento firmware</translation>
    </message>
    <message>
        <source>Connection Mode</source>
        <translation>Modalità di connessione</translation>
    </message>
    <message>
        <source>Unlock Device</source>
        <translation>Sblocca dispositivo</translation>
    </message>
    <message>
        <source>Lock Device</source>
        <translation>Blocca dispositivo</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Show Live Data</source>
        <translation>Mostra dati live</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>User Channels</source>
        <translation>Canali utente</translation>
    </message>
    <message>
        <source>User Events</source>
        <translation>Eventi utente</translation>
    </message>
    <message>
        <source>User Enums</source>
        <translation>Enumerazioni utente</translation>
    </message>
    <message>
        <source>Enum Associations</source>
        <translation>Associazioni enumerazioni</translation>
    </message>
    <message>
        <source>Inputs/Outputs</source>
        <translation>Ingressi/Uscite</translation>
    </message>
    <message>
        <source>RS232 Console</source>
        <translation>Console RS232</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Frequency Inputs</source>
        <translation>Ingressi di frequenza</translation>
    </message>
    <message>
        <source>Analog Inputs</source>
        <translation>Ingressi analogici</translation>
    </message>
    <message>
        <source>Virtual Inputs</source>
        <translation>Ingressi virtuali</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Telecamere</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funzioni</translation>
    </message>
    <message>
        <source>Shift Lights</source>
        <translation>Shift light</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Registrazione dati</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Allarmi</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Contatori</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Conditional Logic</source>
        <translation>Logica condizionale</translation>
    </message>
    <message>
        <source>Switch Logic</source>
        <translation>Logica interruttori</translation>
    </message>
    <message>
        <source>Persistent Channels</source>
        <translation>Canali persistenti</translation>
    </message>
    <message>
        <source>PID Control</source>
        <translation>Controllo PID</translation>
    </message>
    <message>
        <source>Track Setup</source>
        <translation>Configurazione circuiti</translation>
    </message>
    <message>
        <source>Lap Timing</source>
        <translation>Cronometraggio giri</translation>
    </message>
    <message>
        <source>Drag Race Timing</source>
        <translation>Cronometraggio drag race</translation>
    </message>
    <message>
        <source>Speed Fusion</source>
        <translation>Fusione velocità</translation>
    </message>
    <message>
        <source>Math</source>
        <translation>Calcoli</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Odometer</source>
        <translation>Contachilometri</translation>
    </message>
    <message>
        <source>IMU</source>
        <translation>IMU</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetria</translation>
    </message>
    <message>
        <source>Voice Comms</source>
        <translation>Comunicazione vocale</translation>
    </message>
    <message>
        <source>Text Chat</source>
        <translation>Chat testuale</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Screen Editor</source>
        <translation>Editor schermate</translation>
    </message>
    <message>
        <source>Layer Editor</source>
        <translation>Editor livelli</translation>
    </message>
    <message>
        <source>Overlay Editor</source>
        <translation>Editor overlay</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigazione</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Brightness Control</source>
        <translation>Controllo luminosità</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostica</translation>
    </message>
    <message>
        <source>Test Functions</source>
        <translation>Funzioni di test</translation>
    </message>
    <message>
        <source>Live Plots</source>
        <translation>Grafici live</translation>
    </message>
    <message>
        <source>Upload Crash Report</source>
        <translation>Carica report di crash</translation>
    </message>
    <message>
        <source>Download Debug File</source>
        <translation>Scarica file di debug</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Scorciatoie</translation>
    </message>
    <message>
        <source>Datasheets</source>
        <translation>Schede tecniche</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Guida online</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Note di rilascio</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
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
        <translation>Numero di ingressi</translation>
    </message>
    <message>
        <source>Derivative</source>
        <translation>Derivata</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Espressione</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Uscita</translation>
    </message>
    <message>
        <source>Compiler Output [%1]:</source>
        <translation>Output del compilatore [%1]:</translation>
    </message>
</context>
<context>
    <name>MathsConfig</name>
    <message>
        <source>Math</source>
        <translation>Calcoli</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Uno</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Due</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Tre</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Quattro</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinque</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Sei</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sette</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Otto</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Nove</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Dieci</translation>
    </message>
    <message>
        <source>Expression Language Documentation</source>
        <translation>Documentazione del linguaggio delle espressioni</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Aggiungi gruppo</translation>
    </message>
    <message>
        <source>Save Group</source>
        <translation>Salva gruppo</translation>
    </message>
    <message>
        <source>Import Group</source>
        <translation>Importa gruppo</translation>
    </message>
    <message>
        <source>Expressions</source>
        <translation>Espressioni</translation>
    </message>
    <message>
        <source>Add Expression</source>
        <translation>Aggiungi espressione</translation>
    </message>
    <message>
        <source>Save Expression</source>
        <translation>Salva espressione</translation>
    </message>
    <message>
        <source>Import Expression</source>
        <translation>Importa espressione</translation>
    </message>
    <message>
        <source>New Expression</source>
        <translation>Nuova espressione</translation>
    </message>
</context>
<context>
    <name>NumberNotes</name>
    <message>
        <source>%1 must be %2 to %3</source>
        <translation>%1 deve essere compreso tra %2 e %3</translation>
    </message>
    <message>
        <source>%1 must be %2 or more</source>
        <translation>%1 deve essere almeno %2</translation>
    </message>
    <message>
        <source>%1 must be %2 or less</source>
        <translation>%1 deve essere al massimo %2</translation>
    </message>
    <message>
        <source>Changed %1 to %2: %3</source>
        <translation>%1 cambiato in %2: %3</translation>
    </message>
    <message>
        <source>Refused %1, kept %2: %3</source>
        <translation>%1 rifiutato, mantenuto %2: %3</translation>
    </message>
    <message>
        <source>%1 is a whole number</source>
        <translation>%1 è un numero intero</translation>
    </message>
    <message>
        <source>%1 has at most %2 decimal places</source>
        <translation>%1 ha al massimo %2 decimali</translation>
    </message>
    <message>
        <source>%1 is a number: digits, a sign, %2 and an exponent (e)</source>
        <translation>%1 è un numero: cifre, un segno, %2 e un esponente (e)</translation>
    </message>
</context>
<context>
    <name>Obd2ClientView</name>
    <message>
        <source>OBD2 Client Settings</source>
        <translation>Impostazioni client OBD2</translation>
    </message>
    <message>
        <source>Export OBD2 Config</source>
        <translation>Esporta config. OBD2</translation>
    </message>
    <message>
        <source>Import OBD2 Config</source>
        <translation>Importa config. OBD2</translation>
    </message>
    <message>
        <source>Poll Rate</source>
        <translation>Frequenza di interrogazione</translation>
    </message>
    <message>
        <source>Response Rate</source>
        <translation>Frequenza di risposta</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Servizi</translation>
    </message>
    <message>
        <source>Add Service</source>
        <translation>Aggiungi servizio</translation>
    </message>
    <message>
        <source>Export Service</source>
        <translation>Esporta servizio</translation>
    </message>
    <message>
        <source>Import Service</source>
        <translation>Importa servizio</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Response Code</source>
        <translation>Codice di risposta</translation>
    </message>
    <message>
        <source>PIDs for this Service</source>
        <translation>PID di questo servizio</translation>
    </message>
    <message>
        <source>Add PID</source>
        <translation>Aggiungi PID</translation>
    </message>
    <message>
        <source> (Disabled)</source>
        <translation> (disattivato)</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>Valore attuale</translation>
    </message>
    <message>
        <source>Service Configuration</source>
        <translation>Configurazione del servizio</translation>
    </message>
</context>
<context>
    <name>Obd2SupportedPids</name>
    <message>
        <source>Supported PIDs</source>
        <translation>PID supportati</translation>
    </message>
    <message>
        <source>No PIDs reported as supported yet (waiting for vehicle response...)</source>
        <translation>Nessun PID segnalato ancora come supportato (in attesa di risposta dal veicolo...)</translation>
    </message>
</context>
<context>
    <name>ObjectSerializer</name>
    <message>
        <source>The style was not saved</source>
        <translation>Lo stile non è stato salvato</translation>
    </message>
</context>
<context>
    <name>OdometerSetup</name>
    <message>
        <source>Odometer</source>
        <translation>Contachilometri</translation>
    </message>
    <message>
        <source>New reading (km)</source>
        <translation>Nuova lettura (km)</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Codice</translation>
    </message>
    <message>
        <source>Current ODO: %1 km</source>
        <translation>Contachilometri attuale: %1 km</translation>
    </message>
    <message>
        <source>Reset challenge: %1</source>
        <translation>Codice di sfida per l&apos;azzeramento: %1</translation>
    </message>
    <message>
        <source>Raising the reading needs no code. To lower it, pass the reset challenge to Tavrel support, who answer with a one-time code of six letters.</source>
        <translation>Per aumentare la lettura non serve alcun codice. Per ridurla, comunica il codice di sfida per l&apos;azzeramento all&apos;assistenza Tavrel, che risponde con un codice monouso di sei lettere.</translation>
    </message>
    <message>
        <source>Six letters</source>
        <translation>Sei lettere</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Imposta</translation>
    </message>
</context>
<context>
    <name>OpenConfig</name>
    <message>
        <source>Open Configuration File</source>
        <translation>Apri file di configurazione</translation>
    </message>
    <message>
        <source>Tavrel Config Files (*.vxconfig *.dcf)</source>
        <translation>File di configurazione Tavrel (*.vxconfig *.dcf)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>OverlayPreview</name>
    <message>
        <source>Preview over</source>
        <translation>Anteprima su</translation>
    </message>
    <message>
        <source>Test Value</source>
        <translation>Valore di prova</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
</context>
<context>
    <name>PIDControlConfig</name>
    <message>
        <source>PID Control</source>
        <translation>Controllo PID</translation>
    </message>
    <message>
        <source>Add Controller</source>
        <translation>Aggiungi regolatore</translation>
    </message>
    <message>
        <source>Feed Forward</source>
        <translation>Feed-forward</translation>
    </message>
    <message>
        <source>P Gain</source>
        <translation>Guadagno P</translation>
    </message>
    <message>
        <source>I Gain</source>
        <translation>Guadagno I</translation>
    </message>
    <message>
        <source>D Gain</source>
        <translation>Guadagno D</translation>
    </message>
    <message>
        <source>AW Gain</source>
        <translation>Guadagno AW</translation>
    </message>
</context>
<context>
    <name>PersistentChannelsConfig</name>
    <message>
        <source>Persistent Channels</source>
        <translation>Canali persistenti</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Aggiungi canale</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Channel Preferences</source>
        <translation>Preferenze canali</translation>
    </message>
    <message>
        <source>Channel preferences (units, decimal places, low-pass filters and export) belong to this installation or to a display, not to a configuration. Configurations and data logs always keep values in each channel&apos;s base unit, so they can be shared between users who prefer other units.</source>
        <translation>Le preferenze dei canali (unità, decimali, filtri passa-basso ed esportazione) appartengono a questa installazione o a un display, non a una configurazione. Configurazioni e log dati conservano sempre i valori nell&apos;unità base di ciascun canale, così da poter essere condivisi tra utenti che preferiscono altre unità.</translation>
    </message>
    <message>
        <source>Write to Device</source>
        <translation>Scrivi sul dispositivo</translation>
    </message>
    <message>
        <source>Read from Device</source>
        <translation>Leggi dal dispositivo</translation>
    </message>
    <message>
        <source>Save to File</source>
        <translation>Salva su file</translation>
    </message>
    <message>
        <source>Load from File</source>
        <translation>Carica da file</translation>
    </message>
    <message>
        <source>Load Tavrel Preferences</source>
        <translation>Carica preferenze Tavrel</translation>
    </message>
    <message>
        <source>Tavrel Preference File (*.tvpref)</source>
        <translation>File di preferenze Tavrel (*.tvpref)</translation>
    </message>
</context>
<context>
    <name>QuitGate</name>
    <message>
        <source>The latest settings were not saved: %1. Make room and quit again to keep them, or quit again to leave without them.</source>
        <translation>Le ultime impostazioni non sono state salvate: %1. Libera spazio ed esci di nuovo per conservarle, oppure esci di nuovo per uscire senza di esse.</translation>
    </message>
</context>
<context>
    <name>ReleaseNotesPresenter</name>
    <message>
        <source>Invalid release history</source>
        <translation>Cronologia delle versioni non valida</translation>
    </message>
</context>
<context>
    <name>SaveConfig</name>
    <message>
        <source>Save Configuration File</source>
        <translation>Salva file di configurazione</translation>
    </message>
    <message>
        <source>Tavrel Config Files (*.vxconfig)</source>
        <translation>File di configurazione Tavrel (*.vxconfig)</translation>
    </message>
</context>
<context>
    <name>SchemaHints</name>
    <message>
        <source>(0=highest, 10=lowest)</source>
        <translation>(0=la più alta, 10=la più bassa)</translation>
    </message>
    <message>
        <source>(A*256+B)/4-40</source>
        <translation>(A*256+B)/4-40</translation>
    </message>
    <message>
        <source>(Abort run if speed drops below this threshold)</source>
        <translation>(Annulla la run se la velocità scende sotto questa soglia)</translation>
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
        <translation>11 bit</translation>
    </message>
    <message>
        <source>29 Bit</source>
        <translation>29 bit</translation>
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
        <translation>Guadagno AW</translation>
    </message>
    <message>
        <source>AW Negative Limit</source>
        <translation>Limite negativo AW</translation>
    </message>
    <message>
        <source>AW Output</source>
        <translation>Uscita AW</translation>
    </message>
    <message>
        <source>AW Positive Limit</source>
        <translation>Limite positivo AW</translation>
    </message>
    <message>
        <source>Accel Slip Threshold (m/s²)</source>
        <translation>Soglia slittamento accel. (m/s²)</translation>
    </message>
    <message>
        <source>Accelerometer</source>
        <translation>Accelerometro</translation>
    </message>
    <message>
        <source>Accelerometer Filter (%)</source>
        <translation>Filtro accelerometro (%)</translation>
    </message>
    <message>
        <source>Accessory</source>
        <translation>Accessorio</translation>
    </message>
    <message>
        <source>Acknowledge Event</source>
        <translation>Evento di conferma</translation>
    </message>
    <message>
        <source>Act as Bluetooth Speaker (A2DP Sink)</source>
        <translation>Funziona come altoparlante Bluetooth (A2DP Sink)</translation>
    </message>
    <message>
        <source>Act as Network Manager</source>
        <translation>Funziona come gestore di rete</translation>
    </message>
    <message>
        <source>Active High</source>
        <translation>Attivo alto</translation>
    </message>
    <message>
        <source>Active Inside Range</source>
        <translation>Attivo dentro l&apos;intervallo</translation>
    </message>
    <message>
        <source>Active Low</source>
        <translation>Attivo basso</translation>
    </message>
    <message>
        <source>Active Outside Range</source>
        <translation>Attivo fuori dall&apos;intervallo</translation>
    </message>
    <message>
        <source>Active When</source>
        <translation>Attivo quando</translation>
    </message>
    <message>
        <source>Add Angle-Value Map</source>
        <translation>Aggiungi mappa angolo-valore</translation>
    </message>
    <message>
        <source>Add Color Range</source>
        <translation>Aggiungi intervallo colore</translation>
    </message>
    <message>
        <source>Add Condition Set</source>
        <translation>Aggiungi set di condizioni</translation>
    </message>
    <message>
        <source>Add Controller</source>
        <translation>Aggiungi regolatore</translation>
    </message>
    <message>
        <source>Add Enum</source>
        <translation>Aggiungi enumerazione</translation>
    </message>
    <message>
        <source>Add Expression</source>
        <translation>Aggiungi espressione</translation>
    </message>
    <message>
        <source>Add Frame</source>
        <translation>Aggiungi frame</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Aggiungi gruppo</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>Aggiungi immagine</translation>
    </message>
    <message>
        <source>Add Input</source>
        <translation>Aggiungi ingresso</translation>
    </message>
    <message>
        <source>Add Layer</source>
        <translation>Aggiungi livello</translation>
    </message>
    <message>
        <source>Add Line</source>
        <translation>Aggiungi linea</translation>
    </message>
    <message>
        <source>Add Message</source>
        <translation>Aggiungi messaggio</translation>
    </message>
    <message>
        <source>Add Message Trigger</source>
        <translation>Aggiungi trigger messaggio</translation>
    </message>
    <message>
        <source>Add Overlay Config</source>
        <translation>Aggiungi config. overlay</translation>
    </message>
    <message>
        <source>Add PID</source>
        <translation>Aggiungi PID</translation>
    </message>
    <message>
        <source>Add Quick Message</source>
        <translation>Aggiungi messaggio rapido</translation>
    </message>
    <message>
        <source>Add Service</source>
        <translation>Aggiungi servizio</translation>
    </message>
    <message>
        <source>Add Signal</source>
        <translation>Aggiungi segnale</translation>
    </message>
    <message>
        <source>Add Status</source>
        <translation>Aggiungi stato</translation>
    </message>
    <message>
        <source>Add Table</source>
        <translation>Aggiungi tabella</translation>
    </message>
    <message>
        <source>Add Track</source>
        <translation>Aggiungi circuito</translation>
    </message>
    <message>
        <source>Add Value</source>
        <translation>Aggiungi valore</translation>
    </message>
    <message>
        <source>Add Vertex</source>
        <translation>Aggiungi vertice</translation>
    </message>
    <message>
        <source>Add Zone</source>
        <translation>Aggiungi zona</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Allarmi</translation>
    </message>
    <message>
        <source>Always False</source>
        <translation>Sempre falso</translation>
    </message>
    <message>
        <source>Always True</source>
        <translation>Sempre vero</translation>
    </message>
    <message>
        <source>Always Visible</source>
        <translation>Sempre visibile</translation>
    </message>
    <message>
        <source>Analog</source>
        <translation>Analogico</translation>
    </message>
    <message>
        <source>And</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Angle (°)</source>
        <translation>Angolo (°)</translation>
    </message>
    <message>
        <source>Angle-Value Map</source>
        <translation>Mappa angolo-valore</translation>
    </message>
    <message>
        <source>Append Channel Value</source>
        <translation>Accoda valore del canale</translation>
    </message>
    <message>
        <source>Arm Conditions</source>
        <translation>Condizioni di armamento</translation>
    </message>
    <message>
        <source>Associations</source>
        <translation>Associazioni</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australia</translation>
    </message>
    <message>
        <source>Auto Acknowledge</source>
        <translation>Conferma automatica</translation>
    </message>
    <message>
        <source>Auto Acknowledge Duration (s)</source>
        <translation>Durata conferma automatica (s)</translation>
    </message>
    <message>
        <source>Automatically erase old logs to make room for new logs</source>
        <translation>Cancella automaticamente i log vecchi per fare spazio ai nuovi</translation>
    </message>
    <message>
        <source>Back Screen</source>
        <translation>Schermata precedente</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>Colore di sfondo</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>Barra</translation>
    </message>
    <message>
        <source>Bar Colour</source>
        <translation>Colore barra</translation>
    </message>
    <message>
        <source>Base Brightness</source>
        <translation>Luminosità di base</translation>
    </message>
    <message>
        <source>Batch PID Requests</source>
        <translation>Raggruppa richieste PID</translation>
    </message>
    <message>
        <source>Baud Rate (bps)</source>
        <translation>Baud rate (bps)</translation>
    </message>
    <message>
        <source>Bg Colour</source>
        <translation>Colore sfondo</translation>
    </message>
    <message>
        <source>Big Endian</source>
        <translation>Big Endian</translation>
    </message>
    <message>
        <source>Bit Rate</source>
        <translation>Bit rate</translation>
    </message>
    <message>
        <source>Bit Start</source>
        <translation>Bit iniziale</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Brightness %</source>
        <translation>Luminosità %</translation>
    </message>
    <message>
        <source>Brightness Control</source>
        <translation>Controllo luminosità</translation>
    </message>
    <message>
        <source>Brightness Mode</source>
        <translation>Modalità luminosità</translation>
    </message>
    <message>
        <source>Brightness Table</source>
        <translation>Tabella luminosità</translation>
    </message>
    <message>
        <source>Broadcast Listen Address (hex)</source>
        <translation>Indirizzo di ascolto broadcast (hex)</translation>
    </message>
    <message>
        <source>Broadcast Priority:</source>
        <translation>Priorità di trasmissione:</translation>
    </message>
    <message>
        <source>Bus Groups</source>
        <translation>Gruppi bus</translation>
    </message>
    <message>
        <source>Bus Summary</source>
        <translation>Riepilogo bus</translation>
    </message>
    <message>
        <source>By Distance</source>
        <translation>Per distanza</translation>
    </message>
    <message>
        <source>By Time</source>
        <translation>Per tempo</translation>
    </message>
    <message>
        <source>Byte Count</source>
        <translation>Numero di byte</translation>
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
        <translation>Maschera ID CAN</translation>
    </message>
    <message>
        <source>CANOpen</source>
        <translation>CANopen</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibrazione</translation>
    </message>
    <message>
        <source>Calibration Points</source>
        <translation>Punti di calibrazione</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Telecamera</translation>
    </message>
    <message>
        <source>Can Buses</source>
        <translation>Bus CAN</translation>
    </message>
    <message>
        <source>Cells</source>
        <translation>Celle</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canale</translation>
    </message>
    <message>
        <source>Channel Increments</source>
        <translation>Incrementi canale</translation>
    </message>
    <message>
        <source>Channel Type</source>
        <translation>Tipo di canale</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canali</translation>
    </message>
    <message>
        <source>Checksum Type</source>
        <translation>Tipo di checksum</translation>
    </message>
    <message>
        <source>Clamp Maximum</source>
        <translation>Limita al massimo</translation>
    </message>
    <message>
        <source>Clamp Minimum</source>
        <translation>Limita al minimo</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classico</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Orario</translation>
    </message>
    <message>
        <source>Color Channel</source>
        <translation>Canale colore</translation>
    </message>
    <message>
        <source>Color Ranges</source>
        <translation>Intervalli colore</translation>
    </message>
    <message>
        <source>Color Type</source>
        <translation>Tipo di colore</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Colour Fade</source>
        <translation>Sfumatura di colore</translation>
    </message>
    <message>
        <source>Column Axis</source>
        <translation>Asse colonne</translation>
    </message>
    <message>
        <source>Column Axis Channel</source>
        <translation>Canale asse colonne</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commento</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Confronto</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Condizione</translation>
    </message>
    <message>
        <source>Condition Becoming True</source>
        <translation>Condizione diventa vera</translation>
    </message>
    <message>
        <source>Condition Groups</source>
        <translation>Gruppi di condizioni</translation>
    </message>
    <message>
        <source>Condition Sets</source>
        <translation>Set di condizioni</translation>
    </message>
    <message>
        <source>Condition Types</source>
        <translation>Tipi di condizioni</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>Condizioni</translation>
    </message>
    <message>
        <source>Configs</source>
        <translation>Configurazioni</translation>
    </message>
    <message>
        <source>Configuration Writing</source>
        <translation>Scrittura configurazione</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>Costante</translation>
    </message>
    <message>
        <source>Constant Channel Values</source>
        <translation>Valori canale costanti</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Continuo</translation>
    </message>
    <message>
        <source>Control Channel</source>
        <translation>Canale di controllo</translation>
    </message>
    <message>
        <source>Control Mode</source>
        <translation>Modalità di controllo</translation>
    </message>
    <message>
        <source>Controllers</source>
        <translation>Regolatori</translation>
    </message>
    <message>
        <source>Cropped Circular Image</source>
        <translation>Immagine circolare ritagliata</translation>
    </message>
    <message>
        <source>Cropped Image</source>
        <translation>Immagine ritagliata</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Custom Channels</source>
        <translation>Canali personalizzati</translation>
    </message>
    <message>
        <source>Custom Line</source>
        <translation>Linea personalizzata</translation>
    </message>
    <message>
        <source>D Gain</source>
        <translation>Guadagno D</translation>
    </message>
    <message>
        <source>D Negative Limit</source>
        <translation>Limite negativo D</translation>
    </message>
    <message>
        <source>D Output</source>
        <translation>Uscita D</translation>
    </message>
    <message>
        <source>D Positive Limit</source>
        <translation>Limite positivo D</translation>
    </message>
    <message>
        <source>DBC Signal Name</source>
        <translation>Nome segnale DBC</translation>
    </message>
    <message>
        <source>DBC Units</source>
        <translation>Unità DBC</translation>
    </message>
    <message>
        <source>Data Mode</source>
        <translation>Modalità dati</translation>
    </message>
    <message>
        <source>Data Set</source>
        <translation>Set di dati</translation>
    </message>
    <message>
        <source>Data Set Messages</source>
        <translation>Messaggi del set di dati</translation>
    </message>
    <message>
        <source>Data Type</source>
        <translation>Tipo di dati</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>Dec. Places</source>
        <translation>Decimali</translation>
    </message>
    <message>
        <source>Decimal Places</source>
        <translation>Decimali</translation>
    </message>
    <message>
        <source>Decode Formula</source>
        <translation>Formula di decodifica</translation>
    </message>
    <message>
        <source>Decode Mode</source>
        <translation>Modalità di decodifica</translation>
    </message>
    <message>
        <source>Decrement</source>
        <translation>Decremento</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Default Location</source>
        <translation>Località predefinita</translation>
    </message>
    <message>
        <source>Delete Trigger</source>
        <translation>Elimina trigger</translation>
    </message>
    <message>
        <source>Derivative</source>
        <translation>Derivata</translation>
    </message>
    <message>
        <source>Derivative Mode</source>
        <translation>Modalità derivata</translation>
    </message>
    <message>
        <source>Derivative of Error</source>
        <translation>Derivata dell&apos;errore</translation>
    </message>
    <message>
        <source>Derivative of Measurement</source>
        <translation>Derivata della misura</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Detection Mode</source>
        <translation>Modalità di rilevamento</translation>
    </message>
    <message>
        <source>Detection Radius (m)</source>
        <translation>Raggio di rilevamento (m)</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostica</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Quadrante</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Digitale</translation>
    </message>
    <message>
        <source>Digital Channel</source>
        <translation>Canale digitale</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direzione</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>Disable Channel</source>
        <translation>Disattiva canale</translation>
    </message>
    <message>
        <source>Disable Input</source>
        <translation>Disattiva ingresso</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Disabled Output Value</source>
        <translation>Valore di uscita disattivato</translation>
    </message>
    <message>
        <source>Display Max</source>
        <translation>Visualizzazione max</translation>
    </message>
    <message>
        <source>Display Min</source>
        <translation>Visualizzazione min</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Nome visualizzato</translation>
    </message>
    <message>
        <source>Do Not Set Location</source>
        <translation>Non impostare la località</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>Drag Timing Config</source>
        <translation>Config. cronometraggio drag</translation>
    </message>
    <message>
        <source>Drive Speed (kph)</source>
        <translation>Velocità di trazione (kph)</translation>
    </message>
    <message>
        <source>ECU</source>
        <translation>ECU</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Enable Bus Termination</source>
        <translation>Attiva terminazione bus</translation>
    </message>
    <message>
        <source>Enable LIN Bus</source>
        <translation>Attiva bus LIN</translation>
    </message>
    <message>
        <source>Enable Speed Fusion</source>
        <translation>Attiva fusione velocità</translation>
    </message>
    <message>
        <source>Enable Text Communication</source>
        <translation>Attiva comunicazione testuale</translation>
    </message>
    <message>
        <source>Enable Voice Communication</source>
        <translation>Attiva comunicazione vocale</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Attivato</translation>
    </message>
    <message>
        <source>Enabled When</source>
        <translation>Attivato quando</translation>
    </message>
    <message>
        <source>Encode Formula</source>
        <translation>Formula di codifica</translation>
    </message>
    <message>
        <source>End A</source>
        <translation>Estremo A</translation>
    </message>
    <message>
        <source>End B</source>
        <translation>Estremo B</translation>
    </message>
    <message>
        <source>Endianness</source>
        <translation>Ordine dei byte</translation>
    </message>
    <message>
        <source>Enhanced</source>
        <translation>Avanzato</translation>
    </message>
    <message>
        <source>Enum Associations</source>
        <translation>Associazioni enumerazioni</translation>
    </message>
    <message>
        <source>Enum Name</source>
        <translation>Nome enumerazione</translation>
    </message>
    <message>
        <source>Enumeration</source>
        <translation>Enumerazione</translation>
    </message>
    <message>
        <source>Enumeration Text</source>
        <translation>Testo enumerazione</translation>
    </message>
    <message>
        <source>Error Channel</source>
        <translation>Canale errore</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Evaluation</source>
        <translation>Valutazione</translation>
    </message>
    <message>
        <source>Evaluation Event</source>
        <translation>Evento di valutazione</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventi</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Espressione</translation>
    </message>
    <message>
        <source>Expressions</source>
        <translation>Espressioni</translation>
    </message>
    <message>
        <source>External pull-up (Ω)</source>
        <translation>Pull-up esterno (Ω)</translation>
    </message>
    <message>
        <source>FF Output</source>
        <translation>Uscita FF</translation>
    </message>
    <message>
        <source>FL Driven</source>
        <translation>AS motrice</translation>
    </message>
    <message>
        <source>FL Speed (kph)</source>
        <translation>Velocità AS (kph)</translation>
    </message>
    <message>
        <source>FR Driven</source>
        <translation>AD motrice</translation>
    </message>
    <message>
        <source>FR Speed (kph)</source>
        <translation>Velocità AD (kph)</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>Fattore</translation>
    </message>
    <message>
        <source>Fast Channels</source>
        <translation>Canali veloci</translation>
    </message>
    <message>
        <source>Fast Flash</source>
        <translation>Lampeggio veloce</translation>
    </message>
    <message>
        <source>Fast Tx Rate</source>
        <translation>Frequenza Tx veloce</translation>
    </message>
    <message>
        <source>Fault Detection</source>
        <translation>Rilevamento guasti</translation>
    </message>
    <message>
        <source>Feed Forward</source>
        <translation>Feed-forward</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>File Selection on Startup</source>
        <translation>Selezione file all&apos;avvio</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>Filter (%)</source>
        <translation>Filtro (%)</translation>
    </message>
    <message>
        <source>Filter Length</source>
        <translation>Lunghezza filtro</translation>
    </message>
    <message>
        <source>Filter Time (ms)</source>
        <translation>Tempo filtro (ms)</translation>
    </message>
    <message>
        <source>Finish Line</source>
        <translation>Linea di arrivo</translation>
    </message>
    <message>
        <source>Firmware Upgrade</source>
        <translation>Aggiornamento firmware</translation>
    </message>
    <message>
        <source>Fixed Message</source>
        <translation>Messaggio fisso</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Lampeggio</translation>
    </message>
    <message>
        <source>Flash: On Time (ms)</source>
        <translation>Lampeggio: tempo acceso (ms)</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Capovolgi in orizzontale</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Capovolgi in verticale</translation>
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
        <translation>Segui canale</translation>
    </message>
    <message>
        <source>Follow Condition</source>
        <translation>Segui condizione</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Dimensione font</translation>
    </message>
    <message>
        <source>Force Foreground Rendering</source>
        <translation>Forza rendering in primo piano</translation>
    </message>
    <message>
        <source>Forced Condition</source>
        <translation>Condizione forzata</translation>
    </message>
    <message>
        <source>Forced Value</source>
        <translation>Valore forzato</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Frequency Channel</source>
        <translation>Canale di frequenza</translation>
    </message>
    <message>
        <source>Frequency Inputs</source>
        <translation>Ingressi di frequenza</translation>
    </message>
    <message>
        <source>From Channel</source>
        <translation>Da canale</translation>
    </message>
    <message>
        <source>Front Left</source>
        <translation>Anteriore sinistra</translation>
    </message>
    <message>
        <source>Front Right</source>
        <translation>Anteriore destra</translation>
    </message>
    <message>
        <source>GPS Speed (kph)</source>
        <translation>Velocità GPS (kph)</translation>
    </message>
    <message>
        <source>Gauge Type</source>
        <translation>Tipo di strumento</translation>
    </message>
    <message>
        <source>Gauges</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>Gear</source>
        <translation>Marcia</translation>
    </message>
    <message>
        <source>Gears</source>
        <translation>Marce</translation>
    </message>
    <message>
        <source>Generate Lap &amp; Race Distance Channels from Speed Channel</source>
        <translation>Genera canali distanza giro &amp; gara dal canale velocità</translation>
    </message>
    <message>
        <source>Generic Timers</source>
        <translation>Timer generici</translation>
    </message>
    <message>
        <source>Greater Than</source>
        <translation>Maggiore di</translation>
    </message>
    <message>
        <source>Greater or equal</source>
        <translation>Maggiore o uguale</translation>
    </message>
    <message>
        <source>Group Name</source>
        <translation>Nome gruppo</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppi</translation>
    </message>
    <message>
        <source>Gyro Filter (%)</source>
        <translation>Filtro giroscopio (%)</translation>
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
        <translation>Ha MUXor</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Nascosto</translation>
    </message>
    <message>
        <source>Hide After (s)</source>
        <translation>Nascondi dopo (s)</translation>
    </message>
    <message>
        <source>Hide Event</source>
        <translation>Evento di nascondimento</translation>
    </message>
    <message>
        <source>High Colour</source>
        <translation>Colore alto</translation>
    </message>
    <message>
        <source>High Input</source>
        <translation>Ingresso alto</translation>
    </message>
    <message>
        <source>High Threshold</source>
        <translation>Soglia alta</translation>
    </message>
    <message>
        <source>High Threshold [V]</source>
        <translation>Soglia alta [V]</translation>
    </message>
    <message>
        <source>High Treshold</source>
        <translation>Soglia alta</translation>
    </message>
    <message>
        <source>Horz Align</source>
        <translation>Allin. orizz.</translation>
    </message>
    <message>
        <source>Hysteresis</source>
        <translation>Isteresi</translation>
    </message>
    <message>
        <source>Hysteresis Distance (m)</source>
        <translation>Distanza di isteresi (m)</translation>
    </message>
    <message>
        <source>Hysteresis Time (s)</source>
        <translation>Tempo di isteresi (s)</translation>
    </message>
    <message>
        <source>I Gain</source>
        <translation>Guadagno I</translation>
    </message>
    <message>
        <source>I Negative Limit</source>
        <translation>Limite negativo I</translation>
    </message>
    <message>
        <source>I Output</source>
        <translation>Uscita I</translation>
    </message>
    <message>
        <source>I Positive Limit</source>
        <translation>Limite positivo I</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>ID Length</source>
        <translation>Lunghezza ID</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icona</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Image File</source>
        <translation>File immagine</translation>
    </message>
    <message>
        <source>Image Name</source>
        <translation>Nome immagine</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Incremento</translation>
    </message>
    <message>
        <source>Inertial</source>
        <translation>Inerziale</translation>
    </message>
    <message>
        <source>Initial Value</source>
        <translation>Valore iniziale</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Ingresso</translation>
    </message>
    <message>
        <source>Input 1</source>
        <translation>Ingresso 1</translation>
    </message>
    <message>
        <source>Input 2</source>
        <translation>Ingresso 2</translation>
    </message>
    <message>
        <source>Input 3</source>
        <translation>Ingresso 3</translation>
    </message>
    <message>
        <source>Input 4</source>
        <translation>Ingresso 4</translation>
    </message>
    <message>
        <source>Input Channel</source>
        <translation>Canale di ingresso</translation>
    </message>
    <message>
        <source>Input Count</source>
        <translation>Numero di ingressi</translation>
    </message>
    <message>
        <source>Input Value</source>
        <translation>Valore di ingresso</translation>
    </message>
    <message>
        <source>Input [Hz]</source>
        <translation>Ingresso [Hz]</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Ingressi</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Intero</translation>
    </message>
    <message>
        <source>Integral Reset When</source>
        <translation>Azzera integrale quando</translation>
    </message>
    <message>
        <source>Internal Tyre Sensor</source>
        <translation>Sensore pneumatico interno</translation>
    </message>
    <message>
        <source>Interpolate</source>
        <translation>Interpola</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Inverti</translation>
    </message>
    <message>
        <source>Kalman Filter Tuning</source>
        <translation>Taratura filtro di Kalman</translation>
    </message>
    <message>
        <source>Lap Distance Channel</source>
        <translation>Canale distanza giro</translation>
    </message>
    <message>
        <source>Lap Timing Config</source>
        <translation>Config. cronometraggio giri</translation>
    </message>
    <message>
        <source>Lap Timing Enable</source>
        <translation>Attiva cronometraggio giri</translation>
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
        <translation>Livello</translation>
    </message>
    <message>
        <source>Layer Group</source>
        <translation>Gruppo di livelli</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Livelli</translation>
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
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lunghezza</translation>
    </message>
    <message>
        <source>Length (bytes)</source>
        <translation>Lunghezza (byte)</translation>
    </message>
    <message>
        <source>Less Than</source>
        <translation>Minore di</translation>
    </message>
    <message>
        <source>Less than</source>
        <translation>Minore di</translation>
    </message>
    <message>
        <source>Lin</source>
        <translation>LIN</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Lineare</translation>
    </message>
    <message>
        <source>Little Endian</source>
        <translation>Little Endian</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Località</translation>
    </message>
    <message>
        <source>Log File Name Prefix</source>
        <translation>Prefisso nome file log</translation>
    </message>
    <message>
        <source>Logged Channels</source>
        <translation>Canali registrati</translation>
    </message>
    <message>
        <source>Logged Events</source>
        <translation>Eventi registrati</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Data logger</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Registrazione dati</translation>
    </message>
    <message>
        <source>Logic</source>
        <translation>Logica</translation>
    </message>
    <message>
        <source>Logic Off Delay (ms)</source>
        <translation>Ritardo logica off (ms)</translation>
    </message>
    <message>
        <source>Logic On Delay (ms)</source>
        <translation>Ritardo logica on (ms)</translation>
    </message>
    <message>
        <source>Logic Output Channel</source>
        <translation>Canale di uscita logica</translation>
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
        <translation>Accel. longitudinale (m/s²)</translation>
    </message>
    <message>
        <source>Low Colour</source>
        <translation>Colore basso</translation>
    </message>
    <message>
        <source>Low Input</source>
        <translation>Ingresso basso</translation>
    </message>
    <message>
        <source>Low Threshold</source>
        <translation>Soglia bassa</translation>
    </message>
    <message>
        <source>Low Threshold [V]</source>
        <translation>Soglia bassa [V]</translation>
    </message>
    <message>
        <source>Low Treshold</source>
        <translation>Soglia bassa</translation>
    </message>
    <message>
        <source>Lowpass Frequency (Hz)</source>
        <translation>Frequenza passa-basso (Hz)</translation>
    </message>
    <message>
        <source>Lowpass Frequency Override (Hz)</source>
        <translation>Frequenza passa-basso forzata (Hz)</translation>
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
        <translation>Mappatura</translation>
    </message>
    <message>
        <source>Mapping Type</source>
        <translation>Tipo di mappatura</translation>
    </message>
    <message>
        <source>Math</source>
        <translation>Calcoli</translation>
    </message>
    <message>
        <source>Math Groups</source>
        <translation>Gruppi di calcolo</translation>
    </message>
    <message>
        <source>Max 64 Fast Channels</source>
        <translation>Max 64 canali veloci</translation>
    </message>
    <message>
        <source>Max 64 Slow Channels</source>
        <translation>Max 64 canali lenti</translation>
    </message>
    <message>
        <source>Max Angle (°)</source>
        <translation>Angolo max (°)</translation>
    </message>
    <message>
        <source>Max Colour</source>
        <translation>Colore max</translation>
    </message>
    <message>
        <source>Max Time</source>
        <translation>Tempo max</translation>
    </message>
    <message>
        <source>Max Value</source>
        <translation>Valore max</translation>
    </message>
    <message>
        <source>Maximum Value</source>
        <translation>Valore massimo</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>Message Channel</source>
        <translation>Canale messaggio</translation>
    </message>
    <message>
        <source>Message Font Size</source>
        <translation>Dimensione font messaggio</translation>
    </message>
    <message>
        <source>Message Triggers</source>
        <translation>Trigger messaggio</translation>
    </message>
    <message>
        <source>Message Type</source>
        <translation>Tipo di messaggio</translation>
    </message>
    <message>
        <source>Mid Band End</source>
        <translation>Fine banda centrale</translation>
    </message>
    <message>
        <source>Mid Band Start</source>
        <translation>Inizio banda centrale</translation>
    </message>
    <message>
        <source>Mid Colour</source>
        <translation>Colore centrale</translation>
    </message>
    <message>
        <source>Min Angle (°)</source>
        <translation>Angolo min (°)</translation>
    </message>
    <message>
        <source>Min Colour</source>
        <translation>Colore min</translation>
    </message>
    <message>
        <source>Min Value</source>
        <translation>Valore min</translation>
    </message>
    <message>
        <source>Minimum Value</source>
        <translation>Valore minimo</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>Multi Colour</source>
        <translation>Multicolore</translation>
    </message>
    <message>
        <source>Multi Image</source>
        <translation>Immagine multipla</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigazione</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>New Gauge</source>
        <translation>Nuovo strumento</translation>
    </message>
    <message>
        <source>New Layer</source>
        <translation>Nuovo livello</translation>
    </message>
    <message>
        <source>New Overlay</source>
        <translation>Nuovo overlay</translation>
    </message>
    <message>
        <source>New Screen</source>
        <translation>Nuova schermata</translation>
    </message>
    <message>
        <source>Next Layer Event</source>
        <translation>Evento livello successivo</translation>
    </message>
    <message>
        <source>Next Screen</source>
        <translation>Schermata successiva</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Nor</source>
        <translation>Nor</translation>
    </message>
    <message>
        <source>Norm Colour</source>
        <translation>Colore normale</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>Nord America</translation>
    </message>
    <message>
        <source>Not Set</source>
        <translation>Non impostato</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>OBD2 Client</source>
        <translation>Client OBD2</translation>
    </message>
    <message>
        <source>OBD2 Server</source>
        <translation>Server OBD2</translation>
    </message>
    <message>
        <source>Odometer</source>
        <translation>Contachilometri</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Off Time (ms)</source>
        <translation>Tempo spento (ms)</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>On Change</source>
        <translation>Al cambiamento</translation>
    </message>
    <message>
        <source>On Condition</source>
        <translation>Su condizione</translation>
    </message>
    <message>
        <source>On Entered Event</source>
        <translation>Evento all&apos;ingresso</translation>
    </message>
    <message>
        <source>On Event</source>
        <translation>Su evento</translation>
    </message>
    <message>
        <source>On Exited Event</source>
        <translation>Evento all&apos;uscita</translation>
    </message>
    <message>
        <source>On Expired Event</source>
        <translation>Evento alla scadenza</translation>
    </message>
    <message>
        <source>On Logic False Output Event</source>
        <translation>Evento uscita logica falsa</translation>
    </message>
    <message>
        <source>On Logic True Output Event</source>
        <translation>Evento uscita logica vera</translation>
    </message>
    <message>
        <source>On Max Time</source>
        <translation>Al tempo max</translation>
    </message>
    <message>
        <source>On Timer Start</source>
        <translation>All&apos;avvio del timer</translation>
    </message>
    <message>
        <source>On Timer Stop</source>
        <translation>All&apos;arresto del timer</translation>
    </message>
    <message>
        <source>Opacity (%)</source>
        <translation>Opacità (%)</translation>
    </message>
    <message>
        <source>Or</source>
        <translation>O</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Uscita</translation>
    </message>
    <message>
        <source>Output Channel</source>
        <translation>Canale di uscita</translation>
    </message>
    <message>
        <source>Output Negative Limit</source>
        <translation>Limite negativo uscita</translation>
    </message>
    <message>
        <source>Output Offset</source>
        <translation>Offset uscita</translation>
    </message>
    <message>
        <source>Output Positive Limit</source>
        <translation>Limite positivo uscita</translation>
    </message>
    <message>
        <source>Output Scalar</source>
        <translation>Fattore di uscita</translation>
    </message>
    <message>
        <source>Output Status Channel</source>
        <translation>Canale di stato uscita</translation>
    </message>
    <message>
        <source>Output Value</source>
        <translation>Valore di uscita</translation>
    </message>
    <message>
        <source>Overlays</source>
        <translation>Overlay</translation>
    </message>
    <message>
        <source>P Gain</source>
        <translation>Guadagno P</translation>
    </message>
    <message>
        <source>P Negative Limit</source>
        <translation>Limite negativo P</translation>
    </message>
    <message>
        <source>P Output</source>
        <translation>Uscita P</translation>
    </message>
    <message>
        <source>P Positive Limit</source>
        <translation>Limite positivo P</translation>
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
        <translation>PID 0x{hex2:pid}{when:description: - $}{unless:enabled: (disattivato)}</translation>
    </message>
    <message>
        <source>PID Discovery</source>
        <translation>Rilevamento PID</translation>
    </message>
    <message>
        <source>PID Responses</source>
        <translation>Risposte PID</translation>
    </message>
    <message>
        <source>PID Width (bytes)</source>
        <translation>Larghezza PID (byte)</translation>
    </message>
    <message>
        <source>PIDs for this Service</source>
        <translation>PID di questo servizio</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>Passphrase</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Pattern Size</source>
        <translation>Dimensione schema</translation>
    </message>
    <message>
        <source>Pause Logging</source>
        <translation>Sospendi registrazione</translation>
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
        <translation>Canali persistenti</translation>
    </message>
    <message>
        <source>Pid Controllers</source>
        <translation>Regolatori PID</translation>
    </message>
    <message>
        <source>Pitch Angular Rate (deg/s)</source>
        <translation>Velocità di beccheggio (deg/s)</translation>
    </message>
    <message>
        <source>Pivot X</source>
        <translation>Fulcro X</translation>
    </message>
    <message>
        <source>Pivot Y</source>
        <translation>Fulcro Y</translation>
    </message>
    <message>
        <source>Power-On Input</source>
        <translation>Ingresso di accensione</translation>
    </message>
    <message>
        <source>Previous Layer Event</source>
        <translation>Evento livello precedente</translation>
    </message>
    <message>
        <source>Previous Screen</source>
        <translation>Schermata precedente</translation>
    </message>
    <message>
        <source>Product String</source>
        <translation>Stringa prodotto</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Pubblica</translation>
    </message>
    <message>
        <source>Pull-up</source>
        <translation>Pull-up</translation>
    </message>
    <message>
        <source>Push to Talk Condition Setup</source>
        <translation>Condizione Push-to-Talk</translation>
    </message>
    <message>
        <source>P{row1} - {message}</source>
        <translation>P{row1} - {message}</translation>
    </message>
    <message>
        <source>Quick Messages</source>
        <translation>Messaggi rapidi</translation>
    </message>
    <message>
        <source>RL Driven</source>
        <translation>PS motrice</translation>
    </message>
    <message>
        <source>RL Speed (kph)</source>
        <translation>Velocità PS (kph)</translation>
    </message>
    <message>
        <source>RR Driven</source>
        <translation>PD motrice</translation>
    </message>
    <message>
        <source>RR Speed (kph)</source>
        <translation>Velocità PD (kph)</translation>
    </message>
    <message>
        <source>RX Address End (hex)</source>
        <translation>Indirizzo RX finale (hex)</translation>
    </message>
    <message>
        <source>RX Address Start (hex)</source>
        <translation>Indirizzo RX iniziale (hex)</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Intervallo</translation>
    </message>
    <message>
        <source>Range Hysteresis</source>
        <translation>Isteresi intervallo</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Frequenza</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leggi</translation>
    </message>
    <message>
        <source>Rear Left</source>
        <translation>Posteriore sinistra</translation>
    </message>
    <message>
        <source>Rear Right</source>
        <translation>Posteriore destra</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Ricezione</translation>
    </message>
    <message>
        <source>Refresh Screen</source>
        <translation>Aggiorna schermata</translation>
    </message>
    <message>
        <source>Repeat Hold Off Duration (s)</source>
        <translation>Tempo di blocco ripetizione (s)</translation>
    </message>
    <message>
        <source>Request Interval (ms)</source>
        <translation>Intervallo richieste (ms)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>Reset Condition</source>
        <translation>Condizione di azzeramento</translation>
    </message>
    <message>
        <source>Reset From Channel</source>
        <translation>Azzera da canale</translation>
    </message>
    <message>
        <source>Reset From Channel Condition</source>
        <translation>Condizione azzeramento da canale</translation>
    </message>
    <message>
        <source>Reset From Channel Event</source>
        <translation>Evento azzeramento da canale</translation>
    </message>
    <message>
        <source>Reset From Channel Mode</source>
        <translation>Modalità azzeramento da canale</translation>
    </message>
    <message>
        <source>Reset Timer</source>
        <translation>Azzera timer</translation>
    </message>
    <message>
        <source>Reset Value</source>
        <translation>Valore di azzeramento</translation>
    </message>
    <message>
        <source>Reset Value Event</source>
        <translation>Evento azzeramento valore</translation>
    </message>
    <message>
        <source>Reset Value Mode</source>
        <translation>Modalità azzeramento valore</translation>
    </message>
    <message>
        <source>Resistance</source>
        <translation>Resistenza</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Row Axis</source>
        <translation>Asse righe</translation>
    </message>
    <message>
        <source>Row Axis Channel</source>
        <translation>Canale asse righe</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Righe</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Sat. Max Channel</source>
        <translation>Canale saturazione max</translation>
    </message>
    <message>
        <source>Sat. Min Channel</source>
        <translation>Canale saturazione min</translation>
    </message>
    <message>
        <source>Screens</source>
        <translation>Schermate</translation>
    </message>
    <message>
        <source>Sector Line</source>
        <translation>Linea di settore</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>Settori</translation>
    </message>
    <message>
        <source>Select Next Track Event</source>
        <translation>Evento selezione circuito successivo</translation>
    </message>
    <message>
        <source>Select Previous Track Event</source>
        <translation>Evento selezione circuito precedente</translation>
    </message>
    <message>
        <source>Select Region</source>
        <translation>Seleziona regione</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Seriale</translation>
    </message>
    <message>
        <source>Server Listen Address (hex)</source>
        <translation>Indirizzo di ascolto server (hex)</translation>
    </message>
    <message>
        <source>Server Response Address (hex)</source>
        <translation>Indirizzo di risposta server (hex)</translation>
    </message>
    <message>
        <source>Service Hosts (Advanced)</source>
        <translation>Host dei servizi (avanzate)</translation>
    </message>
    <message>
        <source>Service ID (hex)</source>
        <translation>ID servizio (hex)</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Servizi</translation>
    </message>
    <message>
        <source>Set LED 0</source>
        <translation>Imposta LED 0</translation>
    </message>
    <message>
        <source>Set LED 1</source>
        <translation>Imposta LED 1</translation>
    </message>
    <message>
        <source>Set LED 10</source>
        <translation>Imposta LED 10</translation>
    </message>
    <message>
        <source>Set LED 11</source>
        <translation>Imposta LED 11</translation>
    </message>
    <message>
        <source>Set LED 12</source>
        <translation>Imposta LED 12</translation>
    </message>
    <message>
        <source>Set LED 13</source>
        <translation>Imposta LED 13</translation>
    </message>
    <message>
        <source>Set LED 14</source>
        <translation>Imposta LED 14</translation>
    </message>
    <message>
        <source>Set LED 15</source>
        <translation>Imposta LED 15</translation>
    </message>
    <message>
        <source>Set LED 2</source>
        <translation>Imposta LED 2</translation>
    </message>
    <message>
        <source>Set LED 3</source>
        <translation>Imposta LED 3</translation>
    </message>
    <message>
        <source>Set LED 4</source>
        <translation>Imposta LED 4</translation>
    </message>
    <message>
        <source>Set LED 5</source>
        <translation>Imposta LED 5</translation>
    </message>
    <message>
        <source>Set LED 6</source>
        <translation>Imposta LED 6</translation>
    </message>
    <message>
        <source>Set LED 7</source>
        <translation>Imposta LED 7</translation>
    </message>
    <message>
        <source>Set LED 8</source>
        <translation>Imposta LED 8</translation>
    </message>
    <message>
        <source>Set LED 9</source>
        <translation>Imposta LED 9</translation>
    </message>
    <message>
        <source>Set Point Channel</source>
        <translation>Canale setpoint</translation>
    </message>
    <message>
        <source>Set Screen</source>
        <translation>Imposta schermata</translation>
    </message>
    <message>
        <source>Set Static Screen</source>
        <translation>Imposta schermata statica</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Shadow Opacity (%)</source>
        <translation>Opacità ombra (%)</translation>
    </message>
    <message>
        <source>Shift Calculation</source>
        <translation>Calcolo cambiata</translation>
    </message>
    <message>
        <source>Shift Pattern</source>
        <translation>Schema cambiata</translation>
    </message>
    <message>
        <source>Short Name</source>
        <translation>Nome breve</translation>
    </message>
    <message>
        <source>Show Event</source>
        <translation>Evento di visualizzazione</translation>
    </message>
    <message>
        <source>Show on Event</source>
        <translation>Mostra su evento</translation>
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
        <translation>Sigma ruota (kph)</translation>
    </message>
    <message>
        <source>Signal Midpoint (V)</source>
        <translation>Punto medio del segnale (V)</translation>
    </message>
    <message>
        <source>Signals</source>
        <translation>Segnali</translation>
    </message>
    <message>
        <source>Signed</source>
        <translation>Con segno</translation>
    </message>
    <message>
        <source>Single Colour</source>
        <translation>Colore singolo</translation>
    </message>
    <message>
        <source>Single Value</source>
        <translation>Valore singolo</translation>
    </message>
    <message>
        <source>Slip Gate (kph)</source>
        <translation>Soglia slittamento (kph)</translation>
    </message>
    <message>
        <source>Slow Channels</source>
        <translation>Canali lenti</translation>
    </message>
    <message>
        <source>Slow Flash</source>
        <translation>Lampeggio lento</translation>
    </message>
    <message>
        <source>Slow Tx Rate</source>
        <translation>Frequenza Tx lenta</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Fisso</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Sorgente</translation>
    </message>
    <message>
        <source>Speed Channel</source>
        <translation>Canale velocità</translation>
    </message>
    <message>
        <source>Speed Drop (km/h):</source>
        <translation>Calo di velocità (km/h):</translation>
    </message>
    <message>
        <source>Speed Fusion Config</source>
        <translation>Config. fusione velocità</translation>
    </message>
    <message>
        <source>Speed Input (km/h)</source>
        <translation>Ingresso velocità (km/h)</translation>
    </message>
    <message>
        <source>Splash</source>
        <translation>Schermata iniziale</translation>
    </message>
    <message>
        <source>Start Angle (°)</source>
        <translation>Angolo iniziale (°)</translation>
    </message>
    <message>
        <source>Start Condition</source>
        <translation>Condizione di avvio</translation>
    </message>
    <message>
        <source>Start Conditions</source>
        <translation>Condizioni di avvio</translation>
    </message>
    <message>
        <source>Start Line</source>
        <translation>Linea di partenza</translation>
    </message>
    <message>
        <source>Start Logging</source>
        <translation>Avvia registrazione</translation>
    </message>
    <message>
        <source>Start Timer</source>
        <translation>Avvia timer</translation>
    </message>
    <message>
        <source>Starting Screen</source>
        <translation>Schermata di partenza</translation>
    </message>
    <message>
        <source>Startup File</source>
        <translation>File di avvio</translation>
    </message>
    <message>
        <source>Startup Track Selection</source>
        <translation>Selezione circuito all&apos;avvio</translation>
    </message>
    <message>
        <source>Static Screens</source>
        <translation>Schermate statiche</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Status Channel</source>
        <translation>Canale di stato</translation>
    </message>
    <message>
        <source>Status Texts</source>
        <translation>Testi di stato</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>Stop Condition</source>
        <translation>Condizione di arresto</translation>
    </message>
    <message>
        <source>Stop Conditions</source>
        <translation>Condizioni di arresto</translation>
    </message>
    <message>
        <source>Stop Timer</source>
        <translation>Ferma timer</translation>
    </message>
    <message>
        <source>Subname Path</source>
        <translation>Percorso sottonome</translation>
    </message>
    <message>
        <source>Sweep (°)</source>
        <translation>Escursione (°)</translation>
    </message>
    <message>
        <source>Sweep Angle (°)</source>
        <translation>Angolo di escursione (°)</translation>
    </message>
    <message>
        <source>Switches</source>
        <translation>Interruttori</translation>
    </message>
    <message>
        <source>System Summary</source>
        <translation>Riepilogo sistema</translation>
    </message>
    <message>
        <source>TX Address (hex)</source>
        <translation>Indirizzo TX (hex)</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabella</translation>
    </message>
    <message>
        <source>Table Channels</source>
        <translation>Canali tabella</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Tavrel TPMS</source>
        <translation>Tavrel TPMS</translation>
    </message>
    <message>
        <source>Telemetry Consumer</source>
        <translation>Ricevitore telemetria</translation>
    </message>
    <message>
        <source>Telemetry Consumer Host</source>
        <translation>Host ricevitore telemetria</translation>
    </message>
    <message>
        <source>Telemetry Credentials</source>
        <translation>Credenziali telemetria</translation>
    </message>
    <message>
        <source>Telemetry Provider</source>
        <translation>Trasmettitore telemetria</translation>
    </message>
    <message>
        <source>Telemetry Provider Host</source>
        <translation>Host trasmettitore telemetria</translation>
    </message>
    <message>
        <source>Test Value</source>
        <translation>Valore di prova</translation>
    </message>
    <message>
        <source>Test Value Max</source>
        <translation>Valore di prova max</translation>
    </message>
    <message>
        <source>Test Value Min</source>
        <translation>Valore di prova min</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Text Colour</source>
        <translation>Colore testo</translation>
    </message>
    <message>
        <source>Text Communication</source>
        <translation>Comunicazione testuale</translation>
    </message>
    <message>
        <source>Text Server Host</source>
        <translation>Host server testo</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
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
        <translation>Commutazione</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Circuiti</translation>
    </message>
    <message>
        <source>Transmit</source>
        <translation>Trasmissione</translation>
    </message>
    <message>
        <source>Transmit Events</source>
        <translation>Trasmetti eventi</translation>
    </message>
    <message>
        <source>Trigger Event</source>
        <translation>Evento di attivazione</translation>
    </message>
    <message>
        <source>Trigger Type</source>
        <translation>Tipo di attivazione</translation>
    </message>
    <message>
        <source>Trip 1 Reset Event</source>
        <translation>Evento azzeramento parziale 1</translation>
    </message>
    <message>
        <source>Trip 2 Reset Event</source>
        <translation>Evento azzeramento parziale 2</translation>
    </message>
    <message>
        <source>Trip 3 Reset Event</source>
        <translation>Evento azzeramento parziale 3</translation>
    </message>
    <message>
        <source>Trip 4 Reset Event</source>
        <translation>Evento azzeramento parziale 4</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Unspecified</source>
        <translation>Non specificata</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Use Default Location</source>
        <translation>Usa località predefinita</translation>
    </message>
    <message>
        <source>Use SSL/TLS</source>
        <translation>Usa SSL/TLS</translation>
    </message>
    <message>
        <source>User Channels</source>
        <translation>Canali utente</translation>
    </message>
    <message>
        <source>User Enums</source>
        <translation>Enumerazioni utente</translation>
    </message>
    <message>
        <source>Validate SSL Certificate</source>
        <translation>Convalida certificato SSL</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Value Channel</source>
        <translation>Canale valore</translation>
    </message>
    <message>
        <source>Value Reset Condition</source>
        <translation>Condizione azzeramento valore</translation>
    </message>
    <message>
        <source>Value Str</source>
        <translation>Stringa valore</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Valori</translation>
    </message>
    <message>
        <source>Valve Cap Sensor</source>
        <translation>Sensore sul cappuccio valvola</translation>
    </message>
    <message>
        <source>Variable Name</source>
        <translation>Nome variabile</translation>
    </message>
    <message>
        <source>Vehicle Name</source>
        <translation>Nome veicolo</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Vert Align</source>
        <translation>Allin. vert.</translation>
    </message>
    <message>
        <source>Vertical Accel (m/s²)</source>
        <translation>Accel. verticale (m/s²)</translation>
    </message>
    <message>
        <source>Vertices</source>
        <translation>Vertici</translation>
    </message>
    <message>
        <source>Virtual Inputs</source>
        <translation>Ingressi virtuali</translation>
    </message>
    <message>
        <source>Visible on Hover</source>
        <translation>Visibile al passaggio del mouse</translation>
    </message>
    <message>
        <source>Voice Communication</source>
        <translation>Comunicazione vocale</translation>
    </message>
    <message>
        <source>Voice Server Host</source>
        <translation>Host server voce</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Tensione</translation>
    </message>
    <message>
        <source>Voltage Inputs</source>
        <translation>Ingressi di tensione</translation>
    </message>
    <message>
        <source>Voltage Reference [V]</source>
        <translation>Tensione di riferimento [V]</translation>
    </message>
    <message>
        <source>Warning Max</source>
        <translation>Avviso max</translation>
    </message>
    <message>
        <source>Warning Min</source>
        <translation>Avviso min</translation>
    </message>
    <message>
        <source>When the Control Channel value is 0, low brightness is used; any other value results in high brightness being used.</source>
        <translation>Quando il valore del canale di controllo è 0, si usa la luminosità bassa; qualsiasi altro valore usa la luminosità alta.</translation>
    </message>
    <message>
        <source>When the control channel value is between 0 and 100, it acts as the brightness level, while any values beyond this range are restricted to this range.</source>
        <translation>Quando il valore del canale di controllo è tra 0 e 100, funge da livello di luminosità; i valori fuori da questo intervallo vengono limitati a esso.</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Wifi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Wrap</source>
        <translation>Ciclico</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>X Position</source>
        <translation>Posizione X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Y Position</source>
        <translation>Posizione Y</translation>
    </message>
    <message>
        <source>Yaw Orientation (°)</source>
        <translation>Orientamento imbardata (°)</translation>
    </message>
    <message>
        <source>Z Position</source>
        <translation>Posizione Z</translation>
    </message>
    <message>
        <source>Zones</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>value * 10</source>
        <translation>value * 10</translation>
    </message>
    <message>
        <source>{arrow:inputChannelId:outputChannelId|{name|New Input}}</source>
        <translation>{arrow:inputChannelId:outputChannelId|{name|Nuovo ingresso}}</translation>
    </message>
    <message>
        <source>{channel:channelId|Unknown Channel}</source>
        <translation>{channel:channelId|Canale sconosciuto}</translation>
    </message>
    <message>
        <source>{channel:outputChannelId|Unknown Channel}</source>
        <translation>{channel:outputChannelId|Canale sconosciuto}</translation>
    </message>
    <message>
        <source>{channel:outputChannel|Unknown Channel}</source>
        <translation>{channel:outputChannel|Canale sconosciuto}</translation>
    </message>
    <message>
        <source>{event:triggerEvent|(Unconfigured Trigger)}</source>
        <translation>{event:triggerEvent|(Trigger non configurato)}</translation>
    </message>
    <message>
        <source>{message|(empty)}</source>
        <translation>{message|(vuoto)}</translation>
    </message>
    <message>
        <source>{name|CAN Data Set}</source>
        <translation>{name|Set di dati CAN}</translation>
    </message>
    <message>
        <source>{name|Condition Group}</source>
        <translation>{name|Gruppo di condizioni}</translation>
    </message>
    <message>
        <source>{name|Logging Group}</source>
        <translation>{name|Gruppo di registrazione}</translation>
    </message>
    <message>
        <source>{name|Math Group}</source>
        <translation>{name|Gruppo di calcolo}</translation>
    </message>
    <message>
        <source>{name|New Condition}</source>
        <translation>{name|Nuova condizione}</translation>
    </message>
    <message>
        <source>{name|New Group}</source>
        <translation>{name|Nuovo gruppo}</translation>
    </message>
    <message>
        <source>{name|New Layer}</source>
        <translation>{name|Nuovo livello}</translation>
    </message>
    <message>
        <source>{name|New Overlay}</source>
        <translation>{name|Nuovo overlay}</translation>
    </message>
    <message>
        <source>{name|New Screen}</source>
        <translation>{name|Nuova schermata}</translation>
    </message>
    <message>
        <source>{name|New Table}</source>
        <translation>{name|Nuova tabella}</translation>
    </message>
    <message>
        <source>{name|PID {pid}} ({periodMs} ms)</source>
        <translation>{name|PID {pid}} ({periodMs} ms)</translation>
    </message>
    <message>
        <source>{name|Track}{unless:enabled: (Disabled)}</source>
        <translation>{name|Circuito}{unless:enabled: (disattivato)}</translation>
    </message>
    <message>
        <source>{name|Zone}</source>
        <translation>{name|Zona}</translation>
    </message>
    <message>
        <source>{pattern|(empty)}</source>
        <translation>{pattern|(vuoto)}</translation>
    </message>
    <message>
        <source>{rangeStart} to {rangeEnd}</source>
        <translation>Da {rangeStart} a {rangeEnd}</translation>
    </message>
    <message>
        <source>needs 2 to 16 letters, digits, spaces, underscores or hyphens</source>
        <translation>richiede da 2 a 16 lettere, cifre, spazi, trattini bassi o trattini</translation>
    </message>
    <message>
        <source>needs 8 to 63 characters without spaces</source>
        <translation>richiede da 8 a 63 caratteri senza spazi</translation>
    </message>
    <message>
        <source>needs a letter or underscore followed by letters, digits and underscores</source>
        <translation>richiede una lettera o un trattino basso seguito da lettere, cifre e trattini bassi</translation>
    </message>
    <message>
        <source>takes only letters, digits, underscores and hyphens</source>
        <translation>accetta solo lettere, cifre, trattini bassi e trattini</translation>
    </message>
    <message>
        <source>Value FontSize</source>
        <translation>Dim. font valore</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>Allinea in basso</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>Allinea HCenter</translation>
    </message>
    <message>
        <source>Align HNone</source>
        <translation>Allinea HNone</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Allinea a sinistra</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Allinea a destra</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>Allinea in alto</translation>
    </message>
    <message>
        <source>Align VCenter</source>
        <translation>Allinea VCenter</translation>
    </message>
    <message>
        <source>Align VNone</source>
        <translation>Allinea VNone</translation>
    </message>
    <message>
        <source>Anti Clockwise</source>
        <translation>Antiorario</translation>
    </message>
    <message>
        <source>Auto Select Using GPS</source>
        <translation>Selezione automatica tramite GPS</translation>
    </message>
    <message>
        <source>Auto Select Using Location</source>
        <translation>Selezione automatica in base alla località</translation>
    </message>
    <message>
        <source>Bit Rate 0</source>
        <translation>Bit rate 0</translation>
    </message>
    <message>
        <source>Bit Rate 1 Mbps</source>
        <translation>Bit rate 1 Mbps</translation>
    </message>
    <message>
        <source>Bit Rate 125 kbps</source>
        <translation>Bit rate 125 kbps</translation>
    </message>
    <message>
        <source>Bit Rate 250 kbps</source>
        <translation>Bit rate 250 kbps</translation>
    </message>
    <message>
        <source>Bit Rate 500 kbps</source>
        <translation>Bit rate 500 kbps</translation>
    </message>
    <message>
        <source>Compressed Data</source>
        <translation>Dati compressi</translation>
    </message>
    <message>
        <source>Create New File</source>
        <translation>Crea nuovo file</translation>
    </message>
    <message>
        <source>Down Left</source>
        <translation>In basso a sinistra</translation>
    </message>
    <message>
        <source>Down Right</source>
        <translation>In basso a destra</translation>
    </message>
    <message>
        <source>Dual Brightness Mode</source>
        <translation>Modalità luminosità doppia</translation>
    </message>
    <message>
        <source>Dynamic Brightness Mode</source>
        <translation>Modalità luminosità dinamica</translation>
    </message>
    <message>
        <source>Equal</source>
        <translation>Uguale</translation>
    </message>
    <message>
        <source>Event Logic Off</source>
        <translation>Logica eventi disattivata</translation>
    </message>
    <message>
        <source>External Off</source>
        <translation>Esterno off</translation>
    </message>
    <message>
        <source>Fast Rate 1 Hz</source>
        <translation>Frequenza rapida 1 Hz</translation>
    </message>
    <message>
        <source>Fast Rate 10 Hz</source>
        <translation>Frequenza rapida 10 Hz</translation>
    </message>
    <message>
        <source>Fast Rate 2 Hz</source>
        <translation>Frequenza rapida 2 Hz</translation>
    </message>
    <message>
        <source>Fast Rate 25 Hz</source>
        <translation>Frequenza rapida 25 Hz</translation>
    </message>
    <message>
        <source>Fast Rate 5 Hz</source>
        <translation>Frequenza rapida 5 Hz</translation>
    </message>
    <message>
        <source>Fast Rate 50 Hz</source>
        <translation>Frequenza rapida 50 Hz</translation>
    </message>
    <message>
        <source>Greater Than Or Equal To</source>
        <translation>Maggiore o uguale a</translation>
    </message>
    <message>
        <source>High 15 V</source>
        <translation>Alto 15 V</translation>
    </message>
    <message>
        <source>Less Than Or Equal To</source>
        <translation>Minore o uguale a</translation>
    </message>
    <message>
        <source>Log 10 Hz</source>
        <translation>Registrazione 10 Hz</translation>
    </message>
    <message>
        <source>Log 100 Hz</source>
        <translation>Registrazione 100 Hz</translation>
    </message>
    <message>
        <source>Log 1000 Hz</source>
        <translation>Registrazione 1000 Hz</translation>
    </message>
    <message>
        <source>Log 2000 Hz</source>
        <translation>Registrazione 2000 Hz</translation>
    </message>
    <message>
        <source>Log 50 Hz</source>
        <translation>Registrazione 50 Hz</translation>
    </message>
    <message>
        <source>Log 500 Hz</source>
        <translation>Registrazione 500 Hz</translation>
    </message>
    <message>
        <source>Low 5 V</source>
        <translation>Basso 5 V</translation>
    </message>
    <message>
        <source>No Gauge</source>
        <translation>Nessun indicatore</translation>
    </message>
    <message>
        <source>No Hysteresis</source>
        <translation>Nessuna isteresi</translation>
    </message>
    <message>
        <source>Non Linear</source>
        <translation>Non lineare</translation>
    </message>
    <message>
        <source>Not Equal</source>
        <translation>Diverso</translation>
    </message>
    <message>
        <source>Periodic 10 Hz</source>
        <translation>Periodico 10 Hz</translation>
    </message>
    <message>
        <source>Periodic 100 Hz</source>
        <translation>Periodico 100 Hz</translation>
    </message>
    <message>
        <source>Periodic 1000 Hz</source>
        <translation>Periodico 1000 Hz</translation>
    </message>
    <message>
        <source>Periodic 50 Hz</source>
        <translation>Periodico 50 Hz</translation>
    </message>
    <message>
        <source>Periodic 500 Hz</source>
        <translation>Periodico 500 Hz</translation>
    </message>
    <message>
        <source>Raw Data</source>
        <translation>Dati grezzi</translation>
    </message>
    <message>
        <source>Serial Decode NEMAGps</source>
        <translation>Decodifica seriale NEMAGps</translation>
    </message>
    <message>
        <source>Serial Decode Off</source>
        <translation>Decodifica seriale off</translation>
    </message>
    <message>
        <source>Serial Decode Raw Console</source>
        <translation>Decodifica seriale console grezza</translation>
    </message>
    <message>
        <source>Single Brightness Mode</source>
        <translation>Modalità luminosità singola</translation>
    </message>
    <message>
        <source>Slow Rate 1 Hz</source>
        <translation>Frequenza lenta 1 Hz</translation>
    </message>
    <message>
        <source>Slow Rate 10 Hz</source>
        <translation>Frequenza lenta 10 Hz</translation>
    </message>
    <message>
        <source>Slow Rate 2 Hz</source>
        <translation>Frequenza lenta 2 Hz</translation>
    </message>
    <message>
        <source>Slow Rate 5 Hz</source>
        <translation>Frequenza lenta 5 Hz</translation>
    </message>
    <message>
        <source>Start Finish Line</source>
        <translation>Linea di partenza e arrivo</translation>
    </message>
    <message>
        <source>Up Left</source>
        <translation>In alto a sinistra</translation>
    </message>
    <message>
        <source>Up Right</source>
        <translation>In alto a destra</translation>
    </message>
    <message>
        <source>Use Specific File</source>
        <translation>Usa file specifico</translation>
    </message>
    <message>
        <source>_ 1 k Internal</source>
        <translation>_ 1 k interna</translation>
    </message>
    <message>
        <source>{name|Service 0x{hex:serviceId}}{unless:enabled: (Disabled)}</source>
        <translation>{name|Servizio 0x{hex:serviceId}}{unless:enabled: (disattivato)}</translation>
    </message>
</context>
<context>
    <name>ScreenExchangeBar</name>
    <message>
        <source>Export Layer</source>
        <translation>Esporta livello</translation>
    </message>
    <message>
        <source>Export Screen</source>
        <translation>Esporta schermata</translation>
    </message>
    <message>
        <source>Import Layer</source>
        <translation>Importa livello</translation>
    </message>
    <message>
        <source>Import Screen</source>
        <translation>Importa schermata</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Schermata</translation>
    </message>
    <message>
        <source>Export Layer...</source>
        <translation>Esporta livello...</translation>
    </message>
    <message>
        <source>Export Screen...</source>
        <translation>Esporta schermata...</translation>
    </message>
    <message>
        <source>Import Layer...</source>
        <translation>Importa livello...</translation>
    </message>
    <message>
        <source>Import Screen...</source>
        <translation>Importa schermata...</translation>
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
        <translation>Impostazioni bus seriale</translation>
    </message>
</context>
<context>
    <name>SerialConsole</name>
    <message>
        <source>RS232 Console</source>
        <translation>Console RS232</translation>
    </message>
</context>
<context>
    <name>SerialConsoleView</name>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Following</source>
        <translation>Segue</translation>
    </message>
    <message>
        <source>Follow</source>
        <translation>Segui</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Type command and press Enter...</source>
        <translation>Digita un comando e premi Invio...</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>NMEA / PAIR Helper</source>
        <translation>Assistente NMEA / PAIR</translation>
    </message>
    <message>
        <source>PAIR062,0  or  GPGLL,...</source>
        <translation>PAIR062,0  o  GPGLL,...</translation>
    </message>
    <message>
        <source>Send NMEA</source>
        <translation>Invia NMEA</translation>
    </message>
</context>
<context>
    <name>ShiftLightView</name>
    <message>
        <source>Shift Lights</source>
        <translation>Shift light</translation>
    </message>
    <message>
        <source>Please choose a color</source>
        <translation>Scegli un colore</translation>
    </message>
    <message>
        <source>Shift Calculation</source>
        <translation>Calcolo cambiata</translation>
    </message>
    <message>
        <source>Gears</source>
        <translation>Marce</translation>
    </message>
    <message>
        <source>Gear</source>
        <translation>Marcia</translation>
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
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>Shift Pattern</source>
        <translation>Schema cambiata</translation>
    </message>
    <message>
        <source>Pattern Size</source>
        <translation>Dimensione schema</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Lampeggio</translation>
    </message>
    <message>
        <source>Brightness Table</source>
        <translation>Tabella luminosità</translation>
    </message>
</context>
<context>
    <name>SpeedFusionView</name>
    <message>
        <source>Speed Fusion</source>
        <translation>Fusione velocità</translation>
    </message>
</context>
<context>
    <name>SqlConsoleView</name>
    <message>
        <source>Execute</source>
        <translation>Esegui</translation>
    </message>
</context>
<context>
    <name>SwitchesConfig</name>
    <message>
        <source>Switch Logic</source>
        <translation>Logica interruttori</translation>
    </message>
    <message>
        <source>Add Switch</source>
        <translation>Aggiungi interruttore</translation>
    </message>
</context>
<context>
    <name>TablesSetup</name>
    <message>
        <source>Tables</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Add Table</source>
        <translation>Aggiungi tabella</translation>
    </message>
</context>
<context>
    <name>TelemetryCredentials</name>
    <message>
        <source>Telemetry Credentials</source>
        <translation>Credenziali telemetria</translation>
    </message>
    <message>
        <source>Save Telemetry Settings</source>
        <translation>Salva impostazioni telemetria</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Trasmettitore</translation>
    </message>
    <message>
        <source>Consumer</source>
        <translation>Ricevitore</translation>
    </message>
    <message>
        <source>Raw Bandwidth</source>
        <translation>Banda grezza</translation>
    </message>
    <message>
        <source>Compressed Bandwidth</source>
        <translation>Banda compressa</translation>
    </message>
    <message>
        <source>Compression Ratio</source>
        <translation>Rapporto di compressione</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Voice Connection</source>
        <translation>Connessione voce</translation>
    </message>
    <message>
        <source>Voice Transmitting</source>
        <translation>Voce in trasmissione</translation>
    </message>
    <message>
        <source>Voice Receiving</source>
        <translation>Voce in ricezione</translation>
    </message>
    <message>
        <source>Voice Error</source>
        <translation>Errore voce</translation>
    </message>
    <message>
        <source>Text Connection</source>
        <translation>Connessione testo</translation>
    </message>
    <message>
        <source>Text Error</source>
        <translation>Errore testo</translation>
    </message>
</context>
<context>
    <name>TelemetrySetup</name>
    <message>
        <source>Telemetry</source>
        <translation>Telemetria</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Trasmettitore</translation>
    </message>
    <message>
        <source>Consumer</source>
        <translation>Ricevitore</translation>
    </message>
    <message>
        <source>Provider Master</source>
        <translation>Trasmettitore master</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Consumer Master</source>
        <translation>Ricevitore master</translation>
    </message>
</context>
<context>
    <name>TextCommunicationSetup</name>
    <message>
        <source>Text Chat</source>
        <translation>Chat testuale</translation>
    </message>
    <message>
        <source>Quick Messages</source>
        <translation>Messaggi rapidi</translation>
    </message>
    <message>
        <source>Add Quick Message</source>
        <translation>Aggiungi messaggio rapido</translation>
    </message>
    <message>
        <source>Send Now</source>
        <translation>Invia ora</translation>
    </message>
    <message>
        <source>Last Messages</source>
        <translation>Ultimi messaggi</translation>
    </message>
    <message>
        <source>Quick message sent</source>
        <translation>Messaggio rapido inviato</translation>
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
        <translation>Aggiungi timer</translation>
    </message>
</context>
<context>
    <name>TrackFilesPresenter</name>
    <message>
        <source>no file was chosen</source>
        <translation>non è stato scelto alcun file</translation>
    </message>
    <message>
        <source>The track file %1 could not be exported to %2 (%3)</source>
        <translation>Non è stato possibile esportare il file del circuito %1 in %2 (%3)</translation>
    </message>
</context>
<context>
    <name>TrackMapView</name>
    <message>
        <source>Pick Track Position</source>
        <translation>Scegli posizione circuito</translation>
    </message>
    <message>
        <source>Pick Line End A</source>
        <translation>Scegli estremo A</translation>
    </message>
    <message>
        <source>Pick Line End B</source>
        <translation>Scegli estremo B</translation>
    </message>
    <message>
        <source>Pick Vertex</source>
        <translation>Scegli vertice</translation>
    </message>
    <message>
        <source>Click the map to place the position; Escape cancels.</source>
        <translation>Fai clic sulla mappa per posizionare il punto; Esc annulla.</translation>
    </message>
    <message>
        <source>Drag a line end or a vertex to move it; drag the map to look around.</source>
        <translation>Trascina un estremo di linea o un vertice per spostarlo; trascina la mappa per esplorare.</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Centre on the Track</source>
        <translation>Centra sul circuito</translation>
    </message>
</context>
<context>
    <name>TrackSetupView</name>
    <message>
        <source>Track Setup</source>
        <translation>Configurazione circuiti</translation>
    </message>
    <message>
        <source>Import lines from track map (geoJSON)</source>
        <translation>Importa linee da mappa del circuito (geoJSON)</translation>
    </message>
    <message>
        <source>GeoJSON files (*.geojson *.json)</source>
        <translation>File GeoJSON (*.geojson *.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Circuiti</translation>
    </message>
    <message>
        <source>Add Track</source>
        <translation>Aggiungi circuito</translation>
    </message>
    <message>
        <source>Export Track</source>
        <translation>Esporta circuito</translation>
    </message>
    <message>
        <source>Import Track</source>
        <translation>Importa circuito</translation>
    </message>
    <message>
        <source>New Track</source>
        <translation>Nuovo circuito</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>Settori</translation>
    </message>
    <message>
        <source>Zones</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>Add Line</source>
        <translation>Aggiungi linea</translation>
    </message>
    <message>
        <source>Start Line</source>
        <translation>Linea di partenza</translation>
    </message>
    <message>
        <source>Sector %1</source>
        <translation>Settore %1</translation>
    </message>
    <message>
        <source>Add Zone</source>
        <translation>Aggiungi zona</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Zona</translation>
    </message>
    <message>
        <source>Zone requires at least 3 vertices</source>
        <translation>Una zona richiede almeno 3 vertici</translation>
    </message>
    <message>
        <source>Vertices</source>
        <translation>Vertici</translation>
    </message>
</context>
<context>
    <name>TvCatalogueList</name>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
</context>
<context>
    <name>TvChannelPicker</name>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Search events</source>
        <translation>Cerca eventi</translation>
    </message>
    <message>
        <source>Search channels</source>
        <translation>Cerca canali</translation>
    </message>
</context>
<context>
    <name>TvColorPicker</name>
    <message>
        <source>Color Picker</source>
        <translation>Selettore colore</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Cancella cronologia</translation>
    </message>
</context>
<context>
    <name>TvDataLoggerControls</name>
    <message>
        <source>Window (ms)</source>
        <translation>Finestra (ms)</translation>
    </message>
    <message>
        <source>Clear Logged Data</source>
        <translation>Cancella dati registrati</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Save Log</source>
        <translation>Salva log</translation>
    </message>
    <message>
        <source>Save Visible</source>
        <translation>Salva visibile</translation>
    </message>
    <message>
        <source>Read Log</source>
        <translation>Leggi log</translation>
    </message>
    <message>
        <source>Could not read the data log</source>
        <translation>Impossibile leggere il log dati</translation>
    </message>
    <message>
        <source>Read Data Log</source>
        <translation>Leggi log dati</translation>
    </message>
    <message>
        <source>Save Data Log</source>
        <translation>Salva log dati</translation>
    </message>
    <message>
        <source>Data Log File (*.dlf)</source>
        <translation>File log dati (*.dlf)</translation>
    </message>
    <message>
        <source>Save Visible Data Log</source>
        <translation>Salva log dati visibile</translation>
    </message>
</context>
<context>
    <name>TvDataLoggerTimePlot</name>
    <message>
        <source>Plot settings</source>
        <translation>Impostazioni grafico</translation>
    </message>
</context>
<context>
    <name>TvDrawer</name>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
</context>
<context>
    <name>TvPage</name>
    <message>
        <source>1 value here the display cannot use. %1</source>
        <translation>Il display non può usare 1 valore di questa pagina. %1</translation>
    </message>
    <message>
        <source>%1 values here the display cannot use. %2</source>
        <translation>Il display non può usare %1 valori di questa pagina. %2</translation>
    </message>
</context>
<context>
    <name>TvPopup</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>TvReleaseNotesView</name>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Next beta</source>
        <translation>Prossima beta</translation>
    </message>
    <message>
        <source>Known issues</source>
        <translation>Problemi noti</translation>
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
        <translation>Salva</translation>
    </message>
    <message>
        <source>Reset (restart software after clicking)</source>
        <translation>Ripristina (riavvia il software dopo il clic)</translation>
    </message>
</context>
<context>
    <name>TvTableAxisSetup</name>
    <message>
        <source>Configure Axes</source>
        <translation>Configura assi</translation>
    </message>
    <message>
        <source>Column Axis (X)</source>
        <translation>Asse colonne (X)</translation>
    </message>
    <message>
        <source>Row Axis (Y)</source>
        <translation>Asse righe (Y)</translation>
    </message>
    <message>
        <source>Cells</source>
        <translation>Celle</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Massimo</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Genera</translation>
    </message>
    <message>
        <source>No breakpoints were generated: Start, Step and Maximum must be numbers and Step must be above 0.</source>
        <translation>Nessun punto di interruzione generato: Inizio, Passo e Massimo devono essere numeri e il Passo deve essere maggiore di 0.</translation>
    </message>
    <message>
        <source>No breakpoints were generated: Maximum (%1) is below Start (%2).</source>
        <translation>Nessun punto di interruzione generato: Massimo (%1) è inferiore a Inizio (%2).</translation>
    </message>
    <message>
        <source>%1 breakpoints were asked for, but an axis holds at most %2: the axis ends at %3 instead of %4.</source>
        <translation>Sono stati richiesti %1 punti di interruzione, ma un asse ne contiene al massimo %2: l&apos;asse termina a %3 invece che a %4.</translation>
    </message>
</context>
<context>
    <name>TvTableEdit</name>
    <message>
        <source>Configure Axes</source>
        <translation>Configura assi</translation>
    </message>
    <message>
        <source>Load Table Configuration</source>
        <translation>Carica configurazione tabella</translation>
    </message>
    <message>
        <source>Save Table Configuration</source>
        <translation>Salva configurazione tabella</translation>
    </message>
    <message>
        <source>Hide 3D View</source>
        <translation>Nascondi vista 3D</translation>
    </message>
    <message>
        <source>Show 3D View</source>
        <translation>Mostra vista 3D</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Axes Not Configured</source>
        <translation>Assi non configurati</translation>
    </message>
    <message>
        <source>The table has no cells yet. Configure Axes gives it its rows and columns.</source>
        <translation>La tabella non ha ancora celle. &quot;Configura assi&quot; le assegna righe e colonne.</translation>
    </message>
    <message>
        <source>Cell %1, %2</source>
        <translation>Cella %1, %2</translation>
    </message>
</context>
<context>
    <name>TvTimePlotQuickAdd</name>
    <message>
        <source>Add Channels</source>
        <translation>Aggiungi canali</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Remove the channel</source>
        <translation>Rimuovi il canale</translation>
    </message>
</context>
<context>
    <name>TvTimePlotRange</name>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Autoscale</source>
        <translation>Scala automatica</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>Canale %1</translation>
    </message>
</context>
<context>
    <name>TvTimePlotSettings</name>
    <message>
        <source>Plot Settings</source>
        <translation>Impostazioni grafico</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Remove the channel</source>
        <translation>Rimuovi il canale</translation>
    </message>
</context>
<context>
    <name>TvToastOverlay</name>
    <message>
        <source>Warnings and errors</source>
        <translation>Avvisi ed errori</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>No warnings or errors recorded</source>
        <translation>Nessun avviso o errore registrato</translation>
    </message>
</context>
<context>
    <name>UnsavedWorkQuestion</name>
    <message>
        <source>Unsaved Changes</source>
        <translation>Modifiche non salvate</translation>
    </message>
    <message>
        <source>The configuration has changes that are neither saved to a file nor written to the display. Save them first?</source>
        <translation>La configurazione contiene modifiche che non sono né salvate in un file né scritte sul display. Salvarle prima?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Scarta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>UserChannels</name>
    <message>
        <source>User Events</source>
        <translation>Eventi utente</translation>
    </message>
    <message>
        <source>User Channels</source>
        <translation>Canali utente</translation>
    </message>
    <message>
        <source>Add Event</source>
        <translation>Aggiungi evento</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Aggiungi canale</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Nuovo evento</translation>
    </message>
    <message>
        <source>New Channel</source>
        <translation>Nuovo canale</translation>
    </message>
</context>
<context>
    <name>UserEnumEditor</name>
    <message>
        <source>User Enums</source>
        <translation>Enumerazioni utente</translation>
    </message>
    <message>
        <source>Import from DBC</source>
        <translation>Importa da DBC</translation>
    </message>
    <message>
        <source>Add Enum</source>
        <translation>Aggiungi enumerazione</translation>
    </message>
    <message>
        <source>New Enum</source>
        <translation>Nuova enumerazione</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Valori</translation>
    </message>
    <message>
        <source>Add Value</source>
        <translation>Aggiungi valore</translation>
    </message>
</context>
<context>
    <name>VirtualInputsView</name>
    <message>
        <source>Virtual Inputs</source>
        <translation>Ingressi virtuali</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Aggiungi gruppo</translation>
    </message>
    <message>
        <source>Export Group</source>
        <translation>Esporta gruppo</translation>
    </message>
    <message>
        <source>Import Group</source>
        <translation>Importa gruppo</translation>
    </message>
    <message>
        <source>Add Input</source>
        <translation>Aggiungi ingresso</translation>
    </message>
</context>
<context>
    <name>VoiceCommunicationSetup</name>
    <message>
        <source>Voice Comms</source>
        <translation>Comunicazione vocale</translation>
    </message>
    <message>
        <source>Push to Talk On</source>
        <translation>Push-to-Talk attivo</translation>
    </message>
    <message>
        <source>Push to Talk Off</source>
        <translation>Push-to-Talk disattivo</translation>
    </message>
    <message>
        <source>Push to Talk Toggle</source>
        <translation>Commuta Push-to-Talk</translation>
    </message>
    <message>
        <source>Push to talk switched on</source>
        <translation>Push-to-Talk attivato</translation>
    </message>
    <message>
        <source>Push to talk switched off</source>
        <translation>Push-to-Talk disattivato</translation>
    </message>
    <message>
        <source>Push to talk toggled</source>
        <translation>Push-to-Talk commutato</translation>
    </message>
</context>
<context>
    <name>WifiSettings</name>
    <message>
        <source>WIFI Setup</source>
        <translation>Configurazione Wi-Fi</translation>
    </message>
    <message>
        <source>The display must be restarted after a Wi-Fi change is written before the change takes effect.</source>
        <translation>Il display deve essere riavviato dopo la scrittura di una modifica Wi-Fi perché abbia effetto.</translation>
    </message>
    <message>
        <source>Save WiFi Settings</source>
        <translation>Salva impostazioni Wi-Fi</translation>
    </message>
</context>
<context>
    <name>communications</name>
    <message>
        <source>Display detected at address</source>
        <translation>Display rilevato all&apos;indirizzo</translation>
    </message>
    <message>
        <source>Downloading channel database...</source>
        <translation>Download del database dei canali...</translation>
    </message>
    <message>
        <source>Reading device file list...</source>
        <translation>Lettura dell&apos;elenco file del dispositivo...</translation>
    </message>
    <message>
        <source>Downloading file %1 of %2</source>
        <translation>Download del file %1 di %2</translation>
    </message>
    <message>
        <source>Downloading configuration...</source>
        <translation>Download della configurazione...</translation>
    </message>
    <message>
        <source>Device Locked</source>
        <translation>Dispositivo bloccato</translation>
    </message>
    <message>
        <source>Device Unlocked</source>
        <translation>Dispositivo sbloccato</translation>
    </message>
    <message>
        <source>Odometer Reset Failed</source>
        <translation>Azzeramento contachilometri non riuscito</translation>
    </message>
    <message>
        <source>Odometer Reset</source>
        <translation>Contachilometri azzerato</translation>
    </message>
    <message>
        <source>Odometer Reset Failed - Invalid Code</source>
        <translation>Azzeramento contachilometri non riuscito - codice non valido</translation>
    </message>
    <message>
        <source>Received CAN message on device</source>
        <translation>Messaggio CAN ricevuto sul dispositivo</translation>
    </message>
    <message>
        <source>Sent CAN message on device</source>
        <translation>Messaggio CAN inviato sul dispositivo</translation>
    </message>
    <message>
        <source>Could not open: </source>
        <translation>Impossibile aprire: </translation>
    </message>
    <message>
        <source>Uploading firmware to device...</source>
        <translation>Caricamento del firmware sul dispositivo...</translation>
    </message>
    <message>
        <source>Firmware declined by device. Installation of the same version is not allowed.</source>
        <translation>Firmware rifiutato dal dispositivo. Non è consentito installare la stessa versione.</translation>
    </message>
    <message>
        <source>Failed to communicate with device</source>
        <translation>Comunicazione con il dispositivo non riuscita</translation>
    </message>
    <message>
        <source>The display&apos;s channel database could not be read: %1</source>
        <translation>Impossibile leggere il database dei canali del display: %1</translation>
    </message>
    <message>
        <source>The display&apos;s file list could not be read: %1</source>
        <translation>Impossibile leggere l&apos;elenco file del display: %1</translation>
    </message>
    <message>
        <source>The display&apos;s file %1 could not be stored on this computer</source>
        <translation>Impossibile salvare su questo computer il file %1 del display</translation>
    </message>
    <message>
        <source>The display&apos;s file %1 could not be read: %2</source>
        <translation>Impossibile leggere il file %1 del display: %2</translation>
    </message>
    <message>
        <source>The display&apos;s configuration could not be read: %1</source>
        <translation>Impossibile leggere la configurazione del display: %1</translation>
    </message>
    <message>
        <source>Lock Failed</source>
        <translation>Blocco non riuscito</translation>
    </message>
    <message>
        <source>Unlock Failed - Invalid Code</source>
        <translation>Sblocco non riuscito - codice non valido</translation>
    </message>
    <message>
        <source>Unlock Failed</source>
        <translation>Sblocco non riuscito</translation>
    </message>
    <message>
        <source>The display did not send its file %1</source>
        <translation>Il display non ha inviato il suo file %1</translation>
    </message>
    <message>
        <source>The display is not connected</source>
        <translation>Il display non è connesso</translation>
    </message>
    <message>
        <source>There is no configuration to write</source>
        <translation>Non c&apos;è alcuna configurazione da scrivere</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 e altri %2</translation>
    </message>
    <message>
        <source>The display did not remove %1: %2</source>
        <translation>Il display non ha rimosso %1: %2</translation>
    </message>
    <message>
        <source>The display did not take the configuration: %1</source>
        <translation>Il display non ha accettato la configurazione: %1</translation>
    </message>
    <message>
        <source>Kept on the display, no usable copy on this computer: %1</source>
        <translation>Lasciato sul display, nessuna copia utilizzabile qui: %1</translation>
    </message>
    <message>
        <source>The file %1 (%2 of %3) could not be read on this computer</source>
        <translation>Impossibile leggere il file %1 (%2 di %3) su questo computer</translation>
    </message>
    <message>
        <source>The file %1 (%2 of %3) could not be sent to the display: %4</source>
        <translation>Impossibile inviare il file %1 (%2 di %3) al display: %4</translation>
    </message>
    <message>
        <source>The CAN message could not be received on the display</source>
        <translation>Impossibile ricevere il messaggio CAN sul display</translation>
    </message>
    <message>
        <source>The CAN message could not be sent on the display</source>
        <translation>Impossibile inviare il messaggio CAN sul display</translation>
    </message>
    <message>
        <source>The line could not be sent on the display</source>
        <translation>Impossibile inviare la riga sul display</translation>
    </message>
    <message>
        <source>The screen could not be shown on the display</source>
        <translation>Impossibile mostrare la schermata sul display</translation>
    </message>
    <message>
        <source>The firmware could not be uploaded to the display</source>
        <translation>Impossibile caricare il firmware sul display</translation>
    </message>
    <message>
        <source>there are no settings to write</source>
        <translation>non ci sono impostazioni da scrivere</translation>
    </message>
    <message>
        <source>The time zone could not be set on the display (%1); it keeps its own.</source>
        <translation>Impossibile impostare il fuso orario sul display (%1); mantiene il proprio.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Kept on the display, not read here: %1</source>
        <translation>Lasciato sul display, non letto qui: %1</translation>
    </message>
    <message>
        <source>Kept on the display, changed there since it was read: %1</source>
        <translation>Lasciato sul display, modificato lì dopo la lettura: %1</translation>
    </message>
    <message>
        <source>The display&apos;s file %1 was not read: it is %2, more than one transfer carries (%3).</source>
        <translation>Il file %1 del display non è stato letto: è di %2, più di quanto contenga un trasferimento (%3).</translation>
    </message>
    <message>
        <source>The file %1 (%2 of %3) was not sent: it is %4; the display takes files of less than %5</source>
        <translation>Il file %1 (%2 di %3) non è stato inviato: è di %4; il display accetta solo file inferiori a %5</translation>
    </message>
</context>
<context>
    <name>AssetCheck</name>
    <message>
        <source>its name does not end in one of %1</source>
        <translation>il suo nome non termina con nessuno di %1</translation>
    </message>
    <message>
        <source>it holds no readable track record</source>
        <translation>non contiene alcun record del circuito leggibile</translation>
    </message>
    <message>
        <source>it is not a readable %1 image</source>
        <translation>non è un&apos;immagine %1 leggibile</translation>
    </message>
    <message>
        <source>it is not a readable font</source>
        <translation>non è un font leggibile</translation>
    </message>
    <message>
        <source>it is not in the %1 format</source>
        <translation>non è nel formato %1</translation>
    </message>
    <message>
        <source>it is cut short: it holds %1 bytes, where its own header says %2</source>
        <translation>è troncato: contiene %1 byte, mentre la sua intestazione ne indica %2</translation>
    </message>
    <message>
        <source>it is cut short: it ends after %1 bytes, before the end its format marks</source>
        <translation>è troncato: termina dopo %1 byte, prima della fine segnata dal suo formato</translation>
    </message>
    <message>
        <source>it is a damaged %1 image</source>
        <translation>è un&apos;immagine %1 danneggiata</translation>
    </message>
    <message>
        <source>it holds no movie</source>
        <translation>non contiene alcun filmato</translation>
    </message>
    <message>
        <source>its %1 data would take far longer to decode than an image of its size can need</source>
        <translation>i suoi dati %1 richiederebbero per la decodifica molto più tempo di quanto possa servire a un&apos;immagine delle sue dimensioni</translation>
    </message>
    <message>
        <source>its font data would take far longer to read than a font of its size can need</source>
        <translation>i suoi dati di carattere richiederebbero molto più tempo per essere letti di quanto possa servire a un carattere delle sue dimensioni</translation>
    </message>
</context>
<context>
    <name>FileIntake</name>
    <message>
        <source>%1 could not be added: %2.</source>
        <translation>Impossibile aggiungere %1: %2.</translation>
    </message>
    <message>
        <source>The track file %1 could not be imported: %2.</source>
        <translation>Non è stato possibile importare il file del circuito %1: %2.</translation>
    </message>
    <message>
        <source>%1 could not be copied to the library: %2.</source>
        <translation>Impossibile copiare %1 nella libreria: %2.</translation>
    </message>
    <message>
        <source>%1 could not be copied to the display&apos;s files: %2.</source>
        <translation>Impossibile copiare %1 nei file del display: %2.</translation>
    </message>
    <message>
        <source>Checking %1 (%2 of %3)...</source>
        <translation>Verifica di %1 (%2 di %3)...</translation>
    </message>
</context>
<context>
    <name>FilesPresenter</name>
    <message>
        <source>it could not be read: %1</source>
        <translation>non è stato possibile leggerlo: %1</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>non è stato possibile leggerlo</translation>
    </message>
    <message>
        <source>The file %1 was refused: %2.</source>
        <translation>Il file %1 è stato rifiutato: %2.</translation>
    </message>
    <message>
        <source>the display&apos;s files were replaced while it was being checked</source>
        <translation>i file del display sono stati sostituiti mentre veniva verificato</translation>
    </message>
    <message>
        <source>the library was emptied while it was being checked</source>
        <translation>la libreria è stata svuotata mentre veniva verificato</translation>
    </message>
    <message>
        <source>it is %1; the display takes files of less than %2</source>
        <translation>è di %1; il display accetta solo file inferiori a %2</translation>
    </message>
</context>
<context>
    <name>DocumentBound</name>
    <message>
        <source>A dialog</source>
        <translation>Una finestra di dialogo</translation>
    </message>
    <message>
        <source>%1 was closed: the configuration it was opened for was replaced by another.</source>
        <translation>%1 è stata chiusa: la configurazione per cui era stata aperta è stata sostituita da un'altra.</translation>
    </message>
    <message>
        <source>%1 was closed: the configuration it was opened for was closed.</source>
        <translation>%1 è stata chiusa: la configurazione per cui era stata aperta è stata chiusa.</translation>
    </message>
</context>
<context>
    <name>FileCollection</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>è una cartella, non un file</translation>
    </message>
    <message>
        <source>it is a pipe, not a file</source>
        <translation>è una pipe, non un file</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>è un socket, non un file</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>è un dispositivo, non un file</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>non è un file</translation>
    </message>
</context>
</TS>
