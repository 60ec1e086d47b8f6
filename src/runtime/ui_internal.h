#pragma once
// Shared state of the user-interface layer: the panels and menu bars by
// handle, their controls by number, and the rules every part of the layer
// uses (finding a control, raising an event, the resource file).
#include <QByteArray>
#include <QPointer>
#include <QString>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/ui.h"

class QAction;
class QMainWindow;
class QMdiArea;
class QMenuBar;
class QWidget;

namespace runtime::ui::detail {

struct Control {
  QPointer<QWidget> widget;
  CtrlCallbackPtr callback = nullptr;
  void* callbackData = nullptr;
};

struct PanelRec {
  int panelId = 0;
  int parent = 0;
  QPointer<QWidget> form;        // built from the form; the panel's client area
  QPointer<QWidget> host;        // its window, sub-window or dialog; null until shown
  QPointer<QMainWindow> window;  // top-level panels: the main window around the form
  QPointer<QMdiArea> area;       // top-level panels: the child area, once it has a child
  PanelCallbackPtr callback = nullptr;
  void* callbackData = nullptr;
  // What the form's callbacks are handed, given at the load (or the
  // parent's); the panel callback's callbackData starts as it.
  void* formData = nullptr;
  std::map<int, Control> controls;
  int menuBar = 0;
  bool popup = false;  // installed as a popup and not yet removed
};

struct MenuBarRec {
  int panel = 0;
  QPointer<QMenuBar> bar;
  std::map<int, QPointer<QAction>> items;
  std::map<int, MenuCallbackPtr> callbacks;
  void* callbackData = nullptr;  // handed to every item's callback
};

std::map<int, PanelRec>& Panels();
std::map<int, MenuBarRec>& MenuBars();
int NewHandle();
PanelRec* FindPanel(int panel);
// Popups show to assistive technology as dialogs or alerts with their text.
void InstallAccessibleFactory();
// The hook every callback is followed by (SetAfterCallbackHook), handed
// the data of the panel (or menu bar) whose callback ran.
void CallAfterCallbackHook(void* panelData);
QWidget* FindCtrl(int panel, int control);
// The panel whose form holds this widget (0 when none).
int PanelOfWidget(const QWidget* w);

// Calls the control's callback, or hands a commit without callback to a
// waiting GetUserEvent.
void RaiseCtrlEvent(int panel, int control, int event, int data1 = 0, int data2 = 0);
void RaisePanelEvent(int panel, int event, int data1 = 0, int data2 = 0);
void RaiseMenuEvent(int menuBar, int item);
// A commit of a control or menu item without callback.
void OfferUserEvent(int panel, int control);

CtrlCallbackPtr FindCtrlCallback(const QString& name);
PanelCallbackPtr FindPanelCallback(const QString& name);
MenuCallbackPtr FindMenuCallback(const QString& name);

// Resource files: registered once per path and content; forms by number.
struct FormRef {
  QString path;       // ":/..." path of the form
  QString className;  // the form's class, the translation context
};
// 0 and the form's path, or a negative UIE_ code.
int FindForm(const std::string& file, const char* idProperty, int id, FormRef* out);
// Installs the language file's translations for the following loads;
// languageFile empty: none.
void UseLanguage(const std::string& languageFile);
// Builds the widget tree of a form; nullptr when it cannot.
std::unique_ptr<QWidget> BuildForm(const FormRef& form, bool translate);

// Popups and activation.
void PanelGone(int panel);  // forget it in the popup stack and activation
int ActivePanelInternal();
void SetActiveInternal(int panel);
void CallModalHook(ModalMoment moment, int panel);
bool DeliveringDrawEventsOnly();  // inside ProcessDrawEvents

// Graph support owned by the graph module.
bool IsGraph(const QWidget* w);
int SetGraphAttribute(QWidget* w, int attribute, int value);
int GetGraphAttribute(QWidget* w, int attribute, int* value);
void PrepareGraph(int panel, int control, QWidget* w);

QString Q(std::string_view s);
std::string S(const QString& s);

}  // namespace runtime::ui::detail
