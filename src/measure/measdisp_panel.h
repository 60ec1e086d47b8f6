#pragma once
// Control numbers of the measured-value display, panel MEASDISP, and of its
// recording options popup, panel MEASOPT (panel numbers in shell/mainpan_panel.h).
// The forms are resources/panels/measdisp.ui and measopt.ui.
#include "runtime/panel_ids.h"

namespace ids {

#define QD_MEASDISP_IDS(X)                                                       \
  X(MEASDISP_VALUE, 2) /* measured value; decimals set when the display opens */ \
  X(MEASDISP_UNIT, 3)                                                            \
  X(MEASDISP_TRIPPED, 4)   /* shown while the trip output is tripped */          \
  X(MEASDISP_COMLED, 5)    /* lit during a read; green or red after it */        \
  X(MEASDISP_TIMER, 6)     /* CmReadMeas, interval 1.0 s in the form */          \
  X(MEASDISP_CHART, 7)     /* value in % of the measuring range */               \
  X(MEASDISP_TRIPCHART, 8) /* trip state 0 or 1 */                               \
  X(MEASDISP_STARTTIME, 9)                                                       \
  X(MEASDISP_DATE, 10)                                                           \
  X(MEASDISP_ENDTIME, 11)                                                        \
  X(MEASDISP_START, 12)                                                          \
  X(MEASDISP_STOP, 13)                                                           \
  X(MEASDISP_OPTIONS, 14)                                                        \
  X(MEASDISP_PRINT, 15)                                                          \
  X(MEASDISP_END, 16)                                                            \
  X(MEASDISP_VIEWREC, 40) /* opens a recorded run in the viewer */               \
  X(MEASDISP_FILE, 41)    /* path of the measurement file being written */       \
  X(MEASDISP_AXES, 42)    /* hidden: the charts' time axis label */
QD_PANEL_CONSTANTS(QD_MEASDISP_IDS)

#define QD_MEASOPT_IDS(X)                                        \
  X(MEASOPT_SAMPLES, 2)  /* number of intervals, 1 to 10003 */   \
  X(MEASOPT_INTERVAL, 3) /* seconds, 0.1 to 3600 */              \
  X(MEASOPT_SAVETOFILE, 4)                                       \
  X(MEASOPT_FILETITLE, 5) /* hidden: title of the file dialog */ \
  X(MEASOPT_SELECTFILE, 6)                                       \
  X(MEASOPT_CLOSE, 7)
QD_PANEL_CONSTANTS(QD_MEASOPT_IDS)

// ---- RECVIEW: a recorded run read back from its measurement file ------------
#define QD_RECVIEW_IDS(X)                                     \
  X(RECVIEW_TEXTS, 2) /* hidden ring of the viewer's texts */ \
  X(RECVIEW_INFO, 3)                                          \
  X(RECVIEW_GRAPH, 4)                                         \
  X(RECVIEW_CSV, 5)                                           \
  X(RECVIEW_PICTURE, 6)                                       \
  X(RECVIEW_CLOSE, 7)
QD_PANEL_CONSTANTS(QD_RECVIEW_IDS)

}  // namespace ids
