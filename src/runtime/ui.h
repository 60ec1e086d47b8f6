#pragma once
// User-interface services: panels, controls, menus, popups, graphs, strip
// charts, timers, printing and the event loop, addressed by numbers. Panels
// are built from Qt Designer forms packed into a resource file beside the
// program (MainPan.uir); every widget carries its control number in the
// dynamic property `ctrlId` and, where it has a handler, the handler's name
// in `callback`. Handlers bind by name through the registration tables below.
//
// Handles are ints > 0; a failed load returns a negative code, every other
// operation returns 0 on success and a negative code on failure. Setting a
// value from code never raises an event.
//
// Window structure: a top-level panel is a window of its own. Panels loaded
// as children of a panel that owns a child area (the background panel) or
// of one of its children become sub-windows of that area; a panel given to
// InstallPopup becomes an application-modal dialog over its parent's window.
// Positions of a sub-window are those of its client area within the child
// area (below the menu bar); a sub-window placed by code is kept wholly
// inside the area when it fits, with its title bar always reachable.
#include <cmath>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace runtime::ui {

// --- events -------------------------------------------------------------
constexpr int EVENT_NONE = 0;
constexpr int EVENT_COMMIT = 1;
constexpr int EVENT_VAL_CHANGED = 2;  // a graph's: eventData1 kDragStart for a drag's press
constexpr int kDragStart = 1;
constexpr int EVENT_LEFT_CLICK = 3;
constexpr int EVENT_CLOSE = 11;
constexpr int EVENT_PANEL_SIZE = 12;
constexpr int EVENT_TIMER_TICK = 15;

// --- result codes -------------------------------------------------------
constexpr int UIE_FILE_NOT_FOUND = -2;  // the resource file does not exist
constexpr int UIE_BAD_FILE = -3;        // damaged resource file or form
constexpr int UIE_NOT_FOUND = -4;       // no such panel, menu bar, control or item
constexpr int UIE_BAD_HANDLE = -5;      // not a loaded panel or menu bar
constexpr int UIE_BAD_ATTRIBUTE = -6;   // attribute does not apply to that control
constexpr int UIE_BAD_VALUE = -7;       // value out of range or of the wrong kind
constexpr int UIE_CANCELLED = -8;       // the user cancelled (print dialog)
constexpr int UIE_FAILED = -9;          // the platform refused (printing)

// --- panel attributes ---------------------------------------------------
constexpr int ATTR_TOP = 20;
constexpr int ATTR_LEFT = 21;
constexpr int ATTR_WIDTH = 22;  // client area; a top-level window's includes its menu bar
constexpr int ATTR_HEIGHT = 23;
constexpr int ATTR_MENU_BAR_VISIBLE = 24;
constexpr int ATTR_MENU_HEIGHT = 25;
constexpr int ATTR_TITLEBAR_THICKNESS = 26;
constexpr int ATTR_FRAME_THICKNESS = 27;
constexpr int ATTR_TITLE = 28;
constexpr int ATTR_WINDOW_ZOOM = 29;
constexpr int ATTR_STATUS_BAR_HEIGHT = 30;  // 0 until a status field was set
constexpr int VAL_NO_ZOOM = 0;
constexpr int VAL_MINIMIZE = 1;
constexpr int VAL_MAXIMIZE = 2;

// --- control attributes (ATTR_VISIBLE and ATTR_DIMMED apply to panels too) --
constexpr int ATTR_DIMMED = 1;
constexpr int ATTR_VISIBLE = 2;
constexpr int ATTR_LABEL_TEXT = 3;
constexpr int ATTR_CTRL_VAL = 4;
constexpr int ATTR_INCR_VALUE = 5;  // numeric arrow step
constexpr int ATTR_PRECISION = 6;   // numeric decimals
constexpr int ATTR_TEXT_COLOR = 7;
constexpr int ATTR_ON_COLOR = 8;            // LED
constexpr int ATTR_CTRL_INDEX = 9;          // selected item of a ring or list
constexpr int ATTR_NUM_CURSORS = 10;        // graph
constexpr int ATTR_POINTS_PER_SCREEN = 11;  // strip chart
constexpr int ATTR_ENABLED = 12;            // timer
constexpr int ATTR_INTERVAL = 13;           // timer, seconds (double)
constexpr int ATTR_ON_TEXT = 940;           // binary switch, item 1
constexpr int ATTR_OFF_TEXT = 941;          // binary switch, item 0

// --- graph cursors --------------------------------------------------------
constexpr int ATTR_CURSOR_POINT_STYLE = 1201;
constexpr int ATTR_CROSS_HAIR_STYLE = 1202;
constexpr int ATTR_CURSOR_COLOR = 1203;
constexpr int ATTR_CURSOR_MODE = 1205;  // 1 the user drags it, 0 a fixed marker
constexpr int VAL_EMPTY_CIRCLE = 10;    // point styles
constexpr int VAL_SOLID_CIRCLE = 12;
constexpr int VAL_EMPTY_SQUARE = 13;
constexpr int VAL_SOLID_SQUARE = 14;
constexpr int VAL_LONG_CROSS = 0;  // cross-hair styles
constexpr int VAL_NO_CROSS = 4;
constexpr int VAL_FIXED_CURSOR = 0;  // cursor modes
constexpr int VAL_DRAG_CURSOR = 1;
constexpr int kMaxCursors = 64;  // per graph

// --- plots and traces -----------------------------------------------------
constexpr int VAL_THIN_LINE = 0;  // plot styles
constexpr int VAL_FAT_LINE = 1;
constexpr int VAL_SCATTER = 2;
constexpr int VAL_SOLID = 0;  // line styles
constexpr int VAL_DASH = 1;
constexpr int VAL_DOT = 2;
constexpr int VAL_IMMEDIATE_DRAW = 1;
constexpr int VAL_DELAYED_DRAW = 0;
constexpr int ATTR_TRACE_COLOR = 1300;

// --- password entries -----------------------------------------------------
constexpr int ATTR_PASSWORD_MAX_LENGTH = 1400;
constexpr int ATTR_PASSWORD_MASK_CHARACTER = 1401;
constexpr int ATTR_PASSWORD_VAL = 1402;

// --- printing --------------------------------------------------------------
// 1327: print in colour (1) or in shades of grey (0).
constexpr int ATTR_PRINT_COLOR_MODE = 1327;
constexpr int VAL_PANEL_CLIENT_AREA = 0;  // PrintPanel areas
constexpr int VAL_PANEL_WHOLE = 1;

// --- colours: 0xRRGGBB, and one value meaning "draw nothing" -----------------
constexpr int MakeColor(int r, int g, int b) {
  return (r << 16) | (g << 8) | b;
}
constexpr int VAL_BLACK = 0x000000;
constexpr int VAL_WHITE = 0xFFFFFF;
constexpr int VAL_RED = 0xFF0000;
constexpr int VAL_GREEN = 0x00FF00;
constexpr int VAL_BLUE = 0x0000FF;
constexpr int VAL_TRANSPARENT = 0x1000000;

// --- file selection ---------------------------------------------------------
constexpr int VAL_OK_BUTTON = 0;
constexpr int VAL_SAVE_BUTTON = 1;
constexpr int VAL_SELECT_BUTTON = 2;
constexpr int VAL_LOAD_BUTTON = 3;
constexpr int VAL_NO_FILE_SELECTED = 0;
constexpr int VAL_EXISTING_FILE_SELECTED = 1;
constexpr int VAL_NEW_FILE_SELECTED = 2;

// --- callbacks ----------------------------------------------------------------
using CtrlCallbackPtr = int (*)(int panel, int control, int event, void* callbackData,
                                int eventData1, int eventData2);
using PanelCallbackPtr = int (*)(int panel, int event, void* callbackData, int eventData1,
                                 int eventData2);
using MenuCallbackPtr = void (*)(int menuBar, int menuItem, void* callbackData, int panel);

struct CtrlCallbackEntry {
  const char* name;
  CtrlCallbackPtr function;
};
struct PanelCallbackEntry {
  const char* name;
  PanelCallbackPtr function;
};
struct MenuCallbackEntry {
  const char* name;
  MenuCallbackPtr function;
};

// Each module registers its handlers once; a panel loaded later connects
// every widget whose `callback` names one of them.
void RegisterCtrlCallbacks(std::initializer_list<CtrlCallbackEntry> table);
void RegisterPanelCallbacks(std::initializer_list<PanelCallbackEntry> table);
void RegisterMenuCallbacks(std::initializer_list<MenuCallbackEntry> table);
// `callback` names in all forms of the resource file that no module
// registered, sorted; a file that cannot be read gives one entry naming it.
std::vector<std::string> UnregisteredCallbackNames(const std::string& file);

// Called after every control (timer ticks aside), panel and menu callback
// has returned: the place for what must follow any change a handler made,
// so that no handler can forget it. It is handed the data the callback's
// panel was loaded with (a menu item: its bar's), so that it follows up in
// the window the handler worked in. nullptr: none.
void SetAfterCallbackHook(void (*hook)(void* panelData));

// --- event loop ---------------------------------------------------------------
int RunUserInterface();  // returns the code given to QuitUserInterface
void QuitUserInterface(int code);
// Waits (wait != 0) or only looks (wait == 0) for the next commit of a control
// or menu item that has no callback. Returns EVENT_COMMIT with its panel (the
// menu bar handle for a menu item) and control (item), or 0 when none came.
int GetUserEvent(int wait, int* panel, int* control);
// Repaints and runs timers' housekeeping without taking user input and
// without delivering timer ticks: installed as the serial line's wait hook.
void ProcessDrawEvents();
// While set, ProcessDrawEvents also delivers the clicks and keys aimed at
// this one button (a transfer's Cancel) and still no other input, so that a
// long exchange on the line can be stopped. 0, 0 clears it.
void SetInputDuringWaits(int panel, int control);

// --- panels ---------------------------------------------------------------------
// parent 0: top-level. file: a bare name resolved in the program directory.
// Every callback the form connects by name (its controls', its own) is
// handed callbackData; a child panel loaded without it (nullptr) takes its
// parent's, so that the handlers of a window's panels all reach the window.
// InstallCtrlCallback and InstallPanelCallback give their own data instead.
int LoadPanel(int parent, const std::string& file, int panelId, void* callbackData = nullptr);
// The same, with the texts translated by languageFile (a Qt .qm under the
// language file's name, in the program directory; missing: source texts).
int LoadLocalizedPanel(int parent, const std::string& file, int panelId,
                       const std::string& languageFile, void* callbackData = nullptr);
// The menu items' callbacks (those the form names and those AppendMenuItem
// adds) are handed callbackData, or the panel's when it is nullptr.
int LoadLocalizedMenuBar(int panel, const std::string& file, int menuBarId,
                         const std::string& languageFile, void* callbackData = nullptr);
// Files from outside the program. A top-level panel's window takes local
// files dropped anywhere on it (the first file of a drop) while
// may(panel, path) says yes (nullptr: always); open(panel, path) gets the
// file from the event loop once the drop is over, as a callback, so that
// it may ask the user. Both are handed the panel's callbackData. OfferFile hands a file (the
// command line's) to the same handler the same way. A window that is blocked by a popup takes no
// drops. Both return 0, or UIE_BAD_HANDLE for a panel that is not loaded
// top-level (OfferFile: that takes no files).
using FileAcceptPtr = bool (*)(int panel, const std::string& path, void* callbackData);
using FileCallbackPtr = void (*)(int panel, const std::string& path, void* callbackData);
int AcceptFiles(int panel, FileAcceptPtr may, FileCallbackPtr open);
int OfferFile(int panel, const std::string& path);

// Qt's own texts (the file and print dialogs, a text field's context menu)
// in the language of locale ("de", "fr", "nl"), from the translations Qt
// ships (qtbase_<locale>.qm in Qt's translations folder). "en", an empty or
// unknown locale, or a missing file: Qt's own English.
void UseQtLanguage(const std::string& locale);
int DisplayPanel(int panel);  // shows it and makes it the active panel
int HidePanel(int panel);
int DiscardPanel(int panel);  // its children and menu bar go with it
int SetActivePanel(int panel);
int GetActivePanel();  // 0 when none
int InstallPanelCallback(int panel, PanelCallbackPtr callback, void* callbackData);
int InstallCtrlCallback(int panel, int control, CtrlCallbackPtr callback, void* callbackData);
int SetPanelAttribute(int panel, int attribute, int value);
int SetPanelAttribute(int panel, int attribute, std::string_view value);
int GetPanelAttribute(int panel, int attribute, int* value);
int GetPanelAttribute(int panel, int attribute, std::string* value);
int SetPanelSize(int panel, int height, int width);
int SetPanelPos(int panel, int top, int left);
// The size, place and state of a top-level panel's window as the window
// system can give them back (empty for none), and putting them back.
std::string WindowPlace(int panel);
int SetWindowPlace(int panel, std::string_view place);

// --- status bar ------------------------------------------------------------------
// A top-level panel's window gets a status bar when a field is first set:
// field 0 on the left takes the free width (what just happened), fields 1 to
// kStatusFields - 1 sit on the right in that order. The fields are plain text.
constexpr int kStatusFields = 5;
int SetStatusBarText(int panel, int field, std::string_view text);
int GetStatusBarText(int panel, int field, std::string* text);

// --- popups -----------------------------------------------------------------------
int InstallPopup(int panel);     // application-modal until removed; returns at once
int RemovePopup(int removeAll);  // 0: the top-most popup, else all; they stay loaded
// Returns the number (1 to 3) of the button pressed.
int GenericMessagePopup(std::string_view title, std::string_view text, std::string_view button1,
                        std::string_view button2 = {}, std::string_view button3 = {});
// typeList: patterns separated by ';'. Returns VAL_NO_FILE_SELECTED,
// VAL_EXISTING_FILE_SELECTED or VAL_NEW_FILE_SELECTED.
// acceptLabel, when given, names the accept button (else the platform's
// word for the button type).
int FileSelectPopup(std::string_view defaultDir, std::string_view defaultSpec,
                    std::string_view typeList, std::string_view title, int buttonType,
                    int restrictDir, int restrictExt, int allowCancel, int allowMakeDir,
                    std::string* pathOut, std::string_view acceptLabel = {});
// A path that does not fit the buffer counts as no file chosen, never as a
// shortened path.
template <std::size_t N>
int FileSelectPopup(std::string_view defaultDir, std::string_view defaultSpec,
                    std::string_view typeList, std::string_view title, int buttonType,
                    int restrictDir, int restrictExt, int allowCancel, int allowMakeDir,
                    char (&pathOut)[N]);

// --- menus ---------------------------------------------------------------------------
int SetMenuBarAttribute(int menuBar, int item, int attribute, int value);
int GetMenuBarAttribute(int menuBar, int item, int attribute, int* value);
constexpr int ATTR_CHECKED = 1500;  // menu items; ATTR_DIMMED applies too
// Item texts written by code, with '&' before the mnemonic as in the forms
// ("&&" for an ampersand).
int SetMenuItemText(int menuBar, int item, std::string_view text);
// A text for a menu item shown as it is, a path or an adapter's name: no
// letter of it becomes a mnemonic ("&" doubled).
std::string LiteralMenuText(std::string_view text);
int GetMenuItemText(int menuBar, int item, std::string* text);
// Appends item to the menu whose number is menu, after a separator when
// separatorBefore; it raises callback as the form's items do. A number the
// bar already has is refused. The item is a choice that can carry a check mark.
int AppendMenuItem(int menuBar, int menu, int item, std::string_view text, MenuCallbackPtr callback,
                   bool separatorBefore);
// Calls shown with the menu bar's callbackData each time the user opens the
// menu, before it is drawn.
int SetMenuOpenHook(int menuBar, int menu, void (*shown)(void* callbackData));

// --- controls ------------------------------------------------------------------------
// Numerics as double or int, texts as strings, rings, lists and picture rings
// by item index, check boxes and LEDs as 0/1.
int SetCtrlVal(int panel, int control, int value);
int SetCtrlVal(int panel, int control, double value);
int SetCtrlVal(int panel, int control, std::string_view value);
int GetCtrlVal(int panel, int control, int* value);
int GetCtrlVal(int panel, int control, double* value);
int GetCtrlVal(int panel, int control, std::string* value);
template <std::size_t N>
int GetCtrlVal(int panel, int control, char (&value)[N]);
int SetCtrlIndex(int panel, int control, int index);
int GetCtrlIndex(int panel, int control, int* index);
int GetLabelFromIndex(int panel, int control, int index, std::string* label);
template <std::size_t N>
int GetLabelFromIndex(int panel, int control, int index, char (&label)[N]);
// index -1 appends. value is kept with the item.
int InsertListItem(int panel, int control, int index, std::string_view label, int value);
int ReplaceListItem(int panel, int control, int index, std::string_view label, int value);
int ClearListCtrl(int panel, int control);
// Removes `count` items from `index` on (fewer where the list ends sooner).
int DeleteListItem(int panel, int control, int index, int count);
int GetNumListItems(int panel, int control, int* count);
int ResetTextBox(int panel, int control, std::string_view text);
// Table control: column heads and rows of cells, replacing what it held;
// the cells from column `highlightFrom` on are highlighted (-1: none).
int SetTableCells(int panel, int control, const std::vector<std::string>& heads,
                  const std::vector<std::vector<std::string>>& rows, int highlightFrom);
int GetNumTableRows(int panel, int control, int* rows);
// The table's current row (-1 when none); choosing a row by click or
// arrow key commits the table.
int GetActiveTableRow(int panel, int control, int* row);
int SetActiveTableRow(int panel, int control, int row);
int SetCtrlAttribute(int panel, int control, int attribute, int value);
int SetCtrlAttribute(int panel, int control, int attribute, double value);
int SetCtrlAttribute(int panel, int control, int attribute, std::string_view value);
int GetCtrlAttribute(int panel, int control, int attribute, int* value);
int GetCtrlAttribute(int panel, int control, int attribute, double* value);
int GetCtrlAttribute(int panel, int control, int attribute, std::string* value);
template <std::size_t N>
int GetCtrlAttribute(int panel, int control, int attribute, char (&value)[N]);

// Password entry on a one-line text box: masked, limited in length, and
// cleared (undo history included) when its panel is discarded.
int PasswordCtrl_ConvertFromString(int panel, int control);  // returns control
int PasswordCtrl_SetAttribute(int panel, int control, int attribute, int value);
int PasswordCtrl_GetAttribute(int panel, int control, int attribute, std::string* value);
template <std::size_t N>
int PasswordCtrl_GetAttribute(int panel, int control, int attribute, char (&value)[N]);

// --- graphs ---------------------------------------------------------------------------
// Returns a plot handle > 0.
int PlotXY(int panel, int control, const float* x, const float* y, int count, int color,
           int plotStyle = VAL_THIN_LINE, int lineStyle = VAL_SOLID, int pointFrequency = 1);
// plot -1 deletes all plots of the graph.
int DeleteGraphPlot(int panel, int control, int plot, int refresh);
int SetCursorAttribute(int panel, int control, int cursor, int attribute, int value);
int GetCursorAttribute(int panel, int control, int cursor, int attribute, int* value);
int SetGraphCursor(int panel, int control, int cursor, double x, double y);
int GetGraphCursor(int panel, int control, int cursor, double* x, double* y);

// A run over time on a graph control: values (NaN leaves a gap) and, when
// given, a 0/1 state on a second axis; labelled axes, zoom with the wheel
// and pan by dragging, a tooltip with each point's label. Replaces what the
// graph showed.
struct TimeSeries {
  std::vector<double> seconds;
  std::vector<double> values;
  std::vector<std::string> labels;  // shown with the value under the mouse
  std::vector<double> state;        // empty: none
  std::string timeAxis, valueAxis, stateAxis;
  // When both are given, the value axis is fitted to them instead of to
  // every value.
  double valueLow = std::nan(""), valueHigh = std::nan("");
};
int PlotTimeSeries(int panel, int control, const TimeSeries& series, const std::string& unit);
// Saves the graph as a picture: PDF for a name ending in .pdf, else PNG; a
// caption, when given, heads the picture (the graph on screen keeps none).
int SaveGraphPicture(int panel, int control, const std::string& path,
                     const std::string& caption = {});

// --- strip charts (ATTR_POINTS_PER_SCREEN clears) and timers -------------------------
// values: one point for each trace in turn, count = traces x points.
int PlotStripChart(int panel, int control, const float* values, int count);
int ClearStripChart(int panel, int control);
// Numbered axes with labels: time below, values shown as offset + scale *
// plotted value at the left.
int SetStripChartAxes(int panel, int control, std::string_view xLabel, double secondsPerPoint,
                      std::string_view yLabel, double scale, double offset);
// ATTR_TRACE_COLOR: colour of the points plotted after it; VAL_TRANSPARENT
// leaves a gap.
int SetTraceAttribute(int panel, int control, int trace, int attribute, int value);
int ResetTimer(int panel, int control);

// --- printing ----------------------------------------------------------------------------
int SetPrintAttribute(int attribute, int value);
// fileName empty: the printer (dialog shown when dialog != 0); otherwise a
// PDF file. scaling 1 fits the panel to the page, 0 prints it at screen size.
int PrintPanel(int panel, std::string_view fileName, int scaling, int area, int dialog);

// A one-page A4 report of texts (printed as text, so that it can be searched
// and copied from a PDF): a title, lines of name and value, a table of two
// columns, a graph control drawn beside it, and lines to sign on.
struct Report {
  std::string title, subtitle;
  std::vector<std::pair<std::string, std::string>> facts;  // name, value
  std::vector<std::string> tableHeads;                     // two heads
  std::vector<std::pair<std::string, std::string>> rows;
  int graphPanel = 0, graphControl = 0;  // 0: no graph
  std::string graphTitle;
  std::vector<std::string> signLines;  // a line to write on above each
};
// Through the print dialog when dialog != 0; 0, or negative when cancelled
// or refused.
int PrintReport(const Report& report, int dialog);

// --- help ------------------------------------------------------------------------------------
// Shows an HTML help document in the program's help window: a non-modal
// top-level window, reused while it is open, with working internal links,
// closed by its close box or Escape. The window title is the document's
// title, or `title` when it has none. 0, or UIE_FAILED when the file cannot
// be read.
int ShowHelpWindow(const std::string& path, std::string_view title);

// --- test hooks ----------------------------------------------------------------------------
// Called when a popup has been installed (and shown) and when a modal wait
// starts (GetUserEvent with wait, the modal message popup); the panel is the
// popup's, or the top-most popup's for a wait (0 when none). A test answers
// by acting on the real widgets, synchronously or later.
enum class ModalMoment { PopupInstalled, WaitStarted };
void SetModalHook(std::function<void(ModalMoment, int panel)> hook);
// A wait of GetUserEvent gives up after this many milliseconds (0: never).
void SetUserEventTimeout(int milliseconds);
struct FileSelectRequest {
  std::string defaultDir, defaultSpec, typeList, title;
  int buttonType = VAL_OK_BUTTON;
  bool restrictExt = false, allowMakeDir = false;
  std::string acceptLabel;
};
// Answers file selections instead of the dialog: the path, empty for cancel.
void SetFileSelectAnswerer(std::function<std::string(const FileSelectRequest&)> answerer);
// Answers GenericMessagePopup instead of the dialog: the button number.
void SetGenericMessageAnswerer(
    std::function<int(const std::string& title, const std::string& text)> answerer);
// Non-empty: PrintPanel and PrintReport write a PDF there instead of using
// the printer.
void SetPrintToFile(const std::string& path);

// --- bounded copies into caller buffers ------------------------------------------------------
namespace detail {
template <std::size_t N>
int CopyOut(int rc, const std::string& s, char (&out)[N]) {
  static_assert(N > 0);
  if (rc < 0) {
    out[0] = '\0';
    return rc;
  }
  const std::size_t n = s.size() < N - 1 ? s.size() : N - 1;
  s.copy(out, n);
  out[n] = '\0';
  return rc;
}
}  // namespace detail

template <std::size_t N>
int GetCtrlVal(int panel, int control, char (&value)[N]) {
  std::string s;
  return detail::CopyOut(GetCtrlVal(panel, control, &s), s, value);
}
template <std::size_t N>
int GetLabelFromIndex(int panel, int control, int index, char (&label)[N]) {
  std::string s;
  return detail::CopyOut(GetLabelFromIndex(panel, control, index, &s), s, label);
}
template <std::size_t N>
int GetCtrlAttribute(int panel, int control, int attribute, char (&value)[N]) {
  std::string s;
  return detail::CopyOut(GetCtrlAttribute(panel, control, attribute, &s), s, value);
}
template <std::size_t N>
int PasswordCtrl_GetAttribute(int panel, int control, int attribute, char (&value)[N]) {
  std::string s;
  const int rc =
      detail::CopyOut(PasswordCtrl_GetAttribute(panel, control, attribute, &s), s, value);
  s.assign(s.size(), '\0');  // the typed text does not stay in this copy
  return rc;
}
template <std::size_t N>
int FileSelectPopup(std::string_view defaultDir, std::string_view defaultSpec,
                    std::string_view typeList, std::string_view title, int buttonType,
                    int restrictDir, int restrictExt, int allowCancel, int allowMakeDir,
                    char (&pathOut)[N]) {
  std::string path;
  int rc = FileSelectPopup(defaultDir, defaultSpec, typeList, title, buttonType, restrictDir,
                           restrictExt, allowCancel, allowMakeDir, &path);
  if (rc > 0 && path.size() >= N) rc = VAL_NO_FILE_SELECTED;
  if (rc <= 0) path.clear();
  detail::CopyOut(0, path, pathOut);
  return rc;
}

}  // namespace runtime::ui
