#pragma once
// The device history as qd517ctl keeps and shows it.
#include <memory>

#include "cli/commands.h"

namespace history {
class Recorder;
}

namespace cli {

// Records every device operation of this run for its lifetime; the first
// problem with the database is told on standard error, once.
class HistoryRecording {
 public:
  // Into the session's operation log.
  explicit HistoryRecording(model::Session& session);
  ~HistoryRecording();
  HistoryRecording(const HistoryRecording&) = delete;
  HistoryRecording& operator=(const HistoryRecording&) = delete;

 private:
  model::Session& session_;
  std::unique_ptr<history::Recorder> recorder_;
};

void AddHistoryCommand(CommandLine& cl);  // history, history show, history export

}  // namespace cli
