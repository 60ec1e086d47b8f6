#pragma once
// The state of the link to the port: which port, whether it is open, the
// last frames, what the line may still carry, a stop asked for and where
// the frames are reported. Plain data only: it sits in model/ so that the
// session can hold it while model/ includes nothing above itself. The
// rules that read and write it (the frame exchange, the retries, the line
// history) stay in link/.
#include <array>
#include <chrono>
#include <deque>
#include <string>

namespace runtime {
class Popups;
}

namespace kommun {

class TraceSink;  // link/trace.h

// What the line of one port may still carry and what its device has shown.
// A device that is merely slow still carries out a request whose attempt
// timed out, and its reply comes later; taken as the answer to another
// request it gives that request a wrong word. So every attempt is kept
// until a reply has been seen for it or it can no longer be answered, and a
// reply is only taken for a new request when no earlier attempt is still
// open. One piece, so that it moves with the link's other state.
struct LineHistory {
  using Clock = std::chrono::steady_clock;
  struct Attempt {
    Clock::time_point sent;
    unsigned char command = 0;
    unsigned char address = 0;
    long request = 0;  // which request it was an attempt of
  };
  enum class Echo { Unknown, Yes, No };

  int port = 0;                // the port it was learned on; 0: nothing learned yet
  std::string device;          // that port's entry when it was learned
  long request = 0;            // the request being exchanged (counts up)
  std::deque<Attempt> open;    // sent, no reply seen, may still be answered
  std::deque<Attempt> recent;  // the last attempts sent, answered or not
  Clock::time_point lastReply{};
  // The largest lateness a reply has shown, counted from the first attempt
  // of its request; zero: never late.
  Clock::duration lateness{};
  // The lateness of the last few answers, counted from the first attempt of
  // their request, for the time-out; zero for an answer in time.
  std::deque<Clock::duration> answers;
  // Whether byte 1 of the device's replies echoes the request's address:
  // learned from replies that were certainly answers, so that a device that
  // puts other values there keeps working.
  Echo echo = Echo::Unknown;
  int echoedAddress = -1;  // the first address seen echoed
  int otherAddresses = 0;  // replies in a row whose byte 1 nothing of ours explains
};

// The serial port numbers 1 to 16 (runtime's rs232 has a slot for each).
constexpr int kPortCount = 16;

// The port table of one session: what each port number 1 to 16 stands for
// beyond the platform's own name for COMn (link/port_table.h looks a number
// up). Held by the session's link, so that two sessions with two settings
// files, or a command-line run with --device, each open their own device.
struct PortTable {
  // From the settings file's [Ports] ("COM1 = /dev/ttyUSB0", "COM1 =
  // emu:QD517-1", "COM1 = tcp://box:4001"); written back to it.
  std::array<std::string, kPortCount> overrides;
  // A device for this run only (qd517ctl --device): it stands in before
  // the override and is never written to the settings file, so that a
  // command-line choice does not change the technician's port table.
  std::array<std::string, kPortCount> runDevices;

  static bool InTable(int n) { return n >= 1 && n <= kPortCount; }
  // Sets or, with an empty device, removes the override of entry n; a
  // number outside the table changes nothing.
  void SetOverride(int n, const std::string& device) {
    if (InTable(n)) overrides[static_cast<std::size_t>(n - 1)] = device;
  }
  // The override of entry n, empty when there is none.
  std::string Override(int n) const {
    return InTable(n) ? overrides[static_cast<std::size_t>(n - 1)] : std::string();
  }
  void SetRunDevice(int n, const std::string& device) {
    if (InTable(n)) runDevices[static_cast<std::size_t>(n - 1)] = device;
  }
  // What entry n is set to: the run's device before the override; empty
  // when neither is set (the platform's own name then) or n is outside.
  std::string Chosen(int n) const {
    if (!InTable(n)) return {};
    const auto i = static_cast<std::size_t>(n - 1);
    return runDevices[i].empty() ? overrides[i] : runDevices[i];
  }
};

struct LinkState {
  int CommPort = 1;             // serial port number 1..16
  int CommPortOpen = 0;         // 1 while the port is open
  int status = 0;               // result of the last serial operation, or 99
  unsigned char TxStr[5] = {};  // request frame; byte 4 is the CRC
  unsigned char RxStr[5] = {};  // last reply frame
  // Last measured value (V, or mA for the current input) and trip state;
  // a failed read leaves the last good ones.
  float Measurand = 0.0f;
  int AlarmState = 0;
  // 1 when ReadMeasurand also reads the trip output state.
  int ReqAlarmState = 0;
  // Mode flags of the simulation and the adjustment: while either is set the
  // port is never closed.
  int SimActive = 0;
  int AdjustActive = 0;
  LineHistory line;
  // A stop asked for from a Cancel button (RequestStop), until the next
  // transfer clears it; Ctrl-C has its own flag in runtime/platform.
  bool stopRequested = false;
  // Where the frames of this link are reported (not owned); nullptr: nowhere.
  TraceSink* trace = nullptr;
  // What the port numbers stand for.
  PortTable ports;
  // Where the session's messages, questions and progress are shown (not
  // owned; runtime/popup.h): the window's, qd517ctl's, a test's recorder;
  // nullptr: the silent default. Here with the link because the link's
  // functions, handed only the link, raise the most of them.
  runtime::Popups* popups = nullptr;

  void Reset() { *this = LinkState{}; }
};

}  // namespace kommun
