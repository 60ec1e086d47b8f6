/*
 * Walks a text once, copying printable ASCII and valid UTF-8 from U+00A0 up and escaping the rest.
 */
#include "cli/printable.h"

#include <cstdio>

namespace cli {

namespace {

// Length of the UTF-8 sequence starting at text[i] and its code point; 0
// when the bytes there are not a valid, shortest-form sequence.
std::size_t Utf8At(std::string_view text, std::size_t i, unsigned& cp) {
  const auto b = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
  const unsigned lead = b(0);
  // 0x80 to 0xC1 cannot start a shortest-form sequence and give 0. Leads from 0xF5 fall into the
  // 3-byte case, so the next line rejects them.
  std::size_t n = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  if (lead >= 0xF5 || n == 0 || i + n > text.size()) return 0;
  // Keeps the lead's payload bits: for n = 3 the mask is 0x0F, so 0xE2 gives 2.
  cp = lead & (0x7F >> n);
  for (std::size_t k = 1; k < n; ++k) {
    if ((b(k) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b(k) & 0x3F);
  }
  const unsigned least[] = {0, 0, 0x80, 0x800, 0x10000};
  // Refuses overlong forms (E0 80 80 gives 0, below 0x800) and surrogates.
  if (cp < least[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return n;
}

}  // namespace

std::string Printable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  char esc[12];
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
      ++i;
      continue;
    }
    unsigned cp = 0;
    const std::size_t n = c >= 0x80 ? Utf8At(text, i, cp) : 0;
    if (n > 0 && cp >= 0xA0) {
      out.append(text.substr(i, n));
    } else if (n > 0) {
      std::snprintf(esc, sizeof esc, "\\u%04X", cp);  // a C1 control
      out += esc;
    } else {
      std::snprintf(esc, sizeof esc, "\\x%02X", static_cast<unsigned>(c));
      out += esc;
    }
    // After an invalid byte only that byte is skipped, so a valid sequence right behind it is
    // still found.
    i += n > 0 ? n : 1;
  }
  return out;
}

}  // namespace cli
