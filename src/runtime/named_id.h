#pragma once
// A constant's name with its number: the constants headers of the panels
// list their panel, control and menu item numbers in tables of these, so
// that a test can hold every number against the loaded forms.

namespace runtime {

struct NamedId {
  const char* name;
  int id;
};

}  // namespace runtime
