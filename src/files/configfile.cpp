#include "files/configfile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "linear/linear.h"
#include "model/entry_rules.h"
#include "model/message_ids.h"
#include "model/options.h"
#include "model/pacascii.h"
#include "model/session.h"
#include "runtime/popup.h"
#include "runtime/textfile.h"

namespace files {

namespace {

constexpr int kTagChars = model::kTagBytes / 3 * 4;
constexpr int kDescrChars = model::kDescrBytes / 3 * 4;
constexpr int kLineFeed = 10;
constexpr int kApostrophe = 39;
// A table written as one comma-separated field is told from the tab form by
// the length of its first field.
constexpr std::size_t kCommaTableMin = 100;

constexpr const char* kVariantTrip = "QD517-1";
constexpr const char* kVariantNoTrip = "QD517-0";
constexpr const char* kUnitMilliamp = "[mA]";
constexpr const char* kUnitVolt = "[V]";
constexpr const char* kRipple50 = "50 Hz";

[[gnu::format(printf, 2, 3)]] void AppendF(std::string& out, const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list again;
  va_copy(again, args);
  int n = std::vsnprintf(nullptr, 0, format, args);
  va_end(args);
  if (n > 0) {
    std::size_t at = out.size();
    out.resize(at + static_cast<std::size_t>(n) + 1);
    std::vsnprintf(out.data() + at, static_cast<std::size_t>(n) + 1, format, again);
    out.resize(at + static_cast<std::size_t>(n));
  }
  va_end(again);
}

// A text that goes into one field: a tab or line break would split it.
std::string FieldText(std::string_view text) {
  std::string out(text);
  std::replace_if(
      out.begin(), out.end(), [](char c) { return c == '\t' || c == '\r' || c == '\n'; }, ' ');
  return out;
}

std::string Unpacked(const unsigned char* packed, int nbytes, int special) {
  unsigned char field[model::kDescrBytes] = {};
  std::copy(packed, packed + nbytes, field);
  char text[kDescrChars + 1] = {};
  model::UnpackASCII(field, text, nbytes, special);
  return text;
}

void Pack(unsigned char* packed, std::string_view text, int nbytes) {
  // PackASCII works in place on at least n + 1 characters.
  std::string work(text);
  work.resize(std::max<std::size_t>(work.size(), static_cast<std::size_t>(nbytes / 3 * 4)) + 1,
              '\0');
  model::PackASCII(packed, work.data(), nbytes, kLineFeed);
}

// Decimal conversion of the leading number of a field, as the standard
// conversion does it; a field that is not a finite number reads as 0.
float ToFloat(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  if (s.size() >= 2 && s[0] == '+' && s[1] != '-' && s[1] != '+') s.remove_prefix(1);
  float v = 0.0f;
  auto [_, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
  if (ec != std::errc{} || !std::isfinite(v)) return 0.0f;
  return v;
}

// Integer conversion of the leading number of a field; 0 when there is
// none, the nearest int when it lies beyond the range of int.
long long ToInteger(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  bool negative = !s.empty() && s.front() == '-';
  if (!s.empty() && (s.front() == '-' || s.front() == '+')) s.remove_prefix(1);
  unsigned long long v = 0;
  auto [_, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec == std::errc::result_out_of_range)
    v = ULLONG_MAX;
  else if (ec != std::errc{})
    return 0;
  v = std::min<unsigned long long>(v, static_cast<unsigned long long>(INT_MAX) + 1);
  long long signedValue = static_cast<long long>(v);
  return negative ? -signedValue : std::min<long long>(signedValue, INT_MAX);
}

int ToInt(std::string_view s) {
  return static_cast<int>(ToInteger(s));
}

using Parts = std::array<std::string_view, kTitleCount>;

// Splits a data line into its 25 parts: fields 1 to 24 end at their tab,
// part 25 (the table) at the 57th tab after its start, or at its first tab
// when that comes after at least kCommaTableMin characters. A field the
// line does not reach is empty.
Parts SplitParts(std::string_view line) {
  Parts parts{};
  std::size_t pos = 0;
  for (int i = 0; i < kTitleCount - 1 && pos <= line.size(); ++i) {
    std::size_t tab = std::min(line.find('\t', pos), line.size());
    parts[static_cast<std::size_t>(i)] = line.substr(pos, tab - pos);
    pos = tab + 1;
  }
  if (pos > line.size()) return parts;
  std::string_view table = line.substr(pos);
  std::size_t end = table.find('\t');
  if (end == std::string_view::npos || end < kCommaTableMin) {
    end = 0;
    for (int tabs = 0; tabs < model::kTablePoints && end != std::string_view::npos; ++tabs)
      end = table.find('\t', tabs == 0 ? 0 : end + 1);
  }
  parts[kTitleCount - 1] = table.substr(0, end);
  return parts;
}

// A table value ends at the next character of code 44 (comma) or below,
// blanks excepted: tab, comma and the end of the part all end it.
bool EndsTableValue(char c) {
  return static_cast<unsigned char>(c) <= ',' && c != ' ';
}

void ReadTable(std::string_view part, float* table) {
  std::size_t pos = 0;
  for (int i = 0; i < model::kTablePoints; ++i) {
    if (pos > part.size()) {
      table[i] = 0.0f;
      continue;
    }
    std::size_t end = pos;
    while (end < part.size() && !EndsTableValue(part[end])) ++end;
    table[i] = ToFloat(part.substr(pos, end - pos));
    pos = end + 1;
  }
}

// Lines with nothing but blanks and tabs hold no configuration; the list
// and the loader both pass over them, so that list index and line agree.
bool IsBlankLine(std::string_view line) {
  return line.find_first_not_of(" \t") == std::string_view::npos;
}

// What a failed open or write of a configuration file tells the user.
FileResult Failure(int error) {
  if (error == ENOSPC) return FileResult::DiskFull;
  if (error == runtime::platform::kNotRegularFile) return FileResult::NotAFile;
  return FileResult::CannotOpen;
}

// Opens path, checks the header and hands every configuration line with its
// index to visit until visit returns false.
template <typename Visit>
FileResult ForEachConfig(const std::string& path, Visit visit) {
  runtime::TextFile file;
  if (!file.Open(path, runtime::TextFile::Mode::Read)) return Failure(file.Error());
  std::string line;
  if (!file.ReadLine(line) || !IsHeader(line)) return FileResult::BadHeader;
  for (int index = 0; file.ReadLine(line);) {
    if (IsBlankLine(line)) continue;
    if (!visit(index++, std::string_view(line))) break;
  }
  return FileResult::Ok;
}

// Size of the file and whether its last byte ends a line; a missing file
// has size 0. False when the file cannot be examined.
bool FileTail(const std::string& path, std::uintmax_t& size, bool& endsLine) {
  namespace fs = std::filesystem;
  std::error_code ec;
  size = 0;
  endsLine = true;
  auto status = fs::status(path, ec);
  if (status.type() == fs::file_type::not_found) return true;
  if (ec || status.type() != fs::file_type::regular) return false;
  size = fs::file_size(path, ec);
  if (ec) return false;
  if (size == 0) return true;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  bool ok = std::fseek(f, -1, SEEK_END) == 0;
  int last = ok ? std::getc(f) : EOF;
  std::fclose(f);
  endsLine = last == '\n';
  return ok && last != EOF;
}

FileResult Append(const std::string& path, const std::string& header, const std::string& data) {
  namespace fs = std::filesystem;
  std::uintmax_t size = 0;
  bool endsLine = true;
  if (!FileTail(path, size, endsLine)) return FileResult::CannotOpen;
  std::error_code ec;
  const bool existed = fs::exists(path, ec);
  runtime::TextFile file;
  if (!file.Open(path, runtime::TextFile::Mode::Append)) return Failure(file.Error());
  // A file without its header would show the first configuration as the
  // header and hide it from the list.
  if (size == 0) file.WriteLine(header);
  if (!endsLine) file.Write("\r\n");
  file.WriteLine(data);
  if (file.Close()) return FileResult::Ok;
  // Take back what was written, so that the file holds what it held.
  if (existed)
    fs::resize_file(path, size, ec);
  else
    fs::remove(path, ec);
  return Failure(file.Error());
}

}  // namespace

void InitNeueDatei(model::Session& s) {
  // The record's own defaults are those of a new configuration, for the
  // 100 mA input; the 1.5 mA input starts with its own range.
  s.edited = model::Konfig{};
  model::DefaultCurrentRange(s.edited, s.options.Inp100mA != 0);
  linear::BerechneFunktion(model::kLinFunktLinear, s.edited.LinTable, s.edited);
}

void FromFile(model::Session& s, const std::string& path) {
  s.fileName = path;
  s.receivedFrom = 0;
  const std::string folder = std::filesystem::path(path).parent_path().string();
  if (!folder.empty()) s.lastFolder = folder;
}

void FromDevice(model::Session& s, int port) {
  s.fileName.clear();
  s.receivedFrom = port;
}

void Untitled(model::Session& s) {
  FromDevice(s, 0);
}

std::string HeaderLine(const Titles& titles) {
  std::string line;
  for (const auto& t : titles) line += FieldText(t) + '\t';
  return line;
}

std::string DataLine(const model::Konfig& r, int tripSupport, const std::string& rippleText,
                     const runtime::DateTime& when) {
  using model::Field;
  // The apostrophe stands in for a line feed of the texts, which must not
  // enter the line.
  const double scale =
      r.InpUnit == model::kInpUnitMillivolt ? 1000.0 : 1.0;  // a range in mV is written in V
  auto number = [](std::string& out, double v) { AppendF(out, "%10.4f\t", v); };
  auto unit = [](std::string& out, int code) {
    AppendF(out, "%s\t", code == 0 ? kUnitMilliamp : kUnitVolt);
  };
  auto code = [](std::string& out, int v) { AppendF(out, "%1d\t", v); };
  std::string line;
  for (Field f : model::kFields) {
    switch (f) {
      case Field::Tag:
        // The tag opens the line, then when and for which device it was written.
        AppendF(line, "%s\t%02u.%02u.%04u\t%02u:%02u:%02u\t%s\t",
                Unpacked(r.Tag, model::kTagBytes, kApostrophe).c_str(), when.day, when.month,
                when.year, when.hour, when.minute, when.second,
                tripSupport ? kVariantTrip : kVariantNoTrip);
        break;
      case Field::Descr:
        AppendF(line, "%s\t", Unpacked(r.Descr, model::kDescrBytes, kApostrophe).c_str());
        break;
      case Field::MeasTask:
        static_assert(int{model::kMeasTaskCurrent} == 0 && int{model::kOutpTypeCurrent} == 0);
        unit(line, r.MeasTask);
        break;
      case Field::InpUnit:
        break;  // in the task's column and the scale of the range
      case Field::MinInp:
        number(line, r.MinInp / scale);
        break;
      case Field::MaxInp:
        number(line, r.MaxInp / scale);
        break;
      case Field::RippleSuppr:
        AppendF(line, "%s\t", FieldText(rippleText).c_str());
        break;
      case Field::RespTime:
        AppendF(line, "%2d\t", r.RespTime);
        break;
      case Field::OutpType:
        unit(line, r.OutpType);
        break;
      case Field::MinOutp:
        number(line, r.MinOutp);
        break;
      case Field::MaxOutp:
        number(line, r.MaxOutp);
        break;
      case Field::TrimZero:
        number(line, r.TrimZero);
        break;
      case Field::TrimSpan:
        number(line, r.TrimSpan);
        break;
      case Field::TripType:
        code(line, r.TripType);
        break;
      case Field::TripPoint:
        number(line, r.TripPoint);
        break;
      case Field::Hysteresis:
        number(line, r.Hysteresis);
        break;
      case Field::EnergDel:
        number(line, r.EnergDel);
        break;
      case Field::DeenergDel:
        number(line, r.DeenergDel);
        break;
      case Field::AlarmFunction:
        code(line, r.AlarmFunction);
        break;
      case Field::PowerOff:
        code(line, r.PowerOff);
        break;
      case Field::LinFunkt:
        code(line, r.LinFunkt);
        break;
      case Field::Inversion:
        code(line, r.Inversion);
        break;
      case Field::LinTable:
        for (float v : r.LinTable) AppendF(line, "%8.3f\t", static_cast<double>(v));
        break;
    }
  }
  return line;
}

bool IsHeader(std::string_view line) {
  return line.size() > 1 && std::count(line.begin() + 1, line.end(), '\t') >= kTitleCount;
}

LoadedConfig ParseConfigLine(std::string_view line) {
  using model::Field;
  const Parts p = SplitParts(line);
  LoadedConfig loaded;
  model::Konfig& r = loaded.record;
  loaded.tripSupport = p[kVariantColumn] == kVariantTrip ? 1 : 0;
  for (Field f : model::kFields) {
    const int column = FileColumn(f);
    const std::string_view v =
        column < 0 ? std::string_view() : p[static_cast<std::size_t>(column)];
    switch (f) {
      case Field::Tag:
        Pack(r.Tag, v, model::kTagBytes);
        break;
      case Field::Descr:
        Pack(r.Descr, v, model::kDescrBytes);
        break;
      case Field::MeasTask:
        r.MeasTask = v == kUnitMilliamp ? model::kMeasTaskCurrent : model::kMeasTaskVoltage;
        break;
      case Field::InpUnit:
        r.InpUnit = r.MeasTask;  // millivolts by the rule below
        break;
      case Field::MinInp:
        r.MinInp = ToFloat(v);
        break;
      case Field::MaxInp:
        r.MaxInp = ToFloat(v);
        break;
      case Field::RippleSuppr:
        r.RippleSuppr = v == kRipple50 ? model::kRippleSuppr50Hz : model::kRippleSuppr60Hz;
        break;
      case Field::RespTime:
        r.RespTime = static_cast<unsigned char>(std::clamp(ToInt(v), 0, UCHAR_MAX));
        break;
      case Field::OutpType:
        r.OutpType = v == kUnitMilliamp ? model::kOutpTypeCurrent : model::kOutpTypeVoltage;
        break;
      case Field::MinOutp:
        r.MinOutp = ToFloat(v);
        break;
      case Field::MaxOutp:
        r.MaxOutp = ToFloat(v);
        break;
      case Field::TrimZero:
        r.TrimZero = ToFloat(v);
        break;
      case Field::TrimSpan:
        r.TrimSpan = ToFloat(v);
        break;
      case Field::TripType:
        r.TripType = ToInt(v);
        break;
      case Field::TripPoint:
        r.TripPoint = ToFloat(v);
        break;
      case Field::Hysteresis:
        r.Hysteresis = ToFloat(v);
        break;
      case Field::EnergDel:
        r.EnergDel = ToFloat(v);
        break;
      case Field::DeenergDel:
        r.DeenergDel = ToFloat(v);
        break;
      case Field::AlarmFunction:
        r.AlarmFunction = ToInt(v);
        break;
      case Field::PowerOff:
        r.PowerOff = ToInt(v);
        break;
      case Field::LinFunkt:
        r.LinFunkt = ToInt(v);
        break;
      case Field::Inversion:
        r.Inversion = ToInt(v);
        break;
      case Field::LinTable:
        ReadTable(v, r.LinTable);
        break;
    }
  }
  // Millivolt rule: the file holds volts; a range below 1 V comes back in mV.
  if (r.MeasTask == model::kMeasTaskVoltage &&
      std::max(std::fabs(r.MinInp), std::fabs(r.MaxInp)) < 1.0f) {
    r.MinInp *= 1000.0f;
    r.MaxInp *= 1000.0f;
    r.InpUnit = model::kInpUnitMillivolt;
  }
  return loaded;
}

std::string ListItem(int n, std::string_view line) {
  const Parts p = SplitParts(line);
  // The tag as the record would store it: capitals, cut and filled to 8.
  unsigned char packed[model::kTagBytes];
  Pack(packed, p[0], model::kTagBytes);
  std::string tag = Unpacked(packed, model::kTagBytes, kApostrophe);
  tag.resize(kTagChars, ' ');
  std::string item;
  AppendF(item, "%3d  %s  %s  %s  %s", n, tag.c_str(), std::string(p[1]).c_str(),
          std::string(p[2]).c_str(), std::string(p[3]).c_str());
  return item;
}

FileResult ListConfigs(const std::string& path, std::vector<std::string>& items) {
  std::vector<std::string> list;
  FileResult r = ForEachConfig(path, [&](int index, std::string_view line) {
    list.push_back(ListItem(index + 1, line));
    return true;
  });
  if (r == FileResult::Ok) items = std::move(list);
  return r;
}

FileResult LoadConfig(const std::string& path, int index, LoadedConfig& loaded) {
  bool found = false;
  FileResult r = ForEachConfig(path, [&](int i, std::string_view line) {
    if (i != index) return true;
    loaded = ParseConfigLine(line);
    loaded.held = model::HoldCodedFields(loaded.record);
    found = true;
    return false;
  });
  if (r == FileResult::Ok && !found) return FileResult::NoSuchItem;
  return r;
}

void UseLoadedVariant(model::Session& s, int tripSupport) {
  model::SetTripSupport(s, tripSupport);
}

FileResult StoreConfig(const std::string& path, bool append, const model::Konfig& record,
                       int tripSupport, const Titles& titles, const std::string& rippleText,
                       const runtime::DateTime& when) {
  // A pipe or device is never written to, nor replaced by a file (nor is a
  // folder, which the writers refuse themselves).
  namespace fs = std::filesystem;
  std::error_code ec;
  const auto type = fs::status(path, ec).type();
  if (type != fs::file_type::not_found && type != fs::file_type::regular &&
      type != fs::file_type::directory)
    return FileResult::NotAFile;
  const std::string header = HeaderLine(titles);
  const std::string data = DataLine(record, tripSupport, rippleText, when);
  if (append) return Append(path, header, data);
  if (runtime::SaveFile(path, header + "\r\n" + data + "\r\n")) return FileResult::Ok;
  return Failure(errno);
}

std::string WithConfigExtension(const std::string& path) {
  const std::filesystem::path p(path);
  if (p.has_filename() && !p.has_extension()) return path + ".qd5";
  return path;
}

void ReportFailure(runtime::Popups* popups, FileResult result) {
  if (result == FileResult::CannotOpen || result == FileResult::NotAFile)
    runtime::Error(popups, model::kErrorKindFile, model::kMsgCannotOpenFile, 0.0f);
  if (result == FileResult::DiskFull)
    runtime::Error(popups, model::kErrorKindFile, model::kMsgDiskFull, 0.0f);
  if (result == FileResult::BadHeader)
    runtime::Error(popups, model::kErrorKindFileFormat, model::kMsgNotConfigFile, 0.0f);
}

}  // namespace files
