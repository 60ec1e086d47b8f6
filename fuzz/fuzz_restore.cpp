// Any 128-word image a device may hold is restored into a record and the
// record calculated back into device words as a receive and a later send
// do: no undefined behaviour, and the record holds finite values only.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "linear/linear.h"
#include "model/calcpara.h"
#include "model/konfig.h"
#include "model/restore.h"
#include "model/session.h"

namespace {

bool Finite(const model::Konfig& k) {
  const float values[] = {k.MinOutp,    k.MaxOutp,   k.MinInp,     k.MaxInp,   k.EnergDel,
                          k.DeenergDel, k.TripPoint, k.Hysteresis, k.TrimZero, k.TrimSpan};
  for (float v : values) {
    if (!std::isfinite(v)) return false;
  }
  for (float v : k.LinTable) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

}  // namespace

// The first byte: bit 0 whether the device's options are taken over; bits 1
// to 3 the options in force before (trip output, 100 mA input, EX), so that
// each input stands alone in a session of its own.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const int takeOptions = data[0] & 1;
  model::Session s;
  s.options.TripSupport = (data[0] >> 1) & 1;
  s.options.Inp100mA = (data[0] >> 2) & 1;
  s.options.EXSupport = (data[0] >> 3) & 1;
  ++data;
  --size;
  std::memcpy(s.image, data, std::min(size, sizeof s.image));

  model::Konfig k;
  model::RestoreConfig(s, k, takeOptions);
  linear::BerechneFunktion(k.LinFunkt, k.LinTable, k);
  if (!Finite(k)) std::abort();
  model::BerechneParameter(s, k, 0);
  return 0;
}
