#include "cli/tracefile.h"

#include <cstdio>

#include "model/session.h"

namespace cli {

bool TraceFile::Open(const std::string& path) {
  path_ = path;
  if (!file_.Open(path, runtime::TextFile::Mode::Truncate)) {
    std::fprintf(stderr, "qd517ctl: %s: the trace file cannot be written\n", path.c_str());
    return false;
  }
  kommun::SetTraceSink(link_, this);
  installed_ = true;
  return true;
}

TraceFile::~TraceFile() {
  if (installed_) kommun::SetTraceSink(link_, nullptr);
  if (file_.IsOpen() && !file_.Close() && !failed_)
    std::fprintf(stderr, "qd517ctl: %s: the trace file could not be written whole\n",
                 path_.c_str());
}

void TraceFile::Frame(const kommun::TraceEntry& entry) {
  // Flushed line by line: the trace matters most when a run ends badly.
  if (file_.Write(text_.Line(entry) + "\n") && file_.Flush()) return;
  if (!failed_)
    std::fprintf(stderr, "qd517ctl: %s: the trace file could not be written whole\n",
                 path_.c_str());
  failed_ = true;
}

}  // namespace cli
