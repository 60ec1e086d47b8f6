#pragma once
// Preparing a help document for the help window. The document is a file
// anybody may have edited or replaced: it is read only up to a size that
// the window lays out in a moment, and nesting so deep that laying it out
// would exhaust the stack is taken apart first.
#include <cstddef>
#include <string>
#include <string_view>

namespace runtime {

// The most of a help document (or of a picture it shows) that is read; our
// documents are some tens of kilobytes.
inline constexpr std::size_t kMaxHelpBytes = 2u << 20;
// Tables, lists, quotations and divisions nested deeper than this are
// taken apart; our documents nest two deep.
inline constexpr int kMaxHelpNesting = 16;

// html with the start and end tags of tables, lists, block quotations and
// divisions deeper than maxDepth left out, and the rows, cells and items
// inside them; the text between them, and every other tag, stays.
std::string FlattenDeepNesting(std::string_view html, int maxDepth = kMaxHelpNesting);

}  // namespace runtime
