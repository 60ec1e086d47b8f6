// qd517ctl: the command-line companion of QD500nova.
#include <cstdio>
#include <cstring>
#include <string>

#include "cli/commands.h"

namespace {

constexpr const char* kUsage =
    "usage: qd517ctl COMMAND [ARGS]\n"
    "\n"
    "Configuration files (*.qd5):\n"
    "  list FILE                       list the configurations in FILE\n"
    "  show FILE [--pick N]            print configuration N (default 1), one field a line\n"
    "  calc FILE [--pick N] [--device W16,W17,W18,W19] [--adjust]\n"
    "                                  print the 128 device words computed from it\n"
    "  copy FILE --pick N --out OUT [--append]\n"
    "                                  store configuration N in OUT as the program saves it\n"
    "\n"
    "On a device (--device PATH | --port N; PATH is a serial device, a pseudo-terminal\n"
    "or an emu: name such as emu:QD517-1; N uses the port table of qd500.ini):\n"
    "  words FIRST COUNT               read COUNT memory words from word FIRST\n"
    "  reset                           restart the device from its memory\n"
    "  measure-once                    read one measured value with its unit\n"
    "  read [--out FILE [--append]]    receive the configuration; print it, or store it\n"
    "                                  as the program's save (append) does\n"
    "  send FILE [--pick N] [--yes] [--password-stdin]\n"
    "                                  check configuration N against the device and send it;\n"
    "                                  a warning needs --yes or an answer at the terminal\n"
    "  password activate|deactivate|change [--password-stdin]\n"
    "                                  switch the device's password protection, or change\n"
    "                                  the password (asked at the terminal without echo, or\n"
    "                                  read line by line from standard input)\n"
    "  record --out FILE.dat [--samples N] [--interval S]\n"
    "                                  record N intervals (1 to 10003, default 500) of S\n"
    "                                  seconds (0.5 to 3600, default 1.0) as a measurement\n"
    "                                  file; Ctrl-C ends the run with every line kept\n";

struct Command {
  const char* name;
  int (*run)(const cli::Args&);
};

constexpr Command kCommands[] = {
    {"list", cli::CmdList},   {"show", cli::CmdShow},   {"calc", cli::CmdCalc},
    {"copy", cli::CmdCopy},   {"words", cli::CmdWords}, {"reset", cli::CmdReset},
    {"measure-once", cli::CmdMeasureOnce}, {"read", cli::CmdRead},
    {"send", cli::CmdSend}, {"password", cli::CmdPassword}, {"record", cli::CmdRecord},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || !std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h") ||
      !std::strcmp(argv[1], "help")) {
    std::fputs(kUsage, argc < 2 ? stderr : stdout);
    return argc < 2 ? 2 : 0;
  }
  for (const auto& c : kCommands) {
    if (std::strcmp(argv[1], c.name) == 0) return c.run(cli::Args(argv + 2, argv + argc));
  }
  std::fprintf(stderr, "qd517ctl: unknown command '%s'\n\n%s", argv[1], kUsage);
  return 2;
}
