// A hostile RFC 2217 server: whatever bytes it sends, in whatever pieces,
// the client neither crashes nor grows without bound, passes on no more data
// than came, answers each request at most once, and never leaves a phase it
// has decided (refused stays refused).
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "runtime/rfc2217.h"

namespace r = runtime::rfc2217;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte cuts the rest into pieces, as a socket may deliver it.
  const std::size_t piece = 1 + data[0] % 64;
  r::Client client({});
  r::Bytes out, answer;
  std::size_t fed = 0;
  bool refused = false;
  for (std::size_t at = 1; at < size; at += piece) {
    const std::size_t n = at + piece <= size ? piece : size - at;
    client.Take(data + at, n, out, answer);
    fed += n;
    if (out.size() > fed) std::abort();
    if (refused && client.phase() != r::Client::Phase::Refused) std::abort();
    refused = client.phase() == r::Client::Phase::Refused;
  }
  // Answers: three bytes for each of the 256 options in each direction at
  // most, and the line settings once.
  if (answer.size() > 2 * 256 * 3 + 64) std::abort();
  r::Bytes escaped;
  r::Client::Escape(data, size, escaped);
  r::Client back({});
  r::Bytes again, none;
  back.Take(escaped.data(), escaped.size(), again, none);
  if (again != r::Bytes(data, data + size) || !none.empty()) std::abort();
  return 0;
}
