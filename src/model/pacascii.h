#pragma once
// Packed text: four 6-bit characters in three bytes (the packed ASCII of
// HART). Tag and password fields are 6 bytes (8 characters), the descriptor
// 36 bytes (48 characters).

#include <string>

namespace model {

// Longest field either operation works on; a larger nbytes is cut to it.
constexpr int kPackedMaxBytes = 60;

// Normalises text in place (capitals, a line feed becomes an apostrophe,
// blanks fill it to n = nbytes / 3 * 4 characters, NUL at position n) and
// packs those n characters into packed[0 .. nbytes). text needs n + 1
// bytes. special is not used; it keeps the call symmetric to UnpackASCII.
void PackASCII(unsigned char* packed, char* text, int nbytes, int special);

// Unpacks nbytes of packed into text (n + 1 bytes): apostrophes become
// special, trailing blanks are dropped.
void UnpackASCII(const unsigned char* packed, char* text, int nbytes, int special);

// Typed text (UTF-8, as windows and terminals hand it over) one byte per
// character in Latin-1, the character set the packed text folds from, so
// that a field's characters are counted as the user typed them. Writes at
// most size - 1 characters and a NUL into out. A character beyond Latin-1
// becomes '?'; a byte that starts no valid UTF-8 sequence is taken as the
// Latin-1 character it is, so text from a Latin-1 terminal keeps its
// letters.
void Latin1FromTyped(const char* typed, char* out, int size);

// Typed text (UTF-8) in the characters a packed text holds: capitals,
// digits, the blank and the signs between them, and line feeds. A letter
// with an accent loses it (é → E); umlauts, ß, æ and œ are written out as
// is usual where the letter is missing (ä → AE, ß → SS); a few signs get
// their usual spelling (° → DEG, µ → U, € → EUR, dashes → -); any other
// character becomes '?'. A byte that starts no valid UTF-8 sequence is
// taken as the Latin-1 character it is.
std::string TextForDevice(const char* typed);

}  // namespace model
