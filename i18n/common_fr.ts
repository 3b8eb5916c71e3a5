<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ChannelManager</name>
    <message>
        <source>Unable to load channels. Please try writing to a device, reading back and then saving.</source>
        <translation>Impossible de charger les canaux. Essayez d&apos;écrire sur un appareil, de relire puis d&apos;enregistrer.</translation>
    </message>
    <message>
        <source>The channel database could not be read whole; some channels, units or preferences may be missing.</source>
        <translation>La base de données des canaux n&apos;a pas pu être lue entièrement ; certains canaux, unités ou préférences peuvent manquer.</translation>
    </message>
    <message>
        <source>The received channel database is not valid; the previous channels are kept.</source>
        <translation>La base de données des canaux reçue n&apos;est pas valide ; les canaux précédents sont conservés.</translation>
    </message>
    <message>
        <source>The received channel database is not valid; no channels are loaded.</source>
        <translation>La base de données des canaux reçue n&apos;est pas valide ; aucun canal n&apos;est chargé.</translation>
    </message>
    <message>
        <source>The channel preferences could not be read.</source>
        <translation>Les préférences des canaux n&apos;ont pas pu être lues.</translation>
    </message>
    <message>
        <source>The channel preferences are not valid; the previous preferences are kept.</source>
        <translation>Les préférences des canaux ne sont pas valides ; les préférences précédentes sont conservées.</translation>
    </message>
    <message>
        <source>The channel preferences could not be read from %1.</source>
        <translation>Les préférences des canaux n&apos;ont pas pu être lues depuis %1.</translation>
    </message>
    <message>
        <source>Unknown - %1 %2</source>
        <translation>Inconnu - %1 %2</translation>
    </message>
    <message>
        <source>The channel database takes too long to read; %1 of its %2 channels were loaded.</source>
        <translation>La lecture de la base de données des canaux prend trop de temps ; %1 de ses %2 canaux ont été chargés.</translation>
    </message>
    <message>
        <source>The channel database takes too long to read; only %1 of its channels were loaded.</source>
        <translation>La lecture de la base de données des canaux prend trop de temps ; seuls %1 de ses canaux ont été chargés.</translation>
    </message>
    <message>
        <source>The channel preferences could not be written; the previous preferences are kept</source>
        <translation>Les préférences des canaux n&apos;ont pas pu être écrites&#xa0;; les préférences précédentes sont conservées</translation>
    </message>
    <message>
        <source>The channel preference could not be saved (%1)</source>
        <translation>La préférence du canal n&apos;a pas pu être enregistrée (%1)</translation>
    </message>
    <message>
        <source>The channel preferences could not be saved</source>
        <translation>Les préférences des canaux n&apos;ont pas pu être enregistrées</translation>
    </message>
    <message>
        <source>The channel preference could not be saved</source>
        <translation>La préférence du canal n&apos;a pas pu être enregistrée</translation>
    </message>
    <message>
        <source>%1; the previous channels are kept.</source>
        <translation>%1&#xa0;; les canaux précédents sont conservés.</translation>
    </message>
    <message>
        <source>%1; no channels are loaded.</source>
        <translation>%1&#xa0;; aucun canal n&apos;est chargé.</translation>
    </message>
</context>
<context>
    <name>CommunicationsCommon</name>
    <message>
        <source>The channel preferences could not be read from the display</source>
        <translation>Les préférences des canaux n&apos;ont pas pu être lues depuis l&apos;écran</translation>
    </message>
    <message>
        <source>The channel preferences could not be written to the display</source>
        <translation>Les préférences des canaux n&apos;ont pas pu être écrites sur l&apos;écran</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>erreur %1</translation>
    </message>
    <message>
        <source>the display is not connected</source>
        <translation>l&apos;afficheur n&apos;est pas connecté</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The channel preferences were written to the display</source>
        <translation>Les préférences des canaux ont été écrites sur l&apos;afficheur</translation>
    </message>
</context>
<context>
    <name>ConfigClipboard</name>
    <message>
        <source>Nothing to paste: the clipboard is empty.</source>
        <translation>Rien à coller : le presse-papiers est vide.</translation>
    </message>
    <message>
        <source>Nothing to paste here: the clipboard holds nothing this list takes.</source>
        <translation>Rien à coller ici : le presse-papiers ne contient rien que cette liste accepte.</translation>
    </message>
    <message>
        <source>Nothing pasted: what the clipboard holds could not be read.</source>
        <translation>Rien n&apos;a été collé : le contenu du presse-papiers n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>The file %1 could not be loaded: it is missing, damaged or not a saved part of a configuration.</source>
        <translation>Impossible de charger le fichier %1 : il est absent, endommagé ou n&apos;est pas une partie enregistrée d&apos;une configuration.</translation>
    </message>
    <message>
        <source>The file %1 is of another kind (%2) than what goes here (%3): nothing was loaded.</source>
        <translation>Le fichier %1 est d&apos;un autre type (%2) que ce qui va ici (%3) : rien n&apos;a été chargé.</translation>
    </message>
    <message>
        <source>The file %1 could not be read: nothing was loaded.</source>
        <translation>Impossible de lire le fichier %1 : rien n&apos;a été chargé.</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Échec de l&apos;exportation</translation>
    </message>
</context>
<context>
    <name>ConfigRules</name>
    <message>
        <source>%1 must be %2</source>
        <translation>%1 doit valoir %2</translation>
    </message>
    <message>
        <source>%1 must be %2 to %3</source>
        <translation>%1 doit être compris entre %2 et %3</translation>
    </message>
    <message>
        <source>%1 must be %2 or more</source>
        <translation>%1 doit être au moins %2</translation>
    </message>
    <message>
        <source>%1 must be %2 or less</source>
        <translation>%1 doit être au plus %2</translation>
    </message>
    <message>
        <source>%1 must be a whole number</source>
        <translation>%1 doit être un nombre entier</translation>
    </message>
    <message>
        <source>%1 is below %2</source>
        <translation>%1 est inférieur à %2</translation>
    </message>
    <message>
        <source>%1 is above %2</source>
        <translation>%1 est supérieur à %2</translation>
    </message>
    <message>
        <source>%1: no event chosen</source>
        <translation>%1&#xa0;: aucun événement choisi</translation>
    </message>
    <message>
        <source>%1: no channel chosen</source>
        <translation>%1&#xa0;: aucun canal choisi</translation>
    </message>
    <message>
        <source>%1: nothing chosen</source>
        <translation>%1&#xa0;: rien n&apos;est choisi</translation>
    </message>
    <message>
        <source>%1 is listed more than once</source>
        <translation>%1 figure plusieurs fois</translation>
    </message>
    <message>
        <source>%1 %2 is used more than once</source>
        <translation>%1 %2 est utilisé plusieurs fois</translation>
    </message>
    <message>
        <source>%1 is not in the accepted form</source>
        <translation>%1 n&apos;a pas le format accepté</translation>
    </message>
    <message>
        <source>%1 is ticked on none of the entries</source>
        <translation>%1 n&apos;est coché pour aucune des entrées</translation>
    </message>
    <message>
        <source>%1 is ticked on more than one entry</source>
        <translation>%1 est coché pour plus d&apos;une entrée</translation>
    </message>
</context>
<context>
    <name>ConfigTableModel</name>
    <message>
        <source>The table declares %1 columns and %2 rows; an axis holds at most %3 cells, so only the first %4 columns and %5 rows are shown.</source>
        <translation>Le tableau déclare %1 colonnes et %2 lignes ; un axe contient au plus %3 cellules, seules les %4 premières colonnes et les %5 premières lignes sont donc affichées.</translation>
    </message>
</context>
<context>
    <name>ConfigVerbs</name>
    <message>
        <source>The table was not resized to %1 x %2: a table holds at most %3 columns and %3 rows.</source>
        <translation>La table n&apos;a pas été redimensionnée en %1 x %2 : une table compte au plus %3 colonnes et %3 lignes.</translation>
    </message>
</context>
<context>
    <name>ConfigurationPresenter</name>
    <message>
        <source>%1 was not read: another file is still being read.</source>
        <translation>%1 n&apos;a pas été lu : un autre fichier est encore en cours de lecture.</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>Lecture de %1...</translation>
    </message>
    <message>
        <source>%1 was not imported: no configuration is open.</source>
        <translation>%1 n&apos;a pas été importé : aucune configuration n&apos;est ouverte.</translation>
    </message>
    <message>
        <source>%1 was not imported</source>
        <translation>%1 n&apos;a pas été importé</translation>
    </message>
    <message>
        <source>%1: the configuration open when it started was replaced by another before it finished.</source>
        <translation>%1 : la configuration ouverte au démarrage a été remplacée par une autre avant la fin.</translation>
    </message>
    <message>
        <source>%1: the configuration open when it started was closed before it finished.</source>
        <translation>%1 : la configuration ouverte au démarrage a été fermée avant la fin.</translation>
    </message>
    <message>
        <source>%1: what it was meant for was removed from the configuration before it finished.</source>
        <translation>%1 : sa destination a été retirée de la configuration avant la fin.</translation>
    </message>
    <message>
        <source>%1 was not imported: %2</source>
        <translation>%1 n'a pas été importé : %2</translation>
    </message>
    <message>
        <source>%1 was not imported whole: %2. The track keeps the lines read before that.</source>
        <translation>%1 n'a pas été importé entièrement : %2. Le circuit garde les lignes lues jusque-là.</translation>
    </message>
</context>
<context>
    <name>DataLogFile</name>
    <message>
        <source>the file holds no samples</source>
        <translation>le fichier ne contient aucun échantillon</translation>
    </message>
    <message>
        <source>the file claims %1 channels that it cannot hold</source>
        <translation>le fichier annonce %1 canaux qu&apos;il ne peut pas contenir</translation>
    </message>
    <message>
        <source>channel %1 holds %2 values for %3 time stamps</source>
        <translation>le canal %1 contient %2 valeurs pour %3 horodatages</translation>
    </message>
    <message>
        <source>the file unpacks to more than a data log can hold (%1 MiB)</source>
        <translation>le fichier se décompresse en plus qu&apos;un journal de données ne peut contenir (%1 Mio)</translation>
    </message>
    <message>
        <source>the file is damaged or is not a data log</source>
        <translation>le fichier est endommagé ou n&apos;est pas un journal de données</translation>
    </message>
    <message>
        <source>not enough memory for the file</source>
        <translation>pas assez de mémoire pour le fichier</translation>
    </message>
</context>
<context>
    <name>DataLogger</name>
    <message>
        <source>The display sends more than %1 channels: values of the further channels are not recorded.</source>
        <translation>L&apos;écran envoie plus de %1 canaux : les valeurs des canaux suivants ne sont pas enregistrées.</translation>
    </message>
</context>
<context>
    <name>DataLoggerPresenter</name>
    <message>
        <source>%1 was not read: another file is still being read.</source>
        <translation>%1 n&apos;a pas été lu : un autre fichier est encore en cours de lecture.</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>Lecture de %1...</translation>
    </message>
    <message>
        <source>%1 was not opened: the recording shown when it started was cleared or replaced before it finished.</source>
        <translation>%1 n&apos;a pas été ouvert : l&apos;enregistrement affiché au démarrage a été effacé ou remplacé avant la fin.</translation>
    </message>
    <message>
        <source>Could not save the data log</source>
        <translation>Impossible de sauvegarder l&apos;enregistrement de données</translation>
    </message>
</context>
<context>
    <name>DbcExport</name>
    <message>
        <source>Not a local file</source>
        <translation>Pas un fichier local</translation>
    </message>
</context>
<context>
    <name>DbcVerbs</name>
    <message>
        <source>%1; lines that could not be read and were skipped: %2, the first at line %3</source>
        <translation>%1 ; lignes illisibles ignorées : %2, la première à la ligne %3</translation>
    </message>
    <message>
        <source>No enums found in DBC file: %1</source>
        <translation>Aucune énumération trouvée dans le fichier DBC : %1</translation>
    </message>
    <message>
        <source>No enums found in DBC file: %1 (%2)</source>
        <translation>Aucune énumération trouvée dans le fichier DBC : %1 (%2)</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>le fichier ne peut pas être lu</translation>
    </message>
    <message>
        <source>Successfully imported %1 enums from DBC file: %2 (starting from ID %3)</source>
        <translation>%1 énumérations importées du fichier DBC : %2 (à partir de l&apos;ID %3)</translation>
    </message>
    <message>
        <source>no message could be read from it</source>
        <translation>aucun message n&apos;a pu y être lu</translation>
    </message>
    <message>
        <source>Failed to import DBC file as TX: %1 (%2)</source>
        <translation>Échec de l&apos;import du fichier DBC en TX : %1 (%2)</translation>
    </message>
    <message>
        <source>Failed to import DBC file as RX: %1 (%2)</source>
        <translation>Échec de l&apos;import du fichier DBC en RX : %1 (%2)</translation>
    </message>
    <message>
        <source>Successfully imported DBC file as new Tx message group: %1</source>
        <translation>Fichier DBC importé comme nouveau groupe de messages Tx : %1</translation>
    </message>
    <message>
        <source>Successfully imported DBC file as new Rx message group: %1</source>
        <translation>Fichier DBC importé comme nouveau groupe de messages Rx : %1</translation>
    </message>
    <message>
        <source>Failed to export to DBC format: %1 (%2)</source>
        <translation>Échec de l&apos;export au format DBC : %1 (%2)</translation>
    </message>
    <message>
        <source>the data set is not known</source>
        <translation>le jeu de données est inconnu</translation>
    </message>
    <message>
        <source>Successfully exported CAN Tx data set to DBC format: %1</source>
        <translation>Jeu de données CAN Tx exporté au format DBC : %1</translation>
    </message>
    <message>
        <source>Failed to export CAN Tx data set to DBC format: %1 (%2)</source>
        <translation>Échec de l&apos;export du jeu de données CAN Tx au format DBC : %1 (%2)</translation>
    </message>
    <message>
        <source>Successfully exported CAN Rx data set to DBC format: %1</source>
        <translation>Jeu de données CAN Rx exporté au format DBC : %1</translation>
    </message>
    <message>
        <source>Failed to export CAN Rx data set to DBC format: %1 (%2)</source>
        <translation>Échec de l&apos;export du jeu de données CAN Rx au format DBC : %1 (%2)</translation>
    </message>
    <message>
        <source>only a CAN data set can be exported</source>
        <translation>seul un jeu de données CAN peut être exporté</translation>
    </message>
    <message>
        <source>Failed to import DBC file: %1 (%2)</source>
        <translation>Échec de l&apos;import du fichier DBC : %1 (%2)</translation>
    </message>
    <message>
        <source>Failed to import DBC file: no file was named</source>
        <translation>Échec de l&apos;import du fichier DBC : aucun fichier n&apos;a été indiqué</translation>
    </message>
    <message>
        <source>the list to import into is not known</source>
        <translation>la liste de destination de l&apos;import est inconnue</translation>
    </message>
    <message>
        <source>the file is larger than a DBC file can be (%1 MiB)</source>
        <translation>le fichier est plus grand qu&apos;un fichier DBC ne peut l&apos;être (%1 Mio)</translation>
    </message>
    <message>
        <source>the file could not be read to its end: %1</source>
        <translation>le fichier n&apos;a pas pu être lu jusqu&apos;à la fin : %1</translation>
    </message>
</context>
<context>
    <name>FileWriteFailure</name>
    <message>
        <source>%1 could not be written</source>
        <translation>%1 n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <source>%1 could not be written (%2)</source>
        <translation>%1 n&apos;a pas pu être écrit (%2)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>LogDownloadPresenter</name>
    <message>
        <source>The display did not send its list of logs within %1 seconds.</source>
        <translation>L&apos;afficheur n&apos;a pas envoyé sa liste d&apos;enregistrements dans les %1 secondes.</translation>
    </message>
    <message>
        <source>the display&apos;s web page</source>
        <translation>la page web de l&apos;afficheur</translation>
    </message>
    <message>
        <source>The display&apos;s list of logs could not be read: %1</source>
        <translation>Impossible de lire la liste des enregistrements de l&apos;afficheur : %1</translation>
    </message>
    <message>
        <source>The display&apos;s list of logs could not be read: it is not in the form this application knows.</source>
        <translation>Impossible de lire la liste des enregistrements de l&apos;afficheur : elle n&apos;a pas la forme que cette application connaît.</translation>
    </message>
    <message>
        <source>No display connected</source>
        <translation>Aucun afficheur connecté</translation>
    </message>
    <message>
        <source>Local download path not set</source>
        <translation>Dossier de téléchargement local non défini</translation>
    </message>
    <message>
        <source>Invalid log name</source>
        <translation>Nom d&apos;enregistrement non valide</translation>
    </message>
    <message>
        <source>Download already running</source>
        <translation>Téléchargement déjà en cours</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Cannot create destination directory: %1 (%2)</source>
        <translation>Impossible de créer le dossier de destination : %1 (%2)</translation>
    </message>
    <message>
        <source>Unable to open destination file</source>
        <translation>Impossible d&apos;ouvrir le fichier de destination</translation>
    </message>
</context>
<context>
    <name>LogFileDownload</name>
    <message>
        <source>Incomplete download: %1 of %2 bytes received</source>
        <translation>Téléchargement incomplet&#xa0;: %1 octets reçus sur %2</translation>
    </message>
    <message>
        <source>Downloaded log does not match its listed hash</source>
        <translation>L&apos;enregistrement téléchargé ne correspond pas à son empreinte indiquée</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Settings could not be saved (%1); the settings file was left as it was.</source>
        <translation>Les paramètres n&apos;ont pas pu être enregistrés (%1) ; le fichier de paramètres est resté tel quel.</translation>
    </message>
    <message>
        <source>its folder %1 cannot be written</source>
        <translation>le dossier %1 n&apos;est pas accessible en écriture</translation>
    </message>
    <message>
        <source>its folder %1 cannot be written (%2)</source>
        <translation>son dossier %1 n&apos;est pas accessible en écriture (%2)</translation>
    </message>
</context>
<context>
    <name>TableSurfacePlot</name>
    <message>
        <source>The surface is not drawn: the table has %1 x %2 cells, more than the %3 a surface shows.</source>
        <translation>La surface n&apos;est pas dessinée : le tableau a %1 x %2 cellules, plus que les %3 qu&apos;une surface affiche.</translation>
    </message>
</context>
<context>
    <name>TrackMap</name>
    <message>
        <source>No map tiles</source>
        <translation>Aucune tuile de carte</translation>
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
        <translation>Aucun navigateur web n&apos;a pu être lancé pour afficher %1 (%2).</translation>
    </message>
</context>
<context>
    <name>TrackMapLines</name>
    <message>
        <source>a feature has no geometry</source>
        <translation>une entité n'a pas de géométrie</translation>
    </message>
    <message>
        <source>a line has no properties</source>
        <translation>une ligne n'a pas de propriétés</translation>
    </message>
</context>
</TS>
