// Taking apart nesting too deep to lay out, and nothing else.
#include <gtest/gtest.h>

#include <string>

#include "runtime/help_text.h"

namespace {

std::string Nested(const std::string& open, const std::string& close, int n,
                   const std::string& inner = "x") {
  std::string s;
  for (int i = 0; i < n; ++i) s += open;
  s += inner;
  for (int i = 0; i < n; ++i) s += close;
  return s;
}

struct Case {
  const char* name;
  std::string html;
  int maxDepth;
  std::string flat;
};

class Flatten : public ::testing::TestWithParam<Case> {};

TEST_P(Flatten, KeepsWhatIsShallowAndTakesApartWhatIsDeep) {
  EXPECT_EQ(runtime::FlattenDeepNesting(GetParam().html, GetParam().maxDepth), GetParam().flat);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Flatten,
    ::testing::Values(
        Case{"ShallowUnchanged", "<table border=1><tr><td>a</td></tr></table><ul><li>b</ul>", 2,
             "<table border=1><tr><td>a</td></tr></table><ul><li>b</ul>"},
        Case{"DeepTablesFlat", Nested("<table><tr><td>", "</td></tr></table>", 4), 2,
             Nested("<table><tr><td>", "</td></tr></table>", 2)},
        Case{"MixedElementsCountTogether", "<div><ul><li><blockquote>x</blockquote></ul></div>", 2,
             "<div><ul><li>x</ul></div>"},
        Case{"TagNamesInAnyCase", "<TABLE><Table>x</TABLE></table>", 1, "<TABLE>x</table>"},
        // A '>' inside a quoted value does not end the tag, and a comment is
        // no tag at all.
        Case{"QuotedValuesAndComments", "<div title='a>b'><!-- <div> --><div>x</div></div>", 1,
             "<div title='a>b'><!-- <div> -->x</div>"},
        // An end tag without its start, and text after the last tag.
        Case{"StrayEndTagAndTail", "</table><p>tail", 1, "</table><p>tail"},
        Case{"SelfClosingCountsNothing", "<div/><div>x</div>", 1, "<div/><div>x</div>"},
        // An unended start tag deeper than the limit goes like any other.
        Case{"UnendedTag", "<div>x<table", 1, "<div>x"}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(FlattenDeep, TwentyThousandLevelsComeDownToTheLimit) {
  const std::string deep = Nested("<table><tr><td>", "</td></tr></table>", 20000, "bottom");
  const std::string flat = runtime::FlattenDeepNesting(deep);
  EXPECT_EQ(flat,
            Nested("<table><tr><td>", "</td></tr></table>", runtime::kMaxHelpNesting, "bottom"));
}

}  // namespace
