#include <cstring>
#include <string>

#include "link/kommun.h"
#include "link/operation_entry.h"
#include "model/eeword.h"
#include "model/konfig.h"
#include "model/memmap.h"
#include "model/message_ids.h"
#include "model/operation_log.h"
#include "model/pacascii.h"
#include "password/change_record.h"
#include "password/passwort.h"
#include "runtime/platform.h"
#include "runtime/popup.h"
#include "runtime/ports.h"

namespace password {

namespace mem = model::mem;
using change_record::Words;
using model::EE;

namespace {

Prompts prompts;

constexpr unsigned char Addr(int word) {
  return static_cast<unsigned char>(mem::ByteAddress(word));
}

void PackTyped(const char* typed, unsigned char packed[model::kPasswordBytes]) {
  // Only the first eight characters count, as typed (not UTF-8 bytes); the
  // rest is never looked at.
  char work[kSignificant + 1] = {};
  model::Latin1FromTyped(typed, work, sizeof work);
  model::PackASCII(packed, work, model::kPasswordBytes, 10);
  Wipe(work, sizeof work);
}

}  // namespace

void Wipe(void* buffer, unsigned long size) {
  runtime::platform::SecureWipe(buffer, size);
}

void SetPrompts(const Prompts& p) {
  prompts = p;
}

void Normalise(const char* typed, char* out) {
  unsigned char packed[model::kPasswordBytes];
  PackTyped(typed, packed);
  model::UnpackASCII(packed, out, model::kPasswordBytes, 10);
  Wipe(packed, sizeof packed);
}

namespace {

// 1 with the typed password normalised into entered (kSignificant + 1
// bytes), 0 when cancelled.
int AskNormalised(char* entered) {
  char typed[kTypedBytes] = {};
  const int ok = prompts.askPassword && prompts.askPassword(typed, sizeof typed);
  if (ok) Normalise(typed, entered);
  Wipe(typed, sizeof typed);
  return ok;
}

Words ImageWords() {
  Words w{};
  for (std::size_t i = 0; i < w.size(); ++i) w[i] = EE[mem::PasswordWords + static_cast<int>(i)];
  return w;
}

// The password the image's words hold, normalised (kSignificant + 1 bytes).
void ImageText(char* text) {
  unsigned char packed[model::kPasswordBytes];
  mem::GetText(EE, mem::PasswordWords, packed, model::kPasswordBytes);
  model::UnpackASCII(packed, text, model::kPasswordBytes, 10);
  Wipe(packed, sizeof packed);
}

// While it lives, the link's failures are held back instead of shown: a
// write of the password words that fails is told by what it leaves in the
// device, not by "nothing was transferred".
class HoldLinkErrors final : public runtime::Popups {
 public:
  HoldLinkErrors() : previous_(runtime::CurrentPopups()) { runtime::SetPopups(this); }
  ~HoldLinkErrors() override { runtime::SetPopups(&previous_); }
  HoldLinkErrors(const HoldLinkErrors&) = delete;
  HoldLinkErrors& operator=(const HoldLinkErrors&) = delete;
  int Error(int kind, int number, float value) override {
    constexpr int kLinkError = 0, kLinkTimeout = 1;
    if (kind == kLinkError || kind == kLinkTimeout) return 1;
    return previous_.Error(kind, number, value);
  }
  int Warning(int kind, int number) override { return previous_.Warning(kind, number); }
  void TransferWindow(int operation, int percent, double delay) override {
    previous_.TransferWindow(operation, percent, delay);
  }

 private:
  runtime::Popups& previous_;
};

// Puts the words into the image and writes them to the device in the write
// order that a kept change expects. False, with message 24, when a word
// failed: the device may then hold part of them.
bool WriteWords(const Words& words) {
  bool written = true;
  {
    HoldLinkErrors held;
    for (const int i : change_record::kWriteOrder) {
      const int word = mem::PasswordWords + i;
      EE[word] = words[static_cast<std::size_t>(i)];
      if (written && kommun::WrEEProm(Addr(word), 1, 0) != 0) written = false;
    }
  }
  if (!written)
    runtime::Error(model::kErrorKindPassword, model::kMsgPasswordChangeInterrupted, 0.0f);
  return written;
}

// Typed did not match the device's words. When they are what a cut change
// left and typed is its old or its new password, the change is finished.
// 1 finished (the image holds the new words), 0 no such change, -1 the
// finishing write failed (its message shown).
int FinishCutChange(const char* typed) {
  Words newWords{};
  std::string name;
  if (!change_record::FindCut(ImageWords(), typed, newWords, name)) return 0;
  if (!WriteWords(newWords)) return -1;
  change_record::Forget(name);
  runtime::Error(model::kErrorKindPassword, model::kMsgPasswordChangeCompleted, 0.0f);
  return 1;
}

// Asks for the password and compares it with the device's words in the
// image; a typed password that finishes a cut change counts too.
int AskForPassword() {
  char entered[kSignificant + 1];
  if (!AskNormalised(entered)) return 0;
  char expected[kSignificant + 1];
  ImageText(expected);
  int ok = std::strcmp(entered, expected) == 0 ? 1 : FinishCutChange(entered);
  Wipe(entered, sizeof entered);
  Wipe(expected, sizeof expected);
  if (ok == 0) runtime::Error(model::kErrorKindPassword, model::kMsgWrongPassword, 0.0f);
  return ok == 1 ? 1 : 0;
}

}  // namespace

namespace {

// A password command that wrote nothing: refused before a write, or failed
// (or stopped) at it.
model::OperationOutcome ProtectedOutcome(bool allowed, const kommun::OperationEntry& op) {
  if (kommun::StopRequested()) return model::OperationOutcome::Interrupted;
  return allowed || op.LinkFailed() ? model::OperationOutcome::Failed
                                    : model::OperationOutcome::Refused;
}

}  // namespace

int CheckPassword(int mask) {
  if (kommun::RdEEProm(Addr(mem::FunctionFlags), 1, 0) != 0) return 0;
  const int flags = EE[mem::FunctionFlags] >> 8;
  if (!(flags & (mem::kPasswordOn >> 8)) && mask != 0) return 1;
  if (flags & mask) return 1;
  if (kommun::RdEEProm(Addr(mem::PasswordWords), 3, 0) != 0) return 0;
  return AskForPassword();
}

int NewPassword() {
  char first[kTypedBytes] = {};
  char second[kTypedBytes] = {};
  int result = 0;
  if (prompts.askNewPassword && prompts.askNewPassword(first, second, sizeof first)) {
    char a[kSignificant + 1];
    char b[kSignificant + 1];
    Normalise(first, a);
    Normalise(second, b);
    if (std::strcmp(a, b) == 0) {
      unsigned char packed[model::kPasswordBytes];
      PackTyped(first, packed);
      mem::PutText(EE, mem::PasswordWords, packed, model::kPasswordBytes);
      Wipe(packed, sizeof packed);
      result = 1;
    } else {
      runtime::Error(model::kErrorKindPassword, model::kMsgPasswordsDiffer, 0.0f);
    }
    Wipe(a, sizeof a);
    Wipe(b, sizeof b);
  }
  Wipe(first, sizeof first);
  Wipe(second, sizeof second);
  return result;
}

int SetProtection(int on) {
  kommun::OperationEntry op(on ? model::OperationKind::PasswordActivate
                               : model::OperationKind::PasswordDeactivate);
  if (!kommun::InitInterface()) {
    op.End(model::OperationOutcome::Failed);
    return 0;
  }
  int wrote = 0;
  const bool allowed = CheckPassword(0) != 0;
  if (allowed) {
    model::TakeWords(op.entry().asFound.memory, EE, mem::FunctionFlags, 1);
    if (on) {
      EE[mem::FunctionFlags] |= mem::kPasswordOn;
    } else {
      EE[mem::FunctionFlags] &= static_cast<uint16_t>(~mem::kPasswordOn);
    }
    wrote = kommun::WrEEProm(Addr(mem::FunctionFlags), 1, 0) == 0;
    if (wrote) model::TakeWords(op.entry().asLeft.memory, EE, mem::FunctionFlags, 1);
  }
  kommun::CloseInterface();
  op.End(wrote ? model::OperationOutcome::Done : ProtectedOutcome(allowed, op));
  return wrote;
}

namespace {

// The image holds the device's password (oldWords) replaced by a new one:
// the change is kept on the PC before the first word goes out, so that a
// cut can be finished, and forgotten once every word is written. A change
// that cannot be kept is not begun.
bool WriteChange(const Words& oldWords) {
  const Words newWords = ImageWords();
  char oldText[kSignificant + 1], newText[kSignificant + 1];
  ImageText(newText);
  for (std::size_t i = 0; i < oldWords.size(); ++i)
    EE[mem::PasswordWords + static_cast<int>(i)] = oldWords[i];
  ImageText(oldText);
  const std::string kept =
      change_record::Keep(oldWords, oldText, newWords, newText, kommun::CommPort,
                          runtime::PortDevice(kommun::CommPort));
  Wipe(oldText, sizeof oldText);
  Wipe(newText, sizeof newText);
  if (kept.empty()) {
    runtime::Error(model::kErrorKindPassword, model::kMsgPasswordChangeNotKept, 0.0f);
    return false;
  }
  if (!WriteWords(newWords)) return false;
  change_record::Forget(kept);
  return true;
}

}  // namespace

int ChangePassword() {
  kommun::OperationEntry op(model::OperationKind::PasswordChange);
  if (!kommun::InitInterface()) {
    op.End(model::OperationOutcome::Failed);
    return 0;
  }
  int wrote = 0;
  bool allowed = CheckPassword(0) != 0;
  if (allowed) {
    model::TakeWords(op.entry().asFound.memory, EE, mem::FunctionFlags, 1);
    const Words stored = ImageWords();
    allowed = NewPassword() != 0;
    if (allowed) wrote = WriteChange(stored) ? 1 : 0;
  }
  kommun::CloseInterface();
  // The entry says that the password changed, never what it is.
  op.End(wrote ? model::OperationOutcome::Done : ProtectedOutcome(allowed, op));
  return wrote;
}

}  // namespace password
