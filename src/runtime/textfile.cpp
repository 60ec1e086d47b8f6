#include "runtime/textfile.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <system_error>

#include "runtime/platform.h"

namespace runtime {

bool TextFile::Open(const std::string& path, Mode mode) {
  Close();
  failed_ = false;
  error_ = 0;
  const platform::FileAccess access = mode == Mode::Read       ? platform::FileAccess::Read
                                      : mode == Mode::Truncate ? platform::FileAccess::Write
                                                               : platform::FileAccess::Append;
  const int fd = platform::OpenRegularFile(path, access, &error_);
  if (fd < 0) return false;
  // Emptied only once it is known to be a regular file.
  if (mode == Mode::Truncate && !platform::TruncateTo(fd, 0)) {
    error_ = errno;
    platform::CloseFile(fd);
    return false;
  }
  file_.reset(platform::StreamOf(fd, mode == Mode::Read       ? "rb"
                                     : mode == Mode::Truncate ? "wb"
                                                              : "ab"));
  if (!file_) {
    error_ = errno;
    platform::CloseFile(fd);
  }
  return file_ != nullptr;
}

bool TextFile::Close() {
  if (!file_) return false;
  bool ok = Flush();
  if (std::fclose(file_.release()) != 0) {
    if (!failed_) error_ = errno;
    ok = false;
  }
  return ok;
}

bool TextFile::ReadLine(std::string& line) {
  line.clear();
  if (!file_) return false;
  bool any = false;
  bool crKept = false;  // the last character kept is a CR that may end the line
  for (int c; (c = std::getc(file_.get())) != EOF;) {
    any = true;
    if (c == '\n') {
      if (crKept) line.pop_back();
      return true;
    }
    crKept = false;
    if (line.size() < kMaxLineChars) {
      line.push_back(static_cast<char>(c));
      crKept = c == '\r';
    }
  }
  return any;
}

bool TextFile::Write(std::string_view text) {
  if (!file_) return false;
  if (!text.empty() && std::fwrite(text.data(), 1, text.size(), file_.get()) != text.size())
    Failed();
  return !failed_;
}

bool TextFile::WriteLine(std::string_view line) {
  Write(line);
  return Write("\r\n");
}

bool TextFile::Flush() {
  if (!file_) return false;
  if (std::fflush(file_.get()) != 0) Failed();
  return !failed_;
}

void TextFile::Failed() {
  if (!failed_) error_ = errno;  // the first failure tells why
  failed_ = true;
}

bool ReadFileStart(const std::string& path, std::size_t maxBytes, std::string& out, bool& cut) {
  out.clear();
  cut = false;
  TextFile file;
  if (!file.Open(path, TextFile::Mode::Read)) return false;
  return file.ReadStart(maxBytes, out, cut);
}

bool TextFile::ReadStart(std::size_t maxBytes, std::string& out, bool& cut) {
  out.clear();
  cut = false;
  if (!file_) return false;
  char buffer[16384];
  while (out.size() <= maxBytes) {
    const std::size_t n = std::fread(buffer, 1, sizeof buffer, file_.get());
    out.append(buffer, n);
    if (n < sizeof buffer) break;
  }
  if (std::ferror(file_.get())) return false;
  if (out.size() > maxBytes) {
    out.resize(maxBytes);
    cut = true;
  }
  return true;
}

namespace {

// Rewrites a file over its old bytes. The old content is held first and
// written back when the new one does not reach the disk whole; the blocks
// it took before are its own, so that write-back needs no new room.
bool WriteInPlace(const std::string& path, std::string_view content) {
  std::string old;
  {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) old.append(buffer, n);
    const bool readOk = std::ferror(f) == 0;
    std::fclose(f);
    if (!readOk) return false;
  }
  const int fd = platform::OpenExistingForWriting(path);
  if (fd < 0) return false;
  const auto size = [](std::string_view s) { return static_cast<std::int64_t>(s.size()); };
  bool ok = platform::WriteAll(fd, content) && platform::TruncateTo(fd, size(content)) &&
            platform::SyncToDisk(fd);
  const int why = errno;
  if (!ok && platform::Rewind(fd) && platform::WriteAll(fd, old)) {
    if (platform::TruncateTo(fd, size(old))) platform::SyncToDisk(fd);
  }
  ok = platform::CloseFile(fd) && ok;
  if (!ok) errno = why;  // why the new content failed, not how the old came back
  return ok;
}

}  // namespace

bool SaveFile(const std::string& path, std::string_view content) {
  if (WriteFileAtomic(path, content)) return true;
  const int why = errno;  // kept for the caller where the fallback does not apply
  const auto fail = [why] {
    errno = why;
    return false;
  };
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path target = fs::weakly_canonical(fs::path(path), ec);
  if (ec) return fail();
  fs::path dir = target.parent_path();
  if (dir.empty()) dir = ".";
  // Only where the folder is the reason: any other failure (a full disk,
  // a file that may not be written) is as final as it was.
  if (platform::MayWrite(dir.string())) return fail();
  if (!fs::is_regular_file(target, ec) || !platform::MayWrite(target.string())) return fail();
  return WriteInPlace(target.string(), content);
}

namespace {

// ".NAME.tmpPID-N": the name WriteFileAtomic gives the new file beside
// NAME, and only that (NAME not empty, PID and N decimal).
bool IsTemporaryName(std::string_view name) {
  auto digitsBefore = [&name](std::size_t end) {
    std::size_t start = end;
    while (start > 0 && name[start - 1] >= '0' && name[start - 1] <= '9') --start;
    return start;
  };
  const std::size_t counter = digitsBefore(name.size());
  if (counter == name.size() || counter == 0 || name[counter - 1] != '-') return false;
  const std::size_t pid = digitsBefore(counter - 1);
  if (pid == counter - 1) return false;
  constexpr std::string_view kTmp = ".tmp";
  return pid >= kTmp.size() + 2 && name.substr(pid - kTmp.size(), kTmp.size()) == kTmp &&
         name[0] == '.';
}

// A save killed before its rename (SIGKILL, a power cut) leaves its new
// file behind under that name. The next save into the folder removes such
// leftovers: plain files of this user, named as ours, untouched for a
// minute (a save in progress writes its file far more often than that).
// Nothing else is ever removed; what cannot be looked at is left alone.
void RemoveLeftovers(const std::filesystem::path& dir) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const auto now = fs::file_time_type::clock::now();
  for (fs::directory_iterator it(dir.empty() ? fs::path(".") : dir, ec), end; !ec && it != end;
       it.increment(ec)) {
    const fs::path& leftover = it->path();
    if (!IsTemporaryName(leftover.filename().string())) continue;
    std::error_code why;
    if (it->symlink_status(why).type() != fs::file_type::regular || why) continue;
    const auto written = fs::last_write_time(leftover, why);
    if (why || now - written < std::chrono::minutes(1)) continue;
    if (!platform::OwnedByThisUser(leftover.string())) continue;
    fs::remove(leftover, why);
  }
}

}  // namespace

bool WriteFileAtomic(const std::string& path, std::string_view content, FileMode mode) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path target(path);
  if (fs::is_symlink(target, ec)) {
    fs::path resolved = fs::weakly_canonical(target, ec);
    if (ec) return false;
    target = resolved;
  }
  // Replacing goes no further than writing in place would: a device, pipe
  // or directory is never swapped for a file, nor is a file we may not write.
  auto status = fs::status(target, ec);
  if (status.type() != fs::file_type::not_found &&
      (ec || status.type() != fs::file_type::regular)) {
    errno = EINVAL;
    return false;
  }
  if (status.type() != fs::file_type::not_found && !platform::MayWrite(target.string())) {
    errno = EACCES;
    return false;
  }
  // The new file must lie in the same directory so that the rename is one
  // step on one file system. O_EXCL keeps us off any file already there.
  static std::atomic<unsigned> counter{0};
  fs::path dir = target.parent_path();
  RemoveLeftovers(dir);
  std::string temp;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    // Built by appending: GCC 12 at -O3 warns falsely on "literal" + string&&.
    std::string name = ".";
    name += target.filename().string();
    name += ".tmp";
    name += std::to_string(platform::ProcessId());
    name += "-";
    name += std::to_string(counter++);
    temp = (dir / name).string();
    bool exists = false;
    fd = platform::CreateNewFile(temp, exists);
    if (fd < 0 && !exists) return false;
  }
  if (fd < 0) return false;
  // A replaced file keeps its permissions; a private one is closed to
  // others before anything is written into it.
  if (mode == FileMode::OwnerOnly) {
    platform::RestrictToOwner(fd);
  } else {
    platform::CopyPermissions(target.string(), fd);
  }
  bool ok = platform::WriteAll(fd, content) && platform::SyncToDisk(fd);
  int why = ok ? 0 : errno;
  if (!platform::CloseFile(fd) && ok) {
    why = errno;
    ok = false;
  }
  if (ok) {
    fs::rename(temp, target, ec);
    ok = !ec;
    why = ec.value();
  }
  if (!ok) {
    fs::remove(temp, ec);
    errno = why;  // the caller learns why, not how the clean-up went
  }
  return ok;
}

}  // namespace runtime
