#pragma once
// The settings file qd500.ini beside the program (or in the user's
// configuration folder when the program's folder cannot be written): the device-type
// options, the serial port number, the user language and the port table's
// overrides. Read once at start-up; rewritten in full whenever an option may
// have changed. The session's values are the master; the file keeps them.
#include "model/session.h"

namespace files {

// Takes the options, the user language and the serial port number from
// the file into the session; a missing or blank key leaves its value as it
// is. 1 when the file was read, 0 when it could not be opened.
int ReadINIFile(model::Session& s);

// Writes the file from the session's options, language and port, replacing
// the old one in one step: beside the program while that folder can be
// written, else in the user's configuration folder. Always 1: a failing
// write changes nothing; the first failure is told in an error popup, the
// next ones only after a write has succeeded again.
int NewINIFile(model::Session& s);

}  // namespace files
