#pragma once
// Control numbers of the linearization editor, panel LINEAR (panel number
// in shell/mainpan_panel.h). The form is resources/panels/linear.ui.
#include "runtime/named_id.h"

inline constexpr int LINEAR_GRAPH = 2;     // graph with the dragged cursor (CmEditSTP)
inline constexpr int LINEAR_INPUT = 3;     // input value of the current point
inline constexpr int LINEAR_INPUNIT = 4;   // item 0 "%", item 1 the input unit
inline constexpr int LINEAR_OUTPUT = 5;    // output value of the current point
inline constexpr int LINEAR_OUTPUNIT = 6;  // item 0 "%", item 1 the output unit
inline constexpr int LINEAR_FUNCTION = 7;  // items 0 to 4: the characteristic functions
inline constexpr int LINEAR_INTERPOL = 8;  // items 0 none, 1 linear, 2 spline
inline constexpr int LINEAR_DONE = 9;
inline constexpr int LINEAR_CANCEL = 10;
inline constexpr int LINEAR_UNDO = 11;  // undoes the last point change (Ctrl+Z)

inline constexpr runtime::NamedId kLinearIds[] = {
    {"LINEAR_GRAPH", LINEAR_GRAPH},       {"LINEAR_INPUT", LINEAR_INPUT},
    {"LINEAR_INPUNIT", LINEAR_INPUNIT},   {"LINEAR_OUTPUT", LINEAR_OUTPUT},
    {"LINEAR_OUTPUNIT", LINEAR_OUTPUNIT}, {"LINEAR_FUNCTION", LINEAR_FUNCTION},
    {"LINEAR_INTERPOL", LINEAR_INTERPOL}, {"LINEAR_DONE", LINEAR_DONE},
    {"LINEAR_CANCEL", LINEAR_CANCEL},     {"LINEAR_UNDO", LINEAR_UNDO},
};
