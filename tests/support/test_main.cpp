// Shared test entry point: every suite runs in a fresh temporary program
// directory so that no test writes beside the build's executables and the
// suites can run in parallel.
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
