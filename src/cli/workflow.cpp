// qd517ctl commands that move a whole configuration or change the device
// password: the same receive, send and password steps as the program, with
// the questions asked at the terminal instead of in popups.
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "cli/commands.h"
#include "cli/compare.h"
#include "cli/popups.h"
#include "cli/records.h"
#include "cli/session.h"
#include "files/configfile.h"
#include "link/kommun.h"
#include "model/konfig.h"
#include "model/message_ids.h"
#include "model/options.h"
#include "model/session.h"
#include "password/passwort.h"
#include "runtime/platform.h"
#include "runtime/texts_en.h"
#include "transfer/transfer.h"

namespace cli {

namespace {

// How this run answers: --yes answers every warning yes; --password-stdin
// takes the passwords line by line from standard input; otherwise the
// terminal is asked, and without one the question is answered no.
struct Answers {
  bool yes = false;
  bool passwordFromStdin = false;
};

class AskingPopups final : public runtime::Popups {
 public:
  AskingPopups(const model::Session& session, Answers answers)
      : session_(session), answers_(answers), printer_(session) {}
  int Error(int kind, int number, float value) override {
    return printer_.Error(kind, number, value);
  }
  int Warning(int kind, int number) override {
    namespace en = runtime::texts_en;
    const char* text =
        number >= 0 && number < model::kWarningMessageCount ? en::kWarningMessage[number] : "";
    const char* title = kind >= 0 && kind < model::kWarningKindCount ? en::kWarningKind[kind] : "";
    if (answers_.yes) {
      std::fprintf(stderr, "qd517ctl: %s: %s (answered yes)\n", title, text);
      return 1;
    }
    char line[16] = {};
    std::string prompt = std::string("qd517ctl: ") + title + ": " + text + " [y/N] ";
    const auto asked = runtime::platform::AskTerminal(prompt.c_str(), line, sizeof line, true);
    // Stopped at the question: the command tells that itself.
    if (kommun::StopRequested(session_.link)) return 0;
    if (asked == runtime::platform::Asked::NoTerminal) {
      std::fprintf(stderr, "qd517ctl: %s: %s (answered no; --yes answers yes)\n", title, text);
      return 0;
    }
    if (asked != runtime::platform::Asked::Answered) {
      std::fprintf(stderr, "qd517ctl: %s: %s (nothing typed: answered no)\n", title, text);
      return 0;
    }
    return line[0] == 'y' || line[0] == 'Y' ? 1 : 0;
  }
  void TransferWindow(int operation, int percent, double delay) override {
    printer_.TransferWindow(operation, percent, delay);
  }

 private:
  const model::Session& session_;
  Answers answers_;
  StderrPopups printer_;
};

// One password line, from standard input or the terminal without echo.
int AskOne(const model::Session& session, Answers answers, const char* prompt, char* text,
           int size) {
  if (answers.passwordFromStdin) {
    if (runtime::platform::ReadStdinLine(text, size)) return 1;
    std::fprintf(stderr,
                 "qd517ctl: standard input ended before a password line was read "
                 "(--password-stdin reads one line per password)\n");
    return 0;
  }
  const auto asked = runtime::platform::AskTerminal(prompt, text, size, false);
  if (asked == runtime::platform::Asked::Answered) return 1;
  // Stopped at the prompt: the command tells that itself.
  if (kommun::StopRequested(session.link)) return 0;
  if (asked == runtime::platform::Asked::NoTerminal) {
    std::fprintf(stderr,
                 "qd517ctl: the device asks for its password, and there is no terminal "
                 "to ask at (use --password-stdin)\n");
  } else {
    std::fprintf(stderr, "qd517ctl: the input ended before a password was typed\n");
  }
  return 0;
}

// Installs the popups and the session's prompts of a device workflow for
// its lifetime.
class Workflow {
 public:
  Workflow(model::Session& session, bool yes, bool passwordFromStdin)
      : session_(session),
        popups_(session, {yes, passwordFromStdin}),
        installed_(session.link.popups, &popups_) {
    const Answers answers{yes, passwordFromStdin};
    session_.passwordPrompts = {[&session, answers](char* text, int size) {
                                  return AskOne(session, answers, "Device password: ", text, size);
                                },
                                [&session, answers](char* first, char* second, int size) {
                                  return AskOne(session, answers, "New password: ", first, size) &&
                                                 AskOne(session, answers,
                                                        "New password again: ", second, size)
                                             ? 1
                                             : 0;
                                }};
  }
  ~Workflow() { session_.passwordPrompts = {}; }
  Workflow(const Workflow&) = delete;
  Workflow& operator=(const Workflow&) = delete;

 private:
  model::Session& session_;
  AskingPopups popups_;
  runtime::PopupsInstalled installed_;
};

struct ReadOptions {
  std::string out;
  bool append = false;
  bool json = false;
};

int Read(model::Session& session, const ReadOptions& o) {
  if (o.append && o.out.empty()) throw UsageError("--append goes with --out FILE");
  if (o.json && !o.out.empty()) throw UsageError("--json prints the configuration, not with --out");
  Workflow workflow(session, false, false);
  if (!transfer::ReceiveConfiguration(session)) return kExitLink;
  if (o.out.empty()) {
    return PrintRecord(session.edited, o.json) ? kExitOk : kExitLink;
  }
  return StoreOut(o.out, o.append, session.edited, session.options.TripSupport);
}

struct SendOptions {
  Picked picked;
  bool yes = false;
  bool passwordFromStdin = false;
  bool verify = false;
};

int Send(model::Session& session, const SendOptions& o) {
  files::LoadedConfig loaded;
  if (!LoadPicked(o.picked, false, loaded)) return kExitLink;

  // As if the file had been opened in the program: its configuration is the
  // one sent, and its device type stands for the trip option during the
  // checks. The settings file changes only where a send itself changes it.
  session.edited = loaded.record;
  session.options.TripSupport = loaded.tripSupport;
  // The history names the file the configuration came from.
  session.fileName = o.picked.file == "-" ? std::string("standard input") : o.picked.file;
  Workflow workflow(session, o.yes, o.passwordFromStdin);
  // Ctrl-C stops the writes after the word on the line; the send then
  // restarts the device as after a failed write.
  runtime::platform::StopRequests stops;
  switch (transfer::SendConfiguration(session)) {
    case transfer::SendResult::Sent:
      return o.verify ? VerifyAfterSend(session) : kExitOk;
    case transfer::SendResult::WriteFailed:
      if (kommun::StopRequested(session.link))
        std::fprintf(stderr, "qd517ctl: send: stopped by a signal\n");
      std::fprintf(stderr,
                   "qd517ctl: send: the device may hold a partly written "
                   "configuration; send it again\n");
      return kExitLink;
    case transfer::SendResult::NotStarted:
    case transfer::SendResult::Aborted:
      break;
  }
  if (kommun::StopRequested(session.link))
    std::fprintf(stderr, "qd517ctl: send: stopped by a signal\n");
  std::fprintf(stderr, "qd517ctl: send: nothing was written\n");
  return kExitLink;
}

struct PasswordOptions {
  std::string action;
  bool passwordFromStdin = false;
};

int Password(model::Session& session, const PasswordOptions& o) {
  Workflow workflow(session, false, o.passwordFromStdin);
  int wrote = 0;
  if (o.action == "activate") {
    wrote = password::SetProtection(session, 1);
  } else if (o.action == "deactivate") {
    wrote = password::SetProtection(session, 0);
  } else {
    wrote = password::ChangePassword(session);
  }
  return wrote ? kExitOk : kExitLink;
}

}  // namespace

void AddWorkflowCommands(CommandLine& cl, model::Session& session) {
  {
    auto o = std::make_shared<ReadOptions>();
    CLI::App& cmd = cl.Add("read", "receive the configuration; print it, or store it",
                           Works::OnDevice, [o, &session] { return Read(session, *o); });
    cmd.add_option("--out", o->out,
                   "store it in FILE as the program's save does, - for standard output")
        ->type_name("FILE");
    cmd.add_flag("--append", o->append, "append it to FILE as the program's append does");
    cmd.add_flag("--json", o->json, "print it as one JSON document");
  }
  {
    auto o = std::make_shared<SendOptions>();
    CLI::App& cmd = cl.Add("send", "check configuration N against the device and send it",
                           Works::OnDevice, [o, &session] { return Send(session, *o); });
    AddPicked(cmd, o->picked, false);
    cmd.add_flag("--yes", o->yes, "answer every warning yes (else asked at the terminal)");
    cmd.add_flag("--password-stdin", o->passwordFromStdin,
                 "read the device password from standard input");
    cmd.add_flag("--verify", o->verify,
                 "after the restart read back every word written and compare; exit 1 when "
                 "one differs (the words are listed: word, device | sent)");
  }
  {
    auto o = std::make_shared<PasswordOptions>();
    CLI::App& cmd =
        cl.Add("password", "switch the device's password protection, or change the password",
               Works::OnDevice, [o, &session] { return Password(session, *o); });
    cmd.add_option("ACTION", o->action, "activate, deactivate or change")
        ->required()
        ->check(CLI::IsMember({"activate", "deactivate", "change"}));
    cmd.add_flag("--password-stdin", o->passwordFromStdin,
                 "read the passwords line by line from standard input");
  }
}

}  // namespace cli
