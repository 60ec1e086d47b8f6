// A full recording run on the measured-value display: 10,003 intervals at
// the shortest interval the options allow, against the in-process virtual
// device without line timing, every tick driven at once instead of waiting
// for the timer. Per block of 1,000 ticks it reports the tick's own work
// (the tick's time less the device exchange, timed on its own) and the
// resident memory, with and without the measurement file. Both must stay
// flat as the run grows.
//
//   bench_record [DIR]   DIR holds the measurement file (default: a
//                        temporary directory; its file system decides what
//                        the per-line flush to the disk costs)
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "link/kommun.h"
#include "measure/measdisp_panel.h"
#include "measure/measdisp_ui.h"
#include "model/session.h"
#include "runtime/paths.h"
#include "runtime/ports.h"
#include "runtime/ui.h"
#include "shell/mainpan_panel.h"
#include "shell/modes_ui.h"
#include "shell/qd517_ui.h"
#include "shell/startup_ui.h"
#include "shell/window_ui.h"

using namespace ids;

namespace {

namespace ui = runtime::ui;
using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

long RssKiB() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    long value = 0;
    if (key == "VmRSS:" && status >> value) return value;
    status.ignore(1 << 12, '\n');
  }
  return -1;
}

// Mean time of the exchange a tick makes: the measured value and the trip state.
double ExchangeMs(model::Session& s, int count) {
  const auto t0 = Clock::now();
  for (int k = 0; k < count; ++k) kommun::ReadMeasurand(s);
  return Ms(Clock::now() - t0) / count;
}

// The handlers are called as the display's panel calls them: with the
// window as their callbackData.
void Run(shell::Window& w, bool toFile, const std::string& dir) {
  shell::CmMeasDisplay(w.shell.menuHandle, MENUBAR_MEASDISPLAY, &w, w.shell.MainPanel);
  const int p = w.shell.measdisp;
  measure::DisplayState& display = w.measurement;
  ui::SetCtrlAttribute(p, MEASDISP_TIMER, ui::ATTR_ENABLED, 0);
  display.run.anzsamples = measure::kMaxSamples;
  display.interval = measure::kMinInterval;
  ui::SetCtrlAttribute(p, MEASDISP_CHART, ui::ATTR_POINTS_PER_SCREEN, display.run.anzsamples + 1);
  ui::SetCtrlAttribute(p, MEASDISP_TRIPCHART, ui::ATTR_POINTS_PER_SCREEN,
                       display.run.anzsamples + 1);
  const std::string file = dir + "/bench.dat";
  display.savetofile = toFile ? 1 : 0;
  display.MeasFile = file;
  measure::CmStartRec(p, MEASDISP_START, ui::EVENT_COMMIT, &w, 0, 0);

  const double exchange = ExchangeMs(w.session, 200);
  std::printf("\n%s: %d intervals at %.1f s, exchange %.3f ms per tick (timed alone)\n",
              toFile ? "recording to file" : "recording without file", display.run.anzsamples,
              static_cast<double>(display.interval), exchange);
  std::printf("%8s %13s %12s %12s %14s %9s\n", "ticks", "mean work ms", "p99 work ms",
              "max work ms", "mean paint ms", "RSS KiB");
  std::vector<double> block;
  double paint = 0;
  int ticks = 0;
  while (display.run.MeasStarted) {
    const auto t0 = Clock::now();
    measure::CmReadMeas(p, MEASDISP_TIMER, ui::EVENT_TIMER_TICK, &w, 0, 0);
    block.push_back(std::max(0.0, Ms(Clock::now() - t0) - exchange));
    ++ticks;
    // The event loop paints the charts after each tick.
    const auto t1 = Clock::now();
    QCoreApplication::processEvents();
    paint += Ms(Clock::now() - t1);
    if (block.size() == 1000 || !display.run.MeasStarted) {
      std::vector<double> sorted = block;
      std::sort(sorted.begin(), sorted.end());
      double sum = 0;
      for (double v : block) sum += v;
      std::printf("%8d %13.3f %12.3f %12.3f %14.3f %9ld\n", ticks, sum / block.size(),
                  sorted[sorted.size() * 99 / 100], sorted.back(), paint / block.size(), RssKiB());
      block.clear();
      paint = 0;
    }
  }
  measure::CmEndDisplay(p, MEASDISP_END, ui::EVENT_COMMIT, &w, 0, 0);
  if (toFile)
    std::printf("file: %lld bytes\n",
                static_cast<long long>(QFile(QString::fromStdString(file)).size()));
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The benchmark's own session and the one window over it, made before the
  // application as the program's main makes them.
  model::Session session;
  shell::Window window(session);
  QApplication app(argc, argv);
  QTemporaryDir programDir;
  if (!programDir.isValid() || !QFile::copy(QStringLiteral(QD_BIN_DIR "/MainPan.uir"),
                                            programDir.filePath(QStringLiteral("MainPan.uir")))) {
    std::fprintf(stderr, "bench_record: cannot prepare a program directory\n");
    return 1;
  }
  runtime::SetProgramDir(programDir.path().toStdString());
  ui::SetGenericMessageAnswerer([](const std::string&, const std::string&) { return 1; });
  if (shell::StartUp(window, 0.0) != 0) {
    std::fprintf(stderr, "bench_record: the window could not be built\n");
    return 1;
  }
  // After the start-up, which makes the session anew from the settings file.
  session.link.ports.SetOverride(1, "emu:QD517-1,fast");
  const std::string dir = argc > 1 ? argv[1] : programDir.path().toStdString();
  Run(window, false, dir);
  Run(window, true, dir);
  ui::DiscardPanel(window.shell.BkgndPanel);
  return 0;
}
