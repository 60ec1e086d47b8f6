#pragma once
// A password change in progress, kept on the PC until the device holds the
// whole new password. The device takes the three password words one frame
// at a time, so a device that falls silent in the middle is left with the
// first words of the new password and the rest of the old one, which
// neither password matches. The record lets the next password command
// recognise exactly such a cut and finish the change for a user who types
// the old or the new password. It holds no password: a random salt, salted
// hashes of both passwords and of each cut the write can leave, and the new
// password's words sealed with the old password.
#include <array>
#include <cstdint>
#include <string>

namespace password::change_record {

// The device's password words 61, 62, 63 as the image holds them.
using Words = std::array<uint16_t, 3>;

// The order in which a change writes the words, as indices into Words.
inline constexpr std::array<int, 3> kWriteOrder = {0, 1, 2};

// The file beside the settings file (same place rules).
inline constexpr const char* kFileName = "qd500-password-change.ini";
// At most this many changes are kept; a new one replaces the oldest.
inline constexpr int kMaxKept = 8;

// Keeps the change from oldWords (oldText, normalised) to newWords
// (newText) before anything is written, on the port given for the record.
// Its name for Forget, or empty when it could not be kept.
std::string Keep(const Words& oldWords, const char* oldText, const Words& newWords,
                 const char* newText, int port, const std::string& device);

// Removes the change of that name once the device holds the new password.
void Forget(const std::string& name);

// Looks for a kept change that the device's words are a cut of (some words
// new, the others old, in the write order) and whose old or new password is
// typed (normalised). True with its name and the new password's words.
bool FindCut(const Words& device, const char* typed, Words& newWords, std::string& name);

}  // namespace password::change_record
