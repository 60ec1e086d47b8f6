#pragma once
// Numbers of the resource file MainPan.uir: every panel, the background
// panel, the menu bar, the main panel and the shell's popups. The forms in
// resources/panels carry the same numbers (panelId, ctrlId, itemId);
// scripts/check-forms and the panel tests hold the two sides together.
// The control numbers of the other panels live with their modules
// (linear_panel.h, measdisp_panel.h, simdisp_panel.h, adjust_panel.h,
// password_panel.h).
#include "runtime/named_id.h"

// ---- panels (panelId of each form) -------------------------------------
inline constexpr int ABOUT = 1;
inline constexpr int ADJUST = 2;
inline constexpr int BKGND = 3;
inline constexpr int CONFIGLIST = 4;
inline constexpr int ERRORBOX = 5;
inline constexpr int MEASOPT = 6;
inline constexpr int LINEAR = 7;
inline constexpr int MAIN = 8;
inline constexpr int MEASDISP = 9;
inline constexpr int PASSWORD = 10;
inline constexpr int NEWPASSWORD = 11;
inline constexpr int SIMDISP = 13;
inline constexpr int TRANSFER = 14;
inline constexpr int WARNINGBOX = 15;
inline constexpr int UNSAVED = 16;
inline constexpr int COMPARE = 21;
inline constexpr int REPORT = 22;
inline constexpr int RECVIEW = 23;
inline constexpr int TRAFFIC = 24;

inline constexpr runtime::NamedId kPanelIds[] = {
    {"ABOUT", ABOUT},
    {"ADJUST", ADJUST},
    {"BKGND", BKGND},
    {"CONFIGLIST", CONFIGLIST},
    {"ERRORBOX", ERRORBOX},
    {"MEASOPT", MEASOPT},
    {"LINEAR", LINEAR},
    {"MAIN", MAIN},
    {"MEASDISP", MEASDISP},
    {"PASSWORD", PASSWORD},
    {"NEWPASSWORD", NEWPASSWORD},
    {"SIMDISP", SIMDISP},
    {"TRANSFER", TRANSFER},
    {"WARNINGBOX", WARNINGBOX},
    {"UNSAVED", UNSAVED},
    {"COMPARE", COMPARE},
    {"REPORT", REPORT},
    {"RECVIEW", RECVIEW},
    {"TRAFFIC", TRAFFIC},
};

// ---- ABOUT: splash and about panel (never localized) ---------------------
inline constexpr int ABOUT_NAME = 2;
inline constexpr int ABOUT_VERSION = 3;  // "Version 0.1"; the shell may put the build's version in
inline constexpr int ABOUT_PURPOSE = 4;

inline constexpr runtime::NamedId kAboutIds[] = {
    {"ABOUT_NAME", ABOUT_NAME},
    {"ABOUT_VERSION", ABOUT_VERSION},
    {"ABOUT_PURPOSE", ABOUT_PURPOSE},
};

// ---- BKGND: the main window ----------------------------------------------
// A footer band (DECOR1) with the program name (DECOR2), a caption (DECOR3)
// and a rule above it (DECOR4); all four hidden until the window is built.
inline constexpr int BKGND_DECOR1 = 2;
inline constexpr int BKGND_DECOR2 = 3;
inline constexpr int BKGND_DECOR3 = 4;
inline constexpr int BKGND_DECOR4 = 5;
// Hidden ring of the texts the window composes: its title and status bar.
inline constexpr int BKGND_TEXTS = 6;
inline constexpr int kTextUntitled = 0;
inline constexpr int kTextProtectionOff = 1;
inline constexpr int kTextProtectionOn = 2;
inline constexpr int kTextSent = 3;  // "%1" stands for the port
inline constexpr int kTextSentInPart = 4;
inline constexpr int kTextNotSent = 5;
inline constexpr int kTextReceived = 6;
inline constexpr int kTextNotReceived = 7;
inline constexpr int kTextSaved = 8;  // "%1" stands for the file
inline constexpr int kTextAppended = 9;
inline constexpr int kTextLoaded = 10;
inline constexpr int kTextNew = 11;
inline constexpr int kTextVerified = 12;  // "%1" stands for the port
inline constexpr int kTextNotVerified = 13;
inline constexpr int kTextPortDemo = 14;
inline constexpr int kTextReplyOk = 15;
inline constexpr int kTextReplyLate = 16;
inline constexpr int kTextReplyBadCrc = 17;
inline constexpr int kTextReplyWrongEcho = 18;
inline constexpr int kTextReplyShort = 19;
inline constexpr int kTextReplyNone = 20;
inline constexpr int kTextReplyPortFailed = 21;
inline constexpr int kTextSendCancelled = 22;
inline constexpr int kTextDemoDevice = 23;

inline constexpr runtime::NamedId kBkgndIds[] = {
    {"BKGND_DECOR1", BKGND_DECOR1}, {"BKGND_DECOR2", BKGND_DECOR2}, {"BKGND_DECOR3", BKGND_DECOR3},
    {"BKGND_DECOR4", BKGND_DECOR4}, {"BKGND_TEXTS", BKGND_TEXTS},
};

// ---- MENUBAR: the menu bar of the background panel -----------------------
// Menu bar resource number.
inline constexpr int MENUBAR = 2;

// Item numbers. Within each menu they rise from top to bottom; the menus
// themselves are numbered too (a dimmed menu would dim all its items, which
// the program never does).
//
//   File (1)       New 2, Open… 3*, Save… 5, Append… 8, Print… 10, Exit 17*
//   Device (18)    Receive from device 4*, Send to device 6*,
//                  Measured values 9*, Simulation 19, Adjustment 21,
//                  Line traffic 170
//   Password (20)  Activate 7*, Deactivate 11*, Change… 13*
//   Options (22)   Trip output (24): Yes 25, No 26
//                  Ex version (27): Yes 28, No 29
//                  Current input (30): 100 mA 31, 1.5 mA 32
//                  Port (34): COM1 35 … COM16 50   (item 34 + port number)
//                  Language (52): Deutsch 53, English 54, Français 55,
//                                 Nederlands 56   (item 53 + Language)
//   Help (57)      Contents 58, About QD500nova 59
//
// * The eight command items that are dimmed while a simulation or an
// adjustment runs. In those modes the device works on temporary working
// values over a port the mode holds open, and only a device reset brings it
// back to its stored settings. So everything that talks to the device on
// its own is locked: Receive (it would overwrite the memory image the
// adjustment stores from), Send (it restarts the device under the running
// mode), Measured values (a third mode on the same port) and the three
// password commands. Exit is locked because it ends the program without the
// reset that the window's close box performs; leaving it usable would leave
// the device simulating or running with test trims. Open is locked because
// loading a file also takes the file's device variant over into the
// program's trip-output option and rewrites the settings, which must not
// change under a running mode. New, Save, Append and Print only work on the
// edited configuration or the screen and stay usable, as does Help.
//
// New, Open, Save, Print and Exit have the standard shortcuts (Ctrl+N, O, S,
// P, Q), Help > Contents F1. A shortcut works only while the menu bar is
// shown, and hiding the menu bar is what keeps the commands away from the
// characteristic editor and the measured-value display.
inline constexpr int MENUBAR_FILE = 1;
inline constexpr int MENUBAR_NEW = 2;
inline constexpr int MENUBAR_OPEN = 3;
inline constexpr int MENUBAR_RECEIVE = 4;
inline constexpr int MENUBAR_SAVE = 5;
inline constexpr int MENUBAR_SEND = 6;
inline constexpr int MENUBAR_PW_ACTIVATE = 7;
inline constexpr int MENUBAR_APPEND = 8;
inline constexpr int MENUBAR_MEASDISPLAY = 9;
inline constexpr int MENUBAR_PRINT = 10;
inline constexpr int MENUBAR_PW_DEACTIVATE = 11;
inline constexpr int MENUBAR_PW_MODIFY = 13;
inline constexpr int MENUBAR_EXIT = 17;
inline constexpr int MENUBAR_DEVICE = 18;
inline constexpr int MENUBAR_SIMULATION = 19;
inline constexpr int MENUBAR_PASSWORD = 20;
inline constexpr int MENUBAR_ADJUST = 21;
inline constexpr int MENUBAR_OPTIONS = 22;
inline constexpr int MENUBAR_TRIP = 24;
inline constexpr int MENUBAR_TRIP_YES = 25;
inline constexpr int MENUBAR_TRIP_NO = 26;
inline constexpr int MENUBAR_EX = 27;
inline constexpr int MENUBAR_EX_YES = 28;
inline constexpr int MENUBAR_EX_NO = 29;
inline constexpr int MENUBAR_INPUT = 30;
inline constexpr int MENUBAR_INP100MA = 31;
inline constexpr int MENUBAR_INP1_5MA = 32;
inline constexpr int MENUBAR_PORT = 34;
inline constexpr int MENUBAR_COM1 = 35;
inline constexpr int MENUBAR_COM2 = 36;
inline constexpr int MENUBAR_COM3 = 37;
inline constexpr int MENUBAR_COM4 = 38;
inline constexpr int MENUBAR_COM5 = 39;
inline constexpr int MENUBAR_COM6 = 40;
inline constexpr int MENUBAR_COM7 = 41;
inline constexpr int MENUBAR_COM8 = 42;
inline constexpr int MENUBAR_COM9 = 43;
inline constexpr int MENUBAR_COM10 = 44;
inline constexpr int MENUBAR_COM11 = 45;
inline constexpr int MENUBAR_COM12 = 46;
inline constexpr int MENUBAR_COM13 = 47;
inline constexpr int MENUBAR_COM14 = 48;
inline constexpr int MENUBAR_COM15 = 49;
inline constexpr int MENUBAR_COM16 = 50;
inline constexpr int MENUBAR_LANGUAGE = 52;
inline constexpr int MENUBAR_GERMAN = 53;
inline constexpr int MENUBAR_ENGLISH = 54;
inline constexpr int MENUBAR_FRENCH = 55;
inline constexpr int MENUBAR_DUTCH = 56;
inline constexpr int MENUBAR_HELP = 57;
inline constexpr int MENUBAR_CONTENTS = 58;
inline constexpr int MENUBAR_ABOUT = 59;
inline constexpr int MENUBAR_COMPARE_FILE = 160;
inline constexpr int MENUBAR_OPEN_RECORDING = 161;
inline constexpr int MENUBAR_PRINT_REPORT = 162;
inline constexpr int MENUBAR_COMPARE_DEVICE = 163;
inline constexpr int MENUBAR_SEND_VERIFY = 164;
inline constexpr int MENUBAR_LINE_TRAFFIC = 170;

// The serial ports present, appended to the Port menu after its COM items
// when the menu bar is built; each chooses its port for the COM number in use.
inline constexpr int MENUBAR_PRESENT_PORT1 = 200;
inline constexpr int kPresentPortItems = 64;

// Device commands beside the locked ones that a running mode dims too.
inline constexpr int kDeviceCommandItems[2] = {MENUBAR_SEND_VERIFY, MENUBAR_COMPARE_DEVICE};

// The eight locked command items (see above), in number order.
inline constexpr int kLockedCommandItems[8] = {
    MENUBAR_OPEN,        MENUBAR_RECEIVE,       MENUBAR_SEND,      MENUBAR_PW_ACTIVATE,
    MENUBAR_MEASDISPLAY, MENUBAR_PW_DEACTIVATE, MENUBAR_PW_MODIFY, MENUBAR_EXIT,
};

inline constexpr runtime::NamedId kMenubarIds[] = {
    {"MENUBAR_FILE", MENUBAR_FILE},
    {"MENUBAR_COMPARE_FILE", MENUBAR_COMPARE_FILE},
    {"MENUBAR_PRINT_REPORT", MENUBAR_PRINT_REPORT},
    {"MENUBAR_OPEN_RECORDING", MENUBAR_OPEN_RECORDING},
    {"MENUBAR_COMPARE_DEVICE", MENUBAR_COMPARE_DEVICE},
    {"MENUBAR_SEND_VERIFY", MENUBAR_SEND_VERIFY},
    {"MENUBAR_LINE_TRAFFIC", MENUBAR_LINE_TRAFFIC},
    {"MENUBAR_NEW", MENUBAR_NEW},
    {"MENUBAR_OPEN", MENUBAR_OPEN},
    {"MENUBAR_RECEIVE", MENUBAR_RECEIVE},
    {"MENUBAR_SAVE", MENUBAR_SAVE},
    {"MENUBAR_SEND", MENUBAR_SEND},
    {"MENUBAR_PW_ACTIVATE", MENUBAR_PW_ACTIVATE},
    {"MENUBAR_APPEND", MENUBAR_APPEND},
    {"MENUBAR_MEASDISPLAY", MENUBAR_MEASDISPLAY},
    {"MENUBAR_PRINT", MENUBAR_PRINT},
    {"MENUBAR_PW_DEACTIVATE", MENUBAR_PW_DEACTIVATE},
    {"MENUBAR_PW_MODIFY", MENUBAR_PW_MODIFY},
    {"MENUBAR_EXIT", MENUBAR_EXIT},
    {"MENUBAR_DEVICE", MENUBAR_DEVICE},
    {"MENUBAR_SIMULATION", MENUBAR_SIMULATION},
    {"MENUBAR_PASSWORD", MENUBAR_PASSWORD},
    {"MENUBAR_ADJUST", MENUBAR_ADJUST},
    {"MENUBAR_OPTIONS", MENUBAR_OPTIONS},
    {"MENUBAR_TRIP", MENUBAR_TRIP},
    {"MENUBAR_TRIP_YES", MENUBAR_TRIP_YES},
    {"MENUBAR_TRIP_NO", MENUBAR_TRIP_NO},
    {"MENUBAR_EX", MENUBAR_EX},
    {"MENUBAR_EX_YES", MENUBAR_EX_YES},
    {"MENUBAR_EX_NO", MENUBAR_EX_NO},
    {"MENUBAR_INPUT", MENUBAR_INPUT},
    {"MENUBAR_INP100MA", MENUBAR_INP100MA},
    {"MENUBAR_INP1_5MA", MENUBAR_INP1_5MA},
    {"MENUBAR_PORT", MENUBAR_PORT},
    {"MENUBAR_COM1", MENUBAR_COM1},
    {"MENUBAR_COM2", MENUBAR_COM2},
    {"MENUBAR_COM3", MENUBAR_COM3},
    {"MENUBAR_COM4", MENUBAR_COM4},
    {"MENUBAR_COM5", MENUBAR_COM5},
    {"MENUBAR_COM6", MENUBAR_COM6},
    {"MENUBAR_COM7", MENUBAR_COM7},
    {"MENUBAR_COM8", MENUBAR_COM8},
    {"MENUBAR_COM9", MENUBAR_COM9},
    {"MENUBAR_COM10", MENUBAR_COM10},
    {"MENUBAR_COM11", MENUBAR_COM11},
    {"MENUBAR_COM12", MENUBAR_COM12},
    {"MENUBAR_COM13", MENUBAR_COM13},
    {"MENUBAR_COM14", MENUBAR_COM14},
    {"MENUBAR_COM15", MENUBAR_COM15},
    {"MENUBAR_COM16", MENUBAR_COM16},
    {"MENUBAR_LANGUAGE", MENUBAR_LANGUAGE},
    {"MENUBAR_GERMAN", MENUBAR_GERMAN},
    {"MENUBAR_ENGLISH", MENUBAR_ENGLISH},
    {"MENUBAR_FRENCH", MENUBAR_FRENCH},
    {"MENUBAR_DUTCH", MENUBAR_DUTCH},
    {"MENUBAR_HELP", MENUBAR_HELP},
    {"MENUBAR_CONTENTS", MENUBAR_CONTENTS},
    {"MENUBAR_ABOUT", MENUBAR_ABOUT},
};

// ---- MAIN: the main panel --------------------------------------------------
inline constexpr int MAIN_DESCR = 2;
inline constexpr int MAIN_TAG = 3;
inline constexpr int MAIN_TRIMSPAN = 4;
inline constexpr int MAIN_MAXOUTP = 5;
inline constexpr int MAIN_TRIMZERO = 6;
inline constexpr int MAIN_MINOUTP = 7;
inline constexpr int MAIN_MAXINP = 8;
inline constexpr int MAIN_PRINTTIME = 9;
inline constexpr int MAIN_PRINTDATE = 10;
inline constexpr int MAIN_HYSTERESIS = 11;
inline constexpr int MAIN_DEENERGDEL = 12;
inline constexpr int MAIN_ENERGDEL = 13;
inline constexpr int MAIN_TRIPPOINT = 14;
inline constexpr int MAIN_MININP = 15;
inline constexpr int MAIN_TRIPTYPE = 16;
inline constexpr int MAIN_OUTPTYPE = 17;
inline constexpr int MAIN_GRAPH = 18;
inline constexpr int MAIN_MODIFYLINEAR = 19;  // button "Edit characteristic…" (CmModifyLinear)
inline constexpr int MAIN_INPUNIT = 20;
inline constexpr int MAIN_RESPTIME = 21;
inline constexpr int MAIN_RIPPLESUPPR = 22;
inline constexpr int MAIN_MEASTASK = 23;
inline constexpr int MAIN_POWEROFF = 24;
inline constexpr int MAIN_ALARMFUNCTION = 25;
inline constexpr int MAIN_INVERSION = 26;
inline constexpr int MAIN_LINEAR = 27;
inline constexpr int MAIN_OUTPUNIT = 29;
// The unit texts beside trip point (1), hysteresis (2), energize (3) and
// de-energize delay (4), and the note under the trip group (5); they are
// dimmed with the trip group.
inline constexpr int MAIN_TRIPLABEL1 = 30;
inline constexpr int MAIN_TRIPLABEL2 = 31;
inline constexpr int MAIN_TRIPOFF = 32;
inline constexpr int MAIN_SCHEMA = 33;
inline constexpr int MAIN_TEXTS = 34;
inline constexpr int MAIN_TRIPLABEL3 = 36;
inline constexpr int MAIN_TRIPLABEL4 = 38;
inline constexpr int MAIN_TRIPLABEL5 = 40;

inline constexpr runtime::NamedId kMainIds[] = {
    {"MAIN_DESCR", MAIN_DESCR},
    {"MAIN_TAG", MAIN_TAG},
    {"MAIN_TRIMSPAN", MAIN_TRIMSPAN},
    {"MAIN_MAXOUTP", MAIN_MAXOUTP},
    {"MAIN_TRIMZERO", MAIN_TRIMZERO},
    {"MAIN_MINOUTP", MAIN_MINOUTP},
    {"MAIN_MAXINP", MAIN_MAXINP},
    {"MAIN_PRINTTIME", MAIN_PRINTTIME},
    {"MAIN_PRINTDATE", MAIN_PRINTDATE},
    {"MAIN_HYSTERESIS", MAIN_HYSTERESIS},
    {"MAIN_DEENERGDEL", MAIN_DEENERGDEL},
    {"MAIN_ENERGDEL", MAIN_ENERGDEL},
    {"MAIN_TRIPPOINT", MAIN_TRIPPOINT},
    {"MAIN_MININP", MAIN_MININP},
    {"MAIN_TRIPTYPE", MAIN_TRIPTYPE},
    {"MAIN_OUTPTYPE", MAIN_OUTPTYPE},
    {"MAIN_GRAPH", MAIN_GRAPH},
    {"MAIN_MODIFYLINEAR", MAIN_MODIFYLINEAR},
    {"MAIN_INPUNIT", MAIN_INPUNIT},
    {"MAIN_RESPTIME", MAIN_RESPTIME},
    {"MAIN_RIPPLESUPPR", MAIN_RIPPLESUPPR},
    {"MAIN_MEASTASK", MAIN_MEASTASK},
    {"MAIN_POWEROFF", MAIN_POWEROFF},
    {"MAIN_ALARMFUNCTION", MAIN_ALARMFUNCTION},
    {"MAIN_INVERSION", MAIN_INVERSION},
    {"MAIN_LINEAR", MAIN_LINEAR},
    {"MAIN_OUTPUNIT", MAIN_OUTPUNIT},
    {"MAIN_TRIPLABEL1", MAIN_TRIPLABEL1},
    {"MAIN_TRIPLABEL2", MAIN_TRIPLABEL2},
    {"MAIN_TRIPOFF", MAIN_TRIPOFF},
    {"MAIN_SCHEMA", MAIN_SCHEMA},
    {"MAIN_TEXTS", MAIN_TEXTS},
    {"MAIN_TRIPLABEL3", MAIN_TRIPLABEL3},
    {"MAIN_TRIPLABEL4", MAIN_TRIPLABEL4},
    {"MAIN_TRIPLABEL5", MAIN_TRIPLABEL5},
};

// ---- ERRORBOX: the error popup --------------------------------------------
inline constexpr int ERRORBOX_OK = 2;
inline constexpr int ERRORBOX_MESSAGE = 3;  // items 0 to 22; item 10 is the composition slot
inline constexpr int ERRORBOX_KIND = 4;     // items 0 to 10

inline constexpr runtime::NamedId kErrorboxIds[] = {
    {"ERRORBOX_OK", ERRORBOX_OK},
    {"ERRORBOX_MESSAGE", ERRORBOX_MESSAGE},
    {"ERRORBOX_KIND", ERRORBOX_KIND},
};

// ---- WARNINGBOX: the yes/no warning popup ----------------------------------
inline constexpr int WARNINGBOX_NO = 2;
inline constexpr int WARNINGBOX_YES = 3;
inline constexpr int WARNINGBOX_MESSAGE = 4;  // items 0 and 1
inline constexpr int WARNINGBOX_KIND = 5;     // items 0 and 1

inline constexpr runtime::NamedId kWarningboxIds[] = {
    {"WARNINGBOX_NO", WARNINGBOX_NO},
    {"WARNINGBOX_YES", WARNINGBOX_YES},
    {"WARNINGBOX_MESSAGE", WARNINGBOX_MESSAGE},
    {"WARNINGBOX_KIND", WARNINGBOX_KIND},
};

// ---- TRANSFER: the progress popup ------------------------------------------
inline constexpr int TRANSFER_PROGRESS = 2;  // 0 to 100
inline constexpr int TRANSFER_CANCEL = 3;    // stops the transfer after the word on the line

inline constexpr runtime::NamedId kTransferIds[] = {
    {"TRANSFER_PROGRESS", TRANSFER_PROGRESS},
    {"TRANSFER_CANCEL", TRANSFER_CANCEL},
};

// ---- CONFIGLIST: the configurations of a file --------------------------------
inline constexpr int CONFIGLIST_LIST = 2;
inline constexpr int CONFIGLIST_CANCEL = 3;

inline constexpr runtime::NamedId kConfiglistIds[] = {
    {"CONFIGLIST_LIST", CONFIGLIST_LIST},
    {"CONFIGLIST_CANCEL", CONFIGLIST_CANCEL},
};

// ---- UNSAVED: save, discard or cancel before unsaved changes are lost --------
inline constexpr int UNSAVED_MESSAGE = 2;
inline constexpr int UNSAVED_SAVE = 3;
inline constexpr int UNSAVED_DISCARD = 4;
inline constexpr int UNSAVED_CANCEL = 5;

inline constexpr runtime::NamedId kUnsavedIds[] = {
    {"UNSAVED_MESSAGE", UNSAVED_MESSAGE},
    {"UNSAVED_SAVE", UNSAVED_SAVE},
    {"UNSAVED_DISCARD", UNSAVED_DISCARD},
    {"UNSAVED_CANCEL", UNSAVED_CANCEL},
};

// ---- COMPARE: two configurations side by side, or a verify's words ------------
inline constexpr int COMPARE_TEXTS = 2;  // hidden ring of the window's texts
inline constexpr int COMPARE_SUMMARY = 3;
inline constexpr int COMPARE_FIELDS = 4;
inline constexpr int COMPARE_WORDS = 5;
inline constexpr int COMPARE_CLOSE = 6;

inline constexpr runtime::NamedId kCompareIds[] = {
    {"COMPARE_TEXTS", COMPARE_TEXTS},   {"COMPARE_SUMMARY", COMPARE_SUMMARY},
    {"COMPARE_FIELDS", COMPARE_FIELDS}, {"COMPARE_WORDS", COMPARE_WORDS},
    {"COMPARE_CLOSE", COMPARE_CLOSE},
};

// ---- REPORT: the texts of the printed configuration report ----------------------
inline constexpr int REPORT_TEXTS = 2;

inline constexpr runtime::NamedId kReportIds[] = {
    {"REPORT_TEXTS", REPORT_TEXTS},
};

// ---- TRAFFIC: the frames on the line, a window beside the main window --------------
inline constexpr int TRAFFIC_LINES = 2;
inline constexpr int TRAFFIC_CLEAR = 3;
inline constexpr int TRAFFIC_SAVE = 4;
inline constexpr int TRAFFIC_CLOSE = 5;

inline constexpr runtime::NamedId kTrafficIds[] = {
    {"TRAFFIC_LINES", TRAFFIC_LINES},
    {"TRAFFIC_CLEAR", TRAFFIC_CLEAR},
    {"TRAFFIC_SAVE", TRAFFIC_SAVE},
    {"TRAFFIC_CLOSE", TRAFFIC_CLOSE},
};
