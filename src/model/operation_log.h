#pragma once
// What a device operation did, as the program hands it to whoever keeps
// the device's history. The device sequences fill an entry where they begin
// and end; the history (src/history/) stores it. Plain data and one small
// interface, so that the sequences know nothing of where entries go.
#include <array>
#include <bitset>
#include <chrono>
#include <cstdint>
#include <string>

#include "model/konfig.h"

namespace model {

enum class OperationKind {
  Receive,
  Send,
  Verify,  // the read-back after a send, compared word by word
  Compare,
  Adjustment,
  SimulationStart,
  SimulationEnd,
  PasswordActivate,
  PasswordDeactivate,
  PasswordChange,
};
constexpr int kOperationKindCount = 10;

enum class OperationOutcome {
  Done,
  Differs,      // a compare or verify that found differing words
  Refused,      // the password was not given or a check stopped it before any write
  Failed,       // the device did not answer or a write failed part way
  Interrupted,  // cancelled or stopped by a signal
};
constexpr int kOperationOutcomeCount = 5;

// Stable names, as the history stores them and qd517ctl prints them.
const char* KindName(OperationKind kind);
const char* OutcomeName(OperationOutcome outcome);
bool KindFromName(const std::string& name, OperationKind& kind);
bool OutcomeFromName(const std::string& name, OperationOutcome& outcome);

// The device's memory as far as the operation read or wrote it. The
// password words are never part of it (MaskPassword).
struct DeviceWords {
  std::array<uint16_t, kEEWords> words{};
  std::bitset<kEEWords> known;
};

// A device's state at one moment: the words and, where the operation had
// it, the whole configuration (with its table) and the device variant.
struct DeviceState {
  DeviceWords memory;
  bool hasConfig = false;
  Konfig config;
  int tripSupport = 1;
};

struct OperationEntry {
  OperationKind kind = OperationKind::Receive;
  OperationOutcome outcome = OperationOutcome::Done;
  std::chrono::system_clock::time_point started;
  std::chrono::system_clock::time_point ended;
  std::string port;        // the port table's device for the port used
  std::string message;     // what the user was told, in English
  std::string sourceFile;  // the configuration file the sent record came from
  DeviceState asFound;     // before the operation changed anything
  DeviceState asLeft;      // after it; equal to asFound for reads
};

// Words first..first+count-1 of ee, marked as known.
void TakeWords(DeviceWords& into, const uint16_t (&ee)[kEEWords], int first, int count);
// Clears the three password words: the history never holds a password.
void MaskPassword(DeviceWords& memory);

class OperationLog {
 public:
  virtual ~OperationLog() = default;
  // Called once an operation has ended. Must not block on anything slow and
  // must never fail the operation.
  virtual void Record(const OperationEntry& entry) = 0;
};

// Hands the entry to the log, password words masked; nothing without one
// (nullptr: operations go unrecorded).
void RecordOperation(OperationLog* log, OperationEntry entry);

}  // namespace model
