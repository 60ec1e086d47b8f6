#include "password/change_record.h"

#include <sodium.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#include "model/pacascii.h"
#include "runtime/digest.h"
#include "runtime/ini.h"
#include "runtime/paths.h"
#include "runtime/platform.h"
#include "runtime/textfile.h"

namespace password::change_record {

namespace {

constexpr int kPackedBytes = 6;
constexpr int kFirstWord = 61;
constexpr int kVersion = 2;
constexpr std::size_t kKeyBytes = crypto_secretbox_KEYBYTES;
constexpr std::size_t kPayloadBytes = 2 * kPackedBytes;  // old words, new words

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
  // On failure out may hold the pairs decoded so far; an empty hex string succeeds with empty out.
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

// High byte first, so 0x8208 gives 82 08. FromBytes reverses this, and the stored hashes and
// sealed words depend on it.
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

bool Same(const Words& a, const Words& b) {
  return sodium_memcmp(a.data(), b.data(), sizeof a) == 0;
}

// The words a write of newWords over oldWords leaves when it stops after
// `written` of them.
Words Cut(const Words& oldWords, const Words& newWords, int written) {
  // With written 0 this is oldWords. If kWriteOrder began 2, 0, written 2 would give new words 2
  // and 0 and old word 1.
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

// A missing key, bad hex and an empty value all count as absent.
bool Get(const runtime::Ini& ini, const std::string& section, const char* key, std::string& bytes) {
  std::string hex;
  return ini.GetString(section, key, hex) && FromHex(hex, bytes) && !bytes.empty();
}

long long Started(const runtime::Ini& ini, const std::string& section) {
  std::string started;
  ini.GetString(section, "started", started);
  return std::atoll(started.c_str());
}

// A record acts for a day after its change began; one from the future is
// the work of a clock that was wrong and is not trusted either.
bool Live(const runtime::Ini& ini, const std::string& section, long long now) {
  const long long started = Started(ini, section);
  return started > 0 && started <= now + kLifetimeSeconds && now - started < kLifetimeSeconds;
}

bool OnPort(const runtime::Ini& ini, const std::string& section, const std::string& port) {
  std::string device;
  return ini.GetString(section, "device", device) && device == port;
}

long long Now() {
  return static_cast<long long>(std::time(nullptr));
}

// The device's identity under a record's salt (a keyed BLAKE2b hash: the
// tag is no secret, but two records need not show that they name the same
// device).
std::string IdentityHash(const Device& device, const std::string& salt) {
  std::string data = device.port;
  data += '\0';
  for (const uint16_t w : device.words) {
    data += static_cast<char>(w >> 8);
    data += static_cast<char>(w & 0xFF);
  }
  unsigned char out[crypto_generichash_BYTES];
  const std::size_t keyBytes = std::min<std::size_t>(salt.size(), crypto_generichash_KEYBYTES_MAX);
  crypto_generichash(out, sizeof out, reinterpret_cast<const unsigned char*>(data.data()),
                     data.size(), reinterpret_cast<const unsigned char*>(salt.data()), keyBytes);
  return {reinterpret_cast<const char*>(out), sizeof out};
}

// A key from a password, memory-hard so that guessing offline costs as
// much per guess as it does here. False when the system cannot spare the
// memory or the cost given is out of range.
class Key {
 public:
  Key() = default;
  ~Key() { sodium_memzero(key_, sizeof key_); }
  Key(const Key&) = delete;
  Key& operator=(const Key&) = delete;
  bool Derive(const char* text, const std::string& salt, unsigned long long ops, std::size_t mem) {
    if (salt.size() != crypto_pwhash_SALTBYTES || ops < crypto_pwhash_OPSLIMIT_MIN ||
        ops > crypto_pwhash_OPSLIMIT_MODERATE || mem < crypto_pwhash_MEMLIMIT_MIN ||
        mem > crypto_pwhash_MEMLIMIT_MODERATE)
      return false;
    return crypto_pwhash(key_, sizeof key_, text, std::strlen(text),
                         reinterpret_cast<const unsigned char*>(salt.data()), ops, mem,
                         crypto_pwhash_ALG_ARGON2ID13) == 0;
  }
  const unsigned char* data() const { return key_; }

 private:
  unsigned char key_[kKeyBytes] = {};
};

std::string Seal(const Key& key, const unsigned char* payload, std::string& nonce) {
  nonce.assign(crypto_secretbox_NONCEBYTES, '\0');
  randombytes_buf(nonce.data(), nonce.size());
  std::string sealed(crypto_secretbox_MACBYTES + kPayloadBytes, '\0');
  crypto_secretbox_easy(reinterpret_cast<unsigned char*>(sealed.data()), payload, kPayloadBytes,
                        reinterpret_cast<const unsigned char*>(nonce.data()), key.data());
  return sealed;
}

// Opens one of the section's sealed payloads with the key; false when the
// key is not the one it was sealed with (or the box was tampered with).
bool Open(const runtime::Ini& ini, const std::string& section, const char* which, const Key& key,
          unsigned char* payload) {
  std::string nonce, sealed;
  if (!Get(ini, section, (std::string("nonce.") + which).c_str(), nonce) ||
      !Get(ini, section, (std::string("sealed.") + which).c_str(), sealed) ||
      nonce.size() != crypto_secretbox_NONCEBYTES ||
      sealed.size() != crypto_secretbox_MACBYTES + kPayloadBytes)
    return false;
  return crypto_secretbox_open_easy(
             payload, reinterpret_cast<const unsigned char*>(sealed.data()), sealed.size(),
             reinterpret_cast<const unsigned char*>(nonce.data()), key.data()) == 0;
}

bool Cost(const runtime::Ini& ini, const std::string& section, unsigned long long& ops,
          std::size_t& mem) {
  std::string o, m;
  if (!ini.GetString(section, "ops", o) || !ini.GetString(section, "mem", m)) return false;
  ops = std::strtoull(o.c_str(), nullptr, 10);
  mem = static_cast<std::size_t>(std::strtoull(m.c_str(), nullptr, 10));
  return true;
}

bool IsCurrent(const runtime::Ini& ini, const std::string& section) {
  int version = 0;
  return ini.GetInt(section, "version", version) && version == kVersion;
}

bool SameDevice(const runtime::Ini& ini, const std::string& section, const Device& device) {
  std::string salt, identity;
  return Get(ini, section, "salt", salt) && Get(ini, section, "identity", identity) &&
         identity.size() == crypto_generichash_BYTES &&
         sodium_memcmp(identity.data(), IdentityHash(device, salt).data(), identity.size()) == 0;
}

// Where the device's words stand against a current record that opens with
// the typed password.
State StateOf(const runtime::Ini& ini, const std::string& section, const Words& words,
              const char* typed, Words& newWords) {
  std::string salt;
  unsigned long long ops = 0;
  std::size_t mem = 0;
  if (!Get(ini, section, "salt", salt) || !Cost(ini, section, ops, mem)) return State::None;
  std::string order;
  // A record written for another order of the words would name other cuts.
  if (!ini.GetString(section, "order", order) || order != OrderText()) return State::None;
  Key key;
  if (!key.Derive(typed, salt, ops, mem)) return State::None;
  unsigned char payload[kPayloadBytes];
  State state = State::None;
  if (Open(ini, section, "old", key, payload) || Open(ini, section, "new", key, payload)) {
    const Words oldWords = FromBytes({reinterpret_cast<const char*>(payload), kPackedBytes});
    newWords = FromBytes({reinterpret_cast<const char*>(payload) + kPackedBytes, kPackedBytes});
    if (Same(words, newWords)) {
      state = State::Complete;
    } else if (Same(words, oldWords)) {
      // A cut before any word that differs is no cut at all.
      state = State::NotBegun;
    } else {
      for (int k = 1; k < static_cast<int>(kWriteOrder.size()); ++k)
        if (Same(words, Cut(oldWords, newWords, k))) state = State::Cut;
    }
  }
  sodium_memzero(payload, sizeof payload);
  return state;
}

// ---- records of the earlier form --------------------------------------------
// Kept by the version before the sealed records: salted SHA-256 hashes of
// the passwords and of each cut, the new words masked with a hash of the
// old password. Still read, so that a change cut off before the update
// can be finished; written no more, and gone after their day like all.

std::string Hash(const char* purpose, const std::string& salt, std::string_view data) {
  std::string input = std::string(purpose) + '\0' + salt;
  input.append(data);
  const auto digest = runtime::Sha256(input);
  runtime::platform::SecureWipe(input.data(), input.size());
  return {reinterpret_cast<const char*>(digest.data()), digest.size()};
}

// The text is hashed exactly as given, so FindCut needs the typed password in the same form Keep
// received it.
std::string TextHash(const char* purpose, const std::string& salt, const char* text) {
  return Hash(purpose, salt, std::string_view(text, std::strlen(text)));
}

bool SameBytes(const std::string& a, const std::string& b) {
  return a.size() == b.size() && sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

Words Pack(const char* normalised) {
  // Room for 8 characters and the NUL: a longer text is cut here, and PackASCII changes this copy
  // in place, not the caller's text.
  char work[kPackedBytes / 3 * 4 + 1] = {};
  std::snprintf(work, sizeof work, "%s", normalised);
  unsigned char packed[kPackedBytes];
  model::PackASCII(packed, work, kPackedBytes, 10);
  Words w{};
  // Low byte first, unlike Bytes. Eight blanks pack to 82 08 20 82 08 20 and give the words
  // 0x0882, 0x8220, 0x2008.
  for (std::size_t i = 0; i < w.size(); ++i)
    w[i] = static_cast<uint16_t>(packed[2 * i] | (packed[2 * i + 1] << 8));
  runtime::platform::SecureWipe(work, sizeof work);
  runtime::platform::SecureWipe(packed, sizeof packed);
  return w;
}

// The normalised password the words hold.
std::string TextOf(const Words& words) {
  unsigned char packed[kPackedBytes];
  for (std::size_t i = 0; i < words.size(); ++i) {
    packed[2 * i] = static_cast<unsigned char>(words[i] & 0xFF);
    packed[2 * i + 1] = static_cast<unsigned char>(words[i] >> 8);
  }
  char text[kPackedBytes / 3 * 4 + 1] = {};
  model::UnpackASCII(packed, text, kPackedBytes, 10);
  std::string out = text;
  runtime::platform::SecureWipe(text, sizeof text);
  runtime::platform::SecureWipe(packed, sizeof packed);
  return out;
}

State EarlierStateOf(const runtime::Ini& ini, const std::string& section, const Words& device,
                     const char* typed, Words& newWords) {
  std::string order, salt, oldHash, newHash, wordsHash, sealed, cut;
  if (!ini.GetString(section, "order", order) || order != OrderText()) return State::None;
  if (!Get(ini, section, "salt", salt) || !Get(ini, section, "old", oldHash) ||
      !Get(ini, section, "new", newHash) || !Get(ini, section, "words", wordsHash))
    return State::None;
  // These records hashed a cut even where it left the old words as they
  // were; such a device holds the old password and nothing is to finish.
  std::string deviceText = TextOf(device);
  const bool oldWords = SameBytes(TextHash("old", salt, deviceText.c_str()), oldHash);
  runtime::platform::SecureWipe(deviceText.data(), deviceText.size());
  if (oldWords) return State::None;
  const std::string deviceHash = Hash("cut", salt, Bytes(device));
  bool isCut = false;
  for (std::size_t k = 1; k < kWriteOrder.size(); ++k)
    isCut = isCut || (Get(ini, section, ("cut" + std::to_string(k)).c_str(), cut) &&
                      SameBytes(cut, deviceHash));
  if (!isCut) return State::None;
  if (SameBytes(TextHash("new", salt, typed), newHash)) {
    newWords = Pack(typed);
  } else if (SameBytes(TextHash("old", salt, typed), oldHash) &&
             Get(ini, section, "sealed", sealed) &&
             sealed.size() == static_cast<std::size_t>(kPackedBytes)) {
    std::string key = TextHash("seal", salt, typed);
    for (std::size_t i = 0; i < sealed.size(); ++i)
      sealed[i] = static_cast<char>(sealed[i] ^ key[i]);
    newWords = FromBytes(sealed);
    runtime::platform::SecureWipe(sealed.data(), sealed.size());
    runtime::platform::SecureWipe(key.data(), key.size());
  } else {
    return State::None;
  }
  return SameBytes(Hash("words", salt, Bytes(newWords)), wordsHash) ? State::Cut : State::None;
}

// ---- the file ------------------------------------------------------------------

// The record's sections that still act, the others dropped.
void CopySection(const runtime::Ini& from, runtime::Ini& to, const std::string& section) {
  for (const std::string& key : from.Keys(section)) {
    std::string value;
    from.GetString(section, key, value);
    to.PutString(section, key, value);
  }
}

runtime::Ini LiveRecords(const runtime::Ini& ini, long long now) {
  runtime::Ini kept;
  for (int slot = 1; slot <= kMaxKept; ++slot) {
    const std::string section = SectionName(slot);
    if (ini.HasSection(section) && Live(ini, section, now)) CopySection(ini, kept, section);
  }
  return kept;
}

runtime::Ini Without(const runtime::Ini& ini, const std::string& name) {
  runtime::Ini kept;
  for (int slot = 1; slot <= kMaxKept; ++slot) {
    const std::string section = SectionName(slot);
    if (section != name && ini.HasSection(section)) CopySection(ini, kept, section);
  }
  return kept;
}

bool Save(const runtime::Ini& ini, const std::string& path) {
  for (int slot = 1; slot <= kMaxKept; ++slot)
    if (ini.HasSection(SectionName(slot))) return ini.WriteFile(path, runtime::FileMode::OwnerOnly);
  std::error_code ec;
  std::filesystem::remove(path, ec);
  return !ec;
}

bool Ready() {
  return sodium_init() >= 0;
}

}  // namespace

std::string Keep(const Device& device, const Words& oldWords, const char* oldText,
                 const Words& newWords, const char* newText) {
  if (!Ready()) return {};
  const std::string path = runtime::SettingsFileForWriting(kFileName);
  if (path.empty()) return {};
  runtime::Ini read;
  read.ReadFile(path);  // a missing file keeps nothing yet
  const long long now = Now();
  runtime::Ini ini = LiveRecords(read, now);
  // A new change of the device replaces its earlier one: the device was
  // let in with the password it holds, so that one has nothing to finish.
  for (int s = 1; s <= kMaxKept; ++s) {
    const std::string section = SectionName(s);
    if (ini.HasSection(section) && IsCurrent(ini, section) && SameDevice(ini, section, device))
      ini = Without(ini, section);
  }
  // A free slot, else the one kept longest.
  int slot = 0;
  for (int s = 1; s <= kMaxKept && slot == 0; ++s)
    if (!ini.HasSection(SectionName(s))) slot = s;
  if (slot == 0) {
    slot = 1;
    for (int s = 2; s <= kMaxKept; ++s)
      if (Started(ini, SectionName(s)) < Started(ini, SectionName(slot))) slot = s;
  }
  const std::string section = SectionName(slot);
  std::string salt(crypto_pwhash_SALTBYTES, '\0');
  randombytes_buf(salt.data(), salt.size());
  const unsigned long long ops = crypto_pwhash_OPSLIMIT_INTERACTIVE;
  const std::size_t mem = crypto_pwhash_MEMLIMIT_INTERACTIVE;
  unsigned char payload[kPayloadBytes];
  const std::string oldBytes = Bytes(oldWords), newBytes = Bytes(newWords);
  std::memcpy(payload, oldBytes.data(), kPackedBytes);
  std::memcpy(payload + kPackedBytes, newBytes.data(), kPackedBytes);
  std::string oldNonce, newNonce, oldSealed, newSealed;
  bool sealed = false;
  {
    Key oldKey, newKey;
    if (oldKey.Derive(oldText, salt, ops, mem) && newKey.Derive(newText, salt, ops, mem)) {
      oldSealed = Seal(oldKey, payload, oldNonce);
      newSealed = Seal(newKey, payload, newNonce);
      sealed = true;
    }
  }
  sodium_memzero(payload, sizeof payload);
  if (!sealed) return {};
  runtime::Ini fresh;
  fresh.PutInt(section, "version", kVersion);
  fresh.PutString(section, "started", std::to_string(now));
  fresh.PutString(section, "device", device.port);
  fresh.PutString(section, "identity", Hex(IdentityHash(device, salt)));
  fresh.PutString(section, "order", OrderText());
  fresh.PutString(section, "salt", Hex(salt));
  fresh.PutString(section, "ops", std::to_string(ops));
  fresh.PutString(section, "mem", std::to_string(mem));
  fresh.PutString(section, "nonce.old", Hex(oldNonce));
  fresh.PutString(section, "sealed.old", Hex(oldSealed));
  fresh.PutString(section, "nonce.new", Hex(newNonce));
  fresh.PutString(section, "sealed.new", Hex(newSealed));
  // The slot's earlier keys go with the section it replaces.
  runtime::Ini out = Without(ini, section);
  CopySection(fresh, out, section);
  return Save(out, path) ? section : std::string();
}

void Forget(const std::string& name) {
  const std::string path = runtime::SettingsFileForWriting(kFileName);
  runtime::Ini ini;
  if (path.empty() || !ini.ReadFile(path)) return;
  Save(Without(LiveRecords(ini, Now()), name), path);
}

bool AnyFor(const std::string& port) {
  runtime::Ini ini;
  if (!ini.ReadFile(runtime::SettingsFileForReading(kFileName))) return false;
  const long long now = Now();
  for (int slot = 1; slot <= kMaxKept; ++slot) {
    const std::string section = SectionName(slot);
    if (ini.HasSection(section) && Live(ini, section, now) && OnPort(ini, section, port))
      return true;
  }
  return false;
}

Found Find(const Device& device, const Words& words, const char* typed) {
  Found found;
  runtime::Ini ini;
  if (!Ready() || !ini.ReadFile(runtime::SettingsFileForReading(kFileName))) return found;
  const long long now = Now();
  // The newest change of the device first: an earlier one may have been
  // overtaken by it.
  std::vector<int> slots;
  for (int slot = 1; slot <= kMaxKept; ++slot) {
    const std::string section = SectionName(slot);
    if (ini.HasSection(section) && Live(ini, section, now) && OnPort(ini, section, device.port))
      slots.push_back(slot);
  }
  std::stable_sort(slots.begin(), slots.end(), [&ini](int a, int b) {
    return Started(ini, SectionName(a)) > Started(ini, SectionName(b));
  });
  for (const int slot : slots) {
    const std::string section = SectionName(slot);
    Words newWords{};
    State state = State::None;
    if (IsCurrent(ini, section)) {
      if (SameDevice(ini, section, device)) state = StateOf(ini, section, words, typed, newWords);
    } else {
      state = EarlierStateOf(ini, section, words, typed, newWords);
    }
    if (state != State::None) {
      found.state = state;
      found.newWords = newWords;
      found.name = section;
      return found;
    }
  }
  return found;
}

}  // namespace password::change_record
