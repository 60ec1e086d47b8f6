/*
 * Moves standard input and output through temporary files, so that code which needs a path can
 * also serve "-". InputFile copies the whole input in its constructor, so Ready must be checked
 * before Path is read. OutputFile hands out the path of an empty file first, and Deliver copies it
 * out once the writer has finished.
 */
#include "cli/streams.h"

#include <QDir>
#include <cstdio>
#include <fstream>

namespace cli {

namespace {

constexpr const char* kStdinName = "(standard input)";
constexpr const char* kStdoutName = "(standard output)";

bool MakeCopy(QTemporaryFile& copy, std::string& path) {
  copy.setFileTemplate(QDir::tempPath() + QStringLiteral("/qd517ctl-XXXXXX"));
  if (!copy.open()) return false;
  path = copy.fileName().toStdString();
  return true;
}

}  // namespace

InputFile::InputFile(const std::string& name) : path_(name), name_(name) {
  if (name != "-") return;
  name_ = kStdinName;
  ready_ = false;
  if (!MakeCopy(copy_, path_)) {
    std::fprintf(stderr, "qd517ctl: no temporary file for standard input\n");
    return;
  }
  char buffer[65536];
  std::size_t n = 0;
  bool written = true;
  // A failed write stays recorded in written while the loop goes on reading to the end of the
  // input.
  while ((n = std::fread(buffer, 1, sizeof buffer, stdin)) > 0)
    written = copy_.write(buffer, static_cast<qint64>(n)) == static_cast<qint64>(n) && written;
  if (std::ferror(stdin) || !written || !copy_.flush()) {
    std::fprintf(stderr, "qd517ctl: standard input could not be read\n");
    return;
  }
  copy_.close();
  ready_ = true;
}

OutputFile::OutputFile(const std::string& name) : path_(name), name_(name) {
  if (name != "-") return;
  toStdout_ = true;
  name_ = kStdoutName;
  path_.clear();
  if (MakeCopy(copy_, path_))
    copy_.close();
  else
    path_.clear();
}

bool OutputFile::Deliver() {
  if (!toStdout_) return true;
  // The path, not the open handle: the file writer may have replaced the
  // file under this name.
  std::ifstream in(path_, std::ios::binary);
  char buffer[65536];
  bool ok = in.good();
  while (ok && in) {
    // The last read comes up short and ends the loop, yet its gcount bytes still go out: 70000
    // bytes leave as 65536 and then 4464.
    in.read(buffer, sizeof buffer);
    const auto n = static_cast<std::size_t>(in.gcount());
    ok = std::fwrite(buffer, 1, n, stdout) == n;
  }
  ok = !in.bad() && std::fflush(stdout) == 0 && ok;
  if (!ok) std::fprintf(stderr, "qd517ctl: standard output could not be written\n");
  return ok;
}

}  // namespace cli
