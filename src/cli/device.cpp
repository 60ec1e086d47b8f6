// qd517ctl commands on a device: memory words, reset, one measured value.
// Every one opens the port as the program does (InitInterface, both queues
// flushed), prints link failures in the program's own words and closes the
// port on every way out.
#include <cstdio>
#include <string>

#include "cli/commands.h"
#include "cli/popups.h"
#include "cli/session.h"
#include "link/kommun.h"
#include "measure/decimals.h"
#include "model/konfig.h"
#include "model/memmap.h"
#include "runtime/rs232.h"

namespace cli {

namespace {

namespace mem = model::mem;

// Reads device memory words first .. first + count - 1 into EE.
bool ReadWords(int first, int count) {
  return kommun::RdEEProm(static_cast<unsigned char>(mem::ByteAddress(first)), count, 0) == 0;
}

}  // namespace

int CmdWords(const Args& argsIn) {
  Args args = argsIn;
  if (!ChoosePort(args)) return kExitUsage;
  long first = 0;
  long count = 0;
  if (args.size() < 2 || !ParseInt(args[0], first) || !ParseInt(args[1], count))
    return Usage("words takes FIRST COUNT");
  args.erase(args.begin(), args.begin() + 2);
  if (!NoMoreArgs(args)) return kExitUsage;
  if (first < 0 || count < 1 || first + count > kWords)
    return Usage("words: FIRST from 0, COUNT from 1, FIRST + COUNT at most 128");

  UseStderrPopups popups;
  if (!OpenPort()) return kExitLink;
  const bool ok = ReadWords(static_cast<int>(first), static_cast<int>(count));
  kommun::CloseInterface();
  if (!ok) return kExitLink;
  for (long w = first; w < first + count; ++w)
    std::printf("%3d 0x%04X\n", static_cast<int>(w), model::EE[w]);
  return kExitOk;
}

int CmdReset(const Args& argsIn) {
  Args args = argsIn;
  if (!ChoosePort(args) || !NoMoreArgs(args)) return kExitUsage;

  UseStderrPopups popups;
  if (!OpenPort()) return kExitLink;
  const bool ok = kommun::ResetQD() == 0;
  kommun::CloseInterface();
  return ok ? kExitOk : kExitLink;
}

int CmdMeasureOnce(const Args& argsIn) {
  Args args = argsIn;
  if (!ChoosePort(args) || !NoMoreArgs(args)) return kExitUsage;

  UseStderrPopups popups;
  if (!OpenPort()) return kExitLink;
  // Word 19 scales the current input; 30 and 31 hold range and shift.
  bool ok = ReadWords(mem::InpCurrFullScale, 1) && ReadWords(mem::OptionFlags, 2);
  if (ok && !kommun::ReadMeasurand()) {
    if (!kommun::MeasurandScaleKnown()) {
      std::fprintf(stderr, "qd517ctl: words 30 and 31 hold no known input range and shift "
                   "(0x%04X 0x%04X)\n", model::EE[mem::OptionFlags], model::EE[mem::RespShift]);
    } else {
      // The reading itself reports nothing. A reply that arrived whole but
      // failed its check leaves the byte count 5 behind: name the check.
      if (kommun::status == 5) kommun::status = kommun::kStatusBadReply;
      kommun::DisplayRS232Error();
    }
    ok = false;
  }
  kommun::CloseInterface();
  if (!ok) return kExitLink;

  const int range = model::EE[mem::OptionFlags] & 0xFF;
  const int shift = model::EE[mem::RespShift] >> 8;
  const bool current = range == 3;
  // The full scale of the effective range, in the unit printed.
  const float fullScale = model::MaxInput[range] / static_cast<float>(1 << shift) *
                          (current ? 1000.0f : 1.0f);
  std::printf("%.*f %s\n", measure::ValueDecimals(current ? 0 : 1, fullScale), static_cast<double>(kommun::Measurand),
              current ? "mA" : "V");
  return kExitOk;
}

}  // namespace cli
