#pragma once
// Serial port services: the seven operations the link uses, on port numbers
// 1 to 16. A port number stands for the device of its entry in the port
// table the link hands in ("COMn" -> /dev/ttyS(n-1), or an override from
// the settings file);
// an entry "tcp://HOST:PORT" or "rfc2217://HOST:PORT" a port on a serial
// device server (runtime/rs232_net.h); an entry "emu:QD517-1[,ex][,1.5mA]" opens an in-process
// virtual device that gives the same results as a serial port, replies taking their line time at
// 1200 baud; the word ",fast" in the entry drops the line timing.
#include <chrono>
#include <string>

#include "runtime/ports.h"

namespace emulator {
class QD517;
}

namespace runtime::rs232 {

// Result codes the link tells apart.
constexpr int kInvalidPort = -2;
constexpr int kPortNotOpen = -3;
constexpr int kTimeout = -99;
constexpr int kOpenFailed = -1;  // any other failure is a general port fault
constexpr int kIoError = -4;     // a read or write failed on the line
// Why a serial port would not open, where the system tells.
constexpr int kOpenDenied = -5;   // the user may not open the device
constexpr int kOpenMissing = -6;  // there is no such device
constexpr int kOpenBusy = -7;     // another program has it open
// Why a network port would not open, or stopped working.
constexpr int kOpenHostUnknown = -8;    // the server's name is not known
constexpr int kOpenRefused = -9;        // nothing listens on that port
constexpr int kOpenNoAnswer = -10;      // the host did not answer in time
constexpr int kOpenNoRfc2217 = -11;     // the server refused Telnet's COM port option
constexpr int kConnectionClosed = -12;  // the server closed the connection
// The user may not open the device, and no group may: only its owner.
constexpr int kOpenOwnerOnly = -13;

// The device of the last open that failed (for a network port the server,
// "HOST:PORT", also when its connection was closed), and for kOpenDenied the
// group whose members may open it (empty where the system has no such group).
// reason: the system's words for the failure, where it gave any.
struct OpenFailure {
  std::string device;
  std::string group;
  std::string reason;
};
const OpenFailure& LastOpenFailure();
// A message text with %1 replaced by the device and %2 by the group of the
// last open that failed.
std::string FillOpenFailure(const std::string& text);

// 0 when open and configured; negative otherwise. deviceName is "COM1" to
// "COM16" and is looked up in devices, the port table of the link that
// opens it.
int OpenComConfig(int port, const char* deviceName, const PortEntries& devices, long baud,
                  int parity, int dataBits, int stopBits, int inputQueue, int outputQueue);
// Read and write time-out in seconds for later operations on the port.
int SetComTime(int port, double seconds);
int CloseCom(int port);
// Bytes written (count on success), or a negative code.
int ComWrt(int port, const unsigned char* buffer, int count);
// Bytes read within the time-out (count on success, fewer on time-out), or
// a negative code.
int ComRd(int port, unsigned char* buffer, int count);
int FlushInQ(int port);
int FlushOutQ(int port);

// false when the port knows that nothing can arrive on it before the next
// write (an in-process device with no reply on its way), so that a wait for
// late bytes may end at once; true for every port that cannot know.
bool MayReceive(int port);

// The virtual device of port n: the one it has open, else the one the emu:
// entry stands for (kept for the whole run, made on first use), else
// nullptr.
emulator::QD517* VirtualDevice(int port, const std::string& entry);

// The time on port n's line: the steady clock, or for an emu: entry with
// the word ",virtual" a clock of the port's own that jumps ahead where a
// read would wait, so that time-outs cost no time (fuzzing). The link
// measures its gaps and quiet spells on it.
std::chrono::steady_clock::time_point LineClock(int port);

// Makes the application object a program without one (qd517ctl, the
// display-free tests) needs for Qt's serial ports, sockets and database
// plugins; it lives until the process ends. Nothing when one exists.
void EnsureApplication();

// Called repeatedly while an operation waits on the line, so that the shell
// can keep the window painted. nullptr: no hook.
void SetWaitHook(void (*hook)());

}  // namespace runtime::rs232
