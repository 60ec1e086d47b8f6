#pragma once
// qd517ctl --trace FILE: the frames on the line, written to FILE as they go,
// so that a run that is stopped or hangs keeps every line so far.
#include <string>

#include "link/trace.h"
#include "runtime/textfile.h"

namespace cli {

class TraceFile final : public kommun::TraceSink {
 public:
  // Frames of this link go to the file once it is open.
  explicit TraceFile(kommun::LinkState& link) : link_(link) {}
  ~TraceFile() override;
  TraceFile(const TraceFile&) = delete;
  TraceFile& operator=(const TraceFile&) = delete;

  // Creates FILE anew and installs itself as the link's sink; false (with
  // the message printed) when FILE cannot be written.
  bool Open(const std::string& path);
  void Frame(const kommun::TraceEntry& entry) override;

 private:
  kommun::LinkState& link_;
  runtime::TextFile file_;
  kommun::TraceText text_;
  std::string path_;
  bool installed_ = false;
  bool failed_ = false;
};

}  // namespace cli
