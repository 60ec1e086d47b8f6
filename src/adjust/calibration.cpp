#include "adjust/calibration.h"

#include "model/calcpara.h"
#include "model/memmap.h"
#include "model/session.h"

namespace adjust {

namespace mem = model::mem;

Calibration CalibrationOf(const uint16_t* ee) {
  Calibration c;
  c.mulA = static_cast<int16_t>(ee[mem::MulA]);
  c.addB = static_cast<int16_t>(ee[mem::AddB]);
  c.addC = static_cast<int16_t>(ee[mem::AddC]);
  c.sftN = static_cast<unsigned char>(ee[mem::SftN] >> 8);
  return c;
}

void PutCalibration(uint16_t* ee, const Calibration& c) {
  ee[mem::MulA] = static_cast<uint16_t>(c.mulA);
  ee[mem::AddB] = static_cast<uint16_t>(c.addB);
  ee[mem::AddC] = static_cast<uint16_t>(c.addC);
  // With sftN 0x05 and an old word of 0x12A7, the new word is 0x05A7.
  ee[mem::SftN] = static_cast<uint16_t>((c.sftN << 8) | (ee[mem::SftN] & 0xFF));
}

Calibration TrimmedCalibration(model::Session& s, const model::Konfig& cfg) {
  model::Calculate(cfg, 1, s.image, s.maxInput);
  return CalibrationOf(s.image);
}

unsigned char FlagsWithoutLinearization(uint16_t optionFlags) {
  return static_cast<unsigned char>((optionFlags & ~mem::kLinearization) >> 8);
}

}  // namespace adjust
