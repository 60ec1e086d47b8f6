#pragma once
// INI text: sections of "key = value" lines. Sections and keys are matched
// and sorted without regard to case; a name keeps the spelling it was first
// put or read with. The text written is the settings file's form: sections
// in ascending order, each "[Name]" line followed by its keys in ascending
// order and one empty line, every line ended by CR LF.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/textfile.h"

namespace runtime {

class Ini {
 public:
  // Reads INI text with LF or CR LF line ends: "[Section]" lines, "key =
  // value" lines (blanks around names and values are dropped), comment lines
  // starting with ';' or '#', empty lines. A line that is none of these, a
  // key before the first section and the keys under a damaged section line
  // are skipped. A key given twice keeps its last value.
  void Parse(std::string_view text);
  // Parses the file; false when it cannot be opened.
  bool ReadFile(const std::string& path);
  // Replaces the file by Text() in one step (see WriteFileAtomic).
  bool WriteFile(const std::string& path, FileMode mode = FileMode::Keep) const;
  std::string Text() const;

  bool HasSection(std::string_view section) const;
  // Keys of a section in sorted order.
  std::vector<std::string> Keys(std::string_view section) const;

  // False when the key is missing.
  bool GetString(std::string_view section, std::string_view key, std::string& value) const;
  // False when the key is missing, blank or not a decimal integer; values
  // beyond the range of int saturate.
  bool GetInt(std::string_view section, std::string_view key, int& value) const;

  // Line breaks in names and values would split the line; they become blanks.
  void PutString(std::string_view section, std::string_view key, std::string_view value);
  void PutInt(std::string_view section, std::string_view key, int value);

 private:
  struct NoCase {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
  };
  struct Entry {
    std::string name;  // spelling as first seen
    std::string value;
  };
  struct Section {
    std::string name;
    std::map<std::string, Entry, NoCase> keys;
  };
  std::map<std::string, Section, NoCase> sections_;
};

}  // namespace runtime
