#include "files/state.h"

#include <filesystem>

namespace files {

FilesState& state() {
  static FilesState s;
  return s;
}

void FromFile(const std::string& path) {
  state().filename = path;
  state().receivedFrom = 0;
  const std::string folder = std::filesystem::path(path).parent_path().string();
  if (!folder.empty()) state().lastFolder = folder;
}

void FromDevice(int port) {
  state().filename.clear();
  state().receivedFrom = port;
}

void Untitled() {
  FromDevice(0);
}

}  // namespace files
