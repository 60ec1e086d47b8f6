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

// Whether the program runs from an installed layout: a share/qd500nova
// folder beside the program's bin folder, as `cmake --install` and the
// package make it (/usr/bin beside /usr/share/qd500nova). A build folder or
// a portable copy keeps its data files beside the program instead.
bool InstalledLayout();

// Where the settings file name is written. An installed program never
// writes beside itself, whoever runs it (root could, and the file would
// outlive the package and become everyone's defaults): always in
// UserConfigDir(). A build or portable copy writes beside the program while
// that folder can be written, else in UserConfigDir(). The folder is
// created when missing. Empty when nothing can be written.
std::string SettingsFileForWriting(const std::string& name);

// Where the settings file name is read from: where it would be written;
// when that file does not exist (or nothing can be written), an installed
// program takes an administrator's defaults from the system configuration
// folders (qd500nova/name in XDG_CONFIG_DIRS, /etc/xdg by default), a build
// or portable copy the file beside the program.
std::string SettingsFileForReading(const std::string& name);

}  // namespace runtime
