#include "model/konfig.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <iterator>

namespace model {

ModelState& state() {
  static ModelState s;
  return s;
}

namespace {

void OptionsChanged() {
  if (state().optionsListener != nullptr) state().optionsListener();
}

}  // namespace

void SetTripSupport(int tripSupport) {
  state().options.TripSupport = tripSupport;
  OptionsChanged();
}

void SetExSupport(int exSupport) {
  state().options.EXSupport = exSupport;
  OptionsChanged();
}

void SetInp100mA(int inp100mA) {
  state().options.Inp100mA = inp100mA;
  OptionsChanged();
}

void SetOptions(const Options& options) {
  state().options = options;
  OptionsChanged();
}

void SetOptionsListener(void (*listener)()) {
  state().optionsListener = listener;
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

void DeviceHolds(int port, const Konfig& record) {
  state().device = {DeviceKnowledge::State::Holds, port, record};
}

void DeviceDiffers(int port) {
  state().device = {DeviceKnowledge::State::Differs, port, Konfig{}};
}

void ForgetDevice() {
  state().device = DeviceKnowledge{};
}

int DeviceHoldsSave(int port) {
  const DeviceKnowledge& d = state().device;
  // What was learnt on another port says nothing about the device on this one.
  if (d.state == DeviceKnowledge::State::Unknown || d.port != port) return -1;
  if (d.state == DeviceKnowledge::State::Differs) return 0;
  return SameConfiguration(d.record, state().Save) ? 1 : 0;
}

}  // namespace model
