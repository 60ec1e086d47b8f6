#pragma once
// How a password is asked for: the windowed program shows its password
// panels, qd517ctl asks at the terminal, a test answers from a script.
// The type sits in model/ so that the session can hold the prompts of its
// technician while model/ includes nothing above it; the password's rules
// stay in password/.
#include <functional>

namespace password {

// Each returns 1 with the typed text(s) in the buffers (UTF-8,
// NUL-terminated, at most kMaxTyped characters of password/passwort.h; the
// buffers hold kTypedBytes), 0 when cancelled. An empty one counts as
// cancelled. The buffers are cleared by the caller once compared.
struct Prompts {
  std::function<int(char* text, int size)> askPassword;
  std::function<int(char* first, char* second, int size)> askNewPassword;
};

}  // namespace password
