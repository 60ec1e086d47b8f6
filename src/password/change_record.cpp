#include "password/change_record.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "model/pacascii.h"
#include "runtime/digest.h"
#include "runtime/ini.h"
#include "runtime/paths.h"
#include "runtime/platform.h"

namespace password::change_record {

namespace {

constexpr int kPackedBytes = 6;
constexpr std::size_t kSaltBytes = 16;
constexpr int kFirstWord = 61;

std::string SectionName(int slot) {
  return "Change " + std::to_string(slot);
}

std::string Hex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    out += kDigits[b >> 4];
    out += kDigits[b & 0x0F];
  }
  return out;
}

// False for anything but pairs of hexadecimal digits.
bool FromHex(const std::string& hex, std::string& out) {
  out.clear();
  if (hex.size() % 2 != 0) return false;
  auto digit = [](char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const int hi = digit(hex[i]), lo = digit(hex[i + 1]);
    if (hi < 0 || lo < 0) return false;
    out += static_cast<char>(hi * 16 + lo);
  }
  return true;
}

std::string Bytes(const Words& words) {
  std::string out;
  for (const uint16_t w : words) {
    out += static_cast<char>(w >> 8);
    out += static_cast<char>(w & 0xFF);
  }
  return out;
}

Words FromBytes(std::string_view bytes) {
  Words w{};
  for (std::size_t i = 0; i < w.size(); ++i)
    w[i] = static_cast<uint16_t>((static_cast<unsigned char>(bytes[2 * i]) << 8) |
                                 static_cast<unsigned char>(bytes[2 * i + 1]));
  return w;
}

// Salted hashes; the purpose goes in first so that no two kinds of value
// can ever share a hash.
std::string Hash(const char* purpose, const std::string& salt, std::string_view data) {
  std::string input = std::string(purpose) + '\0' + salt;
  input.append(data);
  const auto digest = runtime::Sha256(input);
  runtime::platform::SecureWipe(input.data(), input.size());
  return {reinterpret_cast<const char*>(digest.data()), digest.size()};
}

std::string TextHash(const char* purpose, const std::string& salt, const char* text) {
  return Hash(purpose, salt, std::string_view(text, std::strlen(text)));
}

// The words a write of newWords over oldWords leaves when it stops after
// `written` of them.
Words Cut(const Words& oldWords, const Words& newWords, int written) {
  Words w = oldWords;
  for (int i = 0; i < written; ++i) {
    const auto at = static_cast<std::size_t>(kWriteOrder[static_cast<std::size_t>(i)]);
    w[at] = newWords[at];
  }
  return w;
}

std::string OrderText() {
  std::string out;
  // Appended piece by piece: GCC 12 at -O3 takes a literal joined to a
  // temporary string for an overlapping copy (-Wrestrict) that cannot happen.
  for (const int i : kWriteOrder) {
    if (!out.empty()) out += ' ';
    out += std::to_string(kFirstWord + i);
  }
  return out;
}

// The new password's words, readable only with the old password.
std::string Seal(const std::string& salt, const char* oldText, const Words& newWords) {
  const std::string key = TextHash("seal", salt, oldText);
  std::string sealed = Bytes(newWords);
  for (std::size_t i = 0; i < sealed.size(); ++i) sealed[i] = static_cast<char>(sealed[i] ^ key[i]);
  return sealed;
}

Words Pack(const char* normalised) {
  char work[kPackedBytes / 3 * 4 + 1] = {};
  std::snprintf(work, sizeof work, "%s", normalised);
  unsigned char packed[kPackedBytes];
  model::PackASCII(packed, work, kPackedBytes, 10);
  Words w{};
  for (std::size_t i = 0; i < w.size(); ++i)
    w[i] = static_cast<uint16_t>(packed[2 * i] | (packed[2 * i + 1] << 8));
  runtime::platform::SecureWipe(work, sizeof work);
  runtime::platform::SecureWipe(packed, sizeof packed);
  return w;
}

bool Get(const runtime::Ini& ini, const std::string& section, const char* key, std::string& bytes) {
  std::string hex;
  return ini.GetString(section, key, hex) && FromHex(hex, bytes) && !bytes.empty();
}

// The kept change in a section, checked against the device's words and the
// typed password.
bool Matches(const runtime::Ini& ini, const std::string& section, const Words& device,
             const char* typed, Words& newWords) {
  std::string order, salt, oldHash, newHash, wordsHash, sealed, cut;
  // A record written for another order of the words would name other cuts.
  if (!ini.GetString(section, "order", order) || order != OrderText()) return false;
  if (!Get(ini, section, "salt", salt) || !Get(ini, section, "old", oldHash) ||
      !Get(ini, section, "new", newHash) || !Get(ini, section, "words", wordsHash))
    return false;
  const std::string deviceHash = Hash("cut", salt, Bytes(device));
  bool isCut = false;
  for (std::size_t k = 1; k < kWriteOrder.size(); ++k)
    isCut =
        isCut || (Get(ini, section, ("cut" + std::to_string(k)).c_str(), cut) && cut == deviceHash);
  if (!isCut) return false;
  if (TextHash("new", salt, typed) == newHash) {
    newWords = Pack(typed);
  } else if (TextHash("old", salt, typed) == oldHash && Get(ini, section, "sealed", sealed) &&
             sealed.size() == static_cast<std::size_t>(kPackedBytes)) {
    const std::string key = TextHash("seal", salt, typed);
    for (std::size_t i = 0; i < sealed.size(); ++i)
      sealed[i] = static_cast<char>(sealed[i] ^ key[i]);
    newWords = FromBytes(sealed);
  } else {
    return false;
  }
  return Hash("words", salt, Bytes(newWords)) == wordsHash;
}

bool Save(const runtime::Ini& ini, const std::string& path) {
  for (int slot = 1; slot <= kMaxKept; ++slot)
    if (ini.HasSection(SectionName(slot))) return ini.WriteFile(path);
  std::error_code ec;
  std::filesystem::remove(path, ec);
  return !ec;
}

}  // namespace

std::string Keep(const Words& oldWords, const char* oldText, const Words& newWords,
                 const char* newText, int port, const std::string& device) {
  const std::string path = runtime::SettingsFileForWriting(kFileName);
  if (path.empty()) return {};
  runtime::Ini ini;
  ini.ReadFile(path);  // a missing file keeps nothing yet
  // A free slot, else the one kept longest.
  int slot = 0;
  long long oldest = 0;
  for (int s = 1; s <= kMaxKept && slot == 0; ++s)
    if (!ini.HasSection(SectionName(s))) slot = s;
  for (int s = 1; s <= kMaxKept && slot == 0; ++s) {
    std::string started;
    ini.GetString(SectionName(s), "started", started);
    const long long t = std::atoll(started.c_str());
    if (s == 1 || t < oldest) {
      oldest = t;
      slot = s;
    }
  }
  if (slot == 0) slot = 1;
  const std::string section = SectionName(slot);
  const std::string salt = runtime::RandomBytes(kSaltBytes);
  ini.PutString(section, "started", std::to_string(static_cast<long long>(std::time(nullptr))));
  ini.PutInt(section, "port", port);
  ini.PutString(section, "device", device);
  ini.PutString(section, "order", OrderText());
  ini.PutString(section, "salt", Hex(salt));
  ini.PutString(section, "old", Hex(TextHash("old", salt, oldText)));
  ini.PutString(section, "new", Hex(TextHash("new", salt, newText)));
  ini.PutString(section, "words", Hex(Hash("words", salt, Bytes(newWords))));
  for (int k = 1; k < static_cast<int>(kWriteOrder.size()); ++k)
    ini.PutString(section, "cut" + std::to_string(k),
                  Hex(Hash("cut", salt, Bytes(Cut(oldWords, newWords, k)))));
  ini.PutString(section, "sealed", Hex(Seal(salt, oldText, newWords)));
  return ini.WriteFile(path) ? section : std::string();
}

void Forget(const std::string& name) {
  const std::string path = runtime::SettingsFileForWriting(kFileName);
  runtime::Ini ini;
  if (path.empty() || !ini.ReadFile(path)) return;
  runtime::Ini kept;
  for (int slot = 1; slot <= kMaxKept; ++slot) {
    const std::string section = SectionName(slot);
    if (section == name || !ini.HasSection(section)) continue;
    for (const std::string& key : ini.Keys(section)) {
      std::string value;
      ini.GetString(section, key, value);
      kept.PutString(section, key, value);
    }
  }
  Save(kept, path);
}

bool FindCut(const Words& device, const char* typed, Words& newWords, std::string& name) {
  runtime::Ini ini;
  if (!ini.ReadFile(runtime::SettingsFileForReading(kFileName))) return false;
  for (int slot = 1; slot <= kMaxKept; ++slot) {
    const std::string section = SectionName(slot);
    if (ini.HasSection(section) && Matches(ini, section, device, typed, newWords)) {
      name = section;
      return true;
    }
  }
  return false;
}

}  // namespace password::change_record
