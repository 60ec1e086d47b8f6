#pragma once
// Names the cases of a parameterized test by their field `name`.
#include <gtest/gtest.h>

#include <string>

namespace testsupport {

struct NameOf {
  template <class P>
  std::string operator()(const ::testing::TestParamInfo<P>& p) const {
    return p.param.name;
  }
};

}  // namespace testsupport
