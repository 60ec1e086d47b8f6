#pragma once
// The one program reset of the tests: every fixture begins from the program
// as it starts, every module's state at its start values and the settings
// hook installed, and adds only the setup of its own (panels, devices,
// popup answers) after it. The suites that start the program get it
// through ProgramTest (support/program_fixture.h).

namespace testsupport {

// Resets the program the suite is built from: the modules without panels
// in the display-free suites, the whole program in the panel suites.
void ResetProgram();

}  // namespace testsupport
