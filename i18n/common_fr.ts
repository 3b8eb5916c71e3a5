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
        <source>The channel database could not be written; the previous channels are kept.</source>
        <translation>La base de données des canaux n&apos;a pas pu être écrite&#xa0;; les canaux précédents sont conservés.</translation>
    </message>
    <message>
        <source>The channel preferences were not loaded (%1); the previous preferences are kept.</source>
        <translation>Les préférences des canaux n&apos;ont pas été chargées (%1)&#xa0;; les préférences précédentes sont conservées.</translation>
    </message>
    <message>
        <source>The channel preferences could not be written; the previous preferences are kept.</source>
        <translation>Les préférences des canaux n&apos;ont pas pu être écrites&#xa0;; les préférences précédentes sont conservées.</translation>
    </message>
    <message>
        <source>The channel database takes too long to read; its channels are not loaded.</source>
        <translation>La lecture de la base de données des canaux prend trop de temps&#xa0;; ses canaux ne sont pas chargés.</translation>
    </message>
    <message>
        <source>The received channel database is not valid (%1); the previous channels are kept.</source>
        <translation>La base de données des canaux reçue n&apos;est pas valide (%1)&#xa0;; les canaux précédents sont conservés.</translation>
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
</context>
<context>
    <name>LogDownloadPresenter</name>
    <message>
        <source>The display did not send its list of logs within %1 seconds.</source>
        <translation>L&apos;afficheur n&apos;a pas envoyé sa liste d&apos;enregistrements dans les %1 secondes.</translation>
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
</TS>
