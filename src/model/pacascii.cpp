#include "model/pacascii.h"

#include <algorithm>

namespace model {
namespace {

constexpr char kLineFeed = 10;
constexpr char kApostrophe = 39;

// Number of characters a field holds; the field is cut to what the callers'
// buffers are sized for, so that no nbytes can run past them.
int Characters(int nbytes) {
  return std::clamp(nbytes, 0, kPackedMaxBytes) / 3 * 4;
}

int Code(char ch) {
  return static_cast<unsigned char>(ch) & 0x3F;
}

char Character(int code) {
  return static_cast<char>((code & 0x20) ? code : code + 64);
}

bool Continuation(unsigned char b) {
  return (b & 0xC0) == 0x80;
}

// Length of the valid UTF-8 sequence at s (1 to 4), or 0 when the byte
// there starts none.
int SequenceLength(const unsigned char* s) {
  const unsigned char b = s[0];
  int n = 0;
  if (b >= 0xC2 && b <= 0xDF)
    n = 2;
  else if (b >= 0xE0 && b <= 0xEF)
    n = 3;
  else if (b >= 0xF0 && b <= 0xF4)
    n = 4;
  for (int i = 1; i < n; ++i)
    if (!Continuation(s[i])) return 0;  // also stops at the NUL
  return n;
}

}  // namespace

void Latin1FromTyped(const char* typed, char* out, int size) {
  if (size <= 0) return;
  const auto* s = reinterpret_cast<const unsigned char*>(typed);
  int k = 0;
  while (*s && k < size - 1) {
    const int n = *s < 0x80 ? 1 : SequenceLength(s);
    if (n == 2) {
      const int code = ((s[0] & 0x1F) << 6) | (s[1] & 0x3F);
      out[k++] = static_cast<char>(code <= 0xFF ? code : '?');
    } else if (n > 2) {
      out[k++] = '?';
    } else {
      out[k++] = static_cast<char>(*s);
    }
    s += n > 0 ? n : 1;
  }
  out[k] = 0;
}

namespace {

// The spelling of one character among those a packed text holds.
std::string Spelled(char32_t c) {
  if (c == '\n') return "\n";
  if (c >= 'a' && c <= 'z') return std::string(1, static_cast<char>(c - 'a' + 'A'));
  if (c >= 0x20 && c <= 0x5F) return std::string(1, static_cast<char>(c));
  switch (c) {
    case '\t':
    case 0xA0:  // no-break space
      return " ";
    case '{':
      return "(";
    case '}':
      return ")";
    case '|':
      return "!";
    case '~':
      return "-";
    case 0xB0:
      return "DEG";
    case 0xB5:
      return "U";
    case 0xB1:
      return "+-";
    case 0xB2:
      return "2";
    case 0xB3:
      return "3";
    case 0xAB:
    case 0xBB:
    case 0x201C:
    case 0x201D:
    case 0x201E:
      return "\"";
    case 0x2018:
    case 0x2019:
    case 0x201A:
      return "'";
    case 0x2026:
      return "...";
    case 0x20AC:
      return "EUR";
    case 0x152:
    case 0x153:
      return "OE";
    case 0x160:
    case 0x161:
      return "S";
    case 0x17D:
    case 0x17E:
      return "Z";
    case 0x10C:
    case 0x10D:
      return "C";
    case 0x141:
    case 0x142:
      return "L";
    default:
      break;
  }
  if (c >= 0x2010 && c <= 0x2015) return "-";
  if (c >= 0xC0 && c <= 0xFF && c != 0xD7 && c != 0xF7) {
    // Capitals and small letters of Latin-1 share their spelling.
    static constexpr const char* kLatin1[32] = {
        "A", "A", "A", "A", "AE", "A", "AE", "C", "E",  "E", "E", "E", "I",  "I", "I",  "I",
        "D", "N", "O", "O", "O",  "O", "OE", "?", "OE", "U", "U", "U", "UE", "Y", "TH", "SS"};
    if (c == 0xFF) return "Y";
    return kLatin1[(c - 0xC0) & 0x1F];
  }
  if (c == 0xD7) return "X";
  if (c == 0xF7) return "/";
  return "?";
}

}  // namespace

std::string TextForDevice(const char* typed) {
  std::string out;
  const auto* s = reinterpret_cast<const unsigned char*>(typed);
  while (s && *s) {
    const int n = *s < 0x80 ? 1 : SequenceLength(s);
    char32_t c = *s;  // a byte outside UTF-8: its Latin-1 character
    if (n >= 2) {
      c = static_cast<char32_t>(s[0] & (0x7F >> n));
      for (int i = 1; i < n; ++i) c = (c << 6) | (s[i] & 0x3F);
    }
    out += Spelled(c);
    s += n > 0 ? n : 1;
  }
  return out;
}

void PackASCII(unsigned char* packed, char* text, int nbytes, int /*special*/) {
  const int n = Characters(nbytes);
  for (int i = 0; i < n; ++i) {
    const unsigned char ch = static_cast<unsigned char>(text[i]);
    if (ch >= 'a' && ch <= 'z') {
      text[i] = static_cast<char>(ch - 'a' + 'A');
    } else if (ch == 0) {
      text[i] = ' ';
      text[i + 1] = 0;
    } else if (ch == kLineFeed) {
      text[i] = kApostrophe;
    }
  }
  // A longer text is cut where the field ends, so the text shows exactly
  // what went into the field.
  text[n] = 0;
  for (int g = 0; g < n / 4; ++g) {
    const int c0 = Code(text[4 * g]), c1 = Code(text[4 * g + 1]);
    const int c2 = Code(text[4 * g + 2]), c3 = Code(text[4 * g + 3]);
    packed[3 * g] = static_cast<unsigned char>((c0 << 2) | (c1 >> 4));
    packed[3 * g + 1] = static_cast<unsigned char>(((c1 & 0x0F) << 4) | (c2 >> 2));
    packed[3 * g + 2] = static_cast<unsigned char>(((c2 & 0x03) << 6) | c3);
  }
}

void UnpackASCII(const unsigned char* packed, char* text, int nbytes, int special) {
  const int n = Characters(nbytes);
  for (int g = 0; g < n / 4; ++g) {
    const int b0 = packed[3 * g], b1 = packed[3 * g + 1], b2 = packed[3 * g + 2];
    const int codes[4] = {b0 >> 2, ((b0 & 0x03) << 4) | (b1 >> 4), ((b1 & 0x0F) << 2) | (b2 >> 6),
                          b2 & 0x3F};
    for (int j = 0; j < 4; ++j) {
      const char ch = Character(codes[j]);
      text[4 * g + j] = ch == kApostrophe ? static_cast<char>(special) : ch;
    }
  }
  for (int i = n - 1; i >= 0 && text[i] == ' '; --i) text[i] = 0;
  text[n] = 0;
}

}  // namespace model
