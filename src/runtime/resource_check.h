#pragma once
// Checks of the files Qt would otherwise take on trust. A binary resource
// file (MainPan.uir) and a translation file (the .lwl language files) are
// read by Qt in place, following the offsets they hold without looking
// where they lead; a damaged file makes it read outside its buffer. These
// checks follow every offset Qt can follow and accept a file only when all
// of them stay inside it.
#include <string_view>

namespace runtime {

// A resource file as rcc -binary writes it (format versions 1 to 3).
bool ResourceFileIsSound(std::string_view data);

// A translation file as lrelease writes it: every message Qt can reach
// through its hash table lies wholly inside the file, and the file names no
// other file to load (lrelease writes no dependencies for our languages).
bool LanguageFileIsSound(std::string_view data);

}  // namespace runtime
