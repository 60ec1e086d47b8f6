#include "runtime/paths.h"

#include <filesystem>
#include <system_error>

namespace runtime {

namespace {
std::string& programDir() {
  static std::string dir = ExecutableDir();
  return dir;
}
}  // namespace

std::string ExecutableDir() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return std::filesystem::current_path(ec).string();
  return exe.parent_path().string();
}

const std::string& ProgramDir() { return programDir(); }

void SetProgramDir(const std::string& dir) { programDir() = dir; }

std::string ProgramFile(const std::string& name) {
  return (std::filesystem::path(ProgramDir()) / name).string();
}

}  // namespace runtime
