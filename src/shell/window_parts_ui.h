#pragma once
// The parts of a main window that other parts of the program talk to: the
// sink the link reports its frames to and the popups the link, the files
// and the transfers raise. Each holds the window it belongs to, so that
// what it shows lands on that window; shell::Window owns one of each.
#include <functional>
#include <vector>

#include "link/trace.h"
#include "runtime/popup.h"
#include "runtime/present_ports.h"

namespace shell {

struct Window;

// Where a window's Port menu takes the present ports from; the system's
// list unless replaced (a pseudo-terminal is not among the system's ports).
using PresentPortSource = std::function<std::vector<runtime::PresentPort>()>;

// The link reports to one sink: this one hands every entry to the window's
// status bar (the last reply's verdict) and to its traffic window, when it
// has one (statusbar_ui.cpp).
class LineSinks final : public kommun::TraceSink {
 public:
  explicit LineSinks(Window& w) : w_(w) {}
  void Frame(const kommun::TraceEntry& e) override;
  kommun::TraceSink* traffic = nullptr;

 private:
  Window& w_;
};

// The traffic window's list: one line a frame (traffic_ui.cpp).
class TrafficLines final : public kommun::TraceSink {
 public:
  explicit TrafficLines(Window& w) : w_(w) {}
  void Frame(const kommun::TraceEntry& entry) override;
  // The times count from the next frame again.
  void Restart() { text_.Restart(); }

 private:
  Window& w_;
  kommun::TraceText text_;
};

// The message popups over this window (messages_ui.cpp).
class WindowPopups final : public runtime::Popups {
 public:
  explicit WindowPopups(Window& w) : w_(w) {}
  int Error(int kind, int number, float value) override;
  int Warning(int kind, int number) override;
  void TransferWindow(int operation, int percent, double delay) override;

 private:
  Window& w_;
};

}  // namespace shell
