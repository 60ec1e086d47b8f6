#pragma once
// A password change in progress, kept on the PC until the device holds the
// whole new password. The device takes the three password words one frame
// at a time, so a device that falls silent in the middle is left with the
// first words of the new password and the rest of the old one, which
// neither password matches. The record lets the next password command on
// the same port and the same device recognise such a cut and finish the
// change for a user who types the old or the new password.
//
// It holds no password and nothing a guess can be checked against cheaply:
// the old and the new words are sealed (crypto_secretbox) twice, once under
// a key derived from the old password and once under one from the new
// password (crypto_pwhash, Argon2id, memory-hard), so each guess offline
// costs a full key derivation. Beside them, in the clear, the port, a hash
// of what identifies the device, and the time the change began: a record
// older than a day no longer acts and is dropped.
#include <array>
#include <cstdint>
#include <string>

namespace password::change_record {

// The device's password words 61, 62, 63 as the image holds them.
using Words = std::array<uint16_t, 3>;

// The order in which a change writes the words, as indices into Words.
inline constexpr std::array<int, 3> kWriteOrder = {0, 1, 2};

// The file beside the settings file (same place rules), open to its owner
// only.
inline constexpr const char* kFileName = "qd500-password-change.ini";
// At most this many changes are kept; a new one replaces the oldest.
inline constexpr int kMaxKept = 8;
// A record acts for this long after its change began.
inline constexpr long long kLifetimeSeconds = 24 * 60 * 60;

// What tells the device apart besides its password: the port it is on and
// the words it holds that no password command writes and that differ from
// device to device: the factory words 16 to 19 (variant and limits) and the
// tag, words 58 to 60.
inline constexpr int kFactoryWord = 16, kFactoryWords = 4;
inline constexpr int kTagWord = 58, kTagWords = 3;
struct Device {
  std::string port;  // the port's system name
  std::array<uint16_t, kFactoryWords + kTagWords> words{};
};

// Keeps the change from oldWords (oldText, normalised) to newWords
// (newText) before anything is written. Its name for Forget, or empty when
// it could not be kept.
std::string Keep(const Device& device, const Words& oldWords, const char* oldText,
                 const Words& newWords, const char* newText);

// Removes the change of that name once the device holds the new password
// (or is known never to have taken any of it).
void Forget(const std::string& name);

// Whether a change on this port may be kept (so that the device's other
// words are worth reading for Find).
bool AnyFor(const std::string& port);

// What a kept change of this device says about its password words.
enum class State {
  None,      // no change of this device opens with the typed password
  NotBegun,  // the device still holds the old password: nothing to finish
  Cut,       // some words new, the others old: the new words must follow
  Complete,  // the device holds the whole new password already
};
struct Found {
  State state = State::None;
  Words newWords{};
  std::string name;
};
// Looks for a live change of this device whose old or new password is
// typed (normalised), and tells where the device's words stand.
Found Find(const Device& device, const Words& words, const char* typed);

}  // namespace password::change_record
