// QD500nova: configuration and service of QD517 measuring transmitters.
#include <QApplication>

#include "shell/startup.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const int r = shell::StartUp(shell::kSplashSeconds);
  // Without a window nothing could end the event loop; the popup has told
  // the user why the program stops.
  if (!shell::WindowUsable(r)) return 1;
  return shell::RunAndShutDown();
}
