#pragma once
// The compare window: Save side by side with the device or with a
// configuration from a file, and the send that reads back what it wrote.
#include "files/compare.h"
#include "model/session.h"
#include "shell/window_ui.h"

namespace shell {

enum class CompareKind { Device, File, Verify, History };

// The field names and ring texts of the main panel in the user's language.
files::CompareTexts PanelCompareTexts(const Window& w);

// What a configuration without a device of its own is compared against:
// the factory words of the last device read, else of the device type the
// options name.
files::Image DeviceBase(const model::Session& s);

// Shows the comparison in the modal compare window until the user closes
// it. Device, File and History (an entry of the device history): the other
// side first, Save second; Verify: the device's words against those sent.
// file: the file compared with, named in the title (empty: none).
void ShowComparison(Window& w, CompareKind kind, const files::Comparison& c,
                    const std::string& file = {});

// Menu commands.
void CmCompareWithDevice(int menuBar, int menuItem, void* callbackData, int panel);
void CmCompareWithFile(int menuBar, int menuItem, void* callbackData, int panel);
void CmSendAndVerify(int menuBar, int menuItem, void* callbackData, int panel);

void RegisterCompareCallbacks();

}  // namespace shell
