<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en">
<context>
    <name>ABOUT</name>
    <message>
        <location filename="../panels/about.ui" line="+21"/>
        <source>About QD500nova</source>
        <translation>Over QD500nova</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Version 0.1</source>
        <translation>Versie 0.1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Configuration and service tool for QD517 measuring transmitters: read, edit and send device configurations, keep them in files and print them, show and record measured values, simulate input values and trip states, adjust zero and span, and protect the device with its password.</source>
        <translation>Configuratie- en servicegereedschap voor QD517-meetomvormers: apparaatconfiguraties ontvangen, bewerken en verzenden, in bestanden bewaren en afdrukken, meetwaarden tonen en registreren, ingangswaarden en schakeltoestanden simuleren, nulpunt en bereik afregelen en het apparaat met zijn wachtwoord beveiligen.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Click to close.</source>
        <translation>Klik om te sluiten.</translation>
    </message>
</context>
<context>
    <name>ADJUST</name>
    <message>
        <location filename="../panels/adjust.ui" line="+20"/>
        <source>Zero and span adjustment</source>
        <translation>Afregeling van nulpunt en bereik</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Zero trim</source>
        <translation>Nulpuntcorrectie</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Span trim</source>
        <translation>Bereikcorrectie</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Sending</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Each trim acts on the device at once. Store in device keeps the trims; Cancel restarts the device with its stored settings.</source>
        <translation>Elke correctie werkt direct in het apparaat. ‘Opslaan in apparaat’ behoudt de correcties; ‘Annuleren’ start het apparaat opnieuw met de opgeslagen instellingen.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The linearization of the device is switched off during the adjustment; the input is simulated at the begin or the end of the measuring range.</source>
        <translation>De linearisatie van het apparaat is tijdens de afregeling uitgeschakeld; de ingang wordt aan het begin of aan het einde van het meetbereik gesimuleerd.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>&amp;Reset trims</source>
        <translation>Correcties &amp;terugzetten</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>&amp;Store in device</source>
        <translation>&amp;Opslaan in apparaat</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
</context>
<context>
    <name>BKGND</name>
    <message>
        <location filename="../panels/bkgnd.ui" line="+15"/>
        <source>– QD517 configuration and service</source>
        <comment>The program puts &quot;QD500nova &quot; in front; at most 89 characters.</comment>
        <translation>– Configuratie en service voor QD517</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Configuration and service of QD517 measuring transmitters</source>
        <translation>Configuratie en service van QD517-meetomvormers</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Texts</source>
        <translation>Teksten</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>untitled</source>
        <comment>The window title shows it instead of a file name.</comment>
        <translation>naamloos</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Password protection off</source>
        <translation>Wachtwoordbeveiliging uit</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Password protection on</source>
        <translation>Wachtwoordbeveiliging aan</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Configuration sent to the device on %1; device restarted</source>
        <comment>%1 is the port, e.g. COM1.</comment>
        <translation>Configuratie naar het apparaat op %1 verzonden; apparaat herstart</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Configuration sent to the device on %1 only in part; check the device</source>
        <translation>Configuratie slechts gedeeltelijk naar het apparaat op %1 verzonden; controleer het apparaat</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Nothing was sent to the device on %1</source>
        <translation>Er is niets naar het apparaat op %1 verzonden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Configuration received from the device on %1</source>
        <translation>Configuratie van het apparaat op %1 ontvangen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Nothing was received from the device on %1</source>
        <translation>Er is niets van het apparaat op %1 ontvangen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Configuration saved to %1</source>
        <translation>Configuratie opgeslagen in %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Configuration appended to %1</source>
        <translation>Configuratie toegevoegd aan %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Configuration loaded from %1</source>
        <translation>Configuratie geladen uit %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>New configuration</source>
        <translation>Nieuwe configuratie</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Configuration sent to the device on %1 and verified: every word reads back as sent</source>
        <translation>Configuratie naar het apparaat op %1 verzonden en gecontroleerd: elk woord wordt teruggelezen zoals verzonden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Configuration sent to the device on %1, but the check of what it holds failed</source>
        <translation>Configuratie naar het apparaat op %1 verzonden, maar de controle van de inhoud is mislukt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: demo device</source>
        <comment>The port in use; %1 is the port, e.g. COM1.</comment>
        <translation>%1: demo-apparaat</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Last reply: ok</source>
        <translation>Laatste antwoord: in orde</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Last reply: ok, came late</source>
        <translation>Laatste antwoord: in orde, kwam laat</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Last reply: bad CRC</source>
        <translation>Laatste antwoord: controlesom fout</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Last reply: wrong echo</source>
        <translation>Laatste antwoord: verkeerde echo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Last reply: incomplete</source>
        <translation>Laatste antwoord: onvolledig</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No reply from the device</source>
        <translation>Geen antwoord van het apparaat</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Last reply: the port failed</source>
        <translation>Laatste antwoord: poortfout</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Send cancelled: the device may hold a partly written configuration; it was restarted</source>
        <translation>Verzenden geannuleerd: het apparaat kan een gedeeltelijk geschreven configuratie bevatten; het is opnieuw gestart</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>demo device</source>
        <comment>What a port of the Port menu opens when it is the built-in demo device.</comment>
        <translation>demo-apparaat</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>from the device on %1</source>
        <comment>The title of a configuration received from a device and saved to no file; %1 is the port.</comment>
        <translation>van het apparaat op %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Device holds this configuration</source>
        <translation>Apparaat bevat deze configuratie</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Differs from the device</source>
        <translation>Wijkt af van het apparaat</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: %2 is not allowed here; %3 was stored</source>
        <comment>A typed number that a rule of the field changed: %1 the field, %2 what was typed, %3 what was stored.</comment>
        <translation>%1: %2 is hier niet toegestaan; %3 is opgeslagen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 stored as the device can hold it: %2</source>
        <comment>A typed text the device cannot hold as typed (accents, umlauts, length): %1 the field, %2 the stored text.</comment>
        <translation>%1 opgeslagen zoals het apparaat het kan bewaren: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Every device operation is kept in the device history: %1 (Options, Keep device history)</source>
        <comment>Said once at the first start; %1 is the file or server.</comment>
        <translation>Elke handeling op een apparaat wordt bijgehouden in de apparaathistorie: %1 (Opties, Apparaathistorie bijhouden)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The device history cannot be written (%1); the entries wait on this PC and are written later</source>
        <comment>%1 is the reason, as the database gives it.</comment>
        <translation>De apparaathistorie kan niet worden geschreven (%1); de items wachten op deze pc en worden later geschreven</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The device history is written again; the waiting entries are in it</source>
        <translation>De apparaathistorie wordt weer geschreven; de wachtende items staan erin</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No device history is kept</source>
        <translation>Er wordt geen apparaathistorie bijgehouden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Simulation drives the output</source>
        <translation>De simulatie bepaalt de uitgang</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Adjustment drives the output</source>
        <translation>De afregeling bepaalt de uitgang</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Simulation and adjustment drive the output</source>
        <translation>Simulatie en afregeling bepalen de uitgang</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 now opens %2 instead of %3</source>
        <comment>A present port chosen in the Port menu replaced the port&apos;s earlier entry in the settings: %1 the port (COM2), %2 the new device, %3 the old one.</comment>
        <translation>%1 opent nu %2 in plaats van %3</translation>
    </message>
</context>
<context>
    <name>COMPARE</name>
    <message>
        <location filename="../panels/compare.ui" line="+21"/>
        <source>Compare</source>
        <translation>Vergelijking</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Texts</source>
        <translation>Teksten</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Compare with the device</source>
        <translation>Vergelijking met het apparaat</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Compare with a file</source>
        <translation>Vergelijking met een bestand</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Send and verify</source>
        <translation>Verzenden en controleren</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Identical: no field and no device word differs.</source>
        <translation>Identiek: geen veld en geen apparaatwoord verschilt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The highlighted values differ. Fields are shown in the main panel&apos;s units; the words are those a send writes.</source>
        <translation>De gemarkeerde waarden verschillen. De velden staan in de eenheden van het hoofdvenster; de woorden zijn die welke een verzending schrijft.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>These words read back otherwise than they were sent. Send the configuration again; if they still differ, the device does not keep them.</source>
        <translation>Deze woorden worden anders teruggelezen dan ze verzonden zijn. Verzend de configuratie opnieuw; verschillen ze dan nog, dan houdt het apparaat ze niet vast.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Device</source>
        <translation>Apparaat</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Main panel</source>
        <translation>Hoofdvenster</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sent</source>
        <translation>Verzonden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Field</source>
        <translation>Veld</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Word</source>
        <translation>Woord</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Compare with the device history</source>
        <translation>Vergelijking met de apparaathistorie</translation>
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
        <translation>Vergelijken met bestand</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Choose the configuration to compare with: double-click its line or press Enter.</source>
        <translation>Kies de configuratie om mee te vergelijken: dubbelklik op de regel of druk op Enter.</translation>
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
        <translation>Resultaat</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Fields that differ:</source>
        <translation>&amp;Velden die verschillen:</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Device &amp;words that differ:</source>
        <translation>&amp;Apparaatwoorden die verschillen:</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
</context>
<context>
    <name>CONFIGLIST</name>
    <message>
        <location filename="../panels/configlist.ui" line="+21"/>
        <source>Open configuration</source>
        <translation>Configuratie openen</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Choose the configuration to load: double-click its line or press Enter.</source>
        <translation>Kies de configuratie die geladen moet worden: dubbelklik op de regel of druk op Enter.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>No.  Tag       Date        Time      Device type</source>
        <comment>Column heads over the list: keep each head at the column positions (No. 3 characters, Tag 8, Date 10, Time 8, two blanks between).</comment>
        <translation>Nr.  TAG       Datum       Tijd      Apparaattype</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
</context>
<context>
    <name>ERRORBOX</name>
    <message>
        <location filename="../panels/errorbox.ui" line="+24"/>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Kind of message</source>
        <translation>Soort melding</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Serial link error</source>
        <translation>Fout in de seriële verbinding</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Serial link time-out</source>
        <translation>Time-out van de seriële verbinding</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Ex limit</source>
        <translation>Ex-grens</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Input limit</source>
        <translation>Ingangsgrens</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Output limit</source>
        <translation>Uitgangsgrens</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>File error</source>
        <translation>Bestandsfout</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Simulation</source>
        <translation>Simulatie</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>File format</source>
        <translation>Bestandsformaat</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Input variant</source>
        <translation>Ingangsvariant</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Message</source>
        <translation>Melding</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The serial port number is not valid.</source>
        <translation>Het nummer van de seriële poort is ongeldig.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The serial port is not open.</source>
        <translation>De seriële poort is niet geopend.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The device did not answer in time.</source>
        <translation>Het apparaat heeft niet op tijd geantwoord.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The serial port reported an error.</source>
        <translation>De seriële poort heeft een fout gemeld.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The device&apos;s reply was incomplete.</source>
        <translation>Het antwoord van het apparaat was onvolledig.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The device&apos;s reply was damaged (checksum or echo wrong).</source>
        <translation>Het antwoord van het apparaat was beschadigd (controlesom of echo onjuist).</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Nothing was transferred: no device answered on this port.</source>
        <translation>Er is niets overgedragen: op deze poort heeft geen apparaat geantwoord.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>This Ex device accepts voltage measuring ranges up to 30 V only.</source>
        <translation>Dit Ex-apparaat accepteert alleen spanningsmeetbereiken tot 30 V.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The measuring range exceeds the device&apos;s current input limit of</source>
        <translation>Het meetbereik overschrijdt de grens van de stroomingang van het apparaat:</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The output range exceeds the device&apos;s output limit of</source>
        <translation>Het uitgangsbereik overschrijdt de uitgangsgrens van het apparaat:</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>The file cannot be opened.</source>
        <translation>Het bestand kan niet worden geopend.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The simulation cannot be ended while the adjustment of a linearized device runs. End the adjustment first.</source>
        <translation>De simulatie kan niet worden beëindigd zolang de afregeling van een gelineariseerd apparaat loopt. Beëindig eerst de afregeling.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>This is not a QD500 configuration file: its first line is missing or damaged.</source>
        <translation>Dit is geen QD500-configuratiebestand: de eerste regel ontbreekt of is beschadigd.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The password is wrong.</source>
        <translation>Het wachtwoord is onjuist.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The two entries of the new password differ.</source>
        <translation>De twee invoeren van het nieuwe wachtwoord komen niet overeen.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The device has the 1.5 mA current input, but the 100 mA input is chosen in Options.</source>
        <translation>Het apparaat heeft de stroomingang 1.5 mA, maar onder Opties is de ingang 100 mA gekozen.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The device has the 100 mA current input, but the 1.5 mA input is chosen in Options.</source>
        <translation>Het apparaat heeft de stroomingang 100 mA, maar onder Opties is de ingang 1.5 mA gekozen.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The settings cannot be saved: neither the program folder nor your configuration folder can be written. Changed options last only until the program ends.</source>
        <translation>De instellingen kunnen niet worden opgeslagen: noch de programmamap noch uw configuratiemap is beschrijfbaar. Gewijzigde opties gelden alleen tot het programma wordt afgesloten.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The disk is full: the file could not be written. Nothing was changed.</source>
        <translation>De schijf is vol: het bestand kon niet worden geschreven. Er is niets gewijzigd.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>You may not open the serial port %1. Ask to be made a member of the group %2, then log in again.</source>
        <translation>U mag de seriële poort %1 niet openen. Vraag om lid te worden van de groep %2 en meld u daarna opnieuw aan.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The serial port %1 does not exist. Is the adapter plugged in, and is this the right port?</source>
        <translation>De seriële poort %1 bestaat niet. Is de adapter aangesloten, en is dit de juiste poort?</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The serial port %1 is in use by another program. Close that program, then try again.</source>
        <translation>De seriële poort %1 wordt door een ander programma gebruikt. Sluit dat programma en probeer het opnieuw.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>An interrupted password change was completed: the device now holds the new password.</source>
        <translation>Een onderbroken wachtwoordwijziging is voltooid: het apparaat bevat nu het nieuwe wachtwoord.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The password change was interrupted: the device holds the old password, the new one or part of each. Within a day, repeat the command on this computer with the old or the new password: the change is finished or, where none of it arrived, the old password counts.</source>
        <translation>De wachtwoordwijziging is onderbroken: het apparaat bevat het oude wachtwoord, het nieuwe of van elk een deel. Herhaal binnen een dag de opdracht op deze computer met het oude of het nieuwe wachtwoord: de wijziging wordt voltooid of, als er niets aankwam, geldt het oude.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The password was not changed: the record that lets an interrupted change be finished cannot be saved in the program folder or in your configuration folder.</source>
        <translation>Het wachtwoord is niet gewijzigd: de aantekening waarmee een onderbroken wijziging kan worden voltooid, kan noch in de programmamap noch in uw configuratiemap worden opgeslagen.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Some settings of this configuration had numbers that no setting has (the file was edited by hand or is damaged). They were set to settings the device knows: check them before you send.</source>
        <translation>Sommige instellingen van deze configuratie hadden nummers die geen instelling heeft (het bestand is met de hand bewerkt of beschadigd). Ze zijn op instellingen gezet die het apparaat kent: controleer ze voordat u verzendt.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The host %1 is not known. Is its name right, and can this computer reach a name server?</source>
        <translation>De host %1 is niet bekend. Klopt de naam, en kan deze computer een naamserver bereiken?</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The device server %1 refused the connection: nothing listens on that port. Are the host and port right, and is the server running?</source>
        <translation>De apparaatserver %1 weigerde de verbinding: op die poort luistert niets. Kloppen host en poort, en draait de server?</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The host %1 did not answer within 5 seconds. Is it switched on and reachable from this computer?</source>
        <translation>De host %1 heeft niet binnen 5 seconden geantwoord. Staat hij aan en is hij vanaf deze computer bereikbaar?</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The server %1 does not speak RFC 2217 or refused to set the line to 1200 baud, 8 data bits, no parity, 1 stop bit. For a raw TCP port write tcp:// instead of rfc2217://.</source>
        <translation>De server %1 spreekt geen RFC 2217 of weigerde de lijn in te stellen op 1200 baud, 8 databits, geen pariteit, 1 stopbit. Schrijf voor een kale TCP-poort tcp:// in plaats van rfc2217://.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The device server %1 closed the connection.</source>
        <translation>De apparaatserver %1 heeft de verbinding gesloten.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>You may not open the serial port %1: only its owner may use it. Ask your administrator for access to it.</source>
        <translation>U mag de seriële poort %1 niet openen: alleen de eigenaar mag hem gebruiken. Vraag uw beheerder om toegang.</translation>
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
        <translation>Apparaathistorie</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Texts</source>
        <translation>Teksten</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Descriptor</source>
        <translation>Omschrijving</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Device words 16 to 19</source>
        <translation>Apparaatwoorden 16 tot 19</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Entries</source>
        <translation>Items</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Last</source>
        <translation>Laatst</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Operation</source>
        <translation>Handeling</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outcome</source>
        <translation>Resultaat</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>User and PC</source>
        <translation>Gebruiker en pc</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Port</source>
        <translation>Poort</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Message</source>
        <translation>Melding</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Field</source>
        <translation>Veld</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+275"/>
        <source>As found</source>
        <translation>Zoals aangetroffen</translation>
    </message>
    <message>
        <location line="-270"/>
        <location line="+265"/>
        <source>As left</source>
        <translation>Zoals achtergelaten</translation>
    </message>
    <message>
        <location line="-260"/>
        <source>(no tag)</source>
        <translation>(zonder tag)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Receive</source>
        <translation>Ontvangen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Send</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Verify</source>
        <translation>Controle</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Compare with the device</source>
        <translation>Vergelijking met het apparaat</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Adjustment</source>
        <translation>Afregeling</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Simulation started</source>
        <translation>Simulatie begonnen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Simulation ended</source>
        <translation>Simulatie beëindigd</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Password activated</source>
        <translation>Wachtwoord geactiveerd</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Password deactivated</source>
        <translation>Wachtwoord gedeactiveerd</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Password changed</source>
        <translation>Wachtwoord gewijzigd</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>done</source>
        <translation>gedaan</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>differs</source>
        <translation>wijkt af</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>refused</source>
        <translation>geweigerd</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>failed</source>
        <translation>mislukt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>interrupted</source>
        <translation>onderbroken</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Kept in %1</source>
        <comment>%1 is the file or server.</comment>
        <translation>Bijgehouden in %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The device history cannot be read: %1</source>
        <comment>%1 is the reason.</comment>
        <translation>De apparaathistorie kan niet worden gelezen: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No device history is kept (Options, Keep device history).</source>
        <translation>Er wordt geen apparaathistorie bijgehouden (Opties, Apparaathistorie bijhouden).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This entry holds no configuration as chosen.</source>
        <translation>Dit item bevat geen configuratie zoals gekozen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Device history of %1</source>
        <comment>%1 is the tag.</comment>
        <translation>Apparaathistorie van %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save the history as CSV</source>
        <translation>Historie als CSV opslaan</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Where the history is kept</source>
        <translation>Waar de historie wordt bijgehouden</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Devices:</source>
        <translation>&amp;Apparaten:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Operations, newest first:</source>
        <translation>&amp;Handelingen, nieuwste eerst:</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Devices</source>
        <translation>Apparaten</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Operations</source>
        <translation>Handelingen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Con&amp;figuration of the operation, as found and as left:</source>
        <translation>Con&amp;figuratie van de handeling, zoals aangetroffen en zoals achtergelaten:</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Configuration as found and as left</source>
        <translation>Configuratie zoals aangetroffen en zoals achtergelaten</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Configuration to use</source>
        <translation>Te gebruiken configuratie</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Co&amp;mpare with the main panel</source>
        <translation>&amp;Vergelijken met het hoofdvenster</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Load into the main panel</source>
        <translation>In het hoofdvenster &amp;laden</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Export as CS&amp;V…</source>
        <translation>Als CSV &amp;exporteren…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Print report…</source>
        <translation>Rapport af&amp;drukken…</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
</context>
<context>
    <name>HISTSET</name>
    <message>
        <location filename="../panels/histset.ui" line="+15"/>
        <source>Device history settings</source>
        <translation>Instellingen van de apparaathistorie</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&amp;Keep every device operation in the device history</source>
        <translation>Elke handeling in de apparaathistorie &amp;bijhouden</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Kept &amp;in:</source>
        <translation>Bijgehouden &amp;in:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the file of this PC&apos;s user</source>
        <translation>het bestand van de gebruiker op deze pc</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a PostgreSQL server</source>
        <translation>een PostgreSQL-server</translation>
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
        <translation>&amp;Poort:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Port</source>
        <translation>Poort</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Database:</source>
        <translation>&amp;Database:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Database</source>
        <translation>Database</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;User:</source>
        <translation>&amp;Gebruiker:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>User</source>
        <translation>Gebruiker</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The password is never kept here: the server&apos;s password file (~/.pgpass) or PGPASSWORD gives it. QD500NOVA_HISTORY, where it is set, decides over these settings.</source>
        <translation>Het wachtwoord wordt hier nooit bewaard: het wachtwoordbestand van de server (~/.pgpass) of PGPASSWORD geeft het. QD500NOVA_HISTORY gaat, waar die is gezet, voor deze instellingen.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
</context>
<context>
    <name>LINEAR</name>
    <message>
        <location filename="../panels/linear.ui" line="+15"/>
        <source>Characteristic editor</source>
        <translation>Karakteristiekeditor</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Characteristic graph</source>
        <translation>Grafiek van de karakteristiek</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Input in % of the measuring range</source>
        <translation>Ingang in % van het meetbereik</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Output in % of the output range</source>
        <translation>Uitgang in % van het uitgangsbereik</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Support point</source>
        <translation>Steunpunt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Input value</source>
        <translation>Ingangswaarde</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Unit of the input value</source>
        <translation>Eenheid van de ingangswaarde</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Output value</source>
        <translation>Uitgangswaarde</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Unit of the output value</source>
        <translation>Eenheid van de uitgangswaarde</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Curve</source>
        <translation>Curve</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Characteristic function</source>
        <translation>Karakteristiekfunctie</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+50"/>
        <source>Linear</source>
        <translation>Lineair</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>User-defined table</source>
        <translation>Gebruikerstabel</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Square root</source>
        <translation>Vierkantswortel</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Power 1.5</source>
        <translation>Macht 1.5</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Power 2.5</source>
        <translation>Macht 2.5</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Interpolation</source>
        <translation>Interpolatie</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Spline</source>
        <translation>Spline</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Drag the cursor in the graph, or type an input value to choose a point and an output value to set it.</source>
        <translation>Sleep de cursor in de grafiek, of typ een ingangswaarde om een punt te kiezen en een uitgangswaarde om het in te stellen.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Undoes the last change of the points (Ctrl+Z)</source>
        <translation>Maakt de laatste wijziging van de punten ongedaan (Ctrl+Z)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Done</source>
        <translation>&amp;Gereed</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
</context>
<context>
    <name>MAIN</name>
    <message>
        <location filename="../panels/main.ui" line="+15"/>
        <source>Configuration</source>
        <translation>Configuratie</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Measuring input</source>
        <translation>Meetingang</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Measuring task</source>
        <translation>Meettaak</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+250"/>
        <source>Current</source>
        <translation>Stroom</translation>
    </message>
    <message>
        <location line="-245"/>
        <location line="+250"/>
        <source>Voltage</source>
        <translation>Spanning</translation>
    </message>
    <message>
        <location line="-242"/>
        <source>Measuring range begin</source>
        <translation>Begin meetbereik</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Measuring unit</source>
        <translation>Meeteenheid</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Measuring range end</source>
        <translation>Einde meetbereik</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Input connection</source>
        <translation>Ingangsaansluiting</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+3"/>
        <source>Voltage input up to 1.7 V</source>
        <translation>Spanningsingang tot 1.7 V</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+3"/>
        <source>Voltage input up to 100 V</source>
        <translation>Spanningsingang tot 100 V</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+3"/>
        <source>Voltage input up to 1000 V</source>
        <translation>Spanningsingang tot 1000 V</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+3"/>
        <source>Current input</source>
        <translation>Stroomingang</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Output</source>
        <translation>Uitgang</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Output type</source>
        <translation>Uitgangstype</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Output range begin</source>
        <translation>Begin uitgangsbereik</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Output unit</source>
        <translation>Uitgangseenheid</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Output range end</source>
        <translation>Einde uitgangsbereik</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Zero trim</source>
        <translation>Nulpuntcorrectie</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Span trim</source>
        <translation>Bereikcorrectie</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Response time</source>
        <translation>Responstijd</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Ripple suppression</source>
        <translation>Rimpelonderdrukking</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Inversion</source>
        <translation>Inversie</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Normal</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inverted</source>
        <translation>Geïnverteerd</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Trip output</source>
        <translation>Grenswaarde-uitgang</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Trip type</source>
        <translation>Grenswaardetype</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+284"/>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <location line="-279"/>
        <source>Low limit</source>
        <translation>Ondergrens</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>High limit</source>
        <translation>Bovengrens</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Trip point</source>
        <translation>Schakelpunt</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Hysteresis</source>
        <translation>Hysterese</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Energize delay</source>
        <translation>Inschakelvertraging</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>De-energize delay</source>
        <translation>Uitschakelvertraging</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Power-off behaviour</source>
        <translation>Gedrag bij spanningsuitval</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Not tripped</source>
        <translation>Niet geschakeld</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tripped</source>
        <translation>Geschakeld</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Alarm function</source>
        <translation>Alarmfunctie</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>On</source>
        <translation>Aan</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Trip point and hysteresis in % of the measuring range</source>
        <translation>Schakelpunt en hysterese in % van het meetbereik</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Trip function state</source>
        <translation>Toestand van de grenswaardefunctie</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Trip function on</source>
        <translation>Grenswaardefunctie aan</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Trip function off</source>
        <translation>Grenswaardefunctie uit</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Identification</source>
        <translation>Identificatie</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Tag</source>
        <translation>Meetpuntnaam (TAG)</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Descriptor</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Texts</source>
        <translation>Teksten</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save configuration</source>
        <translation>Configuratie opslaan</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open configuration</source>
        <translation>Configuratie openen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Device type</source>
        <translation>Apparaattype</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Append configuration to a file</source>
        <translation>Configuratie aan een bestand toevoegen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Append</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+42"/>
        <source>Characteristic</source>
        <translation>Karakteristiek</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Characteristic graph</source>
        <translation>Grafiek van de karakteristiek</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Input in % of the measuring range</source>
        <translation>Ingang in % van het meetbereik</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Output in % of the output range</source>
        <translation>Uitgang in % van het uitgangsbereik</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>&amp;Edit characteristic…</source>
        <translation>&amp;Karakteristiek bewerken…</translation>
    </message>
</context>
<context>
    <name>MEASDISP</name>
    <message>
        <location filename="../panels/measdisp.ui" line="+15"/>
        <source>Measured values</source>
        <translation>Meetwaarden</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+24"/>
        <location line="+288"/>
        <source>Measured value</source>
        <translation>Meetwaarde</translation>
    </message>
    <message>
        <location line="-245"/>
        <source>Unit</source>
        <translation>Eenheid</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Tripped</source>
        <translation>Geschakeld</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Communication</source>
        <translation>Communicatie</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Recording</source>
        <translation>Registratie</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Start time</source>
        <translation>Starttijd</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>End time</source>
        <translation>Eindtijd</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>File being written:</source>
        <translation>Bestand dat wordt geschreven:</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Texts</source>
        <translation>Teksten</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Time since the start of the run [s]</source>
        <translation>Tijd sinds het begin van de registratie [s]</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Trip state</source>
        <translation>Schakeltoestand</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>&amp;Start recording</source>
        <translation>Registratie &amp;starten</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>S&amp;top recording</source>
        <translation>Registratie s&amp;toppen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Options…</source>
        <translation>&amp;Opties…</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Print…</source>
        <translation>&amp;Afdrukken…</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Open &amp;recording…</source>
        <translation>Op&amp;name openen…</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>&amp;End display</source>
        <translation>Weergave &amp;beëindigen</translation>
    </message>
</context>
<context>
    <name>MEASOPT</name>
    <message>
        <location filename="../panels/measopt.ui" line="+20"/>
        <source>Recording options</source>
        <translation>Registratie-opties</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Number of intervals</source>
        <translation>Aantal intervallen</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>&amp;Record to file</source>
        <translation>&amp;Opslaan in bestand</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Select file…</source>
        <translation>Bestand &amp;kiezen…</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>File dialog title</source>
        <translation>Titel van het bestandsvenster</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Measurement file</source>
        <translation>Meetbestand</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>A changed number of intervals or interval restarts a running recording; recording to a file starts with the next start.</source>
        <translation>Een gewijzigd aantal intervallen of een gewijzigd interval start een lopende registratie opnieuw; registreren naar een bestand begint bij de volgende start.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
</context>
<context>
    <name>MENUBAR</name>
    <message>
        <location filename="../panels/menubar.ui" line="+16"/>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Recen&amp;t files</source>
        <translation>Recente &amp;bestanden</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&amp;Device</source>
        <translation>&amp;Apparaat</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&amp;Password</source>
        <translation>&amp;Wachtwoord</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Options</source>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Trip output</source>
        <translation>&amp;Grenswaarde-uitgang</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Ex version</source>
        <translation>&amp;Ex-uitvoering</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Current input</source>
        <translation>&amp;Stroomingang</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Port</source>
        <translation>&amp;Poort</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>&amp;Language</source>
        <translation>&amp;Taal</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Open re&amp;cording…</source>
        <translation>Opna&amp;me openen…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Print &amp;report…</source>
        <translation>&amp;Rapport afdrukken…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Co&amp;mpare with file…</source>
        <translation>&amp;Vergelijken met bestand…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;History…</source>
        <translation>&amp;Historie…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Keep device &amp;history</source>
        <translation>Apparaat&amp;historie bijhouden</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Device history &amp;settings…</source>
        <translation>Historie-&amp;instellingen…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Line traffic</source>
        <translation>&amp;Lijnverkeer</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Network port…</source>
        <translation>&amp;Netwerkpoort…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Send and &amp;verify</source>
        <translation>Verzenden en &amp;controleren</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Compare with device</source>
        <translation>Ver&amp;gelijken met apparaat</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;New</source>
        <translation>&amp;Nieuw</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Open…</source>
        <translation>&amp;Openen…</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Save…</source>
        <translation>Op&amp;slaan…</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Append…</source>
        <translation>&amp;Toevoegen…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Print…</source>
        <translation>&amp;Afdrukken…</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>E&amp;xit</source>
        <translation>A&amp;fsluiten</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Receive from device</source>
        <translation>&amp;Ontvangen van apparaat</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Send to device</source>
        <translation>&amp;Verzenden naar apparaat</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Measured values</source>
        <translation>&amp;Meetwaarden</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>S&amp;imulation</source>
        <translation>&amp;Simulatie</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Adjustment</source>
        <translation>&amp;Afregeling</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Activate</source>
        <translation>&amp;Activeren</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Deactivate</source>
        <translation>&amp;Deactiveren</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Change…</source>
        <translation>&amp;Wijzigen…</translation>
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
        <translation>&amp;Nee</translation>
    </message>
    <message>
        <location line="+319"/>
        <source>&amp;Contents</source>
        <translation>&amp;Inhoud</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;About QD500nova</source>
        <translation>&amp;Over QD500nova</translation>
    </message>
</context>
<context>
    <name>NETPORT</name>
    <message>
        <location filename="../panels/netport.ui" line="+21"/>
        <source>Network port</source>
        <translation>Netwerkpoort</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Port number</source>
        <translation>Poortnummer</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&amp;Kind</source>
        <translation>&amp;Soort</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Raw TCP (tcp://)</source>
        <translation>Kale TCP (tcp://)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Telnet with RFC 2217 (rfc2217://)</source>
        <translation>Telnet met RFC 2217 (rfc2217://)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Host</source>
        <translation>&amp;Host</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>&amp;TCP port</source>
        <translation>&amp;TCP-poort</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Enter the host&apos;s name or address: no spaces, slashes or brackets.</source>
        <translation>Voer de naam of het adres van de host in: zonder spaties, schuine strepen of haken.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Network ports in the port table</source>
        <translation>&amp;Netwerkpoorten in de poorttabel</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The port number in use then opens this network port. The connection is made when a device command opens the port.</source>
        <translation>Het gekozen poortnummer opent dan deze netwerkpoort. De verbinding wordt gemaakt wanneer een apparaatopdracht de poort opent.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
</context>
<context>
    <name>NEWPASSWORD</name>
    <message>
        <location filename="../panels/newpassword.ui" line="+20"/>
        <source>New device password</source>
        <translation>Nieuw apparaatwachtwoord</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>New password</source>
        <translation>Nieuw wachtwoord</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Repeat the new password</source>
        <translation>Herhaal het nieuwe wachtwoord</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Up to 8 characters count; small and capital letters are the same.</source>
        <translation>Maximaal 8 tekens tellen mee; hoofdletters en kleine letters worden niet onderscheiden.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
</context>
<context>
    <name>PASSWORD</name>
    <message>
        <location filename="../panels/password.ui" line="+20"/>
        <source>Device password</source>
        <translation>Apparaatwachtwoord</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The device asks for its password.</source>
        <translation>Het apparaat vraagt om zijn wachtwoord.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
</context>
<context>
    <name>RECVIEW</name>
    <message>
        <location filename="../panels/recview.ui" line="+21"/>
        <location line="+54"/>
        <source>Recording</source>
        <translation>Registratie</translation>
    </message>
    <message>
        <location line="-42"/>
        <source>Texts</source>
        <translation>Teksten</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Time since the first sample [s]</source>
        <translation>Tijd sinds de eerste meting [s]</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Measured value [%1]</source>
        <translation>Meetwaarde [%1]</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Trip state</source>
        <translation>Schakeltoestand</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Export as CSV</source>
        <translation>Exporteren als CSV</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Export as picture (PNG or PDF)</source>
        <translation>Exporteren als afbeelding (PNG of PDF)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open recording</source>
        <translation>Registratie openen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This is not a measurement file, or it cannot be read.</source>
        <translation>Dit is geen meetbestand, of het kan niet worden gelezen.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Tag %1, %2, interval %3 s, %4 samples, %5 failed</source>
        <translation>Tag %1, %2, interval %3 s, %4 metingen, %5 mislukt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file holds more lines than any recording; only the first %1 were read.</source>
        <translation>Het bestand bevat meer regels dan een registratie kan hebben; alleen de eerste %1 zijn gelezen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Lines that could not be read as samples and were skipped: %1</source>
        <translation>Regels die niet als meting konden worden gelezen, overgeslagen: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tag %1, file %2, recorded %3</source>
        <translation>Tag %1, bestand %2, geregistreerd %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Values far outside the measuring range, beyond the chart&apos;s scale: %1</source>
        <translation>Waarden ver buiten het meetbereik, voorbij de schaal van de grafiek: %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Run</source>
        <translation>Registratie</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Recorded values</source>
        <translation>Opgenomen waarden</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Export as CS&amp;V…</source>
        <translation>Exporteren als CS&amp;V…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Export as &amp;picture…</source>
        <translation>Exporteren als &amp;afbeelding…</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
</context>
<context>
    <name>REPORT</name>
    <message>
        <location filename="../panels/report.ui" line="+15"/>
        <location line="+19"/>
        <source>Configuration report</source>
        <translation>Configuratierapport</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Texts</source>
        <translation>Teksten</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Date and time</source>
        <translation>Datum en tijd</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>(not saved to a file)</source>
        <translation>(niet in een bestand opgeslagen)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Field</source>
        <translation>Veld</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Signature</source>
        <translation>Handtekening</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Device type</source>
        <translation>Apparaattype</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 (changed: these values are not in the file)</source>
        <comment>The file of a report whose configuration was changed after it was loaded or saved; %1 is the file.</comment>
        <translation>%1 (gewijzigd: deze waarden staan niet in het bestand)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>received from the device on %1, not saved to a file</source>
        <comment>%1 is the port, e.g. COM1.</comment>
        <translation>ontvangen van het apparaat op %1, niet in een bestand opgeslagen</translation>
    </message>
</context>
<context>
    <name>SIMDISP</name>
    <message>
        <location filename="../panels/simdisp.ui" line="+21"/>
        <source>Simulation</source>
        <translation>Simulatie</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Simulated input</source>
        <translation>Gesimuleerde ingang</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Unit</source>
        <translation>Eenheid</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Trip output</source>
        <translation>Grenswaarde-uitgang</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Not tripped</source>
        <translation>Niet geschakeld</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tripped</source>
        <translation>Geschakeld</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Sending</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>The adjustment runs on a linearized device: only the begin and the end of the measuring range can be simulated.</source>
        <translation>De afregeling loopt op een gelineariseerd apparaat: alleen het begin en het einde van het meetbereik kunnen worden gesimuleerd.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>&amp;Done</source>
        <translation>&amp;Gereed</translation>
    </message>
</context>
<context>
    <name>TRAFFIC</name>
    <message>
        <location filename="../panels/traffic.ui" line="+21"/>
        <source>Line traffic</source>
        <translation>Lijnverkeer</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>&amp;Frames on the line (time since the first, direction, bytes, reply):</source>
        <translation>&amp;Frames op de lijn (tijd sinds het eerste, richting, bytes, antwoord):</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>C&amp;lear</source>
        <translation>&amp;Wissen</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Save as text…</source>
        <translation>Opslaan als &amp;tekst…</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
</context>
<context>
    <name>TRANSFER</name>
    <message>
        <location filename="../panels/transfer.ui" line="+20"/>
        <source>Device transfer</source>
        <translation>Overdracht met apparaat</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Data transfer with the device. Please wait…</source>
        <translation>Gegevensoverdracht met het apparaat. Even geduld…</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
</context>
<context>
    <name>UNSAVED</name>
    <message>
        <location filename="../panels/unsaved.ui" line="+24"/>
        <source>Unsaved changes</source>
        <translation>Niet-opgeslagen wijzigingen</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The configuration has changes that are not saved in a file. Save them first?</source>
        <translation>De configuratie heeft wijzigingen die niet in een bestand zijn opgeslagen. Eerst opslaan?</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Message</source>
        <translation>Melding</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The points of the characteristic were changed. Discard the changes?</source>
        <translation>De punten van de karakteristiek zijn gewijzigd. Wijzigingen verwerpen?</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The characteristic function was changed from %1 to %2, and the points follow it. Discard the change?</source>
        <translation>De karakteristiekfunctie is gewijzigd van %1 in %2, en de punten volgen haar. De wijziging verwerpen?</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>&amp;Save…</source>
        <translation>&amp;Opslaan…</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerpen</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
</context>
<context>
    <name>WARNINGBOX</name>
    <message>
        <location filename="../panels/warningbox.ui" line="+24"/>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Kind of message</source>
        <translation>Soort melding</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Device without trip output</source>
        <translation>Apparaat zonder grenswaarde-uitgang</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Device with trip output</source>
        <translation>Apparaat met grenswaarde-uitgang</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Message</source>
        <translation>Melding</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The device has no trip output, but Options say it has one. Send the configuration with the trip function switched off?</source>
        <translation>Het apparaat heeft geen grenswaarde-uitgang, maar volgens Opties wel. De configuratie verzenden met uitgeschakelde grenswaardefunctie?</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The device has a trip output, but Options say it has none. Send the configuration with the trip function switched off?</source>
        <translation>Het apparaat heeft een grenswaarde-uitgang, maar volgens Opties niet. De configuratie verzenden met uitgeschakelde grenswaardefunctie?</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;No</source>
        <translation>&amp;Nee</translation>
    </message>
</context>
</TS>
