#pragma once
// The panel headers list each panel's numbers once, as rows X(NAME, number)
// of a list macro, NAME being the objectName the control has in its form.
// QD_PANEL_CONSTANTS turns a list into the constants the code uses;
// scripts/check-forms reads the same rows to hold every number against the
// forms, so a number is written in one place only.
#define QD_PANEL_CONSTANT(name, number) inline constexpr int name = number;
#define QD_PANEL_CONSTANTS(list) list(QD_PANEL_CONSTANT)
