<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>ChannelManager</name>
    <message>
        <source>Unable to load channels. Please try writing to a device, reading back and then saving.</source>
        <translation>Impossibile caricare i canali. Prova a scrivere su un dispositivo, rileggere e poi salvare.</translation>
    </message>
    <message>
        <source>The channel database could not be read whole; some channels, units or preferences may be missing.</source>
        <translation>Impossibile leggere per intero il database dei canali; alcuni canali, unità o preferenze potrebbero mancare.</translation>
    </message>
    <message>
        <source>The received channel database is not valid; the previous channels are kept.</source>
        <translation>Il database dei canali ricevuto non è valido; restano i canali precedenti.</translation>
    </message>
    <message>
        <source>The received channel database is not valid; no channels are loaded.</source>
        <translation>Il database dei canali ricevuto non è valido; nessun canale è caricato.</translation>
    </message>
    <message>
        <source>The channel preferences could not be read.</source>
        <translation>Impossibile leggere le preferenze dei canali.</translation>
    </message>
    <message>
        <source>The channel preferences are not valid; the previous preferences are kept.</source>
        <translation>Le preferenze dei canali non sono valide; restano le preferenze precedenti.</translation>
    </message>
    <message>
        <source>The channel preferences could not be read from %1.</source>
        <translation>Impossibile leggere le preferenze dei canali da %1.</translation>
    </message>
    <message>
        <source>Unknown - %1 %2</source>
        <translation>Sconosciuto - %1 %2</translation>
    </message>
    <message>
        <source>The channel database takes too long to read; %1 of its %2 channels were loaded.</source>
        <translation>La lettura del database dei canali richiede troppo tempo; sono stati caricati %1 dei suoi %2 canali.</translation>
    </message>
    <message>
        <source>The channel database takes too long to read; only %1 of its channels were loaded.</source>
        <translation>La lettura del database dei canali richiede troppo tempo; sono stati caricati solo %1 dei suoi canali.</translation>
    </message>
    <message>
        <source>The channel preferences could not be written; the previous preferences are kept</source>
        <translation>Impossibile scrivere le preferenze dei canali; restano le preferenze precedenti</translation>
    </message>
    <message>
        <source>The channel preference could not be saved (%1)</source>
        <translation>Impossibile salvare la preferenza del canale (%1)</translation>
    </message>
    <message>
        <source>The channel preferences could not be saved</source>
        <translation>Impossibile salvare le preferenze dei canali</translation>
    </message>
    <message>
        <source>The channel preference could not be saved</source>
        <translation>Impossibile salvare la preferenza del canale</translation>
    </message>
    <message>
        <source>%1; the previous channels are kept.</source>
        <translation>%1; restano i canali precedenti.</translation>
    </message>
    <message>
        <source>%1; no channels are loaded.</source>
        <translation>%1; nessun canale è caricato.</translation>
    </message>
</context>
<context>
    <name>CommunicationsCommon</name>
    <message>
        <source>The channel preferences could not be read from the display</source>
        <translation>Non è stato possibile leggere le preferenze dei canali dal display</translation>
    </message>
    <message>
        <source>The channel preferences could not be written to the display</source>
        <translation>Non è stato possibile scrivere le preferenze dei canali sul display</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>errore %1</translation>
    </message>
    <message>
        <source>the display is not connected</source>
        <translation>il display non è connesso</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The channel preferences were written to the display</source>
        <translation>Le preferenze dei canali sono state scritte sul display</translation>
    </message>
</context>
<context>
    <name>ConfigClipboard</name>
    <message>
        <source>Nothing to paste: the clipboard is empty.</source>
        <translation>Niente da incollare: gli appunti sono vuoti.</translation>
    </message>
    <message>
        <source>Nothing to paste here: the clipboard holds nothing this list takes.</source>
        <translation>Niente da incollare qui: gli appunti non contengono nulla che questo elenco accetti.</translation>
    </message>
    <message>
        <source>Nothing pasted: what the clipboard holds could not be read.</source>
        <translation>Nulla incollato: impossibile leggere il contenuto degli appunti.</translation>
    </message>
    <message>
        <source>The file %1 could not be loaded: it is missing, damaged or not a saved part of a configuration.</source>
        <translation>Impossibile caricare il file %1: manca, è danneggiato o non è una parte salvata di una configurazione.</translation>
    </message>
    <message>
        <source>The file %1 is of another kind (%2) than what goes here (%3): nothing was loaded.</source>
        <translation>Il file %1 è di un altro tipo (%2) rispetto a ciò che va qui (%3): non è stato caricato nulla.</translation>
    </message>
    <message>
        <source>The file %1 could not be read: nothing was loaded.</source>
        <translation>Impossibile leggere il file %1: non è stato caricato nulla.</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Esportazione non riuscita</translation>
    </message>
</context>
<context>
    <name>ConfigRules</name>
    <message>
        <source>%1 must be %2</source>
        <translation>%1 deve essere %2</translation>
    </message>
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
        <source>%1 must be a whole number</source>
        <translation>%1 deve essere un numero intero</translation>
    </message>
    <message>
        <source>%1 is below %2</source>
        <translation>%1 è inferiore a %2</translation>
    </message>
    <message>
        <source>%1 is above %2</source>
        <translation>%1 è superiore a %2</translation>
    </message>
    <message>
        <source>%1: no event chosen</source>
        <translation>%1: nessun evento scelto</translation>
    </message>
    <message>
        <source>%1: no channel chosen</source>
        <translation>%1: nessun canale scelto</translation>
    </message>
    <message>
        <source>%1: nothing chosen</source>
        <translation>%1: nessuna scelta</translation>
    </message>
    <message>
        <source>%1 is listed more than once</source>
        <translation>%1 compare più di una volta</translation>
    </message>
    <message>
        <source>%1 %2 is used more than once</source>
        <translation>%1 %2 è usato più di una volta</translation>
    </message>
    <message>
        <source>%1 is not in the accepted form</source>
        <translation>%1 non ha il formato accettato</translation>
    </message>
    <message>
        <source>%1 is ticked on none of the entries</source>
        <translation>%1 non è spuntato in nessuna delle voci</translation>
    </message>
    <message>
        <source>%1 is ticked on more than one entry</source>
        <translation>%1 è spuntato in più di una voce</translation>
    </message>
</context>
<context>
    <name>ConfigTableModel</name>
    <message>
        <source>The table declares %1 columns and %2 rows; an axis holds at most %3 cells, so only the first %4 columns and %5 rows are shown.</source>
        <translation>La tabella dichiara %1 colonne e %2 righe; un asse contiene al massimo %3 celle, quindi sono mostrate solo le prime %4 colonne e %5 righe.</translation>
    </message>
</context>
<context>
    <name>ConfigVerbs</name>
    <message>
        <source>The table was not resized to %1 x %2: a table holds at most %3 columns and %3 rows.</source>
        <translation>La tabella non è stata ridimensionata a %1 x %2: una tabella ha al massimo %3 colonne e %3 righe.</translation>
    </message>
</context>
<context>
    <name>ConfigurationPresenter</name>
    <message>
        <source>%1 was not read: another file is still being read.</source>
        <translation>%1 non è stato letto: un altro file è ancora in lettura.</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>Lettura di %1...</translation>
    </message>
    <message>
        <source>%1 was not imported: no configuration is open.</source>
        <translation>%1 non è stato importato: nessuna configurazione è aperta.</translation>
    </message>
    <message>
        <source>%1 was not imported</source>
        <translation>%1 non è stato importato</translation>
    </message>
    <message>
        <source>%1: the configuration open when it started was replaced by another before it finished.</source>
        <translation>%1: la configurazione aperta all&apos;avvio è stata sostituita da un&apos;altra prima della fine.</translation>
    </message>
    <message>
        <source>%1: the configuration open when it started was closed before it finished.</source>
        <translation>%1: la configurazione aperta all&apos;avvio è stata chiusa prima della fine.</translation>
    </message>
    <message>
        <source>%1: what it was meant for was removed from the configuration before it finished.</source>
        <translation>%1: la destinazione è stata rimossa dalla configurazione prima della fine.</translation>
    </message>
    <message>
        <source>%1 was not imported: %2</source>
        <translation>%1 non è stato importato: %2</translation>
    </message>
    <message>
        <source>%1 was not imported whole: %2. The track keeps the lines read before that.</source>
        <translation>%1 non è stato importato per intero: %2. Il tracciato mantiene le linee lette fino a quel punto.</translation>
    </message>
</context>
<context>
    <name>DataLogFile</name>
    <message>
        <source>the file holds no samples</source>
        <translation>il file non contiene campioni</translation>
    </message>
    <message>
        <source>the file claims %1 channels that it cannot hold</source>
        <translation>il file dichiara %1 canali che non può contenere</translation>
    </message>
    <message>
        <source>channel %1 holds %2 values for %3 time stamps</source>
        <translation>il canale %1 contiene %2 valori per %3 marche temporali</translation>
    </message>
    <message>
        <source>the file unpacks to more than a data log can hold (%1 MiB)</source>
        <translation>il file decompresso supera quanto un registro dati può contenere (%1 MiB)</translation>
    </message>
    <message>
        <source>the file is damaged or is not a data log</source>
        <translation>il file è danneggiato o non è un registro dati</translation>
    </message>
    <message>
        <source>not enough memory for the file</source>
        <translation>memoria insufficiente per il file</translation>
    </message>
</context>
<context>
    <name>DataLogger</name>
    <message>
        <source>The display sends more than %1 channels: values of the further channels are not recorded.</source>
        <translation>Il display invia più di %1 canali: i valori degli altri canali non vengono registrati.</translation>
    </message>
</context>
<context>
    <name>DataLoggerPresenter</name>
    <message>
        <source>%1 was not read: another file is still being read.</source>
        <translation>%1 non è stato letto: un altro file è ancora in lettura.</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>Lettura di %1...</translation>
    </message>
    <message>
        <source>%1 was not opened: the recording shown when it started was cleared or replaced before it finished.</source>
        <translation>%1 non è stato aperto: la registrazione mostrata all&apos;avvio è stata cancellata o sostituita prima della fine.</translation>
    </message>
    <message>
        <source>Could not save the data log</source>
        <translation>Impossibile salvare il log dati</translation>
    </message>
</context>
<context>
    <name>DbcExport</name>
    <message>
        <source>Not a local file</source>
        <translation>Non è un file locale</translation>
    </message>
</context>
<context>
    <name>DbcVerbs</name>
    <message>
        <source>%1; lines that could not be read and were skipped: %2, the first at line %3</source>
        <translation>%1; righe non leggibili e saltate: %2, la prima alla riga %3</translation>
    </message>
    <message>
        <source>No enums found in DBC file: %1</source>
        <translation>Nessuna enumerazione trovata nel file DBC: %1</translation>
    </message>
    <message>
        <source>No enums found in DBC file: %1 (%2)</source>
        <translation>Nessuna enumerazione trovata nel file DBC: %1 (%2)</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>il file non può essere letto</translation>
    </message>
    <message>
        <source>Successfully imported %1 enums from DBC file: %2 (starting from ID %3)</source>
        <translation>%1 enumerazioni importate dal file DBC: %2 (a partire dall&apos;ID %3)</translation>
    </message>
    <message>
        <source>no message could be read from it</source>
        <translation>non è stato possibile leggere alcun messaggio</translation>
    </message>
    <message>
        <source>Failed to import DBC file as TX: %1 (%2)</source>
        <translation>Importazione del file DBC come TX non riuscita: %1 (%2)</translation>
    </message>
    <message>
        <source>Failed to import DBC file as RX: %1 (%2)</source>
        <translation>Importazione del file DBC come RX non riuscita: %1 (%2)</translation>
    </message>
    <message>
        <source>Successfully imported DBC file as new Tx message group: %1</source>
        <translation>File DBC importato come nuovo gruppo di messaggi Tx: %1</translation>
    </message>
    <message>
        <source>Successfully imported DBC file as new Rx message group: %1</source>
        <translation>File DBC importato come nuovo gruppo di messaggi Rx: %1</translation>
    </message>
    <message>
        <source>Failed to export to DBC format: %1 (%2)</source>
        <translation>Esportazione in formato DBC non riuscita: %1 (%2)</translation>
    </message>
    <message>
        <source>the data set is not known</source>
        <translation>il set di dati non è noto</translation>
    </message>
    <message>
        <source>Successfully exported CAN Tx data set to DBC format: %1</source>
        <translation>Set di dati CAN Tx esportato in formato DBC: %1</translation>
    </message>
    <message>
        <source>Failed to export CAN Tx data set to DBC format: %1 (%2)</source>
        <translation>Esportazione del set di dati CAN Tx in formato DBC non riuscita: %1 (%2)</translation>
    </message>
    <message>
        <source>Successfully exported CAN Rx data set to DBC format: %1</source>
        <translation>Set di dati CAN Rx esportato in formato DBC: %1</translation>
    </message>
    <message>
        <source>Failed to export CAN Rx data set to DBC format: %1 (%2)</source>
        <translation>Esportazione del set di dati CAN Rx in formato DBC non riuscita: %1 (%2)</translation>
    </message>
    <message>
        <source>only a CAN data set can be exported</source>
        <translation>si può esportare solo un set di dati CAN</translation>
    </message>
    <message>
        <source>Failed to import DBC file: %1 (%2)</source>
        <translation>Importazione del file DBC non riuscita: %1 (%2)</translation>
    </message>
    <message>
        <source>Failed to import DBC file: no file was named</source>
        <translation>Importazione del file DBC non riuscita: nessun file indicato</translation>
    </message>
    <message>
        <source>the list to import into is not known</source>
        <translation>l&apos;elenco in cui importare non è noto</translation>
    </message>
    <message>
        <source>the file is larger than a DBC file can be (%1 MiB)</source>
        <translation>il file è più grande di quanto possa essere un file DBC (%1 MiB)</translation>
    </message>
    <message>
        <source>the file could not be read to its end: %1</source>
        <translation>non è stato possibile leggere il file fino alla fine: %1</translation>
    </message>
</context>
<context>
    <name>FileWriteFailure</name>
    <message>
        <source>%1 could not be written</source>
        <translation>Impossibile scrivere %1</translation>
    </message>
    <message>
        <source>%1 could not be written (%2)</source>
        <translation>Impossibile scrivere %1 (%2)</translation>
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
        <translation>Il display non ha inviato l&apos;elenco dei log entro %1 secondi.</translation>
    </message>
    <message>
        <source>the display&apos;s web page</source>
        <translation>la pagina web del display</translation>
    </message>
    <message>
        <source>The display&apos;s list of logs could not be read: %1</source>
        <translation>Impossibile leggere l&apos;elenco dei log del display: %1</translation>
    </message>
    <message>
        <source>The display&apos;s list of logs could not be read: it is not in the form this application knows.</source>
        <translation>Impossibile leggere l&apos;elenco dei log del display: non è nella forma che questa applicazione conosce.</translation>
    </message>
    <message>
        <source>No display connected</source>
        <translation>Nessun display connesso</translation>
    </message>
    <message>
        <source>Local download path not set</source>
        <translation>Cartella di download locale non impostata</translation>
    </message>
    <message>
        <source>Invalid log name</source>
        <translation>Nome del log non valido</translation>
    </message>
    <message>
        <source>Download already running</source>
        <translation>Download già in corso</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annullato</translation>
    </message>
    <message>
        <source>Cannot create destination directory: %1 (%2)</source>
        <translation>Impossibile creare la cartella di destinazione: %1 (%2)</translation>
    </message>
    <message>
        <source>Unable to open destination file</source>
        <translation>Impossibile aprire il file di destinazione</translation>
    </message>
</context>
<context>
    <name>LogFileDownload</name>
    <message>
        <source>Incomplete download: %1 of %2 bytes received</source>
        <translation>Download incompleto: ricevuti %1 di %2 byte</translation>
    </message>
    <message>
        <source>Downloaded log does not match its listed hash</source>
        <translation>Il log scaricato non corrisponde al suo hash indicato</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Settings could not be saved (%1); the settings file was left as it was.</source>
        <translation>Impossibile salvare le impostazioni (%1); il file delle impostazioni è rimasto invariato.</translation>
    </message>
    <message>
        <source>its folder %1 cannot be written</source>
        <translation>la cartella %1 non è scrivibile</translation>
    </message>
    <message>
        <source>its folder %1 cannot be written (%2)</source>
        <translation>non è possibile scrivere nella sua cartella %1 (%2)</translation>
    </message>
</context>
<context>
    <name>TableSurfacePlot</name>
    <message>
        <source>The surface is not drawn: the table has %1 x %2 cells, more than the %3 a surface shows.</source>
        <translation>La superficie non viene disegnata: la tabella ha %1 x %2 celle, più delle %3 che una superficie mostra.</translation>
    </message>
</context>
<context>
    <name>TrackMap</name>
    <message>
        <source>No map tiles</source>
        <translation>Nessuna tessera di mappa</translation>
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
        <translation>Impossibile avviare un browser web per mostrare %1 (%2).</translation>
    </message>
</context>
<context>
    <name>TrackMapLines</name>
    <message>
        <source>a feature has no geometry</source>
        <translation>un elemento non ha geometria</translation>
    </message>
    <message>
        <source>a line has no properties</source>
        <translation>una linea non ha proprietà</translation>
    </message>
</context>
</TS>
