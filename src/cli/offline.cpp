// Offline commands of qd517ctl: they work on configuration files only and
// never write the settings file. A configuration is picked as the program's
// configuration list numbers it, 1 for the first.
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "cli/commands.h"
#include "cli/json.h"
#include "cli/printable.h"
#include "cli/records.h"
#include "cli/streams.h"
#include "files/configfile.h"
#include "model/calcpara.h"
#include "model/konfig.h"
#include "model/message_ids.h"
#include "model/pacascii.h"
#include "model/session.h"
#include "runtime/clock.h"
#include "runtime/texts_en.h"

namespace cli {

namespace {

constexpr int kDeviceWords = 4;  // words 16 to 19: variant and factory limits
// What calc puts into words 16 to 19 when --device is not given. The help text of --device spells
// out the same four values, so change both together.
constexpr long kDefaultDevice[kDeviceWords] = {0x8000, 10000, 20000, 10000};

}  // namespace

namespace {

// The system's words for why path could not be used: the error the failing
// call left, else what the path is now (a folder, nothing).
std::string SystemReason(const std::string& path, int error) {
  if (path.empty()) return error > 0 ? std::strerror(error) : std::string();
  std::error_code ec;
  const auto type = std::filesystem::status(path, ec).type();
  if (type == std::filesystem::file_type::directory) error = EISDIR;
  if ((error <= 0) && type == std::filesystem::file_type::not_found) error = ENOENT;
  return error > 0 ? std::strerror(error) : std::string();
}

}  // namespace

std::string CannotOpenText(const std::string& path, int error) {
  std::string text = runtime::texts_en::kErrorMessage[model::kMsgCannotOpenFile];
  // Our words stay as they are (scripts may look for them); the system's
  // follow.
  const std::string reason = SystemReason(path, error);
  return reason.empty() ? text : text + " (" + reason + ")";
}

int FileFailure(const std::string& file, const std::string& path, files::FileResult result,
                int index, int error) {
  namespace en = runtime::texts_en;
  if (result == files::FileResult::CannotOpen)
    std::fprintf(stderr, "qd517ctl: %s: %s\n", file.c_str(), CannotOpenText(path, error).c_str());
  if (result == files::FileResult::NotAFile)
    std::fprintf(stderr, "qd517ctl: %s: %s It is not a regular file.\n", file.c_str(),
                 en::kErrorMessage[model::kMsgCannotOpenFile]);
  if (result == files::FileResult::DiskFull)
    std::fprintf(stderr, "qd517ctl: %s: %s\n", file.c_str(),
                 en::kErrorMessage[model::kMsgDiskFull]);
  if (result == files::FileResult::BadHeader)
    std::fprintf(stderr, "qd517ctl: %s: %s\n", file.c_str(),
                 en::kErrorMessage[model::kMsgNotConfigFile]);
  if (result == files::FileResult::NoSuchItem) {
    std::vector<std::string> items;
    files::ListConfigs(path, items);
    std::fprintf(stderr, "qd517ctl: %s: there is no configuration %d; the file holds %zu\n",
                 file.c_str(), index + 1, items.size());
  }
  return kExitLink;
}

// The options are bound to picked by reference and filled during parsing, so picked must outlive
// this call; the commands below keep it in a shared_ptr that their callback holds. pickRequired
// only changes the help text here. A missing --pick is refused later, in LoadPicked, which must be
// given the same value.
void AddPicked(CLI::App& cmd, Picked& picked, bool pickRequired) {
  cmd.add_option("FILE", picked.file, "the configuration file (*.qd5), - for standard input")
      ->required();
  cmd.add_option("--pick", picked.pick,
                 pickRequired ? "the configuration to take, 1 for the first (required)"
                              : "the configuration to take, 1 for the first (default)")
      ->type_name("N")
      ->check(IntegerIn(1, INT_MAX, "a configuration number from 1"));
}

bool LoadPicked(const Picked& picked, bool pickRequired, files::LoadedConfig& loaded) {
  if (pickRequired && picked.pick.empty()) throw UsageError("--pick N is required");
  const int index = picked.pick.empty() ? 0 : static_cast<int>(IntegerOf(picked.pick) - 1);
  const InputFile input(picked.file);
  if (!input.Ready()) return false;
  errno = 0;
  const files::FileResult r = files::LoadConfig(input.Path(), index, loaded);
  const int error = errno;
  if (r == files::FileResult::Ok) {
    if (loaded.held)
      std::fprintf(stderr, "qd517ctl: %s: configuration %d: %s\n", input.Name().c_str(), index + 1,
                   runtime::texts_en::kErrorMessage[model::kMsgSettingsHeld]);
    return true;
  }
  FileFailure(input.Name(), input.Path(), r, index, error);
  return false;
}

namespace {

std::string UnpackedText(const unsigned char* packed, int nbytes, char lineFeed) {
  // The copy is zero-filled to the size of the longest text, so one buffer serves both Descr and
  // the tag. nbytes must not exceed kDescrBytes, or the loop below writes past the end.
  unsigned char field[model::kDescrBytes] = {};
  for (int i = 0; i < nbytes; ++i) field[i] = packed[i];
  // Three packed bytes hold four characters, so 6 bytes unpack to 8. The extra element stays zero
  // and ends the string.
  char text[model::kDescrBytes / 3 * 4 + 1] = {};
  model::UnpackASCII(field, text, nbytes, lineFeed);
  return text;
}

// The plain text form of a record. Nine significant digits are enough to read a float back
// exactly, at the price of longer numbers than in JSON: 0.2f prints as 0.200000003.
struct Printer final : RecordVisitor {
  void Int(const char* name, int v) override { std::printf("%s = %d\n", name, v); }
  void Float(const char* name, float v) override {
    std::printf("%s = %.9g\n", name, static_cast<double>(v));
  }
  void Text(const char* name, const std::string& v) override {
    // The text comes from a file and may hold control characters, so it is escaped before it
    // reaches the terminal.
    std::printf("%s = %s\n", name, Printable(v).c_str());
  }
  void Table(const char* name, const float* v, int n) override {
    std::printf("%s =", name);
    for (int i = 0; i < n; ++i) std::printf(" %.9g", static_cast<double>(v[i]));
    std::printf("\n");
  }
};

}  // namespace

namespace {

// One member to the visitor by its type: codes and the response-time index
// as numbers, packed texts unpacked, the table as its points.
void Visit(RecordVisitor& v, const char* name, int value, char) {
  v.Int(name, value);
}
void Visit(RecordVisitor& v, const char* name, unsigned char value, char) {
  v.Int(name, value);
}
void Visit(RecordVisitor& v, const char* name, float value, char) {
  v.Float(name, value);
}
template <int N>
void Visit(RecordVisitor& v, const char* name, const unsigned char (&packed)[N], char lineFeed) {
  v.Text(name, UnpackedText(packed, N, lineFeed));
}
void Visit(RecordVisitor& v, const char* name, const model::CharacteristicTable& table, char) {
  v.Table(name, table, model::kTablePoints);
}

}  // namespace

void VisitRecord(const model::Konfig& r, char lineFeed, RecordVisitor& v) {
#define QD_VISIT_MEMBER(type, name, init) Visit(v, #name, r.name, lineFeed);
  QD_KONFIG_MEMBERS(QD_VISIT_MEMBER)
#undef QD_VISIT_MEMBER
}

bool PrintRecord(const model::Konfig& r, bool json) {
  if (json) return PrintJson(RecordJson(r));
  Printer printer;
  // An apostrophe for a line feed keeps every field on its own line.
  VisitRecord(r, '\'', printer);
  // Its failure, if any, shows when the output is flushed at the end.
  return true;
}

namespace {

// --device W16,W17,W18,W19: four words, each decimal or 0x hex, 0 to 0xFFFF.
bool ParseDeviceWords(const std::string& text, long (&words)[kDeviceWords]) {
  // Cuts the text at its commas, one item per pass. On failure the words parsed so far have
  // already been overwritten, so the caller must not use the array after false.
  std::size_t start = 0;
  for (int i = 0; i < kDeviceWords; ++i) {
    std::size_t comma = text.find(',', start);
    // A comma must follow each item except the last. "1,2,3" fails at the third item, which has no
    // comma, and "1,2,3,4,5" at the fourth, which still has one.
    if ((comma == std::string::npos) != (i == kDeviceWords - 1)) return false;
    std::string item =
        text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    if (!ParseInt(item, words[i]) || words[i] < 0 || words[i] > 0xFFFF) return false;
    // After the last item comma is npos and this wraps to 0, which does no harm because the loop
    // ends there.
    start = comma + 1;
  }
  return true;
}

}  // namespace

files::Titles EnglishTitles() {
  files::Titles titles;
  for (int i = 0; i < files::kTitleCount; ++i)
    titles[static_cast<std::size_t>(i)] = runtime::texts_en::kFileColumnTitle[i];
  return titles;
}

files::FileResult StoreRecord(const std::string& out, bool append, const model::Konfig& r,
                              int tripSupport) {
  // The ripple text is looked up by what SentRipple makes of the field, not by the raw field, so
  // the column shows the converted setting.
  const char* ripple = runtime::texts_en::kRipple[model::SentRipple(r.RippleSuppr)];
  return files::StoreConfig(out, append, r, tripSupport, EnglishTitles(), ripple, runtime::Now());
}

int StoreOut(const std::string& out, bool append, const model::Konfig& r, int tripSupport) {
  OutputFile file(out);
  if (file.IsStdout() && append) throw UsageError("--append needs a FILE, not -");
  errno = 0;
  const files::FileResult result = file.Path().empty()
                                       ? files::FileResult::CannotOpen
                                       : StoreRecord(file.Path(), append, r, tripSupport);
  const int error = errno;
  if (result != files::FileResult::Ok)
    return FileFailure(file.Name(), file.Path(), result, 0, error);
  return file.Deliver() ? kExitOk : kExitLink;
}

namespace {

int List(const std::string& name) {
  const InputFile input(name);
  if (!input.Ready()) return kExitLink;
  std::vector<std::string> items;
  errno = 0;
  files::FileResult r = files::ListConfigs(input.Path(), items);
  const int error = errno;
  if (r != files::FileResult::Ok) return FileFailure(input.Name(), input.Path(), r, 0, error);
  for (const auto& item : items) std::printf("%s\n", Printable(item).c_str());
  return kExitOk;
}

struct ShowOptions {
  Picked picked;
  bool json = false;
};

int Show(const ShowOptions& o) {
  files::LoadedConfig loaded;
  if (!LoadPicked(o.picked, false, loaded)) return kExitLink;
  return PrintRecord(loaded.record, o.json) ? kExitOk : kExitLink;
}

struct CalcOptions {
  Picked picked;
  std::string device;
  bool adjust = false;
};

int Calc(const CalcOptions& o) {
  long words[kDeviceWords] = {kDefaultDevice[0], kDefaultDevice[1], kDefaultDevice[2],
                              kDefaultDevice[3]};
  if (!o.device.empty() && !ParseDeviceWords(o.device, words))
    throw UsageError("--device needs four words W16,W17,W18,W19 from 0 to 0xFFFF");
  files::LoadedConfig loaded;
  if (!LoadPicked(o.picked, false, loaded)) return kExitLink;
  uint16_t ee[model::kEEWords] = {};
  float maxInput[4];
  // Without a device the full scales are those the program starts with.
  std::copy(std::begin(model::kMaxInputAtStart), std::end(model::kMaxInputAtStart), maxInput);
  for (int i = 0; i < kDeviceWords; ++i) ee[16 + i] = static_cast<uint16_t>(words[i]);
  model::Calculate(loaded.record, o.adjust ? 1 : 0, ee, maxInput);
  for (int i = 0; i < model::kEEWords; ++i)
    std::printf("%3d 0x%04X\n", i, static_cast<unsigned>(ee[i]));
  return kExitOk;
}

struct CopyOptions {
  Picked picked;
  std::string out;
  bool append = false;
};

int Copy(const CopyOptions& o) {
  if (o.out.empty()) throw UsageError("--out OUT is required");
  files::LoadedConfig loaded;
  // The record is loaded in full before StoreOut is called, so a failed load leaves OUT untouched.
  if (!LoadPicked(o.picked, true, loaded)) return kExitLink;
  // tripSupport is handed on from the loaded file rather than worked out again.
  return StoreOut(o.out, o.append, loaded.record, loaded.tripSupport);
}

}  // namespace

void AddFileCommands(CommandLine& cl) {
  {
    // The callback runs after this function has returned, so the option values live in shared_ptrs
    // that the callback captures by value; locals captured by reference would dangle.
    auto file = std::make_shared<std::string>();
    CLI::App& cmd = cl.Add("list", "list the configurations in FILE", Works::OnFiles,
                           [file] { return List(*file); });
    cmd.add_option("FILE", *file, "the configuration file (*.qd5), - for standard input")
        ->required();
  }
  {
    auto o = std::make_shared<ShowOptions>();
    CLI::App& cmd = cl.Add("show", "print configuration N (default 1), one field a line",
                           Works::OnFiles, [o] { return Show(*o); });
    AddPicked(cmd, o->picked, false);
    cmd.add_flag("--json", o->json, "print one JSON document instead");
  }
  {
    auto o = std::make_shared<CalcOptions>();
    CLI::App& cmd = cl.Add("calc", "print the 128 device words computed from a configuration",
                           Works::OnFiles, [o] { return Calc(*o); });
    AddPicked(cmd, o->picked, false);
    cmd.add_option("--device", o->device,
                   "the device's words 16 to 19 (variant and factory limits), decimal or 0x hex; "
                   "default 0x8000,10000,20000,10000")
        ->type_name("W16,W17,W18,W19");
    cmd.add_flag("--adjust", o->adjust, "calculate as the zero and span adjustment does");
  }
  {
    auto o = std::make_shared<CopyOptions>();
    CLI::App& cmd = cl.Add("copy", "store configuration N in OUT as the program saves it",
                           Works::OnFiles, [o] { return Copy(*o); });
    // true here must match the true that Copy gives LoadPicked, or the help text and the check
    // would disagree.
    AddPicked(cmd, o->picked, true);
    cmd.add_option("--out", o->out, "the file to write, - for standard output (required)")
        ->type_name("OUT");
    cmd.add_flag("--append", o->append, "append to OUT as the program's append does");
  }
}

}  // namespace cli
