// qd517ctl commands on a device: memory words, reset, one measured value.
// Every one opens the port as the program does (InitInterface, both queues
// flushed), prints link failures in the program's own words and closes the
// port on every way out.
#include <QJsonArray>
#include <QJsonObject>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "cli/commands.h"
#include "cli/json.h"
#include "cli/popups.h"
#include "cli/session.h"
#include "link/kommun.h"
#include "measure/decimals.h"
#include "model/konfig.h"
#include "model/memmap.h"
#include "model/restore.h"
#include "model/session.h"
#include "model/units.h"
#include "runtime/rs232.h"
#include "runtime/texts_en.h"

namespace cli {

namespace {

namespace mem = model::mem;

// Reads device memory words first .. first + count - 1 into the session's image.
bool ReadWords(model::Session& session, int first, int count) {
  return kommun::RdEEProm(session, static_cast<unsigned char>(mem::ByteAddress(first)), count, 0) ==
         0;
}

int Words(model::Session& session, long first, long count, bool json) {
  if (first + count > kWords)
    throw UsageError("FIRST from 0, COUNT from 1, FIRST + COUNT at most 128");
  UseStderrPopups popups(session);
  if (!OpenPort(session)) return kExitLink;
  const bool ok = ReadWords(session, static_cast<int>(first), static_cast<int>(count));
  kommun::CloseInterface(session.link);
  if (!ok) return kExitLink;
  if (json) {
    QJsonArray values;
    for (long w = first; w < first + count; ++w) values.append(session.image[w]);
    return PrintJson(QJsonObject{{"first", static_cast<int>(first)}, {"words", values}})
               ? kExitOk
               : kExitLink;
  }
  for (long w = first; w < first + count; ++w)
    std::printf("%3d 0x%04X\n", static_cast<int>(w), session.image[w]);
  return kExitOk;
}

int Reset(model::Session& session) {
  UseStderrPopups popups(session);
  if (!OpenPort(session)) return kExitLink;
  const bool ok = kommun::ResetQD(session.link) == 0;
  kommun::CloseInterface(session.link);
  return ok ? kExitOk : kExitLink;
}

// The measured value is scaled by the link from the session's image, so the
// words go there.
int MeasureOnce(model::Session& session, bool json) {
  UseStderrPopups popups(session);
  if (!OpenPort(session)) return kExitLink;
  // Word 19 scales the current input; 30 and 31 hold range and shift, 36 to
  // 39 the measuring range, which decides the unit as a receive does.
  bool ok = ReadWords(session, mem::InpCurrFullScale, 1) &&
            ReadWords(session, mem::OptionFlags, 2) && ReadWords(session, mem::InpBegin, 4);
  if (ok && !kommun::ReadMeasurand(session)) {
    if (!kommun::MeasurandScaleKnown(session)) {
      std::fprintf(stderr,
                   "qd517ctl: words 30 and 31 hold no known input range and shift "
                   "(0x%04X 0x%04X)\n",
                   session.image[mem::OptionFlags], session.image[mem::RespShift]);
    } else {
      // The reading itself reports nothing. A reply that arrived whole but
      // failed its check leaves the byte count 5 behind: name the check.
      if (session.link.status == 5) session.link.status = kommun::kStatusBadReply;
      kommun::DisplayRS232Error(session.link);
    }
    ok = false;
  }
  kommun::CloseInterface(session.link);
  if (!ok) return kExitLink;

  // The value in the unit, and with the decimals, that the measured-value
  // display and a recording give it: a 0..500 mV range shows 50 mV.
  const model::Konfig range = model::Restore(session.image, model::Konfig{}, 0);
  const float shown = model::MeasurandInUnit(session.link.Measurand, range.InpUnit);
  const int decimals = measure::ValueDecimals(range);
  char value[64];
  std::snprintf(value, sizeof value, "%.*f", decimals, static_cast<double>(shown));
  const char* unit = runtime::texts_en::InputUnitText(range.InpUnit);
  if (json)  // the value as shown, as a number
    return PrintJson(QJsonObject{{"value", std::strtod(value, nullptr)},
                                 {"unit", QLatin1String(unit)},
                                 {"decimals", decimals}})
               ? kExitOk
               : kExitLink;
  std::printf("%s %s\n", value, unit);
  return kExitOk;
}

}  // namespace

void AddDeviceCommands(CommandLine& cl, model::Session& session) {
  {
    auto first = std::make_shared<std::string>();
    auto count = std::make_shared<std::string>();
    auto json = std::make_shared<bool>(false);
    CLI::App& cmd = cl.Add("words", "read COUNT memory words from word FIRST", Works::OnDevice,
                           [first, count, json, &session] {
                             return Words(session, IntegerOf(*first), IntegerOf(*count), *json);
                           });
    cmd.add_flag("--json", *json, "print one JSON document instead");
    cmd.add_option("FIRST", *first, "the first word, 0 to 127")
        ->required()
        ->check(IntegerIn(0, kWords - 1, "a word number 0 to 127"));
    cmd.add_option("COUNT", *count, "how many words; FIRST + COUNT at most 128")
        ->required()
        ->check(IntegerIn(1, kWords, "a count 1 to 128"));
  }
  cl.Add("reset", "restart the device from its memory", Works::OnDevice,
         [&session] { return Reset(session); });
  auto json = std::make_shared<bool>(false);
  cl.Add("measure-once", "read one measured value with its unit", Works::OnDevice,
         [&session, json] { return MeasureOnce(session, *json); })
      .add_flag("--json", *json, "print one JSON document instead");
}

}  // namespace cli
