// The platform services on Windows (MSVC and MinGW-w64).
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "runtime/platform.h"

namespace runtime::platform {

namespace {

// Paths are UTF-8 inside the program; Windows takes UTF-16.
std::wstring Wide(const std::string& s) {
  // The conversion call treats a length of zero as an error, so empty text is answered here.
  if (s.empty()) return {};
  // The first call, without a buffer, only counts the UTF-16 units; the second fills them. The
  // length is passed, so no closing zero is counted. A failed count gives an empty string.
  const int n = MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0);
  std::wstring w(static_cast<std::size_t>(n > 0 ? n : 0), L'\0');
  if (n > 0) MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), w.data(), n);
  return w;
}

// The same two steps as Wide, in the other direction.
std::string Narrow(const std::wstring& w) {
  if (w.empty()) return {};
  const int n = WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), nullptr, 0,
                                    nullptr, nullptr);
  std::string s(static_cast<std::size_t>(n > 0 ? n : 0), '\0');
  if (n > 0)
    WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), s.data(), n, nullptr,
                        nullptr);
  return s;
}

}  // namespace

std::string ExecutableDir() {
  std::vector<wchar_t> buffer(MAX_PATH);
  for (;;) {
    const DWORD n = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (n == 0) break;
    // A result that fills the buffer means the path was cut, so only a shorter one is taken;
    // otherwise the buffer doubles and the call is repeated.
    if (n < buffer.size())
      return Narrow(std::filesystem::path(std::wstring(buffer.data(), n)).parent_path().wstring());
    buffer.resize(buffer.size() * 2);
  }
  std::error_code ec;
  return Narrow(std::filesystem::current_path(ec).wstring());
}

std::string SerialPortName(int n) {
  return "\\\\.\\COM" + std::to_string(n);
}

bool LocalTime(std::time_t t, std::tm& out) {
  // The Windows function takes the destination first and returns zero on success.
  return localtime_s(&out, &t) == 0;
}

void SecureWipe(void* buffer, std::size_t size) {
  SecureZeroMemory(buffer, size);
}

int CreateNewFile(const std::string& path, bool& exists) {
  int fd = -1;
  // Binary mode keeps the runtime from turning each LF into CR LF. _O_EXCL makes the test for an
  // existing name and the creation one step.
  const errno_t err =
      _wsopen_s(&fd, Wide(path).c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                _SH_DENYNO, _S_IREAD | _S_IWRITE);
  exists = err == EEXIST;
  return err == 0 ? fd : -1;
}

int OpenRegularFile(const std::string& path, FileAccess access, int* error) {
  // A device name (CON, COM1, NUL) or a pipe is no file to read or write.
  std::error_code ec;
  const auto type = std::filesystem::status(Wide(path), ec).type();
  if (type == std::filesystem::file_type::directory) {
    *error = EISDIR;
    return -1;
  }
  // Only a type that is known and wrong is refused here; when the query reports an error, the open
  // below decides and gives the reason. A missing file passes for Write and Append, which create
  // it.
  if (!ec && type != std::filesystem::file_type::regular &&
      !(type == std::filesystem::file_type::not_found && access != FileAccess::Read)) {
    *error = kNotRegularFile;
    return -1;
  }
  int flags = _O_BINARY | _O_NOINHERIT;
  if (access == FileAccess::Read) flags |= _O_RDONLY;
  if (access != FileAccess::Read) flags |= _O_WRONLY | _O_CREAT;
  if (access == FileAccess::Append) flags |= _O_APPEND;
  int fd = -1;
  // While a file is open for writing, others cannot open it for writing too; a reader shuts nobody
  // out.
  const errno_t err =
      _wsopen_s(&fd, Wide(path).c_str(), flags,
                access == FileAccess::Read ? _SH_DENYNO : _SH_DENYWR, _S_IREAD | _S_IWRITE);
  if (err != 0) {
    *error = err;
    return -1;
  }
  // A second check, on the handle itself: a console, a serial port or a pipe is not of the disk
  // type, whatever its path looked like.
  if (GetFileType(reinterpret_cast<HANDLE>(_get_osfhandle(fd))) != FILE_TYPE_DISK) {
    _close(fd);
    *error = kNotRegularFile;
    return -1;
  }
  return fd;
}

int OpenRegularForWriting(const std::string& path) {
  int error = 0;
  const int fd = OpenRegularFile(path, FileAccess::Write, &error);
  // The file is emptied only after it has passed the checks of OpenRegularFile.
  if (fd >= 0 && _chsize_s(fd, 0) != 0) {
    _close(fd);
    return -1;
  }
  return fd;
}

std::FILE* StreamOf(int handle, const char* mode) {
  return _fdopen(handle, mode);
}

int OpenExistingForWriting(const std::string& path) {
  int fd = -1;
  // Without _O_CREAT a missing file makes the open fail, and without _O_TRUNC the old content
  // stays until it is overwritten.
  return _wsopen_s(&fd, Wide(path).c_str(), _O_WRONLY | _O_BINARY | _O_NOINHERIT, _SH_DENYWR,
                   _S_IREAD | _S_IWRITE) == 0
             ? fd
             : -1;
}

bool Rewind(int handle) {
  return _lseeki64(handle, 0, SEEK_SET) == 0;
}

bool WriteAll(int handle, std::string_view text) {
  while (!text.empty()) {
    // _write reports its count as an int, so a long text goes out in pieces of at most 1048576
    // bytes; 2.5 MiB takes three full writes, the last one half a piece.
    const unsigned chunk = static_cast<unsigned>(std::min<std::size_t>(text.size(), 1u << 20));
    const int n = _write(handle, text.data(), chunk);
    if (n <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool SyncToDisk(int handle) {
  // Answered before _commit, which is meant for files on a disk.
  if (GetFileType(reinterpret_cast<HANDLE>(_get_osfhandle(handle))) != FILE_TYPE_DISK) return true;
  return _commit(handle) == 0;
}

std::int64_t FileSize(int handle, bool& stream) {
  stream = GetFileType(reinterpret_cast<HANDLE>(_get_osfhandle(handle))) != FILE_TYPE_DISK;
  // The seek that finds the size also leaves the position at the end of the file.
  return stream ? -1 : _lseeki64(handle, 0, SEEK_END);
}

bool TruncateTo(int handle, std::int64_t size) {
  // Changing the size does not place the position, so the seek puts it at the new end.
  return _chsize_s(handle, size) == 0 && _lseeki64(handle, size, SEEK_SET) >= 0;
}

bool CloseFile(int handle) {
  return handle >= 0 && _close(handle) == 0;
}

int CopyHandle(int handle) {
  // Both handles share one file position, so a write through one moves the other.
  return _dup(handle);
}

void CopyPermissions(const std::string& model, int handle) {
  // Windows keeps only the read-only flag in the mode, and a read-only file
  // is never replaced (MayWrite); the folder's access list applies.
  (void)model;
  (void)handle;
}

bool OwnedByThisUser(const std::string& path) {
  // Files carry no owner the program could compare here; the folder's
  // access list already kept others' files out of reach.
  return _waccess(Wide(path).c_str(), 0) == 0;
}

void RestrictToOwner(int handle) {
  // The mode holds no one but the owner; the folder's access list decides.
  (void)handle;
}

bool MayWrite(const std::string& path) {
  // Mode 2 asks for writing; a path that does not exist gives false as well.
  return _waccess(Wide(path).c_str(), 2) == 0;
}

unsigned long ProcessId() {
  return static_cast<unsigned long>(GetCurrentProcessId());
}

namespace {

// Takes single bytes up to the LF, drops CR and keeps at most size - 1 characters, still reading
// the rest of a longer line. An empty line returns true with an empty string; false means nothing
// came at all.
bool ReadLineFrom(HANDLE in, char* line, int size) {
  int n = 0;
  char c = 0;
  bool any = false;
  DWORD got = 0;
  // At the end of a file ReadFile succeeds with zero bytes, so the count has to be tested too.
  while (ReadFile(in, &c, 1, &got, nullptr) && got == 1) {
    any = true;
    if (c == '\n') break;
    if (c != '\r' && n < size - 1) line[n++] = c;
  }
  line[n] = '\0';
  c = 0;
  return any;
}

}  // namespace

Asked AskTerminal(const char* prompt, char* line, int size, bool echo) {
  if (size < 2) return Asked::NoAnswer;
  HANDLE in = CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE,
                          FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
  if (in == INVALID_HANDLE_VALUE) return Asked::NoTerminal;
  HANDLE out = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                           FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
  Asked asked = Asked::NoTerminal;
  if (out != INVALID_HANDLE_VALUE) {
    DWORD written = 0;
    bool ok =
        WriteFile(out, prompt, static_cast<DWORD>(std::strlen(prompt)), &written, nullptr) != 0;
    DWORD saved = 0;
    const bool quiet = ok && !echo && GetConsoleMode(in, &saved);
    if (quiet) SetConsoleMode(in, saved & ~static_cast<DWORD>(ENABLE_ECHO_INPUT));
    if (ok) asked = ReadLineFrom(in, line, size) ? Asked::Answered : Asked::NoAnswer;
    if (quiet) {
      SetConsoleMode(in, saved);
      WriteFile(out, "\r\n", 2, &written, nullptr);
    }
    CloseHandle(out);
  }
  CloseHandle(in);
  return asked;
}

bool ReadStdinLine(char* line, int size) {
  // Reads the system handle directly, past the buffer of the C runtime, which could otherwise
  // swallow more than one line.
  return size >= 2 && ReadLineFrom(GetStdHandle(STD_INPUT_HANDLE), line, size);
}

namespace {

// Atomic because Windows runs the console handler on a thread of its own.
std::atomic<bool> stopRequested{false};

// TRUE marks the event as handled, which keeps the default handler from ending the process on
// Ctrl-C; FALSE hands other events to the next handler.
BOOL WINAPI RequestStop(DWORD event) {
  if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT && event != CTRL_CLOSE_EVENT) return FALSE;
  stopRequested = true;
  return TRUE;
}

}  // namespace

StopRequests::StopRequests() {
  // Cleared before the handler is added, so that a request arriving right after is kept.
  stopRequested = false;
  SetConsoleCtrlHandler(&RequestStop, TRUE);
}

StopRequests::~StopRequests() {
  SetConsoleCtrlHandler(&RequestStop, FALSE);
}

bool StopRequests::Requested() {
  return stopRequested;
}

}  // namespace runtime::platform
