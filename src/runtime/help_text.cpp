#include "runtime/help_text.h"

#include <array>
#include <cctype>

namespace runtime {

namespace {

// Elements that nest as frames of the layout and must be closed.
constexpr std::array<std::string_view, 6> kNesting = {"table", "ul",         "ol",
                                                      "dl",    "blockquote", "div"};

// The parts of those elements: left out too inside one that is left out,
// where they would be parts of the table or list that holds it.
constexpr std::array<std::string_view, 12> kParts = {
    "tr", "td", "th", "tbody", "thead", "tfoot", "caption", "col", "colgroup", "li", "dt", "dd"};

template <std::size_t N>
int IndexIn(const std::array<std::string_view, N>& names, std::string_view name) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (name.size() != names[i].size()) continue;
    bool same = true;
    for (std::size_t k = 0; k < name.size() && same; ++k)
      same = std::tolower(static_cast<unsigned char>(name[k])) == names[i][k];
    if (same) return static_cast<int>(i);
  }
  return -1;
}

// Position just past the '>' that ends the tag starting at `at` (a '<'),
// quoted attribute values skipped; the end of the text when it has none.
std::size_t TagEnd(std::string_view html, std::size_t at) {
  char quote = 0;
  for (std::size_t i = at + 1; i < html.size(); ++i) {
    const char c = html[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '>') {
      return i + 1;
    }
  }
  return html.size();
}

}  // namespace

std::string FlattenDeepNesting(std::string_view html, int maxDepth) {
  std::string out;
  out.reserve(html.size());
  int depth = 0;
  std::array<long, kNesting.size()> dropped{};  // start tags left out, per element
  long leftOut = 0;                             // and in all
  std::size_t at = 0;
  while (at < html.size()) {
    const std::size_t open = html.find('<', at);
    if (open == std::string_view::npos) break;
    out.append(html.substr(at, open - at));
    // A comment runs to its own end, whatever tags it seems to hold.
    if (html.substr(open, 4) == "<!--") {
      const std::size_t close = html.find("-->", open + 4);
      const std::size_t end = close == std::string_view::npos ? html.size() : close + 3;
      out.append(html.substr(open, end - open));
      at = end;
      continue;
    }
    const std::size_t end = TagEnd(html, open);
    const std::string_view tag = html.substr(open, end - open);
    const bool closing = tag.size() > 1 && tag[1] == '/';
    std::size_t nameStart = closing ? 2 : 1, nameEnd = nameStart;
    while (nameEnd < tag.size() && std::isalnum(static_cast<unsigned char>(tag[nameEnd])))
      ++nameEnd;
    const std::string_view name = tag.substr(nameStart, nameEnd - nameStart);
    const int element = IndexIn(kNesting, name);
    const bool selfClosing = tag.size() >= 2 && tag[tag.size() - 2] == '/';
    bool keep = true;
    if (element >= 0 && closing) {
      auto& left = dropped[static_cast<std::size_t>(element)];
      if (left > 0) {
        --left;
        --leftOut;
        keep = false;
      } else if (depth > 0) {
        --depth;
      }
    } else if (element >= 0 && !selfClosing) {
      if (depth >= maxDepth) {
        ++dropped[static_cast<std::size_t>(element)];
        ++leftOut;
        keep = false;
      } else {
        ++depth;
      }
    }
    if (element < 0 && leftOut > 0 && IndexIn(kParts, name) >= 0) keep = false;
    if (keep) out.append(tag);
    at = end;
  }
  if (at < html.size()) out.append(html.substr(at));
  return out;
}

}  // namespace runtime
