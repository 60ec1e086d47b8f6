// QD500nova: configuration and service of QD517 measuring transmitters.
#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "model/session.h"
#include "qd/version.h"
#include "runtime/numbers.h"
#include "shell/history_ui.h"
#include "shell/outside_ui.h"
#include "shell/startup_ui.h"

namespace {

constexpr const char* kUsage =
    "usage: qd500nova [--help] [--version] [Qt options] [FILE]\n"
    "\n"
    "Configuration and service of QD517 measuring transmitters: read, edit, file,\n"
    "check and send device configurations, watch and record measured values,\n"
    "simulate, adjust zero and span, protect a device with its password.\n"
    "\n"
    "  FILE       a configuration file (*.qd5) to open, with its list when it\n"
    "             holds several, or a recording (*.dat) to show in the viewer\n"
    "  --help     show this text and end\n"
    "  --version  show the program's version and end\n"
    "\n"
    "Other arguments are Qt's own (for example -platform offscreen). The port,\n"
    "the language and the device type are kept in qd500.ini: an installed program\n"
    "keeps it in ~/.config/qd500nova and starts from an administrator's defaults\n"
    "in /etc/xdg/qd500nova/qd500.ini; a build or portable copy keeps it beside\n"
    "the program while that folder can be written.\n";

// Answers --help and --version before anything needs a display. 0 to go
// on, else the exit code plus one.
int Informational(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h")) {
      std::fputs(kUsage, stdout);
      return 1;
    }
    if (!std::strcmp(argv[i], "--version")) {
      std::printf("qd500nova %s\n", qd::kVersion);
      return 1;
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (const int done = Informational(argc, argv)) return done - 1;
  // The technician's work in this window: made before the application so
  // that it outlives everything the event loop runs.
  model::Session session;
  // The one main window over it, whose panels hand it to their handlers.
  shell::Window window(session);
  QApplication app(argc, argv);
  runtime::KeepNumbersWithAPoint();
  QApplication::setApplicationVersion(QString::fromLatin1(qd::kVersion));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/qd500nova.svg")));
  // The window's class (X11 WM_CLASS) is the application name: fixed, so
  // that the desktop entry's StartupWMClass matches a renamed copy too.
  QApplication::setApplicationName(QStringLiteral("qd500nova"));
  QGuiApplication::setDesktopFileName(QStringLiteral("org.qd500nova.QD500nova"));
  const int r = shell::StartUp(window, shell::kSplashSeconds);
  // Without a window nothing could end the event loop; the popup has told
  // the user why the program stops.
  if (!shell::WindowUsable(r)) return 1;
  const shell::WindowRecording recording(window);
  std::vector<std::string> arguments;
  for (const QString& a : QCoreApplication::arguments()) arguments.push_back(a.toStdString());
  if (const std::string file = shell::FileArgument(arguments); !file.empty())
    shell::OpenFromOutside(window, file);
  return shell::RunAndShutDown(window);
}
