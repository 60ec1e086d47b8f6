// qd517ctl: the command-line companion of QD500nova.
#include "cli/commands.h"
#include "cli/compare.h"
#include "cli/history.h"
#include "model/session.h"
#include "transfer/program.h"

int main(int argc, char** argv) {
  // What this run of qd517ctl works on: its own configurations, image and
  // options, gone when it ends.
  model::Session session;
  app::InstallSettingsHook(session);
  cli::CommandLine commandLine(session);
  cli::AddFileCommands(commandLine);
  cli::AddDeviceCommands(commandLine, session);
  cli::AddWorkflowCommands(commandLine, session);
  cli::AddRecordCommand(commandLine, session);
  cli::AddModeCommands(commandLine, session);
  cli::AddPortsCommand(commandLine, session);
  cli::AddCompareCommands(commandLine, session);
  cli::AddHistoryCommand(commandLine);
  return commandLine.Run(argc, argv);
}
