#include "transfer/transfer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "files/settings.h"
#include "linear/linear.h"
#include "link/kommun.h"
#include "model/calcpara.h"
#include "model/device_checks.h"
#include "model/memmap.h"
#include "model/message_ids.h"
#include "model/options.h"
#include "model/restore.h"
#include "password/passwort.h"
#include "runtime/popup.h"
#include "runtime/rs232.h"

namespace transfer {

namespace mem = model::mem;
using model::EE;

namespace {

constexpr unsigned char Addr(int word) {
  return static_cast<unsigned char>(mem::ByteAddress(word));
}

// Words of the configuration block from MulA: up to the table codes, and
// through them when the device holds a characteristic table.
constexpr int ConfigBlockWords(bool table) {
  return (table ? mem::LinCodes + model::kTablePoints : mem::LinCodes) - mem::MulA;
}
static_assert(ConfigBlockWords(true) == 97 && ConfigBlockWords(false) == 40);

void FlushQueues() {
  runtime::rs232::FlushOutQ(kommun::CommPort);
  runtime::rs232::FlushInQ(kommun::CommPort);
}

// Words 16..19, 30, the configuration block and 121..127, as the device has
// them.
bool ReadConfigurationWords() {
  if (kommun::RdEEProm(Addr(mem::DeviceOptions), 4, 0) != 0) return false;
  if (kommun::RdEEProm(Addr(mem::OptionFlags), 1, 0) != 0) return false;
  const int n = ConfigBlockWords((EE[mem::OptionFlags] & mem::kLinearization) != 0);
  if (kommun::RdEEProm(Addr(mem::MulA), n, 1) != 0) return false;
  return kommun::RdEEProm(Addr(mem::OutBegin), 7, 0) == 0;
}

// The table the device holds, in percent of the trimmed output span, read
// back on the very codes of that span the table was sent with.
void TableFromDevice(model::Konfig& cfg) {
  const uint16_t fullScale =
      cfg.OutpType == model::kOutpTypeCurrent ? EE[mem::CurrFullScale] : EE[mem::VoltFullScale];
  const float F = static_cast<float>(fullScale / 1000.0);
  const auto [lo, hi] =
      model::TrimmedOutputCodes(cfg.MinOutp, cfg.MaxOutp, cfg.TrimZero, cfg.TrimSpan, F);
  // A device without an output full scale, or a zero span, has no table that
  // could be expressed in percent; keep the function's own table then.
  if (!(F > 0.0f) || !(hi != lo) || !std::isfinite(lo) || !std::isfinite(hi)) return;
  for (int i = 0; i < model::kTablePoints; ++i) {
    const auto code = static_cast<int16_t>(EE[mem::LinCodes + i]);
    const float v = static_cast<float>(100.0 * (code - lo) / (hi - lo));
    cfg.LinTable[cfg.Inversion != model::kInversionOff ? model::kTablePoints - 1 - i : i] = v;
  }
}

// Trip-output variant: a device that differs from the option may still be
// sent to, with the trip function off, once the user agrees.
bool TripVariantAccepted() {
  const model::TripVariantConflict conflict = model::CheckTripVariant(EE, model::TripSupport);
  if (conflict == model::TripVariantConflict::None) return true;
  const bool deviceHasTrip = conflict == model::TripVariantConflict::DeviceHasTrip;
  if (deviceHasTrip
          ? !runtime::Warning(model::kWarningKindWithTrip, model::kWarningDeviceWithTrip)
          : !runtime::Warning(model::kWarningKindWithoutTrip, model::kWarningDeviceWithoutTrip))
    return false;
  model::Save.TripType = model::kTripTypeNone;
  model::TripSupport = deviceHasTrip ? 1 : 0;
  files::NewINIFile(kommun::CommPort);
  return true;
}

// The limits the device reports about itself; each conflict is its own message.
bool WithinDeviceLimits() {
  const auto c = model::CheckDeviceLimits(model::Save, EE, model::Inp100mA);
  if (!c) return true;
  runtime::Error(c->kind, c->number, c->value);
  return false;
}

// Steps of the send between opening the progress window and closing it.
SendResult CheckedSend(uint16_t passwordFlags) {
  // The password words are read just before the write so that the block
  // 24..63 puts back what the device holds, never an older image.
  if (kommun::RdEEProm(Addr(mem::DeviceOptions), 4, 0) != 0) return SendResult::Aborted;
  if (kommun::RdEEProm(Addr(mem::PasswordWords), 3, 0) != 0) return SendResult::Aborted;
  if (!TripVariantAccepted()) return SendResult::Aborted;
  if (!WithinDeviceLimits()) return SendResult::Aborted;

  model::BerechneParameter(model::Save, 0);
  EE[mem::FunctionFlags] |= passwordFlags;

  // A block that fails after all retries leaves the device with a partial
  // configuration; writing the next block would not make it whole, so the
  // send stops there, but the device is still restarted so that it runs from
  // whatever its memory now holds.
  const int n = ConfigBlockWords(model::Save.LinFunkt != model::kLinFunktLinear);
  bool written = kommun::WrEEProm(Addr(mem::MulA), n, 1) == 0;
  if (written) written = kommun::WrEEProm(Addr(mem::OutBegin), 7, 0) == 0;
  const bool restarted = kommun::ResetQD() == 0;
  return written && restarted ? SendResult::Sent : SendResult::WriteFailed;
}

}  // namespace

int LeseKonfig(model::Konfig& cfg, int takeOptions) {
  if (!kommun::InitInterface()) {
    kommun::CloseInterface();
    return 0;
  }
  FlushQueues();
  runtime::TransferWindow(0, 0, 0.0);
  if (!ReadConfigurationWords()) {
    runtime::TransferWindow(1, 0, 0.0);
    kommun::CloseInterface();
    return 0;
  }
  runtime::TransferWindow(2, 100, 0.0);
  model::RestoreConfig(cfg, takeOptions);
  kommun::ReqAlarmState =
      ((EE[mem::DeviceOptions] & mem::kOptTripOutput) && cfg.TripType != model::kTripTypeNone) ? 1
                                                                                               : 0;
  linear::BerechneFunktion(cfg.LinFunkt, cfg.LinTable, cfg);
  if (cfg.LinFunkt != model::kLinFunktLinear) TableFromDevice(cfg);
  runtime::TransferWindow(1, 0, 0.0);
  return 1;
}

int ReceiveConfiguration() {
  // A receive that fails or is cancelled part way leaves the program as it
  // was: the memory image too, which the measurement and the password
  // state go by.
  files::Image before;
  std::copy(std::begin(EE), std::end(EE), before.begin());
  if (!LeseKonfig(model::Lese, 1)) {
    std::copy(before.begin(), before.end(), std::begin(EE));
    return 0;
  }
  kommun::CloseInterface();
  model::Save = model::Lese;
  model::KeepSave();
  files::NewINIFile(kommun::CommPort);
  return 1;
}

int ReadForCompare(const model::Konfig& record, model::Konfig& device, files::Image& words) {
  if (!LeseKonfig(device, 0)) return 0;
  const bool deviceTable = (EE[mem::OptionFlags] & mem::kLinearization) != 0;
  const bool read = deviceTable || record.LinFunkt == model::kLinFunktLinear ||
                    kommun::RdEEProm(Addr(mem::LinCodes), model::kTablePoints, 0) == 0;
  kommun::CloseInterface();
  std::copy(std::begin(EE), std::end(EE), words.begin());
  return read ? 1 : 0;
}

VerifyResult VerifySend(std::vector<files::WordDiff>& differing) {
  differing.clear();
  files::Image sent;
  std::copy(std::begin(EE), std::end(EE), sent.begin());
  const bool table = model::Save.LinFunkt != model::kLinFunktLinear;
  if (!kommun::InitInterface()) {
    kommun::CloseInterface();
    return VerifyResult::ReadFailed;
  }
  FlushQueues();
  runtime::TransferWindow(0, 0, 0.0);
  const int n = ConfigBlockWords(table);
  const bool read = kommun::RdEEProm(Addr(mem::MulA), n, 1) == 0 &&
                    kommun::RdEEProm(Addr(mem::OutBegin), 7, 0) == 0;
  runtime::TransferWindow(1, 0, 0.0);
  kommun::CloseInterface();
  if (!read) return VerifyResult::ReadFailed;
  files::Image device;
  std::copy(std::begin(EE), std::end(EE), device.begin());
  differing = files::DifferingWords(device, sent, table);
  return differing.empty() ? VerifyResult::Verified : VerifyResult::Differs;
}

SendResult SendConfiguration() {
  if (!kommun::InitInterface()) return SendResult::NotStarted;
  FlushQueues();
  if (!password::CheckPassword(0x40)) {
    kommun::CloseInterface();
    return SendResult::NotStarted;
  }
  const auto passwordFlags = static_cast<uint16_t>(EE[mem::FunctionFlags] & mem::kPasswordFlags);
  runtime::TransferWindow(0, 0, 0.0);
  const SendResult result = CheckedSend(passwordFlags);
  runtime::TransferWindow(1, 0, 0.0);
  kommun::CloseInterface();
  // What the device now holds is Save; a partial write leaves the device
  // with something else, so the changes still count as unsaved.
  if (result == SendResult::Sent) model::KeepSave();
  return result;
}

}  // namespace transfer
