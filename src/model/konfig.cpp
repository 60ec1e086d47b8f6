#include "model/konfig.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <iterator>

#include "model/session.h"

namespace model {

namespace {}  // namespace

void ConfigurationChanged(const Session& s) {
  if (s.listeners.configurationChanged) s.listeners.configurationChanged();
}

void OptionsChanged(const Session& s) {
  if (s.listeners.optionsChanged) s.listeners.optionsChanged();
}

void SetPort(Session& s, int n) {
  s.link.CommPort = n;
  PortChanged(s);
}

void PortChanged(const Session& s) {
  if (s.listeners.portChanged) s.listeners.portChanged();
}

void SetTripSupport(Session& s, int tripSupport) {
  s.options.TripSupport = tripSupport;
  OptionsChanged(s);
}

void SetExSupport(Session& s, int exSupport) {
  s.options.EXSupport = exSupport;
  OptionsChanged(s);
}

void SetInp100mA(Session& s, int inp100mA) {
  s.options.Inp100mA = inp100mA;
  OptionsChanged(s);
}

void SetOptions(Session& s, const Options& options) {
  s.options = options;
  OptionsChanged(s);
}

namespace {

bool SameFloat(float a, float b) {
  return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}

bool SameMember(int a, int b) {
  return a == b;
}
bool SameMember(unsigned char a, unsigned char b) {
  return a == b;
}
bool SameMember(float a, float b) {
  return SameFloat(a, b);
}
template <typename T, std::size_t N>
bool SameMember(const T (&a)[N], const T (&b)[N]) {
  return std::equal(std::begin(a), std::end(a), std::begin(b),
                    [](const T& x, const T& y) { return SameMember(x, y); });
}

}  // namespace

bool SameConfiguration(const Konfig& a, const Konfig& b) {
#define QD_SAME_MEMBER(type, name, init) \
  if (!SameMember(a.name, b.name)) return false;
  QD_KONFIG_MEMBERS(QD_SAME_MEMBER)
#undef QD_SAME_MEMBER
  return true;
}

void DeviceHolds(Session& s, int port, const Konfig& record) {
  s.device = {DeviceKnowledge::State::Holds, port, record};
}

void DeviceDiffers(Session& s, int port) {
  s.device = {DeviceKnowledge::State::Differs, port, Konfig{}};
}

void ForgetDevice(Session& s) {
  s.device = DeviceKnowledge{};
}

int DeviceHoldsSave(const Session& s, int port) {
  const DeviceKnowledge& d = s.device;
  // What was learnt on another port says nothing about the device on this one.
  if (d.state == DeviceKnowledge::State::Unknown || d.port != port) return -1;
  if (d.state == DeviceKnowledge::State::Differs) return 0;
  return SameConfiguration(d.record, s.edited) ? 1 : 0;
}

}  // namespace model
