// On Qt's hash and the system's random numbers, which every platform the
// program runs on has.
#include <QCryptographicHash>
#include <QRandomGenerator>
#include <algorithm>
#include <cstring>

#include "runtime/digest.h"

namespace runtime {

Sha256Digest Sha256(std::string_view bytes) {
  const QByteArray hash =
      QCryptographicHash::hash(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())),
                               QCryptographicHash::Sha256);
  Sha256Digest out{};
  std::memcpy(out.data(), hash.constData(), std::min<std::size_t>(out.size(), hash.size()));
  return out;
}

std::string RandomBytes(std::size_t count) {
  std::string out(count, '\0');
  for (auto& c : out) c = static_cast<char>(QRandomGenerator::system()->generate() & 0xFF);
  return out;
}

}  // namespace runtime
