#pragma once
// One history entry per device sequence: begun where the sequence starts
// (its time and port), ended on every way out with its outcome. While it
// runs, the messages the user is shown are kept as the entry's message, so
// that the history says in the user's own words why an operation failed.
#include <string>

#include "model/operation_log.h"
#include "model/session.h"
#include "runtime/popup.h"

namespace kommun {

class OperationEntry {
 public:
  // The entry names the port of the session's link and listens to the
  // popups of that session only.
  OperationEntry(model::Session& s, model::OperationKind kind);
  ~OperationEntry();
  OperationEntry(const OperationEntry&) = delete;
  OperationEntry& operator=(const OperationEntry&) = delete;

  model::OperationEntry& entry() { return entry_; }
  // Whether the link has reported a failure (the device did not answer, the
  // port would not open) since the entry began.
  bool LinkFailed() const { return linkFailed_; }
  // Records the entry with its outcome; a message given here stands after
  // whatever the popups said. Only the first call records.
  void End(model::OperationOutcome outcome, const std::string& message = {});

 private:
  // Passes every popup on to the ones the session had installed before
  // (the silent default for none) and keeps the texts.
  class Listener final : public runtime::Popups {
   public:
    Listener(runtime::Popups* next, std::string& said, bool& linkFailed)
        : next_(next), said_(said), linkFailed_(linkFailed) {}
    int Error(int kind, int number, float value) override;
    int Warning(int kind, int number) override;
    void TransferWindow(int operation, int percent, double delay) override {
      runtime::TransferWindow(next_, operation, percent, delay);
    }
    runtime::Popups* next() { return next_; }

   private:
    void Add(const std::string& text);
    runtime::Popups* next_;
    std::string& said_;
    bool& linkFailed_;
  };

  // The session whose popups the entry listens to while it runs.
  model::Session& session_;
  model::OperationEntry entry_;
  std::string said_;
  bool linkFailed_ = false;
  Listener listener_;
  bool ended_ = false;
};

}  // namespace kommun
