<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AlarmSetup</name>
    <message>
        <source>Alarms</source>
        <translation>Alarmes</translation>
    </message>
    <message>
        <source>Alarms are evaluated in priority order; an alarm stays active until its acknowledge event occurs or its auto-acknowledge time has passed. The display keeps the channels Alarm Message, Alarm Priority and Alarm Value, and raises the events Alarm Begin and Alarm End.</source>
        <translation>Les alarmes sont évaluées par ordre de priorité&#xa0;; une alarme reste active jusqu&apos;à ce que son événement d&apos;acquittement se produise ou que son délai d&apos;acquittement automatique soit écoulé. L&apos;afficheur tient à jour les canaux Alarm Message, Alarm Priority et Alarm Value, et déclenche les événements Alarm Begin et Alarm End.</translation>
    </message>
    <message>
        <source>Add Alarm</source>
        <translation>Ajouter une alarme</translation>
    </message>
</context>
<context>
    <name>AnalogChannelView</name>
    <message>
        <source>Analog Inputs</source>
        <translation>Entrées analogiques</translation>
    </message>
    <message>
        <source>Voltage Channel %1</source>
        <translation>Canal de tension %1</translation>
    </message>
</context>
<context>
    <name>AssetLibraryView</name>
    <message>
        <source>Add to the library</source>
        <translation>Ajouter à la bibliothèque</translation>
    </message>
    <message>
        <source>Add to the display&apos;s files</source>
        <translation>Ajouter aux fichiers de l&apos;afficheur</translation>
    </message>
    <message>
        <source>On the display</source>
        <translation>Sur l&apos;afficheur</translation>
    </message>
    <message>
        <source>No files.</source>
        <translation>Aucun fichier.</translation>
    </message>
    <message>
        <source>The display&apos;s files show here after reading its configuration.</source>
        <translation>Les fichiers de l&apos;afficheur s&apos;affichent ici après la lecture de sa configuration.</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Ajouter...</translation>
    </message>
    <message>
        <source>Copy to Library</source>
        <translation>Copier dans la bibliothèque</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliothèque</translation>
    </message>
    <message>
        <source>Your own files, ready for any configuration.</source>
        <translation>Vos propres fichiers, prêts pour toute configuration.</translation>
    </message>
    <message>
        <source>Copy to Display</source>
        <translation>Copier sur l&apos;afficheur</translation>
    </message>
    <message>
        <source>%1 could not be removed.</source>
        <translation>Impossible de supprimer %1.</translation>
    </message>
    <message>
        <source>on the display only, no copy on this computer</source>
        <translation>seulement sur l&apos;afficheur, aucune copie sur cet ordinateur</translation>
    </message>
</context>
<context>
    <name>AsyncCrashSender</name>
    <message>
        <source>Downloading Crash Report from Device</source>
        <translation>Téléchargement du rapport de plantage depuis l&apos;appareil</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>Échec du téléchargement</translation>
    </message>
    <message>
        <source>Uploading Crash Report to Server</source>
        <translation>Envoi du rapport de plantage au serveur</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>Échec de l&apos;envoi</translation>
    </message>
    <message>
        <source>The display&apos;s crash report is larger than %1; it was not sent.</source>
        <translation>Le rapport de plantage de l&apos;afficheur dépasse %1&#xa0;; il n&apos;a pas été envoyé.</translation>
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
        <translation>Paramètres Bluetooth</translation>
    </message>
    <message>
        <source>Start Pairing</source>
        <translation>Lancer l&apos;appairage</translation>
    </message>
    <message>
        <source>Save Bluetooth Settings</source>
        <translation>Enregistrer les paramètres Bluetooth</translation>
    </message>
    <message>
        <source>The display is looking for a device to pair with</source>
        <translation>L&apos;afficheur recherche un appareil à appairer</translation>
    </message>
</context>
<context>
    <name>CameraInputSelector</name>
    <message>
        <source>Cameras</source>
        <translation>Caméras</translation>
    </message>
    <message>
        <source>Select Camera Input %1</source>
        <translation>Choisir l&apos;entrée caméra %1</translation>
    </message>
    <message>
        <source>Camera input %1 selected on the display</source>
        <translation>Entrée caméra %1 choisie sur l&apos;afficheur</translation>
    </message>
</context>
<context>
    <name>Can</name>
    <message>
        <source>Monitor</source>
        <translation>Moniteur</translation>
    </message>
</context>
<context>
    <name>CanBusView</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Réception</translation>
    </message>
    <message>
        <source>Transmit</source>
        <translation>Émission</translation>
    </message>
    <message>
        <source>OBD2 Client</source>
        <translation>Client OBD2</translation>
    </message>
    <message>
        <source>OBD2 Server</source>
        <translation>Serveur OBD2</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Hexadécimal</translation>
    </message>
    <message>
        <source>CAN Bus Settings</source>
        <translation>Paramètres du bus CAN</translation>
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
        <translation>ACTIF</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>OBD2 Server Settings</source>
        <translation>Paramètres du serveur OBD2</translation>
    </message>
    <message>
        <source>Export Server Config</source>
        <translation>Exporter la config. serveur</translation>
    </message>
    <message>
        <source>Import Server Config</source>
        <translation>Importer la config. serveur</translation>
    </message>
    <message>
        <source>Encode formulas read the channel&apos;s current value as &quot;value&quot; and give one number, written big-endian into the byte count, or an array of bytes. Examples: value, value * 10, int(value), [value, 0xFF], value &gt; 50 ? 0x01 : 0x00. An empty formula answers zero bytes.</source>
        <translation>Les formules d&apos;encodage lisent la valeur actuelle du canal sous le nom &quot;value&quot; et donnent un nombre, écrit en big-endian sur le nombre d&apos;octets, ou un tableau d&apos;octets. Exemples : value, value * 10, int(value), [value, 0xFF], value &gt; 50 ? 0x01 : 0x00. Une formule vide donne zéro octet.</translation>
    </message>
</context>
<context>
    <name>CanDataSets</name>
    <message>
        <source>DBC: </source>
        <translation>DBC&#xa0;: </translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Export as DBC</source>
        <translation>Exporter en DBC</translation>
    </message>
    <message>
        <source>Import from DBC</source>
        <translation>Importer depuis un DBC</translation>
    </message>
    <message>
        <source>Data Sets</source>
        <translation>Jeux de données</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>New Data Set</source>
        <translation>Nouveau jeu de données</translation>
    </message>
    <message>
        <source>Data Set Messages</source>
        <translation>Messages du jeu de données</translation>
    </message>
    <message>
        <source>Add Message</source>
        <translation>Ajouter un message</translation>
    </message>
    <message>
        <source>Signals</source>
        <translation>Signaux</translation>
    </message>
    <message>
        <source>Add Signal</source>
        <translation>Ajouter un signal</translation>
    </message>
</context>
<context>
    <name>CanFrameDiagram</name>
    <message>
        <source>Byte %1</source>
        <translation>Octet %1</translation>
    </message>
</context>
<context>
    <name>CanMonitorView</name>
    <message>
        <source>Choose a bus</source>
        <translation>Choisissez un bus</translation>
    </message>
    <message>
        <source>Invalid identifier</source>
        <translation>Identifiant non valide</translation>
    </message>
    <message>
        <source>At most 8 data bytes</source>
        <translation>8 octets de données au maximum</translation>
    </message>
    <message>
        <source>Invalid data byte: </source>
        <translation>Octet de données non valide&#xa0;: </translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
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
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>ID (hex)</source>
        <translation>ID (hex)</translation>
    </message>
    <message>
        <source>ID (dec)</source>
        <translation>ID (déc)</translation>
    </message>
    <message>
        <source>Data bytes (hex), e.g. 01 A0 FF</source>
        <translation>Octets de données (hex), ex. 01 A0 FF</translation>
    </message>
    <message>
        <source>Data bytes (dec), e.g. 1 160 255</source>
        <translation>Octets de données (déc), ex. 1 160 255</translation>
    </message>
    <message>
        <source>Send Frame</source>
        <translation>Envoyer la trame</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Appareil</translation>
    </message>
</context>
<context>
    <name>ChannelPreferences</name>
    <message>
        <source>Bulk Channel Change</source>
        <translation>Modification groupée des canaux</translation>
    </message>
    <message>
        <source>Current Unit</source>
        <translation>Unité actuelle</translation>
    </message>
    <message>
        <source>Change To Unit</source>
        <translation>Changer en unité</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Reset all filters to default</source>
        <translation>Réinitialiser tous les filtres</translation>
    </message>
    <message>
        <source>Individual Channels</source>
        <translation>Canaux individuels</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Decimal Places</source>
        <translation>Décimales</translation>
    </message>
    <message>
        <source>LP Filter (Hz)</source>
        <translation>Filtre PB (Hz)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Base Unit</source>
        <translation>Unité base</translation>
    </message>
    <message>
        <source>Change Unit</source>
        <translation>Changer d&apos;unité</translation>
    </message>
    <message>
        <source>Filters:</source>
        <translation>Filtres&#xa0;:</translation>
    </message>
    <message>
        <source>Reset decimal places</source>
        <translation>Réinitialiser les décimales</translation>
    </message>
    <message>
        <source>Clear filter</source>
        <translation>Effacer le filtre</translation>
    </message>
    <message>
        <source>The channel list shows once the channel catalogue has loaded.</source>
        <translation>La liste des canaux s&apos;affiche dès que le catalogue des canaux est chargé.</translation>
    </message>
</context>
<context>
    <name>ColorSlider</name>
    <message>
        <source>Use the Plus or Minus key to increase or decrease values.</source>
        <translation>Utilisez la touche Plus ou Moins pour augmenter ou diminuer les valeurs.</translation>
    </message>
    <message>
        <source>Press Shift or Ctrl+Shift Key to more precise adjustments</source>
        <translation>Appuyez sur Maj ou Ctrl+Maj pour des réglages plus précis</translation>
    </message>
</context>
<context>
    <name>ConditionListEditor</name>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Add Condition</source>
        <translation>Ajouter une condition</translation>
    </message>
</context>
<context>
    <name>ConditionalLogic</name>
    <message>
        <source>Conditional Logic</source>
        <translation>Logique conditionnelle</translation>
    </message>
    <message>
        <source>Add Condition Group</source>
        <translation>Ajouter un groupe de conditions</translation>
    </message>
    <message>
        <source>Condition Sets</source>
        <translation>Jeux de conditions</translation>
    </message>
    <message>
        <source>Add Condition Set</source>
        <translation>Ajouter un jeu de conditions</translation>
    </message>
</context>
<context>
    <name>ConfigCalibrationTable</name>
    <message>
        <source>Input [Ω]</source>
        <translation>Entrée [Ω]</translation>
    </message>
    <message>
        <source>Input [V]</source>
        <translation>Entrée [V]</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Calibration Points</source>
        <translation>Points d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Import Cal Table</source>
        <translation>Importer la table d&apos;étal.</translation>
    </message>
    <message>
        <source>Export Cal Table</source>
        <translation>Exporter la table d&apos;étal.</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
</context>
<context>
    <name>ConfigChannelPicker</name>
    <message>
        <source>Set to Default</source>
        <translation>Rétablir la valeur par défaut</translation>
    </message>
</context>
<context>
    <name>ConfigColourField</name>
    <message>
        <source>Not saved: %1 needs six or eight hexadecimal digits, such as #ff8800</source>
        <translation>Non enregistré&#xa0;: %1 demande six ou huit chiffres hexadécimaux, par exemple #ff8800</translation>
    </message>
</context>
<context>
    <name>ConfigEnumIdPicker</name>
    <message>
        <source>Standard Enums</source>
        <translation>Énumérations standard</translation>
    </message>
    <message>
        <source>User Enums</source>
        <translation>Énumérations utilisateur</translation>
    </message>
</context>
<context>
    <name>ConfigFilePicker</name>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
</context>
<context>
    <name>ConfigListEditor</name>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Item %1</source>
        <translation>Élément %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>The display has none.</source>
        <translation>L&apos;afficheur n&apos;en a aucun.</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
</context>
<context>
    <name>ConfigNamedIndexPicker</name>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
</context>
<context>
    <name>ConfigTabbedList</name>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Unnamed</source>
        <translation>Sans nom</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Vers la gauche</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Vers la droite</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
</context>
<context>
    <name>ConfigTextField</name>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Not saved: %1 %2</source>
        <translation>Non enregistré&#xa0;: %1 %2</translation>
    </message>
    <message>
        <source>Not saved: %1 is not in the accepted form</source>
        <translation>Non enregistré&#xa0;: %1 n&apos;a pas le format accepté</translation>
    </message>
</context>
<context>
    <name>ConfigValueList</name>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
</context>
<context>
    <name>ConnectedStatus</name>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Display found, connecting</source>
        <translation>Afficheur trouvé, connexion en cours</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>Serial number %1</source>
        <translation>Numéro de série %1</translation>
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
        <translation>Compteurs</translation>
    </message>
    <message>
        <source>Add Counter</source>
        <translation>Ajouter un compteur</translation>
    </message>
</context>
<context>
    <name>DbcFileDialog</name>
    <message>
        <source>Export CAN Tx Data Set as DBC</source>
        <translation>Exporter le jeu de données CAN Tx en DBC</translation>
    </message>
    <message>
        <source>Export CAN Rx Data Set as DBC</source>
        <translation>Exporter le jeu de données CAN Rx en DBC</translation>
    </message>
    <message>
        <source>Import CAN Tx Data Set from DBC</source>
        <translation>Importer un jeu de données CAN Tx depuis un DBC</translation>
    </message>
    <message>
        <source>Import CAN Rx Data Set from DBC</source>
        <translation>Importer un jeu de données CAN Rx depuis un DBC</translation>
    </message>
    <message>
        <source>Select DBC File</source>
        <translation>Choisir un fichier DBC</translation>
    </message>
    <message>
        <source>DBC files (*.dbc)</source>
        <translation>Fichiers DBC (*.dbc)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>Details</name>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
</context>
<context>
    <name>Developer</name>
    <message>
        <source>Developer</source>
        <translation>Développeur</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Channel Database</source>
        <translation>Base de données des canaux</translation>
    </message>
</context>
<context>
    <name>DevicePresenter</name>
    <message>
        <source>File left out of the configuration, its name is too long:</source>
        <translation>Fichier exclu de la configuration, son nom est trop long&#xa0;:</translation>
    </message>
    <message>
        <source>The configuration was not saved: a device file cannot be read:</source>
        <translation>La configuration n&apos;a pas été enregistrée&#xa0;: un fichier de l&apos;appareil est illisible&#xa0;:</translation>
    </message>
    <message>
        <source>Could not save the configuration to %1</source>
        <translation>Impossible d&apos;enregistrer la configuration dans %1</translation>
    </message>
    <message>
        <source>Screen Export Failed</source>
        <translation>Échec de l&apos;export de l&apos;écran</translation>
    </message>
    <message>
        <source>Screen Export Complete</source>
        <translation>Export de l&apos;écran terminé</translation>
    </message>
    <message>
        <source>Layer Export Failed</source>
        <translation>Échec de l&apos;export du calque</translation>
    </message>
    <message>
        <source>Layer Export Complete</source>
        <translation>Export du calque terminé</translation>
    </message>
    <message>
        <source>Failed to import screen</source>
        <translation>Impossible d&apos;importer l&apos;écran</translation>
    </message>
    <message>
        <source>Failed to import layer</source>
        <translation>Impossible d&apos;importer le calque</translation>
    </message>
    <message>
        <source>Layer Import Complete</source>
        <translation>Import du calque terminé</translation>
    </message>
    <message>
        <source>Firmware update available: %1</source>
        <translation>Mise à jour du firmware disponible&#xa0;: %1</translation>
    </message>
    <message>
        <source>Reading configuration from device...</source>
        <translation>Lecture de la configuration depuis l&apos;appareil...</translation>
    </message>
    <message>
        <source>Writing configuration to device...</source>
        <translation>Écriture de la configuration sur l&apos;appareil...</translation>
    </message>
    <message>
        <source>Uploading crash report...</source>
        <translation>Envoi du rapport de plantage...</translation>
    </message>
    <message>
        <source>Reading the configuration from the display failed. %1</source>
        <translation>La lecture de la configuration depuis l&apos;afficheur a échoué. %1</translation>
    </message>
    <message>
        <source>Could not open the configuration %1: its files could not be stored on this computer</source>
        <translation>Impossible d&apos;ouvrir la configuration %1&#xa0;: ses fichiers n&apos;ont pas pu être enregistrés sur cet ordinateur</translation>
    </message>
    <message>
        <source>Device settings written to the display</source>
        <translation>Paramètres de l&apos;appareil écrits sur l&apos;afficheur</translation>
    </message>
    <message>
        <source>The device settings could not be written</source>
        <translation>Impossible d&apos;écrire les paramètres de l&apos;appareil</translation>
    </message>
    <message>
        <source>Configuration saved to %1</source>
        <translation>Configuration enregistrée dans %1</translation>
    </message>
    <message numerus="yes">
        <source>Removed %n unreferenced font(s)</source>
        <translation>
            <numerusform>%n police inutilisée supprimée</numerusform>
            <numerusform>%n polices inutilisées supprimées</numerusform>
        </translation>
    </message>
    <message>
        <source>These fonts could not be removed: %1</source>
        <translation>Ces polices n&apos;ont pas pu être supprimées : %1</translation>
    </message>
    <message>
        <source>the display&apos;s debug file</source>
        <translation>le fichier de débogage de l&apos;afficheur</translation>
    </message>
    <message>
        <source>Writing the configuration to the display failed. %1</source>
        <translation>L&apos;écriture de la configuration sur l&apos;afficheur a échoué. %1</translation>
    </message>
    <message>
        <source>There is no configuration to write</source>
        <translation>Il n&apos;y a aucune configuration à écrire</translation>
    </message>
    <message>
        <source>The configuration was not saved: %1 is larger than a display takes (%2 MiB).</source>
        <translation>La configuration n&apos;a pas été enregistrée : %1 est plus grand que ce qu&apos;un afficheur accepte (%2 Mio).</translation>
    </message>
    <message>
        <source>The configuration was not saved: with its files it is larger than a display takes (%1 MiB).</source>
        <translation>La configuration n&apos;a pas été enregistrée : avec ses fichiers, elle est plus grande que ce qu&apos;un afficheur accepte (%1 Mio).</translation>
    </message>
    <message>
        <source>Could not open %1: the file cannot be read.</source>
        <translation>Impossible d&apos;ouvrir %1 : le fichier ne peut pas être lu.</translation>
    </message>
    <message>
        <source>Could not open %1: it is not a configuration file, or it was changed after it was saved.</source>
        <translation>Impossible d&apos;ouvrir %1 : ce n&apos;est pas un fichier de configuration, ou il a été modifié après son enregistrement.</translation>
    </message>
    <message>
        <source>Could not open %1: it unpacks to more than a display holds (%2 MiB).</source>
        <translation>Impossible d&apos;ouvrir %1 : une fois décompressé, il dépasse ce qu&apos;un afficheur contient (%2 Mio).</translation>
    </message>
    <message>
        <source>Could not open %1: %2 in it is larger than a display takes (%3 MiB).</source>
        <translation>Impossible d&apos;ouvrir %1 : %2 qu&apos;il contient est plus grand que ce qu&apos;un afficheur accepte (%3 Mio).</translation>
    </message>
    <message>
        <source>Could not open %1: the configuration in it cannot be read.</source>
        <translation>Impossible d&apos;ouvrir %1 : la configuration qu&apos;il contient ne peut pas être lue.</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>Lecture de %1...</translation>
    </message>
    <message>
        <source>Checking %1...</source>
        <translation>Vérification de %1...</translation>
    </message>
    <message>
        <source>Storing the files of %1...</source>
        <translation>Enregistrement des fichiers de %1...</translation>
    </message>
    <message>
        <source>%1 was not opened: another file is still being opened.</source>
        <translation>%1 n&apos;a pas été ouvert : un autre fichier est encore en cours d&apos;ouverture.</translation>
    </message>
    <message>
        <source>Wait until the file being opened is open, then try again.</source>
        <translation>Attendez que le fichier en cours d&apos;ouverture soit ouvert, puis réessayez.</translation>
    </message>
    <message>
        <source>%1 was not imported: it unpacks to more than a display holds (%2 MiB).</source>
        <translation>%1 n&apos;a pas été importé : une fois décompressé, il dépasse ce qu&apos;un afficheur contient (%2 Mio).</translation>
    </message>
    <message>
        <source>%1 was not imported: %2 in it is larger than a display takes (%3 MiB).</source>
        <translation>%1 n&apos;a pas été importé : %2 qu&apos;il contient est plus grand que ce qu&apos;un afficheur accepte (%3 Mio).</translation>
    </message>
    <message>
        <source>%1 was not opened: the configuration is still being read from the display.</source>
        <translation>%1 n&apos;a pas été ouvert : la configuration est encore en cours de lecture depuis l&apos;afficheur.</translation>
    </message>
    <message>
        <source>no configuration is open</source>
        <translation>aucune configuration n&apos;est ouverte</translation>
    </message>
    <message>
        <source>the screen is not in the configuration</source>
        <translation>l&apos;écran n&apos;est pas dans la configuration</translation>
    </message>
    <message>
        <source>the layer is not in the configuration</source>
        <translation>le calque n&apos;est pas dans la configuration</translation>
    </message>
    <message>
        <source>Could not open %1: the file ends early, part of it is missing.</source>
        <translation>Impossible d&apos;ouvrir %1 : le fichier s&apos;arrête trop tôt, une partie manque.</translation>
    </message>
    <message>
        <source>%1 was not imported: the file ends early, part of it is missing.</source>
        <translation>%1 n&apos;a pas été importé : le fichier s&apos;arrête trop tôt, une partie manque.</translation>
    </message>
    <message>
        <source>%1 was not opened</source>
        <translation>%1 n&apos;a pas été ouvert</translation>
    </message>
    <message>
        <source>The configuration read from the display was not opened</source>
        <translation>La configuration lue depuis l&apos;afficheur n&apos;a pas été ouverte</translation>
    </message>
    <message>
        <source>The device settings read from the display were not opened</source>
        <translation>Les paramètres de l&apos;appareil lus depuis l&apos;afficheur n&apos;ont pas été ouverts</translation>
    </message>
    <message>
        <source>The channel preferences could not be written to the display: %1 cannot be read</source>
        <translation>Les préférences des canaux n&apos;ont pas pu être écrites sur l&apos;afficheur&#xa0;: %1 ne peut pas être lu</translation>
    </message>
    <message>
        <source>The display did not take it (%1); nothing was done.</source>
        <translation>L&apos;afficheur ne l&apos;a pas accepté (%1)&#xa0;; rien n&apos;a été fait.</translation>
    </message>
    <message>
        <source>Could not save the configuration</source>
        <translation>Impossible d&apos;enregistrer la configuration</translation>
    </message>
    <message>
        <source>The question whether to save the configuration was withdrawn: that configuration was replaced or closed meanwhile.</source>
        <translation>La question d’enregistrer la configuration a été retirée : cette configuration a entre-temps été remplacée ou fermée.</translation>
    </message>
    <message>
        <source>Could not open %1: %2.</source>
        <translation>Impossible d&apos;ouvrir %1 : %2.</translation>
    </message>
    <message>
        <source>The configuration will be written once the files being checked are stored or refused.</source>
        <translation>La configuration sera écrite une fois les fichiers en cours de vérification enregistrés ou refusés.</translation>
    </message>
    <message>
        <source>Nothing was written: another configuration was opened while files were checked.</source>
        <translation>Rien n&apos;a été écrit : une autre configuration a été ouverte pendant la vérification des fichiers.</translation>
    </message>
</context>
<context>
    <name>DeviceSettings</name>
    <message>
        <source>Device Settings</source>
        <translation>Paramètres de l&apos;appareil</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Fuseau horaire</translation>
    </message>
    <message>
        <source>Connect a display to set its time zone.</source>
        <translation>Connectez un afficheur pour régler son fuseau horaire.</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Verrouillage</translation>
    </message>
    <message>
        <source>The display is locked.</source>
        <translation>L&apos;afficheur est verrouillé.</translation>
    </message>
    <message>
        <source>The display is not locked.</source>
        <translation>L&apos;afficheur n&apos;est pas verrouillé.</translation>
    </message>
    <message>
        <source>Unlock Device</source>
        <translation>Déverrouiller l&apos;appareil</translation>
    </message>
    <message>
        <source>Lock Device</source>
        <translation>Verrouiller l&apos;appareil</translation>
    </message>
</context>
<context>
    <name>DeviceSettingsNote</name>
    <message>
        <source>The display&apos;s settings show here once they have been read from the display.</source>
        <translation>Les paramètres de l&apos;afficheur s&apos;affichent ici dès qu&apos;ils ont été lus depuis l&apos;afficheur.</translation>
    </message>
</context>
<context>
    <name>DeviceSettingsSaveButton</name>
    <message>
        <source>Unsaved changes: the display keeps its previous settings until they are saved.</source>
        <translation>Modifications non enregistrées : l&apos;afficheur garde ses paramètres précédents tant qu&apos;elles ne sont pas enregistrées.</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>Test Functions</source>
        <translation>Fonctions de test</translation>
    </message>
    <message>
        <source>Audio Tests</source>
        <translation>Tests audio</translation>
    </message>
    <message>
        <source>Left Speaker</source>
        <translation>Haut-parleur gauche</translation>
    </message>
    <message>
        <source>Right Speaker</source>
        <translation>Haut-parleur droit</translation>
    </message>
    <message>
        <source>Chime</source>
        <translation>Carillon</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voix</translation>
    </message>
    <message>
        <source>Music Control</source>
        <translation>Commande de la musique</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Lecture / Pause</translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation>Piste précédente</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>Piste suivante</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Volume +</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Volume -</translation>
    </message>
    <message>
        <source>Connect a display to run its tests.</source>
        <translation>Connectez un afficheur pour lancer ses tests.</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Envoi...</translation>
    </message>
    <message>
        <source>Raised on the display</source>
        <translation>Déclenché sur l&apos;afficheur</translation>
    </message>
    <message>
        <source>The display did not take the event</source>
        <translation>L&apos;afficheur n&apos;a pas accepté l&apos;événement</translation>
    </message>
    <message>
        <source>The display did not take the event: %1</source>
        <translation>L&apos;afficheur n&apos;a pas accepté l&apos;événement&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>DisplayAssetSetup</name>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg)</source>
        <translation>Images (*.png *.jpg *.jpeg)</translation>
    </message>
</context>
<context>
    <name>DisplayBrightnessSetup</name>
    <message>
        <source>Brightness Control</source>
        <translation>Réglage de la luminosité</translation>
    </message>
</context>
<context>
    <name>DisplayFontSetup</name>
    <message>
        <source>Fonts</source>
        <translation>Polices</translation>
    </message>
    <message>
        <source>Fonts (*.ttf)</source>
        <translation>Polices (*.ttf)</translation>
    </message>
    <message>
        <source>Remove Unused Fonts</source>
        <translation>Supprimer les polices inutilisées</translation>
    </message>
</context>
<context>
    <name>DisplayLayersSetup</name>
    <message>
        <source>Layer Editor</source>
        <translation>Éditeur de calques</translation>
    </message>
    <message>
        <source>Tavrel Layer Files (*.vxlayer)</source>
        <translation>Fichiers de calque Tavrel (*.vxlayer)</translation>
    </message>
    <message>
        <source>New Layer</source>
        <translation>Nouveau calque</translation>
    </message>
    <message>
        <source>Delete Layer</source>
        <translation>Supprimer le calque</translation>
    </message>
    <message>
        <source>Duplicate Layer</source>
        <translation>Dupliquer le calque</translation>
    </message>
    <message>
        <source>Copy of </source>
        <translation>Copie de </translation>
    </message>
</context>
<context>
    <name>DisplayMediaSetup</name>
    <message>
        <source>Media</source>
        <translation>Médias</translation>
    </message>
    <message>
        <source>Media (*.mp3 *.mp4 *.wav)</source>
        <translation>Médias (*.mp3 *.mp4 *.wav)</translation>
    </message>
</context>
<context>
    <name>DisplayNavigationSetup</name>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
</context>
<context>
    <name>DisplayOverlaySetup</name>
    <message>
        <source>Overlay Editor</source>
        <translation>Éditeur d&apos;incrustations</translation>
    </message>
    <message>
        <source>New Overlay</source>
        <translation>Nouvelle incrustation</translation>
    </message>
    <message>
        <source>Configs</source>
        <translation>Configurations</translation>
    </message>
    <message>
        <source>Add Overlay Config</source>
        <translation>Ajouter une config. d&apos;incrustation</translation>
    </message>
</context>
<context>
    <name>DisplayScreenSetup</name>
    <message>
        <source>Screen Editor</source>
        <translation>Éditeur d&apos;écrans</translation>
    </message>
    <message>
        <source>New Screen</source>
        <translation>Nouvel écran</translation>
    </message>
    <message>
        <source>Preview On Device</source>
        <translation>Aperçu sur l&apos;appareil</translation>
    </message>
    <message>
        <source>Tavrel Screen Files (*.vxscreen)</source>
        <translation>Fichiers d&apos;écran Tavrel (*.vxscreen)</translation>
    </message>
    <message>
        <source>[DEV] Edit Static Screens</source>
        <translation>[DEV] Modifier les écrans statiques</translation>
    </message>
</context>
<context>
    <name>DragTimingView</name>
    <message>
        <source>Drag Race Timing</source>
        <translation>Chronométrage drag</translation>
    </message>
    <message>
        <source>Time Slip</source>
        <translation>Ticket de temps</translation>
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
        <translation>Vitesse 60 ft</translation>
    </message>
    <message>
        <source>330 ft</source>
        <translation>330 ft</translation>
    </message>
    <message>
        <source>330 ft speed</source>
        <translation>Vitesse 330 ft</translation>
    </message>
    <message>
        <source>1/8 mile</source>
        <translation>1/8 de mile</translation>
    </message>
    <message>
        <source>1/8 mile speed</source>
        <translation>Vitesse 1/8 de mile</translation>
    </message>
    <message>
        <source>1/4 mile</source>
        <translation>1/4 de mile</translation>
    </message>
    <message>
        <source>1/4 mile speed</source>
        <translation>Vitesse 1/4 de mile</translation>
    </message>
</context>
<context>
    <name>EnumAssociations</name>
    <message>
        <source>Enum Associations</source>
        <translation>Associations d&apos;énum.</translation>
    </message>
    <message>
        <source>Add Association</source>
        <translation>Ajouter une association</translation>
    </message>
</context>
<context>
    <name>FirmwareUpgrade</name>
    <message>
        <source>Firmware Upgrade</source>
        <translation>Mise à jour du firmware</translation>
    </message>
    <message>
        <source>Choose a firmware image</source>
        <translation>Choisir une image de firmware</translation>
    </message>
    <message>
        <source>Firmware images (*.%1)</source>
        <translation>Images de firmware (*.%1)</translation>
    </message>
    <message>
        <source>Display firmware</source>
        <translation>Firmware de l&apos;afficheur</translation>
    </message>
    <message>
        <source>No display connected</source>
        <translation>Aucun afficheur connecté</translation>
    </message>
    <message>
        <source>Supported firmware</source>
        <translation>Firmware pris en charge</translation>
    </message>
    <message>
        <source>%1 and its updates</source>
        <translation>%1 et ses mises à jour</translation>
    </message>
    <message>
        <source>Downloaded update</source>
        <translation>Mise à jour téléchargée</translation>
    </message>
    <message>
        <source>%1, newer than the display&apos;s</source>
        <translation>%1, plus récent que celui de l&apos;afficheur</translation>
    </message>
    <message>
        <source>None yet</source>
        <translation>Aucune pour l&apos;instant</translation>
    </message>
    <message>
        <source>Install %1</source>
        <translation>Installer %1</translation>
    </message>
    <message>
        <source>Install update</source>
        <translation>Installer la mise à jour</translation>
    </message>
    <message>
        <source>Install From File...</source>
        <translation>Installer depuis un fichier...</translation>
    </message>
    <message>
        <source>Waiting for the display to install the firmware...</source>
        <translation>Attente de l&apos;installation du firmware par l&apos;afficheur...</translation>
    </message>
</context>
<context>
    <name>FragmentFileDialog</name>
    <message>
        <source>Alarm Config (*.alarm)</source>
        <translation>Config. d&apos;alarme (*.alarm)</translation>
    </message>
    <message>
        <source>Calibration Table (*.caltable)</source>
        <translation>Table d&apos;étalonnage (*.caltable)</translation>
    </message>
    <message>
        <source>Logging Group (*.lgrp)</source>
        <translation>Groupe d&apos;enregistrement (*.lgrp)</translation>
    </message>
    <message>
        <source>Math Expression Files (*.mathexpr)</source>
        <translation>Fichiers d&apos;expression mathématique (*.mathexpr)</translation>
    </message>
    <message>
        <source>Math Expression Group Files (*.mathexprg)</source>
        <translation>Fichiers de groupe d&apos;expressions (*.mathexprg)</translation>
    </message>
    <message>
        <source>Virtual Input Group (*.vigp)</source>
        <translation>Groupe d&apos;entrées virtuelles (*.vigp)</translation>
    </message>
    <message>
        <source>LIN Frame (*.linf)</source>
        <translation>Trame LIN (*.linf)</translation>
    </message>
    <message>
        <source>OBD2 Config Files (*.obd2cfg)</source>
        <translation>Fichiers de config. OBD2 (*.obd2cfg)</translation>
    </message>
    <message>
        <source>OBD2 Service Files (*.obd2svc)</source>
        <translation>Fichiers de service OBD2 (*.obd2svc)</translation>
    </message>
    <message>
        <source>OBD2 Server Config Files (*.obd2srv)</source>
        <translation>Fichiers de config. serveur OBD2 (*.obd2srv)</translation>
    </message>
    <message>
        <source>Telemetry Config Files (*.telcfg)</source>
        <translation>Fichiers de config. télémétrie (*.telcfg)</translation>
    </message>
    <message>
        <source>Track Setup Files (*.tvtrk)</source>
        <translation>Fichiers de config. de circuit (*.tvtrk)</translation>
    </message>
    <message>
        <source>Tavrel CAN Tx Data Set files (*.vxcantx)</source>
        <translation>Fichiers de jeu de données CAN Tx Tavrel (*.vxcantx)</translation>
    </message>
    <message>
        <source>Tavrel CAN Rx Data Set files (*.vxcanrx)</source>
        <translation>Fichiers de jeu de données CAN Rx Tavrel (*.vxcanrx)</translation>
    </message>
    <message>
        <source>Table (*.table)</source>
        <translation>Table (*.table)</translation>
    </message>
</context>
<context>
    <name>FrequencyChannelView</name>
    <message>
        <source>Frequency Inputs</source>
        <translation>Entrées de fréquence</translation>
    </message>
    <message>
        <source>Frequency Channel %1</source>
        <translation>Canal de fréquence %1</translation>
    </message>
</context>
<context>
    <name>GaugeListEditor</name>
    <message>
        <source>Centre Pivot</source>
        <translation>Centrer le pivot</translation>
    </message>
    <message>
        <source>Horiz-Centre Pivot</source>
        <translation>Centrer pivot horiz.</translation>
    </message>
    <message>
        <source>Vert-Centre Pivot</source>
        <translation>Centrer pivot vert.</translation>
    </message>
    <message>
        <source>Move Pivot Left ½ px</source>
        <translation>Pivot ½ px à gauche</translation>
    </message>
    <message>
        <source>Move Pivot Right ½ px</source>
        <translation>Pivot ½ px à droite</translation>
    </message>
    <message>
        <source>Move Pivot Up ½ px</source>
        <translation>Pivot ½ px vers le haut</translation>
    </message>
    <message>
        <source>Move Pivot Down ½ px</source>
        <translation>Pivot ½ px vers le bas</translation>
    </message>
    <message>
        <source>Reset size</source>
        <translation>Réinitialiser la taille</translation>
    </message>
    <message>
        <source>Snap to Grid</source>
        <translation>Aligner sur la grille</translation>
    </message>
    <message>
        <source>Gauge Menu</source>
        <translation>Menu de la jauge</translation>
    </message>
    <message>
        <source>New Gauge</source>
        <translation>Nouvelle jauge</translation>
    </message>
    <message>
        <source>Pivot menu</source>
        <translation>Menu du pivot</translation>
    </message>
    <message>
        <source>Size menu</source>
        <translation>Menu de la taille</translation>
    </message>
</context>
<context>
    <name>GaugeTestSlider</name>
    <message>
        <source>Test Slider</source>
        <translation>Curseur de test</translation>
    </message>
</context>
<context>
    <name>HelpPresenter</name>
    <message>
        <source>the documentation</source>
        <translation>la documentation</translation>
    </message>
</context>
<context>
    <name>Home</name>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Afficheur</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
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
        <translation>Filtre accéléromètre (%)</translation>
    </message>
    <message>
        <source>Gyro Filter (%)</source>
        <translation>Filtre gyro (%)</translation>
    </message>
    <message>
        <source>Zero calibration: with the vehicle standing level, the display takes its current readings as zero.</source>
        <translation>Étalonnage du zéro&#xa0;: véhicule à l&apos;arrêt et à plat, l&apos;afficheur prend ses mesures actuelles comme zéro.</translation>
    </message>
    <message>
        <source>Zero Calibrate</source>
        <translation>Étalonner le zéro</translation>
    </message>
    <message>
        <source>Zero calibration sent to the display</source>
        <translation>Étalonnage du zéro envoyé à l&apos;afficheur</translation>
    </message>
    <message>
        <source>Accelerometer</source>
        <translation>Accéléromètre</translation>
    </message>
    <message>
        <source>Gyroscope</source>
        <translation>Gyroscope</translation>
    </message>
</context>
<context>
    <name>LapTimingView</name>
    <message>
        <source>Lap Timing</source>
        <translation>Chronométrage au tour</translation>
    </message>
    <message>
        <source>Import Track File</source>
        <translation>Importer un fichier de circuit</translation>
    </message>
    <message>
        <source>Track files (*.trk)</source>
        <translation>Fichiers de circuit (*.trk)</translation>
    </message>
    <message>
        <source>Export Track File</source>
        <translation>Exporter le fichier de circuit</translation>
    </message>
    <message>
        <source>Select the file to use at start-up below and tick &quot;Startup File&quot;.</source>
        <translation>Choisissez ci-dessous le fichier à utiliser au démarrage et cochez &quot;Au démarrage&quot;.</translation>
    </message>
    <message>
        <source>Track files</source>
        <translation>Fichiers de circuit</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importer...</translation>
    </message>
    <message>
        <source>No track files. The display&apos;s track files show here after reading it, or import one.</source>
        <translation>Aucun fichier de circuit. Les fichiers de circuit de l&apos;afficheur s&apos;affichent ici après sa lecture&#xa0;; vous pouvez aussi en importer un.</translation>
    </message>
    <message>
        <source>Note: files only visible after reading device</source>
        <translation>Remarque&#xa0;: fichiers visibles seulement après la lecture de l&apos;appareil</translation>
    </message>
    <message>
        <source>Unknown location</source>
        <translation>Lieu inconnu</translation>
    </message>
    <message>
        <source>(Startup File)</source>
        <translation>(au démarrage)</translation>
    </message>
    <message>
        <source>Startup File</source>
        <translation>Au démarrage</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exporter...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Select a track file to see its record.</source>
        <translation>Choisissez un circuit pour voir son record.</translation>
    </message>
    <message>
        <source>The file holds no readable track record.</source>
        <translation>Le fichier ne contient aucun record de circuit lisible.</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lieu</translation>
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
        <translation>Meilleur tour</translation>
    </message>
    <message>
        <source>Sector #</source>
        <translation>Secteur #</translation>
    </message>
    <message>
        <source>%1 could not be removed.</source>
        <translation>Impossible de supprimer %1.</translation>
    </message>
    <message>
        <source>on the display only, no copy on this computer</source>
        <translation>seulement sur l&apos;afficheur, aucune copie sur cet ordinateur</translation>
    </message>
</context>
<context>
    <name>Lin</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Planification</translation>
    </message>
    <message>
        <source>Add Frame</source>
        <translation>Ajouter une trame</translation>
    </message>
    <message>
        <source>Export Frame</source>
        <translation>Exporter la trame</translation>
    </message>
    <message>
        <source>Import Frame</source>
        <translation>Importer une trame</translation>
    </message>
    <message>
        <source>Signals</source>
        <translation>Signaux</translation>
    </message>
    <message>
        <source>Add Signal</source>
        <translation>Ajouter un signal</translation>
    </message>
    <message>
        <source>Bit Offset</source>
        <translation>Décalage de bit</translation>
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
        <translation>Courbes en direct</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
</context>
<context>
    <name>LiveDataPanel</name>
    <message>
        <source>Data Channels</source>
        <translation>Canaux de données</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrer</translation>
    </message>
</context>
<context>
    <name>LiveEventPanel</name>
    <message>
        <source>just now</source>
        <translation>à l&apos;instant</translation>
    </message>
    <message>
        <source>over an hour ago</source>
        <translation>il y a plus d&apos;une heure</translation>
    </message>
    <message>
        <source>Event List</source>
        <translation>Liste des événements</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) ago</source>
        <translation>
            <numerusform>il y a %n seconde</numerusform>
            <numerusform>il y a %n secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>il y a %n minute</numerusform>
            <numerusform>il y a %n minutes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LockUnlockDialog</name>
    <message>
        <source>Unlock Device</source>
        <translation>Déverrouiller l&apos;appareil</translation>
    </message>
    <message>
        <source>Lock Device</source>
        <translation>Verrouiller l&apos;appareil</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Déverrouiller</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Verrouiller</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Code cannot be empty</source>
        <translation>Le code ne peut pas être vide</translation>
    </message>
    <message>
        <source>Please confirm the code</source>
        <translation>Veuillez confirmer le code</translation>
    </message>
    <message>
        <source>Codes do not match</source>
        <translation>Les codes ne correspondent pas</translation>
    </message>
    <message>
        <source>Enter the lock code:</source>
        <translation>Saisissez le code de verrouillage&#xa0;:</translation>
    </message>
    <message>
        <source>Enter a new lock code:</source>
        <translation>Saisissez un nouveau code de verrouillage&#xa0;:</translation>
    </message>
    <message>
        <source>Confirm lock code:</source>
        <translation>Confirmez le code de verrouillage&#xa0;:</translation>
    </message>
    <message>
        <source>If this code is lost, a factory reset will be required to regain access.</source>
        <translation>Si ce code est perdu, une réinitialisation d&apos;usine sera nécessaire pour retrouver l&apos;accès.</translation>
    </message>
</context>
<context>
    <name>Logging</name>
    <message>
        <source>Logging</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Groupes</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Ajouter un groupe</translation>
    </message>
    <message>
        <source>Export Group</source>
        <translation>Exporter le groupe</translation>
    </message>
    <message>
        <source>Import Group</source>
        <translation>Importer un groupe</translation>
    </message>
    <message>
        <source>Start Conditions</source>
        <translation>Conditions de démarrage</translation>
    </message>
    <message>
        <source>Stop Conditions</source>
        <translation>Conditions d&apos;arrêt</translation>
    </message>
    <message>
        <source>Logged Channels</source>
        <translation>Canaux enregistrés</translation>
    </message>
    <message>
        <source>All Channels</source>
        <translation>Tous les canaux</translation>
    </message>
    <message>
        <source>Add All Live Data Channels at</source>
        <translation>Ajouter tous les canaux en direct à</translation>
    </message>
    <message>
        <source>Logged Events</source>
        <translation>Événements enregistrés</translation>
    </message>
    <message>
        <source>All Events</source>
        <translation>Tous les événements</translation>
    </message>
    <message>
        <source>%1 is logged in this group already</source>
        <translation>%1 est déjà enregistré dans ce groupe</translation>
    </message>
</context>
<context>
    <name>LogsDownload</name>
    <message>
        <source>Unknown size</source>
        <translation>Taille inconnue</translation>
    </message>
    <message>
        <source>Failed to fetch available logs</source>
        <translation>Impossible de récupérer les enregistrements disponibles</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Échec du téléchargement&#xa0;: %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>All logs deleted</source>
        <translation>Tous les enregistrements ont été supprimés</translation>
    </message>
    <message>
        <source>Failed to delete logs</source>
        <translation>Impossible de supprimer les enregistrements</translation>
    </message>
    <message>
        <source>Log deleted</source>
        <translation>Enregistrement supprimé</translation>
    </message>
    <message>
        <source>Failed to delete log</source>
        <translation>Impossible de supprimer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Available Logs</source>
        <translation>Enregistrements</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>Save to:</source>
        <translation>Dossier&#xa0;:</translation>
    </message>
    <message>
        <source>Used %1 of %2</source>
        <translation>Utilisé %1 sur %2</translation>
    </message>
    <message>
        <source>Storage info unavailable</source>
        <translation>Infos de stockage indisponibles</translation>
    </message>
    <message>
        <source>Finish current log</source>
        <translation>Terminer l&apos;enregistrement en cours</translation>
    </message>
    <message>
        <source>Failed to refresh logs</source>
        <translation>Impossible d&apos;actualiser les enregistrements</translation>
    </message>
    <message>
        <source>Refresh logs</source>
        <translation>Actualiser les enregistrements</translation>
    </message>
    <message>
        <source>Delete all logs from device</source>
        <translation>Supprimer tous les enregistrements de l&apos;appareil</translation>
    </message>
    <message>
        <source>View in browser</source>
        <translation>Voir dans le navigateur</translation>
    </message>
    <message>
        <source>Download log</source>
        <translation>Télécharger l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Please select a download folder</source>
        <translation>Veuillez choisir un dossier de téléchargement</translation>
    </message>
    <message>
        <source>Failed to start download</source>
        <translation>Impossible de lancer le téléchargement</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Failed to cancel download</source>
        <translation>Impossible d&apos;annuler le téléchargement</translation>
    </message>
    <message>
        <source>Download canceled</source>
        <translation>Téléchargement annulé</translation>
    </message>
    <message>
        <source>Delete log from device</source>
        <translation>Supprimer l&apos;enregistrement de l&apos;appareil</translation>
    </message>
    <message>
        <source>Select download folder</source>
        <translation>Choisir le dossier de téléchargement</translation>
    </message>
    <message>
        <source>Download folder updated</source>
        <translation>Dossier de téléchargement mis à jour</translation>
    </message>
    <message>
        <source>Invalid folder selected</source>
        <translation>Dossier choisi non valide</translation>
    </message>
    <message>
        <source>Folder selection canceled</source>
        <translation>Choix du dossier annulé</translation>
    </message>
    <message>
        <source>Delete all logs</source>
        <translation>Supprimer tous les enregistrements</translation>
    </message>
    <message>
        <source>Delete every log from the display? This cannot be undone.</source>
        <translation>Supprimer tous les enregistrements de l&apos;afficheur&#xa0;? Cette action est irréversible.</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete log</source>
        <translation>Supprimer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Delete the log %1 from the display? This cannot be undone.</source>
        <translation>Supprimer l&apos;enregistrement %1 de l&apos;afficheur&#xa0;? Cette action est irréversible.</translation>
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
        <translation>Ouvrir un fichier de configuration</translation>
    </message>
    <message>
        <source>Save Configuration File</source>
        <translation>Enregistrer le fichier de configuration</translation>
    </message>
    <message>
        <source>Save As Configuration File</source>
        <translation>Enregistrer le fichier de configuration sous</translation>
    </message>
    <message>
        <source>Close Configuration</source>
        <translation>Fermer la configuration</translation>
    </message>
    <message>
        <source>Read from device</source>
        <translation>Lire depuis l&apos;appareil</translation>
    </message>
    <message>
        <source>Write to device [F4]</source>
        <translation>Écrire sur l&apos;appareil [F4]</translation>
    </message>
    <message>
        <source>Unlock device</source>
        <translation>Déverrouiller l&apos;appareil</translation>
    </message>
    <message>
        <source>Navigate Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Navigate Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Device Locked!</source>
        <translation>Appareil verrouillé&#xa0;!</translation>
    </message>
    <message>
        <source>Config Synced</source>
        <translation>Config. synchronisée</translation>
    </message>
    <message>
        <source>Config Unsynced</source>
        <translation>Config. non synchronisée</translation>
    </message>
    <message>
        <source>Error Loading Page</source>
        <translation>Erreur de chargement de la page</translation>
    </message>
    <message>
        <source>Live Data (%1 Hz)</source>
        <translation>Données en direct (%1 Hz)</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Notes de version</translation>
    </message>
    <message>
        <source>Read again</source>
        <translation>Relire</translation>
    </message>
    <message>
        <source>BETA</source>
        <translation>BÊTA</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Open Config</source>
        <translation>Ouvrir une config.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Close Config</source>
        <translation>Fermer la config.</translation>
    </message>
    <message>
        <source>Read from Display</source>
        <translation>Lire depuis l&apos;afficheur</translation>
    </message>
    <message>
        <source>Write to Display</source>
        <translation>Écrire sur l&apos;afficheur</translation>
    </message>
    <message>
        <source>Channel Preferences</source>
        <translation>Préférences des canaux</translation>
    </message>
    <message>
        <source>WIFI Setup</source>
        <translation>Configuration Wi-Fi</translation>
    </message>
    <message>
        <source>Bluetooth Settings</source>
        <translation>Paramètres Bluetooth</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Paramètres de l&apos;appareil</translation>
    </message>
    <message>
        <source>Telemetry Credentials</source>
        <translation>Identifiants de télémétrie</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Firmware Upgrade</source>
        <translation>Mise à jour du firmware</translation>
    </message>
    <message>
        <source>Connection Mode</source>
        <translation>Mode de connexion</translation>
    </message>
    <message>
        <source>Unlock Device</source>
        <translation>Déverrouiller l&apos;appareil</translation>
    </message>
    <message>
        <source>Lock Device</source>
        <translation>Verrouiller l&apos;appareil</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Show Live Data</source>
        <translation>Données en direct</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>User Channels</source>
        <translation>Canaux utilisateur</translation>
    </message>
    <message>
        <source>User Events</source>
        <translation>Événements utilisateur</translation>
    </message>
    <message>
        <source>User Enums</source>
        <translation>Énumérations utilisateur</translation>
    </message>
    <message>
        <source>Enum Associations</source>
        <translation>Associations d&apos;énum.</translation>
    </message>
    <message>
        <source>Inputs/Outputs</source>
        <translation>Entrées/Sorties</translation>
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
        <translation>Entrées de fréquence</translation>
    </message>
    <message>
        <source>Analog Inputs</source>
        <translation>Entrées analogiques</translation>
    </message>
    <message>
        <source>Virtual Inputs</source>
        <translation>Entrées virtuelles</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Caméras</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Fonctions</translation>
    </message>
    <message>
        <source>Shift Lights</source>
        <translation>Shift lights</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmes</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Compteurs</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>Minuteries</translation>
    </message>
    <message>
        <source>Conditional Logic</source>
        <translation>Logique conditionnelle</translation>
    </message>
    <message>
        <source>Switch Logic</source>
        <translation>Logique des interrupteurs</translation>
    </message>
    <message>
        <source>Persistent Channels</source>
        <translation>Canaux persistants</translation>
    </message>
    <message>
        <source>PID Control</source>
        <translation>Régulation PID</translation>
    </message>
    <message>
        <source>Track Setup</source>
        <translation>Configuration des circuits</translation>
    </message>
    <message>
        <source>Lap Timing</source>
        <translation>Chronométrage au tour</translation>
    </message>
    <message>
        <source>Drag Race Timing</source>
        <translation>Chronométrage drag</translation>
    </message>
    <message>
        <source>Speed Fusion</source>
        <translation>Fusion de vitesse</translation>
    </message>
    <message>
        <source>Math</source>
        <translation>Calculs</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tables</translation>
    </message>
    <message>
        <source>Odometer</source>
        <translation>Odomètre</translation>
    </message>
    <message>
        <source>IMU</source>
        <translation>IMU</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Télémétrie</translation>
    </message>
    <message>
        <source>Voice Comms</source>
        <translation>Communication vocale</translation>
    </message>
    <message>
        <source>Text Chat</source>
        <translation>Chat texte</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Afficheur</translation>
    </message>
    <message>
        <source>Screen Editor</source>
        <translation>Éditeur d&apos;écrans</translation>
    </message>
    <message>
        <source>Layer Editor</source>
        <translation>Éditeur de calques</translation>
    </message>
    <message>
        <source>Overlay Editor</source>
        <translation>Éditeur d&apos;incrustations</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Polices</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Médias</translation>
    </message>
    <message>
        <source>Brightness Control</source>
        <translation>Réglage de la luminosité</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostic</translation>
    </message>
    <message>
        <source>Test Functions</source>
        <translation>Fonctions de test</translation>
    </message>
    <message>
        <source>Live Plots</source>
        <translation>Courbes en direct</translation>
    </message>
    <message>
        <source>Upload Crash Report</source>
        <translation>Signaler un plantage</translation>
    </message>
    <message>
        <source>Download Debug File</source>
        <translation>Télécharger le débogage</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>Datasheets</source>
        <translation>Fiches techniques</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Aide en ligne</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Notes de version</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Localhost Only</source>
        <translation>Localhost uniquement</translation>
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
        <translation>Nombre d&apos;entrées</translation>
    </message>
    <message>
        <source>Derivative</source>
        <translation>Dérivée</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Expression</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Compiler Output [%1]:</source>
        <translation>Sortie du compilateur [%1]&#xa0;:</translation>
    </message>
</context>
<context>
    <name>MathsConfig</name>
    <message>
        <source>Math</source>
        <translation>Calculs</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Une</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Deux</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Trois</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Quatre</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinq</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Six</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sept</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Huit</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Neuf</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Dix</translation>
    </message>
    <message>
        <source>Expression Language Documentation</source>
        <translation>Documentation du langage d&apos;expressions</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Ajouter un groupe</translation>
    </message>
    <message>
        <source>Save Group</source>
        <translation>Enregistrer le groupe</translation>
    </message>
    <message>
        <source>Import Group</source>
        <translation>Importer un groupe</translation>
    </message>
    <message>
        <source>Expressions</source>
        <translation>Expressions</translation>
    </message>
    <message>
        <source>Add Expression</source>
        <translation>Ajouter une expression</translation>
    </message>
    <message>
        <source>Save Expression</source>
        <translation>Enregistrer l&apos;expression</translation>
    </message>
    <message>
        <source>Import Expression</source>
        <translation>Importer une expression</translation>
    </message>
    <message>
        <source>New Expression</source>
        <translation>Nouvelle expression</translation>
    </message>
</context>
<context>
    <name>NumberNotes</name>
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
        <source>Changed %1 to %2: %3</source>
        <translation>%1 changé en %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Refused %1, kept %2: %3</source>
        <translation>%1 refusé, %2 conservé&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1 is a whole number</source>
        <translation>%1 est un nombre entier</translation>
    </message>
    <message>
        <source>%1 has at most %2 decimal places</source>
        <translation>%1 a au plus %2 décimales</translation>
    </message>
    <message>
        <source>%1 is a number: digits, a sign, %2 and an exponent (e)</source>
        <translation>%1 est un nombre : chiffres, un signe, %2 et un exposant (e)</translation>
    </message>
</context>
<context>
    <name>Obd2ClientView</name>
    <message>
        <source>OBD2 Client Settings</source>
        <translation>Paramètres du client OBD2</translation>
    </message>
    <message>
        <source>Export OBD2 Config</source>
        <translation>Exporter la config. OBD2</translation>
    </message>
    <message>
        <source>Import OBD2 Config</source>
        <translation>Importer une config. OBD2</translation>
    </message>
    <message>
        <source>Poll Rate</source>
        <translation>Fréquence d&apos;interrogation</translation>
    </message>
    <message>
        <source>Response Rate</source>
        <translation>Fréquence de réponse</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Services</translation>
    </message>
    <message>
        <source>Add Service</source>
        <translation>Ajouter un service</translation>
    </message>
    <message>
        <source>Export Service</source>
        <translation>Exporter le service</translation>
    </message>
    <message>
        <source>Import Service</source>
        <translation>Importer un service</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Response Code</source>
        <translation>Code de réponse</translation>
    </message>
    <message>
        <source>PIDs for this Service</source>
        <translation>PID de ce service</translation>
    </message>
    <message>
        <source>Add PID</source>
        <translation>Ajouter un PID</translation>
    </message>
    <message>
        <source> (Disabled)</source>
        <translation> (désactivé)</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>Valeur actuelle</translation>
    </message>
    <message>
        <source>Service Configuration</source>
        <translation>Configuration du service</translation>
    </message>
</context>
<context>
    <name>Obd2SupportedPids</name>
    <message>
        <source>Supported PIDs</source>
        <translation>PID pris en charge</translation>
    </message>
    <message>
        <source>No PIDs reported as supported yet (waiting for vehicle response...)</source>
        <translation>Aucun PID signalé comme pris en charge pour l&apos;instant (attente de la réponse du véhicule...)</translation>
    </message>
</context>
<context>
    <name>ObjectSerializer</name>
    <message>
        <source>The style was not saved</source>
        <translation>Le style n&apos;a pas été enregistré</translation>
    </message>
</context>
<context>
    <name>OdometerSetup</name>
    <message>
        <source>Odometer</source>
        <translation>Odomètre</translation>
    </message>
    <message>
        <source>New reading (km)</source>
        <translation>Nouveau relevé (km)</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Current ODO: %1 km</source>
        <translation>Odomètre actuel&#xa0;: %1 km</translation>
    </message>
    <message>
        <source>Reset challenge: %1</source>
        <translation>Défi de réinitialisation&#xa0;: %1</translation>
    </message>
    <message>
        <source>Raising the reading needs no code. To lower it, pass the reset challenge to Tavrel support, who answer with a one-time code of six letters.</source>
        <translation>Augmenter le relevé ne demande aucun code. Pour le diminuer, transmettez le défi de réinitialisation au support Tavrel, qui répond par un code à usage unique de six lettres.</translation>
    </message>
    <message>
        <source>Six letters</source>
        <translation>Six lettres</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Définir</translation>
    </message>
</context>
<context>
    <name>OpenConfig</name>
    <message>
        <source>Open Configuration File</source>
        <translation>Ouvrir un fichier de configuration</translation>
    </message>
    <message>
        <source>Tavrel Config Files (*.vxconfig *.dcf)</source>
        <translation>Fichiers de configuration Tavrel (*.vxconfig *.dcf)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>OverlayPreview</name>
    <message>
        <source>Preview over</source>
        <translation>Aperçu sur</translation>
    </message>
    <message>
        <source>Test Value</source>
        <translation>Valeur de test</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
</context>
<context>
    <name>PIDControlConfig</name>
    <message>
        <source>PID Control</source>
        <translation>Régulation PID</translation>
    </message>
    <message>
        <source>Add Controller</source>
        <translation>Ajouter un régulateur</translation>
    </message>
    <message>
        <source>Feed Forward</source>
        <translation>Anticipation</translation>
    </message>
    <message>
        <source>P Gain</source>
        <translation>Gain P</translation>
    </message>
    <message>
        <source>I Gain</source>
        <translation>Gain I</translation>
    </message>
    <message>
        <source>D Gain</source>
        <translation>Gain D</translation>
    </message>
    <message>
        <source>AW Gain</source>
        <translation>Gain AW</translation>
    </message>
</context>
<context>
    <name>PersistentChannelsConfig</name>
    <message>
        <source>Persistent Channels</source>
        <translation>Canaux persistants</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Ajouter un canal</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Channel Preferences</source>
        <translation>Préférences des canaux</translation>
    </message>
    <message>
        <source>Channel preferences (units, decimal places, low-pass filters and export) belong to this installation or to a display, not to a configuration. Configurations and data logs always keep values in each channel&apos;s base unit, so they can be shared between users who prefer other units.</source>
        <translation>Les préférences des canaux (unités, décimales, filtres passe-bas et export) appartiennent à cette installation ou à un afficheur, pas à une configuration. Les configurations et les enregistrements de données conservent toujours les valeurs dans l&apos;unité de base de chaque canal, afin de pouvoir être partagés entre des utilisateurs qui préfèrent d&apos;autres unités.</translation>
    </message>
    <message>
        <source>Write to Device</source>
        <translation>Écrire sur l&apos;appareil</translation>
    </message>
    <message>
        <source>Read from Device</source>
        <translation>Lire depuis l&apos;appareil</translation>
    </message>
    <message>
        <source>Save to File</source>
        <translation>Enregistrer dans un fichier</translation>
    </message>
    <message>
        <source>Load from File</source>
        <translation>Charger depuis un fichier</translation>
    </message>
    <message>
        <source>Load Tavrel Preferences</source>
        <translation>Charger les préférences Tavrel</translation>
    </message>
    <message>
        <source>Tavrel Preference File (*.tvpref)</source>
        <translation>Fichier de préférences Tavrel (*.tvpref)</translation>
    </message>
</context>
<context>
    <name>QuitGate</name>
    <message>
        <source>The latest settings were not saved: %1. Make room and quit again to keep them, or quit again to leave without them.</source>
        <translation>Les derniers réglages n&apos;ont pas été enregistrés&#xa0;: %1. Libérez de la place et quittez à nouveau pour les conserver, ou quittez à nouveau pour partir sans eux.</translation>
    </message>
</context>
<context>
    <name>ReleaseNotesPresenter</name>
    <message>
        <source>Invalid release history</source>
        <translation>Historique des versions non valide</translation>
    </message>
</context>
<context>
    <name>SaveConfig</name>
    <message>
        <source>Save Configuration File</source>
        <translation>Enregistrer le fichier de configuration</translation>
    </message>
    <message>
        <source>Tavrel Config Files (*.vxconfig)</source>
        <translation>Fichiers de configuration Tavrel (*.vxconfig)</translation>
    </message>
</context>
<context>
    <name>SchemaHints</name>
    <message>
        <source>(0=highest, 10=lowest)</source>
        <translation>(0=la plus haute, 10=la plus basse)</translation>
    </message>
    <message>
        <source>(A*256+B)/4-40</source>
        <translation>(A*256+B)/4-40</translation>
    </message>
    <message>
        <source>(Abort run if speed drops below this threshold)</source>
        <translation>(Abandonner le run si la vitesse passe sous ce seuil)</translation>
    </message>
    <message>
        <source>1%</source>
        <translation>1 %</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100 %</translation>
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
        <translation>99 %</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>AW Gain</source>
        <translation>Gain AW</translation>
    </message>
    <message>
        <source>AW Negative Limit</source>
        <translation>Limite négative AW</translation>
    </message>
    <message>
        <source>AW Output</source>
        <translation>Sortie AW</translation>
    </message>
    <message>
        <source>AW Positive Limit</source>
        <translation>Limite positive AW</translation>
    </message>
    <message>
        <source>Accel Slip Threshold (m/s²)</source>
        <translation>Seuil de patinage accél. (m/s²)</translation>
    </message>
    <message>
        <source>Accelerometer</source>
        <translation>Accéléromètre</translation>
    </message>
    <message>
        <source>Accelerometer Filter (%)</source>
        <translation>Filtre accéléromètre (%)</translation>
    </message>
    <message>
        <source>Accessory</source>
        <translation>Accessoire</translation>
    </message>
    <message>
        <source>Acknowledge Event</source>
        <translation>Événement d&apos;acquittement</translation>
    </message>
    <message>
        <source>Act as Bluetooth Speaker (A2DP Sink)</source>
        <translation>Agir comme haut-parleur Bluetooth (A2DP Sink)</translation>
    </message>
    <message>
        <source>Act as Network Manager</source>
        <translation>Agir comme gestionnaire de réseau</translation>
    </message>
    <message>
        <source>Active High</source>
        <translation>Actif à l&apos;état haut</translation>
    </message>
    <message>
        <source>Active Inside Range</source>
        <translation>Actif dans la plage</translation>
    </message>
    <message>
        <source>Active Low</source>
        <translation>Actif à l&apos;état bas</translation>
    </message>
    <message>
        <source>Active Outside Range</source>
        <translation>Actif hors de la plage</translation>
    </message>
    <message>
        <source>Active When</source>
        <translation>Actif quand</translation>
    </message>
    <message>
        <source>Add Angle-Value Map</source>
        <translation>Ajouter une table angle-valeur</translation>
    </message>
    <message>
        <source>Add Color Range</source>
        <translation>Ajouter une plage de couleur</translation>
    </message>
    <message>
        <source>Add Condition Set</source>
        <translation>Ajouter un jeu de conditions</translation>
    </message>
    <message>
        <source>Add Controller</source>
        <translation>Ajouter un régulateur</translation>
    </message>
    <message>
        <source>Add Enum</source>
        <translation>Ajouter une énumération</translation>
    </message>
    <message>
        <source>Add Expression</source>
        <translation>Ajouter une expression</translation>
    </message>
    <message>
        <source>Add Frame</source>
        <translation>Ajouter une trame</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Ajouter un groupe</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>Ajouter une image</translation>
    </message>
    <message>
        <source>Add Input</source>
        <translation>Ajouter une entrée</translation>
    </message>
    <message>
        <source>Add Layer</source>
        <translation>Ajouter un calque</translation>
    </message>
    <message>
        <source>Add Line</source>
        <translation>Ajouter une ligne</translation>
    </message>
    <message>
        <source>Add Message</source>
        <translation>Ajouter un message</translation>
    </message>
    <message>
        <source>Add Message Trigger</source>
        <translation>Ajouter un déclencheur de message</translation>
    </message>
    <message>
        <source>Add Overlay Config</source>
        <translation>Ajouter une config. d&apos;incrustation</translation>
    </message>
    <message>
        <source>Add PID</source>
        <translation>Ajouter un PID</translation>
    </message>
    <message>
        <source>Add Quick Message</source>
        <translation>Ajouter un message rapide</translation>
    </message>
    <message>
        <source>Add Service</source>
        <translation>Ajouter un service</translation>
    </message>
    <message>
        <source>Add Signal</source>
        <translation>Ajouter un signal</translation>
    </message>
    <message>
        <source>Add Status</source>
        <translation>Ajouter un état</translation>
    </message>
    <message>
        <source>Add Table</source>
        <translation>Ajouter une table</translation>
    </message>
    <message>
        <source>Add Track</source>
        <translation>Ajouter un circuit</translation>
    </message>
    <message>
        <source>Add Value</source>
        <translation>Ajouter une valeur</translation>
    </message>
    <message>
        <source>Add Vertex</source>
        <translation>Ajouter un sommet</translation>
    </message>
    <message>
        <source>Add Zone</source>
        <translation>Ajouter une zone</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmes</translation>
    </message>
    <message>
        <source>Always False</source>
        <translation>Toujours faux</translation>
    </message>
    <message>
        <source>Always True</source>
        <translation>Toujours vrai</translation>
    </message>
    <message>
        <source>Always Visible</source>
        <translation>Toujours visible</translation>
    </message>
    <message>
        <source>Analog</source>
        <translation>Analogique</translation>
    </message>
    <message>
        <source>And</source>
        <translation>Et</translation>
    </message>
    <message>
        <source>Angle (°)</source>
        <translation>Angle (°)</translation>
    </message>
    <message>
        <source>Angle-Value Map</source>
        <translation>Table angle-valeur</translation>
    </message>
    <message>
        <source>Append Channel Value</source>
        <translation>Ajouter la valeur du canal</translation>
    </message>
    <message>
        <source>Arm Conditions</source>
        <translation>Conditions d&apos;armement</translation>
    </message>
    <message>
        <source>Associations</source>
        <translation>Associations</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australie</translation>
    </message>
    <message>
        <source>Auto Acknowledge</source>
        <translation>Acquittement automatique</translation>
    </message>
    <message>
        <source>Auto Acknowledge Duration (s)</source>
        <translation>Durée d&apos;acquittement auto (s)</translation>
    </message>
    <message>
        <source>Automatically erase old logs to make room for new logs</source>
        <translation>Effacer automatiquement les anciens enregistrements pour faire de la place aux nouveaux</translation>
    </message>
    <message>
        <source>Back Screen</source>
        <translation>Écran précédent</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>Couleur de fond</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>Barre</translation>
    </message>
    <message>
        <source>Bar Colour</source>
        <translation>Couleur de la barre</translation>
    </message>
    <message>
        <source>Base Brightness</source>
        <translation>Luminosité de base</translation>
    </message>
    <message>
        <source>Batch PID Requests</source>
        <translation>Regrouper les requêtes PID</translation>
    </message>
    <message>
        <source>Baud Rate (bps)</source>
        <translation>Débit (bps)</translation>
    </message>
    <message>
        <source>Bg Colour</source>
        <translation>Couleur de fond</translation>
    </message>
    <message>
        <source>Big Endian</source>
        <translation>Big Endian</translation>
    </message>
    <message>
        <source>Bit Rate</source>
        <translation>Débit binaire</translation>
    </message>
    <message>
        <source>Bit Start</source>
        <translation>Bit de début</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Brightness %</source>
        <translation>Luminosité %</translation>
    </message>
    <message>
        <source>Brightness Control</source>
        <translation>Réglage de la luminosité</translation>
    </message>
    <message>
        <source>Brightness Mode</source>
        <translation>Mode de luminosité</translation>
    </message>
    <message>
        <source>Brightness Table</source>
        <translation>Table de luminosité</translation>
    </message>
    <message>
        <source>Broadcast Listen Address (hex)</source>
        <translation>Adresse d&apos;écoute broadcast (hex)</translation>
    </message>
    <message>
        <source>Broadcast Priority:</source>
        <translation>Priorité de diffusion&#xa0;:</translation>
    </message>
    <message>
        <source>Bus Groups</source>
        <translation>Groupes de bus</translation>
    </message>
    <message>
        <source>Bus Summary</source>
        <translation>Résumé du bus</translation>
    </message>
    <message>
        <source>By Distance</source>
        <translation>Par distance</translation>
    </message>
    <message>
        <source>By Time</source>
        <translation>Par temps</translation>
    </message>
    <message>
        <source>Byte Count</source>
        <translation>Nombre d&apos;octets</translation>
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
        <translation>Masque d&apos;ID CAN</translation>
    </message>
    <message>
        <source>CANOpen</source>
        <translation>CANopen</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Étalonnage</translation>
    </message>
    <message>
        <source>Calibration Points</source>
        <translation>Points d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>Can Buses</source>
        <translation>Bus CAN</translation>
    </message>
    <message>
        <source>Cells</source>
        <translation>Cellules</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Channel Increments</source>
        <translation>Incréments de canal</translation>
    </message>
    <message>
        <source>Channel Type</source>
        <translation>Type de canal</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canaux</translation>
    </message>
    <message>
        <source>Checksum Type</source>
        <translation>Type de somme de contrôle</translation>
    </message>
    <message>
        <source>Clamp Maximum</source>
        <translation>Limiter au maximum</translation>
    </message>
    <message>
        <source>Clamp Minimum</source>
        <translation>Limiter au minimum</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classique</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Sens horaire</translation>
    </message>
    <message>
        <source>Color Channel</source>
        <translation>Canal de couleur</translation>
    </message>
    <message>
        <source>Color Ranges</source>
        <translation>Plages de couleur</translation>
    </message>
    <message>
        <source>Color Type</source>
        <translation>Type de couleur</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Colour Fade</source>
        <translation>Dégradé de couleur</translation>
    </message>
    <message>
        <source>Column Axis</source>
        <translation>Axe des colonnes</translation>
    </message>
    <message>
        <source>Column Axis Channel</source>
        <translation>Canal de l&apos;axe des colonnes</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Comparaison</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Condition</translation>
    </message>
    <message>
        <source>Condition Becoming True</source>
        <translation>Condition devenant vraie</translation>
    </message>
    <message>
        <source>Condition Groups</source>
        <translation>Groupes de conditions</translation>
    </message>
    <message>
        <source>Condition Sets</source>
        <translation>Jeux de conditions</translation>
    </message>
    <message>
        <source>Condition Types</source>
        <translation>Types de conditions</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>Conditions</translation>
    </message>
    <message>
        <source>Configs</source>
        <translation>Configurations</translation>
    </message>
    <message>
        <source>Configuration Writing</source>
        <translation>Écriture de la configuration</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>Constante</translation>
    </message>
    <message>
        <source>Constant Channel Values</source>
        <translation>Valeurs de canal constantes</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Continu</translation>
    </message>
    <message>
        <source>Control Channel</source>
        <translation>Canal de commande</translation>
    </message>
    <message>
        <source>Control Mode</source>
        <translation>Mode de commande</translation>
    </message>
    <message>
        <source>Controllers</source>
        <translation>Régulateurs</translation>
    </message>
    <message>
        <source>Cropped Circular Image</source>
        <translation>Image circulaire rognée</translation>
    </message>
    <message>
        <source>Cropped Image</source>
        <translation>Image rognée</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Custom Channels</source>
        <translation>Canaux personnalisés</translation>
    </message>
    <message>
        <source>Custom Line</source>
        <translation>Ligne personnalisée</translation>
    </message>
    <message>
        <source>D Gain</source>
        <translation>Gain D</translation>
    </message>
    <message>
        <source>D Negative Limit</source>
        <translation>Limite négative D</translation>
    </message>
    <message>
        <source>D Output</source>
        <translation>Sortie D</translation>
    </message>
    <message>
        <source>D Positive Limit</source>
        <translation>Limite positive D</translation>
    </message>
    <message>
        <source>DBC Signal Name</source>
        <translation>Nom du signal DBC</translation>
    </message>
    <message>
        <source>DBC Units</source>
        <translation>Unités DBC</translation>
    </message>
    <message>
        <source>Data Mode</source>
        <translation>Mode de données</translation>
    </message>
    <message>
        <source>Data Set</source>
        <translation>Jeu de données</translation>
    </message>
    <message>
        <source>Data Set Messages</source>
        <translation>Messages du jeu de données</translation>
    </message>
    <message>
        <source>Data Type</source>
        <translation>Type de données</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Débogage</translation>
    </message>
    <message>
        <source>Dec. Places</source>
        <translation>Décimales</translation>
    </message>
    <message>
        <source>Decimal Places</source>
        <translation>Décimales</translation>
    </message>
    <message>
        <source>Decode Formula</source>
        <translation>Formule de décodage</translation>
    </message>
    <message>
        <source>Decode Mode</source>
        <translation>Mode de décodage</translation>
    </message>
    <message>
        <source>Decrement</source>
        <translation>Décrément</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Default Location</source>
        <translation>Lieu par défaut</translation>
    </message>
    <message>
        <source>Delete Trigger</source>
        <translation>Supprimer le déclencheur</translation>
    </message>
    <message>
        <source>Derivative</source>
        <translation>Dérivée</translation>
    </message>
    <message>
        <source>Derivative Mode</source>
        <translation>Mode de dérivée</translation>
    </message>
    <message>
        <source>Derivative of Error</source>
        <translation>Dérivée de l&apos;erreur</translation>
    </message>
    <message>
        <source>Derivative of Measurement</source>
        <translation>Dérivée de la mesure</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Detection Mode</source>
        <translation>Mode de détection</translation>
    </message>
    <message>
        <source>Detection Radius (m)</source>
        <translation>Rayon de détection (m)</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostic</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Cadran</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Numérique</translation>
    </message>
    <message>
        <source>Digital Channel</source>
        <translation>Canal numérique</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Disable Channel</source>
        <translation>Désactiver le canal</translation>
    </message>
    <message>
        <source>Disable Input</source>
        <translation>Désactiver l&apos;entrée</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Disabled Output Value</source>
        <translation>Valeur de sortie désactivée</translation>
    </message>
    <message>
        <source>Display Max</source>
        <translation>Affichage max.</translation>
    </message>
    <message>
        <source>Display Min</source>
        <translation>Affichage min.</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Nom affiché</translation>
    </message>
    <message>
        <source>Do Not Set Location</source>
        <translation>Ne pas définir le lieu</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Drag Timing Config</source>
        <translation>Config. chrono drag</translation>
    </message>
    <message>
        <source>Drive Speed (kph)</source>
        <translation>Vitesse de la transmission (kph)</translation>
    </message>
    <message>
        <source>ECU</source>
        <translation>ECU</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Enable Bus Termination</source>
        <translation>Activer la terminaison de bus</translation>
    </message>
    <message>
        <source>Enable LIN Bus</source>
        <translation>Activer le bus LIN</translation>
    </message>
    <message>
        <source>Enable Speed Fusion</source>
        <translation>Activer la fusion de vitesse</translation>
    </message>
    <message>
        <source>Enable Text Communication</source>
        <translation>Activer la communication texte</translation>
    </message>
    <message>
        <source>Enable Voice Communication</source>
        <translation>Activer la communication vocale</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Enabled When</source>
        <translation>Activé quand</translation>
    </message>
    <message>
        <source>Encode Formula</source>
        <translation>Formule d&apos;encodage</translation>
    </message>
    <message>
        <source>End A</source>
        <translation>Extrémité A</translation>
    </message>
    <message>
        <source>End B</source>
        <translation>Extrémité B</translation>
    </message>
    <message>
        <source>Endianness</source>
        <translation>Ordre des octets</translation>
    </message>
    <message>
        <source>Enhanced</source>
        <translation>Amélioré</translation>
    </message>
    <message>
        <source>Enum Associations</source>
        <translation>Associations d&apos;énum.</translation>
    </message>
    <message>
        <source>Enum Name</source>
        <translation>Nom de l&apos;énumération</translation>
    </message>
    <message>
        <source>Enumeration</source>
        <translation>Énumération</translation>
    </message>
    <message>
        <source>Enumeration Text</source>
        <translation>Texte d&apos;énumération</translation>
    </message>
    <message>
        <source>Error Channel</source>
        <translation>Canal d&apos;erreur</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europe</translation>
    </message>
    <message>
        <source>Evaluation</source>
        <translation>Évaluation</translation>
    </message>
    <message>
        <source>Evaluation Event</source>
        <translation>Événement d&apos;évaluation</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Événements</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Expression</translation>
    </message>
    <message>
        <source>Expressions</source>
        <translation>Expressions</translation>
    </message>
    <message>
        <source>External pull-up (Ω)</source>
        <translation>Pull-up externe (Ω)</translation>
    </message>
    <message>
        <source>FF Output</source>
        <translation>Sortie FF</translation>
    </message>
    <message>
        <source>FL Driven</source>
        <translation>AVG motrice</translation>
    </message>
    <message>
        <source>FL Speed (kph)</source>
        <translation>Vitesse AVG (kph)</translation>
    </message>
    <message>
        <source>FR Driven</source>
        <translation>AVD motrice</translation>
    </message>
    <message>
        <source>FR Speed (kph)</source>
        <translation>Vitesse AVD (kph)</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>Facteur</translation>
    </message>
    <message>
        <source>Fast Channels</source>
        <translation>Canaux rapides</translation>
    </message>
    <message>
        <source>Fast Flash</source>
        <translation>Clignotement rapide</translation>
    </message>
    <message>
        <source>Fast Tx Rate</source>
        <translation>Débit Tx rapide</translation>
    </message>
    <message>
        <source>Fault Detection</source>
        <translation>Détection de défauts</translation>
    </message>
    <message>
        <source>Feed Forward</source>
        <translation>Anticipation</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nom de fichier</translation>
    </message>
    <message>
        <source>File Selection on Startup</source>
        <translation>Choix du fichier au démarrage</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nom de fichier</translation>
    </message>
    <message>
        <source>Filter (%)</source>
        <translation>Filtre (%)</translation>
    </message>
    <message>
        <source>Filter Length</source>
        <translation>Longueur du filtre</translation>
    </message>
    <message>
        <source>Filter Time (ms)</source>
        <translation>Temps de filtrage (ms)</translation>
    </message>
    <message>
        <source>Finish Line</source>
        <translation>Ligne d&apos;arrivée</translation>
    </message>
    <message>
        <source>Firmware Upgrade</source>
        <translation>Mise à jour du firmware</translation>
    </message>
    <message>
        <source>Fixed Message</source>
        <translation>Message fixe</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Clignotement</translation>
    </message>
    <message>
        <source>Flash: On Time (ms)</source>
        <translation>Clignotement&#xa0;: durée allumée (ms)</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Retourner horizontalement</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Retourner verticalement</translation>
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
        <translation>Suivre le canal</translation>
    </message>
    <message>
        <source>Follow Condition</source>
        <translation>Suivre la condition</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Taille de police</translation>
    </message>
    <message>
        <source>Force Foreground Rendering</source>
        <translation>Forcer le rendu au premier plan</translation>
    </message>
    <message>
        <source>Forced Condition</source>
        <translation>Condition forcée</translation>
    </message>
    <message>
        <source>Forced Value</source>
        <translation>Valeur forcée</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Trames</translation>
    </message>
    <message>
        <source>Frequency Channel</source>
        <translation>Canal de fréquence</translation>
    </message>
    <message>
        <source>Frequency Inputs</source>
        <translation>Entrées de fréquence</translation>
    </message>
    <message>
        <source>From Channel</source>
        <translation>Depuis un canal</translation>
    </message>
    <message>
        <source>Front Left</source>
        <translation>Avant gauche</translation>
    </message>
    <message>
        <source>Front Right</source>
        <translation>Avant droit</translation>
    </message>
    <message>
        <source>GPS Speed (kph)</source>
        <translation>Vitesse GPS (kph)</translation>
    </message>
    <message>
        <source>Gauge Type</source>
        <translation>Type de jauge</translation>
    </message>
    <message>
        <source>Gauges</source>
        <translation>Jauges</translation>
    </message>
    <message>
        <source>Gear</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Gears</source>
        <translation>Rapports</translation>
    </message>
    <message>
        <source>Generate Lap &amp; Race Distance Channels from Speed Channel</source>
        <translation>Générer les canaux de distance du tour &amp; de la course depuis le canal de vitesse</translation>
    </message>
    <message>
        <source>Generic Timers</source>
        <translation>Minuteries génériques</translation>
    </message>
    <message>
        <source>Greater Than</source>
        <translation>Supérieur à</translation>
    </message>
    <message>
        <source>Greater or equal</source>
        <translation>Supérieur ou égal</translation>
    </message>
    <message>
        <source>Group Name</source>
        <translation>Nom du groupe</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Groupes</translation>
    </message>
    <message>
        <source>Gyro Filter (%)</source>
        <translation>Filtre gyro (%)</translation>
    </message>
    <message>
        <source>Gyroscope</source>
        <translation>Gyroscope</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Matériel</translation>
    </message>
    <message>
        <source>Has MUXor</source>
        <translation>A un MUXor</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Masqué</translation>
    </message>
    <message>
        <source>Hide After (s)</source>
        <translation>Masquer après (s)</translation>
    </message>
    <message>
        <source>Hide Event</source>
        <translation>Événement de masquage</translation>
    </message>
    <message>
        <source>High Colour</source>
        <translation>Couleur haute</translation>
    </message>
    <message>
        <source>High Input</source>
        <translation>Entrée haute</translation>
    </message>
    <message>
        <source>High Threshold</source>
        <translation>Seuil haut</translation>
    </message>
    <message>
        <source>High Threshold [V]</source>
        <translation>Seuil haut [V]</translation>
    </message>
    <message>
        <source>High Treshold</source>
        <translation>Seuil haut</translation>
    </message>
    <message>
        <source>Horz Align</source>
        <translation>Align. horiz.</translation>
    </message>
    <message>
        <source>Hysteresis</source>
        <translation>Hystérésis</translation>
    </message>
    <message>
        <source>Hysteresis Distance (m)</source>
        <translation>Distance d&apos;hystérésis (m)</translation>
    </message>
    <message>
        <source>Hysteresis Time (s)</source>
        <translation>Temps d&apos;hystérésis (s)</translation>
    </message>
    <message>
        <source>I Gain</source>
        <translation>Gain I</translation>
    </message>
    <message>
        <source>I Negative Limit</source>
        <translation>Limite négative I</translation>
    </message>
    <message>
        <source>I Output</source>
        <translation>Sortie I</translation>
    </message>
    <message>
        <source>I Positive Limit</source>
        <translation>Limite positive I</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>ID Length</source>
        <translation>Longueur d&apos;ID</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icône</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Image File</source>
        <translation>Fichier image</translation>
    </message>
    <message>
        <source>Image Name</source>
        <translation>Nom de l&apos;image</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Incrément</translation>
    </message>
    <message>
        <source>Inertial</source>
        <translation>Inertiel</translation>
    </message>
    <message>
        <source>Initial Value</source>
        <translation>Valeur initiale</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Input 1</source>
        <translation>Entrée 1</translation>
    </message>
    <message>
        <source>Input 2</source>
        <translation>Entrée 2</translation>
    </message>
    <message>
        <source>Input 3</source>
        <translation>Entrée 3</translation>
    </message>
    <message>
        <source>Input 4</source>
        <translation>Entrée 4</translation>
    </message>
    <message>
        <source>Input Channel</source>
        <translation>Canal d&apos;entrée</translation>
    </message>
    <message>
        <source>Input Count</source>
        <translation>Nombre d&apos;entrées</translation>
    </message>
    <message>
        <source>Input Value</source>
        <translation>Valeur d&apos;entrée</translation>
    </message>
    <message>
        <source>Input [Hz]</source>
        <translation>Entrée [Hz]</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Entrées</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Entier</translation>
    </message>
    <message>
        <source>Integral Reset When</source>
        <translation>Réinitialiser l&apos;intégrale quand</translation>
    </message>
    <message>
        <source>Internal Tyre Sensor</source>
        <translation>Capteur de pneu interne</translation>
    </message>
    <message>
        <source>Interpolate</source>
        <translation>Interpoler</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Inverser</translation>
    </message>
    <message>
        <source>Kalman Filter Tuning</source>
        <translation>Réglage du filtre de Kalman</translation>
    </message>
    <message>
        <source>Lap Distance Channel</source>
        <translation>Canal de distance du tour</translation>
    </message>
    <message>
        <source>Lap Timing Config</source>
        <translation>Config. chrono au tour</translation>
    </message>
    <message>
        <source>Lap Timing Enable</source>
        <translation>Activer le chronométrage au tour</translation>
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
        <translation>Calque</translation>
    </message>
    <message>
        <source>Layer Group</source>
        <translation>Groupe de calques</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Calques</translation>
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
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Length (bytes)</source>
        <translation>Longueur (octets)</translation>
    </message>
    <message>
        <source>Less Than</source>
        <translation>Inférieur à</translation>
    </message>
    <message>
        <source>Less than</source>
        <translation>Inférieur à</translation>
    </message>
    <message>
        <source>Lin</source>
        <translation>LIN</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linéaire</translation>
    </message>
    <message>
        <source>Little Endian</source>
        <translation>Little Endian</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>Log File Name Prefix</source>
        <translation>Préfixe des fichiers d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Logged Channels</source>
        <translation>Canaux enregistrés</translation>
    </message>
    <message>
        <source>Logged Events</source>
        <translation>Événements enregistrés</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Enregistreur</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Logic</source>
        <translation>Logique</translation>
    </message>
    <message>
        <source>Logic Off Delay (ms)</source>
        <translation>Délai logique inactif (ms)</translation>
    </message>
    <message>
        <source>Logic On Delay (ms)</source>
        <translation>Délai logique actif (ms)</translation>
    </message>
    <message>
        <source>Logic Output Channel</source>
        <translation>Canal de sortie logique</translation>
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
        <translation>Accél. longitudinale (m/s²)</translation>
    </message>
    <message>
        <source>Low Colour</source>
        <translation>Couleur basse</translation>
    </message>
    <message>
        <source>Low Input</source>
        <translation>Entrée basse</translation>
    </message>
    <message>
        <source>Low Threshold</source>
        <translation>Seuil bas</translation>
    </message>
    <message>
        <source>Low Threshold [V]</source>
        <translation>Seuil bas [V]</translation>
    </message>
    <message>
        <source>Low Treshold</source>
        <translation>Seuil bas</translation>
    </message>
    <message>
        <source>Lowpass Frequency (Hz)</source>
        <translation>Fréquence passe-bas (Hz)</translation>
    </message>
    <message>
        <source>Lowpass Frequency Override (Hz)</source>
        <translation>Fréquence passe-bas forcée (Hz)</translation>
    </message>
    <message>
        <source>M&apos;plexing</source>
        <translation>Multiplexage</translation>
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
        <translation>Correspondance</translation>
    </message>
    <message>
        <source>Mapping Type</source>
        <translation>Type de correspondance</translation>
    </message>
    <message>
        <source>Math</source>
        <translation>Calculs</translation>
    </message>
    <message>
        <source>Math Groups</source>
        <translation>Groupes de calcul</translation>
    </message>
    <message>
        <source>Max 64 Fast Channels</source>
        <translation>64 canaux rapides max.</translation>
    </message>
    <message>
        <source>Max 64 Slow Channels</source>
        <translation>64 canaux lents max.</translation>
    </message>
    <message>
        <source>Max Angle (°)</source>
        <translation>Angle max. (°)</translation>
    </message>
    <message>
        <source>Max Colour</source>
        <translation>Couleur max.</translation>
    </message>
    <message>
        <source>Max Time</source>
        <translation>Temps max.</translation>
    </message>
    <message>
        <source>Max Value</source>
        <translation>Valeur max.</translation>
    </message>
    <message>
        <source>Maximum Value</source>
        <translation>Valeur maximale</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Message Channel</source>
        <translation>Canal du message</translation>
    </message>
    <message>
        <source>Message Font Size</source>
        <translation>Taille de police du message</translation>
    </message>
    <message>
        <source>Message Triggers</source>
        <translation>Déclencheurs de message</translation>
    </message>
    <message>
        <source>Message Type</source>
        <translation>Type de message</translation>
    </message>
    <message>
        <source>Mid Band End</source>
        <translation>Fin de la bande médiane</translation>
    </message>
    <message>
        <source>Mid Band Start</source>
        <translation>Début de la bande médiane</translation>
    </message>
    <message>
        <source>Mid Colour</source>
        <translation>Couleur médiane</translation>
    </message>
    <message>
        <source>Min Angle (°)</source>
        <translation>Angle min. (°)</translation>
    </message>
    <message>
        <source>Min Colour</source>
        <translation>Couleur min.</translation>
    </message>
    <message>
        <source>Min Value</source>
        <translation>Valeur min.</translation>
    </message>
    <message>
        <source>Minimum Value</source>
        <translation>Valeur minimale</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Multi Colour</source>
        <translation>Multicolore</translation>
    </message>
    <message>
        <source>Multi Image</source>
        <translation>Image multiple</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>New Gauge</source>
        <translation>Nouvelle jauge</translation>
    </message>
    <message>
        <source>New Layer</source>
        <translation>Nouveau calque</translation>
    </message>
    <message>
        <source>New Overlay</source>
        <translation>Nouvelle incrustation</translation>
    </message>
    <message>
        <source>New Screen</source>
        <translation>Nouvel écran</translation>
    </message>
    <message>
        <source>Next Layer Event</source>
        <translation>Événement calque suivant</translation>
    </message>
    <message>
        <source>Next Screen</source>
        <translation>Écran suivant</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Nor</source>
        <translation>Non-ou</translation>
    </message>
    <message>
        <source>Norm Colour</source>
        <translation>Couleur normale</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>Amérique du Nord</translation>
    </message>
    <message>
        <source>Not Set</source>
        <translation>Non défini</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>OBD2 Client</source>
        <translation>Client OBD2</translation>
    </message>
    <message>
        <source>OBD2 Server</source>
        <translation>Serveur OBD2</translation>
    </message>
    <message>
        <source>Odometer</source>
        <translation>Odomètre</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Off Time (ms)</source>
        <translation>Durée éteinte (ms)</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>On Change</source>
        <translation>Sur changement</translation>
    </message>
    <message>
        <source>On Condition</source>
        <translation>Sur condition</translation>
    </message>
    <message>
        <source>On Entered Event</source>
        <translation>Événement à l&apos;entrée</translation>
    </message>
    <message>
        <source>On Event</source>
        <translation>Sur événement</translation>
    </message>
    <message>
        <source>On Exited Event</source>
        <translation>Événement à la sortie</translation>
    </message>
    <message>
        <source>On Expired Event</source>
        <translation>Événement à l&apos;expiration</translation>
    </message>
    <message>
        <source>On Logic False Output Event</source>
        <translation>Événement de sortie logique fausse</translation>
    </message>
    <message>
        <source>On Logic True Output Event</source>
        <translation>Événement de sortie logique vraie</translation>
    </message>
    <message>
        <source>On Max Time</source>
        <translation>À la durée max.</translation>
    </message>
    <message>
        <source>On Timer Start</source>
        <translation>Au démarrage de la minuterie</translation>
    </message>
    <message>
        <source>On Timer Stop</source>
        <translation>À l&apos;arrêt de la minuterie</translation>
    </message>
    <message>
        <source>Opacity (%)</source>
        <translation>Opacité (%)</translation>
    </message>
    <message>
        <source>Or</source>
        <translation>Ou</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Output Channel</source>
        <translation>Canal de sortie</translation>
    </message>
    <message>
        <source>Output Negative Limit</source>
        <translation>Limite négative de sortie</translation>
    </message>
    <message>
        <source>Output Offset</source>
        <translation>Décalage de sortie</translation>
    </message>
    <message>
        <source>Output Positive Limit</source>
        <translation>Limite positive de sortie</translation>
    </message>
    <message>
        <source>Output Scalar</source>
        <translation>Facteur de sortie</translation>
    </message>
    <message>
        <source>Output Status Channel</source>
        <translation>Canal d&apos;état de sortie</translation>
    </message>
    <message>
        <source>Output Value</source>
        <translation>Valeur de sortie</translation>
    </message>
    <message>
        <source>Overlays</source>
        <translation>Incrustations</translation>
    </message>
    <message>
        <source>P Gain</source>
        <translation>Gain P</translation>
    </message>
    <message>
        <source>P Negative Limit</source>
        <translation>Limite négative P</translation>
    </message>
    <message>
        <source>P Output</source>
        <translation>Sortie P</translation>
    </message>
    <message>
        <source>P Positive Limit</source>
        <translation>Limite positive P</translation>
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
        <translation>PID 0x{hex2:pid}{when:description: - $}{unless:enabled: (désactivé)}</translation>
    </message>
    <message>
        <source>PID Discovery</source>
        <translation>Découverte des PID</translation>
    </message>
    <message>
        <source>PID Responses</source>
        <translation>Réponses PID</translation>
    </message>
    <message>
        <source>PID Width (bytes)</source>
        <translation>Largeur PID (octets)</translation>
    </message>
    <message>
        <source>PIDs for this Service</source>
        <translation>PID de ce service</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>Phrase secrète</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Motif</translation>
    </message>
    <message>
        <source>Pattern Size</source>
        <translation>Taille du motif</translation>
    </message>
    <message>
        <source>Pause Logging</source>
        <translation>Suspendre l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Period (ms)</source>
        <translation>Période (ms)</translation>
    </message>
    <message>
        <source>Persistent</source>
        <translation>Persistant</translation>
    </message>
    <message>
        <source>Persistent Channels</source>
        <translation>Canaux persistants</translation>
    </message>
    <message>
        <source>Pid Controllers</source>
        <translation>Régulateurs PID</translation>
    </message>
    <message>
        <source>Pitch Angular Rate (deg/s)</source>
        <translation>Vitesse de tangage (deg/s)</translation>
    </message>
    <message>
        <source>Pivot X</source>
        <translation>Pivot X</translation>
    </message>
    <message>
        <source>Pivot Y</source>
        <translation>Pivot Y</translation>
    </message>
    <message>
        <source>Power-On Input</source>
        <translation>Entrée de mise sous tension</translation>
    </message>
    <message>
        <source>Previous Layer Event</source>
        <translation>Événement calque précédent</translation>
    </message>
    <message>
        <source>Previous Screen</source>
        <translation>Écran précédent</translation>
    </message>
    <message>
        <source>Product String</source>
        <translation>Chaîne produit</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Publier</translation>
    </message>
    <message>
        <source>Pull-up</source>
        <translation>Pull-up</translation>
    </message>
    <message>
        <source>Push to Talk Condition Setup</source>
        <translation>Condition du PTT</translation>
    </message>
    <message>
        <source>P{row1} - {message}</source>
        <translation>P{row1} - {message}</translation>
    </message>
    <message>
        <source>Quick Messages</source>
        <translation>Messages rapides</translation>
    </message>
    <message>
        <source>RL Driven</source>
        <translation>ARG motrice</translation>
    </message>
    <message>
        <source>RL Speed (kph)</source>
        <translation>Vitesse ARG (kph)</translation>
    </message>
    <message>
        <source>RR Driven</source>
        <translation>ARD motrice</translation>
    </message>
    <message>
        <source>RR Speed (kph)</source>
        <translation>Vitesse ARD (kph)</translation>
    </message>
    <message>
        <source>RX Address End (hex)</source>
        <translation>Adresse RX de fin (hex)</translation>
    </message>
    <message>
        <source>RX Address Start (hex)</source>
        <translation>Adresse RX de début (hex)</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Plage</translation>
    </message>
    <message>
        <source>Range Hysteresis</source>
        <translation>Hystérésis de plage</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Rear Left</source>
        <translation>Arrière gauche</translation>
    </message>
    <message>
        <source>Rear Right</source>
        <translation>Arrière droit</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Réception</translation>
    </message>
    <message>
        <source>Refresh Screen</source>
        <translation>Actualiser l&apos;écran</translation>
    </message>
    <message>
        <source>Repeat Hold Off Duration (s)</source>
        <translation>Délai avant répétition (s)</translation>
    </message>
    <message>
        <source>Request Interval (ms)</source>
        <translation>Intervalle de requête (ms)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Reset Condition</source>
        <translation>Condition de réinitialisation</translation>
    </message>
    <message>
        <source>Reset From Channel</source>
        <translation>Réinitialiser depuis un canal</translation>
    </message>
    <message>
        <source>Reset From Channel Condition</source>
        <translation>Condition de réinit. depuis un canal</translation>
    </message>
    <message>
        <source>Reset From Channel Event</source>
        <translation>Événement de réinit. depuis un canal</translation>
    </message>
    <message>
        <source>Reset From Channel Mode</source>
        <translation>Mode de réinit. depuis un canal</translation>
    </message>
    <message>
        <source>Reset Timer</source>
        <translation>Réinitialiser la minuterie</translation>
    </message>
    <message>
        <source>Reset Value</source>
        <translation>Valeur de réinitialisation</translation>
    </message>
    <message>
        <source>Reset Value Event</source>
        <translation>Événement de réinit. de la valeur</translation>
    </message>
    <message>
        <source>Reset Value Mode</source>
        <translation>Mode de réinit. de la valeur</translation>
    </message>
    <message>
        <source>Resistance</source>
        <translation>Résistance</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Row Axis</source>
        <translation>Axe des lignes</translation>
    </message>
    <message>
        <source>Row Axis Channel</source>
        <translation>Canal de l&apos;axe des lignes</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Sat. Max Channel</source>
        <translation>Canal de saturation max.</translation>
    </message>
    <message>
        <source>Sat. Min Channel</source>
        <translation>Canal de saturation min.</translation>
    </message>
    <message>
        <source>Screens</source>
        <translation>Écrans</translation>
    </message>
    <message>
        <source>Sector Line</source>
        <translation>Ligne de secteur</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>Secteurs</translation>
    </message>
    <message>
        <source>Select Next Track Event</source>
        <translation>Événement de sélection du circuit suivant</translation>
    </message>
    <message>
        <source>Select Previous Track Event</source>
        <translation>Événement de sélection du circuit précédent</translation>
    </message>
    <message>
        <source>Select Region</source>
        <translation>Choisir la région</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>Server Listen Address (hex)</source>
        <translation>Adresse d&apos;écoute du serveur (hex)</translation>
    </message>
    <message>
        <source>Server Response Address (hex)</source>
        <translation>Adresse de réponse du serveur (hex)</translation>
    </message>
    <message>
        <source>Service Hosts (Advanced)</source>
        <translation>Hôtes des services (avancé)</translation>
    </message>
    <message>
        <source>Service ID (hex)</source>
        <translation>ID de service (hex)</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Services</translation>
    </message>
    <message>
        <source>Set LED 0</source>
        <translation>Activer la LED 0</translation>
    </message>
    <message>
        <source>Set LED 1</source>
        <translation>Activer la LED 1</translation>
    </message>
    <message>
        <source>Set LED 10</source>
        <translation>Activer la LED 10</translation>
    </message>
    <message>
        <source>Set LED 11</source>
        <translation>Activer la LED 11</translation>
    </message>
    <message>
        <source>Set LED 12</source>
        <translation>Activer la LED 12</translation>
    </message>
    <message>
        <source>Set LED 13</source>
        <translation>Activer la LED 13</translation>
    </message>
    <message>
        <source>Set LED 14</source>
        <translation>Activer la LED 14</translation>
    </message>
    <message>
        <source>Set LED 15</source>
        <translation>Activer la LED 15</translation>
    </message>
    <message>
        <source>Set LED 2</source>
        <translation>Activer la LED 2</translation>
    </message>
    <message>
        <source>Set LED 3</source>
        <translation>Activer la LED 3</translation>
    </message>
    <message>
        <source>Set LED 4</source>
        <translation>Activer la LED 4</translation>
    </message>
    <message>
        <source>Set LED 5</source>
        <translation>Activer la LED 5</translation>
    </message>
    <message>
        <source>Set LED 6</source>
        <translation>Activer la LED 6</translation>
    </message>
    <message>
        <source>Set LED 7</source>
        <translation>Activer la LED 7</translation>
    </message>
    <message>
        <source>Set LED 8</source>
        <translation>Activer la LED 8</translation>
    </message>
    <message>
        <source>Set LED 9</source>
        <translation>Activer la LED 9</translation>
    </message>
    <message>
        <source>Set Point Channel</source>
        <translation>Canal de consigne</translation>
    </message>
    <message>
        <source>Set Screen</source>
        <translation>Définir l&apos;écran</translation>
    </message>
    <message>
        <source>Set Static Screen</source>
        <translation>Définir l&apos;écran statique</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Shadow Opacity (%)</source>
        <translation>Opacité de l&apos;ombre (%)</translation>
    </message>
    <message>
        <source>Shift Calculation</source>
        <translation>Calcul du passage</translation>
    </message>
    <message>
        <source>Shift Pattern</source>
        <translation>Motif de passage</translation>
    </message>
    <message>
        <source>Short Name</source>
        <translation>Nom court</translation>
    </message>
    <message>
        <source>Show Event</source>
        <translation>Événement d&apos;affichage</translation>
    </message>
    <message>
        <source>Show on Event</source>
        <translation>Afficher sur événement</translation>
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
        <translation>Sigma roue (kph)</translation>
    </message>
    <message>
        <source>Signal Midpoint (V)</source>
        <translation>Point milieu du signal (V)</translation>
    </message>
    <message>
        <source>Signals</source>
        <translation>Signaux</translation>
    </message>
    <message>
        <source>Signed</source>
        <translation>Signé</translation>
    </message>
    <message>
        <source>Single Colour</source>
        <translation>Couleur unique</translation>
    </message>
    <message>
        <source>Single Value</source>
        <translation>Valeur unique</translation>
    </message>
    <message>
        <source>Slip Gate (kph)</source>
        <translation>Seuil de patinage (kph)</translation>
    </message>
    <message>
        <source>Slow Channels</source>
        <translation>Canaux lents</translation>
    </message>
    <message>
        <source>Slow Flash</source>
        <translation>Clignotement lent</translation>
    </message>
    <message>
        <source>Slow Tx Rate</source>
        <translation>Débit Tx lent</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Fixe</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Speed Channel</source>
        <translation>Canal de vitesse</translation>
    </message>
    <message>
        <source>Speed Drop (km/h):</source>
        <translation>Chute de vitesse (km/h)&#xa0;:</translation>
    </message>
    <message>
        <source>Speed Fusion Config</source>
        <translation>Config. fusion de vitesse</translation>
    </message>
    <message>
        <source>Speed Input (km/h)</source>
        <translation>Entrée de vitesse (km/h)</translation>
    </message>
    <message>
        <source>Splash</source>
        <translation>Écran d&apos;accueil</translation>
    </message>
    <message>
        <source>Start Angle (°)</source>
        <translation>Angle de départ (°)</translation>
    </message>
    <message>
        <source>Start Condition</source>
        <translation>Condition de démarrage</translation>
    </message>
    <message>
        <source>Start Conditions</source>
        <translation>Conditions de démarrage</translation>
    </message>
    <message>
        <source>Start Line</source>
        <translation>Ligne de départ</translation>
    </message>
    <message>
        <source>Start Logging</source>
        <translation>Démarrer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Start Timer</source>
        <translation>Démarrer la minuterie</translation>
    </message>
    <message>
        <source>Starting Screen</source>
        <translation>Écran de départ</translation>
    </message>
    <message>
        <source>Startup File</source>
        <translation>Fichier de démarrage</translation>
    </message>
    <message>
        <source>Startup Track Selection</source>
        <translation>Choix du circuit au démarrage</translation>
    </message>
    <message>
        <source>Static Screens</source>
        <translation>Écrans statiques</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Status Channel</source>
        <translation>Canal d&apos;état</translation>
    </message>
    <message>
        <source>Status Texts</source>
        <translation>Textes d&apos;état</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>Stop Condition</source>
        <translation>Condition d&apos;arrêt</translation>
    </message>
    <message>
        <source>Stop Conditions</source>
        <translation>Conditions d&apos;arrêt</translation>
    </message>
    <message>
        <source>Stop Timer</source>
        <translation>Arrêter la minuterie</translation>
    </message>
    <message>
        <source>Subname Path</source>
        <translation>Chemin du sous-nom</translation>
    </message>
    <message>
        <source>Sweep (°)</source>
        <translation>Balayage (°)</translation>
    </message>
    <message>
        <source>Sweep Angle (°)</source>
        <translation>Angle de balayage (°)</translation>
    </message>
    <message>
        <source>Switches</source>
        <translation>Interrupteurs</translation>
    </message>
    <message>
        <source>System Summary</source>
        <translation>Résumé du système</translation>
    </message>
    <message>
        <source>TX Address (hex)</source>
        <translation>Adresse TX (hex)</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Table Channels</source>
        <translation>Canaux de table</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tables</translation>
    </message>
    <message>
        <source>Tavrel TPMS</source>
        <translation>Tavrel TPMS</translation>
    </message>
    <message>
        <source>Telemetry Consumer</source>
        <translation>Récepteur de télémétrie</translation>
    </message>
    <message>
        <source>Telemetry Consumer Host</source>
        <translation>Hôte du récepteur de télémétrie</translation>
    </message>
    <message>
        <source>Telemetry Credentials</source>
        <translation>Identifiants de télémétrie</translation>
    </message>
    <message>
        <source>Telemetry Provider</source>
        <translation>Émetteur de télémétrie</translation>
    </message>
    <message>
        <source>Telemetry Provider Host</source>
        <translation>Hôte de l&apos;émetteur de télémétrie</translation>
    </message>
    <message>
        <source>Test Value</source>
        <translation>Valeur de test</translation>
    </message>
    <message>
        <source>Test Value Max</source>
        <translation>Valeur de test max.</translation>
    </message>
    <message>
        <source>Test Value Min</source>
        <translation>Valeur de test min.</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Text Colour</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Text Communication</source>
        <translation>Communication texte</translation>
    </message>
    <message>
        <source>Text Server Host</source>
        <translation>Hôte du serveur texte</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Timer 1</source>
        <translation>Minuterie 1</translation>
    </message>
    <message>
        <source>Timer 2</source>
        <translation>Minuterie 2</translation>
    </message>
    <message>
        <source>Timer 3</source>
        <translation>Minuterie 3</translation>
    </message>
    <message>
        <source>Timer 4</source>
        <translation>Minuterie 4</translation>
    </message>
    <message>
        <source>Timer 5</source>
        <translation>Minuterie 5</translation>
    </message>
    <message>
        <source>Timer 6</source>
        <translation>Minuterie 6</translation>
    </message>
    <message>
        <source>Timer 7</source>
        <translation>Minuterie 7</translation>
    </message>
    <message>
        <source>Timer 8</source>
        <translation>Minuterie 8</translation>
    </message>
    <message>
        <source>Toggle</source>
        <translation>Bascule</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Circuits</translation>
    </message>
    <message>
        <source>Transmit</source>
        <translation>Émission</translation>
    </message>
    <message>
        <source>Transmit Events</source>
        <translation>Transmettre les événements</translation>
    </message>
    <message>
        <source>Trigger Event</source>
        <translation>Événement déclencheur</translation>
    </message>
    <message>
        <source>Trigger Type</source>
        <translation>Type de déclenchement</translation>
    </message>
    <message>
        <source>Trip 1 Reset Event</source>
        <translation>Événement de remise à zéro trajet 1</translation>
    </message>
    <message>
        <source>Trip 2 Reset Event</source>
        <translation>Événement de remise à zéro trajet 2</translation>
    </message>
    <message>
        <source>Trip 3 Reset Event</source>
        <translation>Événement de remise à zéro trajet 3</translation>
    </message>
    <message>
        <source>Trip 4 Reset Event</source>
        <translation>Événement de remise à zéro trajet 4</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>Unspecified</source>
        <translation>Non spécifiée</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Use Default Location</source>
        <translation>Utiliser le lieu par défaut</translation>
    </message>
    <message>
        <source>Use SSL/TLS</source>
        <translation>Utiliser SSL/TLS</translation>
    </message>
    <message>
        <source>User Channels</source>
        <translation>Canaux utilisateur</translation>
    </message>
    <message>
        <source>User Enums</source>
        <translation>Énumérations utilisateur</translation>
    </message>
    <message>
        <source>Validate SSL Certificate</source>
        <translation>Valider le certificat SSL</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Value Channel</source>
        <translation>Canal de valeur</translation>
    </message>
    <message>
        <source>Value Reset Condition</source>
        <translation>Condition de réinit. de la valeur</translation>
    </message>
    <message>
        <source>Value Str</source>
        <translation>Chaîne de valeur</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Valeurs</translation>
    </message>
    <message>
        <source>Valve Cap Sensor</source>
        <translation>Capteur sur bouchon de valve</translation>
    </message>
    <message>
        <source>Variable Name</source>
        <translation>Nom de variable</translation>
    </message>
    <message>
        <source>Vehicle Name</source>
        <translation>Nom du véhicule</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Vert Align</source>
        <translation>Align. vert.</translation>
    </message>
    <message>
        <source>Vertical Accel (m/s²)</source>
        <translation>Accél. verticale (m/s²)</translation>
    </message>
    <message>
        <source>Vertices</source>
        <translation>Sommets</translation>
    </message>
    <message>
        <source>Virtual Inputs</source>
        <translation>Entrées virtuelles</translation>
    </message>
    <message>
        <source>Visible on Hover</source>
        <translation>Visible au survol</translation>
    </message>
    <message>
        <source>Voice Communication</source>
        <translation>Communication vocale</translation>
    </message>
    <message>
        <source>Voice Server Host</source>
        <translation>Hôte du serveur vocal</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Tension</translation>
    </message>
    <message>
        <source>Voltage Inputs</source>
        <translation>Entrées de tension</translation>
    </message>
    <message>
        <source>Voltage Reference [V]</source>
        <translation>Tension de référence [V]</translation>
    </message>
    <message>
        <source>Warning Max</source>
        <translation>Alerte max.</translation>
    </message>
    <message>
        <source>Warning Min</source>
        <translation>Alerte min.</translation>
    </message>
    <message>
        <source>When the Control Channel value is 0, low brightness is used; any other value results in high brightness being used.</source>
        <translation>Lorsque la valeur du canal de commande est 0, la luminosité basse est utilisée&#xa0;; toute autre valeur donne la luminosité haute.</translation>
    </message>
    <message>
        <source>When the control channel value is between 0 and 100, it acts as the brightness level, while any values beyond this range are restricted to this range.</source>
        <translation>Lorsque la valeur du canal de commande est comprise entre 0 et 100, elle sert de niveau de luminosité&#xa0;; les valeurs hors de cette plage y sont ramenées.</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Wifi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Wrap</source>
        <translation>Boucler</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>X Position</source>
        <translation>Position X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Y Position</source>
        <translation>Position Y</translation>
    </message>
    <message>
        <source>Yaw Orientation (°)</source>
        <translation>Orientation en lacet (°)</translation>
    </message>
    <message>
        <source>Z Position</source>
        <translation>Position Z</translation>
    </message>
    <message>
        <source>Zones</source>
        <translation>Zones</translation>
    </message>
    <message>
        <source>value * 10</source>
        <translation>value * 10</translation>
    </message>
    <message>
        <source>{arrow:inputChannelId:outputChannelId|{name|New Input}}</source>
        <translation>{arrow:inputChannelId:outputChannelId|{name|Nouvelle entrée}}</translation>
    </message>
    <message>
        <source>{channel:channelId|Unknown Channel}</source>
        <translation>{channel:channelId|Canal inconnu}</translation>
    </message>
    <message>
        <source>{channel:outputChannelId|Unknown Channel}</source>
        <translation>{channel:outputChannelId|Canal inconnu}</translation>
    </message>
    <message>
        <source>{channel:outputChannel|Unknown Channel}</source>
        <translation>{channel:outputChannel|Canal inconnu}</translation>
    </message>
    <message>
        <source>{event:triggerEvent|(Unconfigured Trigger)}</source>
        <translation>{event:triggerEvent|(Déclencheur non configuré)}</translation>
    </message>
    <message>
        <source>{message|(empty)}</source>
        <translation>{message|(vide)}</translation>
    </message>
    <message>
        <source>{name|CAN Data Set}</source>
        <translation>{name|Jeu de données CAN}</translation>
    </message>
    <message>
        <source>{name|Condition Group}</source>
        <translation>{name|Groupe de conditions}</translation>
    </message>
    <message>
        <source>{name|Logging Group}</source>
        <translation>{name|Groupe d&apos;enregistrement}</translation>
    </message>
    <message>
        <source>{name|Math Group}</source>
        <translation>{name|Groupe de calcul}</translation>
    </message>
    <message>
        <source>{name|New Condition}</source>
        <translation>{name|Nouvelle condition}</translation>
    </message>
    <message>
        <source>{name|New Group}</source>
        <translation>{name|Nouveau groupe}</translation>
    </message>
    <message>
        <source>{name|New Layer}</source>
        <translation>{name|Nouveau calque}</translation>
    </message>
    <message>
        <source>{name|New Overlay}</source>
        <translation>{name|Nouvelle incrustation}</translation>
    </message>
    <message>
        <source>{name|New Screen}</source>
        <translation>{name|Nouvel écran}</translation>
    </message>
    <message>
        <source>{name|New Table}</source>
        <translation>{name|Nouvelle table}</translation>
    </message>
    <message>
        <source>{name|PID {pid}} ({periodMs} ms)</source>
        <translation>{name|PID {pid}} ({periodMs} ms)</translation>
    </message>
    <message>
        <source>{name|Track}{unless:enabled: (Disabled)}</source>
        <translation>{name|Circuit}{unless:enabled: (désactivé)}</translation>
    </message>
    <message>
        <source>{name|Zone}</source>
        <translation>{name|Zone}</translation>
    </message>
    <message>
        <source>{pattern|(empty)}</source>
        <translation>{pattern|(vide)}</translation>
    </message>
    <message>
        <source>{rangeStart} to {rangeEnd}</source>
        <translation>{rangeStart} à {rangeEnd}</translation>
    </message>
    <message>
        <source>needs 2 to 16 letters, digits, spaces, underscores or hyphens</source>
        <translation>doit comporter de 2 à 16 lettres, chiffres, espaces, traits de soulignement ou tirets</translation>
    </message>
    <message>
        <source>needs 8 to 63 characters without spaces</source>
        <translation>doit comporter de 8 à 63 caractères sans espace</translation>
    </message>
    <message>
        <source>needs a letter or underscore followed by letters, digits and underscores</source>
        <translation>doit commencer par une lettre ou un trait de soulignement, suivi de lettres, chiffres et traits de soulignement</translation>
    </message>
    <message>
        <source>takes only letters, digits, underscores and hyphens</source>
        <translation>n&apos;accepte que des lettres, chiffres, traits de soulignement et tirets</translation>
    </message>
    <message>
        <source>Value FontSize</source>
        <translation>Taille police valeur</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>Aligner en bas</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>Aligner HCenter</translation>
    </message>
    <message>
        <source>Align HNone</source>
        <translation>Aligner HNone</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Aligner à gauche</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Aligner à droite</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>Aligner en haut</translation>
    </message>
    <message>
        <source>Align VCenter</source>
        <translation>Aligner VCenter</translation>
    </message>
    <message>
        <source>Align VNone</source>
        <translation>Aligner VNone</translation>
    </message>
    <message>
        <source>Anti Clockwise</source>
        <translation>Sens antihoraire</translation>
    </message>
    <message>
        <source>Auto Select Using GPS</source>
        <translation>Choix automatique par GPS</translation>
    </message>
    <message>
        <source>Auto Select Using Location</source>
        <translation>Choix automatique selon le lieu</translation>
    </message>
    <message>
        <source>Bit Rate 0</source>
        <translation>Débit binaire 0</translation>
    </message>
    <message>
        <source>Bit Rate 1 Mbps</source>
        <translation>Débit binaire 1 Mbps</translation>
    </message>
    <message>
        <source>Bit Rate 125 kbps</source>
        <translation>Débit binaire 125 kbps</translation>
    </message>
    <message>
        <source>Bit Rate 250 kbps</source>
        <translation>Débit binaire 250 kbps</translation>
    </message>
    <message>
        <source>Bit Rate 500 kbps</source>
        <translation>Débit binaire 500 kbps</translation>
    </message>
    <message>
        <source>Compressed Data</source>
        <translation>Données compressées</translation>
    </message>
    <message>
        <source>Create New File</source>
        <translation>Créer un nouveau fichier</translation>
    </message>
    <message>
        <source>Down Left</source>
        <translation>Bas gauche</translation>
    </message>
    <message>
        <source>Down Right</source>
        <translation>Bas droite</translation>
    </message>
    <message>
        <source>Dual Brightness Mode</source>
        <translation>Mode à deux luminosités</translation>
    </message>
    <message>
        <source>Dynamic Brightness Mode</source>
        <translation>Mode de luminosité dynamique</translation>
    </message>
    <message>
        <source>Equal</source>
        <translation>Égal</translation>
    </message>
    <message>
        <source>Event Logic Off</source>
        <translation>Logique d&apos;événement désactivée</translation>
    </message>
    <message>
        <source>External Off</source>
        <translation>Externe désactivé</translation>
    </message>
    <message>
        <source>Fast Rate 1 Hz</source>
        <translation>Cadence rapide 1 Hz</translation>
    </message>
    <message>
        <source>Fast Rate 10 Hz</source>
        <translation>Cadence rapide 10 Hz</translation>
    </message>
    <message>
        <source>Fast Rate 2 Hz</source>
        <translation>Cadence rapide 2 Hz</translation>
    </message>
    <message>
        <source>Fast Rate 25 Hz</source>
        <translation>Cadence rapide 25 Hz</translation>
    </message>
    <message>
        <source>Fast Rate 5 Hz</source>
        <translation>Cadence rapide 5 Hz</translation>
    </message>
    <message>
        <source>Fast Rate 50 Hz</source>
        <translation>Cadence rapide 50 Hz</translation>
    </message>
    <message>
        <source>Greater Than Or Equal To</source>
        <translation>Supérieur ou égal à</translation>
    </message>
    <message>
        <source>High 15 V</source>
        <translation>Haut 15 V</translation>
    </message>
    <message>
        <source>Less Than Or Equal To</source>
        <translation>Inférieur ou égal à</translation>
    </message>
    <message>
        <source>Log 10 Hz</source>
        <translation>Enregistrement 10 Hz</translation>
    </message>
    <message>
        <source>Log 100 Hz</source>
        <translation>Enregistrement 100 Hz</translation>
    </message>
    <message>
        <source>Log 1000 Hz</source>
        <translation>Enregistrement 1000 Hz</translation>
    </message>
    <message>
        <source>Log 2000 Hz</source>
        <translation>Enregistrement 2000 Hz</translation>
    </message>
    <message>
        <source>Log 50 Hz</source>
        <translation>Enregistrement 50 Hz</translation>
    </message>
    <message>
        <source>Log 500 Hz</source>
        <translation>Enregistrement 500 Hz</translation>
    </message>
    <message>
        <source>Low 5 V</source>
        <translation>Bas 5 V</translation>
    </message>
    <message>
        <source>No Gauge</source>
        <translation>Aucun indicateur</translation>
    </message>
    <message>
        <source>No Hysteresis</source>
        <translation>Sans hystérésis</translation>
    </message>
    <message>
        <source>Non Linear</source>
        <translation>Non linéaire</translation>
    </message>
    <message>
        <source>Not Equal</source>
        <translation>Différent</translation>
    </message>
    <message>
        <source>Periodic 10 Hz</source>
        <translation>Périodique 10 Hz</translation>
    </message>
    <message>
        <source>Periodic 100 Hz</source>
        <translation>Périodique 100 Hz</translation>
    </message>
    <message>
        <source>Periodic 1000 Hz</source>
        <translation>Périodique 1000 Hz</translation>
    </message>
    <message>
        <source>Periodic 50 Hz</source>
        <translation>Périodique 50 Hz</translation>
    </message>
    <message>
        <source>Periodic 500 Hz</source>
        <translation>Périodique 500 Hz</translation>
    </message>
    <message>
        <source>Raw Data</source>
        <translation>Données brutes</translation>
    </message>
    <message>
        <source>Serial Decode NEMAGps</source>
        <translation>Décodage série NEMAGps</translation>
    </message>
    <message>
        <source>Serial Decode Off</source>
        <translation>Décodage série désactivé</translation>
    </message>
    <message>
        <source>Serial Decode Raw Console</source>
        <translation>Décodage série console brute</translation>
    </message>
    <message>
        <source>Single Brightness Mode</source>
        <translation>Mode à luminosité unique</translation>
    </message>
    <message>
        <source>Slow Rate 1 Hz</source>
        <translation>Cadence lente 1 Hz</translation>
    </message>
    <message>
        <source>Slow Rate 10 Hz</source>
        <translation>Cadence lente 10 Hz</translation>
    </message>
    <message>
        <source>Slow Rate 2 Hz</source>
        <translation>Cadence lente 2 Hz</translation>
    </message>
    <message>
        <source>Slow Rate 5 Hz</source>
        <translation>Cadence lente 5 Hz</translation>
    </message>
    <message>
        <source>Start Finish Line</source>
        <translation>Ligne de départ et d&apos;arrivée</translation>
    </message>
    <message>
        <source>Up Left</source>
        <translation>Haut gauche</translation>
    </message>
    <message>
        <source>Up Right</source>
        <translation>Haut droite</translation>
    </message>
    <message>
        <source>Use Specific File</source>
        <translation>Utiliser un fichier précis</translation>
    </message>
    <message>
        <source>_ 1 k Internal</source>
        <translation>_ 1 k interne</translation>
    </message>
    <message>
        <source>{name|Service 0x{hex:serviceId}}{unless:enabled: (Disabled)}</source>
        <translation>{name|Service 0x{hex:serviceId}}{unless:enabled: (désactivé)}</translation>
    </message>
</context>
<context>
    <name>ScreenExchangeBar</name>
    <message>
        <source>Export Layer</source>
        <translation>Exporter le calque</translation>
    </message>
    <message>
        <source>Export Screen</source>
        <translation>Exporter l&apos;écran</translation>
    </message>
    <message>
        <source>Import Layer</source>
        <translation>Importer un calque</translation>
    </message>
    <message>
        <source>Import Screen</source>
        <translation>Importer un écran</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Calque</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Écran</translation>
    </message>
    <message>
        <source>Export Layer...</source>
        <translation>Exporter le calque...</translation>
    </message>
    <message>
        <source>Export Screen...</source>
        <translation>Exporter l&apos;écran...</translation>
    </message>
    <message>
        <source>Import Layer...</source>
        <translation>Importer un calque...</translation>
    </message>
    <message>
        <source>Import Screen...</source>
        <translation>Importer un écran...</translation>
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
        <translation>Paramètres du bus série</translation>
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
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Following</source>
        <translation>Suivi actif</translation>
    </message>
    <message>
        <source>Follow</source>
        <translation>Suivre</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Type command and press Enter...</source>
        <translation>Tapez une commande et appuyez sur Entrée...</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>NMEA / PAIR Helper</source>
        <translation>Assistant NMEA / PAIR</translation>
    </message>
    <message>
        <source>PAIR062,0  or  GPGLL,...</source>
        <translation>PAIR062,0  ou  GPGLL,...</translation>
    </message>
    <message>
        <source>Send NMEA</source>
        <translation>Envoyer NMEA</translation>
    </message>
</context>
<context>
    <name>ShiftLightView</name>
    <message>
        <source>Shift Lights</source>
        <translation>Shift lights</translation>
    </message>
    <message>
        <source>Please choose a color</source>
        <translation>Veuillez choisir une couleur</translation>
    </message>
    <message>
        <source>Shift Calculation</source>
        <translation>Calcul du passage</translation>
    </message>
    <message>
        <source>Gears</source>
        <translation>Rapports</translation>
    </message>
    <message>
        <source>Gear</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>1%</source>
        <translation>1 %</translation>
    </message>
    <message>
        <source>99%</source>
        <translation>99 %</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Shift Pattern</source>
        <translation>Motif de passage</translation>
    </message>
    <message>
        <source>Pattern Size</source>
        <translation>Taille du motif</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Clignotement</translation>
    </message>
    <message>
        <source>Brightness Table</source>
        <translation>Table de luminosité</translation>
    </message>
</context>
<context>
    <name>SpeedFusionView</name>
    <message>
        <source>Speed Fusion</source>
        <translation>Fusion de vitesse</translation>
    </message>
</context>
<context>
    <name>SqlConsoleView</name>
    <message>
        <source>Execute</source>
        <translation>Exécuter</translation>
    </message>
</context>
<context>
    <name>SwitchesConfig</name>
    <message>
        <source>Switch Logic</source>
        <translation>Logique des interrupteurs</translation>
    </message>
    <message>
        <source>Add Switch</source>
        <translation>Ajouter un interrupteur</translation>
    </message>
</context>
<context>
    <name>TablesSetup</name>
    <message>
        <source>Tables</source>
        <translation>Tables</translation>
    </message>
    <message>
        <source>Add Table</source>
        <translation>Ajouter une table</translation>
    </message>
</context>
<context>
    <name>TelemetryCredentials</name>
    <message>
        <source>Telemetry Credentials</source>
        <translation>Identifiants de télémétrie</translation>
    </message>
    <message>
        <source>Save Telemetry Settings</source>
        <translation>Enregistrer les paramètres de télémétrie</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Émetteur</translation>
    </message>
    <message>
        <source>Consumer</source>
        <translation>Récepteur</translation>
    </message>
    <message>
        <source>Raw Bandwidth</source>
        <translation>Bande passante brute</translation>
    </message>
    <message>
        <source>Compressed Bandwidth</source>
        <translation>Bande passante compressée</translation>
    </message>
    <message>
        <source>Compression Ratio</source>
        <translation>Taux de compression</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Voice Connection</source>
        <translation>Connexion vocale</translation>
    </message>
    <message>
        <source>Voice Transmitting</source>
        <translation>Voix en émission</translation>
    </message>
    <message>
        <source>Voice Receiving</source>
        <translation>Voix en réception</translation>
    </message>
    <message>
        <source>Voice Error</source>
        <translation>Erreur vocale</translation>
    </message>
    <message>
        <source>Text Connection</source>
        <translation>Connexion texte</translation>
    </message>
    <message>
        <source>Text Error</source>
        <translation>Erreur texte</translation>
    </message>
</context>
<context>
    <name>TelemetrySetup</name>
    <message>
        <source>Telemetry</source>
        <translation>Télémétrie</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Émetteur</translation>
    </message>
    <message>
        <source>Consumer</source>
        <translation>Récepteur</translation>
    </message>
    <message>
        <source>Provider Master</source>
        <translation>Émetteur maître</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Consumer Master</source>
        <translation>Récepteur maître</translation>
    </message>
</context>
<context>
    <name>TextCommunicationSetup</name>
    <message>
        <source>Text Chat</source>
        <translation>Chat texte</translation>
    </message>
    <message>
        <source>Quick Messages</source>
        <translation>Messages rapides</translation>
    </message>
    <message>
        <source>Add Quick Message</source>
        <translation>Ajouter un message rapide</translation>
    </message>
    <message>
        <source>Send Now</source>
        <translation>Envoyer maintenant</translation>
    </message>
    <message>
        <source>Last Messages</source>
        <translation>Derniers messages</translation>
    </message>
    <message>
        <source>Quick message sent</source>
        <translation>Message rapide envoyé</translation>
    </message>
</context>
<context>
    <name>TimersConfig</name>
    <message>
        <source>Timers</source>
        <translation>Minuteries</translation>
    </message>
    <message>
        <source>Add Timer</source>
        <translation>Ajouter une minuterie</translation>
    </message>
</context>
<context>
    <name>TrackFilesPresenter</name>
    <message>
        <source>no file was chosen</source>
        <translation>aucun fichier n&apos;a été choisi</translation>
    </message>
    <message>
        <source>The track file %1 could not be exported to %2 (%3)</source>
        <translation>Le fichier de circuit %1 n&apos;a pas pu être exporté vers %2 (%3)</translation>
    </message>
</context>
<context>
    <name>TrackMapView</name>
    <message>
        <source>Pick Track Position</source>
        <translation>Choisir la position du circuit</translation>
    </message>
    <message>
        <source>Pick Line End A</source>
        <translation>Choisir l&apos;extrémité A</translation>
    </message>
    <message>
        <source>Pick Line End B</source>
        <translation>Choisir l&apos;extrémité B</translation>
    </message>
    <message>
        <source>Pick Vertex</source>
        <translation>Choisir un sommet</translation>
    </message>
    <message>
        <source>Click the map to place the position; Escape cancels.</source>
        <translation>Cliquez sur la carte pour placer la position&#xa0;; Échap annule.</translation>
    </message>
    <message>
        <source>Drag a line end or a vertex to move it; drag the map to look around.</source>
        <translation>Faites glisser une extrémité de ligne ou un sommet pour le déplacer&#xa0;; faites glisser la carte pour explorer.</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Centre on the Track</source>
        <translation>Centrer sur le circuit</translation>
    </message>
</context>
<context>
    <name>TrackSetupView</name>
    <message>
        <source>Track Setup</source>
        <translation>Configuration des circuits</translation>
    </message>
    <message>
        <source>Import lines from track map (geoJSON)</source>
        <translation>Importer les lignes depuis une carte du circuit (geoJSON)</translation>
    </message>
    <message>
        <source>GeoJSON files (*.geojson *.json)</source>
        <translation>Fichiers GeoJSON (*.geojson *.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Circuits</translation>
    </message>
    <message>
        <source>Add Track</source>
        <translation>Ajouter un circuit</translation>
    </message>
    <message>
        <source>Export Track</source>
        <translation>Exporter le circuit</translation>
    </message>
    <message>
        <source>Import Track</source>
        <translation>Importer un circuit</translation>
    </message>
    <message>
        <source>New Track</source>
        <translation>Nouveau circuit</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>Secteurs</translation>
    </message>
    <message>
        <source>Zones</source>
        <translation>Zones</translation>
    </message>
    <message>
        <source>Add Line</source>
        <translation>Ajouter une ligne</translation>
    </message>
    <message>
        <source>Start Line</source>
        <translation>Ligne de départ</translation>
    </message>
    <message>
        <source>Sector %1</source>
        <translation>Secteur %1</translation>
    </message>
    <message>
        <source>Add Zone</source>
        <translation>Ajouter une zone</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>Zone requires at least 3 vertices</source>
        <translation>Une zone nécessite au moins 3 sommets</translation>
    </message>
    <message>
        <source>Vertices</source>
        <translation>Sommets</translation>
    </message>
</context>
<context>
    <name>TvCatalogueList</name>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
</context>
<context>
    <name>TvChannelPicker</name>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Search events</source>
        <translation>Rechercher des événements</translation>
    </message>
    <message>
        <source>Search channels</source>
        <translation>Rechercher des canaux</translation>
    </message>
</context>
<context>
    <name>TvColorPicker</name>
    <message>
        <source>Color Picker</source>
        <translation>Sélecteur de couleur</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Effacer l&apos;historique</translation>
    </message>
</context>
<context>
    <name>TvDataLoggerControls</name>
    <message>
        <source>Window (ms)</source>
        <translation>Fenêtre (ms)</translation>
    </message>
    <message>
        <source>Clear Logged Data</source>
        <translation>Effacer les données</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Save Log</source>
        <translation>Sauvegarder tout</translation>
    </message>
    <message>
        <source>Save Visible</source>
        <translation>Sauvegarder le visible</translation>
    </message>
    <message>
        <source>Read Log</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Could not read the data log</source>
        <translation>Impossible de lire l&apos;enregistrement de données</translation>
    </message>
    <message>
        <source>Read Data Log</source>
        <translation>Ouvrir un enregistrement de données</translation>
    </message>
    <message>
        <source>Save Data Log</source>
        <translation>Sauvegarder l&apos;enregistrement de données</translation>
    </message>
    <message>
        <source>Data Log File (*.dlf)</source>
        <translation>Fichier d&apos;enregistrement de données (*.dlf)</translation>
    </message>
    <message>
        <source>Save Visible Data Log</source>
        <translation>Sauvegarder l&apos;enregistrement visible</translation>
    </message>
</context>
<context>
    <name>TvDataLoggerTimePlot</name>
    <message>
        <source>Plot settings</source>
        <translation>Paramètres de la courbe</translation>
    </message>
</context>
<context>
    <name>TvDrawer</name>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
</context>
<context>
    <name>TvPage</name>
    <message>
        <source>1 value here the display cannot use. %1</source>
        <translation>L&apos;afficheur ne peut pas utiliser 1 valeur de cette page. %1</translation>
    </message>
    <message>
        <source>%1 values here the display cannot use. %2</source>
        <translation>L&apos;afficheur ne peut pas utiliser %1 valeurs de cette page. %2</translation>
    </message>
</context>
<context>
    <name>TvPopup</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TvReleaseNotesView</name>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Next beta</source>
        <translation>Prochaine bêta</translation>
    </message>
    <message>
        <source>Known issues</source>
        <translation>Problèmes connus</translation>
    </message>
    <message>
        <source>BETA</source>
        <translation>BÊTA</translation>
    </message>
</context>
<context>
    <name>TvStyleEditor</name>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Reset (restart software after clicking)</source>
        <translation>Réinitialiser (redémarrer le logiciel après le clic)</translation>
    </message>
</context>
<context>
    <name>TvTableAxisSetup</name>
    <message>
        <source>Configure Axes</source>
        <translation>Configurer les axes</translation>
    </message>
    <message>
        <source>Column Axis (X)</source>
        <translation>Axe des colonnes (X)</translation>
    </message>
    <message>
        <source>Row Axis (Y)</source>
        <translation>Axe des lignes (Y)</translation>
    </message>
    <message>
        <source>Cells</source>
        <translation>Cellules</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Générer</translation>
    </message>
    <message>
        <source>No breakpoints were generated: Start, Step and Maximum must be numbers and Step must be above 0.</source>
        <translation>Aucun point d&apos;arrêt n&apos;a été généré : Début, Pas et Maximum doivent être des nombres et le Pas doit être supérieur à 0.</translation>
    </message>
    <message>
        <source>No breakpoints were generated: Maximum (%1) is below Start (%2).</source>
        <translation>Aucun point d&apos;arrêt n&apos;a été généré : le Maximum (%1) est inférieur au Début (%2).</translation>
    </message>
    <message>
        <source>%1 breakpoints were asked for, but an axis holds at most %2: the axis ends at %3 instead of %4.</source>
        <translation>%1 points d&apos;arrêt ont été demandés, mais un axe en contient au plus %2 : l&apos;axe s&apos;arrête à %3 au lieu de %4.</translation>
    </message>
</context>
<context>
    <name>TvTableEdit</name>
    <message>
        <source>Configure Axes</source>
        <translation>Configurer les axes</translation>
    </message>
    <message>
        <source>Load Table Configuration</source>
        <translation>Charger la configuration de table</translation>
    </message>
    <message>
        <source>Save Table Configuration</source>
        <translation>Enregistrer la configuration de table</translation>
    </message>
    <message>
        <source>Hide 3D View</source>
        <translation>Masquer la vue 3D</translation>
    </message>
    <message>
        <source>Show 3D View</source>
        <translation>Afficher la vue 3D</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Axes Not Configured</source>
        <translation>Axes non configurés</translation>
    </message>
    <message>
        <source>The table has no cells yet. Configure Axes gives it its rows and columns.</source>
        <translation>La table n&apos;a pas encore de cellules. &quot;Configurer les axes&quot; lui donne ses lignes et ses colonnes.</translation>
    </message>
    <message>
        <source>Cell %1, %2</source>
        <translation>Cellule %1, %2</translation>
    </message>
</context>
<context>
    <name>TvTimePlotQuickAdd</name>
    <message>
        <source>Add Channels</source>
        <translation>Ajouter des canaux</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Remove the channel</source>
        <translation>Retirer le canal</translation>
    </message>
</context>
<context>
    <name>TvTimePlotRange</name>
    <message>
        <source>Min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>Autoscale</source>
        <translation>Échelle auto</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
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
        <translation>Paramètres de la courbe</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Remove the channel</source>
        <translation>Retirer le canal</translation>
    </message>
</context>
<context>
    <name>TvToastOverlay</name>
    <message>
        <source>Warnings and errors</source>
        <translation>Avertissements et erreurs</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>No warnings or errors recorded</source>
        <translation>Aucun avertissement ni erreur enregistré</translation>
    </message>
</context>
<context>
    <name>UnsavedWorkQuestion</name>
    <message>
        <source>Unsaved Changes</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <source>The configuration has changes that are neither saved to a file nor written to the display. Save them first?</source>
        <translation>La configuration comporte des modifications qui ne sont ni enregistrées dans un fichier ni écrites sur l’afficheur. Les enregistrer d’abord ?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>UserChannels</name>
    <message>
        <source>User Events</source>
        <translation>Événements utilisateur</translation>
    </message>
    <message>
        <source>User Channels</source>
        <translation>Canaux utilisateur</translation>
    </message>
    <message>
        <source>Add Event</source>
        <translation>Ajouter un événement</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Ajouter un canal</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Nouvel événement</translation>
    </message>
    <message>
        <source>New Channel</source>
        <translation>Nouveau canal</translation>
    </message>
</context>
<context>
    <name>UserEnumEditor</name>
    <message>
        <source>User Enums</source>
        <translation>Énumérations utilisateur</translation>
    </message>
    <message>
        <source>Import from DBC</source>
        <translation>Importer depuis un DBC</translation>
    </message>
    <message>
        <source>Add Enum</source>
        <translation>Ajouter une énumération</translation>
    </message>
    <message>
        <source>New Enum</source>
        <translation>Nouvelle énumération</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Valeurs</translation>
    </message>
    <message>
        <source>Add Value</source>
        <translation>Ajouter une valeur</translation>
    </message>
</context>
<context>
    <name>VirtualInputsView</name>
    <message>
        <source>Virtual Inputs</source>
        <translation>Entrées virtuelles</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Ajouter un groupe</translation>
    </message>
    <message>
        <source>Export Group</source>
        <translation>Exporter le groupe</translation>
    </message>
    <message>
        <source>Import Group</source>
        <translation>Importer un groupe</translation>
    </message>
    <message>
        <source>Add Input</source>
        <translation>Ajouter une entrée</translation>
    </message>
</context>
<context>
    <name>VoiceCommunicationSetup</name>
    <message>
        <source>Voice Comms</source>
        <translation>Communication vocale</translation>
    </message>
    <message>
        <source>Push to Talk On</source>
        <translation>PTT activé</translation>
    </message>
    <message>
        <source>Push to Talk Off</source>
        <translation>PTT désactivé</translation>
    </message>
    <message>
        <source>Push to Talk Toggle</source>
        <translation>Basculer le PTT</translation>
    </message>
    <message>
        <source>Push to talk switched on</source>
        <translation>PTT activé</translation>
    </message>
    <message>
        <source>Push to talk switched off</source>
        <translation>PTT désactivé</translation>
    </message>
    <message>
        <source>Push to talk toggled</source>
        <translation>PTT basculé</translation>
    </message>
</context>
<context>
    <name>WifiSettings</name>
    <message>
        <source>WIFI Setup</source>
        <translation>Configuration Wi-Fi</translation>
    </message>
    <message>
        <source>The display must be restarted after a Wi-Fi change is written before the change takes effect.</source>
        <translation>L&apos;afficheur doit être redémarré après l&apos;écriture d&apos;une modification Wi-Fi pour que celle-ci prenne effet.</translation>
    </message>
    <message>
        <source>Save WiFi Settings</source>
        <translation>Enregistrer les paramètres Wi-Fi</translation>
    </message>
</context>
<context>
    <name>communications</name>
    <message>
        <source>Display detected at address</source>
        <translation>Afficheur détecté à l&apos;adresse</translation>
    </message>
    <message>
        <source>Downloading channel database...</source>
        <translation>Téléchargement de la base de données des canaux...</translation>
    </message>
    <message>
        <source>Reading device file list...</source>
        <translation>Lecture de la liste des fichiers de l&apos;appareil...</translation>
    </message>
    <message>
        <source>Downloading file %1 of %2</source>
        <translation>Téléchargement du fichier %1 sur %2</translation>
    </message>
    <message>
        <source>Downloading configuration...</source>
        <translation>Téléchargement de la configuration...</translation>
    </message>
    <message>
        <source>Device Locked</source>
        <translation>Appareil verrouillé</translation>
    </message>
    <message>
        <source>Device Unlocked</source>
        <translation>Appareil déverrouillé</translation>
    </message>
    <message>
        <source>Odometer Reset Failed</source>
        <translation>Échec de la remise à zéro de l&apos;odomètre</translation>
    </message>
    <message>
        <source>Odometer Reset</source>
        <translation>Odomètre remis à zéro</translation>
    </message>
    <message>
        <source>Odometer Reset Failed - Invalid Code</source>
        <translation>Échec de la remise à zéro de l&apos;odomètre - code non valide</translation>
    </message>
    <message>
        <source>Received CAN message on device</source>
        <translation>Message CAN reçu sur l&apos;appareil</translation>
    </message>
    <message>
        <source>Sent CAN message on device</source>
        <translation>Message CAN envoyé sur l&apos;appareil</translation>
    </message>
    <message>
        <source>Could not open: </source>
        <translation>Impossible d&apos;ouvrir&#xa0;: </translation>
    </message>
    <message>
        <source>Uploading firmware to device...</source>
        <translation>Envoi du firmware à l&apos;appareil...</translation>
    </message>
    <message>
        <source>Firmware declined by device. Installation of the same version is not allowed.</source>
        <translation>Firmware refusé par l&apos;appareil. L&apos;installation de la même version n&apos;est pas autorisée.</translation>
    </message>
    <message>
        <source>Failed to communicate with device</source>
        <translation>Échec de la communication avec l&apos;appareil</translation>
    </message>
    <message>
        <source>The display&apos;s channel database could not be read: %1</source>
        <translation>Impossible de lire la base de données des canaux de l&apos;afficheur&#xa0;: %1</translation>
    </message>
    <message>
        <source>The display&apos;s file list could not be read: %1</source>
        <translation>Impossible de lire la liste des fichiers de l&apos;afficheur&#xa0;: %1</translation>
    </message>
    <message>
        <source>The display&apos;s file %1 could not be stored on this computer</source>
        <translation>Le fichier %1 de l&apos;afficheur n&apos;a pas pu être enregistré sur cet ordinateur</translation>
    </message>
    <message>
        <source>The display&apos;s file %1 could not be read: %2</source>
        <translation>Impossible de lire le fichier %1 de l&apos;afficheur&#xa0;: %2</translation>
    </message>
    <message>
        <source>The display&apos;s configuration could not be read: %1</source>
        <translation>Impossible de lire la configuration de l&apos;afficheur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Lock Failed</source>
        <translation>Échec du verrouillage</translation>
    </message>
    <message>
        <source>Unlock Failed - Invalid Code</source>
        <translation>Échec du déverrouillage - code non valide</translation>
    </message>
    <message>
        <source>Unlock Failed</source>
        <translation>Échec du déverrouillage</translation>
    </message>
    <message>
        <source>The display did not send its file %1</source>
        <translation>L&apos;afficheur n&apos;a pas envoyé son fichier %1</translation>
    </message>
    <message>
        <source>The display is not connected</source>
        <translation>L&apos;afficheur n&apos;est pas connecté</translation>
    </message>
    <message>
        <source>There is no configuration to write</source>
        <translation>Il n&apos;y a aucune configuration à écrire</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 et %2 autres</translation>
    </message>
    <message>
        <source>The display did not remove %1: %2</source>
        <translation>L&apos;afficheur n&apos;a pas supprimé %1 : %2</translation>
    </message>
    <message>
        <source>The display did not take the configuration: %1</source>
        <translation>L&apos;afficheur n&apos;a pas accepté la configuration : %1</translation>
    </message>
    <message>
        <source>Kept on the display, no usable copy on this computer: %1</source>
        <translation>Laissé sur l&apos;afficheur, sans copie utilisable ici : %1</translation>
    </message>
    <message>
        <source>The file %1 (%2 of %3) could not be read on this computer</source>
        <translation>Le fichier %1 (%2 sur %3) n&apos;a pas pu être lu sur cet ordinateur</translation>
    </message>
    <message>
        <source>The file %1 (%2 of %3) could not be sent to the display: %4</source>
        <translation>Le fichier %1 (%2 sur %3) n&apos;a pas pu être envoyé à l&apos;afficheur : %4</translation>
    </message>
    <message>
        <source>The CAN message could not be received on the display</source>
        <translation>Le message CAN n&apos;a pas pu être reçu sur l&apos;écran</translation>
    </message>
    <message>
        <source>The CAN message could not be sent on the display</source>
        <translation>Le message CAN n&apos;a pas pu être envoyé sur l&apos;écran</translation>
    </message>
    <message>
        <source>The line could not be sent on the display</source>
        <translation>La ligne n&apos;a pas pu être envoyée sur l&apos;écran</translation>
    </message>
    <message>
        <source>The screen could not be shown on the display</source>
        <translation>La vue n&apos;a pas pu être affichée sur l&apos;écran</translation>
    </message>
    <message>
        <source>The firmware could not be uploaded to the display</source>
        <translation>Le micrologiciel n&apos;a pas pu être téléversé sur l&apos;écran</translation>
    </message>
    <message>
        <source>there are no settings to write</source>
        <translation>il n&apos;y a aucun réglage à écrire</translation>
    </message>
    <message>
        <source>The time zone could not be set on the display (%1); it keeps its own.</source>
        <translation>Le fuseau horaire n&apos;a pas pu être réglé sur l&apos;écran (%1)&#xa0;; il garde le sien.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Kept on the display, not read here: %1</source>
        <translation>Laissé sur l&apos;afficheur, non lu ici : %1</translation>
    </message>
    <message>
        <source>Kept on the display, changed there since it was read: %1</source>
        <translation>Laissé sur l&apos;afficheur, modifié là-bas depuis sa lecture : %1</translation>
    </message>
    <message>
        <source>The display&apos;s file %1 was not read: it is %2, more than one transfer carries (%3).</source>
        <translation>Le fichier %1 de l&apos;afficheur n&apos;a pas été lu : il fait %2, plus qu&apos;un transfert ne contient (%3).</translation>
    </message>
    <message>
        <source>The file %1 (%2 of %3) was not sent: it is %4; the display takes files of less than %5</source>
        <translation>Le fichier %1 (%2 sur %3) n&apos;a pas été envoyé : il fait %4 ; l&apos;afficheur n&apos;accepte que des fichiers de moins de %5</translation>
    </message>
</context>
<context>
    <name>AssetCheck</name>
    <message>
        <source>its name does not end in one of %1</source>
        <translation>son nom ne se termine par aucun de %1</translation>
    </message>
    <message>
        <source>it holds no readable track record</source>
        <translation>il ne contient aucun enregistrement de circuit lisible</translation>
    </message>
    <message>
        <source>it is not a readable %1 image</source>
        <translation>ce n&apos;est pas une image %1 lisible</translation>
    </message>
    <message>
        <source>it is not a readable font</source>
        <translation>ce n&apos;est pas une police lisible</translation>
    </message>
    <message>
        <source>it is not in the %1 format</source>
        <translation>il n&apos;est pas au format %1</translation>
    </message>
    <message>
        <source>it is cut short: it holds %1 bytes, where its own header says %2</source>
        <translation>il est tronqué : il contient %1 octets, alors que son propre en-tête en annonce %2</translation>
    </message>
    <message>
        <source>it is cut short: it ends after %1 bytes, before the end its format marks</source>
        <translation>il est tronqué : il s&apos;arrête après %1 octets, avant la fin que marque son format</translation>
    </message>
    <message>
        <source>it is a damaged %1 image</source>
        <translation>c&apos;est une image %1 endommagée</translation>
    </message>
    <message>
        <source>it holds no movie</source>
        <translation>il ne contient aucun film</translation>
    </message>
    <message>
        <source>its %1 data would take far longer to decode than an image of its size can need</source>
        <translation>ses données %1 prendraient bien plus de temps à décoder qu&apos;une image de sa taille ne peut en demander</translation>
    </message>
    <message>
        <source>its font data would take far longer to read than a font of its size can need</source>
        <translation>ses données de police prendraient bien plus de temps à lire qu&apos;une police de sa taille ne peut en demander</translation>
    </message>
</context>
<context>
    <name>FileIntake</name>
    <message>
        <source>%1 could not be added: %2.</source>
        <translation>Impossible d&apos;ajouter %1 : %2.</translation>
    </message>
    <message>
        <source>The track file %1 could not be imported: %2.</source>
        <translation>Le fichier de circuit %1 n&apos;a pas pu être importé : %2.</translation>
    </message>
    <message>
        <source>%1 could not be copied to the library: %2.</source>
        <translation>Impossible de copier %1 dans la bibliothèque : %2.</translation>
    </message>
    <message>
        <source>%1 could not be copied to the display&apos;s files: %2.</source>
        <translation>Impossible de copier %1 dans les fichiers de l&apos;afficheur : %2.</translation>
    </message>
    <message>
        <source>Checking %1 (%2 of %3)...</source>
        <translation>Vérification de %1 (%2 sur %3)...</translation>
    </message>
</context>
<context>
    <name>FilesPresenter</name>
    <message>
        <source>it could not be read: %1</source>
        <translation>il n&apos;a pas pu être lu : %1</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>il n&apos;a pas pu être lu</translation>
    </message>
    <message>
        <source>The file %1 was refused: %2.</source>
        <translation>Le fichier %1 a été refusé : %2.</translation>
    </message>
    <message>
        <source>the display&apos;s files were replaced while it was being checked</source>
        <translation>les fichiers de l&apos;afficheur ont été remplacés pendant sa vérification</translation>
    </message>
    <message>
        <source>the library was emptied while it was being checked</source>
        <translation>la bibliothèque a été vidée pendant sa vérification</translation>
    </message>
    <message>
        <source>it is %1; the display takes files of less than %2</source>
        <translation>il fait %1 ; l&apos;afficheur n&apos;accepte que des fichiers de moins de %2</translation>
    </message>
</context>
<context>
    <name>DocumentBound</name>
    <message>
        <source>A dialog</source>
        <translation>Une boîte de dialogue</translation>
    </message>
    <message>
        <source>%1 was closed: the configuration it was opened for was replaced by another.</source>
        <translation>%1 a été fermé : la configuration pour laquelle il avait été ouvert a été remplacée par une autre.</translation>
    </message>
    <message>
        <source>%1 was closed: the configuration it was opened for was closed.</source>
        <translation>%1 a été fermé : la configuration pour laquelle il avait été ouvert a été fermée.</translation>
    </message>
</context>
<context>
    <name>FileCollection</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>c&apos;est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>it is a pipe, not a file</source>
        <translation>c&apos;est un tube, pas un fichier</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>c&apos;est un socket, pas un fichier</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>c&apos;est un périphérique, pas un fichier</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>ce n&apos;est pas un fichier</translation>
    </message>
</context>
</TS>
