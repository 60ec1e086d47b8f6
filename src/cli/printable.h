#pragma once
// Texts from files on their way to a terminal: a control character in a
// configuration file (an escape sequence, a carriage return) would act on
// the terminal instead of being shown, so it is shown escaped.
#include <string>
#include <string_view>

namespace cli {

// text with every control character (C0, DEL, and C1 written in UTF-8) as
// \xHH or \uHHHH, and every byte that is not part of valid UTF-8 as \xHH;
// everything else as it stands.
std::string Printable(std::string_view text);

}  // namespace cli
