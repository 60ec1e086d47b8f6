#pragma once
// The zero and span adjustment as a device sequence: each trim goes to the
// device's working calibration words at once, so the technician sees the
// output move; storing writes the words and the trims into the device's
// memory and restarts it, dropping restarts it on what it had stored. The
// adjustment panel and qd517ctl adjust both run these steps. The
// calculations work in the session's memory image, from which its link
// writes.
#include "adjust/calibration.h"
#include "model/konfig.h"
#include "model/operation_log.h"
#include "model/session.h"

namespace adjust {

// An adjustment running on a device, taken when it began.
struct Adjustment {
  model::Konfig config;                // the device's configuration; its trims are those being set
  Calibration sent;                    // the calibration words last sent or read
  bool linearized = false;             // the device runs with its curve off while adjusted
  int curve = model::kLinFunktLinear;  // config's characteristic function while it is off
  model::DeviceState found;            // the device as read when the adjustment began
};

// Starts adjusting the device whose configuration `config` was just read
// into the image: the fastest response time, so that the output follows
// each trim at once, and for a linearized device the curve off (a curve
// would bend the trims) with the trims sent as they are.
Adjustment BeginAdjustment(model::Session& s, const model::Konfig& config);

// Sends the calibration words of the adjustment's trims to the working values.
void SendTrims(model::Session& s, Adjustment& a);
// A typed trim in its range (model::TrimInRange), taken and sent; returns it.
float SetZeroTrim(model::Session& s, Adjustment& a, float typed);
float SetSpanTrim(model::Session& s, Adjustment& a, float typed);

// Writes what the adjustment found into the device's memory and restarts
// it: the curve's table and words with the new trims (for a linearized
// device) or the calibration words, then the trims. Each block is written
// even when one before it failed; the restart happens in any case.
// `trims` tells whether the trims reached the memory, `stored` whether
// everything did. The session then knows no longer what the device holds
// (its words were written outside a send), and its edited configuration
// takes the trims the device's memory took, so that the next send does not
// write the old ones back.
struct StoreResult {
  bool trims = false;
  bool stored = false;
};
StoreResult StoreAdjustment(model::Session& s, Adjustment& a);

// Drops the adjustment: the device restarts on what it had stored.
bool DropAdjustment(model::Session& s);

}  // namespace adjust
