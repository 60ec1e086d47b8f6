#pragma once
// The program's own directory and the files the program finds there: the
// resource file MainPan.uir, the language and help files, and the settings
// file qd500.ini. It is the executable's folder unless a caller (a test,
// the command-line tool) points it elsewhere.
#include <string>

namespace runtime {

// Directory of the running executable.
std::string ExecutableDir();

// The program directory in use; defaults to ExecutableDir().
const std::string& ProgramDir();
void SetProgramDir(const std::string& dir);

// ProgramDir() joined with a file name.
std::string ProgramFile(const std::string& name);

// A data file the program only reads (resource, language and help files):
// beside the program when it is there, else in ../share/qd500nova relative
// to the program directory, where an installed package puts it. When it is
// in neither place, the path beside the program, so that a message names
// the place where it belongs.
std::string DataFile(const std::string& name);

// The user's configuration folder for the program (Qt's application
// configuration location of qd500nova; qd517ctl shares it). Tests point it
// at a folder of their own.
const std::string& UserConfigDir();
void SetUserConfigDir(const std::string& dir);

// Where the settings file name is written: beside the program while that
// folder can be written, else in UserConfigDir(), which is created when
// missing. Empty when neither can be written.
std::string SettingsFileForWriting(const std::string& name);

// Where the settings file name is read from: where it would be written, or,
// when that file does not exist (or nothing can be written), the one beside
// the program, which may hold the defaults an administrator left there.
std::string SettingsFileForReading(const std::string& name);

}  // namespace runtime
