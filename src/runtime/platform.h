#pragma once
// The few services the operating system gives differently on POSIX systems
// and on Windows. Everything outside src/runtime calls these instead of the
// system; platform_posix.cpp and platform_win.cpp implement them, and the
// build takes the one for its target.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>
#include <string_view>

namespace runtime::platform {

// Folder of the running executable; the working folder when it cannot be
// found.
std::string ExecutableDir();

// The system's name of serial port n (1 to 16): /dev/ttyS(n-1) on POSIX
// systems, \\.\COMn on Windows (the form that reaches COM10 and above too).
std::string SerialPortName(int n);

// Local date and time of t; false when the system cannot convert it.
bool LocalTime(std::time_t t, std::tm& out);

// Overwrites size bytes at buffer with zeros in a way the compiler may not
// drop as a dead store (for passwords that must not linger in memory).
void SecureWipe(void* buffer, std::size_t size);

// Files addressed by a small integer handle; -1 is no file.

// Creates path, failing when anything exists there already (a file, a
// link, a pipe). exists tells that case from other failures.
int CreateNewFile(const std::string& path, bool& exists);
// Opening a file the user named without ever waiting on it: a named pipe
// with nobody at its other end, a terminal or another device would block
// the open (or the read after it) for as long as nothing arrives, and the
// window with it. Only regular files are opened.
enum class FileAccess {
  Read,    // an existing file, from its start
  Write,   // created when missing; what it holds is kept
  Append,  // as Write, and every write goes to its end
};
// Why an open failed when the path is there but is a pipe, device or
// socket; a folder gives EISDIR, and other failures their errno value.
inline constexpr int kNotRegularFile = -1;
// A handle on the regular file at path, opened without blocking; -1 when it
// cannot be opened, with the reason in *error.
int OpenRegularFile(const std::string& path, FileAccess access, int* error);
// Opens path for writing, created when missing and emptied; refuses
// anything but a regular file and never waits for a reader on a pipe.
int OpenRegularForWriting(const std::string& path);
// A stream for reading or writing through an open handle (fopen's modes);
// it owns the handle from then on. nullptr on failure.
std::FILE* StreamOf(int handle, const char* mode);
// Opens an existing file for writing from its start, neither creating nor
// emptying it.
int OpenExistingForWriting(const std::string& path);
// Puts the write position back at the start of the file.
bool Rewind(int handle);
// Writes all of text, taking up where an interrupted or short write left off.
bool WriteAll(int handle, std::string_view text);
// Puts what was written on the disk before returning; a terminal or the
// null device has no disk to wait for and succeeds.
bool SyncToDisk(int handle);
// Size of the file, -1 on failure; stream tells a pipe or terminal, which
// has no size. And cutting a file back to size, with the write position at
// its new end.
std::int64_t FileSize(int handle, bool& stream);
bool TruncateTo(int handle, std::int64_t size);
bool CloseFile(int handle);
// A handle of its own on an open one (closing it leaves the other open).
int CopyHandle(int handle);
// The handle of standard output.
inline constexpr int kStandardOutput = 1;

// Gives the file at handle the permissions of the file at model (when model
// exists), so that a file replaced by a new one keeps them.
void CopyPermissions(const std::string& model, int handle);
// Lets only the file's owner read and write the file at handle.
void RestrictToOwner(int handle);
// Whether the file at path (not what a link there points to) belongs to
// the user this process runs as; on Windows, whether it exists.
bool OwnedByThisUser(const std::string& path);
// Whether this process may write the existing file at path.
bool MayWrite(const std::string& path);
// A number that tells this process from others writing into the same folder.
unsigned long ProcessId();

// Shows prompt on the controlling terminal (the console) and reads one line
// from it into line (size bytes, the line end dropped, a longer line cut),
// without echo when asked; a question never comes from a pipe. The echo
// comes back on every way out: a line, the end of input, and a signal that
// comes meanwhile (Ctrl-C, SIGTERM, a hang-up), which ends the read and then
// takes its course (ending the program, or the stop of a long command).
enum class Asked {
  Answered,    // a line was read
  NoTerminal,  // there is no terminal to ask at
  NoAnswer,    // the input ended, or a signal came, before a line
};
Asked AskTerminal(const char* prompt, char* line, int size, bool echo);
// Reads one line from standard input the same way, byte by byte, so that
// nothing after it is taken from the stream. False when nothing came.
bool ReadStdinLine(char* line, int size);

// While an object lives, Ctrl-C (and on POSIX SIGTERM) only sets a flag
// that the long-running command looks at; interrupted waits end at once.
class StopRequests {
 public:
  StopRequests();
  ~StopRequests();
  StopRequests(const StopRequests&) = delete;
  StopRequests& operator=(const StopRequests&) = delete;
  static bool Requested();
};

}  // namespace runtime::platform
