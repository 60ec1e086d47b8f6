/*
 * Turns option text into long values in two steps: the validator refuses bad text with a message,
 * and the later conversion relies on that check.
 */
#include <cerrno>
#include <cstdlib>

#include "cli/commands.h"

namespace cli {

bool ParseInt(const std::string& text, long& out) {
  if (text.empty()) return false;
  errno = 0;
  char* end = nullptr;
  // Decimal or 0x hex; a leading zero does not mean octal here.
  const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
  long v = std::strtol(text.c_str(), &end, hex ? 16 : 10);
  // errno reports overflow, the end pointer an absent number or a tail as in 12x; out then stays
  // unchanged.
  if (errno != 0 || end == text.c_str() || *end != '\0') return false;
  out = v;
  return true;
}

CLI::Validator IntegerIn(long lo, long hi, const std::string& what) {
  return CLI::Validator(
      [lo, hi, what](std::string& text) -> std::string {
        long v = 0;
        if (ParseInt(text, v) && v >= lo && v <= hi) return {};
        return "takes " + what + ", not '" + text + "'";
      },
      "");
}

long IntegerOf(const std::string& text) {
  long v = 0;
  ParseInt(text, v);
  return v;
}

}  // namespace cli
