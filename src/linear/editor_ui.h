#pragma once
// The linearization editor, panel LINEAR: the characteristic of the window's
// edited configuration shaped by choosing a function or by setting points,
// dragged on the graph or typed, with straight-line or spline interpolation
// between them. Done stores the curve in the edited configuration, Cancel
// drops it.
namespace shell {
struct Window;
}

namespace linear {

// Whether Done would change the configuration w edits: the points or the
// function differ.
bool PointsChanged(const shell::Window& w);
// Whether w's open editor holds another characteristic function than the
// configuration: the function ring's items of both.
bool FunctionChanged(const shell::Window& w, int* before, int* after);

// Control callbacks: the main panel's button, and the editor's controls;
// callbackData is the window the panels were loaded with.
int CmModifyLinear(int panel, int control, int event, void* callbackData, int eventData1,
                   int eventData2);
int CmEditSTP(int panel, int control, int event, void* callbackData, int eventData1,
              int eventData2);
int CmLinInput(int panel, int control, int event, void* callbackData, int eventData1,
               int eventData2);
int CmLinOutput(int panel, int control, int event, void* callbackData, int eventData1,
                int eventData2);
int SelInpUnit(int panel, int control, int event, void* callbackData, int eventData1,
               int eventData2);
int SelOutpUnit(int panel, int control, int event, void* callbackData, int eventData1,
                int eventData2);
int CmSelLinFunct(int panel, int control, int event, void* callbackData, int eventData1,
                  int eventData2);
int CmSelInterpol(int panel, int control, int event, void* callbackData, int eventData1,
                  int eventData2);
int CmLinearDone(int panel, int control, int event, void* callbackData, int eventData1,
                 int eventData2);
int CmLinCancel(int panel, int control, int event, void* callbackData, int eventData1,
                int eventData2);
int CmLinUndo(int panel, int control, int event, void* callbackData, int eventData1,
              int eventData2);

// Registers the handlers above with the panels.
void RegisterEditorCallbacks();

}  // namespace linear
