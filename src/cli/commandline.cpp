#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <vector>

#include "cli/commands.h"
#include "cli/history.h"
#include "cli/session.h"
#include "cli/tracefile.h"
#include "qd/version.h"
#include "runtime/ports.h"

namespace cli {

namespace {

constexpr const char* kProgram = "qd517ctl";

constexpr const char* kFooter =
    "On a device: --device PATH or --port N, before or after the command. PATH is a\n"
    "serial device, a pseudo-terminal, an emu: name such as emu:QD517-1, or a port\n"
    "on a serial device server, tcp://HOST:PORT (raw) or rfc2217://HOST:PORT (for\n"
    "this run only); N uses the port table of qd500.ini; without either, the port of\n"
    "qd500.ini. --trace FILE writes every frame on the line to FILE, before or after\n"
    "the command too. FILE - is standard input, --out - standard output.\n"
    "\n"
    "Exit codes: 0 success, 1 the device or a file failed (the message says why),\n"
    "2 the command line is wrong.\n";

constexpr const char* kDeviceFooter =
    "The port: --device PATH or --port N, the line's frames to --trace FILE, before or\n"
    "after the command (see qd517ctl --help).\n"
    "Exit codes: 0 success, 1 the device or a file failed, 2 the command line is wrong.\n";

constexpr const char* kFileFooter =
    "Exit codes: 0 success, 1 a file failed, 2 the command line is wrong.\n";

}  // namespace

CommandLine::CommandLine(model::Session& session)
    : session_(session),
      app_(
          "The command-line companion of QD500nova: configuration files (*.qd5) and QD517 "
          "devices.",
          kProgram) {
  app_.set_version_flag("--version", std::string(kProgram) + " " + qd::kVersion,
                        "print the version and exit");
  app_.set_help_flag("-h,--help", "print this help and exit");
  app_.require_subcommand(1, 1);
  app_.fallthrough();  // the port options also after the command
  app_.footer(kFooter);
  app_.get_formatter()->label("SUBCOMMAND", "COMMAND");
  CLI::Option* device = app_.add_option_function<std::string>(
      "--device",
      [this](const std::string& path) {
        port_.device = path;
        port_.deviceGiven = true;
      },
      "the device to use: a serial device, a pseudo-terminal, an emu: name, or "
      "tcp://HOST:PORT or rfc2217://HOST:PORT");
  device->type_name("PATH");
  portOption_ = app_.add_option_function<std::string>(
      "--port", [this](const std::string& n) { port_.port = IntegerOf(n); },
      "the port number 1 to 16 of the port table in qd500.ini");
  portOption_->type_name("N")->check(IntegerIn(1, runtime::kPortCount, "a port number 1 to 16"));
  device->excludes(portOption_);
  app_.add_option("--trace", port_.trace,
                  "write every frame on the line to FILE, one line a frame, as it goes")
      ->type_name("FILE");

  CLI::App* help = app_.add_subcommand("help", "print the usage of COMMAND, or this overview");
  help->group("Commands");
  help->add_option("COMMAND", helpTopic_, "the command to explain");
}

CLI::App& CommandLine::Add(const std::string& name, const std::string& summary, Works works,
                           std::function<int()> run) {
  CLI::App* command = app_.add_subcommand(name, summary);
  command->set_help_flag("-h,--help", "print this help and exit");
  command->group("Commands");
  command->footer(works == Works::OnDevice ? kDeviceFooter : kFileFooter);
  // app_ owns the command, so this pointer and the returned reference last as long as the
  // CommandLine. The caller may still replace the footer set here.
  commands_.push_back({command, works, std::move(run)});
  return *command;
}

int CommandLine::Failure(const std::string& problem) const {
  // Stays null when parsing failed before a command was recognized, and for help, which is not in
  // commands_; the message then carries the program's name and usage.
  const CLI::App* command = nullptr;
  for (const auto& c : commands_)
    if (c.app->parsed()) command = c.app;
  const std::string name =
      command ? std::string(kProgram) + " " + command->get_name() : std::string(kProgram);
  std::cerr << name << ": " << problem << "\n"
            << CLI::Formatter().make_usage(command ? command : &app_, name) << "(see " << name
            << " --help)\n";
  return kExitUsage;
}

namespace {

// What a command printed must have reached its reader: output that could
// not be written (a full disk, a closed standard output) fails a command
// that would have succeeded, with the system's reason. A command that
// failed has said why already.
int Delivered(int rc) {
  // The stream writes through stdout: the first flush that fails tells why.
  errno = 0;
  std::cout.flush();
  int why = errno;
  const bool flushed = std::fflush(stdout) == 0;
  if (why == 0) why = errno;
  if (rc != kExitOk || (flushed && !std::ferror(stdout) && std::cout.good())) return rc;
  // A write that failed earlier may have left no reason behind; one more
  // byte (the output is broken already) asks the system again.
  if (why == 0 && ::write(STDOUT_FILENO, "\n", 1) < 0) why = errno;
  std::cerr << kProgram << ": standard output could not be written: "
            << (why != 0 ? std::strerror(why) : "the write failed") << "\n";
  return kExitLink;
}

}  // namespace

int CommandLine::Run(int argc, char** argv) {
  return Delivered(RunCommand(argc, argv));
}

namespace {

// Letters to change, add or drop to turn a into b.
std::size_t Distance(const std::string& a, const std::string& b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

}  // namespace

std::string CommandLine::UnknownCommand(int argc, char** argv) const {
  // The first word that is neither an option nor an option's value.
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    if (word == "--") return {};
    if (word.rfind('-', 0) == 0) {
      if (word.find('=') == std::string::npos &&
          (word == "--device" || word == "--port" || word == "--trace"))
        ++i;
      continue;
    }
    if (word == "help") return {};
    for (const auto& c : commands_)
      if (c.app->get_name() == word) return {};
    return "unknown command '" + word + "'" + MeantCommand(word);
  }
  return {};
}

std::string CommandLine::MeantCommand(const std::string& word) const {
  std::string closest;
  std::size_t best = 3;  // at most two letters off
  for (const auto& c : commands_) {
    const std::size_t d = Distance(word, c.app->get_name());
    if (d < best) {
      best = d;
      closest = c.app->get_name();
    }
  }
  return closest.empty() ? std::string() : " (did you mean '" + closest + "'?)";
}

int CommandLine::RunCommand(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << app_.help();
    return kExitUsage;
  }
  // Said in the user's terms, before the parser calls it a missing command.
  if (const std::string unknown = UnknownCommand(argc, argv); !unknown.empty())
    return Failure(unknown);
  try {
    app_.parse(argc, argv);
  } catch (const CLI::Success& e) {  // --help, --version
    return app_.exit(e);
  } catch (const CLI::ParseError& e) {
    return Failure(e.what());
  }
  for (const auto& c : commands_) {
    if (!c.app->parsed()) continue;
    if (c.works == Works::OnFiles && (port_.deviceGiven || port_.port != 0 || !port_.trace.empty()))
      return Failure(
          "works on files only; --device, --port and --trace go with the device commands");
    try {
      if (c.works == Works::OnFiles) return c.run();
      ChoosePort(session_, port_);
      HistoryRecording recording(session_);
      TraceFile trace(session_.link);
      if (!port_.trace.empty() && !trace.Open(port_.trace)) return kExitLink;
      return c.run();
    } catch (const UsageError& e) {
      return Failure(e.what());
    }
  }
  // help [COMMAND]
  if (helpTopic_.empty()) {
    // The overview itself; app_.help() would explain the help command.
    std::cout << app_.get_formatter()->make_help(&app_, kProgram, CLI::AppFormatMode::Normal);
    return kExitOk;
  }
  for (const auto& c : commands_) {
    if (c.app->get_name() != helpTopic_) continue;
    std::cout << c.app->help(kProgram);
    return kExitOk;
  }
  return Failure("there is no command '" + helpTopic_ + "'" + MeantCommand(helpTopic_));
}

}  // namespace cli
