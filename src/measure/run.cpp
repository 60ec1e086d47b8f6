#include "measure/run.h"

#include "link/kommun.h"
#include "model/units.h"

namespace measure {

void Run::Reset() {
  static const Run start;
  *this = start;
}

Reading ReadSample(model::Session& s, const model::Konfig& cfg) {
  kommun::LinkState& link = s.link;
  Reading r;
  // A failed read leaves the link's last good value as it was.
  r.ok = kommun::ReadMeasurand(s) != 0;
  if (r.ok) {
    link.Measurand = model::MeasurandInUnit(link.Measurand, cfg.InpUnit);
  } else {
    kommun::ReopenInterface(link);
    r.reopened = true;
  }
  r.value = link.Measurand;
  r.trip = link.AlarmState;
  return r;
}

float PercentOfRange(const model::Konfig& cfg, float value) {
  const float span = cfg.MaxInp - cfg.MinInp;
  if (!(span != 0.0f)) return 0.0f;
  return 100.0f * (value - cfg.MinInp) / span;
}

Step TakeSample(Run& run, int i, int n, const Reading& r, const model::Konfig& cfg) {
  if (r.ok) {
    run.meas[i] = PercentOfRange(cfg, r.value);
    run.alarm[i] = static_cast<float>(r.trip);
    run.err[i] = 0;
  } else {
    run.err[i] = 1;
    if (i > 0) {
      run.meas[i] = run.meas[i - 1];
      run.alarm[i] = run.alarm[i - 1];
    }
  }
  Step step;
  step.sample = i;
  step.status = run.err[i] ? kSampleFailed : kSampleOk;
  run.measIX = i + 1;
  if (run.measIX <= n + 1) {
    step.draw = true;
  } else {
    run.measIX = n + 3;
    run.MeasStarted = 0;
    step.ended = true;
  }
  return step;
}

}  // namespace measure
