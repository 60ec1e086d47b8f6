#include <cstring>

#include "link/kommun.h"
#include "model/eeword.h"
#include "model/konfig.h"
#include "model/memmap.h"
#include "model/pacascii.h"
#include "password/passwort.h"
#include "runtime/platform.h"
#include "runtime/popup.h"

namespace password {

namespace mem = model::mem;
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

int AskForPassword(const char* expected) {
  char typed[kTypedBytes] = {};
  if (!prompts.askPassword || !prompts.askPassword(typed, sizeof typed)) {
    Wipe(typed, sizeof typed);
    return 0;
  }
  char entered[kSignificant + 1];
  Normalise(typed, entered);
  Wipe(typed, sizeof typed);
  const bool match = std::strcmp(entered, expected) == 0;
  Wipe(entered, sizeof entered);
  if (!match) runtime::Error(9, 14, 0.0f);
  return match ? 1 : 0;
}

int CheckPassword(int mask) {
  if (kommun::RdEEProm(Addr(mem::FunctionFlags), 1, 0) != 0) return 0;
  const int flags = EE[mem::FunctionFlags] >> 8;
  if (!(flags & (mem::kPasswordOn >> 8)) && mask != 0) return 1;
  if (flags & mask) return 1;
  if (kommun::RdEEProm(Addr(mem::PasswordWords), 3, 0) != 0) return 0;
  unsigned char packed[model::kPasswordBytes];
  mem::GetText(EE, mem::PasswordWords, packed, model::kPasswordBytes);
  char expected[kSignificant + 1];
  model::UnpackASCII(packed, expected, model::kPasswordBytes, 10);
  const int ok = AskForPassword(expected);
  Wipe(packed, sizeof packed);
  Wipe(expected, sizeof expected);
  return ok;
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
      runtime::Error(9, 15, 0.0f);
    }
    Wipe(a, sizeof a);
    Wipe(b, sizeof b);
  }
  Wipe(first, sizeof first);
  Wipe(second, sizeof second);
  return result;
}

int SetProtection(int on) {
  if (!kommun::InitInterface()) return 0;
  int wrote = 0;
  if (CheckPassword(0)) {
    if (on) {
      EE[mem::FunctionFlags] |= mem::kPasswordOn;
    } else {
      EE[mem::FunctionFlags] &= static_cast<uint16_t>(~mem::kPasswordOn);
    }
    wrote = kommun::WrEEProm(Addr(mem::FunctionFlags), 1, 0) == 0;
  }
  kommun::CloseInterface();
  return wrote;
}

int ChangePassword() {
  if (!kommun::InitInterface()) return 0;
  int wrote = 0;
  if (CheckPassword(0) && NewPassword()) {
    wrote = kommun::WrEEProm(Addr(mem::PasswordWords), 3, 0) == 0;
  }
  kommun::CloseInterface();
  return wrote;
}

}  // namespace password
