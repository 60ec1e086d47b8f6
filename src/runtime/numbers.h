#pragma once
// Numbers in files, settings and device texts are written and read with a
// decimal point whatever the user's language. Qt's application objects set
// the C library's locale from the environment (LC_ALL, LANG), so under a
// German or French locale printf would write "4,0000" into a .qd5 line,
// and the reader, which takes a point, would then read 4 or nothing: the
// file would silently hold other values. Called right after an
// application object is made; the user's language in the window is Qt's
// own QLocale, not the C library's.
#include <clocale>

namespace runtime {

inline void KeepNumbersWithAPoint() {
  std::setlocale(LC_NUMERIC, "C");
}

}  // namespace runtime
