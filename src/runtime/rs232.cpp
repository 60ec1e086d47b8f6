// The seven serial operations on QSerialPort in blocking use, and the same
// operations on an in-process virtual QD517 for "emu:" port entries.
//
// Nothing here needs an event loop: every wait is a sequence of short
// blocking slices (waitForReadyRead / waitForBytesWritten, or a sleep until
// the virtual device's next reply byte), and the wait hook runs between
// slices so that the windowed program keeps painting. No wait spins.
#include "runtime/rs232.h"

#include <QCoreApplication>
#include <QSerialPort>
#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <new>
#include <optional>
#include <thread>

#include "emulator/qd517.h"
#include "runtime/numbers.h"
#include "runtime/rs232_net.h"

#ifndef _WIN32
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace runtime::rs232 {

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kSlice = std::chrono::milliseconds(15);
constexpr double kDefaultTimeout = 0.2;

// Our own word in an emu: entry: replies come at once instead of taking
// 10 bit times per byte at 1200 baud (tests and the overhead benchmark).
constexpr const char* kNoLineTiming = "fast";
// Our own word too: the port runs on a clock of its own that jumps ahead
// instead of waiting, so that a time-out costs no time (the fuzzer).
constexpr const char* kVirtualTime = "virtual";

// The virtual device of one port entry. It lives for the whole run, so its
// memory survives closing and re-opening the port, like a real device's.
struct KeptDevice {
  std::string entry;
  std::optional<emulator::QD517> device;
  bool virtualTime = false;
  Clock::time_point now{};  // the clock of a virtual-time device
  Clock::time_point Now() const { return virtualTime ? now : Clock::now(); }
};

struct Port {
  std::unique_ptr<QSerialPort> serial;
  std::unique_ptr<NetPort> net;
  std::string server;                 // HOST:PORT of a network port, for its messages
  emulator::QD517* device = nullptr;  // one of the kept devices, not owned
  KeptDevice* kept = nullptr;         // the one it belongs to
  double timeout = kDefaultTimeout;
  bool IsOpen() const { return serial || net || device; }
};

struct State {
  std::array<KeptDevice, kPortCount> kept;
  std::array<Port, kPortCount> ports;
};

State& state() {
  static State s;
  return s;
}

void (*waitHook)() = nullptr;

bool ValidPort(int port) {
  return port >= 1 && port <= kPortCount;
}

Port& PortOf(int port) {
  return state().ports[static_cast<size_t>(port - 1)];
}

// Calls the wait hook at most once per slice while an operation waits.
class Waiter {
 public:
  void Tick() {
    const auto now = Clock::now();
    if (waitHook && now - lastHook_ >= kSlice) {
      lastHook_ = now;
      waitHook();
    }
  }

 private:
  Clock::time_point lastHook_ = Clock::now();
};

Clock::duration Span(double seconds) {
  return std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(std::max(seconds, 0.0)));
}

Clock::time_point DeadlineAfter(double seconds) {
  return Clock::now() + Span(seconds);
}

// Milliseconds for one blocking slice towards the deadline, at least 1.
int SliceMs(Clock::time_point deadline) {
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
  return static_cast<int>(std::clamp<long long>(left.count(), 1, kSlice.count()));
}

// ---- emu: entries ---------------------------------------------------------------

constexpr std::string_view kEmuPrefix = "emu:";

bool IsEmuEntry(const std::string& entry) {
  return entry.rfind(kEmuPrefix, 0) == 0;
}

// "emu:QD517-1,ex,fast" -> device options; false for an unknown word.
bool ParseEmuEntry(const std::string& entry, emulator::Options& options, bool& virtualTime) {
  std::string variant;
  bool lineTiming = true;
  virtualTime = false;
  size_t pos = kEmuPrefix.size();
  while (pos <= entry.size()) {
    size_t comma = entry.find(',', pos);
    if (comma == std::string::npos) comma = entry.size();
    const std::string word = entry.substr(pos, comma - pos);
    if (word == kNoLineTiming) {
      lineTiming = false;
    } else if (word == kVirtualTime) {
      virtualTime = true;
    } else {
      if (!variant.empty()) variant += ',';
      variant += word;
    }
    pos = comma + 1;
  }
  if (!emulator::ParseVariant(variant, options)) return false;
  options.lineTiming = lineTiming;
  options.demo = true;  // a demo port shows a live input
  return true;
}

// The kept device of port entry n, made (or made anew, when the entry now
// names another device) on first use; nullptr when the entry is no emu:.
KeptDevice* KeptOfEntry(int n, const std::string& entry) {
  if (!IsEmuEntry(entry)) return nullptr;
  KeptDevice& kept = state().kept[static_cast<size_t>(n - 1)];
  if (!kept.device || kept.entry != entry) {
    emulator::Options options;
    bool virtualTime = false;
    if (!ParseEmuEntry(entry, options, virtualTime)) return nullptr;
    // A port still open on the device being replaced loses it with it.
    for (Port& p : state().ports) {
      if (kept.device && p.device == &*kept.device) {
        p.device = nullptr;
        p.kept = nullptr;
      }
    }
    kept.device.emplace(options);
    kept.entry = entry;
    kept.virtualTime = virtualTime;
    kept.now = Clock::now();
  }
  return &kept;
}

emulator::QD517* DeviceOfEntry(int n, const std::string& entry) {
  KeptDevice* kept = KeptOfEntry(n, entry);
  return kept ? &*kept->device : nullptr;
}

// The clock a port's line runs on.
Clock::time_point NowOf(const Port& p) {
  return p.kept ? p.kept->Now() : Clock::now();
}

// Sleeps until `until` in slices, calling the wait hook.
void SleepUntil(Clock::time_point until, Waiter& waiter) {
  for (;;) {
    const auto now = Clock::now();
    if (now >= until) return;
    std::this_thread::sleep_until(std::min(until, now + kSlice));
    waiter.Tick();
  }
}

int EmuRead(Port& p, unsigned char* buffer, int count, double timeout) {
  emulator::QD517& device = *p.device;
  const auto deadline = NowOf(p) + Span(timeout);
  Waiter waiter;
  int got = 0;
  for (;;) {
    got +=
        static_cast<int>(device.HostRead(buffer + got, static_cast<size_t>(count - got), NowOf(p)));
    if (got >= count || NowOf(p) >= deadline) return got;
    const auto wake = std::min(device.NextByteTime(), deadline);
    if (p.kept && p.kept->virtualTime) {
      p.kept->now = std::max(p.kept->now, wake);
    } else {
      SleepUntil(wake, waiter);
    }
  }
}

// ---- serial ports --------------------------------------------------------------

QSerialPort::Parity ParityOf(int parity) {
  switch (parity) {
    case 1:
      return QSerialPort::OddParity;
    case 2:
      return QSerialPort::EvenParity;
    case 3:
      return QSerialPort::MarkParity;
    case 4:
      return QSerialPort::SpaceParity;
    default:
      return QSerialPort::NoParity;
  }
}

OpenFailure lastOpenFailure;

// The group that owns the device node: on Linux, joining it (dialout, uucp)
// is how a user is given the serial ports.
std::string GroupOf(const std::string& path) {
#ifndef _WIN32
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return {};
  if (const group* g = ::getgrgid(st.st_gid)) return g->gr_name;
  return std::to_string(st.st_gid);
#else
  (void)path;
  return {};
#endif
}

// Qt reports a device the user may not open and one another program holds
// (its lock file, or an exclusive open) as the same permission error; the
// file's own access rights tell them apart.
int WhyNotOpen(const QSerialPort& serial, const std::string& path) {
  lastOpenFailure = {path, {}, serial.errorString().toStdString()};
#ifndef _WIN32
  // Qt takes its lock file before it opens the device, so a missing device
  // that another program is trying at the same moment looks held.
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 && errno == ENOENT) return kOpenMissing;
#endif
  switch (serial.error()) {
    case QSerialPort::DeviceNotFoundError:
      return kOpenMissing;
    case QSerialPort::PermissionError:
#ifndef _WIN32
      if (::access(path.c_str(), R_OK | W_OK) != 0 && errno == EACCES) {
        // Joining the node's group helps only where the group may read
        // and write it.
        struct stat node {};
        constexpr mode_t kGroupReadWrite = S_IRGRP | S_IWGRP;
        if (::stat(path.c_str(), &node) == 0 && (node.st_mode & kGroupReadWrite) != kGroupReadWrite)
          return kOpenOwnerOnly;
        lastOpenFailure.group = GroupOf(path);
        return kOpenDenied;
      }
#endif
      return kOpenBusy;
    default:
      return kOpenFailed;
  }
}

int OpenSerial(Port& p, const std::string& path, long baud, int parity, int dataBits, int stopBits,
               int inputQueue) {
  if (path.empty()) return kOpenFailed;
  EnsureApplication();
  auto serial = std::make_unique<QSerialPort>();
  serial->setPortName(QString::fromStdString(path));
  if (!serial->open(QIODevice::ReadWrite)) return WhyNotOpen(*serial, path);
  const bool configured =
      serial->setBaudRate(static_cast<qint32>(baud)) &&
      serial->setDataBits(static_cast<QSerialPort::DataBits>(dataBits)) &&
      serial->setParity(ParityOf(parity)) &&
      serial->setStopBits(stopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop) &&
      serial->setFlowControl(QSerialPort::NoFlowControl);
  if (!configured || dataBits < 5 || dataBits > 8) {
    // Opened, but it takes no line settings: a file or a device that is no
    // serial port.
    lastOpenFailure = {path, {}, serial->errorString().toStdString()};
    return kOpenFailed;
  }
  serial->setReadBufferSize(std::max(inputQueue, 0));
  serial->clear(QSerialPort::AllDirections);
  p.serial = std::move(serial);
  return 0;
}

// A wait that ended without data: a time-out is normal, anything else is a
// fault of the line (the device vanished, the pty's other side closed).
bool LineFault(QSerialPort& serial) {
  const auto error = serial.error();
  serial.clearError();
  return error != QSerialPort::NoError && error != QSerialPort::TimeoutError;
}

int SerialWrite(QSerialPort& serial, const unsigned char* buffer, int count, double timeout) {
  const qint64 queued = serial.write(reinterpret_cast<const char*>(buffer), count);
  if (queued < 0) return kIoError;
  const auto deadline = DeadlineAfter(timeout);
  Waiter waiter;
  while (serial.bytesToWrite() > 0) {
    if (Clock::now() >= deadline) break;
    if (!serial.waitForBytesWritten(SliceMs(deadline)) && LineFault(serial)) return kIoError;
    waiter.Tick();
  }
  const int written = static_cast<int>(queued - serial.bytesToWrite());
  if (written < count) {
    // What did not leave in time must not go out later as a stray frame.
    serial.clear(QSerialPort::Output);
    return written > 0 ? written : kTimeout;
  }
  return written;
}

int SerialRead(QSerialPort& serial, unsigned char* buffer, int count, double timeout) {
  const auto deadline = DeadlineAfter(timeout);
  Waiter waiter;
  int got = 0;
  for (;;) {
    const qint64 n = serial.read(reinterpret_cast<char*>(buffer) + got, count - got);
    if (n < 0) return kIoError;
    got += static_cast<int>(n);
    if (got >= count || Clock::now() >= deadline) return got;
    if (!serial.waitForReadyRead(SliceMs(deadline)) && LineFault(serial)) return kIoError;
    waiter.Tick();
  }
}

int OpenNetwork(Port& p, const std::string& entry, long baud, int parity, int dataBits,
                int stopBits) {
  EnsureApplication();
  const auto parsed = ParseNetworkEntry(entry);
  if (!parsed) {
    lastOpenFailure = {entry, {}, {}};
    return kOpenHostUnknown;
  }
  rfc2217::LineSettings line;
  line.baud = static_cast<std::uint32_t>(std::max(baud, 0L));
  line.dataBits = dataBits;
  line.parity = parity;
  line.stopBits = stopBits;
  auto net = std::make_unique<NetPort>();
  const int rc = net->Open(*parsed, line);
  p.server = NetworkServerText(*parsed);
  if (rc != 0) {
    lastOpenFailure = {rc == kOpenHostUnknown ? parsed->host : p.server, {}, {}};
    return rc;
  }
  p.net = std::move(net);
  return 0;
}

// A network port whose connection is gone names its server in the message.
int NoteClosed(const Port& p, int rc) {
  if (rc == kConnectionClosed) lastOpenFailure = {p.server, {}, {}};
  return rc;
}

// Port number "COMn" of a device name, 0 when it is none.
int ComNumber(const char* deviceName) {
  if (!deviceName) return 0;
  const std::string name = deviceName;
  if (name.size() < 4 || name.size() > 5 || name.compare(0, 3, "COM") != 0) return 0;
  int n = 0;
  for (size_t i = 3; i < name.size(); ++i) {
    if (name[i] < '0' || name[i] > '9') return 0;
    n = n * 10 + (name[i] - '0');
  }
  return ValidPort(n) ? n : 0;
}

// Common entry of the operations on an open port: 0, or the code to return.
int CheckOpen(int port) {
  if (!ValidPort(port)) return kInvalidPort;
  if (!PortOf(port).IsOpen()) return kPortNotOpen;
  return 0;
}

}  // namespace

int OpenComConfig(int port, const char* deviceName, const PortEntries& devices, long baud,
                  int parity, int dataBits, int stopBits, int inputQueue, int /*outputQueue*/) {
  if (!ValidPort(port)) return kInvalidPort;
  const int entry = ComNumber(deviceName);
  if (entry == 0) return kInvalidPort;
  CloseCom(port);
  // A failure tells about this open only.
  lastOpenFailure = {};
  Port& p = PortOf(port);
  p.timeout = kDefaultTimeout;
  const std::string& device = devices[static_cast<size_t>(entry - 1)];
  if (IsEmuEntry(device)) {
    p.kept = KeptOfEntry(entry, device);
    p.device = p.kept ? &*p.kept->device : nullptr;
    if (!p.device) {
      lastOpenFailure = {device,
                         {},
                         "there is no such emulated device; emu: takes QD517-0 or QD517-1, "
                         "then any of ,ex ,1.5mA ,100mA ,fast ,virtual"};
      return kOpenFailed;
    }
    p.device->Connect(NowOf(p));
    return 0;
  }
  if (IsNetworkEntry(device)) return OpenNetwork(p, device, baud, parity, dataBits, stopBits);
  return OpenSerial(p, device, baud, parity, dataBits, stopBits, inputQueue);
}

const OpenFailure& LastOpenFailure() {
  return lastOpenFailure;
}

std::string FillOpenFailure(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 1 < text.size() && (text[i + 1] == '1' || text[i + 1] == '2')) {
      out += text[i + 1] == '1' ? lastOpenFailure.device : lastOpenFailure.group;
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

int SetComTime(int port, double seconds) {
  if (const int rc = CheckOpen(port)) return rc;
  PortOf(port).timeout = seconds;
  return 0;
}

int CloseCom(int port) {
  if (const int rc = CheckOpen(port)) return rc;
  Port& p = PortOf(port);
  if (p.serial) p.serial->close();
  p.serial.reset();
  p.net.reset();
  p.device = nullptr;
  p.kept = nullptr;
  return 0;
}

int ComWrt(int port, const unsigned char* buffer, int count) {
  if (const int rc = CheckOpen(port)) return rc;
  if (count < 0 || (count > 0 && !buffer)) return kIoError;
  Port& p = PortOf(port);
  if (p.device) {
    p.device->HostWrite(buffer, static_cast<size_t>(count), NowOf(p));
    return count;
  }
  if (p.net) return NoteClosed(p, p.net->Write(buffer, count, p.timeout));
  return SerialWrite(*p.serial, buffer, count, p.timeout);
}

int ComRd(int port, unsigned char* buffer, int count) {
  if (const int rc = CheckOpen(port)) return rc;
  if (count < 0 || (count > 0 && !buffer)) return kIoError;
  Port& p = PortOf(port);
  if (p.device) return EmuRead(p, buffer, count, p.timeout);
  if (p.net) return NoteClosed(p, p.net->Read(buffer, count, p.timeout));
  return SerialRead(*p.serial, buffer, count, p.timeout);
}

int FlushInQ(int port) {
  if (const int rc = CheckOpen(port)) return rc;
  Port& p = PortOf(port);
  if (p.device) {
    p.device->FlushHostInput(NowOf(p));
  } else if (p.net) {
    p.net->FlushInput();
  } else {
    p.serial->clear(QSerialPort::Input);
  }
  return 0;
}

int FlushOutQ(int port) {
  if (const int rc = CheckOpen(port)) return rc;
  Port& p = PortOf(port);
  // A virtual device takes a write whole at once: nothing waits to be sent.
  if (p.serial) p.serial->clear(QSerialPort::Output);
  if (p.net) p.net->FlushOutput();
  return 0;
}

bool MayReceive(int port) {
  if (CheckOpen(port) != 0) return false;
  const Port& p = PortOf(port);
  return !p.device || p.device->NextByteTime() != Clock::time_point::max();
}

emulator::QD517* VirtualDevice(int port, const std::string& entry) {
  if (!ValidPort(port)) return nullptr;
  if (Port& p = PortOf(port); p.device) return p.device;
  return DeviceOfEntry(port, entry);
}

std::chrono::steady_clock::time_point LineClock(int port) {
  return ValidPort(port) ? NowOf(PortOf(port)) : Clock::now();
}

void CallWaitHook() {
  if (waitHook) waitHook();
}

// QSerialPort's socket notifiers want an application object in the
// thread; the command-line tool and the tests have none, so one is made on
// the first real port. It stays until the process ends: destroying it among
// the static destructors would reach Qt's own globals after they are gone.
void EnsureApplication() {
  if (QCoreApplication::instance()) return;
  union Immortal {
    Immortal() {}
    ~Immortal() {}
    QCoreApplication app;
  };
  static Immortal holder;
  static int argc = 1;
  static char name[] = "qd500nova";
  static char* argv[] = {name, nullptr};
  new (&holder.app) QCoreApplication(argc, argv);
  KeepNumbersWithAPoint();
}

void SetWaitHook(void (*hook)()) {
  waitHook = hook;
}

}  // namespace runtime::rs232
