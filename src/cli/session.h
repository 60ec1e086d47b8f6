#pragma once
// What every qd517ctl command on a device shares: the choice of port and the
// opening of it as the program does.
#include "cli/commands.h"

namespace cli {

constexpr int kWords = 128;

// Reads the settings file into the session, then chooses the port from --device PATH (for
// this run only, never written to the settings file) or --port N; without
// either, the settings' port. Throws UsageError for an empty PATH.
void ChoosePort(model::Session& session, const PortOptions& options);

// Opens the port and flushes its queues, output first, as before every
// sequence of frames. The popup of a failed open has been printed.
bool OpenPort(model::Session& session);

}  // namespace cli
