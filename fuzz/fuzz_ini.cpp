// Any text must parse without fault, and what the INI object writes must
// read back to the same text: writing is a fixed point after one parse.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "runtime/ini.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  runtime::Ini ini;
  ini.Parse(std::string_view(reinterpret_cast<const char*>(data), size));
  int v = 0;
  (void)ini.GetInt("Interface", "COM", v);
  std::string s;
  (void)ini.GetString("Ports", "COM1", s);

  const std::string text = ini.Text();
  runtime::Ini again;
  again.Parse(text);
  if (again.Text() != text) std::abort();
  return 0;
}
