/*
 * Resolves a port number through two in-memory tables, session devices before overrides, and asks
 * the platform only when both slots are empty.
 */
#include "runtime/ports.h"

#include <array>

#include "runtime/platform.h"

namespace runtime {

namespace {
// Entry n sits at index n - 1, so port 16 uses slot 15.
std::array<std::string, kPortCount> overrides;
std::array<std::string, kPortCount> sessionDevices;
const std::string kNone;
}  // namespace

std::string PortDevice(int n) {
  if (n < 1 || n > kPortCount) return {};
  if (!sessionDevices[n - 1].empty()) return sessionDevices[n - 1];
  if (!overrides[n - 1].empty()) return overrides[n - 1];
  return platform::SerialPortName(n);
}

void SetPortOverride(int n, const std::string& device) {
  if (n >= 1 && n <= kPortCount) overrides[n - 1] = device;
}

// The reference is to the live slot, so later sets or clears show through it.
const std::string& PortOverride(int n) {
  if (n < 1 || n > kPortCount) return kNone;
  return overrides[n - 1];
}

// Session devices go too, so one still wanted must be set again afterwards.
void ClearPortOverrides() {
  for (auto& o : overrides) o.clear();
  for (auto& d : sessionDevices) d.clear();
}

void SetSessionDevice(int n, const std::string& device) {
  if (n >= 1 && n <= kPortCount) sessionDevices[n - 1] = device;
}

}  // namespace runtime
