#include "runtime/paths.h"

#include <filesystem>
#include <system_error>

#include "runtime/platform.h"

namespace runtime {

namespace {

namespace fs = std::filesystem;

std::string& programDir() {
  static std::string dir = ExecutableDir();
  return dir;
}

bool IsFile(const std::string& path) {
  // With an error code the query does not throw; a missing or unreachable path is simply no file.
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

}  // namespace

std::string ExecutableDir() {
  return platform::ExecutableDir();
}

const std::string& ProgramDir() {
  return programDir();
}

void SetProgramDir(const std::string& dir) {
  programDir() = dir;
}

std::string ProgramFile(const std::string& name) {
  return (fs::path(ProgramDir()) / name).string();
}

bool InstalledLayout() {
  std::error_code ec;
  return fs::is_directory(fs::path(ProgramDir()) / ".." / "share" / "qd500nova", ec);
}

std::string DataFile(const std::string& name) {
  const std::string beside = ProgramFile(name);
  if (IsFile(beside)) return beside;
  const std::string shared =
      (fs::path(ProgramDir()) / ".." / "share" / "qd500nova" / name).lexically_normal().string();
  return IsFile(shared) ? shared : beside;
}

}  // namespace runtime
