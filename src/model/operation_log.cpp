#include "model/operation_log.h"

#include "model/memmap.h"

namespace model {

namespace {

constexpr const char* kKindNames[kOperationKindCount] = {
    "receive",
    "send",
    "verify",
    "compare",
    "adjustment",
    "simulation-start",
    "simulation-end",
    "password-activate",
    "password-deactivate",
    "password-change",
};
constexpr const char* kOutcomeNames[kOperationOutcomeCount] = {
    "done", "differs", "refused", "failed", "interrupted",
};

}  // namespace

const char* KindName(OperationKind kind) {
  const int i = static_cast<int>(kind);
  return i >= 0 && i < kOperationKindCount ? kKindNames[i] : "";
}

const char* OutcomeName(OperationOutcome outcome) {
  const int i = static_cast<int>(outcome);
  return i >= 0 && i < kOperationOutcomeCount ? kOutcomeNames[i] : "";
}

bool KindFromName(const std::string& name, OperationKind& kind) {
  for (int i = 0; i < kOperationKindCount; ++i)
    if (name == kKindNames[i]) {
      kind = static_cast<OperationKind>(i);
      return true;
    }
  return false;
}

bool OutcomeFromName(const std::string& name, OperationOutcome& outcome) {
  for (int i = 0; i < kOperationOutcomeCount; ++i)
    if (name == kOutcomeNames[i]) {
      outcome = static_cast<OperationOutcome>(i);
      return true;
    }
  return false;
}

void TakeWords(DeviceWords& into, const uint16_t (&ee)[kEEWords], int first, int count) {
  for (int w = first; w < first + count && w < kEEWords; ++w) {
    if (w < 0) continue;
    into.words[static_cast<std::size_t>(w)] = ee[w];
    into.known.set(static_cast<std::size_t>(w));
  }
}

void MaskPassword(DeviceWords& memory) {
  for (int w = mem::PasswordWords; w < mem::PasswordWords + 3; ++w) {
    memory.words[static_cast<std::size_t>(w)] = 0;
    memory.known.reset(static_cast<std::size_t>(w));
  }
}

void RecordOperation(OperationLog* log, OperationEntry entry) {
  if (!log) return;
  MaskPassword(entry.asFound.memory);
  MaskPassword(entry.asLeft.memory);
  log->Record(entry);
}

}  // namespace model
