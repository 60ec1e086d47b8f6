<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="en">
<context>
    <name>ABOUT</name>
    <message>
        <location filename="../panels/about.ui" line="+21"/>
        <source>About QD500nova</source>
        <translation>About QD500nova</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Version 0.1</source>
        <translation>Version 0.1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Configuration and service tool for QD517 measuring transmitters: read, edit and send device configurations, keep them in files and print them, show and record measured values, simulate input values and trip states, adjust zero and span, and protect the device with its password.</source>
        <translation>Configuration and service tool for QD517 measuring transmitters: read, edit and send device configurations, keep them in files and print them, show and record measured values, simulate input values and trip states, adjust zero and span, and protect the device with its password.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Click to close.</source>
        <translation>Click to close.</translation>
    </message>
</context>
<context>
    <name>ADJUST</name>
    <message>
        <location filename="../panels/adjust.ui" line="+20"/>
        <source>Zero and span adjustment</source>
        <translation>Zero and span adjustment</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Zero trim</source>
        <translation>Zero trim</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Span trim</source>
        <translation>Span trim</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Sending</source>
        <translation>Sending</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Each trim acts on the device at once. Store in device keeps the trims; Cancel restarts the device with its stored settings.</source>
        <translation>Each trim acts on the device at once. Store in device keeps the trims; Cancel restarts the device with its stored settings.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The linearization of the device is switched off during the adjustment; the input is simulated at the begin or the end of the measuring range.</source>
        <translation>The linearization of the device is switched off during the adjustment; the input is simulated at the begin or the end of the measuring range.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>&amp;Reset trims</source>
        <translation>&amp;Reset trims</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>&amp;Store in device</source>
        <translation>&amp;Store in device</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>BKGND</name>
    <message>
        <location filename="../panels/bkgnd.ui" line="+15"/>
        <source>– QD517 configuration and service</source>
        <comment>The program puts &quot;QD500nova &quot; in front; at most 89 characters.</comment>
        <translation>– QD517 configuration and service</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Configuration and service of QD517 measuring transmitters</source>
        <translation>Configuration and service of QD517 measuring transmitters</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Texts</source>
        <translation>Texts</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>untitled</source>
        <comment>The window title shows it instead of a file name.</comment>
        <translation>untitled</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Password protection off</source>
        <translation>Password protection off</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Password protection on</source>
        <translation>Password protection on</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Configuration sent to the device on %1; device restarted</source>
        <comment>%1 is the port, e.g. COM1.</comment>
        <translation>Configuration sent to the device on %1; device restarted</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Configuration sent to the device on %1 only in part; check the device</source>
        <translation>Configuration sent to the device on %1 only in part; check the device</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Nothing was sent to the device on %1</source>
        <translation>Nothing was sent to the device on %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Configuration received from the device on %1</source>
        <translation>Configuration received from the device on %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Nothing was received from the device on %1</source>
        <translation>Nothing was received from the device on %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Configuration saved to %1</source>
        <translation>Configuration saved to %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Configuration appended to %1</source>
        <translation>Configuration appended to %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Configuration loaded from %1</source>
        <translation>Configuration loaded from %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>New configuration</source>
        <translation>New configuration</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Configuration sent to the device on %1 and verified: every word reads back as sent</source>
        <translation>Configuration sent to the device on %1 and verified: every word reads back as sent</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Configuration sent to the device on %1, but the check of what it holds failed</source>
        <translation>Configuration sent to the device on %1, but the check of what it holds failed</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: demo device</source>
        <comment>The port in use; %1 is the port, e.g. COM1.</comment>
        <translation>%1: demo device</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Last reply: ok</source>
        <translation>Last reply: ok</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Last reply: ok, came late</source>
        <translation>Last reply: ok, came late</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Last reply: bad CRC</source>
        <translation>Last reply: bad CRC</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Last reply: wrong echo</source>
        <translation>Last reply: wrong echo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Last reply: incomplete</source>
        <translation>Last reply: incomplete</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No reply from the device</source>
        <translation>No reply from the device</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Last reply: the port failed</source>
        <translation>Last reply: the port failed</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Send cancelled: the device may hold a partly written configuration; it was restarted</source>
        <translation>Send cancelled: the device may hold a partly written configuration; it was restarted</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>demo device</source>
        <comment>What a port of the Port menu opens when it is the built-in demo device.</comment>
        <translation>demo device</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>from the device on %1</source>
        <comment>The title of a configuration received from a device and saved to no file; %1 is the port.</comment>
        <translation>from the device on %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Device holds this configuration</source>
        <translation>Device holds this configuration</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Differs from the device</source>
        <translation>Differs from the device</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: %2 is not allowed here; %3 was stored</source>
        <comment>A typed number that a rule of the field changed: %1 the field, %2 what was typed, %3 what was stored.</comment>
        <translation>%1: %2 is not allowed here; %3 was stored</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 stored as the device can hold it: %2</source>
        <comment>A typed text the device cannot hold as typed (accents, umlauts, length): %1 the field, %2 the stored text.</comment>
        <translation>%1 stored as the device can hold it: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Every device operation is kept in the device history: %1 (Options, Keep device history)</source>
        <comment>Said once at the first start; %1 is the file or server.</comment>
        <translation>Every device operation is kept in the device history: %1 (Options, Keep device history)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The device history cannot be written (%1); the entries wait on this PC and are written later</source>
        <comment>%1 is the reason, as the database gives it.</comment>
        <translation>The device history cannot be written (%1); the entries wait on this PC and are written later</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The device history is written again; the waiting entries are in it</source>
        <translation>The device history is written again; the waiting entries are in it</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No device history is kept</source>
        <translation>No device history is kept</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Simulation drives the output</source>
        <translation>Simulation drives the output</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Adjustment drives the output</source>
        <translation>Adjustment drives the output</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Simulation and adjustment drive the output</source>
        <translation>Simulation and adjustment drive the output</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 now opens %2 instead of %3</source>
        <comment>A present port chosen in the Port menu replaced the port&apos;s earlier entry in the settings: %1 the port (COM2), %2 the new device, %3 the old one.</comment>
        <translation>%1 now opens %2 instead of %3</translation>
    </message>
</context>
<context>
    <name>COMPARE</name>
    <message>
        <location filename="../panels/compare.ui" line="+21"/>
        <source>Compare</source>
        <translation>Compare</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Texts</source>
        <translation>Texts</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Compare with the device</source>
        <translation>Compare with the device</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Compare with a file</source>
        <translation>Compare with a file</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Send and verify</source>
        <translation>Send and verify</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Identical: no field and no device word differs.</source>
        <translation>Identical: no field and no device word differs.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The highlighted values differ. Fields are shown in the main panel&apos;s units; the words are those a send writes.</source>
        <translation>The highlighted values differ. Fields are shown in the main panel&apos;s units; the words are those a send writes.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>These words read back otherwise than they were sent. Send the configuration again; if they still differ, the device does not keep them.</source>
        <translation>These words read back otherwise than they were sent. Send the configuration again; if they still differ, the device does not keep them.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Main panel</source>
        <translation>Main panel</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sent</source>
        <translation>Sent</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Field</source>
        <translation>Field</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Word</source>
        <translation>Word</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Compare with the device history</source>
        <translation>Compare with the device history</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>History</source>
        <translation>History</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Compare with file</source>
        <comment>The title of the file dialog and of the configuration list of Compare with file.</comment>
        <translation>Compare with file</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Choose the configuration to compare with: double-click its line or press Enter.</source>
        <translation>Choose the configuration to compare with: double-click its line or press Enter.</translation>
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
        <translation>Result</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Fields that differ:</source>
        <translation>&amp;Fields that differ:</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Device &amp;words that differ:</source>
        <translation>Device &amp;words that differ:</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>&amp;Close</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>CONFIGLIST</name>
    <message>
        <location filename="../panels/configlist.ui" line="+21"/>
        <source>Open configuration</source>
        <translation>Open configuration</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Choose the configuration to load: double-click its line or press Enter.</source>
        <translation>Choose the configuration to load: double-click its line or press Enter.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>No.  Tag       Date        Time      Device type</source>
        <comment>Column heads over the list: keep each head at the column positions (No. 3 characters, Tag 8, Date 10, Time 8, two blanks between).</comment>
        <translation>No.  Tag       Date        Time      Device type</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>ERRORBOX</name>
    <message>
        <location filename="../panels/errorbox.ui" line="+24"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Kind of message</source>
        <translation>Kind of message</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Serial link error</source>
        <translation>Serial link error</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Serial link time-out</source>
        <translation>Serial link time-out</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Ex limit</source>
        <translation>Ex limit</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Input limit</source>
        <translation>Input limit</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Output limit</source>
        <translation>Output limit</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>File error</source>
        <translation>File error</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Simulation</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>File format</source>
        <translation>File format</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Input variant</source>
        <translation>Input variant</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The serial port number is not valid.</source>
        <translation>The serial port number is not valid.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The serial port is not open.</source>
        <translation>The serial port is not open.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The device did not answer in time.</source>
        <translation>The device did not answer in time.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The serial port reported an error.</source>
        <translation>The serial port reported an error.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The device&apos;s reply was incomplete.</source>
        <translation>The device&apos;s reply was incomplete.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The device&apos;s reply was damaged (checksum or echo wrong).</source>
        <translation>The device&apos;s reply was damaged (checksum or echo wrong).</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Nothing was transferred: no device answered on this port.</source>
        <translation>Nothing was transferred: no device answered on this port.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>This Ex device accepts voltage measuring ranges up to 30 V only.</source>
        <translation>This Ex device accepts voltage measuring ranges up to 30 V only.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The measuring range exceeds the device&apos;s current input limit of</source>
        <translation>The measuring range exceeds the device&apos;s current input limit of</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The output range exceeds the device&apos;s output limit of</source>
        <translation>The output range exceeds the device&apos;s output limit of</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>The file cannot be opened.</source>
        <translation>The file cannot be opened.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The simulation cannot be ended while the adjustment of a linearized device runs. End the adjustment first.</source>
        <translation>The simulation cannot be ended while the adjustment of a linearized device runs. End the adjustment first.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>This is not a QD500 configuration file: its first line is missing or damaged.</source>
        <translation>This is not a QD500 configuration file: its first line is missing or damaged.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The password is wrong.</source>
        <translation>The password is wrong.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The two entries of the new password differ.</source>
        <translation>The two entries of the new password differ.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The device has the 1.5 mA current input, but the 100 mA input is chosen in Options.</source>
        <translation>The device has the 1.5 mA current input, but the 100 mA input is chosen in Options.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The device has the 100 mA current input, but the 1.5 mA input is chosen in Options.</source>
        <translation>The device has the 100 mA current input, but the 1.5 mA input is chosen in Options.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The settings cannot be saved: neither the program folder nor your configuration folder can be written. Changed options last only until the program ends.</source>
        <translation>The settings cannot be saved: neither the program folder nor your configuration folder can be written. Changed options last only until the program ends.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The disk is full: the file could not be written. Nothing was changed.</source>
        <translation>The disk is full: the file could not be written. Nothing was changed.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>You may not open the serial port %1. Ask to be made a member of the group %2, then log in again.</source>
        <translation>You may not open the serial port %1. Ask to be made a member of the group %2, then log in again.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The serial port %1 does not exist. Is the adapter plugged in, and is this the right port?</source>
        <translation>The serial port %1 does not exist. Is the adapter plugged in, and is this the right port?</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The serial port %1 is in use by another program. Close that program, then try again.</source>
        <translation>The serial port %1 is in use by another program. Close that program, then try again.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>An interrupted password change was completed: the device now holds the new password.</source>
        <translation>An interrupted password change was completed: the device now holds the new password.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The password change was interrupted: the device holds the old password, the new one or part of each. Within a day, repeat the command on this computer with the old or the new password: the change is finished or, where none of it arrived, the old password counts.</source>
        <translation>The password change was interrupted: the device holds the old password, the new one or part of each. Within a day, repeat the command on this computer with the old or the new password: the change is finished or, where none of it arrived, the old password counts.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The password was not changed: the record that lets an interrupted change be finished cannot be saved in the program folder or in your configuration folder.</source>
        <translation>The password was not changed: the record that lets an interrupted change be finished cannot be saved in the program folder or in your configuration folder.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Some settings of this configuration had numbers that no setting has (the file was edited by hand or is damaged). They were set to settings the device knows: check them before you send.</source>
        <translation>Some settings of this configuration had numbers that no setting has (the file was edited by hand or is damaged). They were set to settings the device knows: check them before you send.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The host %1 is not known. Is its name right, and can this computer reach a name server?</source>
        <translation>The host %1 is not known. Is its name right, and can this computer reach a name server?</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The device server %1 refused the connection: nothing listens on that port. Are the host and port right, and is the server running?</source>
        <translation>The device server %1 refused the connection: nothing listens on that port. Are the host and port right, and is the server running?</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The host %1 did not answer within 5 seconds. Is it switched on and reachable from this computer?</source>
        <translation>The host %1 did not answer within 5 seconds. Is it switched on and reachable from this computer?</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The server %1 does not speak RFC 2217 or refused to set the line to 1200 baud, 8 data bits, no parity, 1 stop bit. For a raw TCP port write tcp:// instead of rfc2217://.</source>
        <translation>The server %1 does not speak RFC 2217 or refused to set the line to 1200 baud, 8 data bits, no parity, 1 stop bit. For a raw TCP port write tcp:// instead of rfc2217://.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The device server %1 closed the connection.</source>
        <translation>The device server %1 closed the connection.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>You may not open the serial port %1: only its owner may use it. Ask your administrator for access to it.</source>
        <translation>You may not open the serial port %1: only its owner may use it. Ask your administrator for access to it.</translation>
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
        <translation>Device history</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Texts</source>
        <translation>Texts</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Descriptor</source>
        <translation>Descriptor</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Device words 16 to 19</source>
        <translation>Device words 16 to 19</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Entries</source>
        <translation>Entries</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Last</source>
        <translation>Last</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Operation</source>
        <translation>Operation</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outcome</source>
        <translation>Outcome</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>User and PC</source>
        <translation>User and PC</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Field</source>
        <translation>Field</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+275"/>
        <source>As found</source>
        <translation>As found</translation>
    </message>
    <message>
        <location line="-270"/>
        <location line="+265"/>
        <source>As left</source>
        <translation>As left</translation>
    </message>
    <message>
        <location line="-260"/>
        <source>(no tag)</source>
        <translation>(no tag)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Receive</source>
        <translation>Receive</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Verify</source>
        <translation>Verify</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Compare with the device</source>
        <translation>Compare with the device</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Adjustment</source>
        <translation>Adjustment</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Simulation started</source>
        <translation>Simulation started</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Simulation ended</source>
        <translation>Simulation ended</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Password activated</source>
        <translation>Password activated</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Password deactivated</source>
        <translation>Password deactivated</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Password changed</source>
        <translation>Password changed</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>done</source>
        <translation>done</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>differs</source>
        <translation>differs</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>refused</source>
        <translation>refused</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>failed</source>
        <translation>failed</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>interrupted</source>
        <translation>interrupted</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Kept in %1</source>
        <comment>%1 is the file or server.</comment>
        <translation>Kept in %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The device history cannot be read: %1</source>
        <comment>%1 is the reason.</comment>
        <translation>The device history cannot be read: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No device history is kept (Options, Keep device history).</source>
        <translation>No device history is kept (Options, Keep device history).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This entry holds no configuration as chosen.</source>
        <translation>This entry holds no configuration as chosen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Device history of %1</source>
        <comment>%1 is the tag.</comment>
        <translation>Device history of %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save the history as CSV</source>
        <translation>Save the history as CSV</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Where the history is kept</source>
        <translation>Where the history is kept</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Devices:</source>
        <translation>&amp;Devices:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Operations, newest first:</source>
        <translation>&amp;Operations, newest first:</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Devices</source>
        <translation>Devices</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Operations</source>
        <translation>Operations</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Con&amp;figuration of the operation, as found and as left:</source>
        <translation>Con&amp;figuration of the operation, as found and as left:</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Configuration as found and as left</source>
        <translation>Configuration as found and as left</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Configuration to use</source>
        <translation>Configuration to use</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Co&amp;mpare with the main panel</source>
        <translation>Co&amp;mpare with the main panel</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Load into the main panel</source>
        <translation>&amp;Load into the main panel</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Export as CS&amp;V…</source>
        <translation>Export as CS&amp;V…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Print report…</source>
        <translation>&amp;Print report…</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&amp;Close</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>HISTSET</name>
    <message>
        <location filename="../panels/histset.ui" line="+15"/>
        <source>Device history settings</source>
        <translation>Device history settings</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&amp;Keep every device operation in the device history</source>
        <translation>&amp;Keep every device operation in the device history</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Kept &amp;in:</source>
        <translation>Kept &amp;in:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the file of this PC&apos;s user</source>
        <translation>the file of this PC&apos;s user</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a PostgreSQL server</source>
        <translation>a PostgreSQL server</translation>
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
        <translation>Port</translation>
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
        <translation>&amp;User:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>User</source>
        <translation>User</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The password is never kept here: the server&apos;s password file (~/.pgpass) or PGPASSWORD gives it. QD500NOVA_HISTORY, where it is set, decides over these settings.</source>
        <translation>The password is never kept here: the server&apos;s password file (~/.pgpass) or PGPASSWORD gives it. QD500NOVA_HISTORY, where it is set, decides over these settings.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>LINEAR</name>
    <message>
        <location filename="../panels/linear.ui" line="+15"/>
        <source>Characteristic editor</source>
        <translation>Characteristic editor</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Characteristic graph</source>
        <translation>Characteristic graph</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Input in % of the measuring range</source>
        <translation>Input in % of the measuring range</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Output in % of the output range</source>
        <translation>Output in % of the output range</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Support point</source>
        <translation>Support point</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Input value</source>
        <translation>Input value</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Unit of the input value</source>
        <translation>Unit of the input value</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Output value</source>
        <translation>Output value</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Unit of the output value</source>
        <translation>Unit of the output value</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Curve</source>
        <translation>Curve</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Characteristic function</source>
        <translation>Characteristic function</translation>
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
        <translation>User-defined table</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Square root</source>
        <translation>Square root</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Power 1.5</source>
        <translation>Power 1.5</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Power 2.5</source>
        <translation>Power 2.5</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Interpolation</source>
        <translation>Interpolation</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Spline</source>
        <translation>Spline</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Drag the cursor in the graph, or type an input value to choose a point and an output value to set it.</source>
        <translation>Drag the cursor in the graph, or type an input value to choose a point and an output value to set it.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>&amp;Undo</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Undoes the last change of the points (Ctrl+Z)</source>
        <translation>Undoes the last change of the points (Ctrl+Z)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Done</source>
        <translation>&amp;Done</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel</translation>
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
        <translation>Measuring input</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Measuring task</source>
        <translation>Measuring task</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+250"/>
        <source>Current</source>
        <translation>Current</translation>
    </message>
    <message>
        <location line="-245"/>
        <location line="+250"/>
        <source>Voltage</source>
        <translation>Voltage</translation>
    </message>
    <message>
        <location line="-242"/>
        <source>Measuring range begin</source>
        <translation>Measuring range begin</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Measuring unit</source>
        <translation>Measuring unit</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Measuring range end</source>
        <translation>Measuring range end</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Input connection</source>
        <translation>Input connection</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+3"/>
        <source>Voltage input up to 1.7 V</source>
        <translation>Voltage input up to 1.7 V</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+3"/>
        <source>Voltage input up to 100 V</source>
        <translation>Voltage input up to 100 V</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+3"/>
        <source>Voltage input up to 1000 V</source>
        <translation>Voltage input up to 1000 V</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+3"/>
        <source>Current input</source>
        <translation>Current input</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Output</source>
        <translation>Output</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Output type</source>
        <translation>Output type</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Output range begin</source>
        <translation>Output range begin</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Output unit</source>
        <translation>Output unit</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Output range end</source>
        <translation>Output range end</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Zero trim</source>
        <translation>Zero trim</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Span trim</source>
        <translation>Span trim</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Response time</source>
        <translation>Response time</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Ripple suppression</source>
        <translation>Ripple suppression</translation>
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
        <translation>Inverted</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Trip output</source>
        <translation>Trip output</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Trip type</source>
        <translation>Trip type</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+284"/>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <location line="-279"/>
        <source>Low limit</source>
        <translation>Low limit</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>High limit</source>
        <translation>High limit</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Trip point</source>
        <translation>Trip point</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Hysteresis</source>
        <translation>Hysteresis</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Energize delay</source>
        <translation>Energize delay</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>De-energize delay</source>
        <translation>De-energize delay</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Power-off behaviour</source>
        <translation>Power-off behaviour</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Not tripped</source>
        <translation>Not tripped</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tripped</source>
        <translation>Tripped</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Alarm function</source>
        <translation>Alarm function</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Trip point and hysteresis in % of the measuring range</source>
        <translation>Trip point and hysteresis in % of the measuring range</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Trip function state</source>
        <translation>Trip function state</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Trip function on</source>
        <translation>Trip function on</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Trip function off</source>
        <translation>Trip function off</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Identification</source>
        <translation>Identification</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Descriptor</source>
        <translation>Descriptor</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Texts</source>
        <translation>Texts</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save configuration</source>
        <translation>Save configuration</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open configuration</source>
        <translation>Open configuration</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Device type</source>
        <translation>Device type</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Append configuration to a file</source>
        <translation>Append configuration to a file</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Append</source>
        <translation>Append</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+42"/>
        <source>Characteristic</source>
        <translation>Characteristic</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Characteristic graph</source>
        <translation>Characteristic graph</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Input in % of the measuring range</source>
        <translation>Input in % of the measuring range</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Output in % of the output range</source>
        <translation>Output in % of the output range</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>&amp;Edit characteristic…</source>
        <translation>&amp;Edit characteristic…</translation>
    </message>
</context>
<context>
    <name>MEASDISP</name>
    <message>
        <location filename="../panels/measdisp.ui" line="+15"/>
        <source>Measured values</source>
        <translation>Measured values</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+24"/>
        <location line="+288"/>
        <source>Measured value</source>
        <translation>Measured value</translation>
    </message>
    <message>
        <location line="-245"/>
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Tripped</source>
        <translation>Tripped</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Communication</source>
        <translation>Communication</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Recording</source>
        <translation>Recording</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Start time</source>
        <translation>Start time</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>End time</source>
        <translation>End time</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>File being written:</source>
        <translation>File being written:</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Texts</source>
        <translation>Texts</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Time since the start of the run [s]</source>
        <translation>Time since the start of the run [s]</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Trip state</source>
        <translation>Trip state</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>&amp;Start recording</source>
        <translation>&amp;Start recording</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>S&amp;top recording</source>
        <translation>S&amp;top recording</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Options…</source>
        <translation>&amp;Options…</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Print…</source>
        <translation>&amp;Print…</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Open &amp;recording…</source>
        <translation>Open &amp;recording…</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>&amp;End display</source>
        <translation>&amp;End display</translation>
    </message>
</context>
<context>
    <name>MEASOPT</name>
    <message>
        <location filename="../panels/measopt.ui" line="+20"/>
        <source>Recording options</source>
        <translation>Recording options</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Number of intervals</source>
        <translation>Number of intervals</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>&amp;Record to file</source>
        <translation>&amp;Record to file</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Select file…</source>
        <translation>&amp;Select file…</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>File dialog title</source>
        <translation>File dialog title</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Measurement file</source>
        <translation>Measurement file</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>A changed number of intervals or interval restarts a running recording; recording to a file starts with the next start.</source>
        <translation>A changed number of intervals or interval restarts a running recording; recording to a file starts with the next start.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>&amp;Close</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>MENUBAR</name>
    <message>
        <location filename="../panels/menubar.ui" line="+16"/>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Recen&amp;t files</source>
        <translation>Recen&amp;t files</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&amp;Device</source>
        <translation>&amp;Device</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&amp;Password</source>
        <translation>&amp;Password</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Trip output</source>
        <translation>&amp;Trip output</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Ex version</source>
        <translation>&amp;Ex version</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Current input</source>
        <translation>&amp;Current input</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Port</source>
        <translation>&amp;Port</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>&amp;Language</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Open re&amp;cording…</source>
        <translation>Open re&amp;cording…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Print &amp;report…</source>
        <translation>Print &amp;report…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Co&amp;mpare with file…</source>
        <translation>Co&amp;mpare with file…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;History…</source>
        <translation>&amp;History…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Keep device &amp;history</source>
        <translation>Keep device &amp;history</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Device history &amp;settings…</source>
        <translation>Device history &amp;settings…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Line traffic</source>
        <translation>&amp;Line traffic</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Network port…</source>
        <translation>&amp;Network port…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Send and &amp;verify</source>
        <translation>Send and &amp;verify</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Compare with device</source>
        <translation>&amp;Compare with device</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;New</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Open…</source>
        <translation>&amp;Open…</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Save…</source>
        <translation>&amp;Save…</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Append…</source>
        <translation>&amp;Append…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Print…</source>
        <translation>&amp;Print…</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>E&amp;xit</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Receive from device</source>
        <translation>&amp;Receive from device</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Send to device</source>
        <translation>&amp;Send to device</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Measured values</source>
        <translation>&amp;Measured values</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>S&amp;imulation</source>
        <translation>S&amp;imulation</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Adjustment</source>
        <translation>&amp;Adjustment</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Activate</source>
        <translation>&amp;Activate</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Deactivate</source>
        <translation>&amp;Deactivate</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Change…</source>
        <translation>&amp;Change…</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+28"/>
        <source>&amp;Yes</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+28"/>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <location line="+319"/>
        <source>&amp;Contents</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;About QD500nova</source>
        <translation>&amp;About QD500nova</translation>
    </message>
</context>
<context>
    <name>NETPORT</name>
    <message>
        <location filename="../panels/netport.ui" line="+21"/>
        <source>Network port</source>
        <translation>Network port</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Port number</source>
        <translation>Port number</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&amp;Kind</source>
        <translation>&amp;Kind</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Raw TCP (tcp://)</source>
        <translation>Raw TCP (tcp://)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Telnet with RFC 2217 (rfc2217://)</source>
        <translation>Telnet with RFC 2217 (rfc2217://)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Host</source>
        <translation>&amp;Host</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>&amp;TCP port</source>
        <translation>&amp;TCP port</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Enter the host&apos;s name or address: no spaces, slashes or brackets.</source>
        <translation>Enter the host&apos;s name or address: no spaces, slashes or brackets.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Network ports in the port table</source>
        <translation>&amp;Network ports in the port table</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The port number in use then opens this network port. The connection is made when a device command opens the port.</source>
        <translation>The port number in use then opens this network port. The connection is made when a device command opens the port.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>NEWPASSWORD</name>
    <message>
        <location filename="../panels/newpassword.ui" line="+20"/>
        <source>New device password</source>
        <translation>New device password</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>New password</source>
        <translation>New password</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Repeat the new password</source>
        <translation>Repeat the new password</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Up to 8 characters count; small and capital letters are the same.</source>
        <translation>Up to 8 characters count; small and capital letters are the same.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>PASSWORD</name>
    <message>
        <location filename="../panels/password.ui" line="+20"/>
        <source>Device password</source>
        <translation>Device password</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The device asks for its password.</source>
        <translation>The device asks for its password.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>RECVIEW</name>
    <message>
        <location filename="../panels/recview.ui" line="+21"/>
        <location line="+54"/>
        <source>Recording</source>
        <translation>Recording</translation>
    </message>
    <message>
        <location line="-42"/>
        <source>Texts</source>
        <translation>Texts</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Time since the first sample [s]</source>
        <translation>Time since the first sample [s]</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Measured value [%1]</source>
        <translation>Measured value [%1]</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Trip state</source>
        <translation>Trip state</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Export as CSV</source>
        <translation>Export as CSV</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Export as picture (PNG or PDF)</source>
        <translation>Export as picture (PNG or PDF)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open recording</source>
        <translation>Open recording</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This is not a measurement file, or it cannot be read.</source>
        <translation>This is not a measurement file, or it cannot be read.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Tag %1, %2, interval %3 s, %4 samples, %5 failed</source>
        <translation>Tag %1, %2, interval %3 s, %4 samples, %5 failed</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file holds more lines than any recording; only the first %1 were read.</source>
        <translation>The file holds more lines than any recording; only the first %1 were read.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Lines that could not be read as samples and were skipped: %1</source>
        <translation>Lines that could not be read as samples and were skipped: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tag %1, file %2, recorded %3</source>
        <translation>Tag %1, file %2, recorded %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Values far outside the measuring range, beyond the chart&apos;s scale: %1</source>
        <translation>Values far outside the measuring range, beyond the chart&apos;s scale: %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Run</source>
        <translation>Run</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Recorded values</source>
        <translation>Recorded values</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Export as CS&amp;V…</source>
        <translation>Export as CS&amp;V…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Export as &amp;picture…</source>
        <translation>Export as &amp;picture…</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>&amp;Close</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>REPORT</name>
    <message>
        <location filename="../panels/report.ui" line="+15"/>
        <location line="+19"/>
        <source>Configuration report</source>
        <translation>Configuration report</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Texts</source>
        <translation>Texts</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Date and time</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>(not saved to a file)</source>
        <translation>(not saved to a file)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Field</source>
        <translation>Field</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Name</source>
        <translation>Name</translation>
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
        <translation>Device type</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 (changed: these values are not in the file)</source>
        <comment>The file of a report whose configuration was changed after it was loaded or saved; %1 is the file.</comment>
        <translation>%1 (changed: these values are not in the file)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>received from the device on %1, not saved to a file</source>
        <comment>%1 is the port, e.g. COM1.</comment>
        <translation>received from the device on %1, not saved to a file</translation>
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
        <translation>Simulated input</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Trip output</source>
        <translation>Trip output</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Not tripped</source>
        <translation>Not tripped</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tripped</source>
        <translation>Tripped</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Sending</source>
        <translation>Sending</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>The adjustment runs on a linearized device: only the begin and the end of the measuring range can be simulated.</source>
        <translation>The adjustment runs on a linearized device: only the begin and the end of the measuring range can be simulated.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>&amp;Done</source>
        <translation>&amp;Done</translation>
    </message>
</context>
<context>
    <name>TRAFFIC</name>
    <message>
        <location filename="../panels/traffic.ui" line="+21"/>
        <source>Line traffic</source>
        <translation>Line traffic</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>&amp;Frames on the line (time since the first, direction, bytes, reply):</source>
        <translation>&amp;Frames on the line (time since the first, direction, bytes, reply):</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>C&amp;lear</source>
        <translation>C&amp;lear</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Save as text…</source>
        <translation>&amp;Save as text…</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>&amp;Close</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>TRANSFER</name>
    <message>
        <location filename="../panels/transfer.ui" line="+20"/>
        <source>Device transfer</source>
        <translation>Device transfer</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Data transfer with the device. Please wait…</source>
        <translation>Data transfer with the device. Please wait…</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>UNSAVED</name>
    <message>
        <location filename="../panels/unsaved.ui" line="+24"/>
        <source>Unsaved changes</source>
        <translation>Unsaved changes</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The configuration has changes that are not saved in a file. Save them first?</source>
        <translation>The configuration has changes that are not saved in a file. Save them first?</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The points of the characteristic were changed. Discard the changes?</source>
        <translation>The points of the characteristic were changed. Discard the changes?</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The characteristic function was changed from %1 to %2, and the points follow it. Discard the change?</source>
        <translation>The characteristic function was changed from %1 to %2, and the points follow it. Discard the change?</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>&amp;Save…</source>
        <translation>&amp;Save…</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Discard</source>
        <translation>&amp;Discard</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>WARNINGBOX</name>
    <message>
        <location filename="../panels/warningbox.ui" line="+24"/>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Kind of message</source>
        <translation>Kind of message</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Device without trip output</source>
        <translation>Device without trip output</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Device with trip output</source>
        <translation>Device with trip output</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The device has no trip output, but Options say it has one. Send the configuration with the trip function switched off?</source>
        <translation>The device has no trip output, but Options say it has one. Send the configuration with the trip function switched off?</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The device has a trip output, but Options say it has none. Send the configuration with the trip function switched off?</source>
        <translation>The device has a trip output, but Options say it has none. Send the configuration with the trip function switched off?</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>&amp;Yes</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
</context>
</TS>
