#pragma once
// The user languages: building the whole window in one of them, and the
// four language commands of the menu.
#include <cstddef>
#include <string>
#include <string_view>

#include "shell/window_ui.h"

namespace shell {

// The longest start of s within maxBytes that does not cut a character of
// a translated text in two.
std::string_view Utf8Prefix(std::string_view s, std::size_t maxBytes);

// Builds the background panel with its menu bar, the linearization editor
// (hidden) and the main panel in language 0 German, 1 English, 2 French or
// 3 Dutch (any other: English), and shows Save on it. 0 on success; -1 the
// background panel, -2 the menu bar, -4 the editor, -3 the main panel
// could not be loaded (what was loaded before stays).
int ChangeLanguage(Window& w, int language);

// The language file of language (any unknown number: English's).
std::string LanguageFileOf(int language);

// Loads the splash and about panel in the current language, hidden, in
// place of the one loaded before in another language.
void LoadAboutPanel(Window& w);

// Menu commands: the window rebuilt in German, English, French, Dutch.
void CmLangDeu(int menuBar, int menuItem, void* callbackData, int panel);
void CmLangEng(int menuBar, int menuItem, void* callbackData, int panel);
void CmLangFra(int menuBar, int menuItem, void* callbackData, int panel);
void CmLangNed(int menuBar, int menuItem, void* callbackData, int panel);

void RegisterLanguageCallbacks();

}  // namespace shell
