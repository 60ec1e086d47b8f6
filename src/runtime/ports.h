#pragma once
// The port table: which device each serial port number 1 to 16 stands for.
// Entry n is the platform's name for COMn (/dev/ttyS(n-1) on Linux,
// \\.\COMn on Windows) unless the settings file overrides it
// ("COM1 = /dev/ttyUSB0", "COM1 = emu:QD517-1").
#include <string>

namespace runtime {

constexpr int kPortCount = 16;

// Device behind entry n (1..16); empty for a number outside the table.
std::string PortDevice(int n);
// Sets or, with an empty device, removes the override of entry n.
void SetPortOverride(int n, const std::string& device);
// The override of entry n, empty when there is none.
const std::string& PortOverride(int n);
void ClearPortOverrides();

// A device for this run only (qd517ctl --device): it stands in for entry n
// before any override and is never written to the settings file, so a
// command-line choice does not change the program's own port table.
void SetSessionDevice(int n, const std::string& device);

}  // namespace runtime
