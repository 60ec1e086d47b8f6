#pragma once
// The help command and the registration of the help and print commands.
#include <string>

namespace shell {

// The help file shown for a language: the file of the language (German,
// English, French, Dutch; any other number: English) in the program
// directory, or the German one when that file is missing.
std::string HelpPath(int language);

// Menu command: the help file of the current language in the help window.
void CmHelpContents(int menuBar, int menuItem, void* callbackData, int panel);

void RegisterHelpPrintCallbacks();

}  // namespace shell
