<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>ABOUT</name>
    <message>
        <location filename="../panels/about.ui" line="+21"/>
        <source>About QD500nova</source>
        <translation>À propos de QD500nova</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Version 0.1</source>
        <translation>Version 0.1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Configuration and service tool for QD517 measuring transmitters: read, edit and send device configurations, keep them in files and print them, show and record measured values, simulate input values and trip states, adjust zero and span, and protect the device with its password.</source>
        <translation>Outil de configuration et de service pour les transmetteurs de mesure QD517 : recevoir, modifier et envoyer les configurations de l’appareil, les conserver dans des fichiers et les imprimer, afficher et enregistrer les valeurs mesurées, simuler des valeurs d’entrée et des états de seuil, ajuster le zéro et l’étendue, et protéger l’appareil par son mot de passe.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Click to close.</source>
        <translation>Cliquer pour fermer.</translation>
    </message>
</context>
<context>
    <name>ADJUST</name>
    <message>
        <location filename="../panels/adjust.ui" line="+20"/>
        <source>Zero and span adjustment</source>
        <translation>Ajustage du zéro et de l&apos;étendue</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Zero trim</source>
        <translation>Correction du zéro</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Span trim</source>
        <translation>Correction de l&apos;étendue</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Sending</source>
        <translation>Envoi</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Each trim acts on the device at once. Store in device keeps the trims; Cancel restarts the device with its stored settings.</source>
        <translation>Chaque correction agit immédiatement sur l&apos;appareil. « Enregistrer dans l&apos;appareil » conserve les corrections ; « Annuler » redémarre l&apos;appareil avec ses réglages enregistrés.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The linearization of the device is switched off during the adjustment; the input is simulated at the begin or the end of the measuring range.</source>
        <translation>La linéarisation de l&apos;appareil est désactivée pendant l&apos;ajustage ; l&apos;entrée est simulée au début ou à la fin de la plage de mesure.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>&amp;Reset trims</source>
        <translation>&amp;Réinitialiser les corrections</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>&amp;Store in device</source>
        <translation>&amp;Enregistrer dans l&apos;appareil</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>BKGND</name>
    <message>
        <location filename="../panels/bkgnd.ui" line="+15"/>
        <source>– QD517 configuration and service</source>
        <comment>The program puts &quot;QD500nova &quot; in front; at most 89 characters.</comment>
        <translation>– Configuration et maintenance du QD517</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Configuration and service of QD517 measuring transmitters</source>
        <translation>Configuration et maintenance des transmetteurs de mesure QD517</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Texts</source>
        <translation>Textes</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>untitled</source>
        <comment>The window title shows it instead of a file name.</comment>
        <translation>sans titre</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Password protection off</source>
        <translation>Protection par mot de passe désactivée</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Password protection on</source>
        <translation>Protection par mot de passe activée</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Configuration sent to the device on %1; device restarted</source>
        <comment>%1 is the port, e.g. COM1.</comment>
        <translation>Configuration envoyée à l&apos;appareil sur %1 ; appareil redémarré</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Configuration sent to the device on %1 only in part; check the device</source>
        <translation>Configuration envoyée en partie seulement à l&apos;appareil sur %1 ; vérifiez l&apos;appareil</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Nothing was sent to the device on %1</source>
        <translation>Rien n&apos;a été envoyé à l&apos;appareil sur %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Configuration received from the device on %1</source>
        <translation>Configuration reçue de l&apos;appareil sur %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Nothing was received from the device on %1</source>
        <translation>Rien n&apos;a été reçu de l&apos;appareil sur %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Configuration saved to %1</source>
        <translation>Configuration enregistrée dans %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Configuration appended to %1</source>
        <translation>Configuration ajoutée à %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Configuration loaded from %1</source>
        <translation>Configuration chargée depuis %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>New configuration</source>
        <translation>Nouvelle configuration</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Configuration sent to the device on %1 and verified: every word reads back as sent</source>
        <translation>Configuration envoyée à l&apos;appareil sur %1 et vérifiée : chaque mot se relit tel qu&apos;envoyé</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Configuration sent to the device on %1, but the check of what it holds failed</source>
        <translation>Configuration envoyée à l&apos;appareil sur %1, mais la vérification de son contenu a échoué</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: demo device</source>
        <comment>The port in use; %1 is the port, e.g. COM1.</comment>
        <translation>%1 : appareil de démonstration</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Last reply: ok</source>
        <translation>Dernière réponse : correcte</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Last reply: ok, came late</source>
        <translation>Dernière réponse : correcte, arrivée en retard</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Last reply: bad CRC</source>
        <translation>Dernière réponse : somme de contrôle fausse</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Last reply: wrong echo</source>
        <translation>Dernière réponse : écho faux</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Last reply: incomplete</source>
        <translation>Dernière réponse : incomplète</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No reply from the device</source>
        <translation>Aucune réponse de l’appareil</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Last reply: the port failed</source>
        <translation>Dernière réponse : défaut du port</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Send cancelled: the device may hold a partly written configuration; it was restarted</source>
        <translation>Envoi annulé : l&apos;appareil peut contenir une configuration écrite en partie ; il a été redémarré</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>demo device</source>
        <comment>What a port of the Port menu opens when it is the built-in demo device.</comment>
        <translation>appareil de démonstration</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>from the device on %1</source>
        <comment>The title of a configuration received from a device and saved to no file; %1 is the port.</comment>
        <translation>de l’appareil sur %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Device holds this configuration</source>
        <translation>L’appareil contient cette configuration</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Differs from the device</source>
        <translation>Diffère de l’appareil</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: %2 is not allowed here; %3 was stored</source>
        <comment>A typed number that a rule of the field changed: %1 the field, %2 what was typed, %3 what was stored.</comment>
        <translation>%1 : %2 n’est pas admis ici ; %3 a été retenu</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 stored as the device can hold it: %2</source>
        <comment>A typed text the device cannot hold as typed (accents, umlauts, length): %1 the field, %2 the stored text.</comment>
        <translation>%1 retenu tel que l’appareil peut le garder : %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Every device operation is kept in the device history: %1 (Options, Keep device history)</source>
        <comment>Said once at the first start; %1 is the file or server.</comment>
        <translation>Chaque opération sur un appareil est conservée dans l&apos;historique des appareils&#xa0;: %1 (Options, Tenir l&apos;historique des appareils)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The device history cannot be written (%1); the entries wait on this PC and are written later</source>
        <comment>%1 is the reason, as the database gives it.</comment>
        <translation>L&apos;historique des appareils ne peut pas être écrit (%1)&#xa0;; les entrées attendent sur ce PC et seront écrites plus tard</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The device history is written again; the waiting entries are in it</source>
        <translation>L&apos;historique des appareils est de nouveau écrit&#xa0;; les entrées en attente y figurent</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No device history is kept</source>
        <translation>Aucun historique des appareils n&apos;est tenu</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Simulation drives the output</source>
        <translation>La simulation pilote la sortie</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Adjustment drives the output</source>
        <translation>L’ajustage pilote la sortie</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Simulation and adjustment drive the output</source>
        <translation>La simulation et l’ajustage pilotent la sortie</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 now opens %2 instead of %3</source>
        <comment>A present port chosen in the Port menu replaced the port&apos;s earlier entry in the settings: %1 the port (COM2), %2 the new device, %3 the old one.</comment>
        <translation>%1 ouvre maintenant %2 au lieu de %3</translation>
    </message>
</context>
<context>
    <name>COMPARE</name>
    <message>
        <location filename="../panels/compare.ui" line="+21"/>
        <source>Compare</source>
        <translation>Comparaison</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Texts</source>
        <translation>Textes</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Compare with the device</source>
        <translation>Comparaison avec l&apos;appareil</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Compare with a file</source>
        <translation>Comparaison avec un fichier</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Send and verify</source>
        <translation>Envoyer et vérifier</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Identical: no field and no device word differs.</source>
        <translation>Identiques : aucun champ ni aucun mot de l&apos;appareil ne diffère.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The highlighted values differ. Fields are shown in the main panel&apos;s units; the words are those a send writes.</source>
        <translation>Les valeurs mises en évidence diffèrent. Les champs sont dans les unités du panneau principal ; les mots sont ceux qu&apos;un envoi écrit.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>These words read back otherwise than they were sent. Send the configuration again; if they still differ, the device does not keep them.</source>
        <translation>Ces mots se relisent autrement qu&apos;ils n&apos;ont été envoyés. Envoyez de nouveau la configuration ; s&apos;ils diffèrent encore, l&apos;appareil ne les garde pas.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Device</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Main panel</source>
        <translation>Panneau principal</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sent</source>
        <translation>Envoyé</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Field</source>
        <translation>Champ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Word</source>
        <translation>Mot</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Compare with the device history</source>
        <translation>Comparaison avec l&apos;historique de l&apos;appareil</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Compare with file</source>
        <comment>The title of the file dialog and of the configuration list of Compare with file.</comment>
        <translation>Comparer avec un fichier</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Choose the configuration to compare with: double-click its line or press Enter.</source>
        <translation>Choisissez la configuration à comparer : double-cliquez sur sa ligne ou appuyez sur Entrée.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 – %2</source>
        <comment>The compare window&apos;s title with the file compared: %1 the title, %2 the file name.</comment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Fields that differ:</source>
        <translation>&amp;Champs qui diffèrent :</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Device &amp;words that differ:</source>
        <translation>&amp;Mots de l&apos;appareil qui diffèrent :</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>CONFIGLIST</name>
    <message>
        <location filename="../panels/configlist.ui" line="+21"/>
        <source>Open configuration</source>
        <translation>Ouvrir une configuration</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Choose the configuration to load: double-click its line or press Enter.</source>
        <translation>Choisissez la configuration à charger : double-cliquez sur sa ligne ou appuyez sur Entrée.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>No.  Tag       Date        Time      Device type</source>
        <comment>Column heads over the list: keep each head at the column positions (No. 3 characters, Tag 8, Date 10, Time 8, two blanks between).</comment>
        <translation>N°   Repère    Date        Heure     Type d&apos;appareil</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>ERRORBOX</name>
    <message>
        <location filename="../panels/errorbox.ui" line="+24"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Kind of message</source>
        <translation>Type de message</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Serial link error</source>
        <translation>Erreur de liaison série</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Serial link time-out</source>
        <translation>Délai dépassé sur la liaison série</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Ex limit</source>
        <translation>Limite Ex</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Input limit</source>
        <translation>Limite d&apos;entrée</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Output limit</source>
        <translation>Limite de sortie</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>File error</source>
        <translation>Erreur de fichier</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Simulation</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>File format</source>
        <translation>Format de fichier</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Input variant</source>
        <translation>Variante d&apos;entrée</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The serial port number is not valid.</source>
        <translation>Le numéro du port série n&apos;est pas valide.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The serial port is not open.</source>
        <translation>Le port série n&apos;est pas ouvert.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The device did not answer in time.</source>
        <translation>L&apos;appareil n&apos;a pas répondu à temps.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The serial port reported an error.</source>
        <translation>Le port série a signalé une erreur.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The device&apos;s reply was incomplete.</source>
        <translation>La réponse de l&apos;appareil était incomplète.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The device&apos;s reply was damaged (checksum or echo wrong).</source>
        <translation>La réponse de l&apos;appareil était altérée (somme de contrôle ou écho erroné).</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Nothing was transferred: no device answered on this port.</source>
        <translation>Rien n&apos;a été transféré : aucun appareil n&apos;a répondu sur ce port.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>This Ex device accepts voltage measuring ranges up to 30 V only.</source>
        <translation>Cet appareil Ex n&apos;accepte que des plages de mesure en tension jusqu&apos;à 30 V.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The measuring range exceeds the device&apos;s current input limit of</source>
        <translation>La plage de mesure dépasse la limite de l&apos;entrée courant de l&apos;appareil :</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The output range exceeds the device&apos;s output limit of</source>
        <translation>La plage de sortie dépasse la limite de sortie de l&apos;appareil :</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>The file cannot be opened.</source>
        <translation>Le fichier ne peut pas être ouvert.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The simulation cannot be ended while the adjustment of a linearized device runs. End the adjustment first.</source>
        <translation>La simulation ne peut pas être terminée pendant l&apos;ajustage d&apos;un appareil linéarisé. Terminez d&apos;abord l&apos;ajustage.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>This is not a QD500 configuration file: its first line is missing or damaged.</source>
        <translation>Ce n&apos;est pas un fichier de configuration QD500 : sa première ligne manque ou est endommagée.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The password is wrong.</source>
        <translation>Le mot de passe est incorrect.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The two entries of the new password differ.</source>
        <translation>Les deux saisies du nouveau mot de passe sont différentes.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The device has the 1.5 mA current input, but the 100 mA input is chosen in Options.</source>
        <translation>L&apos;appareil possède l&apos;entrée courant 1.5 mA, mais l&apos;entrée 100 mA est choisie dans Options.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The device has the 100 mA current input, but the 1.5 mA input is chosen in Options.</source>
        <translation>L&apos;appareil possède l&apos;entrée courant 100 mA, mais l&apos;entrée 1.5 mA est choisie dans Options.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The settings cannot be saved: neither the program folder nor your configuration folder can be written. Changed options last only until the program ends.</source>
        <translation>Les réglages ne peuvent pas être enregistrés : ni le dossier du programme ni votre dossier de configuration ne sont accessibles en écriture. Les options modifiées ne valent que jusqu’à la fin du programme.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The disk is full: the file could not be written. Nothing was changed.</source>
        <translation>Le disque est plein : le fichier n&apos;a pas pu être écrit. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>You may not open the serial port %1. Ask to be made a member of the group %2, then log in again.</source>
        <translation>Vous n’avez pas le droit d’ouvrir le port série %1. Demandez à devenir membre du groupe %2, puis reconnectez-vous.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The serial port %1 does not exist. Is the adapter plugged in, and is this the right port?</source>
        <translation>Le port série %1 n’existe pas. L’adaptateur est-il branché, et est-ce le bon port&#xa0;?</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The serial port %1 is in use by another program. Close that program, then try again.</source>
        <translation>Le port série %1 est utilisé par un autre programme. Fermez ce programme, puis réessayez.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>An interrupted password change was completed: the device now holds the new password.</source>
        <translation>Un changement de mot de passe interrompu a été terminé : l’appareil contient maintenant le nouveau mot de passe.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The password change was interrupted: the device holds the old password, the new one or part of each. Within a day, repeat the command on this computer with the old or the new password: the change is finished or, where none of it arrived, the old password counts.</source>
        <translation>Le changement de mot de passe a été interrompu&#xa0;: l’appareil contient l’ancien mot de passe, le nouveau ou une partie de chacun. Dans la journée, répétez la commande sur cet ordinateur avec l’ancien ou le nouveau&#xa0;: le changement est terminé ou, si rien n’est arrivé, l’ancien reste valable.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The password was not changed: the record that lets an interrupted change be finished cannot be saved in the program folder or in your configuration folder.</source>
        <translation>Le mot de passe n’a pas été changé : la note qui permet de terminer un changement interrompu ne peut être enregistrée ni dans le dossier du programme ni dans votre dossier de configuration.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Some settings of this configuration had numbers that no setting has (the file was edited by hand or is damaged). They were set to settings the device knows: check them before you send.</source>
        <translation>Certains réglages de cette configuration avaient des numéros qu’aucun réglage ne porte (le fichier a été modifié à la main ou est endommagé). Ils ont été ramenés à des réglages que l’appareil connaît&#xa0;: vérifiez-les avant l’envoi.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The host %1 is not known. Is its name right, and can this computer reach a name server?</source>
        <translation>L’hôte %1 est inconnu. Son nom est-il juste, et cet ordinateur atteint-il un serveur de noms&#xa0;?</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The device server %1 refused the connection: nothing listens on that port. Are the host and port right, and is the server running?</source>
        <translation>Le serveur de ports %1 a refusé la connexion&#xa0;: rien n’écoute sur ce port. L’hôte et le port sont-ils justes, et le serveur fonctionne-t-il&#xa0;?</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The host %1 did not answer within 5 seconds. Is it switched on and reachable from this computer?</source>
        <translation>L’hôte %1 n’a pas répondu en 5 secondes. Est-il allumé et joignable depuis cet ordinateur&#xa0;?</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The server %1 does not speak RFC 2217 or refused to set the line to 1200 baud, 8 data bits, no parity, 1 stop bit. For a raw TCP port write tcp:// instead of rfc2217://.</source>
        <translation>Le serveur %1 ne parle pas RFC 2217 ou a refusé de régler la ligne sur 1200 bauds, 8 bits de données, sans parité, 1 bit d’arrêt. Pour un port TCP brut, écrivez tcp:// au lieu de rfc2217://.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The device server %1 closed the connection.</source>
        <translation>Le serveur de ports %1 a fermé la connexion.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>You may not open the serial port %1: only its owner may use it. Ask your administrator for access to it.</source>
        <translation>Vous n’avez pas le droit d’ouvrir le port série %1 : seul son propriétaire peut l’utiliser. Demandez-en l’accès à votre administrateur.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>HISTORY</name>
    <message>
        <location filename="../panels/history.ui" line="+21"/>
        <location line="+31"/>
        <source>Device history</source>
        <translation>Historique des appareils</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Texts</source>
        <translation>Textes</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Tag</source>
        <translation>Repère</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Descriptor</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Device words 16 to 19</source>
        <translation>Mots 16 à 19 de l&apos;appareil</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Entries</source>
        <translation>Entrées</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Last</source>
        <translation>Dernière</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Operation</source>
        <translation>Opération</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outcome</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>User and PC</source>
        <translation>Utilisateur et PC</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Field</source>
        <translation>Champ</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+275"/>
        <source>As found</source>
        <translation>Tel que trouvé</translation>
    </message>
    <message>
        <location line="-270"/>
        <location line="+265"/>
        <source>As left</source>
        <translation>Tel que laissé</translation>
    </message>
    <message>
        <location line="-260"/>
        <source>(no tag)</source>
        <translation>(sans repère)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Receive</source>
        <translation>Réception</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Send</source>
        <translation>Envoi</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Verify</source>
        <translation>Vérification</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Compare with the device</source>
        <translation>Comparaison avec l&apos;appareil</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Adjustment</source>
        <translation>Ajustage</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Simulation started</source>
        <translation>Simulation commencée</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Simulation ended</source>
        <translation>Simulation terminée</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Password activated</source>
        <translation>Mot de passe activé</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Password deactivated</source>
        <translation>Mot de passe désactivé</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Password changed</source>
        <translation>Mot de passe modifié</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>done</source>
        <translation>effectué</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>differs</source>
        <translation>diffère</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>refused</source>
        <translation>refusé</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>failed</source>
        <translation>échoué</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>interrupted</source>
        <translation>interrompu</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Kept in %1</source>
        <comment>%1 is the file or server.</comment>
        <translation>Conservé dans %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The device history cannot be read: %1</source>
        <comment>%1 is the reason.</comment>
        <translation>L&apos;historique des appareils ne peut pas être lu&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No device history is kept (Options, Keep device history).</source>
        <translation>Aucun historique des appareils n&apos;est tenu (Options, Tenir l&apos;historique des appareils).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This entry holds no configuration as chosen.</source>
        <translation>Cette entrée ne contient pas de configuration telle que choisie.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Device history of %1</source>
        <comment>%1 is the tag.</comment>
        <translation>Historique de l&apos;appareil %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save the history as CSV</source>
        <translation>Enregistrer l&apos;historique en CSV</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Where the history is kept</source>
        <translation>Où l&apos;historique est tenu</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Devices:</source>
        <translation>&amp;Appareils&#xa0;:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Operations, newest first:</source>
        <translation>&amp;Opérations, les plus récentes d&apos;abord&#xa0;:</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Devices</source>
        <translation>Appareils</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Operations</source>
        <translation>Opérations</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Con&amp;figuration of the operation, as found and as left:</source>
        <translation>Configuration de l&apos;opération, &amp;telle que trouvée et telle que laissée&#xa0;:</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Configuration as found and as left</source>
        <translation>Configuration telle que trouvée et telle que laissée</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Configuration to use</source>
        <translation>Configuration à utiliser</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Co&amp;mpare with the main panel</source>
        <translation>Co&amp;mparer avec le panneau principal</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Load into the main panel</source>
        <translation>C&amp;harger dans le panneau principal</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Export as CS&amp;V…</source>
        <translation>Exporter en CS&amp;V…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Print report…</source>
        <translation>&amp;Imprimer le rapport…</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>HISTSET</name>
    <message>
        <location filename="../panels/histset.ui" line="+15"/>
        <source>Device history settings</source>
        <translation>Réglages de l&apos;historique des appareils</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&amp;Keep every device operation in the device history</source>
        <translation>&amp;Conserver chaque opération dans l&apos;historique des appareils</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Kept &amp;in:</source>
        <translation>Tenu &amp;dans&#xa0;:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the file of this PC&apos;s user</source>
        <translation>le fichier de l&apos;utilisateur de ce PC</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a PostgreSQL server</source>
        <translation>un serveur PostgreSQL</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Server:</source>
        <translation>&amp;Serveur&#xa0;:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Port:</source>
        <translation>&amp;Port&#xa0;:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Database:</source>
        <translation>&amp;Base de données&#xa0;:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Database</source>
        <translation>Base de données</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;User:</source>
        <translation>&amp;Utilisateur&#xa0;:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The password is never kept here: the server&apos;s password file (~/.pgpass) or PGPASSWORD gives it. QD500NOVA_HISTORY, where it is set, decides over these settings.</source>
        <translation>Le mot de passe n&apos;est jamais conservé ici&#xa0;: le fichier de mots de passe du serveur (~/.pgpass) ou PGPASSWORD le fournit. QD500NOVA_HISTORY, là où elle est définie, l&apos;emporte sur ces réglages.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>LINEAR</name>
    <message>
        <location filename="../panels/linear.ui" line="+15"/>
        <source>Characteristic editor</source>
        <translation>Éditeur de caractéristique</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Characteristic graph</source>
        <translation>Graphique de la caractéristique</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Input in % of the measuring range</source>
        <translation>Entrée en % de la plage de mesure</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Output in % of the output range</source>
        <translation>Sortie en % de la plage de sortie</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Support point</source>
        <translation>Point d&apos;appui</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Input value</source>
        <translation>Valeur d&apos;entrée</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Unit of the input value</source>
        <translation>Unité de la valeur d&apos;entrée</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Output value</source>
        <translation>Valeur de sortie</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Unit of the output value</source>
        <translation>Unité de la valeur de sortie</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Curve</source>
        <translation>Courbe</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Characteristic function</source>
        <translation>Fonction caractéristique</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+50"/>
        <source>Linear</source>
        <translation>Linéaire</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>User-defined table</source>
        <translation>Tableau utilisateur</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Square root</source>
        <translation>Racine carrée</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Power 1.5</source>
        <translation>Puissance 1.5</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Power 2.5</source>
        <translation>Puissance 2.5</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Interpolation</source>
        <translation>Interpolation</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Spline</source>
        <translation>Spline</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Drag the cursor in the graph, or type an input value to choose a point and an output value to set it.</source>
        <translation>Faites glisser le curseur dans le graphique, ou saisissez une valeur d&apos;entrée pour choisir un point et une valeur de sortie pour le régler.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>&amp;Undo</source>
        <translation>Annuler la &amp;modification</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Undoes the last change of the points (Ctrl+Z)</source>
        <translation>Annule la dernière modification des points (Ctrl+Z)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Done</source>
        <translation>&amp;Terminé</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>MAIN</name>
    <message>
        <location filename="../panels/main.ui" line="+15"/>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Measuring input</source>
        <translation>Entrée de mesure</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Measuring task</source>
        <translation>Tâche de mesure</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+250"/>
        <source>Current</source>
        <translation>Courant</translation>
    </message>
    <message>
        <location line="-245"/>
        <location line="+250"/>
        <source>Voltage</source>
        <translation>Tension</translation>
    </message>
    <message>
        <location line="-242"/>
        <source>Measuring range begin</source>
        <translation>Début de la plage de mesure</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Measuring unit</source>
        <translation>Unité de mesure</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Measuring range end</source>
        <translation>Fin de la plage de mesure</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Input connection</source>
        <translation>Raccordement de l&apos;entrée</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+3"/>
        <source>Voltage input up to 1.7 V</source>
        <translation>Entrée tension jusqu&apos;à 1.7 V</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+3"/>
        <source>Voltage input up to 100 V</source>
        <translation>Entrée tension jusqu&apos;à 100 V</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+3"/>
        <source>Voltage input up to 1000 V</source>
        <translation>Entrée tension jusqu&apos;à 1000 V</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+3"/>
        <source>Current input</source>
        <translation>Entrée courant</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Output type</source>
        <translation>Type de sortie</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Output range begin</source>
        <translation>Début de la plage de sortie</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Output unit</source>
        <translation>Unité de sortie</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Output range end</source>
        <translation>Fin de la plage de sortie</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Zero trim</source>
        <translation>Correction du zéro</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Span trim</source>
        <translation>Correction de l&apos;étendue</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Response time</source>
        <translation>Temps de réponse</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Ripple suppression</source>
        <translation>Réjection 50/60 Hz</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Inversion</source>
        <translation>Inversion</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inverted</source>
        <translation>Inversé</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Trip output</source>
        <translation>Sortie de seuil</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Trip type</source>
        <translation>Type de seuil</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+284"/>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <location line="-279"/>
        <source>Low limit</source>
        <translation>Seuil bas</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>High limit</source>
        <translation>Seuil haut</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Trip point</source>
        <translation>Point de consigne</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Hysteresis</source>
        <translation>Hystérésis</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Energize delay</source>
        <translation>Tempo. d&apos;enclenchement</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>De-energize delay</source>
        <translation>Tempo. de déclenchement</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Power-off behaviour</source>
        <translation>Comportement hors tension</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Not tripped</source>
        <translation>Non déclenché</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tripped</source>
        <translation>Déclenché</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Alarm function</source>
        <translation>Fonction d&apos;alarme</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Trip point and hysteresis in % of the measuring range</source>
        <translation>Point de consigne et hystérésis en % de la plage de mesure</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Trip function state</source>
        <translation>État de la fonction de seuil</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Trip function on</source>
        <translation>Fonction de seuil activée</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Trip function off</source>
        <translation>Fonction de seuil désactivée</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Identification</source>
        <translation>Identification</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Tag</source>
        <translation>Repère (TAG)</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Descriptor</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Texts</source>
        <translation>Textes</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save configuration</source>
        <translation>Enregistrer la configuration</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open configuration</source>
        <translation>Ouvrir une configuration</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Device type</source>
        <translation>Type d&apos;appareil</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Append configuration to a file</source>
        <translation>Ajouter la configuration à un fichier</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Append</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+42"/>
        <source>Characteristic</source>
        <translation>Caractéristique</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Characteristic graph</source>
        <translation>Graphique de la caractéristique</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Input in % of the measuring range</source>
        <translation>Entrée en % de la plage de mesure</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Output in % of the output range</source>
        <translation>Sortie en % de la plage de sortie</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>&amp;Edit characteristic…</source>
        <translation>Modifier la &amp;caractéristique…</translation>
    </message>
</context>
<context>
    <name>MEASDISP</name>
    <message>
        <location filename="../panels/measdisp.ui" line="+15"/>
        <source>Measured values</source>
        <translation>Valeurs mesurées</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+24"/>
        <location line="+288"/>
        <source>Measured value</source>
        <translation>Valeur mesurée</translation>
    </message>
    <message>
        <location line="-245"/>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Tripped</source>
        <translation>Déclenché</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Communication</source>
        <translation>Communication</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Start time</source>
        <translation>Heure de début</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>End time</source>
        <translation>Heure de fin</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>File being written:</source>
        <translation>Fichier en cours d&apos;écriture :</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Texts</source>
        <translation>Textes</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Time since the start of the run [s]</source>
        <translation>Temps depuis le début de l&apos;enregistrement [s]</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Trip state</source>
        <translation>État du seuil</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>&amp;Start recording</source>
        <translation>&amp;Démarrer l&apos;enregistrement</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>S&amp;top recording</source>
        <translation>&amp;Arrêter l&apos;enregistrement</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Options…</source>
        <translation>&amp;Options…</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Open &amp;recording…</source>
        <translation>Ouvrir un enre&amp;gistrement…</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>&amp;End display</source>
        <translation>&amp;Quitter l&apos;affichage</translation>
    </message>
</context>
<context>
    <name>MEASOPT</name>
    <message>
        <location filename="../panels/measopt.ui" line="+20"/>
        <source>Recording options</source>
        <translation>Options d&apos;enregistrement</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Number of intervals</source>
        <translation>Nombre d&apos;intervalles</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Interval</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>&amp;Record to file</source>
        <translation>&amp;Enregistrer dans un fichier</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Select file…</source>
        <translation>&amp;Choisir le fichier…</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>File dialog title</source>
        <translation>Titre de la boîte de dialogue de fichier</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Measurement file</source>
        <translation>Fichier de mesure</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>A changed number of intervals or interval restarts a running recording; recording to a file starts with the next start.</source>
        <translation>Un nombre d&apos;intervalles ou un intervalle modifié redémarre un enregistrement en cours ; l&apos;enregistrement dans un fichier commence au prochain démarrage.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>MENUBAR</name>
    <message>
        <location filename="../panels/menubar.ui" line="+16"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Recen&amp;t files</source>
        <translation>Fic&amp;hiers récents</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&amp;Device</source>
        <translation>Appa&amp;reil</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&amp;Password</source>
        <translation>&amp;Mot de passe</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Trip output</source>
        <translation>Sortie de &amp;seuil</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Ex version</source>
        <translation>Version &amp;Ex</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Current input</source>
        <translation>Entrée &amp;courant</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Port</source>
        <translation>&amp;Port</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Open re&amp;cording…</source>
        <translation>Ouvrir un enre&amp;gistrement…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Print &amp;report…</source>
        <translation>Imprimer le &amp;rapport…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Co&amp;mpare with file…</source>
        <translation>Co&amp;mparer avec un fichier…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;History…</source>
        <translation>&amp;Historique…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Keep device &amp;history</source>
        <translation>Tenir l&apos;&amp;historique des appareils</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Device history &amp;settings…</source>
        <translation>&amp;Réglages de l&apos;historique…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Line traffic</source>
        <translation>Tra&amp;fic de la ligne</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Network port…</source>
        <translation>Port &amp;réseau…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Send and &amp;verify</source>
        <translation>Envoyer e&amp;t vérifier</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Compare with device</source>
        <translation>&amp;Comparer avec l&apos;appareil</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Open…</source>
        <translation>&amp;Ouvrir…</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Save…</source>
        <translation>&amp;Enregistrer…</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Append…</source>
        <translation>&amp;Ajouter…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Receive from device</source>
        <translation>&amp;Recevoir de l&apos;appareil</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Send to device</source>
        <translation>&amp;Envoyer à l&apos;appareil</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Measured values</source>
        <translation>&amp;Valeurs mesurées</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>S&amp;imulation</source>
        <translation>&amp;Simulation</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Adjustment</source>
        <translation>&amp;Ajustage</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Activate</source>
        <translation>&amp;Activer</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Deactivate</source>
        <translation>&amp;Désactiver</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Change…</source>
        <translation>&amp;Modifier…</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+28"/>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+28"/>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <location line="+319"/>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;About QD500nova</source>
        <translation>À &amp;propos de QD500nova</translation>
    </message>
</context>
<context>
    <name>NETPORT</name>
    <message>
        <location filename="../panels/netport.ui" line="+21"/>
        <source>Network port</source>
        <translation>Port réseau</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Port number</source>
        <translation>Numéro de port</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&amp;Kind</source>
        <translation>&amp;Type</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Raw TCP (tcp://)</source>
        <translation>TCP brut (tcp://)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Telnet with RFC 2217 (rfc2217://)</source>
        <translation>Telnet avec RFC 2217 (rfc2217://)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Host</source>
        <translation>&amp;Hôte</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>&amp;TCP port</source>
        <translation>Port T&amp;CP</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Enter the host&apos;s name or address: no spaces, slashes or brackets.</source>
        <translation>Saisissez le nom ou l’adresse de l’hôte&#xa0;: sans espaces, barres obliques ni crochets.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Network ports in the port table</source>
        <translation>Ports &amp;réseau de la table des ports</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The port number in use then opens this network port. The connection is made when a device command opens the port.</source>
        <translation>Le numéro de port choisi ouvre alors ce port réseau. La connexion s’établit quand une commande de l’appareil ouvre le port.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>NEWPASSWORD</name>
    <message>
        <location filename="../panels/newpassword.ui" line="+20"/>
        <source>New device password</source>
        <translation>Nouveau mot de passe de l&apos;appareil</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>New password</source>
        <translation>Nouveau mot de passe</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Repeat the new password</source>
        <translation>Répétez le nouveau mot de passe</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Up to 8 characters count; small and capital letters are the same.</source>
        <translation>Seuls les 8 premiers caractères comptent ; majuscules et minuscules sont équivalentes.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>PASSWORD</name>
    <message>
        <location filename="../panels/password.ui" line="+20"/>
        <source>Device password</source>
        <translation>Mot de passe de l&apos;appareil</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The device asks for its password.</source>
        <translation>L&apos;appareil demande son mot de passe.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>RECVIEW</name>
    <message>
        <location filename="../panels/recview.ui" line="+21"/>
        <location line="+54"/>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <location line="-42"/>
        <source>Texts</source>
        <translation>Textes</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Time since the first sample [s]</source>
        <translation>Temps depuis la première mesure [s]</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Measured value [%1]</source>
        <translation>Valeur mesurée [%1]</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Trip state</source>
        <translation>État du seuil</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Export as CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Export as picture (PNG or PDF)</source>
        <translation>Exporter en image (PNG ou PDF)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open recording</source>
        <translation>Ouvrir un enregistrement</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This is not a measurement file, or it cannot be read.</source>
        <translation>Ce n&apos;est pas un fichier de mesures, ou il ne peut pas être lu.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Tag %1, %2, interval %3 s, %4 samples, %5 failed</source>
        <translation>Repère %1, %2, intervalle %3 s, %4 mesures, %5 en échec</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file holds more lines than any recording; only the first %1 were read.</source>
        <translation>Le fichier contient plus de lignes qu&apos;aucun enregistrement ; seules les %1 premières ont été lues.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Lines that could not be read as samples and were skipped: %1</source>
        <translation>Lignes illisibles comme mesures, ignorées : %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tag %1, file %2, recorded %3</source>
        <translation>Repère %1, fichier %2, enregistré le %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Values far outside the measuring range, beyond the chart&apos;s scale: %1</source>
        <translation>Valeurs loin hors de la plage de mesure, au-delà de l&apos;échelle du graphique : %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Run</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Recorded values</source>
        <translation>Valeurs enregistrées</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Export as CS&amp;V…</source>
        <translation>Exporter en CS&amp;V…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Export as &amp;picture…</source>
        <translation>Exporter en &amp;image…</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>REPORT</name>
    <message>
        <location filename="../panels/report.ui" line="+15"/>
        <location line="+19"/>
        <source>Configuration report</source>
        <translation>Rapport de configuration</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Texts</source>
        <translation>Textes</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Date and time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>(not saved to a file)</source>
        <translation>(non enregistrée dans un fichier)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Field</source>
        <translation>Champ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Signature</source>
        <translation>Signature</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Device type</source>
        <translation>Type d&apos;appareil</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 (changed: these values are not in the file)</source>
        <comment>The file of a report whose configuration was changed after it was loaded or saved; %1 is the file.</comment>
        <translation>%1 (modifié : ces valeurs ne sont pas dans le fichier)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>received from the device on %1, not saved to a file</source>
        <comment>%1 is the port, e.g. COM1.</comment>
        <translation>reçue de l’appareil sur %1, enregistrée dans aucun fichier</translation>
    </message>
</context>
<context>
    <name>SIMDISP</name>
    <message>
        <location filename="../panels/simdisp.ui" line="+21"/>
        <source>Simulation</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Simulated input</source>
        <translation>Entrée simulée</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Trip output</source>
        <translation>Sortie de seuil</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Not tripped</source>
        <translation>Non déclenché</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tripped</source>
        <translation>Déclenché</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Sending</source>
        <translation>Envoi</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>The adjustment runs on a linearized device: only the begin and the end of the measuring range can be simulated.</source>
        <translation>L&apos;ajustage est en cours sur un appareil linéarisé : seuls le début et la fin de la plage de mesure peuvent être simulés.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>&amp;Done</source>
        <translation>&amp;Terminé</translation>
    </message>
</context>
<context>
    <name>TRAFFIC</name>
    <message>
        <location filename="../panels/traffic.ui" line="+21"/>
        <source>Line traffic</source>
        <translation>Trafic de la ligne</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>&amp;Frames on the line (time since the first, direction, bytes, reply):</source>
        <translation>&amp;Trames sur la ligne (temps depuis la première, sens, octets, réponse) :</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>C&amp;lear</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Save as text…</source>
        <translation>Enregistrer en te&amp;xte…</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>TRANSFER</name>
    <message>
        <location filename="../panels/transfer.ui" line="+20"/>
        <source>Device transfer</source>
        <translation>Transfert avec l&apos;appareil</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Data transfer with the device. Please wait…</source>
        <translation>Transfert de données avec l&apos;appareil. Veuillez patienter…</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>UNSAVED</name>
    <message>
        <location filename="../panels/unsaved.ui" line="+24"/>
        <source>Unsaved changes</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The configuration has changes that are not saved in a file. Save them first?</source>
        <translation>La configuration comporte des modifications qui ne sont enregistrées dans aucun fichier. Les enregistrer d&apos;abord&#xa0;?</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The points of the characteristic were changed. Discard the changes?</source>
        <translation>Les points de la caractéristique ont été modifiés. Abandonner les modifications&#xa0;?</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The characteristic function was changed from %1 to %2, and the points follow it. Discard the change?</source>
        <translation>La fonction de caractéristique a été changée de %1 en %2, et les points la suivent. Abandonner la modification ?</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>&amp;Save…</source>
        <translation>&amp;Enregistrer…</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Discard</source>
        <translation>&amp;Abandonner</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
</context>
<context>
    <name>WARNINGBOX</name>
    <message>
        <location filename="../panels/warningbox.ui" line="+24"/>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Kind of message</source>
        <translation>Type de message</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Device without trip output</source>
        <translation>Appareil sans sortie de seuil</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Device with trip output</source>
        <translation>Appareil avec sortie de seuil</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The device has no trip output, but Options say it has one. Send the configuration with the trip function switched off?</source>
        <translation>L&apos;appareil n&apos;a pas de sortie de seuil, mais les Options en indiquent une. Envoyer la configuration avec la fonction de seuil désactivée&#xa0;?</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The device has a trip output, but Options say it has none. Send the configuration with the trip function switched off?</source>
        <translation>L&apos;appareil a une sortie de seuil, mais les Options indiquent qu&apos;il n&apos;en a pas. Envoyer la configuration avec la fonction de seuil désactivée&#xa0;?</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
</context>
</TS>
