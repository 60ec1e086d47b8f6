#pragma once
#include "model/session.h"
// The device password. The device stores it (words 61..63) with its flags
// (word 125); the program reads it and compares on the PC with what the
// user types. The session's passwordPrompts ask (model/password_prompts.h):
// the windowed program shows its password panels (password/passwort_ui.h),
// qd517ctl asks at the terminal.

namespace password {

constexpr int kMaxTyped = 12;    // characters a user may type
constexpr int kSignificant = 8;  // characters that count
// Buffer for the typed characters in UTF-8 (up to 4 bytes each) and a NUL.
constexpr int kTypedBytes = kMaxTyped * 4 + 1;

// Normalised form of a typed or stored password: the first 8 characters
// packed and unpacked again (capitals, the packed character set, no
// trailing blanks). out needs kSignificant + 1 bytes.
void Normalise(const char* typed, char* out);

// 1: the protected operation may go on; 0: refused, cancelled, or the
// device did not answer. mask: exemption bits of the flag byte (0 from the
// password commands, 0x40 from the configuration send). When the device's
// words are what an interrupted change left, the old or the new password
// of that change finishes it first (message 23).
int CheckPassword(model::Session& s, int mask);
// 1 when a new password was typed twice alike; it then stands packed in the
// image's words 61..63. Else 0, with message 15 when the entries differ.
int NewPassword(model::Session& s);

// The three password commands without their menu binding, each on its own
// connection. They return 1 when they wrote to the device. A change is
// kept on the PC while its words are written (password/change_record.h);
// a write that fails tells that the device may hold part of the new
// password (message 24).
int SetProtection(model::Session& s, int on);
int ChangePassword(model::Session& s);

// Overwrites a buffer that held a password in a way the compiler keeps.
void Wipe(void* buffer, unsigned long size);

}  // namespace password
