#pragma once
// Numbers of the resource file MainPan.uir: every panel, the background
// panel, the menu bar, the main panel and the shell's popups. The forms in
// resources/panels carry the same numbers (panelId, ctrlId, itemId);
// scripts/check-forms and the panel tests hold the two sides together.
// The control numbers of the other panels live with their modules
// (linear_panel.h, measdisp_panel.h, simdisp_panel.h, adjust_panel.h,
// password_panel.h).
//
// Each list below is the one place its numbers are written: a row X(NAME,
// number) per form element, NAME being the element's objectName.
#include "runtime/panel_ids.h"

namespace ids {

// ---- panels (panelId of each form) -------------------------------------
#define QD_PANEL_IDS(X) \
  X(ABOUT, 1)           \
  X(ADJUST, 2)          \
  X(BKGND, 3)           \
  X(CONFIGLIST, 4)      \
  X(ERRORBOX, 5)        \
  X(MEASOPT, 6)         \
  X(LINEAR, 7)          \
  X(MAIN, 8)            \
  X(MEASDISP, 9)        \
  X(PASSWORD, 10)       \
  X(NEWPASSWORD, 11)    \
  X(SIMDISP, 13)        \
  X(TRANSFER, 14)       \
  X(WARNINGBOX, 15)     \
  X(UNSAVED, 16)        \
  X(COMPARE, 21)        \
  X(REPORT, 22)         \
  X(RECVIEW, 23)        \
  X(TRAFFIC, 24)        \
  X(NETPORT, 25)        \
  X(HISTORY, 26)        \
  X(HISTSET, 27)
QD_PANEL_CONSTANTS(QD_PANEL_IDS)

// ---- ABOUT: splash and about panel (never localized) ---------------------
#define QD_ABOUT_IDS(X)                                                             \
  X(ABOUT_NAME, 2)                                                                  \
  X(ABOUT_VERSION, 3) /* "Version 0.1"; the shell may put the build's version in */ \
  X(ABOUT_PURPOSE, 4)
QD_PANEL_CONSTANTS(QD_ABOUT_IDS)

// ---- BKGND: the main window ----------------------------------------------
// A footer band (DECOR1) with the program name (DECOR2), a caption (DECOR3)
// and a rule above it (DECOR4); all four hidden until the window is built.
#define QD_BKGND_IDS(X) \
  X(BKGND_DECOR1, 2)    \
  X(BKGND_DECOR2, 3)    \
  X(BKGND_DECOR3, 4)    \
  X(BKGND_DECOR4, 5)    \
  X(BKGND_TEXTS, 6) /* hidden ring of the texts the window composes: title, status bar */
QD_PANEL_CONSTANTS(QD_BKGND_IDS)

// The items of BKGND_TEXTS, in ring order.
enum WindowTextItem : int {
  kTextUntitled,
  kTextProtectionOff,
  kTextProtectionOn,
  kTextSent,  // "%1" stands for the port
  kTextSentInPart,
  kTextNotSent,
  kTextReceived,
  kTextNotReceived,
  kTextSaved,  // "%1" stands for the file
  kTextAppended,
  kTextLoaded,
  kTextNew,
  kTextVerified,  // "%1" stands for the port
  kTextNotVerified,
  kTextPortDemo,
  kTextReplyOk,
  kTextReplyLate,
  kTextReplyBadCrc,
  kTextReplyWrongEcho,
  kTextReplyShort,
  kTextReplyNone,
  kTextReplyPortFailed,
  kTextSendCancelled,
  kTextDemoDevice,
  kTextFromDevice,  // "%1" stands for the port
  kTextDeviceHolds,
  kTextDeviceDiffers,
  kTextValueChanged,   // "%1" the field, "%2" typed, "%3" stored
  kTextTextChanged,    // "%1" the field, "%2" stored
  kTextHistoryWhere,   // "%1" stands for the file or server
  kTextHistoryFailed,  // "%1" stands for the reason
  kTextHistoryBack,
  kTextHistoryOff,
  kTextSimulationDrives,
  kTextAdjustmentDrives,
  kTextBothDrive,
  kTextPortReplaced,  // "%1" the port, "%2" the new device, "%3" the old one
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
//                  Line traffic 170, History… 173
//   Password (20)  Activate 7*, Deactivate 11*, Change… 13*
//   Options (22)   Trip output (24): Yes 25, No 26
//                  Ex version (27): Yes 28, No 29
//                  Current input (30): 100 mA 31, 1.5 mA 32
//                  Port (34): COM1 35 … COM16 50   (item 34 + port number),
//                             Network port… 171
//                  Language (52): Deutsch 53, English 54, Français 55,
//                                 Nederlands 56   (item 53 + Language)
//                  Keep device history 174, Device history settings… 175
//                  (the user's settings)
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
#define QD_MENUBAR_IDS(X)          \
  X(MENUBAR_FILE, 1)               \
  X(MENUBAR_NEW, 2)                \
  X(MENUBAR_OPEN, 3)               \
  X(MENUBAR_RECEIVE, 4)            \
  X(MENUBAR_SAVE, 5)               \
  X(MENUBAR_SEND, 6)               \
  X(MENUBAR_PW_ACTIVATE, 7)        \
  X(MENUBAR_APPEND, 8)             \
  X(MENUBAR_MEASDISPLAY, 9)        \
  X(MENUBAR_PRINT, 10)             \
  X(MENUBAR_PW_DEACTIVATE, 11)     \
  X(MENUBAR_PW_MODIFY, 13)         \
  X(MENUBAR_EXIT, 17)              \
  X(MENUBAR_DEVICE, 18)            \
  X(MENUBAR_SIMULATION, 19)        \
  X(MENUBAR_PASSWORD, 20)          \
  X(MENUBAR_ADJUST, 21)            \
  X(MENUBAR_OPTIONS, 22)           \
  X(MENUBAR_TRIP, 24)              \
  X(MENUBAR_TRIP_YES, 25)          \
  X(MENUBAR_TRIP_NO, 26)           \
  X(MENUBAR_EX, 27)                \
  X(MENUBAR_EX_YES, 28)            \
  X(MENUBAR_EX_NO, 29)             \
  X(MENUBAR_INPUT, 30)             \
  X(MENUBAR_INP100MA, 31)          \
  X(MENUBAR_INP1_5MA, 32)          \
  X(MENUBAR_PORT, 34)              \
  X(MENUBAR_COM1, 35)              \
  X(MENUBAR_COM2, 36)              \
  X(MENUBAR_COM3, 37)              \
  X(MENUBAR_COM4, 38)              \
  X(MENUBAR_COM5, 39)              \
  X(MENUBAR_COM6, 40)              \
  X(MENUBAR_COM7, 41)              \
  X(MENUBAR_COM8, 42)              \
  X(MENUBAR_COM9, 43)              \
  X(MENUBAR_COM10, 44)             \
  X(MENUBAR_COM11, 45)             \
  X(MENUBAR_COM12, 46)             \
  X(MENUBAR_COM13, 47)             \
  X(MENUBAR_COM14, 48)             \
  X(MENUBAR_COM15, 49)             \
  X(MENUBAR_COM16, 50)             \
  X(MENUBAR_LANGUAGE, 52)          \
  X(MENUBAR_GERMAN, 53)            \
  X(MENUBAR_ENGLISH, 54)           \
  X(MENUBAR_FRENCH, 55)            \
  X(MENUBAR_DUTCH, 56)             \
  X(MENUBAR_HELP, 57)              \
  X(MENUBAR_CONTENTS, 58)          \
  X(MENUBAR_ABOUT, 59)             \
  X(MENUBAR_COMPARE_FILE, 160)     \
  X(MENUBAR_OPEN_RECORDING, 161)   \
  X(MENUBAR_PRINT_REPORT, 162)     \
  X(MENUBAR_COMPARE_DEVICE, 163)   \
  X(MENUBAR_SEND_VERIFY, 164)      \
  X(MENUBAR_LINE_TRAFFIC, 170)     \
  X(MENUBAR_NETWORK_PORT, 171)     \
  X(MENUBAR_HISTORY, 173)          \
  X(MENUBAR_HISTORY_ON, 174)       \
  X(MENUBAR_HISTORY_SETTINGS, 175) \
  X(MENUBAR_RECENT, 180)
QD_PANEL_CONSTANTS(QD_MENUBAR_IDS)

// The serial ports present, appended to the Port menu after its COM items
// when the menu bar is built; each chooses its port for the COM number in use.
inline constexpr int MENUBAR_PRESENT_PORT1 = 200;
inline constexpr int kPresentPortItems = 64;

// The recent files, appended to File > Recent files when the menu bar is
// built; item MENUBAR_RECENT1 + i opens file i, newest first.
inline constexpr int MENUBAR_RECENT1 = 280;

// Device commands beside the locked ones that a running mode dims too.
inline constexpr int kDeviceCommandItems[2] = {MENUBAR_SEND_VERIFY, MENUBAR_COMPARE_DEVICE};

// The eight locked command items (see above), in number order.
inline constexpr int kLockedCommandItems[8] = {
    MENUBAR_OPEN,        MENUBAR_RECEIVE,       MENUBAR_SEND,      MENUBAR_PW_ACTIVATE,
    MENUBAR_MEASDISPLAY, MENUBAR_PW_DEACTIVATE, MENUBAR_PW_MODIFY, MENUBAR_EXIT,
};

// ---- MAIN: the main panel --------------------------------------------------
// MODIFYLINEAR is the button "Edit characteristic…" (CmModifyLinear).
// The unit texts beside trip point (TRIPLABEL1), hysteresis (2), energize (3)
// and de-energize delay (4), and the note under the trip group (5); they are
// dimmed with the trip group.
#define QD_MAIN_IDS(X)      \
  X(MAIN_DESCR, 2)          \
  X(MAIN_TAG, 3)            \
  X(MAIN_TRIMSPAN, 4)       \
  X(MAIN_MAXOUTP, 5)        \
  X(MAIN_TRIMZERO, 6)       \
  X(MAIN_MINOUTP, 7)        \
  X(MAIN_MAXINP, 8)         \
  X(MAIN_PRINTTIME, 9)      \
  X(MAIN_PRINTDATE, 10)     \
  X(MAIN_HYSTERESIS, 11)    \
  X(MAIN_DEENERGDEL, 12)    \
  X(MAIN_ENERGDEL, 13)      \
  X(MAIN_TRIPPOINT, 14)     \
  X(MAIN_MININP, 15)        \
  X(MAIN_TRIPTYPE, 16)      \
  X(MAIN_OUTPTYPE, 17)      \
  X(MAIN_GRAPH, 18)         \
  X(MAIN_MODIFYLINEAR, 19)  \
  X(MAIN_INPUNIT, 20)       \
  X(MAIN_RESPTIME, 21)      \
  X(MAIN_RIPPLESUPPR, 22)   \
  X(MAIN_MEASTASK, 23)      \
  X(MAIN_POWEROFF, 24)      \
  X(MAIN_ALARMFUNCTION, 25) \
  X(MAIN_INVERSION, 26)     \
  X(MAIN_LINEAR, 27)        \
  X(MAIN_OUTPUNIT, 29)      \
  X(MAIN_TRIPLABEL1, 30)    \
  X(MAIN_TRIPLABEL2, 31)    \
  X(MAIN_TRIPOFF, 32)       \
  X(MAIN_SCHEMA, 33)        \
  X(MAIN_TEXTS, 34)         \
  X(MAIN_TRIPLABEL3, 36)    \
  X(MAIN_TRIPLABEL4, 38)    \
  X(MAIN_TRIPLABEL5, 40)
QD_PANEL_CONSTANTS(QD_MAIN_IDS)

// ---- ERRORBOX: the error popup --------------------------------------------
#define QD_ERRORBOX_IDS(X)                                                    \
  X(ERRORBOX_OK, 2)                                                           \
  X(ERRORBOX_MESSAGE, 3) /* items 0 to 22; item 10 is the composition slot */ \
  X(ERRORBOX_KIND, 4)    /* items 0 to 10 */
QD_PANEL_CONSTANTS(QD_ERRORBOX_IDS)

// ---- WARNINGBOX: the yes/no warning popup ----------------------------------
#define QD_WARNINGBOX_IDS(X)                   \
  X(WARNINGBOX_NO, 2)                          \
  X(WARNINGBOX_YES, 3)                         \
  X(WARNINGBOX_MESSAGE, 4) /* items 0 and 1 */ \
  X(WARNINGBOX_KIND, 5)    /* items 0 and 1 */
QD_PANEL_CONSTANTS(QD_WARNINGBOX_IDS)

// ---- TRANSFER: the progress popup ------------------------------------------
#define QD_TRANSFER_IDS(X)               \
  X(TRANSFER_PROGRESS, 2) /* 0 to 100 */ \
  X(TRANSFER_CANCEL, 3)   /* stops the transfer after the word on the line */
QD_PANEL_CONSTANTS(QD_TRANSFER_IDS)

// ---- CONFIGLIST: the configurations of a file --------------------------------
#define QD_CONFIGLIST_IDS(X) \
  X(CONFIGLIST_LIST, 2)      \
  X(CONFIGLIST_CANCEL, 3)    \
  X(CONFIGLIST_CAPTION, 4)
QD_PANEL_CONSTANTS(QD_CONFIGLIST_IDS)

// ---- UNSAVED: save, discard or cancel before unsaved changes are lost --------
#define QD_UNSAVED_IDS(X) \
  X(UNSAVED_MESSAGE, 2)   \
  X(UNSAVED_SAVE, 3)      \
  X(UNSAVED_DISCARD, 4)   \
  X(UNSAVED_CANCEL, 5)
QD_PANEL_CONSTANTS(QD_UNSAVED_IDS)

// ---- COMPARE: two configurations side by side, or a verify's words ------------
#define QD_COMPARE_IDS(X)                                     \
  X(COMPARE_TEXTS, 2) /* hidden ring of the window's texts */ \
  X(COMPARE_SUMMARY, 3)                                       \
  X(COMPARE_FIELDS, 4)                                        \
  X(COMPARE_WORDS, 5)                                         \
  X(COMPARE_CLOSE, 6)
QD_PANEL_CONSTANTS(QD_COMPARE_IDS)

// ---- REPORT: the texts of the printed configuration report ----------------------
#define QD_REPORT_IDS(X) X(REPORT_TEXTS, 2)
QD_PANEL_CONSTANTS(QD_REPORT_IDS)

// ---- TRAFFIC: the frames on the line, a window beside the main window --------------
#define QD_TRAFFIC_IDS(X) \
  X(TRAFFIC_LINES, 2)     \
  X(TRAFFIC_CLEAR, 3)     \
  X(TRAFFIC_SAVE, 4)      \
  X(TRAFFIC_CLOSE, 5)
QD_PANEL_CONSTANTS(QD_TRAFFIC_IDS)

// ---- NETPORT: a network port for the COM number in use -----------------------------
#define QD_NETPORT_IDS(X)                                             \
  X(NETPORT_COM, 2)  /* the COM number the entry is for */            \
  X(NETPORT_KIND, 3) /* 0 raw TCP, 1 RFC 2217 */                      \
  X(NETPORT_HOST, 4)                                                  \
  X(NETPORT_TCPPORT, 5)                                               \
  X(NETPORT_MAPPED, 6)  /* the network ports in the port table */     \
  X(NETPORT_PROBLEM, 7) /* shown while the host cannot be an entry */ \
  X(NETPORT_OK, 8)                                                    \
  X(NETPORT_CANCEL, 9)
QD_PANEL_CONSTANTS(QD_NETPORT_IDS)

// ---- HISTORY: the devices seen and each device's operations, newest first --------
#define QD_HISTORY_IDS(X)                                     \
  X(HISTORY_TEXTS, 2) /* hidden ring of the window's texts */ \
  X(HISTORY_WHERE, 3)                                         \
  X(HISTORY_DEVICES, 4)                                       \
  X(HISTORY_ENTRIES, 5)                                       \
  X(HISTORY_DETAIL, 6)                                        \
  X(HISTORY_STATE, 7)                                         \
  X(HISTORY_COMPARE, 8)                                       \
  X(HISTORY_LOAD, 9)                                          \
  X(HISTORY_CSV, 10)                                          \
  X(HISTORY_PRINT, 11)                                        \
  X(HISTORY_CLOSE, 12)
QD_PANEL_CONSTANTS(QD_HISTORY_IDS)

// ---- HISTSET: where the device history is kept ------------------------------------
#define QD_HISTSET_IDS(X) \
  X(HISTSET_ON, 2)        \
  X(HISTSET_KIND, 3)      \
  X(HISTSET_SERVER, 4)    \
  X(HISTSET_PORT, 5)      \
  X(HISTSET_DATABASE, 6)  \
  X(HISTSET_USER, 7)      \
  X(HISTSET_NOTE, 8)      \
  X(HISTSET_OK, 9)        \
  X(HISTSET_CANCEL, 10)
QD_PANEL_CONSTANTS(QD_HISTSET_IDS)

}  // namespace ids
