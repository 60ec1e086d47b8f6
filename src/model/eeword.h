#pragma once
// Field access on the memory image: the bytes of a word, floats spread over
// two words, packed text bytes stored two per word. Shared by the
// calculation (record to words) and the restore step (words to record) so
// that both read the layout the same way.
#include <bit>
#include <cstdint>

namespace model::mem {

inline int HighByte(uint16_t w) {
  return w >> 8;
}
inline int LowByte(uint16_t w) {
  return w & 0xFF;
}

inline void SetHighByte(uint16_t& w, int b) {
  w = static_cast<uint16_t>((w & 0x00FF) | ((b & 0xFF) << 8));
}
inline void SetLowByte(uint16_t& w, int b) {
  w = static_cast<uint16_t>((w & 0xFF00) | (b & 0xFF));
}

// Signed words are plain two's complement.
inline int Signed(uint16_t w) {
  return static_cast<int16_t>(w);
}

// IEEE single: bits 0..15 in the first word, bits 16..31 in the second.
inline void PutFloat(uint16_t* ee, int word, float v) {
  const uint32_t u = std::bit_cast<uint32_t>(v);
  ee[word] = static_cast<uint16_t>(u & 0xFFFFu);
  ee[word + 1] = static_cast<uint16_t>(u >> 16);
}
inline float GetFloat(const uint16_t* ee, int word) {
  const uint32_t u = static_cast<uint32_t>(ee[word]) | (static_cast<uint32_t>(ee[word + 1]) << 16);
  return std::bit_cast<float>(u);
}

// Text bytes: byte 2j in the low byte, byte 2j + 1 in the high byte.
inline void PutText(uint16_t* ee, int word, const unsigned char* bytes, int nbytes) {
  for (int i = 0; i + 1 < nbytes; i += 2)
    ee[word + i / 2] = static_cast<uint16_t>(bytes[i] | (bytes[i + 1] << 8));
}
inline void GetText(const uint16_t* ee, int word, unsigned char* bytes, int nbytes) {
  for (int i = 0; i + 1 < nbytes; i += 2) {
    bytes[i] = static_cast<unsigned char>(LowByte(ee[word + i / 2]));
    bytes[i + 1] = static_cast<unsigned char>(HighByte(ee[word + i / 2]));
  }
}

}  // namespace model::mem
