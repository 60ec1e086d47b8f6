#pragma once
// A cryptographic hash and random bytes, for what the program keeps on disk
// that must not give away the secret it stands for.
#include <array>
#include <string>
#include <string_view>

namespace runtime {

using Sha256Digest = std::array<unsigned char, 32>;

// SHA-256 of the bytes given.
Sha256Digest Sha256(std::string_view bytes);

// count bytes from the system's source of random numbers.
std::string RandomBytes(std::size_t count);

}  // namespace runtime
