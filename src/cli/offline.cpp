// Offline commands of qd517ctl: they work on configuration files only and
// never write the settings file. A configuration is picked as the program's
// configuration list numbers it, 1 for the first.
#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/records.h"
#include "files/configfile.h"
#include "model/calcpara.h"
#include "model/konfig.h"
#include "model/pacascii.h"
#include "runtime/clock.h"
#include "runtime/texts_en.h"

namespace cli {

namespace {

constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;
constexpr int kDeviceWords = 4;  // words 16 to 19: variant and factory limits
constexpr long kDefaultDevice[kDeviceWords] = {0x8000, 10000, 20000, 10000};

int Usage(const char* command, const std::string& problem) {
  std::fprintf(stderr, "qd517ctl %s: %s (see qd517ctl --help)\n", command, problem.c_str());
  return kExitUsage;
}

// The one remaining word must be the file; anything else is a mistake.
bool TakeFile(const Args& rest, std::string& file) {
  if (rest.size() != 1 || rest[0].rfind("--", 0) == 0) return false;
  file = rest[0];
  return true;
}

// --pick N as a 0-based index.
enum class Pick { Absent, Given, Bad };
Pick TakePick(Args& args, int& index) {
  std::string text;
  if (!TakeOption(args, "--pick", text)) return Pick::Absent;
  long n = 0;
  if (!ParseInt(text, n) || n < 1 || n > INT_MAX) return Pick::Bad;
  index = static_cast<int>(n - 1);
  return Pick::Given;
}

}  // namespace

int FileFailure(const std::string& file, files::FileResult result, int index) {
  namespace en = runtime::texts_en;
  if (result == files::FileResult::CannotOpen)
    std::fprintf(stderr, "qd517ctl: %s: %s\n", file.c_str(), en::kErrorMessage[11]);
  if (result == files::FileResult::BadHeader)
    std::fprintf(stderr, "qd517ctl: %s: %s\n", file.c_str(), en::kErrorMessage[13]);
  if (result == files::FileResult::NoSuchItem) {
    std::vector<std::string> items;
    files::ListConfigs(file, items);
    std::fprintf(stderr, "qd517ctl: %s: there is no configuration %d; the file holds %zu\n",
                 file.c_str(), index + 1, items.size());
  }
  return kExitFailed;
}

// Parses FILE [--pick N] and loads that configuration; on failure the exit
// code is in exitCode.
bool LoadPicked(const char* command, Args args, bool pickRequired, files::LoadedConfig& loaded,
                int& exitCode) {
  int index = 0;
  std::string file;
  const Pick pick = TakePick(args, index);
  if (pick == Pick::Bad) {
    exitCode = Usage(command, "--pick needs a configuration number from 1");
  } else if (pickRequired && pick == Pick::Absent) {
    exitCode = Usage(command, "--pick N is required");
  } else if (!TakeFile(args, file)) {
    exitCode = Usage(command, "expected one configuration FILE");
  } else {
    files::FileResult r = files::LoadConfig(file, index, loaded);
    if (r == files::FileResult::Ok) return true;
    exitCode = FileFailure(file, r, index);
  }
  return false;
}

namespace {

std::string UnpackedText(const unsigned char* packed, int nbytes) {
  unsigned char field[model::kDescrBytes] = {};
  for (int i = 0; i < nbytes; ++i) field[i] = packed[i];
  char text[model::kDescrBytes / 3 * 4 + 1] = {};
  // An apostrophe for a line feed keeps every field on its own line.
  model::UnpackASCII(field, text, nbytes, '\'');
  return text;
}

void PrintInt(const char* name, int v) { std::printf("%s = %d\n", name, v); }
void PrintFloat(const char* name, float v) {
  std::printf("%s = %.9g\n", name, static_cast<double>(v));
}

}  // namespace

void PrintRecord(const model::Konfig& r) {
  PrintInt("OutpType", r.OutpType);
  PrintInt("MeasTask", r.MeasTask);
  PrintInt("InpUnit", r.InpUnit);
  PrintFloat("MinOutp", r.MinOutp);
  PrintFloat("MaxOutp", r.MaxOutp);
  PrintFloat("MinInp", r.MinInp);
  PrintFloat("MaxInp", r.MaxInp);
  PrintInt("LinFunkt", r.LinFunkt);
  PrintInt("Inversion", r.Inversion);
  PrintFloat("EnergDel", r.EnergDel);
  PrintFloat("DeenergDel", r.DeenergDel);
  PrintFloat("TripPoint", r.TripPoint);
  PrintFloat("Hysteresis", r.Hysteresis);
  PrintInt("TripType", r.TripType);
  PrintInt("PowerOff", r.PowerOff);
  PrintInt("AlarmFunction", r.AlarmFunction);
  PrintInt("RespTime", r.RespTime);
  PrintInt("RippleSuppr", r.RippleSuppr);
  std::printf("Descr = %s\n", UnpackedText(r.Descr, model::kDescrBytes).c_str());
  std::printf("Tag = %s\n", UnpackedText(r.Tag, model::kTagBytes).c_str());
  PrintFloat("TrimZero", r.TrimZero);
  PrintFloat("TrimSpan", r.TrimSpan);
  std::printf("LinTable =");
  for (float v : r.LinTable) std::printf(" %.9g", static_cast<double>(v));
  std::printf("\n");
}

namespace {

// --device W16,W17,W18,W19: four words, each decimal or 0x hex, 0 to 0xFFFF.
bool ParseDeviceWords(const std::string& text, long (&words)[kDeviceWords]) {
  std::size_t start = 0;
  for (int i = 0; i < kDeviceWords; ++i) {
    std::size_t comma = text.find(',', start);
    if ((comma == std::string::npos) != (i == kDeviceWords - 1)) return false;
    std::string item = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    if (!ParseInt(item, words[i]) || words[i] < 0 || words[i] > 0xFFFF) return false;
    start = comma + 1;
  }
  return true;
}

}  // namespace

files::Titles EnglishTitles() {
  files::Titles titles;
  for (int i = 0; i < files::kTitleCount; ++i) titles[static_cast<std::size_t>(i)] =
      runtime::texts_en::kFileColumnTitle[i];
  return titles;
}

files::FileResult StoreRecord(const std::string& out, bool append, const model::Konfig& r,
                              int tripSupport) {
  const char* ripple = runtime::texts_en::kRipple[r.RippleSuppr == 0 ? 0 : 1];
  return files::StoreConfig(out, append, r, tripSupport, EnglishTitles(), ripple, runtime::Now());
}

int CmdList(const Args& args) {
  std::string file;
  if (!TakeFile(args, file)) return Usage("list", "expected one configuration FILE");
  std::vector<std::string> items;
  files::FileResult r = files::ListConfigs(file, items);
  if (r != files::FileResult::Ok) return FileFailure(file, r, 0);
  for (const auto& item : items) std::printf("%s\n", item.c_str());
  return 0;
}

int CmdShow(const Args& args) {
  files::LoadedConfig loaded;
  int exitCode = 0;
  if (!LoadPicked("show", args, false, loaded, exitCode)) return exitCode;
  PrintRecord(loaded.record);
  return 0;
}

int CmdCalc(const Args& args) {
  Args rest = args;
  const bool adjust = TakeFlag(rest, "--adjust");
  long words[kDeviceWords] = {kDefaultDevice[0], kDefaultDevice[1], kDefaultDevice[2],
                              kDefaultDevice[3]};
  std::string device;
  if (TakeOption(rest, "--device", device) && !ParseDeviceWords(device, words))
    return Usage("calc", "--device needs four words W16,W17,W18,W19 from 0 to 0xFFFF");
  files::LoadedConfig loaded;
  int exitCode = 0;
  if (!LoadPicked("calc", rest, false, loaded, exitCode)) return exitCode;
  for (auto& w : model::EE) w = 0;
  for (int i = 0; i < kDeviceWords; ++i) model::EE[16 + i] = static_cast<uint16_t>(words[i]);
  model::BerechneParameter(loaded.record, adjust ? 1 : 0);
  for (int i = 0; i < 128; ++i) std::printf("%3d 0x%04X\n", i, static_cast<unsigned>(model::EE[i]));
  return 0;
}

int CmdCopy(const Args& args) {
  Args rest = args;
  const bool append = TakeFlag(rest, "--append");
  std::string out;
  if (!TakeOption(rest, "--out", out) || out.empty())
    return Usage("copy", "--out OUT is required");
  files::LoadedConfig loaded;
  int exitCode = 0;
  if (!LoadPicked("copy", rest, true, loaded, exitCode)) return exitCode;
  const files::FileResult result = StoreRecord(out, append, loaded.record, loaded.tripSupport);
  if (result != files::FileResult::Ok) return FileFailure(out, result, 0);
  return 0;
}

}  // namespace cli
