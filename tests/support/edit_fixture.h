#pragma once
// Fixture of the editing tests: the real program started offscreen in a
// fresh program directory with the built MainPan.uir, and the user's ways
// of entering things: typing into a control and pressing Enter, stepping a
// numeric with its arrow key, choosing a ring item from its drop-down list,
// choosing a menu item, clicking a button, dragging on a graph.
#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "support/files.h"
#include "support/param_names.h"
#include "support/program_fixture.h"

class QWidget;

namespace edittest {

using testsupport::ReadFile;
using testsupport::TheWindow;
using testsupport::WriteFile;

using testsupport::NameOf;

// What an error popup showed.
struct ErrorShown {
  int kind = -1;
  int message = -1;
};

class EditTest : public testsupport::ProgramTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  static QWidget* Widget(int panel, int control);
  // Replaces the text of a numeric or text control by typing and presses
  // Enter.
  static void Type(int panel, int control, const QString& text);
  // Replaces the text of a text box of several lines by typing and leaves
  // it (such a box commits when the user leaves it; Enter is a line feed).
  static void TypeAndLeave(int panel, int control, const QString& text);
  // Presses the up arrow key in a numeric.
  static void StepUp(int panel, int control);
  // Opens the drop-down list of a ring, moves to item index with the arrow
  // keys and takes it with Enter, as a user does.
  static void Choose(int panel, int control, int index);
  static void Click(int panel, int control);
  static void Menu(int item);
  // Presses the mouse on graph coordinates (x1, y1), drags to (x2, y2) and
  // lets go.
  static void Drag(int panel, int control, double x1, double y1, double x2, double y2);
  // The range a numeric accepts from the keyboard, for rules that must hold
  // even beyond the range the form allows.
  static void Widen(int panel, int control, double lowest, double highest);

  static double Number(int panel, int control);
  static int Index(int panel, int control);
  static std::string Text(int panel, int control);
  static int Dimmed(int panel, int control);
  static int Checked(int item);

  // Answers the configuration list by activating item pick (-1: Cancel),
  // recording its items; error popups are recorded and closed with OK.
  void AnswerConfigListWith(int pick);
  // Answers the question about unsaved changes by clicking this button of
  // it (with AnswerConfigListWith), counting the questions.
  void AnswerUnsavedWith(int button);
  // Answers file selections with path (empty: cancel), recording the asks.
  void AnswerFileSelectWith(const std::string& path);

  int configPick_ = -1;
  std::vector<std::string> listed_;
  std::vector<ErrorShown> errors_;
  int configListsShown_ = 0;
  int unsavedAnswer_ = 0;
  int unsavedAsked_ = 0;
  int unsavedShownSave_ = 0;  // questions that offered Save
  struct FileAsk {
    std::string defaultSpec, typeList, title;
    int buttonType = 0;
    bool allowMakeDir = false;
    std::string defaultDir = {}, acceptLabel = {};
  };
  std::vector<FileAsk> fileAsks_;
};

}  // namespace edittest
