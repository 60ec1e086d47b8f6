#pragma once
// Text files read and written line by line, the way the configuration and
// settings files use them: lines end with CR LF when written; a reader takes
// at most kMaxLineChars characters of a line and skips the rest of it.
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/platform.h"

namespace runtime {

constexpr std::size_t kMaxLineChars = 999;

class TextFile {
 public:
  enum class Mode {
    Read,      // existing file, from its start
    Truncate,  // created or emptied
    Append,    // created if missing; every write goes to the end
  };

  // Only a regular file is opened, and the open never waits: a named pipe
  // or a device is refused (Error() gives platform::kNotRegularFile).
  bool Open(const std::string& path, Mode mode);
  // False when a write, the flush or the close failed.
  bool Close();
  // Why the last open, or the first failed write, failed: an errno value
  // (ENOSPC for a full disk) or platform::kNotRegularFile; 0 when nothing failed.
  int Error() const { return error_; }
  bool IsOpen() const { return file_ != nullptr; }

  // Reads the next line without its line end (LF, or CR LF). A line longer
  // than kMaxLineChars keeps its first kMaxLineChars characters; the rest up
  // to the line end is skipped, so the next call starts on the next line.
  // A last line without a line end counts as a line. False at end of file.
  bool ReadLine(std::string& line);

  // Reads from where the file stands at most maxBytes into out; cut tells
  // whether more follows. False when reading failed.
  bool ReadStart(std::size_t maxBytes, std::string& out, bool& cut);

  // Writes the text and CR LF.
  bool WriteLine(std::string_view line);
  // Writes the text as it stands.
  bool Write(std::string_view text);
  // Flushes what was written; false when any write so far has failed.
  bool Flush();

 private:
  struct Closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  void Failed();

  std::unique_ptr<std::FILE, Closer> file_;
  bool failed_ = false;
  int error_ = 0;
};

// Reads at most maxBytes from the start of the regular file at path into
// out; cut tells whether the file holds more. False when it cannot be
// opened or read; a pipe or device is never opened.
bool ReadFileStart(const std::string& path, std::size_t maxBytes, std::string& out, bool& cut);

// Replaces the file at path by content: writes a new file beside it and
// renames it over the old one, so that a failing write leaves the old file
// as it was. A path that is a symbolic link keeps the link and replaces the
// file it points to. Only a regular file that may be written is replaced.
// On failure errno tells why (ENOSPC: the disk is full).
// The new file keeps the permissions of the one it replaces, or, with
// OwnerOnly, may be read and written by its owner alone (on POSIX systems;
// on Windows the folder's access list applies).
enum class FileMode { Keep, OwnerOnly };
bool WriteFileAtomic(const std::string& path, std::string_view content,
                     FileMode mode = FileMode::Keep);

// Writes content as the file at path as a save command does: replaced in
// one step (WriteFileAtomic) wherever its folder lets a new file be made;
// in a folder the user may not write into, an existing file the user may
// write is rewritten in place instead, and given its old content back when
// that fails. On failure errno tells why (ENOSPC: the disk is full).
bool SaveFile(const std::string& path, std::string_view content);

}  // namespace runtime
