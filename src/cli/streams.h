#pragma once
// "-" on the command line: standard input in place of a file to read,
// standard output in place of a file to write. The file layer reads and
// writes regular files only, so the stream goes through a private temporary
// file that is removed when the object goes.
#include <QTemporaryFile>
#include <string>

namespace cli {

// A file named on the command line to read from.
class InputFile {
 public:
  // For "-", reads standard input to its end into the temporary copy.
  explicit InputFile(const std::string& name);
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  // False when standard input could not be read (the message is printed).
  bool Ready() const { return ready_; }
  // The path to read.
  const std::string& Path() const { return path_; }
  // The name for messages.
  const std::string& Name() const { return name_; }

 private:
  QTemporaryFile copy_;
  std::string path_;
  std::string name_;
  bool ready_ = true;
};

// A file named on the command line to write to.
class OutputFile {
 public:
  explicit OutputFile(const std::string& name);
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  bool IsStdout() const { return toStdout_; }
  // The path to write; for "-" the temporary file, empty when it could not
  // be made.
  const std::string& Path() const { return path_; }
  const std::string& Name() const { return name_; }
  // For "-", copies what was written to standard output; false when that
  // failed (the message is printed). Does nothing for a real file.
  bool Deliver();

 private:
  QTemporaryFile copy_;
  std::string path_;
  std::string name_;
  bool toStdout_ = false;
};

}  // namespace cli
