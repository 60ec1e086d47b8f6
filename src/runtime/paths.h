#pragma once
// The program's own directory: where MainPan.uir, the language and help
// files and qd500.ini live. It is the executable's folder unless a caller
// (a test, the command-line tool) points it elsewhere.
#include <string>

namespace runtime {

// Directory of the running executable, found once from /proc/self/exe.
std::string ExecutableDir();

// The program directory in use; defaults to ExecutableDir().
const std::string& ProgramDir();
void SetProgramDir(const std::string& dir);

// ProgramDir() joined with a file name.
std::string ProgramFile(const std::string& name);

}  // namespace runtime
