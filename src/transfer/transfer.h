#pragma once
// Moving a whole configuration between the program and the device: the
// read shared by the receive command and the device modes, the receive
// itself and the checked send. No panel here: the windowed program's menu
// commands (shell/transfer_ui.h) add the menu marks and the main panel;
// qd517ctl uses these as they are.
#include <vector>

#include "files/compare.h"
#include "model/konfig.h"
#include "model/session.h"

namespace transfer {

// Reads the device's configuration into cfg (takeOptions 1: the trip-output
// variant becomes the program's option). 1: read, the port stays open for
// the caller; 0: failed, the port is closed.
int LeseKonfig(model::Session& s, model::Konfig& cfg, int takeOptions);

// The receive command without its panel work: reads into Lese, closes the
// port, takes the device-type options, copies Lese into Save and writes the
// settings file. 1 on success, 0 when the read failed.
int ReceiveConfiguration(model::Session& s);

enum class SendResult {
  NotStarted,   // the port could not be opened or the password was refused
  Aborted,      // a check failed, a warning was declined or a read failed
  WriteFailed,  // the words went out but a block or the restart failed
  Sent,         // every word written and the device restarted
};

// The send command without its panel work: every check, the calculation,
// the writes and the restart. The port and the progress window are closed
// on every way out.
SendResult SendConfiguration(model::Session& s);

// Reads the device as a receive does, without touching Save or the options,
// and closes the port: `device` is what the receive would make of it and
// `words` the memory as read. When `record` uses a characteristic table and
// the device holds none, the device's table words are read too, so that
// every word a send of `record` would write can be compared. 1 on success.
int ReadForCompare(model::Session& s, const model::Konfig& record, model::Konfig& device,
                   files::Image& words);

enum class VerifyResult {
  Verified,    // every word the send wrote reads back as written
  Differs,     // some words read back otherwise (listed)
  ReadFailed,  // the read-back failed; the link has shown why
};

// Reads back every block the send just made wrote (EE holds the words as
// sent) and compares word by word: device value first, then what was sent.
VerifyResult VerifySend(model::Session& s, std::vector<files::WordDiff>& differing);

}  // namespace transfer
