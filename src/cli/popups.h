#pragma once
// The message popups of the command-line tool: errors and warnings are
// printed in English on standard error; the progress window shows nothing.
#include "model/session.h"
#include "runtime/popup.h"

namespace cli {

class StderrPopups final : public runtime::Popups {
 public:
  // An output limit is given in the unit of the session's edited output.
  explicit StderrPopups(const model::Session& session) : session_(session) {}
  int Error(int kind, int number, float value) override;
  // Nobody is there to answer: the warning is printed and answered no, so
  // the operation that asked ends without writing anything.
  int Warning(int kind, int number) override;
  void TransferWindow(int operation, int percent, double delay) override;

 private:
  const model::Session& session_;
};

// Installs StderrPopups as the session's popups for the lifetime of the
// object.
class UseStderrPopups {
 public:
  explicit UseStderrPopups(model::Session& session)
      : popups_(session), installed_(session.link.popups, &popups_) {}

 private:
  StderrPopups popups_;
  runtime::PopupsInstalled installed_;
};

}  // namespace cli
