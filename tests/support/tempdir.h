#pragma once
// A fresh, empty folder under the system's temporary folder, made the same
// way on every platform the portable suites run on. Empty on failure.
#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace qdtest {

inline std::string MakeTempDir(const std::string& prefix) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path base = fs::temp_directory_path(ec);
  if (ec) return {};
  std::random_device seed;
  std::mt19937_64 random(seed());
  for (int attempt = 0; attempt < 100; ++attempt) {
    const fs::path dir = base / (prefix + std::to_string(random() % 1000000000u));
    if (fs::create_directory(dir, ec)) return dir.string();
  }
  return {};
}

}  // namespace qdtest
