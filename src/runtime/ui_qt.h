#pragma once
// The Qt objects behind panel, control and menu numbers, for the few places
// that must reach the real widgets: GUI tests that click them, screenshots.
// Handlers use runtime/ui.h only.
class QAction;
class QWidget;

namespace runtime::ui {

QWidget* CtrlWidget(int panel, int control);  // nullptr when unknown
QWidget* PanelForm(int panel);                // the form the panel was built from
QWidget* PanelWindow(int panel);              // its window or sub-window, once shown
QAction* MenuItemAction(int menuBar, int item);

}  // namespace runtime::ui
