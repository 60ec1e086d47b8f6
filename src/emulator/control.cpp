// The memory file and the command language of qd517-emu. Both come from
// outside the tool, so every number is checked for form and range before it
// reaches the device, and nothing is half applied.
#include "emulator/control.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string_view>
#include <utility>
#include <vector>

namespace emulator {
namespace {

constexpr int kMaxCount = 1'000'000;  // requests a fault may cover
constexpr int kMaxDelayMs = 60'000;
constexpr int kMaxNoiseBytes = 255;
constexpr size_t kMaxShown = 40;  // of an unknown word echoed back

std::vector<std::string> Split(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// A whole decimal number from low to high, nothing else in the word.
bool Integer(const std::string& word, int low, int high, int& value) {
  const char* end = word.data() + word.size();
  const auto [ptr, ec] = std::from_chars(word.data(), end, value);
  return ec == std::errc() && ptr == end && value >= low && value <= high;
}

bool Number(const std::string& word, double& value) {
  const char* end = word.data() + word.size();
  const auto [ptr, ec] = std::from_chars(word.data(), end, value);
  return ec == std::errc() && ptr == end && std::isfinite(value);
}

// The word as typed, cut short and with control characters made visible,
// so that an error line stays one readable line.
std::string Shown(const std::string& word) {
  std::string out;
  for (char c : word.substr(0, kMaxShown))
    out += (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) ? '?' : c;
  return out;
}

bool Hex(const std::string& word, uint16_t& value) {
  if (word.size() < 3 || word.size() > 6 || word[0] != '0' || (word[1] != 'x' && word[1] != 'X'))
    return false;
  const char* begin = word.data() + 2;
  const char* end = word.data() + word.size();
  const auto [ptr, ec] = std::from_chars(begin, end, value, 16);
  return ec == std::errc() && ptr == end;
}

using Args = std::vector<std::string>;
// A command checks its arguments, then acts, and may print lines before the
// "ok"; it returns the error text, or an empty string when it did its work.
using Handler = std::string (*)(const Args&, QD517&, std::string& answer);

std::string Counted(const Args& a, QD517& device, void (QD517::*fault)(int)) {
  int n = 0;
  if (a.size() != 2 || !Integer(a[1], 0, kMaxCount, n))
    return "usage: " + a[0] + " N (0 to 1000000)";
  (device.*fault)(n);
  return {};
}

std::string Drop(const Args& a, QD517& device, std::string&) {
  return Counted(a, device, &QD517::DropNext);
}

std::string BadCrc(const Args& a, QD517& device, std::string&) {
  return Counted(a, device, &QD517::BadCrcNext);
}

std::string BadEcho(const Args& a, QD517& device, std::string&) {
  return Counted(a, device, &QD517::BadEchoNext);
}

std::string Input(const Args& a, QD517& device, std::string&) {
  double value = 0;
  if (a.size() != 2 || !Number(a[1], value)) return "usage: input VALUE (in V or A)";
  device.SetDemo(false);  // a value set by hand stays where it was put
  device.SetInput(value);
  return {};
}

std::string Partial(const Args& a, QD517& device, std::string&) {
  int n = 0, k = 0;
  if (a.size() != 3 || !Integer(a[1], 0, kMaxCount, n) || !Integer(a[2], 0, 4, k))
    return "usage: partial N K (K of the 5 reply bytes, 0 to 4)";
  device.PartialNext(n, k);
  return {};
}

// "noise N BYTES" and "stray N BYTES": extra bytes around the next N replies.
std::string ExtraBytes(const Args& a, QD517& device, int most, void (QD517::*fault)(int, int)) {
  int n = 0, bytes = 0;
  if (a.size() != 3 || !Integer(a[1], 0, kMaxCount, n) || !Integer(a[2], 1, most, bytes)) {
    // Appended piece by piece: GCC 12 at -O3 warns falsely on a chain of +.
    std::string usage = "usage: ";
    usage.append(a[0]).append(" N BYTES (1 to ").append(std::to_string(most)).append(" bytes)");
    return usage;
  }
  (device.*fault)(n, bytes);
  return {};
}

std::string Noise(const Args& a, QD517& device, std::string&) {
  return ExtraBytes(a, device, kMaxNoiseBytes, &QD517::NoiseBeforeNext);
}

std::string Stray(const Args& a, QD517& device, std::string&) {
  return ExtraBytes(a, device, kMaxStrayBytes, &QD517::StrayAfterNext);
}

std::string Silent(const Args& a, QD517& device, std::string&) {
  if (a.size() != 2 || (a[1] != "on" && a[1] != "off")) return "usage: silent on|off";
  device.SetSilent(a[1] == "on");
  return {};
}

std::string Delay(const Args& a, QD517& device, std::string&) {
  int ms = 0;
  if (a.size() != 2 || !Integer(a[1], 0, kMaxDelayMs, ms)) return "usage: delay MS (0 to 60000)";
  device.SetReplyDelay(std::chrono::milliseconds(ms));
  return {};
}

// "random LOW HIGH SEED": each reply late by a time drawn between the bounds.
std::string Random(const Args& a, QD517& device, std::string&) {
  int low = 0, high = 0, seed = 0;
  if (a.size() != 4 || !Integer(a[1], 0, kMaxDelayMs, low) ||
      !Integer(a[2], low, kMaxDelayMs, high) || !Integer(a[3], 0, kMaxCount, seed))
    return "usage: random LOW HIGH SEED (0 <= LOW <= HIGH <= 60000 ms, SEED 0 to 1000000)";
  device.SetRandomDelay(std::chrono::milliseconds(low), std::chrono::milliseconds(high),
                        static_cast<uint32_t>(seed));
  return {};
}

std::string Busy(const Args& a, QD517& device, std::string&) {
  constexpr std::pair<std::string_view, QD517::Busy> kModes[] = {
      {"parallel", QD517::Busy::Parallel},
      {"queue", QD517::Busy::OneAtATime},
      {"deaf", QD517::Busy::DeafWhileBusy},
  };
  for (const auto& [name, mode] : kModes) {
    if (a.size() == 2 && a[1] == name) {
      device.SetBusy(mode);
      return {};
    }
  }
  return "usage: busy parallel|queue|deaf";
}

std::string Hold(const Args& a, QD517& device, std::string&) {
  return Counted(a, device, &QD517::HoldNext);
}

std::string IgnoreWrite(const Args& a, QD517& device, std::string&) {
  int word = 0;
  if (a.size() != 2 || !Integer(a[1], 0, kWords - 1, word))
    return "usage: ignorewrite N (0 to 127)";
  device.IgnoreNextWrite(word);
  return {};
}

std::string Dump(const Args& a, QD517& device, std::string& answer) {
  if (a.size() != 1) return "usage: dump";
  answer += FormatMemory(device.Memory());
  return {};
}

std::string Word(const Args& a, QD517& device, std::string& answer) {
  int index = 0;
  if (a.size() != 2 || !Integer(a[1], 0, kWords - 1, index)) return "usage: word N (0 to 127)";
  answer += FormatWord(index, device.Word(index));
  return {};
}

// "quit" itself is answered by Control, which tells the tool to end.
std::string Quit(const Args& a, QD517&, std::string&) {
  return a.size() == 1 ? std::string() : "usage: quit";
}

struct Command {
  std::string_view name;
  Handler run;
  std::string_view arguments;  // as the help shows them
  std::string_view meaning;
};

constexpr Command kCommands[] = {
    {"input", Input, "VALUE", "apply VALUE (V, or A on the current input) to the input"},
    {"drop", Drop, "N", "give no reply to the next N requests"},
    {"badcrc", BadCrc, "N", "spoil the CRC of the next N replies"},
    {"badecho", BadEcho, "N", "give the next N replies another command byte"},
    {"partial", Partial, "N K", "send only the first K bytes of the next N replies"},
    {"noise", Noise, "N BYTES", "put BYTES junk bytes ahead of the next N replies"},
    {"stray", Stray, "N BYTES", "repeat each of the next N replies over BYTES more bytes"},
    {"silent", Silent, "on|off", "answer nothing at all, or again"},
    {"delay", Delay, "MS", "send every reply MS milliseconds late (0 to 60000)"},
    {"random", Random, "LOW HIGH SEED",
     "send each reply late by a time drawn between LOW and HIGH ms (SEED orders the draws)"},
    {"busy", Busy, "parallel|queue|deaf",
     "while answering: take requests as they come (the default), keep them for one after the "
     "other, or hear nothing"},
    {"hold", Hold, "N", "keep the next N replies back until the port is next opened"},
    {"ignorewrite", IgnoreWrite, "N", "answer the next write of word N but keep the old value"},
    {"dump", Dump, "", "print the 128 memory words"},
    {"word", Word, "N", "print memory word N"},
    {"quit", Quit, "", "end the tool (as closing its standard input does)"},
};

}  // namespace

std::string FormatWord(int index, uint16_t value) {
  char line[32];
  std::snprintf(line, sizeof line, "%3d 0x%04X\n", index, value);
  return line;
}

std::string FormatMemory(const MemoryImage& words) {
  std::string text;
  for (int i = 0; i < kWords; ++i) text += FormatWord(i, words[i]);
  return text;
}

bool ParseMemory(const std::string& text, MemoryImage& out, std::string& error) {
  MemoryImage words{};
  std::istringstream in(text);
  std::string line;
  int count = 0;
  for (int lineNo = 1; std::getline(in, line); ++lineNo) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const Args fields = Split(line);
    if (fields.empty()) continue;  // blank lines carry nothing
    int index = 0;
    uint16_t value = 0;
    if (count == kWords) {
      error = "line " + std::to_string(lineNo) + ": more than 128 words";
      return false;
    }
    if (fields.size() != 2 || !Integer(fields[0], 0, kWords - 1, index) || !Hex(fields[1], value)) {
      error = "line " + std::to_string(lineNo) + ": expected \"N 0xHHHH\"";
      return false;
    }
    if (index != count) {
      error = "line " + std::to_string(lineNo) + ": word " + std::to_string(index) +
              " where word " + std::to_string(count) + " belongs";
      return false;
    }
    words[count++] = value;
  }
  if (count != kWords) {
    error = "only " + std::to_string(count) + " of 128 words";
    return false;
  }
  out = words;
  return true;
}

std::string CommandHelp() {
  std::string text;
  for (const Command& c : kCommands) {
    std::string call(c.name);
    if (!c.arguments.empty()) call.append(" ").append(c.arguments);
    call.resize(std::max<size_t>(call.size() + 2, 18), ' ');
    text.append("  ").append(call).append(c.meaning).append("\n");
  }
  return text;
}

bool Control(QD517& device, const std::string& line, std::string& answer) {
  const Args a = Split(line);
  if (a.empty()) return true;
  const auto* command = std::find_if(std::begin(kCommands), std::end(kCommands),
                                     [&](const auto& entry) { return entry.name == a[0]; });
  const std::string fault = command == std::end(kCommands)
                                ? "unknown command \"" + Shown(a[0]) + "\""
                                : command->run(a, device, answer);
  answer += fault.empty() ? "ok\n" : "error: " + fault + "\n";
  return !(fault.empty() && a[0] == "quit");
}

}  // namespace emulator
