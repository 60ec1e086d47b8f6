#pragma once
// Control numbers of the measured-value display, panel MEASDISP, and of its
// recording options popup, panel MEASOPT (panel numbers in shell/mainpan_panel.h).
// The forms are resources/panels/measdisp.ui and measopt.ui.
#include "runtime/named_id.h"

inline constexpr int MEASDISP_VALUE = 2;  // measured value; decimals set when the display opens
inline constexpr int MEASDISP_UNIT = 3;
inline constexpr int MEASDISP_TRIPPED = 4;    // shown while the trip output is tripped
inline constexpr int MEASDISP_COMLED = 5;     // lit during a read; green or red after it
inline constexpr int MEASDISP_TIMER = 6;      // CmReadMeas, interval 1.0 s in the form
inline constexpr int MEASDISP_CHART = 7;      // value in % of the measuring range
inline constexpr int MEASDISP_TRIPCHART = 8;  // trip state 0 or 1
inline constexpr int MEASDISP_STARTTIME = 9;
inline constexpr int MEASDISP_DATE = 10;
inline constexpr int MEASDISP_ENDTIME = 11;
inline constexpr int MEASDISP_START = 12;
inline constexpr int MEASDISP_STOP = 13;
inline constexpr int MEASDISP_OPTIONS = 14;
inline constexpr int MEASDISP_PRINT = 15;
inline constexpr int MEASDISP_END = 16;
inline constexpr int MEASDISP_VIEWREC = 40;  // opens a recorded run in the viewer
inline constexpr int MEASDISP_FILE = 41;     // path of the measurement file being written
inline constexpr int MEASDISP_AXES = 42;     // hidden: the charts' time axis label

inline constexpr runtime::NamedId kMeasdispIds[] = {
    {"MEASDISP_VALUE", MEASDISP_VALUE},
    {"MEASDISP_UNIT", MEASDISP_UNIT},
    {"MEASDISP_TRIPPED", MEASDISP_TRIPPED},
    {"MEASDISP_COMLED", MEASDISP_COMLED},
    {"MEASDISP_TIMER", MEASDISP_TIMER},
    {"MEASDISP_CHART", MEASDISP_CHART},
    {"MEASDISP_TRIPCHART", MEASDISP_TRIPCHART},
    {"MEASDISP_STARTTIME", MEASDISP_STARTTIME},
    {"MEASDISP_DATE", MEASDISP_DATE},
    {"MEASDISP_ENDTIME", MEASDISP_ENDTIME},
    {"MEASDISP_START", MEASDISP_START},
    {"MEASDISP_STOP", MEASDISP_STOP},
    {"MEASDISP_OPTIONS", MEASDISP_OPTIONS},
    {"MEASDISP_PRINT", MEASDISP_PRINT},
    {"MEASDISP_END", MEASDISP_END},
    {"MEASDISP_VIEWREC", MEASDISP_VIEWREC},
    {"MEASDISP_FILE", MEASDISP_FILE},
    {"MEASDISP_AXES", MEASDISP_AXES},
};

inline constexpr int MEASOPT_SAMPLES = 2;   // number of intervals, 1 to 10003
inline constexpr int MEASOPT_INTERVAL = 3;  // seconds, 0.1 to 3600
inline constexpr int MEASOPT_SAVETOFILE = 4;
inline constexpr int MEASOPT_FILETITLE = 5;  // hidden: title of the file dialog
inline constexpr int MEASOPT_SELECTFILE = 6;
inline constexpr int MEASOPT_CLOSE = 7;

inline constexpr runtime::NamedId kMeasoptIds[] = {
    {"MEASOPT_SAMPLES", MEASOPT_SAMPLES},       {"MEASOPT_INTERVAL", MEASOPT_INTERVAL},
    {"MEASOPT_SAVETOFILE", MEASOPT_SAVETOFILE}, {"MEASOPT_FILETITLE", MEASOPT_FILETITLE},
    {"MEASOPT_SELECTFILE", MEASOPT_SELECTFILE}, {"MEASOPT_CLOSE", MEASOPT_CLOSE},
};

// ---- RECVIEW: a recorded run read back from its measurement file ------------
inline constexpr int RECVIEW_TEXTS = 2;  // hidden ring of the viewer's texts
inline constexpr int RECVIEW_INFO = 3;
inline constexpr int RECVIEW_GRAPH = 4;
inline constexpr int RECVIEW_CSV = 5;
inline constexpr int RECVIEW_PICTURE = 6;
inline constexpr int RECVIEW_CLOSE = 7;

inline constexpr runtime::NamedId kRecviewIds[] = {
    {"RECVIEW_TEXTS", RECVIEW_TEXTS},     {"RECVIEW_INFO", RECVIEW_INFO},
    {"RECVIEW_GRAPH", RECVIEW_GRAPH},     {"RECVIEW_CSV", RECVIEW_CSV},
    {"RECVIEW_PICTURE", RECVIEW_PICTURE}, {"RECVIEW_CLOSE", RECVIEW_CLOSE},
};
