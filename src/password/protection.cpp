#include <sodium.h>

#include <cstring>
#include <string>

#include "link/kommun.h"
#include "link/operation_entry.h"
#include "link/port_table.h"
#include "model/eeword.h"
#include "model/konfig.h"
#include "model/memmap.h"
#include "model/message_ids.h"
#include "model/operation_log.h"
#include "model/pacascii.h"
#include "model/session.h"
#include "password/change_record.h"
#include "password/passwort.h"
#include "runtime/platform.h"
#include "runtime/popup.h"

namespace password {

namespace mem = model::mem;
using change_record::Words;

namespace {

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

void Normalise(const char* typed, char* out) {
  unsigned char packed[model::kPasswordBytes];
  PackTyped(typed, packed);
  model::UnpackASCII(packed, out, model::kPasswordBytes, 10);
  Wipe(packed, sizeof packed);
}

namespace {

// 1 with the typed password normalised into entered (kSignificant + 1
// bytes), 0 when cancelled.
int AskNormalised(const Prompts& prompts, char* entered) {
  char typed[kTypedBytes] = {};
  const int ok = prompts.askPassword && prompts.askPassword(typed, sizeof typed);
  if (ok) Normalise(typed, entered);
  Wipe(typed, sizeof typed);
  return ok;
}

Words ImageWords(model::Session& s) {
  Words w{};
  for (std::size_t i = 0; i < w.size(); ++i)
    w[i] = s.image[mem::PasswordWords + static_cast<int>(i)];
  return w;
}

// The password the image's words hold, normalised (kSignificant + 1 bytes).
void ImageText(model::Session& s, char* text) {
  unsigned char packed[model::kPasswordBytes];
  mem::GetText(s.image, mem::PasswordWords, packed, model::kPasswordBytes);
  model::UnpackASCII(packed, text, model::kPasswordBytes, 10);
  Wipe(packed, sizeof packed);
}

// While it lives, the link's failures are held back instead of shown: a
// write of the password words that fails is told by what it leaves in the
// device, not by "nothing was transferred".
class HoldLinkErrors final : public runtime::Popups {
 public:
  explicit HoldLinkErrors(model::Session& s)
      : previous_(s.link.popups), installed_(s.link.popups, this) {}
  HoldLinkErrors(const HoldLinkErrors&) = delete;
  HoldLinkErrors& operator=(const HoldLinkErrors&) = delete;
  int Error(int kind, int number, float value) override {
    constexpr int kLinkError = 0, kLinkTimeout = 1;
    if (kind == kLinkError || kind == kLinkTimeout) return 1;
    return runtime::Error(previous_, kind, number, value);
  }
  int Warning(int kind, int number) override { return runtime::Warning(previous_, kind, number); }
  void TransferWindow(int operation, int percent, double delay) override {
    runtime::TransferWindow(previous_, operation, percent, delay);
  }

 private:
  runtime::Popups* previous_;
  runtime::PopupsInstalled installed_;
};

// Puts the words into the image and writes them to the device in the write
// order that a kept change expects. False, with message 24, when a word
// failed: the device may then hold part of them.
bool WriteWords(model::Session& s, const Words& words) {
  bool written = true;
  {
    HoldLinkErrors held(s);
    for (const int i : change_record::kWriteOrder) {
      const int word = mem::PasswordWords + i;
      s.image[word] = words[static_cast<std::size_t>(i)];
      if (written && kommun::WrEEProm(s, Addr(word), 1, 0) != 0) written = false;
    }
  }
  if (!written)
    runtime::Error(s.link.popups, model::kErrorKindPassword, model::kMsgPasswordChangeInterrupted,
                   0.0f);
  return written;
}

// What tells the device on this port apart, read from it; the image keeps
// what it held (a send computes those words itself later). False when the
// device did not answer.
bool ReadDevice(model::Session& s, change_record::Device& device) {
  using change_record::kFactoryWord, change_record::kFactoryWords;
  using change_record::kTagWord, change_record::kTagWords;
  device.port = kommun::PortDevice(s.link);
  decltype(device.words) kept{};
  for (int i = 0; i < kFactoryWords; ++i)
    kept[static_cast<std::size_t>(i)] = s.image[kFactoryWord + i];
  for (int i = 0; i < kTagWords; ++i)
    kept[static_cast<std::size_t>(kFactoryWords + i)] = s.image[kTagWord + i];
  const bool read = kommun::RdEEProm(s, Addr(kFactoryWord), kFactoryWords, 0) == 0 &&
                    kommun::RdEEProm(s, Addr(kTagWord), kTagWords, 0) == 0;
  for (int i = 0; i < kFactoryWords; ++i) {
    device.words[static_cast<std::size_t>(i)] = s.image[kFactoryWord + i];
    s.image[kFactoryWord + i] = kept[static_cast<std::size_t>(i)];
  }
  for (int i = 0; i < kTagWords; ++i) {
    device.words[static_cast<std::size_t>(kFactoryWords + i)] = s.image[kTagWord + i];
    s.image[kTagWord + i] = kept[static_cast<std::size_t>(kFactoryWords + i)];
  }
  return read;
}

// The typed password (normalised) against the device's words in the image,
// with what a kept change of this device says: a cut is finished (the new
// words written), a change found complete or never begun is forgotten. 1
// the password counts, 0 it does not, -1 the device failed meanwhile (its
// message shown).
int Verify(model::Session& s, const char* entered, bool matches) {
  const std::string port = kommun::PortDevice(s.link);
  // Reading the device's other words costs exchanges: only when a change
  // on this port is kept.
  if (!change_record::AnyFor(port)) return matches ? 1 : 0;
  change_record::Device device;
  if (!ReadDevice(s, device)) return -1;
  const change_record::Found found = change_record::Find(device, ImageWords(s), entered);
  switch (found.state) {
    case change_record::State::None:
      return matches ? 1 : 0;
    case change_record::State::NotBegun:
      // The device never took a word of it: the old password still counts.
      change_record::Forget(found.name);
      return matches ? 1 : 0;
    case change_record::State::Complete:
      // Only the reply to the last word was lost.
      change_record::Forget(found.name);
      break;
    case change_record::State::Cut:
      if (!WriteWords(s, found.newWords)) return -1;
      change_record::Forget(found.name);
      break;
  }
  runtime::Error(s.link.popups, model::kErrorKindPassword, model::kMsgPasswordChangeCompleted,
                 0.0f);
  return 1;
}

// Asks for the password and compares it with the device's words in the
// image; a typed password that finishes an interrupted change counts too.
int AskForPassword(model::Session& s) {
  char entered[kSignificant + 1] = {};
  if (!AskNormalised(s.passwordPrompts, entered)) return 0;
  char expected[kSignificant + 1] = {};
  ImageText(s, expected);
  // In constant time: how much of a guess was right shows in no timing.
  // Whatever follows the end of either text counts as nothing.
  std::memset(entered + std::strlen(entered), 0, sizeof entered - std::strlen(entered));
  std::memset(expected + std::strlen(expected), 0, sizeof expected - std::strlen(expected));
  const bool matches = sodium_memcmp(entered, expected, sizeof entered) == 0;
  const int ok = Verify(s, entered, matches);
  Wipe(entered, sizeof entered);
  Wipe(expected, sizeof expected);
  if (ok == 0)
    runtime::Error(s.link.popups, model::kErrorKindPassword, model::kMsgWrongPassword, 0.0f);
  return ok == 1 ? 1 : 0;
}

}  // namespace

namespace {

// A password command that wrote nothing: refused before a write, or failed
// (or stopped) at it.
model::OperationOutcome ProtectedOutcome(const model::Session& s, bool allowed,
                                         const kommun::OperationEntry& op) {
  if (kommun::StopRequested(s.link)) return model::OperationOutcome::Interrupted;
  return allowed || op.LinkFailed() ? model::OperationOutcome::Failed
                                    : model::OperationOutcome::Refused;
}

}  // namespace

int CheckPassword(model::Session& s, int mask) {
  if (kommun::RdEEProm(s, Addr(mem::FunctionFlags), 1, 0) != 0) return 0;
  const int flags = s.image[mem::FunctionFlags] >> 8;
  if (!(flags & (mem::kPasswordOn >> 8)) && mask != 0) return 1;
  if (flags & mask) return 1;
  if (kommun::RdEEProm(s, Addr(mem::PasswordWords), 3, 0) != 0) return 0;
  return AskForPassword(s);
}

int NewPassword(model::Session& s) {
  char first[kTypedBytes] = {};
  char second[kTypedBytes] = {};
  int result = 0;
  const Prompts& prompts = s.passwordPrompts;
  if (prompts.askNewPassword && prompts.askNewPassword(first, second, sizeof first)) {
    char a[kSignificant + 1];
    char b[kSignificant + 1];
    Normalise(first, a);
    Normalise(second, b);
    if (std::strcmp(a, b) == 0) {
      unsigned char packed[model::kPasswordBytes];
      PackTyped(first, packed);
      mem::PutText(s.image, mem::PasswordWords, packed, model::kPasswordBytes);
      Wipe(packed, sizeof packed);
      result = 1;
    } else {
      runtime::Error(s.link.popups, model::kErrorKindPassword, model::kMsgPasswordsDiffer, 0.0f);
    }
    Wipe(a, sizeof a);
    Wipe(b, sizeof b);
  }
  Wipe(first, sizeof first);
  Wipe(second, sizeof second);
  return result;
}

int SetProtection(model::Session& s, int on) {
  kommun::OperationEntry op(
      s, on ? model::OperationKind::PasswordActivate : model::OperationKind::PasswordDeactivate);
  if (!kommun::InitInterface(s.link)) {
    op.End(model::OperationOutcome::Failed);
    return 0;
  }
  int wrote = 0;
  const bool allowed = CheckPassword(s, 0) != 0;
  if (allowed) {
    model::TakeWords(op.entry().asFound.memory, s.image, mem::FunctionFlags, 1);
    if (on) {
      s.image[mem::FunctionFlags] |= mem::kPasswordOn;
    } else {
      s.image[mem::FunctionFlags] &= static_cast<uint16_t>(~mem::kPasswordOn);
    }
    wrote = kommun::WrEEProm(s, Addr(mem::FunctionFlags), 1, 0) == 0;
    if (wrote) model::TakeWords(op.entry().asLeft.memory, s.image, mem::FunctionFlags, 1);
  }
  kommun::CloseInterface(s.link);
  op.End(wrote ? model::OperationOutcome::Done : ProtectedOutcome(s, allowed, op));
  return wrote;
}

namespace {

// The image holds the device's password (oldWords) replaced by a new one:
// the change is kept on the PC before the first word goes out, so that a
// cut can be finished, and forgotten once every word is written. A change
// that cannot be kept is not begun.
bool WriteChange(model::Session& s, const Words& oldWords) {
  const Words newWords = ImageWords(s);
  char oldText[kSignificant + 1], newText[kSignificant + 1];
  ImageText(s, newText);
  for (std::size_t i = 0; i < oldWords.size(); ++i)
    s.image[mem::PasswordWords + static_cast<int>(i)] = oldWords[i];
  ImageText(s, oldText);
  change_record::Device device;
  const bool known = ReadDevice(s, device);
  const std::string kept =
      known ? change_record::Keep(device, oldWords, oldText, newWords, newText) : std::string();
  Wipe(oldText, sizeof oldText);
  Wipe(newText, sizeof newText);
  if (!known) return false;
  if (kept.empty()) {
    runtime::Error(s.link.popups, model::kErrorKindPassword, model::kMsgPasswordChangeNotKept,
                   0.0f);
    return false;
  }
  if (!WriteWords(s, newWords)) return false;
  change_record::Forget(kept);
  return true;
}

}  // namespace

int ChangePassword(model::Session& s) {
  kommun::OperationEntry op(s, model::OperationKind::PasswordChange);
  if (!kommun::InitInterface(s.link)) {
    op.End(model::OperationOutcome::Failed);
    return 0;
  }
  int wrote = 0;
  bool allowed = CheckPassword(s, 0) != 0;
  if (allowed) {
    model::TakeWords(op.entry().asFound.memory, s.image, mem::FunctionFlags, 1);
    const Words stored = ImageWords(s);
    allowed = NewPassword(s) != 0;
    if (allowed) wrote = WriteChange(s, stored) ? 1 : 0;
  }
  kommun::CloseInterface(s.link);
  // The entry says that the password changed, never what it is.
  op.End(wrote ? model::OperationOutcome::Done : ProtectedOutcome(s, allowed, op));
  return wrote;
}

}  // namespace password
