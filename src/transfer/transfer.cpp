#include "transfer/transfer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "files/configfile.h"
#include "files/settings.h"
#include "linear/linear.h"
#include "link/kommun.h"
#include "link/operation_entry.h"
#include "model/calcpara.h"
#include "model/device_checks.h"
#include "model/memmap.h"
#include "model/message_ids.h"
#include "model/operation_log.h"
#include "model/options.h"
#include "model/restore.h"
#include "model/session.h"
#include "password/passwort.h"
#include "runtime/popup.h"
#include "runtime/rs232.h"

namespace transfer {

namespace mem = model::mem;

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

void FlushQueues(const kommun::LinkState& link) {
  runtime::rs232::FlushOutQ(link.CommPort);
  runtime::rs232::FlushInQ(link.CommPort);
}

// Word 30, the configuration block and 121..127, as the device has them.
bool ReadConfigurationBlock(model::Session& s) {
  if (kommun::RdEEProm(s, Addr(mem::OptionFlags), 1, 0) != 0) return false;
  const int n = ConfigBlockWords((s.image[mem::OptionFlags] & mem::kLinearization) != 0);
  if (kommun::RdEEProm(s, Addr(mem::MulA), n, 1) != 0) return false;
  return kommun::RdEEProm(s, Addr(mem::OutBegin), 7, 0) == 0;
}

// Words 16..19, 30, the configuration block and 121..127, as the device has
// them.
bool ReadConfigurationWords(model::Session& s) {
  return kommun::RdEEProm(s, Addr(mem::DeviceOptions), 4, 0) == 0 && ReadConfigurationBlock(s);
}

// The table the device holds, in percent of the trimmed output span, read
// back on the very codes of that span the table was sent with.
void TableFromDevice(const model::Session& s, model::Konfig& cfg) {
  const uint16_t fullScale = cfg.OutpType == model::kOutpTypeCurrent ? s.image[mem::CurrFullScale]
                                                                     : s.image[mem::VoltFullScale];
  const float F = static_cast<float>(fullScale / 1000.0);
  const auto [lo, hi] =
      model::TrimmedOutputCodes(cfg.MinOutp, cfg.MaxOutp, cfg.TrimZero, cfg.TrimSpan, F);
  // A device without an output full scale, or a zero span, has no table that
  // could be expressed in percent; keep the function's own table then.
  if (!(F > 0.0f) || !(hi != lo) || !std::isfinite(lo) || !std::isfinite(hi)) return;
  for (int i = 0; i < model::kTablePoints; ++i) {
    const auto code = static_cast<int16_t>(s.image[mem::LinCodes + i]);
    const float v = static_cast<float>(100.0 * (code - lo) / (hi - lo));
    cfg.LinTable[cfg.Inversion != model::kInversionOff ? model::kTablePoints - 1 - i : i] = v;
  }
}

// What the device holds as a whole: the words a receive reads and the
// record made of them.
model::DeviceState StateOf(const model::Session& s, const model::Konfig& cfg, int tripSupport) {
  model::DeviceState state;
  const bool table = (s.image[mem::OptionFlags] & mem::kLinearization) != 0;
  model::TakeWords(state.memory, s.image, mem::DeviceOptions, 4);
  model::TakeWords(state.memory, s.image, mem::OptionFlags, 1);
  model::TakeWords(state.memory, s.image, mem::MulA, ConfigBlockWords(table));
  model::TakeWords(state.memory, s.image, mem::OutBegin, 7);
  state.hasConfig = true;
  state.config = cfg;
  state.tripSupport = tripSupport;
  return state;
}

// An operation that ended without its result: stopped, or failed.
model::OperationOutcome Unfinished(const model::Session& s) {
  return kommun::StopRequested(s.link) ? model::OperationOutcome::Interrupted
                                       : model::OperationOutcome::Failed;
}

// Trip-output variant: a device that differs from the option may still be
// sent to, with the trip function off, once the user agrees.
bool TripVariantAccepted(model::Session& s) {
  const model::TripVariantConflict conflict =
      model::CheckTripVariant(s.image, s.options.TripSupport);
  if (conflict == model::TripVariantConflict::None) return true;
  const bool deviceHasTrip = conflict == model::TripVariantConflict::DeviceHasTrip;
  if (deviceHasTrip ? !runtime::Warning(s.link.popups, model::kWarningKindWithTrip,
                                        model::kWarningDeviceWithTrip)
                    : !runtime::Warning(s.link.popups, model::kWarningKindWithoutTrip,
                                        model::kWarningDeviceWithoutTrip))
    return false;
  s.edited.TripType = model::kTripTypeNone;
  model::SetTripSupport(s, deviceHasTrip ? 1 : 0);
  return true;
}

// The limits the device reports about itself; each conflict is its own message.
bool WithinDeviceLimits(const model::Session& s) {
  const auto c = model::CheckDeviceLimits(s.edited, s.image, s.options.Inp100mA);
  if (!c) return true;
  runtime::Error(s.link.popups, c->kind, c->number, c->value);
  return false;
}

// The record the image holds, with its table, as a receive makes it.
model::Konfig RecordOfImage(const model::Session& s, int tripPossible) {
  model::Konfig cfg = model::Restore(s.image, model::Konfig{}, tripPossible);
  linear::BerechneFunktion(cfg.LinFunkt, cfg.LinTable, cfg);
  if (cfg.LinFunkt != model::kLinFunktLinear) TableFromDevice(s, cfg);
  return cfg;
}

// What the device holds before a send overwrites it, for its history. The
// image is put back afterwards, so that the send writes exactly the words
// it would write unrecorded. false when the read failed (after all its
// retries, its message shown) or was stopped: the as-found state is then
// unknown.
bool ReadAsFound(model::Session& s, model::DeviceState& found) {
  found = {};
  std::array<uint16_t, model::kEEWords> before;
  std::copy(std::begin(s.image), std::end(s.image), before.begin());
  // Words 16..19 were read just before.
  const bool read = ReadConfigurationBlock(s);
  if (read) {
    const int trip = (s.image[mem::DeviceOptions] & mem::kOptTripOutput) ? 1 : 0;
    found = StateOf(s, RecordOfImage(s, trip), trip);
  }
  std::copy(before.begin(), before.end(), std::begin(s.image));
  return read;
}

// Steps of the send between opening the progress window and closing it.
SendResult CheckedSend(model::Session& s, uint16_t passwordFlags, model::OperationEntry& entry) {
  // The password words are read just before the write so that the block
  // 24..63 puts back what the device holds, never an older image.
  if (kommun::RdEEProm(s, Addr(mem::DeviceOptions), 4, 0) != 0) return SendResult::Aborted;
  if (kommun::RdEEProm(s, Addr(mem::PasswordWords), 3, 0) != 0) return SendResult::Aborted;
  // A device that fails the as-found read after all its retries is gone
  // more likely than not: the send stops before writing, with the one
  // message the read has shown, rather than meeting 30 more silent
  // attempts and a second message at its first word.
  if (s.operationLog != nullptr && !ReadAsFound(s, entry.asFound)) return SendResult::Aborted;
  model::TakeWords(entry.asFound.memory, s.image, mem::DeviceOptions, 4);
  if (!TripVariantAccepted(s)) return SendResult::Aborted;
  if (!WithinDeviceLimits(s)) return SendResult::Aborted;

  model::Calculate(s.edited, 0, s.image, s.maxInput);
  s.image[mem::FunctionFlags] |= passwordFlags;

  // A block that fails after all retries leaves the device with a partial
  // configuration; writing the next block would not make it whole, so the
  // send stops there, but the device is still restarted so that it runs from
  // whatever its memory now holds. The failure has been shown already and
  // the device has just failed 30 attempts: the restart is tried once.
  const int n = ConfigBlockWords(s.edited.LinFunkt != model::kLinFunktLinear);
  bool written = kommun::WrEEProm(s, Addr(mem::MulA), n, 1) == 0;
  if (written) written = kommun::WrEEProm(s, Addr(mem::OutBegin), 7, 0) == 0;
  const bool restarted = (written ? kommun::ResetQD(s.link) : kommun::RestartOnce(s.link)) == 0;
  if (written) {
    entry.asLeft = StateOf(s, s.edited, s.options.TripSupport);
  } else {
    // Which words reached the device is not known; the words it was to get are.
    entry.asLeft.memory = entry.asFound.memory;
  }
  return written && restarted ? SendResult::Sent : SendResult::WriteFailed;
}

}  // namespace

int LeseKonfig(model::Session& s, model::Konfig& cfg, int takeOptions) {
  if (!kommun::InitInterface(s.link)) {
    kommun::CloseInterface(s.link);
    return 0;
  }
  FlushQueues(s.link);
  runtime::TransferWindow(s.link.popups, 0, 0, 0.0);
  if (!ReadConfigurationWords(s)) {
    runtime::TransferWindow(s.link.popups, 1, 0, 0.0);
    kommun::CloseInterface(s.link);
    return 0;
  }
  runtime::TransferWindow(s.link.popups, 2, 100, 0.0);
  model::RestoreConfig(s, cfg, takeOptions);
  s.link.ReqAlarmState =
      ((s.image[mem::DeviceOptions] & mem::kOptTripOutput) && cfg.TripType != model::kTripTypeNone)
          ? 1
          : 0;
  linear::BerechneFunktion(cfg.LinFunkt, cfg.LinTable, cfg);
  if (cfg.LinFunkt != model::kLinFunktLinear) TableFromDevice(s, cfg);
  runtime::TransferWindow(s.link.popups, 1, 0, 0.0);
  return 1;
}

int ReceiveConfiguration(model::Session& s) {
  kommun::OperationEntry op(s, model::OperationKind::Receive);
  // A receive that fails or is cancelled part way leaves the program as it
  // was: the memory image too, which the measurement and the password
  // state go by.
  files::Image before;
  std::copy(std::begin(s.image), std::end(s.image), before.begin());
  if (!LeseKonfig(s, s.lastRead, 1)) {
    std::copy(before.begin(), before.end(), std::begin(s.image));
    op.End(Unfinished(s));
    return 0;
  }
  kommun::CloseInterface(s.link);
  s.edited = s.lastRead;
  model::KeepSave(s);  // the options taken from the device are already saved
  model::DeviceHolds(s, s.link.CommPort, s.edited);
  op.entry().asFound = StateOf(s, s.lastRead, s.options.TripSupport);
  op.entry().asLeft = op.entry().asFound;
  op.End(model::OperationOutcome::Done);
  return 1;
}

int ReadForCompare(model::Session& s, const model::Konfig& record, model::Konfig& device,
                   files::Image& words) {
  kommun::OperationEntry op(s, model::OperationKind::Compare);
  if (!LeseKonfig(s, device, 0)) {
    op.End(Unfinished(s));
    return 0;
  }
  const bool deviceTable = (s.image[mem::OptionFlags] & mem::kLinearization) != 0;
  const bool read = deviceTable || record.LinFunkt == model::kLinFunktLinear ||
                    kommun::RdEEProm(s, Addr(mem::LinCodes), model::kTablePoints, 0) == 0;
  kommun::CloseInterface(s.link);
  std::copy(std::begin(s.image), std::end(s.image), words.begin());
  op.entry().sourceFile = s.fileName;
  op.entry().asFound =
      StateOf(s, device, (s.image[mem::DeviceOptions] & mem::kOptTripOutput) ? 1 : 0);
  if (!deviceTable && read && record.LinFunkt != model::kLinFunktLinear)
    model::TakeWords(op.entry().asFound.memory, s.image, mem::LinCodes, model::kTablePoints);
  op.entry().asLeft = op.entry().asFound;
  if (!read) {
    op.End(Unfinished(s));
    return 0;
  }
  // Whether the two differ is for the caller to tell; the read is what is kept.
  op.End(model::OperationOutcome::Done);
  return 1;
}

VerifyResult VerifySend(model::Session& s, std::vector<files::WordDiff>& differing) {
  kommun::OperationEntry op(s, model::OperationKind::Verify);
  op.entry().sourceFile = s.fileName;
  differing.clear();
  files::Image sent;
  std::copy(std::begin(s.image), std::end(s.image), sent.begin());
  const bool table = s.edited.LinFunkt != model::kLinFunktLinear;
  if (!kommun::InitInterface(s.link)) {
    kommun::CloseInterface(s.link);
    op.End(Unfinished(s));
    return VerifyResult::ReadFailed;
  }
  FlushQueues(s.link);
  runtime::TransferWindow(s.link.popups, 0, 0, 0.0);
  const int n = ConfigBlockWords(table);
  const bool read = kommun::RdEEProm(s, Addr(mem::MulA), n, 1) == 0 &&
                    kommun::RdEEProm(s, Addr(mem::OutBegin), 7, 0) == 0;
  runtime::TransferWindow(s.link.popups, 1, 0, 0.0);
  kommun::CloseInterface(s.link);
  if (!read) {
    op.End(Unfinished(s));
    return VerifyResult::ReadFailed;
  }
  files::Image device;
  std::copy(std::begin(s.image), std::end(s.image), device.begin());
  differing = files::DifferingWords(device, sent, table);
  model::TakeWords(op.entry().asFound.memory, s.image, mem::MulA, n);
  model::TakeWords(op.entry().asFound.memory, s.image, mem::OutBegin, 7);
  op.entry().asLeft = op.entry().asFound;
  if (!differing.empty()) {
    model::DeviceDiffers(s, s.link.CommPort);
    op.End(model::OperationOutcome::Differs,
           std::to_string(differing.size()) + " words read back otherwise than sent.");
    return VerifyResult::Differs;
  }
  model::DeviceHolds(s, s.link.CommPort, s.edited);
  op.End(model::OperationOutcome::Done);
  return VerifyResult::Verified;
}

SendResult SendConfiguration(model::Session& s) {
  kommun::OperationEntry op(s, model::OperationKind::Send);
  op.entry().sourceFile = s.fileName;
  if (!kommun::InitInterface(s.link)) {
    op.End(model::OperationOutcome::Failed);
    return SendResult::NotStarted;
  }
  FlushQueues(s.link);
  if (!password::CheckPassword(s, 0x40)) {
    kommun::CloseInterface(s.link);
    op.End(op.LinkFailed() ? model::OperationOutcome::Failed : model::OperationOutcome::Refused);
    return SendResult::NotStarted;
  }
  const auto passwordFlags =
      static_cast<uint16_t>(s.image[mem::FunctionFlags] & mem::kPasswordFlags);
  runtime::TransferWindow(s.link.popups, 0, 0, 0.0);
  const SendResult result = CheckedSend(s, passwordFlags, op.entry());
  runtime::TransferWindow(s.link.popups, 1, 0, 0.0);
  kommun::CloseInterface(s.link);
  // What the device now holds is Save; a partial write leaves it with
  // something else. Either way the configuration is in no file yet: whether
  // it is unsaved stays a question of the file.
  if (result == SendResult::Sent) model::DeviceHolds(s, s.link.CommPort, s.edited);
  if (result == SendResult::WriteFailed) model::DeviceDiffers(s, s.link.CommPort);
  switch (result) {
    case SendResult::Sent:
      op.End(model::OperationOutcome::Done);
      break;
    case SendResult::Aborted:
      op.End(kommun::StopRequested(s.link) ? model::OperationOutcome::Interrupted
             : op.LinkFailed()             ? model::OperationOutcome::Failed
                                           : model::OperationOutcome::Refused,
             "Nothing was written.");
      break;
    case SendResult::WriteFailed:
    case SendResult::NotStarted:
      op.End(Unfinished(s), "The device may hold a partly written configuration.");
      break;
  }
  return result;
}

}  // namespace transfer
