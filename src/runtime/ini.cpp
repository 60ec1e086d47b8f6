#include "runtime/ini.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include "runtime/textfile.h"

namespace runtime {

namespace {

// std::tolower is undefined for negative values other than EOF, so a char above 127 must pass
// through unsigned char first.
unsigned char Lower(char c) {
  return static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(c)));
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

std::string OneLine(std::string_view s) {
  std::string out(s);
  std::replace_if(
      out.begin(), out.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  return out;
}

}  // namespace

// Two names are the same key when neither sorts before the other, so "Port" and "PORT" meet in one
// entry. The comparison takes views, which lets the maps look up a std::string_view without
// building a string.
bool Ini::NoCase::operator()(std::string_view a, std::string_view b) const {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return Lower(x) < Lower(y); });
}

void Ini::Parse(std::string_view text) {
  // A pointer into the map stays good while more sections are added, because std::map does not
  // move its elements.
  Section* current = nullptr;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = Trim(text.substr(0, end));
    // The last line may lack its '\n'; then the whole rest is consumed and the loop ends.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);

    if (line.empty() || line.front() == ';' || line.front() == '#') continue;
    if (line.front() == '[') {
      // Dropped before the line is checked, so that keys under a damaged section line do not land
      // in the section before it.
      current = nullptr;
      std::size_t close = line.find(']');
      if (close == std::string_view::npos || !Trim(line.substr(close + 1)).empty()) continue;
      std::string_view name = Trim(line.substr(1, close - 1));
      if (name.empty()) continue;
      // A section that appears twice is continued, not replaced.
      auto it = sections_.find(name);
      if (it == sections_.end())
        it = sections_.emplace(std::string(name), Section{std::string(name), {}}).first;
      current = &it->second;
      continue;
    }
    // Only the first '=' divides the line: "a = b=c" gives key "a" and value "b=c".
    std::size_t eq = line.find('=');
    if (!current || eq == std::string_view::npos) continue;
    std::string_view key = Trim(line.substr(0, eq));
    if (key.empty()) continue;
    std::string_view value = Trim(line.substr(eq + 1));
    auto it = current->keys.find(key);
    if (it == current->keys.end())
      current->keys.emplace(std::string(key), Entry{std::string(key), std::string(value)});
    else
      it->second.value = std::string(value);
  }
}

bool Ini::ReadFile(const std::string& path) {
  TextFile file;
  if (!file.Open(path, TextFile::Mode::Read)) return false;
  std::string line;
  std::string text;
  while (file.ReadLine(line)) {
    text += line;
    text += '\n';
  }
  Parse(text);
  return true;
}

bool Ini::WriteFile(const std::string& path, FileMode mode) const {
  return WriteFileAtomic(path, Text(), mode);
}

std::string Ini::Text() const {
  std::string out;
  for (const auto& s : sections_) {
    out += "[" + s.second.name + "]\r\n";
    for (const auto& k : s.second.keys) out += k.second.name + " = " + k.second.value + "\r\n";
    out += "\r\n";
  }
  return out;
}

bool Ini::HasSection(std::string_view section) const {
  return sections_.find(section) != sections_.end();
}

std::vector<std::string> Ini::Keys(std::string_view section) const {
  std::vector<std::string> keys;
  auto s = sections_.find(section);
  if (s != sections_.end())
    for (const auto& k : s->second.keys) keys.push_back(k.second.name);
  return keys;
}

bool Ini::GetString(std::string_view section, std::string_view key, std::string& value) const {
  auto s = sections_.find(section);
  if (s == sections_.end()) return false;
  auto k = s->second.keys.find(key);
  if (k == s->second.keys.end()) return false;
  value = k->second.value;
  return true;
}

bool Ini::GetInt(std::string_view section, std::string_view key, int& value) const {
  std::string text;
  if (!GetString(section, key, text) || text.empty()) return false;
  errno = 0;
  char* end = nullptr;
  long long v = std::strtoll(text.c_str(), &end, 10);
  // The number must fill the whole text: "12x" stops at the x and fails, and so does "0x10" in
  // base 10. strtoll would skip leading white space, which a value from PutString can have, so
  // that is refused separately.
  if (end == text.c_str() || *end != '\0' || std::isspace(static_cast<unsigned char>(text[0])))
    return false;
  // strtoll saturates at its own limits and sets ERANGE; int is narrower.
  value = static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
  return true;
}

// Names are trimmed as Parse trims them, so both reach the same entry; the value keeps its outer
// blanks in memory.
void Ini::PutString(std::string_view section, std::string_view key, std::string_view value) {
  std::string sname = OneLine(Trim(section));
  std::string kname = OneLine(Trim(key));
  auto s = sections_.find(sname);
  if (s == sections_.end()) s = sections_.emplace(sname, Section{sname, {}}).first;
  auto k = s->second.keys.find(kname);
  if (k == s->second.keys.end())
    s->second.keys.emplace(kname, Entry{kname, OneLine(value)});
  else
    k->second.value = OneLine(value);
}

void Ini::PutInt(std::string_view section, std::string_view key, int value) {
  PutString(section, key, std::to_string(value));
}

}  // namespace runtime
