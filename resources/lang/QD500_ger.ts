<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>ABOUT</name>
    <message>
        <location filename="../panels/about.ui" line="+21"/>
        <source>About QD500nova</source>
        <translation>Über QD500nova</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Version 0.1</source>
        <translation>Version 0.1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Configuration and service tool for QD517 measuring transmitters: read, edit and send device configurations, keep them in files and print them, show and record measured values, simulate input values and trip states, adjust zero and span, and protect the device with its password.</source>
        <translation>Konfigurations- und Servicewerkzeug für QD517-Messumformer: Gerätekonfigurationen empfangen, bearbeiten und senden, in Dateien aufbewahren und drucken, Messwerte anzeigen und aufzeichnen, Eingangswerte und Schaltzustände simulieren, Nullpunkt und Spanne abgleichen und das Gerät mit seinem Passwort schützen.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Click to close.</source>
        <translation>Zum Schließen klicken.</translation>
    </message>
</context>
<context>
    <name>ADJUST</name>
    <message>
        <location filename="../panels/adjust.ui" line="+20"/>
        <source>Zero and span adjustment</source>
        <translation>Nullpunkt- und Spannenabgleich</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Zero trim</source>
        <translation>Nullpunktkorrektur</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Span trim</source>
        <translation>Spannenkorrektur</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Sending</source>
        <translation>Senden</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Each trim acts on the device at once. Store in device keeps the trims; Cancel restarts the device with its stored settings.</source>
        <translation>Jede Korrektur wirkt sofort im Gerät. „Im Gerät speichern“ behält die Korrekturen; „Abbrechen“ startet das Gerät mit seinen gespeicherten Einstellungen neu.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The linearization of the device is switched off during the adjustment; the input is simulated at the begin or the end of the measuring range.</source>
        <translation>Die Linearisierung des Geräts ist während des Abgleichs ausgeschaltet; der Eingang wird am Anfang oder am Ende des Messbereichs simuliert.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>&amp;Reset trims</source>
        <translation>Korrekturen &amp;zurücksetzen</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>&amp;Store in device</source>
        <translation>Im Gerät &amp;speichern</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>BKGND</name>
    <message>
        <location filename="../panels/bkgnd.ui" line="+15"/>
        <source>– QD517 configuration and service</source>
        <comment>The program puts &quot;QD500nova &quot; in front; at most 89 characters.</comment>
        <translation>– Konfiguration und Service für QD517</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Configuration and service of QD517 measuring transmitters</source>
        <translation>Konfiguration und Service von QD517-Messumformern</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Texts</source>
        <translation>Texte</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>untitled</source>
        <comment>The window title shows it instead of a file name.</comment>
        <translation>unbenannt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Password protection off</source>
        <translation>Passwortschutz aus</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Password protection on</source>
        <translation>Passwortschutz ein</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Configuration sent to the device on %1; device restarted</source>
        <comment>%1 is the port, e.g. COM1.</comment>
        <translation>Konfiguration an das Gerät an %1 gesendet; Gerät neu gestartet</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Configuration sent to the device on %1 only in part; check the device</source>
        <translation>Konfiguration nur teilweise an das Gerät an %1 gesendet; Gerät prüfen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Nothing was sent to the device on %1</source>
        <translation>An das Gerät an %1 wurde nichts gesendet</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Configuration received from the device on %1</source>
        <translation>Konfiguration vom Gerät an %1 empfangen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Nothing was received from the device on %1</source>
        <translation>Vom Gerät an %1 wurde nichts empfangen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Configuration saved to %1</source>
        <translation>Konfiguration in %1 gespeichert</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Configuration appended to %1</source>
        <translation>Konfiguration an %1 angehängt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Configuration loaded from %1</source>
        <translation>Konfiguration aus %1 geladen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>New configuration</source>
        <translation>Neue Konfiguration</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Configuration sent to the device on %1 and verified: every word reads back as sent</source>
        <translation>Konfiguration an das Gerät an %1 gesendet und geprüft: jedes Wort liest sich wie gesendet zurück</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Configuration sent to the device on %1, but the check of what it holds failed</source>
        <translation>Konfiguration an das Gerät an %1 gesendet, aber die Prüfung seines Inhalts ist fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: demo device</source>
        <comment>The port in use; %1 is the port, e.g. COM1.</comment>
        <translation>%1: Demogerät</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Last reply: ok</source>
        <translation>Letzte Antwort: in Ordnung</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Last reply: ok, came late</source>
        <translation>Letzte Antwort: in Ordnung, kam spät</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Last reply: bad CRC</source>
        <translation>Letzte Antwort: Prüfsumme falsch</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Last reply: wrong echo</source>
        <translation>Letzte Antwort: falsches Echo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Last reply: incomplete</source>
        <translation>Letzte Antwort: unvollständig</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No reply from the device</source>
        <translation>Keine Antwort vom Gerät</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Last reply: the port failed</source>
        <translation>Letzte Antwort: Schnittstelle fehlerhaft</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Send cancelled: the device may hold a partly written configuration; it was restarted</source>
        <translation>Senden abgebrochen: Das Gerät kann eine teilweise geschriebene Konfiguration enthalten; es wurde neu gestartet</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>demo device</source>
        <comment>What a port of the Port menu opens when it is the built-in demo device.</comment>
        <translation>Demogerät</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>from the device on %1</source>
        <comment>The title of a configuration received from a device and saved to no file; %1 is the port.</comment>
        <translation>vom Gerät an %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Device holds this configuration</source>
        <translation>Gerät enthält diese Konfiguration</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Differs from the device</source>
        <translation>Weicht vom Gerät ab</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: %2 is not allowed here; %3 was stored</source>
        <comment>A typed number that a rule of the field changed: %1 the field, %2 what was typed, %3 what was stored.</comment>
        <translation>%1: %2 ist hier nicht zulässig; %3 wurde übernommen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 stored as the device can hold it: %2</source>
        <comment>A typed text the device cannot hold as typed (accents, umlauts, length): %1 the field, %2 the stored text.</comment>
        <translation>%1 so übernommen, wie das Gerät es speichern kann: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Every device operation is kept in the device history: %1 (Options, Keep device history)</source>
        <comment>Said once at the first start; %1 is the file or server.</comment>
        <translation>Jeder Gerätevorgang wird in der Gerätehistorie festgehalten: %1 (Optionen, Gerätehistorie führen)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The device history cannot be written (%1); the entries wait on this PC and are written later</source>
        <comment>%1 is the reason, as the database gives it.</comment>
        <translation>Die Gerätehistorie kann nicht geschrieben werden (%1); die Einträge warten auf diesem PC und werden später geschrieben</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The device history is written again; the waiting entries are in it</source>
        <translation>Die Gerätehistorie wird wieder geschrieben; die wartenden Einträge stehen darin</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No device history is kept</source>
        <translation>Es wird keine Gerätehistorie geführt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Simulation drives the output</source>
        <translation>Die Simulation bestimmt den Ausgang</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Adjustment drives the output</source>
        <translation>Der Abgleich bestimmt den Ausgang</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Simulation and adjustment drive the output</source>
        <translation>Simulation und Abgleich bestimmen den Ausgang</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 now opens %2 instead of %3</source>
        <comment>A present port chosen in the Port menu replaced the port&apos;s earlier entry in the settings: %1 the port (COM2), %2 the new device, %3 the old one.</comment>
        <translation>%1 öffnet jetzt %2 statt %3</translation>
    </message>
</context>
<context>
    <name>COMPARE</name>
    <message>
        <location filename="../panels/compare.ui" line="+21"/>
        <source>Compare</source>
        <translation>Vergleich</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Texts</source>
        <translation>Texte</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Compare with the device</source>
        <translation>Vergleich mit dem Gerät</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Compare with a file</source>
        <translation>Vergleich mit einer Datei</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Send and verify</source>
        <translation>Senden und prüfen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Identical: no field and no device word differs.</source>
        <translation>Identisch: kein Feld und kein Gerätewort unterscheidet sich.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The highlighted values differ. Fields are shown in the main panel&apos;s units; the words are those a send writes.</source>
        <translation>Die hervorgehobenen Werte unterscheiden sich. Die Felder stehen in den Einheiten des Hauptfensters; die Wörter sind die, die ein Senden schreibt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>These words read back otherwise than they were sent. Send the configuration again; if they still differ, the device does not keep them.</source>
        <translation>Diese Wörter lesen sich anders zurück, als sie gesendet wurden. Senden Sie die Konfiguration erneut; unterscheiden sie sich dann noch, behält das Gerät sie nicht.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Main panel</source>
        <translation>Hauptfenster</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sent</source>
        <translation>Gesendet</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Word</source>
        <translation>Wort</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Compare with the device history</source>
        <translation>Vergleich mit der Gerätehistorie</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>History</source>
        <translation>Historie</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Compare with file</source>
        <comment>The title of the file dialog and of the configuration list of Compare with file.</comment>
        <translation>Mit Datei vergleichen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Choose the configuration to compare with: double-click its line or press Enter.</source>
        <translation>Wählen Sie die Konfiguration, mit der verglichen werden soll: Doppelklicken Sie auf ihre Zeile oder drücken Sie die Eingabetaste.</translation>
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
        <translation>Ergebnis</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Fields that differ:</source>
        <translation>&amp;Felder, die sich unterscheiden:</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Device &amp;words that differ:</source>
        <translation>&amp;Gerätewörter, die sich unterscheiden:</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>CONFIGLIST</name>
    <message>
        <location filename="../panels/configlist.ui" line="+21"/>
        <source>Open configuration</source>
        <translation>Konfiguration öffnen</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Choose the configuration to load: double-click its line or press Enter.</source>
        <translation>Wählen Sie die zu ladende Konfiguration: Doppelklicken Sie auf ihre Zeile oder drücken Sie die Eingabetaste.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>No.  Tag       Date        Time      Device type</source>
        <comment>Column heads over the list: keep each head at the column positions (No. 3 characters, Tag 8, Date 10, Time 8, two blanks between).</comment>
        <translation>Nr.  TAG       Datum       Uhrzeit   Gerätetyp</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>ERRORBOX</name>
    <message>
        <location filename="../panels/errorbox.ui" line="+24"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Kind of message</source>
        <translation>Art der Meldung</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Serial link error</source>
        <translation>Fehler der seriellen Verbindung</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Serial link time-out</source>
        <translation>Zeitüberschreitung der seriellen Verbindung</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Ex limit</source>
        <translation>Ex-Grenze</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Input limit</source>
        <translation>Eingangsgrenze</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Output limit</source>
        <translation>Ausgangsgrenze</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>File error</source>
        <translation>Dateifehler</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Simulation</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>File format</source>
        <translation>Dateiformat</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Input variant</source>
        <translation>Eingangsvariante</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The serial port number is not valid.</source>
        <translation>Die Nummer der seriellen Schnittstelle ist ungültig.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The serial port is not open.</source>
        <translation>Die serielle Schnittstelle ist nicht geöffnet.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The device did not answer in time.</source>
        <translation>Das Gerät hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The serial port reported an error.</source>
        <translation>Die serielle Schnittstelle hat einen Fehler gemeldet.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The device&apos;s reply was incomplete.</source>
        <translation>Die Antwort des Geräts war unvollständig.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The device&apos;s reply was damaged (checksum or echo wrong).</source>
        <translation>Die Antwort des Geräts war fehlerhaft (Prüfsumme oder Echo falsch).</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Nothing was transferred: no device answered on this port.</source>
        <translation>Es wurde nichts übertragen: An dieser Schnittstelle hat kein Gerät geantwortet.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>This Ex device accepts voltage measuring ranges up to 30 V only.</source>
        <translation>Dieses Ex-Gerät lässt Spannungsmessbereiche nur bis 30 V zu.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The measuring range exceeds the device&apos;s current input limit of</source>
        <translation>Der Messbereich überschreitet die Grenze des Stromeingangs des Geräts:</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The output range exceeds the device&apos;s output limit of</source>
        <translation>Der Ausgangsbereich überschreitet die Ausgangsgrenze des Geräts:</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>The file cannot be opened.</source>
        <translation>Die Datei kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The simulation cannot be ended while the adjustment of a linearized device runs. End the adjustment first.</source>
        <translation>Die Simulation kann nicht beendet werden, solange der Abgleich eines linearisierten Geräts läuft. Beenden Sie zuerst den Abgleich.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>This is not a QD500 configuration file: its first line is missing or damaged.</source>
        <translation>Dies ist keine QD500-Konfigurationsdatei: Die erste Zeile fehlt oder ist beschädigt.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The password is wrong.</source>
        <translation>Das Passwort ist falsch.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The two entries of the new password differ.</source>
        <translation>Die beiden Eingaben des neuen Passworts stimmen nicht überein.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The device has the 1.5 mA current input, but the 100 mA input is chosen in Options.</source>
        <translation>Das Gerät hat den Stromeingang 1.5 mA, unter Optionen ist aber der Eingang 100 mA gewählt.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The device has the 100 mA current input, but the 1.5 mA input is chosen in Options.</source>
        <translation>Das Gerät hat den Stromeingang 100 mA, unter Optionen ist aber der Eingang 1.5 mA gewählt.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The settings cannot be saved: neither the program folder nor your configuration folder can be written. Changed options last only until the program ends.</source>
        <translation>Die Einstellungen können nicht gespeichert werden: weder der Programmordner noch Ihr Konfigurationsordner ist beschreibbar. Geänderte Optionen gelten nur bis zum Programmende.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The disk is full: the file could not be written. Nothing was changed.</source>
        <translation>Der Datenträger ist voll: Die Datei konnte nicht geschrieben werden. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>You may not open the serial port %1. Ask to be made a member of the group %2, then log in again.</source>
        <translation>Sie dürfen die serielle Schnittstelle %1 nicht öffnen. Lassen Sie sich in die Gruppe %2 aufnehmen und melden Sie sich dann neu an.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The serial port %1 does not exist. Is the adapter plugged in, and is this the right port?</source>
        <translation>Die serielle Schnittstelle %1 gibt es nicht. Ist der Adapter eingesteckt, und ist dies die richtige Schnittstelle?</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The serial port %1 is in use by another program. Close that program, then try again.</source>
        <translation>Die serielle Schnittstelle %1 wird von einem anderen Programm benutzt. Beenden Sie dieses Programm und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>An interrupted password change was completed: the device now holds the new password.</source>
        <translation>Eine unterbrochene Passwortänderung wurde abgeschlossen: Das Gerät hat jetzt das neue Passwort.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The password change was interrupted: the device holds the old password, the new one or part of each. Within a day, repeat the command on this computer with the old or the new password: the change is finished or, where none of it arrived, the old password counts.</source>
        <translation>Die Passwortänderung wurde unterbrochen: Das Gerät enthält das alte Passwort, das neue oder von jedem einen Teil. Wiederholen Sie den Befehl binnen eines Tages an diesem Rechner mit dem alten oder neuen Passwort: Die Änderung wird abgeschlossen, oder, wo nichts ankam, gilt das alte.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The password was not changed: the record that lets an interrupted change be finished cannot be saved in the program folder or in your configuration folder.</source>
        <translation>Das Passwort wurde nicht geändert: Der Vermerk, mit dem sich eine unterbrochene Änderung abschließen lässt, kann weder im Programmordner noch in Ihrem Konfigurationsordner gespeichert werden.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Some settings of this configuration had numbers that no setting has (the file was edited by hand or is damaged). They were set to settings the device knows: check them before you send.</source>
        <translation>Einige Einstellungen dieser Konfiguration hatten Nummern, die keine Einstellung hat (die Datei wurde von Hand bearbeitet oder ist beschädigt). Sie wurden auf Einstellungen gesetzt, die das Gerät kennt: Prüfen Sie sie vor dem Senden.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The host %1 is not known. Is its name right, and can this computer reach a name server?</source>
        <translation>Der Rechner %1 ist nicht bekannt. Stimmt sein Name, und erreicht dieser Computer einen Namensserver?</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The device server %1 refused the connection: nothing listens on that port. Are the host and port right, and is the server running?</source>
        <translation>Der Geräteserver %1 hat die Verbindung abgelehnt: An diesem Port wartet nichts. Stimmen Rechner und Port, und läuft der Server?</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The host %1 did not answer within 5 seconds. Is it switched on and reachable from this computer?</source>
        <translation>Der Rechner %1 hat nicht innerhalb von 5 Sekunden geantwortet. Ist er eingeschaltet und von diesem Computer aus erreichbar?</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The server %1 does not speak RFC 2217 or refused to set the line to 1200 baud, 8 data bits, no parity, 1 stop bit. For a raw TCP port write tcp:// instead of rfc2217://.</source>
        <translation>Der Server %1 spricht kein RFC 2217 oder hat es abgelehnt, die Leitung auf 1200 Baud, 8 Datenbits, keine Parität, 1 Stoppbit einzustellen. Für einen einfachen TCP-Port schreiben Sie tcp:// statt rfc2217://.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The device server %1 closed the connection.</source>
        <translation>Der Geräteserver %1 hat die Verbindung geschlossen.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>You may not open the serial port %1: only its owner may use it. Ask your administrator for access to it.</source>
        <translation>Sie dürfen die serielle Schnittstelle %1 nicht öffnen: Nur ihr Eigentümer darf sie benutzen. Bitten Sie Ihren Administrator um Zugriff darauf.</translation>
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
        <translation>Gerätehistorie</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Texts</source>
        <translation>Texte</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Tag</source>
        <translation>TAG</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Descriptor</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Device words 16 to 19</source>
        <translation>Gerätewörter 16 bis 19</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Entries</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Last</source>
        <translation>Zuletzt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Operation</source>
        <translation>Vorgang</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outcome</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>User and PC</source>
        <translation>Benutzer und PC</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Port</source>
        <translation>Schnittstelle</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+275"/>
        <source>As found</source>
        <translation>Wie vorgefunden</translation>
    </message>
    <message>
        <location line="-270"/>
        <location line="+265"/>
        <source>As left</source>
        <translation>Wie hinterlassen</translation>
    </message>
    <message>
        <location line="-260"/>
        <source>(no tag)</source>
        <translation>(ohne TAG)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Receive</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Verify</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Compare with the device</source>
        <translation>Vergleich mit dem Gerät</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Adjustment</source>
        <translation>Abgleich</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Simulation started</source>
        <translation>Simulation begonnen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Simulation ended</source>
        <translation>Simulation beendet</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Password activated</source>
        <translation>Passwort aktiviert</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Password deactivated</source>
        <translation>Passwort deaktiviert</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Password changed</source>
        <translation>Passwort geändert</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>done</source>
        <translation>erledigt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>differs</source>
        <translation>weicht ab</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>refused</source>
        <translation>abgelehnt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>failed</source>
        <translation>fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>interrupted</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Kept in %1</source>
        <comment>%1 is the file or server.</comment>
        <translation>Festgehalten in %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The device history cannot be read: %1</source>
        <comment>%1 is the reason.</comment>
        <translation>Die Gerätehistorie kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No device history is kept (Options, Keep device history).</source>
        <translation>Es wird keine Gerätehistorie geführt (Optionen, Gerätehistorie führen).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This entry holds no configuration as chosen.</source>
        <translation>Dieser Eintrag enthält keine Konfiguration in der gewählten Art.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Device history of %1</source>
        <comment>%1 is the tag.</comment>
        <translation>Gerätehistorie von %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save the history as CSV</source>
        <translation>Historie als CSV speichern</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Where the history is kept</source>
        <translation>Wo die Historie geführt wird</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Devices:</source>
        <translation>&amp;Geräte:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Operations, newest first:</source>
        <translation>&amp;Vorgänge, neueste zuerst:</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Devices</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Operations</source>
        <translation>Vorgänge</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Con&amp;figuration of the operation, as found and as left:</source>
        <translation>Kon&amp;figuration des Vorgangs, wie vorgefunden und wie hinterlassen:</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Configuration as found and as left</source>
        <translation>Konfiguration wie vorgefunden und wie hinterlassen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Configuration to use</source>
        <translation>Zu verwendende Konfiguration</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Co&amp;mpare with the main panel</source>
        <translation>&amp;Mit dem Hauptfenster vergleichen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Load into the main panel</source>
        <translation>In das Hauptfenster &amp;laden</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Export as CS&amp;V…</source>
        <translation>Als CSV &amp;exportieren…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Print report…</source>
        <translation>Bericht &amp;drucken…</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>HISTSET</name>
    <message>
        <location filename="../panels/histset.ui" line="+15"/>
        <source>Device history settings</source>
        <translation>Gerätehistorie einrichten</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&amp;Keep every device operation in the device history</source>
        <translation>Jeden Gerätevorgang in der Gerätehistorie &amp;festhalten</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Kept &amp;in:</source>
        <translation>Geführt &amp;in:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the file of this PC&apos;s user</source>
        <translation>der Datei des Benutzers auf diesem PC</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a PostgreSQL server</source>
        <translation>einem PostgreSQL-Server</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Server:</source>
        <translation>&amp;Server:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Port:</source>
        <translation>&amp;Port:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Port</source>
        <translation>Schnittstelle</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Database:</source>
        <translation>&amp;Datenbank:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Database</source>
        <translation>Datenbank</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;User:</source>
        <translation>&amp;Benutzer:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The password is never kept here: the server&apos;s password file (~/.pgpass) or PGPASSWORD gives it. QD500NOVA_HISTORY, where it is set, decides over these settings.</source>
        <translation>Das Passwort wird hier nie gespeichert: die Passwortdatei des Servers (~/.pgpass) oder PGPASSWORD gibt es. QD500NOVA_HISTORY entscheidet, wo es gesetzt ist, vor diesen Einstellungen.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>LINEAR</name>
    <message>
        <location filename="../panels/linear.ui" line="+15"/>
        <source>Characteristic editor</source>
        <translation>Kennlinieneditor</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Characteristic graph</source>
        <translation>Kennliniendiagramm</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Input in % of the measuring range</source>
        <translation>Eingang in % des Messbereichs</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Output in % of the output range</source>
        <translation>Ausgang in % des Ausgangsbereichs</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Support point</source>
        <translation>Stützpunkt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Input value</source>
        <translation>Eingangswert</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Unit of the input value</source>
        <translation>Einheit des Eingangswerts</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Output value</source>
        <translation>Ausgangswert</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Unit of the output value</source>
        <translation>Einheit des Ausgangswerts</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Curve</source>
        <translation>Kurve</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Characteristic function</source>
        <translation>Kennlinienfunktion</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+50"/>
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>User-defined table</source>
        <translation>Benutzerdefinierte Tabelle</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Square root</source>
        <translation>Radizierend</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Power 1.5</source>
        <translation>Potenz 1.5</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Power 2.5</source>
        <translation>Potenz 2.5</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Interpolation</source>
        <translation>Interpolation</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Spline</source>
        <translation>Spline</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Drag the cursor in the graph, or type an input value to choose a point and an output value to set it.</source>
        <translation>Ziehen Sie den Cursor im Diagramm, oder geben Sie einen Eingangswert ein, um einen Punkt zu wählen, und einen Ausgangswert, um ihn einzustellen.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Undoes the last change of the points (Ctrl+Z)</source>
        <translation>Macht die letzte Änderung der Punkte rückgängig (Strg+Z)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Done</source>
        <translation>&amp;Fertig</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>MAIN</name>
    <message>
        <location filename="../panels/main.ui" line="+15"/>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Measuring input</source>
        <translation>Messeingang</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Measuring task</source>
        <translation>Messaufgabe</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+250"/>
        <source>Current</source>
        <translation>Strom</translation>
    </message>
    <message>
        <location line="-245"/>
        <location line="+250"/>
        <source>Voltage</source>
        <translation>Spannung</translation>
    </message>
    <message>
        <location line="-242"/>
        <source>Measuring range begin</source>
        <translation>Messbereichsanfang</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Measuring unit</source>
        <translation>Messeinheit</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Measuring range end</source>
        <translation>Messbereichsende</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Input connection</source>
        <translation>Eingangsanschluss</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+3"/>
        <source>Voltage input up to 1.7 V</source>
        <translation>Spannungseingang bis 1.7 V</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+3"/>
        <source>Voltage input up to 100 V</source>
        <translation>Spannungseingang bis 100 V</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+3"/>
        <source>Voltage input up to 1000 V</source>
        <translation>Spannungseingang bis 1000 V</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+3"/>
        <source>Current input</source>
        <translation>Stromeingang</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Output</source>
        <translation>Ausgang</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Output type</source>
        <translation>Ausgangsart</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Output range begin</source>
        <translation>Ausgangsbereichsanfang</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Output unit</source>
        <translation>Ausgangseinheit</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Output range end</source>
        <translation>Ausgangsbereichsende</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Zero trim</source>
        <translation>Nullpunktkorrektur</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Span trim</source>
        <translation>Spannenkorrektur</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Response time</source>
        <translation>Einstellzeit</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Ripple suppression</source>
        <translation>Welligkeitsunterdrückung</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Inversion</source>
        <translation>Invertierung</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inverted</source>
        <translation>Invertiert</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Trip output</source>
        <translation>Grenzwertausgang</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Trip type</source>
        <translation>Grenzwertart</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+284"/>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <location line="-279"/>
        <source>Low limit</source>
        <translation>Unterer Grenzwert</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>High limit</source>
        <translation>Oberer Grenzwert</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Trip point</source>
        <translation>Schaltpunkt</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Hysteresis</source>
        <translation>Hysterese</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Energize delay</source>
        <translation>Ansprechverzögerung</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>De-energize delay</source>
        <translation>Abfallverzögerung</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Power-off behaviour</source>
        <translation>Verhalten bei Netzausfall</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Not tripped</source>
        <translation>Nicht ausgelöst</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tripped</source>
        <translation>Ausgelöst</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Alarm function</source>
        <translation>Alarmfunktion</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Trip point and hysteresis in % of the measuring range</source>
        <translation>Schaltpunkt und Hysterese in % des Messbereichs</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Trip function state</source>
        <translation>Zustand der Grenzwertfunktion</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Trip function on</source>
        <translation>Grenzwertfunktion ein</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Trip function off</source>
        <translation>Grenzwertfunktion aus</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Identification</source>
        <translation>Identifikation</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Tag</source>
        <translation>Messstellenname (TAG)</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Descriptor</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Texts</source>
        <translation>Texte</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save configuration</source>
        <translation>Konfiguration speichern</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open configuration</source>
        <translation>Konfiguration öffnen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Device type</source>
        <translation>Gerätetyp</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Append configuration to a file</source>
        <translation>Konfiguration an eine Datei anhängen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Append</source>
        <translation>Anhängen</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+42"/>
        <source>Characteristic</source>
        <translation>Kennlinie</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Characteristic graph</source>
        <translation>Kennliniendiagramm</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Input in % of the measuring range</source>
        <translation>Eingang in % des Messbereichs</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Output in % of the output range</source>
        <translation>Ausgang in % des Ausgangsbereichs</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>&amp;Edit characteristic…</source>
        <translation>Kennlinie &amp;bearbeiten…</translation>
    </message>
</context>
<context>
    <name>MEASDISP</name>
    <message>
        <location filename="../panels/measdisp.ui" line="+15"/>
        <source>Measured values</source>
        <translation>Messwerte</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+24"/>
        <location line="+288"/>
        <source>Measured value</source>
        <translation>Messwert</translation>
    </message>
    <message>
        <location line="-245"/>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Tripped</source>
        <translation>Ausgelöst</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Communication</source>
        <translation>Kommunikation</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Recording</source>
        <translation>Aufzeichnung</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Start time</source>
        <translation>Startzeit</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>End time</source>
        <translation>Endzeit</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>File being written:</source>
        <translation>Geschriebene Datei:</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Texts</source>
        <translation>Texte</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Time since the start of the run [s]</source>
        <translation>Zeit seit Beginn der Aufzeichnung [s]</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Trip state</source>
        <translation>Schaltzustand</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>&amp;Start recording</source>
        <translation>Aufzeichnung &amp;starten</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>S&amp;top recording</source>
        <translation>Aufzeichnung s&amp;toppen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Options…</source>
        <translation>&amp;Optionen…</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Open &amp;recording…</source>
        <translation>Auf&amp;zeichnung öffnen…</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>&amp;End display</source>
        <translation>&amp;Anzeige beenden</translation>
    </message>
</context>
<context>
    <name>MEASOPT</name>
    <message>
        <location filename="../panels/measopt.ui" line="+20"/>
        <source>Recording options</source>
        <translation>Aufzeichnungsoptionen</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Number of intervals</source>
        <translation>Anzahl der Intervalle</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Interval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>&amp;Record to file</source>
        <translation>In &amp;Datei aufzeichnen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Select file…</source>
        <translation>Datei &amp;wählen…</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>File dialog title</source>
        <translation>Titel des Dateidialogs</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Measurement file</source>
        <translation>Messdatei</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>A changed number of intervals or interval restarts a running recording; recording to a file starts with the next start.</source>
        <translation>Eine geänderte Anzahl der Intervalle oder ein geändertes Intervall startet eine laufende Aufzeichnung neu; die Aufzeichnung in eine Datei beginnt mit dem nächsten Start.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>MENUBAR</name>
    <message>
        <location filename="../panels/menubar.ui" line="+16"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Recen&amp;t files</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&amp;Device</source>
        <translation>&amp;Gerät</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&amp;Password</source>
        <translation>&amp;Passwort</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Trip output</source>
        <translation>&amp;Grenzwertausgang</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Ex version</source>
        <translation>&amp;Ex-Ausführung</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Current input</source>
        <translation>S&amp;tromeingang</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Port</source>
        <translation>S&amp;chnittstelle</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Open re&amp;cording…</source>
        <translation>&amp;Messaufzeichnung öffnen…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Print &amp;report…</source>
        <translation>Be&amp;richt drucken…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Co&amp;mpare with file…</source>
        <translation>Mit Datei &amp;vergleichen…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;History…</source>
        <translation>Geräte&amp;historie…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Keep device &amp;history</source>
        <translation>Geräte&amp;historie führen</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Device history &amp;settings…</source>
        <translation>Gerätehistorie ein&amp;richten…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Line traffic</source>
        <translation>&amp;Datenverkehr der Leitung</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Network port…</source>
        <translation>&amp;Netzwerk-Schnittstelle…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Send and &amp;verify</source>
        <translation>Senden und &amp;prüfen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Compare with device</source>
        <translation>Mit Gerät &amp;vergleichen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Open…</source>
        <translation>Ö&amp;ffnen…</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Save…</source>
        <translation>&amp;Speichern…</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Append…</source>
        <translation>&amp;Anhängen…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Receive from device</source>
        <translation>Aus Gerät &amp;lesen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Send to device</source>
        <translation>An Gerät &amp;senden</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Measured values</source>
        <translation>&amp;Messwerte</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>S&amp;imulation</source>
        <translation>S&amp;imulation</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Adjustment</source>
        <translation>&amp;Abgleich</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Activate</source>
        <translation>&amp;Aktivieren</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Deactivate</source>
        <translation>&amp;Deaktivieren</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Change…</source>
        <translation>Ä&amp;ndern…</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+28"/>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+28"/>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <location line="+319"/>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;About QD500nova</source>
        <translation>Ü&amp;ber QD500nova</translation>
    </message>
</context>
<context>
    <name>NETPORT</name>
    <message>
        <location filename="../panels/netport.ui" line="+21"/>
        <source>Network port</source>
        <translation>Netzwerk-Schnittstelle</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Port number</source>
        <translation>Schnittstellennummer</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&amp;Kind</source>
        <translation>&amp;Verbindungsart</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Raw TCP (tcp://)</source>
        <translation>Einfaches TCP (tcp://)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Telnet with RFC 2217 (rfc2217://)</source>
        <translation>Telnet mit RFC 2217 (rfc2217://)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Host</source>
        <translation>&amp;Rechner</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>&amp;TCP port</source>
        <translation>&amp;TCP-Port</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Enter the host&apos;s name or address: no spaces, slashes or brackets.</source>
        <translation>Geben Sie den Namen oder die Adresse des Rechners ein: ohne Leerzeichen, Schrägstriche oder Klammern.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Network ports in the port table</source>
        <translation>&amp;Netzwerk-Schnittstellen in der Schnittstellentabelle</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The port number in use then opens this network port. The connection is made when a device command opens the port.</source>
        <translation>Die gewählte Schnittstellennummer öffnet dann diese Netzwerk-Schnittstelle. Die Verbindung wird aufgebaut, wenn ein Gerätebefehl die Schnittstelle öffnet.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>NEWPASSWORD</name>
    <message>
        <location filename="../panels/newpassword.ui" line="+20"/>
        <source>New device password</source>
        <translation>Neues Gerätepasswort</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>New password</source>
        <translation>Neues Passwort</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Repeat the new password</source>
        <translation>Neues Passwort wiederholen</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Up to 8 characters count; small and capital letters are the same.</source>
        <translation>Es zählen bis zu 8 Zeichen; Groß- und Kleinbuchstaben werden nicht unterschieden.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>PASSWORD</name>
    <message>
        <location filename="../panels/password.ui" line="+20"/>
        <source>Device password</source>
        <translation>Gerätepasswort</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The device asks for its password.</source>
        <translation>Das Gerät verlangt sein Passwort.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>RECVIEW</name>
    <message>
        <location filename="../panels/recview.ui" line="+21"/>
        <location line="+54"/>
        <source>Recording</source>
        <translation>Aufzeichnung</translation>
    </message>
    <message>
        <location line="-42"/>
        <source>Texts</source>
        <translation>Texte</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Time since the first sample [s]</source>
        <translation>Zeit seit dem ersten Messwert [s]</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Measured value [%1]</source>
        <translation>Messwert [%1]</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Trip state</source>
        <translation>Schaltzustand</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Export as CSV</source>
        <translation>Als CSV exportieren</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Export as picture (PNG or PDF)</source>
        <translation>Als Bild exportieren (PNG oder PDF)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open recording</source>
        <translation>Aufzeichnung öffnen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This is not a measurement file, or it cannot be read.</source>
        <translation>Dies ist keine Messdatei, oder sie kann nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Tag %1, %2, interval %3 s, %4 samples, %5 failed</source>
        <translation>TAG %1, %2, Intervall %3 s, %4 Messwerte, %5 fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file holds more lines than any recording; only the first %1 were read.</source>
        <translation>Die Datei enthält mehr Zeilen als jede Aufzeichnung; nur die ersten %1 wurden gelesen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Lines that could not be read as samples and were skipped: %1</source>
        <translation>Zeilen ohne lesbaren Messwert, übersprungen: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tag %1, file %2, recorded %3</source>
        <translation>TAG %1, Datei %2, aufgezeichnet %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Values far outside the measuring range, beyond the chart&apos;s scale: %1</source>
        <translation>Werte weit außerhalb des Messbereichs, jenseits der Skala des Diagramms: %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Run</source>
        <translation>Aufzeichnung</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Recorded values</source>
        <translation>Aufgezeichnete Werte</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Export as CS&amp;V…</source>
        <translation>Als CS&amp;V exportieren…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Export as &amp;picture…</source>
        <translation>Als &amp;Bild exportieren…</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>REPORT</name>
    <message>
        <location filename="../panels/report.ui" line="+15"/>
        <location line="+19"/>
        <source>Configuration report</source>
        <translation>Konfigurationsbericht</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Texts</source>
        <translation>Texte</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Date and time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>(not saved to a file)</source>
        <translation>(nicht in einer Datei gespeichert)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Signature</source>
        <translation>Unterschrift</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Device type</source>
        <translation>Gerätetyp</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 (changed: these values are not in the file)</source>
        <comment>The file of a report whose configuration was changed after it was loaded or saved; %1 is the file.</comment>
        <translation>%1 (geändert: diese Werte stehen nicht in der Datei)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>received from the device on %1, not saved to a file</source>
        <comment>%1 is the port, e.g. COM1.</comment>
        <translation>vom Gerät an %1 empfangen, in keiner Datei gespeichert</translation>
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
        <translation>Simulierter Eingang</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Trip output</source>
        <translation>Grenzwertausgang</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Not tripped</source>
        <translation>Nicht ausgelöst</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tripped</source>
        <translation>Ausgelöst</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Sending</source>
        <translation>Senden</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>The adjustment runs on a linearized device: only the begin and the end of the measuring range can be simulated.</source>
        <translation>Der Abgleich läuft an einem linearisierten Gerät: Nur Anfang und Ende des Messbereichs können simuliert werden.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>&amp;Done</source>
        <translation>&amp;Fertig</translation>
    </message>
</context>
<context>
    <name>TRAFFIC</name>
    <message>
        <location filename="../panels/traffic.ui" line="+21"/>
        <source>Line traffic</source>
        <translation>Datenverkehr der Leitung</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>&amp;Frames on the line (time since the first, direction, bytes, reply):</source>
        <translation>&amp;Telegramme auf der Leitung (Zeit seit dem ersten, Richtung, Bytes, Antwort):</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>C&amp;lear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Save as text…</source>
        <translation>Als Text s&amp;peichern…</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>TRANSFER</name>
    <message>
        <location filename="../panels/transfer.ui" line="+20"/>
        <source>Device transfer</source>
        <translation>Geräteübertragung</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Data transfer with the device. Please wait…</source>
        <translation>Datenübertragung mit dem Gerät. Bitte warten…</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>UNSAVED</name>
    <message>
        <location filename="../panels/unsaved.ui" line="+24"/>
        <source>Unsaved changes</source>
        <translation>Nicht gespeicherte Änderungen</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The configuration has changes that are not saved in a file. Save them first?</source>
        <translation>Die Konfiguration hat Änderungen, die in keiner Datei gespeichert sind. Zuerst speichern?</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The points of the characteristic were changed. Discard the changes?</source>
        <translation>Die Punkte der Kennlinie wurden geändert. Änderungen verwerfen?</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The characteristic function was changed from %1 to %2, and the points follow it. Discard the change?</source>
        <translation>Die Kennlinienfunktion wurde von %1 auf %2 geändert, und die Stützpunkte folgen ihr. Die Änderung verwerfen?</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>&amp;Save…</source>
        <translation>&amp;Speichern…</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>WARNINGBOX</name>
    <message>
        <location filename="../panels/warningbox.ui" line="+24"/>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Kind of message</source>
        <translation>Art der Meldung</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Device without trip output</source>
        <translation>Gerät ohne Grenzwertausgang</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Device with trip output</source>
        <translation>Gerät mit Grenzwertausgang</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The device has no trip output, but Options say it has one. Send the configuration with the trip function switched off?</source>
        <translation>Das Gerät hat keinen Grenzwertausgang, laut Optionen hat es aber einen. Soll die Konfiguration mit ausgeschalteter Grenzwertfunktion gesendet werden?</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The device has a trip output, but Options say it has none. Send the configuration with the trip function switched off?</source>
        <translation>Das Gerät hat einen Grenzwertausgang, laut Optionen hat es aber keinen. Soll die Konfiguration mit ausgeschalteter Grenzwertfunktion gesendet werden?</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
</context>
</TS>
