#pragma once
// A popup sink for the display-free tests: records every error and every
// progress step of the transfer window; warnings answer no.
#include <vector>

#include "runtime/popup.h"

namespace testsupport {

struct ErrorCall {
  int kind;
  int number;
  float value;
};

class RecordingPopups final : public runtime::Popups {
 public:
  int Error(int kind, int number, float value) override {
    errors.push_back({kind, number, value});
    return 1;
  }
  int Warning(int, int) override { return 0; }
  void TransferWindow(int operation, int percent, double) override {
    if (operation == 2) progress.push_back(percent);
  }
  std::vector<int> ErrorNumbers() const {
    std::vector<int> n;
    for (const auto& e : errors) n.push_back(e.number);
    return n;
  }

  std::vector<ErrorCall> errors;
  std::vector<int> progress;
};

}  // namespace testsupport
