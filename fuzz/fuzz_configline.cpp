// Any line of a configuration file must load without fault, give a list
// item, and the record it gives must be written back as one well-formed
// line: 81 fields, each ended by a tab, and no line break.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "files/configfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  const files::LoadedConfig loaded = files::ParseConfigLine(line);
  (void)files::ListItem(1, line);
  (void)files::IsHeader(line);

  const std::string written =
      files::DataLine(loaded.record, loaded.tripSupport, "50 Hz", runtime::DateTime{});
  if (std::count(written.begin(), written.end(), '\t') != 81 || written.back() != '\t' ||
      written.find_first_of("\r\n") != std::string::npos)
    std::abort();
  return 0;
}
