#pragma once
// The settings file qd500.ini in the program directory: the device-type
// options, the serial port number, the user language and the port table's
// overrides. Read once at start-up; rewritten in full whenever an option may
// have changed. The in-memory options are the master.

namespace files {

// User language: 0 German, 1 English, 2 French, 3 Dutch.
extern int Language;

// Takes the options from the file; a missing or blank key leaves its option
// as it is. 1 when the file was read, 0 when it could not be opened.
int ReadINIFile();

// Writes the file from the current options, replacing the old one in one
// step. Always 1: a failing write changes nothing and is not reported.
int NewINIFile();

}  // namespace files
